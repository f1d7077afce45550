// The two-event tree solver on tab Stochastik I, driven by objectName:
// the item's controls, "Berechne" with its result grid and messages,
// "Lösungsweg" without the closing message, and "Löschen".

#include "stochastics/ui/stochastikTab.h"

#include "platform/services.h"
#include "platform/ui/imageview.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastikTabHilfen.h"

#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace test_bedingtTabTest {

namespace {

using ::testing::ElementsAre;

// Works on the one menu item for two events, which SetUp already triggers, so each test starts
// with its controls in place. Inputs and results are two grids of 16 rows in the same order, names
// in column 0 and values in column 1. If the action is missing, the fatal assertion in SetUp keeps
// the test body from running.
class BedingtTabTest : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
        QAction* a = menue.findChild<QAction*>(QStringLiteral("BedingteWahrscheinlichkeiten"));
        ASSERT_NE(a, nullptr);
        a->trigger();
    }
    QWidget& seite() override { return tab; }

    void klick(const char* name) { finde<QPushButton>(name)->click(); }
    TStringGrid* grid(const char* name) { return finde<TStringGrid>(name); }
    // Keys are the line numbers a user would count, starting at 1, so key 7 is row 6, p(A~B). All
    // 16 values are blanked first, which keeps inputs of an earlier call from joining the new
    // ones.
    void eingeben(const std::map<int, const char*>& werte)
    {
        for (int r = 0; r < 16; ++r)
            grid("StringGridBedingteEingabe")->setCells(1, r, QString());
        for (const auto& [k, text] : werte)
            grid("StringGridBedingteEingabe")->setCells(1, k - 1, QString::fromUtf8(text));
    }
    QStringList spalte(const char* name, int c)
    {
        QStringList z;
        for (int r = 0; r < grid(name)->rowCount(); ++r)
            z << grid(name)->cells(c, r);
        return z;
    }

    // The tab is declared last and so destroyed first, before the objects it was given pointers
    // to.
    TStochastikMethoden stochastik;
    TCalculator1Stochastik aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    TStochastikTab tab{umgebung};
};

// Compared with a whole value column, this demands both 16 rows and no text in any of them.
const QStringList leer(16, QString());
const char* const keineLoesung = "Die eingegebenen Daten führen zu keiner Lösung - siehe Lösungsweg";

TEST_F(BedingtTabTest, TheItemShowsItsInputsAndSymbolicTrees)
{
    EXPECT_EQ(finde<QLabel>("LabelStochastikMenue")->text(),
              QStringLiteral("Berechnung von Wahrscheinlichkeiten in einem Baumdiagramm/dualen Baumdiagramm"));
    for (const char* g : {"GroupBoxBedingte", "GroupBoxBedingteErgebnisse"})
        EXPECT_FALSE(finde<QGroupBox>(g)->isHidden()) << g;
    EXPECT_FALSE(finde<QPushButton>("BitBtnStochastikLoesungsweg")->isHidden());
    EXPECT_TRUE(finde<QPushButton>("BitBtnStochastikZeichne")->isHidden());
    const QStringList namen = {"p(A)",    "p(A*)",    "p(B|A)", "p(B*|A)", "p(B|A*)", "p(B*|A*)",
                               "p(A~B)",  "p(A~B*)",  "p(A*~B)", "p(A*~B*)", "p(B)",  "p(B*)",
                               "p(A|B)",  "p(A*|B)",  "p(A|B*)", "p(A*|B*)"};
    EXPECT_EQ(spalte("StringGridBedingteEingabe", 0), namen);
    EXPECT_EQ(spalte("StringGridBedingteAusgabe", 0), namen);
    EXPECT_EQ(memo("MemoBaumwahrscheinlichkeitenEingabe").first(),
              QStringLiteral("Wahrscheinlichkeiten von drei Ereignissen "));
    // The symbolic trees are drawn: something besides the background.
    for (const char* bild : {"ImageBaumWahrscheinlichkeiten", "ImageDualBaumWahrscheinlichkeiten"}) {
        // grab() renders the widget even though the tab is not shown. Two distant points with
        // different colours rule out a picture of a single colour, and the width check rules out a
        // tiny one.
        const QImage i = finde<TImageView>(bild)->grab().toImage();
        EXPECT_GT(i.width(), 200) << bild;
        EXPECT_NE(i.pixel(2, i.height() / 2), i.pixel(i.width() / 2, 2)) << bild;
    }
}

