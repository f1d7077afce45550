#pragma once

// The output lines of the analysis tasks: a message box, a line of the
// result memo, a line of the worked-solution memo and a step of the worked
// solution (regelliste), each through the controller's display.

#include "calculus/diffUnit.h"

#include <string>

namespace calcZeilen {

inline void melde(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->meldung(text);
}

inline void ergebnis(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->ergebnisZeile(text);
}

inline void loesungsweg(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->loesungswegZeile(text);
}

inline void schritt(TDiffMethoden& m, const std::string& text)
{
    m.regelliste.insertLast(new TString(text));
}

inline bool angekreuzt(TDiffMethoden& m, const char* name)
{
    return m.anzeige != nullptr && m.anzeige->angekreuzt(name);
}

inline std::string text(TDiffMethoden& m, const char* name)
{
    return m.anzeige != nullptr ? m.anzeige->text(name) : std::string();
}

} // namespace calcZeilen
