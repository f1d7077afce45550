#pragma once

// Exact rank and determinant of matrices whose elements are decimal numbers
// or fractions as typed (0,25; -3; 1,0E-4; -1768/441 …): each row,
// multiplied by a power of ten and by the common multiple of its fractions'
// denominators, becomes a row of whole numbers, and the whole-numbered
// matrix is eliminated modulo enough primes of 61 bits that the results are
// exact (Hadamard's bound on every minor). Floating-point elimination cannot
// tell a determinant that is 0 from one that is merely small, or a small
// pivot from rounding noise; these functions can, for the data a pupil
// types.
//
// An element counts as a decimal number when it lies within 1e-17 (relative)
// of a decimal with at most 15 significant digits: that covers the nearest
// 80-bit value of such a decimal and the difference of two of them (m - E
// of a transition matrix). Otherwise it counts as a fraction when it lies as
// close to a fraction whose denominator is at most 10^6 (the nearest 80-bit
// value of -1768/441, of 1/3 - 1); a row's whole numbers must stay within
// 10^15. Any other element (sqrt(2), an element beyond 1e15, infinity, NaN)
// makes the functions answer false: "not decided here", and the caller uses
// its floating-point way.

#include <cstdint>
#include <vector>

#include "linalg2d/matrixclss.h"

namespace exakteMatrix {

// The rank of m (any number of rows and columns; no rows gives 0).
bool rang(const TMatrix& m, int& r);

// The determinant of the square m, rounded once from the exact value; 0
// exactly when the determinant is 0.
bool determinante(const TMatrix& m, long double& d);

// The solution of the regular square system m*x = v by Cramer's rule with
// exact determinants (each component rounded from its exact value up to a
// few units in the last place); false when m is not regular or the data
// are not decimal.
bool loesung(const TMatrix& m, const TVektorRN& v, TVektorRN& x);

// A particular solution of the consistent system m*x = v of any shape: the
// unknowns of the columns that do not raise the rank of the columns before
// them are set to 1, the others follow by Cramer's rule on as many
// independent equations, each determinant exact. False when the system has
// no solution or the data are not decimal or fractions.
bool spezielleLoesung(const TMatrix& m, const TVektorRN& v, TVektorRN& x);

// The reduced row echelon form of m (any shape): each non-zero row begins
// with a 1 in a column in which every other row holds 0, and the zero rows
// stand at the end; each element rounded from its exact value. False when
// the data are not decimal or fractions.
bool reduzierteStufenForm(const TMatrix& m, TMatrix& s);

}  // namespace exakteMatrix
