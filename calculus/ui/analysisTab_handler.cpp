// The analysis tab's handlers: the option controls, "Berechne",
// "Berechne-Zeichne" and "Lösungsweg", the two items that open the 3D
// window, and the term and piecewise files.

#include "calculus/ui/analysisTab.h"

#include "calculus/AlgebraUnit.h"
#include "calculus/calcUnit.h"
#include "core/datenDateien.h"
#include "core/ui/loesungsWeg.h"
#include "core/ui/relationsZeichen.h"
#include "platform/numbertext.h"
#include "platform/ui/memoZeilen.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"
#include "plotter/ui/Plotter2D.h"
#include "symbolic/Inttermclss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <cmath>

namespace {

// The curve sketching puts a wait line first into the solution memo while
// it prepares the term; once the task has ended, the line is stale.
void warteZeilenEntfernen(QPlainTextEdit* memo)
{
    // A line goes only if it equals the wait text exactly. The memo is written back only when
    // something was removed, because setPlainText also resets the cursor and the undo history.
    QStringList zeilen = memo->toPlainText().split(QLatin1Char('\n'));
    if (zeilen.removeAll(QStringLiteral("Bitte warten")) > 0)
        memo->setPlainText(zeilen.join(QLatin1Char('\n')));
}

using B = TBerechnungAnalysis;
using A = TAlgorithmenArt;

// Shared by aufgabeAusfuehren and zeichnen for a task that reaches the end of their switches
// without a case of its own.
const char* const nichtVerfuegbar = "Diese Aufgabe kann hier nicht berechnet werden";

// These tasks have no computing step. "Berechne" builds no terms for them and ends without a
// result, and "Zeichne" goes straight to the plotter without running the computation first.
bool reineZeichenAufgabe(B b)
{
    return b == B::berechnePlotter || b == B::berechnePlotterWertepaare || b == B::berechnePlotterschar ||
           b == B::berechneKurveAnpassen || b == B::berechnePlotterAbschnitte || b == B::berechneNewton ||
           b == B::berechneSekanteTangente;
}

// termeAufbauen is skipped for these tasks, since it reads the single term edits. The set is not
// the one of abschnittsDatei below: berechneIntegralAbschnitte is only here,
// berechnePlotterAbschnitte only there, so a new piecewise task has to be considered for both.
bool abschnittsAufgabe(B b)
{
    return b == B::berechneIntegralAbschnitte || b == B::berechneRotationsAbschnitteNumerisch ||
           b == B::berechneFlaechenAbschnitteNumerisch || b == B::berechneIntegralAbschnitteNumerisch;
}

// Being in this set has three effects: CheckBoxKennlinien may appear, preparation and sketch share
// one work budget in "Berechne", and "Lösungsweg" appends its rules to the solution memo instead
// of clearing it first.
bool diskussionsAufgabe(B b)
{
    return b == B::berechneUntersuchung || b == B::berechneUntersuchungNumerisch || b == B::berechneExtremwerte ||
           b == B::berechneExtremwerteNumerisch || b == B::berechneWendetangenten ||
           b == B::berechneWendetangentenNumerisch;
}

// A half is rounded away from zero.
int gerundet(long double x)
{
    return static_cast<int>(std::lround(static_cast<double>(x)));
}

} // namespace

void TAnalysisTab::anschliessen()
{
    beimKlick(BitBtnAnalysisBerechne, &TAnalysisTab::BitBtnAnalysisBerechneClick);
    beimKlick(BitBtnAnalysisZeichne, &TAnalysisTab::BitBtnAnalysisZeichneClick);
    beimKlick(BitBtnAnalysisLoesungsweg, &TAnalysisTab::BitBtnAnalysisLoesungswegClick);
    beimKlick(BitBtnAnalysisLoesungswegDrucken, &TAnalysisTab::BitBtnAnalysisLoesungswegDruckenClick);
    beimKlick(BitBtnAnalysisLoesungswegKopieren, &TAnalysisTab::BitBtnAnalysisLoesungswegKopierenClick);
    beimKlick(SpeedButtonAnalysisSpeichern, &TAnalysisTab::AnalysisSpeichernClick);
    beimKlick(SpeedButtonAnalysisOeffnen, &TAnalysisTab::AnalysisOeffnenClick);
    beimKlick(BitBtnAbschnittLoeschen, &TAnalysisTab::BitBtnAbschnittLoeschenClick);
}

