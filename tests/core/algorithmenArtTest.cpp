/*
 * Pins four TAlgorithmenArt enumerators to their integer values, so that inserting or moving an
 * entry ahead of one of them makes this test fail.
 */
#include "core/algorithmenArt.h"

#include <gtest/gtest.h>

namespace test_algorithmenArtTest {

namespace {

TEST(TAlgorithmenArt, OrdinalsThatThePlotterGroupsBy)
{
    EXPECT_EQ(static_cast<int>(TAlgorithmenArt::integralTrapeze), 10);
    EXPECT_EQ(static_cast<int>(TAlgorithmenArt::bogenlaengeSehnen), 27);
    EXPECT_EQ(static_cast<int>(TAlgorithmenArt::schraffiereRechts), 36);
    EXPECT_EQ(static_cast<int>(TAlgorithmenArt::numerisch), 46);
}

}  // namespace

}  // namespace test_algorithmenArtTest
