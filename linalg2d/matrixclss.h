#pragma once

// TMatrizenRechnung: the matrix engine. Vectors and matrices of any size
// with 80-bit elements: elementary arithmetic, Gauss and Gauss-Jordan
// elimination with the step texts of a hand calculation, products, powers,
// determinant and inverse, linear systems, Markov chains and the
// descriptive statistics of samples and frequency tables.
//
// Implementation files by concern: matrixclss.cpp (elementary operations,
// conversions, text forms, the demonstration wait), matrixclss_gauss.cpp,
// matrixclss_produkte.cpp, matrixclss_lgs.cpp, matrixclss_markow.cpp,
// matrixclss_statistik.cpp.
//
// Errors: no exceptions. A failing operation stores a German text in
// errortext (empty: no failure) and returns an empty vector or a matrix
// without rows where its comment says so. Callers clear errortext before
// an operation and test it afterwards; the operations that clear it
// themselves say so.
//
// Sizes are the caller's duty: a matrix takes its column count from row 0
// and all rows have that length; row and column numbers must lie inside.
// A matrix without rows is an allowed input only where a comment says so.
//
// Exact data: every row of a matrix (and every vector) carries the exact
// values of its elements (TVektorRN::exakt; the tab attaches the exact value
// of each typed number it reads). Verdicts on matrices whose elements all
// have exact values (typed numbers and fractions, and constants an engine
// attaches as exact) are decided on rationals: rank,
// zero determinant, regularity, solvability, free unknowns
// (exakteMatrix.h). Other data (roots, pi, computed values) are judged by
// the relative zero rule of core/nullRegel.h: the determinant against the
// product of its rows' lengths, the eliminations' pivots against the size
// of their rows, at every scale.
//
// Demonstrations: while demo is true, the products and the eliminations
// stop at every step; an elimination of exact data then runs on the exact
// values, each tableau published rounded once from them. Before a stop the
// engine publishes its state (ausgabeMatrix, schritt, zeile1, zeile2,
// spalte, sk, faktor1, faktor2); the stop waits through the platform's
// demonstration wait (dienste().warten) until weiter is true or demo has
// been turned off, then sets weiter back to false. demo is read anew at
// every step, so turning it off lets the operation finish without further
// stops.

#include <array>
#include <bitset>
#include <string>
#include <utility>
#include <vector>

#include "core/exaktAnteil.h"
#include "linalg2d/euklidGeo.h"
#include "linalg2d/vektorRecords.h"

// A vector of any dimension, components from 0; length 0 is allowed. It is
// a std::vector of its 80-bit components and carries, in `exakt`, the exact
// rational values of those components that have one (typed decimals and
// fractions, values computed exactly from them), each with the 80-bit value
// it belongs to (core/exaktAnteil.h; read them with exakteMatrix::wert). A
// component changed after the fact is simply inexact again. Operations that
// move components to other places (columns removed, inserted, swapped, a
// transposition) move their exact values with them; others leave `exakt`
// empty.
struct TVektorRN : std::vector<long double> {
    using std::vector<long double>::vector;
    TVektorRN() = default;
    TVektorRN(const std::vector<long double>& v) : std::vector<long double>(v) {}
    TVektorRN(std::vector<long double>&& v) : std::vector<long double>(std::move(v)) {}
    TExakt exakt{};
};
// A matrix, rows first: m[i][j] is row i, column j, both from 0. Each row
// carries the exact values of its own elements (one TExakt per row).
using TMatrix = std::vector<TVektorRN>;

// Outcome of Cramer's rule and of the inverse-matrix solver; the engine
// produces only the first two.
enum class TLoesung { eineLoesung, keineOderUnendlichViele, keineLoesung, unendlichViele };

class TArbeitsMatrix;

// A set of numbers 0 to 255 (1-based row, column or state numbers).
using TIndexMenge = std::bitset<256>;

