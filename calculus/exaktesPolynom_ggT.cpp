// Whole coefficients, gcds, the test for common factors modulo primes, the
// Sturm sequence and the square-free parts of a rational polynomial.

#include "calculus/exaktesPolynomIntern.h"

#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <utility>

namespace exaktesPolynomIntern {

using polynomQ::normiert;
using polynomQ::quotient;
using polynomQ::summe;

// The coefficients multiplied by the positive common denominator and
// divided by their positive gcd: whole numbers with the signs of p's values.
std::vector<mpz_class> ganzzahlig(const TPolynomQ& p)
{
    // (the denominators of a long polynomial mostly divide the common one
    // found so far: a test of divisibility costs less than the gcd of the
    // lcm, and the quotients are exact)
    mpz_class nenner = 1;
    for (const auto& c : p)
        if (!mpz_divisible_p(nenner.get_mpz_t(), c.get_den().get_mpz_t()))
            mpz_lcm(nenner.get_mpz_t(), nenner.get_mpz_t(), c.get_den().get_mpz_t());
    std::vector<mpz_class> z;
    z.reserve(p.size());
    mpz_class g = 0;
    mpz_class faktor;
    for (const auto& c : p) {
        mpz_divexact(faktor.get_mpz_t(), nenner.get_mpz_t(), c.get_den().get_mpz_t());
        z.push_back(c.get_num() * faktor);
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), z.back().get_mpz_t());
    }
    if (g > 1)
        for (auto& c : z)
            mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
    return z;
}

void kuerzenZ(std::vector<mpz_class>& p)
{
    while (!p.empty() && p.back() == 0)
        p.pop_back();
}

// p divided by the positive gcd of its coefficients.
void primitiv(std::vector<mpz_class>& p)
{
    mpz_class g = 0;
    for (const auto& c : p) {
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), c.get_mpz_t());
        if (g == 1)
            return;
    }
    if (g > 1)
        for (auto& c : p)
            mpz_divexact(c.get_mpz_t(), c.get_mpz_t(), g.get_mpz_t());
}

// A positive multiple of the remainder of a divided by b (not zero), in
// whole numbers: each step multiplies a by |lead(b)| instead of dividing
// by lead(b), so no fraction is ever reduced.
std::vector<mpz_class> pseudoRest(std::vector<mpz_class> a, const std::vector<mpz_class>& b)
{
    const mpz_class l = abs(b.back());
    const int s = sgn(b.back());
    mpz_class c;
    while (a.size() >= b.size() && !a.empty()) {
        c = a.back();
        if (s < 0)
            c = -c;
        const std::size_t k = a.size() - b.size();
        for (auto& ai : a)
            ai *= l;
        for (std::size_t i = 0; i < b.size(); ++i)
            mpz_submul(a[k + i].get_mpz_t(), c.get_mpz_t(), b[i].get_mpz_t());
        a.pop_back();
        kuerzenZ(a);
    }
    return a;
}

// The monic gcd, by the primitive remainder sequence over the whole
// numbers.
bool bezahlen(TAufwand* aufwand, double worte)
{
    if (aufwand == nullptr)
        return true;
    aufwand->rest -= worte;
    if (aufwand->rest < 0)
        aufwand->erschoepft = true;
    return !aufwand->erschoepft;
}

namespace {

double worteVon(const std::vector<mpz_class>& p)
{
    std::size_t w = 0;
    for (const auto& c : p)
        w = std::max(w, mpz_size(c.get_mpz_t()));
    return static_cast<double>(w) + 1;
}

}  // namespace

TPolynomQ ggT(const TPolynomQ& a, const TPolynomQ& b, TAufwand* aufwand)
{
    std::vector<mpz_class> x = ganzzahlig(a);
    std::vector<mpz_class> y = ganzzahlig(b);
    kuerzenZ(x);
    kuerzenZ(y);
    while (!y.empty()) {
        // each of the deg x - deg y + 1 steps multiplies x by lead(y) and
        // subtracts a multiple of y, and the primitive part takes gcds of
        // the remainder's coefficients
        const double schritte = static_cast<double>(x.size() - std::min(x.size(), y.size()) + 1);
        if (!bezahlen(aufwand, 4 * schritte * static_cast<double>(x.size()) * (worteVon(x) + worteVon(y))))
            return {};
        std::vector<mpz_class> r = pseudoRest(x, y);
        primitiv(r);
        x = std::move(y);
        y = std::move(r);
    }
    TPolynomQ g(x.begin(), x.end());
    return normiert(std::move(g));
}

namespace {

// Arithmetic modulo a prime below 2^62, for the quick test whether two
// polynomials share no factor.
std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t p)
{
    return static_cast<std::uint64_t>(static_cast<unsigned __int128>(a) * b % p);
}

std::uint64_t inversMod(std::uint64_t a, std::uint64_t p)
{
    // a^(p-2), p prime
    std::uint64_t e = p - 2, r = 1;
    while (e > 0) {
        if (e & 1)
            r = mulMod(r, a, p);
        a = mulMod(a, a, p);
        e >>= 1;
    }
    return r;
}

std::vector<std::uint64_t> modulo(const std::vector<mpz_class>& z, std::uint64_t p)
{
    std::vector<std::uint64_t> r;
    r.reserve(z.size());
    for (const auto& c : z)
        r.push_back(mpz_fdiv_ui(c.get_mpz_t(), p));
    while (!r.empty() && r.back() == 0)
        r.pop_back();
    return r;
}

