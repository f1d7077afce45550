// The arithmetic and linear-system tasks of the matrix tab, and the
// dispatch of "Berechne".

#include "linalg2d/ui/calcUnit2_matrix.h"

#include "core/Utils.h"
#include "linalg2d/exakteMatrix.h"
#include "linalg2d/ui/matrixAufgabenHilfen.h"
#include "linalg2d/ui/matrixTab.h"
#include "linalg2d/vektorR2clss.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/ui/memoZeilen.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace matrixAufgabenHilfen;

namespace {

// The triangular form shown for m: on exact elements the school elimination
// computed on their exact values and rounded once, so that it has as many
// non-zero rows as the rank shown beside it; otherwise (and in a
// demonstration, which shows the steps on the 80-bit values) the
// elimination's result t without its rounding remainders.
TMatrix gezeigteForm(const TMatrizenRechnung& r, const TMatrix& m, const TMatrix& t,
                     const std::vector<long double>& groessen)
{
    TMatrix genau;
    // The demo flag is tested first, so a demonstration does not even try the exact path. When
    // schulForm returns false, genau is ignored and the floating-point result t is used.
    if (!r.demo && exakteMatrix::schulForm(m, genau))
        return genau;
    return ohneRundungsreste(t, groessen);
}

}  // namespace

void TCalculator2Matrix::matrixAufgabe(TMatrixTab& tab)
{
    using B = TBerechnungMatrix;
    // There is no default branch, so a compiler that checks enumerations can point out a new task
    // without a case here.
    switch (tab.berechnungMatrix) {
    case B::berechneMatrixMalMatrix: calcMatrixMalMatrix(tab); break;
    case B::berechneMatrixMalVektor: calcMatrixMalVektor(tab); break;
    case B::berechneGaussAv: calcGaussAV(tab); break;
    // The interactive method has no single computation to start. Its steps come from clicks on the
    // tab's operation edits, and aktivierenMatrix hides the "Berechne" button for it.
    case B::berechneGaussAvInteraktiv: break;
    case B::berechneInverseMatrix: calcInverseMatrix(tab); break;
    case B::berechnePotenz: calcMatrixPotenz(tab); break;
    case B::berechnePotenzMalPotenz: calcPotenzMalPotenz(tab); break;
    case B::berechneXVektorCramer: calcXVektorCramer(tab); break;
    case B::berechneXVektorInvers: calcXVektorInvers(tab); break;
    case B::berechneXVektorGauss: calcXVektorGauss(tab); break;
    case B::berechneDiagonalverfahren: calcGaussErweitertAV(tab); break;
    case B::berechneGaussverfahren: calcGaussVerfahren(tab); break;
    case B::berechneDeterminante: calcDeterminante(tab); break;
    case B::berechnePotenzMalVektor: calcPotenzMalVektor(tab); break;
    case B::berechnePotenzXVektorCramer: calcPotenzXVektorCramer(tab); break;
    case B::berechnePotenzXVektorGauss: calcPotenzXVektorGauss(tab); break;
    case B::berechneTransponiert: calcTransponiert(tab); break;
    case B::berechneAdjungiert: calcAdjungiert(tab); break;
    case B::berechneStationaer: calcStationaer(tab); break;
    case B::berechneStationaerMitAnfang: calcStationaerAnfang(tab); break;
    case B::berechneGrenzMatrix: calcGrenzMatrix(tab); break;
    case B::berechneGenerationen: calcGenerationen(tab); break;
    case B::berechneMarkow: calcMarkow(tab); break;
    case B::berechneNetto: calcNettoOutput(tab); break;
    case B::berechneBrutto: calcBruttoOutput(tab); break;
    case B::keineBerechnungMatrix: break;
    }
}

void TCalculator2Matrix::calcMatrixMalMatrix(TMatrixTab& tab)
{
    TMatrix a, b;
    // The numbers 1 and 2 tell the reader which matrix to name in its message. If the first grid
    // is refused the second is not read, so the user gets one message at a time.
    if (!matrixLesen(tab, tab.StringGridMatrix1, 1, a) || !matrixLesen(tab, tab.StringGridMatrix2, 2, b))
        return;
    // Both counts include the heading, so they can be compared directly: a 2 x 3 matrix has
    // colCount 4 and fits a second matrix with 3 rows, whose rowCount is 4.
    if (tab.StringGridMatrix1->colCount() != tab.StringGridMatrix2->rowCount()) {
        meldung("Die Spaltenanzahl der ersten Matrix stimmt nicht mit der Zeilenanzahl der zweiten Matrix überein");
        return;
    }
    TMatrizenRechnung& r = tab.rechnung();
    tab.StringGridErgebnisMatrix->clearSelection();
    const TMatrix p = r.multiplikation(a, b);
    if (fehlerGemeldet(r))
        return;
    // On overflow nothing has been written and the user has been told, so the closing note of the
    // demonstration must not appear.
    if (!matrixZeigen(tab, p, tab.StringGridErgebnisMatrix))
        return;
    if (r.demo) {
        tab.MemoMatrix->clear();
        memoZeileAnhaengen(tab.MemoMatrix, QStringLiteral("Fertig"));
    }
    // Row 0 and column 0 hold the headings, so cell (1, 1) is the first element. The grids are
    // left there, at the start of their data.
    for (TStringGrid* g : {tab.StringGridMatrix1, tab.StringGridMatrix2, tab.StringGridErgebnisMatrix})
        g->setCurrentCell(1, 1);
}

