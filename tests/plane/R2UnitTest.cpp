#include "plane/R2Unit.h"

#include <gtest/gtest.h>

#include <numbers>

namespace test_R2UnitTest {

namespace {

// Values rounded to two decimals; the rounding is decimal, so a value stored
// a hair below its decimal form keeps its decimals, and a value that two
// decimals would show as 0 keeps its digits.
TEST(R2Methoden, ValueTextsAreRoundedToTwoDecimals)
{
    const struct {
        long double wert;
        const char* text;
    } faelle[] = {
        {2.999L, "3"},        {-2.999L, "-3"},  {0.29L, "0,29"},  {1.15L, "1,15"}, {0.29, "0,29"},
        {1.0 - 0.71, "0,29"}, {4.35, "4,35"},   {3, "3"},         {0.2899999L, "0,29"},
        {123456.789L, "123456,79"}, {4 * std::numbers::pi_v<long double>, "12,57"}, {0, "0"},
        {0.001L, "0,001"},    {-0.001L, "-0,001"}, {3.14159e-6L, "3,14*10^(-6)"}, {0.004999L, "0,005"},
        // From 10^15 on the power-of-ten form, as every other grid writes it.
        {1e15L, "10^15"},     {2e15L * std::numbers::pi_v<long double>, "6,28318530717959*10^15"},
        {1e16L * std::numbers::pi_v<long double>, "3,14159265358979*10^16"}, {-1e20L, "-10^20"},
        {999999999999999, "999999999999999"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(TR2Methoden::zweiStellenText(f.wert), f.text);
    }
    EXPECT_EQ(TR2Methoden::winkelText(std::numbers::pi_v<long double> / 2), "90°");
    EXPECT_EQ(TR2Methoden::winkelText(std::numbers::pi_v<long double> / 3), "60°");
}

} // namespace

}  // namespace test_R2UnitTest
