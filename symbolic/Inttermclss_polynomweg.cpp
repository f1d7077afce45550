// The direct route of integrate for polynomials: a sum of number multiples
// of whole powers of the variable is brought to the form its first
// simplification leaves by reading it as a polynomial and writing that
// anew, instead of the loop of passes. The rules that integrate it
// afterwards are the usual ones.
//
// The loop of passes leaves such a polynomial with its summands ordered by
// rising power, the lowest leftmost, every coefficient as a number leaf in
// front of its power, and a negative one as a difference: the form the
// simplifier itself writes for long polynomials (polynomErsetzen). Only
// sums in which every power of the variable stands at most once are taken,
// so that no coefficient is the sum of others (whose rounding could depend
// on the order of the additions).

#include "symbolic/Inttermclss.h"

#include <cmath>
#include <cstdint>
#include <set>

namespace {

using K = TKindOfToken;

// The switches the pages give the tree (the only ones the route is taken
// with).
bool seitenSchalter(const TOption& o)
{
    return !o.binomAufloesen && !o.ergebnisTeilFaktorisieren && !o.hypErsetzen &&
           o.trigPythagorasAnwenden && o.quotientInProduktVerwandeln && o.ausmultiplizieren;
}

// Deeper sums are left to the long way.
constexpr int maxTiefe = 64;

} // namespace

bool TIntTermTree::polynomwegForm(const TBinTreeNode* b, int tiefe) const
{
    // Every summand: a number, a power of the variable or the product of a
    // number and such a power (in either order); no exponent twice.
    std::set<std::int64_t> exponenten;
    bool zahlSummand = false;
    auto potenz = [&](const TBinTreeNode* n, std::int64_t& e) {
        if (n == nullptr)
            return false;
        if (kind(n) == K::variable)
            return tokenIst(n, funktionsVariable) && (e = 1, true);
        if (kind(n) != K::hoch || n->left == nullptr || !tokenIst(n->left, funktionsVariable) ||
            kind(n->left) != K::variable || n->right == nullptr ||
            kind(n->right) != K::ganzeZahl)
            return false;
        long double z = 0;
        if (!istZahl(n->right, z) || z < 1 || z > maxPolynomwegExponent)
            return false;
        e = static_cast<std::int64_t>(z);
        return true;
    };
    auto zahl = [&](const TBinTreeNode* n) {
        long double z = 0;
        return n != nullptr && n->left == nullptr && n->right == nullptr && istZahl(n, z) &&
               std::isfinite(z);
    };
    auto summand = [&](const TBinTreeNode* n) {
        std::int64_t e = 0;
        if (zahl(n)) {
            if (zahlSummand)
                return false;
            zahlSummand = true;
            return true;
        }
        if (!potenz(n, e)) {
            if (n == nullptr || kind(n) != K::mal)
                return false;
            if (!((zahl(n->left) && potenz(n->right, e)) || (potenz(n->left, e) && zahl(n->right))))
                return false;
        }
        return exponenten.insert(e).second;
    };
    // the sums and differences down the left side, the summands on the right
    while (b != nullptr && (kind(b) == K::plus || kind(b) == K::minus)) {
        if (++tiefe > maxTiefe || !summand(b->right))
            return false;
        b = b->left;
    }
    return summand(b);
}

bool TIntTermTree::polynomwegVereinfachen(TBinTreeNode*& b)
{
    if (!polynomwegNutzen || b == nullptr || cancel || !noError() || !seitenSchalter(option) ||
        !polynomwegForm(b, 0))
        return false;
    TBinTreeNode* neu = b->copy();
    if (!polynomErsetzen(neu, 0, 0) || !noError()) {
        delete neu;
        resetError();
        return false;
    }
    delete b;
    b = neu;
    return true;
}
