// The distribution numerics of the stochastics object against values
// computed independently (exact rationals, or sums of 40-digit terms).

#include "stochastics/stochastikUnit.h"

#include "core/Utils.h"
#include "core/baseClss.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "symbolic/Difftermclss.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace test_stochastikUnitTest {

namespace {

// Relative agreement within 1e-12 (absolute below 1e-300).
::testing::AssertionResult relativGleich(long double ist, long double soll, long double toleranz = 1e-12L)
{
    const long double d = std::fabs(ist - soll);
    // Both comparisons are false for a NaN, so a NaN result fails. With soll = 0 the first one
    // becomes d <= 0, and the second lets a remainder below 1e-300 pass.
    if (d <= toleranz * std::fabs(soll) || d < 1e-300L)
        return ::testing::AssertionSuccess();
    char text[160];
    // 21 significant digits are enough to tell neighbouring 80-bit values apart. For soll = 0
    // there is no relative error, so the absolute difference is printed in its place.
    std::snprintf(text, sizeof text, "%.21Lg statt %.21Lg (relativ %.3Lg)", ist, soll,
                  soll != 0 ? d / std::fabs(soll) : d);
    return ::testing::AssertionFailure() << text;
}

// GoogleTest builds a new fixture for each TEST_F, so no test sees state that another one left in
// st.
class StochastikUnitTest : public ::testing::Test {
protected:
    TStochastikMethoden st;
};

TEST_F(StochastikUnitTest, BinomialRangesAgainstReferenceValues)
{
    struct Fall {
        int n, k1, k2;
        long double p, soll;
    };
    // The second row is 21700/2^20, the sum of C(20,0) to C(20,5) over all outcomes. The rows with
    // p = 1e-6 and 1 - 1e-6 mirror each other (k becomes n - k), so their values must be equal. Of
    // the cut ranges, k2 = 20 is taken back to n = 10, while k1 above n or above k2 leaves an
    // empty range with probability 0.
    const Fall faelle[] = {
        {10, 0, 5, 0.3L, 0.9526510126L},
        {20, 0, 5, 0.5L, 0.020694732666015625L},
        {1000, 280, 320, 0.3L, 0.8428896733059269045539439L},
        {100000, 49000, 51000, 0.5L, 0.9999999997515177145850888L},
        {100000, 0, 2, 1e-6L, 0.9998453512276918436418561L},
        {100000, 99998, 100000, 1 - 1e-6L, 0.9998453512276918436418561L},
        {100000, 0, 29500, 0.3L, 0.0002782900541007181785268091L},
        {100000, 30500, 100000, 0.3L, 0.0002887967651907706050934993L},
        {100000, 20000, 20000, 0.2L, 0.00315390185417440528038874L},
        // cut ranges and the whole range
        {10, 0, 10, 0.3L, 1},
        {10, 0, 20, 0.3L, 1},
        {10, 11, 12, 0.3L, 0},
        {10, 5, 3, 0.3L, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.n << " " << f.k1 << " " << f.k2 << " " << static_cast<double>(f.p));
        EXPECT_TRUE(relativGleich(st.binomialBereichsWahrscheinlichkeit(f.n, f.k1, f.k2, f.p), f.soll));
    }
    // A sum of 1 is returned as exactly 1.
    EXPECT_EQ(st.binomialBereichsWahrscheinlichkeit(10, 0, 10, 0.3L), 1.0L);
    // P(X = 0) = 0,999^100000, through a long power of 1-p, to its 16th digit.
    EXPECT_TRUE(relativGleich(st.binomialBereichsWahrscheinlichkeit(100000, 0, 0, 0.001L),
                              3.538527688343442341766371310e-44L, 1e-16L));
}

TEST_F(StochastikUnitTest, BinomialEdgesOfPAndTheModeProbability)
{
    // With p = 1 the whole mass lies on X = n = 10, with p = 0 on X = 0. A range therefore gives
    // exactly 1 or 0, depending on whether it contains that one point.
    EXPECT_EQ(st.binomialBereichsWahrscheinlichkeit(10, 0, 9, 1), 0);
    EXPECT_EQ(st.binomialBereichsWahrscheinlichkeit(10, 3, 10, 1), 1);
    EXPECT_EQ(st.binomialBereichsWahrscheinlichkeit(10, 0, 3, 0), 1);
    EXPECT_EQ(st.binomialBereichsWahrscheinlichkeit(10, 1, 3, 0), 0);
    EXPECT_EQ(st.groessteBinomialWahrscheinlichkeit(10, 1), 1);
    EXPECT_EQ(st.groessteBinomialWahrscheinlichkeit(10, 0), 1);
    struct Fall {
        int n;
        long double p, soll;
    };
    // Both ways of computing it: the factor product (short) and the
    // saddle-point form (beyond 1000 factors).
    const Fall faelle[] = {{10, 0.5L, 252.0L / 1024},
                           {5000, 0.3L, 0.01231085416628887311684282L},
                           {100000, 0.5L, 0.002523126214196739885537947L},
                           {100000, 0.37L, 0.002612989944029549174986585L}};
    // The normal approximation 1/sqrt(2*pi*n*p*(1-p)) is a quick check of the table: for n = 5000
    // and p = 0.3 it gives about 0.01231, close to the recorded value.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        EXPECT_TRUE(relativGleich(st.groessteBinomialWahrscheinlichkeit(f.n, f.p), f.soll));
    }
}

