// Exponential and logarithmic equations: c + a*k^U = 0 is solved by
// taking logarithms, c + a*ln(U) = 0 by applying the e-function; two
// exponentials of one base or two logarithms on the two sides are
// compared.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "platform/numbertext.h"

#include <cmath>
#include <memory>
#include <numbers>

// Solves equations in which the unknown sits in an exponent or inside a logarithm, and writes each
// transformation as a step line with zeile. A recogniser first splits a side into the numbers c
// and a, the base and the inner term U. If U is already the unknown, the computed number goes into
// loesungsListe and erledigt is set; otherwise the equation is replaced by a simpler one without
// that exponential or logarithm. Equations with such a term on both sides are reduced to a
// comparison of exponents or arguments. Methods that take the tree by reference may delete and
// rebuild its sides.
long double TSolveTermTree::basisWert(const std::string& k)
{
    if (k == "e")
        return std::numbers::e_v<long double>;
    if (k == "pi")
        return std::numbers::pi_v<long double>;
    long double w = 0;
    // A base that is neither e nor pi must be readable as a number; otherwise the result is 0.
    if (!zahlAusText(k, w))
        return 0;
    return w;
}

// ---------------------------------------------------------------------------
// Exponential equations
// ---------------------------------------------------------------------------

void TSolveTermTree::exponentialgleichungLoesen(TBinTreeNode*& e)
{
    if (e == nullptr)
        return;
    // From the term kind's solver a bare term arrives: it stands for T = 0.
    const bool gleichung = knotenText(e) == "=";
    // A bare term is copied into a temporary equation, so e stays valid and owned by the caller
    // until the result is written back at the end.
    TBinTreeNode* termGleichung =
        gleichung ? nullptr : knotenBauen(teilbaumKopie(e), "=", blattBauen("0"));
    // The solvers may replace the equation: G is the variable that holds it.
    TBinTreeNode*& G = gleichung ? e : termGleichung;
    // The recogniser below looks at the left side alone, so everything has to be brought there
    // first, leaving 0 on the right.
    aufNullUmformenUndVereinfachen(G, false);
    long double c = 0, a = 0;
    std::string k;
    std::unique_ptr<TBinTreeNode> U;
    // A result below 2 means the left side fits c + a*k^U. With 1, U is still a term that needs
    // further solving; with 0 the value found for U is itself a solution. From 2 upwards the form
    // does not fit, and the exponential summand is isolated so that both sides can be compared.
    const int r = exponentialTermErkennen(G->left, c, a, k, U);
    if (r < 2)
        loeseExponentialgleichung(G, U.get(), k, a, c, r == 1);
    else if (summandIsolieren(G, summandExponential))
        exponentialgleichungBeidseitig(G);
    if (!gleichung) {
        delete e;
        // Turns the temporary equation back into a term standing for T = 0. With 0 on the right
        // the left side is enough; an equation such as 2+x=3*x becomes (2+x)-3*x.
        if (istBlattNull(G->right))
            e = teilbaumKopie(G->left);
        else
            e = knotenBauen(teilbaumKopie(G->left), "-", teilbaumKopie(G->right));
        delete G;
    }
}

// The shift by c in a step line: subtracting a negative number reads as
// adding its absolute value.
static std::string verschiebungText(long double c, const std::string& betrag)
{
    return (c < 0 ? "Addition von " : "Subtraktion von ") + betrag;
}

// Solves c + a*k^U = 0 for U. Example with mitTerm: -24 + 3*2^(x+1) = 0 has c = -24 and a = 3, so
// 2^(x+1) = 8 and v = 3; the left side becomes (x+1)-3 while the right side stays as it is.
void TSolveTermTree::loeseExponentialgleichung(TBinTreeNode*& e, const TBinTreeNode* U,
                                               const std::string& k, long double a,
                                               long double c, bool mitTerm)
{
    if (loeserRegel::gleich(a, 1))
        zeile("Durch " + verschiebungText(c, zahlText(std::fabs(c))) + " erhält man:");
    else
        zeile("Durch " + verschiebungText(c, zahlText(std::fabs(c))) + " und Division durch " +
              zahlText(a) + " erhält man:");
    // exponentLogarithmieren reorders the tree it is given, so it works on a copy and the caller's
    // U stays unchanged.
    TBinTreeNode* u = teilbaumKopie(U);
    long double v = 0;
    const bool geloest = exponentLogarithmieren(u, k, a, c, v);
    if (!mitTerm) {
        if (geloest) {
            auto* x = new TExtended(v, loesungsToleranzBei(v));
            // When insert returns false the list has not taken the value over, so it is deleted
            // here.
            if (!loesungsListe.insert(x))
                delete x;
        }
        erledigt = true;
    } else if (geloest) {
        delete e->left;
        e->left = knotenBauen(u, "-", extendKnoten(v));
        // The copy now belongs to e->left; clearing the pointer keeps the delete at the end from
        // destroying part of the equation.
        u = nullptr;
        simplify(e->left);
    } else {
        // No real exponent exists, so the equation keeps its form and the solving ends here.
        erledigt = true;
    }
    delete u;
}

