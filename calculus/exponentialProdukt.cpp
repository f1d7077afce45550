#include "calculus/exponentialProdukt.h"

#include "core/exakteZahl.h"
#include "core/termclss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>

namespace {

// The bits of ln(b) worked with, and those kept for the slope.
constexpr mp_bitcnt_t rechenBits = 640;
constexpr long steigungsBits = 500;
// A zero of q_k up to 2^12900 (about 10^3883) in size, and down to
// 2^(-12900), has a place where E has an 80-bit value.
constexpr long bereichsBits = 12900;
constexpr int tiefenGrenze = 10 * TTermTree::maxTermTiefe;

long log2Etwa(const mpq_class& q)
{
    if (q == 0)
        return 0;
    return static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2)) -
           static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
}

// atanh(z) for 0 <= z <= 1/3 by its series, to rechenBits.
mpf_class atanhReihe(const mpf_class& z)
{
    mpf_class summe(0, rechenBits);
    mpf_class potenz(z, rechenBits);
    const mpf_class z2(z * z, rechenBits);
    mpf_class schranke(1, rechenBits);
    mpf_div_2exp(schranke.get_mpf_t(), schranke.get_mpf_t(), rechenBits);
    for (unsigned long n = 1; potenz > schranke; n += 2) {
        summe += potenz / n;
        potenz *= z2;
    }
    return summe;
}

