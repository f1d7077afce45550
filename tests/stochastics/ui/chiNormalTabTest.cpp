// The tests for normality and the probability paper of tab Stochastik II,
// driven by objectName with the demonstration window and a plotter: the
// class controls, "Berechne", "Berechne-Zeichne" and the demonstrations.

#include "platform/ui/stringgrid.h"
#include "stochastics/ui/stochastikFormular.h"
#include "statistikTabHilfe.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace test_chiNormalTabTest {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds the drawing window to the plotter fixture. The tests reach widgets by name through the base
// class's helpers, read the messages and waits from recorder, and compare the shared records
// analysis and statistik with what the tab shows.
class ChiNormalTabTest : public StatistikTabMitPlotter {
protected:
    void SetUp() override
    {
        StatistikTabMitPlotter::SetUp();
        form = std::make_unique<TFormStochastik>();
        // The global pointer borrows the window and the fixture keeps ownership, so the pointer is
        // valid only between SetUp and TearDown.
        FormStochastik = form.get();
    }
    void TearDown() override
    {
        // The pointer is cleared before the base class tears down, so nothing running there can
        // reach the window through it. The window itself lives on until the fixture object is
        // destroyed.
        FormStochastik = nullptr;
        StatistikTabMitPlotter::TearDown();
    }
    // isVisibleTo tells whether the widget would show if the tab did, so the answer does not
    // depend on the tab being open on the screen.
    bool sichtbar(const char* name) { return finde<QWidget>(name)->isVisibleTo(&tab); }

    // The values with their counts into the sample grid.
    void daten(const std::vector<std::pair<const char*, int>>& zeilen)
    {
        // The row count is set before the cells are filled, so that the grid has a row for each
        // pair. Row 0 holds the headings, hence r starts at 1; column 1 takes the value and column
        // 2 its count.
        spin("SpinEditStichprobexy", static_cast<int>(zeilen.size()));
        auto* g = finde<TStringGrid>("StringGridStichprobexy");
        int r = 1;
        for (const auto& [wert, anzahl] : zeilen) {
            g->setCells(1, r, QString::fromUtf8(wert));
            g->setCells(2, r, QString::number(anzahl));
            ++r;
        }
    }
    // 52 data on 1 .. 10, bell-shaped.
    void glocke()
    {
        klick("BitBtnDateneingabe");
        daten({{"1", 2}, {"2", 3}, {"3", 5}, {"4", 8}, {"5", 10}, {"6", 9}, {"7", 7}, {"8", 4}, {"9", 3}, {"10", 1}});
    }
    void klassenAnzahl(int k)
    {
        // The mode comes first because switching it also changes the limits of the spin edit. In
        // the mode "average number per class" the lowest value is 5, so a k of 3 set too early
        // would not survive.
        finde<QRadioButton>("RadioButtonKlassenanzahl")->click();
        spin("SpinEditTestAufNormalverteilung", k);
    }
    // Every wait of a demonstration is answered by the button's label
    // "Weiter", or at wait beenden by "Beenden".
    void demonstrieren(int beenden = 0)
    {
        // The handler outlives this call inside recorder, so beenden is captured by value. Waits
        // are numbered from 1, so the default 0 matches none of them and the demonstration runs
        // through all its steps.
        recorder.beimWarten = [this, beenden](int nummer) {
            klick(nummer == beenden ? "BitBtnStatistikZeichne" : "BitBtnStatistikDemo");
        };
        // This click returns only when the demonstration is over; the handler's clicks happen
        // inside it. The handler therefore has to be in place before.
        klick("BitBtnStatistikDemo");
    }

    std::unique_ptr<TFormStochastik> form;
};

