#include "core/termclss.h"
#include "core/termclss_intern.h"

#include "termclssTestHilfe.h"

#include "core/Utils.h"
#include "core/baseClss.h"
#include "core/eingabeZahl.h"
#include "platform/services.h"

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace test_termclss_computeTest {

namespace {

constexpr long double pi = 3.1415926535897932385L;
constexpr long double e = 2.71828182845904523536L;

class TermValueTest : public TDiensteAufzeichnung {};

TEST_F(TermValueTest, valuesOfValidTerms)
{
    struct Fall {
        const char* term;
        long double x;
        long double wert;
        long double toleranz; // relative; 0: exactly equal
    };
    const Fall faelle[] = {
        {"2+3*4", 0, 14, 0},
        {"2^3^2", 0, 64, 0},
        {"8/4/2", 0, 1, 0},
        {"-x^2", 3, -9, 0},
        {"-2^2", 0, -4, 0},
        {"(-3)^2", 0, 9, 0},
        {"2(x+1)", 2, 6, 0},
        {"(x-1)(x+1)", 3, 8, 0},
        {"0,1+0,2-0,3", 0, 0, 0},
        {"sin(pi)", 0, 0, 0},
        {"cos(pi/2)", 0, 0, 0},
        {"(-2)^3", 0, -8, 0},
        {"(-1)^101", 0, -1, 0},
        {"(-1)^100", 0, 1, 0},
        {"0^3", 0, 0, 0},
        {"1^(10^18)", 0, 1, 0},
        {"2^(-2)", 0, 0.25L, 0},
        {"x^0,5", 4, 2, 1e-17L},
        {"e^(-x^2)", 1, 1 / e, 1e-17L},
        {"exp(1)", 0, e, 1e-17L},
        {"exp(2x)", 1, e * e, 1e-17L},
        {"sign(10^(-17))", 0, 1, 0},
        {"sign(-3)", 0, -1, 0},
        {"arccot(0)", 0, pi / 2, 0},
        {"arccot(-1)", 0, -pi / 4, 1e-17L},
        {"tan(1,5707)", 0, std::tan(1.5707L), 1e-9L},
        {"sec(0)", 0, 1, 0},
        {"csc(pi/2)", 0, 1, 0},
        {"log2(8)", 0, 3, 1e-17L},
        {"log10(1000)", 0, 3, 1e-17L},
        {"sqrt3(8)", 0, 2, 1e-17L},
        // the cube root is odd and defined for every real number
        {"sqrt3(-8)", 0, -2, 1e-17L},
        {"sqrt3(x)", -0.001L, -0.1L, 1e-17L},
        {"sqrt3(x)", -1e-300L, -1e-100L, 1e-17L},
        {"sqrt3(x)", 1e300L, 1e100L, 1e-17L},
        {"sqrt3(x^2)", -27, 9, 1e-17L},
        {"sqrt(abs(x))", -9, 3, 0},
        {"ln(e^2)", 0, 2, 1e-17L},
        {"5!", 0, 120, 0},
        {"2pi", 0, 2 * pi, 0},
        {"x/2+y", 3, 4.5L, 0},
        {"arctan(1)", 0, pi / 4, 1e-17L},
        {"arcsin(1)+arccos(1)", 0, pi / 2, 1e-17L},
        {"sinh(0)+cosh(0)+tanh(0)", 0, 1, 0},
        {"coth(1)", 0, 1 / std::tanh(1.0L), 1e-17L},
        {"arsinh(0)+arcosh(1)+artanh(0)", 0, 0, 0},
        {"arcoth(2)", 0, std::atanh(0.5L), 1e-17L},
        {"arsech(1)", 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        ASSERT_TRUE(baum->noError()) << baum->getErrorText();
        const long double w = baum->treeValue(f.x);
        EXPECT_TRUE(baum->noError()) << baum->getErrorText();
        if (f.toleranz == 0) {
            EXPECT_EQ(w, f.wert);
        } else {
            EXPECT_LE(std::fabs(w - f.wert), f.toleranz * std::fmax(1.0L, std::fabs(f.wert)))
                << static_cast<double>(w);
        }
    }
}

TEST_F(TermValueTest, undefinedValuesAreErrors)
{
    struct Fall {
        const char* term;
        int nummer;
    };
    const Fall faelle[] = {
        {"1/(x-x)", 6},      {"1/0", 6},           {"0^(-1)", 6},
        {"0^0", 8},          {"(-8)^(1/3)", 13},   {"(x-9)^(1/3)", 13},
        {"(-2)^(2^40)", 13}, {"10^5000", 12},      {"0,5^(-100000)", 12},
        {"2^(10^19)", 12},   {"2^(-10^19)", 51},   {"tan(pi/2)", 20},
        {"tan(-pi/2)", 20},  {"cot(0)", 21},       {"cot(pi)", 21},
        {"sqrt(-1)", 7},     {"ln(0)", 9},         {"ln(-1)", 9},
        {"log10(-2)", 9},    {"arcsin(2)", 22},    {"arccos(-1,5)", 23},
        {"arcosh(0,5)", 32}, {"artanh(1)", 33},    {"arcoth(1)", 34},
        {"coth(0)", 31},     {"sinh(20000)", 50},  {"cosh(-20000)", 50},
        {"1754!*1754!", 12}, {"1754!*60+1754!*60", 12}, {"1754!*60-(-1754!*60)", 12},
        {"arcsec(0,5)", 23}, {"x^2=4", 10},
        // below the smallest normal number a value is too small, never 0;
        // a quotient that overflows is too large, not a division by 0
        {"0,5^100000", 51},  {"2^(-100000)", 51},  {"1/10^(-4940)", 12},
        {"10^(-x*4940)", 51}, {"e^(-12000)", 51},  {"10^4000/10^(-1000)", 12},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        ASSERT_TRUE(baum->noError()) << baum->getErrorText();
        const long double w = baum->treeValue(1.0L);
        EXPECT_FALSE(baum->noError());
        EXPECT_EQ(baum->termTreeError.number, f.nummer);
        EXPECT_EQ(baum->getErrorText(), TTermTree::errorText(f.nummer));
        EXPECT_EQ(baum->getErrorPosition(), 0);
        if (f.nummer == 10) {
            EXPECT_EQ(w, 0);
        }
    }
}

// b^(-n) for a whole n >= 1 rounded once to 80 bits (to nearest, ties to
// even), by whole-number division; nullopt below the smallest normal
// number.
std::optional<long double> genauerKehrwert(long double b, unsigned long n)
{
    int exp2 = 0;
    const long double f = std::frexp(std::fabs(b), &exp2);
    const mpz_class m(std::to_string(static_cast<unsigned long long>(std::ldexp(f, 64))));
    // |b| = m * 2^(exp2 - 64), so |b|^(-n) = 2^(-(exp2 - 64) * n) / m^n
    mpz_class nenner;
    mpz_pow_ui(nenner.get_mpz_t(), m.get_mpz_t(), n);
    const long skala = -(static_cast<long>(exp2) - 64) * static_cast<long>(n);
    // q = floor(2^s / nenner) with exactly 64 bits
    const long s = static_cast<long>(mpz_sizeinbase(nenner.get_mpz_t(), 2)) + 63;
    mpz_class zaehler = 1;
    mpz_mul_2exp(zaehler.get_mpz_t(), zaehler.get_mpz_t(), static_cast<mp_bitcnt_t>(s));
    mpz_class q, r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), zaehler.get_mpz_t(), nenner.get_mpz_t());
    long verschiebung = skala - s;
    if (mpz_sizeinbase(q.get_mpz_t(), 2) > 64) {
        r += (q % 2) * nenner;
        q /= 2;
        ++verschiebung;
    }
    const int vergleich = cmp(2 * r, nenner);
    if (vergleich > 0 || (vergleich == 0 && q % 2 != 0))
        ++q;
    const long double v = std::ldexp(static_cast<long double>(std::stold(q.get_str())), static_cast<int>(verschiebung));
    if (v < LDBL_MIN)
        return std::nullopt;
    const bool negativ = b < 0 && n % 2 != 0;
    return negativ ? -v : v;
}

// A negative whole exponent gives the exact value rounded once; below the
// smallest normal number it is too small (51), never 1/infinity = 0.
TEST_F(TermValueTest, negativeWholeExponentsAreRoundedOnce)
{
    struct Fall {
        const char* term;
        long double basis;
        unsigned long bis;
    };
    const Fall faelle[] = {
        {"10^(-x)", 10, 4940}, {"3^(-x)", 3, 300},  {"e^(-x)", e, 11400},
        {"0,1^(-x)", 0.1L, 40}, {"(-7)^(-x)", -7, 60}, {"0,999^(-x)", 0.999L, 200},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        ASSERT_TRUE(baum->noError());
        const unsigned long schritt = f.bis > 5000 ? 97 : f.bis > 1000 ? 7 : 1;
        for (unsigned long n = 1; n <= f.bis; n += schritt) {
            const long double w = baum->treeValue(static_cast<long double>(n));
            const std::optional<long double> soll = genauerKehrwert(f.basis, n);
            if (soll) {
                EXPECT_TRUE(baum->noError()) << n;
                EXPECT_EQ(w, *soll) << n;
            } else {
                EXPECT_EQ(baum->termTreeError.number, 51) << n;
            }
            baum->resetError();
        }
    }
    // the edges: 10^(-4931) is a normal number, 10^(-4932) is below them
    auto baum = gebauterTerm("10^(-x)");
    EXPECT_EQ(baum->treeValue(4931), *genauerKehrwert(10, 4931));
    EXPECT_TRUE(baum->noError());
    baum->treeValue(4932);
    EXPECT_EQ(baum->termTreeError.number, 51);
    baum->resetError();
    // a power of 2 is exact down to the smallest normal number
    baum = gebauterTerm("2^(-x)");
    EXPECT_EQ(baum->treeValue(16382), LDBL_MIN);
    EXPECT_TRUE(baum->noError());
    baum->treeValue(16383);
    EXPECT_EQ(baum->termTreeError.number, 51);
    baum->resetError();
    // a value too large from a small basis: 0,5^(-16384)
    baum = gebauterTerm("0,5^(-x)");
    EXPECT_EQ(baum->treeValue(16383), std::ldexp(1.0L, 16383));
    baum->treeValue(16384);
    EXPECT_EQ(baum->termTreeError.number, 12);
}

// A value outside the range is decided by what the result would be, not
// by where the first intermediate left the range: the same at a single
// point, over a whole curve and by the walk of the rules.
TEST_F(TermValueTest, valuesOutsideTheRangeAreDecidedByTheResult)
{
    struct Fall {
        const char* term;
        long double x;
        int nummer;       // 0: the value below
        long double wert; // relative tolerance 1e-18
    };
    const Fall faelle[] = {
        // a quotient by a value too small is too large, of either sign
        {"1/10^(-x)", 4940, 12, 0},
        {"1/(10^(-x))", 4933, 12, 0},
        // 10^4932 lies in the range, but 10^(-4932) does not: it is named
        {"1/(10^(-x))", 4932, 51, 0},
        {"-3/(-10)^(-x)", 4941, 12, 0},
        {"10^(-x)/10^(-x-1)", 4940, 51, 0},
        {"1/(e^(-x^2))", 200, 12, 0},
        // products and powers below the range: too small, never 0
        {"10^(-4000)*10^(-1000)", 0, 51, 0},
        {"x*10^(-4000)*10^(-1000)", 3, 51, 0},
        {"(10^(-3000))^2", 0, 51, 0},
        {"x^3", 1e-2000L, 51, 0},
        {"2^(-8200)*2^(-8200)", 0, 51, 0},
        {"10^(-4000)/10^1000", 0, 51, 0},
        {"1/x", 1.1e4932L, 51, 0},
        {"e^(-e^x)", 12000, 51, 0},
        {"10^(-5000)*0", 0, 51, 0},
        // beside a number whose last digit lies far above it, a value too
        // small drops out of a sum
        {"1+10^(-5000)", 0, 0, 1},
        {"e^(-x^2)+2", 200, 0, 2},
        {"x-10^(-x)", 5000, 0, 5000},
        {"cos(10^(-5000))", 0, 0, 1},
        {"2^(10^(-5000))", 0, 0, 1},
        {"ln(10^(-5000))", 0, 0, -11512.925464970228420089957273421821L},
        // where it could matter, or the result comes back into the range,
        // the first value outside the range is named
        {"10^(-5000)+10^(-4920)", 0, 51, 0},
        {"sqrt(10^(-5000))", 0, 51, 0},
        {"10^(-3000)*10^(-3000)*10^4000", 0, 51, 0},
        {"10^5000/10^4999-7", 0, 12, 0},
        {"10^5000-10^5000", 0, 12, 0},
        {"sin(10^5000)", 0, 12, 0},
        // far outside in one step
        {"10^(10^9)", 0, 12, 0},
        {"2^100000", 0, 12, 0},
        {"e^(-12000)", 0, 51, 0},
        {"e^(e^x)", 10, 12, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        ASSERT_TRUE(baum->noError()) << baum->getErrorText();
        const long double w = baum->treeValue(f.x);
        const int punkt = baum->termTreeError.number;
        std::vector<long double> xs(300, f.x);
        std::vector<long double> werte(xs.size());
        std::vector<int> fehler(xs.size());
        baum->treeValues(xs, werte, fehler);
        int walk = 0;
        const long double soll = termintern::baumWert(*baum, baum->root, f.x, walk);
        EXPECT_EQ(punkt, f.nummer);
        EXPECT_EQ(walk, f.nummer);
        EXPECT_EQ(fehler.front(), f.nummer);
        EXPECT_EQ(fehler.back(), f.nummer);
        if (f.nummer == 0) {
            EXPECT_LE(std::fabs(w - f.wert), 1e-18L * std::fabs(f.wert)) << static_cast<double>(w);
            EXPECT_EQ(w, soll);
            EXPECT_EQ(werte.back(), w);
        }
    }
}

TEST_F(TermValueTest, evaluationErrorTexts)
{
    EXPECT_EQ(TTermTree::errorText(6), "Division durch 0 oder durch eine Zahl nahe bei 0");
    EXPECT_EQ(TTermTree::errorText(8), "0^0 ist nicht definiert");
    EXPECT_EQ(TTermTree::errorText(10), "Gleichheitszeichen nicht zulässig");
    EXPECT_EQ(TTermTree::errorText(13), "Unzulässige negative Basis bzw. unzulässiger negativer Radikand");
    EXPECT_EQ(TTermTree::errorText(20),
              "Der tangens ist nicht im gesamten Zeichenbereich definiert bzw. der tangens ist an der "
              "errechneten Stelle nicht definiert");
    EXPECT_EQ(TTermTree::errorText(34),
              "Der arccotangens hyperbolicus ist nicht im gesamten Zeichenbereich definiert bzw. der "
              "arccotangens hyperbolicus ist an der errechneten Stelle nicht definiert");
    EXPECT_EQ(TTermTree::errorText(51), "Zahlbereichsunterschreitung (ein Wert ist zu klein, um damit zu rechnen)");
    EXPECT_EQ(TTermTree::errorText(52), zahlStellenMeldung);
    for (int n : {14, 19, 24, 30, 35, 49, 53})
        EXPECT_EQ(TTermTree::errorText(n), "") << n;
}

// A value is 0 only where it lies within the rounding of what it was
// computed from: tiny values of any size keep their value, leftovers of
// rounding in sums, differences and at the zeros of sin, cos, tan, cot and
// ln are 0, and a denominator that is such a leftover is a division by 0.
// Each point through the run of a single point and through the curve run.
TEST_F(TermValueTest, smallValuesStayAndRoundingLeftoversAreZero)
{
    struct Fall {
        const char* term;
        long double x;
        long double wert; // expected value (exactly 0 for the zeros)
        int fehler;
    };
    const Fall faelle[] = {
        {"10^(-20)*e^x", 0, 1e-20L, 0},
        {"10^(-20)*e^x", 1, 2.71828182845904523536e-20L, 0},
        {"1,5*10^(-17)", 0, 1.5e-17L, 0},
        {"2*10^(-20)", 0, 2e-20L, 0},
        {"e^(-x)", 40, 4.24835425529158899533e-18L, 0},
        {"1/99^12", 0, 1.12817809950196975908e-24L, 0},
        {"cos(x)/e^x", 100, 3.20789172046679240802e-44L, 0},
        {"10^(-20)+10^(-21)", 0, 1.1e-20L, 0},
        {"10^(-18)*x-10^(-18)", 3, 2e-18L, 0},
        {"sin(10^(-20))", 0, 1e-20L, 0},
        {"1/(10^(-20)*x)", 1, 1e20L, 0},
        {"(10^(-150))^2", 0, 1e-300L, 0},
        {"x^3", 1e-200L, 1e-600L, 0},
        {"(10^(-150))^(-2)", 0, 1e300L, 0},
        {"x^0,5", 1e-300L, 1e-150L, 0},
        {"sin(pi)", 0, 0, 0},
        {"cos(pi/2)", 0, 0, 0},
        {"tan(pi)", 0, 0, 0},
        {"cot(pi/2)", 0, 0, 0},
        {"sin(1000*pi)", 0, 0, 0},
        {"sin(x)", 3.14159265358979323846L, 0, 0},
        {"0,1+0,2-0,3", 0, 0, 0},
        {"-0,3+0,1+0,2", 0, 0, 0},
        {"sqrt(2)^2-2", 0, 0, 0},
        {"x^2-2", 1.41421356237309504880L, 0, 0},
        {"ln(sqrt(2)*sqrt(2)/2)", 0, 0, 0},
        {"1000*sin(pi)", 0, 0, 0},
        {"1/sin(pi)", 0, 0, 6},
        {"1/(0,1+0,2-0,3)", 0, 0, 6},
        {"1/(sqrt(2)^2-2)", 0, 0, 6},
        {"1/(x-1)", 1, 0, 6},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        ASSERT_TRUE(baum->noError()) << baum->getErrorText();
        const long double einzeln = baum->treeValue(f.x);
        EXPECT_EQ(baum->termTreeError.number, f.fehler);
        if (f.wert == 0)
            EXPECT_EQ(einzeln, 0) << static_cast<double>(einzeln);
        else
            EXPECT_LE(std::fabs(einzeln - f.wert), 1e-17L * std::fabs(f.wert))
                << static_cast<double>(einzeln);
        const std::vector<long double> xs(3, f.x);
        std::vector<long double> werte(3, -1);
        std::vector<int> fehler(3, -1);
        baum->treeValues(xs, werte, fehler);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_EQ(fehler[i], f.fehler);
            EXPECT_EQ(werte[i], f.fehler == 0 ? einzeln : 0);
        }
    }
}

// A sum or difference of the variable and a typed number that 80 bits hold
// exactly is their exact difference rounded once, however close the two
// lie: x-10^12 a few units of the last place beside 10^12 keeps that
// distance (it was 0 within the rounding of 10^12, and a sketch lost the
// zero 10^12 + 2*10^(-5) of a curve), and it is 0 only at 10^12 itself.
// Data that carry rounding still cancel to 0 (0,1+0,2-0,3 above). Through
// the single point, the curve run (short programs in blocks, longer ones
// point by point) and the walk of the tree.
TEST_F(TermValueTest, differencesOfExactOperandsKeepTheirValue)
{
    const long double g = 1e12L;
    const long double e = 0x1p-24L; // a unit of the last place at 10^12
    struct Fall {
        const char* term;
        long double x;
        long double wert;
    };
    const Fall faelle[] = {
        {"x-10^12", g + 2 * e, 2 * e},
        {"x-10^12", g, 0},
        {"10^12-x", g + 3 * e, -3 * e},
        {"x-0,5", 0.5L + 0x1p-63L, 0x1p-63L},
        {"x-2147483647", 2147483647.0L - 0x1p-32L, -0x1p-32L},
        {"(x-10^12)^3/(x-10^12)^2", g - 8 * e, -8 * e},
        {"x-10^12+0*x*x*x", g + 5 * e, 5 * e},
        // a number added before a function: ln(2^(-60)), not ln(0)
        {"ln(x+0,5)", -0.5L + 0x1p-60L, -60 * std::numbers::ln2_v<long double>},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        ASSERT_TRUE(baum->noError()) << baum->getErrorText();
        const long double einzeln = baum->treeValue(f.x);
        EXPECT_TRUE(baum->noError()) << baum->getErrorText();
        EXPECT_LE(std::fabs(einzeln - f.wert), 1e-18L * std::fabs(f.wert)) << static_cast<double>(einzeln);
        const std::vector<long double> xs(3, f.x);
        std::vector<long double> werte(3, -1);
        std::vector<int> fehler(3, -1);
        baum->treeValues(xs, werte, fehler);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            EXPECT_EQ(fehler[i], 0);
            EXPECT_EQ(werte[i], einzeln);
        }
        int walk = -1;
        EXPECT_EQ(termintern::baumWert(*baum, baum->root, f.x, walk), einzeln);
        EXPECT_EQ(walk, 0);
    }
}

