// The continuous distribution tasks, the confidence intervals and the mean
// tests without controls: their texts, the fields they leave for the
// drawings, and the message of every check. Reference numbers from SciPy.

#include "stochastics/mittelwertTests.h"
#include "stochastics/stetigeAufgaben.h"

#include "stochastics/stochastikUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace test_stetigeAufgabenTest {

namespace {

using ::testing::HasSubstr;
using V = TStetigeVerteilung;
using S = TTestSeite;
using A = TAlgorithmenArt;

// The numbers of a text in German notation, in order.
std::vector<long double> zahlen(const std::string& text)
{
    // Collects each match as its own number. The pattern knows neither exponents nor a decimal
    // point, so "1E-60" would come out as 1 and -60; texts with such numbers are compared as whole
    // strings or through the fields of st instead.
    std::vector<long double> z;
    // A minus sign counts only directly before a digit, and a comma only between digits, so the "
    // ; " of an interval or a comma ending a clause splits nothing wrongly: "[-1,96 ; 1,96]" gives
    // -1.96 and 1.96.
    const std::regex muster("-?[0-9]+(,[0-9]+)?");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), muster); it != std::sregex_iterator(); ++it) {
        std::string s = it->str();
        // std::stold reads a decimal point in the default "C" locale and would stop at the comma,
        // turning "1,96" into 1.
        for (char& c : s)
            if (c == ',')
                c = '.';
        z.push_back(std::stold(s));
    }
    return z;
}

// Compares the last numbers of a text with the expected ones, so labels and bounds in front of
// them may contain numbers of their own. The tolerance is relative to each expected value.
void zahlenGleich(const std::string& text, std::vector<long double> soll, long double toleranz = 1e-10L)
{
    const std::vector<long double> ist = zahlen(text);
    // Keeps the unsigned subtraction below from wrapping round when the text has too few numbers,
    // for example when it is empty after an error. A fatal failure leaves only this helper; the
    // calling test goes on.
    ASSERT_GE(ist.size(), soll.size()) << text;
    // The last numbers of the text are the ones compared.
    const std::size_t ab = ist.size() - soll.size();
    // The added 1e-15 gives an expected 0 some room, where the relative part vanishes. EXPECT_NEAR
    // works in double, so this helper can't judge the last digits of 80-bit values; the edge tests
    // below form ratios in long double for that.
    for (std::size_t i = 0; i < soll.size(); ++i)
        EXPECT_NEAR(static_cast<double>(ist[ab + i]), static_cast<double>(soll[i]),
                    static_cast<double>(toleranz * std::fabs(soll[i]) + 1e-15L))
            << text;
}

// GoogleTest builds a new fixture for each test, so state in st never passes from one test to the
// next.
class StetigeAufgabenTest : public ::testing::Test {
protected:
    // The tasks write their bounds here (von, bis, stochastikIntervall, stAbweichung) besides
    // returning texts. Within a test each call may overwrite them, so they have to be checked
    // before the next task runs.
    TStochastikMethoden st;
};

// Checks one closed and one open range of the same distribution. The inputs after the kind are the
// two parameters and then the two ends, all as typed text in German notation.
TEST_F(StetigeAufgabenTest, NormalRangeWithMemoSigmaAndPlotterText)
{
    const TStetigErgebnis e = stetigAufgabe(st, V::normal, "0", "1", "-1,96", "1,96");
    ASSERT_EQ(e.fehler, "");
    zahlenGleich(e.wahrscheinlichkeit, {0.9500042097035591L});
    EXPECT_EQ(e.bereichsLabel, "P(-1,960000<=X<=1,960000");
    EXPECT_EQ(e.verteilungsText, "Numerisches Integral der Dichtefunktion");
    EXPECT_EQ(e.sigma[1], "[-1,96 ; 1,96]");
    // Ten lines for two typed ends against six for the open range further down: the lines about
    // the density at the ends follow the six general ones, which is why the first of them is at
    // index 6.
    EXPECT_EQ(e.memo.size(), 10u);
    EXPECT_EQ(e.memo[6], "Wert der Dichtefunktion an der Stelle -1,96:");
    EXPECT_TRUE(e.zeichnenMoeglich);
    EXPECT_FALSE(st.stochastikIntervall.minusUnendlich);

    // An empty end means infinity on that side. With both ends open the probability is the plain
    // text "1", with no rounding residue from an integration.
    const TStetigErgebnis offen = stetigAufgabe(st, V::normal, "0", "1", "", "");
    EXPECT_EQ(offen.bereichsLabel, "P(X beliebig)");
    EXPECT_EQ(offen.wahrscheinlichkeit, "1");
    EXPECT_EQ(offen.memo.size(), 6u);
}

// Each distribution's range probability against SciPy, with the open ends.
TEST_F(StetigeAufgabenTest, RangeProbabilitiesOfAllSix)
{
    // p2 stays empty for the distributions with a single parameter; an empty von or bis is an open
    // end.
    struct Fall {
        V art;
        const char* p1;
        const char* p2;
        const char* von;
        const char* bis;
        long double pr;
    };
    // Some rows can be checked by hand and fix the meaning of the parameters. Exponential from 2
    // with p1 = 2 gives e^(-1) = 0,3679, so p1 is the mean and not the rate. Logistic takes the
    // standard deviation, not the scale: the scale is 2*sqrt(3)/pi = 1,1027, and
    // 1/(1+e^(-0,8/1,1027)) = 0,6738. Cauchy from 7 is 1/2 - atan(3)/pi = 0,1024.
    for (const Fall& f : {Fall{V::normal, "100", "15", "", "80", 0.09121121972586788L},
                          Fall{V::logistisch, "0,5", "2", "", "1,3", 0.6738213426732419L},
                          Fall{V::cauchy, "1", "2", "7", "", 0.10241638234956668L},
                          Fall{V::exponential, "2", "", "2", "", 0.36787944117144233L},
                          Fall{V::chiQuadrat, "1", "", "0,000982", "", 0.97500087946673L},
                          Fall{V::chiQuadrat, "2", "", "0", "3,5", 0.8262260565495549L},
                          Fall{V::student, "30", "", "-1,5", "1,5", 0.855934070871354L}}) {
        const TStetigErgebnis e = stetigAufgabe(st, f.art, f.p1, f.p2, f.von, f.bis);
        ASSERT_EQ(e.fehler, "") << f.p1;
        zahlenGleich(e.wahrscheinlichkeit, {f.pr});
        // The subtraction costs leading digits when pr is near 1 (0,975 leaves 0,025), so the
        // complement gets a wider relative tolerance than the probability itself.
        zahlenGleich(e.gegenWahrscheinlichkeit, {1 - f.pr}, 1e-9L);
    }
    // With one degree of freedom the chi-square density grows without limit towards 0, so there is
    // no maximum to report and the memo names the condition instead.
    const TStetigErgebnis chi = stetigAufgabe(st, V::chiQuadrat, "1", "", "0", "");
    EXPECT_EQ(chi.memo.back(), "Maximalstelle:\t\tExistiert für n>1");
    // The variance of Student's distribution is n/(n-2), here 5/3, shown with 15 significant
    // digits.
    const TStetigErgebnis t5 = stetigAufgabe(st, V::student, "5", "", "", "");
    EXPECT_EQ(t5.memo[1], "Varianz:\t\t\t1,66666666666667");
    // One degree of freedom is the Cauchy case: mean, variance and skewness don't exist and each
    // line names the n from which it does, while the median and the maximum stay 0 by symmetry.
    const TStetigErgebnis t1 = stetigAufgabe(st, V::student, "1", "", "", "");
    EXPECT_THAT(t1.memo, ::testing::ElementsAre("Erwartungswert:\t\tExistiert für n>1", "Varianz:\t\t\tExistiert für n>2",
                                                "Schiefe:\t\t\tExistiert für n>3", "Median:\t\t\t0",
                                                "Maximalstelle:\t\t0"));
}

