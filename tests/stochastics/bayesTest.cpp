// The Bayes supplier task without controls: posteriors against values
// computed here from the formula, the worked solution, and the refused
// grids with their messages.

#include "stochastics/statistikAufgaben.h"

#include "core/baseClss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace test_bayesTest {

namespace {

using ::testing::ElementsAreArray;

// Flattens the rule list into strings so whole lines can be compared. The static_cast is
// unchecked, so each entry of the list has to be a TString.
std::vector<std::string> regeln(TListe& l)
{
    std::vector<std::string> z;
    for (int i = 0; i < l.count(); ++i)
        z.push_back(static_cast<TString*>(l.getElemN(i))->getValue());
    return z;
}

// Takes the text by value, so the comma swap stays in the copy. std::stold stops at the first
// character that doesn't fit: a result with a "*10^(…)" part would lose its power of ten here,
// which is why SmallTermsAreDivided compares such a result as text.
long double wert(std::string t)
{
    for (char& c : t)
        if (c == ',')
            c = '.';
    return std::stold(t);
}

// a_i p_i^k (1-p_i)^(n-k) / sum over j.
long double posterior(const std::vector<std::pair<long double, long double>>& lieferanten, int n, int k, int i)
{
    // The factor (n over k) is the same in every term and cancels, so it is left out. The sum has
    // to be positive, which holds for the shares and rates passed in this file.
    long double summe = 0;
    long double zaehler = 0;
    for (std::size_t j = 0; j < lieferanten.size(); ++j) {
        const auto [a, p] = lieferanten[j];
        const long double t = a * std::pow(p, k) * std::pow(1 - p, n - k);
        summe += t;
        // i counts suppliers from 1 and j from 0: with i = 2 the term of j = 1 becomes the
        // numerator.
        if (static_cast<int>(j) + 1 == i)
            zaehler = t;
    }
    return zaehler / summe;
}

TEST(BayesTest, DiceExampleWithItsWorkedSolution)
{
    TStatistikMethoden st;
    // Each row is one supplier: first its share, then its defect rate. The call asks for supplier
    // 2 with k = 3 out of n = 10.
    const TBayesErgebnis e = bayesAufgabe(st, 10, 3, 2, {{"0,5", "1/6"}, {"0,5", "0,25"}});
    // Has to be an ASSERT: a refused task leaves ergebnis empty, and std::stold throws on an empty
    // text.
    ASSERT_EQ(e.fehler, "");
    EXPECT_LE(std::fabs(wert(e.ergebnis) - (posterior({{0.5L, 1.0L / 6}, {0.5L, 0.25L}}, 10, 3, 2))), 1e-14L);
    // 0,25^3*0,75^7 is about 0,0020857 and (1/6)^3*(5/6)^7 about 0,0012920; the equal shares
    // cancel, leaving 0,0020857/0,0033777 = 0,6175. The tolerance is half a unit of the fourth
    // decimal.
    EXPECT_LE(std::fabs(wert(e.ergebnis) - (0.6175L)), 5e-5L);
    const std::vector<std::string> z = regeln(st.regelListe);
    // Guards the iterator begin() + 4 and the indices 4 and 5 below.
    ASSERT_EQ(z.size(), 6u);
    EXPECT_THAT(std::vector<std::string>(z.begin(), z.begin() + 4),
                ElementsAreArray(std::vector<std::string>{
                    "Die Wahrscheinlichkeit p, dass die Lieferung vom Hersteller 2 stammt, berechnet sich nach Bayes:",
                    "p = a2*(n über k)*p2^k*(1-p2)^(n-k)/(a1*(n über k)*p1^k*(1-p1)^(n-k) + "
                    "a2*(n über k)*p2^k*(1-p2)^(n-k))",
                    "(n über k) lässt sich kürzen, so dass sich ergibt: p = ",
                    "p = a2*p2^k*(1-p2)^(n-k)/(a1*p1^k*(1-p1)^(n-k) + a2*p2^k*(1-p2)^(n-k))",
                }));
    // The typed 1/6 appears as a decimal with 15 places, and 1 - p is already worked out: 0,75 for
    // 0,25, with the exponent n - k = 7.
    EXPECT_EQ(z[4], "p = 0,5*0,25^3*0,75^7/(0,5*0,166666666666667^3*0,833333333333333^7 + 0,5*0,25^3*0,75^7)");
    // Just the start and the end of the last line are fixed; the intermediate values between them
    // are left open.
    EXPECT_TRUE(z[5].starts_with("p = "));
    EXPECT_TRUE(z[5].ends_with(" = " + e.ergebnis));
    // The call also stores n, k and the supplier number in st.
    EXPECT_EQ(st.bayesUmfang, 10);
    EXPECT_EQ(st.bayesAnzMerkmal, 3);
    EXPECT_EQ(st.bayesNummer, 2);
}

TEST(BayesTest, PosteriorsOfTwoToFiveSuppliers)
{
    // Holds the same suppliers twice, as numbers for posterior() and as typed texts for the task.
    // Both lists must be changed together and keep the same order.
    struct Fall {
        std::vector<std::pair<long double, long double>> lieferanten;
        TBayesZeilen zeilen;
        int n, k, i;
    };
    const Fall faelle[] = {
        {{{0.3L, 0.02L}, {0.7L, 0.05L}}, {{"0,3", "0,02"}, {"0,7", "0,05"}}, 100, 4, 1},
        // Decimal shares whose binary sum misses 1 in the last place.
        {{{0.1L, 0.1L}, {0.2L, 0.2L}, {0.7L, 0.3L}}, {{"0,1", "0,1"}, {"0,2", "0,2"}, {"0,7", "0,3"}}, 20, 5, 3},
        {{{0.25L, 0.01L}, {0.25L, 0.02L}, {0.25L, 0.03L}, {0.25L, 0.04L}},
         {{"1/4", "0,01"}, {"1/4", "0,02"}, {"1/4", "0,03"}, {"1/4", "0,04"}}, 200, 6, 3},
        {{{0.2L, 0.1L}, {0.2L, 0.2L}, {0.2L, 0.3L}, {0.2L, 0.4L}, {0.2L, 0.5L}},
         {{"0,2", "0,1"}, {"0,2", "0,2"}, {"0,2", "0,3"}, {"0,2", "0,4"}, {"0,2", "0,5"}}, 1, 1, 5},
    };
    for (const Fall& f : faelle) {
        // The cases have 2, 3, 4 and 5 suppliers, so the count alone identifies the failing one.
        SCOPED_TRACE(f.zeilen.size());
        TStatistikMethoden st;
        const TBayesErgebnis e = bayesAufgabe(st, f.n, f.k, f.i, f.zeilen);
        ASSERT_EQ(e.fehler, "");
        EXPECT_LE(std::fabs(wert(e.ergebnis) - (posterior(f.lieferanten, f.n, f.k, f.i))), 1e-13L);
    }

    // Five suppliers: the formulas show the first, " +...+ " and the fifth.
    TStatistikMethoden st;
    // With n = k = 1 the exponent n - k is 0, so the expected line below contains factors such as
    // 0,9^0.
    bayesAufgabe(st, 1, 1, 5, faelle[3].zeilen);
    const std::vector<std::string> z = regeln(st.regelListe);
    EXPECT_EQ(z[3], "p = a5*p5^k*(1-p5)^(n-k)/(a1*p1^k*(1-p1)^(n-k) +...+ a5*p5^k*(1-p5)^(n-k))");
    EXPECT_EQ(z[4], "p = 0,2*0,5^1*0,5^0/(0,2*0,1^1*0,9^0 +...+ 0,2*0,5^1*0,5^0)");
}

TEST(BayesTest, RefusedGridsAndAVanishingDenominator)
{
    const std::string summe = "Die Summe der Anteile muss 1 betragen";
    struct Fall {
        TBayesZeilen zeilen;
        int n, k;
        std::string meldung;
    };
    // The messages name a field as (column;row): column 1 is the share, column 2 the rate, and the
    // row is the supplier. A share of 1 beside 0,5 also misses the sum, yet the field message is
    // expected, so the fields take precedence over the sum.
    const Fall faelle[] = {
        {{{"0,5", "0,1"}, {"0,6", "0,1"}}, 10, 1, summe},
        {{{"0,3", "0,1"}, {"0,3", "0,1"}}, 10, 1, summe},
        {{{"1", "0,1"}, {"0,5", "0,1"}}, 10, 1, "Im Feld(1;1) der Matrix muss eine Zahl zwischen 0 und 1 stehen"},
        {{{"0,5", "0,1"}, {"0", "0,1"}}, 10, 1, "Im Feld(1;2) der Matrix muss eine Zahl zwischen 0 und 1 stehen"},
        {{{"0,5", "0,1"}, {"0,5", "0"}}, 10, 1, "Im Feld(2;2) der Matrix muss eine Zahl zwischen 0 und 1 stehen"},
        {{{"0,5", ""}, {"0,5", "0,1"}}, 10, 1, "Im Feld(2;1) der Matrix muss eine Zahl zwischen 0 und 1 stehen"},
        {{{"0,5", "0,1"}, {"0,5", "1"}}, 10, 1, "Im Feld(2;2) der Matrix muss eine Zahl zwischen 0 und 1 stehen"},
        // Every term below the range of the 80-bit numbers (10^(-10000)):
        // no division.
        {{{"0,5", "1E-10"}, {"0,5", "2E-10"}}, 1000, 1000,
         "Der Nenner des Wahrscheinlichkeitsbruches ist fast 0 - Stichprobenumfang verringern"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        TStatistikMethoden st;
        const TBayesErgebnis e = bayesAufgabe(st, f.n, f.k, 1, f.zeilen);
        EXPECT_EQ(e.fehler, f.meldung);
        EXPECT_EQ(e.ergebnis, "");
    }
}

// The shares add up to 1 on their typed values: 0,3 + 0,7, thirds with 25
// digits, 1/3 + 2/3 and 10^(-9) + 0,999999999 are 1; shares short of 1 by
// 10^(-12) … 10^(-25), or by a tenth of a share of 10^(-9), are not.
TEST(BayesTest, SharesAddUpOnTheirTypedValues)
{
    struct Fall {
        std::string a1, a2;
        bool eins;
    };
    std::vector<Fall> faelle{
        {"0,3", "0,7", true},
        {"0,3333333333333333333333333", "0,6666666666666666666666667", true},
        {"1/3", "2/3", true},
        {"10^(-9)", "0,999999999", true},
        {"10^(-9)", "0,9999999989", false},
        {"0,3333333333333333333333333", "0,6666666666666666666666666", false},
    };
    // A 4 followed by stellen - 1 nines gives stellen decimals, so the second share is 0,5 -
    // 10^(-stellen). For 12 that is 0,499999999999.
    for (int stellen : {12, 16, 20, 25})
        faelle.push_back({"0,5", "0,4" + std::string(static_cast<std::size_t>(stellen - 1), '9'), false});
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.a1 + " + " + f.a2);
        TStatistikMethoden st;
        // The rates are valid in every case, so the sum of the shares alone decides between result
        // and refusal.
        const TBayesErgebnis e = bayesAufgabe(st, 10, 3, 2, {{f.a1, "1/6"}, {f.a2, "0,25"}});
        EXPECT_EQ(e.fehler, f.eins ? "" : "Die Summe der Anteile muss 1 betragen");
        EXPECT_EQ(e.ergebnis.empty(), !f.eins);
    }
}

