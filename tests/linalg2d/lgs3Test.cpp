/*
 * Solves a table of 3x3 systems, from regular through contradictory to all zero, and checks the
 * reported dimension of the solution set, then the solution where it is unique. Determinants are
 * checked on small whole numbers.
 */
#include "linalg2d/lgs3.h"

#include <gtest/gtest.h>

TEST(Lgs3, xVektorGauss3x3)
{
    const struct {
        const char* name;
        TMatrix3x3 m;
        TVektor3 v;
        // -1 means no solution, otherwise 3 minus the rank: proportional rows have rank 1 and give
        // 2.
        int loesungsdim;
        TVektor3 x;  // checked when loesungsdim is 0
    } faelle[] = {
        {"regular", {{{1, 1, 1}, {0, 2, 5}, {2, 5, -1}}}, {6, -4, 27}, 0, {5, 3, -2}},
        {"needs a row swap", {{{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}}, {5, 4, 3}, 0, {1, 2, 3}},
        {"circle through (0;0), (2;0), (0;2)",
         {{{1, 0, 0}, {1, 2, 0}, {1, 0, 2}}}, {0, -4, -4}, 0, {0, -2, -2}},
        // tiny but regular: the determinant 1e-21 is below 1e-19, the rank is 3
        {"tiny entries", {{{1e-7L, 0, 0}, {0, 1e-7L, 0}, {0, 0, 1e-7L}}}, {1e-7L, 2e-7L, 3e-7L}, 0,
         {1, 2, 3}},
        {"contradiction", {{{1, 0, 0}, {1, 1, 1}, {1, 2, 2}}}, {0, -2, -8}, -1, {}},
        {"one free unknown", {{{1, 1, 1}, {1, 1, 1}, {1, 2, 3}}}, {1, 1, 2}, 1, {}},
        {"two free unknowns", {{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}}, {1, 2, 3}, 2, {}},
        {"zero matrix", {}, {}, 3, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // 99 is no valid dimension, so a solver that leaves it unset fails.
        int loesungsdim = 99;
        const TVektor3 x = xVektorGauss3x3(f.m, f.v, loesungsdim);
        EXPECT_EQ(loesungsdim, f.loesungsdim);
        if (f.loesungsdim == 0) {
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(static_cast<double>(x[i]), static_cast<double>(f.x[i]), 1e-15);
        }
    }
}

TEST(Lgs3, determinante3x3)
{
    // Along the first row: 1*(-2 - 25) - 1*(0 - 10) + 1*(0 - 4) = -21.
    EXPECT_EQ(determinante3x3({{{1, 1, 1}, {0, 2, 5}, {2, 5, -1}}}), -21);
    EXPECT_EQ(determinante3x3({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}), 0);
}
