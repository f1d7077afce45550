#include "core/kugelZahl.h"

#include "core/exakteZahl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Guard bits of the midpoints beyond the asked precision: the series and
// reductions below lose fewer than these to their roundings.
constexpr unsigned long schutzBits = 32;
// Radii carry this many bits; every formula of a radius ends by raising
// it by 2^(-50) of itself, which covers the truncations of its few
// operations (each below 2^(-63) of its result).
constexpr unsigned long radiusBits = 64;

// 1 + 2^(-50), by which auf raises a radius
const mpf_class& aufFaktor()
{
    static const mpf_class f = [] {
        mpf_class g(1, radiusBits);
        mpf_div_2exp(g.get_mpf_t(), g.get_mpf_t(), 50);
        g += 1;
        return g;
    }();
    return f;
}

void auf(mpf_class& r)
{
    r *= aufFaktor();
}

// 2^e as a radius
mpf_class zweiHoch(long e)
{
    mpf_class z(1, radiusBits);
    if (e >= 0)
        mpf_mul_2exp(z.get_mpf_t(), z.get_mpf_t(), static_cast<mp_bitcnt_t>(e));
    else
        mpf_div_2exp(z.get_mpf_t(), z.get_mpf_t(), static_cast<mp_bitcnt_t>(-e));
    return z;
}

mpf_class betrag(const mpf_class& x)
{
    mpf_class r(0, radiusBits);
    mpf_abs(r.get_mpf_t(), x.get_mpf_t());
    return r;
}

// the exponent e of x = d * 2^e with 0,5 <= |d| < 1 (0 for x = 0)
long exponent(const mpf_class& x)
{
    if (sgn(x) == 0)
        return 0;
    long e = 0;
    mpf_get_d_2exp(&e, x.get_mpf_t());
    return e;
}

double limbs(unsigned long bits)
{
    return static_cast<double>(bits) / 64 + 1;
}

constexpr double jeOperation = 150;

} // namespace

TKugelRechner::TKugelRechner(unsigned long bits) : bits_(bits), w_(bits + schutzBits)
{
    for (long k = 1; k <= 2; ++k)
        rundungsFaktor_[k - 1] = zweiHoch(k - static_cast<long>(w_));
    for (mpf_t& h : hilf_)
        mpf_init2(h, radiusBits);
}

TKugelRechner::~TKugelRechner()
{
    for (mpf_t& h : hilf_)
        mpf_clear(h);
}

mpf_class TKugelRechner::neu() const
{
    return mpf_class(0, w_);
}

mpf_class TKugelRechner::radius()
{
    return mpf_class(0, radiusBits);
}

mpf_class TKugelRechner::rundung(const mpf_class& x, long k) const
{
    mpf_class r = betrag(x);
    if (k == 1 || k == 2)
        r *= rundungsFaktor_[k - 1];
    else
        r *= zweiHoch(k - static_cast<long>(w_));
    auf(r);
    return r;
}

void TKugelRechner::zaehlen(double produkte)
{
    // each operation also costs the handling of its numbers (memory, the
    // temporaries of the radii), about as much as a product of 12 limbs
    const double l = limbs(w_);
    arbeit_ += produkte * (l * l + jeOperation);
}

TKugelZahl TKugelRechner::null() const
{
    return {neu(), radius()};
}

TKugelZahl TKugelRechner::exakt(const mpq_class& binaer) const
{
    TKugelZahl k = null();
    k.m = binaer;
    return k;
}

TKugelZahl TKugelRechner::zahl(const mpq_class& q)
{
    TKugelZahl k = null();
    k.m = q;
    // (a binary number within the working precision is exact: 1, 2, 0,5)
    if (mpz_popcount(q.get_den_mpz_t()) != 1 || mpz_sizeinbase(q.get_num_mpz_t(), 2) > bits_)
        k.r = rundung(k.m, 2);
    zaehlen(2);
    return k;
}

const TKugelZahl& TKugelRechner::zahlGemerkt(std::size_t platz, const mpq_class& q)
{
    if (platz >= gemerkt_.size())
        gemerkt_.resize(platz + 1);
    if (!gemerkt_[platz]) {
        gemerkt_[platz] = zahl(q);
        return *gemerkt_[platz];
    }
    // (counted as zahl counts it, so that the budget of work stays as it was)
    zaehlen(2);
    return *gemerkt_[platz];
}

namespace {

// Whether m is the exact result of an operation of exact operands (the
// value q): then the ball keeps radius 0, so that an argument on the edge
// of a domain (arcsin(x/2) at 2) stays on it.
bool exaktGleich(const mpf_class& m, const mpq_class& q)
{
    return mpq_class(m) == q;
}

bool exakteOperanden(const TKugelZahl& a, const TKugelZahl& b)
{
    return sgn(a.r) == 0 && sgn(b.r) == 0;
}

// The limbs of a float's mantissa and the limb of its top, as GMP keeps
// them (a float x holds |size| limbs, the lowest of weight
// 2^(64 (exp - |size|)))
long limbAnzahl(const mpf_class& x)
{
    return std::labs(static_cast<long>(x.get_mpf_t()->_mp_size));
}

long limbOben(const mpf_class& x)
{
    return static_cast<long>(x.get_mpf_t()->_mp_exp);
}

// Exact sums and products of floats of up to this many limbs are formed as
// floats (a fraction of numbers some thousand digits long would cost far
// more: x^400 far out).
constexpr long exaktLimbs = 512;

// a + b or a - b exactly into e, where the float of its limbs is not too
// long; false otherwise
bool exakteSumme(const mpf_class& a, const mpf_class& b, bool minus, mpf_class& e)
{
    if (sgn(a) == 0 || sgn(b) == 0) {
        e.set_prec(std::max(a.get_prec(), b.get_prec()) + 64);
        if (sgn(b) == 0)
            e = a;
        else if (minus)
            e = -b;
        else
            e = b;
        return true;
    }
    const long oben = std::max(limbOben(a), limbOben(b));
    const long unten = std::min(limbOben(a) - limbAnzahl(a), limbOben(b) - limbAnzahl(b));
    // (one limb more for the carry)
    const long limbs = oben - unten + 2;
    if (limbs > exaktLimbs)
        return false;
    e.set_prec(static_cast<mp_bitcnt_t>(limbs) * 64);
    if (minus)
        mpf_sub(e.get_mpf_t(), a.get_mpf_t(), b.get_mpf_t());
    else
        mpf_add(e.get_mpf_t(), a.get_mpf_t(), b.get_mpf_t());
    return true;
}

bool exaktesProdukt(const mpf_class& a, const mpf_class& b, mpf_class& e)
{
    const long limbs = limbAnzahl(a) + limbAnzahl(b) + 1;
    if (limbs > exaktLimbs)
        return false;
    e.set_prec(static_cast<mp_bitcnt_t>(limbs) * 64);
    mpf_mul(e.get_mpf_t(), a.get_mpf_t(), b.get_mpf_t());
    return true;
}

} // namespace