TEST_F(StochastikUnitTest, BinomialBoundsAtTheirEdges)
{
    struct Fall {
        int n;
        long double p, niveau;
        int links, rechts;
    };
    // First row: P(X <= 5) = 0.0207 meets 0.05 and P(X <= 6) = 0.0577 does not, so left is 5 and,
    // by symmetry, right is 15. If no k qualifies, the bounds lie just outside the range, at -1
    // and n + 1, as for level 0. At level 1 every k qualifies, which gives n and 0. For p = 0, P(X
    // <= 0) = 1 rules out a left bound, while P(X >= 1) = 0 makes 1 the right one.
    const Fall faelle[] = {
        {20, 0.5L, 0.05L, 5, 15},
        // P(X <= 1) = 0,75 = 1 - 0,25 exactly: P(X >= 2) = 0,25 is met.
        {2, 0.5L, 0.25L, 0, 2},
        {1, 0.1L, 0.1L, -1, 1},
        {10, 0.3L, 1, 10, 0},
        {10, 0.3L, 0, -1, 11},
        // p = 0 and p = 1 by the definitions.
        {10, 0, 0.5L, -1, 1},
        {10, 1, 0.5L, 9, 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.n << " " << static_cast<double>(f.p) << " "
                                        << static_cast<double>(f.niveau));
        EXPECT_EQ(st.grenzeLinkerBereichBinomial(f.n, f.p, f.niveau), f.links);
        EXPECT_EQ(st.grenzeRechterBereichBinomial(f.n, f.p, f.niveau), f.rechts);
    }
}

// Every bound satisfies its definition: the left bound g is the largest k
// with P(X <= k) <= niveau, the right bound the smallest k with
// P(X >= k) <= niveau (sums equal within the default tolerance count).
TEST_F(StochastikUnitTest, BinomialBoundsSatisfyTheirDefinitionsOnRandomCases)
{
    // A fixed seed keeps the drawn cases the same from run to run, so a failing one can be
    // repeated.
    RandomSeed(20240617);
    // The slack has a relative and an absolute part. Below a level of 1e-5 the absolute 1e-17 is
    // the larger one, because 1e-12 times the level is then smaller.
    const auto hoechstens = [](long double s, long double niveau) {
        return s <= niveau * (1 + 1e-12L) + 1e-17L;
    };
    for (int fall = 0; fall < 400; ++fall) {
        // The divisors 4 and 5 share no factor, so large n and tiny levels meet in every
        // combination: fall = 0 has both, 4 a large n, 5 a tiny level, 1 neither.
        const int n = fall % 4 == 0 ? 1 + Random(100000) : 1 + Random(300);
        // For a draw between 0 and 1, p stays within 0.001 to 0.999. The degenerate cases p = 0
        // and p = 1 have their own rows in the edge test.
        const long double p = 0.001L + 0.998L * Random();
        const long double niveau = fall % 5 == 0 ? std::pow(10.0L, -1 - Random(12)) : Random();
        // At a level of 1e-15 the absolute slack of hoechstens already makes up one percent of the
        // level, so the comparisons below would lose their sharpness.
        if (niveau <= 1e-15L)
            continue;
        SCOPED_TRACE(testing::Message() << n << " " << static_cast<double>(p) << " "
                                        << static_cast<double>(niveau));
        const int g = st.grenzeLinkerBereichBinomial(n, p, niveau);
        // A bound outside -1 to n would make the sums below meaningless, so ASSERT ends the whole
        // test here and does not go on to the next case.
        ASSERT_GE(g, -1);
        ASSERT_LE(g, n);
        // g = -1 says that even P(X <= 0) is above the level, and then there is no sum to check.
        if (g >= 0) {
            EXPECT_TRUE(hoechstens(st.binomialBereichsWahrscheinlichkeit(n, 0, g, p), niveau));
        }
        // Shows that g is the largest such k: one step further the sum must exceed the level.
        // Lowering the level by 2e-12 outweighs the 1e-12 that hoechstens adds, so the limit ends
        // up at about niveau * (1 - 1e-12) + 1e-17 and a sum just at the level is not held against
        // g. For g = n there is no next k.
        if (g < n) {
            EXPECT_FALSE(hoechstens(st.binomialBereichsWahrscheinlichkeit(n, 0, g + 1, p), niveau * (1 - 2e-12L)));
        }
        // The mirror image of the left bound: r runs from 0 to n + 1, where n + 1 says that P(X =
        // n) alone is above the level.
        const int r = st.grenzeRechterBereichBinomial(n, p, niveau);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, n + 1);
        if (r <= n) {
            EXPECT_TRUE(hoechstens(st.binomialBereichsWahrscheinlichkeit(n, r, n, p), niveau));
        }
        // Shows that r is the smallest such k, with the same lowered level as on the left; r = 0
        // has no predecessor.
        if (r > 0) {
            EXPECT_FALSE(hoechstens(st.binomialBereichsWahrscheinlichkeit(n, r - 1, n, p), niveau * (1 - 2e-12L)));
        }
    }
}

