// Placeholders, to be replaced, for the parts of the simplifier not written
// yet: canonical operand order, association and the normal-form loop,
// multiplying out and factoring out, the Pythagorean and hyperbolic
// identities, the rewriting of roots, tangents and powers, and fractions.
// Each leaves the tree as it is (tests answer false, searches find
// nothing); where a caller needs a result the placeholder gives one with
// the right value: multiplizieren multiplies without distributing.

#include "core/simptermclss.h"

// --- roots, tangents, powers --------------------------------------------------

bool TSimpTermTree::wurzelErsetzen(TBinTreeNode*& /*b*/, bool /*exponentAlsBruch*/)
{
    return false;
}
void TSimpTermTree::wurzelEinsetzen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::tangensErsetzen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::cotangensErsetzen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::tangensHypErsetzen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::cotangensHypErsetzen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::tangensEinsetzen(TBinTreeNode*& /*b*/, const std::string& /*str*/) {}
void TSimpTermTree::cotangensEinsetzen(TBinTreeNode*& /*b*/, const std::string& /*str*/) {}
void TSimpTermTree::potenzVerteilen(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::potenzenZusammenfassen(TBinTreeNode*& /*b*/) {}

// --- fractions ----------------------------------------------------------------------

void TSimpTermTree::inQuotientenUmwandeln(TBinTreeNode*& /*b*/, TExponentenTyp /*typ*/) {}
void TSimpTermTree::inQuotientenUmwandeln(TExponentenTyp typ)
{
    inQuotientenUmwandeln(root, typ);
}
void TSimpTermTree::inProduktUmwandeln(TBinTreeNode*& /*b*/, bool /*ordnen*/) {}
TBinTreeNode* TSimpTermTree::gemeinsamerNenner(const TBinTreeNode* /*b*/)
{
    return nullptr;
}
bool TSimpTermTree::nennerAufnehmen(const TBinTreeNode* /*D*/, const TBinTreeNode* /*N*/,
                                    TBinTreeNode*& P)
{
    P = nullptr;
    return false;
}
// b becomes b * mul, simplified; the summands are not multiplied one by one
// yet. The final version must keep an earlier error (simplify each summand
// with teilbaumVereinfachen).
void TSimpTermTree::multiplizieren(TBinTreeNode*& b, TBinTreeNode* mul)
{
    if (b == nullptr) {
        delete mul;
        return;
    }
    b = knotenBauen(b, "*", mul);
    teilbaumVereinfachen(b);
}
bool TSimpTermTree::inEinenBruchUmgewandelt(TBinTreeNode*& b, bool /*vorherVereinfachen*/)
{
    return b != nullptr && kind(b) == TKindOfToken::geteilt;
}
bool TSimpTermTree::inEinenBruchUmgewandelt(bool vorherVereinfachen)
{
    return inEinenBruchUmgewandelt(root, vorherVereinfachen);
}
void TSimpTermTree::setzeNennerAufEins(TBinTreeNode*& /*b*/) {}

// --- Pythagorean and hyperbolic identities ---------------------------------------

bool TSimpTermTree::istQuadratEinerFunktion(const TBinTreeNode* /*b*/, std::string& /*name*/) const
{
    return false;
}
bool TSimpTermTree::istPythagorasPaar(const TBinTreeNode* /*A*/, const TBinTreeNode* /*B*/,
                                      bool& /*trigonometrisch*/) const
{
    return false;
}
bool TSimpTermTree::istSinusKosinusPaar(const TBinTreeNode* /*A*/, const TBinTreeNode* /*B*/) const
{
    return false;
}
bool TSimpTermTree::istSinusHypKosinusHypPaar(const TBinTreeNode* /*A*/,
                                              const TBinTreeNode* /*B*/) const
{
    return false;
}
void TSimpTermTree::pythagorasZusammenfassen(TBinTreeNode*& /*b*/, bool /*summe*/) {}
void TSimpTermTree::pythagorasNegativ(TBinTreeNode*& /*b*/, bool /*summe*/) {}
bool TSimpTermTree::pythagorasMitEins(TBinTreeNode*& /*b*/, bool /*summe*/)
{
    return false;
}
void TSimpTermTree::pythagorasMitQuotienten(TBinTreeNode*& /*b*/) {}
void TSimpTermTree::hyperbelfunktionenErsetzen(TBinTreeNode*& /*b*/) {}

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
