// The drawings of the demonstration window on a picture of the window's
// size: the probability scale, where the bars of the histograms stand and
// how they are coloured, the curves over them, the binomial test's texts
// and bar ranges, and the probability paper.

#include "stochastics/stochastikZeichnung.h"

#include "core/Utils.h"
#include "platform/canvas.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace test_stochastikZeichnungTest {

namespace {

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "stochastikZeichnungTest";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

constexpr int W = 800;
constexpr int H = 545;
constexpr int h = H - 26;
const TColor flaeche = farbeAlsRgb(stochastikFlaechenFarbe);

class StochastikZeichnungTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { guiAnwendung(); }
    void SetUp() override { zeichnung.maximaleWr = [this] { return stufe; }; }

    // The left and right pixel columns of bar k among positions 0 ... N.
    static std::pair<int, int> balkenSpalten(int k, int anzahl)
    {
        const long double u = static_cast<long double>(W - 30) / (anzahl + 2);
        return {static_cast<int>(std::lround(u * (k + 1) - u / 2)) + 30,
                static_cast<int>(std::lround(u * (k + 2) - u / 2)) + 28};
    }
    // The fill colour of bar k, just above the base line in its middle.
    TColor fuellung(int k, int anzahl)
    {
        const auto [links, rechts] = balkenSpalten(k, anzahl);
        return bild.canvas.pixel((links + rechts) / 2, H - 23);
    }

    TImage bild{W, H};
    TStochastikMethoden stochastik;
    TStochastikZeichnung zeichnung{bild, &stochastik};
    long double stufe = 0;
};

TEST_F(StochastikZeichnungTest, ScaleLevelsAndPixelHeights)
{
    struct Fall {
        long double maxp;
        long double stufe;
    };
    const Fall faelle[] = {{0.05L, 0.1L}, {0.1L, 0.1L},  {0.1001L, 0.25L}, {0.25L, 0.25L},
                           {0.5L, 0.5L},  {0.75L, 0.75L}, {0.7501L, 1},    {1, 1}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(TStochastikZeichnung::skalenStufe(f.maxp), f.stufe) << static_cast<double>(f.maxp);
        stochastik.maxp = f.maxp;
        // The top of the scale is h pixels above the base line, and back.
        EXPECT_EQ(zeichnung.wahrscheinlichkeitToAnzYPixel(f.stufe), h);
        EXPECT_NEAR(static_cast<double>(zeichnung.anzYPixelToWahrscheinlichkeit(h / 2)),
                    static_cast<double>(f.stufe) / 2, 0.002);
    }
    stochastik.maxp = 0.5L;
    EXPECT_EQ(zeichnung.wahrscheinlichkeitToAnzYPixel(0.25L), 260); // 259,5 rounds away from zero
}

TEST_F(StochastikZeichnungTest, BinomialBarsStandWhereTheScalePutsThemAndTheRangeIsGreen)
{
    stufe = 0.5L;
    zeichnung.zeichneBinomialHistogramm(10, 3, 7, 0.5L, true, clGreen);
    EXPECT_EQ(stochastik.maxp, 0.5L);
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(fuellung(k, 10), k >= 3 && k <= 7 ? clGreen : flaeche) << k;
    // Bar 5 (P = 0,24609375) rises 2h * P pixels above the base line: its
    // black top edge there, the background one pixel above.
    const int oben = H - 21 - static_cast<int>(std::lround(0.24609375 * 2 * h));
    const auto [links, rechts] = balkenSpalten(5, 10);
    const int mitte = (links + rechts) / 2;
    EXPECT_EQ(bild.canvas.pixel(mitte, oben), clBlack);
    EXPECT_EQ(bild.canvas.pixel(mitte, oben + 1), clGreen);
    EXPECT_EQ(bild.canvas.pixel(mitte, oben - 1), flaeche);
    // The axes: the horizontal one on the base line, the tick of value 5
    // under the middle of its bar.
    EXPECT_EQ(bild.canvas.pixel(3, H - 21), clBlack);
    EXPECT_NEAR(zeichnung.binomGeox0, balkenSpalten(0, 10).first + 30, 31);
    EXPECT_EQ(bild.canvas.pixel(mitte, H - 18), clBlack);
    EXPECT_EQ(zeichnung.binomGeoy0, H - 21);

    // Without a chosen level the histogram scales to its largest bar.
    stufe = 0;
    zeichnung.zeichneBinomialHistogramm(10, 3, 7, 0.5L, true, clGreen);
    EXPECT_NEAR(static_cast<double>(stochastik.maxp), 0.24609375, 1e-12);
}

