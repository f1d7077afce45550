// Quotients whose denominator has no real zero but nearly a double one,
// typed with more digits than 80 bits hold: 1/(x^2+2*x+1+2*10^(-20)) and
// its counterparts at 10^(-9) and 10^12. Rounded, the denominator is
// (x+1)^2, whose derivatives have no zero; the high point (-1; 5*10^19)
// and the two inflection points lie where the exact one says. References:
// mpmath at 60 digits (f = 1/((x+s)^2+e): the high point (-s; 1/e), the
// inflection points -s -+ sqrt(e/3) with the value 3/(4e)).

#include "calculus/diffUnit.h"

#include "symbolic/Inttermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/termBaum.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace test_fastDoppelteNennerTest {

namespace {

using B = TBerechnungAnalysis;
using A = TPunktArt;
using ::testing::Contains;
using ::testing::Not;

// x lies within a few units of the last place of the reference (x87
// functions differ in the last bits between makers).
bool nahe(long double x, const char* referenz)
{
    const long double r = std::strtold(referenz, nullptr);
    const long double einheit = std::nextafter(std::fabs(r), HUGE_VALL) - std::fabs(r);
    return std::fabs(x - r) <= 4 * einheit;
}

// The points of one kind the sketch listed.
std::vector<TPunkt> punkte(TDiffMethoden& m, A art)
{
    std::vector<TPunkt> v;
    for (int i = 0; i < m.punktListe.count(); ++i) {
        const TPunkt& p = static_cast<const TTPunkt*>(m.punktListe.getElemN(i))->punkt;
        if (p.art == art)
            v.push_back(p);
    }
    return v;
}

struct Fall {
    const char* term;
    // the high point and the inflection points left (left to right
    // curve) and right
    const char* hx;
    const char* hy;
    const char* lx;
    const char* rx;
    const char* wy;
};

const Fall faelle[] = {
    {"1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))", "-1e-9", "5e37", "-1.000000000081649658092772603273242802490e-9",
     "-9.999999999183503419072273967267571975097e-10", "3.75e37"},
    {"1/(x^2+2*x+1+2*10^(-20))", "-1", "5e19", "-1.000000000081649658092772603273242802490",
     "-0.9999999999183503419072273967267571975097", "3.75e19"},
    {"1/(x^2+2*10^12*x+10^24+20000)", "-1e12", "5e-5", "-1000000000081.649658092772603273242802490",
     "-999999999918.3503419072273967267571975097", "3.75e-5"},
    // the same numbers typed as decimals and whole numbers, whose leaves
    // hold them rounded to 15 digits
    {"1/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)", "-1e-9", "5e37",
     "-1.000000000081649658092772603273242802490e-9", "-9.999999999183503419072273967267571975097e-10", "3.75e37"},
    {"1/(x^2+2*x+1,00000000000000000002)", "-1", "5e19", "-1.000000000081649658092772603273242802490",
     "-0.9999999999183503419072273967267571975097", "3.75e19"},
    {"1/(x^2+2000000000000*x+1000000000000000000020000)", "-1e12", "5e-5",
     "-1000000000081.649658092772603273242802490", "-999999999918.3503419072273967267571975097", "3.75e-5"},
    // e = 2*10^(-19): -1 -+ sqrt(e/3), 3/(4e)
    {"1/(x^2+2*x+1,0000000000000000002)", "-1", "5e18", "-1.000000000258198889747161125678617693318826640722",
     "-0.9999999997418011102528388743213823066811733592778", "3.75e18"},
};

} // namespace

TEST(FastDoppelteNenner, HighPointAndInflectionPointsAtEveryScale)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        AnalysisKlick k(B::berechneUntersuchung, f.term, "-5", "5");
        EXPECT_FALSE(k.hat("Es konnten keine Nullstellen der 1. Ableitung berechnet werden."));
        const std::vector<TPunkt> hoch = punkte(k.m, A::Hochpunkt);
        ASSERT_EQ(hoch.size(), 1U);
        EXPECT_TRUE(nahe(hoch[0].v.x, f.hx)) << static_cast<double>(hoch[0].v.x);
        EXPECT_TRUE(nahe(hoch[0].v.y, f.hy)) << static_cast<double>(hoch[0].v.y);
        EXPECT_TRUE(punkte(k.m, A::Tiefpunkt).empty());
        const std::vector<TPunkt> links = punkte(k.m, A::WendepunktLR);
        const std::vector<TPunkt> rechts = punkte(k.m, A::WendepunktRL);
        ASSERT_EQ(links.size(), 1U);
        ASSERT_EQ(rechts.size(), 1U);
        EXPECT_TRUE(nahe(links[0].v.x, f.lx)) << static_cast<double>(links[0].v.x);
        EXPECT_TRUE(nahe(rechts[0].v.x, f.rx)) << static_cast<double>(rechts[0].v.x);
        EXPECT_TRUE(nahe(links[0].v.y, f.wy)) << static_cast<double>(links[0].v.y);
        EXPECT_TRUE(nahe(rechts[0].v.y, f.wy)) << static_cast<double>(rechts[0].v.y);
    }
}

