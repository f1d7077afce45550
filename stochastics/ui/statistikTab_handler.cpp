// The handlers of tab Stochastik II: the compute, draw and solution
// buttons, the data entry with its transfer, the parameter controls and
// the sample grids with their files.

#include "stochastics/ui/statistikTab.h"

#include "plotter/ui/Plotter2D.h"

#include "core/Utils.h"
#include "core/datenDateien.h"
#include "core/ui/loesungsWeg.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/exakteMatrix.h"
#include "linalg2d/matrixclss.h"
#include "linalg2d/ui/matrixStringGitter.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"
#include "stochastics/chiQuadratTest.h"
#include "stochastics/gitterLesen.h"
#include "stochastics/ui/calcUnit1_statistik.h"
#include "stochastics/ui/stochastikFormular.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <gmpxx.h>
#include <optional>

namespace {

using B = TBerechnungStatistik;

// Compares by the numeric order of the enumerators, both ends included. The tests here name a
// group by its first and last member, so a new enumerator inside a group joins it, and reordering
// the enumeration changes which tasks are caught.
bool zwischen(B a, B von, B bis)
{
    return static_cast<int>(a) >= static_cast<int>(von) && static_cast<int>(a) <= static_cast<int>(bis);
}

// Number text for the input fields, from a long double.
QString zahlText(long double x)
{
    return QString::fromStdString(floatToDezimalStr(x));
}

// Goes through long double to give whole numbers the same format as zahlText; an int fits into it
// exactly.
QString ganz(int n)
{
    return QString::fromStdString(floatToDezimalStr(static_cast<long double>(n)));
}

// A grid of the tab as the matrix readers see it.
using TStatistikGitter = TMatrixStringGitter;

// The three chi-square tests (independence, goodness of fit, normality).
bool chiTestAufgabe(B a)
{
    // The graphical test for normality is not meant here; the draw handler asks for it separately.
    return zwischen(a, B::berechneChiQuadratUnabhaengigkeitsTest, B::berechneTestAufNormalverteilung);
}

// Sample grids use just these two file kinds; dateiDialog knows two more, for the chi-square
// tables.
TStatistikDatei dateiArt(bool stichprobe)
{
    return stichprobe ? TStatistikDatei::stichprobe : TStatistikDatei::wertepaare;
}

} // namespace

// Takes the texts of the columns from von to von + spalten - 1, leaving out head row 0. With von 1
// and spalten 2 these are columns 1 and 2. Empty cells are kept as empty texts, so each row has
// spalten entries, and a grid with nothing but its head gives an empty list.
std::vector<std::vector<std::string>> TStatistikTab::gitterTexte(const TStringGrid* g, int von, int spalten)
{
    TTextZeilen z;
    for (int r = 1; r < g->rowCount(); ++r) {
        std::vector<std::string> zeile;
        for (int c = von; c < von + spalten; ++c)
            zeile.push_back(g->cells(c, r).toStdString());
        z.push_back(zeile);
    }
    return z;
}

