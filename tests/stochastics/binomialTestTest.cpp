// The binomial significance tests and the sign test without controls:
// rejection and acceptance regions, the type-1 error and the type-2 table
// against binomial sums computed here term by term, the decision and
// explanation texts, and the messages of refused inputs.

#include "stochastics/statistikAufgaben.h"
#include "stochastics/stochastikUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace test_binomialTestTest {

namespace {

using ::testing::ElementsAreArray;
using S = TTestSeite;

// P(a <= X <= b) for X ~ B(n; p), summed from the point probabilities.
long double binomialSumme(int n, int a, int b, long double p)
{
    // a and b are clipped to 0…n, so a bound outside is harmless and an empty range gives 0. Each
    // term is built from logarithms, since the binomial coefficients for the n = 100000 used below
    // would exceed the floating-point range.
    long double s = 0;
    for (int k = std::max(a, 0); k <= std::min(b, n); ++k) {
        // For p = 0 the general formula would compute 0 * log(0) at k = 0, which is not a number.
        // All the probability lies on k = 0 instead.
        if (p == 0) {
            s += k == 0 ? 1 : 0;
            continue;
        }
        // The mirror case: at k = n the formula would multiply 0 by log1p(-1), so the whole
        // probability is put on k = n.
        if (p == 1) {
            s += k == n ? 1 : 0;
            continue;
        }
        // lgamma(m + 1) is ln(m!), so the three calls give the logarithm of (n over k). log1p(-p)
        // is ln(1 - p) without the rounding loss of forming 1 - p first.
        const long double ln = std::lgamma(static_cast<long double>(n + 1)) -
                               std::lgamma(static_cast<long double>(k + 1)) -
                               std::lgamma(static_cast<long double>(n - k + 1)) + k * std::log(p) +
                               (n - k) * std::log1p(-p);
        s += std::exp(ln);
    }
    return s;
}

// A number text of the program as a value ("0,0443..." or "1,2*10^(-7)").
long double wert(const std::string& text)
{
    std::string t = text;
    for (char& c : t)
        if (c == ',')
            c = '.';
    long double faktor = 1;
    const auto hoch = t.find("*10^");
    // For "1,2*10^(-7)" the part after "*10^" is "(-7)"; without brackets it is -7, so the factor
    // becomes 10^(-7) and t keeps "1.2". A fraction such as "1/2" or a bare "10^(-12)" is not
    // evaluated: std::stold would stop after the leading number.
    if (hoch != std::string::npos) {
        std::string e = t.substr(hoch + 4);
        e.erase(std::remove(e.begin(), e.end(), '('), e.end());
        e.erase(std::remove(e.begin(), e.end(), ')'), e.end());
        faktor = std::pow(10.0L, std::stold(e));
        t = t.substr(0, hoch);
    }
    return std::stold(t) * faktor;
}

// Googletest builds a new fixture for each test, so v and st start fresh there. Within one test
// they are shared by all cases, and values stored in st by one call are still present at the next.
class BinomialTestTest : public ::testing::Test {
protected:
    TStochastikMethoden v;
    TStatistikMethoden st;
};

TEST_F(BinomialTestTest, RegionsAndTypeOneErrorOfTheThreeSides)
{
    // One input with its expected texts and stored bounds. p and niveau are the typed texts handed
    // to the task; the numeric checks convert them again with wert().
    struct Fall {
        S seite;
        int n;
        const char* p;
        const char* niveau;
        const char* bereich1;
        const char* bereich2;
        int links, rechts; // the rejection region's bounds (-1 / n + 1: none)
        // sperren is expected for the two-sided test without a rejection region; the one-sided
        // tests without one expect false.
        bool ablehnung, annahme, sperren;
    };
    // The bounds follow from the tails. For n = 5 and p = 0,1, P(X >= 3) = 0,00856 fits into
    // 0,025, while P(X >= 2) = 0,0815 and P(X = 0) = 0,59 do not, so just [3;5] is rejected.
    const Fall faelle[] = {
        {S::rechts, 100, "0,5", "0,05", "Ablehnungsbereich: [59;100]", "Annahmebereich: [0;58]", -1, 59, true, true, false},
        {S::links, 100, "0,5", "0,05", "Ablehnungsbereich: [0;41]", "Annahmebereich: [42;100]", 41, 101, true, true, false},
        {S::zweiseitig, 100, "0,5", "0,05", "Ablehnungsbereich: [0;39] und [61;100]", "Annahmebereich: [40;60]", 39, 61,
         true, true, false},
        // Only the right tail is small enough; then only the left one.
        {S::zweiseitig, 5, "0,1", "0,05", "Ablehnungsbereich: [3;5]", "Annahmebereich: [0;2]", -1, 3, true, true, false},
        {S::zweiseitig, 5, "0,9", "0,05", "Ablehnungsbereich: [0;2]", "Annahmebereich: [3;5]", 2, 6, true, true, false},
        // No tail is small enough.
        {S::rechts, 3, "1/2", "0,05", "Es existiert kein Ablehnungsbereich", "Annahmebereich: [0;3]", -1, 4, false, true, false},
        {S::links, 3, "1/2", "0,05", "Es existiert kein Ablehnungsbereich", "Annahmebereich: [0;3]", -1, 4, false, true, false},
        {S::zweiseitig, 1, "0,5", "0,05", "Es existiert kein Ablehnungsbereich", "Annahmebereich: [0;1]", -1, 2, false, true, true},
        // A level of 0,5 is allowed.
        {S::rechts, 10, "0,3", "0,5", "Ablehnungsbereich: [4;10]", "Annahmebereich: [0;3]", -1, 4, true, true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.n) + " " + f.p + " " + f.bereich1);
        // Both bounds are preset to the values meaning "no region". Otherwise the bounds of the
        // previous case would remain in the shared st and could satisfy or spoil the checks below.
        st.signifikanzLinks = -1;
        st.signifikanzRechts = f.n + 1;
        const TTestErgebnis e = binomialTestAufgabe(st, v, f.seite, f.n, f.p, f.niveau);
        ASSERT_EQ(e.fehler, "");
        EXPECT_EQ(e.bereiche.bereich1, f.bereich1);
        EXPECT_EQ(e.bereiche.bereich2, f.bereich2);
        EXPECT_EQ(e.bereiche.ablehnungsKnopfSperren, f.sperren);
        EXPECT_EQ(st.ablehnungVorhanden, f.ablehnung);
        EXPECT_EQ(st.annahmeVorhanden, f.annahme);
        // A one-sided test is checked for its own bound alone; nothing is required of the opposite
        // one.
        if (f.seite != S::rechts) {
            EXPECT_EQ(st.signifikanzLinks, f.links);
        }
        if (f.seite != S::links) {
            EXPECT_EQ(st.signifikanzRechts, f.rechts);
        }

        // wert() can't evaluate a fraction, so "1/2" is replaced by its decimal. The std::string
        // on the right makes this a comparison of the characters, not of two pointers.
        const long double p = wert(f.p == std::string("1/2") ? "0,5" : f.p);
        const long double alpha = wert(f.niveau);
        // The type-1 error: the probability of the rejection region under p,
        // at most the level (per tail for the two-sided test).
        const long double links = f.links >= 0 ? binomialSumme(f.n, 0, f.links, p) : 0;
        // A right bound of n + 1 means an empty tail and contributes 0, as -1 does on the left.
        const long double rechts = f.rechts <= f.n ? binomialSumme(f.n, f.rechts, f.n, p) : 0;
        // With a rejection region the printed error is compared as a number; without one the text
        // has to be exactly "0".
        if (f.ablehnung)
            EXPECT_LE(std::fabs(wert(e.bereiche.fehlerArt1) - (links + rechts)), 1e-13L);
        else
            EXPECT_EQ(e.bereiche.fehlerArt1, "0");
        // The two-sided test gives each tail half the level: 0,05 becomes 0,025 on either side.
        const long double schranke = f.seite == S::zweiseitig ? alpha / 2 : alpha;
        EXPECT_LE(links, schranke);
        EXPECT_LE(rechts, schranke);
        // One more value in a tail would exceed the level.
        if (f.seite != S::rechts && f.links + 1 < f.rechts - 1) {
            EXPECT_GT(binomialSumme(f.n, 0, f.links + 1, p), schranke);
        }
        if (f.seite != S::links && f.rechts - 1 > f.links + 1) {
            EXPECT_GT(binomialSumme(f.n, f.rechts - 1, f.n, p), schranke);
        }

        // The two fields hold whole percentages: p = 0,5 gives 50 and the level 0,05 gives 5.
        EXPECT_EQ(e.balkenErfolg, static_cast<int>(std::lround(static_cast<double>(p * 100))));
        EXPECT_EQ(e.balkenNiveau, static_cast<int>(std::lround(static_cast<double>(alpha * 100))));
        EXPECT_TRUE(e.zeichnenMoeglich);
        // This task is given no observed count, so there is no decision to report.
        EXPECT_TRUE(e.testergebnis.empty());
    }
}

