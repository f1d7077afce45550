#include "core/konstanteEingabe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace test_konstanteEingabeTest {

namespace {

// The exact value as "zaehler/nenner", or "-" when there is none.
std::string wert(const std::string& text)
{
    const std::optional<TExakterWert> w = exakterWert(text);
    if (!w)
        return "-";
    const auto zahl = [](__int128 z) {
        std::string s;
        const bool negativ = z < 0;
        if (negativ)
            z = -z;
        do {
            s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(z % 10)));
            z /= 10;
        } while (z != 0);
        return negativ ? "-" + s : s;
    };
    return zahl(w->zaehler) + "/" + zahl(w->nenner);
}

}  // namespace

TEST(ExakterWert, TermsOfNumbersAreReadExactly)
{
    const struct {
        const char* text;
        const char* erwartet;
    } faelle[] = {
        {"1000000000000001", "1000000000000001/1"},  // more digits than the scanner keeps
        {"+12345678901234567890", "12345678901234567890/1"},
        {"10^15+1", "1000000000000001/1"},
        {"10^15-0,0001", "9999999999999999999/10000"},
        {"999999999999999,5", "1999999999999999/2"},
        {"2*(10^15-3)/2", "999999999999997/1"},
        {"2^(-3)", "1/8"},
        {"(-2)^3", "-8/1"},
        {"-3+0,00001", "-299999/100000"},
        {"1,5*4", "6/1"},
        {"1/3+1/3+1/3", "1/1"},
        // Not exact or no number: the caller falls back to the rounded value.
        {"sqrt(4)", "-"},
        {"pi", "-"},
        {"x+1", "-"},
        {"1/0", "-"},
        {"0^0", "-"},
        {"2^(1/2)", "-"},
        {"10^40", "-"},
        {"(", "-"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(wert(f.text), f.erwartet) << f.text;
}

}  // namespace test_konstanteEingabeTest
