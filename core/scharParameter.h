#pragma once

// The parameters of a curve family, as the analysis page sets them and the
// plotter draws the family.

#include <array>

// One parameter of a curve family.
struct TParameter {
    char name = 0;
    long double von = 0;
    long double bis = 0;
    long double schritt = 0;
    long double aktuellerWert = 0;
    bool operator==(const TParameter&) const = default;
};

// At most four parameters. The design counts them from 1: parameter k is
// element k - 1.
using TParameterArray = std::array<TParameter, 4>;
