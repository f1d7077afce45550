// Reading a typed term as a polynomial with rational coefficients.

#include "calculus/exaktesPolynomIntern.h"

#include "core/exakteZahl.h"
#include "core/termclss.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

using namespace exaktesPolynomIntern;

namespace {

// The walk stops at the depth the term tree allows for walks.
constexpr int tiefenGrenze = 10 * TTermTree::maxTermTiefe;

using polynomQ::kuerzen;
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
    if (6 * g * koeffizientenBits + g * g * g <= 6e10)
        return true;
    // a form in y with few terms needs no shift
    if (p.verschoben && p.faktoren.size() == 1 && p.faktoren[0].second == 1)
        return true;
    // One factor with few terms in x or in a shifted x, such as
    // (x-0,7)^2000+x: its zeros and those of its derivatives are found
    // between the zeros of their derivatives, after an exact shift of each
    // of f, f' and f'', which must stay within the work of one click.
    if (p.faktoren.size() != 1)
        return false;
    const TPolynomQ& f = p.faktoren[0].first;
    const std::optional<mpq_class> s = duenneVerschiebung(f);
    return s && 3 * verschiebungsAufwand(f, *s) <= TAufwand{}.rest;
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

// One factor to the power 1: nothing to multiply out.
bool ausmultipliziertDa(const TPolynomProdukt& p)
{
    return p.faktoren.empty() || (p.faktoren.size() == 1 && p.faktoren[0].second == 1);
}

// A power of one linear factor, c * (v*x + u)^k: multiplied out by the
// binomial theorem in k products, however many bits its coefficients get
// (whether the sum it goes into can be worked on, tragbar decides).
bool linearePotenz(const TPolynomProdukt& p)
{
    return p.faktoren.size() == 1 && gradQ(p.faktoren[0].first) == 1;
}

// Whether a power of a linear factor is multiplied out quickly: each of
// its k+1 rational coefficients has about k times the bits of the factor's
// whole coefficients and is reduced once, at a cost of about the square of
// its words. (x-0,7)^2000 is, (x-0,7)^4000 (a second) is not.
bool linearePotenzTragbar(const TPolynomProdukt& p)
{
    if (!linearePotenz(p))
        return false;
    std::size_t b = 0;
    for (const auto& c : ganzzahlig(p.faktoren[0].first))
        b += bits(c);
    const double k = p.faktoren[0].second;
    const double worte = k * static_cast<double>(b) / 64;
    return k * worte * worte <= 2e8;
}

// p in y = x - s where that is known: kept by the reader, or for a power
// of a linear factor, c * (x - s)^k = c * y^k.
std::optional<std::pair<mpq_class, TPolynomQ>> verschobeneForm(const TPolynomProdukt& p)
{
    if (p.verschoben)
        return p.verschoben;
    if (!linearePotenz(p))
        return std::nullopt;
    const TPolynomQ& f = p.faktoren[0].first;
    const auto k = static_cast<std::size_t>(p.faktoren[0].second);
    mpq_class fuehrend;
    mpz_pow_ui(fuehrend.get_num_mpz_t(), f[1].get_num_mpz_t(), k);
    mpz_pow_ui(fuehrend.get_den_mpz_t(), f[1].get_den_mpz_t(), k);
    TPolynomQ y(k + 1);
    y[k] = p.faktor * fuehrend;
    return std::pair(mpq_class(-f[0] / f[1]), std::move(y));
}

// q(y + s), for a q of low degree.
TPolynomQ verschieben(const TPolynomQ& q, const mpq_class& s)
{
    TPolynomQ e;
    for (std::size_t i = q.size(); i-- > 0;) {
        // e = e * (y + s) + q[i]
        TPolynomQ t(e.size() + 1);
        for (std::size_t j = 0; j < e.size(); ++j) {
            t[j + 1] += e[j];
            t[j] += s * e[j];
        }
        t[0] += q[i];
        e = std::move(t);
    }
    kuerzen(e);
    return e;
}

// The sum's form in y: where one summand has one and the other has a low
// degree, or both have one with the same s, and the sum has few terms.
std::optional<std::pair<mpq_class, TPolynomQ>> verschobeneSumme(const TPolynomProdukt& l, const TPolynomProdukt& r,
                                                                int vorzeichen)
{
    constexpr int kleinerGrad = 16;
    auto yl = verschobeneForm(l);
    auto yr = verschobeneForm(r);
    // the summand of low degree is written in the other one's y
    if (yl && gradQ(r) <= kleinerGrad)
        yr = std::pair(yl->first, verschieben(ausmultipliziert(r), yl->first));
    else if (yr && gradQ(l) <= kleinerGrad)
        yl = std::pair(yr->first, verschieben(ausmultipliziert(l), yr->first));
    if (!yl || !yr || yl->first != yr->first)
        return std::nullopt;
    TPolynomQ y = summe(yl->second, yr->second, vorzeichen);
    if (gradQ(y) < 1 || std::count_if(y.begin(), y.end(), [](const mpq_class& c) { return c != 0; }) >
                            duennTermGrenze)
        return std::nullopt;
    return std::pair(yl->first, std::move(y));
}

// The form in y times the number c.
void verschobenMal(TPolynomProdukt& p, const mpq_class& c)
{
    if (p.verschoben)
        for (auto& k : p.verschoben->second)
            k *= c;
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
            // a sum is multiplied out (a side that is one factor is so
            // already, whatever its degree: tragbar decides on the sum)
            if (gradQ(*l) > dichteGradGrenze || gradQ(*r) > dichteGradGrenze ||
                !(ausmultipliziertTragbar(*l) || linearePotenzTragbar(*l) || ausmultipliziertDa(*l)) ||
                !(ausmultipliziertTragbar(*r) || linearePotenzTragbar(*r) || ausmultipliziertDa(*r))) {
                ueberGradGrenze = true;
                return std::nullopt;
            }
            p = ausDicht(summe(ausmultipliziert(*l), ausmultipliziert(*r), text[0] == '+' ? 1 : -1));
            if (p->faktor != 0)
                p->verschoben = verschobeneSumme(*l, *r, text[0] == '+' ? 1 : -1);
            break;
        case '*':
            p = *l;
            if (p->faktor == 0 || r->faktor == 0) {
                p = ausDicht({});
                break;
            }
            p->faktor *= r->faktor;
            p->faktoren.insert(p->faktoren.end(), r->faktoren.begin(), r->faktoren.end());
            // a number times a polynomial keeps its form in y
            if (l->faktoren.empty() && r->verschoben) {
                p->verschoben = r->verschoben;
                verschobenMal(*p, l->faktor);
            } else if (r->faktoren.empty()) {
                verschobenMal(*p, r->faktor);
            } else {
                p->verschoben.reset();
            }
            break;
        case '/':
            if (!r->faktoren.empty() || r->faktor == 0)
                return std::nullopt;
            p = *l;
            p->faktor /= r->faktor;
            verschobenMal(*p, 1 / r->faktor);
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

// The products that make the derivatives (one factor to the first power
// is only differentiated) are weighed as one product of two polynomials of
// the degree n of the part multiplied out, each coefficient of the bits of
// g^min(a,3) from every factor: n^2 times the product of the words. 10^10
// word products are about a second; the bound only sends a term to the
// search with rounded coefficients, it decides no result by itself.
bool ableitungenTragbar(const TPolynomProdukt& p)
{
    if (p.faktoren.size() == 1 && p.faktoren[0].second == 1)
        return true;
    double n = 0;
    double bitsJeKoeffizient = 0;
    for (const auto& [f, a] : p.faktoren) {
        const double m = static_cast<double>(std::min(a, 3));
        n += m * gradQ(f);
        std::size_t b = 0;
        for (const auto& c : ganzzahlig(f))
            b = std::max(b, bits(c));
        bitsJeKoeffizient += m * static_cast<double>(b);
    }
    if (n <= sichererGrad)
        return true;
    const double worte = bitsJeKoeffizient / 64 + 1;
    return n * n * worte * worte <= 1e10;
}

namespace {

// The last texts read, with what they gave: one click reads the typed term
// for its gaps, its zeros and its sketch, and a long product takes tens of
// milliseconds to read each time.
struct TGelesenerText {
    std::string text;
    std::optional<TPolynomProdukt> polynom;
    std::string variable;
    bool ueberGradGrenze = false;
};
constexpr std::size_t gemerkteTexte = 2;
thread_local std::vector<TGelesenerText> gelesen;

std::optional<TPolynomProdukt> textLesen(const std::string& text, std::string& variable, bool* ueberGradGrenze);

}  // namespace

std::optional<TPolynomProdukt> polynomProduktAusText(const std::string& text, std::string& variable,
                                                     bool* ueberGradGrenze)
{
    for (const TGelesenerText& g : gelesen)
        if (g.text == text) {
            variable = g.variable;
            if (ueberGradGrenze != nullptr)
                *ueberGradGrenze = g.ueberGradGrenze;
            return g.polynom;
        }
    bool ueber = false;
    auto p = textLesen(text, variable, &ueber);
    if (ueberGradGrenze != nullptr)
        *ueberGradGrenze = ueber;
    // (short terms are read again: that costs less than keeping them)
    if (p && gesamtGrad(*p) >= 200) {
        if (gelesen.size() == gemerkteTexte)
            gelesen.erase(gelesen.begin());
        gelesen.push_back({text, p, variable, ueber});
    }
    return p;
}

namespace {

std::optional<TPolynomProdukt> textLesen(const std::string& text, std::string& variable, bool* ueberGradGrenze)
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

}  // namespace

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

namespace {

// The root c * sqrt(P) or c * sqrt3(P) in the subtree b: a product or
// quotient of number terms and the one root.
class TWurzelLeser {
public:
    TWurzelLeser(const TTermTree& baum, const std::unordered_map<const TBinTreeNode*, std::string>& getippt)
        : baum_(baum), getippt_(getippt)
    {
    }
    std::string variable;
    std::optional<TPolynomWurzel> wurzel;

    bool lesen(const TBinTreeNode* b, bool nenner, int tiefe)
    {
        if (b == nullptr || tiefe > tiefenGrenze)
            return false;
        const TKindOfToken art = baum_.kind(b);
        if (art == TKindOfToken::mal)
            return lesen(b->leftTree(), nenner, tiefe + 1) && lesen(b->rightTree(), nenner, tiefe + 1);
        if (art == TKindOfToken::geteilt)
            return lesen(b->leftTree(), nenner, tiefe + 1) && lesen(b->rightTree(), !nenner, tiefe + 1);
        // a call is a bracket node with the function on its left and the
        // argument on its right
        if (art == TKindOfToken::klammerauf && b->leftTree() != nullptr) {
            const TKindOfFunction f = baum_.kindOfFunction(b->leftTree());
            if (nenner || wurzel || (f != TKindOfFunction::sqrt && f != TKindOfFunction::sqrt3))
                return false;
            const auto p = polynomProduktAusBaum(baum_, b->rightTree(), getippt_, variable);
            if (!p || gradQ(*p) < 1 || gradQ(*p) > wurzelGradGrenze)
                return false;
            wurzel = TPolynomWurzel{mpq_class(1), ausmultipliziert(*p), f == TKindOfFunction::sqrt ? 2 : 3};
            return true;
        }
        // a number term
        std::string v = variable;
        const auto c = polynomProduktAusBaum(baum_, b, getippt_, v);
        if (!c || !c->faktoren.empty() || c->faktor == 0)
            return false;
        faktor_ = nenner ? mpq_class(faktor_ / c->faktor) : mpq_class(faktor_ * c->faktor);
        return true;
    }

    std::optional<TPolynomWurzel> ergebnis() const
    {
        if (!wurzel)
            return std::nullopt;
        TPolynomWurzel w = *wurzel;
        w.faktor = faktor_;
        return w;
    }

private:
    const TTermTree& baum_;
    const std::unordered_map<const TBinTreeNode*, std::string>& getippt_;
    mpq_class faktor_ = 1;
};

}  // namespace

std::optional<TPolynomWurzel> polynomWurzelAusText(const std::string& text, std::string& variable)
{
    variable.clear();
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    TTermTree baum(text);
    if (!mitGetipptenZahlenBauen(baum, getippt))
        return std::nullopt;
    TWurzelLeser leser(baum, getippt);
    if (!leser.lesen(baum.root, false, 0))
        return std::nullopt;
    variable = leser.variable;
    return leser.ergebnis();
}
