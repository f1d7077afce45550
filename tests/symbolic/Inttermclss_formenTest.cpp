// The antiderivatives of rational integrands, reciprocals of angle and
// hyperbolic functions, inverse-function forms, root integrals and squares
// of angle and hyperbolic functions.

#include "tests/rechenUhr.h"
#include "symbolic/Inttermclss.h"

#include "InttermclssTestHilfe.h"
#include "solvetermclssTestHilfe.h"

#include "platform/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

// Test access to the recognisers.
struct TIntTermTreePruefer {
    using Form = TIntTermTree::TArcusForm;
    TIntTermTree baum;
    explicit TIntTermTreePruefer(const std::string& term) : baum(term, "x") { baum.build(); }
    Form arcusForm(std::string& divisor, std::string& innen)
    {
        std::unique_ptr<TBinTreeNode> d;
        std::unique_ptr<TBinTreeNode> i;
        const Form f = baum.arcusFormErkennen(baum.root, d, i);
        divisor = d ? baum.getterm(d.get(), TZahlDarstellung::alsBruch) : "";
        innen = i ? baum.getterm(i.get(), TZahlDarstellung::alsBruch) : "";
        return f;
    }
    bool linear(std::string& a, std::string& c)
    {
        std::unique_ptr<TBinTreeNode> an;
        std::unique_ptr<TBinTreeNode> cn;
        const bool ja = baum.linearZerlegen(baum.root, an, cn);
        a = an ? baum.getterm(an.get(), TZahlDarstellung::alsBruch) : "";
        c = cn ? baum.getterm(cn.get(), TZahlDarstellung::alsBruch) : "";
        return ja;
    }
    // Runs one rule on the root; the result as text ("" for none).
    std::string regel(TBinTreeNode* (TIntTermTree::*r)(TBinTreeNode*&))
    {
        baum.varCount(baum.bezeichnerSet);
        std::unique_ptr<TBinTreeNode> e((baum.*r)(baum.root));
        return e ? baum.getterm(e.get(), TZahlDarstellung::alsBruch) : "";
    }
    // The dispatcher on the term as built (no simplification before).
    std::string integriere()
    {
        baum.varCount(baum.bezeichnerSet);
        std::unique_ptr<TBinTreeNode> e(baum.integriere(baum.root));
        return e ? baum.getterm(e.get(), TZahlDarstellung::alsBruch) : "";
    }
    // integrate runs its second attempt in full even where it would repeat
    // the first.
    void zweitenVersuchRechnen() { baum.wiederholungAuslassen = false; }
    // The simplifier does every step again instead of taking results it
    // remembered.
    void ohneGemerkteErgebnisse() { baum.teilergebnisseNutzen = false; }
    // Every display text is made anew.
    void ohneGemerkteAnzeigen() { baum.anzeigenMerkenNutzen = false; }
    static auto kehrwert() { return &TIntTermTree::kehrwertWinkelfunktion; }
    static auto kehrwertCosh() { return &TIntTermTree::kehrwertCosh; }
    static auto wurzel() { return &TIntTermTree::wurzelIntegral; }
};

namespace test_Inttermclss_formenTest {

namespace {

using testing::Contains;
using testing::ElementsAreArray;
using Zeilen = std::vector<std::string>;
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;
constexpr TZahlDarstellung dezimal = TZahlDarstellung::alsDezimalZahl;

struct Fall {
    const char* term;
    const char* stammfunktion; // nullptr: the form is not compared
    Zeilen schluesselZeilen;
};

// Integrated as written and with ln in abs: the result, its key lines, and
// F' = f wherever the integrand is defined.
void faellePruefen(const std::vector<Fall>& faelle)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = integriert(f.term);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        if (f.stammfunktion != nullptr) {
            EXPECT_EQ(t->getterm(bruch), f.stammfunktion);
        }
        const Zeilen z = zeilen(t->intRegelliste);
        for (const std::string& zeile : f.schluesselZeilen)
            EXPECT_THAT(z, Contains(zeile));
        auto betrag = integriert(f.term, true, true);
        ASSERT_TRUE(betrag->noError()) << betrag->getErrorText();
        EXPECT_GE(ableitungImDefinitionsbereichPruefen(f.term, betrag->gettermstring(dezimal)), 2);
    }
}

// --- rational integrands ----------------------------------------------------------

TEST(IntegrateRational, AntiderivativesWithTheirKeyLines)
{
    faellePruefen({
        {"2*x/(x^2+1)", "ln(x^2+1)",
         {"Der Zähler ist Ableitung des Nenners",
          "Logarithmische Integration: Integral(f'(x)/f(x))dx=ln(abs(f(x))):",
          "Integral(2*x/(x^2+1))dx = ln(x^2+1)"}},
        {"x/(x^2+1)", "(1/2)*ln(x^2+1)",
         {"Der Zähler ist das 1/2-fache der Ableitung des Nenners",
          "Logarithmische Integration: 1/2*Integral(f'(x)/f(x))dx=1/2*ln(abs(f(x))):"}},
        {"(2*x+1)/(x^2+x+3)", "ln(x^2+x+3)", {"Der Zähler ist Ableitung des Nenners"}},
        {"(x^2+1)/(x+1)", "(1/2)*x^2-x+2*ln(x+1)",
         {"Polynomdivision: (x^2+1)/(x+1) = x-1+2/(x+1)",
          "Die Polynomdivision wird hier nicht erläutert, sondern nur in dem entsprechenden "
          "Algebra-Menüpunkt",
          "Summenregel: Integral(x-1+2/(x+1))dx = Integral(x-1)dx+Integral(2/(x+1))dx"}},
        {"(x^3+1)/(x-2)", "(1/3)*x^3+x^2+4*x+9*ln(x-2)", {}},
        {"1/(x^2+2*x+2)", "arctan(x+1)",
         {"Umformung, um die Ableitung von arctan anwenden zu können:", "x^2+2*x+2=1+(x+1)^2",
          "Also gilt: 1/(x^2+2*x+2)=1/(1+(x+1)^2)", "Es liegt die Ableitung von arctan(x) vor",
          "Ergebnis: Integral(1/(x^2+2*x+2))dx=arctan(x+1)"}},
        {"1/(x^2+4)", "(1/2)*arctan((1/2)*x)",
         {"Damit man die Ableitung von arctan erhält, muss im Zähler der Vorfaktor von x "
          "auftreten"}},
        {"1/(1+9*x^2)", "(1/3)*arctan(3*x)", {}},
        {"(2*x+3)/(x^2+2*x+2)", "arctan(x+1)+ln(x^2+2*x+2)",
         {"Integral((2*x+3)/(x^2+2*x+2))dx = Integral((2*x+2)/(x^2+2*x+2)) + Integral("
          "(1)/(x^2+2*x+2))dx",
          "Der Bruch wurde in zwei Brüche zerlegt, so dass der eine Zähler die Ableitung des "
          "Nenners ist. Auf diesen Teilbruch kann dann Logarithmische Integration angewandt "
          "werden",
          "Integral((2*x+2)/(x^2+2*x+2))dx = ln(x^2+2*x+2)"}},
        {"1/(x^2-1)", "(1/2)*ln(x-1)-(1/2)*ln(x+1)",
         {"Partialbruchzerlegung: 1/(x^2-1)=(1/2)/(x-1)+((-1/2))/(x+1)",
          "Die Partialbruchzerlegung wird hier nicht erläutert, sondern nur in dem "
          "entsprechenden Algebra-Menüpunkt",
          "Summenregel: Integral(1/(x^2-1))dx = Integral((1/2)/(x-1))dx+Integral("
          "((-1/2))/(x+1))dx"}},
        {"1/(x^2-4)", "(1/4)*ln(x-2)-(1/4)*ln(x+2)", {}},
        {"(3*x+1)/(x^2-5*x+6)", "10*ln(x-3)-7*ln(x-2)", {}},
        {"1/(x^2+2*x+1)", nullptr, {}},
        {"(x+3)/(x^2+2*x+1)", nullptr, {}},
        {"(x^2+3)/(x^2-1)", "x+2*ln(x-1)-2*ln(x+1)",
         {"Polynomdivision: (x^2+3)/(x^2-1)=1+(4/(x^2-1))"}},
        {"(x^3+1)/(x^2+1)", "(1/2)*x^2-(1/2)*ln(x^2+1)+arctan(x)", {}},
        {"x^2/(x^2+4)", "x-2*arctan((1/2)*x)", {}},
        {"1/((x-1)*(x+2))", nullptr, {}},
        {"5/(x^2+x+1)", nullptr, {}},
    });
}