void TCalculator2Matrix::calcMatrixMalVektor(TMatrixTab& tab)
{
    TMatrix a;
    TVektorRN v;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a) || !vektorLesen(tab, v))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    tab.StringGridErgebnisVektorRN->clearSelection();
    const TVektorRN x = r.multiplikation(a, v);
    if (fehlerGemeldet(r))
        return;
    // As in calcMatrixMalMatrix, a refused result ends the task before the memo says that it is
    // finished.
    if (!vektorZeigen(tab, x))
        return;
    if (r.demo) {
        tab.MemoVektor->clear();
        memoZeileAnhaengen(tab.MemoVektor, QStringLiteral("Fertig"));
    }
    for (TStringGrid* g : {tab.StringGridMatrix1, tab.StringGridEingabeVektorRN, tab.StringGridErgebnisVektorRN})
        g->setCurrentCell(1, 1);
}

void TCalculator2Matrix::calcMatrixPotenz(TMatrixTab& tab)
{
    TMatrix a;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    // The exponent may be negative, as aktivierenMatrix sets the lower limit to -1000 for this
    // task. A singular matrix then has no power, and the engine's text says so.
    const TMatrix p = r.potenzMatrix(a, tab.SpinEditPotenz->value());
    // textGemeldet shows the text exactly as the engine gave it, where fehlerGemeldet would
    // exchange the overflow text for the general wording.
    if (textGemeldet(r))
        return;
    matrixZeigen(tab, p, tab.StringGridErgebnisMatrix);
}

void TCalculator2Matrix::calcPotenzMalPotenz(TMatrixTab& tab)
{
    TMatrix a, b;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 1, a) || !matrixLesen(tab, tab.StringGridMatrix2, 2, b))
        return;
    // Both matrices are tested for being square first, so that the later comparison of the row
    // counts alone settles that they have the same size. front() needs at least one row.
    if (a.size() != a.front().size()) {
        meldung("Die 1. Matrix ist nicht quadratisch");
        return;
    }
    if (b.size() != b.front().size()) {
        meldung("Die 2. Matrix ist nicht quadratisch");
        return;
    }
    if (a.size() != b.size()) {
        meldung("Die Matrizen müssen gleiche Zeilen- und Spaltenanzahl haben");
        return;
    }
    TMatrizenRechnung& r = tab.rechnung();
    const TMatrix p = r.potenzMatrix(a, tab.SpinEditPotenz->value());
    // A power without rows is the sign of failure. The text is shown at once, while it still
    // belongs to the first power and the second has not been computed.
    if (p.empty()) {
        meldung(r.errortext);
        return;
    }
    const TMatrix q = r.potenzMatrix(b, tab.SpinEditPotenz2->value());
    if (q.empty()) {
        meldung(r.errortext);
        return;
    }
    const TMatrix pq = r.multiplikation(p, q);
    if (fehlerGemeldet(r))
        return;
    matrixZeigen(tab, pq, tab.StringGridErgebnisMatrix);
}

void TCalculator2Matrix::calcPotenzMalVektor(TMatrixTab& tab)
{
    TMatrix a;
    TVektorRN v;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a) || !vektorLesen(tab, v))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    // The power is formed as a matrix first and then applied to v. An empty power has to be caught
    // before the multiplication, which would have no rows to work on.
    const TMatrix p = r.potenzMatrix(a, tab.SpinEditPotenz->value());
    if (p.empty()) {
        meldung(r.errortext);
        return;
    }
    const TVektorRN x = r.multiplikation(p, v);
    if (fehlerGemeldet(r))
        return;
    vektorZeigen(tab, x);
}

