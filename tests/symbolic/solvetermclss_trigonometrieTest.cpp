// Function equations through solve: trigonometric and hyperbolic
// equations with their second or periodic solutions, absolute-value
// equations, the recognisers of the combined shapes and the periodic
// solutions in an interval; and a property test over random equations
// built from a known solution.

#include "tests/rechenUhr.h"
#include "symbolic/solvetermclss.h"

#include "solvetermclssTestHilfe.h"

#include "platform/numbertext.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace test_solvetermclss_trigonometrieTest {

namespace {

using P = TSolveTermTreePruefer;
using testing::Contains;
using testing::IsSupersetOf;
using Zeilen = std::vector<std::string>;
constexpr TZahlDarstellung bruch = TZahlDarstellung::alsBruch;
constexpr long double pi = std::numbers::pi_v<long double>;

struct Geloest {
    std::vector<long double> loesungen;
    int fehler = 0;
    Zeilen zeilen;
    bool quadriert = false;
};

struct Fall {
    const char* gleichung;
    std::vector<long double> loesungen;
    int fehler = 0;
    // With an interval [links; rechts] when links < rechts.
    long double links = 0;
    long double rechts = 0;
};

Geloest loesen(const std::string& gleichung, long double links = 0, long double rechts = 0)
{
    auto t = gebaut(gleichung);
    if (links < rechts) {
        t->intervallLoesung = true;
        t->intervallLinks = links;
        t->intervallRechts = rechts;
    }
    t->solve(false, bruch);
    return {werte(t->loesungsListe), t->solveTermTreeError.number, zeilen(t->solveRegelliste),
            P::quadriert(*t)};
}

void pruefen(const Fall& f)
{
    SCOPED_TRACE(f.gleichung);
    const Geloest g = loesen(f.gleichung, f.links, f.rechts);
    EXPECT_EQ(g.fehler, f.fehler);
    ASSERT_EQ(g.loesungen.size(), f.loesungen.size());
    for (std::size_t i = 0; i < g.loesungen.size(); ++i)
        EXPECT_NEAR(static_cast<double>(g.loesungen[i]), static_cast<double>(f.loesungen[i]), 1e-9);
}

} // namespace

TEST(Funktionsgleichung, TrigonometricAndHyperbolicSolutionSets)
{
    const long double a = std::asin(0.5L);
    const long double ach2 = std::acosh(2.0L);
    const Fall faelle[] = {
        {"2*sin(x)-1=0", {a, pi - a}},
        {"2*sin(x)-1=0", {a, pi - a, 2 * pi + a, 3 * pi - a}, 0, 0, 10},
        {"sin(x)=1", {-3 * pi / 2, pi / 2}},
        {"cos(x)=1", {0, 2 * pi}},
        {"tan(x)=1", {pi / 4, 5 * pi / 4}},
        {"sin(x)=2", {}, TSolveTermTree::fehlerNichtLoesbar},
        {"sin(2*x)=0,5", {pi / 12, 5 * pi / 12, 13 * pi / 12, 17 * pi / 12}, 0, 0, 2 * pi},
        {"sin(2*x)=0,5", {}, 0, 2, 3},
        {"cosh(x)=1", {0}},
        {"cosh(x)=2", {-ach2, ach2}},
        {"cosh(x)=0,5", {}, TSolveTermTree::fehlerNichtLoesbar},
        {"sinh(x)=2", {std::asinh(2.0L)}},
        {"tanh(x)=2", {}, TSolveTermTree::fehlerNichtLoesbar},
        {"arctan(x)=1", {std::tan(1.0L)}},
        {"arctan(x)=2", {}, TSolveTermTree::fehlerNichtLoesbar},
        {"cos(x-1)=0", {1 - pi / 2, 1 + pi / 2}},
        // The first possibility has no solution (1/x = 0, 1/sin(x) = 0,52),
        // the second has.
        {"sin(1/x)=0", {1 / pi}},
        {"sin(1/sin(x))=0,5", {std::asin(1 / (pi - a)), pi - std::asin(1 / (pi - a))}},
        {"sin(1/x)=0", {1 / pi}, 0, 0.2L, 1},
    };
    for (const Fall& f : faelle)
        pruefen(f);
}

TEST(Funktionsgleichung, TheLinesOfTheInverseFunction)
{
    EXPECT_THAT(loesen("2*sin(x)-1=0").zeilen,
                IsSupersetOf(Zeilen{"Anwendung der Umkehrfunktion: x=arcsin(1/2)",
                              "Wegen der Periodizität der trigonometrischen Funktion wird noch "
                              "eine weitere (benachbarte) Lösung angegeben: " +
                                  zahlToStr(bruch, pi - std::asin(0.5L))}));
    EXPECT_THAT(loesen("2*sin(x)-1=0", 0, 10).zeilen,
                IsSupersetOf(Zeilen{"Wegen der Periodizität der trigonometrischen Funktion gibt "
                                    "es im Intervall",
                                    "[0;10] 2 weitere Lösungen (zu x=" +
                                        zahlToStr(bruch, std::asin(0.5L)) + ")"}));
    EXPECT_THAT(loesen("sin(x)=2").zeilen,
                IsSupersetOf({"Da Funktionswerte von sinus/cosinus nur im Intervall [-1;1] liegen,",
                              "existiert keine Lösung"}));
    const Zeilen cosh1 = loesen("cosh(x)=1").zeilen;
    EXPECT_TRUE(std::none_of(cosh1.begin(), cosh1.end(), [](const std::string& z) {
        return z.rfind("Es existiert eine weitere Lösung:", 0) == 0;
    }));
}

