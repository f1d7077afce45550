// Term kinds: the shape recognisers, termArt and the tests built on them
// (admissible inequality sides, products of sine and cosine, whole
// numbers).
//
// Every shape is read on a term in the simplifier's normal form: a number
// or constant stands left in a product (3*x) and left in a sum or
// difference whose other operand holds the variable (4+x^2); the highest
// power of a sum stands rightmost.

#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "core/baseClss.h"
#include "platform/numbertext.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

using K = TKindOfToken;

bool istSummeOderDifferenz(const TTermTree& baum, const TBinTreeNode* n)
{
    return n != nullptr && (baum.kind(n) == K::plus || baum.kind(n) == K::minus);
}

// Gives the caller a copy it owns, so what a recogniser hands out stays apart from the examined
// tree. Null in gives null out.
std::unique_ptr<TBinTreeNode> kopie(const TBinTreeNode* b)
{
    return std::unique_ptr<TBinTreeNode>(b != nullptr ? b->copy() : nullptr);
}

// The multiple of a basic shape B: B(n) with a := 1, or n = a*m with a a
// number or constant and B(m) < 2.
template <class B>
int vielfaches(const TTermTree& baum, const TBinTreeNode* n, long double& a, B basisForm)
{
    // Answers follow variablenTest: 0 for the bare variable, 1 for a term holding one, 2 for no
    // match. The bare shape is tried first, so x^2 gives a = 1; 3*x^2 fails there, is split at the
    // product and gives a = 3.
    int antwort = basisForm(n);
    if (antwort < 2) {
        a = 1;
        return antwort;
    }
    long double w = 0;
    // Only the left factor is tried as the number, which relies on the normal form: x^2*3 would
    // not be recognised. a is written only on success, but basisForm may already have written its
    // own outputs in a failed attempt, so callers may use those only when the answer is below 2.
    if (n != nullptr && baum.kind(n) == K::mal && baum.istZahlOderKonstante(n->left, w)) {
        antwort = basisForm(n->right);
        if (antwort < 2) {
            a = w;
            return antwort;
        }
    }
    return 2;
}

// The term of a multiple form V: V(n) with c := 0, or n = c + m or c - m
// with V(m) < 2 and c a number or constant; for "-" a is negated.
template <class V>
int termForm(const TTermTree& baum, const TBinTreeNode* n, long double& c, long double& a,
             V vielfachesForm)
{
    // a is the same variable that vielfachesForm fills through its lambda, which is why it can be
    // negated after the call. 5-3*x^2 fails as a multiple, then the right side gives a = 3, the
    // left c = 5, and the minus turns a into -3.
    int antwort = vielfachesForm(n);
    if (antwort < 2) {
        c = 0;
        return antwort;
    }
    if (istSummeOderDifferenz(baum, n)) {
        antwort = vielfachesForm(n->right);
        long double w = 0;
        if (antwort < 2 && baum.istZahlOderKonstante(n->left, w)) {
            c = w;
            if (baum.kind(n) == K::minus)
                a = -a;
            return antwort;
        }
    }
    return 2;
}

} // namespace

// ---------------------------------------------------------------------------
// Whole-number tests
// ---------------------------------------------------------------------------

namespace {

// x is the whole number z: exactly for a typed x, within its rounding for
// an inexact one (symbolic/solvetermclss_regel.h); not by its 15-digit
// text, which shows 2,00000000000000001 as 2.
bool alsGanzzahl(long double x, std::int64_t& z)
{
    if (!std::isfinite(x))
        return false;
    const long double r = std::round(x);
    // The bound lies just below 2^63 (about 9.223e18), so the cast to int64 below cannot overflow.
    // z stays unchanged on failure.
    if (!(std::fabs(r) < 9.2e18L) || !loeserRegel::gleich(x, r))
        return false;
    z = static_cast<std::int64_t>(r);
    return true;
}

char letzteZiffer(std::int64_t z)
{
    // Reading the digit from the text makes the sign irrelevant: -13 gives '3', where a remainder
    // would give -3.
    const std::string s = std::to_string(z);
    return s.empty() ? '\0' : s.back();
}

// x is a whole number whose last digit is one of ziffern.
bool endetAufZiffer(long double x, std::string_view ziffern)
{
    // A value that is not whole ends in no digit, so istUngeraderWert and istGeraderWert are both
    // false for 2,5. One is therefore not the negation of the other.
    std::int64_t z = 0;
    if (!alsGanzzahl(x, z))
        return false;
    return ziffern.find(letzteZiffer(z)) != std::string_view::npos;
}

} // namespace

