// Loci of the special points of polynomial families, computed exactly from
// the typed term, against SymPy: for each family solve(diff(f, x), k) (or
// the second derivative) and f with k replaced by each solution; a factor
// of the derivative in x alone gives the vertical lines x = a.

#include "plotter/bestimmen/bestimmenRechnung.h"

#include "symbolic/Inttermclss.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace test_bestimmenOrtslinieTest {

using R = TBestimmenRechnung;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

using Kurve = std::function<long double(long double)>;

struct Ast {
    Kurve y;
    // The condition shown with the branch ("" for the whole axis).
    std::string bedingung;
};

struct Fall {
    const char* familie;
    int ordnung; // 1: extreme points, 2: inflection points
    std::vector<Ast> aeste;
    // The vertical lines, as the memo names them.
    std::vector<std::string> senkrechte;
};

long double wert(TIntTermTree& t, long double x)
{
    t.resetError();
    return t.treeValue(x);
}

// The x at which a branch is compared: those inside its condition.
const long double stellen[] = {-3.5L, -1.7L, -0.4L, 0.05L, 0.3L, 1.45L, 2.6L, 4.2L};

bool erfuellt(const std::string& bedingung, long double x)
{
    if (bedingung.empty())
        return true;
    if (bedingung.rfind("x<=1/12", 0) == 0)
        return x <= 1.0L / 12;
    return true;
}

} // namespace

TEST(BestimmenOrtslinieExakt, LociOfShiftedFamiliesAsSympy)
{
    const auto s112 = [](long double x) { return std::sqrt(1 - 12 * x); };
    const Fall faelle[] = {
        {"(x-t)^2*(x+1)", 1, {{[](long double) { return 0.0L; }, ""}, {[](long double x) { return 4 * (x + 1) * (x + 1) * (x + 1); }, ""}}, {}},
        {"(x-t)^2*(x-1)", 1, {{[](long double) { return 0.0L; }, ""}, {[](long double x) { return 4 * (x - 1) * (x - 1) * (x - 1); }, ""}}, {}},
        {"(x-1)^3+t*(x-1)^2", 1, {{[](long double x) { return -(x - 1) * (x - 1) * (x - 1) / 2; }, ""}}, {}},
        {"(x-1)^3+t*(x-1)^2+t", 1,
         {{[](long double x) { return -(x - 1) * (x * x - 2 * x + 4) / 2; }, ""}},
         {"(1;t): Die Punkte liegen auf der Senkrechten zur x-Achse: x=1"}},
        {"(x-t)^4-2*(x-t)^2+t", 1, {{[](long double x) { return x; }, ""}, {[](long double x) { return x - 2; }, ""}}, {}},
        {"(x-t)^4-2*(x-t)^2", 1, {{[](long double) { return 0.0L; }, ""}, {[](long double) { return -1.0L; }, ""}}, {}},
        {"(x-t)^3+t*x", 1,
         {{[s112](long double x) { return (54 * x * x - 12 * x * s112(x) - 18 * x + s112(x) + 1) / 54; }, "x<=1/12"},
          {[s112](long double x) { return (54 * x * x + 12 * x * s112(x) - 18 * x - s112(x) + 1) / 54; }, "x<=1/12"}},
         {}},
        // the terrace point (t;0) of u^4-4u^3, u = x-t, is no extreme point
        {"(x-t)^4-4*(x-t)^3", 1, {{[](long double) { return -27.0L; }, ""}}, {}},
        {"x^4-4*x^3+t", 1, {}, {"(3;t-27): Die Punkte liegen auf der Senkrechten zur x-Achse: x=3"}},
        {"x^3/3-t*x", 1, {{[](long double x) { return -2 * x * x * x / 3; }, ""}}, {}},
        {"(x-2)^3+t*(x-2)^2", 1, {{[](long double x) { return -(x - 2) * (x - 2) * (x - 2) / 2; }, ""}}, {}},
        // inflection points: f'' = 2(3x-2t)
        {"(x-t)^3+t*x^2", 2, {{[](long double x) { return 11 * x * x * x / 8; }, ""}}, {}},
        {"t*x^2+x", 1, {{[](long double x) { return x / 2; }, ""}}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.familie);
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        const auto anfang = RechenUhr::now();
        ASSERT_TRUE(R::ortslinieExakt(f.familie, 't', f.ordnung, f.ordnung == 1 ? "Extrempunkt" : "Wendepunkt", o, regeln));
        const auto dauer = RechenUhr::now() - anfang;
        EXPECT_LT(dauer, std::chrono::milliseconds(100) * RechenUhr::langsamkeit);
        // The branches shown, each a curve of SymPy's in some order.
        std::vector<std::pair<TIntTermTree*, std::string>> gezeigt;
        if (o.kurve != nullptr)
            gezeigt.emplace_back(o.kurve.get(), "");
        for (const auto& a : o.aeste)
            gezeigt.emplace_back(a.kurve.get(), a.bedingung);
        ASSERT_EQ(gezeigt.size(), f.aeste.size()) << o.term;
        std::vector<bool> getroffen(f.aeste.size(), false);
        for (auto& [kurve, bedingung] : gezeigt) {
            ASSERT_NE(kurve, nullptr);
            ASSERT_TRUE(kurve->noError()) << o.term;
            bool passt = false;
            for (std::size_t j = 0; j < f.aeste.size() && !passt; ++j) {
                if (getroffen[j] || f.aeste[j].bedingung != bedingung)
                    continue;
                passt = true;
                for (const long double x : stellen)
                    if (erfuellt(bedingung, x)) {
                        const long double soll = f.aeste[j].y(x);
                        passt = passt && std::fabs(wert(*kurve, x) - soll) <= 1e-15L * std::max(1.0L, std::fabs(soll));
                    }
                getroffen[j] = passt;
            }
            EXPECT_TRUE(passt) << o.term << " (" << bedingung << ")";
        }
        for (const std::string& s : f.senkrechte)
            EXPECT_THAT(o.memo, Contains(s));
        for (const std::string& m : o.memo)
            EXPECT_THAT(m, Not(HasSubstr("Division"))) << o.term;
    }
}

