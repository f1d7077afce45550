// The Galton board and the diagrams of the random experiments on a
// picture of the demonstration window's size.

#include "stochastics/galtonBrett.h"
#include "stochastics/stochastikZeichnung.h"

#include "core/Utils.h"
#include "platform/canvas.h"
#include "platform/random.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <numeric>

namespace test_zufallsZeichnungTest {

namespace {

// Creates the one QGuiApplication that both fixtures need; a second call finds the instance and
// does nothing. Its arguments are static because Qt keeps referring to argc and argv as long as
// the application lives.
void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "zufallsZeichnungTest";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Has to be set before the constructor runs, since Qt picks its platform plugin there;
        // offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

constexpr int W = 800;
constexpr int H = 545;
const TColor flaeche = farbeAlsRgb(stochastikFlaechenFarbe);

class GaltonBrettTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { guiAnwendung(); }
    TImage bild{W, H};
    // Declared after bild, because members are constructed in this order and the board is given
    // the picture.
    TGaltonBrett brett{bild};
};

TEST_F(GaltonBrettTest, OneRowHasItsPinInTheMiddleAndTwoBins)
{
    brett.stufenAnz = 1;
    brett.brettZeichnen();
    EXPECT_EQ(brett.stiftX(1, 1), W / 2);
    EXPECT_EQ(TGaltonBrett::stiftY(1), 20);
    EXPECT_EQ(bild.canvas.pixel(W / 2, 20), farbeAlsRgb(clBlack));
    // One row gives 18 * 1 + 20 = 38 as the top of the bins; the floor is checked 75 pixels below,
    // at 113.
    EXPECT_EQ(brett.behaelterOben(), 38);
    EXPECT_EQ(brett.behaelterLinks(0), W / 2 - 32);
    EXPECT_EQ(brett.behaelterLinks(1), W / 2);
    // The bins' walls and floor.
    EXPECT_EQ(bild.canvas.pixel(W / 2 - 32, 60), farbeAlsRgb(clBlack));
    EXPECT_EQ(bild.canvas.pixel(W / 2 - 16, 38 + 75), farbeAlsRgb(clBlack));
    EXPECT_EQ(bild.canvas.pixel(W / 2 - 16, 60), flaeche);
}

TEST_F(GaltonBrettTest, TheoreticalPercentagesAreBinomial)
{
    brett.stufenAnz = 2;
    brett.wahrscheinlichkeit = 0.3L;
    // The bin number counts the moves to the right: 0.7 * 0.7 = 49 %, 2 * 0.3 * 0.7 = 42 % and 0.3
    // * 0.3 = 9 %.
    EXPECT_EQ(brett.theoretischerText(0), "49,0%");
    EXPECT_EQ(brett.theoretischerText(1), "42,0%");
    EXPECT_EQ(brett.theoretischerText(2), "9,0%");
}

TEST_F(GaltonBrettTest, CertainRightFillsTheLastBin)
{
    RandomSeed(2);
    brett.stufenAnz = 4;
    brett.kugelAnz = 30;
    brett.wahrscheinlichkeit = 1;
    int schritte = 0;
    brett.warten = [&] { ++schritte; };
    EXPECT_TRUE(brett.simulation());
    EXPECT_EQ(brett.behaelter[4], 30);
    // A ball waits once more than there are rows, here 5 times for 4 rows, so 30 balls make 150
    // calls.
    EXPECT_EQ(schritte, 30 * 5);
    // The full bar: 75 pixels of red over the bin.
    const int l = brett.behaelterLinks(4);
    // 18 * 4 + 94 = 166, so the full bar covers the pixel rows 91 to 165.
    const int unten = 18 * 4 + 94;
    EXPECT_EQ(bild.canvas.pixel(l + 16, unten - 1), farbeAlsRgb(clRed));
    EXPECT_EQ(bild.canvas.pixel(l + 16, unten - 75), farbeAlsRgb(clRed));
    EXPECT_EQ(brett.behaelter[0], 0);
}

TEST_F(GaltonBrettTest, OneBallOfManyIsAOnePixelBar)
{
    brett.stufenAnz = 20;
    brett.kugelAnz = 50001;
    brett.behaelter[7] = 1;
    // In proportion, one ball of 50001 would get 75 / 50001 of a pixel and vanish; a bin that is
    // not empty still shows one pixel.
    EXPECT_EQ(brett.balkenHoehe(7), 1);
    brett.behaelterZeichnen(7);
    const int l = brett.behaelterLinks(7);
    const int unten = 18 * 20 + 94;
    EXPECT_EQ(bild.canvas.pixel(l + 16, unten - 1), farbeAlsRgb(clRed));
    EXPECT_NE(bild.canvas.pixel(l + 16, unten - 2), farbeAlsRgb(clRed));
}

TEST_F(GaltonBrettTest, PauseLetsTheBallLandAndResumesWithTheNext)
{
    RandomSeed(4);
    brett.stufenAnz = 3;
    brett.kugelAnz = 10;
    std::vector<int> kugeln;
    brett.kugelAnzeigen = [&](int k) { kugeln.push_back(k); };
    int schritte = 0;
    // Three rows make four waits per ball, so the tenth wait is the second one of ball 3.
    brett.warten = [&] {
        // "Pause" during the second step of ball 3.
        if (++schritte == 2 * 4 + 2)
            brett.stop = true;
    };
    EXPECT_FALSE(brett.simulation());
    EXPECT_EQ(kugeln, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::accumulate(brett.behaelter.begin(), brett.behaelter.end(), 0), 3);
    EXPECT_EQ(brett.kugelNummer, 4);
    // The test does not reset stop, so simulation() itself has to get past the old pause. Ten
    // reported numbers in total mean that no ball is repeated or left out.
    EXPECT_TRUE(brett.simulation());
    EXPECT_EQ(kugeln.size(), 10u);
    EXPECT_EQ(kugeln[3], 4);
    EXPECT_EQ(std::accumulate(brett.behaelter.begin(), brett.behaelter.end(), 0), 10);
}

TEST_F(GaltonBrettTest, CancelEndsTheRunAndCountsOnlyLandedBalls)
{
    brett.stufenAnz = 3;
    brett.kugelAnz = 10;
    int schritte = 0;
    brett.warten = [&] {
        if (++schritte == 4 * 4 + 2)
            brett.abbruch = true;
    };
    // A cancelled run returns true like a finished one; only a pause returns false. The 18th wait
    // is the second of ball 5, so four balls have landed, and no wait may follow the cancel.
    EXPECT_TRUE(brett.simulation());
    EXPECT_EQ(schritte, 4 * 4 + 2);
    EXPECT_EQ(std::accumulate(brett.behaelter.begin(), brett.behaelter.end(), 0), 4);
    EXPECT_FALSE(brett.laeuft);
}

class ZufallsDiagrammTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { guiAnwendung(); }
    void SetUp() override { zeichnung.maximaleWr = [] { return 0.0L; }; }
    TImage bild{W, H};
    TStochastikMethoden stochastik;
    // Receives the addresses of bild and stochastik, so both must be declared before it.
    TStochastikZeichnung zeichnung{bild, &stochastik};
};

