// The two forms of a fraction and one fraction for a whole term: a quotient
// a/c becomes the product a*c^(-1) in which the operator rules combine
// factors, and back into quotient form for display; the common denominator
// of the fractions of a term, every summand multiplied by it, and the term
// written as one fraction over it.

#include "core/simptermclss.h"

#include "core/simptermclss_intern.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

using simpintern::istSummeOderDifferenz;

using K = TKindOfToken;

// ---------------------------------------------------------------------------
// Quotient form
// ---------------------------------------------------------------------------

void TSimpTermTree::inQuotientenUmwandeln(TBinTreeNode*& b, TExponentenTyp typ)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (simpintern::hatOperanden(b->left))
        inQuotientenUmwandeln(b->left, typ);
    if (simpintern::hatOperanden(b->right))
        inQuotientenUmwandeln(b->right, typ);
    if (!quotientenKnotenUmwandeln(b, typ))
        return;
    const TOption gespeichert = option;
    option.quotientInProduktVerwandeln = false;
    assOrdVer(b);
    option = gespeichert;
}

void TSimpTermTree::inQuotientenUmwandeln(TExponentenTyp typ)
{
    inQuotientenUmwandeln(root, typ);
}

bool TSimpTermTree::quotientenKnotenUmwandeln(TBinTreeNode*& b, TExponentenTyp typ)
{
    TBinTreeNode* L = b->left;
    TBinTreeNode* R = b->right;
    if (L == nullptr || R == nullptr)
        return false;
    // Takes the node b out and puts neu in its place; the children of b
    // live on in neu.
    auto ersetzen = [&b](TBinTreeNode* neu) {
        b->left = nullptr;
        b->right = nullptr;
        delete b;
        b = neu;
    };
    switch (kind(b)) {
    case K::mal:
        if (kind(R) == K::geteilt && tokenIst(R->left, "1")) {
            // a*(1/v) becomes a/v.
            TBinTreeNode* neu = knotenBauen(teilbaumKopie(L), "/", teilbaumKopie(R->right));
            delete b;
            b = neu;
            return true;
        }
        if (kind(L) == K::geteilt) {
            if (tokenIst(L->left, "1")) {
                // (1/v)*w becomes w/v.
                delete L->left;
                L->left = R;
            } else {
                // (u/v)*w becomes (u*w)/v.
                L->left = knotenBauen(L->left, "*", R);
            }
            ersetzen(L);
            return true;
        }
        return false;
    case K::geteilt:
        if (kind(L) == K::geteilt) {
            // (u/v)/w becomes u/(v*w).
            L->right = knotenBauen(L->right, "*", R);
            ersetzen(L);
            return true;
        }
        if (kind(R) == K::geteilt) {
            // u/(v/w) becomes (u*w)/v.
            b->left = knotenBauen(L, "*", R->right);
            b->right = R->left;
            R->left = nullptr;
            R->right = nullptr;
            delete R;
            return true;
        }
        return false;
    case K::hoch: {
        long double e = 0;
        std::int64_t n = 0;
        if (!istNegativeZahl(R, e))
            return false;
        if (zahlIst(R, -1)) {
            // x^(-1) becomes 1/x.
            TBinTreeNode* neu = knotenBauen(blattBauen("1"), "/", L);
            b->left = nullptr;
            delete b;
            b = neu;
            return true;
        }
        if (typ != TExponentenTyp::minusEins &&
            (istNegativeGanzeZahl(R, n) || typ == TExponentenTyp::negativbeliebig)) {
            // x^(-n) becomes 1/x^n.
            TBinTreeNode* gegenzahl = gegenzahlBlatt(R);
            delete b->right;
            b->right = gegenzahl;
            b = knotenBauen(blattBauen("1"), "/", b);
            return true;
        }
        return false;
    }
    default: return false;
    }
}

// ---------------------------------------------------------------------------
// Product form
// ---------------------------------------------------------------------------

void TSimpTermTree::inProduktUmwandeln(TBinTreeNode*& b, bool ordnen)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (simpintern::hatOperanden(b->left))
        inProduktUmwandeln(b->left, ordnen);
    if (simpintern::hatOperanden(b->right))
        inProduktUmwandeln(b->right, ordnen);
    TBinTreeNode* d = b->right;
    if (kind(b) != K::geteilt || d == nullptr)
        return;
    if (kind(d) == K::hoch && d->right != nullptr) {
        // u/c^e becomes u*c^(-1*e).
        TBinTreeNode* exponent = knotenBauen(extendKnoten(-1), "*", teilbaumKopie(d->right));
        vereinfachen(exponent);
        delete d->right;
        d->right = exponent;
    } else {
        // u/d becomes u*d^(-1).
        b->right = knotenBauen(d, "^", extendKnoten(-1));
    }
    tokenSetzen(b, "*");
    // 1*d^(-1) is d^(-1).
    if (tokenIst(b->left, "1"))
        rechtenTeilbaumHochziehen(b);
    if (ordnen)
        assOrdVer(b);
}

