#include "linalg2d/euklidGeo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "core/exakteZahl.h"
#include "geoTestHilfen.h"

namespace test_euklidGeoTest {

using ::testing::ElementsAre;

namespace {

// Rows of p1, p2, unabhaengig and skalar (the factor, checked where the
// vectors are dependent), in the plane or in space.
template <class TFall, std::size_t n>
void erwarteAbhaengigkeit(const TFall (&faelle)[n])
{
    const TEuklidGeo geo;
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p1) + " " + geo.vektorToStr(f.p2));
        long double skalar = 99;
        EXPECT_EQ(geo.linearUnabhaengig(f.p1, f.p2, skalar), f.unabhaengig);
        if (!f.unabhaengig) {
            EXPECT_EQ(skalar, f.skalar);
        }
    }
}

}  // namespace

// A component is rounding only when it is tiny against the size it was
// computed from; beside the other components of its vector, and in a tiny
// vector, it keeps its value.
TEST(EuklidGeo, erzeugeVektorStoresRoundingAsZero)
{
    const TEuklidGeo geo;
    EXPECT_EQ(geo.erzeugeVektor(1e-17L, 2), (TVektorR2{1e-17L, 2}));
    EXPECT_EQ(geo.erzeugeVektor(1e-17L, 3, -1e-20L), (TVektorR3{1e-17L, 3, -1e-20L}));
    EXPECT_EQ(geo.erzeugeVektor(4, 5, 6), (TVektorR3{4, 5, 6}));
    EXPECT_EQ(geo.erzeugeVektor(-0.0L, 5), (TVektorR2{0, 5}));
    EXPECT_EQ(geo.erzeugeVektor(-1e-16L, 1e-15L), (TVektorR2{-1e-16L, 1e-15L}));
    EXPECT_EQ(geo.erzeugeVektor(3e-19L, -2e-20L), (TVektorR2{3e-19L, -2e-20L}));
    EXPECT_EQ(geo.erzeugeVektor(1e-18L, 0, 5e-19L), (TVektorR3{1e-18L, 0, 5e-19L}));
    // ... unless the values they come from are large, one component at a time
    EXPECT_EQ(geo.erzeugeVektor(TVektorR2{3e-19L, -2e-20L}, TVektorR2{1, 1}), (TVektorR2{0, 0}));
    EXPECT_EQ(geo.erzeugeVektor(TVektorR2{3e-19L, -2e-20L}, TVektorR2{1, 0}), (TVektorR2{0, -2e-20L}));
    EXPECT_EQ(geo.erzeugeVektor(TVektorR3{1e-18L, 0, 5e-19L}, TVektorR3{1, 1, 1}), (TVektorR3{0, 0, 0}));
    // at every scale: 10^(-5) is rounding against 10^12, not against 10^10
    EXPECT_EQ(geo.erzeugeVektor(TVektorR2{1e-5L, 1}, TVektorR2{1e12L, 1}), (TVektorR2{0, 1}));
    EXPECT_EQ(geo.erzeugeVektor(TVektorR2{1e-5L, 1}, TVektorR2{1e10L, 1}), (TVektorR2{1e-5L, 1}));
    EXPECT_EQ(geo.erzeugeNullVektorR2(), (TVektorR2{0, 0}));
    EXPECT_EQ(geo.erzeugeNullVektorR3(), (TVektorR3{0, 0, 0}));
}

TEST(EuklidGeo, tinyDifferencesMakeIdenticalPoints)
{
    const TEuklidGeo geo;
    const TVektorR2 a{1, 1};
    const TVektorR2 b{1, 1 + 1e-17L};
    ASSERT_NE(a, b);  // different as numbers ...
    EXPECT_EQ(geo.vektorDifferenz(a, b), (TVektorR2{0, 0}));
    EXPECT_TRUE(geo.sindIdentisch(a, b));  // ... but the same point
    EXPECT_FALSE(geo.sindIdentisch(a, TVektorR2{1, 1 + 1e-15L}));
    EXPECT_EQ(geo.vektorDifferenz(TVektorR2{5, 1}, TVektorR2{2, 3}), (TVektorR2{3, -2}));

    const TVektorR3 c{1, 2, 3};
    EXPECT_TRUE(geo.sindIdentisch(c, TVektorR3{1, 2, 3 + 1e-17L}));
    EXPECT_FALSE(geo.sindIdentisch(c, TVektorR3{1, 2.5L, 3}));
    EXPECT_EQ(geo.vektorDifferenz(TVektorR3{1, 2, 3}, TVektorR3{3, 2, 1}), (TVektorR3{-2, 0, 2}));
}