// Tiny and huge coefficients. The simplifier takes a number of at most
// 1e-16 for 0 in some rules: an antiderivative with a coefficient that low
// is checked by its derivative and ends with error 6 where a term was lost
// on the way; where every coefficient is held, the answer has them all. F' = f is checked on the integrand and
// the antiderivative times massstab, so that the small terms count against
// the tolerance (massstab empty: at points near 1e-10, where the values of
// the integrand are not below the number model's 0 themselves).
struct Koeffizientenfall {
    const char* term;
    const char* stammfunktion; // nullptr: error 6
    const char* massstab;
};

void koeffizientenfaellePruefen(const std::vector<Koeffizientenfall>& faelle)
{
    for (const Koeffizientenfall& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto start = RechenUhr::now();
        auto t = integriert(f.term);
        const double sekunden =
            std::chrono::duration<double>(RechenUhr::now() - start).count();
        EXPECT_LT(sekunden, 1.0);
        if (f.stammfunktion == nullptr) {
            EXPECT_EQ(t->intTermTreeError.number, TIntTermTree::fehlerKeineAufleitung)
                << t->getterm(dezimal);
            EXPECT_EQ(t->getErrorText(), t->intErrorText(TIntTermTree::fehlerKeineAufleitung));
            continue;
        }
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(bruch), f.stammfunktion);
        if (*f.massstab == '\0') {
            ableitungPruefen(f.term, t->gettermstring(dezimal), {2e-10L, 3e-10L, 5e-10L, 2e-9L});
            continue;
        }
        const std::string m = std::string(f.massstab) + "*";
        ableitungPruefen(m + "(" + f.term + ")", m + "(" + t->gettermstring(dezimal) + ")");
    }
}

TEST(IntegrateRational, TinyAndHugeCoefficientsGiveEveryTerm)
{
    koeffizientenfaellePruefen({
        // a quotient or a factor of ln or arctan far below 10^(-15), typed
        // exactly: kept (its value the term holds)
        {"x*(0,25/(arctan(2)+x+10^30*x))",
         "2,5*10^(-31)*x+(-2,76787179448523*10^(-61)*ln(10^30*x+1,10714871779409))", "10^30"},
        {"3*x/(10^30*x+arctan(2))",
         "3*10^(-30)*x+(-3,32144615338227*10^(-60)*ln(10^30*x+1,10714871779409))", "10^30"},
        {"x/(1+10^30*x)", "10^(-30)*x+(-10^(-60)*ln(10^30*x+1))", "10^30"},
        {"3*x/(10^30*x+1)", "3*10^(-30)*x+(-3*10^(-60)*ln(10^30*x+1))", "10^30"},
        {"x/(1+10^15*x)", "10^(-15)*x+(-10^(-30)*ln(10^15*x+1))", "10^15"},
        {"x/(1+10^8*x)", "(1/100000000)*x+(-10^(-16)*ln(100000000*x+1))", "10^8"},
        {"(x^2+1)/(10^10*x+1)",
         "5*10^(-11)*x^2-10^(-20)*x+0,000000000100000000000000000001*ln(10000000000*x+1)",
         "10^10"},
        {"x/(1+10^30*x)+x^2", "10^(-30)*x-10^(-60)*ln(10^30*x+1)+(1/3)*x^3", "1"},
        {"1/(10^30*x^2+1)", "10^(-15)*arctan(10^15*x)", "10^30"},
        // over a quadratic: the quotient, a partial fraction or a zero of
        // the denominator far below 10^(-15)
        {"(x^2+1)/(10^20*x^2+1)",
         "10^(-20)*x+0,000000000099999999999999999999*arctan(10000000000*x)", "10^20"},
        {"x^3/(10^20*x^2+1)", "5*10^(-21)*x^2-5*10^(-41)*ln(10^20*x^2+1)", "10^20"},
        {"(x^3+1)/(10^10*x^2+1)",
         "5*10^(-11)*x^2+(1/100000)*arctan(100000*x)-5*10^(-21)*ln(10000000000*x^2+1)", "10^10"},
        {"1/(x^2+10^20*x+1)", "10^(-20)*ln(x+10^(-20))-10^(-20)*ln(x+10^20)", "10^20"},
        {"x/(x^2+10^20*x+1)", "-10^(-40)*ln(x+10^(-20))+ln(x+10^20)", "10^20"},
        // beyond the range of 80 bits: the factor of ln, 10^(-6000), would
        // be lost; 10^(-4800) is held
        {"x^2/(x-10^(-3000))", nullptr, ""},
        {"x^2/(x-10^(-2400))", "(1/2)*x^2+10^(-2400)*x+10^(-4800)*ln(x-10^(-2400))", ""},
        // every coefficient held; the tiny ones are checked by the derivative
        {"1/(10^30*x+1)", "10^(-30)*ln(10^30*x+1)", "10^30"},
        {"x/(10^30*x^2+1)", "5*10^(-31)*ln(10^30*x^2+1)", "10^30"},
        {"x/(1+100000*x)", "(1/100000)*x+(-10^(-10)*ln(100000*x+1))", "10^5"},
        {"x/(1+10^6*x)", "(1/1000000)*x+(-10^(-12)*ln(1000000*x+1))", "10^6"},
        {"x/(1+0,000001*x)", "1000000*x+(-1000000000000*ln((1/1000000)*x+1))", "1"},
        {"x/(10^6+x)", "x+(-1000000*ln(x+1000000))", "10^6"},
        {"x/(10^30+x)", "x+(-10^30*ln(x+10^30))", "1"},
        {"x^2/(x+10^15)", "(1/2)*x^2-10^15*x+10^30*ln(x+10^15)", "1"},
        {"x/(0,000001+x)", "x+((-1/1000000)*ln(x+(1/1000000)))", "1"},
        {"1/(x^2+10^10*x+1)", "10^(-10)*ln(x+10^(-10))-10^(-10)*ln(x+10000000000)", ""},
        {"1/(10^20*x^2-1)", "5*10^(-11)*ln(x-10^(-10))-5*10^(-11)*ln(x+10^(-10))", ""},
    });
}

