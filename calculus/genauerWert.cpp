#include "calculus/genauerWert.h"

#include "core/exakteZahl.h"
#include "core/termclss.h"
#include "symbolic/rationalePolynome.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The unit roundoff of 80-bit values.
constexpr long double einheit = 0x1p-64L;
// A checked value stands where its error bound is within 2^8 units of the
// 64th bit: it keeps about 17 digits, more than any shown value. The bound
// only chooses between the evaluator's value and the exact one rounded
// once, which agree within it; it decides nothing of its own.
constexpr long double sichereGrenze = 0x1p-56L;
// The work one list of points may spend on exact values, in the units of
// kostenBei (about a nanosecond each): a small part of a second.
constexpr double aufwandJeListe = 2e8;
// A term whose one exact value costs more than this is not read.
constexpr double aufwandJeWert = 1e6;
// Walks deeper than this are not read (the evaluator's own depth bound
// lies far below).
constexpr int maxTiefe = 2000;
// Whole exponents up to this size are powers of the walk.
constexpr long maxExponent = 100000;

double bitsVon(const mpq_class& q)
{
    return static_cast<double>(mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

// The cost of one operation of the exact walk, in units of about a
// nanosecond: the handling of a rational (its memory and the gcd of its
// canonical form) and the limb products of its numbers, as GMP's
// multiplication grows with them (schoolbook, then Toom). a, b and r are
// the bits of the operands and of the result.
constexpr double jeOperation = 500;

double limbs(double bits)
{
    return bits / 64 + 1;
}

double produktKosten(double a, double b)
{
    const double la = limbs(a);
    const double lb = limbs(b);
    const double l = la + lb;
    return jeOperation + std::min(la * lb, l * std::sqrt(l));
}

double summenKosten(double r)
{
    return jeOperation + 4 * limbs(r);
}

// a power by repeated squaring: the last squaring costs most, the ones
// before it together about as much again
double potenzKosten(double r)
{
    const double l = limbs(r) / 2;
    return jeOperation + 3 * l * std::sqrt(l);
}

} // namespace

std::unique_ptr<TGenauerWert> TGenauerWert::lesen(TTermTree& t)
{
    if (t.root == nullptr)
        return nullptr;
    std::unique_ptr<TGenauerWert> g(new TGenauerWert());
    const bool ok = g->lesenAb(t, t.root, 0);
    t.resetError();
    if (!ok || g->programm_.empty())
        return nullptr;
    // a term without the variable has one value everywhere
    if (std::none_of(g->programm_.begin(), g->programm_.end(),
                     [](const Schritt& s) { return s.art == Art::variable; }))
        return nullptr;
    if (!(g->kostenBei(64) <= aufwandJeWert))
        return nullptr;
    return g;
}

bool TGenauerWert::lesenAb(TTermTree& t, const TBinTreeNode* b, int tiefe)
{
    if (tiefe > maxTiefe)
        return false;
    Schritt s;
    if (b == nullptr) {
        // the missing left operand of a sign (-x)
        programm_.push_back(s);
        return true;
    }
    const TKindOfToken art = t.kind(b);
    if (art == TKindOfToken::variable && b->left == nullptr && b->right == nullptr) {
        s.art = Art::variable;
        programm_.push_back(s);
        return true;
    }
    if (t.varCount(b) == 0) {
        if (const std::optional<mpq_class> q = rationalesPolynom::zahlWert(t, b)) {
            s.q = *q;
            s.v = gerundet(*q);
            // (a number beyond the 80-bit range, which the evaluator
            // cannot read either)
            if (!std::isfinite(s.v) || (sgn(*q) != 0 && std::fabs(s.v) < LDBL_MIN))
                return false;
            s.relFehler = binaerwert(s.v) == *q ? 0 : einheit;
        } else {
            // pi, sqrt(2), sin(1): the 80-bit value, with the few units
            // of its last place that library functions are off
            t.resetError();
            s.v = t.treeValue(b);
            const bool ok = t.noError() && std::isfinite(s.v);
            t.resetError();
            if (!ok)
                return false;
            s.q = binaerwert(s.v);
            s.relFehler = 8 * einheit;
        }
        programm_.push_back(s);
        return true;
    }
    switch (art) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
        if (!lesenAb(t, b->left, tiefe + 1) || !lesenAb(t, b->right, tiefe + 1))
            return false;
        s.art = art == TKindOfToken::plus    ? Art::plus
                : art == TKindOfToken::minus ? Art::minus
                : art == TKindOfToken::mal   ? Art::mal
                                             : Art::geteilt;
        programm_.push_back(s);
        return true;
    case TKindOfToken::hoch: {
        if (b->right == nullptr || t.varCount(b->right) != 0)
            return false;
        const std::optional<mpq_class> e = rationalesPolynom::zahlWert(t, b->right);
        t.resetError();
        if (!e || e->get_den() != 1 || sgn(*e) == 0 || mpz_cmpabs_ui(e->get_num_mpz_t(), maxExponent) > 0)
            return false;
        if (!lesenAb(t, b->left, tiefe + 1))
            return false;
        s.art = Art::potenz;
        s.n = mpz_get_si(e->get_num_mpz_t());
        programm_.push_back(s);
        return true;
    }
    default: return false;
    }
}