// Each row breaks a single rule, so the message shows which check answered. The direct and the
// inverse task word some parameter limits differently, hence the two tables.
TEST_F(StetigeAufgabenTest, BadInputGivesOneGermanMessage)
{
    struct Fall {
        V art;
        const char* p1;
        const char* p2;
        const char* von;
        const char* bis;
        const char* meldung;
    };
    // Several limits sit exactly on the edge: a standard deviation of 0,01 is refused because the
    // lower limit is strict. The smallest "Von" moves with the parameters, E - 100 S, which is
    // -100 for mean 0 and deviation 1, so -150 fails. The exponential distribution begins at 0, so
    // an empty "Von" is an input error there and not minus infinity.
    for (const Fall& f : {
             Fall{V::normal, "a", "1", "", "", "Ungültige Eingabe beim Erwartungswert"},
             Fall{V::normal, "0", "0,01", "", "", "Die Standardabweichung muss größer als 0,01 und kleiner oder gleich 5000 sein"},
             Fall{V::normal, "0", "1", "-150", "", "\"Von\" darf nicht kleiner als -100 sein - außer es ist minus unendlich"},
             // The limit E - 100 S is 0 here and holds all the same.
             Fall{V::normal, "100", "1", "-1000000", "", "\"Von\" darf nicht kleiner als 0 sein - außer es ist minus unendlich"},
             Fall{V::normal, "0", "1", "2", "1", "\"Von\" darf nicht größer als \"Bis\" sein"},
             Fall{V::logistisch, "0", "51", "", "", "Die Standardabweichung muss eine positive Zahl kleiner oder gleich 50 sein"},
             Fall{V::cauchy, "x", "1", "", "", "Ungültige Eingabe beim Zentrum"},
             Fall{V::cauchy, "0", "0", "", "", "Der Breitenparameter muss eine positive Zahl kleiner oder gleich 50 sein"},
             Fall{V::exponential, "0", "", "0", "", "Der Erwartungswert muss eine positive reelle Zahl sein"},
             Fall{V::exponential, "2", "", "", "", "Ungültige Eingabe bei \"Von\""},
             Fall{V::exponential, "2", "", "-1", "", "\"Von\" muss größer oder gleich 0 sein"},
             Fall{V::chiQuadrat, "2,5", "", "0", "", "Der Freiheitsgrad muss eine natürliche Zahl von 1 bis 100 sein"},
             Fall{V::chiQuadrat, "3", "", "0", "201", "\"Bis\" darf nicht größer als 200 sein - außer es ist plus unendlich"},
             Fall{V::student, "1001", "", "", "", "Der Freiheitsgrad muss eine natürliche Zahl von 1 bis 1000 sein"},
             Fall{V::student, "3", "", "-201", "", "\"Von\" darf nicht kleiner als -200 sein - außer es ist minus unendlich"},
         }) {
        const TStetigErgebnis e = stetigAufgabe(st, f.art, f.p1, f.p2, f.von, f.bis);
        EXPECT_EQ(e.fehler, f.meldung);
        // A refused input must leave neither a probability nor permission to draw, even though st
        // may still hold bounds from an earlier call.
        EXPECT_TRUE(e.wahrscheinlichkeit.empty());
        EXPECT_FALSE(e.zeichnenMoeglich);
    }
    // The fields follow the argument order of the inverse task, where the probability w comes
    // before the parameters.
    struct Invers {
        V art;
        const char* w;
        const char* p1;
        const char* p2;
        const char* meldung;
    };
    // A w of 1 is refused for the normal distribution because its bound would be infinite; the
    // other rows use a valid w so that the parameter check is the one that answers.
    for (const Invers& f : {
             Invers{V::normal, "1", "0", "1", "Die Wahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein"},
             Invers{V::logistisch, "0,5", "0", "0", "Die Standardabweichung muss positiv und kleiner oder gleich 50 sein"},
             Invers{V::cauchy, "0,5", "0", "60", "Der Breitenparameter muss positiv und kleiner oder gleich 50 sein"},
             Invers{V::exponential, "0,5", "-1", "", "Der Erwartungswert muss größer als 0 sein"},
             Invers{V::chiQuadrat, "0,5", "0", "", "Der Freiheitsgrad muss eine natürliche Zahl von 1 bis 100 sein"},
         })
        EXPECT_EQ(stetigInversAufgabe(st, f.art, f.w, f.p1, f.p2, false).fehler, f.meldung);
}

