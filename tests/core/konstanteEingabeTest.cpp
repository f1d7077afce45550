#include "core/exakteZahl.h"
#include "core/konstanteEingabe.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace test_konstanteEingabeTest {

namespace {

// The exact value as GMP writes it ("n" or "z/n"), or "-" when there is none.
std::string wert(const std::string& text)
{
    const std::optional<mpq_class> w = exakterBruch(text);
    return w ? w->get_str() : std::string("-");
}

}  // namespace

// The whole numbers the algebra tab reads (prime factors, divisors) are
// taken from the exact reader, so that a term beyond the digits of the
// 80-bit value keeps its value.
TEST(ExakterBruch, TermsTypedForWholeNumbersAreReadExactly)
{
    const struct {
        const char* text;
        const char* erwartet;
    } faelle[] = {
        {"1000000000000001", "1000000000000001"},  // more digits than the scanner keeps
        {"+12345678901234567890", "12345678901234567890"},
        {"10^15+1", "1000000000000001"},
        {"10^15-0,0001", "9999999999999999999/10000"},
        {"999999999999999,5", "1999999999999999/2"},
        {"2*(10^15-3)/2", "999999999999997"},
        {"2^(-3)", "1/8"},
        {"(-2)^3", "-8"},
        {"-3+0,00001", "-299999/100000"},
        {"1,5*4", "6"},
        {"1/3+1/3+1/3", "1"},
        {"10^40", "10000000000000000000000000000000000000000"},
        // Not exact or no number: the caller falls back to the rounded value.
        {"sqrt(4)", "-"},
        {"pi", "-"},
        {"x+1", "-"},
        {"1/0", "-"},
        {"2^(1/2)", "-"},
        {"(", "-"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(wert(f.text), f.erwartet) << f.text;
}

// A number field names a function the reader does not know, as a function
// field does; letters without a bracket stay a variable.
TEST(KonstanteLesen, AnUnknownFunctionIsNamed)
{
    const TKonstantenEingabe lg = konstanteLesen("lg(2)", "\"Stelle\"");
    EXPECT_FALSE(lg.ok);
    EXPECT_EQ(lg.meldung, "Unbekannte Funktion lg - als Logarithmen sind nur ln, log2 und log10 erlaubt");
    const TKonstantenEingabe tg = konstanteLesen("2*tg(1)", "\"Stelle\"");
    EXPECT_EQ(tg.meldung.rfind("Unbekannte Funktion tg - bekannte Funktionen: sin,", 0), 0u) << tg.meldung;
    EXPECT_EQ(konstanteLesen("a+1", "\"Stelle\"").meldung,
              "Die Eingabe bei \"Stelle\" darf keine Variable enthalten");
    EXPECT_EQ(eingabeFehlerText("lg(2)", "Ungültige Eingabe"), lg.meldung);
    EXPECT_EQ(eingabeFehlerText("2,,5", "Ungültige Eingabe"), "Ungültige Eingabe");
    EXPECT_TRUE(konstanteLesen("log10(100)", "\"Stelle\"").ok);
}

// A number field of the analysis tab (an interval bound, a place) refuses
// a number too small for the 80-bit type with the scanner's range message,
// alone or in a term, instead of taking it for 0; beside it the numbers at
// 10^(-9), 1 and 10^12 are read.
TEST(KonstanteLesen, ANumberBelowTheRangeIsRefusedNotZero)
{
    const std::string meldung = "Zahlbereichsüber- oder unterschreitung bei \"Stelle\"";
    for (const char* text : {"1E-5000", "-1E-5000", "1E-9+1E-5000", "1+1E-5000*2", "1E12*(1-1E-6000)", "1E5000"}) {
        SCOPED_TRACE(text);
        const TKonstantenEingabe e = konstanteLesen(text, "\"Stelle\"");
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.meldung, meldung);
    }
    const struct {
        const char* text;
        long double wert;
    } gelesen[] = {{"1E-9", 1E-9L}, {"1", 1}, {"1E12", 1E12L}, {"1E-4000", 1E-4000L}, {"0E-5000", 0}};
    for (const auto& f : gelesen) {
        SCOPED_TRACE(f.text);
        const TKonstantenEingabe e = konstanteLesen(f.text, "\"Stelle\"");
        ASSERT_TRUE(e.ok) << e.meldung;
        EXPECT_EQ(e.wert, f.wert);
    }
}

}  // namespace test_konstanteEingabeTest
