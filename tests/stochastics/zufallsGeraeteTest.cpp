// The random devices and series of TDeskriptivMethoden, on fixed seeds.

#include "stochastics/deskriptivUnit.h"

#include "platform/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>

namespace test_zufallsGeraeteTest {

namespace {

using G = TZufallsGeraet;
using M = TZufallsModus;

long long summe(const std::vector<long long>& v)
{
    // The start value 0LL makes std::accumulate add in long long; with a plain 0 the running sum
    // would be an int.
    return std::accumulate(v.begin(), v.end(), 0LL);
}

// The throws listed in a memo line ("3, 5, 1,    2, ...").
long long wuerfeImMemo(const std::string& zeile)
{
    // Counts separators, not numbers, so a throw is counted only if a comma and a blank follow it.
    // Wider gaps between experiments do no harm: "3, 5, 1,    2, " holds four matches and gives 4.
    long long n = 0;
    // Stepping by 2 moves past the separator just found; without it find would return the same
    // position for ever.
    for (std::size_t i = 0; (i = zeile.find(", ", i)) != std::string::npos; i += 2)
        ++n;
    return n;
}

TEST(ZufallsGeraete, DrawingPinGivesSideNearItsProbability)
{
    // The fixed seed makes the draws repeatable, so the tolerance check below comes out the same
    // on each run.
    RandomSeed(71);
    TDeskriptivMethoden d;
    const TZufallsErgebnis e = d.wuerfeln(G::zwecke, M::alleAusfaelle, 100000, 0);
    ASSERT_TRUE(e.ok);
    ASSERT_EQ(e.absolut.size(), 2u);
    EXPECT_EQ(summe(e.absolut), 100000);
    // Standard deviation of a relative frequency over 100000 throws with p = 0.63, about 0.0015,
    // so four of them allow roughly 0.006 either way.
    const double sigma = std::sqrt(0.63 * 0.37 / 100000);
    EXPECT_NEAR(static_cast<double>(e.relativ[0]), 0.63, 4 * sigma);
    EXPECT_EQ(d.zufallsListe.geraet, G::zwecke);
    EXPECT_EQ(d.zufallsListe.werte, e.relativ);
    ASSERT_EQ(e.memo.size(), 1u);
    EXPECT_EQ(wuerfeImMemo(e.memo[0]), 100000);
    // Looks at the third character of the memo: a one-letter outcome and its comma take the first
    // two places, so the separating blank must come third.
    EXPECT_EQ(e.memo[0].substr(0, 3).back(), ' ');
    EXPECT_EQ(TDeskriptivMethoden::ausgabeTabelle(G::zwecke, M::alleAusfaelle, 0, 0).zeilen,
              (std::vector<std::string>{"Seite (S)", "Rücken (R)"}));
}

TEST(ZufallsGeraete, CuboidDieFacesHaveTheirWeights)
{
    RandomSeed(7);
    TDeskriptivMethoden d;
    const TZufallsErgebnis e = d.wuerfeln(G::quader, M::alleAusfaelle, 60000, 0);
    ASSERT_EQ(e.relativ.size(), 6u);
    // The weights add up to 1 and mirror each other, index i matching index 5 - i.
    const double erwartet[] = {0.25, 0.15, 0.1, 0.1, 0.15, 0.25};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(static_cast<double>(e.relativ[static_cast<std::size_t>(i)]), erwartet[i], 0.01);
    }
}

TEST(ZufallsGeraete, LaplaceDevicesAndDigitsCoverTheirOutcomes)
{
    struct Fall {
        G g;
        int k;
        std::string erste;
        std::string letzte;
    };
    const Fall faelle[] = {{G::muenze, 2, "Zahl (Z)", "Wappen (W)"}, {G::tetraeder, 4, "1", "4"},
                           {G::hexaeder, 6, "1", "6"}, {G::oktaeder, 8, "1", "8"}, {G::ziffern, 10, "0", "9"}};
    // Seeded once for the whole table, so the draws of a case depend on the cases before it;
    // reordering or adding cases changes the numbers that the tolerances are tested on.
    RandomSeed(3);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.k);
        TDeskriptivMethoden d;
        const auto t = TDeskriptivMethoden::ausgabeTabelle(f.g, M::alleAusfaelle, 0, 0);
        // Must be fatal, since front() and back() on an empty list would be undefined.
        ASSERT_EQ(static_cast<int>(t.zeilen.size()), f.k);
        EXPECT_EQ(t.zeilen.front(), f.erste);
        EXPECT_EQ(t.zeilen.back(), f.letzte);
        const TZufallsErgebnis e = d.wuerfeln(f.g, M::alleAusfaelle, 20000, 0);
        ASSERT_EQ(static_cast<int>(e.relativ.size()), f.k);
        for (long double r : e.relativ)
            EXPECT_NEAR(static_cast<double>(r), 1.0 / f.k, 0.02);
    }
    TDeskriptivMethoden d;
    const TZufallsErgebnis e = d.wuerfeln(G::ziffern, M::alleAusfaelle, 200, 0);
    // The first and last digit must both turn up. In 200 throws a given digit stays away with a
    // chance of 0.9^200, below one in a billion.
    for (const char* z : {"0, ", "9, "})
        EXPECT_NE(e.memo[0].find(z), std::string::npos) << z;
}