TEST_F(StochastikUnitTest, BinomialInverseTexts)
{
    // 77 cannot be a bound for n = 20, whose bounds lie between -1 and 21, so the check of g also
    // proves that the call has written it.
    int g = 77;
    TInversTexte t = st.ausgabeBinomialInversLinks(0.5L, 0.05L, 20, g);
    EXPECT_EQ(g, 5);
    EXPECT_EQ(t.ergebnis, "P(X<=5)<=0,05 und P(X<=6)>=0,05");
    EXPECT_EQ(t.bereich1, "5 ist das größte k mit P(X<=k)<=0,05");
    EXPECT_EQ(t.bereich2, "6 ist das kleinste k mit P(X<=k)>=0,05");
    t = st.ausgabeBinomialInversRechts(0.5L, 0.05L, 20, g);
    EXPECT_EQ(g, 15);
    // The neighbour 14 is named because P(X >= 14) = 0.0577 is still above the level, while P(X >=
    // 15) = 0.0207 is below it.
    EXPECT_EQ(t.bereich1, "14 ist das größte k mit P(X>=k)>=0,05");
    EXPECT_EQ(t.bereich2, "15 ist das kleinste k mit P(X>=k)<=0,05");
    // p = 0 and p = 1 set the bound too.
    g = 77;
    t = st.ausgabeBinomialInversLinks(0, 0.3L, 20, g);
    EXPECT_EQ(g, -1);
    EXPECT_EQ(t.bereich1, "P(X=0)>0,3 - da P(X=0)=1");
    // Without a bound there is no pair of neighbouring k to describe, so the second text stays
    // empty.
    EXPECT_EQ(t.bereich2, "");
    t = st.ausgabeBinomialInversRechts(1, 0.3L, 20, g);
    EXPECT_EQ(g, 21);
    EXPECT_EQ(t.ergebnis, "P(X<=19)<0,3 - da P(X=20)=1");
    // No k at all: P(X = 0) is already above the level.
    t = st.ausgabeBinomialInversLinks(0.5L, 0.0001L, 10, g);
    // P(X = 0) = 1/1024, about 0.00098, is above 0.0001. By symmetry P(X = 10) has the same value,
    // which gives n + 1 = 11 on the right.
    EXPECT_EQ(g, -1);
    EXPECT_EQ(t.bereich1, "P(X=0)>0,0001");
    t = st.ausgabeBinomialInversRechts(0.5L, 0.0001L, 10, g);
    EXPECT_EQ(g, 11);
    EXPECT_EQ(t.bereich1, "P(X=10)>0,0001");
}