// The bounds are decided on the typed p and level: B(20; 1/2) has
// P(X <= 5) = P(X >= 15) = 0,020694732666015625 exactly, and a level
// 10^(-22) below it, or a p 10^(-25) below 1/2, leaves 5 and 15 outside
// the rejection region, though their 80-bit values are those of the sums.
TEST_F(BinomialTestTest, RejectionBoundsOnTheTypedPAndLevel)
{
    // The sum of (20 over k) for k = 0…5 is 1 + 20 + 190 + 1140 + 4845 + 15504 = 21700, and
    // 21700/2^20 is exactly this decimal. It has to stay complete, because a shortened value would
    // no longer lie on the boundary.
    const std::string stufe = "0,020694732666015625";
    // The difference is passed as an expression for the task to evaluate; computed here in long
    // double, the 10^(-22) would vanish in rounding.
    const std::string knapp = stufe + "-10^(-22)";
    // A p just above 1/2 makes the left tail smaller, so 5 remains rejected; a p just below makes
    // it larger, and the bound drops to 4. The two-sided level is twice the tail, 43400/2^20 =
    // 0,04138946533203125, so that its half meets the boundary again.
    const struct {
        S seite;
        const char* p;
        std::string niveau;
        const char* bereich1;
    } faelle[] = {
        {S::links, "0,5", stufe, "Ablehnungsbereich: [0;5]"},
        {S::links, "0,5", knapp, "Ablehnungsbereich: [0;4]"},
        {S::links, "0,5000000000000000000000001", stufe, "Ablehnungsbereich: [0;5]"},
        {S::links, "0,4999999999999999999999999", stufe, "Ablehnungsbereich: [0;4]"},
        {S::rechts, "0,5", stufe, "Ablehnungsbereich: [15;20]"},
        {S::rechts, "0,5", knapp, "Ablehnungsbereich: [16;20]"},
        {S::zweiseitig, "0,5", "0,04138946533203125", "Ablehnungsbereich: [0;5] und [15;20]"},
        {S::zweiseitig, "0,5", "0,04138946533203125-10^(-22)", "Ablehnungsbereich: [0;4] und [16;20]"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.p) + " " + f.niveau);
        const TTestErgebnis e = binomialTestAufgabe(st, v, f.seite, 20, f.p, f.niveau);
        ASSERT_EQ(e.fehler, "");
        EXPECT_EQ(e.bereiche.bereich1, f.bereich1);
    }
    // The sign test: 15 of 20 positive signs are rejected at the level of
    // P(X >= 15) and not just below it.
    TTestErgebnis e = vorzeichenTestAufgabe(st, v, S::rechts, stufe, "20", "15");
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(e.bereiche.bereich1, "Ablehnungsbereich: [15;20]");
    // "abzulehnen" alone would also match "nicht abzulehnen"; the longer phrase, with "Niveau"
    // directly before the verb, occurs in the rejecting sentence but not in the accepting one.
    EXPECT_NE(e.testergebnis.back().find("ist auf dem angegebenen Niveau abzulehnen"), std::string::npos);
    e = vorzeichenTestAufgabe(st, v, S::rechts, knapp, "20", "15");
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(e.bereiche.bereich1, "Ablehnungsbereich: [16;20]");
    EXPECT_NE(e.testergebnis.back().find("nicht abzulehnen"), std::string::npos);
}

