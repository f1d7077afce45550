#include "platform/canvas.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace test_canvasTest {

namespace {

// Text needs a QGuiApplication; the offscreen platform needs no display.
void guiAnwendung()
{
    static int argc = 1;
    static char name[] = "canvasTest";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

TEST(Canvas, ResolvesColoursAndSystemColours)
{
    EXPECT_EQ(farbeAlsRgb(clRed), clRed);
    EXPECT_EQ(farbeAlsRgb(0x12345678), 0x345678);
    // 0x8000000F: the button face
    EXPECT_EQ(farbeAlsRgb(static_cast<TColor>(0x8000000F)), rgbFarbe(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(farbeAlsRgb(static_cast<TColor>(0x80000005)), clWhite);
}

TEST(Canvas, DrawsWithPenAndBrushInVclRectangles)
{
    TImage bild(20, 10);
    int aenderungen = 0;
    bild.onChange = [&] { ++aenderungen; };
    TCanvas& c = bild.canvas;
    EXPECT_EQ(c.pixel(0, 0), clWhite);
    EXPECT_EQ(c.pixel(20, 0), -1);

    c.pen.color = clRed;
    c.brush.color = clBlue;
    c.rectangle(2, 2, 8, 7);  // covers x 2..7, y 2..6
    EXPECT_EQ(c.pixel(2, 2), clRed);
    EXPECT_EQ(c.pixel(7, 6), clRed);
    EXPECT_EQ(c.pixel(8, 6), clWhite);
    EXPECT_EQ(c.pixel(7, 7), clWhite);
    EXPECT_EQ(c.pixel(4, 4), clBlue);

    c.pen.color = clLime;
    c.moveTo(0, 9);
    c.lineTo(19, 9);
    EXPECT_EQ(c.pixel(10, 9), clLime);
    EXPECT_EQ(c.penPos(), (TPoint{19, 9}));

    c.setPixel(15, 1, clYellow);
    c.setPixel(99, 99, clYellow);  // ignored
    EXPECT_EQ(c.pixel(15, 1), clYellow);
    EXPECT_GE(aenderungen, 3);

    bild.setSize(30, 12);  // content stays, new parts white
    EXPECT_EQ(bild.width(), 30);
    EXPECT_EQ(c.pixel(4, 4), clBlue);
    EXPECT_EQ(c.pixel(25, 11), clWhite);
}

TEST(Canvas, InvertingPenRestoresThePictureWhenDrawnTwice)
{
    TImage bild(40, 30);
    TCanvas& c = bild.canvas;
    c.brush.color = clOlive;
    c.fillRect(0, 0, 20, 30);
    const QImage vorher = bild.picture().copy();

    c.pen.mode = TPenMode::pmNot;
    c.pen.style = TPenStyle::psDash;
    c.brush.style = TBrushStyle::bsClear;
    c.rectangle(5, 5, 35, 25);
    EXPECT_NE(bild.picture(), vorher);
    // The dashed outline inverts olive (left) and white (right) pixels.
    int olivGedreht = 0;
    int weissGedreht = 0;
    for (int x = 5; x < 35; ++x) {
        olivGedreht += c.pixel(x, 5) == rgbFarbe(255 - 0x80, 255 - 0x80, 255);
        weissGedreht += c.pixel(x, 5) == clBlack;
    }
    EXPECT_GT(olivGedreht, 4);
    EXPECT_GT(weissGedreht, 4);
    EXPECT_EQ(c.pixel(10, 10), clOlive);  // the clear brush leaves the inside
    c.rectangle(5, 5, 35, 25);
    EXPECT_EQ(bild.picture(), vorher);
}

TEST(Canvas, PolylineOfAThinSolidPenSetsEveryPixelOnItsWay)
{
    TImage bild(40, 30);
    TCanvas& c = bild.canvas;
    c.pen.color = clRed;
    c.polyline({{2, 2}, {12, 2}, {12, 7}, {22, 27}});
    for (int x = 2; x <= 12; ++x)
        EXPECT_EQ(c.pixel(x, 2), clRed) << x;
    for (int y = 2; y <= 7; ++y)
        EXPECT_EQ(c.pixel(12, y), clRed) << y;
    // a steep line has a pixel in every row, between its ends
    for (int y = 7; y <= 27; ++y) {
        const int x = 12 + (y - 7) / 2;
        EXPECT_TRUE(c.pixel(x, y) == clRed || c.pixel(x + 1, y) == clRed) << y;
    }
    EXPECT_EQ(c.pixel(1, 2), clWhite);
    EXPECT_EQ(c.pixel(13, 2), clWhite);
    EXPECT_EQ(c.penPos(), (TPoint{22, 27}));

    // ends far outside the picture: only what lies inside is drawn
    TImage weit(40, 30);
    TCanvas& w = weit.canvas;
    w.pen.color = clBlue;
    constexpr int grenze = 2147483647;
    w.polyline({{5, -grenze - 1}, {5, grenze}, {-grenze, 10}, {grenze, 10}});
    for (int y = 0; y < 30; ++y)
        EXPECT_EQ(w.pixel(5, y), clBlue) << y;
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(w.pixel(x, 10), clBlue) << x;
    EXPECT_EQ(w.pixel(6, 9), clWhite);
    // a line that passes the picture leaves it as it is
    const QImage vorher = weit.picture().copy();
    w.polyline({{-100, -5}, {100, -1}, {100, 40}});
    EXPECT_EQ(weit.picture(), vorher);

    // a wide pen is drawn by the painter as before
    TImage breit(40, 30);
    breit.canvas.pen.width = 3;
    breit.canvas.polyline({{0, 15}, {39, 15}});
    EXPECT_EQ(breit.canvas.pixel(20, 14), clBlack);
    EXPECT_EQ(breit.canvas.pixel(20, 16), clBlack);
}

TEST(Canvas, WritesTextOnTheBrushWithAMissingFontReplaced)
{
    guiAnwendung();
    TImage bild(200, 60);
    TCanvas& c = bild.canvas;
    c.font.name = "MS SANS SERIF";
    c.font.size = 12;
    c.font.bold = true;
    const int w = c.textWidth("x+1");
    const int h = c.textHeight("x+1");
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 10);
    EXPECT_GT(c.textWidth("x+1000"), w);

    c.brush.color = clYellow;
    c.textOut(10, 10, "x+1");
    EXPECT_EQ(c.pixel(10, 10), clYellow);  // the text cell is filled
    bool schwarz = false;
    for (int x = 10; x < 10 + w; ++x)
        for (int y = 10; y < 10 + h; ++y)
            schwarz = schwarz || c.pixel(x, y) == clBlack;
    EXPECT_TRUE(schwarz);
    EXPECT_EQ(c.pixel(10 + w + 2, 10), clWhite);
}

// Labels of points far outside the view come at the bounds of int: nothing
// is drawn and the pen stops at the bound instead of wrapping around.
TEST(Canvas, TextFarOutsideThePictureDrawsNothing)
{
    guiAnwendung();
    TImage bild(40, 20);
    TCanvas& c = bild.canvas;
    c.brush.color = clYellow;
    const int groesste = std::numeric_limits<int>::max();
    const int kleinste = std::numeric_limits<int>::min();
    const std::pair<int, int> orte[] = {{groesste, 5}, {5, groesste}, {kleinste, 5}, {5, kleinste}, {40, 0}};
    for (const auto& [x, y] : orte) {
        c.textOut(x, y, "y1-y2 = 3");
        EXPECT_EQ(c.penPos().y, y);
        EXPECT_GE(c.penPos().x, x == kleinste ? kleinste : x);
    }
    EXPECT_EQ(c.penPos().x, 40 + c.textWidth("y1-y2 = 3"));
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(c.pixel(x, y), clWhite) << x << ", " << y;
    // a text partly inside still draws its cell
    c.textOut(-3, 2, "x");
    EXPECT_EQ(c.pixel(0, 2), clYellow);
}

TEST(Canvas, ArcRunsCounterClockwiseFromTheStartRay)
{
    // Circle of radius 20 around (30, 30); start ray to the right, end ray
    // upwards: the upper right quarter only.
    TImage bild(61, 61);
    TCanvas& c = bild.canvas;
    c.pen.color = clRed;
    c.arc(10, 10, 51, 51, 60, 30, 30, 0);
    auto rotIn = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (c.pixel(x, y) == clRed)
                    return true;
        return false;
    };
    EXPECT_TRUE(rotIn(38, 10, 50, 22));   // upper right
    EXPECT_FALSE(rotIn(10, 10, 22, 22));  // upper left
    EXPECT_FALSE(rotIn(10, 38, 22, 50));  // lower left
    EXPECT_FALSE(rotIn(38, 38, 50, 50));  // lower right

    // The arc lies on the pixels of its ellipse.
    TImage kreis(61, 61);
    kreis.canvas.pen.color = clRed;
    kreis.canvas.brush.style = TBrushStyle::bsClear;
    kreis.canvas.ellipse(10, 10, 51, 51);
    for (int y = 0; y < 61; ++y) {
        for (int x = 0; x < 61; ++x) {
            if (c.pixel(x, y) == clRed) {
                EXPECT_EQ(kreis.canvas.pixel(x, y), clRed) << x << "," << y;
            }
        }
    }

    // The rays swapped: the other three quarters.
    bild.clear();
    c.arc(10, 10, 51, 51, 30, 0, 60, 30);
    EXPECT_FALSE(rotIn(38, 10, 50, 22));
    EXPECT_TRUE(rotIn(10, 10, 22, 22));
    EXPECT_TRUE(rotIn(10, 38, 22, 50));
    EXPECT_TRUE(rotIn(38, 38, 50, 50));

    // Equal rays: the whole outline, on the pixels of the ellipse.
    bild.clear();
    c.arc(10, 10, 51, 51, 60, 30, 60, 30);
    EXPECT_EQ(bild.picture(), kreis.picture());
}

// Every kind of operation, with state changes that a painter shared by all
// of them must not carry from one to the next (inverting pen, clipped arc,
// text pen and font, hatched brush, dashes, wide pen).
void vielesZeichnen(TImage& bild)
{
    TCanvas& c = bild.canvas;
    c.brush = {clOlive, TBrushStyle::bsSolid};
    c.fillRect(0, 0, 60, 80);
    c.pen = {clRed, 1, TPenStyle::psDash, TPenMode::pmNot};
    c.brush.style = TBrushStyle::bsClear;
    c.rectangle(5, 5, 90, 70);
    c.brush = {clAqua, TBrushStyle::bsSolid};
    c.fillRect(70, 10, 110, 30);
    c.pen = {clBlue, 1, TPenStyle::psSolid, TPenMode::pmCopy};
    c.arc(20, 20, 80, 70, 90, 45, 50, 0);
    c.ellipse(30, 30, 60, 60);
    c.font.size = 10;
    c.font.color = clMaroon;
    c.brush = {clYellow, TBrushStyle::bsSolid};
    c.textOut(10, 40, "f(x) = 2,5");
    c.brush.style = TBrushStyle::bsClear;
    c.textOut(10, 60, "P(X = 3)");
    c.pen = {clGreen, 3, TPenStyle::psSolid, TPenMode::pmCopy};
    c.moveTo(0, 75);
    c.lineTo(119, 85);
    c.pen.width = 1;
    c.lineTo(60, 99);
    c.setPixel(100, 50, clFuchsia);
    c.pen = {clNavy, 1, TPenStyle::psDashDot, TPenMode::pmCopy};
    c.polyline({{0, 0}, {119, 99}, {119, 0}});
    c.pen = {clBlack, 2, TPenStyle::psDot, TPenMode::pmCopy};
    c.brush = {clPurple, TBrushStyle::bsDiagCross};
    c.polygon({{70, 40}, {115, 45}, {100, 95}, {65, 80}});
    c.pen = {clTeal, 1, TPenStyle::psClear, TPenMode::pmCopy};
    c.brush = {clLime, TBrushStyle::bsHorizontal};
    c.ellipse(5, 80, 40, 98);
    c.pen = {clRed, 1, TPenStyle::psSolid, TPenMode::pmNot};
    c.arc(40, 40, 100, 100, 40, 70, 100, 70);
    c.moveTo(0, 50);
    c.lineTo(119, 50);
}

TEST(Canvas, OnePainterForARedrawDrawsTheSamePicture)
{
    guiAnwendung();
    TImage einzeln(120, 100);
    vielesZeichnen(einzeln);

    TImage gemeinsam(120, 100);
    int aenderungen = 0;
    gemeinsam.onChange = [&] { ++aenderungen; };
    {
        TCanvas::TMalSitzung sitzung(gemeinsam.canvas);
        {
            TCanvas::TMalSitzung innen(gemeinsam.canvas);  // nested: shares the painter
            vielesZeichnen(gemeinsam);
        }
        EXPECT_GT(aenderungen, 10);
    }
    EXPECT_EQ(gemeinsam.picture(), einzeln.picture());

    // Drawn twice in one scope: the inverting figures undo each other only
    // if nothing of the first round's state leaks into the second.
    TImage zweimal(120, 100);
    TImage zweimalEinzeln(120, 100);
    vielesZeichnen(zweimalEinzeln);
    vielesZeichnen(zweimalEinzeln);
    {
        TCanvas::TMalSitzung sitzung(zweimal.canvas);
        vielesZeichnen(zweimal);
        vielesZeichnen(zweimal);
    }
    EXPECT_EQ(zweimal.picture(), zweimalEinzeln.picture());
}

TEST(Canvas, PictureCopiedResizedOrReplacedDuringAScopeStaysSound)
{
    guiAnwendung();
    TImage bild(60, 40);
    TCanvas& c = bild.canvas;
    TCanvas::TMalSitzung sitzung(c);
    c.pen.width = 2;
    c.moveTo(0, 5);
    c.lineTo(59, 5);
    // A copy taken meanwhile keeps what it showed.
    const QImage kopie = bild.picture();
    const QImage tiefeKopie = kopie.copy();
    c.rectangle(10, 10, 30, 30);
    c.moveTo(0, 35);
    c.lineTo(59, 35);
    EXPECT_EQ(kopie, tiefeKopie);
    EXPECT_EQ(c.pixel(10, 10), clBlack);
    EXPECT_EQ(c.pixel(20, 35), clBlack);

    // Resized and replaced pictures are drawn on as they are now.
    bild.setSize(100, 50);
    c.rectangle(70, 10, 90, 45);
    EXPECT_EQ(c.pixel(70, 20), clBlack);
    EXPECT_EQ(c.pixel(20, 35), clBlack);
    QImage neu(30, 20, QImage::Format_RGB32);
    neu.fill(Qt::red);
    bild.setPicture(neu);
    c.brush.color = clBlue;
    c.ellipse(5, 5, 25, 15);
    EXPECT_EQ(c.pixel(15, 10), clBlue);
    EXPECT_EQ(c.pixel(0, 0), clRed);
    EXPECT_EQ(neu.pixel(15, 10), QColor(Qt::red).rgb());
}

}  // namespace

}  // namespace test_canvasTest
