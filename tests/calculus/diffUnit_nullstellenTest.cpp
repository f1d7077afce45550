#include "calculus/diffUnit.h"

#include "core/funktionsWert.h"
#include "symbolic/Difftermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/termBaum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_diffUnit_nullstellenTest {

namespace {

std::unique_ptr<TDiffTermTree> baum(const std::string& text) { return diffBaum(text, "x"); }

std::vector<long double> xWerte(TSortListe& l)
{
    std::vector<long double> v;
    for (int i = 0; i < l.count(); ++i)
        v.push_back(static_cast<const TTPunkt*>(l.getElemN(i))->punkt.v.x);
    return v;
}

void erwarteStellen(TSortListe& l, const std::vector<long double>& erwartet, const std::string& was)
{
    auto ist = xWerte(l);
    ASSERT_EQ(ist.size(), erwartet.size()) << was;
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_NEAR(static_cast<double>(ist[i]), static_cast<double>(erwartet[i]), 1e-9) << was;
}

// The places of l against references to 10^(-15) of their size (of 10^(-9)
// for a place 0).
void erwarteGenaueStellen(TSortListe& l, const std::vector<long double>& erwartet)
{
    const std::vector<long double> ist = xWerte(l);
    ASSERT_EQ(ist.size(), erwartet.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_LE(std::fabs(ist[i] - erwartet[i]), 1e-15L * std::max(1e-9L, std::fabs(erwartet[i])))
            << static_cast<double>(ist[i]);
}

TEST(Nullstellen, AlgebraicAndNewtonAgree)
{
    const struct {
        const char* term;
        std::vector<long double> stellen;
    } faelle[] = {
        {"x^2-2", {-1.4142135623730950488L, 1.4142135623730950488L}},
        {"x^3-x", {-1, 0, 1}},
        {"(x-1)*(x+3)", {-3, 1}},
        {"x^2+1", {}},
    };
    for (const auto& f : faelle) {
        TDiffMethoden m;
        bool gemeldet = false, fehler = false, abgebrochen = false;
        auto t = baum(f.term);
        erwarteStellen(*m.nullPunkte(*t, false, gemeldet), f.stellen, std::string(f.term) + " alg");
        auto n = m.nullPunkteMitNewton(*t, -5, 5, false, gemeldet, fehler, abgebrochen);
        ASSERT_NE(n, nullptr);
        erwarteStellen(*n, f.stellen, std::string(f.term) + " Newton");
        EXPECT_FALSE(fehler);
        EXPECT_FALSE(abgebrochen);
        for (int i = 0; i < n->count(); ++i) {
            const auto& p = static_cast<const TTPunkt*>(n->getElemN(i))->punkt;
            EXPECT_EQ(p.art, TPunktArt::SchnittpunktXAchse);
            EXPECT_EQ(p.farbe, clBlue);
        }
    }
}

TEST(Nullstellen, NewtonEdgeCases)
{
    TDiffMethoden m;
    AnalysisAnzeige a;
    a.an.insert("RadioButtonAlgebraisch");
    m.anzeige = &a;
    bool gemeldet = false, fehler = false, abgebrochen = false;
    // Slow convergence to 0, stored as exactly 0.
    auto l = m.nullPunkteMitNewton(*baum("x^3"), -1, 1, false, gemeldet, fehler, abgebrochen);
    ASSERT_EQ(l->count(), 1);
    EXPECT_EQ(xWerte(*l)[0], 0.0L);
    EXPECT_GT(a.ereignisse, 100);
    EXPECT_EQ(a.sperren, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m.sucheLaeuft);

    // A zero near 0 is taken onto 0 only where f(0) is 0, at any scale.
    for (const auto& [term, stelle] : std::vector<std::pair<std::string, long double>>{
             {"x-10^(-5)", 1e-5L},
             {"10^(-9)*x-10^(-14)", 1e-5L},
             {"10^12*x+10^7", -1e-5L},
             {"x^3-10^(-15)", 1e-5L},
         }) {
        SCOPED_TRACE(term);
        l = m.nullPunkteMitNewton(*baum(term), -1, 1, false, gemeldet, fehler, abgebrochen);
        ASSERT_EQ(l->count(), 1);
        // (the search stops once its steps are within the rounding of x)
        EXPECT_NEAR(static_cast<double>(xWerte(*l)[0]), static_cast<double>(stelle), 1e-20);
    }

    // Many zeros: the search stops at 20.
    l = m.nullPunkteMitNewton(*baum("sin(10*x)"), -5, 5, false, gemeldet, fehler, abgebrochen);
    EXPECT_EQ(l->count(), 20);
    EXPECT_TRUE(abgebrochen);

    // Undefined start values set fehler and are skipped.
    fehler = false;
    l = m.nullPunkteMitNewton(*baum("sqrt(x)-1/2"), -1, 1, false, gemeldet, fehler, abgebrochen);
    EXPECT_TRUE(fehler);
    erwarteStellen(*l, {0.25L}, "sqrt");
}

// Newton's search keeps a place as a zero by the rounding of f's terms and
// of x, not by fixed bounds on f, f' or the step: at 10^(-9), 1 and 10^12, a
// slope 10^(-12) ... 10^(-20) is a slope, a positive minimum 10^(-17) ...
// 10^(-25) of the values around is no zero, and a multiple zero is found to
// the last digits (references exact: the data are rational).
TEST(Nullstellen, NewtonKeepsZerosByRoundingNotByFixedBounds)
{
    const struct {
        const char* term;
        long double li, re;
        std::vector<long double> stellen;
    } faelle[] = {
        {"10^(-12)*(x-0,5)", -1, 1, {0.5L}},
        {"10^(-20)*(x-5*10^(-9))", -1, 1, {5e-9L}},
        {"10^(-12)*(x-10^12)", 1e12L - 1, 1e12L + 1, {1e12L}},
        {"3*x^2+10^(-25)", -1, 1, {}},
        {"3*x^2+10^(-43)", -1e-6L, 1e-6L, {}},
        {"3*(x-10^12)^2+10^(-25)", 1e12L - 1, 1e12L + 1, {}},
        {"(x-0,5)^2", -1, 1, {0.5L}},
        {"(x-1)^3", 0, 2, {1}},
        {"(x-1)^4", 0, 2, {1}},
        {"(x-10^(-9))^2*(x+1)", -0.5L, 0.5L, {1e-9L}},
        {"x^2*e^x", -1, 1, {0}},
        {"coth(-x^2)", -5, 5, {}},
    };
    TDiffMethoden m;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        bool gemeldet = false, fehler = false, abgebrochen = false;
        auto l = m.nullPunkteMitNewton(*baum(f.term), f.li, f.re, false, gemeldet, fehler, abgebrochen);
        ASSERT_NE(l, nullptr);
        const std::vector<long double> ist = xWerte(*l);
        ASSERT_EQ(ist.size(), f.stellen.size());
        for (std::size_t i = 0; i < ist.size(); ++i)
            EXPECT_LE(std::fabs(ist[i] - f.stellen[i]), 1e-17L * std::fabs(f.stellen[i]))
                << static_cast<double>(ist[i]);
    }
}

// Newton's search at the scale of its data: zeros 10^(-9) apart near 0, at
// 1 and at 10^12 are each found once, neither taken onto 0 nor merged with
// a neighbour, whether the interval is [-1; 1] (the zeros lie between two
// start values) or as small as the zeros; in an interval at 10^18, where a
// step of 0,01 does not change the position, the search still ends. The
// references are exact: the data are rational or multiples of pi.
TEST(Nullstellen, NewtonFindsZerosAtTheScaleOfTheData)
{
    const long double pi = 3.14159265358979323846264338327950288L;
    const struct {
        const char* term;
        long double li, re;
        std::vector<long double> stellen;
    } faelle[] = {
        {"(x-10^(-9))*(x-3*10^(-9))*x", -1, 1, {0, 1e-9L, 3e-9L}},
        {"(x-10^(-9))*(x-3*10^(-9))*x", -1e-8L, 1e-8L, {0, 1e-9L, 3e-9L}},
        {"(x-10^(-9))*(x-3*10^(-9))*e^x", -1, 1, {1e-9L, 3e-9L}},
        {"(x-10^(-9))*(x-2*10^(-9))*(x-3*10^(-9))", -1, 1, {1e-9L, 2e-9L, 3e-9L}},
        {"x^3*(x-10^(-9))", -1, 1, {0, 1e-9L}},
        // (3x^2 - 3*10^(-18) cancels: the evaluation is 0 on a stretch
        // around 10^(-9), and each zero is listed once)
        {"(3*x^2-3*10^(-18))*e^(x^2)+(x^3-3*10^(-18)*x)*2*x*e^(x^2)", -1, 1, {-1e-9L, 1e-9L}},
        {"sin(10^9*x)", -1e-8L, 1e-8L, {-3 * pi * 1e-9L, -2 * pi * 1e-9L, -pi * 1e-9L, 0, pi * 1e-9L,
                                          2 * pi * 1e-9L, 3 * pi * 1e-9L}},
        {"(x-1)*(x-1-10^(-9))*e^x", 0, 2, {1, 1 + 1e-9L}},
        {"(x-1)*(x-1-3*10^(-9))*(x-1-10^(-9))", 0, 2, {1, 1 + 1e-9L, 1 + 3e-9L}},
        {"(x-10^12)*(x-10^12-10^(-3))", 1e12L - 1, 1e12L + 1, {1e12L, 1e12L + 1e-3L}},
        {"sin(x-10^12)", 1e12L - 5, 1e12L + 5, {1e12L - pi, 1e12L, 1e12L + pi}},
        {"x-10^18-1/2", 1e18L, 1e18L + 1, {1e18L + 0.5L}},
    };
    TDiffMethoden m;
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " in [" + std::to_string(static_cast<double>(f.li)) + "; " +
                     std::to_string(static_cast<double>(f.re)) + "]");
        bool gemeldet = false, fehler = false, abgebrochen = false;
        auto l = m.nullPunkteMitNewton(*baum(f.term), f.li, f.re, false, gemeldet, fehler, abgebrochen);
        ASSERT_NE(l, nullptr);
        erwarteGenaueStellen(*l, f.stellen);
    }
}

