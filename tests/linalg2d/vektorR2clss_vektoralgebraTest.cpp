/*
 * Checks the plane vector algebra of TEuklidGeoR2: sums, products, lengths, normals, linear
 * independence and 2x2 matrices. Much of it pins down when a tiny number counts as zero: a
 * remainder left by cancellation does, a small input does not. Vectors built from bare long
 * doubles are judged up to their rounding, while vectors built by mitExakt carry fractions read
 * from text and are judged exactly. The tests build their own geometry object and share no state,
 * so their order is free.
 */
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
    // (x, y) becomes (y, -x), a quarter turn clockwise, and this is also what true selects; false
    // gives the opposite vector (-y, x).
    EXPECT_EQ(geo.orthogonalerVektor({3, 4}), (TVektorR2{4, -3}));
    EXPECT_EQ(geo.orthogonalerVektor({3, 4}, true), (TVektorR2{4, -3}));
    EXPECT_EQ(geo.orthogonalerVektor({3, 4}, false), (TVektorR2{-4, 3}));
    EXPECT_EQ(geo.normalenVektor(TGeradeInKoordinaten{2, -1, 7}), (TVektorR2{2, -1}));
    // The direction (1, 2) turned clockwise gives (2, -1), so both line forms yield the same
    // normal; the point (5, 5) has no influence on it.
    EXPECT_EQ(geo.normalenVektor(TGeradeR2{{5, 5}, {1, 2}}), (TVektorR2{2, -1}));
}

TEST(EuklidGeoR2Vektoralgebra, resultsHaveCleanZeros)
{
    const TEuklidGeoR2 geo(false);
    EXPECT_EQ(geo.skalarMultiplikation(3, {1, 1e-17L}), (TVektorR2{3, 3e-17L}));
    // a tiny vector is no rounding of anything
    EXPECT_EQ(geo.skalarMultiplikation(1e-20L, {1, 1}), (TVektorR2{1e-20L, 1e-20L}));
    // The y components cancel down to about 1e-18 beside operands of 0.1, and such a remainder has
    // to come out as a plain 0.
    EXPECT_EQ(geo.vektorSumme({1, 0.1L}, {-1, -0.1L + 1e-18L}), (TVektorR2{0, 0}));
    // nor is a tiny component beside a large one
    EXPECT_EQ(geo.orthogonalerVektor({1e-17L, 2}), (TVektorR2{2, -1e-17L}));
}

