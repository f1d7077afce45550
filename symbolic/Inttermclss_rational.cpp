// Quotients and reciprocal powers: a numerator that is a multiple of the
// derivative of the denominator (logarithmic integration), a number over a
// product (handed to substitution), a denominator of degree 1 (polynomial
// division, then the power rule) and a denominator of degree 2 (partial
// fractions, then the arctan and logarithm forms for a denominator without
// real zeros).

#include "symbolic/Inttermclss.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;
using Knoten = std::unique_ptr<TBinTreeNode>;

} // namespace

TBinTreeNode* TIntTermTree::rationaleFunktion(TBinTreeNode*& b)
{
    if (b == nullptr) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    TBinTreeNode* ergebnis = ableitungImZaehler(b);
    if (ergebnis != nullptr)
        return ergebnis;
    TBinTreeNode* c = b->copy();
    inQuotientenUmwandeln(c, TExponentenTyp::minusEins);
    ergebnis = bruchAufteilen(c);
    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    if (ergebnis == nullptr) {
        // a failed substitution does not stand in the way of the
        // polynomial rules below
        if (intTermTreeError.number == fehlerKeineAufleitung ||
            intTermTreeError.number == fehlerSubstitution)
            intFehler(0);
    }
    if (ergebnis == nullptr && noError() && c != nullptr &&
        gebrochenRationalerTerm(c, zaehlerGrad, nennerGrad)) {
        if (nennerGrad == 1 && zaehlerGrad != 0) {
            TBinTreeNode* G = nullptr;
            TBinTreeNode* R = nullptr;
            const std::string bText = text(b);
            polynomDivision(c, G, R, false);
            if (noError() && G != nullptr) {
                regelZeile("Polynomdivision: " + bText + " = " + text(c));
                regelZeile("Die Polynomdivision wird hier nicht erläutert, sondern nur in dem "
                           "entsprechenden Algebra-Menüpunkt");
                regelZeile("Summenregel: Integral( " + text(c) + " )" + dx() + " = Integral( " +
                           text(G) + " )" + dx() + "+" + "Integral( " + text(R) + " )" + dx());
                // the division may leave no remainder
                const bool mitRest = R != nullptr;
                TBinTreeNode* F1 = integriere(G);
                TBinTreeNode* F2 = nullptr;
                if (F1 != nullptr && mitRest) {
                    inProduktUmwandeln(R, false);
                    if (R != nullptr && kind(R) == K::mal && tokenIst(R->left, "1"))
                        rechtenTeilbaumHochziehen(R);
                    F2 = integriere(R);
                }
                if (F1 != nullptr && (!mitRest || F2 != nullptr)) {
                    ergebnis = F2 != nullptr ? knotenBauen(F1, "+", F2) : F1;
                } else {
                    delete F1;
                    delete F2;
                }
            }
            delete G;
            delete R;
        } else if (nennerGrad == 1 && zaehlerGrad == 0) {
            inProduktUmwandeln(c, false);
            if (c != nullptr && kind(c) == K::mal && tokenIst(c->left, "1"))
                rechtenTeilbaumHochziehen(c);
            if (c != nullptr && kind(c) != K::geteilt)
                ergebnis = integriere(c);
        } else if (nennerGrad == 2) {
            ergebnis = partialbruchIntegral(b);
        }
    }
    delete c;
    return ergebnis;
}

