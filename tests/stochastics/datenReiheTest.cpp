// Class division, counting, class table, histogram points and key figures
// of data series.

#include "stochastics/datenReihe.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "platform/random.h"
#include "stochastics/getippteZahl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace test_datenReiheTest {

namespace {

using ::testing::ElementsAre;

// The whole numbers von .. bis, each once.
TMatrix folge(int von, int bis)
{
    TMatrix m;
    for (int i = von; i <= bis; ++i)
        m.push_back({static_cast<long double>(i), 1});
    return m;
}

std::vector<std::string> spalte(const std::vector<TKlassenZeile>& t, int s)
{
    std::vector<std::string> v;
    for (const TKlassenZeile& z : t)
        v.push_back(s == 0 ? z.klasse : s == 1 ? z.anzahl : z.relativ);
    return v;
}

TEST(DatenReihe, ClassDivisionsAndTheirTables)
{
    {
        // 0..15 with 5 per class: three classes of width 5; 15 lies on the
        // end of the third and is counted there.
        const TKlassenEinteilung k = klassenEinteilung(TKlassenModus::durchschnitt, 16, 15, 5, 0);
        ASSERT_EQ(k.fehler, TKlassenFehler::keiner);
        EXPECT_EQ(k.anzIntervalle, 3);
        EXPECT_EQ(k.laenge, 5);
        long double minimum = -1;
        TVektorRN iv;
        ASSERT_TRUE(intervalleUndHaeufigkeiten(folge(0, 15), k.anzIntervalle, k.laenge, minimum, iv));
        EXPECT_EQ(minimum, 0);
        const auto t = intervalleUebertragen(minimum, k.laenge, iv, true);
        EXPECT_THAT(spalte(t, 0), ElementsAre("unter 0", "unter 5", "unter 10", "bis 15", "über 15", "Summe"));
        EXPECT_THAT(spalte(t, 1), ElementsAre("0", "5", "5", "6", "0", "16"));
        EXPECT_EQ(t.back().relativ, "1");
        EXPECT_EQ(t[3].relativ, "0,375");
    }
    {
        // 0..10 with width 3: classes end at 9; 9 and 10 lie in the open class.
        const TKlassenEinteilung k = klassenEinteilung(TKlassenModus::klassenBreite, 11, 10, 0, 3);
        ASSERT_EQ(k.fehler, TKlassenFehler::keiner);
        EXPECT_EQ(k.anzIntervalle, 3);
        long double minimum = 0;
        TVektorRN iv;
        ASSERT_TRUE(intervalleUndHaeufigkeiten(folge(0, 10), k.anzIntervalle, k.laenge, minimum, iv));
        const auto t = intervalleUebertragen(minimum, k.laenge, iv, false);
        EXPECT_THAT(spalte(t, 0), ElementsAre("unter 0", "unter 3", "unter 6", "bis 9", "über 9", "Summe"));
        EXPECT_THAT(spalte(t, 1), ElementsAre("0", "3", "3", "3", "2", "11"));
        EXPECT_THAT(spalte(t, 2), ElementsAre("", "", "", "", "", ""));
    }
    {
        // "Klassenanzahl" 3: one closed class of the whole range.
        const TKlassenEinteilung k = klassenEinteilung(TKlassenModus::klassenAnzahl, 11, 10, 3, 0);
        EXPECT_EQ(k.anzIntervalle, 1);
        EXPECT_EQ(k.laenge, 10);
        long double minimum = 0;
        TVektorRN iv;
        ASSERT_TRUE(intervalleUndHaeufigkeiten(folge(0, 10), 1, 10, minimum, iv));
        EXPECT_THAT(iv, ElementsAre(0, 11, 0));
    }
}

TEST(DatenReihe, RefusedDivisions)
{
    struct Fall {
        TKlassenModus modus;
        int n;
        long double s;
        int v;
        long double w;
        TKlassenFehler fehler;
        std::string meldung;
    };
    const Fall faelle[] = {
        {TKlassenModus::durchschnitt, 10, 9, 5, 0, TKlassenFehler::zuWenigDaten,
         "Die Anzahl der Daten beträgt 10, sie muss mindestens 15 betragen, damit mindestens 3 Klassen gebildet "
         "werden können (oder ändern Sie die durchschnittliche Anzahl von Daten pro Klasse ab)."},
        {TKlassenModus::durchschnitt, 300, 9, 5, 0, TKlassenFehler::zuVieleDaten,
         "Die Anzahl der Daten beträgt 300, sie darf höchstens 250 betragen, damit nicht mehr als 50 Klassen "
         "gebildet werden müssen (oder ändern Sie die durchschnittliche Anzahl von Daten pro Klasse ab)."},
        {TKlassenModus::klassenBreite, 11, 10, 0, 0, TKlassenFehler::breiteNichtPositiv,
         "Die Klassenbreite muss eine positive Zahl sein"},
        {TKlassenModus::klassenBreite, 11, 10, 0, -2, TKlassenFehler::breiteNichtPositiv,
         "Die Klassenbreite muss eine positive Zahl sein"},
        // 10 / 5 gives 2 classes; widths up to 10 / 2,5 give 3.
        {TKlassenModus::klassenBreite, 11, 10, 0, 5, TKlassenFehler::breiteZuGross,
         "Die angegebene Klassenbreite darf höchstens 4 sein, damit mindestens 3 Klassen gebildet werden "
         "können."},
        // 100 / 1 gives 100 classes; widths above 100 / 50,5 give at most 50.
        {TKlassenModus::klassenBreite, 11, 100, 0, 1, TKlassenFehler::breiteZuKlein,
         "Die angegebene Klassenbreite muss größer als 1,98019801980199 sein, damit nicht mehr als 50 Klassen "
         "gebildet werden müssen."},
        {TKlassenModus::klassenBreite, 20, 0, 0, 3, TKlassenFehler::alleGleich,
         "Alle Daten sind gleich - eine Klasseneinteilung ist nicht möglich"},
        {TKlassenModus::durchschnitt, 20, 0, 5, 0, TKlassenFehler::alleGleich,
         "Alle Daten sind gleich - eine Klasseneinteilung ist nicht möglich"},
        {TKlassenModus::klassenAnzahl, 20, 0, 5, 0, TKlassenFehler::alleGleich,
         "Alle Daten sind gleich - eine Klasseneinteilung ist nicht möglich"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        const TKlassenEinteilung k = klassenEinteilung(f.modus, f.n, f.s, f.v, f.w);
        EXPECT_EQ(k.fehler, f.fehler);
        EXPECT_EQ(k.meldung, f.meldung);
    }
    EXPECT_EQ(zahlenBereichMeldung(),
              "Bei einer Klasseneinteilung müssen die Daten im zulässigen Zahlenbereich von -9223372036854775808 "
              "bis 9223372036854775807 liegen.");
    long double minimum = 0;
    TVektorRN iv;
    EXPECT_FALSE(intervalleUndHaeufigkeiten({{1e19L, 1}, {2e19L, 1}}, 3, 1e18L, minimum, iv));
}

// A class width against the range of the data, both typed: the number of
// classes Trunc(s / w + 0,5) is decided on the typed values, and a refused
// width is told the bound that decides, which a width on the accepted side
// of it passes. The same at every scale of the data.
TEST(DatenReihe, ClassWidthBoundsAreThoseThatDecide)
{
    struct Fall {
        const char* breite;  // the width, before the power of ten
        int klassen;         // 0: refused
        const char* grenze;  // the bound in the message, before the power of ten
    };
    // For the range 1: at most 1 / 2,5 = 0,4 for 3 classes, more than
    // 1 / 50,5 = 0,0198019801980198019... for at most 50.
    const Fall faelle[] = {
        {"0,4", 3, nullptr},
        {"0,40000000000000000001", 0, "0,4"},
        {"0,5", 0, "0,4"},
        {"0,3", 3, nullptr},
        {"0,28", 4, nullptr},
        {"0,0198019801980199", 50, nullptr},
        {"2/101", 0, "0,0198019801980199"},
        {"0,0198019801980198", 0, "0,0198019801980199"},
        {"0,0001", 0, "0,0198019801980199"},
    };
    struct Skala {
        const char* potenz;  // appended to the typed numbers
        int exponent;
    };
    const Skala skalen[] = {{"E-9", -9}, {"", 0}, {"E12", 12}};
    for (const Skala& sk : skalen) {
        SCOPED_TRACE(sk.potenz);
        const std::string spanText = std::string("1") + sk.potenz;
        const std::optional<mpq_class> spanne = getipptExakt(spanText);
        ASSERT_TRUE(spanne);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.breite);
            const std::string text = std::string("(") + f.breite + ")*1" + sk.potenz;
            const std::optional<mpq_class> breite = getipptExakt(text);
            ASSERT_TRUE(breite);
            const TKlassenEinteilung k = klassenEinteilung(TKlassenModus::klassenBreite, 20, gerundet(*spanne), 0,
                                                           gerundet(*breite), spanne, breite);
            if (f.klassen > 0) {
                EXPECT_EQ(k.fehler, TKlassenFehler::keiner) << k.meldung;
                EXPECT_EQ(k.anzIntervalle, f.klassen);
                continue;
            }
            // The bound written as the program writes a number of that size.
            const std::optional<mpq_class> grenze = getipptExakt(std::string(f.grenze) + sk.potenz);
            ASSERT_TRUE(grenze);
            const std::string zahl = floatToDezimalStr(gerundet(*grenze));
            if (f.grenze == std::string("0,4")) {
                EXPECT_EQ(k.fehler, TKlassenFehler::breiteZuGross);
                EXPECT_EQ(k.meldung, "Die angegebene Klassenbreite darf höchstens " + zahl +
                                         " sein, damit mindestens 3 Klassen gebildet werden können.");
            } else {
                EXPECT_EQ(k.fehler, TKlassenFehler::breiteZuKlein);
                EXPECT_EQ(k.meldung, "Die angegebene Klassenbreite muss größer als " + zahl +
                                         " sein, damit nicht mehr als 50 Klassen gebildet werden müssen.");
            }
        }
    }
    // The texts at the three scales, as a pupil reads them.
    const auto meldung = [](const char* s, const char* w) {
        const std::optional<mpq_class> sq = getipptExakt(s), wq = getipptExakt(w);
        return klassenEinteilung(TKlassenModus::klassenBreite, 20, gerundet(*sq), 0, gerundet(*wq), sq, wq).meldung;
    };
    EXPECT_EQ(meldung("1E-9", "1E-9"), "Die angegebene Klassenbreite darf höchstens 4*10^(-10) sein, damit "
                                       "mindestens 3 Klassen gebildet werden können.");
    EXPECT_EQ(meldung("1E12", "1"), "Die angegebene Klassenbreite muss größer als 19801980198,0199 sein, damit "
                                    "nicht mehr als 50 Klassen gebildet werden müssen.");
    EXPECT_EQ(meldung("1", "1"), "Die angegebene Klassenbreite darf höchstens 0,4 sein, damit mindestens 3 "
                                 "Klassen gebildet werden können.");
    // Boundary widths whose 80-bit quotient falls on the wrong side:
    // 0,001 / 0,0004 = 2,5 gives 3 classes, 0,00303 / 0,00006 = 50,5 gives 51.
    {
        const std::optional<mpq_class> s = getipptExakt("0,001"), w = getipptExakt("0,0004");
        const TKlassenEinteilung k =
            klassenEinteilung(TKlassenModus::klassenBreite, 20, gerundet(*s), 0, gerundet(*w), s, w);
        EXPECT_EQ(k.fehler, TKlassenFehler::keiner) << k.meldung;
        EXPECT_EQ(k.anzIntervalle, 3);
    }
    EXPECT_EQ(meldung("0,00303", "0,00006"), "Die angegebene Klassenbreite muss größer als 6*10^(-5) sein, damit "
                                             "nicht mehr als 50 Klassen gebildet werden müssen.");
    // A range of 22 digits: the bound keeps 15 and is rounded toward the
    // widths that are taken, down for the largest width, up for the smallest.
    EXPECT_EQ(meldung("1234567890,12345678901", "1E10"),
              "Die angegebene Klassenbreite darf höchstens 493827156,049382 sein, damit mindestens 3 Klassen "
              "gebildet werden können.");
    EXPECT_EQ(meldung("1234567890,12345678901", "1"),
              "Die angegebene Klassenbreite muss größer als 24446888,9133358 sein, damit nicht mehr als 50 "
              "Klassen gebildet werden müssen.");
}

