#include "calculus/exaktesPolynomIntern.h"

// The arithmetic of polynomial products; reading, gcds, zeros and text
// are in the files exaktesPolynom_*.cpp.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace exaktesPolynomIntern {

using polynomQ::kuerzen;
using polynomQ::normiert;

TPolynomProdukt ausDicht(TPolynomQ p)
{
    kuerzen(p);
    TPolynomProdukt e;
    if (p.empty()) {
        e.faktor = 0;
        return e;
    }
    e.faktor = p.back();
    if (p.size() > 1)
        e.faktoren.emplace_back(normiert(std::move(p)), 1);
    return e;
}

// The sum of the degrees of the distinct factors: the degree of the
// polynomial that derivatives multiply out.
int faktorGrad(const TPolynomProdukt& p)
{
    int g = 0;
    for (const auto& [f, a] : p.faktoren)
        g += gradQ(f);
    return g;
}

// The degree of p, counted without overflow.
long long gesamtGrad(const TPolynomProdukt& p)
{
    long long g = 0;
    for (const auto& [f, a] : p.faktoren)
        g += static_cast<long long>(gradQ(f)) * a;
    return g;
}

}  // namespace exaktesPolynomIntern

using namespace exaktesPolynomIntern;

using polynomQ::kuerzen;
using polynomQ::produkt;
using polynomQ::summe;

int gradQ(const TPolynomProdukt& p)
{
    if (p.faktor == 0)
        return -1;
    int g = 0;
    for (const auto& [f, a] : p.faktoren)
        g += gradQ(f) * a;
    return g;
}

namespace {

// Exact in whole numbers; long factors by one product of packed numbers.
std::vector<mpz_class> produktZ(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b)
{
    return polynomQ::produktGanz(a, b);
}

// z^a for whole coefficients: a linear z = v*x + u by the binomial
// theorem, any other by repeated squaring.
std::vector<mpz_class> potenzZ(const std::vector<mpz_class>& z, int a)
{
    const auto k = static_cast<unsigned long>(a);
    if (z.size() == 2) {
        std::vector<mpz_class> p(k + 1);
        mpz_class b;
        mpz_class vPotenz = 1;
        for (unsigned long i = 0; i <= k; ++i) {
            // binomial(a, i) * v^i * u^(a-i)
            mpz_bin_uiui(b.get_mpz_t(), k, i);
            mpz_class uPotenz;
            mpz_pow_ui(uPotenz.get_mpz_t(), z[0].get_mpz_t(), k - i);
            p[i] = b * vPotenz * uPotenz;
            vPotenz *= z[1];
        }
        return p;
    }
    std::vector<mpz_class> ergebnis{1};
    std::vector<mpz_class> basis = z;
    for (unsigned long e = k; e > 0; e >>= 1) {
        if (e & 1)
            ergebnis = produktZ(ergebnis, basis);
        if (e > 1)
            basis = produktZ(basis, basis);
    }
    return ergebnis;
}

}  // namespace

// In whole numbers: each factor times the common denominator of its
// coefficients, one division at the end.
namespace {

TPolynomQ ausmultipliziertRechnen(const TPolynomProdukt& p)
{
    std::vector<mpz_class> e{1};
    mpz_class nenner = 1;
    for (const auto& [f, a] : p.faktoren) {
        mpz_class d = 1;
        for (const auto& c : f)
            mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), c.get_den().get_mpz_t());
        std::vector<mpz_class> z;
        for (const auto& c : f)
            z.push_back(c.get_num() * (d / c.get_den()));
        e = produktZ(e, potenzZ(z, a));
        mpz_class dPotenz;
        mpz_pow_ui(dPotenz.get_mpz_t(), d.get_mpz_t(), static_cast<unsigned long>(a));
        nenner *= dPotenz;
    }
    TPolynomQ q;
    q.reserve(e.size());
    for (const auto& c : e) {
        mpq_class w(c, nenner);
        w.canonicalize();
        q.push_back(p.faktor * w);
    }
    kuerzen(q);
    return q;
}

// The last products of powers multiplied out, with their results: one
// click reads the same typed product several times (for the gaps, the
// asymptote, the sketch), and a product of degree 1000 takes tens of
// milliseconds each time. Only products whose powers make the work are
// kept; comparing their factors costs little beside it.
struct TAusmultipliziert {
    mpq_class faktor;
    std::vector<std::pair<TPolynomQ, int>> faktoren;
    TPolynomQ ergebnis;
};
constexpr std::size_t gemerkteProdukte = 2;
constexpr long long merkenAbGrad = 200;
thread_local std::vector<TAusmultipliziert> gemerkt;

}  // namespace

