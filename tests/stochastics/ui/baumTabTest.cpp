// The tree and four-/six-field table tasks of tab Stochastik I, driven by
// objectName: a tree into its dual tree and table, directly and as a
// demonstration with its pauses ("Weiter", "Beenden"), the 2x3 kind, a
// refused tree, a table into trees and the combination task.

#include "stochastics/ui/stochastikTab.h"

#include "platform/services.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastikTabHilfen.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace test_baumTabTest {

namespace {

// Drives the tree and table tasks of one tab as a user would: a menu item is triggered, cells are
// typed, a button is clicked, and the output grids, the memo and the recorded messages are read
// back. Menu items are found in menue, while seite() hands the tab to the base fixture as the page
// under test. A task has to be chosen with waehle before cells are filled. What the recorder
// collects, messages and pauses alike, adds up over a test unless it is cleared.
class BaumTabTest : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
    QWidget& seite() override { return tab; }

    // The assertion leaves only this helper when the action is missing; the calling test goes on
    // and fails in its later checks. The name is printed to tell which item was meant.
    void waehle(const char* name)
    {
        QAction* a = menue.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    void klick(const char* name) { finde<QPushButton>(name)->click(); }
    TStringGrid* grid(const char* name) { return finde<TStringGrid>(name); }
    // Writes row 1 from column 0 on, since row 0 holds the headings. Columns beyond the given
    // values keep their content, so an empty list changes nothing and an empty string blanks a
    // cell.
    void baumEingeben(std::vector<const char*> werte)
    {
        for (std::size_t c = 0; c < werte.size(); ++c)
            grid("StringGridEingabeBaumdiagramm")->setCells(static_cast<int>(c), 1, QString::fromUtf8(werte[c]));
    }
    QStringList zeile1(const char* name)
    {
        QStringList z;
        for (int c = 0; c < grid(name)->colCount(); ++c)
            z << grid(name)->cells(c, 1);
        return z;
    }
    // Reads the table row by row without its heading row and heading column, so a four-field table
    // with its sums gives nine texts.
    QStringList tafel(const char* name)
    {
        QStringList z;
        for (int r = 1; r < grid(name)->rowCount(); ++r)
            for (int c = 1; c < grid(name)->colCount(); ++c)
                z << grid(name)->cells(c, r);
        return z;
    }
    // The results for p(A) = 0,5, p(B|A) = 0,4 and p(B|A*) = 0,2. The table has p(A~B) = 0,5 * 0,4
    // = 0,2 and p(A*~B) = 0,5 * 0,2 = 0,1, so p(B) = 0,3. The dual tree starts with p(B) and
    // p(B*), then gives p(A|B) = 0,2/0,3 = 0,6667 and p(A|B*) = 0,3/0,7 = 0,4286 with their
    // complements, and ends with the four products.
    void beispielErwarten()
    {
        EXPECT_EQ(tafel("StringGridAusgabefeldTafel"),
                  QStringList({"0,2", "0,1", "0,3", "0,3", "0,4", "0,7", "0,5", "0,5", "1"}));
        EXPECT_EQ(zeile1("StringGridAusgabeDualesBaumdiagramm"),
                  QStringList({"0,3", "0,7", "0,6667", "0,3333", "0,4286", "0,5714", "0,2", "0,1", "0,3", "0,4"}));
        EXPECT_EQ(zeile1("StringGridAusgabeBaumdiagramm").mid(0, 3), QStringList({"0,5", "0,5", "0,4"}));
    }

    // Declared before the tab because members are destroyed in reverse order: the tab goes first,
    // while the objects whose addresses it was given still exist.
    TStochastikMethoden stochastik;
    TCalculator1Stochastik aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    TStochastikTab tab{umgebung};
};

TEST_F(BaumTabTest, BaumInDualenBaumUndTafel)
{
    waehle("Baumdiagramm");
    // isVisibleTo asks whether the widget would show if the tab were shown, so the check works
    // although this test never shows the tab.
    EXPECT_TRUE(finde<QWidget>("GroupBoxEingabeBaumfeldtafel")->isVisibleTo(&tab));
    EXPECT_TRUE(finde<QWidget>("BitBtnStochastikdemo")->isVisibleTo(&tab));
    EXPECT_EQ(grid("StringGridEingabeBaumdiagramm")->cells(2, 0), QStringLiteral("p(B|A*)"));
    EXPECT_EQ(memo("MemoBaumVierfeld").front(), QStringLiteral("Alle drei Wahrscheinlichkeiten eingeben."));
    baumEingeben({"0,5", "0,4", "0,2"});
    klick("BitBtnStochastikZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    beispielErwarten();
    // The direct calculation reaches the same results as the demonstration without a single pause.
    EXPECT_EQ(recorder.anzahlWarten, 0);
}

TEST_F(BaumTabTest, DemonstrationPausiertFuenfmal)
{
    waehle("Baumdiagramm");
    baumEingeben({"0,5", "0,4", "0,2"});
    std::vector<QStringList> erklaerungen;
    // Runs at each pause, inside the click that started the demonstration. The memo is read before
    // the click because continuing replaces the explanation; the start button serves as "Weiter"
    // here.
    recorder.beimWarten = [&](int) {
        erklaerungen.push_back(memo("MemoBaumVierfeld"));
        klick("BitBtnStochastikdemo");
    };
    klick("BitBtnStochastikdemo");
    EXPECT_EQ(recorder.anzahlWarten, 5);
    // Stops the test before the indexed accesses below if a pause is missing.
    ASSERT_EQ(erklaerungen.size(), 5u);
    EXPECT_EQ(erklaerungen[0].front(), QStringLiteral("Die gegebenen Wahrscheinlichkeiten und die zugehörigen"));
    EXPECT_EQ(erklaerungen[3][2], QStringLiteral("Die Wahrscheinlichkeiten für B und B*"));
    beispielErwarten();
    // Both buttons have to get their own captions back once the last pause is over, and the demo
    // flag has to be off, or the next calculation would start in the wrong mode.
    EXPECT_EQ(finde<QPushButton>("BitBtnStochastikdemo")->text(), QStringLiteral("Demonstration"));
    EXPECT_EQ(finde<QPushButton>("BitBtnStochastikZeichne")->text(), QStringLiteral("Berechne-Zeichne"));
    EXPECT_FALSE(stochastik.demo);
    // The instructions are back.
    EXPECT_EQ(memo("MemoBaumVierfeld").front(), QStringLiteral("Alle drei Wahrscheinlichkeiten eingeben."));
}

// After the demonstration the six-field table and its meaning show whole
// on a page of the main window's size: every row and column inside the
// grid's view, no scroll bar, every number readable, the grid on the page.
TEST_F(BaumTabTest, TablesShowWholeAfterTheDemonstration)
{
    tab.resize(1250, 700);
    // The tab must really be shown: scroll bars of a hidden window report themselves invisible,
    // and the checks below would then pass without proving anything.
    tab.show();
    waehle("Baumdiagramm");
    finde<QRadioButton>("RadioButtonZweiMalDrei")->click();
    baumEingeben({"0,4", "0,2", "0,3", "0,5", "0,1"});
    recorder.beimWarten = [&](int) { klick("BitBtnStochastikdemo"); };
    klick("BitBtnStochastikdemo");
    EXPECT_TRUE(recorder.meldungen.empty());
    // Lets pending layout and resize events take effect before any sizes are measured.
    QApplication::processEvents();
    for (const char* name : {"StringGridAusgabefeldTafel", "StringGridAusgabefeldTafelBedeutung"}) {
        SCOPED_TRACE(name);
        TStringGrid* g = grid(name);
        int hoehe = 0;
        for (int r = 0; r < g->rowCount(); ++r)
            hoehe += g->rowHeight(r);
        int breite = 0;
        for (int c = 0; c < g->colCount(); ++c)
            breite += g->columnWidth(c);
        EXPECT_GE(g->viewport()->height(), hoehe);
        EXPECT_GE(g->viewport()->width(), breite);
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(g->verticalScrollBar()->isVisible());
        // The grid's rectangle is converted to the tab's coordinates, because the grid may sit
        // inside nested containers.
        EXPECT_TRUE(tab.rect().contains(QRect(g->mapTo(&tab, QPoint(0, 0)), g->size())));
        zellenLesbar(*g);
    }
}

TEST_F(BaumTabTest, BeendenLaesstDenRestDurchlaufen)
{
    waehle("Baumdiagramm");
    baumEingeben({"0,5", "0,4", "0,2"});
    // The first pause is continued, the second is answered with the other button, which acts as
    // "Beenden" during a demonstration. The remaining steps then run without stopping, so two
    // pauses are counted and the results are still complete.
    recorder.beimWarten = [&](int n) { klick(n == 1 ? "BitBtnStochastikdemo" : "BitBtnStochastikZeichne"); };
    klick("BitBtnStochastikdemo");
    EXPECT_EQ(recorder.anzahlWarten, 2);
    beispielErwarten();
    EXPECT_EQ(finde<QPushButton>("BitBtnStochastikZeichne")->text(), QStringLiteral("Berechne-Zeichne"));
}

TEST_F(BaumTabTest, ZweiMalDreiUndAbgelehnterBaum)
{
    waehle("Baumdiagramm");
    finde<QRadioButton>("RadioButtonZweiMalDrei")->click();
    // The 2x3 tree needs 1 + 2 + 2 = 5 entries. Its output has 2 + 6 + 6 = 14 values for first
    // branches, second branches and products; the dual tree begins with three branches and has 3 +
    // 6 + 6 = 15.
    EXPECT_EQ(grid("StringGridEingabeBaumdiagramm")->colCount(), 5);
    EXPECT_EQ(grid("StringGridAusgabeBaumdiagramm")->colCount(), 14);
    EXPECT_EQ(grid("StringGridAusgabeDualesBaumdiagramm")->colCount(), 15);
    EXPECT_EQ(grid("StringGridAusgabefeldTafel")->cells(3, 0), QStringLiteral("C"));
    baumEingeben({"0,4", "0,2", "0,3", "0,5", "0,1"});
    klick("BitBtnStochastikZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // p(A~D) = 0,4 * 0,2, p(A) = 0,08 + 0,6 * 0,5.
    EXPECT_EQ(grid("StringGridAusgabefeldTafel")->cells(1, 1), QStringLiteral("0,08"));
    EXPECT_EQ(grid("StringGridAusgabefeldTafel")->cells(1, 3), QStringLiteral("0,38"));
    EXPECT_EQ(zeile1("StringGridAusgabeDualesBaumdiagramm").front(), QStringLiteral("0,38"));

    finde<QRadioButton>("RadioButtonDreiMalZwei")->click();
    // With all three conditional probabilities at 1, p(D*) is 0, and the dual tree's branches
    // after D* would be 0/0.
    baumEingeben({"0,3", "0,3", "1", "1", "1"});
    klick("BitBtnStochastikZeichne");
    EXPECT_EQ(recorder.meldungen,
              std::vector<std::string>{"p(D|A) und p(D|B) und p(D|C) dürfen nicht alle 1 sein"});
    // The joined row is empty only if every cell is, so a refused tree leaves no numbers in the
    // output.
    EXPECT_EQ(zeile1("StringGridAusgabeBaumdiagramm").join(QString()), QString());
}

TEST_F(BaumTabTest, TafelInBaeume)
{
    waehle("Feldertafel");
    TStringGrid* g = grid("StringGridEingabefeldTafel");
    EXPECT_EQ(g->cells(3, 3), QStringLiteral("1"));
    // Cells are addressed by column, then row: p(A~B) = 0,25, the column sum p(A) = 0,5 and the
    // row sum p(B) = 0,375. It follows that p(A*~B) = 0,125 and p(A*~B*) = 0,5 - 0,125 = 0,375.
    g->setCells(1, 1, QStringLiteral("0,25"));
    g->setCells(1, 3, QStringLiteral("0,5"));
    g->setCells(3, 1, QStringLiteral("0,375"));
    klick("BitBtnStochastikZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // The completed cells stand in the input table too.
    EXPECT_EQ(g->cells(2, 2), QStringLiteral("0,375"));
    EXPECT_EQ(zeile1("StringGridAusgabeBaumdiagramm").mid(0, 3), QStringList({"0,5", "0,5", "0,5"}));
    EXPECT_EQ(zeile1("StringGridAusgabeDualesBaumdiagramm").front(), QStringLiteral("0,375"));
    klick("BitBtnEingabeVierfeldLoeschen");
    // Clearing keeps the total of 1 in the last cell, which the task starts with as well.
    EXPECT_EQ(tafel("StringGridEingabefeldTafel").join(QLatin1Char(';')), QStringLiteral(";;;;;;;;1"));
}

TEST_F(BaumTabTest, KombinationMitVierfeldertafel)
{
    waehle("KombinationBaumFeldertafel");
    EXPECT_FALSE(finde<QGroupBox>("GroupBoxBaumauswahl")->isVisibleTo(&tab));
    // The blank first cell marks p(A) as unknown. The row sum p(B) = 0,375 settles it: 0,5 * p(A)
    // + 0,25 * (1 - p(A)) = 0,375 gives p(A) = 0,5.
    baumEingeben({"", "0,5", "0,25"});
    grid("StringGridEingabefeldTafel")->setCells(3, 1, QStringLiteral("0,375"));
    klick("BitBtnStochastikZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(tafel("StringGridAusgabefeldTafel"),
              QStringList({"0,25", "0,125", "0,375", "0,25", "0,375", "0,625", "0,5", "0,5", "1"}));
    EXPECT_EQ(memo("MemoBaumVierfeld").front(), QStringLiteral("Ein oder zwei Wahrscheinlichkeiten beim Baum eingeben."));
}

// The sums of a table are decided on the typed values and p(B) = 1 - 3*10^(-20)
// keeps an 80-bit value below 1, but the trees drawn from the table are
// computed on 80-bit values: p(B|A*) = 0,89999999999999999997/0,9 rounds to
// 1, p(B) of the dual tree to 1, and p(A|B*) would be 0/0. Refused with a
// message, from the table alone and with a tree entry, nothing "nan" shown.
TEST_F(BaumTabTest, TafelMitWertenAmRandDes80BitBereichs)
{
    struct Fall {
        const char* aufgabe;
        std::vector<const char*> baum;
        std::vector<std::tuple<int, int, const char*>> zellen;
    };
    const Fall faelle[] = {
        {"Feldertafel", {}, {{1, 1, "0,1"}, {1, 2, "0"}, {2, 1, "0,89999999999999999997"}, {2, 2, "3E-20"}}},
        {"KombinationBaumFeldertafel", {"", "1"}, {{2, 1, "0,89999999999999999997"}, {2, 2, "3E-20"}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aufgabe);
        waehle(f.aufgabe);
        // Both tasks type into the same table, and the second case leaves out cells that the first
        // one filled, so old entries have to go first.
        klick("BitBtnEingabeVierfeldLoeschen");
        // Drops the messages of the previous case, as exactly one is expected from each.
        recorder.meldungen.clear();
        baumEingeben(f.baum);
        for (const auto& [c, r, text] : f.zellen)
            grid("StringGridEingabefeldTafel")->setCells(c, r, QString::fromUtf8(text));
        klick("BitBtnStochastikZeichne");
        EXPECT_THAT(recorder.meldungen, ::testing::ElementsAre("Die Baumwahrscheinlichkeiten liegen zu nahe bei 0 oder 1 - das "
                                                    "duale Baumdiagramm kann nicht berechnet werden"));
        for (const char* name : {"StringGridAusgabeBaumdiagramm", "StringGridAusgabeDualesBaumdiagramm"}) {
            const QString z = zeile1(name).join(QLatin1Char(';'));
            EXPECT_FALSE(z.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << name;
            EXPECT_FALSE(z.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << name;
        }
    }
}

} // namespace

}  // namespace test_baumTabTest