TEST(DatenReihe, ClassCountsSumToTheNumberOfData)
{
    RandomSeed(42);
    for (int runde = 0; runde < 200; ++runde) {
        SCOPED_TRACE(runde);
        TMatrix m;
        int n = 0;
        const int zeilen = 2 + Random(40);
        const long double skala = runde % 3 == 0 ? 1e15L : runde % 3 == 1 ? 0.001L : 7;
        for (int i = 0; i < zeilen; ++i) {
            const int a = 1 + Random(5);
            m.push_back({(Random() - 0.5L) * skala, static_cast<long double>(a)});
            n += a;
        }
        TMatrizenRechnung r;
        const long double s = r.spannweite(m);
        const int v = 3 + Random(48);
        const TKlassenEinteilung k = klassenEinteilung(TKlassenModus::klassenAnzahl, n, s, v, 0);
        ASSERT_EQ(k.fehler, TKlassenFehler::keiner);
        long double minimum = 0;
        TVektorRN iv;
        ASSERT_TRUE(intervalleUndHaeufigkeiten(m, k.anzIntervalle, k.laenge, minimum, iv));
        ASSERT_EQ(static_cast<int>(iv.size()), k.anzIntervalle + 2);
        EXPECT_EQ(std::accumulate(iv.begin(), iv.end(), 0.0L), n);
        EXPECT_EQ(iv[0], 0);
    }
    // Bounds that cannot advance (a width below the values' resolution)
    // still place every datum, in the last class.
    long double minimum = 0;
    TVektorRN iv;
    ASSERT_TRUE(intervalleUndHaeufigkeiten({{1e18L, 2}, {1e18L + 1024, 3}}, 3, 1e-3L, minimum, iv));
    EXPECT_THAT(iv, ElementsAre(0, 0, 0, 0, 5));
}

