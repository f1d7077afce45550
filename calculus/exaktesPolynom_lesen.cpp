// Reading a typed term as a polynomial with rational coefficients.

#include "calculus/exaktesPolynomIntern.h"

#include "core/exakteZahl.h"
#include "core/termclss.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>

using namespace exaktesPolynomIntern;

namespace {

// The walk stops at the depth the term tree allows for walks.
constexpr int tiefenGrenze = 10 * TTermTree::maxTermTiefe;

using polynomQ::summe;

bool handlich(const TPolynomQ& p)
{
    return std::all_of(p.begin(), p.end(), [](const mpq_class& q) {
        return bits(q.get_num()) < bitGrenze && bits(q.get_den()) < bitGrenze;
    });
}

// Whether the zeros of p's distinct factors can be isolated within a few
// seconds: always up to sichererGrad; beyond it by the size of the work
// of Descartes' rule (each shift costs the degree squared times the bits
// of the coefficients, and the bisection adds the degree to them at each
// level), about 6 * n * (bits of all coefficients) + n^3 with n the degree,
// which is 10^10 for a second. The search on rounded coefficients that
// runs beyond it may miss zeros, so the bound is generous.
bool tragbar(const TPolynomProdukt& p)
{
    const int n = faktorGrad(p);
    if (n <= sichererGrad)
        return true;
    double koeffizientenBits = 0;
    for (const auto& [f, a] : p.faktoren)
        for (const auto& c : ganzzahlig(f))
            koeffizientenBits += static_cast<double>(bits(c));
    const double g = n;
    return 6 * g * koeffizientenBits + g * g * g <= 6e10;
}

// The same bound before a product of powers is multiplied out, on a
// low estimate of the bits it will have: each coefficient of the product
// takes about ai times the bits of gi's whole coefficients from every
// factor gi^ai, less one bit each. (x-0,7)^2000 and
// (x-0,7)^1000*(x+0,3)^1000 are refused before the seconds their
// multiplying out costs; (x-0,7)^1000 is multiplied out.
bool ausmultipliziertTragbar(const TPolynomProdukt& p)
{
    const long long n = gesamtGrad(p);
    if (n <= sichererGrad)
        return true;
    double jeKoeffizient = 0;
    for (const auto& [f, a] : p.faktoren) {
        std::size_t b = 0;
        for (const auto& c : ganzzahlig(f))
            b = std::max(b, bits(c));
        jeKoeffizient += static_cast<double>(a) * (static_cast<double>(b) - 1);
    }
    const double g = static_cast<double>(n);
    return 6 * g * (g + 1) * jeKoeffizient + g * g * g <= 6e10;
}

bool zulaessig(const TPolynomProdukt& p)
{
    if (faktorGrad(p) > dichteGradGrenze || gesamtGrad(p) > gradGrenzeProdukt)
        return false;
    if (bits(p.faktor.get_num()) >= bitGrenze || bits(p.faktor.get_den()) >= bitGrenze)
        return false;
    return std::all_of(p.faktoren.begin(), p.faktoren.end(), [](const auto& f) { return handlich(f.first); });
}

// Reads the term tree's subtree as a polynomial.
class TPolynomLeser {
public:
    TPolynomLeser(const TTermTree& baum, const std::unordered_map<const TBinTreeNode*, std::string>& getippt)
        : baum_(baum), getippt_(getippt)
    {
    }
    std::string variable;
    // Set where a sum or the distinct factors went beyond dichteGradGrenze
    // (or, in polynomProduktAusText, beyond what tragbar allows).
    bool ueberGradGrenze = false;

