// Typed polynomials worked on with their exact coefficients: the reader of
// the typed text, the real zeros each once with its multiplicity, and the
// curve sketch of polynomials with multiple zeros at decimals and at years,
// typed factored and multiplied out.

#include "calculus/exaktesPolynom.h"

#include "core/exakteZahl.h"
#include "core/Utils.h"
#include "platform/dezimalform.h"
#include "platform/numbertext.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/punktListen.h"
#include "tests/rechenUhr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace test_exaktesPolynomTest {

namespace {

using B = TBerechnungAnalysis;
using A = TPunktArt;
using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

// Reads a reference number exactly; besides decimals the tests pass quotients such as 1/3 and
// powers such as 10^(-60). A text that exakterBruch cannot read fails the test but yields 0, so
// the run goes on instead of throwing from an empty optional.
mpq_class q(const std::string& dezimal)
{
    const auto w = exakterBruch(dezimal);
    EXPECT_TRUE(w.has_value()) << dezimal;
    return w.value_or(mpq_class(0));
}

// The product of (x - r)^m over the factors, reference coefficients built
// here with GMP.
TPolynomQ produktAus(const std::vector<std::pair<std::string, int>>& faktoren, const TPolynomQ& rest = {1})
{
    // Coefficients stand with the constant first: p[k] belongs to x^k. The product starts with
    // rest, which carries a number in front ({1/2}) or a factor without real zeros ({1, 0, 1} for
    // x^2+1).
    TPolynomQ p = rest;
    for (const auto& [r, m] : faktoren)
        for (int i = 0; i < m; ++i) {
            // One multiplication by x - r: each coefficient moves up one place and is subtracted r
            // times where it stood. From {1} with r = 0,7 come {-0,7; 1} and then {0,49; -1,4; 1}.
            // A fresh vector is needed because p[k] is still read while n[k] and n[k + 1] are
            // written.
            TPolynomQ n(p.size() + 1, mpq_class(0));
            for (std::size_t k = 0; k < p.size(); ++k) {
                n[k + 1] += p[k];
                n[k] -= q(r) * p[k];
            }
            p = n;
        }
    return p;
}

// A terminating decimal in the program's format ("-0,343"); any other
// fraction as a bracketed quotient ("(1/9)").
std::string dezimal(const mpq_class& w)
{
    // A fraction in lowest terms has a terminating decimal exactly when its denominator has no
    // prime factor besides 2 and 5. Dividing those out leaves 1 for 343/1000 but 9 for 1/9, which
    // is then written as a quotient.
    mpz_class rest = w.get_den();
    for (const unsigned long p : {2UL, 5UL})
        while (mpz_divisible_ui_p(rest.get_mpz_t(), p))
            mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), p);
    if (rest != 1)
        return "(" + w.get_str() + ")";
    mpz_class z = abs(w.get_num());
    mpz_class d = w.get_den();
    // nachKomma counts the multiplications by ten until the denominator is gone. 343/1000 becomes
    // 343/100, 343/10 and 343, so it stops at 3. The loop ends because the test above let only
    // denominators of twos and fives through.
    int nachKomma = 0;
    while (d != 1) {
        mpq_class m(z * 10, d);
        m.canonicalize();
        z = m.get_num();
        d = m.get_den();
        ++nachKomma;
    }
    std::string s = z.get_str();
    if (nachKomma > 0) {
        // A value below 1 lacks digits for the places after the comma, so zeros go in front until
        // one digit is left before it: 343 with 3 places becomes 0343 and then 0,343; 7 with 5
        // places becomes 000007 and then 0,00007.
        if (static_cast<int>(s.size()) <= nachKomma)
            s = std::string(static_cast<std::size_t>(nachKomma) + 1 - s.size(), '0') + s;
        s.insert(s.size() - static_cast<std::size_t>(nachKomma), ",");
    }
    return (w < 0 ? "-" : "") + s;
}

// The polynomial multiplied out as a pupil types it.
std::string ausmultipliziert(const TPolynomQ& p)
{
    // Writes the highest power first. Zero coefficients leave no trace, a plus stands only between
    // terms, and a coefficient 1 is dropped before a power but kept as the constant: {-1, 0, 1}
    // gives x^2-1. The zero polynomial would give an empty text.
    std::string s;
    for (std::size_t i = p.size(); i-- > 0;) {
        if (p[i] == 0)
            continue;
        // The sign is written separately below, so the number goes in without it; otherwise a
        // negative quotient would have its minus inside the bracket.
        const std::string k = dezimal(abs(p[i]));
        s += p[i] < 0 ? "-" : s.empty() ? "" : "+";
        const std::string potenz = i == 0 ? "" : i == 1 ? "x" : "x^" + std::to_string(i);
        s += i == 0 ? k : (k == "1" ? potenz : k + "*" + potenz);
    }
    return s;
}

// Works on the text of the zero, so the digits come through as listed: 0,7 gives (x-0,7), while
// -1,2 loses its minus and gives (x+1,2). An exponent is written from multiplicity 2 on. The text
// of a zero must not be empty, because its first character is read.
std::string faktorisiert(const std::vector<std::pair<std::string, int>>& faktoren)
{
    std::string s;
    for (const auto& [r, m] : faktoren) {
        const bool negativ = r[0] == '-';
        s += (s.empty() ? "" : "*") + std::string("(x") + (negativ ? "+" + r.substr(1) : "-" + r) + ")" +
             (m > 1 ? "^" + std::to_string(m) : "");
    }
    return s;
}

// Coefficients are compared as fractions, so a reader that went through binary floating point
// would fail: 2,1 and 0,343 have no finite binary form. v receives the name of the variable found
// in the text.
TEST(ExaktesPolynom, ReadsTypedPolynomialsWithAllTheirDigits)
{
    std::string v;
    const auto p = polynomAusText("x^3-2,1*x^2+1,47*x-0,343", v);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(v, "x");
    EXPECT_EQ(*p, produktAus({{"0,7", 3}}));
    // factored, with fractions, powers of ten and a number term in a power
    const auto f = polynomAusText("(t-3)*(t-6/5)^4/2", v);
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(v, "t");
    EXPECT_EQ(*f, produktAus({{"3", 1}, {"1,2", 4}}, {mpq_class(1, 2)}));
    const auto klein = polynomAusText("10^(-20)*x^2+x", v);
    ASSERT_TRUE(klein.has_value());
    // The coefficient of x^2 is 1/10^20 beside a 1; it must be neither dropped nor rounded, since
    // the zero at -10^20 depends on it.
    EXPECT_EQ(*klein, (TPolynomQ{0, 1, mpq_class(1, mpz_class("100000000000000000000"))}));
    // 25 digits stay 25 digits
    const auto lang = polynomAusText("x-2000,000000000000000000001", v);
    ASSERT_TRUE(lang.has_value());
    // The last digit stands at the 21st place after the comma, while neighbouring 80-bit numbers
    // near 2000 are about 10^(-16) apart, so a coefficient that had been a long double on the way
    // would come out as 2000.
    EXPECT_EQ((*lang)[0], -q("2000,000000000000000000001"));
    // Refused are functions, a second variable, the variable in a denominator or an exponent,
    // fractional and negative exponents, and pi and e, which have no exact rational value.
    for (const char* kein : {"sin(x)", "x*y", "1/x", "x^(1/2)", "pi*x", "e*x", "x^x", "x^(-1)", "2^x", "abs(x)"}) {
        SCOPED_TRACE(kein);
        EXPECT_FALSE(polynomAusText(kein, v).has_value());
    }
}

// A root of a polynomial is read with the radicand's exact coefficients,
// and the polynomials q_k of its derivatives f^(k) = c * P^(1/n - k) * q_k
// are those of the closed forms: for P = (x-a)*(x-b) and the cube root,
// q_1 = (2x-a-b)/3 and q_2 = (2/9) * (3P - (2x-a-b)^2) / 1, which has no
// real zero where a != b (its discriminant is -3(a-b)^2 times 4/81).
TEST(ExaktesPolynom, RootsOfPolynomialsAndTheirDerivatives)
{
    std::string v;
    // The reader gives the text as faktor times a root of degree wurzelGrad of radikand. The
    // radicand is multiplied out: its constant is a*b = 1,000000001 and its x coefficient -(a+b) =
    // -2,000000001.
    const auto w = polynomWurzelAusText("sqrt3((x-1)*(x-1-10^(-9)))", v);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(v, "x");
    EXPECT_EQ(w->wurzelGrad, 3);
    EXPECT_EQ(w->faktor, 1);
    const mpq_class a = 1;
    const mpq_class b = q("1,000000001");
    EXPECT_EQ(w->radikand, (TPolynomQ{a * b, -(a + b), 1}));
    // The index is the order of the derivative. Order 0 is the root itself and has the factor 1;
    // order 1 gives P'/3, and with P' = 2x-(a+b) that is the pair of coefficients in the next
    // check.
    EXPECT_EQ(wurzelAbleitungsFaktor(*w, 0), TPolynomQ{1});
    EXPECT_EQ(wurzelAbleitungsFaktor(*w, 1), (TPolynomQ{-(a + b) / 3, mpq_class(2, 3)}));
    // q_2 = (1/3)(-2/3)(2x-a-b)^2 + (1/3) * 2 * P
    const TPolynomQ q2{mpq_class(-2 * (a + b) * (a + b) / 9 + 2 * a * b / 3), mpq_class(2 * (a + b) / 9),
                       mpq_class(-2, 9)};
    // This factor follows from the one before by (1/3 - 1)*P'*q_1 + P*q_1'. For x^2 that is -8/9 +
    // 6/9 = -2/9, the leading coefficient expected here.
    EXPECT_EQ(wurzelAbleitungsFaktor(*w, 2), q2);
    // With a and b 10^(-9) apart the discriminant is about -1,5*10^(-19), the difference of two
    // numbers near 0,2. Rounded coefficients could turn it into 0 or a positive number and so
    // invent zeros of the second derivative.
    EXPECT_TRUE(reelleWurzeln(q2).empty());
    // number factors and divisors, sqrt
    const auto s = polynomWurzelAusText("-3*sqrt(t^2+0,5)/4", v);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(v, "t");
    EXPECT_EQ(s->wurzelGrad, 2);
    // Number factors on both sides of the root are gathered with their sign: -3 in front and 4
    // below give -3/4. sqrt without a number stands for degree 2.
    EXPECT_EQ(s->faktor, mpq_class(-3, 4));
    EXPECT_EQ(s->radikand, (TPolynomQ{mpq_class(1, 2), 0, 1}));
    // The form taken is one number times one root of a polynomial. A summand or a factor in the
    // variable outside the root, two roots, a root in a denominator or raised to a power, a
    // constant or non-polynomial radicand and a text without a root are turned away.
    for (const char* kein : {"sqrt3(x)+1", "x*sqrt(x)", "sqrt(2)", "sqrt(x)*sqrt3(x)", "1/sqrt(x)", "sqrt(sin(x))",
                             "sqrt3(x)^2", "ln(x)", "x^2"}) {
        SCOPED_TRACE(kein);
        EXPECT_FALSE(polynomWurzelAusText(kein, v).has_value());
    }
}

// The sign of a polynomial at an irrational zero, decided exactly even
// where another polynomial's zero lies 10^(-30) beside it.
TEST(ExaktesPolynom, SignAtAZeroIsExact)
{
    const auto w = reelleWurzeln(TPolynomQ{-2, 0, 1});
    ASSERT_EQ(w.size(), 2U);
    const TReelleWurzel& wurzel2 = w[1];
    ASSERT_FALSE(wurzel2.rational);
    // x^4-4 is (x^2-2)*(x^2+2) and shares the factor of sqrt(2), so the sign is exactly 0.
    // Evaluated at a rational approximation it would be a small number other than 0.
    EXPECT_EQ(vorzeichenBei(wurzel2, TPolynomQ{-4, 0, 0, 0, 1}), 0);
    EXPECT_EQ(vorzeichenBei(wurzel2, TPolynomQ{-1, 1}), 1);
    EXPECT_EQ(vorzeichenBei(w[0], TPolynomQ{-1, 1}), -1);
    // x - r and x^2 - r with r less than 10^(-30) below and above sqrt(2)
    // and 2, by bisection on x^2 - 2
    const mpq_class abstand(mpz_class(1), mpz_class("1000000000000000000000000000000"));
    mpq_class unten = 1, oben = 2;
    // unten stays below sqrt(2) and oben above it, since m replaces the end on its own side. The
    // gap starts at 1 and falls below 10^(-30) after 100 halvings, as 2^(-100) is about
    // 7,9*10^(-31).
    while (oben - unten >= abstand) {
        const mpq_class m = (unten + oben) / 2;
        (m * m < 2 ? unten : oben) = m;
    }
    // sqrt(2) exceeds unten and falls short of oben by less than 10^(-30); the signs 1 and -1 must
    // come out although an evaluation in 80 bits would see 0 in both cases.
    EXPECT_EQ(vorzeichenBei(wurzel2, TPolynomQ{-unten, 1}), 1);
    EXPECT_EQ(vorzeichenBei(wurzel2, TPolynomQ{-oben, 1}), -1);
    EXPECT_EQ(vorzeichenBei(wurzel2, TPolynomQ{-unten, 0, 1}), 1);
}