// Per-row texts of the matrix-times-vector demonstration, rows 1 to 9.
// A row number outside 1 to 9 reads the empty text and writes nowhere.
class TStringArray {
public:
    std::string& operator[](int zeile);
    const std::string& operator[](int zeile) const;
    void loeschen();

private:
    std::array<std::string, 9> texte;
    std::string ausserhalb;
};

// Per-element texts of the matrix-product demonstration, (column, row),
// both 1 to 9; outside, as TStringArray.
class TStringMatrix {
public:
    std::string& operator()(int spalte, int zeile);
    const std::string& operator()(int spalte, int zeile) const;
    void loeschen();

private:
    std::array<std::array<std::string, 9>, 9> texte;
    std::string ausserhalb;
};

class TMatrizenRechnung : public TEuklidGeo {
public:
    // The texts the engine stores in errortext.
    static constexpr const char* zahlbereichsUeberschreitung = "Zahlbereichsüberschreitung";
    static constexpr const char* keineNegativePotenz =
        "Die Matrix ist nicht invertierbar, also existiert keine negative Potenz";
    static constexpr const char* keinLimes =
        "Die Potenzen der Matrix konvergieren nicht, also existiert kein Grenzwert";
    static constexpr const char* keineGrenzMatrix =
        "Die Potenzen der Übergangsmatrix konvergieren nicht, also existiert keine Grenzmatrix";
    static constexpr const char* keineGrenzVerteilung =
        "Die Verteilungen konvergieren für diese Anfangsverteilung nicht, also wird keine stationäre "
        "Verteilung erreicht";
    static constexpr const char* ungleicheDimension = "Die Vektoren müssen gleiche Dimension haben";
    static constexpr const char* zweiSpalten = "Die Matrix muss 2 Spalten haben";
    static constexpr const char* xIdentisch = "Die x-Werte sind identisch";
    static constexpr const char* yIdentisch = "Die y-Werte sind identisch";
    static constexpr const char* yParallel = "yparallel";
    static constexpr const char* leereStichprobe = "Die Stichprobe enthält keine Werte";
    static constexpr const char* zuKleineStichprobe = "Die Stichprobe muss mindestens 2 Werte enthalten";
    static constexpr const char* beobachtungenIdentisch = "Die beobachteten Werte sind identisch";

    TMatrizenRechnung() = default;

    // --- demonstration state (published before every stop) ---
    bool weiter = false;
    bool demo = false;
    // Integer-multiplier mode of the elimination factor; true only while
    // diagonalVerfahren runs.
    bool multiplikativ = false;
    TMatrix ausgabeMatrix;
    // The sizes of ausgabeMatrix's rows (see tableauNull), published with it.
    std::vector<long double> ausgabeGroessen;
    std::string errortext;
    int schritt = 0;
    int zeile1 = 0;
    int zeile2 = 0;
    int spalte = 0;
    TStringMatrix stringMatrix;
    TStringArray stringArray;
    long double faktor1 = 0;
    long double faktor2 = 0;
    // True while inverseMatrix runs its Gauss-Jordan elimination.
    bool inverseBestimmen = false;
    // Worked text of the last scalar product.
    std::string sk;

