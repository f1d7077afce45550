#include "calculus/calcUnit.h"
#include "calculus/diffUnit.h"

#include "symbolic/Difftermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/punktListen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace test_diffUnit_nullstellenSkalaTest {

namespace {

// One numeric zero search: the term, its interval and the exact zeros.
struct Fall {
    const char* term;
    long double li, re;
    std::vector<long double> stellen;
};

// The same shapes at 10^(-9), 1 and 10^12: a double zero beside a simple
// one, the same left of 0, a triple zero, a double zero between two
// neighbouring numbers (1/3 beside the scale), and a parabola above the
// axis. At 10^12 the multiplied-out derivative of the typed product is 0
// throughout the interval (its summands cancel to their rounding there),
// so that no start value gave a step; the zeros may not depend on the unit.
const std::vector<Fall>& skalenFaelle()
{
    static const long double n = 1e-9L;
    static const long double g = 1e12L;
    static const std::vector<Fall> faelle = {
        {"(x-10^(-9))^2*(x-1,05*10^(-9))", -4 * n, 6 * n, {n, 1.05L * n}},
        {"(x-1)^2*(x-1,05)", -4, 6, {1, 1.05L}},
        {"(x-10^12)^2*(x-10^12-0,05)", g - 5, g + 5, {g, g + 0.05L}},
        {"(x+10^(-9))^2*(x+0,95*10^(-9))", -6 * n, 4 * n, {-n, -0.95L * n}},
        {"(x+1)^2*(x+0,95)", -6, 4, {-1, -0.95L}},
        {"(x+10^12)^2*(x+10^12-0,05)", -g - 5, -g + 5, {-g, -g + 0.05L}},
        {"(x-10^(-9))^3*(x-1,05*10^(-9))", -4 * n, 6 * n, {n, 1.05L * n}},
        {"(x-1)^3*(x-1,05)", -4, 6, {1, 1.05L}},
        {"(x-10^12)^3*(x-10^12-0,05)", g - 5, g + 5, {g, g + 0.05L}},
        {"(x-10^12)^2*(x-10^12+0,05)", g - 5, g + 5, {g - 0.05L, g}},
        {"(x-10^(-9)-10^(-9)/3)^2*(x-1,05*10^(-9))", -4 * n, 6 * n, {1.05L * n, 4 * n / 3}},
        {"(x-1-1/3)^2*(x-1,05)", -4, 6, {1.05L, 4.0L / 3}},
        {"(x-10^12-1/3)^2*(x-10^12-0,05)", g - 5, g + 5, {g + 0.05L, g + 1.0L / 3}},
        {"(x+10^12+1/3)^2*(x+10^12-0,05)", -g - 5, -g + 5, {-g - 1.0L / 3, -g + 0.05L}},
        {"(x-10^(-9))^2+10^(-42)", -4 * n, 6 * n, {}},
        {"(x-1)^2+10^(-24)", -4, 6, {}},
        {"(x-10^12)^2+1", g - 5, g + 5, {}},
        // no zero, though f is far below its change over one unit of the
        // last place beside its least value
        {"(x-10^12)^2+10^(-20)", g - 5, g + 5, {}},
        {"(x-1)^2+10^(-40)", -4, 6, {}},
        {"(x-10^12-1/3)^2+1", g - 5, g + 5, {}},
    };
    return faelle;
}

std::vector<long double> xAchse(TSortListe& l)
{
    std::vector<long double> v;
    for (const Punkt& p : punkteAus(l))
        if (p.art == TPunktArt::SchnittpunktXAchse)
            v.push_back(p.x);
    return v;
}

// The places against the exact zeros, to 10^(-17) of their size.
void erwarteStellen(const std::vector<long double>& ist, const std::vector<long double>& soll)
{
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i)
        EXPECT_LE(std::fabs(ist[i] - soll[i]), 1e-17L * std::fabs(soll[i]))
            << static_cast<double>(ist[i]) << " for " << static_cast<double>(soll[i]);
}

// x as the tab reads it (decimal comma, 1E-9), to all its digits.
std::string zahlText(long double x)
{
    char s[64];
    std::snprintf(s, sizeof s, "%.21LG", x);
    std::string t = s;
    for (char& c : t)
        if (c == '.')
            c = ',';
    return t;
}

// The points of the numeric curve sketch of term on [li; re].
std::vector<Punkt> numerischeSkizze(const char* term, long double li, long double re)
{
    TDiffMethoden m;
    AnalysisAnzeige a;
    a.grenzen(zahlText(li), zahlText(re));
    m.anzeige = &a;
    m.berechnungAnalysis = TBerechnungAnalysis::berechneUntersuchungNumerisch;
    EXPECT_FALSE(m.aufbauen(term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree).empty())
        << (a.meldungen.empty() ? "" : a.meldungen[0]);
    if (m.funktionsTermtree == nullptr)
        return {};
    std::string erste, zweite, dritte;
    std::unique_ptr<TSortListe> punkte;
    bool anwendbar = false, konstante = false;
    EXPECT_TRUE(m.kurvendiskussion(*m.funktionsTermtree, TDiskussion::vollstaendig, true, m.grlinks, m.grrechts,
                                   erste, zweite, dritte, punkte, anwendbar, konstante));
    return punkte != nullptr ? punkteAus(*punkte) : std::vector<Punkt>{};
}

// The sketch's extrema and inflection points (not its axis points), from
// left to right.
std::vector<Punkt> extremaUndWendepunkte(const char* term, long double li, long double re)
{
    std::vector<Punkt> ist;
    for (const Punkt& p : numerischeSkizze(term, li, re))
        if (p.art != TPunktArt::SchnittpunktXAchse && p.art != TPunktArt::SchnittpunktYAchse)
            ist.push_back(p);
    std::sort(ist.begin(), ist.end(), [](const Punkt& a, const Punkt& b) { return a.x < b.x; });
    return ist;
}

// (x-c)^2*(x-c-e) on [li; re]: f'(x) = d*(3*d-2*e) and f''(x) = 6*d-2*e
// with d = x-c.
struct Form {
    const char* term;
    long double li, re, c, e;
};

