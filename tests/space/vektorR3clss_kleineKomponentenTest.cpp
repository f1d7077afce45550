// A point whose coordinate is tiny against the others, in figures of size
// 10^(-9), 1 and 10^12: the coordinate is a value of its own, not the
// rounding of the others, so the point lies beside a line through 0 in a
// direction without that coordinate. The data are inexact (roots), so the
// verdicts go by the rule for inexact data; the reference is exact (the tiny
// coordinate is not 0).

#include "space/vektorR3clss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace test_vektorR3clss_kleineKomponentenTest {

namespace {

// sqrt(k) for a k that is no square: a value without an exact rational.
long double wurzel(std::mt19937& zufall)
{
    std::uniform_int_distribution<int> verteilung(2, 99);
    for (;;) {
        const int k = verteilung(zufall);
        const int r = static_cast<int>(std::lround(std::sqrt(static_cast<double>(k))));
        if (r * r != k)
            return std::sqrt(static_cast<long double>(k));
    }
}

}  // namespace

TEST(EuklidGeoR3KleineKomponenten, pointBesideTheLineAtEveryScale)
{
    std::mt19937 zufall(118);
    for (const long double skala : {1e-9L, 1.0L, 1e12L}) {
        for (const long double klein : {1e-17L, 1e-19L, 1e-21L, 1e-23L, 1e-25L}) {
            // the line through the origin in the direction (0; dy; dz), the
            // point t times the direction plus the tiny x
            const long double dy = wurzel(zufall) * skala;
            const long double dz = wurzel(zufall) * skala;
            const long double x = wurzel(zufall) * klein * skala;
            const TGeradeR3 gerade{{0, 0, 0}, {0, dy, dz}};
            const TVektorR3 p{x, 3 * dy, 3 * dz};
            SCOPED_TRACE(std::to_string(static_cast<double>(skala)) + " " +
                         std::to_string(static_cast<double>(klein)));
            TEuklidGeoR3 geo(false);
            EXPECT_EQ(geo.lagePunktGerade(p, gerade), TPunktLage::liegtNichtAuf);
            EXPECT_EQ(geo.vektorDifferenz(p, gerade.ortsVektor).x, x);
            EXPECT_FALSE(geo.sindIdentisch(p, TVektorR3{0, p.y, p.z}));
            // without the tiny coordinate the point is on the line
            EXPECT_EQ(geo.lagePunktGerade({0, p.y, p.z}, gerade), TPunktLage::liegtAuf);
        }
    }
}

// The rule for inexact data is relative to the data at every offset: a
// line through (w; w; w) in the direction (0; 1; 1) and the point missing
// it by 10^(-9) of w are decided as they are at w = 1, and the point on it
// is on it.
TEST(EuklidGeoR3KleineKomponenten, aMissFarOutIsDecidedAsNearTheOrigin)
{
    for (const long double w : {std::sqrt(2.0L), std::sqrt(2.0L) * 1e9L, std::sqrt(3.0L) * 1e12L, std::sqrt(5.0L) * 1e-9L}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(w)));
        TEuklidGeoR3 geo(false);
        const long double r = std::sqrt(7.0L) * w;
        const TGeradeR3 gerade{{w, w, w}, {0, r, r}};
        EXPECT_EQ(geo.lagePunktGerade({w * (1 + 1e-9L), w + r, w + r}, gerade), TPunktLage::liegtNichtAuf);
        EXPECT_EQ(geo.lagePunktGerade({w, w + r, w + r * (1 + 1e-9L)}, gerade), TPunktLage::liegtNichtAuf);
        EXPECT_EQ(geo.lagePunktGerade({w, w + r, w + r}, gerade), TPunktLage::liegtAuf);
    }
}

}  // namespace test_vektorR3clss_kleineKomponentenTest
