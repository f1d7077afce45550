// Integration by substitution: an inner term z of the integrand is replaced
// by a fresh letter v, dx by dv/z', the substituted integral is integrated
// in a tree of its own with this tree's rules, and v is substituted back.

#include "symbolic/Inttermclss.h"

#include "core/baseClss.h"
#include "core/bruchSuche.h"
#include "core/exakteZahl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using K = TKindOfToken;
constexpr TZahlDarstellung dezimal = TZahlDarstellung::alsDezimalZahl;

// The texts of the computed number leaves of b with more digits than 15.
void gerechneteTexte(const TBinTreeNode* b, std::set<std::string>& texte)
{
    TIntTermTree::blattFinden(b, [&texte](const TBinTreeNode* n) {
        if (TTermTree::gerechnetMarkiert(n) && TTermTree::langeZahl(TTermTree::knotenText(n)))
            texte.insert(TTermTree::knotenText(n));
        return false;
    });
}

// Marks the number leaves of b computed whose text is one of texte (b
// parsed from a text with all the digits of those numbers): they are shown
// as the leaves they came from.
void gerechnetMarkierenNach(const TBinTreeNode* b, const std::set<std::string>& texte)
{
    if (texte.empty())
        return;
    TIntTermTree::blattFinden(b, [&texte](const TBinTreeNode* n) {
        if (texte.count(TTermTree::knotenText(n)) != 0)
            TTermTree::gerechnetMarkieren(n);
        return false;
    });
}

// The mantissa m of b written as m*10^(k) (m a number leaf, the whole
// possibly negated); nullptr for any other shape.
const TBinTreeNode* mitExponentGeschrieben(const TTermTree& t, const TBinTreeNode* b)
{
    if (b != nullptr && t.kind(b) == K::minus && b->left == nullptr)
        b = b->right;
    if (b == nullptr || t.kind(b) != K::mal || b->left == nullptr || b->right == nullptr)
        return nullptr;
    const TBinTreeNode* m = b->left;
    const TBinTreeNode* p = b->right;
    if ((t.kind(m) != K::kommaZahl && t.kind(m) != K::ganzeZahl) || m->left != nullptr || m->right != nullptr ||
        t.kind(p) != K::hoch || p->left == nullptr || TTermTree::knotenText(p->left) != "10")
        return nullptr;
    return m;
}

} // namespace

void TIntTermTree::exponentWerteUebernehmen(const TBinTreeNode* von, const TBinTreeNode* nach)
{
    // An explicit stack: terms may be deeper than the call stack allows.
    std::vector<std::pair<const TBinTreeNode*, const TBinTreeNode*>> offen{{von, nach}};
    while (!offen.empty()) {
        const auto [a, b] = offen.back();
        offen.pop_back();
        if (a == nullptr || b == nullptr)
            continue;
        if (a->left == nullptr && a->right == nullptr) {
            if (b->left == nullptr && b->right == nullptr)
                continue;
            // a leaf that keeps a value apart from its text, written with
            // an exponent: its mantissa keeps the value's share
            const TBinTreeNode* m = mitExponentGeschrieben(*this, b);
            const long double w = nodeToFloat(a);
            const std::optional<mpq_class> textWert = exakterBruch(knotenText(a));
            if (m == nullptr || !std::isfinite(w) || w == 0 || !textWert || gerundet(*textWert) == w)
                continue;
            const TError vorher = termTreeError;
            const std::optional<mpq_class> geschrieben = zahlExakt(b);
            termTreeError = vorher;
            const std::optional<mpq_class> mantisse = exakterBruch(knotenText(m));
            if (!geschrieben || *geschrieben != *textWert || !mantisse || sgn(*mantisse) == 0)
                continue;
            const long double neu = gerundet(binaerwert(w) * *mantisse / *textWert);
            if (!std::isfinite(neu))
                continue;
            zahlWertMerken(m, neu);
            if (ungenauMarkiert(a))
                ungenauMarkieren(m);
            continue;
        }
        if ((a->left == nullptr) != (b->left == nullptr) || (a->right == nullptr) != (b->right == nullptr) ||
            knotenText(a) != knotenText(b))
            continue;
        offen.emplace_back(a->left, b->left);
        offen.emplace_back(a->right, b->right);
    }
}

