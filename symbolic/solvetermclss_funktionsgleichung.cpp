// Function equations: the shape of T = 0 decides which solver of the
// trigonometric, hyperbolic, logarithmic and absolute-value equations
// takes it; and the periodic solutions of f(U) = c inside the interval.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"
#include "core/funktionsWert.h"
#include "core/polynomQ.h"
#include "platform/numbertext.h"
#include "symbolic/rationalePolynome.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// Moves the nodes of beiseite, in their order, to the empty list ziel;
// where they do not fit, copies as many as ziel takes.
void zurueckLegen(TListe& ziel, std::unique_ptr<TListe>& beiseite)
{
    TListe* l = beiseite.release();
    if (ziel.concat(l)) {
        // (the cursor where inserting them one by one left it)
        if (ziel.count() > 0)
            ziel.gotoN(ziel.count() - 1);
        return;
    }
    beiseite.reset(l);
    for (int i = 0; i < beiseite->count(); ++i) {
        TBase* k = beiseite->getElemN(i)->copy();
        if (!ziel.insertLast(k))
            delete k;
    }
}

} // namespace

TListe* TSolveTermTree::periodischeLoesungenImIntervall(const TBinTreeNode* U, long double P,
                                                        long double w0)
{
    auto ergebnis = std::make_unique<TListe>();
    periodenWerteZeile.clear();
    std::unique_ptr<TListe> loesungenBeiseite(loesungsListe.copy());
    std::unique_ptr<TListe> zeilenBeiseite(solveRegelliste.copy());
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
    } else if (!periodenRationalDurchlaufen(*ergebnis, U, P, w0)) {
        periodenDurchsuchen(*ergebnis, U, P, w0);
    }

    // The lists set aside come back as they were, their nodes moved: the
    // solutions inserted again one by one into the ordered list cost the
    // square of their number on every call, and the families of nested tan
    // (thousands of solutions, hundreds of calls) spent most of a second
    // there, outside the work the solve counts.
    loesungsListe.clear();
    zurueckLegen(loesungsListe, loesungenBeiseite);
    solveRegelliste.clear();
    zurueckLegen(solveRegelliste, zeilenBeiseite);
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
    // Solutions in the interval still at the last k searched: there may be
    // more beyond it, and no count of those found is the number of all
    // (unless they pile up at a pole, which is said of them).
    bool amRand = false;
    // (U as a tree of its own: a sub-equation multiplied by a denominator
    // has its zeros too, 0 for (x^2-x)/x = w, where U has no value)
    std::unique_ptr<TSimpTermTree> wert;
    const auto definiert = [&](long double x) {
        if (!wert) {
            wert = std::make_unique<TSimpTermTree>(
                gettermstring(U, TZahlDarstellung::alsDezimalZahl), TOption{});
            wert->build();
        }
        if (!wert->noError() || wert->root == nullptr)
            return true;
        const long double u = wert->treeValue(wert->root, x);
        const bool ok = wert->noError() && std::isfinite(u);
        wert->resetError();
        return ok;
    };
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
                if (k == 50 && !amRand && x->getValue() >= intervallLinks &&
                    x->getValue() <= intervallRechts && definiert(x->getValue()))
                    amRand = true;
                eintragen(ergebnis, x->getValue(), intervallLinks, intervallRechts);
                loesungsListe.gotoN(0);
                loesungsListe.deleteElem();
            }
        }
    }
    --periodenSuchTiefe;
    resetError();
    solveTermTreeError = fehler;
    if (amRand && polstellenImIntervall(U).empty())
        periodenSucheAbgebrochen = true;
    // Asked for every solution in an interval, the solver cannot give them;
    // without one it never lists them all.
    if (periodenSucheAbgebrochen && intervallLoesung)
        solveTermTreeError = TError{fehlerZuVielePeriodischeLoesungen, 0};
}

// ---------------------------------------------------------------------------
// Poles of an inner term: where solutions pile up
// ---------------------------------------------------------------------------

namespace {

using Q = TPolynomQ;

// The exact value of a long double (its binary fraction).
mpq_class alsBruch(long double v)
{
    if (v == 0)
        return mpq_class(0);
    int exponent = 0;
    const long double m = std::frexp(std::fabs(v), &exponent);
    // m in [1/2; 1) holds 64 bits
    const auto ganz = static_cast<unsigned long>(std::ldexp(m, 64));
    mpq_class q{mpz_class(ganz)};
    exponent -= 64;
    if (exponent > 0)
        q *= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(exponent));
    else if (exponent < 0)
        q /= mpq_class(mpz_class(1) << static_cast<mp_bitcnt_t>(-exponent));
    return v < 0 ? mpq_class(-q) : q;
}