TEST_F(StochastikUnitTest, HypergeometricAgainstExactValues)
{
    // The arguments are population, marked items, draws and hits. All six right out of 49 is one
    // case in C(49,6) = 13983816.
    EXPECT_TRUE(relativGleich(st.hypergeometrischeWahrscheinlichkeit(49, 6, 6, 6), 1 / 13983816.0L));
    EXPECT_TRUE(relativGleich(st.hypergeometrischeWahrscheinlichkeit(100, 30, 20, 6), 0.214091062978846591325775L));
    // Seven hits in six draws are impossible and must give exactly 0, not a small remainder.
    EXPECT_EQ(st.hypergeometrischeWahrscheinlichkeit(49, 6, 6, 7), 0);
    EXPECT_EQ(st.hypergeometrischeWahrscheinlichkeit(10, 8, 5, 2), 0); // needs 3 white of 2
    struct Fall {
        int m, s, n, k1, k2;
        long double soll;
    };
    // The row with three marked items can be followed by hand: missing all three with 5000 draws
    // has probability (15000*14999*14998)/(20000*19999*19998), just under 0.75^3 = 0.421875.
    const Fall faelle[] = {
        {49, 6, 6, 0, 2, 0.9813624549979776621774772L},
        {20000, 5000, 2000, 480, 520, 0.7355436130851376696331523L},
        {20000, 10000, 10000, 4900, 5100, 0.9955260266459118736989231L},
        {20000, 3, 5000, 0, 0, 0.4218539047264394422841454L},
        {49, 6, 6, 4, 2, 0},
        {49, 6, 6, 0, 6, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.m << " " << f.s << " " << f.n << " " << f.k1 << " " << f.k2);
        EXPECT_TRUE(relativGleich(st.hyperGeometrischeBereichsWahrscheinlichkeit(f.m, f.s, f.n, f.k1, f.k2), f.soll));
    }
    long double w = 0, e = 0, s = 0, schiefe = 0;
    // max and vorhanden start with values other than the expected ones, so the checks fail if the
    // call leaves them unwritten.
    int max = -1;
    bool vorhanden = false;
    st.hyperGeometrischeBerechnung(49, 6, 6, 0, 6, w, e, s, schiefe, max, vorhanden);
    // P(X = 0) = 0.436 is larger than P(X = 1) = 0.413, so the most likely count is 0, although
    // the mean is 6*6/49 = 0.73. The largest probability below must therefore equal the one for k
    // = 0.
    EXPECT_EQ(max, 0);
    EXPECT_TRUE(vorhanden);
    EXPECT_TRUE(relativGleich(e, 36.0L / 49));
    EXPECT_TRUE(relativGleich(st.groessteHypergeometrischeWahrscheinlichkeit(49, 6, 6),
                              st.hypergeometrischeWahrscheinlichkeit(49, 6, 6, 0)));
}

TEST_F(StochastikUnitTest, PoissonAgainstReferenceValues)
{
    struct Fall {
        long double mue;
        int k1, k2;
        long double soll;
    };
    // Two rows can be checked by hand: for mean 1, P(X <= 2) = 2.5/e = 0.9197, and for mean 4, P(X
    // = 3) = e^-4 * 64/6 = 0.1954. The range 1200 to 10000 lies far out, where a tail formed as 1
    // minus a sum would lose the digits that the relative check asks for.
    const Fall faelle[] = {
        {1000, 950, 1050, 0.8897644877473080125380888L},
        {1, 0, 2, 0.9196986029286058039888094L},
        {1000, 0, 900, 0.0006977673277963067821287617L},
        {4, 3, 3, 0.1953668148131645897996589L},
        {1000, 1200, 10000, 4.684203855872280758323293e-10L},
        {2.5L, 0, 7, 0.9957533045106554931543304L},
        {3, 5, 4, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.mue) << " " << f.k1 << " " << f.k2);
        EXPECT_TRUE(relativGleich(st.poissonBereichsWahrscheinlichkeit(f.mue, f.k1, f.k2), f.soll));
    }
}

