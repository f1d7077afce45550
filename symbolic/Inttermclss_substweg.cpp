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
// a long time at a degree in the hundreds, and then find no inverse. A sum
// of powers of x with negative exponents too (the inner term after
// v = 1/(x-2)) counts as the polynomial equation it becomes once multiplied
// by the power of x that clears them.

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

std::optional<TIntTermTree::TFormSpanne> TIntTermTree::formSpanne(const TBinTreeNode* b,
                                                                  int tiefe) const
{
    // (exponents beyond this are all alike to the check below)
    static constexpr std::int64_t grenze = std::int64_t{1} << 40;
    auto begrenzt = [](std::int64_t e) { return std::clamp(e, -grenze, grenze); };
    // (a product of two bounded exponents fits in 128 bits)
    auto produkt = [](std::int64_t a, std::int64_t c) {
        const __int128 p = static_cast<__int128>(a) * c;
        return static_cast<std::int64_t>(std::clamp<__int128>(p, -grenze, grenze));
    };
    if (b == nullptr || tiefe > maxKnoten)
        return std::nullopt;
    if (b->left == nullptr && b->right == nullptr) {
        const std::int64_t e =
            kind(b) == K::variable && knotenText(b) == funktionsVariable ? 1 : 0;
        return TFormSpanne{e, e};
    }
    if (!enthaeltX(b))
        return TFormSpanne{0, 0};
    if (istAufruf(b) || b->left == nullptr || b->right == nullptr)
        return std::nullopt;
    const K k = kind(b);
    if (k == K::hoch) {
        std::int64_t n = 0;
        if (enthaeltX(b->right) || !tryNodeToInt64(b->right, n))
            return std::nullopt;
        const std::optional<TFormSpanne> g = formSpanne(b->left, tiefe + 1);
        if (!g)
            return g;
        const std::int64_t m = std::clamp(n, -grenze, grenze);
        if (n >= 0)
            return TFormSpanne{produkt(g->tief, m), produkt(g->hoch, m)};
        // a negative power of a monomial only: of a sum it is a quotient
        if (g->tief != g->hoch)
            return std::nullopt;
        return TFormSpanne{produkt(g->hoch, m), produkt(g->tief, m)};
    }
    const std::optional<TFormSpanne> l = formSpanne(b->left, tiefe + 1);
    const std::optional<TFormSpanne> r = l ? formSpanne(b->right, tiefe + 1) : std::nullopt;
    if (!r)
        return std::nullopt;
    switch (k) {
    case K::plus:
    case K::minus: return TFormSpanne{std::min(l->tief, r->tief), std::max(l->hoch, r->hoch)};
    case K::mal: return TFormSpanne{begrenzt(l->tief + r->tief), begrenzt(l->hoch + r->hoch)};
    case K::geteilt:
        // (by a monomial only)
        if (r->tief != r->hoch)
            return std::nullopt;
        return TFormSpanne{begrenzt(l->tief - r->hoch), begrenzt(l->hoch - r->hoch)};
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
    // With negative powers of x the equation is multiplied by the power of
    // x that clears them: its degree is the span of the exponents.
    const std::optional<TFormSpanne> spanne = formSpanne(kern, 0);
    return spanne.has_value() &&
           std::max<std::int64_t>(spanne->hoch, 0) - std::min<std::int64_t>(spanne->tief, 0) >
               maxLoeserGrad;
}