// Points far out that differ by the rounding of their coordinates are one
// point; the points of a tiny figure are not, however close to 0 it lies.
TEST(EuklidGeo, pointsAreComparedAtTheirOwnScale)
{
    const TEuklidGeo geo;
    const long double w2 = std::sqrt(2.0L);
    const long double w3 = std::sqrt(3.0L);
    const struct {
        TVektorR2 p1, p2;
        bool identisch;
    } faelle[] = {
        {{1e6L * w2, 2e6L}, {1e6L * w2 + 2e-13L, 2e6L}, true},  // one unit of 1e6 off
        {{1e6L * w2, 2e6L}, {1e6L * w2 + 1e-9L, 2e6L}, false},
        {{1e-18L * w2, 1e-18L * w3}, {1e-18L * w3, 1e-18L * w2}, false},
        {{1e-20L * w2, 0}, {0, 0}, false},
        {{1e-20L * w2, 1e-20L}, {w2 * 1e-20L, 1e-20L}, true},
        // the same point computed two ways
        {{w2 * w3 * 1e-19L, 1e-19L}, {std::sqrt(6.0L) * 1e-19L, 1e-19L}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p1) + " " + geo.vektorToStr(f.p2));
        EXPECT_EQ(geo.sindIdentisch(f.p1, f.p2), f.identisch);
        const TVektorR3 q1{f.p1.x, 7 * f.p1.y, f.p1.y};
        const TVektorR3 q2{f.p2.x, 7 * f.p2.y, f.p2.y};
        EXPECT_EQ(geo.sindIdentisch(q1, q2), f.identisch);
    }
}

// A vector judged against nothing but itself is null only when it is 0;
// against the size it was made of, rounding is null.
TEST(EuklidGeo, istNullVektorWithAndWithoutASize)
{
    const TEuklidGeo geo;
    EXPECT_TRUE(geo.istNullVektor(TVektorR2{0, 0}));
    EXPECT_TRUE(geo.istNullVektor(TVektorR3{0, -0.0L, 0}));
    EXPECT_FALSE(geo.istNullVektor(TVektorR2{1e-20L, 0}));
    EXPECT_FALSE(geo.istNullVektor(TVektorR3{0, 0, 2e-19L}));
    EXPECT_TRUE(geo.istNullVektor(TVektorR2{1e-19L, -1e-19L}, 1, 3));
    EXPECT_FALSE(geo.istNullVektor(TVektorR2{1e-19L, -1e-19L}, 1e-18L, 3));
    EXPECT_TRUE(geo.istNullVektor(TVektorR3{1e-13L, 0, -1e-13L}, 1e6L, 3));
    EXPECT_FALSE(geo.istNullVektor(TVektorR3{1e-13L, 0, -1e-13L}, 1e3L, 3));
}

TEST(EuklidGeo, linearUnabhaengigInThePlane)
{
    const struct {
        TVektorR2 p1, p2;
        bool unabhaengig;
        long double skalar;  // checked where the vectors are dependent
    } faelle[] = {
        {{2, 4}, {1, 2}, false, 2},
        {{0, 3}, {0, 1}, false, 3},  // the factor from y, as p2.x is zero
        {{0, 0}, {1, 2}, false, 0},  // a null vector: dependent with factor 0
        {{1, 2}, {0, 0}, false, 0},
        {{-3, 1.5L}, {2, -1}, false, -1.5L},
        // equal within the default tolerance; the factor from the larger y
        {{1, 3}, {1, 3 * (1 + 1e-17L)}, false, 3 / (3 * (1 + 1e-17L))},
        {{1, 3}, {2, 6}, false, 0.5L},
        // a point computed on a steep segment: its small x difference
        // carries rounding that a quotient of x would magnify
        {{-0.0027L + 1e-18L, 1.755L}, {-0.005L, 3.25L}, false, 1.755L / 3.25L},
        {{1, 2}, {2, 5}, true, 0},
        {{1, 0}, {0, 1}, true, 0},
        {{1, 3}, {1, 3 + 1e-14L}, true, 0},
    };
    erwarteAbhaengigkeit(faelle);
}

