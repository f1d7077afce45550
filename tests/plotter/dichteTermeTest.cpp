// The density terms of the continuous distributions: their texts, their
// values against SciPy's (scipy.stats 1.10, recorded here), and that the
// densities integrate to 1.

#include "plotter/dichteTerme.h"

#include "core/Utils.h"
#include "symbolic/Inttermclss.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace test_dichteTermeTest {

namespace {

// Parses the term anew on each call, with x as its variable. The check of the build is not fatal,
// so a term that fails to parse is named in the report and evaluation still goes on.
long double wert(const std::string& term, long double x)
{
    TIntTermTree t(term, "x");
    t.build();
    EXPECT_TRUE(t.noError()) << term;
    return t.treeValue(x);
}

// Simpson's rule with n (even) strips.
long double integral(const std::string& term, long double a, long double b, int n)
{
    TIntTermTree t(term, "x");
    t.build();
    // The tree is built once and serves all n + 1 evaluations; only the argument changes.
    const long double h = (b - a) / n;
    long double s = t.treeValue(a) + t.treeValue(b);
    // The two ends weigh 1, odd points 4 and even points 2. With n = 4 the weights 1, 4, 2, 4, 1
    // sum to 12, and 12 * h / 3 is the whole width b - a. An odd n would break this pattern. Each
    // point is computed from a, so rounding of h does not add up along the way.
    for (int i = 1; i < n; ++i)
        s += (i % 2 == 1 ? 4 : 2) * t.treeValue(a + i * h);
    return s * h / 3;
}

TEST(DichteTerme, Texts)
{
    // The terms are written with a decimal comma, and shifts by 0 and powers that add nothing are
    // left out. For N(-3;2) the factor is 1/(2*sqrt(2*pi)) = 0,19947 and the divisor 2*2^2 = 8.
    // The argument of the exponential distribution is its mean, so 2 gives the rate 0,5.
    // Chi-square with 4 degrees has the power x^(4/2-1) = x and the factor 1/4.
    const struct {
        std::string ist;
        const char* soll;
    } faelle[] = {
        {normalDichteTerm(0, 1), "0,398942280401433*e^(-x^2/2)"},
        {normalDichteTerm(-3, 2), "0,199471140200716*e^(-(x+3)^2/8)"},
        {normalDichteTerm(1.5L, 1), "0,398942280401433*e^(-(x-1,5)^2/2)"},
        {exponentialVerteilungsTexte(1).dichte, "e^(-x)"},
        {exponentialVerteilungsTexte(1).verteilung, "1-e^(-x)"},
        {exponentialVerteilungsTexte(2).dichte, "0,5*e^(-0,5*x)"},
        {exponentialVerteilungsTexte(2).verteilung, "1-e^(-0,5*x)"},
        {cauchyVerteilungsTexte(0, 1).dichte, "1/pi*1/(1+x^2)"},
        {cauchyVerteilungsTexte(0, 1).verteilung, "0,5+1/pi*arctan(x)"},
        {cauchyVerteilungsTexte(-1, 2).dichte, "1/pi*2/(4+(x+1)^2)"},
        {cauchyVerteilungsTexte(-1, 2).verteilung, "0,5+1/pi*arctan((x+1)/2)"},
        {cauchyVerteilungsTexte(2, 1).verteilung, "0,5+1/pi*arctan(x-2)"},
        {chiQuadratDichteTerm(1), "0,398942280401433*x^(-0,5)*e^(-x/2)"},
        {chiQuadratDichteTerm(2), "0,5*e^(-x/2)"},
        {chiQuadratDichteTerm(4), "0,25*x*e^(-x/2)"},
        {chiQuadratDichteTerm(5), "0,132980760133811*x^1,5*e^(-x/2)"},
        {tDichteTerm(1), "0,318309886183791*1/(1+x^2)"},
        {tDichteTerm(4), "0,375*(1+x^2/4)^(-2,5)"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(f.ist, f.soll);
    // rfind with start position 0 can match only at the beginning, so the result 0 means "starts
    // with". The digits of the scale after the slash are left open here; the numeric test below
    // covers them.
    EXPECT_EQ(logistischeVerteilungsTexte(0, 1).verteilung.rfind("1/(1+e^(-x/", 0), 0u);
    EXPECT_EQ(logistischeVerteilungsTexte(-1, 1).verteilung.rfind("1/(1+e^(-(x+1)/", 0), 0u);
    // a mean of 10^-60 is a mean, not 0
    EXPECT_EQ(logistischeVerteilungsTexte(1e-60L, 1).verteilung.rfind("1/(1+e^(-(x-" + floatToDezimalStr(1e-60L), 0),
              0u);
    // The expected text gets its number from floatToDezimalStr, so the test demands that the shift
    // appears without fixing how 10^-60 is written.
    EXPECT_EQ(cauchyVerteilungsTexte(1e-60L, 1).verteilung, "0,5+1/pi*arctan(x-" + floatToDezimalStr(1e-60L) + ")");
}

TEST(DichteTerme, ValuesAgainstSciPy)
{
    using V = std::array<long double, 3>;
    // One negative point, one near 0 and one further out.
    const std::array<long double, 3> xs{-1.5L, 0.3L, 2.7L};
    // An empty distribution text means that only the density is compared, and its cdf stays {}.
    // The zeros in the first column of the positive distributions are placeholders that nurPositiv
    // keeps from being read. For the three-argument t terms the scale is s/sqrt(n+1): t(3;1;2) has
    // 2/sqrt(4) = 1.
    const struct {
        const char* name;
        std::string dichte;
        std::string verteilung;
        V pdf;
        V cdf;
        bool nurPositiv;
    } faelle[] = {
        {"N(0;1)", normalDichteTerm(0, 1), "", {0.12951759566589174L, 0.38138781546052414L, 0.010420934814422592L}, {},
         false},
        {"N(-3;2)", normalDichteTerm(-3, 2), "",
         {0.15056871607740221L, 0.05113246228198902L, 0.0034363833453069856L}, {}, false},
        {"N(1,5;0,5)", normalDichteTerm(1.5L, 0.5L), "",
         {1.2151765699646572e-08L, 0.0447890605896858L, 0.044789060589685764L}, {}, false},
        {"Exp(1)", exponentialVerteilungsTexte(1).dichte, exponentialVerteilungsTexte(1).verteilung,
         {0, 0.7408182206817179L, 0.06720551273974974L}, {0, 0.2591817793182821L, 0.9327944872602503L}, true},
        {"Exp(2)", exponentialVerteilungsTexte(2).dichte, exponentialVerteilungsTexte(2).verteilung,
         {0, 0.4303539882125289L, 0.12962013032294575L}, {0, 0.1392920235749422L, 0.7407597393541085L}, true},
        {"Logistic(0;1)", logistischeVerteilungsTexte(0, 1).dichte, logistischeVerteilungsTexte(0, 1).verteilung,
         {0.105106560498604L, 0.4214740484910057L, 0.013343670633142972L},
         {0.061762945315299814L, 0.6327749162925852L, 0.9925883157454682L}, false},
        {"Logistic(2;1,5)", logistischeVerteilungsTexte(2, 1.5L).dichte,
         logistischeVerteilungsTexte(2, 1.5L).verteilung,
         {0.017059092664760155L, 0.12165180032127842L, 0.25401905205270014L},
         {0.014312606786670156L, 0.11348380246851783L, 0.6998197560891846L}, false},
        {"Logistic(-1;1)", logistischeVerteilungsTexte(-1, 1).dichte, logistischeVerteilungsTexte(-1, 1).verteilung,
         {0.37164924829170903L, 0.14322752169801445L, 0.0022027092981623175L},
         {0.2876346769008822L, 0.9135632100032991L, 0.998784104313388L}, false},
        {"Cauchy(0;1)", cauchyVerteilungsTexte(0, 1).dichte, cauchyVerteilungsTexte(0, 1).verteilung,
         {0.09794150344116637L, 0.2920274185172391L, 0.038396849961856536L},
         {0.1871670418109988L, 0.5927735790777423L, 0.8870936842796504L}, false},
        {"Cauchy(-1;2)", cauchyVerteilungsTexte(-1, 2).dichte, cauchyVerteilungsTexte(-1, 2).verteilung,
         {0.1497928876159015L, 0.11188396702417949L, 0.03598755072739295L},
         {0.4220208696226307L, 0.6834659308655369L, 0.842261003214539L}, false},
        {"Cauchy(2;1)", cauchyVerteilungsTexte(2, 1).dichte, cauchyVerteilungsTexte(2, 1).verteilung,
         {0.024023387636512506L, 0.08182773423747833L, 0.2136307960965038L},
         {0.08858553278290471L, 0.16925302733033265L, 0.6944001122142148L}, false},
        {"Chi2(1)", chiQuadratDichteTerm(1), "", {0, 0.6269100992275208L, 0.0629405644255445L}, {}, true},
        {"Chi2(2)", chiQuadratDichteTerm(2), "", {0, 0.4303539882125289L, 0.12962013032294573L}, {}, true},
        {"Chi2(3)", chiQuadratDichteTerm(3), "", {0, 0.1880730297682562L, 0.1699395239489702L}, {}, true},
        {"Chi2(4)", chiQuadratDichteTerm(4), "", {0, 0.06455309823187934L, 0.17498717593597676L}, {}, true},
        {"Chi2(5)", chiQuadratDichteTerm(5), "", {0, 0.018807302976825622L, 0.15294557155407315L}, {}, true},
        {"t(1)", tDichteTerm(1), "", {0.0979415034411664L, 0.2920274185172392L, 0.038396849961856536L}, {}, false},
        {"t(3)", tDichteTerm(3), "", {0.12001717451358737L, 0.34645357427454176L, 0.031241455256556475L}, {}, false},
        {"t(4)", tDichteTerm(4), "", {0.12288L, 0.35470962734618916L, 0.028018597422760017L}, {}, false},
        // scipy.stats.t(n, loc=m, scale=s/sqrt(n+1))
        {"t(3;1;2)", tDichteTerm(3, 1, 2), "", {0.0386614857271673L, 0.2715883590882466L, 0.09535235320233575L}, {},
         false},
        {"t(1;0;1)", tDichteTerm(1, 0, 1), "", {0.0818469378324642L, 0.3814899644733502L, 0.02889333492160161L}, {},
         false},
        {"t(4;-2;1,5)", tDichteTerm(4, -2, 1.5L), "",
         {0.4038514262272636L, 0.01815476725635634L, 0.0008710957587529901L}, {}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + ": " + f.dichte);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // Left of 0 the bare term still yields a number, e^(1,5) for Exp(1), while the
            // recorded density is 0. Without the skip the quotient below would divide by that 0.
            if (f.nurPositiv && xs[i] < 0)
                continue;
            // The quotient makes the tolerance relative. N(1,5;0,5) at -1,5 is about 1,2e-8; an
            // absolute 1e-12 would check only some four digits there.
            EXPECT_NEAR(static_cast<double>(wert(f.dichte, xs[i]) / f.pdf[i]), 1.0, 1e-12) << "x=" << (double)xs[i];
            if (!f.verteilung.empty()) {
                EXPECT_NEAR(static_cast<double>(wert(f.verteilung, xs[i]) / f.cdf[i]), 1.0, 1e-12)
                    << "x=" << (double)xs[i];
            }
        }
    }
}

TEST(DichteTerme, DensitiesIntegrateToOne)
{
    // The limits lie where the remaining tails no longer matter. The normal ones reach 12 standard
    // deviations to each side: -3 - 24 = -27 and -3 + 24 = 21. Distributions on the positive axis
    // start at 0, as their terms do not vanish left of it. The t densities fall only like a power
    // of x and need the much wider range.
    const struct {
        std::string dichte;
        long double a, b;
    } faelle[] = {
        {normalDichteTerm(0, 1), -12, 12},
        {normalDichteTerm(-3, 2), -27, 21},
        {exponentialVerteilungsTexte(2).dichte, 0, 90},
        {logistischeVerteilungsTexte(2, 1.5L).dichte, -60, 64},
        {chiQuadratDichteTerm(4), 0, 120},
        {tDichteTerm(9), -400, 400},
        {tDichteTerm(7, 1, 2), -400, 400},
    };
    // 8000 is even, as Simpson's rule requires. On the widest range, 800 units, a strip is still
    // only 0,1 wide.
    for (const auto& f : faelle)
        EXPECT_NEAR(static_cast<double>(integral(f.dichte, f.a, f.b, 8000)), 1.0, 1e-9) << f.dichte;
}

TEST(DichteTerme, GammaHelpers)
{
    // The argument counts halves: 4 stands for gamma(2) = 1 and 8 for gamma(4) = 3! = 6. Gamma
    // itself has a pole at 0, so the value 1 for the argument 0 is a convention callers get
    // instead of an error; the quotient does the same for 0 and for negative arguments.
    EXPECT_EQ(gammaHalbe(4), 1.0L);
    EXPECT_EQ(gammaHalbe(8), 6.0L);
    EXPECT_EQ(gammaHalbe(0), 1.0L);
    EXPECT_EQ(gammaQuotient(0), 1.0L);
    EXPECT_EQ(gammaQuotient(-3), 1.0L);
}

} // namespace

}  // namespace test_dichteTermeTest
