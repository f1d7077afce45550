// Equations with a parameter: the biquadratic form A*P^(2n)+B*P^n+C, solved
// by substituting z for P^n, and the back-substitution that the other
// substituting forms share.

#include "symbolic/solvetermclss.h"

#include "core/Utils.h"
#include "core/baseClss.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using K = TKindOfToken;

std::string dezimal(long double x)
{
    return zahlToStr(TZahlDarstellung::alsDezimalZahl, x);
}

// Exact comparison without a tolerance: 3.0 counts as whole, while a value that rounding has left
// at 2.9999 does not and is treated as a fractional exponent.
bool istGanz(long double x)
{
    return x == std::trunc(x);
}

bool istGeradeGanz(long double x)
{
    return istGanz(x) && std::fmod(x, 2.0L) == 0;
}

} // namespace

// Walks the tree for powers whose base contains the solution variable and returns the largest
// numeric factor of their exponents. x^4 gives 4, x^(4*n) gives 4, x^n gives 1, and a tree without
// such a power gives 0. The search does not descend into a power that matched, so (x^4+1)^2 gives
// 2.
long double TSolveTermTree::hoechsterExponent(const TBinTreeNode* n)
{
    if (n == nullptr)
        return 0;
    if (kind(n) == K::hoch && enthaeltLoesungsVariable(n->left)) {
        long double e = 0;
        if (istZahlOderKonstante(n->right, e))
            return e;
        // The exponent is reshaped on a copy, because the tree n is only being inspected and must
        // keep its form.
        TBinTreeNode* ex = teilbaumKopie(n->right);
        // The flag sits in the shared option and steers simplify, so it is set just for this call
        // and is false afterwards.
        option.ergebnisTeilFaktorisieren = true;
        simplify(ex);
        option.ergebnisTeilFaktorisieren = false;
        rechtsAssoziierenVereinfachen(ex, false);
        long double f = 1;
        // An exponent without a leading number, such as n, counts as 1*n. The assignment also
        // overwrites whatever the failed number test may have left in f.
        if (kind(ex) != K::mal || !istZahlOderKonstante(ex->left, f))
            f = 1;
        delete ex;
        return f;
    }
    return std::max(hoechsterExponent(n->left), hoechsterExponent(n->right));
}

// Tests for A*P^e+B*P^(e/2)+C. On success T becomes P, C takes the rest of the sum, and e is the
// full exponent: x^4-5*x^2+6 gives P=x, e=4, A=1, B=-5, C=6. A, B, C and the new T then belong to
// the caller.
bool TSolveTermTree::istBiquadratischMitParameter(TBinTreeNode*& T, TBinTreeNode*& A,
                                                  long double& e, TBinTreeNode*& C,
                                                  TBinTreeNode*& B)
{
    A = nullptr;
    B = nullptr;
    // The copy has to be made before the summands are collected, since collecting takes T apart.
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    e = hoechsterExponent(T);
    // T is still unchanged here, so a plain return is enough. The negated comparison also rejects
    // a NaN.
    if (!(e > 0))
        return false;
    TBinTreeNode* P = nullptr;
    if (!potenzSummandenSammeln(T, P, e, A))
        return formAblehnen(T, K0, {&A});
    simplify(A);
    // Remembers the length of the rule list, so that the entries from the trial run with half the
    // exponent can be dropped whether or not the form is accepted.
    const TListe::Word m0 = solveRegelliste.count();
    e = e / 2;
    TBinTreeNode* P2 = nullptr;
    // Both powers need the same base: x^4+(x+1)^2 fails here. The remainder must then be free of
    // the solution variable, or it could not serve as C.
    bool angenommen = potenzSummandenSammeln(T, P2, e, B) && equal(P, P2);
    if (angenommen) {
        simplify(T);
        angenommen = frei(T);
    }
    delete P2;
    solveRegelliste.deleteAllN(m0);
    if (!angenommen)
        return formAblehnen(T, K0, {&P, &A, &B});
    simplify(B);
    // Ownership moves without copying: the remainder of the sum becomes C and the base takes its
    // place in T.
    C = T;
    T = P;
    // Undoes the halving made for the second collection, because the solving step expects the
    // higher exponent.
    e = 2 * e;
    return true;
}

// Builds A*T^e+B*T^(e/2)+C from copies, so the arguments stay with the caller, who also owns the
// result. With e=2 and a leaf z as T this is the substituted equation A*z^2+B*z+C.
TBinTreeNode* TSolveTermTree::quadratischenTermBilden(const TBinTreeNode* T,
                                                      const TBinTreeNode* A, long double e,
                                                      const TBinTreeNode* C,
                                                      const TBinTreeNode* B)
{
    TBinTreeNode* quadrat = knotenBauen(teilbaumKopie(A), "*",
                                        knotenBauen(teilbaumKopie(T), "^", blattBauen(dezimal(e))));
    TBinTreeNode* einfach = knotenBauen(
        teilbaumKopie(B), "*", knotenBauen(teilbaumKopie(T), "^", blattBauen(dezimal(e / 2))));
    TBinTreeNode* G = knotenBauen(knotenBauen(quadrat, "+", einfach), "+", teilbaumKopie(C));
    vereinfachen(G);
    return G;
}