bool TKugelRechner::exaktVerknuepft(TKugelZahl& a, const TKugelZahl& b, char op)
{
    mpf_class e(0, 64);
    if (!(op == '*' ? exaktesProdukt(a.m, b.m, e) : exakteSumme(a.m, b.m, op == '-', e)))
        return false;
    a.m = e;
    zaehlen(op == '*' ? 2 : 1);
    if (mpf_cmp(a.m.get_mpf_t(), e.get_mpf_t()) != 0)
        a.r = rundung(a.m, 2);
    return true;
}

bool TKugelRechner::plus(TKugelZahl& a, const TKugelZahl& b)
{
    if (exakteOperanden(a, b) && exaktVerknuepft(a, b, '+'))
        return true;
    if (exakteOperanden(a, b)) {
        const mpq_class q = mpq_class(a.m) + mpq_class(b.m);
        a.m = q;
        zaehlen(1);
        if (exaktGleich(a.m, q))
            return true;
        a.r = rundung(a.m, 2);
        return true;
    }
    mpf_class g = betrag(a.m) + betrag(b.m);
    a.m += b.m;
    a.r += b.r;
    a.r += rundung(g, 2);
    auf(a.r);
    zaehlen(0.2);
    return true;
}

bool TKugelRechner::minus(TKugelZahl& a, const TKugelZahl& b)
{
    if (exakteOperanden(a, b) && exaktVerknuepft(a, b, '-'))
        return true;
    if (exakteOperanden(a, b)) {
        const mpq_class q = mpq_class(a.m) - mpq_class(b.m);
        a.m = q;
        zaehlen(1);
        if (exaktGleich(a.m, q))
            return true;
        a.r = rundung(a.m, 2);
        return true;
    }
    mpf_class g = betrag(a.m) + betrag(b.m);
    a.m -= b.m;
    a.r += b.r;
    a.r += rundung(g, 2);
    auf(a.r);
    zaehlen(0.2);
    return true;
}

bool TKugelRechner::mal(TKugelZahl& a, const TKugelZahl& b)
{
    if (exakteOperanden(a, b) && exaktVerknuepft(a, b, '*'))
        return true;
    if (exakteOperanden(a, b)) {
        const mpq_class q = mpq_class(a.m) * mpq_class(b.m);
        a.m = q;
        zaehlen(2);
        if (exaktGleich(a.m, q))
            return true;
        a.r = rundung(a.m, 2);
        return true;
    }
    // |a.m| b.r + |b.m| a.r + a.r b.r and the rounding of the product, in
    // the radii kept for it (a product is the commonest step: x^400)
    mpf_t* h = hilf_;
    mpf_abs(h[0], a.m.get_mpf_t());
    mpf_mul(h[0], h[0], b.r.get_mpf_t());
    mpf_abs(h[1], b.m.get_mpf_t());
    mpf_mul(h[1], h[1], a.r.get_mpf_t());
    mpf_add(h[0], h[0], h[1]);
    mpf_mul(h[1], a.r.get_mpf_t(), b.r.get_mpf_t());
    mpf_add(h[0], h[0], h[1]);
    a.m *= b.m;
    mpf_abs(h[1], a.m.get_mpf_t());
    mpf_mul(h[1], h[1], rundungsFaktor_[1].get_mpf_t());
    mpf_mul(h[1], h[1], aufFaktor().get_mpf_t());
    mpf_add(h[0], h[0], h[1]);
    mpf_mul(h[0], h[0], aufFaktor().get_mpf_t());
    mpf_set(a.r.get_mpf_t(), h[0]);
    zaehlen(1);
    return true;
}

bool TKugelRechner::geteilt(TKugelZahl& a, const TKugelZahl& b)
{
    // |b| >= |b.m| - b.r, taken a little smaller
    mpf_class unten = betrag(b.m) - b.r;
    if (sgn(unten) <= 0)
        return false;
    mpf_class f(1, radiusBits);
    mpf_div_2exp(f.get_mpf_t(), f.get_mpf_t(), 50);
    unten *= mpf_class(1 - f, radiusBits);
    if (sgn(unten) <= 0)
        return false;
    if (exakteOperanden(a, b)) {
        const mpq_class q = mpq_class(a.m) / mpq_class(b.m);
        a.m = q;
        zaehlen(3);
        if (!exaktGleich(a.m, q))
            a.r = rundung(a.m, 2);
        return true;
    }
    a.m /= b.m;
    // |a/b - a.m/b.m| <= (a.r + |a.m/b.m| b.r) / (|b.m| - b.r)
    mpf_class r = (a.r + betrag(a.m) * b.r) / unten;
    r += rundung(a.m, 2);
    auf(r);
    a.r = r;
    zaehlen(2);
    return true;
}

bool TKugelRechner::potenz(TKugelZahl& a, long n)
{
    if (n == 0)
        return false;
    unsigned long rest = static_cast<unsigned long>(n < 0 ? -n : n);
    TKugelZahl faktor = a;
    TKugelZahl ergebnis = exakt(1);
    while (rest != 0) {
        if ((rest & 1U) != 0)
            mal(ergebnis, faktor);
        rest >>= 1;
        if (rest != 0)
            mal(faktor, faktor);
    }
    if (n > 0) {
        a = std::move(ergebnis);
        return true;
    }
    TKugelZahl eins = exakt(1);
    if (!geteilt(eins, ergebnis))
        return false;
    a = std::move(eins);
    return true;
}

