// The chi-square tests of independence and goodness of fit on tab
// Stochastik II, driven by objectName: the set-ups, "Berechne" with its
// regions and decision, the hatched density in the plotter, the
// step-by-step demonstration with "Weiter" and "Beenden", and the table
// files.

#include "core/datenDateien.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"
#include "statistikTabHilfe.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test_chiTabTest {

namespace {

using A = TAlgorithmenArt;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets up the two kinds of input table and reads the demonstration grid and the state of the
// buttons. No drawing window is needed, as the density goes to the base class's plotter.
class ChiTabTest : public StatistikTabMitPlotter {
protected:
    // Writes the rows into the grid's data cells from (1, 1).
    void fuellen(const char* grid, const std::vector<std::vector<const char*>>& zeilen)
    {
        // The rows are the outer index, but setCells wants the column first. Only the cells given
        // are written: {{"10", "x"}} changes row 1 and leaves the rows below as they were, which
        // the refusal tests rely on.
        TStringGrid* g = finde<TStringGrid>(grid);
        for (std::size_t r = 0; r < zeilen.size(); ++r)
            for (std::size_t c = 0; c < zeilen[r].size(); ++c)
                g->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, QString::fromUtf8(zeilen[r][c]));
    }
    // The four-field table 10, 20 / 30, 40.
    void vierfeldertafel()
    {
        waehlen("ChiQuadratTest");
        // The size is set before the cells are filled, so that the grid has exactly the rows and
        // columns of the table and no empty ones left from its presets.
        spin("SpinEditChiZeilen", 2);
        spin("SpinEditChiSpalten", 2);
        fuellen("StringGridChi", {{"10", "20"}, {"30", "40"}});
    }
    // The goodness-of-fit table 18, 22, 20, 20, 20 at 0,2 each.
    void anpassungstafel()
    {
        waehlen("ChiQuadratAnpassungstest");
        // The counts add up to 100, so each expected frequency is 100 * 0,2 = 20 and only the
        // first two rows deviate, by 2 each.
        spin("SpinEditChiAnpassungZeilen", 5);
        fuellen("StringGridChiAnpassung", {{"18", "0,2"}, {"22", "0,2"}, {"20", "0,2"}, {"20", "0,2"}, {"20", "0,2"}});
    }
    // Column s and row z of the demonstration grid, in the grid's own order of column before row.
    QString demoZelle(int s, int z) { return finde<TStringGrid>("StringGridChiNormalDemo")->cells(s, z); }
    bool aktiv(const char* name) { return finde<QWidget>(name)->isEnabled(); }
    bool sichtbar(const char* name) { return finde<QWidget>(name)->isVisibleTo(&tab); }
};