TEST_F(ChiNormalTabTest, ClassControlsFollowTheMode)
{
    auto* wert = finde<TSpinEdit>("SpinEditTestAufNormalverteilung");
    auto* label = finde<QLabel>("LabelTestaufNormalverteilung");
    EXPECT_TRUE(finde<QRadioButton>("RadioButtonDurchschnittAnzahl")->isChecked());
    EXPECT_EQ(wert->value(), 5);

    // 80 fits the average mode (5 to 100) but not the number of classes (3 to 50), so the switch
    // has to pull the value down to 50.
    wert->setMaxValue(100);
    wert->setValue(80);
    finde<QRadioButton>("RadioButtonKlassenanzahl")->click();
    EXPECT_EQ(label->text(), QStringLiteral("Anzahl von Klassen (3 bis 50)"));
    EXPECT_EQ(wert->value(), 50);
    EXPECT_EQ(wert->minValue(), 3);
    // 3 is the lowest number of classes but lies below the 5 of the average mode; the return to
    // that mode further down must therefore lift it to 5.
    wert->setValue(3);

    finde<QRadioButton>("RadioButtonKlassenBreite")->click();
    EXPECT_EQ(label->text(), QStringLiteral("Breite einer Klasse angeben"));
    // The class width is typed into an edit field that takes the place of the spin edit. isHidden
    // reads the widget's own state, whether or not its parents are shown.
    EXPECT_TRUE(wert->isHidden());
    EXPECT_FALSE(finde<QWidget>("EditKlassenBreite")->isHidden());

    finde<QRadioButton>("RadioButtonDurchschnittAnzahl")->click();
    EXPECT_EQ(label->text(), QStringLiteral("Durchschnittliche Anzahl von Daten pro Klasse (5 bis 100)"));
    EXPECT_EQ(wert->value(), 5);
    EXPECT_EQ(wert->maxValue(), 100);
    EXPECT_FALSE(wert->isHidden());
    EXPECT_TRUE(finde<QWidget>("EditKlassenBreite")->isHidden());
}

TEST_F(ChiNormalTabTest, ChiSquareTestComputesDecidesAndDraws)
{
    waehlen("normalTestMitChiQuadrat");
    EXPECT_EQ(finde<QGroupBox>("GroupBoxTestAufnormalverteilung")->title(),
              QStringLiteral("Test von Daten auf Normalverteilung (mit Chi-Quadrat-Test)"));
    for (const char* g : {"GroupBoxTestAufnormalverteilung", "PanelSignifikanzNiveauTest", "PanelStichprobexy",
                          "LabeledEditChiQuadratTestGroesse", "BitBtnStatistikDemo", "MemoTestErlaeuterung"})
        EXPECT_TRUE(sichtbar(g)) << g;
    EXPECT_EQ(memo("MemoTestErlaeuterung").size(), 5);
    // In this test the radio button for the acceptance region chooses a different picture, the
    // data against the tested distribution, and its tool tip has to say so.
    EXPECT_EQ(finde<QRadioButton>("RadioButtonAnnahmebereich")->toolTip(),
              QStringLiteral("Tatsächliche und getestete Verteilung"));
    glocke();
    // Six classes give 6 - 1 - 2 = 3 degrees of freedom, as mean and standard deviation are
    // estimated from the data. The statistic 3,72 stays below the bound 7,81, so normality is not
    // rejected.
    klassenAnzahl(6);
    klick("BitBtnStatistikBerechne");
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    // Only the leading digits are compared, which leaves the last decimals of the result free to
    // differ by rounding.
    EXPECT_TRUE(text("LabeledEditChiQuadratTestGroesse").startsWith(QStringLiteral("3,72128570704")));
    EXPECT_EQ(text("LabeledEditChiQuadratFreiheitsgrad"), QStringLiteral("3"));
    EXPECT_EQ(zeile("EditBereich1"), QStringLiteral("Ablehnungsbereich: Testgröße > 7,814728"));
    EXPECT_TRUE(zeile("EditBereich2").startsWith(QStringLiteral("Getestete Verteilung: ")));
    ASSERT_EQ(memo("MemoTestergebnis").size(), 1);
    EXPECT_TRUE(memo("MemoTestergebnis")[0].contains(QStringLiteral("nicht zu verwerfen")));
    EXPECT_EQ(analysis.freiheitsgrad, 3);

    // The rejection region hatched under the chi-square density; the
    // acceptance choice draws the data's histogram with the tested density.
    klick("BitBtnStatistikZeichne");
    EXPECT_EQ(letzterGraph(plotter).art, TAlgorithmenArt::schraffiereRechts);
    finde<QRadioButton>("RadioButtonAnnahmebereich")->click();
    klick("BitBtnStatistikZeichne");
    EXPECT_EQ(letzterGraph(plotter).art, TAlgorithmenArt::histogramm);
    // The six classes leave five entries in the point list, one fewer than there are classes.
    EXPECT_EQ(analysis.punktListe.count(), 5);
}