// The slope of the line "y=<m>x..." or "y=<m>x" as the tab writes it
// (decimal comma, *10^(k)); NaN where the line has no x.
long double steigungAus(const std::string& zeile)
{
    const std::size_t anfang = zeile.find("y=");
    const std::size_t ende = zeile.find('x', anfang);
    if (anfang == std::string::npos || ende == std::string::npos)
        return NAN;
    std::string zahl = zeile.substr(anfang + 2, ende - anfang - 2);
    if (zahl.empty() || zahl == "-")
        zahl += "1";
    for (char& c : zahl)
        if (c == ',')
            c = '.';
    if (const std::size_t hoch = zahl.find("*10^("); hoch != std::string::npos)
        zahl = zahl.substr(0, hoch) + "e" + zahl.substr(hoch + 5, zahl.find(')', hoch) - hoch - 5);
    return std::strtold(zahl.c_str(), nullptr);
}

// The intercept of the line "y=<m>x<+b>" as the tab writes it; 0 where
// the line has none, NaN where it has no "y=".
long double abschnittAus(const std::string& zeile)
{
    const std::size_t anfang = zeile.find("y=");
    if (anfang == std::string::npos)
        return NAN;
    const std::size_t x = zeile.find('x', anfang);
    std::string zahl = x == std::string::npos ? zeile.substr(anfang + 2) : zeile.substr(x + 1);
    if (zahl.empty())
        return 0;
    for (char& c : zahl)
        if (c == ',')
            c = '.';
    if (const std::size_t hoch = zahl.find("*10^("); hoch != std::string::npos)
        zahl = zahl.substr(0, hoch) + "e" + zahl.substr(hoch + 5, zahl.find(')', hoch) - hoch - 5);
    return std::strtold(zahl.c_str(), nullptr);
}

// The lines "Wendetangente: ..." of the inflection tangents of term, exact
// or numeric on [li; re], each with the place of its inflection point.
std::vector<std::pair<long double, std::string>> wendetangenten(const char* term, long double li, long double re,
                                                                bool numerisch)
{
    AnalysisAufgabe u(numerisch ? TBerechnungAnalysis::berechneWendetangentenNumerisch
                                : TBerechnungAnalysis::berechneWendetangenten);
    u.a.texte["LabeledEditFunktion"] = term;
    u.a.texte["LabeledEditLinkeGrenze"] = zahlText(li);
    u.a.texte["LabeledEditRechteGrenze"] = zahlText(re);
    EXPECT_TRUE(u.term(term));
    u.c.calcUntersuchung(u.m, TDiskussion::nurWendepunkte, numerisch);
    std::vector<std::pair<long double, std::string>> ergebnis;
    int k = 0;
    for (const std::string& z : u.a.loesungsweg)
        if (z.rfind("Wendetangente: ", 0) == 0 && k < u.m.wendePunktliste.count())
            ergebnis.emplace_back(static_cast<const TTPunkt*>(u.m.wendePunktliste.getElemN(k++))->punkt.v.x,
                                  z.substr(15));
    return ergebnis;
}

}  // namespace

TEST(NullstellenSkala, ZerosOfEveryMultiplicityAtEveryScale)
{
    for (const Fall& f : skalenFaelle()) {
        SCOPED_TRACE(f.term);
        TDiffMethoden m;
        m.berechnungAnalysis = TBerechnungAnalysis::berechneNullstellenNumerisch;
        m.aufbauen(f.term, "", "x", 0, "LabeledEditFunktion", m.funktionsTermtree);
        ASSERT_NE(m.funktionsTermtree, nullptr);
        bool gemeldet = false, fehler = false, abgebrochen = false;
        auto l = m.nullPunkteMitNewton(*m.funktionsTermtree, f.li, f.re, false, gemeldet, fehler, abgebrochen);
        ASSERT_NE(l, nullptr);
        erwarteStellen(xAchse(*l), f.stellen);
        EXPECT_FALSE(fehler);
    }
}

// The numeric curve sketch lists the same zeros as the zero search.
TEST(NullstellenSkala, TheNumericSketchListsTheSameZeros)
{
    for (const Fall& f : skalenFaelle()) {
        SCOPED_TRACE(f.term);
        std::vector<long double> x;
        for (const Punkt& p : numerischeSkizze(f.term, f.li, f.re))
            if (p.art == TPunktArt::SchnittpunktXAchse)
                x.push_back(p.x);
        erwarteStellen(x, f.stellen);
    }
}

// The extrema and the inflection point of a double zero beside a simple
// one, at 10^(-9), 1 and 10^12, against their exact places: at 10^12 the
// multiplied-out f' is only the rounding of its summands throughout the
// interval, and gave a maximum at the interval's edge and a saddle point
// instead. The values are those of f at the places found: they may differ
// from the exact ones by f' times the distance of the place (at 10^12 one
// unit of the last place is 6*10^(-8)).
TEST(NullstellenSkala, ExtremaAndInflectionPointAtEveryScale)
{
    const long double n = 1e-9L;
    const long double g = 1e12L;
    for (const Form& f : std::vector<Form>{
             {"(x-10^(-9))^2*(x-1,05*10^(-9))", -4 * n, 6 * n, n, 0.05L * n},
             {"(x-1)^2*(x-1,05)", -4, 6, 1, 0.05L},
             {"(x-10^12)^2*(x-10^12-0,05)", g - 5, g + 5, g, 0.05L},
             {"(x-10^(-9))^2*(x-0,95*10^(-9))", -4 * n, 6 * n, n, -0.05L * n},
             {"(x-1)^2*(x-0,95)", -4, 6, 1, -0.05L},
             {"(x-10^12)^2*(x-10^12+0,05)", g - 5, g + 5, g, -0.05L},
             {"(x+10^12)^2*(x+10^12-0,05)", -g - 5, -g + 5, -g, 0.05L},
         }) {
        SCOPED_TRACE(f.term);
        // the points by their d = x-c, ascending
        const long double e = f.e;
        std::vector<std::pair<long double, TPunktArt>> soll = {
            {0, e > 0 ? TPunktArt::Hochpunkt : TPunktArt::Tiefpunkt},
            {2 * e / 3, e > 0 ? TPunktArt::Tiefpunkt : TPunktArt::Hochpunkt},
            {e / 3, TPunktArt::WendepunktRL},
        };
        std::sort(soll.begin(), soll.end());
        const std::vector<Punkt> ist = extremaUndWendepunkte(f.term, f.li, f.re);
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            const long double d = soll[i].first;
            const long double x = f.c + d;
            // (x-c is exact: both lie within a factor 2 of each other)
            const long double dx = std::fabs((ist[i].x - f.c) - d);
            const long double steigung = std::fabs(d * (3 * d - 2 * e));
            const long double kruemmung = std::fabs(6 * d - 2 * e);
            EXPECT_EQ(ist[i].art, soll[i].second) << i;
            EXPECT_LE(dx, 1e-17L * std::fabs(x)) << i;
            EXPECT_LE(std::fabs(ist[i].y - d * d * (d - e)),
                      steigung * dx + kruemmung * dx * dx + 1e-15L * std::fabs(e * e * e))
                << i << ": " << static_cast<double>(ist[i].y);
        }
    }
}

