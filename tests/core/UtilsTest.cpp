/*
 * Checks the helpers for writing, rounding, parsing and splitting numbers, together with divisors,
 * factorials, colour lightening, messages and printing. Compile-time assertions first fix the
 * argument order of the formatting functions. Much of the rest is tables of inputs and expected
 * results run through a loop, so a new case is usually one new row. Expected texts use the decimal
 * comma. Values are long double throughout, and many rows depend on its 64-bit mantissa and wide
 * exponent range. The last test generates its own inputs and compares the fraction search with a
 * reference that tries every candidate.
 */
#include "core/Utils.h"

#include "core/bruchSuche.h"
#include "core/exakteZahl.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <random>

namespace test_UtilsTest {

namespace {

// The number of decimals comes first; the swapped order must not compile.
template <typename X, typename S>
concept gerundetAufrufbar = requires(X x, S s) { floatToStrGerundet(x, s); };
template <typename X, typename S>
concept stellenAufrufbar = requires(X x, S s) { floatToStrStellen(x, s); };
template <typename X, typename S>
concept oderPotenzAufrufbar = requires(X x, S s) { floatToStrStellenOderPotenz(x, s); };
template <typename X, typename S>
concept rundeAufrufbar = requires(X x, S s) { rundeAufStellen(x, s); };
// The display form comes first in zahlToStrStellen, so the concept fixes it and varies only the
// digit count and the value behind it.
template <typename X, typename S>
concept zahlStellenAufrufbar =
    requires(X x, S s) { zahlToStrStellen(TZahlDarstellung::alsDezimalZahl, x, s); };
// C++ converts long double to int implicitly, so a swapped call would normally compile and use the
// value, cut to a whole number, as the digit count. A requires-expression turns an ill-formed call
// into false instead of an error, which lets the negated assertions below prove that the swap is
// rejected.
static_assert(gerundetAufrufbar<int, long double>);
static_assert(gerundetAufrufbar<int, double>);
// The value itself may be an int, so a guard that demanded a floating-point second argument would
// be too strict.
static_assert(gerundetAufrufbar<int, int>);
static_assert(!gerundetAufrufbar<long double, int>);
static_assert(!gerundetAufrufbar<double, int>);
// The type of the first argument decides here: a double in front is refused with a long behind it
// just as with an int.
static_assert(!gerundetAufrufbar<double, long>);
static_assert(stellenAufrufbar<int, long double>);
static_assert(!stellenAufrufbar<long double, int>);
static_assert(oderPotenzAufrufbar<int, long double>);
static_assert(!oderPotenzAufrufbar<long double, int>);
static_assert(rundeAufrufbar<int, long double>);
static_assert(!rundeAufrufbar<long double, int>);
static_assert(zahlStellenAufrufbar<int, long double>);
static_assert(!zahlStellenAufrufbar<long double, int>);

// One row of the text table. The text is already computed when the row is built, so the calls of
// the whole table run before the first comparison, and a crash inside one of them would come
// without the label.
struct TextFall {
    std::string was;
    std::string text;
    std::string erwartet;
};

// Shorthand for the fraction form that takes a tiny value for a rounding residue: it gives 0 for
// 1E-17, where zahlToStrGenau keeps the digits.
std::string bruch(long double x) { return zahlToStr(TZahlDarstellung::alsBruch, x); }

TEST(Utils, NumberTexts)
{
    using enum TZahlDarstellung;
    // Places where a small change shows: 0.0001 stays a decimal but 0.00001 becomes 10^(-5), and a
    // factor of 1 is dropped before the power. Size of the denominator alone does not decide on a
    // fraction: 2E-5 gives 1/50000, yet 0.1234 = 617/5000 stays a decimal. 0.125 and 2.5 are exact
    // in binary, so they are true ties and go up to 0,13 and 3. 1754! is about 1.98E4930; times
    // 1755 it leaves the range of an 80-bit long double, hence INF.
    const TextFall faelle[] = {
        {"dezimal 0.5", floatToDezimalStr(0.5L), "0,5"},
        {"dezimal 0.0001", floatToDezimalStr(0.0001L), "0,0001"},
        {"dezimal 0.00001", floatToDezimalStr(0.00001L), "10^(-5)"},
        {"dezimal -0.00001", floatToDezimalStr(-0.00001L), "-10^(-5)"},
        {"dezimal 2.5E-7", floatToDezimalStr(2.5E-7L), "2,5*10^(-7)"},
        {"dezimal -1E20", floatToDezimalStr(-1E20L), "-10^20"},
        {"dezimal 1E20", floatToDezimalStr(1E20L), "10^20"},
        {"dezimal 1.5E20", floatToDezimalStr(1.5E20L), "1,5*10^20"},
        {"dezimal 1.23456789012345E-13", floatToDezimalStr(1.23456789012345E-13L),
         "1,23456789012345*10^(-13)"},
        {"dezimal 1.23456789012345E-7", floatToDezimalStr(1.23456789012345E-7L),
         "1,23456789012345*10^(-7)"},
        {"dezimal -1.23456789012345E-7", floatToDezimalStr(-1.23456789012345E-7L),
         "-1,23456789012345*10^(-7)"},
        {"dezimal 1.23456789012345E-5", floatToDezimalStr(1.23456789012345E-5L),
         "1,23456789012345*10^(-5)"},
        {"dezimal 1E-200", floatToDezimalStr(1E-200L), "10^(-200)"},
        {"dezimal 1E-250", floatToDezimalStr(1E-250L), "10^(-250)"},
        {"dezimal 1E15", floatToDezimalStr(1E15L), "10^15"},
        {"dezimal 123", floatToDezimalStr(123.0L), "123"},
        {"bruch 0.75", bruch(0.75L), "3/4"},
        {"bruch -0.75", bruch(-0.75L), "-3/4"},
        {"bruch 1.25", bruch(1.25L), "5/4"},
        {"bruch -1.25", bruch(-1.25L), "-5/4"},
        // ten decimals are not 1/3: the value is a fraction only within its
        // own rounding
        {"bruch 0.3333333333", bruch(0.3333333333L), "0,3333333333"},
        {"bruch 2/3", bruch(2.0L / 3.0L), "2/3"},
        {"bruch 0.002", bruch(0.002L), "1/500"},
        {"bruch 0.001", bruch(0.001L), "1/1000"},
        {"bruch 2E-5", bruch(2E-5L), "1/50000"},
        {"bruch 5", bruch(5.0L), "5"},
        {"bruch -7", bruch(-7.0L), "-7"},
        {"bruch 0.1234", bruch(0.1234L), "0,1234"},
        {"bruch 1000", bruch(1000.0L), "1000"},
        {"bruch 0", bruch(0.0L), "0"},
        {"bruch 2.9999999999", bruch(2.9999999999L), "2,9999999999"},
        {"bruch pi", bruch(3.14159265358979324L), "3,14159265358979"},
        {"bruch 1E-7", bruch(1E-7L), "1/10000000"},
        {"bruch 1,2345E-7", bruch(1.2345E-7L), "1,2345*10^(-7)"},
        // closer to 0 than the fraction search looks: a decimal, not 0,
        // unless rounding left it (the number model's 0)
        {"bruch 1E-10", bruch(1E-10L), "10^(-10)"},
        {"bruch -2,5E-12", bruch(-2.5E-12L), "-2,5*10^(-12)"},
        {"bruch 3 + 1E-10", bruch(3.0L + 1E-10L), "3,0000000001"},
        {"bruch 1E-17", bruch(1E-17L), "0"},
        {"bruch 2147483647", bruch(2147483647.0L), "2147483647"},
        {"bruch 3E9", bruch(3E9L), "3000000000"},
        {"bruch 2000000000.5", bruch(2000000000.5L), "2000000000,5"},
        {"dezimal 0.75", zahlToStr(alsDezimalZahl, 0.75L), "0,75"},
        {"stellen bruch", zahlToStrStellen(alsBruch, 2, 0.75L), "3/4"},
        {"stellen dezimal", zahlToStrStellen(alsDezimalZahl, 2, 0.1234L), "0,12"},
        {"stellen bruch ohne Bruch", zahlToStrStellen(alsBruch, 3, 0.1234L), "0,123"},
        {"gerundet 2 2.5", floatToStrGerundet(2, 2.5L), "2,50"},
        {"gerundet 2 3.0", floatToStrGerundet(2, 3.0L), "3"},
        {"gerundet 2 0.125", floatToStrGerundet(2, 0.125L), "0,13"},
        {"gerundet 0 2.5", floatToStrGerundet(0, 2.5L), "3"},
        {"gerundet 6 -1/3", floatToStrGerundet(6, -1.0L / 3.0L), "-0,333333"},
        {"gerundet 6 nearly 3", floatToStrGerundet(6, 3.0L + 1E-17L), "3"},
        // shown numbers have the power-of-ten form, never E
        {"gerundet 2 1E15", floatToStrGerundet(2, 1E15L), "10^15"},
        {"gerundet 2 -1E30", floatToStrGerundet(2, -1E30L), "-10^30"},
        {"stellen 2 whole 5,159E18", floatToStrStellen(2, 5159236862172540000.0L), "5,15923686217254*10^18"},
        {"stellen 2 1,5E17", floatToStrStellen(2, 1.5E17L + 0.25L), "1,5*10^17"},
        {"stellen 4 pi", floatToStrStellen(4, 3.14159265358979324L), "3,1416"},
        // a value of 10^(-17) shows the digits its decimals give; a residue
        // that they would show as zeros is the whole 0
        {"stellen 18 5E-17", floatToStrStellen(18, 5E-17L), "0,000000000000000050"},
        {"stellen 18 -1,5E-17", floatToStrStellen(18, -1.5E-17L), "-0,000000000000000015"},
        {"stellen 2 4E-17", floatToStrStellen(2, 4E-17L), "0"},
        {"stellen 2 -4E-17", floatToStrStellen(2, -4E-17L), "0"},
        {"stellen 2 0,001", floatToStrStellen(2, 0.001L), "0,00"},
        {"stellen 2 -0", floatToStrStellen(2, -0.0L), "0"},
        {"stellen 2 nearly 5", floatToStrStellen(2, 5.0L - 0x1p-61L), "5"},
        // six decimals would write a value other than 0 as zero
        {"oder Potenz 6 6E-8", floatToStrStellenOderPotenz(6, 6E-8L), "6*10^(-8)"},
        {"oder Potenz 6 -4,9E-7", floatToStrStellenOderPotenz(6, -4.9E-7L), "-4,9*10^(-7)"},
        {"oder Potenz 6 1,25E-12", floatToStrStellenOderPotenz(6, 1.25E-12L), "1,25*10^(-12)"},
        {"oder Potenz 2 0,004", floatToStrStellenOderPotenz(2, 0.004L), "0,004"},
        // fewer than four significant digits in six decimals: the digits
        // the decimals give, as a decimal or in the power-of-ten form
        {"oder Potenz 6 6E-7", floatToStrStellenOderPotenz(6, 6E-7L), "6*10^(-7)"},
        {"oder Potenz 6 0,0003", floatToStrStellenOderPotenz(6, 0.0003L), "0,0003"},
        {"oder Potenz 6 wa", floatToStrStellenOderPotenz(6, 4.24264068711929E-5L), "4,242641*10^(-5)"},
        {"oder Potenz 6 e", floatToStrStellenOderPotenz(6, 2.82842712474619E-6L), "2,828427*10^(-6)"},
        {"oder Potenz 6 0,000423456789", floatToStrStellenOderPotenz(6, 0.000423456789L), "0,0004234568"},
        {"oder Potenz 6 0,00123456", floatToStrStellenOderPotenz(6, 0.00123456L), "0,001235"},
        {"oder Potenz 6 -0,000042", floatToStrStellenOderPotenz(6, -4.2E-5L), "-4,2*10^(-5)"},
        // a whole value is written alike whether or not it is whole to the
        // last bit
        {"oder Potenz 6 5", floatToStrStellenOderPotenz(6, 5.0L), "5"},
        {"oder Potenz 6 5 + 1E-12", floatToStrStellenOderPotenz(6, 5.0L + 1E-12L), "5"},
        {"oder Potenz 6 -5 - 1E-12", floatToStrStellenOderPotenz(6, -5.0L - 1E-12L), "-5"},
        {"oder Potenz 6 5,0000005", floatToStrStellenOderPotenz(6, 5.0000005L), "5,000001"},
        {"oder Potenz 6 1E15 + 0,25", floatToStrStellenOderPotenz(6, 1E15L + 0.25L), "1000000000000000"},
        {"oder Potenz 6 -1/3", floatToStrStellenOderPotenz(6, -1.0L / 3.0L), "-0,333333"},
        {"oder Potenz 6 3", floatToStrStellenOderPotenz(6, 3.0L), "3"},
        {"oder Potenz 6 0", floatToStrStellenOderPotenz(6, 0.0L), "0"},
        {"oder Potenz 6 -0", floatToStrStellenOderPotenz(6, -0.0L), "0"},
        // no absolute floor: the area 6*10^(-18) of a triangle of sides
        // 3, 4, 5 times 10^(-9) keeps its digits
        {"oder Potenz 6 1E-17", floatToStrStellenOderPotenz(6, 1E-17L), "10^(-17)"},
        {"oder Potenz 6 -6E-18", floatToStrStellenOderPotenz(6, -6E-18L), "-6*10^(-18)"},
        // from 10^16 on the power-of-ten form, never E
        {"oder Potenz 6 1E20", floatToStrStellenOderPotenz(6, 1E20L), "10^20"},
        {"oder Potenz 6 6E20", floatToStrStellenOderPotenz(6, 6E20L), "6*10^20"},
        {"oder Potenz 6 1E16", floatToStrStellenOderPotenz(6, 1E16L), "10^16"},
        {"oder Potenz 6 whole of 16 digits", floatToStrStellenOderPotenz(6, 6283185307179586.0L),
         "6,28318530717959*10^15"},
        {"oder Potenz 6 -4,33E23", floatToStrStellenOderPotenz(6, -4.33012701892219E23L),
         "-4,33012701892219*10^23"},
        {"oder Potenz 6 2E-300", floatToStrStellenOderPotenz(6, 2E-300L), "2*10^(-300)"},
        {"bruchToStr 3/1", bruchToStr({3, 1}), "3"},
        {"bruchToStr 4/4", bruchToStr({4, 4}), "1"},
        {"bruchToStr -2/2", bruchToStr({-2, 2}), "-1"},
        {"bruchToStr 0/5", bruchToStr({0, 5}), "0"},
        {"bruchToStr -3/4", bruchToStr({-3, 4}), "-3/4"},
        {"fakultaet 0", fakultaetAlsText(0), "1"},
        {"fakultaet -3", fakultaetAlsText(-3), "1"},
        {"fakultaet 5", fakultaetAlsText(5), "120"},
        {"fakultaet 20", fakultaetAlsText(20), "2,43290200817664E18"},
        // from 40 on the product itself, not Stirling's 8,14...E47
        {"fakultaet 40", fakultaetAlsText(40), "8,15915283247898E47"},
        {"fakultaet 100", fakultaetAlsText(100), "9,33262154439442E157"},
        {"fakultaet 170", fakultaetAlsText(170), "7,257415615308E306"},
        {"fakultaet 1000", fakultaetAlsText(1000), "4,02387260077094E2567"},
        {"fakultaet 1754", fakultaetAlsText(1754), "1,97926189010501E4930"},
        {"fakultaet 1755", fakultaetAlsText(1755), "INF"},
    };
    // EXPECT instead of ASSERT keeps the loop going, so one run reports each wrong row.
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(f.text, f.erwartet);
    }
}

// Ties go away from zero, values beyond the target type stop at its limits, and NaN becomes 0.
// Converting an out-of-range long double directly to an integer type is undefined in C++, so the
// limits have to be handled before the cast.
TEST(Utils, Rounding)
{
    // Both expected results belong to the same x, because the two widths part as soon as x leaves
    // the 32-bit range: 1E12 stops at the limit for one and stays exact for the other.
    struct Fall {
        long double x;
        std::int32_t integer;
        std::int64_t int64;
    };
    constexpr auto i32max = std::numeric_limits<std::int32_t>::max();
    constexpr auto i32min = std::numeric_limits<std::int32_t>::min();
    constexpr auto i64max = std::numeric_limits<std::int64_t>::max();
    constexpr auto i64min = std::numeric_limits<std::int64_t>::min();
    // 2147483646.6 reaches the 32-bit maximum by rounding, not by being cut off.
    // 9223372036854775807 - 0.5 needs all 64 bits of the mantissa and is a tie that must land on
    // the 64-bit maximum without passing it. The negative counterpart -9223372036854775807 lies
    // one above the minimum and must not be pulled down to it.
    const Fall faelle[] = {
        {2.5L, 3, 3},
        {-2.5L, -3, -3},
        {2.4999L, 2, 2},
        {-0.4L, 0, 0},
        {1E12L, i32max, 1000000000000},
        {-1E12L, i32min, -1000000000000},
        {2147483646.6L, i32max, 2147483647},
        {-1E30L, i32min, i64min},
        {1E30L, i32max, i64max},
        {9223372036854775807.0L, i32max, i64max},
        {9223372036854775807.0L - 0.5L, i32max, i64max},
        {-9223372036854775807.0L, i32min, -9223372036854775807},
        {std::numeric_limits<long double>::quiet_NaN(), 0, 0},
    };
    for (const Fall& f : faelle) {
        // The cast serves the message alone. The two rows just below 2^63 look alike in it,
        // although the calls receive different values.
        SCOPED_TRACE(static_cast<double>(f.x));
        EXPECT_EQ(rundeInteger(f.x), f.integer);
        EXPECT_EQ(rundeInt64(f.x), f.int64);
    }
    // These are exact comparisons: the result must be the same long double that the literal 2.35L
    // yields, so a result one unit beside it fails.
    EXPECT_EQ(rundeAufStellen(2, 2.345L), 2.35L);
    EXPECT_EQ(rundeAufStellen(0, -2.5L), -3.0L);
    EXPECT_EQ(rundeAufStellen(3, 1.0L / 3.0L), 0.333L);
}

// A conversion that succeeds puts the sign into the numerator and returns true; one that fails
// returns false and leaves the target untouched. Numerator and denominator have to fit into 32
// bits.
TEST(Utils, Fractions)
{
    // 7/7 is no result of the calls below, so it reveals whether the target was written.
    TBruch b{7, 7};
    EXPECT_TRUE(dezimalZahlToBruch(b, -0.75L));
    EXPECT_EQ(b, (TBruch{-3, 4}));
    // 2/3 - 5 is -4 - 1/3, so the whole part has to be folded back in: -(4*3 + 1)/3 = -13/3. The
    // subtraction also rounds away low bits of 2/3, and the fraction must still be found.
    EXPECT_TRUE(dezimalZahlToBruch(b, 2.0L / 3.0L - 5.0L));
    EXPECT_EQ(b, (TBruch{-13, 3}));
    // The 32-bit range is not symmetric: -2^31 is accepted here, while +2^31 heads the list of
    // refused values below.
    EXPECT_TRUE(dezimalZahlToBruch(b, -2147483648.0L));
    EXPECT_EQ(b, (TBruch{std::numeric_limits<std::int32_t>::min(), 1}));

    // Refused for different reasons: the first two are whole but outside 32 bits, 2000000000.5
    // would need the numerator 4000000001, and 0.1234 and 1/1001 are not taken as fractions
    // although their parts are small. NaN and infinity must come back as a plain false.
    const long double abgelehnt[] = {
        2147483648.0L, -2147483649.0L, 0.1234L, 2000000000.5L, 1.0L / 1001.0L,
        std::numeric_limits<long double>::quiet_NaN(),
        std::numeric_limits<long double>::infinity()};
    for (long double x : abgelehnt) {
        SCOPED_TRACE(static_cast<double>(x));
        // Reset on each pass, so that a write by one refused value cannot hide behind the next.
        b = {7, 7};
        EXPECT_FALSE(dezimalZahlToBruch(b, x));
        EXPECT_EQ(b, (TBruch{7, 7}));
    }

    // 6/(-4) has the common divisor 2, and the minus moves to the numerator, giving -3/2. The
    // denominator therefore ends up positive.
    std::int64_t z = 6;
    std::int64_t n = -4;
    bool gekuerzt = false;
    bruchKuerzen(z, n, gekuerzt);
    EXPECT_TRUE(gekuerzt);
    EXPECT_EQ(z, -3);
    EXPECT_EQ(n, 2);
    // gekuerzt is still true from the call before, so the false expected below shows that the
    // function sets the flag even when both parts are 0.
    z = 0;
    n = 0;
    bruchKuerzen(z, n, gekuerzt);  // no division by zero
    EXPECT_FALSE(gekuerzt);
    z = 3;
    n = 5;
    bruchKuerzen(z, n, gekuerzt);
    EXPECT_FALSE(gekuerzt);

    // The upper bound belongs to the range: 5 lies inside 4 to 5, 3 does not.
    EXPECT_TRUE(ausserhalbIntegerBereich(3, 4, 5));
    EXPECT_FALSE(ausserhalbIntegerBereich(5, 4, 5));
}

// A value known exactly keeps its digits in the fraction form where the
// fraction search would take it for 0; a computed residue that small is
// still written as the fraction 0.
TEST(Utils, ExactValuesAreNeverWrittenAsTheFraction0)
{
    using enum TZahlDarstellung;
    const struct {
        long double x;
        const char* genau;
    } faelle[] = {
        {1E-17L, "10^(-17)"}, {-2.5E-25L, "-2,5*10^(-25)"}, {0, "0"}, {0.75L, "3/4"}, {-13.0L / 3, "-13/3"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.genau);
        EXPECT_EQ(zahlToStrGenau(alsBruch, f.x), f.genau);
        // For the decimal form the exact variant has nothing to add, so it must agree with
        // floatToDezimalStr character for character.
        EXPECT_EQ(zahlToStrGenau(alsDezimalZahl, f.x), floatToDezimalStr(f.x));
    }
    // The counterpart to the first row of the table. Callers choose between the two functions by
    // whether their value is known exactly or was computed.
    EXPECT_EQ(zahlToStr(alsBruch, 1E-17L), "0");
}

// The fraction form decides on the value within its own rounding, at every
// scale: a fraction computed in 80 bits is found, a value 10^(-10) beside a
// fraction or a whole number is not that fraction. "" means no fraction:
// the decimal form.
TEST(Utils, FractionWithinTheValuesOwnRounding)
{
    const long double drittel = 1.0L / 3.0L;
    // At 1/3 one step of nextafter is 2^(-65), about 2.7E-20. Twenty steps make roughly 5.4E-19
    // and must still count as 1/3; 2000 steps make roughly 5.4E-17 and must not. The accepted
    // distance has to stay between these two.
    long double drittelVerschoben = drittel;  // 1/3 twenty units off
    for (int i = 0; i < 20; ++i)
        drittelVerschoben = std::nextafter(drittelVerschoben, 1.0L);
    long double drittelWeitVerschoben = drittel;  // and 2000 units off
    for (int i = 0; i < 2000; ++i)
        drittelWeitVerschoben = std::nextafter(drittelWeitVerschoben, 1.0L);
    // volatile forces the sums to be computed at run time from stored 80-bit values. Without it
    // the compiler could fold 0.1 + 0.2 in advance, and the rounding error under test might never
    // arise.
    const volatile long double eins = 1, zehntel = 0.1L, zweiZehntel = 0.2L;
    // Several rows turn on the 32-bit limit: 1E-9/3 would need the denominator 3000000000 and
    // 1E12+1/3 the numerator 3000000000001, whereas 2E8+1/3 fits as 600000001/3 and 2147483.647
    // just fits with the largest numerator. The rows beside whole numbers and simple fractions
    // catch a fixed tolerance that is too wide.
    const struct {
        const char* name;
        long double x;
        const char* bruch;
    } faelle[] = {
        {"1+1E-10", eins + 1E-10L, ""},
        {"1-1E-10", eins - 1E-10L, ""},
        {"-1-1E-10", -eins - 1E-10L, ""},
        {"1/2+1E-12", 0.5L + 1E-12L, ""},
        {"2/7+1E-10", 2.0L / 7.0L + 1E-10L, ""},
        {"1/3", drittel, "1/3"},
        {"-1/3", -drittel, "-1/3"},
        {"2/7", 2.0L / 7.0L, "2/7"},
        {"0,1+0,2", zehntel + zweiZehntel, "3/10"},
        {"1/3 twenty units off", drittelVerschoben, "1/3"},
        {"1/3 2000 units off", drittelWeitVerschoben, ""},
        {"1", eins, "1"},
        // 10^(-9) scale
        {"1E-9/3", 1E-9L / 3.0L, ""},
        {"2E-9", 2E-9L, "1/500000000"},
        {"2E-9+1E-20", 2E-9L + 1E-20L, ""},
        {"1,00001", 1.00001L, "100001/100000"},
        // 10^8 .. 10^12 scale
        {"2E8+1/3", 2E8L + drittel, "600000001/3"},
        {"2E8+1/3+1E-7", 2E8L + drittel + 1E-7L, ""},
        {"3000000,001", 3000000.001L, ""},  // 3000000001/1000 needs 33 bits
        {"2147483,647", 2147483.647L, "2147483647/1000"},
        {"1E12+1/3", 1E12L + drittel, ""},
        {"1E12", 1E12L, ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Where no fraction is expected, the decimal text comes from the function itself, so this
        // test checks the choice of form; the digits are pinned in NumberTexts.
        const std::string erwartet = *f.bruch != '\0' ? std::string(f.bruch) : floatToDezimalStr(f.x);
        EXPECT_EQ(zahlToStr(TZahlDarstellung::alsBruch, f.x), erwartet);
        EXPECT_EQ(zahlToStrGenau(TZahlDarstellung::alsBruch, f.x), erwartet);
        TBruch b;
        // The conversion and the text must agree on whether a fraction exists. A whole number
        // counts as one, with denominator 1.
        EXPECT_EQ(dezimalZahlToBruch(b, f.x), *f.bruch != '\0');
    }
}

// A value known exactly is written from its rational: the fraction when it
// has one, else its decimal rounded once, even where the rounded value is
// 1/3 in 80 bits.
TEST(Utils, ExactValuesAreWrittenFromTheirRational)
{
    // The two-argument constructor of mpq_class does not reduce, and GMP expects canonical
    // operands, so new rows must be written in lowest terms. The sum 1/3 + 10^(-25) differs from
    // 1/3 by far less than one unit of an 80-bit value; only the rational can tell them apart. Its
    // denominator is given as text because 10^25 exceeds 64 bits.
    const struct {
        mpq_class q;
        const char* bruch;
    } faelle[] = {
        {mpq_class(3, 10), "3/10"},
        {mpq_class(-13, 3), "-13/3"},
        {mpq_class(1, 1000), "1/1000"},
        {mpq_class(1, 50000), "1/50000"},
        {mpq_class(2147483647), "2147483647"},
        {mpq_class(1, 3) + mpq_class(1, mpz_class("10000000000000000000000000")), ""},
        {mpq_class(10000000001, 10000000000), ""},
        {mpq_class(1, 1001), ""},
        {mpq_class(3000000001, 1000), ""},
        {mpq_class(3000000000), ""},
        {mpq_class(3000000000001, 3), ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.q.get_str());
        const std::string dezimal = floatToDezimalStr(gerundet(f.q));
        EXPECT_EQ(zahlToStrExakt(TZahlDarstellung::alsBruch, f.q), *f.bruch != '\0' ? f.bruch : dezimal);
        EXPECT_EQ(zahlToStrExakt(TZahlDarstellung::alsDezimalZahl, f.q), dezimal);
    }
}

TEST(Utils, DivisorsAndMultiples)
{
    // kgv is wider than its operands because a least common multiple can be nearly as large as
    // their product.
    struct Fall {
        std::int32_t a, b, ggt;
        std::int64_t kgv;
    };
    // Divisor and multiple are not negative, whatever the signs. With one operand 0 the divisor is
    // the absolute value of the other and the multiple is 0; two zeros give 0 for both, so kgV
    // must not divide by the divisor unchecked. The neighbours 2147483647 and 2147483646 have no
    // common factor, and their full product 4611686011984936962 still fits into 64 bits.
    const Fall faelle[] = {
        {12, 18, 6, 36},
        {4, -6, 2, 12},
        {-4, 6, 2, 12},
        {-4, -6, 2, 12},
        {7, 0, 7, 0},
        {0, -7, 7, 0},
        {0, 0, 0, 0},
        {1, 1, 1, 1},
        {17, 5, 1, 85},
        {2147483647, 2147483646, 1, 4611686011984936962},
        {-2147483647, 2147483647, 2147483647, 2147483647},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a << ", " << f.b);
        EXPECT_EQ(ggT(f.a, f.b), f.ggt);
        EXPECT_EQ(kgV(f.a, f.b), f.kgv);
        // The 64-bit version runs on the same rows, so the two widths cannot drift apart.
        EXPECT_EQ(ggTInt64(f.a, f.b), f.ggt);
    }

    struct Fall64 {
        std::int64_t a, b, rest, ggt;
    };
    constexpr auto i64max = std::numeric_limits<std::int64_t>::max();
    constexpr auto i64min = std::numeric_limits<std::int64_t>::min();
    // The remainder takes the sign of the dividend, as with the C++ operator: -17 and 5 give -2,
    // 17 and -5 give 2. Two cases need care because the plain operator is undefined there: the
    // minimum with -1, expected as 0, and a divisor of 0, expected to hand back the dividend. In
    // the last but two row 2^62 = 2^40 * 2^22, and 2^22 leaves 1 when divided by 3, so the
    // remainder is 2^40.
    const Fall64 faelle64[] = {
        {17, 5, 2, 1},
        {-17, 5, -2, 1},
        {17, -5, 2, 1},
        {i64max, 10, 7, 1},
        {i64max - 1, i64max - 3, 2, 2},
        {i64max, i64max - 1, 1, 1},
        {i64min, -1, 0, 1},
        {i64min + 1, i64max, 0, i64max},
        {4611686018427387904, 3298534883328, 1099511627776, 1099511627776},  // 2^62, 3*2^40
        {9000000000000000000, 0, 9000000000000000000, 9000000000000000000},
        {-9000000000000000000, 0, -9000000000000000000, 9000000000000000000},
    };
    for (const Fall64& f : faelle64) {
        SCOPED_TRACE(testing::Message() << f.a << ", " << f.b);
        EXPECT_EQ(int64Rest(f.a, f.b), f.rest);
        EXPECT_EQ(ggTInt64(f.a, f.b), f.ggt);
    }
}

TEST(Utils, FactorialsAndBinomials)
{
    // Starts as true so that the false below proves the first call cleared it.
    bool fehler = true;
    EXPECT_EQ(fakultaetInt64(0, fehler), 1);
    EXPECT_FALSE(fehler);
    EXPECT_EQ(fakultaetInt64(5, fehler), 120);
    EXPECT_EQ(fakultaetInt64(18, fehler), 6402373705728000);
    EXPECT_FALSE(fehler);
    // The accepted range ends at 18, before int64 itself would overflow, since even 20! fits. From
    // 19 on fehler is the thing to look at; the return value is not checked here.
    fakultaetInt64(19, fehler);
    EXPECT_TRUE(fehler);
    // Cleared by hand, otherwise the error of the call before would make the check for -1 pass by
    // itself.
    fehler = false;
    fakultaetInt64(-1, fehler);
    EXPECT_TRUE(fehler);

    // fallend is n*(n-1)*... with k factors, and binom is that product divided by k!: for 10 and 7
    // it is 604800 / 5040 = 120. Both are compared exactly, so rounding on the way must not reach
    // the result.
    struct Fall {
        int n, k;
        long double binom, fallend;
    };
    const Fall faelle[] = {
        {5, 2, 10, 20},
        {5, 0, 1, 5},
        {5, 1, 5, 5},
        {5, 3, 10, 60},
        {10, 7, 120, 604800},
        {10, 10, 1, 3628800},
        {49, 6, 13983816, 10068347520},
        {60, 30, 118264581564861424.0L, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.n << ", " << f.k);
        EXPECT_EQ(binomialKoeffizient(f.n, f.k), f.binom);
        // 0 marks a row without an expected product: for 60 and 30 it would be about 3.1*10^49.
        if (f.fallend != 0) {
            EXPECT_EQ(fallendesProdukt(f.n, f.k), f.fallend);
        }
    }
}

TEST(Utils, LightensColours)
{
    // The expected values follow (2*c + 255) / 3 per channel, rounded down, which is a third of
    // the way to white: 10 gives 275/3 = 91, 100 gives 455/3 = 151, 200 gives 655/3 = 218. White
    // maps to itself.
    EXPECT_EQ(farbeAufhellen(rgbFarbe(255, 0, 0)), rgbFarbe(255, 85, 85));
    EXPECT_EQ(farbeAufhellen(clBlack), rgbFarbe(85, 85, 85));
    EXPECT_EQ(farbeAufhellen(clWhite), clWhite);
    EXPECT_EQ(farbeAufhellen(rgbFarbe(10, 100, 200)), rgbFarbe(91, 151, 218));
    // a system colour is resolved first: the white window background
    EXPECT_EQ(farbeAufhellen(static_cast<TColor>(0x80000005)), clWhite);
}

TEST(Utils, MessagesAndPrintingGoThroughTheServices)
{
    TDiensteRecorder recorder;
    // From here until the nullptr call at the end the services point at a local object, so
    // additions to this test belong before that call.
    installiereDienste(&recorder);

    meldung("Division durch 0");
    TImage bild(30, 20);
    bild.canvas.setPixel(1, 1, clRed);
    bildDrucken(bild);
    zeilenDrucken({"1. Zeile", "2. Zeile"});
    // An empty list is still passed on as a print job of its own; it appears as the empty second
    // entry expected below.
    zeilenDrucken({});
    // ASSERT, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(recorder.gedruckteBilder.size(), 1u);
    EXPECT_EQ(recorder.gedruckteBilder[0], bild.picture());
    const std::vector<std::vector<std::string>> zeilen = {{"1. Zeile", "2. Zeile"}, {}};
    EXPECT_EQ(recorder.gedruckteZeilen, zeilen);

    // With printing impossible, each of the two calls below reports its failure as a message,
    // which explains the repeated text in the expected list.
    recorder.druckenMoeglich = false;
    zeilenDrucken({"x"});
    bildDrucken(bild);
    const std::vector<std::string> meldungen = {"Division durch 0", "Fehler beim Drucken",
                                                "Fehler beim Drucken"};
    EXPECT_EQ(recorder.meldungen, meldungen);
    installiereDienste(nullptr);
}

// What the number text writes, the term reader reads back: the value of
// the written digits, within a few units in the last place (the power of
// ten and the product each round once), at every size. The power of ten
// itself comes from the library's pow, whose error grows with the
// exponent beyond a few hundred.
static void liestZurueck(const long double* werte, std::size_t anzahl)
{
    for (std::size_t i = 0; i < anzahl; ++i) {
        const long double x = werte[i];
        const std::string text = floatToDezimalStr(x);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find('E'), std::string::npos);
        long double geschrieben = 0;
        // The reference is the value of the written digits, not x: the text is shortened, so 1/3
        // could not come back exactly. This leaves only the reader's own error to be measured. A
        // failing ASSERT leaves this helper and skips the remaining values.
        ASSERT_TRUE(zahlAusText(allgemeinerZahlText(x), geschrieben));
        long double gelesen = 0;
        ASSERT_TRUE(strToFloatOderTerm(text, gelesen));
        // The size of the decimal exponent. A table must not contain 0: its logarithm is infinite,
        // the tolerance would become NaN and the comparison would fail.
        const long double hoch = std::fabs(std::log10(std::fabs(geschrieben)));
        // Eight units are allowed up to an exponent of 100, then proportionally more: 1.7E4000
        // gets 8 * 40, about 320 units.
        const long double ulps = 8 * std::max(1.0L, hoch / 100);
        EXPECT_LE(std::fabs(gelesen - geschrieben), std::fabs(geschrieben) * ulps * std::numeric_limits<long double>::epsilon())
            << allgemeinerZahlText(gelesen);
    }
}