void TIntTermTree::getippteBruecheSammeln(const TBinTreeNode* b)
{
    getippteBrueche.clear();
    // Only small number terms are read (a quotient of two typed numbers
    // and the like), so that the walk stays linear in the size of b.
    constexpr int maxTeilKnoten = 40;
    // an explicit stack: terms may be deeper than the call stack allows
    std::vector<const TBinTreeNode*> offen{b};
    while (!offen.empty() && getippteBrueche.size() < maxGetippteBrueche) {
        const TBinTreeNode* n = offen.back();
        offen.pop_back();
        if (n == nullptr || (n->left == nullptr && n->right == nullptr))
            continue;
        const K k = kind(n);
        if ((k == K::geteilt || k == K::mal || k == K::hoch || k == K::plus || k == K::minus) &&
            knotenBis(n, maxTeilKnoten) <= maxTeilKnoten && !enthaeltX(n) && !andererBuchstabe(n)) {
            const TError vorher = termTreeError;
            const std::optional<mpq_class> q = zahlExakt(n);
            termTreeError = vorher;
            // (a decimal of 15 digits is held by the text of its leaf)
            if (q && sgn(*q) != 0 && exakterDezimalText(*q, 15).empty() &&
                mpz_sizeinbase(q->get_num_mpz_t(), 10) <= 18 && mpz_sizeinbase(q->get_den_mpz_t(), 10) <= 18 &&
                std::find(getippteBrueche.begin(), getippteBrueche.end(), abs(*q)) == getippteBrueche.end())
                getippteBrueche.push_back(abs(*q));
        }
        offen.push_back(n->left);
        offen.push_back(n->right);
    }
}

std::optional<mpq_class> TIntTermTree::gehaltenerBruch(const TBinTreeNode* b) const
{
    if (getippteBrueche.empty() || b == nullptr || b->left != nullptr || b->right != nullptr ||
        kind(b) != K::kommaZahl || gerechnetMarkiert(b))
        return std::nullopt;
    const long double w = nodeToFloat(b);
    const std::optional<mpq_class> textWert = exakterBruch(knotenText(b));
    if (!std::isfinite(w) || w == 0 || !textWert || gerundet(*textWert) == w)
        return std::nullopt;
    const mpq_class genau = binaerwert(w);
    // four units in the last place of the 64 bits of w
    const mpq_class schranke = abs(genau) / mpq_class(mpz_class(1) << 61);
    for (const mpq_class& q : getippteBrueche) {
        const mpq_class kandidat = sgn(genau) < 0 ? mpq_class(-q) : q;
        if (abs(genau - kandidat) <= schranke)
            return kandidat;
    }
    return std::nullopt;
}

TBinTreeNode* TIntTermTree::bruchBlaetterEinsetzen(const TBinTreeNode* b)
{
    TBinTreeNode* kopie = b == nullptr ? nullptr : b->copy();
    // an explicit stack: terms may be deeper than the call stack allows
    std::vector<TBinTreeNode**> offen{&kopie};
    while (!offen.empty()) {
        TBinTreeNode*& n = *offen.back();
        offen.pop_back();
        if (n == nullptr)
            continue;
        if (n->left != nullptr || n->right != nullptr) {
            offen.push_back(&n->left);
            offen.push_back(&n->right);
            continue;
        }
        // a decimal leaf that keeps a value its text rounds (a long
        // computed number is written with all its digits)
        if (kind(n) != K::kommaZahl || gerechnetMarkiert(n))
            continue;
        const long double w = nodeToFloat(n);
        const std::optional<mpq_class> textWert = exakterBruch(knotenText(n));
        if (!std::isfinite(w) || !textWert || gerundet(*textWert) == w)
            continue;
        TBruch bruch;
        std::string zaehler;
        std::string nenner;
        if (zahlZuBruch(bruch, w) && bruch.nenner != 0 && bruch.zaehler != 0) {
            zaehler = std::to_string(bruch.zaehler);
            nenner = std::to_string(bruch.nenner);
        } else if (const std::optional<mpq_class> q = gehaltenerBruch(n)) {
            // a quotient of the typed term beyond the fraction form's
            // 32 bits (10^12/7): the whole numbers it is made of
            zaehler = q->get_num().get_str();
            nenner = q->get_den().get_str();
        } else {
            continue;
        }
        TBinTreeNode* ersatz = nenner == "1" ? blattBauen(zaehler)
                                             : knotenBauen(blattBauen(zaehler), "/", blattBauen(nenner));
        delete n;
        n = ersatz;
    }
    return kopie;
}