// Runs the calculation for the chosen task from a cleared state. The draw and solution handlers
// call it too, so both work on fresh values, and they read its outcome from statistik:
// zeichnenMoeglich and regelListe.
void TStatistikTab::BitBtnStatistikBerechneClick()
{
    objekteStatistikLoeschen();
    // Disabled buttons keep a click from starting a second run should events be processed during
    // the calculation.
    BitBtnStatistikBerechne->setEnabled(false);
    BitBtnStatistikZeichne->setEnabled(false);
    BitBtnStatistikDemo->setEnabled(false);
    // Starting from false matters to the draw handler: it gives up unless this run has set
    // zeichnenMoeglich, so an old success cannot lead to a drawing.
    if (statistik) {
        statistik->demo = false;
        statistik->zeichnenMoeglich = false;
    }
    umgebung.eingabeFehlerSetzen(false);
    if (aufgaben && statistik && stochastik) {
        // One branch at most is taken, and the ranges depend on the enumeration's order. The
        // graphical test and the probability paper have no branch, so for them nothing is
        // calculated.
        const B a = berechnungStatistik;
        if (a == B::berechneFisher)
            aufgaben->calcFisher(*this);
        else if (a == B::berechneBayes)
            aufgaben->calcBayes(*this);
        else if (zwischen(a, B::berechneBinomialEinseitigRechts, B::berechneBinomialZweiseitig))
            aufgaben->calcBinomialtest(*this);
        else if (zwischen(a, B::berechneVorzeichenZweiseitig, B::berechneVorzeichenEinseitigRechts))
            aufgaben->calcVorzeichenTest(*this);
        else if (zwischen(a, B::berechneNormalEinseitigLinks, B::berechneNormalZweiseitig))
            aufgaben->calcNormalverteilungsTest(*this);
        else if (zwischen(a, B::berechneStudentTestEinseitigLinks, B::berechneStudentTestZweiseitig))
            aufgaben->calcStudentTest(*this);
        else if (zwischen(a, B::berechneStudentTestZweiStichprobenZweiseitig,
                          B::berechneStudenttestzweiStichprobenEinseitigRechts))
            aufgaben->calcStudentTestZweiStichproben(*this);
        else if (zwischen(a, B::berechneWilcoxonZweiseitig, B::berechneWilcoxonEinseitigRechts))
            aufgaben->calcWilcoxon(*this);
        else if (a == B::berechneChiQuadratUnabhaengigkeitsTest)
            aufgaben->calcChiQuadratTest(*this, TChiQuadratTestArt::unabhaengig);
        else if (a == B::berechneChiQuadratAnpassungstest)
            aufgaben->calcChiQuadratTest(*this, TChiQuadratTestArt::anpassung);
        else if (a == B::berechneTestAufNormalverteilung)
            aufgaben->calcChiQuadratTest(*this, TChiQuadratTestArt::normalverteilt);
    }
    BitBtnStatistikBerechne->setEnabled(true);
    if (chiTestAufgabe(berechnungStatistik)) {
        // The end of a chi-square demonstration.
        tabellenButtonsAktivieren(true);
        if (statistik)
            statistik->demo = false;
        umgebung.menueEnable(true, true);
    }
    // Unlike the other two buttons, drawing is not simply released again; this call decides on it.
    statistikZeichneButtonEnable();
    BitBtnStatistikDemo->setEnabled(true);
}