// ln(y) for a rational y > 0: y = 2^k * m with m in [1; 2), ln(m) =
// 2 * atanh((m-1)/(m+1)) and ln 2 = 2 * atanh(1/3).
mpf_class lnNaeherung(const mpq_class& y)
{
    long k = static_cast<long>(mpz_sizeinbase(y.get_num_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(y.get_den_mpz_t(), 2));
    mpq_class m = y;
    if (k >= 0)
        mpq_div_2exp(m.get_mpq_t(), m.get_mpq_t(), static_cast<mp_bitcnt_t>(k));
    else
        mpq_mul_2exp(m.get_mpq_t(), m.get_mpq_t(), static_cast<mp_bitcnt_t>(-k));
    while (m >= 2) {
        m /= 2;
        ++k;
    }
    while (m < 1) {
        m *= 2;
        --k;
    }
    const mpf_class ln2 = 2 * atanhReihe(mpf_class(mpq_class(1, 3), rechenBits));
    const mpf_class z(mpq_class((m - 1) / (m + 1)), rechenBits);
    return mpf_class(2 * atanhReihe(z) + ln2 * k, rechenBits);
}

using polynomQ::produkt;

// Whether every zero of every factor lies within 2^(+-bereichsBits) or is 0
// (Cauchy's bound for the factor and for its reverse).
bool imBereich(const TPolynomProdukt& q)
{
    for (const auto& [g, a] : q.faktoren) {
        const std::size_t n = g.size() - 1;
        std::size_t m = 0;
        while (m < n && g[m] == 0)
            ++m;
        for (std::size_t i = m; i < n; ++i)
            if (log2Etwa(abs(g[i] / g[n])) >= bereichsBits - 1)
                return false;
        for (std::size_t i = m + 1; i <= n; ++i)
            if (log2Etwa(abs(g[i] / g[m])) >= bereichsBits - 1)
                return false;
    }
    return true;
}

// Whether, for a u of degree 2 or more, the exponent stays at most 11000 in
// size up to every zero of every factor (Cauchy's bound for the factor):
// there E has an 80-bit value (up to about e^11356).
bool exponentImBereich(const TPolynomProdukt& q, const TPolynomQ& s)
{
    long double schranke = 0;
    for (const auto& [g, a] : q.faktoren) {
        const std::size_t n = g.size() - 1;
        long double r = 0;
        for (std::size_t i = 0; i < n; ++i)
            r = std::max(r, std::fabs(gerundet(g[i] / g[n])));
        schranke = std::max(schranke, 1 + r);
    }
    // the integral of |s| from 0 to the bound
    long double u = 0;
    long double potenz = schranke;
    for (std::size_t i = 0; i < s.size(); ++i) {
        u += std::fabs(gerundet(s[i])) * potenz / static_cast<long double>(i + 1);
        potenz *= schranke;
    }
    return u <= 11000;
}

// The walk over the top-level product: polynomial factors are multiplied
// into polynom, the exponential ones add their u' (their slopes), as a
// rational part and a rational multiple of ln(b) for each base b.
class TZerleger {
public:
    TZerleger(const TTermTree& baum, const std::unordered_map<const TBinTreeNode*, std::string>& getippt)
        : baum_(baum), getippt_(getippt)
    {
    }

    std::string variable;
    TPolynomProdukt polynom;
    TPolynomQ rational;
    std::map<mpq_class, TPolynomQ> logarithmen;
    bool exponentialGefunden = false;

    bool faktor(const TBinTreeNode* b, bool nenner, int tiefe)
    {
        if (b == nullptr || tiefe > tiefenGrenze)
            return false;
        const TKindOfToken art = baum_.kind(b);
        if (art == TKindOfToken::mal)
            return faktor(b->leftTree(), nenner, tiefe + 1) && faktor(b->rightTree(), nenner, tiefe + 1);
        if (art == TKindOfToken::geteilt)
            return faktor(b->leftTree(), nenner, tiefe + 1) && faktor(b->rightTree(), !nenner, tiefe + 1);
        if (art == TKindOfToken::hoch && exponential(b, nenner ? -1 : 1, tiefe))
            return true;
        if (art == TKindOfToken::hoch && fehler_)
            return false;
        const auto p = polynomProduktAusBaum(baum_, b, getippt_, variable);
        if (!p)
            return false;
        if (nenner) {
            if (!p->faktoren.empty() || p->faktor == 0)
                return false;
            polynom.faktor /= p->faktor;
            return true;
        }
        polynom.faktor *= p->faktor;
        polynom.faktoren.insert(polynom.faktoren.end(), p->faktoren.begin(), p->faktoren.end());
        return true;
    }

private:
    // The power b, when it is one of e^u, c^u with c > 0 a number and u a
    // polynomial, or such a power to a number: its u' times m joins the
    // slope. false, with fehler_ left clear, for a power the polynomial
    // reader may take (x^2, 2^3).
    bool exponential(const TBinTreeNode* b, const mpq_class& m, int tiefe)
    {
        if (tiefe > tiefenGrenze)
            return false;
        const TBinTreeNode* basis = b->leftTree();
        const TBinTreeNode* exponent = b->rightTree();
        if (basis == nullptr || exponent == nullptr)
            return false;
        // (e^x)^2, (2^x)^(1/2): the inner slope times the number
        if (baum_.kind(basis) == TKindOfToken::hoch && enthaeltVariable(basis) && !enthaeltVariable(exponent)) {
            std::string v = variable;
            const auto k = polynomProduktAusBaum(baum_, exponent, getippt_, v);
            if (!k || !k->faktoren.empty()) {
                fehler_ = true;
                return false;
            }
            if (exponential(basis, m * k->faktor, tiefe + 1))
                return true;
            fehler_ = true;
            return false;
        }
        const bool basisE = baum_.kind(basis) == TKindOfToken::konstante && TTermTree::knotenText(basis) == "e";
        if (!basisE && !enthaeltVariable(exponent))
            return false;
        std::optional<mpq_class> c;
        if (!basisE) {
            std::string v = variable;
            const auto k = polynomProduktAusBaum(baum_, basis, getippt_, v);
            if (!k || !k->faktoren.empty() || k->faktor <= 0) {
                fehler_ = true;
                return false;
            }
            c = k->faktor;
        }
        const auto u = polynomProduktAusBaum(baum_, exponent, getippt_, variable);
        // (the degree of q_3 grows by 3 * (deg u - 1); see
        // exponentialProduktAusText)
        if (!u || gradQ(*u) > sichererGrad) {
            fehler_ = true;
            return false;
        }
        const TPolynomQ s = polynomQ::produkt(ableitungQ(ausmultipliziert(*u)), m);
        exponentialGefunden = true;
        if (!c)
            rational = polynomQ::summe(rational, s);
        else if (*c != 1 && !s.empty())
            logarithmen[*c] = polynomQ::summe(logarithmen[*c], s);
        return true;
    }

    bool enthaeltVariable(const TBinTreeNode* b) const
    {
        if (b == nullptr)
            return false;
        if (b->leftTree() == nullptr && b->rightTree() == nullptr)
            return baum_.kind(b) == TKindOfToken::variable;
        return enthaeltVariable(b->leftTree()) || enthaeltVariable(b->rightTree());
    }

    const TTermTree& baum_;
    const std::unordered_map<const TBinTreeNode*, std::string>& getippt_;
    bool fehler_ = false;
};

}  // namespace