TEST(EuklidGeo, linearUnabhaengigInSpace)
{
    const struct {
        TVektorR3 p1, p2;
        bool unabhaengig;
        long double skalar;
    } faelle[] = {
        {{2, 4, 6}, {1, 2, 3}, false, 2},
        {{0, -2, 4}, {0, 1, -2}, false, -2},  // factor from y
        {{0, 0, 3}, {0, 0, 1}, false, 3},     // factor from z
        {{1, 2, 3}, {1, 2, 4}, true, 0},      // only z disagrees
        {{1, 2, 3}, {1, 5, 3}, true, 0},      // only y disagrees
        {{0, 1, 0}, {0, 0, 1}, true, 0},
    };
    erwarteAbhaengigkeit(faelle);
    const TEuklidGeo geo;
    // a null vector is dependent and leaves the factor alone
    long double skalar = 99;
    EXPECT_FALSE(geo.linearUnabhaengig(TVektorR3{0, 0, 0}, TVektorR3{1, 2, 3}, skalar));
    EXPECT_EQ(skalar, 99);
    EXPECT_FALSE(geo.linearUnabhaengig(TVektorR3{1, 2, 3}, TVektorR3{0, 0, 0}, skalar));
    EXPECT_EQ(skalar, 99);
    // a tiny vector is a direction of its own
    EXPECT_TRUE(geo.linearUnabhaengig(TVektorR3{1, 2, 3}, TVektorR3{0, 1e-17L, 0}, skalar));
    EXPECT_FALSE(geo.linearUnabhaengig(TVektorR3{0, 3e-18L, 0}, TVektorR3{0, 1e-17L, 0}, skalar));
    EXPECT_EQ(skalar, 3e-18L / 1e-17L);
    // parallel root vectors of a tiny figure are dependent, and not
    // parallel ones are not
    const long double w2 = std::sqrt(2.0L);
    const long double w5 = std::sqrt(5.0L);
    const TVektorR3 u{1e-19L * w2, 1e-19L * w5, -1e-19L};
    EXPECT_FALSE(geo.linearUnabhaengig(TVektorR3{u.x * w5, u.y * w5, u.z * w5}, u, skalar));
    EXPECT_TRUE(geo.linearUnabhaengig(TVektorR3{u.x, u.y, u.z * (1 + 1e-9L)}, u, skalar));
    EXPECT_TRUE(geo.linearUnabhaengig(TVektorR2{1e-19L * w2, 1e-19L}, TVektorR2{1e-19L, 1e-19L * w2}, skalar));
}

TEST(EuklidGeo, vektorToStrWritesGermanNumbers)
{
    const TEuklidGeo geo;
    EXPECT_EQ(geo.vektorToStr(TVektorR2{1.5L, 2}, 2), "(1,50; 2)");
    EXPECT_EQ(geo.vektorToStr(TVektorR2{-0.5L, 3.14159L}, 2), "(-0,50; 3,14)");
    EXPECT_EQ(geo.vektorToStr(TVektorR2{1.5L, -2}), "(1,5; -2)");
    EXPECT_EQ(geo.vektorToStr(TVektorR2{0.00001L, 1.5e20L}), "(10^(-5); 1,5*10^20)");
    EXPECT_EQ(geo.vektorToStr(TVektorR3{0.5L, 0, -7}), "(0,5; 0; -7)");
    EXPECT_EQ(geo.vektorToStr(TVektorR3{0.5L, 0, -7.26L}, 1), "(0,5; 0; -7,3)");
}