bool TKugelRechner::potenz(TKugelZahl& a, const TKugelZahl& b)
{
    // a whole exponent known exactly: the power of any base
    if (sgn(b.r) == 0 && mpf_integer_p(b.m.get_mpf_t()) != 0 && mpf_fits_slong_p(b.m.get_mpf_t()) != 0) {
        const long n = mpf_get_si(b.m.get_mpf_t());
        if (n != 0 && std::labs(n) <= 100000)
            return potenz(a, n);
        if (n == 0) {
            if (sgn(a.m) == 0 && sgn(a.r) == 0)
                return false;
            a = exakt(1);
            return true;
        }
    }
    if ((sgn(a.m) == 0 && sgn(a.r) == 0) || (nullUrteil_ && enthaeltNull(a))) {
        // 0^b for b > 0
        a = null();
        return sgn(b.m) > 0 && b.r < betrag(b.m);
    }
    if (!ln(a))
        return false;
    mal(a, b);
    return exp(a);
}

bool TKugelRechner::abs(TKugelZahl& a)
{
    mpf_abs(a.m.get_mpf_t(), a.m.get_mpf_t());
    return true;
}

// ---- constants ----------------------------------------------------------

namespace {

// atan(1/n) by its series at precision w; the error of the sum below
// 2^(16 - w) (each of fewer than w terms rounds by less than 2^(1 - w)
// of a term no larger than 1/n, and the first left-out term lies below
// 2^(-w - 8))
mpf_class atanKehrwert(unsigned long n, unsigned long w, double& produkte)
{
    mpf_class summe(0, w);
    mpf_class potenz(1, w);
    potenz /= n;
    mpf_class grenze(1, w);
    mpf_div_2exp(grenze.get_mpf_t(), grenze.get_mpf_t(), w + 8);
    const unsigned long n2 = n * n;
    for (unsigned long k = 0;; ++k) {
        mpf_class term(potenz / (2 * k + 1), w);
        if ((k & 1U) == 0)
            summe += term;
        else
            summe -= term;
        if (term < grenze)
            break;
        potenz /= n2;
        produkte += 0.5;
    }
    return summe;
}

} // namespace

const mpf_class& TKugelRechner::piWert(unsigned long w)
{
    if (piBits_ < w) {
        // Machin: pi = 16 atan(1/5) - 4 atan(1/239); error below 2^(24 - w)
        double produkte = 0;
        mpf_class a = atanKehrwert(5, w, produkte);
        mpf_class b = atanKehrwert(239, w, produkte);
        pi_.set_prec(w);
        pi_ = 16 * a - 4 * b;
        const double l = limbs(w) / limbs(w_);
        zaehlen(produkte * l * l);
        piBits_ = w;
    }
    return pi_;
}

const mpf_class& TKugelRechner::ln2Wert()
{
    if (!ln2Da_) {
        // ln 2 = 2 atanh(1/3); error below 2^(24 - w)
        const unsigned long w = w_ + 32;
        mpf_class summe(0, w);
        mpf_class potenz(1, w);
        potenz /= 3;
        mpf_class grenze(1, w);
        mpf_div_2exp(grenze.get_mpf_t(), grenze.get_mpf_t(), w + 8);
        double produkte = 0;
        for (unsigned long k = 0;; ++k) {
            mpf_class term(potenz / (2 * k + 1), w);
            summe += term;
            if (term < grenze)
                break;
            potenz /= 9;
            produkte += 0.5;
        }
        ln2_.set_prec(w);
        ln2_ = 2 * summe;
        zaehlen(produkte);
        ln2Da_ = true;
    }
    return ln2_;
}

TKugelZahl TKugelRechner::pi()
{
    TKugelZahl k = null();
    k.m = piWert(w_ + 32);
    // the constant's error and the rounding to the working precision
    k.r = zweiHoch(24 - static_cast<long>(piBits_)) + rundung(k.m, 1);
    auf(k.r);
    return k;
}

TKugelZahl TKugelRechner::euler()
{
    if (!eDa_) {
        e_ = exakt(1);
        exp(e_);
        eDa_ = true;
    }
    return e_;
}

// ---- exp and ln ---------------------------------------------------------

bool TKugelRechner::expWert(const mpf_class& x, mpf_class& y, mpf_class& relFehler)
{
    const double xd = mpf_get_d(x.get_mpf_t());
    if (!(std::fabs(xd) < 1e7))
        return false;
    const unsigned long w = w_ + 32;
    const mpf_class& l2 = ln2Wert();
    const long k = std::lround(xd / 0.69314718055994530942);
    // s = x - k ln 2, |s| below 0,35
    mpf_class kl(l2, w);
    kl *= k;
    mpf_class s(x, w);
    s -= kl;
    mpf_class fs = zweiHoch(24 - static_cast<long>(w)) * std::labs(k) +
                   (betrag(x) + betrag(kl)) * zweiHoch(3 - static_cast<long>(w));
    // exp(s) = exp(s / 2^12)^(2^12)
    constexpr unsigned long halbierungen = 12;
    mpf_div_2exp(s.get_mpf_t(), s.get_mpf_t(), halbierungen);
    mpf_class summe(1, w);
    mpf_class term(1, w);
    mpf_class grenze(1, w);
    mpf_div_2exp(grenze.get_mpf_t(), grenze.get_mpf_t(), w + 8);
    unsigned long n = 0;
    for (unsigned long j = 1; j < 10000; ++j) {
        term *= s;
        term /= j;
        summe += term;
        ++n;
        if (betrag(term) <= grenze)
            break;
    }
    // the sum lies near 1: its roundings and the left-out terms
    mpf_class d = zweiHoch(3 - static_cast<long>(w)) * (n + 2);
    for (unsigned long j = 0; j < halbierungen; ++j) {
        summe *= summe;
        d = 2 * d + d * d + zweiHoch(2 - static_cast<long>(w));
    }
    zaehlen(static_cast<double>(n + halbierungen + 2));
    // exp(s + e) = exp(s) exp(e), |exp(e) - 1| <= 2|e| for |e| <= 1
    if (!(fs < 1))
        return false;
    d += 2 * fs * (1 + d);
    if (k >= 0)
        mpf_mul_2exp(summe.get_mpf_t(), summe.get_mpf_t(), static_cast<mp_bitcnt_t>(k));
    else
        mpf_div_2exp(summe.get_mpf_t(), summe.get_mpf_t(), static_cast<mp_bitcnt_t>(-k));
    y = mpf_class(summe, w_);
    d += zweiHoch(1 - static_cast<long>(w_));
    auf(d);
    relFehler = d;
    return true;
}

