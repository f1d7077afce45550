#include "core/exakteZahl.h"
#include "core/Utils.h"
#include "core/termclss.h"
#include "tests/rechenUhr.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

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
        {"2^-2", "-"},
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
        {"1,", "1"},
        {"", "-"},
        {"(1+2", "-"},
        {"1E999999999", "-"},
        {"10^999999999", "-"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(alsText(exakterBruch(f.text)), f.exakt) << f.text;
}

// The 80-bit value nearest to m * 10^k, from the exact value.
long double zehnerWert(long m, int k)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    mpq_class q = k < 0 ? mpq_class(mpz_class(m), p) : mpq_class(mpz_class(m) * p);
    q.canonicalize();
    return gerundet(q);
}

// Within a few units in the last place of the 80-bit type.
void nahe(long double ist, long double soll, const std::string& text)
{
    EXPECT_LE(std::fabs(ist - soll), std::fabs(soll) * 0x1p-61L) << text << ": " << static_cast<double>(ist);
}

TEST(ExakteZahl, ENotationIsANumberWhereverItStands)
{
    const struct {
        const char* text;
        long double wert;
        const char* exakt;
    } faelle[] = {
        {"1E-20", zehnerWert(1, -20), "1/100000000000000000000"},
        {"2*1E-20", zehnerWert(2, -20), "1/50000000000000000000"},
        {"1+1E-20", 1.0L, "100000000000000000001/100000000000000000000"},
        {"1+1E2", 101.0L, "101"},
        {"2e-1", 0.2L, "1/5"},
        {"(1E3)^2", 1e6L, "1000000"},
        {"-1E-20*3", zehnerWert(-3, -20), "-3/100000000000000000000"},
        // Euler's number stays e where no digit follows it.
        {"2e", 2 * 2.71828182845904523536L, "-"},
        {"2*e", 2 * 2.71828182845904523536L, "-"},
        {"e^2", 7.38905609893065022723L, "-"},
        {"2exp(1)", 2 * 2.71828182845904523536L, "-"},
        // Every size the 80-bit type holds, alone or in a term.
        {"1E-301", zehnerWert(1, -301), nullptr},
        {"1E-4000", zehnerWert(1, -4000), nullptr},
        {"1,5E4000", zehnerWert(15, 3999), nullptr},
        {"2*1E-301", zehnerWert(2, -301), nullptr},
        {"10^(-301)", zehnerWert(1, -301), nullptr},
        {"1E-4000*3", zehnerWert(3, -4000), nullptr},
        // Whole numbers and short decimals as before.
        {"7", 7.0L, "7"},
        {"-2,5", -2.5L, "-5/2"},
        {"1/3", 1.0L / 3, "1/3"},
        {"3!", 6.0L, "6"},
        {"-5!+1", -119.0L, "-119"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        long double x = 0;
        ASSERT_TRUE(strToFloatOderTerm(f.text, x));
        nahe(x, f.wert, f.text);
        const auto q = exakterBruch(f.text);
        if (f.exakt != nullptr) {
            EXPECT_EQ(alsText(q), f.exakt);
        }
        if (q) {
            EXPECT_EQ(gerundet(*q), x);
        }
    }
}

TEST(ExakteZahl, BothReadersTakeATextAlikeOrRefuseItAlike)
{
    // Refused by the term reader, so without an exact value.
    for (const char* text : {"2^-2", "--1", "+-1", "1.5", "2**3", "1E4933", "1E99999999999999999999", "0^0",
                             "1/0", "10^5000", "2^20000", "(1+2", "1e5!", "x=1", "1,5e+3x"}) {
        long double x = 0;
        EXPECT_FALSE(strToFloatOderTerm(text, x)) << text;
        EXPECT_FALSE(exakterBruch(text)) << text;
    }
    // Read by both: a text has one grammar, one value. ^ groups to the
    // left in both ((2^3)^2), a sign binds weaker than ^ (-2^2 = -4).
    const struct {
        const char* text;
        const char* exakt;
    } gelesen[] = {
        {"2^3^2", "64"},   {"-2^2", "-4"},     {"2^(-2)", "1/4"},  {"-(2)", "-2"},  {",5", "1/2"},
        {"+3", "3"},       {"5,", "5"},        {"(-1)^3", "-1"},   {"1^30000", "1"}, {"(-1)^30001", "-1"},
        {"2(3+1)", "8"},   {"1/(1E-20)", "100000000000000000000"},
        {"0,1+0,2-0,3", "0"},
    };
    for (const auto& f : gelesen) {
        long double x = 0;
        ASSERT_TRUE(strToFloatOderTerm(f.text, x)) << f.text;
        EXPECT_EQ(alsText(exakterBruch(f.text)), f.exakt) << f.text;
        EXPECT_EQ(gerundet(*exakterBruch(f.text)), x) << f.text;
    }
}

// 10^k exactly.
mpq_class zehnHoch(long k)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
    return k < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// A number that is not 0 but too small for the 80-bit type is refused by
// the term reader, alone or in a term, as one too large is: it is never
// read as 0. The exact reader reads it as typed and tells that it lies
// beyond the range, beside numbers at 10^(-9), 1 and 10^12.
TEST(ExakteZahl, ATinyNumberIsExactOrRefusedNeverZero)
{
    const struct {
        const char* text;
        mpq_class wert;
    } faelle[] = {
        {"1E-5000", zehnHoch(-5000)},
        {"-2,5E-4990", mpq_class(-25) * zehnHoch(-4991)},
        {"2*1E-5000", 2 * zehnHoch(-5000)},
        {"1E-9+1E-5000", zehnHoch(-9) + zehnHoch(-5000)},
        {"1+(1E-5000)", 1 + zehnHoch(-5000)},
        {"1E12-1E-5000", zehnHoch(12) - zehnHoch(-5000)},
        {"1E-5000*1E4900", zehnHoch(-100)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        long double x = 17;
        EXPECT_FALSE(strToFloatOderTerm(f.text, x));
        const TExakteLesung l = exaktLesen(f.text);
        ASSERT_TRUE(l.wert);
        EXPECT_EQ(*l.wert, f.wert);
        EXPECT_TRUE(l.ausserhalb);
    }
    // In a term with a variable: the term reader refuses the number, the
    // reader of typed numbers keeps it as typed.
    for (const char* text : {"1E-9*x+1E-5000", "x-1E-5000", "1E12*x^2+(-1E-5000)"}) {
        SCOPED_TRACE(text);
        TTermTree baum(text);
        baum.build();
        EXPECT_EQ(baum.getErrorText(), "Zahlbereichsüber- oder unterschreitung");
        TTermTree exakt(text);
        std::unordered_map<const TBinTreeNode*, std::string> getippt;
        ASSERT_TRUE(mitGetipptenZahlenBauen(exakt, getippt));
        bool winzig = false;
        for (const auto& [knoten, zahl] : getippt)
            winzig = winzig || ((zahl == "1E-5000" || zahl == "-1E-5000") && TTermTree::knotenText(knoten) == "0");
        EXPECT_TRUE(winzig);
    }
}

// A random term of typed numbers with 1 to 40 significant digits (decimal
// comma or E notation), + - * /, small whole powers and brackets, written
// beside its exact value.
struct TZufallsTerm {
    std::string text;
    std::optional<mpq_class> wert;
};

TZufallsTerm zufallsZahl(std::mt19937_64& z)
{
    std::uniform_int_distribution<int> laenge(1, 40);
    std::uniform_int_distribution<int> ziffer(0, 9);
    std::uniform_int_distribution<int> form(0, 2);
    std::string ziffern;
    const int n = laenge(z);
    for (int i = 0; i < n; ++i)
        ziffern += static_cast<char>('0' + ziffer(z));
    mpq_class w(mpz_class(ziffern, 10));
    const auto zehn = [](int k) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
        return k < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
    };
    switch (form(z)) {
    case 0:
        return {ziffern, w};
    case 1: {
        const int komma = std::uniform_int_distribution<int>(1, n)(z);
        std::string t = ziffern;
        if (komma < n)
            t.insert(static_cast<std::size_t>(komma), ",");
        mpq_class q = w * zehn(komma - n);
        q.canonicalize();
        return {t, q};
    }
    default: {
        const int k = std::uniform_int_distribution<int>(-60, 60)(z);
        mpq_class q = w * zehn(k);
        q.canonicalize();
        return {ziffern + (k < 0 ? "E-" : "e+") + std::to_string(k < 0 ? -k : k), q};
    }
    }
}

TZufallsTerm zufallsTerm(std::mt19937_64& z, int tiefe)
{
    std::uniform_int_distribution<int> art(0, tiefe > 3 ? 0 : 6);
    switch (art(z)) {
    case 0:
    case 1: return zufallsZahl(z);
    case 2: {
        TZufallsTerm t = zufallsTerm(z, tiefe + 1);
        const int k = std::uniform_int_distribution<int>(-3, 3)(z);
        TZufallsTerm e{"(" + t.text + ")^" + (k < 0 ? "(" + std::to_string(k) + ")" : std::to_string(k)), {}};
        if (t.wert && !(*t.wert == 0 && k <= 0)) {
            mpq_class p(1);
            for (int i = 0; i < (k < 0 ? -k : k); ++i)
                p *= *t.wert;
            e.wert = k < 0 ? mpq_class(1 / p) : p;
        }
        return e;
    }
    default: {
        const TZufallsTerm l = zufallsTerm(z, tiefe + 1);
        const TZufallsTerm r = zufallsTerm(z, tiefe + 1);
        const char op = "+-*/"[std::uniform_int_distribution<int>(0, 3)(z)];
        TZufallsTerm e{"(" + l.text + ")" + op + "(" + r.text + ")", {}};
        if (l.wert && r.wert && !(op == '/' && *r.wert == 0)) {
            switch (op) {
            case '+': e.wert = *l.wert + *r.wert; break;
            case '-': e.wert = *l.wert - *r.wert; break;
            case '*': e.wert = *l.wert * *r.wert; break;
            default: e.wert = *l.wert / *r.wert; break;
            }
        }
        return e;
    }
    }
}

TEST(ExakteZahl, TermsOfTypedNumbersHaveTheirExactValue)
{
    std::mt19937_64 zufall(20261214);
    int mitWert = 0;
    for (int i = 0; i < 400; ++i) {
        const TZufallsTerm t = zufallsTerm(zufall, 0);
        const auto q = exakterBruch(t.text);
        long double x = 0;
        if (!t.wert) {
            // a division by 0 or 0 to a power below 1
            EXPECT_FALSE(q) << t.text;
            continue;
        }
        const long double r = gerundet(*t.wert);
        if (!std::isfinite(r) || (r != 0 && std::fabs(r) < std::numeric_limits<long double>::min())) {
            continue;  // beyond the 80-bit range: the term reader may refuse it
        }
        if (!strToFloatOderTerm(t.text, x)) {
            // An intermediate step beyond the range the term reader computes in.
            EXPECT_FALSE(q) << t.text;
            continue;
        }
        ASSERT_TRUE(q) << t.text;
        EXPECT_EQ(*q, *t.wert) << t.text;
        EXPECT_EQ(x, r) << t.text;
        ++mitWert;
    }
    EXPECT_GT(mitWert, 200);
}

// The work the exact reader does for a text, in milliseconds.
double dauer(const std::string& text, TExakteLesung& l)
{
    const auto anfang = RechenUhr::now();
    l = exaktLesen(text);
    return std::chrono::duration<double, std::milli>(RechenUhr::now() - anfang).count() / RechenUhr::langsamkeit;
}

TEST(ExakteZahl, TextsBeyondTheBoundsGiveUpAtOnce)
{
    const std::string eins = "1," + std::string(98, '0') + "1^20000";
    const std::string null = "0," + std::string(99998, '0') + "1^20000";
    const std::string bruch = "((10^3600+1)/10^3600)^20000";
    const std::string ziffern = "1," + std::string(2500, '3');
    const std::string potenzen = "1,5^20000/1,7^20000";
    for (const std::string& text : std::vector<std::string>{eins, null, bruch, ziffern, potenzen,
                                                            "0," + std::string(5000, '0') + "1",
                                                            "(10^(-4000))^20000"}) {
        SCOPED_TRACE(text.substr(0, 40));
        TExakteLesung l;
        // Computed, these numbers take minutes and gigabytes.
        EXPECT_LT(dauer(text, l), 1000.0);
        EXPECT_FALSE(l.wert);
        EXPECT_TRUE(l.zuGross);
        // The term reader reads them as always; only a value below its
        // smallest normal number is too small for it, not 0, a typed
        // number as a step.
        long double x = -1;
        const bool unterDemBereich = text == null || text == "0," + std::string(5000, '0') + "1" ||
                                     text == "(10^(-4000))^20000";
        EXPECT_EQ(strToFloatOderTerm(text, x), !unterDemBereich);
    }
    // Just inside the bounds the value is exact.
    TExakteLesung l;
    EXPECT_LT(dauer("0," + std::string(4998, '0') + "1", l), 1000.0);
    EXPECT_TRUE(l.wert);
    EXPECT_LT(dauer("(1/2)^20000", l), 1000.0);
    ASSERT_TRUE(l.wert);
    EXPECT_EQ(mpz_sizeinbase(l.wert->get_den().get_mpz_t(), 2), 20001u);
    // Not too large, only not rational: no exact value, no giving up.
    l = exaktLesen("sqrt(2)");
    EXPECT_FALSE(l.wert);
    EXPECT_FALSE(l.zuGross);
}

TEST(ExakteZahl, LongChainsOfSignsAndBracketsStayWithinTheStack)
{
    // The term reader takes a sign only at the start of the text or after
    // "(" or a relation: a long chain of signs is refused at its second.
    const std::string zeichen = std::string(100000, '-') + "1";
    EXPECT_FALSE(exakterBruch(zeichen));
    std::string klammern;
    for (int i = 0; i < 50000; ++i)
        klammern += "-(";
    klammern += "1" + std::string(50000, ')');
    EXPECT_FALSE(exakterBruch(klammern));
    std::string flach;
    for (int i = 0; i < 500; ++i)
        flach += "-(";
    flach += "1" + std::string(500, ')');
    EXPECT_EQ(alsText(exakterBruch(flach)), "1");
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
