/*
 * Checks a term tree that draws itself, from construction and copying over error reporting to the
 * tree picture, the coordinate system, the zoom, the selection band and the plotted curves. Most
 * drawing tests paint into a small picture in memory and then look at single pixels, so their
 * expected positions follow from the picture size, the origin and 40 pixels per unit length. The
 * tests build a term before they draw or plot it. Tests that need text or the recorded services
 * share a fixture that provides a Qt application first, and the plot tests share a helper that
 * holds picture, tree and error results together.
 */
#include "core/drawtermclss.h"

#include "termclssTestHilfe.h"

#include "core/baseClss.h"
#include "core/drawtermclss_intern.h"
#include "core/listClss.h"
#include "platform/canvas.h"
#include "platform/services.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace test_drawtermclssTest {

namespace {

TEST(DrawTermtreeFrame, CreateSetsPicturesOriginAndUnits)
{
    TImage baum(300, 200);
    // Odd sizes on purpose: the origin is the middle by integer division, so 401 gives 200 and 301
    // gives 150.
    TImage graph(401, 301);
    TDrawTermtree t("x+1", &baum, &graph);
    EXPECT_EQ(t.imageTree, &baum);
    EXPECT_EQ(t.image2D, &graph);
    EXPECT_EQ(t.x0, 200);
    EXPECT_EQ(t.y0, 150);
    EXPECT_EQ(t.xLaenge, 1.0L);
    EXPECT_EQ(t.yLaenge, 1.0L);
    EXPECT_FALSE(t.stepBuild);
    EXPECT_FALSE(t.stepBuildFinished);
    EXPECT_FALSE(t.ausschnitt.gezeichnet);
    EXPECT_EQ(t.drawTermTreeError.number, 0);

    // Without a 2D picture there is no middle to take, and the origin falls back to 0.
    TDrawTermtree ohneBilder("x", nullptr, nullptr);
    EXPECT_EQ(ohneBilder.x0, 0);
    EXPECT_EQ(ohneBilder.y0, 0);
}

TEST(DrawTermtreeFrame, CopyKeepsPicturesAndNodesButNotTheSystem)
{
    TImage graph(400, 300);
    TDrawTermtree t("2*x+a", nullptr, &graph);
    t.build();
    ASSERT_TRUE(t.noError());
    t.varSetRecord['a'] = TVarSetRecordEintrag{true, 3};
    // Origin, units and error are moved away from their starting values here, so the checks on the
    // copy can tell a fresh start from a taken-over value.
    t.setKoordinatenWerte(10, 20, 5, 5);
    t.drawTermTreeError = TError{7, 0};

    // copy() hands over a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<TDrawTermtree> kopie(t.copy());
    EXPECT_STREQ(kopie->className(), "TDrawTermtree");
    EXPECT_EQ(kopie->image2D, &graph);
    EXPECT_EQ(kopie->imageTree, nullptr);
    EXPECT_EQ(kopie->gettermstring(TZahlDarstellung::alsDezimalZahl), "2*x+a");
    // The term text is equal but the root is another node: the copy has its own nodes, so both
    // trees can be changed and destroyed independently.
    EXPECT_NE(kopie->root, t.root);
    EXPECT_TRUE(kopie->varSetRecord['a'].initialisiert);
    // Not the 10 set above but the middle of the shared picture, 400 / 2. The units and the error
    // are back at their starting values as well.
    EXPECT_EQ(kopie->x0, 200);
    EXPECT_EQ(kopie->y0, 150);
    EXPECT_EQ(kopie->xLaenge, 1.0L);
    EXPECT_TRUE(kopie->noError());

    // the copy is a TDrawTermtree also through the base's virtual copy
    const TTermTree& basis = t;
    std::unique_ptr<TTermTree> kopie2(basis.copy());
    EXPECT_NE(dynamic_cast<TDrawTermtree*>(kopie2.get()), nullptr);
}

TEST(DrawTermtreeFrame, ErrorChain)
{
    struct Fall {
        int number;
        const char* text;
    };
    // 0 and 11 lie just outside the numbered messages and both give an empty text. Only 0 counts
    // as no error, so an unknown number still fails noError() although it has nothing to say.
    const Fall faelle[] = {
        {1, "Die Intervalllängen auf der x- und y-Achse müssen größer 0 sein"},
        {2, "Ein zu zeichnender Term darf höchstens eine Variable enthalten"},
        {3, "Kein Term vorhanden"},
        {4, "Es kann nur ein Term und keine Gleichung gezeichnet werden"},
        {5, "Der Term darf nicht mehr als 2 Variablen enthalten"},
        {6, "Der Term muss genau eine Variable enthalten"},
        {7, "Die Eingaben definieren keinen Ausschnitt"},
        {8, "Die Ausschnittsbreite bzw. -höhe ist zu klein"},
        {9, "Die Ausschnittsbreite bzw. -höhe ist zu groß"},
        {10, "Es ergibt sich kein neuer Ausschnitt"},
        {0, ""},
        {11, ""},
    };
    TDrawTermtree t("x", nullptr, nullptr);
    // The term is valid, so the levels below report nothing and the texts in the loop come from
    // the drawing level.
    t.build();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.number);
        t.drawTermTreeError = TError{f.number, 0};
        EXPECT_EQ(t.getErrorText(), f.text);
        EXPECT_EQ(t.noError(), f.number == 0);
    }

    // the level below is asked first
    t.drawTermTreeError = TError{7, 0};
    // Now both levels hold an error, 7 here and 6 below, and the text must be the one of the lower
    // level.
    t.termTreeError = TError{6, 0};
    EXPECT_EQ(t.getErrorText(), TTermTree::errorText(6));
    // resetError through the base clears both levels
    TTermTree& basis = t;
    // Called through the base reference to show that the call reaches the derived class; otherwise
    // the 7 of the drawing level would remain.
    basis.resetError();
    EXPECT_EQ(t.drawTermTreeError.number, 0);
    EXPECT_EQ(t.termTreeError.number, 0);
    EXPECT_TRUE(basis.noError());

    // a scanner error stays and wins
    TDrawTermtree kaputt("x+$", nullptr, nullptr);
    kaputt.build();
    // The drawing error would have its own text, yet after resetError() the scanner's complaint
    // about the term is still there. A reset does not make an unreadable term valid.
    kaputt.drawTermTreeError = TError{3, 0};
    kaputt.resetError();
    EXPECT_FALSE(kaputt.noError());
    EXPECT_NE(kaputt.getErrorText(), "Kein Term vorhanden");
}

}  // namespace

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

namespace {

// Text needs a QGuiApplication; the offscreen platform needs no display.
void guiAnwendung()
{
    // QGuiApplication keeps referring to argc and argv for as long as it lives, so they are static
    // like the application itself.
    static int argc = 1;
    static char name[] = "drawtermclssTest";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Must be set before the application is constructed, since the platform is chosen there.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static, because a process may have only one application object: it is created on the
        // first call and then serves the later tests.
        static QGuiApplication app(argc, argv);
    }
}

class DrawTermtreeTest : public TDiensteAufzeichnung {
protected:
    void SetUp() override
    {
        // Comes before the set-up of the base, so the application exists by the time any part of a
        // test measures or draws text.
        guiAnwendung();
        TDiensteAufzeichnung::SetUp();
    }
};

