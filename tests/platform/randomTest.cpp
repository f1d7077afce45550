/*
 * Checks that the random numbers repeat for the same seed, stay in their half-open ranges, and can
 * be skipped by count. The generator's state is shared by all calls, so each test sets its own
 * seed first.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace test_randomTest {

namespace {

TEST(Random, SeededGeneratorRepeatsItsDraws)
{
    auto ziehen = [] {
        std::vector<long double> werte;
        for (int i = 0; i < 20; ++i) {
            // Mixes whole and fractional draws, so the order of both kinds has to repeat.
            werte.push_back(Random(6));
            werte.push_back(Random());
        }
        return werte;
    };
    RandomSeed(42);
    const auto erste = ziehen();
    RandomSeed(42);
    EXPECT_EQ(ziehen(), erste);
    RandomSeed(43);
    EXPECT_NE(ziehen(), erste);
}

TEST(Random, DrawsStayInTheirRangesAndCoverThem)
{
    RandomSeed(7);
    std::vector<int> haeufigkeit(4, 0);
    for (int i = 0; i < 4000; ++i) {
        const int k = Random(4);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 4);
        ++haeufigkeit[static_cast<std::size_t>(k)];
        const long double u = Random();
        ASSERT_GE(u, 0.0L);
        ASSERT_LT(u, 1.0L);
    }
    for (int h : haeufigkeit)
        EXPECT_GT(h, 800);  // about 1000 each
    // A bound of 0 or less gives 0, the same as the only possible draw below 1.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST(Random, SkippingNumbersLeavesTheDrawsThatFollowThem)
{
    RandomSeed(5);
    const auto anfang = RandomErzeugt();
    for (int i = 0; i < 30; ++i) {
        Random(4);
        Random(1000);
        Random();
    }
    const auto gezogen = RandomErzeugt() - anfang;
    // 30 rounds of three draws use at least one generated number each; the counter's difference,
    // not 90, is what gets skipped.
    EXPECT_GE(gezogen, 90u);
    std::vector<long double> danach;
    for (int i = 0; i < 10; ++i)
        danach.push_back(Random());

    RandomSeed(5);
    RandomUeberspringen(gezogen);
    std::vector<long double> uebersprungen;
    for (int i = 0; i < 10; ++i)
        uebersprungen.push_back(Random());
    EXPECT_EQ(uebersprungen, danach);
}

}  // namespace

}  // namespace test_randomTest
