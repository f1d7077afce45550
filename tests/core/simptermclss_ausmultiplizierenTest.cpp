#include "core/simptermclss.h"

#include "simptermclssTestHilfe.h"

#include "platform/random.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <memory>
#include <tuple>
#include <cmath>
#include <string>
#include <vector>

namespace test_simptermclss_ausmultiplizierenTest {

namespace {

// Opens multiplying out and factoring out to the tests.
class TFaktorBaum : public TSimpTermTree {
public:
    using TSimpTermTree::TSimpTermTree;
    using TSimpTermTree::gemeinsameFaktorenAusklammern;
    using TSimpTermTree::gemeinsameFaktorenSuchen;
    using TSimpTermTree::produkteAusmultiplizieren;
};

std::unique_ptr<TFaktorBaum> faktorBaum(const std::string& text, const TOption& option = {})
{
    auto baum = std::make_unique<TFaktorBaum>(text, option);
    baum->build();
    return baum;
}

struct FormFall {
    const char* term;
    const char* ergebnis;
};

TEST(SimpAusmultiplizieren, ProductsAreDistributedOverSumsAndDifferences)
{
    const std::vector<FormFall> faelle{
        {"a*(b+c)", "+(*(a,b),*(a,c))"},
        {"(a+b)*c", "+(*(a,c),*(b,c))"},
        {"a*(b-c)", "-(*(a,b),*(a,c))"},
        // every new product has passed the ordering loop
        {"(x+1)*(x-1)", "-(+(x,^(x,2)),+(1,x))"},
        {"(a+b)*(c+d)", "+(+(*(a,c),*(b,c)),+(*(a,d),*(b,d)))"},
        {"(a-b)*(c-d)", "-(-(*(a,c),*(b,c)),-(*(a,d),*(b,d)))"},
        {"a*(b*(c+d))", "+(*(*(a,b),c),*(*(a,b),d))"},
        // everywhere in the term
        {"sin(a*(b+c))", "((sin,+(*(a,b),*(a,c)))"},
        {"2^(x*(y+1))", "^(2,+(*(x,y),x))"},
        // nothing to distribute
        {"a*b+c", "+(*(a,b),c)"},
        {"(a+b)/c", "/(+(a,b),c)"},
        {"(a+b)^2", "^(+(a,b),2)"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(7);
        auto t = faktorBaum(f.term);
        t->produkteAusmultiplizieren(t->root);
        EXPECT_EQ(form(t->root), f.ergebnis);
        EXPECT_TRUE(t->noError());
    }
}

struct AusklammerFall {
    const char* term;
    const char* ohneTeilFaktorisieren;
    const char* mitTeilFaktorisieren;
};

TEST(SimpAusmultiplizieren, CommonFactorsAreTakenOut)
{
    const std::vector<AusklammerFall> faelle{
        // equal factors, whatever the switches
        {"3*x+3*y", "*(3,+(x,y))", "*(3,+(x,y))"},
        {"x*y+x*z", "*(x,+(y,z))", "*(x,+(y,z))"},
        {"6*x-6", "*(6,-(x,1))", "*(6,-(x,1))"},
        {"a*sin(x)-b*sin(x)", "*(((sin,x),-(a,b))", "*(((sin,x),-(a,b))"},
        // like summands: their coefficients remain as a sum
        {"3*x+2*x", "*(x,+(3,2))", "*(x,+(3,2))"},
        // a power and its base, two powers of one base
        {"x^2+x", "*(x,+(x,1))", "*(x,+(x,1))"},
        {"x+x^2", "*(x,+(1,x))", "*(x,+(1,x))"},
        {"x^3+x^5", "*(^(x,3),+(1,^(x,2)))", "*(^(x,3),+(1,^(x,2)))"},
        {"x^5-x^3", "*(^(x,3),-(^(x,2),1))", "*(^(x,3),-(^(x,2),1))"},
        {"2*x*y+4*x*y^2", "*(*(x,y),+(2,*(4,y)))", "*(*(x,y),+(2,*(4,y)))"},
        // integer coefficients are reduced only with the switch, unless the
        // second operand's coefficient is not its first factor
        {"4*x+6*y", "+(*(4,x),*(6,y))", "*(2,+(*(2,x),*(3,y)))"},
        {"6*x-4", "-(*(6,x),4)", "*(2,-(*(3,x),2))"},
        {"2+2*x", "+(2,*(2,x))", "*(2,+(1,x))"},
        {"4*x+y*6", "*(2,+(*(2,x),*(3,y)))", "*(2,+(*(2,x),*(3,y)))"},
        {"-4*x+6*y", "+(*(-4,x),*(6,y))", "*(2,+(*(-2,x),*(3,y)))"},
        // nothing in common
        {"2*x+3", "+(*(2,x),3)", "+(*(2,x),3)"},
        {"x^a+x^b", "+(^(x,a),^(x,b))", "+(^(x,a),^(x,b))"},
        {"x^0,5+x", "+(^(x,0,5),x)", "+(^(x,0,5),x)"},
        {"x+y", "+(x,y)", "+(x,y)"},
        {"x*y", "*(x,y)", "*(x,y)"},
        // inner sums first
        {"sin(3*x+3)", "((sin,*(3,+(x,1)))", "((sin,*(3,+(x,1)))"},
        {"(3*x+3*y)*z", "*(*(3,+(x,y)),z)", "*(*(3,+(x,y)),z)"},
    };
    TOption teilFaktorisieren;
    teilFaktorisieren.ergebnisTeilFaktorisieren = true;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto ohne = faktorBaum(f.term);
        ohne->gemeinsameFaktorenAusklammern(ohne->root);
        EXPECT_EQ(form(ohne->root), f.ohneTeilFaktorisieren);
        auto mit = faktorBaum(f.term, teilFaktorisieren);
        mit->gemeinsameFaktorenAusklammern(mit->root);
        EXPECT_EQ(form(mit->root), f.mitTeilFaktorisieren);
    }
}

TEST(SimpAusmultiplizieren, TheSearchRemovesTheFactorFromBothOperands)
{
    auto t = faktorBaum("x^2*y+x*y^3");
    TBinTreeNode* F = nullptr;
    t->gemeinsameFaktorenSuchen(t->root, F);
    const std::unique_ptr<TBinTreeNode> faktor(F);
    EXPECT_EQ(form(faktor.get()), "*(x,y)");
    // what remains of the operands is ordered and simplified
    EXPECT_EQ(form(t->root), "+(x,^(y,2))");

    // Only sums and differences are searched.
    auto p = faktorBaum("x*x");
    p->gemeinsameFaktorenSuchen(p->root, F);
    EXPECT_EQ(F, nullptr);
    EXPECT_EQ(form(p->root), "*(x,x)");
}

// Collecting like summands is factoring out and folding the coefficients.
TEST(SimpAusmultiplizieren, SimplifyCollectsLikeSummands)
{
    const std::vector<FormFall> faelle{
        {"3*x+2*x", "5*x"},
        {"x+x^2+3*x", "x*(x+4)"},
        {"0,5*x+0,25*x", "0,75*x"},
        {"2*sin(x)+3*sin(x)", "5*sin(x)"},
        {"a*b-b*a+c", "c"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(13);
        auto t = gebaut(f.term);
        t->simplify();
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.ergebnis);
    }
}

// With multiplying out, every rational result is in normal form: like
// summands collected, no power of a product left standing in the sum.
TEST(SimpAusmultiplizieren, MultipliedOutResultsHaveLikeSummandsCollected)
{
    TOption option;
    option.binomAufloesen = true;
    option.ausmultiplizieren = true;
    const std::vector<FormFall> faelle{
        {"(x+1)^3*(x+1)^3", "x^6+6*x^5+15*x^4+20*x^3+15*x^2+6*x+1"},
        {"(x+1)*(x+1)*(x+1)*(x+1)*(x+1)*(x+1)", "x^6+6*x^5+15*x^4+20*x^3+15*x^2+6*x+1"},
        {"(x-1)^3*(x+1)^3", "x^6-3*x^4+3*x^2-1"},
        {"(x^2+3)*(x^2+4)", "x^4+7*x^2+12"},
        {"2*x*(5-4*x)+x", "-8*x^2+11*x"},
        {"(1-x)^6+1", "x^6-6*x^5+15*x^4-20*x^3+15*x^2-6*x+2"},
        {"(a+b)^3*(a-b)", "a^4-b^4+2*a^3*b-2*a*b^3"},
    };
    for (const auto& f : faelle) {
        for (const std::uint64_t saat : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::string(f.term) + " seed " + std::to_string(saat));
            RandomSeed(saat);
            auto t = gebaut(f.term, option);
            t->simplify();
            EXPECT_TRUE(t->noError());
            EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.ergebnis);
        }
    }
}