TEST(EuklidGeoR2Vektoralgebra, identities)
{
    const TEuklidGeoR2 geo(false);
    const TVektorR2 vektoren[] = {{3, 4}, {-1.5L, 2.25L}, {0, -7}, {1e-3L, 1e3L}, {-2, -2}};
    for (const TVektorR2& p : vektoren) {
        SCOPED_TRACE(geo.vektorToStr(p));
        // Both products have the same size and opposite signs, so they cancel exactly even for
        // 1e-3L, which has no exact binary form.
        EXPECT_EQ(geo.skalarProdukt(p, geo.orthogonalerVektor(p)), 0);
        EXPECT_EQ(geo.skalarProdukt(p, geo.orthogonalerVektor(p, false)), 0);
        EXPECT_NEAR(double(geo.betrag(geo.normiert(p))), 1, 1e-15);
        EXPECT_TRUE(geo.istNullVektor(geo.vektorSumme(p, geo.skalarMultiplikation(-1, p))));
        EXPECT_FALSE(geo.linearUnabhaengig(p, geo.skalarMultiplikation(-4, p)));
        EXPECT_TRUE(geo.linearUnabhaengig(p, geo.orthogonalerVektor(p)));
        // Doubling changes only the binary exponent, so the lengths can be compared without a
        // tolerance.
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
    // Builds a vector that holds the rounded numbers together with the fractions read from the
    // texts, as typed input would supply them.
    const auto getippt = [](long double x, long double y, const char* tx, const char* ty) {
        return TEuklidGeoR2::mitExakt({x, y}, exakterBruch(tx), exakterBruch(ty));
    };
    const TVektorR2 u = getippt(1, 2, "1", "2");
    const TVektorR2 v = getippt(1, fast2, "1", "2,000000000000000001");
    EXPECT_TRUE(geo.linearUnabhaengig(u, v));
    // The overload with an output argument must reach the same verdict; the number it writes is
    // not checked.
    long double skalar = 0;
    EXPECT_TRUE(geo.linearUnabhaengig(u, v, skalar));
}

// A figure of size 10^(-18) to 10^(-20) near the origin keeps its points
// apart and its directions, typed or computed from roots; equal points
// computed from roots in two ways are one point.
TEST(EuklidGeoR2Vektoralgebra, tinyFiguresKeepTheirPoints)
{
    const long double w2 = std::sqrt(2.0L);
    const long double w3 = std::sqrt(3.0L);
    const struct {
        long double s;
        const char* zwei;  // 2*s typed
        const char* drei;  // 3*s typed
    } groessen[] = {
        {1e-18L, "2*10^(-18)", "0,000000000000000003"},
        {1e-19L, "2*10^(-19)", "3*10^(-19)"},
        {1e-20L, "2/10^20", "3*10^(-20)"},
    };
    for (const auto& [s, zwei, drei] : groessen) {
        SCOPED_TRACE(static_cast<double>(s));
        TEuklidGeoR2 geo(false);
        const TVektorR2 a{s * w2, s};
        const TVektorR2 b{s * w3, 2 * s};
        EXPECT_FALSE(geo.sindIdentisch(a, b));
        EXPECT_FALSE(geo.istNullVektorExakt(geo.vektorDifferenz(a, b)));
        // The determinant is s*s*(2*w2 - w3), about 1.1e-40 for s = 1e-20, so a fixed threshold
        // would wrongly call these vectors dependent.
        EXPECT_TRUE(geo.linearUnabhaengig(a, b));
        EXPECT_EQ(geo.skalarMultiplikation(1e-3L, a), (TVektorR2{1e-3L * a.x, 1e-3L * a.y}));
        // w2 * w3 and the root of 6 are rounded differently and may differ in the last bits, so
        // the comparison needs a tolerance that shrinks with the figure.
        EXPECT_TRUE(geo.sindIdentisch(TVektorR2{w2 * w3 * s, s}, TVektorR2{std::sqrt(6.0L) * s, s}));
        EXPECT_FALSE(geo.linearUnabhaengig(geo.skalarMultiplikation(w3, a), a));

        // typed, the numbers are exact
        const long double p = 2 * s;
        // This product is rounded and may miss the typed 3*s by a last bit; the fraction in qq
        // holds the exact value.
        const long double q = 3 * s;
        const auto qp = exakterBruch(zwei), qq = exakterBruch(drei);
        ASSERT_TRUE(qp.has_value());
        ASSERT_TRUE(qq.has_value());
        const auto v = [&](long double x, const std::optional<mpq_class>& ex, long double y,
                           const std::optional<mpq_class>& ey) { return TEuklidGeoR2::mitExakt({x, y}, ex, ey); };
        const mpq_class null(0);
        EXPECT_FALSE(geo.sindIdentisch(v(p, qp, 0, null), v(q, qq, 0, null)));
        EXPECT_FALSE(geo.sindIdentisch(v(p, qp, q, qq), TVektorR2{0, 0}));
        EXPECT_TRUE(geo.linearUnabhaengig(v(p, qp, q, qq), v(q, qq, p, qp)));
        // the difference is rounded once from its exact value
        EXPECT_EQ(geo.vektorDifferenz(v(q, qq, p, qp), v(p, qp, 0, null)), (TVektorR2{s, p}));
    }
}

TEST(EuklidGeoR2Vektoralgebra, matrices)
{
    const TEuklidGeoR2 geo(false);
    const TMatrix2x2 m = {{{1, 2}, {3, 4}}};  // m11 = 1, m12 = 2, m21 = 3, m22 = 4
    EXPECT_EQ(geo.determinante(m), -2);
    // The vector is multiplied from the left as a row: x' = x*m11 + y*m21 and y' = x*m12 + y*m22.
    // For (2, -1) that gives 2*1 - 3 = -1 and 2*2 - 4 = 0. Reading it as matrix times column would
    // turn the rotation below the other way.
    EXPECT_EQ(geo.matrixMalVektor(m, {1, 0}), (TVektorR2{1, 2}));
    EXPECT_EQ(geo.matrixMalVektor(m, {0, 1}), (TVektorR2{3, 4}));
    EXPECT_EQ(geo.matrixMalVektor(m, {2, -1}), (TVektorR2{-1, 0}));

    // the rotation matrix m11 = cos w, m12 = sin w, m21 = -sin w, m22 = cos w
    // turns counter-clockwise
    const long double w = std::numbers::pi_v<long double> / 2;
    const TMatrix2x2 drehung = {{{std::cos(w), std::sin(w)}, {-std::sin(w), std::cos(w)}}};
    // w is a rounded pi/2, so cos(w) is a tiny number other than 0, yet the result has to equal
    // (0, 1).
    EXPECT_EQ(geo.matrixMalVektor(drehung, {1, 0}), (TVektorR2{0, 1}));
    EXPECT_EQ(geo.matrixMalVektor(drehung, {0, 2}), (TVektorR2{-2, 0}));
    // Neighbouring doubles around 1 lie more than 1e-18 apart, so after the cast this passes only
    // for exactly 1.
    EXPECT_NEAR(double(geo.determinante(drehung)), 1, 1e-18);
}

}  // namespace test_vektorR2clss_vektoralgebraTest
