// Equations with a parameter: powers P^m whose base holds the solution
// variable and whose exponent m is free, A*P^m+C = 0 solved by the power
// with the reciprocal exponent, and quadratics and biquadratics in P^m.

#include "symbolic/solvetermclss.h"

#include "core/Utils.h"
#include "core/baseClss.h"

#include <memory>

namespace {

using K = TKindOfToken;

// Puts a text of more than one character in brackets, so that a following ^ applies to all of it:
// x+1 becomes (x+1), while x stays as it is.
std::string geklammert(const std::string& s)
{
    return s.size() > 1 ? "(" + s + ")" : s;
}

} // namespace

// Accepts P^m if the solution variable is in the base and not in the exponent, with varCount at
// most 2 for the base and 1 for the exponent. x^n and (x+a)^n pass and x^x does not; a plain
// number as exponent passes too. P and m are written only on success, as copies for the caller to
// free.
bool TSolveTermTree::parameterPotenz(const TBinTreeNode* n, TBinTreeNode*& P, TBinTreeNode*& m)
{
    if (kind(n) != K::hoch || varCount(n->right) > 1 || enthaeltLoesungsVariable(n->right) ||
        varCount(n->left) > 2 || !enthaeltLoesungsVariable(n->left))
        return false;
    m = teilbaumKopie(n->right);
    P = teilbaumKopie(n->left);
    return true;
}

bool TSolveTermTree::parameterPotenzFaktor(const TBinTreeNode* n, TBinTreeNode*& k,
                                           TBinTreeNode*& m, TBinTreeNode*& P)
{
    m = P = nullptr;
    // The search needs only a yes or no, so the copies made by parameterPotenz are thrown away
    // here and made again for the hit.
    auto passt = [this](const TBinTreeNode* t) {
        TBinTreeNode* p = nullptr;
        TBinTreeNode* e = nullptr;
        const bool ja = parameterPotenz(t, p, e);
        delete p;
        delete e;
        return ja;
    };
    const TBinTreeNode* treffer = faktorSuchen(n, k, passt, false);
    return treffer != nullptr && parameterPotenz(treffer, P, m);
}

// Handles an equation of exactly two summands with the same base, such as a*x^n-b*x^k. Both powers
// are merged into one whose exponent is the difference, so that P^T+V = 0 holds afterwards, with T
// now being that exponent. On failure T is unchanged.
bool TSolveTermTree::gleicheBasisExponentenSubtrahieren(TBinTreeNode*& T, TBinTreeNode*& P,
                                                        TBinTreeNode*& V)
{
    if (kind(T) != K::plus && kind(T) != K::minus)
        return false;
    TBinTreeNode *A1 = nullptr, *m1 = nullptr, *P1 = nullptr;
    TBinTreeNode *A2 = nullptr, *m2 = nullptr, *P2 = nullptr;
    const bool links = parameterPotenzFaktor(T->left, A1, m1, P1);
    // The right side is examined only if the left one matched. All six pointers start as null, so
    // the clean-up can delete them whatever was filled.
    const bool rechts = links && parameterPotenzFaktor(T->right, A2, m2, P2);
    if (!rechts || !equal(P1, P2)) {
        for (TBinTreeNode* n : {A1, m1, P1, A2, m2, P2})
            delete n;
        return false;
    }
    // A1*P^m1+A2*P^m2 = 0 is the same as (-A1)*P^m1 = A2*P^m2. Changing one sign lets the sum
    // share the steps of the difference.
    if (kind(T) == K::plus) {
        A1 = knotenBauen(blattBauen("-1"), "*", A1);
        simplify(A1);
    }
    delete T;
    delete P2;
    P = P1;
    exponentenDifferenzBilden(geklammert(text(P)), m1, m2, A1, A2, T, V);
    // The value moves back to the left side, because the caller uses V as the constant C of
    // A*P^m+C = 0.
    V = knotenBauen(blattBauen("-1"), "*", V);
    simplify(V);
    return true;
}

// Compares a newly found exponent and base with the pair collected so far and takes over e and Q
// in every case. After x^n another x^n fits, but x^k or (x+1)^n is refused.
bool TSolveTermTree::gleicheParameterPotenz(TBinTreeNode* e, TBinTreeNode* Q, TBinTreeNode*& m,
                                            TBinTreeNode*& P)
{
    if ((m != nullptr && !equal(m, e)) || (P != nullptr && !equal(P, Q))) {
        delete e;
        delete Q;
        return false;
    }
    // m and P are set together, so looking at m is enough to know whether this is the first pair.
    if (m == nullptr) {
        m = e;
        P = Q;
    } else {
        delete e;
        delete Q;
    }
    return true;
}

