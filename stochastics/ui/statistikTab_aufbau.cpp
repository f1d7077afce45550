// The layout of tab Stochastik II: on the left the input group of each
// test (only the chosen test's group is shown), the significance level,
// the data entry and the sample grids; on the right the results.

#include "stochastics/ui/statistikTab.h"

#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/steuerelemente.h"
#include "platform/ui/stringgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

using steuerelemente::balken;
using steuerelemente::benannt;
using steuerelemente::beschriftung;
using steuerelemente::edit;
using steuerelemente::gruppe;
using steuerelemente::knopf;
using steuerelemente::spin;

namespace {

// Makes a read-only line for a result. Only typing is blocked: the program can still set the text,
// and the connection below reacts to that. The field is also the context object of its own
// connection, so the lambda that captures the pointer is dropped together with the field.
QLineEdit* zeile(QWidget* parent, const char* name)
{
    auto* e = benannt(new QLineEdit(parent), name);
    e->setReadOnly(true);
    // A result longer than the line is read from its beginning.
    QObject::connect(e, &QLineEdit::textChanged, e, [e] { e->setCursorPosition(0); });
    return e;
}

// A sample panel: label and size above the grid, the three file buttons
// below it.
QWidget* stichprobenPanel(QWidget* parent, const char* name, const QString& text, const char* gridName,
                          TStringGrid*& grid, const char* spinName, TSpinEdit*& spinEdit,
                          const char* loeschen, QPushButton*& loeschenKnopf, const char* speichern,
                          QPushButton*& speichernKnopf, const char* oeffnen, QPushButton*& oeffnenKnopf)
{
    // The spin edit, the grid and the buttons go back to the caller through references to
    // pointers, so the tab's members are already set when the panel is returned. Everything
    // created here has p as its parent, so Qt deletes it together with the panel.
    auto* p = benannt(new QWidget(parent), name);
    auto* g = new QGridLayout(p);
    g->setContentsMargins(0, 0, 0, 0);
    // The layout has three columns because of the three buttons in the last row. The label takes
    // two of them and the size field the third, and the grid spans all three. An added button
    // would need wider spans in the rows above.
    g->addWidget(new QLabel(text, p), 0, 0, 1, 2);
    // The range 2 to 100 is repeated in the label texts that aufbauen passes in, so a new limit
    // has to be changed there as well. The start value 5 goes with the 6 rows of the grid, one of
    // them for the head.
    g->addWidget(spinEdit = spin(p, spinName, 2, 100, 5), 0, 2);
    g->addWidget(grid = TStatistikTab::gitter(p, gridName, 3, 6), 1, 0, 1, 3);
    g->addWidget(loeschenKnopf = knopf(p, loeschen, QStringLiteral("Löschen")), 2, 0);
    g->addWidget(speichernKnopf = knopf(p, speichern, QStringLiteral("Speichern")), 2, 1);
    g->addWidget(oeffnenKnopf = knopf(p, oeffnen, QStringLiteral("Öffnen")), 2, 2);
    return p;
}

} // namespace

// Creates a grid with the column count first, whereas QGridLayout takes the row first. Both counts
// include the head cells: 3 and 6, as for the chi-square table, leave 2 columns and 5 rows for
// data.
TStringGrid* TStatistikTab::gitter(QWidget* parent, const char* name, int spalten, int zeilen)
{
    auto* g = benannt(new TStringGrid(parent), name);
    g->setColCount(spalten);
    g->setRowCount(zeilen);
    return g;
}