// Computes v with k^U = -c/a and returns false if there is none. The caller must pass a nonzero a,
// and v is set only on success.
bool TSolveTermTree::exponentLogarithmieren(TBinTreeNode* U, const std::string& k, long double a,
                                            long double c, long double& v)
{
    assOrdVer(U);
    const long double x = -c / a;
    const std::string Ut = text(U);
    zeile(k + "^(" + Ut + ")=" + zahlText(x));
    // A power of a positive base is never zero or negative, so its logarithm needs a positive
    // right side. Written as a negation, the test also stops a NaN, which x <= 0 would let
    // through.
    if (!(x > 0)) {
        solveFehlerSetzen(fehlerNichtLoesbar);
        zeile("Da die rechte Seite nicht positiv ist, gibt es keine Lösung");
        return false;
    }
    zeile("Die Exponentialgleichung wird durch Logarithmieren mit ln(x) umgewandelt:");
    zeile("Man beachte: Aus ln(k^x)=ln(c) folgt x*ln(k)=ln(c) bzw. x=ln(c)/ln(k)");
    std::string rechts;
    if (k == "e") {
        rechts = "ln(" + zahlText(x) + ")";
        v = std::log(x);
    } else {
        rechts = "ln(" + zahlText(x) + ")/ln(" + k + ")";
        // Change of base: for 2^U = 8 this gives ln(8)/ln(2) = 3. For base e the divisor ln(e) is
        // 1 and is left out above.
        v = std::log(x) / std::log(basisWert(k));
    }
    zeile(Ut + "=" + rechts);
    zeile("bzw. " + Ut + "=" + zahlText(v));
    return true;
}

void TSolveTermTree::exponentialgleichungBeidseitig(TBinTreeNode*& e)
{
    // Simplifying changes both sides in place; the copy lets the equation be put back as it
    // arrived if the constants turn out to differ.
    std::unique_ptr<TBinTreeNode> kopie(teilbaumKopie(e));
    const std::string vorher = text(e);
    simplify(e->left);
    simplify(e->right);
    if (text(e) != vorher)
        zeile("Die umgeformte Exponentialgleichung lautet: " + text(e));
    long double c1 = 0, a1 = 0, c2 = 0, a2 = 0;
    std::string k1, k2;
    std::unique_ptr<TBinTreeNode> U1, U2;
    if (exponentialTermErkennen(e->right, c2, a2, k2, U2) >= 2 ||
        exponentialTermErkennen(e->left, c1, a1, k1, U1) >= 2)
        return;
    if (k1 != k2) {
        // Taking logarithms directly needs a pure product a*k^U with a positive factor on both
        // sides. With a remaining constant or a negative factor the equation is left to the
        // caller.
        if (loeserRegel::koeffizientNull(c1) && loeserRegel::koeffizientNull(c2) && a1 > 0 && a2 > 0)
            verschiedeneBasenLogarithmieren(e, k1, a1, U1.get(), k2, a2, U2.get());
        return;
    }
    // exponentenVergleichen
    if (!loeserRegel::gleich(c1, c2)) {
        // With different constants a number would remain beside the two powers, and the logarithm
        // of such a sum cannot be split.
        delete e;
        e = kopie.release();
        return;
    }
    if (!loeserRegel::koeffizientNull(c1)) {
        zeile("Nach Subtraktion von " + zahlText(c1) + " auf beiden Seiten ergibt sich:");
        zeile(text(e->left->right) + "=" + text(e->right->right));
    }
    // For a positive base both powers are positive, so the factors alone decide the signs: 2*3^x =
    // -5*3^(x+1) can never hold.
    if (a1 * a2 < 0) {
        solveFehlerSetzen(fehlerNichtLoesbar);
        zeile("Da die beiden Seiten unterschiedliche Vorzeichen haben, gibt es keine Lösung");
        erledigt = true;
        return;
    }
    beidseitigLogarithmieren(e, k1, a1, U1.get(), a2, U2.get());
}

