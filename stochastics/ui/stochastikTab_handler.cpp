// The handlers of tab Stochastik I: the compute, draw and solution buttons,
// and the parameter controls that keep each other consistent.

#include "stochastics/ui/stochastikTab.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/numbertext.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastics/ui/stochastikFormular.h"
#include "stochastics/ui/stochastikTab_bedingt.h"
#include "stochastics/ui/stochastikTab_zufall.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using B = TBerechnungStochastik;

QString zahl(int n)
{
    return QString::fromStdString(floatToDezimalStr(static_cast<long double>(n)));
}

// The common input rule of the validated handlers: the spin edit's text
// as a whole number within its limits, else false (the text is ignored
// until it is valid).
bool gueltig(const TSpinEdit* s, int& wert)
{
    return s->textIstGanzeZahl(wert);
}

} // namespace

// The common path of "Berechne", of drawing and of both solution routes. It clears the old output,
// locks the buttons, resets the state, runs the selected task and unlocks again. Without aufgaben
// or stochastik no task runs, not even those of zufall, but the buttons still come back.
void TStochastikTab::BitBtnStochastikBerechneClick()
{
    objekteStochastikLoeschen();
    // All three stay off during the task, so that a click handled in the meantime cannot start a
    // second run.
    BitBtnStochastikBerechne->setEnabled(false);
    BitBtnStochastikZeichne->setEnabled(false);
    BitBtnStochastikdemo->setEnabled(false);
    // Drawing has to be earned by each run: BitBtnStochastikZeichneClick reads zeichnenMoeglich
    // afterwards, and a true left from an earlier run would let it draw although this one failed.
    if (stochastik) {
        stochastik->demo = false;
        stochastik->zeichnenMoeglich = false;
    }
    umgebung.eingabeFehlerSetzen(false);
    if (aufgaben && stochastik) {
        switch (berechnungStochastik) {
        case B::berechneBinomial: aufgaben->calcBinomial(*this); break;
        case B::berechneBinomialInvers: aufgaben->calcBinomialInvers(*this); break;
        case B::berechneHyperGeometrisch: aufgaben->calcHyperGeometrisch(*this); break;
        case B::berechneHypergeometrischInvers: aufgaben->calcHyperGeometrischInvers(*this); break;
        case B::berechneGeometrisch: aufgaben->calcGeometrisch(*this); break;
        case B::berechneGeometrischInvers: aufgaben->calcGeometrischInvers(*this); break;
        case B::berechneNegativBinomial: aufgaben->calcNegativBinomial(*this); break;
        case B::berechneNegativBinomialInvers: aufgaben->calcNegativBinomialInvers(*this); break;
        case B::berechneVollstaendig: aufgaben->calcVollstaendig(*this); break;
        case B::berechneVollstaendigInvers: aufgaben->calcVollstaendigInvers(*this); break;
        case B::berechnePoisson: aufgaben->calcPoisson(*this); break;
        case B::berechnePoissonInvers: aufgaben->calcPoissonInvers(*this); break;
        case B::berechneKombinatorik: aufgaben->calcKombinatorik(*this); break;
        case B::berechneNormal: aufgaben->calcNormal(*this); break;
        case B::berechneNormalInvers: aufgaben->calcNormalInvers(*this); break;
        case B::berechneLogistisch: aufgaben->calcLogistisch(*this); break;
        case B::berechneLogistischInvers: aufgaben->calcLogistischInvers(*this); break;
        case B::berechneCauchy: aufgaben->calcCauchy(*this); break;
        case B::berechneCauchyInvers: aufgaben->calcCauchyInvers(*this); break;
        case B::berechneExponential: aufgaben->calcExponential(*this); break;
        case B::berechneExponentialInvers: aufgaben->calcExponentialInvers(*this); break;
        case B::berechneChiQuadrat: aufgaben->calcChiQuadrat(*this); break;
        case B::berechneChiQuadratInvers: aufgaben->calcChiQuadratInvers(*this); break;
        case B::berechneStudent: aufgaben->calcStudent(*this); break;
        case B::berechneStudentInvers: aufgaben->calcStudentInvers(*this); break;
        case B::berechneKonfidenz: aufgaben->calcKonfidenz(*this); break;
        case B::berechneBaumWahrscheinlichkeiten: aufgaben->calcBaumWahrscheinlichkeiten(*this); break;
        // These three share one entry, so the selection is passed on for zufall to tell them
        // apart.
        case B::berechneZufall:
        case B::berechnexDatenreihe:
        case B::berechnexyDatenReihe: zufall->berechnen(berechnungStochastik); break;
        // Selections without a computation end here, such as the conversions between tree and
        // table, which the draw button hands to baumZeichnen.
        default: break;
        }
    }
    BitBtnStochastikBerechne->setEnabled(true);
    // Unlike its two neighbours this button is not simply switched on again; whether it may be
    // used is decided separately.
    stochastikZeichneButtonEnable();
    BitBtnStochastikdemo->setEnabled(true);
}

