// The kind of a gap decided on the term: its exact place and the limits
// from both sides by expansion.

#include "calculus/lueckenArt.h"

#include "core/funktionsWert.h"
#include "calculus/grenzwertReihe.h"
#include "core/exakteZahl.h"
#include "core/kugelZahl.h"
#include "core/winkelKonstante.h"
#include "symbolic/Difftermclss.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <numeric>
#include <unordered_map>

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

namespace {

using K = TKindOfToken;
using TGetippt = std::unordered_map<const TBinTreeNode*, std::string>;

// A value and its derivative by the variable, as balls: over a ball of
// places both hold every value the term and its derivative take there.
struct TMitAbleitung {
    TKugelZahl w;
    TKugelZahl a;
};

// The balls of the subtree b over the ball x of places, the derivative
// carried along by the rules (forward: each operation's derivative from
// its operands' values and derivatives). The numbers are the typed ones,
// exactly. false where a part has no value somewhere in x or its rule is
// missing here.
class TKugelAbleiter {
public:
    TKugelAbleiter(TTermTree& t, const TGetippt& getippt, TKugelRechner& k) : t_(t), getippt_(getippt), k_(k) {}

    bool wert(const TBinTreeNode* b, const TKugelZahl& x, TMitAbleitung& e, int tiefe = 0)
    {
        if (b == nullptr || tiefe > TTermTree::maxTermTiefe)
            return false;
        const K art = t_.kind(b);
        if (b->left == nullptr && b->right == nullptr) {
            e.a = k_.null();
            if (art == K::variable) {
                e.w = x;
                e.a = k_.zahl(1);
                return true;
            }
            if (art == K::konstante) {
                const std::string& text = TTermTree::knotenText(b);
                if (text == "pi")
                    e.w = k_.pi();
                else if (text == "e")
                    e.w = k_.euler();
                else
                    return false;
                return true;
            }
            const std::optional<mpq_class> q = zahl(b);
            if (!q)
                return false;
            e.w = k_.zahl(*q);
            return true;
        }
        TMitAbleitung l{k_.null(), k_.null()};
        TMitAbleitung r{k_.null(), k_.null()};
        switch (art) {
        case K::plus:
        case K::minus:
            if (b->left != nullptr && !wert(b->left, x, l, tiefe + 1))
                return false;
            if (!wert(b->right, x, r, tiefe + 1))
                return false;
            if (art == K::plus ? !(k_.plus(l.w, r.w) && k_.plus(l.a, r.a)) : !(k_.minus(l.w, r.w) && k_.minus(l.a, r.a)))
                return false;
            e = std::move(l);
            return true;
        case K::mal: {
            if (!wert(b->left, x, l, tiefe + 1) || !wert(b->right, x, r, tiefe + 1))
                return false;
            // (uv)' = u'v + uv'
            TKugelZahl links = l.a;
            TKugelZahl rechts = l.w;
            if (!k_.mal(links, r.w) || !k_.mal(rechts, r.a) || !k_.plus(links, rechts) || !k_.mal(l.w, r.w))
                return false;
            e.w = std::move(l.w);
            e.a = std::move(links);
            return true;
        }
        case K::geteilt: {
            if (!wert(b->left, x, l, tiefe + 1) || !wert(b->right, x, r, tiefe + 1))
                return false;
            // (u/v)' = (u' - (u/v) v') / v
            if (!k_.geteilt(l.w, r.w))
                return false;
            TKugelZahl h = l.w;
            if (!k_.mal(h, r.a) || !k_.minus(l.a, h) || !k_.geteilt(l.a, r.w))
                return false;
            e = std::move(l);
            return true;
        }
        case K::hoch: return potenz(b, x, e, tiefe);
        case K::klammerauf: return funktion(b, x, e, tiefe);
        default: return false;
        }
    }

private:
    TTermTree& t_;
    const TGetippt& getippt_;
    TKugelRechner& k_;

    std::optional<mpq_class> zahl(const TBinTreeNode* b) const
    {
        const auto i = getippt_.find(b);
        return exakterBruch(i != getippt_.end() ? i->second : TTermTree::knotenText(b));
    }