TEST(Funktionsgleichung, ArccotNeverReachesMinusHalfPi)
{
    // arccot(x) = arctan(1/x) takes no value of magnitude pi/2.
    auto t = gebaut("arccot(x)=-1");
    t->solve(false, bruch);
    EXPECT_EQ(t->solveTermTreeError.number, 0);
    const std::string grenze = "arccot(x)=" + zahlToStr(TZahlDarstellung::alsDezimalZahl, -pi / 2);
    EXPECT_EQ(loesen(grenze).fehler, TSolveTermTree::fehlerNichtLoesbar);
}

TEST(Funktionsgleichung, TwoFunctionsOfOneArgument)
{
    const Fall faelle[] = {
        {"sin(x)+cos(x)=0", {-pi / 4, 3 * pi / 4}},
        {"sin(x)+cos(x)=1", {0, pi / 2, 2 * pi}, 0, 0, 7},
        {"sin(x)+tan(x)=0", {0, pi}},
        {"2*tan(x)-cot(x)=0", {-std::atan(std::sqrt(0.5L)), std::atan(std::sqrt(0.5L)),
                               pi - std::atan(std::sqrt(0.5L)), pi + std::atan(std::sqrt(0.5L))}},
        {"tan(x)+cot(x)+3=0",
         {std::atan((-3 - std::sqrt(5.0L)) / 2), std::atan((-3 + std::sqrt(5.0L)) / 2),
          pi + std::atan((-3 - std::sqrt(5.0L)) / 2), pi + std::atan((-3 + std::sqrt(5.0L)) / 2)}},
        {"3+2*sin(x)^2-cos(x)=0", {}, TSolveTermTree::fehlerNichtLoesbar},
    };
    for (const Fall& f : faelle)
        pruefen(f);
    const Geloest a = loesen("sin(x)+cos(x)=0");
    EXPECT_TRUE(a.quadriert);
    EXPECT_THAT(a.zeilen, IsSupersetOf({"Die Gleichung wird durch -1 dividiert",
                                        "-sin(x)=sqrt(1-sin(x)^2)", "2*sin(x)^2=1"}));
}

TEST(Funktionsgleichung, CombinedShapesAreRecognised)
{
    struct Form {
        const char* term;
        int antwort;
        TKindOfFunction f;
        long double c, aQuadrat, bEinfach;
    };
    const Form faelle[] = {
        {"3+2*sin(x)^2-cos(x)", 0, TKindOfFunction::sinus, 3, 2, -1},
        {"2*sin(x)^2-3*cos(x)", 0, TKindOfFunction::sinus, 0, 2, -3},
        {"sin(x)-cos(x)^2", 0, TKindOfFunction::cosinus, 0, -1, 1},
        {"cos(x)+sin(x)^2", 2, TKindOfFunction::keine, 0, 0, 0},
        {"sin(x)^2+cos(2*x)", 2, TKindOfFunction::keine, 0, 0, 0},
    };
    for (const Form& f : faelle) {
        SCOPED_TRACE(f.term);
        TSolveTermTree t("x=0", TOption{});
        t.build();
        const std::unique_ptr<TBinTreeNode> n(knotenAus(f.term));
        long double c = 0, aQ = 0, bE = 0;
        TKindOfFunction art = TKindOfFunction::keine;
        ASSERT_EQ(P::sinQuadratKosinus(t, n.get(), c, art, aQ, bE), f.antwort);
        if (f.antwort == 2)
            continue;
        EXPECT_EQ(art, f.f);
        EXPECT_EQ(c, f.c);
        EXPECT_EQ(aQ, f.aQuadrat);
        EXPECT_EQ(bE, f.bEinfach);
    }
}

TEST(Funktionsgleichung, PairsWithoutAMethodAreReportedNotEmpty)
{
    // sin and cot with a constant: no method, and said so.
    const Geloest g = loesen("sin(x)+cot(x)=1");
    EXPECT_EQ(g.fehler, TSolveTermTree::fehlerKeinVerfahren);
    EXPECT_TRUE(g.loesungen.empty());
}

TEST(Betragsgleichung, SolutionSetsAndErrors)
{
    const Fall faelle[] = {
        {"abs(x)=3", {-3, 3}},
        {"abs(x)=-1", {}, TSolveTermTree::fehlerNichtLoesbar},
        {"abs(2*x-3)=5", {-1, 4}},
        {"abs(2*x-1)=0", {0.5L}},
        {"abs(x+1)=-2", {}, TSolveTermTree::fehlerNichtLoesbar},
        {"abs(x-1)=abs(2*x+4)", {-5, -1}},
        {"abs(x-1)=2*x", {1.0L / 3}},
        {"x=abs(x)", {}, TSolveTermTree::fehlerAlleNichtNegativen},
        {"-x=abs(x)", {0}, TSolveTermTree::fehlerAlleNichtPositiven},
        {"abs(x)=-abs(x-1)", {}, TSolveTermTree::fehlerNichtLoesbar},
    };
    for (const Fall& f : faelle)
        pruefen(f);
    EXPECT_THAT(loesen("abs(x)=3").zeilen,
                IsSupersetOf({"Eine Lösung ist: 3",
                              "Es existieren 2 Lösungen, die sich durch das Vorzeichen "
                              "unterscheiden",
                              "Also ist die weitere Lösung: -3"}));
    EXPECT_THAT(loesen("x=abs(x)").zeilen,
                Contains("lösen nur nicht negative Zahlen die Ausgangsgleichung"));
}

