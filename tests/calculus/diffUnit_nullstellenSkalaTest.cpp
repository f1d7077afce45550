#include "calculus/calcUnit.h"
#include "calculus/diffUnit.h"

#include "symbolic/Difftermclss.h"
#include "tests/calculus/analysisAufgabe.h"
#include "tests/calculus/punktListen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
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

// The task's display: the interval's texts.
struct Anzeige : TAnalysisAnzeige {
    std::string links, rechts;
    std::vector<std::string> meldungen;
    void loesungswegZeile(const std::string&) override {}
    void ergebnisZeile(const std::string&) override {}
    void meldung(const std::string& t) override { meldungen.push_back(t); }
    std::string text(const std::string& n) const override
    {
        return n == "LabeledEditLinkeGrenze" ? links : n == "LabeledEditRechteGrenze" ? rechts : "";
    }
};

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
    Anzeige a;
    a.links = zahlText(li);
    a.rechts = zahlText(re);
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
// to a few units of its last place (at 1 the multiplied-out tree still
// decides: 10^(-12) there).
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
                return p.art == art && std::fabs((p.x - c) - d) <= 4 * w + 1e-12L;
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

}  // namespace test_diffUnit_nullstellenSkalaTest
