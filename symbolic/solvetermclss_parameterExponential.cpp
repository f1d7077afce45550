// Equations with a parameter: exponential equations in a free base b,
// A*b^u+C = 0 and A1*b^u+-A2*b^v = 0 solved by the logarithm, and
// quadratics and biquadratics in b^w solved by substitution.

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

// Encloses any text longer than one character, so that a following ^ applies to the whole base:
// a+1 becomes (a+1), while b stays as it is.
std::string geklammert(const std::string& s)
{
    return s.size() > 1 ? "(" + s + ")" : s;
}

} // namespace

// Splits n into k*b^u: 3*b^(2*x) gives k=3 and u=2*x. The caller owns u and k after a success;
// after a failure u is null.
bool TSolveTermTree::exponentialFaktor(const TBinTreeNode* n, const TBinTreeNode* b,
                                       TBinTreeNode*& u, TBinTreeNode*& k)
{
    u = nullptr;
    // Only the base is compared. The exponent may be anything, so callers have to check it for
    // themselves.
    auto potenzZurBasis = [this, b](const TBinTreeNode* m) {
        return kind(m) == K::hoch && equal(m->left, b);
    };
    const TBinTreeNode* treffer = faktorSuchen(n, k, potenzZurBasis, true);
    if (treffer == nullptr)
        return false;
    // The match still belongs to n, so its exponent is copied.
    u = teilbaumKopie(treffer->right);
    return true;
}

// Collects the summands k*b^u that share one exponent. Their factors go to S, and T keeps the
// rest: 3*b^x+a*b^x-5 gives u=x, a factor made of 3 and a, and the rest -5.
bool TSolveTermTree::exponentialSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& u,
                                                 const TBinTreeNode* b, TBinTreeNode*& S)
{
    u = nullptr;
    S = nullptr;
    TBinTreeNode* k = nullptr;
    TBinTreeNode* v = nullptr;
    // T may be a single product rather than a sum. It is then used up completely and the rest is
    // 0.
    if (exponentialFaktor(T, b, v, k)) {
        S = k;
        u = v;
        delete T;
        T = blattBauen("0");
        return true;
    }
    return summandenSammeln(T, S, [&](const TBinTreeNode* operand) -> TBinTreeNode* {
        if (!exponentialFaktor(operand, b, v, k))
            return nullptr;
        // The first match fixes the exponent. A summand with another one is refused and stays in
        // T, where the caller's test for the solution variable decides on it.
        if (u != nullptr && !equal(u, v)) {
            delete k;
            delete v;
            return nullptr;
        }
        if (u == nullptr)
            u = v;
        else
            delete v;
        return k;
    });
}

// Turns A1*b^u-A2*b^v=0 into b^(v-u)=A1/A2, with T receiving the exponent difference and V the
// quotient. 6*b^x-2*b^(3*x) gives T=2*x and V=3. If either operand lacks a power of b, T and V
// stay as they were.
bool TSolveTermTree::exponentenSubtrahieren(TBinTreeNode*& T, TBinTreeNode*& V,
                                            const TBinTreeNode* b)
{
    if (kind(T) != K::plus && kind(T) != K::minus)
        return false;
    TBinTreeNode* u = nullptr;
    TBinTreeNode* A1 = nullptr;
    if (!exponentialFaktor(T->left, b, u, A1))
        return false;
    TBinTreeNode* v = nullptr;
    TBinTreeNode* A2 = nullptr;
    if (!exponentialFaktor(T->right, b, v, A2)) {
        delete u;
        delete A1;
        return false;
    }
    // A sum is brought to the difference form by negating A1: A1*b^u+A2*b^v=0 means
    // b^(v-u)=-A1/A2.
    if (kind(T) == K::plus) {
        A1 = knotenBauen(blattBauen("-1"), "*", A1);
        simplify(A1);
    }
    delete T;
    exponentenDifferenzBilden(geklammert(text(b)), u, v, A1, A2, T, V);
    return true;
}

