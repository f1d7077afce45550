#pragma once

// Exact rank, determinant, solutions and reduced row echelon form of
// matrices whose elements have exact rational values: the values each row
// carries (TVektorRN::exakt: the numbers the tab read with all their digits,
// 0,1 as 1/10, 333,333333333333333 as typed, 1/3 as a third, and values an
// operation computed exactly from them, or constants an engine attached).
// Exactness comes only from there: an element its row says nothing about
// is inexact, whatever its 80-bit value (cos(10^(-10)) rounds to a whole 1
// and is no exact 1), and so is an element whose row says it has no exact
// value (a typed sqrt(2)). No exact value is ever looked up by its rounded
// value.
// The elimination runs on GMP's whole numbers (each row multiplied by the
// common denominator of its elements, fraction-free, the rationals formed
// once at the end), so neither the size of the numbers nor the number of
// their digits limits it.
//
// Any other element (sqrt(2), pi, a computed decimal, infinity, NaN)
// makes the functions answer false or nullopt: "not decided here", and the
// caller uses its rule for inexact data (core/nullRegel.h). No element is
// ever rounded to a nearby fraction or decimal.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <vector>

#include "core/exakteZahl.h"
#include "linalg2d/matrixclss.h"

namespace exakteMatrix {

using TBruchVektor = std::vector<mpq_class>;
using TBruchMatrix = std::vector<TBruchVektor>;

// The exact value of element i of v (see above); nullopt when it has none.
std::optional<mpq_class> wert(const TVektorRN& v, std::size_t i);
// The exact values of v's elements, nullopt where there is none.
std::vector<std::optional<mpq_class>> werte(const TVektorRN& v);
// Attaches q (one entry per element of v) as v's exact values.
void anhaengen(TVektorRN& v, std::vector<std::optional<mpq_class>> q);
// Every element of m has an exact value.
bool alleExakt(const TMatrix& m);
// The exact matrix or vector when every element has an exact value; the
// column count is that of row 0.
std::optional<TBruchMatrix> alsBrueche(const TMatrix& m);
std::optional<TBruchVektor> alsBrueche(const TVektorRN& v);
// The values the data stand for: each element's exact value where it has
// one, else the exact value of its 80-bit number (an inexact element taken
// as it stands, for a computation rounded once at its end; its verdicts
// follow the rule for inexact data). nullopt when an element is not finite.
std::optional<TBruchMatrix> datenWerte(const TMatrix& m);
std::optional<TBruchVektor> datenWerte(const TVektorRN& v);

// Each element rounded once from its exact value, which it carries.
TVektorRN gerundet(const TBruchVektor& v);
TMatrix gerundet(const TBruchMatrix& m);

// The reduced row echelon form of m in place (each pivot 1, every other
// element of a pivot column 0, the zero rows at the end); the pivot columns
// in ascending order.
std::vector<std::size_t> stufenForm(TBruchMatrix& m);
std::size_t rang(TBruchMatrix m);
mpq_class determinante(TBruchMatrix m);
// The forward elimination of the engine's school method in its plain mode
// (matrixclss_gauss.cpp), exactly: the diagonal element is the pivot, a row
// swap only where it is 0, row r replaced by p - (p[e] / r[e]) * r, the
// column to the right tried once where the pivot column has none; the zero
// rows (judged without the last column) then below the others. The school
// method looks for a pivot in two columns only; where that leaves more
// non-zero rows than m has rank, the result is the row echelon form with
// the pivot searched in every column instead, so that the non-zero rows are
// always as many as m has rank.
void schulElimination(TBruchMatrix& m);
// a*b of fitting sizes.
TBruchMatrix produkt(const TBruchMatrix& a, const TBruchMatrix& b);

// --- the same on 80-bit matrices: false when an element has no exact value ---

// No row says that an element's exact value differs from its 80-bit value
// or that it has none (whole-number shortcuts may then take the values as
// they stand).
bool wieGerundet(const TMatrix& m);
// The school elimination (schulElimination) of m, each element rounded once
// and carrying its exact value.
bool schulForm(const TMatrix& m, TMatrix& e);

// The rank of m (any shape; no rows gives 0).
bool rang(const TMatrix& m, int& r);
// The determinant of the square m, rounded once from the exact value; 0
// exactly when the determinant is 0.
bool determinante(const TMatrix& m, long double& d);
// The solution of the regular square system m*x = v, each component
// rounded once; false as well when m is singular.
bool loesung(const TMatrix& m, const TVektorRN& v, TVektorRN& x);
// A particular solution of the consistent system m*x = v of any shape: the
// unknowns of the columns that do not raise the rank of the columns before
// them are 1, the others follow exactly. False when the system has no
// solution.
bool spezielleLoesung(const TMatrix& m, const TVektorRN& v, TVektorRN& x);
// x solves m*x = v exactly (false as well when an element of m or v has
// no exact value or the sizes do not fit).
bool istLoesung(const TMatrix& m, const TVektorRN& v, const TBruchVektor& x);
// The reduced row echelon form of m (any shape), each element rounded once.
bool reduzierteStufenForm(const TMatrix& m, TMatrix& s);

}  // namespace exakteMatrix
