// The comparison of recorded lines with lines made now: numbers within a
// few ulps of the 80-bit value or one unit of the 15th shown digit,
// everything else exact.

#include "korpusHilfe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace test_korpusHilfeTest {

namespace {

std::string hexText(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

TEST(KorpusVergleich, NumbersWithinTheirToleranceEverythingElseExact)
{
    struct TFall {
        const char* soll;
        const char* ist;
        bool gleich;
    };
    const TFall faelle[] = {
        // shown decimals: one unit of the 15th digit either way
        {"x=1,31695789692482 (1. Möglichkeit)", "x=1,31695789692483 (1. Möglichkeit)", true},
        {"x=1,31695789692482 (1. Möglichkeit)", "x=1,31695789692481 (1. Möglichkeit)", true},
        {"x=1,31695789692482 (1. Möglichkeit)", "x=1,31695789692484 (1. Möglichkeit)", false},
        {"x=1,31695789692482 (1. Möglichkeit)", "x=1,31695789692582 (1. Möglichkeit)", false},
        {"x=9,99999999999999E-5", "x=1E-4", true},
        {"0,5*x", "0,500000000000001*x", true},
        {"0,5*x", "0,50000000000001*x", false},
        {"2,5E-7", "2,50000000000001E-7", true},
        {"2,5E-7", "2,5E-8", false},
        {"1,5E20*x", "1,5E20*x", true},
        // the text around the numbers, signs, whole numbers and the count
        {"x=1,31695789692482 (1. Möglichkeit)", "y=1,31695789692482 (1. Möglichkeit)", false},
        {"x=1,31695789692482 (1. Möglichkeit)", "x=1,31695789692482 (2. Möglichkeit)", false},
        {"x=-1,31695789692482", "x=1,31695789692482", false},
        {"x^2+7", "x^2+8", false},
        {"EB\t0/0/0/0/0\t7\t", "EB\t0/0/0/0/0\t8\t", false},
        {"x=2", "x=2,00000000000001", false},
        {"1,5+x", "1,5+x+0,25", false},
        // hexadecimal values: ulpToleranz units in the last place
        {"[0x8.c9f53d5681854bbp-4]", "[0x8.c9f53d5681854bcp-4]", true},
        {"[0x8.c9f53d5681854bbp-4]", "[0x8.c9f53d5681854b3p-4]", true},
        {"[0x8.c9f53d5681854bbp-4]", "[0x8.c9f53d5681854b2p-4]", false},
        {"[0x8.c9f53d5681854bbp-4]", "[0x8.c9f53d5681854bbp-3]", false},
        {"[0x8.c9f53d5681854bbp-4]", "[-0x8.c9f53d5681854bbp-4]", false},
        {"[0x8p-2:1]", "[0x8p-2:2]", false},
        {"[0x8p-2]", "[0x8.000000000000001p-2]", true},
        {"[0x8p-2]", "[0x8.0000000000001p-2]", false},
        {"[0x0p+0]", "[0x8p-16000]", false},
    };
    for (const TFall& f : faelle)
        EXPECT_EQ(korpus::zeileGleich(f.soll, f.ist), f.gleich) << f.soll << " / " << f.ist;
}

// A value of the solver moved by 1e-12 in a recorded hexadecimal value,
// and the number shown from it, no longer match; one ulp does.
TEST(KorpusVergleich, AValueMovedBy1e12Differs)
{
    const long double x = std::acosh(2.0L);
    const std::string soll = "[" + hexText(x) + "]";
    EXPECT_TRUE(korpus::zeileGleich(soll, "[" + hexText(std::nextafter(x, 2.0L)) + "]"));
    EXPECT_FALSE(korpus::zeileGleich(soll, "[" + hexText(x * (1 + 1e-12L)) + "]"));
    EXPECT_FALSE(korpus::zeileGleich(soll, "[" + hexText(x + 1e-12L) + "]"));
}

// The record kept for step lines: its checksum holds the texts exactly,
// the numbers listed after it get the tolerance of shown numbers.
TEST(KorpusVergleich, StepLineRecordKeepsTextsAndComparesNumbers)
{
    const korpus::Zeilen schritte = {"Anwendung der Umkehrfunktion: x=arcosh(2)",
                                     "x=1,31695789692482 (1. Möglichkeit)",
                                     "Es existiert eine weitere Lösung:-1,31695789692482"};
    const std::string soll = korpus::schrittSumme(schritte);
    EXPECT_NE(soll.find(" 1,31695789692482 1,31695789692482"), std::string::npos) << soll;

    const auto mit = [&](std::size_t zeile, const std::string& neu) {
        korpus::Zeilen z = schritte;
        z[zeile] = neu;
        return korpus::schrittSumme(z);
    };
    EXPECT_TRUE(korpus::zeileGleich(soll, mit(1, "x=1,31695789692483 (1. Möglichkeit)")));
    EXPECT_FALSE(korpus::zeileGleich(soll, mit(1, "x=1,31695789692582 (1. Möglichkeit)")));
    EXPECT_FALSE(korpus::zeileGleich(soll, mit(1, "x=1,31695789692482 (2. Möglichkeit)")));
    EXPECT_FALSE(korpus::zeileGleich(soll, mit(0, "Anwendung der Umkehrfunktion: x=arcosh(3)")));
    EXPECT_FALSE(
        korpus::zeileGleich(soll, mit(2, "Es existiert eine weitere Lösung: -1,31695789692482")));
    EXPECT_FALSE(korpus::zeileGleich(soll, korpus::schrittSumme({schritte[0], schritte[1]})));
}

} // namespace

}  // namespace test_korpusHilfeTest