// The last argument picks the side: false asks for the bound with P(X <= bound) = w and leaves it
// in st.bis, true asks for P(X >= bound) = w and leaves it in st.von. Chi-square and exponential
// bounds are read from stochastikIntervall instead.
TEST_F(StetigeAufgabenTest, InverseBoundsAndWhatTheDrawingReads)
{
    TStetigErgebnis e = stetigInversAufgabe(st, V::normal, "0,975", "0", "1", false);
    // The text rounds a normal bound to six decimals; the unrounded one is read from st.bis below.
    zahlenGleich(e.inversBereich1, {1.959964L, 0.975L});
    EXPECT_EQ(e.inversBereich1.rfind("P(X <= ", 0), 0u);
    // The bar takes whole percent: 97,5 is rounded up to 98.
    EXPECT_EQ(e.balken, 98);
    EXPECT_NEAR(static_cast<double>(st.bis), 1.959963984540054, 1e-12);
    // The same bound as above, asked from the other side: an area of 0,025 above it is an area of
    // 0,975 below it.
    e = stetigInversAufgabe(st, V::normal, "0,025", "0", "1", true);
    EXPECT_EQ(e.inversBereich1.rfind("P(X >= 1,959964) = 0,025", 0), 0u);
    EXPECT_NEAR(static_cast<double>(st.von), 1.959963984540054, 1e-12);

    // A probability of 1E-60 has its bound, 16,4 standard deviations out.
    e = stetigInversAufgabe(st, V::normal, "1E-60", "0", "1", false);
    EXPECT_NEAR(static_cast<double>(st.bis), -16.39727821271871, 1e-12);

    e = stetigInversAufgabe(st, V::student, "0,975", "9", "", false);
    zahlenGleich(e.inversBereich1, {2.262157L, 0.975L});
    EXPECT_EQ(e.freiheitsgrad, 9);
    e = stetigInversAufgabe(st, V::student, "0,5", "9", "", true);
    // At w = 1/2 the bound is the centre of a symmetric distribution, and it has to be hit
    // exactly, here 0 and for the Cauchy case below 3, hence EXPECT_EQ and no tolerance.
    EXPECT_EQ(st.von, 0);
    e = stetigInversAufgabe(st, V::cauchy, "0,5", "3", "1", false);
    EXPECT_EQ(st.bis, 3);

    e = stetigInversAufgabe(st, V::chiQuadrat, "0,95", "1", "", false);
    // Unlike the normal and Student bounds, this one is printed with all its digits; six decimals
    // would miss the tolerance of 1e-10.
    zahlenGleich(e.inversBereich1, {3.841458820694124L, 0.95L});
    // The left-sided region of a distribution that starts at 0 is the finite interval from 0 to
    // the bound, so neither end is open.
    EXPECT_FALSE(st.stochastikIntervall.plusUnendlich);
    EXPECT_EQ(st.stochastikIntervall.links, 0);
    // The bound is -2 ln(0,1) = 4,6052 for mean 2, and the right-sided region runs from there to
    // infinity.
    e = stetigInversAufgabe(st, V::exponential, "0,1", "2", "", true);
    EXPECT_TRUE(st.stochastikIntervall.plusUnendlich);
    EXPECT_NEAR(static_cast<double>(st.stochastikIntervall.links), 4.605170185988092, 1e-12);
    // The density is written with the rate, the reciprocal of the typed mean: 1/2 for mean 2.
    EXPECT_EQ(e.inversBereich2, "Dichte: 0,5*e^(-0,5*x)");
}

// The probability of an inverse task is decided on its typed value and
// its bound found from the smallest of the areas below and above it and
// the lower one's distance from 1/2, each rounded once: 1 - 10^(-60) lies
// between 0 and 1, and an area 10^(-60) above the bound is 16,4 standard
// deviations above the mean (its 80-bit complement is 1); every
// distribution finds a bound far right from the small area above it.
// References from mpmath at 50 digits, compared within a few units in
// the last place of 80 bits (a normal bound in a tail, an iteration, to
// 15 digits).
TEST_F(StetigeAufgabenTest, InverseBoundsAtTheEdgesOfTheTypedProbability)
{
    // Two different refusals: this one for a w that isn't a probability strictly between 0 and 1,
    // the next for a valid w whose bound the number type can't hold.
    const std::string zwischen = "Die Wahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein";
    const std::string nahe = "Die Wahrscheinlichkeit liegt zu nahe bei 0 oder 1 - die Grenze kann nicht berechnet werden";
    struct Fall {
        V art;
        const char* p1;
        const char* p2;
        const char* w;
        // true asks for the area above the bound, false for the area below it.
        bool rechts;
        long double grenze;
        std::string meldung; // "" computed
    };
    // The distances from the mean, in standard deviations, beyond which an area of 10^(-60) and of
    // 10^(-25) is left in one tail.
    const long double z60 = 16.39727821271871047854L;
    const long double z25 = 10.42045220080309762105L;
    const char* fast1 = "0,99999999999999999999999"; // 1 - 10^(-23)
    // Rows pair a w near 1 with a tiny w on the other side, since both must lead to the same small
    // tail. Example: 23 nines, left-sided, leave 10^(-23) above the bound, so the exponential with
    // mean 2 gives -2 ln(10^(-23)) = 46 ln(10) = 105,919. A tiny chi-square area with one degree
    // of freedom gives about pi/2 w^2, so 10^(-30) leads to 1,5708*10^(-60).
    const Fall faelle[] = {
        {V::normal, "0", "1", "1E-60", true, z60, ""},
        {V::normal, "0", "1", "10^(-60)", true, z60, ""},
        {V::normal, "0", "1", "1-10^(-60)", false, z60, ""},
        {V::normal, "0", "1", "1-10^(-60)", true, -z60, ""},
        {V::normal, "0", "1", "0,9999999999999999999999999", false, z25, ""},
        {V::normal, "0", "1", "1E-25", true, z25, ""},
        {V::normal, "0", "1", "0,975", true, -1.959963984540054235524594430521L, ""},
        {V::normal, "0", "1", "0,025", true, 1.959963984540054235524594430521L, ""},
        // Exponential with mean 2: -2 ln(1 - w), and 2 w for a small w.
        {V::exponential, "1", "", "1-10^(-60)", true, 1e-60L, ""},
        {V::exponential, "1", "", "1-10^(-60)", false, 138.1551055796427410410794872811L, ""},
        {V::exponential, "2", "", fast1, false, 105.9189142777261014648276069155L, ""},
        {V::exponential, "2", "", "1E-30", true, 138.1551055796427410410794872811L, ""},
        {V::exponential, "2", "", "1E-30", false, 2.000000000000000000000000000001e-30L, ""},
        // Logistic, mean 1 and standard deviation 2; at the median with mean 0.
        {V::logistisch, "1", "2", fast1, false, 59.39615801301421056847786980000L, ""},
        {V::logistisch, "1", "2", "1E-40", true, 102.5585356748073227277876188288L, ""},
        {V::logistisch, "0", "2", "0,5+10^(-25)", false, 4.410631163374336396090611962876e-25L, ""},
        {V::logistisch, "0", "2", "0,5+10^(-25)", true, -4.410631163374336396090611962876e-25L, ""},
        // Cauchy, centre 3 and width 1,5, far out on both sides.
        {V::cauchy, "3", "1,5", fast1, false, 47746482927568600730668.12900985L, ""},
        {V::cauchy, "3", "1,5", "1E-30", true, 477464829275686007306935314933.4025917792L, ""},
        {V::cauchy, "3", "1,5", "1E-30", false, -477464829275686007306529103401.3665752351L, ""},
        {V::cauchy, "3", "1,5", "10^(-4000)", false, -4.774648292756860073066512901175e3999L, ""},
        {V::cauchy, "0", "1", "0,5+10^(-25)", false, 3.141592653589793238462643365014e-25L, ""},
        // Chi-square: two degrees of freedom are the exponential with mean 2.
        {V::chiQuadrat, "2", "", fast1, false, 105.9189142777261014648276069155L, ""},
        {V::chiQuadrat, "5", "", fast1, false, 117.6233599131757893305890501169L, ""},
        {V::chiQuadrat, "100", "", "1E-30", true, 358.0294606001975875800083407887L, ""},
        {V::chiQuadrat, "1", "", "1E-300", true, 1373.872631222394137143390946548L, ""},
        {V::chiQuadrat, "1", "", "1E-30", false, 1.570796326794896619231321691640e-60L, ""},
        // Student: one degree of freedom is Cauchy, two have a closed form.
        {V::student, "1", "", fast1, false, 31830988618379067153776.75267450L, ""},
        {V::student, "1", "", "10^(-4931)", true, 3.183098861837906715377675267450e4930L, ""},
        {V::student, "2", "", fast1, false, 223606797749.9789696409140127712L, ""},
        {V::student, "9", "", fast1, false, 858.9737797435022003680365559886L, ""},
        {V::student, "9", "", "1E-30", true, 5149.440280163215393103696623155L, ""},
        {V::student, "1000", "", "1E-30", true, 11.85433310408448241145517050565L, ""},
        {V::student, "1000", "", "1E-30", false, -11.85433310408448241145517050565L, ""},
        {V::student, "30", "", "0,5+10^(-25)", false, 2.527600226123358823195375480893e-25L, ""},
        {V::student, "2", "", "0,5-10^(-25)", false, -2.828427124746190097603377448419e-25L, ""},
        // Far within 10^(-1000) of 1/2: w - 1/2 divided by the density at 0.
        {V::student, "3", "", "0,5+10^(-3000)", false, 2.720699046351326775891117386463e-3000L, ""},
        {V::student, "1000", "", "0,5+10^(-4000)", true, -2.507255009933851087171865114241e-4000L, ""},
        {V::student, "2", "", "0,5-10^(-2470)", false, -2.828427124746190097603377448419e-2470L, ""},
        // Bounds beyond the 80-bit range: a Cauchy bound 1,6*10^4932, a
        // chi-square bound 1,6*10^(-5000).
        {V::cauchy, "3", "50", "10^(-4931)", true, 0, nahe},
        {V::chiQuadrat, "1", "", "10^(-2500)", false, 0, nahe},
        {V::normal, "0", "1", "1", true, 0, zwischen},
        {V::normal, "0", "1", "1+10^(-60)", false, 0, zwischen},
        {V::normal, "0", "1", "-10^(-60)", true, 0, zwischen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.w) + (f.rechts ? " rechts, " : " links, ") + f.p1);
        const TStetigErgebnis e = stetigInversAufgabe(st, f.art, f.w, f.p1, f.p2, f.rechts);
        EXPECT_EQ(e.fehler, f.meldung);
        // Refused rows carry 0 as a placeholder for the bound, which the ratio below would divide
        // by.
        if (f.meldung.empty()) {
            const TIntervall& iv = st.stochastikIntervall;
            // Exponential and chi-square start at 0, so their region is an interval: the bound is
            // its left end when the region goes on to infinity and its right end when it begins at
            // 0. The others leave the bound in st.von or st.bis.
            const bool abNull = f.art == V::exponential || f.art == V::chiQuadrat;
            const long double x = abNull ? (f.rechts ? iv.links : iv.rechts) : f.rechts ? st.von : st.bis;
            // The wider value for the normal distribution allows for the iteration in its tails;
            // the rest is held to eight units of the machine epsilon.
            const long double toleranz =
                f.art == V::normal ? 1e-15L : 8 * std::numeric_limits<long double>::epsilon();
            // The ratio is formed in long double because bounds such as 4,8*10^3999 or
            // 2,5*10^(-4000) lie outside the range of double, and an absolute difference would
            // accept anything for a bound near 0.
            EXPECT_LE(std::fabs(x / f.grenze - 1), toleranz) << static_cast<double>(x);
            // A very large bound is still finite and must not be shown as infinity.
            EXPECT_THAT(e.inversBereich1, ::testing::Not(HasSubstr("∞")));
        }
    }
}

