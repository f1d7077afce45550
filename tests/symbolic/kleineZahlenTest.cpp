// Tiny numbers in terms: a number the user typed (10^(-17), 0,000000001) or
// one a term holds is a value, not 0. Solving, simplifying, evaluating,
// deriving and integrating keep it, or refuse with a message that names the
// limit; no shown term divides by "0" or by "0*x". Values that come out of a
// computation within the zero tolerance (sin(pi), 0,1+0,2-0,3) still count
// as 0 where they are divided by.

#include "symbolic/Inttermclss.h"

#include "solvetermclssTestHilfe.h"

#include "platform/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace test_kleineZahlenTest {

namespace {

constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;
constexpr TZahlDarstellung dezimal = TZahlDarstellung::alsDezimalZahl;

// No zero in a denominator, as "/(0)", "/0" or "0*x" after a "/".
void keineNullImNenner(const std::string& text)
{
    SCOPED_TRACE(text);
    EXPECT_EQ(text.find("/(0)"), std::string::npos);
    EXPECT_EQ(text.find("/0"), std::string::npos);
    EXPECT_EQ(text.find("/(0*"), std::string::npos);
    EXPECT_EQ(text.find("(0*x"), std::string::npos);
    EXPECT_EQ(text.find(" 0*x"), std::string::npos);
    EXPECT_NE(text.rfind("0*x", 0), 0u);
}

// The value of a shown term at x, read back from its text. The evaluation
// gives a result within 1e-16 of 0 as 0, so a tiny one is read as 10^20
// times the term.
long double wertDesTextes(const std::string& text, long double x, bool vergroessert = false)
{
    if (vergroessert)
        return wertDesTextes("10^20*(" + text + ")", x) / 1e20L;
    TTermTree t(text);
    t.build();
    EXPECT_TRUE(t.noError()) << text << ": " << t.getErrorText();
    const long double w = t.treeValue(x);
    EXPECT_TRUE(t.noError()) << text << " at " << static_cast<double>(x) << ": "
                             << t.getErrorText();
    return w;
}

void nahe(long double ist, long double soll, const std::string& wo)
{
    EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                1e-12 * std::fabs(static_cast<double>(soll)))
        << wo;
}

// Both display texts of a result hold its value at x and divide by no 0.
void texteHabenDenWert(const std::string& bruchText, const std::string& dezimalText,
                       long double x, long double soll)
{
    for (const std::string& text : {bruchText, dezimalText}) {
        keineNullImNenner(text);
        nahe(wertDesTextes(text, x, std::fabs(soll) < 1e-10L), soll, text);
    }
}

TEST(KleineZahlen, SolveKeepsATinyCoefficient)
{
    for (const char* gleichung : {"10^(-17)*x=1", "0,00000000000000001*x=1", "x*10^(-17)-1=0"}) {
        SCOPED_TRACE(gleichung);
        auto t = gebaut(gleichung);
        t->solve(false, bruch);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        const std::vector<long double> l = werte(t->loesungsListe);
        ASSERT_EQ(l.size(), 1u);
        nahe(l[0], 1e17L, "solution");
        for (const std::string& zeile : zeilen(t->solveRegelliste))
            EXPECT_EQ(zeile.find("0*x"), std::string::npos) << zeile;
    }
}