// The numeric sketch in an interval around the vertex finds the same points
// from the exact quotient; Newton's search on the rounded derivative trees
// found none.
TEST(FastDoppelteNenner, NumericSketchFindsTheSamePointsInItsInterval)
{
    const std::map<std::string, std::pair<const char*, const char*>> intervalle = {
        {"-1e-9", {"-0,000000005", "0,000000005"}},
        {"-1", {"-5", "5"}},
        {"-1e12", {"-1000000000100", "-999999999900"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        const auto& [li, re] = intervalle.at(f.hx);
        AnalysisKlick k(B::berechneUntersuchungNumerisch, f.term, li, re);
        const std::vector<TPunkt> hoch = punkte(k.m, A::Hochpunkt);
        ASSERT_EQ(hoch.size(), 1U);
        EXPECT_TRUE(nahe(hoch[0].v.x, f.hx)) << static_cast<double>(hoch[0].v.x);
        EXPECT_TRUE(nahe(hoch[0].v.y, f.hy)) << static_cast<double>(hoch[0].v.y);
        const std::vector<TPunkt> links = punkte(k.m, A::WendepunktLR);
        const std::vector<TPunkt> rechts = punkte(k.m, A::WendepunktRL);
        ASSERT_EQ(links.size(), 1U);
        ASSERT_EQ(rechts.size(), 1U);
        EXPECT_TRUE(nahe(links[0].v.x, f.lx)) << static_cast<double>(links[0].v.x);
        EXPECT_TRUE(nahe(rechts[0].v.x, f.rx)) << static_cast<double>(rechts[0].v.x);
    }
}

// An interval that ends between two extremes: the point inside keeps the
// kind the change of sign of f' gives it, tested against the zero of f'
// beyond the interval's end (without it, the high point at
// -1 + sqrt(2)*10^(-10) read as a saddle point). The zero at -1, which the
// rounded 1/(x+1) loses, is found in the interval as well.
TEST(FastDoppelteNenner, NumericSketchOfAnIntervalEndingBetweenTwoExtremes)
{
    const std::vector<std::tuple<const char*, std::vector<const char*>, std::vector<const char*>>> faelle = {
        {"-1", {"(-1;0) Schnittpunkt mit der x-Achse", "(-0,999999999858579;3535533905,93274) Hochpunkt"}, {"Tiefpunkt"}},
        {"-0,9999999999", {"(-0,999999999858579;3535533905,93274) Hochpunkt"}, {"Tiefpunkt", "Schnittpunkt mit der x-Achse", "Sattelpunkt"}},
    };
    for (const auto& [li, zeilen, fehlend] : faelle) {
        SCOPED_TRACE(li);
        AnalysisKlick k(B::berechneUntersuchungNumerisch, "(x+1)/(x^2+2*x+1+2*10^(-20))", li, "5");
        for (const char* z : zeilen)
            EXPECT_THAT(k.a.loesungsweg, Contains(z));
        for (const char* w : fehlend)
            EXPECT_THAT(k.a.loesungsweg, Not(Contains(::testing::HasSubstr(w))));
    }
}

// A high point 10^(-15) beside two poles: the numeric sketch lists it as
// a point of its own, not as one at a removable gap (which the digits the
// gaps are shown with made it).
TEST(FastDoppelteNenner, NumericSketchKeepsAPointBesideTwoPolesApart)
{
    AnalysisKlick k(B::berechneUntersuchungNumerisch, "1/(x^2-2*x+1-10^(-30))", "0", "2");
    EXPECT_THAT(k.a.loesungsweg, Contains("(1;-10^30) Hochpunkt"));
}

// The extremes of (x+s)/((x+s)^2+c) lie sqrt(c) beside -s with the values
// +-1/(2*sqrt(c)) (mpmath): where sqrt(c) is far below the rounding of
// the position (10^(-50) beside -1), the value comes from where the
// extreme is, not from the position's 128 bits (6,8*10^38 = 1/2^(-129)).
TEST(FastDoppelteNenner, ExtremesFarBelowThePositionsRoundingKeepTheirValue)
{
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"(x+1)/(x^2+2*x+1+2*10^(-100))", "(-1;3,53553390593274*10^49) Hochpunkt"},
        {"(x+10^12)/(x^2+2*10^12*x+10^24+2*10^(-76))", "(-1000000000000;3,53553390593274*10^37) Hochpunkt"},
        {"(x+10^(-9))/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-120))", "(-10^(-9);3,53553390593274*10^59) Hochpunkt"},
    };
    for (const auto& [term, zeile] : faelle) {
        SCOPED_TRACE(term);
        AnalysisKlick k(B::berechneUntersuchung, term, "-5", "5");
        EXPECT_THAT(k.a.loesungsweg, Contains(zeile));
    }
}

