// Every quadrilateral on the first "Berechne": from every allowed set of
// givens of a random figure, at the lengths 1e-6, 1 and 1e6, the first run
// shows a figure whose own measures (taken from its vertices) reproduce
// every given value and every output row, the same shape at every scale;
// and where it answers "keine Lösung" for altered givens, a search over
// all figures of the kind finds none either. Then the worked examples that
// used to go wrong, by name.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/planimetry/viereckTestHilfen.h"

namespace test_viereckErsterDruckTest {

using namespace viereckTest;

namespace {

constexpr long double pi = planimetriePi;

long double grad(long double bogen)
{
    return bogen * 180 / pi;
}

long double bogen(long double g)
{
    return g * pi / 180;
}

struct TPunkt2 {
    long double x = 0;
    long double y = 0;
};

TPunkt2 minus(TPunkt2 p, TPunkt2 q)
{
    return {p.x - q.x, p.y - q.y};
}

long double kreuz(TPunkt2 p, TPunkt2 q)
{
    return p.x * q.y - p.y * q.x;
}

long double punkt(TPunkt2 p, TPunkt2 q)
{
    return p.x * q.x + p.y * q.y;
}

long double abstand(TPunkt2 p, TPunkt2 q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

// The angle from u to v counter-clockwise, in [0°, 360°).
long double winkelVon(TPunkt2 u, TPunkt2 v)
{
    long double w = std::atan2(kreuz(u, v), punkt(u, v));
    if (w < 0)
        w += 2 * pi;
    return grad(w);
}

// A figure of a kind by its parameters: the side a, the side b (the legs
// of the trapezoid) and an angle w in degrees (alpha; beta for the kite).
struct TParameter {
    long double a = 0;
    long double b = 0;
    long double w = 90;
};

// The vertices ABCD counter-clockwise, AB at the bottom; the kite with its
// symmetry diagonal AC on the x axis.
std::array<TPunkt2, 4> ecken(TVierecksArt art, const TParameter& p)
{
    const long double s = std::sin(bogen(p.w));
    const long double c = std::cos(bogen(p.w));
    switch (art) {
    case TVierecksArt::drachen: {
        // Triangle ABC with the angle beta at B.
        const long double e = std::hypot(p.a - p.b * c, p.b * s);
        const long double bac = std::atan2(p.b * s, p.a - p.b * c);
        const long double e1 = p.a * std::cos(bac);
        const long double h = p.a * std::sin(bac);
        return {{{0, 0}, {e1, -h}, {e, 0}, {e1, h}}};
    }
    case TVierecksArt::trapez:
        return {{{0, 0}, {p.a, 0}, {p.a - p.b * c, p.b * s}, {p.b * c, p.b * s}}};
    default:
        return {{{0, 0}, {p.a, 0}, {p.a + p.b * c, p.b * s}, {p.b * c, p.b * s}}};
    }
}

// Every quantity of the kind measured on the vertices; -1 for the
// quantities without an output row or without a value (a kite whose
// diagonals do not meet has no incircle).
TVierecksGroessenArray vermessen(TVierecksArt art, const TParameter& p)
{
    const auto [A, B, C, D] = ecken(art, p);
    TVierecksGroessenArray g;
    g.werte.fill(-1);
    const long double flaeche =
        (kreuz(A, B) + kreuz(B, C) + kreuz(C, D) + kreuz(D, A)) / 2;
    const long double umfang = abstand(A, B) + abstand(B, C) + abstand(C, D) + abstand(D, A);
    // The interior angle at V between its neighbours.
    const auto innen = [](TPunkt2 vorher, TPunkt2 v, TPunkt2 nachher) {
        return winkelVon(minus(nachher, v), minus(vorher, v));
    };
    // The acute angle between the diagonals AC and BD (the one opposite AB or its supplement).
    const long double amb = winkelVon(minus(C, A), minus(D, B));
    const long double ambSpitz = std::fmin(amb, 180 - amb);
    g[G::seiteA] = abstand(A, B);
    g[G::diagonaleE] = abstand(A, C);
    g[G::flaecheViereck] = flaeche;
    g[G::umfangViereck] = umfang;
    switch (art) {
    case TVierecksArt::quadrat:
        g[G::radiusUmkreisViereck] = g[G::diagonaleE] / 2;
        g[G::radiusInkreisViereck] = g[G::seiteA] / 2;
        g[G::diagonalWinkel] = 90;
        break;
    case TVierecksArt::rechteck:
        g[G::seiteB] = abstand(B, C);
        g[G::radiusUmkreisViereck] = g[G::diagonaleE] / 2;
        g[G::diagonalWinkel] = ambSpitz;
        break;
    case TVierecksArt::raute:
        g[G::diagonaleF] = abstand(B, D);
        g[G::hoeheA] = flaeche / g[G::seiteA];
        g[G::winkelA] = innen(D, A, B);
        g[G::radiusInkreisViereck] = g[G::hoeheA] / 2;
        g[G::diagonalWinkel] = 90;
        break;
    case TVierecksArt::parallelogramm:
        g[G::seiteB] = abstand(B, C);
        g[G::diagonaleF] = abstand(B, D);
        g[G::hoeheA] = flaeche / g[G::seiteA];
        g[G::hoeheB] = flaeche / g[G::seiteB];
        g[G::winkelA] = innen(D, A, B);
        g[G::diagonalWinkel] = ambSpitz;
        break;
    case TVierecksArt::drachen:
        g[G::seiteB] = abstand(B, C);
        g[G::diagonaleF] = abstand(B, D);
        g[G::winkelA] = innen(D, A, B);
        g[G::winkelB] = innen(A, B, C);
        g[G::winkelC] = innen(B, C, D);
        g[G::diagonalWinkel] = 90;
        if (g[G::winkelA] < 180 && g[G::winkelC] < 180)
            g[G::radiusInkreisViereck] = 2 * flaeche / umfang;
        break;
    case TVierecksArt::trapez:
        g[G::seiteB] = abstand(B, C);
        g[G::seiteC] = abstand(C, D);
        g[G::hoeheA] = D.y;
        g[G::winkelA] = innen(D, A, B);
        g[G::diagonalWinkel] = ambSpitz;
        g[G::radiusUmkreisViereck] = abstand(B, D) / (2 * std::sin(bogen(g[G::winkelA])));
        break;
    }
    return g;
}

// The parameters of the figure the engine solved.
TParameter parameterVon(TVierecksArt art, const TVierecksGroessenArray& g)
{
    switch (art) {
    case TVierecksArt::quadrat: return {g[G::seiteA], g[G::seiteA], 90};
    case TVierecksArt::rechteck: return {g[G::seiteA], g[G::seiteB], 90};
    case TVierecksArt::raute: return {g[G::seiteA], g[G::seiteA], g[G::winkelA]};
    case TVierecksArt::drachen: return {g[G::seiteA], g[G::seiteB], g[G::winkelB]};
    default: return {g[G::seiteA], g[G::seiteB], g[G::winkelA]};
    }
}

// The quantities the kind allows as input.
std::vector<G> eingaben(TVierecksArt art)
{
    TVierecksMethoden m;
    m.vierecksArt = art;
    const TVierecksGroessenMenge erlaubt = m.erlaubteGroessen();
    std::vector<G> q;
    for (int i = 0; i < vierecksGroessenAnzahl; ++i)
        if (erlaubt.test(static_cast<std::size_t>(i)))
            q.push_back(static_cast<G>(i));
    return q;
}

// The quantities of the output grid's rows: the inputs, epsilon, and the
// kite's i or the trapezoid's r.
std::vector<G> zeilenGroessen(TVierecksArt art)
{
    std::vector<G> zeilen = eingaben(art);
    zeilen.push_back(G::diagonalWinkel);
    if (art == TVierecksArt::drachen)
        zeilen.push_back(G::radiusInkreisViereck);
    if (art == TVierecksArt::trapez)
        zeilen.push_back(G::radiusUmkreisViereck);
    return zeilen;
}

std::size_t anzahlVorgaben(TVierecksArt art)
{
    switch (art) {
    case TVierecksArt::quadrat: return 1;
    case TVierecksArt::rechteck:
    case TVierecksArt::raute: return 2;
    default: return 3;
    }
}

// The sets of givens that are refused with a message box, because they
// depend on each other or have no school method.
const std::map<TVierecksArt, std::set<std::string>> verweigert = {
    {TVierecksArt::quadrat, {}},
    {TVierecksArt::rechteck, {"e,r"}},
    {TVierecksArt::raute, {"a,U", "ha,i"}},
    {TVierecksArt::parallelogramm, {"a,b,U", "a,hb,alpha", "b,ha,alpha", "a,ha,A", "b,hb,A"}},
    {TVierecksArt::drachen,
     {"a,b,U", "a,f,alpha", "b,f,gamma", "e,f,A", "alpha,beta,gamma", "alpha,A,U", "gamma,A,U",
      "f,beta,U"}},
    {TVierecksArt::trapez, {"a,b,A", "b,c,A", "a,A,U", "c,A,U", "e,ha,A", "b,ha,alpha"}},
};

struct TDruck {
    bool geloest = false;
    bool gemeldet = false;
    TVierecksGroessenArray werte;
};

// One "Berechne" on a fresh calculator, as the tab runs it after the input
// was read: the givens in ziel, 0 for the other quantities of the kind.
TDruck ersterDruck(TVierecksArt art, const std::vector<G>& vorgaben,
                   const TVierecksGroessenArray& gegeben)
{
    TDiensteRecorder recorder;
    TDienste* vorher = installiereDienste(&recorder);
    TVierecksMethoden m;
    m.vierecksArt = art;
    const TVierecksGroessenMenge erlaubt = m.erlaubteGroessen();
    TVierecksGroessenArray start;
    for (int i = 0; i < vierecksGroessenAnzahl; ++i)
        start.werte[static_cast<std::size_t>(i)] = erlaubt.test(static_cast<std::size_t>(i)) ? 0 : -1;
    start[G::diagonalWinkel] = 0;
    for (G q : vorgaben)
        start[q] = gegeben[q];
    m.groessenSetzen(start);
    TDruck d;
    d.geloest = m.loesen();
    d.gemeldet = !recorder.meldungen.empty();
    d.werte = m.groessen();
    installiereDienste(vorher);
    return d;
}

bool nah(long double x, long double y, long double toleranz = 1e-9L)
{
    return std::fabs(x - y) <= toleranz * std::fmax(std::fabs(x), std::fabs(y));
}

// The solved figure is one of the kind, reproduces the givens and shows
// every output row as its vertices measure it; the empty string or the
// first quantity that disagrees.
std::string abweichung(TVierecksArt art, const std::vector<G>& vorgaben,
                       const TVierecksGroessenArray& gegeben, const TVierecksGroessenArray& ist)
{
    const TParameter p = parameterVon(art, ist);
    if (!(p.a > 0 && p.b > 0 && p.w > 0 && p.w < 180))
        return "keine Figur";
    if (art == TVierecksArt::trapez && !(p.a - 2 * p.b * std::cos(bogen(p.w)) > 0))
        return "c nicht positiv";
    const TVierecksGroessenArray soll = vermessen(art, p);
    for (G q : vorgaben)
        if (!nah(soll[q], gegeben[q]))
            return "Vorgabe " + symbol(q) + " " + floatToStrStellen(18, soll[q]) + " statt " +
                   floatToStrStellen(18, gegeben[q]);
    for (G q : zeilenGroessen(art)) {
        if (soll[q] == -1 ? ist[q] != -1 : !nah(ist[q], soll[q]))
            return "Zeile " + symbol(q) + " " + floatToStrStellen(18, ist[q]) + " statt " +
                   floatToStrStellen(18, soll[q]);
    }
    return "";
}

// A random figure of the kind; a convex kite, a trapezoid with c > 0.
TParameter zufallsFigur(TVierecksArt art, std::mt19937& zufall)
{
    std::uniform_real_distribution<double> laenge(0.5, 20);
    std::uniform_real_distribution<double> winkel(5, 175);
    std::uniform_real_distribution<double> anteil(0.05, 0.95);
    TParameter p{laenge(zufall), laenge(zufall), winkel(zufall)};
    if (art == TVierecksArt::quadrat || art == TVierecksArt::rechteck)
        p.w = 90;
    if (art == TVierecksArt::quadrat || art == TVierecksArt::raute)
        p.b = p.a;
    if (art == TVierecksArt::drachen) {
        // Convex: f below twice the shorter side, the angles at A and C
        // from f.
        const long double f = 2 * std::fmin(p.a, p.b) * anteil(zufall);
        const long double alpha = std::asin(f / 2 / p.a);
        const long double gamma = std::asin(f / 2 / p.b);
        p.w = 180 - grad(alpha) - grad(gamma);
    }
    if (art == TVierecksArt::trapez) {
        const long double c = std::cos(bogen(p.w));
        const long double bMax = c > 0.01 ? p.a / (2 * c) : 20;
        p.b = std::fmin(20.0L, bMax) * anteil(zufall);
    }
    return p;
}

TParameter skaliert(TParameter p, long double s)
{
    p.a *= s;
    p.b *= s;
    return p;
}

constexpr TVierecksArt alleArten[] = {TVierecksArt::quadrat,        TVierecksArt::rechteck,
                                      TVierecksArt::raute,          TVierecksArt::parallelogramm,
                                      TVierecksArt::drachen,        TVierecksArt::trapez};

TEST(VierecksErsterDruck, EveryKindAndEverySetOfGivensAtThreeScales)
{
    std::mt19937 zufall(8383);
    int faelle = 0;
    for (TVierecksArt art : alleArten) {
        const std::vector<G> mengen = eingaben(art);
        const std::set<std::string>& ohneLoesung = verweigert.at(art);
        for (int figurNr = 0; figurNr < 6; ++figurNr) {
            const TParameter figur = zufallsFigur(art, zufall);
            for (const std::vector<G>& vorgaben : kombinationen(mengen, anzahlVorgaben(art))) {
                const std::string name = namen(vorgaben);
                TVierecksGroessenArray form;  // the figure of scale 1, to compare the shapes
                for (long double s : {1.0L, 1e-6L, 1e6L}) {
                    SCOPED_TRACE(std::to_string(static_cast<int>(art)) + " " + name +
                                 " a=" + floatToStrStellen(18, figur.a) + " b=" +
                                 floatToStrStellen(18, figur.b) + " w=" +
                                 floatToStrStellen(18, figur.w) + " Maßstab " +
                                 floatToStrStellen(3, s));
                    const TVierecksGroessenArray gegeben = vermessen(art, skaliert(figur, s));
                    const TDruck d = ersterDruck(art, vorgaben, gegeben);
                    ++faelle;
                    if (ohneLoesung.contains(name)) {
                        EXPECT_FALSE(d.geloest);
                        EXPECT_TRUE(d.gemeldet);
                        continue;
                    }
                    ASSERT_TRUE(d.geloest);
                    EXPECT_EQ(abweichung(art, vorgaben, gegeben, d.werte), "");
                    if (art == TVierecksArt::drachen) {
                        EXPECT_LT(d.werte[G::winkelA], 180);
                        EXPECT_LT(d.werte[G::winkelC], 180);
                    }
                    // The same shape: lengths with the scale, angles alike.
                    const TParameter p = parameterVon(art, d.werte);
                    if (s == 1) {
                        form = d.werte;
                    } else {
                        const TParameter p1 = parameterVon(art, form);
                        EXPECT_TRUE(nah(p.a / s, p1.a, 1e-9L) && nah(p.b / s, p1.b, 1e-9L) &&
                                    nah(p.w, p1.w, 1e-9L))
                            << floatToStrStellen(18, p.a / s) << " " << floatToStrStellen(18, p1.a);
                    }
                }
            }
        }
    }
    EXPECT_GT(faelle, 1000);
}

// --- the search over all figures of a kind ---

// The values of the quantities q at the parameters x (a, b, w as the kind
// has them).
std::vector<long double> werteBei(TVierecksArt art, const std::vector<long double>& x,
                                  const std::vector<G>& q)
{
    TParameter p;
    p.a = x[0];
    switch (art) {
    case TVierecksArt::quadrat: p.b = p.a; break;
    case TVierecksArt::rechteck: p.b = x[1]; break;
    case TVierecksArt::raute:
        p.b = p.a;
        p.w = x[1];
        break;
    default:
        p.b = x[1];
        p.w = x[2];
    }
    const TVierecksGroessenArray g = vermessen(art, p);
    std::vector<long double> w;
    for (G g1 : q)
        w.push_back(g[g1]);
    return w;
}

bool zulaessig(TVierecksArt art, const std::vector<long double>& x)
{
    for (long double v : x)
        if (!(v > 0) || !std::isfinite(v))
            return false;
    const bool mitWinkel = art != TVierecksArt::quadrat && art != TVierecksArt::rechteck;
    const long double w = art == TVierecksArt::raute ? x[1] : (mitWinkel ? x[2] : 90);
    if (!(w < 180))
        return false;
    if (art == TVierecksArt::trapez)
        return x[0] - 2 * x[1] * std::cos(bogen(w)) > 0;
    if (art == TVierecksArt::drachen) {
        const TVierecksGroessenArray g = vermessen(art, {x[0], x[1], w});
        return g[G::winkelA] < 180 && g[G::winkelC] < 180;
    }
    return true;
}

// Solves A x = r for a small system (Gauss with pivoting); false when it
// is singular.
bool loese(std::vector<std::vector<long double>> A, std::vector<long double>& r)
{
    const std::size_t n = r.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[p][k]))
                p = i;
        if (A[p][k] == 0)
            return false;
        std::swap(A[k], A[p]);
        std::swap(r[k], r[p]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const long double f = A[i][k] / A[k][k];
            for (std::size_t j = k; j < n; ++j)
                A[i][j] -= f * A[k][j];
            r[i] -= f * r[k];
        }
    }
    for (std::size_t k = n; k-- > 0;) {
        for (std::size_t j = k + 1; j < n; ++j)
            r[k] -= A[k][j] * r[j];
        r[k] /= A[k][k];
    }
    return true;
}