// ---------------------------------------------------------------------------
// Common denominator
// ---------------------------------------------------------------------------

TBinTreeNode* TSimpTermTree::gemeinsamerNenner(const TBinTreeNode* b)
{
    TBinTreeNode* N = nullptr;
    nennerSammeln(b, N);
    return N;
}

void TSimpTermTree::nennerSammeln(const TBinTreeNode* b, TBinTreeNode*& N)
{
    // Leaves have no denominator; the arguments of calls are not searched.
    if (b == nullptr || b->left == nullptr || kind(b) == K::klammerauf)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    nennerSammeln(b->left, N);
    nennerSammeln(b->right, N);

    const TBinTreeNode* D = nullptr;
    std::unique_ptr<TBinTreeNode> potenz;
    long double e = 0;
    if (kind(b) == K::geteilt && varCount(b->right) > 0) {
        D = b->right;
    } else if (kind(b) == K::hoch && istNegativeZahl(b->right, e) && varCount(b->left) > 0) {
        // c^(-1) has the denominator c, c^(-e) the denominator c^e.
        if (zahlIst(b->right, -1)) {
            D = b->left;
        } else {
            potenz.reset(knotenBauen(teilbaumKopie(b->left), "^", gegenzahlBlatt(b->right)));
            D = potenz.get();
        }
    }
    if (D == nullptr)
        return;
    if (N == nullptr) {
        N = teilbaumKopie(D);
        return;
    }
    TBinTreeNode* P = nullptr;
    if (nennerAufnehmen(D, N, P))
        return;
    N = knotenBauen(N, "*", P != nullptr ? P : teilbaumKopie(D));
    assOrdVer(N);
}

TBinTreeNode* TSimpTermTree::potenzRest(const TBinTreeNode* basis, const TBinTreeNode* k,
                                        std::int64_t m)
{
    long double kWert = 0;
    if (istZahl(k, kWert)) {
        // k - m folded as numbers are (exactly for an exact k)
        const std::unique_ptr<TBinTreeNode> mBlatt(extendKnoten(static_cast<long double>(m)));
        TBinTreeNode* rest = zahlVerknuepft(k, "-", mBlatt.get());
        const long double restWert = rest != nullptr ? nodeToFloat(rest) : 0;
        if (rest == nullptr || restWert <= 0) {
            delete rest;
            return nullptr;
        }
        if (zahlIst(rest, 1)) {
            delete rest;
            return teilbaumKopie(basis);
        }
        return knotenBauen(teilbaumKopie(basis), "^", rest);
    }
    TBinTreeNode* exponent =
        knotenBauen(teilbaumKopie(k), "-", extendKnoten(static_cast<long double>(m)));
    vereinfachen(exponent);
    return knotenBauen(teilbaumKopie(basis), "^", exponent);
}

