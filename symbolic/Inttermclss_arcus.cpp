// Integrands that are derivatives of inverse functions: (c +- q^2)^(-1/2)
// and (+-1 +- q^2)^(-1) with q linear in x (arcsin, arsinh, arcosh,
// arctan); the roots (c - q^2)^(1/2) and (c + q^2)^(1/2) by the
// substitution q = sin t or q = sinh t; and arccos, arcsin, arsinh, arcosh
// of c/x by a partial integration written out.

#include "symbolic/Inttermclss.h"

#include <cmath>
#include <memory>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;
using Knoten = std::unique_ptr<TBinTreeNode>;

} // namespace

// ---------------------------------------------------------------------------
// Recognisers
// ---------------------------------------------------------------------------

bool TIntTermTree::linearesQuadrat(const TBinTreeNode* n, Knoten& p, Knoten& q)
{
    // Accepts only a power with the literal exponent 2 whose base contains the variable. The base
    // counts as linear when its simplified derivative no longer contains the variable: (3*x+1)^2
    // gives p=3 and q=3*x+1, while (x^2)^2 fails because 2*x remains. p and q are written only on
    // success.
    if (!istPotenz(n) || !tokenIst(n->right, "2") || !enthaeltX(n->left))
        return false;
    Knoten d(vereinfacht(ableitenKnoten(n->left)));
    if (d == nullptr || enthaeltX(d.get()))
        return false;
    q.reset(n->left->copy());
    p = std::move(d);
    return true;
}

// Handles a square with constant factors around it by pulling their root into the square: 4*x^2
// becomes (2*x)^2, so q=2*x and p=2. On false, p and q may already have been overwritten, so their
// contents count only when true is returned.
bool TIntTermTree::vielfachesLinearesQuadrat(const TBinTreeNode* n, Knoten& p, Knoten& q)
{
    Knoten faktor(blattBauen("1"));
    bool gefunden = false;
    bool gescheitert = false;
    // Walks down the left operands of the product and collects constant right operands. In 3*x^2*5
    // the 5 is taken first, then the node 3*x^2 supplies the square and the 3, so faktor stands
    // for 15. A right operand containing the variable ends the walk, since it must be the square
    // itself and everything to its left must be constant.
    while (n != nullptr && kind(n) == K::mal && !gefunden && !gescheitert) {
        if (enthaeltX(n->right)) {
            if (enthaeltX(n->left) || !linearesQuadrat(n->right, p, q)) {
                gescheitert = true;
            } else {
                faktor.reset(knotenBauen(faktor.release(), "*", n->left->copy()));
                gefunden = true;
            }
        } else {
            faktor.reset(knotenBauen(faktor.release(), "*", n->right->copy()));
            if (linearesQuadrat(n->left, p, q))
                gefunden = true;
            else
                n = n->left;
        }
    }
    if (!gefunden)
        return false;
    faktor.reset(vereinfacht(faktor.release()));
    long double wert = 0;
    if (faktor == nullptr || (istZahlOderKonstante(faktor.get(), wert) && wert <= 0))
        return false; // no real root of the factor
    q.reset(vereinfacht(knotenBauen(aufrufBauen(F::sqrt, faktor.release()), "*", q.release())));
    if (q == nullptr)
        return false;
    // The derivative is taken again from the new q, because the p set by linearesQuadrat belongs
    // to the base without the root of the factor.
    p.reset(vereinfacht(ableitenKnoten(q.get())));
    return p != nullptr;
}

// The plain square is tried first, so that x^2 yields q=x directly and needs no factor 1 with its
// root.
bool TIntTermTree::quadratErkennen(const TBinTreeNode* n, Knoten& p, Knoten& q)
{
    if (n == nullptr)
        return false;
    return linearesQuadrat(n, p, q) || vielfachesLinearesQuadrat(n, p, q);
}

bool TIntTermTree::istZahlwert(const TBinTreeNode* n, long long a, long long b)
{
    // an exponent -0,49999999999999 is no square root: decided on the exact
    // value, not within a fixed distance of a/b
    const std::optional<int> v = zahlVergleich(n, a, b);
    // An empty comparison result counts as "not equal", so an exponent that cannot be compared as
    // a number matches no form.
    return v.has_value() && *v == 0;
}

