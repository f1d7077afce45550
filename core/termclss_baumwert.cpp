// The plain walk of a term tree: every node read and evaluated where it
// stands, in the order of the rules. The program evaluates through the
// compiled form (termclss_compute.cpp); this walk is the reading of the rules
// that the compiled form must agree with bit for bit.

#include "core/termclss_intern.h"
#include "core/termclss_rechnen.h"
#include <algorithm>
#include <cmath>

namespace {

struct TWanderung {
    TTermTree& baum;
    long double x;
    // the zero bound per unit of magnitude (termintern::nullFaktor)
    long double faktor;
    int fehler = 0;

    long double wert(const TBinTreeNode* b, int tiefe)
    {
        if (fehler != 0 || b == nullptr)
            return 0;
        if (tiefe > termintern::maxWalkTiefe) {
            fehler = termintern::fehlerZuTief;
            return 0;
        }
        const std::string& text = TTermTree::knotenText(b);
        const TKindOfToken art = termintern::artDesTextes(text);
        switch (art) {
        case TKindOfToken::ganzeZahl: {
            std::int32_t z = 0;
            if (!termintern::ganzzahl32(text, z))
                fehler = 50;
            return z;
        }
        case TKindOfToken::kommaZahl:
        case TKindOfToken::konstante:
            return baum.nodeToFloat(b);
        case TKindOfToken::variable:
            return x;
        case TKindOfToken::plus:
        case TKindOfToken::minus:
        case TKindOfToken::mal:
        case TKindOfToken::hoch: {
            const long double l = wert(b->left, tiefe + 1);
            const TBinTreeNode* r = b->right;
            std::int32_t n = 0;
            if (art == TKindOfToken::hoch && r != nullptr && r->left == nullptr &&
                r->right == nullptr && termintern::ganzzahl32(TTermTree::knotenText(r), n) &&
                n >= 1 && n <= 64)
                return fehler != 0 ? 0 : ergebnis(termintern::ganzePotenzWert(l, n, fehler));
            const long double rw = wert(r, tiefe + 1);
            if (fehler != 0)
                return 0;
            switch (art) {
            case TKindOfToken::plus:
                return ergebnis(termintern::summenWert(l, rw, faktor, fehler));
            case TKindOfToken::minus:
                return ergebnis(termintern::differenzWert(l, rw, faktor, fehler));
            case TKindOfToken::mal:
                return ergebnis(termintern::produktWert(l, rw, fehler));
            default:
                return ergebnis(termintern::potenzWert(l, rw, fehler));
            }
        }
        case TKindOfToken::geteilt: {
            const long double nenner = wert(b->right, tiefe + 1);
            if (fehler == 0 && nenner == 0)
                fehler = 6;
            const long double zaehler = wert(b->left, tiefe + 1);
            if (fehler != 0)
                return 0;
            return ergebnis(termintern::quotientWert(zaehler, nenner, fehler));
        }
        case TKindOfToken::klammerauf: {
            const long double a = wert(b->right, tiefe + 1);
            if (fehler != 0)
                return 0;
            return ergebnis(
                termintern::funktionsWert(baum.kindOfFunction(b->left), a, faktor, fehler));
        }
        default:
            return 0;
        }
    }

    long double ergebnis(long double v) const { return fehler != 0 ? 0 : v; }
};

} // namespace

int termintern::rundungsSchritte(const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr)
        return 0;
    if (tiefe > maxWalkTiefe)
        return 1;
    return 1 + std::max(rundungsSchritte(b->left, tiefe + 1), rundungsSchritte(b->right, tiefe + 1));
}

long double termintern::baumWert(TTermTree& baum, const TBinTreeNode* b, long double x, int& fehler)
{
    if (b != nullptr && TTermTree::knotenText(b) == "=") {
        fehler = 10;
        return 0;
    }
    TWanderung wanderung{baum, x, nullFaktor(rundungsSchritte(b))};
    long double v = wanderung.wert(b, 0);
    fehler = wanderung.fehler;
    if (fehler != 0)
        v = 0;
    return v;
}