double TGenauerWert::kostenBei(double bx) const
{
    std::vector<double> bits;
    double kosten = 0;
    for (const Schritt& s : programm_) {
        switch (s.art) {
        case Art::zahl: bits.push_back(bitsVon(s.q)); continue;
        case Art::variable: bits.push_back(bx); continue;
        case Art::potenz:
            bits.back() *= static_cast<double>(std::labs(s.n));
            kosten += potenzKosten(bits.back());
            continue;
        default: break;
        }
        const double b = bits.back();
        bits.pop_back();
        const double a = bits.back();
        // a sum of fractions multiplies across as a product does
        bits.back() = a + b;
        kosten += s.art == Art::plus || s.art == Art::minus ? summenKosten(a + b) : produktKosten(a, b);
    }
    return kosten;
}

bool TGenauerWert::unsicher(long double x, long double ex, long double y)
{
    v_.clear();
    e_.clear();
    for (const Schritt& s : programm_) {
        switch (s.art) {
        case Art::zahl:
            v_.push_back(s.v);
            e_.push_back(s.relFehler * std::fabs(s.v));
            continue;
        case Art::variable:
            v_.push_back(x);
            e_.push_back(ex);
            continue;
        case Art::potenz: {
            const long double a = v_.back();
            const long double ea = e_.back();
            const long n = s.n;
            const long double betrag = static_cast<long double>(std::labs(n));
            if (a == 0) {
                if (n < 0 || ea != 0)
                    return true;
                continue;
            }
            const long double r = ea / std::fabs(a);
            if (n < 0 && !(r < 1))
                return true;
            const long double v = std::pow(a, static_cast<long double>(n));
            const long double rel =
                n > 0 ? std::expm1(betrag * std::log1p(r)) : std::expm1(-betrag * std::log1p(-r));
            v_.back() = v;
            e_.back() = std::fabs(v) * (rel + (std::min(betrag, 64.0L) + 1) * einheit);
            continue;
        }
        default: break;
        }
        const long double b = v_.back();
        const long double eb = e_.back();
        v_.pop_back();
        e_.pop_back();
        const long double a = v_.back();
        const long double ea = e_.back();
        long double v = 0;
        long double e = 0;
        switch (s.art) {
        case Art::plus:
        case Art::minus:
            v = s.art == Art::plus ? a + b : a - b;
            e = ea + eb + einheit * std::fabs(v);
            break;
        case Art::mal:
            v = a * b;
            e = std::fabs(a) * eb + std::fabs(b) * ea + ea * eb + einheit * std::fabs(v);
            break;
        default:
            if (!(eb < std::fabs(b)))
                return true;
            v = a / b;
            e = (ea + std::fabs(v) * eb) / (std::fabs(b) - eb) + einheit * std::fabs(v);
            break;
        }
        v_.back() = v;
        e_.back() = e;
    }
    const long double v = v_.back();
    const long double e = e_.back();
    if (!std::isfinite(v) || !std::isfinite(e))
        return true;
    const long double grenze = sichereGrenze * std::fabs(v);
    return !(e <= grenze && std::fabs(y - v) <= 2 * grenze);
}

