#include "linalg2d/vektorR2clss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_vektoralgebraTest {

TEST(EuklidGeoR2Vektoralgebra, basicOperations)
{
    const TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.skalarMultiplikation(-2, {1.5L, -3}), (TVektorR2{-3, 6}));
    EXPECT_EQ(geo.vektorSumme({1, 2}, {-0.5L, 3}), (TVektorR2{0.5L, 5}));
    EXPECT_EQ(geo.skalarProdukt({1, 2}, {3, -4}), -5);
    EXPECT_EQ(geo.betrag({3, 4}), 5);
    EXPECT_EQ(geo.betrag({0, 0}), 0);
    erwartePunkt(geo.normiert({3, 4}), {0.6L, 0.8L});
    erwartePunkt(geo.normiert({0, -0.01L}), {0, -1});
    EXPECT_EQ(geo.normiert({0, 0}), (TVektorR2{0, 0}));  // no division by zero
    EXPECT_EQ(geo.orthogonalerVektor({3, 4}), (TVektorR2{4, -3}));
    EXPECT_EQ(geo.orthogonalerVektor({3, 4}, true), (TVektorR2{4, -3}));
    EXPECT_EQ(geo.orthogonalerVektor({3, 4}, false), (TVektorR2{-4, 3}));
    EXPECT_EQ(geo.normalenVektor(TGeradeInKoordinaten{2, -1, 7}), (TVektorR2{2, -1}));
    EXPECT_EQ(geo.normalenVektor(TGeradeR2{{5, 5}, {1, 2}}), (TVektorR2{2, -1}));
}

TEST(EuklidGeoR2Vektoralgebra, resultsHaveCleanZeros)
{
    const TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.skalarMultiplikation(1e-20L, {1, 1}), (TVektorR2{0, 0}));
    EXPECT_EQ(geo.vektorSumme({1, 0.1L}, {-1, -0.1L + 1e-18L}), (TVektorR2{0, 0}));
    EXPECT_EQ(geo.orthogonalerVektor({1e-17L, 2}), (TVektorR2{2, 0}));
}

TEST(EuklidGeoR2Vektoralgebra, identities)
{
    const TEuklidGeoR2 geo(false);
    const TVektorR2 vektoren[] = {{3, 4}, {-1.5L, 2.25L}, {0, -7}, {1e-3L, 1e3L}, {-2, -2}};
    for (const TVektorR2& p : vektoren) {
        SCOPED_TRACE(geo.vektorToStr(p));
        EXPECT_EQ(geo.skalarProdukt(p, geo.orthogonalerVektor(p)), 0);
        EXPECT_EQ(geo.skalarProdukt(p, geo.orthogonalerVektor(p, false)), 0);
        EXPECT_NEAR(double(geo.betrag(geo.normiert(p))), 1, 1e-15);
        EXPECT_TRUE(geo.istNullVektor(geo.vektorSumme(p, geo.skalarMultiplikation(-1, p))));
        EXPECT_FALSE(geo.linearUnabhaengig(p, geo.skalarMultiplikation(-4, p)));
        EXPECT_TRUE(geo.linearUnabhaengig(p, geo.orthogonalerVektor(p)));
        EXPECT_EQ(geo.betrag(geo.skalarMultiplikation(2, p)), 2 * geo.betrag(p));
    }
}

TEST(EuklidGeoR2Vektoralgebra, linearUnabhaengigIsExact)
{
    const struct {
        TVektorR2 p1, p2;
        bool unabhaengig;
    } faelle[] = {
        {{1, 2}, {2, 4}, false},
        {{1, 0}, {0, 0}, false},
        {{0, 0}, {1, 0}, false},
        {{0, 1}, {0, 5}, false},
        {{0, 1}, {3, 5}, true},
        {{3, 1}, {0, 5}, true},
        {{1, 2}, {1, 2 + 1e-15L}, true},
        // untyped: within the rounding of the products
        {{1, 2}, {1, 2 + 1e-18L}, false},
    };
    TEuklidGeoR2 geo(false);
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p1) + " " + geo.vektorToStr(f.p2));
        EXPECT_EQ(geo.linearUnabhaengig(f.p1, f.p2), f.unabhaengig);
    }
    // typed, the numbers are exact: 2 and 2,000000000000000001 differ
    const long double fast2 = 2 + 1e-18L;
    geo.exakteEingaben.merkenText(fast2, "2,000000000000000001");
    geo.exakteEingaben.merkenText(2, "2");
    geo.exakteEingaben.merkenText(1, "1");
    EXPECT_TRUE(geo.linearUnabhaengig(TVektorR2{1, 2}, TVektorR2{1, fast2}));
    long double skalar = 0;
    EXPECT_TRUE(geo.linearUnabhaengig(TVektorR2{1, 2}, TVektorR2{1, fast2}, skalar));
}

TEST(EuklidGeoR2Vektoralgebra, matrices)
{
    const TEuklidGeoR2 geo(false);
    const TMatrix2x2 m = {{{1, 2}, {3, 4}}};  // m11 = 1, m12 = 2, m21 = 3, m22 = 4
    EXPECT_EQ(geo.determinante(m), -2);
    EXPECT_EQ(geo.matrixMalVektor(m, {1, 0}), (TVektorR2{1, 2}));
    EXPECT_EQ(geo.matrixMalVektor(m, {0, 1}), (TVektorR2{3, 4}));
    EXPECT_EQ(geo.matrixMalVektor(m, {2, -1}), (TVektorR2{-1, 0}));

    // the rotation matrix m11 = cos w, m12 = sin w, m21 = -sin w, m22 = cos w
    // turns counter-clockwise
    const long double w = std::numbers::pi_v<long double> / 2;
    const TMatrix2x2 drehung = {{{std::cos(w), std::sin(w)}, {-std::sin(w), std::cos(w)}}};
    EXPECT_EQ(geo.matrixMalVektor(drehung, {1, 0}), (TVektorR2{0, 1}));
    EXPECT_EQ(geo.matrixMalVektor(drehung, {0, 2}), (TVektorR2{-2, 0}));
    EXPECT_NEAR(double(geo.determinante(drehung)), 1, 1e-18);
}

}  // namespace test_vektorR2clss_vektoralgebraTest