bool TSolveTermTree::istNatuerlicherWert(long double x)
{
    // 0 and negative whole numbers are not natural here, while istGeraderWert accepts both 0 and
    // -4.
    std::int64_t z = 0;
    return alsGanzzahl(x, z) && z > 0;
}

bool TSolveTermTree::istUngeraderWert(long double x)
{
    return endetAufZiffer(x, "13579");
}

bool TSolveTermTree::istGeraderWert(long double x)
{
    return endetAufZiffer(x, "02468");
}

// ---------------------------------------------------------------------------
// Basic recognisers
// ---------------------------------------------------------------------------

int TSolveTermTree::variablenTest(const TBinTreeNode* y) const
{
    // The answer code of the recognisers: 0 for the variable alone, 1 for a larger term that holds
    // a variable, 2 for a term without one or for null. Callers test "< 2" for a match and "== 0"
    // where the bare variable is required.
    if (y == nullptr)
        return 2;
    if (kind(y) == K::variable)
        return 0;
    return varCount(y) > 0 ? 1 : 2;
}

bool TSolveTermTree::variablenVielfachesErkennen(const TBinTreeNode* n, long double& k)
{
    // Accepts x (k = 1) and 3*x (k = 3) but not 3*x^2, for which vielfachesErkennen is the wider
    // test. k keeps its old value when the answer is false.
    if (n == nullptr)
        return false;
    if (kind(n) == K::variable) {
        k = 1;
        return true;
    }
    long double w = 0;
    if (kind(n) == K::mal && istZahlOderKonstante(n->left, w) && n->right != nullptr &&
        kind(n->right) == K::variable) {
        k = w;
        return true;
    }
    return false;
}

int TSolveTermTree::vielfachesErkennen(const TBinTreeNode* n, long double& k)
{
    long double w = 0;
    if (n == nullptr || kind(n) != K::mal || !istZahlOderKonstante(n->left, w))
        return 2;
    // k is set before the right factor is tested, so it may be changed although the answer is 2,
    // as for a product whose right factor holds no variable.
    k = w;
    return variablenTest(n->right);
}

int TSolveTermTree::potenzErkennen(const TBinTreeNode* n, long double& e,
                                   std::unique_ptr<TBinTreeNode>& basis)
{
    long double w = 0;
    if (n == nullptr || kind(n) != K::hoch || !istZahlOderKonstante(n->right, w))
        return 2;
    // x^2 answers 0 and (x+1)^2 answers 1, both with e = 2. For 2^3 the answer is 2, yet e is
    // already 3; basis is replaced only on a match.
    e = w;
    const int antwort = variablenTest(n->left);
    if (antwort < 2)
        basis = kopie(n->left);
    return antwort;
}

int TSolveTermTree::potenzDerVariableErkennen(const TBinTreeNode* n, char letter, long double& e)
{
    long double w = 0;
    if (n == nullptr || kind(n) != K::hoch || !istZahlOderKonstante(n->right, w))
        return 2;
    e = w;
    // Unlike potenzErkennen this asks for one given letter: with letter x, x^3 answers 0, (x+1)^3
    // answers 1 and y^3 answers 2. e is set in all three cases.
    if (knotenText(n->left) == std::string(1, letter))
        return 0;
    TVarSet buchstaben;
    varCount(n->left, buchstaben);
    return buchstaben.contains(letter) ? 1 : 2;
}

int TSolveTermTree::exponentialErkennen(const TBinTreeNode* n, std::string& basisText,
                                        std::unique_ptr<TBinTreeNode>& exponent)
{
    if (n == nullptr || kind(n) != K::hoch)
        return 2;
    long double w = 0;
    std::string konstante;
    // The base is handed out as text, whether number or constant, so that quadratischErkennen can
    // compare the bases of two exponentials as strings and build a leaf from them again. A base
    // holding the variable, as in x^x, is refused.
    if (istPositiveZahl(n->left, w))
        basisText = zahlToStr(TZahlDarstellung::alsDezimalZahl, w);
    else if (istKonstante(n->left, konstante))
        basisText = konstante;
    else
        return 2;
    const int antwort = variablenTest(n->right);
    if (antwort < 2)
        exponent = kopie(n->right);
    return antwort;
}

