#pragma once

// Small helpers shared by the tests of the geometry engines.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/baseClss.h"
#include "core/listClss.h"
#include "tests/core/wegListenHilfen.h"
#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/vektorR2Element.h"
#include "linalg2d/vektorRecords.h"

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