// Takes ownership of u, v, A1 and A2, which become parts of T and V. The protocol lines on the
// division must come first, because they print the four trees before these are joined and
// simplified.
void TSolveTermTree::exponentenDifferenzBilden(const std::string& Pt, TBinTreeNode* u,
                                               TBinTreeNode* v, TBinTreeNode* A1,
                                               TBinTreeNode* A2, TBinTreeNode*& T,
                                               TBinTreeNode*& V)
{
    if (text(A2) != "1") {
        zeile("Division der Gleichung durch " + Pt + "^(" + text(u) + ") und durch " + text(A2) +
              " ergibt:");
        zeile(Pt + "^(" + text(v) + ")/" + Pt + "^(" + text(u) + ")=(" + text(A1) + ")/(" +
              text(A2) + ")");
    } else {
        zeile("Division der Gleichung durch " + Pt + "^(" + text(u) + ")");
        zeile(Pt + "^(" + text(v) + ")/" + Pt + "^(" + text(u) + ")=" + text(A1));
    }
    T = knotenBauen(v, "-", u);
    zeile("Die Exponenten werden subtrahiert und beide Seiten ggf. vereinfacht");
    V = knotenBauen(A1, "/", A2);
    potenzenZusammenfassen(V);
    simplify(V);
    simplify(T);
    zeile("Man erhält: " + Pt + "^(" + text(T) + ")=" + text(V));
}

// Replaces V by ln(V)/ln(b), the value of E in b^E=V: b=2 and V=8 give ln(8)/ln(2), which is 3. E
// is only printed. On failure V is unchanged and the error is set.
bool TSolveTermTree::logarithmieren(const TBinTreeNode* E, TBinTreeNode*& V,
                                    const TBinTreeNode* b)
{
    {
        const std::unique_ptr<TBinTreeNode> potenz(
            knotenBauen(teilbaumKopie(b), "^", teilbaumKopie(E)));
        zeile("Man erhält (ggf. nach Umformung) " + text(potenz.get()) + "=" + text(V));
    }
    long double w = 0;
    // Only a negative number or a literal 0 is refused; a V containing parameters passes. The
    // comparison with the text 0 relies on V having been simplified, which both callers do
    // beforehand.
    if (!istNegativeZahlOderKonstante(V, w) && text(V) != "0") {
        zeile("Bilden des natürlichen Logarithmus auf beiden Seiten der Gleichung");
        zeile("(Man beachte: Aus ln(k^x)=ln(c) folgt x*ln(k)=ln(c) bzw. x=ln(c)/ln(k))");
        // The old V moves into the numerator, while b still belongs to the caller and is copied.
        V = knotenBauen(aufrufBauen(TKindOfFunction::ln, V), "/",
                        aufrufBauen(TKindOfFunction::ln, teilbaumKopie(b)));
        return true;
    }
    zeile("Es existiert keine Lösung, da aus einer nicht positiven Zahl kein Logarithmus "
          "gebildet werden kann.");
    solveFehlerSetzen(fehlerNichtLoesbar);
    return false;
}

// Reduces the equation T=0 to E=X, returning the exponent E in T and the logarithm quotient in X.
// It first tries two powers of b, then A*b^u plus a rest free of the solution variable. 2*b^x-6
// gives A=2, right side 3, and so x=ln(3)/ln(b).
bool TSolveTermTree::istExponentialgleichungMitParameter(TBinTreeNode*& T, TBinTreeNode*& X,
                                                         const TBinTreeNode* b)
{
    // Copied before linksAssoziieren, which already changes the shape of T.
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    linksAssoziieren(T);
    // After the logarithm the equation reads E = X; the simplified X gets a
    // line of its own when it changed.
    auto nachUmformung = [this, &X](const TBinTreeNode* E, const std::string& weitere) {
        zeile("Nach Umformung erhält man: " + text(E) + "=" + text(X));
        const std::string vorher = text(X);
        simplify(X);
        if (text(X) != vorher)
            zeile(weitere + text(E) + "=" + text(X));
    };
    // Once the exponents have been subtracted, T has been rewritten, so a failed logarithm ends
    // the attempt instead of moving on to the second form.
    if (exponentenSubtrahieren(T, X, b)) {
        if (!logarithmieren(T, X, b))
            return false;
        nachUmformung(T, "Vereinfachung/Umformung: ");
        return true;
    }
    TBinTreeNode* u = nullptr;
    TBinTreeNode* A = nullptr;
    if (!exponentialSummandenSammeln(T, u, b, A))
        return formAblehnen(T, K0, {&u, &A});
    simplify(T);
    simplify(A);
    if (!frei(T))
        return formAblehnen(T, K0, {&u, &A});
    // The rest changes sides and its tree becomes part of Fw. T is set to null so that it does not
    // point into a tree it no longer owns.
    TBinTreeNode* Fw = knotenBauen(blattBauen("-1"), "*", T);
    T = nullptr;
    simplify(Fw);
    {
        const auto dez = [this](const TBinTreeNode* n) {
            return getterm(n, TZahlDarstellung::alsDezimalZahl);
        };
        // This second tree exists for one protocol line. It simplifies its own parsed copy, so A,
        // b, u and Fw remain usable, and if parsing fails just the line is omitted.
        TSolveTermTree hilf("(" + dez(A) + ")*(" + dez(b) + ")^(" + dez(u) + ")=" + dez(Fw),
                            option);
        hilf.build();
        if (hilf.noError() && hilf.root != nullptr) {
            hilf.vereinfachen(hilf.root);
            zeile("Ggf. Umformung: " + hilf.getterm(hilf.root, zahlDarstellung));
        }
    }
    if (text(A) != "1")
        zeile("Division von " + text(Fw) + " durch " + text(A));
    X = knotenBauen(Fw, "/", A);
    potenzenZusammenfassen(X);
    simplify(X);
    const bool ok = logarithmieren(u, X, b);
    // T takes over u even when the logarithm failed, so the exponent tree keeps an owner.
    T = u;
    if (ok)
        nachUmformung(T, "Weitere Umformung: ");
    return ok;
}

