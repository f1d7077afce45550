// The identities sin^2(u) + cos^2(u) = 1 and cosh^2(u) - sinh^2(u) = 1 in
// the forms in which they turn up in simplified terms: the node rules that
// the sum and difference rules try (only with trigPythagorasAnwenden), the
// closing pass for sums such as sin(u) + cos(u)^2/sin(u) (whatever the
// switches), the exponential form of sinh and cosh, and the pair tests of
// the tangent recombination.

#include "core/simptermclss.h"

#include "core/simptermclss_intern.h"

#include <cmath>
#include <memory>

using simpintern::istSummeOderDifferenz;

namespace {

using F = TKindOfFunction;
using K = TKindOfToken;

// The partner in the identity: sin and cos, sinh and cosh.
std::string partnerFunktion(const std::string& f)
{
    if (f == "sin")
        return "cos";
    if (f == "cos")
        return "sin";
    if (f == "sinh")
        return "cosh";
    if (f == "cosh")
        return "sinh";
    return {};
}

} // namespace

// ---------------------------------------------------------------------------
// Tests
// ---------------------------------------------------------------------------

bool TSimpTermTree::istQuadratEinerFunktion(const TBinTreeNode* b, std::string& name) const
{
    if (b == nullptr || kind(b) != K::hoch || !tokenIst(b->right, "2") || b->left == nullptr ||
        kind(b->left) != K::klammerauf)
        return false;
    name = knotenText(b->left->left);
    return true;
}

bool TSimpTermTree::istPythagorasPaar(const TBinTreeNode* A, const TBinTreeNode* B,
                                      bool& trigonometrisch) const
{
    if (!option.trigPythagorasAnwenden)
        return false;
    std::string a;
    std::string b;
    if (!istQuadratEinerFunktion(A, a) || !istQuadratEinerFunktion(B, b) ||
        !equal(A->left->right, B->left->right))
        return false;
    if (a == "sin" && b == "cos") {
        trigonometrisch = true;
        return true;
    }
    if (a == "sinh" && b == "cosh") {
        trigonometrisch = false;
        return true;
    }
    return false;
}

bool TSimpTermTree::istSinusKosinusPaar(const TBinTreeNode* A, const TBinTreeNode* B) const
{
    return istFunktion(A, F::sinus) && istFunktion(B, F::cosinus) && equal(A->right, B->right);
}

bool TSimpTermTree::istSinusHypKosinusHypPaar(const TBinTreeNode* A, const TBinTreeNode* B) const
{
    return istFunktion(A, F::sinush) && istFunktion(B, F::cosinush) &&
           equal(A->right, B->right);
}

// ---------------------------------------------------------------------------
// Node rules of the sums and differences
// ---------------------------------------------------------------------------

void TSimpTermTree::pythagorasZusammenfassen(TBinTreeNode*& b, bool summe)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    TBinTreeNode* L = b->left;
    const TBinTreeNode* R = b->right;
    bool trig = false;
    // Only sin^2 + cos^2 and sinh^2 - cosh^2 are identities.
    auto passend = [&] { return summe ? trig : !trig; };

    // sin^2(u) + cos^2(u) is 1, sinh^2(u) - cosh^2(u) is -1.
    if (istPythagorasPaar(L, R, trig)) {
        if (passend())
            durchBlattErsetzen(b, summe ? "1" : "-1");
        return;
    }
    // c*sin^2(u) + c*cos^2(u) is c, c*sinh^2(u) - c*cosh^2(u) is -1*c.
    if (kind(L) == K::mal && kind(R) == K::mal && equal(L->left, R->left) &&
        istPythagorasPaar(L->right, R->right, trig)) {
        if (!passend())
            return;
        TBinTreeNode* c = teilbaumKopie(L->left);
        delete b;
        if (summe) {
            b = c;
        } else {
            b = knotenBauen(extendKnoten(-1), "*", c);
            vereinfachen(b);
        }
        return;
    }
    if (!istSummeOderDifferenz(kind(L)))
        return;
    // (sin^2(u) o X) + cos^2(u) becomes 1 o X; (c*sin^2(u) o X) + c*cos^2(u)
    // becomes c o X.
    TBinTreeNode*& A = L->left;
    TBinTreeNode* ersatz = nullptr;
    if (istPythagorasPaar(A, R, trig)) {
        if (!passend())
            return;
        ersatz = blattBauen(summe ? "1" : "-1");
    } else if (kind(A) == K::mal && kind(R) == K::mal && equal(A->left, R->left) &&
               istPythagorasPaar(A->right, R->right, trig)) {
        if (!passend())
            return;
        ersatz = teilbaumKopie(A->left);
        if (!summe)
            ersatz = knotenBauen(extendKnoten(-1), "*", ersatz);
    } else {
        return;
    }
    delete A;
    A = ersatz;
    linkenTeilbaumHochziehen(b);
}

