#pragma once

// The vertices of a polygon or point list (a TListe of TTVektorR2) as plain
// points, in list order; elements of other classes are skipped. The cursor
// of the list ends at its end.

#include <vector>

#include "core/listClss.h"
#include "linalg2d/vektorR2Element.h"
#include "linalg2d/vektorRecords.h"

inline std::vector<TVektorR2> polygonEcken(TListe& liste)
{
    std::vector<TVektorR2> ecken;
    ecken.reserve(liste.count());
    for (liste.reset(); !liste.endpos(); liste.advance())
        if (const auto* e = dynamic_cast<const TTVektorR2*>(liste.getElem()))
            ecken.push_back(e->vektorR2);
    return ecken;
}