// Matches 1+q^2 and -1-q^2, with the constant on the left. The second is -(1+q^2), which aus=-1
// reports so that the caller can move the sign into the divisor. Mixed signs such as 1-q^2 are
// rejected, as they do not lead to arctan.
bool TIntTermTree::arctanNennerErkennen(const TBinTreeNode* N, Knoten& p, int& aus, Knoten& q)
{
    if (N == nullptr || (kind(N) != K::plus && kind(N) != K::minus))
        return false;
    if (!quadratErkennen(N->right, p, q))
        return false;
    if (kind(N) == K::plus && tokenIst(N->left, "1")) {
        aus = 1;
        return true;
    }
    if (kind(N) == K::minus && tokenIst(N->left, "-1")) {
        aus = -1;
        return true;
    }
    return false;
}

// Normalises z+q^2 or z-q^2 to a constant c times a radicand with 1 or -1 in front, dividing both
// q and its derivative p by sqrt(c). For 9-x^2 this gives c=9, q=x/3 and p=1/3. It also writes
// rule lines on success, so a caller that then discards the match has to remove them itself.
bool TIntTermTree::wurzelRadikandErkennen(const TBinTreeNode* N, Knoten& p, bool& neg, Knoten& c,
                                          Knoten& q)
{
    if (N == nullptr || (kind(N) != K::plus && kind(N) != K::minus) || enthaeltX(N->left))
        return false;
    if (!quadratErkennen(N->right, p, q))
        return false;
    const bool differenz = kind(N) == K::minus;
    long double z = 0;
    // A negative constant is allowed only in front of plus: -4-q^2 is negative everywhere and has
    // no real root, whereas -4+q^2 is real for large q.
    if (!istZahl(N->left, z) || (differenz && z < 0))
        return false;
    const std::string t4 = gettermstring(N, zahlDarstellung);
    neg = z < 0;
    // c is kept positive and the sign lives in neg alone: -4+x^2 gives neg=true, c=4 and q=x/2,
    // shown as 4*(-1+(x/2)^2).
    c.reset(neg ? extendKnoten(-z) : N->left->copy());
    TBinTreeNode* s = aufrufBauen(F::sqrt, c->copy());
    // The root node s is copied for q and handed over itself for p, so this order matters: after
    // the next statement s belongs to the tree of p.
    q.reset(vereinfacht(knotenBauen(q.release(), "/", s->copy())));
    p.reset(vereinfacht(knotenBauen(p.release(), "/", s)));
    if (q == nullptr || p == nullptr)
        return false;

    const std::string cText = text(c.get());
    const std::string qq = "(" + gettermstring(q.get(), zahlDarstellung) + ")^2";
    std::string form;
    if (cText != "1")
        form = cText + (neg ? "*(-1+" : differenz ? "*(1-" : "*(1+") + qq + ")";
    else
        form = (neg ? "-1+" : differenz ? "1-" : "1+") + qq;
    const std::string ableitung = differenz ? "arcsin"
                                  : neg     ? "arccos hyperbolicus"
                                            : "arcsin hyperbolicus";
    // When q is just the variable nothing had to be rewritten, so only the derivative being
    // applied is named.
    if (text(q.get()) != funktionsVariable) {
        regelZeile(t4 + " wird umgeformt zu " + form + ",");
        regelZeile("um die Ableitung von " + ableitung + " anwenden zu können");
    } else {
        regelZeile("Es wird die Ableitung von " + ableitung + " angewandt");
    }
    return true;
}

