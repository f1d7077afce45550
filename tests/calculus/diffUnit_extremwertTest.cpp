/*
 * Checks how an optimum on an interval is chosen once the local extrema of a target function are
 * known. A Problem fills punktListe, either from a curve sketch or from given points, and the
 * tests then run the interval filter, the boundary check or the two selection methods on it. These
 * steps share the state of one TDiffMethoden object: points leave or join punktListe, dashed lines
 * go into ListeVonStrecken and explanations into regelliste. The tests read the lists back as
 * plain values, so the order of the entries counts as well as their content.
 */
#include "calculus/diffUnit.h"

#include "symbolic/Inttermclss.h"
#include "tests/calculus/punktListen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_diffUnit_extremwertTest {

namespace {

using ::testing::ElementsAreArray;
using A = TPunktArt;

// Plain coordinates of a drawn line, so that gmock can compare whole lists. The defaulted
// comparison is exact, which suits expected values such as 1.25 and 1.5625 because binary floating
// point holds them without rounding.
struct Strecke {
    long double x1, y1, x2, y2;
    bool operator==(const Strecke&) const = default;
};

// An extremal problem whose target function is already in one variable:
// the extreme points of the sketch go into punktListe as the task puts them
// there, then the interval filter and the boundary check run.
struct Problem {
    TDiffMethoden m;

    Problem(const std::string& ziel, long double links, long double rechts)
    {
        m.berechnungAnalysis = TBerechnungAnalysis::berechneExtremProblem;
        m.grlinks = links;
        m.grrechts = rechts;
        m.funktionsTermtree = std::make_unique<TIntTermTree>(ziel, "x", TOption{}, 3);
        m.funktionsTermtree->build();
        std::string e1, e2, e3;
        std::unique_ptr<TSortListe> punkte;
        bool anwendbar = false, konstante = false;
        // The sketch gets 0 and 0 instead of the interval, so extrema beyond it are found too:
        // x^3-3*x on [0;1,5] still delivers its maximum at -1, which the filter must then remove.
        EXPECT_TRUE(m.kurvendiskussion(*m.funktionsTermtree, TDiskussion::nurExtremwerte, false, 0, 0,
                                       e1, e2, e3, punkte, anwendbar, konstante))
            << ziel;
        // The points are copied because the list in punkte is destroyed when the constructor ends.
        // The null test is needed since a failed EXPECT_TRUE does not leave the constructor.
        for (int i = 0; punkte != nullptr && i < punkte->count(); ++i)
            m.punktListe.insert(punkte->getElemN(i)->copy());
        // Drops whatever the sketch wrote, so that regeln() returns just the lines of the steps
        // under test.
        m.regelliste.clear();
    }

    // Only the given points, for the cases the sketch cannot make.
    Problem(const std::string& ziel, long double links, long double rechts,
            const std::vector<Punkt>& punkte)
    {
        // The points need not be extrema of ziel. The term serves to give the values at the two
        // ends, so a test can combine heights that no single function would produce.
        m.grlinks = links;
        m.grrechts = rechts;
        m.funktionsTermtree = std::make_unique<TIntTermTree>(ziel, "x", TOption{}, 3);
        m.funktionsTermtree->build();
        for (const Punkt& p : punkte)
            m.punktListe.insert(new TTPunkt(TVektorR2{p.x, p.y}, p.art, clRed));
    }

