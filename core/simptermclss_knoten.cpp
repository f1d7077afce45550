// The small operations from which the simplifier's rules build their tree
// changes: new nodes and number leaves, folding an operator node with two
// number operands into the leaf of its value (where the arithmetic errors of
// the simplifier arise), rounding next to an integer, lifting a part of a
// subtree into its place, swapping subtrees, node tests, and the tolerance
// tests on values.

#include "core/simptermclss.h"
#include "core/simptermclss_exakt.h"
#include "core/exakteZahl.h"

#include "core/baseClss.h"
#include "platform/numbertext.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

TBinTreeNode* TSimpTermTree::knotenBauen(TBinTreeNode* l, const std::string& text,
                                         TBinTreeNode* r)
{
    return TBinTreeNode::neu(knotenVorrat(), l, text, r);
}

TBinTreeNode* TSimpTermTree::blattBauen(const std::string& text)
{
    return TBinTreeNode::neu(knotenVorrat(), nullptr, text, nullptr);
}

TBinTreeNode* TSimpTermTree::teilbaumKopie(const TBinTreeNode* b)
{
    return b == nullptr ? nullptr : b->copy();
}

void TSimpTermTree::tokenSetzen(TBinTreeNode* b, const std::string& text)
{
    if (b != nullptr)
        b->update(text);
}

// ---------------------------------------------------------------------------
// Number leaves and numeric folding
// ---------------------------------------------------------------------------

namespace {

std::string zahlBlattText(long double e)
{
    if (e == 0)
        e = 0; // no leaf "-0"
    return allgemeinerZahlText(e);
}

} // namespace

TBinTreeNode* TSimpTermTree::extendKnoten(long double e)
{
    TBinTreeNode* b = blattBauen(zahlBlattText(e));
    zahlWertMerken(b, e);
    return b;
}

TBinTreeNode* TSimpTermTree::zahlBlatt(long double e)
{
    auto* b = new TBinTreeNode(nullptr, zahlBlattText(e), nullptr);
    zahlWertMerken(b, e);
    return b;
}

long double TSimpTermTree::ganzzahlRunden(long double x) const
{
    return ganzzahlRunden(x, std::fabs(x));
}

long double TSimpTermTree::ganzzahlRunden(long double x, long double groesse) const
{
    constexpr long double grenze = 9223372036854775808.0L; // 2^63
    if (!(x > -grenze && x < grenze))
        return x;
    const auto k = static_cast<long double>(rundeInteger(x));
    // The tolerance shrinks with the size below 1: a small number is
    // itself, not a rounding error of 0 (0,5^45 is not 0).
    const long double toleranz = 1e-13L * (groesse < 1 ? groesse : 1.0L);
    if (toleranz > 0 && sameValue(x, k, toleranz))
        return k;
    return x;
}

