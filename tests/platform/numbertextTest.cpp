/*
 * Checks the conversion between numbers and their texts with a decimal comma, in both directions.
 * The writers differ in form: general text with E, fixed decimals, and powers of ten for display
 * and for terms. The readers take such texts back, leave the caller's variable alone when they
 * refuse, and are compared with from_chars bit for bit. Most cases sit in tables where each row
 * pairs an input with the exact text or value expected, and SCOPED_TRACE names the row that fails.
 */
#include "platform/numbertext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <limits>
#include <vector>

namespace test_numbertextTest {

namespace {

struct TextFall {
    long double x;
    const char* text;
};

TEST(NumberText, GeneralText)
{
    // The plain form ends where the 15 digits no longer reach the comma: 999999999999999 stays as
    // it is, 1E15 takes an exponent. Downwards 0,0001 is the last power of ten written plainly,
    // and 0.00001 becomes 1E-5. Zeros at the end are dropped, and negative zero loses its sign.
    const TextFall faelle[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {-2.5L, "-2,5"},
        {0.5L, "0,5"},
        {0.1L, "0,1"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {0.0001L, "0,0001"},
        {0.00012345L, "0,00012345"},
        {0.00001L, "1E-5"},
        {2.5E-7L, "2,5E-7"},
        {-1E20L, "-1E20"},
        {1.5E20L, "1,5E20"},
        {1E-250L, "1E-250"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.0L, "999999999999999"},
        {-999999999999999.0L, "-999999999999999"},
        {-1000.0L, "-1000"},
        {1E15L, "1E15"},
        {1234567890123456.0L, "1,23456789012346E15"},
        // 15 significant digits, half up on the 18-digit form
        {1.234567890123445L, "1,23456789012345"},
        {1.2345678901234449L, "1,23456789012344"},
        {9.99999999999999999L, "10"},
        {0.999999999999999999L, "1"},
        {100.25L, "100,25"},
        {1.23456789012345E-13L, "1,23456789012345E-13"},
        {std::numeric_limits<long double>::infinity(), "INF"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(allgemeinerZahlText(f.x), f.text);
    }
}

TEST(NumberText, GeneralTextWithFewerDigits)
{
    struct Fall {
        long double x;
        int stellen;
        const char* text;
    };
    // The choice between plain and scientific form follows the rounded value and the digits asked
    // for. 99999999.5 with 8 digits rounds up to 100000000, which has nine places before the
    // comma, so the text is 1E8, while 12345678 still fits.
    const Fall faelle[] = {
        {0.1L * 3, 8, "0,3"},
        {1.0L / 3.0L, 8, "0,33333333"},
        {-2.0L / 3.0L, 8, "-0,66666667"},
        {12345678.0L, 8, "12345678"},
        {123456789.0L, 8, "1,2345679E8"},
        {99999999.5L, 8, "1E8"},
        {1E10L, 8, "1E10"},
        {2.5E-7L, 8, "2,5E-7"},
        {0.0001L, 8, "0,0001"},
        {1.25L, 2, "1,3"},
        {1.25L, 0, "1"},      // at least one digit
        {1.0L / 3.0L, 99, "0,333333333333333"},  // at most 15
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(allgemeinerZahlText(f.x, f.stellen), f.text);
    }
}

// The shown text: the general text with its scientific form as a power of
// ten.
TEST(NumberText, ShownTextHasNoE)
{
    EXPECT_EQ(anzeigeZahlText(123456789.0L, 8), "1,2345679*10^8");
    // A negative exponent gets brackets, so that its minus does not follow the power sign
    // directly.
    EXPECT_EQ(anzeigeZahlText(2.5E-7L, 8), "2,5*10^(-7)");
    // A leading factor of 1 is left out and only its sign stays: -1E10 gives -10^10, not -1*10^10.
    EXPECT_EQ(anzeigeZahlText(-1E10L, 8), "-10^10");
    EXPECT_EQ(anzeigeZahlText(1.0L / 3.0L, 8), "0,33333333");
    EXPECT_EQ(anzeigeZahlText(12345678.0L, 8), "12345678");
}

struct FestFall {
    long double x;
    // Counts decimals after the comma here, not significant digits as in the general text.
    int stellen;
    const char* text;
};

TEST(NumberText, FixedText)
{
    // Halves round away from zero, and a carry may add a place: 9.995 with 2 decimals gives 10,00.
    // A value that rounds to zero loses its minus, so -0.001 reads 0,00. A negative count of
    // decimals acts like 0, and 1E30 falls back to the scientific form.
    const FestFall faelle[] = {
        {2.5L, 2, "2,50"},
        {0.125L, 2, "0,13"},
        {-0.125L, 2, "-0,13"},
        {2.5L, 0, "3"},
        {3.0L, 2, "3,00"},
        {0.0L, 3, "0,000"},
        {-0.001L, 2, "0,00"},
        {0.005L, 2, "0,01"},
        {0.004L, 2, "0,00"},
        {0.6L, 0, "1"},
        {0.4L, 0, "0"},
        {9.995L, 2, "10,00"},
        {123456.789L, 6, "123456,789000"},
        {1.0L / 3.0L, 18, "0,333333333333333300"},  // at most 16 significant digits
        {1.0L / 3.0L, 25, "0,333333333333333300"},  // at most 18 decimals
        {1.5L, -1, "2"},
        {12345678901234.5678L, 2, "12345678901234,57"},
        {1E30L, 2, "1E30"},
    };
    for (const FestFall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(festerZahlText(f.x, f.stellen), f.text);
    }
}

TEST(NumberText, ReadsNumbersInTheProgramsFormat)
{
    struct Fall {
        const char* text;
        long double wert;
    };
    // Either side of the comma may be empty, but not both, and blanks or tabs around the number
    // are skipped.
    const Fall faelle[] = {
        {"3,5", 3.5L},     {"-2", -2.0L},      {"+7", 7.0L},
        {"1,5E-3", 1.5E-3L}, {"1,5e3", 1500.0L}, {"2E+2", 200.0L},
        {",5", 0.5L},      {"5,", 5.0L},       {"  42\t", 42.0L},
        {"0,1", 0.1L},     {"-0,000", 0.0L},   {"1E-5000", 0.0L},
        {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        // No row expects -99, so a reader that reports success without storing a value is noticed.
        long double x = -99;
        ASSERT_TRUE(zahlAusText(f.text, x));
        EXPECT_EQ(x, f.wert);
    }
}

TEST(NumberText, PlainNumbersReadAsFromCharsReadsThem)
{
    // Plain numbers take a shorter way than numbers with an exponent or
    // more digits; both must give the value from_chars gives for the same
    // digits with a point, bit for bit.
    std::mt19937_64 zufall(4711);
    for (int i = 0; i < 20000; ++i) {
        const int ziffern = 1 + static_cast<int>(zufall() % 20);
        // Ranges from 0 to ziffern. At both ends no comma is written, so whole numbers occur too:
        // with 3 digits, komma 1 or 2 splits them, 0 or 3 does not.
        const int komma = static_cast<int>(zufall() % static_cast<unsigned>(ziffern + 1));
        std::string text = zufall() % 3 == 0 ? "-" : (zufall() % 7 == 0 ? "+" : "");
        // from_chars accepts a leading minus but no plus, so the plus goes only into the text for
        // zahlAusText.
        std::string punkt = text == "-" ? "-" : "";
        for (int k = 0; k < ziffern; ++k) {
            if (k == komma && k > 0) {
                text += ',';
                punkt += '.';
            }
            const char c = static_cast<char>('0' + zufall() % 10);
            text += c;
            punkt += c;
        }
        long double erwartet = 0;
        const auto [ende, fehler] = std::from_chars(punkt.data(), punkt.data() + punkt.size(), erwartet);
        ASSERT_EQ(fehler, std::errc{}) << punkt;
        ASSERT_EQ(ende, punkt.data() + punkt.size()) << punkt;
        long double x = 0;
        ASSERT_TRUE(zahlAusText(text, x)) << text;
        // Compares the ten bytes that an 80-bit long double really uses; the rest of its storage
        // is padding with no fixed content. Unlike ==, this also tells -0 from 0, which a text
        // such as -0 can produce.
        EXPECT_EQ(std::memcmp(&x, &erwartet, 10), 0) << text;
    }
}

TEST(NumberText, RefusesEverythingElse)
{
    // The point is refused both as decimal sign and between thousands, and so is a number with
    // anything left over behind it. 1E5000 is well formed but too large for long double.
    const char* faelle[] = {
        "", "   ", "-", "+", ",", "3.5", "1.000", "1,000,5", "3,5x", "x3", "1E", "1E+",
        "1,5E-3,2", "INF", "nan", "1 000", "--1", "+-1", "1E5000", "-1E5000", "0x10", "½",
    };
    for (const char* text : faelle) {
        SCOPED_TRACE(text);
        long double x = 17;
        EXPECT_FALSE(zahlAusText(text, x));
        EXPECT_EQ(x, 17);
    }
}

// A number beyond the range of long double is told apart from a text that
// is no number, above as below: one that is not 0 never reads as 0. The
// lenient reader keeps taking a number below the range for 0.
TEST(NumberText, TellsNumbersBeyondTheRange)
{
    // Moves numbers out of range without an exponent: behind "0," and before a 1 the zeros make
    // 1E-5001, and behind "-1" they make -1E5000.
    const std::string nullen(5000, '0');
    const struct {
        std::string text;
        TZahlLesung lesung;
        long double wert;
    } faelle[] = {
        {"1E-5000", TZahlLesung::zuKlein, 0},
        {"-2,5E-6000", TZahlLesung::zuKlein, 0},
        {"1E-9*", TZahlLesung::unlesbar, 0},
        {"0," + nullen + "1", TZahlLesung::zuKlein, 0},
        {"1E-99999999999", TZahlLesung::zuKlein, 0},
        {"1E5000", TZahlLesung::zuGross, 0},
        {"-1" + nullen, TZahlLesung::zuGross, 0},
        {"1E-9", TZahlLesung::gelesen, 1E-9L},
        {"1", TZahlLesung::gelesen, 1},
        {"1E12", TZahlLesung::gelesen, 1E12L},
        {"1E-4000", TZahlLesung::gelesen, 1E-4000L},
        {"-1,5E4000", TZahlLesung::gelesen, -1.5E4000L},
        {"0E-5000", TZahlLesung::gelesen, 0},
        {"0," + nullen, TZahlLesung::gelesen, 0},
        {"1.5", TZahlLesung::unlesbar, 0},
        {"", TZahlLesung::unlesbar, 0},
    };
    for (const auto& f : faelle) {
        // Cut to 20 characters, since some texts hold 5000 zeros.
        SCOPED_TRACE(f.text.substr(0, 20));
        long double x = 17;
        EXPECT_EQ(zahlAusTextPruefen(f.text, x), f.lesung);
        EXPECT_EQ(x, f.lesung == TZahlLesung::gelesen ? f.wert : 17);
        long double y = 17;
        // The lenient reader parts from the strict one only at zuKlein, where it returns true and
        // stores 0 while the strict one leaves 17 in place.
        EXPECT_EQ(zahlAusText(f.text, y), f.lesung == TZahlLesung::gelesen || f.lesung == TZahlLesung::zuKlein);
        EXPECT_EQ(y, f.lesung == TZahlLesung::gelesen ? f.wert : f.lesung == TZahlLesung::zuKlein ? 0 : 17);
    }
}

TEST(NumberText, GeneralTextReadsBack)
{
    // What the program writes it can read again, to 15 digits.
    const long double werte[] = {0.1L, -2.5E-7L, 1.5E20L, 1.0L / 7.0L, 123456.789L, 6.02214076E23L};
    for (long double w : werte) {
        const std::string text = allgemeinerZahlText(w);
        SCOPED_TRACE(text);
        long double x = 0;
        ASSERT_TRUE(zahlAusText(text, x));
        // Compares the quotient, so one tolerance fits 1E-7 as well as 1E23. Rounding to 15 digits
        // changes a value by at most 5 parts in 1E15, which is below the limit. None of the values
        // may be 0.
        EXPECT_NEAR(static_cast<double>(x / w), 1.0, 1e-14);
    }
}

// A number in a term keeps all 15 digits in the power-of-ten form too,
// is never written "0" when it is not 0, and is bracketed on request only
// where it is a product.
TEST(NumberText, TermNumberText)
{
    struct Fall {
        long double x;
        const char* text;
        const char* geklammert;
    };
    // Brackets go around the whole power-of-ten form, its sign included, even where the factor 1
    // is left out. A plain negative number such as -2,5 stays without them.
    const Fall faelle[] = {
        {0.0L, "0", "0"},
        {0.5L, "0,5", "0,5"},
        {-2.5L, "-2,5", "-2,5"},
        {0.0001L, "0,0001", "0,0001"},
        {0.00001L, "10^(-5)", "(10^(-5))"},
        {-0.00001L, "-10^(-5)", "(-10^(-5))"},
        {2.5E-7L, "2,5*10^(-7)", "(2,5*10^(-7))"},
        {1.23456789012345E-13L, "1,23456789012345*10^(-13)", "(1,23456789012345*10^(-13))"},
        {5.19683784164527E-5L, "5,19683784164527*10^(-5)", "(5,19683784164527*10^(-5))"},
        {2.61294346021862E-602L, "2,61294346021862*10^(-602)", "(2,61294346021862*10^(-602))"},
        {-1E20L, "-10^20", "(-10^20)"},
        {1.5E20L, "1,5*10^20", "(1,5*10^20)"},
        {1234567890123456.0L, "1,23456789012346*10^15", "(1,23456789012346*10^15)"},
        {123456789012345.0L, "123456789012345", "123456789012345"},
        {std::numeric_limits<long double>::infinity(), "INF", "INF"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(termZahlText(f.x), f.text);
        EXPECT_EQ(termZahlText(f.x, true), f.geklammert);
    }
}

// The one writer of the power-of-ten form rounds (never cuts) to the digits
// asked for, carries into the exponent, and keeps every value other than 0
// down to the smallest subnormal.
TEST(NumberText, PowerOfTenWriter)
{
    struct Fall {
        long double x;
        int stellen;
        const char* text;
    };
    const long double kleinste = std::numeric_limits<long double>::denorm_min();
    // Rounding comes before the exponent is fixed: -9.96E20 with 2 digits becomes 10E20 and is
    // written -10^21. Zeros at the end go, so 1.0597773519E-13 with 4 digits gives 1,06 and not
    // 1,060. This writer keeps the power even for 2.5, as 2,5*10^0; only 0 is written without one.
    const Fall faelle[] = {
        {2.13157871583333E-10L, 15, "2,13157871583333*10^(-10)"},
        {2.131578715833336E-10L, 15, "2,13157871583334*10^(-10)"},
        {1.0597773519E-13L, 15, "1,0597773519*10^(-13)"},
        {1.0597773519E-13L, 4, "1,06*10^(-13)"},
        {3.5999E-16L, 2, "3,6*10^(-16)"},
        {9.9999999E-7L, 7, "10^(-6)"},
        {-9.96E20L, 2, "-10^21"},
        {6E20L, 15, "6*10^20"},
        {4.33012701892219E23L, 15, "4,33012701892219*10^23"},
        {2.5L, 3, "2,5*10^0"},
        {1E-201L, 15, "10^(-201)"},
        {1.5E-4000L, 15, "1,5*10^(-4000)"},
        {kleinste, 15, "3,64519953188247*10^(-4951)"},
        {-kleinste, 3, "-3,65*10^(-4951)"},
        {std::numeric_limits<long double>::max(), 15, "1,18973149535723*10^4932"},
        {0.0L, 15, "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(potenzZahlText(f.x, f.stellen), f.text);
    }
    EXPECT_EQ(potenzZahlText(-2.5E-7L, 15, true), "(-2,5*10^(-7))");
    EXPECT_EQ(termZahlText(1E-201L), "10^(-201)");
    EXPECT_EQ(termZahlText(kleinste), "3,64519953188247*10^(-4951)");
}

// The texts of non-finite values are found as words of their own, in a
// line of results as much as alone; words that merely contain the letters
// are not.
TEST(NumberText, FindsTheTextsOfNonFiniteValues)
{
    const long double gross = std::numeric_limits<long double>::max();
    // Doubling the largest finite value overflows to infinity with the matching sign.
    for (long double x : {gross * 2, -gross * 2, std::numeric_limits<long double>::quiet_NaN()}) {
        SCOPED_TRACE(allgemeinerZahlText(x));
        EXPECT_TRUE(zeigtNichtEndlicheZahl(allgemeinerZahlText(x)));
        EXPECT_TRUE(zeigtNichtEndlicheZahl("Näherungswert der Bogenlänge: " + festerZahlText(x, 3)));
    }
    struct Fall {
        const char* text;
        bool treffer;
    };
    // Upper and lower case count alike. Signs, brackets, blanks, = and ; may stand next to the
    // word, but a letter or digit may not: -inf is found, 2INF and Info are not.
    for (const Fall& f : std::vector<Fall>{{"S(1;NAN)", true},
                                           {"x=-inf", true},
                                           {"Inf", true},
                                           {"A=INF cm²", true},
                                           {"1,5E4000", false},
                                           {"Info", false},
                                           {"Infinitesimal", false},
                                           {"Nanometer", false},
                                           {"Kanal", false},
                                           {"2INF", false},
                                           {"Zahlbereichsüberschreitung im Algorithmus", false},
                                           {"", false}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(zeigtNichtEndlicheZahl(f.text), f.treffer);
    }
}

TEST(NumberText, ReadsWholeNumbers)
{
    std::int64_t x = 0;
    EXPECT_TRUE(ganzzahlAusText(" -15 ", x));
    EXPECT_EQ(x, -15);
    EXPECT_TRUE(ganzzahlAusText("+9223372036854775807", x));
    EXPECT_EQ(x, std::numeric_limits<std::int64_t>::max());
    // 9223372036854775808 is one more than the largest 64-bit value and must be refused, not
    // wrapped around.
    for (const char* text : {"", "-", "9223372036854775808", "1,5", "12a", "+-3"}) {
        SCOPED_TRACE(text);
        // Set again for each text, so every refusal is checked for leaving the variable untouched.
        x = 3;
        EXPECT_FALSE(ganzzahlAusText(text, x));
        EXPECT_EQ(x, 3);
    }
}

}  // namespace

}  // namespace test_numbertextTest