// Recognises (k*N)^(-1/2) and (k*N)^(-1) with an optional constant k on the left. On success the
// antiderivative is the inverse function of inner, divided by divisor; with keine both outputs are
// empty.
TIntTermTree::TArcusForm TIntTermTree::arcusFormErkennen(const TBinTreeNode* b, Knoten& divisor,
                                                         Knoten& inner)
{
    if (!istPotenz(b))
        return TArcusForm::keine;
    const TBinTreeNode* basis = b->left;
    TArcusForm form = TArcusForm::keine;
    // Minus always means arcsin, because the recogniser refuses a negative constant there; neg
    // only separates the two hyperbolic forms under plus.
    auto artDerWurzel = [&](const TBinTreeNode* N, bool neg) {
        return kind(N) == K::minus ? TArcusForm::arcsinus
               : neg               ? TArcusForm::arcosinush
                                   : TArcusForm::arsinush;
    };
    auto konstanterFaktor = [&](const TBinTreeNode* n) {
        return n != nullptr && kind(n) == K::mal && !enthaeltX(n->left);
    };
    if (istZahlwert(b->right, -1, 2)) {
        bool neg = false;
        Knoten c;
        if (wurzelRadikandErkennen(basis, divisor, neg, c, inner)) {
            form = artDerWurzel(basis, neg);
            // p was already divided by sqrt(c), so multiplying by sqrt(c) restores the derivative
            // of the original base. For (9-x^2)^(-1/2) this is 1/3*3=1, giving arcsin(x/3) without
            // a divisor.
            divisor.reset(knotenBauen(divisor.release(), "*", aufrufBauen(F::sqrt, c.release())));
        } else if (konstanterFaktor(basis) &&
                   wurzelRadikandErkennen(basis->right, divisor, neg, c, inner)) {
            form = artDerWurzel(basis->right, neg);
            // The constant factor stands under the same root, so it joins c there:
            // (4*(9-x^2))^(-1/2) gives 1/3*sqrt(36)=2 and hence arcsin(x/3)/2.
            divisor.reset(knotenBauen(
                divisor.release(), "*",
                aufrufBauen(F::sqrt, knotenBauen(c.release(), "*", basis->left->copy()))));
        }
    } else if (tokenIst(b->right, "-1")) {
        int aus = 1;
        if (arctanNennerErkennen(basis, divisor, aus, inner)) {
            form = TArcusForm::arctangens;
        } else if (konstanterFaktor(basis) &&
                   arctanNennerErkennen(basis->right, divisor, aus, inner)) {
            form = TArcusForm::arctangens;
            // With exponent -1 the factor enters the divisor as it is, without a root.
            divisor.reset(knotenBauen(divisor.release(), "*", basis->left->copy()));
        }
        if (form == TArcusForm::arctangens) {
            regelZeile("Es liegt die Ableitung von arctan vor");
            // For (-1-4*x^2)^(-1) q is 2*x and p is 2, so the divisor becomes -2 and the result
            // arctan(2*x)/(-2).
            if (aus == -1)
                divisor.reset(knotenBauen(blattBauen("-1"), "*", divisor.release()));
        }
    }
    // A failed recogniser may have left partial results behind, so both outputs are cleared before
    // reporting that no form matches.
    if (form == TArcusForm::keine) {
        divisor.reset();
        inner.reset();
        return form;
    }
    divisor.reset(vereinfacht(divisor.release()));
    if (divisor == nullptr || inner == nullptr)
        return TArcusForm::keine;
    return form;
}

// ---------------------------------------------------------------------------
// The antiderivatives of the inverse-function forms
// ---------------------------------------------------------------------------

