// The two tests of data for normality: class division and its refusals,
// the chi-square statistic with its class probabilities, the graphical
// test's classes and quantiles, the demonstration steps and the decisions.

#include "stochastics/chiNormalTest.h"

#include "platform/services.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

namespace test_chiNormalTestTest {

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Turns pairs of value and frequency into the two-column table both tests take and overwrites n
// with the sum of the frequencies, so table and n agree. A value may stand in several rows;
// nothing is sorted or merged.
TMatrix tabelle(std::initializer_list<std::pair<long double, long double>> paare, int& n)
{
    TMatrix m;
    n = 0;
    for (const auto& [wert, anzahl] : paare) {
        m.push_back({wert, anzahl});
        n += static_cast<int>(anzahl);
    }
    return m;
}

// wert carries the average class size or the number of classes, breite the class width; callers
// pass 0 for the one their mode does not use. breiteExakt gives a width as a fraction where its
// binary rounding could tip the number of classes.
TKlassenWahl wahl(TKlassenModus modus, int wert, long double breite = 0,
                  std::optional<mpq_class> breiteExakt = std::nullopt)
{
    TKlassenWahl w;
    w.modus = modus;
    w.wert = wert;
    w.breite = breite;
    w.breiteExakt = std::move(breiteExakt);
    return w;
}

long double summe(const TVektorRN& v)
{
    // Whole frequencies of this size add up without rounding, so callers compare such sums for
    // equality; sums of probabilities need a tolerance.
    long double s = 0;
    for (long double x : v)
        s += x;
    return s;
}

// Relative closeness for values computed through different routes.
void nahe(long double ist, long double soll, long double rel = 1e-12L)
{
    // The allowed error grows with soll: for 9,9 and rel = 10^(-18) it is 9,9*10^(-18). The floor
    // of 10^(-300) keeps the bound above 0 for soll = 0, yet so small that ist must then
    // practically be 0 too.
    EXPECT_LE(std::fabs(ist - soll), rel * std::max(std::fabs(soll), 1e-300L)) << "ist " << static_cast<double>(ist)
                                                                              << ", soll " << static_cast<double>(soll);
}

// The steps a demonstration showed.
struct Aufzeichnung {
    std::vector<TChiDemoSchritt> schritte;
    TChiDemo anzeige()
    {
        // The callback appends to this object through the captured pointer, so the recording must
        // stay in place and outlive the call it is handed to.
        return [this](const TChiDemoSchritt& s) { schritte.push_back(s); };
    }
};

// Searches one step alone and returns the first match. "<leer>" marks a cell the step did not
// write, as opposed to one written with an empty text.
std::string zelle(const TChiDemoSchritt& s, int spalte, int zeile)
{
    for (const TDemoZelle& z : s.zellen)
        if (z.spalte == spalte && z.zeile == zeile)
            return z.text;
    return "<leer>";
}

// 52 data on 1 .. 10; with 6 classes (4 closed ones of width 2,25 from 1)
// all bounds are exact binary numbers.
TMatrix glocke(int& n)
{
    // Values times frequencies add up to 277, which gives the mean 277/52 = 5,3269 expected
    // further down.
    return tabelle({{1, 2}, {2, 3}, {3, 5}, {4, 8}, {5, 10}, {6, 9}, {7, 7}, {8, 4}, {9, 3}, {10, 1}}, n);
}

TEST(ChiNormalTest, ClassDivisionDegreeAndRefusals)
{
    // 100 different data.
    TMatrix hundert;
    // The values run from 0 to 99: the average mode divides the 100 data, the width mode the range
    // 99.
    for (int i = 0; i < 100; ++i)
        hundert.push_back({static_cast<long double>(i), 1});
    struct Fall {
        TKlassenWahl wahl;
        int klassen;  // -1: refused
        std::string meldung;
    };
    // Two open classes join the closed ones. An average of 10 gives 100/10 = 10 closed classes, 12
    // in all; width 10 gives 99/10 = 9,9, rounded to 10, again 12. An average of 50 would leave 2
    // closed classes, so 3*50 = 150 data are demanded.
    const Fall faelle[] = {
        {wahl(TKlassenModus::durchschnitt, 10), 12, ""},
        {wahl(TKlassenModus::klassenAnzahl, 5), 5, ""},
        {wahl(TKlassenModus::klassenAnzahl, 4), 4, ""},
        {wahl(TKlassenModus::klassenAnzahl, 3), -1, "Für den Test sind mindestens 4 Klassen nötig"},
        {wahl(TKlassenModus::klassenBreite, 0, 10), 12, ""},
        {wahl(TKlassenModus::klassenBreite, 0, -1), -1, "Die Klassenbreite muss eine positive Zahl sein"},
        {wahl(TKlassenModus::durchschnitt, 50), -1,
         "Die Anzahl der Daten beträgt 100, sie muss mindestens 150 betragen, damit mindestens 3 Klassen gebildet "
         "werden können (oder ändern Sie die durchschnittliche Anzahl von Daten pro Klasse ab)."},
    };
    for (const Fall& f : faelle) {
        const TChiNormalErgebnis e = chiNormalTestGroesse(hundert, 100, f.wahl);
        SCOPED_TRACE(f.klassen);
        if (f.klassen < 0) {
            EXPECT_EQ(e.fehler, f.meldung);
            continue;
        }
        ASSERT_EQ(e.fehler, "");
        EXPECT_EQ(e.intervalle.size(), static_cast<std::size_t>(f.klassen));
        // One degree goes to the fixed total and two to the mean and deviation estimated from the
        // data: 12 classes leave 9, 4 leave 1, and 3 would leave none.
        EXPECT_EQ(e.grad, f.klassen - 3);
        EXPECT_EQ(summe(e.intervalle), 100);
    }
}

TEST(NormalGraphisch, ClassDivisionOfTheModes)
{
    // 0 .. 99: the graphical test counts all its classes, one more than the
    // chi-square test has closed ones; its width spans the range in k - 1.
    struct Fall {
        TKlassenWahl wahl;
        int anzahl;
        long double laenge;
    };
    // The average 10 gives ten steps of 99/10 = 9,9; five classes give 99/4 = 24,75; three give
    // 99/2 = 49,5, a count the chi-square test refuses.
    const Fall faelle[] = {
        {wahl(TKlassenModus::durchschnitt, 10), 11, 9.9L},
        {wahl(TKlassenModus::klassenAnzahl, 5), 5, 24.75L},
        {wahl(TKlassenModus::klassenAnzahl, 3), 3, 49.5L},
        {wahl(TKlassenModus::klassenBreite, 0, 10), 11, 10},
        // 99 / 39,6 = 2,5 exactly: 3 closed classes, 4 in all
        {wahl(TKlassenModus::klassenBreite, 0, 39.6L, mpq_class(198, 5)), 4, 39.6L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzahl);
        // The range goes in as long double and as a fraction. 39,6 has no finite binary form, so a
        // floating quotient could fall just below 2,5 and round to 2; 99/(198/5) is exactly 2,5.
        const TKlassenEinteilung k = klassenEingabeNormalTest(true, f.wahl, 100, 99, mpq_class(99));
        ASSERT_EQ(k.fehler, TKlassenFehler::keiner);
        EXPECT_EQ(k.anzIntervalle, f.anzahl);
        nahe(k.laenge, f.laenge, 1e-18L);
    }
}

TEST(ChiNormalTest, EqualDataAreRefusedInEveryModeOfBothTests)
{
    int n = 0;
    // Three rows share the value 4, so equality has to be seen in the values and not in the number
    // of rows.
    const TMatrix m = tabelle({{4, 10}, {4, 10}, {4, 5}}, n);
    // The width mode belongs here too: with a given width of 1 the range 0 causes no division by 0
    // that would give the case away.
    for (const TKlassenWahl& w : {wahl(TKlassenModus::durchschnitt, 5), wahl(TKlassenModus::klassenAnzahl, 5),
                                  wahl(TKlassenModus::klassenBreite, 0, 1)}) {
        const std::string meldung = "Alle Daten sind gleich - eine Klasseneinteilung ist nicht möglich";
        EXPECT_EQ(chiNormalTestGroesse(m, n, w).fehler, meldung);
        EXPECT_EQ(normalVerteilungGraphischTesten(m, n, w).fehler, meldung);
    }
}

TEST(ChiNormalTest, ValuesBeyondInt64AreRefused)
{
    int n = 0;
    // 10^19 exceeds 2^63 - 1, about 9,22*10^18. It stands in the middle row, where a look at the
    // first and last row alone would miss it.
    const TMatrix m = tabelle({{0, 5}, {1e19L, 5}, {5, 5}}, n);
    const std::string meldung =
        "Die Werte liegen nicht im zulässigen Zahlenbereich von -9223372036854775808 bis 9223372036854775807";
    EXPECT_EQ(chiNormalTestGroesse(m, n, wahl(TKlassenModus::klassenAnzahl, 5)).fehler, meldung);
    EXPECT_EQ(normalVerteilungGraphischTesten(m, n, wahl(TKlassenModus::klassenAnzahl, 5)).fehler, meldung);
}

// Class probabilities and T against the normal distribution function of
// an independent library (scipy.stats.norm, double precision) on the same
// bounds, mean and corrected deviation.
TEST(ChiNormalTest, StatisticAgainstReferenceValues)
{
    struct Fall {
        TMatrix m;
        int n;
        TKlassenWahl wahl;
        // Both lists run from the open class below to the open class above, so one index addresses
        // a class in either.
        std::vector<long double> anzahl;
        std::vector<long double> p;
        long double erwartung, abweichung, T;
    };
    std::vector<Fall> faelle;
    {
        Fall f;
        // glocke sets f.n through its reference; before this call f.n has no value.
        f.m = glocke(f.n);
        f.wahl = wahl(TKlassenModus::klassenAnzahl, 6);
        // The closed classes end at 3,25; 5,5; 7,75 and 10. Values 1 to 3 bring 2+3+5 = 10, 4 and
        // 5 bring 18, 6 and 7 bring 16, 8 to 10 bring 8. The minimum 1 counts in the first closed
        // class, so the class "unter 1" is empty.
        f.anzahl = {0, 10, 18, 16, 8, 0};
        f.p = {0.020234130743863134L, 0.14244907838750268L, 0.369976530334747L,
               0.3417330816978257L,   0.11215325744131444L, 0.013453921394747083L};
        f.erwartung = 5.326923076923077L;
        // The corrected deviation divides the squared deviations by n - 1: the root of 227,44/51.
        f.abweichung = 2.1117890737490885L;
        f.T = 3.721285707043285L;
        faelle.push_back(f);
    }
    {
        // Width 3 on 0 .. 10: the closed classes end at 9, below the mean
        // 9,52, so the open class above holds more than half.
        Fall f;
        f.m = tabelle({{0, 1}, {10, 20}}, f.n);
        f.wahl = wahl(TKlassenModus::klassenBreite, 0, 3);
        // 10/3 rounds to 3 closed classes. The datum 0 falls into the first of them, the twenty
        // tens lie above 9.
        f.anzahl = {0, 1, 0, 0, 20};
        f.p = {6.374837460548529e-06L, 0.0013904082690813196L, 0.051778881732475614L, 0.3519740831961306L,
               0.594850251964852L};
        f.erwartung = 9.523809523809524L;
        f.abweichung = 2.182178902359924L;
        // The single 0 brings most of T: 21*0,00139 = 0,0292 data are expected in its class, and
        // (1 - 0,0292)^2/0,0292 is about 32,3.
        f.T = 45.269112335360184L;
        faelle.push_back(f);
    }
    for (const Fall& f : faelle) {
        const TChiNormalErgebnis e = chiNormalTestGroesse(f.m, f.n, f.wahl);
        ASSERT_EQ(e.fehler, "");
        EXPECT_THAT(e.intervalle, ElementsAreArray(f.anzahl));
        // Stops here on a wrong number of classes, before the loop would index past the end of
        // e.p.
        ASSERT_EQ(e.p.size(), f.p.size());
        for (std::size_t i = 0; i < f.p.size(); ++i) {
            SCOPED_TRACE(i);
            nahe(e.p[i], f.p[i], 1e-11L);
            nahe(e.erwartet[i], f.n * f.p[i], 1e-11L);
        }
        nahe(e.erwartung, f.erwartung);
        nahe(e.abweichung, f.abweichung);
        nahe(e.test, f.T, 1e-11L);
        EXPECT_EQ(e.grad, static_cast<int>(f.p.size()) - 3);
    }
}

// Over random tables and the three modes the class probabilities are a
// distribution: none negative, together 1. The open class above must take
// its sign from the side of the mean its bound lies on for this to hold.
TEST(ChiNormalTest, ClassProbabilitiesFormADistribution)
{
    // The fixed seed repeats the engine's output in every run. The standard leaves open how the
    // distributions use it, so another library may build other tables; the limits on the counters
    // at the end leave room for that.
    std::mt19937 zufall(4711);
    std::uniform_int_distribution<int> zeilenZahl(5, 40);
    std::uniform_int_distribution<int> haeufigkeit(1, 9);
    std::uniform_real_distribution<double> wert(-50, 50);
    std::uniform_int_distribution<int> klassen(4, 20);
    // The two counters keep the test from passing without substance: one counts the tables that
    // were not refused, the other those whose open class above begins below the mean.
    int gerechnet = 0;
    int obenUnterMittel = 0;
    for (int lauf = 0; lauf < 300; ++lauf) {
        TMatrix m;
        int n = 0;
        const int zeilen = zeilenZahl(zufall);
        // In every third run the rows after index zeilen/10 hold 50: of 20 rows 3 stay random and
        // 17 pile up, which pulls the mean towards the maximum.
        for (int z = 0; z < zeilen; ++z) {
            const int h = haeufigkeit(zufall);
            // Some tables pile their data up at the largest value.
            const long double x = lauf % 3 == 2 && z > zeilen / 10 ? 50.0L : std::round(wert(zufall) * 10) / 10;
            m.push_back({x, static_cast<long double>(h)});
            n += h;
        }
        long double lo = m[0][0], hi = m[0][0];
        for (const auto& z : m) {
            lo = std::min(lo, z[0]);
            hi = std::max(hi, z[0]);
        }
        TKlassenWahl w;
        switch (lauf % 3) {
        // n/10 aims at about ten closed classes; small tables keep an average of 5.
        case 0: w = wahl(TKlassenModus::durchschnitt, std::max(5, n / 10)); break;
        case 1: w = wahl(TKlassenModus::klassenAnzahl, klassen(zufall)); break;
        // Range divided by width lies between 3,45 and 8,45. At 3,45 the closed classes round to 3
        // and cover 3/3,45 of the range, about 87 %.
        default:
            // Widths that round the number of classes down end the closed
            // classes well below the maximum.
            w = wahl(TKlassenModus::klassenBreite, 0, (hi - lo) / (klassen(zufall) % 6 + 3 + 0.45L));
            break;
        }
        const TChiNormalErgebnis e = chiNormalTestGroesse(m, n, w);
        // A refusal, for instance of a table whose values are all equal, is no failure here; the
        // table just does not count.
        if (!e.fehler.empty())
            continue;
        ++gerechnet;
        SCOPED_TRACE(lauf);
        for (long double p : e.p)
            EXPECT_GE(p, 0);
        EXPECT_NEAR(static_cast<double>(summe(e.p)), 1.0, 1e-12);
        EXPECT_EQ(summe(e.intervalle), n);
        EXPECT_GE(e.test, 0);
        // Leaves out the two open classes: minimum 0, five classes and width 3 give 0 + 3*3 = 9,
        // where the open class above begins.
        const long double oben = e.minimum + (static_cast<long double>(e.p.size()) - 2) * e.laenge;
        if (oben < e.erwartung)
            ++obenUnterMittel;
    }
    EXPECT_GT(gerechnet, 250);
    EXPECT_GT(obenUnterMittel, 5);
}

TEST(ChiNormalTest, DemonstrationShowsFourSteps)
{
    int n = 0;
    const TMatrix m = glocke(n);
    Aufzeichnung a;
    const TChiNormalErgebnis e = chiNormalTestGroesse(m, n, wahl(TKlassenModus::klassenAnzahl, 6), a.anzeige());
    ASSERT_EQ(a.schritte.size(), 4u);
    const TChiDemoSchritt& s1 = a.schritte[0];
    // One head row, six classes and the sum row; so row 1 is the open class below and row 6 the
    // one above.
    EXPECT_EQ(s1.zeilen, 8);
    EXPECT_EQ(zelle(s1, 3, 0), "p*52");
    EXPECT_EQ(zelle(s1, 0, 1), "unter 1");
    EXPECT_EQ(zelle(s1, 0, 5), "bis 10");
    EXPECT_EQ(zelle(s1, 0, 6), "über 10");
    EXPECT_EQ(zelle(s1, 1, 3), "18");
    EXPECT_EQ(zelle(s1, 0, 7), "Summe");
    EXPECT_EQ(zelle(s1, 1, 7), "52");
    // Step 2 brings the probabilities in column 2, step 3 the expected frequencies in column 3, so
    // each sum is read from the step that writes it.
    EXPECT_EQ(zelle(a.schritte[1], 2, 7), "1");
    EXPECT_EQ(zelle(a.schritte[2], 3, 7), "52");
    EXPECT_EQ(a.schritte[1].erlaeuterung.size(), 2u);
    EXPECT_THAT(a.schritte[3].erlaeuterung.back(), "Der Freiheitsgrad ist: Anzahl der Klassen - 3 = 3.");
    EXPECT_EQ(e.grad, 3);
}

// ---- graphical test ----

TEST(NormalGraphisch, FiveClassesClosedOnTheRight)
{
    // 0 five times, so h[0] = 0,5 exactly; width 1.
    int n = 0;
    // The rows are unsorted, so the minimum is not the first value. Width 4/4 = 1 gives the
    // cumulative frequencies 0,5; 0,6; 0,7; 0,9 and 1.
    const TMatrix m = tabelle({{3, 2}, {0, 5}, {1, 1}, {2, 1}, {4, 1}}, n);
    Aufzeichnung a;
    const TNormalGraphischErgebnis e =
        normalVerteilungGraphischTesten(m, n, wahl(TKlassenModus::klassenAnzahl, 5), a.anzeige());
    ASSERT_EQ(e.fehler, "");
    EXPECT_THAT(e.klassen, ElementsAre(5, 1, 1, 2, 1));
    EXPECT_EQ(e.laenge, 1);
    // 0,5 is exact in binary, so its quantile has to be exactly 0.
    EXPECT_EQ(e.z[0], 0);
    // The quantiles of 0,6, 0,7 and 0,9 (scipy.stats.norm.ppf).
    nahe(e.z[1], 0.2533471031357997L);
    nahe(e.z[2], 0.5244005127080407L);
    nahe(e.z[3], 1.2815515655446004L);
    // The cumulative frequency 1 has no finite quantile. The 0 only fills the place: the class
    // gets no point, and the demonstration shows "k.A." for it.
    EXPECT_EQ(e.z[4], 0);
    ASSERT_EQ(e.punkte.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // A point pairs the upper bound of a class with its quantile.
        EXPECT_EQ(e.punkte[i].first, static_cast<long double>(i));
        EXPECT_EQ(e.punkte[i].second, e.z[i]);
    }
    EXPECT_EQ(e.minwert, 0);
    EXPECT_EQ(e.maxwert, 4);
    EXPECT_FALSE(e.ausserhalb);

    ASSERT_EQ(a.schritte.size(), 3u);
    const TChiDemoSchritt& s1 = a.schritte[0];
    EXPECT_EQ(s1.zeilen, 7);
    EXPECT_EQ(zelle(s1, 0, 1), "bis 0");
    EXPECT_EQ(zelle(s1, 0, 4), "bis 3");
    EXPECT_EQ(zelle(s1, 0, 5), "über 3");
    EXPECT_EQ(zelle(s1, 2, 1), "0,5");
    EXPECT_EQ(zelle(s1, 0, 6), "Summe");
    EXPECT_EQ(zelle(s1, 1, 6), "10");
    EXPECT_EQ(zelle(s1, 2, 6), "1");
    EXPECT_EQ(zelle(a.schritte[1], 3, 1), "0");
    EXPECT_EQ(zelle(a.schritte[1], 3, 5), "k.A.");
    EXPECT_EQ(zelle(a.schritte[1], 3, 6), "k.A.");
    EXPECT_EQ(a.schritte[1].erlaeuterung.back(), "Beispiel für den ersten Wert: phi(0)=0,5");
    EXPECT_EQ(a.schritte[2].erlaeuterung[1], "Beispiel für den ersten Punkt: (0;0)");
    EXPECT_EQ(a.schritte[2].erlaeuterung.size(), 3u);
}

TEST(NormalGraphisch, EmptyClassRepeatsTheQuantileAndFarPointsAreReported)
{
    int n = 0;
    // Class (0; 1] is empty; nearly all data at the minimum put z[0]
    // beyond 3,5.
    const TMatrix m = tabelle({{0, 5}, {2, 2}, {3, 2}, {4, 1}}, n);
    const TNormalGraphischErgebnis e = normalVerteilungGraphischTesten(m, n, wahl(TKlassenModus::klassenAnzahl, 5));
    ASSERT_EQ(e.fehler, "");
    EXPECT_THAT(e.klassen, ElementsAre(5, 0, 2, 2, 1));
    // The cumulative frequency stays 5/10 across the empty class, so equality is asked without a
    // tolerance.
    EXPECT_EQ(e.z[1], e.z[0]);
    EXPECT_FALSE(e.ausserhalb);

    // tabelle overwrites n with 100003. 99999/100003 has a quantile of about 3,94.
    const TMatrix weit = tabelle({{0, 99999}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}, n);
    EXPECT_TRUE(normalVerteilungGraphischTesten(weit, n, wahl(TKlassenModus::klassenAnzahl, 5)).ausserhalb);
}

TEST(NormalGraphisch, ThreeClassesGiveTwoPointsAndNoDecision)
{
    int n = 0;
    const TMatrix m = tabelle({{0, 2}, {1, 3}, {2, 3}, {3, 2}}, n);
    Aufzeichnung a;
    const TNormalGraphischErgebnis e =
        normalVerteilungGraphischTesten(m, n, wahl(TKlassenModus::klassenAnzahl, 3), a.anzeige());
    ASSERT_EQ(e.fehler, "");
    // The last class yields no point. A line passes through two points exactly, so their
    // correlation would say nothing.
    EXPECT_EQ(e.punkte.size(), 2u);
    ASSERT_EQ(a.schritte.size(), 3u);
    EXPECT_EQ(a.schritte[2].erlaeuterung.back(), "Da nur zwei Punkte vorhanden sind, ist der Test sinnlos");
    // Slope 1, intercept 0 and correlation 1 would speak for normality, but the number of points
    // is decisive first.
    const auto [b1, b2] = normalGraphischEntscheidung(e.punkte.size(), 1, 0, 1);
    EXPECT_EQ(b1, "Der Test ist sinnlos, da zu wenig Klassen vorhanden sind.");
    EXPECT_EQ(b2, "");
}

TEST(NormalGraphisch, CorrelationDecides)
{
    struct Fall {
        long double korrelation;
        std::string bereich2;
    };
    const Fall faelle[] = {
        {0.99L, "Korrelation: 0,99, deshalb Entscheidung für Normalverteilung (ab 0,99)"},
        {0.9899L, "Korrelation: 0,9899, deshalb Entscheidung gegen Normalverteilung (unter 0,99)"},
        {0, "Korrelation: 0, deshalb Entscheidung gegen Normalverteilung (unter 0,99)"},
    };
    for (const Fall& f : faelle) {
        // z = 0,5 x - 2: mean 4, deviation 2.
        const auto [b1, b2] = normalGraphischEntscheidung(4, 0.5L, -2, f.korrelation);
        EXPECT_EQ(b1, "Mittelwert: 4; Standardabweichung: 2");
        EXPECT_EQ(b2, f.bereich2);
    }
    // A horizontal line gives no mean and deviation.
    const auto [b1, b2] = normalGraphischEntscheidung(4, 0, 0, 0);
    EXPECT_EQ(b1, "");
    EXPECT_EQ(b2, "Korrelation: 0, deshalb Entscheidung gegen Normalverteilung (unter 0,99)");
}

TEST(NormalGraphisch, ClassCountsWithDecimalWidths)
{
    // Bounds 0,1; 0,2; 0,3 accumulate by addition: each datum lands in
    // exactly one class and the maximum in the last.
    int n = 0;
    const TMatrix m = tabelle({{0, 1}, {0.05L, 2}, {0.1L, 3}, {0.2L, 4}, {0.25L, 5}, {0.3L, 6}, {0.4L, 7}}, n);
    TVektorRN k;
    // Starts at a value that is not in the table, so the 0 below proves that the function wrote
    // the minimum.
    long double minimum = -1;
    ASSERT_TRUE(bisKlassenUndHaeufigkeiten(m, n, k, minimum, 0.1L, 5));
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(summe(k), n);
    EXPECT_EQ(k[0], 1);
    // The class up to 0,1 takes 0,05 and 0,1, which is 2+3 = 5; a datum on a bound belongs to the
    // class below it.
    EXPECT_EQ(k[1], 5);
    EXPECT_EQ(k[2], 4);
    // Adding 0,1 three times need not give the binary value of 0,3, so the six data at 0,3 may
    // fall into the fourth or the last class: 7 or 13 are both accepted.
    EXPECT_GE(k[4], 7);
}

} // namespace

}  // namespace test_chiNormalTestTest