int TSolveTermTree::logarithmusErkennen(const TBinTreeNode* n,
                                        std::unique_ptr<TBinTreeNode>& argument)
{
    // A call is a klammerauf node with the function name on the left and the argument on the
    // right. Only the name ln counts as a logarithm here; other calls are left to
    // funktionErkennen.
    if (n == nullptr || kind(n) != K::klammerauf || knotenText(n->left) != "ln")
        return 2;
    const int antwort = variablenTest(n->right);
    if (antwort < 2)
        argument = kopie(n->right);
    return antwort;
}

int TSolveTermTree::funktionErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& aufruf,
                                     std::unique_ptr<TBinTreeNode>& argument,
                                     TKindOfFunction& sorte)
{
    sorte = TKindOfFunction::keine;
    if (n == nullptr || kind(n) != K::klammerauf)
        return 2;
    // sorte is set for every call, even one whose argument holds no variable and which therefore
    // answers 2. ln calls match here as well, so a caller that wants to tell them apart must ask
    // logarithmusErkennen first, as termArt does.
    sorte = kindOfFunction(n->left);
    const int antwort = variablenTest(n->right);
    if (antwort < 2) {
        aufruf = kopie(n);
        argument = kopie(n->right);
    }
    return antwort;
}

// ---------------------------------------------------------------------------
// The families
// ---------------------------------------------------------------------------

int TSolveTermTree::vielfachesPotenzErkennen(const TBinTreeNode* n, long double& a, long double& e,
                                             std::unique_ptr<TBinTreeNode>& basis)
{
    // Each family is built in three layers: the basic shape, its multiple through vielfaches, and
    // the multiple with a constant in front through termForm. The answer code passes through the
    // layers unchanged.
    return vielfaches(*this, n, a,
                      [&](const TBinTreeNode* m) { return potenzErkennen(m, e, basis); });
}

int TSolveTermTree::potenzTermErkennen(const TBinTreeNode* n, long double& c, long double& a,
                                       long double& e, std::unique_ptr<TBinTreeNode>& basis)
{
    // 5-3*(x+1)^2 gives c = 5, a = -3, e = 2, basis x+1 and the answer 1.
    return termForm(*this, n, c, a, [&](const TBinTreeNode* m) {
        return vielfachesPotenzErkennen(m, a, e, basis);
    });
}

int TSolveTermTree::vielfachesExponentialErkennen(const TBinTreeNode* n, long double& a,
                                                  std::string& basisText,
                                                  std::unique_ptr<TBinTreeNode>& exponent)
{
    return vielfaches(*this, n, a, [&](const TBinTreeNode* m) {
        return exponentialErkennen(m, basisText, exponent);
    });
}

int TSolveTermTree::exponentialTermErkennen(const TBinTreeNode* n, long double& c, long double& a,
                                            std::string& basisText,
                                            std::unique_ptr<TBinTreeNode>& exponent)
{
    // 1-2*3^x gives c = 1, a = -2, the text of 3 as basisText, the exponent x and the answer 0.
    return termForm(*this, n, c, a, [&](const TBinTreeNode* m) {
        return vielfachesExponentialErkennen(m, a, basisText, exponent);
    });
}

int TSolveTermTree::vielfachesLogarithmusErkennen(const TBinTreeNode* n, long double& a,
                                                  std::unique_ptr<TBinTreeNode>& argument)
{
    return vielfaches(*this, n, a,
                      [&](const TBinTreeNode* m) { return logarithmusErkennen(m, argument); });
}

int TSolveTermTree::logarithmusTermErkennen(const TBinTreeNode* n, long double& c, long double& a,
                                            std::unique_ptr<TBinTreeNode>& argument)
{
    return termForm(*this, n, c, a, [&](const TBinTreeNode* m) {
        return vielfachesLogarithmusErkennen(m, a, argument);
    });
}

int TSolveTermTree::vielfachesFunktionErkennen(const TBinTreeNode* n, long double& a,
                                               std::unique_ptr<TBinTreeNode>& aufruf,
                                               std::unique_ptr<TBinTreeNode>& argument,
                                               TKindOfFunction& sorte)
{
    return vielfaches(*this, n, a, [&](const TBinTreeNode* m) {
        return funktionErkennen(m, aufruf, argument, sorte);
    });
}

