#pragma once

// Exact references for the matrix tab tests: matrices of rationals and the
// texts the tab shows for them.

#include "core/Utils.h"
#include "core/exakteZahl.h"

#include <gmpxx.h>

#include <string>
#include <vector>

namespace matrixTabExakt {

using TBrueche = std::vector<std::vector<mpq_class>>;
using TTexte = std::vector<std::vector<std::string>>;

// A value as the tab writes it: rounded once, in the number text.
inline std::string gezeigt(const mpq_class& q)
{
    return floatToDezimalStr(gerundet(q));
}

inline TTexte gezeigt(const TBrueche& m)
{
    TTexte t;
    for (const auto& zeile : m) {
        t.emplace_back();
        for (const mpq_class& x : zeile)
            t.back().push_back(gezeigt(x));
    }
    return t;
}

} // namespace matrixTabExakt
