// Inner terms of a substitution whose inverse has two branches.
//
// When the substituted integrand still holds x, substituieren asks the
// solver for x from z = v and takes the answer only when it is unique.
// For z = x^k and z = e^(c*x^k) with an even k the solver always finds the
// two branches +-(...)^(1/k); the chain rule integrands c*x^(n-1)*e^(a*x^n)
// meet these inner terms many times while partial integration is tried
// first, so they are refused here without building and solving the
// equation. So are inner terms whose equation is a polynomial one of a
// degree the solver does not solve: it would multiply them out first, for
// a long time at a degree in the thousands, and then find no inverse.

#include "symbolic/Inttermclss.h"

#include <algorithm>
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

std::optional<std::int64_t> TIntTermTree::formGrad(const TBinTreeNode* b, int tiefe) const
{
    // (degrees beyond this are all alike to the check below)
    constexpr std::int64_t grenze = std::int64_t{1} << 40;
    if (b == nullptr || tiefe > maxKnoten)
        return std::nullopt;
    if (b->left == nullptr && b->right == nullptr)
        return kind(b) == K::variable && knotenText(b) == funktionsVariable ? 1 : 0;
    if (!enthaeltX(b))
        return 0;
    if (istAufruf(b) || b->left == nullptr || b->right == nullptr)
        return std::nullopt;
    const K k = kind(b);
    if (k == K::hoch) {
        std::int64_t n = 0;
        if (enthaeltX(b->right) || !tryNodeToInt64(b->right, n) || n < 0)
            return std::nullopt;
        const std::optional<std::int64_t> g = formGrad(b->left, tiefe + 1);
        if (!g)
            return g;
        return *g == 0 ? 0 : std::min(grenze, *g * std::min(n, grenze));
    }
    const std::optional<std::int64_t> l = formGrad(b->left, tiefe + 1);
    const std::optional<std::int64_t> r = l ? formGrad(b->right, tiefe + 1) : std::nullopt;
    if (!r)
        return std::nullopt;
    switch (k) {
    case K::plus:
    case K::minus: return std::max(*l, *r);
    case K::mal: return std::min(grenze, *l + *r);
    case K::geteilt:
        if (*r != 0 || enthaeltX(b->right))
            return std::nullopt;
        return *l;
    default: return std::nullopt;
    }
}

bool TIntTermTree::umkehrungJenseitsDesGrades(const TBinTreeNode* z) const
{
    if (!substwegNutzen || z == nullptr || funktionsVariable.empty())
        return false;
    // Summands and factors without x, and powers with exponents without x,
    // are undone by the solver one by one ((x-2)^5001 = v is solved by a
    // root); what is left must be solved as it stands.
    const TBinTreeNode* kern = z;
    for (int tiefe = 0; tiefe <= maxKnoten && kern != nullptr && kern->left != nullptr &&
                        kern->right != nullptr && !istAufruf(kern);
         ++tiefe) {
        const K k = kind(kern);
        if (k == K::hoch && !enthaeltX(kern->right))
            kern = kern->left;
        else if ((k == K::plus || k == K::minus || k == K::mal || k == K::geteilt) && !enthaeltX(kern->left))
            kern = kern->right;
        else if ((k == K::plus || k == K::minus || k == K::mal || k == K::geteilt) && !enthaeltX(kern->right))
            kern = kern->left;
        else
            break;
    }
    const std::optional<std::int64_t> grad = formGrad(kern, 0);
    return grad.has_value() && *grad > maxLoeserGrad;
}