void TAnalysisTab::optionenAnschliessen()
{
    beimKlick(RadioButtonAnalysisAusgabeDezimalzahl, &TAnalysisTab::RadioButtonAnalysisAusgabeDezimalzahlClick);
    beimKlick(RadioButtonAnalysisAusgabeBruch, &TAnalysisTab::RadioButtonAnalysisAusgabeBruchClick);
    beimKlick(RadioButtonFunktionTermUmformen, &TAnalysisTab::RadioButtonFunktionTermUmformenClick);
    beimKlick(RadioButtonFunktionTermNichtUmformen, &TAnalysisTab::RadioButtonFunktionTermNichtUmformenClick);
    beimKlick(CheckBoxVereinfachteFunktion, &TAnalysisTab::CheckBoxVereinfachteFunktionClick);
    beimKlick(RadioButtonScharFunktionWertepaare, &TAnalysisTab::RadioButtonScharFunktionWertepaareClick);
    beimKlick(RadioButtonWertePaare, &TAnalysisTab::RadioButtonWertePaareClick);
    // The algebraic choice and the "nein" choice need no interval, so both hide the bounds panel;
    // the numeric choice leaves it to grenzen().
    connect(RadioButtonHebbarJaAlgebraisch, &QAbstractButton::clicked, this, [this] { PanelIntervallGrenzen->hide(); });
    connect(RadioButtonHebbarnein, &QAbstractButton::clicked, this, [this] { PanelIntervallGrenzen->hide(); });
    connect(RadioButtonHebbarJaNumerisch, &QAbstractButton::clicked, this, [this] { grenzen(); });
    // Both radio buttons can share the check box's handler because it reads the state of all
    // controls involved and does not care which one was clicked.
    for (QRadioButton* r : {RadioButtonPunkteZeichnen, RadioButtonPunkteNichtZeichnen})
        beimKlick(r, &TAnalysisTab::CheckBoxVereinfachteFunktionClick);
    // The handler needs to know only whether Simpson's rule was chosen, so the trapezium rule and
    // the three rectangle rules all pass false.
    for (QRadioButton* r : {RadioButtonSehnenTrapeze, RadioButtonLinkeRechtecke, RadioButtonMittenrechtecke,
                            RadioButtonRechteRechtecke})
        connect(r, &QAbstractButton::clicked, this, [this] { integrationsRegelGewaehlt(false); });
    connect(RadioButtonSimpson, &QAbstractButton::clicked, this, [this] { integrationsRegelGewaehlt(true); });
    SpinEditAbleitungen->onChange = [this] { SpinEditAbleitungenChange(); };
    SpinEditParameterAnz->onChange = [this] { SpinEditParameterAnzChange(); };
    // The shared handler takes its count from SpinEditAbschnitt alone. A change in one of the
    // other two therefore applies the present row count once more.
    for (TSpinEdit* s : {SpinEditAbschnitt, SpinEditTeileAnz, SpinEditAbschnittPartiell})
        s->onChange = [this] { SpinEditAbschnittChange(); };
}

// ---- Option handlers ----

void TAnalysisTab::RadioButtonAnalysisAusgabeDezimalzahlClick()
{
    // The handler only stores the choice and starts no computation. Without an analysis object
    // there is nowhere to store it, and the click has no effect.
    if (analysis != nullptr)
        analysis->zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
}

void TAnalysisTab::RadioButtonAnalysisAusgabeBruchClick()
{
    if (analysis != nullptr)
        analysis->zahlDarstellung = TZahlDarstellung::alsBruch;
}

void TAnalysisTab::RadioButtonFunktionTermUmformenClick()
{
    // The edit is emptied at the end so that no simplified term from an earlier task stays beside
    // a new input; termeAufbauen fills it again at the next computation.
    zeigen({LabeledEditVereinfachteFunktion, GroupBoxOptionAnalysis});
    // Only the plot tells what kind of function the simplified term is.
    if (analysis != nullptr && analysis->berechnungAnalysis == B::berechnePlotter)
        LabeledEditVereinfachteweitereFunktion->show();
    LabeledEditVereinfachteFunktion->setText(QString());
}

void TAnalysisTab::RadioButtonFunktionTermNichtUmformenClick()
{
    // The casts give the braced list one element type. Without them the compiler could not deduce
    // it from the differing widget classes.
    for (QWidget* w : {static_cast<QWidget*>(LabeledEditVereinfachteFunktion),
                       static_cast<QWidget*>(LabeledEditVereinfachteweitereFunktion),
                       static_cast<QWidget*>(GroupBoxOptionAnalysis)})
        w->hide();
}

void TAnalysisTab::CheckBoxVereinfachteFunktionClick()
{
    // The lines at the special points go with the drawn function of a
    // curve sketch, and with its points where the sketch offers to draw
    // them or not.
    const B b = analysis != nullptr ? analysis->berechnungAnalysis : B::keineBerechnungAnalysis;
    // isVisibleTo(this) asks whether the group would be shown with the tab, so the result is right
    // even while the tab itself is hidden. For a curve sketch with the function box checked: group
    // hidden gives visible, group shown with "Punkte zeichnen" gives visible, group shown with
    // "nicht zeichnen" gives hidden.
    CheckBoxKennlinien->setVisible(diskussionsAufgabe(b) && CheckBoxVereinfachteFunktion->isChecked() &&
                                   (!GroupBoxErrechnetePunkte->isVisibleTo(this) ||
                                    RadioButtonPunkteZeichnen->isChecked()));
}

void TAnalysisTab::SpinEditAbleitungenChange()
{
    // Both panels are hidden first, so a smaller number takes effect too: 3 shows both, 2 shows
    // only PanelAbleitung2, and 1 leaves both hidden.
    PanelAbleitung2->hide();
    PanelAbleitung3->hide();
    const int n = SpinEditAbleitungen->value();
    if (n >= 2)
        PanelAbleitung2->show();
    if (n >= 3)
        PanelAbleitung3->show();
}

void TAnalysisTab::SpinEditParameterAnzChange()
{
    // A text being typed resizes the grid only once it is a count in range.
    int n = 0;
    // The count comes back through n. For a half-typed or empty text the handler returns before
    // anything is touched, and the grid keeps its rows and entries.
    if (!SpinEditParameterAnz->textIstGanzeZahl(n))
        return;
    // Row 0 is the heading, so two parameters need three rows. The initialisation follows the
    // resize because it has to find the new rows, and the choice for a family is offered for
    // exactly one parameter.
    StringGridParameter->setRowCount(n + 1);
    stringGridParameterInit();
    GroupBoxScharauswahl->setVisible(n == 1);
}

void TAnalysisTab::SpinEditAbschnittChange()
{
    // The piece grid and the grid with the piece numbers stand side by side and must have equal
    // row counts. Both get one row more than there are pieces, for the heading, and the numbers
    // are written after the resize.
    int n = 0;
    if (!SpinEditAbschnitt->textIstGanzeZahl(n))
        return;
    StringGridAbschnitt->setRowCount(n + 1);
    StringGridAbschnittNummer->setRowCount(n + 1);
    stringGridAbschnittNummerInit();
}