    std::vector<Punkt> punkte() { return punkteAus(m.punktListe); }
    std::vector<Strecke> strecken()
    {
        std::vector<Strecke> v;
        for (int i = 0; i < m.ListeVonStrecken.count(); ++i) {
            // The cast is unchecked and relies on ListeVonStrecken holding TTFarbStreckeR2
            // entries. Colour and style are tested here for each line, so the cases need to list
            // coordinates only.
            const auto* s = static_cast<const TTFarbStreckeR2*>(m.ListeVonStrecken.getElemN(i));
            EXPECT_EQ(s->farbe, clRed);
            EXPECT_EQ(s->style, TPenStyle::psDash);
            v.push_back({s->strecke.punkt1.x, s->strecke.punkt1.y, s->strecke.punkt2.x,
                         s->strecke.punkt2.y});
        }
        return v;
    }
    std::vector<std::string> regeln() { return textZeilen(m.regelliste); }
};

TEST(Extremwertproblem, InteriorAndBoundaryOptima)
{
    const struct {
        const char* ziel;
        long double links, rechts;
        // False means that the interval is unbounded on that side. The flags reach the filter
        // alone; randWertePruefen takes no arguments and still looks at the ends in grlinks and
        // grrechts.
        bool linkerRand, rechterRand;
        std::vector<Punkt> punkte;
        // A line runs from the boundary point straight to the x-axis, as from (2;4) to (2;0). An
        // end whose value is 0 still gets its line, with both points equal.
        std::vector<Strecke> strecken;
        std::vector<std::string> zeilen;
    } faelle[] = {
        // The minimum stays inside; the higher end is a boundary maximum.
        {"x^2", -1, 2, true, true,
         {{A::Tiefpunkt, 0, 0}, {A::Randmaximum, 2, 4}},
         {{2, 4, 2, 0}},
         {"Es existiert ein rechtes Randmaximum (2;4)"}},
        // Equal ends below the maximum: both are boundary minima.
        {"x*(4-x)", 0, 4, true, true,
         {{A::Randminimum, 0, 0}, {A::Hochpunkt, 2, 4}, {A::Randminimum, 4, 0}},
         {{0, 0, 0, 0}, {4, 0, 4, 0}},
         {"Es existiert ein linkes Randminimum (0;0)", "Es existiert ein rechtes Randminimum (4;0)"}},
        // Both interior extrema lose against the ends.
        {"x^3-3*x", -3, 3, true, true,
         {{A::Randminimum, -3, -18}, {A::Randmaximum, 3, 18}},
         {{-3, -18, -3, 0}, {3, 18, 3, 0}},
         {"Es existiert ein linkes Randminimum (-3;-18)",
          "Daher kommt der Tiefpunkt (1;-2) für das Minimum nicht mehr in Betracht",
          "Es existiert ein rechtes Randmaximum (3;18)",
          "Daher kommt der Hochpunkt (-1;2) für das Maximum nicht mehr in Betracht"}},
        // Both interior extrema win; the maximum at -1 lies outside.
        {"x^3-3*x", 0, 1.5L, true, true,
         {{A::Randmaximum, 0, 0}, {A::Tiefpunkt, 1, -2}},
         {{0, 0, 0, 0}},
         {"Der Hochpunkt(-1;2) kommt nicht in Betracht, da er nicht im angegebenen Intervall "
          "liegt",
          "Es existiert ein linkes Randmaximum (0;0)"}},
        // Unbounded on the left: the maximum at -1 stays; neither end
        // beats an extremum.
        {"x^3-3*x", 0, 1.5L, false, true, {{A::Hochpunkt, -1, 2}, {A::Tiefpunkt, 1, -2}}, {}, {}},
        // Ends with decimals.
        {"x^2", -0.5L, 1.25L, true, true,
         {{A::Tiefpunkt, 0, 0}, {A::Randmaximum, 1.25L, 1.5625L}},
         {{1.25L, 1.5625L, 1.25L, 0}},
         {"Es existiert ein rechtes Randmaximum (1,25;1,56)"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.ziel) + " on [" + std::to_string(static_cast<double>(f.links)) +
                     ";" + std::to_string(static_cast<double>(f.rechts)) + "]");
        Problem p(f.ziel, f.links, f.rechts);
        // The filter has to run before the boundary check. For x^3-3*x on [0;1,5] the maximum 2 at
        // -1 would otherwise beat the left end value 0, and no boundary maximum would be found, as
        // the case with the unbounded left side shows.
        p.m.entferneExtremaAusserhalb(f.linkerRand, f.rechterRand);
        p.m.randWertePruefen();
        EXPECT_THAT(p.punkte(), ElementsAreArray(f.punkte));
        EXPECT_THAT(p.strecken(), ElementsAreArray(f.strecken));
        EXPECT_THAT(p.regeln(), ElementsAreArray(f.zeilen));
    }
}

// With equal heights the leftmost point is returned, all of them stay in the list and no line is
// written. With different heights the losers are removed and one line names the winner: of the
// minima -4, -1 and -4 the middle one goes, and (0;-4) is reported although (3;-4) stays as well.
TEST(Extremwertproblem, OnlyTheHighestMaximumAndTheLowestMinimumStay)
{
    Problem gleich("x", -5, 5, {{A::Hochpunkt, -1, 3}, {A::Hochpunkt, 1, 3}});
    TPunkt h;
    ASSERT_TRUE(gleich.m.hoechsteHochPunkte(h));
    EXPECT_EQ(h.v.x, -1);
    EXPECT_EQ(gleich.punkte().size(), 2u);
    EXPECT_TRUE(gleich.regeln().empty());

    Problem verschieden("x", -5, 5,
                        {{A::Hochpunkt, -1, 2}, {A::Tiefpunkt, 0, -4}, {A::Hochpunkt, 1, 3},
                         {A::Tiefpunkt, 2, -1}, {A::Tiefpunkt, 3, -4}});
    ASSERT_TRUE(verschieden.m.hoechsteHochPunkte(h));
    EXPECT_EQ(h.v.x, 1);
    TPunkt t;
    ASSERT_TRUE(verschieden.m.tiefsteTiefpunkte(t));
    EXPECT_EQ(t.v.x, 0);
    EXPECT_THAT(verschieden.punkte(),
                ElementsAreArray({Punkt{A::Tiefpunkt, 0, -4}, Punkt{A::Hochpunkt, 1, 3},
                                  Punkt{A::Tiefpunkt, 3, -4}}));
    EXPECT_THAT(verschieden.regeln(),
                ElementsAreArray({"Da mehrere (lokale) Hochpunkte vorhanden sind, wird nur der "
                                  "Hochpunkt mit der größten Ordinate betrachtet: (1;3)",
                                  "Da mehrere (lokale) Tiefpunkte vorhanden sind, wird nur der "
                                  "Tiefpunkt mit der kleinsten Ordinate betrachtet: (0;-4)"}));

    // Without a point of the wanted kind both methods return false and leave the list as it is.
    Problem keine("x", -5, 5, {{A::Sattelpunkt, 0, 0}});
    EXPECT_FALSE(keine.m.hoechsteHochPunkte(h));
    EXPECT_FALSE(keine.m.tiefsteTiefpunkte(t));
    EXPECT_EQ(keine.punkte().size(), 1u);
}

// One undefined end stops the whole check. 1/x has the value 1 at the right end of [0;1], yet no
// point or line is made for it; the one explanation names the side that failed.
TEST(Extremwertproblem, BoundaryCheckNeedsBothEnds)
{
    Problem links("1/x", 0, 1, {});
    links.m.randWertePruefen();
    EXPECT_THAT(links.regeln(),
                ElementsAreArray({"Eine Randwertüberprüfung findet nicht statt, da die Zielfunktion "
                                  "am linken Rand des angegebenen Intervalls nicht definiert ist"}));
    EXPECT_TRUE(links.punkte().empty());
    EXPECT_TRUE(links.strecken().empty());

    Problem rechts("1/x", -1, 0, {});
    rechts.m.randWertePruefen();
    EXPECT_THAT(rechts.regeln(),
                ElementsAreArray({"Eine Randwertüberprüfung findet nicht statt, da die Zielfunktion "
                                  "am rechten Rand des angegebenen Intervalls nicht definiert ist"}));
}

// A fixed absolute tolerance would merge 10^(-17) with 2*10^(-17), and a coarse relative one would
// merge 10^12 with 10^12+1. The x values are compared exactly, so the ends must enter the points
// unrounded.
TEST(Extremwertproblem, EndValuesAreComparedAtTheirOwnScale)
{
    // 10^(-17) and 2*10^(-17) are two values: the lower end is the boundary
    // minimum, the higher the boundary maximum, at every scale.
    const struct {
        const char* ziel;
        long double links, rechts;
    } faelle[] = {{"10^(-17)*x", 1, 2}, {"x", 1e-17L, 2e-17L}, {"x", 1e12L, 1e12L + 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ziel);
        Problem p(f.ziel, f.links, f.rechts, {});
        p.m.randWertePruefen();
        const std::vector<Punkt> punkte = p.punkte();
        ASSERT_EQ(punkte.size(), 2u);
        EXPECT_EQ(punkte[0].art, A::Randminimum);
        EXPECT_EQ(punkte[0].x, f.links);
        EXPECT_EQ(punkte[1].art, A::Randmaximum);
        EXPECT_EQ(punkte[1].x, f.rechts);
    }
    // A constant target has equal ends: both are boundary minima and maxima.
    Problem konstant("2", 1, 3, {});
    konstant.m.randWertePruefen();
    // Two ends with two kinds each give four points, so punktListe must keep points that share the
    // same coordinates.
    EXPECT_EQ(konstant.punkte().size(), 4u);
}

// The left end has the value -9 and the right end -1. Both minima at height -1 must go, each with
// its own line, and not just the first one found. As there is no maximum inside, the higher end
// becomes the boundary maximum, although its value equals that of the dropped minima.
TEST(Extremwertproblem, EveryEqualLowestMinimumGivesWayToALowerEnd)
{
    // Two minima of the same height, both above the left end.
    Problem p("-x^2", -3, 1, {{A::Tiefpunkt, -1, -1}, {A::Tiefpunkt, 1, -1}});
    p.m.randWertePruefen();
    EXPECT_THAT(p.punkte(), ElementsAreArray({Punkt{A::Randminimum, -3, -9},
                                              Punkt{A::Randmaximum, 1, -1}}));
    EXPECT_THAT(p.regeln(),
                ElementsAreArray({"Es existiert ein linkes Randminimum (-3;-9)",
                                  "Daher kommt der Tiefpunkt (-1;-1) für das Minimum nicht mehr in "
                                  "Betracht",
                                  "Daher kommt der Tiefpunkt (1;-1) für das Minimum nicht mehr in "
                                  "Betracht",
                                  "Es existiert ein rechtes Randmaximum (1;-1)"}));
}

// Maxima and minima are named in the explanation, while a saddle point is just called "Punkt". The
// point at 0,5 lies inside, so it stays and gets no line.
TEST(Extremwertproblem, PointsOutsideAreNamedByTheirKind)
{
    Problem p("x", 0, 1,
              {{A::Hochpunkt, -2, 1}, {A::Tiefpunkt, -1, 0}, {A::SattelpunktRL, 0.5L, 0},
               {A::Sattelpunkt, 2, 1}});
    p.m.entferneExtremaAusserhalb(true, true);
    EXPECT_THAT(p.punkte(), ElementsAreArray({Punkt{A::SattelpunktRL, 0.5L, 0}}));
    EXPECT_THAT(p.regeln(),
                ElementsAreArray({"Der Hochpunkt(-2;1) kommt nicht in Betracht, da er nicht im "
                                  "angegebenen Intervall liegt",
                                  "Der Tiefpunkt(-1;0) kommt nicht in Betracht, da er nicht im "
                                  "angegebenen Intervall liegt",
                                  "Der Punkt(2;1) kommt nicht in Betracht, da er nicht im "
                                  "angegebenen Intervall liegt"}));
}

}  // namespace

}  // namespace test_diffUnit_extremwertTest