// Reduces a1*k^U1 = a2*k^U2 to an equation between the exponents. The caller has made sure that
// the constants are equal and the factors have the same sign.
void TSolveTermTree::beidseitigLogarithmieren(TBinTreeNode*& e, const std::string& k,
                                              long double a1, const TBinTreeNode* U1,
                                              long double a2, const TBinTreeNode* U2)
{
    const bool basisE = k == "e";
    auto seite = [&](const TBinTreeNode* s) {
        // Drops the constant from the printed side: for 2+3*e^x only 3*e^x is shown, since equal
        // constants cancel.
        if (s != nullptr && kind(s) != TKindOfToken::mal &&
            (kind(s) == TKindOfToken::plus || kind(s) == TKindOfToken::minus))
            return text(s->right);
        return text(s);
    };
    zeile("Umformung zu: " + seite(e->left) + "=" + seite(e->right));
    if (loeserRegel::gleich(a1, a2))
        zeile("Beide Seiten werden durch " + zahlText(a1) + " dividiert");
    else if (a1 < 0)
        zeile("Beide Seiten werden mit -1 multipliziert");
    // Both factors have the same sign, so dropping it amounts to multiplying by -1 where needed
    // and makes the logarithms below defined. It must come after the step lines above, which
    // report the signed factors.
    a1 = std::fabs(a1);
    a2 = std::fabs(a2);
    const long double K = basisWert(k);
    auto logSeite = [&](long double faktor, const TBinTreeNode* U) -> TBinTreeNode* {
        if (loeserRegel::gleich(faktor, 1))
            return teilbaumKopie(U);
        TBinTreeNode* lnA = aufrufBauen(TKindOfFunction::ln, extendKnoten(faktor));
        if (!basisE)
            lnA = knotenBauen(lnA, "/", aufrufBauen(TKindOfFunction::ln, extendKnoten(K)));
        return knotenBauen(lnA, "+", teilbaumKopie(U));
    };
    // These two trees serve only the step line; the equation itself is built below from U1, U2 and
    // the numeric difference d.
    const std::unique_ptr<TBinTreeNode> L(logSeite(a1, U1));
    const std::unique_ptr<TBinTreeNode> R(logSeite(a2, U2));
    zeile(basisE ? "Beide Seiten werden mit ln(x) logarithmiert"
                 : "Beide Seiten werden ln(x)/ln(" + k + ") logarithmiert");
    zeile("Nach Anwenden des 1. bzw. 2. Logarithmengesetzes");
    zeile("und der Identität " +
          (basisE ? std::string("ln(e^T(x))=T(x)") : "ln(" + k + "^T(x))/ln(" + k + ")=T(x)") +
          " erhält man:");
    zeile(text(L.get()) + "=" + text(R.get()));
    // Both logarithms of the factors are gathered on the left. Example: 8*2^x = 2*2^(3*x) gives d
    // = (ln(8)-ln(2))/ln(2) = 2, hence 2+x = 3*x.
    long double d = std::log(a1) - std::log(a2);
    if (!basisE)
        d /= std::log(K);
    // U1 and U2 are held separately by the caller, so they can still be copied after the old sides
    // are deleted.
    delete e->left;
    delete e->right;
    e->left = knotenBauen(extendKnoten(d), "+", teilbaumKopie(U1));
    e->right = teilbaumKopie(U2);
    zeile("Nach Umformung ergibt sich: " + text(e));
}