std::string TIntTermTree::alleZiffern(TIntTermTree& t, const TBinTreeNode* b,
                                      std::unique_ptr<TBinTreeNode>* geschrieben)
{
    // (a number kept apart from its rounded text goes on as the fraction
    // it stands for: 0,333333333333333 that holds 1/3 is written 1/3, which
    // the tree that parses the text holds exactly)
    std::unique_ptr<TBinTreeNode> mitBruechen(t.bruchBlaetterEinsetzen(b));
    b = mitBruechen.get();
    if (geschrieben != nullptr)
        *geschrieben = std::move(mitBruechen);
    std::set<std::string> texte;
    gerechneteTexte(b, texte);
    for (const std::string& text : texte)
        if (text.find('E') != std::string::npos)
            return t.gettermstring(b, dezimal);
    const bool vorher = t.gerechneteZiffernGanz;
    t.gerechneteZiffernGanz = true;
    std::string s = t.gettermstring(b, dezimal);
    t.gerechneteZiffernGanz = vorher;
    return s;
}

TBinTreeNode* TIntTermTree::substitution(TBinTreeNode*& b)
{
    if (substZaehler >= 2)
        return nullptr;
    ++substZaehler;
    std::string buchstabe;
    if (!neueVariable(buchstabe)) {
        intFehler(fehlerSubstitution);
        return nullptr;
    }
    TBinTreeNode* ergebnis = nullptr;
    if (zuerstPartiell)
        gradMelden = false;
    // A polynomial times a power of a linear term with an exponent of -2
    // or below ((x+10^12)/(x-10^(-9))^3), all their numbers exact,
    // substitutes the linear term first: its substituted integral is a sum
    // of powers of the new variable whose coefficients are sums and
    // products of the typed numbers, kept exactly (10^12+10^(-9)). The
    // power itself as the inner term would divide them by its exponent and
    // fold the quotients to 80 bits before the antiderivative is built
    // ((10^12+10^(-9))/3 became 333333333333,333 and the answer
    // 499999999999,999999999 for 499999999999,9999999995).
    int arten[4] = {0, 1, 2, 3};
    if ((negativePotenzLinear(b->left) && polynomAufgebaut(b->right)) ||
        (negativePotenzLinear(b->right) && polynomAufgebaut(b->left))) {
        arten[0] = 2;
        arten[1] = 0;
        arten[2] = 1;
    }
    for (int i = 0; i < 4 && !noError(); ++i) {
        const int art = arten[i];
        if (intTermTreeError.number == fehlerXHochX ||
            intTermTreeError.number == fehlerFunktionsargument)
            merkeFehlerNummer = intTermTreeError.number;
        resetError();
        {
            TBinTreeNode* g = b->right->copy();
            ergebnis = substituieren(b->left, g, art, buchstabe);
            delete g;
        }
        if (!noError()) {
            delete ergebnis;
            resetError();
            TBinTreeNode* g = b->left->copy();
            ergebnis = substituieren(b->right, g, art, buchstabe);
            delete g;
        }
        if (!noError()) {
            delete ergebnis;
            ergebnis = nullptr;
        }
    }
    if (ergebnis != nullptr)
        variableFreigeben(buchstabe);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::substituieren(const TBinTreeNode* a, TBinTreeNode*& g, int art,
                                          const std::string& v)
{
    const std::string x = funktionsVariable;
    option.binomAufloesen = false;
    option.ergebnisTeilFaktorisieren = false;
    vereinfachen(g);
    if (g != nullptr && kind(g) == K::mal)
        potenzNachRechts(g);

    // The inner term z by the shape of g and art.
    const TBinTreeNode* z = nullptr;
    if (g != nullptr) {
        if (kind(g) == K::mal) {
            const TBinTreeNode* r = g->right;
            if (istPotenz(r)) {
                if (art == 1)
                    z = r->right;
                else if (art == 2)
                    z = r->left;
            } else if (istAufruf(r)) {
                if (art == 1)
                    z = r;
                else if (art == 2)
                    z = r->right;
            }
        } else if (istPotenz(g)) {
            if (art == 0 || art == 4)
                z = g;
            else if (art == 1)
                z = g->right;
            else if (art == 2)
                z = g->left;
            else if (art == 3 && istAufruf(g->left))
                z = g->left->right;
        } else if (istAufruf(g)) {
            if (art == 1)
                z = g->right;
            else if (art == 2)
                z = g;
        }
    }
    if (z == nullptr || z->left == nullptr || substZaehler > 2 || v.empty()) {
        intFehler(fehlerSubstitution);
        return nullptr;
    }

    const int anfang = intRegelliste.count();
    auto scheitern = [&](int fehler) -> TBinTreeNode* {
        intFehler(fehler);
        zeilenEntfernen(anfang);
        return nullptr;
    };
    // The terms go on as texts, which the lines show: those with all the
    // digits of their computed numbers (...Voll), whose rounding would
    // change the term, are the ones parsed.
    const std::string zText = gettermstring(z, dezimal);
    const std::string zVoll = alleZiffern(*this, z);
    regelZeile("Substitution: " + v + " = " + zText);
    std::string gText = gettermstring(g, dezimal);
    std::string gVoll = alleZiffern(*this, g);
    if (!tokenIst(a, "1")) {
        gText = "(" + gText + ")" + "*(" + gettermstring(a, dezimal) + ")";
        gVoll = "(" + gVoll + ")" + "*(" + alleZiffern(*this, a) + ")";
    }
    std::unique_ptr<TBinTreeNode> dz(ableitenKnoten(z));
    if (dz == nullptr || !noError())
        return scheitern(fehlerSubstitution);
    {
        TBinTreeNode* d = dz.release();
        vereinfachen(d);
        dz.reset(d);
    }
    regelZeile(differential(v) + " = (" + text(dz.get()) + ")" + differential(x));
    const std::string neuText = "(" + gText + ")/(" + gettermstring(dz.get(), dezimal) + ")";
    const std::string neuVoll = "(" + gVoll + ")/(" + alleZiffern(*this, dz.get()) + ")";

    auto H = std::make_unique<TIntTermTree>(neuVoll, v, option, aktMaxAnzPartiell);
    H->getippteBrueche = getippteBrueche;
    H->zahlDarstellung = zahlDarstellung;
    H->genaueQuotienten = genaueQuotienten;
    H->gerechneteZiffernGanz = gerechneteZiffernGanz;
    H->build();
    std::set<std::string> gerechnete;
    gerechneteTexte(g, gerechnete);
    gerechneteTexte(a, gerechnete);
    gerechneteTexte(dz.get(), gerechnete);
    gerechneteTexte(z, gerechnete);
    if (H->noError())
        gerechnetMarkierenNach(H->root, gerechnete);
    if (H->noError())
        H->ersetzen(zVoll, v);
    if (H->noError())
        H->simplify();
    if (!H->noError() || H->root == nullptr)
        return scheitern(fehlerSubstitution);
    // x left over is replaced through the inverse of z, which holds on one
    // branch only for an angle function (sin(arccos(z)) = sqrt(1-z^2) where
    // sin(x) >= 0)
    const bool umgekehrt = enthaeltToken(H->root, x);
    const bool winkelUmkehrung = umgekehrt && istAufruf(z) && [this, z] {
        using F = TKindOfFunction;
        const F f = kindOfFunction(z->left);
        return f == F::sinus || f == F::cosinus || f == F::tangens || f == F::cotangens ||
               f == F::secans || f == F::cosecans;
    }();
    if (umgekehrt &&
        (ohneUmkehrung(z) || umkehrungZweideutig(z) || umkehrungJenseitsDesGrades(z) ||
         !variableErsetzen(*H, zText, zVoll, v)))
        return scheitern(fehlerKeineAufleitung);

    const std::string hText = H->getterm(zahlDarstellung);
    regelZeile("Integral(" + gText + ")" + differential(x) + " =Integral(" + neuText + ")" +
               differential(v) + " =");
    regelZeile("Integral(" + hText + ")" + differential(v));

    const bool mitV = enthaeltToken(H->root, v);
    funktionsVariable = v;
    TBinTreeNode* stamm = integriere(H->root);
    funktionsVariable = x;
    delete H->root;
    H->root = stamm;
    if (H->root == nullptr || !H->noError() || !noError())
        return scheitern(fehlerSubstitution);

    H->simplify();
    if (!H->noError() || H->root == nullptr)
        return scheitern(fehlerSubstitution);
    if (mitV && !enthaeltToken(H->root, v)) {
        koeffizientZuKleinMelden();
        return scheitern(fehlerKeineAufleitung);
    }
    const std::string stammZeile =
        "Integral(" + hText + ")" + differential(v) + " = " + H->getterm(zahlDarstellung);
    const auto* letzte = intRegelliste.empty()
                             ? nullptr
                             : static_cast<const TString*>(intRegelliste.getElemLast());
    if (letzte == nullptr || letzte->getValue() != stammZeile)
        regelZeile(stammZeile);
    // (the antiderivative goes on through its text: with all the digits of
    // its computed numbers, which a rounding would change)
    std::unique_ptr<TBinTreeNode> FGeschrieben;
    const std::string FText = alleZiffern(*H, H->root, &FGeschrieben);
    regelZeile("Rücksubstitution: " + v + " = " + zText);

    TIntTermTree H2(FText, x, option, aktMaxAnzPartiell);
    H2.getippteBrueche = getippteBrueche;
    H2.genaueQuotienten = genaueQuotienten;
    H2.gerechneteZiffernGanz = gerechneteZiffernGanz;
    H2.build();
    // A number stays what it was through its text (its 15 digits are not
    // its value): a fraction is written as one, every other number keeps
    // its value and stays inexact where it was, as the leaf it came from.
    if (H2.noError()) {
        zahlWerteUebernehmen(FGeschrieben.get(), H2.root);
        H2.exponentWerteUebernehmen(FGeschrieben.get(), H2.root);
    }
    H.reset();
    if (H2.noError())
        H2.ersetzen(v, "(" + zVoll + ")");
    if (H2.noError())
        gerechnetMarkierenNach(H2.root, gerechnete);
    if (H2.noError())
        H2.simplify();
    if (!H2.noError() || H2.root == nullptr)
        return scheitern(fehlerSubstitution);
    if (teilOhneVariable(enthaeltX(z), H2.root))
        return scheitern(fehlerKeineAufleitung);
    // An antiderivative through the inverse of an angle function is kept
    // only where its derivative gives the integrand back over a period
    // (-abs(cos(x))^3/3 for sin(x)*cos(x)^2 is wrong where cos(x) < 0).
    // A letter for a number takes the sample values too, so a term with
    // one is not checked.
    if (winkelUmkehrung && !andererBuchstabe(g) && !andererBuchstabe(a) &&
        !aufGanzerPeriodeRichtig(gText, H2.root))
        return scheitern(fehlerSubstitution);
    return H2.root->copy();
}

bool TIntTermTree::aufGanzerPeriodeRichtig(const std::string& f, const TBinTreeNode* F)
{
    // The slope of F by central differences (a derivative tree would be
    // simplified, which draws from the random generator and so would move
    // every later draw); a wrong branch is off by the size of f itself.
    TTermTree integrand(f);
    integrand.build();
    TTermTree stamm(text(F));
    stamm.build();
    if (!integrand.noError() || !stamm.noError())
        return false;
    for (const long double x : {-2.1L, -0.7L, 0.6L, 2.4L, 4.0L}) {
        // a step of fixed size at fixed sample places of size 1: the slope
        // of a wrong branch is off by the size of f, far beyond both the
        // difference quotient's error and the bound below
        const long double h = 1e-5L;
        const long double soll = integrand.treeValue(x);
        const bool sollDa = integrand.noError() && std::isfinite(soll);
        const long double links = stamm.treeValue(x - h);
        bool istDa = stamm.noError() && std::isfinite(links);
        const long double rechts = stamm.treeValue(x + h);
        istDa = istDa && stamm.noError() && std::isfinite(rechts);
        integrand.resetError();
        stamm.resetError();
        if (!sollDa || !istDa)
            continue;
        const long double ist = (rechts - links) / (2 * h);
        const long double rundung = 1e-15L * std::max(std::fabs(links), std::fabs(rechts)) / h;
        if (!(std::fabs(ist - soll) <= 1e-6L * (std::fabs(soll) + std::fabs(ist)) + rundung))
            return false;
    }
    return true;
}

bool TIntTermTree::polynomAufgebaut(const TBinTreeNode* b) const
{
    if (b == nullptr)
        return false;
    // an explicit stack: terms may be deeper than the call stack allows
    std::vector<const TBinTreeNode*> offen{b};
    while (!offen.empty()) {
        const TBinTreeNode* n = offen.back();
        offen.pop_back();
        if (n == nullptr)
            return false;
        const K k = kind(n);
        if (n->left == nullptr && n->right == nullptr) {
            if (k == K::variable ? knotenText(n) != funktionsVariable
                                 : (k != K::ganzeZahl && k != K::kommaZahl) ||
                                       (!exakteZahl(n) && !gehaltenerBruch(n)))
                return false;
            continue;
        }
        std::int64_t e = 0;
        if (k == K::hoch) {
            if (n->left == nullptr || n->right == nullptr || enthaeltX(n->right) || !tryNodeToInt64(n->right, e) ||
                e < 0)
                return false;
            offen.push_back(n->left);
            continue;
        }
        if (k != K::plus && k != K::minus && k != K::mal)
            return false;
        offen.push_back(n->left);
        offen.push_back(n->right);
    }
    return true;
}

bool TIntTermTree::negativePotenzLinear(const TBinTreeNode* b) const
{
    std::int64_t e = 0;
    if (!istPotenz(b) || b->left == nullptr || b->right == nullptr || enthaeltX(b->right) ||
        !tryNodeToInt64(b->right, e) || e > -2 || !enthaeltX(b->left) || !polynomAufgebaut(b->left))
        return false;
    const std::optional<TFormSpanne> spanne = formSpanne(b->left, 0);
    return spanne.has_value() && spanne->tief >= 0 && spanne->hoch == 1;
}

bool TIntTermTree::andererBuchstabe(const TBinTreeNode* b) const
{
    if (b == nullptr)
        return false;
    if (b->left == nullptr && b->right == nullptr)
        return kind(b) == K::variable && !tokenIst(b, funktionsVariable);
    return andererBuchstabe(b->left) || andererBuchstabe(b->right);
}

bool TIntTermTree::variableErsetzen(TIntTermTree& H, const std::string& zText,
                                    const std::string& zVoll, const std::string& v)
{
    const std::string& x = funktionsVariable;
    const std::string gleichung = zText + "=" + v;
    std::string loesung;
    // A linear inner term with a quotient of the typed term (x-10^12/7):
    // its inverse (v-c)/a is written here with that exact quotient, which
    // the solver's answer would give back as a decimal of 15 digits.
    std::unique_ptr<TBinTreeNode> a;
    std::unique_ptr<TBinTreeNode> c;
    std::unique_ptr<TIntTermTree> Z;
    if (!getippteBrueche.empty()) {
        Z = std::make_unique<TIntTermTree>(zVoll, x, option, aktMaxAnzPartiell);
        Z->getippteBrueche = getippteBrueche;
        // (simplified, the quotient is the leaf it folds into)
        Z->build();
        if (Z->noError())
            Z->simplify();
        const TIntTermTree& z = *Z;
        if (!Z->noError() || Z->root == nullptr ||
            !blattFinden(Z->root, [&z](const TBinTreeNode* n) { return z.gehaltenerBruch(n).has_value(); }) ||
            !Z->linearZerlegen(Z->root, a, c) || a == nullptr || c == nullptr || !Z->noError())
            Z.reset();
    }
    if (Z != nullptr) {
        loesung = "(" + v + "-(" + alleZiffern(*Z, c.get()) + "))/(" + alleZiffern(*Z, a.get()) + ")";
    } else {
        TSolveTermTree S(zVoll + "=" + v, option);
        S.genaueQuotienten = genaueQuotienten;
        // (its solution is put into the term as a text)
        S.gerechneteZiffernGanz = true;
        S.build();
        if (!S.noError())
            return false;
        S.loesungsVariable = x[0];
        S.parameter = v[0];
        // (in the fraction form whatever numbers are shown: its text goes
        // into the term, and 1/3 written as 0,333333333333333 would be that
        // decimal there)
        S.solve(true, TZahlDarstellung::alsBruch);
        // Only a unique inverse may replace x: with several branches (x^2=z
        // gives sqrt(z) and -sqrt(z)) the first one holds on part of the
        // domain only, and the back-substitution turns it into abs(...).
        if (!S.noError() || S.paramLoesungsListe.count() != 1)
            return false;
        loesung = static_cast<const TString*>(S.paramLoesungsListe.getElemFirst())->getValue();
    }
    const std::string hText = H.getterm(zahlDarstellung);
    regelZeile("Da in dem substituierten Term " + hText + " noch die Funktionsvariable " + x +
               " vorkommt, muss diese noch ersetzt werden");
    regelZeile("Dazu wird die Gleichung " + gleichung + " nach " + x +
               " aufgelöst und der erhaltene Term in " + hText + " eingesetzt");
    regelZeile("Ggf. werden zur Vereinfachung trigonometrische Formeln benutzt");
    if (!H.ersetzen(x, loesung))
        return false;
    const std::string eingesetzt = H.getterm(zahlDarstellung);
    regelZeile("Man erhält:");
    regelZeile(eingesetzt);
    H.simplify();
    if (!H.noError())
        return false;
    const std::string umgeformt = H.getterm(zahlDarstellung);
    if (umgeformt != eingesetzt) {
        regelZeile("Man erhält nach Umformung:");
        regelZeile(umgeformt);
    }
    return true;
}

bool TIntTermTree::ohneUmkehrung(const TBinTreeNode* z) const
{
    bool aussen = false;
    bool innen = false;
    return umkehrungLesen(z, false, aussen, innen, 0) && aussen && innen;
}

bool TIntTermTree::umkehrungLesen(const TBinTreeNode* b, bool transzendent, bool& aussen,
                                  bool& innen, int tiefe) const
{
    if (b == nullptr)
        return true;
    if (tiefe > maxKnoten)
        return false;
    if (b->left == nullptr && b->right == nullptr) {
        if (kind(b) == K::variable && knotenText(b) == funktionsVariable)
            (transzendent ? innen : aussen) = true;
        return true;
    }
    bool t = transzendent;
    if (istAufruf(b)) {
        const TKindOfFunction f = kindOfFunction(b->left);
        t = t || !(f == TKindOfFunction::abs || f == TKindOfFunction::signum ||
                   f == TKindOfFunction::sqrt || f == TKindOfFunction::sqrt3);
        return umkehrungLesen(b->right, t, aussen, innen, tiefe + 1);
    }
    if (istPotenz(b) && enthaeltX(b->right))
        t = true;
    return umkehrungLesen(b->left, t, aussen, innen, tiefe + 1) &&
           umkehrungLesen(b->right, t, aussen, innen, tiefe + 1);
}

void TIntTermTree::potenzNachRechts(TBinTreeNode*& g)
{
    auto potenzMitX = [&](const TBinTreeNode* n) { return istPotenz(n) && enthaeltX(n); };
    if (potenzMitX(g->right))
        return;
    TBinTreeNode* n = g;
    // bounded by the length of the product chain
    while (n != nullptr && n->left != nullptr) {
        TBinTreeNode*& links = n->left;
        if (kind(links) == K::mal && potenzMitX(links->right)) {
            vertauschen(links->right, g->right);
            return;
        }
        if (potenzMitX(links)) {
            vertauschen(links, g->right);
            return;
        }
        if (kind(links) != K::mal)
            return;
        n = links;
    }
}