// The two-sided type-1 error is the sum of its two tails, not 1 minus the
// acceptance region: at a tiny level it keeps its digits.
TEST_F(BinomialTestTest, TwoSidedTypeOneErrorAtATinyLevel)
{
    const TTestErgebnis e = binomialTestAufgabe(st, v, S::zweiseitig, 1000, "0,5", "10^(-12)");
    ASSERT_EQ(e.fehler, "");
    ASSERT_TRUE(st.ablehnungVorhanden);
    // The expected value uses the bounds the task stored in st, so this test checks the printed
    // error and not the choice of the region.
    const long double soll = binomialSumme(1000, 0, st.signifikanzLinks, 0.5L) +
                             binomialSumme(1000, st.signifikanzRechts, 1000, 0.5L);
    // Rules out an expected value of 0, for which the relative tolerance below would shrink to 0
    // as well.
    EXPECT_GT(soll, 0);
    EXPECT_LE(soll, 1e-12L);
    // The tolerance is relative, since the value itself is at most 10^(-12). Formed as 1 minus the
    // acceptance region, the 80-bit spacing of about 10^(-19) near 1 would leave only some seven
    // valid digits, too few for the ten required here.
    EXPECT_LE(std::fabs(wert(e.bereiche.fehlerArt1) - soll), soll * 1e-10L) << e.bereiche.fehlerArt1;
}

