#pragma once

// TMatrixMethoden: the matrix tab's controller on the engine side. It reads
// the tab's grids into matrices and vectors with validated input, writes
// results and the demonstration texts back into grids, and supplies the
// explanation of the back substitution and the hints for entering Markov
// chains. The grids are reached through TMatrixGitter, so the statistics
// tabs can use the readers with their own grids as well.

#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "linalg2d/matrixclss.h"

#include <functional>
#include <optional>

#include <string>
#include <vector>

// The task chosen on the matrix tab; keineBerechnungMatrix until a menu
// item has chosen one.
enum class TBerechnungMatrix {
    berechneMatrixMalMatrix, berechneMatrixMalVektor, berechneGaussAv,
    berechneGaussAvInteraktiv, berechneInverseMatrix, berechnePotenz, berechnePotenzMalPotenz,
    berechneXVektorCramer, berechneXVektorInvers, berechneXVektorGauss,
    berechneDiagonalverfahren, berechneGaussverfahren, berechneDeterminante,
    berechnePotenzMalVektor, berechnePotenzXVektorCramer, berechnePotenzXVektorGauss,
    berechneTransponiert, berechneAdjungiert, berechneStationaer, berechneStationaerMitAnfang,
    berechneGrenzMatrix, berechneGenerationen, berechneMarkow, berechneNetto, berechneBrutto,
    keineBerechnungMatrix
};

// A string grid as the controller sees it: cells (column, row), row 0 and
// column 0 are heads, data cells start at (1, 1).
class TMatrixGitter {
public:
    virtual ~TMatrixGitter() = default;
    virtual int rowCount() const = 0;
    virtual int colCount() const = 0;
    virtual std::string cells(int col, int row) const = 0;
    virtual void setCells(int col, int row, const std::string& text) = 0;
    // Makes the cell the grid's selected one (an invalid input is shown so).
    virtual void zelleWaehlen(int col, int row) = 0;
};

class TMatrixMethoden {
public:
    // The first matrix as it stood before the last operation of the
    // interactive Gauss method ("Ein Schritt zurück" restores it).
    TMatrix matrix;
    // The shape of the last system solved by Gauss on the tab (3 x 3 or
    // 2 x 2), read by "Übertragen".
    bool dreiQuadratisch = false;
    bool zweiQuadratisch = false;

    // Reads the data cells (numbers with a decimal comma, or terms without
    // variables). On the first invalid cell (taken column by column) the
    // cell is selected, the message names it and the matrix is emptied.
    // matrixNummer 0 names "der Matrix", otherwise "der <n>.Matrix". With
    // exakt, each row carries the exact values of its numbers (see
    // zahlLesen) for the engine's verdicts.
    bool tryStringGridToMatrix(TMatrixGitter& g, int matrixNummer, TMatrix& m, bool exakt = false) const;
    // The cells of g from (1, 1) into m, the first exakteSpalten columns with
    // their exact values. A cell that cannot be read is selected and reported
    // with meldungText(lesung, row, column); m is then empty.
    static bool zellenLesen(TMatrixGitter& g, TMatrix& m, int exakteSpalten,
                            const std::function<std::string(TEingabeLesung, int, int)>& meldungText);
    // "Ungültige Eingabe im Feld(r;c) - r. Zeile und c. Spalte - der … Matrix"
    static std::string ungueltigeZelleText(int zeile, int spalte, int matrixNummer);
    // The same with the exact values, then the second column as positive
    // whole counts whose sum goes to gesamtAnz.
    bool tryStringGridToMatrix(TMatrixGitter& g, int matrixNummer, TMatrix& m, long double& gesamtAnz) const;
    // Column 1 into a vector; on the first invalid cell it is selected and
    // named (the components read so far stay). Exact values as above.
    bool tryStringGridToVektorRN(TMatrixGitter& g, int nummer, TVektorRN& v, bool exakt = false) const;

    // The number of one cell (a number or a term without variables); false
    // when it is none. With exakt, the tab's one reader of typed numbers
    // (core/eingabeZahl.h): a number or a term of typed numbers gives its
    // exact value with all its digits in *exakt and x is that value rounded
    // once; a constant term (sqrt(2), pi) leaves *exakt empty; an amount
    // beyond the range of typed numbers, and a number with too many digits
    // for its exact value, are refused. Without exakt, the 80-bit value
    // (gleitkommaZahlLesen): the range holds, the digits do not matter.
    static bool zahlLesen(const std::string& text, long double& x, std::optional<mpq_class>* exakt);
    // The same, telling an unreadable text from an amount out of range or
    // with too many digits (which the grid readers report with
    // eingabeLesungMeldung).
    static TEingabeLesung zelleLesen(const std::string& text, long double& x, std::optional<mpq_class>* exakt);

    // Element (i, j) into cell (j + 1, i + 1); the grid keeps its size.
    void matrixToStringGrid(const TMatrix& m, TMatrixGitter& g) const;
    // Component i into cell (1, i + 1).
    void vektorRnToStringGrid(const TVektorRN& v, TMatrixGitter& g) const;
    // The texts of a demonstration into every data cell (at most 9 x 9).
    void arrayToStringGrid(const TStringMatrix& sm, TMatrixGitter& g) const;
    void arrayToStringGrid(const TStringArray& sa, TMatrixGitter& g) const;

    // The explanation of the back substitution for the triangular augmented
    // matrix m of the Gauss demonstration, one text per memo line. Zeros of
    // inexact elements are judged as the elimination judged them, against
    // groessen, the sizes of m's rows (TMatrizenRechnung::tableauNull);
    // without them against the largest modulus of each row.
    static std::vector<std::string> weitererLoesungsTextGaussDemo(const TMatrix& m,
                                                                  const std::vector<long double>& groessen = {});
    // The hints for building a transition graph: 1 to 4 name the editor's
    // radio buttons, 5 describes an absorbing chain.
    static std::vector<std::string> markowtext(int nummer);
};

// The long-lived instances, created by the main window at start-up.
extern TMatrixMethoden* matrixMethoden;