TEST(Utils, NumberTextReadsBackThroughTheTermReader)
{
    // 1.7E4000 lies far outside the range of double, so a step through double anywhere between
    // writing and reading would be noticed.
    const long double werte[] = {
        2.13157871583333E-10L, 1.0597773519E-13L, 1.23456789012345E-5L, 0.1L, 1.0L / 3,
        123456.789L, 6E20L, -4.33012701892219E23L, 1E300L, 1.7E4000L, 9.99999999999999E-7L,
        -7.000000000000001E-16L,
    };
    liestZurueck(werte, std::size(werte));
}

// The same below 10^(-16): the term reader's zero rule is relative, so a
// tiny value written as a term reads back as itself.
TEST(Utils, TinyNumberTextReadsBackThroughTheTermReader)
{
    const long double werte[] = {
        3.5123456789E-16L, 1.5E-17L, 7.277E-37L, -1.12817809950197E-24L, 1E-201L, 2.5E-250L, 3.3E-4000L,
    };
    liestZurueck(werte, std::size(werte));
}

TEST(Utils, TextToNumber)
{
    long double x = 0;
    EXPECT_TRUE(strToFloatOderTerm("3,5", x));
    EXPECT_EQ(x, 3.5L);
    EXPECT_TRUE(strToFloatOderTerm("-1,5E-3", x));
    EXPECT_EQ(x, -1.5E-3L);
    // A term with a variable has no numeric value, and an empty text is no number either; both
    // must be reported by the return value. x is not examined after a failure.
    EXPECT_FALSE(strToFloatOderTerm("x+1", x));
    EXPECT_FALSE(strToFloatOderTerm("", x));
}