// The antiderivative in the number form given, with partial integration or
// substitution first, and the computed numbers of a term with typed numbers
// 80 bits do not hold shown with all their digits, as the analysis tab
// shows them.
std::string stammfunktionIn(const std::string& term, bool erstPartiell, TZahlDarstellung form)
{
    RandomSeed(1);
    TIntTermTree t(term, "x");
    t.build();
    t.gerechneteZiffernGanz = TIntTermTree::ungehalteneZahlEnthalten(t.root, false);
    std::string umgeformt;
    t.integrate(false, erstPartiell, form, umgeformt);
    EXPECT_TRUE(t.noError()) << t.getErrorText();
    return t.getterm(form);
}

struct ExakteForm {
    const char* term;
    const char* bruchForm;
    const char* dezimalForm; // nullptr: as the fraction form
    std::array<long double, 4> stellen; // where F' = f is checked
};

// Each way and each number form: the text, and F' = f.
void exakteFormenPruefen(const std::vector<ExakteForm>& faelle)
{
    for (const ExakteForm& f : faelle) {
        SCOPED_TRACE(f.term);
        for (const bool erstPartiell : {true, false}) {
            SCOPED_TRACE(erstPartiell ? "partial integration first" : "substitution first");
            EXPECT_EQ(stammfunktionIn(f.term, erstPartiell, bruch), f.bruchForm);
            const std::string d = stammfunktionIn(f.term, erstPartiell, dezimal);
            EXPECT_EQ(d, f.dezimalForm != nullptr ? f.dezimalForm : f.bruchForm);
            const auto& x = f.stellen;
            ableitungPruefen(f.term, d, {x[0], x[1], x[2], x[3]});
        }
    }
}

// The coefficients of (x+c)/(x-a)^n are rationals of a and c: each way
// writes them once, as fractions in the fraction form (the shift 1/3 as
// well) and rounded once in the decimal form. Substitution carried its
// terms on as texts of 15 digits: 1/3 came back as the decimal
// 0,333333333333333, and -1/6 as -0,16666666666667.
TEST(IntegrateRational, PowersOfALinearDenominatorHaveTheirExactCoefficientsEitherWay)
{
    exakteFormenPruefen({
        {"(x+2)/(x-3)^4", "((-1/6))/(x-3)^3-(1/2)*x/(x-3)^3",
         "(-0,166666666666667)/(x-3)^3-0,5*x/(x-3)^3", {0.3L, 1.3L, 4.5L, 7.0L}},
        {"(x+2,5)/(x-1/3)^4", "((-7/9))/(x-(1/3))^3-(1/2)*x/(x-(1/3))^3",
         "(-0,777777777777778)/(x-0,333333333333333)^3-0,5*x/(x-0,333333333333333)^3",
         {0.7L, 1.3L, 2.1L, -1.5L}},
        {"(x+1/3)/(x-1/3)^4", "((-1/18))/(x-(1/3))^3-(1/2)*x/(x-(1/3))^3",
         "(-0,0555555555555556)/(x-0,333333333333333)^3-0,5*x/(x-0,333333333333333)^3",
         {0.7L, 1.3L, 2.1L, -1.5L}},
        {"(x+1/3)/(x-2)^3", "(5/6)/(x-2)^2-x/(x-2)^2", "0,833333333333333/(x-2)^2-x/(x-2)^2",
         {0.3L, 1.3L, 3.5L, 7.0L}},
        {"(x+0,25)/(x-7)^5", "(25/48)/(x-7)^4-(1/3)*x/(x-7)^4",
         "0,520833333333333/(x-7)^4-0,333333333333333*x/(x-7)^4", {0.3L, 2.1L, 8.5L, 11.0L}},
        {"(x+3)/(x-1)^6", "((-11/20))/(x-1)^5-(1/4)*x/(x-1)^5", "(-0,55)/(x-1)^5-0,25*x/(x-1)^5",
         {0.3L, 2.1L, 3.5L, -1.5L}},
        // in units of 10^(-9) and 10^12
        {"(x+0,000000002)/(x-0,000000003)^3", "5*10^(-10)/(x-(3/1000000000))^2-x/(x-(3/1000000000))^2",
         "5*10^(-10)/(x-3*10^(-9))^2-x/(x-3*10^(-9))^2", {1e-9L, 2e-9L, 5e-9L, 8e-9L}},
        {"(x+10^12)/(x-1/3)^4", "(-333333333333,278)/(x-(1/3))^3-(1/2)*x/(x-(1/3))^3",
         "(-333333333333,278)/(x-0,333333333333333)^3-0,5*x/(x-0,333333333333333)^3",
         {0.7L, 1.3L, 2.1L, -1.5L}},
        {"(x+2000000000000)/(x-3000000000000)^4",
         "(-166666666666,667)/(x-3000000000000)^3-(1/2)*x/(x-3000000000000)^3",
         "(-166666666666,667)/(x-3000000000000)^3-0,5*x/(x-3000000000000)^3",
         {1e12L, 2e12L, 4e12L, 7e12L}},
    });
}

// x/(a*x^2-K) has ln(a*x^2-K)/(2a) at every size. A number taken out of
// the denominator whose quotients no 15-digit text holds left the
// logarithm of the denominator over it: ln(0,125087879914132*x^2-1), or,
// where the quotient of typed numbers of more digits does not fold,
// ln((a*x^2-K)/a) with a constant -0,5*ln(a)/a beside the answer. A
// multiple of x^2-1 is still taken out.
TEST(IntegrateRational, TheLogarithmOfADenominatorAsTypedAtEverySize)
{
    exakteFormenPruefen({
        {"x/(3*x^2-5)", "(1/6)*ln(3*x^2-5)", "0,166666666666667*ln(3*x^2-5)", {1.5L, 2.1L, 4.0L, -3.0L}},
        {"x/(1234567890123,45*x^2-9869604401089,36)",
         "4,05000003645002*10^(-13)*ln(1234567890123,45*x^2-9869604401089,36)", nullptr,
         {3.0L, 4.0L, 7.0L, -5.0L}},
        {"x/(0,0000000012345678901234*x^2-0,0000000098696044010894)",
         "405000003,645019*ln(1,2345678901234*10^(-9)*x^2-9,8696044010894*10^(-9))", nullptr,
         {3.0L, 4.0L, 7.0L, -5.0L}},
        {"x/(10^12*x^2-9869604401089,36)", "5*10^(-13)*ln(1000000000000*x^2-9869604401089,36)",
         nullptr, {3.5L, 4.0L, 7.0L, -5.0L}},
        {"x/(1234567890123,4567890123456789012345*x^2-9869604401089,"
         "35861883449099987615060628728173097643773097806661520784)",
         "ln(1234567890123,4567890123456789012345*x^2-9869604401089,"
         "35861883449099987615060628728173097643773097806661520784)/2469135780246,913578024691357802469",
         nullptr, {3.0L, 4.0L, 7.0L, -5.0L}},
        {"x/(10^20*x^2-10^20)", "5*10^(-21)*ln(x^2-1)", nullptr, {1.5L, 2.0L, 4.0L, -3.0L}},
    });
}

