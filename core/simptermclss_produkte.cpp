// The rules of the simplifier for products and quotients: number folding,
// neutral and absorbing factors, number factors merged, equal factors and
// powers of one base combined, products of abs calls, and the trivial
// quotients.
//
// Each rule routine looks at one node b = L op R whose operands are already
// simplified, applies the first rule that matches and leaves the node alone
// for the rest of the walk.

#include "core/simptermclss.h"

#include "core/simptermclss_intern.h"

#include <cmath>
#include <cstdint>

using simpintern::istProduktOderQuotient;

void TSimpTermTree::produktVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    TBinTreeNode* L = b->left;
    TBinTreeNode* R = b->right;
    long double l = 0;
    long double r = 0;
    const bool lZahl = istZahlOderKonstante(L, l);
    const bool rZahl = istZahlOderKonstante(R, r);

    if (lZahl && rZahl) {
        zahlenVerknuepfen(b);
        return;
    }
    // Only a factor that is 0 makes the product 0; a tiny number leaf is a
    // value.
    if ((lZahl && l == 0) || (rZahl && r == 0)) {
        durchBlattErsetzen(b, "0");
        return;
    }
    if (lZahl && zahlIst(L, 1)) {
        rechtenTeilbaumHochziehen(b);
        return;
    }
    // 2*(3*x) becomes 6*x, 2*(3/x) becomes 6/x.
    long double rl = 0;
    if (lZahl && istProduktOderQuotient(kind(R)) && istZahlOderKonstante(R->left, rl)) {
        zahlfaktorenZusammenfassen(b, l, rl);
        return;
    }
    if (rZahl && zahlIst(R, 1)) {
        linkenTeilbaumHochziehen(b);
        return;
    }
    // L*L becomes L^2.
    if (equal(L, R)) {
        tokenSetzen(b, "^");
        delete b->right;
        b->right = blattBauen("2");
        return;
    }
    // abs(u)*abs(v) becomes abs(u*v).
    if (istFunktion(L, TKindOfFunction::abs) && istFunktion(R, TKindOfFunction::abs)) {
        L->right = knotenBauen(L->right, "*", teilbaumKopie(R->right));
        b->left = nullptr;
        delete b;
        b = L;
        vereinfachen(b->right);
        return;
    }
    potenzenImProduktVereinfachen(b);
}

void TSimpTermTree::faktorBleibtVorPotenz(TBinTreeNode*& b, bool gleicherRechts, const char* summand)
{
    TBinTreeNode* L = b->left;
    TBinTreeNode*& c = gleicherRechts ? L->left : L->right;
    TBinTreeNode* faktor = c;
    c = nullptr;
    delete L;
    b->left = faktor;
    b->right->right = knotenBauen(b->right->right, "+", blattBauen(summand));
    vereinfachen(b);
}

void TSimpTermTree::potenzenImProduktVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    TBinTreeNode* L = b->left;
    TBinTreeNode* R = b->right;
    const bool lPotenz = kind(L) == TKindOfToken::hoch;
    const bool rPotenz = kind(R) == TKindOfToken::hoch;

    // u * sqrt3(u)^n with a negative whole n becomes sqrt3(u)^(3+n), as u is
    // the cube of its cube root ((c*u) * sqrt3(u)^n becomes
    // c * sqrt3(u)^(3+n)): x/sqrt3(x)^2 is sqrt3(x).
    std::int64_t n = 0;
    if (rPotenz && istFunktion(R->left, TKindOfFunction::sqrt3) && R->left->right != nullptr &&
        istNegativeGanzeZahl(R->right, n)) {
        const TBinTreeNode* u = R->left->right;
        if (equal(L, u)) {
            potenzNimmtProduktAuf(b, b->right, blattBauen("3"));
            return;
        }
        if (kind(L) == TKindOfToken::mal && L->left != nullptr &&
            (equal(L->right, u) || equal(L->left, u))) {
            faktorBleibtVorPotenz(b, equal(L->right, u), "3");
            return;
        }
    }
    if (lPotenz && istFunktion(L->left, TKindOfFunction::sqrt3) && L->left->right != nullptr &&
        istNegativeGanzeZahl(L->right, n) && equal(L->left->right, R)) {
        potenzNimmtProduktAuf(b, b->left, blattBauen("3"));
        return;
    }
    // x * x^n becomes x^(1+n); the factor -1 is left alone.
    if (rPotenz && equal(R->left, L) && !tokenIst(L, "-1")) {
        potenzNimmtProduktAuf(b, b->right, blattBauen("1"));
        return;
    }
    // abs(u) * abs(v)^(-1) becomes abs(u*v^(-1)).
    if (rPotenz && tokenIst(R->right, "-1") && istFunktion(L, TKindOfFunction::abs) &&
        istFunktion(R->left, TKindOfFunction::abs)) {
        TBinTreeNode* betragV = R->left;
        R->left = betragV->right;
        betragV->right = nullptr;
        delete betragV;
        L->right = knotenBauen(L->right, "*", R);
        b->left = nullptr;
        b->right = nullptr;
        delete b;
        b = L;
        return;
    }
    if (lPotenz && rPotenz) {
        // x^a * x^c becomes x^(a+c).
        if (equal(L->left, R->left)) {
            potenzNimmtProduktAuf(b, b->right, teilbaumKopie(L->right));
        } else if (equal(L->right, R->right) && richtungLesen()) {
            // a^n * c^n becomes (a*c)^n in the passes that collect.
            potenzenZusammenfassenKnoten(b);
        }
        return;
    }
    // (c*x) * x^n and (x*c) * x^n become c * x^(n+1).
    if (kind(L) == TKindOfToken::mal && rPotenz && L->left != nullptr &&
        (equal(R->left, L->right) || equal(R->left, L->left))) {
        faktorBleibtVorPotenz(b, equal(R->left, L->right), "1");
        return;
    }
    // x^n * x becomes x^(1+n).
    if (lPotenz && equal(L->left, R)) {
        potenzNimmtProduktAuf(b, b->left, blattBauen("1"));
        return;
    }
    if (rPotenz && tokenIst(R->right, "-1"))
        kehrwertKoeffizientKuerzen(b);
}

