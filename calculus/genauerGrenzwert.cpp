// Limits decided on values computed with many digits (see the header).

#include "calculus/genauerGrenzwert.h"

#include "core/Utils.h"
#include "core/mathscanclss.h"
#include "core/termclss.h"

#include <boost/math/constants/constants.hpp>
#include <boost/multiprecision/cpp_bin_float.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using Genau = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<250>,
                                            boost::multiprecision::et_off>;
using Kontrolle = boost::multiprecision::number<boost::multiprecision::cpp_bin_float<120>,
                                                boost::multiprecision::et_off>;
using G = TGrenzWertArt;
using F = TKindOfFunction;

// The value of a subtree at x with the rules of the program's evaluation:
// no value where school mathematics has none (division by 0, 0^0, roots and
// logarithms of negative numbers, a negative base with a fractional
// exponent, the domains of the inverse functions).
//
// Numbers: towards infinity as typed (0,1 with every digit); at a point as
// the 80-bit values the program keeps, the same rounding as the point
// itself, so that x - 0,1 at the point 0,1 is the distance and not that
// distance plus the rounding of 0,1. The constants e and pi have every
// digit (a point at a simple multiple of pi is taken as that multiple).
template <class R>
struct TAuswertung {
    const TTermTree& t;
    R x;
    bool wieGespeichert = false;
    bool fehler = false;

    R fehlt()
    {
        fehler = true;
        return R(0);
    }

    R zahl(const TBinTreeNode* b)
    {
        if (wieGespeichert)
            return R(t.nodeToFloat(b));
        std::string s = TTermTree::knotenText(b);
        std::replace(s.begin(), s.end(), ',', '.');
        try {
            return R(s);
        } catch (...) {
            return R(t.nodeToFloat(b));
        }
    }

    static bool ganz(const R& v) { return v == boost::multiprecision::trunc(v); }

    R potenz(const R& basis, const R& exponent)
    {
        using boost::multiprecision::abs;
        const bool ganzzahlig = ganz(exponent) && abs(exponent) < R(2147483648.0);
        if (basis < 0 && !ganzzahlig)
            return fehlt();
        if (basis == 0) {
            if (exponent <= 0)
                return fehlt();
            return R(0);
        }
        if (ganzzahlig) {
            auto n = static_cast<std::int64_t>(abs(exponent));
            R e(1);
            R f = basis;
            while (n != 0) {
                if ((n & 1) != 0)
                    e *= f;
                n >>= 1;
                if (n != 0)
                    f *= f;
            }
            return exponent < 0 ? R(1) / e : e;
        }
        return exp(exponent * log(basis));
    }

    R funktion(F art, const R& a)
    {
        using boost::multiprecision::abs;
        const R eins(1);
        switch (art) {
        case F::abs:
            return abs(a);
        case F::signum:
            return a == 0 ? R(0) : a < 0 ? R(-1) : eins;
        case F::sinus:
            return sin(a);
        case F::cosinus:
            return cos(a);
        case F::tangens: {
            const R c = cos(a);
            return c == 0 ? fehlt() : sin(a) / c;
        }
        case F::cotangens: {
            const R s = sin(a);
            return s == 0 ? fehlt() : cos(a) / s;
        }
        case F::arccosinus:
            return abs(a) > 1 ? fehlt() : acos(a);
        case F::arcsinus:
            return abs(a) > 1 ? fehlt() : asin(a);
        case F::arctangens:
            return atan(a);
        case F::arccotangens:
            return a == 0 ? boost::math::constants::half_pi<R>() : atan(eins / a);
        case F::sinush:
            return sinh(a);
        case F::cosinush:
            return cosh(a);
        case F::tangensh:
            return tanh(a);
        case F::cotangensh:
            return a == 0 ? fehlt() : eins / tanh(a);
        case F::arsinush: {
            const R b = abs(a);
            const R w = log(b + sqrt(b * b + 1));
            return a < 0 ? R(-w) : w;
        }
        case F::arcosinush:
            return a < 1 ? fehlt() : log(a + sqrt(a * a - 1));
        case F::artangensh:
            return abs(a) >= 1 ? fehlt() : R(log((eins + a) / (eins - a)) / 2);
        case F::arcotangensh:
            return abs(a) <= 1 ? fehlt() : R(log((a + eins) / (a - eins)) / 2);
        case F::ln:
            return a <= 0 ? fehlt() : log(a);
        case F::sqrt:
            return a < 0 ? fehlt() : sqrt(a);
        case F::sqrt3: {
            // the real cube root, odd
            if (a == 0)
                return R(0);
            const R w = exp(log(abs(a)) / 3);
            return a < 0 ? R(-w) : w;
        }
        default:
            return fehlt();
        }
    }