void TAnalysisTab::BitBtnAbschnittLoeschenClick()
{
    // Starts at row 1 to spare the heading. Just the three cells of a piece are emptied; the
    // number of rows and the spin edit stay as they are.
    for (int r = 1; r < StringGridAbschnitt->rowCount(); ++r)
        for (int c = 0; c < 3; ++c)
            StringGridAbschnitt->setCells(c, r, QString());
}

void TAnalysisTab::RadioButtonScharFunktionWertepaareClick()
{
    // Also the first half of RadioButtonWertePaareClick, which takes part of this state back. The
    // parameter group belongs to the family plot alone and stays hidden for the other tasks that
    // use these controls.
    GroupBoxParameter->setVisible(analysis != nullptr &&
                                  analysis->berechnungAnalysis == B::berechnePlotterschar);
    LabeledEditFunktionsvariableSchar->show();
    // Every call sets the variable back to x, also the one through wertepaarAuswahlAnwenden; a
    // name typed before is lost.
    LabeledEditFunktionsvariableSchar->setText(QStringLiteral("x"));
    LabeledEditFunktionSchar->show();
    GroupBoxScharFunktionEingabeWertepaare->show();
    // The two actions may not exist, hence the null test; the speed buttons are expected to be
    // there. Actions and buttons have to be switched together, as they lead to the same file
    // functions.
    for (QAction* a : {AnalysisSpeichern, AnalysisOeffnen})
        if (a != nullptr)
            a->setEnabled(true);
    SpeedButtonAnalysisSpeichern->setEnabled(true);
    SpeedButtonAnalysisOeffnen->setEnabled(true);
    // With false no plotter is created just to be closed. An open one is closed, since its picture
    // belongs to the choice made before.
    if (TFormPlotter2D* p = plotterFenster(false); p != nullptr && p->isVisible())
        p->close();
}

void TAnalysisTab::RadioButtonWertePaareClick()
{
    // The common state has to be set first: the other handler shows the two edits and enables the
    // file controls, and would undo the lines below if it ran after them.
    RadioButtonScharFunktionWertepaareClick();
    LabeledEditFunktionsvariableSchar->hide();
    LabeledEditFunktionSchar->hide();
    for (QAction* a : {AnalysisSpeichern, AnalysisOeffnen})
        if (a != nullptr)
            a->setEnabled(false);
    // Without a visible term there is nothing to store or load: for these tasks the file functions
    // work on LabeledEditFunktionSchar, which has just been hidden.
    SpeedButtonAnalysisSpeichern->setEnabled(false);
    SpeedButtonAnalysisOeffnen->setEnabled(false);
}

void TAnalysisTab::wertepaarAuswahlAnwenden()
{
    // Brings the controls into line with the checked radio button when no click has happened.
    if (RadioButtonScharFunktionWertepaare->isChecked())
        RadioButtonScharFunktionWertepaareClick();
    else
        RadioButtonWertePaareClick();
}

void TAnalysisTab::integrationsRegelGewaehlt(bool simpson)
{
    const B b = analysis != nullptr ? analysis->berechnungAnalysis : B::keineBerechnungAnalysis;
    // For these tasks the group gets its title from integrationsGruppeBeschriften(); for the
    // others the spin edit's group is labelled as a width of the sub-intervals.
    const bool anzahl = b == B::berechneBestimmtesIntegralNumerisch || b == B::berechneZwischenFlaecheNumerisch ||
                        b == B::berechneSchwerpunktNumerisch || b == B::berechneSchwerpunktZwischenNumerisch ||
                        b == B::berechneZwischenFlaecheImIntervallNumerisch ||
                        b == B::berechneFlaecheImIntervallNumerisch;
    if (anzahl)
        integrationsGruppeBeschriften();
    else
        GroupBoxTeilintervalle->setTitle(QStringLiteral("Breite der Teilintervalle"));
    // The rectangle and trapezium rules can be drawn for any task. With Simpson's rule four tasks
    // can: berechneZwischenFlaecheNumerisch, for example, is in the list above but not in this
    // one, so choosing Simpson disables "Zeichne" for it.
    if (!simpson)
        BitBtnAnalysisZeichne->setEnabled(true);
    else
        BitBtnAnalysisZeichne->setEnabled(b == B::berechneBestimmtesIntegralNumerisch ||
                                          b == B::berechneSchwerpunktNumerisch ||
                                          b == B::berechneSchwerpunktZwischenNumerisch ||
                                          b == B::berechneFlaecheImIntervallNumerisch);
}

void TAnalysisTab::zeichnenButtonBeiNumerischerIntegrationAktivieren()
{
    const B b = analysis != nullptr ? analysis->berechnungAnalysis : B::keineBerechnungAnalysis;
    // Runs after a numeric computation has ended. The trapezium rule and the two tasks named here
    // allow a drawing at once. The two areas between graphs allow it with the rectangle rules too,
    // but not with Simpson. The tasks that look for a left or right bound are left with the
    // trapezium rule alone.
    bool an = RadioButtonSehnenTrapeze->isChecked() || b == B::berechneBestimmtesIntegralNumerisch ||
              b == B::berechneFlaecheImIntervallNumerisch;
    if (!an && (b == B::berechneZwischenFlaecheNumerisch || b == B::berechneZwischenFlaecheImIntervallNumerisch))
        an = !RadioButtonSimpson->isChecked();
    BitBtnAnalysisZeichne->setEnabled(an);
}

// ---- The 3D window ----

void TAnalysisTab::PlotterfxyClick()
{
    if (TForm3D* f = dreiDFenster())
        f->flaechenPlotterZeigen();
}