TEST_F(StochastikUnitTest, TailsBelowThe80BitRangeAreSummedInLogarithms)
{
    // References: 60-digit sums of the exact terms (mpmath), as
    // mantissa * 10^exponent.
    struct Fall {
        // Chooses the function under test. The Poisson rows carry n = 0, which is not passed on,
        // and use INT_MAX as k2 for a range open to the right.
        bool poisson;
        int n;
        long double parameter; // p or mue
        int k1, k2;
        long double mantisse;
        long long exponent;
    };
    // First row: 100000 * log10(0.3) = -52287.8745, which splits into 10^0.1255 = 1.335 and the
    // exponent -52288.
    const Fall faelle[] = {
        {false, 100000, 0.3L, 100000, 100000, 1.3349714142304014695L, -52288},
        {false, 100000, 0.3L, 99000, 100000, 2.1034514553174727712L, -49490},
        {false, 100000, 0.3L, 90000, 100000, 5.1576214320926007733L, -34493},
        {false, 100000, 0.9L, 0, 5000, 2.4273155531807166435L, -86610},
        {true, 0, 2, 5000, INT_MAX, 4.5223975321247130449L, -14822},
        {true, 0, 0.5L, 3000, 3005, 1.1883847140252217973L, -10034},
        {true, 0, 1000, 40000, INT_MAX, 2.4889454165356334098L, -47148},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.poisson << " " << f.n << " " << static_cast<double>(f.parameter) << " "
                                        << f.k1 << " " << f.k2);
        const TKleineWahrscheinlichkeit w =
            f.poisson ? st.poissonBereichsWahrscheinlichkeitDezimal(f.parameter, f.k1, f.k2)
                      : st.binomialBereichsWahrscheinlichkeitDezimal(f.n, f.k1, f.k2, f.parameter);
        // The smallest positive 80-bit value is about 10^-4951, so wert has to be 0 here, and the
        // result is carried by mantisse and exponent alone.
        EXPECT_EQ(w.wert, 0);
        EXPECT_EQ(w.exponent, f.exponent);
        // A natural logarithm near -120397, as for 0.3^100000, has a spacing of about 7e-15 in 80
        // bits. That absolute error becomes a relative error of the mantissa, so a much narrower
        // tolerance than 1e-13 could not be met.
        EXPECT_TRUE(relativGleich(w.mantisse, f.mantisse, 1e-13L));
    }
    // The text: P(X > 99999) = 0,3^100000 in the power-of-ten form, with
    // the 12 digits the logarithm carries, in place of 0.
    EXPECT_EQ(wahrscheinlichkeitsText(st.binomialBereichsWahrscheinlichkeitDezimal(100000, 100000, 100000, 0.3L)),
              "1,33497141423*10^(-52288)");
    // Exactly 0 stays 0: above n, and for p = 0.
    for (const TKleineWahrscheinlichkeit& w :
         {st.binomialBereichsWahrscheinlichkeitDezimal(100000, 100001, 100000, 0.3L),
          st.binomialBereichsWahrscheinlichkeitDezimal(100, 1, 100, 0),
          st.poissonBereichsWahrscheinlichkeitDezimal(3, 5, 4)}) {
        EXPECT_EQ(w.mantisse, 0);
        EXPECT_EQ(wahrscheinlichkeitsText(w), "0");
    }
    // A value within the range keeps its usual text.
    const TKleineWahrscheinlichkeit normal = st.binomialBereichsWahrscheinlichkeitDezimal(100000, 0, 29500, 0.3L);
    EXPECT_EQ(wahrscheinlichkeitsText(normal), floatToDezimalStr(normal.wert));
    // The value is about 0.000278 = 2.78*10^-4: the exponent is filled in even when wert itself
    // can hold the result.
    EXPECT_EQ(normal.exponent, -4);
}

TEST_F(StochastikUnitTest, InverseSearchesOfTheOtherDistributions)
{
    // Poisson: P(X <= 0) = e^-1 = 0,368, P(X <= 1) = 0,736.
    EXPECT_EQ(st.poissonInvers(1, 0.5L), 1);
    // 0.3 lies below P(X <= 0) = 0.368, so the first k already reaches the level. The Poisson
    // search gives the smallest k whose sum reaches it.
    EXPECT_EQ(st.poissonInvers(1, 0.3L), 0);
    EXPECT_EQ(st.poissonInvers(1000, 0.5L), 1000);
    // Hypergeometric (49, 6, 6): P(X <= 0) = 0,436, P(X <= 1) = 0,849.
    EXPECT_EQ(st.hypergeometrischInvers(49, 6, 6, 0.5L), 0);
    // 0.9 lies between P(X <= 1) = 0.849 and P(X <= 2) = 0.981, and the lower k is expected. The
    // hypergeometric search thus stays below the level, where the Poisson search goes past it.
    EXPECT_EQ(st.hypergeometrischInvers(49, 6, 6, 0.9L), 1);
    // Even P(X <= 0) = 0.436 is above 0.3. The result is then 0, not -1 as with the binomial
    // bounds.
    EXPECT_EQ(st.hypergeometrischInvers(49, 6, 6, 0.3L), 0);
    // Ends even for a level that the sum cannot pass.
    EXPECT_LE(st.hypergeometrischInvers(49, 6, 6, 1.5L), 6);
    // The Poisson distribution has no last k that could serve as an upper limit, so the check asks
    // only that the search returns, and with a k beyond the mean.
    EXPECT_GT(st.poissonInvers(3, 1.5L), 3);
    // Negative binomial with one success is geometric: P(X <= k) = 1 - 0,5^k.
    EXPECT_EQ(st.negativBinomialInvers(0.5L, 0.8L, 1), 2);
    // P(X <= 2) = 0.75 and P(X <= 3) = 0.875, so both levels, 0.75 and 0.8, lead to 2, the largest
    // k whose sum does not exceed the level.
    EXPECT_EQ(st.negativBinomialInvers(0.5L, 0.75L, 1), 2); // met exactly
    EXPECT_TRUE(relativGleich(st.negativeBinomialBereichsWahrscheinlichkeit(0.3L, 1, 3, 1),
                              st.geometrischeBereichsWahrscheinlichkeit(1, 3, 0.3L)));
    // The second success falls on trial 4 if one of the first three trials succeeds: 3 * 0.5^4 =
    // 3/16.
    EXPECT_TRUE(relativGleich(st.negativeBinomialWahrscheinlichkeit(0.5L, 4, 2), 3.0L / 16));
    EXPECT_EQ(st.negativeBinomialWahrscheinlichkeit(0.5L, 1, 2), 0);
}

