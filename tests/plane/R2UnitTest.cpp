#include "plane/R2Unit.h"

#include <gtest/gtest.h>

#include <numbers>

namespace test_R2UnitTest {

namespace {

// Values cut to two decimals: the cut is decimal, so a value stored a hair
// below its decimal form keeps its decimals.
TEST(R2Methoden, ValueTextsAreCutToTwoDecimals)
{
    const struct {
        long double wert;
        const char* text;
    } faelle[] = {
        {2.999L, "2,99"},  {-2.999L, "-2,99"}, {0.29L, "0,29"},   {1.15L, "1,15"}, {0.29, "0,29"},
        {1.0 - 0.71, "0,29"}, {4.35, "4,35"}, {3, "3"},           {-0.001L, "0"},  {0.2899999L, "0,28"},
        {123456.789L, "123456,78"},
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
