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

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

class StochastikFensterTest : public ProgrammMitDienstenTest {
protected:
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
    finde<TSpinEdit>("SpinEditBinomialK1")->setValue(5);
    finde<TSpinEdit>("SpinEditBinomialK2")->setValue(5);
    finde<TLabeledEdit>("LabeledEditBinomialWahrscheinlichkeit")->setText(QStringLiteral("0,5"));
    finde<QPushButton>("BitBtnStochastikBerechne")->click();
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEditBinomialK")->text(), QStringLiteral("0,24609375"));
    const QStringList memo = finde<QPlainTextEdit>("MemoDiskretParameter")->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(memo[2], QStringLiteral("Median:\t\t\t5"));
    EXPECT_EQ(memo[5], QStringLiteral("Maximalstelle:\t\t5"));
    EXPECT_TRUE(memo[8].startsWith(QStringLiteral("Dichtefunktionswert:\tP(X=5)=")));
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEdit90")->text(), QStringLiteral("Angabe nur für sigma>=3"));

    // "Berechne-Zeichne" computes again and opens the demonstration window
    // with the histogram and its range probability.
    finde<QPushButton>("BitBtnStochastikZeichne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    ASSERT_NE(FormStochastik, nullptr);
    EXPECT_TRUE(FormStochastik->isVisible());
    EXPECT_TRUE(FormStochastik->GroupBoxBinomial->isVisible());
    EXPECT_EQ(FormStochastik->findChild<TLabeledEdit*>(QStringLiteral("LabeledEditBinomialBereichwR"))->text(),
              QStringLiteral("0,24609375"));
    EXPECT_EQ(finde<TLabeledEdit>("LabeledEditBinomialK")->text(), QStringLiteral("0,24609375"));
    EXPECT_TRUE(finde<QPushButton>("BitBtnStochastikBerechne")->isEnabled());
}

TEST_F(StochastikFensterTest, InverseHypergeometricAndCombinatorics)
{
    menuepunkt("HypergeometrischeVerteilunginvers")->trigger();
    finde<QPushButton>("BitBtnStochastikBerechne")->click();
    EXPECT_EQ(finde<QLineEdit>("EditInversbereich1")->text(),
              QStringLiteral("0 ist das größte k mit P(X<=k)<=0,500000"));

    menuepunkt("Kombinatorik")->trigger();
    EXPECT_EQ(form().TabSheetStochastikEins->LabelStochastikMenue->text(), QStringLiteral("Berechnungen zur Kombinatorik"));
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
    eingabe->setCells(1, 0, QStringLiteral("0,3"));
    eingabe->setCells(1, 2, QStringLiteral("0,6"));
    eingabe->setCells(1, 4, QStringLiteral("0,25"));
    finde<QPushButton>("BitBtnStochastikLoesungsweg")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(finde<TStringGrid>("StringGridBedingteAusgabe")->cells(1, 12), QStringLiteral("0,507042"));
    ASSERT_NE(baumMethoden, nullptr);
    EXPECT_EQ(baumMethoden->schritt, 13);
    const QStringList weg = finde<QPlainTextEdit>("MemoLoesungswegBaum")->toPlainText().split(QLatin1Char('\n'));
    EXPECT_EQ(weg.size(), 39);
    EXPECT_EQ(weg.last(), QStringLiteral("p(A*|B*)=1-p(A|B*)=1-0,186046511627907=0,813953488372093"));
}

// Every item of "Stochastik I", in menu order, and what it leaves on the
// tab: the title and the four buttons "Berechne", "Berechne-Zeichne",
// "Demonstration" and "Lösungsweg", each '-' hidden, 'o' shown but
// disabled, '+' shown and enabled. The board and the tree editor have no
// task on the tab: no button is enabled, and the title of the item before
// does not stay. The tree/table demonstrations run from "Berechne-Zeichne"
// and "Demonstration" only.
TEST_F(StochastikFensterTest, EveryMenuItemArrangesTheButtonsAndTheTitle)
{
    struct Fall {
        std::string eintrag;
        std::string knoepfe;
        QString titel;
    };
    const std::vector<Fall> erwartet = {
    };
    TForm1& f = form();
    std::vector<QAction*> eintraege;
    const std::function<void(QMenu*)> sammeln = [&](QMenu* m) {
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                continue;
            if (a->menu())
                sammeln(a->menu());
            else if (a->objectName() != QStringLiteral("StochastikMatrizen"))
                eintraege.push_back(a);
        }
    };
    sammeln(f.MenueStochastikEins);
    const auto zustand = [&](const char* name) {
        auto* k = finde<QPushButton>(name);
        if (!k->isVisibleTo(f.TabSheetStochastikEins))
            return '-';
        return k->isEnabled() ? '+' : 'o';
    };
    std::vector<Fall> ist;
    for (QAction* a : eintraege) {
        a->trigger();
        std::string knoepfe;
        for (const char* k : {"BitBtnStochastikBerechne", "BitBtnStochastikZeichne", "BitBtnStochastikdemo",
                              "BitBtnStochastikLoesungsweg"})
            knoepfe += zustand(k);
        ist.push_back({a->objectName().toStdString(), knoepfe, f.TabSheetStochastikEins->LabelStochastikMenue->text()});
    }
    ASSERT_EQ(ist.size(), erwartet.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE(ist[i].eintrag);
        EXPECT_EQ(ist[i].eintrag, erwartet[i].eintrag);
        EXPECT_EQ(ist[i].knoepfe, erwartet[i].knoepfe);
        EXPECT_EQ(ist[i].titel, erwartet[i].titel);
        std::printf("        {\"%s\", \"%s\", QStringLiteral(\"%s\")},\n", ist[i].eintrag.c_str(), ist[i].knoepfe.c_str(),
                    ist[i].titel.toStdString().c_str());
    }
    EXPECT_TRUE(recorder.meldungen.empty());
}

} // namespace
