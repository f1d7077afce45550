#pragma once

// Reading a worked-solution list (a TListe of TString lines) in tests.

#include <string>
#include <vector>

#include "core/baseClss.h"
#include "core/listClss.h"

// The lines of a worked-solution list, in order.
inline std::vector<std::string> zeilen(TListe& liste)
{
    std::vector<std::string> ergebnis;
    for (int i = 0; i < liste.count(); ++i) {
        const auto* zeile = dynamic_cast<const TString*>(liste.getElemN(i));
        ergebnis.push_back(zeile ? zeile->getValue() : "<kein TString>");
    }
    return ergebnis;
}

// The headings of a worked solution ("&" removed), in order.
inline std::vector<std::string> ueberschriften(TListe& liste)
{
    std::vector<std::string> ergebnis;
    for (const std::string& z : zeilen(liste))
        if (!z.empty() && z[0] == '&')
            ergebnis.push_back(z.substr(1));
    return ergebnis;
}