TEST_F(StochastikZeichnungTest, BinomialColouringOfRegionsAndOutlines)
{
    stufe = 0.1L;
    // The rejection region: k <= k1 and k >= k2 coloured.
    zeichnung.zeichneBinomialHistogramm(20, 4, 15, 0.5L, false, clRed);
    for (int k : {3, 4, 15, 16})
        EXPECT_EQ(fuellung(k, 20), clRed) << k;
    for (int k : {5, 10, 14})
        EXPECT_EQ(fuellung(k, 20), flaeche) << k;
    // A left-sided inverse: k2 = n + 1 lies beyond the last bar.
    zeichnung.zeichneBinomialHistogramm(20, 6, 21, 0.5L, false, clGreen);
    EXPECT_EQ(fuellung(6, 20), clGreen);
    EXPECT_EQ(fuellung(7, 20), flaeche);
    // A right-sided test without rejection region colours nothing.
    zeichnung.zeichneBinomialHistogramm(20, -1, 21, 0.5L, false, clRed);
    for (int k = 0; k <= 20; ++k)
        EXPECT_EQ(fuellung(k, 20), flaeche) << k;

    // From n = 201 on a coloured bar is outlined in its colour.
    for (const auto& [n, rand] : {std::pair{200, clBlack}, std::pair{201, clGreen}}) {
        zeichnung.zeichneBinomialHistogramm(n, 0, n, 0.5L, true, clGreen);
        const int k = n / 2;
        const int links = balkenSpalten(k, n).first;
        const int oben = H - 21 - zeichnung.wahrscheinlichkeitToAnzYPixel(stochastik.groessteBinomialWahrscheinlichkeit(n, 0.5L));
        EXPECT_EQ(bild.canvas.pixel(links + 1, oben), rand) << n;
    }
}

TEST_F(StochastikZeichnungTest, NarrowBarsGiveThePictureOfOneRectangleEach)
{
    // n = 1000: bars narrower than a pixel, drawn as gathered lines; the
    // picture above the base line, right of the vertical axis's labels, is
    // the one of a rectangle per bar.
    stufe = 0.1L;
    const int n = 1000;
    zeichnung.zeichneBinomialHistogramm(n, 450, 520, 0.5L, true, clGreen);
    TImage vergleich(W, H);
    TCanvas& c = vergleich.canvas;
    c.pen.color = clBlack;
    c.brush.color = stochastikFlaechenFarbe;
    c.rectangle(0, 0, W, H);
    const long double u = static_cast<long double>(W - 30) / (n + 2);
    for (int k = 0; k <= n; ++k) {
        const bool gefaerbt = k >= 450 && k <= 520;
        c.pen.color = gefaerbt ? clGreen : clBlack;
        c.brush.color = gefaerbt ? clGreen : stochastikFlaechenFarbe;
        const long double p = stochastik.binomialBereichsWahrscheinlichkeit(n, k, k, 0.5L);
        c.rectangle(static_cast<int>(std::lround(u * (k + 1) - u / 2)) + 30,
                    H - 21 - zeichnung.wahrscheinlichkeitToAnzYPixel(p),
                    static_cast<int>(std::lround(u * (k + 2) - u / 2)) + 29, H - 20);
    }
    int verschieden = 0;
    for (int y = 0; y < H - 21; ++y)
        for (int x = 60; x < W; ++x)
            verschieden += bild.canvas.pixel(x, y) != vergleich.canvas.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(verschieden, 0);
}

TEST_F(StochastikZeichnungTest, OpenEndedHistogramsShowFiveValuesBeyondTheRangeAndAtMostHundred)
{
    stufe = 0.1L;
    // The number of positions shows in the unit of the last axes.
    const auto positionen = [this] { return static_cast<int>(std::lround((W - 30) * zeichnung.binomGeoxLaenge / 40)) - 2; };
    zeichnung.zeichneGeometrischHistogramm(0.01L, 2, 94);
    EXPECT_EQ(positionen(), 99);
    zeichnung.zeichneGeometrischHistogramm(0.01L, 2, 95);
    EXPECT_EQ(positionen(), 100);
    EXPECT_EQ(fuellung(95, 100), clRed);
    EXPECT_EQ(fuellung(96, 100), flaeche);
    EXPECT_EQ(fuellung(1, 100), flaeche);
    // Poisson: k2 = 120 is drawn as 100, every bar from k1 on red.
    zeichnung.zeichnePoissonHistogramm(50, 40, 120);
    EXPECT_EQ(positionen(), 100);
    EXPECT_EQ(fuellung(39, 100), flaeche);
    EXPECT_EQ(fuellung(60, 100), clRed);
    // The complete series leaves the positions left of k1 empty.
    zeichnung.zeichneVollstaendigHistogramm(TVollstaendigeSerie::serieVollstaendig, 6, 0, 8, 12);
    EXPECT_EQ(positionen(), 17);
    EXPECT_EQ(fuellung(8, 17), clRed);
    EXPECT_EQ(fuellung(13, 17), flaeche);
    EXPECT_EQ(fuellung(6, 17), flaeche);
}

