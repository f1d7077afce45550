#pragma once

// Small helpers that the integral engine's and the integral tasks' files
// share: numbers in step lines, the positions of point lists, the result
// memo and message box, the number of strips and the gap test of a task.

#include "calculus/diffUnit.h"
#include "core/Utils.h"

#include <initializer_list>
#include <string>

class TIntTermTree;

namespace integralHilfe {

// A number as the step lines write it.
inline std::string F(long double x)
{
    return floatToDezimalStr(x);
}

// The x of the i-th point of a TTPunkt list.
inline long double stelleVon(TListe& l, int i)
{
    return static_cast<const TTPunkt*>(l.getElemN(i))->punkt.v.x;
}

// A line of the result memo; a message box.
inline void zeile(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->ergebnisZeile(text);
}

inline void melde(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->meldung(text);
}

// The number of strips in the spin edit of that name (at least 1).
inline int teilintervalle(TDiffMethoden& m, const char* name = "SpinEditTeilintervalle")
{
    const int n = m.anzeige != nullptr ? m.anzeige->spinWert(name) : 0;
    return n >= 1 ? n : 1;
}

// The gap test of a task: a gap of one of the terms in [l; r] is reported
// and the drawing shades nothing.
bool luecke(TDiffMethoden& m, std::initializer_list<TIntTermTree*> terme, long double l, long double r);

} // namespace integralHilfe