// --- reciprocals of angle and hyperbolic functions ----------------------------------

TEST(IntegrateReciprocals, AntiderivativesWithTheirKeyLines)
{
    faellePruefen({
        {"1/sin(x)", "(-1/2)*(ln(cos(x)+1)-ln(1-cos(x)))",
         {"Rücksubstitution z=cos(x)", "Ergebnis: (-1/2)*(ln(cos(x)+1)-ln(1-cos(x)))"}},
        {"1/sin(2*x)", "(-1/4)*(ln(cos(2*x)+1)-ln(1-cos(2*x)))", {}},
        {"1/cos(2*x+1)", "(1/4)*(ln(sin(2*x+1)+1)-ln(1-sin(2*x+1)))",
         {"Es wird substituiert: 2*x+1=arcsin(z)", "bzw. x=(1/2)*(-1+arcsin(z))",
          "Ableiten ergibt dx/dz=(1/2)/sqrt(1-z^2)",
          "Integral(1/cos(2*x+1)dx)=Integral(1/cos(arcsin(z))*((1/2)/sqrt(1-z^2)))dz (*)",
          "(1/2)*Integral(1/(1-z^2))dz=(1/2)*Integral(0,5/(1-z)+0,5/(1+z))dz",
          "=(1/2)*(-0,5*ln(1-z)+0,5*ln(1+z))"}},
        {"1/sinh(x)", "(-1/2)*(ln(cosh(x)+1)-ln(cosh(x)-1))",
         {"Integral(1/(z^2-1))dz=Integral(0,5/(z-1)-0,5/(z+1))dz",
          "=0,5*ln(z-1)-0,5*ln(z+1)", "Rücksubstitution z=cosh(x)"}},
        {"1/sinh(3-2*x)", nullptr, {}},
        {"1/cosh(x)", "arctan(sinh(x))", {"Es gilt: cosh(arsinh(z))=sqrt(1+z^2)"}},
        {"1/cosh(3*x+1)", "arctan(sinh(3*x+1))/3",
         {"Es wird substituiert: 3*x+1=arsinh(z)",
          "Integral(1/cosh(arsinh(z))*((1/3)/sqrt(1+z^2)))dz=(1/3)*Integral(1/(1+z^2))dz",
          "=(1/3)*arctan(z)", "Rücksubstitution z=sinh(3*x+1)",
          "Ergebnis: arctan(sinh(3*x+1))/3"}},
        {"2/cos(x)", nullptr, {}},
    });
}

// The whole derivation for 1/sin(x): the partial fractions of 1/(1-z^2)
// give 0,5*ln(1+z) - 0,5*ln(1-z), and the logarithms of the result have
// arguments that are positive wherever sin(x) is not 0.
TEST(IntegrateReciprocals, TheDerivationOfOneOverSine)
{
    auto t = integriert("sin(x)^(-1)");
    ASSERT_TRUE(t->noError()) << t->getErrorText();
    EXPECT_THAT(zeilen(t->intRegelliste),
                ElementsAreArray(Zeilen{
                    "Aufleiten von 1/sin(x):",
                    "Berechnung von Integral(1/sin(x))dx",
                    "Es wird substituiert: x=arccos(z)",
                    "bzw. x=arccos(z)",
                    "Ableiten ergibt dx/dz=-1/sqrt(1-z^2)",
                    "Einsetzen ergibt:",
                    "Integral(1/sin(x))dx=Integral(1/sin(arccos(z))*(-1/sqrt(1-z^2)))dz (*)",
                    "Es gilt: sin(arccos(z))=sqrt(1-z^2)",
                    "Setzt man diesen Ausdruck in (*) ein, so erhält man:",
                    "-1*Integral(1/(1-z^2))dz",
                    "Dieses Integral wird mithilfe der Partialbruchzerlegung gelöst:",
                    "-1*Integral(1/(1-z^2))dz=-1*Integral(0,5/(1-z)+0,5/(1+z))dz",
                    "=-1*(-0,5*ln(1-z)+0,5*ln(1+z))",
                    "Rücksubstitution z=cos(x)",
                    "Ergebnis: (-1/2)*(ln(cos(x)+1)-ln(1-cos(x)))",
                }));
    EXPECT_FALSE(t->bezeichnerSet.contains('z'));
}

// Without ln in abs the antiderivatives of 1/sin, 1/cos and 1/sinh are
// defined wherever the integrand is.
TEST(IntegrateReciprocals, WithoutAbsTheLogarithmsAreDefinedWhereTheIntegrandIs)
{
    for (const char* term : {"1/sin(x)", "1/cos(x)", "1/sin(2*x-1)", "1/cos(3*x+2)",
                             "1/sinh(x)", "1/sinh(2*x+1)"}) {
        auto t = integriert(term);
        ASSERT_TRUE(t->noError()) << term << ": " << t->getErrorText();
        EXPECT_GE(ableitungImDefinitionsbereichPruefen(term, t->gettermstring(dezimal)), 8);
    }
}

TEST(IntegrateReciprocals, LinearArgumentsAndTheLetterOfTheSteps)
{
    struct Linear {
        const char* term;
        bool linear;
        const char* a;
        const char* c;
    };
    for (const Linear& l : std::vector<Linear>{
             {"x", true, "1", "0"},
             {"3*x", true, "3", "0"},
             {"2*x+1", true, "2", "1"},
             {"1+2*x", true, "2", "1"},
             {"2*x-1", true, "2", "-1"},
             {"4-3*x", true, "-3", "4"},
             {"a*x+b", true, "a", "b"},
             {"2*a*x", true, "2*a", "0"},
             {"y", false, "", "0"},
             {"x^2+1", false, "", "0"},
             {"x*x", false, "", "0"},
         }) {
        SCOPED_TRACE(l.term);
        TIntTermTreePruefer p(l.term);
        std::string a;
        std::string c;
        EXPECT_EQ(p.linear(a, c), l.linear);
        if (l.linear) {
            EXPECT_EQ(a, l.a);
            EXPECT_EQ(c, l.c);
        }
    }

    // the letter taken for the lines is free again, whether or not the
    // rule applied
    for (const char* term : {"sin(x)^(-1)", "sin(x^2)^(-1)", "cosh(x)^(-1)", "cosh(x^2)^(-1)",
                             "tan(x)^(-1)"}) {
        SCOPED_TRACE(term);
        TIntTermTreePruefer p(term);
        const bool passt = std::string(term).find("x^2") == std::string::npos &&
                           std::string(term).find("tan") == std::string::npos;
        const bool cosh = std::string(term).find("cosh") != std::string::npos;
        const std::string e = p.regel(cosh ? TIntTermTreePruefer::kehrwertCosh()
                                           : TIntTermTreePruefer::kehrwert());
        EXPECT_EQ(!e.empty(), passt);
        EXPECT_FALSE(p.baum.bezeichnerSet.contains('z'));
    }
}

// --- inverse-function forms and root integrals ---------------------------------------

