#pragma once

// Small helpers shared by the tests of the space engine.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/baseClss.h"
#include "core/listClss.h"
#include "linalg2d/vektorRecords.h"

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

inline void erwartePunkt(const TVektorR3& ist, const TVektorR3& soll, double toleranz = 1e-15)
{
    EXPECT_NEAR(double(ist.x), double(soll.x), toleranz);
    EXPECT_NEAR(double(ist.y), double(soll.y), toleranz);
    EXPECT_NEAR(double(ist.z), double(soll.z), toleranz);
}
