// Reciprocals of sin, cos, sinh and cosh of a linear argument u = a*x + c:
// closed antiderivatives whose step lines retrace the substitution by the
// inverse function and, for sin, cos and sinh, a partial-fraction step.
//
//   1/sin(u):  (1/(2a))*(ln(1-cos(u)) - ln(1+cos(u)))
//   1/cos(u):  (1/(2a))*(ln(1+sin(u)) - ln(1-sin(u)))
//   1/sinh(u): (1/(2a))*(ln(cosh(u)-1) - ln(cosh(u)+1))
//   1/cosh(u): arctan(sinh(u))/a
//
// Every logarithm has an argument that is positive wherever the integrand
// is defined.

#include "symbolic/Inttermclss.h"

#include <memory>
#include <vector>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;
using Knoten = std::unique_ptr<TBinTreeNode>;

} // namespace

// ---------------------------------------------------------------------------
// Linear arguments
// ---------------------------------------------------------------------------

bool TIntTermTree::vielfachesDerVariablen(const TBinTreeNode* n, Knoten& a)
{
    // Matches x itself or a product chain with x as exactly one factor; a receives the simplified
    // product of the others. For 2*x*b the factors are 2, x and b, so a comes from 2*b. The tree n
    // is only read, and a is written only once the match has succeeded.
    if (n == nullptr)
        return false;
    if (tokenIst(n, funktionsVariable)) {
        a.reset(blattBauen("1"));
        return true;
    }
    // A quotient such as x/2 is refused here; inside a chain it counts as one factor that contains
    // x.
    if (kind(n) != K::mal)
        return false;
    // the factors of the product chain: one is x, the others are free of x
    std::vector<const TBinTreeNode*> offen{n};
    std::vector<const TBinTreeNode*> faktoren;
    while (!offen.empty()) {
        const TBinTreeNode* m = offen.back();
        offen.pop_back();
        if (kind(m) == K::mal) {
            // The right child goes on the stack first so that the left one comes off first: the
            // factors are collected in reading order.
            offen.push_back(m->right);
            offen.push_back(m->left);
        } else {
            faktoren.push_back(m);
        }
    }
    int anzahlX = 0;
    TBinTreeNode* produkt = nullptr;
    for (const TBinTreeNode* f : faktoren) {
        if (tokenIst(f, funktionsVariable)) {
            ++anzahlX;
        } else if (enthaeltX(f)) {
            // x inside a larger factor, as in x^2 or sin(x), rules out a plain multiple. No later
            // factor can bring the count back to 1, so the test below fails.
            anzahlX = 2;
        } else {
            produkt = produkt == nullptr ? f->copy() : knotenBauen(produkt, "*", f->copy());
        }
    }
    // Refuses both a product without a bare x (count 0) and x*x (count 2). The product is still a
    // raw pointer here and has to be freed by hand.
    if (anzahlX != 1) {
        delete produkt;
        return false;
    }
    a.reset(vereinfacht(produkt == nullptr ? blattBauen("1") : produkt));
    return a != nullptr;
}

// Accepts n as the constant c only if it is free of x and the leftmost factor of its product chain
// is a number, a constant, a letter, a power or a bracket node. So 2*b passes by its 2, while a
// quotient such as 1/2 or a nested sum is refused. c gets its own copy.
bool TIntTermTree::konstanterSummand(const TBinTreeNode* n, Knoten& c)
{
    if (n == nullptr || enthaeltX(n))
        return false;
    auto einfach = [&](const TBinTreeNode* m) {
        switch (kind(m)) {
        case K::ganzeZahl:
        case K::kommaZahl:
        case K::konstante:
        case K::variable:
        case K::hoch:
        case K::klammerauf: return true;
        default: return false;
        }
    };
    const TBinTreeNode* m = n;
    while (kind(m) == K::mal && m->left != nullptr)
        m = m->left;
    if (!einfach(m))
        return false;
    c.reset(n->copy());
    return true;
}