// The saddle point of a triple zero beside a simple one, with the minimum
// and the inflection point, at 10^(-9), 1 and 10^12 and on both sides:
// (x-c)^3*(x-c-e) has f' = d^2*(4*d-3*e), f'' = 6*d*(2*d-e) with d = x-c.
// At 10^12 the multiplied-out f'' (and the rules' f'', whose sum rule
// multiplies out as well) is only the rounding of its summands throughout
// the interval: the saddle point at 10^12 was missing, and the sketch said
// that rounding errors left the inflection points undecided.
TEST(NullstellenSkala, SaddlePointOfATripleZeroAtEveryScale)
{
    const long double n = 1e-9L;
    const long double g = 1e12L;
    for (const Form& f : std::vector<Form>{
             {"(x-10^(-9))^3*(x-1,05*10^(-9))", -4 * n, 6 * n, n, 0.05L * n},
             {"(x-1)^3*(x-1,05)", -4, 6, 1, 0.05L},
             {"(x-10^12)^3*(x-10^12-0,05)", g - 5, g + 5, g, 0.05L},
             {"(x-10^12)^3*(x-10^12+0,05)", g - 5, g + 5, g, -0.05L},
             {"(x+10^12)^3*(x+10^12-0,05)", -g - 5, -g + 5, -g, 0.05L},
         }) {
        SCOPED_TRACE(f.term);
        const long double e = f.e;
        std::vector<std::pair<long double, TPunktArt>> soll = {
            {0, e > 0 ? TPunktArt::SattelpunktLR : TPunktArt::SattelpunktRL},
            {3 * e / 4, TPunktArt::Tiefpunkt},
            {e / 2, e > 0 ? TPunktArt::WendepunktRL : TPunktArt::WendepunktLR},
        };
        std::sort(soll.begin(), soll.end());
        const std::vector<Punkt> ist = extremaUndWendepunkte(f.term, f.li, f.re);
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t i = 0; i < ist.size(); ++i) {
            const long double d = soll[i].first;
            const long double x = f.c + d;
            // (x-c is exact: both lie within a factor 2 of each other)
            const long double dx = std::fabs((ist[i].x - f.c) - d);
            const long double steigung = std::fabs(d * d * (4 * d - 3 * e));
            const long double kruemmung = std::fabs(6 * d * (2 * d - e));
            const long double dritte = std::fabs(24 * d - 6 * e);
            EXPECT_EQ(ist[i].art, soll[i].second) << i;
            EXPECT_LE(dx, 1e-17L * std::fabs(x)) << i;
            EXPECT_LE(std::fabs(ist[i].y - d * d * d * (d - e)),
                      steigung * dx + kruemmung * dx * dx + dritte * dx * dx * dx + 4 * dx * dx * dx * dx +
                          1e-15L * e * e * e * e)
                << i << ": " << static_cast<double>(ist[i].y);
        }
    }
}

// The inflection tangent of a double zero beside a simple one, exact and
// numeric, at 10^(-9), 1 and 10^12: its slope is f' at the inflection
// point, -e^2/3 there. At 10^12 the multiplied-out f' is only the rounding
// of its summands, and the tangent was written with slope 0. The place
// found may lie dx beside the exact one, where f' differs by 3*dx^2; the
// numeric line shows the digits that stay the same over a unit w of the
// last place of x (f' changes by up to 9*w^2 there), rounded.
TEST(NullstellenSkala, InflectionTangentSlopeAtEveryScale)
{
    const long double n = 1e-9L;
    const long double g = 1e12L;
    for (const bool numerisch : {false, true})
        for (const Form& f : std::vector<Form>{
                 {"(x-10^(-9))^2*(x-10^(-9)-0,05)", n - 5, n + 5, n, 0.05L},
                 {"(x-1)^2*(x-1,05)", -4, 6, 1, 0.05L},
                 {"(x-10^12)^2*(x-10^12-0,05)", g - 5, g + 5, g, 0.05L},
             }) {
            SCOPED_TRACE(std::string(f.term) + (numerisch ? " numerisch" : ""));
            AnalysisAufgabe u(numerisch ? TBerechnungAnalysis::berechneWendetangentenNumerisch
                                        : TBerechnungAnalysis::berechneWendetangenten);
            u.a.texte["LabeledEditFunktion"] = f.term;
            u.a.texte["LabeledEditLinkeGrenze"] = zahlText(f.li);
            u.a.texte["LabeledEditRechteGrenze"] = zahlText(f.re);
            ASSERT_TRUE(u.term(f.term));
            u.c.calcUntersuchung(u.m, TDiskussion::nurWendepunkte, numerisch);
            ASSERT_EQ(u.m.wendePunktliste.count(), 1);
            const long double x = static_cast<const TTPunkt*>(u.m.wendePunktliste.getElemN(0))->punkt.v.x;
            // (x-c is exact: both lie within a factor 2 of each other)
            const long double dx = std::fabs((x - f.c) - f.e / 3);
            const auto zeile = std::find_if(u.a.loesungsweg.begin(), u.a.loesungsweg.end(),
                                            [](const std::string& z) { return z.rfind("Wendetangente: ", 0) == 0; });
            ASSERT_NE(zeile, u.a.loesungsweg.end());
            const long double soll = -f.e * f.e / 3;
            const long double w = std::nextafter(x, HUGE_VALL) - x;
            EXPECT_LE(std::fabs(steigungAus(*zeile) - soll),
                      (numerisch ? 120 * w * w : 3 * dx * dx) + 1e-14L * std::fabs(soll))
                << *zeile;
        }
}

