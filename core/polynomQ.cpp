#include "core/polynomQ.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Kronecker substitution: the coefficients a[lo..hi) as one number, each
// in a slot of w bits (sum of a[i] * 2^(w*(i-lo))), halves joined.
mpz_class gepackt(const std::vector<mpz_class>& a, std::size_t lo, std::size_t hi, mp_bitcnt_t w)
{
    if (hi - lo == 1)
        return a[lo];
    const std::size_t mitte = lo + (hi - lo) / 2;
    mpz_class oben = gepackt(a, mitte, hi, w);
    mpz_mul_2exp(oben.get_mpz_t(), oben.get_mpz_t(), w * (mitte - lo));
    return oben + gepackt(a, lo, mitte, w);
}

// The inverse: c holds the coefficients p[lo..hi), each of magnitude below
// 2^(w-2), in slots of w bits; the lower half is the signed remainder.
void entpackt(mpz_class c, std::size_t lo, std::size_t hi, mp_bitcnt_t w, std::vector<mpz_class>& p)
{
    if (hi - lo == 1) {
        p[lo] = std::move(c);
        return;
    }
    const std::size_t mitte = lo + (hi - lo) / 2;
    const mp_bitcnt_t k = w * (mitte - lo);
    mpz_class unten;
    mpz_fdiv_r_2exp(unten.get_mpz_t(), c.get_mpz_t(), k);
    if (mpz_tstbit(unten.get_mpz_t(), k - 1) != 0) {
        mpz_class voll;
        mpz_setbit(voll.get_mpz_t(), k);
        unten -= voll;
    }
    c -= unten;
    mpz_fdiv_q_2exp(c.get_mpz_t(), c.get_mpz_t(), k);
    entpackt(std::move(c), mitte, hi, w, p);
    entpackt(std::move(unten), lo, mitte, w, p);
}

std::size_t groessteBits(const std::vector<mpz_class>& a)
{
    std::size_t n = 0;
    for (const mpz_class& k : a)
        n = std::max(n, mpz_sizeinbase(k.get_mpz_t(), 2));
    return n;
}

}  // namespace

namespace polynomQ {

std::vector<mpz_class> produktGanz(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b)
{
    std::vector<mpz_class> p(a.size() + b.size() - 1);
    if (std::min(a.size(), b.size()) >= 16) {
        // |p[i]| < min(len) * 2^(bits a + bits b); two bits more for the sign
        // of the slots
        std::size_t anzahlBits = 0;
        while ((std::size_t{1} << anzahlBits) < std::min(a.size(), b.size()))
            ++anzahlBits;
        const mp_bitcnt_t w = groessteBits(a) + groessteBits(b) + anzahlBits + 2;
        entpackt(mpz_class(gepackt(a, 0, a.size(), w) * gepackt(b, 0, b.size(), w)), 0, p.size(), w, p);
        return p;
    }
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            mpz_addmul(p[i + j].get_mpz_t(), a[i].get_mpz_t(), b[j].get_mpz_t());
    return p;
}

void kuerzen(TPolynomQ& p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

TPolynomQ summe(const TPolynomQ& a, const TPolynomQ& b, int vorzeichen)
{
    TPolynomQ s(std::max(a.size(), b.size()));
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (i < a.size())
            s[i] += a[i];
        if (i < b.size())
            s[i] += vorzeichen * b[i];
    }
    kuerzen(s);
    return s;
}

// In integers over the common denominators of a and b, each coefficient
// reduced once at the end: a product of rationals would reduce every partial
// product and partial sum with a gcd. The coefficients are the same, as a
// rational has one reduced form.
TPolynomQ produkt(const TPolynomQ& a, const TPolynomQ& b)
{
    if (a.empty() || b.empty())
        return {};
    const auto ganz = [](const TPolynomQ& q, mpz_class& nenner) {
        nenner = 1;
        for (const mpq_class& k : q)
            mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), k.get_den_mpz_t());
        std::vector<mpz_class> z;
        z.reserve(q.size());
        for (const mpq_class& k : q)
            z.push_back(k.get_num() * (nenner / k.get_den()));
        return z;
    };
    mpz_class na;
    mpz_class nb;
    const std::vector<mpz_class> za = ganz(a, na);
    const std::vector<mpz_class> zb = ganz(b, nb);
    const std::vector<mpz_class> z = produktGanz(za, zb);
    const mpz_class nenner = na * nb;
    TPolynomQ p;
    p.reserve(z.size());
    for (const mpz_class& k : z) {
        mpq_class q(k, nenner);
        q.canonicalize();
        p.push_back(std::move(q));
    }
    kuerzen(p);
    return p;
}

TPolynomQ produkt(const TPolynomQ& a, const mpq_class& c)
{
    TPolynomQ p = a;
    for (mpq_class& q : p)
        q *= c;
    kuerzen(p);
    return p;
}

