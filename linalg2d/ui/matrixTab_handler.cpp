// The handlers of the matrix tab: the menu items, the sizing of the grids,
// the clear and random buttons, the interactive Gauss method, "Berechne"
// with its demonstration, "Prüfen", "Übertragen", the hand-over of a
// transition matrix and the matrix files.

#include "linalg2d/ui/matrixTab.h"

#include "core/Utils.h"
#include "core/eingabeZahl.h"
#include "linalg2d/exakteMatrix.h"
#include "core/ui/loesungsWeg.h"
#include "linalg2d/ui/calcUnit2_matrix.h"
#include "linalg2d/ui/matrixAufgabenHilfen.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"
#include "platform/ui/memoZeilen.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {

// The calculation part works with std::string and the widgets with QString. fromStdString reads
// the bytes as UTF-8, which the umlauts in the texts depend on.
QString qText(const std::string& s)
{
    return QString::fromStdString(s);
}

// The captions double as state: BitBtnMatrixBerechneClick and BitBtnMatrixDemoClick compare the
// button text with these constants to find out which role the button has at the moment. A caption
// changed in one place alone would send a click down the wrong branch.
const QString beendenText = QStringLiteral("Beenden");
const QString weiterText = QStringLiteral("Weiter");
const QString demonstrationText = QStringLiteral("Demonstration");

// The value cells as texts, row by row, without the head row and head column: a 4 x 4 grid gives 3
// rows of 3 texts. The result is indexed by row and then column, whereas cells takes the column
// first. It serves both the files and the comparison in gaussSchritt.
TTextZeilen gitterTexte(const TStringGrid* g)
{
    TTextZeilen t;
    for (int r = 1; r < g->rowCount(); ++r) {
        std::vector<std::string> zeile;
        for (int c = 1; c < g->colCount(); ++c)
            zeile.push_back(g->cells(c, r).toStdString());
        t.push_back(std::move(zeile));
    }
    return t;
}

// The reverse of gitterTexte. The matrix must have at least one row, because the column count
// comes from the first one, and no row may be longer than that.
void texteInGitter(const TTextZeilen& t, TStringGrid* g)
{
    // One more than the number of values, for the head. The grid gets its new size before the
    // cells are written, so each target cell exists.
    g->setRowCount(static_cast<int>(t.size()) + 1);
    g->setColCount(static_cast<int>(t.front().size()) + 1);
    for (std::size_t r = 0; r < t.size(); ++r)
        for (std::size_t c = 0; c < t[r].size(); ++c)
            g->setCells(static_cast<int>(c) + 1, static_cast<int>(r) + 1, qText(t[r][c]));
}

} // namespace

// ---- Menu "Matrizen" ----

void TMatrixTab::auswaehlen(TBerechnungMatrix b, const QString& titel, int markow)
{
    // Everything below works on widgets that aufbauen creates, so the content has to be there
    // first.
    inhaltAufbauen();
    // aktivierenMatrix takes no argument, so the chosen task has to be stored before the call. The
    // sizing handlers and both buttons of the calculation read the same member later.
    berechnungMatrix = b;
    // The step back belongs to the row operations just done.
    BitBtnGaussInteraktivZurueck->setEnabled(false);
    aktivierenMatrix();
    LabelMatrixMenue->setText(titel);
    // 0 means that the task has no hint; 1 to 5 select the hint text. The memo is emptied first so
    // that the hint of an earlier choice does not remain above the new one.
    if (markow > 0) {
        MemoStochastischeMatrizen->clear();
        memoZeilen(MemoStochastischeMatrizen, TMatrixMethoden::markowtext(markow));
    }
}

using B = TBerechnungMatrix;

