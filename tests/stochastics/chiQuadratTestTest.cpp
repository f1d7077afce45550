// The chi-square tests without the controls: the critical value against
// mpmath (recorded to 20 digits), the regions and decisions, the
// independence and goodness-of-fit statistics with their refusals and
// hints, and the demonstration steps.

#include "stochastics/chiQuadratTest.h"

#include "linalg2d/MatrixUnit.h"
#include "platform/services.h"
#include "stochastics/stetigeVerteilungen.h"
#include "tests/stochastics/zellenGitter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace test_chiQuadratTestTest {

namespace {

void relativGleich(long double ist, long double soll, long double toleranz)
{
    // The tolerance is relative: for soll = 119,87 and 10^(-15) the values may differ by about
    // 1,2*10^(-13). Both are rounded to double first, so differences in the further digits of a
    // long double do not show. For soll = 0 only equality would pass.
    EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll), static_cast<double>(toleranz * std::fabs(soll)))
        << "soll " << static_cast<double>(soll);
}

// The quantile P(X > c) = alpha of the chi-square distribution, computed
// with mpmath's regularised upper incomplete gamma function.
TEST(ChiQuadratTest, CriticalValueAgreesWithMpmath)
{
    // niveau is the probability above c, not below it: degree 1 with 0,05 gives 3,84, the square
    // of the familiar 1,96 of the two-sided normal test.
    struct Fall {
        int grad;
        long double niveau;
        long double c;
    };
    for (const Fall& f : {Fall{1, 0.05L, 3.8414588206941258653L}, Fall{1, 0.01L, 6.6348966010212151014L},
                          Fall{1, 0.5L, 0.45493642311957275194L}, Fall{2, 0.05L, 5.9914645471079818758L},
                          Fall{4, 0.05L, 9.4877290367811566173L}, Fall{4, 0.2L, 5.9886166940042440219L},
                          Fall{9, 0.1L, 14.683656573259837515L}, Fall{11, 0.025L, 21.920049261021207817L},
                          Fall{24, 0.001L, 51.1785977773773919L}, Fall{96, 0.05L, 119.87093929856713825L}}) {
        SCOPED_TRACE(f.grad);
        // The function takes the level first and the degree second, the reverse of the order in
        // Fall.
        relativGleich(chiKritischerWert(f.niveau, f.grad), f.c, 1e-15L);
    }
}

// The earlier Simpson search from 0,000982 (degree 1, its probability
// taken as 0,025) or from the start point of the degree agrees with the
// exact quantile to about four digits (the density term's constant is
// written with a few digits only).
TEST(ChiQuadratTest, CriticalValueReplacesTheSimpsonSearch)
{
    // One string is handed to all the searches and checked once after the loops.
    std::string fehler;
    for (int grad : {1, 3, 12}) {
        SCOPED_TRACE(grad);
        for (long double niveau : {0.05L, 0.2L}) {
            // The two routes count from opposite ends: the Simpson search takes the probability
            // below the quantile, 0,95 for a level of 0,05, while chiKritischerWert takes the
            // level itself.
            const long double simpson = stetigeVerteilungen::chiQuadratQuantilSimpson(1 - niveau, grad, fehler);
            relativGleich(simpson, chiKritischerWert(niveau, grad), 1e-4L);
        }
    }
    EXPECT_EQ(fehler, "");
}

