// The numeric rules on identities that the zero proof decides, and the
// bound search on gaps at the nodes of the strips it sums: the sum of an
// identity is 0 from a proof, at every scale and with the tab's most
// strips; a gap is named, not summed over.

#include "tests/calculus/analysisAufgabe.h"

#include "core/funktionsWert.h"
#include "symbolic/Inttermclss.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace test_regelBeweisTest {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

using A = TAlgorithmenArt;

constexpr const auto& regeln = alleRegeln;

std::unique_ptr<TIntTermTree> baum(const std::string& s)
{
    auto t = std::make_unique<TIntTermTree>(s, "x", TOption{});
    t->build();
    EXPECT_TRUE(t->noError()) << s;
    return t;
}

// The centre of mass task for term on [links; rechts], typed into tab as
// the window does and built.
void schwerpunktAufgabe(TAnalysisMethoden& m, AnalysisAnzeige& tab, TBerechnungAnalysis berechnung,
                        const char* term, const char* links, const char* rechts)
{
    m.anzeige = &tab;
    m.berechnungAnalysis = berechnung;
    tab.texte["LabeledEditFunktion"] = term;
    tab.texte["LabeledEditFunktionsvariable"] = "x";
    tab.grenzen(links, rechts);
    ASSERT_FALSE(m.aufbauen(term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty());
}

struct Intervall {
    const char *links, *rechts;
    long double a, b;
};

// The rule's sum of t over [links; rechts] with n strips, as a value or an
// area: the proved 0, without a message, within half a second.
void bewiesenNull(TIntTermTree& t, const char* links, const char* rechts, long double a, long double b, int n,
                  TAlgorithmenArt regel, bool flaeche)
{
    TAnalysisMethoden m;
    AnalysisAnzeige tab;
    tab.grenzen(links, rechts);
    m.anzeige = &tab;
    std::string fehler = "alt";
    const auto start = RechenUhr::now();
    const long double w = m.integralNumerisch(t, a, b, n, regel, flaeche, fehler);
    EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), 0.5 * RechenUhr::langsamkeit);
    EXPECT_EQ(fehler, "");
    EXPECT_EQ(w, 0);
}

constexpr Intervall skalen[] = {
    {"10^(-9)", "2*10^(-9)", 1e-9L, 2e-9L},
    {"1", "10", 1, 10},
    {"10^12", "2*10^12", 1e12L, 2e12L},
};

} // namespace

// e^(ln(x)) = x and sqrt(x^3) = x*sqrt(x) hold wherever the terms are
// defined, and the sign and the amount of an identity are 0 with it: the
// sum of each rule is 0, signed and as an area, with 5000 and 10000 strips
// at each scale, within a click. Before, e^(ln(x))-x and
// sqrt(x^3)-x*sqrt(x) were 0 only by the simplifier and balls, and their
// signs, whose balls tell no sign of 0, got the message that the values
// cost too much, as did the sign of (x^(1/3))^3-x, which only the
// simplifier takes to 0.
TEST(RegelBeweisTest, RulesGiveTheProvedZeroOfAnIdentityItsSignAndItsAmount)
{
    for (const char* identitaet : {"e^(ln(x))-x", "sqrt(x^3)-x*sqrt(x)", "e^(1-2*ln(x))-e/x^2",
                                   "(x^3)^(1/2)-x*sqrt(x)", "(x^(1/3))^3-x"}) {
        for (const std::string& term : {std::string(identitaet), "sign(" + std::string(identitaet) + ")",
                                        "abs(" + std::string(identitaet) + ")"}) {
            auto t = baum(term);
            for (const Intervall& s : skalen) {
                for (const int n : {5000, 10000}) {
                    for (const A regel : regeln) {
                        for (const bool flaeche : {false, true}) {
                            SCOPED_TRACE(term + " on [" + s.links + "; " + s.rechts + "] n=" + std::to_string(n) +
                                         " rule " + std::to_string(static_cast<int>(regel)) +
                                         (flaeche ? " area" : ""));
                            bewiesenNull(*t, s.links, s.rechts, s.a, s.b, n, regel, flaeche);
                        }
                    }
                }
            }
        }
    }
}

