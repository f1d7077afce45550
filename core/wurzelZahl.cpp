#include "core/wurzelZahl.h"

#include "core/exakteZahl.h"

#include <cmath>
#include <utility>

namespace {

// The coefficients of a number over the first n radicands: c[0 .. 2^n).
struct TTeil {
    const mpq_class* c;
    std::size_t n;
};

std::vector<mpq_class> produkt(const mpq_class* a, const mpq_class* b, std::size_t n, const std::vector<mpq_class>& p)
{
    const std::size_t groesse = std::size_t{1} << n;
    std::vector<mpq_class> e(groesse);
    for (std::size_t i = 0; i < groesse; ++i) {
        if (sgn(a[i]) == 0)
            continue;
        for (std::size_t j = 0; j < groesse; ++j) {
            if (sgn(b[j]) == 0)
                continue;
            mpq_class f = a[i] * b[j];
            // sqrt(p_k)^2 = p_k for each root both products have
            for (std::size_t k = 0, gemeinsam = i & j; gemeinsam != 0; ++k, gemeinsam >>= 1)
                if (gemeinsam & 1)
                    f *= p[k];
            e[i ^ j] += f;
        }
    }
    return e;
}

// u^2 - p v^2 for x = u + v sqrt(p_(n-1)), a number over n - 1 radicands.
std::vector<mpq_class> normAnteil(const TTeil& x, const std::vector<mpq_class>& p)
{
    const std::size_t halb = std::size_t{1} << (x.n - 1);
    std::vector<mpq_class> uu = produkt(x.c, x.c, x.n - 1, p);
    const std::vector<mpq_class> vv = produkt(x.c + halb, x.c + halb, x.n - 1, p);
    for (std::size_t i = 0; i < halb; ++i)
        uu[i] -= p[x.n - 1] * vv[i];
    return uu;
}

int vorzeichenVon(const TTeil& x, const std::vector<mpq_class>& p)
{
    if (x.n == 0)
        return exaktesVorzeichen(*x.c);
    const std::size_t halb = std::size_t{1} << (x.n - 1);
    const int su = vorzeichenVon({x.c, x.n - 1}, p);
    const int sv = sgn(p[x.n - 1]) == 0 ? 0 : vorzeichenVon({x.c + halb, x.n - 1}, p);
    if (sv == 0 || su == sv)
        return su;
    if (su == 0)
        return sv;
    // opposite signs: the larger square decides
    const std::vector<mpq_class> w = normAnteil(x, p);
    const int s = vorzeichenVon({w.data(), x.n - 1}, p);
    return s == 0 ? 0 : (s > 0 ? su : sv);
}

mpf_class wertVon(const TTeil& x, const std::vector<mpq_class>& p, mp_bitcnt_t bits)
{
    if (x.n == 0)
        return mpf_class(*x.c, bits);
    const std::size_t halb = std::size_t{1} << (x.n - 1);
    const TTeil u{x.c, x.n - 1}, v{x.c + halb, x.n - 1};
    const int su = vorzeichenVon(u, p);
    const int sv = sgn(p[x.n - 1]) == 0 ? 0 : vorzeichenVon(v, p);
    if (sv == 0)
        return wertVon(u, p, bits);
    mpf_class w(p[x.n - 1], bits);
    w = sqrt(w);
    if (su == 0 || su == sv) {
        mpf_class s(wertVon(v, p, bits), bits);
        s *= w;
        if (su != 0)
            s += wertVon(u, p, bits);
        return s;
    }
    // opposite signs: (u^2 - v^2 p) / (u - v sqrt(p)), whose denominator
    // is a sum of two terms of one sign
    const std::vector<mpq_class> zaehler = normAnteil(x, p);
    mpf_class z(wertVon({zaehler.data(), x.n - 1}, p, bits), bits);
    if (sgn(z) == 0)
        return z;
    mpf_class nenner(wertVon(v, p, bits), bits);
    nenner *= w;
    nenner = wertVon(u, p, bits) - nenner;
    z /= nenner;
    return z;
}

}  // namespace

TWurzelZahl::TWurzelZahl(std::vector<mpq_class> p, const mpq_class& q)
    : p_(std::move(p)), c_(std::size_t{1} << p_.size())
{
    c_[0] = q;
}

