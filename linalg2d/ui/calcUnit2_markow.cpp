// The Markov-chain and input-output tasks of the matrix tab.

#include "linalg2d/ui/calcUnit2_matrix.h"

#include "core/Utils.h"
#include "linalg2d/ui/matrixAufgabenHilfen.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/numbertext.h"
#include "platform/ui/spinedit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>

using namespace matrixAufgabenHilfen;

namespace {

const char* spaltenMeldung =
    "Die Matrix darf nur nicht negative Koeffizienten enthalten und die Koeffizientensumme muss in jeder Spalte 1 "
    "sein";

// Reads A and checks that it is column-stochastic.
bool stochastischeMatrixLesen(TMatrixTab& tab, TMatrix& a)
{
    // An unreadable cell ends the read here without a message of its own, because the reader has
    // already reported it. The number 0 is what the tasks with a single matrix pass, where the
    // two-matrix tasks pass 1 and 2.
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return false;
    // Columns such as (0.5, 0.5) and (1, 0) pass, while (0.5, 0.4) is refused because its sum is
    // 0.9.
    if (!tab.rechnung().stochastischeMatrix(a)) {
        meldung(spaltenMeldung);
        return false;
    }
    return true;
}

// The checks of an input-output matrix.
bool verflechtungLesen(TMatrixTab& tab, TMatrix& a)
{
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return false;
    TMatrizenRechnung& r = tab.rechnung();
    // Zeros on the diagonal and in one triangle make E - A triangular with ones on its diagonal.
    // Its determinant is then 1, which is what gives calcBruttoOutput an inverse to work with.
    if (!r.dreieckigMitHauptdiagonaleNull(a)) {
        meldung("Die Hauptdiagonale und ein Dreiecksteil dürfen nur Nullen enthalten");
        return false;
    }
    if (!r.nichtnegativ(a)) {
        meldung("Negative Zahlen sind in der Verflechtungsmatrix nicht zugelassen");
        return false;
    }
    return true;
}

// A NaN compares false with 0 and would pass unnoticed, so both callers run ueberlaufGemeldet on
// the vector first. A negative zero does not count as negative, and an empty vector gives false.
bool hatNegative(const TVektorRN& v)
{
    for (long double x : v)
        if (x < 0)
            return true;
    return false;
}

} // namespace