// On the longest interval the tab allows, [-500; 500], the search starts
// only where the grid's values hint at a zero, and still finds every zero:
// three 10^(-9) apart, zeros of a cubic, of a bell curve that tends to a
// constant, of a function whose Newton steps run away from its zero (a
// cube root: the change of sign finds it), and the first 20 zeros of tan,
// not its poles. References exact or to 40 digits.
TEST(Nullstellen, NewtonOnTheLongestIntervalFindsEveryZero)
{
    const long double pi = 3.14159265358979323846264338327950288L;
    const long double wurzelLn2 = 0.8325546111576977563531646448952010476L;
    std::vector<long double> tan20;
    for (int k = -159; k <= -140; ++k)
        tan20.push_back(k * pi);
    const struct {
        const char* term;
        std::vector<long double> stellen;
        bool abgebrochen;
    } faelle[] = {
        {"(x-10^(-9))*(x-2*10^(-9))*(x-3*10^(-9))", {1e-9L, 2e-9L, 3e-9L}, false},
        {"x^3-x", {-1, 0, 1}, false},
        {"e^(-x^2)-1/2", {-wurzelLn2, wurzelLn2}, false},
        {"sqrt3(x)*e^x", {0}, false},
        {"sqrt3(x-1/2)", {0.5L}, false},
        {"tan(x)", tan20, true},
        {"1/x", {}, false},
    };
    TDiffMethoden m;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        bool gemeldet = false, fehler = false, abgebrochen = false;
        auto l = m.nullPunkteMitNewton(*baum(f.term), -500, 500, false, gemeldet, fehler, abgebrochen);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(abgebrochen, f.abgebrochen);
        erwarteGenaueStellen(*l, f.stellen);
    }
}