int TSolveTermTree::funktionTermErkennen(const TBinTreeNode* n, long double& c, long double& a,
                                         std::unique_ptr<TBinTreeNode>& aufruf,
                                         std::unique_ptr<TBinTreeNode>& argument,
                                         TKindOfFunction& sorte)
{
    // 2+3*sin(2*x) gives c = 2, a = 3, aufruf sin(2*x), argument 2*x and the answer 1, since the
    // argument is more than the bare variable.
    return termForm(*this, n, c, a, [&](const TBinTreeNode* m) {
        return vielfachesFunktionErkennen(m, a, aufruf, argument, sorte);
    });
}

// ---------------------------------------------------------------------------
// Linear, quadratic, biquadratic, polynomial
// ---------------------------------------------------------------------------

bool TSolveTermTree::linearErkennen(const TBinTreeNode* n, long double& b, long double& c)
{
    // c is cleared before any test and so is lost even when the answer is false; b is written only
    // on success. A term without a variable is not linear here.
    c = 0;
    if (n == nullptr)
        return false;
    if (kind(n) == K::variable) {
        b = 1;
        return true;
    }
    if (kind(n) == K::mal)
        return variablenVielfachesErkennen(n, b);
    if (!istSummeOderDifferenz(*this, n))
        return false;
    long double w = 0;
    if (!istZahlOderKonstante(n->left, w))
        return false;
    const bool minus = kind(n) == K::minus;
    long double k = 0;
    if (n->right != nullptr && kind(n->right) == K::variable) {
        k = 1;
    } else if (!variablenVielfachesErkennen(n->right, k)) {
        return false;
    }
    // The minus belongs to the right operand alone: 4-3*x gives c = 4 and b = -3.
    c = w;
    b = minus ? -k : k;
    return true;
}

namespace {

// k * node, a factor 1 left out.
TBinTreeNode* malKoeffizient(long double k, TBinTreeNode* node)
{
    // node becomes part of the result, which the caller then owns. The factor is dropped only when
    // it is exactly 1.
    if (k == 1)
        return node;
    return new TBinTreeNode(TSimpTermTree::zahlBlatt(k), std::string("*"), node);
}

} // namespace

int TSolveTermTree::quadratischErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& X,
                                        long double& c, long double& b, long double& a)
{
    // Reads a*X^2 + b*X + c, with 0 when X is the variable and 1 when X is a term. The square is
    // taken from the right operand and the rest from the left: (3+2*x)+5*x^2 gives a = 5, b = 2, c
    // = 3.
    X.reset();
    if (!istSummeOderDifferenz(*this, n))
        return 2;
    // This method and innererExponent call each other for exponents that are themselves quadratic,
    // so the depth is bounded; too deep a term counts as not recognised.
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return 2;
    int antwort = 2;
    long double e = 0;
    const int rechts = vielfachesPotenzErkennen(n->right, a, e, X);
    if (rechts < 2 && loeserRegel::gleich(e, 2)) {
        long double w = 0;
        if (istZahl(n->left, w)) {
            c = w;
            b = 0;
            antwort = rechts;
        } else if (rechts == 1) {
            // When the squared base is a term, the left side must hold the same function call:
            // 1+2*sin(x)+sin(x)^2 gives c = 1, b = 2 and X = sin(x). The comparison with X is
            // needed, as sin(x) beside cos(x)^2 is no quadratic.
            std::unique_ptr<TBinTreeNode> aufruf;
            std::unique_ptr<TBinTreeNode> argument;
            TKindOfFunction sorte = TKindOfFunction::keine;
            if (funktionTermErkennen(n->left, c, b, aufruf, argument, sorte) < 2 &&
                equal(aufruf.get(), X.get()))
                antwort = 1;
        } else if (linearErkennen(n->left, b, c)) {
            antwort = 0;
        }
    } else {
        // A quadratic in an exponential k^w: the constant summands of the
        // exponents are split off first.
        // (Ordering a sum of a thousand summands for it spent the whole
        // work limit of the solution; past the bound of a trial the tree
        // holds error 61.)
        X.reset();
        // The splitting rewrites its tree, so it works on a copy and n stays as it is. m is passed
        // by reference and may point to another root afterwards; ownership is therefore taken only
        // after the call.
        TBinTreeNode* m = n->copy();
        versuchBegrenztAusfuehren(maxVersuchsSchritte, [this, &m] { exponentenZerlegen(m); });
        const std::unique_ptr<TBinTreeNode> normal(m);
        if (istSummeOderDifferenz(*this, m)) {
            std::string kR;
            std::string kL;
            std::unique_ptr<TBinTreeNode> U;
            std::unique_ptr<TBinTreeNode> V;
            // For 3+2*5^x+5^(2*x) both bases read 5, U is 2*x and V is x. innererExponent returns
            // x, so X becomes 5^x with a = 1, b = 2, c = 3.
            if (vielfachesExponentialErkennen(m->right, a, kR, U) < 2 &&
                exponentialTermErkennen(m->left, c, b, kL, V) < 2 && kR == kL) {
                TBinTreeNode* w = innererExponent(U.get(), V.get());
                if (w != nullptr) {
                    X.reset(knotenBauen(blattBauen(kR), "^", w));
                    antwort = 1;
                }
            }
            // The sign comes from the root of m, not of n, because a was read from the rewritten
            // copy.
            if (antwort < 2 && kind(m) == K::minus)
                a = -a;
            return antwort;
        }
        return 2;
    }
    // Only a takes the sign of the root; b and c were read with their signs from the left operand.
    // 4-x^2 gives c = 4, b = 0, a = -1.
    if (antwort < 2 && kind(n) == K::minus)
        a = -a;
    return antwort;
}