TEST_F(ZufallsDiagrammTest, LineOfOneThousandThrowsHasAHundredPoints)
{
    int counts[100];
    // Entry j - 1 holds the hits after 10 * j throws, about a quarter with a small wobble: j = 37
    // gives 92 + 1 = 93 of 370.
    for (int j = 1; j <= 100; ++j)
        counts[j - 1] = (10 * j) / 4 + (j % 3);
    const std::vector<TPoint> p = zeichnung.zeichneRelativeHaeufigkeitsDiagramm(1000, counts);
    ASSERT_EQ(p.size(), 101u);
    // 770 pixels in 102 steps are about 7.55 each; the starting point lies one step in, at x = 8 +
    // 30 = 38.
    const long double u = static_cast<long double>(W - 30) / 102;
    EXPECT_EQ(p[0], (TPoint{rundeInteger(u) + 30, H - 21}));
    const int h = H - 26;
    for (int j : {1, 37, 100}) {
        SCOPED_TRACE(j);
        const long double f = static_cast<long double>(counts[j - 1]) / (10 * j);
        EXPECT_EQ(p[static_cast<std::size_t>(j)].x, rundeInteger((j + 1) * u) + 30);
        // maxp 1: the whole height stands for 1.
        EXPECT_NEAR(p[static_cast<std::size_t>(j)].y, H - 21 - static_cast<double>(f) * h, 1.01);
    }
    EXPECT_EQ(bild.canvas.pixel(p[50].x, p[50].y), farbeAlsRgb(clRed));
    // 20 throws give a point for each throw plus the start, while 250 is a number the diagram does
    // not draw, answered with an empty list.
    EXPECT_EQ(zeichnung.zeichneRelativeHaeufigkeitsDiagramm(20, counts).size(), 21u);
    EXPECT_TRUE(zeichnung.zeichneRelativeHaeufigkeitsDiagramm(250, counts).empty());
}

TEST_F(ZufallsDiagrammTest, WaitingTimesAre91TouchingBars)
{
    int versuche[91];
    for (int i = 0; i < 91; ++i)
        versuche[i] = 10;
    zeichnung.zeichneEintretenDiagramm(100, versuche);
    const long double b = static_cast<long double>(W - 30) / 93;
    int rot = 0;
    for (int i = 1; i <= 91; ++i) {
        const int x1 = rundeInteger(b * i) + 30;
        const int x2 = rundeInteger(b * (i + 1)) + 30;
        // Equal counts make equally high bars, so one pixel row near the axis, taken at the middle
        // of each bar, meets all 91.
        rot += bild.canvas.pixel((x1 + x2) / 2, H - 25) == farbeAlsRgb(clRed);
    }
    EXPECT_EQ(rot, 91);
    // Nothing right of the last bar.
    EXPECT_NE(bild.canvas.pixel(rundeInteger(b * 92) + 33, H - 25), farbeAlsRgb(clRed));
}

TEST_F(ZufallsDiagrammTest, OutcomeHistogramStartsAtOneOrZero)
{
    const std::vector<long double> werte(6, 1.0L / 6);
    const long double u = static_cast<long double>(W - 30) / 8;
    // Middle of the bar for outcome k: with steps of 96.25 pixels, outcome 0 lies at 96 + 30 =
    // 126.
    const auto mitte = [&](int k) { return rundeInteger(u * (k + 1)) + 30; };
    zeichnung.zeichneZufallsHistogramm(werte, false);
    EXPECT_NE(bild.canvas.pixel(mitte(0), H - 25), farbeAlsRgb(clRed));
    EXPECT_EQ(bild.canvas.pixel(mitte(1), H - 25), farbeAlsRgb(clRed));
    EXPECT_EQ(bild.canvas.pixel(mitte(6), H - 25), farbeAlsRgb(clRed));
    // With true the six bars stand for 0 to 5. The picture is the same one, so the empty place at
    // 6 also shows that the earlier bar was wiped out.
    zeichnung.zeichneZufallsHistogramm(werte, true);
    EXPECT_EQ(bild.canvas.pixel(mitte(0), H - 25), farbeAlsRgb(clRed));
    EXPECT_NE(bild.canvas.pixel(mitte(6), H - 25), farbeAlsRgb(clRed));
}

} // namespace

}  // namespace test_zufallsZeichnungTest
