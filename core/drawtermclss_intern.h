#pragma once

// Shared by the implementation files of TDrawTermtree only.

#include "core/Utils.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace drawintern {

using ::halbWegVonNull;

// null + vorzeichen * round(wert * faktor): the product rounded half away
// from zero and saturated at the bounds of a 32-bit integer (rundeInteger),
// the sum formed without overflow and clamped to int. Inline, because the
// plotters map every pixel column.
inline int koordinateZuPixel(int null, int vorzeichen, long double wert, long double faktor)
{
    const long double v = wert * faktor;
    // the usual case directly, with the rounding of rundeInteger
    const std::int64_t r = std::fabs(v) < 1e9L ? halbWegVonNull(v) : std::int64_t{rundeInteger(v)};
    const std::int64_t summe = std::int64_t{null} + vorzeichen * r;
    constexpr std::int64_t kleinste = std::numeric_limits<int>::min();
    constexpr std::int64_t groesste = std::numeric_limits<int>::max();
    return static_cast<int>(summe < kleinste ? kleinste : (summe > groesste ? groesste : summe));
}

}  // namespace drawintern