TEST(IntegrateInverseForms, AntiderivativesWithTheirKeyLines)
{
    faellePruefen({
        {"(1-x^2)^(-0,5)", "arcsin(x)",
         {"Es wird die Ableitung von arcsin angewandt",
          "Integral((1-(x)^2)^(-0,5))dx = arcsin(x)"}},
        {"1/sqrt(1-x^2)", "arcsin(x)", {}},
        {"(4-(2*x)^2)^(-0,5)", "arcsin(x)/2",
         {"Es wird die Ableitung von arcsin angewandt",
          "Integral((1-(x)^2)^(-0,5))dx = arcsin(x)/2"}},
        {"1/sqrt(4-9*x^2)", "arcsin((3/2)*x)/3",
         {"4-9*x^2 wird umgeformt zu 4*(1-((3/2)*x)^2),",
          "um die Ableitung von arcsin anwenden zu können"}},
        {"(1+x^2)^(-0,5)", "arsinh(x)", {"Es wird die Ableitung von arcsin hyperbolicus angewandt"}},
        {"(4+x^2)^(-0,5)", "arsinh((1/2)*x)",
         {"4+x^2 wird umgeformt zu 4*(1+((1/2)*x)^2),",
          "um die Ableitung von arcsin hyperbolicus anwenden zu können"}},
        {"(-1+x^2)^(-0,5)", "sign(x)*arcosh(abs(x))",
         {"Es wird die Ableitung von arccos hyperbolicus angewandt",
          "Integral((-1+(x)^2)^(-0,5))dx = sign(x)*arcosh(abs(x))"}},
        {"1/sqrt(x^2-1)", nullptr, {}},
        {"(-4+x^2)^(-0,5)", nullptr, {}},
        {"(1+x^2)^(-1)", "arctan(x)", {}},
        {"(3*(1+x^2))^(-1)", "(1/3)*arctan(x)", {}},
        {"(-1-x^2)^(-1)", nullptr, {}},
        {"(1-x^2)^(1/2)", "(1/2)*arcsin(x)+(1/2)*x*sqrt(-x^2+1)",
         {"Umformung: (-x^2+1)^(1/2) = (1-(x)^2)^(1/2)", "Substitution: x=sin(z)",
          "dx=cos(z)dz",
          "(1-(x)^2)^(1/2)*dx = (1-sin(z)^2)^(1/2)*cos(z)*dz = cos(z)^2*dz",
          "Also: Integral(cos(z)^2)*dz=(1/2)*(z+sin(z)*cos(z))",
          "Rücksubstitution: z=arcsin(x)", "Umformung: sin(arcsin(x))=x",
          "Umformung: cos(arcsin(x))=(1-(x)^2)^(1/2)"}},
        {"sqrt(4-x^2)", "2*arcsin((1/2)*x)+x*sqrt((-1/4)*x^2+1)",
         {"Faktorregel:",
          "Integral(2*(1-((1/2)*x)^2)^(1/2))dx = 2*Integral((1-((1/2)*x)^2)^(1/2))dx",
          "Substitution: (1/2)*x=sin(z)", "(1/2)*dx=cos(z)dz"}},
        {"sqrt(1+x^2)", "(1/2)*arsinh(x)+(1/2)*x*sqrt(x^2+1)",
         {"Substitution: x=sinh(z)", "Also: Integral(cosh(z)^2)*dz=(1/2)*(z+sinh(2*z)/2)",
          "Rücksubstitution: z=arsinh(x)",
          "Umformung: sinh(2*arsinh(x))=2*sinh(arsinh(x))*cosh(arsinh(x))=2*x*(1+(x)^2)^(1/2)"}},
        {"sqrt(9+4*x^2)", nullptr, {}},
        {"arcsin(2/x)", "x*arcsin(2/x)+2*arcosh(abs(x)/abs(2))",
         {"Umformung: arcsin(2/x)=arcsin(2/x)*1, um partielle Integration anwenden zu können",
          "Der Radikand des 2. Integrals lässt sich vereinfachen zu: -(1/sqrt((x/2)^2-1))",
          "Dies ist aber gerade die Ableitung von -2*arcosh(abs(x/2))"}},
        {"arccos(2/x)", "x*arccos(2/x)-2*arcosh(abs(x)/abs(2))",
         {"Der Radikand des 2. Integrals lässt sich vereinfachen zu: 1/sqrt((x/2)^2-1)",
          "Dies ist aber gerade die Ableitung von 2*arcosh(abs(x/2))"}},
        {"arsinh(3/x)", "x*arsinh(3/x)+3*arsinh(abs(x)/abs(3))", {}},
        {"arcosh(2/x)", "x*arcosh(2/x)+2*arcsin(abs(x)/abs(2))", {}},
    });
}

TEST(IntegrateInverseForms, TheRecogniser)
{
    using Form = TIntTermTreePruefer::Form;
    struct Erkennung {
        const char* term;
        Form form;
        const char* divisor;
        const char* innen;
    };
    for (const Erkennung& e : std::vector<Erkennung>{
             {"(1+x^2)^(-1)", Form::arctangens, "1", "x"},
             {"(3*(1+x^2))^(-1)", Form::arctangens, "3", "x"},
             {"(1+(2*x)^2)^(-1)", Form::arctangens, "2", "2*x"},
             {"(-1-x^2)^(-1)", Form::arctangens, "-1", "x"},
             {"(1-x^2)^(-1/2)", Form::arcsinus, "1", "x"},
             {"(4-(2*x)^2)^(-1/2)", Form::arcsinus, "2", "x"},
             {"(2*(1-x^2))^(-1/2)", Form::arcsinus, "1,4142135623731", "x"},
             {"(1+x^2)^(-0,5)", Form::arsinush, "1", "x"},
             {"(-1+x^2)^(-1/2)", Form::arcosinush, "1", "x"},
             // the constant must come first, and c - q^2 needs c > 0
             {"(x^2-1)^(-1/2)", Form::keine, "", ""},
             {"(-1-x^2)^(-1/2)", Form::keine, "", ""},
             {"(4+x^2)^(-1)", Form::keine, "", ""},
             {"(1+x^3)^(-1)", Form::keine, "", ""},
             {"(1+x^2)^2", Form::keine, "", ""},
             {"sin(x)", Form::keine, "", ""},
         }) {
        SCOPED_TRACE(e.term);
        TIntTermTreePruefer p(e.term);
        std::string divisor;
        std::string innen;
        EXPECT_EQ(p.arcusForm(divisor, innen), e.form);
        EXPECT_EQ(divisor, e.divisor);
        EXPECT_EQ(innen, e.innen);
    }

    // -c + q^2 under the root is not integrated by the root rule, and
    // what it found is not left in the lines
    TIntTermTreePruefer p("(-1+x^2)^(1/2)");
    EXPECT_EQ(p.regel(TIntTermTreePruefer::wurzel()), "");
    EXPECT_EQ(p.baum.intRegelliste.count(), 0);
    EXPECT_FALSE(p.baum.bezeichnerSet.contains('z'));
}