    bool mitVariable(const TBinTreeNode* b, int tiefe = 0) const
    {
        if (b == nullptr || tiefe > 400)
            return false;
        return t.kind(b) == TKindOfToken::variable || mitVariable(b->left, tiefe + 1) ||
               mitVariable(b->right, tiefe + 1);
    }

    R wert(const TBinTreeNode* b, int tiefe = 0)
    {
        if (fehler || b == nullptr)
            return R(0);
        if (tiefe > 400)
            return fehlt();
        R v(0);
        switch (t.kind(b)) {
        case TKindOfToken::ganzeZahl:
        case TKindOfToken::kommaZahl:
            return zahl(b);
        case TKindOfToken::konstante:
            return TTermTree::knotenText(b) == "pi" ? boost::math::constants::pi<R>()
                                                    : boost::math::constants::e<R>();
        case TKindOfToken::variable:
            return x;
        case TKindOfToken::plus:
            v = wert(b->left, tiefe + 1) + wert(b->right, tiefe + 1);
            break;
        case TKindOfToken::minus:
            v = wert(b->left, tiefe + 1) - wert(b->right, tiefe + 1);
            break;
        case TKindOfToken::mal:
            v = wert(b->left, tiefe + 1) * wert(b->right, tiefe + 1);
            break;
        case TKindOfToken::geteilt: {
            const R z = wert(b->left, tiefe + 1);
            const R n = wert(b->right, tiefe + 1);
            if (fehler || n == 0)
                return fehlt();
            v = z / n;
            break;
        }
        case TKindOfToken::hoch: {
            const R l = wert(b->left, tiefe + 1);
            const R r = wert(b->right, tiefe + 1);
            if (fehler)
                return R(0);
            // A negative base to an exponent that varies with x has no value
            // near any point: the exponent is whole only at single places.
            // (At the places 10^(-k) that the sequence takes, 1/x would be
            // whole every time, and x^(1/x) would seem defined left of 0.)
            if (l < 0 && mitVariable(b->right))
                return fehlt();
            v = potenz(l, r);
            break;
        }
        case TKindOfToken::klammerauf: {
            const R a = wert(b->right, tiefe + 1);
            if (fehler)
                return R(0);
            v = funktion(t.kindOfFunction(b->left), a);
            break;
        }
        default:
            return fehlt();
        }
        if (boost::multiprecision::isnan(v))
            return fehlt();
        return v;
    }
};

// One value of the sequence: usable (both precisions agree), undefined, or
// beyond every number (an overflow, with its sign).
struct TFolgenWert {
    enum { wert, undefiniert, unsicher, ueberlauf } art = wert;
    Genau v;
};

