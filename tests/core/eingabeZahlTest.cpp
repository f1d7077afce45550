#include "core/eingabeZahl.h"

#include "tests/rationaleReferenz.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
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
        // a step beyond the range, whatever the value comes to
        {"1+(1E-5000)", TEingabeLesung::ausserhalb},
        {"6+(1E-5000)", TEingabeLesung::ausserhalb},
        {"1E5000*0", TEingabeLesung::ausserhalb},
        {"1E5000/1E4999-7", TEingabeLesung::ausserhalb},
        {"1E-300*1E-10*1E10", TEingabeLesung::ausserhalb},
        {"10^(-5000)", TEingabeLesung::ausserhalb},
        {"10^(10^9)", TEingabeLesung::ausserhalb},
        {"2^100000", TEingabeLesung::ausserhalb},
        {"0,5^100000", TEingabeLesung::ausserhalb},
        {"1E400", TEingabeLesung::ausserhalb},
        // terms with functions: a value or a step beyond, an overflow, a
        // product or power that falls below the smallest number
        {"e^(-12000)", TEingabeLesung::ausserhalb},
        {"e^(20000)", TEingabeLesung::ausserhalb},
        {"sin(1E-400)", TEingabeLesung::ausserhalb},
        {"sqrt(2)*1E-5000", TEingabeLesung::ausserhalb},
        {"e^(-700)*e^(-700)", TEingabeLesung::ausserhalb},
        {"sqrt(1E-5000)", TEingabeLesung::ausserhalb},
        {"pi^(1E20)", TEingabeLesung::ausserhalb},
        {"sqrt(-1)", TEingabeLesung::unlesbar},
        {"ln(0)", TEingabeLesung::unlesbar},
    };
    for (const auto& f : faelle) {
        TEingabeZahl z;
        EXPECT_EQ(eingabeZahlLesen(f.text, z), f.lesung) << f.text;
    }
}

TEST(EingabeZahl, TheRangeHoldsToItsBoundsAndZeroIsNoStepBeyond)
{
    const struct {
        const char* text;
        long double wert;
    } faelle[] = {
        {"10^300", 1e300L},       {"10^(-300)", 1e-300L},   {"1E300*1E-300", 1},
        {"1E-150*1E-150", 1e-300L}, {"0*1E300", 0},           {"1E300-1E300", 0},
        {"sin(pi)", 0},           {"0*e", 0},               {"2*1E-20*sqrt(4)", 4e-20L},
        {"e^(-690)", std::exp(-690.0L)},
    };
    for (const auto& f : faelle) {
        TEingabeZahl z;
        ASSERT_EQ(eingabeZahlLesen(f.text, z), TEingabeLesung::gelesen) << f.text;
        // e^x is a power of the rounded e: off by up to |x| units of the last place
        EXPECT_LE(std::fabs(z.wert - f.wert), 1000 * std::numeric_limits<long double>::epsilon() * std::fabs(f.wert))
            << f.text;
    }
}