// The extreme values task shows the point with its value computed exactly
// and rounded once; a coefficient the solver holds (1,01) keeps its answer.
TEST(FastDoppelteNenner, ExtremeValuesTaskShowsTheHighPoint)
{
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))", "(-10^(-9);5*10^37) Hochpunkt"},
        {"1/(x^2+2*x+1+2*10^(-20))", "(-1;5*10^19) Hochpunkt"},
        {"1/(x^2+2*10^12*x+10^24+20000)", "(-1000000000000;5*10^(-5)) Hochpunkt"},
        {"1/(x^2+2*x+1,00000000000000000002)", "(-1;5*10^19) Hochpunkt"},
        {"1/(x^2+2000000000000*x+1000000000000000000020000)", "(-1000000000000;5*10^(-5)) Hochpunkt"},
        {"1/(x^2+2*x+1,01)", "(-1;100) Hochpunkt"},
    };
    for (const auto& [term, zeile] : faelle) {
        SCOPED_TRACE(term);
        AnalysisKlick k(B::berechneExtremwerte, term, "-5", "5");
        EXPECT_THAT(k.a.loesungsweg, Contains(zeile));
        EXPECT_THAT(k.a.ergebnisse, Not(Contains("Es konnten keine Extrempunkte berechnet werden.")));
    }
}

// The tangents at the inflection points: slope f'(x1) = 2*sqrt(e/3)*9/(16*e^2)
// (-+), not that of the rounded 1/(x+1)^2 (3,67*10^30 at 1).
TEST(FastDoppelteNenner, InflectionTangentsFromTheExactDerivative)
{
    const std::vector<std::pair<const char*, std::vector<const char*>>> faelle = {
        {"1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))",
         {"Wendetangente: y=2,29639663385923*10^56x+2,29639663442173*10^47",
          "Wendetangente: y=-2,29639663385923*10^56x-2,29639663329673*10^47"}},
        {"1/(x^2+2*x+1+2*10^(-20))",
         {"Wendetangente: y=2,29639663385923*10^29x+2,29639663442173*10^29",
          "Wendetangente: y=-2,29639663385923*10^29x-2,29639663329673*10^29"}},
        {"1/(x^2+2*10^12*x+10^24+20000)",
         {"Wendetangente: y=2,29639663385923*10^(-7)x+229639,663442173",
          "Wendetangente: y=-2,29639663385923*10^(-7)x-229639,663329673"}},
        {"1/(x^2+2*x+1,00000000000000000002)",
         {"Wendetangente: y=2,29639663385923*10^29x+2,29639663442173*10^29",
          "Wendetangente: y=-2,29639663385923*10^29x-2,29639663329673*10^29"}},
        {"1/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)",
         {"Wendetangente: y=2,29639663385923*10^56x+2,29639663442173*10^47",
          "Wendetangente: y=-2,29639663385923*10^56x-2,29639663329673*10^47"}},
    };
    for (const auto& [term, zeilen] : faelle) {
        SCOPED_TRACE(term);
        AnalysisKlick k(B::berechneWendetangenten, term, "-5", "5");
        for (const char* z : zeilen)
            EXPECT_THAT(k.a.loesungsweg, Contains(z));
    }
}