// A figure of the kind with the given values, searched by damped Newton
// steps from a grid of starting figures; true when one was found.
bool figurGefunden(TVierecksArt art, const std::vector<G>& q, const std::vector<long double>& soll)
{
    // The size of the figure from the given lengths and areas.
    long double L = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        if (q[i] == G::winkelA || q[i] == G::winkelB || q[i] == G::winkelC)
            continue;
        L = std::fmax(L, q[i] == G::flaecheViereck ? std::sqrt(soll[i]) : soll[i]);
    }
    const std::size_t n = q.size();
    const std::vector<long double> laengen = {0.05L, 0.2L, 0.5L, 1, 2};
    const std::vector<long double> winkel = {10, 40, 70, 100, 130, 160};
    std::vector<std::vector<long double>> starts;
    for (long double a : laengen) {
        if (n == 1) {
            starts.push_back({a * L});
            continue;
        }
        for (long double b : laengen) {
            if (art == TVierecksArt::raute) {
                starts.push_back({a * L, winkel[static_cast<std::size_t>(b * 10) % winkel.size()]});
                continue;
            }
            if (n == 2) {
                starts.push_back({a * L, b * L});
                continue;
            }
            for (long double w : winkel)
                starts.push_back({a * L, b * L, w});
        }
    }
    if (art == TVierecksArt::raute)
        for (long double a : laengen)
            for (long double w : winkel)
                starts.push_back({a * L, w});
    const auto residuum = [&](const std::vector<long double>& x) {
        const std::vector<long double> v = werteBei(art, x, q);
        std::vector<long double> r(n);
        for (std::size_t i = 0; i < n; ++i)
            r[i] = (v[i] - soll[i]) / soll[i];
        return r;
    };
    const auto norm = [](const std::vector<long double>& r) {
        long double m = 0;
        for (long double v : r)
            m = std::fmax(m, std::fabs(v));
        return m;
    };
    for (std::vector<long double> x : starts) {
        for (int schritt = 0; schritt < 60 && zulaessig(art, x); ++schritt) {
            const std::vector<long double> r = residuum(x);
            if (norm(r) < 1e-12L)
                return true;
            std::vector<std::vector<long double>> J(n, std::vector<long double>(n));
            for (std::size_t j = 0; j < n; ++j) {
                std::vector<long double> y = x;
                const long double h = 1e-7L * std::fabs(x[j]);
                y[j] += h;
                const std::vector<long double> ry = residuum(y);
                for (std::size_t i = 0; i < n; ++i)
                    J[i][j] = (ry[i] - r[i]) / h;
            }
            std::vector<long double> d = r;
            if (!loese(J, d))
                break;
            // Damped: no parameter moves by more than half its value.
            long double t = 1;
            for (std::size_t j = 0; j < n; ++j)
                if (std::fabs(d[j]) > 0.5L * x[j])
                    t = std::fmin(t, 0.5L * x[j] / std::fabs(d[j]));
            for (std::size_t j = 0; j < n; ++j)
                x[j] -= t * d[j];
        }
    }
    return false;
}