void TKugelRechner::lnWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler)
{
    const unsigned long w = w_ + 32;
    long e = exponent(x);
    mpf_class u(x, w);
    if (e >= 0)
        mpf_div_2exp(u.get_mpf_t(), u.get_mpf_t(), static_cast<mp_bitcnt_t>(e));
    else
        mpf_mul_2exp(u.get_mpf_t(), u.get_mpf_t(), static_cast<mp_bitcnt_t>(-e));
    // u in [1/sqrt(2); sqrt(2)), so that x near 1 has e = 0 and the error
    // stays relative to ln x
    if (u < 0.70710678118654752) {
        mpf_mul_2exp(u.get_mpf_t(), u.get_mpf_t(), 1);
        --e;
    }
    // ln u = 2 atanh(s), s = (u - 1)/(u + 1), |s| <= 0,172; the terms
    // share the sign of s, so the roundings stay relative to the sum
    mpf_class s(u - 1, w);
    s /= mpf_class(u + 1, w);
    mpf_class s2(s * s, w);
    mpf_class summe(s, w);
    mpf_class potenz(s, w);
    mpf_class grenze = betrag(s) * zweiHoch(-static_cast<long>(w) - 8);
    unsigned long n = 0;
    for (unsigned long k = 1; k < 100000; ++k) {
        potenz *= s2;
        mpf_class term(potenz / (2 * k + 1), w);
        summe += term;
        ++n;
        if (betrag(term) <= grenze)
            break;
    }
    mpf_mul_2exp(summe.get_mpf_t(), summe.get_mpf_t(), 1);
    zaehlen(static_cast<double>(2 * n + 3));
    mpf_class fehler = betrag(summe) * zweiHoch(5 - static_cast<long>(w)) * (n + 4);
    if (e != 0) {
        mpf_class el(ln2Wert(), w);
        el *= e;
        fehler += zweiHoch(26 - static_cast<long>(w)) * std::labs(e) + betrag(el) * zweiHoch(2 - static_cast<long>(w));
        summe += el;
    }
    y = mpf_class(summe, w_);
    fehler += rundung(y, 2);
    auf(fehler);
    absFehler = fehler;
}

bool TKugelRechner::exp(TKugelZahl& a)
{
    // exp(m + t) = exp(m) exp(t), |exp(t) - 1| <= |t| (1 + 2|t|) for |t| <= 1
    if (!(a.r <= 1))
        return false;
    mpf_class y = neu();
    mpf_class d = radius();
    if (!expWert(a.m, y, d))
        return false;
    mpf_class r = betrag(y) * (d + a.r * (1 + 2 * a.r) * (1 + d));
    auf(r);
    a.m = y;
    a.r = r;
    return true;
}

bool TKugelRechner::ln(TKugelZahl& a)
{
    if (sgn(a.m) <= 0 || !(a.r < betrag(a.m)))
        return false;
    // |ln(m + t) - ln m| <= q/(1 - q), q = r/m
    mpf_class q = a.r / betrag(a.m);
    auf(q);
    if (!(q < 0.5))
        return false;
    mpf_class y = neu();
    mpf_class f = radius();
    lnWert(a.m, y, f);
    mpf_class r = f + 2 * q;
    auf(r);
    a.m = y;
    a.r = r;
    return true;
}

bool TKugelRechner::sqrt(TKugelZahl& a)
{
    if (sgn(a.m) == 0 && sgn(a.r) == 0)
        return true;
    if (nullUrteil_ && enthaeltNull(a)) {
        a = null();
        return true;
    }
    if (sgn(a.m) <= 0 || !(a.r <= betrag(a.m)))
        return false;
    mpf_class y = neu();
    mpf_sqrt(y.get_mpf_t(), a.m.get_mpf_t());
    // |sqrt(m + t) - sqrt(m)| = |t| / (sqrt(m + t) + sqrt(m)) <= |t| / sqrt(m)
    mpf_class r = a.r / betrag(y) + rundung(y, 2);
    auf(r);
    a.m = y;
    a.r = r;
    zaehlen(3);
    return true;
}

bool TKugelRechner::cbrt(TKugelZahl& a)
{
    if (sgn(a.m) == 0 && sgn(a.r) == 0)
        return true;
    if (nullUrteil_ && enthaeltNull(a)) {
        a = null();
        return true;
    }
    const int vorzeichen = sgn(a.m);
    abs(a);
    TKugelZahl drittel = zahl(mpq_class(1, 3));
    if (!potenz(a, drittel))
        return false;
    if (vorzeichen < 0)
        a.m = -a.m;
    return true;
}

bool TKugelRechner::sinh(TKugelZahl& a)
{
    TKugelZahl minusA = a;
    minusA.m = -minusA.m;
    if (!exp(a) || !exp(minusA) || !minus(a, minusA))
        return false;
    mpf_div_2exp(a.m.get_mpf_t(), a.m.get_mpf_t(), 1);
    mpf_div_2exp(a.r.get_mpf_t(), a.r.get_mpf_t(), 1);
    return true;
}

bool TKugelRechner::cosh(TKugelZahl& a)
{
    TKugelZahl minusA = a;
    minusA.m = -minusA.m;
    if (!exp(a) || !exp(minusA) || !plus(a, minusA))
        return false;
    mpf_div_2exp(a.m.get_mpf_t(), a.m.get_mpf_t(), 1);
    mpf_div_2exp(a.r.get_mpf_t(), a.r.get_mpf_t(), 1);
    return true;
}

bool TKugelRechner::tanh(TKugelZahl& a)
{
    // (e^(2a) - 1)/(e^(2a) + 1) for a <= 0, the odd mirror for a > 0, so
    // that e^(2a) stays within the range
    const bool negativ = sgn(a.m) > 0;
    if (negativ)
        a.m = -a.m;
    TKugelZahl zwei = exakt(2);
    mal(a, zwei);
    if (!exp(a))
        return false;
    TKugelZahl oben = a;
    TKugelZahl eins = exakt(1);
    minus(oben, eins);
    plus(a, eins);
    if (!geteilt(oben, a))
        return false;
    a = std::move(oben);
    if (negativ)
        a.m = -a.m;
    return true;
}