// The whole inflection tangent y = m*x + b, exact and numeric, at 10^(-9),
// 1 and 10^12 and on both sides of 0: of (x-c)^2*(x-c-e) at d = x-c = e/3
// m = -e^2/3, b = c*e^2/3 + e^3/27; of (x-c)^3*(x-c-e) at d = 0 the line
// y=0 and at d = e/2 m = -e^3/4, b = c*e^3/4 + e^4/16. Taken as y1 - m*x1
// from rounded values, b at 10^12 lost the digits of m times x1
// (y=-0,000833333333332575x+833333333,33258, and
// y=-3,12500633299351*10^(-5)x+31250063,3299355 from the slope of the
// multiplied-out f'). The exact tab writes the exact values rounded once;
// the numeric one those at the place found, to the digits that stay the
// same over a unit w of its last place, next to which the exact place
// lies: m and b, both stationary at the inflection point, change there by
// up to about 1,5*f'''*w^2 and 1,5*x*f'''*w^2, and the rounding to those
// digits adds up to ten times that (at 10^12 some eleven digits remain).
TEST(NullstellenSkala, InflectionTangentLineAtEveryScale)
{
    struct Tangente {
        const char* term;
        long double c, e;
        bool dreifach;  // (x-c)^3*(x-c-e), else (x-c)^2*(x-c-e)
        std::vector<std::string> zeilen;
    };
    const long double n = 1e-9L;
    const long double g = 1e12L;
    const std::vector<Tangente> faelle = {
        {"(x-10^(-9))^2*(x-10^(-9)-0,05)", n, 0.05L, false,
         {"y=-0,000833333333333333x+4,62963046296296*10^(-6)"}},
        {"(x-1)^2*(x-1,05)", 1, 0.05L, false, {"y=-0,000833333333333333x+0,000837962962962963"}},
        {"(x-10^12)^2*(x-10^12-0,05)", g, 0.05L, false, {"y=-0,000833333333333333x+833333333,333338"}},
        {"(x-10^(-9))^3*(x-10^(-9)-0,05)", n, 0.05L, true, {"y=0", "y=-3,125*10^(-5)x+3,9062503125*10^(-7)"}},
        {"(x-1)^3*(x-1,05)", 1, 0.05L, true, {"y=0", "y=-3,125*10^(-5)x+3,1640625*10^(-5)"}},
        {"(x-10^12)^3*(x-10^12-0,05)", g, 0.05L, true, {"y=0", "y=-3,125*10^(-5)x+31250000,0000004"}},
        {"(x+10^12)^3*(x+10^12-0,05)", -g, 0.05L, true, {"y=0", "y=-3,125*10^(-5)x-31249999,9999996"}},
    };
    for (const Tangente& f : faelle) {
        SCOPED_TRACE(f.term);
        const long double li = f.c - 5;
        const long double re = f.c + 5;
        std::vector<std::string> exakt;
        for (const auto& t : wendetangenten(f.term, li, re, false))
            exakt.push_back(t.second);
        EXPECT_EQ(exakt, f.zeilen);
        const std::vector<std::pair<long double, std::string>> numerisch = wendetangenten(f.term, li, re, true);
        ASSERT_EQ(numerisch.size(), f.zeilen.size());
        const long double e = f.e;
        for (std::size_t i = 0; i < numerisch.size(); ++i) {
            SCOPED_TRACE(numerisch[i].second);
            const bool sattel = f.dreifach && i == 0;
            const long double d = sattel ? 0 : f.dreifach ? e / 2 : e / 3;
            const long double m = sattel ? 0 : f.dreifach ? -e * e * e / 4 : -e * e / 3;
            const long double b = sattel ? 0 : f.dreifach ? f.c * e * e * e / 4 + e * e * e * e / 16
                                                          : f.c * e * e / 3 + e * e * e / 27;
            const long double dritte = f.dreifach ? std::fabs(24 * d - 6 * e) : 6;
            const long double x = numerisch[i].first;
            const long double w = std::nextafter(x, HUGE_VALL) - x;
            const long double mIst = sattel ? 0 : steigungAus(numerisch[i].second);
            EXPECT_LE(std::fabs(mIst - m), 20 * dritte * w * w + 1e-14L * std::fabs(m));
            EXPECT_LE(std::fabs(abschnittAus(numerisch[i].second) - b),
                      20 * std::fabs(x) * dritte * w * w + 1e-14L * std::fabs(b));
            if (sattel) {
                EXPECT_EQ(numerisch[i].second, "y=0");
            }
        }
    }
}