TEST_F(BinomialTestTest, TypeTwoTableOverElevenTrueProbabilities)
{
    // The acceptance region is given because the type-2 error is the probability of landing in it
    // when another p is the true one.
    struct Fall {
        S seite;
        int n;
        const char* p;
        int l, r; // the acceptance region
    };
    // The last case has no rejection region: [0;1] covers every outcome, so its type-2 error is 1
    // for each true p.
    const Fall faelle[] = {
        {S::zweiseitig, 100, "0,5", 40, 60},
        {S::rechts, 20, "0,3", 0, 9},
        {S::links, 50, "0,8", 35, 50},
        {S::zweiseitig, 1, "0,5", 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        const TTestErgebnis e = binomialTestAufgabe(st, v, f.seite, f.n, f.p, "0,05");
        ASSERT_EQ(e.fehler, "");
        // A heading row plus eleven rows for p = 0; 0,1; … 1. The ASSERT protects the indexing
        // below, which reaches row 11.
        ASSERT_EQ(e.fehlerArt2.size(), 12u);
        EXPECT_EQ(e.fehlerArt2[0][0], "Tatsächliches p");
        EXPECT_EQ(e.fehlerArt2[0][1], "Fehler 2. Art");
        EXPECT_EQ(e.bereiche.bereich2,
                  "Annahmebereich: [" + std::to_string(f.l) + ";" + std::to_string(f.r) + "]");
        // Row i + 1 belongs to the true p = i/10. The first and last rows use the branches of
        // binomialSumme for p = 0 and p = 1.
        for (int i = 0; i <= 10; ++i) {
            SCOPED_TRACE(i);
            const long double p = static_cast<long double>(i) / 10;
            EXPECT_LE(std::fabs(wert(e.fehlerArt2[static_cast<std::size_t>(i + 1)][0]) - (p)), 1e-15L);
            EXPECT_LE(std::fabs(wert(e.fehlerArt2[static_cast<std::size_t>(i + 1)][1]) - (binomialSumme(f.n, f.l, f.r, p))), 1e-13L);
        }
        // At p' = 0 the type-2 error is 1 exactly when 0 is accepted.
        EXPECT_EQ(e.fehlerArt2[1][1], f.l == 0 ? "1" : "0");
    }
}

TEST_F(BinomialTestTest, LargeTrialCountsComputeButDoNotDraw)
{
    // 500 trials are still drawable and 501 are not; this pair fixes the limit from both sides.
    TTestErgebnis e = binomialTestAufgabe(st, v, S::rechts, 500, "0,5", "0,05");
    EXPECT_TRUE(e.zeichnenMoeglich);
    e = binomialTestAufgabe(st, v, S::rechts, 501, "0,5", "0,05");
    EXPECT_FALSE(e.zeichnenMoeglich);
    e = binomialTestAufgabe(st, v, S::zweiseitig, 100000, "0,5", "0,01");
    EXPECT_EQ(e.fehler, "");
    // The level 0,01 leaves 0,005 per tail. This line and the next show that the stored left bound
    // is the largest one allowed, without a fixed number for it.
    EXPECT_LE(binomialSumme(100000, 0, st.signifikanzLinks, 0.5L), 0.005L);
    EXPECT_GT(binomialSumme(100000, 0, st.signifikanzLinks + 1, 0.5L), 0.005L);
    // For p = 0,5 the values k and n - k are equally likely, so the right bound must mirror the
    // left one.
    EXPECT_EQ(st.signifikanzRechts, 100000 - st.signifikanzLinks);
}

TEST_F(BinomialTestTest, SignTestDecisionAndExplanation)
{
    // n = 10, k = 10, right-sided: P(X >= 9) = 0,0107 <= 0,05 < P(X >= 8).
    TTestErgebnis e = vorzeichenTestAufgabe(st, v, S::rechts, "0,05", "10", "10");
    ASSERT_EQ(e.fehler, "");
    EXPECT_EQ(st.signifikanzRechts, 9);
    EXPECT_EQ(e.bereiche.bereich1, "Ablehnungsbereich: [9;10]");
    // Unlike the binomial test, the sign test fills no type-2 table.
    EXPECT_TRUE(e.fehlerArt2.empty());
    EXPECT_EQ(e.balkenNiveau, 5);
    // No p is entered for the sign test, so this percentage stays at -1, the value that refused
    // inputs also show for balkenNiveau.
    EXPECT_EQ(e.balkenErfolg, -1);
    // The first sentence splits n into k larger and n - k smaller values, here 10 and 0. The
    // second names the hypothesis of the chosen side, the decision and the reason for it.
    EXPECT_THAT(e.testergebnis,
                ElementsAreArray(std::vector<std::string>{
                    "Sollten die Daten aus Stichproben stammen, dann gilt: In der 2. Stichprobe sind 10 Wert/e größer "
                    "und 0 Wert/e kleiner als in der 1. Stichprobe.",
                    "Die Hypothese, dass die Werte der 2. Stichprobe nicht größer als die Werte der 1. Stichprobe sind, "
                    "ist auf dem angegebenen Niveau abzulehnen, da die Anzahl 10 der positiven Vorzeichen im "
                    "Ablehnungsbereich liegt.",
                }));
    // The whole explanation is compared once here. The later cases check just the entries from
    // index 8 on: the counter-hypothesis, the reason and the conclusion, which depend on side and
    // decision.
    EXPECT_THAT(e.erlaeuterung,
                ElementsAreArray(std::vector<std::string>{
                    "Beispielgebundene Erläuterung:",
                    "Eine Anzahl Personen bearbeitet einen 1. Test und danach einen 2. Test.",
                    "Die erzielten Punkte werden für jede Person als Wertepaare (1. Wert;2. Wert) angegeben.",
                    "Im vorliegenden Fall hat/haben 10 Person/en beim 2. Test mehr Punkte erzielt als beim 1. Test.",
                    "Personen, die in beiden Tests dieselbe Punktzahl erzielt haben, werden nicht gezählt, so dass von "
                    "10 Personen ausgegangen wird.",
                    "Es wird die Hypothese aufgestellt, dass es zwischen den beiden Tests für eine Person keinen "
                    "Unterschied in den erzielten Punkten gibt - bzw. dass die Tests gleich schwer sind.",
                    "Sei X die Anzahl der Personen, die im 2. Test eine höhere Punktzahl erzielen.",
                    "X ist binomialverteilt mit n=10 und p=0,5",
                    "Die Gegenhypothese lautet dann: Im 2. Test können mehr Punkte erzielt werden.",
                    "Da die Anzahl der positiven Vorzeichen im Ablehnungsbereich liegt, sind die Punktwerte aus dem "
                    "2. Test signifikant größer als die Punktwerte aus dem 1. Test.",
                    "Die Hypothese ist also abzulehnen",
                }));
    EXPECT_TRUE(e.zeichnenMoeglich);

    // Two-sided, 7 of 10 positive: in the acceptance region [2;8].
    e = vorzeichenTestAufgabe(st, v, S::zweiseitig, "0,05", "10", "7");
    EXPECT_EQ(e.bereiche.bereich2, "Annahmebereich: [2;8]");
    EXPECT_EQ(e.testergebnis[1],
              "Die Hypothese, dass es keinen Unterschied zwischen den Stichprobenwerten gibt, ist auf dem angegebenen "
              "Niveau nicht abzulehnen, da die Anzahl 7 der positiven Vorzeichen nicht im Ablehnungsbereich liegt.");
    EXPECT_EQ(e.erlaeuterung[8], "Die Gegenhypothese lautet dann: Es gibt einen Unterschied in den erzielten Punkten.");
    EXPECT_EQ(e.erlaeuterung[9], "Da die Anzahl der positiven Vorzeichen im Annahmebereich liegt, gibt es keinen "
                                 "signifikanten Unterschied zwischen den in den beiden Tests erzielten Punkten.");
    EXPECT_EQ(e.erlaeuterung[10], "Die Hypothese ist also nicht abzulehnen");

    // Left-sided, 1 of 10 positive: rejected (P(X <= 1) = 0,0107).
    e = vorzeichenTestAufgabe(st, v, S::links, "0,05", "10", "1");
    EXPECT_EQ(st.signifikanzLinks, 1);
    EXPECT_EQ(e.erlaeuterung[9], "Da die Anzahl der positiven Vorzeichen im Ablehnungsbereich liegt, sind die "
                                 "Punktwerte aus dem 1. Test signifikant größer als die Punktwerte aus dem 2. Test.");

    // Three signs: no rejection region on either side.
    e = vorzeichenTestAufgabe(st, v, S::zweiseitig, "0,05", "3", "0");
    EXPECT_FALSE(st.ablehnungVorhanden);
    EXPECT_TRUE(e.bereiche.ablehnungsKnopfSperren);
    EXPECT_EQ(e.testergebnis[1], "Die Hypothese, dass es keinen Unterschied zwischen den Stichprobenwerten gibt, ist "
                                 "auf dem angegebenen Niveau nicht abzulehnen, da es keinen Ablehnungsbereich gibt.");
    // Without a rejection region, one closing sentence replaces the separate reason and
    // conclusion, so the list has ten entries instead of eleven. The size is asserted before entry
    // 9 is read.
    ASSERT_EQ(e.erlaeuterung.size(), 10u);
    EXPECT_EQ(e.erlaeuterung[9], "Die Hypothese - s.o. - ist auf dem angegebenen Niveau nicht abzulehnen, da es "
                                 "keinen Ablehnungsbereich gibt.");

    // More than 100 signs: computed, not drawn.
    e = vorzeichenTestAufgabe(st, v, S::zweiseitig, "0,05", "101", "50");
    EXPECT_EQ(e.fehler, "");
    EXPECT_FALSE(e.zeichnenMoeglich);
}

TEST_F(BinomialTestTest, RefusedInputsAndTheirMessages)
{
    const std::string niveau = "Das Signifikanzniveau muss größer als 0 und höchstens 0,5 sein";
    const std::string erfolg = "Die Erfolgswahrscheinlichkeit muss eine Zahl zwischen 0 bis 1 sein";
    const std::string natuerlich = "n muss eine natürliche Zahl sein";
    const std::string positiv = "Die Anzahl der positiven Vorzeichen muss eine nicht negative ganze Zahl <= n sein";
    // vorzeichen selects which of the two tasks gets the texts. The field a therefore has two
    // meanings, and k stays empty for the binomial test, which doesn't use it.
    struct Fall {
        bool vorzeichen;
        const char* niveau;
        const char* a; // p, or n of the sign test
        const char* k;
        std::string meldung;
    };
    // Each row breaks one input and keeps the others valid, so the expected message is
    // unambiguous. For p both 0 and 1 are refused. The count 3000000000 exceeds a 32-bit int, so
    // it must be rejected before any conversion to that type.
    const Fall faelle[] = {
        {false, "0,05", "1", "", erfolg},
        {false, "0,05", "0", "", erfolg},
        {false, "0,05", "1,5", "", erfolg},
        {false, "0,05", "x", "", erfolg},
        {false, "0", "0,5", "", niveau},
        {false, "0,51", "0,5", "", niveau},
        {false, "-0,1", "0,5", "", niveau},
        {false, "", "0,5", "", niveau},
        {true, "0,6", "10", "5", niveau},
        {true, "0,05", "0", "0", natuerlich},
        {true, "0,05", "2,5", "1", natuerlich},
        {true, "0,05", "-3", "1", natuerlich},
        {true, "0,05", "", "1", natuerlich},
        {true, "0,05", "10", "11", positiv},
        {true, "0,05", "10", "2,5", positiv},
        {true, "0,05", "10", "-1", positiv},
        // The number of signs is bounded, so that no count overflows.
        {true, "0,05", "100001", "5", "n darf höchstens 100000 sein"},
        {true, "0,05", "3000000000", "5", "n darf höchstens 100000 sein"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.niveau) + " | " + f.a + " | " + f.k);
        // Cleared before each call so that the check at the end of the loop shows that a refused
        // input does not set it.
        st.annahmeVorhanden = false;
        // The argument orders differ: the sign test takes the level before n and k, the binomial
        // test takes n, then p, then the level. n is fixed at 10 for the latter, so p and the
        // level alone can be refused.
        const TTestErgebnis e = f.vorzeichen ? vorzeichenTestAufgabe(st, v, S::rechts, f.niveau, f.a, f.k)
                                             : binomialTestAufgabe(st, v, S::rechts, 10, f.a, f.niveau);
        EXPECT_EQ(e.fehler, f.meldung);
        // On refusal the result has to equal a default-constructed one; no partly filled region
        // text may accompany the message.
        EXPECT_EQ(e.bereiche, TTestBereiche{});
        EXPECT_TRUE(e.fehlerArt2.empty());
        EXPECT_TRUE(e.testergebnis.empty());
        EXPECT_FALSE(e.zeichnenMoeglich);
        EXPECT_EQ(e.balkenNiveau, -1);
        EXPECT_FALSE(st.annahmeVorhanden);
    }
}