bool TSimpTermTree::nennerAufnehmen(const TBinTreeNode* D, const TBinTreeNode* N,
                                    TBinTreeNode*& P)
{
    P = nullptr;
    if (D == nullptr)
        return true;
    if (N == nullptr)
        return false;
    std::int64_t k = 0;
    std::int64_t m = 0;

    if (kind(D) == K::hoch && D->right != nullptr) {
        // D = B^k. A factor f of N: 1 when it covers D, 0 when it holds a
        // part of D (P is the rest), -1 when it has nothing to do with D.
        const TBinTreeNode* B = D->left;
        auto pruefen = [&](const TBinTreeNode* f) {
            if (equal(f, B)) {
                P = potenzRest(B, D->right, 1);
                return P == nullptr ? 1 : 0;
            }
            if (kind(f) == K::hoch && equal(f->left, B) && tryNodeToInt64(f->right, m) &&
                tryNodeToInt64(D->right, k)) {
                if (m >= k)
                    return 1;
                P = potenzRest(B, D->right, m);
                return 0;
            }
            return -1;
        };
        const TBinTreeNode* s = N;
        while (kind(s) == K::mal && s->left != nullptr && s->right != nullptr) {
            const int r = pruefen(s->right);
            if (r >= 0)
                return r == 1;
            if (kind(s->left) != K::mal)
                return pruefen(s->left) == 1;
            s = s->left;
        }
        return pruefen(s) == 1;
    }

    // D is no power: a factor covers it when it equals D or is a power of
    // D. A product D = A*C^j whose last factor C^j N holds in part adds A
    // and the rest of C^j. Only a product is read so: a sum or quotient
    // D whose right operand is a power is one factor of its own (for
    // D = x + x^2 and N holding x, the factor x*x would not clear it).
    auto deckt = [&](const TBinTreeNode* f) {
        return equal(f, D) || (kind(f) == K::hoch && equal(f->left, D));
    };
    const TBinTreeNode* A = nullptr;
    const TBinTreeNode* C = nullptr;
    std::int64_t j = 0;
    if (kind(D) == K::mal && D->right != nullptr && kind(D->right) == K::hoch &&
        tryNodeToInt64(D->right->right, j)) {
        A = D->left;
        C = D->right->left;
    }
    auto mitA = [&](TBinTreeNode* rest) {
        return rest == nullptr ? teilbaumKopie(A) : knotenBauen(teilbaumKopie(A), "*", rest);
    };
    const TBinTreeNode* s = N;
    while (kind(s) == K::mal && s->left != nullptr && s->right != nullptr) {
        const TBinTreeNode* f = s->right;
        if (deckt(f))
            return true;
        if (C != nullptr) {
            if (kind(f) == K::hoch && equal(f->left, C) && tryNodeToInt64(f->right, m)) {
                P = m < j ? mitA(potenzRest(C, D->right->right, m)) : teilbaumKopie(A);
                return false;
            }
            if (equal(f, C)) {
                P = mitA(potenzRest(C, D->right->right, 1));
                return false;
            }
        }
        if (kind(s->left) != K::mal)
            return deckt(s->left);
        s = s->left;
    }
    return deckt(s);
}

// ---------------------------------------------------------------------------
// Multiplying by the denominator, one fraction
// ---------------------------------------------------------------------------

void TSimpTermTree::multiplizieren(TBinTreeNode*& b, TBinTreeNode* mul)
{
    std::unique_ptr<TBinTreeNode> faktor(mul);
    if (b == nullptr)
        return;
    inProduktUmwandeln(b, true);
    // Each product is simplified on its own; an error met in one of them
    // stays set (the later ones are then left as products).
    TBinTreeNode** v = &b;
    while (*v != nullptr && istSummeOderDifferenz(kind(*v))) {
        TBinTreeNode*& rechts = (*v)->right;
        rechts = knotenBauen(rechts, "*", teilbaumKopie(faktor.get()));
        teilbaumVereinfachen(rechts);
        v = &(*v)->left;
    }
    if (*v == nullptr)
        return;
    *v = knotenBauen(*v, "*", faktor.release());
    teilbaumVereinfachen(*v);
}

bool TSimpTermTree::inEinenBruchUmgewandelt(TBinTreeNode*& b, bool vorherVereinfachen)
{
    if (b == nullptr)
        return false;
    // Within a task's shared budget the simplifications of the summands
    // count together (a sum of eight fractions over their common
    // denominator took seconds, each summand within its own limit).
    // It may use half of what is left, so that the steps after it keep
    // their share.
    struct TSchritteZurueck {
        TSimpTermTree& baum;
        std::uint64_t vorher;
        ~TSchritteZurueck()
        {
            baum.budgetSchritte_ = vorher;
            baum.arbeitsGrenzeSetzen();
        }
    } zurueck{*this, budgetSchritte_};
    std::optional<TArbeitTeilen> geteilt;
    if (aufgabenRest_ != nullptr && budgetLaeufe_ == 0 && arbeitGeteilt_ == 0) {
        budgetSchritte_ = std::min(budgetSchritte_, *aufgabenRest_ / 2);
        geteilt.emplace(*this);
    }
    TBinTreeNode* c = b->copy();
    if (vorherVereinfachen)
        assOrdVer(c);
    TBinTreeNode* N = gemeinsamerNenner(c);
    if (N == nullptr) {
        delete c;
        return kind(b) == K::geteilt;
    }
    multiplizieren(c, teilbaumKopie(N));
    delete b;
    b = knotenBauen(c, "/", N);
    return true;
}

bool TSimpTermTree::inEinenBruchUmgewandelt(bool vorherVereinfachen)
{
    return inEinenBruchUmgewandelt(root, vorherVereinfachen);
}

void TSimpTermTree::setzeNennerAufEins(TBinTreeNode*& b)
{
    TBinTreeNode* s = b;
    while (s != nullptr && s->left != nullptr) {
        if (s->right != nullptr && kind(s->right) == K::geteilt) {
            delete s->right->right;
            s->right->right = blattBauen("1");
            return;
        }
        s = s->left;
    }
}