TEST(PeriodischeLoesungen, ClosedFormsAndTheirLimits)
{
    struct Periodisch {
        const char* U;
        long double links, rechts, P, w0;
        std::vector<long double> werte;
        int fehler;
    };
    const Periodisch faelle[] = {
        {"2*x", 0, 2 * pi, 2 * pi, 0, {0, pi, 2 * pi}, 0},
        {"2*x", 0, 1000, 2 * pi, 0, {}, TSolveTermTree::fehlerZuVielePeriodenLinear},
        {"ln(x)", 0, 10, pi, 0, {}, TSolveTermTree::fehlerZuVielePeriodenLogarithmus},
        {"ln(x)", 0.5L, 30, pi, 0, {1, std::exp(pi)}, 0},
        // The base 2: the logarithm to base 2, not the natural one.
        {"2^x", 0, 3, pi, 0, {std::log2(pi), std::log2(2 * pi)}, 0},
        {"x^2", 0, 3, pi, 0, {0, std::sqrt(pi), std::sqrt(2 * pi)}, 0},
    };
    for (const Periodisch& f : faelle) {
        SCOPED_TRACE(f.U);
        TSolveTermTree t("x=0", TOption{});
        t.build();
        t.loesungsVariable = 'x';
        t.intervallLinks = f.links;
        t.intervallRechts = f.rechts;
        const std::unique_ptr<TBinTreeNode> U(knotenAus(f.U));
        const std::unique_ptr<TListe> liste(P::periodisch(t, U.get(), f.P, f.w0));
        EXPECT_EQ(t.solveTermTreeError.number, f.fehler);
        std::vector<long double> w = werte(*liste);
        std::sort(w.begin(), w.end());
        ASSERT_EQ(w.size(), f.werte.size());
        for (std::size_t i = 0; i < w.size(); ++i)
            EXPECT_NEAR(static_cast<double>(w[i]), static_cast<double>(f.werte[i]), 1e-9);
        EXPECT_TRUE(t.solveRegelliste.empty());
        EXPECT_TRUE(t.loesungsListe.empty());
    }
}

// Time limit of a solve that must end at once; sanitizer builds are
// several times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr double schnell = 10.0;
#else
constexpr double schnell = 2.0;
#endif

// Nested periodic families multiply: the search over every period of the
// outer function solves the inner equation again for each, and that one
// searches its own periods. Such equations end at once, with error 190 and
// no partial list in an interval; without one with the work limit of the
// equations a solve may examine, and no partial list either.
TEST(PeriodischeLoesungen, NestedFamiliesEndQuicklyWithASoundResult)
{
    struct Verschachtelt {
        const char* gleichung;
        long double links, rechts;
        TZahlDarstellung darstellung;
    };
    const Verschachtelt faelle[] = {
        {"cot(csc(tan(1*x)))=0", 0, 0, bruch},
        {"cot(csc(tan(1*x)))=0", -3, 0, bruch},
        {"(x+1)*cot(csc(tan(x)))=0", -3, 0, bruch},
        {"csc(cot(10*x))=e^(0)", -6, 1, TZahlDarstellung::alsDezimalZahl},
        {"cos(csc(sinh(100000*x)))=0", -14, 17, TZahlDarstellung::alsDezimalZahl},
    };
    for (const Verschachtelt& f : faelle) {
        SCOPED_TRACE(f.gleichung + std::string(" [") + std::to_string(static_cast<int>(f.links)) +
                     ";" + std::to_string(static_cast<int>(f.rechts)) + "]");
        auto t = gebaut(f.gleichung);
        const bool intervall = f.links < f.rechts;
        t->intervallLoesung = intervall;
        t->intervallLinks = f.links;
        t->intervallRechts = f.rechts;
        const auto start = RechenUhr::now();
        t->solve(false, f.darstellung);
        const double s =
            std::chrono::duration<double>(RechenUhr::now() - start).count();
        EXPECT_LT(s, schnell);
        if (intervall) {
            EXPECT_EQ(t->solveTermTreeError.number,
                      TSolveTermTree::fehlerZuVielePeriodischeLoesungen);
            EXPECT_EQ(t->getErrorText(),
                      "Es ergeben sich zu viele periodische Lösungen - verkleinern Sie das "
                      "Intervall");
            EXPECT_TRUE(t->loesungsListe.empty());
            continue;
        }
        // Without one, either the equations examined reach the solve's
        // bound (maxUntersuchteGleichungen) first: the work limit, and none
        // of the solutions, which are not all; or the search of periods
        // gives up first: the solutions found, each passing the check, and
        // a line saying they are not all.
        if (t->simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze) {
            EXPECT_TRUE(t->loesungsListe.empty());
            EXPECT_TRUE(t->ordnungsliste.empty());
            continue;
        }
        EXPECT_EQ(t->solveTermTreeError.number, 0);
        EXPECT_THAT(zeilen(t->solveRegelliste),
                    Contains("Wegen der Periodizität gibt es zu viele weitere Lösungen - "
                             "angegeben sind die bis hier gefundenen"));
        TSolveTermTree links("cot(csc(tan(x)))", TOption{});
        links.build();
        const std::vector<long double> l = werte(t->loesungsListe);
        EXPECT_FALSE(l.empty());
        for (const long double x : l)
            EXPECT_NEAR(static_cast<double>(links.treeValue(links.root, x)), 0, 1e-6)
                << "bei x=" << static_cast<double>(x);
    }
}

