// The relative rule for inexact data: a value carries the bound of its
// rounding through sums, products and quotients, and is zero within it,
// at every size and every offset from the origin.

#include "core/nullRegel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/exakteZahl.h"
#include "core/wurzelZahl.h"

namespace test_nullRegelTest {

using nullRegel::TFehler;

// The bound a quotient carries covers its rounding: against the exact
// quotient of the two 80-bit values, for seeded operands from 10^(-9) to
// 10^12 with a part of 10^(-17) ... 10^(-25) of their size.
TEST(NullRegel, QuotientCarriesItsRounding)
{
    std::mt19937 zufall(1183);
    std::uniform_real_distribution<double> mantisse(1, 10);
    std::uniform_int_distribution<int> teil(17, 25);
    int geprueft = 0;
    for (const long double groesse : {1e-9L, 1.0L, 1e12L}) {
        for (int i = 0; i < 200; ++i) {
            const long double x = groesse * std::sqrt(2.0L) * mantisse(zufall);
            const long double y = groesse * (mantisse(zufall) + std::pow(10.0L, -teil(zufall)));
            const TFehler q = nullRegel::gerundet(x) / nullRegel::gerundet(y);
            const mpq_class genau = binaerwert(x) / binaerwert(y);
            const long double abweichung = std::fabs(gerundet(mpq_class(genau - binaerwert(q.wert))));
            EXPECT_LE(abweichung, q.fehler);
            // and it is not zero
            EXPECT_NE(nullRegel::vorzeichen(q), 0);
            ++geprueft;
        }
    }
    EXPECT_EQ(geprueft, 600);
    // A divisor that may be 0 within its rounding leaves no bound.
    const TFehler null = nullRegel::differenz(1e9L, 1e9L);
    EXPECT_TRUE(std::isinf((nullRegel::gerundet(1) / null).fehler));
}

// Far from the origin a miss is judged against the size of the data:
// sqrt(2)*10^9 and sqrt(2)*10^9*(1 + 10^(-9)) differ as 1 and 1 + 10^(-9)
// do, while a few units of the last place are rounding, at every offset.
TEST(NullRegel, AMissIsRelativeAtEveryOffset)
{
    for (const long double ort : {1.0L, std::sqrt(2.0L), std::sqrt(2.0L) * 1e9L, std::sqrt(2.0L) * 1e-9L,
                                  std::sqrt(2.0L) * 1e12L}) {
        SCOPED_TRACE(static_cast<double>(ort));
        const long double daneben = ort * (1 + 1e-9L);
        EXPECT_EQ(nullRegel::vorzeichen(nullRegel::differenz(daneben, ort)), 1);
        EXPECT_EQ(nullRegel::vorzeichen(nullRegel::differenz(ort, daneben)), -1);
        long double nachbar = ort;
        for (int k = 0; k < 4; ++k)
            nachbar = std::nextafter(nachbar, HUGE_VALL);
        EXPECT_EQ(nullRegel::vorzeichen(nullRegel::differenz(nachbar, ort)), 0);
        // The same through a product: (x - y) * z with z = 1/x.
        const TFehler z = nullRegel::gerundet(1) / nullRegel::gerundet(ort);
        EXPECT_EQ(nullRegel::vorzeichen(nullRegel::differenz(daneben, ort) * z), 1);
        EXPECT_EQ(nullRegel::vorzeichen(nullRegel::differenz(nachbar, ort) * z), 0);
    }
}

// The one exact sign: -1, 0 or 1 for rationals of any size, where GMP's
// comparison gives any negative or positive number.
TEST(NullRegel, ExactSignIsMinusOneZeroOrOne)
{
    const mpq_class gross("123456789012345678901234567890/7");
    const mpq_class klein("-1/100000000000000000000000000000000000000");
    EXPECT_EQ(exaktesVorzeichen(gross), 1);
    EXPECT_EQ(exaktesVorzeichen(klein), -1);
    EXPECT_EQ(exaktesVorzeichen(mpq_class(0)), 0);
    EXPECT_EQ(exaktVergleichen(gross, klein), 1);
    EXPECT_EQ(exaktVergleichen(klein, gross), -1);
    EXPECT_EQ(exaktVergleichen(gross * 3, gross * 3), 0);
    // a sum with a root: sqrt(2) lies between 140/99 and 99/70
    EXPECT_EQ(vorzeichenMitWurzel(mpq_class(-140, 99), 1, 2), 1);
    EXPECT_EQ(vorzeichenMitWurzel(mpq_class(-99, 70), 1, 2), -1);
}

}  // namespace test_nullRegelTest