// The same forms beside a small part that is no identity keep that part:
// their sum is not 0, or the values are said to cost too much; never the
// 0 of an identity.
TEST(RegelBeweisTest, NearIdentitiesAreNoZero)
{
    for (const char* term : {"e^(ln(x))-x+10^(-30)*x", "sqrt(x^3)-x*sqrt(x)+10^(-30)",
                             "sign(e^(ln(x))-x+10^(-30))", "abs(sqrt(x^3)-x*sqrt(x)-10^(-30))"}) {
        auto t = baum(term);
        for (const int n : {10, 10000}) {
            SCOPED_TRACE(std::string(term) + " n=" + std::to_string(n));
            TAnalysisMethoden m;
            AnalysisAnzeige tab;
            tab.grenzen("1", "10");
            m.anzeige = &tab;
            std::string fehler;
            const long double w = m.integralNumerisch(*t, 1, 10, n, A::integralSimpson, false, fehler);
            if (fehler.empty())
                EXPECT_NE(w, 0);
            else
                EXPECT_EQ(fehler, ungenaueWerteMeldung);
        }
    }
}


// The bound search asks every node it sums over, not only the last strip's:
// a gap at an earlier node, whose value at the rounded node is finite and
// small beside the typed area, was summed over, and the search said that
// the area is not reached. Now the gap is named, at three scales, for
// both directions and both rules (the middle of a parabola at 0,1 with
// width 0,04); a search beside a gap keeps its bound. Far out and far in
// the evaluator finds the divisor near 0 itself.
TEST(RegelBeweisTest, TheBoundSearchNamesAGapAtAnyNodeItSums)
{
    const char* const ungeteilt = "Die Funktion ist nicht im gesamten Intervall definiert: Der Funktionswert ist "
                                  "nicht definiert - an der Stelle ";
    const std::string nahe =
        "Die Funktion ist nicht im gesamten Intervall definiert: Division durch 0 oder durch eine Zahl nahe bei 0";
    const struct {
        const char *term, *start, *inhalt, *breite;
        bool trapeze, rechts;
        std::string zeile;
        bool meldung;
    } faelle[] = {
        {"1/(10*x-1)", "0", "10^30", "0,01", true, true, std::string(ungeteilt) + "0,1", true},
        {"e^(-x)/(10*x-1)", "0", "10^30", "0,01", true, true, std::string(ungeteilt) + "0,1", true},
        {"e^(-x)/(10*x-1)", "0", "10^30", "0,04", false, true, std::string(ungeteilt) + "0,1", true},
        {"e^x/(10*x+1)", "0", "10^30", "0,01", true, false, std::string(ungeteilt) + "-0,1", true},
        {"10^(-30)/(10*x-1)+1", "0", "5", "0,01", false, true, std::string(ungeteilt) + "0,1", true},
        // (the evaluator itself finds these divisors near 0)
        {"e^(-x)/(3*10^5*x-2)", "0", "10^30", "1/300000", true, true, nahe, true},
        {"1/(3*x-3*10^12-1)", "10^12", "10^30", "1/3", true, true, nahe, true},
        {"1/(x+1)", "0", "1", "0,01", true, true, "Näherungswert für die rechte Grenze: 1,71", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " from " + f.start + " width " + f.breite +
                     (f.trapeze ? " trapezoids" : " Simpson") + (f.rechts ? " right" : " left"));
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        m.anzeige = &tab;
        m.berechnungAnalysis = f.rechts ? TBerechnungAnalysis::berechneRechteGrenzeNumerisch
                                        : TBerechnungAnalysis::berechneLinkeGrenzeNumerisch;
        tab.texte["LabeledEditFunktion"] = f.term;
        tab.texte["LabeledEditFunktionsvariable"] = "x";
        tab.texte["LabeledEditBreiteSehnentrapeze"] = f.breite;
        if (f.trapeze)
            tab.an.insert("RadioButtonSehnenTrapeze");
        tab.grenzen(f.start, f.inhalt);
        ASSERT_FALSE(
            m.aufbauen(f.term, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty());
        TCalculator c;
        const auto start = RechenUhr::now();
        c.calcGrenzeNumerisch(m, f.rechts);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        if (f.meldung) {
            EXPECT_THAT(tab.meldungen, ::testing::ElementsAre(f.zeile));
            EXPECT_THAT(tab.ergebnisse, IsEmpty());
        } else {
            EXPECT_THAT(tab.meldungen, IsEmpty());
            EXPECT_THAT(tab.ergebnisse, Contains(HasSubstr(f.zeile)));
        }
    }
}


// The numeric centroid of an area: a term that is 0 wherever it is defined
// has no area, decided by the zero proof over the midpoints of its
// rectangles; the rounding of its parts gave ln(2*x)-ln(2)-ln(x) on
// [0,9; 1,5] the centroid (1,0025; 4,2*10^(-20)) with 1000 rectangles.
// A graph above the axis keeps its centroid.
TEST(RegelBeweisTest, TheNumericCentroidOfAnIdentityIsNone)
{
    struct Tab : AnalysisAnzeige {
        int n = 10;
        int spinWert(const std::string&) const override { return n; }
    };
    const struct {
        const char *term, *links, *rechts;
        const char* zeile;
    } faelle[] = {
        {"ln(2*x)-ln(2)-ln(x)", "0,9", "1,5", "Es ist keine Schwerpunktberechnung möglich"},
        {"ln(2*x)-ln(2)-ln(x)", "10^(-9)", "2*10^(-9)", "Es ist keine Schwerpunktberechnung möglich"},
        {"ln(2*x)-ln(2)-ln(x)", "10^12", "2*10^12", "Es ist keine Schwerpunktberechnung möglich"},
        {"tan(2*x)-2*tan(x)/(1-tan(x)^2)", "0,9", "1,5", "Es ist keine Schwerpunktberechnung möglich"},
        {"e^(ln(x))-x", "1", "10", "Es ist keine Schwerpunktberechnung möglich"},
        {"sin(x)^2+cos(x)^2-1", "10^12", "2*10^12", "Es ist keine Schwerpunktberechnung möglich"},
        {"x^2", "0", "3", "Schwerpunkt: (2,24"},
    };
    for (const auto& f : faelle) {
        for (const int n : {10, 1000}) {
            SCOPED_TRACE(std::string(f.term) + " on [" + f.links + "; " + f.rechts + "] n=" + std::to_string(n));
            TAnalysisMethoden m;
            Tab tab;
            tab.n = n;
            ASSERT_NO_FATAL_FAILURE(schwerpunktAufgabe(m, tab, TBerechnungAnalysis::berechneSchwerpunktNumerisch,
                                                       f.term, f.links, f.rechts));
            TCalculator c;
            c.calcSchwerpunkt(m, true);
            EXPECT_THAT(tab.meldungen, IsEmpty());
            EXPECT_THAT(tab.ergebnisse, Contains(HasSubstr(f.zeile)));
        }
    }
}

// arcsin(x)+arccos(x) = pi/2 on [-1; 1] and arctan(x)+arctan(1/x) = pi/2
// where x > 0 are proved, as sin(x)^2+cos(x)^2 = 1 is: every rule's sum,
// signed and as an area, and those of their signs and amounts, is the 0
// of the proof at each scale, with the tab's most strips, within a click.
// Before, the sums were the rounding of the values, or the values were
// said to cost too much.
TEST(RegelBeweisTest, RulesGiveTheProvedZeroOfTheArcIdentities)
{
    const struct {
        const char *term, *links, *rechts;
        long double a, b;
    } faelle[] = {
        {"arcsin(x)+arccos(x)-pi/2", "-1", "1", -1, 1},
        {"arcsin(x)+arccos(x)-pi/2", "0,2", "0,7", 0.2L, 0.7L},
        {"arcsin(x*10^9)+arccos(x*10^9)-pi/2", "-10^(-9)", "10^(-9)", -1e-9L, 1e-9L},
        {"arcsin(x/10^12)+arccos(x/10^12)-pi/2", "-10^12", "10^12", -1e12L, 1e12L},
        {"arctan(x)+arctan(1/x)-pi/2", "10^(-9)", "2*10^(-9)", 1e-9L, 2e-9L},
        {"arctan(x)+arctan(1/x)-pi/2", "1", "10", 1, 10},
        {"arctan(x)+arctan(1/x)-pi/2", "10^12", "2*10^12", 1e12L, 2e12L},
        {"arctan(x)+arctan(1/x)+pi/2", "-10", "-1", -10, -1},
    };
    for (const auto& f : faelle) {
        for (const std::string& term :
             {std::string(f.term), "sign(" + std::string(f.term) + ")", "abs(" + std::string(f.term) + ")"}) {
            auto t = baum(term);
            for (const int n : {10, 10000}) {
                for (const A regel : regeln) {
                    for (const bool flaeche : {false, true}) {
                        SCOPED_TRACE(term + " on [" + f.links + "; " + f.rechts + "] n=" + std::to_string(n) +
                                     " rule " + std::to_string(static_cast<int>(regel)) + (flaeche ? " area" : ""));
                        bewiesenNull(*t, f.links, f.rechts, f.a, f.b, n, regel, flaeche);
                    }
                }
            }
        }
    }
}

// The same identity where it does not hold, or beside a small part, is no
// 0: arctan(x)+arctan(1/x)-pi/2 is -pi where x < 0.
TEST(RegelBeweisTest, ArcIdentitiesOutsideTheirIntervalAreNoZero)
{
    const struct {
        const char* term;
        long double a, b, wert;
    } faelle[] = {
        {"arctan(x)+arctan(1/x)-pi/2", -10, -1, -9 * std::numbers::pi_v<long double>},
        {"arcsin(x)+arccos(x)-pi/2+10^(-30)*x", 0, 1, 0.5e-30L},
        {"arctan(x)+arctan(1/x)-pi/2+10^(-30)", 1, 10, 9e-30L},
    };
    for (const auto& f : faelle) {
        auto t = baum(f.term);
        SCOPED_TRACE(f.term);
        TAnalysisMethoden m;
        std::string fehler;
        const long double w = m.integralNumerisch(*t, f.a, f.b, 10, A::integralSimpson, false, fehler);
        EXPECT_EQ(fehler, "");
        EXPECT_NEAR(static_cast<double>(w / f.wert), 1, 1e-9);
    }
}

// The algebraic centroid decides the area 0 on exact values: a term that
// expands to 0, or whose antiderivative has the same value at both bounds
// (-cos(x) at -1 and 1), has none; a term that expands to a polynomial has
// its centroid from that polynomial exactly: sin(2x)-2sin(x)cos(x)+
// 10^(-20)x is 10^(-20)x, whose area 4,95*10^(-19) on [1; 10] lay within
// the rounding of its antiderivative's values, and was taken as 0. An area
// that no proof decides and that lies within that rounding is said to be
// so, not taken as 0.
TEST(RegelBeweisTest, TheAlgebraicCentroidDecidesTheAreaOnExactValues)
{
    const std::string keine = "Der Graph ist entweder die x-Achse oder er liegt z.T. oberhalb und unterhalb der "
                              "x-Achse. Daher ist keine Schwerpunktberechnung möglich";
    const std::string rundung = "Der Flächeninhalt lässt sich nicht von 0 unterscheiden: er liegt innerhalb der "
                                "Rundung der Werte der Stammfunktion an den Grenzen. Daher ist keine "
                                "Schwerpunktberechnung möglich";
    const struct {
        const char *term, *links, *rechts;
        std::string zeile;
        bool meldung;
    } faelle[] = {
        {"sin(2*x)-2*sin(x)*cos(x)+10^(-20)*x", "1", "10",
         "Schwerpunkt: (6,72727272727273;3,36363636363636*10^(-20))", false},
        {"sin(2*x)-2*sin(x)*cos(x)+10^(-20)*x", "10^(-9)", "2*10^(-9)",
         "Schwerpunkt: (1,55555555555556*10^(-9);7,77777777777778*10^(-30))", false},
        {"sin(2*x)-2*sin(x)*cos(x)+10^(-20)*x", "10^12", "2*10^12",
         "Schwerpunkt: (1555555555555,56;7,77777777777778*10^(-9))", false},
        {"sin(2*x)-2*sin(x)*cos(x)", "1", "10", keine, true},
        {"sin(x)^2+cos(x)^2-1", "10^12", "2*10^12", keine, true},
        {"x", "-1", "1", keine, true},
        {"sin(x)", "-1", "1", keine, true},
        {"sin(x)+10^(-20)", "-1", "1", rundung, true},
        {"x^2", "0", "3", "Schwerpunkt: (2,25;2,7)", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " on [" + f.links + "; " + f.rechts + "]");
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        ASSERT_NO_FATAL_FAILURE(
            schwerpunktAufgabe(m, tab, TBerechnungAnalysis::berechneSchwerpunkt, f.term, f.links, f.rechts));
        TCalculator c;
        const auto start = RechenUhr::now();
        c.calcSchwerpunkt(m, false);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        if (f.meldung) {
            EXPECT_THAT(tab.meldungen, ::testing::ElementsAre(f.zeile));
            EXPECT_THAT(tab.ergebnisse, Contains("Es ist keine Schwerpunktberechnung möglich"));
        } else {
            EXPECT_THAT(tab.meldungen, IsEmpty());
            EXPECT_THAT(tab.ergebnisse, Contains(f.zeile));
        }
    }
}

// The numeric centroid between two graphs takes the widths of its
// rectangles from the difference term, as the single graph takes its
// heights: graphs that are the same (sin(2x) and 2sin(x)cos(x), arcsin(x)
// and pi/2-arccos(x), whose values cross each other within their rounding
// everywhere) enclose nothing, and a difference that the rounded values of both graphs lose
// (x^2-1 and (x^2-1)*(1+10^(-20)), between -1 and 1) is exact, where the
// sum of |f - g| was 0 and no centroid was given.
TEST(RegelBeweisTest, TheNumericCentroidBetweenGraphsTakesTheDifference)
{
    const struct {
        const char *f, *g;
        const char* zeile;
    } faelle[] = {
        {"sin(x)^2", "1-cos(x)^2", "Es existiert keine eingeschlossene Fläche"},
        {"sin(2*x)", "2*sin(x)*cos(x)", "Die Graphen sind identisch: Es existiert keine eingeschlossene Fläche"},
        {"tan(2*x)", "2*tan(x)/(1-tan(x)^2)", "Die Graphen sind identisch: Es existiert keine eingeschlossene Fläche"},
        {"arcsin(x)", "pi/2-arccos(x)", "Die Graphen sind identisch: Es existiert keine eingeschlossene Fläche"},
        {"x^2-1", "(x^2-1)*(1+10^(-20))", ";-0,799999600000"},
        {"x^2-10^(-18)", "(x^2-10^(-18))*(1+10^(-20))", ";-7,99999600000"},
        {"x", "x^2", "Schwerpunkt der eingeschlossenen Fläche: (0,5;0,400000049999"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " and " + f.g);
        struct Tab : AnalysisAnzeige {
            int spinWert(const std::string&) const override { return 1000; }
        };
        TAnalysisMethoden m;
        Tab tab;
        m.anzeige = &tab;
        m.berechnungAnalysis = TBerechnungAnalysis::berechneSchwerpunktZwischenNumerisch;
        tab.texte["LabeledEditFunktion"] = f.f;
        tab.texte["LabeledEditWeitereFunktion"] = f.g;
        tab.texte["LabeledEditFunktionsvariable"] = "x";
        ASSERT_FALSE(
            m.aufbauen(f.f, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty());
        ASSERT_FALSE(m.aufbauen(f.g, "Eingabe Funktionsterm", "", 0, "LabeledEditWeitereFunktion",
                                m.weitererFunktionstermTree)
                         .empty());
        TCalculator c;
        const auto start = RechenUhr::now();
        c.calcSchwerpunktZwischen(m, true);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        EXPECT_THAT(tab.ergebnisse, Contains(HasSubstr(f.zeile)));
    }
}


namespace {

// The task of the centre of mass between the graphs f and g, typed into
// tab as the window does and built.
void schwerpunktZwischenAufgabe(TAnalysisMethoden& m, AnalysisAnzeige& tab, const char* f, const char* g)
{
    m.anzeige = &tab;
    m.berechnungAnalysis = TBerechnungAnalysis::berechneSchwerpunktZwischen;
    tab.texte["LabeledEditFunktion"] = f;
    tab.texte["LabeledEditWeitereFunktion"] = g;
    tab.texte["LabeledEditFunktionsvariable"] = "x";
    ASSERT_FALSE(m.aufbauen(f, "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", m.funktionsTermtree).empty());
    ASSERT_FALSE(
        m.aufbauen(g, "Eingabe Funktionsterm", "", 0, "LabeledEditWeitereFunktion", m.weitererFunktionstermTree)
            .empty());
}

} // namespace

// Between two polynomial graphs each piece has its centroid from the exact
// polynomials, at any scale s: x^2 and x^2+(x^2-2)*(x^2-2-10^(-7)) (x read
// as x/s) enclose beside +-sqrt(2) two pieces of the area 5,9*10^(-23),
// within the rounding of the antiderivative's values there, which were left
// out; x^2 and x^2+10^(-20)*(x^2-2) enclose 3,8*10^(-20), whose
// y-coordinate 0,4 came out as 1 from the rounding of f^2 - g^2.
// References from SymPy on the exact intersections.
TEST(RegelBeweisTest, TheAlgebraicCentroidBetweenGraphsIsExactOnThinPieces)
{
    struct Stelle {
        long double x, y; // in units of s and s^2
    };
    const Stelle seite{1.41421358005076440168868540458L, 2.000000049999998875000003125L};
    const std::vector<Stelle> duenn = {{-seite.x, seite.y}, {0, 1.80952389285714264880953683036L}, seite};
    const std::vector<Stelle> flach = {{0, 0.399999999999999999992L}};
    const struct {
        const char *f, *g;
        long double s;
        const std::vector<Stelle>& punkte;
    } faelle[] = {
        {"x^2", "x^2+10^18*(x^2-2*10^(-18))*(x^2-(2+10^(-7))*10^(-18))", 1e-9L, duenn},
        {"x^2", "x^2+(x^2-2)*(x^2-2-10^(-7))", 1, duenn},
        {"x^2", "x^2+10^(-24)*(x^2-2*10^24)*(x^2-(2+10^(-7))*10^24)", 1e12L, duenn},
        {"x^2", "x^2+10^(-20)*(x^2-2*10^(-18))", 1e-9L, flach},
        {"x^2", "x^2+10^(-20)*(x^2-2)", 1, flach},
        {"x^2+10^(-20)*x^2-2*10^(-20)", "x^2", 1, flach},
        {"x^2", "x^2+10^(-20)*(x^2-2*10^24)", 1e12L, flach},
    };
    constexpr long double eps = std::numeric_limits<long double>::epsilon();
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " and " + f.g);
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        ASSERT_NO_FATAL_FAILURE(schwerpunktZwischenAufgabe(m, tab, f.f, f.g));
        const auto start = RechenUhr::now();
        const std::unique_ptr<TSortListe> liste = m.schwerpunkt(*m.funktionsTermtree, *m.weitererFunktionstermTree);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        EXPECT_THAT(tab.meldungen, IsEmpty());
        ASSERT_EQ(liste->count(), static_cast<int>(f.punkte.size()));
        for (std::size_t i = 0; i < f.punkte.size(); ++i) {
            SCOPED_TRACE(i);
            const TVektorR2 p = static_cast<const TTPunkt*>(liste->getElemN(static_cast<int>(i)))->punkt.v;
            const Stelle soll{f.punkte[i].x * f.s, f.punkte[i].y * f.s * f.s};
            EXPECT_LE(std::fabs(p.x - soll.x), 8 * eps * f.s) << static_cast<double>(p.x);
            EXPECT_LE(std::fabs(p.y - soll.y), 8 * eps * std::fabs(soll.y)) << static_cast<double>(p.y);
        }
    }
}

