// Checks of typed parameters in the stochastics tasks, decided on the typed
// values: levels, probabilities, means, sizes and rank sums a hair beside
// a bound (10^(-20)), and the whole-number verdict of the inverse geometric
// distribution at 10^(-9), 10^(-3) and 1.

#include "stochastics/baumUnit.h"
#include "stochastics/chiNormalTest.h"
#include "stochastics/chiQuadratTest.h"
#include "stochastics/deskriptivUnit.h"
#include "stochastics/diskreteAufgaben.h"
#include "stochastics/fisherTest.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/mittelwertTests.h"
#include "stochastics/statistikAufgaben.h"
#include "stochastics/stetigeAufgaben.h"
#include "stochastics/stochastikUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace test_getippteZahlTest {

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Derives the margins from the four counts, so a test case states nothing twice and the sums
// cannot disagree with the cells.
TMatrix tafel(int a1, int a2, int b1, int b2)
{
    return {{static_cast<long double>(a1), static_cast<long double>(a2), static_cast<long double>(a1 + a2)},
            {static_cast<long double>(b1), static_cast<long double>(b2), static_cast<long double>(b1 + b2)},
            {static_cast<long double>(a1 + b1), static_cast<long double>(a2 + b2),
             static_cast<long double>(a1 + a2 + b1 + b2)}};
}

// Picks the first line that starts with anfang; rfind with position 0 looks at the start of a line
// and nowhere else, so the same words further on do not count. If no line matches, the result is
// empty.
std::string zeile(const std::vector<std::string>& memo, const std::string& anfang)
{
    const auto i = std::find_if(memo.begin(), memo.end(), [&](const std::string& z) { return z.rfind(anfang, 0) == 0; });
    return i == memo.end() ? std::string() : *i;
}

// The level of the binomial, sign and Fisher tests: greater than 0 and at
// most 0,5 on the typed value. The 80-bit value of 0,5+10^(-20) is 0,5;
// 10^(-20) is no 0.
TEST(GetippteZahl, SignifikanzniveauAufDemGetipptenWert)
{
    // Near 0,5 the 80-bit numbers lie about 3*10^(-20) apart below and 5*10^(-20) above, so
    // 0,5-10^(-20) and 0,5+10^(-20) both round to 0,5. They get different verdicts only if the
    // typed expression is compared. 1/2 and sin(pi/6) sit exactly on the upper bound, which is
    // allowed; 0 sits on the lower one, which is not.
    const std::pair<const char*, bool> faelle[] = {
        {"10^(-20)", true},      {"10^(-9)", true},       {"1E-17", true},  {"0,05", true},
        {"0,5", true},           {"0,5-10^(-20)", true},  {"1/2", true},    {"0,5+10^(-20)", false},
        {"0", false},            {"-10^(-20)", false},    {"0,6", false},   {"sqrt(2)/2", false},
        {"sin(pi/6)", true},     {"10^12", false}};
    for (const auto& [text, gut] : faelle) {
        SCOPED_TRACE(text);
        long double x = 0;
        EXPECT_EQ(signifikanzNiveauLesen(text, x), gut);
        // The same text passes through the input check of the Fisher test, with a table that is
        // valid, so ok depends on the level alone and must agree with signifikanzNiveauLesen.
        const TFisherEingabe e = fisherEingabePruefen(tafel(17, 31, 122, 109), text);
        EXPECT_EQ(e.ok, gut);
        if (!gut) {
            EXPECT_EQ(e.fehler, "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein");
        }
    }
    // A level of 10^(-20) is a level: nothing is rejected at it.
    TStochastikMethoden v;
    // P(X <= 17) of this table is about 0.0205, far above 10^(-20), so the calculation must end in
    // a non-rejection and not in an input error.
    const TFisherErgebnis r = fisherBerechnen(v, 1, fisherEingabePruefen(tafel(17, 31, 122, 109), "10^(-20)"));
    EXPECT_THAT(r.ergebnisse, Contains(HasSubstr("nicht signifikant abgelehnt")));
}

// Fisher's test at a level the p-value meets exactly: for the table
// 0 3 / 3 0, P(X = 0) = 1/20. The tail is a quotient of whole numbers and
// is compared with the typed level exactly, so a level 10^(-20) below it
// rejects nothing and one at or above it rejects {0}.
TEST(GetippteZahl, FisherTestBeiEinemNiveauGleichDerWahrscheinlichkeit)
{
    TStochastikMethoden v;
    struct Fall {
        const char* niveau;
        bool abgelehnt;
        const char* bereich;
    };
    // Choosing 3 of 6 persons gives 20 possibilities, one of them with X=0. P(X <= 1) is already
    // 10/20, so the region is {0} or nothing. Near 0,05 the 80-bit numbers lie about 3*10^(-21)
    // apart: a step of 10^(-20) is still visible there, one of 10^(-30) is not, so that row
    // depends on the exact comparison.
    const Fall faelle[] = {
        {"0,05", true, "Ablehnungsbereich = {0}"},
        {"1/20", true, "Ablehnungsbereich = {0}"},
        {"0,05+10^(-20)", true, "Ablehnungsbereich = {0}"},
        {"0,05-10^(-20)", false, "Es existiert kein Ablehnungsbereich, da P(X=0)=0,05"},
        {"0,05-10^(-30)", false, "Es existiert kein Ablehnungsbereich, da P(X=0)=0,05"},
        {"0,04", false, "Es existiert kein Ablehnungsbereich, da P(X=0)=0,05"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.niveau);
        const TFisherEingabe e = fisherEingabePruefen(tafel(0, 3, 3, 0), f.niveau);
        ASSERT_TRUE(e.ok);
        const TFisherErgebnis r = fisherBerechnen(v, 1, e);
        ASSERT_GE(r.ergebnisse.size(), 4u);
        EXPECT_EQ(r.ergebnisse[3], f.abgelehnt ? "Da diese Wahrscheinlichkeit nicht größer als das Signifikanzniveau "
                                                 "ist, kann die Hypothese signifikant abgelehnt werden."
                                               : "Da diese Wahrscheinlichkeit größer als das Signifikanzniveau ist, "
                                                 "kann die Hypothese nicht signifikant abgelehnt werden.");
        EXPECT_EQ(r.ergebnisse.back(), f.bereich);
        // The two fragments exclude each other, since a sentence with "ist nicht größer" does not
        // contain "ist größer".
        EXPECT_THAT(r.loesungsweg.back(), HasSubstr(f.abgelehnt ? "nicht größer" : "ist größer"));
    }
}

