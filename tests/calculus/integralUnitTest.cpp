// The integral calculus engine against values from SymPy and SciPy
// (recorded as numbers): numeric rules, antiderivatives, definite and
// improper integrals, areas, bound searches, centroids, solids, arc length
// and the explanations of the numeric methods.

#include "calculus/analysisUnit.h"
#include "core/funktionsWert.h"

#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/rationaleReferenz.h"

#include <gmock/gmock.h>
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <tuple>

namespace test_integralUnitTest {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

class IntegralTest : public ::testing::Test {
protected:
    void SetUp() override { m.anzeige = &anzeige; }

    std::unique_ptr<TIntTermTree> baum(const std::string& s)
    {
        auto t = std::make_unique<TIntTermTree>(s, "x");
        t->build();
        EXPECT_TRUE(t->noError()) << s;
        return t;
    }
    std::vector<std::string> regeln() const
    {
        std::vector<std::string> z;
        for (int i = 0; i < const_cast<TListe&>(m.regelliste).count(); ++i)
            z.push_back(static_cast<TString*>(const_cast<TListe&>(m.regelliste).getElemN(i))->getValue());
        return z;
    }

    AnalysisAnzeige anzeige;
    TAnalysisMethoden m;
};

void nahe(long double ist, long double soll, long double relativ = 1e-9L)
{
    EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll),
                static_cast<double>(relativ * std::max(1.0L, std::fabs(soll))));
}

// ---- numeric rules ----

TEST_F(IntegralTest, NumericRulesGiveTheTextbookSums)
{
    using A = TAlgorithmenArt;
    struct Fall {
        const char* term;
        long double a, b;
        int n;
        A art;
        bool flaeche;
        long double soll;
    };
    const Fall faelle[] = {
        {"x^2", 0, 3, 2, A::integralSimpson, false, 9},
        {"x", 0, 1, 4, A::integralLinksRechtecke, false, 0.375L},
        {"x", 0, 1, 4, A::integralRechtsRechtecke, false, 0.625L},
        {"x", 0, 1, 4, A::integralMittenRechtecke, false, 0.5L},
        {"x", -1, 1, 1, A::integralTrapeze, false, 0},
        // As an area the strip is split where the chord meets the axis.
        {"x", -1, 1, 1, A::flaechenTrapeze, true, 1},
        {"x", -1, 1, 4, A::flaechenLinksRechtecke, true, 1},
        // SciPy quad: 1.5698538745497315.
        {"sin(x)^2", 0, 3, 400, A::integralSimpson, false, 1.5698538745497315L},
        // SymPy: 2*e^2 + 2 = 8.3890560989306502.
        {"x*e^x", 0, 2, 1000, A::integralSimpson, false, 8.3890560989306502L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = baum(f.term);
        std::string fehler = "alt";
        nahe(m.integralNumerisch(*t, f.a, f.b, f.n, f.art, f.flaeche, fehler), f.soll, 1e-9L);
        EXPECT_EQ(fehler, "");
    }
    // Simpson makes n even: 5 strips are 6.
    auto t = baum("x^4");
    std::string fehler;
    EXPECT_EQ(m.integrationSimpson(*t, 0, 1, 5, false, fehler), m.integrationSimpson(*t, 0, 1, 6, false, fehler));
    // A kind that is no rule answers 0 and leaves the error text alone.
    fehler = "unberührt";
    EXPECT_EQ(m.integralNumerisch(*t, 0, 1, 4, A::normal, false, fehler), 0);
    EXPECT_EQ(fehler, "unberührt");
}

namespace {

using rationaleReferenz::cpp_rational;

// The exact value of an 80-bit number as a GMP fraction (the references
// are summed in GMP: its fractions reduce far faster than Boost's).
mpq_class genau(long double x)
{
    return mpq_class(rationaleReferenz::exakterWert(x).str());
}

mpq_class betrag(const mpq_class& q)
{
    return q < 0 ? mpq_class(-q) : q;
}

// The exact sum of a rule with typed (rational) bounds and nodes: the
// textbook formula, each strip on its own.
mpq_class regelSumme(TAlgorithmenArt art, const std::function<mpq_class(const mpq_class&)>& f,
                        const mpq_class& a, const mpq_class& b, int n, bool flaeche)
{
    using A = TAlgorithmenArt;
    auto wert = [&](const mpq_class& x) { return flaeche ? betrag(f(x)) : f(x); };
    if (art == A::integralSimpson && n % 2 != 0)
        ++n;
    const mpq_class h = (b - a) / n;
    mpq_class s = 0;
    for (int i = 0; i < n; ++i) {
        const mpq_class x0 = a + h * i;
        const mpq_class x1 = a + h * (i + 1);
        switch (art) {
        case A::integralLinksRechtecke: s += h * wert(x0); break;
        case A::integralRechtsRechtecke: s += h * wert(x1); break;
        case A::integralMittenRechtecke: s += h * wert(x0 + h / 2); break;
        case A::integralTrapeze: {
            const mpq_class y0 = f(x0);
            const mpq_class y1 = f(x1);
            // An area's strip whose chord crosses the axis: two triangles.
            if (flaeche && y0 * y1 < 0)
                s += h / 2 * (y0 * y0 + y1 * y1) / (betrag(y0) + betrag(y1));
            else
                s += h / 2 * (wert(x0) + wert(x1));
            break;
        }
        default: s += h / 3 * wert(x0) * (i == 0 ? 1 : (i % 2 != 0 ? 4 : 2)); break;
        }
    }
    if (art == A::integralSimpson)
        s += h / 3 * wert(b);
    return s;
}

} // namespace

// Every rule gives its own sum, not a value near the integral: against
// the exact sums over the typed bounds, for integrands of each sign, as
// integrals and as areas, at widths of 10^(-9), 1 and 10^12. A signed sum
// that is exactly 0 (an odd function over a symmetric interval) is 0,
// although the nodes k/7 are not exact in binary.
TEST_F(IntegralTest, EachRuleGivesItsExactSumAtEveryScale)
{
    using A = TAlgorithmenArt;
    using Q = mpq_class;
    const struct {
        const char* text;
        long double s;
        Q q;
    } skalen[] = {{"10^(-9)", 1e-9L, Q("1/1000000000")},
                  {"1", 1, Q(1)},
                  {"10^12", 1e12L, Q("1000000000000")}};
    // The integrands in x and the scale s: (term text with S for s, exact
    // value, the bounds in units of s).
    const struct {
        const char* term;
        std::function<Q(const Q&, const Q&)> f;
        int a, b;
    } integranden[] = {
        {"x^2", [](const Q& x, const Q&) -> Q { return x * x; }, 0, 1},
        {"x^3", [](const Q& x, const Q&) -> Q { return x * x * x; }, 1, 3},
        {"(S)^2/((S)^2+x^2)", [](const Q& x, const Q& s) -> Q { return s * s / (s * s + x * x); }, 0, 1},
        // changes sign at -s, 0 and s
        {"x^3-(S)^2*x", [](const Q& x, const Q& s) -> Q { return x * x * x - s * s * x; }, -2, 3},
        {"x^3-(S)^2*x", [](const Q& x, const Q& s) -> Q { return x * x * x - s * s * x; }, -2, 2},
    };
    const A regeln[] = {A::integralLinksRechtecke, A::integralRechtsRechtecke, A::integralMittenRechtecke,
                        A::integralTrapeze, A::integralSimpson};
    auto flaechenArt = [](A art) {
        switch (art) {
        case A::integralLinksRechtecke: return A::flaechenLinksRechtecke;
        case A::integralRechtsRechtecke: return A::flaechenRechtsRechtecke;
        case A::integralMittenRechtecke: return A::flaechenMittenRechtecke;
        case A::integralTrapeze: return A::flaechenTrapeze;
        default: return A::flaechenSimpson;
        }
    };
    for (const auto& skala : skalen)
        for (const auto& g : integranden) {
            std::string term = g.term;
            for (std::size_t p = term.find('S'); p != std::string::npos; p = term.find('S'))
                term.replace(p, 1, skala.text);
            auto t = baum(term);
            const Q a = skala.q * g.a;
            const Q b = skala.q * g.b;
            auto f = [&](const Q& x) -> Q { return g.f(x, skala.q); };
            for (const A art : regeln)
                for (const int n : {4, 7, 1000})
                    for (const bool flaeche : {false, true}) {
                        SCOPED_TRACE(term + " on [" + std::to_string(g.a) + "; " + std::to_string(g.b) + "]*" +
                                     skala.text + ", n=" + std::to_string(n) + ", rule " +
                                     std::to_string(static_cast<int>(art)) + (flaeche ? ", area" : ""));
                        std::string fehler = "alt";
                        const long double ist = m.integralNumerisch(*t, g.a * skala.s, g.b * skala.s, n,
                                                                    flaeche ? flaechenArt(art) : art, flaeche, fehler);
                        EXPECT_EQ(fehler, "");
                        const Q soll = regelSumme(art, f, a, b, n, flaeche);
                        if (soll == 0) {
                            EXPECT_EQ(ist, 0);
                            continue;
                        }
                        // Within a few units of the last place of what the
                        // sum is made of (the rule's sum of |f|).
                        const Q schranke = (flaeche ? soll : regelSumme(art, f, a, b, n, true)) * 16 * genau(LDBL_EPSILON);
                        const Q abweichung = betrag(genau(ist) - soll);
                        EXPECT_LE(abweichung, schranke)
                            << static_cast<double>(ist) << " against " << soll.get_d();
                    }
        }
}

// Far out the denominator x^2+2*10^12*x+10^24+20000 is 20000 + (x+10^12)^2,
// while its 80-bit summands near 10^24 carry a rounding of about 5*10^4:
// each value of the rule is its exact value at the sample point (a binary
// number), rounded once, and the rule's sum is that of these values. The
// references are each rule's own sum over the same binary nodes (the node
// a + (b-a)*k/n rounded as the rules round it), from mpmath at 60 digits;
// the same at the scale 10^(-9).
TEST_F(IntegralTest, RulesFarOutSumTheValuesOfACancellingDenominator)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        long double a, b;
        A art;
        int n;
        const char* soll;
    } faelle[] = {
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, A::integralLinksRechtecke, 10,
         "0.00009999830005329412775265776"},
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, A::integralRechtsRechtecke, 1000,
         "0.00009999833337999817576627322"},
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, A::integralMittenRechtecke, 10,
         "0.00009999835004839101593887147"},
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, A::integralMittenRechtecke, 1000,
         "0.00009999833338499850541739172"},
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, A::integralTrapeze, 1000,
         "0.00009999833337999817576627322"},
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, A::integralSimpson, 10,
         "0.00009999833338336897539231497"},
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, A::integralSimpson, 1000,
         "0.00009999833338333053689309434"},
        {"1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))", 1e-9L - 1e-21L, 1e-9L + 1e-21L, A::integralLinksRechtecke,
         1000, "99998330206707171.40558297"},
        {"1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))", 1e-9L - 1e-21L, 1e-9L + 1e-21L, A::integralRechtsRechtecke,
         10, "99998296880051544.38651058"},
        {"1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))", 1e-9L - 1e-21L, 1e-9L + 1e-21L, A::integralMittenRechtecke,
         1000, "99998330211713165.98141226"},
        {"1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))", 1e-9L - 1e-21L, 1e-9L + 1e-21L, A::integralTrapeze, 10,
         "99998296880032058.94338556"},
        {"1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))", 1e-9L - 1e-21L, 1e-9L + 1e-21L, A::integralSimpson, 1000,
         "99998330210040527.51096724"},
    };
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        const long double soll = std::strtold(f.soll, nullptr);
        for (const bool flaeche : {false, true}) {
            SCOPED_TRACE(std::string(f.term) + " rule " + std::to_string(static_cast<int>(f.art)) +
                         ", n=" + std::to_string(f.n) + (flaeche ? ", area" : ""));
            std::string fehler = "alt";
            const long double ist = m.integralNumerisch(*t, f.a, f.b, f.n, f.art, flaeche, fehler);
            EXPECT_EQ(fehler, "");
            EXPECT_LE(std::fabs(ist - soll), 8 * LDBL_EPSILON * soll) << static_cast<double>(ist);
        }
    }
}

