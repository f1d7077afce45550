// Power equations: c + a*U^n = 0 goes to the power solvers; two powers
// with equal exponents and equal summands on both sides are reduced to an
// equation between their bases, by the parity of the exponent and the
// signs of the factors.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include <cmath>
#include <memory>

// Rewrites an equation e in place or hands it to a solver, writing each step as a line of
// explanation. The equation is first brought to zero and tested for a single power. Failing that,
// one power is isolated on each side and the branch is chosen by comparing the factors and then by
// the kind of exponent. The bases travel down as trees of their own, separate from e, and e
// receives copies of them. Where a reduced equation between the bases results, it is left in e for
// the caller to go on with; erledigt is set where the work ends here.
void TSolveTermTree::potenzgleichungLoesen(TBinTreeNode*& e)
{
    if (e == nullptr)
        return;
    aufNullUmformenUndVereinfachen(e, false);
    potenzgleichungUmgeformtLoesen(e);
}

// Only e->left is examined at first, so the right side must already be 0 on entry.
void TSolveTermTree::potenzgleichungUmgeformtLoesen(TBinTreeNode*& e)
{
    if (e == nullptr)
        return;
    long double c = 0, a = 0, n = 0;
    std::unique_ptr<TBinTreeNode> U;
    const int r = potenzTermErkennen(e->left, c, a, n, U);
    if (r == 0) {
        TBinTreeNode* F = nullptr;
        TBinTreeNode* R = nullptr;
        loesePotenzgleichung(e->left, F, false, R, n, c, a);
        delete F;
        delete R;
        return;
    }
    if (r == 1) {
        loesePotenzgleichungMitTerm(e->left, U.get(), n, c, a);
        return;
    }
    // Marks the length of the explanation before the isolating step; deleteAllN gets it when the
    // two sides turn out not to be comparable powers.
    const int p = solveRegelliste.count();
    if (!summandIsolieren(e, summandPotenz))
        return;
    long double sL = 0, eL = 0, c1 = 0, sR = 0, eR = 0, c2 = 0;
    std::unique_ptr<TBinTreeNode> Ub;
    std::unique_ptr<TBinTreeNode> Vb;
    if (potenzTermErkennen(e->left, sL, c1, eL, Ub) >= 2 ||
        potenzTermErkennen(e->right, sR, c2, eR, Vb) >= 2 || !loeserRegel::gleich(sL, sR)) {
        solveRegelliste.deleteAllN(static_cast<TListe::Word>(p));
        return;
    }
    if (!loeserRegel::koeffizientNull(sL))
        zeile("Von beiden Gleichungsseiten wird zunächst " + zahlText(sL) + " subtrahiert");
    if (!loeserRegel::gleich(eL, eR))
        return;
    zeile("Es handelt sich um eine Potenzgleichung");
    // Ownership leaves the smart pointers because the helpers may replace u and v by larger trees
    // built around them; the deletes below then free whatever roots came back.
    TBinTreeNode* u = Ub.release();
    TBinTreeNode* v = Vb.release();
    if (loeserRegel::gleich(c1, c2))
        potenzenGleicherVorfaktoren(e, u, v, eL, c1);
    else
        potenzenVerschiedenerVorfaktoren(e, u, v, eL, c2, c1);
    delete u;
    delete v;
}

void TSolveTermTree::potenzenGleicherVorfaktoren(TBinTreeNode*& e, const TBinTreeNode* U,
                                                 const TBinTreeNode* V, long double a,
                                                 long double b)
{
    if (!loeserRegel::gleich(b, 1)) {
        zeile("Nach Division der Gleichung durch " + zahlText(b) + " erhält man:");
        // Only the written line is divided, e keeps its factors: 3*U^2=3*V^2 is shown as U^2=V^2
        // by stepping past the product's left operand.
        const TBinTreeNode* l = e->left->right != nullptr && kind(e->left) == TKindOfToken::mal
                                    ? e->left->right
                                    : e->left;
        const TBinTreeNode* r = e->right->right != nullptr && kind(e->right) == TKindOfToken::mal
                                    ? e->right->right
                                    : e->right;
        zeile(text(l) + "=" + text(r));
    }
    if (istGeraderWert(a)) {
        basenBisAufVorzeichenGleich(e, U, V);
        return;
    }
    delete e->left;
    delete e->right;
    e->left = teilbaumKopie(U);
    e->right = teilbaumKopie(V);
    if (istUngeraderWert(a)) {
        zeile("Da die Vorfaktoren gleich und die Exponenten gleich und ungerade sind,");
        zeile("müssen die Basen gleich sein");
    } else {
        zeile("Da die Vorfaktoren gleich und die Exponenten gleich und Brüche sind,");
        zeile("müssen die Basen positiv und gleich sein");
    }
    zeile("Also ergibt sich: " + text(e));
}

void TSolveTermTree::potenzenVerschiedenerVorfaktoren(TBinTreeNode*& e, TBinTreeNode*& U,
                                                      TBinTreeNode*& V, long double a,
                                                      long double c2, long double c1)
{
    if (istGeraderWert(a)) {
        geradePotenzenVerschiedenerVorfaktoren(e, U, V, a, c2, c1);
        return;
    }
    const bool ungerade = istUngeraderWert(a);
    if (!ungerade && c1 * c2 < 0) {
        zeile("Da die Vorfaktoren unterschiedliches Vorzeichen haben und die Exponenten");
        zeile("gebrochen sind, gibt es keine Lösung");
        erledigt = true;
        solveFehlerSetzen(fehlerNichtLoesbar);
        return;
    }
    // An odd power can carry a minus sign inside its base, so factors of opposite sign may pass
    // here; a fractional exponent arrives only when their product is not negative.
    basenGleichSetzen(e, U, V, ungerade, a, c2, c1);
}