long double alsZahl(const mpq_class& q)
{
    // numerator and denominator may exceed a double; their quotient to 64 bits
    mpf_class f(q, 128);
    long exponent = 0;
    const double d = mpf_get_d_2exp(&exponent, f.get_mpf_t());
    mpf_class rest(f, 128);
    // d * 2^exponent to 53 bits, the rest of the 64 from the remainder
    mpf_class hoch(d, 128);
    if (exponent >= 0)
        mpf_mul_2exp(hoch.get_mpf_t(), hoch.get_mpf_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpf_div_2exp(hoch.get_mpf_t(), hoch.get_mpf_t(), static_cast<mp_bitcnt_t>(-exponent));
    rest -= hoch;
    long e2 = 0;
    const double d2 = mpf_get_d_2exp(&e2, rest.get_mpf_t());
    return std::ldexp(static_cast<long double>(d), static_cast<int>(exponent)) +
           std::ldexp(static_cast<long double>(d2), static_cast<int>(e2));
}

constexpr int polGradGrenze = 64;

struct TBruchQ {
    Q zaehler;
    Q nenner;
};

bool zuGross(const Q& p)
{
    return gradQ(p) > polGradGrenze;
}

// b as a quotient of two polynomials in x with exact coefficients (a
// number the term holds only rounded, pi or e, by its binary value); none
// where b holds a function or a power that is not whole.
std::optional<TBruchQ> bruchLesen(TTermTree& t, const TBinTreeNode* b, const std::string& x,
                                  int tiefe)
{
    if (b == nullptr || tiefe > 200)
        return std::nullopt;
    if (t.varCount(b) == 0) {
        if (const std::optional<mpq_class> q = rationalesPolynom::zahlWert(t, b)) {
            Q z{*q};
            polynomQ::kuerzen(z);
            return TBruchQ{z, Q{mpq_class(1)}};
        }
        long double v = 0;
        if (!t.istZahlOderKonstante(b, v) || !std::isfinite(v))
            return std::nullopt;
        Q z{alsBruch(v)};
        polynomQ::kuerzen(z);
        return TBruchQ{z, Q{mpq_class(1)}};
    }
    if (b->left == nullptr && b->right == nullptr) {
        if (t.kind(b) != K::variable || TTermTree::knotenText(b) != x)
            return std::nullopt;
        return TBruchQ{Q{mpq_class(0), mpq_class(1)}, Q{mpq_class(1)}};
    }
    const K art = t.kind(b);
    if (art == K::hoch) {
        if (t.varCount(b->right) != 0)
            return std::nullopt;
        const std::optional<mpq_class> e = rationalesPolynom::zahlWert(t, b->right);
        if (!e || e->get_den() != 1 || abs(*e) > polGradGrenze)
            return std::nullopt;
        std::optional<TBruchQ> basis = bruchLesen(t, b->left, x, tiefe + 1);
        if (!basis || basis->zaehler.empty())
            return std::nullopt;
        const long n = e->get_num().get_si();
        TBruchQ p{Q{mpq_class(1)}, Q{mpq_class(1)}};
        for (long i = 0; i < std::labs(n); ++i) {
            p.zaehler = polynomQ::produkt(p.zaehler, basis->zaehler);
            p.nenner = polynomQ::produkt(p.nenner, basis->nenner);
            if (zuGross(p.zaehler) || zuGross(p.nenner))
                return std::nullopt;
        }
        if (n < 0)
            std::swap(p.zaehler, p.nenner);
        return p;
    }
    if (art != K::plus && art != K::minus && art != K::mal && art != K::geteilt)
        return std::nullopt;
    std::optional<TBruchQ> r = bruchLesen(t, b->right, x, tiefe + 1);
    if (!r)
        return std::nullopt;
    if (b->left == nullptr) {
        if (art != K::minus && art != K::plus)
            return std::nullopt;
        if (art == K::minus)
            r->zaehler = polynomQ::produkt(r->zaehler, mpq_class(-1));
        return r;
    }
    std::optional<TBruchQ> l = bruchLesen(t, b->left, x, tiefe + 1);
    if (!l)
        return std::nullopt;
    TBruchQ p;
    switch (art) {
    case K::plus:
    case K::minus:
        p.zaehler = polynomQ::summe(polynomQ::produkt(l->zaehler, r->nenner),
                                    polynomQ::produkt(r->zaehler, l->nenner),
                                    art == K::minus ? -1 : 1);
        p.nenner = polynomQ::produkt(l->nenner, r->nenner);
        break;
    case K::mal:
        p.zaehler = polynomQ::produkt(l->zaehler, r->zaehler);
        p.nenner = polynomQ::produkt(l->nenner, r->nenner);
        break;
    default:
        if (r->zaehler.empty())
            return std::nullopt;
        p.zaehler = polynomQ::produkt(l->zaehler, r->nenner);
        p.nenner = polynomQ::produkt(l->nenner, r->zaehler);
        break;
    }
    if (zuGross(p.zaehler) || zuGross(p.nenner))
        return std::nullopt;
    return p;
}

Q ggT(Q a, Q b)
{
    polynomQ::kuerzen(a);
    polynomQ::kuerzen(b);
    while (!b.empty()) {
        Q q, r;
        polynomQ::teilen(a, b, q, r);
        polynomQ::kuerzen(r);
        a = std::move(b);
        b = std::move(r);
    }
    return polynomQ::normiert(a);
}

// The sign changes of the Sturm sequence at x.
int wechsel(const std::vector<Q>& folge, const mpq_class& x)
{
    int anzahl = 0;
    int vorher = 0;
    for (const Q& p : folge) {
        const int s = vorzeichenQ(p, x);
        if (s == 0)
            continue;
        if (vorher != 0 && s != vorher)
            ++anzahl;
        vorher = s;
    }
    return anzahl;
}

// The distinct real zeros of p in [L; R] (ascending), each to 64 bits: the
// Sturm sequence counts them in each piece, halving isolates them.
std::vector<long double> nullstellenIn(Q p, const mpq_class& L, const mpq_class& R)
{
    std::vector<long double> stellen;
    polynomQ::kuerzen(p);
    // each zero once
    Q nenner = polynomQ::quotient(p, ggT(p, ableitungQ(p)));
    polynomQ::kuerzen(nenner);
    if (gradQ(nenner) < 1 || L > R)
        return stellen;
    std::vector<Q> folge{nenner, ableitungQ(nenner)};
    while (gradQ(folge.back()) > 0) {
        Q q, r;
        polynomQ::teilen(folge[folge.size() - 2], folge.back(), q, r);
        polynomQ::kuerzen(r);
        if (r.empty())
            break;
        folge.push_back(polynomQ::produkt(r, mpq_class(-1)));
    }
    if (vorzeichenQ(nenner, L) == 0)
        stellen.push_back(alsZahl(L));
    // The zeros in (a; b] are V(a) - V(b); halving isolates each, and the
    // halving of one ends where its ends are neighbouring long doubles.
    struct Stueck {
        mpq_class a, b;
        int va, vb;
    };
    std::vector<Stueck> offen{{L, R, wechsel(folge, L), wechsel(folge, R)}};
    int schritte = 0;
    while (!offen.empty()) {
        Stueck s = offen.back();
        offen.pop_back();
        const int anzahl = s.va - s.vb;
        if (anzahl <= 0)
            continue;
        const long double a = alsZahl(s.a);
        const long double b = alsZahl(s.b);
        // (several zeros closer than 80 bits tell apart are one place)
        const bool eng = std::nextafter(a, b) >= b || ++schritte > 20000;
        if (eng || (anzahl == 1 && vorzeichenQ(nenner, s.b) == 0)) {
            // a zero in (a; b] with a and b neighbours is the nearer of the
            // two, as the solver's linear bound (1e-9 of x-1e-9>0) is rounded
            if (anzahl == 1 && a < b && std::nextafter(a, b) >= b && vorzeichenQ(nenner, s.b) != 0) {
                const mpq_class mitte = (alsBruch(a) + alsBruch(b)) / 2;
                const bool links = mitte >= s.b || (mitte > s.a && s.va - wechsel(folge, mitte) > 0);
                stellen.push_back(links ? a : b);
                continue;
            }
            stellen.push_back(b);
            continue;
        }
        // 0 first where the piece holds it: a pole at 0 is met at once, not
        // after thousands of halvings towards it
        mpq_class m = (s.a + s.b) / 2;
        if (sgn(s.a) < 0 && sgn(s.b) > 0)
            m = 0;
        const int vm = wechsel(folge, m);
        offen.push_back({m, s.b, vm, s.vb});
        offen.push_back({s.a, m, s.va, vm});
    }
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
    return stellen;
}

} // namespace

