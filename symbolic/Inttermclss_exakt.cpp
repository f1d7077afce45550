// Verdicts on numbers: whether an exponent is -1, a quotient of two
// integrals 1 or -1, a factor 0. A number leaf whose text holds its value
// (a typed number, a number the simplifier wrote with its value) is an
// exact rational, and a subtree of such leaves with + - * /, whole powers,
// abs, sign and square roots of squares is compared exactly. Anything else
// (pi, e, roots, function values, a leaf that holds a computed value its
// text rounds) is inexact data: its 80-bit value is followed with the bound
// of its rounding (nullRegel::TFehler) and is equal to the target within
// that bound, relative to what it is made of. No fixed bound decides.

#include "symbolic/Inttermclss.h"

#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "core/winkelKonstante.h"
#include "symbolic/rationalePolynome.h"
#include "symbolic/solvetermclss_regel.h"

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;
using nullRegel::TFehler;

// A value: exact where it is known exactly, and always the 80-bit value
// with the bound of its rounding.
struct TWert {
    std::optional<mpq_class> q;
    TFehler f;
};

// The walk stops at this depth (the subtrees compared are exponents and
// factors, a few nodes; a deeper one has no verdict, as one with a letter).
constexpr int maxTiefe = 200;
// An exact value larger than this (bits of numerator and denominator) is
// followed by its 80-bit value and its rounding from there on: the rounding
// of the sizes reached is far below every difference the relative rule
// resolves, so the bound only limits the work.
constexpr std::size_t maxBits = 40000;
// Whole exponents followed exactly up to this amount (work bound as above).
constexpr long maxExponent = 4096;

std::size_t bits(const mpq_class& q)
{
    return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
}

// The exact value rounded once, with no rounding bound where the 80-bit
// value is the value itself.
std::optional<TFehler> alsFehler(const mpq_class& q)
{
    const long double w = gerundet(q);
    if (!std::isfinite(w))
        return std::nullopt;
    if (binaerwert(w) == q)
        return TFehler{w, 0};
    return TFehler{w, nullRegel::einheit * std::fabs(w)};
}

std::optional<TWert> exakt(const mpq_class& q)
{
    if (bits(q) > maxBits) {
        const std::optional<TFehler> f = alsFehler(q);
        if (!f)
            return std::nullopt;
        return TWert{std::nullopt, *f};
    }
    const std::optional<TFehler> f = alsFehler(q);
    if (!f)
        return std::nullopt;
    return TWert{q, *f};
}

std::optional<TWert> inexakt(const TFehler& f)
{
    if (!std::isfinite(f.wert) || !(f.fehler < HUGE_VALL))
        return std::nullopt;
    return TWert{std::nullopt, f};
}

int vorzeichen(const mpq_class& q)
{
    return sgn(q);
}

// The value of a number leaf when its text holds it: an integer, or a
// decimal whose 80-bit value is its text's (a leaf that keeps a computed
// value apart from its rounded text is no exact number).
std::optional<mpq_class> blattExakt(const TTermTree& t, const TBinTreeNode* b)
{
    const K k = t.kind(b);
    if (k == K::ganzeZahl) {
        std::int64_t g = 0;
        if (t.tryNodeToInt64(b, g)) {
            mpz_class z;
            mpz_set_si(z.get_mpz_t(), static_cast<long>(g));
            return mpq_class(z);
        }
    }
    if (k != K::ganzeZahl && k != K::kommaZahl)
        return std::nullopt;
    const std::optional<mpq_class> q = exakterBruch(TTermTree::knotenText(b));
    if (!q)
        return std::nullopt;
    if (gerundet(*q) != t.nodeToFloat(b))
        return std::nullopt;
    return q;
}

std::optional<TWert> blattWert(const TTermTree& t, const TBinTreeNode* b)
{
    const K k = t.kind(b);
    if (k == K::ganzeZahl || k == K::kommaZahl) {
        if (const std::optional<mpq_class> q = blattExakt(t, b))
            return exakt(*q);
        return inexakt(nullRegel::gerundet(t.nodeToFloat(b)));
    }
    if (k == K::konstante)
        return inexakt(nullRegel::gerundet(t.nodeToFloat(b)));
    return std::nullopt;
}

TFehler fehlerVon(const TWert& w)
{
    return w.f;
}