// A piece between graphs that are no polynomials with rational
// coefficients, whose area lies within the rounding of the
// antiderivative's values and is not proved 0, is said to be so, not left
// out without a word: x^2 and x^2+(x-sqrt(2))*(x-sqrt(2)-10^(-7)) enclose
// 1,7*10^(-22) (x read as x/s).
TEST(RegelBeweisTest, AnUndecidedPieceBetweenGraphsIsNamed)
{
    const struct {
        const char *g, *stelle;
    } faelle[] = {
        {"x^2+10^9*(x-sqrt(2)*10^(-9))*(x-(sqrt(2)+10^(-7))*10^(-9))", "[1,4142135623731*10^(-9);"},
        {"x^2+(x-sqrt(2))*(x-sqrt(2)-10^(-7))", "[1,4142135623731;1,4142136623731]"},
        {"x^2+10^(-12)*(x-sqrt(2)*10^12)*(x-(sqrt(2)+10^(-7))*10^12)", "[1414213562373,1;"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.g);
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        ASSERT_NO_FATAL_FAILURE(schwerpunktZwischenAufgabe(m, tab, "x^2", f.g));
        TCalculator c;
        const auto start = RechenUhr::now();
        c.calcSchwerpunktZwischen(m, false);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        ASSERT_EQ(tab.meldungen.size(), 1U);
        EXPECT_THAT(tab.meldungen[0], ::testing::StartsWith("Der Flächeninhalt der Teilfläche im Intervall "));
        EXPECT_THAT(tab.meldungen[0], HasSubstr(f.stelle));
        EXPECT_THAT(tab.meldungen[0], ::testing::EndsWith("lässt sich nicht von 0 unterscheiden: er liegt innerhalb "
                                                          "der Rundung der Werte der Stammfunktion an den Grenzen. "
                                                          "Daher ist für sie keine Schwerpunktberechnung möglich"));
        EXPECT_THAT(tab.ergebnisse, Contains("Es ist keine Schwerpunktberechnung möglich - evtl. gibt es "
                                             "Definitionslücken"));
    }
}