// One button with three roles: it stops a running demonstration, draws trees and tables directly,
// or computes and then draws a distribution.
void TStochastikTab::BitBtnStochastikZeichneClick()
{
    umgebung.eingabeFehlerSetzen(false);
    // The caption itself is the state here. While it reads "Beenden", a click only clears demo and
    // sets weiter, and nothing is computed or drawn. Whoever changes that text must change this
    // comparison too.
    if (BitBtnStochastikZeichne->text() == QStringLiteral("Beenden")) {
        if (stochastik) {
            stochastik->demo = false;
            stochastik->weiter = true;
        }
        BitBtnStochastikdemo->setEnabled(false);
        return;
    }
    // These selections draw without a preceding computation and so do not depend on
    // zeichnenMoeglich.
    if (berechnungStochastik == B::berechneBaumToDualBaumfeldTafel ||
        berechnungStochastik == B::berechnefeldTafelToBaumDualBaum ||
        berechnungStochastik == B::berechneKombinationBaumVierfeld) {
        baumZeichnen();
        return;
    }
    // Computing first makes the drawing match the present inputs. If the task does not allow a
    // drawing, the method ends with the buttons as the compute handler left them.
    BitBtnStochastikBerechneClick();
    if (!stochastik || !stochastik->zeichnenMoeglich)
        return;
    // The compute handler has unlocked the buttons on its way out, so they must be locked once
    // more for the drawing.
    BitBtnStochastikBerechne->setEnabled(false);
    BitBtnStochastikZeichne->setEnabled(false);
    verteilungZeichnen();
    BitBtnStochastikBerechne->setEnabled(true);
    BitBtnStochastikZeichne->setEnabled(true);
    BitBtnStochastikdemo->setEnabled(true);
    stochastik->demo = false;
}

// Opens the demonstration window for this tab and runs the drawing task
// of the selection there.
void TStochastikTab::verteilungZeichnen()
{
    // The continuous distributions and the data series draw in the plotter.
    if (stetigZeichnen() || zufall->zeichnen(berechnungStochastik))
        return;
    // Checked only now, because the plotter drawings above do not use these two pointers here.
    if (!aufgaben || !stochastik)
        return;
    TFormStochastik* fenster = formStochastik();
    if (!fenster)
        return;
    TFormStochastik& f = *fenster;
    // The window is tied to this tab and its solver before it opens, and both happen before a task
    // draws into it.
    f.verbinden(this, stochastik);
    f.fuerStochastikZeichnungOeffnen();
    switch (berechnungStochastik) {
    case B::berechneBinomial: aufgaben->zeichneBinomialVerteilung(*this, f); break;
    case B::berechneBinomialInvers: aufgaben->zeichneBinomialInvers(*this, f); break;
    case B::berechneHyperGeometrisch: aufgaben->zeichneHypergeometrischeVerteilung(*this, f); break;
    case B::berechneHypergeometrischInvers: aufgaben->zeichneHypergeometrischInvers(*this, f); break;
    case B::berechneGeometrisch: aufgaben->zeichneGeometrischeVerteilung(*this, f); break;
    case B::berechneGeometrischInvers: aufgaben->zeichneGeometrischInvers(*this, f); break;
    case B::berechneNegativBinomial: aufgaben->zeichneNegativBinomialVerteilung(*this, f); break;
    case B::berechneNegativBinomialInvers: aufgaben->zeichneNegativBinomialInvers(*this, f); break;
    case B::berechneVollstaendig: aufgaben->zeichneVollstaendigeSerie(*this, f); break;
    case B::berechneVollstaendigInvers: aufgaben->zeichneVollstaendigeSerieInvers(*this, f); break;
    case B::berechnePoisson: aufgaben->zeichnePoissonVerteilung(*this, f); break;
    case B::berechnePoissonInvers: aufgaben->zeichnePoissoninvers(*this, f); break;
    // Reached only if zufall->zeichnen has returned false for this selection; the drawing then
    // goes into the demonstration window instead of the plotter.
    case B::berechneZufall: zufall->zeichneZufall(f); break;
    default: break;
    }
}

// The tree task goes its own way because its rules are kept by the tree solver, not in
// stochastik->regelListe, and because its run needs a flag set around it.
void TStochastikTab::BitBtnStochastikLoesungswegClick()
{
    if (berechnungStochastik == B::berechneBaumWahrscheinlichkeiten) {
        bedingt->loesungsweg();
        return;
    }
    // The task runs before the memo is filled, so that the list shown belongs to the present
    // inputs.
    BitBtnStochastikBerechneClick();
    MemoLoesungswegBaum->clear();
    if (stochastik)
        loesungsWegAusgabe(MemoLoesungswegBaum, stochastik->regelListe);
}