namespace {

// The value of the text s when it is a number without variables.
bool zahlWert(const std::string& s, const TOption& option, long double& v)
{
    // The text is parsed in a tree of its own, which leaves the equation being solved untouched.
    TSimpTermTree wert(s, option);
    wert.build();
    if (!wert.noError() || wert.root == nullptr || wert.varCount() != 0)
        return false;
    v = wert.treeValue();
    // Evaluation can itself fail, so the error state is checked a second time. v has been
    // overwritten by then and counts only if the result is true.
    return wert.noError();
}

} // namespace

// Returns true, after a protocol line, when s is a negative number and no real root of this index
// exists. With index 2 the value -3 is dropped; with index 3 it stays. A fractional index is
// treated like an even one. Zero and values that contain parameters are kept, as their sign does
// not rule them out.
bool TSolveTermTree::negativeWurzelVerwerfen(const std::string& s, long double index)
{
    long double v = 0;
    if ((istGanz(index) && !istGeradeGanz(index)) || !zahlWert(s, option, v) || v >= 0)
        return false;
    zeile(s + " ist negativ und entfällt, da aus einer negativen Zahl keine Wurzel mit "
              "geradem Index gezogen werden kann.");
    return true;
}

// Returns the root of s with index e/2 as text, where e is the exponent before the substitution.
// For e=4 the result is sqrt(s), for e=6 it is (s)^(1/3), and for e=3 the index 1.5 gives the
// decimal exponent 2/3. The parameter klammern affects the protocol lines, not the result.
std::string TSolveTermTree::wurzelBilden(const std::string& s, long double e, bool klammern)
{
    const long double h = e / 2;
    const std::string sz = klammern ? "(" + s + ")" : s;
    long double v = 0;
    // An odd root of a negative number is real, but a power with a negative base and a fractional
    // exponent is not defined in real arithmetic. The sign is therefore moved in front: s=-8 with
    // e=6 gives -(8)^(1/3).
    if (istGanz(h) && !istGeradeGanz(h) && zahlWert(s, option, v) && v < 0) {
        zeile("Potenzieren von " + floatToDezimalStr(-v) + " mit dem Kehrwert von " + dezimal(h) +
              " und Multiplikation mit -1");
        return "-(" + dezimal(-v) + ")^(1/" + dezimal(h) + ")";
    }
    if (e == 4) {
        zeile("Ziehen der Quadratwurzel aus " + sz);
        return "sqrt(" + s + ")";
    }
    if (!istGanz(h)) {
        zeile("Potenzieren von " + sz + " mit dem Kehrwert von " + dezimal(h) + ", also mit " +
              dezimal(2 / e) + ":");
        return "(" + s + ")^" + dezimal(2 / e);
    }
    const std::string m = dezimal(std::trunc(h));
    zeile("Potenzieren von " + sz + " mit dem Kehrwert von " + dezimal(h) + ", also mit 1/" + m +
          ":");
    return "(" + s + ")^(1/" + m + ")";
}

// Solves A*z^2+B*z+C=0 and returns the solutions as texts, empty if there are none. C and B are
// deleted and set to null. The shared paramLoesungsListe is cleared before and after, so callers
// must save its contents first.
std::vector<std::string> TSolveTermTree::substitutionsgleichungLoesen(char z, TBinTreeNode*& A,
                                                                      TBinTreeNode*& C,
                                                                      TBinTreeNode*& B)
{
    const std::unique_ptr<TBinTreeNode> zBlatt(blattBauen(std::string(1, z)));
    const std::unique_ptr<TBinTreeNode> Gz(quadratischenTermBilden(zBlatt.get(), A, 2, C, B));
    zeile("Lösen der quadratischen Gleichung:");
    zeile(text(Gz.get()) + "=0");
    paramLoesungsListe.clear();
    loeseQuadratischMitParameter(Gz.get(), A, C, B);
    delete C;
    delete B;
    C = B = nullptr;
    std::vector<std::string> loesungen = paramLoesungsTexte();
    paramLoesungsListe.clear();
    return loesungen;
}