// Two roots 10^(-60) apart are two, and a tiny right-hand side is written
// in the power-of-ten form, never in E notation.
TEST(KleineZahlen, SolveKeepsTinyRootsApartAndWritesPowersOfTen)
{
    auto t = gebaut("x^2-3*10^(-60)*x+2*10^(-120)=0");
    t->solve(false, dezimal);
    ASSERT_TRUE(t->noError()) << t->getErrorText();
    std::vector<long double> l = werte(t->loesungsListe);
    ASSERT_EQ(l.size(), 2u);
    std::sort(l.begin(), l.end());
    nahe(l[0], 1e-60L, "first root");
    nahe(l[1], 2e-60L, "second root");

    for (const char* gleichung : {"sin(x)-10^(-11)=0", "2*sin(3*x)=2*10^(-11)", "cos(x)=10^(-11)"}) {
        for (const bool zerlegen : {false, true}) {
            SCOPED_TRACE(gleichung);
            auto s = gebaut(gleichung);
            s->solve(zerlegen, dezimal);
            ASSERT_TRUE(s->noError()) << s->getErrorText();
            bool gezeigt = false;
            std::string alle;
            for (const std::string& zeile : zeilen(s->solveRegelliste)) {
                EXPECT_EQ(zeile.find("E-"), std::string::npos) << zeile;
                gezeigt = gezeigt || zeile.find("10^(-11)") != std::string::npos;
                alle += zeile + "\n";
            }
            EXPECT_TRUE(gezeigt) << alle;
        }
    }
}

TEST(KleineZahlen, SimplifyKeepsTinyFactorsAndTellsThemApart)
{
    struct Fall {
        const char* term;
        long double x;
        long double wert;
    };
    const Fall faelle[] = {
        {"10^(-17)*x", 3, 3e-17L},
        {"0,00000000000000001*x", 3, 3e-17L},
        {"2*(10^(-17)*x)", 3, 6e-17L},
        // two tiny coefficients within 1e-16 of each other are not equal
        {"10^(-17)*x-3*10^(-17)*x", 1, -2e-17L},
        {"1/(10^(-16)*x)", 2, 5e15L},
        {"1/(10^(-17)*x)", 2, 5e16L},
        {"(x+1)*10^(-17)", 1, 2e-17L},
    };
    TOption option;
    option.trigPythagorasAnwenden = true;
    option.quotientInProduktVerwandeln = true;
    option.ausmultiplizieren = true;
    for (const Fall& f : faelle) {
        for (const TOption& o : {TOption{}, option}) {
            SCOPED_TRACE(f.term);
            TSimpTermTree t(f.term, o);
            t.build();
            t.simplify();
            ASSERT_TRUE(t.noError()) << t.getErrorText();
            texteHabenDenWert(t.getterm(bruch), t.getterm(dezimal), f.x, f.wert);
        }
    }
}