void TSimpTermTree::zahlenVerknuepfen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr || b->right == nullptr)
        return;
    const TKindOfToken art = kind(b);
    if (art != TKindOfToken::plus && art != TKindOfToken::minus && art != TKindOfToken::mal &&
        art != TKindOfToken::geteilt && art != TKindOfToken::hoch)
        return;
    // Two exact leaves fold into the leaf of their exact value.
    if (zahlenExaktVerknuepfen(b))
        return;
    // An inexact number times or over a typed one of more digits than 80
    // bits hold stays as it is where the long number's digits are kept:
    // its 80-bit fold would drop them (0,666666666666667/1,00000000000000000002
    // is not 0,666666666666667).
    // (a long number that the 80-bit type holds, 123456789012345678, folds)
    const auto ungehalten = [this](const TBinTreeNode* n) {
        if (!langeZahl(knotenText(n)))
            return false;
        const std::optional<mpq_class> q = simpexakt::blattWert(*this, n);
        return q && binaerwert(gerundet(*q)) != *q;
    };
    if (genaueQuotienten && (art == TKindOfToken::mal || art == TKindOfToken::geteilt) &&
        (ungehalten(b->left) || ungehalten(b->right)))
        return;
    // Otherwise an operand is inexact (e, pi, a value kept from inexact
    // data) or the power has a broken exponent: the value is computed. A
    // leaf holds its value, so the tests for 0 are tests of the value.
    const long double a = nodeToFloat(b->left);
    const long double c = nodeToFloat(b->right);
    long double r = 0;
    switch (art) {
    case TKindOfToken::plus: r = a + c; break;
    case TKindOfToken::minus: r = a - c; break;
    case TKindOfToken::mal: r = a * c; break;
    case TKindOfToken::geteilt:
        if (c == 0) {
            simpFehlerSetzen(1);
            return;
        }
        r = a / c;
        break;
    default:
        if (a == 0) {
            if (c == 0) {
                simpFehlerSetzen(4);
            } else if (c < 0) {
                simpFehlerSetzen(1);
            } else {
                durchBlattErsetzen(b, "0");
            }
            return;
        }
        if (zahlIst(b->left, 1)) {
            durchBlattErsetzen(b, "1");
            return;
        }
        if (a < 0 && kind(b->right) != TKindOfToken::ganzeZahl) {
            simpFehlerSetzen(12);
            return;
        }
        r = std::pow(a, c);
        break;
    }
    // An overflowing result has no number text: it is reported, not written.
    if (!std::isfinite(r)) {
        simpFehlerSetzen(9);
        return;
    }
    // A product, quotient or power of numbers other than 0 is not 0: a
    // result 0 fell below the 80-bit range (pi^(-20000)) and is reported,
    // not written as 0, as is any result below the smallest normal number,
    // where the range of a typed number ends. (A sum is 0 only from
    // opposite operands.)
    const bool produkt = art == TKindOfToken::mal || art == TKindOfToken::geteilt || art == TKindOfToken::hoch;
    const bool unterlauf = r == 0 ? produkt && a != 0 && (art == TKindOfToken::hoch || c != 0)
                                  : std::fabs(r) < std::numeric_limits<long double>::min();
    if (unterlauf) {
        simpFehlerSetzen(fehlerBereich);
        return;
    }
    if (simpTermTreeError.number != 0)
        return;
    // A sum or difference is as exact as its larger operand: what is left
    // of e-e+1 beside 1 is a rounding error, 0,5^45 is a value.
    long double groesse = std::fabs(r);
    if (art == TKindOfToken::plus || art == TKindOfToken::minus)
        groesse = std::fmax(std::fabs(a), std::fabs(c));
    const long double w = ganzzahlRunden(r, groesse);
    delete b;
    // (an integer, or one reached within the rounding, is taken as that
    // integer)
    b = w == std::trunc(w) ? extendKnoten(w) : ungenauesBlatt(w);
}

// ---------------------------------------------------------------------------
// Replacing and lifting subtrees
// ---------------------------------------------------------------------------

void TSimpTermTree::durchBlattErsetzen(TBinTreeNode*& b, const std::string& str)
{
    delete b;
    b = blattBauen(str);
}

namespace {

// Puts the part held in teil into b; the rest of the old subtree is freed.
// Nothing happens when the part is missing.
void hochziehen(TBinTreeNode*& b, TBinTreeNode*& teil)
{
    TBinTreeNode* bleibt = teil;
    if (bleibt == nullptr)
        return;
    teil = nullptr;
    delete b;
    b = bleibt;
}

} // namespace

void TSimpTermTree::linkenTeilbaumHochziehen(TBinTreeNode*& b)
{
    if (b != nullptr)
        hochziehen(b, b->left);
}

void TSimpTermTree::rechtenTeilbaumHochziehen(TBinTreeNode*& b)
{
    if (b != nullptr)
        hochziehen(b, b->right);
}

void TSimpTermTree::linkenLinkenEnkelHochziehen(TBinTreeNode*& b)
{
    if (b != nullptr && b->left != nullptr)
        hochziehen(b, b->left->left);
}

void TSimpTermTree::rechtenRechtenEnkelHochziehen(TBinTreeNode*& b)
{
    if (b != nullptr && b->right != nullptr)
        hochziehen(b, b->right->right);
}