// A sum, difference, product or whole power of values without rounding is
// itself one where its 80-bit value is its exact value at that point:
// 10^18+1 needs 60 bits, so 10^18+1-10^18 is 1, not 0 within the rounding
// of 10^18. Whether an operation came out exact is a matter of the point
// (x+10^18 is exact at x = 1, not at x = 10^(-9)); where one carries
// rounding, the zero bound still clears the leftovers
// ((x+1)^2-(x^2+2*x+1) at 10^(-9), 0,1+0,2-0,3). Through the single point,
// the curve run (blocks of 300 points; short programs in passes over
// blocks, longer ones point by point) and the walk of the tree.
TEST_F(TermValueTest, exactSumsAndProductsAsOperandsKeepTheirDifference)
{
    const long double g = 1e18L;
    struct Fall {
        const char* term;
        long double x;
        long double wert;
    };
    const Fall faelle[] = {
        {"10^18+1-10^18", 0, 1},
        {"x+10^18+1-10^18", 1, 2},
        {"x+10^18+1-10^18", 1e12L, 1e12L + 1},
        {"x-10^18-1+10^18", 2, 1},
        {"x-10^18-1+10^18", 1, 0},
        {"x-10^18-1+10^18", 1e12L, 1e12L - 1},
        {"x+1-x", g, 1},
        {"x+1-x", -g, 1},
        {"(x+1)*(x-1)-x*x", 1e9L, -1},
        {"(x+1)^2-(x^2+2*x)", 1e9L, 1},
        {"2*x+1-2*x", g / 2, 1},
        {"10^(-18)*(x+1-x)", g, 1e-18L},
        // rounded data or rounded operations: their leftovers are 0
        {"0,1+0,2-0,3", 0, 0},
        {"(x+1)^2-(x^2+2*x+1)", 1e-9L, 0},
        {"(x+1)^2-(x^2+2*x+1)", 1e9L, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term + std::string(" at ") + std::to_string(static_cast<double>(f.x)));
        auto baum = gebauterTerm(f.term);
        ASSERT_TRUE(baum->noError()) << baum->getErrorText();
        const long double einzeln = baum->treeValue(f.x);
        EXPECT_TRUE(baum->noError()) << baum->getErrorText();
        EXPECT_LE(std::fabs(einzeln - f.wert), 1e-18L * std::fabs(f.wert)) << static_cast<double>(einzeln);
        const std::vector<long double> xs(300, f.x);
        std::vector<long double> werte(xs.size(), -1);
        std::vector<int> fehler(xs.size(), -1);
        baum->treeValues(xs, werte, fehler);
        for (std::size_t i = 0; i < xs.size(); i += 299) {
            EXPECT_EQ(fehler[i], 0);
            EXPECT_EQ(werte[i], einzeln);
        }
        int walk = -1;
        EXPECT_EQ(termintern::baumWert(*baum, baum->root, f.x, walk), einzeln);
        EXPECT_EQ(walk, 0);
    }
    // without a variable, as the value of the term
    auto konstant = gebauterTerm("10^18+1-10^18");
    EXPECT_EQ(konstant->treeValue(), 1);
    EXPECT_TRUE(konstant->noError());
    // a denominator that is an exact 1 is no division by 0
    auto bruch = gebauterTerm("1/(x+1-x)");
    EXPECT_EQ(bruch->treeValue(g), 1);
    EXPECT_TRUE(bruch->noError()) << bruch->getErrorText();
}