    // A whole exponent without the variable, of at most 1000.
    std::optional<long> ganzerExponent(const TBinTreeNode* b)
    {
        if (b == nullptr || t_.varCount(b) != 0)
            return std::nullopt;
        std::optional<mpq_class> q;
        if (b->left == nullptr && b->right == nullptr)
            q = zahl(b);
        else if (t_.kind(b) == K::minus && b->left == nullptr && b->right != nullptr && b->right->left == nullptr &&
                 b->right->right == nullptr) {
            q = zahl(b->right);
            if (q)
                q = -*q;
        }
        if (!q || q->get_den() != 1 || mpz_cmpabs_ui(q->get_num_mpz_t(), 1000) > 0)
            return std::nullopt;
        return mpz_get_si(q->get_num_mpz_t());
    }

    bool potenz(const TBinTreeNode* b, const TKugelZahl& x, TMitAbleitung& e, int tiefe)
    {
        TMitAbleitung u{k_.null(), k_.null()};
        TMitAbleitung v{k_.null(), k_.null()};
        if (const std::optional<long> n = ganzerExponent(b->right)) {
            if (!wert(b->left, x, u, tiefe + 1))
                return false;
            if (*n == 0) {
                // (0^0 has no value here)
                if (TKugelRechner::enthaeltNull(u.w))
                    return false;
                e.w = k_.zahl(1);
                e.a = k_.null();
                return true;
            }
            // (u^n)' = n u^(n-1) u'
            TKugelZahl faktor = u.w;
            if (*n != 1 && !k_.potenz(faktor, *n - 1))
                return false;
            if (*n == 1)
                faktor = k_.zahl(1);
            e.w = faktor;
            if (!k_.mal(e.w, u.w))
                return false;
            e.a = k_.zahl(*n);
            if (!k_.mal(e.a, faktor) || !k_.mal(e.a, u.a))
                return false;
            return true;
        }
        if (!wert(b->right, x, v, tiefe + 1))
            return false;
        if (t_.kind(b->left) == K::konstante && TTermTree::knotenText(b->left) == "e") {
            // (e^v)' = e^v v'
            if (!k_.exp(v.w) || !k_.mal(v.a, v.w))
                return false;
            e = std::move(v);
            return true;
        }
        // u^v = e^(v ln u) for u > 0: (u^v)' = u^v (v' ln u + v u'/u)
        if (!wert(b->left, x, u, tiefe + 1) || TKugelRechner::enthaeltNull(u.w) || sgn(u.w.m) <= 0)
            return false;
        TKugelZahl lnU = u.w;
        TKugelZahl quotient = u.a;
        TKugelZahl w = u.w;
        if (!k_.ln(lnU) || !k_.mal(lnU, v.a) || !k_.geteilt(quotient, u.w) || !k_.mal(quotient, v.w) ||
            !k_.plus(lnU, quotient) || !k_.potenz(w, v.w) || !k_.mal(lnU, w))
            return false;
        e.w = std::move(w);
        e.a = std::move(lnU);
        return true;
    }