void TKugelRechner::sinhKlein(TKugelZahl& a)
{
    // x + x^3/3! + x^5/5! + ...: the terms fall by x^2/((2i)(2i+1)) <= 1/24
    // each, so the rest after the last term lies below it; each term is
    // rounded by a few units of itself, and the terms add up to at most
    // sinh|x| <= 1,05|x|
    const unsigned long w = w_ + 32;
    mpf_class t(a.m, w);
    mpf_class t2(t * t, w);
    mpf_class summe(t, w);
    mpf_class term(t, w);
    const mpf_class ende = betrag(t) * zweiHoch(-static_cast<long>(w) - 8);
    unsigned long n = 0;
    for (unsigned long i = 1; i < 100000 && sgn(t) != 0; ++i) {
        term *= t2;
        term /= (2 * i) * (2 * i + 1);
        summe += term;
        ++n;
        if (betrag(term) <= ende)
            break;
    }
    zaehlen(static_cast<double>(2 * n + 2));
    mpf_class y = neu();
    y = summe;
    // the slope cosh <= cosh(1/2) < 1,25 within the ball
    mpf_class r = a.r;
    mpf_class viertel = a.r;
    mpf_div_2exp(viertel.get_mpf_t(), viertel.get_mpf_t(), 2);
    r += viertel;
    r += betrag(t) * zweiHoch(4 - static_cast<long>(w)) * (n + 4);
    r += rundung(y, 1);
    auf(r);
    a.m = y;
    a.r = r;
}

bool TKugelRechner::coth(TKugelZahl& a)
{
    mpf_class aussen = betrag(a.m) + a.r;
    if (aussen <= 0.5) {
        // near the pole 0: cosh/sinh, sinh by its series, so that neither
        // cancels
        if (enthaeltNull(a))
            return false;
        TKugelZahl s = a;
        sinhKlein(s);
        return cosh(a) && geteilt(a, s);
    }
    // farther out 1/tanh: e^(2|x|) - 1 >= e - 1 in tanh cancels nothing
    if (!tanh(a))
        return false;
    TKugelZahl eins = exakt(1);
    if (!geteilt(eins, a))
        return false;
    a = std::move(eins);
    return true;
}

// ---- sin and cos --------------------------------------------------------

bool TKugelRechner::sinCosWert(const mpf_class& x, mpf_class& s, mpf_class& c, mpf_class& fs, mpf_class& fc)
{
    if (letzterSinCos_ && mpf_cmp(x.get_mpf_t(), letzterSinCos_->x.get_mpf_t()) == 0) {
        s = letzterSinCos_->s;
        c = letzterSinCos_->c;
        fs = letzterSinCos_->fs;
        fc = letzterSinCos_->fc;
        return true;
    }
    const long ex = std::max(0L, exponent(x));
    if (ex > 20000)
        return false;
    const unsigned long w = w_ + 32;
    // pi to the bits of x beyond the working precision
    const unsigned long wp = w + static_cast<unsigned long>(ex) + 8;
    mpf_class halbPi(piWert(wp), wp);
    const mpf_class fehlerHalbPi = zweiHoch(23 - static_cast<long>(piBits_));
    mpf_div_2exp(halbPi.get_mpf_t(), halbPi.get_mpf_t(), 1);
    // k = round(x / (pi/2))
    mpf_class q(x, wp);
    q /= halbPi;
    q += 0.5;
    mpf_floor(q.get_mpf_t(), q.get_mpf_t());
    mpz_class k(q);
    mpf_class r(x, wp);
    mpf_class fr = radius();
    if (sgn(k) != 0) {
        mpf_class kh(halbPi, wp);
        kh *= mpf_class(k, wp);
        const mpf_class kBetrag = betrag(mpf_class(k, radiusBits));
        fr = kBetrag * fehlerHalbPi + (betrag(x) + betrag(kh)) * zweiHoch(3 - static_cast<long>(wp));
        r -= kh;
    }
    mpf_class t(r, w);
    fr += betrag(t) * zweiHoch(1 - static_cast<long>(w));
    // the series of sin and cos at t, |t| <= pi/4 + a little
    mpf_class t2(t * t, w);
    mpf_class sinSumme(t, w);
    mpf_class cosSumme(1, w);
    mpf_class term(t, w);
    mpf_class cosTerm(1, w);
    mpf_class grenze(1, w);
    mpf_div_2exp(grenze.get_mpf_t(), grenze.get_mpf_t(), w + 8);
    const mpf_class sinGrenze = betrag(t) * grenze;
    unsigned long n = 0;
    for (unsigned long i = 1; i < 100000; ++i) {
        cosTerm *= t2;
        cosTerm /= (2 * i - 1) * (2 * i);
        term *= t2;
        term /= (2 * i) * (2 * i + 1);
        if ((i & 1U) != 0) {
            sinSumme -= term;
            cosSumme -= cosTerm;
        } else {
            sinSumme += term;
            cosSumme += cosTerm;
        }
        ++n;
        if (betrag(term) <= sinGrenze && betrag(cosTerm) <= grenze)
            break;
    }
    zaehlen(static_cast<double>(3 * n + 4));
    // the roundings of the terms: relative to |t| for sin (the terms add
    // up to at most sinh|t| <= 1,1|t|), to cosh(0,8) < 2 for cos
    mpf_class fSin = betrag(t) * zweiHoch(4 - static_cast<long>(w)) * (n + 4) + fr;
    mpf_class fCos = zweiHoch(4 - static_cast<long>(w)) * (n + 4) + fr;
    const unsigned long j = mpz_fdiv_ui(k.get_mpz_t(), 4);
    mpf_class sw(0, w_);
    mpf_class cw(0, w_);
    switch (j) {
    case 0:
        sw = sinSumme;
        cw = cosSumme;
        fs = fSin;
        fc = fCos;
        break;
    case 1:
        sw = cosSumme;
        cw = -sinSumme;
        fs = fCos;
        fc = fSin;
        break;
    case 2:
        sw = -sinSumme;
        cw = -cosSumme;
        fs = fSin;
        fc = fCos;
        break;
    default:
        sw = -cosSumme;
        cw = sinSumme;
        fs = fCos;
        fc = fSin;
        break;
    }
    fs += rundung(sw, 1);
    fc += rundung(cw, 1);
    auf(fs);
    auf(fc);
    s = sw;
    c = cw;
    letzterSinCos_ = TSinCos{x, s, c, fs, fc};
    return true;
}

bool TKugelRechner::sin(TKugelZahl& a)
{
    mpf_class s = neu(), c = neu(), fs = radius(), fc = radius();
    if (!sinCosWert(a.m, s, c, fs, fc))
        return false;
    // sin has slope at most 1
    mpf_class r = fs + a.r;
    auf(r);
    a.m = s;
    a.r = r;
    return true;
}

