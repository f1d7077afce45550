// Equations with a parameter: function equations A*f(u)+C = 0, solved by
// the inverse function, and quadratics in f(u), solved by substituting z
// for f(u).

#include "symbolic/solvetermclss.h"

#include "core/Utils.h"
#include "core/baseClss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

using K = TKindOfToken;
using F = TKindOfFunction;

// One row per direction: the lookup compares only art, so sinus to arcsinus and arcsinus to sinus
// need a row each.
struct TUmkehrung {
    F art;
    F umkehr;
};

// The kinds a function equation is solved for by the inverse function.
constexpr std::array<TUmkehrung, 16> umkehrTabelle{{
    {F::sinus, F::arcsinus},
    {F::cosinus, F::arccosinus},
    {F::tangens, F::arctangens},
    {F::cotangens, F::arccotangens},
    {F::arccosinus, F::cosinus},
    {F::arcsinus, F::sinus},
    {F::arctangens, F::tangens},
    {F::arccotangens, F::cotangens},
    {F::sinush, F::arsinush},
    {F::cosinush, F::arcosinush},
    {F::tangensh, F::artangensh},
    {F::cotangensh, F::arcotangensh},
    {F::arsinush, F::sinush},
    {F::arcosinush, F::cosinush},
    {F::artangensh, F::tangensh},
    {F::arcotangensh, F::cotangensh},
}};

// Lowers a counter when it goes out of scope.
struct TZaehlerSenken {
    // A reference, not a copy: the destructor must lower the counter of the solver itself. The
    // object must therefore not outlive that counter.
    int& zaehler;
    ~TZaehlerSenken() { --zaehler; }
};

// Returns keine for a kind that has no row. That includes ln, sqrt and sqrt3, so a caller that
// needs to know whether a kind can be inverted has to ask umkehrbar instead.
F umkehrfunktionVon(F art)
{
    for (const TUmkehrung& u : umkehrTabelle)
        if (u.art == art)
            return u.umkehr;
    return F::keine;
}

// Kinds the solvers of function equations invert.
bool umkehrbar(F art)
{
    // ln, sqrt and sqrt3 are named here because their inverses are powers (e^V, V^2, V^3) which
    // the solver builds itself, not calls of another function kind.
    return umkehrfunktionVon(art) != F::keine || art == F::ln || art == F::sqrt || art == F::sqrt3;
}

} // namespace

// Splits a product n into a factor k and one call art(u) whose argument holds the solution
// variable. For a*sin(2*x) this gives k = a, art = sinus, u = 2*x. On success u is a copy that the
// caller owns; on failure u is null and art is unchanged.
bool TSolveTermTree::funktionsFaktor(const TBinTreeNode* n, TBinTreeNode*& k, TKindOfFunction& art,
                                     TBinTreeNode*& u)
{
    u = nullptr;
    // In a call node the left child names the function and the right child is the argument. A call
    // such as sin(a), without the solution variable, is not a hit.
    auto aufrufMitX = [this](const TBinTreeNode* m) {
        return kind(m) == K::klammerauf && enthaeltLoesungsVariable(m->right);
    };
    const TBinTreeNode* treffer = faktorSuchen(n, k, aufrufMitX, true);
    if (treffer == nullptr)
        return false;
    u = teilbaumKopie(treffer->right);
    art = kindOfFunction(treffer->left);
    return true;
}

// Checks a newly found call against the kind and argument collected so far, and takes over v in
// every case: the first v becomes u, a later equal one is freed, and a refused one is freed too.
// After sin(x) another sin(x) fits, while cos(x) and sin(2*x) do not. Callers must not touch v
// afterwards.
bool TSolveTermTree::gleicheFunktion(TKindOfFunction gefunden, TBinTreeNode* v,
                                     TKindOfFunction& art, TBinTreeNode*& u)
{
    // keine and a null u both mean that nothing is fixed yet, so the first call found sets the
    // pattern for the rest.
    if ((art != F::keine && gefunden != art) || (u != nullptr && !equal(u, v))) {
        delete v;
        return false;
    }
    art = gefunden;
    if (u == nullptr)
        u = v;
    else
        delete v;
    return true;
}