// The degree of the gcd of a and b modulo p (Euclid's algorithm).
int ggTGradModulo(std::vector<std::uint64_t> a, std::vector<std::uint64_t> b, std::uint64_t p)
{
    if (a.size() < b.size())
        std::swap(a, b);
    while (!b.empty()) {
        const std::uint64_t inv = inversMod(b.back(), p);
        while (a.size() >= b.size() && !a.empty()) {
            const std::uint64_t c = mulMod(a.back(), inv, p);
            const std::size_t k = a.size() - b.size();
            for (std::size_t i = 0; i < b.size(); ++i)
                a[k + i] = (a[k + i] + p - mulMod(c, b[i], p)) % p;
            while (!a.empty() && a.back() == 0)
                a.pop_back();
        }
        std::swap(a, b);
    }
    return static_cast<int>(a.size()) - 1;
}

}  // namespace

// True when a and b (whole coefficients, not zero) certainly have no
// common factor: modulo a prime that divides neither leading coefficient
// the gcd has at least the degree of the gcd over the rationals, so a
// constant gcd modulo one such prime decides. False says nothing.
bool sicherTeilerfremd(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b, TAufwand* aufwand)
{
    // Euclid's algorithm modulo a prime: deg a * deg b products
    if (!bezahlen(aufwand, static_cast<double>(a.size()) * static_cast<double>(b.size())))
        return false;
    static const std::vector<std::uint64_t> primzahlen = [] {
        std::vector<std::uint64_t> v;
        mpz_class q = mpz_class(1) << 61;
        for (int i = 0; i < 3; ++i) {
            mpz_nextprime(q.get_mpz_t(), q.get_mpz_t());
            v.push_back(q.get_ui());
        }
        return v;
    }();
    if (a.size() < 2 || b.size() < 2)
        return a.size() == 1 || b.size() == 1;
    for (const std::uint64_t p : primzahlen) {
        if (mpz_fdiv_ui(a.back().get_mpz_t(), p) == 0 || mpz_fdiv_ui(b.back().get_mpz_t(), p) == 0)
            continue;
        if (ggTGradModulo(modulo(a, p), modulo(b, p), p) == 0)
            return true;
    }
    return false;
}

bool sicherTeilerfremd(const TPolynomQ& a, const TPolynomQ& b, TAufwand* aufwand)
{
    return sicherTeilerfremd(ganzzahlig(a), ganzzahlig(b), aufwand);
}

// The Sturm sequence of a square-free polynomial, each member made whole.
std::vector<std::vector<mpz_class>> sturmFolge(const TPolynomQ& h)
{
    std::vector<std::vector<mpz_class>> folge;
    std::vector<mpz_class> a = ganzzahlig(h);
    std::vector<mpz_class> b = ganzzahlig(ableitungQ(h));
    folge.push_back(a);
    while (!b.empty()) {
        folge.push_back(b);
        // minus the remainder, up to a positive factor
        std::vector<mpz_class> r = pseudoRest(a, b);
        for (auto& c : r)
            c = -c;
        primitiv(r);
        a = std::move(b);
        b = std::move(r);
    }
    return folge;
}

// Yun's square-free factorisation of p (degree at least 1):
// p = c * a1 * a2^2 * a3^3 * ..., as the monic ai of degree at least 1
// with their exponents.
std::vector<std::pair<TPolynomQ, int>> quadratfreieFaktoren(const TPolynomQ& p, TAufwand* aufwand)
{
    std::vector<std::pair<TPolynomQ, int>> faktoren;
    // x^k goes first: the derivatives of a sparse sum
    // (7*x^2000+2*x^1050-8*x^863-3*x^41-7) have such a factor, and the gcd
    // of f and f' would then be taken over the whole degree.
    std::size_t k = 0;
    while (k + 1 < p.size() && p[k] == 0)
        ++k;
    if (k > 0) {
        faktoren.emplace_back(TPolynomQ{mpq_class(0), mpq_class(1)}, static_cast<int>(k));
        if (p.size() - k >= 2)
            for (auto& f :
                 quadratfreieFaktoren(TPolynomQ(p.begin() + static_cast<std::ptrdiff_t>(k), p.end()), aufwand))
                faktoren.push_back(std::move(f));
        return faktoren;
    }
    const TPolynomQ f = normiert(p);
    const TPolynomQ f1 = ableitungQ(f);
    // most polynomials are square-free, which a test modulo a prime shows
    // without the remainder sequence
    if (sicherTeilerfremd(f, f1, aufwand)) {
        faktoren.emplace_back(f, 1);
        return faktoren;
    }
    const TPolynomQ a0 = ggT(f, f1, aufwand);
    if (aufwand != nullptr && aufwand->erschoepft)
        return faktoren;
    TPolynomQ b = quotient(f, a0);
    TPolynomQ c = quotient(f1, a0);
    TPolynomQ d = summe(c, ableitungQ(b), -1);
    for (int i = 1; gradQ(b) >= 1 && i <= gradQ(f); ++i) {
        const TPolynomQ a = ggT(b, d, aufwand);
        if (aufwand != nullptr && aufwand->erschoepft)
            return faktoren;
        b = quotient(b, a);
        c = quotient(d, a);
        d = summe(c, ableitungQ(b), -1);
        if (gradQ(a) >= 1)
            faktoren.emplace_back(a, i);
    }
    return faktoren;
}

}  // namespace exaktesPolynomIntern
