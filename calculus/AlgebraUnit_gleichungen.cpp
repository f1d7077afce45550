// Preparing a solve on the algebra tab: the fresh copy, the result line for
// an error state, and the check of the solution variable and parameter.

#include "calculus/AlgebraUnit.h"

// Solves on a copy, so the transformations of the solver leave the entered tree as it was typed;
// only gradDifferenz is written to that tree itself.
void TAlgebraMethoden::loesen(bool mitParameter)
{
    // Has to come before copy(), since the limit is set on the entered tree while solve runs on
    // the copy.
    termTree->gradDifferenz = maxGradDifferenz;
    // reset destroys the previous copy together with its solveRegelliste, so no reference into the
    // old tree may be kept across a call.
    vereinfachterTermTree.reset(termTree->copy());
    vereinfachterTermTree->option.trigPythagorasAnwenden = false;
    vereinfachterTermTree->zahlDarstellung = zahlDarstellung;
    vereinfachterTermTree->solve(mitParameter, zahlDarstellung);
}

void TAlgebraMethoden::anzeigen(TSolveTermTree& t, const std::string& aus)
{
    // A finished result text takes precedence; the error number is looked at only when aus is
    // empty.
    if (!aus.empty()) {
        ergebnis(aus);
        return;
    }
    switch (t.solveTermTreeError.number) {
    case TSolveTermTree::fehlerAllgemeingueltig:
        ergebnis("Die Gleichung ist in ihrem Definitionsbereich allgemeingültig");
        // (where that is not every number, what it leaves out)
        if (!t.definitionsBedingungen.empty())
            ergebnis("Sie gilt für alle " + std::string(1, t.loesungsVariable) + " mit " +
                     t.bedingungenText());
        break;
    case TSolveTermTree::fehlerUnzulaessigerTermtyp:
        ergebnis("Für diese Gleichung sind keine (vollständigen) Lösungsverfahren implementiert.");
        // Drops the steps gathered so far, so that no partial worked solution stands beside the
        // refusal.
        t.solveRegelliste.clear();
        break;
    default:
        ergebnis(t.getErrorText());
        break;
    }
}

// mitparameter works both ways: on entry true demands a parameter, on return it tells whether one
// was found. For a*x with variable "x" and false on entry, the two letters pass, the loop finds
// 'a', and mitparameter comes back true. A refusal leaves loesungsVariable and parameter of t
// untouched.
bool TAlgebraMethoden::variableUndParameter(TSolveTermTree& t, const std::string& variable, bool& mitparameter)
{
    TVarSet buchstaben;
    const int anzahl = t.varCount(buchstaben);
    if (variable.empty()) {
        melden("Es wurde keine Lösungs- bzw. Funktionsvariable angegeben");
        return false;
    }
    // size() counts bytes, so a letter that UTF-8 writes with two bytes is refused here as well.
    if (variable.size() >= 2) {
        melden("Unzulässige Lösungs- bzw. Funktionsvariablenbezeichnung");
        return false;
    }
    const char v = variable[0];
    if (mitparameter && !buchstaben.contains(v)) {
        melden("Die festgelegte Lösungs- bzw. Funktionsvariable kommt im eingegebenen Term/in der eingegebenen "
               "Gleichung nicht vor");
        return false;
    }
    if (mitparameter && anzahl != 2) {
        melden("Im Term müssen genau eine Lösungs- bzw. Funktionsvariable und genau ein Parameter vorkommen");
        return false;
    }
    if (!mitparameter && anzahl > 2) {
        melden("Im Term dürfen nur die Funktionsvariable und wahlweise ein Parameter vorkommen");
        return false;
    }
    // '\0' stands for "no parameter", both here and in t.parameter.
    char kandidat = '\0';
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != v && buchstaben.contains(c)) {
            kandidat = c;
            mitparameter = true;
        }
    t.loesungsVariable = v;
    t.parameter = mitparameter ? kandidat : '\0';
    return true;
}