TEST_F(ChiTabTest, MenuItemsAndSetUps)
{
    // One of the two tests with its captions, the input panel it must show and the other test's
    // panel, which it must hide.
    struct Fall {
        const char* eintrag;
        QString menueText;
        QString titel;
        QString gruppe;
        const char* panel;
        const char* anderesPanel;
        QString ersteZeile;
    };
    for (const Fall& f : {Fall{"ChiQuadratTest", QStringLiteral("Chi-Quadrat Unabhängigkeitstest (Demonstration)"),
                               QStringLiteral("Chi-Quadrat Unabhängigkeitstest"),
                               QStringLiteral("Chi-Quadrat-Unabhängigkeitstest"), "PanelChiDaten",
                               "PanelChiAnpassungDaten", QStringLiteral("In zwei/mehreren Gruppen gibt es die Merkmale 1 bis n.")},
                          Fall{"ChiQuadratAnpassungstest", QStringLiteral("Chi-Quadrat Anpassungstest (Demonstration)"),
                               QStringLiteral("Chi-Quadrat Anpassungstest"), QStringLiteral("Chi-Quadrat-Anpassungstest"),
                               "PanelChiAnpassungDaten", "PanelChiDaten",
                               QStringLiteral("Die Merkmale 1 bis n treten mit absoluten Häufigkeiten auf.")}}) {
        SCOPED_TRACE(f.eintrag);
        EXPECT_EQ(menue.findChild<QAction*>(QLatin1String(f.eintrag))->text(), f.menueText);
        waehlen(f.eintrag);
        EXPECT_EQ(finde<QLabel>("LabelStatistikMenue")->text(), f.titel);
        EXPECT_EQ(finde<QGroupBox>("GroupBoxChiQuadratTest")->title(), f.gruppe);
        for (const char* w : {"GroupBoxChiQuadratTest", "PanelSignifikanzNiveauTest", "GroupBoxTestergebnisse",
                              "MemoTestErlaeuterung", "LabeledEditChiQuadratTestGroesse",
                              "LabeledEditChiQuadratFreiheitsgrad", "BitBtnStatistikDemo", "BitBtnStatistikZeichne",
                              "GroupBoxZeichneAnnahmeAbnahme", f.panel})
            EXPECT_TRUE(sichtbar(w)) << w;
        // Parts that belong to other tests of the tab, and the other input panel, must be gone
        // once the entry is chosen.
        for (const char* w : {"StringGridFehlerArt2", "LabeledEditFehlerArt1", "GroupboxDateneingabe", f.anderesPanel})
            EXPECT_FALSE(sichtbar(w)) << w;
        EXPECT_TRUE(aktiv("BitBtnStatistikDemo"));
        // The assertion stops the test here if the memo is empty, since front() on an empty list
        // is undefined.
        ASSERT_FALSE(memo("MemoTestErlaeuterung").isEmpty());
        EXPECT_EQ(memo("MemoTestErlaeuterung").front(), f.ersteZeile);
    }
    for (const char* g : {"StringGridChi", "StringGridChiAnpassung"})
        zellenLesbar(*finde<TStringGrid>(g));
    // The normality tests sit in their own sub-menu; the paper follows the
    // sign tests.
    auto* normal = menue.findChild<QMenu*>(QStringLiteral("TestaufNormalverteilung"));
    // Both assertions on the sub-menu guard what follows: the pointer is dereferenced next, and
    // the actions are then read by index.
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->title(), QStringLiteral("Test auf Normalverteilung "));
    ASSERT_EQ(normal->actions().size(), 2);
    EXPECT_EQ(normal->actions()[0]->text(), QStringLiteral("Mit Chi-Quadrat-Test (Demonstration)"));
    EXPECT_EQ(normal->actions()[1]->text(), QStringLiteral("Mit Ausgleichsgerade (Demonstration)"));
    EXPECT_EQ(menue.actions().back()->objectName(), QStringLiteral("Wahrscheinlichkeitspapier"));
}

TEST_F(ChiTabTest, GridsFollowTheirSpinEditsAndClear)
{
    waehlen("ChiQuadratTest");
    auto* g = finde<TStringGrid>("StringGridChi");
    // The presets, counted with the heading column and row: two groups and five characteristics.
    EXPECT_EQ(g->colCount(), 3);
    EXPECT_EQ(g->rowCount(), 6);
    // One row of data, to see that a change of size keeps what has been entered.
    fuellen("StringGridChi", {{"1", "2"}});
    spin("SpinEditChiSpalten", 4);
    spin("SpinEditChiZeilen", 3);
    EXPECT_EQ(g->colCount(), 5);
    EXPECT_EQ(g->rowCount(), 4);
    // The headings grow with the grid: the fourth group gets the letter D and the third row the
    // number 3.
    EXPECT_EQ(g->cells(4, 0), QStringLiteral("Abs.H. D"));
    EXPECT_EQ(g->cells(0, 3), QStringLiteral("3"));
    EXPECT_EQ(g->cells(2, 1), QStringLiteral("2"));
    // Clearing empties the data cells only; the column headings must survive it.
    klick("BitBtnChiUnabhaengigLoeschen");
    EXPECT_TRUE(g->cells(2, 1).isEmpty());
    EXPECT_EQ(g->cells(2, 0), QStringLiteral("Abs.H. B"));
    // The demonstration grid gets its headings without any demonstration having run. They follow
    // the chosen test, as the check of column 3 below shows for the goodness-of-fit test.
    EXPECT_EQ(demoZelle(1, 0), QStringLiteral("Abs.H. A"));

    waehlen("ChiQuadratAnpassungstest");
    spin("SpinEditChiAnpassungZeilen", 7);
    EXPECT_EQ(finde<TStringGrid>("StringGridChiAnpassung")->cells(0, 7), QStringLiteral("7"));
    klick("BitBtnChiAnpassungLoeschen");
    EXPECT_EQ(demoZelle(3, 0), QStringLiteral("Th. Häuf."));
}