// p of the binomial test lies in (0; 1) on its typed value.
TEST(GetippteZahl, ErfolgswahrscheinlichkeitDesBinomialtests)
{
    TStochastikMethoden v;
    TStatistikMethoden st;
    const std::string meldung = "Die Erfolgswahrscheinlichkeit muss eine Zahl zwischen 0 bis 1 sein";
    // Both ends are excluded, so a plain 0 fails just like -10^(-20), while 10^(-17), however
    // small, is a valid p.
    const std::pair<const char*, bool> faelle[] = {
        {"10^(-17)", true}, {"10^(-9)", true}, {"0,3", true}, {"-10^(-20)", false}, {"1+10^(-20)", false}, {"0", false}};
    for (const auto& [text, gut] : faelle) {
        SCOPED_TRACE(text);
        const TTestErgebnis e = binomialTestAufgabe(st, v, TTestSeite::links, 100, text, "0,05");
        EXPECT_EQ(e.fehler, gut ? "" : meldung);
    }
}

// Googletest builds the fixture anew for each test, so st carries nothing over from one test to
// another.
class GetippteZahlDiskret : public ::testing::Test {
protected:
    TStochastikMethoden st;
};

// The binomial task: p in [0; 1] on the typed value; p = 0 and p = 1 (no
// skewness, the mode at an end) only for 0 and 1 themselves, and the
// deviation of p = 1 - 10^(-20) from its typed value.
TEST_F(GetippteZahlDiskret, BinomialverteilungNebenDenEnden)
{
    const std::string fehler = "Die Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein";
    // Here 0 and 1 belong to the interval. 1+10^(-20) becomes 1 in 80 bits and would be let in if
    // the rounded value were checked; -10^(-300) shows that the sign decides, however small the
    // amount.
    for (const char* text : {"-10^(-20)", "1+10^(-20)", "-10^(-300)"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(binomialAufgabe(st, 10, 0, 2, text).fehler, fehler);
    }
    // schiefe tells whether a skewness exists. An empty sigma asks only that the deviation is not
    // printed as 0.
    struct Fall {
        const char* p;
        bool schiefe;
        const char* modus;
        const char* sigma;
    };
    // The deviation is sqrt(n*p*(1-p)), so sqrt(10*0.5*0.5) = 1.5811 for 0,5 and 0 at both ends,
    // where the skewness (1-2p)/sigma has no value. 1-10^(-20) rounds to 1 in 80 bits, yet it must
    // be treated as the inner point it is, with a skewness and a deviation above 0.
    const Fall faelle[] = {
        {"0", false, "Maximalstelle:\t\t0", "Standardabweichung (sigma):\t0"},
        {"1", false, "Maximalstelle:\t\t10", "Standardabweichung (sigma):\t0"},
        {"10^(-17)", true, "Maximalstelle:\t\t0", ""},
        {"1-10^(-20)", true, "Maximalstelle:\t\t10", ""},
        {"0,5", true, "Maximalstelle:\t\t5", "Standardabweichung (sigma):\t1,58113883008419"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.p);
        const TDiskretErgebnis e = binomialAufgabe(st, 10, 0, 2, f.p);
        ASSERT_EQ(e.fehler, "");
        // Existence is read from the text: a skewness counts as present when its line lacks
        // "existiert nicht".
        EXPECT_EQ(zeile(e.memo, "Schiefe:").find("existiert nicht") == std::string::npos, f.schiefe)
            << zeile(e.memo, "Schiefe:");
        EXPECT_EQ(zeile(e.memo, "Maximalstelle:"), f.modus);
        const std::string sigma = zeile(e.memo, "Standardabweichung (sigma):");
        // A terminating zero as first character means the empty string, that is, no exact text is
        // demanded.
        if (*f.sigma != 0) {
            EXPECT_EQ(sigma, f.sigma);
        } else {
            EXPECT_NE(sigma, "Standardabweichung (sigma):\t0");
        }
        // A 1-p rounded to 0 could lead to a division of 0 by 0 and so to NAN in some line, which
        // is why the whole memo is searched.
        for (const std::string& z : e.memo)
            EXPECT_EQ(z.find("NAN"), std::string::npos) << z;
    }
    // sqrt(10 * 10^(-20) * (1 - 10^(-20))) = sqrt(10) * 10^(-10).
    EXPECT_THAT(zeile(binomialAufgabe(st, 10, 0, 2, "1-10^(-20)").memo, "Standardabweichung (sigma):"),
                HasSubstr("3,16227766016838"));
}

// Levels, probabilities and means of the other discrete tasks, a hair
// beside their bounds.
TEST_F(GetippteZahlDiskret, BereicheDerUebrigenAufgaben)
{
    const std::string zwischen = "Die Wahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
    const std::string treffer = "Die Trefferwahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
    const std::string mittel50 = "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 50 sein";
    const std::string mittel1000 = "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 1000 sein";
    // ergebnis is a finished message: the tasks run while the table is being initialised, and the
    // loop merely compares. The trace can therefore name no more than the row, counted from 0.
    struct Fall {
        std::string ergebnis;
        std::string erwartet;
    };
    // The means 1000 and 50 are allowed, but not 10^(-20) more, although the 80-bit numbers at 50
    // lie about 3*10^(-18) apart and cannot hold that difference. The inverse geometric task wants
    // w at least as large as p, so w = p = 0,5 passes and 0,5-10^(-20) fails.
    // vollstaendigInversAufgabe accepts 0 itself but not -10^(-20).
    const Fall faelle[] = {
        {binomialInversAufgabe(st, 20, "0,5", "10^(-20)", true).fehler, ""},
        {binomialInversAufgabe(st, 20, "0,5", "-10^(-20)", true).fehler,
         "Die Bereichswahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"},
        {hyperGeometrischInversAufgabe(st, 20, 5, 4, "10^(-20)").fehler, ""},
        {hyperGeometrischInversAufgabe(st, 20, 5, 4, "1+10^(-20)").fehler, zwischen},
        {geometrischAufgabe(st, "10^(-17)", 1, 3).fehler, ""},
        {geometrischAufgabe(st, "-10^(-20)", 1, 3).fehler, treffer},
        {negativBinomialAufgabe(st, "1+10^(-20)", 1, 3, 2).fehler, treffer},
        {geometrischInversAufgabe(st, "0,5", "0,5-10^(-20)").fehler,
         "Die Bereichswahrscheinlichkeit muss mindestens so groß wie p und kleiner als 1 sein"},
        {geometrischInversAufgabe(st, "0,5", "0,5").fehler, ""},
        {poissonAufgabe(st, "1000", 0, 2).fehler, ""},
        {poissonAufgabe(st, "1000+10^(-20)", 0, 2).fehler, mittel1000},
        {poissonAufgabe(st, "10^(-20)", 0, 2).fehler, ""},
        {poissonInversAufgabe(st, "50+10^(-20)", "0,5").fehler, mittel50},
        {poissonInversAufgabe(st, "50", "0,5").fehler, ""},
        {vollstaendigInversAufgabe(st, 6, "-10^(-20)").fehler, zwischen},
        {vollstaendigInversAufgabe(st, 6, "0").fehler, ""},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(faelle[i].ergebnis, faelle[i].erwartet);
    }
}

// The largest k with (1-p)^k >= 1-w: where ln(1-w)/ln(1-p) is whole or a
// hair beside it, the typed p and w decide, at every scale of p.
TEST_F(GetippteZahlDiskret, InverseGeometrischeGrenzeAufDenGetipptenWerten)
{
    struct Fall {
        const char* p;
        const char* w;
        long double k;
    };
    // For p = 0,5 and w = 0,75 both sides are 0.25 at k = 2, so 2 holds. With w smaller by
    // 10^(-20), 1-w is a hair above 0.25 and k falls to 1; with w larger by the same amount 2
    // stays, as k = 3 gives only 0.125. The other whole cases rest on 0,999^2 = 0,998001 and
    // (1-10^(-9))^2 = 1-2*10^(-9)+10^(-18).
    const Fall faelle[] = {
        {"0,5", "0,75", 2},
        {"0,5", "0,75-10^(-20)", 1},
        {"0,5", "0,75+10^(-20)", 2},
        {"0,001", "0,001999", 2},
        {"0,001", "0,001999-10^(-25)", 1},
        {"10^(-9)", "2*10^(-9)-10^(-18)", 2},
        {"10^(-9)", "2*10^(-9)-10^(-18)-10^(-30)", 1},
        {"0,1", "1-0,9^40", 40},
        {"0,1", "1-0,9^40-10^(-20)", 39},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.p) + "; " + f.w);
        // The texts are kept as TGetippteZahl, since a long double would lose a difference such as
        // 10^(-20) at 0,75 and both neighbours would get the same k.
        TGetippteZahl p, w;
        ASSERT_TRUE(getipptLesen(f.p, p));
        ASSERT_TRUE(getipptLesen(f.w, w));
        const TGeometrischeGrenze g = geometrischeInversGrenze(p, w);
        ASSERT_TRUE(g.k);
        EXPECT_EQ(*g.k, static_cast<long>(f.k));
        const TDiskretErgebnis e = geometrischInversAufgabe(st, f.p, f.w);
        ASSERT_EQ(e.fehler, "");
        // The task must arrive at the same k as the direct call of geometrischeInversGrenze. Its
        // range text starts with k, so the part before the first blank is compared; without a
        // blank, substr takes the whole text.
        EXPECT_EQ(e.inversBereich1.substr(0, e.inversBereich1.find(' ')), std::to_string(static_cast<int>(f.k)));
    }
}