// Shared body of the two elimination tasks on the augmented matrix (A, v): triangular form for
// false, diagonal form for true. The right-hand side is simply the last column of the one grid
// that is read.
void TCalculator2Matrix::gaussTriangular(TMatrixTab& tab, bool diagonal)
{
    TMatrix a;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    // The elimination fills this with the size of each row. Those sizes later decide whether a
    // tiny element is a rounding remainder or a real value.
    std::vector<long double> groessen;
    const TMatrix t = diagonal ? r.diagonalVerfahren(a, groessen) : r.gaussVerfahren(a, groessen);
    if (fehlerGemeldet(r))
        return;
    // The diagonal form is cleaned of remainders only, while the triangular form may be replaced
    // by the one computed on exact values. gezeigteForm needs the input a for that, not just the
    // result t.
    matrixZeigen(tab, diagonal ? ohneRundungsreste(t, groessen) : gezeigteForm(r, a, t, groessen),
                 tab.StringGridErgebnisMatrix);
    if (r.demo) {
        tab.MemoMatrix->clear();
        memoZeileAnhaengen(tab.MemoMatrix, QString::fromStdString(r.getLoesungsSchrittGauss()));
    }
}

void TCalculator2Matrix::calcGaussAV(TMatrixTab& tab)
{
    gaussTriangular(tab, false);
}

void TCalculator2Matrix::calcGaussErweitertAV(TMatrixTab& tab)
{
    gaussTriangular(tab, true);
}

// Shows the triangular form together with the rank. The rank is computed from a by a call of its
// own, not by counting the non-zero rows of t, so rounding remainders in t cannot change it.
void TCalculator2Matrix::calcGaussVerfahren(TMatrixTab& tab)
{
    TMatrix a;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    std::vector<long double> groessen;
    const TMatrix t = r.gaussVerfahren(a, groessen);
    if (fehlerGemeldet(r))
        return;
    const int rang = r.rang(a);
    if (fehlerGemeldet(r))
        return;
    // The rank is written only after the form could be shown, so a rank does not appear beside a
    // matrix that was refused for overflow.
    if (!matrixZeigen(tab, gezeigteForm(r, a, t, groessen), tab.StringGridErgebnisMatrix))
        return;
    tab.LabeledEditRang2->setText(ganzText(rang));
}

void TCalculator2Matrix::calcDeterminante(TMatrixTab& tab)
{
    TMatrix a;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    // The error text is cleared because the determinant is judged by its value alone, and an old
    // text must not be taken for an error of the rank computation that follows.
    r.errortext.clear();
    const long double d = r.determinante(a);
    // The number is wrapped in a vector of one element, so that the same test for infinity and NaN
    // serves it.
    if (ueberlaufGemeldet(TVektorRN{d}))
        return;
    // Written before the rank is computed, so the determinant stays visible even if the rank ends
    // in an error.
    tab.LabeledEditDeterminante->setText(QString::fromStdString(floatToDezimalStr(d)));
    r.gaussVerfahren(a);
    if (fehlerGemeldet(r))
        return;
    const int rang = r.rang(a);
    if (fehlerGemeldet(r))
        return;
    tab.LabeledEditRang->setText(ganzText(rang));
}

void TCalculator2Matrix::calcTransponiert(TMatrixTab& tab)
{
    TMatrix a;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return;
    // Transposing only moves elements and leaves no arithmetic that could fail, hence no look at
    // the error text.
    matrixZeigen(tab, tab.rechnung().transPonierteMatrix(a), tab.StringGridErgebnisMatrix);
}

void TCalculator2Matrix::calcAdjungiert(TMatrixTab& tab)
{
    TMatrix a;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    // An old error text would make fehlerGemeldet reject a good result below.
    r.errortext.clear();
    const TMatrix adj = r.adjungierteMatrix(a);
    if (fehlerGemeldet(r))
        return;
    if (!matrixZeigen(tab, adj, tab.StringGridErgebnisMatrix))
        return;
    // The check button was hidden by aktivierenMatrix and appears once there is a result to check.
    // For A with the rows (1, 2) and (3, 4) the adjugate has the rows (4, -2) and (-3, 1), and
    // their product has -2, the determinant, on the diagonal and 0 elsewhere.
    tab.BitBtnProbeMatrix->setVisible(true);
    tab.memoZeilen(tab.MemoMatrix,
                   {"Prüfen überträgt die adjungierte Matrix auf die 2. Eingabematrix und es kann eine "
                    "Matrizenmultiplikation durchgeführt werden.",
                    "Das Ergebnis ist eine Diagonalmatrix. Alle Elemente in der Diagonalen haben den Wert der "
                    "Determinante der Ausgangsmatrix."});
}

void TCalculator2Matrix::calcInverseMatrix(TMatrixTab& tab)
{
    TMatrix a;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    const TMatrix inv = r.inverseMatrix(a);
    if (fehlerGemeldet(r))
        return;
    // An empty result without an error text means that A is singular. The order matters: an
    // overflow also needs its own message and has been dealt with just above.
    if (inv.empty()) {
        meldung("Es existiert keine inverse Matrix, weil die Determinante den Wert 0 hat");
        return;
    }
    if (!matrixZeigen(tab, inv, tab.StringGridErgebnisMatrix))
        return;
    if (r.demo) {
        // The memo is cleared here, before the hint about the check is appended below. The other
        // way round a demonstration would erase the hint.
        tab.MemoMatrix->clear();
        memoZeileAnhaengen(tab.MemoMatrix, QString::fromStdString(r.getLoesungsSchrittGauss()));
    }
    tab.BitBtnProbeMatrix->setVisible(true);
    memoZeileAnhaengen(tab.MemoMatrix, QStringLiteral(
        "Prüfen überträgt die inverse Matrix auf die 2. Eingabematrix und es kann eine Matrizenmultiplikation "
        "durchgeführt werden"));
}