TFolgenWert folgenWert(const TTermTree& t, const TBinTreeNode* b, genauerGrenzwert::TZiel ziel,
                       long double stelle, const std::optional<mpq_class>& exakt, int exponent)
{
    using Z = genauerGrenzwert::TZiel;
    const bool unendlich = ziel == Z::plusUnendlich || ziel == Z::minusUnendlich;
    const int vorzeichen = (ziel == Z::rechts || ziel == Z::plusUnendlich) ? 1 : -1;
    // A point p*pi/q (the 80-bit value of it) is that multiple of pi.
    std::int64_t piZaehler = 0;
    std::int64_t piNenner = 0;
    for (std::int64_t q = 1; q <= 12 && piZaehler == 0 && !unendlich && !exakt; ++q) {
        const long double pi = 3.14159265358979323846264338327950288L;
        const long double p = std::round(stelle * static_cast<long double>(q) / pi);
        if (p != 0 && std::fabs(p) <= 1000 && p * pi / static_cast<long double>(q) == stelle) {
            piZaehler = static_cast<std::int64_t>(p);
            piNenner = q;
        }
    }
    auto argument = [&](auto muster) {
        using R = decltype(muster);
        const R p = boost::multiprecision::pow(R(10), unendlich ? exponent : -exponent);
        if (unendlich)
            return R(vorzeichen * p);
        R a(stelle);
        if (exakt)
            a = R(exakt->get_num().get_str()) / R(exakt->get_den().get_str());
        else if (piZaehler != 0)
            a = boost::math::constants::pi<R>() * piZaehler / piNenner;
        return R(a + vorzeichen * p);
    };
    const bool gespeichert = !unendlich && !exakt;
    TAuswertung<Genau> a{t, argument(Genau{}), gespeichert};
    const Genau va = a.wert(b);
    TAuswertung<Kontrolle> k{t, argument(Kontrolle{}), gespeichert};
    const Kontrolle vk = k.wert(b);
    TFolgenWert w;
    if (a.fehler || k.fehler) {
        w.art = a.fehler && k.fehler ? TFolgenWert::undefiniert : TFolgenWert::unsicher;
        return w;
    }
    if (boost::multiprecision::isinf(va) || boost::multiprecision::isinf(vk)) {
        if (boost::multiprecision::isinf(va) && boost::multiprecision::isinf(vk) &&
            (va > 0) == (vk > 0)) {
            w.art = TFolgenWert::ueberlauf;
            w.v = va > 0 ? Genau(1) : Genau(-1);
        } else {
            w.art = TFolgenWert::unsicher;
        }
        return w;
    }
    // Both agree to 30 digits (or are both 0).
    const Genau d = boost::multiprecision::abs(va - Genau(vk));
    if (d > boost::multiprecision::abs(va) * Genau("1e-30")) {
        w.art = TFolgenWert::unsicher;
        return w;
    }
    w.v = va;
    return w;
}

// The exponents of the sequence: 4, 6, 9, 13, ... growing by half each time,
// up to 20000 (10^(-20000) from a point, 10^20000 towards infinity).
std::vector<int> exponenten()
{
    std::vector<int> e;
    for (int k = 4; k <= 20000; k = k * 3 / 2)
        e.push_back(k);
    return e;
}

// p/q with q <= maxNenner within tol of v, found by the continued fraction of v.
bool alsBruch(const Genau& v, const Genau& tol, std::int64_t& p, std::int64_t& q,
              std::int64_t maxNenner = 1000000)
{
    using boost::multiprecision::abs;
    using boost::multiprecision::floor;
    if (abs(v) > Genau(1e12))
        return false;
    std::int64_t p0 = 1, q0 = 0;
    Genau rest = v;
    std::int64_t p1 = 0, q1 = 1;
    // p1/q1 is the previous convergent, p0/q0 the current one (after one step).
    for (int i = 0; i < 60; ++i) {
        const Genau ganzteil = floor(rest);
        const auto a = static_cast<std::int64_t>(ganzteil);
        const std::int64_t p2 = a * p0 + p1;
        const std::int64_t q2 = a * q0 + q1;
        if (q2 > maxNenner)
            return false;
        p1 = p0;
        q1 = q0;
        p0 = p2;
        q0 = q2;
        if (abs(v - Genau(p0) / Genau(q0)) <= tol) {
            p = p0;
            q = q0;
            return true;
        }
        const Genau bruch = rest - ganzteil;
        if (bruch == 0)
            return false;
        rest = 1 / bruch;
    }
    return false;
}

// The steps d1 = v[i-1] - v[i-2] and d2 = v[i] - v[i-1] of three values
// that move the same way (a fit through them needs both, not 0).
bool gleichsinnigeSchritte(const std::vector<Genau>& v, std::size_t i, Genau& d1, Genau& d2)
{
    d1 = v[i - 1] - v[i - 2];
    d2 = v[i] - v[i - 1];
    return d1 != 0 && d2 != 0 && (d1 > 0) == (d2 > 0);
}