// The value of a function at the inexact argument a: the 80-bit value, and
// as its bound the change of the function over the argument's rounding
// (both sides, twice for safety) plus its own rounding. An inexact argument
// carries at least einheit*|a|, eight units of its last place: the ends of
// its rounding, rounded to 80 bits, lose at most a sixteenth of it, and the
// unit's reduction of sin, cos, tan and cot (a 66-bit pi, |a|*2^(-66) in
// the reduced argument) stays far within the change over it.
std::optional<TWert> funktionInexakt(TTermTree& t, const TBinTreeNode* name, const TFehler& a)
{
    const TError vorher = t.termTreeError;
    t.termTreeError = TError{};
    const long double v = t.computeFunction(name, a.wert);
    long double aenderung = 0;
    bool null = v == 0;
    if (a.fehler > 0) {
        for (const long double s : {a.wert - a.fehler, a.wert + a.fehler}) {
            const long double vs = t.computeFunction(name, s);
            aenderung = std::fmax(aenderung, std::fabs(vs - v));
            null = null || vs == 0;
        }
    }
    const bool ok = t.termTreeError.number == 0;
    t.termTreeError = vorher;
    if (!ok)
        return std::nullopt;
    // sin, cos, tan, cot and ln take a value within schranke(|argument|, 2)
    // of 0 for 0 (TTermTree::funktionswert): where a value came out 0, the
    // function's value lies up to that bound from it, and the change over
    // the argument's rounding may have been measured as 0 (sin(pi) at the
    // ends of pi's rounding); the bound is widened by it, for each value
    // taken. (Not so at an exact argument where the value is 0: ln(1),
    // sin(0), tan(0).)
    const F art = t.kindOfFunction(name);
    const bool nullNahe = art == F::sinus || art == F::cosinus || art == F::tangens || art == F::cotangens ||
                          art == F::ln;
    const bool echteNull = a.fehler == 0 && a.wert == (art == F::ln ? 1 : 0);
    const long double nullBreite =
        nullNahe && null && !echteNull ? 3 * nullRegel::schranke(std::fabs(a.wert) + a.fehler, 2) : 0.0L;
    return inexakt(TFehler{v, 2 * aenderung + 2 * nullBreite + 2 * nullRegel::einheit * std::fabs(v)});
}

std::optional<TWert> wertVon(TTermTree& t, const TBinTreeNode* n, int tiefe)
{
    if (n == nullptr || tiefe > maxTiefe)
        return std::nullopt;
    if (n->left == nullptr && n->right == nullptr)
        return blattWert(t, n);
    const K k = t.kind(n);
    if (k == K::klammerauf) {
        if (n->left == nullptr || t.kind(n->left) != K::funktion)
            return std::nullopt;
        const std::optional<TWert> a = wertVon(t, n->right, tiefe + 1);
        if (!a)
            return std::nullopt;
        const F f = t.kindOfFunction(n->left);
        if (a->q) {
            if (f == F::abs)
                return exakt(abs(*a->q));
            if (f == F::signum)
                return exakt(mpq_class(vorzeichen(*a->q)));
            if (f == F::sqrt) {
                if (const std::optional<mpq_class> r = rationaleWurzel(*a->q))
                    return exakt(*r);
            }
        }
        // sin, cos, tan and cot of an exact argument from its exact value,
        // rounded once: the unit reduces with a 66-bit pi (sin(355) comes
        // out 4,6*10^(-19) off, far beyond the rounding of the value) and
        // takes a value near 0 for 0 (see funktionInexakt)
        if (a->q)
            if (const std::optional<long double> w = winkelWertGerundet(f, *a->q))
                return inexakt(TFehler{*w, nullRegel::einheit * std::fabs(*w)});
        return funktionInexakt(t, n->left, fehlerVon(*a));
    }
    if ((k == K::plus || k == K::minus) && n->left == nullptr) {
        std::optional<TWert> r = wertVon(t, n->right, tiefe + 1);
        if (!r || k == K::plus)
            return r;
        if (r->q)
            return exakt(-*r->q);
        return inexakt(-r->f);
    }
    if (k != K::plus && k != K::minus && k != K::mal && k != K::geteilt && k != K::hoch)
        return std::nullopt;
    const std::optional<TWert> l = wertVon(t, n->left, tiefe + 1);
    if (!l)
        return std::nullopt;
    const std::optional<TWert> r = wertVon(t, n->right, tiefe + 1);
    if (!r)
        return std::nullopt;
    if (l->q && r->q) {
        const mpq_class& a = *l->q;
        const mpq_class& b = *r->q;
        switch (k) {
        case K::plus: return exakt(a + b);
        case K::minus: return exakt(a - b);
        case K::mal: return exakt(a * b);
        case K::geteilt:
            if (sgn(b) == 0)
                return std::nullopt;
            return exakt(a / b);
        default: break;
        }
        // a^b: exactly for a whole b of moderate size (and a square root
        // of a square for b = 1/2)
        if (b.get_den() == 1 && mpz_cmpabs_ui(b.get_num_mpz_t(), maxExponent) <= 0 &&
            bits(a) * mpz_get_ui(b.get_num_mpz_t()) <= maxBits) {
            const long e = mpz_get_si(b.get_num_mpz_t());
            if (sgn(a) == 0 && e <= 0)
                return std::nullopt;
            return exakt(bruchHoch(a, e));
        }
        if (b == mpq_class(1, 2)) {
            if (const std::optional<mpq_class> w = rationaleWurzel(a))
                return exakt(*w);
        }
    }
    switch (k) {
    case K::plus: return inexakt(l->f + r->f);
    case K::minus: return inexakt(l->f - r->f);
    case K::mal: return inexakt(l->f * r->f);
    case K::geteilt: return inexakt(l->f / r->f);
    default: break;
    }
    // a^b with inexact parts: the change of a^b over the rounding of a and
    // b, to first order (b*a^(b-1) and a^b*ln(a)), twice for safety
    const long double a = l->f.wert;
    const long double b = r->f.wert;
    const bool ganz = r->q && r->q->get_den() == 1;
    if (!(a > 0) && !(ganz && a != 0))
        return std::nullopt;
    const long double v = std::pow(a, b);
    if (!std::isfinite(v) || !(l->f.fehler < std::fabs(a)))
        return std::nullopt;
    long double fehler = std::fabs(v) * std::fabs(b) * l->f.fehler / (std::fabs(a) - l->f.fehler);
    if (r->f.fehler > 0)
        fehler += std::fabs(v) * std::fabs(std::log(std::fabs(a))) * r->f.fehler;
    return inexakt(TFehler{v, 2 * fehler + nullRegel::einheit * std::fabs(v)});
}

