#pragma once

// Exact rank and determinant of matrices whose elements are decimal numbers
// as typed (0,25; -3; 1,0E-4 …): each row, multiplied by a power of ten,
// becomes a row of whole numbers, and the whole-numbered matrix is
// eliminated modulo enough primes of 61 bits that the results are exact
// (Hadamard's bound on every minor). Floating-point elimination cannot tell
// a determinant that is 0 from one that is merely small, or a small pivot
// from rounding noise; these functions can, for the data a pupil types.
//
// An element counts as a decimal number when it lies within 1e-17 (relative)
// of a decimal with at most 15 significant digits: that covers the nearest
// 80-bit value of such a decimal and the difference of two of them (m - E
// of a transition matrix). Any other element (a computed 1/3, an element
// beyond 1e15, infinity, NaN) makes the functions answer false: "not
// decided here", and the caller uses its floating-point way.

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

}  // namespace exakteMatrix