// The fit v = L + c*k^(-p) through the values i-2, i-1 and i.
struct TAnpassung {
    Genau grenz;
    long double p = 0;
};

bool anpassen(const std::vector<Genau>& v, const std::vector<int>& ks, std::size_t i, TAnpassung& a)
{
    Genau d1;
    Genau d2;
    if (!gleichsinnigeSchritte(v, i, d1, d2))
        return false;
    const auto r = static_cast<long double>(d1 / d2);
    if (!(r > 1))
        return false;
    const auto k1 = static_cast<long double>(ks[i - 2]);
    const auto k2 = static_cast<long double>(ks[i - 1]);
    const auto k3 = static_cast<long double>(ks[i]);
    // (k1^-p - k2^-p) / (k2^-p - k3^-p) grows with p.
    auto verhaeltnis = [&](long double p) {
        return (std::pow(k1, -p) - std::pow(k2, -p)) / (std::pow(k2, -p) - std::pow(k3, -p));
    };
    long double lo = 0.01L;
    long double hi = 50;
    if (verhaeltnis(lo) > r || verhaeltnis(hi) < r)
        return false;
    for (int s = 0; s < 200; ++s) {
        const long double mitte = (lo + hi) / 2;
        (verhaeltnis(mitte) < r ? lo : hi) = mitte;
    }
    a.p = (lo + hi) / 2;
    const long double q2 = std::pow(k2, -a.p);
    const long double q3 = std::pow(k3, -a.p);
    a.grenz = v[i] - d2 * Genau(q3 / (q3 - q2));
    return true;
}

// The fit v = L + c/(k + b) through the values i-2, i-1 and i (the
// approach of 1/ln(x) shifted by a constant in the logarithm).
bool anpassenVerschoben(const std::vector<Genau>& v, const std::vector<int>& ks, std::size_t i, Genau& grenz)
{
    Genau d1;
    Genau d2;
    if (!gleichsinnigeSchritte(v, i, d1, d2))
        return false;
    const Genau k1(ks[i - 2]);
    const Genau k2(ks[i - 1]);
    const Genau k3(ks[i]);
    // d1/d2 = (k2-k1)*(k3+b) / ((k3-k2)*(k1+b))
    const Genau r = d1 / d2 * (k3 - k2) / (k2 - k1);
    if (r <= 1)
        return false;
    const Genau b = (k3 - r * k1) / (r - 1);
    if (k1 + b <= 0)
        return false;
    const Genau c = -d2 * (k2 + b) * (k3 + b) / (k3 - k2);
    grenz = v[i] - c / (k3 + b);
    return true;
}

// The fit v = L + c*h^p in the distance h = 10^(-k) (from the point, or
// 1/|x| towards infinity) through the values i-2, i-1 and i.
bool anpassenImAbstand(const std::vector<Genau>& v, const std::vector<int>& ks, std::size_t i, TAnpassung& a)
{
    Genau d1;
    Genau d2;
    if (!gleichsinnigeSchritte(v, i, d1, d2))
        return false;
    const auto r = static_cast<long double>(boost::multiprecision::log10(d1 / d2));
    if (!(r > 0) || !std::isfinite(r))
        return false;
    const auto schritt1 = static_cast<long double>(ks[i - 1] - ks[i - 2]);
    const auto schritt2 = static_cast<long double>(ks[i] - ks[i - 1]);
    // log10(d1/d2) = p*s1 + log10(1 - 10^(-p*s1)) - log10(1 - 10^(-p*s2)),
    // which grows with p.
    const long double ln10 = std::log(10.0L);
    auto verhaeltnis = [&](long double p) {
        return p * schritt1 + std::log10(-std::expm1(-p * schritt1 * ln10)) -
               std::log10(-std::expm1(-p * schritt2 * ln10));
    };
    long double lo = 0.05L;
    long double hi = 100;
    if (verhaeltnis(lo) > r || verhaeltnis(hi) < r)
        return false;
    for (int s = 0; s < 200; ++s) {
        const long double mitte = (lo + hi) / 2;
        (verhaeltnis(mitte) < r ? lo : hi) = mitte;
    }
    a.p = (lo + hi) / 2;
    // L = v_i - c*h_i^p, and c*h_i^p = -d2 / (10^(p*s2) - 1)
    a.grenz = v[i] + d2 / Genau(std::expm1(a.p * schritt2 * ln10));
    return true;
}

