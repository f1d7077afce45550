#pragma once

// Plane vectors of typed decimals as Boost rationals with the formulas of
// the reference, and the typing of a number into the plane engine as the
// tab does it, for the engine's exactness tests.

#include "linalg2d/vektorR2clss.h"
#include "tests/rationaleReferenz.h"

#include <cstdlib>
#include <string>

namespace ebeneReferenz {

using namespace rationaleReferenz;

struct TPunktQ {
    cpp_rational x, y;
};

inline cpp_rational kreuz(const TPunktQ& u, const TPunktQ& v)
{
    return u.x * v.y - u.y * v.x;
}
inline cpp_rational skalar(const TPunktQ& u, const TPunktQ& v)
{
    return u.x * v.x + u.y * v.y;
}
inline TPunktQ minus(const TPunktQ& a, const TPunktQ& b)
{
    return {a.x - b.x, a.y - b.y};
}

// The number typed as text (decimal comma), read and noted as the tab does.
inline long double getippt(TEuklidGeoR2& geo, const std::string& text)
{
    std::string punkt = text;
    if (const auto i = punkt.find(','); i != std::string::npos)
        punkt[i] = '.';
    const long double x = std::strtold(punkt.c_str(), nullptr);
    geo.exakteEingaben.merkenText(x, text);
    return x;
}

}  // namespace ebeneReferenz
