// The planimetry tab on its own, without the main window: what it needs of
// the window comes through a recording stand-in.

#include "planimetry/ui/planimetrieTab.h"

#include "planimetry/ui/calcUnit2_planimetrie.h"
#include "platform/services.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "tests/platform/ui/qtAnwendung.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The main window's side, recorded.
struct TUmgebungProtokoll : TTabUmgebung {
    std::vector<QWidget*> aktiviert;
    int gitter = 0;
    int regelListenGeloescht = 0;
    std::vector<bool> eingabeFehler;

    void tabAktivieren(QWidget* seite) override { aktiviert.push_back(seite); }
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override { ++gitter; }
    void alleRegelListenLoeschen() override { ++regelListenGeloescht; }
    void eingabeFehlerSetzen(bool fehler) override { eingabeFehler.push_back(fehler); }
};

class PlanimetrieTabTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        tab.figurenSetzen({&dreieck, &viereck, &nEck, &kreis, &kreisRing, &kreisSektor, &kreisSegment,
                           &kreisZonen, &ellipse});
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
    void TearDown() override { installiereDienste(vorher); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TDreiecksMethoden dreieck;
    TVierecksMethoden viereck;
    TNEcksMethoden nEck;
    TKreisMethoden kreis;
    TKreisRingMethoden kreisRing;
    TKreisSektorMethoden kreisSektor;
    TKreisSegmentMethoden kreisSegment;
    TKreisZonenMethoden kreisZonen;
    TEllipsenMethoden ellipse;
    TCalculator2Planimetrie aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    TPlanimetrieTab tab{umgebung};
};

TEST_F(PlanimetrieTabTest, ConstructsStandaloneAndComputesATriangle)
{
    EXPECT_EQ(tab.objectName(), QStringLiteral("TabSheetPlanimetrie"));
    ASSERT_EQ(menue.actions().size(), 15);
    EXPECT_EQ(menue.actions()[0], tab.Dreiecksgroessen);

    // The first menu item builds the tab and connects its five grids.
    EXPECT_EQ(umgebung.gitter, 0);
    tab.Dreiecksgroessen->trigger();
    EXPECT_EQ(umgebung.gitter, 5);
    EXPECT_EQ(umgebung.aktiviert, std::vector<QWidget*>{&tab});
    EXPECT_EQ(tab.berechnungPlanimetrie, TBerechnungPlanimetrie::berechneDreiecksGroessen);
    tab.stringgridDreiecksEingabe->setCells(1, 0, QStringLiteral("3"));
    tab.stringgridDreiecksEingabe->setCells(1, 1, QStringLiteral("4"));
    tab.stringgridDreiecksEingabe->setCells(1, 2, QStringLiteral("5"));
    tab.BitBtnPlanimetrieBerechne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(tab.StringGridplanimetrieAusgabe->cells(1, 5), QStringLiteral("90"));
    EXPECT_EQ(umgebung.eingabeFehler, std::vector<bool>{false});
    EXPECT_TRUE(dreieck.zeichnenMoeglich);
    // No drawing sheet handed in: "Berechne-Zeichne" computes and stops.
    tab.BitBtnPlanimetrieZeichne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
}

// The grids are exactly as tall as their rows, the first input cell takes
// the focus, and a filled output memo shows its first line.
TEST_F(PlanimetrieTabTest, GridsFitTheirRowsAndTheFirstCellHasTheFocus)
{
    tab.resize(1250, 700);
    tab.show();
    QApplication::setActiveWindow(&tab);
    tab.Dreiecksgroessen->trigger();
    for (TStringGrid* g : {tab.stringgridDreiecksEingabe, tab.StringGridplanimetrieAusgabe}) {
        int zeilen = 2 * g->frameWidth();
        for (int row = 0; row < g->rowCount(); ++row)
            zeilen += g->rowHeight(row);
        EXPECT_EQ(g->height(), zeilen) << g->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), tab.stringgridDreiecksEingabe);
    EXPECT_EQ(tab.stringgridDreiecksEingabe->currentRow(), 0);
    EXPECT_EQ(tab.stringgridDreiecksEingabe->currentColumn(), 1);

    // A triangle with a second solution fills the second-solution memo.
    tab.stringgridDreiecksEingabe->setCells(1, 0, QStringLiteral("3"));
    tab.stringgridDreiecksEingabe->setCells(1, 1, QStringLiteral("4"));
    tab.stringgridDreiecksEingabe->setCells(1, 3, QStringLiteral("30"));
    tab.BitBtnPlanimetrieLoesungsweg->click();
    for (QPlainTextEdit* m : {tab.MemoplanimetrieAusgabe, tab.MemoPlanimetrieLoesungsweg}) {
        EXPECT_GT(m->document()->blockCount(), 10) << m->objectName().toStdString();
        EXPECT_EQ(m->verticalScrollBar()->value(), 0) << m->objectName().toStdString();
        EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }
    EXPECT_EQ(tab.MemoplanimetrieAusgabe->toPlainText().split(QLatin1Char('\n')).first(),
              QStringLiteral("2. Lösung:"));
    tab.hide();
}

// The corner count is readable: the edit is as wide as a spin box that
// shows 10000 (it was squeezed until even "6" was cut).
TEST_F(PlanimetrieTabTest, CornerCountEditShowsItsDigits)
{
    tab.resize(1250, 700);
    tab.show();
    tab.nEcksgroessen->trigger();
    QApplication::processEvents();
    QSpinBox muster;
    muster.setRange(3, 10000);
    EXPECT_GE(tab.SpinEditEckenAnz->width(), muster.sizeHint().width());
    tab.hide();
}

}  // namespace