void TSimpTermTree::rechtenLinkenEnkelHochziehen(TBinTreeNode*& b)
{
    if (b != nullptr && b->right != nullptr)
        hochziehen(b, b->right->left);
}

void TSimpTermTree::vertauschen(TBinTreeNode*& b1, TBinTreeNode*& b2)
{
    std::swap(b1, b2);
}

// ---------------------------------------------------------------------------
// Node tests
// ---------------------------------------------------------------------------

bool TSimpTermTree::ohneVariable(const TBinTreeNode* b) const
{
    if (b == nullptr)
        return true;
    if (b->left == nullptr && b->right == nullptr) {
        const TKindOfToken k = kind(b);
        return k != TKindOfToken::variable && k != TKindOfToken::funktion;
    }
    // An explicit stack: terms may be deeper than the call stack allows.
    std::vector<const TBinTreeNode*> offen{b};
    while (!offen.empty()) {
        const TBinTreeNode* n = offen.back();
        offen.pop_back();
        const TKindOfToken k = kind(n);
        if (k == TKindOfToken::variable || k == TKindOfToken::funktion)
            return false;
        if (n->left != nullptr)
            offen.push_back(n->left);
        if (n->right != nullptr)
            offen.push_back(n->right);
    }
    return true;
}

void TSimpTermTree::betragText(const TBinTreeNode* b, std::string& s) const
{
    s = knotenText(b);
    long double z = 0;
    if (istNegativeZahl(b, z))
        s.erase(0, 1);
}

void TSimpTermTree::vorzeichenEntfernen(TBinTreeNode* b)
{
    const long double w = nodeToFloat(b);
    const bool ungenau = ungenauMarkiert(b);
    const bool gerechnet = gerechnetMarkiert(b);
    std::string betrag;
    betragText(b, betrag);
    tokenSetzen(b, betrag);
    zahlWertMerken(b, -w);
    if (ungenau)
        ungenauMarkieren(b);
    if (gerechnet)
        gerechnetMarkieren(b);
}

TBinTreeNode* TSimpTermTree::negativerFaktor(TBinTreeNode* b) const
{
    if (b == nullptr || kind(b) != TKindOfToken::mal)
        return nullptr;
    TBinTreeNode* f = b;
    while (f->left != nullptr && kind(f) == TKindOfToken::mal)
        f = f->left;
    long double z = 0;
    return istNegativeZahl(f, z) ? f : nullptr;
}

bool TSimpTermTree::potenzNichtVerteilbar(const TBinTreeNode* b) const
{
    if (b == nullptr || kind(b) != TKindOfToken::hoch || b->right == nullptr)
        return false;
    if (kind(b->right) == TKindOfToken::ganzeZahl)
        return false;
    const TBinTreeNode* basis = b->left;
    if (basis == nullptr || kind(basis) != TKindOfToken::mal)
        return false;
    long double z = 0;
    if (istZahl(b->right, z) && z == std::trunc(z))
        return false;
    if (istNegativeZahl(basis->left, z) && kind(basis->right) == TKindOfToken::variable)
        return true;
    // A power with an exponent that is not an integer has a value only for
    // a base >= 0: (a*c)^0,5 is defined where a and c are both negative,
    // a^0,5*c^0,5 is not (sqrt(x*cos(x)) at x = -3). The product is split
    // only when one factor is positive or both cannot be negative.
    // (positive: a positive number or constant, or a power of one, e^x)
    auto positiv = [this](const TBinTreeNode* f) {
        long double w = 0;
        return istPositiveZahlOderKonstante(f, w) ||
               (kind(f) == TKindOfToken::hoch && istPositiveZahlOderKonstante(f->left, w));
    };
    if (!positiv(basis->left) && !positiv(basis->right) &&
        !(nichtNegativ(basis->left) && nichtNegativ(basis->right)))
        return true;
    // A factor that stands on both sides of the split: (c*x*x)^0,5 would
    // become c^0,5*x^0,5*x^0,5 and then c^0,5*x, which drops the sign of a
    // negative x; the product is kept until x*x has become x^2. Factors of
    // a quotient count as well: (x*(x/3))^0,5 is (x^2/3)^0,5.
    std::vector<const TBinTreeNode*> links;
    std::vector<const TBinTreeNode*> rechts;
    faktorenSammeln(basis->left, links);
    faktorenSammeln(basis->right, rechts);
    for (const TBinTreeNode* f : links)
        for (const TBinTreeNode* g : rechts)
            if (equal(f, g))
                return true;
    return false;
}