TBinTreeNode* TSolveTermTree::innererExponent(const TBinTreeNode* U, const TBinTreeNode* V)
{
    // Looks for the exponent W for which k^U is, up to a constant factor, the square of k^W, with
    // V as the source of W. Four shapes are tried from the simplest on; the caller owns the
    // returned tree, and null means that none fitted.
    const std::string v = onlyExistingVar(V);
    if (v.empty())
        return nullptr;
    // 1. linear exponents
    {
        long double bU = 0, cU = 0, bV = 0, cV = 0;
        // U = 4*x and V = 2*x give bU = 4 = 2*2 and the result 2*x. The constants cU and cV take
        // no part in the comparison; the caller has split constant summands off beforehand.
        if (linearErkennen(U, bU, cU) && linearErkennen(V, bV, cV) && loeserRegel::gleich(bU, 2 * bV))
            return malKoeffizient(bV, blattBauen(v));
    }
    // 2. powers with equal exponents
    {
        long double cU = 0, aU = 0, eU = 0, cV = 0, aV = 0, eV = 0;
        std::unique_ptr<TBinTreeNode> basisU;
        std::unique_ptr<TBinTreeNode> basisV;
        if (potenzTermErkennen(U, cU, aU, eU, basisU) < 2 &&
            potenzTermErkennen(V, cV, aV, eV, basisV) < 2 && loeserRegel::gleich(eU, eV) &&
            loeserRegel::gleich(aU, 2 * aV))
            return malKoeffizient(aV, knotenBauen(basisV.release(), "^", extendKnoten(eV)));
    }
    // 3. quadratic exponents
    {
        long double cU = 0, bU = 0, aU = 0, cV = 0, bV = 0, aV = 0;
        std::unique_ptr<TBinTreeNode> xU;
        std::unique_ptr<TBinTreeNode> xV;
        if (quadratischErkennen(U, xU, cU, bU, aU) < 2 &&
            quadratischErkennen(V, xV, cV, bV, aV) < 2 && xV != nullptr &&
            loeserRegel::gleich(aU, 2 * aV) && loeserRegel::gleich(bU, 2 * bV)) {
            // X is needed twice in the new sum. The square gets a copy first, and only then does
            // the linear part take the original by release(); in the other order there would be
            // nothing left to copy.
            TBinTreeNode* quadrat =
                malKoeffizient(aV, knotenBauen(teilbaumKopie(xV.get()), "^", blattBauen("2")));
            TBinTreeNode* w =
                knotenBauen(quadrat, "+", malKoeffizient(bV, xV.release()));
            vereinfachen(w);
            return w;
        }
    }
    // 4. biquadratic exponents
    {
        long double nU = 0, cU = 0, bU = 0, aU = 0, nV = 0, cV = 0, bV = 0, aV = 0;
        std::unique_ptr<TBinTreeNode> xU;
        std::unique_ptr<TBinTreeNode> xV;
        if (biquadratischErkennen(U, xU, nU, cU, bU, aU) < 2 &&
            biquadratischErkennen(V, xV, nV, cV, bV, aV) < 2 && xV != nullptr &&
            loeserRegel::gleich(nU, nV) && loeserRegel::gleich(aU, 2 * aV) && loeserRegel::gleich(bU, 2 * bV)) {
            // The same build as for quadratic exponents, with the powers 2*nV and nV: nV = 2 gives
            // aV*X^4 + bV*X^2. Again the copy must come before the release.
            TBinTreeNode* hoch = malKoeffizient(
                aV, knotenBauen(teilbaumKopie(xV.get()), "^", extendKnoten(2 * nV)));
            TBinTreeNode* w = knotenBauen(
                hoch, "+", malKoeffizient(bV, knotenBauen(xV.release(), "^", extendKnoten(nV))));
            vereinfachen(w);
            return w;
        }
    }
    return nullptr;
}