// The bounds of the search leave ordinary periodic equations alone: a
// closed form lists every solution, and a search of one level its 102.
TEST(PeriodischeLoesungen, OrdinaryIntervalsStillListEverySolution)
{
    const Geloest sinus = loesen("sin(x)=0", -10, 10);
    EXPECT_EQ(sinus.fehler, 0);
    ASSERT_EQ(sinus.loesungen.size(), 7u);
    for (int k = -3; k <= 3; ++k)
        EXPECT_NEAR(static_cast<double>(sinus.loesungen[static_cast<std::size_t>(k + 3)]),
                    static_cast<double>(k * pi), 1e-9);

    // x^2 = pi/6 + 2k*pi or 5pi/6 + 2k*pi in [0; 30]: 287 solutions
    const Geloest quadrat = loesen("sin(x^2)=0,5", 0, 30);
    EXPECT_EQ(quadrat.fehler, 0);
    EXPECT_EQ(quadrat.loesungen.size(), 287u);
}

// Every family X = r + k*P of an equation f(X) = c is extended, also the one
// whose X = r itself has no solution (1/x = 0) and the one found first,
// before the other possibility widened the span of the solutions.
TEST(PeriodischeLoesungen, NoFamilyIsLost)
{
    const long double s1 = 0.3183098861837906715377675L;  // 1/pi
    const long double s2 = 0.1591549430918953357688838L;  // 1/(2*pi)
    const long double s3 = 0.1061032953945968905125892L;  // 1/(3*pi)
    const Fall faelle[] = {
        {"sin(1/x)=0", {s3, s2, s1}, 0, 0.1L, 1},
        {"sin(1/x)=0", {-s1, -s2, -s3}, 0, -1, -0.1L},
        {"tan(1/x)=0", {s3, s2, s1}, 0, 0.1L, 1},
        // tan(X) = 0 has no second possibility: 1/x = 0 has no solution, the
        // neighbouring 1/x = pi has.
        {"tan(1/x)=0", {s1}},
        {"x*sin(1/x)=0", {s3, s2, s1}, 0, 0.1L, 1},
        {"cos(1/x)=0",
         {0.05787452476068921300686682L, 0.07073553026306459367505945L,
          0.09094568176679733472507644L, 0.127323954473516268615107L,
          0.2122065907891937810251784L, 0.6366197723675813430755351L},
         0, 0.05L, 1},
        {"sin(2/x)=1",
         {0.0509295817894065074460428L, 0.06063045451119822315005096L,
          0.07489644380795074624418059L, 0.09794150344116636047315924L,
          0.1414710605261291873501189L, 0.254647908947032537230214L},
         0, 0.05L, 1},
    };
    for (const Fall& f : faelle)
        pruefen(f);

    // Without an interval the solutions are extended over the span of those
    // found: both families 1/(2k*pi) and 1/((2k+1)*pi) fill it.
    for (const char* gleichung : {"x*sin(1/x)=0", "(x+1)*sin(1/x)=0"}) {
        SCOPED_TRACE(gleichung);
        const Geloest g = loesen(gleichung);
        EXPECT_EQ(g.fehler, 0);
        for (int k = 1; k <= 20; ++k) {
            const long double x = 1 / (k * pi);
            EXPECT_TRUE(std::any_of(g.loesungen.begin(), g.loesungen.end(),
                                    [&](long double w) { return std::fabs(w - x) < 1e-12L * x; }))
                << "1/(" << k << "*pi) fehlt";
        }
        for (const long double w : g.loesungen) {
            if (std::fabs(w) > 1e-9L && std::fabs(w + 1) > 1e-9L) {
                EXPECT_NEAR(static_cast<double>(std::sin(1 / w)), 0, 1e-9)
                    << "bei x=" << static_cast<double>(w);
            }
        }
    }
    // cos(1/x) = 0: 1/x = pi/2 + k*pi on both sides of 0.
    const Geloest c = loesen("cos(1/x)=0");
    EXPECT_EQ(c.fehler, 0);
    for (const long double x : {2 / pi, 2 / (3 * pi), -2 / (3 * pi), 2 / (5 * pi), -2 / (5 * pi)})
        EXPECT_TRUE(std::any_of(c.loesungen.begin(), c.loesungen.end(),
                                [&](long double w) { return std::fabs(w - x) < 1e-12L; }))
            << static_cast<double>(x) << " fehlt";
}