TEST_F(TermValueTest, computeClearsTheLastErrorAndEvaluatesSubtrees)
{
    auto baum = gebauterTerm("1/x");
    baum->treeValue(0.0L);
    EXPECT_EQ(baum->termTreeError.number, 6);
    EXPECT_EQ(baum->treeValue(4.0L), 0.25L);
    EXPECT_TRUE(baum->noError());
    // the subtree x alone
    EXPECT_EQ(baum->treeValue(baum->root->right, 7.0L), 7.0L);
    // only "=" is refused by treeValue; a relation reached through compute
    // has no value of its own
    auto ungleichung = gebauterTerm("x<3");
    EXPECT_EQ(ungleichung->treeValue(1.0L), 0);
    EXPECT_TRUE(ungleichung->noError());
}

TEST_F(TermValueTest, twoVariablesAreBoundByName)
{
    struct Fall {
        const char* term;
        long double wert; // at x = 3, y = 5
    };
    const Fall faelle[] = {
        {"y/x", 5.0L / 3}, {"x/y", 3.0L / 5}, {"y-x", 2},   {"x-y", -2}, {"sin(y)*0+x", 3},
        {"y^2", 25},       {"x^2", 9},        {"b-a", 2},   {"a-y", -2}, {"x*y", 15},
        {"2", 2},          {"z/x", 5.0L / 3}, {"y/t", 5.0L / 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        auto baum = gebauterTerm(f.term);
        EXPECT_EQ(baum->treeValue(3.0L, 5.0L), f.wert);
        EXPECT_TRUE(baum->noError());
    }
    auto gleichung = gebauterTerm("x=y");
    gleichung->treeValue(1.0L, 2.0L);
    EXPECT_EQ(gleichung->termTreeError.number, 10);
}

TEST_F(TermValueTest, missingValuesAreAskedForOncePerLetter)
{
    auto baum = gebauterTerm("x*y+x");
    dienste.eingabeAntworten = {std::string("2*pi"), std::string("1/0"), std::string("x"),
                                std::string("3")};
    const long double w = baum->treeValue();
    ASSERT_TRUE(baum->noError()) << baum->getErrorText();
    EXPECT_NEAR(static_cast<double>(w), static_cast<double>(2 * pi * 3 + 2 * pi), 1e-15);
    const std::vector<TDiensteRecorder::Eingabe> erwartet = {
        {"Variablenwert festlegen", "Reelle Zahl für die Variable x oder Term ohne Variablen eingeben", ""},
        {"Variablenwert festlegen", "Reelle Zahl für die Variable y oder Term ohne Variablen eingeben", ""},
        {"Variablenwert festlegen", "Reelle Zahl für die Variable y oder Term ohne Variablen eingeben", ""},
        {"Variablenwert festlegen", "Reelle Zahl für die Variable y oder Term ohne Variablen eingeben", ""},
    };
    EXPECT_EQ(dienste.eingaben, erwartet);
    const std::string hinweis = "Reelle Zahl (z.B.: 5,2) oder zulässigen Term ohne Variablen "
                                "(Konstanten können verwendet werden) eingeben";
    EXPECT_EQ(dienste.meldungen, (std::vector<std::string>{hinweis, hinweis}));
    EXPECT_TRUE(baum->varSetRecord['x'].initialisiert);
    EXPECT_EQ(baum->varSetRecord['y'].wert, 3.0L);

    // the answers stay for later evaluations
    baum->treeValue();
    EXPECT_EQ(dienste.eingaben.size(), 4u);
}

TEST_F(TermValueTest, cancelledPromptIsNoSuccess)
{
    auto baum = gebauterTerm("2*a+1");
    dienste.eingabeAntworten = {std::nullopt};
    baum->treeValue();
    EXPECT_TRUE(baum->cancel);
    EXPECT_FALSE(baum->noError());
    EXPECT_EQ(baum->getErrorText(), "Der Vorgang wurde abgebrochen");
    EXPECT_FALSE(baum->varSetRecord['a'].initialisiert);

    // while cancel is set nothing is evaluated and nobody is asked again
    dienste.eingabeAntworten = {std::string("4")};
    baum->treeValue();
    EXPECT_EQ(dienste.eingaben.size(), 1u);
    EXPECT_FALSE(baum->noError());

    baum->cancel = false;
    EXPECT_EQ(baum->treeValue(), 9);
    EXPECT_TRUE(baum->noError());
}

TEST_F(TermValueTest, wholeCurvesGiveTheValuesAndErrorsOfSinglePoints)
{
    const char* terme[] = {
        "x^3-2*x^2+sin(x)/x", "sqrt(abs(x))*e^(-x^2)", "1/(x-1)+ln(x)", "tan(x*pi/4)",
        "(x-2)^(1/3)",        "x^x",                   "sqrt(x)/sqrt(4-x)", "cot(x)*arcsin(x/4)",
        "10^(x*1000)",        "0^x",                   "2/x/(x-3)",     "arcoth(x)+artanh(1/x)",
        "5",                  "y*x",                   "sign(x)*abs(x)^0,5",
    };
    std::vector<long double> xs;
    for (int i = -40; i <= 40; ++i)
        xs.push_back(i / 4.0L);
    xs.push_back(1e-20L);
    xs.push_back(-1e300L);
    std::vector<long double> werte(xs.size());
    std::vector<int> fehler(xs.size());
    for (const char* term : terme) {
        SCOPED_TRACE(term);
        auto baum = gebauterTerm(term);
        ASSERT_TRUE(baum->noError());
        baum->treeValues(xs, werte, fehler);
        int gueltig = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            SCOPED_TRACE(static_cast<double>(xs[i]));
            const long double w = baum->treeValue(xs[i]);
            EXPECT_EQ(fehler[i], baum->termTreeError.number);
            if (baum->noError()) {
                EXPECT_EQ(werte[i], w);
                ++gueltig;
            }
        }
        EXPECT_GT(gueltig, 0);
        // the operands of the root as subtrees of their own
        for (const TBinTreeNode* teil : {baum->root->left, baum->root->right}) {
            if (teil == nullptr)
                continue;
            baum->treeValues(teil, xs, werte, fehler);
            for (std::size_t i = 0; i < xs.size(); ++i) {
                SCOPED_TRACE(static_cast<double>(xs[i]));
                const long double w = baum->treeValue(teil, xs[i]);
                EXPECT_EQ(fehler[i], baum->termTreeError.number);
                if (baum->noError()) {
                    EXPECT_EQ(werte[i], w);
                }
            }
        }
    }

    auto gleichung = gebauterTerm("x^2=4");
    gleichung->treeValues(xs, werte, fehler);
    EXPECT_EQ(fehler[0], 10);
    EXPECT_EQ(gleichung->termTreeError.number, 10);

    auto abgebrochen = gebauterTerm("x");
    abgebrochen->cancel = true;
    abgebrochen->treeValues(xs, werte, fehler);
    EXPECT_EQ(fehler[3], -1);
}