void TSolveTermTree::basenGleichSetzen(TBinTreeNode*& e, TBinTreeNode*& U, TBinTreeNode*& V,
                                       bool ungerade, long double a, long double c2,
                                       long double c1)
{
    // fall names the base that takes the minus sign: 1 the left, 2 the right, 0 neither. For
    // -8*U^3=27*V^3 it is 1, and the result is -2*U=3*V.
    int fall = 0;
    if (c1 * c2 >= 0) {
        if (c1 < 0)
            zeile("Die Gleichung wird mit -1 multipliziert");
    } else {
        fall = c1 >= 0 ? 2 : 1;
    }
    // Magnitudes are passed because pow gives NaN for a negative number with a fractional
    // exponent; the signs are carried by fall alone.
    vorfaktorenInKlammerZiehen(U, V, fall, a, std::fabs(c2), std::fabs(c1));
    delete e->left;
    delete e->right;
    e->left = teilbaumKopie(U);
    e->right = teilbaumKopie(V);
    zeile(ungerade ? "Da die Vorfaktoren gleich und die Exponenten gleich und ungerade sind,"
                   : "Da die Vorfaktoren gleich und die Exponenten gleich und gebrochen sind,");
    zeile("müssen die Basen gleich sein");
    zeile("Also ergibt sich: " + text(e));
}

void TSolveTermTree::vorfaktorenInKlammerZiehen(TBinTreeNode*& U, TBinTreeNode*& V, int fall,
                                                long double a, long double k2, long double k1)
{
    // Uses k*U^a = (k^(1/a)*U)^a, so a must not be 0 and k1 and k2 must not be negative. With k=4,
    // a=2 gives the inner factor 2 and a=-2 gives 0.5.
    long double e1 = std::pow(k1, 1 / a);
    if (fall == 1)
        e1 = -e1;
    // The new product takes over the old tree, and through the reference the caller's pointer
    // moves to the new root.
    U = knotenBauen(extendKnoten(e1), "*", U);
    long double e2 = std::pow(k2, 1 / a);
    if (fall == 2)
        e2 = -e2;
    V = knotenBauen(extendKnoten(e2), "*", V);
    std::string kehrwert = zahlText(1 / a);
    std::string exponent = zahlText(a);
    if (a < 0) {
        kehrwert = "(" + kehrwert + ")";
        exponent = "(" + exponent + ")";
    }
    zeile("Die Vorfaktoren werden mit " + kehrwert + " potenziert und unter Berücksichtigung");
    zeile("der Vorzeichen in die Klammer gezogen:");
    zeile("(" + text(U) + ")^" + exponent + "=(" + text(V) + ")^" + exponent);
}

void TSolveTermTree::geradePotenzenVerschiedenerVorfaktoren(TBinTreeNode*& e, TBinTreeNode*& U,
                                                            TBinTreeNode*& V, long double a,
                                                            long double c2, long double c1)
{
    if (c1 * c2 < 0) {
        zeile("Da die Exponenten gerade sind und die Vorfaktoren verschiedenes Vorzeichen haben,");
        zeile("gibt es keine Lösung");
        erledigt = true;
        return;
    }
    if (c1 < 0)
        zeile("Die Gleichung wird mit -1 multipliziert");
    // An equal sign on both sides cancels, so fall is 0: -4*U^2=-9*V^2 becomes (2*U)^2=(3*V)^2.
    vorfaktorenInKlammerZiehen(U, V, 0, a, std::fabs(c2), std::fabs(c1));
    basenBisAufVorzeichenGleich(e, U, V);
}

void TSolveTermTree::basenBisAufVorzeichenGleich(TBinTreeNode*& e, const TBinTreeNode* U,
                                                 const TBinTreeNode* V)
{
    zeile("Da die Vorfaktoren gleich und die Exponenten gleich und gerade sind,");
    zeile("müssen die Basen bis auf das Vorzeichen gleich sein.");
    // The case -U=V is solved at once on a separate tree, leaving e untouched until the second
    // case.
    TBinTreeNode* W = knotenBauen(extendKnoten(-1), "*", teilbaumKopie(U));
    zeile("1. Fall (unterschiedliche Vorzeichen): " + text(W) + "=" + text(V));
    W = knotenBauen(W, "-", teilbaumKopie(V));
    zeile("Subtraktion von " + text(V) + " auf beiden Seiten der Gleichung:");
    zeile(text(W) + "=0");
    untersucheGleichung(W, true);
    delete W;
    // Clears the error and the finished mark the first case may have left, which would otherwise
    // carry over to the second.
    resetError();
    erledigt = false;

    zeile("2. Fall (gleiche Vorzeichen): " + text(U) + "=" + text(V));
    zeile("Subtraktion von " + text(V) + " auf beiden Seiten der Gleichung:");
    // The case U=V is not solved here: e becomes U-V=0.
    TBinTreeNode* links = knotenBauen(teilbaumKopie(U), "-", teilbaumKopie(V));
    delete e->left;
    delete e->right;
    e->left = links;
    e->right = blattBauen("0");
    const std::string vorher = text(e);
    zeile(vorher);
    simplify(e->left);
    const std::string nachher = text(e);
    // The simplified form is written only if its text differs, so no line appears twice.
    if (nachher != vorher)
        zeile("Evtl. Umformung: " + nachher);
}