// Replaces P^(e/2) by z, solves the quadratic in z and takes the roots back. For x^4-5*x^2+6=0, z
// is 2 or 3, which leads to sqrt(2), -sqrt(2), sqrt(3) and -sqrt(3). Solutions found earlier stay
// in the list ahead of the new ones.
void TSolveTermTree::loeseBiquadratischMitParameter(TBinTreeNode*& P, TBinTreeNode*& A,
                                                    bool& geloest, long double e,
                                                    TBinTreeNode*& C, TBinTreeNode*& B)
{
    geloest = true;
    {
        // This term must be built before P is wrapped into its power below, since it puts the
        // exponent e on the bare base.
        const std::unique_ptr<TBinTreeNode> G(quadratischenTermBilden(P, A, e, C, B));
        zeile("Evtl. Umformung und Lösen der biquadratischen Gleichung:");
        zeile(text(G.get()) + "=0");
    }
    const char z = freieSubstitutionsVariable();
    // From here on P is the whole substituted power, x^2 for e=4, and the original base is
    // P->left.
    P = knotenBauen(P, "^", blattBauen(dezimal(e / 2)));
    zeile("Substitution von " + text(P) + " durch " + z);
    std::vector<std::string> gespeichert = paramLoesungsTexte();
    const std::vector<std::string> zLoesungen = substitutionsgleichungLoesen(z, A, C, B);
    if (zLoesungen.empty()) {
        zeile("Da die quadratische Gleichung keine Lösung hat, hat auch die biquadratische "
              "Gleichung keine Lösung");
        geloest = false;
    } else if (kind(P->left) == K::variable &&
               knotenText(P->left) == std::string(1, loesungsVariable)) {
        // The base is the solution variable itself, so each root is already a solution and no
        // further equation has to be solved.
        zeile("Rücksubstitution von " + std::string(1, z) + " durch " + text(P));
        zeile("Lösungen der biquadratischen Gleichung:");
        const long double h = e / 2;
        int k = 1;
        for (const std::string& s : zLoesungen) {
            // A dropped value does not advance k, which keeps the printed numbering free of gaps.
            if (negativeWurzelVerwerfen(s, h))
                continue;
            const std::string r = wurzelBilden(s, e, false);
            gespeichert.push_back(r);
            zeile(dezimal(k) + ". Lösung: " + r);
            ++k;
            if (istGeradeGanz(h)) {
                zeile("Da in der Substitution ein gerader Exponent auftritt, gibt es eine "
                      "weitere Lösung:");
                gespeichert.push_back("-" + r);
                zeile(dezimal(k) + ". Lösung: -" + r);
                ++k;
            }
        }
    } else {
        zeile("Rücksubstitution von " + std::string(1, z) + " durch " + text(P));
        // P already contains the exponent e/2, so 2 is passed as e: each equation P=s is then
        // solved as it stands, without drawing a root first.
        ruecksubstituieren(P, zLoesungen, 2);
        for (const std::string& s : paramLoesungsTexte())
            gespeichert.push_back(s);
    }
    paramLoesungsTexteSetzen(gespeichert);
}

// Solves T^(e/2)=s for each s in L by handing T minus the root to textMitParameterLoesen. With e=2
// this is simply T=s. The previous contents of paramLoesungsListe are discarded and replaced by
// the solutions found here, so the caller has to save them.
void TSolveTermTree::ruecksubstituieren(const TBinTreeNode* T, const std::vector<std::string>& L,
                                        long double e, bool nurPositiv)
{
    std::vector<std::string> neu;
    int k = 1;
    const std::string Tt = getterm(T, TZahlDarstellung::alsDezimalZahl);
    const long double h = e / 2;
    // Moves the solutions of one equation into neu and empties the list, so that the next equation
    // does not collect them again. Inserting at the front makes the stored order the reverse of
    // the printed numbering.
    auto sammeln = [this, &neu, &k]() {
        for (const std::string& s : paramLoesungsTexte()) {
            neu.insert(neu.begin(), s);
            zeile(dezimal(k) + ". Lösung: " + s);
            ++k;
        }
        paramLoesungsListe.clear();
    };
    paramLoesungsListe.clear();
    for (const std::string& s : L) {
        if (e != 2 && negativeWurzelVerwerfen(s, h))
            continue;
        // The parentheses keep a sum together when it is subtracted below: s=a-1 must give
        // T-(a-1), not T-a-1.
        const std::string r = e == 2 ? "(" + s + ")" : wurzelBilden(s, e, true);
        zeile("Lösen von " + text(T) + "=" + r);
        textMitParameterLoesen(Tt + "-" + r);
        sammeln();
        // With nurPositiv the equation T=-r is skipped, because a T that takes only positive
        // values cannot reach it.
        if (istGeradeGanz(h) && nurPositiv) {
            zeile("Die negative Wurzel entfällt, da " + text(T) + " nur positive Werte annimmt");
        } else if (istGeradeGanz(h)) {
            zeile("Da in der Substitution ein gerader Exponent auftritt, gibt es eine weitere "
                  "Lösung:");
            zeile("Lösen von " + text(T) + "=-" + r);
            textMitParameterLoesen(Tt + "+" + r);
            sammeln();
        }
    }
    paramLoesungsTexteSetzen(neu);
}