// The sizes and rank sums of the Wilcoxon test: whole numbers greater than
// 3, and whole numbers or halves greater than 1, on the typed values.
TEST(GetippteZahl, WilcoxonUmfaengeUndRangsummen)
{
    TStochastikMethoden st;
    const std::string form = " muss eine natürliche Zahl oder von der Form 1,5 oder 2,5 oder 3,5 oder ... sein";
    struct Fall {
        const char* s1;
        const char* n1;
        std::string meldung;
    };
    // The accepted row fits together: 4 + 5 = 9 values carry the ranks 1 to 9, whose sum is 45 =
    // 20 + 25. 3+10^(-20) does exceed 3 and fails for not being whole; in the same way 1+10^(-20)
    // exceeds 1 but is neither whole nor a half.
    const Fall faelle[] = {
        {"20", "4", ""},
        {"20", "4-10^(-20)", "Umfang n1 muss eine natürliche Zahl größer als 3 sein"},
        {"20", "3+10^(-20)", "Umfang n1 muss eine natürliche Zahl größer als 3 sein"},
        {"20+10^(-20)", "4", "Rangsumme s1" + form},
        {"19,5+10^(-20)", "4", "Rangsumme s1" + form},
        {"1+10^(-20)", "4", "Rangsumme s1" + form},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.s1) + "; " + f.n1);
        EXPECT_EQ(wilcoxonAufgabe(st, TTestSeite::links, f.s1, f.n1, "25", "5", "0,05", true).test.fehler, f.meldung);
    }
    // Tied values share a mean rank, so halves are valid rank sums. Both sums change together, as
    // 19,5 + 25,5 is 45 again.
    EXPECT_EQ(wilcoxonAufgabe(st, TTestSeite::links, "19,5", "4", "25,5", "5", "0,05", true).test.fehler, "");
}