// Collects the coefficients of all summands that share one power P^m in S; summands that do not
// fit stay in T. a*x^n+2*x^n-b gives S = a+2 with -b left over.
bool TSolveTermTree::parameterPotenzSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& S,
                                                     TBinTreeNode*& m, TBinTreeNode*& P)
{
    S = m = P = nullptr;
    return summandenSammeln(T, S, [&](const TBinTreeNode* operand) -> TBinTreeNode* {
        TBinTreeNode *k = nullptr, *e = nullptr, *Q = nullptr;
        if (!parameterPotenzFaktor(operand, k, e, Q))
            return nullptr;
        if (!gleicheParameterPotenz(e, Q, m, P)) {
            delete k;
            return nullptr;
        }
        return k;
    });
}

// Splits the exponent further into a number f and a rest m, so that k*P^(2*n) gives f = 2 and m =
// n, while P^n gives f = 1. This makes x^(2*n) and x^n comparable as multiples of the same
// exponent.
bool TSolveTermTree::parameterPotenzVielfachesFaktor(const TBinTreeNode* n, TBinTreeNode*& k,
                                                     long double& f, TBinTreeNode*& m,
                                                     TBinTreeNode*& P)
{
    if (!parameterPotenzFaktor(n, k, m, P))
        return false;
    // The number has to stand as the left factor of a product to be found below, so common factors
    // are pulled out of the exponent first. The option is on for this one simplification only.
    gemeinsameFaktorenAusklammern(m);
    option.ergebnisTeilFaktorisieren = true;
    simplify(m);
    option.ergebnisTeilFaktorisieren = false;
    if (kind(m) == K::mal && istZahlOderKonstante(m->left, f)) {
        // The rest is copied before the old exponent is freed, because it is a part of that tree.
        TBinTreeNode* rest = teilbaumKopie(m->right);
        delete m;
        m = rest;
    } else {
        f = 1;
    }
    return true;
}

bool TSolveTermTree::parameterPotenzVielfacheSammeln(TBinTreeNode*& T, TBinTreeNode*& S,
                                                     long double f, TBinTreeNode*& m,
                                                     TBinTreeNode*& P)
{
    // Only S is reset. m and P keep their values on purpose, so that a second call accepts only
    // the base and exponent that the first one found.
    S = nullptr;
    return summandenSammeln(T, S, [&](const TBinTreeNode* operand) -> TBinTreeNode* {
        TBinTreeNode *k = nullptr, *e = nullptr, *Q = nullptr;
        long double g = 0;
        if (!parameterPotenzVielfachesFaktor(operand, k, g, e, Q))
            return nullptr;
        // f = 0 would admit any multiple. A refused summand frees all three copies here, while
        // after gleicheParameterPotenz only k is left to free.
        if (f != 0 && g != f) {
            delete e;
            delete Q;
            delete k;
            return nullptr;
        }
        if (!gleicheParameterPotenz(e, Q, m, P)) {
            delete k;
            return nullptr;
        }
        return k;
    });
}

// Recognises A*P^m+C. Two summands with the same base are tried first, then the collection of
// equal powers. 2*x^n-a gives T = x, A = 2, m = n and C = -a, so T is the base afterwards, as the
// solver expects.
bool TSolveTermTree::istParameterPotenzgleichung(TBinTreeNode*& T, TBinTreeNode*& A,
                                                 TBinTreeNode*& C, TBinTreeNode*& m)
{
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    A = C = m = nullptr;
    TBinTreeNode* P = nullptr;
    TBinTreeNode* V = nullptr;
    if (gleicheBasisExponentenSubtrahieren(T, P, V)) {
        if (frei(T)) {
            // After the merge T holds the exponent, so it moves to m before the base takes its
            // place. The coefficient of the merged power is 1.
            m = T;
            T = P;
            A = blattBauen("1");
            C = V;
            return true;
        }
        delete P;
        delete V;
    } else if (parameterPotenzSummandenSammeln(T, A, m, P)) {
        simplify(A);
        simplify(T);
        if (frei(T)) {
            C = T;
            T = P;
            return true;
        }
    }
    return formAblehnen(T, K0, {&A, &m, &P});
}

// The quadratic case has the fixed multiples 2 and 1 of the exponent, as in x^(2*n)-3*x^n+a.
bool TSolveTermTree::istQuadratischInParameterPotenz(TBinTreeNode*& T, TBinTreeNode*& A,
                                                     TBinTreeNode*& C, TBinTreeNode*& B,
                                                     TBinTreeNode*& m)
{
    return istBiquadratischInParameterPotenzMit(T, A, 2, C, B, m);
}

// Takes the highest multiple from the equation itself and requires the other one to be half of it.
// Multiples 4 and 2 are accepted and e is returned as 2, the smaller one;
// loeseBiquadratischInParameterPotenz doubles it again.
bool TSolveTermTree::istBiquadratischInParameterPotenz(TBinTreeNode*& T, TBinTreeNode*& A,
                                                       long double& e, TBinTreeNode*& C,
                                                       TBinTreeNode*& B, TBinTreeNode*& m)
{
    e = hoechsterExponent(T);
    if (!(e > 0))
        return false;
    if (!istBiquadratischInParameterPotenzMit(T, A, e, C, B, m))
        return false;
    e = e / 2;
    return true;
}