void TCalculator2Matrix::calcStationaer(TMatrixTab& tab)
{
    TMatrix a;
    if (!stochastischeMatrixLesen(tab, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    int d = 0;
    // The empty braces stand for "no start distribution". The outcome is told by s and d together:
    // a filled s is a result, with d == 1 as the sign that there are more. An empty s means none
    // for d == -1 and several otherwise.
    const TVektorRN s = r.stationaer(a, {}, d);
    // This has to come before s is looked at, since an empty s after an error would otherwise be
    // announced as a statement about the number of distributions.
    if (fehlerGemeldet(r))
        return;
    if (!s.empty()) {
        vektorZeigen(tab, s);
        if (d == 1)
            meldung("Es existieren mehrere stationäre Verteilungen - eine wird angezeigt. Zur Bestimmung weiterer "
                    "stat. Vert. berechnen Sie die Grenzmatrix.");
    } else if (d == -1) {
        meldung("Es existiert keine stationäre Verteilung");
    } else {
        meldung("Es existieren mehrere stationäre Verteilungen - alle Spaltenvektoren der Grenzmatrix sind "
                "stationäre Verteilungen - wählen Sie ggf. den entsprechenden Menüpunkt.");
    }
}

// Works like calcStationaer, but hands the start distribution v to the engine. An empty result
// therefore has a single meaning here, and d is consulted only to add the hint that other
// distributions exist.
void TCalculator2Matrix::calcStationaerAnfang(TMatrixTab& tab)
{
    TMatrix a;
    TVektorRN v;
    if (!stochastischeMatrixLesen(tab, a) || !vektorLesen(tab, v))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    // The matrix was checked while it was read, but v was only parsed. A start vector such as
    // (0.5, 0.6) is stopped here because its sum is not 1.
    if (!r.stochastischerVektor(v)) {
        meldung("Der Vektor darf nur nicht negative Koeffizienten enthalten und die Koeffizientensumme muss 1 sein");
        return;
    }
    int d = 0;
    const TVektorRN s = r.stationaer(a, v, d);
    if (fehlerGemeldet(r))
        return;
    if (!s.empty()) {
        vektorZeigen(tab, s);
        if (d == 1)
            meldung("Es existieren mehrere stationäre Verteilungen - eine wird angezeigt");
    } else {
        meldung("Es existiert keine stationäre Verteilung");
    }
}

// Multiplies v by a power of A: A^n for the generations after v, A^-n for those before it. With
// the columns (0.5, 0.5) and (0, 1), v = (1, 0) and n = 2 the result is (0.25, 0.75). The sum of v
// is not checked, so absolute numbers work too: (100, 0) gives (25, 75).
void TCalculator2Matrix::calcGenerationen(TMatrixTab& tab)
{
    // Runs before the input is read, so the groups are hidden even when a cell is then refused.
    loesungsGruppenVerbergen(tab);
    TMatrix a;
    TVektorRN v;
    if (!stochastischeMatrixLesen(tab, a) || !vektorLesen(tab, v))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    const int n = tab.SpinEditPotenz->value();
    TMatrix p;
    if (tab.RadioButtonGenerationenVor->isChecked()) {
        // Going back needs the inverse of A, which a singular matrix does not have. The engine's
        // text is therefore shown and the task left before p is multiplied.
        p = r.potenzMatrix(a, -n);
        if (textGemeldet(r))
            return;
    } else {
        p = r.potenzMatrix(a, n);
    }
    const TVektorRN x = r.multiplikation(p, v);
    if (fehlerGemeldet(r))
        return;
    vektorZeigen(tab, x);
}

void TCalculator2Matrix::calcGrenzMatrix(TMatrixTab& tab)
{
    TMatrix a;
    if (!stochastischeMatrixLesen(tab, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    TMatrix g = r.grenzMatrix(a);
    // Without rows and without a text: several stationary distributions, so
    // the powers themselves decide.
    if (fehlerGemeldet(r))
        return;
    // Two stages: grenzMatrix is asked first, and limes is tried only when it returned neither
    // rows nor a text.
    if (g.empty()) {
        g = r.limes(a);
        // The chain has no periodic class (grenzMatrix would have said so),
        // so the powers converge.
        if (r.errortext == TMatrizenRechnung::keinLimes)
            r.errortext.clear();
        if (fehlerGemeldet(r))
            return;
    }
    // Still empty means that limes found nothing either. Its keinLimes text was cleared above so
    // that this message can take its place, whereas an overflow text has already ended the task.
    if (g.empty()) {
        meldung("Es konnte bis zur Potenz von 1000 keine hinreichende Näherung berechnet werden");
        return;
    }
    matrixZeigen(tab, g, tab.StringGridErgebnisMatrix);
}

void TCalculator2Matrix::calcMarkow(TMatrixTab& tab)
{
    TMatrix a;
    // Reads without the column check of stochastischeMatrixLesen, because this task also admits
    // columns of zeros. istRegMarkowMatrix does the checking instead.
    if (!matrixLesen(tab, tab.StringGridMatrix1, 0, a))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    TIndexMenge rand;
    int startNummer = 0;
    int startAnz = 0;
    int randAnz = 0;
    // Besides the code k the call fills rand, a set indexed by state numbers from 1, the number of
    // the start state, and the counts of start and boundary states that are tested below.
    const int k = r.istRegMarkowMatrix(a, rand, startNummer, startAnz, randAnz);
    if (k == 1) {
        meldung("Die Matrix darf nur nicht negative Koeffizienten enthalten und die Koeffizientensumme muss in jeder "
                "Spalte 1 sein oder die Spalte darf nur aus Nullen bestehen");
        return;
    }
    if (startAnz != 1) {
        meldung("Es muss genau einen Startknoten geben");
        return;
    }
    if (randAnz == 0) {
        meldung("Es muss mindestens einen Randknoten (absorbierenden Knoten) geben");
        return;
    }
    // Drops any text an earlier computation left behind, which fehlerGemeldet would otherwise
    // report as a failure of this one.
    r.errortext.clear();
    const TMatrix ergebnis = r.markowBerechnen(a, rand, randAnz);
    if (fehlerGemeldet(r) || ergebnis.empty())
        return;
    // The start state's column: its place among the states that are no
    // boundary states.
    std::size_t q = 0;
    // Example: with start state 3 and state 1 on the boundary, i = 1 is skipped and i = 2 is
    // counted, so q = 1, the second column of the result.
    for (int i = 1; i < startNummer; ++i)
        if (!rand.test(static_cast<std::size_t>(i)))
            ++q;
    // State names are kept at the indices 1 to 9. Any other number yields an empty name, so
    // zustand then prints the bare number.
    const auto name = [&tab](int i) { return i >= 1 && i <= 9 ? tab.knotenNamen[static_cast<std::size_t>(i)] : std::string(); };
    // "3 (Ziel)" for a named state, "3" for one without a name.
    const auto zustand = [&name](int i) {
        const std::string n = name(i);
        return allgemeinerZahlText(i) + (n.empty() ? std::string() : " (" + n + ")");
    };
    const int n = static_cast<int>(a.size());
    std::size_t p = 0;
    // p moves on only at a boundary state, because the result has its rows in that order. With the
    // boundary states 1 and 4 of four, state 1 uses row 0 and state 4 uses row 1.
    for (int i = 1; i <= n; ++i) {
        if (!rand.test(static_cast<std::size_t>(i)))
            continue;
        tab.memoZeilen(tab.MemoMarkowAusgabe,
                       {"", "Die Wahrscheinlichkeit, vom Startzustand " + zustand(startNummer) + " zum Randzustand " +
                                zustand(i) + " zu gelangen, beträgt " +
                                floatToStrGerundet(4, ergebnis[p][q])});
        ++p;
    }
    // The row after the randAnz probability rows holds the mean path lengths, again with a column
    // for each state off the boundary.
    const long double weg = ergebnis[static_cast<std::size_t>(randAnz)][q];
    // Infinity has to be tested first, because it also differs from 0 and would be printed as an
    // ordinary length. The value 0 is left as the sign that the boundary cannot be reached.
    if (std::isinf(weg))
        tab.memoZeilen(tab.MemoMarkowAusgabe,
                       {"", "Die mittlere Weglänge vom Startzustand " + zustand(startNummer) + " bis zum Rand ist unendlich, weil der Rand nicht mit Sicherheit erreicht wird"});
    else if (weg != 0)
        tab.memoZeilen(tab.MemoMarkowAusgabe,
                       {"", "Die mittlere Weglänge vom Startzustand " + zustand(startNummer) + " bis zum Rand beträgt " + floatToStrGerundet(4, weg)});
    else
        tab.memoZeilen(tab.MemoMarkowAusgabe, {"", "Der Rand ist nicht erreichbar"});
}

// Computes the net output y = x - A*x. If the first row of A is (0, 0.5) and the second is zero,
// the gross vector (10, 4) uses up (2, 0) and leaves (8, 4).
void TCalculator2Matrix::calcNettoOutput(TMatrixTab& tab)
{
    TMatrix a;
    if (!verflechtungLesen(tab, a))
        return;
    TVektorRN x;
    if (!vektorLesen(tab, x))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    if (!r.nichtnegativ(x)) {
        meldung("negative Zahlen sind im Brutto-Vektor nicht zugelassen");
        return;
    }
    const TVektorRN ax = r.multiplikation(a, x);
    if (fehlerGemeldet(r))
        return;
    const TVektorRN y = r.vektorDifferenz(x, ax);
    if (ueberlaufGemeldet(y))
        return;
    // A negative component does not end the task: the note goes into the edit and the vector is
    // still shown, so that the user sees which component is short.
    if (hatNegative(y))
        tab.EditMatrixErgebnis->setText(QStringLiteral("Kein sinnvoller Eingabevektor"));
    vektorZeigen(tab, y);
}

// Solves (E - A)*x = y for the gross output x, the reverse of calcNettoOutput. With the first row
// of A being (0, 0.5) and the second zero, the net vector (8, 4) leads back to (10, 4).
void TCalculator2Matrix::calcBruttoOutput(TMatrixTab& tab)
{
    TMatrix a;
    if (!verflechtungLesen(tab, a))
        return;
    TVektorRN y;
    if (!vektorLesen(tab, y))
        return;
    TMatrizenRechnung& r = tab.rechnung();
    if (!r.nichtnegativ(y)) {
        meldung("negative Zahlen sind im Netto-Vektor nicht zugelassen");
        return;
    }
    const TMatrix b = r.matrixDifferenz(r.einheitsMatrix(static_cast<int>(a.size())), a);
    const TMatrix inv = r.inverseMatrix(b);
    // Asked before the test for an empty inverse, so that an engine error is reported as such and
    // not as a missing unique solution.
    if (fehlerGemeldet(r))
        return;
    if (inv.empty()) {
        meldung("Es existiert keine eindeutige Lösung");
        return;
    }
    const TVektorRN x = r.inverseAnwenden(b, inv, y);
    if (fehlerGemeldet(r))
        return;
    // A second test is needed beside the error text, since it looks at the elements themselves. It
    // also keeps NaN away from hatNegative.
    if (ueberlaufGemeldet(x))
        return;
    if (hatNegative(x))
        tab.EditMatrixErgebnis->setText(QStringLiteral("Kein sinnvoller Eingabevektor"));
    vektorZeigen(tab, x);
}