// Near 0 the values of sin(x)-x, sqrt(x^2+1)-1, e^x-1-x and ln(1+x)-x are
// differences of nearly equal numbers, which the 80-bit evaluator loses
// entirely at 10^(-9); far out, sin(x) is the 80-bit sine only to about 8
// digits. Each rule sums the values at its own nodes rounded once: the
// references are the same rule's sums over the same binary nodes (the
// node a + (b-a)*k/n rounded as the rules round it), from mpmath at 120
// digits; on [0; 1] the same terms keep the evaluator's digits.
TEST_F(IntegralTest, RulesSumTheValuesOfCancellingFunctions)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        long double a, b;
        A art;
        int n;
        const char* soll;
    } faelle[] = {
        {"sin(x)-x", 0, 1e-9L, A::integralLinksRechtecke, 10, "-3.374999999999999999365495632e-38"},
        {"sin(x)-x", 0, 1e-9L, A::integralMittenRechtecke, 1000, "-4.166664583333333332855460433e-38"},
        {"sin(x)-x", 0, 1e-9L, A::integralSimpson, 100, "-4.16666666666666666623366359e-38"},
        {"sqrt(x^2+1)-1", 0, 1e-9L, A::integralTrapeze, 10, "1.674999999999999999565871816e-28"},
        {"sqrt(x^2+1)-1", 0, 1e-9L, A::integralRechtsRechtecke, 1000, "1.669167499999999999658930588e-28"},
        {"e^x-1-x", 0, 1e-9L, A::integralSimpson, 100, "1.666666667083333333326917415e-28"},
        {"e^x-1-x", 0, 1e-9L, A::integralMittenRechtecke, 10, "1.662500000414583333290696617e-28"},
        {"ln(1+x)-x", 0, 1e-9L, A::integralTrapeze, 10, "-1.674999999158333333661692649e-28"},
        {"ln(1+x)-x", 0, 1e-9L, A::integralLinksRechtecke, 1000, "-1.664167499168332500408599148e-28"},
        {"sin(x)-x", 0, 1, A::integralSimpson, 10, "-0.04030205017617943873787305402"},
        {"sqrt(x^2+1)-1", 0, 1, A::integralTrapeze, 100, "0.1477994672601945986268785872"},
        {"sin(x)", 1e12L, 1e12L + 1, A::integralSimpson, 10, "-0.1505136769333620951300472935"},
        {"sin(x)", 1e12L, 1e12L + 1, A::integralMittenRechtecke, 1000, "-0.1505135991215013723656581388"},
    };
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        const long double soll = std::strtold(f.soll, nullptr);
        // (sin changes its sign in [10^12; 10^12+1]: no area there)
        for (const bool flaeche : {false, true}) {
            if (flaeche && f.a >= 1e12L)
                continue;
            SCOPED_TRACE(std::string(f.term) + " on [" + std::to_string(static_cast<double>(f.b)) + "], rule " +
                         std::to_string(static_cast<int>(f.art)) + ", n=" + std::to_string(f.n) +
                         (flaeche ? ", area" : ""));
            std::string fehler = "alt";
            const long double ist = m.integralNumerisch(*t, f.a, f.b, f.n, f.art, flaeche, fehler);
            EXPECT_EQ(fehler, "");
            const long double r = flaeche ? std::fabs(soll) : soll;
            EXPECT_LE(std::fabs(ist - r), 8 * LDBL_EPSILON * std::fabs(r)) << static_cast<double>(ist);
        }
    }
}

// The same with the inverse functions and sgn: near 0 arctan(x)-x,
// arsinh(x)-x, arcsin(x)-x, arccos(x)+x-pi/2 and artanh(x)-x lose all their
// digits in 80 bits, and sign(sin(x)-x) is -1 where the evaluator's
// difference is 0; far out at 10^12 arctan(x)-pi/2 keeps only about 8
// digits, and arccot(x)-1/x, arcoth(x)-1/x, arcosh(x)-ln(2*x) and
// arsinh(x)-ln(2*x) none. References: each rule's own sum over its binary
// nodes, mpmath at 120 digits. On [0; 1] and up to the edges of the domains
// (arcosh at 1, arcsin(x/2) at 2) the terms keep their values.
TEST_F(IntegralTest, RulesSumTheValuesOfInverseFunctionsAndSigns)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        long double a, b;
        A art;
        int n;
        const char* soll;
    } faelle[] = {
        {"arctan(x)-x", 0, 1e-9L, A::integralSimpson, 100, "-8.333333333333333329411771564e-38"},
        {"arctan(x)-x", 0, 1e-9L, A::integralLinksRechtecke, 10, "-6.749999999999999996515866265e-38"},
        {"arsinh(x)-x", 0, 1e-9L, A::integralMittenRechtecke, 1000, "-4.16666458333333333174435071e-38"},
        {"arcsin(x)-x", 0, 1e-9L, A::integralTrapeze, 10, "4.208333333333333334015745989e-38"},
        {"arccos(x)+x-pi/2", 0, 1e-9L, A::integralRechtsRechtecke, 10, "-5.041666666666666667659121346e-38"},
        {"artanh(x)-x", 0, 1e-9L, A::integralSimpson, 10, "8.333333333333333335491004846e-38"},
        {"sign(sin(x)-x)", 0, 1e-9L, A::integralMittenRechtecke, 10, "-9.99999999999999999980512607e-10"},
        {"sign(sin(x)-x)", 0, 1e-9L, A::integralTrapeze, 10, "-9.499999999999999999814869767e-10"},
        {"arctan(x)-x", 0, 1, A::integralSimpson, 10, "-0.06117401963691949963058787105"},
        {"arcosh(x)", 1, 2, A::integralTrapeze, 10, "0.8930586449212947535288861055"},
        {"arcsin(x/2)", 0, 2, A::integralSimpson, 10, "1.148842797575926746037283748"},
        {"arctan(x)-pi/2", 1e12L, 1e12L + 1, A::integralSimpson, 10, "-9.999999999995e-13"},
        {"arctan(x)-pi/2", 1e12L, 1e12L + 1, A::integralMittenRechtecke, 1000, "-9.999999999995e-13"},
        {"arccot(x)-1/x", 1e12L, 1e12L + 1, A::integralTrapeze, 10, "-3.333333333328333333333338033e-37"},
        {"arcoth(x)-1/x", 1e12L, 1e12L + 1, A::integralLinksRechtecke, 10, "3.333333333328833333333341033e-37"},
        {"arcosh(x)-ln(2*x)", 1e12L, 1e12L + 1, A::integralSimpson, 10, "-2.499999999997500000000003437e-25"},
        {"arsinh(x)-ln(2*x)", 1e12L, 1e12L + 1, A::integralRechtsRechtecke, 10, "2.49999999999725000000000195e-25"},
    };
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        const long double soll = std::strtold(f.soll, nullptr);
        for (const bool flaeche : {false, true}) {
            SCOPED_TRACE(std::string(f.term) + " on [" + std::to_string(static_cast<double>(f.b)) + "], rule " +
                         std::to_string(static_cast<int>(f.art)) + ", n=" + std::to_string(f.n) +
                         (flaeche ? ", area" : ""));
            std::string fehler = "alt";
            const auto start = RechenUhr::now();
            const long double ist = m.integralNumerisch(*t, f.a, f.b, f.n, f.art, flaeche, fehler);
            EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
            EXPECT_EQ(fehler, "");
            const long double r = flaeche ? std::fabs(soll) : soll;
            EXPECT_LE(std::fabs(ist - r), 8 * LDBL_EPSILON * std::fabs(r)) << static_cast<double>(ist);
        }
    }
}

// coth(x)-1/x near 0 is a difference of numbers near 10^9 whose 80-bit
// values leave nothing of the x/3 between them; its balls (cosh/sinh with
// sinh by its series) give each value rounded once. The same at 10^12 with
// the argument scaled down, and on [1; 2], where the evaluator's values
// stand. References: each rule's own sum over its binary nodes, mpmath at
// 80 digits.
TEST_F(IntegralTest, RulesSumTheValuesOfCothNearItsPole)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        long double a, b;
        A art;
        int n;
        const char* soll;
    } faelle[] = {
        {"coth(x)-1/x", 1e-9L, 2e-9L, A::integralSimpson, 10, "4.99999999999999999888203789635e-19"},
        {"coth(x)-1/x", 1, 2, A::integralTrapeze, 10, "0.433695852830587534535595661683"},
        {"coth(x/10^21)-10^21/x", 1e12L, 2e12L, A::integralSimpson, 10, "499.999999999999999916666666667"},
    };
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        const long double soll = std::strtold(f.soll, nullptr);
        SCOPED_TRACE(std::string(f.term) + " on [" + std::to_string(static_cast<double>(f.a)) + "], rule " +
                     std::to_string(static_cast<int>(f.art)));
        std::string fehler = "alt";
        const long double ist = m.integralNumerisch(*t, f.a, f.b, f.n, f.art, false, fehler);
        EXPECT_EQ(fehler, "");
        EXPECT_LE(std::fabs(ist - soll), 8 * LDBL_EPSILON * std::fabs(soll)) << static_cast<double>(ist);
    }
    // the pole itself is a gap
    auto t = baum("coth(x)-1/x");
    std::string fehler;
    m.integralNumerisch(*t, 0, 1e-9L, 10, A::integralSimpson, false, fehler);
    EXPECT_THAT(fehler, HasSubstr(" - an der Stelle 0"));
}