TBinTreeNode* TIntTermTree::ableitungImZaehler(const TBinTreeNode* b)
{
    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    long double koeffZaehler = 0;
    long double koeffNenner = 0;
    if (b == nullptr || kind(b) != K::geteilt ||
        !gebrochenRationalerTerm(b, zaehlerGrad, nennerGrad, koeffZaehler, koeffNenner) ||
        koeffZaehler == 0 || zaehlerGrad + 1 != nennerGrad)
        return nullptr;
    const long double d = static_cast<long double>(nennerGrad) * koeffNenner / koeffZaehler;
    const bool eins = sameValue(d, 1);
    Knoten N(eins ? b->left->copy() : knotenBauen(extendKnoten(d), "*", b->left->copy()));
    Knoten D(ableitenKnoten(b->right));
    if (D == nullptr || !noError())
        return nullptr;
    N.reset(vereinfacht(N.release()));
    D.reset(vereinfacht(D.release()));
    if (N == nullptr || D == nullptr || !noError() || !equal(N.get(), D.get()))
        return nullptr;
    TBinTreeNode* L = aufrufBauen(F::ln, b->right->copy());
    TBinTreeNode* ergebnis = nullptr;
    if (eins) {
        ergebnis = L;
        regelZeile("Der Zähler ist Ableitung des Nenners");
        regelZeile("Logarithmische Integration: Integral( f'(x)/f(x) )dx= ln(abs(f(x))):");
    } else {
        ergebnis = knotenBauen(extendKnoten(1 / d), "*", L);
        const std::string e = zahlText(1 / d);
        regelZeile("Der Zähler ist das " + e + "-fache der Ableitung des Nenners");
        regelZeile("Logarithmische Integration: " + e + "*Integral( f'(x)/f(x) )dx= " + e +
                   "*ln(abs(f(x))):");
    }
    ergebnisZeile(text(b), ergebnis);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::bruchAufteilen(const TBinTreeNode* c)
{
    long double z = 0;
    if (c == nullptr || kind(c) != K::geteilt || !istZahl(c->left, z) || c->right == nullptr ||
        kind(c->right) != K::mal)
        return nullptr;
    const TBinTreeNode* L = c->right->left;
    const TBinTreeNode* R = c->right->right;
    TBinTreeNode* h = knotenBauen(knotenBauen(extendKnoten(z), "/", L->copy()), "*",
                                  knotenBauen(blattBauen("1"), "/", R->copy()));
    intFehler(fehlerKeineAufleitung);
    zuerstPartiell = false;
    TBinTreeNode* ergebnis = substitution(h);
    delete h;
    return ergebnis;
}

TBinTreeNode* TIntTermTree::partialbruchIntegral(const TBinTreeNode* b)
{
    if (b == nullptr) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    Knoten c(b->copy());
    TBinTreeNode* G = nullptr;
    TBinTreeNode* s1 = nullptr;
    TBinTreeNode* s2 = nullptr;
    TZerlegungsArt art = TZerlegungsArt::zaehlerKonstantNennerKeine;
    {
        TBinTreeNode* n = c.release();
        inQuotientenUmwandeln(n, TExponentenTyp::minusEins);
        partialBruchZerlegung(n, G, s1, s2, art);
        c.reset(n);
    }
    Knoten g(G);
    Knoten S1(s1);
    Knoten S2(s2);
    if (!noError() || S1 == nullptr)
        return nullptr;

    const std::string bText = text(b);
    const std::string rText = text(gebrochenRationalerAnteil);
    const std::string s1Text = text(S1.get());
    std::string s2Text = text(S2.get());
    if (!s2Text.empty() && s2Text[0] == '-')
        s2Text = "(" + s2Text + ")";
    Knoten FG;
    if (g != nullptr) {
        regelZeile("PolynomDivision: " + bText + "=" + text(g.get()) + "+(" + rText + ")");
        regelZeile("Die Polynomdivision wird hier nicht erläutert, sondern nur in dem "
                   "entsprechenden Algebra-Menüpunkt");
        TBinTreeNode* n = g.release();
        FG.reset(integriere(n));
        delete n;
        if (FG == nullptr) {
            intFehler(fehlerKeineAufleitung);
            return nullptr;
        }
    }
    if (!rText.empty() && !s2Text.empty()) {
        std::string zeile = "Partialbruchzerlegung: " + rText + "=" + s1Text;
        if (s2Text != "0")
            zeile += "+" + s2Text;
        regelZeile(zeile);
        regelZeile("Die Partialbruchzerlegung wird hier nicht erläutert, sondern nur in dem "
                   "entsprechenden Algebra-Menüpunkt");
    }
    auto mitFG = [&](TBinTreeNode* F) -> TBinTreeNode* {
        if (F == nullptr)
            return nullptr;
        return FG != nullptr ? knotenBauen(FG.release(), "+", F) : F;
    };
    TBinTreeNode* ergebnis = nullptr;
    switch (art) {
    case TZerlegungsArt::zaehlerKonstantNennerKeine: ergebnis = mitFG(arctanIntegral(S1.get())); break;
    case TZerlegungsArt::zaehlerLinearNennerkeine:
        ergebnis = mitFG(logarithmusIntegral(S1.get()));
        break;
    case TZerlegungsArt::zaehlerKonstantNennerEine: {
        TBinTreeNode* n = S1.release();
        ergebnis = mitFG(integriere(n));
        S1.reset(n);
        break;
    }
    default: {
        const bool zwei = S2 != nullptr && s2Text != "0";
        const std::string zeile = "Integral( " + bText + " )" + dx() + " = Integral( " + s1Text +
                                  " )" + dx();
        if (zwei)
            regelZeile("Summenregel: " + zeile + "+Integral( " + s2Text + " )" + dx());
        else
            regelZeile(zeile);
        TBinTreeNode* n = S1.release();
        Knoten F1(integriere(n));
        S1.reset(n);
        Knoten F2;
        if (zwei && F1 != nullptr) {
            n = S2.release();
            F2.reset(integriere(n));
            S2.reset(n);
        }
        if (F1 != nullptr && (!zwei || F2 != nullptr)) {
            ergebnis = mitFG(F1.release());
            if (F2 != nullptr)
                ergebnis = knotenBauen(ergebnis, "+", F2.release());
        }
        break;
    }
    }
    if (ergebnis == nullptr) {
        intFehler(fehlerKeineAufleitung);
        return nullptr;
    }
    return vereinfacht(ergebnis);
}

TBinTreeNode* TIntTermTree::arctanIntegral(const TBinTreeNode* b)
{
    long double z = 0;
    if (b == nullptr || kind(b) != K::geteilt || !istZahl(b->left, z))
        return nullptr;
    Knoten Q(vereinfacht(b->right->copy()));
    Knoten X;
    long double C = 0;
    long double B = 0;
    long double A = 0;
    if (Q == nullptr || quadratischErkennen(Q.get(), X, C, B, A) != 0 || X == nullptr || A == 0)
        return nullptr;
    const long double D = diskriminante(C, B, A);
    // only a denominator without real zero
    if (!(D < 0))
        return nullptr;
    const std::string& x = funktionsVariable;
    const std::string t = text(Q.get());
    const long double s = std::sqrt(-D);
    const long double f = 1 / s;
    const long double d = B / (s * 2 * A);
    auto innen = [&](TBinTreeNode* var) {
        return knotenBauen(extendKnoten(d), "+", knotenBauen(extendKnoten(f), "*", var));
    };
    auto einsPlusQuadrat = [&](TBinTreeNode* var) {
        return knotenBauen(blattBauen("1"), "+",
                           knotenBauen(innen(var), "^", blattBauen("2")));
    };
    Knoten Q2(knotenBauen(extendKnoten(-D * A), "*", einsPlusQuadrat(X->copy())));
    Knoten K2(einsPlusQuadrat(X->copy()));
    {
        TBinTreeNode* n = Q2.release();
        vereinfachen(n);
        Q2.reset(n);
    }
    const std::string t2 = text(Q2.get());
    Knoten fn(knotenBauen(extendKnoten(z), "/", Q2->copy()));
    {
        TBinTreeNode* n = fn.release();
        vereinfachen(n);
        fn.reset(n);
    }
    if (t2 != t) {
        regelZeile("Umformung, um die Ableitung von arctan anwenden zu können:");
        regelZeile(t + "=" + t2);
        regelZeile("Also gilt: " + text(b) + "=" + text(fn.get()));
    }
    const long double v = z / (f * (-D * A));
    const bool mitFaktor = std::fabs(f) != 1;
    if (mitFaktor) {
        regelZeile("Damit man die Ableitung von arctan erhält, muss im Zähler der Vorfaktor von " +
                   x + " auftreten");
        Knoten K3(knotenBauen(extendKnoten(v), "*",
                              knotenBauen(extendKnoten(f), "/", K2.release())));
        regelZeile("Umformung: " + text(fn.get()) + "=" + gettermstring(K3.get(), zahlDarstellung));
    }
    TBinTreeNode* P = knotenBauen(knotenBauen(extendKnoten(f), "*", blattBauen(x)), "+",
                                  extendKnoten(d));
    vereinfachen(P);
    if (mitFaktor)
        regelZeile("Der Bruch hinter " + zahlText(v) + " ist die Ableitung von arctan(" +
                   text(P) + ")");
    else if (v != 1)
        regelZeile("Es liegt das " + zahlText(v) + "-fache der Ableitung von arctan(" + x +
                   ") vor");
    else
        regelZeile("Es liegt die Ableitung von arctan(" + x + ") vor");
    TBinTreeNode* ergebnis = knotenBauen(extendKnoten(v), "*", aufrufBauen(F::arctangens, P));
    vereinfachen(ergebnis);
    regelZeile("Ergebnis: Integral(" + text(b) + ")" + dx() + "=" + text(ergebnis));
    return ergebnis;
}

TBinTreeNode* TIntTermTree::logarithmusIntegral(const TBinTreeNode* b)
{
    if (b == nullptr || kind(b) != K::geteilt)
        return nullptr;
    Knoten L(vereinfacht(b->left->copy()));
    Knoten Q(vereinfacht(b->right->copy()));
    long double m = 0;
    long double n = 0;
    Knoten X;
    long double C = 0;
    long double B = 0;
    long double A = 0;
    if (L == nullptr || Q == nullptr || !linearErkennen(L.get(), m, n) ||
        quadratischErkennen(Q.get(), X, C, B, A) != 0 || A == 0)
        return nullptr;
    const int anfang = intRegelliste.count();
    const std::string& x = funktionsVariable;
    Knoten q(aufrufBauen(F::ln, Q->copy()));
    const long double f = m / (2 * A);
    const bool faktor = !sameValue(f, 1, 1e-100L);
    if (faktor)
        q.reset(knotenBauen(extendKnoten(f), "*", q.release()));
    const std::string qText = text(Q.get());
    const std::string t2 = "(" + text(L.get()) + ")/(" + qText + ")";
    std::string bText;
    if (!isZero(B, 1e-100L))
        bText = B > 0 ? "+" + zahlText(B) : zahlText(B);
    std::string stelle = zahlText(2 * A) + "*" + x + bText;
    if (faktor)
        stelle = zahlText(f) + "*(" + stelle + ")";
    const std::string t3 = "(" + stelle + ")/(" + qText + ")";
    const long double r = n - f * B;
    const std::string logarithmisch =
        "Logarithmische Integration: Integral( f'(x)/f(x) )dx= ln(abs(f(x))):";
    if (isZero(r, 1e-100L)) {
        regelZeile(logarithmisch);
        regelZeile("Integral( " + t3 + " )" + dx() + " = " + text(q.get()));
        return q.release();
    }
    const std::string t4 = "(" + zahlText(r) + ")/(" + qText + ")";
    regelZeile("Integral( " + t2 + " )" + dx() + " = Integral( " + t3 + " ) + Integral( " + t4 +
               " )" + dx());
    regelZeile("Der Bruch wurde in zwei Brüche zerlegt, so dass der eine Zähler die Ableitung "
               "des Nenners ist.Auf diesen Teilbruch kann dann Logarithmische Integration "
               "angewandt werden");
    regelZeile(logarithmisch);
    regelZeile("Integral( " + t3 + " )" + dx() + " = " + text(q.get()));
    TBinTreeNode* R = knotenBauen(extendKnoten(r), "*",
                                  knotenBauen(Q->copy(), "^", blattBauen("-1")));
    Knoten F2(integriere(R));
    delete R;
    if (F2 == nullptr || !noError()) {
        zeilenEntfernen(anfang);
        return nullptr;
    }
    return vereinfacht(knotenBauen(q.release(), "+", F2.release()));
}