void TAnalysisTab::RotationsKoerperClick(bool vomKnopf)
{
    TForm3D* f = dreiDFenster();
    if (f == nullptr)
        return;
    // Called from the button, the 3D window takes over the current term and bounds. Otherwise it
    // opens with sqrt(x) as a sample and no bounds are passed.
    if (vomKnopf && analysis != nullptr && LabeledEditFunktion != nullptr) {
        // The 3D window is given whole numbers, so the bounds may move: 0.4 becomes 0, 0.5 becomes
        // 1 and -2.5 becomes -3. The addresses passed below are those of locals and hold only
        // during the call.
        const int links = gerundet(analysis->grlinks);
        const int rechts = gerundet(analysis->grrechts);
        f->rotationsKoerperZeigen(LabeledEditFunktion->text(), &links, &rechts);
    } else {
        f->rotationsKoerperZeigen(QStringLiteral("sqrt(x)"));
    }
}

// ---- Compute, draw, worked solution ----

bool TAnalysisTab::termeAufbauen()
{
    // Needs a non-null analysis. Parses the inputs into the trees that aufgabeAusfuehren and
    // zeichnen use later, and puts the simplified text into the display edits. False means that
    // the click has to stop before the computation.
    TDiffMethoden& m = *analysis;
    const B b = m.berechnungAnalysis;
    // A hidden variable edit counts as no variable given, so a name left in it from an earlier
    // task cannot influence the parsing.
    const std::string variable =
        LabeledEditFunktionsvariable->isVisibleTo(this) ? LabeledEditFunktionsvariable->text().toStdString() : "";
    // Relation signs are looked for before the parser runs; the edit is passed along with its text
    // so that the check knows which input it concerns.
    if (enthaeltRelationsZeichen(LabeledEditFunktion->text(), LabeledEditFunktion))
        return false;
    const std::string eingabe = b == B::berechneExtremProblem ? "Eingabe Extremalbedingung" : "Eingabe Funktionsterm";
    const std::string term = m.aufbauen(LabeledEditFunktion->text().toStdString(), eingabe, variable, 0,
                                        "LabeledEditFunktion", m.funktionsTermtree, TDiffMethoden::maxElemente);
    // Both results are tested because later steps dereference the tree without a test of their
    // own.
    if (term.empty() || m.funktionsTermtree == nullptr)
        return false;
    // Counts the elements of the finished tree, not the typed characters. A tree with exactly
    // maxElemente elements is still accepted.
    if (m.funktionsTermtree->count() > TDiffMethoden::maxElemente) {
        ::meldung("Der Term darf höchstens " + std::to_string(TDiffMethoden::maxElemente) +
                  " Elemente (ohne Klammern) enthalten ");
        return false;
    }
    LabeledEditVereinfachteFunktion->setText(QString::fromStdString(term));
    // Tasks on two functions need the second term as much as the first, so a failure here ends the
    // click in the same way.
    if (m.berechnungZwischen.contains(b)) {
        if (enthaeltRelationsZeichen(LabeledEditWeitereFunktion->text(), LabeledEditWeitereFunktion))
            return false;
        const std::string zweiter =
            m.aufbauen(LabeledEditWeitereFunktion->text().toStdString(), "Eingabe weiterer Funktionsterm", variable, 0,
                       "LabeledEditWeitereFunktion", m.weitererFunktionstermTree);
        if (zweiter.empty() || m.weitererFunktionstermTree == nullptr)
            return false;
        LabeledEditVereinfachteweitereFunktion->setText(QString::fromStdString(zweiter));
    } else if (b == B::berechneFlaecheZwischenGraphUndAchse) {
        // The axis is treated as a second function, the constant 0. The area between x^2-1 and the
        // axis is thus the area between x^2-1 and 0, and the code for two functions can be used.
        m.aufbauen("0", "", variable, 0, "", m.weitererFunktionstermTree);
    } else if (b == B::berechneExtremProblem) {
        m.aufbauen(LabeledEditWeitereFunktion->text().toStdString(), "Eingabe Nebenbedingung", variable, 0,
                   "LabeledEditWeitereFunktion", m.weitererFunktionstermTree);
    }
    return true;
}