TEST(SignifikanzNiveau, AcceptedFromJustAboveZeroToHalf)
{
    // The accepted spellings are a decimal comma, a fraction and an exponent. 1E-17 shows that a
    // tiny positive level isn't treated as 0.
    const std::vector<std::pair<std::string, long double>> gut = {
        {"0,05", 0.05L}, {"1/20", 0.05L}, {"0,5", 0.5L}, {"1E-10", 1e-10L}, {"1E-17", 1e-17L}};
    for (const auto& [text, erwartet] : gut) {
        SCOPED_TRACE(text);
        long double x = 0;
        EXPECT_TRUE(signifikanzNiveauLesen(text, x));
        // The tolerance is tighter than double precision: 0,05 rounded to a double is off by about
        // 2,8*10^(-18) and would fail, so the value has to be carried as long double throughout.
        EXPECT_LE(std::fabs(x - (erwartet)), 1e-18L);
    }
    // 0 and 0,500001 lie just outside the two ends of the range; "abc" and "1/0" have no value at
    // all. Only the return value is checked for these, not the content of x.
    for (const char* text : {"0", "0,500001", "1", "abc", "1/0"}) {
        SCOPED_TRACE(text);
        long double x = 0;
        EXPECT_FALSE(signifikanzNiveauLesen(text, x));
    }
}