// The summands of a multiplied-out text without their number coefficient:
// no two may be the same power product, and none may hold a power of a
// bracket.
std::vector<std::string> potenzProdukte(const std::string& text)
{
    std::vector<std::string> produkte;
    std::string summand;
    int tiefe = 0;
    auto abschliessen = [&] {
        std::size_t i = 0;
        while (i < summand.size() && (std::isdigit(static_cast<unsigned char>(summand[i])) ||
                                      summand[i] == ',' || summand[i] == '*'))
            ++i;
        produkte.push_back(summand.substr(i));
        summand.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        tiefe += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (tiefe == 0 && (c == '+' || c == '-') && i > 0 && text[i - 1] != '^')
            abschliessen();
        else
            summand += c;
    }
    abschliessen();
    return produkte;
}

TEST(SimpAusmultiplizieren, NoTwoMultipliedOutSummandsShareTheirPowerProduct)
{
    TOption option;
    option.binomAufloesen = true;
    option.ausmultiplizieren = true;
    const std::vector<const char*> terme{
        "(a+b+c)^4", "(a+b+c)^7", "(x+y)^3*(x-y)^2", "(x+1)^2*(y+1)^2*(x+y)",
        "(2*x+3*y-z)^3", "(x+1)*(x+2)*(x+3)*(x+4)*(x+5)",
    };
    for (const char* term : terme) {
        SCOPED_TRACE(term);
        RandomSeed(5);
        auto t = gebaut(term, option);
        t->simplify();
        ASSERT_TRUE(t->noError());
        const std::string text = t->getterm(TZahlDarstellung::alsDezimalZahl);
        std::vector<std::string> produkte = potenzProdukte(text);
        for (const std::string& p : produkte)
            EXPECT_EQ(p.find(")^"), std::string::npos) << text;
        std::sort(produkte.begin(), produkte.end());
        EXPECT_EQ(std::adjacent_find(produkte.begin(), produkte.end()), produkte.end()) << text;
    }
}

