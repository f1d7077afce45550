// The rules of the simplifier for sums and differences: number folding,
// neutral summands, equal summands, two powers of one numeric base, a
// negative number moved into the operator, the Pythagorean identities, and
// a summand with a reciprocal combined into one quotient.
//
// Each rule routine looks at one node b = L op R whose operands are already
// simplified, applies the first rule that matches and leaves the node alone
// for the rest of the walk.

#include "core/simptermclss.h"

#include "core/simptermclss_intern.h"

#include <cmath>
#include <memory>

using simpintern::istSummeOderDifferenz;

void TSimpTermTree::summeVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    // L + (-3) becomes L - 3.
    if (zahlenInSummeOderDifferenz(b, "-"))
        return;
    TBinTreeNode* L = b->left;
    TBinTreeNode* R = b->right;
    if (tokenIst(L, "0")) {
        rechtenTeilbaumHochziehen(b);
        return;
    }
    if (tokenIst(R, "0")) {
        linkenTeilbaumHochziehen(b);
        return;
    }
    // L + L becomes 2 * L.
    if (equal(L, R)) {
        delete b->left;
        b->left = blattBauen("2");
        tokenSetzen(b, "*");
        return;
    }
    if (kind(L) == TKindOfToken::hoch && kind(R) == TKindOfToken::hoch && equal(L->left, R->left)) {
        gleicheBasisZusammenfassen(b);
        return;
    }
    // L + (-3*x) becomes L - 3*x.
    summeOderDifferenzAbschliessen(b, negativerFaktor(R), true);
}

void TSimpTermTree::differenzVereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    // L - (-3) becomes L + 3.
    if (zahlenInSummeOderDifferenz(b, "+"))
        return;
    TBinTreeNode* L = b->left;
    TBinTreeNode* R = b->right;
    // 0 - R becomes -1 * R.
    if (tokenIst(L, "0")) {
        tokenSetzen(L, "-1");
        tokenSetzen(b, "*");
        return;
    }
    if (tokenIst(R, "0")) {
        linkenTeilbaumHochziehen(b);
        return;
    }
    if (equal(L, R)) {
        durchBlattErsetzen(b, "0");
        return;
    }
    // L - (-3*x) becomes L + 3*x.
    summeOderDifferenzAbschliessen(b, negativerFaktor(R), false);
}

bool TSimpTermTree::zahlenInSummeOderDifferenz(TBinTreeNode*& b, const char* gegenOperator)
{
    TBinTreeNode* R = b->right;
    long double l = 0;
    long double r = 0;
    const bool lZahl = istZahlOderKonstante(b->left, l);
    const bool rZahl = istZahlOderKonstante(R, r);
    if (rZahl && r < 0 && knotenText(R)[0] == '-') {
        vorzeichenEntfernen(R);
        tokenSetzen(b, gegenOperator);
        return true;
    }
    if (lZahl && rZahl) {
        zahlenVerknuepfen(b);
        return true;
    }
    return false;
}

void TSimpTermTree::summeOderDifferenzAbschliessen(TBinTreeNode*& b, TBinTreeNode* N, bool summe)
{
    if (N != nullptr) {
        vorzeichenEntfernen(N);
        tokenSetzen(b, summe ? "-" : "+");
        vereinfachen(b->right);
        return;
    }
    if (pythagorasMitEins(b, summe))
        return;
    if (kind(b->left) == TKindOfToken::mal) {
        long double c = 0;
        if (istNegativeZahl(b->left->left, c))
            pythagorasNegativ(b, summe);
        else
            pythagorasZusammenfassen(b, summe);
        return;
    }
    if (kind(b->right) == TKindOfToken::mal) {
        bruchZusammenfassen(b);
        return;
    }
    pythagorasZusammenfassen(b, summe);
}

// c^m ± c^n with a numeric base c and a numeric difference d = n - m
// becomes (1 ± c^d) * c^m.
void TSimpTermTree::gleicheBasisZusammenfassen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    const TBinTreeNode* L = b->left;
    const TBinTreeNode* R = b->right;
    if (kind(L) != TKindOfToken::hoch || kind(R) != TKindOfToken::hoch)
        return;
    long double g = 0;
    if (!istZahlOderKonstante(L->left, g))
        return;
    TBinTreeNode* D = knotenBauen(teilbaumKopie(R->right), "-", teilbaumKopie(L->right));
    assOrdVer(D);
    const std::unique_ptr<TBinTreeNode> differenz(D);
    long double d = 0;
    if (!istZahlOderKonstante(differenz.get(), d))
        return;
    if (!(g > 0) && d != std::trunc(d))
        return;
    // 1 ± c^d folded as numbers are (exactly for exact ones). A factor
    // that overflows (or 0 to a negative power) has no number text: the
    // sum stays as it is.
    const std::unique_ptr<TBinTreeNode> potenz(zahlVerknuepft(L->left, "^", differenz.get()));
    if (potenz == nullptr)
        return;
    const std::unique_ptr<TBinTreeNode> eins(blattBauen("1"));
    TBinTreeNode* k =
        zahlVerknuepft(eins.get(), kind(b) == TKindOfToken::plus ? "+" : "-", potenz.get());
    if (k == nullptr)
        return;
    TBinTreeNode* neu = knotenBauen(k, "*", teilbaumKopie(L));
    delete b;
    b = neu;
}

// L ± c*v^(-1) becomes z/v when the numerator L*v ± c simplifies to a
// number z.
void TSimpTermTree::bruchZusammenfassen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr ||
        !istSummeOderDifferenz(kind(b)))
        return;
    const TBinTreeNode* L = b->left;
    const TBinTreeNode* R = b->right;
    if (kind(R) != TKindOfToken::mal || R->right == nullptr ||
        kind(R->right) != TKindOfToken::hoch || !tokenIst(R->right->right, "-1"))
        return;
    const TBinTreeNode* c = R->left;
    const TBinTreeNode* v = R->right->left;
    TBinTreeNode* Z = knotenBauen(knotenBauen(teilbaumKopie(L), "*", teilbaumKopie(v)),
                                  knotenText(b), teilbaumKopie(c));
    // Inside a running simplification this keeps an earlier error and the
    // state of the running loop.
    teilbaumVereinfachen(Z);
    const std::unique_ptr<TBinTreeNode> zaehler(Z);
    long double z = 0;
    if (!istZahl(zaehler.get(), z))
        return;
    TBinTreeNode* neu = knotenBauen(teilbaumKopie(zaehler.get()), "/", teilbaumKopie(v));
    delete b;
    b = neu;
}