// A point of a tiny figure read "(0,00; 0,00)" in the worked lines. A
// component that two decimals show as 0 keeps its digits, unless it is
// rounding beside the other; the others keep their texts.
TEST(EuklidGeo, vektorToStrWithDecimalsKeepsTheDigitsOfASmallPoint)
{
    const TEuklidGeo geo;
    const struct {
        TVektorR2 p;
        const char* text;
    } faelle[] = {
        {{2.5e-9L, 1e-9L}, "(2,5*10^(-9); 10^(-9))"},
        {{-1e-9L / 3, 0}, "(-3,33*10^(-10); 0)"},
        {{0.004L, 0.5L}, "(0,004; 0,50)"},
        {{1e-12L, 1}, "(10^(-12); 1)"},
        {{1e-20L, 5}, "(0; 5)"},
        {{1e12L / 3, 2e12L}, "(333333333333,33; 2000000000000)"},
        {{0.5L, 2}, "(0,50; 2)"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(geo.vektorToStr(f.p, 2), f.text);
}

// The same for a point of space: "(0,00; 0,00; 0,00)" for a point at
// 10^(-9). A coordinate the decimals show as 0 keeps its digits unless it is
// 0 exactly (by its exact value where the point carries one) or rounding
// beside the largest coordinate.
TEST(EuklidGeo, vektorToStrWithDecimalsKeepsTheDigitsOfASmallSpacePoint)
{
    const TEuklidGeo geo;
    const struct {
        TVektorR3 p;
        const char* text;
    } faelle[] = {
        {{2.5e-9L, -1e-9L, 0}, "(2,5*10^(-9); -10^(-9); 0)"},
        {{1e-9L / 3, 0, 2e-10L}, "(3,33*10^(-10); 0; 2*10^(-10))"},
        {{0.004L, 0.5L, -3}, "(0,004; 0,50; -3)"},
        {{1e-12L, 1, 0}, "(10^(-12); 1; 0)"},
        {{1e-20L, 5, -1e-19L}, "(0; 5; 0)"},
        {{1e12L / 3, 2e12L, -1}, "(333333333333,33; 2000000000000; -1)"},
        {{0.5L, 2, 7.25L}, "(0,50; 2; 7,25)"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(geo.vektorToStr(f.p, 2), f.text);
    // Where the point carries exact values they decide: 10^(-20) typed beside
    // 5 is not 0, a coordinate whose exact value is 0 reads 0 beside a
    // smaller one.
    TVektorR3 p{1e-20L, 5, 0};
    p.exakt = exaktAnteil({1e-20L, 5, 0}, {mpq_class("1/100000000000000000000"), mpq_class(5), mpq_class(0)});
    EXPECT_EQ(geo.vektorToStr(p, 2), "(10^(-20); 5; 0)");
    TVektorR3 q{1e-29L, 2e-29L, 0};
    q.exakt = exaktAnteil({1e-29L, 2e-29L, 0}, {mpq_class(0), std::nullopt, mpq_class(0)});
    EXPECT_EQ(geo.vektorToStr(q, 2), "(0; 2*10^(-29); 0)");
    EXPECT_EQ(geo.vektorToStr(TVektorR3{1e-29L, 2e-29L, 0}, 2), "(10^(-29); 2*10^(-29); 0)");
}

TEST(EuklidGeo, naechsterStartsASection)
{
    TEuklidGeo geo;
    geo.naechster("Berechnung des Schnitts zweier Kreise");
    EXPECT_THAT(zeilen(geo.geoListe), ElementsAre("", "&Berechnung des Schnitts zweier Kreise"));
    geo.naechster("Zweiter Abschnitt");
    EXPECT_EQ(geo.geoListe.count(), 4);
}

// While a guard lives the engine writes no step; nested guards give the
// steps back only when the outer one ends.
TEST(EuklidGeo, schritteAusSilencesTheStepsForItsLifetime)
{
    TEuklidGeo geo;
    {
        const TSchritteAus aus(geo);
        geo.naechster("still");
        {
            const TSchritteAus innen(geo);
            geo.naechster("still");
        }
        geo.naechster("still");
    }
    EXPECT_EQ(geo.geoListe.count(), 0);
    geo.naechster("laut");
    EXPECT_THAT(zeilen(geo.geoListe), ElementsAre("", "&laut"));
}

}  // namespace test_euklidGeoTest
