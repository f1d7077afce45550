#include "core/eingabeZahl.h"

#include <gtest/gtest.h>

#include <string>

namespace test_eingabeZahlTest {

namespace {

TEST(EingabeZahl, NumbersKeepEveryDigitAndRoundOnce)
{
    const struct {
        const char* text;
        const char* exakt;
        long double wert;
    } faelle[] = {
        {"0,1", "1/10", 0.1L},
        {"0,1234567890123456", "1234567890123456/10000000000000000", 0.1234567890123456L},
        {"0,9999999999999999", "9999999999999999/10000000000000000", 0.9999999999999999L},
        {"1/3", "1/3", 1.0L / 3},
        {"2*1E-20", "1/50000000000000000000", 2e-20L},
        {"1E-300", "", 1e-300L},
        {"-1E300", "", -1e300L},
        {"0", "0", 0},
    };
    for (const auto& f : faelle) {
        TEingabeZahl z;
        ASSERT_EQ(eingabeZahlLesen(f.text, z), TEingabeLesung::gelesen) << f.text;
        ASSERT_TRUE(z.exakt) << f.text;
        if (*f.exakt) {
            mpq_class erwartet(f.exakt);
            erwartet.canonicalize();
            EXPECT_EQ(*z.exakt, erwartet) << f.text;
        }
        EXPECT_EQ(z.wert, f.wert) << f.text;
    }
}

TEST(EingabeZahl, ConstantTermsHaveNoExactValue)
{
    TEingabeZahl z;
    z.exakt = mpq_class(1);
    ASSERT_EQ(eingabeZahlLesen("sqrt(2)", z), TEingabeLesung::gelesen);
    EXPECT_FALSE(z.exakt);
    EXPECT_NEAR(static_cast<double>(z.wert), 1.4142135623730951, 1e-15);
}

TEST(EingabeZahl, AmountsBeyondTheRangeAndUnreadableTextsAreRefused)
{
    const struct {
        const char* text;
        TEingabeLesung lesung;
    } faelle[] = {
        {"1E-5000", TEingabeLesung::ausserhalb}, {"1E-301", TEingabeLesung::ausserhalb},
        {"-1E301", TEingabeLesung::ausserhalb},  {"1E5000", TEingabeLesung::ausserhalb},
        {"10^400", TEingabeLesung::ausserhalb},  {"-2,5E-6000", TEingabeLesung::ausserhalb},
        {"exp(800)", TEingabeLesung::ausserhalb}, {"abc", TEingabeLesung::unlesbar},
        {"", TEingabeLesung::unlesbar},          {"1/0", TEingabeLesung::unlesbar},
    };
    for (const auto& f : faelle) {
        TEingabeZahl z;
        EXPECT_EQ(eingabeZahlLesen(f.text, z), f.lesung) << f.text;
    }
}

} // namespace

} // namespace test_eingabeZahlTest
