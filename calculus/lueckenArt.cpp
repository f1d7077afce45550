// The kind of a gap decided on the term: its exact place and the limits
// from both sides by expansion.

#include "calculus/lueckenArt.h"

#include "calculus/funktionsWert.h"
#include "calculus/grenzwertReihe.h"
#include "core/exakteZahl.h"
#include "symbolic/Difftermclss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace lueckenArt {

namespace {

using grenzwertReihe::TZiel;

mpq_class abgerundet(const mpq_class& q)
{
    mpz_class z;
    mpz_fdiv_q(z.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return mpq_class(z);
}

// The simplest fraction in [links; rechts], 0 < links <= rechts, by the
// continued fraction of the two ends (at most tiefe more steps).
std::optional<mpq_class> einfachsterPositiver(const mpq_class& links, const mpq_class& rechts, int tiefe)
{
    const mpq_class ganz = abgerundet(links);
    if (ganz == links)
        return links;
    if (ganz + 1 <= rechts)
        return mpq_class(ganz + 1);
    if (tiefe == 0)
        return std::nullopt;
    const std::optional<mpq_class> r = einfachsterPositiver(1 / (rechts - ganz), 1 / (links - ganz), tiefe - 1);
    if (!r)
        return std::nullopt;
    mpq_class q = ganz + 1 / *r;
    q.canonicalize();
    return q;
}

std::string bruchText(const mpq_class& q)
{
    return q.get_den() == 1 ? q.get_num().get_str() : "(" + q.get_num().get_str() + "/" + q.get_den().get_str() + ")";
}

constexpr long double epsilon = std::numeric_limits<long double>::epsilon();
constexpr long double piWert = 3.14159265358979323846264338327950288L;

// The fraction p/n with 0 < n <= nMax within w of a, from the convergents
// of the continued fraction of a (a fraction that close to a is one of
// them); nullopt where there is none. The test on long doubles is widened
// by its own rounding; the exact test of the place decides in the end.
std::optional<mpq_class> kleinerBruchBei(long double a, long double w, long nMax)
{
    if (!std::isfinite(a) || !std::isfinite(w) || std::fabs(a) > 0x1p60L)
        return std::nullopt;
    long double hVor = 1;
    long double kVor = 0;
    long double h = std::floor(a);
    long double k = 1;
    long double rest = a - h;
    for (int schritt = 0; schritt < 40; ++schritt) {
        if (k > static_cast<long double>(nMax))
            return std::nullopt;
        const long double fehler = std::fabs(a * k - h);
        if (fehler <= w * k + 4 * epsilon * (std::fabs(a) * k + std::fabs(h)))
            return mpq_class(mpz_class(static_cast<long>(h)), mpz_class(static_cast<long>(k)));
        if (rest == 0)
            return std::nullopt;
        const long double kehr = 1 / rest;
        const long double g = std::floor(kehr);
        rest = kehr - g;
        const long double hNeu = g * h + hVor;
        const long double kNeu = g * k + kVor;
        hVor = h;
        kVor = k;
        h = hNeu;
        k = kNeu;
        if (std::fabs(h) > 0x1p60L)
            return std::nullopt;
    }
    return std::nullopt;
}

std::string klammerText(const mpq_class& q)
{
    return "(" + q.get_str() + ")";
}

// A place in closed form given by its text: its value is the exact one
// rounded once.
std::optional<TStelle> geschlossen(const std::string& text)
{
    const std::optional<long double> w = grenzwertReihe::konstanterWert(text);
    if (!w || !std::isfinite(*w))
        return std::nullopt;
    TStelle s;
    s.text = text;
    s.wert = *w;
    return s;
}

// The places in closed form within d of y that a denominator of school
// terms has beside fractions and fractions times pi: a + b*pi (the
// solutions of sin(x-a) = 0 and its kin, b = k/m with m <= mMax and |a| <=
// aMax), roots of quadratics with small whole coefficients ((-B +-
// sqrt(B^2-4AC))/(2A), sqrt(2) among them), ln(q)/m (e^(m*x) = q) and e^q
// (ln(x) = q), each with small numbers; their texts go to hinzu. They are
// only the places tried: the exact test of the term decides.
void formenBei(long double y, long double d, long mMax, long double aMax,
               const std::function<void(const std::string&)>& hinzu)
{
    const long double ay = std::fabs(y);
    // (beyond 10^4 the rounding of b*pi leaves too wide a stretch for a)
    for (const long m : {1L, 2L, 3L, 4L, 6L}) {
        if (ay > 1e4L || m > mMax)
            break;
        const long double mitte = std::round(y / piWert * static_cast<long double>(m));
        const long double halb = std::ceil(aMax / piWert * static_cast<long double>(m)) + 1;
        for (long double kk = mitte - halb; kk <= mitte + halb; ++kk) {
            if (kk == 0)
                continue;
            const long k = static_cast<long>(kk);
            if (std::gcd(k, m) != 1)
                continue;
            const long double b = kk / static_cast<long double>(m);
            const long double a = y - b * piWert;
            if (a == 0 || std::fabs(a) > aMax)
                continue;
            const long double w = d + 4 * epsilon * (ay + std::fabs(b) * piWert);
            const std::optional<mpq_class> q = kleinerBruchBei(a, w, 100);
            if (!q || *q == 0)
                continue;
            hinzu(klammerText(*q) + "+" + klammerText(mpq_class(mpz_class(k), mpz_class(m))) + "*pi");
        }
    }
    // roots of A*x^2 + B*x + C with whole A in 1..12, |B| <= 24, |C| <= 10^6
    if (ay <= 1e6L)
        for (long A = 1; A <= 12; ++A)
            for (long B = -24; B <= 24; ++B) {
                const long double a = static_cast<long double>(A);
                const long double b = static_cast<long double>(B);
                const long double c = -(a * y * y + b * y);
                const long double w = (2 * a * ay + std::fabs(b)) * d + 8 * epsilon * (a * y * y + std::fabs(b) * ay + 1);
                const long double C = std::round(c);
                if (std::fabs(C) > 1e6L || std::fabs(c - C) > w)
                    continue;
                const long Cl = static_cast<long>(C);
                if (std::gcd(std::gcd(A, std::labs(B)), std::labs(Cl)) != 1)
                    continue;
                const mpz_class D = mpz_class(B) * B - 4 * mpz_class(A) * mpz_class(Cl);
                if (D <= 0 || mpz_perfect_square_p(D.get_mpz_t()) != 0)
                    continue;
                const bool plus = y + b / (2 * a) > 0;
                hinzu("((" + std::to_string(-B) + ")" + (plus ? "+" : "-") + "sqrt(" + D.get_str() + "))/" +
                      std::to_string(2 * A));
            }
    // ln(q)/m: e^(m*y) = q
    for (const long m : {1L, 2L, 3L}) {
        const long double my = static_cast<long double>(m) * y;
        if (std::fabs(my) > 11000)
            continue;
        const long double e = std::exp(my);
        const long double w = e * (static_cast<long double>(m) * d + 4 * epsilon * (1 + std::fabs(my)));
        const std::optional<mpq_class> q = kleinerBruchBei(e, w, 100);
        if (!q || *q <= 0 || *q == 1)
            continue;
        hinzu("ln" + klammerText(*q) + (m == 1 ? "" : "/" + std::to_string(m)));
    }
    // e^q: ln(y) = q
    if (y > 0) {
        const long double l = std::log(y);
        const std::optional<mpq_class> q = kleinerBruchBei(l, d / y + 4 * epsilon * (1 + std::fabs(l)), 12);
        if (q && *q != 0)
            hinzu("e^" + klammerText(*q));
    }
}

// The places in closed form within d of x (formenBei), also shifted by a
// round number or scaled by a power of 10 (x = 10^12 + ln(2) and x =
// ln(2)/10^9 stand for a term typed at that scale); at most 8.
std::vector<TStelle> geschlosseneKandidaten(long double x, long double d)
{
    std::vector<TStelle> ergebnis;
    std::vector<std::string> gesehen;
    const auto hinzuMit = [&](const std::string& vorn, const std::string& hinten) {
        return [&, vorn, hinten](const std::string& form) {
            const std::string text = vorn + "(" + form + ")" + hinten;
            if (ergebnis.size() >= 8 || std::find(gesehen.begin(), gesehen.end(), text) != gesehen.end())
                return;
            gesehen.push_back(text);
            if (std::optional<TStelle> s = geschlossen(text))
                ergebnis.push_back(*s);
        };
    };
    if (!std::isfinite(x) || !std::isfinite(d))
        return ergebnis;
    const long double ax = std::fabs(x);
    formenBei(x, d, 6, 100, hinzuMit("", ""));
    // shifted: x = a + y with a the nearest multiple of 10^j, |y| <= 100
    if (ax >= 1000 && ax < 1e18L) {
        long double vorige = 0;
        for (int j = 1; j <= 18; ++j) {
            const long double zehn = std::pow(10.0L, static_cast<long double>(j));
            const long double a = std::round(x / zehn) * zehn;
            if (a == 0 || a == vorige || std::fabs(x - a) > 100)
                continue;
            vorige = a;
            const long double y = x - a;  // exact: a and x lie close
            formenBei(y, d, 2, 8, hinzuMit("(" + binaerwert(a).get_str() + ")+", ""));
        }
    }
    // scaled: x = y/10^k with y of order 1
    if (ax > 0 && ax < 1e-2L) {
        for (int k = 1; k <= 18; ++k) {
            const long double zehn = std::pow(10.0L, static_cast<long double>(k));
            const long double y = x * zehn;
            if (std::fabs(y) < 0.05L || std::fabs(y) > 1000)
                continue;
            const long double dy = (d + 4 * epsilon * ax) * zehn;
            formenBei(y, dy, 2, 8, hinzuMit("", "/10^" + std::to_string(k)));
        }
    }
    return ergebnis;
}

}  // namespace

TStelle stelle(const mpq_class& q, bool mitPi)
{
    TStelle s;
    s.bruch = q;
    s.mitPi = mitPi && q != 0;
    if (!s.mitPi) {
        s.text = bruchText(q);
        s.wert = gerundet(q);
    } else {
        s.text = q == 1 ? "pi" : q == -1 ? "-pi" : bruchText(q) + "*pi";
        // (rounded once, from the exact value of the text)
        s.wert = grenzwertReihe::konstanterWert(s.text).value_or(std::numeric_limits<long double>::quiet_NaN());
    }
    return s;
}

std::optional<mpq_class> einfachsterBruch(const mpq_class& links, const mpq_class& rechts)
{
    if (links > rechts)
        return std::nullopt;
    std::optional<mpq_class> q;
    if (links <= 0 && rechts >= 0)
        q = mpq_class(0);
    else if (rechts < 0)
        q = einfachsterPositiver(-rechts, -links, 80);
    else
        q = einfachsterPositiver(links, rechts, 80);
    if (!q || q->get_den() > (mpz_class(1) << 40))
        return std::nullopt;
    if (rechts < 0)
        *q = -*q;
    return q;
}

std::optional<mpq_class> kuerzesteDezimalzahl(long double x, long double d)
{
    if (!std::isfinite(x) || x == 0)
        return std::nullopt;
    const mpq_class X = binaerwert(x);
    const mpq_class D = binaerwert(d);
    const int stellen = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    for (int k = 1; k <= 21; ++k) {
        // x to k significant digits: n * 10^e
        const int e = stellen - k + 1;
        mpz_class zehn;
        mpz_ui_pow_ui(zehn.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(e)));
        const mpq_class skala = e <= 0 ? mpq_class(zehn) : mpq_class(1, 1) / mpq_class(zehn);
        const mpq_class y = X * skala;
        mpz_class n = abgerundet(y + mpq_class(1, 2)).get_num();
        mpq_class q = mpq_class(n) / skala;
        q.canonicalize();
        if (abs(q - X) <= D)
            return q;
    }
    return std::nullopt;
}

