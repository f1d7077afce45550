// Function equations: the shape of T = 0 decides which solver of the
// trigonometric, hyperbolic, logarithmic and absolute-value equations
// takes it; and the periodic solutions of f(U) = c inside the interval.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"

#include <cmath>
#include <memory>

namespace {

using F = TKindOfFunction;
using K = TKindOfToken;

bool istTrigOderHyp(F f)
{
    switch (f) {
    case F::sinus:
    case F::cosinus:
    case F::tangens:
    case F::cotangens:
    case F::arccosinus:
    case F::arcsinus:
    case F::arctangens:
    case F::arccotangens:
    case F::sinush:
    case F::cosinush:
    case F::tangensh:
    case F::cotangensh:
    case F::arsinush:
    case F::arcosinush:
    case F::artangensh:
    case F::arcotangensh: return true;
    default: return false;
    }
}

bool istWinkel(F f)
{
    return f == F::sinus || f == F::cosinus || f == F::tangens || f == F::cotangens;
}

bool summeOderDifferenz(const TTermTree& baum, const TBinTreeNode* n)
{
    return n != nullptr && (baum.kind(n) == K::plus || baum.kind(n) == K::minus);
}

} // namespace

void TSolveTermTree::funktionsgleichungLoesen(TBinTreeNode*& e)
{
    if (e == nullptr)
        return;
    aufNullUmformenUndVereinfachen(e, false);
    TBinTreeNode*& T = e->left;
    {
        long double c = 0, aQ = 0, bE = 0;
        F f = F::keine;
        std::unique_ptr<TBinTreeNode> U;
        if (sinQuadratKosinusErkennen(T, c, f, U, aQ, bE) < 2) {
            loeseSinCosQuadratisch(T, U.get(), f, c, bE, aQ);
            return;
        }
    }
    {
        std::unique_ptr<TBinTreeNode> U;
        F f = F::keine, g = F::keine;
        long double a1 = 0, a2 = 0, c = 0;
        if (zweiFunktionenErkennen(T, U, f, g, a1, a2, c) < 2) {
            // The solver takes the two functions in the order sin, cos,
            // tan, cot.
            if (static_cast<int>(g) < static_cast<int>(f)) {
                std::swap(f, g);
                std::swap(a1, a2);
            }
            loeseZweiFunktionen(U.get(), f, g, a1, a2, c);
            return;
        }
    }
    long double c = 0, a = 0;
    std::unique_ptr<TBinTreeNode> aufruf;
    std::unique_ptr<TBinTreeNode> U;
    F sorte = F::keine;
    const int r = funktionTermErkennen(T, c, a, aufruf, U, sorte);
    // R + a*sqrt3(U) = 0 with a term R without a cube root: the root is set
    // free, sqrt3(U) = -R/a, and both sides are cubed (the cube takes every
    // value once, so no solution is won or lost): U = (-R/a)^3.
    auto kubikwurzelFreistellen = [&]() {
        if (!summeOderDifferenz(*this, T))
            return false;
        TBinTreeNode* n = T;
        for (int tiefe = 0; tiefe <= maxTermTiefe && summeOderDifferenz(*this, n); ++tiefe) {
            for (TBinTreeNode** s : {&n->right, &n->left}) {
                long double k = 0;
                std::unique_ptr<TBinTreeNode> aufrufS, US;
                F art = F::keine;
                if (vielfachesFunktionErkennen(*s, k, aufrufS, US, art) >= 2 || art != F::sqrt3 ||
                    k == 0)
                    continue;
                if (s == &n->right && kind(n) == K::minus)
                    k = -k;
                TBinTreeNode* wurzel = *s;
                *s = blattBauen("0");
                if (istVorhanden(T, F::sqrt3)) {
                    delete *s;
                    *s = wurzel;
                    return false;
                }
                delete wurzel;
                TBinTreeNode* V =
                    knotenBauen(knotenBauen(extendKnoten(-1), "*", teilbaumKopie(T)), "/", extendKnoten(k));
                simplify(V);
                const std::string Ut = text(US.get());
                zeile("Freistellen nach sqrt3: sqrt3(" + Ut + ")=" + text(V));
                zeile("Bilden der dritten Potenz auf beiden Seiten ergibt:");
                V = knotenBauen(V, "^", blattBauen("3"));
                zeile(Ut + "=" + text(V));
                delete T;
                T = knotenBauen(US.release(), "-", V);
                simplify(T);
                return true;
            }
            n = n->left;
        }
        return false;
    };
    if (r >= 2 && kubikwurzelFreistellen())
        return;
    bool weiter = false;
    if (istTrigOderHyp(sorte)) {
        if (r == 0)
            loeseFunktionsgleichung(T, U.get(), sorte, c, a);
        else if (r == 1)
            loeseFunktionsgleichungMitTerm(T, U.get(), sorte, c, a);
        else
            weiter = true;
    } else if (sorte == F::ln) {
        if (r < 2)
            loeseLogarithmusgleichung(e, U.get(), a, c, r == 1);
        else if (summandIsolieren(e, summandLogarithmus))
            logarithmusgleichungBeidseitig(e);
        else
            weiter = true;
    } else if (sorte == F::sqrt3 && r < 2) {
        // c + a*sqrt3(U) = 0: the real cube root takes every value once, so
        // U = (-c/a)^3, which is solved as an equation of its own.
        const long double w = -c / a;
        const std::string Ut = text(U.get());
        zeile("Freistellen nach sqrt3: sqrt3(" + Ut + ")=" + zahlText(w));
        zeile("Bilden der dritten Potenz auf beiden Seiten ergibt:");
        zeile(Ut + "=" + zahlText(w * w * w));
        delete e->left;
        e->left = knotenBauen(U.release(), "-", extendKnoten(w * w * w));
        simplify(e->left);
    } else if (sorte == F::abs) {
        if (r == 0)
            loeseBetragsgleichung(U.get(), c, a);
        else if (r == 1)
            loeseBetragsgleichungMitTerm(T, U.get(), c, a);
        else if (summandIsolieren(e, summandBetrag))
            loeseBetragsGleichheit(e);
        else
            weiter = true;
    }
    if (!weiter || !summeOderDifferenz(*this, e->left))
        return;
    std::unique_ptr<TBinTreeNode> aufruf2;
    std::unique_ptr<TBinTreeNode> U2;
    F sorte2 = F::keine;
    if (funktionTermErkennen(e->left->left, c, a, aufruf2, U2, sorte2) < 2 && sorte2 == F::abs &&
        summandIsolieren(e, summandBetrag))
        loeseBetragsGleichheit(e);
}