// Polynomials beyond school size are multiplied out at once: in normal
// form, the monomials in lexicographic order of the letters, and with the
// value of the term.
TEST(SimpAusmultiplizieren, LargePolynomialsAreMultipliedOutAtOnce)
{
    TOption option;
    option.binomAufloesen = true;
    option.ausmultiplizieren = true;
    const std::vector<FormFall> faelle{
        {"(x+1)^10", "x^10+10*x^9+45*x^8+120*x^7+210*x^6+252*x^5+210*x^4+120*x^3+45*x^2+10*x+1"},
        {"(a+b+c)^3", "a^3+3*a^2*b+3*a^2*c+3*a*b^2+6*a*b*c+3*a*c^2+b^3+3*b^2*c+3*b*c^2+c^3"},
        {"(x-y)^8-(x-y)^8+(x+1)*(x-1)", "x^2-1"},
        {"x*y+2*y*x+z^2+z^2+x+y+z+1+2*x-y+x^3*y+x^3*y+y^4+z*y*x+x*z*y",
         "2*x^3*y+2*x*y*z+3*x*y+3*x+y^4+2*z^2+z+1"},
        {"(x+1)*(x+2)*(x+3)*(x+4)*(x+5)*(x+6)*(x+7)*(x+8)*(x+9)*(x+10)*(x+11)*(x+12)",
         "x^12+78*x^11+2717*x^10+55770*x^9+749463*x^8+6926634*x^7+44990231*x^6+"
         "206070150*x^5+657206836*x^4+1414014888*x^3+1931559552*x^2+1486442880*x+479001600"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(1);
        auto t = gebaut(f.term, option);
        t->simplify();
        EXPECT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.ergebnis);
        EXPECT_LT(t->arbeitsSchritte(), 100000u);
    }

    // Without binomial expansion a power of a sum stays.
    TOption ohneBinom;
    ohneBinom.ausmultiplizieren = true;
    RandomSeed(1);
    auto t = gebaut("(x+1)^9*(x+2)*(x+3)", ohneBinom);
    t->simplify();
    EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), "6*(x+1)^9+5*x*(x+1)^9+x^2*(x+1)^9");
}