std::vector<TStelle> kandidaten(long double x, long double d)
{
    std::vector<TStelle> ergebnis;
    if (!std::isfinite(x) || !std::isfinite(d))
        return ergebnis;
    const std::optional<mpq_class> einfach = einfachsterBruch(binaerwert(x - d), binaerwert(x + d));
    if (einfach)
        ergebnis.push_back(stelle(*einfach, false));
    // typed data are short decimals: the one with the fewest digits (a
    // stretch of 3*10^(-17) at 10^(-9) holds 1/999999986 as well)
    if (const std::optional<mpq_class> q = kuerzesteDezimalzahl(x, d); q && (!einfach || *q != *einfach))
        ergebnis.push_back(stelle(*q, false));
    // x/pi is rounded twice more (pi and the quotient): the stretch grows
    // by those roundings
    constexpr long double pi = 3.14159265358979323846264338327950288L;
    const long double rundung = 4 * std::numeric_limits<long double>::epsilon() * std::fabs(x / pi);
    const long double mitte = x / pi;
    const long double breite = d / pi + rundung;
    if (const auto q = einfachsterBruch(binaerwert(mitte - breite), binaerwert(mitte + breite));
        q && *q != 0 && q->get_den() <= 1000)
        ergebnis.push_back(stelle(*q, true));
    for (TStelle& s : geschlosseneKandidaten(x, d))
        ergebnis.push_back(std::move(s));
    return ergebnis;
}