int TSolveTermTree::sinQuadratKosinusErkennen(const TBinTreeNode* T, long double& c, F& f,
                                              std::unique_ptr<TBinTreeNode>& U,
                                              long double& aQuadrat, long double& bEinfach)
{
    if (!summeOderDifferenz(*this, T))
        return 2;
    const bool minus = kind(T) == K::minus;
    // The last summand: a*cos(U) or a*cos(U)^e.
    long double aR = 0, eR = 0;
    std::unique_ptr<TBinTreeNode> aufrufR, argR, basisR;
    F sR = F::keine;
    bool kosinusQuadriert = false;
    int antwort = vielfachesFunktionErkennen(T->right, aR, aufrufR, argR, sR);
    if (antwort < 2 && sR == F::cosinus) {
        kosinusQuadriert = false;
    } else {
        antwort = vielfachesPotenzErkennen(T->right, aR, eR, basisR);
        if (antwort >= 2 || basisR == nullptr || kind(basisR.get()) != K::klammerauf ||
            kindOfFunction(basisR->left) != F::cosinus || !loeserRegel::gleich(eR, 2) ||
            varCount(basisR->right) == 0)
            return 2;
        kosinusQuadriert = true;
        argR.reset(teilbaumKopie(basisR->right));
        antwort = variablenTest(basisR->right);
    }
    // The other summand, after an optional number c.
    const TBinTreeNode* L = T->left;
    long double konstante = 0;
    bool linksMinus = false;
    if (summeOderDifferenz(*this, L)) {
        long double w = 0;
        if (!istZahlOderKonstante(L->left, w))
            return 2;
        konstante = w;
        linksMinus = kind(L) == K::minus;
        L = L->right;
    }
    long double aL = 0;
    std::unique_ptr<TBinTreeNode> argL;
    if (kosinusQuadriert) {
        std::unique_ptr<TBinTreeNode> aufrufL;
        F sL = F::keine;
        if (vielfachesFunktionErkennen(L, aL, aufrufL, argL, sL) >= 2 || sL != F::sinus)
            return 2;
    } else {
        long double eL = 0;
        std::unique_ptr<TBinTreeNode> basisL;
        if (vielfachesPotenzErkennen(L, aL, eL, basisL) >= 2 || basisL == nullptr ||
            kind(basisL.get()) != K::klammerauf || kindOfFunction(basisL->left) != F::sinus ||
            !loeserRegel::gleich(eL, 2))
            return 2;
        argL.reset(teilbaumKopie(basisL->right));
    }
    if (!equal(argL.get(), argR.get()))
        return 2;
    if (linksMinus)
        aL = -aL;
    if (minus)
        aR = -aR;
    c = konstante;
    U = std::move(argR);
    if (kosinusQuadriert) {
        f = F::cosinus;
        aQuadrat = aR;
        bEinfach = aL;
    } else {
        f = F::sinus;
        aQuadrat = aL;
        bEinfach = aR;
    }
    return antwort;
}