TEST_F(BedingtTabTest, BerechneFillsTheResultGridAndLoeschenEmptiesTheInput)
{
    // p(A) = 1 - 0,7 = 0,3, so p(B|A) = 0,18/0,3 = 0,6. With p(A*~B) = 0,7 * 0,25 = 0,175, p(B) =
    // 0,355 and p(A|B) = 0,18/0,355 = 0,507042.
    eingeben({{2, "0,7"}, {5, "0,25"}, {7, "0,18"}});
    klick("BitBtnStochastikBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(spalte("StringGridBedingteAusgabe", 1),
              QStringList({"0,300000", "0,700000", "0,600000", "0,400000", "0,250000", "0,750000", "0,180000", "0,120000",
                           "0,175000", "0,525000", "0,355000", "0,645000", "0,507042", "0,492958", "0,186047",
                           "0,813953"}));
    klick("BitBtnBedingteEingabeLoeschen");
    EXPECT_EQ(spalte("StringGridBedingteEingabe", 1), leer);
    EXPECT_EQ(spalte("StringGridBedingteEingabe", 0).first(), QStringLiteral("p(A)"));
}

TEST_F(BedingtTabTest, LoesungswegShowsTheStepsWithoutTheClosingMessage)
{
    // Each value is a valid probability by itself, but p(A~B) may not exceed p(B|A): 0,5/0,4 would
    // make p(A) 1,25.
    eingeben({{3, "0,4"}, {5, "0,3"}, {7, "0,5"}});
    klick("BitBtnStochastikBerechne");
    EXPECT_THAT(recorder.meldungen, ElementsAre(keineLoesung));
    EXPECT_EQ(spalte("StringGridBedingteAusgabe", 1), leer);

    recorder.meldungen.clear();
    klick("BitBtnStochastikLoesungsweg");
    EXPECT_TRUE(recorder.meldungen.empty());
    // Skips the first two steps, which take three lines each: a blank one, the heading and the
    // equation. The comparison runs to the end of the memo, so nothing may follow the error line.
    EXPECT_EQ(memo("MemoLoesungswegBaum").mid(6),
              QStringList({"", "3. Schritt:", "p(A)=p(A~B)/p(B|A)=0,5/0,4=1,25", "Fehler, da p(A) kleiner als 1 sein muss"}));

    // The message is left out for one "Lösungsweg" only; the next "Berechne" reports again and
    // also empties the memo of the old steps.
    klick("BitBtnStochastikBerechne");
    EXPECT_THAT(recorder.meldungen, ElementsAre(keineLoesung));
    EXPECT_TRUE(memo("MemoLoesungswegBaum").isEmpty());
}

// A "Lösungsweg" whose input is refused before the solver runs must not
// silence the closing message of the next "Berechne".
TEST_F(BedingtTabTest, RefusedInputKeepsTheNextClosingMessage)
{
    eingeben({{3, "abc"}});
    klick("BitBtnStochastikLoesungsweg");
    // The message counts lines from 1, like the keys of eingeben.
    EXPECT_THAT(recorder.meldungen, ElementsAre("Ungültige Eingabe in der 3. Zeile"));
    recorder.meldungen.clear();
    // Values that only an unchecked equation leads to: p(A) = -3.
    eingeben({{3, "0,5"}, {5, "0,6"}, {11, "0,9"}});
    // From 0,9 = 0,5 * p(A) + 0,6 * (1 - p(A)) follows 0,3 = -0,1 * p(A). The result has to be
    // rejected with the closing message, and no part of it may reach the output grid.
    klick("BitBtnStochastikBerechne");
    EXPECT_THAT(recorder.meldungen, ElementsAre(keineLoesung));
    EXPECT_EQ(spalte("StringGridBedingteAusgabe", 1), leer);
}

TEST_F(BedingtTabTest, LoesungswegOfAMixedTriple)
{
    eingeben({{1, "0,3"}, {7, "0,18"}, {14, "0,492957746478873"}});
    klick("BitBtnStochastikLoesungsweg");
    EXPECT_TRUE(recorder.meldungen.empty());
    const QStringList z = memo("MemoLoesungswegBaum");
    // Guards the comparison of the first six lines, two steps of three lines each.
    ASSERT_GE(z.size(), 6);
    EXPECT_EQ(z.mid(0, 6), QStringList({"", "1. Schritt:", "p(A*)=1-p(A)=0,7", "", "2. Schritt:",
                                        "p(A|B)=1-p(A*|B)=0,507042253521127"}));
    EXPECT_EQ(spalte("StringGridBedingteAusgabe", 1)[10], QStringLiteral("0,355000"));
}

} // namespace

}  // namespace test_bedingtTabTest