TEST(ChiQuadratTest, RegionsAndDecisions)
{
    // The critical value is computed here from the number 0,05 and inside the decision from the
    // text "0,05". The case of equality works only if both lead to the same long double.
    const long double c = chiKritischerWert(0.05L, 1);
    // T equal to c is accepted.
    const TChiEntscheidung gleich = chiQuadratEntscheidung(TChiQuadratTestArt::unabhaengig, c, 1, "0,05");
    EXPECT_EQ(gleich.fehler, "");
    EXPECT_TRUE(gleich.kritischGefunden);
    // The level in percent: 0,05 gives 5, and 1/5 gives 20 below.
    EXPECT_EQ(gleich.balkenNiveau, 5);
    // The text shows six decimals, 3,84145882 as 3,841459; the comparison uses the unrounded
    // value, as the next case proves.
    EXPECT_EQ(gleich.bereich1, "Ablehnungsbereich: Testgröße > 3,841459");
    EXPECT_EQ(gleich.bereich2, "Annahmebereich: Testgröße <= 3,841459");
    EXPECT_THAT(gleich.testergebnis,
                testing::ElementsAre("Die Hypothese, dass Gruppenzugehörigkeit und Merkmale unabhängig voneinander "
                                     "sind, ist auf dem angegebenen Signifikanzniveau nicht zu verwerfen, da die "
                                     "Testgröße im Annahmebereich liegt.",
                                     "Die Merkmalsverteilung unterscheidet sich in den Gruppen nicht signifikant."));
    // nextafter gives the smallest long double above c. The shown bound would look the same, yet
    // the verdict must change.
    const TChiEntscheidung darueber =
        chiQuadratEntscheidung(TChiQuadratTestArt::unabhaengig, std::nextafter(c, 10.0L), 1, "0,05");
    EXPECT_THAT(darueber.testergebnis,
                testing::ElementsAre("Die Hypothese, dass Gruppenzugehörigkeit und Merkmale unabhängig voneinander "
                                     "sind, ist auf dem angegebenen Signifikanzniveau zu verwerfen, da die Testgröße "
                                     "im Ablehnungsbereich liegt.",
                                     "Die Merkmalsverteilung unterscheidet sich in den Gruppen signifikant."));

    // The level may be a fraction: 1/5 is 0,2, and with degree 4 the critical value is 5,9886. T =
    // 0,4 lies far below it.
    const TChiEntscheidung passt = chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 0.4L, 4, "1/5");
    EXPECT_EQ(passt.balkenNiveau, 20);
    EXPECT_EQ(passt.bereich1, "Ablehnungsbereich: Testgröße > 5,988617");
    EXPECT_THAT(passt.testergebnis,
                testing::ElementsAre("Die Hypothese, dass die empirischen Häufigkeiten zu den theoretischen "
                                     "Wahrscheinlichkeiten passen, ist auf dem angegebenen Signifikanzniveau nicht "
                                     "zu verwerfen, da die Testgröße im Annahmebereich liegt.",
                                     "Zwischen den empirischen Häufigkeiten und den theoretischen Wahrscheinlichkeiten",
                                     "gibt es keinen signifikanten Unterschied."));
    // 6 lies just above 5,9886, so the hypothesis falls; the last line carries the difference,
    // while the line before it is shared by both outcomes.
    EXPECT_EQ(chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 6, 4, "0,2").testergebnis.back(),
              "gibt es einen signifikanten Unterschied.");

    // Mean, deviation and name of the distribution serve the normality test alone. The name takes
    // the place of the acceptance region in bereich2.
    const TChiNormalAnnahme normal{10, 2, "Dichte"};
    const TChiEntscheidung angenommen = chiQuadratEntscheidung(TChiQuadratTestArt::normalverteilt, 1, 3, "0,05", normal);
    EXPECT_EQ(angenommen.bereich2, "Getestete Verteilung: Dichte");
    EXPECT_THAT(angenommen.testergebnis,
                testing::ElementsAre("Die Hypothese, dass die eingegebenen Daten normalverteilt mit dem "
                                     "Erwartungswert 10 und der Standardabweichung 2 sind, ist auf dem angegebenen "
                                     "Signifikanzniveau nicht zu verwerfen, da die Testgröße im Annahmebereich liegt."));
    // On rejection the sentence leaves out mean and deviation, since no particular normal
    // distribution is being accepted. 20 is well above the critical value of about 7,81 for degree
    // 3.
    EXPECT_THAT(chiQuadratEntscheidung(TChiQuadratTestArt::normalverteilt, 20, 3, "0,05", normal).testergebnis,
                testing::ElementsAre("Die Hypothese, dass die eingegebenen Daten normalverteilt sind, ist auf dem "
                                     "angegebenen Signifikanzniveau zu verwerfen, da die Testgröße im "
                                     "Ablehnungsbereich liegt."));
}