// Near 0 coth(x)-1/x, x/(e^x-1), (1-cos(x))/x^2 and sin(x)/x-1 are
// differences that the 80-bit evaluator loses; each value is then its
// exact value rounded once, and the rule's sum of them, times the strip
// width over the rule's divisor, is rounded once as well: the value is the
// rule's exact sum over its binary nodes rounded once (the nearest 80-bit
// number, not its neighbour, which the sum of the rounded values, its
// rounding and two more for the width gave). The same far out at 10^12.
// The area of a chord that crosses the axis, two triangles split at the
// chord's zero, is taken from the same exact values as the signed sum
// (the triangles of the rounded values were off by a unit: sin(x)-x on
// [-10^(-9); 2*10^(-9)] 1,80555555555555555519*10^(-36) for
// 1,80555555555555555497*10^(-36), the polynomial on
// [-10^12-2; -10^12-0,5] 1,91250000000000000013 for 1,9125).
// References: mpmath at 60 digits over the same binary nodes (the area
// where it is not the amount of the signed sum).
TEST_F(IntegralTest, RulesRoundTheirExactSumOnce)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        long double a, b;
        A art;
        int n;
        const char* soll;
        const char* flaeche = nullptr;
    } faelle[] = {
        {"coth(x)-1/x", 1e-9L, 2e-9L, A::integralRechtsRechtecke, 10, "5.16666666666666666546837399847e-19"},
        {"coth(x)-1/x", 1e-9L, 2e-9L, A::integralMittenRechtecke, 10, "4.99999999999999999890530993987e-19"},
        {"coth(x)-1/x", 1e-9L, 2e-9L, A::integralTrapeze, 10, "4.99999999999999999888598090723e-19"},
        {"coth(x)-1/x", 1e-9L, 2e-9L, A::integralLinksRechtecke, 100, "4.98333333333333333226809837319e-19"},
        {"coth(x)-1/x", 1e-9L, 2e-9L, A::integralMittenRechtecke, 100, "4.99999999999999999905594623368e-19"},
        {"x/(e^x-1)", 1e-9L, 2e-9L, A::integralSimpson, 10, "9.99999999250000000174957051532e-10"},
        {"x/(e^x-1)", 1e-9L, 2e-9L, A::integralLinksRechtecke, 1000, "9.99999999250250000174832065407e-10"},
        {"sin(x)/x-1", 1e-9L, 2e-9L, A::integralLinksRechtecke, 10, "-3.64166666666666666586807251394e-28"},
        {"sin(x)/x-1", 1e-9L, 2e-9L, A::integralSimpson, 1000, "-3.88888888888888888815182620212e-28"},
        {"(1-cos(x))/x^2", 1e-9L, 2e-9L, A::integralMittenRechtecke, 10, "4.99999999999999999893068803523e-10"},
        {"(1-cos(x))/x^2", 1e12L, 1e12L + 1, A::integralTrapeze, 10, "5.38251460964562851143718004701e-26"},
        {"sin(x)/x-1", 1e12L, 1e12L + 1, A::integralMittenRechtecke, 10, "-1.00000000000015057632514352745"},
        // chords across the axis
        {"sin(x)-x", -1e-9L, 2e-9L, A::integralTrapeze, 1, "-1.74999999999999999941718663506e-36",
         "1.80555555555555555497117139596e-36"},
        {"sin(x)-x", -1e-9L, 7e-10L, A::integralTrapeze, 1, "9.30749999999999999809879296779e-38",
         "1.17895464135021097028635328134e-37"},
        {"sin(x)", 1e12L, 1e12L + 6, A::integralTrapeze, 2, "0.0215204546742942705634092020623",
         "2.15005913230572818641841922246"},
        {"sin(x)", 1e12L, 1e12L + 10, A::integralTrapeze, 10, "1.63650463951521241102681342839",
         "5.69948474015707788961024365101"},
        {"x^2+2*10^12*x+10^24-1", -1e12L - 2, -1e12L - 0.5L, A::integralTrapeze, 1, "1.6875", "1.9125"},
        {"x^2+2*10^12*x+10^24-1", -1e12L - 2, -1e12L + 0.5L, A::integralTrapeze, 2, "0.859375",
         "2.41335227272727272727272727273"},
    };
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        for (const bool flaeche : {false, true}) {
            const char* text = flaeche && f.flaeche != nullptr ? f.flaeche : f.soll;
            const mpf_class soll(text, 256);
            // the last place of the reference's 80-bit neighbours
            const mpq_class stelle = genau(std::ldexp(1.0L, std::ilogb(std::strtold(text, nullptr)) - 63));
            SCOPED_TRACE(std::string(f.term) + " on [" + std::to_string(static_cast<double>(f.a)) + "], rule " +
                         std::to_string(static_cast<int>(f.art)) + ", n=" + std::to_string(f.n) +
                         (flaeche ? ", area" : ""));
            std::string fehler = "alt";
            const long double ist = m.integralNumerisch(*t, f.a, f.b, f.n, f.art, flaeche, fehler);
            EXPECT_EQ(fehler, "");
            const mpq_class r = flaeche && f.flaeche == nullptr ? betrag(mpq_class(soll)) : mpq_class(soll);
            // within the rounding once (half a unit) and the sixteenths of
            // a unit the remainders of the values are told to
            const double einheiten = mpq_class(betrag(genau(ist) - r) / stelle).get_d();
            EXPECT_LE(einheiten, 0.6) << static_cast<double>(ist);
        }
    }
}

// A term that is 0 everywhere but written otherwise (the parts of
// sin(x)^2+cos(x)^2-1 cancel at every node) has the rule sum 0, and the
// area 0, within a click up to the tab's most strips (10000, where a ball
// for each value cost more than the click's budget), near 10^(-9), 1 and
// 10^12: the term simplifies to 0. So has the sign of such a term, sign(0) = 0 at every node. The
// typed polynomial (x+1)^2-x^2-2*x-1 is 0 at every node exactly.
TEST_F(IntegralTest, RulesOfAnIdentityGiveZero)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        A art;
        bool flaeche;
        // defined (and finite) out at 10^12
        bool fern = true;
    } faelle[] = {
        {"sin(x)^2+cos(x)^2-1", A::integralMittenRechtecke, false},
        {"sin(x)^2+cos(x)^2-1", A::integralSimpson, true},
        {"ln(e^x)-x", A::integralTrapeze, false, false},
        {"tan(x)*cos(x)-sin(x)", A::integralSimpson, false},
        {"e^(ln(x))-x", A::integralMittenRechtecke, true},
        {"(sin(x)+cos(x))^2-1-2*sin(x)*cos(x)", A::integralTrapeze, true},
        {"(x+1)^2-x^2-2*x-1", A::integralSimpson, false},
        {"sign(sin(x)^2+cos(x)^2-1)", A::integralLinksRechtecke, false},
        {"sign(sin(x)^2+cos(x)^2-1)", A::integralTrapeze, true},
        {"abs(sin(x)^2+cos(x)^2-1)", A::integralMittenRechtecke, true},
        {"(sin(x)^2+cos(x)^2-1)/(x^2+1)", A::integralRechtsRechtecke, false},
        {"cosh(x)^2-sinh(x)^2-1", A::integralRechtsRechtecke, false, false},
        {"(sin(x)^2+cos(x)^2-1)^3+ln(e^(x^2+1))-x^2-1+tan(x)*cos(x)-sin(x)", A::integralSimpson, false, false},
        {"sinh(2*x)-2*sinh(x)*cosh(x)", A::integralTrapeze, false, false},
        {"sqrt(x)*sqrt(x)-x", A::integralMittenRechtecke, true},
        {"1/tan(x)-cot(x)", A::integralSimpson, false},
        {"e^x*e^(-x)-1", A::integralLinksRechtecke, true, false},
    };
    const struct {
        long double a, b;
    } bereiche[] = {{1e-9L, 2e-9L}, {1, 10}, {1e12L, 1e12L + 10}};
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        for (const auto& [a, b] : bereiche) {
            if (a > 1e6L && !f.fern)
                continue;
            for (const int n : {5000, 10000}) {
                SCOPED_TRACE(std::string(f.term) + " rule " + std::to_string(static_cast<int>(f.art)) +
                             (f.flaeche ? ", area" : "") + " from " + std::to_string(static_cast<double>(a)) +
                             ", n=" + std::to_string(n));
                std::string fehler = "alt";
                const auto start = RechenUhr::now();
                const long double wert = m.integralNumerisch(*t, a, b, n, f.art, f.flaeche, fehler);
                EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
                EXPECT_EQ(fehler, "");
                EXPECT_EQ(wert, 0);
            }
        }
    }
}

// Identities the simplifier leaves (double angles, sums of angles,
// logarithms of products and powers, exponentials of sums, roots of
// factors) have the rule sum 0 under every rule, as an integral and as an
// area, with 1000, 5000 and 10000 strips near 10^(-9), 1 and 10^12, each
// click well within a second (from 5000 strips on they said before that
// the values could not be computed). tan(2x) has poles in [1; 10], between
// the nodes.
TEST_F(IntegralTest, RulesOfAnIdentityTheSimplifierLeavesGiveZero)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        // defined (and finite) out at 10^12
        bool fern = true;
    } faelle[] = {
        {"sin(2*x)-2*sin(x)*cos(x)"},
        {"cos(2*x)-cos(x)^2+sin(x)^2"},
        {"sin(x+1)-sin(x)*cos(1)-cos(x)*sin(1)"},
        {"ln(x^2)-2*ln(x)"},
        {"ln(2*x)-ln(2)-ln(x)"},
        {"e^(2*x)-(e^x)^2", false},
        {"tan(2*x)-2*tan(x)/(1-tan(x)^2)"},
        {"sqrt(4*x)-2*sqrt(x)"},
    };
    const A regeln[] = {A::integralLinksRechtecke, A::integralRechtsRechtecke, A::integralMittenRechtecke,
                        A::integralTrapeze, A::integralSimpson};
    const struct {
        long double a, b;
    } bereiche[] = {{1e-9L, 2e-9L}, {1, 10}, {1e12L, 1e12L + 10}};
    const int streifen[] = {1000, 5000, 10000};
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        for (std::size_t r = 0; r < std::size(regeln); ++r) {
            for (const auto& [a, b] : bereiche) {
                if (a > 1e6L && !f.fern)
                    continue;
                for (std::size_t k = 0; k < std::size(streifen); ++k) {
                    // integrals and areas in turn
                    const bool flaeche = (r + k) % 2 == 1;
                    SCOPED_TRACE(std::string(f.term) + " rule " + std::to_string(static_cast<int>(regeln[r])) +
                                 (flaeche ? ", area" : "") + " from " + std::to_string(static_cast<double>(a)) +
                                 ", n=" + std::to_string(streifen[k]));
                    std::string fehler = "alt";
                    const auto start = RechenUhr::now();
                    const long double wert = m.integralNumerisch(*t, a, b, streifen[k], regeln[r], flaeche, fehler);
                    EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(),
                              0.5 * RechenUhr::langsamkeit);
                    EXPECT_EQ(fehler, "");
                    EXPECT_EQ(wert, 0);
                }
            }
        }
    }
}

