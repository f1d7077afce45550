// Placeholders, to be replaced, for the solvers this program does not have
// yet: the transforming solvers (denominators, powers, exponential and root
// equations, function equations) and the branch of equations with a
// parameter.
//
// A transforming solver that is missing leaves the equation as it is, so
// the dispatcher goes on to the closed solver of the kind. The missing
// parameter branch reports, in solving mode, that the kind cannot be solved
// (error 60) instead of an empty solution set.

#include "symbolic/solvetermclss.h"

void TSolveTermTree::nennerBeseitigen(TBinTreeNode*& /*e*/) {}
void TSolveTermTree::potenzgleichungLoesen(TBinTreeNode*& /*e*/) {}
void TSolveTermTree::exponentialgleichungLoesen(TBinTreeNode*& /*e*/) {}
void TSolveTermTree::wurzelgleichungLoesen(TBinTreeNode*& /*e*/) {}
void TSolveTermTree::funktionsgleichungLoesen(TBinTreeNode*& /*e*/) {}

void TSolveTermTree::loeseMitParameter(TBinTreeNode*& /*t*/)
{
    loeserFehlt();
}