TEST_F(ChiTabTest, BerechneShowsStatisticRegionsAndDecision)
{
    // The row sums 30 and 70 and the column sums 40 and 60 give the expected values 12, 18, 28 and
    // 42. Each count is off by 2, so T = 4/12 + 4/18 + 4/28 + 4/42 = 0,79365..., with (2 - 1) * (2
    // - 1) = 1 degree of freedom.
    vierfeldertafel();
    klick("BitBtnStatistikBerechne");
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    EXPECT_EQ(text("LabeledEditChiQuadratTestGroesse"), QStringLiteral("0,793650793650794"));
    EXPECT_EQ(text("LabeledEditChiQuadratFreiheitsgrad"), QStringLiteral("1"));
    EXPECT_EQ(zeile("EditBereich1"), QStringLiteral("Ablehnungsbereich: Testgröße > 3,841459"));
    EXPECT_EQ(zeile("EditBereich2"), QStringLiteral("Annahmebereich: Testgröße <= 3,841459"));
    // The decision is the last line of the memo, hence back().
    EXPECT_EQ(memo("MemoTestergebnis").back(),
              QStringLiteral("Die Merkmalsverteilung unterscheidet sich in den Gruppen nicht signifikant."));
    EXPECT_EQ(analysis.freiheitsgrad, 1);
    EXPECT_TRUE(statistik.zeichnenMoeglich);
    // The shared record keeps the bound unrounded, while the region lines show it with six
    // decimals.
    EXPECT_NEAR(static_cast<double>(stochastik.bis), 3.8414588206941259, 1e-12);

    anpassungstafel();
    // The level 0,2 replaces the usual 0,05 and lowers the bound for 4 degrees of freedom to
    // 5,988617. The scroll bar has to follow the typed level in hundredths, so it stands at 20.
    tippen("LabeledEditSignifikanzNiveauTest", QStringLiteral("0,2"));
    klick("BitBtnStatistikBerechne");
    // T = (2 * 2 + 2 * 2) / 20 = 0,4, with 5 - 1 = 4 degrees of freedom.
    EXPECT_EQ(text("LabeledEditChiQuadratTestGroesse"), QStringLiteral("0,4"));
    EXPECT_EQ(text("LabeledEditChiQuadratFreiheitsgrad"), QStringLiteral("4"));
    EXPECT_EQ(finde<QScrollBar>("ScrollBarSignifikanzNiveauTest")->value(), 20);
    EXPECT_EQ(zeile("EditBereich1"), QStringLiteral("Ablehnungsbereich: Testgröße > 5,988617"));
    EXPECT_EQ(memo("MemoTestergebnis").back(), QStringLiteral("gibt es keinen signifikanten Unterschied."));
}

// A refused table shows its message and nothing else; a refused level
// leaves T and the degree but no regions, decision or drawing.
TEST_F(ChiTabTest, RefusalsLeaveTheOutputsEmpty)
{
    vierfeldertafel();
    // Only the second cell of row 1 becomes unreadable; the row 30, 40 stays valid.
    fuellen("StringGridChi", {{"10", "x"}});
    klick("BitBtnStatistikBerechne");
    ASSERT_EQ(recorder.meldungen.size(), 1u);
    EXPECT_TRUE(text("LabeledEditChiQuadratTestGroesse").isEmpty());
    EXPECT_FALSE(statistik.zeichnenMoeglich);
    EXPECT_EQ(umgebung.eingabeFehler.back(), true);

    // A row of zeros has the expected frequency 0 in each of its cells, and T would divide by it.
    fuellen("StringGridChi", {{"0", "0"}});
    klick("BitBtnStatistikBerechne");
    EXPECT_EQ(recorder.meldungen.back(), "Fehler in der 1. Zeile: Eine Zeile mit nur Nullen ist nicht erlaubt");
    EXPECT_TRUE(text("LabeledEditChiQuadratTestGroesse").isEmpty());

    // The table is valid again and the level lies just above the limit of 0,5, so the level is now
    // the only fault.
    fuellen("StringGridChi", {{"10", "20"}});
    tippen("LabeledEditSignifikanzNiveauTest", QStringLiteral("0,51"));
    klick("BitBtnStatistikBerechne");
    EXPECT_EQ(recorder.meldungen.back(), "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein");
    // T depends on the table alone and is shown before the level is judged; the regions need the
    // level and stay empty.
    EXPECT_EQ(text("LabeledEditChiQuadratTestGroesse"), QStringLiteral("0,793650793650794"));
    EXPECT_TRUE(zeile("EditBereich1").isEmpty());
    EXPECT_THAT(memo("MemoTestergebnis"), IsEmpty());
    EXPECT_FALSE(statistik.zeichnenMoeglich);

    // A count below the 80-bit range is no 0: the message names its cell,
    // which is selected.
    anpassungstafel();
    fuellen("StringGridChiAnpassung", {{"18", "0,2"}, {"1E-4940", "0,2"}});
    klick("BitBtnStatistikBerechne");
    EXPECT_EQ(recorder.meldungen.back(), "Fehler in der 2. Zeile und 1. Spalte: Der Betrag einer Zahl muss 0 sein "
                                         "oder zwischen 10^(-300) und 10^300 liegen.");
    auto* g = finde<TStringGrid>("StringGridChiAnpassung");
    // The pair holds the column first, so (1, 2) is the cell the message calls row 2, column 1.
    EXPECT_EQ(std::make_pair(g->currentColumn(), g->currentRow()), std::make_pair(1, 2));
    EXPECT_FALSE(statistik.zeichnenMoeglich);
}