// An identity keeps its gaps: where it is undefined at a node, the rule
// names the place as for any other term.
TEST_F(IntegralTest, RulesOfAnIdentityKeepItsGaps)
{
    const struct {
        const char* term;
        long double a, b;
        const char* stelle;
    } faelle[] = {
        {"x/x-1", -1, 1, "an der Stelle 0"},
        {"e^(ln(x))-x", -1, 1, "an der Stelle -1"},
        {"tan(x)*cos(x)-sin(x)+1/(x-2)", 0, 4, "an der Stelle 2"},
        {"ln(x^2)-2*ln(x)", -1, 1, "an der Stelle -1"},
        {"sqrt(4*x)-2*sqrt(x)", -1, 1, "an der Stelle -1"},
        {"sin(2*x)-2*sin(x)*cos(x)+ln(x)-ln(x)", -1, 1, "an der Stelle -1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = baum(f.term);
        std::string fehler;
        m.integralNumerisch(*t, f.a, f.b, 10000, TAlgorithmenArt::integralTrapeze, false, fehler);
        EXPECT_THAT(fehler, HasSubstr(f.stelle));
    }
    // tan(pi*x) is undefined at the node 1/2, where the evaluator has a
    // rounded pi/2 and a finite value: no sum 0 is given (the gap, or with
    // the most strips the values that could not be checked).
    auto t = baum("tan(pi*x)*cos(pi*x)-sin(pi*x)");
    for (const int n : {10, 10000}) {
        SCOPED_TRACE(n);
        std::string fehler;
        m.integralNumerisch(*t, 0, 1, n, TAlgorithmenArt::integralTrapeze, false, fehler);
        EXPECT_THAT(fehler, AnyOf(HasSubstr("an der Stelle 0,5"), ungenaueWerteMeldung));
    }
}

// Terms that are 0 only on part of the axis, or nearly 0, are no
// identity: their rules keep their values (mpmath over the same nodes).
TEST_F(IntegralTest, RulesOfNearIdentitiesKeepTheirValues)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        long double a, b;
        A art;
        int n;
        long double soll;
        // the rule gives soll with any number of strips
        bool jedeZahl = true;
    } faelle[] = {
        {"sqrt(x^2)-x", -2, 1, A::integralMittenRechtecke, 3, 4, false},
        {"(x^2)^(1/2)-x", -2, 1, A::integralMittenRechtecke, 3, 4, false},
        {"arcsin(sin(x))-x", 0, 4, A::integralMittenRechtecke, 2, 2 * pi - 12, false},
        {"sin(x)^2+cos(x)^2-1,00000000000000000001", 1, 10, A::integralMittenRechtecke, 10, -9e-20L},
        // (the rules are exact for a line; the identity adds 0)
        {"sin(2*x)-2*sin(x)*cos(x)+10^(-20)*x", 1, 10, A::integralMittenRechtecke, 10, 4.95e-19L},
        {"ln(2*x)-ln(2)-ln(x)+10^(-30)", 1, 10, A::integralTrapeze, 10, 9e-30L},
        {"sqrt(4*x)-2*sqrt(x)+10^(-25)*x", 1, 10, A::integralSimpson, 10, 4.95e-24L},
        // (the simplifier folds ln(2) into an 80-bit number and loses the
        // 10^(-30) beside it)
        {"ln(2*x)-ln(x)-ln(2)+10^(-30)", 1, 10, A::integralMittenRechtecke, 10, 9e-30L},
        {"sin(x)^2+cos(x)^2-1+ln(3)+10^(-30)-ln(3)", 1, 10, A::integralSimpson, 10, 9e-30L},
        {"ln(3*x)-ln(x)-ln(3)+10^(-100)", 1, 10, A::integralSimpson, 10, 9e-100L},
        {"tan(2*x)-2*tan(x)/(1-tan(x)^2)+10^(-20)", 1, 2, A::integralTrapeze, 10, 1e-20L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = baum(f.term);
        std::string fehler = "alt";
        const long double ist = m.integralNumerisch(*t, f.a, f.b, f.n, f.art, false, fehler);
        EXPECT_EQ(fehler, "");
        nahe(ist, f.soll, 1e-15L);
        EXPECT_NE(ist, 0);
        // With the tab's most strips the rule gives the value or says that
        // the values need more than a click, never the 0 of an identity.
        if (!f.jedeZahl)
            continue;
        fehler = "alt";
        const long double viele = m.integralNumerisch(*t, f.a, f.b, 10000, f.art, false, fehler);
        if (fehler.empty())
            nahe(viele, f.soll, 1e-6L);
        else
            EXPECT_EQ(fehler, ungenaueWerteMeldung);
    }
}

// An argument that no precision tells from the edge of its domain (the
// identity sin(x)^2+cos(x)^2 = 1 under arccos, whose 80-bit value lies a
// unit below 1 or at it) gives no value that may have lost its digits, nor
// does a sign that no precision decides (the sign of an identity is 0, see
// RulesOfAnIdentityGiveZero).
TEST_F(IntegralTest, RulesSayWhenAnEdgeOrASignStaysOpen)
{
    for (const char* term : {"arccos(sin(x)^2+cos(x)^2)", "sign(sin(x)^2+cos(x)^2-1+10^(-400)*x)"}) {
        SCOPED_TRACE(term);
        auto t = baum(term);
        std::string fehler;
        const long double ist = m.integralNumerisch(*t, 0, 10, 100, TAlgorithmenArt::integralSimpson, false, fehler);
        EXPECT_THAT(fehler, AnyOf(ungenaueWerteMeldung, HasSubstr("nicht im gesamten Intervall definiert")))
            << static_cast<double>(ist);
    }
}

// The values of cancelling functions stay within a click with the most
// strips the tab allows, and so does an identity that is 0 everywhere
// (which no precision tells from a tiny value: it simplifies to 0).
TEST_F(IntegralTest, RulesWithCancellingFunctionsStayWithinAClick)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        long double a, b;
    } faelle[] = {
        {"sin(x)-x", 0, 1e-9L},
        {"sqrt(x^2+1)-1", 0, 1e-9L},
        {"e^x-1-x", -1e-9L, 1e-9L},
        {"sin(x)", 1e12L, 1e12L + 1},
        {"sin(pi*x)", 0, 10},
        {"arctan(x)-x", 0, 1e-9L},
        {"arctan(x)-pi/2", 1e12L, 1e12L + 1},
    };
    auto regel = [this](const char* term, long double a, long double b, int n, A art, std::string& fehler) {
        auto t = baum(term);
        const auto start = RechenUhr::now();
        const long double wert = m.integralNumerisch(*t, a, b, n, art, false, fehler);
        const double s = std::chrono::duration<double>(RechenUhr::now() - start).count();
        EXPECT_LT(s, 0.5 * RechenUhr::langsamkeit);
        return wert;
    };
    for (const A art : {A::integralSimpson, A::integralMittenRechtecke}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(std::string(f.term) + " rule " + std::to_string(static_cast<int>(art)));
            std::string fehler = "alt";
            regel(f.term, f.a, f.b, 10000, art, fehler);
            EXPECT_EQ(fehler, "");
        }
        SCOPED_TRACE("identity, rule " + std::to_string(static_cast<int>(art)));
        std::string fehler;
        EXPECT_EQ(regel("sin(x)^2+cos(x)^2-1", 0, 10, 10000, art, fehler), 0);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(regel("sin(x)^2+cos(x)^2-1", 0, 10, 100, art, fehler), 0);
        EXPECT_EQ(fehler, "");
    }
}

// The click with the tab's 5000 strips, and with its most, 10000, shows
// the rule's sum 0 of an identity and its area 0 (it said before that the
// values could not be computed).
TEST_F(IntegralTest, TheClickOfAnIdentityShowsItsSumZero)
{
    using B = TBerechnungAnalysis;
    struct Streifen : AnalysisAnzeige {
        int n = 0;
        int spinWert(const std::string&) const override { return n; }
    };
    const struct {
        B aufgabe;
        const char* zeile;
    } aufgaben[] = {
        {B::berechneBestimmtesIntegralNumerisch, "Näherungswert des bestimmten Integrals: 0"},
        {B::berechneFlaecheImIntervallNumerisch, "Näherungswert für den Flächeninhalt: 0"},
    };
    for (const int n : {5000, 10000}) {
        for (const auto& aufgabe : aufgaben) {
            for (const char* term : {"sin(x)^2+cos(x)^2-1", "ln(e^x)-x", "sin(2*x)-2*sin(x)*cos(x)",
                                     "ln(2*x)-ln(2)-ln(x)"}) {
                SCOPED_TRACE(std::string(term) + ", n=" + std::to_string(n) + ", " + aufgabe.zeile);
                TAnalysisMethoden klick;
                Streifen tab;
                tab.n = n;
                klick.anzeige = &tab;
                klick.berechnungAnalysis = aufgabe.aufgabe;
                tab.texte["LabeledEditFunktion"] = term;
                tab.texte["LabeledEditFunktionsvariable"] = "x";
                tab.grenzen("1", "10");
                ASSERT_FALSE(klick
                                 .aufbauen(term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion",
                                           klick.funktionsTermtree)
                                 .empty());
                TCalculator c;
                const auto start = RechenUhr::now();
                if (aufgabe.aufgabe == B::berechneBestimmtesIntegralNumerisch)
                    c.calcBestimmtesIntegralNumerisch(klick);
                else
                    c.calcFlaecheImIntervallNumerisch(klick);
                EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
                EXPECT_THAT(tab.meldungen, IsEmpty());
                EXPECT_THAT(tab.ergebnisse, Contains(aufgabe.zeile));
            }
        }
    }
}

