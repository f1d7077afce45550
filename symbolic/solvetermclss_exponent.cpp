// Exponential functions: the base of a power whose exponent holds the
// solution variable, the first power law used backwards to split constant
// summands off an exponent, and products and quotients of powers with equal
// exponents combined.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"

#include <memory>

namespace {

using K = TKindOfToken;

} // namespace

bool TSolveTermTree::enthaeltLoesungsVariable(const TBinTreeNode* b) const
{
    if (loesungsVariable == '\0')
        return false;
    TVarSet buchstaben;
    varCount(b, buchstaben);
    return buchstaben.contains(loesungsVariable);
}

bool TSolveTermTree::frei(const TBinTreeNode* b) const
{
    return varCount(b) <= 1 && !enthaeltLoesungsVariable(b);
}

// ---------------------------------------------------------------------------
// The base of an exponential function
// ---------------------------------------------------------------------------

const TBinTreeNode* TSolveTermTree::basisSuchen(const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr || tiefe > maxTermTiefe)
        return nullptr;
    if (kind(b) == K::hoch && varCount(b->right) > 0 && enthaeltLoesungsVariable(b->right) &&
        frei(b->left))
        return b->left;
    if (const TBinTreeNode* links = basisSuchen(b->left, tiefe + 1))
        return links;
    return basisSuchen(b->right, tiefe + 1);
}

TBinTreeNode* TSolveTermTree::basisEinerExponentialfunktion(const TBinTreeNode* t)
{
    const TBinTreeNode* gefunden = basisSuchen(t, 0);
    if (gefunden == nullptr)
        return nullptr;
    TBinTreeNode* basis = gefunden->copy();
    long double wert = 0;
    if (varCount(basis) == 0 && auswerten(basis, 0, wert) == 0 && wert < 0)
        solveFehlerSetzen(fehlerNegativeBasis);
    return basis;
}

// ---------------------------------------------------------------------------
// The first power law backwards
// ---------------------------------------------------------------------------

void TSolveTermTree::exponentenZerlegen(TBinTreeNode*& t)
{
    if (t == nullptr)
        return;
    // Without a known solution variable the first variable of t is taken.
    const char gemerkt = loesungsVariable;
    if (loesungsVariable == '\0') {
        const std::string v = onlyExistingVar(t);
        loesungsVariable = v.empty() ? '\0' : v[0];
    }
    assOrdVer(t);
    exponentenZerlegenWalk(t, 0);
    loesungsVariable = gemerkt;
}

void TSolveTermTree::exponentenZerlegenWalk(TBinTreeNode*& b, int tiefe)
{
    if (b == nullptr || tiefe > maxTermTiefe)
        return;
    exponentenZerlegenWalk(b->left, tiefe + 1);
    exponentenZerlegenWalk(b->right, tiefe + 1);
    if (kind(b) != K::hoch || b->left == nullptr || b->right == nullptr || !frei(b->left))
        return;

    const std::string vorher = text(b);
    // Split the exponent: the free summands along its left chain form c.
    linksAssoziieren(b->right);
    std::unique_ptr<TBinTreeNode> c;
    auto hinzunehmen = [&](const TBinTreeNode* operand, const std::string& zeichen, bool negiert) {
        TBinTreeNode* k = operand->copy();
        if (c == nullptr) {
            if (negiert)
                k = knotenBauen(extendKnoten(-1), "*", k);
            c.reset(k);
        } else {
            c.reset(knotenBauen(c.release(), zeichen, k));
        }
    };
    for (TBinTreeNode* N = b->right;
         N != nullptr && (kind(N) == K::plus || kind(N) == K::minus) && N->right != nullptr &&
         N->left != nullptr;
         N = N->left) {
        if (frei(N->right)) {
            const bool differenz = kind(N) == K::minus;
            hinzunehmen(N->right, differenz ? "-" : "+", differenz);
            delete N->right;
            N->right = blattBauen("0");
        } else if (frei(N->left)) {
            hinzunehmen(N->left, "+", false);
            delete N->left;
            N->left = blattBauen("0");
        }
    }
    if (c == nullptr)
        return;

    simplify(b->right);
    const std::string mitte = text(b);
    TBinTreeNode* exponent = c.release();
    simplify(exponent);
    TBinTreeNode* F = knotenBauen(teilbaumKopie(b->left), "^", exponent);
    const std::string letzter = text(F);
    simplify(F);
    bool ausgewertet = false;
    long double wert = 0;
    if (varCount(F) == 0 && auswerten(F, 0, wert) == 0) {
        delete F;
        F = extendKnoten(wert);
        ausgewertet = true;
    }
    b = knotenBauen(F, "*", b);
    if (ausgewertet)
        vereinfachen(b);
    const std::string nachher = text(b);
    if (nachher != vorher) {
        zeile(vorher + "=" + mitte + "*" + letzter +
              " ((Versuchsweise) Anwendung des 1. Potenzgesetzes a^(b+c)=a^b*a^c)");
        if (ausgewertet)
            zeile("Ggf. Umformung " + vorher + "=" + nachher);
    }
}

// ---------------------------------------------------------------------------
// Powers with equal exponents
// ---------------------------------------------------------------------------

void TSolveTermTree::potenzenMitGleichenExponentenZusammenfassen(TBinTreeNode*& t,
                                                                  bool& geaendert)
{
    geaendert = false;
    if (t == nullptr)
        return;
    // Begun outside a simplification, the walk had no bound of work: on a
    // polynomial of degree 1000 multiplied out it ran for minutes, and with
    // the whole work limit of a simplification still for most of a second.
    // Past the bound of a trial the tree holds error 61.
    versuchBegrenztAusfuehren(maxVersuchsSchritte, [this, &t] { rechtsAssoziierenVereinfachen(t, false); });
    if (!noError())
        return;
    potenzenZusammenfassenWalk(t, geaendert, 0);
}

void TSolveTermTree::potenzenZusammenfassenWalk(TBinTreeNode*& b, bool& geaendert, int tiefe)
{
    if (b == nullptr || tiefe > maxTermTiefe)
        return;
    potenzenZusammenfassenWalk(b->left, geaendert, tiefe + 1);
    potenzenZusammenfassenWalk(b->right, geaendert, tiefe + 1);
    const K art = kind(b);
    if ((art != K::mal && art != K::geteilt) || b->left == nullptr || b->right == nullptr ||
        kind(b->left) != K::hoch || kind(b->right) != K::hoch)
        return;
    const TBinTreeNode* e1 = b->left->right;
    const TBinTreeNode* e2 = b->right->right;
    long double z1 = 0;
    long double z2 = 0;
    const bool gleich = (istZahl(e1, z1) && istZahl(e2, z2)) ? loeserRegel::gleich(z1, z2) : equal(e1, e2);
    if (!gleich)
        return;
    if (art == K::mal) {
        potenzenZusammenfassenKnoten(b);
    } else {
        // a^n/c^n becomes (a/c)^n
        TBinTreeNode* rechts = b->right;
        rechts->left = knotenBauen(teilbaumKopie(b->left->left), "/", rechts->left);
        b->right = nullptr;
        delete b;
        b = rechts;
    }
    geaendert = true;
}
