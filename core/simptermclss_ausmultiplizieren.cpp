// Multiplying out and factoring out, the two opposite rewrites of products
// and sums: produkteAusmultiplizieren distributes every product over a sum
// or difference (a*(b+c) becomes a*b+a*c); gemeinsameFaktorenAusklammern
// writes every sum or difference whose operands share factors as that
// factor times the remaining sum (3*x+3*y becomes 3*(x+y), x^2+x becomes
// x*(x+1)). Factoring out is also how like summands are collected: 3*x+2*x
// becomes x*(3+2), which the rules fold to 5*x.

#include "core/simptermclss.h"

#include "core/baseClss.h"
#include "core/simptermclss_intern.h"
#include "core/Utils.h"

#include <cstdint>
#include <vector>

using simpintern::innererKnoten;
using simpintern::istSummeOderDifferenz;

namespace {

using K = TKindOfToken;

// The decimal text of a whole number.
std::string ganzzahlText(std::int64_t z)
{
    if (z == 0)
        return "0";
    const bool negativ = z < 0;
    // The magnitude as unsigned, so that the smallest value works too.
    std::uint64_t betrag = negativ ? std::uint64_t{0} - static_cast<std::uint64_t>(z)
                                   : static_cast<std::uint64_t>(z);
    std::string ziffern;
    while (betrag > 0) {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + betrag % 10));
        betrag /= 10;
    }
    return negativ ? "-" + ziffern : ziffern;
}

// The node drops its subtrees and becomes the number 1.
void zuEins(TBinTreeNode* n)
{
    delete n->left;
    delete n->right;
    n->left = nullptr;
    n->right = nullptr;
    n->update(std::string("1"));
}

// The factors of an operand: in a small array while they fit (products of
// school terms have a few), on the heap beyond.
class TFaktoren {
public:
    void hinzufuegen(TBinTreeNode* f)
    {
        if (anzahl_ < kurz)
            kurz_[anzahl_] = f;
        else
            lang_.push_back(f);
        ++anzahl_;
    }
    std::size_t size() const { return anzahl_; }
    TBinTreeNode* operator[](std::size_t i) const { return i < kurz ? kurz_[i] : lang_[i - kurz]; }

private:
    static constexpr std::size_t kurz = 16;
    TBinTreeNode* kurz_[kurz] = {};
    std::vector<TBinTreeNode*> lang_;
    std::size_t anzahl_ = 0;
};

// F := x, or F*x when F already holds a factor.
void faktorAufnehmen(TBinTreeNode*& F, TBinTreeNode* x)
{
    F = F == nullptr ? x : new TBinTreeNode(F, std::string("*"), x);
}

} // namespace

// ---------------------------------------------------------------------------
// Multiplying out
// ---------------------------------------------------------------------------

void TSimpTermTree::produkteAusmultiplizieren(TBinTreeNode*& b)
{
    // What b may still grow by (counted where a product is distributed
    // over a sum): twice the size a term may have between the passes, since
    // the next steps factor much of it out again. A multiplying out nested
    // in this one (in a simplification of a part) counts on its own.
    const std::int64_t rest = ausmultiplizierenRest_;
    const int grenze = 2 * knotenGrenze_;
    ausmultiplizierenRest_ = grenze - simpintern::knotenBis(b, grenze);
    produkteAusmultiplizierenWalk(b);
    ausmultiplizierenRest_ = rest;
}

void TSimpTermTree::produkteAusmultiplizierenWalk(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (simpintern::hatOperanden(b->left))
        produkteAusmultiplizierenWalk(b->left);
    if (simpintern::hatOperanden(b->right))
        produkteAusmultiplizierenWalk(b->right);
    ausmultiplizierenAbwaerts(b);
}

// Distributes at b, then at every node below what now stands in b's place:
// when both factors were sums, the new products are multiplied out in
// turn.
void TSimpTermTree::ausmultiplizierenAbwaerts(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    ausmultiplizierenAn(b);
    if (simpintern::hatOperanden(b->left))
        ausmultiplizierenAbwaerts(b->left);
    if (simpintern::hatOperanden(b->right))
        ausmultiplizierenAbwaerts(b->right);
}