    // --- elementary operations (matrixclss.cpp); 0-based numbers ---
    TVektorRN erzeugeNullVektor(int dimension) const;
    // Every component zero; true for length 0.
    bool istNullVektor(const TVektorRN& v) const;
    using TEuklidGeo::istNullVektor;
    // Sum over the components of v1 (v2 at least as long).
    long double skalarProdukt(const TVektorRN& v1, const TVektorRN& v2) const;
    // The same; s receives the worked text, e.g. (1; -2)*(3; 4)=1*3+(-2)*4=-5.
    long double skalarProdukt(const TVektorRN& v1, const TVektorRN& v2, std::string& s) const;
    TVektorRN skalarMultiplikation(long double r, const TVektorRN& v) const;
    TMatrix skalarMultiplikation(long double r, const TMatrix& m) const;
    TVektorRN vektorSumme(const TVektorRN& v1, const TVektorRN& v2) const;
    TVektorRN vektorDifferenz(const TVektorRN& v1, const TVektorRN& v2) const;
    using TEuklidGeo::vektorDifferenz;
    TMatrix einheitsMatrix(int dim) const;
    // Without rows when the row or column counts differ.
    TMatrix matrixSumme(const TMatrix& m1, const TMatrix& m2) const;
    TMatrix matrixDifferenz(const TMatrix& m1, const TMatrix& m2) const;
    TMatrix zeileErsetzen(const TMatrix& m, const TVektorRN& v, int nummer) const;
    TMatrix zeileEntfernen(const TMatrix& m, int nummer) const;
    TMatrix spalteEntfernen(const TMatrix& m, int nummer) const;
    // Removes the rows or columns whose 1-based numbers are in the set.
    TMatrix zeilenEntfernen(const TMatrix& m, const TIndexMenge& nummern) const;
    TMatrix spaltenEntfernen(const TMatrix& m, const TIndexMenge& nummern) const;
    // v inserted as column nummer; m without rows gives the column v.
    TMatrix spalteEinfuegen(const TMatrix& m, const TVektorRN& v, int nummer) const;
    TVektorRN matrixZeileToVektor(const TMatrix& m, int zeile) const;
    TVektorRN matrixSpalteToVektor(const TMatrix& m, int sp) const;
    // Swaps two rows of m in place.
    void tauscheZeile(TMatrix& m, int z1, int z2) const;
    TMatrix kopie(const TMatrix& m) const;
    TVektorRN kopie(const TVektorRN& v) const;
    // m without rows gives a matrix without rows.
    TMatrix transPonierteMatrix(const TMatrix& m) const;

    // --- conversions ---
    TVektorRN vektorR2ToVektorRN(const TVektorR2& v) const;
    TVektorRN vektorR3ToVektorRN(const TVektorR3& v) const;
    TVektorR2 vektorRNToVektorR2(const TVektorRN& v) const;
    // (v0; v1; v2) for 3 components, (v0; v1; 0) for 2, (v0; 0; 0) else.
    TVektorR3 vektorRNToVektorR3(const TVektorRN& v) const;
    // The vectors as the columns, in this order.
    TMatrix vektorenR2ToMatrix(const TVektorR2& v1, const TVektorR2& v2) const;
    TMatrix vektorenR3ToMatrix(const TVektorR3& v1, const TVektorR3& v2, const TVektorR3& v3) const;

    // --- text forms ---
    // "(" + components to nachKomma decimals, separated by ";  ", + ")";
    // length 0 gives "(".
    std::string vektorRnToStr(const TVektorRN& v, int nachKomma) const;
    // The same in the general number text, separated by "; ".
    std::string vektorRnToStr(const TVektorRN& v) const;

    // --- Gauss elimination (matrixclss_gauss.cpp) ---
    // An element x of an elimination's tableau of inexact data (not every
    // element of the matrix has an exact value) is zero: it lies within the
    // rounding that an elimination of a zeilen x spalten matrix leaves in a
    // row of size groesse (core/nullRegel.h). groesse is the largest modulus
    // of the row at the start, carried through the row operations (each
    // elimination gives the sizes of its result's rows), so the verdict is
    // the same at every scale. The eliminations judge their pivots and zero
    // rows by it.
    static bool tableauNull(long double x, long double groesse, int zeilen, int spalten);
    // The largest modulus of each row of m: the sizes of a tableau whose
    // elimination is not known.
    static std::vector<long double> zeilenMaxima(const TMatrix& m);
    // Upper triangular form (forward elimination); clears errortext.
    TMatrix gaussVerfahren(const TMatrix& m);
    // The same, and the sizes of the result's rows in groessen.
    TMatrix gaussVerfahren(const TMatrix& m, std::vector<long double>& groessen);
    // Gauss-Jordan form: forward and back elimination in the multiplier
    // mode, each row divided by its diagonal element (rows with a zero
    // diagonal element stay). At least as many columns as rows. The result
    // passes diagonalFormGesichert.
    TMatrix diagonalVerfahren(const TMatrix& m);
    // The same, and the sizes of the result's rows in groessen.
    TMatrix diagonalVerfahren(const TMatrix& m, std::vector<long double>& groessen);
    // The rank of m: exact for exact elements (a demonstration still
    // shows the eliminations); else the smaller count of non-zero rows of
    // the forward eliminations of m and of its transpose. 0 on an error.
    // Clears errortext.
    int rang(const TMatrix& m);
    // The text of the step published in schritt (see the step table in
    // matrixclss_gauss.cpp). Two negative factors of a row operation are
    // made positive here, and the row operation after the stop uses them.
    std::string getLoesungsSchrittGauss();

