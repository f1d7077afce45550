// Rotations and projections of the space engine.

#include "space/vektorR3clss.h"

#include <gtest/gtest.h>

#include <numbers>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_abbildungenTest {

namespace {
constexpr long double pi = std::numbers::pi_v<long double>;
}

TEST(EuklidGeoR3Abbildungen, rotationsTurnInTheirOwnSense)
{
    const TEuklidGeoR3 geo(false);
    // A quarter turn lands exactly: tiny components are snapped to 0.
    EXPECT_EQ(geo.drehenUmZAchse({1, 0, 0}, pi / 2), (TVektorR3{0, 1, 0}));
    EXPECT_EQ(geo.drehenUmXAchse({0, 1, 0}, pi / 2), (TVektorR3{0, 0, 1}));
    EXPECT_EQ(geo.drehenUmYAchse({0, 0, 1}, pi / 2), (TVektorR3{1, 0, 0}));
    // About a given axis the engine turns the other way round.
    EXPECT_EQ(geo.drehenUmAchseDurchNull({1, 0, 0}, {0, 0, 1}, pi / 2), (TVektorR3{0, -1, 0}));
    EXPECT_EQ(geo.drehenUmAchseDurchNull({1, 0, 0}, {0, 0, 5}, pi / 2), (TVektorR3{0, -1, 0}));
    erwartePunkt(geo.drehenUmAchse({2, 0, 0}, TGeradeR3{{1, 0, 0}, {0, 0, 1}}, pi), {0, 0, 0});
    erwartePunkt(geo.drehenUmAchse({2, 0, 7}, TGeradeR3{{1, 1, 0}, {0, 0, 1}}, pi / 2), {0, 0, 7});
}

TEST(EuklidGeoR3Abbildungen, imagePlaneAndProjections)
{
    const TEuklidGeoR3 geo(false);
    TEbeneR3 e = geo.projektionEbene({10, 0, 0});
    EXPECT_EQ(e.richtungsVektor1, (TVektorR3{0, 1, 0}));
    EXPECT_EQ(e.richtungsVektor2, (TVektorR3{0, 0, 1}));
    EXPECT_EQ(geo.parallelProjektion({3, 2, 5}, {10, 0, 0}), (TVektorR2{2, 5}));
    EXPECT_EQ(geo.zentralProjektion({5, 2, 4}, {10, 0, 0}), (TVektorR2{4, 8}));
    // Eye on the z axis: u = (1;0;0).
    e = geo.projektionEbene({0, 0, 7});
    EXPECT_EQ(e.richtungsVektor1, (TVektorR3{1, 0, 0}));
    EXPECT_EQ(e.richtungsVektor2, (TVektorR3{0, 1, 0}));
    EXPECT_EQ(geo.parallelProjektion({3, 2, 5}, {0, 0, 7}), (TVektorR2{3, 2}));
    // A point on the line of sight projects to the centre in both kinds.
    EXPECT_EQ(geo.parallelProjektion({2, 4, 6}, {1, 2, 3}), (TVektorR2{0, 0}));
    const TVektorR2 z = geo.zentralProjektion({2, 4, 6}, {10, 20, 30});
    EXPECT_NEAR(static_cast<double>(z.x), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(z.y), 0, 1e-15);
}

}  // namespace test_vektorR3clss_abbildungenTest
