// The canonical order of the operands of sums, differences and products:
// numbers first (ascending), then the constants, then the variables in
// alphabetical order, lower powers of a variable before higher ones,
// products placed by their last factor, function calls after the
// variables.
//
// kommtVor(x, y) says whether x belongs before y. It is not a total order
// (three terms can each belong before the next), so operandenOrdnen never
// sorts by it: it only exchanges neighbours where the right one belongs
// before the left one and moves an operand along its chain by recursing on
// a strictly smaller subtree. Whatever kommtVor answers, the walk ends.

#include "core/simptermclss.h"

#include "core/baseClss.h"
#include "core/simptermclss_intern.h"

#include <memory>

using simpintern::innererKnoten;
using simpintern::istSummeOderDifferenz;

namespace {

using K = TKindOfToken;

// The groups of node kinds that kommtVor tells apart.
enum class TGruppe { zahl, konstante, variable, summe, produkt, quotient, potenz, aufruf, name,
                     andere };

// The group of a node of the kind k (a number is an integer or a decimal).
TGruppe gruppe(K k)
{
    switch (k) {
    case K::ganzeZahl:
    case K::kommaZahl: return TGruppe::zahl;
    case K::konstante: return TGruppe::konstante;
    case K::variable: return TGruppe::variable;
    case K::plus:
    case K::minus: return TGruppe::summe;
    case K::mal: return TGruppe::produkt;
    case K::geteilt: return TGruppe::quotient;
    case K::hoch: return TGruppe::potenz;
    case K::klammerauf: return TGruppe::aufruf;
    case K::funktion: return TGruppe::name;
    default: return TGruppe::andere;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Ordering the operands
// ---------------------------------------------------------------------------

void TSimpTermTree::operandenOrdnen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (simpintern::hatOperanden(b->left))
        operandenOrdnen(b->left);
    if (simpintern::hatOperanden(b->right))
        operandenOrdnen(b->right);
    if (!innererKnoten(b))
        return;

    TBinTreeNode* L = b->left;
    const K kb = kind(b);
    const K kl = kind(L);
    const bool kette = (istSummeOderDifferenz(kb) && istSummeOderDifferenz(kl)) ||
                       (kb == K::mal && kl == K::mal);
    if (kette) {
        // b = (A o1 B) o2 C: when C belongs before B, C and B change places
        // with their operators, (A o2 C) o1 B, and C moves on to the left.
        if (innererKnoten(L) && kommtVor(b->right, L->right, 0, 0)) {
            TBinTreeNode* alt = b;
            alt->left = L->left;
            L->left = alt;
            b = L;
            operandenOrdnen(b->left);
        }
        return;
    }

    TBinTreeNode* R = b->right;
    if (!kommtVor(R, L, 0, 0))
        return;
    long double z = 0;
    if (kb == K::plus || kb == K::mal) {
        // A number on the left keeps its place.
        if (!istZahl(L, z))
            vertauschen(b->left, b->right);
    } else if (kb == K::minus) {
        // L - R becomes (-1*R) + L.
        b->left = knotenBauen(extendKnoten(-1), "*", R);
        b->right = L;
        tokenSetzen(b, "+");
        linksAssoziieren(b->left);
        operandenOrdnen(b->left);
        vereinfachen(b->left);
    }
}

// ---------------------------------------------------------------------------
// The order test
// ---------------------------------------------------------------------------

bool TSimpTermTree::kommtVor(const TBinTreeNode* x, const TBinTreeNode* y, int tiefeX, int tiefeY)
{
    if (x == nullptr || y == nullptr)
        return false;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return false;

    const TGruppe gx = gruppe(kind(x));
    const TGruppe gy = gruppe(kind(y));
    // Numbers first, in ascending order.
    if (gx == TGruppe::zahl) {
        if (gy != TGruppe::zahl)
            return true;
        // (by value, exactly for exact leaves; leaves of one value by
        // their depth: an order, which decides no verdict)
        const int v = zahlenOrdnung(x, y);
        return v < 0 || (v == 0 && tiefeX < tiefeY);
    }
    if (gx == TGruppe::quotient) {
        const std::shared_ptr<const TBinTreeNode> px = produktformKopie(x);
        return px != nullptr && kommtVor(px.get(), y, tiefeX, tiefeY);
    }
    if (gy == TGruppe::zahl)
        return false;
    // Anything but a constant, a function name and the other kinds is
    // compared with a quotient through its product form.
    if (gy == TGruppe::quotient &&
        (gx == TGruppe::variable || gx == TGruppe::summe || gx == TGruppe::produkt ||
         gx == TGruppe::potenz || gx == TGruppe::aufruf)) {
        const std::shared_ptr<const TBinTreeNode> py = produktformKopie(y);
        return py != nullptr && kommtVor(x, py.get(), tiefeX, tiefeY);
    }

    // Text order of two tokens; equal texts are told apart by the depth.
    auto textVor = [&] {
        const std::string& tx = knotenText(x);
        const std::string& ty = knotenText(y);
        return tx < ty || (tx == ty && tiefeX < tiefeY);
    };
    // Inner nodes are compared part by part; a malformed one belongs
    // nowhere.
    const bool xInnen = innererKnoten(x);
    const bool yInnen = innererKnoten(y);
    const bool ySummeOderProdukt = gy == TGruppe::summe || gy == TGruppe::produkt;
    // Two powers, or two calls: by their left parts, and by their right
    // parts where the left ones are equal.
    auto linkeTeileZuerst = [&] {
        if (!yInnen)
            return false;
        if (equal(x->left, y->left))
            return kommtVor(x->right, y->right, tiefeX, tiefeY);
        return kommtVor(x->left, y->left, tiefeX, tiefeY);
    };

    switch (gx) {
    case TGruppe::konstante:
        return gy == TGruppe::konstante ? textVor() : true;

    case TGruppe::variable:
        switch (gy) {
        case TGruppe::variable: return textVor();
        case TGruppe::summe:
        case TGruppe::aufruf: return true;
        case TGruppe::produkt: return yInnen && kommtVor(x, y->right, tiefeX, tiefeY + 1);
        case TGruppe::potenz: return yInnen && kommtVor(x, y->left, tiefeX, tiefeY + 1);
        default: return false;
        }

    case TGruppe::summe:
    case TGruppe::produkt:
        if (!xInnen)
            return false;
        if (ySummeOderProdukt) {
            if (!yInnen)
                return false;
            if (equal(y->right, x->right))
                return kommtVor(x->left, y->left, tiefeX, tiefeY);
            return kommtVor(x->right, y->right, tiefeX, tiefeY);
        }
        if (gx == TGruppe::summe) {
            switch (gy) {
            case TGruppe::potenz: return yInnen && kommtVor(x, y->left, tiefeX, tiefeY + 1);
            case TGruppe::aufruf:
                if (equal(x->left, y) || equal(x->right, y))
                    return false;
                return kommtVor(x->left, y, tiefeX + 1, tiefeY);
            default: return false;
            }
        }
        switch (gy) {
        case TGruppe::variable: return kommtVor(x->right, y, tiefeX + 1, tiefeY);
        case TGruppe::potenz: return !potenzVorProdukt(y, x, tiefeY, tiefeX);
        case TGruppe::aufruf:
            if (equal(x->left, y) || equal(x->right, y))
                return false;
            return kommtVor(x->right, y, tiefeX, tiefeY) && kommtVor(x->left, y, tiefeX, tiefeY);
        default: return false;
        }

    case TGruppe::potenz:
        if (!xInnen)
            return false;
        switch (gy) {
        case TGruppe::variable:
        case TGruppe::summe:
        case TGruppe::aufruf: return kommtVor(x->left, y, tiefeX + 1, tiefeY);
        case TGruppe::produkt: return potenzVorProdukt(x, y, tiefeX, tiefeY);
        case TGruppe::potenz: return linkeTeileZuerst();
        default: return false;
        }

    case TGruppe::aufruf:
        if (!xInnen)
            return false;
        switch (gy) {
        case TGruppe::summe:
        case TGruppe::produkt:
            if (!yInnen)
                return false;
            if (equal(x, y->left))
                return true;
            return kommtVor(x, y->left, tiefeX, tiefeY + 1);
        case TGruppe::potenz: return yInnen && kommtVor(x, y->left, tiefeX, tiefeY + 1);
        case TGruppe::aufruf: return linkeTeileZuerst();
        default: return false;
        }

    case TGruppe::name: {
        if (gy != TGruppe::name)
            return false;
        const TKindOfFunction fx = kindOfFunction(x);
        const TKindOfFunction fy = kindOfFunction(y);
        return fx < fy || (fx == fy && tiefeX < tiefeY);
    }

    case TGruppe::zahl:
    case TGruppe::quotient:
    case TGruppe::andere: return false;
    }
    return false;
}

bool TSimpTermTree::potenzVorProdukt(const TBinTreeNode* p, const TBinTreeNode* m, int tiefeP,
                                     int tiefeM)
{
    if (!innererKnoten(p) || !innererKnoten(m))
        return false;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return false;
    const TBinTreeNode* B = p->left;
    const TBinTreeNode* E = p->right;
    const TBinTreeNode* M1 = m->left;
    const TBinTreeNode* M2 = m->right;
    if (equal(p, M2) || equal(p, M1))
        return true;
    if (equal(B, M2)) {
        long double z = 0;
        if (istZahl(M1, z))
            return false;
        return kommtVor(E, M1, tiefeP, tiefeM);
    }
    if (equal(B, M1))
        return kommtVor(E, M1, tiefeP, tiefeM);
    if (kind(M2) == K::hoch && innererKnoten(M2) && equal(M2->left, B))
        return kommtVor(E, M2->right, tiefeP, tiefeM);
    return kommtVor(B, M2, tiefeP, tiefeM + 1);
}

// The quotient q in product form (a/c as a*c^(-1), ordered), or nullptr
// when it cannot be had: the conversion left a quotient, or the comparisons
// are already nested too deep in such conversions. Comparing changes
// nothing: an error met while converting a copy of q is not kept. The form
// is shared with the ones kept for later comparisons (and not changed).
std::shared_ptr<const TBinTreeNode> TSimpTermTree::produktformKopie(const TBinTreeNode* q)
{
    if (quotientVergleiche_ >= maxQuotientVergleiche)
        return nullptr;
    ++produktformFragen_;
    struct TVergleich {
        explicit TVergleich(int& z) : zaehler(z) { ++zaehler; }
        ~TVergleich() { --zaehler; }
        TVergleich(const TVergleich&) = delete;
        TVergleich& operator=(const TVergleich&) = delete;
        int& zaehler;
    };
    const TVergleich vergleich(quotientVergleiche_);
    // A form made before under the same conditions is taken again (see
    // TProduktform).
    const TVerlaufNutzen nutzen(*this);
    TVerlauf& verlauf = nutzen.verlauf();
    verlauf.abbilden(*this, q);
    const TAbbild& form = verlauf.neuestes();
    const bool merkbar = merkbaresAbbild(form);
    const std::uint32_t zustand = passZustand(TSchritt::produktform);
    if (merkbar)
        for (const TProduktform& p : produktformen_)
            if (gleicherStand(p, zustand, form)) {
                nachziehenWie(p);
                return p.ergebnis;
            }
    const std::uint64_t unreinVorher = unreineSchritte_;
    const std::uint64_t zuegeVorher = zuege_;
    const std::uint64_t richtungVorher = richtungGelesen_;

    const TError fehler = simpTermTreeError;
    TBinTreeNode* k = teilbaumKopie(q);
    try {
        inProduktUmwandeln(k, true);
    } catch (...) {
        delete k;
        throw;
    }
    const bool fehlerfrei = simpTermTreeError.number == fehler.number && gesund();
    simpTermTreeError = fehler;
    if (k != nullptr && kind(k) == K::geteilt) {
        delete k;
        k = nullptr;
    }
    std::shared_ptr<const TBinTreeNode> ergebnis(k);
    if (merkbar && fehlerfrei && unreineSchritte_ == unreinVorher) {
        TProduktform neu{{zustand, richtungGelesen_ != richtungVorher, rueckwaerts,
                          zuege_ - zuegeVorher, form},
                         ergebnis};
        simpintern::ringAufnehmen(produktformen_, naechsteProduktform_, maxProduktformen,
                                  std::move(neu));
    }
    return ergebnis;
}