TEST(ZufallsGeraete, WaitingTimeModesCountEveryExperimentAndEveryThrow)
{
    struct Fall {
        G g;
        M modus;
        // Number of successes to wait for in the erfolge cases, where 1 is worded "ersten" and 3
        // "3-ten"; the other modes here pass 0.
        int x;
        std::string schluss;
        double mittel;
        double toleranz;
    };
    // The expected means follow from the probabilities: 1/0.5 = 2 for the coin, 3 * 6 = 18 for the
    // third hit on a die, 6 * (1 + 1/2 + ... + 1/6) = 14.7 for a full series, 10 for one digit and
    // 1/0.63, about 1.59, for the drawing pin.
    const Fall faelle[] = {
        {G::muenze, M::geometrisch, 0,
         "Durchschnittliche Anzahl der Würfe bis zum ersten Auftreten von Zahl: ", 2, 0.2},
        {G::hexaeder, M::erfolge, 3,
         "Durchschnittliche Anzahl der Würfe bis zum 3-ten Auftreten der Augenzahl 1: ", 18, 1.5},
        {G::hexaeder, M::vollstaendig, 0,
         "Durchschnittliche Anzahl der Würfe bis zu einer vollständigen Serie: ", 14.7, 1},
        {G::ziffern, M::geometrisch, 0,
         "Durchschnittliche Anzahl der Würfe bis zum ersten Auftreten der Ziffer 0: ", 10, 1.2},
        {G::zwecke, M::erfolge, 1,
         "Durchschnittliche Anzahl der Würfe bis zum ersten Auftreten der Seitenlage S: ", 1.59, 0.15},
    };
    RandomSeed(11);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluss);
        TDeskriptivMethoden d;
        const auto t = TDeskriptivMethoden::ausgabeTabelle(f.g, f.modus, 0, 0);
        // Index i stands for i + 1 throws up to index 89; the last row gathers the longer waits.
        ASSERT_EQ(t.zeilen.size(), 91u);
        EXPECT_EQ(t.zeilen[0], "1");
        EXPECT_EQ(t.zeilen[89], "90");
        EXPECT_EQ(t.zeilen[90], ">91");
        EXPECT_EQ(t.kopf[0], "Wurfanzahl");
        const TZufallsErgebnis e = d.wuerfeln(f.g, f.modus, 1000, f.x);
        ASSERT_TRUE(e.ok);
        ASSERT_EQ(e.absolut.size(), 91u);
        // Each experiment lands in one row, so the sum is the number of experiments and not of
        // throws.
        EXPECT_EQ(summe(e.absolut), 1000);
        ASSERT_EQ(e.memo.size(), 3u);
        const long long geworfen = wuerfeImMemo(e.memo[0]);
        EXPECT_EQ(e.memo[1], "Gesamtzahl der Würfe: " + std::to_string(geworfen));
        // rfind with position 0 tests for a prefix. It is fatal because the number is cut out
        // right behind that text.
        ASSERT_EQ(e.memo[2].rfind(f.schluss, 0), 0u);
        std::string zahl = e.memo[2].substr(f.schluss.size());
        // The memo writes a decimal comma, at which std::stod would stop in the C locale, reading
        // 2,03 as 2.
        zahl[zahl.find(',')] = '.';
        EXPECT_NEAR(std::stod(zahl), f.mittel, f.toleranz);
        // Compares the printed mean with the throws of this very run, not with theory; 0.006
        // leaves room for rounding to two decimals, which is off by at most 0.005.
        EXPECT_NEAR(std::stod(zahl), static_cast<double>(geworfen) / 1000, 0.006);
    }
}

TEST(ZufallsGeraete, FirstOccurrenceOfTheCoinFillsRowOneWithHalf)
{
    RandomSeed(5);
    TDeskriptivMethoden d;
    // Filled with another device and a made-up value, so that any overwriting by the run would
    // show.
    d.zufallsListe = {G::oktaeder, {0.5L}};
    const TZufallsErgebnis e = d.wuerfeln(G::muenze, M::geometrisch, 1000, 0);
    EXPECT_NEAR(static_cast<double>(e.relativ[0]), 0.5, 0.06);
    EXPECT_EQ(d.absolutVersuche[0], e.absolut[0]);
    // A waiting-time run leaves the histogram data of the last run alone.
    EXPECT_EQ(d.zufallsListe, (TZufallsListe{G::oktaeder, {0.5L}}));
}

