// Squares and reciprocal squares of the angle and hyperbolic functions of a
// linear argument u: closed antiderivatives with the classroom derivation
// (partial integration for sin^2 and cos^2, the Pythagorean identity for
// tan^2 and cot^2, the definitions of sinh and cosh, the reversed
// derivatives of tan, cot, tanh, coth for the reciprocal squares).

#include "symbolic/Inttermclss.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;
using Knoten = std::unique_ptr<TBinTreeNode>;

} // namespace

// Integrates f(a)^2 and f(a)^(-2) for the eight functions listed in the first switch, where a has
// a constant derivative d other than 0. The checks come first and return nullptr without writing a
// derivation line; after them each case builds a new tree and writes its lines with regelZeile.
// The caller owns the returned tree. b stays the caller's too, but its function name and exponent
// may be rewritten here.
TBinTreeNode* TIntTermTree::quadratWinkelfunktion(TBinTreeNode*& b)
{
    // The expected shape is a power node whose left child is a call, with the function name at
    // b->left->left and the argument at b->left->right. The order of the tests matters, since each
    // one makes the next dereference valid.
    if (!istPotenz(b) || !istAufruf(b->left) || b->left->right == nullptr)
        return nullptr;
    const bool quadrat = tokenIst(b->right, "2");
    if (!quadrat && !tokenIst(b->right, "-2"))
        return nullptr;
    // Only borrowed from b, so every tree built below takes a copy of it.
    const TBinTreeNode* a = b->left->right;
    Knoten d(vereinfacht(ableitenKnoten(a)));
    // A derivative free of x means that a is linear: 3*x+1 gives 3 and passes, x^2 gives 2*x and
    // is refused. A derivative 0 is refused because the results divide by d.
    if (d == nullptr || enthaeltX(d.get()) || tokenIst(d.get(), "0"))
        return nullptr;
    F f = kindOfFunction(b->left->left);
    // Other functions leave here, before b is rewritten below, so the caller gets its term back
    // unchanged.
    switch (f) {
    case F::sinus:
    case F::cosinus:
    case F::tangens:
    case F::cotangens:
    case F::sinush:
    case F::cosinush:
    case F::tangensh:
    case F::cotangensh: break;
    default: return nullptr;
    }
    // tan^(-2) is cot^2, tanh^(-2) is coth^2 and the other way round
    if (!quadrat) {
        // Stays nullptr for sin, cos, sinh and cosh, whose exponent -2 is kept and handled by
        // kehrQuadrat.
        const char* name = nullptr;
        switch (f) {
        case F::tangens: f = F::cotangens, name = "cot"; break;
        case F::cotangens: f = F::tangens, name = "tan"; break;
        case F::tangensh: f = F::cotangensh, name = "coth"; break;
        case F::cotangensh: f = F::tangensh, name = "tanh"; break;
        default: break;
        }
        if (name != nullptr) {
            // The name in the tree, the exponent and f have to change together: tan(3*x)^(-2)
            // becomes cot(3*x)^2 with f cotangens. The text of b printed later then shows the form
            // that is really integrated.
            tokenSetzen(b->left->left, name);
            tokenSetzen(b->right, "2");
        }
    }
    // Read again because the exponent may just have been replaced, while quadrat still tells what
    // came in. From here on, false is left only for sin, cos, sinh and cosh.
    const bool hochZwei = tokenIst(b->right, "2");
    // The antiderivatives of sin^2, sinh^2 and cosh^2 hold a term divided
    // by the inner derivative: where 80 bits do not hold that factor (below
    // the smallest normal number) the whole term would be lost. A factor
    // they hold is kept however small (10^(-20) of sin(10^20*x)^2); should
    // a later step lose it all the same, the check of the antiderivative
    // by its derivative refuses it.
    long double ableitung = 0;
    // istZahl fills ableitung before the later conditions read it; a derivative that is no plain
    // number passes. For 10^4932 the reciprocal 10^(-4932) lies below the smallest normal 80-bit
    // number, about 3.4*10^(-4932), and is refused. The negated comparison also catches a NaN.
    if (hochZwei && (f == F::sinus || f == F::sinush || f == F::cosinush) &&
        istZahl(d.get(), ableitung) && ableitung != 0 &&
        !(std::fabs(1 / ableitung) >= std::numeric_limits<long double>::min())) {
        koeffizientZuKleinMelden();
        return nullptr;
    }

    const std::string aText = text(a);
    const std::string& x = funktionsVariable;
    const std::string dxText = dx();
    auto aufruf = [&](F g) { return aufrufBauen(g, a->copy()); };
    // n divided by the inner derivative (n alone when it is 1)
    auto durchD = [&](TBinTreeNode* n) {
        // d is copied since the Knoten keeps its own tree, which partiellQuadratSchreiben still
        // reads.
        return tokenIst(d.get(), "1") ? n : knotenBauen(n, "/", d->copy());
    };
    auto minus = [&](TBinTreeNode* n) { return knotenBauen(blattBauen("-1"), "*", n); };
    auto halbe = [&](TBinTreeNode* n) { return knotenBauen(n, "/", blattBauen("2")); };

    // The reciprocal square: 1/f(a)^2 is the derivative of g(a) (times s).
    auto kehrQuadrat = [&](const std::string& fName, F g, const std::string& gName,
                           const std::string& zaehler, const std::string& nenner,
                           bool negativ) -> TBinTreeNode* {
        TBinTreeNode* ergebnis = durchD(aufruf(g));
        // cot and coth have the derivatives -1/sin^2 and -1/sinh^2, so their reversal needs the
        // minus sign; tan and tanh do not. For sin(2*x)^(-2) this gives -1*(cot(2*x)/2).
        if (negativ)
            ergebnis = minus(ergebnis);
        regelZeile("Umformung: " + fName + "(" + aText + ")^(-2)=1/" + fName + "(" + aText +
                   ")^2");
        regelZeile("Integral(1/" + fName + "(" + aText + ")^2)" + dxText + "=" + text(ergebnis));
        regelZeile("unter Verwendung der Umkehrung der Ableitung von " + gName + "(" + aText +
                   ")");
        regelZeile("und ggf. der Umformung " + gName + "(" + aText + ")=" + zaehler + "(" +
                   aText + ")/" + nenner + "(" + aText + ")");
        return ergebnis;
    };

    // The partial integration of sin^2 and cos^2 (text only).
    auto partiellQuadratSchreiben = [&](bool sinus, const TBinTreeNode* ergebnis) {
        // The factor 1/d that integrating v' brings in, needed only as text. A factor 1 is
        // dropped, and one with a leading minus gets brackets so that no "*-" appears in the line.
        Knoten fk(vereinfacht(knotenBauen(d->copy(), "^", blattBauen("-1"))));
        std::string fText = text(fk.get());
        if (fText == "1")
            fText.clear();
        else if (!fText.empty() && fText[0] == '-')
            fText = "*(" + fText + ")";
        else
            fText = "*" + fText;
        const std::string s = "sin(" + aText + ")";
        const std::string c = "cos(" + aText + ")";
        regelZeile("Partielle Integration: Integral(u*v') = u*v-Integral(u' * v)");
        if (sinus) {
            regelZeile("u=" + s);
            regelZeile("v'=" + s);
            // v is -cos(a)/d, so u*v is negative. In the remaining integral the d from u' cancels
            // the 1/d of v and the two minus signs give +cos^2.
            const std::string uv = "-" + s + "*" + c + fText;
            regelZeile("Integral(" + s + "*" + s + ")" + dxText + " = " + uv +
                       "+Integral(" + c + "^2)" + dxText + "=");
            regelZeile(uv + "+Integral(1 - " + s + "^2)" + dxText + "=");
            // The integral sought comes back with a minus sign. Moved to the other side it gives
            // twice the integral = u*v + x, which is why the callers halve their sum.
            regelZeile(uv + "+" + x + "-Integral(" + s + "^2)" + dxText);
        } else {
            regelZeile("u=" + c);
            regelZeile("v'=" + c);
            const std::string uv = c + "*" + s + fText;
            regelZeile("Integral(" + c + "*" + c + ")" + dxText + " = " + uv +
                       "+Integral(" + s + "^2)" + dxText + "=");
            regelZeile(uv + "+Integral(1 - " + c + "^2)" + dxText + "=");
            regelZeile(uv + "+" + x + "-Integral(" + c + "^2)" + dxText);
        }
        regelZeile("Addition des letzten Integrals auf beiden Seiten der Gleichung und Division "
                   "durch 2");
        regelZeile("Ergebnis: " + text(ergebnis));
    };

    // tan^2 = 1/cos^2 - 1 and cot^2 = 1/sin^2 - 1.
    auto tanCotQuadrat = [&](bool tangens) -> TBinTreeNode* {
        const std::string n = tangens ? "tan" : "cot";
        const std::string m = tangens ? "cot" : "tan";
        const std::string z = tangens ? "sin" : "cos";
        const std::string w = tangens ? "cos" : "sin";
        TBinTreeNode* r1 = durchD(aufruf(tangens ? F::tangens : F::cotangens));
        if (!tangens)
            r1 = minus(r1);
        // Taken before -x is joined on, because one line shows the integral of the reciprocal
        // square alone.
        const std::string t1 = text(r1);
        TBinTreeNode* ergebnis = knotenBauen(r1, "-", blattBauen(x));
        const std::string intText = "Integral(" + text(b) + ")" + dxText;
        const std::string na = n + "(" + aText + ")";
        const std::string za = z + "(" + aText + ")";
        const std::string wa = w + "(" + aText + ")";
        const Knoten funktion(aufruf(tangens ? F::tangens : F::cotangens));
        // The derivative serves the printed line only; the result is already built.
        Knoten abl(ableitenKnoten(funktion.get()));
        regelZeile("Evtl. wurde umgeformt: " + m + "(" + aText + ")^(-2)=" + na + "^2");
        regelZeile("Umformung: " + na + "^2=" + za + "^2/" + wa + "^2=");
        regelZeile("(1-" + wa + "^2)/" + wa + "^2=");
        regelZeile("1/" + wa + "^2 - 1");
        regelZeile(intText + "=Integral(1/" + wa + "^2)" + dxText + "-Integral(1)" + dxText);
        regelZeile("Integral(1/" + wa + "^2)" + dxText + "=" + t1);
        regelZeile("unter Verwendung der Umkehrung der Ableitung von " + na + ":");
        regelZeile("(" + na + ")'" + "=" + text(abl.get()));
        regelZeile("und ggf. der Umformung " + na + "=" + za + "/" + wa);
        regelZeile("und ggf. der Anwendung von sin(" + aText + ")^2+cos(" + aText + ")^2=1");
        regelZeile("Integral(1)" + dxText + "=" + x);
        regelZeile("Ergebnis: " + intText + "=" + text(ergebnis));
        return ergebnis;
    };

    // tanh^2 and coth^2: (a - name(a))/d.
    auto hypTangensQuadrat = [&](bool tanh) -> TBinTreeNode* {
        const std::string name = tanh ? "tanh" : "coth";
        const F g = tanh ? F::tangensh : F::cotangensh;
        // From tanh(a)' = d*(1-tanh(a)^2) follows x - tanh(a)/d, and coth obeys the same equation.
        // Writing a/d for x only adds a constant: for a = 2*x+3 it is x+1.5.
        TBinTreeNode* ergebnis = durchD(knotenBauen(a->copy(), "-", aufruf(g)));
        const Knoten funktion(aufruf(g));
        Knoten abl(ableitenKnoten(funktion.get()));
        if (tanh)
            regelZeile("Evtl. Umformung: coth(" + aText + ")^(-2)=tanh(" + aText + ")^2");
        else
            regelZeile("Evtl. Umformung: tanh(" + aText + ")^(-2)=coth(" + aText + ")^2");
        regelZeile("Lösung durch Umkehrung der Ableitung von " + name + "(" + aText + ")" + ":");
        regelZeile("(" + name + "(" + aText + ")" + ")'=" + text(abl.get()));
        regelZeile("Integration beider Seiten der Gleichung und Freistellen nach dem zu "
                   "bestimmenden Integral liefert das gesuchte Ergebnis");
        return ergebnis;
    };

    auto sinMalCos = [&]() {
        return durchD(knotenBauen(aufruf(F::sinus), "*", aufruf(F::cosinus)));
    };

    switch (f) {
    case F::sinus: {
        if (!hochZwei)
            return kehrQuadrat("sin", F::cotangens, "cot", "cos", "sin", true);
        // For sin(2*x)^2 this is (-(sin(2*x)*cos(2*x)/2) + x)/2. Its derivative (1-cos(4*x))/2 is
        // sin(2*x)^2 again.
        TBinTreeNode* ergebnis =
            halbe(knotenBauen(vereinfacht(minus(sinMalCos())), "+", blattBauen(x)));
        partiellQuadratSchreiben(true, ergebnis);
        return ergebnis;
    }
    case F::cosinus: {
        if (!hochZwei)
            return kehrQuadrat("cos", F::tangens, "tan", "sin", "cos", false);
        TBinTreeNode* ergebnis = halbe(knotenBauen(sinMalCos(), "+", blattBauen(x)));
        partiellQuadratSchreiben(false, ergebnis);
        return ergebnis;
    }
    case F::tangens: return tanCotQuadrat(true);
    case F::cotangens: return tanCotQuadrat(false);
    case F::sinush:
        if (!hochZwei)
            return kehrQuadrat("sinh", F::cotangensh, "coth", "cosh", "sinh", true);
        return hypQuadratIntegral(a, false, d.get());
    case F::cosinush:
        if (!hochZwei)
            return kehrQuadrat("cosh", F::tangensh, "tanh", "sinh", "cosh", false);
        return hypQuadratIntegral(a, true, d.get());
    case F::tangensh: return hypTangensQuadrat(true);
    case F::cotangensh: return hypTangensQuadrat(false);
    default: return nullptr;
    }
}

