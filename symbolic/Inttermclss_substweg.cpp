// Inner terms of a substitution whose inverse has two branches.
//
// When the substituted integrand still holds x, substituieren asks the
// solver for x from z = v and takes the answer only when it is unique.
// For z = x^k and z = e^(c*x^k) with an even k the solver always finds the
// two branches +-(...)^(1/k); the chain rule integrands c*x^(n-1)*e^(a*x^n)
// meet these inner terms many times while partial integration is tried
// first, so they are refused here without building and solving the
// equation.

#include "symbolic/Inttermclss.h"

#include <cstdint>
#include <optional>

namespace {

using K = TKindOfToken;

} // namespace

bool TIntTermTree::geradePotenzVonX(const TBinTreeNode* b) const
{
    if (b == nullptr || kind(b) != K::hoch || b->left == nullptr || b->right == nullptr)
        return false;
    if (kind(b->left) != K::variable || knotenText(b->left) != funktionsVariable)
        return false;
    if (kind(b->right) != K::ganzeZahl)
        return false;
    std::int64_t k = 0;
    if (!tryNodeToInt64(b->right, k))
        return false;
    return k >= 2 && k <= maxZweideutigExponent && k % 2 == 0;
}

bool TIntTermTree::umkehrungZweideutig(const TBinTreeNode* z) const
{
    if (!substwegNutzen || z == nullptr || funktionsVariable.empty())
        return false;
    if (geradePotenzVonX(z))
        return true;
    // e^(x^k) or e^(c*x^k) with a number c other than 0
    if (kind(z) != K::hoch || !tokenIst(z->left, "e") || z->right == nullptr)
        return false;
    const TBinTreeNode* exponent = z->right;
    if (geradePotenzVonX(exponent))
        return true;
    if (kind(exponent) != K::mal || !geradePotenzVonX(exponent->right))
        return false;
    // c other than 0 on its exact value: 10^(-20)*x^2 is no constant
    long double c = 0;
    if (!istZahl(exponent->left, c))
        return false;
    const std::optional<int> v = blattVergleich(exponent->left, 0);
    return v.has_value() && *v != 0;
}