// The menu handlers merely choose a task and its title; the calculation itself waits for
// "Berechne". This one is also called by BitBtnProbeMatrixClick to set up the check of a result.
void TMatrixTab::MultiplikationABClick() { auswaehlen(B::berechneMatrixMalMatrix, QStringLiteral("Multiplikation zweier Matrizen"), 0); }
void TMatrixTab::PotenzvonAClick() { auswaehlen(B::berechnePotenz, QStringLiteral("Potenz einer Matrix"), 0); }
void TMatrixTab::MultiplikationAvClick() { auswaehlen(B::berechneMatrixMalVektor, QStringLiteral("Multiplikation einer Matrix mit einem Vektor"), 0); }
void TMatrixTab::MultiplikationPAvClick() { auswaehlen(B::berechnePotenzMalVektor, QStringLiteral("Multiplikation einer Matrixpotenz mit einem Vektor"), 0); }
void TMatrixTab::MultiplikationPAPBClick() { auswaehlen(B::berechnePotenzMalPotenz, QStringLiteral("Multiplikation der Potenzen zweier Matrizen"), 0); }
void TMatrixTab::LoesungvonAxvCramerClick() { auswaehlen(B::berechneXVektorCramer, QStringLiteral("Lösung eines Gleichungssystems A*x = v mit quadratischer Matrix (Anwendung der Cramerschen Regel)"), 0); }
void TMatrixTab::LoesungvonAxvGaussClick() { auswaehlen(B::berechneXVektorGauss, QStringLiteral("Lösung eines Gleichungssystems A*x = v (Anwendung des Gaußverfahrens)"), 0); }
void TMatrixTab::LoesungxvonPAxvCramerClick() { auswaehlen(B::berechnePotenzXVektorCramer, QStringLiteral("Lösung eines Gleichungssystems P(A)*x = v mit der Potenz einer quadratischen Matrix (Anwendung der Cramerschen Regel)"), 0); }
void TMatrixTab::LoesungxvonPAxvGaussClick() { auswaehlen(B::berechnePotenzXVektorGauss, QStringLiteral("Lösung eines Gleichungssystems P(A)*x = v mit der Potenz einer quadratischen Matrix (Anwendung des Gaußverfahrens)"), 0); }
void TMatrixTab::LoesungxvonAxvInversClick() { auswaehlen(B::berechneXVektorInvers, QStringLiteral("Lösung eines Gleichungssystems A*x = v mit quadratischer Matrix (Anwendung der inversen Matrix)"), 0); }
void TMatrixTab::GaussverfahrenfuerAClick() { auswaehlen(B::berechneGaussverfahren, QStringLiteral("Gaußverfahren"), 0); }
void TMatrixTab::GaussverfahreninteraktivClick() { auswaehlen(B::berechneGaussAvInteraktiv, QStringLiteral("Gaußverfahren (Umformung einer Matrix) zur Lösung eines Gleichungssystems A*x = v mit quadratischer Matrix"), 0); }
void TMatrixTab::GaussverfahrenAVClick() { auswaehlen(B::berechneGaussAv, QStringLiteral("Gaußverfahren (Überführung in eine obere Dreiecksmatrix) zur Lösung eines Gleichungssystems A*x = v mit quadratischer Matrix"), 0); }
void TMatrixTab::DiagonalverfahrenClick() { auswaehlen(B::berechneDiagonalverfahren, QStringLiteral("Erweitertes Gaußverfahren (Überführung in eine Diagonalmatrix - falls möglich) zur Lösung eines Gleichungssystems A*x = v mit quadratischer Matrix"), 0); }
void TMatrixTab::InversevonAClick() { auswaehlen(B::berechneInverseMatrix, QStringLiteral("Bestimmung der Inversen einer quadratischen Matrix - bei der Demonstration maximal 4x4-Matrix"), 0); }
void TMatrixTab::DeterminantevonAClick() { auswaehlen(B::berechneDeterminante, QStringLiteral("Bestimmung der Determinante einer quadratischen Matrix"), 0); }
// From here to the Markov chain the last argument runs from 1 to 5 and picks the hint for
// stochastic matrices; the other tasks pass 0.
void TMatrixTab::StationaereVerteilungClick() { auswaehlen(B::berechneStationaer, QStringLiteral("Bestimmung der stationären Verteilung einer spaltenstochastischen Matrix"), 1); }
void TMatrixTab::StationaereVerteilungmitAnfangClick() { auswaehlen(B::berechneStationaerMitAnfang, QStringLiteral("Bestimmung der stationären Verteilung einer spaltenstochastischen Matrix bei vorgegebener Anfangsverteilung"), 2); }
void TMatrixTab::GrenzmatrixStochastischClick() { auswaehlen(B::berechneGrenzMatrix, QStringLiteral("Bestimmung der Grenzmatrix einer spaltenstochastischen Matrix"), 3); }
void TMatrixTab::GenerationenClick() { auswaehlen(B::berechneGenerationen, QStringLiteral("Bestimmung von Generationen (vorher/nachher) bei einer spaltenstochastischen Matrix"), 4); }
void TMatrixTab::RegulaereMarkowKetteClick() { auswaehlen(B::berechneMarkow, QStringLiteral("Bestimmung der mittleren Wahrscheinlichkeit und der mittleren Weglänge in einer Markow-Kette"), 5); }
void TMatrixTab::TransponierteMatrixClick() { auswaehlen(B::berechneTransponiert, QStringLiteral("Bestimmung der transponierten Matrix"), 0); }
void TMatrixTab::AdjungierteMatrixClick() { auswaehlen(B::berechneAdjungiert, QStringLiteral("Bestimmung der adjungierten Matrix"), 0); }
void TMatrixTab::NettoOutputClick() { auswaehlen(B::berechneNetto, QStringLiteral("Bestimmung des Netto-Outputs bei einer Verflechtung"), 0); }
void TMatrixTab::BruttoOutputClick() { auswaehlen(B::berechneBrutto, QStringLiteral("Bestimmung des Brutto-Outputs bei einer Verflechtung"), 0); }

// ---- Sizing ----

void TMatrixTab::SpinEditMatrix1ZeilenChange()
{
    // While the user is typing, the field can hold something that is no whole number. The grids
    // then keep their size until the text can be read.
    int wert = 0;
    if (!SpinEditMatrix1Zeilen->textIstGanzeZahl(wert))
        return;
    // The head row is added: 4 rows of values make 5 grid rows. The count read back in the next
    // line includes the head as well and can be passed straight to the other grids.
    StringGridMatrix1->setRowCount(wert + 1);
    const int zeilen = StringGridMatrix1->rowCount();
    // Only tasks whose number of rows can differ from the number of columns need a case here. For
    // the square ones the column handler sets both.
    switch (berechnungMatrix) {
    case B::berechneMatrixMalMatrix:
    case B::berechneGaussverfahren:
        // A product and a reduced matrix have as many rows as A. For A with 2 x 3 and B with 3 x 4
        // the result is 2 x 4: its 2 rows are set here, its 4 columns in
        // SpinEditMatrix2SpaltenChange.
        StringGridErgebnisMatrix->setRowCount(zeilen);
        break;
    case B::berechneMatrixMalVektor:
        StringGridErgebnisVektorRN->setRowCount(zeilen);
        break;
    case B::berechneXVektorGauss:
        // Each row of A is one equation and needs one entry in v. The result vector depends on the
        // unknowns, that is on the columns, and is sized in the column handler.
        StringGridEingabeVektorRN->setRowCount(zeilen);
        break;
    case B::berechneTransponiert:
        // Transposing turns the rows of A into columns, so the row count goes to the column count
        // of the result.
        StringGridErgebnisMatrix->setColCount(zeilen);
        break;
    default:
        break;
    }
    zeileGeaendert();
    objekteMatrixLoeschen();
    alleStringGridMatrixInit();
}

