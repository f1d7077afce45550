// Placeholder, to be replaced, for the branch of equations with a
// parameter: in solving mode it reports that the kind cannot be solved
// (error 60) instead of an empty solution set.

#include "symbolic/solvetermclss.h"

void TSolveTermTree::loeseMitParameter(TBinTreeNode*& /*t*/)
{
    loeserFehlt();
}