// The fields show the functions the points come from: f = z/n and
// f^(k) = Z_k/n^(k+1) with their exact coefficients (multiplied out by
// sympy), for either spelling of the number; the rounded tree wrote
// 1/(1+x)^2, (-2)/(1+x)^3, ... beside the high point. A coefficient the
// solver holds keeps the tree's fields.
TEST(FastDoppelteNenner, FieldsShowTheExactFunctionAndDerivatives)
{
    const std::string n1 = "(x^2+2*x+1,00000000000000000002)";
    const std::string n12 = "(x^2+2000000000000*x+1000000000000000000020000)";
    struct FeldFall {
        B aufgabe;
        const char* term;
        std::vector<std::pair<const char*, std::string>> felder;
    };
    const std::vector<FeldFall> faelle = {
        {B::berechneUntersuchung,
         "1/(x^2+2*x+1+2*10^(-20))",
         {{"LabeledEditVereinfachteFunktion", "1/" + n1},
          {"LabeledEditAbleitung1", "(-2*x-2)/" + n1 + "^2"},
          {"LabeledEditAbleitung2", "(6*x^2+12*x+5,99999999999999999996)/" + n1 + "^3"},
          {"LabeledEditAbleitung3", "(-24*x^3-72*x^2-71,99999999999999999952*x-23,99999999999999999952)/" + n1 + "^4"}}},
        {B::berechneUntersuchung,
         "1/(x^2+2*x+1,00000000000000000002)",
         {{"LabeledEditVereinfachteFunktion", "1/" + n1},
          {"LabeledEditAbleitung1", "(-2*x-2)/" + n1 + "^2"},
          {"LabeledEditAbleitung2", "(6*x^2+12*x+5,99999999999999999996)/" + n1 + "^3"}}},
        {B::berechneExtremwerte,
         "1/(x^2+2*10^12*x+10^24+20000)",
         {{"LabeledEditVereinfachteFunktion", "1/" + n12},
          {"LabeledEditAbleitung1", "(-2*x-2000000000000)/" + n12 + "^2"},
          {"LabeledEditAbleitung2", "(6*x^2+12000000000000*x+5999999999999999999960000)/" + n12 + "^3"}}},
        {B::berechneWendetangenten,
         "1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))",
         {{"LabeledEditVereinfachteFunktion", "1/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)"},
          {"LabeledEditAbleitung1",
           "(-2*x-0,000000002)/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)^2"}}},
        {B::berechneUntersuchung,
         "1/(x^2+2*x+1,01)",
         {{"LabeledEditAbleitung1", "(-2)/(1,01+2*x+x^2)^2-2*x/(1,01+2*x+x^2)^2"}}},
    };
    for (const FeldFall& f : faelle) {
        SCOPED_TRACE(f.term);
        AnalysisKlick k(f.aufgabe, f.term, "-5", "5");
        for (const auto& [feld, text] : f.felder)
            EXPECT_EQ(k.a.text(feld), text) << feld;
    }
}

// A numerator with a zero where the denominator nearly has a double one:
// the zero at -1 that the rounded 1/(x+1) loses, and the extremes at
// -1 -+ sqrt(2)*10^(-10) with the values -+1/(2*sqrt(2*10^(-20))).
TEST(FastDoppelteNenner, ZeroAndExtremesOfANumeratorBesideTheVertex)
{
    AnalysisKlick k(B::berechneUntersuchung, "(x+1)/(x^2+2*x+1+2*10^(-20))", "-5", "5");
    for (const char* z : {"(-1;0) Schnittpunkt mit der x-Achse", "(-1,00000000014142;-3535533905,93274) Tiefpunkt",
                          "(-0,999999999858579;3535533905,93274) Hochpunkt"})
        EXPECT_THAT(k.a.loesungsweg, Contains(z));
}

// The zeros task: the zero of the numerator beside the denominator's
// vertex, which the rounded tree 1/(x+s) loses where the numbers are typed
// as long decimals or whole numbers.
TEST(FastDoppelteNenner, ZerosTaskFindsTheNumeratorsZeroForEverySpelling)
{
    const std::vector<std::pair<const char*, const char*>> faelle = {
        {"(x+1)/(x^2+2*x+1+2*10^(-20))", "-1"},
        {"(x+1)/(x^2+2*x+1,00000000000000000002)", "-1"},
        {"(x+0,000000001)/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)", "-10^(-9)"},
        {"(x+10^12)/(x^2+2000000000000*x+1000000000000000000020000)", "-1000000000000"},
    };
    for (const auto& [term, nullstelle] : faelle) {
        SCOPED_TRACE(term);
        AnalysisKlick k(B::berechneNullstellen, term, "-5", "5");
        EXPECT_EQ(k.a.ergebnisse,
                  (std::vector<std::string>{"Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:",
                                            nullstelle}));
    }
}