// A typed sum at 10^(-9), 1 and 10^12: (x-c)^3*(x-c-0,05)+10^(-6)*(x-c).
// The sketch's tree of it is multiplied out when the term is read, and at
// 10^12 the summand 10^(-6)*(x-c) is lost in the rounding of its
// coefficients: the sketch found no zero, no extremum, and only "rounding
// errors" for its inflection points. With d = x-c the zeros are 0 and those
// of d^2*(d-0,05)+10^(-6), the extrema those of 4*d^3-0,15*d^2+10^(-6)
// (d = -0,0025 exactly), the inflection points d = 0 and 0,025; every place
// to a few units of its last place. At 1 the multiplied-out tree decided
// while it was more than its rounding somewhere in the interval, and
// listed the zero 1 as 1,00000000000011.
TEST(NullstellenSkala, TypedSumKeepsItsSmallSummandAtEveryScale)
{
    const std::vector<std::pair<long double, TPunktArt>> soll = {
        {-0.004291737298371331033L, TPunktArt::SchnittpunktXAchse},
        {0, TPunktArt::SchnittpunktXAchse},
        {0.004698322886629728905L, TPunktArt::SchnittpunktXAchse},
        {0.04959341441174160213L, TPunktArt::SchnittpunktXAchse},
        {-0.0025L, TPunktArt::Tiefpunkt},
        {0.002679491924311227065L, TPunktArt::Hochpunkt},
        {0.03732050807568877294L, TPunktArt::Tiefpunkt},
        {0, TPunktArt::WendepunktLR},
        {0.025L, TPunktArt::WendepunktRL},
    };
    for (const auto& [term, c] : std::vector<std::pair<const char*, long double>>{
             {"(x-10^(-9))^3*(x-10^(-9)-0,05)+10^(-6)*(x-10^(-9))", 1e-9L},
             {"(x-1)^3*(x-1-0,05)+10^(-6)*(x-1)", 1},
             {"(x-10^12)^3*(x-10^12-0,05)+10^(-6)*(x-10^12)", 1e12L},
         }) {
        SCOPED_TRACE(term);
        std::vector<Punkt> ist;
        for (const Punkt& p : numerischeSkizze(term, c - 5, c + 5))
            if (p.art != TPunktArt::SchnittpunktYAchse)
                ist.push_back(p);
        EXPECT_EQ(ist.size(), soll.size());
        for (const auto& [d, art] : soll) {
            const long double x = c + d;
            const long double w = std::nextafter(std::fabs(x), HUGE_VALL) - std::fabs(x);
            const bool da = std::any_of(ist.begin(), ist.end(), [&](const Punkt& p) {
                return p.art == art && std::fabs((p.x - c) - d) <= 4 * w;
            });
            EXPECT_TRUE(da) << static_cast<double>(d) << " " << static_cast<int>(art);
        }
    }
}

// The numeric inflection tangent of a function that is no polynomial, at
// 10^(-9), 1 and 10^12: (x-c)^2*(x-c-0,05)*e^(0,000001*(x-c)) has its
// inflection point at d = x-c = 0,01666666694444444599, the slope
// m = -0,0008333333564814819830 there and the intercept
// f - x*m = -9,259259645061737397*10^(-6) - (c+d)*m. At 10^12 the slope of
// the multiplied-out f' with its rounded coefficients was wrong from the
// 7th digit (y=-0,000833333753844627x+833333753,844631), and the place
// the multiplied-out f'' led to lay 1,5*10^(-5) beside the inflection
// point. The line shows the digits that stay the same over a unit w of the
// last place of x (the place found lies within a few of them; m and the
// intercept change by up to about 6*w^2 and 6*x*w^2 there).
TEST(NullstellenSkala, InflectionTangentOfAnExponentialProductAtEveryScale)
{
    const long double d = 0.01666666694444444599L;
    const long double m = -0.0008333333564814819830L;
    const long double f = -9.259259645061737397e-6L;
    for (const auto& [term, c] : std::vector<std::pair<const char*, long double>>{
             {"(x-10^(-9))^2*(x-10^(-9)-0,05)*e^(0,000001*(x-10^(-9)))", 1e-9L},
             {"(x-1)^2*(x-1-0,05)*e^(0,000001*(x-1))", 1},
             {"(x-10^12)^2*(x-10^12-0,05)*e^(0,000001*(x-10^12))", 1e12L},
         }) {
        SCOPED_TRACE(term);
        const std::vector<std::pair<long double, std::string>> t = wendetangenten(term, c - 5, c + 5, true);
        ASSERT_EQ(t.size(), 1U);
        SCOPED_TRACE(t[0].second);
        const long double x = t[0].first;
        const long double w = std::nextafter(x, HUGE_VALL) - x;
        EXPECT_LE(std::fabs((x - c) - d), 4 * w);
        const long double b = f - (c + d) * m;
        EXPECT_LE(std::fabs(steigungAus(t[0].second) - m), 20 * 6 * w * w + 1e-14L * std::fabs(m));
        EXPECT_LE(std::fabs(abschnittAus(t[0].second) - b), 20 * std::fabs(x) * 6 * w * w + 1e-14L * std::fabs(b));
    }
}

// The numeric sketch decides on the function as typed at every scale, its
// values included: (x-c)^2*(x-c-0,05)+10^(-6)*(x-c) has the zeros d = 0,
// 2,0008*10^(-5) and 0,04998, a maximum at 1,0003*10^(-5) of value
// 5,001*10^(-12), a minimum and the inflection point d = 1/60; at 1 the
// multiplied-out tree listed the zero 1 as 1,00000000000005 and gave the
// maximum the value 5,00100059020597*10^(-12) (wrong from the 7th digit).
// (x-c)^2*(x-c-0,05)*e^(0,000001*(x-c)) at 1 had a saddle point beside its
// minimum. Every place to a few units w of its last place, every value to
// what f changes over those (f' times 4*w, 0,2*(4*w)^2 at most beyond) and
// 10^(-15) of its size. The references come from mpmath at 60 digits. At
// 10^12 the sum lost its zero 2,0008*10^(-5) beside 10^12 and gave the
// maximum the value 3,4*10^(-12): the evaluation took x-10^12 for 0 within
// the rounding of 10^12, though the difference of x and a whole number is
// exact.
TEST(NullstellenSkala, TheTypedFormDecidesAtEveryScale)
{
    struct Soll {
        long double d;
        TPunktArt art;
        long double y, steigung;
    };
    using A = TPunktArt;
    const std::vector<Soll> summe = {
        {0, A::SchnittpunktXAchse, 0, 0},
        {2.00080064064071766124e-5L, A::SchnittpunktXAchse, 0, 0},
        {0.0499799919935935928234L, A::SchnittpunktXAchse, 0, 0},
        {1.00030018013511350216e-5L, A::Hochpunkt, 5.00100045027018914592e-12L, 0},
        {0.0333233303315319821983L, A::Tiefpunkt, -1.84851901861856354554e-5L, 0},
        {1.0L / 60, A::WendepunktRL, -9.24259259259259259259e-6L, -8.32333333333333333333e-4L},
    };
    const std::vector<Soll> produkt = {
        {0, A::SchnittpunktXAchse, 0, 0},
        {0.05L, A::SchnittpunktXAchse, 0, 0},
        {0, A::Hochpunkt, 0, 0},
        {0.0333333335185185174897L, A::Tiefpunkt, -1.85185191358024811385e-5L, 0},
        {0.0166666669444444459877L, A::WendepunktRL, -9.25925964506173739712e-6L, -8.333333564814819830e-4L},
    };
    struct Fall {
        const char* term;
        long double c;
        const std::vector<Soll>& soll;
    };
    for (const Fall& f : std::vector<Fall>{
             {"(x-10^(-9))^2*(x-10^(-9)-0,05)+10^(-6)*(x-10^(-9))", 1e-9L, summe},
             {"(x-1)^2*(x-1-0,05)+10^(-6)*(x-1)", 1, summe},
             {"(x-10^12)^2*(x-10^12-0,05)+10^(-6)*(x-10^12)", 1e12L, summe},
             {"(x-10^(-9))^2*(x-10^(-9)-0,05)*e^(0,000001*(x-10^(-9)))", 1e-9L, produkt},
             {"(x-1)^2*(x-1-0,05)*e^(0,000001*(x-1))", 1, produkt},
             {"(x-10^12)^2*(x-10^12-0,05)*e^(0,000001*(x-10^12))", 1e12L, produkt},
         }) {
        SCOPED_TRACE(f.term);
        std::vector<Punkt> ist;
        for (const Punkt& p : numerischeSkizze(f.term, f.c - 5, f.c + 5))
            if (p.art != A::SchnittpunktYAchse)
                ist.push_back(p);
        EXPECT_EQ(ist.size(), f.soll.size());
        for (const Soll& s : f.soll) {
            const long double x = f.c + s.d;
            const long double w = std::nextafter(std::fabs(x), HUGE_VALL) - std::fabs(x);
            const auto p = std::find_if(ist.begin(), ist.end(), [&](const Punkt& q) {
                return q.art == s.art && std::fabs((q.x - f.c) - s.d) <= 4 * w;
            });
            ASSERT_NE(p, ist.end()) << static_cast<double>(s.d) << " " << static_cast<int>(s.art);
            EXPECT_LE(std::fabs(p->y - s.y), std::fabs(s.steigung) * 4 * w + 0.2L * 16 * w * w + 1e-15L * std::fabs(s.y))
                << static_cast<double>(s.d) << ": " << static_cast<double>(p->y);
        }
    }
}