// One button with two roles. Showing "Beenden" it ends a running demonstration; otherwise it
// calculates, prepares the target window and draws. The graphical tasks skip the calculation.
void TStatistikTab::BitBtnStatistikZeichneClick()
{
    umgebung.eingabeFehlerSetzen(false);
    const B a = berechnungStatistik;
    const bool graphisch = a == B::berechneTestAufNormalverteilungGraphisch || a == B::berechneWrPapier;
    // The caption is the state, so the text compared here must stay the same as the one set when a
    // demonstration starts.
    if (BitBtnStatistikZeichne->text() == QStringLiteral("Beenden")) {
        if (statistik) {
            // demo is cleared before weiter is set, so code waiting for weiter finds the
            // demonstration already over when it goes on.
            statistik->demo = false;
            statistik->weiter = true;
        }
        BitBtnStatistikDemo->setEnabled(false);
        // These tasks get their normal captions, menus and table buttons back here; for others the
        // caption is left as it is.
        if (chiTestAufgabe(a) || a == B::berechneTestAufNormalverteilungGraphisch) {
            BitBtnStatistikZeichne->setText(QStringLiteral("Berechne-Zeichne"));
            BitBtnStatistikZeichne->setToolTip(QStringLiteral("Neu berechnen und zeichnen"));
            BitBtnStatistikDemo->setText(QStringLiteral("Demonstration"));
            umgebung.menueEnable(true, true);
            tabellenButtonsAktivieren(true);
        }
        return;
    }
    if (graphisch) {
        // Nothing is computed first: the test draws its own steps.
        objekteStatistikLoeschen();
        // Set by hand because no calculation does it on this path; without it the check below
        // would end the handler.
        if (statistik)
            statistik->zeichnenMoeglich = true;
    } else {
        // This call enables buttons again at its end, which is why they are disabled once more
        // before drawing.
        BitBtnStatistikBerechneClick();
    }
    // The calculation found nothing to draw, for instance after faulty input. The handler stops
    // before any window is opened or reset.
    if (!statistik || !statistik->zeichnenMoeglich) {
        if (statistik)
            statistik->demo = false;
        return;
    }
    BitBtnStatistikBerechne->setEnabled(false);
    BitBtnStatistikZeichne->setEnabled(false);
    // During a demonstration the button stays usable while drawing goes on.
    if (!statistik->demo)
        BitBtnStatistikDemo->setEnabled(false);
    // The binomial and sign tests are the ones drawn in the demonstration window; test decides
    // between it and the plotter.
    const bool test = zwischen(a, B::berechneBinomialEinseitigRechts, B::berechneBinomialZweiseitig) ||
                      zwischen(a, B::berechneVorzeichenZweiseitig, B::berechneVorzeichenEinseitigRechts);
    // The other tasks but the probability paper draw into the plotter, each
    // from a view of its own.
    if (!test && a != B::berechneWrPapier)
        if (TFormPlotter2D* p = plotterFenster())
            p->eigeneAufgabeBeginnen();
    // f is null both when the task belongs to the plotter and when there is no demonstration
    // window; the set-up is skipped in either case.
    if (TFormStochastik* f = test ? formStochastik() : nullptr) {
        // The test draws into the demonstration window; the zoom is offered
        // only when the chosen region exists.
        f->statistikVerbinden(this, statistik, stochastik);
        f->berechnungStatistik = a;
        // The choice and the existence of the region must agree: with the rejection region chosen
        // but only the acceptance region present, bereich is false.
        const bool bereich = (RadioButtonAblehnungsbereich->isChecked() && statistik->ablehnungVorhanden) ||
                             (RadioButtonAnnahmebereich->isChecked() && statistik->annahmeVorhanden);
        f->fuerTestZeichnungOeffnen(bereich);
    }
    // The drawing comes after the window has been prepared. Tasks without a branch of their own
    // fall to mittelwertTestZeichnen, which draws nothing for those it does not know, such as
    // Fisher or Bayes.
    if (aufgaben) {
        if (zwischen(a, B::berechneBinomialEinseitigRechts, B::berechneBinomialZweiseitig))
            aufgaben->zeichneBinomialTest(*this);
        else if (zwischen(a, B::berechneVorzeichenZweiseitig, B::berechneVorzeichenEinseitigRechts))
            aufgaben->zeichneVorzeichenTest(*this);
        else if (chiTestAufgabe(a))
            aufgaben->zeichneChiQuadratTest(*this);
        else if (a == B::berechneTestAufNormalverteilungGraphisch)
            aufgaben->zeichneTestNormalGraphisch(*this);
        else if (a == B::berechneWrPapier)
            aufgaben->zeichneWrPapier(*this);
        else
            mittelwertTestZeichnen();
    }
    BitBtnStatistikBerechne->setEnabled(true);
    BitBtnStatistikZeichne->setEnabled(true);
    BitBtnStatistikDemo->setEnabled(true);
    // Cleared last, since the drawing itself may depend on demo; the next click then starts as an
    // ordinary drawing.
    statistik->demo = false;
}

// Calculates anew so that the steps shown belong to the present inputs. The memo is cleared after
// the calculation, so text written to it meanwhile does not stand before the solution. The same
// memo serves all tasks, not Bayes alone.
void TStatistikTab::BitBtnStatistikLoesungswegClick()
{
    BitBtnStatistikBerechneClick();
    MemoBayesErgebnis->clear();
    if (statistik)
        loesungsWegAusgabe(MemoBayesErgebnis, statistik->regelListe);
}

// Opens the sample grids that fit the task. The open button and the close and transfer buttons are
// enabled in opposition, and BitBtnDateneingabeSchliessenClick turns this round.
void TStatistikTab::BitBtnDateneingabeClick()
{
    BitBtnDateneingabe->setEnabled(false);
    BitBtnDateneingabeSchliessen->setEnabled(true);
    BitBtnUebertragen->setEnabled(true);
    const B a = berechnungStatistik;
    // The tests on one sample and the sign test share the value-pair grid.
    if (zwischen(a, B::berechneNormalEinseitigLinks, B::berechneNormalZweiseitig) ||
        zwischen(a, B::berechneStudentTestEinseitigLinks, B::berechneStudentTestZweiseitig) ||
        zwischen(a, B::berechneVorzeichenZweiseitig, B::berechneVorzeichenEinseitigRechts))
        PanelStichprobexy->setVisible(true);
    // A single range covers the two-sample Student tests and the Wilcoxon tests; this works as
    // long as the two groups follow each other in the enumeration.
    if (zwischen(a, B::berechneStudentTestZweiStichprobenZweiseitig, B::berechneWilcoxonEinseitigRechts)) {
        PanelStichprobe1->setVisible(true);
        PanelStichprobe2->setVisible(true);
    }
}