namespace {

struct Punkt {
    long double x, y; // in units of s
};

} // namespace

// Between graphs that are no polynomials with rational coefficients the
// integrands are made of the typed trees themselves, not of a text of
// their difference with 15 digits: x^2 and sqrt(2)*x had the x-coordinate
// 0,707106781186557 (x read as x/s, y as y/s). x^2 and
// x^2+10^(-20)*(x-sqrt(2))*(x-sqrt(3)) had no intersections, and so no
// centroid; the rounded coefficients of its difference (sqrt(2)*sqrt(3)
// to 64 bits) hold the thin piece's area to about 10^(-17) of it, so its
// centroid is held to the 15 digits shown. References from SymPy.
TEST(RegelBeweisTest, TheCentroidBetweenGraphsKeepsTheDigitsOfTheTypedTerms)
{
    const Punkt wurzel{0.707106781186547524400844362105L, 0.8L};
    const Punkt duenn{1.57313218497098617116456753286L, 2.47979589711327123927881260937L};
    constexpr long double eng = 64 * std::numeric_limits<long double>::epsilon();
    const struct {
        const char *f, *g;
        long double s;
        Punkt soll;
        long double genau; // relative
    } faelle[] = {
        {"10^9*x^2", "sqrt(2)*x", 1e-9L, wurzel, eng},
        {"x^2", "sqrt(2)*x", 1, wurzel, eng},
        {"10^(-12)*x^2", "sqrt(2)*x", 1e12L, wurzel, eng},
        {"10^9*x^2", "10^9*x^2+10^(-11)*(x-sqrt(2)*10^(-9))*(x-sqrt(3)*10^(-9))", 1e-9L, duenn, 1e-15L},
        {"x^2", "x^2+10^(-20)*(x-sqrt(2))*(x-sqrt(3))", 1, duenn, 1e-15L},
        {"10^(-12)*x^2", "10^(-12)*x^2+10^(-32)*(x-sqrt(2)*10^12)*(x-sqrt(3)*10^12)", 1e12L, duenn, 1e-15L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " and " + f.g);
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        ASSERT_NO_FATAL_FAILURE(schwerpunktZwischenAufgabe(m, tab, f.f, f.g));
        const auto start = RechenUhr::now();
        const std::unique_ptr<TSortListe> liste = m.schwerpunkt(*m.funktionsTermtree, *m.weitererFunktionstermTree);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        EXPECT_THAT(tab.meldungen, IsEmpty());
        EXPECT_THAT(tab.ergebnisse, IsEmpty());
        ASSERT_EQ(liste->count(), 1);
        const TVektorR2 p = static_cast<const TTPunkt*>(liste->getElemN(0))->punkt.v;
        EXPECT_LE(std::fabs(p.x - f.soll.x * f.s), f.genau * f.soll.x * f.s) << static_cast<double>(p.x);
        EXPECT_LE(std::fabs(p.y - f.soll.y * f.s), f.genau * f.soll.y * f.s) << static_cast<double>(p.y);
    }
}

