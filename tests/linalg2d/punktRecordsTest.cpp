#include "linalg2d/punktRecords.h"

#include "core/listClss.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace test_punktRecordsTest {

namespace {

TPunkt punkt(long double x, long double y)
{
    return TPunkt{{x, y}, TPunktArt::SonstigerPunkt, "", clRed};
}

std::vector<TVektorR2> reihe(TSortListe& liste)
{
    std::vector<TVektorR2> r;
    for (liste.reset(); !liste.endpos(); liste.advance())
        r.push_back(static_cast<TTPunkt*>(liste.getElem())->punkt.v);
    return r;
}

TEST(TTPunkt, ComparesByXThenYWithinTheTolerance)
{
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Fall {
        TVektorR2 a;
        long double prec;
        TVektorR2 b;
        int erwartet;
    };
    const Fall faelle[] = {
        {{1, 2}, 0, {1, 2}, 0},
        {{1, 2}, 0, {2, 0}, -1},
        {{3, 0}, 0, {2, 9}, 1},
        {{1, 2}, 0, {1, 3}, -1},
        {{1, 4}, 0, {1, 3}, 1},
        // without a tolerance only equal coordinates are the same: x a few
        // units of its last place apart decides, far out as well (the
        // zeros 10^12 and 10^12 + 2*10^(-5) of one curve are two places)
        {{1, 5}, 0, {1, 4}, 1},
        {{1, 5}, 0, {1 + 1e-18L, 4}, -1},
        {{1e12L, 5}, 0, {1e12L * (1 + 1e-18L), 4}, -1},
        {{1e12L, 0}, 0, {1e12L + 2e-5L, 0}, -1},
        {{1e12L + 0x1p-24L, 0}, 0, {1e12L, 0}, 1},
        // no absolute bound either: tiny coordinates are ordered by value,
        // and only 0 is the same as 0
        {{1e-17L, 0}, 0, {3e-17L, -5}, -1},
        {{0, 1}, 0, {1e-25L, 0}, -1},
        {{-1e-20L, 1}, 0, {0, 0}, -1},
        {{2e-25L, 1}, 0, {2e-25L * (1 + 1e-18L), 0}, -1},
        {{-0.0L, 1}, 0, {0, 0}, 1},
        // x closer than the tolerance, y not
        {{1, 2}, 0.01L, {1.005L, 3}, -1},
        {{1, 2}, 0.01L, {1.005L, 2.009L}, 0},
        {{1, 2}, 0.01L, {1.02L, 2}, -1},
        // a NaN coordinate orders after every number, from either side
        {{nan, 0}, 0, {1, 0}, 1},
        {{1, 0}, 0, {nan, 0}, -1},
        {{1, nan}, 0.5L, {1, 7}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << double(f.a.x) << ";" << double(f.a.y) << " prec "
                                        << double(f.prec));
        TTPunkt a(punkt(f.a.x, f.a.y), f.prec);
        TTPunkt b(punkt(f.b.x, f.b.y));
        EXPECT_EQ(a.compare(&b), f.erwartet);
    }
}

TEST(TTPunkt, OtherClassesAreNotComparable)
{
    TTPunkt p(punkt(1, 2));
    TExtended e(1);
    TTParameterPunkt q({"k", "2*k", TPunktArt::Hochpunkt});
    EXPECT_EQ(p.compare(&e), 2);
    EXPECT_EQ(p.compare(&q), 2);
    EXPECT_EQ(p.compare(nullptr), 2);
}

TEST(TTPunkt, ConstructorsAndCopyKeepRecordAndTolerance)
{
    TTPunkt p({3, 4}, TPunktArt::Hochpunkt, clBlue, 0.5L);
    EXPECT_EQ(p.punkt, (TPunkt{{3, 4}, TPunktArt::Hochpunkt, "", clBlue}));
    std::unique_ptr<TTPunkt> k(p.copy());
    EXPECT_EQ(k->punkt, p.punkt);
    EXPECT_EQ(k->precision(), 0.5L);
    EXPECT_EQ(TTPunkt({1, 1}, TPunktArt::Wendepunkt, clGreen).precision(), 0.0L);
    EXPECT_EQ(static_cast<int>(TPunktArt::Randmaximum), 16);
}

TEST(TTPunkt, SortedListOrdersAndFindsWithinTheTolerance)
{
    TSortListe liste;
    for (TVektorR2 v : {TVektorR2{2, 1}, TVektorR2{-1, 5}, TVektorR2{2, -3}, TVektorR2{0, 0}})
        ASSERT_TRUE(liste.insert(new TTPunkt(punkt(v.x, v.y), 0.01L)));
    EXPECT_EQ(reihe(liste), (std::vector<TVektorR2>{{-1, 5}, {0, 0}, {2, -3}, {2, 1}}));

    TTPunkt gesucht(punkt(2.005L, 1));
    TBase* gefunden = liste.findElem(&gesucht);
    ASSERT_NE(gefunden, nullptr);
    EXPECT_EQ(static_cast<TTPunkt*>(gefunden)->punkt.v, (TVektorR2{2, 1}));

    TTPunkt fern(punkt(2.05L, 1));
    EXPECT_EQ(liste.findElem(&fern), nullptr);
}

// A point with a NaN coordinate goes to the end of a sorted list, so the
// points before it stay in order and can still be found.
TEST(TTPunkt, SortedListKeepsOrderWithANaNPoint)
{
    constexpr long double nan = std::numeric_limits<long double>::quiet_NaN();
    TSortListe liste;
    for (TVektorR2 v : {TVektorR2{3, 0}, TVektorR2{nan, 1}, TVektorR2{-1, 0}, TVektorR2{1, 0}})
        ASSERT_TRUE(liste.insert(new TTPunkt(punkt(v.x, v.y))));
    const std::vector<TVektorR2> r = reihe(liste);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(std::vector<TVektorR2>(r.begin(), r.begin() + 3),
              (std::vector<TVektorR2>{{-1, 0}, {1, 0}, {3, 0}}));
    EXPECT_TRUE(r[3].x != r[3].x);

    TTPunkt gesucht(punkt(1, 0));
    TBase* gefunden = liste.binSearch(&gesucht);
    ASSERT_NE(gefunden, nullptr);
    EXPECT_EQ(static_cast<TTPunkt*>(gefunden)->punkt.v, (TVektorR2{1, 0}));
}

}  // namespace

}  // namespace test_punktRecordsTest
