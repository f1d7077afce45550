// Numbers with square roots of rationals: exact signs, also where the
// roots cancel exactly or nearly, and values that keep their digits.

#include "core/exakteZahl.h"
#include "core/wurzelZahl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace test_wurzelZahlTest {

namespace {

mpq_class q(const char* text)
{
    mpq_class x(text);
    x.canonicalize();
    return x;
}

// The sum of the terms with 2000 bits, the reference of sign and value.
mpf_class naiv(const TWurzelZahl& x)
{
    const std::vector<mpq_class>& p = x.radikanden();
    mpf_class s(0, 2000);
    for (std::size_t m = 0; m < (std::size_t{1} << p.size()); ++m) {
        mpf_class t(x.koeffizient(m), 2000);
        for (std::size_t i = 0; i < p.size(); ++i)
            if (m & (std::size_t{1} << i)) {
                mpf_class w(p[i], 2000);
                t *= sqrt(w);
            }
        s += t;
    }
    return s;
}

TEST(WurzelZahl, SignsOfSumsWhoseRootsCancel)
{
    // coefficients c[mask] over the radicands p
    const struct {
        std::vector<const char*> p, c;
        int soll;
    } faelle[] = {
        {{"8", "2"}, {"0", "1", "-2", "0"}, 0},                      // sqrt(8) - 2 sqrt(2)
        {{"2", "3", "6"}, {"0", "0", "0", "1", "0", "0", "0", "0"}, 1},  // sqrt(2) sqrt(3)
        {{"2", "3", "6"}, {"0", "0", "0", "1", "-1", "0", "0", "0"}, 0}, // sqrt(2) sqrt(3) - sqrt(6)
        {{"2", "3"}, {"-5", "0", "0", "2"}, -1},                      // 2 sqrt(6) - 5
        {{"2", "3"}, {"-49/10", "0", "0", "2"}, -1},                  // 2 sqrt(6) - 4,9
        {{"2", "3"}, {"-489897948556635619639456/100000000000000000000000", "0", "0", "2"}, 1},
        {{"2", "3"}, {"-489897948556635619639457/100000000000000000000000", "0", "0", "2"}, -1},
        {{"0", "5"}, {"1", "-1000", "0", "0"}, 1},                    // a radicand 0
        {{"2", "3"}, {"0", "0", "0", "-2"}, -1},                      // -2 sqrt(2) sqrt(3)
        {{"1/4", "9/16"}, {"-5/4", "1", "1", "0"}, 0},                 // 1/2 + 3/4 - 5/4
        {{"2", "3", "5"}, {"0", "1", "1", "0", "-1", "0", "0", "0"}, 1},  // sqrt(2) + sqrt(3) - sqrt(5)
    };
    for (const auto& f : faelle) {
        std::vector<mpq_class> p;
        for (const char* s : f.p)
            p.push_back(q(s));
        TWurzelZahl x(p);
        for (std::size_t i = 0; i < f.c.size(); ++i)
            x.koeffizient(i) = q(f.c[i]);
        EXPECT_EQ(x.vorzeichen(), f.soll) << f.c[0];
        EXPECT_EQ((-x).vorzeichen(), -f.soll);
        if (f.soll == 0) {
            EXPECT_EQ(sgn(x.wert(256)), 0);
        }
    }
    // (sqrt(2) + sqrt(3))^2 = 5 + 2 sqrt(2) sqrt(3): products are exact
    const std::vector<mpq_class> p{2, 3};
    const TWurzelZahl s = TWurzelZahl::wurzel(p, 0) + TWurzelZahl::wurzel(p, 1);
    EXPECT_EQ((s * s - mpq_class(5) - TWurzelZahl::wurzel(p, 0) * TWurzelZahl::wurzel(p, 1) * mpq_class(2)).vorzeichen(), 0);
}

// Sums of terms of 30 digits whose roots nearly cancel (a, b, c chosen so
// that a + b sqrt(p1) + c sqrt(p2) lies within 10^(-40) of 0): the sign and
// the value agree with the sum taken with 2000 bits, the value to 200 bits.
TEST(WurzelZahl, NearCancellationSeeded)
{
    std::mt19937_64 zufall(20261221);
    const auto zahl = [&](int ziffern) {
        std::string s(1, static_cast<char>('1' + zufall() % 9));
        for (int i = 1; i < ziffern; ++i)
            s += static_cast<char>('0' + zufall() % 10);
        return mpq_class(mpz_class(s));
    };
    for (int fall = 0; fall < 200; ++fall) {
        const std::vector<mpq_class> p{zahl(30), zahl(30), fall % 2 == 0 ? mpq_class(0) : zahl(20)};
        TWurzelZahl x(p);
        x.koeffizient(1) = zahl(25);
        x.koeffizient(2) = -zahl(25);
        x.koeffizient(4) = fall % 2 == 0 ? mpq_class(0) : mpq_class(zahl(10));
        x.koeffizient(3) = fall % 3 == 0 ? mpq_class(zahl(5)) : mpq_class(0);
        // the rational part: minus the rest cut to 70 digits, so that the
        // sum is tiny against its terms
        const mpf_class rest = naiv(x);
        mpz_class zehn;
        mpz_ui_pow_ui(zehn.get_mpz_t(), 10, 70);
        mpf_class skaliert(rest, 2000);
        skaliert *= mpf_class(zehn, 2000);
        const mpz_class ganz(skaliert);
        x.koeffizient(0) = -mpq_class(ganz) / mpq_class(zehn);
        const mpf_class soll = naiv(x);
        EXPECT_EQ(x.vorzeichen(), sgn(soll)) << fall;
        const mpf_class ist = x.wert(512);
        mpf_class fehler = abs(ist - soll);
        if (sgn(soll) != 0) {
            fehler /= abs(soll);
            EXPECT_LT(fehler, mpf_class(1e-60)) << fall;
        }
    }
}

TEST(WurzelZahl, RoundedOnceNextToTheMiddleOfTwoNumbers)
{
    // m + e sqrt(2) with m the middle between two neighbouring 80-bit numbers
    // and e far below what 512 bits hold: rounding the 512-bit value (which is
    // m) breaks the tie to even, the exact value is on one side of it.
    mpq_class zwei64(1);
    mpq_div_2exp(zwei64.get_mpq_t(), zwei64.get_mpq_t(), 64);  // 2^-64
    mpq_class e(1);
    mpq_div_2exp(e.get_mpq_t(), e.get_mpq_t(), 700);
    const long double eins = 1.0L, naechste = std::nextafter(1.0L, 2.0L), uebernaechste = std::nextafter(naechste, 2.0L);
    const struct {
        mpq_class mitte, e;
        long double soll;
    } faelle[] = {
        {1 + zwei64, e, naechste},            // tie to even would give 1
        {1 + zwei64, -e, eins},
        {1 + 3 * zwei64, -e, naechste},       // tie to even would give the third
        {1 + 3 * zwei64, e, uebernaechste},
        {-(1 + zwei64), -e, -naechste},
    };
    for (const auto& f : faelle) {
        TWurzelZahl x({mpq_class(2)}, f.mitte);
        x.koeffizient(1) = f.e;
        EXPECT_EQ(x.gerundet(), ::gerundet(mpq_class(f.mitte + f.e * mpq_class(141421356, 100000000))))
            << f.mitte.get_str();
        EXPECT_EQ(x.gerundet(), f.soll) << f.mitte.get_str();
    }
    // a sum of roots that is rational after all and lies on the middle: ties to even
    TWurzelZahl t({mpq_class(4)}, 1);
    t.koeffizient(1) = zwei64 / 2;  // 1 + 2^-64 sqrt(4) / 2
    EXPECT_EQ(t.gerundet(), eins);
}

}  // namespace

}  // namespace test_wurzelZahlTest
