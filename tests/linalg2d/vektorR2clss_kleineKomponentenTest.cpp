// A point whose coordinate is tiny against the others, in figures of size
// 10^(-9), 1 and 10^12: the coordinate is a value of its own, not the
// rounding of the others, so the point lies beside a line through 0 in that
// direction at the distance it has. The data are inexact (roots), so the
// verdicts go by the rule for inexact data; the reference is exact (the tiny
// coordinate is not 0).

#include "linalg2d/vektorR2clss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "linalg2d/euklidGeo.h"

namespace test_vektorR2clss_kleineKomponentenTest {

namespace {

// sqrt(k) for a k that is no square: a value without an exact rational.
long double wurzel(int k)
{
    return std::sqrt(static_cast<long double>(k));
}

int keinQuadrat(std::mt19937& zufall)
{
    std::uniform_int_distribution<int> verteilung(2, 99);
    for (;;) {
        const int k = verteilung(zufall);
        const int r = static_cast<int>(std::lround(std::sqrt(static_cast<double>(k))));
        if (r * r != k)
            return k;
    }
}

}  // namespace

TEST(EuklidGeoR2KleineKomponenten, pointBesideTheLineAtEveryScale)
{
    std::mt19937 zufall(118);
    for (const long double skala : {1e-9L, 1.0L, 1e12L}) {
        for (const long double klein : {1e-17L, 1e-19L, 1e-21L, 1e-23L, 1e-25L}) {
            const long double x = wurzel(keinQuadrat(zufall)) * klein * skala;
            const long double y = wurzel(keinQuadrat(zufall)) * skala;
            const long double richtung = wurzel(keinQuadrat(zufall)) * skala;
            for (const long double vorzeichen : {1.0L, -1.0L}) {
                const TVektorR2 p{vorzeichen * x, y};
                const TGeradeR2 gerade{{0, 0}, {0, richtung}};
                SCOPED_TRACE(std::to_string(static_cast<double>(p.x)) + " " +
                             std::to_string(static_cast<double>(p.y)));
                TEuklidGeoR2 geo(false);
                EXPECT_EQ(geo.lagePunktGerade(p, gerade), TPunktLage::liegtNichtAuf);
                EXPECT_EQ(geo.vektorDifferenz(p, gerade.ortsVektor).x, p.x);
                // the distance is |x|, its sign that of the side (the origin
                // lies on the line: positive)
                const long double d = geo.abstandPunktGerade(p, gerade);
                EXPECT_NEAR(static_cast<double>(d / x), 1.0, 1e-15);
                EXPECT_FALSE(geo.sindIdentisch(p, TVektorR2{0, y}));
                EXPECT_TRUE(geo.linearUnabhaengig(p, gerade.richtungsVektor));
                // the point on the line itself is on it
                EXPECT_EQ(geo.lagePunktGerade({0, y}, gerade), TPunktLage::liegtAuf);
                EXPECT_EQ(geo.abstandPunktGerade({0, y}, gerade), 0);
            }
        }
    }
}

// A component is rounding only against the values it is computed from, not
// against the other components of its vector.
TEST(EuklidGeoR2KleineKomponenten, componentsAreJudgedByWhatTheyAreMadeOf)
{
    const TEuklidGeo geo;
    for (const long double skala : {1e-9L, 1.0L, 1e12L}) {
        const long double w = std::sqrt(2.0L) * skala;
        for (const long double klein : {1e-17L, 1e-21L, 1e-25L}) {
            EXPECT_EQ(geo.erzeugeVektor(w * klein, 5 * skala), (TVektorR2{w * klein, 5 * skala}));
            EXPECT_EQ(geo.vektorDifferenz(TVektorR2{w * klein, 5 * skala}, TVektorR2{0, w}).x, w * klein);
        }
        // the difference of two coordinates that agree up to their last
        // place is rounding against them, at any scale
        const long double a = w * 3;
        const long double b = std::nextafter(a, 2 * a);
        EXPECT_EQ(geo.vektorDifferenz(TVektorR2{a, 1}, TVektorR2{b, 0}), (TVektorR2{0, 1}));
    }
}

// The rule for inexact data is relative to the data at every offset: a
// vertical line through (w; w) and the point (w*(1 + 10^(-9)); 2w) are
// decided as they are at w = 1, and the point (w; 2w) is on the line.
TEST(EuklidGeoR2KleineKomponenten, aMissFarOutIsDecidedAsNearTheOrigin)
{
    for (const long double w : {std::sqrt(2.0L), std::sqrt(2.0L) * 1e9L, std::sqrt(3.0L) * 1e12L, std::sqrt(5.0L) * 1e-9L}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(w)));
        TEuklidGeoR2 geo(false);
        const TGeradeR2 gerade{{w, w}, {0, std::sqrt(7.0L) * w}};
        EXPECT_EQ(geo.lagePunktGerade({w * (1 + 1e-9L), 2 * w}, gerade), TPunktLage::liegtNichtAuf);
        EXPECT_EQ(geo.lagePunktGerade({w * (1 - 1e-9L), 2 * w}, gerade), TPunktLage::liegtNichtAuf);
        EXPECT_NEAR(static_cast<double>(std::fabs(geo.abstandPunktGerade({w * (1 + 1e-9L), 2 * w}, gerade)) / w), 1e-9,
                    1e-15);
        EXPECT_EQ(geo.lagePunktGerade({w, 2 * w}, gerade), TPunktLage::liegtAuf);
        EXPECT_EQ(geo.abstandPunktGerade({w, 2 * w}, gerade), 0);
    }
}

}  // namespace test_vektorR2clss_kleineKomponentenTest
