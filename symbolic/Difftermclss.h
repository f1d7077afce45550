#pragma once

// The differentiating level of the term tree: replaces the term by its
// derivative with respect to one variable and writes every rule it applies
// (sum, factor, product, quotient, power, chain rule and the derivatives of
// the functions) as a German step line, so that a pupil can follow it.
//
// Calling order: construct with the term text and the variable, build,
// derive, then noError / getErrorText, getterm and diffRegelListe.
//
// Errors: diffTermTreeError is this level's error in the chain of the term
// trees. derive refuses an unusable variable, an empty tree, an equation or
// inequality and a term of more than 100 nodes before it changes anything.

#include "symbolic/solvetermclss.h"

#include <string>

class TImage;

class TDiffTermTree : public TSolveTermTree {
public:
    // The most nodes a term may have to be differentiated.
    static constexpr int maxKnoten = 100;

    // An empty tree for the text s (build parses it) that differentiates
    // with respect to fv (stored in lower case).
    TDiffTermTree(const std::string& s, const std::string& fv, const TOption& pOption,
                  TImage* pImageTree = nullptr, TImage* pImageGraph2D = nullptr);
    ~TDiffTermTree() override;
    TDiffTermTree(const TDiffTermTree&) = delete;
    TDiffTermTree& operator=(const TDiffTermTree&) = delete;

    const char* className() const override { return "TDiffTermTree"; }

    TError diffTermTreeError;
    // The variable of differentiation, lower case.
    std::string funktionsVariable;
    // The step lines of the last derive (TString).
    TListe diffRegelListe;

    // A new tree of the decimal text of the term with a deep copy of the
    // nodes, the same variable, switches, pictures and variable values;
    // everything else as after construction.
    TDiffTermTree* copy() const override;

    std::string ebenenFehlerText() const override;
    bool noError() const override
    {
        return TSolveTermTree::noError() && diffTermTreeError.number == 0;
    }
    void resetError() override;
    // The message of a diffTermTreeError number; empty for 0 and unknown
    // numbers.
    static std::string diffErrorText(int number);

    // Replaces the term by its derivative; the steps go to diffRegelListe.
    void derive(TZahlDarstellung darstellung);
    // derive n times; only the steps of the last derivative remain.
    void derive(int n, TZahlDarstellung darstellung);
    // The derivative of the subtree b as a new subtree (the caller owns it;
    // nullptr for a node it has no rule for). b is not changed; the steps
    // are appended to diffRegelListe. Differentiating a quotient switches
    // quotientInProduktVerwandeln off (derive restores the switches).
    TBinTreeNode* ableitenKnoten(const TBinTreeNode* b);
    // b is a variable other than the variable of differentiation.
    bool istFormvariable(const TBinTreeNode* b) const;
    // The variable of differentiation occurs in b.
    bool enthaeltFunktionsVariable(const TBinTreeNode* b) const;

private:
    void regel(std::string zeile);
    // Sets the number of the first failing input test; true when the input
    // can be differentiated.
    bool ableitungPruefen();
    // True when the term changed.
    bool tangensUmformen();

    // ableitenKnoten with the display text of b when the caller has it
    // already (each rule line shows the texts of the operands, which their
    // own rules show again).
    TBinTreeNode* ableiten(const TBinTreeNode* b, const std::string* bekannterText);
    TBinTreeNode* konstantenAbleitung(const std::string& B);
    TBinTreeNode* summenAbleitung(const TBinTreeNode* b, const std::string& B);
    TBinTreeNode* produktAbleitung(const TBinTreeNode* b, const std::string& B);
    TBinTreeNode* quotientenAbleitung(const TBinTreeNode* b, const std::string& B);
    TBinTreeNode* gekuerzteQuotientenRegel(const TBinTreeNode* u, const std::string& U,
                                           const TBinTreeNode* v);
    TBinTreeNode* potenzAbleitung(const TBinTreeNode* b, const std::string& B);
    TBinTreeNode* potenzAbleiten(const TBinTreeNode* b, const std::string& B);
    TBinTreeNode* funktionsAbleitung(const TBinTreeNode* b, const std::string& B);
    // The derivative of the function of the call b at its argument (the
    // outer derivative), with the lines some functions write first.
    TBinTreeNode* aeussereAbleitung(const TBinTreeNode* b);
    void umkehrRegelText(TKindOfFunction f);
    // outer * inner, with the factors 0 and 1 taken into account; takes both.
    TBinTreeNode* verketten(TBinTreeNode* aussen, TBinTreeNode* innen);
    void quotientenRegelZeile(const std::string& U, const std::string& V);
    // The variable of differentiation occurs as a token in b.
    bool enthaeltVariablenToken(const TBinTreeNode* b) const;

    // Whether the next derivative of the variable itself writes its line.
    bool variablenAbleitungAusgeben = true;
};