// Hides all three panels whichever task is chosen, so it also suits a task changed in the
// meantime. The cells keep their contents.
void TStatistikTab::BitBtnDateneingabeSchliessenClick()
{
    for (QWidget* p : {PanelStichprobexy, PanelStichprobe1, PanelStichprobe2})
        p->setVisible(false);
    BitBtnStatistikDemo->setEnabled(false);
    if (statistik)
        statistik->demo = false;
    BitBtnDateneingabe->setEnabled(true);
    BitBtnDateneingabeSchliessen->setEnabled(false);
    BitBtnUebertragen->setEnabled(false);
}

// The sign test needs counts, the others mean values or rank sums. A task unknown to
// mittelwertUebertragen changes nothing.
void TStatistikTab::BitBtnUebertragenClick()
{
    const B a = berechnungStatistik;
    if (zwischen(a, B::berechneVorzeichenZweiseitig, B::berechneVorzeichenEinseitigRechts))
        vorzeichenUebertragen();
    else
        mittelwertUebertragen();
}

// "Berechnen - Übertragen" of the mean tests: the sample's mean, corrected
// deviation and size, or the two rank sums, into the test's inputs. A grid
// with an invalid cell is reported by its reader and writes nothing.
void TStatistikTab::mittelwertUebertragen()
{
    const B a = berechnungStatistik;
    TMatrizenRechnung rechnung;
    // Reads one grid with its frequencies and fills the given fields. abweichung and umfang go
    // together: either both are given or both are null, since the test on abweichung guards the
    // two. The result tells the caller whether the grid could be read; on false no field has been
    // touched.
    const auto kennwerte = [&](TStringGrid* grid, int nummer, TLabeledEdit* mittel, TLabeledEdit* abweichung,
                               TLabeledEdit* umfang) {
        TStatistikGitter g(grid);
        TMatrix m;
        long double anzahl = 0;
        if (!haeufigkeitenLesen(g, nummer, m, anzahl)) {
            umgebung.eingabeFehlerSetzen(true);
            return false;
        }
        mittel->setText(zahlText(rechnung.mittelwert(m)));
        if (abweichung) {
            abweichung->setText(zahlText(rechnung.ksx(m)));
            umfang->setText(zahlText(anzahl));
        }
        return true;
    };
    if (zwischen(a, B::berechneNormalEinseitigLinks, B::berechneNormalZweiseitig)) {
        // The test on a normal distribution takes just the mean from the sample; its other inputs
        // remain as entered.
        kennwerte(StringGridStichprobexy, 0, LabeledEditNormalverteilungsTestStichprobenMittelwert, nullptr, nullptr);
    } else if (zwischen(a, B::berechneStudentTestEinseitigLinks, B::berechneStudentTestZweiseitig)) {
        kennwerte(StringGridStichprobexy, 0, LabeledEditStichprobenMittelwertStudent,
                  LabeledEditStichprobenStandardabweichungStudent, LabeledEditStichprobenUmfangStudent);
    } else if (zwischen(a, B::berechneStudentTestZweiStichprobenZweiseitig, B::berechneStudenttestzweiStichprobenEinseitigRechts)) {
        // The second sample is read only if the first was valid. If the second then fails, the
        // first one's fields are already filled.
        if (kennwerte(StringGridStichprobe1, 1, LabeledEditStichprobe1ErwartungswertStudent,
                      LabeledEditStichprobe1StandardabweichungStudent, LabeledEditStichprobe1umfangStudent))
            kennwerte(StringGridStichprobe2, 2, LabeledEditStichprobe2ErwartungswertStudent,
                      LabeledEditStichprobe2StandardabweichungStudent, LabeledEditStichprobe2umfangStudent);
    } else if (zwischen(a, B::berechneWilcoxonZweiseitig, B::berechneWilcoxonEinseitigRechts)) {
        // Here both samples are read before anything is written, because ranks are given over the
        // two together. If the first cannot be read, the second is not tried.
        TStatistikGitter g1(StringGridStichprobe1);
        TStatistikGitter g2(StringGridStichprobe2);
        TVektorRN v1;
        TVektorRN v2;
        // The samples keep their exact values: ties and ranks are decided
        // on them (2000 and 2000,0000000000000000001 do not tie).
        if (!stichprobenSpalteLesen(g1, 1, v1) || !stichprobenSpalteLesen(g2, 2, v2)) {
            umgebung.eingabeFehlerSetzen(true);
            return;
        }
        // The sums come from ranking the joined samples: 1; 3 against 2; 4 gives ranks 1 + 3 = 4
        // and 2 + 4 = 6. Together they make N(N + 1)/2, here 10, a quick check on a result.
        long double s1 = 0;
        long double s2 = 0;
        rechnung.rangsummen(v1, v2, s1, s2);
        LabeledEditRangsumme1->setText(zahlText(s1));
        LabeledEditRangsumme2->setText(zahlText(s2));
        // The sizes are the grid's rows less the head: 5 rows mean 4 values.
        LabeledEditWilcoxonUmfang1->setText(zahlText(StringGridStichprobe1->rowCount() - 1));
        LabeledEditWilcoxonUmfang2->setText(zahlText(StringGridStichprobe2->rowCount() - 1));
    }
}