void TSimpTermTree::pythagorasNegativ(TBinTreeNode*& b, bool summe)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    const TBinTreeNode* L = b->left;
    const TBinTreeNode* R = b->right;
    long double c = 0;
    if (kind(L) != K::mal || !istNegativeZahl(L->left, c))
        return;
    bool trig = false;
    // -sin^2(u) - cos^2(u) is -1, -sinh^2(u) + cosh^2(u) is 1.
    if (istPythagorasPaar(L->right, R, trig) && zahlIst(L->left, -1)) {
        if (!summe && trig)
            durchBlattErsetzen(b, "-1");
        else if (summe && !trig)
            durchBlattErsetzen(b, "1");
        return;
    }
    // -3*sin^2(u) - 3*cos^2(u) is -3, -3*sinh^2(u) + 3*cosh^2(u) is 3.
    long double d = 0;
    if (kind(R) == K::mal && istPythagorasPaar(L->right, R->right, trig) && istZahl(R->left, d) &&
        gleicheZahlen(R->left, L->left, true)) {
        TBinTreeNode* neu = nullptr;
        if (!summe && trig)
            neu = teilbaumKopie(L->left);
        else if (summe && !trig)
            neu = teilbaumKopie(R->left);
        if (neu == nullptr)
            return;
        delete b;
        b = neu;
    }
}