void TSimpTermTree::potenzNimmtProduktAuf(TBinTreeNode*& b, TBinTreeNode*& p,
                                          TBinTreeNode* summand)
{
    TBinTreeNode* potenz = p;
    potenz->right = knotenBauen(summand, "+", potenz->right);
    p = nullptr;
    delete b;
    b = potenz;
    vereinfachen(b);
}

void TSimpTermTree::zahlfaktorenZusammenfassen(TBinTreeNode*& b, long double l, long double r)
{
    if (b == nullptr || b->right == nullptr || b->right->left == nullptr)
        return;
    (void)l;
    (void)r;
    TBinTreeNode* R = b->right;
    // folded as two numbers are (exactly for exact ones); an overflowing
    // product has no number text: it is reported.
    TBinTreeNode* neu = zahlVerknuepft(b->left, "*", R->left);
    if (neu == nullptr) {
        // (with genaueQuotienten a fold whose value no leaf holds stays
        // unfolded: no overflow)
        if (!genaueQuotienten || zahlUeberlauf(b->left, "*", R->left))
            simpFehlerSetzen(9);
        return;
    }
    delete R->left;
    R->left = neu;
    rechtenTeilbaumHochziehen(b);
}

// l * (m*X)^(-1) becomes (l/m) * X^(-1).
void TSimpTermTree::kehrwertKoeffizientKuerzen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    TBinTreeNode* R = b->right;
    TBinTreeNode* basis = R->left;
    long double l = 0;
    long double m = 0;
    if (!istZahlOderKonstante(b->left, l) || basis == nullptr ||
        kind(basis) != TKindOfToken::mal || !istZahlOderKonstante(basis->left, m))
        return;
    // A zero coefficient m cannot be divided out (the walk folds 0*X to 0
    // before; this guards a tree built otherwise).
    if (m == 0)
        return;
    (void)l;
    TBinTreeNode* quotient = zahlVerknuepft(b->left, "/", basis->left);
    if (quotient == nullptr) {
        if (!genaueQuotienten || zahlUeberlauf(b->left, "/", basis->left))
            simpFehlerSetzen(9);
        return;
    }
    delete b->left;
    b->left = quotient;
    rechtenTeilbaumHochziehen(R->left);
}

void TSimpTermTree::quotientVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    long double l = 0;
    long double r = 0;
    if (istZahlOderKonstante(b->left, l) && istZahlOderKonstante(b->right, r)) {
        zahlenVerknuepfen(b);
        return;
    }
    if (tokenIst(b->left, "0")) {
        durchBlattErsetzen(b, "0");
        return;
    }
    if (tokenIst(b->right, "1")) {
        linkenTeilbaumHochziehen(b);
        return;
    }
    if (equal(b->left, b->right)) {
        durchBlattErsetzen(b, "1");
        return;
    }
    // u / sqrt3(u)^k with a whole k from 1 to 3 becomes sqrt3(u)^(3-k).
    const TBinTreeNode* R = b->right;
    std::int64_t k = 1;
    const TBinTreeNode* wurzel = istFunktion(R, TKindOfFunction::sqrt3) ? R
                                 : kind(R) == TKindOfToken::hoch && istPositiveGanzeZahl(R->right, k)
                                     ? R->left
                                     : nullptr;
    if (wurzel != nullptr && istFunktion(wurzel, TKindOfFunction::sqrt3) && k <= 3 &&
        wurzel->right != nullptr && equal(b->left, wurzel->right)) {
        TBinTreeNode* neu = k == 3 ? blattBauen("1")
                            : k == 2
                                ? teilbaumKopie(wurzel)
                                : knotenBauen(teilbaumKopie(wurzel), "^", blattBauen("2"));
        delete b;
        b = neu;
    }
}