// About a pole x0 of the inner term U, |U| grows beyond every bound, so U
// passes through endlessly many periods: the solutions pile up at x0. No
// count is stated then; asked for all solutions in an interval that holds
// x0, the solver says they are endlessly many (error 195, the solutions
// found listed as examples). An interval that stays away from the poles,
// and a gap that is no pole, keep the finite answer. The poles are exact
// (zeros of the reduced denominator), at every scale.
TEST(PeriodischeLoesungen, APoleOfTheInnerTermGivesEndlesslyManySolutions)
{
    struct Pol {
        const char* gleichung;
        long double links, rechts;
        std::vector<long double> stellen; // empty: no pole, a finite answer
    };
    const Pol faelle[] = {
        {"cos(1/x)=0", 0, 1, {0}},
        {"cos(1/x)=0", -1, 1, {0}},
        {"cos(1/x)=0", 0, 0.1L, {0}},
        {"sin(1/x)=0", 0, 1, {0}},
        {"tan(1/x)=1", 0, 1, {0}},
        {"cos(1/(x-2))=0", 1, 3, {2}},
        {"cos(1/(x^2-1))=0", -2, 2, {-1, 1}},
        {"cos(pi/x)=0", -1, 0, {0}},
        {"cos(10^(-9)/x)=0", 0, 1e-9L, {0}},
        {"cos(10^(-9)/(x-10^(-9)))=0", 0, 2e-9L, {1e-9L}},
        {"cos(10^12/x)=0", 0, 1e12L, {0}},
        {"cos(10^12/(x-10^12))=0", 0, 2e12L, {1e12L}},
        // away from the pole, and a gap that is none
        {"cos(1/x)=0", 0.05L, 1, {}},
        {"cos(10^(-9)/x)=0", 5e-11L, 1e-9L, {}},
        {"cos(10^12/x)=0", 5e10L, 1e12L, {}},
        {"cos((x^2-x)/x)=0", -1, 1, {}},
    };
    for (const Pol& f : faelle) {
        SCOPED_TRACE(f.gleichung + std::string(" [") + zahlToStr(bruch, f.links) + ";" +
                     zahlToStr(bruch, f.rechts) + "]");
        auto t = gebaut(f.gleichung);
        t->intervallLoesung = true;
        t->intervallLinks = f.links;
        t->intervallRechts = f.rechts;
        t->solve(false, TZahlDarstellung::alsDezimalZahl);
        const Zeilen z = zeilen(t->solveRegelliste);
        const std::vector<long double> l = werte(t->loesungsListe);
        EXPECT_FALSE(l.empty());
        if (f.stellen.empty()) {
            EXPECT_EQ(t->solveTermTreeError.number, 0);
            EXPECT_TRUE(t->haeufungsStellen.empty());
            EXPECT_THAT(z, testing::Not(Contains(testing::HasSubstr("unendlich viele"))));
            continue;
        }
        EXPECT_EQ(t->solveTermTreeError.number, TSolveTermTree::fehlerUnendlichVieleLoesungen);
        ASSERT_EQ(t->haeufungsStellen.size(), f.stellen.size());
        for (std::size_t i = 0; i < f.stellen.size(); ++i)
            EXPECT_NEAR(static_cast<double>(t->haeufungsStellen[i]),
                        static_cast<double>(f.stellen[i]),
                        1e-15 * std::fabs(static_cast<double>(f.stellen[i])));
        EXPECT_THAT(t->getErrorText(),
                    testing::StartsWith("Im Intervall gibt es unendlich viele Lösungen: sie "
                                        "häufen sich bei x="));
        EXPECT_THAT(z, Contains(testing::HasSubstr("unendlich viele weitere Lösungen")));
        EXPECT_THAT(z, Contains(testing::StartsWith("Angegeben sind ")));
        // no count of the solutions found stands for all of them
        EXPECT_THAT(z, testing::Not(Contains(testing::MatchesRegex(".*\\] [0-9]+ weitere Lösungen.*"))));
        // the examples lie in the interval
        for (const long double w : l) {
            EXPECT_GE(w, f.links);
            EXPECT_LE(w, f.rechts);
        }
    }

    // So close to the pole that the search of 51 periods finds none there:
    // still endlessly many, not "not solvable".
    for (const char* gleichung : {"cos(1/x)=0", "sin(1/x)=0"}) {
        SCOPED_TRACE(gleichung);
        const Geloest g = loesen(gleichung, 0, 1e-5L);
        EXPECT_EQ(g.fehler, TSolveTermTree::fehlerUnendlichVieleLoesungen);
        EXPECT_TRUE(g.loesungen.empty());
        EXPECT_THAT(g.zeilen, Contains("[0;10^(-5)] unendlich viele Lösungen: sie häufen sich bei "
                                       "x=0, da der Betrag von 1/x dort über alle Grenzen wächst"));
    }

    // Without an interval the span of the solutions found reaches the pole:
    // no error, the same solutions, and the place named.
    auto t = gebaut("cos(1/x)=0");
    t->solve(false, bruch);
    EXPECT_EQ(t->solveTermTreeError.number, 0);
    EXPECT_THAT(t->haeufungsStellen, testing::ElementsAre(0.0L));
    EXPECT_EQ(t->loesungsListe.count(), 202);
    EXPECT_THAT(zeilen(t->solveRegelliste),
                Contains(testing::EndsWith("sie häufen sich bei x=0, da der Betrag von 1/x dort "
                                           "über alle Grenzen wächst")));
}

// The interval bounds the periodic families only: a factor without a
// period keeps its solution outside it (the area task lists such zeros
// and counts those inside). The zeros of cos(1/x) in [0,01; 0,0125]
// (mpmath) beside -1.
TEST(PeriodischeLoesungen, TheIntervalBoundsThePeriodicFamiliesOnly)
{
    pruefen({"(x+1)*cos(1/x)=0",
             {-1, 0.01010507575186637052500849L, 0.01043638971094395644386123L,
              0.01079016563334883632331415L, 0.01116876793627335689606202L,
              0.01157490495213784260137336L, 0.01201169381825625175614217L,
              0.01248274063465845770736343L},
             0, 0.01L, 0.0125L});
}