TEST_F(StochastikUnitTest, CompleteSeries)
{
    EXPECT_TRUE(relativGleich(st.einzelTeilSerie(6, 2, 2), 5.0L / 6));
    EXPECT_EQ(st.einzelTeilSerie(6, 1, 1), 1);
    // Three different outcomes cannot turn up in two trials.
    EXPECT_EQ(st.einzelTeilSerie(6, 3, 2), 0);
    // P(X <= 12) = 0.438 and P(X <= 13) = 0.514, so 12 is the last k whose sum stays below 0.5.
    EXPECT_EQ(st.vollstaendigeSerieInvers(6, 0.5L), 12);
    using T = TVollstaendigeSerie;
    EXPECT_TRUE(relativGleich(st.vollstaendigeSerieBereichsWahrscheinlichkeit(T::serieVollstaendig, 6, 0, 1, 12),
                              0.4378156806211790208132229L));
    EXPECT_TRUE(relativGleich(st.vollstaendigeSerieBereichsWahrscheinlichkeit(T::serieVollstaendig, 6, 0, 10, 20),
                              0.6589443310088778105060417L));
    // Completing from 0 seen outcomes is the whole series.
    EXPECT_TRUE(relativGleich(st.vollstaendigeSerieBereichsWahrscheinlichkeit(T::serieKomplettierung, 6, 0, 10, 20),
                              0.6589443310088778105060417L));
    // With i outcomes seen, the wait for a new one takes 6/(6 - i) trials on average. The whole
    // series adds this up for i = 0 to 5, giving 6 * 2.45 = 14.7; the part of two takes the first
    // two terms, and completing from four takes 6/2 + 6/1 = 9.
    EXPECT_TRUE(relativGleich(st.erwartungswertVollstaendigeSerie(T::serieVollstaendig, 6, 0), 14.7L));
    EXPECT_TRUE(relativGleich(st.erwartungswertVollstaendigeSerie(T::serieTeil, 6, 2), 6.0L / 6 + 6.0L / 5));
    EXPECT_TRUE(relativGleich(st.erwartungswertVollstaendigeSerie(T::serieKomplettierung, 6, 4), 6 * 1.5L));
    EXPECT_EQ(st.erwartungswertVollstaendigeSerie(T::serieKomplettierung, 6, 6), 0);

    const auto m = st.erzeuGeMatrixVollstaendigeSerie(3);
    ASSERT_EQ(m.size(), 4u);
    // The matrix has one row and one column for each number of outcomes seen, 0 to 3. The columns
    // must add up to 1, so a column holds the chances of leaving one state for the others or
    // staying in it.
    for (std::size_t spalte = 0; spalte < 4; ++spalte) {
        long double summe = 0;
        for (std::size_t zeile = 0; zeile < 4; ++zeile)
            summe += m[zeile][spalte];
        EXPECT_TRUE(relativGleich(summe, 1)) << spalte;
    }
    for (T typ : {T::serieVollstaendig, T::serieTeil}) {
        // The length 200 is tied to the tolerance 1e-15 below: for the whole series of six the
        // part beyond 200 trials is about 6 * (5/6)^200 = 9e-16. A noticeably shorter list would
        // fail.
        auto liste = st.alleVollstaendigeSerieWahrscheinlichkeiten(typ, 6, 3, 1, 200);
        ASSERT_EQ(liste->count(), 200);
        long double summe = 0;
        for (int i = 0; i < liste->count(); ++i)
            summe += static_cast<TExtended*>(liste->getElemN(i))->getValue();
        EXPECT_TRUE(relativGleich(summe, 1, 1e-15L));
        // The single probabilities of the list add up to the range.
        auto teil = st.alleVollstaendigeSerieWahrscheinlichkeiten(typ, 6, 3, 7, 9);
        long double bereich = 0;
        for (int i = 0; i < teil->count(); ++i)
            bereich += static_cast<TExtended*>(teil->getElemN(i))->getValue();
        EXPECT_TRUE(relativGleich(bereich, st.vollstaendigeSerieBereichsWahrscheinlichkeit(typ, 6, 3, 7, 9)));
    }
}