// Every pixel of the picture in one colour.
bool einfarbig(const TImage& bild, TColor farbe)
{
    // Stops at the first pixel that differs. A picture without pixels would count as uniform.
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.canvas.pixel(x, y) != farbe)
                return false;
    return true;
}

// The pixels of column x from row y1 to y2 (inclusive) in farbe.
int anzahlInSpalte(const TImage& bild, int x, int y1, int y2, TColor farbe)
{
    // Both ends belong to the range, so rows 1 to 298 can give at most 298. With y1 above y2 the
    // result is 0.
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        if (bild.canvas.pixel(x, y) == farbe)
            ++n;
    return n;
}

// The pixels of the rectangle that are neither background, grid, axis nor
// tick: the labels.
int anzahlBeschriftet(const TImage& bild, int x1, int y1, int x2, int y2)
{
    // Counts by exclusion: any colour that the system does not use for its lines or background is
    // taken as text. That way the grey shades of smoothed letters count too, without the test
    // knowing them.
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const TColor f = bild.canvas.pixel(x, y);
            if (f != -1 && f != clWhite && f != clSilver && f != clBlue && f != clMaroon)
                ++n;
        }
    return n;
}

bool inDerNaehe(const TImage& bild, int x, int y, TColor farbe, int abstand = 1)
{
    // Searches the square around the point, 3 x 3 pixels for the default distance 1, so that an
    // expectation may be one pixel off through rounding.
    for (int dy = -abstand; dy <= abstand; ++dy)
        for (int dx = -abstand; dx <= abstand; ++dx)
            if (bild.canvas.pixel(x + dx, y + dy) == farbe)
                return true;
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------
// Tree picture and step-wise build
// ---------------------------------------------------------------------------

TEST_F(DrawTermtreeTest, EmptyTreeLeavesASilverPicture)
{
    TImage baum(200, 100);
    TDrawTermtree t("", &baum, nullptr);
    // Even with an empty tree draw() paints the background; the picture would otherwise still be
    // white.
    t.draw();
    EXPECT_TRUE(einfarbig(baum, clSilver));
    // no picture: nothing happens
    TDrawTermtree ohne("x", nullptr, nullptr);
    ohne.build();
    ohne.draw();
}

TEST_F(DrawTermtreeTest, TreePictureHasAnEllipseForEveryInnerNodeAndARectangleForEveryLeaf)
{
    TImage baum(600, 240);
    TDrawTermtree t("2+3*4", &baum, nullptr);
    t.build();
    ASSERT_TRUE(t.noError());
    t.draw();

    // Half the picture width, where the root stands. The sideways distance to a child halves with
    // each level, 150 and then 75, and a level is 60 rows high. So * stands at 450, and its
    // operands 3 and 4 at 375 and 525.
    const int w = 300;
    struct Knoten {
        const char* text;
        int x;
        int y;
        bool ellipse;
    };
    const Knoten knoten[] = {
        {"+", w, 20, true},
        {"2", w - w / 2, 80, false},
        {"*", w + w / 2, 80, true},
        {"3", w + w / 2 - w / 4, 140, false},
        {"4", w + w / 2 + w / 4, 140, false},
    };
    TCanvas& c = baum.canvas;
    for (const Knoten& k : knoten) {
        SCOPED_TRACE(k.text);
        const int breite = c.textWidth(k.text);
        const int hoehe = c.textHeight(k.text);
        // The frame keeps 4 pixels around the measured text, so its position depends on the font
        // and has to be computed here in the same way.
        const int links = k.x - breite / 2 - 4;
        const int oben = k.y - hoehe / 2 - 4;
        // white inside, left of the label
        EXPECT_EQ(c.pixel(links + 3, k.y), clWhite);
        // black outline on the left
        EXPECT_TRUE(inDerNaehe(baum, links, k.y, clBlack));
        // the label in black
        EXPECT_GT(anzahlInSpalte(baum, k.x, k.y - hoehe / 2, k.y + hoehe / 2, clBlack), 0);
        // a rectangle has its corner, an ellipse does not
        EXPECT_EQ(c.pixel(links, oben) == clBlack, !k.ellipse);
    }
    // the edge from + down to 2 is drawn, the space between the leaves is not
    EXPECT_TRUE(inDerNaehe(baum, (w + w / 2) / 2, 50, clBlack));
    // In the row of the lowest leaves there is nothing below the root or below the leaf 2, so the
    // background shows.
    EXPECT_EQ(c.pixel(w, 140), clSilver);
    EXPECT_EQ(c.pixel(w - w / 2, 140), clSilver);
}

TEST_F(DrawTermtreeTest, NumberLabelsAreWrittenAsNumbers)
{
    // the token 1,5E20 (as the simplifier may leave it) is labelled 1,5*10^20
    TImage baum(400, 100);
    TDrawTermtree t("", &baum, nullptr);
    // The root is set by hand because the token has to reach the drawing as it is, without passing
    // through the parser.
    t.root = new TBinTreeNode(new TString("1,5E20"));
    t.draw();
    const int breite = baum.canvas.textWidth("1,5*10^20");
    // Makes sure that the pixel checks can tell the labels apart: more than 8 pixels of extra
    // width move each side of the frame by at least 4.
    ASSERT_GT(breite, baum.canvas.textWidth("1,5E20") + 8);
    // the rectangle fits the longer label
    EXPECT_EQ(baum.canvas.pixel(200 - breite / 2 - 4, 20), clBlack);
    EXPECT_EQ(baum.canvas.pixel(200 - breite / 2 - 1, 20), clWhite);
}

TEST_F(DrawTermtreeTest, WithoutStepBuildTheParserNeverWaits)
{
    TImage baum(300, 200);
    TDrawTermtree t("x+1", &baum, nullptr);
    t.build();
    EXPECT_TRUE(t.noError());
    // The counter belongs to the recorded services, which stand in for real waiting. Building must
    // neither wait nor draw as long as stepBuild is not set.
    EXPECT_EQ(dienste.anzahlWarten, 0);
    EXPECT_TRUE(einfarbig(baum, clWhite));  // nothing drawn either
}

TEST_F(DrawTermtreeTest, StepBuildStopsAfterEveryChangeWithTheTreeDrawnSoFar)
{
    TImage baum(300, 200);
    TDrawTermtree t("x+1", &baum, nullptr);
    std::vector<int> knotenJeHalt;
    std::vector<bool> wurzelGezeichnet;
    // Runs in the middle of build(), at each halt, and records the state of tree and picture at
    // that moment.
    dienste.beimWarten = [&](int) {
        knotenJeHalt.push_back(t.count());
        // Two conditions, because the pixel at the root position would also differ from silver in
        // an untouched white picture. Only a picture that was drawn, with something at the root,
        // meets both.
        wurzelGezeichnet.push_back(baum.canvas.pixel(150, 20) != clSilver &&
                                   !einfarbig(baum, clWhite));
        // Plays the user asking for the next step. Setting it again at each halt keeps the
        // step-wise build going until the term is complete.
        t.stepBuild = true;
    };
    t.stepBuild = true;
    t.build();
    EXPECT_TRUE(t.noError());
    // One halt per node for x+1, and the node counts 1, 2, 3 show that each halt sees one node
    // more than the last.
    EXPECT_EQ(dienste.anzahlWarten, 3);
    EXPECT_EQ(knotenJeHalt, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(wurzelGezeichnet, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(t.gettermstring(TZahlDarstellung::alsDezimalZahl), "x+1");
}

TEST_F(DrawTermtreeTest, FinishingOrCancellingEndsTheWaits)
{
    {
        TImage baum(300, 200);
        TDrawTermtree t("x+2*y", &baum, nullptr);
        // Finishing at the first halt ends the waiting but not the parsing: one wait is counted
        // and the term is still complete.
        dienste.beimWarten = [&](int) { t.stepBuildFinished = true; };
        t.stepBuild = true;
        t.build();
        EXPECT_EQ(dienste.anzahlWarten, 1);
        EXPECT_TRUE(t.noError());
        EXPECT_EQ(t.gettermstring(TZahlDarstellung::alsDezimalZahl), "x+2*y");
    }
    {
        // Both blocks use the same recorded services, so the count of the first has to be cleared.
        dienste.anzahlWarten = 0;
        TImage baum(300, 200);
        TDrawTermtree t("x+2*y", &baum, nullptr);
        // The argument is the number of the halt. The first goes on with the next step and the
        // second cancels, which gives exactly two waits. Assigning it here also replaces the
        // function of the first block, whose tree no longer exists.
        dienste.beimWarten = [&](int n) {
            if (n == 2)
                t.cancel = true;
            else
                t.stepBuild = true;
        };
        t.stepBuild = true;
        t.build();
        EXPECT_EQ(dienste.anzahlWarten, 2);
        // the partial tree stays; the error is the cancel, none of this level
        EXPECT_FALSE(t.noError());
        EXPECT_EQ(t.drawTermTreeError.number, 0);
        EXPECT_EQ(t.getErrorText(), "Der Vorgang wurde abgebrochen");
        // The full term x+2*y has 5 nodes. Cancelling keeps what was built so far, so at least one
        // node and fewer than 5 must be there.
        EXPECT_GE(t.count(), 1);
        EXPECT_LT(t.count(), 5);
    }
}

// ---------------------------------------------------------------------------
// Coordinate system, zoom and selection
// ---------------------------------------------------------------------------

TEST(DrawTermtreeKoordinaten, MappingBetweenPixelsAndCoordinates)
{
    TImage graph(400, 300);
    TDrawTermtree t("x", nullptr, &graph);
    // Values far from the starting ones, so that the reset has something to undo.
    t.setKoordinatenWerte(7, 9, 3, 3);
    t.zurueckSetzen();
    EXPECT_EQ(t.x0, 200);
    EXPECT_EQ(t.y0, 150);
    EXPECT_EQ(t.xLaenge, 1.0L);
    EXPECT_EQ(t.yLaenge, 1.0L);

    // One unit length is 40 pixels: (240 - 200) / 40 = 1. Rows count downwards and y upwards, so
    // row 0 is (150 - 0) / 40 = 3,75 and row 230 is -2.
    EXPECT_EQ(t.xPixelToXKoordinate(240), 1.0L);
    EXPECT_EQ(t.xPixelToXKoordinate(0), -5.0L);
    EXPECT_EQ(t.yPixelToYKoordinate(0), 3.75L);
    EXPECT_EQ(t.yPixelToYKoordinate(230), -2.0L);

    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    struct Fall {
        long double wert;
        int xPixel;
        int yPixel;
    };
    // Row and column are rounded before the origin is added. For 0,0125 the distance is half a
    // pixel and becomes 1, which gives column 201 and row 149. For -1e300 the distance is the
    // smallest int: the column is that plus 200, while the row, 150 minus it, exceeds int and is
    // held at the largest value.
    const Fall faelle[] = {
        {0, 200, 150},
        {2, 280, 70},
        {-1.5L, 140, 210},
        {0.0124L, 200, 150},   // 0,496 pixels
        {0.0125L, 201, 149},   // half a pixel: away from zero
        {-0.0125L, 199, 151},
        // the rounded product saturates, the sum is clamped
        {1e300L, intMax, 150 - intMax},
        {-1e300L, intMin + 200, intMax},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.wert));
        EXPECT_EQ(t.xKoordinateToXPixel(f.wert), f.xPixel);
        EXPECT_EQ(t.yKoordinateToYPixel(f.wert), f.yPixel);
    }

    // Different units per axis: x = 10 at unit 5 is 2 lengths or 80 pixels right of column 10, so
    // 90. y = 1 at unit 0,5 is 80 pixels above row 20, so -60, outside the picture but still a
    // valid result.
    t.setKoordinatenWerte(10, 20, 5, 0.5L);
    EXPECT_EQ(t.xKoordinateToXPixel(10), 90);
    EXPECT_EQ(t.yKoordinateToYPixel(1), -60);
    EXPECT_EQ(t.xPixelToXKoordinate(90), 10.0L);
    EXPECT_EQ(t.yPixelToYKoordinate(-60), 1.0L);
}

TEST(DrawTermtreeKoordinaten, FastPixelRoundingRoundsAsRundeInteger)
{
    // Halves and their closest neighbours are where a faster rounding would go wrong first, for
    // instance by adding 0,5 to a value just below a half. Both signs occur, because halves are
    // rounded away from zero.
    std::vector<long double> werte{0, 0.5L, -0.5L, 1.5L, -1.5L, 2.5L, -2.5L, 0.49999999999999999L,
                                   -0.49999999999999999L, 2.4999999999999999999L,
                                   2.5000000000000000001L, -2.5000000000000000001L,
                                   999999999.5L, -999999999.5L, 999999999.4999999L,
                                   123456.50000000000001L, 3.0000000000000000001L,
                                   2.9999999999999999999L, -3.0000000000000000001L};
    // and many values with awkward fractions
    for (int i = -2000; i <= 2000; ++i) {
        werte.push_back(i / 8.0L);
        werte.push_back(i * 0.1L);
        werte.push_back(i * 12345.678901234567L);
        // The next representable number above a half, and below it in the following line: the
        // tightest cases there are for this type.
        werte.push_back(std::nextafter(i + 0.5L, 1e10L));
        werte.push_back(std::nextafter(i + 0.5L, -1e10L));
    }
    for (long double v : werte) {
        SCOPED_TRACE(static_cast<double>(v));
        // The short form is compared only for magnitudes below 1e9; the conversion to pixels below
        // is checked for each value without that limit.
        if (std::fabs(v) < 1e9L) {
            ASSERT_EQ(drawintern::halbWegVonNull(v), rundeInteger(v));
        }
        // With origin 0 and the two factors 1 the conversion is reduced to the rounding of v.
        ASSERT_EQ(drawintern::koordinateZuPixel(0, 1, v, 1), rundeInteger(v));
    }
}

TEST(DrawTermtreeKoordinaten, ZoomFactorsGoInSteps125)
{
    struct Fall {
        long double laenge;
        long double hinaus;
        long double hinein;
    };
    // The factors lead along 1, 2, 5, 10: from 20 outwards by 2,5 to 50, from 50 inwards by 2,5 to
    // 20. Below 1 the 2 is skipped, so 0,5 goes inwards by 5 to 0,1 and from there on by tens.
    const Fall faelle[] = {
        {100, 2, 2},   {50, 2, 2.5L}, {20, 2.5L, 2}, {10, 2, 2},     {5, 2, 2.5L},
        {2, 2.5L, 2},  {1, 2, 2},     {0.5L, 2, 5},  {0.3L, 10, 10}, {0.1L, 5, 10},
        {0.01L, 10, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.laenge));
        EXPECT_EQ(TDrawTermtree::neuerFaktorHinaus(f.laenge), f.hinaus);
        EXPECT_EQ(TDrawTermtree::neuerFaktorHinein(f.laenge), f.hinein);
    }

    // the units met when zooming out from 0,1 and in from 100
    std::vector<double> hinaus;
    // The end lies a little above 100, and below at 0,0009 a little under 0,001, because repeated
    // multiplying and dividing may miss the exact value slightly.
    for (long double l = 0.1L; l <= 100.5L; l *= TDrawTermtree::neuerFaktorHinaus(l))
        hinaus.push_back(static_cast<double>(l));
    const std::vector<double> erwartetHinaus{0.1, 0.5, 1, 2, 5, 10, 20, 50, 100};
    // The loop indexes both lists, so their lengths must agree before it starts.
    ASSERT_EQ(hinaus.size(), erwartetHinaus.size());
    for (std::size_t i = 0; i < hinaus.size(); ++i)
        EXPECT_NEAR(hinaus[i], erwartetHinaus[i], 1e-12 * erwartetHinaus[i]);
    std::vector<double> hinein;
    for (long double l = 100; l >= 0.0009L; l /= TDrawTermtree::neuerFaktorHinein(l))
        hinein.push_back(static_cast<double>(l));
    const std::vector<double> erwartetHinein{100, 50, 20, 10, 5, 2, 1, 0.5, 0.1, 0.01, 0.001};
    ASSERT_EQ(hinein.size(), erwartetHinein.size());
    for (std::size_t i = 0; i < hinein.size(); ++i)
        EXPECT_NEAR(hinein[i], erwartetHinein[i], 1e-12 * erwartetHinein[i]);
}

