// Equations with a parameter: the linear, power and quadratic forms, their
// recognisers and solvers.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/Utils.h"
#include "core/baseClss.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

using K = TKindOfToken;

bool istSummeOderDifferenz(TKindOfToken k)
{
    return k == K::plus || k == K::minus;
}

} // namespace

// Finds k with n = k*x and returns it as a new tree; on failure k is null. Bare x gives 1 and
// (3*x)/a gives 3/a. A product may hold the variable anywhere along its left-nested chain: (a*x)*b
// first yields b, then a, so k = b*a.
bool TSolveTermTree::linearerFaktor(const TBinTreeNode* n, TBinTreeNode*& k)
{
    const std::string x(1, loesungsVariable);
    k = nullptr;
    if (kind(n) == K::variable && knotenText(n) == x) {
        k = blattBauen("1");
        return true;
    }
    // x/a reads as x times 1/a: the simplifier keeps a free divisor as a
    // quotient.
    if (kind(n) == K::geteilt) {
        // The numerator is resolved by recursion and its factor is then divided by the free
        // divisor. A divisor that holds the solution variable is refused, since the term would not
        // be linear.
        if (!frei(n->right) || !linearerFaktor(n->left, k))
            return false;
        k = knotenBauen(k, "/", teilbaumKopie(n->right));
        return true;
    }
    if (kind(n) != K::mal)
        return false;
    // Works on copies, so n keeps all its nodes and can still be used if the match fails.
    auto mal = [this, &k](const TBinTreeNode* f) {
        k = k == nullptr ? teilbaumKopie(f) : knotenBauen(k, "*", teilbaumKopie(f));
    };
    bool gefunden = false;
    long double w = 0;
    // Each step looks at the two factors of a product node and, if only a free right factor is
    // found, moves on to the product on its left.
    for (const TBinTreeNode* s = n; s != nullptr && kind(s) == K::mal && !gefunden;
         s = s->left) {
        if (knotenText(s->left) == x && kind(s->left) == K::variable && nurParameter(s->right)) {
            gefunden = true;
            mal(s->right);
        } else if (knotenText(s->right) == x && kind(s->right) == K::variable &&
                   (nurParameter(s->left) || istZahlOderKonstante(s->left, w))) {
            gefunden = true;
            mal(s->left);
        } else if (frei(s->right)) {
            mal(s->right);
        } else {
            // A right factor that holds the variable in another form, such as x^2 in a*x^2, ends
            // the walk without a match.
            break;
        }
    }
    // Free factors may have been gathered before the walk failed, so they are dropped here.
    if (!gefunden) {
        delete k;
        k = nullptr;
    }
    return gefunden;
}

// Recognises B*x+C. On success T is rebuilt in that normal form, and B and C are separate trees
// owned by the caller: a*x+3*x-b gives B = a+3 and C = -b. On rejection T is the original equation
// again and both are null.
bool TSolveTermTree::istLinearMitParameter(TBinTreeNode*& T, TBinTreeNode*& B, TBinTreeNode*& C)
{
    B = nullptr;
    C = nullptr;
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    // x or a*x alone (x = 0) is linear too.
    if (linearerFaktor(T, B)) {
        delete T;
        T = blattBauen("0");
    } else {
        // The return value can be ignored, because a B that is no longer null already shows that a
        // summand was taken.
        summandenSammeln(T, B, [this](const TBinTreeNode* n) {
            TBinTreeNode* k = nullptr;
            return linearerFaktor(n, k) ? k : nullptr;
        });
    }
    if (B != nullptr) {
        simplify(T);
        simplify(B);
        // Whatever was not collected must be free of the solution variable. In x^2+a*x the square
        // stays behind and the form is refused.
        if (frei(T)) {
            C = teilbaumKopie(T);
            delete T;
            // The solver prints T as the equation it works on, so T is put together again from the
            // collected parts.
            T = knotenBauen(knotenBauen(teilbaumKopie(B), "*",
                                        blattBauen(std::string(1, loesungsVariable))),
                            "+", teilbaumKopie(C));
            vereinfachen(T);
            return true;
        }
    }
    delete B;
    B = nullptr;
    // The worked-on tree is freed before the untouched copy takes its place, and release keeps the
    // copy alive beyond K0.
    delete T;
    T = K0.release();
    return false;
}