// A normal bound near the mean comes from the typed w's exact distance
// from 1/2: 1/2 + 10^(-25) is 1/2 as an 80-bit number, yet its bound lies
// 2,5*10^(-25) standard deviations right of the mean. The bound is
// mu + sigma sqrt(2) erfinv(2 (w - 1/2)) (mpmath, 40 digits) to a few
// units in the last place of 80 bits; the right-sided task mirrors it.
// Within a quarter of the median the distance decides, beyond it the
// tail area (0,2499 and 0,7501).
TEST_F(StetigeAufgabenTest, NormalBoundNearTheMeanKeepsItsDigits)
{
    // e and s are the typed mean and standard deviation, not a result as e is in the loop.
    struct Fall {
        const char* e;
        const char* s;
        const char* w;
        long double grenze; // the left-sided bound
    };
    // Near the mean the bound is the distance from 1/2 times sigma sqrt(2 pi) = 2,5066 sigma: with
    // sigma = 0,02 and 10^(-4000) that is 5,013*10^(-4002). In the last row the offset of
    // 5*10^(-25) is lost beside the mean 3, so the bound is the mean itself.
    const Fall faelle[] = {
        {"0", "1", "0,5+10^(-25)", 2.506628274631000502415765284811e-25L},
        {"0", "1", "0,5-10^(-25)", -2.506628274631000502415765284811e-25L},
        {"0", "1", "0,5+10^(-19)", 2.506628274631000502415765284811e-19L},
        {"0", "2", "0,5+10^(-18)", 5.013256549262001004831530569622e-18L},
        {"0", "0,02", "0,5+10^(-4000)", 5.013256549262001004831530569622e-4002L},
        {"0", "4999", "0,5+1E-300", 1.253063474488037151157641065877e-296L},
        {"0", "0,3", "0,4999999", -7.519884823893080255297024468264e-8L},
        {"0", "1", "0,499", -0.00250663089957176400535865706702L},
        {"0", "1", "0,25", -0.6744897501960817432022270145413L},
        {"0", "1", "0,75", 0.6744897501960817432022270145413L},
        {"0", "1", "0,2499", -0.6748044701106100219826725489255L},
        {"0", "1", "0,7501", 0.6748044701106100219826725489255L},
        {"3", "2", "0,5+10^(-25)", 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.w);
        for (const bool rechts : {false, true}) {
            const TStetigErgebnis e = stetigInversAufgabe(st, V::normal, f.w, f.e, f.s, rechts);
            ASSERT_EQ(e.fehler, "");
            const long double x = rechts ? st.von : st.bis;
            // The area above a bound equals the area below its mirror image at the mean, so the
            // right-sided bound is 2 mu - bound. std::stold would stop at a comma, so the means in
            // the table have to stay whole numbers.
            const long double soll = rechts ? 2 * std::stold(f.e) - f.grenze : f.grenze;
            // For mean 0 only a relative comparison notices a bound wrongly rounded to 0: the
            // ratio is then 0 and the difference 1.
            EXPECT_LE(std::fabs(x / soll - 1), 8 * std::numeric_limits<long double>::epsilon())
                << static_cast<double>(x) << (rechts ? " rechts" : " links");
        }
    }
}