TEST(DrawTermtreeKoordinaten, RoundingToTidyUnits)
{
    struct Fall {
        long double laenge;
        long double gerundet;
    };
    // The result keeps the sign and stays between 1e-6 and 1e8 in size, so 0 gives 1e-6 and 1e12
    // gives 1e8. A value exactly between two steps goes to the smaller one: 75 gives 50, while
    // 75,5 gives 100.
    const Fall faelle[] = {
        {37, 50},       {-3.6L, -5},       {0.42L, 0.5L},     {250, 100},
        {0.01L, 0.001L}, {1e12L, 1e8L},     {2e7L, 1e7L},      {100, 100},
        {75, 50},       {75.5L, 100},      {7.5L, 5},         {1, 1},
        {1.2L, 1},      {1.6L, 2},         {0.03L, 0.02L},    {0.0005L, 0.0001L},
        {2e-6L, 1e-6L}, {5e-7L, 1e-6L},    {0, 1e-6L},        {-250, -100},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.laenge));
        const long double r = TDrawTermtree::aufzehnerPotenzGerundet(f.laenge);
        // The tolerance is relative to the expected value, as the results span many powers of ten.
        EXPECT_NEAR(static_cast<double>(r), static_cast<double>(f.gerundet),
                    1e-15 * std::fabs(static_cast<double>(f.gerundet)));
    }
}