// The counts of the sign test are whole on their typed values, at 1 and at
// 10^12 (where 10^(-20) is far below the 80-bit resolution).
TEST(GetippteZahl, VorzeichentestZaehltGanzeZahlen)
{
    TStochastikMethoden v;
    TStatistikMethoden st;
    const std::string nFehler = "n muss eine natürliche Zahl sein";
    const std::string kFehler = "Die Anzahl der positiven Vorzeichen muss eine nicht negative ganze Zahl <= n sein";
    const std::string grenze = "n darf höchstens ";
    struct Fall {
        const char* n;
        const char* k;
        std::string meldung;
    };
    // A k of 10+10^(-20) is neither whole nor at most n, and one message covers both. The last row
    // fixes the order of the checks: its n also lies above the largest allowed one, yet the
    // message about whole numbers comes first.
    const Fall faelle[] = {
        {"10", "3", ""},
        {"10-10^(-20)", "3", nFehler},
        {"10", "3+10^(-20)", kFehler},
        {"10", "10+10^(-20)", kFehler},
        {"10^12+10^(-20)", "3", nFehler},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.n) + "; " + f.k);
        EXPECT_EQ(vorzeichenTestAufgabe(st, v, TTestSeite::links, "0,05", f.n, f.k).fehler, f.meldung);
    }
    // The whole number 10^12 passes that check and meets the upper limit for n. Just the start of
    // the message is compared, so the limit itself is not pinned down here.
    EXPECT_THAT(vorzeichenTestAufgabe(st, v, TTestSeite::links, "0,05", "10^12", "3").fehler, HasSubstr(grenze));
}

// The line of the graphical normality test is horizontal when its slope
// lies within the rounding of the fit through the points, at the points'
// own scale: a slope of 10^(-17) over class bounds near 10^17 is a slope,
// one of 10^(-38) over heights a rounding apart is none.
TEST(GetippteZahl, WaagerechteAusgleichsgeradeRelativZuDenPunkten)
{
    using P = std::vector<std::pair<long double, long double>>;
    struct Fall {
        P punkte;
        long double steigung;
        bool kennwerte;
    };
    // The first three rows are one line at three scales: the heights rise by 1 from point to
    // point, which gives the slopes 1/10^17, 1/10^(-9) and 1. A fixed threshold for the slope
    // could not serve them together. In the fourth row the outer heights are equal, so the exact
    // fit over x = 1, 2, 3 has the slope (0.1-0.1)/2 = 0.
    const Fall faelle[] = {
        {{{1e17L, -1}, {2e17L, 0}, {3e17L, 1}}, 1e-17L, true},
        {{{1e-9L, -1}, {2e-9L, 0}, {3e-9L, 1}}, 1e9L, true},
        {{{1, -1}, {2, 0}, {3, 1}}, 1, true},
        // Heights a rounding apart: the fit's slope is rounding, not a slope.
        {{{1, 0.1L}, {2, 0.1L + 1e-19L}, {3, 0.1L}}, 1e-38L, false},
        {{{1e12L, 0.5L}, {2e12L, 0.5L}, {3e12L, 0.5L}}, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.steigung));
        const auto [kennwerte, korrelation] = normalGraphischEntscheidung(f.punkte, f.steigung, 0, 1);
        EXPECT_EQ(!kennwerte.empty(), f.kennwerte) << kennwerte;
    }
}