// The round trip of the normal inverse task: the distribution function
// at the bound gives w back, in the tail it belongs to and relative to
// its own size, for w = 0,001 ... 0,999; near the mean the distance from
// 1/2, erf(z/sqrt(2))/2, gives back w - 1/2 (down to 10^(-4000)).
TEST_F(StetigeAufgabenTest, NormalInverseRoundTrip)
{
    const long double eps = std::numeric_limits<long double>::epsilon();
    for (int k = 1; k <= 999; ++k) {
        // Pads k to three decimals: 7 becomes "0,007" and 42 becomes "0,042".
        const std::string w = "0," + std::string(k < 10 ? "00" : k < 100 ? "0" : "") + std::to_string(k);
        SCOPED_TRACE(w);
        // Has to stop the test on an error, since st.bis could otherwise still hold the bound of
        // the previous w.
        ASSERT_EQ(stetigInversAufgabe(st, V::normal, w, "0", "1", false).fehler, "");
        const long double z = st.bis;
        const long double p = static_cast<long double>(k) / 1000;
        if (k < 250) {
            // The lower tail through erfc, which keeps its relative precision where 1 - erf would
            // cancel. The allowance is wider than near the mean because a relative error in z
            // grows about tenfold in the tail at w = 0,001, where z = -3,09.
            EXPECT_LE(std::fabs(0.5L * std::erfc(-z / std::sqrt(2.0L)) / p - 1), 64 * eps);
        } else if (k > 750) {
            // The upper tail is formed from the integer 1000 - k, so k = 999 gives exactly 1/1000
            // rounded once, without the loss of computing 1 - p.
            EXPECT_LE(std::fabs(0.5L * std::erfc(z / std::sqrt(2.0L)) / (static_cast<long double>(1000 - k) / 1000) - 1),
                      64 * eps);
        } else if (k != 500) {
            // The same idea in the middle: the distance from 1/2 comes from whole numbers and is
            // compared with erf, which is precise for small arguments.
            const long double mitte = static_cast<long double>(k - 500) / 1000;
            EXPECT_LE(std::fabs(0.5L * std::erf(z / std::sqrt(2.0L)) / mitte - 1), 16 * eps);
        } else {
            // Here the distance is 0 and a ratio would divide by it; the bound has to be exactly
            // the mean.
            EXPECT_EQ(z, 0);
        }
    }
    // From n = 25 on, 1/2 + 10^(-n) can't be told from 1/2 in 80 bits, so these pass only if the
    // distance is taken from the typed expression. 10^(-4000) itself still fits the range of the
    // type.
    for (const int n : {10, 25, 300, 4000}) {
        const std::string w = "0,5+10^(-" + std::to_string(n) + ")";
        SCOPED_TRACE(w);
        ASSERT_EQ(stetigInversAufgabe(st, V::normal, w, "0", "1", false).fehler, "");
        const long double mitte = std::pow(10.0L, static_cast<long double>(-n));
        EXPECT_LE(std::fabs(0.5L * std::erf(st.bis / std::sqrt(2.0L)) / mitte - 1), 16 * eps);
    }
}

// A w within 10^(-4931) of 1/2 leaves a bound below the 80-bit range
// beside a mean 0: it is shown as the mean, not refused as a probability
// near 0 or 1; the exponential and chi-square bounds that small stay
// refused, their probability is that close to 0.
TEST_F(StetigeAufgabenTest, BoundBelowTheRangeBesideTheMedian)
{
    // The four distributions with a centre of symmetry, where w near 1/2 means a bound near that
    // centre.
    for (const V art : {V::normal, V::logistisch, V::cauchy, V::student}) {
        // 10^(-4940) leads to a bound that can at most be held with reduced precision, 10^(-4960)
        // to one too small for even that. Both signs are tried because the text must not show "-0"
        // for the lower side.
        for (const char* w : {"0,5+10^(-4940)", "0,5-10^(-4940)", "0,5+10^(-4960)"}) {
            SCOPED_TRACE(w);
            // Student takes the degrees of freedom as first parameter, the others the centre 0.
            const TStetigErgebnis e = stetigInversAufgabe(st, art, w, art == V::student ? "3" : "0", "1", false);
            EXPECT_EQ(e.fehler, "");
            EXPECT_EQ(e.inversBereich1, "P(X <= 0) = 0,500000");
            // Below the smallest normal number, so either 0 or a remainder with reduced precision
            // is accepted.
            EXPECT_LT(std::fabs(st.bis), std::numeric_limits<long double>::min());
        }
    }
    EXPECT_EQ(stetigInversAufgabe(st, V::chiQuadrat, "10^(-2500)", "1", "", false).fehler,
              "Die Wahrscheinlichkeit liegt zu nahe bei 0 oder 1 - die Grenze kann nicht berechnet werden");
}