// --- the fraction search against trying every candidate ---------------------

void vergleichen(long double rest, int& treffer)
{
    // The slow search over the candidates is the reference. The hit is counted before the
    // comparison, so the totals checked at the end describe the inputs, not the behaviour of the
    // fast search.
    const auto erwartet = bruchSuchenAlleKandidaten(rest);
    const auto gefunden = bruchSuchen(rest);
    if (erwartet)
        ++treffer;
    ASSERT_EQ(gefunden.has_value(), erwartet.has_value())
        << "rest " << static_cast<double>(rest);
    if (erwartet) {
        // The fraction must be the same one, not merely another within the tolerance: where
        // several candidates are close enough, both searches have to make the same choice.
        ASSERT_EQ(*gefunden, *erwartet) << "rest " << static_cast<double>(rest);
    }
}

TEST(Utils, FractionSearchFindsWhatTryingEveryCandidateFinds)
{
    // The fixed seed repeats the same run with a given standard library. The distributions are
    // implementation-defined, so another library may draw other rests.
    std::mt19937_64 zufall(20240611);
    std::vector<long double> reste;

    // Near fractions p/q, on both sides of the tolerance and exactly at it.
    const long double tol = 1.0L / 1000000000.0L;
    std::uniform_int_distribution<int> nenner(1, 999);
    for (int k = 0; k < 160; ++k) {
        const int q = nenner(zufall);
        const int p = std::uniform_int_distribution<int>(0, q)(zufall);
        const long double f = static_cast<long double>(p) / static_cast<long double>(q);
        // The offsets lie inside, at and beyond the tolerance. Since f + d itself rounds, the next
        // value on either side is added too, which makes 18 rests for each fraction.
        for (long double d : {0.0L, 0.5L * tol, tol, -tol, 2.0L * tol, -0.999999L * tol}) {
            const long double r = f + d;
            reste.push_back(r);
            reste.push_back(std::nextafter(r, 2.0L));
            reste.push_back(std::nextafter(r, -2.0L));
        }
        // The rests where |f - r| < tol changes, above and below f.
        for (long double richtung : {2.0L, -2.0L}) {
            // Adding tol rounds, so the exact place where the comparison flips is not simply f +
            // tol. The walk starts one step towards f and moves outwards until the outcome
            // changes, then keeps the last value before and the first value after. If nothing
            // changes within 400 steps, no rest is added.
            long double r = std::nextafter(f + (richtung > 0 ? tol : -tol), -richtung);
            for (int schritt = 0; schritt < 400; ++schritt) {
                const long double weiter = std::nextafter(r, richtung);
                if ((std::fabs(f - r) < tol) != (std::fabs(f - weiter) < tol)) {
                    reste.push_back(r);
                    reste.push_back(weiter);
                    break;
                }
                r = weiter;
            }
        }
    }
    // Special places: tiny rests, rests near 1 and 1/2, large denominators.
    for (long double r : {tol, 1.5L * tol, 0.5L + tol, 0.5L - tol, 1.0L - tol, 1.0L - 2.0L * tol,
                          1.0L / 999.0L, 998.0L / 999.0L, 1.0L / 998.0L + tol,
                          500.0L / 999.0L - tol, 0.001L, 0.999L, 0.1234L, 0.3333333333L}) {
        reste.push_back(r);
        reste.push_back(std::nextafter(r, 2.0L));
        reste.push_back(std::nextafter(r, -2.0L));
    }
    // Random rests.
    std::uniform_real_distribution<double> gleich(0.0, 1.0);
    for (int k = 0; k < 150; ++k)
        reste.push_back(static_cast<long double>(gleich(zufall)));
    // Rests of large and negative numbers as the conversion makes them.
    for (long double x : {2147483647.5L, -2147483647.25L, 123456.789L, -3.75L, 1E9L + 1.0L / 7.0L,
                          -0.000123L, 7.0L, -2.0L / 3.0L}) {
        std::int64_t ganz = 0;
        long double rest = 0;
        // Takes the rests from the same split that the conversion uses, so they carry its real
        // rounding errors; the whole part is not needed.
        bruchGanzUndRest(x, ganz, rest);
        reste.push_back(rest);
    }

    int treffer = 0;
    for (long double r : reste) {
        vergleichen(r, treffer);
        vergleichen(-r, treffer);
    }
    // Both outcomes are well represented.
    EXPECT_GT(treffer, 1000);
    // Each rest is tried with both signs, so there are 2 * size comparisons, and more than 300 of
    // them must end without a fraction. Otherwise two searches that both find something
    // everywhere, or nothing anywhere, would agree without testing much.
    EXPECT_LT(treffer, static_cast<int>(2 * reste.size()) - 300);
}

}  // namespace

}  // namespace test_UtilsTest
