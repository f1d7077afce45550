// Reading the coefficients of a polynomial in one variable from the
// simplifier's normal form: a left-nested chain of sums and differences
// whose first summand is the constant, each further summand a number times
// a power of the variable.

#include "symbolic/solvetermclss.h"

#include <cstdint>

namespace {

using K = TKindOfToken;

} // namespace

bool TSolveTermTree::koeffizientenBestimmen(TBinTreeNode*& t,
                                            std::unique_ptr<TBinTreeNode>& variable,
                                            koeffArray& koeff, int& grad)
{
    variable.reset();
    koeff.clear();
    if (t == nullptr)
        return false;
    const TOption gespeichert = option;
    option.binomAufloesen = true;
    // Factoring out would leave 2*x^3-4*x+1 as 1-x*(4-2*x^2): the normal
    // form of a polynomial is its multiplied-out form.
    option.ausmultiplizieren = true;
    simplify(t);
    option = gespeichert;
    if (t == nullptr || !noError())
        return false;

    long double g = 0;
    if (!polynomErkennen(t, variable, g) || g < 0 || g > maxTermTiefe)
        return false;
    grad = static_cast<int>(g);
    koeff.assign(static_cast<std::size_t>(grad) + 1, 0.0L);

    long double w = 0;
    if (grad == 0) {
        if (!istZahlOderKonstante(t, w))
            return false;
        koeff[0] = w;
        return true;
    }
    if (kind(t) == K::variable) {
        grad = 1;
        koeff.assign(2, 0.0L);
        koeff[1] = 1;
        return true;
    }
    if (kind(t) == K::hoch && kind(t->left) == K::variable) {
        std::int64_t n = 0;
        if (!tryNodeToInt64(t->right, n) || n != grad)
            return false;
        koeff[static_cast<std::size_t>(n)] = 1;
        return true;
    }
    return koeffizientenSammeln(t, koeff, 0);
}

bool TSolveTermTree::koeffizientenSammeln(const TBinTreeNode* b, koeffArray& koeff, int tiefe)
{
    if (b == nullptr || b->left == nullptr)
        return true;
    if (tiefe > maxTermTiefe)
        return false;
    if (!koeffizientenSammeln(b->left, koeff, tiefe + 1) ||
        !koeffizientenSammeln(b->right, koeff, tiefe + 1))
        return false;

    const auto grad = static_cast<std::int64_t>(koeff.size()) - 1;
    // The exponent of the power p of the variable (1 for the variable
    // itself); false for any other p or an exponent out of range.
    auto index = [&](const TBinTreeNode* p, std::int64_t& n) {
        if (p == nullptr)
            return false;
        if (kind(p) == K::variable) {
            n = 1;
            return true;
        }
        if (kind(p) != K::hoch || kind(p->left) != K::variable)
            return false;
        return tryNodeToInt64(p->right, n) && n >= 0 && n <= grad;
    };
    auto setzen = [&](std::int64_t n, long double wert) {
        koeff[static_cast<std::size_t>(n)] = wert;
    };

    long double c = 0;
    std::int64_t n = 0;
    switch (kind(b)) {
    case K::hoch:
        if (kind(b->left) != K::variable)
            return false;
        if (!index(b, n))
            return false;
        setzen(n, 1);
        return true;
    case K::mal:
        if (!istZahlOderKonstante(b->left, c) || !index(b->right, n))
            return false;
        setzen(n, c);
        return true;
    case K::plus:
    case K::minus: {
        const long double vorzeichen = kind(b) == K::minus ? -1 : 1;
        if (istZahlOderKonstante(b->left, c))
            setzen(0, c);
        else if (kind(b->left) == K::variable)
            setzen(1, 1);
        const TBinTreeNode* B = b->right;
        if (kind(B) == K::variable) {
            setzen(1, vorzeichen);
        } else if (kind(B) == K::mal) {
            if (istZahlOderKonstante(B->left, c) && index(B->right, n))
                setzen(n, vorzeichen * c);
        } else if (kind(B) == K::hoch) {
            if (!index(B, n))
                return false;
            setzen(n, vorzeichen);
        }
        return true;
    }
    default:
        return true;
    }
}