// Solves T=X, the result of istExponentialgleichungMitParameter. A bare solution variable is
// handled as the linear equation 1*x-X=0. Any other T becomes the new term T-X, which is tried
// against the parameter forms again: 2*x=ln(3) continues as 2*x-ln(3).
void TSolveTermTree::loeseExponentialgleichungMitParameter(TBinTreeNode*& T, TBinTreeNode*& X,
                                                           bool& geloest)
{
    // Limits how deeply the forms call each other. On refusal T and X are left alone; otherwise
    // the counter is lowered again at the end.
    if (!formTiefeErhoehen())
        return;
    if (kind(T) == K::variable && knotenText(T) == std::string(1, loesungsVariable) && frei(X)) {
        TBinTreeNode* B = blattBauen("1");
        TBinTreeNode* C = knotenBauen(blattBauen("-1"), "*", teilbaumKopie(X));
        loeseLinearMitParameter(T, B, C);
        geloest = true;
    } else {
        T = knotenBauen(T, "-", teilbaumKopie(X));
        parameterTermVersuchen(T, geloest);
    }
    delete X;
    X = nullptr;
    --aufrufeFormTerm;
}

// Splits n into k*b^(f*w) with a numeric f: b^(4*x) gives f=4 and w=x, b^x gives f=1 and w=x. On
// failure f and w are not written.
bool TSolveTermTree::exponentialVielfachesFaktor(const TBinTreeNode* n, const TBinTreeNode* b,
                                                 long double& f, TBinTreeNode*& w,
                                                 TBinTreeNode*& k)
{
    TBinTreeNode* u = nullptr;
    if (!exponentialFaktor(n, b, u, k))
        return false;
    option.ergebnisTeilFaktorisieren = true;
    simplify(u);
    option.ergebnisTeilFaktorisieren = false;
    // The number is looked for only as the left operand of the product, so the exponent has to be
    // brought into that shape first.
    rechtsAssoziierenVereinfachen(u, false);
    if (kind(u) == K::mal && istZahlOderKonstante(u->left, f)) {
        w = teilbaumKopie(u->right);
        delete u;
    } else {
        f = 1;
        w = u;
    }
    return true;
}

// Collects the factors of the summands k*b^(f*w) into S. If w is null, the first match sets it;
// otherwise it must agree, which ties a second pass to the exponent found by the first. With f=0
// the first match may have any multiple.
bool TSolveTermTree::exponentialVielfacheSammeln(TBinTreeNode*& T, TBinTreeNode*& w,
                                                 long double f, const TBinTreeNode* b,
                                                 TBinTreeNode*& S)
{
    S = nullptr;
    return summandenSammeln(T, S, [&](const TBinTreeNode* operand) -> TBinTreeNode* {
        TBinTreeNode* k = nullptr;
        TBinTreeNode* v = nullptr;
        long double g = 0;
        if (!exponentialVielfachesFaktor(operand, b, g, v, k))
            return nullptr;
        // A summand with another multiple or another w is refused and stays in T. Its parts were
        // created for this test and are freed here.
        if ((f != 0 && g != f) || (w != nullptr && !equal(w, v))) {
            delete k;
            delete v;
            return nullptr;
        }
        if (w == nullptr)
            w = v;
        else
            delete v;
        return k;
    });
}

