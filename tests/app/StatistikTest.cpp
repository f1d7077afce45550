// Tab Stochastik II driven through the main window: its menu items, typed
// parameters, the buttons, and what the result edits and memos then show.

#include "programmMitDiensten.h"

#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikFormular.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class StatistikFensterTest : public ProgrammMitDienstenTest {
protected:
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
    FormStochastik->stochastikRoutine = true;
    menuepunkt("LinkseinseitigVorzeichen")->trigger();
    EXPECT_EQ(f.PageControl->currentWidget(), f.TabSheetStochastikZwei);
    EXPECT_FALSE(FormStochastik->stochastikRoutine);
    EXPECT_EQ(finde<QLabel>("LabelStatistikMenue")->text(),
              QStringLiteral("Vorzeichentest (linkseinseitig)- Zeichnung nur für n<=100"));
    finde<TLabeledEdit>("LabeledEditVorzeichen")->setText(QStringLiteral("20"));
    finde<TLabeledEdit>("LabeledEditVorzeichenPlus")->setText(QStringLiteral("4"));
    finde<TLabeledEdit>("LabeledEditSignifikanzNiveauTest")->setText(QStringLiteral("0,1"));
    finde<QPushButton>("BitBtnStatistikBerechne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    // P(X <= 6) = 0,0577 <= 0,1 < P(X <= 7) = 0,1316 for B(20; 0,5).
    EXPECT_EQ(finde<QLineEdit>("EditBereich1")->text(), QStringLiteral("Ablehnungsbereich: [0;6]"));
    EXPECT_EQ(finde<QLineEdit>("EditBereich2")->text(), QStringLiteral("Annahmebereich: [7;20]"));
    const QStringList erg = finde<QPlainTextEdit>("MemoTestergebnis")->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(erg.size(), 2);
    EXPECT_TRUE(erg[1].endsWith(QStringLiteral("abzulehnen, da die Anzahl 4 der positiven Vorzeichen im Ablehnungsbereich liegt.")));

    // "Berechne-Zeichne" computes again; the histogram is not yet available
    // and says so.
    finde<QPushButton>("BitBtnStatistikZeichne")->click();
    EXPECT_EQ(recorder.meldungen.size(), 1u);
    EXPECT_EQ(finde<QLineEdit>("EditBereich1")->text(), QStringLiteral("Ablehnungsbereich: [0;6]"));
    EXPECT_TRUE(finde<QPushButton>("BitBtnStatistikBerechne")->isEnabled());
}

TEST_F(StatistikFensterTest, BayesAndATestThatComesLater)
{
    menuepunkt("TestenmitBayes")->trigger();
    EXPECT_FALSE(finde<QPushButton>("BitBtnStatistikZeichne")->isVisibleTo(form().TabSheetStochastikZwei));
    auto* grid = finde<TStringGrid>("StringGridBayes");
    grid->setCells(1, 1, QStringLiteral("0,3"));
    grid->setCells(2, 1, QStringLiteral("0,1"));
    grid->setCells(1, 2, QStringLiteral("0,7"));
    grid->setCells(2, 2, QStringLiteral("0,2"));
    finde<TSpinEdit>("SpinEditBayesStichprobenUmfang")->setValue(5);
    finde<TSpinEdit>("SpinEditBayesAnzMerkmal")->setValue(1);
    finde<TSpinEdit>("SpinEditBayesHersteller")->setValue(1);
    finde<QPushButton>("BitBtnStatistikLoesungsweg")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    // 0,3*0,1*0,9^4 / (0,3*0,1*0,9^4 + 0,7*0,2*0,8^4) = 0,2555...
    EXPECT_TRUE(finde<QLineEdit>("EditBayesErgebnis")->text().startsWith(QStringLiteral("0,25")));
    EXPECT_EQ(finde<QPlainTextEdit>("MemoBayesErgebnis")->toPlainText().split(QLatin1Char('\n')).size(), 6);

    menuepunkt("ZweiseitigNormal")->trigger();
    EXPECT_TRUE(finde<QLineEdit>("EditBayesErgebnis")->text().isEmpty());
    finde<QPushButton>("BitBtnStatistikBerechne")->click();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Dieser Test ist noch nicht verfügbar"});
}

} // namespace