// Exact values with too many digits to compute with: their own message in
// the tabs that decide exactly, their rounded value where only the 80-bit
// value counts; decided at once, however many the digits.
TEST(EingabeZahl, NumbersWithTooManyDigitsAreToldApartFromTheRange)
{
    const std::string lang = "0,4729" + std::string(2100, '3');
    const std::string sehrLang = "0,4729" + std::string(100000, '1');
    const std::string potenz = "1,0001^20000";
    const struct {
        std::string text;
        long double wert;
    } faelle[] = {
        {lang, 0.47293333333333333333L},
        {sehrLang, 0.47291111111111111111L},
        {potenz, std::exp(20000 * std::log1p(0.0001L))},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 20));
        const auto anfang = RechenUhr::now();
        TEingabeZahl z;
        EXPECT_EQ(eingabeZahlLesen(f.text, z), TEingabeLesung::zuVieleStellen);
        EXPECT_FALSE(z.exakt);
        EXPECT_LT(std::chrono::duration<double>(RechenUhr::now() - anfang).count(), 1.0 * RechenUhr::langsamkeit);
        long double x = 0;
        ASSERT_EQ(gleitkommaZahlLesen(f.text, x), TEingabeLesung::gelesen);
        // the term reader's power, by repeated squaring, is off by more than
        // a few units of the last place
        EXPECT_NEAR(static_cast<double>(x / f.wert - 1), 0.0, 1e-13);
    }
    EXPECT_STREQ(eingabeLesungMeldung(TEingabeLesung::zuVieleStellen), zahlStellenMeldung);
    EXPECT_STREQ(eingabeLesungMeldung(TEingabeLesung::ausserhalb), zahlBereichMeldung);
    EXPECT_EQ(eingabeLesungMeldung(TEingabeLesung::unlesbar), nullptr);
    // A long text the term reader refuses stays unreadable, at once; a
    // whole number beyond the 80-bit range refused by the scanner is beyond.
    TEingabeZahl z;
    EXPECT_EQ(eingabeZahlLesen(sehrLang + "+)", z), TEingabeLesung::unlesbar);
    EXPECT_EQ(eingabeZahlLesen("1" + std::string(5000, '0') + "*0", z), TEingabeLesung::ausserhalb);
    // Beyond the range the range decides, also for the 80-bit tabs.
    long double x = 0;
    for (const std::string& text : {std::string("1,0001^20000000"), "1E400*" + lang, std::string("1E-5000")})
        EXPECT_EQ(gleitkommaZahlLesen(text, x), TEingabeLesung::ausserhalb) << text.substr(0, 20);
}

// Typed data at 10^(-9), 1 and 10^12 times a power of ten near the bounds,
// on its own and as a step of terms whose value lies well within: the
// verdict follows the exact amount of the step, and a number read has its
// exact value.
TEST(EingabeZahl, StepsNearTheBoundsFollowTheirExactAmount)
{
    using rationaleReferenz::cpp_int;
    using rationaleReferenz::cpp_rational;
    using rationaleReferenz::zehnerPotenz;
    std::mt19937_64 zufall(118);
    const cpp_rational oben(zehnerPotenz(300));
    const cpp_rational unten = 1 / oben;
    int drinnen = 0;
    int draussen = 0;
    for (const int skala : {-9, 0, 12}) {
        for (int i = 0; i < 60; ++i) {
            // about 10^skala, with 4 to 9 significant digits
            const int ziffern = 4 + static_cast<int>(zufall() % 6);
            rationaleReferenz::TDezimalzahl d;
            d.wert = zehnerPotenz(ziffern - 1) + cpp_int(zufall() % (9 * 100000000ULL)) % (9 * zehnerPotenz(ziffern - 1));
            d.stellen = ziffern - 1 - skala;
            if (d.stellen < 0) {
                d.wert *= zehnerPotenz(-d.stellen);
                d.stellen = 0;
            }
            const int e = (zufall() % 2 == 0 ? 300 : -300) - skala + static_cast<int>(zufall() % 3) - 1;
            // the power of ten in two factors, each within the range
            const std::string zahl = d.text() + "*1E" + std::to_string(e / 2) + "*1E" + std::to_string(e - e / 2);
            const cpp_rational zehner = e < 0 ? 1 / cpp_rational(zehnerPotenz(-e)) : cpp_rational(zehnerPotenz(e));
            const cpp_rational schritt = d.rational() * zehner;
            const bool aussen = schritt > oben || schritt < unten;
            ++(aussen ? draussen : drinnen);
            for (const std::string& text : {zahl, "(" + zahl + ")*0+1", "1+(" + zahl + ")*0*sqrt(4)"}) {
                TEingabeZahl z;
                EXPECT_EQ(eingabeZahlLesen(text, z), aussen ? TEingabeLesung::ausserhalb : TEingabeLesung::gelesen)
                    << text;
            }
            TEingabeZahl z;
            if (!aussen && eingabeZahlLesen(zahl, z) == TEingabeLesung::gelesen) {
                ASSERT_TRUE(z.exakt) << zahl;
                mpq_class erwartet(schritt.str());
                erwartet.canonicalize();
                EXPECT_EQ(*z.exakt, erwartet) << zahl;
            }
        }
    }
    EXPECT_GT(drinnen, 40);
    EXPECT_GT(draussen, 40);
}

} // namespace

} // namespace test_eingabeZahlTest
