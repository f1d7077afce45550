#pragma once

// Small helpers shared by the tests of the geometry engines.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/baseClss.h"
#include "core/listClss.h"
#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/vektorR2Element.h"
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

// Points, point pairs and circles equal within a tolerance.
inline void erwartePunkt(const TVektorR2& ist, const TVektorR2& soll, double toleranz = 1e-15)
{
    EXPECT_NEAR(double(ist.x), double(soll.x), toleranz);
    EXPECT_NEAR(double(ist.y), double(soll.y), toleranz);
}

inline void erwartePaar(const TPunktePaarR2& ist, const TPunktePaarR2& soll)
{
    SCOPED_TRACE("punkt1");
    erwartePunkt(ist.punkt1, soll.punkt1);
    SCOPED_TRACE("punkt2");
    erwartePunkt(ist.punkt2, soll.punkt2);
}

inline void erwarteKreis(const TKreisR2& ist, const TKreisR2& soll, double toleranz = 1e-15)
{
    erwartePunkt(ist.mittelpunkt, soll.mittelpunkt, toleranz);
    EXPECT_NEAR(double(ist.radius), double(soll.radius), toleranz);
}

// A polygon or point list: a TListe of TTVektorR2 with the points given.
inline std::unique_ptr<TListe> punktListe(const std::vector<TVektorR2>& punkte)
{
    auto liste = std::make_unique<TListe>();
    for (const TVektorR2& p : punkte)
        liste->insertLast(new TTVektorR2(p));
    return liste;
}