void teilen(const TPolynomQ& a, const TPolynomQ& b, TPolynomQ& q, TPolynomQ& r)
{
    r = a;
    q.assign(a.size() >= b.size() ? a.size() - b.size() + 1 : 0, mpq_class(0));
    while (r.size() >= b.size() && !r.empty()) {
        const std::size_t k = r.size() - b.size();
        const mpq_class c = r.back() / b.back();
        q[k] = c;
        for (std::size_t i = 0; i < b.size(); ++i)
            r[k + i] -= c * b[i];
        r.pop_back();
        kuerzen(r);
    }
    kuerzen(q);
}

TPolynomQ quotient(const TPolynomQ& a, const TPolynomQ& b)
{
    TPolynomQ q, r;
    teilen(a, b, q, r);
    return q;
}

TPolynomQ normiert(TPolynomQ p)
{
    if (p.empty())
        return p;
    const mpq_class l = p.back();
    for (auto& c : p)
        c /= l;
    return p;
}

}  // namespace polynomQ

int gradQ(const TPolynomQ& p)
{
    return static_cast<int>(p.size()) - 1;
}

TPolynomQ ableitungQ(const TPolynomQ& p)
{
    TPolynomQ d;
    for (std::size_t i = 1; i < p.size(); ++i)
        d.push_back(p[i] * static_cast<unsigned long>(i));
    polynomQ::kuerzen(d);
    return d;
}

namespace {

// Powers of one whole number, each computed once: the halving below asks
// for the same few exponents again and again.
class TPotenzen {
public:
    explicit TPotenzen(const mpz_class& basis) : basis(basis) {}
    const mpz_class& hoch(std::size_t k)
    {
        auto it = werte.find(k);
        if (it == werte.end()) {
            mpz_class w;
            mpz_pow_ui(w.get_mpz_t(), basis.get_mpz_t(), k);
            it = werte.emplace(k, std::move(w)).first;
        }
        return it->second;
    }

private:
    const mpz_class& basis;
    std::map<std::size_t, mpz_class> werte;
};

// The value in whole numbers: with x = u/v and the coefficients over
// their common denominator d, p(x) = (sum of d*p[i] * u^i * v^(n-i)) /
// (d * v^n), so that no fraction is reduced on the way (the values at
// the many-bit points of a bisection have tens of thousands of bits).
// The sum runs over the coefficients that are not 0 (x^2000-3*x^2+0,1
// costs a few powers) and is taken by halves: the sum of the upper half
// times a power of u plus the sum of the lower half times a power of v.
// Step by step, as Horner's rule, each of the n steps would multiply a
// number of up to n times the bits of x; by halves the big
// multiplications are few and balanced.
// zaehler gets the sum, nenner d * v^n.
void hornerGanz(const TPolynomQ& p, const mpq_class& x, mpz_class& zaehler, mpz_class& nenner)
{
    mpz_class d = 1;
    std::vector<std::size_t> stellen;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (p[i] != 0) {
            mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), p[i].get_den().get_mpz_t());
            stellen.push_back(i);
        }
    TPotenzen uHoch(x.get_num()), vHoch(x.get_den());
    const std::size_t n = p.size() - 1;
    nenner = d * vHoch.hoch(n);
    if (stellen.empty()) {
        zaehler = 0;
        return;
    }
    // the sum over stellen[a..b] of d*p[i] * u^(i - stellen[a]) * v^(stellen[b] - i)
    const auto teilsumme = [&](const auto& selbst, std::size_t a, std::size_t b) -> mpz_class {
        if (a == b) {
            const mpq_class& c = p[stellen[a]];
            mpz_class t;
            mpz_divexact(t.get_mpz_t(), d.get_mpz_t(), c.get_den().get_mpz_t());
            t *= c.get_num();
            return t;
        }
        const std::size_t k = a + (b - a) / 2;
        mpz_class unten = selbst(selbst, a, k);
        unten *= vHoch.hoch(stellen[b] - stellen[k]);
        mpz_class oben = selbst(selbst, k + 1, b);
        oben *= uHoch.hoch(stellen[k + 1] - stellen[a]);
        unten += oben;
        return unten;
    };
    zaehler = teilsumme(teilsumme, 0, stellen.size() - 1);
    if (stellen.front() > 0)
        zaehler *= uHoch.hoch(stellen.front());
    if (stellen.back() < n)
        zaehler *= vHoch.hoch(n - stellen.back());
}

}  // namespace

mpq_class wertQ(const TPolynomQ& p, const mpq_class& x)
{
    if (p.size() <= 4 || x.get_den() == 1) {
        mpq_class y = 0;
        for (std::size_t i = p.size(); i-- > 0;)
            y = y * x + p[i];
        return y;
    }
    mpz_class zaehler, nenner;
    hornerGanz(p, x, zaehler, nenner);
    mpq_class y(zaehler, nenner);
    y.canonicalize();
    return y;
}

int vorzeichenQ(const TPolynomQ& p, const mpq_class& x)
{
    if (p.size() <= 4 || x.get_den() == 1)
        return sgn(wertQ(p, x));
    mpz_class zaehler, nenner;
    hornerGanz(p, x, zaehler, nenner);
    return sgn(zaehler);
}