TGenauerGrenzwert entscheiden(const TTermTree& t, const TBinTreeNode* b,
                              genauerGrenzwert::TZiel ziel, long double stelle,
                              const std::optional<mpq_class>& exakt)
{
    using boost::multiprecision::abs;
    TGenauerGrenzwert e;
    std::vector<Genau> v;
    std::vector<int> ks;
    int undefiniert = 0;
    bool unsicher = false;
    std::optional<int> ueberlauf;
    // Away from 0 the offset from the point must keep 35 digits in the
    // control precision, else a + 10^(-k) would be a itself there.
    const bool punkt = ziel == genauerGrenzwert::TZiel::links || ziel == genauerGrenzwert::TZiel::rechts;
    const long double groesse = std::log10(std::max(1.0L, std::fabs(stelle)));
    const int kMax = punkt && stelle != 0 ? static_cast<int>(85 - groesse) : 20000;
    for (const int k : exponenten()) {
        if (k > kMax)
            break;
        const TFolgenWert w = folgenWert(t, b, ziel, stelle, exakt, k);
        if (w.art == TFolgenWert::wert) {
            v.push_back(w.v);
            ks.push_back(k);
            e.letzterExponent = k;
            continue;
        }
        // Places without a value before the first value: the term may be
        // defined only closer to the point (sqrt(x+10^(-18)) left of 0).
        if (w.art == TFolgenWert::undefiniert && v.empty()) {
            ++undefiniert;
            continue;
        }
        if (w.art == TFolgenWert::ueberlauf)
            ueberlauf = w.v > 0 ? 1 : -1;
        unsicher = w.art == TFolgenWert::unsicher;
        break;
    }
    e.werte = static_cast<int>(v.size());
    if (v.empty()) {
        if (undefiniert >= 3 && !unsicher)
            e.art = G::gNichtDefiniert;
        else if (ueberlauf)
            e.art = *ueberlauf > 0 ? G::gPlusUnendlich : G::gMinusUnendlich;
        return e;
    }
    const std::size_t n = v.size();
    Genau groesster(0);
    for (const Genau& w : v)
        groesster = std::max(groesster, abs(w));
    auto differenz = [&](std::size_t i) { return abs(v[i] - v[i - 1]); };

    // Overflow after values growing in amount with one sign.
    if (ueberlauf && n >= 2) {
        bool wachsend = true;
        for (std::size_t i = 1; i < n; ++i)
            wachsend = wachsend && abs(v[i]) > abs(v[i - 1]) && (v[i] > 0) == (*ueberlauf > 0);
        if (wachsend)
            e.art = *ueberlauf > 0 ? G::gPlusUnendlich : G::gMinusUnendlich;
        return e;
    }
    if (n < 3)
        return e;

    // Convergence: the last two values agree to 25 digits of the largest,
    // after a step that was no smaller (or both steps are rounding noise).
    const Genau schranke = groesster * Genau("1e-25");
    if (differenz(n - 1) <= schranke &&
        (differenz(n - 1) <= differenz(n - 2) || differenz(n - 1) <= groesster * Genau("1e-100"))) {
        Genau grenz = v[n - 1];
        if (abs(grenz) <= schranke)
            grenz = 0;
        e.art = G::gExistiert;
        std::int64_t p = 0;
        std::int64_t q = 1;
        const Genau tol = std::max(Genau(differenz(n - 1) * 10), Genau(abs(grenz) * Genau("1e-40")));
        if (grenz == 0) {
            e.rational = true;
            e.zaehler = 0;
            e.nenner = 1;
        } else if (alsBruch(grenz, tol, p, q)) {
            e.rational = true;
            e.zaehler = p;
            e.nenner = q;
            grenz = Genau(p) / Genau(q);
        }
        e.wert = static_cast<long double>(grenz);
        return e;
    }

    // Values that shrink to nothing against the first: the limit 0.
    if (abs(v[n - 1]) <= groesster * Genau("1e-20") && abs(v[n - 1]) < abs(v[n - 2]) &&
        abs(v[n - 2]) < abs(v[n - 3])) {
        e.art = G::gExistiert;
        e.rational = true;
        e.wert = 0;
        return e;
    }

    // Growth without bound: the last four values with one sign, growing in
    // amount with steps that do not shrink.
    if (n >= 4) {
        bool wachsend = true;
        for (std::size_t i = n - 3; i < n; ++i)
            wachsend = wachsend && (v[i] > 0) == (v[n - 1] > 0) && v[i] != 0 &&
                       abs(v[i]) > abs(v[i - 1]) &&
                       (i == n - 3 || differenz(i) * 10 >= differenz(i - 1) * 9);
        if (wachsend)
            e.art = v[n - 1] > 0 ? G::gPlusUnendlich : G::gMinusUnendlich;
        if (wachsend)
            return e;
    }

    // Values that approach their limit like c*h^p in the distance h: where
    // the term cancels so much that the control evaluation loses its digits
    // before two values agree to 25 (e^x-1-x-x^2/2 over x^3 at 0), the limit
    // is extrapolated from the last three values and, as a check, from the
    // three before. Both must agree on p and on L to 20 digits, far beyond
    // the digits shown.
    if (n >= 4) {
        TAnpassung a1;
        TAnpassung a2;
        if (anpassenImAbstand(v, ks, n - 1, a1) && anpassenImAbstand(v, ks, n - 2, a2) &&
            std::fabs(a1.p - a2.p) <= 0.05L * a1.p) {
            const Genau tol = std::max(groesster, abs(a1.grenz)) * Genau("1e-20");
            if (abs(a1.grenz - a2.grenz) <= tol) {
                e.art = G::gExistiert;
                e.herkunft = TGenauerGrenzwert::THerkunft::imAbstand;
                std::int64_t p = 0;
                std::int64_t q = 1;
                if (abs(a1.grenz) <= tol) {
                    e.rational = true;
                    e.wert = 0;
                } else if (alsBruch(a1.grenz, tol, p, q)) {
                    e.rational = true;
                    e.zaehler = p;
                    e.nenner = q;
                    e.wert = static_cast<long double>(Genau(p) / Genau(q));
                } else {
                    e.wert = static_cast<long double>(a1.grenz);
                }
                return e;
            }
        }
    }

    // Slow convergence (1/ln(x) at 0, -1/ln(x) far out): the values
    // approach their limit L like c*k^(-p) in the exponent k of the
    // distance. L and p are fitted to the last three values and to the three
    // before; both fits must agree, and L must be 0 or a fraction with a
    // small denominator (a value fitted this way is no proof of any digits
    // beyond that).
    if (n >= 5) {
        // The two fits agree, and their limit is 0 or such a fraction.
        const auto annehmen = [&](const Genau& l1, const Genau& l2) {
            const Genau tol = groesster * Genau("1e-10");
            if (abs(l1 - l2) > tol)
                return false;
            std::int64_t p = 0;
            std::int64_t q = 1;
            if (abs(l1) <= tol) {
                e.art = G::gExistiert;
                e.rational = true;
                e.wert = 0;
                return true;
            }
            if (!alsBruch(l1, tol, p, q, 1000))
                return false;
            e.art = G::gExistiert;
            e.rational = true;
            e.zaehler = p;
            e.nenner = q;
            e.wert = static_cast<long double>(Genau(p) / Genau(q));
            return true;
        };
        e.herkunft = TGenauerGrenzwert::THerkunft::langsam;
        TAnpassung a1;
        TAnpassung a2;
        if (anpassen(v, ks, n - 1, a1) && anpassen(v, ks, n - 2, a2) &&
            std::fabs(a1.p - a2.p) <= 0.05L * a1.p && annehmen(a1.grenz, a2.grenz))
            return e;
        // L + c/(k + b): a quotient of logarithms such as ln(x)/ln(2*x),
        // whose ln(2) shifts the exponent.
        Genau l1;
        Genau l2;
        if (anpassenVerschoben(v, ks, n - 1, l1) && anpassenVerschoben(v, ks, n - 2, l2) && annehmen(l1, l2))
            return e;
        e.herkunft = TGenauerGrenzwert::THerkunft::uebereinstimmend;
    }

    // Oscillation: the last five values change direction, spread over at
    // least a hundredth of the largest, and their amounts do not die away
    // (the largest of the last three is at least half the largest of all;
    // sin(x)/ln(x) tends to 0 with jumps and stays undecided).
    if (n >= 6) {
        int wechsel = 0;
        Genau kleinster = v[n - 5];
        Genau hoechster = v[n - 5];
        for (std::size_t i = n - 4; i < n; ++i) {
            kleinster = std::min(kleinster, v[i]);
            hoechster = std::max(hoechster, v[i]);
            if (i >= n - 3 && ((v[i] > v[i - 1]) != (v[i - 1] > v[i - 2])))
                ++wechsel;
        }
        const Genau ende = std::max({abs(v[n - 1]), abs(v[n - 2]), abs(v[n - 3])});
        if (wechsel >= 1 && hoechster - kleinster >= groesster / 100 && ende * 2 >= groesster)
            e.art = G::gExistiertNicht;
    }
    return e;
}

} // namespace

