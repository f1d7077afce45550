// The tour heuristics, seeded: closed tours through every city once, never
// shorter than the brute-force optimum; their limits and sizes; the display
// switches; stopping; and the small and degenerate cases that must end.

#include "graphTestHilfe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace test_tspclssTest {

namespace {

using THeuristik = void (TTsp::*)();

struct Heuristik {
    const char* name;
    THeuristik lauf;
};

const std::vector<Heuristik> heuristiken = {
    {"bestInsertion", &TTsp::bestInsertion},
    {"modInsertion", &TTsp::modInsertion},
    {"ruinRecreate", &TTsp::ruinRecreate},
    {"thresholdAccepting", &TTsp::thresholdAccepting},
    {"greatDeluge", &TTsp::greatDeluge},
    {"AmeisenAlgorithmus", &TTsp::AmeisenAlgorithmus},
};

std::string stadtName(int i)
{
    return std::string(1, static_cast<char>('A' + i));
}

// n cities at random points of a 200 x 200 square (no two at one place).
void staedte(TTestTsp& g, int n, unsigned saat)
{
    std::mt19937 zufall(saat);
    for (int i = 0; i < n; ++i) {
        g.insertSingleNode(knoten(stadtName(i)));
        g.orte[stadtName(i)] = {static_cast<double>(zufall() % 200), static_cast<double>(zufall() % 200) + i / 8.0};
    }
}

// The shortest round trip, over all orders of the cities after the first.
double optimum(const TTestTsp& g, int n)
{
    std::string rest;
    for (int i = 1; i < n; ++i)
        rest += stadtName(i);
    double beste = 1e300;
    do
        beste = std::min(beste, laenge(g, "A" + rest + "A"));
    while (std::next_permutation(rest.begin(), rest.end()));
    return beste;
}

bool geschlossenDurchJedeStadt(const std::string& tour, int n)
{
    if (static_cast<int>(tour.size()) != n + 1 || tour.front() != tour.back())
        return false;
    std::string innen = tour.substr(1);
    std::sort(innen.begin(), innen.end());
    for (int i = 0; i < n; ++i)
        if (innen[static_cast<std::size_t>(i)] != 'A' + i)
            return false;
    return true;
}

TEST(TspClssTest, EveryHeuristicGivesAClosedTourNoShorterThanTheOptimum)
{
    for (int n = 2; n <= 8; ++n)
        for (const Heuristik& h : heuristiken) {
            SCOPED_TRACE(std::string(h.name) + ", " + std::to_string(n) + " Städte");
            TTestTsp g;
            staedte(g, n, static_cast<unsigned>(100 + n));
            g.saat = static_cast<std::uint64_t>(n);
            (g.*h.lauf)();
            ASSERT_FALSE(g.wege.empty());
            for (const std::string& tour : g.wege)
                EXPECT_TRUE(geschlossenDurchJedeStadt(tour, n)) << tour;
            const double gefunden = laenge(g, g.wege.back());
            EXPECT_GE(gefunden, optimum(g, n) - 1e-9);
            const double erwartet = h.lauf == &TTsp::modInsertion ? std::rint(gefunden) : gefunden;
            EXPECT_NEAR(g.bestLaenge, erwartet, 1e-9);
            EXPECT_TRUE(g.bestListe->empty());
        }
}

TEST(TspClssTest, TheSameSeedGivesTheSameTours)
{
    for (const Heuristik& h : heuristiken) {
        SCOPED_TRACE(h.name);
        std::vector<std::string> wege[2];
        for (auto& w : wege) {
            TTestTsp g;
            staedte(g, 7, 5);
            g.saat = 42;
            (g.*h.lauf)();
            w = g.wege;
        }
        EXPECT_EQ(wege[0], wege[1]);
    }
}

TEST(TspClssTest, BestInsertionPutsTheThirdCityIntoTheFirstOfTwoEqualPlaces)
{
    TTestTsp g;
    staedte(g, 3, 1);
    g.bestInsertion();
    EXPECT_EQ(g.wege, std::vector<std::string>{"ACBA"});
}

TEST(TspClssTest, RuinSizesAndThresholdLimits)
{
    struct Ruin {
        int staedte;
        double faktor;
        int anzahl;
    };
    for (const Ruin& r : {Ruin{2, 0.5, 0}, Ruin{3, 0.5, 1}, Ruin{4, 0.5, 2}, Ruin{5, 0.5, 2}, Ruin{7, 0.5, 4},
                          Ruin{10, 0.5, 5}, Ruin{4, 0.1, 1}, Ruin{6, 1.0, 4}}) {
        SCOPED_TRACE(std::to_string(r.staedte) + " Städte, Faktor " + std::to_string(r.faktor));
        TTestTsp g;
        staedte(g, r.staedte, 3);
        g.zerstoerungsFaktor = r.faktor;
        EXPECT_EQ(g.zerstoerungsAnzahl(), r.anzahl);
    }
    struct Grenzen {
        int staedte;
        TTsp::TSchwellenGrenzen grenzen;
    };
    for (const Grenzen& f : {Grenzen{5, {50, 500}}, Grenzen{9, {90, 900}}, Grenzen{10, {30, 300}},
                             Grenzen{29, {87, 870}}, Grenzen{30, {60, 600}}, Grenzen{50, {100, 1000}}}) {
        SCOPED_TRACE(f.staedte);
        EXPECT_EQ(TTsp::schwellenGrenzen(f.staedte), f.grenzen);
    }
}

// With all distances equal, every trial tour is as long as the current one
// and counts as a failure: the search tries exactly the outer limit of
// moves, measuring the tour once before and once after. Fewer than five
// cities allow no move at all; the search must end all the same.
TEST(TspClssTest, ThresholdAcceptingCountsEqualLengthsAsFailures)
{
    for (int n : {3, 4, 5, 9, 10}) {
        SCOPED_TRACE(n);
        TTestTsp g;
        for (int i = 0; i < n; ++i)
            g.insertSingleNode(knoten(stadtName(i)));
        g.thresholdAccepting();
        const int versuche = TTsp::schwellenGrenzen(n).aussen;
        EXPECT_EQ(g.qualitaetsAufrufe, n * (versuche + 2));
        ASSERT_EQ(g.wege.size(), 1u);
        EXPECT_TRUE(geschlossenDurchJedeStadt(g.wege.front(), n));
    }
}

TEST(TspClssTest, DisplaySwitches)
{
    struct Fall {
        const char* name;
        THeuristik lauf;
        bool demo;
        std::size_t anzeigen;
    };
    // With alles set: best insertion shows the first insertion of its
    // demonstration and then only the result; ruin and recreate and the
    // modified insertion show their result once.
    const std::vector<Fall> faelle = {
        {"bestInsertion, Demonstration", &TTsp::bestInsertion, true, 2},
        {"ruinRecreate", &TTsp::ruinRecreate, false, 2},
        {"modInsertion", &TTsp::modInsertion, false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestTsp g;
        staedte(g, 6, 9);
        g.demo = f.demo;
        g.alles = true;
        (g.*f.lauf)();
        EXPECT_EQ(g.wege.size(), f.anzeigen);
        EXPECT_FALSE(g.alles);
    }
    TTestTsp g;
    staedte(g, 6, 9);
    g.demo = true;
    g.bestInsertion();
    EXPECT_EQ(g.wege.size(), 5u);   // four insertions and the result
}

TEST(TspClssTest, StopEndsTheToursWithoutAResult)
{
    // The great deluge and the ant colony process user events themselves.
    for (THeuristik lauf : {&TTsp::greatDeluge, &TTsp::AmeisenAlgorithmus}) {
        TTestTsp g;
        staedte(g, 6, 4);
        TAbbruchNachEreignissen abbruch(g.stop, 3);
        const TDiensteInstallation installiert(abbruch);
        (g.*lauf)();
        EXPECT_TRUE(g.wege.empty());
        EXPECT_EQ(abbruch.anzahlNachrichtenVerarbeitet, 3);
    }
    // Best insertion tests stop after each insertion it shows.
    TTestTsp g;
    staedte(g, 6, 4);
    g.demo = true;
    g.nachAusgabe = [&g] { g.stop = true; };
    g.bestInsertion();
    EXPECT_EQ(g.wege.size(), 1u);
    EXPECT_EQ(g.wege.front().size(), 4u);
}

TEST(TspClssTest, SmallAndDegenerateGraphsEnd)
{
    for (const Heuristik& h : heuristiken) {
        SCOPED_TRACE(h.name);
        for (int n : {0, 1}) {
            TTestTsp g;
            staedte(g, n, 2);
            (g.*h.lauf)();
            EXPECT_TRUE(g.wege.empty());
        }
        // Two cities at one place make the ant's weights undefined; it then
        // takes the last city of its list.
        TTestTsp g;
        staedte(g, 5, 2);
        g.orte["B"] = g.orte["A"];
        (g.*h.lauf)();
        ASSERT_FALSE(g.wege.empty());
        EXPECT_TRUE(geschlossenDurchJedeStadt(g.wege.back(), 5));
    }
    // The pheromone matrices hold 50 cities.
    TTestTsp gross;
    staedte(gross, 51, 2);
    gross.AmeisenAlgorithmus();
    EXPECT_TRUE(gross.wege.empty());
}

} // namespace

}  // namespace test_tspclssTest