// The gaps of the numeric sketch in an interval: a denominator with exact
// coefficients has them from its exact zeros. Newton's search on its 80-bit
// values found, where two zeros lie 10^(-15) of their size apart, one false
// removable gap at 1 (0,99999999706), none at 10^12 and twenty false ones
// at 10^(-9) beside the vertex, where the rounding of x^2 alone exceeds the
// denominator's values. References: the zeros s -+ 10^(-15)*s, exact.
TEST(FastDoppelteNenner, NumericGapsOfATypedPolynomialDenominatorAreItsExactZeros)
{
    struct GapFall {
        const char* term;
        long double li, re;
        std::vector<const char*> luecken;
    };
    const std::vector<GapFall> faelle = {
        {"1/(x^2-2*10^(-9)*x+10^(-18)-10^(-48))", 0, 2e-9L, {"9.99999999999999e-10", "1.000000000000001e-9"}},
        {"1/(x^2-2*10^(-9)*x+10^(-18)-10^(-48))", 0, 1e-9L, {"9.99999999999999e-10"}},
        {"1/(x^2-2*x+1-10^(-30))", 0, 2, {"0.999999999999999", "1.000000000000001"}},
        {"1/(x^2-2*x+1-10^(-30))", 1, 2, {"1.000000000000001"}},
        {"1/(x^2-2*10^12*x+10^24-10^(-6))", 999999999500, 1000000000500, {"999999999999.999", "1000000000000.001"}},
        {"1/(x^2-2*10^12*x+10^24-10^(-6))", 999999999500, 999999999999.99L, {}},
        // no real zero beside the vertex: no gap at any scale
        {"1/(x^2+2*10^(-9)*x+10^(-18)+10^(-48))", -2e-9L, 0, {}},
        {"1/(x^2+2*x+1+10^(-30))", -2, 0, {}},
        {"1/(x^2+2*10^12*x+10^24+10^(-6))", -1000000000500, -999999999500, {}},
        // a whole-number denominator as before
        {"1/(x^2-4)", -5, 5, {"-2", "2"}},
    };
    TDiffMethoden m;
    for (const GapFall& f : faelle) {
        std::ostringstream fall;
        fall << f.term << " in [" << static_cast<double>(f.li) << "; " << static_cast<double>(f.re) << "]";
        SCOPED_TRACE(fall.str());
        const auto l = m.definitionsLueckenNumerisch(*diffBaum(f.term, "x"), f.li, f.re);
        ASSERT_EQ(l->count(), static_cast<int>(f.luecken.size()));
        for (int i = 0; i < l->count(); ++i) {
            const long double x = static_cast<const TTPunkt*>(l->getElemN(i))->punkt.v.x;
            EXPECT_TRUE(nahe(x, f.luecken[static_cast<std::size_t>(i)])) << static_cast<double>(x);
        }
    }
}

// The integral and the area of a quotient whose digits 80 bits do not hold,
// for each spelling of its numbers at each scale. Typed as a long decimal
// or a whole number, the rounded tree 1/(x+s)^2 has a gap at -s that the
// function has not, and (x+s)/(x^2+2*s*x+s^2+e) has no zero there.
// References: mpmath at 60 digits; the integral in [-2s; 0] is
// 2*atan(s/sqrt(e))/sqrt(e), and so is the area of (x+2s)/((x+s)^2+e)
// there, 22214414688,79183123507940... at every scale.
TEST(FastDoppelteNenner, IntegralAndAreaAlikeForEverySpelling)
{
    struct IntegralFall {
        B aufgabe;
        const char* term;
        const char* li;
        const char* re;
        std::vector<std::string> zeilen;
    };
    const std::string wert = "Wert des bestimmten Integrals: ";
    const std::string flaeche = "Fläche im Intervall ";
    const std::string inhalt = " mit dem Inhalt 22214414688,7918";
    const std::vector<IntegralFall> faelle = {
        {B::berechneBestimmtesIntegral, "1/(x^2+2*x+1+2*10^(-20))", "-2", "0", {wert + "22214414688,7918"}},
        {B::berechneBestimmtesIntegral, "1/(x^2+2*x+1,00000000000000000002)", "-2", "0", {wert + "22214414688,7918"}},
        {B::berechneBestimmtesIntegral, "1/(x^2+2*10^12*x+10^24+20000)", "-2000000000000", "0",
         {wert + "0,0222144146887918"}},
        {B::berechneBestimmtesIntegral, "1/(x^2+2000000000000*x+1000000000000000000020000)", "-2000000000000", "0",
         {wert + "0,0222144146887918"}},
        {B::berechneBestimmtesIntegral, "1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))", "-0,000000002", "0",
         {wert + "2,22144146887918*10^19"}},
        {B::berechneBestimmtesIntegral, "1/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)",
         "-0,000000002", "0", {wert + "2,22144146887918*10^19"}},
        {B::berechneFlaecheImIntervall, "(x+2)/(x^2+2*x+1+2*10^(-20))", "-2", "0",
         {"-2", flaeche + "[-2;0]" + inhalt}},
        {B::berechneFlaecheImIntervall, "(x+2)/(x^2+2*x+1,00000000000000000002)", "-2", "0",
         {"-2", flaeche + "[-2;0]" + inhalt}},
        {B::berechneFlaecheImIntervall, "(x+2*10^12)/(x^2+2*10^12*x+10^24+20000)", "-2000000000000", "0",
         {"-2000000000000", flaeche + "[-2000000000000;0]" + inhalt}},
        {B::berechneFlaecheImIntervall, "(x+2000000000000)/(x^2+2000000000000*x+1000000000000000000020000)",
         "-2000000000000", "0", {"-2000000000000", flaeche + "[-2000000000000;0]" + inhalt}},
        {B::berechneFlaecheImIntervall, "(x+2*10^(-9))/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))", "-0,000000002", "0",
         {"-2*10^(-9)", flaeche + "[-2*10^(-9);0]" + inhalt}},
        {B::berechneFlaecheImIntervall,
         "(x+0,000000002)/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)", "-0,000000002", "0",
         {"-2*10^(-9)", flaeche + "[-2*10^(-9);0]" + inhalt}},
    };
    for (const IntegralFall& f : faelle) {
        SCOPED_TRACE(f.term);
        AnalysisKlick k(f.aufgabe, f.term, f.li, f.re);
        EXPECT_THAT(k.a.meldungen, ::testing::IsEmpty());
        for (const std::string& z : f.zeilen)
            EXPECT_THAT(k.zeilen(), Contains(z));
    }
}

