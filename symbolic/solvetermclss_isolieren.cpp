// Moving one summand of a given shape (a power, a root, an exponential, a
// logarithm, an absolute value) from T = 0 to the right side, and the
// tests of root terms that go with it.

#include "symbolic/solvetermclss.h"

#include "core/baseClss.h"

#include <memory>

namespace {

using K = TKindOfToken;

} // namespace

// The search runs on a copy brought to the form T = 0, and e is changed only once a summand has
// been found, so a false result leaves the equation as it was.
bool TSolveTermTree::summandIsolieren(TBinTreeNode*& e, int code)
{
    if (e == nullptr || knotenText(e) != "=")
        return false;
    std::unique_ptr<TBinTreeNode> W(teilbaumKopie(e));
    {
        // The call may put a new root in place of the old one, so the raw pointer is lent out and
        // the unique_ptr takes back whatever w then holds.
        TBinTreeNode* w = W.release();
        aufNullUmformenUndVereinfachen(w, false);
        W.reset(w);
    }
    TBinTreeNode* S = summandHerausloesen(W->left, code);
    if (S == nullptr)
        return false;
    delete e->left;
    e->left = teilbaumKopie(W->left);
    delete e->right;
    zeile("Auf beiden Seiten wird " + text(S) + " addiert und die Gleichung wird umgeformt.");
    e->right = S;
    assOrdVer(e->left);
    assOrdVer(e->right);
    zeile("Man erhält: " + text(e));
    return true;
}

// Returns the term that belongs on the right side, owned by the caller, and leaves 0 in the gap.
// From T+s = 0 follows T = -1*s, from T-s = 0 follows T = s, hence the product with -1 only under
// a plus. Null means that t is unchanged.
TBinTreeNode* TSolveTermTree::summandHerausloesen(TBinTreeNode*& t, int code)
{
    TBinTreeNode** stelle = &t;
    for (int tiefe = 0; tiefe <= maxTermTiefe; ++tiefe) {
        TBinTreeNode* n = *stelle;
        if (n == nullptr || n->left == nullptr || n->right == nullptr ||
            (kind(n) != K::plus && kind(n) != K::minus))
            return nullptr;
        if (summandPasst(n->right, code)) {
            TBinTreeNode* s = n->right;
            n->right = blattBauen("0");
            if (kind(n) == K::plus)
                return knotenBauen(extendKnoten(-1), "*", s);
            return s;
        }
        // The left operand carries a plus sign under either operator: sqrt(x)-5 = 0 becomes 0-5 =
        // -1*sqrt(x).
        if (summandPasst(n->left, code)) {
            TBinTreeNode* s = n->left;
            n->left = blattBauen("0");
            return knotenBauen(extendKnoten(-1), "*", s);
        }
        stelle = &n->left;
    }
    return nullptr;
}

// Only the recognisers' verdict counts here, with results below 2 taken as a match; the parts they
// extract are dropped.
bool TSolveTermTree::summandPasst(const TBinTreeNode* s, int code)
{
    long double a = 0;
    long double e = 0;
    std::unique_ptr<TBinTreeNode> teil;
    std::unique_ptr<TBinTreeNode> aufruf;
    std::string k;
    TKindOfFunction sorte = TKindOfFunction::keine;
    switch (code) {
    case summandPotenz: return vielfachesPotenzErkennen(s, a, e, teil) < 2;
    case summandWurzel: return enthaeltWurzelfaktor(s);
    case summandExponential: return vielfachesExponentialErkennen(s, a, k, teil) < 2;
    case summandLogarithmus: return vielfachesLogarithmusErkennen(s, a, teil) < 2;
    case summandBetrag:
        return vielfachesFunktionErkennen(s, a, aufruf, teil, sorte) < 2 &&
               sorte == TKindOfFunction::abs;
    default: return false;
    }
}

bool TSolveTermTree::exponentIstEinhalb(const TBinTreeNode* n)
{
    if (n == nullptr)
        return false;
    if (knotenText(n) == "0,5")
        return true;
    // Other spellings of one half are compared on a converted copy, so n stays as it is.
    TBinTreeNode* k = teilbaumKopie(n);
    assOrdVer(k);
    inQuotientenUmwandeln(k, TExponentenTyp::minusEins);
    const std::unique_ptr<TBinTreeNode> kopie(k);
    long double w = 0;
    if (kind(k) == K::geteilt)
        return knotenText(k->left) == "1" && knotenText(k->right) == "2";
    return knotenText(k) == "0,5" || (istZahl(k, w) && w == 0.5L);
}

bool TSolveTermTree::istWurzelterm(const TBinTreeNode* n)
{
    if (n == nullptr)
        return false;
    // In a function call the left child is the function and the right child its argument; a root
    // without the solution variable does not count.
    if (kind(n) == K::klammerauf && kindOfFunction(n->left) == TKindOfFunction::sqrt)
        return enthaeltLoesungsVariable(n->right);
    return kind(n) == K::hoch && enthaeltLoesungsVariable(n->left) && exponentIstEinhalb(n->right);
}

// Goes down the left-nested product testing each right factor; the leftmost factor is tested after
// the loop.
bool TSolveTermTree::enthaeltWurzelfaktor(const TBinTreeNode* n)
{
    int tiefe = 0;
    while (n != nullptr && kind(n) == K::mal && tiefe++ <= maxTermTiefe) {
        if (istWurzelterm(n->right))
            return true;
        n = n->left;
    }
    return istWurzelterm(n);
}