TEST_F(TermValueTest, changesOfTheTreeBetweenEvaluationsAreSeen)
{
    auto baum = gebauterTerm("2*x+1");
    EXPECT_EQ(baum->treeValue(3.0L), 7);
    // a leaf replaced twice (the second value may reuse the first one's memory)
    TBinTreeNode* zwei = baum->root->left->left;
    zwei->update(new TString("4"));
    zwei->update(new TString("5"));
    EXPECT_EQ(baum->treeValue(3.0L), 16);
    // an operator replaced, subtrees exchanged
    baum->root->update(new TString("-"));
    EXPECT_EQ(baum->treeValue(3.0L), 14);
    std::swap(baum->root->left, baum->root->right);
    EXPECT_EQ(baum->treeValue(3.0L), -14);
    // a subtree cut off and freed
    delete baum->root->right;
    baum->root->right = new TBinTreeNode(new TString("x"));
    EXPECT_EQ(baum->treeValue(3.0L), -2);
    // another subtree of the same tree
    EXPECT_EQ(baum->treeValue(baum->root->left, 3.0L), 1);
    EXPECT_EQ(baum->treeValue(3.0L), -2);

    // the name of a called function renamed in place
    auto aufruf = gebauterTerm("sqrt(x)+1");
    EXPECT_EQ(aufruf->treeValue(16.0L), 5);
    aufruf->root->left->left->update(std::string("abs"));
    EXPECT_EQ(aufruf->treeValue(-16.0L), 17);
    EXPECT_TRUE(aufruf->noError());
}