// Collects the coefficients of all summands with the same function and argument in S and leaves
// the remainder in T. The test decides which shape of summand counts, so the first power and the
// square share this walk. For a*sin(x)+2*sin(x)-b the result is S = a+2 and u = x, with -b left
// over.
bool TSolveTermTree::funktionsSummandenSammelnMit(TBinTreeNode*& T, TBinTreeNode*& u,
                                                  TKindOfFunction& art, TBinTreeNode*& S,
                                                  const TFunktionsTest& test)
{
    u = nullptr;
    S = nullptr;
    TBinTreeNode* k = nullptr;
    TBinTreeNode* v = nullptr;
    F gefunden = F::keine;
    // The whole of T is tried first, because a lone product has no sum to walk. 3*sin(x) becomes S
    // = 3, u = x and T = 0.
    if (test(T, k, gefunden, v)) {
        if (gleicheFunktion(gefunden, v, art, u)) {
            S = k;
            delete T;
            T = blattBauen("0");
            return true;
        }
        // Only k is freed, since gleicheFunktion has already disposed of v.
        delete k;
    }
    return summandenSammeln(T, S, [&](const TBinTreeNode* operand) -> TBinTreeNode* {
        // A null result refuses the summand, which then stays in T. The caller notices it later
        // when T turns out not to be free of the solution variable.
        if (!test(operand, k, gefunden, v))
            return nullptr;
        if (!gleicheFunktion(gefunden, v, art, u)) {
            delete k;
            return nullptr;
        }
        return k;
    });
}

bool TSolveTermTree::funktionsSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& u,
                                               TKindOfFunction& art, TBinTreeNode*& S)
{
    return funktionsSummandenSammelnMit(
        T, u, art, S,
        [this](const TBinTreeNode* n, TBinTreeNode*& k, F& gefunden, TBinTreeNode*& v) {
            return funktionsFaktor(n, k, gefunden, v);
        });
}

// Recognises A*art(u)+C. On success the pointers change meaning: C takes over the remaining tree
// and T becomes the argument u. From 2*sin(x)-a come A = 2, art = sinus, T = x and C = -a. The
// solver expects T in this form.
bool TSolveTermTree::istFunktionsgleichungMitParameter(TBinTreeNode*& T, TBinTreeNode*& A,
                                                       TKindOfFunction& art, TBinTreeNode*& C)
{
    // Collecting and simplifying rewrite T in place, so the copy has to be taken before them for
    // the rejection at the end.
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    A = nullptr;
    art = F::keine;
    TBinTreeNode* u = nullptr;
    if (funktionsSummandenSammeln(T, u, art, A)) {
        simplify(A);
        simplify(T);
        // A remainder that still holds the solution variable, as in sin(x)+x, cannot go to the
        // right side, so the form is refused.
        if (frei(T)) {
            C = T;
            T = u;
            return true;
        }
    }
    return formAblehnen(T, K0, {&u, &A});
}