// The click: the shown approximation far out has the digits of the rule's
// sum (the midpoint rule with the 3 strips the test display gives, mpmath
// 9,999851855135129838...*10^(-5)), where the rounded summands gave
// 0,0001 or a gap at the left end; so has the numeric area in the interval.
TEST_F(IntegralTest, TheClickFarOutShowsTheRulesDigits)
{
    using B = TBerechnungAnalysis;
    const struct {
        B aufgabe;
        const char* zeile;
    } faelle[] = {
        {B::berechneBestimmtesIntegralNumerisch, "Näherungswert des bestimmten Integrals: 9,99985185513513*10^(-5)"},
        {B::berechneFlaecheImIntervallNumerisch, "Näherungswert für den Flächeninhalt: 9,99985185513513*10^(-5)"},
    };
    // (the second order leaves the evaluator's denominator 0 at the left
    // end, which is no gap)
    for (const std::string term : {"1/(x^2+2*10^12*x+10^24+20000)", "1/(x^2+20000+2*10^12*x+10^24)"}) {
        for (const auto& f : faelle) {
            SCOPED_TRACE(term);
            TAnalysisMethoden klick;
            AnalysisAnzeige tab;
            klick.anzeige = &tab;
            klick.berechnungAnalysis = f.aufgabe;
            tab.texte["LabeledEditFunktion"] = term;
            tab.texte["LabeledEditFunktionsvariable"] = "x";
            tab.grenzen("-1000000000001", "-999999999999");
            ASSERT_FALSE(
                klick.aufbauen(term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", klick.funktionsTermtree)
                    .empty());
            TCalculator c;
            if (f.aufgabe == B::berechneBestimmtesIntegralNumerisch)
                c.calcBestimmtesIntegralNumerisch(klick);
            else
                c.calcFlaecheImIntervallNumerisch(klick);
            EXPECT_THAT(tab.meldungen, IsEmpty());
            EXPECT_THAT(tab.ergebnisse, Contains(f.zeile));
        }
    }
}

// The click shows the rule's digits where the evaluator's values cancel
// (the midpoint rule with the 3 strips of the test display; mpmath
// -3,93518518518518518...*10^(-38) and -0,151212680573381064...), where
// the 80-bit values gave 0 and a sine off from about the 9th digit.
TEST_F(IntegralTest, TheClickShowsTheRulesDigitsOfCancellingFunctions)
{
    const struct {
        const char *term, *links, *rechts, *zeile;
    } faelle[] = {
        {"sin(x)-x", "0", "10^(-9)", "Näherungswert des bestimmten Integrals: -3,93518518518519*10^(-38)"},
        {"sin(x)", "1000000000000", "1000000000001", "Näherungswert des bestimmten Integrals: -0,151212680573381"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TAnalysisMethoden klick;
        AnalysisAnzeige tab;
        klick.anzeige = &tab;
        klick.berechnungAnalysis = TBerechnungAnalysis::berechneBestimmtesIntegralNumerisch;
        tab.texte["LabeledEditFunktion"] = f.term;
        tab.texte["LabeledEditFunktionsvariable"] = "x";
        tab.grenzen(f.links, f.rechts);
        ASSERT_FALSE(
            klick.aufbauen(f.term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", klick.funktionsTermtree)
                .empty());
        TCalculator c;
        c.calcBestimmtesIntegralNumerisch(klick);
        EXPECT_THAT(tab.meldungen, IsEmpty());
        EXPECT_THAT(tab.ergebnisse, Contains(f.zeile));
    }
}

// The exact values far out stay within a small part of a click with the
// most strips the tab allows, also for a denominator of degree 6 written
// out ((x+10^12)^6+1), high powers in the numerator, and powers whose
// exact values would cost too much (x^400), which keep the evaluator's.
TEST_F(IntegralTest, RulesFarOutStayWithinAClick)
{
    using A = TAlgorithmenArt;
    const struct {
        const char* term;
        long double a, b;
    } faelle[] = {
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1},
        {"1/(x^6+6*10^12*x^5+15*10^24*x^4+20*10^36*x^3+15*10^48*x^2+6*10^60*x+10^72+1)", -1e12L - 1, -1e12L + 1},
        {"x^40/(x^2-2*10^12*x+10^24+1)", 1e12L - 1, 1e12L + 1},
        {"x^400-x^399+1/(x^2-2*10^12*x+10^24+1)", 1e12L - 1, 1e12L + 1},
        {"(x^20+3*10^12*x^19+1/7)/(x^2-2*10^12*x+10^24+1)", 1e12L - 1, 1e12L + 1},
        {"1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))", 1e-9L - 1e-21L, 1e-9L + 1e-21L},
    };
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        for (const A art : {A::integralSimpson, A::integralMittenRechtecke, A::integralTrapeze}) {
            SCOPED_TRACE(std::string(f.term) + " rule " + std::to_string(static_cast<int>(art)));
            std::string fehler;
            const auto start = RechenUhr::now();
            m.integralNumerisch(*t, f.a, f.b, 10000, art, false, fehler);
            const double s = std::chrono::duration<double>(RechenUhr::now() - start).count();
            EXPECT_EQ(fehler, "");
            EXPECT_LT(s, 0.5 * RechenUhr::langsamkeit);
        }
    }
}

// The cosine of 10^30, which 80 bits round by 2^36, is that of the exact
// argument, rounded once, in the numeric rules and in the integral from the
// antiderivative: the integral of x+cos(10^30) over [0;1] is
// 0,5+cos(10^30) = -0,49593119440539570239 (reference from mpmath).
TEST_F(IntegralTest, TheCosineOfALargeTypedArgumentIsThatOfItsExactValue)
{
    using A = TAlgorithmenArt;
    const long double soll = 0.5L - 0.9959311944053957023942486L;
    for (const A art : {A::integralSimpson, A::integralMittenRechtecke, A::integralTrapeze}) {
        SCOPED_TRACE(static_cast<int>(art));
        auto t = baum("x+cos(10^30)");
        std::string fehler;
        const long double w = m.integralNumerisch(*t, 0, 1, 100, art, false, fehler);
        EXPECT_EQ(fehler, "");
        EXPECT_LE(std::fabs(w - soll), 1e-15L) << static_cast<double>(w);
    }
    const AnalysisKlick k(TBerechnungAnalysis::berechneBestimmtesIntegral, "x+cos(10^30)", "0", "1");
    EXPECT_TRUE(k.hat("Wert des bestimmten Integrals: -0,495931194405396"));
}

TEST_F(IntegralTest, UndefinedValuesStopTheRulesWithThePlace)
{
    auto t = baum("1/x");
    std::string fehler;
    // The trapezoid rule reports an undefined end like any other place;
    // it does not move the end inwards.
    EXPECT_EQ(m.integrationDurchSehnenTrapeze(*t, 0, 1, 10, false, fehler), 0);
    EXPECT_THAT(fehler, EndsWith(" - an der Stelle 0"));
    m.integrationDurchSehnenTrapeze(*t, -1, 0, 10, true, fehler);
    EXPECT_THAT(fehler, EndsWith(" - an der Stelle 0"));
    // Left rectangles on [-1; 1], n = 2: the sample points -1 and 0; the
    // partial sum of the first strip is answered.
    nahe(m.integrationDurchRechtecke(*t, TRechteckArt::reLinks, -1, 1, 2, false, fehler), -1);
    EXPECT_THAT(fehler, EndsWith(" - an der Stelle 0"));
    m.integrationSimpson(*t, -1, 1, 4, false, fehler);
    EXPECT_THAT(fehler, EndsWith(" - an der Stelle 0"));
}

// Values below the smallest normal number count as 0 in every rule and in
// the antiderivative: the result is given when they cannot reach its last
// digit, and refused as too small when they could.
TEST_F(IntegralTest, ValuesTooSmallToComputeWithCountAsZeroUnlessTheyMatter)
{
    const long double wurzelPi = std::sqrt(pi);
    using A = TAlgorithmenArt;
    const A arten[] = {A::integralTrapeze, A::integralSimpson, A::integralLinksRechtecke, A::integralRechtsRechtecke,
                       A::integralMittenRechtecke};
    struct Fall {
        const char* term;
        long double a, b;
        bool gegeben;
        long double soll;
    };
    // numeric rules with 10000 strips
    const Fall numerisch[] = {
        {"e^(-x^2)", -200, 200, true, wurzelPi},
        {"e^(-x^2)", -1000, 1000, true, wurzelPi},
        // products below the range are too small as well, not 0
        {"e^(-x^2/2)*e^(-x^2/2)", -200, 200, true, wurzelPi},
        {"10^(-x)", 5000, 6000, false, 0},
        {"10^(-x/2)*10^(-x/2)", 5000, 6000, false, 0},
    };
    for (const Fall& f : numerisch) {
        auto t = baum(f.term);
        long double stelle = 0;
        EXPECT_FALSE(m.lueckeLiegtImIntervall(*t, f.a, f.b, stelle)) << f.term;
        for (const A art : arten) {
            for (const bool flaeche : {false, true}) {
                SCOPED_TRACE(std::string(f.term) + " " + std::to_string(static_cast<int>(art)) +
                             (flaeche ? " Fläche" : ""));
                std::string fehler;
                const long double wert = m.integralNumerisch(*t, f.a, f.b, 10000, art, flaeche, fehler);
                if (f.gegeben) {
                    EXPECT_EQ(fehler, "");
                    nahe(wert, f.soll, 1e-15L);
                } else {
                    EXPECT_THAT(fehler, HasSubstr("zu klein, um damit zu rechnen"));
                    // the first sample point of the rule (5000 up to half a strip)
                    EXPECT_THAT(fehler, HasSubstr(" - an der Stelle 5000"));
                }
            }
        }
    }

    // from the antiderivative, where F(b) (or both) underflow
    m.berechnungAnalysis = TBerechnungAnalysis::berechneBestimmtesIntegral;
    const Fall stamm[] = {
        {"e^(-x)", 0, 20000, true, 1},
        {"10^(-x)", 0, 5000, true, 1 / std::log(10.0L)},
        {"10^(-x)", 5000, 6000, false, 0},
    };
    for (const Fall& f : stamm) {
        SCOPED_TRACE(f.term);
        auto t = baum(f.term);
        long double stelle = 0;
        EXPECT_FALSE(m.lueckeLiegtImIntervall(*t, f.a, f.b, stelle));
        bool gemeldet = false;
        ASSERT_FALSE(m.stammfunktion(*t, gemeldet).empty());
        anzeige.meldungen.clear();
        long double wert = 42;
        EXPECT_EQ(m.wertBestimmtesIntegral(*m.stammTermTree, f.a, f.b, wert), f.gegeben);
        if (f.gegeben) {
            EXPECT_TRUE(anzeige.meldungen.empty());
            nahe(wert, f.soll, 1e-17L);
        } else {
            ASSERT_EQ(anzeige.meldungen.size(), 1u);
            EXPECT_THAT(anzeige.meldungen[0], StartsWith("An der Stelle 5000 (Intervallgrenze/Schnittstelle)"));
            EXPECT_THAT(anzeige.meldungen[0], EndsWith("zu klein, um damit zu rechnen"));
        }
    }
}

TEST_F(IntegralTest, RuleKindsFollowTheRadioButtons)
{
    using A = TAlgorithmenArt;
    EXPECT_EQ(m.algorithmenArtNumBestimmtes(), A::integralMittenRechtecke);
    EXPECT_EQ(m.algorithmenArtNumFlaechen(), A::flaechenMittenRechtecke);
    EXPECT_EQ(m.algorithmenArtNumZwischen(), A::zwischenMittenRechtecke);
    anzeige.an = {"RadioButtonSimpson"};
    EXPECT_EQ(m.algorithmenArtNumZwischen(), A::zwischenSimpson);
    anzeige.an = {"RadioButtonRechteRechtecke"};
    EXPECT_EQ(m.algorithmenArtNumFlaechen(), A::flaechenRechtsRechtecke);
}

TEST_F(IntegralTest, SimpsonIsExactOnCubicsAndTheTrapezoidErrorFallsWithNSquared)
{
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> koeff(-9, 9);
    for (int k = 0; k < 20; ++k) {
        const int a3 = koeff(zufall), a2 = koeff(zufall), a1 = koeff(zufall), a0 = koeff(zufall);
        const std::string term = std::to_string(a3) + "*x^3+(" + std::to_string(a2) + ")*x^2+(" +
                                 std::to_string(a1) + ")*x+(" + std::to_string(a0) + ")";
        SCOPED_TRACE(term);
        auto t = baum(term);
        const long double a = -1.5L, b = 2.0L;
        auto stamm = [&](long double x) { return a3 * x * x * x * x / 4 + a2 * x * x * x / 3 + a1 * x * x / 2 + a0 * x; };
        std::string fehler;
        nahe(m.integrationSimpson(*t, a, b, 2, false, fehler), stamm(b) - stamm(a), 1e-12L);
    }
    // e^x on [0; 1]: halving the strips quarters the error.
    auto t = baum("e^x");
    std::string fehler;
    const long double exakt = std::exp(1.0L) - 1;
    long double fehlerAlt = m.integrationDurchSehnenTrapeze(*t, 0, 1, 10, false, fehler) - exakt;
    for (int n = 20; n <= 160; n *= 2) {
        const long double neu = m.integrationDurchSehnenTrapeze(*t, 0, 1, n, false, fehler) - exakt;
        EXPECT_NEAR(static_cast<double>(fehlerAlt / neu), 4.0, 0.01) << n;
        fehlerAlt = neu;
    }
}

// ---- antiderivative, definite and improper integrals ----

TEST_F(IntegralTest, DefiniteIntegralFromTheAntiderivative)
{
    m.berechnungAnalysis = TBerechnungAnalysis::berechneBestimmtesIntegral;
    auto t = baum("x^2");
    bool gemeldet = true;
    EXPECT_FALSE(m.stammfunktion(*t, gemeldet).empty());
    EXPECT_FALSE(gemeldet);
    long double wert = 0;
    ASSERT_TRUE(m.wertBestimmtesIntegral(*m.stammTermTree, 0, 3, wert));
    nahe(wert, 9);
    const auto z = regeln();
    ASSERT_GE(z.size(), 6u);
    EXPECT_EQ(z[z.size() - 6], "Einsetzen der oberen Grenze in die Stammfunktion ergibt:");
    EXPECT_EQ(z.back(), "9");

    auto zwei = baum("a*x");
    EXPECT_EQ(m.stammfunktion(*zwei, gemeldet), "");
    EXPECT_TRUE(gemeldet);
    EXPECT_THAT(anzeige.meldungen, Contains("Der Funktionsterm darf höchstens eine Variable enthalten"));

    // The integrator's refusal of a denominator of degree 3 is explained.
    auto bruch = baum("1/(x^3+2)");
    EXPECT_EQ(m.stammfunktion(*bruch, gemeldet), "");
    EXPECT_TRUE(gemeldet);
    EXPECT_EQ(anzeige.meldungen.back(),
              "Es können nur gebrochen rationale Funktionen mit einem Nennergrad kleiner als 3 integriert werden");

    // An antiderivative undefined at the lower bound: one message naming
    // it, and wert unchanged.
    auto ln = baum("ln(x)");
    wert = 42;
    EXPECT_FALSE(m.wertBestimmtesIntegral(*ln, 0, 1, wert));
    EXPECT_EQ(wert, 42);
    EXPECT_THAT(anzeige.meldungen.back(), StartsWith("An der Stelle 0 (Intervallgrenze/Schnittstelle)"));
}

TEST_F(IntegralTest, ImproperIntegrals)
{
    struct Fall {
        const char* term;
        bool minus, plus;
        long double a, b;
        bool existiert;
        long double soll; // SymPy
        const char* meldung;
    };
    const Fall faelle[] = {
        {"1/x^2", false, true, 1, 0, true, 1, nullptr},
        {"e^(-x)", false, true, 0, 0, true, 1, nullptr},
        {"1/sqrt(x)", false, false, 0, 1, true, 2, nullptr},
        {"1/(1+x^2)", true, true, 0, 0, true, pi, nullptr},
        {"1/x", false, true, 1, 0, false, 0, "Das uneigentliche Integral existiert nicht"},
        {"1/x", false, false, 0, 1, false, 0, "Das uneigentliche Integral existiert nicht"},
        // A gap inside the range splits the integral there, and each part
        // is improper at the gap (the antiderivative's ends alone would
        // give -1 and -2): 1/x^2 and 1/x diverge at 0, with both bounds
        // defined as well.
        {"1/x^2", true, false, 0, 1, false, 0, "Das uneigentliche Integral existiert nicht"},
        {"1/x^2", false, false, -1, 1, false, 0, "Das uneigentliche Integral existiert nicht"},
        {"1/x", false, false, -1, 1, false, 0, "Das uneigentliche Integral existiert nicht"},
        {"1/(x-2)^2", false, true, 0, 0, false, 0, "Das uneigentliche Integral existiert nicht"},
        {"x", false, false, 0, 1, false, 0, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        anzeige.meldungen.clear();
        m.berechnungAnalysis = TBerechnungAnalysis::berechneUneigentlichesIntegral;
        m.grlinks = f.a;
        m.grrechts = f.b;
        auto t = baum(f.term);
        long double wert = -99;
        EXPECT_EQ(m.uneigentlichesIntegral(*t, f.minus, f.plus, wert), f.existiert);
        if (f.existiert) {
            nahe(wert, f.soll, 1e-6L);
            EXPECT_TRUE(anzeige.meldungen.empty());
        } else if (f.meldung != nullptr) {
            EXPECT_THAT(anzeige.meldungen, Contains(f.meldung));
        } else {
            ASSERT_EQ(anzeige.meldungen.size(), 1u);
            EXPECT_THAT(anzeige.meldungen[0], StartsWith("Die Funktion ist sowohl an der linken"));
        }
    }
}

// The denominators of f = 1/(x-2)^2 + q'/q - r'/r with q = x^5000-3x^2+0,1
// and r = x^5000+1 vanish at 2, where the solver finds the only gap, and
// at the zeros -1,0002.., -0,1826.., 0,1826.., 1,0002.. of q, which it
// misses without telling that it may have. The antiderivative
// -1/(x-2)+ln(q)-ln(r) tends to 0 at minus infinity and is defined at the
// bounds below; taken across the poles it gave -2,1833 for the first range,
// and [0; 0,5] was said to hold no improper integral.
TEST_F(IntegralTest, ImproperIntegralSplitAtGapsTheSolverMisses)
{
    const char* const term = "1/(x-2)^2+(5000*x^4999-6*x)/(x^5000-3*x^2+0,1)-5000*x^4999/(x^5000+1)";
    m.berechnungAnalysis = TBerechnungAnalysis::berechneUneigentlichesIntegral;
    const struct {
        bool minus;
        long double a, b;
        const char* stelle;
    } faelle[] = {{true, 0, -0.1L, "-0,182574185835055"}, {false, 0, 0.5L, "0,182574185835055"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stelle);
        anzeige.meldungen.clear();
        m.grlinks = f.a;
        m.grrechts = f.b;
        std::unique_ptr<TIntTermTree> t;
        ASSERT_NE(m.aufbauen(term, "", "x", 0, "LabeledEditFunktion", t), "");
        long double wert = -99;
        EXPECT_FALSE(m.uneigentlichesIntegral(*t, f.minus, false, wert));
        // (whether ln(q) tends to minus infinity at a gap known to the
        // rounding of its place is left open)
        EXPECT_THAT(anzeige.meldungen, ElementsAre(AnyOf("Das uneigentliche Integral existiert nicht",
                                                         "Ob das uneigentliche Integral existiert, lässt sich mit "
                                                         "den Verfahren des Programms nicht entscheiden")));
        EXPECT_THAT(regeln(), Contains(HasSubstr(f.stelle)));
    }
    // Left of the bound on the zeros (8, from (x-2)^2) there are none: the
    // integral up to -2 is F(-2) = 1/4+ln((2^5000-12+0,1)/(2^5000+1)).
    anzeige.meldungen.clear();
    m.grrechts = -2;
    std::unique_ptr<TIntTermTree> t;
    ASSERT_NE(m.aufbauen(term, "", "x", 0, "LabeledEditFunktion", t), "");
    long double wert = -99;
    EXPECT_TRUE(m.uneigentlichesIntegral(*t, true, false, wert));
    nahe(wert, 0.25L, 1e-15L);
    EXPECT_THAT(anzeige.meldungen, IsEmpty());
}

TEST_F(IntegralTest, BoundForAGivenIntegralValue)
{
    m.berechnungAnalysis = TBerechnungAnalysis::berechneRechteGrenze;
    auto t = baum("x^2");
    std::string fehler;
    nahe(m.grenzeBestimmen(*t, true, 0, 9, fehler), 3);
    EXPECT_EQ(fehler, "");
    // 2x from 0 for 4: x^2 = 4; the solution -2 lies left of 0.
    auto gerade = baum("2*x");
    nahe(m.grenzeBestimmen(*gerade, true, 0, 4, fehler), 2);
    EXPECT_EQ(fehler, "");
    EXPECT_THAT(regeln(), Contains("Der Wert -2 kommt als rechte Grenze nicht in Betracht, da er kleiner als die "
                                   "linke Grenze 0 ist"));
    // Leftwards: the integral from b to 0 of x^2 is 9 for b = -3.
    nahe(m.grenzeBestimmen(*t, false, 0, 9, fehler), -3);
    auto null = baum("0");
    m.grenzeBestimmen(*null, true, 0, 1, fehler);
    EXPECT_EQ(fehler, "Der Graph darf nicht die x-Achse sein");
    // Every solution on the wrong side: the given bound and the message.
    EXPECT_EQ(m.grenzeBestimmen(*t, true, 0, -9, fehler), 0);
    EXPECT_EQ(fehler, "Es konnte keine Lösung gefunden werden");
}

// A bound equal to the given one spans the empty interval, whose integral
// is 0 for every function: it is no solution. Values checked with SymPy's
// integrate (x^3 from -2 to 2 is 0, x from 1 to -1 is 0).
TEST_F(IntegralTest, TheGivenBoundIsNoSolution)
{
    const struct {
        const char* term;
        bool rechts;
        long double gegeben, wert;
        long double soll;
        const char* fehler;
        const char* zeile;
    } faelle[] = {
        {"x^3", true, -2, 0, 2, "", "Der Wert -2 kommt als rechte Grenze nicht in Betracht, da er gleich der linken "
                                    "Grenze -2 ist"},
        {"x^3", false, 2, 0, -2, "", "Der Wert 2 kommt als linke Grenze nicht in Betracht, da er gleich der rechten "
                                     "Grenze 2 ist"},
        // (b^2-1)^2/4 = 0: the double solutions -1 and 1.
        {"x^3-x", true, -1, 0, 1, "", "Der Wert -1 kommt als rechte Grenze nicht in Betracht, da er gleich der "
                                      "linken Grenze -1 ist"},
        // b^3+1 = 0 has the one real solution -1: none is left.
        {"3x^2", true, -1, 0, -1, "Es konnte keine Lösung gefunden werden",
         "Der Wert -1 kommt als rechte Grenze nicht in Betracht, da er gleich der linken Grenze -1 ist"},
        // The other solution -1 lies left of 1: none is left.
        {"x", true, 1, 0, 1, "Es konnte keine Lösung gefunden werden",
         "Der Wert 1 kommt als rechte Grenze nicht in Betracht, da er gleich der linken Grenze 1 ist"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        m.berechnungAnalysis = f.rechts ? TBerechnungAnalysis::berechneRechteGrenze
                                        : TBerechnungAnalysis::berechneLinkeGrenze;
        auto t = baum(f.term);
        std::string fehler;
        nahe(m.grenzeBestimmen(*t, f.rechts, f.gegeben, f.wert, fehler), f.soll);
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_THAT(regeln(), Contains(f.zeile));
    }
}

// ---- areas ----

TEST_F(IntegralTest, AreasBetweenGraphsAndInAnInterval)
{
    m.berechnungAnalysis = TBerechnungAnalysis::berechneZwischenFlaeche;
    long double flaeche = 0;
    int teile = 0;
    auto f = baum("x^2");
    auto g = baum("x");
    std::string newtonZeile = "alt";
    ASSERT_TRUE(m.flaecheZwischen(*f, *g, flaeche, teile, &newtonZeile));
    nahe(flaeche, 1.0L / 6);
    EXPECT_EQ(newtonZeile, "");
    EXPECT_EQ(teile, 1);
    EXPECT_THAT(regeln().front(), StartsWith("Fläche im Intervall [0;1] mit dem Inhalt "));

    auto kubisch = baum("x^3-x");
    auto achse = baum("0");
    ASSERT_TRUE(m.flaecheZwischen(*kubisch, *achse, flaeche, teile));
    nahe(flaeche, 0.5L);
    EXPECT_EQ(teile, 2);
    const auto z = regeln();
    EXPECT_THAT(z[0], StartsWith("1. Teilfläche im Intervall [-1;0]"));
    EXPECT_THAT(z[1], StartsWith("2. Teilfläche im Intervall [0;1]"));
    EXPECT_EQ(z[2], "Gesamtflächeninhalt: 0,5");

    auto beruehrend = baum("-x^2");
    EXPECT_FALSE(m.flaecheZwischen(*f, *beruehrend, flaeche, teile));
    EXPECT_THAT(anzeige.ergebnisse, Contains("Es konnte nur eine Schnittstelle berechnet werden"));

    // Equations the solver has no method for: the intersections come from
    // Newton's method (in [-5;5] with trigonometric functions, else in
    // [-50;50]), the area from the antiderivative (mpmath, 40 digits).
    struct NewtonFall {
        const char* f;
        const char* g;
        long double flaeche;
        long double rechts;
        const char* intervall;
    };
    for (const NewtonFall& n : std::vector<NewtonFall>{
             {"sin(x)", "x^2", 0.1356975072306027850162674L, 0.8767262153950624459721186L, "[-5;5]"},
             {"e^x", "x+2", 1.949090927411195383101603L, 1.146193220620582585237061L, "[-50;50]"}}) {
        SCOPED_TRACE(n.f);
        anzeige.ergebnisse.clear();
        auto t1 = baum(n.f);
        auto t2 = baum(n.g);
        std::string newtonZeile;
        ASSERT_TRUE(m.flaecheZwischen(*t1, *t2, flaeche, teile, &newtonZeile));
        nahe(flaeche, n.flaeche, 1e-15L);
        nahe(m.grrechts, n.rechts, 1e-15L);
        EXPECT_EQ(teile, 1);
        const std::string intervall = n.intervall;
        EXPECT_EQ(newtonZeile, "Die Schnittstellen konnten algebraisch nicht berechnet werden; sie wurden mit "
                               "dem Newton-Verfahren im Intervall " + intervall + " bestimmt.");
        EXPECT_THAT(anzeige.ergebnisse,
                    Contains("Die Schnittstellen wurden mit dem Newton-Verfahren im Intervall " + intervall + " bestimmt"));
    }
    // A power of a sum beside x: the solver would multiply it out for many
    // seconds and refuse it by its degree; it is refused by the degree at
    // once, not by a rule on denominators the term does not have, and
    // Newton's method finds the zeros -0,2975787833427590479 and
    // -3,5401364944952593*10^(-78) (mpmath, 40 digits, as the area).
    {
        anzeige.ergebnisse.clear();
        auto potenz = baum("(x-0,7)^500+x");
        ASSERT_TRUE(m.flaecheZwischen(*potenz, *achse, flaeche, teile));
        nahe(flaeche, 0.04368403464960353842450329L, 1e-15L);
        nahe(m.grlinks, -0.2975787833427590479106225L, 1e-15L);
        EXPECT_THAT(anzeige.ergebnisse, Contains("Der Grad eines im Funktionsterm vorkommenden Polynoms darf nicht "
                                                 "größer als 20 sein - außer bei Potenztermen oder "
                                                 "multiquadratischen Termen"));
    }
    // cos(x) = x has one solution only: no area, and no success claimed.
    auto kosinus = baum("cos(x)");
    EXPECT_FALSE(m.flaecheZwischen(*kosinus, *g, flaeche, teile));

    m.berechnungAnalysis = TBerechnungAnalysis::berechneFlaecheImIntervall;
    m.grlinks = -1;
    m.grrechts = 2;
    ASSERT_TRUE(m.flaecheImIntervall(*g, -1, 2, flaeche, teile));
    nahe(flaeche, 2.5L);
    EXPECT_EQ(teile, 2);
    EXPECT_THAT(regeln(), Contains("Gesamtflächeninhalt: 2,5"));
    EXPECT_THAT(regeln(), Not(Contains(HasSubstr("Das Ergebnis ist falsch"))));
    ASSERT_TRUE(m.flaecheImIntervall(*g, 1, 1, flaeche, teile));
    EXPECT_EQ(flaeche, 0);
    ASSERT_TRUE(m.flaecheImIntervall(*achse, 0, 1, flaeche, teile));
    EXPECT_THAT(regeln(), Contains("Graph und x-Achse sind identisch"));
}

// The area between graph and x-axis is the sum of the pieces between the
// zeros inside the interval: where they are endlessly many (they pile up at
// a pole of the inner term) no sum of pieces is the area, and the task
// says why instead of adding up the pieces of the zeros found. An interval
// away from the pole is computed as before.
TEST_F(IntegralTest, AreaRefusedWhereZerosPileUp)
{
    long double flaeche = 0;
    int teile = 0;
    m.berechnungAnalysis = TBerechnungAnalysis::berechneFlaecheImIntervall;
    const struct {
        const char* term;
        long double links, rechts;
        const char* stelle;
    } faelle[] = {
        {"cos(1/x)", 0, 1, "x=0"},
        {"sin(1/(x-2))", 1, 3, "x=2"},
        {"cos(10^(-9)/x)", 0, 1e-9L, "x=0"},
        {"cos(10^12/x)", -1e12L, 1e12L, "x=0"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        anzeige.meldungen.clear();
        m.grlinks = f.links;
        m.grrechts = f.rechts;
        auto t = baum(f.term);
        EXPECT_FALSE(m.flaecheImIntervall(*t, f.links, f.rechts, flaeche, teile));
        EXPECT_THAT(anzeige.meldungen,
                    ElementsAre("Im Intervall gibt es unendlich viele Lösungen: sie häufen sich bei " +
                                std::string(f.stelle) +
                                " - wählen Sie ein Intervall, das diese Stelle nicht enthält"));
    }
    // x*sin(1/x) in [1/(3*pi); 1/pi] stays away from 0: its zeros are not
    // refused (whether the integrator then finds an antiderivative is
    // another matter)
    anzeige.meldungen.clear();
    auto t = baum("x*sin(1/x)");
    const long double pi = std::numbers::pi_v<long double>;
    m.grlinks = 1 / (3 * pi);
    m.grrechts = 1 / pi;
    m.flaecheImIntervall(*t, m.grlinks, m.grrechts, flaeche, teile);
    EXPECT_THAT(anzeige.meldungen, testing::Not(Contains(testing::HasSubstr("unendlich viele"))));
}

TEST_F(IntegralTest, NumericBoundForAGivenArea)
{
    auto eins = baum("1");
    std::string fehler;
    nahe(m.rechteGrenzeBestimmenDurchSehnentrapeze(*eins, 0, 2.5L, 1, fehler), 2.5L);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(m.anzNumerischeIntervalle, 3);
    nahe(m.rechteGrenzeBestimmenDurchSehnentrapeze(*eins, 0, 3, 1, fehler), 3);
    nahe(m.linkeGrenzeBestimmenSimpson(*eins, 0, 2.5L, 1, fehler), -2.5L);
    EXPECT_EQ(m.rechteGrenzeBestimmenSimpson(*eins, 4, 0, 1, fehler), 4);
    EXPECT_EQ(m.anzNumerischeIntervalle, 0);
    // x^2 from 0: area 9 at 3 (Simpson is exact on parabolas).
    auto quadrat = baum("x^2");
    nahe(m.rechteGrenzeBestimmenSimpson(*quadrat, 0, 9, 0.001L, fehler), 3, 1e-9L);
    // An area of 10^(-20)/2 under 10^(-20)*x is reached at 1, as 1/2 under x
    // is: neither reached at once nor taken for a function that adds nothing.
    auto winzig = baum("10^(-20)*x");
    nahe(m.rechteGrenzeBestimmenDurchSehnentrapeze(*winzig, 0, 0.5e-20L, 0.1L, fehler), 1);
    EXPECT_EQ(fehler, "");
    nahe(m.rechteGrenzeBestimmenSimpson(*winzig, 0, 0.5e-20L, 0.001L, fehler), 1, 1e-6L);
    EXPECT_EQ(fehler, "");
    auto null = baum("0");
    m.rechteGrenzeBestimmenDurchSehnentrapeze(*null, 0, 1, 0.1L, fehler);
    EXPECT_THAT(fehler, StartsWith("Das Verfahren ist nicht erfolgreich, da der vorgegebene"));
    m.linkeGrenzeBestimmenSimpson(*null, 0, 1, 0.1L, fehler);
    EXPECT_THAT(fehler, StartsWith("Das Verfahren ist nicht erfolgreich, da es sich entweder um die Nullfunktion"));
    auto pol = baum("1/x");
    EXPECT_EQ(m.rechteGrenzeBestimmenDurchSehnentrapeze(*pol, 0, 1, 0.1L, fehler), 0);
    EXPECT_THAT(fehler, StartsWith("Die Funktion ist nicht im gesamten Intervall definiert: "));
    // a value too small to compute with is no gap: its own text, no word of
    // an undefined function
    auto klein = baum("10^(-x)");
    m.rechteGrenzeBestimmenDurchSehnentrapeze(*klein, 5000, 1, 0.1L, fehler);
    EXPECT_THAT(fehler, StartsWith("Zahlbereichsunterschreitung (ein Wert ist zu klein"));
    m.rechteGrenzeBestimmenSimpson(*klein, 5000, 1, 0.1L, fehler);
    EXPECT_THAT(fehler, StartsWith("Zahlbereichsunterschreitung (ein Wert ist zu klein"));
    EXPECT_THAT(fehler, EndsWith(" - an der Stelle 5000,05"));
    // beside values that carry the area, one too small counts as 0: 1 at 0,
    // 10^(-4940) at 1 (Simpson: 1/6 of 1 + 4*10^(-2470) + 0 per strip)
    auto steil = baum("10^(-4940*x)");
    nahe(m.rechteGrenzeBestimmenDurchSehnentrapeze(*steil, 0, 0.3L, 1, fehler), 0.6L);
    EXPECT_EQ(fehler, "");
    nahe(m.rechteGrenzeBestimmenSimpson(*steil, 0, 0.1L, 1, fehler), 0.6L);
    EXPECT_EQ(fehler, "");
    auto steilLinks = baum("10^(4940*(x-1))");
    nahe(m.linkeGrenzeBestimmenDurchSehnenTrapeze(*steilLinks, 1, 0.3L, 1, fehler), 0.4L);
    EXPECT_EQ(fehler, "");
}

// ---- centroids, solids, arc length ----

TEST_F(IntegralTest, CentroidsOfAreas)
{
    m.berechnungAnalysis = TBerechnungAnalysis::berechneSchwerpunkt;
    struct Fall {
        const char* term;
        long double a, b, x, y; // SymPy
    };
    // A centroid does not depend on the unit: the area 10^(-17)/3 is no 0,
    // and the centroid of x^2 on [0; 10^(-9)] lies at 3/4 of the way.
    const Fall faelle[] = {{"x", 0, 2, 4.0L / 3, 2.0L / 3},
                           {"1", 0, 2, 1, 0.5L},
                           {"x^2", 0, 1, 0.75L, 0.3L},
                           {"10^(-17)*x^2", 0, 1, 0.75L, 0.3e-17L},
                           {"x^2", 0, 1e-9L, 0.75e-9L, 0.3e-18L},
                           {"10^12*x^2", 0, 1, 0.75L, 0.3e12L}};
    const auto relativ = [](long double ist, long double soll, double schranke) {
        EXPECT_NEAR(static_cast<double>(ist / soll), 1, schranke) << static_cast<double>(soll);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = baum(f.term);
        bool erfolg = false;
        const TVektorR2 s = m.schwerpunkt(*t, f.a, f.b, erfolg);
        ASSERT_TRUE(erfolg);
        relativ(s.x, f.x, 1e-12);
        relativ(s.y, f.y, 1e-12);
        EXPECT_THAT(regeln().back(), StartsWith("y-Koordinate des Schwerpunktes=Y/(2*A)="));
        const TVektorR2 n = m.schwerpunktNumerisch(*t, f.a, f.b, 2000, erfolg);
        ASSERT_TRUE(erfolg);
        relativ(n.x, f.x, 1e-6);
        relativ(n.y, f.y, 1e-6);
    }
    // x on [-1; 1]: the signed area is 0, so there is no centroid; the
    // numeric one says so too instead of dividing by 0.
    auto t = baum("x");
    bool erfolg = true;
    m.schwerpunkt(*t, -1, 1, erfolg);
    EXPECT_FALSE(erfolg);
    EXPECT_THAT(anzeige.meldungen.back(), HasSubstr("Daher ist keine Schwerpunktberechnung möglich"));
    erfolg = true;
    m.schwerpunktNumerisch(*t, -1, 1, 10, erfolg);
    EXPECT_FALSE(erfolg);
    // The solid of 10^(-9)*x on [0; 2] has its centroid at 3/2 (the
    // integral of the square, 8/3*10^(-18), is no 0).
    {
        long double sx = 0;
        ASSERT_TRUE(m.schwerpunktRotationskoerper(*baum("10^(-9)*x"), 0, 2, sx));
        nahe(sx, 1.5L);
    }

    // Between x and x^2: (1/2; 2/5), algebraic and numeric.
    m.berechnungAnalysis = TBerechnungAnalysis::berechneSchwerpunktZwischen;
    auto f = baum("x");
    auto g = baum("x^2");
    auto liste = m.schwerpunkt(*f, *g);
    ASSERT_EQ(liste->count(), 1);
    const TPunkt p = static_cast<TTPunkt*>(liste->getElemN(0))->punkt;
    nahe(p.v.x, 0.5L);
    nahe(p.v.y, 0.4L);
    EXPECT_EQ(p.farbe, clYellow);
    liste = m.schwerpunktNumerisch(*f, *g, 2000);
    ASSERT_EQ(liste->count(), 1);
    nahe(static_cast<TTPunkt*>(liste->getElemN(0))->punkt.v.x, 0.5L, 1e-6L);

    // sin(x) = x^2 has no algebraic solution: the intersections 0 and
    // 0,8767... come from Newton's method, the moments from their
    // antiderivatives (mpmath, 40 digits: quad between the roots).
    auto sinus = baum("sin(x)");
    liste = m.schwerpunkt(*sinus, *g);
    ASSERT_EQ(liste->count(), 1);
    const TPunkt s = static_cast<TTPunkt*>(liste->getElemN(0))->punkt;
    nahe(s.v.x, 0.4430979853338848463397883L, 1e-15L);
    nahe(s.v.y, 0.3276562363641207749075898L, 1e-15L);
    nahe(m.grrechts, 0.8767262153950624459721186L, 1e-15L);
    EXPECT_THAT(regeln(), Contains(HasSubstr("mit dem Newton-Verfahren im Intervall [-5;5] bestimmt")));
    // Parallel graphs stay without an intersection and without a second
    // search.
    auto plus1 = baum("x+1");
    liste = m.schwerpunkt(*f, *plus1);
    EXPECT_TRUE(liste->empty());
}

TEST_F(IntegralTest, SolidsOfRevolutionAndArcLength)
{
    long double v = 0, mantel = 0, ober = 0;
    auto eins = baum("1");
    for (int n : {1, 7, 100}) {
        ASSERT_TRUE(m.rotationNumerisch(*eins, 0, 1, n, v, mantel, ober));
        nahe(v, pi);
        nahe(mantel, 2 * pi);
        nahe(ober, 4 * pi);
    }
    auto x = baum("x");
    ASSERT_TRUE(m.rotationNumerisch(*x, -1, 1, 1, v, mantel, ober));
    nahe(v, 2 * pi / 3);
    // Lateral surface of x on [0; 1]: SymPy 4.4428829381583662 (a cone).
    ASSERT_TRUE(m.rotationNumerisch(*x, 0, 1, 3, v, mantel, ober));
    nahe(mantel, 4.4428829381583662L);

    m.berechnungAnalysis = TBerechnungAnalysis::berechneRotationsVolumen;
    auto wurzel = baum("sqrt(x)");
    std::string s1, stamm;
    ASSERT_TRUE(m.volumenRotationskoerper(*wurzel, 0, 1, v, s1, stamm));
    nahe(v, pi / 2);
    long double sx = 0;
    ASSERT_TRUE(m.schwerpunktRotationskoerper(*wurzel, 0, 2, sx));
    nahe(sx, 4.0L / 3);

    EXPECT_EQ(m.bogenLaengenIntegral(*baum("x^2")), "sqrt(1+4*x^2)");
    std::string fehler;
    nahe(m.bogenlaengeNumerisch(*x, 0, 1, 1, fehler), std::sqrt(2.0L));
    // SymPy: (2*sqrt(5) + asinh(2))/4 = 1.4789428575445974.
    nahe(m.bogenlaengeNumerisch(*baum("x^2"), 0, 1, 2000, fehler), 1.4789428575445974L, 1e-7L);
    m.bogenlaengeNumerisch(*baum("ln(x)"), 0, 1, 10, fehler);
    EXPECT_THAT(fehler, EndsWith(" - an der Stelle 0"));
    // Chords whose squares lie beyond the number range have a length within
    // it: x^2 up to 10^2000 rises by 10^4000 (and the 10 steps in x are
    // nothing beside that).
    for (const long double skala : {1e-2000L, 1.0L, 1e2000L}) {
        SCOPED_TRACE(static_cast<double>(std::log10(skala)));
        const long double laenge = m.bogenlaengeNumerisch(*baum("x^2"), 0, skala, 10, fehler);
        EXPECT_EQ(fehler, "");
        if (skala > 1)
            nahe(laenge / (skala * skala), 1, 1e-15L);
        else if (skala < 1)
            nahe(laenge / skala, 1, 1e-15L);
    }
}
// The chords of an identity (0 everywhere) lie on the axis, and its
// solid has no volume, with the tab's most chords within a click (a ball
// for each value cost more than the click's budget).
TEST_F(IntegralTest, ArcLengthAndSolidOfAnIdentityWithTheMostChords)
{
    for (const char* term : {"sin(x)^2+cos(x)^2-1", "sin(2*x)-2*sin(x)*cos(x)", "ln(2*x)-ln(2)-ln(x)",
                             "sqrt(4*x)-2*sqrt(x)", "e^(2*x)-(e^x)^2"}) {
        SCOPED_TRACE(term);
        auto t = baum(term);
        std::string fehler = "alt";
        auto start = RechenUhr::now();
        nahe(m.bogenlaengeNumerisch(*t, 1, 10, 10000, fehler), 9, 1e-15L);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        EXPECT_EQ(fehler, "");
        long double v = 1, mantel = 1, ober = 1;
        start = RechenUhr::now();
        EXPECT_TRUE(m.rotationNumerisch(*t, 1, 10, 10000, v, mantel, ober, &fehler));
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        EXPECT_EQ(fehler, "");
        EXPECT_EQ(v, 0);
        EXPECT_EQ(mantel, 0);
    }
}


// The frustums of the numeric solid far out take the values of the
// cancelling denominator of RulesFarOutSumTheValuesOfACancellingDenominator
// from its exact values: volume and lateral surface against their sums
// over the same binary nodes in mpmath at 60 digits (the sums of the
// frustums are plain sums, hence the room of a few hundred roundings).
TEST_F(IntegralTest, SolidsFarOutFromTheExactValuesOfACancellingDenominator)
{
    const struct {
        const char* term;
        long double a, b;
        int n;
        const char *volumen, *mantel;
    } faelle[] = {
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, 10, "1.570742922197001381254724e-8",
         "0.0006283078496377933254499119"},
        {"1/(x^2+2*10^12*x+10^24+20000)", -1e12L - 1, -1e12L + 1, 100, "1.570743958802755029662099e-8",
         "0.0006283080569624270178218323"},
        {"1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))", 1e-9L - 1e-21L, 1e-9L + 1e-21L, 10,
         "1.570742872354433818870227e+55", "1.570678425242031140039233e+72"},
        {"1/(x^2-2*10^(-9)*x+10^(-18)+2*10^(-38))", 1e-9L - 1e-21L, 1e-9L + 1e-21L, 100,
         "1.57074390895912312580709e+55", "1.570678425242031140039233e+72"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + ", n=" + std::to_string(f.n));
        long double v = 0, mantel = 0, ober = 0;
        ASSERT_TRUE(m.rotationNumerisch(*baum(f.term), f.a, f.b, f.n, v, mantel, ober));
        // the slant heights take differences of neighbouring values, each
        // rounded once, which keep fewer digits where the values nearly meet
        for (const auto& [ist, soll, relativ] :
             {std::tuple{v, f.volumen, 256 * LDBL_EPSILON}, std::tuple{mantel, f.mantel, 1e-14L}}) {
            const long double r = std::strtold(soll, nullptr);
            EXPECT_LE(std::fabs(ist - r), relativ * r) << static_cast<double>(ist);
        }
    }
}

// The numeric centroid of a solid: only where the volume is finite.
TEST_F(IntegralTest, CentroidOfASolidOnlyWithAFiniteVolume)
{
    struct Fall {
        const char* term;
        long double lg, rg;
        bool vorhanden;
        long double x; // the exact centroid
    };
    const Fall faelle[] = {
        {"1", 0, 4, true, 2.0L},
        {"x", 0, 3, true, 2.25L},
        {"sqrt(x)", 0, 2, true, 4.0L / 3},
        {"1/x", -1, 5, false, 0},
        {"1/(x-1)", 0, 3, false, 0},
        {"ln(x)", -1, 1, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = baum(f.term);
        long double x = -99;
        EXPECT_EQ(m.schwerpunktRotationskoerperNumerisch(*t, f.lg, f.rg, 5000, x), f.vorhanden);
        if (f.vorhanden) {
            nahe(x, f.x, 1e-6L);
        }
    }
}

// ---- explanations ----

TEST_F(IntegralTest, ExplanationsOfTheNumericMethods)
{
    m.grlinks = 0;
    m.grrechts = 2;
    struct Fall {
        std::function<void()> aufruf;
        std::size_t zeilen;
        const char* erste;
        const char* letzte;
    };
    const Fall faelle[] = {
        {[&] { m.erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt::reLinks, true, 4); }, 3,
         "Das angegebene Intervall wird in 4 gleichlange Teilintervalle zerlegt.",
         "Die Summe aller so berechneten Flächeninhalte ist dann ein Näherungswert für den gesuchten Flächeninhalt"},
        {[&] { m.erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt::reMitte, false, 4); }, 4, nullptr,
         "Die Summe aller so berechneten orientierten Flächeninhalte ist dann ein Näherungswert für das Integral."},
        {[&] { m.erlaeuterungSehnentrapezeFlaeche(true, false, 8); }, 14,
         "Sei f die Differenz der beiden gegebenen Funktionen",
         "Der Flächeninhalt dieser beiden Dreiecke ist dann |f(v)|*(z-v)/2 + |f(w)|*(w-z)/2"},
        {[&] { m.erlaeuterungSehnentrapezeFlaeche(false, true, 8); }, 14, "Sei f die gegebene Funktion", nullptr},
        {[&] { m.erlaeuterungRotationNumerisch(true, 5); }, 18,
         "Die angegebenen Intervalle werden jeweils in 5 gleichlange Teilintervalle zerlegt.",
         "An den Übergangsstellen der Teilkörper muss von der Gesamtoberfläche der gemeinsame Kreisflächeninhalt "
         "subtrahiert werden."},
        {[&] { m.erlaeuterungSehnentrapezeBestimmtesIntegral(false, false, 3); }, 10, nullptr, nullptr},
        {[&] { m.erlaeuterungSimpsonBestimmtesIntegral(false, 6); }, 7, nullptr, nullptr},
        {[&] { m.erlaeuterungSehnenTrapezeGrenze(false, 0.5L); }, 11,
         "Beginnend mit der Stelle a=0 wird ein Trapez aus den folgenden 4 Eckpunkten gebildet:", nullptr},
        {[&] { m.erlaeuterungSimpsonGrenze(true, 0.5L); }, 8,
         "Beginnend mit der Stelle b=2 wird eine Figur mit 4 Eckpunkten gebildet:",
         "Ist n die Anzahl dieser Figuren, dann ist b-n*breite die gesuchte linke Grenze"},
        {[&] { m.erlaeuterungSchwerpunktNumerisch(false, 10); }, 7, nullptr,
         "Für die y-Koordinate des Schwerpunktes gilt y=(y1*A1+y2*A2+...)/A"},
        {[&] { m.erlaeuterungRechteckeZwischenFlaeche(TRechteckArt::reRechts, true, 10); }, 5, nullptr,
         "Die Summe aller Rechteckflächeninhalt ist ein Näherungswert für den gesuchten Flächeninhalt"},
        {[&] { m.erlaeuterungSimpsonFlaeche(true, false, 10); }, 10, nullptr, nullptr},
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(nr++);
        m.regelliste.clear();
        f.aufruf();
        const auto z = regeln();
        ASSERT_EQ(z.size(), f.zeilen);
        if (f.erste != nullptr) {
            EXPECT_EQ(z.front(), f.erste);
        }
        if (f.letzte != nullptr) {
            EXPECT_EQ(z.back(), f.letzte);
        }
    }
}

} // namespace

}  // namespace test_integralUnitTest
