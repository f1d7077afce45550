// Fisher's exact test: the probabilities against exact sums (computed with
// 40 digits), every form of the rejection region on both sides, the
// tables of total 20000 and 20001, the count messages, and the result
// sentences and worked solution of the example.

#include "stochastics/fisherTest.h"

#include "core/Utils.h"
#include "platform/services.h"
#include "stochastics/stochastikUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace test_fisherTestTest {

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Extends the four counts by row sums, column sums and total to the 3 by 3 layout that
// fisherEingabePruefen takes. For 17, 31, 122, 109 the margins are 48 and 231, 139 and 140, and
// the total is 279.
TMatrix tafel(int a1, int a2, int b1, int b2)
{
    return {{static_cast<long double>(a1), static_cast<long double>(a2), static_cast<long double>(a1 + a2)},
            {static_cast<long double>(b1), static_cast<long double>(b2), static_cast<long double>(b1 + b2)},
            {static_cast<long double>(a1 + b1), static_cast<long double>(a2 + b2),
             static_cast<long double>(a1 + a2 + b1 + b2)}};
}

// The recorder acts as the platform services while a test runs and collects the messages sent by
// the input check. Googletest builds a new fixture for every test, so no message carries over to
// the next one.
class FisherTest : public ::testing::Test {
protected:
    void SetUp() override { installiereDienste(&dienste); }
    // Detaches the recorder before it dies with the fixture; the installed pointer would otherwise
    // outlive it.
    void TearDown() override { installiereDienste(nullptr); }

    TDiensteRecorder dienste;
    TStochastikMethoden v;
};

TEST_F(FisherTest, WahrscheinlichkeitGegenExakteSummen)
{
    // t holds a1, a2, b1, b2. fall picks method, feature and side: odd numbers stand for the left
    // tail P(X <= x), even ones for the right tail P(X >= x).
    struct Fall {
        std::array<int, 4> t;
        int fall;
        long double p;
    };
    // P(X <= x) or P(X >= x), summed exactly.
    const Fall faelle[] = {
        {{17, 31, 122, 109}, 1, 0.020522715992748995L}, {{17, 31, 122, 109}, 2, 0.99100669321498177L},
        {{17, 31, 122, 109}, 3, 0.99100669321498177L},  {{17, 31, 122, 109}, 4, 0.020522715992748995L},
        {{17, 31, 122, 109}, 5, 0.99100669321498177L},  {{17, 31, 122, 109}, 6, 0.020522715992748995L},
        {{17, 31, 122, 109}, 7, 0.020522715992748995L}, {{17, 31, 122, 109}, 8, 0.99100669321498177L},
        {{3, 9, 10, 2}, 1, 0.0061390688998711613L},     {{3, 9, 10, 2}, 2, 0.99967790319789243L},
        {{1, 1, 1, 1}, 1, 0.83333333333333333L},        {{1, 1, 1, 1}, 8, 0.83333333333333333L},
        {{5000, 5000, 5000, 5000}, 1, 0.50564168426835108L}, {{5000, 5000, 5000, 5000}, 6, 0.50564168426835108L},
        {{4990, 5010, 5100, 4900}, 1, 0.061589782524325376L}, {{4990, 5010, 5100, 4900}, 2, 0.94177501881575772L},
    };
    // With fixed margins one cell determines the other three, so the eight cases of a table share
    // two values: few in A1 means many in A2 and B1 and few in B2. Hence 1, 4, 6, 7 agree, as do
    // 2, 3, 5, 8. Both tails contain the observed value, so 0.0205227 + 0.9910067 = 1 + P(X=17),
    // with P(X=17) about 0.0115294.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.t[0]) + " fall " + std::to_string(f.fall));
        int l = 0;
        int r = 0;
        long double erste = 0;
        const long double p =
            fisherTestWahrscheinlichkeit(v, f.fall, f.t[0], f.t[1], f.t[2], f.t[3], 0.05L, l, r, erste);
        // The quotient makes the tolerance relative, so a tail of 0.006 is held to as many digits
        // as one of 0.99. It is formed in long double and narrowed afterwards.
        EXPECT_NEAR(static_cast<double>(p / f.p), 1.0, 1e-12);
    }
}

