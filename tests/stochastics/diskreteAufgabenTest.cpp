// The discrete distribution tasks and combinatorics without controls: the
// texts of the result edits and memos, and the message of every check.

#include "stochastics/diskreteAufgaben.h"

#include "core/Utils.h"
#include "tests/rechenUhr.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/verteilungsEinschluss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace test_diskreteAufgabenTest {

namespace {

using ::testing::ElementsAreArray;
using T = TVollstaendigeSerie;

// A median case: B(n; p) with p as typed, and the median line's value.
struct TMedianFall {
    int n;
    const char* p;
    const char* median;
};

class DiskreteAufgabenTest : public ::testing::Test {
protected:
    TStochastikMethoden st;

    // Each case's median, each click within sekunden of processor time.
    void medianeInDerZeit(std::initializer_list<TMedianFall> faelle, double sekunden)
    {
        for (const TMedianFall& f : faelle) {
            const auto start = RechenUhr::now();
            const TDiskretErgebnis e = binomialAufgabe(st, f.n, 0, 0, f.p);
            const double gebraucht = std::chrono::duration<double>(RechenUhr::now() - start).count();
            ASSERT_EQ(e.fehler, "") << f.n << " " << f.p;
            EXPECT_EQ(e.memo[2], std::string("Median:\t\t\t") + f.median) << f.n << " " << f.p;
            EXPECT_LT(gebraucht, sekunden * RechenUhr::langsamkeit) << f.n << " " << f.p;
        }
    }
};

TEST_F(DiskreteAufgabenTest, BinomialTenTrialsHalfAtFive)
{
    const TDiskretErgebnis e = binomialAufgabe(st, 10, 5, 5, "1/2");
    EXPECT_EQ(e.fehler, "");
    EXPECT_EQ(e.bereich, "0,24609375");
    EXPECT_EQ(e.kleiner, "0,376953125");
    EXPECT_EQ(e.groesser, "0,376953125");
    EXPECT_EQ(e.balken1, 50);
    EXPECT_THAT(e.memo, ElementsAreArray(std::vector<std::string>{
                            "Erwartungswert:\t\t5",
                            "Standardabweichung (sigma):\t1,58113883008419",
                            "Median:\t\t\t5",
                            "Schiefe:\t\t\t0",
                            "Größte Wahrscheinlichkeit:\t0,24609375",
                            "Maximalstelle:\t\t5",
                            "",
                            "Annäherung durch die Normalverteilung - (hinreichend genau, falls n>=36):",
                            "Dichtefunktionswert:\tP(X=5)=0,252313252202016",
                            "Mit Stetigkeitskorrektur:\tP(X=5)=0,248170365954151",
                            "",
                            "Annäherung durch die Poisson-Verteilung - (hinreichend genau, falls n groß und 0 < p < 0,1):",
                            "P(X=5)=0,175467369767851",
                        }));
    EXPECT_EQ(e.sigma[0], "Angabe nur für sigma>=3");
    EXPECT_EQ(e.sigma[1], "");
    EXPECT_TRUE(e.zeichnenMoeglich);
}

TEST_F(DiskreteAufgabenTest, BinomialModeMedianSigmaAndLimits)
{
    // n = 9: (n+1)p = 5 is whole.
    TDiskretErgebnis e = binomialAufgabe(st, 9, 0, 2, "0,5");
    EXPECT_EQ(e.memo[2], "Median:\t\t\tzwischen 4 und 5");
    EXPECT_EQ(e.memo[5], "Maximalstelle:\t\t4 und 5");
    EXPECT_EQ(e.memo[8], "Ohne Stetigkeitskorrektur:\tP(0<=X<=2)=0,0464404542411846");

    // p = 0: no skewness, mode 0, no approximations.
    e = binomialAufgabe(st, 10, 0, 2, "0");
    EXPECT_EQ(e.bereich, "1");
    EXPECT_EQ(e.memo.size(), 6u);
    EXPECT_EQ(e.memo[3], "Schiefe:\t\t\texistiert nicht");
    EXPECT_EQ(e.memo[5], "Maximalstelle:\t\t0");
    e = binomialAufgabe(st, 10, 0, 2, "1");
    EXPECT_EQ(e.memo[2], "Median:\t\t\t10");
    EXPECT_EQ(e.memo[3], "Schiefe:\t\t\texistiert nicht");
    EXPECT_EQ(e.memo[5], "Maximalstelle:\t\t10");

    // sigma = 10: the six intervals; n p >= 1000 drops the Poisson lines.
    e = binomialAufgabe(st, 400, 180, 220, "0,5");
    EXPECT_EQ(e.sigma, (std::array<std::string, 6>{"[184 ; 216]", "[181 ; 219]", "[175 ; 225]",
                                                   "[190 ; 210]", "[180 ; 220]", "[170 ; 230]"}));
    EXPECT_TRUE(e.zeichnenMoeglich);
    e = binomialAufgabe(st, 4000, 0, 2, "0,5");
    EXPECT_EQ(e.memo.back(), "");
    EXPECT_FALSE(e.zeichnenMoeglich);
    e = binomialAufgabe(st, 501, 0, 2, "0,5");
    EXPECT_FALSE(e.zeichnenMoeglich);
}

// The sigma intervals hold the whole numbers within c sigma of n p, decided
// on the typed p: at p = 0,5 the ends 190 and 210 of n = 400 are whole; a p
// 10^(-22) above moves n p above 200 and the interval to [191 ; 210], one
// below to [190 ; 209]; and sigma >= 3 holds for n p (1 - p) = 9 itself only.
TEST_F(DiskreteAufgabenTest, SigmaIntervalsOnTheTypedP)
{
    const struct {
        int n;
        const char* p;
        const char* einSigma;
    } faelle[] = {
        {400, "0,5", "[190 ; 210]"},
        {400, "0,5000000000000000000001", "[191 ; 210]"},
        {400, "0,4999999999999999999999", "[190 ; 209]"},
        {36, "0,5", "[15 ; 21]"},
        {36, "0,5000000000000000000001", "Angabe nur für sigma>=3"},
    };
    for (const auto& f : faelle) {
        const TDiskretErgebnis e = binomialAufgabe(st, f.n, 0, 0, f.p);
        ASSERT_EQ(e.fehler, "") << f.n << " " << f.p;
        EXPECT_EQ(f.einSigma[0] == '[' ? e.sigma[3] : e.sigma[0], f.einSigma) << f.n << " " << f.p;
    }
}

// Products and quotients of typed numbers that are whole stay whole,
// although their binary values lie a hair below: 15625*0,064 = 1000 ends
// the Poisson approximation, ln(0,81)/ln(0,9) = 2.
TEST_F(DiskreteAufgabenTest, WholeProductsOfTypedNumbersStayWhole)
{
    TDiskretErgebnis e = binomialAufgabe(st, 15625, 0, 0, "0,064");
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(e.memo.back(), "");
    const std::vector<std::string> darunter = binomialAufgabe(st, 15624, 0, 0, "0,064").memo;
    EXPECT_EQ(darunter.at(darunter.size() - 2).rfind("Annäherung durch die Poisson-Verteilung", 0), 0u);

    e = geometrischInversAufgabe(st, "0,1", "0,19");
    EXPECT_EQ(e.inversBereich1, "2 ist das größte k mit P(X<=k)<=0,190000");
    EXPECT_EQ(e.inversBereich2, "3 ist das kleinste k mit P(X<=k)>=0,190000");
    e = geometrischInversAufgabe(st, "0,1", "0,271");
    EXPECT_EQ(e.inversBereich1, "3 ist das größte k mit P(X<=k)<=0,271000");
    EXPECT_EQ(e.balken2, 27);

    // The helpers themselves: whole within the tolerance, else cut.
    EXPECT_EQ(ganzerTeilGetippt(1.9999999999999999999L), 2);
    EXPECT_EQ(ganzerTeilGetippt(1.99999999999L), 1);
    EXPECT_EQ(ganzerTeilGetippt(-2.5L), -2);
    EXPECT_EQ(rundeGetippt(26.4999999999999999983L), 27);
    EXPECT_EQ(rundeGetippt(26.49999999L), 26);
    EXPECT_EQ(rundeGetippt(-26.4999999999999999983L), -27);
}

// The median is the smallest k with P(X <= k) >= 1/2, and "zwischen k und
// k+1" only where P(X <= k) is 1/2 exactly; the expected values were found
// with exact fractions.
TEST_F(DiskreteAufgabenTest, BinomialMedianIsTheTrueMedian)
{
    const struct {
        int n;
        const char* p;
        const char* median;
    } faelle[] = {
        {10, "1/6", "2"},  {12, "0,3", "4"},   {7, "0,1", "1"},   {100, "1/6", "17"},
        {100, "0,336", "34"}, {9, "0,3", "3"}, {7, "0,7", "5"},   {7, "0,9", "6"},
        {11, "1/6", "2"},  {30, "0,55", "17"}, {10, "0,5", "5"},  {20, "0,25", "5"},
        {15, "0,2", "3"},  {2, "0,5", "1"},    {9, "0,5", "zwischen 4 und 5"},
        {1, "0,5", "zwischen 0 und 1"},        {3, "1/2", "zwischen 1 und 2"},
        {10, "0", "0"},    {10, "1", "10"},    {100000, "0,5", "50000"},
        {99999, "0,5", "zwischen 49999 und 50000"},
    };
    for (const auto& f : faelle) {
        const TDiskretErgebnis e = binomialAufgabe(st, f.n, 0, 0, f.p);
        ASSERT_EQ(e.fehler, "") << f.n << " " << f.p;
        EXPECT_EQ(e.memo[2], std::string("Median:\t\t\t") + f.median) << f.n << " " << f.p;
    }
}

// A p a hair from 1/2 with an odd n: P(X <= (n-1)/2) misses 1/2 by far
// less than its rounding, so the exact sum decides the median, for large n
// and a p of 25 digits well within a second.
TEST_F(DiskreteAufgabenTest, BinomialMedianOfAPAHairFromAHalfIsExactAndQuick)
{
    medianeInDerZeit({
                         {19999, "0,5000000000000000000000001", "10000"},
                         {19999, "0,4999999999999999999999999", "9999"},
                         {50001, "0,5000000000000000000000001", "25001"},
                         {50001, "0,4999999999999999999999999", "25000"},
                         {50001, "1/2", "zwischen 25000 und 25001"},
                     },
                     1.0);
}

// Beyond the size where the exact sum is cheap (n times the bits of the
// denominator of p above a few million), exact bounds of P(X <= k) decide
// the median: a p of 25 to 35 digits a hair from 1/2 or from the p where
// P(X <= k) is 1/2 for another k. The sides of each pair were found with
// mpmath at 90 digits: P(X <= k) - 1/2 is about 10^(-23) to 10^(-33).
TEST_F(DiskreteAufgabenTest, BinomialMedianBeyondTheExactSumIsDecidedByBounds)
{
    medianeInDerZeit({
                         {99999, "0,5000000000000000000000001", "50000"},
                         {99999, "0,4999999999999999999999999", "49999"},
                         {99999, "0,500000000000000000000000000000001", "50000"},
                         {99999, "0,499999999999999999999999999999999", "49999"},
                         {99999, "0,333338888929218267032764582199", "33333"},
                         {99999, "0,333338888929218267032764582200", "33334"},
                         {99999, "0,000036720851303662225395854000", "3"},
                         {99999, "0,000036720851303662225395854001", "4"},
                         {77777, "0,90001371433374596401062529311558929", "70000"},
                         {77777, "0,90001371433374596401062529311558930", "70001"},
                         {100000, "0,500004999983333300000619044003", "50000"},
                         {100000, "0,500004999983333300000619044004", "50001"},
                     },
                     0.5);
    // A p of 2000 digits 10^(-1998) from 1/2 moves P(X <= 49999) further
    // than the bounds can follow within the click, and the exact sum is far
    // too large: the median is named as not decided, quickly.
    const std::string p = "0,5" + std::string(1997, '0') + "1";
    const auto start = RechenUhr::now();
    const TDiskretErgebnis e = binomialAufgabe(st, 99999, 0, 0, p);
    const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
    EXPECT_EQ(e.memo[2], "Median:\t\t\tnicht entscheidbar (49999, 50000 oder dazwischen): P(X<=49999) liegt zu nah bei 0,5");
    EXPECT_LT(sekunden, 0.5 * RechenUhr::langsamkeit);
    // 300 digits are still decided.
    EXPECT_EQ(binomialAufgabe(st, 99999, 0, 0, "0,5" + std::string(299, '0') + "1").memo[2], "Median:\t\t\t50000");
    EXPECT_EQ(binomialAufgabe(st, 99999, 0, 0, "0,4" + std::string(300, '9')).memo[2], "Median:\t\t\t49999");
}

// Typed numbers longer than 2000 digits are decided on all their digits
// as well, within the click: a p 10^(-2500) above 1/2 with an odd n, a
// level 10^(-2500) beside P(X <= 2) = 0,75 of the geometric distribution.
// Where the bounds would need longer than the click the median is named as
// open; a number beyond 20000 digits is refused with the digits message.
TEST_F(DiskreteAufgabenTest, NumbersOfThousandsOfDigitsAreDecidedOrNamedOpen)
{
    const std::string nullen(2499, '0');
    medianeInDerZeit({
                         {99, ("0,5" + nullen + "1").c_str(), "50"},
                         {99, ("0,4" + std::string(2500, '9')).c_str(), "49"},
                         {99999, ("0,5" + nullen + "1").c_str(),
                          "nicht entscheidbar (49999, 50000 oder dazwischen): P(X<=49999) liegt zu nah bei 0,5"},
                     },
                     0.3);
    const struct {
        std::string w;
        const char* bereich1;
    } faelle[] = {
        {"0,75" + nullen + "1", "2 ist das größte k mit P(X<=k)<="},
        {"0,74" + std::string(2500, '9'), "1 ist das größte k mit P(X<=k)<="},
    };
    for (const auto& f : faelle) {
        for (const int erfolge : {0, 1}) {
            const TDiskretErgebnis e = erfolge == 0 ? geometrischInversAufgabe(st, "0,5", f.w)
                                                    : negativBinomialInversAufgabe(st, "0,5", f.w, erfolge);
            EXPECT_EQ(e.inversBereich1.substr(0, e.inversBereich1.rfind('=') + 1), f.bereich1) << erfolge;
        }
    }
    EXPECT_EQ(binomialAufgabe(st, 99, 0, 0, "0,5" + std::string(20000, '0') + "1").fehler,
              "Die Zahl hat zu viele Stellen, um exakt damit zu rechnen.");
}

// The bounds themselves: the sign of P(X <= k) - w for levels other than
// 1/2, and no sign where the sum is the level itself (B(n; 1/2) is
// symmetric) or lies nearer to it than the bits allowed.
TEST_F(DiskreteAufgabenTest, BinomialBoundsGiveTheSignOrNone)
{
    const mpq_class halb(1, 2);
    // B(20; 1/2): P(X <= 5) = 21700/2^20 = 0,0206947...; P(X <= 6) = 0,0576591...
    EXPECT_EQ(binomialVerteilungGegenStufe(20, 5, 1, 2, mpq_class(1, 20), 512), -1);
    EXPECT_EQ(binomialVerteilungGegenStufe(20, 6, 1, 2, mpq_class(1, 20), 512), 1);
    EXPECT_EQ(binomialVerteilungGegenStufe(20, 5, 1, 2, mpq_class(21700, 1048576), 512), std::nullopt);
    EXPECT_EQ(binomialVerteilungGegenStufe(20, 5, 1, 2, mpq_class(21701, 1048576), 512), -1);
    EXPECT_EQ(binomialVerteilungGegenStufe(20, 5, 1, 2, mpq_class(21699, 1048576), 512), 1);
    // The ends: below 0 nothing, from n on everything.
    EXPECT_EQ(binomialVerteilungGegenStufe(20, -1, 1, 3, halb, 512), -1);
    EXPECT_EQ(binomialVerteilungGegenStufe(20, 20, 1, 3, halb, 512), 1);
    // Exactly 1/2 stays open at any precision.
    EXPECT_EQ(binomialVerteilungGegenStufe(99999, 49999, 1, 2, halb, 4096), std::nullopt);
    // 10^(-23) from 1/2: open at 64 bits, decided at the bits the digits ask for.
    const mpz_class d("10000000000000000000000000");
    const mpz_class a("5000000000000000000000001");
    EXPECT_EQ(binomialVerteilungGegenStufe(99999, 49999, a, d, halb, 64), std::nullopt);
    EXPECT_EQ(binomialVerteilungGegenStufe(99999, 49999, a, d, halb, einschlussBits(d, halb)), -1);
    EXPECT_EQ(binomialVerteilungGegenStufe(99999, 49999, d - a, d, halb, einschlussBits(d, halb)), 1);
}

// Every value of greatest probability is named, decided on whole numbers
// and on the exact value of a typed probability or mean.
TEST_F(DiskreteAufgabenTest, ModesListEveryValueOfGreatestProbability)
{
    const struct {
        int m, s, n;
        const char* modus;
    } hyper[] = {{10, 5, 5, "2 und 3"}, {12, 5, 6, "2 und 3"}, {20, 7, 5, "2"}, {50, 10, 10, "2"},
                 {8, 3, 5, "2"},        {49, 6, 6, "0"}};
    for (const auto& f : hyper) {
        const TDiskretErgebnis e = hyperGeometrischAufgabe(st, f.m, f.s, f.n, 0, 0);
        ASSERT_EQ(e.fehler, "");
        EXPECT_EQ(e.memo[3], std::string("Maximalstelle:\t\t") + f.modus) << f.m << " " << f.s << " " << f.n;
    }
    // (n+1)p and the mean are whole only when the typed numbers make them
    // so, not when their 80-bit values round to a whole number.
    EXPECT_EQ(binomialAufgabe(st, 9, 0, 0, "0,3").memo[5], "Maximalstelle:\t\t2 und 3");
    EXPECT_EQ(binomialAufgabe(st, 9, 0, 0, "0,3000000000000000000001").memo[5], "Maximalstelle:\t\t3");
    EXPECT_EQ(binomialAufgabe(st, 9, 0, 0, "0,2999999999999999999999").memo[5], "Maximalstelle:\t\t2");
    EXPECT_EQ(poissonAufgabe(st, "1,0000000000000000000001", 0, 0).memo[3], "Maximalstelle:\t\t1");
    EXPECT_EQ(poissonAufgabe(st, "0,9999999999999999999999", 0, 0).memo[3], "Maximalstelle:\t\t0");
    EXPECT_EQ(poissonAufgabe(st, "3", 0, 0).memo[3], "Maximalstelle:\t\t2 und 3");
}

// The binomial bounds are decided on the typed p and level: a sum within
// the rounding of the level is not taken for it. B(20; 1/2) has
// P(X <= 5) = 0,020694732666015625 exactly; the sums of B(99999; p) for
// the p a hair from 1/2 or from 0,3333388889292... (mpmath, 90 digits)
// miss 0,5 by 10^(-23) to 10^(-28).
TEST_F(DiskreteAufgabenTest, BinomialInverseBoundsAreExactOnTypedNumbers)
{
    const struct {
        int n;
        const char* p;
        const char* w;
        bool links;
        const char* bereich1;
    } faelle[] = {
        {20, "0,5", "0,020694732666015625", true, "5 ist das größte k mit P(X<=k)<="},
        {20, "0,5", "0,020694732666015626", true, "5 ist das größte k mit P(X<=k)<="},
        {20, "0,5", "0,020694732666015624", true, "4 ist das größte k mit P(X<=k)<="},
        {20, "0,5", "0,020694732666015625", false, "14 ist das größte k mit P(X>=k)>="},
        {20, "0,5", "0,020694732666015624", false, "15 ist das größte k mit P(X>=k)>="},
        {99999, "0,5", "0,5", true, "49999 ist das größte k mit P(X<=k)<="},
        {99999, "0,5000000000000000000000001", "0,5", true, "49999 ist das größte k mit P(X<=k)<="},
        {99999, "0,4999999999999999999999999", "0,5", true, "49998 ist das größte k mit P(X<=k)<="},
        {99999, "0,5000000000000000000000001", "0,5", false, "50000 ist das größte k mit P(X>=k)>="},
        {99999, "0,4999999999999999999999999", "0,5", false, "49999 ist das größte k mit P(X>=k)>="},
        {99999, "0,333338888929218267032764582199", "0,5", true, "33332 ist das größte k mit P(X<=k)<="},
        {99999, "0,333338888929218267032764582200", "0,5", true, "33333 ist das größte k mit P(X<=k)<="},
    };
    for (const auto& f : faelle) {
        const auto start = RechenUhr::now();
        const TDiskretErgebnis e = binomialInversAufgabe(st, f.n, f.p, f.w, f.links);
        const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
        ASSERT_EQ(e.fehler, "") << f.n << " " << f.p << " " << f.w;
        EXPECT_EQ(e.inversBereich1.substr(0, e.inversBereich1.rfind('=') + 1), f.bereich1)
            << f.n << " " << f.p << " " << f.w << " " << e.inversBereich1;
        EXPECT_LT(sekunden, 0.5 * RechenUhr::langsamkeit) << f.n << " " << f.p;
    }
}

// The hypergeometric bound is decided on the exact sums: 10 balls, 5
// black, 5 drawn give P(X <= 1) = 13/126 and P(X <= 2) = 1/2 exactly, and
// a level a hair below either is not that sum.
TEST_F(DiskreteAufgabenTest, HypergeometricInverseBoundIsExactOnTheTypedLevel)
{
    const struct {
        const char* w;
        const char* bereich1;
    } faelle[] = {
        {"0,5", "2 ist das größte k mit P(X<=k)<=0,500000"},
        {"1/2", "2 ist das größte k mit P(X<=k)<=0,500000"},
        {"0,5000000000000000000001", "2 ist das größte k mit P(X<=k)<=0,500000"},
        {"0,4999999999999999999999", "1 ist das größte k mit P(X<=k)<=0,500000"},
        {"13/126", "1 ist das größte k mit P(X<=k)<=0,103175"},
        {"0,1031746031746031746032", "1 ist das größte k mit P(X<=k)<=0,103175"},
        {"0,1031746031746031746031", "0 ist das größte k mit P(X<=k)<=0,103175"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(hyperGeometrischInversAufgabe(st, 10, 5, 5, f.w).inversBereich1, f.bereich1) << f.w;
    // 20000 balls: the exact counts stay quick.
    const auto start = RechenUhr::now();
    const TDiskretErgebnis e = hyperGeometrischInversAufgabe(st, 20000, 10000, 10000, "0,5");
    const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
    EXPECT_EQ(e.inversBereich1, "4999 ist das größte k mit P(X<=k)<=0,500000");
    EXPECT_LT(sekunden, 0.5 * RechenUhr::langsamkeit);
}

// The Poisson bound on the typed mean and level: no sum is a rational
// level, so a level 10^(-25) below or above P(X <= k) (mpmath, 60 digits)
// puts the bound below k or at k.
TEST_F(DiskreteAufgabenTest, PoissonInverseBoundIsExactOnTheTypedNumbers)
{
    const struct {
        const char* mue;
        const char* w;
        const char* bereich1;
    } faelle[] = {
        {"1", "0,7357588823428846431910475", "0 ist das größte k mit P(X<=k)<="},
        {"1", "0,7357588823428846431910476", "1 ist das größte k mit P(X<=k)<="},
        {"2,5", "0,5438131158833295179981274", "1 ist das größte k mit P(X<=k)<="},
        {"2,5", "0,5438131158833295179981275", "2 ist das größte k mit P(X<=k)<="},
        {"50", "0,5375166908531475435206430", "49 ist das größte k mit P(X<=k)<="},
        {"50", "0,5375166908531475435206431", "50 ist das größte k mit P(X<=k)<="},
        {"0,001", "0,9990004998333749916680553", "-1 ist das größte k mit P(X<=k)<="},
        {"0,001", "0,9990004998333749916680554", "0 ist das größte k mit P(X<=k)<="},
    };
    for (const auto& f : faelle) {
        const TDiskretErgebnis e = poissonInversAufgabe(st, f.mue, f.w);
        ASSERT_EQ(e.fehler, "") << f.mue << " " << f.w;
        EXPECT_EQ(e.inversBereich1.substr(0, e.inversBereich1.rfind('=') + 1), f.bereich1)
            << f.mue << " " << f.w << " " << e.inversBereich1;
    }
    // The bounds themselves: P(X <= 1) = 2/e for the mean 1.
    const mpq_class eins(1);
    EXPECT_EQ(poissonVerteilungGegenStufe(1, eins, mpq_class("7357588823428846431910475/10000000000000000000000000"), 512), 1);
    EXPECT_EQ(poissonVerteilungGegenStufe(1, eins, mpq_class("7357588823428846431910476/10000000000000000000000000"), 512), -1);
    EXPECT_EQ(poissonVerteilungGegenStufe(1, eins, mpq_class("7357588823428846431910475/10000000000000000000000000"), 64),
              std::nullopt);
    EXPECT_EQ(poissonVerteilungGegenStufe(-1, eins, mpq_class(1, 2), 512), -1);
}

// The negative binomial and geometric bounds on the typed p and level: a
// level on P(X <= k) itself or 10^(-22) beside it, and, at hundreds of
// thousands of trials, levels of 30 digits on either side of P(X <= k)
// (mpmath, 60 digits), which the 80-bit sums cannot tell apart. Each
// click stays well within a second.
TEST_F(DiskreteAufgabenTest, NegativeBinomialAndGeometricBoundsAreExactOnTypedNumbers)
{
    const struct {
        const char* p;
        const char* w;
        int erfolge; // 0: the geometric task
        const char* bereich1;
    } faelle[] = {
        // r = 3, p = 0,3: P(X <= 10) = 0,6172172136 exactly.
        {"0,3", "0,6172172136", 3, "10 ist das größte k mit P(X<=k)<="},
        {"0,3", "0,6172172136-10^(-22)", 3, "9 ist das größte k mit P(X<=k)<="},
        {"0,3", "0,6172172136+10^(-22)", 3, "10 ist das größte k mit P(X<=k)<="},
        // P(X <= 2) = 0,75 for p = 1/2 and one success, in both tasks.
        {"0,5", "0,75", 1, "2 ist das größte k mit P(X<=k)<="},
        {"0,5", "0,75-10^(-22)", 1, "1 ist das größte k mit P(X<=k)<="},
        {"0,5", "0,75", 0, "2 ist das größte k mit P(X<=k)<="},
        {"0,5", "0,75-10^(-22)", 0, "1 ist das größte k mit P(X<=k)<="},
        // r = 10, p = 0,00001: P(X <= 966871) = 0,49999983643814219097704307923556...
        {"0,00001", "0,499999836438142190977043079235", 10, "966870 ist das größte k mit P(X<=k)<="},
        {"0,00001", "0,499999836438142190977043079236", 10, "966871 ist das größte k mit P(X<=k)<="},
        // p = 10^(-6): P(X <= 693147) = 1 - (1 - 10^(-6))^693147 = 0,50000008300688597973414475847332...
        {"0,000001", "0,500000083006885979734144758473", 0, "693146 ist das größte k mit P(X<=k)<="},
        {"0,000001", "0,500000083006885979734144758474", 0, "693147 ist das größte k mit P(X<=k)<="},
        {"0,000001", "0,500000083006885979734144758474", 1, "693147 ist das größte k mit P(X<=k)<="},
    };
    for (const auto& f : faelle) {
        const auto start = RechenUhr::now();
        const TDiskretErgebnis e = f.erfolge == 0 ? geometrischInversAufgabe(st, f.p, f.w)
                                                  : negativBinomialInversAufgabe(st, f.p, f.w, f.erfolge);
        const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
        ASSERT_EQ(e.fehler, "") << f.p << " " << f.w << " " << f.erfolge;
        EXPECT_EQ(e.inversBereich1.substr(0, e.inversBereich1.rfind('=') + 1), f.bereich1)
            << f.p << " " << f.w << " " << f.erfolge << " " << e.inversBereich1;
        EXPECT_LT(sekunden, 0.3 * RechenUhr::langsamkeit) << f.p << " " << f.w << " " << f.erfolge;
    }
    // The comparison itself: the sign against the level, 0 on it.
    const mpq_class p(3, 10);
    const mpq_class stufe(771521517, 1250000000);
    EXPECT_EQ(negativBinomialVerteilungVergleich(10, 3, p, stufe), 0);
    EXPECT_EQ(negativBinomialVerteilungVergleich(9, 3, p, stufe), -1);
    EXPECT_EQ(negativBinomialVerteilungVergleich(11, 3, p, stufe), 1);
    EXPECT_EQ(negativBinomialVerteilungVergleich(2, 3, p, stufe), -1);
    EXPECT_EQ(negativBinomialVerteilungVergleich(2, 1, mpq_class(1, 2), mpq_class(3, 4)), 0);
}

// The complete series on the typed level: for two outcomes P(X <= 3) = 3/4,
// for six P(X <= 10) = 38045/139968 (exact fractions), and a level
// 10^(-22) below either is not that sum.
TEST_F(DiskreteAufgabenTest, CompleteSeriesInverseBoundIsExactOnTheTypedLevel)
{
    const struct {
        int n;
        const char* w;
        const char* bereich1;
    } faelle[] = {
        {2, "0,75", "3 ist das größte k mit P(X<=k)<="},
        {2, "0,75-10^(-22)", "2 ist das größte k mit P(X<=k)<="},
        {6, "38045/139968", "10 ist das größte k mit P(X<=k)<="},
        {6, "38045/139968-10^(-22)", "9 ist das größte k mit P(X<=k)<="},
        {6, "0", "5 ist das größte k mit P(X<=k)<="},
    };
    for (const auto& f : faelle) {
        const TDiskretErgebnis e = vollstaendigInversAufgabe(st, f.n, f.w);
        ASSERT_EQ(e.fehler, "") << f.n << " " << f.w;
        EXPECT_EQ(e.inversBereich1.substr(0, e.inversBereich1.rfind('=') + 1), f.bereich1) << f.n << " " << f.w;
    }
}

// The geometric median on the typed p: P(X <= j) = 1/2 at p = 1 - 2^(-1/j)
// (mpmath, 50 digits); a p just below that has the median j + 1, one
// above it j.
TEST_F(DiskreteAufgabenTest, GeometricMedianNearItsStepIsExact)
{
    const struct {
        const char* p;
        const char* median;
    } faelle[] = {
        {"0,2928932188134524755991556", "3"}, {"0,2928932188134524755991557", "2"},
        {"0,2062994740159002626241471", "4"}, {"0,2062994740159002626241472", "3"},
        {"0,0669670084631925840186567", "11"}, {"0,0669670084631925840186568", "10"},
        {"0,5", "1"}, {"1/3", "2"},
        // Hundreds of thousands of trials: p = 1 - 2^(-1/693147) = 9,9999976049291171138272869919985...E-7.
        {"0,000000999999760492911711382728699", "693148"}, {"0,000000999999760492911711382728700", "693147"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(geometrischAufgabe(st, f.p, 1, 2).memo[3], std::string("Median:\t\t\t") + f.median) << f.p;
}

// Geometric bounds of a p far below 2^(-64): the number of trials has
// more digits than an 80-bit number holds, and is shown and decided
// whole (mpmath, 250 digits). For p = 10^(-20): P(X <= K) =
// 0,49999999999999999999811680722..., P(X <= K - 1) = 0,4999999999999999999931168...
// with K = 69314718055994530941; for p = 3*10^(-25) and K =
// 7675283643313485613393303: P(X <= K) = 0,8999999999999999999999999790703...
TEST_F(DiskreteAufgabenTest, GeometricBoundsBeyondSixtyFourBitsAreWhole)
{
    const struct {
        const char* p;
        const char* w;
        const char* bereich1;  // the bound, or the message
    } faelle[] = {
        {"10^(-20)", "0,5", "69314718055994530941"},
        {"10^(-20)", "0,4999999999999999999981", "69314718055994530940"},
        {"10^(-20)", "0,49999999999999999999812", "69314718055994530941"},
        {"0,00000000000000000001", "0,5", "69314718055994530941"},
        {"3*10^(-25)", "0,9", "7675283643313485613393303"},
        {"3*10^(-25)", "0,89999999999999999999999997", "7675283643313485613393302"},
        {"3*10^(-25)", "0,89999999999999999999999998", "7675283643313485613393303"},
        {"10^(-30)", "0,5", "693147180559945309417232121457"},
        {"10^(-99)", "0,5",
         "693147180559945309417232121458176568075500134360255254120680009493393621969694715605863326996418687"},
        {"10^(-101)", "0,5", geometrischZuGrossText},
        {"10^(-4000)", "0,5", geometrischZuGrossText},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.p) + "; " + f.w);
        const auto start = RechenUhr::now();
        const TDiskretErgebnis e = geometrischInversAufgabe(st, f.p, f.w);
        const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
        EXPECT_LT(sekunden, 0.3 * RechenUhr::langsamkeit);
        if (e.fehler.empty()) {
            EXPECT_EQ(e.inversBereich1.substr(0, e.inversBereich1.find(' ')), f.bereich1);
            mpz_class naechste(f.bereich1);
            ++naechste;
            EXPECT_EQ(e.inversBereich2.substr(0, e.inversBereich2.find(' ')), naechste.get_str());
        } else {
            EXPECT_EQ(e.fehler, f.bereich1);
        }
    }
    // The median is one above the bound of 1/2 (no k gives 1/2 itself);
    // the expected value 1/p and the deviation sqrt(1-p)/p are 10^20 and
    // 10^20 - 1/2, both 10^20 rounded once.
    const TDiskretErgebnis e = geometrischAufgabe(st, "10^(-20)", 1, 2);
    EXPECT_EQ(e.memo[0], "Erwartungswert:\t\t" + floatToDezimalStr(1e20L));
    EXPECT_EQ(e.memo[1], "Standardabweichung:\t" + floatToDezimalStr(1e20L));
    EXPECT_EQ(e.memo[3], "Median:\t\t\t69314718055994530942");
    EXPECT_EQ(geometrischAufgabe(st, "10^(-30)", 1, 2).memo[3], "Median:\t\t\t693147180559945309417232121458");
    // The comparison itself at a k of 67 bits.
    const mpq_class p(1, mpz_class("100000000000000000000"));
    EXPECT_EQ(negativBinomialVerteilungVergleich(mpz_class("69314718055994530941"), 1, p, mpq_class(1, 2)), -1);
    EXPECT_EQ(negativBinomialVerteilungVergleich(mpz_class("69314718055994530942"), 1, p, mpq_class(1, 2)), 1);
}

// Geometric medians beyond 10^100 trials, shown with 15 digits rounded
// once from the exact median ceil(-ln 2 / ln(1-p)) (mpmath, 400 digits).
// p = 9,99999999999999725047185902735359226557623...*10^(-121) has the
// median 6931471805599454999...*10^100, just below a half of the last
// shown digit, though its 80-bit quotient lies just above; the next p
// below has 69314718055994550000...
TEST_F(DiskreteAufgabenTest, GeometricMedianBeyondTenToTheHundredIsRoundedOnce)
{
    const std::string nullen120(119, '0');
    const struct {
        std::string p;
        const char* median;
    } faelle[] = {
        {"10^(-120)", "6,93147180559945*10^119"},
        {"0," + nullen120 + "1", "6,93147180559945*10^119"},
        {"10^(-300)", "6,93147180559945*10^299"},
        {"0," + std::string(299, '0') + "1", "6,93147180559945*10^299"},
        {"10^(-1000)", "6,93147180559945*10^999"},
        {"0," + std::string(999, '0') + "1", "6,93147180559945*10^999"},
        {"1E-4000", "6,93147180559945*10^3999"},
        {"7*10^(-1001)", "9,90210257942779*10^999"},
        {"9,999999999999997250471859027353592265576238*10^(-121)", "6,93147180559945*10^119"},
        {"9,99999999999999725047185902735356341167542022*10^(-121)", "6,93147180559946*10^119"},
        {"9,999999999999997250471859027353592265576238*10^(-252)", "6,93147180559945*10^250"},
        {"9,99999999999999725047185902735356341167542022*10^(-252)", "6,93147180559946*10^250"},
    };
    for (const auto& f : faelle) {
        const auto start = RechenUhr::now();
        const TDiskretErgebnis e = geometrischAufgabe(st, f.p, 1, 2);
        const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
        ASSERT_EQ(e.fehler, "") << f.p;
        EXPECT_EQ(e.memo[3], std::string("Median:\t\t\t") + f.median) << f.p;
        EXPECT_LT(sekunden, 0.3 * RechenUhr::langsamkeit) << f.p;
    }
}

// The median's enclosure agrees with the walk on the exact sums at every
// size, and at p = 10^(-120) the exact comparison of P(X <= k) with 1/2
// holds the whole median (mpmath) between its two sides.
TEST_F(DiskreteAufgabenTest, GeometricMedianEnclosureAgreesWithTheExactComparison)
{
    const struct {
        const char* p;
        const char* median;
    } faelle[] = {
        {"1/3", "2"}, {"3/10", "2"}, {"1/10", "7"},
        {"2928932188134524755991556/10000000000000000000000000", "3"},
        {"2928932188134524755991557/10000000000000000000000000", "2"},
        {"1/100000000000000000000", "69314718055994530942"},
        {"1/1000000000000000000000000000000", "693147180559945309417232121458"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(geometrischerMedianGanz(mpq_class(f.p)), mpz_class(f.median)) << f.p;
    const mpz_class median("693147180559945309417232121458176568075500134360255254120680009493393621969694715605863"
                           "326996418687542001481020570685734");
    mpz_class zehnHoch;
    mpz_ui_pow_ui(zehnHoch.get_mpz_t(), 10, 120);
    const mpq_class p(mpz_class(1), zehnHoch);
    EXPECT_EQ(geometrischerMedianGanz(p), median);
    EXPECT_EQ(negativBinomialVerteilungVergleich(mpz_class(median - 1), 1, p, mpq_class(1, 2)), -1);
    EXPECT_EQ(negativBinomialVerteilungVergleich(median, 1, p, mpq_class(1, 2)), 1);
    EXPECT_EQ(geometrischerMedianGanz(mpq_class(1, 2)), std::nullopt);
}

// The range probabilities, the expected value and the largest
// probability of the geometric and negative binomial tasks on the typed p,
// exact and rounded once (Python fractions, mpmath): below the 80-bit
// range they are no longer 0, and a value a hair below a half of the last
// shown digit is not rounded up through its 80-bit value.
TEST_F(DiskreteAufgabenTest, GeometricAndNegativeBinomialValuesAreRoundedOnce)
{
    // P(3 <= X <= 5) = p^3 (1 + 3(1-p) + 6(1-p)^2) = 10^(-14699) (1 - 1,5*10^(-4900) ...).
    TDiskretErgebnis e = negativBinomialAufgabe(st, "1E-4900", 1, 5, 3);
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(e.bereich, "10^(-14699)");
    EXPECT_EQ(e.kleiner, "0");
    EXPECT_EQ(e.groesser, "1");
    e = negativBinomialAufgabe(st, "10^(-3000)", 2, 2, 2);
    EXPECT_EQ(e.bereich, "10^(-6000)");
    // p = 0,1234567890123454999999999999 is shown 0,123456789012345.
    e = geometrischAufgabe(st, "0,1234567890123454999999999999", 1, 2);
    EXPECT_EQ(e.memo[5], "Größte Wahrscheinlichkeit:\t0,123456789012345");
    // 1/p = 8,10000007290001499999999999 itself.
    e = geometrischAufgabe(st, "1/8,10000007290001499999999999", 1, 2);
    EXPECT_EQ(e.memo[0], "Erwartungswert:\t\t8,10000007290001");
    // sqrt(1-p)/p = 1,23456789012345499999999999999... (mpmath) at this p.
    e = geometrischAufgabe(st, "0,5458589242382848060768791977081513192955419852715", 1, 2);
    EXPECT_EQ(e.memo[1], "Standardabweichung:\t1,23456789012345");
    // On ordinary numbers the values stay: P(X = 1) + P(X = 2) at p = 0,3.
    e = geometrischAufgabe(st, "0,3", 1, 2);
    EXPECT_EQ(e.bereich, "0,51");
    EXPECT_EQ(e.groesser, "0,49");
    // A p of 1500 digits over 100 trials is summed exactly within the click.
    const auto start = RechenUhr::now();
    e = negativBinomialAufgabe(st, "0," + std::string(1499, '3') + "7", 1, 100, 10);
    const double sekunden = std::chrono::duration<double>(RechenUhr::now() - start).count();
    EXPECT_EQ(e.fehler, "");
    EXPECT_LT(sekunden, 0.3 * RechenUhr::langsamkeit);
}

TEST_F(DiskreteAufgabenTest, InverseTasks)
{
    TDiskretErgebnis e = binomialInversAufgabe(st, 20, "0,5", "0,05", true);
    EXPECT_EQ(e.inversBereich1, "5 ist das größte k mit P(X<=k)<=0,05");
    EXPECT_EQ(e.inversBereich2, "6 ist das kleinste k mit P(X<=k)>=0,05");
    EXPECT_EQ(e.balken2, 5);
    e = binomialInversAufgabe(st, 20, "0,5", "0,05", false);
    EXPECT_EQ(e.inversBereich1, "14 ist das größte k mit P(X>=k)>=0,05");

    e = hyperGeometrischInversAufgabe(st, 49, 6, 6, "0,5");
    EXPECT_EQ(e.inversBereich1, "0 ist das größte k mit P(X<=k)<=0,500000");
    EXPECT_EQ(e.inversBereich2, "1 ist das kleinste k mit P(X<=k)>=0,500000");

    e = geometrischInversAufgabe(st, "0,5", "0,5");
    EXPECT_EQ(e.inversBereich1, "1 ist das größte k mit P(X<=k)<=0,500000");
    e = negativBinomialInversAufgabe(st, "0,5", "0,8", 1);
    EXPECT_EQ(e.inversBereich1, "2 ist das größte k mit P(X<=k)<=0,800000");
    EXPECT_EQ(st.negBinomialErfolge, 1);
    // Nearly a million trials: P(X <= 966871) = 0,49999984.
    e = negativBinomialInversAufgabe(st, "0,00001", "0,5", 10);
    EXPECT_EQ(e.inversBereich1, "966871 ist das größte k mit P(X<=k)<=0,500000");

    // w <= e^(-mue): -1 and 0.
    e = poissonInversAufgabe(st, "1", "0,3");
    EXPECT_EQ(e.inversBereich1, "-1 ist das größte k mit P(X<=k)<=0,300000");
    EXPECT_EQ(e.inversBereich2, "0 ist das kleinste k mit P(X<=k)>=0,300000");
    e = poissonInversAufgabe(st, "1", "0,5");
    EXPECT_EQ(e.inversBereich1, "0 ist das größte k mit P(X<=k)<=0,500000");

    e = vollstaendigInversAufgabe(st, 6, "0,5");
    EXPECT_EQ(e.inversBereich1, "12 ist das größte k mit P(X<=k)<=0,500000");
    EXPECT_EQ(st.anzAusfaelle, 6);
    EXPECT_EQ(vollstaendigInversAufgabe(st, 6, "0").fehler, "");
}

TEST_F(DiskreteAufgabenTest, ForwardTasksOfTheOtherDistributions)
{
    TDiskretErgebnis e = hyperGeometrischAufgabe(st, 49, 6, 6, 6, 6);
    EXPECT_EQ(e.bereich, "7,15112384201852*10^(-8)");
    EXPECT_EQ(e.memo[3], "Maximalstelle:\t\t0");
    EXPECT_EQ(e.memo[6], "Annäherung durch die Binomialverteilung - (hinreichend genau, falls m>=120 bei n=6 bzw. n<=2 "
                         "bei m=49):");
    EXPECT_EQ(e.memo[7].rfind("P(k1<=X<=k2)=\t\t", 0), 0u) << e.memo[7];

    e = geometrischAufgabe(st, "0,5", 1, 2);
    EXPECT_EQ(e.bereich, "0,75");
    EXPECT_EQ(e.groesser, "0,25");
    EXPECT_EQ(e.kleiner, "0");
    EXPECT_THAT(e.memo, ElementsAreArray(std::vector<std::string>{
                            "Erwartungswert:\t\t2", "Standardabweichung:\t1,4142135623731",
                            "Schiefe:\t\t\t2,12132034355964", "Median:\t\t\t1", "Maximalstelle:\t\t1",
                            "Größte Wahrscheinlichkeit:\t0,5"}));
    EXPECT_EQ(geometrischAufgabe(st, "0,3", 1, 1).memo[3], "Median:\t\t\t2");
    EXPECT_EQ(st.k2, 1);
    // A p far below the rounding of 1 - p: P(X < 3) = 1 - (1-p)^2 is
    // 2*10^(-4000), not 0, the median ln(2)/p, and the answer comes at once.
    e = geometrischAufgabe(st, "1E-4000", 3, 5);
    EXPECT_EQ(e.fehler, "");
    EXPECT_EQ(e.kleiner, "2*10^(-4000)");
    EXPECT_EQ(e.bereich, "3*10^(-4000)");
    EXPECT_EQ(e.memo[3].rfind("Median:\t\t\t6,9314718055994", 0), 0u) << e.memo[3];

    e = negativBinomialAufgabe(st, "0,5", 2, 4, 2);
    EXPECT_EQ(e.bereich, "0,6875");
    EXPECT_EQ(e.kleiner, "0");

    // mue = 4 is whole: the mode line names 3 und 4.
    e = poissonAufgabe(st, "4", 0, 2);
    EXPECT_EQ(e.memo[3], "Maximalstelle:\t\t3 und 4");
    EXPECT_EQ(e.memo[8].rfind("P(k1<=X<=k2)=", 0), 0u) << e.memo[8];
    EXPECT_EQ(e.memo[4], "Größte Wahrscheinlichkeit:\t0,195366814813165");
    EXPECT_EQ(st.erwartungswert, 4);
    // Far beyond the mean the rest above k2 is summed, not a rounding
    // error below it; below the 80-bit range it is shown as a power of ten
    // (60-digit sums: 1,7833787027872*10^(-6094), 1,9812872946540*10^(-6095)).
    e = poissonAufgabe(st, "1000", 10000, 10000);
    EXPECT_EQ(e.bereich, "1,78337870279*10^(-6094)");
    EXPECT_EQ(e.kleiner, "1");
    EXPECT_EQ(e.groesser, "1,98128729465*10^(-6095)");

    e = vollstaendigAufgabe(st, false, T::serieVollstaendig, 6, 1, 12, 3);
    EXPECT_EQ(e.bereich, "0,437815680621179");
    EXPECT_EQ(e.memo, std::vector<std::string>{"Erwartungswert:\t\t14,7"});
    e = vollstaendigAufgabe(st, true, T::serieVollstaendig, 1000000, 1, 12, 3);
    EXPECT_EQ(e.memo.size(), 1u);
    EXPECT_FALSE(e.zeichnenMoeglich);
}

// P(X > k2) is summed over the values above k2, never taken as 1 minus
// the rest: an event that cannot happen has the probability 0, and a tiny
// tail keeps its digits (references from exact fractions).
TEST_F(DiskreteAufgabenTest, UpperTailsAreSummedNotTakenFromOne)
{
    // k2 at the largest value of the support.
    const struct {
        TDiskretErgebnis ergebnis;
        const char* fall;
    } unmoeglich[] = {
        {binomialAufgabe(st, 3, 0, 3, "0,999"), "B(3; 0,999)"},
        {binomialAufgabe(st, 10, 0, 10, "1/6"), "B(10; 1/6)"},
        {binomialAufgabe(st, 1000, 997, 1000, "0,999"), "B(1000; 0,999)"},
        {binomialAufgabe(st, 100000, 0, 100000, "0,3"), "B(100000; 0,3)"},
        {hyperGeometrischAufgabe(st, 49, 6, 6, 0, 6), "H(49; 6; 6)"},
        {hyperGeometrischAufgabe(st, 20, 15, 10, 3, 10), "H(20; 15; 10)"},
        {hyperGeometrischAufgabe(st, 1000, 999, 998, 0, 998), "H(1000; 999; 998)"},
    };
    for (const auto& f : unmoeglich) {
        SCOPED_TRACE(f.fall);
        ASSERT_EQ(f.ergebnis.fehler, "");
        EXPECT_EQ(f.ergebnis.groesser, "0");
    }

    // Distributions without a largest value: a tail far out, far below
    // the rounding of a sum near 1.
    const struct {
        TDiskretErgebnis ergebnis;
        long double soll;
        const char* fall;
    } klein[] = {
        // P(X = 6) = 1 / C(49; 6)
        {hyperGeometrischAufgabe(st, 49, 6, 6, 0, 5), 7.1511238420185162619e-8L, "H(49; 6; 6), k2 = 5"},
        // e^(-1) * sum of 1/k! for k > 30
        {poissonAufgabe(st, "1", 0, 30), 4.6180474610271923181e-35L, "Poisson 1, k2 = 30"},
        // fewer than 2 successes in 10 trials: q^10 + 10 p q^9
        {negativBinomialAufgabe(st, "0,999", 1, 10, 2), 9.991e-27L, "negativ binomial"},
        // two outcomes: after the first trial each one ends the series with 1/2
        {vollstaendigAufgabe(st, false, T::serieVollstaendig, 2, 1, 100, 0), 1.5777218104420236108e-30L,
         "vollständige Serie n = 2, k2 = 100"},
        // the first trial always brings a new outcome: P(X > 1) = 0 for t = 1
        {vollstaendigAufgabe(st, false, T::serieTeil, 5, 1, 1, 1), 0, "Teilserie t = 1, k2 = 1"},
    };
    for (const auto& f : klein) {
        SCOPED_TRACE(f.fall);
        ASSERT_EQ(f.ergebnis.fehler, "");
        long double x = -1;
        ASSERT_TRUE(strToFloatOderTerm(f.ergebnis.groesser, x)) << f.ergebnis.groesser;
        EXPECT_LE(std::fabs(x - f.soll), f.soll * 1e-13L) << f.ergebnis.groesser;
    }

    // The three parts still make up the whole where nothing is tiny.
    const TDiskretErgebnis e = vollstaendigAufgabe(st, false, T::serieKomplettierung, 6, 5, 9, 2);
    long double a = 0, b = 0, c = 0;
    ASSERT_TRUE(strToFloatOderTerm(e.kleiner, a) && strToFloatOderTerm(e.bereich, b) &&
                strToFloatOderTerm(e.groesser, c));
    EXPECT_NEAR(static_cast<double>(a + b + c), 1.0, 1e-15);
    EXPECT_GT(c, 0.1L);
}

// Values below the 80-bit range are shown in the power-of-ten form with the
// digits their logarithm carries, and a long power is rounded once to the
// shown digits: 0,999^100000 = 3,5385276883434423...*10^(-44) shows ...344.
// References: mpmath with 40 digits.
TEST_F(DiskreteAufgabenTest, TinyValuesAreShownInThePowerOfTenForm)
{
    const struct {
        TDiskretErgebnis ergebnis;
        const char *bereich, *kleiner, *groesser;
        const char* fall;
    } faelle[] = {
        {binomialAufgabe(st, 100000, 0, 0, "0,001"), "3,53852768834344*10^(-44)", "0", "1", "B(100000; 0,001), X = 0"},
        {binomialAufgabe(st, 100000, 1, 100000, "0,001"), "1", "3,53852768834344*10^(-44)", "0",
         "B(100000; 0,001), X >= 1"},
        {binomialAufgabe(st, 100000, 99999, 99999, "0,3"), "3,11493329987*10^(-52283)", "1",
         "1,33497141423*10^(-52288)", "B(100000; 0,3), X = 99999"},
        {binomialAufgabe(st, 100000, 0, 5000, "0,9"), "2,42731555318*10^(-86610)", "0", "1",
         "B(100000; 0,9), X <= 5000"},
        {poissonAufgabe(st, "2", 4999, 4999), "1,13014723374*10^(-14818)", "1", "4,52239753212*10^(-14822)",
         "Poisson 2, X = 4999"},
        {poissonAufgabe(st, "0,5", 3000, 3005), "1,18838471403*10^(-10034)", "1", "2,52936521752*10^(-10057)",
         "Poisson 0,5, 3000 <= X <= 3005"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        ASSERT_EQ(f.ergebnis.fehler, "");
        EXPECT_EQ(f.ergebnis.bereich, f.bereich);
        EXPECT_EQ(f.ergebnis.kleiner, f.kleiner);
        EXPECT_EQ(f.ergebnis.groesser, f.groesser);
    }
}

TEST_F(DiskreteAufgabenTest, Combinatorics)
{
    EXPECT_EQ(kombinatorikErgebnis(5, 3, true, true), "125");
    EXPECT_EQ(kombinatorikErgebnis(5, 3, true, false), "35");
    EXPECT_EQ(kombinatorikErgebnis(5, 3, false, true), "60");
    EXPECT_EQ(kombinatorikErgebnis(5, 3, false, false), "10");
    EXPECT_EQ(kombinatorikErgebnis(100, 100, true, true), "10^200");
    EXPECT_EQ(kombinatorikErgebnis(3, 5, false, false), "0");
}

TEST_F(DiskreteAufgabenTest, EveryInputMessage)
{
    struct Fall {
        TDiskretErgebnis ergebnis;
        std::string meldung;
    };
    const std::string k1k2 = "k1 darf nicht größer als k2 sein";
    const std::string treffer = "Die Trefferwahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
    const std::string geo = "Die Bereichswahrscheinlichkeit muss mindestens so groß wie p und kleiner als 1 sein";
    const std::string zwischen = "Die Wahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
    const Fall faelle[] = {
        {binomialAufgabe(st, 10, 3, 2, "x"), k1k2},
        {binomialAufgabe(st, 10, 0, 2, "1,5"), "Die Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein"},
        {binomialAufgabe(st, 10, 0, 2, ""), "Die Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein"},
        {binomialInversAufgabe(st, 10, "-0,1", "0,5", true), "Die Erfolgswahrscheinlichkeit p muss eine Zahl von 0 bis 1 sein"},
        {binomialInversAufgabe(st, 10, "0,5", "1", true), "Die Bereichswahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"},
        {hyperGeometrischAufgabe(st, 49, 6, 6, 3, 2), k1k2},
        {hyperGeometrischInversAufgabe(st, 49, 6, 6, "0"), zwischen},
        {geometrischAufgabe(st, "1", 1, 2), treffer},
        {geometrischAufgabe(st, "0,5", 3, 2), k1k2},
        {geometrischInversAufgabe(st, "0,5", "0,4"), geo},
        {geometrischInversAufgabe(st, "0,5", "1"), geo},
        {negativBinomialAufgabe(st, "0", 1, 2, 1), treffer},
        {negativBinomialInversAufgabe(st, "0,5", "abc", 1), geo},
        {negativBinomialInversAufgabe(st, "0,0000001", "0,9999999", 10),
         "Das gesuchte k ist größer als 10000010 - die Trefferwahrscheinlichkeit ist zu klein"},
        {poissonAufgabe(st, "0", 0, 2), "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 1000 sein"},
        {poissonAufgabe(st, "1000,5", 0, 2), "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 1000 sein"},
        {poissonAufgabe(st, "5", 3, 2), k1k2},
        {poissonInversAufgabe(st, "51", "0,5"), "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 50 sein"},
        {poissonInversAufgabe(st, "5", "1"), zwischen},
        {vollstaendigAufgabe(st, false, T::serieVollstaendig, 6, 3, 2, 0), k1k2},
        {vollstaendigAufgabe(st, false, T::serieTeil, 6, 1, 2, 6), "Die Anzahl der Teilerfolge muss kleiner als die Anzahl der Ausfälle sein"},
        {vollstaendigAufgabe(st, false, T::serieKomplettierung, 6, 1, 2, 7), "Die Anzahl der Teilerfolge muss kleiner als die Anzahl der Ausfälle sein"},
        {vollstaendigInversAufgabe(st, 6, "1"), zwischen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        EXPECT_EQ(f.ergebnis.fehler, f.meldung);
        EXPECT_EQ(f.ergebnis.bereich, "");
        EXPECT_TRUE(f.ergebnis.memo.empty());
        EXPECT_FALSE(f.ergebnis.zeichnenMoeglich);
    }
}

// A count outside its limits is a message before anything is computed:
// the complete series builds a matrix of n + 1 rows, the hypergeometric
// tasks a table over the support.
TEST_F(DiskreteAufgabenTest, CountsOutsideTheirLimitsAreMessages)
{
    struct Fall {
        TDiskretErgebnis ergebnis;
        std::string meldung;
    };
    const Fall faelle[] = {
        {binomialAufgabe(st, 0, 0, 0, "0,5"), "\"n Versuche\" muss eine ganze Zahl von 1 bis 100000 sein"},
        {binomialAufgabe(st, 10, 0, 11, "0,5"), "\"k2\" muss eine ganze Zahl von 0 bis 10 sein"},
        {binomialInversAufgabe(st, -3, "0,5", "0,5", true), "\"n Versuche\" muss eine ganze Zahl von 1 bis 100000 sein"},
        {hyperGeometrischAufgabe(st, 0, 6, 6, 0, 0), "\"Anzahl Kugeln m\" muss eine ganze Zahl von 2 bis 20000 sein"},
        {hyperGeometrischAufgabe(st, 49, 6, 6, 0, 7), "\"k2\" muss eine ganze Zahl von 0 bis 6 sein"},
        {hyperGeometrischInversAufgabe(st, 2, 6, 6, "0,5"),
         "\"Anzahl schwarze Kugeln s\" muss eine ganze Zahl von 1 bis 1 sein"},
        {hyperGeometrischInversAufgabe(st, 10, 3, 10, "0,5"), "\"Anzahl Ziehungen n\" muss eine ganze Zahl von 1 bis 9 sein"},
        {geometrischAufgabe(st, "0,5", 0, 2), "\"k1\" muss eine ganze Zahl von 1 bis 100 sein"},
        {negativBinomialAufgabe(st, "0,5", 1, 2, 0), "\"Erfolge\" muss eine ganze Zahl von 1 bis 10 sein"},
        {negativBinomialInversAufgabe(st, "0,5", "0,8", -1), "\"Erfolge\" muss eine ganze Zahl von 1 bis 10 sein"},
        {poissonAufgabe(st, "4", -1, 2), "\"k1\" muss eine ganze Zahl von 0 bis 10000 sein"},
        {vollstaendigAufgabe(st, false, T::serieVollstaendig, -5, 1, 2, 0),
         "\"Anzahl Ausfälle n\" muss eine ganze Zahl von 2 bis 20 sein"},
        {vollstaendigAufgabe(st, true, T::serieVollstaendig, 0, 1, 2, 0),
         "\"Anzahl Ausfälle n\" muss eine ganze Zahl von 2 bis 1000000 sein"},
        {vollstaendigAufgabe(st, false, T::serieTeil, 6, 1, 2, 0), "\"Anzahl Teilerfolge\" muss eine ganze Zahl von 1 bis 5 sein"},
        {vollstaendigInversAufgabe(st, -5, "0,5"), "\"Anzahl Ausfälle n\" muss eine ganze Zahl von 2 bis 20 sein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        EXPECT_EQ(f.ergebnis.fehler, f.meldung);
        EXPECT_TRUE(f.ergebnis.memo.empty());
        EXPECT_TRUE(f.ergebnis.inversBereich1.empty());
        EXPECT_FALSE(f.ergebnis.zeichnenMoeglich);
    }
    // The routines under the tasks build nothing from such counts either.
    EXPECT_TRUE(st.erzeuGeMatrixVollstaendigeSerie(-5).empty());
    EXPECT_EQ(st.vollstaendigeSerieInvers(-5, 0.5L), 0);
    EXPECT_EQ(st.vollstaendigeSerieBereichsWahrscheinlichkeit(T::serieKomplettierung, 6, 9, 1, 5), 0);
    EXPECT_EQ(st.hypergeometrischInvers(0, 6, 6, 0.5L), 0);
}

// A probability a hair below 0 is below 0: the check decides on the typed
// value, and nothing is computed from it.
TEST_F(DiskreteAufgabenTest, ProbabilityJustBelowZeroIsRefused)
{
    TDiskretErgebnis e = binomialAufgabe(st, 10, 0, 2, "-10^(-300)");
    EXPECT_EQ(e.fehler, "Die Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein");
    EXPECT_TRUE(e.memo.empty());
    e = binomialInversAufgabe(st, 20, "-10^(-300)", "0,5", true);
    EXPECT_EQ(e.fehler, "Die Erfolgswahrscheinlichkeit p muss eine Zahl von 0 bis 1 sein");
}

TEST_F(DiskreteAufgabenTest, PoissonKeepsOnlyAReadableMean)
{
    st.erwartungswert = 7;
    poissonAufgabe(st, "2*", 0, 2);
    EXPECT_EQ(st.erwartungswert, 7);
    poissonAufgabe(st, "60", 0, 2);
    EXPECT_EQ(st.erwartungswert, 60);
    poissonAufgabe(st, "2000", 0, 2);
    EXPECT_EQ(st.erwartungswert, 2000);
}

TEST_F(DiskreteAufgabenTest, RangeCheckOfTheContinuousTasks)
{
    struct Fall {
        std::string von, bis;
        TErlaubterBereich bereich;
        std::string meldung;
    };
    TErlaubterBereich normal; // E = 100, S = 1: E +- 100 S, open sides
    normal.minusUnendlich = normal.plusUnendlich = true;
    normal.links = 0;
    normal.rechts = 200;
    TErlaubterBereich exponential; // closed left side at 0, open right side
    exponential.plusUnendlich = true;
    exponential.links = 0;
    exponential.rechtsBegrenzt = false;
    TErlaubterBereich ohneGrenze = normal;
    ohneGrenze.linksBegrenzt = false;
    const Fall faelle[] = {
        {"", "", normal, ""},
        {"50", "50", normal, ""},
        {"-1000000", "5", normal, "\"Von\" darf nicht kleiner als 0 sein - außer es ist minus unendlich"},
        {"-1000000", "5", ohneGrenze, ""},
        {"300", "", normal, "\"Von\" darf nicht größer als 200 sein"},
        {"", "300", normal, "\"Bis\" darf nicht größer als 200 sein - außer es ist plus unendlich"},
        {"5", "3", normal, "\"Von\" darf nicht größer als \"Bis\" sein"},
        {"a", "3", normal, "Ungültige Eingabe bei \"Von\""},
        {"", "3", exponential, "Ungültige Eingabe bei \"Von\""},
        {"1", "b", exponential, "Ungültige Eingabe bei \"Bis\""},
        {"-1", "", exponential, "\"Von\" muss größer oder gleich 0 sein"},
        {"1", "", exponential, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.von + " / " + f.bis);
        TIntervall i;
        EXPECT_EQ(vonBisPruefen(f.von, f.bis, f.bereich, i), f.meldung);
    }
    TIntervall i;
    ASSERT_EQ(vonBisPruefen("", "7", normal, i), "");
    EXPECT_TRUE(i.minusUnendlich);
    EXPECT_FALSE(i.plusUnendlich);
    EXPECT_EQ(i.rechts, 7);
}

} // namespace

}  // namespace test_diskreteAufgabenTest