    std::optional<TPolynomProdukt> lesen(const TBinTreeNode* b, int tiefe)
    {
        if (b == nullptr || tiefe > tiefenGrenze)
            return std::nullopt;
        const std::string& text = TTermTree::knotenText(b);
        const TKindOfToken art = baum_.kind(b);
        if (b->leftTree() == nullptr && b->rightTree() == nullptr) {
            if (art == TKindOfToken::variable) {
                if (text == "e" || (!variable.empty() && variable != text))
                    return std::nullopt;
                variable = text;
                return ausDicht(TPolynomQ{mpq_class(0), mpq_class(1)});
            }
            if (art != TKindOfToken::ganzeZahl && art != TKindOfToken::kommaZahl)
                return std::nullopt;
            const auto it = getippt_.find(b);
            const auto w = exakterBruch(it != getippt_.end() ? it->second : text);
            if (!w)
                return std::nullopt;
            return ausDicht(TPolynomQ{*w});
        }
        if (text.size() != 1 || b->leftTree() == nullptr || b->rightTree() == nullptr)
            return std::nullopt;
        const auto l = lesen(b->leftTree(), tiefe + 1);
        if (!l)
            return l;
        const auto r = lesen(b->rightTree(), tiefe + 1);
        if (!r)
            return r;
        std::optional<TPolynomProdukt> p;
        switch (text[0]) {
        case '+':
        case '-':
            // a sum is multiplied out
            if (gradQ(*l) > dichteGradGrenze || gradQ(*r) > dichteGradGrenze || !ausmultipliziertTragbar(*l) ||
                !ausmultipliziertTragbar(*r)) {
                ueberGradGrenze = true;
                return std::nullopt;
            }
            p = ausDicht(summe(ausmultipliziert(*l), ausmultipliziert(*r), text[0] == '+' ? 1 : -1));
            break;
        case '*':
            p = *l;
            if (p->faktor == 0 || r->faktor == 0) {
                p = ausDicht({});
                break;
            }
            p->faktor *= r->faktor;
            p->faktoren.insert(p->faktoren.end(), r->faktoren.begin(), r->faktoren.end());
            break;
        case '/':
            if (!r->faktoren.empty() || r->faktor == 0)
                return std::nullopt;
            p = *l;
            p->faktor /= r->faktor;
            break;
        case '^': p = potenz(*l, *r); break;
        default: return std::nullopt;
        }
        if (p && faktorGrad(*p) > dichteGradGrenze)
            ueberGradGrenze = true;
        if (!p || !zulaessig(*p))
            return std::nullopt;
        return p;
    }

private:
    // q^k, nullopt when its numerator or denominator would reach bitGrenze.
    static std::optional<mpq_class> zahlPotenz(const mpq_class& q, unsigned long k)
    {
        if (abs(q) != 1 && static_cast<double>(std::max(bits(q.get_num()), bits(q.get_den()))) *
                                   static_cast<double>(k) >=
                               static_cast<double>(bitGrenze) + 64)
            return std::nullopt;
        mpq_class w;
        mpz_pow_ui(w.get_num_mpz_t(), q.get_num_mpz_t(), k);
        mpz_pow_ui(w.get_den_mpz_t(), q.get_den_mpz_t(), k);
        return w;
    }

    static std::optional<TPolynomProdukt> potenz(const TPolynomProdukt& basis, const TPolynomProdukt& exponent)
    {
        if (!exponent.faktoren.empty())
            return std::nullopt;
        const mpq_class& e = exponent.faktor;
        if (e.get_den() != 1 || abs(e.get_num()) > gradGrenzeProdukt)
            return std::nullopt;
        const long k = e.get_num().get_si();
        const unsigned long betrag = static_cast<unsigned long>(k < 0 ? -k : k);
        if (basis.faktoren.empty()) {
            // a number term (0^0 and 0^(-k) are left to the term reader's
            // refusal)
            if (basis.faktor == 0)
                return k > 0 ? std::optional<TPolynomProdukt>(ausDicht({})) : std::nullopt;
            auto w = zahlPotenz(basis.faktor, betrag);
            if (!w)
                return std::nullopt;
            if (k < 0)
                *w = 1 / *w;
            return ausDicht(TPolynomQ{*w});
        }
        if (k < 0 || static_cast<long long>(gradQ(basis)) * k > gradGrenzeProdukt)
            return std::nullopt;
        const auto c = zahlPotenz(basis.faktor, betrag);
        if (!c)
            return std::nullopt;
        TPolynomProdukt p;
        p.faktor = *c;
        if (k == 0)
            return p;
        for (const auto& [f, a] : basis.faktoren) {
            if (static_cast<long long>(a) * k > gradGrenzeProdukt)
                return std::nullopt;
            p.faktoren.emplace_back(f, static_cast<int>(a * k));
        }
        return p;
    }

    const TTermTree& baum_;
    const std::unordered_map<const TBinTreeNode*, std::string>& getippt_;
};

}  // namespace

std::optional<TPolynomProdukt> polynomProduktAusText(const std::string& text, std::string& variable,
                                                     bool* ueberGradGrenze)
{
    if (ueberGradGrenze != nullptr)
        *ueberGradGrenze = false;
    variable.clear();
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    TTermTree baum(text);
    if (!mitGetipptenZahlenBauen(baum, getippt))
        return std::nullopt;
    TPolynomLeser leser(baum, getippt);
    auto p = leser.lesen(baum.root, 0);
    variable = leser.variable;
    if (p && !tragbar(*p)) {
        p.reset();
        leser.ueberGradGrenze = true;
    }
    if (ueberGradGrenze != nullptr)
        *ueberGradGrenze = !p && leser.ueberGradGrenze;
    return p;
}

std::optional<TPolynomProdukt> polynomProduktAusBaum(const TTermTree& baum, const TBinTreeNode* b,
                                                     const std::unordered_map<const TBinTreeNode*, std::string>& getippt,
                                                     std::string& variable)
{
    TPolynomLeser leser(baum, getippt);
    leser.variable = variable;
    auto p = leser.lesen(b, 0);
    if (!p || !tragbar(*p))
        return std::nullopt;
    variable = leser.variable;
    return p;
}

std::optional<TPolynomQ> polynomAusText(const std::string& text, std::string& variable)
{
    const auto p = polynomProduktAusText(text, variable);
    if (!p || gradQ(*p) > dichteGradGrenze)
        return std::nullopt;
    return ausmultipliziert(*p);
}
