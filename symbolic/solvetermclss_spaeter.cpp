// Placeholders, to be replaced, for the solvers this program does not have
// yet: the transforming solvers (denominators, powers, exponential and root
// equations, function equations), the closed solvers of the polynomial
// kinds and the branch of equations with a parameter.
//
// A transforming solver that is missing leaves the equation as it is, so
// the dispatcher goes on to the closed solver of the kind. A closed solver
// that is missing reports, in solving mode, that the kind cannot be solved
// (error 60) instead of an empty solution set; in factor mode it finds no
// factors, which gives error 7.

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

bool TSolveTermTree::loeseLineareGleichung(const TBinTreeNode* /*t*/, TBinTreeNode*& /*F*/,
                                           TBinTreeNode*& /*R*/, long double /*b*/,
                                           long double /*c*/)
{
    loeserFehlt();
    return false;
}

bool TSolveTermTree::loesePotenzgleichung(const TBinTreeNode* /*t*/, TBinTreeNode*& /*F*/,
                                          bool /*mitFaktoren*/, TBinTreeNode*& /*R*/,
                                          long double /*n*/, long double /*c*/, long double /*a*/)
{
    loeserFehlt();
    return false;
}

void TSolveTermTree::loesePotenzgleichungMitTerm(const TBinTreeNode* /*t*/,
                                                 const TBinTreeNode* /*X*/, long double /*n*/,
                                                 long double /*c*/, long double /*a*/)
{
    loeserFehlt();
}

bool TSolveTermTree::loeseQuadratischeGleichung(const TBinTreeNode* /*t*/, TBinTreeNode*& /*F*/,
                                                bool /*loesen*/, TBinTreeNode*& /*R*/,
                                                long double /*c*/, long double /*b*/,
                                                long double /*a*/)
{
    loeserFehlt();
    return false;
}

void TSolveTermTree::loeseQuadratischMitSubstitution(const TBinTreeNode* /*t*/,
                                                     const TBinTreeNode* /*X*/, long double /*c*/,
                                                     long double /*b*/, long double /*a*/)
{
    loeserFehlt();
}

void TSolveTermTree::loeseBiquadratischMitTerm(const TBinTreeNode* /*t*/, const TBinTreeNode* /*X*/,
                                               long double /*n*/, long double /*c*/,
                                               long double /*b*/, long double /*a*/)
{
    loeserFehlt();
}

bool TSolveTermTree::loeseBiquadratischeGleichung(const TBinTreeNode* /*t*/, TBinTreeNode*& /*F*/,
                                                  bool /*mitFaktoren*/, TBinTreeNode*& /*R*/,
                                                  long double /*n*/, long double /*c*/,
                                                  long double /*b*/, long double /*a*/)
{
    loeserFehlt();
    return false;
}

bool TSolveTermTree::nullstelleDurchProbieren(const TBinTreeNode* /*t*/, TBinTreeNode*& /*F*/,
                                              TBinTreeNode*& /*R*/)
{
    loeserFehlt();
    return false;
}
