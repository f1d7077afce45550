#include "calculus/naeherungsGenauigkeit.h"

#include "core/termclss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace naeherungsGenauigkeit {

namespace {

// The 15-point Kronrod rule and the 7-point Gauss rule it extends, on
// [-1; 1]: the nodes from the outermost inwards, the last one 0.
constexpr std::array<long double, 8> knoten{
    0.991455371120812639206854697526329L, 0.949107912342758524526189684047851L,
    0.864864423359769072789712788640926L, 0.741531185599394439863864773280788L,
    0.586087235467691130294144845693013L, 0.405845151377397166906606412076961L,
    0.207784955007898467600689403773245L, 0.0L};
constexpr std::array<long double, 8> kronrodGewichte{
    0.022935322010529224963732008058970L, 0.063092092629978553290700663189204L,
    0.104790010322250183839876322541518L, 0.140653259715525918745189590510238L,
    0.169004726639267902826583426598550L, 0.190350578064785409913256402421014L,
    0.204432940075298892414161999234649L, 0.209482141084727828012999174891714L};
// The Gauss weights of the nodes 1, 3, 5 and 7.
constexpr std::array<long double, 4> gaussGewichte{
    0.129484966168869693270611432679082L, 0.279705391489276667901467771423780L,
    0.381830050505118944950369775488975L, 0.417959183673469387755102040816327L};

struct TStueck {
    long double a = 0;
    long double b = 0;
    long double wert = 0;
    long double fehler = 0;
    // The part of the error that is rounding of the sum.
    long double rundung = 0;
};

constexpr std::size_t punkteJeStueck = 15;
constexpr std::size_t hoechstensStuecke = 2000;

// The 15 nodes of [a; b] in xs from position p on.
void knotenEintragen(long double a, long double b, std::vector<long double>& xs, std::size_t p)
{
    const long double mitte = (a + b) / 2;
    const long double halb = (b - a) / 2;
    for (std::size_t i = 0; i < 7; ++i) {
        xs[p + 2 * i] = mitte - halb * knoten[i];
        xs[p + 2 * i + 1] = mitte + halb * knoten[i];
    }
    xs[p + 14] = mitte;
}

// Both rules on [a; b] from the values ys at position p. The error is the
// difference of the rules (the Gauss rule is far less exact, so this
// overrates it on smooth pieces) plus the rounding of the sum.
TStueck stueckAuswerten(long double a, long double b, const std::vector<long double>& ys, std::size_t p)
{
    const long double halb = (b - a) / 2;
    long double kronrod = kronrodGewichte[7] * ys[p + 14];
    long double gauss = gaussGewichte[3] * ys[p + 14];
    long double betraege = kronrodGewichte[7] * std::fabs(ys[p + 14]);
    for (std::size_t i = 0; i < 7; ++i) {
        const long double summe = ys[p + 2 * i] + ys[p + 2 * i + 1];
        kronrod += kronrodGewichte[i] * summe;
        betraege += kronrodGewichte[i] * (std::fabs(ys[p + 2 * i]) + std::fabs(ys[p + 2 * i + 1]));
        if (i % 2 == 1)
            gauss += gaussGewichte[i / 2] * summe;
    }
    TStueck s{a, b, kronrod * halb, 0, 0};
    s.rundung = 64 * std::numeric_limits<long double>::epsilon() * betraege * std::fabs(halb);
    s.fehler = std::fabs((kronrod - gauss) * halb) + s.rundung;
    return s;
}

// The values of t at xs (absolute when betrag); false at the first that
// is undefined or not finite.
bool werte(TTermTree& t, const std::vector<long double>& xs, std::vector<long double>& ys, bool betrag)
{
    ys.assign(xs.size(), 0);
    std::vector<int> fehler(xs.size(), 0);
    t.treeValues(xs, ys, fehler);
    t.resetError();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (fehler[i] != 0 || !std::isfinite(ys[i]))
            return false;
        if (betrag)
            ys[i] = std::fabs(ys[i]);
    }
    return true;
}

long double zehnHoch(int k)
{
    return std::pow(10.0L, static_cast<long double>(k));
}