    bool funktion(const TBinTreeNode* b, const TKugelZahl& x, TMitAbleitung& e, int tiefe)
    {
        using F = TKindOfFunction;
        TMitAbleitung u{k_.null(), k_.null()};
        if (b->left == nullptr || b->right == nullptr || !wert(b->right, x, u, tiefe + 1))
            return false;
        // f(u)' = f'(u) u', f'(u) in abl
        TKugelZahl w = u.w;
        TKugelZahl abl = u.w;
        bool ok = false;
        switch (t_.kindOfFunction(b->left)) {
        case F::sinus: ok = k_.sin(w) && k_.cos(abl); break;
        case F::cosinus: {
            ok = k_.cos(w) && k_.sin(abl);
            if (ok) {
                TKugelZahl minus = k_.null();
                ok = k_.minus(minus, abl);
                abl = std::move(minus);
            }
            break;
        }
        case F::tangens:
            // 1 + tan(u)^2
            ok = k_.tan(w);
            if (ok) {
                abl = w;
                TKugelZahl eins = k_.zahl(1);
                ok = k_.mal(abl, w) && k_.plus(abl, eins);
            }
            break;
        case F::ln:
            // 1/u
            ok = k_.ln(w);
            if (ok) {
                abl = k_.zahl(1);
                ok = k_.geteilt(abl, u.w);
            }
            break;
        case F::sqrt:
            // 1/(2 sqrt(u)), for u > 0
            ok = k_.sqrt(w);
            if (ok) {
                abl = k_.zahl(1);
                TKugelZahl zweiW = w;
                TKugelZahl zwei = k_.zahl(2);
                ok = k_.mal(zweiW, zwei) && k_.geteilt(abl, zweiW);
            }
            break;
        case F::sinush: ok = k_.sinh(w) && k_.cosh(abl); break;
        case F::cosinush: ok = k_.cosh(w) && k_.sinh(abl); break;
        case F::arctangens: {
            // 1/(1+u^2)
            ok = k_.atan(w);
            if (ok) {
                TKugelZahl nenner = u.w;
                TKugelZahl eins = k_.zahl(1);
                abl = k_.zahl(1);
                ok = k_.mal(nenner, u.w) && k_.plus(nenner, eins) && k_.geteilt(abl, nenner);
            }
            break;
        }
        default: return false;
        }
        if (!ok || !k_.mal(abl, u.a))
            return false;
        e.w = std::move(w);
        e.a = std::move(abl);
        return true;
    }
};

// Whether b holds a quotient with the variable in its denominator.
bool variablerNenner(const TTermTree& t, const TBinTreeNode* b, int tiefe = 0)
{
    if (b == nullptr || tiefe > TTermTree::maxTermTiefe)
        return false;
    if (t.kind(b) == K::geteilt && t.varCount(b->right) != 0)
        return true;
    return variablerNenner(t, b->left, tiefe + 1) || variablerNenner(t, b->right, tiefe + 1);
}

// The kind of the gap at x of a quotient N/D, or N/G^n with a whole n > 0
// (also beside summands that have values around x), proved on balls: G changes its sign across a stretch around x (at its
// two ends), G' is not 0 anywhere in it (so G has exactly one zero there,
// and a simple one) and N has a value other than 0 everywhere in it. N/G^n
// then tends to infinity on both sides of that zero, with a change of sign
// where n is odd and without where n is even. unbekannt where no stretch
// proves it; the work is bounded.
TLueckenArt bewiesen(const std::string& term, long double x)
{
    if (!std::isfinite(x))
        return TLueckenArt::unbekannt;
    TTermTree t(term);
    TGetippt getippt;
    if (!mitGetipptenZahlenBauen(t, getippt) || !t.noError() || t.root == nullptr || t.varCount() != 1)
        return TLueckenArt::unbekannt;
    // the quotient within sums: the other summands must have values
    // everywhere in the stretch (x+1/(e^x-x-2))
    std::vector<const TBinTreeNode*> summanden;
    const TBinTreeNode* quotient = t.root;
    while (quotient != nullptr && (t.kind(quotient) == K::plus || t.kind(quotient) == K::minus) &&
           quotient->right != nullptr) {
        const bool links = quotient->left != nullptr && variablerNenner(t, quotient->left);
        const bool rechts = variablerNenner(t, quotient->right);
        if (links == rechts && quotient->left != nullptr)
            return TLueckenArt::unbekannt;
        if (quotient->left != nullptr)
            summanden.push_back(links ? quotient->right : quotient->left);
        quotient = links ? quotient->left : quotient->right;
    }
    if (quotient == nullptr || t.kind(quotient) != K::geteilt || quotient->left == nullptr ||
        quotient->right == nullptr)
        return TLueckenArt::unbekannt;
    const TBinTreeNode* zaehler = quotient->left;
    const TBinTreeNode* nenner = quotient->right;
    long exponent = 1;
    if (t.kind(nenner) == K::hoch && nenner->left != nullptr && nenner->right != nullptr &&
        t.varCount(nenner->right) == 0 && nenner->right->left == nullptr && nenner->right->right == nullptr) {
        const auto i = getippt.find(nenner->right);
        const std::optional<mpq_class> n =
            exakterBruch(i != getippt.end() ? i->second : TTermTree::knotenText(nenner->right));
        if (!n || n->get_den() != 1 || sgn(*n) <= 0 || mpz_cmp_ui(n->get_num_mpz_t(), 1000) > 0)
            return TLueckenArt::unbekannt;
        exponent = mpz_get_si(n->get_num_mpz_t());
        nenner = nenner->left;
    }
    if (t.varCount(nenner) == 0)
        return TLueckenArt::unbekannt;
    // the listed place is a zero rounded to its last digits: stretches of
    // 2^4, 2^12 and 2^20 units of its last place around it
    const long double einheit =
        x != 0 ? std::fabs(x) * std::numeric_limits<long double>::epsilon() : std::numeric_limits<long double>::min();
    constexpr double arbeitsGrenze = 5e7;
    double arbeit = 0;
    for (const unsigned long bits : {128UL, 320UL})
        for (const int stufe : {4, 12, 20}) {
            TKugelRechner k(bits);
            TKugelAbleiter ableiter(t, getippt, k);
            const long double h = std::ldexp(einheit, stufe);
            const auto vorzeichenBei = [&](long double p) {
                TMitAbleitung e{k.null(), k.null()};
                const TKugelZahl stelle = k.exakt(binaerwert(p));
                if (!ableiter.wert(nenner, stelle, e) || !k.signum(e.w))
                    return 0;
                return sgn(e.w.m);
            };
            const int links = vorzeichenBei(x - h);
            const int rechts = vorzeichenBei(x + h);
            bool gilt = links != 0 && rechts != 0 && links != rechts;
            if (gilt) {
                TKugelZahl streifen = k.exakt(binaerwert(x));
                streifen.r = mpf_class(binaerwert(h), streifen.r.get_prec());
                TMitAbleitung d{k.null(), k.null()};
                TMitAbleitung z{k.null(), k.null()};
                gilt = ableiter.wert(nenner, streifen, d) && k.signum(d.a) && sgn(d.a.m) != 0 &&
                       ableiter.wert(zaehler, streifen, z) && k.signum(z.w) && sgn(z.w.m) != 0;
                for (const TBinTreeNode* b : summanden)
                    gilt = gilt && ableiter.wert(b, streifen, z);
            }
            t.resetError();
            if (gilt)
                return exponent % 2 != 0 ? TLueckenArt::polMit : TLueckenArt::polOhne;
            arbeit += k.arbeit();
            if (arbeit > arbeitsGrenze)
                return TLueckenArt::unbekannt;
        }
    return TLueckenArt::unbekannt;
}

}  // namespace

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
        if (u.art == TLueckenArt::unbekannt)
            u.art = bewiesen(term, x);
        return u;
    }
    // no place in closed form: the kind of a pole from the signs around
    // the rounded place
    if (const TLueckenArt art = bewiesen(term, x); art != TLueckenArt::unbekannt) {
        TUrteil u;
        u.art = art;
        // (the place itself stays the rounded one: it has no exact text)
        u.stelle.wert = x;
        return u;
    }
    return std::nullopt;
}

}  // namespace lueckenArt

