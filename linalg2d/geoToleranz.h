#pragma once

// The tolerance words of the geometry engines, for 80-bit values:
//   zero     |x| <= 1e-16
//   equal    |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16)
//   compared equal when equal as above, otherwise less or greater by value
// ("exact" comparisons are the plain operators.)

#include <algorithm>
#include <cmath>

namespace geoToleranz {

inline constexpr long double aufloesung = 1e-16L;

inline bool istNull(long double x)
{
    return std::fabs(x) <= aufloesung;
}

inline bool gleich(long double a, long double b)
{
    const long double grenze =
        std::max(std::min(std::fabs(a), std::fabs(b)) * aufloesung, aufloesung);
    return std::fabs(a - b) <= grenze;
}

// -1 when a is less than b, 0 when they are equal (default tolerance), 1 when
// a is greater.
inline int vergleiche(long double a, long double b)
{
    if (gleich(a, b))
        return 0;
    return a < b ? -1 : 1;
}

}  // namespace geoToleranz