// A change of sign across a pole is no zero, however close the pole lies
// to a start value of the grid: beside 0, where f is 10^60 times the size
// of the data, the bisection from [0; h] ends 2^(-128) h from 0 with |f|
// far below that, but growing with every step. A zero beside a double
// pole, whose bisection passes the pole first, one beside a simple pole
// outside the interval and that of a cube root, where Newton's steps lead
// away, are found to the last digits (the bisection's 128 steps end 2^(-128)
// of a grid step wide, 3*10^(-11) of the zero's size). At 10^(-9), 1 and
// 10^12 (the variable scaled); the zero 10^(-30) of the data is exact.
TEST(Nullstellen, NewtonTellsAZeroFromAPoleBesideIt)
{
    const struct {
        const char* x;  // the variable at the scale
        long double re;
    } skalen[] = {{"(x*10^9)", 1e-9L}, {"x", 1}, {"(x/10^12)", 1e12L}};
    for (const auto& s : skalen) {
        auto term = [&s](std::string t) {
            for (std::size_t i = t.find('X'); i != std::string::npos; i = t.find('X', i))
                t.replace(i, 1, s.x);
            return t;
        };
        const long double null = 1e-30L * s.re;
        const struct {
            std::string term;
            std::vector<long double> stellen;
        } faelle[] = {
            {term("1/(10^(-60)-X)"), {}},
            {term("1/((X-2)*((X-0,7)^100*(X+0,3)^100-X))"), {}},
            {term("(X-10^(-30))*e^X/((X-10^(-40))^2*(X-1))"), {null}},
            {term("(X-10^(-30))*e^X/((X+10^(-40))*(X-1))"), {null}},
            {term("sqrt3(X-10^(-30))"), {null}},
        };
        TDiffMethoden m;
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.term);
            bool gemeldet = false, fehler = false, abgebrochen = false;
            auto l = m.nullPunkteMitNewton(*baum(f.term), 0, s.re, false, gemeldet, fehler, abgebrochen);
            ASSERT_NE(l, nullptr);
            erwarteGenaueStellen(*l, f.stellen);
        }
    }
}