TEST_F(FisherTest, AblehnungsbereicheBeiderSeiten)
{
    struct Fall {
        std::array<int, 4> t;
        std::string links;   // fall 1
        std::string rechts;  // fall 2
    };
    // For 2, 8 / 8, 2 the left tail up to 2 is (1 + 100 + 2025)/184756 = 0.0115; P(X=3) =
    // 14400/184756 would lift it to 0.0895, above 0,05, so the region ends at 2. Regions of up to
    // three values are written out, longer ones with dots. For 1, 1 / 1, 1 the outermost value
    // alone has 1/6, so there is no region.
    const Fall faelle[] = {
        {{17, 31, 122, 109}, "Ablehnungsbereich = {0,...,18}", "Ablehnungsbereich = {30,...,48}"},
        {{2, 8, 8, 2}, "Ablehnungsbereich = {0,1,2}", "Ablehnungsbereich = {8,9,10}"},
        {{1, 5, 5, 1}, "Ablehnungsbereich = {0,1}", "Ablehnungsbereich = {5,6}"},
        {{0, 4, 4, 0}, "Ablehnungsbereich = {0}", "Ablehnungsbereich = {4}"},
        {{1, 1, 1, 1}, "Es existiert kein Ablehnungsbereich, da P(X=0)=" + floatToDezimalStr(1.0L / 6),
         "Es existiert kein Ablehnungsbereich, da P(X=2)=" + floatToDezimalStr(1.0L / 6)},
        {{5000, 5000, 5000, 5000}, "Ablehnungsbereich = {0,...,4941}", "Ablehnungsbereich = {5059,...,10000}"},
        {{4990, 5010, 5100, 4900}, "Ablehnungsbereich = {0,...,4986}", "Ablehnungsbereich = {5104,...,10000}"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.t[0]) + "," + std::to_string(f.t[1]));
        TFisherEingabe e = fisherEingabePruefen(tafel(f.t[0], f.t[1], f.t[2], f.t[3]), "0,05");
        ASSERT_TRUE(e.ok);
        EXPECT_EQ(fisherBerechnen(v, 1, e).ergebnisse.back(), f.links);
        EXPECT_EQ(fisherBerechnen(v, 2, e).ergebnisse.back(), f.rechts);
    }
}

TEST_F(FisherTest, BeispielMitSaetzenUndLoesungsweg)
{
    const TFisherEingabe e = fisherEingabePruefen(tafel(17, 31, 122, 109), "0,05");
    ASSERT_TRUE(e.ok);
    const TFisherErgebnis r = fisherBerechnen(v, 1, e);
    EXPECT_THAT(r.ergebnisse,
                ElementsAre("Unter der Hypothese, dass kein Unterschied zwischen den Methoden besteht,",
                            "beträgt die Wahrscheinlichkeit, dass von 48 mit der Methode A",
                            "behandelten Personen höchstens 17 das Merkmal 1 aufweisen, 0,020522715992749.",
                            "Da diese Wahrscheinlichkeit nicht größer als das Signifikanzniveau ist, kann die Hypothese "
                            "signifikant abgelehnt werden.",
                            "Die Methode A liefert bzgl. Merkmal 1 signifikant kleinere Zahlen als die Methode B.",
                            "Ablehnungsbereich = {0,...,18}"));
    // The numbers in the text come from the margins: 48 = 17 + 31 persons with method A, 139 = 17
    // + 122 with feature 1, 140 = 31 + 109 with feature 2. The bound k >= -92 is 48 - 140. Doubled
    // blanks are part of the expected text.
    EXPECT_THAT(
        r.loesungsweg,
        ElementsAre(
            "Die Zahlen in der Vierfeldertafel seien Personenanzahlen.", "Die Gesamtzahl der Personen beträgt dann 279.",
            "Es soll getestet werden, ob die Methode A bzgl. des Merkmals 1 signifikant kleinere Zahlen liefert.",
            "Gibt es keinen Unterschied zwischen den beiden Methoden, so sind die Merkmalsanzahlen unabhängig von der "
            "angewandten Methode.",
            "Sei X die Anzahl der Personen, auf die Methode A angewandt wurde und  das Merkmal 1 aufweisen.",
            "Dann gilt P(X=k) = (139 über k)*(140 über 48-k)/(279 über 48)", "(k>=-92)", "Begründung:",
            "Die Gesamtzahl der Möglichkeiten beträgt (279 über 48), da aus 279 Personen 48 ausgewählt wurden, auf die "
            "Methode A  angewandt wurde.",
            "Die Anzahl der günstigen Möglichkeiten berechnet sich wie folgt:",
            "Von den 139 Personen mit Merkmal 1 müssen k und von den 140 Personen mit Merkmal 2 48-k ausgewählt werden.",
            "Die Wahrscheinlichkeit, dass von 48 für die Methode A  ausgewählten Personen höchstens 17 Person/en  das "
            "Merkmal 1 aufweisen, beträgt dann P(X=0) + P(X=1)+..+P(X=17) =0,020522715992749",
            "Diese Wahrscheinlichkeit ist nicht größer als das Signifikanzniveau, so dass die Methode A bzgl. des "
            "Merkmals 1 signifikant kleinere Zahlen liefert."));
    // At the level 0,01 the same table is not significant.
    const TFisherErgebnis n = fisherBerechnen(v, 1, fisherEingabePruefen(tafel(17, 31, 122, 109), "0,01"));
    EXPECT_EQ(n.ergebnisse[4], "Die Methode A liefert bzgl. Merkmal 1 keine signifikant kleineren Zahlen als die Methode B.");
    EXPECT_EQ(n.loesungsweg.back(), "Diese Wahrscheinlichkeit ist größer als das Signifikanzniveau, so dass die Methode "
                                    "A bzgl. des Merkmals 1 keine signifikant kleineren Zahlen liefert.");
    // Without P(X=17) the tail is about 0.0205 - 0.0115 = 0.0090, which is within 0,01. The region
    // therefore ends at 16, just below the observed 17, in line with the verdict above.
    EXPECT_EQ(n.ergebnisse.back(), "Ablehnungsbereich = {0,...,16}");
}