TPolynomQ ausmultipliziert(const TPolynomProdukt& p)
{
    if (p.faktor == 0)
        return {};
    const bool merken = !p.faktoren.empty() && !(p.faktoren.size() == 1 && p.faktoren[0].second == 1) &&
                        gesamtGrad(p) >= merkenAbGrad;
    if (!merken)
        return ausmultipliziertRechnen(p);
    for (const TAusmultipliziert& m : gemerkt)
        if (m.faktoren == p.faktoren && m.faktor == p.faktor)
            return m.ergebnis;
    TPolynomQ q = ausmultipliziertRechnen(p);
    if (gemerkt.size() == gemerkteProdukte)
        gemerkt.erase(gemerkt.begin());
    gemerkt.push_back({p.faktor, p.faktoren, q});
    return q;
}

// (c * g1^a1 * ... * gk^ak)' = g1^(a1-1) * ... * gk^(ak-1) * r with
TPolynomQ ableitungDerFaktoren(const TPolynomProdukt& p)
{
    TPolynomQ r;
    for (std::size_t i = 0; i < p.faktoren.size(); ++i) {
        TPolynomQ s = ableitungQ(p.faktoren[i].first);
        for (auto& k : s)
            k *= p.faktoren[i].second;
        for (std::size_t j = 0; j < p.faktoren.size(); ++j)
            if (j != i)
                s = produkt(s, p.faktoren[j].first);
        r = summe(r, s, 1);
    }
    return r;
}

// r = c * sum of ai * gi' * (the other gj): the factors stay, r is
// multiplied out.
TPolynomProdukt ableitungQ(const TPolynomProdukt& p)
{
    if (p.faktor == 0 || p.faktoren.empty())
        return ausDicht({});
    TPolynomQ r = ableitungDerFaktoren(p);
    for (auto& k : r)
        k *= p.faktor;
    TPolynomProdukt d = ausDicht(std::move(r));
    if (d.faktor == 0)
        return d;
    for (const auto& [f, a] : p.faktoren)
        if (a > 1)
            d.faktoren.emplace_back(f, a - 1);
    // d/dx = d/dy
    if (p.verschoben && d.faktoren.size() == 1 && d.faktoren[0].second == 1)
        d.verschoben = std::pair(p.verschoben->first, ableitungQ(p.verschoben->second));
    return d;
}

mpq_class wertQ(const TPolynomProdukt& p, const mpq_class& x)
{
    // the few terms in y = x - s
    if (p.verschoben)
        return wertQ(p.verschoben->second, mpq_class(x - p.verschoben->first));
    mpq_class y = p.faktor;
    for (const auto& [f, a] : p.faktoren) {
        if (y == 0)
            break;
        const mpq_class w = wertQ(f, x);
        mpq_class potenz;
        mpz_pow_ui(potenz.get_num_mpz_t(), w.get_num_mpz_t(), static_cast<unsigned long>(a));
        mpz_pow_ui(potenz.get_den_mpz_t(), w.get_den_mpz_t(), static_cast<unsigned long>(a));
        y *= potenz;
    }
    return y;
}

int vorzeichenQ(const TPolynomProdukt& p, const mpq_class& x)
{
    if (p.verschoben)
        return vorzeichenQ(p.verschoben->second, mpq_class(x - p.verschoben->first));
    int s = sgn(p.faktor);
    for (const auto& [f, a] : p.faktoren) {
        if (s == 0)
            break;
        const int v = vorzeichenQ(f, x);
        s *= a % 2 == 0 ? v * v : v;
    }
    return s;
}

TPolynomQ wurzelAbleitungsFaktor(const TPolynomWurzel& w, int k)
{
    const TPolynomQ& p = w.radikand;
    const TPolynomQ p1 = ableitungQ(p);
    TPolynomQ q{mpq_class(1)};
    for (int i = 0; i < k; ++i) {
        mpq_class exponent(mpz_class(1), mpz_class(w.wurzelGrad));
        exponent -= i;
        q = summe(produkt(produkt(p1, q), exponent), produkt(p, ableitungQ(q)));
    }
    return q;
}
