// The rules of the simplifier for powers: number folding, the neutral
// exponents and bases, powers of e and pi with numeric exponents, e^(ln u)
// and its relatives, binomial expansion of (a±c)^n, the third power law
// (a*c)^n = a^n*c^n, (a^m)^n = a^(m*n) and abs under even exponents.
//
// The rule routine looks at one node b = B^X whose operands are already
// simplified, applies the first rule that matches and leaves the node alone
// for the rest of the walk.

#include "core/simptermclss.h"

#include "core/simptermclss_intern.h"
#include "core/nullRegel.h"
#include "core/Utils.h"
#include "platform/numbertext.h"

#include <cmath>
#include <cstdint>
#include <limits>

using simpintern::istProduktOderQuotient;
using simpintern::istSummeOderDifferenz;

namespace {

// The exponents of the binomial expansion.
constexpr std::int64_t kleinsterBinomExponent = 2;
constexpr std::int64_t groessterBinomExponent = 9;

} // namespace

void TSimpTermTree::potenzVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    TBinTreeNode* B = b->left;
    TBinTreeNode* X = b->right;
    long double basisWert = 0;
    long double x = 0;
    if (istZahl(B, basisWert) && istZahl(X, x)) {
        zahlenVerknuepfen(b);
        return;
    }
    if (tokenIst(X, "0") || tokenIst(B, "1")) {
        durchBlattErsetzen(b, "1");
        return;
    }
    if (tokenIst(X, "1")) {
        linkenTeilbaumHochziehen(b);
        return;
    }
    if (tokenIst(B, "e")) {
        ePotenzVereinfachen(b);
        return;
    }
    if (istProduktOderQuotient(kind(X))) {
        potenzMitLnExponent(b);
        return;
    }
    std::int64_t n = 0;
    if (tokenIst(B, "pi") && istZahlOderKonstante(X, x)) {
        zahlWertEinsetzen(b, std::pow(nodeToFloat(B), x));
    } else if (option.binomAufloesen && istSummeOderDifferenz(kind(B)) &&
               istPositiveGanzeZahl(X, n)) {
        binomischeFormelnAnwenden(b);
    } else if (istFunktion(B, TKindOfFunction::abs) && istGeradeZahl(X, n)) {
        // abs(u)^(2k) becomes u^(2k).
        b->left = B->right;
        B->right = nullptr;
        delete B;
    } else if (istFunktion(B, TKindOfFunction::sqrt3) && kind(X) == TKindOfToken::ganzeZahl &&
               tryNodeToInt64(X, n) && n % 3 == 0) {
        // sqrt3(u)^(3k) becomes u^k: the cube of the real cube root is u
        // for every real u.
        b->left = B->right;
        B->right = nullptr;
        delete B;
        tokenSetzen(X, allgemeinerZahlText(static_cast<long double>(n / 3)));
        if (n == 3)
            linkenTeilbaumHochziehen(b);
    } else if (kind(B) == TKindOfToken::mal) {
        if (!richtungLesen() && istZahlOderKonstante(X, x) && drittesPotenzGesetzAnwenden)
            potenzVerteilenKnoten(b);
    } else if (kind(B) == TKindOfToken::hoch) {
        potenzDerPotenzVereinfachen(b);
    }
}

// (a^m)^X becomes a^(m*X). For an exponent X that is not an integer the
// rule must not drop the sign of a negative a: with an even integer m the
// base becomes abs(a) ((x^2)^0,5 is abs(x), not x), and with an exponent m
// that is no number the power stays unless a is a positive number.
void TSimpTermTree::potenzDerPotenzVereinfachen(TBinTreeNode*& b)
{
    TBinTreeNode* innen = b->left;
    TBinTreeNode* X = b->right;
    if (innen == nullptr || X == nullptr || innen->left == nullptr || innen->right == nullptr)
        return;
    if (kind(X) != TKindOfToken::ganzeZahl) {
        std::int64_t mGanz = 0;
        long double wert = 0;
        if (istGeradeZahl(innen->right, mGanz))
            innen->left = knotenBauen(blattBauen(functionToStr(TKindOfFunction::abs)), "(",
                                      innen->left);
        else if (!istZahlOderKonstante(innen->right, wert) &&
                 !istPositiveZahlOderKonstante(innen->left, wert))
            return;
    }
    innen->right = knotenBauen(innen->right, "*", X);
    b->left = nullptr;
    b->right = nullptr;
    delete b;
    b = innen;
    vereinfachen(b);
}