TWurzelZahl TWurzelZahl::wurzel(const std::vector<mpq_class>& p, std::size_t i)
{
    TWurzelZahl x(p);
    x.c_[std::size_t{1} << i] = 1;
    return x;
}

TWurzelZahl& TWurzelZahl::operator+=(const TWurzelZahl& y)
{
    for (std::size_t i = 0; i < c_.size(); ++i)
        c_[i] += y.c_[i];
    return *this;
}

TWurzelZahl& TWurzelZahl::operator-=(const TWurzelZahl& y)
{
    for (std::size_t i = 0; i < c_.size(); ++i)
        c_[i] -= y.c_[i];
    return *this;
}

TWurzelZahl& TWurzelZahl::operator*=(const TWurzelZahl& y)
{
    c_ = produkt(c_.data(), y.c_.data(), p_.size(), p_);
    return *this;
}

TWurzelZahl& TWurzelZahl::operator*=(const mpq_class& f)
{
    for (mpq_class& c : c_)
        c *= f;
    return *this;
}

TWurzelZahl& TWurzelZahl::operator+=(const mpq_class& q)
{
    c_[0] += q;
    return *this;
}

TWurzelZahl& TWurzelZahl::operator-=(const mpq_class& q)
{
    c_[0] -= q;
    return *this;
}

TWurzelZahl TWurzelZahl::operator-() const
{
    TWurzelZahl x = *this;
    for (mpq_class& c : x.c_)
        c = -c;
    return x;
}

bool TWurzelZahl::istRational() const
{
    for (std::size_t i = 1; i < c_.size(); ++i)
        if (sgn(c_[i]) != 0)
            return false;
    return true;
}

int TWurzelZahl::vorzeichen() const
{
    return vorzeichenVon({c_.data(), p_.size()}, p_);
}

mpf_class TWurzelZahl::wert(mp_bitcnt_t bits) const
{
    return wertVon({c_.data(), p_.size()}, p_, bits);
}

long double TWurzelZahl::gerundet() const
{
    if (istRational())
        return ::gerundet(c_[0]);
    // The 512-bit value is the exact one but for its last few bits, so its
    // nearest 80-bit number is the exact value's nearest one unless the exact
    // value lies within those bits of the middle between r and a neighbour.
    // There the side is decided exactly, so that the number is rounded once.
    const mpf_class w = wert(512);
    const long double r = ::gerundet(mpq_class(w));
    if (r == 0 || !std::isfinite(r))
        return r;
    const mpq_class rq = binaerwert(r);
    mpf_class schranke = abs(w);
    mpf_div_2exp(schranke.get_mpf_t(), schranke.get_mpf_t(), 400);
    for (const long double nachbar : {std::nextafter(r, HUGE_VALL), std::nextafter(r, -HUGE_VALL)}) {
        if (!std::isfinite(nachbar))
            continue;
        const mpq_class mitte = (rq + binaerwert(nachbar)) / 2;
        if (abs(w - mpf_class(mitte, 512)) > schranke)
            continue;
        // sign of (value - middle), taken towards the neighbour
        int seite = (*this - mitte).vorzeichen();
        if (nachbar < r)
            seite = -seite;
        if (seite > 0)
            return nachbar;
        if (seite == 0) {
            // a root sum that is rational after all: ties to even
            int e = 0;
            const long double m = std::ldexp(std::fabs(std::frexp(nachbar, &e)), 64);
            if (std::fmod(m, 2.0L) == 0)
                return nachbar;
        }
    }
    return r;
}

int vorzeichenMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p)
{
    TWurzelZahl x({p}, a);
    x.koeffizient(1) = b;
    return x.vorzeichen();
}

int vorzeichenMitZweiWurzeln(const mpq_class& a, const mpq_class& b1, const mpq_class& p1, const mpq_class& b2,
                             const mpq_class& p2)
{
    TWurzelZahl x({p1, p2}, a);
    x.koeffizient(1) = b1;
    x.koeffizient(2) = b2;
    return x.vorzeichen();
}

mpf_class wertMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p, mp_bitcnt_t bits)
{
    TWurzelZahl x({p}, a);
    x.koeffizient(1) = b;
    return x.wert(bits);
}