// Recognises A*P^(e*m)+B*P^((e/2)*m)+C in two collecting passes, followed by the check that the
// rest is free. With e = 2, a*x^(2*n)+b*x^n+c gives A = a, B = b, C = c, m = n and T = x.
bool TSolveTermTree::istBiquadratischInParameterPotenzMit(TBinTreeNode*& T, TBinTreeNode*& A,
                                                          long double e, TBinTreeNode*& C,
                                                          TBinTreeNode*& B, TBinTreeNode*& m)
{
    A = B = m = nullptr;
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    if (!summenketteBilden(T))
        return false;
    TBinTreeNode* P = nullptr;
    bool angenommen = parameterPotenzVielfacheSammeln(T, A, e, m, P);
    if (angenommen) {
        simplify(A);
        // m and P from the first pass go in unchanged, which ties the middle term to the same base
        // and exponent.
        angenommen = parameterPotenzVielfacheSammeln(T, B, e / 2, m, P);
        if (angenommen) {
            simplify(T);
            angenommen = frei(T);
        }
    }
    if (!angenommen)
        return formAblehnen(T, K0, {&A, &B, &m, &P});
    simplify(B);
    C = T;
    T = P;
    return true;
}

// Brings the equation to P^m = W with W = -C/A and raises both sides to 1/m. For 2*x^n-a that is W
// = a/2 and x = (a/2)^(1/n). A base other than the bare variable leads to the new equation P-W =
// 0.
void TSolveTermTree::loeseParameterPotenzgleichung(TBinTreeNode*& P, TBinTreeNode*& A,
                                                   bool& geloest, TBinTreeNode*& C,
                                                   TBinTreeNode*& m)
{
    if (!formTiefeErhoehen())
        return;
    C = knotenBauen(blattBauen("-1"), "*", C);
    simplify(C);
    // The texts are parsed again by the helper tree below, so the numbers are written in decimal
    // form whatever the display setting is.
    const auto dez = [this](const TBinTreeNode* n) {
        return getterm(n, TZahlDarstellung::alsDezimalZahl);
    };
    const std::string Q = geklammert(dez(P)) + "^(" + dez(m) + ")";
    {
        // The helper tree exists only for one line of output. If it cannot be built, that line is
        // left out and the solution goes on unaffected.
        TSolveTermTree hilf("(" + dez(A) + ")*" + Q + "=" + dez(C), option);
        hilf.build();
        if (hilf.noError() && hilf.root != nullptr) {
            hilf.vereinfachen(hilf.root);
            zeile("Ggf. Umformung: " + hilf.getterm(hilf.root, zahlDarstellung));
        }
    }
    TBinTreeNode* W = nullptr;
    if (text(A) != "1") {
        zeile("Division von " + text(C) + " durch " + text(A));
        W = knotenBauen(teilbaumKopie(C), "/", teilbaumKopie(A));
        simplify(W);
        zeile(Q + "=" + text(W));
    } else {
        W = teilbaumKopie(C);
    }
    zeile("Potenzieren von " + text(W) + " mit dem Kehrwert von " + text(m));
    // m is replaced by its reciprocal, so the line naming the old exponent has to be printed
    // before this.
    m = knotenBauen(blattBauen("1"), "/", m);
    W = knotenBauen(W, "^", teilbaumKopie(m));
    zeile("Ergebnis: " + text(P) + "=" + text(W));
    if (kind(P) == K::variable && knotenText(P) == std::string(1, loesungsVariable) && frei(W)) {
        TBinTreeNode* B = blattBauen("1");
        TBinTreeNode* Cl = knotenBauen(blattBauen("-1"), "*", teilbaumKopie(W));
        loeseLinearMitParameter(P, B, Cl);
        geloest = true;
    } else {
        P = knotenBauen(P, "-", teilbaumKopie(W));
        parameterTermVersuchen(P, geloest);
    }
    delete W;
    // Balances the successful formTiefeErhoehen at the start. Any new way out between the two has
    // to lower the counter as well.
    --aufrufeFormTerm;
}

// Makes P^m the new base, so that the equation is an ordinary biquadratic in it, and hands it to
// the solver for that form. With e = 2 the highest exponent passed on is 4.
void TSolveTermTree::loeseBiquadratischInParameterPotenz(TBinTreeNode*& P, TBinTreeNode*& A,
                                                         bool& geloest, long double e,
                                                         TBinTreeNode*& C, TBinTreeNode*& B,
                                                         TBinTreeNode*& m)
{
    P = knotenBauen(P, "^", m);
    // The exponent now belongs to P, so the caller's pointer is cleared to avoid a second delete.
    m = nullptr;
    loeseBiquadratischMitParameter(P, A, geloest, 2 * e, C, B);
    geloest = true;
}