void TAnalysisTab::aufgabeAusfuehren()
{
    // Both pointers must be set, and for tasks with a term termeAufbauen must have succeeded.
    // Integral tasks branch off first; the same test stands at the head of zeichnen, so that
    // computing and drawing split at the same point.
    TDiffMethoden& m = *analysis;
    TCalculator& c = *aufgaben;
    // The integral tasks (analysisTab_integral.cpp).
    if (integralAufgabe(m.berechnungAnalysis)) {
        integralAufgabeAusfuehren();
        return;
    }
    switch (m.berechnungAnalysis) {
    case B::berechneWerteTabelle: c.calcWerteTabelle(m); break;
    case B::berechneNullstellen: c.calcNullstellen(m); break;
    case B::berechneNullstellenNumerisch: c.calcNullstellenNumerisch(m); break;
    case B::berechneSchnittpunkte: c.calcSchnittpunkteWinkel(m, false); break;
    // Intersection points and angles share one routine, algebraic as well as numeric. The flag
    // true asks for the angles, false for the points.
    case B::berechneSchnittWinkel: c.calcSchnittpunkteWinkel(m, true); break;
    case B::berechneSchnittpunkteNumerisch: c.calcSchnittpunkteWinkelNumerisch(m, false); break;
    case B::berechneSchnittwinkelNumerisch: c.calcSchnittpunkteWinkelNumerisch(m, true); break;
    case B::berechneAbleitung: c.calcAbleitungen(m); break;
    case B::berechneKruemmung: c.calcKruemmung(m); break;
    case B::berechneTangente: c.calcTangente(m); break;
    // Six tasks run through this one routine. The second argument selects the full sketch, the
    // extrema or the inflection points; the last one selects the numeric method.
    case B::berechneUntersuchung: c.calcUntersuchung(m, TDiskussion::vollstaendig, false); break;
    case B::berechneUntersuchungNumerisch: c.calcUntersuchung(m, TDiskussion::vollstaendig, true); break;
    case B::berechneExtremwerte: c.calcUntersuchung(m, TDiskussion::nurExtremwerte, false); break;
    case B::berechneExtremwerteNumerisch: c.calcUntersuchung(m, TDiskussion::nurExtremwerte, true); break;
    case B::berechneWendetangenten: c.calcUntersuchung(m, TDiskussion::nurWendepunkte, false); break;
    case B::berechneWendetangentenNumerisch: c.calcUntersuchung(m, TDiskussion::nurWendepunkte, true); break;
    case B::berechneExtremProblem: c.calcExtremProblem(m); break;
    case B::berechneGrenzwert: c.calcGrenzwert(m); break;
    case B::berechneNullstellenParameter:
    case B::berechneUntersuchungParameter: {
        bool mitParameter = true;
        TAlgebraMethoden pruefung;
        // The term is checked against the variable before either parameter routine starts. If the
        // check fails, the task ends here without a computation.
        if (!pruefung.variableUndParameter(*m.funktionsTermtree, LabeledEditFunktionsvariable->text().toStdString(),
                                           mitParameter))
            break;
        if (m.berechnungAnalysis == B::berechneNullstellenParameter)
            c.calcNullstellenParameter(m);
        else
            c.calcUntersuchungParameter(m);
        break;
    }
    case B::keineBerechnungAnalysis: break;
    default:
        // A pure drawing task arrives here when "Berechne" is clicked. That is no error, so it
        // passes without a message; any other task without a case is reported.
        if (!reineZeichenAufgabe(m.berechnungAnalysis))
            ::meldung(nichtVerfuegbar);
        break;
    }
}

void TAnalysisTab::dreiKnoepfe(bool an)
{
    // Locks the three buttons while a task runs or a picture is drawn, so that no second run can
    // start on the same analysis object, whose lists and trees are in use.
    BitBtnAnalysisBerechne->setEnabled(an);
    BitBtnAnalysisZeichne->setEnabled(an);
    BitBtnAnalysisLoesungsweg->setEnabled(an);
}

void TAnalysisTab::BitBtnAnalysisBerechneClick()
{
    // Also called by "Zeichne" and "Lösungsweg". A click during a running search is ignored, since
    // the resets below would take the lists away from under it.
    if (analysis == nullptr || aufgaben == nullptr || sucheAktiv())
        return;
    TDiffMethoden& m = *analysis;
    eingabeFehlerSetzen(false);
    // Everything left by the previous task goes before the new one starts: the points, the
    // permission to draw and the objects. Otherwise a failed computation could be followed by a
    // drawing of old results.
    m.punktListe.clear();
    m.analysisZeichnenMoeglich = false;
    m.angezeigt = false;
    m.objekteAnalysisLoeschen();
    memoZeileAnhaengen(MemoAnalysisErgebnisse, QStringLiteral("Bitte warten"));
    // The flag stands for the wait line in the result memo. If it is still set when the task has
    // ended, no result has replaced the line and the memo is emptied.
    bitteWarten = true;
    const B b = m.berechnungAnalysis;
    // A family's term is simplified for its display and again by the
    // sketch: both share the sketch's budget, the display at most a tenth
    // of it, and a display that ran out of it ends the click (the
    // simplification of t*tan(tan(...tan(x)...)) with fifteen levels ran
    // 1,1 s outside any bound, the sketch's ran out of its own, and the
    // click took 1,6 s; its frames are costly, each pass records a picture
    // of a term grown to hundreds of nodes).
    // A curve sketch has one budget as well, for its preparation (the
    // gaps, the factorised form) and the sketch together: each had a
    // budget of its own, and fifteen nested tan took seconds in the two.
    std::optional<TSimpTermTree::TAufgabenArbeit> klickArbeit;
    // Declared after klickArbeit, so the display's smaller budget lies inside the click's budget
    // and is released before it. The optionals stay empty for tasks without a budget.
    std::optional<TSimpTermTree::TAufgabenArbeit> anzeigeArbeit;
    if (b == B::berechneUntersuchungParameter) {
        klickArbeit.emplace(TCalculator::parameterDiskussionsSchritte);
        anzeigeArbeit.emplace(TCalculator::parameterDiskussionsSchritte / 10);
    } else if (diskussionsAufgabe(b)) {
        klickArbeit.emplace(TDiffMethoden::diskussionsSchritte);
    }
    if (!abschnittsAufgabe(b) && !reineZeichenAufgabe(b) && b != B::keineBerechnungAnalysis) {
        const bool aufgebaut = termeAufbauen();
        // The rest has to be read before the reset, which destroys the budget object. The reset
        // comes before the task starts, so that the small display limit no longer applies to the
        // sketch.
        const bool erschoepft = anzeigeArbeit.has_value() && anzeigeArbeit->rest() == 0;
        anzeigeArbeit.reset();
        if (aufgebaut && erschoepft)
            ::meldung("Fehler beim Vereinfachen des Funktionsterms: " +
                      TSimpTermTree::simpErrorText(TSimpTermTree::fehlerArbeitsGrenze));
        // Leaves before the buttons are locked, so none has to be enabled again. The message above
        // is kept for a term that was built but used up its budget.
        if (!aufgebaut || erschoepft) {
            bitteWarten = false;
            MemoAnalysisErgebnisse->clear();
            warteZeilenEntfernen(MemoAnalysisLoesungsweg);
            return;
        }
    }
    dreiKnoepfe(false);
    ueberlauf = false;
    aufgabeAusfuehren();
    // beendet is set by sucheBeenden while a search is running. From then on no control is
    // touched, so the memos and buttons stay as they are.
    if (beendet)
        return;
    if (bitteWarten || ueberlauf)
        MemoAnalysisErgebnisse->clear();
    bitteWarten = false;
    // A result beyond the number range: no part of the result and no
    // drawing, the overflow message instead.
    if (ueberlauf) {
        m.analysisZeichnenMoeglich = false;
        ::meldung(zahlbereichsUeberschreitungText);
    }
    warteZeilenEntfernen(MemoAnalysisLoesungsweg);
    BitBtnAnalysisBerechne->setEnabled(true);
    // For these numeric tasks it depends on the integration rule whether a picture exists, so
    // "Zeichne" is not simply enabled as it is for the others.
    if (b == B::berechneBestimmtesIntegralNumerisch || b == B::berechneZwischenFlaecheNumerisch ||
        b == B::berechneZwischenFlaecheImIntervallNumerisch || b == B::berechneFlaecheImIntervallNumerisch ||
        b == B::berechneRechteGrenzeNumerisch || b == B::berechneLinkeGrenzeNumerisch)
        zeichnenButtonBeiNumerischerIntegrationAktivieren();
    else
        BitBtnAnalysisZeichne->setEnabled(true);
    BitBtnAnalysisLoesungsweg->setEnabled(true);
}