// The exact numbers are written as such: no 31,9999999999999 for 32, and
// the bound of a branch as a fraction.
TEST(BestimmenOrtslinieExakt, NumbersAreWrittenExactly)
{
    const struct {
        const char* familie;
        const char* term;
    } faelle[] = {
        {"(x-t)^2*(x+1)", "0; 4*(x+1)^3"},
        {"(x-1)^3+t*(x-1)^2", "-0,5*(x-1)^3"},
        {"x^3-12*t*x", "-2*x^3"},
        {"16*x^3-3*t*x", "-32*x^3"},
        {"x^3/3-t*x", "-2/3*x^3"},
        {"(x-t)^4-2*(x-t)^2+t", "x; x-2"},
    };
    for (const auto& f : faelle) {
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieExakt(f.familie, 't', 1, "Extrempunkt", o, regeln)) << f.familie;
        EXPECT_EQ(o.term, f.term) << f.familie;
    }
    R::TOrtslinie o;
    std::vector<std::string> regeln;
    ASSERT_TRUE(R::ortslinieExakt("(x-t)^3+t*x", 't', 1, "Extrempunkt", o, regeln));
    ASSERT_EQ(o.aeste.size(), 2U);
    for (const auto& a : o.aeste) {
        EXPECT_EQ(a.bedingung, "x<=1/12");
        EXPECT_FALSE(a.intervall.plusUnendlich);
        EXPECT_NEAR(static_cast<double>(a.intervall.rechts), 1.0 / 12, 1e-17);
    }
}

// Families typed with 25 digits: the zeros of the derivative in the
// parameter lay beyond the search of rational zeros, and the general way
// took the extreme points from 15-digit coordinates: (x-c*t)^2*x with
// c = 1234567890123,123456789012 got y=6,56083117864197*10^(-31)*x^3 in place
// of y=0. The linear and quadratic zeros now come in closed form, the same
// curves at every scale of c; a quotient of long numbers is written rounded
// once to 15 digits (9/(4*c^2) after mpmath).
TEST(BestimmenOrtslinieExakt, FamiliesTypedWithManyDigitsAtEveryScale)
{
    const struct {
        const char* familie;
        const char* term;
    } faelle[] = {
        {"(x-0,000000001234567890123456789*t)^2*x", "0; 4*x^3"},
        {"(x-1,234567890123456789012345*t)^2*x", "0; 4*x^3"},
        {"(x-1234567890123,123456789012*t)^2*x", "0; 4*x^3"},
        {"x^3-0,000000001234567890123456789*t*x^2+t^2", "-0,5*x^3+1,47622502657205*10^18*x^2"},
        {"x^3-1,234567890123456789012345*t*x^2+t^2", "-0,5*x^3+1,47622502657205*x^2"},
        {"x^3-1234567890123,123456789012*t*x^2+t^2", "-0,5*x^3+1,47622502657285*10^(-24)*x^2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.familie);
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieExakt(f.familie, 't', 1, "Extrempunkt", o, regeln));
        EXPECT_EQ(o.term, f.term);
        for (const auto& a : o.aeste) {
            ASSERT_NE(a.kurve, nullptr);
            EXPECT_TRUE(a.kurve->noError()) << a.term;
        }
    }
}