TEST(SimpAusmultiplizieren, LongPolynomialPartsOfOtherTermsAreMultipliedOutAtOnce)
{
    // The passes would multiply these parts out summand by summand, and
    // factor them and multiply them out again in every pass.
    TOption option;
    option.binomAufloesen = true;
    option.ausmultiplizieren = true;
    const std::vector<FormFall> faelle{
        {"sin((x+1)^20)", "sin(x^20+20*x^19+190*x^18+1140*x^17+4845*x^16+15504*x^15+38760*x^14+"
                          "77520*x^13+125970*x^12+167960*x^11+184756*x^10+167960*x^9+125970*x^8+"
                          "77520*x^7+38760*x^6+15504*x^5+4845*x^4+1140*x^3+190*x^2+20*x+1)"},
        {"1/x+(x+1)^19*(x-1)", nullptr},
        {"-5/x^1-59(x-1)(x+1+x^4)^9", nullptr},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        RandomSeed(1);
        auto t = gebaut(f.term, option);
        t->simplify();
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        const std::string text = t->getterm(TZahlDarstellung::alsDezimalZahl);
        if (f.ergebnis != nullptr) {
            EXPECT_EQ(text, f.ergebnis);
        }
        EXPECT_EQ(text.find(")^"), std::string::npos) << text;
        EXPECT_LT(t->arbeitsSchritte(), 2000000u);
    }
}

// Long products in two variables (beyond 4096 pairs of monomials) are
// summed over packed exponents: the same polynomial as the power of the
// product, with 80-bit and with exact coefficients (C(70,35) is about
// 10^20).
TEST(SimpAusmultiplizieren, LongProductsInTwoVariablesAreExact)
{
    TOption option;
    option.binomAufloesen = true;
    option.ausmultiplizieren = true;
    const struct {
        const char* produkt;
        const char* potenz;
    } faelle[] = {
        {"(x-t)^70*(x+t)^70", "(x^2-t^2)^70"},
        {"(x-2*t)^70*(x+2*t)^70", "(x^2-4*t^2)^70"},
        {"(x-0,5*t)^70*(x+0,5*t)^70", "(x^2-0,25*t^2)^70"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.produkt);
        std::string texte[2];
        for (int i = 0; i < 2; ++i) {
            RandomSeed(1);
            auto t = gebaut(i == 0 ? f.produkt : f.potenz, option);
            t->simplify();
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            texte[i] = t->getterm(TZahlDarstellung::alsDezimalZahl);
        }
        EXPECT_EQ(texte[0], texte[1]);
        EXPECT_EQ(texte[0].find(")^"), std::string::npos) << texte[0];
    }
}

