// Absolute-value equations: abs(X) = s by the two cases X = s and X = -s,
// and equations with an abs term on each side by the cases "arguments
// equal" and "arguments opposite".

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"

#include <memory>

namespace {

using F = TKindOfFunction;

} // namespace

// Equations with absolute values are split into cases whose results end up in the solution list or
// the error state, while erledigt tells whether anything is left to solve. This method expects
// a*abs(X)+c=0 with a not 0 and enters s and -s directly, so the values solve the equation only
// where X is the bare variable. The next one hands each case to untersucheGleichung or back
// through T, and the last one solves both of its cases itself.
void TSolveTermTree::loeseBetragsgleichung(const TBinTreeNode* X, long double c, long double a)
{
    // For 2*abs(X)-6=0, c=-6 and a=2 give s=3, so 3 and -3 are entered; c=0 gives a single
    // solution.
    const long double s = -c / a;
    zeile("Die evtl. umgeformte Betragsgleichung lautet: abs(" + text(X) + ")=" + zahlText(s));
    if (s >= 0) {
        // The list owns the object only if insert accepts it; a rejected one has to be deleted
        // here.
        auto* x = new TExtended(s, loesungsToleranzBei(s));
        if (!loesungsListe.insert(x))
            delete x;
        zeile("Eine Lösung ist: " + zahlText(s));
        if (s > 0) {
            zeile("Es existieren 2 Lösungen, die sich durch das Vorzeichen unterscheiden");
            auto* y = new TExtended(-s, loesungsToleranzBei(s));
            if (!loesungsListe.insert(y))
                delete y;
            zeile("Also ist die weitere Lösung: " + zahlText(-s));
        }
    } else {
        zeile("Da ein Betrag nicht negativ ist, gibt es keine Lösung");
        solveFehlerSetzen(fehlerNichtLoesbar);
    }
    erledigt = true;
}

// Solves the first case itself and leaves the second in T for further solving. With
// 2*abs(x-1)-6=0, s is 3: x-1-3 is examined here, and T becomes (x-1)-(-3).
void TSolveTermTree::loeseBetragsgleichungMitTerm(TBinTreeNode*& T, const TBinTreeNode* X,
                                                  long double c, long double a)
{
    const long double s = -c / a;
    // The copy keeps the argument usable after T is deleted, even if X points into T.
    const std::unique_ptr<TBinTreeNode> argument(teilbaumKopie(X));
    const std::string Xt = text(X);
    zeile("Die evtl. umgeformte Betragsgleichung lautet: abs(" + Xt + ")=" + zahlText(s));
    if (s == 0) {
        zeile("Da der Betrag 0 ist, muss das Argument auch 0 sein");
        zeile("Es folgt: " + Xt + "=0");
        delete T;
        T = knotenBauen(teilbaumKopie(argument.get()), "-", blattBauen("0"));
    } else if (s > 0) {
        zeile("1. Fall: " + Xt + "=" + zahlText(s));
        TBinTreeNode* u = knotenBauen(teilbaumKopie(argument.get()), "-", extendKnoten(s));
        untersucheGleichung(u, true);
        delete u;
        // An error from the first case must not carry over to the second, and erledigt has to be
        // false again because T still holds an open equation.
        resetError();
        erledigt = false;
        delete T;
        T = knotenBauen(teilbaumKopie(argument.get()), "-", extendKnoten(-s));
        zeile("2. Fall: " + Xt + "=" + zahlText(-s));
    } else {
        zeile("Da ein Betrag nicht negativ ist, gibt es keine Lösung");
        erledigt = true;
        solveFehlerSetzen(fehlerNichtLoesbar);
    }
}