// The chi-square density is hatched right of c (the rejection region) or,
// with "Annahmebereich" chosen, left of it.
TEST_F(ChiTabTest, BerechneZeichneHatchesTheDensity)
{
    vierfeldertafel();
    klick("BitBtnStatistikZeichne");
    TGezeichnet g = letzterGraph(plotter);
    ASSERT_TRUE(g.vorhanden);
    EXPECT_EQ(g.art, A::schraffiereRechts);
    // The bounds are compared as whole thousandths, which makes them exact: 3,841459 becomes 3841.
    EXPECT_EQ(g.grenzen, (std::set<long>{3841}));

    anpassungstafel();
    klick("RadioButtonAnnahmebereich");
    klick("BitBtnStatistikZeichne");
    g = letzterGraph(plotter);
    EXPECT_EQ(g.art, A::schraffiereLinks);
    // The bound for 4 degrees of freedom at the level 0,05 is 9,4877..., which rounds up to 9488.
    EXPECT_EQ(g.grenzen, (std::set<long>{9488}));
    EXPECT_THAT(recorder.meldungen, IsEmpty());
}

// A chi-square drawing after a zoomed one starts from its own view, and
// "Rück" brings back no step of the drawing before.
TEST_F(ChiTabTest, EveryDrawingStartsWithoutTheStepsOfTheOneBefore)
{
    plotter.BitBtnSchliessenClick();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The order four-field table, goodness of fit, four-field table covers the change between
        // the tests in both directions.
        if (i == 1)
            anpassungstafel();
        else
            vierfeldertafel();
        // The drawing is handed over as a function, so that the helper itself decides when
        // "Berechne-Zeichne" is clicked.
        zeichnenNachZoomOhneSchritte(plotter, [this] { klick("BitBtnStatistikZeichne"); }, 1);
        // Zooms in after the check, so that the next round starts from a plotter whose view has
        // been changed.
        plotter.SpeedButtonXYHinein->click();
    }
}