// Splits n into a*x+c, first trying the constant on the left, then on the right. Both outputs
// count only when the result is true, since a failed attempt may already have set one of them. A
// leading sign has no left operand, so both attempts fail on null and the term is refused.
bool TIntTermTree::linearZerlegen(const TBinTreeNode* n, Knoten& a, Knoten& c)
{
    // This zero remains as c for x and a*x, so callers can copy c without a test.
    c.reset(blattBauen("0"));
    if (n == nullptr)
        return false;
    switch (kind(n)) {
    case K::variable:
        if (!tokenIst(n, funktionsVariable))
            return false;
        a.reset(blattBauen("1"));
        return true;
    case K::plus:
    case K::minus: {
        const bool minus = kind(n) == K::minus;
        if (konstanterSummand(n->left, c)) {
            if (!vielfachesDerVariablen(n->right, a))
                return false;
            // In c-a*x the minus belongs to the multiple: 3-2*x gives c=3 and a=-2.
            if (minus)
                a.reset(vereinfacht(knotenBauen(blattBauen("-1"), "*", a.release())));
            return a != nullptr;
        }
        if (vielfachesDerVariablen(n->left, a) && konstanterSummand(n->right, c)) {
            if (minus) {
                // In a*x-c the minus belongs to the constant: 2*x-3 gives a=2 and c=-3.
                TBinTreeNode* k = knotenBauen(blattBauen("-1"), "*", c.release());
                vereinfachen(k);
                c.reset(k);
            }
            return c != nullptr;
        }
        return false;
    }
    case K::mal: return vielfachesDerVariablen(n, a);
    default: return false;
    }
}

// ---------------------------------------------------------------------------
// 1/sin, 1/cos, 1/sinh
// ---------------------------------------------------------------------------