bool TKugelRechner::cos(TKugelZahl& a)
{
    mpf_class s = neu(), c = neu(), fs = radius(), fc = radius();
    if (!sinCosWert(a.m, s, c, fs, fc))
        return false;
    mpf_class r = fc + a.r;
    auf(r);
    a.m = c;
    a.r = r;
    return true;
}

bool TKugelRechner::tan(TKugelZahl& a)
{
    TKugelZahl c = a;
    return sin(a) && cos(c) && geteilt(a, c);
}

bool TKugelRechner::cot(TKugelZahl& a)
{
    TKugelZahl s = a;
    return cos(a) && sin(s) && geteilt(a, s);
}

// ---- verdicts -----------------------------------------------------------

bool TKugelRechner::enthaeltNull(const TKugelZahl& a)
{
    return !(betrag(a.m) > a.r);
}

namespace {

// The 80-bit number nearest to x (ties to even) from its top bits, for x
// of the normal range; false beyond it. (x far out, 2^16000, would make a
// fraction of 16000 bits.)
bool gerundetNormal(const mpf_class& x, long double& wert)
{
    if (sgn(x) == 0) {
        wert = 0;
        return true;
    }
    long e = 0;
    mpf_get_d_2exp(&e, x.get_mpf_t());
    // |x| = d 2^e with 1/2 <= d < 1: normal from e = -16381, and below
    // 2^16384 up to e = 16384 (rounding up to 2^16384 overflows, as ldexp
    // then has it)
    if (e < -16381 || e > 16384)
        return false;
    // t = |x| 2^(65 - e): 65 bits before the point, exactly
    mpf_class t(0, static_cast<mp_bitcnt_t>(limbAnzahl(x) + 3) * 64);
    mpf_abs(t.get_mpf_t(), x.get_mpf_t());
    if (65 - e >= 0)
        mpf_mul_2exp(t.get_mpf_t(), t.get_mpf_t(), static_cast<mp_bitcnt_t>(65 - e));
    else
        mpf_div_2exp(t.get_mpf_t(), t.get_mpf_t(), static_cast<mp_bitcnt_t>(e - 65));
    const bool rest = mpf_integer_p(t.get_mpf_t()) == 0;
    mpz_class z(t);
    const bool rundeBit = mpz_odd_p(z.get_mpz_t()) != 0;
    z >>= 1;
    if (rundeBit && (rest || mpz_odd_p(z.get_mpz_t()) != 0))
        ++z;
    // 2^64 after rounding up: still exact as a long double
    const long double m =
        mpz_sizeinbase(z.get_mpz_t(), 2) > 64 ? 0x1p64L : static_cast<long double>(mpz_get_ui(z.get_mpz_t()));
    const long double v = std::ldexp(m, static_cast<int>(e - 64));
    wert = sgn(x) < 0 ? -v : v;
    return true;
}

// x rounded once to 80 bits
long double gerundetF(const mpf_class& x)
{
    long double w = 0;
    if (gerundetNormal(x, w))
        return w;
    return gerundet(mpq_class(x));
}

} // namespace

bool TKugelRechner::gerundetBekannt(const TKugelZahl& a, long double& wert)
{
    // the ends of the ball exactly as floats, where they are not too long
    mpf_class links(0, 64);
    mpf_class rechts(0, 64);
    if (exakteSumme(a.m, a.r, true, links) && exakteSumme(a.m, a.r, false, rechts)) {
        const long double u = gerundetF(links);
        const long double o = gerundetF(rechts);
        if (u != o && !(std::isnan(u) && std::isnan(o)))
            return false;
        wert = gerundetF(a.m);
        return true;
    }
    const mpq_class m(a.m);
    const mpq_class r(a.r);
    const long double unten = gerundet(mpq_class(m - r));
    const long double oben = gerundet(mpq_class(m + r));
    if (unten != oben && !(std::isnan(unten) && std::isnan(oben)))
        return false;
    wert = gerundet(m);
    return true;
}

// ---- the inverse functions ----------------------------------------------

namespace {

// atan(t) for |t| <= 1 (hyperbolisch: atanh(t) for |t| <= 1/2) at
// precision w, with its error relative to the value in relFehler. The
// argument is first halved in angle, t <- t/(1 + sqrt(1 +- t^2)) (the
// value then doubles), until the series t -+ t^3/3 + t^5/5 -+ ... needs
// few terms. Each halving rounds a handful of times, and passes on an
// error relative to t by no more than 1/sqrt(1 - t^2) <= 1,16 of it; the
// series' terms fall by t^2 each (alternating, or all of one sign), so
// its roundings stay relative to the sum; and atan, atanh pass a relative
// error of t on by no more than itself (t near 0).
mpf_class kreisReihe(const mpf_class& x, bool hyperbolisch, unsigned long w, mpf_class& relFehler,
                     double& produkte)
{
    mpf_class t(x, w);
    if (sgn(t) == 0) {
        relFehler = mpf_class(0, radiusBits);
        return t;
    }
    // halve while |t| > 2^(-j): j near sqrt(w/5) balances the halvings
    // against the terms of the series
    const long j = std::max(4L, std::lround(std::sqrt(static_cast<double>(w) / 5)));
    const mpf_class grenze = zweiHoch(-j);
    unsigned long k = 0;
    while (betrag(t) > grenze) {
        mpf_class q(t * t, w);
        if (hyperbolisch)
            q = 1 - q;
        else
            q += 1;
        mpf_sqrt(q.get_mpf_t(), q.get_mpf_t());
        q += 1;
        t /= q;
        ++k;
        produkte += 5;
    }
    mpf_class t2(t * t, w);
    mpf_class summe(t, w);
    mpf_class potenz(t, w);
    const mpf_class ende = betrag(t) * zweiHoch(-static_cast<long>(w) - 8);
    unsigned long n = 0;
    for (unsigned long i = 1; i < 100000; ++i) {
        potenz *= t2;
        mpf_class term(potenz / (2 * i + 1), w);
        if (!hyperbolisch && (i & 1U) != 0)
            summe -= term;
        else
            summe += term;
        ++n;
        produkte += 2;
        if (betrag(term) <= ende)
            break;
    }
    mpf_mul_2exp(summe.get_mpf_t(), summe.get_mpf_t(), k);
    relFehler = zweiHoch(1 - static_cast<long>(w)) * (16 * k + 4 * n + 16);
    auf(relFehler);
    return summe;
}

} // namespace