// Brings the equation to art(u) = V with V = -C/A, applies the inverse and solves u = V. If u is
// the bare variable, the linear solver finishes; otherwise u-V goes back into
// parameterTermVersuchen as a new equation, one nesting level deeper. For 2*ln(x)-6 this means V =
// 3 and x = e^3.
void TSolveTermTree::loeseFunktionsgleichungMitParameter(TBinTreeNode*& u, TBinTreeNode*& A,
                                                         bool& geloest, TKindOfFunction art,
                                                         TBinTreeNode*& C)
{
    if (!formTiefeErhoehen())
        return;
    // The counter goes down on every way out: a factor that stops here is
    // not nested in the next one.
    const TZaehlerSenken senken{aufrufeFormTerm};
    // C changes its sign in place, because from here on it stands for the right side of the
    // equation.
    C = knotenBauen(blattBauen("-1"), "*", C);
    simplify(C);
    TBinTreeNode* V = knotenBauen(teilbaumKopie(C), "/", teilbaumKopie(A));
    simplify(V);
    if (art == F::ln)
        zeile("Evtl. Anwenden der Logarithmengesetze: ln(a*b)=ln(a)+ln(b), bzw. "
              "ln(a/b)=ln(a)-ln(b), bzw. ln(a^r)=r*ln(a)");
    if (text(A) != "1") {
        if (varCount(A) == 1) {
            const std::string f = functionToStr(art) + "(" + text(u) + ")";
            zeile(kind(A) == K::plus || kind(A) == K::minus ? "Ausklammern von " + f + ":"
                                                             : "Umformung:");
            zeile("(" + text(A) + ")*(" + f + ")=" + text(C));
        }
        zeile("Division durch " + text(A) + " und ggf. Umformung");
    }
    // A kind without an inverse (abs, sign) is not solved: u = V would be
    // wrong. The factor is settled with that answer.
    if (!umkehrbar(art)) {
        sonderFall = TSonderfall::nichtzugelassen;
        geloest = true;
        delete V;
        return;
    }
    const std::string n = functionToStr(art);
    // V is overwritten by the inverse below, but the range check and its message still need the
    // original right side.
    const std::unique_ptr<TBinTreeNode> wert(teilbaumKopie(V));
    if (art == F::ln) {
        zeile("Freistellen nach ln: ln(" + text(u) + ")=" + text(V));
        zeile("Bilden der e-Funktion auf beiden Seiten ergibt:");
        V = knotenBauen(blattBauen("e"), "^", V);
    } else if (art == F::sqrt) {
        zeile("Freistellen nach sqrt: sqrt(" + text(u) + ")=" + text(V));
        zeile("Quadrieren beider Seiten ergibt:");
        // Squaring loses the sign of V. sqrt(x) = -2 gives 4 here, and the round trip below finds
        // sqrt(4) = 2 instead of -2 and reports that there is no solution.
        V = knotenBauen(V, "^", blattBauen("2"));
    } else if (art == F::sqrt3) {
        // the real cube root takes every value once: u = V^3
        zeile("Freistellen nach sqrt3: sqrt3(" + text(u) + ")=" + text(V));
        zeile("Bilden der dritten Potenz auf beiden Seiten ergibt:");
        V = knotenBauen(V, "^", blattBauen("3"));
    } else {
        const F umkehr = umkehrfunktionVon(art);
        zeile("Freistellen nach " + n + ":" + n + "(" + text(u) + ")=" + text(V));
        zeile("Bilden des " + functionToStr(umkehr) + " auf beiden Seiten ergibt:");
        V = aufrufBauen(umkehr, V);
    }
    zeile(text(u) + "=" + text(V));
    // A value without variables is computed: arcsin(2) does not exist.
    if ((kind(V) == K::klammerauf || kind(V) == K::hoch) && varCount(V) == 0) {
        long double x = 0;
        // auswerten reports success with 0; an infinite or undefined result counts as not existing
        // as well.
        if (auswerten(V, 0, x) != 0 || !std::isfinite(x)) {
            zeile("Der zu berechnende Funktionswert existiert nicht");
            sonderFall = TSonderfall::existiertNicht;
            delete V;
            return;
        }
        // The inverse gives a value outside the range of an arc function or
        // of sqrt when the function never takes the value w: arctan(x) = 2
        // has no solution, though tan(2) exists. The round trip through the
        // two library functions is compared relative to w (10^(-9) of it:
        // far above their rounding, far below the distance of a value the
        // function does not take), with no absolute part.
        long double w = 0;
        long double zurueck = 0;
        const std::unique_ptr<TBinTreeNode> probe(
            aufrufBauen(art, blattBauen(zahlToStr(TZahlDarstellung::alsDezimalZahl, x))));
        // The comparison needs the right side as a number, so without one the check is left out. A
        // probe that cannot be evaluated counts as a value that is not taken.
        if (auswerten(wert.get(), 0, w) == 0 &&
            (auswerten(probe.get(), 0, zurueck) != 0 ||
             std::fabs(zurueck - w) > 1e-9L * std::fabs(w))) {
            zeile("Die Gleichung hat keine Lösung, da " + n + " den Wert " + text(wert.get()) +
                  " nicht annimmt");
            delete V;
            // Knowing that there is no solution settles the equation, so geloest is set although
            // no solution is added.
            geloest = true;
            return;
        }
        delete V;
        // The following steps work with the number instead of the symbolic call, for instance
        // 20.0855... in place of e^3.
        V = blattBauen(zahlToStr(TZahlDarstellung::alsDezimalZahl, x));
        zeile("Es folgt " + text(u) + "=" + floatToDezimalStr(x));
    }
    if (art == F::ln && istFunktion(u, F::abs) && u->right != nullptr) {
        // ln(abs(w)) = c (ln(w^2) = 2*ln(abs(w))): abs(w) = e^c is positive,
        // so w = e^c or w = -e^c.
        const TBinTreeNode* w = u->right;
        zeile("Da " + text(V) + " positiv ist, folgt " + text(w) + "=" + text(V) + " oder " +
              text(w) + "=-" + text(V));
        // The minus sign builds w-V = 0, that is w = V, and the plus sign builds w+V = 0, that is
        // w = -V.
        for (const char* op : {"-", "+"}) {
            TBinTreeNode* gleichung = knotenBauen(teilbaumKopie(w), op, teilbaumKopie(V));
            // Each branch reports into its own flag. One solved branch is enough for geloest, and
            // a failure in the second cannot erase a success in the first.
            bool teil = false;
            zeile("Lösen von " + text(gleichung) + "=0");
            parameterTermVersuchen(gleichung, teil);
            delete gleichung;
            geloest = geloest || teil;
            if (!noError())
                break;
        }
    } else if (kind(u) == K::variable && knotenText(u) == std::string(1, loesungsVariable) &&
               frei(V)) {
        // x = V is passed on as 1*x+(-V) = 0, so that the linear solver prints and stores the
        // solution. It also frees B and Cl, so nothing is left to delete for them.
        TBinTreeNode* B = blattBauen("1");
        TBinTreeNode* Cl = knotenBauen(blattBauen("-1"), "*", teilbaumKopie(V));
        loeseLinearMitParameter(u, B, Cl);
        geloest = true;
    } else {
        // The new equation gets a copy of V, because V itself is freed at the end for all
        // branches.
        u = knotenBauen(u, "-", teilbaumKopie(V));
        parameterTermVersuchen(u, geloest);
    }
    delete V;
}

