#pragma once

// Shared by the implementation files of TDrawTermtree only.

#include "core/Utils.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace drawintern {

#if defined(__x86_64__) || defined(__i386__)
// Whether the unit truncates when storing an integer (fisttp, SSE3), without
// the control word.
inline const bool abschneidenDirekt = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse3") != 0;
}();
#endif

// v rounded half away from zero for |v| < 1e9 exactly as rundeInteger
// rounds, trunc(v + 0.5) or trunc(v - 0.5), but without the x87
// truncation of the compiler (which switches the control word, slowly):
// fisttp truncates directly; without it the double conversion truncates to
// within 1 and an exact comparison corrects it. (Before the start-up has
// read the processor, the second way is taken; both give the same.)
inline std::int64_t halbWegVonNull(long double v)
{
    const long double w = v >= 0 ? v + 0.5L : v - 0.5L;
#if defined(__x86_64__) || defined(__i386__)
    if (abschneidenDirekt) {
        std::int64_t n;
        __asm__("fisttpll %0" : "=m"(n) : "t"(w) : "st");
        return n;
    }
#endif
    auto n = static_cast<std::int64_t>(static_cast<double>(w));
    const auto nl = static_cast<long double>(n);
    if (w >= 0) {  // trunc = floor
        if (nl > w)
            --n;
        else if (nl + 1 <= w)
            ++n;
    } else {  // trunc = ceil
        if (nl < w)
            ++n;
        else if (nl - 1 >= w)
            --n;
    }
    return n;
}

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