// Self-defined probabilities of a random device sum to 1 on their typed
// values; the one empty cell receives the exact rest, rounded once.
TEST(GetippteZahl, SelbstDefinierteWahrscheinlichkeitenSummierenGenau)
{
    const std::string nichtEins = "Die Summenwahrscheinlichkeit beträgt nicht 1";
    const std::string zuGross = "Die eingegebene Wahrscheinlichkeitssumme muss kleiner als 1 sein";
    struct Fall {
        std::vector<std::string> zellen;
        std::string meldung;
        long double rest; // the filled cell's value, 0 for none
    };
    // In 80 bits 0,5 + (0,5-10^(-20)) is 1, so the third row can be refused only by an exact sum.
    // With an empty cell the typed values must stay below 1: 0,5 + 0,5 leaves nothing and is
    // refused, while 0,5 + (0,5-10^(-20)) leaves 10^(-20) and is accepted.
    const Fall faelle[] = {
        {{"0,5", "0,5"}, "", 0},
        {{"0,3", "0,3", "0,4"}, "", 0},
        {{"0,5", "0,5-10^(-20)"}, nichtEins, 0},
        {{"10^(-9)", "1-10^(-9)"}, "", 0},
        {{"10^(-9)", "1-10^(-9)-10^(-25)"}, nichtEins, 0},
        {{"0,5", "0,5", ""}, zuGross, 0},
        {{"0,5", "0,5-10^(-20)", ""}, "", 1e-20L},
        {{"0,5", "0,3", ""}, "", 0.2L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zellen[1]);
        const TWahrscheinlichkeitsEingabe e = TDeskriptivMethoden::selbstDefinierteWahrscheinlichkeiten(f.zellen);
        EXPECT_EQ(e.meldung, f.meldung);
        EXPECT_EQ(e.ok, f.meldung.empty());
        if (f.rest != 0) {
            // The filled row is counted from 0 and matches the index into p. The assertion ends
            // the test before p[2] is read if that cell was not the one filled.
            ASSERT_EQ(e.ergaenzteZeile, 2);
            // The tolerance is relative, 10^(-38) for a rest of 10^(-20). Subtracting the rounded
            // values from 1 would give 0 there and miss it.
            EXPECT_LE(std::fabs(e.p[2] - f.rest), 1e-18L * f.rest);
        }
    }
}


