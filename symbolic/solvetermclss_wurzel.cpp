// Root equations: a root summand is moved to one side and both sides are
// squared. Squaring marks the tree, so that the check by substitution
// compares both sides of every solution and drops the extraneous ones.

#include "symbolic/solvetermclss.h"

void TSolveTermTree::wurzelgleichungLoesen(TBinTreeNode*& e)
{
    if (e == nullptr || e->left == nullptr || e->right == nullptr)
        return;
    if (zumQuadrierenBereit(e))
        beideSeitenQuadrieren(e);
}

bool TSolveTermTree::zumQuadrierenBereit(TBinTreeNode*& e)
{
    return (enthaeltWurzelfaktor(e->left) && istBlattNull(e->right)) ||
           (enthaeltWurzelfaktor(e->left) && enthaeltWurzelfaktor(e->right)) ||
           summandIsolieren(e, summandWurzel);
}

void TSolveTermTree::beideSeitenQuadrieren(TBinTreeNode*& e)
{
    TBinTreeNode* L2 = knotenBauen(teilbaumKopie(e->left), "^", blattBauen("2"));
    TBinTreeNode* R2 = knotenBauen(teilbaumKopie(e->right), "^", blattBauen("2"));
    zeile("Beide Seiten werden quadriert: " + text(L2) + "=" + text(R2));
    simplify(L2);
    simplify(R2);
    delete e->left;
    delete e->right;
    e->left = L2;
    e->right = R2;
    zeile(text(e));
    long double w = 0;
    if (!istZahl(e->left, w)) {
        const TOption gespeichert = option;
        option.binomAufloesen = true;
        simplify(e->left);
        simplify(e->right);
        option = gespeichert;
        zeile("Durch Umformen ergibt sich ");
        zeile(text(e));
    }
    quadriert = true;
}