int TSolveTermTree::zweiFunktionenErkennen(const TBinTreeNode* T, std::unique_ptr<TBinTreeNode>& U,
                                           F& f, F& g, long double& a1, long double& a2,
                                           long double& c)
{
    if (!summeOderDifferenz(*this, T))
        return 2;
    std::unique_ptr<TBinTreeNode> aufrufL, aufrufR, V;
    const int antwort = funktionTermErkennen(T->left, c, a1, aufrufL, U, f);
    if (antwort >= 2 || vielfachesFunktionErkennen(T->right, a2, aufrufR, V, g) >= 2)
        return 2;
    if (!istWinkel(f) || !istWinkel(g) || !equal(U.get(), V.get()))
        return 2;
    if (kind(T) == K::minus)
        a2 = -a2;
    return antwort;
}

// ---------------------------------------------------------------------------
// Periodic solutions in the interval
// ---------------------------------------------------------------------------

namespace {

void eintragen(TListe& ergebnis, long double x, long double L, long double R)
{
    if (!(x >= L && x <= R))
        return;
    const TExtended muster(x, TSolveTermTree::loesungsToleranzBei(x));
    for (int i = 0; i < ergebnis.count(); ++i)
        if (ergebnis.getElemN(i)->compare(&muster) == 0)
            return;
    auto* neu = new TExtended(x, TSolveTermTree::loesungsToleranzBei(x));
    if (!ergebnis.insertLast(neu))
        delete neu;
}

} // namespace

TListe* TSolveTermTree::periodischeLoesungenImIntervall(const TBinTreeNode* U, long double P,
                                                        long double w0)
{
    auto ergebnis = std::make_unique<TListe>();
    const std::unique_ptr<TListe> loesungenBeiseite(loesungsListe.copy());
    const std::unique_ptr<TListe> zeilenBeiseite(solveRegelliste.copy());
    loesungsListe.clear();
    const bool altErledigt = erledigt;

    TBinTreeNode* node = nullptr;
    long double a = 0, b = 0, c = 0, e = 0;
    F sorte = F::keine;
    const TTermArt art = termArt(U, node, a, b, c, e, sorte);
    delete node;
    long double ce = 0, ae = 0;
    std::string basis;
    std::unique_ptr<TBinTreeNode> exponent;
    if (art == TTermArt::linear) {
        if (std::fabs((intervallRechts - intervallLinks) * b / P) > 100)
            solveFehlerSetzen(fehlerZuVielePeriodenLinear);
        else
            periodenDurchlaufen(*ergebnis, art, a, b, c, 0, P, w0);
    } else if (art == TTermArt::exponentialMitBezeichner &&
               exponentialTermErkennen(U, ce, ae, basis, exponent) == 0 && basisWert(basis) > 0 &&
               basisWert(basis) != 1) {
        periodenDurchlaufen(*ergebnis, art, ae, 0, ce, basisWert(basis), P, w0);
    } else if (art == TTermArt::logarithmusMitBezeichner) {
        periodenDurchlaufen(*ergebnis, art, a, 0, c, 0, P, w0);
    } else {
        periodenDurchsuchen(*ergebnis, U, P, w0);
    }

    loesungsListe.clear();
    for (int i = 0; i < loesungenBeiseite->count(); ++i) {
        TBase* k = loesungenBeiseite->getElemN(i)->copy();
        if (!loesungsListe.insert(k))
            delete k;
    }
    solveRegelliste.clear();
    for (int i = 0; i < zeilenBeiseite->count(); ++i) {
        TBase* k = zeilenBeiseite->getElemN(i)->copy();
        if (!solveRegelliste.insertLast(k))
            delete k;
    }
    erledigt = altErledigt;
    return ergebnis.release();
}

