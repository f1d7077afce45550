// Tab Stochastik II on its own, without the main window: what it needs of
// the window comes through a recording stand-in. Driven by objectName as a
// user drives it.

#include "stochastics/ui/statistikTab.h"

#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastikTabHilfen.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_statistikTabTest {

namespace {

// Checks the test pages of the tab from menu entry to result text. A test picks a page with
// waehle(), which decides the controls on show, then types values and clicks the calculate button;
// the outcome is either filled result fields or an entry in recorder.meldungen with the result
// fields empty. Where a page offers data entry, the sample grids are a second way in: the transfer
// button turns them into the same edits a user could type. The flag statistik.zeichnenMoeglich is
// shared with the calculation and tells whether the last result can be drawn.
class StatistikTabTest : public StochastikTabFixture {
protected:
    void SetUp() override
    {
        StochastikTabFixture::SetUp();
        tab.statistikSetzen(&statistik);
        tab.stochastikSetzen(&stochastik);
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
    QWidget& seite() override { return tab; }

    // The assertion leaves this helper but not the calling test, which goes on with the page
    // chosen before; the streamed name shows which entry was missing.
    void waehle(const char* name)
    {
        QAction* a = menue.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // Asks whether the widget would be visible once the tab is shown, so the answer depends on the
    // hide and show calls below the tab and not on the tab being on screen.
    bool sichtbar(const char* name) { return finde<QWidget>(name)->isVisibleTo(&tab); }
    // Qt ignores click() on a disabled button, so a step that has no effect may mean that the
    // button was not enabled at that point.
    void klick(const char* name) { finde<QPushButton>(name)->click(); }

    TStatistikMethoden statistik;
    TStochastikMethoden stochastik;
    TCalculator1Statistik aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    // Last member on purpose: it is built from umgebung and holds pointers to the objects above,
    // so it has to be destroyed before them.
    TStatistikTab tab{umgebung};
};

// The entries are chosen one after another on the same tab, so a case also shows that the controls
// of the page before it have gone.
TEST_F(StatistikTabTest, EachFamilyShowsItsControls)
{
    EXPECT_EQ(tab.objectName(), QStringLiteral("TabSheetStochastikZwei"));
    // A null titelGruppe skips the title check, and an empty uebertragen skips the checks of the
    // data entry buttons, as for pages without a sample to enter.
    struct Fall {
        const char* eintrag;
        const char* titelGruppe;
        QString titel;
        std::vector<const char*> gezeigt;
        std::vector<const char*> versteckt;
        bool zeichne;
        QString uebertragen;
    };
    // The order matters at the end: the checks after the loop read the menu label that the last
    // entry, the two-sided sign test, leaves behind.
    const Fall faelle[] = {
        {"TestvonFisher", nullptr, {}, {"GroupBoxFisher", "GroupBoxFisherErgebnis"},
         {"GroupBoxTestergebnisse", "PanelSignifikanzNiveauTest", "BitBtnStatistikLoesungsweg"}, false, {}},
        {"TestenmitBayes", nullptr, {}, {"GroupBoxBayes", "GroupBoxErgebnisBayes", "BitBtnStatistikLoesungsweg"},
         {"GroupBoxFisher", "GroupBoxTestergebnisse", "GroupboxDateneingabe"}, false, {}},
        {"LinkseinseitigBinomial", "GroupBoxBinomialtest",
         QStringLiteral("Signifikanztest (linkseinseitig) bei Binomialverteilung"),
         {"GroupBoxBinomialtest", "GroupBoxTestergebnisse", "StringGridFehlerArt2", "LabeledEditFehlerArt1",
          "PanelSignifikanzNiveauTest", "GroupBoxZeichneAnnahmeAbnahme"},
         {"GroupboxDateneingabe", "MemoTestErlaeuterung", "GroupBoxBayes"}, true, {}},
        {"ZweiseitigNormal", "GroupBoxNormalVerteilungMittelwertTest",
         QStringLiteral("Mittel-/Erwartungswerttest (zweiseitig) bei Normalverteilung"),
         {"GroupBoxNormalVerteilungMittelwertTest", "MemoTestergebnis", "StringGridFehlerArt2", "GroupboxDateneingabe"},
         {"MemoTestErlaeuterung"}, true, QStringLiteral("Mittelwert")},
        {"Rechtseinseitig_t", "GroupBoxStudentTest",
         QStringLiteral("Mittel-/Erwartungswerttest (rechtseinseitig) bei t-Verteilung"),
         {"GroupBoxStudentTest", "PanelSignifikanzNiveauTest", "MemoTestergebnis", "GroupboxDateneingabe"},
         {"StringGridFehlerArt2", "LabeledEditFehlerArt1"}, true, QStringLiteral("Mittelwert-Abweichung")},
        {"Zweistichprobentestlinkseinseitig", "GroupBoxStudentTestZweiStichproben",
         QStringLiteral("Mittel-/Erwartungswerttest (linkseinseitig) zweier Stichproben bei t-Verteilung"),
         {"GroupBoxStudentTestZweiStichproben", "GroupboxDateneingabe"}, {"GroupBoxStudentTest"}, true,
         QStringLiteral("Mittelwert")},
        {"RechtseinseitigWilcoxon", "groupboxWilcoxon", QStringLiteral("Rechtseinseitiger Wilcoxon-Rangsummentest"),
         {"groupboxWilcoxon", "LabeledEditFehlerArt1", "MemoTestErlaeuterung"}, {"StringGridFehlerArt2"}, true,
         QStringLiteral("Rangsummen")},
        {"ZweiseitigVorzeichen", "GroupBoxVorzeichentest", QStringLiteral("Zweiseitiger Vorzeichentest"),
         {"GroupBoxVorzeichentest", "PanelSignifikanzNiveauTest", "LabeledEditFehlerArt1", "MemoTestErlaeuterung",
          "MemoTestergebnis", "GroupboxDateneingabe"},
         {"StringGridFehlerArt2", "PanelStichprobexy"}, true, QStringLiteral("Vorzeichen")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        waehle(f.eintrag);
        EXPECT_EQ(umgebung.aktiviert.back(), &tab);
        if (f.titelGruppe) {
            EXPECT_EQ(finde<QGroupBox>(f.titelGruppe)->title(), f.titel);
        }
        for (const char* g : f.gezeigt)
            EXPECT_TRUE(sichtbar(g)) << g;
        for (const char* g : f.versteckt)
            EXPECT_FALSE(sichtbar(g)) << g;
        EXPECT_TRUE(sichtbar("BitBtnStatistikBerechne"));
        EXPECT_TRUE(tab.BitBtnStatistikBerechne->isEnabled());
        EXPECT_EQ(sichtbar("BitBtnStatistikZeichne"), f.zeichne);
        if (!f.uebertragen.isEmpty()) {
            EXPECT_EQ(tab.BitBtnUebertragen->text(), f.uebertragen);
            // With the entry panel still closed it can be opened, but there is nothing to transfer
            // yet; opening it enables the transfer button.
            EXPECT_TRUE(tab.BitBtnDateneingabe->isEnabled());
            EXPECT_FALSE(tab.BitBtnUebertragen->isEnabled());
        }
    }
    EXPECT_EQ(tab.LabelStatistikMenue->text(), QStringLiteral("Vorzeichentest (zweiseitig) - Zeichnung nur für n<=100"));
    // Column first, then row: row 0 carries the headings and column 0 the running number of the
    // value.
    EXPECT_EQ(tab.StringGridStichprobexy->cells(1, 0), QStringLiteral("1. Wert"));
    EXPECT_EQ(tab.StringGridStichprobexy->cells(0, 5), QStringLiteral("5"));
}

TEST_F(StatistikTabTest, BinomialTestThroughItsControls)
{
    waehle("ZweiseitigBinomial");
    // Choosing the page already writes the caption, with no region behind it until a calculation
    // has run.
    EXPECT_EQ(zeile("EditBereich1"), QStringLiteral("Ablehnungsbereich:"));
    spin("SpinEditAnzversucheBinomialTest", 100);
    tippen("LabeledEditBinomialtestErfolg", QStringLiteral("1/2"));
    tippen("LabeledEditSignifikanzNiveauTest", QStringLiteral("1/20"));
    klick("BitBtnStatistikBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // Half of the level, 0,025, goes to either side. For n = 100 and p = 1/2, P(X <= 39) is about
    // 0,0176 and still fits, while P(X <= 40) is about 0,0284 and does not. The right side mirrors
    // this at 61, and both tails together give the 0,0352 expected below.
    EXPECT_EQ(zeile("EditBereich1"), QStringLiteral("Ablehnungsbereich: [0;39] und [61;100]"));
    EXPECT_EQ(zeile("EditBereich2"), QStringLiteral("Annahmebereich: [40;60]"));
    EXPECT_TRUE(text("LabeledEditFehlerArt1").startsWith(QStringLiteral("0,0352")));
    EXPECT_EQ(tab.StringGridFehlerArt2->cells(0, 0), QStringLiteral("Tatsächliches p"));
    EXPECT_EQ(tab.StringGridFehlerArt2->cells(0, 6), QStringLiteral("0,5"));
    // Where the actual p equals the tested 0,5, the error of the second kind is the probability of
    // the acceptance region: 1 - 0,0352 = 0,9648.
    EXPECT_TRUE(tab.StringGridFehlerArt2->cells(1, 6).startsWith(QStringLiteral("0,964")));
    EXPECT_EQ(tab.StringGridFehlerArt2->cells(1, 1), QStringLiteral("0"));
    zellenLesbar(*tab.StringGridFehlerArt2);
    // Both bars count in hundredths, so 1/2 stands at 50 and 1/20 at 5.
    EXPECT_EQ(finde<QScrollBar>("ScrollBarBinomialtestErfolg")->value(), 50);
    EXPECT_EQ(finde<QScrollBar>("ScrollBarSignifikanzNiveauTest")->value(), 5);
    // The task moved the bars without writing into the edits.
    EXPECT_EQ(text("LabeledEditBinomialtestErfolg"), QStringLiteral("1/2"));
    EXPECT_TRUE(statistik.zeichnenMoeglich);
    EXPECT_TRUE(tab.BitBtnStatistikZeichne->isEnabled());

    // The user's bar writes into its edit.
    finde<QScrollBar>("ScrollBarSignifikanzNiveauTest")->setValue(7);
    EXPECT_EQ(text("LabeledEditSignifikanzNiveauTest"), QStringLiteral("0,07"));

    // More than 500 trials: computed, drawing switched off.
    spin("SpinEditAnzversucheBinomialTest", 501);
    // Changing the number of trials is enough to switch the drawing button; no calculation has run
    // for 501 yet.
    EXPECT_FALSE(tab.BitBtnStatistikZeichne->isEnabled());
    klick("BitBtnStatistikBerechne");
    EXPECT_FALSE(zeile("EditBereich1").isEmpty());
    // A successful calculation must not switch the button on again while n is above the limit.
    EXPECT_FALSE(tab.BitBtnStatistikZeichne->isEnabled());
    spin("SpinEditAnzversucheBinomialTest", 500);
    // 500 itself is still allowed, and the button returns without a new calculation.
    EXPECT_TRUE(tab.BitBtnStatistikZeichne->isEnabled());

    // A refused input: one message, the outputs stay empty.
    tippen("LabeledEditBinomialtestErfolg", QStringLiteral("1"));
    // The upper bound is excluded: p = 1 is refused although it is a valid number.
    klick("BitBtnStatistikBerechne");
    ASSERT_EQ(recorder.meldungen.size(), 1u);
    EXPECT_EQ(recorder.meldungen[0], "Die Erfolgswahrscheinlichkeit muss eine Zahl zwischen 0 bis 1 sein");
    EXPECT_TRUE(zeile("EditBereich1").isEmpty());
    // Even the heading of the error table goes, so no part of the earlier result can be taken for
    // the answer to the refused input.
    EXPECT_TRUE(tab.StringGridFehlerArt2->cells(0, 0).isEmpty());
    // The earlier success had set this flag; a refusal has to take it back, or the old result
    // could still be drawn.
    EXPECT_FALSE(statistik.zeichnenMoeglich);
}

TEST_F(StatistikTabTest, RejectionChoiceComesBackAfterATestWithoutRejectionRegion)
{
    waehle("ZweiseitigBinomial");
    spin("SpinEditAnzversucheBinomialTest", 1);
    klick("BitBtnStatistikBerechne");
    // With a single trial neither outcome is rare enough for the starting values, so the test
    // cannot reject. The error of the first kind is then 0, and the error of the second kind is 1
    // whatever the actual p.
    EXPECT_EQ(zeile("EditBereich1"), QStringLiteral("Es existiert kein Ablehnungsbereich"));
    EXPECT_EQ(text("LabeledEditFehlerArt1"), QStringLiteral("0"));
    EXPECT_FALSE(tab.RadioButtonAblehnungsbereich->isEnabled());
    // Disabling alone would leave the choice set, so it is checked separately that the button is
    // also unchecked.
    EXPECT_FALSE(tab.RadioButtonAblehnungsbereich->isChecked());
    for (int z = 1; z <= 11; ++z)
        EXPECT_EQ(tab.StringGridFehlerArt2->cells(1, z), QStringLiteral("1")) << z;

    // Drawing: neither region is chosen, so nothing is drawn.
    klick("BitBtnStatistikZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());

    // The next test can show its rejection region again.
    spin("SpinEditAnzversucheBinomialTest", 100);
    klick("BitBtnStatistikBerechne");
    // A calculation that finds a region again has to undo the disabling done for n = 1.
    EXPECT_TRUE(tab.RadioButtonAblehnungsbereich->isEnabled());
    tab.RadioButtonAblehnungsbereich->click();
    EXPECT_TRUE(tab.RadioButtonAblehnungsbereich->isChecked());
    // Changing to another binomial test keeps the choice of region the user has made.
    waehle("RechtseinseitigBinomial");
    EXPECT_TRUE(tab.RadioButtonAblehnungsbereich->isChecked());
}

TEST_F(StatistikTabTest, SignTestFromTypedCountsAndFromTheSample)
{
    waehle("RechtseinseitigVorzeichen");
    tippen("LabeledEditVorzeichen", QStringLiteral("10"));
    tippen("LabeledEditVorzeichenPlus", QStringLiteral("10"));
    klick("BitBtnStatistikBerechne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // Under p = 1/2 and n = 10, P(X >= 9) = 11/1024, about 0,0107, whereas P(X >= 8) = 56/1024,
    // about 0,0547. At a level of 0,05 the region therefore begins at 9, and the 10 positive signs
    // typed above fall into it.
    EXPECT_EQ(zeile("EditBereich1"), QStringLiteral("Ablehnungsbereich: [9;10]"));
    const QStringList ergebnis = memo("MemoTestergebnis");
    // Asserted, not just expected, because the next check indexes the second line.
    ASSERT_EQ(ergebnis.size(), 2);
    EXPECT_TRUE(ergebnis[1].contains(QStringLiteral("ist auf dem angegebenen Niveau abzulehnen")));
    EXPECT_EQ(memo("MemoTestErlaeuterung").size(), 11);

    // The data entry: the pairs (1;2), (3;3), (5;4) give 2 signs, 1 positive.
    klick("BitBtnDateneingabe");
    // The sign test works on pairs, so the two-value grid opens and not the one for a single
    // sample.
    EXPECT_TRUE(sichtbar("PanelStichprobexy"));
    EXPECT_FALSE(sichtbar("PanelStichprobe1"));
    EXPECT_TRUE(tab.BitBtnUebertragen->isEnabled());
    spin("SpinEditStichprobexy", 3);
    // Three pairs and the heading row.
    EXPECT_EQ(tab.StringGridStichprobexy->rowCount(), 4);
    // One inner array is one pair; the loops shift by one in both directions to leave the heading
    // row and the number column alone.
    const char* paare[3][2] = {{"1", "2"}, {"3", "3"}, {"5", "4"}};
    for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 2; ++s)
            tab.StringGridStichprobexy->setCells(s + 1, z + 1, QString::fromLatin1(paare[z][s]));
    // A pair counts as positive when its second value is the larger one; equal values give no sign
    // and drop out of n, which is why three pairs yield n = 2.
    klick("BitBtnUebertragen");
    EXPECT_EQ(text("LabeledEditVorzeichen"), QStringLiteral("2"));
    EXPECT_EQ(text("LabeledEditVorzeichenPlus"), QStringLiteral("1"));
    // Typed values compare on all their digits: (3; 3,0000000000000000001)
    // has a positive sign.
    tab.StringGridStichprobexy->setCells(2, 2, QStringLiteral("3,0000000000000000001"));
    klick("BitBtnUebertragen");
    // As doubles the two values would be equal and the pair would still drop out. Compared exactly
    // it adds one sign and one positive, so 2 and 1 become 3 and 2.
    EXPECT_EQ(text("LabeledEditVorzeichen"), QStringLiteral("3"));
    EXPECT_EQ(text("LabeledEditVorzeichenPlus"), QStringLiteral("2"));

    // An invalid cell: named by the reader, nothing written.
    tab.StringGridStichprobexy->setCells(2, 2, QStringLiteral("x"));
    klick("BitBtnUebertragen");
    EXPECT_EQ(recorder.meldungen.size(), 1u);
    // The counts of the previous transfer stay, since a grid that cannot be read must not leave a
    // half-written result.
    EXPECT_EQ(text("LabeledEditVorzeichen"), QStringLiteral("3"));

    klick("BitBtnDateneingabeSchliessen");
    EXPECT_FALSE(sichtbar("PanelStichprobexy"));
    EXPECT_TRUE(tab.BitBtnDateneingabe->isEnabled());

    // Refused counts.
    recorder.meldungen.clear();
    // In turn: more positive signs than signs, n = 0, and n one above the limit of 100000. The
    // messages are collected over the loop and compared in this order afterwards, so a case that
    // reported twice or not at all would show up.
    const std::vector<std::pair<QString, QString>> schlecht = {{"10", "11"}, {"0", "0"}, {"100001", "3"}};
    for (const auto& [n, k] : schlecht) {
        tippen("LabeledEditVorzeichen", n);
        tippen("LabeledEditVorzeichenPlus", k);
        klick("BitBtnStatistikBerechne");
        EXPECT_TRUE(zeile("EditBereich1").isEmpty());
    }
    EXPECT_EQ(recorder.meldungen,
              (std::vector<std::string>{"Die Anzahl der positiven Vorzeichen muss eine nicht negative ganze Zahl <= n sein",
                                        "n muss eine natürliche Zahl sein", "n darf höchstens 100000 sein"}));
}

TEST_F(StatistikTabTest, BayesTaskWithItsWorkedSolution)
{
    waehle("TestenmitBayes");
    EXPECT_EQ(tab.LabelBayesAnzMerkmal->text(), QStringLiteral("Anzahl k (1 bis 100)"));
    EXPECT_EQ(tab.StringGridBayes->cells(1, 0), QStringLiteral("Anteil ai"));
    zellenLesbar(*tab.StringGridBayes);
    spin("SpinEditBayesStichprobenUmfang", 10);
    // k counts items within the sample, so its upper limit follows the sample size down from 100
    // to 10.
    EXPECT_EQ(tab.LabelBayesAnzMerkmal->text(), QStringLiteral("Anzahl k (1 bis 10)"));
    EXPECT_EQ(tab.SpinEditBayesAnzMerkmal->value(), 10);
    spin("SpinEditBayesAnzMerkmal", 3);
    spin("SpinEditBayesHersteller", 2);
    // A row is one supplier: its share in column 1, its probability for the feature in column 2.
    // Fractions and decimals are mixed to have both notations read.
    const char* zellen[2][2] = {{"0,5", "1/6"}, {"0,5", "0,25"}};
    for (int z = 0; z < 2; ++z)
        for (int s = 0; s < 2; ++s)
            tab.StringGridBayes->setCells(s + 1, z + 1, QString::fromUtf8(zellen[z][s]));
    // Gives the result as well as the worked steps, without the calculate button having been
    // clicked before.
    klick("BitBtnStatistikLoesungsweg");
    EXPECT_TRUE(recorder.meldungen.empty());
    // For n = 10 and k = 3 the binomial probabilities are about 0,1550 with p = 1/6 and 0,2503
    // with p = 0,25. The shares are equal and cancel, so supplier 2 gets 0,2503 / (0,1550 +
    // 0,2503), about 0,6175.
    EXPECT_TRUE(zeile("EditBayesErgebnis").startsWith(QStringLiteral("0,617")));
    const QStringList weg = memo("MemoBayesErgebnis");
    ASSERT_EQ(weg.size(), 6);
    EXPECT_EQ(weg[0], QStringLiteral("Die Wahrscheinlichkeit p, dass die Lieferung vom Hersteller 2 stammt, berechnet sich nach Bayes:"));

    // Five suppliers: the grid grows, the supplier number may reach 5.
    spin("SpinEditBayesAnzHersteller", 5);
    EXPECT_EQ(tab.StringGridBayes->rowCount(), 6);
    EXPECT_EQ(tab.StringGridBayes->cells(0, 5), QStringLiteral("5"));
    // The supplier asked for has to be a row of the grid, so its limit moves together with the
    // number of suppliers.
    EXPECT_EQ(tab.SpinEditBayesHersteller->maxValue(), 5);
    spin("SpinEditBayesAnzHersteller", 2);
    EXPECT_EQ(tab.SpinEditBayesHersteller->value(), 2);

    // Shares that do not add up to 1.
    tab.StringGridBayes->setCells(1, 2, QStringLiteral("0,6"));
    // The shares are now 0,5 + 0,6 = 1,1. The refusal must also clear the probability left from
    // the calculation above.
    klick("BitBtnStatistikBerechne");
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Die Summe der Anteile muss 1 betragen"});
    EXPECT_TRUE(zeile("EditBayesErgebnis").isEmpty());
}

TEST_F(StatistikTabTest, SampleGridsFollowTheTestsAndKeepTheirFiles)
{
    // The two-sample t-test gives the grids a frequency column and keeps it.
    waehle("ZweiStichprobentestZweiseitig");
    EXPECT_EQ(tab.StringGridStichprobe1->colCount(), 3);
    EXPECT_EQ(tab.StringGridStichprobe1->cells(2, 0), QStringLiteral("Anzahl"));
    tab.StringGridStichprobe1->setCells(1, 1, QStringLiteral("4"));
    waehle("Zweistichprobentestrechtseinseitig");
    // Changing between two tests of the same family leaves the grid layout as it is, so the typed
    // sample survives.
    EXPECT_EQ(tab.StringGridStichprobe1->cells(1, 1), QStringLiteral("4"));
    // Wilcoxon cuts both grids to two columns; back again they are emptied.
    waehle("ZweiseitigWilcoxon");
    EXPECT_EQ(tab.StringGridStichprobe1->colCount(), 2);
    EXPECT_EQ(tab.StringGridStichprobe2->colCount(), 2);
    waehle("ZweiStichprobentestZweiseitig");
    EXPECT_EQ(tab.StringGridStichprobe1->colCount(), 3);
    // The value 4 typed earlier must not reappear: a sample from the two-column layout has no
    // frequencies to go with it.
    EXPECT_TRUE(tab.StringGridStichprobe1->cells(1, 1).isEmpty());

    // A two-column sample is saved as a sample file and read back.
    waehle("ZweiseitigWilcoxon");
    QTemporaryDir dir;
    const std::string datei = QDir(dir.path()).filePath(QStringLiteral("probe.sti")).toStdString();
    // Replaces the file dialog and serves saving and opening with the same path. It also checks
    // that the tab asks for the sample kind of file.
    tab.dateiWahl = [&](bool, TStatistikDatei art) -> std::optional<std::string> {
        EXPECT_EQ(art, TStatistikDatei::stichprobe);
        return datei;
    };
    spin("SpinEditStichprobe1", 3);
    for (int z = 1; z <= 3; ++z)
        tab.StringGridStichprobe1->setCells(1, z, QString::number(z * 2));
    klick("BitBtnStichprobe1Speichern");
    klick("BitBtnStichprobe1Loeschen");
    EXPECT_TRUE(tab.StringGridStichprobe1->cells(1, 2).isEmpty());
    // A size other than the saved one, so that the 3 found after opening can only come from the
    // file.
    spin("SpinEditStichprobe1", 5);
    klick("BitBtnStichprobe1Oeffnen");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(tab.SpinEditStichprobe1->value(), 3);
    // Three values and the heading row; the row numbers in column 0 have to be right again as
    // well.
    EXPECT_EQ(tab.StringGridStichprobe1->rowCount(), 4);
    EXPECT_EQ(tab.StringGridStichprobe1->cells(1, 3), QStringLiteral("6"));
    EXPECT_EQ(tab.StringGridStichprobe1->cells(0, 3), QStringLiteral("3"));

    // A file of another kind is refused and leaves the grid.
    const std::string falsch = QDir(dir.path()).filePath(QStringLiteral("paare.wrt")).toStdString();
    tab.dateiWahl = [&](bool, TStatistikDatei) -> std::optional<std::string> { return falsch; };
    // Writes a real file of pairs, so the refusal that follows is due to the content kind and not
    // to a missing file.
    klick("BitBtnStichprobexySpeichern");
    tab.dateiWahl = [&](bool, TStatistikDatei) -> std::optional<std::string> { return falsch; };
    klick("BitBtnStichprobe1Oeffnen");
    ASSERT_EQ(recorder.meldungen.size(), 1u);
    // The last value of the sample read before is still there, so the refusal came before the grid
    // was touched.
    EXPECT_EQ(tab.StringGridStichprobe1->cells(1, 3), QStringLiteral("6"));
}

// "Übertragen" of the mean, sign and rank-sum tests reads the sample
// grids: a cell beyond the range or with too many digits is selected and
// named with its row and column (and the sample where there are two), and
// nothing is written; corrected, the grid gives its values as before.
TEST_F(StatistikTabTest, SampleGridsNameTheCellBeyondTheRange)
{
    const std::string bereich = "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.";
    const std::string stellen = "Die Zahl hat zu viele Stellen, um exakt damit zu rechnen.";
    // 3000 decimal places. The size of the number is well within the range, so the digit count is
    // the sole reason for refusing it.
    const QString lang = QStringLiteral("0,4") + QString(2999, QLatin1Char('7'));
    using TZeilen = std::vector<std::vector<QString>>;
    struct Fall {
        const char* eintrag;
        std::vector<std::pair<const char*, TZeilen>> gitter;  // grid number ("xy", "1", "2") and rows
        const char* schlecht;
        // Column first as in cells(), whereas the message names the row first.
        int spalte, zeile;
        QString text;
        std::string meldung;
        const char* ziel;  // the field written from the grid
        QString wert;      // its text from the corrected grid
    };
    // The corrected values can be followed by hand. Values 1, 3, 5 with frequencies 2, 1, 1 have
    // the mean 10 / 4 = 2,5; the pairs contain one tie and leave 2 signs; the second sample 1, 3
    // has the mean 2; and 1, 2 take the ranks 1 + 2 = 3 ahead of 3, 4. 1E-5000 is too close to 0
    // and has to be refused, not rounded to 0.
    const Fall faelle[] = {
        {"Rechtseinseitig_t", {{"xy", {{"1", "2"}, {"3", "1"}, {"5", "1"}}}}, "xy", 1, 2, QStringLiteral("1E5000"),
         "Fehler in der 2. Zeile und 1. Spalte: " + bereich, "LabeledEditStichprobenMittelwertStudent",
         QStringLiteral("2,5")},
        {"ZweiseitigNormal", {{"xy", {{"1", "2"}, {"3", "1"}, {"5", "1"}}}}, "xy", 2, 3, QStringLiteral("1E-5000"),
         "Fehler in der 3. Zeile und 2. Spalte: " + bereich, "LabeledEditNormalverteilungsTestStichprobenMittelwert",
         QStringLiteral("2,5")},
        {"ZweiseitigVorzeichen", {{"xy", {{"1", "2"}, {"3", "3"}, {"5", "4"}}}}, "xy", 2, 3, QStringLiteral("1E-5000"),
         "Fehler in der 3. Zeile und 2. Spalte: " + bereich, "LabeledEditVorzeichen", QStringLiteral("2")},
        {"ZweiStichprobentestZweiseitig", {{"1", {{"4", "1"}, {"6", "1"}}}, {"2", {{"1", "1"}, {"3", "1"}}}}, "2", 1, 2,
         QStringLiteral("-1E5000"), "Fehler in der 2. Zeile und 1. Spalte der 2. Matrix: " + bereich,
         "LabeledEditStichprobe2ErwartungswertStudent", QStringLiteral("2")},
        {"ZweiseitigWilcoxon", {{"1", {{"1"}, {"2"}}}, {"2", {{"3"}, {"4"}}}}, "1", 1, 1, lang,
         "Fehler in der 1. Zeile und 1. Spalte der 1. Matrix: " + stellen, "LabeledEditRangsumme1", QStringLiteral("3")},
    };
    const auto gitter = [this](const std::string& nummer) {
        return finde<TStringGrid>(("StringGridStichprobe" + nummer).c_str());
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        waehle(f.eintrag);
        klick("BitBtnDateneingabe");
        for (const auto& [nummer, zeilen] : f.gitter) {
            // The size comes first, so that the rows exist before cells are written into them.
            spin(("SpinEditStichprobe" + std::string(nummer)).c_str(), static_cast<int>(zeilen.size()));
            TStringGrid* g = gitter(nummer);
            for (std::size_t z = 0; z < zeilen.size(); ++z)
                for (std::size_t c = 0; c < zeilen[z].size(); ++c)
                    g->setCells(static_cast<int>(c) + 1, static_cast<int>(z) + 1, zeilen[z][c]);
        }
        // Emptied beforehand; otherwise a text already in the field would hide whether the refused
        // transfer wrote something.
        tippen(f.ziel, QString());
        TStringGrid* g = gitter(f.schlecht);
        // Kept so that the same grid can be repaired below, with the one cell as the only
        // difference between refusal and success.
        const QString richtig = g->cells(f.spalte, f.zeile);
        g->setCells(f.spalte, f.zeile, f.text);
        recorder.meldungen.clear();
        klick("BitBtnUebertragen");
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        // The faulty cell becomes the current one, which takes the user straight to the place
        // named in the message.
        EXPECT_EQ(g->currentRow(), f.zeile);
        EXPECT_EQ(g->currentColumn(), f.spalte);
        EXPECT_TRUE(text(f.ziel).isEmpty());
        g->setCells(f.spalte, f.zeile, richtig);
        recorder.meldungen.clear();
        klick("BitBtnUebertragen");
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(text(f.ziel), f.wert);
        // Closes the entry again so that the next case can open it from the same starting state.
        klick("BitBtnDateneingabeSchliessen");
    }
}

} // namespace

}  // namespace test_statistikTabTest