namespace konstanten {

namespace {

using K = TKindOfToken;
using lueckenArt::TGetippt;
using lueckenArt::TKugelAbleiter;
using lueckenArt::TMitAbleitung;

// The signed sum of the subtrees without the variable (sign, node) rounded
// once from balls of rising precision; nullopt where no precision decides
// it (0 itself among them) or a part has no value.
std::optional<long double> einmalGerundet(TTermTree& t, const TGetippt& getippt,
                                          const std::vector<std::pair<int, const TBinTreeNode*>>& summanden)
{
    for (const unsigned long bits : {128UL, 320UL, 1024UL}) {
        TKugelRechner k(bits);
        TKugelAbleiter rechner(t, getippt, k);
        TKugelZahl summe = k.null();
        bool ok = true;
        for (const auto& [vorzeichen, b] : summanden) {
            TMitAbleitung e{k.null(), k.null()};
            ok = ok && rechner.wert(b, k.null(), e) && (vorzeichen > 0 ? k.plus(summe, e.w) : k.minus(summe, e.w));
        }
        t.resetError();
        long double r = 0;
        if (!ok)
            return std::nullopt;
        // (a value beyond the 80-bit range is left to the range checks)
        if (TKugelRechner::gerundetBekannt(summe, r))
            return TKugelRechner::enthaeltNull(summe) || !std::isfinite(r) || std::fabs(r) < LDBL_MIN
                       ? std::nullopt
                       : std::optional(r);
    }
    return std::nullopt;
}

// The number x as a text the term reader takes back to x: the decimal
// with the fewest significant digits (at most 21) that rounds to x.
std::string zahlText(long double x)
{
    char puffer[64];
    for (int stellen = 0; stellen <= 20; ++stellen) {
        std::snprintf(puffer, sizeof puffer, "%.*Le", stellen, x);
        if (std::strtold(puffer, nullptr) == x)
            break;
    }
    std::string text = puffer;
    for (char& c : text) {
        if (c == '.')
            c = ',';
        else if (c == 'e')
            c = 'E';
    }
    // (the exponent without its leading zeros: E-04 is E-4)
    const std::size_t e = text.find('E');
    std::size_t ziffer = e + 2;
    while (ziffer + 1 < text.size() && text[ziffer] == '0')
        text.erase(ziffer, 1);
    if (text[e + 1] == '+')
        text.erase(e + 1, 1);
    return text;
}

// The text of a number for the signed sum of the subtrees without the
// variable (sign, node) where their 80-bit value lost its digits (it lies
// beyond a few units of the last place of the exact value): a sum of
// fractions as its exact fraction ("1/3000000000000000000000", "0"), any
// other as its value rounded once. nullopt where the 80-bit value stands
// or the exact one is not decided.
std::optional<std::string> ersatzText(TTermTree& t, const TGetippt& getippt,
                                      const std::vector<std::pair<int, const TBinTreeNode*>>& summanden)
{
    long double gerechnet = 0;
    for (const auto& [vorzeichen, b] : summanden)
        gerechnet += static_cast<long double>(vorzeichen) * t.treeValue(b);
    const bool gerechnetGilt = t.noError() && std::isfinite(gerechnet);
    t.resetError();
    const auto daneben = [&](long double w) {
        return !gerechnetGilt ||
               std::fabs(gerechnet - w) > 8 * std::numeric_limits<long double>::epsilon() * std::fabs(w);
    };
    mpq_class bruch(0);
    bool nurBrueche = true;
    for (const auto& [vorzeichen, b] : summanden) {
        const std::optional<mpq_class> q = exakterKonstantenWert(t, b, &getippt);
        if (!q) {
            nurBrueche = false;
            break;
        }
        bruch += vorzeichen > 0 ? *q : mpq_class(-*q);
    }
    // (a fraction is written as a text of its digits: one of more than
    // 8192 bits, about 2500 digits, is written rounded once)
    if (nurBrueche && mpz_sizeinbase(bruch.get_num_mpz_t(), 2) + mpz_sizeinbase(bruch.get_den_mpz_t(), 2) > 8192)
        nurBrueche = false;
    if (nurBrueche) {
        const long double w = gerundet(bruch);
        if (!std::isfinite(w) || (sgn(bruch) != 0 && std::fabs(w) < LDBL_MIN) || !daneben(w))
            return std::nullopt;
        if (bruch.get_den() == 1)
            return bruch.get_num().get_str();
        return bruch.get_num().get_str() + "/" + bruch.get_den().get_str();
    }
    const std::optional<long double> w = einmalGerundet(t, getippt, summanden);
    if (!w || !daneben(*w))
        return std::nullopt;
    return zahlText(*w);
}

// The first subterm below b whose constant lost its digits, with its text
// in the term's text and the text that replaces it: a maximal subtree
// without the variable that is no fraction, or the constant summands of a
// sum with the variable (x^3+cos(10^(-10))-1) that are no fractions all
// and cancel, the sum then written as its other summands and their value.
struct TErsatz {
    const TBinTreeNode* knoten = nullptr;
    std::string text;
};

std::optional<TErsatz> suchen(TTermTree& t, const TGetippt& getippt, const TBinTreeNode* b, bool inSumme = false,
                              int tiefe = 0)
{
    if (b == nullptr || tiefe > TTermTree::maxTermTiefe || (b->left == nullptr && b->right == nullptr))
        return std::nullopt;
    const K art = t.kind(b);
    if (t.varCount(b) == 0) {
        if (const std::optional<std::string> text = ersatzText(t, getippt, {{1, b}}))
            return TErsatz{b, *text};
        // (a part of it may have lost its digits all the same, where the
        // whole lies beyond the 80-bit range: (cos(10^(-10))-1)^300)
        if (auto e = suchen(t, getippt, b->left, false, tiefe + 1))
            return e;
        return suchen(t, getippt, b->right, false, tiefe + 1);
    }
    const bool summe = (art == K::plus || art == K::minus) && b->left != nullptr;
    if (summe && !inSumme) {
        // the summands along the left of the sum, each with its sign
        std::vector<std::pair<int, const TBinTreeNode*>> summanden;
        const TBinTreeNode* k = b;
        while ((t.kind(k) == K::plus || t.kind(k) == K::minus) && k->left != nullptr && k->right != nullptr) {
            summanden.emplace_back(t.kind(k) == K::minus ? -1 : 1, k->right);
            k = k->left;
        }
        summanden.emplace_back(1, k);
        std::reverse(summanden.begin(), summanden.end());
        std::vector<std::pair<int, const TBinTreeNode*>> konstante;
        for (const auto& s : summanden)
            if (t.varCount(s.second) == 0)
                konstante.push_back(s);
        if (konstante.size() >= 2)
            if (const std::optional<std::string> wert = ersatzText(t, getippt, konstante)) {
                std::string text;
                for (const auto& [vorzeichen, s] : summanden)
                    if (t.varCount(s) != 0)
                        text += std::string(vorzeichen < 0 ? "-" : text.empty() ? "" : "+") + "(" +
                                t.gettermstring(s, TZahlDarstellung::alsDezimalZahl) + ")";
                return TErsatz{b, text + "+(" + *wert + ")"};
            }
    }
    if (auto e = suchen(t, getippt, b->left, summe, tiefe + 1))
        return e;
    return suchen(t, getippt, b->right, false, tiefe + 1);
}

}  // namespace

std::string einmalGerundet(const std::string& term)
{
    // one subterm at a time, each on the text the one before left (a
    // replaced one is a number and is not replaced again)
    std::string text = term;
    for (int runde = 0; runde < 8; ++runde) {
        TTermTree t(text);
        TGetippt getippt;
        if (!mitGetipptenZahlenBauen(t, getippt) || !t.noError() || t.root == nullptr)
            return term;
        const std::optional<TErsatz> e = suchen(t, getippt, t.root);
        if (!e)
            break;
        std::string neu = t.gettermstring(TZahlDarstellung::alsDezimalZahl);
        const std::string teil = t.gettermstring(e->knoten, TZahlDarstellung::alsDezimalZahl);
        const std::size_t stelle = neu.find(teil);
        if (teil.empty() || stelle == std::string::npos || neu.find(teil, stelle + 1) != std::string::npos)
            return term;
        const bool geklammert = stelle > 0 && neu[stelle - 1] == '(' && stelle + teil.size() < neu.size() &&
                                neu[stelle + teil.size()] == ')';
        const bool ganz = teil.size() == neu.size();
        neu.replace(stelle, teil.size(), geklammert || ganz ? e->text : "(" + e->text + ")");
        TTermTree probe(neu);
        probe.build();
        if (!probe.noError() || probe.root == nullptr)
            return term;
        text = neu;
    }
    return text;
}

}  // namespace konstanten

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