void TMatrixTab::SpinEditMatrix1SpaltenChange()
{
    int wert = 0;
    if (!SpinEditMatrix1Spalten->textIstGanzeZahl(wert))
        return;
    StringGridMatrix1->setColCount(wert + 1);
    // Includes the head column. A vector with one component per column of A therefore needs
    // exactly c grid rows, its head row included.
    const int c = StringGridMatrix1->colCount();
    const auto quadratisch = [this] { quadratischeMatrixInit(); };
    // For square tasks: v and x both have as many components as A has columns.
    const auto vektoren = [this, c] {
        StringGridEingabeVektorRN->setRowCount(c);
        StringGridErgebnisVektorRN->setRowCount(c);
    };
    // The last column of such a matrix is the right-hand side v, so there is one row fewer than
    // columns. With 4 columns c is 5, the grid gets 4 rows, and that is 3 equations in 3 unknowns;
    // the spin edit for the rows is set to 3 to agree with it.
    const auto augmentiert = [this, c] {
        StringGridMatrix1->setRowCount(c - 1);
        SpinEditMatrix1Zeilen->setValue(StringGridMatrix1->rowCount() - 1);
    };
    switch (berechnungMatrix) {
    case B::berechneMatrixMalMatrix:
        // A*B exists only if B has as many rows as A has columns.
        StringGridMatrix2->setRowCount(c);
        break;
    case B::berechneMatrixMalVektor:
        StringGridEingabeVektorRN->setRowCount(c);
        break;
    case B::berechneGaussAv:
    case B::berechneDiagonalverfahren:
        augmentiert();
        ergebnisWieA();
        break;
    case B::berechneGaussAvInteraktiv: {
        augmentiert();
        // Every row operand stays within the matrix's rows.
        const int zeilen = SpinEditMatrix1Zeilen->value();
        for (TSpinEdit* s : {SpinEditGaussInteraktivMul, SpinEditGaussInteraktivDiv, SpinEditGaussInteraktivAdd1,
                             SpinEditGaussInteraktivAdd2, SpinEditGaussInteraktivSub1, SpinEditGaussInteraktivSub2,
                             SpinEditGaussInteraktivTausch1, SpinEditGaussInteraktivTausch2})
            s->begrenzeAuf(zeilen);
        break;
    }
    case B::berechneInverseMatrix:
    case B::berechnePotenz:
    case B::berechneAdjungiert:
    case B::berechneGrenzMatrix:
        quadratisch();
        ergebnisWieA();
        break;
    case B::berechnePotenzMalPotenz:
        // Both factors are powers, so both matrices are square and of the same size. The order
        // matters: A is made square, B takes its rows, then B takes its own row count as column
        // count, and the spin edit follows last.
        quadratisch();
        StringGridMatrix2->setRowCount(StringGridMatrix1->rowCount());
        StringGridMatrix2->setColCount(StringGridMatrix2->rowCount());
        SpinEditMatrix2Spalten->setValue(StringGridMatrix2->colCount() - 1);
        ergebnisWieA();
        break;
    case B::berechneXVektorGauss:
        // One component of x per unknown, so per column of A. The rows of v are left alone here,
        // because this method also accepts systems with more or fewer equations than unknowns.
        StringGridErgebnisVektorRN->setRowCount(c);
        break;
    case B::berechneGaussverfahren:
        ergebnisWieA();
        break;
    case B::berechneDeterminante:
    case B::berechneMarkow:
        quadratisch();
        break;
    case B::berechnePotenzMalVektor:
    case B::berechneXVektorCramer:
    case B::berechneXVektorInvers:
    case B::berechnePotenzXVektorCramer:
    // The power of A needs a square A and v as many rows: a matrix left
    // n x m here was read past its rows by the power and the solver.
    case B::berechnePotenzXVektorGauss:
    case B::berechneStationaerMitAnfang:
    case B::berechneGenerationen:
    case B::berechneNetto:
    case B::berechneBrutto:
        quadratisch();
        vektoren();
        break;
    case B::berechneStationaer:
        quadratisch();
        // This task takes no starting vector, so just the result vector is sized.
        StringGridErgebnisVektorRN->setRowCount(StringGridMatrix1->rowCount());
        break;
    case B::berechneTransponiert:
        // The counterpart of the case in the row handler: the columns of A become the rows of the
        // result.
        StringGridErgebnisMatrix->setRowCount(c);
        break;
    case B::keineBerechnungMatrix:
        break;
    }
    // The last three calls come after all the sizes are settled, so they see the grids as they
    // will stay.
    zeileGeaendert();
    objekteMatrixLoeschen();
    alleStringGridMatrixInit();
}

void TMatrixTab::SpinEditMatrix2SpaltenChange()
{
    int wert = 0;
    if (!SpinEditMatrix2Spalten->textIstGanzeZahl(wert))
        return;
    // The columns of the second matrix can be chosen freely, so nothing in the first matrix has to
    // change with them. In the two products the result takes over this number of columns.
    StringGridMatrix2->setColCount(wert + 1);
    if (berechnungMatrix == B::berechneMatrixMalMatrix || berechnungMatrix == B::berechnePotenzMalPotenz)
        StringGridErgebnisMatrix->setColCount(StringGridMatrix2->colCount());
    objekteMatrixLoeschen();
    alleStringGridMatrixInit();
}

// ---- Clear and random ----

namespace {

// Empties the value cells and leaves the head cells and the size of the grid alone. It asks the
// grid for its number of fixed rows and columns instead of assuming one of each.
void gitterLeeren(TStringGrid* g)
{
    for (int c = g->fixedCols(); c < g->colCount(); ++c)
        for (int r = g->fixedRows(); r < g->rowCount(); ++r)
            g->setCells(c, r, QString());
}

// Fills each value cell with a single digit. The character is found by counting on from '0', so 7
// gives "7"; this works just for 0 to 9, and a larger argument than 10 would need a real
// conversion to text.
void zufallsZiffern(TStringGrid* g)
{
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 1; c < g->colCount(); ++c)
            g->setCells(c, r, QString(QChar(u'0' + Random(10))));
}

} // namespace

// The stored matrix of the interactive Gauss method needs no reset here: its texts no longer match
// the emptied grid, and gaussSchritt then reads the grid anew.
void TMatrixTab::BitBtnLoeschenMatrix1Click() { gitterLeeren(StringGridMatrix1); }
void TMatrixTab::BitBtnLoeschenMatrix2Click() { gitterLeeren(StringGridMatrix2); }
void TMatrixTab::BitBtnLoeschenEingabeVektorRNClick() { gitterLeeren(StringGridEingabeVektorRN); }
void TMatrixTab::BitBtnErgebnisVektorLoeschenClick() { gitterLeeren(StringGridErgebnisVektorRN); }
void TMatrixTab::BitBtnLoeschenMatrixErgebnisClick() { gitterLeeren(StringGridErgebnisMatrix); }
void TMatrixTab::BitBtnZufallsmatrix1Click() { zufallsZiffern(StringGridMatrix1); }
void TMatrixTab::BitBtnZufallsmatrix2Click() { zufallsZiffern(StringGridMatrix2); }

// ---- Interactive Gauss method ----