TEST(DrawTermtreeKoordinaten, ZoomFitsThePointInTidySteps)
{
    TImage graph(400, 300);
    TDrawTermtree t("x", nullptr, &graph);
    struct Fall {
        long double x, y;
        bool verzerrung, hinein;
        long double xLaenge, yLaenge;
    };
    // verzerrung lets the axes have different units; without it the larger one is used for both,
    // as the first two cases show. For (3, 2) zooming in changes nothing: a unit of 0,5 would
    // reach only to 2,5 on x and 1,875 on y, so the point would fall out of the picture.
    const Fall faelle[] = {
        // x goes 2, 5, 10, ..., 200, 500: 1000 < 500 * 5
        {1000, 1, false, false, 500, 500},
        {1000, 1, true, false, 500, 1},
        {3, 2, true, true, 1, 1},
        // y 10 on an axis of 3,75: 1 -> 2 -> 5
        {0, 10, true, false, 1, 5},
        // zooming in for small y: 1 -> 0,5 -> 0,1
        {0, 0.02L, true, true, 1, 0.1L},
        {0, 0.02L, true, false, 1, 1},
        {0, 0.02L, false, true, 1, 1},
        // far beyond: the largest unit
        {1e30L, 0, true, false, 5e9L, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.x));
        SCOPED_TRACE(static_cast<double>(f.y));
        // Zooming starts from the present units, so each case has to begin at unit 1 again.
        t.zurueckSetzen();
        t.zoomen(f.x, f.y, f.verzerrung, f.hinein);
        EXPECT_NEAR(static_cast<double>(t.xLaenge), static_cast<double>(f.xLaenge),
                    1e-12 * static_cast<double>(f.xLaenge));
        EXPECT_NEAR(static_cast<double>(t.yLaenge), static_cast<double>(f.yLaenge),
                    1e-12 * static_cast<double>(f.yLaenge));
        EXPECT_EQ(t.x0, 200);  // the origin stays
    }
}

TEST_F(DrawTermtreeTest, CoordinateSystemWithGridAxesAndTicks)
{
    TImage graph(400, 300);
    TDrawTermtree t("x", nullptr, &graph);
    TCanvas& c = graph.canvas;
    t.zeichneKoordinatenSystem2D(false, false);
    EXPECT_EQ(c.pixel(0, 0), clSilver);  // the outline of the cleared picture
    // Leaves out the border, which is silver: columns 1 to 398 with the 298 rows inside must be
    // plain white when neither grid nor axes are asked for.
    for (int x = 1; x < 399; ++x)
        ASSERT_EQ(anzahlInSpalte(graph, x, 1, 298, clWhite), 298);

    t.zeichneKoordinatenSystem2D(true, true);
    // axes
    EXPECT_EQ(c.pixel(10, 150), clBlue);
    // The axes run through the origin, row 150 and column 200. Both pixels are taken near the
    // border, away from ticks and labels.
    EXPECT_EQ(c.pixel(200, 10), clBlue);
    // grid every 40 pixels through the origin
    EXPECT_EQ(c.pixel(240, 10), clSilver);
    EXPECT_EQ(c.pixel(10, 110), clSilver);
    EXPECT_EQ(c.pixel(250, 10), clWhite);
    // ticks and labels every 80 pixels: 2, -2, 4, -4
    for (int spalte : {40, 120, 280, 360}) {
        SCOPED_TRACE(spalte);
        EXPECT_EQ(c.pixel(spalte, 147), clMaroon);
        EXPECT_GT(anzahlBeschriftet(graph, spalte, 156, spalte + 12, 170), 0);  // label
    }
    // x = 1 and x = -1 lie on grid lines but get no tick, since only each second line is labelled.
    EXPECT_NE(c.pixel(240, 147), clMaroon);
    EXPECT_NE(c.pixel(160, 147), clMaroon);
    // The same for y = 2 and y = -2, now with the tick 3 pixels left of the axis and the label to
    // its right.
    for (int zeile : {70, 230}) {
        SCOPED_TRACE(zeile);
        EXPECT_EQ(c.pixel(197, zeile), clMaroon);
        EXPECT_GT(anzahlBeschriftet(graph, 206, zeile, 218, zeile + 14), 0);
    }
    // no label at the origin
    EXPECT_EQ(anzahlBeschriftet(graph, 202, 156, 214, 170), 0);
    EXPECT_NE(c.pixel(197, 110), clMaroon);

    // without grid
    t.zeichneKoordinatenSystem2D(false, true);
    EXPECT_EQ(c.pixel(240, 10), clWhite);

    // origin far outside: no axis, no label, grid as always
    t.setKoordinatenWerte(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                          1, 1);
    t.zeichneKoordinatenSystem2D(true, true);
    EXPECT_EQ(anzahlBeschriftet(graph, 0, 0, 399, 299), 0);
    EXPECT_EQ(anzahlInSpalte(graph, 10, 1, 298, clBlue), 0);

    // an axis on the edge keeps its labels in the picture
    t.setKoordinatenWerte(0, 296, 1, 1);
    t.zeichneKoordinatenSystem2D(false, true);
    EXPECT_GT(anzahlBeschriftet(graph, 80, 280, 95, 299), 0);  // 2 below the x axis
    EXPECT_GT(anzahlBeschriftet(graph, 5, 216, 20, 232), 0);  // 2 right of the y axis
}