TEST_F(StochastikUnitTest, NormalAreasQuantilesAndTheWilsonInterval)
{
    EXPECT_TRUE(relativGleich(st.glockenKurvenInhalt(0, 1, -1.96L, 1.96L), 0.9500042097035591317268315L));
    EXPECT_TRUE(relativGleich(st.glockenKurvenInhalt(0, 1, -1, 1), 0.6826894921370858971704651L));
    // Swapped limits give the same positive area, not a negative integral.
    EXPECT_TRUE(relativGleich(st.glockenKurvenInhalt(0, 1, 1, -1), 0.6826894921370858971704651L));
    EXPECT_TRUE(relativGleich(st.glockenKurvenInhalt(100, 15, 130, 160), 0.02271846070634608727902887L));
    // The area is tiny, so it has to come from the small tails themselves. The difference of two
    // values near 1 would leave only a few digits in 80 bits.
    EXPECT_TRUE(relativGleich(st.glockenKurvenInhalt(0, 1, -9, -8), 6.21983198586583028286826e-16L));
    EXPECT_EQ(st.glockenKurvenInhalt(0, 1, -50, 50), 1);

    EXPECT_EQ(st.integralGrenzeGlockenKurve(5, 2, 0.5L), 5);
    // The areas 0 and 1 have no finite bound; the results are the limits of a 32-bit int.
    EXPECT_EQ(st.integralGrenzeGlockenKurve(0, 1, 0), -2147483648.0L);
    EXPECT_EQ(st.integralGrenzeGlockenKurve(0, 1, 1), 2147483647.0L);
    EXPECT_TRUE(relativGleich(st.integralGrenzeGlockenKurve(0, 1, 0.975L), 1.959963984540054235524594L));
    EXPECT_TRUE(relativGleich(st.integralGrenzeGlockenKurve(0, 1, 0.025L), -1.959963984540054235524594L));
    EXPECT_TRUE(relativGleich(st.integralGrenzeGlockenKurve(0, 1, 1e-10L), -6.361340902404056204695376L));
    // Areas far below 10^(-50) have their bounds; only 0 itself has none.
    EXPECT_TRUE(relativGleich(st.integralGrenzeGlockenKurve(0, 1, 1e-60L), -16.39727821271871047854052L));
    EXPECT_TRUE(relativGleich(st.integralGrenzeGlockenKurve(5, 2, 1e-300L), 5 - 2 * 37.04709629936119923722296L));
    EXPECT_TRUE(relativGleich(st.integralGrenzeGlockenKurve(10, 3, 0.975L), 10 + 3 * 1.959963984540054235524594L));

    long double l = -1, r = -1;
    // The centre of the interval is (40 + z^2/2)/(100 + z^2) = 0.4037 with z = 1.96, so it is not
    // symmetric about the hit rate 0.4.
    st.konfidenzIntervall(100, 40, 0.95L, l, r);
    EXPECT_TRUE(relativGleich(l, 0.3094012864324588985774686L));
    EXPECT_TRUE(relativGleich(r, 0.4979974132089382383564852L));

    // No hit and only hits: the bound at the edge is 0 or 1 itself, the other
    // one z^2/(n+z^2) or n/(n+z^2).
    struct Rand {
        int n;
        long double p, z;
    };
    // z belongs to the two-sided level p and is the normal quantile at (1 + p)/2, for p = 0.95 the
    // one at 0.975.
    const Rand raender[] = {{100, 0.95L, 1.959963984540054235524594L},
                            {1000, 0.95L, 1.959963984540054235524594L},
                            {7, 0.9L, 1.644853626951472714863848L},
                            {12345, 0.99L, 2.575829303548900751802509L}};
    for (const Rand& f : raender) {
        SCOPED_TRACE(f.n);
        const long double zz = f.z * f.z;
        st.konfidenzIntervall(f.n, 0, f.p, l, r);
        // Compared exactly: a rounding remainder, or a bound slightly below 0, would fail. For n =
        // 100 the other bound is 3.8415/103.8415 = 0.037.
        EXPECT_EQ(l, 0);
        EXPECT_TRUE(relativGleich(r, zz / (f.n + zz)));
        st.konfidenzIntervall(f.n, f.n, f.p, l, r);
        EXPECT_TRUE(relativGleich(l, f.n / (f.n + zz)));
        EXPECT_EQ(r, 1);
    }
}

