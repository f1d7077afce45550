// The tree diagram on a picture: where the lines of the symbolic 2x2 tree
// run on the 417 x 137 picture of the tab, that labels are drawn only when
// asked, and that a second drawing replaces the first.

#include "stochastics/baumTafel.h"

#include "platform/canvas.h"
#include "stochastics/stochastikZeichnung.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace test_baumDiagrammTest {

namespace {

void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "baumDiagrammTest";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

const TColor flaeche = farbeAlsRgb(stochastikFlaechenFarbe);

// Pixels in the rectangle that are neither background nor frame.
int beschrieben(const TImage& im, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int x = x1; x < x2; ++x)
        for (int y = y1; y < y2; ++y)
            if (im.canvas.pixel(x, y) != flaeche)
                ++n;
    return n;
}

class BaumDiagrammTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { guiAnwendung(); }
    TImage bild{417, 137};
};

TEST_F(BaumDiagrammTest, SymbolischerZweiMalZweiBaum)
{
    zeichneBaumDiagramm(bild, TBaumArt::zweiMalZwei, true, false, false, {});
    // Root, upper node, and the four ends at x = W - 55.
    for (auto [x, y] : {std::pair{2, 68}, {198, 34}, {198, 102}, {362, 17}, {362, 51}, {362, 85}, {362, 119}})
        EXPECT_EQ(bild.canvas.pixel(x, y), clBlack) << x << "," << y;
    // No node names in the symbolic mode: nothing right of the ends.
    EXPECT_EQ(beschrieben(bild, 364, 1, 416, 136), 0);
    // The first-stage labels "p(A)" at (104, 34) and "p(A*)" at (104, 92).
    EXPECT_GT(beschrieben(bild, 104, 34, 134, 50), 0);
    EXPECT_GT(beschrieben(bild, 104, 92, 134, 108), 0);
    // No second-stage labels at x = 3 (W/4) - 15 = 297 above the upper end.
    EXPECT_EQ(beschrieben(bild, 297, 7, 330, 15), 0);

    zeichneBaumDiagramm(bild, TBaumArt::zweiMalZwei, true, true, true, {});
    EXPECT_GT(beschrieben(bild, 297, 7, 330, 15), 0);
    EXPECT_GT(beschrieben(bild, 364, 12, 416, 25), 0);
}

TEST_F(BaumDiagrammTest, ZahlenUndNeuzeichnen)
{
    TImage gross(697, 185);
    zeichneBaumDiagramm(gross, TBaumArt::dreiMalZwei, false, true, true, {0.2L, 0.5L, 0.25L, 0.5L, 0.75L});
    // Node names follow the lines: "A" behind the upper first-stage node.
    EXPECT_GT(beschrieben(gross, 339, 40, 352, 56), 0);
    const int vorher = beschrieben(gross, 1, 1, 696, 184);
    // The same picture drawn again without the second-stage and path labels.
    zeichneBaumDiagramm(gross, TBaumArt::dreiMalZwei, false, false, false, {0.2L, 0.5L, 0.25L, 0.5L, 0.75L});
    EXPECT_LT(beschrieben(gross, 1, 1, 696, 184), vorher);
    // Right of the node names D and D* at the ends nothing remains.
    EXPECT_EQ(beschrieben(gross, 670, 1, 696, 184), 0);
}

// Every label stays whole inside the picture, whatever its size: the
// two pictures of the tree-probabilities task, the tab's and a small one
// (on which the lowest labels would reach below the bottom). A label over
// the edge would paint its background over the frame.
TEST_F(BaumDiagrammTest, LabelsStayInsideThePicture)
{
    const TBaumArt arten[] = {TBaumArt::zweiMalZwei, TBaumArt::zweiMalzweiDual, TBaumArt::zweiMalDrei,
                              TBaumArt::dreiMalZwei};
    for (const auto& [breite, hoehe] : {std::pair{400, 153}, {400, 161}, {417, 137}, {240, 90}})
        for (const TBaumArt art : arten)
            for (const bool bedeutung : {true, false}) {
                SCOPED_TRACE(std::to_string(breite) + "x" + std::to_string(hoehe) + " kind " +
                             std::to_string(static_cast<int>(art)) + (bedeutung ? " names" : " numbers"));
                TImage im(breite, hoehe);
                zeichneBaumDiagramm(im, art, bedeutung, true, true,
                                    {0.123456L, 0.654321L, 0.5L, 0.25L, 0.75L});
                int offen = 0;
                for (int x = 0; x < breite; ++x)
                    for (int y : {0, hoehe - 1})
                        offen += im.canvas.pixel(x, y) != clBlack;
                for (int y = 0; y < hoehe; ++y)
                    for (int x : {0, breite - 1})
                        offen += im.canvas.pixel(x, y) != clBlack;
                EXPECT_EQ(offen, 0);
            }
}

} // namespace

}  // namespace test_baumDiagrammTest