// Picks the curve by distribution, not by test. Wilcoxon is drawn with the normal distribution,
// and the Student tests on one and on two samples share a drawing. Other tasks pass through
// without effect.
void TStatistikTab::mittelwertTestZeichnen()
{
    if (!aufgaben)
        return;
    const B a = berechnungStatistik;
    if (zwischen(a, B::berechneNormalEinseitigLinks, B::berechneNormalZweiseitig) ||
        zwischen(a, B::berechneWilcoxonZweiseitig, B::berechneWilcoxonEinseitigRechts))
        aufgaben->zeichneNormalVerteilungsTest(*this);
    else if (zwischen(a, B::berechneStudentTestEinseitigLinks, B::berechneStudentTestZweiseitig) ||
             zwischen(a, B::berechneStudentTestZweiStichprobenZweiseitig, B::berechneStudenttestzweiStichprobenEinseitigRechts))
        aufgaben->zeichneStudentTest(*this);
}

// The sign test's counts from the value pairs: the rows whose values
// differ, and of them those whose second value is larger.
void TStatistikTab::vorzeichenUebertragen()
{
    TStatistikGitter g(StringGridStichprobexy);
    TMatrix m;
    if (!gitterLesen(g, 0, m)) {
        umgebung.eingabeFehlerSetzen(true);
        return;
    }
    // The pairs (3; 5), (4; 4) and (7; 2) give verschieden 2 and positiv 1: equal values drop out
    // of the sign test, and only the first pair rises.
    int verschieden = 0;
    int positiv = 0;
    for (const auto& zeile : m) {
        // A row without a complete pair has no sign and is left out of both counts.
        if (zeile.size() < 2)
            continue;
        // Typed values compare on their exact values (2000 and
        // 2000,0000000000000000001 differ), others as they stand.
        const std::optional<mpq_class> erster = exakteMatrix::wert(zeile, 0);
        const std::optional<mpq_class> zweiter = exakteMatrix::wert(zeile, 1);
        // The exact values decide if both cells have one; if either is missing, the stored numbers
        // are compared. cmp promises a sign and not exactly -1 or 1, so the result is tested
        // against 0 alone.
        const int vergleich = erster && zweiter ? cmp(*erster, *zweiter)
                              : (zeile[0] < zeile[1] ? -1 : zeile[0] > zeile[1] ? 1 : 0);
        // Negative means the first value is the smaller one, hence a plus for the pair.
        if (vergleich < 0)
            ++positiv;
        if (vergleich != 0)
            ++verschieden;
    }
    LabeledEditVorzeichen->setText(ganz(verschieden));
    LabeledEditVorzeichenPlus->setText(ganz(positiv));
}