TEST(DrawTermtreeKoordinaten, AxisInPicture)
{
    TImage graph(400, 300);
    TDrawTermtree t("x", nullptr, &graph);
    EXPECT_TRUE(t.koordinatenAchseImZeichenFeld());
    t.setKoordinatenWerte(-100, 150, 1, 1);  // the x axis still shows
    EXPECT_TRUE(t.koordinatenAchseImZeichenFeld());
    // The origin one past the last column and row, which are 399 and 299, still counts as in the
    // picture; 401 and 301 no longer do.
    t.setKoordinatenWerte(400, 300, 1, 1);  // on the edges
    EXPECT_TRUE(t.koordinatenAchseImZeichenFeld());
    // One visible axis is enough, so both have to be outside for the answer to be false.
    t.setKoordinatenWerte(-100, -100, 1, 1);
    EXPECT_FALSE(t.koordinatenAchseImZeichenFeld());
    t.setKoordinatenWerte(401, 301, 1, 1);
    EXPECT_FALSE(t.koordinatenAchseImZeichenFeld());
}

TEST(DrawTermtreeKoordinaten, RubberBandInvertsAndRestoresThePicture)
{
    TImage graph(400, 200);
    graph.clear(clYellow);
    // copy() detaches the pixels, so the later drawing cannot change the picture kept for
    // comparison.
    const QImage vorher = graph.picture().copy();
    TDrawTermtree t("x", nullptr, &graph);

    t.ausschnittInit(100, 100);
    // The band starts as a single point: both corners are equal, and the last field marks it as
    // being drawn.
    EXPECT_EQ(t.ausschnitt, (TAusschnitt{100, 100, 100, 100, true}));
    t.ausschnittAendern(false, 150, 120);
    EXPECT_NE(graph.picture(), vorher);
    // moving the corner erases the old band: the same as one move there
    t.ausschnittAendern(false, 300, 180);
    EXPECT_EQ(t.ausschnitt, (TAusschnitt{100, 100, 300, 180, true}));
    const QImage nachZweiZuegen = graph.picture().copy();
    {
        // A second picture gets the same band in a single move. Equal pixels prove that the
        // intermediate band to (150, 120) left no trace.
        TImage vergleich(400, 200);
        vergleich.clear(clYellow);
        TDrawTermtree v("x", nullptr, &vergleich);
        v.ausschnittInit(100, 100);
        v.ausschnittAendern(false, 300, 180);
        EXPECT_EQ(vergleich.picture(), nachZweiZuegen);
    }
    // a new band erases the old one
    t.ausschnittInit(10, 10);
    t.ausschnittAendern(false, 10, 10);
    t.ausschnittInit(50, 50);
    t.ausschnittAendern(false, 50, 50);
    t.ausschnittInit(0, 0);
    t.ausschnittAendern(false, 0, 0);
    {
        TImage vergleich(400, 200);
        vergleich.clear(clYellow);
        TDrawTermtree v("x", nullptr, &vergleich);
        v.ausschnittInit(0, 0);
        v.ausschnittAendern(false, 0, 0);
        EXPECT_EQ(vergleich.picture(), graph.picture());
    }

    // keeping the aspect ratio 2:1
    t.ausschnittInit(100, 100);
    // The picture is 400 x 200, so the band must be twice as wide as high. The mouse gives 20 by
    // 50; the height decides, and the width becomes 100, which puts the corner at 200. The next
    // move goes up and left by 10 and 20, so the width becomes 40 and the corner 60.
    t.ausschnittAendern(true, 120, 150);
    EXPECT_EQ(t.ausschnitt, (TAusschnitt{100, 100, 200, 150, true}));
    t.ausschnittAendern(true, 90, 80);
    EXPECT_EQ(t.ausschnitt, (TAusschnitt{100, 100, 60, 80, true}));

    // ending fixes a solid rectangle and restores the pen
    t.ausschnittBeenden(true, 120, 150);
    // The same rectangle as the first move gave, but the last field is now false: the band is no
    // longer being drawn.
    EXPECT_EQ(t.ausschnitt, (TAusschnitt{100, 100, 200, 150, false}));
    // yellow inverted is blue, all along the fixed edge
    EXPECT_EQ(anzahlInSpalte(graph, 100, 101, 148, clBlue), 48);
    EXPECT_EQ(graph.canvas.pixel(150, 125), clYellow);
    // A pen left in inverting mode would spoil whatever is drawn on this canvas next, so pen and
    // brush must be back to normal.
    EXPECT_EQ(graph.canvas.pen.mode, TPenMode::pmCopy);
    EXPECT_EQ(graph.canvas.pen.style, TPenStyle::psSolid);
    EXPECT_EQ(graph.canvas.brush.style, TBrushStyle::bsSolid);
}

// ---------------------------------------------------------------------------
// Curve plotting
// ---------------------------------------------------------------------------

namespace {

// The default interval. With it grenze searches the whole visible window, [-5;5] at unit 1, and
// the curves are plotted over the full width.
const TIntervall ueberall{};

// A term plotted on a white 400 x 300 picture with units 1.
struct Kurve {
    // Declared before the tree, which receives its address: members are constructed in this order
    // and destroyed in reverse, so the picture outlives the tree that draws on it.
    TImage bild{400, 300};
    TDrawTermtree t;
    // Not 0, so that a 0 after plotting proves that plot2D wrote it.
    int errorNumber = -1;
    std::string error;

