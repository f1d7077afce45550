/*
 * Gives the space tests a comparison of points and point pairs that checks x, y and z one by one,
 * and a function for the distance of two points. The pair check sends both ends through the point
 * check.
 */
#pragma once

// Small helpers shared by the tests of the space engine.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/baseClss.h"
#include "core/listClss.h"
#include "tests/core/wegListenHilfen.h"
#include "linalg2d/vektorRecords.h"
#include "space/figurRecordsR3.h"

// The tolerance bounds x, y and z separately, in double.
inline void erwartePunkt(const TVektorR3& ist, const TVektorR3& soll, double toleranz = 1e-15)
{
    EXPECT_NEAR(double(ist.x), double(soll.x), toleranz);
    EXPECT_NEAR(double(ist.y), double(soll.y), toleranz);
    EXPECT_NEAR(double(ist.z), double(soll.z), toleranz);
}

inline void erwartePaar(const TPunktePaarR3& ist, const TPunktePaarR3& soll, double toleranz = 1e-15)
{
    SCOPED_TRACE("Paar");
    erwartePunkt(ist.punkt1, soll.punkt1, toleranz);
    erwartePunkt(ist.punkt2, soll.punkt2, toleranz);
}

inline long double abstand(const TVektorR3& a, const TVektorR3& b)
{
    const long double dx = a.x - b.x;
    const long double dy = a.y - b.y;
    const long double dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