TEST(SimpAusmultiplizieren, TheDirectWayKeepsTheValue)
{
    TOption option;
    option.binomAufloesen = true;
    option.ausmultiplizieren = true;
    const std::vector<const char*> terme{
        "(2*x-3*y+z)^5", "(x+y)^4*(x-2*y)^3-(3*x+1)^6", "(0,5*x+1,25)^7*(x-0,1)",
        "(a+b+c)^6-(a-b)^5*(c+1)", "x^3*y^2*(x+y+1)^4+7*x-y^2",
        // long polynomial parts of other terms
        "1/x+(x+1)^19*(x-1)", "-5/x^1-59(x-1)(x+1+x^4)^9", "(x+y)^7/(x-y)+sin((0,25*x-0,25*y)^20)",
    };
    for (const char* term : terme) {
        SCOPED_TRACE(term);
        TSimpTermTree original(term, option);
        original.build();
        RandomSeed(1);
        auto t = gebaut(term, option);
        t->simplify();
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        for (const auto& [a, b, c] : {std::tuple{0.3L, -1.7L, 2.1L}, std::tuple{-2.5L, 0.9L, 1.3L}}) {
            for (TSimpTermTree* baum : {&original, t.get()})
                for (const auto& [buchstabe, wert] :
                     {std::pair{'x', a}, {'y', b}, {'z', c}, {'a', a}, {'b', b}, {'c', c}})
                    baum->varSetRecord[buchstabe] = {true, wert};
            const long double soll =
                original.compute(original.root, TKindOfCompute::other, 0, 0);
            EXPECT_NEAR(static_cast<double>(t->compute(t->root, TKindOfCompute::other, 0, 0)),
                        static_cast<double>(soll),
                        1e-12 * std::max(1.0, std::fabs(static_cast<double>(soll))));
        }
    }
}


TEST(SimpAusmultiplizieren, QuotientsWithALongDenominatorEndAtOnce)
{
    // The limit at infinity of a curve sketch simplifies these with
    // binomial expansion and multiplying out, and asks for the degrees of
    // numerator and denominator. The passes would factor the long
    // denominator summand by summand and multiply it out again until the
    // work limit (seconds for one click).
    TOption option;
    option.binomAufloesen = true;
    option.ausmultiplizieren = true;
    struct Fall {
        const char* term;
        const char* anfang;
        std::int64_t zaehlerGrad;
        std::int64_t nennerGrad;
    };
    const std::vector<Fall> faelle{
        {"1/((x-1)^70*(x+2)^70)", "1/(x^140+70*x^139+2275*x^138+45080*x^137+", 0, 140},
        {"(x+3)/((x-1)^70*(x+2)^70)", "(x+3)/(x^140+70*x^139+", 1, 140},
        {"1/((x-1)^50*(x+2)^60)", "1/(x^110+70*x^109+", 0, 110},
        {"1/((x-1)^70*(x+2)^70*(x-5)^30)", "1/(x^170-80*x^169+2650*x^168-", 0, 170},
        {"-2/(x+1)^40", "(-2)/(x^40+40*x^39+780*x^38+", 0, 40},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TSimpTermTree original(f.term, option);
        original.build();
        RandomSeed(1);
        auto t = gebaut(f.term, option);
        const auto start = RechenUhr::now();
        t->simplify();
        std::int64_t zaehlerGrad = -1;
        std::int64_t nennerGrad = -1;
        std::int64_t grad = 0;
        const bool polynom = t->ganzRationalerTerm(grad);
        const bool gebrochen = t->gebrochenRationalerTerm(zaehlerGrad, nennerGrad);
        const std::chrono::duration<double> dauer = RechenUhr::now() - start;
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_LT(dauer.count(), 0.5 * RechenUhr::langsamkeit);
        EXPECT_FALSE(polynom);
        EXPECT_TRUE(gebrochen);
        EXPECT_EQ(zaehlerGrad, f.zaehlerGrad);
        EXPECT_EQ(nennerGrad, f.nennerGrad);
        const std::string text = t->getterm(TZahlDarstellung::alsDezimalZahl);
        EXPECT_EQ(text.rfind(f.anfang, 0), 0u) << text.substr(0, 200);
        // the value is kept (relative: the values are tiny or huge; between
        // the zeros of the denominator its expanded form cancels, in the
        // form the passes leave as well)
        for (const long double x : {-10.0L, 10.0L, 25.0L}) {
            for (TSimpTermTree* baum : {&original, t.get()})
                baum->varSetRecord['x'] = {true, x};
            const long double soll = original.compute(original.root, TKindOfCompute::other, 0, 0);
            const long double ist = t->compute(t->root, TKindOfCompute::other, 0, 0);
            EXPECT_NEAR(static_cast<double>(ist / soll), 1.0, 1e-9) << static_cast<double>(x);
        }
    }
}

} // namespace

}  // namespace test_simptermclss_ausmultiplizierenTest