// One input object passes through the modes in turn, and a field keeps its value until it is set
// again. Inserting or moving a step therefore changes what later modes read.
TEST_F(StetigeAufgabenTest, ConfidenceModes)
{
    // Sample sizes and counts aren't set here, so the defaults of the struct apply, 40 hits in 100
    // draws.
    TKonfidenzEingabe e;
    e.vertrauen = "0,95";
    e.fall = 1;
    TKonfidenzErgebnis r = konfidenzAufgabe(st, e);
    ASSERT_EQ(r.fehler, "");
    EXPECT_EQ(r.ergebnis1.rfind("Konfidenzbereich: [", 0), 0u);
    // The interval isn't centred on h but pulled towards 1/2: the middle is (h + z^2/(2N)) / (1 +
    // z^2/N) = (0,4 + 0,0192)/1,0384 = 0,4037 with z^2 = 3,8415.
    zahlenGleich(r.ergebnis1, {0.3094012864324589L, 0.4979974132089382L});
    EXPECT_EQ(r.balken, 95);

    // Mode 2 truncates h*N (33), mode 4 rounds it (34 would show in the
    // interval, here h = 0,4 gives 40).
    e.fall = 2;
    e.relativ1 = "0,335";
    zahlenGleich(konfidenzAufgabe(st, e).ergebnis1, {0.24563122734128034L, 0.42694656204909476L});

    e.fall = 3;
    // Removes the frequency left by mode 2, because an empty field selects the estimate without a
    // known frequency.
    e.relativ1.clear();
    e.laenge = "0,1";
    r = konfidenzAufgabe(st, e);
    // The size follows from 4 z^2 h(1-h)/l^2. Without a frequency h(1-h) takes its largest value
    // 1/4, which gives 3,8415/0,01 = 384,1; with h = 0,4 below, it is 0,24 and gives 368,8.
    EXPECT_EQ(r.memo.at(0), "Der Stichprobenumfang muss mindestens 384 betragen, damit das Konfidenzintervall nicht "
                            "größer als 0,1 ist.");
    // With no frequency there is nothing to build an interval around, so only the memo is filled.
    EXPECT_EQ(r.ergebnis1, "");
    e.relativ1 = "0,4";
    r = konfidenzAufgabe(st, e);
    EXPECT_THAT(r.memo.at(0), HasSubstr("mindestens 369 betragen"));
    // The interval belongs to the computed size of 369: 0,4*369 = 147,6 counts as 148 hits.
    zahlenGleich(r.ergebnis1, {0.35234346435533037L, 0.4518628590752758L});
    // The ends of the range don't belong to it, so 0,3 itself is refused.
    e.relativ1 = "0,3";
    EXPECT_EQ(konfidenzAufgabe(st, e).fehler,
              "Die Näherungsmethode ist nur für relative Häufigkeiten zwischen 0,3 und 0,7 anwendbar");

    e.fall = 4;
    e.relativ1 = "0,4";
    r = konfidenzAufgabe(st, e);
    zahlenGleich(r.ergebnis1, {0.3512786453112839L, 0.45078321035881913L}, 1e-9L);
    // The question is turned round: size 100 and length 0,1 are given, the level is sought. z =
    // 0,05/sqrt(0,4*0,6/100) = 1,0206 leads to 0,6926, which the text cuts to 0,692.
    EXPECT_EQ(r.memo.at(0), "Bei einer Vertrauenswahrscheinlichkeit von 0,692 ist das Konfidenzintervall nicht größer als 0,1.");

    e.fall = 5;
    e.umfang2 = 200;
    e.absolut2 = 120;
    r = konfidenzAufgabe(st, e);
    zahlenGleich(r.ergebnis2, {0.5308367203926201L, 0.6653942143319266L});
    // The first sample is still 40 in 100, whose interval ends at 0,498; the second begins at
    // 0,531.
    EXPECT_EQ(r.memo.at(0), "Die Konfidenzintervalle sind trennscharf, da sie sich nicht überlappen.");
    // One more hit than draws. The value stays in the input afterwards, which modes 7 and 8 don't
    // mind, as they work from the frequencies.
    e.absolut2 = 201;
    EXPECT_EQ(konfidenzAufgabe(st, e).fehler, "Das Merkmal der 2. Stichprobe kann höchstens 200-mal auftreten");

    e.fall = 7;
    e.relativ1 = "0,4";
    e.relativ2 = "0,6";
    r = konfidenzAufgabe(st, e);
    // The size at which the two intervals just meet: z^2 (sqrt(0,24) + sqrt(0,24))^2 / 0,2^2 =
    // 92,2. The second interval then uses 0,6*92 = 55,2, counted as 55.
    EXPECT_THAT(r.memo.at(0), HasSubstr("mindestens 92 betragen"));
    zahlenGleich(r.ergebnis2, {0.49565975089204156L, 0.692150412073815L});

    e.fall = 8;
    e.relativ2 = "0,5";
    e.umfang2 = 100;
    r = konfidenzAufgabe(st, e);
    zahlenGleich(r.ergebnis1, {0.3517607090977667L, 0.4502597011909063L}, 1e-9L);
    // The level at which two samples of 100 just meet: z = 0,1/(sqrt(0,24/100) + sqrt(0,25/100)) =
    // 1,0102, which gives 0,6876 and is cut to 0,687.
    EXPECT_EQ(r.memo.at(0), "Bei einer Vertrauenswahrscheinlichkeit von 0,687 überlappen sich die Intervalle nicht bzw. nur geringfügig.");

    // Equal frequencies have no finite sample size and no level.
    for (int fall : {7, 8}) {
        e.fall = fall;
        e.relativ2 = "0,4";
        EXPECT_EQ(konfidenzAufgabe(st, e).fehler, "Die relativen Häufigkeiten der beiden Stichproben müssen verschieden sein");
    }
    e.fall = 1;
    for (const char* g : {"1", "0"}) {
        // Both ends are excluded: level 1 would need an infinite z, level 0 an interval without
        // width.
        e.vertrauen = g;
        EXPECT_EQ(konfidenzAufgabe(st, e).fehler, "Die Vertrauenswahrscheinlichkeit muss eine Zahl zwischen 0 und 1 sein");
    }
    // The share is measured against the whole stretch covered by both intervals: they have 0,3 to
    // 0,4 in common out of 0,2 to 0,5, which is 0,1/0,3. Against one interval alone it would be
    // 50%.
    EXPECT_EQ(konfidenzUeberlappung(0.2L, 0.4L, 0.3L, 0.5L),
              "Die Konfidenzintervalle sind nicht trennscharf, da sie sich um 33,3% überlappen.");

    // No hit in 1000 and 1000 hits in 1000: the edge of the interval is 0 or 1.
    e.vertrauen = "0,95";
    e.umfang1 = 1000;
    e.absolut1 = 0;
    // For no hits the upper end is z^2/(N + z^2) = 3,8415/1003,8415 = 0,0038268. The lower end
    // must read 0, not a tiny remainder of either sign.
    EXPECT_EQ(konfidenzAufgabe(st, e).ergebnis1, "Konfidenzbereich: [0 ; 0,00382675848555512]");
    e.absolut1 = 1000;
    r = konfidenzAufgabe(st, e);
    // The mirrored case: the last five characters show that the upper end is printed as a plain 1.
    EXPECT_EQ(r.ergebnis1.substr(r.ergebnis1.size() - 5), " ; 1]");
}

// A relative frequency times the sample size is the count: 0,53*100 = 53
// although it comes out a hair below in binary, so the modes from
// frequencies give the intervals of the modes from counts.
TEST_F(StetigeAufgabenTest, ConfidenceCountsFromFrequenciesAreWhole)
{
    TKonfidenzEingabe e;
    e.vertrauen = "0,9";
    e.fall = 5;
    e.absolut1 = 53;
    e.absolut2 = 59;
    // The reference from mode 5, which takes the counts 53 and 59 directly.
    const TKonfidenzErgebnis zaehlung = konfidenzAufgabe(st, e);
    ASSERT_EQ(zaehlung.fehler, "");
    e.relativ1 = "0,53";
    e.relativ2 = "0,59";
    // Mode 2 handles the first sample alone and mode 6 both, so the second interval exists only in
    // mode 6.
    for (int fall : {2, 6}) {
        SCOPED_TRACE(fall);
        e.fall = fall;
        const TKonfidenzErgebnis r = konfidenzAufgabe(st, e);
        // Must be fatal: with an empty text find returns npos and substr would throw.
        ASSERT_EQ(r.fehler, "");
        // Compares from the bracket on, leaving out the label in front, which isn't part of what
        // is tested here.
        EXPECT_EQ(r.ergebnis1.substr(r.ergebnis1.find('[')), zaehlung.ergebnis1.substr(zaehlung.ergebnis1.find('[')));
        if (fall == 6) {
            EXPECT_EQ(r.ergebnis2, zaehlung.ergebnis2);
        }
    }
}