TEST(KleineZahlen, EvaluationDividesByATypedTinyNumber)
{
    struct Fall {
        const char* term;
        long double x;
        long double wert;
    };
    const Fall faelle[] = {
        {"1/(10^(-17))", 1, 1e17L},
        {"1/0,00000000000000001", 1, 1e17L},
        {"1/(2*10^(-17))", 1, 5e16L},
        {"x/(pi*10^(-20))", 1, 1e20L / 3.1415926535897932385L},
        {"1/(10^(-16)*x)", 2, 5e15L},
        {"1/(10^(-16)*x)", 1, 1e16L},
        {"1/(10^(-32)*x^2)", 2, 2.5e31L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        TTermTree t(f.term);
        t.build();
        const long double w = t.treeValue(f.x);
        ASSERT_TRUE(t.noError()) << t.getErrorText();
        nahe(w, f.wert, "treeValue");
        // the whole-curve evaluation agrees
        const std::vector<long double> xs = {f.x, f.x};
        std::vector<long double> ws(2);
        std::vector<int> fehler(2);
        t.treeValues(xs, ws, fehler);
        EXPECT_EQ(fehler[0], 0);
        EXPECT_EQ(ws[0], w);
    }
    // computed zeros and exact zeros are still divisions by 0 (error 6),
    // before the numerator is read; a power below the smallest normal
    // number is no 0, and 1 divided by it is too large (12)
    for (const auto& [term, nummer] : std::vector<std::pair<const char*, int>>{
             {"1/sin(pi)", 6}, {"1/(0,1+0,2-0,3)", 6}, {"1/(0*2)", 6}, {"ln(-1)/(0*2)", 6},
             {"1/(10^(-5000))", 12}, {"1/(x-1)", 6}, {"1/(10^(-17)*(x-1))", 6}, {"1/(10^(-17)*sin(pi*x))", 6}}) {
        SCOPED_TRACE(term);
        TTermTree t(term);
        t.build();
        t.treeValue(1);
        EXPECT_EQ(t.termTreeError.number, nummer);
        const std::vector<long double> xs = {1};
        std::vector<long double> ws(1);
        std::vector<int> fehler(1);
        t.treeValues(xs, ws, fehler);
        EXPECT_EQ(fehler[0], nummer);
    }
}

TEST(KleineZahlen, DerivativesShowNoZeroDenominator)
{
    struct Fall {
        const char* term;
        long double x;
        long double ableitung;
    };
    const Fall faelle[] = {
        {"1/(10^(-16)*x)", 2, -1e16L / 4},
        {"x^2/(10^(-17))", 3, 6e17L},
        {"10^(-17)*x^3", 2, 12e-17L},
        {"1/(0,0000000000000001*x)", 2, -1e16L / 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        TDiffTermTree d(f.term, "x", TOption{});
        d.build();
        d.derive(bruch);
        ASSERT_TRUE(d.noError()) << d.getErrorText();
        texteHabenDenWert(d.gettermstring(bruch), d.gettermstring(dezimal), f.x, f.ableitung);
        for (const std::string& zeile : zeilen(d.diffRegelListe))
            keineNullImNenner(zeile);
    }
}

std::unique_ptr<TIntTermTree> aufgeleitet(const std::string& term, bool erstPartiell)
{
    RandomSeed(1);
    auto t = std::make_unique<TIntTermTree>(term, "x");
    t->build();
    std::string umgeformt;
    t->integrate(false, erstPartiell, bruch, umgeformt);
    return t;
}

TEST(KleineZahlen, AntiderivativesKeepEverySummandOrNameTheLimit)
{
    // x/abs(10^(-9)*x) is 10^9*sign(x): F(2) - F(1) = 10^9 on both ways
    for (const char* term : {"x/abs(0,000000001*x)", "x/abs(10^(-9)*x)"}) {
        for (bool erstPartiell : {true, false}) {
            SCOPED_TRACE(std::string(term) + (erstPartiell ? " partial first" : " substitution first"));
            auto t = aufgeleitet(term, erstPartiell);
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            for (const std::string& text : {t->gettermstring(bruch), t->gettermstring(dezimal)}) {
                keineNullImNenner(text);
                nahe(wertDesTextes(text, 2) - wertDesTextes(text, 1), 1e9L, text);
                nahe(wertDesTextes(text, -1) - wertDesTextes(text, -2), -1e9L, text);
            }
        }
    }
    // coefficients of the antiderivative at or below 10^(-15) are kept:
    // F(3) - F(1) is the exact integral from 1 to 3
    const struct {
        const char* term;
        long double integral;
    } klein[] = {
        {"10^(-17)*x", 4e-17L},
        {"0,00000000000000001*x", 4e-17L},
        {"10^(-20)*x^2", 26e-20L / 3},
        {"3*10^(-15)*x^2", 26e-15L},
        {"10^(-20)*x^2+10^(-30)*x", 26e-20L / 3 + 4e-30L},
    };
    for (const auto& k : klein) {
        for (bool erstPartiell : {true, false}) {
            SCOPED_TRACE(std::string(k.term) + (erstPartiell ? " partial first" : " substitution first"));
            auto t = aufgeleitet(k.term, erstPartiell);
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            for (const std::string& text : {t->gettermstring(bruch), t->gettermstring(dezimal)}) {
                keineNullImNenner(text);
                nahe(wertDesTextes(text, 3, true) - wertDesTextes(text, 1, true), k.integral, text);
            }
        }
    }
}

// A number factor far from 1 before a function the rules integrate
// (c*g with g integrated alone): the antiderivative is kept, though its
// derivative cancels at some positions far below the size of its parts
// (10^(-20)*(1-cos(2*x))/2 near x = 0). F(b) - F(a) against the integral
// from a to b computed to 25 digits.
TEST(KleineZahlen, AntiderivativesWithAFactorFarFromOne)
{
    const struct {
        const char* term;
        long double a;
        long double b;
        long double integral;
    } faelle[] = {
        {"10^(-20)*sin(x)^2", 1, 3, 1.297178231256151892051894e-20L},
        {"sin(x)^2*10^(-20)", 1, 3, 1.297178231256151892051894e-20L},
        {"10^(-30)*sin(x)^2", 1, 3, 1.297178231256151892051894e-30L},
        {"10^20*sin(x)^2", 1, 3, 129717823125615189205.1894L},
        {"10^(-20)*sin(2*x)^2", 1, 3, 9.724713028365633400365919e-21L},
        {"10^(-20)*tan(x)^2", 0.1L, 1, 5.570730525694516854488948e-21L},
        {"10^(-20)*sinh(x)^2", 1, 3, 4.852157424060805233932846e-19L},
        {"10^(-20)*x*e^x", 1, 3, 4.017107384637533548185706e-19L},
        {"10^(-20)*ln(x)", 1, 3, 1.295836866004329074185736e-20L},
        {"3*10^(-15)*x*sin(x)", 1, 3, 8.429786456764340413991692e-15L},
        {"10^(-20)*(x^2+1)^3", 1, 3, 4.854857142857142857142857e-18L},
        {"10^(-20)*x/(x^2+1)", 1, 3, 8.047189562170501873003797e-21L},
        {"10^(-20)/(x^2-1)", 2, 4, 2.938933324510595040948656e-21L},
        {"10^(-20)/(x*(x+1))", 1, 3, 4.054651081081643819780131e-21L},
        {"10^(-20)*x^2/(x+1)", 1, 3, 2.693147180559945309417232e-20L},
        // the factor of a numerator that is multiplied out
        {"10^(-20)*(x+1)/(x-1)", 2, 4, 4.197224577336219382790490e-20L},
        {"(10^(-20)*x^2+3*10^(-20))/(x^2+1)", 1, 3, 2.927295218001612232428512e-20L},
        // factors on either side of where the rules take the number out
        {"10^(-9)*(x+1)/(x-1)", 2, 4, 4.19722457733621938279049e-9L},
        {"10^(-11)*(x+1)/(x-1)", 2, 4, 4.19722457733621938279049e-11L},
        {"10^(-13)*(x+1)/(x-1)", 2, 4, 4.19722457733621938279049e-13L},
        {"10^(-16)*(x+1)/(x-1)", 2, 4, 4.19722457733621938279049e-16L},
        {"10^(-9)/(x^2-1)", 2, 4, 2.938933324510595040948656e-10L},
        {"10^(-11)/(x^2-1)", 2, 4, 2.938933324510595040948656e-12L},
        {"10^(-13)/(x^2-1)", 2, 4, 2.938933324510595040948656e-14L},
        {"10^(-16)/(x^2-1)", 2, 4, 2.938933324510595040948656e-17L},
        {"10^(-9)*sin(x)^2", 1, 3, 1.297178231256151892051894e-9L},
        {"10^(-13)*sin(x)^2", 1, 3, 1.297178231256151892051894e-13L},
        {"10^(-16)*sin(x)^2", 1, 3, 1.297178231256151892051894e-16L},
        {"10^(-9)/x^2", 1, 3, 6.666666666666666666666667e-10L},
        {"10^(-13)/x^2", 1, 3, 6.666666666666666666666667e-14L},
        // the same far out on the x-axis
        {"10^(-20)*(x-10^12)^2", 1e12L + 1, 1e12L + 3, 8.666666666666666666666667e-20L},
        {"(x-10^12)^2", 1e12L + 1, 1e12L + 3, 8.666666666666666666666667L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = aufgeleitet(f.term, true);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        const bool klein = std::fabs(f.integral) < 1e-10L;
        for (const std::string& text : {t->gettermstring(bruch), t->gettermstring(dezimal)})
            nahe(wertDesTextes(text, f.b, klein) - wertDesTextes(text, f.a, klein), f.integral, text);
    }
}

// The text of an antiderivative with every number replaced by # and
// number factors left out (a factor 1 is not written): its shape.
std::string gestalt(const std::string& text)
{
    static const std::regex zahl(R"((\d+(,\d+)?\*)?10\^(\(-?\d+\)|\d+)|\d+(,\d+)?)");
    static const std::regex faktor(R"(#\*)");
    return std::regex_replace(std::regex_replace(text, zahl, "#"), faktor, "");
}

// Quotients of polynomials whose partial fractions have coefficients of
// the size c^2 (tiny at c = 10^(-9)), typed as decimals at c = 10^(-9), 1
// and 10^12: the same shape of antiderivative at every scale, and
// (F(b*c) - F(a*c)) / c^k the same number, the exact integral of the form
// at c = 1 (k: the degree of the integrand plus 1).
TEST(KleineZahlen, RationalFormsAnswerAlikeAtEveryScale)
{
    const struct {
        const char* c;
        const char* c2; // 2*c
        const char* c3; // 3*c
        const char* cc4; // 4*c^2
        int exponent;
    } skalen[] = {
        {"0,000000001", "0,000000002", "0,000000003", "0,000000000000000004", -9},
        {"1", "2", "3", "4", 0},
        {"1000000000000", "2000000000000", "3000000000000", "4000000000000000000000000", 12},
    };
    const struct {
        const char* form; // c, 2*c, 3*c, 4*c^2 as {1} to {4}
        long double a;
        long double b;
        int k;
        long double integral;
    } formen[] = {
        {"x^2/(x-{2})", 3, 5, 2, 16.39444915467243876558098L},
        {"x^3/(x^2-{4})", 3, 5, 2, 10.87016905057864524379968L},
        {"(x^2+{3}*x)/((x-{1})*(x-{2}))", 3, 5, 1, 10.21353416444131567628352L},
        {"((x+{3})/(x-{1}))^2", 2, 4, 1, 21.45556497601154419782863L},
    };
    for (const auto& f : formen) {
        for (const bool erstPartiell : {false, true}) {
            std::string ersteGestalt;
            for (const auto& s : skalen) {
                std::string term = f.form;
                for (const auto& [marke, zahl] : {std::pair{"{1}", s.c}, std::pair{"{2}", s.c2},
                                                  std::pair{"{3}", s.c3}, std::pair{"{4}", s.cc4}})
                    for (std::size_t i; (i = term.find(marke)) != std::string::npos;)
                        term.replace(i, 3, zahl);
                SCOPED_TRACE(term + (erstPartiell ? " partial first" : " substitution first"));
                auto t = aufgeleitet(term, erstPartiell);
                ASSERT_TRUE(t->noError()) << t->getErrorText();
                const std::string dezimalText = t->gettermstring(dezimal);
                if (ersteGestalt.empty())
                    ersteGestalt = gestalt(dezimalText);
                EXPECT_EQ(gestalt(dezimalText), ersteGestalt) << dezimalText;
                const long double c = std::pow(10.0L, s.exponent);
                const std::string massstab = "10^(" + std::to_string(-f.k * s.exponent) + ")*";
                for (const std::string& text : {t->gettermstring(bruch), dezimalText}) {
                    keineNullImNenner(text);
                    const long double wert = wertDesTextes(massstab + "(" + text + ")", f.b * c) -
                                             wertDesTextes(massstab + "(" + text + ")", f.a * c);
                    nahe(wert, f.integral, text);
                }
            }
        }
    }
}

} // namespace

}  // namespace test_kleineZahlenTest