std::vector<long double> TSolveTermTree::polstellenImIntervall(const TBinTreeNode* U)
{
    std::vector<long double> stellen;
    if (U == nullptr || loesungsVariable == '\0' || !(intervallLinks < intervallRechts))
        return stellen;
    const std::optional<TBruchQ> u = bruchLesen(*this, U, std::string(1, loesungsVariable), 0);
    if (!u || u->nenner.empty())
        return stellen;
    // Where numerator and denominator share a zero, the quotient has a gap
    // there but stays bounded; only the zeros of the reduced denominator are
    // poles, about which |U| grows beyond every bound.
    const Q g = ggT(u->zaehler, u->nenner);
    Q nenner = polynomQ::quotient(u->nenner, g);
    polynomQ::kuerzen(nenner);
    return nullstellenIn(nenner, alsBruch(intervallLinks), alsBruch(intervallRechts));
}

// ---------------------------------------------------------------------------
// The periodic solutions of a rational inner term
// ---------------------------------------------------------------------------

bool TSolveTermTree::periodenRationalDurchlaufen(TListe& ergebnis, const TBinTreeNode* U,
                                                 long double P, long double w0)
{
    // (the Sturm sequences of larger degrees would cost more than a click
    // may take for hundreds of k)
    constexpr int gradGrenze = 8;
    if (U == nullptr || loesungsVariable == '\0' || !(intervallLinks < intervallRechts) ||
        !(P > 0) || !std::isfinite(w0) || !std::isfinite(intervallLinks) ||
        !std::isfinite(intervallRechts))
        return false;
    const std::optional<TBruchQ> u = bruchLesen(*this, U, std::string(1, loesungsVariable), 0);
    if (!u || u->nenner.empty())
        return false;
    Q z = u->zaehler;
    Q n = u->nenner;
    polynomQ::kuerzen(z);
    polynomQ::kuerzen(n);
    if (gradQ(z) > gradGrenze || gradQ(n) > gradGrenze)
        return false;
    const mpq_class L = alsBruch(intervallLinks);
    const mpq_class R = alsBruch(intervallRechts);
    // A zero of the denominator in the interval is a pole (endlessly many
    // solutions) or a gap: both are the search's.
    if (gradQ(n) >= 1 && !nullstellenIn(n, L, R).empty())
        return false;
    // U' = (z'n - zn')/n^2: U is monotone between the zeros of its
    // numerator, so its least and greatest value lie at them or at the ends,
    // and U takes every value between them.
    Q d = polynomQ::summe(polynomQ::produkt(ableitungQ(z), n), polynomQ::produkt(z, ableitungQ(n)),
                          -1);
    polynomQ::kuerzen(d);
    if (d.empty())
        return false;
    const auto wert = [&](const mpq_class& x) {
        return mpq_class(wertQ(z, x) / wertQ(n, x));
    };
    mpq_class kleinster = wert(L);
    mpq_class groesster = kleinster;
    std::vector<mpq_class> stellen{R};
    for (const long double s : nullstellenIn(d, L, R))
        stellen.push_back(alsBruch(s));
    for (const mpq_class& s : stellen) {
        const mpq_class w = wert(s);
        kleinster = std::min(kleinster, w);
        groesster = std::max(groesster, w);
    }
    // The k whose values lie in that range, one more on each side (a zero
    // of U' is known to 64 bits): each decided by the exact count of the
    // zeros of z - w*n in the interval.
    const long double unten = (alsZahl(kleinster) - w0) / P;
    const long double oben = (alsZahl(groesster) - w0) / P;
    if (!std::isfinite(unten) || !std::isfinite(oben))
        return false;
    const long double erstes = std::floor(unten) - 1;
    const long double letztes = std::ceil(oben) + 1;
    const int grad = std::max({gradQ(z), gradQ(n), 1});
    if ((letztes - erstes + 1) * grad > maxPeriodischeLoesungen) {
        periodenSucheAbgebrochen = true;
        if (intervallLoesung)
            solveFehlerSetzen(fehlerZuVielePeriodischeLoesungen);
        return true;
    }
    bool gefunden = false;
    long double kVon = 0;
    long double kBis = 0;
    for (long double k = erstes; k <= letztes; k += 1) {
        const long double w = k * P + w0;
        const std::vector<long double> x =
            nullstellenIn(polynomQ::summe(z, polynomQ::produkt(n, alsBruch(w)), -1), L, R);
        if (x.empty())
            continue;
        if (!gefunden)
            kVon = k;
        kBis = k;
        gefunden = true;
        for (const long double s : x)
            eintragen(ergebnis, s, intervallLinks, intervallRechts);
    }
    const std::string Ut = text(U);
    const auto kText = [](long double k) { return "k=" + allgemeinerZahlText(k); };
    periodenWerteZeile = "Im Intervall [" + termZahlText(intervallLinks) + ";" +
                         termZahlText(intervallRechts) + "] nimmt " + Ut + " die Werte von " +
                         zahlText(alsZahl(kleinster)) + " bis " + zahlText(alsZahl(groesster)) +
                         " an; " + Ut + "=" + (w0 == 0 ? std::string() : zahlText(w0) + "+") +
                         "k*" + zahlText(P) +
                         (!gefunden      ? " ist dort für kein ganzzahliges k lösbar"
                          : kVon == kBis ? " ist dort nur für " + kText(kVon) + " lösbar"
                                         : " ist dort für " + kText(kVon) + " bis " + kText(kBis) +
                                               " lösbar");
    return true;
}