void TMatrixTab::gaussSchritt(const std::function<bool(TMatrix& m, int zeilen)>& operation)
{
    // One step of the interactive method: get the matrix, keep a copy, let the operation change m,
    // check the result, and only then store and show it. m is local, so each early return leaves
    // the grid, the stored matrix and the step back as they were. The operation returns false when
    // it refuses.
    TMatrixStringGitter g(StringGridMatrix1);
    TMatrix m;
    // The matrix of the step before, with its exact values, while the grid
    // still shows it: its texts are rounded, its values are not.
    const TTextZeilen texte = gitterTexte(StringGridMatrix1);
    // The texts act as a key: as long as they are the ones written by the last step, the stored
    // matrix belongs to them. Take 1 divided by 3 and then multiplied by 3: from the stored 1/3
    // the result is exactly 1, from the rounded text it need not be. A cell typed over makes the
    // texts differ and the grid is read.
    if (!interaktivMatrix.empty() && texte == interaktivTexte) {
        m = interaktivMatrix;
    } else {
        const bool gelesen = methoden().tryStringGridToMatrix(g, 1, m, true);
        // Set on success too, so that a mark left by an earlier unreadable input goes away.
        eingabeFehlerSetzen(!gelesen);
        if (!gelesen)
            return;
    }
    // Taken before the operation, which changes m in place. It stays local until the step has
    // succeeded, so a refused step does not cost the user the last step back.
    const TMatrix vorher = rechnung().kopie(m);
    // The operation checks its operands first and changes nothing when one
    // is refused; only then is the copy for the step back replaced.
    if (!operation(m, static_cast<int>(m.size())))
        return;
    // A row that left the number range would be written as "INF" and could
    // not be read back.
    if (matrixAufgabenHilfen::ueberlaufGemeldet(m))
        return;
    // There is room for one earlier matrix: each successful step replaces the one before it.
    // BitBtnGaussInteraktivZurueckClick reads it from here.
    methoden().matrix = vorher;
    BitBtnGaussInteraktivZurueck->setEnabled(true);
    interaktivZeigen(m);
}

void TMatrixTab::interaktivZeigen(const TMatrix& m)
{
    TMatrixStringGitter g(StringGridMatrix1);
    methoden().matrixToStringGrid(m, g);
    // The matrix and its texts have to be stored as a pair, because gaussSchritt trusts the matrix
    // on the strength of the texts.
    interaktivMatrix = m;
    // Read back from the grid after writing, not built from m, so that the next comparison is made
    // with exactly what the cells return.
    interaktivTexte = gitterTexte(StringGridMatrix1);
}

namespace {

// Row numbers count from 1, as the user sees them. The callers subtract 1 after this check, when
// they index the matrix.
bool zeileGueltig(int zeile, int zeilen)
{
    return zeile >= 1 && zeile <= zeilen;
}

// A factor of the interactive step: a typed number (exact) or a constant
// term; false, with the message, when it is none, out of range or 0 (a
// row times 0 is no equivalent transformation: the equation is lost).
bool faktorLesen(const QString& text, const char* fehler, TEingabeZahl& f)
{
    // The result in f may be used only if the function returns true. With an exact value f holds
    // both the fraction and its rounded form, otherwise just the floating-point number.
    const TEingabeLesung lesung = eingabeZahlLesen(text.toStdString(), f);
    // A null pointer means that there is no special message for this outcome. That covers a number
    // that was read, but possibly other outcomes too, so the next test checks the outcome itself
    // and falls back on the message of the caller.
    if (const char* m = eingabeLesungMeldung(lesung)) {
        meldung(m);
        return false;
    }
    // The zero test uses the exact value where there is one. A fraction so small that its rounded
    // value becomes 0 is still accepted that way.
    if (lesung != TEingabeLesung::gelesen || (f.exakt ? sgn(*f.exakt) == 0 : f.wert == 0)) {
        meldung(fehler);
        return false;
    }
    return true;
}

// Row z of m times f; each element exactly where it and f have exact
// values, rounded once.
void zeileMal(TMatrix& m, int z, const TEingabeZahl& f)
{
    TVektorRN& zeile = m[static_cast<std::size_t>(z)];
    // One entry per element, empty where the element has no exact value. A row can therefore be
    // mixed, and each element is handled on its own.
    std::vector<std::optional<mpq_class>> q = exakteMatrix::werte(zeile);
    for (std::size_t j = 0; j < zeile.size(); ++j) {
        if (q[j] && f.exakt) {
            *q[j] *= *f.exakt;
            // The fraction is multiplied first and rounded once at the end. 1/3 times 3 gives the
            // fraction 1 and so the value 1, with no rounding error carried over from 1/3.
            zeile[j] = gerundet(*q[j]);
        } else {
            // One factor without an exact value makes the product inexact. The old fraction has to
            // go, or it would be attached again below and contradict the new value.
            q[j].reset();
            zeile[j] *= f.wert;
        }
    }
    // Attached after the loop, when the values of the row are final. The next step gets its
    // fractions from here through exakteMatrix::werte.
    exakteMatrix::anhaengen(zeile, std::move(q));
}

// Row a := row a + vorzeichen * row b, exactly where both have exact values.
void zeileAddieren(TMatrix& m, int a, int b, int vorzeichen)
{
    // A copy, so that the row being added keeps its old values even if a and b are the same: row 2
    // plus row 2 doubles it, row 2 minus row 2 gives zeros. Both indices count from 0.
    const TVektorRN zweite = m[static_cast<std::size_t>(b)];
    TVektorRN& zeile = m[static_cast<std::size_t>(a)];
    std::vector<std::optional<mpq_class>> q = exakteMatrix::werte(zeile);
    const std::vector<std::optional<mpq_class>> qb = exakteMatrix::werte(zweite);
    // Stops at the end of the shorter row, so neither index can run past its row.
    for (std::size_t j = 0; j < zeile.size() && j < zweite.size(); ++j) {
        if (q[j] && qb[j]) {
            *q[j] += vorzeichen * *qb[j];
            // With the fractions 1/2 and 1/3 and the sign -1 the element becomes exactly 1/6 and
            // is rounded only now.
            zeile[j] = gerundet(*q[j]);
        } else {
            q[j].reset();
            zeile[j] += static_cast<long double>(vorzeichen) * zweite[j];
        }
    }
    exakteMatrix::anhaengen(zeile, std::move(q));
}

} // namespace