// A probability or level typed below the 80-bit range (1E-4940) lies
// between 0 and 1, so the field's own message would mislead: every such
// field of the tab gives the range message for a number beyond the range
// and keeps its own message for a number outside its interval or a text
// that is no number.
TEST(GetippteZahl, WahrscheinlichkeitJenseitsDesZahlbereichs)
{
    const std::string bereich = "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.";
    TStochastikMethoden st;
    TStatistikMethoden stat;
    // Fills the fields with values inside (0; 1) and then overwrites the one under test through
    // the member pointer. That assignment has to come last, or a default would replace the text.
    // fall must be a case that reads the chosen field; the rows below pair 1 with vertrauen, 2
    // with relativ1, 3 with laenge and 6 with relativ2.
    const auto konfidenz = [&st](int fall, std::string TKonfidenzEingabe::*feld, const std::string& text) {
        TKonfidenzEingabe e;
        e.fall = fall;
        e.vertrauen = e.relativ1 = e.relativ2 = "0,5";
        e.laenge = "0,1";
        e.*feld = text;
        return konfidenzAufgabe(st, e).fehler;
    };
    // meldung wraps a task so that one loop can type a text into one field and get the message
    // back, whatever parameters the task has. The functions refer to st and stat, which are
    // declared before the table and so outlive it.
    struct Feld {
        const char* name;
        std::function<std::string(const std::string&)> meldung;
        const char* daneben; // a number outside the field's interval
        std::string eigene;  // the field's own message
    };
    // One rule in two wordings: the Fisher and chi-square checks say "größer 0", the binomial,
    // sign, normal and t tests "größer als 0".
    const std::string niveau = "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein";
    const std::string niveauAls = "Das Signifikanzniveau muss größer als 0 und höchstens 0,5 sein";
    const std::string zwischen = "Die Wahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
    const std::string treffer = "Die Trefferwahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
    // A row varies one argument and keeps the others valid, so the message belongs to the named
    // field. daneben follows the interval: 1 where that end is excluded, 2 for the binomial p,
    // where 1 itself is allowed, and 0,6 for the levels, which end at 0,5.
    const Feld felder[] = {
        {"stetig invers", [&](const std::string& t) { return stetigInversAufgabe(st, TStetigeVerteilung::normal, t, "0", "1", false).fehler; },
         "1", zwischen},
        {"binomial p", [&](const std::string& t) { return binomialAufgabe(st, 10, 2, 5, t).fehler; }, "2",
         "Die Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein"},
        {"binomial invers p", [&](const std::string& t) { return binomialInversAufgabe(st, 10, t, "0,5", true).fehler; },
         "2", "Die Erfolgswahrscheinlichkeit p muss eine Zahl von 0 bis 1 sein"},
        {"binomial invers w", [&](const std::string& t) { return binomialInversAufgabe(st, 10, "0,5", t, true).fehler; },
         "1", "Die Bereichswahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"},
        {"hypergeometrisch invers", [&](const std::string& t) { return hyperGeometrischInversAufgabe(st, 20, 5, 4, t).fehler; },
         "1", zwischen},
        {"geometrisch p", [&](const std::string& t) { return geometrischAufgabe(st, t, 1, 3).fehler; }, "1", treffer},
        {"geometrisch invers p", [&](const std::string& t) { return geometrischInversAufgabe(st, t, "0,9").fehler; }, "1",
         treffer},
        {"geometrisch invers w", [&](const std::string& t) { return geometrischInversAufgabe(st, "0,5", t).fehler; }, "1",
         "Die Bereichswahrscheinlichkeit muss mindestens so groß wie p und kleiner als 1 sein"},
        {"negativ binomial p", [&](const std::string& t) { return negativBinomialAufgabe(st, t, 3, 5, 2).fehler; }, "1",
         treffer},
        {"poisson invers", [&](const std::string& t) { return poissonInversAufgabe(st, "2", t).fehler; }, "1", zwischen},
        {"vollständig invers", [&](const std::string& t) { return vollstaendigInversAufgabe(st, 6, t).fehler; }, "1",
         zwischen},
        {"binomialtest p",
         [&](const std::string& t) { return binomialTestAufgabe(stat, st, TTestSeite::links, 100, t, "0,05").fehler; }, "1",
         "Die Erfolgswahrscheinlichkeit muss eine Zahl zwischen 0 bis 1 sein"},
        {"binomialtest niveau",
         [&](const std::string& t) { return binomialTestAufgabe(stat, st, TTestSeite::links, 100, "0,5", t).fehler; },
         "0,6", niveauAls},
        {"vorzeichentest niveau",
         [&](const std::string& t) { return vorzeichenTestAufgabe(stat, st, TTestSeite::links, t, "20", "5").fehler; },
         "0,6", niveauAls},
        {"fisher niveau", [&](const std::string& t) { return fisherEingabePruefen(tafel(17, 31, 122, 109), t).fehler; },
         "0,6", niveau},
        {"chi-quadrat niveau",
         [&](const std::string& t) { return chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 3, 2, t).fehler; },
         "0,6", niveau},
        {"normaltest niveau",
         [&](const std::string& t) {
             return normalTestAufgabe(st, TTestSeite::links, "10", "2", t, "9", true).test.fehler;
         },
         "0,6", niveauAls},
        {"t-test niveau",
         [&](const std::string& t) {
             return studentTestAufgabe(st, TTestSeite::links, "20", "9", "2", t, "10", true).test.fehler;
         },
         "0,6", niveauAls},
        {"bayes anteil",
         [&](const std::string& t) { return bayesAufgabe(stat, 10, 1, 1, {{t, "0,02"}, {"0,7", "0,05"}}).fehler; }, "1",
         "Im Feld(1;1) der Matrix muss eine Zahl zwischen 0 und 1 stehen"},
        {"zufallsgerät",
         [](const std::string& t) { return TDeskriptivMethoden::selbstDefinierteWahrscheinlichkeiten({"0,5", t}).meldung; },
         "1", "Der Ausfall 2 muss eine Wahrscheinlichkeit zwischen 0 und 1 haben"},
        {"konfidenz vertrauen", [&](const std::string& t) { return konfidenz(1, &TKonfidenzEingabe::vertrauen, t); }, "1",
         "Die Vertrauenswahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"},
        {"konfidenz relativ 1", [&](const std::string& t) { return konfidenz(2, &TKonfidenzEingabe::relativ1, t); }, "1",
         "Die relative Häufigkeit des Merkmals aus der Stichprobe/1. Stichprobe muss eine Zahl zwischen 0 und 1 sein"},
        {"konfidenz relativ 2", [&](const std::string& t) { return konfidenz(6, &TKonfidenzEingabe::relativ2, t); }, "1",
         "Die relative Häufigkeit des Merkmals aus der 2. Stichprobe muss eine Zahl zwischen 0 und 1 sein"},
        {"konfidenz länge", [&](const std::string& t) { return konfidenz(3, &TKonfidenzEingabe::laenge, t); }, "1",
         "Die Intervalllänge muss eine Zahl zwischen 0 und 1 sein"},
        {"baum",
         [](const std::string& t) {
             // A new TBaumMethoden for each call keeps one text from influencing the next. Of the
             // 16 cells the first is filled and the others stay empty, so the message must name
             // row 1.
             TBaumMethoden b;
             std::array<std::string, 16> zellen{};
             zellen[0] = t;
             return b.tryStringGridEingabeToGroessenArray(zellen);
         },
         "1", "Eingegebene Werte müssen zwischen 0 und 1 liegen (Zeile 1)"},
    };
    // The cells of a grid are named before the message.
    const std::map<std::string, std::string> zellen = {{"bayes anteil", "Fehler in der 1. Zeile und 1. Spalte: "},
                                                       {"zufallsgerät", "Fehler in der 2. Zeile und 1. Spalte: "},
                                                       {"baum", "Fehler in der 1. Zeile und 1. Spalte: "}};
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.name);
        const auto zelle = zellen.find(f.name);
        // Fields that are not in the map have no grid and get an empty prefix. The prefix belongs
        // to the range message alone; the grid fields' own messages name the place themselves.
        const std::string vorne = zelle == zellen.end() ? std::string() : zelle->second;
        // -1E-4940 and 1E5000 lie outside the intervals as well, yet the range message is
        // expected, so the range of numbers has to be judged before the interval. 1E-4940 and
        // 10^(-4940) are one value in two notations and must be treated alike.
        for (const char* jenseits : {"1E-4940", "10^(-4940)", "1E-4932", "-1E-4940", "1E5000"})
            EXPECT_EQ(f.meldung(jenseits), vorne + bereich) << jenseits;
        EXPECT_EQ(f.meldung(f.daneben), f.eigene);
        // The tree's answer to a text that is no number is left open here; the other fields answer
        // it like a value outside their interval.
        if (std::string(f.name) != "baum") {
            EXPECT_EQ(f.meldung("x"), f.eigene);
        }
    }
}

