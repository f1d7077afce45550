// The integrator's verdicts on numbers: is an exponent -1, -3 or 1/2, the
// remaining integral of partial integration 1 or -1 times the starting
// one, a factor 0. Typed numbers are decided on their exact values, other
// data within their own rounding; a number 10^(-14) or 10^(-20) off the
// target is not the target, at every scale.

#include "symbolic/Inttermclss.h"

#include "InttermclssTestHilfe.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <span>
#include <string>

// Test access to the verdicts and to the rules that take them.
struct TZahlUrteilPruefer {
    TIntTermTree baum;
    explicit TZahlUrteilPruefer(const std::string& term) : baum(term, "x") { baum.build(); }
    std::optional<int> vergleich(long long zaehler, long long nenner)
    {
        return baum.zahlVergleich(baum.root, zaehler, nenner);
    }
    // the exponent leaf of a power at the root gets the text t (a number
    // with more digits than the term reader keeps, as the leaves of a
    // typed number hold it)
    void exponentSetzen(const std::string& t) { baum.root->right->update(t); }
    std::string betragPotenz()
    {
        const std::unique_ptr<TBinTreeNode> e(baum.betragPotenzIntegral(baum.root));
        return e ? baum.getterm(e.get(), TZahlDarstellung::alsDezimalZahl) : "(keine)";
    }
    std::string potenzRegel()
    {
        const std::unique_ptr<TBinTreeNode> e(baum.potenzRegel(baum.root));
        return e ? baum.getterm(e.get(), TZahlDarstellung::alsDezimalZahl) : "(keine)";
    }
    bool zweideutig() const { return baum.umkehrungZweideutig(baum.root); }
};

namespace test_Inttermclss_zahlUrteilTest {

// A number term compared with zaehler/nenner: soll is the sign of the
// difference, 0 where they are equal (within the rounding of inexact data).
struct TFall {
    const char* term;
    long long zaehler;
    long long nenner;
    int soll;
};

void vergleichePruefen(std::span<const TFall> faelle)
{
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.term);
        TZahlUrteilPruefer p(f.term);
        ASSERT_TRUE(p.baum.noError());
        const std::optional<int> v = p.vergleich(f.zaehler, f.nenner);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(*v, f.soll);
    }
}

TEST(ZahlUrteil, ExaktWoDieZahlenExaktSindRelativSonst)
{
    const TFall faelle[] = {
        // exact: typed numbers, + - * /, whole powers, roots of squares
        {"-1", -1, 1, 0},
        {"-1+1E-20", -1, 1, 1},
        {"1-1E-20", 1, 1, -1},
        {"(-1)-1E-25", -1, 1, -1},
        {"2/4", 1, 2, 0},
        {"-0,49999999999999", -1, 2, 1},
        {"0,500000000001", 1, 2, 1},
        {"sqrt(1/4)", 1, 2, 0},
        {"(1+1E-20)^2", 1, 1, 1},
        {"1E-20", 0, 1, 1},
        {"-1E-300", 0, 1, -1},
        {"(10^12+10^(-13))/10^12", 1, 1, 1},
        {"(10^(-9)-10^(-30))*10^9", 1, 1, -1},
        // inexact data: equal within their rounding, relative to their size
        {"sqrt(2)^2", 2, 1, 0},
        {"sin(pi/6)", 1, 2, 0},
        {"pi/pi", 1, 1, 0},
        {"(sqrt(2)*10^12)^2/10^24", 2, 1, 0},
        {"(sqrt(2)*10^(-9))^2*10^18", 2, 1, 0},
        {"sqrt(2)^2+1E-15", 2, 1, 1},
        {"(sqrt(2)*10^12)^2/10^24-1E-15", 2, 1, -1},
        {"1E-20*pi", 0, 1, 1},
        {"e^(-40)", 0, 1, 1},
        {"ln(e)-1E-17", 1, 1, -1},
    };
    vergleichePruefen(faelle);
    // no value: a letter, a zero divisor
    for (const char* term : {"a", "1/(1-1)", "x+1"}) {
        SCOPED_TRACE(term);
        TZahlUrteilPruefer p(term);
        EXPECT_FALSE(p.vergleich(1, 1).has_value());
    }
}

// A leaf holding a number with more digits than its 80-bit value tells:
// -0,99999999999999999999 rounds to -1 in 80 bits, and is not -1.
TEST(ZahlUrteil, ExponentNebenMinusEinsUndMinusDrei)
{
    {
        TZahlUrteilPruefer p("abs(x)^(-1)");
        EXPECT_EQ(p.betragPotenz(), "(keine)");
        p.exponentSetzen("-0,99999999999999999999");
        EXPECT_NE(p.betragPotenz(), "(keine)");
    }
    {
        TZahlUrteilPruefer p("sqrt3(x)^(-3)");
        EXPECT_EQ(p.betragPotenz(), "ln(abs(x))");
        p.exponentSetzen("-2,99999999999999999999");
        EXPECT_EQ(p.betragPotenz().find("ln"), std::string::npos);
    }
    {
        TZahlUrteilPruefer p("x^(-1)");
        EXPECT_EQ(p.potenzRegel(), "ln(x)");
        p.exponentSetzen("-0,99999999999999999999");
        EXPECT_EQ(p.potenzRegel().find("ln"), std::string::npos);
    }
}

