// The digits of a numeric rule's value that are right: the reference
// integral against SymPy values (integrands without an elementary
// antiderivative, kinks of |f|, tiny and huge intervals), the rounding to
// the certain digits, and the rules' values as shown, digit by digit.

#include "calculus/naeherungsGenauigkeit.h"

#include "calculus/analysisUnit.h"
#include "symbolic/Inttermclss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace test_naeherungsGenauigkeitTest {

using namespace naeherungsGenauigkeit;

namespace {

std::unique_ptr<TIntTermTree> baum(const std::string& s)
{
    auto t = std::make_unique<TIntTermTree>(s, "x");
    t->build();
    EXPECT_TRUE(t->noError()) << s;
    return t;
}

// A shown decimal ("0,74682", "-1,5") back to a number and the value of
// its last place.
long double gelesen(const std::string& text, long double& stelle)
{
    std::string s = text;
    const auto komma = s.find(',');
    stelle = 1;
    if (komma != std::string::npos) {
        stelle = std::pow(10.0L, -static_cast<long double>(s.size() - komma - 1));
        s[komma] = '.';
    }
    return std::stold(s);
}

// Values from SymPy (Si(2)-Si(1), erf) and mpmath with 30 digits.
constexpr long double gauss01 = 0.746824132812427025399467436132L;
constexpr long double sinc12 = 0.659329906435511833635366834375L;

} // namespace

TEST(NaeherungsGenauigkeitTest, ReferenceIntegralMeetsSymPyWithinItsBound)
{
    struct Fall {
        const char* term;
        long double a, b;
        bool betrag;
        long double soll;
    };
    const Fall faelle[] = {
        {"e^(-x^2)", 0, 1, false, gauss01},
        {"sin(x)/x", 1, 2, false, sinc12},
        {"e^(-x^2)", 1, 0, false, -gauss01},
        // |sin| has a kink at pi inside the interval.
        {"sin(x)", 0, 5, true, 3.28366218546322626446663917151L},
        {"sqrt(1+4*x^2)", 0, 1, false, 1.47894285754459743382790601943L},
        {"cos(x^2)", 0, 2, false, 0.461461462433216372866474155528L},
        // The same integrals on intervals far below and far above 1.
        {"e^(-x^2)", 0, 1e-9L, false, 1.00000000000000000006194825812445e-9L - 3.333333333333333e-28L},
        {"e^(-(x/10^12)^2)", 0, 1e12L, false, gauss01 * 1e12L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto t = baum(f.term);
        long double wert = 0;
        long double fehler = 0;
        ASSERT_TRUE(referenzIntegral(*t, f.a, f.b, f.betrag, wert, fehler));
        EXPECT_LE(std::fabs(wert - f.soll), fehler);
        EXPECT_LE(fehler, 1e-15L * std::fabs(f.soll));
    }
    // Undefined inside the interval: nothing is known.
    long double wert = 0;
    long double fehler = 0;
    EXPECT_FALSE(referenzIntegral(*baum("ln(x)"), -1, 1, false, wert, fehler));
    EXPECT_LT(fehlerDerNaeherung(*baum("ln(x)"), -1, 1, false, 0.5L), 0);
}

TEST(NaeherungsGenauigkeitTest, RoundsToTheDigitsTheErrorLeavesCertain)
{
    struct Fall {
        long double s, fehler;
        long double soll;
        bool gerundet;
    };
    const Fall faelle[] = {
        {0.746824948L, 8.2e-7L, 0.74682L, true},
        {1234.5678L, 0.004L, 1234.57L, true},
        {-1234.5678L, 0.004L, -1234.57L, true},
        {5.15923686217254e18L, 3e5L, 5.159236862173e18L, true},
        {2.7182818e-11L, 4e-17L, 2.71828e-11L, true},
        // An error larger than the leading digit: the leading digit stays
        // while the sign is certain, else only 0 is certain.
        {0.21875L, 0.1146L, 0.2L, true},
        {-0.2L, 0.2L, 0, true},
        // Errors below the shown digits and unknown errors change nothing.
        {9, 1e-18L, 9, false},
        {0.1666666666666667L, 1e-17L, 0.1666666666666667L, false},
        {0.21875L, -1, 0.21875L, false},
        {0, 0.5L, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.s));
        bool gerundet = false;
        const long double r = aufGesicherteStellen(f.s, f.fehler, gerundet);
        EXPECT_EQ(gerundet, f.gerundet);
        EXPECT_NEAR(static_cast<double>(r), static_cast<double>(f.soll), 1e-15 * std::fabs(static_cast<double>(f.soll)));
    }
}