TEST_F(StochastikZeichnungTest, CurvesOverTheHistogram)
{
    stufe = 0.25L;
    zeichnung.zeichneBinomialHistogramm(50, 0, 50, 0.5L, true, clGreen);
    const std::string dichte = zeichnung.normalAnnaeherungZeichnen(50, 0.5L);
    EXPECT_EQ(dichte.rfind("0,1128379167", 0), 0u) << dichte;
    EXPECT_EQ(dichte.substr(dichte.find('*')), "*e^(-(x-25)^2/25)");
    // The curve's peak lies on top of bar 25 (to within the bars' rounding).
    const auto [links, rechts] = balkenSpalten(25, 50);
    const int spitze = H - 21 - zeichnung.wahrscheinlichkeitToAnzYPixel(0.1128379167L);
    bool gefunden = false;
    for (int y = spitze - 3; y <= spitze + 3; ++y)
        gefunden = gefunden || bild.canvas.pixel((links + rechts) / 2, y) == clBlack;
    EXPECT_TRUE(gefunden);
    // Far out the curve runs along the base line, not above it.
    EXPECT_EQ(bild.canvas.pixel(balkenSpalten(2, 50).first + 3, H - 40), flaeche);

    zeichnung.zeichneGeometrischHistogramm(0.5L, 1, 3);
    EXPECT_EQ(zeichnung.exponentialDichteZeichnen(0.5L, 3),
              "0,693147180559945*e^(-0,693147180559945*x)");
    EXPECT_EQ(TStochastikZeichnung::inversText(3, 0.9L), "P(X <= 3) <= 0,9 und P(X <= 4) >= 0,9");
}

TEST_F(StochastikZeichnungTest, BarRangeOfABinomialTest)
{
    using S = TBerechnungStatistik;
    struct Fall {
        S aufgabe;
        bool ablehnung;
        int k1;
        int k2;
    };
    const Fall faelle[] = {
        {S::berechneBinomialEinseitigRechts, true, -1, 59}, {S::berechneBinomialEinseitigRechts, false, 0, 58},
        {S::berechneBinomialEinseitigLinks, true, 39, 101},  {S::berechneBinomialEinseitigLinks, false, 40, 100},
        {S::berechneBinomialZweiseitig, true, 39, 59},       {S::berechneBinomialZweiseitig, false, 40, 58},
        {S::berechneFisher, true, 7, 8},
    };
    for (const Fall& f : faelle) {
        int k1 = 7;
        int k2 = 8;
        TStochastikZeichnung::histogrammGrenzenBestimmen(f.aufgabe, f.ablehnung, 39, 59, 100, k1, k2);
        EXPECT_EQ(k1, f.k1) << static_cast<int>(f.aufgabe) << f.ablehnung;
        EXPECT_EQ(k2, f.k2) << static_cast<int>(f.aufgabe) << f.ablehnung;
    }
}

TEST_F(StochastikZeichnungTest, RegionTextsOfTheBinomialTest)
{
    const auto P = [this](int a, int b) {
        return floatToDezimalStr(stochastik.binomialBereichsWahrscheinlichkeit(100, a, b, 0.5L));
    };
    TBinTestTexte t = zeichnung.binTestAnzeigeRechts(100, 59, 58, 0.5L);
    EXPECT_EQ(t.ablehnung, "Ablehnungsbereich: [59;100]");
    EXPECT_EQ(t.annahme, "Annahmebereich: [0;58]");
    EXPECT_EQ(t.fehlerArt1, P(59, 100));
    t = zeichnung.binTestAnzeigeMittig(100, 39, 61, 40, 60, 0.5L);
    EXPECT_EQ(t.ablehnung, "Ablehnungsbereich: [0;39] und [61;100]");
    EXPECT_EQ(t.annahme, "Annahmebereich: [40;60]");
    EXPECT_EQ(t.fehlerArt1, floatToDezimalStr(1 - stochastik.binomialBereichsWahrscheinlichkeit(100, 40, 60, 0.5L)));
    t = zeichnung.binTestAnzeigeLinks(100, 41, 42, 0.5L);
    EXPECT_EQ(t.ablehnung, "Ablehnungsbereich: [0;41]");
    EXPECT_EQ(t.annahme, "Annahmebereich: [42;100]");

    // Missing regions, in the order the cases are tested.
    struct Fall {
        TBinTestTexte t;
        bool keinAblehnung;
    };
    const Fall faelle[] = {
        {zeichnung.binTestAnzeigeRechts(1, 2, 1, 0.5L), true}, {zeichnung.binTestAnzeigeRechts(5, 0, -1, 0.5L), false},
        {zeichnung.binTestAnzeigeLinks(1, -1, 0, 0.5L), true}, {zeichnung.binTestAnzeigeLinks(5, 5, 6, 0.5L), false},
        {zeichnung.binTestAnzeigeMittig(5, 5, 6, 6, 5, 0.5L), false},
        {zeichnung.binTestAnzeigeMittig(1, -1, 2, 0, 1, 0.5L), true},
        {zeichnung.binTestAnzeigeMittig(5, 2, 3, 3, 2, 0.5L), false}, // R = L + 1
        {zeichnung.binTestAnzeigeMittig(5, 2, 2, 3, 1, 0.5L), false}, // R = L
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.t.keinAblehnungsbereich, f.keinAblehnung);
        EXPECT_EQ(f.t.keinAnnahmebereich, !f.keinAblehnung);
        EXPECT_EQ(f.t.fehlerArt1, f.keinAblehnung ? "0" : "1");
        EXPECT_EQ(f.keinAblehnung ? f.t.ablehnung : f.t.annahme,
                  f.keinAblehnung ? "Es existiert kein Ablehnungsbereich" : "Es existiert kein Annahmebereich");
    }
}