std::optional<TStelle> nullstelleUnter(const std::string& term, const std::vector<TStelle>& stellen,
                                       const std::function<bool(const TStelle&)>& gleich)
{
    for (const TStelle& s : stellen) {
        const grenzwertReihe::TFunktionsWert w = grenzwertReihe::wertAnDerStelle(term, s.text);
        if (w.entschieden && w.definiert && w.rational && w.bruch == 0 && gleich(s))
            return s;
    }
    return std::nullopt;
}

std::optional<TUrteil> entscheiden(const std::string& term, long double x)
{
    // the listed place is the exact one rounded once, or a Newton result
    // brought to its last digits: a few units of its last place
    const long double d = 4 * std::numeric_limits<long double>::epsilon() * std::fabs(x);
    for (const TStelle& s : kandidaten(x, d)) {
        const grenzwertReihe::TFunktionsWert w = grenzwertReihe::wertAnDerStelle(term, s.text);
        if (!w.entschieden || w.definiert)
            continue;
        TUrteil u;
        u.stelle = s;
        const grenzwertReihe::TReihenGrenzwert l = grenzwertReihe::bestimmen(term, TZiel::links, s.text);
        const grenzwertReihe::TReihenGrenzwert r = grenzwertReihe::bestimmen(term, TZiel::rechts, s.text);
        using G = TGrenzWertArt;
        const auto unendlich = [](G a) { return a == G::gPlusUnendlich || a == G::gMinusUnendlich; };
        if (l.art == G::gExistiert && r.art == G::gExistiert) {
            // the same number only where the exact forms are the same
            const bool gleich = l.rational && r.rational
                                    ? l.bruch == r.bruch
                                    : !l.rational && !r.rational && !l.konstante.empty() && l.konstante == r.konstante;
            if (gleich) {
                u.art = TLueckenArt::hebbar;
                u.wert = l.wert;
            }
        } else if (unendlich(l.art) && unendlich(r.art)) {
            u.art = l.art == r.art ? TLueckenArt::polOhne : TLueckenArt::polMit;
        }
        return u;
    }
    return std::nullopt;
}

}  // namespace lueckenArt

