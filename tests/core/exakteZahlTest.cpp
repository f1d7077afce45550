#include "core/exakteZahl.h"
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace test_exakteZahlTest {

namespace {

std::string alsText(const std::optional<mpq_class>& q)
{
    return q ? q->get_str() : "-";
}

TEST(ExakteZahl, LiteralsAndTermsKeepEveryDigit)
{
    const struct {
        const char* text;
        const char* exakt;
    } faelle[] = {
        {"0,1", "1/10"},
        {"-0,6", "-3/5"},
        {"333,333333333333333", "333333333333333333/1000000000000000"},
        {"12345,7", "123457/10"},
        {"1,5E-3", "3/2000"},
        {"2,5e+2", "250"},
        {"1/3", "1/3"},
        {"(1/3 - 1) * 3", "-2"},
        {"0,1 + 0,2 - 0,3", "0"},
        {"2^10", "1024"},
        {"2^-2", "1/4"},
        {"(2/3)^3", "8/27"},
        {" 7 / ( 2 * 7 ) ", "1/2"},
        {"-1000014,43", "-100001443/100"},
        {"0,000000000000000000000123456789012345678901", "123456789012345678901/1000000000000000000000000000000000000000000"},
        // Not built from number literals alone, or not a number.
        {"sqrt(2)", "-"},
        {"pi", "-"},
        {"x+1", "-"},
        {"1/0", "-"},
        {"0^-1", "-"},
        {"2^(1/2)", "-"},
        {"1,", "-"},
        {"", "-"},
        {"(1+2", "-"},
        {"1E999999999", "-"},
        {"10^999999999", "-"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(alsText(exakterBruch(f.text)), f.exakt) << f.text;
}

TEST(ExakteZahl, DeepNestingHasNoExactValueAndDoesNotOverflowTheStack)
{
    const std::string tief = std::string(100000, '(') + "1" + std::string(100000, ')');
    EXPECT_FALSE(exakterBruch(tief));
}

TEST(ExakteZahl, BinaryValuesAreExactAndRoundBackToThemselves)
{
    std::mt19937_64 zufall(20261214);
    std::uniform_real_distribution<double> mantisse(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-16000, 16000);
    for (int i = 0; i < 2000; ++i) {
        const long double x = std::ldexp(static_cast<long double>(mantisse(zufall)) +
                                              static_cast<long double>(mantisse(zufall)) * 0x1p-40L,
                                          exponent(zufall));
        EXPECT_EQ(gerundet(binaerwert(x)), x);
    }
    for (const long double x : {0.1L, -0.6L, 1e-4931L, std::numeric_limits<long double>::max(),
                                std::numeric_limits<long double>::denorm_min()})
        EXPECT_EQ(gerundet(binaerwert(x)), x);
    EXPECT_EQ(binaerwert(0.5L), mpq_class(1, 2));
    EXPECT_EQ(binaerwert(-3.0L), mpq_class(-3));
}

TEST(ExakteZahl, RoundingIsToNearestWithTiesToEven)
{
    // Decimal texts round as the program's own reader rounds them.
    for (const char* text : {"0,1", "-0,3", "12345,7", "2345,8", "0,000123", "1000001,0000005", "1/3", "-1768/441"}) {
        long double gelesen = 0;
        ASSERT_TRUE(strToFloatOderTerm(text, gelesen)) << text;
        EXPECT_EQ(gerundet(*exakterBruch(text)), gelesen) << text;
    }
    // 1 + 2^-64 lies halfway between 1 and the next 80-bit number: ties go
    // to the even mantissa, 1. Just above halfway goes up.
    mpq_class halb(1);
    mpq_class schritt(1);
    mpq_div_2exp(schritt.get_mpq_t(), schritt.get_mpq_t(), 64);
    EXPECT_EQ(gerundet(halb + schritt), 1.0L);
    EXPECT_EQ(gerundet(halb + schritt + schritt / 1000), 1.0L + 0x1p-63L);
    EXPECT_EQ(gerundet(-(halb + schritt * 3)), -(1.0L + 0x1p-62L));
    EXPECT_TRUE(std::isinf(gerundet(mpq_class(mpz_class("1" + std::string(5000, '0'))))));
}

TEST(ExakteZahl, TypedValuesAreFoundByTheirBinaryValue)
{
    TExakteEingaben e;
    long double a = 0;
    long double b = 0;
    ASSERT_TRUE(strToFloatOderTerm("0,1", a));
    ASSERT_TRUE(strToFloatOderTerm("1/3", b));
    e.merkenText(a, "0,1");
    e.merkenText(b, "1/3");
    e.merkenText(2.0L, "sqrt(4)");  // no exact value: not noted
    EXPECT_EQ(alsText(e.exakt(a)), "1/10");
    EXPECT_EQ(alsText(e.exakt(b)), "1/3");
    EXPECT_EQ(alsText(e.exakt(2.0L)), "-");
    EXPECT_EQ(alsText(e.exakt(0.0L)), "0");
    EXPECT_EQ(alsText(e.exakt(-0.0L)), "0");
    // Two texts that round to one 80-bit value have no exact value.
    e.merkenText(a, "0,1000000000000000000000001");
    EXPECT_EQ(alsText(e.exakt(a)), "-");
    // The same text twice is no conflict.
    e.merkenText(b, "1/3");
    EXPECT_EQ(alsText(e.exakt(b)), "1/3");
    e.leeren();
    EXPECT_EQ(alsText(e.exakt(b)), "-");
}


TEST(ExakteZahl, ARecordCarriesItsExactValuesOnlyWhileItHoldsTheirRoundedValues)
{
    // Two texts that round to one 80-bit value keep their own exact values.
    const mpq_class a = *exakterBruch("0,1");
    const mpq_class b = *exakterBruch("0,1000000000000000000000001");
    const TExakt ea = exaktGerundet({a});
    const TExakt eb = exaktGerundet({b});
    const long double w = gerundetWerte(ea)[0];
    ASSERT_EQ(w, gerundetWerte(eb)[0]);
    EXPECT_EQ(alsText(exaktWert(ea, 0, w)), "1/10");
    EXPECT_EQ(alsText(exaktWert(eb, 0, w)), b.get_str());
    // A number changed after the fact, an index beyond the record and a
    // number noted without a value have none.
    EXPECT_EQ(alsText(exaktWert(ea, 0, w + 1)), "-");
    EXPECT_EQ(alsText(exaktWert(ea, 1, w)), "-");
    const TExakt teil = exaktAnteil({2.0L, 3.0L}, {mpq_class(2), std::nullopt});
    EXPECT_EQ(alsText(exaktWert(teil, 0, 2.0L)), "2");
    EXPECT_EQ(alsText(exaktWert(teil, 1, 3.0L)), "-");
    EXPECT_EQ(alsText(exaktWert(TExakt{}, 0, 0.0L)), "-");
    // The exact part never decides whether two records are equal.
    EXPECT_TRUE(ea == TExakt{});
}

} // namespace

} // namespace test_exakteZahlTest