    explicit Kurve(const std::string& term) : t(term, nullptr, &bild)
    {
        // Plotting needs a built tree. A term that cannot be parsed is reported here together with
        // its text, before a pixel check fails for an unclear reason.
        t.build();
        EXPECT_TRUE(t.noError()) << term;
    }
    void plot(TKurvenArt art, const TSortListe* luecken = nullptr,
              const TIntervall& intervall = ueberall)
    {
        // Results reach the tests by two ways: the error found while plotting in errorNumber and
        // error, and the tree's own state through noError().
        t.plot2D(clRed, intervall, art, luecken, errorNumber, error);
    }
    int rot(int spalte, int von = 0, int bis = 299) const
    {
        return anzahlInSpalte(bild, spalte, von, bis, clRed);
    }
    bool rotBei(int x, int y) const { return inDerNaehe(bild, x, y, clRed); }
    // Every row from zeile1 to zeile2 has a red pixel between the columns
    // spalte1 and spalte2: a line, not dots.
    bool zeilenDurchgehend(int spalte1, int spalte2, int zeile1, int zeile2) const
    {
        // Each row needs its red pixel somewhere between the two columns. A steep curve drawn as
        // separate dots would miss rows and fail here.
        for (int y = zeile1; y <= zeile2; ++y) {
            bool rot = false;
            for (int x = spalte1; x <= spalte2 && !rot; ++x)
                rot = bild.canvas.pixel(x, y) == clRed;
            if (!rot)
                return false;
        }
        return true;
    }
};

TSortListe* luecken(std::initializer_list<long double> stellen)
{
    // The caller takes over the list; the tests wrap it in a unique_ptr. They list the gaps in
    // ascending order.
    auto* l = new TSortListe();
    for (long double s : stellen)
        l->insert(new TExtended(s));
    return l;
}

}  // namespace

TEST(DrawTermtreePlot, ChecksBeforePlotting)
{
    struct Fall {
        const char* term;
        long double yLaenge;
        int fehler;
    };
    // Number, reason and term belong together: units that are not positive give 1, two variables
    // 2, an empty term 3, and an equation 4, even one without a variable.
    const Fall faelle[] = {
        {"x", 0, 1},
        {"x", -1, 1},
        {"x*y", 1, 2},
        {"", 1, 3},
        {"x=1", 1, 4},
        {"2=1", 1, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        TImage bild(400, 300);
        TDrawTermtree t(f.term, nullptr, &bild);
        t.build();
        // Set after building and past the usual setter, so that an invalid unit can reach the
        // check in plot2D.
        t.yLaenge = f.yLaenge;
        // These two must stay as they are. A plot refused beforehand reports only through the
        // tree's own error, while the out-parameters are for errors met on the way along the
        // curve.
        int errorNumber = -1;
        std::string error = "unverändert";
        t.plot2D(clRed, ueberall, TKurvenArt::polynomKurve, nullptr, errorNumber, error);
        EXPECT_EQ(t.drawTermTreeError.number, f.fehler);
        EXPECT_EQ(t.getErrorText(), TDrawTermtree::drawErrorText(f.fehler));
        EXPECT_EQ(errorNumber, -1);
        EXPECT_EQ(error, "unverändert");
        EXPECT_TRUE(einfarbig(bild, clWhite));
    }
}

TEST(DrawTermtreePlot, IntervalBounds)
{
    struct Fall {
        TIntervall intervall;
        long double x;
        bool drin;
    };
    // The two flags mean that the lower or the upper side is unbounded, and the number on that
    // side is then ignored: the first case holds 5 and -5, yet any x is inside. Bounds that apply
    // belong to the interval.
    const Fall faelle[] = {
        {{true, true, 5, -5}, 1e300L, true},
        {{true, false, 0, 2}, 2, true},
        {{true, false, 0, 2}, 2.001L, false},
        {{false, true, -1, 0}, -1, true},
        {{false, true, -1, 0}, -1.5L, false},
        {{false, false, -1, 2}, -1, true},
        {{false, false, -1, 2}, 2, true},
        {{false, false, -1, 2}, 2.5L, false},
        {{false, false, -1, 2}, -3, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.x));
        EXPECT_EQ(TDrawTermtree::liegtImIntervall(f.x, f.intervall), f.drin);
    }
}

TEST(DrawTermtreePlot, StraightLineAndParabolaCrossTheExpectedPixels)
{
    Kurve gerade("2*x-1");
    gerade.plot(TKurvenArt::polynomKurve);
    EXPECT_EQ(gerade.errorNumber, 0);
    EXPECT_TRUE(gerade.t.noError());
    for (int p = 0; p <= 400; p += 7) {
        const long double x = (p - 200) / 40.0L;
        // The exact row for the column, with y upwards and 40 pixels per unit. Column 238 for
        // example is x = 0,95, so y = 0,9 and the row is 150 - 36 = 114.
        const int zeile = 150 - static_cast<int>(std::lround(static_cast<double>(2 * x - 1) * 40));
        // The line leaves the picture at the top and at the bottom; there is no pixel to compare
        // there.
        if (zeile < 0 || zeile >= 300)
            continue;
        SCOPED_TRACE(p);
        EXPECT_EQ(gerade.bild.canvas.pixel(p, zeile), clRed);
    }

    // x^2: one line from x = -5 to 5, without holes
    Kurve parabel("x^2");
    parabel.plot(TKurvenArt::polynomKurve);
    for (int p = 0; p < 400; ++p) {
        const long double x = (p - 200) / 40.0L;
        // The picture ends at y = 3,75. The limit stays a little below, so that rounding at the
        // edge does not matter.
        if (x * x < 3.7L) {
            SCOPED_TRACE(p);
            EXPECT_GE(parabel.rot(p), 1);
        }
    }
    EXPECT_EQ(parabel.bild.canvas.pixel(200, 150), clRed);
    EXPECT_EQ(parabel.bild.canvas.pixel(240, 110), clRed);
    EXPECT_EQ(parabel.bild.canvas.pixel(160, 110), clRed);
    // Above the vertex the column must be empty; row 149 is left out as tolerance for the line's
    // neighbourhood.
    EXPECT_EQ(parabel.rot(200, 0, 148), 0);
}

// e^(-1000x^2) is below the smallest normal number for |x| > 3,37: there
// the curve lies on the x axis, unbroken and without a message.
TEST(DrawTermtreePlot, ValuesTooSmallToComputeWithAreDrawnOnTheAxis)
{
    for (const TKurvenArt art : {TKurvenArt::polynomKurve, TKurvenArt::sonstigeKurve}) {
        SCOPED_TRACE(static_cast<int>(art));
        Kurve k("e^(-1000*x^2)");
        k.plot(art);
        EXPECT_EQ(k.errorNumber, 0);
        EXPECT_EQ(k.error, "");
        EXPECT_TRUE(k.t.noError());
        // The nearest of these columns, 60 and 340, are x = -3,5 and 3,5 and so already beyond
        // 3,37. The peak at x = 0 has the value 1 and is looked for at row 110 below.
        for (const int p : {0, 30, 60, 340, 370, 399}) {
            SCOPED_TRACE(p);
            EXPECT_EQ(k.bild.canvas.pixel(p, 150), clRed);
        }
        EXPECT_TRUE(k.rotBei(200, 110));
    }
}

