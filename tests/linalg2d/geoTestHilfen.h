#pragma once

// Small helpers shared by the tests of the geometry engines.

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