// ---- Parameter controls ----

void TStatistikTab::SpinEditAnzversucheBinomialTestChange()
{
    // Text that is not a whole number, as while typing, leaves the button as it is. Up to and
    // including 500 trials a drawing is offered; 501 disables it.
    int n = 0;
    if (!SpinEditAnzversucheBinomialTest->textIstGanzeZahl(n))
        return;
    BitBtnStatistikZeichne->setEnabled(n <= 500);
}

void TStatistikTab::SpinEditBayesStichprobenUmfangChange()
{
    int n = 0;
    if (!SpinEditBayesStichprobenUmfang->textIstGanzeZahl(n))
        return;
    // Of n items drawn no more than n can have the property, so the upper limit of k follows the
    // sample size, and the label names the same limit.
    SpinEditBayesAnzMerkmal->begrenzeAuf(n);
    LabelBayesAnzMerkmal->setText(QStringLiteral("Anzahl k (1 bis ") + ganz(n) + QStringLiteral(")"));
}

void TStatistikTab::SpinEditBayesAnzHerstellerChange()
{
    int m = 0;
    if (!SpinEditBayesAnzHersteller->textIstGanzeZahl(m))
        return;
    // One row more than manufacturers, for the head. The rows are set before the heads are written
    // so that new rows are covered too.
    StringGridBayes->setRowCount(m + 1);
    stringGridBayesInit();
    // The chosen manufacturer must be one of the m in the table, so its limit follows when the
    // number is lowered.
    SpinEditBayesHersteller->begrenzeAuf(m);
}

void TStatistikTab::wahrscheinlichkeitsBalkenBewegt(TLabeledEdit* edit, int position)
{
    edit->setText(QString::fromStdString(festerZahlText(static_cast<long double>(position) / 100, 2)));
}

// ---- Sample grids ----

void TStatistikTab::SpinEditStichprobexyChange()
{
    int v = 0;
    if (!SpinEditStichprobexy->textIstGanzeZahl(v))
        return;
    // The extra row is the head: 10 pairs need 11 rows. The initialisation follows the resize so
    // that it sees the new number of rows.
    StringGridStichprobexy->setRowCount(v + 1);
    stringGridStichprobeXYInit();
}

// Serves any sample grid with its spin edit; the caller must pass the two that belong together.
// Unreadable text leaves the grid unchanged.
void TStatistikTab::SpinEditStichprobeChange(TSpinEdit* spin, TStringGrid* grid)
{
    int v = 0;
    if (!spin->textIstGanzeZahl(v))
        return;
    grid->setRowCount(v + 1);
    stringGridStichprobeInit(grid);
}

// Empties the cells but keeps the number of rows, the head row and column 0. Two columns are
// cleared in the value-pair grid and in a grid of three columns, otherwise only column 1.
void TStatistikTab::stichprobeLoeschen(TStringGrid* grid)
{
    const int letzte = grid == StringGridStichprobexy || grid->colCount() == 3 ? 2 : 1;
    for (int z = 1; z < grid->rowCount(); ++z)
        for (int s = 1; s <= letzte; ++s)
            grid->setCells(s, z, QString());
}