// Computes -C/B, prints it and appends its text to paramLoesungsListe, where the other solvers put
// their results too. T is only read for the output. B and C are consumed: both are freed and set
// to null. For 2*x-a the numerator is a and the solution a/2.
void TSolveTermTree::loeseLinearMitParameter(const TBinTreeNode* T, TBinTreeNode*& B,
                                             TBinTreeNode*& C)
{
    // The cases are chosen by the printed form of B, so the short ways are taken only when B is
    // already simplified to 1 or -1.
    const std::string b = text(B);
    TBinTreeNode* L = nullptr;
    if (b == "-1") {
        // With B = -1 the equation is -x+C = 0, so C itself is the solution and no sign change is
        // needed.
        L = teilbaumKopie(C);
    } else if (b == "1") {
        L = knotenBauen(blattBauen("-1"), "*", teilbaumKopie(C));
    } else {
        zeile("Evtl. Umformung und Lösen der linearen Gleichung:");
        zeile(text(T) + "=0");
        TBinTreeNode* N = knotenBauen(blattBauen("-1"), "*", teilbaumKopie(C));
        simplify(N);
        zeile("Division von " + text(N) + " durch " + b);
        // N becomes part of L here, so it is not freed separately.
        L = knotenBauen(N, "/", teilbaumKopie(B));
        inQuotientenUmwandeln(L, TExponentenTyp::minusEins);
    }
    simplify(L);
    zeile("Die Lösung der Gleichung ist:");
    zeile(text(L));
    paramLoesungsListe.insertLast(new TString(text(L)));
    delete L;
    delete B;
    delete C;
    B = nullptr;
    C = nullptr;
}

// Splits n into a factor k and a power P^e in the solution variable: a*x^3 gives k = a, P = x and
// e = 3. On success the caller owns k and P; on failure P is null.
bool TSolveTermTree::potenzFaktor(const TBinTreeNode* n, TBinTreeNode*& k, long double& e,
                                  TBinTreeNode*& P)
{
    P = nullptr;
    auto potenzVonX = [this, &e](const TBinTreeNode* m) {
        return potenzDerVariableErkennen(m, loesungsVariable, e) <= 1;
    };
    const TBinTreeNode* treffer = faktorSuchen(n, k, potenzVonX, true);
    if (treffer == nullptr)
        return false;
    // The search may test several factors and each test may write e, so the hit is tested once
    // more to leave its own exponent there.
    potenzVonX(treffer);
    P = teilbaumKopie(treffer->left);
    return true;
}

// Collects the coefficients of all summands with the same base and exponent in S. The caller
// starts with e = 0, which means that no exponent is fixed yet.
bool TSolveTermTree::potenzSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& P, long double& e,
                                            TBinTreeNode*& S)
{
    P = nullptr;
    S = nullptr;
    TBinTreeNode* k = nullptr;
    TBinTreeNode* Q = nullptr;
    long double f = 0;
    // A lone power term has no sum to walk, so it is taken whole and leaves 0 as the remainder.
    if (potenzFaktor(T, k, f, Q)) {
        S = k;
        P = Q;
        e = f;
        delete T;
        T = blattBauen("0");
        return true;
    }
    // Takes the summand when it fits the exponent and base found so far.
    summandenSammeln(T, S, [&](const TBinTreeNode* operand) -> TBinTreeNode* {
        if (!potenzFaktor(operand, k, f, Q))
            return nullptr;
        // The first summand fixes exponent and base. In a*x^3+2*x^3+x^2 the coefficients a and 2
        // are gathered, while x^2 is refused and stays in T.
        if ((e != 0 && f != e) || (P != nullptr && !equal(P, Q))) {
            delete k;
            delete Q;
            return nullptr;
        }
        e = f;
        // The first base is kept as P; every later one is equal to it and only needs to be freed.
        if (P == nullptr)
            P = Q;
        else
            delete Q;
        return k;
    });
    return S != nullptr;
}

