/*
 * Checks the tolerant comparison of floating-point values: equality with gleich, order with
 * vergleiche and the test for zero with istNull. The tables run pairs in both directions, since
 * equality must be symmetric and the order must change its sign when the arguments are exchanged.
 * NaN equals nothing but has a fixed place behind all numbers. The last test relies on that when
 * it sorts and searches with vergleiche.
 */
#include "core/toleranz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace test_toleranzTest {

namespace {

constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double inf = std::numeric_limits<long double>::infinity();
// The difference to its own negative overflows to infinity, and the pair must still come out
// unequal and in the right order.
constexpr long double groesste = std::numeric_limits<long double>::max();

// The rule is usable in constant expressions.
static_assert(toleranz::gleich(0.1L + 0.2L, 0.3L));
// Checked by the compiler, so a broken rule stops the build before a test can run.
static_assert(toleranz::vergleiche(1, 2) == -1);

TEST(Toleranz, DefaultRuleAndZeroTest)
{
    struct Fall {
        const char* name;
        long double a;
        long double b;
        bool gleich;
        int vergleich;
    };
    // Near zero an absolute bound applies: 1e-16 equals 0 and 2e-16 does not. Large values are
    // measured by their size: at 1e10 a difference of 5e-7 is equal, while 1e-5 is not. The row
    // with 1e4000 needs a long double with a wider range than double, which ends near 1.8e308. A 0
    // from vergleiche does not promise gleich, as the row with two NaNs shows.
    const Fall faelle[] = {
        {"identical", 3, 3, true, 0},
        {"signed zeros", 0.0L, -0.0L, true, 0},
        {"absolute bound near zero", 0, 1e-16L, true, 0},
        {"just past the absolute bound", 0, 2e-16L, false, -1},
        {"tiny values of opposite sign", -5e-17L, 5e-17L, true, 0},
        {"relative bound of large values", 1e10L, 1e10L * (1 + 5e-17L), true, 0},
        {"large values past the relative bound", 1e10L, 1e10L + 1e-5L, false, -1},
        {"huge values within the relative bound", 1e4000L, 1e4000L * (1 + 5e-17L), true, 0},
        {"the largest values of opposite sign", groesste, -groesste, false, 1},
        {"negative values", -2, -1, false, -1},
        {"negative within tolerance", -1, -1 - 1e-17L, true, 0},
        {"rounding of decimal fractions", 0.1L + 0.2L, 0.3L, true, 0},
        {"plain difference", 1, 1.001L, false, -1},
        {"NaN and a number", nan, 1, false, 1},
        {"a number and NaN", 1, nan, false, -1},
        {"NaN and zero", 0, nan, false, -1},
        {"two NaNs", nan, nan, false, 0},
        {"NaN and infinity", inf, nan, false, -1},
        {"the same infinity", inf, inf, false, 0},
        {"opposite infinities", -inf, inf, false, -1},
        {"infinity and a huge number", inf, groesste, false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(toleranz::gleich(f.a, f.b), f.gleich);
        EXPECT_EQ(toleranz::gleich(f.b, f.a), f.gleich);
        EXPECT_EQ(toleranz::vergleiche(f.a, f.b), f.vergleich);
        // Also holds for equal values, since -0 is 0.
        EXPECT_EQ(toleranz::vergleiche(f.b, f.a), -f.vergleich);
    }

    struct NullFall {
        long double x;
        bool null;
    };
    const NullFall nullFaelle[] = {
        {0, true},      {-0.0L, true}, {1e-16L, true}, {-1e-16L, true}, {1.1e-16L, false},
        {-1e-15L, false}, {nan, false}, {inf, false},   {-inf, false},
    };
    for (const NullFall& f : nullFaelle) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.x));
        EXPECT_EQ(toleranz::istNull(f.x), f.null);
        // A tolerance of 0 selects the default rule and not an exact test: 1e-16 still counts as
        // zero.
        EXPECT_EQ(toleranz::istNull(f.x, 0), f.null);
    }
}

TEST(Toleranz, ExplicitToleranceReplacesTheDefaultRule)
{
    struct Fall {
        long double a;
        long double b;
        long double v;
        bool gleich;
        int vergleich;
    };
    // The bound itself still counts as equal: -3, -3.25 and 0.25 are exact in binary, so the
    // difference is precisely the tolerance.
    const Fall faelle[] = {
        {1, 1.005L, 0.01L, true, 0},
        {1, 1.02L, 0.01L, false, -1},
        {-3, -3.25L, 0.25L, true, 0},
        // a tolerance is absolute, also for large values
        {1e10L, 1e10L + 1, 0.5L, false, -1},
        // and may be looser than the default near zero
        {0, 1e-15L, 1e-14L, true, 0},
        {nan, 0, 1, false, 1},
        {nan, nan, 1, false, 0},
        {inf, inf, 1, false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.a) << " ~ "
                                        << static_cast<double>(f.b) << " within "
                                        << static_cast<double>(f.v));
        EXPECT_EQ(toleranz::gleich(f.a, f.b, f.v), f.gleich);
        EXPECT_EQ(toleranz::vergleiche(f.a, f.b, f.v), f.vergleich);
        EXPECT_EQ(toleranz::vergleiche(f.b, f.a, f.v), -f.vergleich);
    }
    EXPECT_TRUE(toleranz::istNull(0.004L, 0.005L));
    EXPECT_FALSE(toleranz::istNull(-0.006L, 0.005L));
    EXPECT_FALSE(toleranz::istNull(nan, 1));
    // a double's own resolution
    EXPECT_TRUE(toleranz::gleichInnerhalb(1.0, 1.0 + 1e-13, 0.0, 1e-12));
    // The difference is ten times the bound of 1e-12, where the line before stays at a tenth of
    // it.
    EXPECT_FALSE(toleranz::gleichInnerhalb(1.0, 1.0 + 1e-11, 0.0, 1e-12));
}

// A sort and a binary search over values with NaNs and infinities stay
// consistent: every NaN goes to the end, and a search finds what is there.
TEST(Toleranz, ThreeWayComparisonIsAConsistentOrderWithNaN)
{
    std::vector<long double> werte{3, nan, -inf, 1, nan, inf, -2, 0};
    // std::sort needs a strict weak order. A plain < breaks it with NaN, as NaN would then seem
    // equivalent to every number.
    std::sort(werte.begin(), werte.end(),
              [](long double a, long double b) { return toleranz::vergleiche(a, b) < 0; });
    // Six of the eight values are numbers. The two NaNs are left out because a NaN is unequal even
    // to itself, which would make the comparison of the vectors fail; the same property identifies
    // them below.
    const std::vector<long double> zahlen(werte.begin(), werte.begin() + 6);
    EXPECT_EQ(zahlen, (std::vector<long double>{-inf, -2, 0, 1, 3, inf}));
    EXPECT_TRUE(werte[6] != werte[6]);
    EXPECT_TRUE(werte[7] != werte[7]);

    // The search must use the order the vector was sorted by.
    const auto kleiner = [](long double a, long double b) { return toleranz::vergleiche(a, b) < 0; };
    // 1 + 1e-17 is not stored, but lies within the tolerance of the stored 1 and so must be found.
    for (long double gesucht : {-inf, -2.0L, 1.0L + 1e-17L, inf}) {
        SCOPED_TRACE(static_cast<double>(gesucht));
        EXPECT_TRUE(std::binary_search(werte.begin(), werte.end(), gesucht, kleiner));
    }
    EXPECT_FALSE(std::binary_search(werte.begin(), werte.end(), 2.0L, kleiner));
}

}  // namespace

}  // namespace test_toleranzTest