// Needs an abs term on the right. If either side does not fit, it returns with erledigt unchanged,
// though both sides are already simplified.
void TSolveTermTree::loeseBetragsGleichheit(TBinTreeNode*& e)
{
    simplify(e->left);
    simplify(e->right);
    zeile("Die evtl. umgeformte Gleichung lautet: " + text(e));
    long double c2 = 0, a2 = 0;
    std::unique_ptr<TBinTreeNode> aufrufR, Z;
    F sorteR = F::keine;
    if (funktionTermErkennen(e->right, c2, a2, aufrufR, Z, sorteR) >= 2 || sorteR != F::abs)
        return;
    long double c1 = 0, a1 = 0, ex = 0;
    std::unique_ptr<TBinTreeNode> aufrufL, W, V;
    F sorteL = F::keine;
    std::unique_ptr<TBinTreeNode> K;
    bool betragsVariante = false;
    // Equal constants on both sides cancel, so only the terms without them need comparing.
    if (funktionTermErkennen(e->left, c1, a1, aufrufL, W, sorteL) < 2 && loeserRegel::gleich(c1, c2)) {
        if (sorteL != F::abs)
            K = std::move(aufrufL);
        else
            betragsVariante = true;
    } else if (potenzTermErkennen(e->left, c1, a1, ex, V) < 2 && loeserRegel::gleich(c1, c2)) {
        K.reset(loeserRegel::gleich(ex, 1)
                    ? V.release()
                    : knotenBauen(V.release(), "^", extendKnoten(ex)));
    } else {
        long double b = 0, c = 0;
        if (!linearErkennen(e->left, b, c))
            return;
        a1 = b;
        K.reset(teilbaumKopie(e->left));
    }
    if (betragsVariante) {
        if (a1 * a2 < 0) {
            zeile("Die Gleichung ist nicht lösbar, da Beträge nicht negativ sind");
            erledigt = true;
            solveFehlerSetzen(fehlerNichtLoesbar);
            return;
        }
        // Multiplying both sides by -1 keeps the equation: -2*abs(W)=-3*abs(Z) becomes
        // 2*abs(W)=3*abs(Z).
        if (a1 < 0 && a2 < 0) {
            a1 = -a1;
            a2 = -a2;
        }
        if (loeserRegel::gleich(a1, 1)) {
            K.reset(teilbaumKopie(W.get()));
        } else {
            zeile("Der Vorfaktor " + zahlText(a1) + " wird in die Klammer gezogen");
            // A positive factor may move inside the bars: 2*abs(x+1) equals abs(2*(x+1)).
            TBinTreeNode* k = knotenBauen(extendKnoten(a1), "*", teilbaumKopie(W.get()));
            simplify(k);
            K.reset(k);
        }
    } else if (a1 < 0 && a2 < 0) {
        a1 = -a1;
        a2 = -a2;
    }

    const std::string P = text(e->left) + " und " + text(e->right);
    std::unique_ptr<TBinTreeNode> M;
    if (!loeserRegel::gleich(a2, 1) && a2 > 0) {
        zeile("Der Vorfaktor " + zahlText(a2) + " wird in die Klammer gezogen");
        TBinTreeNode* m = knotenBauen(extendKnoten(a2), "*", teilbaumKopie(Z.get()));
        simplify(m);
        M.reset(m);
    } else {
        M.reset(teilbaumKopie(Z.get()));
    }
    // Turns a case that holds identically into a one-sided result, chosen by the sign of a1*a2.
    // For x=abs(x) the product is 1 and the non-negative numbers remain; for x=-abs(x) it is -1
    // and the non-positive ones do.
    auto allgemeingueltig = [&]() {
        if (solveTermTreeError.number != fehlerAllgemeingueltig)
            return false;
        solveTermTreeError = TError{};
        if (a1 * a2 <= 0) {
            solveFehlerSetzen(fehlerAlleNichtPositiven);
            zeile("Diese Gleichung ist allgemeingültig. Wegen der verschiedenen Vorzeichen bei " +
                  P);
            zeile("lösen nur negative Zahlen und 0 die Ausgangsgleichung");
        } else {
            solveFehlerSetzen(fehlerAlleNichtNegativen);
            zeile("Diese Gleichung ist allgemeingültig. Wegen der gleichen Vorzeichen bei " + P);
            zeile("lösen nur nicht negative Zahlen die Ausgangsgleichung");
        }
        erledigt = true;
        return true;
    };
    zeile("1. Fall - die Argumente sind gleich: " + text(K.get()) + "=" + text(M.get()));
    {
        TBinTreeNode* u = knotenBauen(teilbaumKopie(K.get()), "-", teilbaumKopie(M.get()));
        untersucheGleichung(u, true);
        delete u;
    }
    if (allgemeingueltig())
        return;
    resetError();
    erledigt = false;
    {
        // simplify may replace the node it is given, so M releases the tree first and takes back
        // whatever pointer results.
        TBinTreeNode* m = knotenBauen(extendKnoten(-1), "*", M.release());
        simplify(m);
        M.reset(m);
    }
    zeile("2. Fall - die Argumente sind entgegengesetzt gleich: " + text(K.get()) + "=" +
          text(M.get()));
    {
        TBinTreeNode* u = knotenBauen(teilbaumKopie(K.get()), "-", teilbaumKopie(M.get()));
        untersucheGleichung(u, true);
        delete u;
    }
    // Both cases have been examined by now, so nothing is left for the caller; the last call only
    // adjusts the error state if the second case holds identically.
    erledigt = true;
    allgemeingueltig();
}