TEST_F(FisherTest, RechtsseitigeSummentexte)
{
    // Fall 8 (B, feature 2, right): x = b2 and the upper end min(n, K).
    struct Fall {
        std::array<int, 4> t;
        std::string summe;
    };
    // In these tables n and K are both 5, so the sum runs from b2 to 5. It has one, two, three and
    // four terms in turn, and from four terms on the middle is replaced by dots. The first sum is
    // 1/(10 over 5) = 1/252 = 0.00396825.
    const Fall faelle[] = {
        {{5, 0, 0, 5}, "P(X=5) =0,00396825396825397"},
        {{5, 1, 1, 4}, "P(X=4)+P(X=5) ="},
        {{5, 2, 2, 3}, "P(X=3)+P(X=4)+P(X=5) ="},
        {{5, 3, 3, 2}, "P(X=2) + P(X=3)+..+P(X=5) ="},
    };
    for (const Fall& f : faelle) {
        const TFisherErgebnis r = fisherBerechnen(v, 8, fisherEingabePruefen(tafel(f.t[0], f.t[1], f.t[2], f.t[3]), "0,05"));
        EXPECT_NE(r.loesungsweg[11].find("mindestens " + std::to_string(f.t[3]) + " Person/en  das Merkmal 2 aufweisen, beträgt dann " + f.summe), std::string::npos)
            << r.loesungsweg[11];
    }
}

TEST_F(FisherTest, EingabenPruefen)
{
    struct Fall {
        TMatrix m;
        std::string alpha;
        std::vector<std::string> meldungen;
        std::string fehler;
    };
    // Faults are reported in two ways: bad cells, zero rows and zero columns as messages through
    // the services, a too large total and a bad level in fehler. The third table has two bad
    // cells, 1.5 and -1, and gets one message for each. The level 1/2 passes because 0,5 itself is
    // allowed.
    const Fall faelle[] = {
        {tafel(10000, 5000, 3000, 2000), "0,05", {}, ""},
        {tafel(10000, 5000, 3000, 2001), "0,05", {}, "Die Gesamtsumme darf nicht größer als 20000 sein"},
        {{{1.5L, -1, 0}, {2, 3, 5}, {0, 0, 0}}, "0,05",
         {"Es dürfen nur nicht negative ganze Zahlen eingegeben werden",
          "Es dürfen nur nicht negative ganze Zahlen eingegeben werden"}, ""},
        {tafel(0, 0, 3, 4), "0,05", {"Es darf keine Nullzeile vorkommen"}, ""},
        {tafel(3, 4, 0, 0), "0,05", {"Es darf keine Nullzeile vorkommen"}, ""},
        {tafel(0, 3, 0, 4), "0,05", {"Es darf keine Nullspalte vorkommen"}, ""},
        {tafel(1, 3, 2, 4), "0,6", {}, "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein"},
        {tafel(1, 3, 2, 4), "0", {}, "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein"},
        {tafel(1, 3, 2, 4), "x", {}, "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein"},
        {tafel(1, 3, 2, 4), "1/2", {}, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.alpha + " " + f.fehler);
        // The recorder is shared by the cases of this loop; without clearing, messages of earlier
        // cases would be counted again.
        dienste.meldungen.clear();
        const TFisherEingabe e = fisherEingabePruefen(f.m, f.alpha);
        EXPECT_EQ(e.ok, f.meldungen.empty() && f.fehler.empty());
        EXPECT_EQ(e.fehler, f.fehler);
        EXPECT_THAT(dienste.meldungen, ElementsAreArray(f.meldungen));
    }
}

TEST_F(FisherTest, GleichheitMitNiveauGiltAlsAbgelehnt)
{
    // P(X <= 0) = 1/2 for the table 0, 1 / 1, 0, the level 0,5.
    const TFisherErgebnis r = fisherBerechnen(v, 1, fisherEingabePruefen(tafel(0, 1, 1, 0), "0,5"));
    // The value 0.5 has an exact binary form, so strict equality is a fair demand. P(X <= 1) is 1,
    // which leaves {0} as the region.
    EXPECT_EQ(r.p, 0.5L);
    EXPECT_EQ(r.ergebnisse[3].rfind("Da diese Wahrscheinlichkeit nicht größer", 0), 0u);
    EXPECT_EQ(r.ergebnisse.back(), "Ablehnungsbereich = {0}");
}

} // namespace

}  // namespace test_fisherTestTest