bool TSimpTermTree::nichtNegativ(const TBinTreeNode* u) const
{
    // (a bounded look: deeper terms count as possibly negative)
    constexpr int maxTiefe = 48;
    auto ganzzahlig = [](long double w) { return w == std::trunc(w); };
    auto pruefen = [&](auto&& selbst, const TBinTreeNode* n, int tiefe) -> bool {
        if (n == nullptr || tiefe > maxTiefe)
            return false;
        long double w = 0;
        switch (kind(n)) {
        case TKindOfToken::ganzeZahl:
        case TKindOfToken::kommaZahl:
        case TKindOfToken::konstante: return istZahlOderKonstante(n, w) && w >= 0;
        case TKindOfToken::plus:
        case TKindOfToken::mal:
        case TKindOfToken::geteilt:
            return selbst(selbst, n->left, tiefe + 1) && selbst(selbst, n->right, tiefe + 1);
        case TKindOfToken::hoch:
            // A power with a non-integer exponent is defined only for a
            // base >= 0 (and is then >= 0), one with an even exponent is
            // never negative.
            if (istZahlOderKonstante(n->right, w) &&
                (!ganzzahlig(w) || std::fmod(w, 2.0L) == 0))
                return true;
            return selbst(selbst, n->left, tiefe + 1);
        case TKindOfToken::klammerauf:
            switch (kindOfFunction(n->left)) {
            case TKindOfFunction::abs:
            case TKindOfFunction::sqrt:
            case TKindOfFunction::cosinush: return true;
            case TKindOfFunction::sqrt3: return selbst(selbst, n->right, tiefe + 1);
            default: return false;
            }
        default: return false;
        }
    };
    return pruefen(pruefen, u, 0);
}

void TSimpTermTree::faktorenSammeln(const TBinTreeNode* b,
                                    std::vector<const TBinTreeNode*>& faktoren) const
{
    std::vector<const TBinTreeNode*> offen{b};
    while (!offen.empty()) {
        const TBinTreeNode* n = offen.back();
        offen.pop_back();
        if (n == nullptr)
            continue;
        const TKindOfToken k = kind(n);
        if ((k == TKindOfToken::mal || k == TKindOfToken::geteilt) && n->left != nullptr &&
            n->right != nullptr) {
            offen.push_back(n->right);
            offen.push_back(n->left);
        } else {
            faktoren.push_back(n);
        }
    }
}

// ---------------------------------------------------------------------------
// Powers of products
// ---------------------------------------------------------------------------

void TSimpTermTree::potenzVerteilenKnoten(TBinTreeNode*& b)
{
    if (b == nullptr || kind(b) != TKindOfToken::hoch || b->left == nullptr ||
        b->left->left == nullptr || kind(b->left) != TKindOfToken::mal)
        return;
    if (potenzNichtVerteilbar(b))
        return;
    TBinTreeNode* produkt = b->left;
    TBinTreeNode* neuePotenz = knotenBauen(produkt->right, "^", teilbaumKopie(b->right));
    const std::string produktText = knotenText(produkt);
    b->left = produkt->left;
    produkt->left = nullptr;
    produkt->right = nullptr;
    delete produkt;
    b = knotenBauen(b, produktText, neuePotenz);
}

void TSimpTermTree::potenzenZusammenfassenKnoten(TBinTreeNode*& b)
{
    if (b == nullptr || kind(b) != TKindOfToken::mal || b->left == nullptr ||
        b->right == nullptr || kind(b->left) != TKindOfToken::hoch ||
        kind(b->right) != TKindOfToken::hoch)
        return;
    TBinTreeNode* rechts = b->right;
    rechts->left = knotenBauen(teilbaumKopie(b->left->left), "*", rechts->left);
    b->right = nullptr;
    delete b;
    b = rechts;
}