// Powers beyond the 40th were left to the general way, which solved
// f' = 0 in 80 bits: t*x^3-x^1000 gave y=332,333333333435*x^1000. For
// f = t*x^a-c*x^b the locus is y = c*(b-a)/a*x^b of the extreme points
// and y = c*(b*(b-1)/(a*(a-1))-1)*x^b of the inflection points (Python
// fractions), exact at every scale of c.
TEST(BestimmenOrtslinieExakt, HighPowersOfXAreExact)
{
    const struct {
        const char* familie;
        int ordnung;
        const char* term;
        long double faktor; // y = faktor*x^grad
        int grad;
    } faelle[] = {
        {"t*x^3-x^1000", 1, "997/3*x^1000", 997.0L / 3, 1000},
        {"t*x^3-x^1000", 2, "166499*x^1000", 166499, 1000},
        {"x^1000-t*x", 1, "-999*x^1000", -999, 1000},
        {"t*x^2-x^41", 1, "19,5*x^41", 19.5L, 41},
        {"0,000000001*t*x^3-x^1000", 1, "997/3*x^1000", 997.0L / 3, 1000},
        {"t*x^3-0,000000001*x^1000", 1, "997/3000000000*x^1000", 997.0L / 3000000000, 1000},
        // (332333333333333,33...: rounded once to 15 digits)
        {"t*x^3-1000000000000*x^1000", 1, "332333333333333*x^1000", 997000000000000.0L / 3, 1000},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.familie);
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        const auto anfang = RechenUhr::now();
        ASSERT_TRUE(R::ortslinieExakt(f.familie, 't', f.ordnung, f.ordnung == 1 ? "Extrempunkt" : "Wendepunkt", o, regeln));
        EXPECT_LT(RechenUhr::now() - anfang, std::chrono::milliseconds(100) * RechenUhr::langsamkeit);
        EXPECT_EQ(o.term, f.term);
        ASSERT_NE(o.kurve, nullptr);
        for (const long double x : {0.99L, -1.01L}) {
            const long double soll = f.faktor * std::pow(x, static_cast<long double>(f.grad));
            EXPECT_LE(std::fabs(wert(*o.kurve, x) - soll), 1e-15L * std::fabs(soll)) << x;
        }
    }
}

// Families of high sparse powers whose derivative the exact rules do not
// solve (gcds of long polynomials in x) answer at once: the exact way is
// bounded in work, and leaves them to the general way without a line.
TEST(BestimmenOrtslinieExakt, HighPowersBeyondTheRulesAnswerAtOnce)
{
    for (const char* f : {"t*(x^999+5*x^300+1)+x^600+7*x^300+2", "t^2*(x^700+3*x^11)+t*(x^500-2*x^7)+x^900"}) {
        SCOPED_TRACE(f);
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        const auto anfang = RechenUhr::now();
        EXPECT_FALSE(R::ortslinieExakt(f, 't', 1, "Extrempunkt", o, regeln));
        EXPECT_LT(RechenUhr::now() - anfang, std::chrono::milliseconds(300) * RechenUhr::langsamkeit);
        EXPECT_THAT(regeln, IsEmpty());
        EXPECT_TRUE(o.term.empty());
    }
}

// Families that are no polynomials, or whose derivative cannot be solved
// for the parameter by these rules, are left to the general way.
TEST(BestimmenOrtslinieExakt, OtherFamiliesAreLeftToTheGeneralWay)
{
    for (const char* f : {"e^(t*x)", "sqrt(x)-t*x", "t/x+x", "x^2+t^3*x+t^4*x^3-x^5*t^5", "x^2+y*t", "x^2/0+t*x", "x^(1/2)-t*x"}) {
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        EXPECT_FALSE(R::ortslinieExakt(f, 't', 1, "Extrempunkt", o, regeln)) << f;
        EXPECT_THAT(regeln, IsEmpty());
        EXPECT_TRUE(o.term.empty());
    }
}