TEST_F(TermValueTest, computeFunctionOfANameLeaf)
{
    auto baum = gebauterTerm("sqrt(x)");
    const TBinTreeNode* name = baum->root->left;
    EXPECT_EQ(baum->computeFunction(name, 16), 4);
    EXPECT_TRUE(baum->noError());
    baum->computeFunction(name, -1);
    EXPECT_EQ(baum->termTreeError.number, 7);
}

TEST_F(TermValueTest, strToFloatOderTermFallsBackToTerms)
{
    struct Fall {
        const char* text;
        bool gueltig;
        long double wert;
    };
    const Fall faelle[] = {
        {"3,5", true, 3.5L},           {"2*pi", true, 2 * pi},
        {"sqrt(2)", true, std::sqrt(2.0L)}, {"2/3", true, 2.0L / 3},
        {"e", true, e},                {"x+1", false, 0},
        {"1/0", false, 0},             {"", false, 0},
        {"2+", false, 0},              {"x=2", false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        long double x = -1;
        EXPECT_EQ(strToFloatOderTerm(f.text, x), f.gueltig);
        if (f.gueltig) {
            EXPECT_NEAR(static_cast<double>(x), static_cast<double>(f.wert), 1e-15);
        }
    }
    EXPECT_TRUE(dienste.eingaben.empty());
    EXPECT_TRUE(dienste.meldungen.empty());
}

} // namespace

}  // namespace test_termclss_computeTest