// The zeros of cos(1/x) are 1/(pi/2 + k*pi), those of sin(1/x) 1/(k*pi).
// The solver reaches them through number leaves of 15 digits (1/x =
// 92,6769832808989 for 29,5*pi), so 2/(59*pi) comes out a hundred units
// off, where cos(1/x) is -5*10^(-16); the check by substitution keeps it
// nevertheless, at every scale, with and without a factor beside it.
// Recorded with mpmath: all zeros of x in [0,01; 0,0125].
TEST(PeriodischeLoesungen, TheCheckKeepsEveryZeroOfAnInnerPeriodicFamily)
{
    const std::vector<long double> kosinusNullen = {
        0.01010507575186637052500849L, 0.01043638971094395644386123L,
        0.01079016563334883632331415L, 0.01116876793627335689606202L,
        0.01157490495213784260137336L, 0.01201169381825625175614217L,
        0.01248274063465845770736343L};
    const std::vector<long double> sinusNullen = {
        0.01026806084463840875928282L, 0.01061032953945968905125892L,
        0.01097620297185485074268164L, 0.01136821022084966684063455L,
        0.01178925504384409894584324L, 0.0122426879301457950591449L};
    struct Zeile {
        const char* gleichung;
        long double skala; // the zeros and the interval are scaled by it
        const std::vector<long double>& nullen;
    };
    const Zeile tabelle[] = {
        {"cos(1/x)=0", 1, kosinusNullen},
        {"x*cos(1/x)=0", 1, kosinusNullen},
        {"x^2*cos(1/x)=0", 1, kosinusNullen},
        {"x*cos(10^(-9)/x)=0", 1e-9L, kosinusNullen},
        {"x*cos(10^12/x)=0", 1e12L, kosinusNullen},
        {"x*sin(1/x)=0", 1, sinusNullen},
        {"sin(1/x)/x=0", 1, sinusNullen},
        {"x*tan(1/x)=0", 1, sinusNullen},
    };
    for (const Zeile& z : tabelle) {
        for (const int seite : {1, -1}) {
            SCOPED_TRACE(std::string(z.gleichung) + (seite > 0 ? " rechts" : " links"));
            const long double a = 0.01L * z.skala;
            const long double b = 0.0125L * z.skala;
            const Geloest g = seite > 0 ? loesen(z.gleichung, a, b) : loesen(z.gleichung, -b, -a);
            EXPECT_EQ(g.fehler, 0);
            std::vector<long double> erwartet;
            for (const long double x : z.nullen)
                erwartet.push_back(seite * x * z.skala);
            std::sort(erwartet.begin(), erwartet.end());
            std::vector<long double> l = g.loesungen;
            std::sort(l.begin(), l.end());
            ASSERT_EQ(l.size(), erwartet.size());
            for (std::size_t i = 0; i < l.size(); ++i)
                EXPECT_NEAR(static_cast<double>(l[i] / erwartet[i]), 1.0, 1e-16)
                    << static_cast<double>(erwartet[i]);
            // (0 of a factor x goes: 1/x has no value there)
            EXPECT_THAT(g.zeilen, testing::Not(Contains(testing::HasSubstr("ist keine Lösung"))));
        }
    }

    // Without an interval and over one that reaches 0 (where only some of
    // the endlessly many are listed), both x = 2/(59*pi) and its negative
    // stay, and every value listed lies on the family. (Asked for all the
    // solutions in the interval, the solver says they are endlessly many.)
    const long double x29 = 0.01079016563334883632331415L;
    for (const char* gleichung : {"cos(1/x)=0", "x*cos(1/x)=0", "x^2*cos(1/x)=0"}) {
        for (const bool intervall : {false, true}) {
            SCOPED_TRACE(std::string(gleichung) + (intervall ? " in [-0,1; 0,1]" : ""));
            const Geloest g = intervall ? loesen(gleichung, -0.1L, 0.1L) : loesen(gleichung);
            EXPECT_EQ(g.fehler, intervall ? TSolveTermTree::fehlerUnendlichVieleLoesungen : 0);
            for (const long double x : {x29, -x29})
                EXPECT_TRUE(std::any_of(g.loesungen.begin(), g.loesungen.end(),
                                        [&](long double w) { return std::fabs(w / x - 1) < 1e-16L; }))
                    << static_cast<double>(x) << " fehlt";
            for (const long double w : g.loesungen) {
                // 1/w = pi/2 + k*pi with a whole k
                const long double k = 1 / (w * pi) - 0.5L;
                EXPECT_NEAR(static_cast<double>(k), std::round(static_cast<double>(k)), 1e-9)
                    << "bei x=" << static_cast<double>(w);
            }
        }
    }
}