// a*(B±C) becomes a*B ± a*C, and (A±B)*c becomes A*c ± B*c; each new
// product passes assOrdVer.
void TSimpTermTree::ausmultiplizierenAn(TBinTreeNode*& b)
{
    if (!innererKnoten(b) || kind(b) != K::mal)
        return;
    TBinTreeNode* produkt = b;
    const bool summeRechts =
        innererKnoten(produkt->right) && istSummeOderDifferenz(kind(produkt->right));
    if (!summeRechts &&
        !(innererKnoten(produkt->left) && istSummeOderDifferenz(kind(produkt->left))))
        return;
    // What this adds (a copy of the factor that is not a sum, less what
    // assOrdVer folds) must leave the term within its size.
    const bool begrenzt = budgetLaeufe_ > 0;
    if (begrenzt && zuGrossGewesen_)
        return;
    const int grenze = 2 * knotenGrenze_;
    const int vorher = begrenzt ? simpintern::knotenBis(b, grenze) : 0;
    if (summeRechts) {
        TBinTreeNode* a = produkt->left;
        TBinTreeNode* summe = produkt->right;
        summe->left = knotenBauen(teilbaumKopie(a), "*", summe->left);
        summe->right = knotenBauen(teilbaumKopie(a), "*", summe->right);
        produkt->right = nullptr;
        delete produkt; // and a with it
        b = summe;
    } else {
        TBinTreeNode* summe = produkt->left;
        TBinTreeNode* c = produkt->right;
        summe->left = knotenBauen(summe->left, "*", teilbaumKopie(c));
        summe->right = knotenBauen(summe->right, "*", teilbaumKopie(c));
        produkt->left = nullptr;
        delete produkt; // and c with it
        b = summe;
    }
    assOrdVer(b->left);
    assOrdVer(b->right);
    if (begrenzt) {
        ausmultiplizierenRest_ -= simpintern::knotenBis(b, grenze) - vorher;
        if (ausmultiplizierenRest_ < 0)
            zuGrossMelden();
    }
}

// ---------------------------------------------------------------------------
// Factoring out
// ---------------------------------------------------------------------------