// s rounded to the place 10^k: divided or multiplied by the exact power of
// ten, so that the result is the number next to the decimal.
long double rundenAuf(long double s, int k)
{
    if (k < 0) {
        const long double f = zehnHoch(-k);
        return std::round(s * f) / f;
    }
    const long double u = zehnHoch(k);
    return std::round(s / u) * u;
}

} // namespace

namespace {

// The values of an integrand at the nodes xs into ys; false where one is
// undefined or not finite.
using TWerte = std::function<bool(const std::vector<long double>& xs, std::vector<long double>& ys)>;

bool adaptivIntegrieren(const TWerte& werteBei, long double a, long double b, long double& wert, long double& fehler)
{
    wert = 0;
    fehler = 0;
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    if (a == b)
        return true;
    // Four pieces to start with, then the piece with the largest error is
    // halved until the differences of the rules are below the rounding.
    constexpr std::size_t start = 4;
    std::array<long double, start + 1> grenzen{};
    for (std::size_t i = 0; i < start; ++i)
        grenzen[i] = a + (b - a) / start * static_cast<long double>(i);
    grenzen[start] = b;
    std::vector<long double> xs(start * punkteJeStueck);
    std::vector<long double> ys;
    for (std::size_t i = 0; i < start; ++i)
        knotenEintragen(grenzen[i], grenzen[i + 1], xs, i * punkteJeStueck);
    if (!werteBei(xs, ys))
        return false;
    std::vector<TStueck> stuecke;
    for (std::size_t i = 0; i < start; ++i)
        stuecke.push_back(stueckAuswerten(grenzen[i], grenzen[i + 1], ys, i * punkteJeStueck));
    auto groesster = [](const TStueck& l, const TStueck& r) { return l.fehler < r.fehler; };
    std::make_heap(stuecke.begin(), stuecke.end(), groesster);
    xs.assign(2 * punkteJeStueck, 0);
    while (stuecke.size() < hoechstensStuecke) {
        long double gesamtFehler = 0;
        long double gesamtRundung = 0;
        for (const TStueck& s : stuecke) {
            gesamtFehler += s.fehler;
            gesamtRundung += s.rundung;
        }
        if (gesamtFehler <= 2 * gesamtRundung)
            break;
        std::pop_heap(stuecke.begin(), stuecke.end(), groesster);
        const TStueck s = stuecke.back();
        stuecke.pop_back();
        const long double mitte = (s.a + s.b) / 2;
        if (!(mitte > std::min(s.a, s.b) && mitte < std::max(s.a, s.b))) {
            // The piece cannot be halved any more.
            stuecke.push_back(s);
            std::push_heap(stuecke.begin(), stuecke.end(), groesster);
            break;
        }
        knotenEintragen(s.a, mitte, xs, 0);
        knotenEintragen(mitte, s.b, xs, punkteJeStueck);
        if (!werteBei(xs, ys))
            return false;
        stuecke.push_back(stueckAuswerten(s.a, mitte, ys, 0));
        std::push_heap(stuecke.begin(), stuecke.end(), groesster);
        stuecke.push_back(stueckAuswerten(mitte, s.b, ys, punkteJeStueck));
        std::push_heap(stuecke.begin(), stuecke.end(), groesster);
    }
    for (const TStueck& s : stuecke) {
        wert += s.wert;
        fehler += s.fehler;
    }
    return std::isfinite(wert) && std::isfinite(fehler);
}

// The error of s, a rule's value of a quotient, against the reference
// quotient rz/rn, where the true numerator and denominator are within fz
// and fn of rz and rn: |rz/rn - z/n| <= (|rz|*fn + |rn|*fz) / (|rn|*(|rn|-fn)).
// Negative where the denominator's sign is not certain.
long double quotientenFehler(long double s, long double rz, long double fz, long double rn, long double fn)
{
    if (!(std::fabs(rn) > fn) || !std::isfinite(s))
        return -1;
    const long double r = rz / rn;
    const long double referenz = (std::fabs(rz) * fn + std::fabs(rn) * fz) / (std::fabs(rn) * (std::fabs(rn) - fn));
    const long double f = std::fabs(s - r) + referenz + 8 * std::numeric_limits<long double>::epsilon() * std::fabs(r);
    return std::isfinite(f) ? f : -1;
}

} // namespace