// Recognises art(u)^e with a number or constant as exponent and the solution variable in the
// argument. No coefficient is accepted at this level; funktionsPotenzFaktor handles that.
bool TSolveTermTree::funktionsPotenz(const TBinTreeNode* n, TBinTreeNode*& u, long double& e,
                                     TKindOfFunction& art)
{
    if (kind(n) != K::hoch || !istZahlOderKonstante(n->right, e))
        return false;
    const TBinTreeNode* b = n->left;
    if (kind(b) != K::klammerauf || !enthaeltLoesungsVariable(b->right))
        return false;
    u = teilbaumKopie(b->right);
    art = kindOfFunction(b->left);
    return true;
}

// Accepts a power of a call alone, with k = 1, or with one free factor on either side: a*sin(x)^2
// and sin(x)^2*a both give k = a and e = 2. Only the topmost product is looked at. On failure k
// and u stay null, so the caller has nothing to free.
bool TSolveTermTree::funktionsPotenzFaktor(const TBinTreeNode* n, TBinTreeNode*& k,
                                           long double& e, TKindOfFunction& art, TBinTreeNode*& u)
{
    k = nullptr;
    u = nullptr;
    if (kind(n) != K::mal) {
        if (!funktionsPotenz(n, u, e, art))
            return false;
        k = blattBauen("1");
        return true;
    }
    if (frei(n->left) && funktionsPotenz(n->right, u, e, art)) {
        k = teilbaumKopie(n->left);
        return true;
    }
    if (frei(n->right) && funktionsPotenz(n->left, u, e, art)) {
        k = teilbaumKopie(n->right);
        return true;
    }
    return false;
}