// Recognises A*P^e+C and already takes the root: on success T is the base P and X the right side
// raised to 1/e. 2*x^3-a becomes T = x, e = 3 and X = (a/2)^(1/3). For an even exponent X is one
// of two values; loesePotenzgleichungMitParameter adds the other with the opposite sign.
bool TSolveTermTree::istPotenzgleichungMitParameter(TBinTreeNode*& T, TBinTreeNode*& X,
                                                    long double& e)
{
    X = nullptr;
    e = 0;
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    const std::string anfang = text(T);
    // These rewrites run before it is known whether T has the form, so their output lines can
    // appear even for an equation that is then refused.
    wurzelErsetzen(T, false);
    const std::string nachWurzel = text(T);
    if (nachWurzel != anfang)
        zeile("Umformung (ggf. unnötig): " + anfang + "=" + nachWurzel);
    vereinfachen(T);
    potenzVerteilen(T);
    linksAssoziieren(T);
    if (text(T) != nachWurzel)
        zeile("Umformung: " + nachWurzel + "=" + text(T));
    TBinTreeNode* P = nullptr;
    TBinTreeNode* A = nullptr;
    if (!potenzSummandenSammeln(T, P, e, A))
        return formAblehnen(T, K0, {&A});
    simplify(T);
    simplify(A);
    if (!frei(T))
        return formAblehnen(T, K0, {&A, &P});
    // The remainder moves to the right side with its sign changed: P^e*A = R.
    TBinTreeNode* R = knotenBauen(blattBauen("-1"), "*", teilbaumKopie(T));
    simplify(R);
    const std::unique_ptr<TBinTreeNode> Q(
        knotenBauen(teilbaumKopie(P), "^", blattBauen(zahlToStr(TZahlDarstellung::alsDezimalZahl, e))));
    if (text(A) != "1") {
        std::string D;
        if (varCount(A) == 1) {
            zeile(istSummeOderDifferenz(kind(A)) ? "Ausklammern von " + text(Q.get()) + ":"
                                                  : "Umformung:");
            D = "(" + text(Q.get()) + ")*(" + text(A) + ")=" + text(R);
            zeile(D);
        } else {
            D = text(A) + "*(" + text(Q.get()) + ")=" + text(R);
        }
        zeile("Division von " + D + " durch " + text(A));
    }
    // R and A become part of X here and must not be used or freed on their own any more.
    X = knotenBauen(R, "/", A);
    potenzenZusammenfassen(X);
    simplify(X);
    zeile("Man erhält (ggf. nach Umformung) " + text(Q.get()) + "=" + text(X));
    // A refusal is only noted at first, because T still has to be replaced and X freed before the
    // function can leave.
    bool abgelehnt = false;
    long double v = 0;
    const bool ganz = e == std::trunc(e);
    // A negative number on the right side splits into three cases: no solution for a fractional
    // exponent, none for an even one, and one real solution for an odd one.
    if (istNegativeZahlOderKonstante(X, v)) {
        if (!ganz) {
            zeile("Es existiert keine Lösung, da die Potenz mit einem nicht ganzzahligen "
                  "Exponenten nicht negativ sein kann.");
            abgelehnt = true;
        } else if (std::fmod(e, 2.0L) == 0) {
            zeile("Es existiert keine Lösung, da aus einer negativen Zahl keine Wurzel mit "
                  "geradem Index gezogen werden kann.");
            abgelehnt = true;
        } else {
            // v^(1/e) for odd e keeps the sign: X^e = v.
            const long double r = -std::pow(std::fabs(v), 1.0L / e);
            delete X;
            X = blattBauen(zahlToStr(TZahlDarstellung::alsDezimalZahl, r));
            if (e > 0)
                zeile("Potenzieren von " + floatToDezimalStr(-v) + " mit dem Kehrwert von " +
                      zahlToStr(TZahlDarstellung::alsDezimalZahl, e) +
                      " und Multiplikation mit -1");
            else
                zeile("Potenzieren von " + floatToDezimalStr(-v) + " mit dem Kehrwert von " +
                      zahlToStr(TZahlDarstellung::alsDezimalZahl, e) +
                      " und Bildung des negativen Kehrwertes");
            simplify(X);
        }
    } else if (e == 2) {
        zeile("Ziehen der Quadratwurzel aus beiden Seiten");
        // The square root is written as a call instead of a power with exponent 1/2. It is only
        // the non-negative root here.
        X = aufrufBauen(TKindOfFunction::sqrt, X);
    } else if (!ganz) {
        // A power with an exponent that is not an integer is never
        // negative: raising both sides to 1/e (squaring for e = 0,5) holds
        // only where X is not negative, which the parameter decides.
        if (!nichtNegativ(X) && !istZahlOderKonstante(X, v))
            zeile("Bedingung: " + text(X) + (e < 0 ? ">0" : ">=0") +
                  ", da die Potenz mit einem nicht ganzzahligen Exponenten nicht negativ sein "
                  "kann");
        zeile("Potenzieren beider Seiten mit dem Kehrwert von " +
              zahlToStr(TZahlDarstellung::alsDezimalZahl, e) + ", also mit " +
              zahlToStr(TZahlDarstellung::alsDezimalZahl, 1.0L / e));
        // For a fractional exponent the reciprocal goes in as a decimal number: e = 0.5 gives the
        // exponent 2.
        X = knotenBauen(X, "^", blattBauen(zahlToStr(TZahlDarstellung::alsDezimalZahl, 1.0L / e)));
    } else {
        // n and q only serve the output line; the exponent of X is built separately from e.
        const long long n = static_cast<long long>(std::trunc(e));
        std::string q;
        if (n >= 0)
            q = "1/" + zahlToStr(TZahlDarstellung::alsDezimalZahl, n) + ":";
        else if (n < -1)
            q = "-1/" + zahlToStr(TZahlDarstellung::alsDezimalZahl, -n) + ":";
        else
            q = "-1";
        zeile("Potenzieren beider Seiten mit dem Kehrwert von " +
              zahlToStr(TZahlDarstellung::alsDezimalZahl, e) + ", also mit " + q);
        // For an integer exponent the reciprocal stays a quotient such as 1/3 or -1/2 instead of a
        // rounded decimal number, with the sign in the numerator.
        X = knotenBauen(X, "^", knotenBauen(blattBauen(e < 0 ? "-1" : "1"), "/",
                                            blattBauen(zahlToStr(TZahlDarstellung::alsDezimalZahl, std::fabs(e)))));
    }
    delete T;
    // From here on T is the base and no longer the equation, also when the equation is refused
    // just below.
    T = P;
    if (abgelehnt) {
        // This false means something else than a form that does not match: the form was recognised
        // but has no solution. The error that is set tells the two apart, and T is not restored in
        // this case.
        solveFehlerSetzen(fehlerNichtLoesbar);
        zeile(getErrorText());
        delete X;
        X = nullptr;
        return false;
    }
    simplify(X);
    zeile("Nach Umformung erhält man: " + text(T) + "=" + text(X));
    return true;
}