TBinTreeNode* TIntTermTree::kehrwertWinkelfunktion(TBinTreeNode*& b)
{
    const TBuchstabe buchstabe(*this);
    // The integrand must be a call raised to the exponent -1. All refusals come before the first
    // regelZeile of this method, so a refused term leaves no partial derivation from it. b is only
    // read; the result is built from copies.
    if (!buchstabe.frei() || !istPotenz(b) || !tokenIst(b->right, "-1") || !istAufruf(b->left))
        return nullptr;
    const F f = kindOfFunction(b->left->left);
    if (f != F::sinus && f != F::cosinus && f != F::sinush)
        return nullptr;
    Knoten a;
    Knoten c;
    if (!linearZerlegen(b->left->right, a, c))
        return nullptr;
    const std::string& t = buchstabe.text();
    const std::string& x = funktionsVariable;
    const TBinTreeNode* u = b->left->right;
    const std::string uText = text(u);
    const std::string dt = differential(t);
    const std::string name = f == F::sinus ? "sin" : f == F::cosinus ? "cos" : "sinh";
    // The inverse function is chosen so that the root w appears twice. With u=arccos(t), sin(u) is
    // w and du/dt is -1/w, so the integrand becomes q/w^2, a rational function of t. The same
    // holds for cos with arcsin and for sinh with arcosh.
    const F umkehr = f == F::sinus ? F::arccosinus : f == F::cosinus ? F::arcsinus : F::arcosinush;
    const std::string umkehrName = f == F::sinus ? "arccos" : f == F::cosinus ? "arcsin" : "arcosh";
    const std::string w = f == F::sinush ? "sqrt(" + t + "^2-1)" : "sqrt(1-" + t + "^2)";
    // dx/dt = q/w; for 1/sin(u), with u = arccos(t), q = -1/a
    Knoten q(knotenBauen(blattBauen("1"), "/", a->copy()));
    // Only arccos has a negative derivative, hence the sign for sine: sin(2*x) gives q=-1/2,
    // cos(2*x) gives q=1/2.
    if (f == F::sinus)
        q.reset(knotenBauen(blattBauen("-1"), "*", q.release()));
    {
        TBinTreeNode* n = q.release();
        vereinfachen(n);
        q.reset(n);
    }
    std::string qText = text(q.get());

    // the substitution
    regelZeile("Berechnung von Integral(1/" + name + "(" + uText + "))d" + x);
    {
        Knoten st(aufrufBauen(umkehr, blattBauen(t)));
        regelZeile("Es wird substituiert: " + uText + "=" + text(st.get()));
        // The inverse call moves into this tree, so its text had to be written before.
        TBinTreeNode* xt =
            knotenBauen(knotenBauen(st.release(), "-", c->copy()), "/", a->copy());
        vereinfachen(xt);
        regelZeile("bzw. " + x + "=" + text(xt));
        delete xt;
    }
    regelZeile("Ableiten ergibt d" + x + "/d" + t + "=" + qText + "/" + w);
    regelZeile("Einsetzen ergibt:");
    const std::string innen = name + "(" + umkehrName + "(" + t + "))";
    if (f == F::sinus)
        regelZeile("Integral(1/sin(" + uText + "))d" + x + "=Integral(1/" + innen + "*(" + qText +
                   "/" + w + "))" + dt + " (*)");
    else
        regelZeile("Integral(1/" + name + "(" + uText + ")d" + x + ")=Integral(1/" + innen +
                   "*(" + qText + "/" + w + "))" + dt + " (*)");
    regelZeile("Es gilt: " + innen + "=" + w);
    // From here on the sine lines show q as a decimal number; the lines above have already used
    // the other form.
    if (f == F::sinus)
        qText = gettermstring(q.get(), TZahlDarstellung::alsDezimalZahl);
    regelZeile("Setzt man diesen Ausdruck in (*) ein, so erhält man:");
    const bool qEins = tokenIst(q.get(), "1");
    const std::string vor = qEins ? std::string() : qText + "*";
    // This is w^2, the product of the two roots in (*).
    const std::string nenner = f == F::sinush ? t + "^2-1" : "1-" + t + "^2";
    regelZeile(vor + "Integral(1/(" + nenner + "))" + dt);
    regelZeile("Dieses Integral wird mithilfe der Partialbruchzerlegung gelöst:");
    std::string zerlegt;
    std::string stamm;
    if (f == F::sinush) {
        // Check at t=2: 1/(t^2-1)=1/3, and 0,5/1-0,5/3 is 1/3 too.
        zerlegt = "Integral(0,5/(" + t + "-1)-0,5/(" + t + "+1))" + dt;
        stamm = "0,5*ln(" + t + "-1)-0,5*ln(" + t + "+1)";
    } else {
        zerlegt = "Integral(0,5/(1-" + t + ")+0,5/(1+" + t + "))" + dt;
        // The first logarithm is negative because 1-t has the derivative -1.
        stamm = "-0,5*ln(1-" + t + ")+0,5*ln(1+" + t + ")";
    }
    if (qEins) {
        regelZeile("Integral(1/(" + nenner + "))" + dt + "=" + zerlegt);
        regelZeile("=" + stamm);
    } else {
        regelZeile(qText + "*Integral(1/(" + nenner + "))" + dt + "=" + qText + "*" + zerlegt);
        regelZeile("=" + qText + "*(" + stamm + ")");
    }
    const std::string zurueck = f == F::sinus ? "cos(" : f == F::cosinus ? "sin(" : "cosh(";
    regelZeile("Rücksubstitution " + t + "=" + zurueck + uText + ")");

    // G = cos(u), sin(u), cosh(u)
    const F g = f == F::sinus ? F::cosinus : f == F::cosinus ? F::sinus : F::cosinush;
    // Each call copies u, which still belongs to b, because every place in the result tree needs
    // its own nodes.
    auto G = [&] { return aufrufBauen(g, u->copy()); };
    TBinTreeNode* eins = blattBauen("1");
    TBinTreeNode* P = knotenBauen(
        aufrufBauen(F::ln, knotenBauen(G(), "+", eins)), "-",
        aufrufBauen(F::ln, f == F::sinush ? knotenBauen(G(), "-", blattBauen("1"))
                                          : knotenBauen(blattBauen("1"), "-", G())));
    // The difference P starts with ln(G+1) in all three cases, so sine and sinh need the negative
    // factor. For sin(2*x) it is -0,5/2=-0,25, for cos(2*x) 0,25. Only this factor is simplified,
    // not the whole result.
    TBinTreeNode* faktor =
        knotenBauen(extendKnoten(f == F::cosinus ? 0.5L : -0.5L), "/", a->copy());
    vereinfachen(faktor);
    TBinTreeNode* ergebnis = knotenBauen(faktor, "*", P);
    regelZeile("Ergebnis: " + text(ergebnis));
    return ergebnis;
}