// The counts, the range of the approximation and the equality of two
// frequencies are decided on the typed frequencies: 0,53 - 10^(-22) of 100
// is 52 draws, not the 53 its 80-bit value gives; 0,3 + 10^(-22) lies
// within (0,3; 0,7); 0,4 and 0,4 + 10^(-22) differ, by too little for any
// sample size.
TEST_F(StetigeAufgabenTest, ConfidenceOnTheTypedFrequencies)
{
    TKonfidenzEingabe e;
    e.vertrauen = "0,9";
    e.fall = 1;
    e.absolut1 = 52;
    // The reference for 52 hits, taken from the mode that reads whole counts.
    const TKonfidenzErgebnis zweiundfuenfzig = konfidenzAufgabe(st, e);
    ASSERT_EQ(zweiundfuenfzig.fehler, "");
    e.fall = 2;
    e.relativ1 = "0,53-10^(-22)";
    TKonfidenzErgebnis r = konfidenzAufgabe(st, e);
    ASSERT_EQ(r.fehler, "");
    // Modes 1 and 2 share the label too, so the whole text can be compared.
    EXPECT_EQ(r.ergebnis1, zweiundfuenfzig.ergebnis1);

    e.fall = 3;
    e.laenge = "0,1";
    e.relativ1 = "0,3+10^(-22)";
    // Only acceptance matters here: in 80 bits this value can't be told from 0,3, which is
    // refused.
    EXPECT_EQ(konfidenzAufgabe(st, e).fehler, "");
    e.relativ1 = "0,7-10^(-22)";
    EXPECT_EQ(konfidenzAufgabe(st, e).fehler, "");
    e.relativ1 = "0,7";
    EXPECT_EQ(konfidenzAufgabe(st, e).fehler,
              "Die Näherungsmethode ist nur für relative Häufigkeiten zwischen 0,3 und 0,7 anwendbar");

    e.fall = 7;
    e.relativ1 = "0,4";
    e.relativ2 = "0,4+10^(-22)";
    // The size grows with the inverse square of the difference: 10^(-22) asks for a number of
    // draws around 10^44. This has to be reported as too large and not as equal frequencies.
    EXPECT_EQ(konfidenzAufgabe(st, e).fehler, "Der Stichprobenumfang ist zu groß");
    // Equality is one of value and not of spelling: 2/5 is exactly 0,4.
    e.relativ2 = "2/5";
    EXPECT_EQ(konfidenzAufgabe(st, e).fehler, "Die relativen Häufigkeiten der beiden Stichproben müssen verschieden sein");
}

// The inputs after the side are the mean and standard deviation under the hypothesis, the
// significance level and the sample mean. The standard deviation is limited to 50 here, while the
// range task accepts up to 5000.
TEST_F(StetigeAufgabenTest, NormalMeanTestRegionsAndTypeTwoTable)
{
    TMittelwertTestErgebnis r = normalTestAufgabe(st, S::links, "100", "15", "0,05", "75", true);
    ASSERT_EQ(r.test.fehler, "");
    // The critical value is 100 - 1,644854*15 = 75,3272; the sample mean 75 lies just below it, so
    // the deviation is significant.
    zahlenGleich(r.test.bereiche.bereich1, {75.327196L}, 1e-7L);
    EXPECT_NEAR(static_cast<double>(st.von), 75.32719559572791, 1e-9);
    zahlenGleich(r.test.bereiche.fehlerArt1, {0.05L});
    EXPECT_EQ(r.test.testergebnis.at(1),
              "Der Stichprobenmittelwert 75 ist signifikant kleiner als der Erwartungswert 100 der Grundgesamtheit");
    EXPECT_EQ(r.art, A::schraffiereLinks);
    EXPECT_EQ(r.test.balkenNiveau, 5);

    r = normalTestAufgabe(st, S::zweiseitig, "100", "15", "0,05", "100", false);
    const TFehlerArt2Tabelle& t = r.test.fehlerArt2;
    // A heading and eleven assumed true means, with the mean of the hypothesis in the middle at
    // row 6.
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[0][0], "Tatsächlicher Erwartungswert");
    // A two-sided test misses a shift to the left as often as an equal shift to the right, so rows
    // at the same distance from row 6 must agree.
    for (std::size_t k = 1; k <= 5; ++k)
        zahlenGleich(t[6 - k][1], zahlen(t[6 + k][1]), 1e-12L);
    // If the hypothesis is true, it is kept with probability 1 - 0,05.
    zahlenGleich(t[6][1], {0.95L});
    EXPECT_EQ(r.art, A::schraffiereMittig);

    for (auto [s, meldung] : {std::pair{"50,01", "Die Standardabweichung muss eine positive Zahl kleiner oder gleich 50 sein"},
                              {"0", "Die Standardabweichung muss eine positive Zahl kleiner oder gleich 50 sein"}})
        EXPECT_EQ(normalTestAufgabe(st, S::links, "100", s, "0,05", "75", true).test.fehler, meldung);
    EXPECT_EQ(normalTestAufgabe(st, S::links, "100", "50", "0,51", "75", true).test.fehler,
              "Das Signifikanzniveau muss größer als 0 und höchstens 0,5 sein");
    EXPECT_EQ(normalTestAufgabe(st, S::links, "100", "50", "0,05", "", true).test.fehler,
              "Ungültige Eingabe beim Stichprobenmittelwert");
}

