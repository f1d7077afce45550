#pragma once

// Exact rank, determinant, solutions and reduced row echelon form of
// matrices whose elements have exact rational values: the numbers the tab
// read (noted in the engine's TExakteEingaben with all their digits, 0,1 as
// 1/10, 333,333333333333333 as typed, 1/3 as a third), the values an
// operation noted there (the powers of such a matrix, m - E of a transition
// matrix), and whole numbers up to 2^53, which are exact as they stand.
// The elimination runs on GMP's rationals, so neither the size of the
// numbers nor the number of their digits limits it.
//
// Any other element (sqrt(2), pi, a decimal nobody noted, infinity, NaN)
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

// The exact value of x (see above); nullopt when x has none.
std::optional<mpq_class> wert(long double x, const TExakteEingaben& eingaben);
// The exact matrix or vector when every element has an exact value; the
// column count is that of row 0.
std::optional<TBruchMatrix> alsBrueche(const TMatrix& m, const TExakteEingaben& eingaben);
std::optional<TBruchVektor> alsBrueche(const TVektorRN& v, const TExakteEingaben& eingaben);

// Each element rounded once from its exact value.
TVektorRN gerundet(const TBruchVektor& v);
TMatrix gerundet(const TBruchMatrix& m);
// The same, noting every exact value under its rounded one, so that later
// verdicts on the result stay exact.
TMatrix gerundetGemerkt(const TBruchMatrix& m, TExakteEingaben& eingaben);

// The reduced row echelon form of m in place (each pivot 1, every other
// element of a pivot column 0, the zero rows at the end); the pivot columns
// in ascending order.
std::vector<std::size_t> stufenForm(TBruchMatrix& m);
std::size_t rang(TBruchMatrix m);
mpq_class determinante(TBruchMatrix m);
// a*b of fitting sizes.
TBruchMatrix produkt(const TBruchMatrix& a, const TBruchMatrix& b);

// --- the same on 80-bit matrices: false when an element has no exact value ---

// The rank of m (any shape; no rows gives 0).
bool rang(const TMatrix& m, const TExakteEingaben& eingaben, int& r);
// The determinant of the square m, rounded once from the exact value; 0
// exactly when the determinant is 0.
bool determinante(const TMatrix& m, const TExakteEingaben& eingaben, long double& d);
// The solution of the regular square system m*x = v, each component
// rounded once; false as well when m is singular.
bool loesung(const TMatrix& m, const TVektorRN& v, const TExakteEingaben& eingaben, TVektorRN& x);
// A particular solution of the consistent system m*x = v of any shape: the
// unknowns of the columns that do not raise the rank of the columns before
// them are 1, the others follow exactly. False when the system has no
// solution.
bool spezielleLoesung(const TMatrix& m, const TVektorRN& v, const TExakteEingaben& eingaben, TVektorRN& x);
// The reduced row echelon form of m (any shape), each element rounded once.
bool reduzierteStufenForm(const TMatrix& m, const TExakteEingaben& eingaben, TMatrix& s);

}  // namespace exakteMatrix