// A zero of even order beside a simple one, where f keeps its sign: it is
// found where f and f' vanish together (f 0 at its extreme value within the
// rounding of its terms), at 10^(-9), 1 and 10^12, whatever the interval's
// grid, on the term as the tab prepares it; an extreme value a tiny part of
// the data above 0 is no zero. References exact: the data are rational.
TEST(Nullstellen, NewtonFindsAZeroOfEvenOrderBesideASimpleOne)
{
    const struct {
        const char* term;
        long double li, re;
        std::vector<long double> stellen;
    } faelle[] = {
        {"(x-0,1)^2*(x-0,105)", -5, 5, {0.1L, 0.105L}},
        {"(x-0,1)^2*(x-0,105)", -1, 1, {0.1L, 0.105L}},
        {"(x-0,1)^2*(x-0,105)", 0, 1, {0.1L, 0.105L}},
        {"(x-1)^2*(x-1,05)", -5, 5, {1, 1.05L}},
        {"(x-1)^2*(x-1,005)", -5, 5, {1, 1.005L}},
        {"(x-1)^2*(x-1,05)", -500, 500, {1, 1.05L}},
        {"(x-10^(-9))^2*(x-1,05*10^(-9))", -1, 1, {1e-9L, 1.05e-9L}},
        {"(x-10^12)^2*(x-1,05*10^12)", 1e12L - 500, 1e12L + 500, {1e12L}},
        {"(x-0,1)^2*(x+0,105)+10^(-25)", -1, 1, {-0.105L}},
        {"(x-10^12)^2*(x-10^12+5)+10^(-5)", 1e12L - 10, 1e12L + 10, {1e12L - 5}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " in [" + std::to_string(static_cast<double>(f.li)) + "; " +
                     std::to_string(static_cast<double>(f.re)) + "]");
        TDiffMethoden m;
        m.berechnungAnalysis = TBerechnungAnalysis::berechneNullstellenNumerisch;
        m.aufbauen(f.term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree);
        ASSERT_NE(m.funktionsTermtree, nullptr);
        bool gemeldet = false, fehler = false, abgebrochen = false;
        auto l = m.nullPunkteMitNewton(*m.funktionsTermtree, f.li, f.re, false, gemeldet, fehler, abgebrochen);
        ASSERT_NE(l, nullptr);
        const std::vector<long double> ist = xWerte(*l);
        EXPECT_EQ(ist.size(), f.stellen.size());
        for (std::size_t i = 0; i < ist.size() && i < f.stellen.size(); ++i)
            EXPECT_LE(std::fabs(ist[i] - f.stellen[i]), 1e-17L * std::fabs(f.stellen[i]))
                << static_cast<double>(ist[i]);
    }
}