bool referenzIntegral(TTermTree& t, long double a, long double b, bool betrag, long double& wert,
                      long double& fehler)
{
    return adaptivIntegrieren([&](const std::vector<long double>& xs, std::vector<long double>& ys) {
        return werte(t, xs, ys, betrag);
    }, a, b, wert, fehler);
}

TKoordinatenFehler schwerpunktFehler(TTermTree& t, TTermTree* u, long double a, long double b, long double sx,
                                     long double sy)
{
    // The density of the area and the height of its centre at each node:
    // t and t/2 under one graph, |t-u| and (t+u)/2 between two.
    std::vector<long double> ts;
    std::vector<long double> us;
    auto dichteUndMitte = [&](const std::vector<long double>& xs, std::vector<long double>& dichte,
                              std::vector<long double>& mitte) {
        if (!werte(t, xs, ts, false) || (u != nullptr && !werte(*u, xs, us, false)))
            return false;
        dichte.resize(xs.size());
        mitte.resize(xs.size());
        for (std::size_t i = 0; i < xs.size(); ++i) {
            dichte[i] = u != nullptr ? std::fabs(ts[i] - us[i]) : ts[i];
            mitte[i] = u != nullptr ? (ts[i] + us[i]) / 2 : ts[i] / 2;
        }
        return true;
    };
    std::vector<long double> dichte;
    std::vector<long double> mitte;
    long double ra = 0, fa = 0, rx = 0, fx = 0, ry = 0, fy = 0;
    const bool gelungen =
        adaptivIntegrieren([&](const std::vector<long double>& xs, std::vector<long double>& ys) {
            return dichteUndMitte(xs, ys, mitte);
        }, a, b, ra, fa) &&
        adaptivIntegrieren([&](const std::vector<long double>& xs, std::vector<long double>& ys) {
            if (!dichteUndMitte(xs, dichte, mitte))
                return false;
            ys.resize(xs.size());
            for (std::size_t i = 0; i < xs.size(); ++i)
                ys[i] = xs[i] * dichte[i];
            return true;
        }, a, b, rx, fx) &&
        adaptivIntegrieren([&](const std::vector<long double>& xs, std::vector<long double>& ys) {
            if (!dichteUndMitte(xs, dichte, mitte))
                return false;
            ys.resize(xs.size());
            for (std::size_t i = 0; i < xs.size(); ++i)
                ys[i] = mitte[i] * dichte[i];
            return true;
        }, a, b, ry, fy);
    if (!gelungen)
        return {};
    return {quotientenFehler(sx, rx, fx, ra, fa), quotientenFehler(sy, ry, fy, ra, fa)};
}

long double fehlerDerNaeherung(TTermTree& t, long double a, long double b, bool betrag, long double s)
{
    long double r = 0;
    long double f = 0;
    if (!std::isfinite(s) || !referenzIntegral(t, a, b, betrag, r, f))
        return -1;
    return std::fabs(s - r) + f;
}

long double aufGesicherteStellen(long double s, long double fehler, bool& gerundet)
{
    gerundet = false;
    if (!(fehler >= 0) || !std::isfinite(fehler) || !std::isfinite(s) || s == 0)
        return s;
    // A shown number has 15 significant digits; an error below them
    // changes nothing.
    if (2 * fehler <= std::fabs(s) * 1e-15L)
        return s;
    const int k = static_cast<int>(std::ceil(std::log10(2 * fehler)));
    long double r = rundenAuf(s, k);
    if (r == 0 && std::fabs(s) > fehler)
        r = rundenAuf(s, static_cast<int>(std::floor(std::log10(std::fabs(s)))));
    gerundet = r != s;
    return r;
}

std::string naeherungsText(TZahlDarstellung darstellung, long double s, long double fehler, bool& gerundet)
{
    const long double r = aufGesicherteStellen(s, fehler, gerundet);
    return gerundet ? floatToDezimalStr(r) : zahlToStr(darstellung, s);
}

} // namespace naeherungsGenauigkeit