void TMatrixTab::EditGaussInteraktivMulClick()
{
    gaussSchritt([this](TMatrix& m, int zeilen) {
        // The operands are read inside the operation, when the matrix is known to be readable. An
        // unreadable matrix is thus reported before anything about the factor.
        const int z = SpinEditGaussInteraktivMul->value();
        TEingabeZahl faktor;
        if (!faktorLesen(EditGaussInteraktivFaktor->text(), "Ungültige Eingabe beim Faktor", faktor))
            return false;
        // The factor is checked first and brings its own message; a row outside the matrix is
        // refused without one.
        if (!zeileGueltig(z, zeilen))
            return false;
        zeileMal(m, z - 1, faktor);
        return true;
    });
}

void TMatrixTab::EditGaussInteraktivDivClick()
{
    gaussSchritt([this](TMatrix& m, int zeilen) {
        const int z = SpinEditGaussInteraktivDiv->value();
        TEingabeZahl divisor;
        if (!faktorLesen(EditGaussInteraktivDividend->text(), "Ungültige Eingabe beim Dividenden", divisor))
            return false;
        if (!zeileGueltig(z, zeilen))
            return false;
        // Division is carried out as multiplication by the reciprocal, so zeileMal serves both.
        // faktorLesen has already ruled out 0.
        TEingabeZahl kehrwert;
        kehrwert.wert = 1 / divisor.wert;
        if (divisor.exakt) {
            // For the divisor 3 the reciprocal is the fraction 1/3, and the floating-point value
            // is its rounded form. Deriving one from the other keeps the two members in agreement;
            // the quotient computed above remains for divisors without an exact value.
            kehrwert.exakt = 1 / *divisor.exakt;
            kehrwert.wert = gerundet(*kehrwert.exakt);
        }
        zeileMal(m, z - 1, kehrwert);
        return true;
    });
}

void TMatrixTab::EditGaussInteraktivAddClick()
{
    gaussSchritt([this](TMatrix& m, int zeilen) {
        const int a = SpinEditGaussInteraktivAdd1->value();
        const int b = SpinEditGaussInteraktivAdd2->value();
        if (!zeileGueltig(a, zeilen) || !zeileGueltig(b, zeilen))
            return false;
        // Row a is the target and row b stays as it is, in the order of the caption "Addiere zur
        // Zeile a die Zeile b".
        zeileAddieren(m, a - 1, b - 1, 1);
        return true;
    });
}

void TMatrixTab::EditGaussInteraktivSubClick()
{
    gaussSchritt([this](TMatrix& m, int zeilen) {
        const int a = SpinEditGaussInteraktivSub1->value();
        const int b = SpinEditGaussInteraktivSub2->value();
        if (!zeileGueltig(a, zeilen) || !zeileGueltig(b, zeilen))
            return false;
        // The same routine with the sign -1, so row a becomes a - b. From (4 2) and (1 2) row a
        // turns into (3 0).
        zeileAddieren(m, a - 1, b - 1, -1);
        return true;
    });
}

void TMatrixTab::EditGaussInteraktivTauschClick()
{
    gaussSchritt([this](TMatrix& m, int zeilen) {
        const int a = SpinEditGaussInteraktivTausch1->value();
        const int b = SpinEditGaussInteraktivTausch2->value();
        if (!zeileGueltig(a, zeilen) || !zeileGueltig(b, zeilen))
            return false;
        // Swapping rows only changes the order of the equations, so no operand has to be checked
        // beyond its range.
        rechnung().tauscheZeile(m, a - 1, b - 1);
        return true;
    });
}

void TMatrixTab::BitBtnGaussInteraktivZurueckClick()
{
    // Goes through interaktivZeigen and not straight to the grid, so that the restored matrix also
    // becomes the stored one and the next step continues from its values, not from the displayed
    // texts.
    interaktivZeigen(methoden().matrix);
    // One step is all that is kept; a second press would find no older matrix. The next successful
    // operation enables the button again.
    BitBtnGaussInteraktivZurueck->setEnabled(false);
}

// ---- "Berechne" and the demonstration ----

bool TMatrixTab::demoAufgabe() const
{
    // The same five tasks that have a case in the switch of BitBtnMatrixDemoClick. A task added
    // here without a case there would stop at each step but show nothing.
    return berechnungMatrix == B::berechneMatrixMalMatrix || berechnungMatrix == B::berechneMatrixMalVektor ||
           berechnungMatrix == B::berechneGaussAv || berechnungMatrix == B::berechneDiagonalverfahren ||
           berechnungMatrix == B::berechneInverseMatrix;
}

void TMatrixTab::BitBtnMatrixBerechneClick()
{
    // Reached in three ways: by a normal click, from BitBtnMatrixDemoClick with r.demo set, and by
    // a click on "Beenden" while that second call is still waiting further down the stack. The
    // caption tells the third case from the others.
    TMatrizenRechnung& r = rechnung();
    eingabeFehlerSetzen(false);
    BitBtnProbeMatrix->setVisible(false);
    if (BitBtnMatrixBerechne->text() == beendenText) {
        // Pressed inside the demonstration's wait: the task runs to its end
        // without further stops, and the handler that started it restores
        // the tab.
        r.demo = false;
        // The waits of the demonstration end when weiter is set or demo is cleared, as in
        // weitererLoesungsTextGaussDemo. With demo cleared, no later step stops again.
        r.weiter = true;
        BitBtnMatrixDemo->setEnabled(false);
        MemoMatrix->clear();
        MemoVektor->clear();
        if (berechnungMatrix == B::berechneInverseMatrix)
            GroupBoxMatrixErgebnis->setTitle(QStringLiteral("Ergebnismatrix"));
        // Must not run on into the calculation: the one that is being shown is still active and
        // would be started a second time inside itself.
        return;
    }
    // Old results go before the new calculation starts, so a task that fails does not leave the
    // previous result looking like its own.
    objekteMatrixLoeschen();
    // Both memos get the request because the task decides which of them is in use: matrix products
    // and the Gauss tasks write to one, the product with a vector to the other.
    if (r.demo) {
        const QString bitte = QStringLiteral("Bitte \"Weiter\" drücken");
        memoZeileAnhaengen(MemoMatrix, bitte);
        memoZeileAnhaengen(MemoVektor, bitte);
    }
    r.errortext.clear();
    // During a demonstration this call returns only when the last step is done or the user has
    // ended it; the clicks in between are handled inside its waits. Everything after it is
    // therefore the clean-up, which runs after a plain calculation as well.
    if (aufgaben)
        aufgaben->matrixAufgabe(*this);

    BitBtnMatrixDemo->setText(demonstrationText);
    if (demoAufgabe()) {
        BitBtnMatrixDemo->setEnabled(true);
        // Releases the menu that BitBtnMatrixDemoClick locked with false as first argument.
        umgebung.menueEnable(true, true);
    }
    if (berechnungMatrix == B::berechneInverseMatrix) {
        // The demonstration widened the result grid for the attached unit matrix. For a 3 x 3
        // matrix it goes back from 7 columns to 4, head column included.
        StringGridErgebnisMatrix->setColCount(StringGridMatrix1->colCount());
        GroupBoxMatrixErgebnis->setTitle(QStringLiteral("Ergebnismatrix"));
        stringGridMatrixInit(StringGridErgebnisMatrix);
    }
    // Without this the button would keep the caption "Beenden", and the next click would be taken
    // for the end of a demonstration instead of a new calculation.
    BitBtnMatrixBerechne->setText(QStringLiteral("Berechne"));
    BitBtnMatrixBerechne->setEnabled(true);
    // Cleared for the next run: a plain "Berechne" must not stop at each step.
    r.demo = false;
    // The first matrix is locked by BitBtnMatrixDemoClick itself and not by eingabenSperren, so
    // its triggers are set here to a fixed combination and not restored from a saved one.
    StringGridMatrix1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed);
    // Only after a lock do the saved edit triggers mean anything. Unlocking after a plain
    // calculation would overwrite the triggers of the two grids with values that were not saved
    // for it.
    if (eingabenGesperrt)
        eingabenSperren(false);
}

