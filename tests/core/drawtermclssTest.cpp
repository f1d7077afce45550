#include "core/drawtermclss.h"

#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <memory>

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