int TSolveTermTree::biquadratischErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& X,
                                          long double& exponent, long double& c, long double& b,
                                          long double& a)
{
    X.reset();
    if (!istSummeOderDifferenz(*this, n))
        return 2;
    long double eR = 0;
    long double eL = 0;
    std::unique_ptr<TBinTreeNode> Y;
    // In 5-3*x^2+2*x^4 the right operand gives a = 2 and eR = 4, the left one c = 5, b = -3 and eL
    // = 2. The exponents then stand as 4 = 2*2.
    const int rechts = vielfachesPotenzErkennen(n->right, a, eR, X);
    const int links = potenzTermErkennen(n->left, c, b, eL, Y);
    int antwort = 2;
    // eL > 0 keeps out negative pairs such as x^(-4) with x^(-2), which satisfy the doubling too.
    const bool doppelt = loeserRegel::gleich(eR, 2 * eL) && eL > 0;
    // Exponents that are not natural numbers, such as 3 and 1,5, answer 1 even though the base is
    // the bare variable, so 0 is kept for true polynomials.
    if (rechts == 0 && links == 0 && doppelt)
        antwort = istNatuerlicherWert(eR) && istNatuerlicherWert(eL) ? 0 : 1;
    else if (rechts == 1 && links == 1 && doppelt && equal(X.get(), Y.get()))
        antwort = 1;
    if (antwort < 2) {
        // The lower exponent is handed out; the higher one is twice that.
        exponent = eL;
        if (kind(n) == K::minus)
            a = -a;
    }
    return antwort;
}

bool TSolveTermTree::polynomErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& variable,
                                     long double& grad)
{
    if (n == nullptr)
        return false;
    long double w = 0;
    // A constant is a polynomial of degree 0 and has no variable, so callers must expect a null
    // variable together with the answer true.
    if (istZahlOderKonstante(n, w)) {
        grad = 0;
        variable.reset();
        return true;
    }
    if (kind(n) == K::variable) {
        grad = 1;
        variable = kopie(n);
        return true;
    }
    if (vielfachesErkennen(n, w) == 0) {
        grad = 1;
        variable = kopie(n->right);
        return true;
    }
    if (!isPolynom(n))
        return false;
    // The degree is read from the rightmost summand alone, which holds only in the normal form:
    // 1+x+x^5 gives 5. The base there must be the bare variable, hence the test against 0 and not
    // "< 2".
    const TBinTreeNode* hoechste = istSummeOderDifferenz(*this, n) ? n->right : n;
    long double a = 0;
    long double e = 0;
    std::unique_ptr<TBinTreeNode> basis;
    if (vielfachesPotenzErkennen(hoechste, a, e, basis) != 0)
        return false;
    grad = rundeInteger(e);
    variable = std::move(basis);
    return true;
}

// ---------------------------------------------------------------------------
// termArt
// ---------------------------------------------------------------------------