// The area of a quotient whose rounded tree cancels the zero of its
// numerator: (x+1)/(x^2+2*x+1,00000000000000000002) reads as 1/(x+1). The
// zero -1 is listed, and no area 0 is given for [-2; 0].
TEST(FastDoppelteNenner, AreaKeepsTheZeroTheRoundedTreeCancels)
{
    AnalysisKlick k(B::berechneFlaecheImIntervall, "(x+1)/(x^2+2*x+1,00000000000000000002)", "-2", "0");
    EXPECT_THAT(k.zeilen(), Contains("-1"));
    EXPECT_THAT(k.zeilen(), Not(Contains("Fläche im Intervall [-2;0] mit dem Inhalt 0")));
}

// Integrals and areas of a quotient whose antiderivative 80 bits cannot
// evaluate beside the vertex: 0,5*ln(x^2+2*x+1+2*10^(-20)) has the argument
// 2*10^(-20) at -1, which rounds to 0 ("nicht definiert"), and the pieces
// of an area at 10^12 are differences of values of size 10^1 that differ by
// 5*10^(-25) (shown as 0). Each spelling at each scale, the crossings with
// the axis from the exact numerator, and a denominator with two real zeros
// beside -1, whose gap is named. References: mpmath at 60 digits.
TEST(FastDoppelteNenner, IntegralsAndAreasBesideTheVertex)
{
    struct Fall {
        B aufgabe;
        const char* term;
        const char* li;
        const char* re;
        std::vector<std::string> zeilen;
    };
    const std::string wert = "Wert des bestimmten Integrals: ";
    const std::string teil1 = "1. Teilfläche im Intervall ";
    const std::string teil2 = "2. Teilfläche im Intervall ";
    const std::string luecke = "Die Definitionslücke -1,00000000014142 des Funktionsterms ";
    const std::vector<Fall> faelle = {
        // 0,5*ln(1+2*10^(-20)) at 0 and 0,5*ln(2*10^(-20)) at -1
        {B::berechneBestimmtesIntegral, "(x+1)/(x^2+2*x+1+2*10^(-20))", "-1", "0",
         {wert + "22,6792773396605", "10^(-20)", "-22,6792773396605"}},
        {B::berechneBestimmtesIntegral, "(x+1)/(x^2+2*x+1,00000000000000000002)", "-1", "0",
         {wert + "22,6792773396605", "-22,6792773396605"}},
        {B::berechneBestimmtesIntegral, "(x+1)/(x^2+2*x+1,00000000000000000002)", "-2", "0", {wert + "0"}},
        {B::berechneBestimmtesIntegral, "x^2/(x^2+2*x+1+2*10^(-20))", "-1", "0", {wert + "11107207300,0374"}},
        // a sum, whose antiderivative 0,5*x^2+0,5*ln(...) has no exact route
        {B::berechneBestimmtesIntegral, "(x+1)/(x^2+2*x+1+2*10^(-20))+x", "-1", "0",
         {wert + "22,1792773396605", "-22,1792773396605"}},
        {B::berechneFlaecheImIntervall, "(x+1)/(x^2+2*x+1+2*10^(-20))", "-2", "0",
         {teil1 + "[-2;-1] mit dem Inhalt 22,6792773396605", teil2 + "[-1;0] mit dem Inhalt 22,6792773396605",
          "Gesamtflächeninhalt: 45,358554679321"}},
        {B::berechneFlaecheImIntervall, "(x+1)/(x^2+2*x+1,00000000000000000002)", "-1", "0",
         {"Fläche im Intervall [-1;0] mit dem Inhalt 22,6792773396605"}},
        {B::berechneFlaecheImIntervall, "(x^2-1)/(x^2+2*x+1+2*10^(-20))", "-2", "0",
         {teil1 + "[-2;-1] mit dem Inhalt 46,3585546790988", teil2 + "[-1;0] mit dem Inhalt 44,3585546795431"}},
        {B::berechneFlaecheImIntervall, "x/(x^2+2*x+1-2*10^(-20))", "0", "1",
         {"Fläche im Intervall [0;1] mit dem Inhalt 0,193147180559945"}},
        {B::berechneFlaecheImIntervall, "(x+1)/(x^2+2*10^12*x+10^24+20000)", "-2", "0",
         {teil1 + "[-2;-1] mit dem Inhalt 5,00000000001667*10^(-25)",
          teil2 + "[-1;0] mit dem Inhalt 5,00000000000333*10^(-25)"}},
        {B::berechneFlaecheImIntervall, "(x+1)/((x+10^12)^2+20000)", "-2", "0",
         {teil1 + "[-2;-1] mit dem Inhalt 5,00000000001667*10^(-25)",
          teil2 + "[-1;0] mit dem Inhalt 5,00000000000333*10^(-25)"}},
        {B::berechneFlaecheImIntervall, "(x+10^(-9))/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))", "-1", "0",
         {teil1 + "[-1;-10^(-9)] mit dem Inhalt 43,4025431756069",
          teil2 + "[-10^(-9);0] mit dem Inhalt 22,6792773396605"}},
        // the crossings -1 and 1 (the rounded (x-1)/(x+1) has only 1)
        {B::berechneFlaecheZwischenGraphUndAchse, "(x^2-1)/(x^2+2*x+1,00000000000000000002)", "-5", "5",
         {"Fläche im Intervall [-1;1] mit dem Inhalt 44,744849040663"}},
        {B::berechneFlaecheZwischenGraphUndAchse, "(x^2-10^24)/(x^2+2*10^12*x+10^24+20000)", "-5", "5",
         {"Fläche im Intervall [-1000000000000;1000000000000] mit dem Inhalt 44744849040663"}},
        {B::berechneFlaecheZwischenGraphUndAchse, "(x+1)/(x^2+2*x+1,00000000000000000002)", "-5", "5",
         {"Es konnte nur eine Schnittstelle berechnet werden"}},
        // two zeros -1 -+ sqrt(2)*10^(-10): a gap in the interval
        {B::berechneBestimmtesIntegral, "(x+1)/(x^2+2*x+1-2*10^(-20))", "-2", "0",
         {luecke + "(x+1)/(x^2+2*x+1-2*10^(-20)) liegt im (berechneten) Integrationsintervall"}},
        {B::berechneFlaecheImIntervall, "(x+1)/(x^2+2*x+0,99999999999999999998)", "-2", "0",
         {luecke + "(x+1)/(x^2+2*x+0,99999999999999999998) liegt im (berechneten) Integrationsintervall"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " in [" + f.li + ";" + f.re + "]");
        AnalysisKlick k(f.aufgabe, f.term, f.li, f.re);
        // (the values at the bounds stand in the worked steps)
        std::vector<std::string> alle = k.zeilen();
        const std::vector<std::string> schritte = textZeilen(k.m.regelliste);
        alle.insert(alle.end(), schritte.begin(), schritte.end());
        for (const std::string& z : f.zeilen)
            EXPECT_THAT(alle, Contains(z));
        EXPECT_THAT(alle, Not(Contains(::testing::HasSubstr("nicht definiert"))));
    }
}

// The antiderivative of a quotient whose denominator's constant 80 bits
// round ((x+10^12)^2+20000 multiplied out holds 10^24+20000): the
// logarithm of the exact denominator for either spelling, beside the
// arctan; the power spelling went to partial integration on the rounded
// numbers and gave another function.
TEST(FastDoppelteNenner, AntiderivativeKeepsTheExactDenominator)
{
    const std::string stamm = "-7071067811,8584*arctan(0,00707106781186548*x+7071067811,86548)+"
                              "0,5*ln(x^2+2000000000000*x+1000000000000000000020000)";
    for (const char* term : {"(x+1)/(x^2+2*10^12*x+10^24+20000)", "(x+1)/((x+10^12)^2+20000)"}) {
        SCOPED_TRACE(term);
        AnalysisKlick k(B::berechneStammfunktion, term, "-5", "5");
        EXPECT_EQ(k.a.text("LabeledEditAufleitung"), stamm);
        EXPECT_THAT(k.a.loesungsweg, Not(Contains(::testing::HasSubstr("Partielle Integration"))));
    }
}

// The numeric sketch of a typed quotient in an interval without points:
// the lines of the searches that found nothing name the exact zeros of the
// typed quotient that were used, for each spelling at each scale; a
// quotient the solver holds keeps Newton's method.
TEST(FastDoppelteNenner, NumericSketchNamesTheMethodOfItsEmptySearches)
{
    const std::vector<std::tuple<const char*, const char*, const char*, const char*>> faelle = {
        {"1/(x^2+2*x+1+2*10^(-20))", "1", "2", "[1;2]"},
        {"1/(x^2+2*x+1,00000000000000000002)", "1", "2", "[1;2]"},
        {"1/(x^2+2*10^12*x+10^24+20000)", "1000000000000", "1000000000500", "[1000000000000;1000000000500]"},
        {"1/(x^2+2000000000000*x+1000000000000000000020000)", "1000000000000", "1000000000500",
         "[1000000000000;1000000000500]"},
        {"1/(x^2+2*10^(-9)*x+10^(-18)+2*10^(-38))", "0,000000001", "0,000000002", "[10^(-9);2*10^(-9)]"},
        {"1/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)", "0,000000001", "0,000000002",
         "[10^(-9);2*10^(-9)]"},
    };
    for (const auto& [term, li, re, intervall] : faelle) {
        SCOPED_TRACE(term);
        AnalysisKlick k(B::berechneUntersuchungNumerisch, term, li, re);
        const std::string keine = " wurden aus den exakten Koeffizienten des eingegebenen Bruchterms bestimmt: Im "
                                  "angegebenen Intervall " +
                                  std::string(intervall) + " gibt es keine";
        for (const char* was : {"Definitionslücken der Funktion", "Nullstellen der Funktion",
                                "Nullstellen der 1. Ableitung", "Nullstellen der 2. Ableitung"})
            EXPECT_THAT(k.a.loesungsweg, Contains(was + keine));
        EXPECT_THAT(k.a.loesungsweg, Not(Contains(::testing::HasSubstr("Newton"))));
    }
    AnalysisKlick k(B::berechneUntersuchungNumerisch, "1/(x^2+4)", "1", "2");
    EXPECT_THAT(k.a.loesungsweg, Contains("Nullstellen der 1. Ableitung konnten mit dem Newton-Verfahren im angegebenen "
                                          "Intervall [1;2] nicht berechnet werden oder existieren nicht"));
}

// The numeric zeros task: the zero of the numerator in the interval, which
// Newton's search on the rounded tree 1/(x+s) misses where the numbers are
// typed as long decimals or whole numbers; none where the interval holds
// none.
TEST(FastDoppelteNenner, NumericZerosTaskFindsTheNumeratorsZeroForEverySpelling)
{
    const std::string eine = "Folgende Nullstelle konnte mit algebraischen Verfahren ermittelt werden:";
    const std::vector<std::tuple<const char*, const char*, const char*, std::vector<std::string>>> faelle = {
        {"(x+1)/(x^2+2*x+1+2*10^(-20))", "-2", "0", {eine, "-1"}},
        {"(x+1)/(x^2+2*x+1,00000000000000000002)", "-2", "0", {eine, "-1"}},
        {"(x+10^12)/(x^2+2*10^12*x+10^24+20000)", "-1000000000500", "-999999999500", {eine, "-1000000000000"}},
        {"(x+1000000000000)/(x^2+2000000000000*x+1000000000000000000020000)", "-1000000000500", "-999999999500",
         {eine, "-1000000000000"}},
        {"(x+0,000000001)/(x^2+0,000000002*x+0,00000000000000000100000000000000000002)", "-0,000000002", "0",
         {eine, "-10^(-9)"}},
        {"(x+1)/(x^2+2*x+1,00000000000000000002)", "0", "2",
         {"Es konnten keine Nullstellen mit algebraischen Verfahren ermittelt werden"}},
    };
    for (const auto& [term, li, re, zeilen] : faelle) {
        SCOPED_TRACE(term);
        AnalysisKlick k(B::berechneNullstellenNumerisch, term, li, re);
        EXPECT_EQ(k.a.ergebnisse, zeilen);
    }
}

} // namespace test_fastDoppelteNennerTest