TEST(ZufallsGeraete, LongWaitsGoToTheLastRow)
{
    RandomSeed(9);
    TDeskriptivMethoden d;
    // The wait is for the first outcome, p = 0.05. It fails to appear in 90 throws with a chance
    // of 0.95^90, about 0.01, so around 10 of the 1000 experiments reach the last row.
    const TZufallsErgebnis e = d.wuerfeln(G::selbstdefiniert, M::geometrisch, 1000, 0, {0.05L, 0.95L});
    EXPECT_GT(e.absolut[90], 0);
    EXPECT_EQ(summe(e.absolut), 1000);
}

TEST(ZufallsGeraete, BinomialModeCountsSuccessesPerSample)
{
    RandomSeed(13);
    TDeskriptivMethoden d;
    // In binomial mode the third argument is the sample size n, and the rows run from 0 to n
    // successes: n = 1 gives two rows, n = 30 below gives 31.
    EXPECT_EQ(TDeskriptivMethoden::ausgabeTabelle(G::muenze, M::binomial, 1, 0).zeilen,
              (std::vector<std::string>{"0", "1"}));
    const TZufallsErgebnis e = d.wuerfeln(G::muenze, M::binomial, 1000, 1);
    ASSERT_EQ(e.relativ.size(), 2u);
    EXPECT_NEAR(static_cast<double>(e.relativ[0]), 0.5, 0.06);
    // Unlike a waiting-time run, a binomial run does replace the histogram data.
    EXPECT_EQ(d.zufallsListe.werte, e.relativ);
    const TZufallsErgebnis f = d.wuerfeln(G::hexaeder, M::binomial, 500, 30);
    ASSERT_EQ(f.absolut.size(), 31u);
    EXPECT_EQ(summe(f.absolut), 500);
    EXPECT_EQ(wuerfeImMemo(f.memo[0]), 500 * 30);
}

TEST(ZufallsGeraete, CheckpointsFollowTheSeriesLength)
{
    for (int anz : {20, 500, 1000, 10000}) {
        SCOPED_TRACE(anz);
        // Seeding inside the loop keeps each series length independent of the others.
        RandomSeed(17);
        TDeskriptivMethoden d;
        const TZufallsErgebnis e = d.wuerfeln(G::tetraeder, M::alleAusfaelle, anz, 0);
        // Up to 100 throws, each throw has its own checkpoint; beyond that there are 100, evenly
        // spaced. A series of 500 gives 100 checkpoints, 5 throws apart.
        const int stellen = anz <= 100 ? anz : 100;
        const int schritt = anz <= 100 ? 1 : anz / 100;
        int gesamt = 0;
        for (int i = 0; i < 4; ++i)
            gesamt += d.absoluteHaeufigkeit[static_cast<std::size_t>(i)][static_cast<std::size_t>(stellen - 1)];
        // Counts are cumulative, so the four faces together give all throws made up to that
        // checkpoint: 100 * 5 = 500.
        EXPECT_EQ(gesamt, stellen * schritt);
        // The last checkpoint holds the final counts.
        EXPECT_EQ(d.absoluteHaeufigkeit[0][static_cast<std::size_t>(stellen - 1)], e.absolut[0]);
        int erster = 0;
        for (int i = 0; i < 4; ++i)
            erster += d.absoluteHaeufigkeit[static_cast<std::size_t>(i)][0];
        EXPECT_EQ(erster, schritt);
    }
    // 250 is above 100 and no multiple of it, so no checkpoints are stored. The fresh object
    // ensures that the zeros are not mixed with counts from an earlier run.
    TDeskriptivMethoden d;
    d.wuerfeln(G::tetraeder, M::alleAusfaelle, 250, 0);
    for (const auto& reihe : d.absoluteHaeufigkeit)
        for (int c : reihe)
            EXPECT_EQ(c, 0);
}

TEST(ZufallsGeraete, RelativeDrawingNeedsACountWithCheckpoints)
{
    struct Fall {
        M modus;
        bool linie;
        int anz;
        bool moeglich;
    };
    // Fewer than 5 throws are refused in the cases that try it. The checkpoint condition bites
    // only for alleAusfaelle drawn as a line: 250 fails there, yet passes without the line or in
    // binomial mode.
    const Fall faelle[] = {
        {M::alleAusfaelle, true, 4, false},     {M::alleAusfaelle, true, 5, true},
        {M::alleAusfaelle, true, 100, true},    {M::alleAusfaelle, true, 250, false},
        {M::alleAusfaelle, true, 1000, true},   {M::alleAusfaelle, true, 10000, true},
        {M::alleAusfaelle, false, 250, true},   {M::alleAusfaelle, false, 4, false},
        {M::binomial, false, 4, false},         {M::binomial, true, 250, true},
        {M::geometrisch, false, 5, true},       {M::vollstaendig, false, 1000, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anz);
        EXPECT_EQ(TDeskriptivMethoden::relativZeichnenMoeglich(f.modus, f.linie, f.anz), f.moeglich);
    }
}

