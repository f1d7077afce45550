// Tab Stochastik II driven through the main window: its menu items, typed
// parameters, the buttons, and what the result edits and memos then show.

#include "programmMitDiensten.h"

#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikTab.h"
#include "stochastics/ui/stochastikFormular.h"

#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include <cmath>

namespace test_StatistikTest {

namespace {

// Runs tasks of one tab from menu to result and checks the texts, window states and pixels that
// come out. Each test goes the same way: the menu item comes first because it selects the task,
// then fields found by object name are filled, then a button starts the computation. The inherited
// recorder collects messages, so an empty list shows that the input was accepted. Drawing tasks
// hand their data to the separate window from formStochastik(), and the tests that draw hide it
// again at the end.
class StatistikFensterTest : public ProgrammMitDienstenTest {
protected:
    // The search covers only children of this tab's menu, so an item that has moved to another
    // menu is reported here under the name that was asked for.
    QAction* menuepunkt(const char* name)
    {
        QAction* a = form().menueStochastikZwei->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
};

TEST_F(StatistikFensterTest, SignTestFromTheMenuToTheDecision)
{
    TForm1& f = form();
    // Set beforehand so that the check after the trigger proves that choosing the menu item resets
    // the flag.
    formStochastik()->stochastikRoutine = true;
    menuepunkt("LinkseinseitigVorzeichen")->trigger();
    EXPECT_EQ(f.PageControl->currentWidget(), f.TabSheetStochastikZwei);
    EXPECT_FALSE(formStochastik()->stochastikRoutine);
    EXPECT_EQ(finde<QLabel>("LabelStatistikMenue")->text(),
              QStringLiteral("Vorzeichentest (linkseinseitig) - Zeichnung nur für n<=100"));
    finde<TLabeledEdit>("LabeledEditVorzeichen")->setText(QStringLiteral("20"));
    finde<TLabeledEdit>("LabeledEditVorzeichenPlus")->setText(QStringLiteral("4"));
    // Numbers are typed with a decimal comma, as the result texts also show them.
    finde<TLabeledEdit>("LabeledEditSignifikanzNiveauTest")->setText(QStringLiteral("0,1"));
    finde<QPushButton>("BitBtnStatistikBerechne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    // P(X <= 6) = 0,0577 <= 0,1 < P(X <= 7) = 0,1316 for B(20; 0,5).
    EXPECT_EQ(finde<QLineEdit>("EditBereich1")->text(), QStringLiteral("Ablehnungsbereich: [0;6]"));
    EXPECT_EQ(finde<QLineEdit>("EditBereich2")->text(), QStringLiteral("Annahmebereich: [7;20]"));
    const QStringList erg = finde<QPlainTextEdit>("MemoTestergebnis")->toPlainText().split(QLatin1Char('\n'));
    // Stops the test here if the line count differs, because the next check indexes the second
    // line.
    ASSERT_EQ(erg.size(), 2);
    // The count 4 lies in [0;6], so the hypothesis is rejected. Only the end of the line is
    // compared, which leaves its beginning free to change.
    EXPECT_TRUE(erg[1].endsWith(QStringLiteral("abzulehnen, da die Anzahl 4 der positiven Vorzeichen im Ablehnungsbereich liegt.")));

    // "Berechne-Zeichne" computes again and draws the rejection region in
    // the demonstration window.
    finde<QPushButton>("BitBtnStatistikZeichne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(finde<QLineEdit>("EditBereich1")->text(), QStringLiteral("Ablehnungsbereich: [0;6]"));
    // Drawing must leave the compute button usable, so that the user can go on with new values.
    EXPECT_TRUE(finde<QPushButton>("BitBtnStatistikBerechne")->isEnabled());
    EXPECT_TRUE(formStochastik()->isVisible());
    EXPECT_EQ(formStochastik()->berechnungStatistik, TBerechnungStatistik::berechneVorzeichenEinseitigLinks);
    // This group belongs to the binomial test and must stay out of sight for the sign test,
    // although both tasks share the window.
    EXPECT_FALSE(formStochastik()->findChild<QGroupBox*>(QStringLiteral("GroupBoxBinTest"))->isVisibleTo(formStochastik()));
    formStochastik()->hide();
}

// The binomial test drawn from the main window: the window's test group
// with the regions and the type-2 table, the red rejection region, and a
// scroll-bar move that recomputes; the window as a picture.
TEST_F(StatistikFensterTest, BinomialTestInTheDemonstrationWindow)
{
    // The two-sided test splits the level: 0,05 leaves 0,025 for each tail. For B(100; 0,5), P(X
    // <= 39) is about 0,018 and P(X <= 40) about 0,028, so the left region ends at 39 and by
    // symmetry the right one starts at 61.
    menuepunkt("ZweiseitigBinomial")->trigger();
    finde<TSpinEdit>("SpinEditAnzversucheBinomialTest")->setValue(100);
    finde<TLabeledEdit>("LabeledEditBinomialtestErfolg")->setText(QStringLiteral("0,5"));
    finde<TLabeledEdit>("LabeledEditSignifikanzNiveauTest")->setText(QStringLiteral("0,05"));
    finde<QPushButton>("BitBtnStatistikZeichne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    TFormStochastik& w = *formStochastik();
    ASSERT_TRUE(w.isVisible());
    // Reads from the demonstration window, whereas finde is used for the fields of the main
    // window. Both hold a field for the type-1 error, and the two texts must agree.
    const auto fensterText = [&w](const char* name) {
        return w.findChild<TLabeledEdit*>(QLatin1String(name))->text();
    };
    EXPECT_TRUE(w.findChild<QGroupBox*>(QStringLiteral("GroupBoxBinTest"))->isVisibleTo(&w));
    EXPECT_EQ(fensterText("LabeledEditBinTestAblehnung"), QStringLiteral("Ablehnungsbereich: [0;39] und [61;100]"));
    EXPECT_EQ(fensterText("LabeledEditBinTestAnnahme"), QStringLiteral("Annahmebereich: [40;60]"));
    EXPECT_EQ(fensterText("LabeledEditBinTestFehlerArt1"), finde<TLabeledEdit>("LabeledEditFehlerArt1")->text());
    auto* gitter = w.findChild<TStringGrid*>(QStringLiteral("StringGridFehlerArt2"));
    // Cells are addressed column first: (1, 0) is the heading of the second column, (0, 6) the
    // first column in the sixth row below the headings.
    EXPECT_EQ(gitter->cells(1, 0), QStringLiteral("Fehler 2. Art"));
    EXPECT_EQ(gitter->cells(0, 6), QStringLiteral("0,5"));
    // Bar 38 of B(100; 0,5) (P = 0,0045) lies in the red left tail, bar 50
    // in the acceptance region.
    const TImage& b = w.bild();
    // Repeats the drawing's horizontal scale: 30 pixels of margin on the left, the rest divided
    // into 102 units for n = 100. At a width of 1050 a unit is 10 pixels, so bar 38 is sampled at
    // x = 39 * 10 + 30 = 420. The sample row is close to the bottom edge, so that even a low bar
    // covers it. A change of the drawing's margins or scale must be followed here.
    const auto balken = [&b](int k) {
        const double u = (b.width() - 30.0) / 102;
        return b.canvas.pixel(static_cast<int>(std::lround(u * (k + 1))) + 30, b.height() - 23);
    };
    EXPECT_EQ(balken(38), clRed);
    EXPECT_NE(balken(50), clRed);

    // A page step acts like a user's click beside the slider and also sends the action signal,
    // which a plain setValue would not. It raises the probability from 0,5 to 0,6, so the old
    // regions around 50 no longer fit.
    w.findChild<QScrollBar*>(QStringLiteral("ScrollBarBinTestErfolg"))
        ->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(fensterText("LabeledEditBinTestErfolg"), QStringLiteral("0,6"));
    EXPECT_NE(fensterText("LabeledEditBinTestAblehnung"), QStringLiteral("Ablehnungsbereich: [0;39] und [61;100]"));

    const QImage bild = w.grab().toImage();
    ASSERT_FALSE(bild.isNull());
    // The picture goes to the temporary directory under a fixed name, so each run replaces the
    // previous one. Its content is not compared, only that saving succeeds.
    EXPECT_TRUE(bild.save(QDir::temp().filePath(QStringLiteral("quadrivo_binomialtest.png"))));
    w.hide();
}

TEST_F(StatistikFensterTest, BayesAndTheNormalMeanTest)
{
    menuepunkt("TestenmitBayes")->trigger();
    // Asked relative to the tab, so the answer does not depend on whether the main window itself
    // is on screen.
    EXPECT_FALSE(finde<QPushButton>("BitBtnStatistikZeichne")->isVisibleTo(form().TabSheetStochastikZwei));
    auto* grid = finde<TStringGrid>("StringGridBayes");
    // Each row is one hypothesis, with its prior probability in column 1 and the rate of the
    // feature in column 2. One hit in a sample of 5 gives the factor 0,1*0,9^4 for the first row.
    // The binomial coefficient is the same in both rows and cancels.
    grid->setCells(1, 1, QStringLiteral("0,3"));
    grid->setCells(2, 1, QStringLiteral("0,1"));
    grid->setCells(1, 2, QStringLiteral("0,7"));
    grid->setCells(2, 2, QStringLiteral("0,2"));
    finde<TSpinEdit>("SpinEditBayesStichprobenUmfang")->setValue(5);
    finde<TSpinEdit>("SpinEditBayesAnzMerkmal")->setValue(1);
    // Selects the first row as the hypothesis whose posterior probability is wanted, so its
    // product forms the numerator.
    finde<TSpinEdit>("SpinEditBayesHersteller")->setValue(1);
    finde<QPushButton>("BitBtnStatistikLoesungsweg")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    // 0,3*0,1*0,9^4 / (0,3*0,1*0,9^4 + 0,7*0,2*0,8^4) = 0,2555...
    EXPECT_TRUE(finde<QLineEdit>("EditBayesErgebnis")->text().startsWith(QStringLiteral("0,25")));
    EXPECT_EQ(finde<QPlainTextEdit>("MemoBayesErgebnis")->toPlainText().split(QLatin1Char('\n')).size(), 6);

    menuepunkt("ZweiseitigNormal")->trigger();
    // Choosing another task must clear the result of the previous one.
    EXPECT_TRUE(finde<QLineEdit>("EditBayesErgebnis")->text().isEmpty());
    // Nothing is typed for this task, so the expected bound rests on the values the form already
    // holds.
    finde<QPushButton>("BitBtnStatistikBerechne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(finde<QLineEdit>("EditBereich1")->text().startsWith(QStringLiteral("Ablehnungsbereich: x < 70,600540")));
}

// The independence demonstration from the main window: the menus and the
// other tabs are locked while a step waits and free again afterwards.
TEST_F(StatistikFensterTest, ChiSquareDemonstrationLocksTheMenus)
{
    TForm1& f = form();
    menuepunkt("ChiQuadratTest")->trigger();
    finde<TSpinEdit>("SpinEditChiZeilen")->setValue(2);
    auto* grid = finde<TStringGrid>("StringGridChi");
    // Fills the table row by row with 10, 20 and 30, 40. The test statistic is then
    // 100*(10*40-20*30)^2/(30*70*40*60) = 0,79365...
    for (int z = 1; z <= 2; ++z)
        for (int s = 1; s <= 2; ++s)
            grid->setCells(s, z, QString::number(10 * (2 * z + s - 2)));
    std::vector<bool> gesperrt;
    // Called at each wait while the first click below is still running. It notes whether the menus
    // are locked and then clicks the same button, which lets the demonstration go on. Without that
    // inner click the step would have nobody to continue it.
    recorder.beimWarten = [&](int) {
        gesperrt.push_back(!f.menueStochastikZwei->isEnabled() && !f.MenueAlgebra->isEnabled());
        finde<QPushButton>("BitBtnStatistikDemo")->click();
    };
    finde<QPushButton>("BitBtnStatistikDemo")->click();
    // Compares number and content together: exactly four waits, with both menus locked at each of
    // them.
    EXPECT_EQ(gesperrt, std::vector<bool>(4, true));
    EXPECT_TRUE(f.menueStochastikZwei->isEnabled() && f.MenueAlgebra->isEnabled());
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEditChiQuadratTestGroesse")->text(), QStringLiteral("0,793650793650794"));
    EXPECT_TRUE(recorder.meldungen.empty());

    // The normality test leaves Stochastik I without a task.
    f.TabSheetStochastikEins->berechnungStochastik = TBerechnungStochastik::berechneBinomial;
    menuepunkt("normalTestMitChiQuadrat")->trigger();
    // The task was set to the binomial one just before, so this value can only come from the menu
    // item.
    EXPECT_EQ(f.TabSheetStochastikEins->berechnungStochastik, TBerechnungStochastik::keineBerechnungStochastik);
}

} // namespace

}  // namespace test_StatistikTest