// Creates the widgets of all tests in one pass and stores them in the members. It has to run
// before chiAnschliessen, which dereferences these pointers to connect buttons and fill the table
// heads. The order of the addWidget calls on links and rechts is the order on the screen from top
// to bottom.
void TStatistikTab::aufbauen()
{
    LabelStatistikMenue = aufgabenLabel();
    BitBtnStatistikBerechne = tabKnopf("BitBtnStatistikBerechne", QStringLiteral("Berechne"));
    // BitBtnStatistikDemoClick turns this button into "Beenden" during a demonstration and
    // afterwards writes this same text and tooltip back. A new wording has to be changed in both
    // places.
    BitBtnStatistikZeichne = tabKnopf("BitBtnStatistikZeichne", QStringLiteral("Berechne-Zeichne"));
    BitBtnStatistikZeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
    BitBtnStatistikLoesungsweg = tabKnopf("BitBtnStatistikLoesungsweg", QStringLiteral("Lösungsweg"));
    // The text is more than a label: BitBtnStatistikDemoClick compares it with "Demonstration" to
    // tell a start from a click on "Weiter". With another text here the first click would be taken
    // for "Weiter" and no demonstration would start.
    BitBtnStatistikDemo = tabKnopf("BitBtnStatistikDemo", QStringLiteral("Demonstration"));

    // The local variable hides the method of the same name from its own initializer on, so the
    // call needs this->.
    QWidget* inhalt = this->inhalt();
    auto* reihe = new QHBoxLayout(inhalt);
    reihe->setContentsMargins(0, 0, 0, 0);
    // Both columns are created without a parent and get one through addLayout below. The equal
    // stretch factors share the width evenly. All groups can stand in the same column because a Qt
    // layout gives hidden widgets no room.
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    reihe->addLayout(links, 1);
    reihe->addLayout(rechts, 1);

    // Fisher's test.
    GroupBoxFisher = fisherGruppeAufbauen(inhalt);
    links->addWidget(GroupBoxFisher);

    // Bayes supplier task.
    GroupBoxBayes = gruppe(inhalt, "GroupBoxBayes", QStringLiteral("Testen mit Bayes"));
    {
        // A layout constructed with the group as its parent becomes the group's layout at once.
        // Each label stands directly above its field: rows 0 and 2 hold the labels, rows 1 and 3
        // the spin edits.
        auto* g = new QGridLayout(GroupBoxBayes);
        g->addWidget(beschriftung(GroupBoxBayes, "LabelBayesAnzHersteller", QStringLiteral("Anzahl Hersteller (2 bis 5)")), 0, 0);
        g->addWidget(SpinEditBayesAnzHersteller = spin(GroupBoxBayes, "SpinEditBayesAnzHersteller", 2, 5, 2), 1, 0);
        g->addWidget(beschriftung(GroupBoxBayes, "LabelBayesHersteller", QStringLiteral("Berechnung für Hersteller i")), 0, 1);
        // The upper limit 2 equals the start value of SpinEditBayesAnzHersteller, so at the start
        // i cannot name a supplier that does not exist.
        g->addWidget(SpinEditBayesHersteller = spin(GroupBoxBayes, "SpinEditBayesHersteller", 1, 2, 2), 1, 1);
        g->addWidget(beschriftung(GroupBoxBayes, "LabelBayesStichprobenUmfang", QStringLiteral("Stichprobenumfang n (1 bis 1000)")), 2, 0);
        g->addWidget(SpinEditBayesStichprobenUmfang = spin(GroupBoxBayes, "SpinEditBayesStichprobenUmfang", 1, 1000, 100), 3, 0);
        g->addWidget(LabelBayesAnzMerkmal = beschriftung(GroupBoxBayes, "LabelBayesAnzMerkmal", QStringLiteral("Anzahl k (1 bis 1000)")), 2, 1);
        g->addWidget(SpinEditBayesAnzMerkmal = spin(GroupBoxBayes, "SpinEditBayesAnzMerkmal", 1, 1000, 10), 3, 1);
        // Three rows are enough for the head and for the two suppliers the tab starts with.
        g->addWidget(StringGridBayes = gitter(GroupBoxBayes, "StringGridBayes", 3, 3), 4, 0, 1, 2);
        MemoBayes = ausgabeMemo(GroupBoxBayes, "MemoBayes");
        // The second example can serve as a check of the calculation. Three sixes in ten throws
        // have the probability 0.1550 with the fair die (p = 1/6) and 0.2503 with the loaded one
        // (p = 0.25). The shares are equal and cancel out, so the result for supplier 2 is 0.2503
        // / (0.1550 + 0.2503), about 0.62.
        MemoBayes->setPlainText(QStringLiteral(
            "Ein Abnehmer erhält Lieferungen von mehreren Herstellern. Hersteller i liefert den Anteil ai\n"
            "aller Waren, seine Lieferungen enthalten fehlerhafte Stücke mit der Wahrscheinlichkeit pi.\n"
            "Eine Stichprobe vom Umfang n aus einer Lieferung enthält k fehlerhafte Stücke.\n"
            "Mit welcher Wahrscheinlichkeit stammt die Lieferung vom Hersteller i?\n"
            "\n"
            "Weiteres Beispiel: Von zwei Würfeln ist einer gezinkt, er zeigt die 6 mit p(6)=0,25.\n"
            "Ein Würfel wird gewählt und 10-mal geworfen, dabei fällt dreimal die 6.\n"
            "Mit welcher Wahrscheinlichkeit ist es der gezinkte Würfel?\n"
            "Eingaben: 2 Hersteller, Anteile 0,5 und 0,5, Fehlerquoten 1/6 und 0,25,\n"
            "n = 10, k = 3, Berechnung für Hersteller 2."));
        g->addWidget(MemoBayes, 5, 0, 1, 2);
    }
    links->addWidget(GroupBoxBayes);

    // Binomial significance tests.
    GroupBoxBinomialtest = gruppe(inhalt, "GroupBoxBinomialtest", QStringLiteral("Signifikanztest bei Binomialverteilung"));
    {
        auto* g = new QGridLayout(GroupBoxBinomialtest);
        g->addWidget(beschriftung(GroupBoxBinomialtest, "LabelAnzversucheBinomialTest", QStringLiteral("n Versuche (1 bis 100000)")), 0, 0);
        g->addWidget(SpinEditAnzversucheBinomialTest = spin(GroupBoxBinomialtest, "SpinEditAnzversucheBinomialTest", 1, 100000, 100), 1, 0);
        g->addWidget(LabeledEditBinomialtestErfolg =
                         edit(GroupBoxBinomialtest, "LabeledEditBinomialtestErfolg", QStringLiteral("p der Nullhypothese"), QStringLiteral("0,5")),
                     2, 0);
        // The bar counts in hundredths: position 50 of 100 belongs to the text "0,5" in the field
        // beside it. The two start values are set separately, so a change of one needs a change of
        // the other.
        g->addWidget(ScrollBarBinomialtestErfolg = balken(GroupBoxBinomialtest, "ScrollBarBinomialtestErfolg", 100, 50,
                                                          QStringLiteral("Wahrscheinlichkeit ändern")),
                     2, 1, Qt::AlignBottom);
    }
    links->addWidget(GroupBoxBinomialtest);

    // This has to come before the loop. The braced list copies the four group pointers at the
    // moment the loop starts, and nothing else in this method creates these groups.
    mittelwertGruppenAufbauen(inhalt);
    for (QGroupBox* g : {GroupBoxNormalVerteilungMittelwertTest, GroupBoxStudentTest,
                         GroupBoxStudentTestZweiStichproben, groupboxWilcoxon})
        links->addWidget(g);

    // Sign test.
    GroupBoxVorzeichentest = gruppe(inhalt, "GroupBoxVorzeichentest", QStringLiteral("Vorzeichentest"));
    {
        auto* g = new QGridLayout(GroupBoxVorzeichentest);
        // Both counts start empty, unlike p of the binomial test, because they can come from
        // typing or from the value pairs of the data entry, as the memo below tells the user.
        g->addWidget(LabeledEditVorzeichen = edit(GroupBoxVorzeichentest, "LabeledEditVorzeichen",
                                                  QStringLiteral("n (von 0 verschiedene Vorzeichen)"), QString()),
                     0, 0);
        g->addWidget(LabeledEditVorzeichenPlus = edit(GroupBoxVorzeichentest, "LabeledEditVorzeichenPlus",
                                                      QStringLiteral("Positive Vorzeichen"), QString()),
                     0, 1);
        MemoVorzeicheneingabe = ausgabeMemo(GroupBoxVorzeichentest, "MemoVorzeicheneingabe");
        MemoVorzeicheneingabe->setPlainText(QStringLiteral(
            "Geben Sie die Anzahl der von 0 verschiedenen Vorzeichen und die Anzahl der positiven Vorzeichen ein,\n"
            "oder öffnen Sie die Dateneingabe, geben Sie die Wertepaare der Stichprobe ein (oder laden Sie sie)\n"
            "und drücken Sie \"Vorzeichen\"."));
        g->addWidget(MemoVorzeicheneingabe, 1, 0, 1, 2);
    }
    links->addWidget(GroupBoxVorzeichentest);
    // chiGruppeAufbauen stores its group in a member and also returns it, so it can be built and
    // placed in one line. The position of this call fixes the place of the group between the sign
    // test and the normality test.
    links->addWidget(chiGruppeAufbauen(inhalt));
    links->addWidget(normalTestGruppeAufbauen(inhalt));

    // Significance level.
    PanelSignifikanzNiveauTest = benannt(new QWidget(inhalt), "PanelSignifikanzNiveauTest");
    {
        // The level stands in a panel of its own, outside the test groups, so that it can be shown
        // together with different tests. chiTestAktivieren only makes it visible and leaves the
        // typed value alone.
        auto* g = new QHBoxLayout(PanelSignifikanzNiveauTest);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(LabeledEditSignifikanzNiveauTest = edit(PanelSignifikanzNiveauTest, "LabeledEditSignifikanzNiveauTest",
                                                             QStringLiteral("Signifikanzniveau (bis 0,5)"), QStringLiteral("0,05")));
        // The scale is the same as for the binomial p: position 5 is 0,05, and the end of the bar
        // at 50 is the limit 0,5 named in the label.
        g->addWidget(ScrollBarSignifikanzNiveauTest = balken(PanelSignifikanzNiveauTest, "ScrollBarSignifikanzNiveauTest", 50, 5,
                                                             QStringLiteral("Signifikanzniveau ändern")),
                     0, Qt::AlignBottom);
    }
    links->addWidget(PanelSignifikanzNiveauTest);

    // Data entry and the sample grids.
    GroupboxDateneingabe = gruppe(inhalt, "GroupboxDateneingabe", QStringLiteral("Dateneingabe öffnen/schließen"));
    {
        auto* g = new QHBoxLayout(GroupboxDateneingabe);
        g->addWidget(BitBtnDateneingabe = knopf(GroupboxDateneingabe, "BitBtnDateneingabe", QStringLiteral("Dateneingabe öffnen")));
        g->addWidget(BitBtnDateneingabeSchliessen = knopf(GroupboxDateneingabe, "BitBtnDateneingabeSchliessen",
                                                          QStringLiteral("Dateneingabe schließen"), false));
        g->addWidget(BitBtnUebertragen = knopf(GroupboxDateneingabe, "BitBtnUebertragen", QStringLiteral("Berechnen - Übertragen"), false));
    }
    links->addWidget(GroupboxDateneingabe);
    // The helper fills the members passed as arguments while it runs, and its return value fills
    // the panel member. This table also feeds the normality tests, which is why
    // tabellenButtonsAktivieren locks its three buttons for them.
    PanelStichprobexy = stichprobenPanel(inhalt, "PanelStichprobexy", QStringLiteral("Stichprobe (2 bis 100 Werte/-paare) "),
                                         "StringGridStichprobexy", StringGridStichprobexy, "SpinEditStichprobexy",
                                         SpinEditStichprobexy, "BitBtnStichprobexyLoeschen", BitBtnStichprobexyLoeschen,
                                         "BitBtnStichprobexySpeichern", BitBtnStichprobexySpeichern,
                                         "BitBtnStichprobexyOeffnen", BitBtnStichprobexyOeffnen);
    PanelStichprobe1 = stichprobenPanel(inhalt, "PanelStichprobe1", QStringLiteral("1. Stichprobe (2 bis 100 Werte)"),
                                        "StringGridStichprobe1", StringGridStichprobe1, "SpinEditStichprobe1",
                                        SpinEditStichprobe1, "BitBtnStichprobe1Loeschen", BitBtnStichprobe1Loeschen,
                                        "BitBtnStichprobe1Speichern", BitBtnStichprobe1Speichern,
                                        "BitBtnStichprobe1Oeffnen", BitBtnStichprobe1Oeffnen);
    PanelStichprobe2 = stichprobenPanel(inhalt, "PanelStichprobe2", QStringLiteral("2. Stichprobe (2 bis 100 Werte)"),
                                        "StringGridStichprobe2", StringGridStichprobe2, "SpinEditStichprobe2",
                                        SpinEditStichprobe2, "BitBtnStichprobe2Loeschen", BitBtnStichprobe2Loeschen,
                                        "BitBtnStichprobe2Speichern", BitBtnStichprobe2Speichern,
                                        "BitBtnStichprobe2Oeffnen", BitBtnStichprobe2Oeffnen);
    // The three panels share one row. Their pointers are copied into the list of the loop, so the
    // loop has to follow the three calls above.
    auto* proben = new QHBoxLayout;
    for (QWidget* p : {PanelStichprobexy, PanelStichprobe1, PanelStichprobe2})
        proben->addWidget(p);
    links->addLayout(proben);
    // The stretch takes up the free height, so the visible groups stay together at the top instead
    // of being spread over the column.
    links->addStretch(1);

    // Results of Fisher's and of the Bayes task.
    GroupBoxFisherErgebnis = gruppe(inhalt, "GroupBoxFisherErgebnis", QStringLiteral("Test von Fisher - Ergebnisse"));
    {
        auto* g = new QVBoxLayout(GroupBoxFisherErgebnis);
        g->addWidget(MemoFisherErgebnisse = ausgabeMemo(GroupBoxFisherErgebnis, "MemoFisherErgebnisse"));
        g->addWidget(MemoFisherLoesungsweg = ausgabeMemo(GroupBoxFisherErgebnis, "MemoFisherLoesungsweg"));
    }
    rechts->addWidget(GroupBoxFisherErgebnis);
    GroupBoxErgebnisBayes = gruppe(inhalt, "GroupBoxErgebnisBayes", QStringLiteral("Testen mit Bayes - Ergebnisse"));
    {
        auto* g = new QVBoxLayout(GroupBoxErgebnisBayes);
        g->addWidget(EditBayesErgebnis = zeile(GroupBoxErgebnisBayes, "EditBayesErgebnis"));
        MemoBayesErgebnis = ausgabeMemo(GroupBoxErgebnisBayes, "MemoBayesErgebnis");
        // With the scroll bar always present the width for the text stays the same, and lines do
        // not wrap anew when the result grows beyond the visible height.
        MemoBayesErgebnis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        g->addWidget(MemoBayesErgebnis);
    }
    rechts->addWidget(GroupBoxErgebnisBayes);

    // Results of the tests.
    GroupBoxTestergebnisse = gruppe(inhalt, "GroupBoxTestergebnisse", QStringLiteral("Annahmebereich"));
    {
        // Both columns of this layout are needed for the paired fields in rows 2 and 7; everything
        // else spans the full width. The group is shared by several tests, so which of its parts
        // are visible depends on the chosen test.
        auto* g = new QGridLayout(GroupBoxTestergebnisse);
        g->addWidget(EditBereich1 = zeile(GroupBoxTestergebnisse, "EditBereich1"), 0, 0, 1, 2);
        g->addWidget(EditBereich2 = zeile(GroupBoxTestergebnisse, "EditBereich2"), 1, 0, 1, 2);
        g->addWidget(LabeledEditFehlerArt1 = edit(GroupBoxTestergebnisse, "LabeledEditFehlerArt1", QStringLiteral("Fehler 1. Art"),
                                                  QString(), true),
                     2, 0);
        GroupBoxZeichneAnnahmeAbnahme = gruppe(GroupBoxTestergebnisse, "GroupBoxZeichneAnnahmeAbnahme", QStringLiteral("Zeichne"));
        {
            auto* z = new QHBoxLayout(GroupBoxZeichneAnnahmeAbnahme);
            z->addWidget(RadioButtonAblehnungsbereich =
                             benannt(new QRadioButton(QStringLiteral("Ablehnungsbereich"), GroupBoxZeichneAnnahmeAbnahme),
                                     "RadioButtonAblehnungsbereich"));
            RadioButtonAblehnungsbereich->setToolTip(QStringLiteral("Ablehnungsbereich"));
            // Radio buttons with the same parent exclude each other, and a click cannot clear the
            // checked one. Checking one here therefore means that the user can only switch between
            // the two areas and never leaves both unset.
            RadioButtonAblehnungsbereich->setChecked(true);
            z->addWidget(RadioButtonAnnahmebereich =
                             benannt(new QRadioButton(QStringLiteral("Annahmebereich"), GroupBoxZeichneAnnahmeAbnahme),
                                     "RadioButtonAnnahmebereich"));
            RadioButtonAnnahmebereich->setToolTip(QStringLiteral("Annahmebereich"));
        }
        g->addWidget(GroupBoxZeichneAnnahmeAbnahme, 2, 1);
        StringGridFehlerArt2 = gitter(GroupBoxTestergebnisse, "StringGridFehlerArt2", 2, 12);
        // No column is fixed, so both columns of this grid are ordinary cells and neither serves
        // as a row head.
        StringGridFehlerArt2->setFixedCols(0);
        g->addWidget(StringGridFehlerArt2, 3, 0, 1, 2);
        g->addWidget(MemoTestergebnis = ausgabeMemo(GroupBoxTestergebnisse, "MemoTestergebnis"), 4, 0, 1, 2);
        g->addWidget(MemoTestErlaeuterung = ausgabeMemo(GroupBoxTestergebnisse, "MemoTestErlaeuterung"), 5, 0, 1, 2);
        // 4 columns and 7 rows are only the start size. chiDemoSchrittZeigen changes both when a
        // step of the demonstration brings its own size.
        g->addWidget(StringGridChiNormalDemo = gitter(GroupBoxTestergebnisse, "StringGridChiNormalDemo", 4, 7), 6, 0, 1, 2);
        // This field and the next get their values from BitBtnStatistikDemoClick, which empties
        // them at the start of a demonstration, so that no old value stands beside the new steps.
        g->addWidget(LabeledEditChiQuadratTestGroesse = edit(GroupBoxTestergebnisse, "LabeledEditChiQuadratTestGroesse",
                                                             QStringLiteral("Chi-Quadrat Testgröße T"), QString(), true),
                     7, 0);
        g->addWidget(LabeledEditChiQuadratFreiheitsgrad = edit(GroupBoxTestergebnisse, "LabeledEditChiQuadratFreiheitsgrad",
                                                               QStringLiteral("Freiheitsgrad n "), QString(), true),
                     7, 1);
    }
    rechts->addWidget(GroupBoxTestergebnisse);
    rechts->addStretch(1);
}
