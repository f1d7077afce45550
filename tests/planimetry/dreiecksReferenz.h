#pragma once

// An independent way to every quantity of a triangle, for checking the
// triangle calculator: the nineteen values straight from the three sides
// (Heron, atan2, the closed formulas of the lines), a few ways to the sides
// from other data, and the calculator run on three given quantities.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "planimetrieTestHilfen.h"

namespace referenz {

using G = TDreiecksGroesse;

inline long double bogen(long double grad)
{
    return grad * 3.1415926535897932385L / 180;
}

inline long double grad(long double bogen)
{
    return bogen * 180 / 3.1415926535897932385L;
}

// All nineteen values of the triangle with the sides a, b, c.
inline TDreiecksGroessenArray ausSeiten(long double a, long double b, long double c)
{
    TDreiecksGroessenArray t;
    t[G::seiteA] = a;
    t[G::seiteB] = b;
    t[G::seiteC] = c;
    const long double F = std::sqrt((a + b + c) * (-a + b + c) * (a - b + c) * (a + b - c)) / 4;
    t[G::winkelA] = grad(std::atan2(4 * F, b * b + c * c - a * a));
    t[G::winkelB] = grad(std::atan2(4 * F, a * a + c * c - b * b));
    t[G::winkelC] = grad(std::atan2(4 * F, a * a + b * b - c * c));
    t[G::hoeheA] = 2 * F / a;
    t[G::hoeheB] = 2 * F / b;
    t[G::hoeheC] = 2 * F / c;
    auto halbierende = [](long double s1, long double s2, long double gegen) {
        return std::sqrt(s1 * s2 * (1 - gegen * gegen / ((s1 + s2) * (s1 + s2))));
    };
    t[G::winkelHalbierendeA] = halbierende(b, c, a);
    t[G::winkelhalbierendeB] = halbierende(a, c, b);
    t[G::winkelhalbierendeC] = halbierende(a, b, c);
    t[G::seitenhalbierendeA] = std::sqrt(2 * b * b + 2 * c * c - a * a) / 2;
    t[G::seitenHalbierendeB] = std::sqrt(2 * a * a + 2 * c * c - b * b) / 2;
    t[G::seitenHalbierendeC] = std::sqrt(2 * a * a + 2 * b * b - c * c) / 2;
    t[G::radiusUmkreis] = a * b * c / (4 * F);
    t[G::radiusInkreis] = 2 * F / (a + b + c);
    t[G::flaecheDreieck] = F;
    t[G::umfangDreieck] = a + b + c;
    return t;
}

// The triangle with the sides a and b and the angle gamma (degrees)
// between them, by coordinates: C at the origin, B on the x axis.
inline TDreiecksGroessenArray ausSWS(long double a, long double b, long double gamma)
{
    const long double ax = b * std::cos(bogen(gamma)) - a;
    const long double ay = b * std::sin(bogen(gamma));
    return ausSeiten(a, b, std::hypot(ax, ay));
}

// The triangle with the angles alpha and beta and the circumradius r.
inline TDreiecksGroessenArray ausWinkeln(long double alpha, long double beta, long double r)
{
    const long double gamma = 180 - alpha - beta;
    return ausSeiten(2 * r * std::sin(bogen(alpha)), 2 * r * std::sin(bogen(beta)),
                     2 * r * std::sin(bogen(gamma)));
}

// The triangle with the side a, the angle gamma (degrees) at C and the
// perimeter U, by bisection on b (the perimeter grows with b).
inline TDreiecksGroessenArray ausSeiteWinkelUmfang(long double a, long double gamma,
                                                   long double U)
{
    auto umfang = [&](long double b) {
        return a + b + std::sqrt(a * a + b * b - 2 * a * b * std::cos(bogen(gamma)));
    };
    long double lo = 0, hi = U;
    for (int i = 0; i < 200; ++i) {
        const long double mid = (lo + hi) / 2;
        (umfang(mid) < U ? lo : hi) = mid;
    }
    return ausSWS(a, (lo + hi) / 2, gamma);
}

// The same triangle with its vertices renamed: the sides (a, b, c) become
// (x, y, z) for the permutation given by the indices of a, b, c.
inline TDreiecksGroessenArray umbenannt(const TDreiecksGroessenArray& t, int ia, int ib, int ic)
{
    const long double s[3] = {t[G::seiteA], t[G::seiteB], t[G::seiteC]};
    return ausSeiten(s[ia], s[ib], s[ic]);
}

inline G groesse(const std::string& symbol)
{
    for (int i = 0; i < dreiecksGroessenAnzahl; ++i)
        if (TDreiecksMethoden::groessenName(dreiecksGroesse(i)) == symbol)
            return dreiecksGroesse(i);
    ADD_FAILURE() << "kein Symbol " << symbol;
    return G::seiteA;
}

inline std::vector<G> groessen(const std::string& kombination)
{
    std::istringstream in(kombination);
    std::vector<G> g;
    for (std::string s; in >> s;)
        g.push_back(groesse(s));
    return g;
}

// All nineteen values within toleranz, relative to the value (to 1 below).
inline testing::AssertionResult gleicheDreiecke(const TDreiecksGroessenArray& ist,
                                                const TDreiecksGroessenArray& soll,
                                                long double toleranz)
{
    for (int i = 0; i < dreiecksGroessenAnzahl; ++i) {
        const G q = dreiecksGroesse(i);
        const long double grenze = toleranz * std::max(1.0L, std::fabs(soll[q]));
        if (!(std::fabs(ist[q] - soll[q]) <= grenze))
            return testing::AssertionFailure()
                   << TDreiecksMethoden::groessenName(q) << ": " << floatToStrStellen(12, ist[q])
                   << " statt " << floatToStrStellen(12, soll[q]);
    }
    return testing::AssertionSuccess();
}

// The calculator run on the given quantities of the combination, their
// values taken from t, with recorded services.
struct Lauf {
    bool geloest = false;
    bool zweiteLoesung = false;
    TDreiecksGroessenArray ziel, ziel2;
    std::vector<std::string> zeilen;
    std::vector<std::string> meldungen;
};

inline Lauf loese(const std::string& kombination, const TDreiecksGroessenArray& t)
{
    TDreiecksMethoden d;
    for (G q : groessen(kombination)) {
        d.ziel[q] = t[q];
        d.start[q] = t[q];
    }
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    Lauf l;
    l.geloest = d.loesen();
    installiereDienste(vorher);
    l.zweiteLoesung = d.zweiteLoesung;
    l.ziel = d.ziel;
    l.ziel2 = d.ziel2;
    l.zeilen = zeilenVon(d.regelListe);
    l.meldungen = recorder.meldungen;
    return l;
}

// Values by symbol, for data that form no triangle.
inline TDreiecksGroessenArray werte(const std::vector<std::pair<std::string, long double>>& w)
{
    TDreiecksGroessenArray t;
    for (const auto& [symbol, wert] : w)
        t[groesse(symbol)] = wert;
    return t;
}

// A row of a solver table: the combination, the array its three given
// values come from, the triangles that must come out (none, the first, or
// the first and the second), lines that must stand in the worked solution
// in this order, and lines that must not.
struct Fall {
    const char* kombination;
    TDreiecksGroessenArray gegeben;
    std::vector<TDreiecksGroessenArray> loesungen;
    std::vector<std::string> zeilen;
    std::vector<std::string> fehlend = {};
};

inline void pruefe(const std::vector<Fall>& faelle)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kombination);
        const Lauf l = loese(f.kombination, f.gegeben);
        // A task without a solution because its data are dependent but do
        // not satisfy the dependency says so in the message box.
        if (f.loesungen.empty() && !l.meldungen.empty()) {
            ASSERT_EQ(l.meldungen.size(), 1u);
            EXPECT_THAT(l.meldungen[0], testing::HasSubstr("daher existiert keine Lösung"));
        } else {
            EXPECT_TRUE(l.meldungen.empty());
        }
        EXPECT_EQ(l.geloest, !f.loesungen.empty()) << testing::PrintToString(l.zeilen);
        EXPECT_EQ(l.zweiteLoesung, f.loesungen.size() == 2);
        if (!f.loesungen.empty()) {
            EXPECT_TRUE(gleicheDreiecke(l.ziel, f.loesungen[0], 1e-9L));
        }
        if (f.loesungen.size() == 2 && l.zweiteLoesung) {
            EXPECT_TRUE(gleicheDreiecke(l.ziel2, f.loesungen[1], 1e-9L));
        }
        auto stelle = l.zeilen.begin();
        for (const std::string& z : f.zeilen) {
            const auto gefunden = std::find(stelle, l.zeilen.end(), z);
            EXPECT_NE(gefunden, l.zeilen.end()) << "fehlt: " << z << "\n"
                                                << testing::PrintToString(l.zeilen);
            if (gefunden != l.zeilen.end())
                stelle = gefunden + 1;
        }
        for (const std::string& z : f.fehlend)
            EXPECT_EQ(std::find(l.zeilen.begin(), l.zeilen.end(), z), l.zeilen.end()) << z;
    }
}