// The closed forms against the Simpson sums of the density term that they
// replace: the same values, and the same six-decimal texts.
TEST_F(StochastikUnitTest, ClosedFormsAgreeWithTheSimpsonSums)
{
    struct Fall {
        long double e, s, von, bis;
    };
    const Fall flaechen[] = {{0, 1, -1, 1},      {0, 1, -1.96L, 1.96L}, {100, 15, 130, 160},
                             {5, 2, -3, 4.5L},   {0, 1, 0.3L, 2.7L},    {50, 5, 40.5L, 60.5L},
                             {0, 1, -50, 50},    {3, 0.5L, 3, 3}};
    for (const Fall& f : flaechen) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.von) << " " << static_cast<double>(f.bis));
        const long double exakt = st.glockenKurvenInhalt(f.e, f.s, f.von, f.bis);
        const long double simpson = st.glockenKurvenInhaltSimpson(f.e, f.s, f.von, f.bis);
        // The tolerance is absolute because the last row has equal limits and area 0, where a
        // relative one would leave no room.
        EXPECT_NEAR(static_cast<double>(exakt), static_cast<double>(simpson), 1e-13);
        EXPECT_EQ(floatToStrGerundet(6, exakt), floatToStrGerundet(6, simpson));
    }
    for (long double inhalt : {0.025L, 0.1L, 0.3L, 0.6L, 0.9L, 0.975L, 0.999L}) {
        SCOPED_TRACE(static_cast<double>(inhalt));
        // The strip search interpolates linearly inside strips of 1/9901.
        EXPECT_NEAR(static_cast<double>(st.integralGrenzeGlockenKurve(0, 1, inhalt)),
                    static_cast<double>(st.integralGrenzeGlockenKurveSimpson(0, 1, inhalt)), 1e-8);
    }
}

} // namespace

namespace {

// The running integral of the standard normal density drawn on a picture
// whose x axis shows -4 to 4 (50 pixels per unit) and whose y axis 0 to 1
// (100 pixels per unit, origin at row 150): with an open left end it
// starts near 0 at the left edge and reaches 1 at the right one.
TEST(NumerischeIntegration, DrawsTheDistributionFunctionOfADensity)
{
    TImage bild(400, 200);
    // The white background makes sure that a red pixel found later comes from the drawing.
    bild.canvas.brush.color = clWhite;
    bild.canvas.fillRect(0, 0, 400, 200);
    TDiffTermTree t("0,398942280401433*e^(-x^2/2)", "x", TOption{}, nullptr, &bild);
    t.build();
    ASSERT_TRUE(t.noError());
    // The origin goes to column 200 and row 150. The steps 0.8 and 0.4 match the 50 and 100 pixels
    // per unit, as 40/0.8 and 40/0.4.
    t.setKoordinatenWerte(200, 150, 0.8L, 0.4L);
    TStochastikMethoden st;
    st.erwartungswert = 0;
    st.stAbweichung = 1;
    std::string fehler;
    st.numerischeIntegrationZeichnen(t, TIntervall{}, clRed, fehler);
    EXPECT_EQ(fehler, "");
    // Rows count downwards, so the scan finds the topmost red pixel of a column. A value F is
    // expected at row 150 - 100*F; a column without red gives -1, which fails each of the checks
    // below.
    const auto zeileBei = [&](int spalte) {
        for (int y = 0; y < 200; ++y)
            if (bild.canvas.pixel(spalte, y) == clRed)
                return y;
        return -1;
    };
    EXPECT_EQ(zeileBei(200), 100); // F(0) = 0,5
    // Column 398 is x = 198/50 = 3.96, just inside the right edge, where F is 1 up to far less
    // than a pixel.
    EXPECT_NEAR(zeileBei(398), 50, 1); // F(4) = 1
    EXPECT_NEAR(zeileBei(2), 150, 1);  // F(-4) = 0
    EXPECT_NEAR(zeileBei(250), 150 - 84, 1); // F(1) = 0,841

    // A finite left end inside the view: nothing left of it.
    TImage leer(400, 200);
    TDiffTermTree t2("0,398942280401433*e^(-x^2/2)", "x", TOption{}, nullptr, &leer);
    t2.build();
    t2.setKoordinatenWerte(200, 150, 0.8L, 0.4L);
    TIntervall ab0;
    // A default TIntervall is open on the left, so the flag has to be cleared for links to count
    // as the start of the integral.
    ab0.minusUnendlich = false;
    ab0.links = 0;
    st.numerischeIntegrationZeichnen(t2, ab0, clRed, fehler);
    // Column 150 is x = -1, and row 150 is where a curve of value 0 would run if it were drawn
    // left of the start.
    EXPECT_EQ(leer.canvas.pixel(150, 150) == clRed, false);
    EXPECT_NEAR(static_cast<double>([&] {
                    for (int y = 0; y < 200; ++y)
                        if (leer.canvas.pixel(250, y) == clRed)
                            return y;
                    return -1;
                }()),
                150 - 34, 1); // F(1) - F(0) = 0,341
}

} // namespace

}  // namespace test_stochastikUnitTest