// The rules' values for integrands without an elementary antiderivative,
// as the result line shows them: every shown digit is right (the value is
// within one unit of its last place from SymPy's), and no more digits are
// cut than the rule's error requires.
TEST(NaeherungsGenauigkeitTest, ShownRuleValuesHaveOnlyRightDigits)
{
    using A = TAlgorithmenArt;
    struct Fall {
        const char* term;
        long double a, b;
        long double soll;
    };
    const Fall faelle[] = {{"e^(-x^2)", 0, 1, gauss01}, {"sin(x)/x", 1, 2, sinc12}};
    const A regeln[] = {A::integralSimpson, A::integralTrapeze, A::integralMittenRechtecke,
                        A::integralLinksRechtecke};
    TAnalysisMethoden m;
    for (const Fall& f : faelle)
        for (A regel : regeln)
            for (int n : {4, 10, 100, 1000}) {
                SCOPED_TRACE(std::string(f.term) + " n=" + std::to_string(n) + " rule " +
                             std::to_string(static_cast<int>(regel)));
                auto t = baum(f.term);
                std::string fehlertext;
                const long double s = m.integralNumerisch(*t, f.a, f.b, n, regel, false, fehlertext);
                ASSERT_TRUE(fehlertext.empty());
                const long double fehler = fehlerDerNaeherung(*t, f.a, f.b, false, s);
                ASSERT_GE(fehler, 0);
                bool gerundet = false;
                const std::string text = naeherungsText(TZahlDarstellung::alsDezimalZahl, s, fehler, gerundet);
                EXPECT_TRUE(gerundet) << text;
                long double stelle = 1;
                const long double gezeigt = gelesen(text, stelle);
                EXPECT_LE(std::fabs(gezeigt - f.soll), stelle) << text;
                // At most two digits fewer than the true error allows.
                EXPECT_LT(stelle, 200 * std::fabs(s - f.soll)) << text;
            }
}

// The error of a centroid's coordinates covers a value that is off by a
// known amount without overrating it much (the centroid of e^(-x^2) over
// [0; 1] from mpmath), and is unknown where the area's sign is not
// certain (sin(x) over a whole period has the signed area 0).
TEST(NaeherungsGenauigkeitTest, CentroidErrorCoversTheQuotientOfTheMoments)
{
    const long double x = 0.4232057662947279231190003L;
    const long double y = 0.4004584080650848832939599L;
    auto t = baum("e^(-x^2)");
    for (const long double abweichung : {0.0L, 1e-12L, 1e-4L}) {
        SCOPED_TRACE(static_cast<double>(abweichung));
        const TKoordinatenFehler f = schwerpunktFehler(*t, nullptr, 0, 1, x + abweichung, y - abweichung);
        EXPECT_GE(f.x, abweichung);
        EXPECT_GE(f.y, abweichung);
        EXPECT_LE(f.x, abweichung * 1.001L + 1e-17L);
        EXPECT_LE(f.y, abweichung * 1.001L + 1e-17L);
    }
    // Between x and x^2 over [0; 1]: the centroid (1/2; 2/5).
    auto g = baum("x^2");
    auto h = baum("x");
    const TKoordinatenFehler z = schwerpunktFehler(*h, g.get(), 0, 1, 0.5L + 1e-6L, 0.4L);
    EXPECT_GE(z.x, 1e-6L);
    EXPECT_LE(z.x, 1.001e-6L);
    EXPECT_LT(z.y, 1e-17L);
    auto s = baum("sin(x)");
    const TKoordinatenFehler keiner = schwerpunktFehler(*s, nullptr, 0, 2 * 3.14159265358979323846264338327950L, 1, 0);
    EXPECT_LT(keiner.x, 0);
    EXPECT_LT(keiner.y, 0);
}

} // namespace test_naeherungsGenauigkeitTest