// Calls have to come in pairs. Locking saves the edit triggers of two grids and unlocking puts
// them back; a second lock in a row would save the locked state, and the grids would stay closed
// to typing.
void TMatrixTab::eingabenSperren(bool gesperrt)
{
    // A grid resized, emptied or loaded during the waits would receive the
    // result of the matrices read before (cut off or beside stale cells).
    eingabenGesperrt = gesperrt;
    for (QWidget* w : std::initializer_list<QWidget*>{
             SpinEditMatrix1Zeilen, SpinEditMatrix1Spalten, SpinEditMatrix2Spalten, BitBtnZufallsmatrix1,
             BitBtnZufallsmatrix2, BitBtnLoeschenMatrix1, BitBtnLoeschenMatrix2, BitBtnLoeschenEingabeVektorRN,
             SpeedButtonMatrixOeffnen})
        w->setEnabled(!gesperrt);
    // Index into bearbeitungVorher: 0 for the second matrix, 1 for the input vector. Locking and
    // unlocking go through the same list in the same order, so each grid gets its own triggers
    // back.
    int i = 0;
    for (TStringGrid* g : {StringGridMatrix2, StringGridEingabeVektorRN}) {
        if (gesperrt) {
            bearbeitungVorher[i] = static_cast<int>(g->editTriggers());
            g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        } else {
            g->setEditTriggers(QAbstractItemView::EditTriggers(bearbeitungVorher[i]));
        }
        ++i;
    }
}

void TMatrixTab::BitBtnMatrixDemoClick()
{
    // The button has two roles. With any caption other than "Weiter" it starts a demonstration;
    // with "Weiter" it is pressed during one, while the first call of this handler has not yet
    // returned.
    TMatrizenRechnung& r = rechnung();
    if (BitBtnMatrixDemo->text() != weiterText) {
        if (berechnungMatrix == B::berechneInverseMatrix) {
            // The head column counts: a 4 x 4 matrix has 5 grid columns and passes, 5 x 5 has 6
            // and is refused. The check stands before any change, so after the message the tab is
            // as it was.
            if (StringGridMatrix1->colCount() > 5) {
                meldung("Bei der Demonstration sind maximal 4 Matrixspalten möglich - bitte ändern");
                return;
            }
            // A and the unit matrix side by side share one head column. For 3 x 3 the grid has 4
            // columns, and 2 * 4 - 1 = 7 are the head and 3 + 3 values.
            StringGridErgebnisMatrix->setColCount(2 * StringGridMatrix1->colCount() - 1);
            stringGridMatrixInit(StringGridErgebnisMatrix);
            GroupBoxMatrixErgebnis->setTitle(QStringLiteral("Eingabematrix mit angehängter Einheitsmatrix"));
        }
        // Both flags are set before the calculation starts, since it decides by them whether to
        // stop at its steps and when to go on.
        r.weiter = false;
        r.demo = true;
        BitBtnMatrixDemo->setText(weiterText);
        // Disabled up to the first "Weiter", which enables it again with the caption "Beenden".
        BitBtnMatrixBerechne->setEnabled(false);
        umgebung.menueEnable(false, true);
        StringGridMatrix1->setEditTriggers(QAbstractItemView::NoEditTriggers);
        eingabenSperren(true);
        // Runs the whole demonstration and comes back when it is over. The locks set above are
        // undone at the end of that call, so there is nothing left to restore here.
        BitBtnMatrixBerechneClick();
        return;
    }

    // "Weiter": show the step the engine waits at and release the next.
    r.weiter = true;
    BitBtnMatrixBerechne->setText(beendenText);
    BitBtnMatrixBerechne->setEnabled(true);
    MemoMatrix->clear();
    MemoVektor->clear();
    switch (berechnungMatrix) {
    case B::berechneMatrixMalMatrix: {
        TMatrixStringGitter ergebnis(StringGridErgebnisMatrix);
        // Shows the entries computed so far as prepared texts.
        methoden().arrayToStringGrid(r.stringMatrix, ergebnis);
        StringGridMatrix1->clearSelection();
        // Marks row zeile1 of A and, below, column spalte of B, whose products add up to the entry
        // in question. The old selection is cleared first, or the rows of earlier steps would stay
        // marked. Both numbers are used as grid positions here, without the + 1 of the Gauss
        // steps.
        StringGridMatrix1->setRangeSelected(
            QTableWidgetSelectionRange(r.zeile1, 1, r.zeile1, StringGridMatrix1->colCount() - 1), true);
        StringGridMatrix2->clearSelection();
        StringGridMatrix2->setRangeSelected(
            QTableWidgetSelectionRange(1, r.spalte, StringGridMatrix2->rowCount() - 1, r.spalte), true);
        memoZeileAnhaengen(MemoMatrix, qText(r.getLoesungsschrittMultiplikation(true)));
        break;
    }
    case B::berechneMatrixMalVektor: {
        TMatrixStringGitter ergebnis(StringGridErgebnisVektorRN);
        methoden().arrayToStringGrid(r.stringArray, ergebnis);
        StringGridMatrix1->clearSelection();
        StringGridMatrix1->setRangeSelected(
            QTableWidgetSelectionRange(r.zeile1, 1, r.zeile1, StringGridMatrix1->colCount() - 1), true);
        // The vector has one column, so the whole of it is marked at each step; only the row of A
        // moves on.
        StringGridEingabeVektorRN->clearSelection();
        StringGridEingabeVektorRN->setRangeSelected(
            QTableWidgetSelectionRange(1, 1, StringGridEingabeVektorRN->rowCount() - 1, 1), true);
        memoZeileAnhaengen(MemoVektor, qText(r.getLoesungsschrittMultiplikation(false)));
        break;
    }
    case B::berechneGaussAv:
    case B::berechneInverseMatrix:
    case B::berechneDiagonalverfahren: {
        TMatrixStringGitter ergebnis(StringGridErgebnisMatrix);
        methoden().matrixToStringGrid(matrixAufgabenHilfen::ohneRundungsreste(r.ausgabeMatrix, r.ausgabeGroessen), ergebnis);
        // Puts the cursor on the element the step is about: on the diagonal in step 1, in row
        // zeile2 below or above it in steps 2 and 7. The numbers count from 0 here, so the head
        // needs + 1: zeile1 = 0 and zeile2 = 2 lead to grid row 3, column 1.
        if (r.schritt == 1)
            StringGridErgebnisMatrix->setCurrentCell(r.zeile1 + 1, r.zeile1 + 1);
        else if (r.schritt == 2 || r.schritt == 7)
            StringGridErgebnisMatrix->setCurrentCell(r.zeile2 + 1, r.zeile1 + 1);
        memoZeileAnhaengen(MemoMatrix, qText(r.getLoesungsSchrittGauss()));
        // At step 3 the Gauss demonstration adds the back substitution. The call waits for another
        // click, so the lines after the switch run only when that wait is over.
        if (berechnungMatrix == B::berechneGaussAv && r.schritt == 3)
            weitererLoesungsTextGaussDemo();
        break;
    }
    default:
        break;
    }
    // After all the texts have been added, so that a long explanation is read from its first line.
    memoAnfangZeigen(MemoMatrix);
    memoAnfangZeigen(MemoVektor);
}