TEST_F(StochastikZeichnungTest, ProbabilityPaperScalesAndAxes)
{
    EXPECT_EQ(zeichnung.zWertToYPixel(-3.5L), H - 21);
    EXPECT_EQ(zeichnung.zWertToYPixel(3.5L), 5);
    EXPECT_NEAR(static_cast<double>(zeichnung.yPixelToZWert(zeichnung.zWertToYPixel(1))), 1, 0.01);
    const int e = (W - 30) / 11;
    EXPECT_EQ(zeichnung.messwertToXPixel(2, 12, 2), 30);
    EXPECT_EQ(zeichnung.messwertToXPixel(2, 12, 12), 30 + 10 * e);
    EXPECT_NEAR(static_cast<double>(zeichnung.xPixelToMesswert(30 + 5 * e, 2, 12)), 7, 1e-12);
    EXPECT_EQ(zeichnung.messwertToXPixel(3, 3, 3), 30); // no range: no division by zero

    zeichnung.wrPapierBezeichnungErzeugen();
    ASSERT_EQ(zeichnung.wrPapierBezeichnung.size(), 23u);
    const auto& t = zeichnung.wrPapierBezeichnung;
    EXPECT_EQ(t[0][0], 0.001L);
    EXPECT_EQ(t[11][0], 0.5L);
    EXPECT_EQ(t[22][0], 1 - 0.001L);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_LT(t[i + 1][1], t[i][1]) << i; // rising p, rising on the paper
        EXPECT_NEAR(static_cast<double>(t[11][1] - t[22 - i][1]), static_cast<double>(t[i][1] - t[11][1]), 1.0) << i;
    }
    // The 0,975 quantile 1,96 would lie 1,96 z units above the middle.
    EXPECT_EQ(t[11][1], zeichnung.zWertToYPixel(0));

    // Both axes: the z axis black at the left, the p axis green at the
    // right edge with its ticks at W - 5 +- 4.
    zeichnung.achsenTyp = TAchsentyp::beideAchsen;
    zeichnung.achsenStelle = 1;
    zeichnung.wrAchsenstelle = W - 1;
    zeichnung.zeichenFlaecheLoeschen();
    zeichnung.achsenZeichnenNormalTest(false, 0, 0);
    const int mitte = static_cast<int>(t[11][1]);
    EXPECT_EQ(bild.canvas.pixel(1, mitte - 30), clBlack);
    EXPECT_EQ(bild.canvas.pixel(W - 1, mitte - 30), clGreen);
    EXPECT_EQ(bild.canvas.pixel(W - 3, mitte), clGreen);
    EXPECT_EQ(bild.canvas.pixel(3, H - 21), clBlack);
}

TEST_F(StochastikZeichnungTest, RegressionLineOnTheProbabilityPaper)
{
    const std::vector<TPapierPunkt> punkte = {{1, 1, clRed}, {2, 3, clRed}, {3, 5, clBlue}};
    TPapierGerade g = zeichnung.zeichneNormalTestGraphisch(punkte, 1, 3);
    EXPECT_EQ(g.info, "Ausgleichsgerade: y=2*x-1");
    EXPECT_NEAR(static_cast<double>(g.korrelation), 1, 1e-12);
    EXPECT_EQ(bild.canvas.pixel(zeichnung.messwertToXPixel(1, 3, 2), zeichnung.zWertToYPixel(3) - 3), clRed);
    g = zeichnung.zeichneNormalTestGraphisch({{0, 0.5L, clRed}, {1, 1, clRed}}, 0, 1);
    EXPECT_EQ(g.info, "Ausgleichsgerade: y=0,500000*x+0,500000");
}

} // namespace

}  // namespace test_stochastikZeichnungTest
