// Placeholders for the operator rules until they are written: each leaves
// its node unchanged, so the simplifier runs and changes nothing it has no
// rule for. Each block is deleted when the file named in its heading holds
// the rules.

#include "core/simptermclss.h"

// --- sums and differences (simptermclss_summen.cpp) ---------------------------

void TSimpTermTree::summeVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::differenzVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::gleicheBasisZusammenfassen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::bruchZusammenfassen(TBinTreeNode*& /*b*/) {}

// --- products and quotients (simptermclss_produkte.cpp) -----------------------

void TSimpTermTree::produktVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::quotientVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::potenzenImProduktVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::zahlfaktorenZusammenfassen(TBinTreeNode*& /*b*/, long double /*l*/,
                                               long double /*r*/)
{
}
void TSimpTermTree::kehrwertKoeffizientKuerzen(TBinTreeNode*& /*b*/) {}

// --- powers (simptermclss_potenzen.cpp) ----------------------------------------

void TSimpTermTree::potenzVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::ePotenzVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::potenzMitLnExponent(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::binomischeFormelnAnwenden(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::binomEntwickeln(TBinTreeNode*& /*b*/) {}

// --- function calls (simptermclss_funktionen.cpp) ----------------------------

void TSimpTermTree::funktionVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::umkehrfunktionAufheben(TBinTreeNode*& /*b*/, TKindOfFunction /*innen*/) {}
void TSimpTermTree::funktionswertBerechnen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::lnVereinfachen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::betragVereinfachen(TBinTreeNode*& /*b*/) {}