// The dispatcher hands the inverse-function forms to their antiderivative.
TEST(IntegrateInverseForms, TheDispatcherWritesTheResultLineOfTheForm)
{
    struct Form {
        const char* term;
        const char* stammfunktion;
        Zeilen zeilen;
    };
    for (const Form& f : std::vector<Form>{
             {"(1+x^2)^(-1)", "arctan(x)",
              {"Es liegt die Ableitung von arctan vor",
               "Integral((1+(x)^2)^(-1))dx = arctan(x)"}},
             {"(3*(1+x^2))^(-1)", "arctan(x)/3",
              {"Es liegt die Ableitung von arctan vor",
               "Integral((1+(x)^2)^(-1))dx = arctan(x)/3"}},
             {"(-1-(2*x)^2)^(-1)", "arctan(2*x)/(-2)",
              {"Es liegt die Ableitung von arctan vor",
               "Integral((1+(2*x)^2)^(-1))dx = arctan(2*x)/(-2)"}},
             {"(1-x^2)^(-1/2)", "arcsin(x)",
              {"Es wird die Ableitung von arcsin angewandt",
               "Integral((1-(x)^2)^(-0,5))dx = arcsin(x)"}},
             {"(9+x^2)^(-1/2)", "arsinh((1/3)*x)",
              {"9+x^2 wird umgeformt zu 9*(1+((1/3)*x)^2),",
               "um die Ableitung von arcsin hyperbolicus anwenden zu können",
               "Integral((1+((1/3)*x)^2)^(-0,5))dx = arsinh((1/3)*x)"}},
             {"(-1+x^2)^(-1/2)", "sign(x)*arcosh(abs(x))",
              {"Es wird die Ableitung von arccos hyperbolicus angewandt",
               "Integral((-1+(x)^2)^(-0,5))dx = sign(x)*arcosh(abs(x))"}},
         }) {
        SCOPED_TRACE(f.term);
        TIntTermTreePruefer p(f.term);
        EXPECT_EQ(p.integriere(), f.stammfunktion);
        EXPECT_THAT(zeilen(p.baum.intRegelliste), ElementsAreArray(f.zeilen));
    }
}

// The antiderivative of 1/sqrt(x^2-1) holds on both branches, x > 1 and
// x < -1.
TEST(IntegrateInverseForms, TheArcoshFormHoldsForNegativeArguments)
{
    for (const char* term : {"(-1+x^2)^(-0,5)", "(-4+x^2)^(-0,5)", "(-1+(2*x+1)^2)^(-0,5)"}) {
        auto t = integriert(term);
        ASSERT_TRUE(t->noError()) << term << ": " << t->getErrorText();
        TTermTree f(term);
        f.build();
        TDiffTermTree d(t->gettermstring(dezimal), "x", TOption{});
        d.build();
        d.derive(dezimal);
        ASSERT_TRUE(d.noError()) << d.getErrorText();
        for (long double x : {-3.4L, -2.6L, 2.6L, 3.4L}) {
            SCOPED_TRACE(std::string(term) + " at " + std::to_string(static_cast<double>(x)));
            const long double soll = f.treeValue(x);
            ASSERT_TRUE(f.noError());
            EXPECT_NEAR(static_cast<double>(d.treeValue(x)), static_cast<double>(soll), 1e-12);
        }
    }
}

// Powers of abs of a linear term: the antiderivative sign(v)*abs(v)^(z+1)/((z+1)*a)
// holds on both sides of the zero of v and is continuous there for z > -1.
TEST(IntegrateInverseForms, PowersOfAbsOfALinearTermOnBothSides)
{
    for (const char* term : {"(x^2)^(1/3)", "1/(x^2)^(1/3)", "abs(2*x-1)^(1/2)", "abs(3-x)^(-1/2)"}) {
        auto t = integriert(term);
        ASSERT_TRUE(t->noError()) << term << ": " << t->getErrorText();
        EXPECT_GE(ableitungImDefinitionsbereichPruefen(term, t->gettermstring(dezimal)), 8) << term;
    }
    // Across the zero: F(8)-F(-1) of abs(x)^(-2/3) is 3*2-3*(-1) = 9.
    auto t = integriert("1/(x^2)^(1/3)");
    ASSERT_TRUE(t->noError());
    TTermTree f(t->gettermstring(dezimal));
    f.build();
    EXPECT_NEAR(static_cast<double>(f.treeValue(8) - f.treeValue(-1)), 9.0, 1e-12);
}

// --- squares of angle and hyperbolic functions ------------------------------------------

// A huge inner derivative: the term divided by it falls below the number
// model in the antiderivatives of sin^2, sinh^2 and cosh^2; so does the
// whole antiderivative of sqrt(10^30*x+1).
TEST(IntegrateSquares, AHugeInnerDerivativeGivesEveryTerm)
{
    koeffizientenfaellePruefen({
        {"sin(10^20*x+1)^2", "(-10^(-20)*sin(10^20*x+1)*cos(10^20*x+1)+x)/2", "1"},
        {"sqrt(10^30*x+1)", "6,66666666666667*10^(-31)*(10^30*x+1)^(3/2)", "10^(-15)"},
        {"sin(10^10*x)^2", "(-10^(-10)*sin(10000000000*x)*cos(10000000000*x)+x)/2", "1"},
        {"cos(10^20*x)^2", "(sin(10^20*x)*cos(10^20*x)/(10^20)+x)/2", "1"},
    });
    // sinh and cosh of an argument far beyond 1 overflow: F' is compared
    // where the argument is near 1
    const struct {
        const char* term;
        const char* stammfunktion;
    } hyperbolisch[] = {
        {"sinh(10^20*x)^2", "(-1/2)*x+2,5*10^(-21)*sinh(2*10^20*x)"},
        {"cosh(10^20*x)^2", "(1/2)*x+2,5*10^(-21)*sinh(2*10^20*x)"},
    };
    for (const auto& h : hyperbolisch) {
        SCOPED_TRACE(h.term);
        auto t = integriert(h.term);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        EXPECT_EQ(t->getterm(bruch), h.stammfunktion);
        ableitungPruefen(h.term, t->gettermstring(dezimal), {3e-21L, 7e-21L, 1.3e-20L, 2.1e-20L});
    }
}

