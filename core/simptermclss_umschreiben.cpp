// Whole-tree rewrites that change how a root, a tangent or a power is
// written: roots become powers with the exponent 1/2 before the passes and
// sqrt calls again at the end; tan, cot, tanh and coth become quotients of
// sine and cosine for the passes and are put together again where a sine
// and a power -1 of the cosine survive; powers of products are distributed
// and collected.
//
// Every walk goes bottom-up over the node variables (children before the
// node), so that a node can be replaced in the variable that holds it; a
// leaf is not visited, and what a walk builds is not visited again by it.

#include "core/simptermclss.h"

#include "platform/numbertext.h"

#include <cstdint>

namespace {

using F = TKindOfFunction;
using K = TKindOfToken;

} // namespace

// ---------------------------------------------------------------------------
// Roots
// ---------------------------------------------------------------------------

bool TSimpTermTree::wurzelErsetzen(TBinTreeNode*& b, bool exponentAlsBruch)
{
    if (b == nullptr || b->left == nullptr)
        return false;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return false;
    wurzelErsetzen(b->left, exponentAlsBruch);
    wurzelErsetzen(b->right, exponentAlsBruch);
    if (istFunktion(b, F::sqrt3) && b->right != nullptr) {
        // The cube root is defined for every real number, the power u^(1/3)
        // only for u >= 0: sqrt3(u) becomes u^(1/3) where u has no negative
        // value by its form, and -1*(-c)^(1/3) for a negative number c (the
        // product -1*c is folded by the passes); of any other argument it
        // stays a call.
        long double z = 0;
        const bool negativeZahl = istZahl(b->right, z) && z < 0;
        if (!negativeZahl && !nichtNegativ(b->right))
            return false;
        rechtenTeilbaumHochziehen(b);
        TBinTreeNode* drittel = knotenBauen(extendKnoten(1), "/", extendKnoten(3));
        if (negativeZahl)
            b = knotenBauen(extendKnoten(-1), "*",
                            knotenBauen(knotenBauen(extendKnoten(-1), "*", b), "^", drittel));
        else
            b = knotenBauen(b, "^", drittel);
        return true;
    }
    if (!istFunktion(b, F::sqrt) || b->right == nullptr)
        return false;

    TBinTreeNode* argument = b->right;
    std::int64_t z = 0;
    if (kind(argument) == K::hoch && istGeradeZahl(argument->right, z)) {
        // sqrt(u^(2k)) becomes abs(u^k).
        tokenSetzen(argument->right, allgemeinerZahlText(static_cast<long double>(z / 2)));
        TBinTreeNode* neu = aufrufBauen(F::abs, teilbaumKopie(argument));
        delete b;
        b = neu;
        return true;
    }
    rechtenTeilbaumHochziehen(b);
    TBinTreeNode* exponent = exponentAlsBruch
                                 ? knotenBauen(extendKnoten(1), "/", extendKnoten(2))
                                 : extendKnoten(0.5L);
    b = knotenBauen(b, "^", exponent);
    return true;
}

void TSimpTermTree::wurzelEinsetzen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    wurzelEinsetzen(b->left);
    wurzelEinsetzen(b->right);
    long double e = 0;
    // (with genaueQuotienten a number's power -1/2 or -1, which stays, is
    // written 1/sqrt(c) or 1/c)
    const bool kehrwert = genaueQuotienten && kind(b) == K::hoch && istZahl(b->right, e) &&
                          (zahlIst(b->right, -0.5L) || zahlIst(b->right, -1)) && istZahl(b->left, e);
    if (kehrwert) {
        TBinTreeNode* nenner = teilbaumKopie(b->left);
        if (zahlIst(b->right, -0.5L))
            nenner = aufrufBauen(F::sqrt, nenner);
        TBinTreeNode* neu = knotenBauen(blattBauen("1"), "/", nenner);
        delete b;
        b = neu;
        return;
    }
    if (kind(b) != K::hoch || !istZahl(b->right, e) || !zahlIst(b->right, 0.5L))
        return;
    TBinTreeNode* neu = aufrufBauen(F::sqrt, teilbaumKopie(b->left));
    delete b;
    b = neu;
}

// ---------------------------------------------------------------------------
// Tangent and cotangent as quotients
// ---------------------------------------------------------------------------