void TSolveTermTree::verschiedeneBasenLogarithmieren(TBinTreeNode*& e, const std::string& k1,
                                                    long double a1, const TBinTreeNode* U1,
                                                    const std::string& k2, long double a2,
                                                    const TBinTreeNode* U2)
{
    // a1*k1^U1 = a2*k2^U2 with positive factors: ln(a1) + U1*ln(k1) =
    // ln(a2) + U2*ln(k2), an equation without exponentials.
    zeile("Beide Seiten werden mit ln(x) logarithmiert");
    zeile("Nach Anwenden der Logarithmengesetze erhält man:");
    auto seite = [&](long double a, const TBinTreeNode* U, const std::string& k) {
        std::string s = loeserRegel::gleich(a, 1) ? "" : "ln(" + zahlText(a) + ")+";
        return s + "(" + text(U) + ")*ln(" + k + ")";
    };
    zeile(seite(a1, U1, k1) + "=" + seite(a2, U2, k2));
    // The constant moves to the left. For 6*2^x = 2*3^x, d is ln(3), about 1.0986, and the result
    // is 1.0986 + x*0.6931 = x*1.0986. With equal factors d would be 0 and the summand is omitted.
    const long double d = std::log(a1) - std::log(a2);
    TBinTreeNode* links =
        knotenBauen(teilbaumKopie(U1), "*", extendKnoten(std::log(basisWert(k1))));
    if (!loeserRegel::gleich(a1, a2))
        links = knotenBauen(extendKnoten(d), "+", links);
    delete e->left;
    delete e->right;
    e->left = links;
    e->right = knotenBauen(teilbaumKopie(U2), "*", extendKnoten(std::log(basisWert(k2))));
    simplify(e->left);
    simplify(e->right);
    zeile("Nach Umformung ergibt sich: " + text(e));
}

// ---------------------------------------------------------------------------
// Logarithmic equations
// ---------------------------------------------------------------------------

void TSolveTermTree::loeseLogarithmusgleichung(TBinTreeNode*& e, const TBinTreeNode* U,
                                               long double a, long double c, bool mitTerm)
{
    if (mitTerm)
        zeile("Die evtl. umgeformte Logarithmusgleichung lautet: " + text(e->left) + "=0");
    // Unlike the exponential case this step cannot fail for lack of a real value: the e-function
    // is defined for every real number, and its positive result is a valid argument of ln.
    const long double v = logarithmusAufloesen(U, a, c);
    if (!mitTerm) {
        auto* x = new TExtended(v, loesungsToleranzBei(v));
        if (!loesungsListe.insert(x))
            delete x;
        erledigt = true;
        return;
    }
    delete e->left;
    // Example: -6 + 2*ln(x+1) = 0 gives v = e^3, about 20.0855, and the left side becomes
    // (x+1)-20.0855 for further solving.
    e->left = knotenBauen(teilbaumKopie(U), "-", extendKnoten(v));
    simplify(e->left);
}

long double TSolveTermTree::logarithmusAufloesen(const TBinTreeNode* U, long double a,
                                                 long double c)
{
    // Chooses the step line by what is really done: division only, shift and division, shift only,
    // or no line when a is 1 and c is 0.
    if (!loeserRegel::gleich(a, 1)) {
        if (loeserRegel::koeffizientNull(c))
            zeile("Durch Division durch " + zahlText(a) + " erhält man:");
        else
            zeile("Durch " + verschiebungText(c, zahlText(std::fabs(c))) +
                  " und Division durch " + zahlText(a) + " erhält man:");
    } else if (!loeserRegel::koeffizientNull(c)) {
        zeile("Durch evtl. " + verschiebungText(c, zahlText(std::fabs(c))) + " erhält man:");
    }
    const std::string t = zahlText(-c / a);
    const std::string Ut = text(U);
    zeile("ln(" + Ut + ")=" + t);
    const long double v = std::exp(-c / a);
    zeile("Die Logarithmusgleichung wird durch Anwenden der e-Funktion umgewandelt:");
    zeile(Ut + "=e^(" + t + ")");
    zeile("bzw. " + Ut + "=" + zahlText(v));
    return v;
}