// Counterpart of hoechsterExponent for powers with the solution variable in the exponent: returns
// the largest numeric factor found there. b^(4*x) gives 4. An exponent that is not a product, as
// in b^x or b^(x+1), gives 0, so it does not trigger the biquadratic form by itself.
long double TSolveTermTree::hoechsterExponentImExponenten(const TBinTreeNode* n)
{
    if (n == nullptr)
        return 0;
    if (kind(n) == K::hoch && enthaeltLoesungsVariable(n->right)) {
        const TBinTreeNode* ex = n->right;
        if (kind(ex) != K::mal)
            return 0;
        long double f = 0;
        if (istZahlOderKonstante(ex->left, f))
            return f;
        // The number may stand further inside, as in x*4, so a copy is simplified and searched
        // again. A product without a number counts as 1.
        TBinTreeNode* kopie = teilbaumKopie(ex);
        option.ergebnisTeilFaktorisieren = true;
        simplify(kopie);
        option.ergebnisTeilFaktorisieren = false;
        rechtsAssoziierenVereinfachen(kopie, false);
        if (kind(kopie) != K::mal || !istZahlOderKonstante(kopie->left, f))
            f = 1;
        delete kopie;
        return f;
    }
    return std::max(hoechsterExponentImExponenten(n->left),
                    hoechsterExponentImExponenten(n->right));
}

// The quadratic is the biquadratic form with e fixed at 2, so b^(2*x)-3*b^x+2 matches with w=x.
bool TSolveTermTree::istQuadratischInExponential(TBinTreeNode*& T, TBinTreeNode*& A,
                                                 const TBinTreeNode* b, TBinTreeNode*& C,
                                                 TBinTreeNode*& B)
{
    return istBiquadratischInExponentialMit(T, A, 2, b, C, B);
}

// Reads e from the tree instead of fixing it, so b^(4*x)-5*b^(2*x)+6 matches with e=4. If no
// usable factor is found, T is not touched.
bool TSolveTermTree::istBiquadratischInExponential(TBinTreeNode*& T, TBinTreeNode*& A,
                                                   long double& e, const TBinTreeNode* b,
                                                   TBinTreeNode*& C, TBinTreeNode*& B)
{
    A = B = nullptr;
    e = hoechsterExponentImExponenten(T);
    return e > 0 && istBiquadratischInExponentialMit(T, A, e, b, C, B);
}

// Tests for A*b^(e*w)+B*b^(e/2*w)+C. The first pass finds A and fixes w, and the second looks for
// half the multiple with the same w. On success T becomes w and C the rest: 3*b^(2*x)-5*b^x+2
// gives A=3, B=-5, C=2 and T=x.
bool TSolveTermTree::istBiquadratischInExponentialMit(TBinTreeNode*& T, TBinTreeNode*& A,
                                                      long double e, const TBinTreeNode* b,
                                                      TBinTreeNode*& C, TBinTreeNode*& B)
{
    A = B = nullptr;
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    if (!summenketteBilden(T))
        return false;
    TBinTreeNode* w = nullptr;
    bool angenommen = exponentialVielfacheSammeln(T, w, e, b, A);
    if (angenommen) {
        simplify(A);
        angenommen = exponentialVielfacheSammeln(T, w, e / 2, b, B);
        if (angenommen) {
            // Whatever neither pass collected must be free of the solution variable. A further
            // b^(3*x) would remain here and reject the form.
            simplify(T);
            angenommen = frei(T);
        }
    }
    if (!angenommen)
        return formAblehnen(T, K0, {&A, &B, &w});
    simplify(B);
    C = T;
    T = w;
    return true;
}

// Substitutes z for b^w, solves the quadratic and then solves b^w=s for each solution s. geloest
// is set once z has a solution, even if none survives the back-substitution; without one it keeps
// the caller's value.
void TSolveTermTree::loeseQuadratischInExponential(TBinTreeNode*& w, TBinTreeNode*& A,
                                                   bool& geloest, const TBinTreeNode* b,
                                                   TBinTreeNode*& C, TBinTreeNode*& B)
{
    const std::unique_ptr<TBinTreeNode> H(knotenBauen(teilbaumKopie(b), "^", teilbaumKopie(w)));
    {
        const std::unique_ptr<TBinTreeNode> G(quadratischenTermBilden(H.get(), A, 2, C, B));
        zeile("Lösen der quadratischen Gleichung:");
        zeile(text(G.get()) + "=0");
    }
    const std::string bt = geklammert(getterm(b, TZahlDarstellung::alsDezimalZahl));
    const char z = freieSubstitutionsVariable();
    zeile("Ersetze " + bt + "^(" + text(w) + ") durch " + z);
    // Saved because both substitutionsgleichungLoesen and the back-substitution empty the shared
    // list. The new solutions are appended to it at the end.
    std::vector<std::string> gespeichert = paramLoesungsTexte();
    const std::vector<std::string> zLoesungen = substitutionsgleichungLoesen(z, A, C, B);
    if (zLoesungen.empty()) {
        zeile("Da die quadratische Gleichung keine Lösung hat, hat auch die quadratische "
              "Gleichung mit Exponentialtermen keine Lösung");
    } else {
        zeile("Rücksubstitution von " + std::string(1, z) + " durch " + bt + "^(" + text(w) +
              ")");
        exponentialRuecksubstitution(w, b, zLoesungen);
        geloest = true;
        for (const std::string& s : paramLoesungsTexte())
            gespeichert.push_back(s);
    }
    paramLoesungsTexteSetzen(gespeichert);
}