void TAnalysisTab::BitBtnAnalysisZeichneClick()
{
    if (analysis == nullptr || aufgaben == nullptr || sucheAktiv())
        return;
    TDiffMethoden& m = *analysis;
    // A plotter made later starts in its plain mode.
    if (TFormPlotter2D* p = plotterFenster(false)) {
        // An existing plotter may still be in the mode of its last drawing, for instance that of a
        // family, and is put back before anything new is prepared.
        p->modusZurueckSetzen();
        p->istSchar = false;
    }
    eingabeFehlerSetzen(false);
    // This value stands only for pure drawing tasks. For the others BitBtnAnalysisBerechneClick
    // sets it to false again, and the computation itself has to permit the drawing.
    m.analysisZeichnenMoeglich = true;
    m.punktListe.clear();
    m.objekteAnalysisLoeschen();
    const B b = m.berechnungAnalysis;
    if (!reineZeichenAufgabe(b))
        BitBtnAnalysisBerechneClick();
    if (beendet)
        return;
    // The strips of the numeric pictures: at most 50 of the rule's
    // sub-intervals are drawn; the pieces of a piecewise function keep
    // their own number.
    if (b == B::berechneBogenlaenge || b == B::berechneBestimmtesIntegralNumerisch ||
        b == B::berechneZwischenFlaecheNumerisch || b == B::berechneZwischenFlaecheImIntervallNumerisch ||
        b == B::berechneFlaecheImIntervallNumerisch)
        m.anzNumerischeIntervalle = std::min(SpinEditTeilintervalle->value(), 50);
    else if (b == B::berechneFlaechenAbschnitteNumerisch || b == B::berechneIntegralAbschnitteNumerisch)
        m.anzNumerischeIntervalle = SpinEditTeileAnz->value();
    else
        m.anzNumerischeIntervalle = 0;
    // The plotter is made only for a drawing.
    const bool zeichnenMoeglich = !eingabeFehler && m.analysisZeichnenMoeglich;
    // With false an existing plotter is still returned, so its edit for the strips is updated even
    // when nothing can be drawn. The null test below covers the case that there is none.
    TFormPlotter2D* p = plotterFenster(zeichnenMoeglich);
    if (m.anzNumerischeIntervalle > 0 && p != nullptr && p->EditAnzTeilintervalle != nullptr)
        p->EditAnzTeilintervalle->setText(QString::number(m.anzNumerischeIntervalle));
    if (!zeichnenMoeglich || p == nullptr)
        return;
    dreiKnoepfe(false);
    // A task drawn after another one (of this tab or another page) starts
    // from the view its own first graph chooses.
    p->aufgabeBeginnen("Analysis " + std::to_string(static_cast<int>(b)));
    zeichnen();
    dreiKnoepfe(true);
}