TEST(BinomialTestSeite, PairsTheBinomialAndSignTestsBySide)
{
    using B = TBerechnungStatistik;
    // The binomial and the sign variant of each side have to give the same TTestSeite, since both
    // share the rejection-region logic by side.
    const std::vector<std::pair<B, S>> paare = {
        {B::berechneBinomialEinseitigRechts, S::rechts}, {B::berechneVorzeichenEinseitigRechts, S::rechts},
        {B::berechneBinomialEinseitigLinks, S::links},   {B::berechneVorzeichenEinseitigLinks, S::links},
        {B::berechneBinomialZweiseitig, S::zweiseitig},  {B::berechneVorzeichenZweiseitig, S::zweiseitig}};
    for (const auto& [aufgabe, seite] : paare) {
        S s = S::zweiseitig;
        EXPECT_TRUE(binomialTestSeite(aufgabe, s));
        EXPECT_EQ(s, seite);
    }
    // Tasks outside these six are refused, even berechneNormalEinseitigLinks, whose name carries a
    // side. What s holds after a refusal is not checked.
    S s = S::links;
    EXPECT_FALSE(binomialTestSeite(B::berechneBayes, s));
    EXPECT_FALSE(binomialTestSeite(B::berechneNormalEinseitigLinks, s));
}

} // namespace

}  // namespace test_binomialTestTest