TEST_F(ChiNormalTabTest, RefusalsLeaveTheOutputsEmpty)
{
    // One refused input: the menu entry, the sample, the number of classes and the one message
    // expected.
    struct Fall {
        const char* eintrag;
        std::vector<std::pair<const char*, int>> daten;
        int klassen;
        std::string meldung;
    };
    const std::string gleich = "Alle Daten sind gleich - eine Klasseneinteilung ist nicht möglich";
    // Three classes would leave 3 - 3 = 0 degrees of freedom. The samples with 7 fill two rows
    // with the same value, so equality has to be judged by the values and not by the number of
    // rows.
    const Fall faelle[] = {
        {"normalTestMitChiQuadrat", {{"1", 3}, {"2", 3}, {"3", 3}}, 3, "Für den Test sind mindestens 4 Klassen nötig"},
        {"normalTestMitChiQuadrat", {{"7", 3}, {"7", 4}}, 5, gleich},
        {"normalTestGraphisch", {{"7", 3}, {"7", 4}}, 5, gleich},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        // The recorder keeps its messages from case to case; without clearing, ElementsAre would
        // also meet those of the cases before.
        recorder.meldungen.clear();
        waehlen(f.eintrag);
        klick("BitBtnDateneingabe");
        daten(f.daten);
        klassenAnzahl(f.klassen);
        // "Berechne-Zeichne" serves both tests, since the graphical one hides "Berechne". It also
        // lets the last check show that a refusal opens no window.
        klick("BitBtnStatistikZeichne");
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        EXPECT_TRUE(text("LabeledEditChiQuadratTestGroesse").isEmpty());
        EXPECT_TRUE(zeile("EditBereich1").isEmpty());
        EXPECT_TRUE(memo("MemoTestergebnis").isEmpty());
        EXPECT_FALSE(form->isVisible());
    }
}

// The tests for normality: a cell of the sample beyond the range is named
// and selected, and a class width beyond the range gets the program's
// range message; nothing is computed. A width in the range computes.
TEST_F(ChiNormalTabTest, CellAndClassWidthBeyondTheRange)
{
    // The part shared by both messages: for a cell the program puts row and column in front, for
    // the class width it stands alone.
    const std::string bereich = "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.";
    waehlen("normalTestMitChiQuadrat");
    glocke();
    auto* g = finde<TStringGrid>("StringGridStichprobexy");
    finde<QRadioButton>("RadioButtonKlassenBreite")->click();
    auto* breite = finde<QLineEdit>("EditKlassenBreite");
    // A valid width, so that the cell is the only fault in the first loop.
    breite->setText(QStringLiteral("2"));
    // 1E5000 overflows even an 80-bit number and 1E-5000 underflows to 0. As 0 itself is allowed,
    // the second must be recognised before it passes for one.
    for (const char* jenseits : {"1E5000", "1E-5000"}) {
        SCOPED_TRACE(jenseits);
        // setCells takes the column first, so (1, 4) is the cell the message calls row 4, column
        // 1.
        g->setCells(1, 4, QString::fromLatin1(jenseits));
        recorder.meldungen.clear();
        klick("BitBtnStatistikBerechne");
        EXPECT_THAT(recorder.meldungen, ElementsAre("Fehler in der 4. Zeile und 1. Spalte: " + bereich));
        EXPECT_EQ(g->currentRow(), 4);
        EXPECT_EQ(g->currentColumn(), 1);
        EXPECT_TRUE(text("LabeledEditChiQuadratTestGroesse").isEmpty());
    }
    // Puts back the value 4 that the sample has in its fourth row; from here on only the width is
    // at fault.
    g->setCells(1, 4, QStringLiteral("4"));
    for (const char* jenseits : {"1E5000", "1E-5000"}) {
        SCOPED_TRACE(jenseits);
        breite->setText(QString::fromLatin1(jenseits));
        recorder.meldungen.clear();
        klick("BitBtnStatistikBerechne");
        EXPECT_THAT(recorder.meldungen, ElementsAre(bereich));
        EXPECT_TRUE(text("LabeledEditChiQuadratTestGroesse").isEmpty());
    }
    // The counter-check: with the same data and a width in the range the statistic appears, so the
    // refusals came from the input and left nothing blocked.
    breite->setText(QStringLiteral("2"));
    recorder.meldungen.clear();
    klick("BitBtnStatistikBerechne");
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    EXPECT_FALSE(text("LabeledEditChiQuadratTestGroesse").isEmpty());
}