namespace {

// The value and the unit of its last digit of a number the tab writes
// ("-1,6796875*10^(-9)", "0,000837962962962963").
std::pair<long double, long double> zahlUndEinheit(std::string zahl)
{
    long double skala = 1;
    if (const std::size_t hoch = zahl.find("*10^("); hoch != std::string::npos) {
        skala = std::pow(10.0L, std::stold(zahl.substr(hoch + 5, zahl.find(')', hoch) - hoch - 5)));
        zahl = zahl.substr(0, hoch);
    }
    const std::size_t komma = zahl.find(',');
    const long double einheit = komma == std::string::npos ? 1 : std::pow(10.0L, -static_cast<long double>(zahl.size() - komma - 1));
    for (char& c : zahl)
        if (c == ',')
            c = '.';
    return {std::strtold(zahl.c_str(), nullptr) * skala, einheit * skala};
}

// The lines "(x;y) <kind>" of the numeric sketch of term on [li; re] (the
// whole task, as the tab writes it).
std::vector<std::string> punktZeilen(const char* term, long double li, long double re, bool numerisch = true)
{
    AnalysisAufgabe u(numerisch ? TBerechnungAnalysis::berechneUntersuchungNumerisch
                                : TBerechnungAnalysis::berechneUntersuchung);
    u.a.texte["LabeledEditFunktion"] = term;
    u.a.texte["LabeledEditLinkeGrenze"] = zahlText(li);
    u.a.texte["LabeledEditRechteGrenze"] = zahlText(re);
    EXPECT_TRUE(u.term(term));
    u.c.calcUntersuchung(u.m, TDiskussion::vollstaendig, numerisch);
    std::vector<std::string> zeilen;
    for (const std::string& z : u.a.loesungsweg)
        if (z.rfind("(", 0) == 0 && z.find(';') != std::string::npos)
            zeilen.push_back(z);
    return zeilen;
}

// The y of such a line.
std::string yText(const std::string& zeile)
{
    const std::size_t a = zeile.find(';');
    return zeile.substr(a + 1, zeile.find(") ", a) - a - 1);
}

}  // namespace

// The value of a point of the numeric sketch is shown to the digits its
// place determines: at 10^12 the places of the extrema and inflection
// points of (x-c)^3*(x-c-0,05)+10^(-6)*(x-c) are known to a unit of their
// last place, 6*10^(-8), over which the values change from their 9th to
// 12th digit on; they were written with 15 digits
// (-1,67968749999766*10^(-9) for -1,6796875*10^(-9)). Each shown value lies
// within a unit of its last digit of the exact one (mpmath), at 10^12 with
// fewer than 15 digits, at 10^(-9) and 1 to 10^(-14) of its size.
TEST(NullstellenSkala, PointValuesShowTheDigitsTheirPlaceDetermines)
{
    const std::vector<std::pair<const char*, long double>> soll = {
        {"Tiefpunkt", -1.6796875e-9L},
        {"Hochpunkt", 1.76914536239791283494e-9L},
        {"Tiefpunkt", -6.21769145362397912835e-7L},
        {"Wendepunkt (Rechtskurve in Linkskurve)", -3.65625e-7L},
    };
    for (const auto& [term, c] : std::vector<std::pair<const char*, long double>>{
             {"(x-10^(-9))^3*(x-10^(-9)-0,05)+10^(-6)*(x-10^(-9))", 1e-9L},
             {"(x-1)^3*(x-1-0,05)+10^(-6)*(x-1)", 1},
             {"(x-10^12)^3*(x-10^12-0,05)+10^(-6)*(x-10^12)", 1e12L},
         }) {
        SCOPED_TRACE(term);
        const std::vector<std::string> zeilen = punktZeilen(term, c - 5, c + 5);
        std::size_t gefunden = 0;
        for (const std::string& z : zeilen) {
            for (const auto& [art, y] : soll) {
                if (z.size() < std::strlen(art) || z.compare(z.size() - std::strlen(art), std::string::npos, art) != 0)
                    continue;
                const auto [wert, einheit] = zahlUndEinheit(yText(z));
                if (!(std::fabs(wert - y) <= std::max(einheit, 1e-14L * std::fabs(y))))
                    continue;
                ++gefunden;
                SCOPED_TRACE(z);
                if (c > 1)
                    EXPECT_GT(einheit, 1e-14L * std::fabs(y));
                else
                    EXPECT_LE(std::fabs(wert - y), 1e-14L * std::fabs(y));
            }
        }
        EXPECT_EQ(gefunden, soll.size()) << ::testing::PrintToString(zeilen);
    }
}