namespace symmetrie {

namespace {

enum class TParitaet { gerade, ungerade, keine };
using P = TParitaet;

P summe(P a, P b)
{
    return a == b ? a : P::keine;
}

P produkt(P a, P b)
{
    if (a == P::keine || b == P::keine)
        return P::keine;
    return a == b ? P::gerade : P::ungerade;
}

P funktion(TKindOfFunction f, P u)
{
    using F = TKindOfFunction;
    if (u == P::gerade)
        return P::gerade;
    if (u == P::keine)
        return P::keine;
    switch (f) {
    // odd functions of an odd argument are odd
    case F::sinus:
    case F::tangens:
    case F::cotangens:
    case F::cosecans:
    case F::arcsinus:
    case F::arctangens:
    case F::sinush:
    case F::tangensh:
    case F::cotangensh:
    case F::cosecansh:
    case F::arsinush:
    case F::artangensh:
    case F::sqrt3:
    case F::signum: return P::ungerade;
    // even functions of it are even
    case F::cosinus:
    case F::secans:
    case F::cosinush:
    case F::secansh:
    case F::abs: return P::gerade;
    default: return P::keine;
    }
}

P paritaetVon(const TTermTree& t, const TBinTreeNode* b, const std::string& v, int tiefe)
{
    // (an empty operand, as the left one of a minus sign, is 0)
    if (b == nullptr)
        return P::gerade;
    if (tiefe > 300)
        return P::keine;
    switch (t.kind(b)) {
    case TKindOfToken::ganzeZahl:
    case TKindOfToken::kommaZahl:
    case TKindOfToken::konstante: return P::gerade;
    case TKindOfToken::variable: return TTermTree::knotenText(b) == v ? P::ungerade : P::gerade;
    case TKindOfToken::plus:
    case TKindOfToken::minus:
        if (b->left == nullptr)
            return paritaetVon(t, b->right, v, tiefe + 1);
        return summe(paritaetVon(t, b->left, v, tiefe + 1), paritaetVon(t, b->right, v, tiefe + 1));
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
        return produkt(paritaetVon(t, b->left, v, tiefe + 1), paritaetVon(t, b->right, v, tiefe + 1));
    case TKindOfToken::hoch: {
        const P basis = paritaetVon(t, b->left, v, tiefe + 1);
        const P exponent = paritaetVon(t, b->right, v, tiefe + 1);
        long double n = 0;
        if (t.istZahl(b->right, n) && n == std::floor(n) && std::fabs(n) < 0x1p62L) {
            if (basis != P::ungerade)
                return basis;
            return std::fmod(n, 2.0L) == 0 ? P::gerade : P::ungerade;
        }
        return basis == P::gerade && exponent == P::gerade ? P::gerade : P::keine;
    }
    case TKindOfToken::klammerauf:
        return funktion(t.kindOfFunction(b->left), paritaetVon(t, b->right, v, tiefe + 1));
    default: return P::keine;
    }
}

}  // namespace

int paritaet(const TTermTree& t, const std::string& variable)
{
    if (variable.empty() || t.root == nullptr)
        return 0;
    switch (paritaetVon(t, t.root, variable, 0)) {
    case P::gerade: return 1;
    case P::ungerade: return -1;
    case P::keine: break;
    }
    return 0;
}

int trigonometrischeParitaet(const TDiffTermTree& t)
{
    if (!hatTrigonometrischeFunktion(t))
        return 0;
    const std::string v = !t.funktionsVariable.empty() ? t.funktionsVariable
                          : t.loesungsVariable != '\0'  ? std::string(1, t.loesungsVariable)
                                                        : std::string();
    return paritaet(t, v);
}

}  // namespace symmetrie