TEST(DrawTermtreePlot, OnlyWithinTheInterval)
{
    Kurve k("x^2");
    // The closed interval [0;2] covers columns 200 to 280, so the columns directly beside it must
    // stay free of red.
    k.plot(TKurvenArt::polynomKurve, nullptr, TIntervall{false, false, 0, 2});
    EXPECT_EQ(k.rot(199), 0);
    EXPECT_EQ(k.rot(281), 0);
    EXPECT_TRUE(k.rotBei(200, 150));
    EXPECT_GE(k.rot(275), 1);  // x = 1,875
}

TEST(DrawTermtreePlot, MirroredCurveIsTheInverseRelation)
{
    Kurve k("x^2");
    k.plot(TKurvenArt::gespiegeltePolynomKurve);
    EXPECT_EQ(k.errorNumber, 0);
    // the points (x^2, x): (1, 1), (1, -1), (4, 2), (4, -2)
    EXPECT_TRUE(k.rotBei(240, 110));
    EXPECT_TRUE(k.rotBei(240, 190));
    EXPECT_TRUE(k.rotBei(360, 70));
    EXPECT_TRUE(k.rotBei(360, 230));
    // nothing left of the y axis
    for (int p = 0; p < 199; ++p)
        ASSERT_EQ(k.rot(p), 0) << p;
}

TEST(DrawTermtreePlot, PoleOfAPolynomialCurveBreaksTheLineWithAnError)
{
    Kurve k("1/x");
    k.plot(TKurvenArt::polynomKurve);
    // Column 200 is exactly x = 0, so the division by zero is met as a sample. It is reported to
    // the caller and leaves that column empty, while both branches are still drawn.
    EXPECT_EQ(k.errorNumber, 6);
    EXPECT_EQ(k.error, TTermTree::errorText(6));
    EXPECT_EQ(k.rot(200), 0);
    EXPECT_TRUE(k.rotBei(240, 110));
    EXPECT_TRUE(k.rotBei(160, 190));
    // the last sample (x = 5) was valid
    EXPECT_TRUE(k.t.noError());
}

TEST(DrawTermtreePlot, RationalCurveApproachesItsGapsFromBothSides)
{
    // The gap at 0 is announced beforehand. The plot therefore steps around it, and the same term
    // that gave error 6 as a polynomial curve gives none here.
    std::unique_ptr<TSortListe> l(luecken({0}));
    Kurve k("1/x");
    k.plot(TKurvenArt::rationaleKurve, l.get());
    EXPECT_EQ(k.errorNumber, 0);
    // no line through the pole
    for (int p = 198; p <= 202; ++p)
        EXPECT_EQ(k.rot(p), 0) << p;
    EXPECT_TRUE(k.rotBei(240, 110));
    EXPECT_TRUE(k.rotBei(160, 190));
    // the caller's list is left as it was
    ASSERT_EQ(l->count(), 1);
    EXPECT_EQ(dynamic_cast<TExtended*>(l->getElemFirst())->getValue(), 0.0L);

    // a visible approach: y unit 100, the pole at 3
    std::unique_ptr<TSortListe> l2(luecken({0, 3}));
    Kurve k2("1/(x*(x-3))");
    // One unit length on y is now 100, so the samples lie flat. At x = 2,975 the value is about
    // -13,4, only 5 pixels below the axis. The long red columns checked below can therefore come
    // only from the curve being followed close up to the pole.
    k2.t.setKoordinatenWerte(200, 150, 1, 100);
    k2.plot(TKurvenArt::rationaleKurve, l2.get());
    // column 319 (x = 2,975) runs down to the bottom, column 320 (x = 3)
    // comes from the top; nothing joins them across the pole
    EXPECT_GE(k2.rot(319, 160, 299), 130);
    EXPECT_GE(k2.rot(320, 0, 138), 130);
    EXPECT_EQ(k2.rot(319, 0, 150), 0);
    EXPECT_EQ(k2.rot(320, 150, 299), 0);
}

TEST(DrawTermtreePlot, GapsBeforeTheIntervalDoNotHideLaterOnes)
{
    // plotted from 1 on: the gap 0 is never met, the gap 3 still is
    std::unique_ptr<TSortListe> l(luecken({0, 3}));
    Kurve k("1/(x*(x-3))");
    k.t.setKoordinatenWerte(200, 150, 1, 100);
    // Bounded below by 1 and unbounded above, so the upper number 0 has no meaning.
    k.plot(TKurvenArt::rationaleKurve, l.get(), TIntervall{false, true, 1, 0});
    // Column 239 is x = 0,975, just before the interval. The checks after it repeat those for the
    // pole at 3, which must not be lost because the unused gap 0 stands first in the list.
    EXPECT_EQ(k.rot(239), 0);
    EXPECT_GE(k.rot(319, 160, 299), 130);
    EXPECT_GE(k.rot(320, 0, 138), 130);
    EXPECT_EQ(k.rot(319, 0, 150), 0);
    EXPECT_EQ(k.rot(320, 150, 299), 0);
}

TEST(DrawTermtreePlot, RationalCurveBreaksAtJumps)
{
    // the pole between two columns, no gap list: the jump test breaks it
    Kurve k("1/(x-0,31)");
    k.plot(TKurvenArt::rationaleKurve);
    EXPECT_EQ(k.errorNumber, 0);
    for (int p = 210; p <= 214; ++p)
        EXPECT_EQ(k.rot(p), 0) << p;
    EXPECT_TRUE(k.rotBei(200, 150 + 129));  // x = 0: y = -3,2
    EXPECT_TRUE(k.rotBei(240, 150 - 58));   // x = 1: y = 1,45

    // as a polynomial curve the two branches are joined
    Kurve verbunden("1/(x-0,31)");
    verbunden.plot(TKurvenArt::polynomKurve);
    // The samples left and right of the pole are -100 and about 67, both far outside the picture.
    // The line joining them crosses the whole height, split over the two columns, so more than 250
    // of 300 rows are red.
    EXPECT_GT(verbunden.rot(212) + verbunden.rot(213), 250);
}

TEST(DrawTermtreePlot, StepOfTheSignFunctionIsNotJoined)
{
    Kurve k("sign(x)");
    k.plot(TKurvenArt::sonstigeKurve);
    EXPECT_EQ(k.errorNumber, 0);
    // The value levels -1, 0 and 1 are rows 190, 150 and 110. The two ranges are the spaces
    // between them with a margin of 2 rows, and a joined step would leave red there.
    for (int p = 195; p <= 205; ++p)
        EXPECT_EQ(k.rot(p, 112, 148) + k.rot(p, 152, 188), 0) << p;
    EXPECT_EQ(k.bild.canvas.pixel(200, 150), clRed);  // sign(0) = 0
    for (int p = 0; p <= 190; p += 10)
        EXPECT_EQ(k.bild.canvas.pixel(p, 190), clRed) << p;
    for (int p = 210; p < 400; p += 10)
        EXPECT_EQ(k.bild.canvas.pixel(p, 110), clRed) << p;

    // where the sign's argument keeps its sign the curve is a line: a
    // steep branch has no holes
    Kurve steil("sign(x)*5*x");
    steil.plot(TKurvenArt::sonstigeKurve);
    EXPECT_TRUE(steil.zeilenDurchgehend(201, 215, 80, 145));

    // other terms are simply joined
    Kurve glatt("abs(x)*3");
    glatt.plot(TKurvenArt::sonstigeKurve);
    // 3 * abs(x) reaches row 150 - 90 = 60 at column 230, and by symmetry at column 170, so both
    // branches are checked over their full height.
    EXPECT_TRUE(glatt.zeilenDurchgehend(200, 230, 60, 149));
    EXPECT_TRUE(glatt.zeilenDurchgehend(170, 200, 60, 149));
}