TBinTreeNode* TIntTermTree::arcusStammfunktion(TArcusForm form, Knoten divisor, Knoten inner)
{
    // The text of inner has to be taken before its node is released into the result tree. The
    // function takes over both trees, and the raw pointer it returns belongs to the caller.
    const std::string innen = text(inner.get());
    std::string integrand;
    F name = F::arcsinus;
    switch (form) {
    case TArcusForm::arcsinus:
        integrand = "(1-(" + innen + ")^2)^(-0,5)";
        name = F::arcsinus;
        break;
    case TArcusForm::arctangens:
        integrand = "(1+(" + innen + ")^2)^(-1)";
        name = F::arctangens;
        break;
    case TArcusForm::arsinush:
        integrand = "(1+(" + innen + ")^2)^(-0,5)";
        name = F::arsinush;
        break;
    case TArcusForm::arcosinush:
        integrand = "(-1+(" + innen + ")^2)^(-0,5)";
        name = F::arcosinush;
        break;
    case TArcusForm::keine: return nullptr;
    }
    TBinTreeNode* ergebnis = nullptr;
    if (form == TArcusForm::arcosinush) {
        // arcosh(abs(q)) alone has the wrong sign of its derivative for
        // q < -1: sign(q)*arcosh(abs(q)) holds on both branches.
        TBinTreeNode* q = inner.release();
        ergebnis = knotenBauen(aufrufBauen(F::signum, q->copy()), "*",
                               aufrufBauen(name, aufrufBauen(F::abs, q)));
    } else {
        ergebnis = aufrufBauen(name, inner.release());
    }
    // A divisor of 1 is left out, so the result carries no needless quotient.
    if (!tokenIst(divisor.get(), "1"))
        ergebnis = knotenBauen(ergebnis, "/", divisor.release());
    ergebnisZeile(integrand, ergebnis);
    return ergebnis;
}

// ---------------------------------------------------------------------------
// Roots of c - q^2 and c + q^2
// ---------------------------------------------------------------------------

