#pragma once

// A system of three linear equations in three unknowns, m*x = v, solved by
// Gauss elimination: the small solver that the plane engine needs for the
// circle through three points, until the matrix engine takes it over.
//
// loesungsdim answers how many solutions there are, as the matrix engine's
// Gauss solver does: -1 none, 0 exactly one (the result), k > 0 a family
// with k free unknowns (the result is then the null vector and has no
// meaning). The ranks count a pivot of at most 1e-16 as zero; a matrix
// whose determinant is not zero within 1e-19, or that has rank 3, is solved
// by elimination with partial pivoting and back substitution.

#include <array>

#include "linalg2d/vektorRecords.h"

using TVektor3 = std::array<long double, 3>;

TVektor3 xVektorGauss3x3(const TMatrix3x3& m, const TVektor3& v, int& loesungsdim);

// The determinant by the rule of Sarrus.
long double determinante3x3(const TMatrix3x3& m);