int TGenauerWert::exakt(const mpq_class& x, bool gelesen, long double& y)
{
    q_.clear();
    for (const Schritt& s : programm_) {
        switch (s.art) {
        case Art::zahl: q_.push_back(gelesen ? binaerwert(s.v) : s.q); continue;
        case Art::variable: q_.push_back(x); continue;
        case Art::potenz: {
            mpq_class& a = q_.back();
            const unsigned long n = static_cast<unsigned long>(std::labs(s.n));
            if (sgn(a) == 0) {
                if (s.n < 0)
                    return 6;
                continue;
            }
            mpz_class z;
            mpz_class m;
            mpz_pow_ui(z.get_mpz_t(), a.get_num_mpz_t(), n);
            mpz_pow_ui(m.get_mpz_t(), a.get_den_mpz_t(), n);
            // numerator and denominator stay without a common factor
            if (s.n > 0)
                a = mpq_class(z, m);
            else
                a = mpq_class(m, z);
            a.canonicalize();
            continue;
        }
        default: break;
        }
        mpq_class b = std::move(q_.back());
        q_.pop_back();
        mpq_class& a = q_.back();
        switch (s.art) {
        case Art::plus: a += b; break;
        case Art::minus: a -= b; break;
        case Art::mal: a *= b; break;
        default:
            if (sgn(b) == 0)
                return 6;
            a /= b;
            break;
        }
    }
    const mpq_class& q = q_.back();
    const long double r = gerundet(q);
    if (!std::isfinite(r))
        return 12;
    if (sgn(q) != 0 && std::fabs(r) < LDBL_MIN)
        return 51;
    y = r;
    return 0;
}

namespace {

// the bits of x as a fraction: its 64 bits and the power of 2 it is scaled
// by
double bitsBei(long double x)
{
    return 64 + (x == 0 ? 0 : std::fabs(static_cast<double>(std::ilogb(x))));
}

} // namespace

bool TGenauerWert::pruefen(std::span<const long double> xs, std::span<long double> werte, std::span<int> fehler,
                           std::span<const mpq_class> exakteXs)
{
    const bool mitExakten = exakteXs.size() == xs.size();
    std::vector<std::size_t> stellen;
    double kosten = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (!std::isfinite(xs[i]) || (fehler[i] != 0 && fehler[i] != 6))
            continue;
        // the rounding of a point given exactly
        const long double ex = mitExakten ? std::fabs(gerundet(exakteXs[i] - binaerwert(xs[i]))) : 0;
        if (fehler[i] == 0 && !unsicher(xs[i], ex, werte[i]))
            continue;
        stellen.push_back(i);
        kosten += kostenBei(mitExakten ? bitsVon(exakteXs[i]) : bitsBei(xs[i]));
        if (kosten > aufwandJeListe)
            return false;
    }
    for (const std::size_t i : stellen) {
        const mpq_class x = mitExakten ? exakteXs[i] : binaerwert(xs[i]);
        long double r = 0;
        // A denominator the evaluator found 0 stays a gap where it is 0
        // with the data as the evaluator reads them: x is the typed 0,7
        // in 1/(x-0,7) (its rounded value, or exactly 0,7 as a row).
        if (fehler[i] == 6 && exakt(binaerwert(xs[i]), true, r) == 6)
            continue;
        const int f = exakt(x, false, r);
        if (f == 12)
            continue;
        fehler[i] = f;
        if (f == 0)
            werte[i] = r;
    }
    return true;
}

void genaueWerte(TTermTree& t, std::span<const long double> xs, std::vector<long double>& ys,
                 std::vector<int>& fehler, std::span<const mpq_class> exakteXs)
{
    ys.assign(xs.size(), 0);
    fehler.assign(xs.size(), 0);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        ys[i] = t.treeValue(xs[i]);
        fehler[i] = t.noError() ? 0 : t.termTreeError.number;
        t.resetError();
    }
    if (const std::unique_ptr<TGenauerWert> genau = TGenauerWert::lesen(t))
        genau->pruefen(xs, ys, fehler, exakteXs);
}