TBinTreeNode* TIntTermTree::wurzelIntegral(TBinTreeNode*& b)
{
    // Integrates (c-q^2)^(1/2) with q=sin(t) and (c+q^2)^(1/2) with q=sinh(t). The integral of
    // cos(t)^2 or cosh(t)^2 is found in t, then t is replaced by the inverse function. It needs a
    // free letter for t and returns nullptr if there is none or the form does not fit.
    const TBuchstabe buchstabe(*this);
    if (!buchstabe.frei() || !istPotenz(b) || !istZahlwert(b->right, 1, 2))
        return nullptr;
    const std::string& t = buchstabe.text();
    const std::string x = funktionsVariable; // a copy: it changes for a while below
    // The recogniser expects a sum or difference at the top, so a product such as 4*(1-x^2) is
    // multiplied out first. This changes b itself, and the change remains even if nullptr is
    // returned later.
    if (kind(b->left) == K::mal) {
        const std::string t0 = text(b);
        produkteAusmultiplizieren(b->left);
        regelZeile("Klammern werden aufgelöst: " + t0 + "=" + text(b));
    }
    // Marks the position before the recogniser writes its rule lines, so that they can be
    // withdrawn when the case with neg is turned down.
    const int anfang = intRegelliste.count();
    Knoten p;
    Knoten c;
    Knoten q;
    bool neg = false;
    if (!wurzelRadikandErkennen(b->left, p, neg, c, q))
        return nullptr;
    if (neg) {
        // -c + q^2 under the root is not integrated here
        zeilenEntfernen(anfang);
        return nullptr;
    }
    const bool sinus = kind(b->left) == K::minus;
    // From here on c holds the root of the constant, not the constant: 9 becomes 3. The texts and
    // the factor below rely on that.
    if (!tokenIst(c.get(), "1"))
        c.reset(vereinfacht(aufrufBauen(F::sqrt, c.release())));
    // The root contributes c and the change from dx to dt contributes 1/p. For 9-x^2 that is
    // 3/(1/3)=9, where p is already the derivative of the scaled q.
    Knoten faktor(vereinfacht(knotenBauen(c->copy(), "/", p->copy())));
    if (c == nullptr || faktor == nullptr)
        return nullptr;

    // the rewriting and the substitution
    const std::string qText = text(q.get());
    const std::string cText = text(c.get());
    const std::string pText = text(p.get());
    const std::string dt = differential(t);
    const std::string f = sinus ? "sin(" : "sinh(";   // q = f(t)
    const std::string g = sinus ? "cos(" : "cosh(";   // its derivative
    const std::string vz = sinus ? "(1-" : "(1+";
    const std::string rad = vz + "(" + qText + ")^2)^(1/2)";
    const std::string form = cText != "1" ? cText + "*" + rad : rad;
    regelZeile("Umformung: " + text(b) + " = " + form);
    if (cText != "1") {
        regelZeile("Faktorregel:");
        regelZeile("Integral(" + form + ")" + dx() + " = " + cText + "*Integral(" + rad + ")" +
                   dx());
    }
    regelZeile("Substitution: " + qText + "=" + f + t + ")");
    if (pText != "1") {
        regelZeile(pText + "*" + dx() + "=" + g + t + ")" + dt);
        regelZeile(rad + "*" + dx() + " = " + vz + f + t + ")" + "^2)^(1/2)*" + g + t + ")*(" +
                   pText + ")^(-1)*" + dt + " = " + g + t + ")^2*(" + pText + ")^(-1)*" + dt);
    } else {
        regelZeile(dx() + "=" + g + t + ")" + dt);
        regelZeile(rad + "*" + dx() + " = " + vz + f + t + ")" + "^2)^(1/2)*" + g + t + ")*" +
                   dt + " = " + g + t + ")^2*" + dt);
    }

    // cos(t)^2 or cosh(t)^2 integrated with the rules of this tree
    std::string FText;
    {
        TIntTermTree T(g + t + ")^2", t, TOption{}, aktMaxAnzPartiell);
        T.genaueQuotienten = genaueQuotienten;
        T.build();
        if (!T.noError() || T.root == nullptr)
            return nullptr;
        // integriere runs on this tree, so its variable has to be t during the call. It is
        // restored immediately afterwards, before any return, since otherwise later rules would go
        // on working with t.
        funktionsVariable = t;
        TBinTreeNode* stamm = integriere(T.root);
        funktionsVariable = x;
        delete T.root;
        // The antiderivative takes the place of the deleted integrand, so that T can print it as
        // the text from which the next tree is built.
        T.root = stamm;
        if (stamm == nullptr || !noError())
            return nullptr;
        // Both integrals are half of this bracket: cos(t)^2 gives (t+sin(t)*cos(t))/2 and
        // cosh(t)^2 gives (t+sinh(2*t)/2)/2. The half goes into h, which is 9/2 for 9-x^2.
        const std::string innen = sinus ? t + "+sin(" + t + ")*cos(" + t + ")"
                                        : t + "+sinh(2*" + t + ")/2";
        Knoten h(vereinfacht(knotenBauen(faktor->copy(), "/", blattBauen("2"))));
        regelZeile("Also: " + (cText != "1" ? cText + "*" : std::string()) + "Integral(" + g + t +
                   ")^2)*" + (pText != "1" ? "(" + pText + ")^(-1)*" : std::string()) + dt +
                   "=" + text(h.get()) + "*(" + innen + ")");
        // FText holds only the integral in t, without faktor, which is multiplied on at the very
        // end.
        FText = T.gettermstring(TZahlDarstellung::alsBruch);
    }

    // back-substitution
    const std::string umkehr = (sinus ? "arcsin(" : "arsinh(") + qText + ")";
    TIntTermTree T2(FText, x, option, aktMaxAnzPartiell);
    T2.genaueQuotienten = genaueQuotienten;
    T2.build();
    // Replacement has to come before simplification, because terms like sin(arcsin(q)) arise only
    // once t has been replaced.
    if (T2.noError())
        T2.ersetzen(t, umkehr);
    if (T2.noError())
        T2.simplify();
    if (!T2.noError() || T2.root == nullptr)
        return nullptr;
    regelZeile("Rücksubstitution: " + t + "=" + umkehr);
    if (sinus) {
        regelZeile("Umformung: sin(" + umkehr + ")=" + qText);
        regelZeile("Umformung: cos(" + umkehr + ")=(1-(" + qText + ")^2)^(1/2)");
    } else {
        regelZeile("Umformung: sinh(" + umkehr + ")=" + qText);
        regelZeile("Umformung: sinh(2*" + umkehr + ")=2*sinh(" + umkehr + ")*cosh(" + umkehr +
                   ")=2*" + qText + "*(1+(" + qText + ")^2)^(1/2)");
    }
    // The result is copied out because T2 is local and ends with this function. For 9-x^2 the
    // factor 9 then gives 9/2*(arcsin(x/3)+x/3*(1-(x/3)^2)^(1/2)).
    TBinTreeNode* ergebnis = T2.root->copy();
    if (!tokenIst(faktor.get(), "1"))
        ergebnis = knotenBauen(ergebnis, "*", faktor.release());
    return vereinfacht(ergebnis);
}