// The back substitution of the Gauss demonstration, then one more wait
// (the next "Weiter" shows "Fertig"). Ending the demonstration ends the
// wait as well.
void TMatrixTab::weitererLoesungsTextGaussDemo()
{
    TMatrizenRechnung& r = rechnung();
    memoZeilen(MemoMatrix, TMatrixMethoden::weitererLoesungsTextGaussDemo(r.ausgabeMatrix, r.ausgabeGroessen));
    // The click that led here has set weiter to true. Left like that, the wait below would end at
    // once and the back substitution would be gone before anyone could read it.
    r.weiter = false;
    // Set before the wait, because the next "Weiter" arrives during it. That click then asks for
    // the text of step 6 and, no longer finding step 3, does not come back into this method.
    r.schritt = 6;
    dienste().warten([&r] { return r.weiter || !r.demo; });
    // The wait also ends when the demonstration is stopped. Setting the flag in both cases lets
    // the outer wait, from which the click came, finish too.
    r.weiter = true;
}

// ---- "Prüfen" and "Übertragen" ----

void TMatrixTab::BitBtnProbeMatrixClick()
{
    // The second matrix takes the size of A and the first columns of the result. If the result is
    // the inverse of A, the product A*B prepared here has to be the unit matrix.
    StringGridMatrix2->setColCount(StringGridMatrix1->colCount());
    StringGridMatrix2->setRowCount(StringGridMatrix1->rowCount());
    for (int c = 1; c < StringGridMatrix2->colCount(); ++c)
        for (int r = 1; r < StringGridMatrix2->rowCount(); ++r)
            StringGridMatrix2->setCells(c, r, StringGridErgebnisMatrix->cells(c, r));
    // Follows the grid, so that the spin edit shows the size just set and not that of an earlier
    // second matrix.
    SpinEditMatrix2Spalten->setValue(StringGridMatrix2->colCount() - 1);
    // Chooses the multiplication but does not calculate; the user starts the check with
    // "Berechne".
    MultiplikationABClick();
}

void TMatrixTab::BitBtnInterpretationClick()
{
    // If both flags are set, the system with three unknowns takes precedence. With neither there
    // is nothing to hand over, and the click has no effect.
    const bool drei = methoden().dreiQuadratisch;
    if (!drei && !methoden().zweiQuadratisch)
        return;
    // The receivers are set from outside and may be empty. Calling an empty one would throw, so it
    // is tested first, and just the one that is needed.
    if (drei ? !dreiEbenenUebertragen : !zweiGeradenUebertragen) {
        meldung(drei ? "Die Übertragung auf die Geometrie des Raumes ist hier nicht möglich"
                     : "Die Übertragung auf die Geometrie der Ebene ist hier nicht möglich");
        return;
    }
    // Only readable cells go over; an unreadable one is reported by the
    // reader and nothing is handed over.
    TMatrix a;
    // The numbers in a and v serve as a check of the input and the size. What is handed over
    // further down are the texts of the cells, as the user wrote them.
    TVektorRN v;
    if (!matrixAufgabenHilfen::matrixLesen(*this, StringGridMatrix1, 1, a) || !matrixAufgabenHilfen::vektorLesen(*this, v))
        return;
    // The grids may have been resized since the system was solved.
    const std::size_t n = drei ? 3 : 2;
    // The order of the tests matters: a[0] is looked at only when the matrix is known to have n
    // rows.
    if (a.size() != n || a[0].size() != n || v.size() != n) {
        meldung(drei ? "Übertragen lässt sich nur ein System mit einer 3x3-Matrix und einem Vektor mit 3 Komponenten"
                     : "Übertragen lässt sich nur ein System mit einer 2x2-Matrix und einem Vektor mit 2 Komponenten");
        return;
    }
    // Row i: the coefficients of the matrix and the right-hand side.
    const auto zeile = [this, n](int i, auto& ziel) {
        // The type of the target is left open because planes have four entries and lines three.
        // The system row 1 2 | 5 fills the target with "1", "2" and "5": n coefficients, then the
        // right-hand side at index n.
        for (std::size_t c = 0; c < n; ++c)
            ziel[c] = StringGridMatrix1->cells(static_cast<int>(c) + 1, i);
        ziel[n] = StringGridEingabeVektorRN->cells(1, i);
    };
    if (drei) {
        TDreiEbenen ebenen;
        for (int i = 1; i <= 3; ++i)
            zeile(i, ebenen[static_cast<std::size_t>(i - 1)]);
        dreiEbenenUebertragen(ebenen);
        return;
    }
    TZweiGeraden geraden;
    for (int i = 1; i <= 2; ++i)
        zeile(i, geraden[static_cast<std::size_t>(i - 1)]);
    zweiGeradenUebertragen(geraden);
}

