// Placeholders, to be replaced, for the parts of the simplifier not written
// yet: canonical operand order, association and the normal-form loop,
// multiplying out and factoring out, the Pythagorean and hyperbolic
// identities, the rewriting of roots, tangents and powers, and fractions.
// Each leaves the tree as it is (tests answer false, searches find
// nothing); where a caller needs a result the placeholder gives one with
// the right value: multiplizieren multiplies without distributing.

#include "core/simptermclss.h"

// --- association and normal form -------------------------------------------------

void TSimpTermTree::linksAssoziieren(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::rechtsAssoziierenVereinfachen(TBinTreeNode*& /*b*/, bool /*ausklammern*/) {}
void TSimpTermTree::assOrdVer(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::assOrdVer()
{
    assOrdVer(root);
}
void TSimpTermTree::aufNormalform(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::aufNormalform()
{
    aufNormalform(root);
}

// --- canonical operand order --------------------------------------------------------

void TSimpTermTree::operandenOrdnen(TBinTreeNode*& /*b*/) {}
bool TSimpTermTree::kommtVor(const TBinTreeNode* /*x*/, const TBinTreeNode* /*y*/, int /*tiefeX*/,
                             int /*tiefeY*/)
{
    return false;
}
bool TSimpTermTree::potenzVorProdukt(const TBinTreeNode* /*p*/, const TBinTreeNode* /*m*/,
                                     int /*tiefeP*/, int /*tiefeM*/)
{
    return false;
}

// --- multiplying out and factoring out ----------------------------------------------

void TSimpTermTree::produkteAusmultiplizieren(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::gemeinsameFaktorenAusklammern(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::gemeinsameFaktorenSuchen(TBinTreeNode* /*b*/, TBinTreeNode*& F)
{
    F = nullptr;
}
