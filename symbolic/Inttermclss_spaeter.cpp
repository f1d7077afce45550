// Placeholders, to be replaced, for the rules of the antiderivative this
// program does not have yet: rational integrands, reciprocals of the angle
// and hyperbolic functions, the inverse-function forms, root integrals and
// squares of angle functions.
//
// A recogniser that is missing finds nothing (nullptr, no error), so the
// dispatcher goes on to the next rule. The missing rule for rational
// integrands, which the dispatcher reaches as the last resort for
// quotients and powers -1, reports that the integrand cannot be integrated
// by these rules (error 6).

#include "symbolic/Inttermclss.h"

TIntTermTree::TArcusForm TIntTermTree::arcusFormErkennen(const TBinTreeNode* /*b*/)
{
    return TArcusForm::keine;
}

TBinTreeNode* TIntTermTree::rationaleFunktion(TBinTreeNode*& /*b*/)
{
    intFehler(fehlerKeineAufleitung);
    return nullptr;
}

TBinTreeNode* TIntTermTree::wurzelIntegral(TBinTreeNode*& /*b*/)
{
    return nullptr;
}

TBinTreeNode* TIntTermTree::kehrwertWinkelfunktion(TBinTreeNode*& /*b*/)
{
    return nullptr;
}

TBinTreeNode* TIntTermTree::kehrwertCosh(TBinTreeNode*& /*b*/)
{
    return nullptr;
}

TBinTreeNode* TIntTermTree::arcusVonKehrwert(TBinTreeNode*& /*b*/)
{
    return nullptr;
}

TBinTreeNode* TIntTermTree::quadratWinkelfunktion(TBinTreeNode*& /*b*/)
{
    return nullptr;
}