// A number too long to be computed exactly is told from the text, at once
// also for 100,000 digits.
TEST(ExaktesPolynom, ProductsAndPowersKeepTheirFactors)
{
    // Each text stands beside its polynomial multiplied out. The last one cancels its x^2 terms
    // and leaves -x/3, so the vanished leading coefficient has to be dropped, and the later
    // derivatives reach the zero polynomial.
    const struct {
        const char* text;
        TPolynomQ ausmultipliziert;
    } faelle[] = {
        {"0,5*(x-0,7)^3*(x+1,2)^2", produktAus({{"0,7", 3}, {"-1,2", 2}}, {mpq_class(1, 2)})},
        {"(x^2-2,25)^3/4", produktAus({{"1,5", 3}, {"-1,5", 3}}, {mpq_class(1, 4)})},
        {"(x-2001)^2*(x-2004)", produktAus({{"2001", 2}, {"2004", 1}})},
        {"-(x-1)^2", produktAus({{"1", 2}}, {-1})},
        {"3(x-1)(x+2)", produktAus({{"1", 1}, {"-2", 1}}, {3})},
        {"((x-0,5)^2)^3*(1/2)^3", produktAus({{"0,5", 6}}, {mpq_class(1, 8)})},
        {"(2*x-1,4)^3", produktAus({{"0,7", 3}}, {8})},
        {"x*(x-1)/3-x^2/3", {0, mpq_class(-1, 3)}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        std::string v;
        const auto p = polynomProduktAusText(f.text, v);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(ausmultipliziert(*p), f.ausmultipliziert);
        // the product rule on the factors against the derivative multiplied out
        TPolynomProdukt d = *p;
        TPolynomQ dichtAbgeleitet = f.ausmultipliziert;
        for (int k = 1; k <= 3; ++k) {
            d = ableitungQ(d);
            dichtAbgeleitet = ableitungQ(dichtAbgeleitet);
            EXPECT_EQ(ausmultipliziert(d), dichtAbgeleitet) << k;
            // The places include the zeros -1,2, 0,7 and 2001 of some cases. At a zero of
            // multiplicity 3 the first two derivatives are 0 and the third is not, so the expected
            // sign changes from 0 to 1 or -1 on the way; the exact value of the dense form gives
            // the reference.
            for (const char* stelle : {"-1,2", "0,7", "1/3", "2001"})
                EXPECT_EQ(vorzeichenQ(d, q(stelle)), sgn(wertQ(dichtAbgeleitet, q(stelle)))) << k << " " << stelle;
        }
    }
    // A power stays a power with any exponent the term reader takes as a
    // whole number; a sum is multiplied out up to degree 500, beyond it
    // where its coefficients are short enough (up to degree 4000) or where
    // it has few terms in x - 0,7, and so are the distinct factors together.
    std::string v;
    const auto hoch = polynomProduktAusText("(x-0,7)^2000", v);
    ASSERT_TRUE(hoch.has_value());
    EXPECT_EQ(gradQ(*hoch), 2000);
    // 1,7-0,7 is exactly 1, and so is its power; a rounding error in the base would grow about
    // 2000 times in the result.
    EXPECT_EQ(wertQ(*hoch, q("1,7")), 1);
    EXPECT_FALSE(polynomAusText("(x-0,7)^4001", v).has_value());
    EXPECT_TRUE(polynomProduktAusText("(x-0,7)^500+1", v).has_value());
    // Pure powers stay factored, so the exponent may reach 2147483647, the largest int. Among the
    // sums, (x-0,7)^600-x is taken because it has few terms in x-0,7, and x^2000-3*x^2+0,1 because
    // its coefficients are short when multiplied out.
    for (const char* gelesen : {"(x-0,7)^2001", "(x-0,7)^1000*(x+1)^1001", "x^(10^9)", "((x-0,7)^1000)^1000*(x+1)",
                                "(x-0,7)^2147483647", "0,5^1000*(x-1)^100000", "(x-0,7)^600-x",
                                "x^2000-3*x^2+0,1", "(x^300-1)^2*(x-0,5)+0", "(x^1000-1)*(x-1)^3",
                                "(x-0,7)^1500+1", "(x-0,7)^2000+x"}) {
        SCOPED_TRACE(gelesen);
        EXPECT_TRUE(polynomProduktAusText(gelesen, v).has_value());
    }
    // In some of these the degree passes the int range: 2147483647 + 1 in the third text, 10^10 in
    // the next two. 3^(10^9) is a number of about 477 million digits. The rest are sums, or
    // products of distinct factors, beyond the bounds.
    for (const char* zuGross : {"(x-0,7)^1500+x^20+1", "(x-0,7)^4000+x", "(x-0,7)^2147483647*(x+1)",
                                "((x-0,7)^100000)^100000",
                                "x^(10^10)", "3^(10^9)*x", "(x^4001-1)*(x-1)", "x^5000-3*x^2+0,1"}) {
        SCOPED_TRACE(zuGross);
        bool ueber = false;
        EXPECT_FALSE(polynomProduktAusText(zuGross, v, &ueber).has_value());
    }
    // only the size, not the form, is refused there
    for (const char* text : {"(x-0,7)^1500+x^20+1", "(x-0,7)^4000+x", "(x^4001-1)*(x-1)", "x^5000-3*x^2+0,1"}) {
        bool ueber = false;
        EXPECT_FALSE(polynomProduktAusText(text, v, &ueber).has_value());
        // ueber starts as false and must be set here, so a caller can tell a polynomial that is
        // too large from a text that is none.
        EXPECT_TRUE(ueber) << text;
    }
    // Values of high powers rounded once; beyond the 80-bit range 0 and
    // infinity (references from mpmath, 50 digits).
    const auto million = polynomProduktAusText("(x-0,7)^1000000", v);
    ASSERT_TRUE(million.has_value());
    // The base is 1+10^(-7), so the power is close to e^(0,1) = 1,10517. A base rounded to 80 bits
    // would have its error multiplied by a million, which the comparison without tolerance would
    // show.
    EXPECT_EQ(wertGerundet(*million, q("1,7000001")), 1.1051709125497934166383827093467161593490662826272L);
    // 0,7^1000000 is about 10^(-154902) and 2,3^1000000 about 10^361728, both outside the 80-bit
    // range, so they round to 0 and infinity. At 0,7 the value is truly 0 and looks the same after
    // rounding.
    EXPECT_EQ(wertGerundet(*million, q("0")), 0);
    EXPECT_EQ(wertGerundet(*million, q("3")), std::numeric_limits<long double>::infinity());
    EXPECT_EQ(wertGerundet(*million, q("0,7")), 0);
    const auto ungerade = polynomProduktAusText("(x-0,7)^999999*(x+1,2)", v);
    ASSERT_TRUE(ungerade.has_value());
    // With an odd exponent the sign has to be carried through the factors: -1,0000001 to the power
    // 999999 is about -1,10517, and times 0,8999999 that is -0,99465. At -1 one factor is
    // negative, at -3 both are, which gives the two infinities their signs.
    EXPECT_EQ(wertGerundet(*ungerade, q("-0,3000001")), -0.99465361131236168875903389867038374170416954904089L);
    EXPECT_EQ(wertGerundet(*ungerade, q("-1")), -std::numeric_limits<long double>::infinity());
    EXPECT_EQ(wertGerundet(*ungerade, q("-3")), std::numeric_limits<long double>::infinity());
    // Where the powers stay small the value is the exact one rounded.
    for (const char* stelle : {"-1,2", "0,3", "1/3", "2,5"})
        EXPECT_EQ(wertGerundet(*hoch, q(stelle)), gerundet(wertQ(*hoch, q(stelle)))) << stelle;
}

// Whether an irrational zero is a zero of another polynomial is decided on
// its square-free factor, not on the value at its approximation.
TEST(ExaktesPolynom, AnIrrationalZeroIsComparedExactly)
{
    // The polynomial is (x-1)*(x^2-2)^2 with the zeros -sqrt(2), 1 and sqrt(2) in this order, so
    // w[2] is sqrt(2) taken from a repeated factor.
    const auto w = reelleWurzeln(produktAus({{"1", 1}}, {4, 0, -4, 0, 1}));
    ASSERT_EQ(w.size(), 3U);
    const TReelleWurzel& wurzel2 = w[2];
    ASSERT_FALSE(wurzel2.rational);
    // x^2-2 and x^4-4 contain the factor that defines the zero; x^2+2 and x^2-3 have no common
    // factor with it and must be refused, x^2-3 although it has real zeros of its own.
    EXPECT_TRUE(istWurzelVon(wurzel2, TPolynomQ{-2, 0, 1}));
    EXPECT_TRUE(istWurzelVon(wurzel2, TPolynomQ{-4, 0, 0, 0, 1}));
    EXPECT_FALSE(istWurzelVon(wurzel2, TPolynomQ{2, 0, 1}));
    EXPECT_FALSE(istWurzelVon(wurzel2, TPolynomQ{-3, 0, 1}));
    // the approximation itself, within 2^(-128) of the zero, is another number
    EXPECT_FALSE(istWurzelVon(wurzel2, TPolynomQ{-wurzel2.x, 1}));
    // sqrt(2) is not -sqrt(2)
    EXPECT_FALSE(istWurzelVon(w[0], TPolynomQ{-wurzel2.x, 1}));
    EXPECT_TRUE(istWurzelVon(w[0], TPolynomQ{-2, 0, 1}));
    TPolynomProdukt p;
    // In a product one factor with the zero is enough, whatever its exponent. After pop_back only
    // (x-1)^3 is left, and the answer changes.
    p.faktoren = {{TPolynomQ{-1, 1}, 3}, {TPolynomQ{-2, 0, 1}, 2}};
    EXPECT_TRUE(istWurzelVon(wurzel2, p));
    p.faktoren.pop_back();
    EXPECT_FALSE(istWurzelVon(wurzel2, p));
    // rounded once, every digit right
    EXPECT_EQ(wurzel2.gerundet, std::sqrt(2.0L));
}

// Two zeros are one number only where they are: decided on the factors
// and isolating intervals, whatever they round to.
TEST(ExaktesPolynom, TwoZerosAreTheSameNumberOnlyWhereTheyAre)
{
    // x^10-200000000*x^2+40000*x-2 has two zeros 1,4*10^(-24) apart around
    // 10^(-4) and its maximum between them: all three round alike
    const TPolynomQ f{-2, 40000, -200000000, 0, 0, 0, 0, 0, 0, 0, 1};
    // f equals x^10-2*(10000x-1)^2. Near 10^(-4) the term x^10 is 10^(-40), so the zeros sit where
    // 10000x-1 is plus or minus 0,7*10^(-20), that is 0,7*10^(-24) to either side.
    const auto nullstellen = reelleWurzeln(f);
    const auto extrema = reelleWurzeln(ableitungQ(f));
    std::vector<const TReelleWurzel*> nahe;
    for (const auto* l : {&nullstellen, &extrema})
        for (const TReelleWurzel& w : *l)
            if (w.gerundet == 1e-4L)
                nahe.push_back(&w);
    // Two zeros of f and the one zero of f' between them; fewer would mean that close zeros were
    // merged, and the loop below would prove less.
    ASSERT_EQ(nahe.size(), 3U);
    for (std::size_t i = 0; i < nahe.size(); ++i)
        for (std::size_t j = 0; j < nahe.size(); ++j)
            EXPECT_EQ(gleicheWurzel(*nahe[i], *nahe[j]), i == j) << i << " " << j;
    // a double zero of g is the same number as the zero of g' there,
    // rational or not
    for (const TPolynomQ& g : {TPolynomQ{4, -4, 1}, TPolynomQ{4, 0, -4, 0, 1}}) {
        // g is (x-2)^2 and then (x^2-2)^2. Its derivative has the same zero from a different
        // polynomial: for the second g the zeros of g' are -sqrt(2), 0 and sqrt(2), so the search
        // has to recognise the right one of three.
        const auto wg = reelleWurzeln(g);
        const auto wd = reelleWurzeln(ableitungQ(g));
        ASSERT_FALSE(wg.empty());
        EXPECT_TRUE(std::any_of(wd.begin(), wd.end(), [&](const TReelleWurzel& w) { return gleicheWurzel(w, wg.back()); }));
        // The check bites for the second g, where -sqrt(2) and sqrt(2) must differ. With one zero,
        // front and back are the same number, and the size keeps that case from failing.
        EXPECT_FALSE(gleicheWurzel(wg.front(), wd.back()) && wg.size() > 1);
    }
}

// x^k is split off before the square-free parts: the derivatives of a
// sparse sum have it, and their gcd over the whole degree took a minute.
TEST(ExaktesPolynom, APowerOfXIsSplitOffFirst)
{
    std::string v;
    const auto p = polynomProduktAusText("14000*x^1999+2100*x^1049-6904*x^862-123*x^40", v);
    ASSERT_TRUE(p.has_value());
    const auto w = reelleWurzeln(*p);
    // The lowest exponent in the text is 40, so 0 is a zero of multiplicity 40. It is looked up by
    // its exact value because negative zeros may come before it in the list.
    const auto null = std::find_if(w.begin(), w.end(), [](const TReelleWurzel& r) { return r.x == 0; });
    ASSERT_NE(null, w.end());
    EXPECT_TRUE(null->rational);
    EXPECT_EQ(null->vielfachheit, 40);
    // Once x^40 is gone the other zeros are simple; a second multiple zero would come from a wrong
    // split.
    EXPECT_EQ(std::count_if(w.begin(), w.end(), [](const TReelleWurzel& r) { return r.vielfachheit > 1; }), 1);
}

// Expects three things of the list of zeros: ascending order, one entry per zero, and an exact
// rational value wherever there is one. The factors are the ground truth, and rest adds a number
// or a factor without real zeros that must leave no entry.
TEST(ExaktesPolynom, RealZerosOnceWithTheirMultiplicity)
{
    const struct {
        std::vector<std::pair<std::string, int>> faktoren;
        TPolynomQ rest;  // a factor without real zeros
    } faelle[] = {
        {{{"0,7", 3}}, {1}},
        {{{"-0,4", 4}}, {1}},
        {{{"3", 1}, {"1,2", 4}}, {1}},
        {{{"2001", 1}, {"2002", 1}, {"2004", 1}, {"2006", 1}}, {1}},
        {{{"0,00001", 2}, {"0,00002", 1}}, {1}},
        {{{"1999,5", 2}, {"2000,5", 3}}, {-3}},
        {{{"0", 2}, {"1/3", 2}}, {1, 0, 1}},
        // zeros on the points where the isolation halves its intervals
        {{{"1", 1}, {"0,5", 1}, {"-1,5", 1}, {"0,25", 1}, {"3", 1}, {"-0,75", 1}, {"0", 1}}, {1}},
        // a leading coefficient of 10^61 in whole numbers: rational zeros
        // from the convergents of their narrow intervals
        {{{"1/3", 1}, {"0,7", 1}, {"-2/7", 2}}, {q("10^(-60)"), 0, 1}},
    };
    for (const auto& f : faelle) {
        const TPolynomQ p = produktAus(f.faktoren, f.rest);
        SCOPED_TRACE(ausmultipliziert(p));
        const auto w = reelleWurzeln(p);
        // The factors are listed in no fixed order, 3 before 1,2 for instance, while the zeros
        // come sorted. They are ordered by exact value, because the texts would compare as
        // characters.
        auto soll = f.faktoren;
        std::sort(soll.begin(), soll.end(), [](const auto& a, const auto& b) { return q(a.first) < q(b.first); });
        ASSERT_EQ(w.size(), soll.size());
        for (std::size_t i = 0; i < w.size(); ++i) {
            // rational must hold even where an approximation would not show it: 1/3 and -2/7 have
            // no finite binary or decimal form and still have to come back as these fractions.
            EXPECT_TRUE(w[i].rational);
            EXPECT_EQ(w[i].x, q(soll[i].first));
            EXPECT_EQ(w[i].vielfachheit, soll[i].second);
            EXPECT_EQ(w[i].gerundet, gerundet(q(soll[i].first)));
        }
    }
    // irrational zeros, one of them double: x^2 - 2 squared times (x - 0,7)
    const auto w = reelleWurzeln(produktAus({{"0,7", 1}}, {4, 0, -4, 0, 1}));
    ASSERT_EQ(w.size(), 3U);
    EXPECT_FALSE(w[0].rational);
    EXPECT_EQ(w[0].vielfachheit, 2);
    EXPECT_EQ(w[0].gerundet, -std::sqrt(2.0L));
    EXPECT_TRUE(w[1].rational);
    EXPECT_EQ(w[2].gerundet, std::sqrt(2.0L));
    // no real zero, and zeros 10^(-12) apart near 10^12
    EXPECT_TRUE(reelleWurzeln({1, 0, 1}).empty());
    // 80-bit numbers near 10^12 are about 6*10^(-8) apart, so both zeros round to the same value.
    // It takes exact arithmetic to tell them apart and to give the multiplicity 2 to the right
    // one.
    const auto nah = reelleWurzeln(produktAus({{"1000000000000", 1}, {"1000000000000,000000000001", 2}}));
    ASSERT_EQ(nah.size(), 2U);
    EXPECT_EQ(nah[1].vielfachheit, 2);
}

// Rational zeros whose numerators and denominators have up to 160 bits,
// so that the leading coefficient has up to 640: each found exactly,
// whatever its denominator, beside the irrational zeros of x^2 - 2.
TEST(ExaktesPolynom, RationalZerosUnderLongLeadingCoefficients)
{
    gmp_randclass zufall(gmp_randinit_default);
    // The fixed seed gives the same polynomials in every run, so a failing fall can be repeated.
    zufall.seed(7);
    for (int fall = 0; fall < 120; ++fall) {
        TPolynomQ p{-2, 0, 1};
        std::vector<mpq_class> soll;
        for (int i = 0; i <= fall % 4; ++i) {
            // Gives lengths from 10 to 159 bits spread over the cases: fall 2 with i 1 has 10 +
            // (14 + 13) % 150 = 37. With fall % 4 there are one to four draws, so short and long
            // fractions meet in one polynomial.
            const unsigned long stellen = 10 + static_cast<unsigned long>(fall * 7 + i * 13) % 150;
            // The difference of two draws takes both signs and may be 0; the denominator below is
            // a draw plus 1, because the draw itself may be 0.
            const mpz_class zaehler = zufall.get_z_bits(stellen) - zufall.get_z_bits(stellen);
            const mpz_class nenner = zufall.get_z_bits(stellen) + 1;
            mpq_class w(zaehler, nenner);
            // GMP compares fractions correctly only in lowest terms, and the constructor from two
            // integers does not reduce.
            w.canonicalize();
            // A zero drawn twice would become a double zero and appear once in the result but
            // twice in soll, so it is left out.
            if (std::find(soll.begin(), soll.end(), w) != soll.end())
                continue;
            soll.push_back(w);
            // times nenner * x - zaehler
            TPolynomQ n(p.size() + 1, mpq_class(0));
            for (std::size_t j = 0; j < p.size(); ++j) {
                // The uncancelled numerator and denominator are used, which keeps the coefficients
                // whole and may leave a common factor in them. The zero is that of the reduced
                // fraction all the same.
                n[j + 1] += p[j] * nenner;
                n[j] -= p[j] * zaehler;
            }
            p = n;
        }
        std::sort(soll.begin(), soll.end());
        std::vector<mpq_class> rational;
        std::vector<long double> irrational;
        for (const auto& w : reelleWurzeln(p)) {
            // Splitting keeps the ascending order within either list, so the rational ones can be
            // compared with the sorted soll directly and the others with -sqrt(2) and sqrt(2).
            if (w.rational)
                rational.push_back(w.x);
            else
                irrational.push_back(w.gerundet);
        }
        EXPECT_EQ(rational, soll) << fall;
        EXPECT_EQ(irrational, (std::vector<long double>{-std::sqrt(2.0L), std::sqrt(2.0L)})) << fall;
    }
}

// The curve sketch as the tab runs it.
struct Untersuchung : AnalysisAufgabe {
    // The constructor does the whole run: it fills the input fields, reads the term and starts the
    // sketch. The tests then read the points from m.punktListe, the worked lines from
    // a.loesungsweg and refusals from a.meldungen.
    explicit Untersuchung(const std::string& t) : AnalysisAufgabe(B::berechneUntersuchung)
    {
        a.texte["LabeledEditFunktion"] = t;
        // The bounds do not limit the points expected: the tests ask for zeros near 2001 with the
        // same -5 and 5.
        a.texte["LabeledEditLinkeGrenze"] = "-5";
        a.texte["LabeledEditRechteGrenze"] = "5";
        EXPECT_TRUE(term(t)) << t;
        c.calcUntersuchung(m, TDiskussion::vollstaendig, false);
    }
    // Filters the points by kind and keeps their order in the list, so a comparison with a whole
    // vector also checks that no point of that kind is missing, doubled or out of place. The cast
    // takes for granted that the list holds TTPunkt objects.
    std::vector<Punkt> punkte(A art)
    {
        std::vector<Punkt> v;
        for (int i = 0; i < m.punktListe.count(); ++i) {
            const TPunkt& p = static_cast<const TTPunkt*>(m.punktListe.getElemN(i))->punkt;
            if (p.art == art)
                v.push_back({p.art, p.v.x, p.v.y});
        }
        return v;
    }
};

// These inputs are typed multiplied out, so the repeated factor has to be recovered from the
// coefficients. In rounded arithmetic a triple zero tends to split into near ones, which would
// show up as several points or as digits like 1,19999.
TEST(ExaktesPolynom, MultipleZerosAtDecimalsAreFoundOnceAndExact)
{
    {
        Untersuchung u("x^3-2,1*x^2+1,47*x-0,343");
        EXPECT_THAT(u.a.loesungsweg, Contains("(0,7;0) Schnittpunkt mit der x-Achse"));
        // The text is (x-0,7)^3. The zero must carry the long double nearest to 0,7, the same one
        // gerundet gives for the fraction, and y must be 0 itself.
        EXPECT_EQ(u.punkte(A::SchnittpunktXAchse), (std::vector<Punkt>{{A::SchnittpunktXAchse, gerundet(q("0,7")), 0}}));
        // f' is 3*(x-0,7)^2 and does not change its sign, so the same place is a saddle point and
        // neither a maximum nor a minimum.
        const auto sattel = u.punkte(A::SattelpunktRL);
        ASSERT_EQ(sattel.size(), 1U);
        EXPECT_EQ(sattel[0].x, gerundet(q("0,7")));
        EXPECT_EQ(sattel[0].y, 0);
        EXPECT_TRUE(u.punkte(A::Hochpunkt).empty());
        EXPECT_TRUE(u.punkte(A::Tiefpunkt).empty());
    }
    {
        // The text is (x+0,4)^4. Here f'' is 12*(x+0,4)^2 and vanishes at the zero as well, so the
        // minimum cannot be read off a positive f''.
        Untersuchung u("x^4+1,6*x^3+0,96*x^2+0,256*x+0,0256");
        EXPECT_EQ(u.punkte(A::SchnittpunktXAchse), (std::vector<Punkt>{{A::SchnittpunktXAchse, gerundet(q("-0,4")), 0}}));
        EXPECT_EQ(u.punkte(A::Tiefpunkt), (std::vector<Punkt>{{A::Tiefpunkt, gerundet(q("-0,4")), 0}}));
    }
    {
        // (x-3)(x-1,2)^4: one maximum at 1,2, the minimum at 2,64
        Untersuchung u(ausmultipliziert(produktAus({{"3", 1}, {"1,2", 4}})));
        EXPECT_EQ(u.punkte(A::Hochpunkt), (std::vector<Punkt>{{A::Hochpunkt, gerundet(q("1,2")), 0}}));
        // f' is (x-1,2)^3*(5x-13,2), which gives 13,2/5 = 2,64. The value there is -0,36*1,44^4 =
        // -1,5479341056, expected as the exact number rounded once.
        EXPECT_EQ(u.punkte(A::Tiefpunkt),
                  (std::vector<Punkt>{{A::Tiefpunkt, gerundet(q("2,64")), gerundet(q("-1,5479341056"))}}));
        EXPECT_THAT(u.a.loesungsweg, Not(Contains(::testing::HasSubstr("1,19999"))));
    }
}

// The zeros are 2001, 2002, 2004 and 2006, with a constant of 1,6*10^13. Between them the terms of
// f cancel down to values below 20, so an evaluation in 80 bits would lose more than ten of its
// roughly 19 digits; the checks on y show that this loss is avoided.
TEST(ExaktesPolynom, YearDataShowEveryDigit)
{
    Untersuchung u("x^4-8013*x^3+24078056*x^2-32156224092*x+16104224184048");
    EXPECT_EQ(u.punkte(A::SchnittpunktXAchse).size(), 4U);
    for (const auto& p : u.punkte(A::SchnittpunktXAchse))
        EXPECT_EQ(p.x, std::round(p.x));
    // references from SymPy, 25 digits
    const auto tief = u.punkte(A::Tiefpunkt);
    ASSERT_EQ(tief.size(), 2U);
    const long double erwartet[][2] = {{2001.425786201436472982264L, -2.878898020909604139340426L},
                                       {2005.253749245862281955738L, -12.94945328887425235146920L}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(static_cast<double>(tief[i].x), static_cast<double>(erwartet[i][0]), 1e-12);
        // 1e-19 is close to the relative spacing of 80-bit numbers, so y may be off by a few last
        // places. x is compared as a double, which resolves about 2*10^(-13) near 2000, hence the
        // looser 10^(-12).
        EXPECT_LE(std::fabs(tief[i].y - erwartet[i][1]), 8 * std::fabs(erwartet[i][1]) * 1e-19L);
    }
    const auto hoch = u.punkte(A::Hochpunkt);
    ASSERT_EQ(hoch.size(), 1U);
    EXPECT_LE(std::fabs(hoch[0].y - 6.035382559783856490809629L), 8 * 6.04L * 1e-19L);
    EXPECT_THAT(u.a.loesungsweg, Contains(::testing::HasSubstr("-2,8788980209096")));
}

// The minimum is at -1/(2*10^(-20)) = -5*10^19 with the value 2,5*10^19 - 5*10^19 = -2,5*10^19.
// Taking 10^(-20) for 0 would leave the line x, without a minimum and with one zero instead of the
// two at -10^20 and 0.
TEST(ExaktesPolynom, ATinyLeadingCoefficientKeepsItsMinimum)
{
    Untersuchung u("10^(-20)*x^2+x");
    EXPECT_EQ(u.punkte(A::Tiefpunkt), (std::vector<Punkt>{{A::Tiefpunkt, -5e19L, -2.5e19L}}));
    EXPECT_EQ(u.punkte(A::SchnittpunktXAchse).size(), 2U);
    EXPECT_THAT(u.a.loesungsweg, Contains("(-5*10^19;-2,5*10^19) Tiefpunkt"));
}

// The inflection tangents of a polynomial whose first derivative is too
// long to be derived again as a term: the six inflection points and the two
// saddle points from the exact f'', each with its tangent.
TEST(ExaktesPolynom, InflectionTangentsWithoutTheTermOfTheSecondDerivative)
{
    AnalysisAufgabe u(B::berechneWendetangenten);
    const std::string text = "(x-0,7)^3*(x+1,2)^2*(x-2)^4*(x-0,5)^3";
    u.a.texte["LabeledEditFunktion"] = text;
    ASSERT_TRUE(u.term(text));
    u.c.calcUntersuchung(u.m, TDiskussion::nurWendepunkte, false);
    // A null tree shows that the second derivative was not built as a term. Without this check the
    // counts below could pass on the ordinary path and say nothing about the exact one.
    EXPECT_EQ(u.m.zweiterTermTree, nullptr);
    // rfind with the position 0 looks at the start of the line alone, so it tests for a prefix;
    // the same words later in a line are not counted.
    const auto zaehlen = [&u](const std::string& anfang) {
        return std::count_if(u.a.loesungsweg.begin(), u.a.loesungsweg.end(),
                             [&anfang](const std::string& z) { return z.rfind(anfang, 0) == 0; });
    };
    // Eight lines of either kind: the saddle points at the triple zeros 0,7 and 0,5 are listed as
    // inflection points too, and their tangents are horizontal.
    EXPECT_EQ(zaehlen("Wendepunkt ("), 8);
    EXPECT_EQ(zaehlen("Wendetangente: "), 8);
    EXPECT_THAT(u.a.loesungsweg, Contains("Wendepunkt (-1,08243489752017;27,999552473283)"));
}

// A sum of a degree above 100 is not read exactly: its zeros found on
// coefficients rounded to 80 bits count only where the term changes its
// sign, so none is invented. A y-axis point whose value only rounds to
// almost 0 lies on the x-axis only where f(0) is 0.
TEST(ExaktesPolynom, NoZeroIsInventedAndNoneClaimed)
{
    // Compares the x values in list order. A failed size check leaves the lambda and not the test,
    // and it must come first, because the loop reads soll at the indices of x.
    const auto nahe = [](const std::vector<Punkt>& punkte, std::vector<long double> soll) {
        std::vector<long double> x;
        for (const Punkt& p : punkte)
            x.push_back(p.x);
        ASSERT_EQ(x.size(), soll.size()) << ::testing::PrintToString(punkte);
        for (std::size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(static_cast<double>(x[i]), static_cast<double>(soll[i]), 1e-12);
    };
    {
        // An even power plus 1 is at least 1, so there is no zero, and the only special place
        // besides the y-axis point is the minimum at 0,7. The curve is extremely flat around it,
        // where rounded values could fake saddle or inflection points.
        Untersuchung u("(x-0,7)^150+1");
        EXPECT_TRUE(u.punkte(A::SchnittpunktXAchse).empty());
        nahe(u.punkte(A::Tiefpunkt), {0.7L});
        for (const A art : {A::Hochpunkt, A::SattelpunktRL, A::SattelpunktLR, A::WendepunktRL, A::WendepunktLR})
            EXPECT_TRUE(u.punkte(art).empty());
    }
    {
        // The term is (x-0,7)^100*(x-1,2). Next to 0,7 the second factor is close to -0,5 and the
        // power positive, so 0,7 is a zero and a maximum with the value 0.
        Untersuchung u("(x-0,7)^101-0,5*(x-0,7)^100");
        nahe(u.punkte(A::SchnittpunktXAchse), {0.7L, 1.2L});
        nahe(u.punkte(A::Hochpunkt), {0.7L});
    }
    const std::string auchNullstelle = "(ist ebenfalls Schnittpunkt mit der x-Achse)";
    // f(0) is about 1,6*10^(-310), 1,9*10^(-154902) and -10^(-200). The second rounds to 0 in 80
    // bits and the others are tiny, yet the line about a common point with the x-axis must be
    // missing.
    for (const char* text : {"(x-0,7)^2000", "(x-0,7)^1000000*(x+1,2)^3", "10^(-200)*(x-1)"}) {
        SCOPED_TRACE(text);
        Untersuchung u(text);
        ASSERT_EQ(u.m.punktListe.empty(), false);
        EXPECT_THAT(u.a.loesungsweg, Not(Contains(auchNullstelle)));
        EXPECT_THAT(u.a.loesungsweg, Not(Contains(::testing::StartsWith("Nullstellen der Funktion"))));
    }
    // The factor x makes f(0) exactly 0, so here the line has to appear; the values near 0 are as
    // small as above.
    Untersuchung u("x*(x-0,7)^2000");
    EXPECT_THAT(u.a.loesungsweg, Contains(auchNullstelle));
}

// Beyond polynomials the y-axis point lies on the x-axis where the value at
// 0 is 0, however small the function's values are.
TEST(ExaktesPolynom, YAxisPointOfAFunctionOnTheXAxisOnlyAtZero)
{
    const std::string auchNullstelle = "(ist ebenfalls Schnittpunkt mit der x-Achse)";
    // At 0 the part with e^x-1 or sin(x) is 0, so what is left is the small number added:
    // 10^(-120), 10^(-130) and 10^(-101); the first text has the value 10^(-110). A threshold for
    // 0 above these would take them for zeros. The factors 10^12 and 10^(-9) vary the size of the
    // function around them.
    for (const auto& [text, aufDerAchse] : std::vector<std::pair<std::string, bool>>{
             {"10^(-110)*e^x", false},
             {"e^x-1+10^(-120)", false},
             {"10^(-9)*(e^x-1)+10^(-130)", false},
             {"10^12*(e^x-1)+10^(-101)", false},
             {"e^x-1", true},
             {"10^(-9)*(e^x-1)", true},
             {"10^12*sin(x)", true},
         }) {
        SCOPED_TRACE(text);
        Untersuchung u(text);
        ASSERT_EQ(u.m.punktListe.empty(), false);
        if (aufDerAchse)
            EXPECT_THAT(u.a.loesungsweg, Contains(auchNullstelle));
        else
            EXPECT_THAT(u.a.loesungsweg, Not(Contains(auchNullstelle)));
    }
}

// Thirty polynomials with multiple zeros at decimals and at years, typed
// factored and multiplied out: every zero once, exactly where it is; a zero
// of even multiplicity is an extreme point, one of odd multiplicity from 3
// on a saddle point, both on the x-axis.
TEST(ExaktesPolynom, MultipleZerosFactoredAndMultipliedOut)
{
    const std::vector<std::vector<std::pair<std::string, int>>> faelle = {
        {{"0,7", 3}},
        {{"-0,4", 4}},
        {{"3", 1}, {"1,2", 4}},
        {{"0,1", 2}, {"0,2", 1}},
        {{"-1,5", 2}, {"2,5", 2}},
        {{"0,3", 3}, {"-0,6", 2}},
        {{"1,1", 5}},
        {{"-2,25", 2}, {"0,75", 3}},
        {{"0,05", 2}, {"-0,05", 2}, {"1", 1}},
        {{"2001", 2}, {"2003", 1}},
        {{"1999,5", 3}},
        {{"2010", 2}, {"2011", 2}},
        {{"2000,1", 3}, {"2000,2", 1}},
        {{"-1,7", 2}, {"0,9", 2}, {"3,3", 1}},
        {{"0,004", 4}},
    };
    for (const auto& f : faelle) {
        const TPolynomQ p = produktAus(f);
        // The same checks run on both forms: the factored text names the zeros, while multiplied
        // out they have to be recovered from the coefficients.
        for (const std::string& text : {faktorisiert(f), ausmultipliziert(p)}) {
            SCOPED_TRACE(text);
            Untersuchung u(text);
            std::vector<Punkt> soll;
            for (const auto& [r, m] : f)
                soll.push_back({A::SchnittpunktXAchse, gerundet(q(r)), 0});
            std::sort(soll.begin(), soll.end(), [](const Punkt& a, const Punkt& b) { return a.x < b.x; });
            EXPECT_EQ(u.punkte(A::SchnittpunktXAchse), soll);
            for (const auto& [r, m] : f) {
                // A simple zero has a slope other than 0, so it is neither an extreme point nor a
                // saddle point.
                if (m < 2)
                    continue;
                const long double x = gerundet(q(r));
                // The sign of the other factors decides between maximum and minimum, or between
                // the two directions of a saddle. Both kinds are searched and the hits added up,
                // and exactly one must match in x and in y = 0.
                const auto arten = m % 2 == 0 ? std::vector<A>{A::Hochpunkt, A::Tiefpunkt}
                                              : std::vector<A>{A::SattelpunktRL, A::SattelpunktLR};
                int gefunden = 0;
                for (const A art : arten)
                    for (const auto& pkt : u.punkte(art))
                        gefunden += pkt.x == x && pkt.y == 0;
                EXPECT_EQ(gefunden, 1) << r;
            }
        }
    }
}


// Polynomials of degree 11 to 5001, typed factored (products, powers of
// binomials, fractions, a decimal factor in front, a divisor, years) and,
// where the term stays within 100 elements, multiplied out. The reference
// points come from SymPy and mpmath worked on the irreducible factors of f,
// f' and f'', 40 digits: Y the y-axis point, N a zero with its
// multiplicity, H, T, S and W maximum, minimum, saddle and inflection
// point, each with x and y.
struct TabellenFall {
    // punkte holds entries separated by semicolons: a letter, x, y and for N the multiplicity,
    // with blanks between them. An empty ausmultipliziert means that the second form is not tried.
    const char* faktorisiert;
    const char* ausmultipliziert;
    const char* punkte;
};

// The way a zero is written carries meaning: rational ones stand as decimals or bracketed
// quotients, irrational ones as 40 digits times a power of ten, and referenz tells them apart by
// that. In the row (x-0,7)^40 the entry N 0,7 0 40 is the zero with its multiplicity and T 0,7 0
// the minimum at the same place.
const TabellenFall tabelle[] = {
    {"(x-0,7)^3*(x+1,2)^2*(x-2)^4*(x-0,5)^3",
     "x^12-9,2*x^11+31,77*x^10-42,704*x^9-17,7509*x^8+124,91988*x^7-135,792085*x^6+10,75334*x^5+101,08962*x^4-100,13296*x^3+45,56552*x^2-10,48992*x+0,98784",
     "Y 0 0,98784; N 0,7 0 3; N -1,2 0 2; N 2 0 4; N 0,5 0 3; S 0,7 0; T -1,2 0; T 2 0; S 0,5 0; H -8,420978415994944266835687489910904639814*10^(-1) 7,409229647601996107607055011704692649703*10^(1); T 5,971051839674412451615356518638182090840*10^(-1) -1,247829264990023187755386812976375648148*10^(-5); H 1,478325990965386514855366430460605588231*10^(0) 2,345627501003920754982585354756164565280*10^(-1); W -1,082434897520169489679908324491787067519*10^(0) 2,799955247328297173246324729171382326514*10^(1); W -6,012331869900730888756398446939562496519*10^(-1) 4,829874580695449081072853186144094648539*10^(1); W 5,526904462316369103471474192354467918336*10^(-1) -6,302959637615452613960577360862045120631*10^(-6); W 6,417386254427984331078066929645839835925*10^(-1) -6,501240401419451230986585537410412433372*10^(-6); W 1,258955731614695817215875149822247626378*10^(0) 1,392065298691860978827933531708340532547*10^(-1); W 1,696949947887778084551385573830131582034*10^(0) 1,202783525845558589389823559647841339200*10^(-1)"},
    {"0,5*(x-0,7)^3*(x+1,2)^2*(x-0,1)^6",
     "0,5*x^11-0,15*x^10-1,08*x^9+0,732*x^8+0,4365*x^7-0,60147*x^6+0,24198*x^5-0,0497952*x^4+0,005903505*x^3-0,0004091675*x^2+0,0000154644*x-0,00000024696",
     "Y 0 -0,00000024696; N 0,7 0 3; N -1,2 0 2; N 0,1 0 6; S 0,7 0; H -1,2 0; H 0,1 0; T -9,373920641663054223686832569991282013355*10^(-1) -1,886693131646075581146275343459821691467*10^(-1); T 5,101193368935781496414105297264009286082*10^(-1) -4,763504040761115593098005228533846226927*10^(-5); W -1,113245208721234296485759327864035565916*10^(0) -7,155138883382183356063333289623788023080*10^(-2); W -7,613444924217423648429911394754781364943*10^(-1) -1,226129341970937696284594028492423804626*10^(-1); W 4,133814638158010087979366266792875802442*10^(-1) -2,902664091051259953658085738825361612961*10^(-5); W 6,066627827817211070762683861147715767111*10^(-1) -2,244929831338647283689583156904025160304*10^(-5)"},
    {"(x^2-2,25)^3*(x-0,3)^5/4",
     "0,25*x^11-0,375*x^10-1,4625*x^9+2,46375*x^8+2,28825*x^7-5,240295*x^6+0,5011875*x^5+3,25042875*x^4-2,4091171875*x^3+0,75964078125*x^2-0,115330078125*x+0,0069198046875",
     "Y 0 0,0069198046875; N 1,5 0 3; N -1,5 0 3; N 0,3 0 5; S 1,5 0; S -1,5 0; S 0,3 0; H -9,327859220584513287252771011842975392446*10^(-1) 1,870385063819492870898160767846804538726*10^(0); T 1,096422285694814965088913464820661175608*10^(0) -9,216468485328260529056915508956427370121*10^(-2); W -1,223436871380558274454808028143315996050*10^(0) 8,765911836885191873314521972807884308707*10^(-1); W -6,412555061841898155766138664927082354556*10^(-1) 1,148352002400893584220012679095515605720*10^(0); W 8,910212726465770246842173841099758977580*10^(-1) -5,565603444832329196769995493414986055721*10^(-2); W 1,300943832190898338074477237798775606475*10^(0) -4,353400913079855192906280847573745365571*10^(-2)"},
    {"(x-2001)^2*(x-2004)*(x-2002)^3*(x-2003)^5",
     "x^11-22027*x^10+220540327*x^9-1324865888343*x^8+5305967125499025*x^7-14874940006570385733*x^6+29786388282590528877293*x^5-42604201091249144793059621*x^4+42656482156835720532757109714*x^3-28472551022073382426551754384980*x^2+11402995812178067243589572971962120*x-2075816025221489515451070116004247776",
     "Y 0 -2075816025221489515451070116004247776; N 2001 0 2; N 2004 0 1; N 2002 0 3; N 2003 0 5; H 2001 0; S 2002 0; S 2003 0; T 2,001271189454809910026530650700343983886*10^(3) -1,199775361068645189805908789260236557300*10^(0); H 2,002399126478882064187477369879944259501*10^(3) 1,560694595299102697157670949602135737698*10^(-2); T 2,003875138611762571240537433965166302068*10^(3) -3,493253409284642065116732819620725298570*10^(0); W 2,001091129202621276460236040441342641657*10^(3) -4,596515094466484161703522670525312220119*10^(-1); W 2,001452910242220051368222517370838043417*10^(3) -7,582664509668734087658761923183162140599*10^(-1); W 2,002215687461767828973521066865336079164*10^(3) 7,852994447112369960674729192777878681158*10^(-3); W 2,002581287563284974348214685353292820233*10^(3) 8,967440077333915536804515374514507276958*10^(-3); W 2,003749894621014959758896599060099506438*10^(3) -2,403211623200848437053542356596976340258*10^(0)"},
    {"(x-2001)^4*(x-2004)^4*(x-2002,25)^4",
     "x^12-24029*x^11+264638376,375*x^10-1766387530387,0625*x^9+7958347799481685,12890625*x^8-25497481735970012864,953125*x^7+59566002561737445797460,7734375*x^6-102236512914845206663688366,203125*x^5+127950030136957576601112532331,37890625*x^4-113870756666968220481339360764090,8125*x^3+68404989169709920414319059881585291,375*x^2-24904589706724355635204148711376459969*x+4155778889909903760584645207075754444561",
     "Y 0 4155778889909903760584645207075754444561; N 2001 0 4; N 2004 0 4; N 2002,25 0 4; T 2001 0; T 2004 0; T 2002,25 0; H 2,001546641124257454151686853831454329360*10^(3) 7,917014078558833093275440353276794526263*10^(-1); H 2,003286692209075879181646479501879003973*10^(3) 8,175946810389075841241380831214420234827*10^(0); W 2,001322061278455494270914935138863573981*10^(3) 4,102360108986084188374260847963214969950*10^(-1); W 2,001773043822058968821817251992006937071*10^(3) 4,545451763347068228234279550810822913620*10^(-1); W 2,002985863889300375515164596754236782632*10^(3) 4,823617579463094500152810804496852559160*10^(0); W 2,003585697676851828058769882781559372983*10^(3) 4,191921465138972586622243188360803347165*10^(0)"},
    {"(x-0,3)^5*(x+0,1)^5*(x-1)^2",
     "x^12-3*x^11+3,25*x^10-1,46*x^9+0,151*x^8+0,07708*x^7-0,01659*x^6-0,002024*x^5+0,00049125*x^4+0,00004869*x^3-0,0000051543*x^2-0,0000007614*x-0,0000000243",
     "Y 0 -0,0000000243; N 0,3 0 5; N -0,1 0 5; N 1 0 2; S 0,3 0; S -0,1 0; T 1 0; T 9,121403534435151693459048267761288418300*10^(-2) -8,375843593620864597250313974984337604402*10^(-8); H 8,587859646556484830654095173223871158170*10^(-1) 8,802205684257502866852386211095715169014*10^(-4); W 2,523528408834697306195338746737462787160*10^(-2) -4,583929567307187858684710341537862267136*10^(-8); W 1,573711923973701124950391411494926470903*10^(-1) -4,732695201928373949630013307347749197164*10^(-8); W 7,636729512730669609214831089130040335982*10^(-1) 5,752177300739959056929096072942578760546*10^(-4); W 9,537205722412159535215243624701286914399*10^(-1) 3,321727613938449249403134624717381752942*10^(-4)"},
    {"(x^2-2)^3*(x-0,7)^4*(x+1)^7",
     "",
     "Y 0 -1,9208; N -1,414213562373095048801688724209698078570*10^(0) 0 3; N 1,414213562373095048801688724209698078570*10^(0) 0 3; N 0,7 0 4; N -1 0 7; S -1,414213562373095048801688724209698078570*10^(0) 0; S 1,414213562373095048801688724209698078570*10^(0) 0; H 0,7 0; S -1 0; H -1,300554724583724489383700400030187578901*10^(0) 1,042496469382101927648400597137452169288*10^(-4); T 6,908011389510238033951819885153091595492*10^(-2) -2,008843831023477359822941018985006591012*10^(0); T 1,178533434218033873750064554119833133534*10^(0) -2,786429561651540520013651355209630779657*10^(0); W -1,359869988095919331371097783821627238106*10^(0) 4,821496505176345648464990387888060518365*10^(-5); W -1,241074855476946697840823887646263712163*10^(0) 6,527549186339509700306933769885640614787*10^(-5); W -1,674555389306059725039315725993129487314*10^(-1) -1,203744609471884167339791003298462771294*10^(0); W 3,067863591991719249228824754618432048866*10^(-1) -1,077046769955655441078913858566123398697*10^(0); W 1,054595710146705264385235375337859097564*10^(0) -1,710034594869842718653918393308316102835*10^(0); W 1,301135960216418341819500099149854537727*10^(0) -1,291498129048049366821119759056938874487*10^(0)"},
    {"(1/3)*(x-1/3)^4*(x+2/3)^7",
     "(1/3)*x^11+(10/9)*x^10+(34/27)*x^9+(8/27)*x^8-(37/81)*x^7-(70/243)*x^6+(28/729)*x^5+(136/2187)*x^4+(16/6561)*x^3-(352/59049)*x^2-(64/177147)*x+(128/531441)",
     "Y 0 (128/531441); N (1/3) 0 4; N (-2/3) 0 7; T (1/3) 0; S (-2/3) 0; H (-1/33) (210827008/855935011833); W -1,824230351274076753899706713548825738290*10^(-1) 1,472667041660852861467372503625995570852*10^(-4); W 1,218169745213470693293646107488219677684*10^(-1) 1,264163955660063807089928063544948938563*10^(-4)"},
    {"-2*(x-1,5)^6*(x+0,25)^5",
     "-2*x^11+15,5*x^10-46,25*x^9+61,5625*x^8-22,5390625*x^7-24,541015625*x^6+15,99609375*x^5+7,31689453125*x^4-2,83447265625*x^3-1,9281005859375*x^2-0,35595703125*x-0,022247314453125",
     "Y 0 -0,022247314453125; N 1,5 0 6; N -0,25 0 5; H 1,5 0; S -0,25 0; T (6/11) (-4504597486396875/9349092822581248); W 2,699010078867695214842699002149748507136*10^(-1) -2,631925964025275427294986650344791321923*10^(-1); W 8,210080830223213876066391906941160583773*10^(-1) -2,761730930308112705524485191088483050921*10^(-1)"},
    {"(x-0,7)^40",
     "",
     "Y 0 0,0000006366805760909027985741435139224001; N 0,7 0 40; T 0,7 0"},
    {"(x-0,7)^2000",
     "",
     "Y 0 1,570652205618162109077025889408872133352*10^(-310); N 0,7 0 2000; T 0,7 0"},
    {"(x-1)^50*(x+2)^30",
     "",
     "Y 0 1073741824; N 1 0 50; N -2 0 30; T 1 0; T -2 0; H -0,875 1,529816274089624786977487194813365793944*10^(15); W -1,038404251373973154636842307339139924557*10^(0) 9,001022744736925727435771069599503859536*10^(14); W -7,115957486260268453631576926608600754432*10^(-1) 9,367515712306907864967430448353190569026*10^(14)"},
    {"(x^2-2,25)^20",
     "",
     "Y 0 1,105733232094001214227318996563553810120*10^(7); N 1,5 0 20; N -1,5 0 20; T 1,5 0; T -1,5 0; H 0 1,105733232094001214227318996563553810120*10^(7); W -2,401922307076307002248805046515305561951*10^(-1) 6,577035015895689464718842292012595004831*10^(6); W 2,401922307076307002248805046515305561951*10^(-1) 6,577035015895689464718842292012595004831*10^(6)"},
    {"(x-2001)^10*(x-2005)^3",
     "x^13-26025*x^12+312600270*x^11-2294605941670*x^10+11484059433406635*x^9-41382356700719448027*x^8+110459027204155728466740*x^7-221130397295660739510408420*x^6+332014396840264239014741089095*x^5-369259427271572519970105690985935*x^4+295691430486902083846149164087498526*x^3-161441222469006407740904728462551162390*x^2+53865449845705515220820568750142337561325*x-8294954673481739361820451615108233562650125",
     "Y 0 -8294954673481739361820451615108233562650125; N 2001 0 10; N 2005 0 3; H 2001 0; S 2005 0; T (26053/13) (-18119393280000000000/302875106592253); W 2,003590418821512557025846324070087274072*10^(3) -3,810396290865796627260822310615784213568*10^(4); W 2,004563427332333596820307522083758879774*10^(3) -2,746936978264085903784894207732149125195*10^(4)"},
    {"0,001*(x-0,002)^6*(x-0,004)^7",
     "0,001*x^13-0,00004*x^12+0,000000732*x^11-0,000000008112*x^10+0,00000000006072*x^9-0,000000000000324096*x^8+0,0000000000000012688*x^7-0,000000000000000003688192*x^6+0,000000000000000000007959552*x^5-0,0000000000000000000000125952*x^4+0,000000000000000000000000014204928*x^3-0,00000000000000000000000000001081344*x^2+0,000000000000000000000000000000004980736*x-0,000000000000000000000000000000000001048576",
     "Y 0 -1,048576000000000000000000000000000000000*10^(-36); N 0,002 0 6; N 0,004 0 7; H 0,002 0; S 0,004 0; T (19/6500) (-600362847/577688420471673965454101562500000000000000000000000); W 2,635257124094312201108942405206419284480*10^(-3) -5,794995677354126163749253973936490243039*10^(-43); W 3,210896722059533952737211440947426869366*10^(-3) -6,005920143754500050651320758813636843353*10^(-43)"},
    {"(x-1000000)^5*(x-1000000,5)^8",
     "x^13-13000004*x^12+78000048000007*x^11-286000264000077000007*x^10+715000880000385000070000004,375*x^9-1287001980001155000315000039375001,75*x^8+1716003168002310000840000157500014000000,4375*x^7-1716003696003234001470000367500049000003062500,0625*x^6+1287003168003234001764000551250098000009187500375000,00390625*x^5-715001980002310001470000551250122500015312500937500019531,25*x^4+286000880001155000840000367500098000015312501250000039062500000*x^3-78000264000385000315000157500049000009187500937500039062500000000000*x^2+13000048000077000070000039375014000003062500375000019531250000000000000000*x-1000004000007000007000004375001750000437500062500003906250000000000000000000000",
     "Y 0 -1,000004000007000007000004375001750000438*10^(78); N 1000000 0 5; N 1000000,5 0 8; S 1000000 0; T 1000000,5 0; H (26000005/26) (6400000/302875106592253); W 1,000000122086851601901780326029515025538*10^(6) 1,128445239368695253605643279305801414340*10^(-8); W 1,000000262528533013482835058585869589846*10^(6) 1,261171185839138762365550394284886258523*10^(-8)"},
    {"(x^3-0,343)^4",
     "x^12-1,372*x^9+0,705894*x^6-0,161414428*x^3+0,013841287201",
     "Y 0 0,013841287201; N 0,7 0 4; T 0,7 0; S 0 0,013841287201; W 3,965614344598933147838698372088814867686*10^(-1) 6,202628599532887097875828153814630148214*10^(-3)"},
    {"(x^4-1,21)^5",
     "x^20-6,05*x^16+14,641*x^12-17,71561*x^8+10,71794405*x^4-2,5937424601",
     "Y 0 -2,5937424601; N -1,048808848170151546991453513679937598475*10^(0) 0 5; N 1,048808848170151546991453513679937598475*10^(0) 0 5; S -1,048808848170151546991453513679937598475*10^(0) 0; S 1,048808848170151546991453513679937598475*10^(0) 0; T 0 -2,5937424601; W -6,611321182876115996478389479170454391404*10^(-1) -1,098395538240521723889069055801080651460*10^(0); W 6,611321182876115996478389479170454391404*10^(-1) -1,098395538240521723889069055801080651460*10^(0)"},
    {"(x^2-0,5)^2*(x-0,7)^3*(x+1,2)^3*(x-2)^3",
     "x^13-4,5*x^12+0,23*x^11+22,725*x^10-18,3632*x^9-41,7924*x^8+47,749196*x^7+31,361274*x^6-49,983944*x^5-5,231592*x^4+23,094272*x^3-3,650976*x^2-3,894912*x+1,185408",
     "Y 0 1,185408; N -7,071067811865475244008443621048490392848*10^(-1) 0 2; N 7,071067811865475244008443621048490392848*10^(-1) 0 2; N 0,7 0 3; N -1,2 0 3; N 2 0 3; T -7,071067811865475244008443621048490392848*10^(-1) 0; H 7,071067811865475244008443621048490392848*10^(-1) 0; S 0,7 0; S -1,2 0; S 2 0; H -9,532771642428096731692945420653473353799*10^(-1) 2,920561266863576912210756528267160543257*10^(-1); H -1,975914472057440684711302582220007869155*10^(-1) 1,642605502882981791892233716335342673663*10^(0); T 7,042657100889791051943997378987995658794*10^(-1) -1,874787316452621736878249005947071817107*10^(-11); T 1,600449055205728482599871216234702402570*10^(0) -4,346274625509663765316240227539730766675*10^(0); W -1,071808718010362846147882237819449448015*10^(0) 1,429536532421285262555493190418826002064*10^(-1); W -8,295298292041067126663518005428871092145*10^(-1) 1,458630022790049322225312579684340538885*10^(-1); W -4,545886369846047651233530006385942710971*10^(-1) 8,112893084128323650163309040396686320709*10^(-1); W 5,522327137338205857011016161101152322450*10^(-2) 9,630000940832990310949605832150187492623*10^(-1); W 7,025252396444373041535362728734954858762*10^(-1) -1,010254056569647095138105672017906255866*10^(-11); W 7,060059786862734954691682370398460895595*10^(-1) -7,864903448180750090749778184190481357703*10^(-12); W 1,392551859288147988456890265098346335075*10^(0) -2,687259388082811622112158081267020235838*10^(0); W 1,807313142899141169595574410070539086899*10^(0) -2,021750328705409708134244070469339905857*10^(0)"},
    {"(2*x-1,4)^3*(x+1,2)^8",
     "8*x^11+60*x^10+173,04*x^9+206,92*x^8-16,6656*x^7-296,43264*x^6-230,694912*x^5+65,1276288*x^4+153,6786432*x^3+35,449602048*x^2-28,092137472*x-11,79869773824",
     "Y 0 -11,79869773824; N 0,7 0 3; N -1,2 0 8; S 0,7 0; H -1,2 0; T (2/11) (-206126251393149370368/13931233916552734375); W -8,576975846523971206693106398496579129391*10^(-2) -9,220945398457238012254233899116570632038*10^(0); W 4,494061221016033484305674276213294276575*10^(-1) -6,896395741999056561160529428452819035251*10^(0)"},
    {"(x-0,25)^11",
     "x^11-2,75*x^10+3,4375*x^9-2,578125*x^8+1,2890625*x^7-0,451171875*x^6+0,11279296875*x^5-0,0201416015625*x^4+0,0025177001953125*x^3-0,000209808349609375*x^2+0,00001049041748046875*x-0,0000002384185791015625",
     "Y 0 -0,0000002384185791015625; N 0,25 0 11; S 0,25 0"},
    {"x*(x^5-1)^2",
     "x^11-2*x^6+x",
     "Y 0 0; N 0 0 1; N 1 0 2; T 1 0; H 6,190439206838455728865213712979181751058*10^(-1) 5,116065460197070850301829514858827893436*10^(-1); W 8,858327103447571690199223303765856959143*10^(-1) 1,830232872613134646735376715654102677509*10^(-1)"},
    {"(x-1999,5)^6*(x-2000,5)^6",
     "x^12-24000*x^11+263999998,5*x^10-1759999970000*x^9+7919999730000000,9375*x^8-25343998560000015000*x^7+59135994960000104999999,6875*x^6-101375987904000419999996250*x^5+126719979840001049999981250000,05859375*x^4-112639976960001679999950000000468,75*x^3+67583982720001679999925000001406249,994140625*x^2-24575992320000959999940000001874999976,5625*x+4095998464000239999980000000937499976562,500244140625",
     "Y 0 4,095998464000239999980000000937499976563*10^(39); N 1999,5 0 6; N 2000,5 0 6; T 1999,5 0; T 2000,5 0; H 2000 0,000244140625; W 1,999849244327711118188676593966514968787*10^(3) 1,378110180795355056924373476273185061085*10^(-4); W 2,000150755672288881811323406033485031213*10^(3) 1,378110180795355056924373476273185061085*10^(-4)"},
    {"(x^2+1)^3*(x-0,7)^5",
     "x^11-3,5*x^10+7,9*x^9-13,93*x^8+18,9005*x^7-20,95807*x^6+19,3015*x^5-14,29421*x^4+8,5015*x^3-3,93421*x^2+1,2005*x-0,16807",
     "Y 0 -0,16807; N 0,7 0 5; S 0,7 0"},
    {"(x-0,1)^2*(x-0,2)^2*(x-0,3)^2*(x-0,4)^2*(x-0,5)^2*(x-0,6)",
     "x^11-3,6*x^10+5,75*x^9-5,37*x^8+3,2523*x^7-1,33848*x^6+0,381065*x^5-0,074853*x^4+0,00991276*x^3-0,000840216*x^2+0,000040896*x-0,000000864",
     "Y 0 -0,000000864; N 0,1 0 2; N 0,2 0 2; N 0,3 0 2; N 0,4 0 2; N 0,5 0 2; N 0,6 0 1; H 0,1 0; H 0,2 0; H 0,3 0; H 0,4 0; H 0,5 0; T 1,345878715223448218292316869398830980489*10^(-1) -6,131180176566851461550613425499139942123*10^(-10); T 2,440991947796781335600687458394219904137*10^(-1) -7,148082342995520923144156096643875975335*10^(-11); T 3,521872899296116185206410025256903140771*10^(-1) -4,965540210235041734575212837361021295578*10^(-11); T 4,609683749071087376158409948152836147139*10^(-1) -1,810303098151922659785278670262962191963*10^(-10); T 5,808845415885294157469448426069937100191*10^(-1) -1,083035483524591669881200774043464755862*10^(-8); W 1,119562176582080823000745927550266735329*10^(-1) -2,389132393843401279904951485097234868694*10^(-10); W 1,578701006060262332525366161208670469488*10^(-1) -3,643250255226783948576275168856476052650*10^(-10); W 2,184292821762287507434439822736087232440*10^(-1) -3,161150972298754170495270591032622655026*10^(-11); W 2,700531624388770011283420571839895780270*10^(-1) -3,749359920575425533734803665947406875887*10^(-11); W 3,258499539016680166880714418302743157523*10^(-1) -2,467880017454338901705385308015307348526*10^(-11); W 3,784193212084829554181134206084718702040*10^(-1) -2,314834151819905085410194490429609236446*10^(-11); W 4,360772745993169350516203082689980819125*10^(-1) -1,016190289275726262746892453066744906524*10^(-10); W 4,853506652946227218487437210905571541388*10^(-1) -7,445253124259720602068335094883811014314*10^(-11); W 5,614485675711147581145084053227520107851*10^(-1) -7,215137178556588945790536877017782673346*10^(-9)"},
    {"(x-3)*(x-1,2)^10",
     "x^11-15*x^10+100,8*x^9-401,76*x^8+1057,536*x^7-1933,42464*x^6+2508,22656*x^5-2311,151616*x^4+1483,4368512*x^3-632,07309312*x^2+160,9851469824*x-18,5752092672",
     "Y 0 -18,5752092672; N 3 0 1; N 1,2 0 10; H 1,2 0; T (156/55) (-32134205039616/1426558353055); W (147/55) (-218837978263024718418/13931233916552734375)"},
    {"1/4*(x+0,5)^7*(x-1,5)^7",
     "0,25*x^14-1,75*x^13+3,9375*x^12-0,875*x^11-7,984375*x^10+6,234375*x^9+7,90234375*x^8-7,140625*x^7-5,9267578125*x^6+3,5068359375*x^5+3,368408203125*x^4-0,27685546875*x^3-0,93438720703125*x^2-0,31146240234375*x-0,0333709716796875",
     "Y 0 -0,0333709716796875; N -0,5 0 7; N 1,5 0 7; S -0,5 0; S 1,5 0; T 0,5 -0,25; W 2,226499018873854389908291332715003118268*10^(-1) -1,427595810750395901786810356012079138062*10^(-1); W 7,773500981126145610091708667284996881732*10^(-1) -1,427595810750395901786810356012079138062*10^(-1)"},
    {"(x-2003)^3*(x-2006)^2*(x-2010)^6",
     "x^11-22081*x^10+221622931*x^9-1334632820435*x^8+5358183063828296*x^7-15058136636884405232*x^6+30227120939916053536320*x^5-43340527962819101695428000*x^4+43500029427089749231413840000*x^3-29106738517001993923812638400000*x^2+11685537348027152810380475479200000*x-2132460767032362964213117359372000000",
     "Y 0 -2132460767032362964213117359372000000; N 2003 0 3; N 2006 0 2; N 2010 0 6; S 2003 0; T 2006 0; T 2010 0; H 2,004329935859659554550917508413684740098*10^(3) 2,180149225175883765613553120525045529424*10^(5); H 2,007306427776704081812718855222678896265*10^(3) 5,205878939081204051225175480187992474821*10^(4); W 2,003666600733687520450933198424516241299*10^(3) 1,040870452945351901315641319792450275009*10^(5); W 2,005014413534825494398425817274388743602*10^(3) 1,219362598599234525531658461705203481342*10^(5); W 2,006560473138602760463853984512133688517*10^(3) 2,347604754628173786681123759611883160181*10^(4); W 2,008031239865611497414059727061688599309*10^(3) 3,059879556674095897280737311703546304769*10^(4)"},
    {"(x^5-0,3)^4",
     "x^20-1,2*x^15+0,54*x^10-0,108*x^5+0,0081",
     "Y 0 0,0081; N 7,860030855966227809928127944014019745351*10^(-1) 0 4; T 7,860030855966227809928127944014019745351*10^(-1) 0; S 0 0,0081; W 5,755532743976219314046148361964504708732*10^(-1) 3,146557346858909922422326409404470499766*10^(-3)"},
    {"(x-0,7)^5*(x+1,2)^5*(x-2,5)^10",
     "",
     "Y 0 -3988,3798828125; N 0,7 0 5; N -1,2 0 5; N 2,5 0 10; S 0,7 0; S -1,2 0; T 2,5 0; T -5,237004213482222563855604367019669738919*10^(-1) -2,480040291294021813635556717822681125673*10^(4); H 1,398700421348222256385560436701966973892*10^(0) 5,179535817347152412658670325367267670706*10^(1); W -7,869578470105172634193989080323306897398*10^(-1) -1,286490283586041746746440611968201101426*10^(4); W -2,593099181786455393156705143007677382841*10^(-1) -1,531201402614363096263871620279544380090*10^(4); W 1,161847865298281319739257003804465236642*10^(0) 2,843211809827746952579471285418117433638*10^(1); W 1,634419899890881482995812418528633191382*10^(0) 3,076833317874185360321374751290392504552*10^(1)"},
    {"(x-2001)^6*(x-2004)^4*(x-2002,5)^10",
     "",
     "Y 0 1,073491594316269861717365317994459398491*10^(66); N 2001 0 6; N 2004 0 4; N 2002,5 0 10; T 2001 0; T 2004 0; T 2002,5 0; H 2,001511691484093163109778328609296856656*10^(3) 6,117745612782946957459109528850282077433*10^(-1); H 2,003638308515906836890221671390703143344*10^(3) 2,108174029367248185059063614527476183132*10^(1); W 2,001334768621471945031565189687243620529*10^(3) 3,277402999153047758524737804092126285501*10^(-1); W 2,001688793072791145476624029874820590228*10^(3) 3,760143788558353045894439423971286499231*10^(-1); W 2,003473680240437749256880867096745614195*10^(3) 1,346553541265741869902395478106238658353*10^(1); W 2,003802758065299160234929913341190175048*10^(3) 1,033114331978105246651676023378600325358*10^(1)"},
    {"0,5*(x-0,7)^8*(x+1,2)^12",
     "",
     "Y 0 0,25699772390103318528; N 0,7 0 8; N -1,2 0 12; T 0,7 0; T -1,2 0; H -0,06 0,2681247833558053280267991279975266254848; W -2,735415650406262242162304793119142125256*10^(-1) 1,613307925789645836483602472760970402543*10^(-1); W 1,535415650406262242162304793119142125256*10^(-1) 1,503440473655642278250198808302953342225*10^(-1)"},
    {"(x-0,5)^100*(x+0,5)^99",
     "",
     "Y 0 1,244603055572228341428812810756024848118*10^(-60); N 0,5 0 100; N -0,5 0 99; T 0,5 0; S -0,5 0; H (-1/398) (36972963764972677265718790562880544059566876428174110243025997242355257045527752342141065001012823272794097888954832654011942999676949435945162157019364401441807106066765930138499977999915920049989900000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000/29632084641717921185076393498732536497349944635201218494332855221167663541625367981310929793345147121241650145508305091443823847681234539219748663369536317721794175593796950011899391960424439317396273693140437526031502890594681219573076947054351173072902070371572220009840226861618038521668569472895201381120404430458764870368153654844530497714335147847018102991575207318418071238775263789229359988875908814317145468123516899559883875747326079892827203999799); W -3,804556689379635801009268151280648438617*10^(-2) 7,537381923501445794770994061780619255301*10^(-61); W 3,302044126565565449250474181431402207461*10^(-2) 7,541011951907924232636916108393703367301*10^(-61)"},
    {"(x-0,7)^2001*(x+1,2)^2",
     "",
     "Y 0 -1,583217423263107405949642096524143110419*10^(-310); N 0,7 0 2001; N -1,2 0 2; S 0,7 0; H -1,2 0; T (-11999/10015) -2,978555013514566474420403459494429416683*10^(551); W -1,199444001300212149397667865227182528990*10^(0) -1,051387451473724306752078960207625876767*10^(551); W -1,196761690162593641915362589091339687685*10^(0) -2,109542904735944047273003585323987730275*10^(551)"},
    {"(x-0,7)^2001*(x-0,2)^3*(x+1,2)^2",
     "",
     "Y 0 1,266573938610485924759713677219314488335*10^(-312); N 0,7 0 2001; N 0,2 0 3; N -1,2 0 2; S 0,7 0; S 0,2 0; T -1,2 0; H -1,198106695557082338221644031796276890093*10^(0) 8,140007029915391626228266924369851346668*10^(551); T 2,007487693357463461977158164423387046494*10^(-1) -1,788018351775144299891709263506188237556*10^(-613); W -1,199445130004731872784505447228827737811*10^(0) 2,873305096084119413476131820574163974606*10^(551); W -1,196768261109188434307738785100085561608*10^(0) 5,765111580092143065896818917037095989806*10^(551); W 2,003166832207196458918990817740501862837*10^(-1) -7,633466672400458611809027801881014273934*10^(-614); W 2,011808554505286771524887198469867422476*10^(-1) -1,240932590533371215206721084413687190937*10^(-613)"},
    {"(x-2001)^3000*(x-2004)^3",
     "",
     "Y 0 -4,435668281010691109905511664248594727934*10^(9913); N 2001 0 3000; N 2004 0 3; H 2001 0; S 2004 0; T (2006001/1001) -3,101653311471081679098700855613848028665*10^(1422); W 2,003995273253001184275041127991530422455*10^(3) -2,152941418961559994110651629405675816221*10^(1422); W 2,003998732741004809730952878002475571551*10^(3) -1,323977007365908268259464482261312837636*10^(1422)"},
    {"-0,5*(x-0,25)^5001",
     "",
     "Y 0 6,265465936508065011621944917178722186652*10^(-3012); N 0,25 0 5001; S 0,25 0"},
    {"(x-2001)^6000*(x-2010)^3",
     "",
     "Y 0 -2,466720763762265525134454839914387672248*10^(19817); N 2001 0 6000; N 2010 0 3; H 2001 0; S 2010 0; T (1340667/667) -1,292662246472870731052728441614387086413*10^(5717); W 2,009992905903741254834947142551340334468*10^(3) -8,974013240752285993993799153972053623062*10^(5716); W 2,009998098594009869602833966893937026851*10^(3) -5,517084411435137326024639784417662591147*10^(5716)"},
    {"(x+0,3)^120-(x+0,3)^2",
     "",
     "Y 0 -9,000000000000000000000000000000000000000*10^(-2); N 0,7 0 1; N -1,3 0 1; N -0,3 0 2; H -0,3 0; T -1,265897232240521461495280690233699217239*10^(0) -9,174081721957348543168292567433950590262*10^(-1); T 6,658972322405214614952806902336992172392*10^(-1) -9,174081721957348543168292567433950590262*10^(-1); W -1,227558993357746184603655400742227808015*10^(0) -8,602451867630148654227399299695599035051*10^(-1); W 6,275589933577461846036554007422278080153*10^(-1) -8,602451867630148654227399299695599035051*10^(-1)"},
    {"x^150-3*x^2+0,1",
     "",
     "Y 0 0,1; N -1,007223283414752284951348904768929481024*10^(0) 0 1; N -1,825741858350553711523232609336007113176*10^(-1) 0 1; N 1,825741858350553711523232609336007113176*10^(-1) 0 1; N 1,007223283414752284951348904768929481024*10^(0) 0 1; H 0 0,1; T -9,784856466523465333435356987928061977885*10^(-1) -2,734005115685795833659145362204828174607*10^(0); T 9,784856466523465333435356987928061977885*10^(-1) -2,734005115685795833659145362204828174607*10^(0); W -9,459556345279653965919421636950322552749*10^(-1) -2,584255964113134983215608299972122905120*10^(0); W 9,459556345279653965919421636950322552749*10^(-1) -2,584255964113134983215608299972122905120*10^(0)"},
    {"(10^25*x-1)^2*(x+3)",
     "100000000000000000000000000000000000000000000000000*x^3+299999999999999999999999980000000000000000000000000*x^2-59999999999999999999999999*x+3",
     "Y 0 3; N 0,0000000000000000000000001 0 2; N -3 0 1; T 0,0000000000000000000000001 0; H (-59999999999999999999999999/30000000000000000000000000) (27000000000000000000000002700000000000000000000000090000000000000000000000001/67500000000000000000000000); W (-14999999999999999999999999/15000000000000000000000000) (27000000000000000000000002700000000000000000000000090000000000000000000000001/135000000000000000000000000)"},
    {"(3^50*x-2^90)*(x^2-2)",
     "717897987691852588770249*x^3-1237940039285380274899124224*x^2-1435795975383705177540498*x+2475880078570760549798248448",
     "Y 0 2475880078570760549798248448; N (1237940039285380274899124224/717897987691852588770249) 0 1; N -1,414213562373095048801688724209698078570*10^(0) 0 1; N 1,414213562373095048801688724209698078570*10^(0) 0 1; H -5,799130836445908206118108823197327774803*10^(-4) 2,475880494889266338202230634424645002792*10^(27); T 1,149597561201506176949712508210958722514*10^(3) -5,453419757493937701019298680524238623579*10^(32); W (1237940039285380274899124224/2153693963075557766310747) (-3794252211895519667271781574997480589065697598565138687625243426647479754407542784/13915193059764305937984450503671774362956903094027)"},
    {"(3^40*x-2^70)^3*(x-1)",
     "1797010299914431210413179829509605039731475627537851106401*x^4-525302606723792520657969265638409404536662451218167957963873*x^3+51359443023562392315788879634939389338397991197240810746675200*x^2-1696340494748344556381310506106480994521636925855230043988426752*x+1645504557321206042154969182557350504982735865633579863348609024",
     "Y 0 1,645504557321206042154969182557350504983*10^(63); N (1180591620717411303424/12157665459056928801) 0 3; N 1 0 1; S (1180591620717411303424/12157665459056928801) 0; T (1217064617094582089827/48630661836227715204) (-1863874544895983683391347719089900655639267512091481532658618124730067899225673152641/115272679908095324928); W (1192749286176468232225/24315330918113857602) (-1863874544895983683391347719089900655639267512091481532658618124730067899225673152641/194522647344910860816)"},
};

// Both coordinates are compared without tolerance: reference and result are each rounded once, so
// they must agree in the last bit.
struct Referenzpunkt {
    char art;
    long double x, y;
    bool operator==(const Referenzpunkt&) const = default;
    // x comes first and the letter second, because several points share a place, such as the zero
    // and the saddle point at 0,7. y takes no part; points that tie in both keep no defined order.
    bool operator<(const Referenzpunkt& b) const { return x != b.x ? x < b.x : art < b.art; }
};

// GoogleTest finds this by its name and argument types and calls it for failure messages; 21
// significant digits tell neighbouring 80-bit numbers apart.
void PrintTo(const Referenzpunkt& p, std::ostream* os)
{
    // Two numbers of 21 digits with sign, point and an exponent such as e-4932 take at most 29
    // characters each, so the line fits into 80.
    char text[80];
    std::snprintf(text, sizeof text, "%c (%.21Lg; %.21Lg)", p.art, p.x, p.y);
    *os << text;
}

// The references do not say in which direction the bend of a saddle or inflection point changes,
// so the two directions and the plain kind share a letter. A kind that the table does not know
// becomes ?, which matches no reference and fails the comparison.
char kuerzel(A art)
{
    switch (art) {
    case A::SchnittpunktYAchse: return 'Y';
    case A::SchnittpunktXAchse: return 'N';
    case A::Hochpunkt: return 'H';
    case A::Tiefpunkt: return 'T';
    case A::Sattelpunkt:
    case A::SattelpunktRL:
    case A::SattelpunktLR: return 'S';
    case A::Wendepunkt:
    case A::WendepunktRL:
    case A::WendepunktLR: return 'W';
    default: return '?';
    }
}

// For an irrational zero x is a reference of 40 digits and not the zero itself, so rational
// decides whether x may be compared exactly or only after rounding.
struct Nullstelle {
    mpq_class x;
    bool rational;
    int vielfachheit;
};

// A reference value beyond the 80-bit range ("-4,4356...*10^(9913)") as
// the sketch writes it: rounded once to 15 digits.
std::string fernText(const std::string& y)
{
    // Turns the reference into the sign, digits and exponent that potenzZahlText writes. y has to
    // contain a power of ten, since the position of *10^( bounds the loop and the part behind it
    // is read as the exponent.
    TDezimalform d;
    d.negativ = y[0] == '-';
    const auto zehner = y.find("*10^(");
    for (std::size_t i = 0; i < zehner; ++i)
        if (y[i] >= '0' && y[i] <= '9')
            d.ziffern += y[i];
    // The 5 skips the characters *10^( and stoi stops at the closing bracket. The digits are taken
    // as standing behind the comma, so one is added to the exponent: 4,4356*10^9913 is
    // 0,44356*10^9914.
    d.exponent = std::stoi(y.substr(zehner + 5)) + 1;
    return potenzZahlText(d, 15);
}

// The coordinates are texts because y has no finite long double; comparing them also fixes how the
// sketch rounds and writes them.
struct FernerPunkt {
    char art;
    std::string x, y;
    bool operator==(const FernerPunkt&) const = default;
};

void PrintTo(const FernerPunkt& p, std::ostream* os)
{
    *os << p.art << " (" << p.x << ";" << p.y << ")";
}

// The reference points rounded once, and the zeros with their
// multiplicities (a rational one is written without a power of ten);
// the points beyond the 80-bit range go to fern, as the sketch writes them.
std::vector<Referenzpunkt> referenz(const std::string& text, std::vector<Nullstelle>& nullstellen,
                                    std::vector<FernerPunkt>& fern)
{
    std::vector<Referenzpunkt> v;
    std::istringstream s(text);
    std::string eintrag;
    // One pass per entry. The blank after a semicolon is skipped when the letter is read, and an
    // entry without a fourth value leaves vielfachheit at 0.
    while (std::getline(s, eintrag, ';')) {
        std::istringstream e(eintrag);
        char art = 0;
        std::string x, y;
        int vielfachheit = 0;
        e >> art >> x >> y >> vielfachheit;
        // a power of ten beyond the 80-bit range stands for infinity
        const auto zehner = y.find("*10^(");
        // Long doubles end near 1,19*10^4932, so a larger exponent such as 9913 sends the point to
        // the text form. Small values such as 6*10^(-3012) are inside the range and stay numbers.
        // stol stops at the closing bracket.
        const bool unendlich = zehner != std::string::npos && std::stol(y.substr(zehner + 5)) > 4932;
        if (unendlich)
            fern.push_back({art, floatToDezimalStr(gerundet(q(x))), fernText(y)});
        else
            v.push_back({art, gerundet(q(x)), gerundet(q(y))});
        // Zeros are entered a second time, as fractions with their multiplicity, for the check of
        // reelleWurzeln. The search for *10^ gives the rational flag, so a rational zero written
        // with a power of ten in the table would be expected as irrational.
        if (art == 'N')
            nullstellen.push_back({q(x), x.find("*10^") == std::string::npos, vielfachheit});
    }
    std::sort(v.begin(), v.end());
    // Sorted by exact value, because reelleWurzeln lists its zeros that way and the two are
    // compared index by index.
    std::sort(nullstellen.begin(), nullstellen.end(),
              [](const Nullstelle& a, const Nullstelle& b) { return a.x < b.x; });
    return v;
}

TEST(ExaktesPolynom, HighDegreesAgainstReferences)
{
    for (const TabellenFall& fall : tabelle) {
        std::vector<Nullstelle> nullstellen;
        // a value beyond the 80-bit range (2001^3000 at 0) is listed with
        // its digits, not drawn
        std::vector<FernerPunkt> fern;
        const std::vector<Referenzpunkt> alle = referenz(fall.punkte, nullstellen, fern);
        for (const std::string text : {fall.faktorisiert, fall.ausmultipliziert}) {
            if (text.empty())
                continue;
            SCOPED_TRACE(text);
            // each zero once, exactly, with its multiplicity
            std::string v;
            const auto p = polynomProduktAusText(text, v);
            ASSERT_TRUE(p.has_value());
            const auto w = reelleWurzeln(*p);
            ASSERT_EQ(w.size(), nullstellen.size());
            for (std::size_t i = 0; i < w.size(); ++i) {
                EXPECT_EQ(w[i].rational, nullstellen[i].rational);
                // For an irrational zero both x are approximations, so the comparison is left to
                // the rounded values.
                if (nullstellen[i].rational) {
                    EXPECT_EQ(w[i].x, nullstellen[i].x);
                }
                EXPECT_EQ(w[i].gerundet, gerundet(nullstellen[i].x));
                EXPECT_EQ(w[i].vielfachheit, nullstellen[i].vielfachheit);
            }
            // every point of the sketch, each rounded once from its exact value
            Untersuchung u(text);
            std::vector<Referenzpunkt> ist;
            for (int i = 0; i < u.m.punktListe.count(); ++i) {
                const TPunkt& pkt = static_cast<const TTPunkt*>(u.m.punktListe.getElemN(i))->punkt;
                ist.push_back({kuerzel(pkt.art), pkt.v.x, pkt.v.y});
            }
            std::sort(ist.begin(), ist.end());
            // A first derivative of more than 100 elements is not derived
            // again as a term: the inflection points then come from the
            // exact f'', and the worked solution says so.
            EXPECT_EQ(ist, alle);
            std::vector<FernerPunkt> fernIst;
            for (const auto& f : u.m.fernePunkte)
                fernIst.push_back({kuerzel(f.art), f.x, f.y});
            const auto ordnen = [](std::vector<FernerPunkt>& v) {
                std::sort(v.begin(), v.end(), [](const FernerPunkt& a, const FernerPunkt& b) {
                    return std::tie(a.art, a.x, a.y) < std::tie(b.art, b.x, b.y);
                });
            };
            ordnen(fernIst);
            std::vector<FernerPunkt> fernSoll = fern;
            ordnen(fernSoll);
            EXPECT_EQ(fernIst, fernSoll);
            for (const auto& f : fern)
                EXPECT_THAT(u.a.loesungsweg, Contains(::testing::HasSubstr("(" + f.x + ";" + f.y + ")")));
            // The note about the missing term must appear once when the tree is null and not at
            // all when it exists; the count also catches a note given twice.
            const bool ohneTerm = u.m.zweiterTermTree == nullptr;
            const std::vector<std::string> regeln = u.regeln();
            EXPECT_EQ(std::count(regeln.begin(), regeln.end(),
                                 "Der Term der 2. Ableitung wurde nicht gebildet, weil der 1. Ableitungsterm mehr als "
                                 "100 Elemente hat. Ihre Nullstellen werden aus dem Polynom mit den exakten "
                                 "Koeffizienten der Eingabe bestimmt."),
                      ohneTerm ? 1 : 0);
        }
    }
}

// Sums beyond degree 500 on the exact path: a sparse one typed multiplied
// out has the points of its factored form (worked on factor by factor,
// never multiplied out), double zeros included; the zeros of a sparse and a
// dense one against references from mpmath (bisection with 100 digits).
TEST(ExaktesPolynom, SumsBeyondDegree500AreWorkedOnExactly)
{
    // Runs a sketch and returns its points in sorted, comparable form. It also makes sure that the
    // note for sums too large for the exact path is absent; otherwise two rounded searches might
    // agree by missing the same zeros.
    const auto punkteVon = [](const std::string& text) {
        Untersuchung u(text);
        std::vector<Referenzpunkt> v;
        for (int i = 0; i < u.m.punktListe.count(); ++i) {
            const TPunkt& p = static_cast<const TTPunkt*>(u.m.punktListe.getElemN(i))->punkt;
            v.push_back({kuerzel(p.art), p.v.x, p.v.y});
        }
        std::sort(v.begin(), v.end());
        EXPECT_THAT(u.regeln(), Not(Contains(::testing::HasSubstr("Grad über")))) << text;
        return v;
    };
    // touching zeros (even multiplicity), which a search for sign changes
    // cannot see: two minima on the x-axis
    const auto beruehrt = punkteVon("x^1200-2*x^600+1");
    // With u = x^600 the text is u^2-2u+1 = (u-1)^2, so the two forms must agree in every point to
    // the last bit.
    EXPECT_EQ(beruehrt, punkteVon("(x^600-1)^2"));
    // The touching points at -1 and 1 are named explicitly, so the test does not rest on the
    // agreement of two runs alone. A superset is asked for because the list also holds further
    // points, such as the one on the y-axis.
    EXPECT_THAT(beruehrt, ::testing::IsSupersetOf({Referenzpunkt{'N', -1, 0}, Referenzpunkt{'N', 1, 0},
                                                   Referenzpunkt{'T', -1, 0}, Referenzpunkt{'T', 1, 0}}));
    const auto ausmultipliziert = punkteVon("x^601-0,5*x^600-2*x^301+x^300+x-0,5");
    EXPECT_EQ(ausmultipliziert, punkteVon("(x^300-1)^2*(x-0,5)"));
    EXPECT_EQ(std::count_if(ausmultipliziert.begin(), ausmultipliziert.end(),
                            [](const Referenzpunkt& p) { return p.art == 'N'; }),
              3);
    std::string v;
    const auto p = polynomProduktAusText("x^601-0,5*x^600-2*x^301+x^300+x-0,5", v);
    ASSERT_TRUE(p.has_value());
    const auto w = reelleWurzeln(*p);
    ASSERT_EQ(w.size(), 3U);
    const std::pair<mpq_class, int> soll[] = {{-1, 2}, {mpq_class(1, 2), 1}, {1, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(w[i].rational);
        EXPECT_EQ(w[i].x, soll[i].first);
        EXPECT_EQ(w[i].vielfachheit, soll[i].second);
    }
    // For the even polynomial the positive zeros suffice, as gerade adds the mirrored ones.
    // 0,18257... is nearly sqrt(0,1/3), since x^2000 is far too small there to matter. For
    // (x-0,7)^600-x the lower zero is close to 0,7^600, about 1,145*10^(-93).
    const struct {
        const char* text;
        std::vector<const char*> nullstellen;  // the positive ones
        bool gerade;                           // with the negative ones mirrored
    } faelle[] = {
        {"x^2000-3*x^2+0,1",
         {"0,1825741858350553711523232609336007113176", "1,000533048661072552882016906206128123924"},
         true},
        {"(x-0,7)^600-x", {"1,145048833231025262923319814956927847862*10^(-93)", "1,700885640415335072871605226091511565951"},
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        const auto pf = polynomProduktAusText(f.text, v);
        ASSERT_TRUE(pf.has_value());
        std::vector<long double> soll;
        for (const char* z : f.nullstellen) {
            soll.push_back(gerundet(q(z)));
            if (f.gerade)
                soll.push_back(-gerundet(q(z)));
        }
        std::sort(soll.begin(), soll.end());
        std::vector<long double> ist;
        for (const auto& r : reelleWurzeln(*pf)) {
            EXPECT_FALSE(r.rational);
            EXPECT_EQ(r.vielfachheit, 1);
            ist.push_back(r.gerundet);
        }
        EXPECT_EQ(ist, soll);
    }
}

// A value beyond the 80-bit range is listed with its digits and a line that
// it is not drawn; the y-axis line names the value at 0, not an undefined
// function. A sum beyond the exact reader's degree bound says what the
// rounded search misses.
TEST(ExaktesPolynom, BeyondTheRangeAndTheDegreeBoundTheSketchSaysSo)
{
    const std::string nichtGezeichnet =
        "(Der Punkt liegt außerhalb des darstellbaren Zahlenbereichs und wird nicht gezeichnet.)";
    // The first value overflows the 80-bit range and the second underflows it. In both cases the
    // sketch has to write the digits from the exact value instead of infinity or 0.
    for (const auto& [text, yAchse] :
         std::vector<std::pair<std::string, std::string>>{
             {"(x-2001)^3000*(x-2004)^3", "(0;-4,43566828101069*10^9913) Schnittpunkt mit der y-Achse"},
             // below the range: not 0, though it rounds to 0
             {"(x-0,7)^1000000*(x+1,2)^3", "(0;1,8947765228156*10^(-154902)) Schnittpunkt mit der y-Achse"}}) {
        SCOPED_TRACE(text);
        Untersuchung u(text);
        // The note belongs to the point before it, so the test looks at the very next line. The
        // two checks against end keep the iterator from being read past the lines.
        const auto zeile = std::find(u.a.loesungsweg.begin(), u.a.loesungsweg.end(), yAchse);
        ASSERT_NE(zeile, u.a.loesungsweg.end());
        ASSERT_NE(zeile + 1, u.a.loesungsweg.end());
        EXPECT_EQ(*(zeile + 1), nichtGezeichnet);
        EXPECT_THAT(u.a.loesungsweg, Not(Contains("(ist ebenfalls Schnittpunkt mit der x-Achse)")));
        const auto regeln = u.regeln();
        EXPECT_THAT(regeln, Contains("Den Schnittpunkt mit der y-Achse erhält man durch Berechnung des "
                                     "Funktionswertes an der Stelle 0"));
        EXPECT_THAT(regeln, Not(Contains(::testing::HasSubstr("nicht definiert"))));
        // nothing beyond the range reaches the drawing
        for (int i = 0; i < u.m.punktListe.count(); ++i) {
            const TPunkt& p = static_cast<const TTPunkt*>(u.m.punktListe.getElemN(i))->punkt;
            // A y-axis point with y = 0 would be the tiny value rounded to 0, which would place it
            // on the x-axis in the drawing; an infinite y could not be drawn.
            EXPECT_TRUE(std::isfinite(p.v.y) && (p.v.y != 0 || p.art != A::SchnittpunktYAchse));
        }
    }
    {
        // A coefficient below the 80-bit range, (10^(-300))^20 = 10^(-6000),
        // is no 0: the derivatives are not those of -x (-1, 0, 0, with no
        // zero of f' at all); the sketch gives the range message.
        Untersuchung u("(10^(-300))^20*x^2-x");
        EXPECT_THAT(u.a.meldungen, Contains(::testing::HasSubstr("Zahlbereichsüber- oder unterschreitung")));
        // If the coefficient became 0 on the way, the function field would read -x and the
        // derivative -1. Both fields are checked against that, next to the message.
        EXPECT_NE(u.a.text("LabeledEditAbleitung1"), "-1");
        EXPECT_NE(u.a.text("LabeledEditVereinfachteFunktion"), "-x");
    }
    {
        // beyond the size the exact path takes, the rounded search may miss
        // zeros (it finds none of the four here), and the worked solution
        // says so
        Untersuchung u("x^5000-3*x^2+0,1");
        // The same sum with degree 2000 is taken exactly; at 5000 it is refused, and the note
        // tells the user that the list may be incomplete.
        const auto regeln = u.regeln();
        EXPECT_THAT(regeln, Contains(::testing::HasSubstr("Das Polynom hat einen Grad über 500 und ist zu "
                                                          "umfangreich, um mit seinen exakten Koeffizienten")));
        EXPECT_THAT(regeln, Contains(::testing::HasSubstr("Es können Nullstellen fehlen.")));
    }
    // within the bounds the exact path runs and says nothing of it; an odd
    // degree has one zero fewer
    for (const auto& [text, nullstellen] : std::vector<std::pair<std::string, std::size_t>>{
             {"x^500-3*x^2+0,1", 4}, {"x^600-3*x^2+0,1", 4}, {"x^1001-3*x^2+0,1", 3}, {"x^2000-3*x^2+0,1", 4}}) {
        // An even degree gives two positive zeros and their mirror images. For 1001 the power is
        // negative below 0, so the outer zero on the left is gone and three remain.
        Untersuchung u(text);
        EXPECT_THAT(u.regeln(), Not(Contains(::testing::HasSubstr("Grad über")))) << text;
        EXPECT_EQ(u.punkte(A::SchnittpunktXAchse).size(), nullstellen) << text;
    }
}


// Sums of few terms of degree 2000, and powers of a linear factor plus a
// low term, which have few terms in x - 0,7: their zeros lie between those
// of their derivatives, so no dense isolation runs. Every point once, with
// every digit (references from mpmath at 400 digits, the zeros of f, f'
// and f'' also counted on a grid at 60 digits).
const struct {
    // Each entry serves two runs: punkte for the whole sketch, nullstellen for the calculation of
    // zeros alone. The long coordinates have more digits than a long double holds, so the literals
    // become the nearest long doubles and can be compared without tolerance.
    const char* term;
    std::vector<Punkt> punkte;
    std::vector<std::string> nullstellen;  // the lines of "Nullstellen"
} wenigeTerme[] = {
    {"9*x^2000+9*x^1893-3*x^1774-4*x^1755+7*x^1600+6*x^1147-4*x^954-6*x^927+5*x^926-7",
     {{A::SchnittpunktYAchse, 0, -7},
      {A::SchnittpunktXAchse, -0.999827693512507449976988L, 0},
      {A::SchnittpunktXAchse, 0.9994768099774981314650441L, 0},
      {A::Tiefpunkt, 0, -7},
      // -7 + 5*0,83^926 rounds to -7
      {A::Hochpunkt, 0.8288552222581144309607391L, -7},
      {A::Tiefpunkt, 0.9963894771752693652147983L, -7.040921843184870699494209L},
      {A::WendepunktLR, 0.8279615103128064327515205L, -7},
      {A::WendepunktRL, 0.9955595867244803630267857L, -7.030568900058693029618866L}},
     {"-0,999827693512507", "0,999476809977498"}},
    {"3*x^2000-2*x^1500+x^7-5",
     {{A::SchnittpunktYAchse, 0, -5},
      {A::SchnittpunktXAchse, -1.000670998223967296488067L, 0},
      {A::SchnittpunktXAchse, 1.000507653708822443113768L, 0},
      {A::Tiefpunkt, -0.9986494150926607245213211L, -6.052965896569836808857782L},
      {A::SattelpunktRL, 0, -5},
      {A::Hochpunkt, 0.9961826342065600823449706L, -4.031437225195624440957691L},
      {A::Tiefpunkt, 0.9985751064550436542639397L, -4.072291215747560356133171L},
      {A::WendepunktLR, -0.9980402800716837355266271L, -6.032505551729571716588703L},
      {A::WendepunktLR, 0.992311445012894386778972L, -4.052612437417859488122431L},
      {A::WendepunktRL, 0.9980395823319621192839543L, -4.059758032121521294597641L}},
     {"-1,00067099822397", "1,00050765370882"}},
    {"(x-0,7)^1000-x",
     {{A::SchnittpunktYAchse, 0, 1.253256639965718318107555e-155L},
      {A::SchnittpunktXAchse, 1.253256639965718318107555e-155L, 0},
      {A::SchnittpunktXAchse, 1.700531081577113426647968L, 0},
      {A::Tiefpunkt, 1.693109181374979659683521L, -1.692116072193604680023837L}},
     {"1,25325663996572*10^(-155)", "1,70053108157711"}},
    {"(x-0,7)^2000+x",
     {{A::SchnittpunktYAchse, 0, 1.570652205618162109077026e-310L},
      {A::SchnittpunktXAchse, -0.2993971896664024269635068L, 0},
      {A::SchnittpunktXAchse, -1.570652205618162109077026e-310L, 0},
      {A::Tiefpunkt, -0.296204867382310340153872L, -0.295706764948619184983795L}},
     {"-0,299397189666402", "-1,57065220561816*10^(-310)"}},
};

TEST(ExaktesPolynom, FewTermsInXOrInAShiftedXAreAnswered)
{
    const auto ordnen = [](std::vector<Punkt> v) {
        std::sort(v.begin(), v.end(), [](const Punkt& a, const Punkt& b) {
            return std::tie(a.art, a.x, a.y) < std::tie(b.art, b.x, b.y);
        });
        return v;
    };
    for (const auto& f : wenigeTerme) {
        SCOPED_TRACE(f.term);
        Untersuchung u(f.term);
        EXPECT_THAT(u.a.meldungen, ::testing::IsEmpty());
        std::vector<Punkt> ist;
        for (int i = 0; i < u.m.punktListe.count(); ++i) {
            const TPunkt& p = static_cast<const TTPunkt*>(u.m.punktListe.getElemN(i))->punkt;
            ist.push_back({p.art, p.v.x, p.v.y});
        }
        EXPECT_EQ(ordnen(ist), ordnen(f.punkte));

        // The zeros are asked for a second time through the task for zeros alone, which has its
        // own output: the digits as lines in a.ergebnisse.
        AnalysisAufgabe n(B::berechneNullstellen);
        n.a.texte["LabeledEditFunktion"] = f.term;
        ASSERT_TRUE(n.term(f.term));
        n.c.calcNullstellen(n.m);
        // The entries of the table have two zeros each, and the heading with the number 2 is
        // written for that; an entry with another count needs another heading.
        std::vector<std::string> zeilen{"Folgende 2 Nullstellen konnten mit algebraischen Verfahren ermittelt werden:"};
        zeilen.insert(zeilen.end(), f.nullstellen.begin(), f.nullstellen.end());
        EXPECT_EQ(n.a.ergebnisse, zeilen);
    }
    // the worked lines carry the digits of the points beyond the double range
    Untersuchung u("(x-0,7)^2000+x");
    // 1,57*10^(-310) is below the smallest normal double of 2,2*10^(-308), where digits get lost,
    // but well inside the long double range. The lines asked for are the two with such a value.
    EXPECT_THAT(u.a.loesungsweg,
                ::testing::IsSupersetOf({"(-1,57065220561816*10^(-310);0) Schnittpunkt mit der x-Achse",
                                         "(0;1,57065220561816*10^(-310)) Schnittpunkt mit der y-Achse"}));
}

// The work of one click is bounded before the time runs out: the gcds and
// square-free parts, the isolation and the refinement are charged, and the
// sketch refuses what does not fit with the reason.
TEST(ExaktesPolynom, TheWorkBudgetStopsEveryStep)
{
    std::string v;
    // not square-free: the gcd of f and f' is charged
    const auto wiederholt = polynomAusText("((x-0,7)^300*(x+0,2)^2-x)^2", v);
    ASSERT_TRUE(wiederholt.has_value());
    TAufwand klein;
    // rest is what may still be spent, and erschoepft tells that it ran out. An empty result alone
    // could also mean that there are no real zeros, so the flag has to be read with it.
    klein.rest = 1e6;
    EXPECT_TRUE(reelleWurzeln(*wiederholt, &klein).empty());
    EXPECT_TRUE(klein.erschoepft);
    // a dense sum without few terms in a shifted x
    const auto dicht = polynomProduktAusText("(x-0,7)^1000*(x+0,2)-x", v);
    ASSERT_TRUE(dicht.has_value());
    TAufwand knapp;
    knapp.rest = 1e7;
    EXPECT_TRUE(reelleWurzeln(*dicht, &knapp).empty());
    EXPECT_TRUE(knapp.erschoepft);
    // the sparse path is charged too
    const auto duenn = polynomProduktAusText("3*x^2000-2*x^1500+x^7-5", v);
    ASSERT_TRUE(duenn.has_value());
    TAufwand fast;
    fast.rest = 1e4;
    EXPECT_TRUE(reelleWurzeln(*duenn, &fast).empty());
    EXPECT_TRUE(fast.erschoepft);
    // Without a budget the same polynomial gives its two zeros, so the empty result above came
    // from the limit.
    EXPECT_EQ(reelleWurzeln(*duenn).size(), 2U);

    Untersuchung u("(x-0,7)^1000*(x+0,2)-x");
    // The exact list of messages is required: one refusal and nothing else. The degree in it is
    // 1000 + 1 from the two factors.
    EXPECT_THAT(u.a.meldungen,
                ElementsAreArray({std::string("Der Term ist für eine exakte Untersuchung zu umfangreich: Die "
                                              "Nullstellen des Polynoms vom Grad 1001 und seiner Ableitungen lassen "
                                              "sich nicht in kurzer Zeit exakt bestimmen.")}));
}

// A budget that the first halvings of the isolation alone would overrun
// (degree 1001, coefficients of 200 words: a tenth of a second of shifts
// for the budgets of the sketch's gaps and of the typed inner terms) is
// spent at once: no zero, as when the shifts ran out of it. A budget that
// holds the isolation still gives the zeros.
TEST(ExaktesPolynom, AnIsolationBeyondTheBudgetEndsBeforeItsShifts)
{
    std::string v;
    // The degree is 1 + 500 + 500 = 1001. Subtracting x leaves a bracket of degree 1000 that is no
    // longer a product of the typed factors.
    const auto lang = polynomProduktAusText("(x-2)*((x-0,7)^500*(x+0,3)^500-x)", v);
    ASSERT_TRUE(lang.has_value());
    // (the first call also pays for the first allocations of the program)
    for (const bool gemessen : {false, true})
        for (const double budget : {5e8, 2.5e8}) {
            TAufwand aufwand;
            aufwand.rest = budget;
            const auto start = RechenUhr::now();
            EXPECT_TRUE(reelleWurzeln(*lang, &aufwand).empty()) << budget;
            const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
            EXPECT_TRUE(aufwand.erschoepft) << budget;
            // The first round makes the same calls without looking at the time. The limit of 0,04
            // seconds is scaled by RechenUhr::langsamkeit, while the results are checked in both
            // rounds.
            if (gemessen) {
                EXPECT_LE(sekunden, 0.04 * RechenUhr::langsamkeit) << budget;
            }
        }
    // degree 201: the isolation fits into the sketch's budget
    const auto kurz = polynomProduktAusText("(x-2)*((x-0,7)^100*(x+0,3)^100-x)", v);
    ASSERT_TRUE(kurz.has_value());
    TAufwand aufwand;
    // The same 5*10^8 that is too little for degree 1001 is enough for degree 201.
    aufwand.rest = 5e8;
    const std::vector<TReelleWurzel> w = reelleWurzeln(*kurz, &aufwand);
    EXPECT_FALSE(aufwand.erschoepft);
    // Without a limit the zeros serve as the reference: a budget may stop the search but must not
    // change what it finds.
    const std::vector<TReelleWurzel> ohneGrenze = reelleWurzeln(*kurz);
    ASSERT_EQ(w.size(), ohneGrenze.size());
    // One zero is 2 from the first factor. Another lies just above 0, where the product is about
    // (0,7*0,3)^100 = 1,7*10^(-68) and x soon exceeds it.
    EXPECT_GE(w.size(), 2U);
    for (std::size_t i = 0; i < w.size(); ++i)
        EXPECT_EQ(w[i].x, ohneGrenze[i].x) << i;
}


// A long product read again, after others, gives what its own text says:
// what a reading keeps belongs to its text, and a product multiplied out to
// its factors and its number in front (2* and 3* share the factors). The
// value at 2 is compared with the product worked out in rationals.
TEST(ExaktesPolynom, ReadingAgainGivesEachTextItsOwnProduct)
{
    // The three texts share the factors and differ in the number in front or in the variable, so a
    // kept result that was looked up by the factors alone would give a wrong value or a wrong
    // name.
    const struct {
        const char* text;
        const char* variable;
        int faktor;
    } faelle[] = {{"(x-0,7)^300*(x+0,3)^300-x", "x", 1},
                  {"2*(t-0,7)^300*(t+0,3)^300-t", "t", 2},
                  {"3*(x-0,7)^300*(x+0,3)^300-x", "x", 3}};
    const mpq_class zwei = 2;
    // At 2 the factors are 1,3 and 2,3, so the value is faktor*(1,3*2,3)^300 - 2, built up in
    // exact fractions and without the reader.
    const auto erwartet = [&](int faktor) {
        mpq_class a(13, 10);
        mpq_class b(23, 10);
        mpq_class w = faktor;
        for (int i = 0; i < 300; ++i)
            w *= a * b;
        // The conversion matters: without it the lambda would return a GMP expression object that
        // still refers to its local w, which is gone after the return.
        return mpq_class(w - zwei);
    };
    // In the second round each text has been read before and others have come in between, so a
    // result taken from the wrong text would show.
    for (int runde = 0; runde < 2; ++runde)
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(fall.text) + " round " + std::to_string(runde));
            std::string variable;
            // Starts as true so that the reader has to clear it on success; the flag may not keep
            // the value of an earlier refusal.
            bool zuGross = true;
            const auto p = polynomProduktAusText(fall.text, variable, &zuGross);
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(variable, fall.variable);
            EXPECT_FALSE(zuGross);
            EXPECT_EQ(gradQ(*p), 600);
            EXPECT_EQ(wertQ(ausmultipliziert(*p), zwei), erwartet(fall.faktor));
            // a refused text between the readings keeps its reason
            std::string v;
            // A separate v takes the name, so variable stays untouched. The sum has degree 4000,
            // and the refusal must report its size in the second round as in the first.
            EXPECT_FALSE(polynomProduktAusText("(x-0,7)^2000*(x+0,3)^2000-x", v, &zuGross).has_value());
            EXPECT_TRUE(zuGross);
        }
}

}  // namespace

}  // namespace test_exaktesPolynomTest