// Asks for a file of the given kind and returns its path, or no value when cancelled; the callers
// then stop without a message.
std::optional<std::string> TStatistikTab::dateiDialog(bool speichern, TStatistikDatei art)
{
    struct Art {
        const char* filterOeffnen;
        const char* filterSpeichern;
        const char* oeffnen;
        const char* speichern;
        const char* endung;
    };
    static const Art arten[] = {
        {"Wertepaare (*.wrt)", "Wertepaare (*.wrt)", "XYOpenDialog", "XYSaveDialog", "wrt"},
        {"Stichprobenwerte(*.sti)", "Stichprobenwerte (*.sti)", "StichprobeOpenDialog", "StichprobeSaveDialog", "sti"},
        {"Chi-Quadrat-Unabhängigkeitstest (*.chi)", "Chi-Quadrat-Unabhängigkeitstest (*.chi)", "ChiOpenDialog",
         "ChiSaveDialog", "chi"},
        {"Chi-Quadrat-Anpassungstest (*.cha)", "Chi-Quadrat-Anpassungstest (*.cha)", "ChiAnpassungOpenDialog",
         "ChiAnpassungSaveDialog", "cha"},
    };
    // The enumerator is the index, so the table must keep the order of TStatistikDatei and have an
    // entry for each kind passed in.
    const Art& a = arten[static_cast<int>(art)];
    // The filters contain umlauts and are converted from UTF-8; the names and suffixes below are
    // plain ASCII, for which Latin-1 is enough.
    QFileDialog dialog(this, QString(), QString(), QString::fromUtf8(speichern ? a.filterSpeichern : a.filterOeffnen));
    dialog.setObjectName(QLatin1String(speichern ? a.speichern : a.oeffnen));
    dialog.setDefaultSuffix(QLatin1String(a.endung));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

// A sample grid of two columns goes into a sample file, any other (and
// the value-pair grid) into a value-pair file of columns 1 and 2.
void TStatistikTab::stichprobeSpeichern(TStringGrid* grid)
{
    // This choice fixes the file format. stichprobeOeffnen makes the same test, and the two must
    // stay equal or a grid could not read back its own file.
    const bool stichprobe = grid != StringGridStichprobexy && grid->colCount() == 2;
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(true, dateiArt(stichprobe)) : std::nullopt;
    if (!datei)
        return;
    std::string fehlerText;
    bool ok = false;
    if (stichprobe) {
        std::vector<std::string> werte;
        // With one column asked for, each row has exactly one entry, so z[0] exists even for an
        // empty cell.
        for (const auto& z : gitterTexte(grid, 1, 1))
            werte.push_back(z[0]);
        ok = dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { stichprobeSchreiben(w, werte); });
    } else {
        const TTextZeilen paare = gitterTexte(grid, 1, 2);
        ok = dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { wertepaareSchreiben(w, paare); });
    }
    if (!ok)
        meldung(fehlerText);
}

// Loads a file into the grid and adjusts its spin edit. All is read into zeilen first; up to the
// resize a cancelled dialog or an error leaves the grid untouched.
void TStatistikTab::stichprobeOeffnen(TStringGrid* grid, TSpinEdit* spin)
{
    const bool stichprobe = grid != StringGridStichprobexy && grid->colCount() == 2;
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(false, dateiArt(stichprobe)) : std::nullopt;
    if (!datei)
        return;
    // The spin edit's maximum is handed to the readers as the row limit, so that grid and spin
    // edit can agree on the count.
    const int maxZeilen = spin->maxValue();
    TTextZeilen zeilen;
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    std::string fehlerText;
    // Single values are wrapped as rows of one entry, so the same loop below fills the grid for
    // both formats. The content error leaves the lambda through fehler.
    const bool gelesen = dateiLaden(*datei, fehlerText, [&](TReader& r) {
        if (stichprobe) {
            std::vector<std::string> werte;
            fehler = stichprobeLesen(r, maxZeilen, werte);
            for (const std::string& w : werte)
                zeilen.push_back({w});
        } else {
            fehler = wertepaareLesen(r, maxZeilen, zeilen);
        }
    });
    if (!gelesen) {
        meldung(fehlerText);
        return;
    }
    // The file could be loaded, but its content was rejected by the reader.
    if (fehler != TDateiLesefehler::keiner) {
        meldung(dateiLesefehlerText(fehler));
        return;
    }
    // Resized before filling, with one row for the head, so that each value read has a cell; 12
    // rows read give 13.
    grid->setRowCount(static_cast<int>(zeilen.size()) + 1);
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < zeilen[r].size(); ++c)
            grid->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, QString::fromStdString(zeilen[r][c]));
    // Set after the grid is filled: should this run the change handler, it finds the number of
    // rows already right and cuts nothing off.
    spin->setValue(grid->rowCount() - 1);
    // The grid is initialised after the resize, as in the change handlers, with the routine that
    // belongs to its kind.
    if (grid == StringGridStichprobexy)
        stringGridStichprobeXYInit();
    else
        stringGridStichprobeInit(grid);
}