// Solves P = X, and for an even integer exponent P = -X as well. x^2 = 9 arrives with X = 3, so
// the loop runs twice and stores 3 and -3. The depth counter is raised at the start and lowered
// once after the loop.
void TSolveTermTree::loesePotenzgleichungMitParameter(TBinTreeNode*& P, TBinTreeNode*& X,
                                                      bool& geloest, long double e)
{
    if (!formTiefeErhoehen())
        return;
    // parameterTermVersuchen takes P by reference and may change it, so the second pass needs its
    // own copy of the base.
    const std::unique_ptr<TBinTreeNode> B0(teilbaumKopie(P));
    bool zweite = e == std::trunc(e) && std::fmod(e, 2.0L) == 0;
    const long long n = static_cast<long long>(std::trunc(e));
    for (;;) {
        // Both branches hand V on to a new tree, while X is still needed to form the second
        // equation.
        TBinTreeNode* V = teilbaumKopie(X);
        if (kind(P) == K::variable && knotenText(P) == std::string(1, loesungsVariable) &&
            frei(V)) {
            TBinTreeNode* B = blattBauen("1");
            TBinTreeNode* C = knotenBauen(blattBauen("-1"), "*", V);
            loeseLinearMitParameter(P, B, C);
            // With a second equation still to come, the first pass does not count as solved yet;
            // the second pass sets geloest to true.
            geloest = !zweite;
        } else {
            P = knotenBauen(P, "-", V);
            parameterTermVersuchen(P, geloest);
        }
        // An error in the first equation also stops the second one.
        if (!noError() || !zweite)
            break;
        zeile("Da der Exponent in der " + zahlToStr(TZahlDarstellung::alsDezimalZahl, aufrufeFormTerm) + ". Potenzgleichung " +
              zahlToStr(TZahlDarstellung::alsDezimalZahl, n) + " ist, gibt es eine weitere Gleichung:");
        X = knotenBauen(blattBauen("-1"), "*", X);
        vereinfachen(X);
        zeile(text(B0.get()) + "=" + text(X));
        delete P;
        P = teilbaumKopie(B0.get());
        // Clearing the flag makes the second pass the last one.
        zweite = false;
    }
    --aufrufeFormTerm;
}