    // --- products, powers, determinant, inverse (matrixclss_produkte.cpp) ---
    // m without rows gives an empty vector.
    TVektorRN multiplikation(const TMatrix& m, const TVektorRN& v);
    // The row vector v times m; zeile1 is the caller's row number.
    TVektorRN multiplikation(const TVektorRN& v, const TMatrix& m);
    TMatrix multiplikation(const TMatrix& m1, const TMatrix& m2);
    // The text of the current product step.
    std::string getLoesungsschrittMultiplikation(bool mulmatrizen) const;
    // Integral powers of the square m; negative ones through the inverse.
    // Clears errortext; a singular m and a negative exponent give no rows
    // and keineNegativePotenz.
    TMatrix potenzMatrix(const TMatrix& m, int exponent);
    // The limit of the powers of m; when the powers do not converge no rows
    // and keinLimes. A typed transition matrix: the exact limit on its
    // classes (exakteGrenzMatrix), each element rounded once. Other m: the
    // powers (see potenzGrenzwert), an element within their rounding
    // against the size of its column (core/nullRegel.h) becoming 0.
    TMatrix limes(const TMatrix& m);
    // Same size and all elements equal: typed elements exactly, others
    // within the rounding of the two values (core/nullRegel.h).
    bool gleich(const TMatrix& m1, const TMatrix& m2) const;
    // Exact elements: the exact determinant, rounded once (0 exactly when
    // it is 0). Otherwise the Laplace expansion along the first row; every
    // determinant, each minor's included, that is zero by the relative rule
    // of core/nullRegel.h against the product of its rows' lengths becomes
    // 0. m without rows gives 0.
    long double determinante(const TMatrix& m) const;
    // Square m with at least 2 rows.
    TMatrix kofaktorMatrix(const TMatrix& m) const;
    TMatrix adjungierteMatrix(const TMatrix& m) const;
    // No rows when m is singular (errortext stays empty) or on an overflow
    // (zahlbereichsUeberschreitung). Clears errortext.
    TMatrix inverseMatrix(const TMatrix& m);
    // The square m is regular: exact elements by the exact determinant,
    // others by the determinant's zero rule.
    bool regulaer(const TMatrix& m) const;
    // The square inexact m (at least 2 rows; asked of regular ones): the
    // terms of its determinant are more than 2^20 times the determinant
    // (or the expansion's zero rule set a minor to 0; beyond 12 rows: the
    // rounding an elimination with partial pivoting carries, element by
    // element, exceeds 2^-44 of its value): an elimination in 80 bits may
    // lose shown digits there, and the determinant, solutions and inverse
    // are computed exactly on the data's values (exakteMatrix::datenWerte)
    // and rounded once.
    bool ausgeloescht(const TMatrix& m) const;