// A mean, deviation, rate, degree of freedom, size, rank sum or bound
// typed beyond the range (1E-4940, 10^(-4940), 1E5000) gets the range
// message, not the field's own one ("Ungültige Eingabe", "muss positiv
// sein"), which would call a number no number or a positive one negative;
// a value inside the range outside the field's interval, and a text that
// is no number, keep the field's own message.
TEST(GetippteZahl, ParameterJenseitsDesZahlbereichs)
{
    const std::string bereich = "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.";
    using V = TStetigeVerteilung;
    using S = TTestSeite;
    TStochastikMethoden st;
    TStatistikMethoden stat;
    // von and bis are empty by default, so the rows for the parameters leave the bounds unset.
    // Distributions with a single parameter get an empty p2.
    const auto stetig = [&st](V art, const std::string& p1, const std::string& p2, const std::string& von = "",
                              const std::string& bis = "") { return stetigAufgabe(st, art, p1, p2, von, bis).fehler; };
    const auto invers = [&st](V art, const std::string& p1, const std::string& p2) {
        return stetigInversAufgabe(st, art, "0,3", p1, p2, false).fehler;
    };
    const auto normalTest = [&st](const std::string& e, const std::string& s, const std::string& m) {
        return normalTestAufgabe(st, S::links, e, s, "0,05", m, true).test.fehler;
    };
    const auto tTest = [&st](const std::string& n, const std::string& m, const std::string& s, const std::string& e) {
        return studentTestAufgabe(st, S::links, n, m, s, "0,05", e, true).test.fehler;
    };
    // The first sample is fixed and valid, so the value under test sits in the second one and the
    // field's own messages must name the 2nd sample.
    const auto zweiTest = [&st](const std::string& n, const std::string& m, const std::string& s) {
        return studentTestZweiAufgabe(st, S::links, {"20", "9", "2"}, {n, m, s}, "0,05", true).test.fehler;
    };
    const auto wilcoxon = [&st](const std::string& s1, const std::string& n1, const std::string& s2,
                                const std::string& n2) {
        return wilcoxonAufgabe(st, S::links, s1, n1, s2, n2, "0,05", true).test.fehler;
    };
    const auto vorzeichen = [&st, &stat](const std::string& n, const std::string& k) {
        return vorzeichenTestAufgabe(stat, st, S::links, "0,05", n, k).fehler;
    };
    // daneben may be a text here: a mean or a centre has no interval it could leave, so "x" takes
    // its place and the last two checks of the loop coincide.
    struct Feld {
        const char* name;
        std::function<std::string(const std::string&)> meldung;
        const char* daneben; // a number in the range outside the field's interval, or a text
        std::string eigene;  // the field's own message
    };
    const std::string erwartung = "Ungültige Eingabe beim Erwartungswert";
    // Shared by the direct and the inverse task of the normal distribution. The lower bound is
    // excluded, so 0,01 itself serves as the value outside in the inverse row.
    const std::string normalSigma = "Die Standardabweichung muss größer als 0,01 und kleiner oder gleich 5000 sein";
    const std::string wilcoxonForm = " muss eine natürliche Zahl oder von der Form 1,5 oder 2,5 oder 3,5 oder ... sein";
    // Many values outside sit right next to the bound: 1001 for a degree of freedom up to 1000, 51
    // for a limit of 50, 21 positive signs out of 20, a size of 3 that must exceed 3. Others break
    // the form: 1,5 degrees of freedom, a size of 2,5, and the rank sum 19,25, which is neither
    // whole nor a half.
    const Feld felder[] = {
        {"normal µ", [&](const std::string& t) { return stetig(V::normal, t, "1"); }, "x", erwartung},
        {"logistisch µ", [&](const std::string& t) { return stetig(V::logistisch, t, "1"); }, "x", erwartung},
        {"cauchy Zentrum", [&](const std::string& t) { return stetig(V::cauchy, t, "1"); }, "x",
         "Ungültige Eingabe beim Zentrum"},
        {"normal σ", [&](const std::string& t) { return stetig(V::normal, "0", t); }, "0", normalSigma},
        {"logistisch σ", [&](const std::string& t) { return stetig(V::logistisch, "0", t); }, "-1",
         "Die Standardabweichung muss eine positive Zahl kleiner oder gleich 50 sein"},
        {"cauchy Breite", [&](const std::string& t) { return stetig(V::cauchy, "0", t); }, "0",
         "Der Breitenparameter muss eine positive Zahl kleiner oder gleich 50 sein"},
        {"exponential µ", [&](const std::string& t) { return stetig(V::exponential, t, ""); }, "-1",
         "Der Erwartungswert muss eine positive reelle Zahl sein"},
        {"chi-quadrat Freiheitsgrad", [&](const std::string& t) { return stetig(V::chiQuadrat, t, ""); }, "0",
         "Der Freiheitsgrad muss eine natürliche Zahl von 1 bis 100 sein"},
        {"t Freiheitsgrad", [&](const std::string& t) { return stetig(V::student, t, ""); }, "1,5",
         "Der Freiheitsgrad muss eine natürliche Zahl von 1 bis 1000 sein"},
        {"von", [&](const std::string& t) { return stetig(V::normal, "0", "1", t, "1"); }, "x",
         "Ungültige Eingabe bei \"Von\""},
        {"bis", [&](const std::string& t) { return stetig(V::logistisch, "0", "1", "", t); }, "x",
         "Ungültige Eingabe bei \"Bis\""},
        {"invers normal µ", [&](const std::string& t) { return invers(V::normal, t, "1"); }, "x", erwartung},
        {"invers normal σ", [&](const std::string& t) { return invers(V::normal, "0", t); }, "0,01", normalSigma},
        {"invers logistisch σ", [&](const std::string& t) { return invers(V::logistisch, "0", t); }, "0",
         "Die Standardabweichung muss positiv und kleiner oder gleich 50 sein"},
        {"invers cauchy Breite", [&](const std::string& t) { return invers(V::cauchy, "0", t); }, "51",
         "Der Breitenparameter muss positiv und kleiner oder gleich 50 sein"},
        {"invers exponential µ", [&](const std::string& t) { return invers(V::exponential, t, ""); }, "0",
         "Der Erwartungswert muss größer als 0 sein"},
        {"invers t Freiheitsgrad", [&](const std::string& t) { return invers(V::student, t, ""); }, "1001",
         "Der Freiheitsgrad muss eine natürliche Zahl von 1 bis 1000 sein"},
        {"poisson λ", [&](const std::string& t) { return poissonAufgabe(st, t, 0, 3).fehler; }, "0",
         "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 1000 sein"},
        {"poisson invers λ", [&](const std::string& t) { return poissonInversAufgabe(st, t, "0,5").fehler; }, "51",
         "Der Erwartungswert muss eine positive reelle Zahl und nicht größer als 50 sein"},
        {"normaltest E", [&](const std::string& t) { return normalTest(t, "2", "9"); }, "x",
         "Ungültige Eingabe beim Mittelwert"},
        {"normaltest σ", [&](const std::string& t) { return normalTest("10", t, "9"); }, "0",
         "Die Standardabweichung muss eine positive Zahl kleiner oder gleich 50 sein"},
        {"normaltest M", [&](const std::string& t) { return normalTest("10", "2", t); }, "x",
         "Ungültige Eingabe beim Stichprobenmittelwert"},
        {"t-test n", [&](const std::string& t) { return tTest(t, "9", "2", "10"); }, "1",
         "Der Stichprobenumfang muss eine natürliche Zahl von 2 bis 1000 sein"},
        {"t-test M", [&](const std::string& t) { return tTest("20", t, "2", "10"); }, "x",
         "Ungültige Eingabe beim Mittelwert"},
        {"t-test s", [&](const std::string& t) { return tTest("20", "9", t, "10"); }, "-2",
         "Die Standardabweichung muss eine positive Zahl kleiner oder gleich 1000 sein"},
        {"t-test E", [&](const std::string& t) { return tTest("20", "9", "2", t); }, "x",
         "Ungültige Eingabe beim Erwartungswert der Grundgesamtheit"},
        {"zwei Stichproben n", [&](const std::string& t) { return zweiTest(t, "9", "2"); }, "2,5",
         "Der 2. Stichprobenumfang muss eine natürliche Zahl von 2 bis 1000 sein"},
        {"zwei Stichproben M", [&](const std::string& t) { return zweiTest("20", t, "2"); }, "x",
         "Ungültige Eingabe beim 2. Mittelwert"},
        {"zwei Stichproben s", [&](const std::string& t) { return zweiTest("20", "9", t); }, "0",
         "Die 2. Standardabweichung muss eine positive Zahl kleiner oder gleich 1000 sein"},
        {"wilcoxon n1", [&](const std::string& t) { return wilcoxon("19,5", t, "25,5", "5"); }, "3",
         "Umfang n1 muss eine natürliche Zahl größer als 3 sein"},
        {"wilcoxon n2", [&](const std::string& t) { return wilcoxon("19,5", "4", "25,5", t); }, "4,5",
         "Umfang n2 muss eine natürliche Zahl größer als 3 sein"},
        {"wilcoxon s1", [&](const std::string& t) { return wilcoxon(t, "4", "25,5", "5"); }, "19,25",
         "Rangsumme s1" + wilcoxonForm},
        {"wilcoxon s2", [&](const std::string& t) { return wilcoxon("19,5", "4", t, "5"); }, "1",
         "Rangsumme s2" + wilcoxonForm},
        {"vorzeichentest n", [&](const std::string& t) { return vorzeichen(t, "5"); }, "0",
         "n muss eine natürliche Zahl sein"},
        {"vorzeichentest k", [&](const std::string& t) { return vorzeichen("20", t); }, "21",
         "Die Anzahl der positiven Vorzeichen muss eine nicht negative ganze Zahl <= n sein"},
    };
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.name);
        // The value of 1+1E-5000 is practically 1, yet the range message is expected: a single
        // number inside an expression is enough to trigger it. In 2*10^5000 the numbers typed are
        // small and the power is what leaves the range. The negative entries make sure that the
        // sign does not lead to a message about positive values.
        for (const char* jenseits : {"1E-4940", "10^(-4940)", "-1E-4940", "1E5000", "-1E5000", "2*10^5000", "1+1E-5000"})
            EXPECT_EQ(f.meldung(jenseits), bereich) << jenseits;
        EXPECT_EQ(f.meldung(f.daneben), f.eigene);
        // No field is exempt here: counts, sizes and rank sums also answer a text with the message
        // they give for a number outside their interval.
        EXPECT_EQ(f.meldung("x"), f.eigene);
    }
}

} // namespace

} // namespace test_getippteZahlTest
