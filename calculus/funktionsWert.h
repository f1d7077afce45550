#pragma once

// The value of a term tree at one position, for the analysis engine's
// searches that step over positions where the function is undefined.

#include "core/termclss.h"

#include <cmath>

// The value of t at x in y; false when t is undefined there. The tree's
// error is cleared again either way.
inline bool funktionsWertBei(TTermTree& t, long double x, long double& y)
{
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    t.resetError();
    return ok;
}