TEST(DatenReihe, HistogramPointsAreDensitiesAtTheLeftEdges)
{
    const TVektorRN iv{0, 5, 5, 6, 0};
    const auto p = erzeugeHistogrammDaten(0, 5, 16, iv);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].first, 0);
    EXPECT_EQ(p[1].first, 5);
    EXPECT_EQ(p[3].first, 15);
    EXPECT_EQ(p[3].second, 0);
    EXPECT_NEAR(static_cast<double>(p[1].second), 5.0 / 16 / 5, 1e-18);
    EXPECT_NEAR(static_cast<double>(p[2].second), 6.0 / 16 / 5, 1e-18);
}

// The number after the last tab of a memo line.
double wert(const std::string& zeile)
{
    long double x = 0;
    EXPECT_TRUE(strToFloatOderTerm(zeile.substr(zeile.rfind('\t') + 1), x)) << zeile;
    return static_cast<double>(x);
}

TEST(DatenReihe, KeyFiguresAgreeWithPythonStatistics)
{
    // statistics.mean, pvariance, variance, pstdev, stdev, median of
    // [2, 3.5, 3.5, 5, 5, 5, 7, 11, 11, 11, 11].
    const TMatrix m{{2, 1}, {3.5L, 2}, {5, 3}, {7, 1}, {11, 4}};
    TXKenngroessen alle;
    alle.korrigierteVarianz = alle.korrigierteStandardabweichung = alle.median = alle.spannweite = true;
    const auto z = kenngroessenX(m, 11, alle);
    ASSERT_EQ(z.size(), 8u);
    EXPECT_EQ(z[0], "Anzahl der Daten:\t\t11");
    const std::pair<const char*, double> erwartet[] = {
        {"Mittelwert:", 6.818181818181818},      {"Varianz:", 11.37603305785124},
        {"Korrig. Varianz:", 12.513636363636364}, {"Standardabweichung:", 3.3728375380162086},
        {"Korrig. Standardabweichung:", 3.5374618533118296}, {"Median:", 5}, {"Spannweite:", 9}};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(erwartet[i].first);
        EXPECT_EQ(z[i + 1].rfind(erwartet[i].first, 0), 0u);
        EXPECT_NEAR(wert(z[i + 1]), erwartet[i].second, 1e-12 * std::max(1.0, erwartet[i].second));
    }
    EXPECT_EQ(kenngroessenX(m, 11, TXKenngroessen{}).size(), 4u);

    // x = [1, 2, 3, 4, 6], y = [2, 4, 5, 4, 9]: statistics.covariance 4.55
    // (n - 1), times 4/5 for n; correlation 0.9138462483984822.
    const TMatrix xy{{1, 2}, {2, 4}, {3, 5}, {4, 4}, {6, 9}};
    TXYKenngroessen a;
    a.varianzX = a.abweichungY = a.korrigierteKovarianz = a.korrelation = true;
    const auto l = kenngroessenXY(xy, a);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0].rfind("Mittelpunkt:\t\tx=", 0), 0u);
    EXPECT_EQ(l[1].rfind("\t\t\ty=", 0), 0u);
    const double w[] = {2.96, 2.3151673805580453, 3.64, 4.55, 0.9138462483984822};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(wert(l[i + 2]), w[i], 1e-12) << l[i + 2];
    EXPECT_EQ(l[4].rfind("Kovarianz:\t\t", 0), 0u);
    // Equal x values: the correlation line shows 0.
    const auto gleich = kenngroessenXY({{1, 2}, {1, 3}}, a);
    EXPECT_EQ(gleich.back(), "Korrelationskoeffizient:\t0");
}

} // namespace

}  // namespace test_datenReiheTest