    // --- checks of elimination results (matrixclss_pruefung.cpp) ---
    // The school elimination does not pivot and does not normalise its
    // rows, so on some regular matrices its rounding swamps the result.
    // Exact data (the values the rows carry) give the result computed exactly,
    // each element rounded once. Inexact data: a result whose residual lies
    // within the rounding of an elimination (core/nullRegel.h) stands, else
    // it is computed anew by elimination with partial pivoting and
    // refinement; where the data cancel (ausgeloescht), exactly on the
    // data's values.
    // m*x = v holds in every row within the rounding of its terms.
    bool loestSystem(const TMatrix& m, const TVektorRN& x, const TVektorRN& v) const;
    // inverse (the inverse of the regular m) applied to v: exact data
    // exactly, and data that cancel (ausgeloescht), whose inverse was
    // computed exactly, exactly on the data's values, each component
    // rounded once; else the product in 80 bits (multiplikation, with its
    // demonstration).
    TVektorRN inverseAnwenden(const TMatrix& m, const TMatrix& inverse, const TVektorRN& v);
    // x for m*x = v with exactly one solution (m regular, or more rows than
    // columns and full column rank; the latter is computed anew only for
    // exact elements).
    TVektorRN loesungGesichert(const TMatrix& m, const TVektorRN& v, const TVektorRN& x) const;
    // inverse of the regular m (may come without rows).
    TMatrix inverseGesichert(const TMatrix& m, const TMatrix& inverse) const;
    // s, the Gauss-Jordan form of m (at least as many columns as rows).
    // Exact elements: a regular left block gives (E | X) computed exactly;
    // a singular one keeps s where it has as many non-zero rows as m has
    // rank, else the reduced row echelon form computed exactly. Inexact
    // elements keep s.
    TMatrix diagonalFormGesichert(const TMatrix& m, const TMatrix& s) const;

    // --- linear systems (matrixclss_lgs.cpp) ---
    // A solution of m*x = v. loesungsdim: -1 none, 0 exactly one, k > 0 a
    // family with k free unknowns (one particular solution, the free
    // unknowns set to 1). nichtErmittelt: no solution was determined (the
    // vector then has no meaning). Every solution returned with
    // nichtErmittelt false satisfies m*x = v. Clears errortext; on an
    // overflow empty, loesungsdim and nichtErmittelt unchanged.
    TVektorRN xVektorGauss(const TMatrix& m, const TVektorRN& v, int& loesungsdim, bool& nichtErmittelt);
    // One particular solution of the system whose triangular augmented
    // matrix m has rank r. Its zeros are judged by tableauNull against
    // groessen, the sizes of m's rows from the elimination that made m;
    // without them (nullptr) against the largest modulus of each row.
    TVektorRN nichtEindeutigeLoesung(const TMatrix& m, int r, bool& nichtErmittelt,
                                     const std::vector<long double>* groessen = nullptr);
    // Cramer's rule; zeros and keineOderUnendlichViele for a tiny
    // determinant. Clears errortext.
    TVektorRN xVektorCramer(const TMatrix& m, const TVektorRN& v, TLoesung& loesung);
    // inverse(m)*v; empty for a singular m (keineOderUnendlichViele) or on
    // an overflow (loesung unchanged).
    TVektorRN xVektorInvers(const TMatrix& m, const TVektorRN& v, TLoesung& loesung);