// Altered givens: one given value of a random figure moved by up to 40 %.
// Where the first run says "keine Lösung", the search finds no figure
// either; where it shows one, that figure reproduces the givens.
TEST(VierecksErsterDruck, NoSolutionOnlyWhereTheSearchFindsNone)
{
    std::mt19937 zufall(838383);
    std::uniform_real_distribution<double> faktor(0.6, 1.4);
    int ohneLoesung = 0;
    int mitLoesung = 0;
    for (TVierecksArt art : alleArten) {
        const std::vector<G> mengen = eingaben(art);
        for (int figurNr = 0; figurNr < 4; ++figurNr) {
            const TParameter figur = zufallsFigur(art, zufall);
            for (const std::vector<G>& vorgaben : kombinationen(mengen, anzahlVorgaben(art))) {
                const std::string name = namen(vorgaben);
                if (verweigert.at(art).contains(name))
                    continue;
                if (std::any_of(vorgaben.begin(), vorgaben.end(), [](G q) {
                        return q == G::radiusUmkreisViereck || q == G::radiusInkreisViereck;
                    }))
                    continue;  // r and i are no functions of the search's figure alone
                TVierecksGroessenArray gegeben = vermessen(art, figur);
                const G verschoben =
                    vorgaben[std::uniform_int_distribution<std::size_t>(0, vorgaben.size() - 1)(zufall)];
                gegeben[verschoben] *= faktor(zufall);
                if (gegeben[verschoben] >= 180 &&
                    (verschoben == G::winkelA || verschoben == G::winkelB || verschoben == G::winkelC))
                    continue;
                SCOPED_TRACE(std::to_string(static_cast<int>(art)) + " " + name + " a=" +
                             floatToStrStellen(18, figur.a) + " b=" + floatToStrStellen(18, figur.b) +
                             " w=" + floatToStrStellen(18, figur.w) + " " + symbol(verschoben) + "=" +
                             floatToStrStellen(18, gegeben[verschoben]));
                const TDruck d = ersterDruck(art, vorgaben, gegeben);
                if (d.geloest) {
                    ++mitLoesung;
                    EXPECT_EQ(abweichung(art, vorgaben, gegeben, d.werte), "");
                    continue;
                }
                ++ohneLoesung;
                std::vector<long double> soll;
                for (G q : vorgaben)
                    soll.push_back(gegeben[q]);
                EXPECT_FALSE(figurGefunden(art, vorgaben, soll));
            }
        }
    }
    EXPECT_GT(ohneLoesung, 50);
    EXPECT_GT(mitLoesung, 50);
}