TEST(IntegrateSquares, AntiderivativesWithTheirKeyLines)
{
    faellePruefen({
        {"sin(x)^2", "(-sin(x)*cos(x)+x)/2",
         {"Partielle Integration: Integral(u*v') = u*v-Integral(u' * v)", "u=sin(x)",
          "v'=sin(x)", "Integral(sin(x)*sin(x))dx = -sin(x)*cos(x)+Integral(cos(x)^2)dx=",
          "-sin(x)*cos(x)+Integral(1 - sin(x)^2)dx=",
          "-sin(x)*cos(x)+x-Integral(sin(x)^2)dx",
          "Addition des letzten Integrals auf beiden Seiten der Gleichung und Division durch 2",
          "Ergebnis: (-sin(x)*cos(x)+x)/2"}},
        {"cos(3*x)^2", nullptr,
         {"Integral(cos(3*x)*cos(3*x))dx = cos(3*x)*sin(3*x)*(1/3)+Integral(sin(3*x)^2)dx="}},
        {"sin(2-x)^2", "(sin(-x+2)*cos(-x+2)+x)/2",
         {"Integral(sin(-x+2)*sin(-x+2))dx = -sin(-x+2)*cos(-x+2)*(-1)+Integral("
          "cos(-x+2)^2)dx="}},
        {"1/cos(x)^2", "tan(x)", {}},
        {"cos(2*x)^(-2)", "tan(2*x)/2",
         {"Umformung: cos(2*x)^(-2)=1/cos(2*x)^2", "Integral(1/cos(2*x)^2)dx=tan(2*x)/2",
          "unter Verwendung der Umkehrung der Ableitung von tan(2*x)",
          "und ggf. der Umformung tan(2*x)=sin(2*x)/cos(2*x)"}},
        {"sin(x)^(-2)", "-cot(x)", {}},
        {"tan(x)^2", "tan(x)-x",
         {"Umformung: tan(x)^2=sin(x)^2/cos(x)^2=", "(1-cos(x)^2)/cos(x)^2=", "1/cos(x)^2 - 1",
          "Integral(tan(x)^2)dx=Integral(1/cos(x)^2)dx-Integral(1)dx",
          "Ergebnis: Integral(tan(x)^2)dx=tan(x)-x"}},
        {"tan(x)^(-2)", "-cot(x)-x",
         {"Evtl. wurde umgeformt: tan(x)^(-2)=cot(x)^2",
          "Ergebnis: Integral(cot(x)^2)dx=-cot(x)-x"}},
        {"cot(2*x+1)^2", nullptr, {}},
        {"sinh(x)^2", nullptr,
         {"Unter Verwendung der Definition sinh(x)=1/2*(e^x-e^(-x)) und Ausmultiplizieren "
          "erhält man:"}},
        {"cosh(3*x)^2", nullptr, {"(cosh(3*x))^2=1/2+1/2*cosh(2*3*x)"}},
        {"sinh(x)^(-2)", "-coth(x)", {}},
        {"cosh(x)^(-2)", "tanh(x)", {}},
        {"tanh(x)^2", "x-tanh(x)",
         {"Evtl. Umformung: coth(x)^(-2)=tanh(x)^2",
          "Lösung durch Umkehrung der Ableitung von tanh(x):"}},
        {"coth(2*x)^2", nullptr, {"Evtl. Umformung: tanh(2*x)^(-2)=coth(2*x)^2"}},
        {"tanh(x)^(-2)", nullptr, {}},
    });
}

// --- property: F' = f for random integrands of these shapes ------------------------------

