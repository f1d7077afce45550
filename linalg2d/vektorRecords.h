#pragma once

// Points, vectors and small matrices of the plane and of space: the value
// records in which the whole program speaks geometry. Coordinates are plain
// numbers without unit.

#include "core/exaktAnteil.h"

#include <array>
#include <vector>

// A point or a vector of the plane; the null vector is (0; 0). exakt holds
// the exact values of x and y where they have one (core/exaktAnteil.h).
struct TVektorR2 {
    long double x = 0;
    long double y = 0;
    TExakt exakt{};
    bool operator==(const TVektorR2&) const = default;
};

// A point or a vector of space; exakt as for TVektorR2.
struct TVektorR3 {
    long double x = 0;
    long double y = 0;
    long double z = 0;
    TExakt exakt{};
    bool operator==(const TVektorR3&) const = default;
};

// An ordered point list of space (the vertices of a base face and the like).
using TVektorR3Feld = std::vector<TVektorR3>;

// Small square matrices, 0-based, row first: m[0][1] is the entry m12.
using TMatrix2x2 = std::array<std::array<long double, 2>, 2>;
using TMatrix3x3 = std::array<std::array<long double, 3>, 3>;
