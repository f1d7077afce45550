/*
 * Finds degree and coefficient of the leading term of a polynomial given as text, without
 * multiplying it out. The text is built into a tree, and a recursive walk works out the leading
 * term of each node from those of its two operands alone. Lower terms are not kept, so a sum whose
 * leading terms cancel gives nullopt, not a guess. Coefficients stay exact rationals, and limits
 * on their size and on the degree bound the work.
 */
#include "calculus/fuehrenderTerm.h"

#include "calculus/exaktesPolynom.h"
#include "core/exakteZahl.h"
#include "core/termclss.h"

#include <cstddef>
#include <unordered_map>

namespace {

constexpr int tiefenGrenze = 10 * TTermTree::maxTermTiefe;
// The size of a coefficient, in bits of its numerator or denominator, up to
// which it is worked with (0,7^2000 has some 5600).
constexpr double bitGrenze = 1 << 20;

// A term read: its leading term, grad -1 for the zero polynomial.
struct TTerm {
    // With -1 the zero polynomial has a lower degree than a nonzero constant (0), so in a sum with
    // any other term it loses the comparison of degrees.
    long long grad = -1;
    mpq_class c = 0;
};

double bits(const mpq_class& q)
{
    return static_cast<double>(
        std::max(mpz_sizeinbase(q.get_num_mpz_t(), 2), mpz_sizeinbase(q.get_den_mpz_t(), 2)));
}

// Holds references to the tree and the map, so both must outlive it. The variable is shared by the
// whole walk: the first one met sets it, and a different one later ends the reading.
class TLeser {
public:
    TLeser(const TTermTree& baum, const std::unordered_map<const TBinTreeNode*, std::string>& getippt)
        : baum_(baum), getippt_(getippt)
    {
    }
    std::string variable;

    std::optional<TTerm> lesen(const TBinTreeNode* b, int tiefe)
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
                return TTerm{1, 1};
            }
            if (art != TKindOfToken::ganzeZahl && art != TKindOfToken::kommaZahl)
                return std::nullopt;
            // The typed text of a number, where there is one, goes before the text of the node.
            const auto it = getippt_.find(b);
            const auto w = exakterBruch(it != getippt_.end() ? it->second : text);
            if (!w)
                return std::nullopt;
            return *w == 0 ? TTerm{} : TTerm{0, *w};
        }
        if (text.size() != 1 || b->leftTree() == nullptr || b->rightTree() == nullptr)
            return std::nullopt;
        const auto l = lesen(b->leftTree(), tiefe + 1);
        if (!l)
            return l;
        const auto r = lesen(b->rightTree(), tiefe + 1);
        if (!r)
            return r;
        switch (text[0]) {
        case '+':
        case '-': {
            const mpq_class cr = text[0] == '-' ? mpq_class(-r->c) : r->c;
            // The higher degree wins alone: 3-x^2 compares 0 with 2 and gives degree 2 with
            // coefficient -1.
            if (l->grad != r->grad)
                return l->grad > r->grad ? *l : TTerm{r->grad, cr};
            const mpq_class c = l->c + cr;
            // the leading terms cancel (or both are 0)
            if (c == 0)
                return std::nullopt;
            return TTerm{l->grad, c};
        }
        case '*':
            if (l->grad < 0 || r->grad < 0)
                return TTerm{};
            return klein(TTerm{l->grad + r->grad, l->c * r->c});
        case '/':
            // Only a constant other than 0 may divide; the zero polynomial has degree -1 and is
            // refused here too.
            if (r->grad != 0)
                return std::nullopt;
            return l->grad < 0 ? TTerm{} : klein(TTerm{l->grad, l->c / r->c});
        case '^': return potenz(*l, *r);
        default: return std::nullopt;
        }
    }

private:
    static std::optional<TTerm> klein(const TTerm& t)
    {
        if (bits(t.c) > bitGrenze || t.grad > gradGrenzeProdukt)
            return std::nullopt;
        return t;
    }

    // The exponent must be a whole number. 0^n is 0 for n > 0 and nullopt otherwise, and a
    // negative power is taken of constants only.
    static std::optional<TTerm> potenz(const TTerm& basis, const TTerm& exponent)
    {
        if (exponent.grad > 0 || (exponent.grad == 0 && exponent.c.get_den() != 1))
            return std::nullopt;
        const mpz_class k = exponent.grad < 0 ? mpz_class(0) : exponent.c.get_num();
        if (abs(k) > gradGrenzeProdukt)
            return std::nullopt;
        const long n = k.get_si();
        if (basis.grad < 0)
            return n > 0 ? std::optional<TTerm>(TTerm{}) : std::nullopt;
        if (n < 0 && basis.grad > 0)
            return std::nullopt;
        const unsigned long betrag = static_cast<unsigned long>(n < 0 ? -n : n);
        // Estimated before the power is computed: 0,7^2000 has a base of 4 bits, so 8000 is
        // compared with 1048576. Powers of 1 and -1 do not grow.
        if (abs(basis.c) != 1 && bits(basis.c) * static_cast<double>(betrag) > bitGrenze)
            return std::nullopt;
        mpq_class c;
        mpz_pow_ui(c.get_num_mpz_t(), basis.c.get_num_mpz_t(), betrag);
        mpz_pow_ui(c.get_den_mpz_t(), basis.c.get_den_mpz_t(), betrag);
        c.canonicalize();
        if (n < 0)
            c = 1 / c;
        return klein(TTerm{basis.grad * static_cast<long long>(betrag), c});
    }

    const TTermTree& baum_;
    const std::unordered_map<const TBinTreeNode*, std::string>& getippt_;
};

}  // namespace

std::optional<TFuehrenderTerm> fuehrenderTermAusText(const std::string& text, std::string& variable)
{
    variable.clear();
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    TTermTree baum(text);
    if (!mitGetipptenZahlenBauen(baum, getippt))
        return std::nullopt;
    TLeser leser(baum, getippt);
    const std::optional<TTerm> t = leser.lesen(baum.root, 0);
    if (!t || t->grad < 0)
        return std::nullopt;
    // Set only on success; it stays empty for a constant.
    variable = leser.variable;
    return TFuehrenderTerm{t->grad, t->c};
}