    // --- Markov chains, column form (matrixclss_markow.cpp) ---
    // No component below 0 or above 1, the sum within 1e-4 of 1; false for
    // length 0. Components with exact values are judged exactly, others
    // outside [0; 1] only beyond their rounding (core/nullRegel.h).
    bool stochastischerVektor(const TVektorRN& v) const;
    bool stochastischeMatrix(const TMatrix& m) const;
    // A stationary distribution of m. v empty: the one of the linear system
    // with component sum 1 (loesungsdim 0 unique, 1 several; any other
    // outcome gives an empty vector). v given: the distribution reached from
    // v, lim m^n*v (loesungsdim as before); when it does not converge an
    // empty vector and keineGrenzVerteilung. Clears errortext. A typed
    // transition matrix (see exakteGrenzMatrix) gives the distribution
    // exactly, each component rounded once: a start whose sum is 1 only
    // within the allowance of stochastischerVektor is scaled to the sum 1
    // as the columns are, and a start without exact values (a root) is
    // taken at its 80-bit values exactly, whether a periodic chain settles
    // from it judged within their rounding.
    TVektorRN stationaer(const TMatrix& m, const TVektorRN& v, int& loesungsdim);
    // The matrix whose columns are the unique stationary distribution; no
    // rows when there are several (callers fall back to limes) and, with
    // keineGrenzMatrix, when the powers of m do not converge.
    TMatrix grenzMatrix(const TMatrix& m);
    // True when a closed class of the chain m is periodic (its states are
    // revisited only at multiples of a step count above 1): then, and only
    // then, the powers of the stochastic m do not converge.
    bool periodischeKlasse(const TMatrix& m) const;
    // 0 when every column is a probability vector or zero, 1 at the first
    // column that is neither. Fills the boundary states (1-based), their
    // count, the number of start states and the last start state found.
    // Typed columns that sum to 1 within the allowance are judged scaled
    // to the sum 1, as the limit takes them.
    int istRegMarkowMatrix(const TMatrix& m, TIndexMenge& rand, int& startNummer, int& startAnz,
                           int& randAnz);
    // Rows 0 .. randAnz-1: probabilities of ending in each boundary state;
    // row randAnz: mean number of steps; one column per non-boundary state.
    // Computed on the scaled columns, as istRegMarkowMatrix judges them.
    TMatrix markowBerechnen(const TMatrix& m, const TIndexMenge& rand, int randAnz);

    // --- statistics (matrixclss_statistik.cpp) ---
    // A frequency table has the values in column 0 and their frequencies
    // (truncated to integers) in column 1. Empty samples and divisors
    // n - 1 = 0 end with a text in errortext and the result 0.
    long double quadratSumme(const TVektorRN& v) const;
    long double quadratSumme(const TMatrix& m) const;
    long double summeAbweichungsQuadrate(const TMatrix& m) const;
    long double gemischteSumme(const TVektorRN& v1, const TVektorRN& v2);
    long double mittelwert(const TVektorRN& v);
    long double mittelwert(const TMatrix& m);
    long double median(const TVektorRN& v);
    long double median(const TMatrix& m);
    long double spannweite(const TVektorRN& v);
    long double spannweite(const TMatrix& m);
    long double sxx(const TVektorRN& v);
    long double sxx(const TMatrix& m);
    long double sx(const TVektorRN& v);
    long double sx(const TMatrix& m);
    long double ksxx(const TVektorRN& v);
    long double ksxx(const TMatrix& m);
    long double ksx(const TVektorRN& v);
    long double ksx(const TMatrix& m);
    long double sxy(const TVektorRN& v1, const TVektorRN& v2);
    long double ksxy(const TVektorRN& v1, const TVektorRN& v2);
    // Least-squares line y = steigung*x + abschnitt; clears errortext.
    void ausgleichsGeradey(const TMatrix& m, long double& steigung, long double& abschnitt);
    long double rxy(const TVektorRN& v1, const TVektorRN& v2);
    long double rxy(const TMatrix& m);
    long double rQuadrat(const TVektorRN& v1, const TVektorRN& v2);
    long double rQuadrat(const TMatrix& m);
    void rangsummen(const TVektorRN& v1, const TVektorRN& v2, long double& s1, long double& s2);
    bool dreieckigMitHauptdiagonaleNull(const TMatrix& m) const;
    bool nichtnegativ(const TMatrix& m) const;
    bool nichtnegativ(const TVektorRN& v) const;

private:
    // The matrix the last determinant of inexact data was computed for (its
    // values and the exact values its rows carried), the expansion's value
    // (or the exact one), whether its zero rule set a minor to 0, and,
    // where known, whether it may have lost digits (see ausgeloescht): the
    // solvers ask right after the regularity check, on the same matrix.
    struct TAusloeschungsMerker {
        std::vector<long double> werte;
        std::vector<const void*> exakt;
        long double det = 0;
        bool genullt = false;
        bool bekannt = false;
        bool ausgeloescht = false;
    };
    mutable TAusloeschungsMerker ausloeschungsMerker;
    void ausloeschungMerken(const TMatrix& m, long double det, bool genullt, const bool* ausgeloescht) const;
    bool ausloeschungGemerkt(const TMatrix& m) const;
    // The demonstration stop.
    void warteAufWeiter();

