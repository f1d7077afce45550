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

// Whether the term reader's error number is a value other than 0 below the
// smallest normal 80-bit number (51): too small to compute with, not a
// point outside the domain and not 0.
inline bool unterlaufFehler(int fehler)
{
    return fehler == 51;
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

// Whether t has no value at x only because the value is too small (see
// unterlaufFehler). The tree's error is cleared again.
inline bool wertZuKlein(TTermTree& t, long double x)
{
    t.treeValue(x);
    const bool unterlauf = unterlaufFehler(t.termTreeError.number);
    t.resetError();
    return unterlauf;
}
