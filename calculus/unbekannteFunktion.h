#pragma once

// The message for a term in which the reader met a run of letters before a
// bracket that names no function ("lg" in lg(x), read as l*g*x): the term
// reader's own text, so that every tab words it alike.

#include "core/mathscanclss.h"
#include "core/termclss.h"

#include <string>

// Empty when every run before a bracket is a function, a constant or a
// single letter.
inline std::string unbekannteFunktionMeldung(const TTermTree& t)
{
    const std::string name = t.mathScan.unbekannteFunktion();
    return name.empty() ? std::string() : TMathScan::unbekannteFunktionText(name);
}

// text, or the message naming the unknown function where there is one.
inline std::string ablehnung(const TTermTree& t, const std::string& text)
{
    const std::string u = unbekannteFunktionMeldung(t);
    return u.empty() ? text : u;
}
