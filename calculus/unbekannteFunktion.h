#pragma once

// The message for a term in which the reader met a run of letters before a
// bracket that names no function ("lg" in lg(x), read as l*g*x). The
// logarithms the reader knows are listed only when the name looks like a
// logarithm; tg(x) is not taken for one.

#include "core/mathscanclss.h"
#include "core/termclss.h"

#include <string>

inline bool siehtWieLogarithmusAus(const std::string& name)
{
    return name == "lg" || name == "lb" || name == "ld" || name.rfind("log", 0) == 0 || name.rfind("ln", 0) == 0;
}

// Empty when every run before a bracket is a function, a constant or a
// single letter.
inline std::string unbekannteFunktionMeldung(const TTermTree& t)
{
    const std::string name = t.mathScan.unbekannteFunktion();
    if (name.empty())
        return {};
    return siehtWieLogarithmusAus(name) ? TMathScan::unbekannteFunktionText(name) : "Unbekannte Funktion " + name;
}

// text, or the message naming the unknown function where there is one.
inline std::string ablehnung(const TTermTree& t, const std::string& text)
{
    const std::string u = unbekannteFunktionMeldung(t);
    return u.empty() ? text : u;
}