// There cannot be more successes than trials, so both bounds follow n: with n = 20 the labels read
// "k1: 0 bis 20" and "k2: 0 bis 20". Text that is not yet valid leaves the previous limits in
// place.
void TStochastikTab::SpinEditBinomialAnzVersucheChange()
{
    int n = 0;
    if (!gueltig(SpinEditBinomialAnzVersuche, n))
        return;
    SpinEditBinomialK1->begrenzeAuf(n);
    LabelBinomialK1->setText(QStringLiteral("k1: 0 bis ") + zahl(n));
    SpinEditBinomialK2->begrenzeAuf(n);
    LabelBinomialK2->setText(QStringLiteral("k2: 0 bis ") + zahl(n));
    // The limit concerns the drawing only: n = 501 switches this button off but can still be
    // computed.
    BitBtnStochastikZeichne->setEnabled(n <= 500);
}

void TStochastikTab::SpinEditAnzVersucheBinomialInversChange()
{
    int n = 0;
    if (gueltig(SpinEditAnzVersucheBinomialInvers, n))
        BitBtnStochastikZeichne->setEnabled(n <= 500);
}

void TStochastikTab::SpinEditHypergeometrischMChange()
{
    int m = 0;
    if (!gueltig(SpinEditHypergeometrischM, m))
        return;
    // At least one ball must be of the other colour and one must stay undrawn: m = 50 gives 1 to
    // 49 for both s and n.
    SpinEditHypergeometrischS->begrenzeAuf(m - 1);
    LabelHyperGeometrischS->setText(QStringLiteral("Anzahl schwarze Kugeln s (1 bis ") + zahl(m - 1) + QStringLiteral(")"));
    SpinEditHypergeometrischN->begrenzeAuf(m - 1);
    LabelHypergeometrischN->setText(QStringLiteral("Anzahl Ziehungen n (1 bis ") + zahl(m - 1) + QStringLiteral(")"));
    // Read only after s has received its new limit, so that the k ranges are built on an s that
    // fits the new m.
    const int s = SpinEditHypergeometrischS->value();
    SpinEditHypergeometrischK1->begrenzeAuf(s);
    LabelHypergeometrischK1->setText(QStringLiteral("k1: 0 bis ") + zahl(s));
    SpinEditHypergeometrischK2->begrenzeAuf(s);
    LabelHypergeometrischK2->setText(QStringLiteral("k2: 0 bis ") + zahl(s));
}

void TStochastikTab::SpinEditHypergeometrischSChange()
{
    int s = 0;
    if (!gueltig(SpinEditHypergeometrischS, s))
        return;
    // The k ranges depend on s and n together, so the handler of n does that work for both. It
    // does not touch the draw button, whose limit depends on s alone and is set here.
    SpinEditHypergeometrischNChange();
    BitBtnStochastikZeichne->setEnabled(s <= 100);
}

// k can exceed neither the black balls nor the draws, so the smaller number is the bound: s = 30
// and n = 10 give 0 to 10. Both fields must be valid; while one is half typed, the old ranges
// stay.
void TStochastikTab::SpinEditHypergeometrischNChange()
{
    int s = 0;
    int n = 0;
    if (!gueltig(SpinEditHypergeometrischS, s) || !gueltig(SpinEditHypergeometrischN, n))
        return;
    const int m = std::min(s, n);
    SpinEditHypergeometrischK1->begrenzeAuf(m);
    LabelHypergeometrischK1->setText(QStringLiteral("k1: 0 bis ") + zahl(m));
    SpinEditHypergeometrischK2->begrenzeAuf(m);
    LabelHypergeometrischK2->setText(QStringLiteral("k2: 0 bis ") + zahl(m));
}

void TStochastikTab::SpinEditVollstaendigAnzAusfaelleChange()
{
    // A count above the limit is lowered at once; an empty or smaller one
    // waits until it is whole (the limits of the partial count follow n).
    int a = 0;
    // The check used by the other handlers would reject a number above the limit, but here it must
    // get through to be lowered. With a limit of 20, a typed 25 becomes 20 and the method carries
    // on with 20. Should setValue call this handler again, the inner call finds 20 within the
    // limit and the recursion ends.
    if (!SpinEditVollstaendigAnzAusfaelle->textAlsGanzeZahl(a))
        return;
    if (a > SpinEditVollstaendigAnzAusfaelle->maxValue()) {
        a = SpinEditVollstaendigAnzAusfaelle->maxValue();
        SpinEditVollstaendigAnzAusfaelle->setValue(a);
    }
    if (a < SpinEditVollstaendigAnzAusfaelle->minValue())
        return;
    // With only the expected value wanted there is no partial count to limit, and the count is not
    // passed on to stochastik from here.
    if (RadioButtonVollstaendigErwartung->isChecked())
        return;
    if (stochastik)
        stochastik->anzAusfaelle = a;
    // A partial series must stay short of the full one: a = 6 allows 1 to 5.
    SpinEditVollstaendigTeilErfolge->begrenzeAuf(a - 1);
    LabelVollstaendigTeilerfolge->setText(QStringLiteral("Anzahl Teilerfolge (1 bis ") + zahl(a - 1) + QStringLiteral(")"));
}