// Points whose x(t) has no inverse in terms give no locus: the memo names
// the equation that could not be solved and says that the locus was not
// determined, and branches that all failed are not called the branches of
// one. A branch that was found keeps its curve beside one that failed.
TEST(BestimmenOrtslinie, PointsWithoutAnInverseAreNamedUndetermined)
{
    const std::string nicht = "Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden.";
    const struct {
        std::vector<std::pair<std::string, std::string>> punkte;
        bool unbestimmt;
        std::string term;
        std::vector<std::string> memo;
    } faelle[] = {
        {{{"t+e^t", "t"}},
         true,
         "",
         {"Die Gleichung x=e^t+t lässt sich nicht nach t auflösen.", nicht}},
        {{{"t+e^t", "t"}, {"t-e^t", "2*t"}},
         true,
         "",
         {"Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden. Für keinen der folgenden Punkte ließ sich t "
          "eliminieren:",
          "(t+e^t;t): Die Gleichung x=e^t+t lässt sich nicht nach t auflösen.",
          "(t-e^t;2*t): Die Gleichung x=-e^t+t lässt sich nicht nach t auflösen."}},
        {{{"2*t", "t^2"}, {"t+e^t", "t"}},
         false,
         "0,25*x^2",
         {"Die Punkte liegen nicht auf einer gemeinsamen Kurve. Die Ortslinie besteht aus den Ästen:",
          "(2*t;t^2): y=0,25*x^2",
          "(t+e^t;t): Die Gleichung x=e^t+t lässt sich nicht nach t auflösen."}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.punkte[0].first);
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        ASSERT_TRUE(R::ortslinieDerPunkte(f.punkte, 't', "Extrempunkt", o, regeln));
        EXPECT_EQ(o.unbestimmt, f.unbestimmt);
        EXPECT_EQ(o.term, f.term);
        EXPECT_EQ(o.memo, f.memo);
        if (f.unbestimmt) {
            EXPECT_EQ(o.kurve, nullptr);
            EXPECT_TRUE(o.aeste.empty());
            EXPECT_THAT(regeln, Contains(HasSubstr("nicht als Term y=f(x) bestimmt")));
        }
    }
}

// A coordinate that parses but whose simplification runs past the bound
// of the locus (a sum of thirty fractions in t) was called an invalid
// input; the memo now gives the reason, and the locus is not determined.
// A text that does not parse stays an invalid input.
TEST(BestimmenOrtslinie, CoordinatesTooCostlyToSimplifyAreNoInvalidInput)
{
    std::string summe;
    for (int i = 1; i <= 30; ++i)
        summe += (i > 1 ? "+1/(t-" : "1/(t-") + std::to_string(i) + ")";
    const std::string aufwand =
        "Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte als erlaubt (der Term ist zu aufwendig, "
        "nicht zu lang)";
    const std::string nicht = "Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden.";
    const struct {
        std::string x, y;
        std::vector<std::string> memo;
        bool unbestimmt;
    } faelle[] = {
        {summe, "t", {aufwand, nicht}, true},
        {"t+1", summe, {aufwand, nicht}, true},
        {"t+", "t", {"Ungültige Eingabe"}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x.substr(0, 20) + " ; " + f.y.substr(0, 20));
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        R::ortslinieAusKoordinaten(f.x, f.y, 't', o, regeln);
        EXPECT_EQ(o.memo, f.memo);
        EXPECT_EQ(o.unbestimmt, f.unbestimmt);
        EXPECT_TRUE(o.term.empty());
        EXPECT_EQ(o.kurve, nullptr);
    }
}

// Typed points whose x hardly moves with the parameter at the probe t = 1:
// x = (t-0,7)^500+1 is 1 there in 80 bits, no curve of t gives y(1) back
// at x = 1, and the true locus 0,7-(x-1)^(1/500) (t < 0,7; the other
// branch named as the alternative) was refused without a reason. The
// probe is now taken where x tells t apart.
TEST(BestimmenOrtslinie, AProbeWhereXHardlyMovesIsNotTaken)
{
    const std::string andere = "Mögliche Alternativen sind:";
    const struct {
        const char* x;
        const char* y;
        const char* term;
        std::vector<std::string> memo;
    } faelle[] = {
        {"(t-0,7)^500+1", "t", "0,7-(-1+x)^0,002", {andere, "0,7+(-1+x)^0,002"}},
        {"(t-0,7)^500+1", "0,000000001*t", "7*10^(-10)-10^(-9)*(-1+x)^0,002",
         {andere, "7*10^(-10)+10^(-9)*(-1+x)^0,002"}},
        {"(t-0,7)^500+1000000000000", "t", "0,7-(-1000000000000+x)^0,002",
         {andere, "0,7+(-1000000000000+x)^0,002"}},
        // a locus at an ordinary probe keeps its way
        {"t^2+1", "t", "sqrt(-1+x)", {andere, "-sqrt(-1+x)"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.x) + " ; " + f.y);
        R::TOrtslinie o;
        std::vector<std::string> regeln;
        R::ortslinieAusKoordinaten(f.x, f.y, 't', o, regeln);
        EXPECT_FALSE(o.unbestimmt);
        EXPECT_EQ(o.term, f.term);
        EXPECT_EQ(o.memo, f.memo);
        ASSERT_NE(o.kurve, nullptr);
    }
}

} // namespace test_bestimmenOrtslinieTest