void TSolveTermTree::periodenDurchlaufen(TListe& ergebnis, TTermArt art, long double a,
                                         long double b, long double c, long double basis,
                                         long double P, long double w0)
{
    const long double L = intervallLinks;
    const long double R = intervallRechts;
    // ln is defined for x > 0 only; towards 0 its values pass through
    // endlessly many periods, so an interval reaching 0 holds more than 100
    // solutions.
    if (art == TTermArt::logarithmusMitBezeichner) {
        if (R <= 0)
            return;
        if (L <= 0) {
            solveFehlerSetzen(fehlerZuVielePeriodenLogarithmus);
            return;
        }
    }
    auto wert = [&](long double x) {
        switch (art) {
        case TTermArt::linear: return b * x + c;
        case TTermArt::exponentialMitBezeichner: return a * std::pow(basis, x) + c;
        default: return a * std::log(x) + c;
        }
    };
    // The whole k of the two ends, one more on each side: values outside
    // the interval are dropped below, and k = 0 (w0 itself) is never lost.
    const long double kL = (wert(L) - w0) / P;
    const long double kR = (wert(R) - w0) / P;
    if (!std::isfinite(kL) || !std::isfinite(kR))
        return;
    const long double erstes = std::floor(std::min(kL, kR)) - 1;
    const long double letztes = std::ceil(std::max(kL, kR)) + 1;
    int schritte = 0;
    for (long double k = erstes; k <= letztes; k += 1) {
        if (++schritte > 100000)
            break;
        const long double w = k * P + w0;
        long double x = 0;
        if (art == TTermArt::linear) {
            x = (w - c) / b;
        } else if (art == TTermArt::exponentialMitBezeichner) {
            if (ergebnis.count() > 100) {
                solveFehlerSetzen(fehlerZuVielePeriodenExponential);
                break;
            }
            const long double y = (w - c) / a;
            if (!(y > 0))
                continue;
            // The logarithm to the base of the exponential.
            x = std::log(y) / std::log(basis);
        } else {
            if (ergebnis.count() > 100) {
                solveFehlerSetzen(fehlerZuVielePeriodenLogarithmus);
                break;
            }
            x = std::exp((w - c) / a);
        }
        eintragen(ergebnis, x, L, R);
    }
}

void TSolveTermTree::periodenDurchsuchen(TListe& ergebnis, const TBinTreeNode* U, long double P,
                                         long double w0)
{
    const TError fehler = solveTermTreeError;
    // Nested searches multiply their sub-equations; the outermost one counts
    // them all.
    if (periodenSuchTiefe == 0)
        periodenSuchGleichungen = 0;
    ++periodenSuchTiefe;
    for (int richtung = 1; richtung >= -1 && !periodenSucheAbgebrochen; richtung -= 2) {
        for (int k = 0; k <= 50; ++k) {
            if (periodenSucheAbgebrochen)
                break;
            if (++periodenSuchGleichungen > maxPeriodenSuchGleichungen ||
                ergebnis.count() > maxPeriodischeLoesungen) {
                periodenSucheAbgebrochen = true;
                break;
            }
            const long double w = w0 + richtung * k * P;
            TBinTreeNode* t = knotenBauen(teilbaumKopie(U), "-", extendKnoten(w));
            assOrdVer(t);
            untersucheGleichung(t, true);
            delete t;
            solveRegelliste.clear();
            while (!loesungsListe.empty()) {
                const auto* x = static_cast<const TExtended*>(loesungsListe.getElemN(0));
                eintragen(ergebnis, x->getValue(), intervallLinks, intervallRechts);
                loesungsListe.gotoN(0);
                loesungsListe.deleteElem();
            }
        }
    }
    --periodenSuchTiefe;
    resetError();
    solveTermTreeError = fehler;
    // Asked for every solution in an interval, the solver cannot give them;
    // without one it never lists them all.
    if (periodenSucheAbgebrochen && intervallLoesung)
        solveTermTreeError = TError{fehlerZuVielePeriodischeLoesungen, 0};
}
