#pragma once

// The value of a term tree at one position, for the analysis engine's
// searches that step over positions where the function is undefined.

#include "core/termclss.h"

#include <cmath>
#include <initializer_list>

// The value of t at x in y; false when t is undefined there. The tree's
// error is cleared again either way.
// t holds a trigonometric function (sin, cos, tan, cot, sec, csc).
inline bool hatTrigonometrischeFunktion(const TTermTree& t)
{
    using F = TKindOfFunction;
    for (const F f : {F::sinus, F::cosinus, F::tangens, F::cotangens, F::secans, F::cosecans})
        if (t.istVorhanden(f))
            return true;
    return false;
}

inline bool funktionsWertBei(TTermTree& t, long double x, long double& y)
{
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    t.resetError();
    return ok;
}

// Whether the term reader's error number is an overflow (12, 50): a value
// too large for the 80-bit range, not a point outside the domain.
inline bool ueberlaufFehler(int fehler)
{
    return fehler == 12 || fehler == 50;
}

// Whether t has no value at x only because the value overflows. The
// tree's error is cleared again.
inline bool wertZuGross(TTermTree& t, long double x)
{
    t.treeValue(x);
    const bool ueberlauf = ueberlaufFehler(t.termTreeError.number);
    t.resetError();
    return ueberlauf;
}