// A zero of one case of abs counts where the argument has that case's sign
// beyond the solver's digits: a zero a tiny part of the data off the
// argument's own zero, at 10^(-9), 1 and 10^12, is kept; one on it is
// counted once.
TEST(Nullstellen, ACaseZeroBesideTheArgumentsZeroKeepsItsSign)
{
    const struct {
        const char* term;
        std::vector<long double> stellen;
    } faelle[] = {
        {"abs(x-10^(-9))+x-10^(-9)-2*10^(-21)", {1e-9L + 1e-21L}},
        {"abs(x-1)+x-1-2*10^(-12)", {1 + 1e-12L}},
        {"abs(x-10^12)+x-10^12-2", {1e12L + 1}},
        {"abs(x-1)*e^x+(x-1-2*10^(-12))*e^x", {1 + 1e-12L}},
        {"abs(x-1)+x-1", {}},
        {"abs(x-1)-(x-1)^2", {0, 1, 2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.term);
        TDiffMethoden m;
        bool gemeldet = false;
        auto l = m.nullPunkteFallweise(*baum(f.term), gemeldet, 0);
        ASSERT_NE(l, nullptr);
        const std::vector<long double> ist = xWerte(*l);
        ASSERT_EQ(ist.size(), f.stellen.size());
        for (std::size_t i = 0; i < ist.size(); ++i)
            EXPECT_LE(std::fabs(ist[i] - f.stellen[i]), 1e-14L * std::max(1.0L, std::fabs(f.stellen[i])))
                << static_cast<double>(ist[i]);
    }
}

// Newton's search takes the values of f and f' at all its start values in
// one pass of treeValues: they must be exactly those that funktionsWertBei
// gives one by one (value and whether it exists), or the search would find
// other zeros.
TEST(Nullstellen, NewtonStartValuesAllAtOnceAsOneByOne)
{
    const char* terme[] = {"sin(x)", "sin(x)+cos(x)", "cos(2*x)", "x^3-3*x", "1/x", "x+1/x",
                           "ln(x)/x", "x*ln(x)", "ln(x^2-4)", "sqrt(x)-1/2", "e^(-x^2)",
                           "x/(x^2-1)", "tan(x)", "(x^2-1)*e^(-x)", "sin(10*x)", "x^(1/3)"};
    const struct {
        long double li, re;
    } intervalle[] = {{-5, 5}, {-4, 4}, {-2, 2}, {-0.5L, 3.7L}};
    for (const char* text : terme) {
        auto f = baum(text);
        std::unique_ptr<TDiffTermTree> a(f->copy());
        a->derive(TZahlDarstellung::alsDezimalZahl);
        ASSERT_TRUE(a->noError()) << text;
        for (TDiffTermTree* t : {f.get(), a.get()})
            for (const auto& iv : intervalle) {
                std::vector<long double> xs;
                for (long double s = iv.li; s <= iv.re; s += 0.01L)
                    xs.push_back(s);
                std::vector<long double> werte(xs.size());
                std::vector<int> fehler(xs.size());
                t->treeValues(xs, werte, fehler);
                t->resetError();
                int verschieden = 0;
                for (std::size_t k = 0; k < xs.size(); ++k) {
                    long double y = 0;
                    const bool einzeln = funktionsWertBei(*t, xs[k], y);
                    const bool aufEinmal = fehler[k] == 0 && std::isfinite(werte[k]);
                    if (einzeln != aufEinmal || (einzeln && y != werte[k]))
                        ++verschieden;
                }
                EXPECT_EQ(verschieden, 0) << (t == f.get() ? "f = " : "f' of ") << text << " in ["
                                          << static_cast<double>(iv.li) << "; "
                                          << static_cast<double>(iv.re) << "]";
            }
    }
}

TEST(Schnittpunkte, ParallelIdenticalAndCrossing)
{
    TDiffMethoden m;
    AnalysisAnzeige a;
    a.an.insert("RadioButtonAlgebraisch");
    m.anzeige = &a;
    bool gemeldet = false, fehler = false;
    EXPECT_TRUE(m.schnittPunkte(*baum("x"), *baum("x+1"), gemeldet)->empty());
    EXPECT_TRUE(gemeldet);
    EXPECT_TRUE(m.schnittPunkte(*baum("x+x"), *baum("2*x"), gemeldet)->empty());
    EXPECT_TRUE(m.schnittPunkteNumerisch(*baum("x+x"), *baum("2*x"), -5, 5, gemeldet, fehler)
                    ->empty());
    EXPECT_EQ(a.ergebnisse, (std::vector<std::string>{
                                "Es gibt keine Schnittpunkte, da die Graphen echt parallel verlaufen",
                                "Die Funktionsterme sind identisch", "Die Funktionen sind identisch"}));

    auto s = m.schnittPunkte(*baum("x^2"), *baum("x+2"), gemeldet);
    erwarteStellen(*s, {-1, 2}, "algebraic");
    EXPECT_EQ(static_cast<const TTPunkt*>(s->getElemN(0))->punkt.art, TPunktArt::Schnittpunkt);
    EXPECT_FALSE(m.regelliste.empty());
    EXPECT_EQ(static_cast<const TString*>(m.regelliste.getElemN(0))->getValue(),
              "Die Funktionsterme werden gleichgesetzt");

    a.an.erase("RadioButtonAlgebraisch");
    a.ergebnisse.clear();
    s = m.schnittpunktListeAlgebraischNumerisch(*baum("x^2"), *baum("x+2"));
    erwarteStellen(*s, {-1, 2}, "Newton");
    EXPECT_EQ(a.ergebnisse, (std::vector<std::string>{
                                "Die Schnittstellenberechnung wird auf das Intervall [-50;50] beschränkt"}));
}

TEST(Nullstellen, SolverFailureIsExplained)
{
    TDiffMethoden m;
    AnalysisAnzeige a;
    a.an.insert("RadioButtonAlgebraisch");
    m.anzeige = &a;
    m.berechnungAnalysis = TBerechnungAnalysis::berechneNullstellen;
    bool gemeldet = false;
    EXPECT_TRUE(m.nullPunkte(*baum("x+sin(x)+1"), true, gemeldet)->empty());
    EXPECT_TRUE(gemeldet);
    ASSERT_EQ(a.ergebnisse.size(), 1u);
    EXPECT_EQ(a.ergebnisse[0], "Für diese/n Term sind keine (vollständigen) Lösungsverfahren implementiert.");
}

// A polynomial beyond the solver's degree limit is refused with that
// limit, not with a rule on denominators it does not have; a power of a sum
// beside another term of the variable ((x-0,7)^1000-x, which the solver
// would multiply out for half a minute) without being handed to it.
TEST(Nullstellen, APolynomBeyondTheDegreeLimitIsRefusedForItsDegree)
{
    for (const char* term : {"(x-0,7)^50+x", "(x-0,7)^1000-x", "(x-0,7)^2000+x"}) {
        SCOPED_TRACE(term);
        TDiffMethoden m;
        AnalysisAnzeige a;
        a.an.insert("RadioButtonAlgebraisch");
        m.anzeige = &a;
        m.berechnungAnalysis = TBerechnungAnalysis::berechneNullstellen;
        bool gemeldet = false;
        auto t = baum(term);
        EXPECT_TRUE(m.nullPunkte(*t, true, gemeldet)->empty());
        EXPECT_TRUE(gemeldet);
        EXPECT_TRUE(t->exponentenFehler);
        ASSERT_EQ(a.ergebnisse.size(), 1u);
        EXPECT_EQ(a.ergebnisse[0], "Der Grad eines im Funktionsterm vorkommenden Polynoms darf nicht größer als 10 "
                                   "sein - außer bei Potenztermen oder multiquadratischen Termen");
    }
    // a power term and a sum of powers of one base still go to the solver
    for (const char* term : {"(x-0,7)^2000-3", "2000*(x-0,7)^1999+1"}) {
        SCOPED_TRACE(term);
        TDiffMethoden m;
        m.berechnungAnalysis = TBerechnungAnalysis::berechneNullstellen;
        bool gemeldet = false;
        EXPECT_FALSE(m.nullPunkte(*baum(term), false, gemeldet)->empty());
    }
}

}  // namespace

}  // namespace test_diffUnit_nullstellenTest
