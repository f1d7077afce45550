// Values of a polynomial product rounded once: to 80 bits and as text.

#include "calculus/exaktesPolynomIntern.h"

#include "core/exakteZahl.h"
#include "platform/dezimalform.h"
#include "platform/numbertext.h"

#include <cmath>
#include <limits>
#include <utility>

using namespace exaktesPolynomIntern;

long double wertGerundet(const TPolynomProdukt& p, const mpq_class& x)
{
    if (p.faktor == 0)
        return 0;
    constexpr std::size_t exaktBits = 1 << 20;
    // the few terms in y = x - s: the exact value at any size, rounded
    // once (a value of millions of bits costs a division, not the
    // factors' values again)
    if (p.verschoben)
        return gerundet(wertQ(p.verschoben->second, mpq_class(x - p.verschoben->first)));
    // the factors' values and the size of the exact product in bits
    std::vector<std::pair<mpq_class, int>> werte;
    double groesse = static_cast<double>(bits(p.faktor.get_num()) + bits(p.faktor.get_den()));
    for (const auto& [f, a] : p.faktoren) {
        mpq_class w = wertQ(f, x);
        if (w == 0)
            return 0;
        groesse += static_cast<double>(bits(w.get_num()) + bits(w.get_den())) * a;
        werte.emplace_back(std::move(w), a);
    }
    if (groesse <= static_cast<double>(exaktBits)) {
        mpq_class y = p.faktor, potenz;
        for (const auto& [w, a] : werte) {
            mpz_pow_ui(potenz.get_num_mpz_t(), w.get_num_mpz_t(), static_cast<unsigned long>(a));
            mpz_pow_ui(potenz.get_den_mpz_t(), w.get_den_mpz_t(), static_cast<unsigned long>(a));
            y *= potenz;
        }
        return gerundet(y);
    }
    // log2 of the amount, to see the 80-bit range's ends
    const auto log2Betrag = [](const mpq_class& q) {
        long ez = 0, en = 0;
        const double mz = mpz_get_d_2exp(&ez, q.get_num_mpz_t());
        const double mn = mpz_get_d_2exp(&en, q.get_den_mpz_t());
        return static_cast<double>(ez - en) + std::log2(std::fabs(mz)) - std::log2(mn);
    };
    int vorzeichen = sgn(p.faktor);
    double l = log2Betrag(p.faktor);
    for (const auto& [w, a] : werte) {
        l += a * log2Betrag(w);
        if (a % 2 != 0 && w < 0)
            vorzeichen = -vorzeichen;
    }
    if (l > 16400)
        return vorzeichen * std::numeric_limits<long double>::infinity();
    if (l < -16500)
        return 0;
    constexpr mp_bitcnt_t stellen = 320;
    mpf_class y(p.faktor, stellen);
    mpf_class t(0, stellen);
    for (const auto& [w, a] : werte) {
        const mpf_class b(w, stellen);
        mpf_pow_ui(t.get_mpf_t(), b.get_mpf_t(), static_cast<unsigned long>(a));
        y *= t;
    }
    return gerundet(mpq_class(y));
}

namespace {

constexpr mp_bitcnt_t textStellen = 320;

// The decimal digits of v (not 0) for the power-of-ten form: the first
// 18, cut off.
TDezimalform dezimalform(const mpf_class& v)
{
    TDezimalform d;
    d.negativ = v < 0;
    const mpf_class betrag = abs(v);
    long e2 = 0;
    const double m = mpf_get_d_2exp(&e2, betrag.get_mpf_t());
    // floor(log10 |v|), corrected below where the estimate is one off
    long e = static_cast<long>(std::floor((static_cast<double>(e2) + std::log2(m)) * std::log10(2.0)));
    for (int versuch = 0; versuch < 3; ++versuch) {
        mpf_class zehn(10, textStellen), potenz(0, textStellen), t(betrag, textStellen);
        const long k = e - 17;
        mpf_pow_ui(potenz.get_mpf_t(), zehn.get_mpf_t(), static_cast<unsigned long>(k < 0 ? -k : k));
        if (k >= 0)
            t /= potenz;
        else
            t *= potenz;
        const mpz_class ganz(floor(t));
        const std::string ziffern = ganz.get_str();
        if (ziffern.size() == 18) {
            d.ziffern = ziffern;
            d.exponent = static_cast<int>(e + 1);
            return d;
        }
        e += ziffern.size() > 18 ? 1 : -1;
    }
    return d;
}

// p(x) as a float of 320 bits (0 where a factor vanishes).
mpf_class wertGross(const TPolynomProdukt& p, const mpq_class& x)
{
    if (p.verschoben)
        return mpf_class(wertQ(p.verschoben->second, mpq_class(x - p.verschoben->first)), textStellen);
    mpf_class y(p.faktor, textStellen);
    mpf_class t(0, textStellen);
    for (const auto& [f, a] : p.faktoren) {
        const mpf_class b(wertQ(f, x), textStellen);
        mpf_pow_ui(t.get_mpf_t(), b.get_mpf_t(), static_cast<unsigned long>(a));
        y *= t;
    }
    return y;
}

}  // namespace

std::string wertText(const TPolynomProdukt& p, const mpq_class& x)
{
    const mpf_class y = wertGross(p, x);
    return y == 0 ? "0" : potenzZahlText(dezimalform(y), 15);
}

std::string zahlText(const mpq_class& x)
{
    return x == 0 ? "0" : potenzZahlText(dezimalform(mpf_class(x, textStellen)), 15);
}