    // elementary helpers
    TMatrix spalteErsetzen(const TMatrix& m, const TVektorRN& v, int col) const;
    TMatrix streichungsMatrix(const TMatrix& m, int i, int j) const;
    TMatrix spaltenBereich(const TMatrix& m, int von, int bis) const;
    TMatrix minusEinheitsMatrix(const TMatrix& m) const;
    void tauscheSpalte(TMatrix& m, int s1, int s2) const;
    int anzahlNullZeilen(const TMatrix& m) const;
    bool istObereDreiecksMatrix(const TMatrix& m) const;
    bool istUntereDreiecksMatrix(const TMatrix& m) const;
    bool hauptdiagonaleNull(const TMatrix& m) const;

    // elimination, in place on the working storage; false on an overflow
    // (errortext set, the matrix as far as the elimination got)
    bool vorwaertsElimination(TArbeitsMatrix& t, int& nichtNullZeilen);
    // The first steps of the forward elimination of a whole-numbered t in
    // 64-bit integers, as long as every value stays exact (only with a
    // hidden left block, see TArbeitsMatrix); the pivot position and the
    // row where the elimination goes on.
    void ganzzahligerAnfang(TArbeitsMatrix& t, int& k, int& j);
    bool rueckwaertsElimination(TArbeitsMatrix& t);
    // Gauss-Jordan in place (see diagonalVerfahren).
    void gaussJordan(TArbeitsMatrix& t);
    // The 80-bit Gauss-Jordan elimination of (m | E) of inverseMatrix, with
    // its demonstration: e its right half where every diagonal element
    // became 1, else no rows (inverseGesichert decides). False when m is
    // singular or on an overflow (errortext set).
    bool inverseElimination(const TMatrix& m, TMatrix& e);
    // Sets faktor1 and faktor2 (multiplier mode) and returns the plain
    // quotient a / b (in the multiplier mode only where it becomes a factor,
    // else 0); false on an overflow (errortext set). Where a / b leaves the
    // range of the factors, the reciprocal form is taken in either mode
    // (kehrwertNehmen).
    bool eliminationsFaktor(long double a, long double b, long double& q);
    // The row operation with the factors b / a for the pivot row and 1 for
    // the row replaced (the replaced row minus its element's multiple of
    // the pivot row) instead of 1 and a / b, where a / b leaves the range
    // of the factors (a pivot far larger than the element below it): the
    // same row up to a factor, with a factor of the pivot row far inside
    // the range. Sets faktor1, faktor2 and kehrwert; false (errortext set)
    // where b / a is no normal number either.
    bool kehrwertNehmen(long double a, long double b);
    // The row operation being made takes the reciprocal form: faktor1 and
    // faktor2 are its factors in either mode.
    bool kehrwert = false;
    // The factors of the row operation on row ziel with pivot row pivot
    // that eliminates column e (forward: a = -pivot[e], b = ziel[e];
    // backward: a = pivot[e], b = -ziel[e]): eliminationsFaktor on 80-bit
    // data; on exact data (TArbeitsMatrix::genau) the same rule decided on
    // the exact elements, the exact factors kept with t.
    bool faktorBestimmen(TArbeitsMatrix& t, int pivot, int ziel, int e, bool vorwaerts, long double& q);
    // In a demonstration on exact data, t (a copy of m) is eliminated on
    // its exact values from then on (see TArbeitsMatrix::genau).
    void demonstrationExakt(TArbeitsMatrix& t, const TMatrix& m) const;
    // zeileKombinieren on the exact values of t.
    bool zeileExaktKombinieren(TArbeitsMatrix& t, int pivot, int ziel, int e);
    // Replaces row `ziel` of t by the combination with row `pivot` that
    // makes its element in column e zero; false on an overflow.
    bool zeileKombinieren(TArbeitsMatrix& t, int pivot, int ziel, int e, long double q);
    // The stop of a row operation (steps 2 and 7).
    void zeilenSchrittZeigen(const TArbeitsMatrix& t, int schrittArt, int z1, int z2);
    // A stop that publishes t with the given step.
    void stoppMitMatrix(const TArbeitsMatrix& t, int schrittArt);
    bool multiplikatorModus() const { return demo || multiplikativ; }
    int pivotZeileSuchen(const TArbeitsMatrix& m, int zeile, int spalte) const;
    // m has zero rows (judged without its last column), and the first of
    // them stands above the last block of as many rows.
    bool nullZeilenNichtAmEnde(const TArbeitsMatrix& m) const;
    // Step 8 of both eliminations: the zero rows (judged without the last
    // column) below the others, keeping the order of the others.
    void nullZeilenAnsEnde(TArbeitsMatrix& t);