TTermArt TSolveTermTree::termArt(const TBinTreeNode* t, TBinTreeNode*& node, long double& aKoeff,
                                 long double& bKoeff, long double& cKoeff, long double& exponent,
                                 TKindOfFunction& sorte)
{
    // The tests run in a fixed order and the first match decides, since the shapes overlap: 4+x^2
    // is a power term before it is a quadratic, and an ln call would also pass as a function.
    // Failed tests may leave values in the outputs, so only those belonging to the returned kind
    // mean anything. The caller owns node and must delete it.
    node = nullptr;
    std::unique_ptr<TBinTreeNode> teil;
    TTermArt art = TTermArt::sonstig;
    std::string basisText;
    if (linearErkennen(t, bKoeff, cKoeff)) {
        art = TTermArt::linear;
    } else if (const int p = potenzTermErkennen(t, cKoeff, aKoeff, exponent, teil); p < 2) {
        // 4+x^2 is caught here and never reaches quadratischErkennen, so the missing b is filled
        // in as 0 and the caller gets all three coefficients.
        if (p == 0 && exponent == 2) {
            art = TTermArt::quadratischMitBezeichner;
            bKoeff = 0;
        } else {
            art = p == 0 ? TTermArt::potenzMitBezeichner : TTermArt::potenzMitTerm;
        }
    } else if (const int q = quadratischErkennen(t, teil, cKoeff, bKoeff, aKoeff); q < 2) {
        art = q == 0 ? TTermArt::quadratischMitBezeichner : TTermArt::quadratischMitTerm;
    } else if (const int bq = biquadratischErkennen(t, teil, exponent, cKoeff, bKoeff, aKoeff);
               bq < 2) {
        art = bq == 0 ? TTermArt::biquadratischMitBezeichner : TTermArt::biquadratischMitTerm;
    } else if (polynomErkennen(t, teil, exponent)) {
        // A bare number ends up here too, with exponent 0 and node null.
        art = TTermArt::sonstigesPolynom;
    } else if (const int x = exponentialTermErkennen(t, cKoeff, aKoeff, basisText, teil); x < 2) {
        art = x == 0 ? TTermArt::exponentialMitBezeichner : TTermArt::exponentialMitTerm;
    } else if (const int l = logarithmusTermErkennen(t, cKoeff, aKoeff, teil); l < 2) {
        art = l == 0 ? TTermArt::logarithmusMitBezeichner : TTermArt::logarithmusMitTerm;
    } else {
        std::unique_ptr<TBinTreeNode> aufruf;
        const int f = funktionTermErkennen(t, cKoeff, aKoeff, aufruf, teil, sorte);
        if (f < 2)
            art = f == 0 ? TTermArt::funktionMitBezeichner : TTermArt::funktionMitTerm;
    }
    // A recogniser that failed late can leave its base in teil, for instance quadratischErkennen
    // after a matching square with an unsuitable left side. Clearing it keeps node null for these
    // two kinds.
    if (art == TTermArt::linear || art == TTermArt::sonstig)
        teil.reset();
    node = teil.release();
    return art;
}

// ---------------------------------------------------------------------------
// Admissible sides of inequalities
// ---------------------------------------------------------------------------

bool TSolveTermTree::zulaessigerUngleichungsterm(TBinTreeNode*& t)
{
    if (t == nullptr)
        return false;
    // t is reordered in place, even if the answer is then false. n must be read after this call
    // because the root may have changed. Only one sqrt around the whole term is taken off.
    assOrdVer(t);
    const TBinTreeNode* n = t;
    if (kind(n) == K::klammerauf && knotenText(n->left) == "sqrt")
        n = n->right;
    return zulaessigesProdukt(n, 0);
}

bool TSolveTermTree::zulaessigesProdukt(const TBinTreeNode* n, int tiefe)
{
    if (n == nullptr || tiefe > maxTermTiefe)
        return false;
    if (zulaessigerFaktor(n, tiefe))
        return true;
    // Products are followed down their left side, so (x*(1+x))*(2+x) is tested factor by factor
    // from the right. Past maxTermTiefe the answer is false.
    return kind(n) == K::mal && zulaessigerFaktor(n->right, tiefe) &&
           (zulaessigerFaktor(n->left, tiefe) || zulaessigesProdukt(n->left, tiefe + 1));
}