void TSimpTermTree::aufrufDurchQuotientErsetzen(TBinTreeNode*& b, TKindOfFunction f,
                                                TKindOfFunction zaehler, TKindOfFunction nenner)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    aufrufDurchQuotientErsetzen(b->left, f, zaehler, nenner);
    aufrufDurchQuotientErsetzen(b->right, f, zaehler, nenner);
    if (!istFunktion(b, f))
        return;
    tokenSetzen(b->left, functionToStr(zaehler));
    TBinTreeNode* divisor = teilbaumKopie(b);
    tokenSetzen(divisor->left, functionToStr(nenner));
    b = knotenBauen(b, "/", divisor);
}

void TSimpTermTree::tangensErsetzen(TBinTreeNode*& b)
{
    aufrufDurchQuotientErsetzen(b, F::tangens, F::sinus, F::cosinus);
}

void TSimpTermTree::cotangensErsetzen(TBinTreeNode*& b)
{
    aufrufDurchQuotientErsetzen(b, F::cotangens, F::cosinus, F::sinus);
}

void TSimpTermTree::tangensHypErsetzen(TBinTreeNode*& b)
{
    aufrufDurchQuotientErsetzen(b, F::tangensh, F::sinush, F::cosinush);
}

void TSimpTermTree::cotangensHypErsetzen(TBinTreeNode*& b)
{
    aufrufDurchQuotientErsetzen(b, F::cotangensh, F::cosinush, F::sinush);
}

// ---------------------------------------------------------------------------
// Tangent and cotangent put together again
// ---------------------------------------------------------------------------

bool TSimpTermTree::istTangensPaar(const TBinTreeNode* x, const TBinTreeNode* y,
                                   const std::string& str, bool kotangens) const
{
    if (str == (kotangens ? "cot" : "tan"))
        return istSinusKosinusPaar(x, y);
    if (str == (kotangens ? "coth" : "tanh"))
        return istSinusHypKosinusHypPaar(x, y);
    return false;
}

bool TSimpTermTree::gleicheGegenexponenten(const TBinTreeNode* d, const TBinTreeNode* e) const
{
    long double dWert = 0;
    long double eWert = 0;
    return istZahl(d, dWert) && istNegativeZahl(e, eWert) && gleicheZahlen(d, e, true);
}

bool TSimpTermTree::tangensPaarMoeglich(const TBinTreeNode* b, const std::string& str) const
{
    // The pairs of istTangensPaar: sine and cosine for "tan" and "cot",
    // their hyperbolic forms for "tanh" and "coth". Renaming a call makes
    // no new sine or cosine.
    if (str == "tan" || str == "cot")
        return istVorhanden(b, F::sinus) && istVorhanden(b, F::cosinus);
    if (str == "tanh" || str == "coth")
        return istVorhanden(b, F::sinush) && istVorhanden(b, F::cosinush);
    return false;
}

void TSimpTermTree::tangensEinsetzen(TBinTreeNode*& b, const std::string& str, bool paareMoeglich)
{
    if (paareMoeglich && tangensPaarMoeglich(b, str)) {
        tangensEinsetzenWalk(b, str, true);
        return;
    }
    // Without a pair only the left association of both operands is left.
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    linksAssoziieren(b->left);
    if (b->right != nullptr)
        linksAssoziieren(b->right);
}

// Both operands of b are left-associated before they are walked. Below the
// first node this is done already: linksAssoziieren leaves no node in its
// subtree that could rotate, and the walk changes a node only after its
// operands, so an operand is still as its parent's call left it.
void TSimpTermTree::tangensEinsetzenWalk(TBinTreeNode*& b, const std::string& str,
                                        bool assoziieren)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (assoziieren)
        linksAssoziieren(b->left);
    tangensEinsetzenWalk(b->left, str, false);
    if (b->right != nullptr) {
        if (assoziieren)
            linksAssoziieren(b->right);
        tangensEinsetzenWalk(b->right, str, false);
    }
    if (kind(b) != K::mal || b->right == nullptr || kind(b->right) != K::hoch)
        return;
    const TBinTreeNode* q = b->right;
    const bool minusEins = tokenIst(q->right, "-1");
    // x * q: the call of x (case 1: x itself, case 2: the base of the power
    // x) that becomes the tangent, or nullptr.
    auto tangensAufruf = [&](TBinTreeNode* x) -> TBinTreeNode* {
        if (minusEins && istTangensPaar(x, q->left, str, false))
            return x;
        if (kind(x) == K::hoch && gleicheGegenexponenten(x->right, q->right) &&
            istTangensPaar(x->left, q->left, str, false))
            return x->left;
        return nullptr;
    };
    if (TBinTreeNode* aufruf = tangensAufruf(b->left)) {
        // sin(t)*cos(t)^(-1) becomes tan(t), sin(t)^n*cos(t)^(-n) tan(t)^n.
        tokenSetzen(aufruf->left, str);
        linkenTeilbaumHochziehen(b);
        return;
    }
    if (kind(b->left) == K::mal && b->left->right != nullptr) {
        // (A*sin(t))*cos(t)^(-1) becomes A*tan(t).
        if (TBinTreeNode* aufruf = tangensAufruf(b->left->right)) {
            tokenSetzen(aufruf->left, str);
            linkenTeilbaumHochziehen(b);
        }
    }
}