void TAnalysisTab::zeichnen()
{
    TDiffMethoden& m = *analysis;
    TCalculator& c = *aufgaben;
    // Dereferenced without a test: the click handler has obtained the plotter and checked it for
    // null just before. The term trees must likewise exist from the computation.
    TFormPlotter2D& p = *plotterFenster(true);
    if (integralAufgabe(m.berechnungAnalysis)) {
        integralZeichnen();
        return;
    }
    switch (m.berechnungAnalysis) {
    case B::berechnePlotter: c.zeichnePlotter(m, p); break;
    case B::berechnePlotterAbschnitte: c.zeichnePlotterAbschnitte(m, p, A::abschnittFunktion); break;
    case B::berechneWerteTabelle:
        m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, nullptr, A::normal);
        break;
    case B::berechneNullstellen:
    case B::berechneNullstellenNumerisch:
        // The point list holds what the computation found and is passed so that the points appear
        // with the graph. Tasks without points pass nullptr instead.
        m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, &m.punktListe, A::normal);
        break;
    case B::berechneSchnittpunkte:
    case B::berechneSchnittpunkteNumerisch:
        m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, &m.punktListe, A::normal);
        m.funktionsTermZeichnen(p, *m.weitererFunktionstermTree, true, &m.punktListe, A::normal);
        break;
    case B::berechneSchnittWinkel:
    case B::berechneSchnittwinkelNumerisch: c.zeichneSchnittwinkel(m, p); break;
    case B::berechneAbleitung:
    case B::berechneUntersuchung:
    case B::berechneUntersuchungNumerisch:
    case B::berechneExtremwerte:
    case B::berechneExtremwerteNumerisch: c.zeichneAbleitung(m, p); break;
    case B::berechneWendetangenten:
    case B::berechneWendetangentenNumerisch: c.zeichneWendeTangenten(m, p); break;
    case B::berechneExtremProblem:
        m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, &m.ListeVonStrecken, &m.punktListe, TIntervall{},
                                A::normal);
        break;
    case B::berechneKruemmung: c.zeichneKruemmung(m, p); break;
    case B::berechneGrenzwert: m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, nullptr, A::normal); break;
    case B::berechnePlotterWertepaare: c.zeichnePlotterWertePaare(m, p); break;
    case B::berechnePlotterschar: c.zeichnePlotterSchar(m, p); break;
    case B::berechneKurveAnpassen: c.zeichneKurveAnpassen(m, p); break;
    case B::berechneNewton: c.zeichneNewtonDemo(m, p); break;
    case B::berechneSekanteTangente: c.zeichneSekanteTangente(m, p); break;
    case B::berechneNullstellenParameter:
    case B::berechneUntersuchungParameter:
        // The graph of a term with a parameter needs a number for it. If the question brings no
        // value, nothing is drawn and the plotter stays as it is.
        if (const std::optional<std::string> wert = parameterWertErfragen(m.funktionsTermtree->parameter)) {
            if (m.berechnungAnalysis == B::berechneNullstellenParameter)
                c.zeichneNullstellenParameter(m, p, *wert);
            else
                c.zeichneUntersuchungParameter(m, p, *wert);
        }
        break;
    case B::berechneTangente:
        // The graph comes first, then up to two further terms, depending on the check boxes. The
        // trees are tested because not every computation produces both.
        m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, &m.punktListe, A::normal);
        if (CheckBoxAbleitung1->isChecked() && m.weitererFunktionstermTree != nullptr)
            m.funktionsTermZeichnen(p, *m.weitererFunktionstermTree, true, &m.punktListe, A::winkelOderTangente);
        if (CheckBoxAbleitung2->isChecked()) {
            if (m.ersterTermTree != nullptr)
                m.funktionsTermZeichnen(p, *m.ersterTermTree, true, nullptr, A::winkelOderTangente);
            else
                CheckBoxAbleitung2->setChecked(false);
        }
        break;
    default:
        if (reineZeichenAufgabe(m.berechnungAnalysis))
            ::meldung(nichtVerfuegbar);
        break;
    }
}

void TAnalysisTab::BitBtnAnalysisLoesungswegClick()
{
    if (analysis == nullptr || sucheAktiv())
        return;
    // The rules are collected during the computation, so the task is run again rather than relying
    // on a list from an earlier click.
    BitBtnAnalysisBerechneClick();
    if (beendet)
        return;
    // A curve sketch writes into this memo itself while it runs. Its lines are kept and the rules
    // follow under a heading; for other tasks the memo is emptied first.
    if (diskussionsAufgabe(analysis->berechnungAnalysis))
        memoZeileAnhaengen(MemoAnalysisLoesungsweg, QStringLiteral("Lösungsweg:"));
    else
        MemoAnalysisLoesungsweg->clear();
    TListe& l = analysis->regelliste;
    for (int i = 0; i < l.count(); ++i) {
        // An element that is not a TString appears as an empty line, so the spacing of the list is
        // kept.
        const auto* s = dynamic_cast<const TString*>(l.getElemN(i));
        memoZeileAnhaengen(MemoAnalysisLoesungsweg, s != nullptr ? QString::fromStdString(s->getValue()) : QString());
    }
    memoAnfangZeigen(MemoAnalysisLoesungsweg);
}

void TAnalysisTab::BitBtnAnalysisLoesungswegDruckenClick()
{
    memoDrucken(MemoAnalysisLoesungsweg);
}

void TAnalysisTab::BitBtnAnalysisLoesungswegKopierenClick()
{
    QApplication::clipboard()->setText(MemoAnalysisLoesungsweg->toPlainText());
}

void TAnalysisTab::sucheBeenden()
{
    // Has an effect only during a running search. sucheAbbrechen tells the search to stop, and
    // beendet makes the click handlers return as soon as control comes back to them. Without a
    // search neither flag changes.
    if (analysis != nullptr && analysis->sucheLaeuft) {
        analysis->sucheAbbrechen = true;
        beendet = true;
    }
}

// ---- Term and piecewise files ----

