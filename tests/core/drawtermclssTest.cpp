#include "core/drawtermclss.h"

#include "core/baseClss.h"
#include "core/listClss.h"
#include "platform/canvas.h"
#include "platform/services.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

TEST(DrawTermtreeFrame, CreateSetsPicturesOriginAndUnits)
{
    TImage baum(300, 200);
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
    t.setKoordinatenWerte(10, 20, 5, 5);
    t.drawTermTreeError = TError{7, 0};

    std::unique_ptr<TDrawTermtree> kopie(t.copy());
    EXPECT_STREQ(kopie->className(), "TDrawTermtree");
    EXPECT_EQ(kopie->image2D, &graph);
    EXPECT_EQ(kopie->imageTree, nullptr);
    EXPECT_EQ(kopie->gettermstring(TZahlDarstellung::alsDezimalZahl), "2*x+a");
    EXPECT_NE(kopie->root, t.root);
    EXPECT_TRUE(kopie->varSetRecord['a'].initialisiert);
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
    t.build();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.number);
        t.drawTermTreeError = TError{f.number, 0};
        EXPECT_EQ(t.getErrorText(), f.text);
        EXPECT_EQ(t.noError(), f.number == 0);
    }

    // the level below is asked first
    t.drawTermTreeError = TError{7, 0};
    t.termTreeError = TError{6, 0};
    EXPECT_EQ(t.getErrorText(), TTermTree::errorText(6));
    // resetError through the base clears both levels
    TTermTree& basis = t;
    basis.resetError();
    EXPECT_EQ(t.drawTermTreeError.number, 0);
    EXPECT_EQ(t.termTreeError.number, 0);
    EXPECT_TRUE(basis.noError());

    // a scanner error stays and wins
    TDrawTermtree kaputt("x+$", nullptr, nullptr);
    kaputt.build();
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
    static int argc = 1;
    static char name[] = "drawtermclssTest";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

class DrawTermtreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        guiAnwendung();
        vorher = installiereDienste(&dienste);
    }
    void TearDown() override { installiereDienste(vorher); }

    TDiensteRecorder dienste;
    TDienste* vorher = nullptr;
};

// Every pixel of the picture in one colour.
bool einfarbig(const TImage& bild, TColor farbe)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.canvas.pixel(x, y) != farbe)
                return false;
    return true;
}

// The pixels of column x from row y1 to y2 (inclusive) in farbe.
int anzahlInSpalte(const TImage& bild, int x, int y1, int y2, TColor farbe)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        if (bild.canvas.pixel(x, y) == farbe)
            ++n;
    return n;
}

bool inDerNaehe(const TImage& bild, int x, int y, TColor farbe, int abstand = 1)
{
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
    EXPECT_EQ(c.pixel(w, 140), clSilver);
    EXPECT_EQ(c.pixel(w - w / 2, 140), clSilver);
}

TEST_F(DrawTermtreeTest, NumberLabelsAreWrittenAsNumbers)
{
    // the token 1,5E20 (as the simplifier may leave it) is labelled 1,5*10^20
    TImage baum(400, 100);
    TDrawTermtree t("", &baum, nullptr);
    t.root = new TBinTreeNode(new TString("1,5E20"));
    t.draw();
    const int breite = baum.canvas.textWidth("1,5*10^20");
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
    EXPECT_EQ(dienste.anzahlWarten, 0);
    EXPECT_TRUE(einfarbig(baum, clWhite));  // nothing drawn either
}

TEST_F(DrawTermtreeTest, StepBuildStopsAfterEveryChangeWithTheTreeDrawnSoFar)
{
    TImage baum(300, 200);
    TDrawTermtree t("x+1", &baum, nullptr);
    std::vector<int> knotenJeHalt;
    std::vector<bool> wurzelGezeichnet;
    dienste.beimWarten = [&](int) {
        knotenJeHalt.push_back(t.count());
        wurzelGezeichnet.push_back(baum.canvas.pixel(150, 20) != clSilver &&
                                   !einfarbig(baum, clWhite));
        t.stepBuild = true;
    };
    t.stepBuild = true;
    t.build();
    EXPECT_TRUE(t.noError());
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
        dienste.beimWarten = [&](int) { t.stepBuildFinished = true; };
        t.stepBuild = true;
        t.build();
        EXPECT_EQ(dienste.anzahlWarten, 1);
        EXPECT_TRUE(t.noError());
        EXPECT_EQ(t.gettermstring(TZahlDarstellung::alsDezimalZahl), "x+2*y");
    }
    {
        dienste.anzahlWarten = 0;
        TImage baum(300, 200);
        TDrawTermtree t("x+2*y", &baum, nullptr);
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
        EXPECT_GE(t.count(), 1);
        EXPECT_LT(t.count(), 5);
    }
}