    // linear systems
    // The last row of the triangular t of inexact data reads 0 = c with
    // c != 0, judged by tableauNull against the sizes of t's rows.
    bool widerspruchInLetzterZeile(const TMatrix& t, const std::vector<long double>& groessen) const;

    // Markov chains
    // The limit of the powers of a typed transition matrix m (every element
    // exact, stochastischeMatrix true; a column that adds up to 1 only
    // within the allowance for 4 typed decimals, such as 0,3333 three
    // times, scaled to the sum 1: the chain the pupil means),
    // computed exactly on its classes: each closed class contributes its
    // stationary distribution, weighted in the column of a transient state
    // by the probability of ending in that class. Decided on the exact zero
    // pattern: a periodic closed class means no limit.
    enum class TExakteGrenze { nichtExakt, periodisch, konvergent };
    // konvergent: g is the limit, each element rounded once and carrying
    // its exact value. periodisch: g holds the matrix whose columns are
    // the stationary distribution when the chain has one closed class,
    // else no rows. klassen: the number of closed classes.
    TExakteGrenze exakteGrenzMatrix(const TMatrix& m, TMatrix& g, int& klassen) const;
    // For such an m with several closed classes: the particular solution of
    // (m - E) x = 0 with the sum 1 whose unknowns without a pivot are 1,
    // its positive part scaled to the sum 1, exactly, each component
    // rounded once.
    TVektorRN exakteTeilVerteilung(const TMatrix& m) const;
    // State j keeps itself with the probability 1: a typed element exactly
    // (0,99999999999999999999999 leaves the state), another within its
    // rounding against its column (core/nullRegel.h).
    bool istAbsorbierend(const TMatrix& m, int j) const;
    TVektorRN rechteSeiteMarkow(const TMatrix& m, const TIndexMenge& rand, int k) const;
    // lim m^n * v; empty when the distributions do not converge.
    TVektorRN grenzVerteilung(const TMatrix& m, const TVektorRN& v);
    // s is a stationary distribution of m with the component sum sollSumme
    // (relative 1e-12).
    bool istStationaer(const TMatrix& m, const TVektorRN& s, long double sollSumme) const;
    // A stationary distribution of the stochastic m computed anew (the
    // unique one for loesungsdim 0); empty when none was found.
    // soll holds the wanted component sum (with its exact value, if any).
    TVektorRN stationaerNeu(const TMatrix& m, const TVektorRN& soll, int loesungsdim);

    // powers
    // A common multiple of the numbers 1 to n (of every period a class of
    // an n-state chain can have); at most that of 1 to 40.
    static long long gemeinsamePeriode(std::size_t n);
    // lim (m^L)^j for L = gemeinsamePeriode(n), by squaring until the
    // square no longer changes (every element within the rounding of the
    // powers against the size of its column, core/nullRegel.h; no absolute
    // bound); no rows when it does not settle. The powers
    // m^n converge exactly when m times this limit is the limit again (then
    // it is lim m^n).
    TMatrix potenzGrenzwert(const TMatrix& m);
};

// The long-lived instance, created by the main window at start-up.
extern TMatrizenRechnung* matrizenRechnungGlobal;