// ---- Hand-over from the graph editor ----

void TMatrixTab::uebergangsMatrixUebernehmen(const TTextZeilen& matrix, const std::vector<std::string>& namen)
{
    inhaltAufbauen();
    const std::size_t n = matrix.size();
    // The same range as the spin edits for rows and columns. Size and shape are checked before a
    // cell is written, so a refused matrix leaves the current one in place.
    if (n < 2 || n > 9) {
        meldung("Die zu übertragende Matrix muss mindestens 2 und darf höchstens 9 Zeilen haben");
        return;
    }
    for (const auto& zeile : matrix)
        if (zeile.size() != n) {
            meldung("Die zu übertragende Matrix muss quadratisch sein");
            return;
        }
    // Since the matrix is square, the columns alone are set here; texteInGitter then gives the
    // grid both its dimensions.
    SpinEditMatrix1Spalten->setValue(static_cast<int>(n));
    // Marks the time in which cells and names are written by the program. It has to be cleared on
    // each way out, so a new early return between here and the end needs its own reset.
    uebernahmeLaeuft = true;
    texteInGitter(matrix, StringGridMatrix1);
    // Names of an earlier hand-over go first; otherwise a smaller graph would keep some of them at
    // the end.
    knotenNamen.fill(std::string());
    // Index 0 belongs to the head, so names[0] goes to position 1. Names beyond the n-th are
    // ignored, and if there are fewer, the remaining positions stay empty.
    for (std::size_t i = 0; i < namen.size() && i < n; ++i)
        knotenNamen[i + 1] = namen[i];
    uebernahmeLaeuft = false;
}

// ---- Files ----

std::optional<std::string> TMatrixTab::dateiDialog(bool speichern)
{
    QFileDialog dialog(this, QString(), QString(), QStringLiteral("Matrix(*.mtr)"));
    dialog.setObjectName(speichern ? QStringLiteral("MatrixSaveDialog") : QStringLiteral("MatrixOpenDialog"));
    // A name typed without an ending gets this one: "a" becomes "a.mtr", which the filter for
    // opening then shows.
    dialog.setDefaultSuffix(QStringLiteral("mtr"));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a new file, opening must point to one that exists.
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A cancelled dialog gives an empty result, which the callers take as a reason to stop without
    // a message.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void TMatrixTab::MatrixspeichernClick()
{
    umgebung.tabAktivieren(this);
    // Filled only to find out whether the grid can be read; the file gets the texts of the cells.
    // The check comes before the file dialog, so nobody chooses a name for a matrix that cannot be
    // saved.
    TMatrix m;
    TMatrixStringGitter g1(StringGridMatrix1);
    if (!methoden().tryStringGridToMatrix(g1, 1, m)) {
        eingabeFehlerSetzen(true);
        return;
    }
    // The second matrix goes into the file whenever the task uses it, so
    // that opening the file gives back what was saved.
    TStringGrid* zweite = StringGridMatrix1;
    if (berechnungMatrix == B::berechneMatrixMalMatrix || berechnungMatrix == B::berechnePotenzMalPotenz) {
        TMatrixStringGitter g2(StringGridMatrix2);
        if (!methoden().tryStringGridToMatrix(g2, 2, m)) {
            eingabeFehlerSetzen(true);
            return;
        }
        zweite = StringGridMatrix2;
    }
    // Without a function for choosing a file the result is the same as a cancelled dialog: nothing
    // happens.
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(true) : std::nullopt;
    if (!datei)
        return;
    const TTextZeilen a = gitterTexte(StringGridMatrix1);
    const TTextZeilen b = gitterTexte(zweite);
    std::string fehlerText;
    if (!dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { matrizenSchreiben(w, a, b); }))
        meldung(fehlerText);
}

void TMatrixTab::MatrixoeffnenClick()
{
    umgebung.tabAktivieren(this);
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(false) : std::nullopt;
    if (!datei)
        return;
    // The file is read into local matrices first. The grids are touched only after both checks
    // have passed, so a damaged file does not destroy what is on the screen.
    TTextZeilen a;
    TTextZeilen b;
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    std::string fehlerText;
    // Used for rows and for columns, and equal to the range of the spin edits, so that each loaded
    // size can also be shown by them.
    const TAnzahlGrenzen groesse{2, 9};
    // Two kinds of failure are kept apart: dateiLaden reports through its return value and
    // fehlerText, and the content of the matrices through fehler, which the lambda sets while
    // reading.
    if (!dateiLaden(*datei, fehlerText, [&](TReader& r) { fehler = matrizenLesen(r, groesse, groesse, a, b); })) {
        meldung(fehlerText);
        return;
    }
    if (fehler != TDateiLesefehler::keiner) {
        meldung(dateiLesefehlerText(fehler));
        return;
    }
    gitterLeeren(StringGridMatrix1);
    gitterLeeren(StringGridMatrix2);
    texteInGitter(a, StringGridMatrix1);
    texteInGitter(b, StringGridMatrix2);
    zeileGeaendert();
    // The grids have the sizes from the file by now, and the spin edits are brought into line with
    // them, less one for the head.
    SpinEditMatrix1Zeilen->setValue(StringGridMatrix1->rowCount() - 1);
    SpinEditMatrix1Spalten->setValue(StringGridMatrix1->colCount() - 1);
    // Called directly because a spin edit that already showed this number reports no change. The
    // grids that depend on the first matrix have to be resized for the current task even then.
    SpinEditMatrix1SpaltenChange();
    SpinEditMatrix2Spalten->setValue(StringGridMatrix2->colCount() - 1);
}