// The demonstration waits once per step for "Weiter"; afterwards the
// result is computed as by "Berechne", and the table buttons, captions and
// menus are back.
TEST_F(ChiTabTest, DemonstrationsWaitForEachStep)
{
    // A case names one of the test's table buttons, which has to be locked while the demonstration
    // runs and free afterwards.
    struct Fall {
        bool unabhaengig;
        int warten;
        QString test;
        const char* tabellenKnopf;
    };
    for (const Fall& f : {Fall{true, 4, QStringLiteral("0,793650793650794"), "BitBtnChiUnabhaengigOeffnen"},
                          Fall{false, 3, QStringLiteral("0,4"), "BitBtnChiAnpassungSpeichern"}}) {
        if (f.unabhaengig)
            vierfeldertafel();
        else
            anpassungstafel();
        recorder.anzahlWarten = 0;
        // Belongs to this round of the loop, and the handler refers to it; the handler must not be
        // called once the round is over.
        std::vector<bool> tabellenKnoepfe;
        // Runs inside the click below, once per wait. It looks at the locked state of the tab and
        // then releases the wait with the same button that started the demonstration, now labelled
        // "Weiter".
        recorder.beimWarten = [&](int) {
            EXPECT_EQ(finde<QPushButton>("BitBtnStatistikDemo")->text(), QStringLiteral("Weiter"));
            EXPECT_EQ(finde<QPushButton>("BitBtnStatistikZeichne")->text(), QStringLiteral("Beenden"));
            EXPECT_FALSE(aktiv("BitBtnStatistikBerechne"));
            tabellenKnoepfe.push_back(aktiv(f.tabellenKnopf));
            klick("BitBtnStatistikDemo");
        };
        klick("BitBtnStatistikDemo");
        // The number of waits is checked first because Each(false) also holds for an empty list;
        // without a wait the next line would prove nothing.
        EXPECT_EQ(recorder.anzahlWarten, f.warten);
        EXPECT_THAT(tabellenKnoepfe, ::testing::Each(false));
        EXPECT_EQ(text("LabeledEditChiQuadratTestGroesse"), f.test);
        EXPECT_FALSE(zeile("EditBereich1").isEmpty());
        EXPECT_EQ(finde<QPushButton>("BitBtnStatistikDemo")->text(), QStringLiteral("Demonstration"));
        EXPECT_EQ(finde<QPushButton>("BitBtnStatistikZeichne")->text(), QStringLiteral("Berechne-Zeichne"));
        // The locks have to be lifted in both places, on "Berechne" and on the buttons of the
        // table.
        EXPECT_TRUE(aktiv("BitBtnStatistikBerechne") && aktiv(f.tabellenKnopf));
        EXPECT_FALSE(statistik.demo);
    }
    // The grid holds the last step's numbers: the expected frequencies.
    EXPECT_EQ(demoZelle(3, 0), QStringLiteral("Th. Häuf."));
    // The last case was the goodness-of-fit table: 100 * 0,2 = 20 expected in row 1. Row 6, below
    // the five data rows, holds the sum 18 + 22 + 20 + 20 + 20 = 100.
    EXPECT_EQ(demoZelle(3, 1), QStringLiteral("20"));
    EXPECT_EQ(demoZelle(1, 6), QStringLiteral("100"));

    // Expected values with many digits are shown whole. (The steps are
    // released by a handler of its own: the loop's one refers to the
    // loop's cases, which are gone.)
    vierfeldertafel();
    // The total is 11, row 1 adds up to 3 and column 1 to 4, so the first expected value is 3 * 4
    // / 11 = 1,0909..., a fraction that never ends and fills the cell with 15 digits.
    fuellen("StringGridChi", {{"1", "2"}, {"3", "5"}});
    recorder.beimWarten = [&](int) { klick("BitBtnStatistikDemo"); };
    klick("BitBtnStatistikDemo");
    EXPECT_EQ(demoZelle(1, 1), QStringLiteral("1,09090909090909"));
    zellenLesbar(*finde<TStringGrid>("StringGridChiNormalDemo"));
    EXPECT_THAT(recorder.meldungen, IsEmpty());
}

TEST_F(ChiTabTest, BeendenRunsTheDemonstrationThrough)
{
    vierfeldertafel();
    // Ends at the second of the four waits. After that the demonstration may not wait again, so
    // the count stays at 2.
    recorder.beimWarten = [&](int n) { klick(n == 2 ? "BitBtnStatistikZeichne" : "BitBtnStatistikDemo"); };
    klick("BitBtnStatistikDemo");
    EXPECT_EQ(recorder.anzahlWarten, 2);
    // Ending early skips the waiting, not the computation: statistic and decision are the same as
    // after "Berechne".
    EXPECT_EQ(text("LabeledEditChiQuadratTestGroesse"), QStringLiteral("0,793650793650794"));
    EXPECT_EQ(memo("MemoTestergebnis").size(), 2);
    EXPECT_EQ(finde<QPushButton>("BitBtnStatistikDemo")->text(), QStringLiteral("Demonstration"));
    EXPECT_EQ(finde<QPushButton>("BitBtnStatistikZeichne")->text(), QStringLiteral("Berechne-Zeichne"));
    EXPECT_TRUE(aktiv("BitBtnChiUnabhaengigSpeichern"));

    // A refused table ends the demonstration after its first step.
    fuellen("StringGridChi", {{"1,5", "2"}});
    recorder.anzahlWarten = 0;
    recorder.beimWarten = [&](int) { klick("BitBtnStatistikDemo"); };
    klick("BitBtnStatistikDemo");
    // One wait means that the first step is shown before the table is checked, and that no step
    // follows the refusal.
    EXPECT_EQ(recorder.anzahlWarten, 1);
    EXPECT_EQ(recorder.meldungen.back(),
              "Fehler in der 1. Zeile und 1. Spalte: Die Zelle muss eine nicht negative ganze Zahl enthalten");
    EXPECT_TRUE(text("LabeledEditChiQuadratTestGroesse").isEmpty());
    // A refusal leaves the demonstration by another way than its last step; the locks and the demo
    // flag have to be reset there too.
    EXPECT_TRUE(aktiv("BitBtnStatistikBerechne") && aktiv("BitBtnChiUnabhaengigLoeschen"));
    EXPECT_FALSE(statistik.demo);
}