std::optional<int> vergleichen(const TWert& w, long long zaehler, long long nenner)
{
    mpq_class soll(mpz_class(static_cast<long>(zaehler)), mpz_class(static_cast<long>(nenner)));
    soll.canonicalize();
    if (w.q)
        return sgn(*w.q - soll);
    const std::optional<TFehler> s = alsFehler(soll);
    if (!s)
        return std::nullopt;
    const TFehler d = w.f - *s;
    if (!std::isfinite(d.wert) || !(d.fehler < HUGE_VALL))
        return std::nullopt;
    return nullRegel::vorzeichen(d);
}

} // namespace

std::optional<int> TIntTermTree::zahlVergleich(const TBinTreeNode* n, long long zaehler, long long nenner)
{
    if (n == nullptr || nenner == 0 || varCount(n) != 0)
        return std::nullopt;
    const std::optional<TWert> w = wertVon(*this, n, 0);
    if (!w)
        return std::nullopt;
    return vergleichen(*w, zaehler, nenner);
}

std::optional<int> TIntTermTree::blattVergleich(const TBinTreeNode* b, long long zaehler,
                                                long long nenner) const
{
    if (b == nullptr || b->left != nullptr || b->right != nullptr || nenner == 0)
        return std::nullopt;
    const std::optional<TWert> w = blattWert(*this, b);
    if (!w)
        return std::nullopt;
    return vergleichen(*w, zaehler, nenner);
}

std::optional<long double> TIntTermTree::zahlGerundet(const TBinTreeNode* n, int faktor, long long summand,
                                                     bool kehrwert)
{
    if (n == nullptr || varCount(n) != 0)
        return std::nullopt;
    const std::optional<TWert> w = wertVon(*this, n, 0);
    if (!w)
        return std::nullopt;
    if (w->q) {
        mpq_class s = *w->q * faktor + mpq_class(mpz_class(static_cast<long>(summand)));
        if (kehrwert) {
            if (sgn(s) == 0)
                return std::nullopt;
            s = 1 / s;
        }
        const long double k = gerundet(s);
        if (!std::isfinite(k))
            return std::nullopt;
        return k;
    }
    long double s = w->f.wert * faktor + static_cast<long double>(summand);
    if (kehrwert)
        s = 1 / s;
    if (!std::isfinite(s))
        return std::nullopt;
    return s;
}

std::optional<mpq_class> rationalesPolynom::zahlWert(TTermTree& t, const TBinTreeNode* n)
{
    if (n == nullptr || t.varCount(n) != 0)
        return std::nullopt;
    const std::optional<TWert> w = wertVon(t, n, 0);
    if (!w || !w->q)
        return std::nullopt;
    return w->q;
}

std::optional<mpq_class> TIntTermTree::zahlExakt(const TBinTreeNode* n)
{
    return rationalesPolynom::zahlWert(*this, n);
}

std::optional<mpq_class> TIntTermTree::langerZahlWert(const TBinTreeNode* b) const
{
    if (b == nullptr || b->left != nullptr || b->right != nullptr)
        return std::nullopt;
    const std::optional<mpq_class> q = blattExakt(*this, b);
    if (!q)
        return std::nullopt;
    if (vomLoeserGehalten(*q))
        return std::nullopt;
    return q;
}

TBinTreeNode* TIntTermTree::negierteZahl(const TBinTreeNode* b)
{
    if (const std::optional<mpq_class> q = langerZahlWert(b))
        if (TBinTreeNode* k = exakterKnoten(-*q, gerechnetMarkiert(b)))
            return k;
    return extendKnoten(-nodeToFloat(b));
}

std::optional<mpq_class> rationaleWurzel(const mpq_class& q)
{
    if (sgn(q) < 0 || mpz_perfect_square_p(q.get_num_mpz_t()) == 0 ||
        mpz_perfect_square_p(q.get_den_mpz_t()) == 0)
        return std::nullopt;
    mpz_class z;
    mpz_class n;
    mpz_sqrt(z.get_mpz_t(), q.get_num_mpz_t());
    mpz_sqrt(n.get_mpz_t(), q.get_den_mpz_t());
    return mpq_class(z, n);
}

bool vomLoeserGehalten(const mpq_class& q)
{
    const std::optional<mpq_class> g = loeserRegel::getippterWert(gerundet(q));
    return g && *g == q;
}