// --- the cases that went wrong, as a user types them ---

struct TBeispiel {
    const char* name;
    TVierecksArt art;
    std::map<std::string, std::string> zellen;
    // Rows of the output grid after the first "Berechne", by symbol.
    std::map<std::string, std::string> erwartet;
};

std::string zeileVon(TVierecksArt art, const TVierecksLauf& lauf, G q)
{
    const std::vector<G> zeilen = zeilenGroessen(art);
    const auto it = std::find(zeilen.begin(), zeilen.end(), q);
    return lauf.ausgabe.at(static_cast<std::size_t>(it - zeilen.begin()));
}

G symbolGroesse(const std::string& s)
{
    for (int i = 0; i < vierecksGroessenAnzahl; ++i)
        if (symbol(static_cast<G>(i)) == s)
            return static_cast<G>(i);
    return G::seiteA;
}

TEST(VierecksErsterDruck, CasesThatWentWrong)
{
    // The kite a = 5, b = 7, gamma = 50 and its diagonal e.
    const long double h = 7 * std::sin(bogen(25));
    const std::string e = floatToStrStellen(18, 7 * std::cos(bogen(25)) + std::sqrt(25 - h * h));
    const std::vector<TBeispiel> beispiele = {
        // The output rows after alpha were shifted by beta's slot.
        {"Parallelogramm e, ha, alpha", TVierecksArt::parallelogramm,
         {{"e", "7"}, {"ha", "3"}, {"alpha", "60"}},
         {{"alpha", "60"}, {"A", "13,777514"}, {"U", "16,113212"}, {"epsilon", "71,740975"}}},
        // A root of another kite came first.
        {"Drachen a, gamma, A", TVierecksArt::drachen,
         {{"a", "5"}, {"gamma", "50"}, {"A", "30"}},
         {{"b", "6,886989"}, {"e", "10,307269"}, {"f", "5,821134"}, {"A", "30"}}},
        // Two equations flipped one switch twice: never solved.
        {"Trapez e, alpha, U", TVierecksArt::trapez,
         {{"e", "7"}, {"alpha", "60"}, {"U", "20"}},
         {{"e", "7"}, {"alpha", "60"}, {"U", "20"}}},
        // "keine Lösung" on the first press.
        {"Trapez a, alpha, A", TVierecksArt::trapez,
         {{"a", "8"}, {"alpha", "45"}, {"A", "15"}},
         {{"b", "4,242641"}, {"c", "2"}, {"ha", "3"}}},
        // The non-convex kite came first.
        {"Drachen a, e, gamma", TVierecksArt::drachen,
         {{"a", "5"}, {"e", e}, {"gamma", "50"}},
         {{"b", "7"}}},
        // A tiny rectangle: the discriminant was compared with 1e-16.
        {"Rechteck e, A klein", TVierecksArt::rechteck,
         {{"e", "0,00005"}, {"A", "0,0000000012"}},
         {{"a", "4*10^(-5)"}, {"b", "3*10^(-5)"}, {"epsilon", "73,739795"}}},
    };
    for (const TBeispiel& b : beispiele) {
        SCOPED_TRACE(b.name);
        TVierecksMethoden m;
        const TVierecksLauf lauf = rechnen(m, b.art, b.zellen);
        ASSERT_TRUE(lauf.geloest) << (lauf.meldungen.empty() ? "" : lauf.meldungen[0]);
        EXPECT_TRUE(lauf.meldungen.empty());
        for (const auto& [name, text] : b.erwartet)
            EXPECT_EQ(zeileVon(b.art, lauf, symbolGroesse(name)), text) << name;
        std::vector<G> vorgaben;
        TVierecksGroessenArray gegeben = m.groessen();
        for (const auto& [name, text] : b.zellen)
            vorgaben.push_back(symbolGroesse(name));
        EXPECT_EQ(abweichung(b.art, vorgaben, gegeben, m.groessen()), "");
    }
}