// Graphs that differ by far less than the rounding of their values
// intersect where their simplified difference is 0: the check of the
// solutions at the typed equation dropped them all (x^2 and
// x^2+10^(-20)*(x-sqrt(2))*(x-sqrt(3)) at sqrt(2) and sqrt(3); sin(x) and
// sin(x)+10^(-20)*(x^2-2) at -sqrt(2) and sqrt(2)); x read as x/s.
TEST(RegelBeweisTest, GraphsOfAThinDifferenceIntersect)
{
    constexpr long double w2 = std::numbers::sqrt2_v<long double>;
    constexpr long double w3 = std::numbers::sqrt3_v<long double>;
    const struct {
        const char *f, *g;
        long double s, links, rechts;
    } faelle[] = {
        {"10^9*x^2", "10^9*x^2+10^(-11)*(x-sqrt(2)*10^(-9))*(x-sqrt(3)*10^(-9))", 1e-9L, w2, w3},
        {"x^2", "x^2+10^(-20)*(x-sqrt(2))*(x-sqrt(3))", 1, w2, w3},
        {"10^(-12)*x^2", "10^(-12)*x^2+10^(-32)*(x-sqrt(2)*10^12)*(x-sqrt(3)*10^12)", 1e12L, w2, w3},
        {"sin(x)", "sin(x)+10^(-20)*(x^2-2)", 1, -w2, w2},
    };
    constexpr long double genau = 8 * std::numeric_limits<long double>::epsilon();
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.f) + " and " + f.g);
        TAnalysisMethoden m;
        AnalysisAnzeige tab;
        ASSERT_NO_FATAL_FAILURE(schwerpunktZwischenAufgabe(m, tab, f.f, f.g));
        bool gemeldet = true;
        const auto start = RechenUhr::now();
        const std::unique_ptr<TSortListe> punkte =
            m.schnittPunkte(*m.funktionsTermtree, *m.weitererFunktionstermTree, gemeldet);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - start).count(), RechenUhr::langsamkeit);
        EXPECT_FALSE(gemeldet);
        ASSERT_EQ(punkte->count(), 2);
        const long double x[2] = {static_cast<const TTPunkt*>(punkte->getElemN(0))->punkt.v.x,
                                  static_cast<const TTPunkt*>(punkte->getElemN(1))->punkt.v.x};
        EXPECT_LE(std::fabs(x[0] - f.links * f.s), genau * w3 * f.s) << static_cast<double>(x[0]);
        EXPECT_LE(std::fabs(x[1] - f.rechts * f.s), genau * w3 * f.s) << static_cast<double>(x[1]);
    }
}

} // namespace test_regelBeweisTest