TPolynomProdukt exponentialAbleitung(const TPolynomProdukt& q, const TPolynomQ& a)
{
    if (a.empty())
        return ableitungQ(q);
    TPolynomProdukt d;
    if (q.faktor == 0) {
        d.faktor = 0;
        return d;
    }
    // q = c * g1^a1 * ... * gk^ak: q' + a*q = g1^(a1-1) * ... * gk^(ak-1) * c * r
    // with r = sum of ai * gi' * (the other gj) + a * (all gj), where a is
    // the polynomial s
    TPolynomQ r = ableitungDerFaktoren(q);
    TPolynomQ alle{mpq_class(1)};
    for (const auto& faktor : q.faktoren)
        alle = produkt(alle, faktor.first);
    alle = produkt(alle, a);
    r = polynomQ::summe(r, alle);
    // (r has the degree of all gj together plus that of a and the leading
    // coefficient of a, as the gj are monic: it is not 0)
    d.faktor = q.faktor * r.back();
    if (r.size() > 1) {
        const mpq_class l = r.back();
        for (auto& k : r)
            k /= l;
        d.faktoren.emplace_back(std::move(r), 1);
    }
    for (const auto& [g, e] : q.faktoren)
        if (e > 1)
            d.faktoren.emplace_back(g, e - 1);
    return d;
}

std::optional<TExponentialProdukt> exponentialProduktAusText(const std::string& text, std::string& variable)
{
    variable.clear();
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    TTermTree baum(text);
    if (!mitGetipptenZahlenBauen(baum, getippt))
        return std::nullopt;
    TZerleger z(baum, getippt);
    if (!z.faktor(baum.root, false, 0) || !z.exponentialGefunden || z.polynom.faktor == 0 || z.variable.empty())
        return std::nullopt;
    TExponentialProdukt e;
    e.polynom = std::move(z.polynom);
    std::size_t laenge = z.rational.size();
    for (const auto& [b, s] : z.logarithmen)
        laenge = std::max(laenge, s.size());
    e.steigung.assign(laenge, mpq_class(0));
    for (std::size_t i = 0; i < laenge; ++i) {
        const mpq_class rational = i < z.rational.size() ? z.rational[i] : mpq_class(0);
        bool mitLogarithmus = false;
        mpf_class summe(rational, rechenBits);
        for (const auto& [b, s] : z.logarithmen)
            if (i < s.size() && s[i] != 0) {
                summe += lnNaeherung(b) * mpf_class(s[i], rechenBits);
                mitLogarithmus = true;
            }
        if (!mitLogarithmus) {
            e.steigung[i] = rational;
            continue;
        }
        // The logarithms may cancel (2^x*0,5^x) or nearly so: a coefficient
        // that is not known to be far from 0 is left alone.
        long e2 = 0;
        mpf_get_d_2exp(&e2, summe.get_mpf_t());
        if (summe == 0 || e2 < -100)
            return std::nullopt;
        // rounded to steigungsBits significant bits
        mpf_class skaliert(summe, rechenBits);
        const long verschiebung = steigungsBits - e2;
        if (verschiebung >= 0)
            mpf_mul_2exp(skaliert.get_mpf_t(), skaliert.get_mpf_t(), static_cast<mp_bitcnt_t>(verschiebung));
        else
            mpf_div_2exp(skaliert.get_mpf_t(), skaliert.get_mpf_t(), static_cast<mp_bitcnt_t>(-verschiebung));
        mpz_class ganz(skaliert);
        mpq_class q(ganz);
        if (verschiebung >= 0)
            mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(verschiebung));
        else
            mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), static_cast<mp_bitcnt_t>(-verschiebung));
        e.steigung[i] = q;
        e.steigungExakt = false;
    }
    polynomQ::kuerzen(e.steigung);
    if (e.steigung.empty())
        return std::nullopt;
    // q_3 has the degree of p plus 3 * deg s
    if (gradQ(e.polynom) + 3 * static_cast<long long>(gradQ(e.steigung)) > sichererGrad)
        return std::nullopt;
    // q_0 to q_3
    TPolynomProdukt q = e.polynom;
    for (int k = 0; k <= 3; ++k) {
        if (gradQ(e.steigung) == 0 ? !imBereich(q) : !exponentImBereich(q, e.steigung))
            return std::nullopt;
        if (k < 3)
            q = exponentialAbleitung(q, e.steigung);
    }
    variable = z.variable;
    return e;
}

long double exponentWert(const TExponentialProdukt& e, long double x)
{
    long double u = 0;
    for (std::size_t i = e.steigung.size(); i-- > 0;)
        u = (u + gerundet(e.steigung[i]) / static_cast<long double>(i + 1)) * x;
    return u;
}

long double exponentTestStelle(const TExponentialProdukt& e, long double s)
{
    long double x = s;
    for (int i = 0; i < 16400 && !(std::fabs(exponentWert(e, x)) <= 20); ++i)
        x /= 2;
    return x;
}