void TSolveTermTree::logarithmusgleichungBeidseitig(TBinTreeNode*& e)
{
    std::unique_ptr<TBinTreeNode> kopie(teilbaumKopie(e));
    const std::string vorher = text(e);
    simplify(e->left);
    simplify(e->right);
    if (text(e) != vorher) {
        zeile("Die umgeformte Gleichung lautet:");
        zeile(text(e));
    }
    long double c1 = 0, a1 = 0, c2 = 0, a2 = 0;
    std::unique_ptr<TBinTreeNode> U1, U2;
    if (logarithmusTermErkennen(e->left, c1, a1, U1) >= 2 ||
        logarithmusTermErkennen(e->right, c2, a2, U2) >= 2) {
        // One side is not of the form c + a*ln(U), so the simplified sides are discarded and the
        // equation is returned as it arrived.
        delete e;
        e = kopie.release();
        return;
    }
    if (!loeserRegel::gleich(c1, c2)) {
        // Different summands: by the first law the two logarithms become
        // one, ln(U1^a1/U2^a2) = c2 - c1, which the e-function solves.
        TBinTreeNode* z = loeserRegel::gleich(a1, 1)
                              ? teilbaumKopie(U1.get())
                              : knotenBauen(teilbaumKopie(U1.get()), "^", extendKnoten(a1));
        TBinTreeNode* n = loeserRegel::gleich(a2, 1)
                              ? teilbaumKopie(U2.get())
                              : knotenBauen(teilbaumKopie(U2.get()), "^", extendKnoten(a2));
        // Example: 1+2*ln(x) = 3+ln(x+2) gives x^2/(x+2) = e^2, about 7.389. The new tree owns
        // both copies and later becomes the left side.
        TBinTreeNode* arg = knotenBauen(z, "/", n);
        simplify(arg);
        const long double w = c2 - c1;
        // The text of the old right side is needed here, so this line has to come before the sides
        // are deleted.
        zeile("Nach Subtraktion von " + zahlText(c1) + " und " + text(e->right) +
              " und Anwenden der Logarithmengesetze erhält man:");
        zeile("ln(" + text(arg) + ")=" + zahlText(w));
        const long double v = std::exp(w);
        zeile("Die Logarithmusgleichung wird durch Anwenden der e-Funktion umgewandelt:");
        zeile(text(arg) + "=e^(" + zahlText(w) + ")");
        delete e->left;
        delete e->right;
        e->left = arg;
        e->right = extendKnoten(v);
        zeile("bzw. " + text(e));
        return;
    }
    if (!loeserRegel::koeffizientNull(c1))
        zeile("Nach Subtraktion von " + zahlText(c1) + " auf beiden Seiten ergibt sich: " +
              text(e));
    // Turning two negative factors positive avoids reciprocals in the next step: -2 and -3 become
    // 2 and 3. Factors of opposite sign stay as they are and are handled there.
    if (a1 < 0 && a2 < 0) {
        a1 = -a1;
        a2 = -a2;
        zeile("die Gleichung wird mit -1 multipliziert");
    }
    logarithmenVergleichen(e, a1, U1.get(), a2, U2.get());
}

// Replaces a1*ln(U1) = a2*ln(U2) by an equation between the arguments, which is allowed because ln
// takes no value twice.
void TSolveTermTree::logarithmenVergleichen(TBinTreeNode*& e, long double a1,
                                            const TBinTreeNode* U1, long double a2,
                                            const TBinTreeNode* U2)
{
    // Moves a factor into the logarithm as an exponent: 1 leaves U, 3 gives U^3, -1 gives 1/U and
    // -2 gives 1/U^2. The tests for 1 and -1 avoid writing a needless exponent.
    auto hineinziehen = [&](long double a, const TBinTreeNode* U) -> TBinTreeNode* {
        if (loeserRegel::gleich(a, 1))
            return teilbaumKopie(U);
        if (a > 0)
            return knotenBauen(teilbaumKopie(U), "^", extendKnoten(a));
        if (loeserRegel::gleich(a, -1))
            return knotenBauen(blattBauen("1"), "/", teilbaumKopie(U));
        return knotenBauen(blattBauen("1"), "/",
                           knotenBauen(teilbaumKopie(U), "^", extendKnoten(-a)));
    };
    TBinTreeNode* L = nullptr;
    TBinTreeNode* R = nullptr;
    if (!loeserRegel::gleich(a1, a2)) {
        L = hineinziehen(a1, U1);
        R = hineinziehen(a2, U2);
        zeile("Durch evtl. Umformung und Anwenden des 3. Logarithmengesetzes erhält man:");
        zeile("ln(" + text(L) + ")=ln(" + text(R) + ")");
    } else {
        // Equal factors cancel, so no powers are needed: 3*ln(x) = 3*ln(5) leads straight to x =
        // 5.
        L = teilbaumKopie(U1);
        R = teilbaumKopie(U2);
        if (!loeserRegel::gleich(a1, 1)) {
            zeile("Da der Faktor " + zahlText(a1) + " auf beiden Seiten vorkommt, folgt:");
            zeile("ln(" + text(L) + ")=ln(" + text(R) + ")");
        }
    }
    delete e->left;
    delete e->right;
    e->left = L;
    e->right = R;
    zeile("Da die Logarithmen gleich sind, müssen auch die Argumente gleich sein");
    zeile("Also ergibt sich: " + text(e));
}