// Only the chosen test's input table is locked; the normality tests read
// the value table.
TEST_F(ChiTabTest, TableButtonsOfTheChosenTest)
{
    // The three groups of save, open and clear buttons, one for each input table.
    const std::vector<const char*> chi{"BitBtnChiUnabhaengigSpeichern", "BitBtnChiUnabhaengigOeffnen",
                                       "BitBtnChiUnabhaengigLoeschen"};
    const std::vector<const char*> anpassung{"BitBtnChiAnpassungSpeichern", "BitBtnChiAnpassungOeffnen",
                                             "BitBtnChiAnpassungLoeschen"};
    const std::vector<const char*> werte{"BitBtnStichprobexySpeichern", "BitBtnStichprobexyOeffnen",
                                         "BitBtnStichprobexyLoeschen"};
    // A menu entry and the buttons it locks; the two-sided test at the end of the list locks none
    // of the three groups.
    struct Fall {
        const char* eintrag;
        std::vector<const char*> gesperrt;
    };
    for (const Fall& f : {Fall{"ChiQuadratTest", chi}, Fall{"ChiQuadratAnpassungstest", anpassung},
                          Fall{"normalTestMitChiQuadrat", werte}, Fall{"normalTestGraphisch", werte},
                          Fall{"ZweiseitigNormal", {}}}) {
        SCOPED_TRACE(f.eintrag);
        waehlen(f.eintrag);
        // The locking is called directly, so no demonstration has to run and no table has to be
        // filled.
        tab.tabellenButtonsAktivieren(false);
        // A button must be enabled exactly when it is not in the case's list. std::find compares
        // the pointers and not the texts; this works because the lists in the cases are copies of
        // the same three vectors. A name written out anew in a case might not be found.
        for (const auto& gruppe : {chi, anpassung, werte})
            for (const char* k : gruppe)
                EXPECT_EQ(aktiv(k), std::find(f.gesperrt.begin(), f.gesperrt.end(), k) == f.gesperrt.end()) << k;
        // Unlocks before the next entry is chosen, so that no lock is carried into the next case.
        tab.tabellenButtonsAktivieren(true);
    }
}

