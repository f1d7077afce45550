#include "platform/ui/spinedit.h"

#include "qtAnwendung.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace test_spinEditTest {

// Change handlers read the text with textIstGanzeZahl while it is being
// typed: only a whole number within the limits counts. The unchecked
// reading (textAlsGanzeZahl) is what value() and the exit rule use.
TEST(SpinEdit, TextCountsOnlyAsAWholeNumberWithinTheLimits)
{
    qtAnwendung();
    TSpinEdit spin;
    spin.setMinValue(2);
    spin.setMaxValue(50);
    struct Fall {
        const char* text;
        std::optional<int> imBereich;  // textIstGanzeZahl
        std::optional<int> zahl;       // textAlsGanzeZahl
        int wert;                      // value()
    };
    const std::vector<Fall> faelle = {
        {"7", 7, 7, 7},
        {"2", 2, 2, 2},
        {"50", 50, 50, 50},
        {" +9 ", 9, 9, 9},
        {"1", std::nullopt, 1, 1},
        {"51", std::nullopt, 51, 51},
        {"-7", std::nullopt, -7, -7},
        {"", std::nullopt, std::nullopt, 2},
        {"abc", std::nullopt, std::nullopt, 2},
        {"7,5", std::nullopt, std::nullopt, 2},
        {"99999999999", std::nullopt, std::nullopt, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        spin.setText(QString::fromUtf8(f.text));
        int a = -1;
        EXPECT_EQ(spin.textIstGanzeZahl(a), f.imBereich.has_value());
        EXPECT_EQ(a, f.imBereich.value_or(-1));  // left alone when refused
        int b = -1;
        EXPECT_EQ(spin.textAlsGanzeZahl(b), f.zahl.has_value());
        EXPECT_EQ(b, f.zahl.value_or(-1));
        EXPECT_EQ(spin.value(), f.wert);
    }
}

// The limits in force when the text is read count, not those at typing.
TEST(SpinEdit, RangeCheckFollowsChangedLimits)
{
    qtAnwendung();
    TSpinEdit spin;
    spin.setMinValue(0);
    spin.setMaxValue(10);
    spin.setText(QStringLiteral("8"));
    int n = 0;
    EXPECT_TRUE(spin.textIstGanzeZahl(n));
    spin.setMaxValue(5);
    EXPECT_FALSE(spin.textIstGanzeZahl(n));
    spinEditKorrigieren(&spin);
    EXPECT_EQ(spin.text(), QStringLiteral("5"));
}

}  // namespace test_spinEditTest