// ---------------------------------------------------------------------------
// 1/cosh
// ---------------------------------------------------------------------------

TBinTreeNode* TIntTermTree::kehrwertCosh(TBinTreeNode*& b)
{
    const TBuchstabe buchstabe(*this);
    if (!buchstabe.frei() || !istPotenz(b) || !tokenIst(b->right, "-1") || !istAufruf(b->left) ||
        kindOfFunction(b->left->left) != F::cosinush)
        return nullptr;
    Knoten a;
    Knoten c;
    if (!linearZerlegen(b->left->right, a, c))
        return nullptr;
    const std::string& t = buchstabe.text();
    const std::string& x = funktionsVariable;
    const std::string dt = differential(t);
    // Unlike kehrwertWinkelfunktion, this rebuilds the argument from a and c and simplifies it, so
    // the lines and the result show that form instead of the one in b.
    TBinTreeNode* u = knotenBauen(knotenBauen(a->copy(), "*", blattBauen(x)), "+", c->copy());
    vereinfachen(u);
    const std::string uText = text(u);
    // With u=arsinh(t), cosh(u) equals w and du/dt is 1/w. The integrand becomes (1/a)/(1+t^2),
    // which arctan solves without partial fractions.
    const std::string w = "sqrt(1+" + t + "^2)";
    std::string fText;
    {
        TBinTreeNode* fk = knotenBauen(blattBauen("1"), "/", a->copy());
        vereinfachen(fk);
        fText = text(fk);
        delete fk;
    }
    const std::string s2 =
        "Integral(1/cosh(arsinh(" + t + "))*(" + fText + "/" + w + "))" + dt;
    {
        Knoten st(aufrufBauen(F::arsinush, blattBauen(t)));
        regelZeile("Es wird substituiert: " + uText + "=" + text(st.get()));
        TBinTreeNode* xt =
            knotenBauen(knotenBauen(st.release(), "-", c->copy()), "/", a->copy());
        vereinfachen(xt);
        regelZeile("bzw. " + x + "=" + text(xt));
        delete xt;
    }
    regelZeile("Ableiten ergibt d" + x + "/d" + t + "=" + fText + "/" + w);
    regelZeile("Einsetzen ergibt:");
    regelZeile("Integral(1/cosh(" + uText + ")d" + x + ")=" + s2 + " (*)");
    regelZeile("Es gilt: cosh(arsinh(" + t + "))=" + w);
    regelZeile("Setzt man diesen Ausdruck in (*) ein, so erhält man:");
    regelZeile(s2 + "=" + fText + "*Integral(1/(1+" + t + "^2))" + dt);
    regelZeile("=" + fText + "*arctan(" + t + ")");
    regelZeile("Rücksubstitution " + t + "=sinh(" + uText + ")");
    // u itself moves into the result and is not freed here.
    TBinTreeNode* ergebnis =
        aufrufBauen(F::arctangens, aufrufBauen(F::sinush, u));
    // The division is left out for a=1. Otherwise a, so far only copied, is handed over to the
    // tree: cosh(2*x) gives arctan(sinh(2*x))/2.
    if (!tokenIst(a.get(), "1"))
        ergebnis = knotenBauen(ergebnis, "/", a.release());
    regelZeile("Ergebnis: " + text(ergebnis));
    return ergebnis;
}