// The y-axis point of (x-c)^2*(x-c-0,05)*e^(0,000001*(x-c)): at 10^12 its
// value c^2*(-c-0,05)*e^(-10^6) = -3,29683147808872342*10^(-434259)
// (mpmath) lies below the 80-bit range, and both sketches wrote (0;0) and
// called it a point of the x-axis as well. It is listed in the
// power-of-ten form, from the logarithms of its factors, to the eleven
// digits the rounding of the exponent -10^6 leaves, among the points
// beyond the range; at 10^(-9) and 1 it is an ordinary point. A value 0
// stays 0 where the evaluation calls 0 times a value beyond the range too
// small (x*e^(-(x-2000)^2) at 0).
TEST(NullstellenSkala, YAxisPointBelowTheRangeInThePowerOfTenForm)
{
    for (const bool numerisch : {true, false}) {
        SCOPED_TRACE(numerisch ? "numerisch" : "exakt");
        // (the numeric sketch lists the y-axis point only on an interval
        // that holds 0)
        const std::vector<std::string> fern = punktZeilen("(x-10^12)^2*(x-10^12-0,05)*e^(0,000001*(x-10^12))",
                                                          numerisch ? -5 : 1e12L - 5, numerisch ? 5 : 1e12L + 5,
                                                          numerisch);
        const auto y = std::find_if(fern.begin(), fern.end(), [](const std::string& z) {
            return z.find("Schnittpunkt mit der y-Achse") != std::string::npos;
        });
        ASSERT_NE(y, fern.end()) << ::testing::PrintToString(fern);
        const std::string t = yText(*y);
        ASSERT_EQ(t.substr(t.size() - 13), "*10^(-434259)") << t;
        const auto [mantisse, einheit] = zahlUndEinheit(t.substr(0, t.size() - 13));
        EXPECT_LE(std::fabs(mantisse + 3.29683147808872342054L), einheit) << t;
        EXPECT_LE(einheit, 1e-9L) << t;
        EXPECT_EQ(std::count_if(fern.begin(), fern.end(),
                                [](const std::string& z) { return z.rfind("(0;", 0) == 0; }),
                  1);
    }
    for (const auto& [term, c, soll] : std::vector<std::tuple<const char*, long double, long double>>{
             {"(x-10^(-9))^2*(x-10^(-9)-0,05)*e^(0,000001*(x-10^(-9)))", 1e-9L, -5.0000000999999949999999e-20L},
             {"(x-1)^2*(x-1-0,05)*e^(0,000001*(x-1))", 1, -1.04999895000052499982500004375L},
         }) {
        SCOPED_TRACE(term);
        const std::vector<std::string> zeilen = punktZeilen(term, c - 5, c + 5);
        ASSERT_FALSE(zeilen.empty());
        ASSERT_EQ(zeilen[0].rfind("(0;", 0), 0U) << zeilen[0];
        const auto [wert, einheit] = zahlUndEinheit(yText(zeilen[0]));
        EXPECT_LE(std::fabs(wert - soll), 1e-14L * std::fabs(soll)) << zeilen[0];
    }
    const std::vector<std::string> null = punktZeilen("x*e^(-(x-2000)^2)", -1, 1);
    ASSERT_FALSE(null.empty());
    EXPECT_EQ(null[0], "(0;0) Schnittpunkt mit der y-Achse");
}

// The numeric sketch lists only what lies in its interval: the zeros,
// extrema, inflection points and gaps, and the y-axis intercept only where
// the interval holds 0 (on [10^12; 10^12+1] it listed (0;-3) for x^2-3).
// The intervals at 10^(-9), 1 and 10^12, on both sides of 0, with 0 as a
// bound, and with the special points and gaps of the function just outside.
TEST(NullstellenSkala, TheNumericSketchKeepsToItsInterval)
{
    const long double n = 1e-9L, g = 1e12L;
    const struct {
        const char* term;
        long double li, re;
        std::size_t punkte; // all listed points, the intercept included
    } faelle[] = {
        {"x^2-3", g, g + 1, 0},
        {"(x-10^12)^2-1", g, g + 1, 2},
        {"x^2-10^(-20)", 2 * n, 3 * n, 0},
        {"x^2-10^(-20)", -3 * n, -2 * n, 0},
        {"x^2-1", -n, n, 2},
        {"x^3-x", 0.5L, 2, 2},
        {"x^3-x", -2, -0.5L, 2},
        {"x^3-x", 0, 2, 5},
        {"x^3-x", -1, 0, 5},
        {"1/((x-10^12-2)*(x-10^12+2))", g - 1, g + 1, 1},
        {"1/(x^2-10^(-18))", 2 * n, 3 * n, 0},
        {"1/(x-5)+x", 6, 7, 1},
        {"(x-1)/(x^2-4)", -1, 1, 3},
        {"ln(x)-x", 2, 3, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " [" + zahlText(f.li) + ";" + zahlText(f.re) + "]");
        AnalysisAufgabe u(TBerechnungAnalysis::berechneUntersuchungNumerisch);
        u.a.grenzen(zahlText(f.li), zahlText(f.re));
        ASSERT_TRUE(u.term(f.term));
        u.c.calcUntersuchung(u.m, TDiskussion::vollstaendig, true);
        const bool nullDarin = f.li <= 0 && 0 <= f.re;
        std::size_t yAchse = 0;
        for (const Punkt& p : punkteAus(u.m.punktListe)) {
            EXPECT_TRUE(f.li <= p.x && p.x <= f.re) << static_cast<double>(p.x);
            yAchse += p.art == TPunktArt::SchnittpunktYAchse ? 1 : 0;
        }
        EXPECT_EQ(yAchse, nullDarin ? 1U : 0U);
        EXPECT_EQ(punkteAus(u.m.punktListe).size(), f.punkte);
        for (int i = 0; i < u.m.listeVonLuecken.count(); ++i) {
            const TBase* e = u.m.listeVonLuecken.getElemN(i);
            const auto* p = dynamic_cast<const TTPunkt*>(e);
            const auto* l = dynamic_cast<const TLuecke*>(e);
            const long double x = p != nullptr ? p->punkt.v.x : l != nullptr ? l->wert : f.li - 1;
            EXPECT_TRUE(f.li <= x && x <= f.re) << "Lücke bei " << static_cast<double>(x);
        }
        const bool yZeile = std::any_of(u.a.loesungsweg.begin(), u.a.loesungsweg.end(), [](const std::string& z) {
            return z.find("Schnittpunkt mit der y-Achse") != std::string::npos;
        });
        EXPECT_EQ(yZeile, nullDarin);
        if (!nullDarin) {
            EXPECT_THAT(u.regeln(), ::testing::Contains(::testing::HasSubstr("Die Stelle 0 liegt nicht im angegebenen "
                                                                            "Intervall")));
        }
    }
}

