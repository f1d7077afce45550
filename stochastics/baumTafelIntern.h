#pragma once

// The number texts shared by the tree and table routines.

#include "core/Utils.h"

#include <string>

namespace baumTafelIntern {

// Row and column numbers in messages.
inline std::string nr(int n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

} // namespace baumTafelIntern