void TSimpTermTree::cotangensEinsetzen(TBinTreeNode*& b, const std::string& str, bool paareMoeglich)
{
    if (paareMoeglich && tangensPaarMoeglich(b, str))
        cotangensEinsetzenWalk(b, str);
}

void TSimpTermTree::cotangensEinsetzenWalk(TBinTreeNode*& b, const std::string& str)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    cotangensEinsetzenWalk(b->left, str);
    cotangensEinsetzenWalk(b->right, str);
    if (kind(b) != K::mal || b->right == nullptr)
        return;

    // The three tests for the power q (the sine in the power) and the
    // factor x after it. Cases 1 and 2 give the call that becomes the
    // cotangent; case 3 takes the sine out of the product in the base of q.
    enum class Fall { keiner, aufruf, potenz, produktBasis };
    auto pruefen = [&](const TBinTreeNode* q, const TBinTreeNode* x) {
        const bool minusEins = tokenIst(q->right, "-1");
        if (minusEins && istTangensPaar(q->left, x, str, true))
            return Fall::aufruf;
        if (kind(x) == K::hoch && gleicheGegenexponenten(x->right, q->right) &&
            istTangensPaar(q->left, x->left, str, true))
            return Fall::potenz;
        if (minusEins && kind(q->left) == K::mal && q->left->right != nullptr &&
            istTangensPaar(q->left->right, x, str, true))
            return Fall::produktBasis;
        return Fall::keiner;
    };
    auto umbenennen = [&](TBinTreeNode* x, Fall fall) {
        TBinTreeNode* aufruf = fall == Fall::potenz ? x->left : x;
        tokenSetzen(aufruf->left, str);
    };

    // The power q is b's left operand, or the last factor of the product
    // there.
    TBinTreeNode* x = b->right;
    TBinTreeNode* q = nullptr;
    if (kind(b->left) == K::hoch)
        q = b->left;
    else if (kind(b->left) == K::mal && b->left->right != nullptr &&
             kind(b->left->right) == K::hoch)
        q = b->left->right;
    if (q == nullptr)
        return;
    const bool qLinks = q == b->left;
    const Fall fall = pruefen(q, x);
    switch (fall) {
    case Fall::aufruf:
    case Fall::potenz:
        // sin(t)^(-1)*cos(t) becomes cot(t), sin(t)^(-n)*cos(t)^n cot(t)^n;
        // (A*sin(t)^(-1))*cos(t) becomes A*cot(t).
        umbenennen(x, fall);
        if (qLinks)
            rechtenTeilbaumHochziehen(b);
        else
            linkenTeilbaumHochziehen(b->left);
        break;
    case Fall::produktBasis:
        // (B*sin(t))^(-1)*cos(t) becomes B^(-1)*cot(t), and
        // (A*(B*sin(t))^(-1))*cos(t) becomes (A*B^(-1))*cot(t).
        linkenTeilbaumHochziehen(q->left);
        umbenennen(x, Fall::aufruf);
        break;
    case Fall::keiner: break;
    }
}

// ---------------------------------------------------------------------------
// Powers of products
// ---------------------------------------------------------------------------

void TSimpTermTree::potenzVerteilen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    potenzVerteilen(b->left);
    potenzVerteilen(b->right);
    long double n = 0;
    if (kind(b) == K::hoch && kind(b->left) == K::mal && istZahl(b->right, n))
        potenzVerteilenKnoten(b);
}

void TSimpTermTree::potenzenZusammenfassen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    potenzenZusammenfassen(b->left);
    potenzenZusammenfassen(b->right);
    if (kind(b) != K::mal || b->right == nullptr || kind(b->left) != K::hoch ||
        kind(b->right) != K::hoch)
        return;
    long double n = 0;
    long double m = 0;
    if (istZahl(b->left->right, n) && istZahl(b->right->right, m) &&
        gleicheZahlen(b->left->right, b->right->right))
        potenzenZusammenfassenKnoten(b);
}
