#pragma once

// The comparisons and number texts shared by the tree and table routines.

#include "core/Utils.h"

#include <cmath>
#include <string>

namespace baumTafelIntern {

// A value is 0 (or 1) when it lies within 10^-50 of it.
inline constexpr long double klein = 1e-50L;

inline bool istNull(long double x)
{
    return std::fabs(x) <= klein;
}

inline bool istEins(long double x)
{
    return std::fabs(x - 1) <= klein;
}

// Row and column numbers in messages.
inline std::string nr(int n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

} // namespace baumTafelIntern
