// Clearing the denominators of an equation: both sides are multiplied by
// the common denominator of the fractions whose denominators hold a
// variable. Values at which a denominator vanishes are dropped later by
// the check by substitution.

#include "symbolic/solvetermclss.h"

#include <memory>

void TSolveTermTree::nennerBeseitigen(TBinTreeNode*& e, bool mitParameter)
{
    if (e == nullptr || e->left == nullptr || e->right == nullptr)
        return;
    std::unique_ptr<TBinTreeNode> D(gemeinsamerNenner(e));
    if (D == nullptr)
        return;
    if (mitParameter && parameter != '\0' && onlyExistingVar(D.get()) == std::string(1, parameter))
        return;
    const std::string T = text(e);
    zeile("Multiplikation der Gleichung " + T);
    zeile("mit " + text(D.get()) + " und Kürzen:");
    multiplizieren(e->left, teilbaumKopie(D.get()));
    multiplizieren(e->right, D.release());
    const std::string geschrieben = gettermstring(e, zahlDarstellung);
    zeile("Man erhält: " + geschrieben);
    simplify(e);
    const std::string neu = text(e);
    if (neu.size() != geschrieben.size())
        zeile("Umformung (ggf. unnötig): " + neu);
}
