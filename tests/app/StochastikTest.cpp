// Tab Stochastik I driven through the main window: its menu items, typed
// parameters, the buttons, and what the result edits and memos then show.

#include "programmMitDiensten.h"

#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/baumUnit.h"
#include "stochastics/ui/stochastikFormular.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QPushButton>

namespace test_StochastikTest {

namespace {

// Computes distributions, combinatorics and a probability tree through the user interface and
// compares the displayed texts with known values. The menu item selects the task, fields and grids
// take the input, and one button starts the work, so this order must be kept. Results are read
// from the main window, and for the binomial case also from the demonstration window, which must
// show the same probability. The tree task also leaves its state in the global baumMethoden, which
// is checked directly.
class StochastikFensterTest : public ProgrammMitDienstenTest {
protected:
    // Looks only below this tab's menu and reports a missing item by the name that was asked for.
    QAction* menuepunkt(const char* name)
    {
        QAction* a = form().MenueStochastikEins->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
};

TEST_F(StochastikFensterTest, BinomialFromTheMenuToTheResults)
{
    TForm1& f = form();
    menuepunkt("Binomialverteilung")->trigger();
    EXPECT_EQ(f.PageControl->currentWidget(), f.TabSheetStochastikEins);
    finde<TSpinEdit>("SpinEditBinomialAnzVersuche")->setValue(10);
    // Equal limits reduce the range to a single value: P(5 <= X <= 5) = 252/1024 = 0,24609375 for
    // B(10; 0,5).
    finde<TSpinEdit>("SpinEditBinomialK1")->setValue(5);
    finde<TSpinEdit>("SpinEditBinomialK2")->setValue(5);
    finde<TLabeledEdit>("LabeledEditBinomialWahrscheinlichkeit")->setText(QStringLiteral("0,5"));
    finde<QPushButton>("BitBtnStochastikBerechne")->click();
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEditBinomialK")->text(), QStringLiteral("0,24609375"));
    const QStringList memo = finde<QPlainTextEdit>("MemoDiskretParameter")->toPlainText().split(QLatin1Char('\n'));
    // The memo is checked by line position, so a line inserted further up shifts these indexes.
    // Median and mode are both 5 because the distribution is symmetric about 10*0,5.
    EXPECT_EQ(memo[2], QStringLiteral("Median:\t\t\t5"));
    EXPECT_EQ(memo[5], QStringLiteral("Maximalstelle:\t\t5"));
    EXPECT_TRUE(memo[8].startsWith(QStringLiteral("Dichtefunktionswert:\tP(X=5)=")));
    // Sigma is sqrt(10*0,5*0,5), about 1,58 and so below 3, which is why the field shows this note
    // instead of an interval.
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEdit90")->text(), QStringLiteral("Angabe nur für sigma>=3"));

    // "Berechne-Zeichne" computes again and opens the demonstration window
    // with the histogram and its range probability.
    finde<QPushButton>("BitBtnStochastikZeichne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    // Ends the test if the window does not exist, because the following lines dereference it.
    ASSERT_NE(formStochastik(), nullptr);
    EXPECT_TRUE(formStochastik()->isVisible());
    EXPECT_TRUE(formStochastik()->GroupBoxBinomial->isVisible());
    EXPECT_EQ(formStochastik()->findChild<TLabeledEdit*>(QStringLiteral("LabeledEditBinomialBereichwR"))->text(),
              QStringLiteral("0,24609375"));
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEditBinomialK")->text(), QStringLiteral("0,24609375"));
    EXPECT_TRUE(finde<QPushButton>("BitBtnStochastikBerechne")->isEnabled());
}

TEST_F(StochastikFensterTest, InverseHypergeometricAndCombinatorics)
{
    // No parameters are typed here or for the combinatorics task below, so both results depend on
    // the values the form holds at the start.
    menuepunkt("HypergeometrischeVerteilunginvers")->trigger();
    finde<QPushButton>("BitBtnStochastikBerechne")->click();
    EXPECT_EQ(finde<QLineEdit>("EditInversbereich1")->text(),
              QStringLiteral("0 ist das größte k mit P(X<=k)<=0,500000"));

    menuepunkt("Kombinatorik")->trigger();
    EXPECT_EQ(form().TabSheetStochastikEins->LabelStochastikMenue->text(), QStringLiteral("Berechnungen zur Kombinatorik"));
    // The inverse result must not remain once another task is chosen.
    EXPECT_EQ(finde<QLineEdit>("EditInversbereich1")->text(), QString());
    finde<QPushButton>("BitBtnStochastikBerechne")->click();
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEditKombinatorikErgebnis")->text(), QStringLiteral("10^200"));
    EXPECT_TRUE(recorder.meldungen.empty());
}

// The two-event tree solver runs on the program's own solver object.
TEST_F(StochastikFensterTest, TreeProbabilitiesWithTheirWorkedSolution)
{
    menuepunkt("BedingteWahrscheinlichkeiten")->trigger();
    auto* eingabe = finde<TStringGrid>("StringGridBedingteEingabe");
    // The three entries are p(A) = 0,3, p(B|A) = 0,6 and p(B|A*) = 0,25, where the star marks the
    // complement. They give p(B) = 0,18 + 0,175 = 0,355, and so p(A|B) = 0,18/0,355 = 0,507042.
    eingabe->setCells(1, 0, QStringLiteral("0,3"));
    eingabe->setCells(1, 2, QStringLiteral("0,6"));
    eingabe->setCells(1, 4, QStringLiteral("0,25"));
    finde<QPushButton>("BitBtnStochastikLoesungsweg")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(finde<TStringGrid>("StringGridBedingteAusgabe")->cells(1, 12), QStringLiteral("0,507042"));
    // The solver is a global pointer, so it is checked before its step counter is read.
    ASSERT_NE(baumMethoden, nullptr);
    EXPECT_EQ(baumMethoden->schritt, 13);
    const QStringList weg = finde<QPlainTextEdit>("MemoLoesungswegBaum")->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(weg.size(), 39);
    // From p(B*) = 0,645 follows p(A|B*) = 0,12/0,645 = 0,18604... The worked solution shows more
    // digits than the grid, which stops at six decimals.
    EXPECT_EQ(weg.last(), QStringLiteral("p(A*|B*)=1-p(A|B*)=1-0,186046511627907=0,813953488372093"));
}

} // namespace

}  // namespace test_StochastikTest