bool TSolveTermTree::zulaessigerFaktor(const TBinTreeNode* n, int tiefe)
{
    if (n == nullptr || tiefe > maxTermTiefe)
        return false;
    long double w = 0;
    if (istZahlOderKonstante(n, w))
        return true;
    TBinTreeNode* node = nullptr;
    long double a = 0, b = 0, c = 0, e = 0;
    TKindOfFunction sorte = TKindOfFunction::keine;
    const TTermArt art = termArt(n, node, a, b, c, e, sorte);
    // Only the kind matters here, so the node handed over by termArt is deleted at once; deleting
    // null is harmless.
    delete node;
    switch (art) {
    case TTermArt::linear:
    case TTermArt::potenzMitBezeichner:
    case TTermArt::quadratischMitBezeichner:
    case TTermArt::biquadratischMitBezeichner:
        return true;
    // A power of a term is admissible when its inside is: (1+x)^3 leads to the linear 1+x. A
    // product such as 3*(1+x)^2 is refused as a single factor, but zulaessigesProdukt accepts it
    // as 3 times (1+x)^2.
    case TTermArt::potenzMitTerm:
        if (istSummeOderDifferenz(*this, n))
            return istZahlOderKonstante(n->left, w) && zulaessigerFaktor(n->right, tiefe + 1);
        if (kind(n) == K::hoch)
            return istZahlOderKonstante(n->right, w) && zulaessigerFaktor(n->left, tiefe + 1);
        return false;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Products of sine and cosine
// ---------------------------------------------------------------------------

bool TSolveTermTree::istFunktionsProdukt(const TBinTreeNode* n, long double& k1, long double& k2,
                                         TKindOfFunction& f, TKindOfFunction& g, char& v)
{
    // With one variable in the whole product, and a variable required in both arguments below,
    // both calls depend on the same letter, and onlyExistingVar has a first character to read. The
    // outputs may be partly written when the answer is false.
    if (n == nullptr || kind(n) != K::mal || varCount(n) != 1)
        return false;
    std::unique_ptr<TBinTreeNode> aufrufF, argF, aufrufG, argG;
    if (funktionErkennen(n->left, aufrufF, argF, f) >= 2 ||
        funktionErkennen(n->right, aufrufG, argG, g) >= 2)
        return false;
    if (!variablenVielfachesErkennen(argF.get(), k1) ||
        !variablenVielfachesErkennen(argG.get(), k2))
        return false;
    v = onlyExistingVar(n)[0];
    return true;
}

bool TSolveTermTree::trigProduktUmwandeln(TBinTreeNode*& b)
{
    return trigProduktWalk(b, 0);
}

bool TSolveTermTree::trigProduktWalk(TBinTreeNode*& b, int tiefe)
{
    if (b == nullptr || tiefe > maxTermTiefe)
        return false;
    // The operands are rewritten before the node itself, and a replacement is not walked again.
    // The right call stands before "|| geaendert" so that it runs even when the left side has
    // changed.
    bool geaendert = trigProduktWalk(b->left, tiefe + 1);
    geaendert = trigProduktWalk(b->right, tiefe + 1) || geaendert;
    long double k1 = 0, k2 = 0;
    TKindOfFunction f = TKindOfFunction::keine;
    TKindOfFunction g = TKindOfFunction::keine;
    char v = '\0';
    if (!istFunktionsProdukt(b, k1, k2, f, g, v))
        return geaendert;
    const std::string variable(1, v);
    // k1 belongs to the left factor. The order of the difference matters for sine times cosine, as
    // sine is odd: sin(2*x)*cos(3*x) needs the difference -1, not 1.
    const std::string D = "(" + allgemeinerZahlText(k1 - k2) + "*" + variable + ")";
    const std::string S = "(" + allgemeinerZahlText(k1 + k2) + "*" + variable + ")";
    using F = TKindOfFunction;
    std::string ersatz;
    // sin(3*x)*sin(2*x) has difference 1 and sum 5 and becomes 0,5*(cos(1*x)-cos(5*x)). With equal
    // factors the difference is 0 and its cosine contributes the constant 1.
    if (f == F::sinus && g == F::sinus)
        ersatz = "0,5*(cos" + D + "-cos" + S + ")";
    else if (f == F::sinus && g == F::cosinus)
        ersatz = "0,5*(sin" + D + "+sin" + S + ")";
    else if (f == F::cosinus && g == F::cosinus)
        ersatz = "0,5*(cos" + D + "+cos" + S + ")";
    else
        return geaendert;
    // The replacement is parsed in a tree of its own, so an error there leaves b untouched and the
    // product stays as it was.
    TSimpTermTree hilf(ersatz, option);
    hilf.build();
    if (!hilf.noError() || hilf.root == nullptr)
        return geaendert;
    // The old product is deleted only once the new one is known to be good. b refers to the
    // pointer in the parent node, so the assignment links the copy into the tree; a copy is needed
    // because hilf ends with this call.
    delete b;
    b = hilf.root->copy();
    return true;
}