void TKugelRechner::atanWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler)
{
    const unsigned long w = w_ + 32;
    double produkte = 0;
    mpf_class t(x, w);
    const int vorzeichen = sgn(t);
    mpf_abs(t.get_mpf_t(), t.get_mpf_t());
    const bool gross = t > 1;
    mpf_class rel = radius();
    if (gross) {
        // atan|x| = pi/2 - atan(1/|x|), at least pi/4: no digits lost
        mpf_class eins(1, w);
        t = eins / t;
        produkte += 2;
    }
    mpf_class v = kreisReihe(t, false, w, rel, produkte);
    mpf_class fehler = betrag(v) * rel;
    if (gross) {
        // 1/|x| rounded: atan passes its relative error on
        fehler += betrag(v) * zweiHoch(2 - static_cast<long>(w));
        mpf_class halbPi(piWert(w), w);
        mpf_div_2exp(halbPi.get_mpf_t(), halbPi.get_mpf_t(), 1);
        v = halbPi - v;
        fehler += zweiHoch(23 - static_cast<long>(piBits_)) + zweiHoch(2 - static_cast<long>(w));
    }
    if (vorzeichen < 0)
        v = -v;
    y = mpf_class(v, w_);
    fehler += rundung(y, 2);
    auf(fehler);
    absFehler = fehler;
    zaehlen(produkte);
}

void TKugelRechner::atanhWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler)
{
    const unsigned long w = w_ + 32;
    double produkte = 0;
    mpf_class v(0, w);
    mpf_class fehler = radius();
    if (betrag(x) <= 0.5) {
        mpf_class rel = radius();
        v = kreisReihe(x, true, w, rel, produkte);
        fehler = betrag(v) * rel;
    } else {
        // atanh|x| = ln((1 + |x|)/(1 - |x|))/2, at least ln(3)/2: 1 - |x|
        // is exact near 1 (or off by its last bit), the quotient off by
        // 2^(3 - w) of itself, which ln turns into as much absolutely
        mpf_class t(x, w);
        mpf_abs(t.get_mpf_t(), t.get_mpf_t());
        mpf_class u(1 + t, w);
        u /= mpf_class(1 - t, w);
        mpf_class l = neu();
        mpf_class f = radius();
        lnWert(u, l, f);
        v = l;
        mpf_div_2exp(v.get_mpf_t(), v.get_mpf_t(), 1);
        fehler = f + zweiHoch(3 - static_cast<long>(w));
        if (sgn(x) < 0)
            v = -v;
        produkte += 3;
    }
    y = mpf_class(v, w_);
    fehler += rundung(y, 2);
    auf(fehler);
    absFehler = fehler;
    zaehlen(produkte);
}

void TKugelRechner::asinWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler)
{
    // asin x = 2 atan(x/(1 + sqrt((1 - x)(1 + x)))): the factors are exact
    // near -1 and 1 (or off by their last bit), the quotient is off by
    // 2^(4 - w) of itself, which atan passes on relatively
    const unsigned long w = w_ + 32;
    mpf_class t(x, w);
    mpf_class q(mpf_class(1 - t, w) * mpf_class(1 + t, w), w);
    mpf_sqrt(q.get_mpf_t(), q.get_mpf_t());
    q += 1;
    t /= q;
    doppelterAtan(t, w, y, absFehler);
    zaehlen(5);
}

void TKugelRechner::acosWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler)
{
    // acos x = 2 atan(sqrt((1 - x)/(1 + x))), pi at -1
    const unsigned long w = w_ + 32;
    mpf_class t(x, w);
    mpf_class unten(1 + t, w);
    if (sgn(unten) == 0) {
        y = mpf_class(piWert(w), w_);
        absFehler = zweiHoch(24 - static_cast<long>(piBits_)) + rundung(y, 2);
        auf(absFehler);
        return;
    }
    mpf_class q(1 - t, w);
    q /= unten;
    mpf_sqrt(q.get_mpf_t(), q.get_mpf_t());
    doppelterAtan(q, w, y, absFehler);
    zaehlen(4);
}

// 2 atan(q) for q computed at precision w (off by 2^(4 - w) of itself),
// with the absolute error of the doubled value
void TKugelRechner::doppelterAtan(const mpf_class& q, unsigned long w, mpf_class& y, mpf_class& absFehler)
{
    mpf_class v = neu();
    mpf_class f = radius();
    atanWert(q, v, f);
    mpf_mul_2exp(v.get_mpf_t(), v.get_mpf_t(), 1);
    y = v;
    absFehler = 2 * f + betrag(v) * zweiHoch(5 - static_cast<long>(w));
    auf(absFehler);
}

void TKugelRechner::asinhWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler)
{
    const unsigned long w = w_ + 32;
    mpf_class t(x, w);
    if (betrag(t) <= 1) {
        // asinh x = atanh(x/sqrt(1 + x^2)), |x/sqrt(1 + x^2)| <= 0,71,
        // where atanh passes a relative error on by at most 1,6 of it
        mpf_class q(t * t, w);
        q += 1;
        mpf_sqrt(q.get_mpf_t(), q.get_mpf_t());
        t /= q;
        mpf_class v = neu();
        mpf_class f = radius();
        atanhWert(t, v, f);
        y = v;
        absFehler = f + betrag(v) * zweiHoch(6 - static_cast<long>(w));
        auf(absFehler);
        zaehlen(5);
        return;
    }
    // sign(x) ln(|x| + sqrt(x^2 + 1)), the logarithm at least 0,88
    const int vorzeichen = sgn(t);
    mpf_abs(t.get_mpf_t(), t.get_mpf_t());
    mpf_class q(t * t, w);
    q += 1;
    mpf_sqrt(q.get_mpf_t(), q.get_mpf_t());
    q += t;
    mpf_class v = neu();
    mpf_class f = radius();
    lnWert(q, v, f);
    if (vorzeichen < 0)
        v = -v;
    y = v;
    absFehler = f + zweiHoch(5 - static_cast<long>(w));
    auf(absFehler);
    zaehlen(5);
}