bool TSimpTermTree::pythagorasMitEins(TBinTreeNode*& b, bool summe)
{
    if (!option.trigPythagorasAnwenden || b == nullptr || b->left == nullptr ||
        b->right == nullptr)
        return false;
    const TBinTreeNode* L = b->left;
    const TBinTreeNode* R = b->right;
    std::string f;
    const TBinTreeNode* quadrat = nullptr;
    const TBinTreeNode* k = nullptr; // nullptr: the coefficient 1
    bool negativ = false;
    if (istQuadratEinerFunktion(R, f) && (tokenIst(L, "1") || tokenIst(L, "-1"))) {
        // 1 ± f(u)^2, -1 ± f(u)^2
        quadrat = R;
        negativ = tokenIst(L, "-1");
    } else if (kind(R) == K::mal && istQuadratEinerFunktion(R->right, f)) {
        // c ± c*f(u)^2, -1*c ± c*f(u)^2
        k = R->left;
        if (kind(L) == K::mal) {
            if (!equal(L->right, k) || !tokenIst(L->left, "-1"))
                return false;
            negativ = true;
        } else if (!equal(L, k)) {
            return false;
        }
        quadrat = R->right;
    } else {
        return false;
    }
    const std::string partner = partnerFunktion(f);
    if (partner.empty())
        return false;

    // 1 - sin^2 is cos^2, -1 + sin^2 is -cos^2, 1 + sinh^2 is cosh^2,
    // -1 + cosh^2 is sinh^2, and so on; 1 + sin^2 and the like stay.
    const bool trig = f == "sin" || f == "cos";
    const bool passend = f == "sinh" ? negativ != summe : negativ == summe;
    if (!passend)
        return true;
    const bool mitMinusEins = trig == summe;

    TBinTreeNode* neu = knotenBauen(
        knotenBauen(blattBauen(partner), "(", teilbaumKopie(quadrat->left->right)), "^",
        blattBauen("2"));
    if (k != nullptr && !tokenIst(k, "1"))
        neu = knotenBauen(teilbaumKopie(k), "*", neu);
    delete b;
    b = neu;
    if (mitMinusEins) {
        b = knotenBauen(extendKnoten(-1), "*", b);
        vereinfachen(b);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Sums with a quotient f(u)^2/g(u)
// ---------------------------------------------------------------------------

bool TSimpTermTree::pythagorasQuotientenTest(TBinTreeNode*& b, bool summe, bool trigonometrisch)
{
    const TBinTreeNode* L = b->left;
    const TBinTreeNode* R = b->right;
    if (L == nullptr || R == nullptr || kind(R) != K::geteilt)
        return false;
    // R = f(u)^2/g(u) with {f, g} = {sin, cos} or {sinh, cosh}.
    std::string f;
    const TBinTreeNode* nenner = R->right;
    if (!istQuadratEinerFunktion(R->left, f) || nenner == nullptr ||
        kind(nenner) != K::klammerauf)
        return false;
    const std::string g = knotenText(nenner->left);
    const TBinTreeNode* u = R->left->left->right;
    if (!equal(nenner->right, u) || partnerFunktion(f) != g)
        return false;
    if ((f == "sin" || f == "cos") != trigonometrisch)
        return false;

    // The call h(u), h = g, in L: alone, as -1*h(u), or as X + h(u) or
    // X - h(u).
    auto istH = [&](const TBinTreeNode* h) {
        return h != nullptr && kind(h) == K::klammerauf && knotenText(h->left) == g &&
               equal(h->right, u);
    };
    auto istMinusH = [&](const TBinTreeNode* l) {
        return kind(l) == K::mal && tokenIst(l->left, "-1") && istH(l->right);
    };
    auto istXopH = [&](const TBinTreeNode* l, K op) { return kind(l) == op && istH(l->right); };
    const bool cosh = g == "cosh";

    const TBinTreeNode* h = nullptr;
    const TBinTreeNode* X = nullptr;
    int zaehler = 1;
    if (trigonometrisch && summe) {
        if (istH(L)) {
            h = L; // sin(u) + cos(u)^2/sin(u) is 1/sin(u)
        } else if (istXopH(L, K::plus)) {
            h = L->right;
            X = L->left;
        }
    } else if (trigonometrisch) {
        if (istMinusH(L)) {
            h = L->right; // -sin(u) - cos(u)^2/sin(u) is -1/sin(u)
            zaehler = -1;
        } else if (istXopH(L, K::minus)) {
            h = L->right;
            X = L->left;
        }
    } else if (summe) {
        if (istMinusH(L)) {
            h = L->right; // -sinh(u) + cosh(u)^2/sinh(u) is 1/sinh(u)
            zaehler = cosh ? -1 : 1;
        } else if (istXopH(L, K::minus)) {
            h = L->right;
            X = L->left;
            zaehler = cosh ? 1 : -1;
        }
    } else {
        if (istH(L)) {
            h = L; // cosh(u) - sinh(u)^2/cosh(u) is 1/cosh(u)
            zaehler = cosh ? 1 : -1;
        } else if (istXopH(L, K::plus)) {
            h = L->right;
            X = L->left;
            zaehler = cosh ? 1 : -1;
        }
    }
    if (h == nullptr)
        return false;

    TBinTreeNode* S = knotenBauen(extendKnoten(zaehler), "/", teilbaumKopie(h));
    if (X != nullptr) {
        S = knotenBauen(teilbaumKopie(X), knotenText(L), S);
        vereinfachen(S);
        inQuotientenUmwandeln(S, TExponentenTyp::negativGanz);
    }
    delete b;
    b = S;
    return true;
}

bool TSimpTermTree::pythagorasQuotientenWalk(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return false;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return false;
    bool geaendert = pythagorasQuotientenWalk(b->left);
    if (pythagorasQuotientenWalk(b->right))
        geaendert = true;
    if (istSummeOderDifferenz(kind(b))) {
        const bool summe = kind(b) == K::plus;
        if (pythagorasQuotientenTest(b, summe, true) || pythagorasQuotientenTest(b, summe, false))
            geaendert = true;
    }
    return geaendert;
}

void TSimpTermTree::pythagorasMitQuotienten(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const bool trig = istVorhanden(b, F::sinus) && istVorhanden(b, F::cosinus);
    const bool hyp = istVorhanden(b, F::sinush) && istVorhanden(b, F::cosinush);
    if (!trig && !hyp)
        return;
    std::unique_ptr<TBinTreeNode> kopie(b->copy());
    inProduktUmwandeln(b, false);
    gemeinsameFaktorenAusklammern(b);
    inQuotientenUmwandeln(b, TExponentenTyp::negativGanz);
    if (pythagorasQuotientenWalk(b))
        return;
    // Nothing matched: the term goes back to the form it came in.
    delete b;
    b = kopie.release();
}

// ---------------------------------------------------------------------------
// Exponential form of sinh and cosh
// ---------------------------------------------------------------------------

void TSimpTermTree::hyperbelfunktionenErsetzen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    hyperbelfunktionenErsetzen(b->left);
    hyperbelfunktionenErsetzen(b->right);
    const bool sinh = istFunktion(b, F::sinush);
    if (!sinh && !istFunktion(b, F::cosinush))
        return;
    // sinh(u) becomes 0,5*(e^u - e^(-u)), cosh(u) 0,5*(e^u + e^(-u)).
    const TBinTreeNode* u = b->right;
    TBinTreeNode* v = knotenBauen(extendKnoten(-1), "*", teilbaumKopie(u));
    vereinfachen(v);
    TBinTreeNode* neu = knotenBauen(
        extendKnoten(0.5L), "*",
        knotenBauen(knotenBauen(blattBauen("e"), "^", teilbaumKopie(u)), sinh ? "-" : "+",
                    knotenBauen(blattBauen("e"), "^", v)));
    delete b;
    b = neu;
}