// Terms far below 10^(-50) are divided as long as they lie in the range of
// the 80-bit numbers: 200 pieces with rates 0,5 and 0,4 (terms near
// 10^(-61)), and 1000 defective pieces at rates 0,001 and 0,002 (terms
// near 10^(-3000)), where supplier 1 has the probability 1/(1 + 2^1000).
TEST(BayesTest, SmallTermsAreDivided)
{
    TStatistikMethoden st;
    TBayesErgebnis e = bayesAufgabe(st, 200, 100, 1, {{"0,5", "0,5"}, {"0,5", "0,4"}});
    ASSERT_EQ(e.fehler, "");
    // Dividing both terms by 0,5*0,5^200 leaves 1 and (0,4*0,6/0,25)^100 = 0,96^100, about 0,0169;
    // the posterior is therefore about 0,983.
    const long double soll = 1 / (1 + std::pow(0.96L, 100));
    EXPECT_LE(std::fabs(wert(e.ergebnis) - soll), 1e-14L);

    TStatistikMethoden st2;
    e = bayesAufgabe(st2, 1000, 1000, 1, {{"0,5", "0,001"}, {"0,5", "0,002"}});
    ASSERT_EQ(e.fehler, "");
    // 2^1000 is about 1,0715*10^301, and its reciprocal 9,3326*10^(-302). Leading digits and
    // exponent are compared as text because wert() of this file reads no power of ten.
    EXPECT_EQ(e.ergebnis.substr(0, 8), "9,332636");
    EXPECT_TRUE(e.ergebnis.ends_with("*10^(-302)")) << e.ergebnis;
}

} // namespace

}  // namespace test_bayesTest