// The draws cannot outnumber the balls: n = 49 gives the range 2 to 49.
void TStochastikTab::SpinEditKombinatorikKugelnChange()
{
    int n = 0;
    if (!gueltig(SpinEditKombinatorikKugeln, n))
        return;
    SpinEditKombinatorikZiehungen->begrenzeAuf(n);
    LabelKombinatorikZiehungen->setText(QStringLiteral("Anzahl Ziehungen (2 bis ") + zahl(n) + QStringLiteral(")"));
}

// The field takes a number or a term, so half-typed text is normal and is passed over silently;
// the complaint waits until the field is left.
void TStochastikTab::LabeledEditPoissonErwartungChange()
{
    long double mue = 0;
    const std::string text = LabeledEditPoissonErwartung->text().toStdString();
    if (text.empty() || !strToFloatOderTerm(text, mue))
        return;
    // The draw button is shared by all tasks, so an expected value may switch it only while the
    // Poisson task is selected.
    if (berechnungStochastik == B::berechnePoisson)
        BitBtnStochastikZeichne->setEnabled(mue <= 50);
}

// An empty field may be left without a message. Unreadable text is reported but stays in the
// field, where it can be corrected.
void TStochastikTab::LabeledEditPoissonErwartungExit()
{
    long double mue = 0;
    const std::string text = LabeledEditPoissonErwartung->text().toStdString();
    if (!text.empty() && !strToFloatOderTerm(text, mue))
        meldung(unlesbarMeldung(text, "Ungültige Eingabe beim Erwartungswert"));
}

void TStochastikTab::wahrscheinlichkeitsBalkenBewegt(QScrollBar*, TLabeledEdit* edit, int position)
{
    // The bar counts in hundredths: position 37 stands for 0.37 and 5 for 0.05. The cast must come
    // before the division, since whole-number division would turn each position from 0 to 99 into
    // 0.
    edit->setText(QString::fromStdString(festerZahlText(static_cast<long double>(position) / 100, 2)));
}

// Only the caption changes; nothing is computed. The 500 named in it is the draw limit from
// SpinEditAnzVersucheBinomialInversChange, so the two must be kept equal.
void TStochastikTab::RadioButtonBinomialInversLinksClick()
{
    LabelStochastikMenue->setText(QStringLiteral("Berechnung der inversen Binomialverteilung: P(X<=k) <= Wahrscheinlichkeit - Zeichnung nur für n<=") + zahl(500));
}

// The counterpart for the right tail, with the same limit in its caption.
void TStochastikTab::RadioButtonBinomialInversRechtsClick()
{
    LabelStochastikMenue->setText(QStringLiteral("Berechnung der inversen Binomialverteilung: P(X>=k) <= Wahrscheinlichkeit - Zeichnung nur für n<=") + zahl(500));
}

// The kind of complete series: "Nur Erwartungswert" allows up to 1000000
// outcomes and hides the range; the partial kinds show their count.
void TStochastikTab::RadioButtonVollstaendigErwartungClick()
{
    const bool nurErwartung = RadioButtonVollstaendigErwartung->isChecked();
    const bool teil = radioButtonVollstaendigeSerieAnfang->isChecked() ||
                      RadioButtonVollstaendigeSerieKomplettierung->isChecked();
    // Set before the early return, so the limit follows the radio buttons even while another task
    // is selected. It also has to precede the call at the end, which measures the count against
    // it: after a switch from 500000 outcomes to a partial kind, 20 is the most that can remain.
    SpinEditVollstaendigAnzAusfaelle->begrenzeAuf(nurErwartung ? 1000000 : 20);
    // Without this check, controls of the complete series would appear among those of another
    // task.
    if (berechnungStochastik != B::berechneVollstaendig)
        return;
    PanelVollstaendig->setVisible(!nurErwartung);
    SpinEditVollstaendigTeilErfolge->setVisible(teil);
    LabelVollstaendigTeilerfolge->setVisible(teil);
    // Called by hand because the range of the partial count is not updated while "Nur
    // Erwartungswert" is checked and has to catch up when another kind is chosen.
    SpinEditVollstaendigAnzAusfaelleChange();
}