// Tables go to ".chi" and ".cha" files and come back with their size; a
// file that does not fit changes nothing.
TEST_F(ChiTabTest, TableFilesRoundTrip)
{
    // The directory and the files in it are removed when the test ends.
    QTemporaryDir dir;
    const auto pfad = [&](const char* name) { return QDir(dir.path()).filePath(QLatin1String(name)).toStdString(); };
    std::string datei;
    std::vector<TStatistikDatei> arten;
    // Stands in for the file dialog: it notes the kind of file asked for and answers with the
    // current value of datei, which therefore has to be set before each click on a save or open
    // button.
    tab.dateiWahl = [&](bool, TStatistikDatei art) -> std::optional<std::string> {
        arten.push_back(art);
        return datei;
    };

    waehlen("ChiQuadratTest");
    spin("SpinEditChiZeilen", 4);
    spin("SpinEditChiSpalten", 3);
    // The last cell holds a term and not a number, to see that the file keeps the text as typed
    // and does not store 12.
    fuellen("StringGridChi", {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}, {"10", "11", "2*6"}});
    datei = pfad("tafel.chi");
    klick("BitBtnChiUnabhaengigSpeichern");
    // Size and contents are changed after saving, so that what the checks find can only have come
    // from the file.
    spin("SpinEditChiZeilen", 2);
    spin("SpinEditChiSpalten", 2);
    klick("BitBtnChiUnabhaengigLoeschen");
    klick("BitBtnChiUnabhaengigOeffnen");
    auto* g = finde<TStringGrid>("StringGridChi");
    // Loading has to move the spin edits as well as the grid, which is one larger each way for its
    // headings: 5 rows and 4 columns.
    EXPECT_EQ(finde<TSpinEdit>("SpinEditChiZeilen")->value(), 4);
    EXPECT_EQ(finde<TSpinEdit>("SpinEditChiSpalten")->value(), 3);
    EXPECT_EQ(g->rowCount(), 5);
    EXPECT_EQ(g->colCount(), 4);
    EXPECT_EQ(g->cells(3, 4), QStringLiteral("2*6"));
    EXPECT_EQ(g->cells(3, 0), QStringLiteral("Abs.H. C"));
    EXPECT_EQ(g->cells(0, 4), QStringLiteral("4"));

    waehlen("ChiQuadratAnpassungstest");
    spin("SpinEditChiAnpassungZeilen", 3);
    fuellen("StringGridChiAnpassung", {{"5", "0,5"}, {"3", "0,25"}, {"2", "0,25"}});
    datei = pfad("tafel.cha");
    klick("BitBtnChiAnpassungSpeichern");
    // Here the table is enlarged before loading, so the file has to shrink it from 6 rows back to
    // 3.
    spin("SpinEditChiAnpassungZeilen", 6);
    klick("BitBtnChiAnpassungLoeschen");
    klick("BitBtnChiAnpassungOeffnen");
    auto* a = finde<TStringGrid>("StringGridChiAnpassung");
    EXPECT_EQ(finde<TSpinEdit>("SpinEditChiAnpassungZeilen")->value(), 3);
    EXPECT_EQ(a->rowCount(), 4);
    EXPECT_EQ(a->cells(2, 2), QStringLiteral("0,25"));
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    // Saving and opening each ask once, both times with the kind that belongs to the table.
    EXPECT_THAT(arten, ElementsAre(TStatistikDatei::chi, TStatistikDatei::chi, TStatistikDatei::chiAnpassung,
                                   TStatistikDatei::chiAnpassung));

    // A three-column table as goodness-of-fit file, a table of 26 rows, a
    // file of another kind: each refused, nothing changes.
    std::string fehler;
    // Writes a table past the tab, so that sizes can be stored that its controls would not offer.
    // ASSERT_TRUE needs a function without a result and on failure leaves only this lambda, not
    // the test.
    const auto schreiben = [&](const char* name, std::size_t zeilen, std::size_t spalten) {
        const TTextZeilen t(zeilen, std::vector<std::string>(spalten, "1"));
        ASSERT_TRUE(dateiSpeichern(pfad(name), fehler, [&](TWriter& w) { chiTabelleSchreiben(w, t); }));
    };
    schreiben("drei.cha", 3, 3);
    schreiben("lang.chi", 26, 2);
    // A file of value pairs, well formed in itself but of another kind than the table asks for.
    ASSERT_TRUE(dateiSpeichern(pfad("paare.wrt"), fehler, [](TWriter& w) { wertepaareSchreiben(w, {{"1", "2"}}); }));
    for (auto [name, knopf] : {std::pair{"drei.cha", "BitBtnChiAnpassungOeffnen"},
                               {"lang.chi", "BitBtnChiUnabhaengigOeffnen"}, {"paare.wrt", "BitBtnChiUnabhaengigOeffnen"}}) {
        SCOPED_TRACE(name);
        // Cleared for each file, so that exactly one message has to come from this click.
        recorder.meldungen.clear();
        datei = pfad(name);
        klick(knopf);
        EXPECT_EQ(recorder.meldungen.size(), 1u);
    }
    // The grids still show what the two good files brought: three rows and two data columns here,
    // with the 5 in the first cell. The refused file would have put a 1 there.
    EXPECT_EQ(a->rowCount(), 4);
    EXPECT_EQ(a->colCount(), 3);
    EXPECT_EQ(a->cells(1, 1), QStringLiteral("5"));
    EXPECT_EQ(finde<TSpinEdit>("SpinEditChiZeilen")->value(), 4);
    // Three groups and the heading column. The refused table of 26 rows has two columns and would
    // have left three here.
    EXPECT_EQ(g->colCount(), 4);
    EXPECT_EQ(g->cells(1, 1), QStringLiteral("1"));
}

} // namespace

}  // namespace test_chiTabTest