// e^(c*x^2) has a two-branch inverse for every c other than 0, however
// small.
TEST(ZahlUrteil, ZweideutigeUmkehrungMitWinzigemFaktor)
{
    for (const char* term : {"e^(1E-20*x^2)", "e^(2*x^2)", "e^(1E20*x^2)"}) {
        SCOPED_TRACE(term);
        EXPECT_TRUE(TZahlUrteilPruefer(term).zweideutig());
    }
}

// Exponents beside -1/2 and 1/2 are no inverse-function forms and no root
// integrals, at every scale of the radicand; the exact ones still are.
TEST(ZahlUrteil, ArcusFormenNurBeiExaktemExponenten)
{
    struct TFall {
        const char* term;
        const char* soll;  // nullptr: no inverse-function form
    };
    const TFall faelle[] = {
        {"(1-x^2)^(-0,5)", "arcsin(x)"},
        {"(1-x^2)^(-0,49999999999999)", nullptr},
        {"(1-x^2)^(-0,50000000000001)", nullptr},
        {"(1+x^2)^(-0,49999999999999)", nullptr},
        {"(1E-18-x^2)^(-0,49999999999999)", nullptr},
        {"(1E24-x^2)^(-0,49999999999999)", nullptr},
        {"(1E24+x^2)^(-0,49999999999999)", nullptr},
        {"(1-x^2)^(0,500000000001)", nullptr},
        {"(1E-18-x^2)^(0,500000000001)", nullptr},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.term);
        const std::unique_ptr<TIntTermTree> t = integriert(f.term, false);
        const std::string ergebnis =
            t->noError() ? t->getterm(TZahlDarstellung::alsDezimalZahl) : std::string();
        if (f.soll != nullptr) {
            EXPECT_EQ(ergebnis, f.soll);
        } else {
            EXPECT_EQ(ergebnis.find("arcsin"), std::string::npos) << ergebnis;
            EXPECT_EQ(ergebnis.find("arsinh"), std::string::npos) << ergebnis;
        }
    }
}

// The remaining integral of partial integration is k times the starting
// one; a k of 10^(-20) or 10^(-24) is no 0 and closes the chain, as
// e^(a*x)*sin(x) = e^(a*x)*(a*sin(x) - cos(x))/(a^2 + 1) at every scale.
TEST(ZahlUrteil, PartielleIntegrationMitWinzigemVielfachen)
{
    struct TFall {
        const char* term;
        const char* soll;
    };
    const TFall faelle[] = {
        {"e^(10000000000*x)*sin(x)",
         "10^(-10)*e^(10000000000*x)*sin(x)-10^(-20)*e^(10000000000*x)*cos(x)"},
        {"e^(1000000000000*x)*sin(x)",
         "10^(-12)*e^(1000000000000*x)*sin(x)-10^(-24)*e^(1000000000000*x)*cos(x)"},
        {"e^x*sin(1000000000000*x)",
         "10^(-24)*e^x*sin(1000000000000*x)-10^(-12)*e^x*cos(1000000000000*x)"},
        {"e^(10^(-9)*x)*cos(x)", "e^(10^(-9)*x)*sin(x)+10^(-9)*e^(10^(-9)*x)*cos(x)"},
        {"e^x*sin(x)", "0,5*e^x*sin(x)-0,5*e^x*cos(x)"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.term);
        const std::unique_ptr<TIntTermTree> t = integriert(f.term);
        ASSERT_TRUE(t->noError()) << t->getErrorText();
        t->simplify();
        EXPECT_EQ(t->getterm(TZahlDarstellung::alsDezimalZahl), f.soll);
    }
}


// sin, cos, tan and cot of an exact argument are decided on its exact
// value: the unit's reduction (a 66-bit pi) puts sin(355) 4,6*10^(-19)
// off, 10^4 units of its last place, and takes values near 0 for 0, which
// the exact argument does not round to. Of an inexact argument a value
// taken for 0 carries the rounding it was taken within. References from
// mpmath at 60 digits.
TEST(ZahlUrteil, WinkelfunktionenDerExaktenArgumente)
{
    const TFall faelle[] = {
        // sin(355) = -3,01443533594884492*10^(-5); the unit's value lies
        // beyond -3,01443533594886*10^(-5)
        {"sin(355)", -150721766797443, 5000000000000000000, 1},
        // the 80-bit number next to pi, exactly: sin = -5,0166*10^(-20),
        // cos of its half -2,508*10^(-20)
        {"sin(14488038916154245685/4611686018427387904)", 0, 1, -1},
        {"cos(14488038916154245685/4611686018427387904/2)*10^20", -2, 1, -1},
        // sin(3,14159265358979323846264) = 3,383*10^(-24), tan = -3,383*10^(-24)
        {"sin(3,14159265358979323846264)*10^24-1", 0, 1, 1},
        {"tan(3,14159265358979323846264)*10^24", -3, 1, -1},
        // inexact: pi/2 is within its rounding of the zero of cos
        {"cos(pi/2)*10^18-1", 0, 1, 0},
        // the ends of pi's rounding give sin values taken for 0 as well
        {"sin(pi)*10^18", 1, 1, 0},
        {"sin(pi)*10^18", 100, 1, -1},
    };
    vergleichePruefen(faelle);
}

}  // namespace test_Inttermclss_zahlUrteilTest