TEST(ChiQuadratTest, TheLevelMustLieAboveZeroAndAtMostOneHalf)
{
    // 0,5 itself is allowed, as a decimal with a comma and as a fraction.
    for (const char* niveau : {"0,5", "0,001", "1/2"}) {
        SCOPED_TRACE(niveau);
        EXPECT_EQ(chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 1, 2, niveau).fehler, "");
    }
    // 0 is excluded while 0,5 is not. A text that is no number and an empty one get the same
    // message as a level out of range.
    for (const char* niveau : {"0", "0,51", "-0,1", "x", ""}) {
        SCOPED_TRACE(niveau);
        const TChiEntscheidung e = chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 1, 2, niveau);
        EXPECT_EQ(e.fehler, "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein");
        // After a refusal there is neither a critical value nor a verdict, so a caller can tell
        // the case from a decision.
        EXPECT_FALSE(e.kritischGefunden);
        EXPECT_TRUE(e.testergebnis.empty());
    }
}

// The messages go through the recording services.
class ChiStatistikTest : public ::testing::Test {
protected:
    // installiereDienste returns the services it replaces. They are kept in vorher and put back in
    // TearDown; otherwise the recorder, a member of the fixture, would remain installed after its
    // destruction.
    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }

    // Runs a statistic as a demonstration and keeps its steps.
    TChiStatistik mitSchritten(TChiStatistik (*statistik)(const TMatrix&, const TChiDemo&), const TMatrix& m)
    {
        // Without this a second call in the same test would add its steps to those of the first,
        // and both the counts of steps and zelle would mix the two runs.
        schritte.clear();
        // Both statistics have the same signature, so either can be passed in as a function
        // pointer.
        return statistik(m, [this](const TChiDemoSchritt& s) { schritte.push_back(s); });
    }
    // The text the steps leave in a cell of the demonstration grid.
    std::string zelle(int spalte, int zeile) const
    {
        // Goes through the steps in order and lets later ones overwrite earlier ones, so the
        // result is what the grid shows at the end; a cell no step wrote gives an empty text.
        std::string t;
        for (const TChiDemoSchritt& s : schritte)
            for (const TDemoZelle& z : s.zellen)
                if (z.spalte == spalte && z.zeile == zeile)
                    t = z.text;
        return t;
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    std::vector<TChiDemoSchritt> schritte;
};

TEST_F(ChiStatistikTest, IndependenceStatisticDegreeAndHints)
{
    // The hints are compared line by line with the result of the statistic. They accompany a valid
    // result and are not messages, so the recorder has to stay empty.
    const std::vector<std::string> vierfeld{"Um gesicherte Aussagen zu erhalten, sollte bei einer Vierfeldertafel",
                                            "die Summe der absoluten Häufigkeiten mindestens 30 betragen."};
    const std::vector<std::string> unterVier{"Um gesicherte Aussagen zu erhalten, sollte bei einem Freiheitsgrad",
                                             "kleiner als 6 die Idealwerte mindestens 4 betragen.",
                                             "Die Idealwerte können bei einer Demonstration eingesehen werden."};
    const std::vector<std::string> unterEins{"Um gesicherte Aussagen zu erhalten, sollten bei einem Freiheitsgrad",
                                             "größer als 5 die Idealwerte mindestens 1 betragen.",
                                             "Die Idealwerte können bei einer Demonstration eingesehen werden."};
    struct Fall {
        TMatrix tafel;
        long double test;
        int grad;
        std::vector<std::string> hinweise;
    };
    // In the first table the expected values are 12, 18, 28 and 42. The deviation is 2 in every
    // cell, so T = 4/12 + 4/18 + 4/28 + 4/42 = 50/63. Multiplying all counts by a factor
    // multiplies T by it: a tenth of the counts gives 0,0794, and 10^11 times the counts gives
    // 50/63*10^11.
    const Fall faelle[] = {
        {{{10, 20}, {30, 40}}, 50.0L / 63, 1, {}},
        // Below 30 in all: the four-field hint, although expected values lie below 4.
        {{{1, 2}, {3, 4}}, 0.07936507936507939L, 1, vierfeld},
        // An expected value of 3,5.
        {{{3, 4}, {8, 8}, {9, 8}}, 0.20168067226890757L, 2, unterVier},
        // Degree 6 with expected values below 1, and with none.
        {{{1, 0, 0}, {10, 12, 9}, {11, 10, 12}, {9, 13, 10}}, 3.1328173777315302L, 6, unterEins},
        {{{4, 5, 6}, {10, 12, 9}, {11, 10, 12}, {9, 13, 10}}, 1.3325382471537L, 6, {}},
        // Counts far beyond the range of a 32-bit total.
        {{{1e12L, 2e12L}, {3e12L, 4e12L}}, 50.0L / 63 * 1e11L, 1, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::PrintToString(f.tafel));
        const TChiStatistik e = chiTestGroesse(f.tafel, {});
        ASSERT_TRUE(e.ok);
        relativGleich(e.test, f.test, 1e-15L);
        // The degree is (rows - 1)*(columns - 1): three rows and two columns give 2, four rows and
        // three columns give 6, where the limit for expected values changes from 4 to 1.
        EXPECT_EQ(e.grad, f.grad);
        EXPECT_EQ(e.hinweise, f.hinweise);
    }
    EXPECT_TRUE(recorder.meldungen.empty());
}