TEST_F(ChiNormalTabTest, GraphicalTestDrawsOnProbabilityPaper)
{
    waehlen("normalTestGraphisch");
    EXPECT_FALSE(sichtbar("BitBtnStatistikBerechne"));
    EXPECT_TRUE(sichtbar("GroupBoxTestAufnormalverteilung"));
    // The window has not been opened yet, so isVisible would be false for its children in any
    // case; isHidden shows whether the set-up has switched them on.
    EXPECT_FALSE(form->EditInfo->isHidden());
    EXPECT_FALSE(form->GroupBoxHochachse->isHidden());
    glocke();
    klassenAnzahl(5);
    klick("BitBtnStatistikZeichne");
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->berechnungStatistik, TBerechnungStatistik::berechneTestAufNormalverteilungGraphisch);
    // Five classes give four points on the paper.
    EXPECT_EQ(analysis.punktListe.count(), 4);
    EXPECT_EQ(statistik.minwert, 1);
    EXPECT_EQ(statistik.maxwert, 10);
    // The decision text checked below names 0,99 as its threshold, so the sample has to correlate
    // at least that well.
    EXPECT_GT(statistik.korrelation, 0.99L);
    EXPECT_TRUE(zeile("EditBereich1").startsWith(QStringLiteral("Mittelwert: ")));
    EXPECT_TRUE(zeile("EditBereich2").endsWith(QStringLiteral(", deshalb Entscheidung für Normalverteilung (ab 0,99)")));
    EXPECT_TRUE(form->EditInfo->text().startsWith(QStringLiteral("Ausgleichsgerade: y=")));

    // Three classes leave two points: no decision.
    klassenAnzahl(3);
    klick("BitBtnStatistikZeichne");
    EXPECT_EQ(zeile("EditBereich1"), QStringLiteral("Der Test ist sinnlos, da zu wenig Klassen vorhanden sind."));
}

TEST_F(ChiNormalTabTest, ProbabilityPaperIsDrawnEmpty)
{
    waehlen("Wahrscheinlichkeitspapier");
    EXPECT_FALSE(sichtbar("BitBtnStatistikBerechne"));
    // No sample is entered before: the paper has to be drawn without data and without a message.
    klick("BitBtnStatistikZeichne");
    EXPECT_THAT(recorder.meldungen, IsEmpty());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->berechnungStatistik, TBerechnungStatistik::berechneWrPapier);
    // The z axis at the left edge with its labels.
    const QImage bild = form->bild().picture();
    int schwarz = 0;
    // Counts the black pixels in the one column where the axis should stand. More than half the
    // height must be black, at least 201 of 400 for example, which scattered marks or labels would
    // hardly reach.
    for (int y = 0; y < bild.height(); ++y)
        if (bild.pixelColor(form->zeichnung().achsenStelle, y) == Qt::black)
            ++schwarz;
    EXPECT_GT(schwarz, bild.height() / 2);
}

TEST_F(ChiNormalTabTest, DemonstrationsWaitAtEachStep)
{
    // The two demonstrations differ in their number of steps and in how they label the first
    // class.
    struct Fall {
        const char* eintrag;
        int klassen;
        int schritte;
        const char* ersteKlasse;
    };
    for (const Fall& f : {Fall{"normalTestMitChiQuadrat", 6, 4, "unter 1"}, Fall{"normalTestGraphisch", 5, 3, "bis 1"}}) {
        SCOPED_TRACE(f.eintrag);
        waehlen(f.eintrag);
        glocke();
        klassenAnzahl(f.klassen);
        // The count runs on across demonstrations, so it is set to 0 before each one that is
        // checked.
        recorder.anzahlWarten = 0;
        demonstrieren();
        EXPECT_EQ(recorder.anzahlWarten, f.schritte);
        EXPECT_THAT(recorder.meldungen, IsEmpty());
        // During the demonstration these two buttons serve as "Weiter" and "Beenden"; their usual
        // captions must be back afterwards.
        EXPECT_EQ(finde<QPushButton>("BitBtnStatistikDemo")->text(), QStringLiteral("Demonstration"));
        EXPECT_EQ(finde<QPushButton>("BitBtnStatistikZeichne")->text(), QStringLiteral("Berechne-Zeichne"));
        EXPECT_EQ(finde<TStringGrid>("StringGridChiNormalDemo")->cells(0, 1), QString::fromUtf8(f.ersteKlasse));
        EXPECT_FALSE(zeile("EditBereich1").isEmpty());

        // "Beenden" at the first wait: the rest runs through unseen.
        recorder.anzahlWarten = 0;
        // The handler ends the demonstration at wait 1. No second wait may follow, yet the result
        // lines must still be filled.
        demonstrieren(1);
        EXPECT_EQ(recorder.anzahlWarten, 1);
        EXPECT_FALSE(statistik.demo);
        EXPECT_FALSE(zeile("EditBereich1").isEmpty());
        EXPECT_EQ(finde<QPushButton>("BitBtnStatistikZeichne")->text(), QStringLiteral("Berechne-Zeichne"));
    }
}

} // namespace

}  // namespace test_chiNormalTabTest