// An inner term that is a quotient of polynomials without a pole in the
// interval takes every value between its least and its greatest there (at
// the ends or where its derivative is 0): U(x) = w0 + k*P is solved exactly
// for each k in that range, not for the 51 periods next to w0. cos(x^2) = 0
// on [0; 30] has the 286 solutions sqrt(pi/2 + k*pi), k = 0 ... 285, at
// every scale; the zeros of cos(x^2-2x) on [-2; 4] from mpmath.
TEST(PeriodischeLoesungen, ARationalInnerTermIsSolvedForEveryValueItTakes)
{
    const auto wurzeln = [](int kBis, long double skala, bool beideSeiten) {
        std::vector<long double> w;
        for (int k = 0; k <= kBis; ++k) {
            const long double x = std::sqrt(pi / 2 + k * pi) * skala;
            w.push_back(x);
            if (beideSeiten)
                w.push_back(-x);
        }
        std::sort(w.begin(), w.end());
        return w;
    };
    // x^2-2x = pi/2, 3pi/2, 5pi/2 on both sides of its least value at 1
    const std::vector<long double> quadratisch = {
        -1.975564086685830918394517L, -1.390060455382810993069090L,
        -0.6033703024550805928000229L, 2.603370302455080592800023L,
        3.390060455382810993069090L,   3.975564086685830918394517L};
    // x^4-2x^2 = k*pi on [-3; 3]: 0 (a double zero) and +-sqrt(2) for k = 0,
    // +-sqrt(1+sqrt(1+k*pi)) for k = 1 ... 20
    std::vector<long double> biquadratisch = {0, std::sqrt(2.0L), -std::sqrt(2.0L)};
    for (int k = 1; k <= 20; ++k) {
        const long double x = std::sqrt(1 + std::sqrt(1 + k * pi));
        biquadratisch.insert(biquadratisch.end(), {x, -x});
    }
    std::sort(biquadratisch.begin(), biquadratisch.end());
    const Fall faelle[] = {
        {"cos(x^2)=0", wurzeln(285, 1, false), 0, 0, 30},
        {"sin(x^4-2*x^2)=0", biquadratisch, 0, -3, 3},
        {"cos((10^9*x)^2)=0", wurzeln(285, 1e-9L, false), 0, 0, 30e-9L},
        {"cos((10^(-12)*x)^2)=0", wurzeln(285, 1e12L, false), 0, 0, 30e12L},
        {"cos(x^2)=0", wurzeln(7, 1, true), 0, -5, 5},
        {"cos(x^2-2*x)=0", quadratisch, 0, -2, 4},
        // none of the values pi/2 + k*pi lies in [1,69; 4,41], k*pi = pi does
        {"cos(x^2)=0", {}, 0, 1.3L, 2.1L},
        {"sin(x^2)=0", {std::sqrt(pi)}, 0, 1.3L, 2.1L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gleichung + std::string(" [") + zahlToStr(bruch, f.links) + ";" +
                     zahlToStr(bruch, f.rechts) + "]");
        const Geloest g = loesen(f.gleichung, f.links, f.rechts);
        EXPECT_EQ(g.fehler, f.fehler);
        std::vector<long double> l = g.loesungen;
        std::sort(l.begin(), l.end());
        ASSERT_EQ(l.size(), f.loesungen.size());
        for (std::size_t i = 0; i < l.size(); ++i)
            EXPECT_NEAR(static_cast<double>(l[i] - f.loesungen[i]), 0,
                        1e-15 * std::fabs(static_cast<double>(f.loesungen[i])))
                << static_cast<double>(f.loesungen[i]);
    }

    // The lines say which values x^2 takes and which k are solved, and the
    // counts add up to all 286.
    const Zeilen z = loesen("cos(x^2)=0", 0, 30).zeilen;
    EXPECT_THAT(z, Contains("Im Intervall [0;30] nimmt x^2 die Werte von 0 bis 900 an; x^2=" +
                            zahlToStr(bruch, pi / 2) + "+k*" + zahlToStr(bruch, 2 * pi) +
                            " ist dort für k=0 bis k=142 lösbar"));
    EXPECT_THAT(z, Contains("Im Intervall [0;30] nimmt x^2 die Werte von 0 bis 900 an; x^2=" +
                            zahlToStr(bruch, -pi / 2) + "+k*" + zahlToStr(bruch, 2 * pi) +
                            " ist dort für k=1 bis k=143 lösbar"));
    EXPECT_THAT(z, IsSupersetOf({"[0;30] 142 weitere Lösungen", "[0;30] 143 weitere Lösungen"}));
    EXPECT_THAT(loesen("sin(x^4-2*x^2)=0", -3, 3).zeilen,
                Contains(testing::EndsWith(" die Werte von -1 bis 63 an; x^2*(x^2-2)=k*" + zahlToStr(bruch, 2 * pi) +
                                           " ist dort für k=0 bis k=10 lösbar")));
}

// More values than the solver lists, and an inner term it can only search
// through 51 periods of while solutions lie beyond them: no count is
// stated, the solver says there are too many (error 190), not a number of
// solutions that is not theirs.
TEST(PeriodischeLoesungen, NoCountBeyondWhatWasSearched)
{
    for (const auto& [gleichung, rechts] :
         {std::pair{"sin(x^2)=0,5", 1000.0L}, std::pair{"cos(x^2)=0", 1e6L},
          std::pair{"cos(sqrt(x))=0", 1e6L}}) {
        SCOPED_TRACE(gleichung);
        const Geloest g = loesen(gleichung, 0, rechts);
        EXPECT_EQ(g.fehler, TSolveTermTree::fehlerZuVielePeriodischeLoesungen);
        EXPECT_TRUE(g.loesungen.empty());
        EXPECT_THAT(g.zeilen, testing::Not(Contains(testing::MatchesRegex(".*\\] [0-9]+ weitere Lösungen.*"))));
    }
    // within the searched periods the count stands: sqrt(x) = pi/2 + k*pi
    // for k = 0 ... 9 in [0; 1000]
    const Geloest w = loesen("cos(sqrt(x))=0", 0, 1000);
    EXPECT_EQ(w.fehler, 0);
    EXPECT_EQ(w.loesungen.size(), 10u);
}