std::optional<std::string> TAnalysisTab::dateiDialog(bool speichern, bool abschnitte)
{
    // Returns the chosen path, or nothing if the dialog was cancelled. The two flags select one of
    // four combinations of file type and direction, each with its own object name.
    const QString filter =
        abschnitte ? QStringLiteral("Funktion abschnittsweise(*.abs)") : QStringLiteral("Termdatei (*.trm)");
    QFileDialog dialog(this, QString(), QString(), filter);
    const char* name = abschnitte ? (speichern ? "AbschnittSaveDialog" : "AbschnittOpenDialog")
                                  : (speichern ? "AnalysisSaveDialog" : "AnalysisOpenDialog");
    dialog.setObjectName(QLatin1String(name));
    // Completes a name typed without an ending: "kurve" is saved as "kurve.trm", or as "kurve.abs"
    // for a piecewise function.
    dialog.setDefaultSuffix(abschnitte ? QStringLiteral("abs") : QStringLiteral("trm"));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

namespace {

// Decides whether the file functions work on the grid of pieces or on a single term edit. Saving
// and opening both ask here, so the file type always matches the task.
bool abschnittsDatei(B b)
{
    return b == B::berechnePlotterAbschnitte || b == B::berechneRotationsAbschnitteNumerisch ||
           b == B::berechneFlaechenAbschnitteNumerisch || b == B::berechneIntegralAbschnitteNumerisch;
}

} // namespace

TLabeledEdit* TAnalysisTab::termDateiEdit(const char*& leerText) const
{
    // Saving and opening share this choice, so a term returns to the edit it came from. leerText
    // is set on every path and points to a string literal that nobody has to free.
    const B b = analysis != nullptr ? analysis->berechnungAnalysis : B::keineBerechnungAnalysis;
    // Tasks on two functions store one term per file, and the radio button decides which. This is
    // tested before the tasks that use the edit for families.
    if (analysis != nullptr && analysis->berechnungZwischen.contains(b)) {
        if (RadioButtonTermSpeichernOeffnen->isChecked()) {
            leerText = "Kein 1. Funktionsterm vorhanden";
            return LabeledEditFunktion;
        }
        leerText = "Kein weiterer Funktionsterm vorhanden";
        return LabeledEditWeitereFunktion;
    }
    leerText = "Kein Funktionsterm vorhanden";
    if (b == B::berechnePlotterWertepaare || b == B::berechnePlotterschar || b == B::berechneKurveAnpassen)
        return LabeledEditFunktionSchar;
    return LabeledEditFunktion;
}

void TAnalysisTab::AnalysisSpeichernClick()
{
    umgebung.tabAktivieren(this);
    const B b = analysis != nullptr ? analysis->berechnungAnalysis : B::keineBerechnungAnalysis;
    std::string fehlerText;
    if (abschnittsDatei(b)) {
        // If no file choice function is set, the result is the same as for a cancelled dialog: the
        // handler ends without a message.
        const std::optional<std::string> datei = dateiWahl ? dateiWahl(true, true) : std::nullopt;
        if (!datei)
            return;
        TTextZeilen zeilen;
        // The number of rows written comes from the spin edit, and row 0 with the headings is left
        // out. Empty rows within the count are written too, so three pieces give three rows of
        // three cells.
        const int n = SpinEditAbschnitt->value();
        for (int r = 1; r <= n; ++r)
            zeilen.push_back({StringGridAbschnitt->cells(0, r).toStdString(),
                              StringGridAbschnitt->cells(1, r).toStdString(),
                              StringGridAbschnitt->cells(2, r).toStdString()});
        if (!dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { abschnitteSchreiben(w, zeilen); }))
            ::meldung(fehlerText);
        return;
    }
    const char* leer = "";
    TLabeledEdit* e = termDateiEdit(leer);
    const std::string term = e->text().toStdString();
    // Tested before the file is asked for, so that nobody chooses a name for a term that does not
    // exist.
    if (term.empty()) {
        ::meldung(leer);
        return;
    }
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(true, false) : std::nullopt;
    if (!datei)
        return;
    if (!dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { termSchreiben(w, term); }))
        ::meldung(fehlerText);
}

void TAnalysisTab::AnalysisOeffnenClick()
{
    umgebung.tabAktivieren(this);
    const B b = analysis != nullptr ? analysis->berechnungAnalysis : B::keineBerechnungAnalysis;
    const bool abschnitte = abschnittsDatei(b);
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(false, abschnitte) : std::nullopt;
    if (!datei)
        return;
    std::string fehlerText;
    // Two kinds of failure are kept apart: dateiLaden reports its own through fehlerText, while
    // the reading function inside it hands its result out through this variable. Both have to be
    // tested before the data is used.
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    if (abschnitte) {
        // Read into a table first: a broken file leaves the grid and the
        // spin edit as they were.
        TTextZeilen zeilen;
        if (!dateiLaden(*datei, fehlerText, [&](TReader& r) {
                // The largest count the spin edit allows is given to the reader as its limit, so
                // that the grid can hold what is read.
                fehler = abschnitteLesen(r, SpinEditAbschnitt->maxValue(), zeilen);
            })) {
            ::meldung(fehlerText);
            return;
        }
        if (fehler != TDateiLesefehler::keiner) {
            ::meldung(dateiLesefehlerText(fehler));
            return;
        }
        SpinEditAbschnitt->setValue(static_cast<int>(zeilen.size()));
        // Called directly so that the grid has its rows even if setting the spin edit causes no
        // change notice, as with an equal value. The cells can be filled only after that.
        SpinEditAbschnittChange();
        // The table counts from 0 and the grid from 1 because of its heading, so row 1 takes
        // zeilen[0]. Both loops also stop at the end of the data, and a row with fewer than three
        // cells leaves the remaining grid cells unchanged.
        for (int r = 1; r <= SpinEditAbschnitt->value() && r <= static_cast<int>(zeilen.size()); ++r)
            for (int c = 0; c < 3 && c < static_cast<int>(zeilen[static_cast<std::size_t>(r - 1)].size()); ++c)
                StringGridAbschnitt->setCells(
                    c, r, QString::fromStdString(zeilen[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c)]));
        return;
    }
    // Read into a local first, as with the pieces: after a failed load the edit still holds the
    // term it had.
    std::string term;
    if (!dateiLaden(*datei, fehlerText, [&](TReader& r) { fehler = termLesen(r, term); })) {
        ::meldung(fehlerText);
        return;
    }
    if (fehler != TDateiLesefehler::keiner) {
        ::meldung(dateiLesefehlerText(fehler));
        return;
    }
    const char* leer = "";
    // Only the edit is wanted here. The text for an empty term has to be received but is not used,
    // because opening replaces whatever the edit contains.
    termDateiEdit(leer)->setText(QString::fromStdString(term));
}