TEST(ZufallsGeraete, SelfDefinedProbabilitiesAreCheckedAndCompleted)
{
    struct Fall {
        std::vector<std::string> zellen;
        std::string meldung;
    };
    // An empty meldung marks accepted input. One blank cell is filled up to 1, so the others must
    // stay below 1, and 0,5 with 0,5 and a blank is refused; without a blank the sum must be 1.
    // The range check comes before the sum: 0,5 and 1 name Ausfall 2. Both 0 and unreadable text
    // count as out of range.
    const Fall faelle[] = {
        {{"0,5", "0,3", ""}, ""},
        {{"0,5", "0,5"}, ""},
        {{"1/4", "1/4", "1/2"}, ""},
        {{"0,5", "0,6", ""}, "Die eingegebene Wahrscheinlichkeitssumme muss kleiner als 1 sein"},
        {{"0,5", "0,5", ""}, "Die eingegebene Wahrscheinlichkeitssumme muss kleiner als 1 sein"},
        {{"0,5", "", ""}, "Es darf höchstens ein Wahrscheinlichkeitseingabefeld leer bleiben"},
        {{"0,5", "0,4"}, "Die Summenwahrscheinlichkeit beträgt nicht 1"},
        {{"0,5", "1", ""}, "Der Ausfall 2 muss eine Wahrscheinlichkeit zwischen 0 und 1 haben"},
        {{"abc", "0,5"}, "Der Ausfall 1 muss eine Wahrscheinlichkeit zwischen 0 und 1 haben"},
        {{"0,5", "0", "0,5"}, "Der Ausfall 2 muss eine Wahrscheinlichkeit zwischen 0 und 1 haben"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zellen[0] + "|" + f.zellen[1]);
        const TWahrscheinlichkeitsEingabe e = TDeskriptivMethoden::selbstDefinierteWahrscheinlichkeiten(f.zellen);
        EXPECT_EQ(e.ok, f.meldung.empty());
        EXPECT_EQ(e.meldung, f.meldung);
    }
    const auto e = TDeskriptivMethoden::selbstDefinierteWahrscheinlichkeiten({"0,5", "0,3", ""});
    // This row index counts from 0, while the messages number the outcomes from 1. The blank third
    // cell receives 1 - 0.5 - 0.3 = 0.2.
    EXPECT_EQ(e.ergaenzteZeile, 2);
    EXPECT_EQ(e.ergaenzterText, "0,2");
    EXPECT_NEAR(static_cast<double>(e.p[2]), 0.2, 1e-15);
}

TEST(ZufallsGeraete, SelfDefinedDeviceThrowsByItsProbabilities)
{
    RandomSeed(21);
    TDeskriptivMethoden d;
    const std::vector<long double> p{0.5L, 0.3L, 0.2L};
    const TZufallsErgebnis e = d.wuerfeln(G::selbstdefiniert, M::alleAusfaelle, 20000, 0, p);
    ASSERT_EQ(e.relativ.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(static_cast<double>(e.relativ[i]), static_cast<double>(p[i]), 0.015);
    EXPECT_EQ(TDeskriptivMethoden::ausgabeTabelle(G::selbstdefiniert, M::alleAusfaelle, 0, 3).zeilen,
              (std::vector<std::string>{"1", "2", "3"}));
    // The self-defined waiting time separates experiments with two blanks.
    const TZufallsErgebnis w = d.wuerfeln(G::selbstdefiniert, M::geometrisch, 10, 0, {0.99L, 0.01L});
    // With p = 0.99 the first two experiments each end after one throw. The three blanks are the
    // one of the separator plus two between experiments; the next check rules out a fourth.
    EXPECT_EQ(w.memo[0].rfind("1,   1, ", 0), 0u);
    EXPECT_EQ(w.memo[0].find("1,    "), std::string::npos);
}

TEST(ZufallsGeraete, AnEventTooRareEndsTheSeriesWithAMessage)
{
    RandomSeed(1);
    TDeskriptivMethoden d;
    // Five hits at p = 1e-9 take about 5 billion throws per experiment, so the run has to give up
    // and report it instead of finishing the series.
    const TZufallsErgebnis e =
        d.wuerfeln(G::selbstdefiniert, M::erfolge, 1000, 5, {1e-9L, 1 - 1e-9L});
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.meldung.find("abgebrochen"), std::string::npos);
}

} // namespace

}  // namespace test_zufallsGeraeteTest