void TSimpTermTree::ePotenzVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->right == nullptr)
        return;
    TBinTreeNode* X = b->right;
    long double x = 0;
    if (istZahlOderKonstante(X, x)) {
        zahlWertEinsetzen(b, std::exp(x));
        return;
    }
    // e^(ln u) becomes u.
    if (istFunktion(X, TKindOfFunction::ln)) {
        TBinTreeNode* u = X->right;
        long double z = 0;
        if (istNegativeZahl(u, z) || tokenIst(u, "0")) {
            simpFehlerSetzen(6);
            return;
        }
        X->right = nullptr;
        delete b;
        b = u;
        return;
    }
    if (X->left == nullptr || !istFunktion(X->right, TKindOfFunction::ln))
        return;
    const TBinTreeNode* A = X->left;
    const TBinTreeNode* D = X->right->right;
    TBinTreeNode* neu = nullptr;
    switch (kind(X)) {
    // e^(A+ln D) becomes e^A*D, e^(A-ln D) becomes e^A/D.
    case TKindOfToken::plus:
    case TKindOfToken::minus:
        neu = knotenBauen(knotenBauen(blattBauen("e"), "^", teilbaumKopie(A)),
                          kind(X) == TKindOfToken::plus ? "*" : "/", teilbaumKopie(D));
        break;
    // e^(A*ln D) becomes D^A.
    case TKindOfToken::mal: neu = knotenBauen(teilbaumKopie(D), "^", teilbaumKopie(A)); break;
    default: return;
    }
    delete b;
    b = neu;
}

void TSimpTermTree::potenzMitLnExponent(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    const TBinTreeNode* B = b->left;
    const TBinTreeNode* X = b->right;
    if (X->left == nullptr || !istFunktion(X->right, TKindOfFunction::ln))
        return;
    const TBinTreeNode* ersatz = nullptr;
    if (kind(X) == TKindOfToken::mal) {
        // g^(k*ln D) with k = 1/ln g becomes D. ln g exists for g > 0 only.
        long double g = 0;
        long double k = 0;
        // (1/ln g is irrational for a rational g: an exact k is never it;
        // an inexact k is it within its rounding)
        if (istPositiveZahlOderKonstante(B, g) && !zahlIst(B, 1) &&
            istZahlOderKonstante(X->left, k) && !exakteZahl(X->left) &&
            nullRegel::istNull(k - 1 / std::log(g), std::fabs(k), blattSchritte))
            ersatz = X->right->right;
    } else if (kind(X) == TKindOfToken::geteilt) {
        // B^(ln C/ln B) becomes C.
        if (istFunktion(X->left, TKindOfFunction::ln) && equal(X->right->right, B))
            ersatz = X->left->right;
    }
    if (ersatz == nullptr)
        return;
    TBinTreeNode* neu = teilbaumKopie(ersatz);
    delete b;
    b = neu;
}

void TSimpTermTree::binomischeFormelnAnwenden(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (kind(b) == TKindOfToken::hoch && kind(b->right) == TKindOfToken::ganzeZahl &&
        istSummeOderDifferenz(kind(b->left)))
        binomEntwickeln(b);
    if (b->left == nullptr)
        return;
    binomischeFormelnAnwenden(b->left);
    binomischeFormelnAnwenden(b->right);
}

// (a±c)^n with 2 <= n <= 9 becomes the sum of the terms
// (C(n,r)*a^(n-r))*c^r, each simplified on its own; for a difference the
// terms with odd r are subtracted.
void TSimpTermTree::binomEntwickeln(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    const TBinTreeNode* basis = b->left;
    std::int64_t n = 0;
    if (!tryNodeToInt64(b->right, n) || n < kleinsterBinomExponent || n > groessterBinomExponent ||
        !istSummeOderDifferenz(kind(basis)) || basis->left == nullptr || basis->right == nullptr)
        return;
    const bool differenz = kind(basis) == TKindOfToken::minus;
    const int grad = static_cast<int>(n);
    auto ganzText = [](long double z) { return allgemeinerZahlText(z); };
    TBinTreeNode* S = nullptr;
    for (int r = 0; r <= grad; ++r) {
        const std::int32_t koeffizient = rundeInteger(binomialKoeffizient(grad, r));
        TBinTreeNode* aPotenz =
            knotenBauen(teilbaumKopie(basis->left), "^", blattBauen(ganzText(grad - r)));
        TBinTreeNode* cPotenz =
            knotenBauen(teilbaumKopie(basis->right), "^", blattBauen(ganzText(r)));
        TBinTreeNode* t =
            knotenBauen(knotenBauen(blattBauen(ganzText(koeffizient)), "*", aPotenz), "*", cPotenz);
        // Inside a running simplification this keeps an earlier error and
        // the state of the running loop.
        teilbaumVereinfachen(t);
        if (S == nullptr)
            S = t;
        else
            S = knotenBauen(S, differenz && r % 2 != 0 ? "-" : "+", t);
    }
    delete b;
    b = S;
}

// b becomes the leaf of wert; a value without a number text (an overflow)
// is reported as error 9 and leaves b as it is.
void TSimpTermTree::zahlWertEinsetzen(TBinTreeNode*& b, long double wert)
{
    if (!std::isfinite(wert)) {
        simpFehlerSetzen(9);
        return;
    }
    // (a power of e or pi is never 0: 0 fell below the 80-bit range, as
    // did a value below the smallest normal number)
    if (std::fabs(wert) < std::numeric_limits<long double>::min()) {
        simpFehlerSetzen(fehlerBereich);
        return;
    }
    delete b;
    b = ungenauesBlatt(wert);
}