// The inputs are rank sum and size of the first sample, then of the second, then the level. The
// two rank sums must add up to the sum of all ranks.
TEST_F(StetigeAufgabenTest, WilcoxonRegionsDecisionsAndChecks)
{
    TMittelwertTestErgebnis r = wilcoxonAufgabe(st, S::zweiseitig, "80", "10", "130", "10", "0,05", true);
    ASSERT_EQ(r.test.fehler, "");
    // For sizes 10 and 10 the first rank sum has mean 10*21/2 = 105 and variance 10*10*21/12 =
    // 175, so the limits are 105 -/+ 1,959964*13,2288. The value 80 lies inside and nothing is
    // rejected.
    zahlenGleich(r.test.bereiche.bereich2, {79.072114L, 130.927886L}, 1e-7L);
    EXPECT_NEAR(static_cast<double>(st.von), 79.07211359131887, 1e-9);
    EXPECT_NEAR(static_cast<double>(st.bis), 130.92788640868113, 1e-9);
    EXPECT_THAT(r.test.testergebnis.at(0), HasSubstr("kann nicht signifikant abgelehnt werden."));
    EXPECT_EQ(r.test.erlaeuterung.at(0), "");
    r = wilcoxonAufgabe(st, S::links, "80", "10", "130", "10", "0,05", true);
    // One-sided, the limit moves inwards to 105 - 1,644854*13,2288 = 83,24, and the same rank sum
    // of 80 now falls into the rejection region.
    EXPECT_NEAR(static_cast<double>(st.von), 83.24063179991897, 1e-9);
    EXPECT_EQ(r.test.testergebnis.at(0), "Die Behauptung, die 1. Rangsumme sei nicht kleiner, kann signifikant abgelehnt werden.");
    // Samples of 4 and 5 are accepted as input but are too small for the approximation, so a
    // result comes with a warning instead of an error.
    r = wilcoxonAufgabe(st, S::rechts, "20", "4", "25", "5", "0,05", false);
    EXPECT_EQ(r.test.erlaeuterung.at(0),
              "Das Testergebnis ist nicht solide, da die Bedingung für die Stichprobenumfänge nicht erfüllt ist");
    EXPECT_EQ(r.art, A::schraffiereLinks);

    // Tied values share averaged ranks, which makes halves possible but no other fractions. Both
    // rank sum messages end this way.
    const std::string form = " muss eine natürliche Zahl oder von der Form 1,5 oder 2,5 oder 3,5 oder ... sein";
    struct Fall {
        const char* s1;
        const char* n1;
        const char* s2;
        const char* n2;
        const char* niveau;
        std::string meldung;
    };
    // Ranks 1 to 9 add up to 9*10/2 = 45, so 20 and 25 fit and 20 and 26 contradict each other.
    for (const Fall& f : {Fall{"20", "3", "25", "5", "0,05", "Umfang n1 muss eine natürliche Zahl größer als 3 sein"},
                          Fall{"20", "4,5", "25", "5", "0,05", "Umfang n1 muss eine natürliche Zahl größer als 3 sein"},
                          Fall{"20", "4", "25", "x", "0,05", "Umfang n2 muss eine natürliche Zahl größer als 3 sein"},
                          Fall{"12,25", "4", "25", "5", "0,05", "Rangsumme s1" + form},
                          Fall{"20", "4", "1", "5", "0,05", "Rangsumme s2" + form},
                          Fall{"20", "4", "25", "5", "0", "Das Signifikanzniveau muss größer 0 und höchstens 0,5 sein"},
                          Fall{"20", "4", "26", "5", "0,05",
                               "Die Angaben widersprechen sich. Es muss gelten: (n1+n2+1)*(n1+n2)/2=s1+s2"}})
        EXPECT_EQ(wilcoxonAufgabe(st, S::links, f.s1, f.n1, f.s2, f.n2, f.niveau, true).test.fehler, f.meldung);
    // Half rank sums are accepted: 12,5 + 32,5 = 45.
    EXPECT_EQ(wilcoxonAufgabe(st, S::links, "12,5", "4", "32,5", "5", "0,05", true).test.fehler, "");
}

// The limits are the hypothesis mean -/+ quantile times the standard error s/sqrt(n), with n - 1
// degrees of freedom for one sample and n1 + n2 - 2 for two.
TEST_F(StetigeAufgabenTest, TTestsUseTheTQuantile)
{
    TMittelwertTestErgebnis r = studentTestAufgabe(st, S::links, "16", "47", "4", "0,05", "50", true);
    ASSERT_EQ(r.test.fehler, "");
    // The standard error is 4/sqrt(16) = 1, so the quantile is subtracted unchanged; a normal
    // quantile would give 1,645 instead of 1,753.
    EXPECT_NEAR(static_cast<double>(st.von), 50 - 1.7530503556925547, 1e-10);
    EXPECT_EQ(r.freiheitsgrad, 15);
    EXPECT_EQ(r.test.testergebnis.at(1),
              "Der Stichprobenmittelwert 47 ist signifikant kleiner als der Erwartungswert 50 der Grundgesamtheit");
    r = studentTestAufgabe(st, S::zweiseitig, "10", "50", "3", "0,05", "50", false);
    EXPECT_NEAR(static_cast<double>(st.bis), 50 + 2.2621571627409915 * 3 / std::sqrt(10.0), 1e-10);
    for (const char* n : {"1", "2,5", "1001"})
        EXPECT_EQ(studentTestAufgabe(st, S::links, n, "47", "4", "0,05", "50", true).test.fehler,
                  "Der Stichprobenumfang muss eine natürliche Zahl von 2 bis 1000 sein");
    EXPECT_EQ(studentTestAufgabe(st, S::links, "16", "47", "1000,5", "0,05", "50", true).test.fehler,
              "Die Standardabweichung muss eine positive Zahl kleiner oder gleich 1000 sein");
    // A standard deviation of exactly 1000 passes, so the message comes from the empty mean;
    // together with 1000,5 above this fixes the limit as inclusive.
    EXPECT_EQ(studentTestAufgabe(st, S::links, "16", "47", "1000", "0,05", "", true).test.fehler,
              "Ungültige Eingabe beim Erwartungswert der Grundgesamtheit");

    // Two samples: f = 2 sqrt(0,2), 18 degrees of freedom; the drawing's
    // density has the scale f, so its 97,5 % point is f t_q.
    r = studentTestZweiAufgabe(st, S::zweiseitig, {"10", "5", "2"}, {"10", "3", "2"}, "0,05", true);
    ASSERT_EQ(r.test.fehler, "");
    const long double f = 2 * std::sqrt(0.2L);
    EXPECT_NEAR(static_cast<double>(st.stAbweichung), static_cast<double>(f), 1e-15);
    EXPECT_NEAR(static_cast<double>(st.bis), static_cast<double>(f) * 2.10092204024096, 1e-10);
    EXPECT_EQ(r.freiheitsgrad, 18);
    // The difference 5 - 3 = 2 exceeds the limit 0,8944*2,1009 = 1,879.
    EXPECT_EQ(r.test.testergebnis.at(1), "Der Mittelwert der Stichprobe A unterscheidet sich signifikant vom Mittelwert der Stichprobe B");
    // The density is centred at 0, the difference expected under the hypothesis, with 18 degrees
    // of freedom and the scale f.
    EXPECT_EQ(r.dichte, tTestDichte(18, 0, f));
    // The messages number the faulty sample, so errors are placed in the first and in the second
    // in turn.
    EXPECT_EQ(studentTestZweiAufgabe(st, S::rechts, {"10", "5", "2"}, {"1", "3", "2"}, "0,05", true).test.fehler,
              "Der 2. Stichprobenumfang muss eine natürliche Zahl von 2 bis 1000 sein");
    EXPECT_EQ(studentTestZweiAufgabe(st, S::rechts, {"10", "5", "0"}, {"10", "3", "2"}, "0,05", true).test.fehler,
              "Die 1. Standardabweichung muss eine positive Zahl kleiner oder gleich 1000 sein");
    EXPECT_EQ(studentTestZweiAufgabe(st, S::rechts, {"10", "a", "1"}, {"10", "3", "2"}, "0,05", true).test.fehler,
              "Ungültige Eingabe beim 1. Mittelwert");
}

} // namespace

}  // namespace test_stetigeAufgabenTest