// ---------------------------------------------------------------------------
// The domain of an equation that holds everywhere in it
// ---------------------------------------------------------------------------

void TSolveTermTree::definitionsBedingungenBestimmen(const TBinTreeNode* gleichung)
{
    definitionsBedingungen.clear();
    definitionsGrenzen.clear();
    offeneDefinitionsGrenzen.clear();
    lueckenDefinitionsGrenzen.clear();
    if (gleichung == nullptr || loesungsVariable == '\0')
        return;
    const std::string x(1, loesungsVariable);
    std::vector<long double> luecken;
    // the places where a condition lets the domain begin or end (x-1 of
    // sqrt(x-1)), and the zeros of an argument of ln that keeps its sign on
    // both sides ((x-1)^2*(x+5) at 1)
    std::vector<long double> einseitig;
    std::vector<long double> punktLuecken;
    // (the same zero of two conditions is the same rounded value: each is
    // isolated exactly and rounded once)
    const auto grenze = [&](long double g, bool offen) {
        if (std::find(definitionsGrenzen.begin(), definitionsGrenzen.end(), g) ==
            definitionsGrenzen.end())
            definitionsGrenzen.push_back(g);
        if (offen && std::find(offeneDefinitionsGrenzen.begin(), offeneDefinitionsGrenzen.end(),
                               g) == offeneDefinitionsGrenzen.end())
            offeneDefinitionsGrenzen.push_back(g);
    };
    std::vector<std::string> bedingungen;
    // the linear bounds x > g, x ≥ g (aufwaerts), x < g, x ≤ g
    struct TSchranke {
        long double g;
        bool aufwaerts;
        bool streng;
    };
    std::vector<TSchranke> schranken;
    bool unbekannt = false;
    // a subterm as typed (also while steps are left out)
    const auto zeigen = [&](const TBinTreeNode* a) { return gettermstring(a, zahlDarstellung); };
    const auto bedingung = [&](const std::string& b) {
        if (std::find(bedingungen.begin(), bedingungen.end(), b) == bedingungen.end())
            bedingungen.push_back(b);
    };
    // b > 0 (streng) or b >= 0 for every x where b is defined, proved from
    // its form: no condition is named that every number meets (ln(e^x)).
    const auto positiv = [&](auto& selbst, const TBinTreeNode* b, bool streng) -> bool {
        if (b == nullptr)
            return false;
        long double c = 0;
        if (varCount(b) == 0)
            return istZahlOderKonstante(b, c) && (streng ? c > 0 : c >= 0);
        Q p;
        if (rationalesPolynom::lesen(*this, b, x, p)) {
            polynomQ::kuerzen(p);
            if (p.empty())
                return !streng;
            if (sgn(p.back()) < 0)
                return false;
            mpq_class grenze(1);
            for (std::size_t i = 0; i + 1 < p.size(); ++i)
                grenze = std::max(grenze, mpq_class(1 + abs(p[i] / p.back())));
            const std::vector<long double> z = nullstellenIn(p, -grenze, grenze);
            if (streng || z.empty())
                return z.empty();
            // >= 0: positive left of the first zero, between any two and
            // right of the last (each zero of even order)
            for (std::size_t i = 0; i + 1 < z.size(); ++i)
                if (vorzeichenQ(p, (alsBruch(z[i]) + alsBruch(z[i + 1])) / 2) < 0)
                    return false;
            return vorzeichenQ(p, alsBruch(z.front()) - 1) > 0;
        }
        if (tokenIst(b, "(")) {
            switch (kindOfFunction(b->left)) {
            case F::cosinush: return true;
            case F::abs:
            case F::sqrt: return !streng || selbst(selbst, b->right, true);
            default: return false;
            }
        }
        switch (kind(b)) {
        case K::plus:
            return b->left != nullptr && selbst(selbst, b->left, false) &&
                   selbst(selbst, b->right, false) &&
                   (!streng || selbst(selbst, b->left, true) || selbst(selbst, b->right, true));
        case K::mal:
        case K::geteilt:
            return b->left != nullptr && selbst(selbst, b->left, streng) &&
                   selbst(selbst, b->right, streng);
        case K::hoch: {
            if (varCount(b->right) != 0)
                return varCount(b->left) == 0 && istZahlOderKonstante(b->left, c) && c > 0;
            const std::optional<mpq_class> e = rationalesPolynom::zahlWert(*this, b->right);
            if (e && e->get_den() == 1 && e->get_num() % 2 == 0)
                return !streng || selbst(selbst, b->left, true);
            return selbst(selbst, b->left, streng);
        }
        default: return false;
        }
    };
    std::function<void(const TBinTreeNode*)> nichtNull;
    const auto mussPositivSein = [&](const TBinTreeNode* a, bool streng) {
        if (positiv(positiv, a, streng))
            return;
        // a > 0 where a >= 0 everywhere: a != 0 (abs(U) > 0: U != 0)
        if (streng && positiv(positiv, a, false)) {
            nichtNull(tokenIst(a, "(") && kindOfFunction(a->left) == F::abs ? a->right : a);
            return;
        }
        // a linear: the bound of x
        Q p;
        if (rationalesPolynom::lesen(*this, a, x, p) && (polynomQ::kuerzen(p), gradQ(p) == 1)) {
            const bool aufwaerts = sgn(p[1]) > 0;
            const std::string rel = aufwaerts ? (streng ? ">" : "≥") : (streng ? "<" : "≤");
            const long double g = alsZahl(mpq_class(-p[0] / p[1]));
            grenze(g, streng);
            einseitig.push_back(g);
            bedingung(x + rel + zahlText(g));
            schranken.push_back({g, aufwaerts, streng});
            return;
        }
        // a polynomial changes its sign only at its zeros
        Q r;
        if (rationalesPolynom::lesen(*this, a, x, r) && (polynomQ::kuerzen(r), gradQ(r) >= 1)) {
            mpq_class schranke(1);
            for (std::size_t i = 0; i + 1 < r.size(); ++i)
                schranke = std::max(schranke, mpq_class(1 + abs(r[i] / r.back())));
            const std::vector<long double> z = nullstellenIn(r, -schranke, schranke);
            for (std::size_t i = 0; i < z.size(); ++i) {
                grenze(z[i], streng);
                // r > 0 on both sides (between its neighbouring zeros): > 0
                // leaves out the point only
                const mpq_class links =
                    i == 0 ? mpq_class(alsBruch(z[i]) - 1) : mpq_class((alsBruch(z[i - 1]) + alsBruch(z[i])) / 2);
                const mpq_class rechts = i + 1 == z.size() ? mpq_class(alsBruch(z[i]) + 1)
                                                           : mpq_class((alsBruch(z[i]) + alsBruch(z[i + 1])) / 2);
                if (streng && vorzeichenQ(r, links) > 0 && vorzeichenQ(r, rechts) > 0)
                    punktLuecken.push_back(z[i]);
                else
                    einseitig.push_back(z[i]);
            }
        }
        bedingung(zeigen(a) + (streng ? ">0" : "≥0"));
    };
    // d(x) != 0: the zeros of a polynomial d, exactly isolated, else the
    // condition as it reads
    nichtNull = [&](const TBinTreeNode* d) {
        if (varCount(d) == 0)
            return;
        Q p;
        if (rationalesPolynom::lesen(*this, d, x, p)) {
            polynomQ::kuerzen(p);
            if (gradQ(p) < 1)
                return;
            // every real zero lies within 1 + max |p_i/p_n|
            mpq_class grenze(1);
            for (std::size_t i = 0; i + 1 < p.size(); ++i)
                grenze = std::max(grenze, mpq_class(1 + abs(p[i] / p.back())));
            for (const long double z : nullstellenIn(p, -grenze, grenze))
                if (std::find(luecken.begin(), luecken.end(), z) == luecken.end())
                    luecken.push_back(z);
            return;
        }
        if (!positiv(positiv, d, true))
            bedingung(zeigen(d) + "≠0");
    };
    const auto besuchen = [&](auto& selbst, const TBinTreeNode* b) -> void {
        if (b == nullptr || unbekannt || varCount(b) == 0)
            return;
        if (tokenIst(b, "(")) {
            selbst(selbst, b->right);
            const std::string a = zeigen(b->right);
            const F k = kindOfFunction(b->left);
            if (ueberallDefiniert(k))
                return;
            switch (k) {
            case F::sqrt: mussPositivSein(b->right, false); break;
            case F::ln:
            case F::lg2:
            case F::lg10: mussPositivSein(b->right, true); break;
            case F::tangens: bedingung("cos(" + a + ")≠0"); break;
            case F::cotangens: bedingung("sin(" + a + ")≠0"); break;
            case F::arcsinus:
            case F::arccosinus: bedingung("-1≤" + a + "≤1"); break;
            default: unbekannt = true; break;
            }
            return;
        }
        selbst(selbst, b->left);
        selbst(selbst, b->right);
        switch (kind(b)) {
        case K::geteilt: nichtNull(b->right); break;
        case K::hoch: {
            if (varCount(b->right) != 0) {
                // c^U with a number c > 0 is defined everywhere
                long double c = 0;
                if (varCount(b->left) != 0 || !istZahlOderKonstante(b->left, c) || !(c > 0))
                    unbekannt = true;
                break;
            }
            long double e = 0;
            if (const std::optional<mpq_class> q = rationalesPolynom::zahlWert(*this, b->right)) {
                if (q->get_den() == 1) {
                    if (sgn(*q) < 0)
                        nichtNull(b->left);
                    break;
                }
                mussPositivSein(b->left, sgn(*q) < 0);
            } else if (istZahlOderKonstante(b->right, e)) {
                mussPositivSein(b->left, !(e > 0));
            } else {
                unbekannt = true;
            }
            break;
        }
        default: break;
        }
    };
    besuchen(besuchen, gleichung);
    for (const long double z : luecken)
        grenze(z, true);
    std::sort(definitionsGrenzen.begin(), definitionsGrenzen.end());
    std::sort(offeneDefinitionsGrenzen.begin(), offeneDefinitionsGrenzen.end());
    for (const std::vector<long double>* art : {&luecken, &punktLuecken})
        for (const long double z : *art)
            if (std::find(einseitig.begin(), einseitig.end(), z) == einseitig.end() &&
                std::find(lueckenDefinitionsGrenzen.begin(), lueckenDefinitionsGrenzen.end(), z) ==
                    lueckenDefinitionsGrenzen.end())
                lueckenDefinitionsGrenzen.push_back(z);
    std::sort(lueckenDefinitionsGrenzen.begin(), lueckenDefinitionsGrenzen.end());
    // a domain this program cannot describe: no condition is named
    if (unbekannt)
        return;
    std::sort(luecken.begin(), luecken.end());
    // a gap a linear bound leaves out already is not named twice
    // (ln(x^2)-2*ln(x): x>0, not x≠0 and x>0)
    const auto ausgeschlossen = [&schranken](long double z) {
        return std::any_of(schranken.begin(), schranken.end(), [z](const TSchranke& s) {
            return (s.aufwaerts ? z < s.g : z > s.g) || (z == s.g && s.streng);
        });
    };
    for (const long double z : luecken)
        if (!ausgeschlossen(z))
            definitionsBedingungen.push_back(x + "≠" + zahlText(z));
    for (const std::string& b : bedingungen)
        definitionsBedingungen.push_back(b);
}