bool TSolveTermTree::funktionsQuadratSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& u,
                                                      TKindOfFunction& art, TBinTreeNode*& S)
{
    return funktionsSummandenSammelnMit(
        T, u, art, S,
        [this](const TBinTreeNode* n, TBinTreeNode*& k, F& gefunden, TBinTreeNode*& v) {
            long double e = 0;
            if (!funktionsPotenzFaktor(n, k, e, gefunden, v))
                return false;
            if (e == 2)
                return true;
            // A test that answers false hands nothing over, so another power such as sin(x)^3 must
            // free both copies here.
            delete k;
            delete v;
            return false;
        });
}

// Recognises A*f(u)^2+B*f(u)+C in two passes: the squares are taken out of T first, then the
// remainder has to be a function equation of its own. From 2*sin(x)^2-3*sin(x)+a come A = 2, B =
// -3, C = a and T = x.
bool TSolveTermTree::istQuadratischInFunktion(TBinTreeNode*& T, TBinTreeNode*& A,
                                              TKindOfFunction& art, TBinTreeNode*& C,
                                              TBinTreeNode*& B)
{
    // The inner recogniser copies T only after the squares have left it, so the complete equation
    // has to be kept here.
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    A = B = C = nullptr;
    TBinTreeNode* u2 = nullptr;
    F art1 = F::keine;
    // The order matters: only after the second recogniser has accepted does T hold the argument
    // that is compared with u2. Mixed forms such as sin(x)^2+cos(x) or sin(x)^2+sin(2*x) fail on
    // the kind or the argument.
    bool angenommen = funktionsQuadratSummandenSammeln(T, u2, art, A) &&
                      istFunktionsgleichungMitParameter(T, B, art1, C) && art1 == art &&
                      equal(T, u2);
    // Only the kinds with a name of their own can be substituted and
    // solved again.
    if (angenommen && !umkehrbar(art))
        angenommen = false;
    delete u2;
    if (!angenommen)
        return formAblehnen(T, K0, {&A, &B, &C});
    simplify(A);
    return true;
}

// Replaces f(u) by a new variable z, solves the quadratic in z and then solves f(u) = z for the
// values found.
void TSolveTermTree::loeseQuadratischInFunktion(TBinTreeNode*& u, TBinTreeNode*& A,
                                                TKindOfFunction art, TBinTreeNode*& C,
                                                TBinTreeNode*& B)
{
    // u turns from the argument into the whole call, because the call is what z stands for in both
    // directions of the substitution.
    u = aufrufBauen(art, u);
    const std::unique_ptr<TBinTreeNode> G(quadratischenTermBilden(u, A, 2, C, B));
    zeile("Evtl. Umformung und Lösen der quadratischen Gleichung:");
    zeile(text(G.get()) + "=0");
    const char z = freieSubstitutionsVariable();
    zeile("Substitution von " + text(u) + " durch " + z);
    // The solutions found before this equation are set aside here. They are written back at the
    // end with those of the back substitution appended, or alone if z has no value.
    std::vector<std::string> alle = paramLoesungsTexte();
    const std::vector<std::string> zLoesungen = substitutionsgleichungLoesen(z, A, C, B);
    if (zLoesungen.empty()) {
        zeile("Da die quadratische Gleichung keine Lösung hat, hat auch die Ausgangsgleichung "
              "keine Lösung");
    } else {
        zeile("Rücksubstitution von " + std::string(1, z) + " durch " + text(u));
        ruecksubstituieren(u, zLoesungen, 2);
        for (const std::string& s : paramLoesungsTexte())
            alle.push_back(s);
    }
    paramLoesungsTexteSetzen(alle);
}