// Recognises A*x^2+B*x+C: the squares are collected first, then the remainder has to pass
// istLinearMitParameter. x^2-2*a*x+a^2-1 gives A = 1, B = -2*a and C = a^2-1. On success T is
// rebuilt from the three parts; on rejection the caller gets the original equation back.
bool TSolveTermTree::istQuadratischMitParameter(TBinTreeNode*& T, TBinTreeNode*& A,
                                                TBinTreeNode*& B, TBinTreeNode*& C)
{
    A = nullptr;
    std::unique_ptr<TBinTreeNode> K0(teilbaumKopie(T));
    const std::string x(1, loesungsVariable);
    TBinTreeNode* k = nullptr;
    TBinTreeNode* Q = nullptr;
    long double f = 0;
    summandenSammeln(T, A, [&](const TBinTreeNode* operand) -> TBinTreeNode* {
        if (!potenzFaktor(operand, k, f, Q))
            return nullptr;
        // Only the square of the bare variable is taken. A square with another base, such as
        // (x+1)^2, is refused here.
        const bool passt = f == 2 && kind(Q) == K::variable && knotenText(Q) == x;
        delete Q;
        if (!passt) {
            delete k;
            return nullptr;
        }
        return k;
    });
    if (A != nullptr) {
        simplify(T);
        // The linear part may be hidden in a product with brackets, which the linear recogniser
        // could not split into summands.
        produkteAusmultiplizieren(T);
        // The rest may be -1+(a^2-2*a*x): the summand walk reads only a
        // left-nested chain.
        linksAssoziieren(T);
        simplify(A);
        // If this fails, it restores only the remainder without the squares, so the whole equation
        // has to come from K0 below.
        if (istLinearMitParameter(T, B, C)) {
            TBinTreeNode* x2 = knotenBauen(blattBauen(x), "^", blattBauen("2"));
            TBinTreeNode* neu = knotenBauen(
                knotenBauen(knotenBauen(teilbaumKopie(A), "*", x2), "+",
                            knotenBauen(teilbaumKopie(B), "*", blattBauen(x))),
                "+", teilbaumKopie(C));
            vereinfachen(neu);
            delete T;
            T = neu;
            return true;
        }
    }
    delete A;
    A = nullptr;
    delete T;
    T = K0.release();
    return false;
}