// Solves b^w=s for each s in L and leaves the results in paramLoesungsListe, replacing what was
// there. Each new solution goes to the front, so the stored order is the reverse of the printed
// numbering.
void TSolveTermTree::exponentialRuecksubstitution(const TBinTreeNode* w, const TBinTreeNode* b,
                                                  const std::vector<std::string>& L)
{
    std::vector<std::string> neu;
    int k = 1;
    paramLoesungsListe.clear();
    const std::string Q = geklammert(text(b)) + "^(" + text(w) + ")";
    for (const std::string& s : L) {
        zeile("Lösen von " + Q + "=" + s);
        // The parentheses keep the sign of s intact: s=-1 gives Q-(-1).
        textMitParameterLoesen(Q + "-(" + s + ")");
        // A solution in z need not lead to one in the original variable: 2^x=-1 has none. Such a
        // value is reported and skipped, and the list is already empty for the next one.
        if (paramLoesungsListe.empty()) {
            zeile(s + " ist zwar Lösung der quadratischen Gleichung, nicht jedoch Lösung der "
                      "Ausgangsgleichung");
            continue;
        }
        for (const std::string& t : paramLoesungsTexte()) {
            neu.insert(neu.begin(), t);
            zeile(dezimal(k) + ". Lösung: " + t);
            ++k;
        }
        paramLoesungsListe.clear();
    }
    paramLoesungsTexteSetzen(neu);
}

// Substitutes z for (b^w)^(e/2). For b^(4*x)-5*b^(2*x)+6=0, e is 4 and z is 2 or 3, leaving
// b^x=sqrt(2) and b^x=sqrt(3). Unlike loeseBiquadratischMitParameter, it sets geloest even when
// the quadratic has no solution.
void TSolveTermTree::loeseBiquadratischInExponential(TBinTreeNode*& w, TBinTreeNode*& A,
                                                     bool& geloest, long double e,
                                                     const TBinTreeNode* b, TBinTreeNode*& C,
                                                     TBinTreeNode*& B)
{
    // Kept outside the block below because the back-substitution needs the power b^w again as its
    // left side.
    const std::unique_ptr<TBinTreeNode> H(knotenBauen(teilbaumKopie(b), "^", teilbaumKopie(w)));
    {
        const std::unique_ptr<TBinTreeNode> G(quadratischenTermBilden(H.get(), A, e, C, B));
        zeile("Lösen der biquadratischen Gleichung:");
        zeile(text(G.get()) + "=0");
    }
    const std::string bt = geklammert(getterm(b, TZahlDarstellung::alsDezimalZahl));
    const char z = freieSubstitutionsVariable();
    const std::string potenz = bt + "^(" + text(w) + ")^" + dezimal(e / 2);
    zeile("Substitution von " + potenz + " durch " + z);
    std::vector<std::string> gespeichert = paramLoesungsTexte();
    const std::vector<std::string> zLoesungen = substitutionsgleichungLoesen(z, A, C, B);
    if (zLoesungen.empty()) {
        zeile("Da die quadratische Gleichung keine Lösung hat, hat auch die biquadratische "
              "Gleichung keine Lösung");
    } else {
        zeile("Rücksubstitution von " + std::string(1, z) + " durch " + potenz);
        // The last argument suppresses the negative root for an even e/2, since b^w is treated as
        // positive: b^x=-sqrt(2) is not tried.
        ruecksubstituieren(H.get(), zLoesungen, e, true);
        for (const std::string& s : paramLoesungsTexte())
            gespeichert.push_back(s);
    }
    paramLoesungsTexteSetzen(gespeichert);
    geloest = true;
}