std::string TGenauerGrenzwert::text() const
{
    if (!rational)
        return floatToDezimalStr(wert);
    if (nenner == 1)
        return std::to_string(zaehler);
    return std::to_string(zaehler) + "/" + std::to_string(nenner);
}

TGenauerGrenzwert genauerGrenzwert::bestimmen(const TTermTree& t, const TBinTreeNode* b, TZiel ziel,
                                              long double stelle, const std::optional<mpq_class>& exakt)
{
    // A second letter (a parameter) has a value this evaluation does not know.
    if (t.varCount() > 1)
        return {};
    return entscheiden(t, b != nullptr ? b : t.root, ziel, stelle, exakt);
}

std::string genauerGrenzwert::unbestimmteForm(const TTermTree& t, TZiel ziel, long double stelle,
                                              const std::optional<mpq_class>& exakt)
{
    const TBinTreeNode* w = t.root;
    if (t.varCount() > 1 || w == nullptr || w->left == nullptr || w->right == nullptr)
        return {};
    const TKindOfToken art = t.kind(w);
    if (art != TKindOfToken::geteilt && art != TKindOfToken::mal && art != TKindOfToken::plus &&
        art != TKindOfToken::minus && art != TKindOfToken::hoch)
        return {};
    // 0, 1, inf (with sign) or something else for each operand.
    enum class K { null, eins, plus, minus, sonst };
    auto klasse = [&](const TBinTreeNode* b) {
        const TGenauerGrenzwert g = entscheiden(t, b, ziel, stelle, exakt);
        if (g.art == G::gPlusUnendlich)
            return K::plus;
        if (g.art == G::gMinusUnendlich)
            return K::minus;
        if (g.art == G::gExistiert && g.rational && g.zaehler == 0)
            return K::null;
        if (g.art == G::gExistiert && g.rational && g.zaehler == 1 && g.nenner == 1)
            return K::eins;
        return K::sonst;
    };
    const K l = klasse(w->left);
    const K r = klasse(w->right);
    const auto unendlich = [](K k) { return k == K::plus || k == K::minus; };
    switch (art) {
    case TKindOfToken::geteilt:
        if (l == K::null && r == K::null)
            return "0/0";
        if (unendlich(l) && unendlich(r))
            return "∞/∞";
        return {};
    case TKindOfToken::mal:
        if ((l == K::null && unendlich(r)) || (unendlich(l) && r == K::null))
            return "0·∞";
        return {};
    case TKindOfToken::plus:
        if (unendlich(l) && unendlich(r) && l != r)
            return "∞-∞";
        return {};
    case TKindOfToken::minus:
        if (unendlich(l) && unendlich(r) && l == r)
            return "∞-∞";
        return {};
    default:
        if (l == K::eins && unendlich(r))
            return "1^∞";
        if (l == K::null && r == K::null)
            return "0^0";
        if (l == K::plus && r == K::null)
            return "∞^0";
        return {};
    }
}
