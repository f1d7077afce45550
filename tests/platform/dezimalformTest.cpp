// The 18-digit decimal form against the standard library's correctly
// rounded conversion, on random 80-bit values of every size the integer
// path takes and beyond, on halfway cases and at the powers of ten.

#include "platform/dezimalform.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test_dezimalformTest {

namespace {

// "d.ddd…e±x" of the library, 18 digits.
std::string bibliothek(long double x)
{
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 17);
    return fehler == std::errc{} ? std::string(puffer, ende) : std::string("?");
}

// The decimal form written the same way.
std::string alsText(const TDezimalform& d)
{
    if (d.ziffern.size() != 18)
        return "digits: " + d.ziffern;
    std::string s = d.negativ ? "-" : "";
    s += d.ziffern[0];
    s += '.';
    s += d.ziffern.substr(1);
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%+03d", d.exponent - 1);
    return s + exponent;
}

void vergleiche(long double x)
{
    if (x == 0)
        return;
    ASSERT_EQ(alsText(dezimalform18(x)), bibliothek(x)) << static_cast<double>(x);
}

}  // namespace

TEST(Dezimalform, RandomValuesOfEverySize)
{
    std::mt19937_64 zufall(7);
    std::uniform_int_distribution<int> exponent(-60, 70);
    for (int i = 0; i < 300000; ++i) {
        // A random 64-bit mantissa with its leading bit, times 2^exponent.
        const std::uint64_t m = zufall() | (std::uint64_t{1} << 63);
        long double x = std::ldexp(static_cast<long double>(m), exponent(zufall) - 63);
        if (i % 2 != 0)
            x = -x;
        vergleiche(x);
    }
    // Short decimals as typed, and their quotients (the factors of the
    // elimination steps).
    std::uniform_int_distribution<int> zehntel(-999, 999);
    for (int i = 0; i < 100000; ++i) {
        const long double a = zehntel(zufall) / 10.0L;
        const long double b = zehntel(zufall) / 100.0L;
        vergleiche(a);
        if (b != 0)
            vergleiche(a / b);
    }
}

TEST(Dezimalform, HalfwayCasesAndPowersOfTen)
{
    std::vector<long double> werte;
    // n + 1/2 with 18 digits before the point: the 19th digit is a 5 and
    // nothing follows, so the rounding goes to the even 18th digit.
    for (std::uint64_t n : {100000000000000000ULL, 100000000000000001ULL, 123456789012345678ULL,
                            999999999999999998ULL, 999999999999999999ULL})
        werte.push_back(static_cast<long double>(n) + 0.5L);
    // The same one and two places further: quarters and eighths.
    for (std::uint64_t n : {10000000000000000ULL, 12345678901234567ULL, 99999999999999999ULL})
        for (long double bruch : {0.25L, 0.75L, 0.125L, 0.375L, 0.05L})
            werte.push_back(static_cast<long double>(n) + bruch);
    // Around the powers of ten and the limits of the integer path.
    for (int k = -12; k <= 20; ++k) {
        const long double p = std::pow(10.0L, static_cast<long double>(k));
        for (long double w : {p, std::nextafter(p, 0.0L), std::nextafter(p, 2 * p)})
            werte.push_back(w);
    }
    werte.push_back(1e-10L);
    werte.push_back(std::nextafter(1e18L, 0.0L));
    werte.push_back(0.1L);
    werte.push_back(1.0L / 3);
    for (long double x : werte) {
        vergleiche(x);
        vergleiche(-x);
    }
}

TEST(Dezimalform, ZeroAndNonFiniteValuesHaveNoDigits)
{
    for (long double x : {0.0L, -0.0L, std::numeric_limits<long double>::infinity(),
                          std::numeric_limits<long double>::quiet_NaN()})
        EXPECT_TRUE(dezimalform18(x).ziffern.empty());
}

}  // namespace test_dezimalformTest