TEST(IntegrateFormsProperty, TheDerivativeOfTheAntiderivativeIsTheIntegrand)
{
    std::mt19937 zufall(2025);
    std::uniform_int_distribution<int> ziffer(1, 4);
    auto z = [&] { return std::to_string(ziffer(zufall)); };
    const std::vector<std::function<std::string()>> formen = {
        // rational integrands
        [&] {
            const std::string k = z();
            return "(2*x+" + k + ")/(x^2+" + k + "*x+" + std::to_string(ziffer(zufall) + 4) + ")";
        },
        [&] { return z() + "/(x^2+" + z() + ")"; },
        [&] { return z() + "/(" + z() + "*x^2+" + z() + ")"; },
        [&] {
            const int m = ziffer(zufall);
            return z() + "/(x^2-" + std::to_string(m * m) + ")";
        },
        [&] { return "(" + z() + "*x+" + z() + ")/((x-" + z() + ")*(x+" + z() + "))"; },
        [&] { return "(x^3+" + z() + ")/(x-" + z() + ")"; },
        [&] { return "(x^2+" + z() + "*x)/(x+" + z() + ")"; },
        [&] { return "(" + z() + "*x+1)/(x+" + z() + ")^2"; },
        [&] { return "(x^3+" + z() + ")/(x^2+" + z() + ")"; },
        [&] { return "(" + z() + "*x-" + z() + ")/(x^2+2*x+" + std::to_string(ziffer(zufall) + 1) + ")"; },
        // reciprocals
        [&] { return "1/sin(" + z() + "*x+" + z() + ")"; },
        [&] { return z() + "/cos(" + z() + "*x-" + z() + ")"; },
        [&] { return "1/sinh(" + z() + "*x+" + z() + ")"; },
        [&] { return "1/cosh(" + z() + "*x-" + z() + ")"; },
        // inverse-function forms and roots
        [&] {
            const int c = ziffer(zufall);
            return "1/sqrt(" + std::to_string(c * c) + "-" + z() + "*x^2)";
        },
        [&] { return "1/sqrt(" + z() + "+" + z() + "*x^2)"; },
        [&] { return "(-" + z() + "+x^2)^(-1/2)"; },
        [&] { return "1/(1+" + z() + "*x^2)"; },
        [&] {
            const int c = ziffer(zufall);
            return "sqrt(" + std::to_string(c * c) + "-x^2)";
        },
        [&] { return "sqrt(" + z() + "+x^2)"; },
        [&] {
            static const char* f[] = {"arcsin", "arccos", "arsinh", "arcosh"};
            return std::string(f[ziffer(zufall) - 1]) + "(" + z() + "/x)";
        },
        // squares
        [&] {
            static const char* f[] = {"sin", "cos", "tan", "cot", "sinh", "cosh", "tanh", "coth"};
            return std::string(f[ziffer(zufall) * 2 - 1 - ziffer(zufall) % 2]) + "(" + z() +
                   "*x+" + z() + ")^" + (ziffer(zufall) % 2 == 0 ? "2" : "(-2)");
        },
    };
    int geprueft = 0;
    for (int n = 0; n < 200; ++n) {
        const std::string term = formen[static_cast<std::size_t>(n) % formen.size()]();
        for (bool erstPartiell : {true, false}) {
            SCOPED_TRACE(term + (erstPartiell ? " (partiell zuerst)" : ""));
            auto t = integriert(term, erstPartiell, true);
            ASSERT_TRUE(t->noError()) << t->getErrorText();
            if (ableitungImDefinitionsbereichPruefen(term, t->gettermstring(dezimal)) > 0)
                ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 380);
}

// --- the second attempt ----------------------------------------------------------

// What an integrate leaves: the antiderivative in both notations, the
// rewritten integrand, the error, every step line, and where the random
// generator stands (its count and the next draw); with mitArbeit also the
// work counted against its budget.
std::vector<std::string> integrateErgebnis(const std::string& term, bool erstPartiell, bool lnAbs,
                                           bool zweitenVersuchRechnen,
                                           bool ohneGemerkteErgebnisse = false,
                                           bool ohneGemerkteAnzeigen = false,
                                           bool mitArbeit = false)
{
    RandomSeed(3);
    TIntTermTreePruefer p(term);
    if (zweitenVersuchRechnen)
        p.zweitenVersuchRechnen();
    if (ohneGemerkteErgebnisse)
        p.ohneGemerkteErgebnisse();
    if (ohneGemerkteAnzeigen)
        p.ohneGemerkteAnzeigen();
    std::string umgeformt;
    const std::uint64_t vorher = RandomErzeugt();
    p.baum.integrate(lnAbs, erstPartiell, bruch, umgeformt);
    std::vector<std::string> e{p.baum.getterm(bruch), p.baum.gettermstring(dezimal), umgeformt,
                               std::to_string(p.baum.intTermTreeError.number),
                               p.baum.getErrorText(),
                               std::to_string(RandomErzeugt() - vorher),
                               std::to_string(static_cast<double>(Random()))};
    if (mitArbeit)
        e.push_back(std::to_string(p.baum.arbeitsSchritte()));
    for (int i = 0; i < p.baum.intRegelliste.count(); ++i)
        e.push_back(static_cast<const TString*>(p.baum.intRegelliste.getElemN(i))->getValue());
    return e;
}

// A second attempt that would repeat the first on the same term is left
// out: nothing of the result, the lines or the random draws that follow
// shows it. The table holds integrands whose two attempts start alike and
// some whose attempts differ or fail.
const std::vector<const char*>& wiederholungsTerme()
{
    static const std::vector<const char*> terme = {
        "x", "5", "x^2", "e^x", "sin(x)", "1/x", "3/(x+1)", "x*sin(x)", "x^2*cos(3*x)",
        "e^x*sin(x)", "ln(x)/x", "arctan(x)", "(x^3+1)/(x-2)", "(x^2+1)/(x+1)",
        "(3*x+1)/(x^2-5*x+6)", "(x^3+1)/(x^2+1)", "1/(x^2+4)", "1/sin(2*x)", "sqrt(4-x^2)",
        "tan(x)^2", "cosh(x)^2", "3*x^2+2*x-5", "x*(x^2+1)^3", "x*e^(x^2)", "x^x",
        "e^(x^2)", "x^5*e^x"};
    return terme;
}

TEST(IntegrateSecondAttempt, LeavingOutTheRepetitionChangesNothing)
{
    for (const char* term : wiederholungsTerme()) {
        for (const bool erstPartiell : {true, false}) {
            for (const bool lnAbs : {false, true}) {
                SCOPED_TRACE(std::string(term) + (erstPartiell ? " partiell zuerst" : "") +
                             (lnAbs ? " ln mit abs" : ""));
                EXPECT_EQ(integrateErgebnis(term, erstPartiell, lnAbs, false),
                          integrateErgebnis(term, erstPartiell, lnAbs, true));
            }
        }
    }
}

// The rules simplify the same parts many times (partial integration, the
// divisions of rational integrands) and test the degree of the same
// numerators and denominators again; the simplifier takes results and
// degrees it made before in the same state instead of doing the work again.
// Nothing of the result, the lines or the draws that follow shows it; the
// same table, the rational integrands of a school book page, and random
// integrands.
// The table above, the given integrands and sixty random ones, each
// integrated with and without partial integration first: the way that
// takes what it remembered (kurz) leaves what the long way leaves.
void wieDerLangeWeg(std::initializer_list<const char*> weitere, unsigned saat,
                    const std::function<std::vector<std::string>(const std::string&, bool, bool)>&
                        ergebnis)
{
    std::vector<std::string> terme(wiederholungsTerme().begin(), wiederholungsTerme().end());
    terme.insert(terme.end(), weitere.begin(), weitere.end());
    std::mt19937 zufall(saat);
    for (int i = 0; i < 60; ++i)
        terme.push_back(zufallsIntegrand(zufall));
    for (const std::string& term : terme) {
        for (const bool erstPartiell : {true, false}) {
            SCOPED_TRACE(term + (erstPartiell ? " partiell zuerst" : ""));
            EXPECT_EQ(ergebnis(term, erstPartiell, true), ergebnis(term, erstPartiell, false));
        }
    }
}

TEST(IntegrateRememberedResults, TakingRememberedResultsChangesNothing)
{
    wieDerLangeWeg({"(2*x+3)/(x^2+2*x+2)", "x^2/(x^2+4)", "x^3*e^x", "x^2*e^x",
                    "(x^4+2*x)/(x^2-1)", "(5*x-3)/(x^2-2*x-3)", "(x^3-2*x+7)/(x+3)",
                    "x*(2*x-1)^4", "x^2*(x^3+2)^2", "(4*x^2+1)/(2*x-1)", "1/x^2", "x^(-3)",
                    "1/(x^2+2*x+2)", "(x+1)/(x^2+2*x+5)^2", "3/(x^2-9)", "2/(x+1)+x/(x^2+1)",
                    "(x^2+3)/(x^2+1)+1/(2*x-1)^2"},
                   31, [](const std::string& term, bool erstPartiell, bool kurz) {
                       return integrateErgebnis(term, erstPartiell, true, false, !kurz);
                   });
}


// The texts of the step lines: a text made before for the same subtree in
// the same state is taken again while integrate runs, within its budget.
// Nothing shows it: not the result, the lines, the error or the draws, nor
// the work counted against the budget, which decides where a hard integrand
// is given up. Its conversion must have drawn nothing: the loops of passes
// a drawing conversion runs take steps they remembered meanwhile and count
// less work the next time (x^(-3), 1/x^2, sqrt(4-x^2) show that).
TEST(IntegrateRememberedResults, TakingRememberedTextsChangesNothingNorTheWork)
{
    wieDerLangeWeg({"x^(-3)", "1/x^2", "(3*x-1)^4", "1/(2*x+1)", "x^3*e^x",
                    "(2*x+3)/(x^2+2*x+2)", "x^2/(x^2+4)", "1/sqrt(1-x^2)", "sqrt(4-x^2)",
                    "1/cos(2*x+1)", "(x^3+1)/(x^2+1)", "sin(x)*cos(x)^3"},
                   37, [](const std::string& term, bool erstPartiell, bool kurz) {
                       return integrateErgebnis(term, erstPartiell, true, false, false, !kurz,
                                                true);
                   });
}

// The degree test of a subtree, asked again on the same subtree, gives its
// remembered answer with the draws and work of the first: only in the same
// state (here the switch of the Pythagorean identity, under which
// sin^2+cos^2 is the polynomial 1) and only where its simplification did not
// depend on the drawn number of passes. Each sequence of questions under
// several seeds against the tree that asks every question anew: the
// answers, degrees, coefficients and the draws of each question.
TEST(IntegrateRememberedResults, ARememberedDegreeHoldsForItsSubtreeAndState)
{
    auto fragen = [](const std::string& term, std::uint64_t saat, bool merken) {
        RandomSeed(saat);
        TIntTermTreePruefer p(term);
        if (!merken)
            p.ohneGemerkteErgebnisse();
        std::vector<std::string> e;
        for (int i = 0; i < 6; ++i) {
            if (i == 2 || i == 4)
                p.baum.option.trigPythagorasAnwenden = !p.baum.option.trigPythagorasAnwenden;
            std::int64_t grad = -7;
            long double koeff = -7;
            const std::uint64_t vorher = RandomErzeugt();
            const bool ja = p.baum.ganzRationalerTerm(grad, koeff);
            e.push_back(std::to_string(ja) + " " + std::to_string(grad) + " " +
                        std::to_string(static_cast<double>(koeff)) + " " +
                        std::to_string(RandomErzeugt() - vorher));
        }
        e.push_back(std::to_string(Random(1 << 30)));
        return e;
    };
    for (const char* term :
         {"sin(x)^2+cos(x)^2", "3*sin(2*x)^2+3*cos(2*x)^2-x", "(x+1)^3-x^3", "(2*x-1)^4/4",
          "x^2*(x-1)*(x+1)", "e^x*x-x", "(x^2+1)*(x^2-1)/(x-1)", "x*(x+1)^2*(x-2)^2",
          "sqrt(x^2)*x", "sin(x)*cos(x)+x^2", "2^x*x^2+x", "(x^3+x)/x", "ln(x)*x^2"}) {
        for (std::uint64_t saat = 1; saat <= 12; ++saat) {
            SCOPED_TRACE(std::string(term) + " seed " + std::to_string(saat));
            EXPECT_EQ(fragen(term, saat, true), fragen(term, saat, false));
        }
    }
}

} // namespace

}  // namespace test_Inttermclss_formenTest