// Common end of the two Cramer tasks. An empty a means that the power asked for does not exist,
// and it is treated like a system without a unique solution.
void TCalculator2Matrix::xVektorCramerAusgeben(TMatrixTab& tab, const TMatrix& a, const TVektorRN& v)
{
    TMatrizenRechnung& r = tab.rechnung();
    // Starts with the unfavourable value, so a solution counts as unique only if the engine says
    // so.
    TLoesung loesung = TLoesung::keineOderUnendlichViele;
    // A matrix without rows is not handed to the engine at all; x stays empty and loesung keeps
    // its starting value.
    const TVektorRN x = a.empty() ? TVektorRN{} : r.xVektorCramer(a, v, loesung);
    if (a.empty() || loesung == TLoesung::keineOderUnendlichViele) {
        tab.EditMatrixErgebnis->setText(QStringLiteral("Keine eindeutige Lösung"));
        return;
    }
    vektorZeigen(tab, x);
}

void TCalculator2Matrix::calcXVektorCramer(TMatrixTab& tab)
{
    TMatrix a;
    TVektorRN v;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a) || !vektorLesen(tab, v))
        return;
    xVektorCramerAusgeben(tab, a, v);
}

void TCalculator2Matrix::calcPotenzXVektorCramer(TMatrixTab& tab)
{
    TMatrix a;
    TVektorRN v;
    // Matrix and vector are both read before the power is formed, so a refused cell in v does not
    // cost a computation of up to 1000 factors.
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a) || !vektorLesen(tab, v))
        return;
    // A power without rows (a singular matrix, negative exponent) has no
    // unique solution.
    xVektorCramerAusgeben(tab, tab.rechnung().potenzMatrix(a, tab.SpinEditPotenz->value()), v);
}

void TCalculator2Matrix::calcXVektorInvers(TMatrixTab& tab)
{
    TMatrix a;
    TVektorRN v;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a) || !vektorLesen(tab, v))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    TLoesung loesung = TLoesung::keineOderUnendlichViele;
    const TVektorRN x = r.xVektorInvers(a, v, loesung);
    // The error text comes before loesung, because an aborted computation leaves no statement
    // about how many solutions there are.
    if (fehlerGemeldet(r))
        return;
    if (loesung == TLoesung::keineOderUnendlichViele) {
        tab.EditMatrixErgebnis->setText(QStringLiteral("Keine eindeutige Lösung"));
        return;
    }
    vektorZeigen(tab, x);
}

void TCalculator2Matrix::calcXVektorGauss(TMatrixTab& tab)
{
    // Hidden before the input is read, so that the line or plane of an earlier system does not
    // stay on view beside a new message.
    loesungsGruppenVerbergen(tab);
    TMatrix a;
    TVektorRN v;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a) || !vektorLesen(tab, v))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    int loesungsdim = 0;
    // Both outcome variables are set by xVektorGauss. Starting with true means that a solution
    // counts as determined only after the engine has said so.
    bool nichtErmittelt = true;
    const TVektorRN x = r.xVektorGauss(a, v, loesungsdim, nichtErmittelt);
    if (fehlerGemeldet(r))
        return;
    // A and v are passed along with the solution because the geometric interpretation is about the
    // equations themselves, not just about x.
    gaussLoesungAusgeben(tab, a, v, nichtErmittelt, loesungsdim, x);
}

void TCalculator2Matrix::calcPotenzXVektorGauss(TMatrixTab& tab)
{
    loesungsGruppenVerbergen(tab);
    TMatrix a;
    TVektorRN v;
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a) || !vektorLesen(tab, v))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    const TMatrix p = r.potenzMatrix(a, tab.SpinEditPotenz->value());
    // An empty power has no system to solve. Its text is shown unchanged and the solver is not
    // called.
    if (p.empty()) {
        meldung(r.errortext);
        return;
    }
    int loesungsdim = 0;
    bool nichtErmittelt = true;
    const TVektorRN x = r.xVektorGauss(p, v, loesungsdim, nichtErmittelt);
    if (fehlerGemeldet(r))
        return;
    // The power p is handed on, not a, since the equations that were solved and are to be
    // interpreted are those of p*x = v.
    gaussLoesungAusgeben(tab, p, v, nichtErmittelt, loesungsdim, x);
}