// The trapezoid e = 7, alpha = 60, U = 20 has one figure (b = 3,841,
// a = 8,079, c = 4,238): every press shows it. The kite a = 5, gamma = 50
// with e of the convex kite b = 7 has a second, non-convex kite: the next
// press shows it, the one after the convex one again.
TEST(VierecksErsterDruck, RepeatedPressesGoThroughTheFiguresThatExist)
{
    TVierecksMethoden trapez;
    for (int druck = 0; druck < 3; ++druck) {
        const TVierecksLauf lauf =
            rechnen(trapez, TVierecksArt::trapez, {{"e", "7"}, {"alpha", "60"}, {"U", "20"}});
        ASSERT_TRUE(lauf.geloest);
        EXPECT_EQ(lauf.ausgabe[0], "8,079634") << druck;
        EXPECT_EQ(lauf.ausgabe[1], "3,840732") << druck;
        EXPECT_EQ(lauf.ausgabe[2], "4,238902") << druck;
    }
    const long double h = 7 * std::sin(bogen(25));
    const std::string e = floatToStrStellen(18, 7 * std::cos(bogen(25)) + std::sqrt(25 - h * h));
    TVierecksMethoden drachen;
    std::vector<std::string> b;
    for (int druck = 0; druck < 3; ++druck) {
        const TVierecksLauf lauf =
            rechnen(drachen, TVierecksArt::drachen, {{"a", "5"}, {"e", e}, {"gamma", "50"}});
        ASSERT_TRUE(lauf.geloest);
        b.push_back(lauf.ausgabe[1]);
    }
    EXPECT_EQ(b[0], "7");
    EXPECT_EQ(b[1], "11,806017");
    EXPECT_EQ(b[2], "7");
}

}  // namespace

}  // namespace test_viereckErsterDruckTest
