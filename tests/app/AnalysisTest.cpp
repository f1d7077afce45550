#include "programmMitDiensten.h"

#include "calculus/analysisUnit.h"
#include "calculus/ui/analysisTab.h"
#include "platform/ui/labelededit.h"
#include "plotter/ui/Plotter2D.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gmock/gmock.h>

namespace test_AnalysisTest {

// The analysis menu of the main window chooses the task on the analysis
// tab, whose buttons compute with the program's analysis object and draw in
// the program's plotter window.
TEST_F(ProgrammMitDienstenTest, AnalysisMenuComputesAndDrawsThroughTheProgram)
{
    TForm1& f = form();
    TAnalysisTab* t = f.TabSheetAnalysis;
    QAction* nullstellen = f.MenueAnalysis->findChild<QAction*>(QStringLiteral("Nullstellen"));
    ASSERT_NE(nullstellen, nullptr);
    nullstellen->trigger();
    EXPECT_EQ(f.PageControl->currentWidget(), t);
    EXPECT_EQ(analysisMethoden->berechnungAnalysis, TBerechnungAnalysis::berechneNullstellen);
    t->LabeledEditFunktion->setText(QStringLiteral("x^2-4"));
    t->BitBtnAnalysisZeichne->click();
    EXPECT_THAT(t->MemoAnalysisErgebnisse->toPlainText().toStdString(),
                ::testing::HasSubstr("Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:"));
    EXPECT_TRUE(formPlotter2D()->isVisible());
    EXPECT_EQ(formPlotter2D()->graphListe.count(), 1);
    formPlotter2D()->hide();
    // The solid of revolution of "Geometrie des Raumes" is there too.
    EXPECT_NE(f.MenueRaum->findChild<QAction*>(QStringLiteral("RotationskoerperR3")), nullptr);
}

}  // namespace test_AnalysisTest