// Replaces the square by a constant plus a cosh of the doubled argument and leaves the
// integration, with its inner derivative, to integriere. The result belongs to the caller.
TBinTreeNode* TIntTermTree::hypQuadratIntegral(const TBinTreeNode* a, bool cosh,
                                               const TBinTreeNode* /*d*/)
{
    const std::string aText = text(a);
    if (cosh) {
        regelZeile("Unter Verwendung der Definition cosh(x)=1/2*(e^x+e^(-x)) und "
                   "Ausmultiplizieren erhält man:");
        regelZeile("(cosh(" + aText + "))^2=1/2+1/2*cosh(2*" + aText + ")");
    } else {
        regelZeile("Unter Verwendung der Definition sinh(x)=1/2*(e^x-e^(-x)) und "
                   "Ausmultiplizieren erhält man:");
    }
    // cosh^2 = 1/2+1/2*cosh(2*a) and sinh^2 = -1/2+1/2*cosh(2*a) differ only in the sign of the
    // constant. At a = 0 they give 1 and 0, as they must.
    TBinTreeNode* t = knotenBauen(
        extendKnoten(cosh ? 0.5L : -0.5L), "+",
        knotenBauen(extendKnoten(0.5L), "*",
                    aufrufBauen(TKindOfFunction::cosinush,
                                knotenBauen(blattBauen("2"), "*", a->copy()))));
    TBinTreeNode* ergebnis = integriere(t);
    // The rewritten integrand is a temporary of this method and is released whether or not
    // integriere found a result; a nullptr is passed on.
    delete t;
    return ergebnis;
}
