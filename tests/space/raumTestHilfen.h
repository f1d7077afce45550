#pragma once

// Small helpers shared by the tests of the space engine.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/baseClss.h"
#include "core/listClss.h"
#include "tests/core/wegListenHilfen.h"
#include "linalg2d/vektorRecords.h"

inline void erwartePunkt(const TVektorR3& ist, const TVektorR3& soll, double toleranz = 1e-15)
{
    EXPECT_NEAR(double(ist.x), double(soll.x), toleranz);
    EXPECT_NEAR(double(ist.y), double(soll.y), toleranz);
    EXPECT_NEAR(double(ist.z), double(soll.z), toleranz);
}