void TSimpTermTree::gemeinsameFaktorenAusklammern(TBinTreeNode*& b)
{
    if (b == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    // On a leaf the walk takes its frame and does nothing else: the frame
    // is counted here instead of a call.
    auto operand = [this](TBinTreeNode*& o) {
        if (o == nullptr)
            return;
        if (o->left == nullptr && o->right == nullptr) {
            const TTiefe blatt(*this);
            static_cast<void>(blatt.zuTief());
            return;
        }
        gemeinsameFaktorenAusklammern(o);
    };
    operand(b->left);
    operand(b->right);
    if (!innererKnoten(b) || !istSummeOderDifferenz(kind(b)))
        return;
    linksAssoziieren(b->left);
    linksAssoziieren(b->right);
    TBinTreeNode* F = nullptr;
    gemeinsameFaktorenSuchen(b, F);
    if (F != nullptr)
        b = knotenBauen(F, "*", b);
}

void TSimpTermTree::gemeinsameFaktorenSuchen(TBinTreeNode* b, TBinTreeNode*& F)
{
    F = nullptr;
    if (!innererKnoten(b) || !istSummeOderDifferenz(kind(b)))
        return;
    // The factors of an operand from the last to the first: the factors of
    // a left-nested product chain, or the operand itself.
    auto faktoren = [this](TBinTreeNode* operand, TFaktoren& liste) {
        TBinTreeNode* s = operand;
        while (innererKnoten(s) && kind(s) == K::mal) {
            liste.hinzufuegen(s->right);
            s = s->left;
        }
        liste.hinzufuegen(s);
    };
    TFaktoren linke;
    TFaktoren rechte;
    faktoren(b->left, linke);
    faktoren(b->right, rechte);
    const bool rechtsProdukt = kind(b->right) == K::mal;

    for (std::size_t i = 0; i < linke.size(); ++i) {
        TBinTreeNode* f = linke[i];
        for (std::size_t j = 0; j < rechte.size(); ++j) {
            // Before the first factor of a product R is reached, integer
            // coefficients are reduced whatever the switches.
            const bool nichtErsterFaktor = rechtsProdukt && j + 1 < rechte.size();
            if (faktorPaarAusklammern(b, f, rechte[j], nichtErsterFaktor, F))
                break;
        }
    }

    if (F != nullptr) {
        operandenOrdnen(b->left);
        vereinfachen(b->left);
        operandenOrdnen(b->right);
        vereinfachen(b->right);
        operandenOrdnen(F);
        vereinfachen(F);
    }
}

// The tests for one factor f of the left operand of b and one factor g of
// its right operand, the first that holds: equal factors, a power and its
// base (either way round), two powers of one base, two integers. True when
// a test held, whether or not it took a factor into F.
bool TSimpTermTree::faktorPaarAusklammern(TBinTreeNode* b, TBinTreeNode* f, TBinTreeNode* g,
                                          bool nichtErsterFaktor, TBinTreeNode*& F)
{
    long double w = 0;
    std::int64_t n = 0;
    // Equal factors, unless the left operand is a lone number or constant.
    if (equal(f, g) && !istZahlOderKonstante(b->left, w)) {
        faktorAufnehmen(F, teilbaumKopie(f));
        zuEins(f);
        zuEins(g);
        return true;
    }
    // u^n and u: u is taken out, u^(n-1) stays.
    auto basisAusklammern = [&](TBinTreeNode* potenz, TBinTreeNode* u) {
        faktorAufnehmen(F, teilbaumKopie(u));
        potenz->right = knotenBauen(potenz->right, "-", blattBauen("1"));
        zuEins(u);
    };
    if (kind(f) == K::hoch && innererKnoten(f) && equal(f->left, g) &&
        istPositiveGanzeZahl(f->right, n)) {
        basisAusklammern(f, g);
        return true;
    }
    if (kind(g) == K::hoch && innererKnoten(g) && equal(g->left, f) &&
        istPositiveGanzeZahl(g->right, n)) {
        basisAusklammern(g, f);
        return true;
    }
    // u^m and u^n with integer exponents: the lower power is taken out,
    // u^(n-m) stays.
    auto kleinerePotenzAusklammern = [&](TBinTreeNode* kleinere, TBinTreeNode* groessere) {
        faktorAufnehmen(F, teilbaumKopie(kleinere));
        groessere->right =
            knotenBauen(groessere->right, "-", blattBauen(knotenText(kleinere->right)));
        vereinfachen(groessere->right);
        zuEins(kleinere);
    };
    if (kind(f) == K::hoch && kind(g) == K::hoch && innererKnoten(f) && innererKnoten(g) &&
        equal(f->left, g->left)) {
        std::int64_t m = 0;
        if (tryNodeToInt64(f->right, m) && tryNodeToInt64(g->right, n)) {
            if (m < n)
                kleinerePotenzAusklammern(f, g);
            else
                kleinerePotenzAusklammern(g, f);
        }
        return true;
    }
    // Two integers share their greatest common divisor.
    std::int64_t zf = 0;
    std::int64_t zg = 0;
    if (tryNodeToInt64(f, zf) && tryNodeToInt64(g, zg) &&
        (option.ergebnisTeilFaktorisieren || nichtErsterFaktor)) {
        if (zf != 0 && zg != 0) {
            const std::int64_t d = ggTInt64(zf, zg);
            if (d >= 2) {
                faktorAufnehmen(F, blattBauen(ganzzahlText(d)));
                tokenSetzen(f, ganzzahlText(zf / d));
                tokenSetzen(g, ganzzahlText(zg / d));
            }
        }
        return true;
    }
    return false;
}