// Applies the p-q formula with h = -p/2 and D = h^2-q, giving h+sqrt(D) and h-sqrt(D). For
// x^2-6*x+5 that is h = 3, D = 4 and the zeros 5 and 1. Only A is freed and set to null; B and C
// are merely copied and stay with the caller.
void TSolveTermTree::loeseQuadratischMitParameter(const TBinTreeNode* T, TBinTreeNode*& A,
                                                  TBinTreeNode*& C, TBinTreeNode*& B)
{
    zeile("Evtl. Umformung und Lösen der quadratischen Gleichung:");
    zeile(text(T) + "=0");
    TBinTreeNode* p = nullptr;
    TBinTreeNode* q = nullptr;
    if (text(A) != "1") {
        zeile("Division der Gleichung durch " + text(A));
        p = knotenBauen(teilbaumKopie(B), "/", teilbaumKopie(A));
        q = knotenBauen(teilbaumKopie(C), "/", teilbaumKopie(A));
        simplify(p);
        simplify(q);
    } else {
        p = teilbaumKopie(B);
        q = teilbaumKopie(C);
    }
    zeile("Anwenden der p-q-Lösungsformel für quadratische Gleichungen");
    zeile("wobei p=" + text(p) + " und q=" + text(q));
    // p is built into h here, and q into D further down, so neither of them is freed separately.
    TBinTreeNode* h = knotenBauen(knotenBauen(blattBauen("-1"), "*", p), "/", blattBauen("2"));
    // The switch applies to this one simplification and is turned off again at once, so that later
    // terms are not affected.
    drittesPotenzGesetzAnwenden = true;
    simplify(h);
    drittesPotenzGesetzAnwenden = false;
    // q as a number, before the discriminant takes it over
    const bool qZahl = varCount(q) == 0;
    const long double qWert = qZahl ? treeValue(q) : 0;
    TBinTreeNode* D = knotenBauen(knotenBauen(teilbaumKopie(h), "^", blattBauen("2")), "-", q);
    simplify(D);
    TBinTreeNode* W = nullptr;
    // Number texts of the two zeros where both are numbers and the one
    // nearer 0 would come out of -p/2 +- the root as a difference of two
    // nearly equal numbers; empty otherwise.
    std::string wert1;
    std::string wert2;
    if (varCount(D) > 0) {
        // Multiplied out, the discriminant of a shifted family is often a
        // number or a square: (t-1)^2-t*(t-2) is 1.
        TBinTreeNode* ausmultipliziert = teilbaumKopie(D);
        // The options are changed for a single simplification and must be put back before anything
        // else runs, since they belong to the whole object.
        const TOption gespeichert = option;
        option.binomAufloesen = true;
        option.ausmultiplizieren = true;
        simplify(ausmultipliziert);
        option = gespeichert;
        // The expanded form replaces D only if it has fewer nodes; otherwise the shorter original
        // stays and the copy is discarded.
        if (noError() && ausmultipliziert != nullptr &&
            TBinTreeNode::count(ausmultipliziert) < TBinTreeNode::count(D)) {
            delete D;
            D = ausmultipliziert;
        } else {
            delete ausmultipliziert;
        }
    }
    // D is asked again, because the expansion may have removed the last parameter, and then the
    // numeric cases apply.
    if (varCount(D) > 0) {
        W = aufrufBauen(TKindOfFunction::sqrt, D);
        // The root call has taken over D, so the pointer is cleared to keep the delete at the end
        // from freeing it twice.
        D = nullptr;
        simplify(W);
    } else {
        const long double d = treeValue(D);
        // 0 exactly where D is made of typed numbers, within its rounding
        // otherwise
        const std::optional<int> vorzeichenD = loeserRegel::genauesVorzeichen(*this, D, 0);
        if (d == 0 || (vorzeichenD && *vorzeichenD == 0)) {
            zeile("Die Diskriminante hat den Wert 0");
            // With D = 0 both formulas give the same value, so h is stored once. W stays null and
            // the block for two solutions is skipped.
            paramLoesungsListe.insertLast(new TString(text(h)));
            zeile("1. Lösung: " + text(h));
        } else if (d < 0) {
            zeile("Es existiert keine Lösung, da die Diskriminante negativ ist");
        } else {
            W = aufrufBauen(TKindOfFunction::sqrt,
                            blattBauen(zahlToStr(TZahlDarstellung::alsDezimalZahl, d)));
            simplify(W);
            // With a parameter in h or q there is no number to compute, and the symbolic sums
            // below are used as they are.
            if (qZahl && varCount(h) == 0) {
                const long double m = treeValue(h);
                const long double s = std::sqrt(d);
                const auto [x1, x2] = nullstellenPq(m, s, qWert);
                // The number text is filled only where the computed zero differs from the plain
                // sum. Where both agree it stays empty and the simplified tree supplies the
                // solution.
                if (x1 != m + s)
                    wert1 = zahlToStr(TZahlDarstellung::alsDezimalZahl, x1);
                if (x2 != m - s)
                    wert2 = zahlToStr(TZahlDarstellung::alsDezimalZahl, x2);
            }
        }
    }
    if (W != nullptr) {
        TBinTreeNode* S1 = knotenBauen(teilbaumKopie(h), "+", teilbaumKopie(W));
        TBinTreeNode* S2 = knotenBauen(teilbaumKopie(h), "-", teilbaumKopie(W));
        simplify(S1);
        simplify(S2);
        // The list receives the number text where there is one, while the printed line shows the
        // tree.
        paramLoesungsListe.insertLast(new TString(wert1.empty() ? text(S1) : wert1));
        zeile("1. Lösung: " + text(S1));
        paramLoesungsListe.insertLast(new TString(wert2.empty() ? text(S2) : wert2));
        zeile("2. Lösung: " + text(S2));
        delete S1;
        delete S2;
    }
    delete W;
    delete D;
    delete h;
    delete A;
    A = nullptr;
}