// The lines on the periodic solutions name the family each counts where
// two families are counted one after the other: sin(x) = 0,5 in an
// interval (x = 0,52... + 2k*pi and x = 2,61... + 2k*pi, whose second base
// no other line shows), and cos(1/x) = 0 without one, whose two families
// fill the span of the solutions found at the end. Where a line follows the
// possibility it belongs to, or only one family adds solutions, it stays
// as it was.
TEST(PeriodischeLoesungen, EachFamilyIsCountedOnceAndNamed)
{
    const std::string periodizitaet =
        "Wegen der Periodizität der trigonometrischen Funktion gibt es im Intervall";
    const auto anzahl = [&](const Zeilen& z) { return std::count(z.begin(), z.end(), periodizitaet); };

    const Zeilen sinus = loesen("2*sin(x)-1=0", 0, 10).zeilen;
    EXPECT_EQ(anzahl(sinus), 2);
    EXPECT_THAT(sinus, IsSupersetOf(Zeilen{
                           "[0;10] 2 weitere Lösungen (zu x=" + zahlToStr(bruch, pi / 6) + ")",
                           "[0;10] 2 weitere Lösungen (zu x=" + zahlToStr(bruch, 5 * pi / 6) + ")"}));

    // (about the pole 0 of 1/x the solutions are endlessly many)
    const Zeilen kosinus = loesen("cos(1/x)=0").zeilen;
    EXPECT_EQ(anzahl(kosinus), 2);
    EXPECT_THAT(kosinus, Contains(testing::HasSubstr(
                             " unendlich viele weitere Lösungen (zu 1/x=" + zahlToStr(bruch, pi / 2) + ")")));
    EXPECT_THAT(kosinus, Contains(testing::HasSubstr(
                             " unendlich viele weitere Lösungen (zu 1/x=" + zahlToStr(bruch, -pi / 2) + ")")));

    for (const Geloest& g : {loesen("cos(2*x)=0", 0, 10), loesen("tan(x)=1", 0, 10),
                             loesen("cos(1/x)=0", 0.01L, 0.0125L)}) {
        EXPECT_GE(anzahl(g.zeilen), 1);
        EXPECT_THAT(g.zeilen, testing::Not(Contains(testing::HasSubstr("(zu "))));
    }
    EXPECT_THAT(loesen("cos(2*x)=0", 0, 10).zeilen,
                IsSupersetOf({"[0;10] 2 weitere Lösungen", "[0;10] 3 weitere Lösungen"}));
}

// Random equations built from a known solution x0: a*f(b*x+c) + d = R with
// R := the left side at x0. x0 must be among the solutions, and every
// listed solution must satisfy the equation.
TEST(Funktionsgleichung, RandomEquationsKeepTheirKnownSolution)
{
    std::mt19937 zufall(20240518);
    std::uniform_int_distribution<int> ganz(1, 4);
    std::uniform_int_distribution<int> vorzeichen(0, 1);
    const char* formen[] = {"sqrt", "exp", "ln", "sin", "abs", "cos", "sqrt2"};
    int geprueft = 0;
    for (int i = 0; i < 120; ++i) {
        const std::string form = formen[i % std::size(formen)];
        const int a = ganz(zufall) * (vorzeichen(zufall) ? 1 : -1);
        const int b = ganz(zufall);
        const int c = ganz(zufall) - 2;
        const long double x0 = static_cast<long double>(ganz(zufall)) / 2;
        const std::string innen = std::to_string(b) + "*x" + (c < 0 ? "" : "+") + std::to_string(c);
        std::string links;
        if (form == "sqrt")
            links = std::to_string(a) + "*sqrt(" + innen + ")+x";
        else if (form == "sqrt2")
            links = "sqrt(" + innen + ")+sqrt(x+" + std::to_string(b) + ")";
        else if (form == "exp")
            links = std::to_string(a) + "*e^(" + innen + ")";
        else
            links = std::to_string(a) + "*" + form + "(" + innen + ")";
        TSolveTermTree auswertung(links, TOption{});
        auswertung.build();
        const long double rechts = auswertung.treeValue(auswertung.root, x0);
        if (!auswertung.noError() || !std::isfinite(rechts))
            continue;
        const std::string gleichung =
            links + "=" + zahlToStr(TZahlDarstellung::alsDezimalZahl, rechts);
        SCOPED_TRACE(gleichung);
        auto t = gebaut(gleichung);
        if (form == "sin" || form == "cos") {
            // Periodic: every solution in an interval around x0.
            t->intervallLoesung = true;
            t->intervallLinks = -1;
            t->intervallRechts = 3;
        }
        t->solve(false, bruch);
        ASSERT_EQ(t->solveTermTreeError.number, 0);
        const std::vector<long double> l = werte(t->loesungsListe);
        EXPECT_TRUE(std::any_of(l.begin(), l.end(),
                                [&](long double x) { return std::fabs(x - x0) < 1e-7; }));
        for (long double x : l) {
            const long double wert = auswertung.treeValue(auswertung.root, x);
            EXPECT_NEAR(static_cast<double>(wert), static_cast<double>(rechts),
                        1e-6 * std::max(1.0, std::fabs(static_cast<double>(rechts))))
                << "bei x=" << static_cast<double>(x);
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 60);
}

// Deeply nested functions are solved or refused with an error, and never
// overflow the stack.
TEST(Funktionsgleichung, DeepNestingEndsWithAResultOrAnError)
{
    for (const char* f : {"sin(", "sqrt(", "abs(", "ln(", "cosh("}) {
        for (int tiefe : {50, 400}) {
            std::string g;
            for (int i = 0; i < tiefe; ++i)
                g += f;
            g += "x+1";
            g += std::string(static_cast<std::size_t>(tiefe), ')');
            g += "=0,5";
            SCOPED_TRACE(std::string(f) + " " + std::to_string(tiefe));
            auto t = gebaut(g);
            t->solve(false, bruch);
            SUCCEED();
        }
    }
}

}  // namespace test_solvetermclss_trigonometrieTest