TEST_F(ChiStatistikTest, IndependenceRefusesCellsRowsAndColumns)
{
    struct Fall {
        TMatrix tafel;
        std::string meldung;
        // A bad cell or a row of zeros is met while the row sums are formed, so one step is shown;
        // a column of zeros shows up with the column sums, after two.
        int schritte; // steps a demonstration shows before the refusal
    };
    // A row or column of zeros would make its expected values 0, and T divides by them. A count
    // has no tolerance for being whole: 4,0000001 is refused.
    const Fall faelle[] = {
        {{{1, 2.5L}, {3, 4}}, "Fehler in der 1. Zeile und 2. Spalte: Die Zelle muss eine nicht negative ganze Zahl enthalten", 1},
        {{{1, 2}, {-3, 4}}, "Fehler in der 2. Zeile und 1. Spalte: Die Zelle muss eine nicht negative ganze Zahl enthalten", 1},
        {{{1, 2}, {0, 0}, {5, 6}}, "Fehler in der 2. Zeile: Eine Zeile mit nur Nullen ist nicht erlaubt", 1},
        {{{1, 0, 2}, {3, 0, 4}}, "Fehler in der 2. Spalte: Eine Spalte mit nur Nullen ist nicht erlaubt", 2},
        {{{1, 2}, {3, 4.0000001L}}, "Fehler in der 2. Zeile und 2. Spalte: Die Zelle muss eine nicht negative ganze Zahl enthalten", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        // The recorder lives for the whole test, so messages of the case before have to go before
        // exactly one is expected.
        recorder.meldungen.clear();
        const TChiStatistik e = mitSchritten(&chiTestGroesse, f.tafel);
        EXPECT_FALSE(e.ok);
        // One message per refusal: the check ends at the first fault it finds.
        EXPECT_THAT(recorder.meldungen, testing::ElementsAre(f.meldung));
        EXPECT_EQ(schritte.size(), static_cast<std::size_t>(f.schritte));
    }
}

// The four steps of the demonstration in a grid with a sum row and column.
TEST_F(ChiStatistikTest, IndependenceDemonstrationSteps)
{
    const TChiStatistik e = mitSchritten(&chiTestGroesse, {{10, 20}, {30, 40}});
    ASSERT_TRUE(e.ok);
    ASSERT_EQ(schritte.size(), 4u);
    // Two features plus the label column and the sum column; the rows follow the same pattern with
    // the head.
    EXPECT_EQ(schritte[0].spalten, 4);
    EXPECT_EQ(schritte[0].zeilen, 4);
    EXPECT_THAT(schritte[0].erlaeuterung, testing::ElementsAre("Es wird für jede Zeile die Summe gebildet"));
    EXPECT_THAT(schritte[1].erlaeuterung, testing::ElementsAre("Es wird für jede Spalte die Summe gebildet"));
    // This is the grid after the last step. The expected values have replaced the counts, 12 =
    // 30*40/100 where 10 stood, while the sums are those of the counts and still fit.
    const std::vector<std::vector<std::string>> gitter{{"Merkmal", "Abs.H. A", "Abs.H. B", "Summe"},
                                                       {"1", "12", "18", "30"},
                                                       {"2", "28", "42", "70"},
                                                       {"Summe", "40", "60", "100"}};
    // zelle takes the column first, gitter the row first, so the indices are swapped.
    for (int z = 0; z < 4; ++z)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(zelle(s, z), gitter[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]) << s << "," << z;
    EXPECT_EQ(schritte[2].erlaeuterung.back(), "Beispiel (oben links): 30*40/100=12");
    EXPECT_THAT(schritte[3].erlaeuterung,
                testing::ElementsAre("Seien alt[i,j] und neu[i,j] die Elemente der gegebenen", "und der neuen Zahlentafel.",
                                     "Die Summe aller Terme (alt[i,j]-neu[i,j])^2/neu[i,j]", "ergibt die Testgröße.",
                                     "T=(10-12)^2/12+...+(40-42)^2/42=0,793650793650794",
                                     "Der Freiheitsgrad ist: (zeilenanzahl-1)*(spaltenanzahl-1) = 1*1 = 1"));
}

TEST_F(ChiStatistikTest, GoodnessOfFitStatisticAndRefusals)
{
    // 100 data at probability 0,2 expect 20 in each class. Only 18 and 22 deviate: T = 4/20 + 4/20
    // = 0,4, with 5 - 1 = 4 degrees.
    const TChiStatistik e = chiAnpassungTestGroesse({{18, 0.2L}, {22, 0.2L}, {20, 0.2L}, {20, 0.2L}, {20, 0.2L}}, {});
    ASSERT_TRUE(e.ok);
    relativGleich(e.test, 0.4L, 1e-15L);
    EXPECT_EQ(e.grad, 4);
    // A sum within 0,0001 of 1 is accepted; an empty class adds its
    // expected frequency.
    const TChiStatistik knapp = chiAnpassungTestGroesse({{0, 0.5L}, {10, 0.49995L}}, {});
    ASSERT_TRUE(knapp.ok);
    relativGleich(knapp.test, 5 + (10 - 4.9995L) * (10 - 4.9995L) / 4.9995L, 1e-15L);
    EXPECT_TRUE(recorder.meldungen.empty());

    struct Fall {
        TMatrix tabelle;
        std::string meldung;
    };
    // A probability must lie strictly between 0 and 1: in the second case the 1 in the first row
    // is already refused, before the 0 in the second. With counts that are all 0 every expected
    // frequency would be 0, and T could not be formed.
    const Fall faelle[] = {
        {{{1, 0.3L}, {1, 0.3L}, {1, 0.3L}},
         "Fehler in der 2. Spalte: Die Summe der relativen Anteile/Wahrscheinlichkeiten beträgt 0,9 - sie muss 1 betragen."},
        {{{1, 1}, {1, 0}}, "Fehler in der 1. Zeile und 2. Spalte: Die Zelle muss eine Zahl zwischen 0 und 1 enthalten"},
        {{{1, 0.5L}, {1, 0}, {1, 0.5L}}, "Fehler in der 2. Zeile und 2. Spalte: Die Zelle muss eine Zahl zwischen 0 und 1 enthalten"},
        {{{1, 0.5L}, {1.5L, 0.5L}}, "Fehler in der 2. Zeile und 1. Spalte: Die Zelle muss eine nicht negative ganze Zahl enthalten"},
        {{{0, 0.5L}, {0, 0.5L}}, "Fehler in der 1. Spalte: Eine Spalte mit nur Nullen ist nicht erlaubt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        EXPECT_FALSE(chiAnpassungTestGroesse(f.tabelle, {}).ok);
        EXPECT_THAT(recorder.meldungen, testing::ElementsAre(f.meldung));
    }
}

// An expected frequency is 0 only when it is: a class of probability
// 10^(-20) among n = 11 data expects 1,1*10^(-19), and the one datum it
// holds adds its term (1 - 1,1*10^(-19))^2/(1,1*10^(-19)), about
// 9,09*10^18, so the distribution is rejected; nothing is left out and no
// class is called too small. The same at 10^(-9) and 10^(-25).
TEST_F(ChiStatistikTest, GoodnessOfFitCountsEveryExpectation)
{
    // For 10^(-9) the rare class expects 1,1*10^(-8) and brings about 9,09*10^7 to T.
    for (const long double p : {1e-9L, 1e-20L, 1e-25L}) {
        SCOPED_TRACE(static_cast<double>(p));
        recorder.meldungen.clear();
        // The other two classes share what is left, so the sum stays 1 and the table is accepted.
        // At 10^(-20) the subtraction rounds to 1, and rest is exactly 0,5.
        const long double rest = (1 - p) / 2;
        const TChiStatistik e = chiAnpassungTestGroesse({{1, p}, {5, rest}, {5, rest}}, {});
        ASSERT_TRUE(e.ok);
        const long double erwartet = 11 * p;
        // The same sum written out by hand: the term of the rare class plus two equal terms of the
        // others. It starts from the same rounded rest, so both sides have the same input.
        const long double soll =
            (1 - erwartet) * (1 - erwartet) / erwartet + 2 * (5 - 11 * rest) * (5 - 11 * rest) / (11 * rest);
        relativGleich(e.test, soll, 1e-15L);
        EXPECT_TRUE(recorder.meldungen.empty());
    }
}

TEST_F(ChiStatistikTest, GoodnessOfFitDemonstrationSteps)
{
    // 100 data expect 20, 30 and 50, so T = 4/20 + 64/30 + 100/50 = 4,3333.
    const TChiStatistik e = mitSchritten(&chiAnpassungTestGroesse, {{18, 0.2L}, {22, 0.3L}, {60, 0.5L}});
    ASSERT_TRUE(e.ok);
    ASSERT_EQ(schritte.size(), 3u);
    EXPECT_EQ(schritte[0].spalten, 4);
    // Head, three classes and the sum row.
    EXPECT_EQ(schritte[0].zeilen, 5);
    const std::vector<std::vector<std::string>> gitter{{"Merkmal", "Abs. Häuf.", "Theor. p", "Th. Häuf."},
                                                       {"1", "18", "0,2", "20"},
                                                       {"2", "22", "0,3", "30"},
                                                       {"3", "60", "0,5", "50"},
                                                       {"Summe", "100", "1", "100"}};
    for (int z = 0; z < 5; ++z)
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(zelle(s, z), gitter[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]) << s << "," << z;
    EXPECT_EQ(schritte[1].erlaeuterung.back(), "Beispiel für den 1. Wert: 100*0,2=20");
    EXPECT_EQ(schritte[2].erlaeuterung[3], "T=(18-20)^2/20+...+(60-50)^2/50=4,33333333333333");
    EXPECT_EQ(schritte[2].erlaeuterung[4], "Der Freiheitsgrad ist: Anzahl der absoluten Häufigkeiten - 1 = 2");

    // Step 1 comes before the probabilities are checked: its sum row shows
    // 1 although they are refused afterwards.
    EXPECT_FALSE(mitSchritten(&chiAnpassungTestGroesse, {{1, 0.3L}, {1, 0.3L}}).ok);
    // mitSchritten has cleared the steps of the first demonstration, so the one step counted here
    // belongs to the refused table.
    ASSERT_EQ(schritte.size(), 1u);
    // With two classes row 3 is the sum row. It shows 1 although 0,3 + 0,3 is 0,6.
    EXPECT_EQ(zelle(2, 3), "1");
}

TEST(ChiQuadratTest, DemonstrationHeadsByTask)
{
    using B = TBerechnungStatistik;
    struct Fall {
        B aufgabe;
        std::vector<std::string> kopf;
    };
    // One function builds the starting grid for three tasks; the heads depend on the task, the
    // numbering and the sum row do not.
    for (const Fall& f : {Fall{B::berechneChiQuadratAnpassungstest, {"Merkmal", "Abs. Häuf.", "Theor. p", "Th. Häuf."}},
                          Fall{B::berechneTestAufNormalverteilung, {"Klasse", "Anzahl", "Theor. p", "p*Datenanzahl"}},
                          Fall{B::berechneTestAufNormalverteilungGraphisch, {"Klasse", "Anzahl", "Kumul. h", "z=inv(phi(h))"}}}) {
        // Four columns and four rows: head, classes 1 and 2, and the sum row.
        const std::vector<TDemoZelle> z = chiAnpassungDemoKopf(f.aufgabe, 4, 4);
        // Collects the texts of row 0 in the order in which the cells are listed, so the
        // comparison also fixes that order from left to right.
        std::vector<std::string> kopf;
        for (const TDemoZelle& c : z)
            if (c.zeile == 0)
                kopf.push_back(c.text);
        EXPECT_EQ(kopf, f.kopf);
        EXPECT_THAT(z, testing::Contains(TDemoZelle{0, 2, "2"}));
        EXPECT_THAT(z, testing::Contains(TDemoZelle{0, 3, "Summe"}));
        // The cell under the last head is present with an empty text, which is different from not
        // being listed.
        EXPECT_THAT(z, testing::Contains(TDemoZelle{3, 3, ""}));
    }
    // Five columns and three rows: the label column, three features lettered from A, the sum
    // column, and a single data row between head and sums.
    const std::vector<TDemoZelle> z = chiDemoKopf(5, 3);
    EXPECT_THAT(z, testing::IsSupersetOf({TDemoZelle{1, 0, "Abs.H. A"}, TDemoZelle{3, 0, "Abs.H. C"},
                                          TDemoZelle{4, 0, "Summe"}, TDemoZelle{0, 1, "1"}, TDemoZelle{0, 2, "Summe"}}));
}

// Every cell of the two tables gets a message that names it: a number
// beyond the range (also below the 80-bit range, where it would be 0), a
// count with too many digits for its exact value, a text or an empty
// cell, a negative count or one that is whole only in its 80-bit value.
// A probability with many digits is computed rounded; a count of 10^300
// is computed.
TEST_F(ChiStatistikTest, EveryCellOfTheTablesIsReadOrNamed)
{
    const std::string bereich = "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.";
    const std::string stellen = "Die Zahl hat zu viele Stellen, um exakt damit zu rechnen.";
    // 3000 decimals. As a count it is refused for its length by the reader, before the statistic
    // could object that it is not whole.
    const std::string lang = "0,4" + std::string(2999, '7');
    // Differs from 0,25 by 10^(-3000), far below what a long double can tell apart, so the rounded
    // value is 0,25 itself.
    const std::string langesP = "0,25" + std::string(2997, '0') + "1";
    const std::string anzahl = ": Die Zelle muss eine nicht negative ganze Zahl enthalten";
    struct Fall {
        // Column 1 holds counts in the goodness-of-fit table and column 2 probabilities; in the
        // table for independence both hold counts.
        TChiQuadratTestArt art;
        int spalte;
        std::string text;
        std::string meldung; // empty: the statistic is computed
        bool gelesen;        // the reader takes the table (the statistic may refuse it)
    };
    using A = TChiQuadratTestArt;
    const std::string a21 = "Fehler in der 2. Zeile und 1. Spalte: ";
    const std::string a22 = "Fehler in der 2. Zeile und 2. Spalte: ";
    // Two stages can refuse. The reader stops at a cell without a usable number and reports it; a
    // readable number that breaks a rule of the test, such as -3 or 1,5, is reported once the
    // statistic has run. 3+10^(-30) is 3 when rounded to a long double, so its refusal needs more
    // than that rounded value.
    const Fall faelle[] = {
        {A::anpassung, 1, "1E-4940", a21 + bereich, false},
        {A::anpassung, 1, "10^(-4940)", a21 + bereich, false},
        {A::anpassung, 1, "1E5000", a21 + bereich, false},
        {A::anpassung, 1, "-1E-4940", a21 + bereich, false},
        {A::anpassung, 1, lang, a21 + stellen, false},
        {A::anpassung, 1, "", "Ungültige Eingabe im Feld(2;1) - 2. Zeile und 1. Spalte - der Matrix", false},
        {A::anpassung, 1, "x", "Ungültige Eingabe im Feld(2;1) - 2. Zeile und 1. Spalte - der Matrix", false},
        {A::anpassung, 1, "-3", "Fehler in der 2. Zeile und 1. Spalte" + anzahl, true},
        {A::anpassung, 1, "1,5", "Fehler in der 2. Zeile und 1. Spalte" + anzahl, true},
        {A::anpassung, 1, "3+10^(-30)", "Fehler in der 2. Zeile und 1. Spalte" + anzahl, true},
        {A::anpassung, 1, "1E300", "", true},
        {A::anpassung, 2, "1E-4940", a22 + bereich, false},
        {A::anpassung, 2, "10^(-4940)", a22 + bereich, false},
        {A::anpassung, 2, "1E5000", a22 + bereich, false},
        {A::anpassung, 2, "", "Ungültige Eingabe im Feld(2;2) - 2. Zeile und 2. Spalte - der Matrix", false},
        {A::anpassung, 2, "-0,25", a22 + "Die Zelle muss eine Zahl zwischen 0 und 1 enthalten", true},
        {A::anpassung, 2, langesP, "", true},
        {A::unabhaengig, 2, "1E5000", a22 + bereich, false},
        {A::unabhaengig, 2, "10^(-4940)", a22 + bereich, false},
        {A::unabhaengig, 2, lang, a22 + stellen, false},
        {A::unabhaengig, 2, "x", "Ungültige Eingabe im Feld(2;2) - 2. Zeile und 2. Spalte - der Matrix", false},
        {A::unabhaengig, 2, "-4", "Fehler in der 2. Zeile und 2. Spalte" + anzahl, true},
        {A::unabhaengig, 2, "4+10^(-30)", "Fehler in der 2. Zeile und 2. Spalte" + anzahl, true},
        {A::unabhaengig, 2, "1E300", "", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 20));
        // Reader and statistic report to the same recorder, so one list shows whether exactly one
        // of them spoke.
        recorder.meldungen.clear();
        const bool anpassung = f.art == A::anpassung;
        // The starting tables are valid in themselves, so a refusal can come only from the text
        // put into row 2. The probabilities 0,5, 0,25 and 0,25 still add up to 1 when langesP
        // replaces one of them.
        TZellenGitter g(anpassung ? std::vector<std::vector<std::string>>{{"5", "0,5"}, {"3", "0,25"}, {"2", "0,25"}}
                                 : std::vector<std::vector<std::string>>{{"10", "20"}, {"30", "40"}});
        g.setCells(f.spalte, 2, f.text);
        TMatrix m;
        EXPECT_EQ(chiTafelLesen(g, f.art, m), f.gelesen);
        if (!f.gelesen) {
            // The reader selects the offending cell, column first and counted from 1 like the
            // coordinates passed to setCells.
            EXPECT_EQ(g.gewaehlt, std::make_pair(f.spalte, 2));
            // A refused table leaves no partly filled matrix behind.
            EXPECT_TRUE(m.empty());
        } else {
            const TChiStatistik e = anpassung ? chiAnpassungTestGroesse(m, {}) : chiTestGroesse(m, {});
            EXPECT_EQ(e.ok, f.meldung.empty());
            if (e.ok) {
                // A count of 10^300 squares to 10^600, beyond the range of a double, so a finite
                // result is not a matter of course.
                EXPECT_TRUE(std::isfinite(e.test) && e.test >= 0);
            }
        }
        if (f.meldung.empty()) {
            EXPECT_TRUE(recorder.meldungen.empty());
        } else {
            EXPECT_THAT(recorder.meldungen, testing::ElementsAre(f.meldung));
        }
    }
    // The rounded probability gives the statistic of 0,25.
    TZellenGitter g({{"5", "0,5"}, {"3", langesP}, {"2", "0,25"}});
    TMatrix m;
    ASSERT_TRUE(chiTafelLesen(g, TChiQuadratTestArt::anpassung, m));
    // Compared without a tolerance: both tables have to enter the statistic with the same rounded
    // probability.
    EXPECT_EQ(chiAnpassungTestGroesse(m, {}).test, chiAnpassungTestGroesse({{5, 0.5L}, {3, 0.25L}, {2, 0.25L}}, {}).test);
}

} // namespace

}  // namespace test_chiQuadratTestTest