void TKugelRechner::acoshWert(const mpf_class& x, mpf_class& y, mpf_class& absFehler)
{
    const unsigned long w = w_ + 32;
    mpf_class t(x, w);
    // (x - 1)(x + 1), exact near 1 (or off by its last bit)
    mpf_class d(mpf_class(t - 1, w) * mpf_class(t + 1, w), w);
    mpf_sqrt(d.get_mpf_t(), d.get_mpf_t());
    if (t * t <= 2) {
        // acosh x = atanh(sqrt(x^2 - 1)/x), the quotient at most 0,71
        d /= t;
        mpf_class v = neu();
        mpf_class f = radius();
        atanhWert(d, v, f);
        y = v;
        absFehler = f + betrag(v) * zweiHoch(6 - static_cast<long>(w));
        auf(absFehler);
        zaehlen(5);
        return;
    }
    // ln(x + sqrt(x^2 - 1)), the logarithm at least 0,88
    d += t;
    mpf_class v = neu();
    mpf_class f = radius();
    lnWert(d, v, f);
    y = v;
    absFehler = f + zweiHoch(5 - static_cast<long>(w));
    auf(absFehler);
    zaehlen(5);
}

namespace {

// 1 - |m| + r as a lower bound of the distance of a ball m +- r to -1 and
// 1 (a radius, 0 or less where the ball reaches them): 1 - |m| is taken
// at the precision of m, exact near 1, then lowered a little
mpf_class abstandZuEins(const mpf_class& m, const mpf_class& r)
{
    mpf_class g(0, m.get_prec() + 64);
    mpf_abs(g.get_mpf_t(), m.get_mpf_t());
    g = 1 - g;
    mpf_class d(g - r, radiusBits);
    mpf_class f(1, radiusBits);
    mpf_div_2exp(f.get_mpf_t(), f.get_mpf_t(), 50);
    d *= mpf_class(1 - f, radiusBits);
    return d;
}

// the lower end of |m +- r| (0 where the ball holds 0), lowered a little
mpf_class betragUnten(const mpf_class& m, const mpf_class& r)
{
    mpf_class d(betrag(m) - r, radiusBits);
    if (sgn(d) <= 0)
        return mpf_class(0, radiusBits);
    mpf_class f(1, radiusBits);
    mpf_div_2exp(f.get_mpf_t(), f.get_mpf_t(), 50);
    d *= mpf_class(1 - f, radiusBits);
    return d;
}

} // namespace

bool TKugelRechner::atan(TKugelZahl& a)
{
    mpf_class y = neu();
    mpf_class f = radius();
    atanWert(a.m, y, f);
    // the slope 1/(1 + x^2) at the end of the ball nearest 0
    mpf_class r = a.r;
    if (sgn(r) != 0) {
        const mpf_class u = betragUnten(a.m, a.r);
        r /= mpf_class(1 + u * u, radiusBits);
    }
    r += f;
    auf(r);
    a.m = y;
    a.r = r;
    return true;
}

bool TKugelRechner::asin(TKugelZahl& a)
{
    return arcusInnen(a, &TKugelRechner::asinWert);
}

bool TKugelRechner::acos(TKugelZahl& a)
{
    return arcusInnen(a, &TKugelRechner::acosWert);
}

// asin and acos: the ball must lie inside [-1; 1] (it may touch an end only
// as an exact number); their slopes are at most 1/sqrt(d) within it, d the
// ball's distance from the nearer end.
bool TKugelRechner::arcusInnen(TKugelZahl& a, void (TKugelRechner::*wert)(const mpf_class&, mpf_class&, mpf_class&))
{
    const mpf_class d = abstandZuEins(a.m, a.r);
    if (sgn(a.r) == 0 ? sgn(d) < 0 : sgn(d) <= 0)
        return false;
    mpf_class y = neu();
    mpf_class f = radius();
    (this->*wert)(a.m, y, f);
    mpf_class r = a.r;
    if (sgn(r) != 0) {
        mpf_class s = d;
        mpf_sqrt(s.get_mpf_t(), s.get_mpf_t());
        r /= s;
    }
    r += f;
    auf(r);
    a.m = y;
    a.r = r;
    return true;
}

bool TKugelRechner::asinh(TKugelZahl& a)
{
    mpf_class y = neu();
    mpf_class f = radius();
    asinhWert(a.m, y, f);
    // the slope 1/sqrt(1 + x^2) <= min(1, 1/|x|) within the ball
    mpf_class r = a.r;
    const mpf_class u = betragUnten(a.m, a.r);
    if (sgn(r) != 0 && u > 1)
        r /= u;
    r += f;
    auf(r);
    a.m = y;
    a.r = r;
    return true;
}

bool TKugelRechner::acosh(TKugelZahl& a)
{
    // the distance of the lower end to 1, exact near 1 (lowered a little)
    mpf_class g(a.m, a.m.get_prec() + 64);
    g -= 1;
    mpf_class d(g - a.r, radiusBits);
    if (sgn(a.r) == 0 ? sgn(d) < 0 : sgn(d) <= 0)
        return false;
    mpf_class klein(1, radiusBits);
    mpf_div_2exp(klein.get_mpf_t(), klein.get_mpf_t(), 50);
    d *= mpf_class(1 - klein, radiusBits);
    mpf_class y = neu();
    mpf_class f = radius();
    acoshWert(a.m, y, f);
    // the slope 1/sqrt((x - 1)(x + 1)) <= 1/sqrt(d (d + 2)) within the ball
    mpf_class r = a.r;
    if (sgn(r) != 0) {
        mpf_class s(d * (d + 2), radiusBits);
        mpf_sqrt(s.get_mpf_t(), s.get_mpf_t());
        r /= s;
    }
    r += f;
    auf(r);
    a.m = y;
    a.r = r;
    return true;
}

bool TKugelRechner::atanh(TKugelZahl& a)
{
    const mpf_class d = abstandZuEins(a.m, a.r);
    if (sgn(d) <= 0)
        return false;
    mpf_class y = neu();
    mpf_class f = radius();
    atanhWert(a.m, y, f);
    // the slope 1/(1 - x^2) <= 1/d within the ball
    mpf_class r = a.r;
    if (sgn(r) != 0)
        r /= d;
    r += f;
    auf(r);
    a.m = y;
    a.r = r;
    return true;
}

bool TKugelRechner::signum(TKugelZahl& a)
{
    // (no verdict 0 at the last precision: a sign that no precision
    // decides is left open)
    const int s = sgn(a.m);
    if (enthaeltNull(a) && !(s == 0 && sgn(a.r) == 0))
        return false;
    a = exakt(s);
    return true;
}