// An extremum or inflection point at an end of the numeric sketch's
// interval keeps its kind:
// Newton's method found the maximum 3 of 1/((x-1)*(x-5)) some units of
// the last place inside [2; 3], the end 3 was taken as its neighbour, and
// the test position between the two gave f' the same sign on both sides:
// "(3;-0,25) Sattelpunkt". The same at 10^(-9) and from the other side.
TEST(NullstellenSkala, APointAtAnEndOfTheIntervalKeepsItsKind)
{
    const long double n = 1e-9L;
    const struct {
        const char* term;
        long double li, re, x;
        TPunktArt art;
    } faelle[] = {
        {"1/((x-1)*(x-5))", 2, 3, 3, TPunktArt::Hochpunkt},
        {"1/((x-1)*(x-5))", 3, 4, 3, TPunktArt::Hochpunkt},
        {"1/((x-1)*(x-5))", 1.5L, 3, 3, TPunktArt::Hochpunkt},
        {"1/((x-1)*(x-5))", 0, 4, 3, TPunktArt::Hochpunkt},
        {"1/((x-10^(-9))*(x-5*10^(-9)))", 2 * n, 3 * n, 3 * n, TPunktArt::Hochpunkt},
        {"1/((x-10^(-9))*(x-5*10^(-9)))", 3 * n, 4 * n, 3 * n, TPunktArt::Hochpunkt},
        {"-(x-3)^2", 0, 3, 3, TPunktArt::Hochpunkt},
        {"(x-3)^2", 3, 4, 3, TPunktArt::Tiefpunkt},
        // the inflection point 3 of x/(x^2+3) (f'' = 2x(x^2-9)/(x^2+3)^3)
        // was dropped at either end
        {"x/(x^2+3)", 2, 3, 3, TPunktArt::WendepunktRL},
        {"x/(x^2+3)", 3, 4, 3, TPunktArt::WendepunktRL},
        {"x/(x^2+3*10^(-18))", 2 * n, 3 * n, 3 * n, TPunktArt::WendepunktRL},
        {"x/(x^2+3*10^(-18))", 3 * n, 4 * n, 3 * n, TPunktArt::WendepunktRL},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " [" + zahlText(f.li) + ";" + zahlText(f.re) + "]");
        const std::vector<Punkt> ist = extremaUndWendepunkte(f.term, f.li, f.re);
        ASSERT_EQ(ist.size(), 1U) << ::testing::PrintToString(ist);
        EXPECT_EQ(ist[0].art, f.art) << ::testing::PrintToString(ist);
        EXPECT_LE(std::fabs(ist[0].x - f.x), 1e-17L * f.x);
    }
}

// The maximum of 1/((x-s)*(x-s-4)) at s+2 (value -1/4) between its poles:
// the multiplied-out derivatives' denominator
// 1,000000000004*10^24-2000000000004*x+x^2 is 0 by rounding beside
// 10^12+2, so that f' and f'' had no value there and no maximum was
// found; shifted left of 0 and at 10^(-9) the same.
TEST(NullstellenSkala, AMaximumBetweenTwoPolesFarOut)
{
    const long double n = 1e-9L;
    const struct {
        const char* term;
        long double li, re, x, y;
    } faelle[] = {
        {"1/(x*(x-4))", 1, 3, 2, -0.25L},
        {"1/((x-10^6)*(x-10^6-4))", 1e6L + 1, 1e6L + 3, 1e6L + 2, -0.25L},
        {"1/((x-10^12)*(x-10^12-4))", 1e12L + 1, 1e12L + 3, 1e12L + 2, -0.25L},
        {"1/((x+10^12)*(x+10^12-4))", -1e12L + 1, -1e12L + 3, -1e12L + 2, -0.25L},
        {"1/((x-10^12*10^(-9))*(x-10^12*10^(-9)-4*10^(-9)))", (1e12L + 1) * n, (1e12L + 3) * n,
         (1e12L + 2) * n, -0.25L / (n * n)},
        {"1/(x*(x-4*10^(-9)))", n, 3 * n, 2 * n, -0.25L / (n * n)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.term) + " [" + zahlText(f.li) + ";" + zahlText(f.re) + "]");
        const std::vector<Punkt> ist = extremaUndWendepunkte(f.term, f.li, f.re);
        ASSERT_EQ(ist.size(), 1U) << ::testing::PrintToString(ist);
        EXPECT_EQ(ist[0].art, TPunktArt::Hochpunkt);
        EXPECT_LE(std::fabs(ist[0].x - f.x), 1e-17L * std::fabs(f.x));
        // (the value to the rounding of the typed numbers beside the
        // poles: a unit of the last place of x against the half gap)
        const long double einheit = std::nextafter(std::fabs(f.x), HUGE_VALL) - std::fabs(f.x);
        EXPECT_LE(std::fabs(ist[0].y - f.y), (1e-15L + 8 * einheit / ((f.re - f.li) / 2)) * std::fabs(f.y));
    }
}

}  // namespace test_diffUnit_nullstellenSkalaTest