// ---------------------------------------------------------------------------
// arccos, arcsin, arsinh, arcosh of c/x
// ---------------------------------------------------------------------------

TBinTreeNode* TIntTermTree::arcusVonKehrwert(TBinTreeNode*& b)
{
    // Uses partial integration with the factor 1: x*f(c/x) minus the integral of x times the
    // derivative of f(c/x). The remaining integral is again an inverse function, so the result can
    // be built directly. b is only copied from and stays with the caller.
    if (!istAufruf(b))
        return nullptr;
    const F f = kindOfFunction(b->left);
    if (f != F::arccosinus && f != F::arcsinus && f != F::arsinush && f != F::arcosinush)
        return nullptr;
    const TBinTreeNode* arg = b->right;
    // The denominator must be exactly the variable and the numerator free of it; 2/(3*x), for
    // example, is not taken here.
    if (arg == nullptr || kind(arg) != K::geteilt || enthaeltX(arg->left) ||
        !tokenIst(arg->right, funktionsVariable))
        return nullptr;
    const TBinTreeNode* c = arg->left;
    const std::string& x = funktionsVariable;

    TBinTreeNode* A = knotenBauen(blattBauen(x), "*", b->copy());
    // The function in the second term follows from the remaining root: arccos and arcsin lead to
    // arcosh, arsinh to itself and arcosh to arcsin.
    const F g = f == F::arsinush ? F::arsinush : f == F::arcosinush ? F::arcsinus : F::arcosinush;
    TBinTreeNode* B = aufrufBauen(g, knotenBauen(aufrufBauen(F::abs, blattBauen(x)), "/",
                                                 aufrufBauen(F::abs, c->copy())));
    B = knotenBauen(c->copy(), "*", B);
    // Only arccos has a negative second term, as its derivative has the opposite sign to that of
    // arcsin. So arcsin(2/x) gives x*arcsin(2/x)+2*arcosh(abs(x)/abs(2)), and arccos(2/x) the same
    // with minus.
    TBinTreeNode* ergebnis = knotenBauen(A, f == F::arccosinus ? "-" : "+", B);

    const std::string bText = text(b);
    Knoten d(vereinfacht(ableitenKnoten(b)));
    const std::string cText = text(c);
    const std::string r = x + "/" + cText;
    regelZeile("Umformung: " + bText + "=" + bText +
               "*1, um partielle Integration anwenden zu können");
    regelZeile("Integral(" + bText + "*1)d" + x + "=" + bText + "*" + x + "-Integral(" +
               text(d.get()) + "*" + x + ")d" + x);
    std::string radikand;
    std::string stamm;
    // These texts describe the integral that is still to be subtracted, so their signs are
    // opposite to the second term of the result: "-c*arcosh" for arcsin appears there as plus.
    switch (f) {
    case F::arccosinus:
        radikand = "1/sqrt((" + r + ")^2-1)";
        stamm = cText + "*arcosh(abs(" + r + "))";
        break;
    case F::arcsinus:
        radikand = "1/sqrt((" + r + ")^2-1)";
        stamm = "-" + cText + "*arcosh(abs(" + r + "))";
        break;
    case F::arsinush:
        radikand = "1/sqrt(1+(" + r + ")^2)";
        stamm = "-" + cText + "*arsinh(abs(" + r + "))";
        break;
    // Only arcosh can arrive here, because the check at the start lets just four functions
    // through.
    default:
        radikand = "1/sqrt(1-(" + r + ")^2)";
        stamm = "-" + cText + "*arcsin(abs(" + r + "))";
        break;
    }
    regelZeile("Der Radikand des 2. Integrals lässt sich vereinfachen zu: " +
               (f == F::arccosinus ? radikand : "-(" + radikand + ")"));
    regelZeile("Dies ist aber gerade die Ableitung von " + stamm);
    return ergebnis;
}