TEST(DrawTermtreePlot, DomainErrorsAreReportedAndTheGraphStartsAtTheOrigin)
{
    Kurve k("sqrt(x)");
    k.plot(TKurvenArt::sonstigeKurve);
    // The left half of the picture has no real roots. That error is kept for the caller even
    // though the samples from x = 0 on are valid.
    EXPECT_EQ(k.errorNumber, 7);
    EXPECT_EQ(k.error, TTermTree::errorText(7));
    for (int p = 0; p < 200; ++p)
        ASSERT_EQ(k.rot(p), 0) << p;
    EXPECT_TRUE(k.rotBei(200, 150));
    EXPECT_TRUE(k.rotBei(240, 110));
    // At the right edge the root of 5 is about 2,24, which is row 61, so the curve passes through
    // each of the rows 62 to 148.
    EXPECT_TRUE(k.zeilenDurchgehend(200, 400, 62, 148));
    // the last sample was valid, so the tree reports nothing
    EXPECT_TRUE(k.t.noError());

    // the last sample fails: the tree keeps its error
    Kurve links("sqrt(-x)");
    links.plot(TKurvenArt::polynomKurve);
    // Both plots report the same number to the caller. They differ in the tree's own state, which
    // after plotting is that of the last sample: valid for sqrt(x), failed for sqrt(-x) at x = 5.
    EXPECT_EQ(links.errorNumber, 7);
    EXPECT_FALSE(links.t.noError());
    EXPECT_EQ(links.t.termTreeError.number, 7);
}

TEST(DrawTermtreePlot, HugeValuesAreDrawnWhereTheyShow)
{
    // the pixel rows saturate at the bounds of int; the steep line through
    // the origin still shows as a vertical line over the whole height
    Kurve k("10^300*x");
    k.plot(TKurvenArt::polynomKurve);
    EXPECT_EQ(k.errorNumber, 0);
    // Summed over three columns, because rounding may put the vertical line beside the origin or
    // share it between neighbours.
    EXPECT_GE(k.rot(199) + k.rot(200) + k.rot(201), 300);
    for (int p = 0; p < 195; ++p)
        ASSERT_EQ(k.rot(p), 0) << p;
    for (int p = 205; p <= 400; ++p)
        ASSERT_EQ(k.rot(p), 0) << p;

    // mirrored: the columns saturate
    Kurve g("10^300*x");
    g.plot(TKurvenArt::gespiegeltePolynomKurve);
    int zeilen = 0;
    // Counts the columns that have red near the axis: mirrored, the steep line lies flat along the
    // x axis. One column of 400 may be missing.
    for (int p = 0; p < 400; ++p)
        zeilen += g.rot(p, 148, 152) > 0 ? 1 : 0;
    EXPECT_GE(zeilen, 399);
}

TEST_F(DrawTermtreeTest, GrenzeFindsAPointOrSaysThatThereIsNone)
{
    TImage bild(400, 300);
    TDrawTermtree t("ln(x)", nullptr, &bild);
    t.build();
    bool definiert = false;
    // Start values that no result here has, so it shows whether grenze writes them, also in the
    // case where nothing is found.
    long double x = -1, y = -1;
    // [-5; 5]: m = 0 fails, the right samples succeed; of the five found
    // (10/51 .. 50/51) the first has the largest absolute value
    t.grenze(ueberall, definiert, x, y);
    EXPECT_TRUE(definiert);
    // The distance between samples is the interval length divided by 51, here 10 / 51. The
    // logarithm is largest in absolute value nearest to 0, which is the first sample on the right
    // of the middle.
    EXPECT_NEAR(static_cast<double>(x), 10.0 / 51, 1e-15);
    EXPECT_NEAR(static_cast<double>(y), std::log(10.0 / 51), 1e-14);
    EXPECT_TRUE(dienste.meldungen.empty());

    t.grenze(TIntervall{false, false, -10, -1}, definiert, x, y);
    // Without a defined point the result is not left as it was: x and y become 0, and the user
    // gets one message that names the interval and the term.
    EXPECT_FALSE(definiert);
    EXPECT_EQ(x, 0.0L);
    EXPECT_EQ(y, 0.0L);
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_EQ(dienste.meldungen[0],
              "Im Prüfintervall [-10;-1] ist ln(x) wahrscheinlich nirgends definiert");

    // Expected result of one search; a null meldung means that no message may appear.
    struct Fall {
        const char* term;
        TIntervall intervall;
        long double xLaenge;
        bool definiert;
        long double x;
        const char* meldung;
    };
    // The searched range is the interval cut to a window that depends on the unit: 10 units wide
    // on this picture. With unit 1e4 that would be 100000, so the middle 20000 are taken instead.
    // Where only one side is bounded, the window is laid against that bound, as in [20;30].
    const Fall faelle[] = {
        // only the lower end open: the window ends at 2
        // ([-8; 2], the middle -3, steps of 10/51, five samples of which
        // -3 - 2 * 10/51 is the largest in absolute value)
        {"x", {true, false, 0, 2}, 1, true, -3 - 20.0L / 51, nullptr},
        // only the upper end open, from 20: [20; 30]
        {"x", {false, true, 20, 0}, 1, true, 25 + 20.0L / 51, nullptr},
        // an interval inside the window is searched as it is
        {"x", {false, false, 1, 2}, 1, true, 1.5L + 2.0L / 51, nullptr},
        // a window inside the interval: the window (of +-2s the first wins)
        {"x", {false, false, -6, 6}, 1, true, 20.0L / 51, nullptr},
        // a window wider than 20000: its middle 20000
        {"sqrt(-1-x^2)", ueberall, 1e4L, false, 0,
         "Im Prüfintervall [-10000;10000] ist sqrt(-1-x^2) wahrscheinlich nirgends definiert"},
        // an interval of one point: 51 samples at most, then the message
        {"1/(x-3)", {false, false, 3, 3}, 1, false, 0,
         "Im Prüfintervall [3;3] ist 1/(x-3) wahrscheinlich nirgends definiert"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        // Messages pile up in the recorded services, so each case starts with an empty list and
        // can expect exactly one or none.
        dienste.meldungen.clear();
        TDrawTermtree u(f.term, nullptr, &bild);
        u.build();
        // Set after building and directly, as only the width of the window matters to this search.
        u.xLaenge = f.xLaenge;
        u.grenze(f.intervall, definiert, x, y);
        EXPECT_EQ(definiert, f.definiert);
        // In the cases without a defined point the expected x is 0, the value that grenze then
        // delivers.
        EXPECT_NEAR(static_cast<double>(x), static_cast<double>(f.x), 1e-12);
        if (f.meldung != nullptr) {
            ASSERT_EQ(dienste.meldungen.size(), 1u);
            EXPECT_EQ(dienste.meldungen[0], f.meldung);
        } else {
            EXPECT_TRUE(dienste.meldungen.empty());
        }
    }
}

}  // namespace test_drawtermclssTest