// The combinations that have a method when two of their lines are equal.
inline const char* const gleichheitsKombinationen[] = {
    "a ha wa", "a ha sa", "a wa sa", "a wb sb", "a wc sc",
    "b hb wb", "b hb sb", "b wa sa", "b wb sb", "b wc sc",
    "c hc wc", "c hc sc", "c wa sa", "c wb sb", "c wc sc",
    "alpha ha wa", "alpha ha sa", "alpha wa sa", "alpha wb sb", "alpha wc sc",
    "beta hb wb", "beta hb sb", "beta wa sa", "beta wb sb", "beta wc sc",
    "gamma hc wc", "gamma hc sc", "gamma wa sa", "gamma wb sb", "gamma wc sc",
    "ha wa sa", "hb wb sb", "hc wc sc",
    "ha wa sb", "ha wa sc", "hb wb sa", "hb wb sc", "hc wc sa", "hc wc sb",
    "ha sa sb", "ha sa sc", "hb sa sb", "hb sb sc", "hc sa sc", "hc sb sc",
    "wa sa sb", "wa sa sc", "wb sa sb", "wb sb sc", "wc sa sc", "wc sb sc",
    "ha sb sc", "hb sa sc", "hc sa sb", "wa sb sc", "wb sa sc", "wc sa sb",
};

// num(v) of the worked solutions: 6 decimals, an integral value without.
inline std::string num(long double v)
{
    return floatToStrGerundet(6, v);
}

}  // namespace referenz
