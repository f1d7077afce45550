// Fisher's test on tab Stochastik II, driven by objectName: the example
// table, a question of the right side, refused tables, the level's scroll
// bar and the four-field table file.

#include "stochastics/ui/statistikTab.h"

#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastikTabHilfen.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_fisherTabTest {

namespace {

// Runs Fisher's exact test on a four-field table through the tab's own widgets and checks the
// texts it leaves in grid and memos. SetUp connects the tab to its calculation objects, fills the
// menu and triggers the Fisher entry, so a test body starts with that page chosen. Input goes into
// grid, level and radio buttons; berechne() then yields result lines in the memos or messages in
// recorder.meldungen. Cells are addressed column first, then row: column 0 and row 0 hold
// headings, column 3 and row 3 the sums.
class FisherTabTest : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        tab.statistikSetzen(&statistik);
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
        QAction* a = menue.findChild<QAction*>(QStringLiteral("TestvonFisher"));
        // A fatal failure in SetUp makes gtest skip the test body, so a missing menu entry does
        // not lead to a null grid being used.
        ASSERT_NE(a, nullptr);
        a->trigger();
        grid = finde<TStringGrid>("StringGridFisher");
    }
    QWidget& seite() override { return tab; }
    void berechne() { finde<QPushButton>("BitBtnStatistikBerechne")->click(); }

    TStatistikMethoden statistik;
    TStochastikMethoden stochastik;
    TCalculator1Statistik aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    // Declared after the objects it is given, so it is constructed after them and destroyed before
    // them; keep this order.
    TStatistikTab tab{umgebung};
    TStringGrid* grid = nullptr;
};

TEST_F(FisherTabTest, BeispielLinksUndRechts)
{
    EXPECT_EQ(grid->cells(0, 1), QStringLiteral("Methode A"));
    EXPECT_EQ(grid->cells(3, 0), QStringLiteral("Summe"));
    EXPECT_EQ(finde<QRadioButton>("RadioButtonFisherA1Links")->text(),
              QStringLiteral("A - bzgl. Merkmal 1 - linksseitig"));
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    const QStringList e = memo("MemoFisherErgebnisse");
    ASSERT_EQ(e.size(), 6);
    EXPECT_EQ(e[2], QStringLiteral("behandelten Personen höchstens 17 das Merkmal 1 aufweisen, 0,020522715992749."));
    EXPECT_EQ(e[5], QStringLiteral("Ablehnungsbereich = {0,...,18}"));
    EXPECT_EQ(memo("MemoFisherLoesungsweg").size(), 13);

    // B, feature 1, right-sided; the level typed as 0,1 moves its bar.
    finde<QRadioButton>("RadioButtonFisherB1Rechts")->setChecked(true);
    tippen("LabeledEditFisher", QStringLiteral("0,1"));
    berechne();
    // The bar counts in hundredths: 0,1 * 100 = 10.
    EXPECT_EQ(finde<QScrollBar>("ScrollBarFisher")->value(), 10);
    const QStringList r = memo("MemoFisherErgebnisse");
    // The question now starts from method B, whose row sum is 231; out of 279 in total this leaves
    // 48 for method A.
    EXPECT_EQ(r[1], QStringLiteral("beträgt die Wahrscheinlichkeit, dass von 231 mit der Methode B"));
    EXPECT_EQ(r[4], QStringLiteral("Die Methode B liefert bzgl. Merkmal 1 signifikant größere Zahlen als die Methode A."));
}

TEST_F(FisherTabTest, UnvollstaendigeTafelWirdErgaenzt)
{
    // Only the four counts: the sums are completed into the grid.
    for (auto [c, r] : {std::pair{3, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}})
        grid->setCells(c, r, QString());
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    // Same total and same region as with the full example table, so blank sums do not change the
    // result.
    EXPECT_EQ(grid->cells(3, 3), QStringLiteral("279"));
    EXPECT_EQ(memo("MemoFisherErgebnisse").back(), QStringLiteral("Ablehnungsbereich = {0,...,18}"));
}

TEST_F(FisherTabTest, AbgelehnteEingaben)
{
    struct Fall {
        std::vector<std::pair<std::pair<int, int>, QString>> zellen;
        QString niveau;
        std::vector<std::string> meldungen;
    };
    // The second case contradicts the total of 279 with 280. The last one blanks the sums it
    // affects, so the total is worked out instead of contradicted: 10000 + 10000 in row 1 and 231
    // in row 2 give 20231, above 20000.
    const Fall faelle[] = {
        {{{{1, 1}, QStringLiteral("2,5")}}, QStringLiteral("0,05"),
         {"Das Feld in der 1. Zeile und 1. Spalte der Vierfeldertafel muss eine nicht negative ganze Zahl enthalten."}},
        {{{{3, 3}, QStringLiteral("280")}}, QStringLiteral("0,05"),
         {"Fehler in der 3. Spalte bzw. keine Berechnung in dieser Spalte möglich"}},
        {{}, QStringLiteral("0,7"), {"Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein"}},
        {{{{1, 1}, QStringLiteral("10000")}, {{2, 1}, QStringLiteral("10000")}, {{3, 1}, QString()},
          {{1, 3}, QString()}, {{2, 3}, QString()}, {{3, 3}, QString()}},
         QStringLiteral("0,05"), {"Die Gesamtsumme darf nicht größer als 20000 sein"}},
    };
    for (const Fall& f : faelle) {
        recorder.meldungen.clear();
        // Puts the example table back, because a case overwrites cells and the next one relies on
        // the values it does not set itself.
        tab.stringGridFisherInit();
        for (const auto& [z, t] : f.zellen)
            grid->setCells(z.first, z.second, t);
        tippen("LabeledEditFisher", f.niveau);
        berechne();
        EXPECT_EQ(recorder.meldungen, f.meldungen);
        EXPECT_TRUE(memo("MemoFisherErgebnisse").isEmpty());
    }
}

TEST_F(FisherTabTest, VierfeldertafelDatei)
{
    QTemporaryDir ordner;
    const std::string datei = ordner.filePath(QStringLiteral("tafel.vie")).toStdString();
    tab.vierfeldDateiWahl = [&datei](bool) { return datei; };
    // A blank count has to come back from the file as blank, not filled in from the sums.
    grid->setCells(2, 2, QString());
    finde<QPushButton>("BitBtnFisherSpeichern")->click();
    finde<QPushButton>("BitBtnFisherLoeschen")->click();
    EXPECT_EQ(grid->cells(1, 1), QString());
    EXPECT_EQ(grid->cells(0, 1), QStringLiteral("Methode A"));
    finde<QPushButton>("BitBtnFisherOeffnen")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(grid->cells(1, 2), QStringLiteral("122"));
    EXPECT_EQ(grid->cells(2, 2), QString());
    EXPECT_EQ(grid->cells(3, 3), QStringLiteral("279"));
    // A file of another kind is refused and the table stays.
    tab.vierfeldDateiWahl = [&ordner](bool) { return ordner.filePath(QStringLiteral("fehlt.vie")).toStdString(); };
    // Nothing was saved under this name, so opening fails with one message and the cells read
    // before stay in place.
    finde<QPushButton>("BitBtnFisherOeffnen")->click();
    EXPECT_EQ(recorder.meldungen.size(), 1u);
    EXPECT_EQ(grid->cells(1, 2), QStringLiteral("122"));
}

} // namespace

}  // namespace test_fisherTabTest
