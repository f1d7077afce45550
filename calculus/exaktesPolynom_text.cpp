// Values of a polynomial product rounded once: to 80 bits and as text.

#include "calculus/exaktesPolynomIntern.h"

#include "core/exakteZahl.h"
#include "core/termclss.h"
#include "platform/dezimalform.h"
#include "platform/numbertext.h"

#include <algorithm>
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


std::optional<mpq_class> wurzelAufStellen(const TReelleWurzel& w, long n)
{
    if (w.rational)
        return aufStellenGerundet(w.x, n);
    mpq_class links = w.links;
    mpq_class rechts = w.rechts;
    const int sRechts = vorzeichenQ(w.faktor, rechts);
    if (sRechts == 0)
        return aufStellenGerundet(rechts, n);
    // The halvings from the interval's width down to n digits, and as many
    // again for a zero beside the middle of two roundings: a bound on the
    // work only (past it no digits are given).
    std::size_t groesse = 0;
    for (const mpq_class& k : w.faktor)
        groesse = std::max(groesse, bits(k.get_num()) + bits(k.get_den()));
    const std::size_t halbierungen = 2 * groesse + 8 * static_cast<std::size_t>(n) + 512;
    for (std::size_t i = 0; i < halbierungen; ++i) {
        // (links is no zero of the factor: the zero lies in (links, rechts])
        const mpq_class l = aufStellenGerundet(links, n);
        if (l == aufStellenGerundet(rechts, n))
            return l;
        const mpq_class mitte = (links + rechts) / 2;
        const int s = vorzeichenQ(w.faktor, mitte);
        if (s == 0)
            return aufStellenGerundet(mitte, n);
        if (s == sRechts)
            rechts = mitte;
        else
            links = mitte;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> trennendeWurzelTexte(const std::vector<const TReelleWurzel*>& w,
                                                             const std::vector<std::string>& bisher)
{
    constexpr long kurz = 15;
    constexpr long wenigsteStellen = 16;
    constexpr long meisteStellen = 60;
    const auto ganz = [](const TReelleWurzel& r) {
        return r.rational && !exakterDezimalText(r.x, static_cast<std::size_t>(meisteStellen)).empty();
    };
    for (long n = wenigsteStellen; n <= meisteStellen; ++n) {
        std::vector<mpq_class> werte;
        for (const TReelleWurzel* r : w) {
            std::optional<mpq_class> q = ganz(*r) ? std::optional<mpq_class>(r->x) : wurzelAufStellen(*r, n);
            if (!q)
                return std::nullopt;
            werte.push_back(std::move(*q));
        }
        std::vector<mpq_class> sortiert = werte;
        std::sort(sortiert.begin(), sortiert.end());
        if (std::adjacent_find(sortiert.begin(), sortiert.end()) != sortiert.end())
            continue;
        std::vector<std::string> texte;
        for (std::size_t i = 0; i < w.size(); ++i)
            texte.push_back(w[i]->rational && aufStellenGerundet(w[i]->x, kurz) == w[i]->x && i < bisher.size()
                                ? bisher[i]
                                : TTermTree::zahlTextNormal(exakterDezimalText(werte[i])));
        return texte;
    }
    return std::nullopt;
}
