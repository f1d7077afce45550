// What kind of term a subtree is: polynomial, polynomial in a parameter,
// integral rational (with degree and leading coefficient of its simplified
// form), fractional rational, rational, trigonometric; the structural
// comparison of subtrees and the substitution of a term for a subterm.

#include "core/simptermclss.h"

#include "core/simptermclss_intern.h"
#include "core/nullRegel.h"

#include "platform/random.h"

#include <cmath>
#include <map>
#include <new>

using simpintern::istSummeOderDifferenz;

namespace {

using K = TKindOfToken;

bool enthaeltBuchstaben(const TSimpTermTree& t, const TBinTreeNode* b, char f)
{
    TVarSet menge;
    t.varCount(b, menge);
    return menge.contains(f);
}

// The node tests of isPolynom, children before the node.
bool polynomWalk(const TSimpTermTree& t, const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr)
        return true;
    if (tiefe > TSimpTermTree::maxRekursionsTiefe)
        return false;
    if (!polynomWalk(t, b->left, tiefe + 1) || !polynomWalk(t, b->right, tiefe + 1))
        return false;
    std::int64_t n = 0;
    switch (t.kind(b)) {
    case K::klammerauf: return false;
    case K::hoch:
        return t.kind(b->left) == K::variable && t.istPositiveGanzeZahl(b->right, n);
    case K::geteilt: return t.kind(b->left) == K::ganzeZahl && t.kind(b->right) == K::ganzeZahl;
    case K::mal:
        return !istSummeOderDifferenz(t.kind(b->left)) && !istSummeOderDifferenz(t.kind(b->right));
    default: return true;
    }
}

bool parameterPolynomWalk(const TSimpTermTree& t, const TBinTreeNode* b, char f, int tiefe)
{
    if (b == nullptr)
        return true;
    if (tiefe > TSimpTermTree::maxRekursionsTiefe)
        return false;
    if (!parameterPolynomWalk(t, b->left, f, tiefe + 1) ||
        !parameterPolynomWalk(t, b->right, f, tiefe + 1))
        return false;
    std::int64_t n = 0;
    switch (t.kind(b)) {
    case K::hoch:
        if (enthaeltBuchstaben(t, b->left, f))
            return t.varCount(b->left) == 1 && t.istPositiveGanzeZahl(b->right, n);
        return !enthaeltBuchstaben(t, b->right, f);
    case K::geteilt: return !enthaeltBuchstaben(t, b, f);
    case K::klammerauf: return !enthaeltBuchstaben(t, b->right, f);
    default: return true;
    }
}

bool ganzRationalStruktur(const TSimpTermTree& t, const TBinTreeNode* b, int tiefe);

bool ganzRationalWalk(const TSimpTermTree& t, const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr)
        return true;
    if (tiefe > TSimpTermTree::maxRekursionsTiefe)
        return false;
    if (!ganzRationalWalk(t, b->left, tiefe + 1) || !ganzRationalWalk(t, b->right, tiefe + 1))
        return false;
    std::int64_t n = 0;
    long double z = 0;
    switch (t.kind(b)) {
    case K::klammerauf: return false;
    case K::hoch:
        return ganzRationalStruktur(t, b->left, tiefe + 1) && t.istPositiveGanzeZahl(b->right, n);
    case K::geteilt: return t.istZahl(b->right, z);
    default: return true;
    }
}

bool ganzRationalStruktur(const TSimpTermTree& t, const TBinTreeNode* b, int tiefe)
{
    const int anzahl = t.varCount(b);
    if (anzahl > 1)
        return false;
    if (anzahl == 0)
        return true;
    return ganzRationalWalk(t, b, tiefe);
}

// The coefficients of a polynomial by degree.
using TKoeffizienten = std::map<std::int64_t, long double>;

// The coefficients of a term that isPolynom accepts; false for a shape it
// cannot read.
bool koeffizientenLesen(const TSimpTermTree& t, const TBinTreeNode* b, TKoeffizienten& k,
                        int tiefe)
{
    k.clear();
    if (b == nullptr || tiefe > TSimpTermTree::maxRekursionsTiefe)
        return false;
    long double z = 0;
    if (t.istZahlOderKonstante(b, z)) {
        k[0] = z;
        return true;
    }
    TKoeffizienten l;
    TKoeffizienten r;
    std::int64_t n = 0;
    switch (t.kind(b)) {
    case K::variable: k[1] = 1; return true;
    case K::plus:
    case K::minus: {
        if (!koeffizientenLesen(t, b->left, l, tiefe + 1) ||
            !koeffizientenLesen(t, b->right, r, tiefe + 1))
            return false;
        const long double vorzeichen = t.kind(b) == K::plus ? 1 : -1;
        k = l;
        for (const auto& [grad, wert] : r)
            k[grad] += vorzeichen * wert;
        return true;
    }
    case K::mal:
        if (!koeffizientenLesen(t, b->left, l, tiefe + 1) ||
            !koeffizientenLesen(t, b->right, r, tiefe + 1))
            return false;
        for (const auto& [gl, wl] : l)
            for (const auto& [gr, wr] : r) {
                if (gl > INT64_MAX - gr)
                    return false;
                k[gl + gr] += wl * wr;
            }
        return true;
    case K::geteilt: {
        long double a = 0;
        long double c = 0;
        if (!t.istZahl(b->left, a) || !t.istZahl(b->right, c) || c == 0)
            return false;
        k[0] = a / c;
        return true;
    }
    case K::hoch:
        if (t.kind(b->left) != K::variable || !t.istPositiveGanzeZahl(b->right, n))
            return false;
        k[n] = 1;
        return true;
    default: return false;
    }
}

bool gleich(const TSimpTermTree& t, const TBinTreeNode* b1, const TBinTreeNode* b2, int tiefe)
{
    if (b1 == nullptr || b2 == nullptr)
        return b1 == b2;
    if (tiefe > TSimpTermTree::maxRekursionsTiefe)
        return false;
    // Different texts: equal only as numbers of the same value; the same
    // text: two leaves are equal (numbers of one value, or one token).
    if (!TTermTree::gleicherText(TTermTree::knotenText(b1), TTermTree::knotenText(b2))) {
        return t.gleicheZahlen(b1, b2);
    }
    if (b1->left == nullptr && b1->right == nullptr && b2->left == nullptr &&
        b2->right == nullptr)
        return true;
    if (gleich(t, b1->left, b2->left, tiefe + 1) && gleich(t, b1->right, b2->right, tiefe + 1))
        return true;
    const K k = t.kind(b1);
    if (k == K::plus || k == K::mal)
        return gleich(t, b1->left, b2->right, tiefe + 1) &&
               gleich(t, b1->right, b2->left, tiefe + 1);
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Structure tests
// ---------------------------------------------------------------------------

bool TSimpTermTree::isPolynom(const TBinTreeNode* b) const
{
    // The node tests first: they stop at the first node that fails.
    if (istRelationszeichen(b) || !polynomWalk(*this, b, 0))
        return false;
    return varCount(b) <= 1;
}

bool TSimpTermTree::isPolynom() const
{
    return isPolynom(root);
}

bool TSimpTermTree::isParameterPolynom(const TBinTreeNode* b, char f) const
{
    if (varCount(b) <= 1 || !enthaeltBuchstaben(*this, b, f) || istRelationszeichen(b))
        return false;
    return parameterPolynomWalk(*this, b, f, 0);
}

bool TSimpTermTree::isParameterPolynom(char f) const
{
    return isParameterPolynom(root, f);
}

bool TSimpTermTree::ganzRationalerTerm(const TBinTreeNode* b) const
{
    return ganzRationalStruktur(*this, b, 0);
}

bool TSimpTermTree::ganzRationalerTerm() const
{
    return ganzRationalerTerm(root);
}

bool TSimpTermTree::trigonometrischerTerm(const TBinTreeNode* b) const
{
    return istVorhanden(b, TFunktionsMenge{TKindOfFunction::sinus, TKindOfFunction::cosinus,
                                           TKindOfFunction::tangens, TKindOfFunction::cotangens});
}

bool TSimpTermTree::trigonometrischerTerm() const
{
    return trigonometrischerTerm(root);
}

// ---------------------------------------------------------------------------
// Degree tests
// ---------------------------------------------------------------------------

// c is a simplified polynomial (isPolynom). Its normal form has the summand
// of highest degree on the right, so the degree is read from the top node's
// shape; a shape the normal form does not have (a constant, a quotient of
// integers, summands in another order) is read coefficient by coefficient.
bool TSimpTermTree::gradLesen(const TBinTreeNode* c, std::int64_t& grad, long double& koeff) const
{
    long double z = 0;
    std::int64_t n = 0;
    auto istVariablenPotenz = [this, &n](const TBinTreeNode* p) {
        return kind(p) == K::hoch && kind(p->left) == K::variable && tryNodeToInt64(p->right, n);
    };
    // The summand s (of sign vorzeichen) as c*x, c*x^n, x or x^n; 1 when it
    // is read, 0 when it has one of these shapes without a number c (the
    // answer is then false), -1 for another shape.
    auto summandLesen = [&](const TBinTreeNode* s, long double vorzeichen) {
        if (kind(s) == K::variable) {
            grad = 1;
            koeff = vorzeichen;
            return 1;
        }
        if (kind(s) == K::mal && (kind(s->right) == K::variable || istVariablenPotenz(s->right))) {
            if (kind(s->right) == K::variable)
                n = 1;
            if (!istZahl(s->left, z))
                return 0;
            grad = n;
            koeff = vorzeichen * z;
            return 1;
        }
        if (istVariablenPotenz(s)) {
            grad = n;
            koeff = vorzeichen;
            return 1;
        }
        return -1;
    };

    int gelesen = -1;
    if (istZahl(c, z)) {
        grad = 0;
        koeff = z;
        return true;
    }
    if (istSummeOderDifferenz(kind(c)))
        gelesen = summandLesen(c->right, kind(c) == K::plus ? 1 : -1);
    else
        gelesen = summandLesen(c, 1);
    if (gelesen == 0)
        return false;
    if (gelesen == 1)
        return true;

    TKoeffizienten k;
    if (koeffizientenLesen(*this, c, k, 0)) {
        grad = 0;
        koeff = 0;
        for (const auto& [g, wert] : k)
            if (wert != 0) {
                grad = g;
                koeff = wert;
            }
    }
    return true;
}

bool TSimpTermTree::gradTest(const TBinTreeNode* b, std::int64_t& grad, long double& koeff)
{
    if (b == nullptr)
        return false;
    // The copy is simplified in a working tree of its own, so that the
    // errors and the loop state of this tree stay as they are.
    // The degree is read from the normal form: powers of sums are expanded
    // and products multiplied out, since the passes would otherwise factor
    // a polynomial (x^2+x becomes x*(x+1)) and it would not be recognised.
    ++unreineSchritte_;
    // An answer made before on the same subtree in the same state (see
    // TGradErgebnis).
    const bool merkbar = ganzeVereinfachungenMerken && teilergebnisseNutzen && laufTiefe_ == 0 &&
                         gesund() && !zuGrossGewesen_ && rekursionsTiefe_ < maxFixpunktTiefe;
    TAbbild form;
    const std::uint32_t zustand = passZustand(TSchritt::gradTest);
    if (merkbar) {
        form.aufnehmen(*this, b);
        for (const TGradErgebnis& g : gradErgebnisse_) {
            if (g.zustand != zustand || g.rekursionsTiefe != rekursionsTiefe_ ||
                g.knotenGrenze != knotenGrenze_ || g.imBudget != (budgetLaeufe_ > 0) ||
                g.form.schluessel() != form.schluessel() || !g.form.gleicheForm(form))
                continue;
            // the work must stay within the budget as the run did
            if (budgetLaeufe_ > 0 && arbeitsSchritte_ + g.arbeit > budgetSchritte_)
                break;
            RandomUeberspringen(g.zufall);
            if (budgetLaeufe_ > 0)
                arbeitsSchritte_ += g.arbeit;
            if (g.polynom) {
                grad = g.grad;
                koeff = g.koeff;
            }
            return g.polynom;
        }
    }
    const std::uint64_t zufallVorher = RandomErzeugt();
    const std::uint64_t arbeitVorher = arbeitsSchritte_;
    TSimpTermTree arbeit("", option);
    arbeit.option.binomAufloesen = true;
    arbeit.option.ausmultiplizieren = true;
    arbeit.drittesPotenzGesetzAnwenden = drittesPotenzGesetzAnwenden;
    arbeit.rekursionsTiefe_ = rekursionsTiefe_;
    arbeit.laufTiefe_ = laufTiefe_;
    arbeit.teilLaeufe_ = teilLaeufe_;
    // The work of the copy counts against the budget of this tree.
    arbeit.arbeitsSchritte_ = arbeitsSchritte_;
    arbeit.budgetLaeufe_ = budgetLaeufe_;
    arbeit.budgetSchritte_ = budgetSchritte_;
    arbeit.knotenGrenze_ = knotenGrenze_;
    arbeit.zuGrossGewesen_ = zuGrossGewesen_;
    arbeit.arbeitsGrenzeSetzen();
    // A long polynomial the copy would multiply out at once as a whole is
    // not built: its degree and leading coefficient are read from its
    // coefficients (langesPolynomGrad), as they would be from the tree.
    // Multiplying out at once takes no random draw and no step of the
    // budget, so nothing else changes; a budget already spent, or a nested
    // run (whose bounds may leave the copy as it is), keeps the whole way.
    bool lang = false;
    if (laufTiefe_ == 0 && (budgetLaeufe_ == 0 || (!zuGrossGewesen_ && arbeitsSchritte_ < budgetSchritte_))) {
        try {
            lang = arbeit.langesPolynomGrad(b, grad, koeff);
        } catch (const std::bad_alloc&) {
            lang = false;
        }
    }
    if (!lang) {
        arbeit.root = b->copy();
        arbeit.simplify();
    }
    if (laufTiefe_ > 0)
        teilLaeufe_ = arbeit.teilLaeufe_;
    if (budgetLaeufe_ > 0) {
        arbeitsSchritte_ = arbeit.arbeitsSchritte_;
        zuGrossGewesen_ = arbeit.zuGrossGewesen_;
        arbeitsGrenzeSetzen();
    }
    if (arbeit.simpTermTreeError.number != 0 && noError())
        simpTermTreeError = arbeit.simpTermTreeError;
    // (grad and koeff stay as they were unless the term is a polynomial)
    const bool polynomForm = lang || (arbeit.root != nullptr && arbeit.isPolynom(arbeit.root));
    const bool polynom = lang || (polynomForm && arbeit.gradLesen(arbeit.root, grad, koeff));
    // the working tree started with no unreine step and no error
    const bool rein = arbeit.unreineSchritte_ == 0 ||
                      (arbeit.unreineSchritte_ == 1 && arbeit.schleifeOhneGrenze_);
    if (merkbar && rein && polynomForm == polynom && arbeit.noError() && !arbeit.cancel &&
        !arbeit.zuGrossGewesen_ && (lang || arbeit.root != nullptr) && form.knoten() <= maxFixpunktKnoten) {
        TGradErgebnis g;
        g.zustand = zustand;
        g.rekursionsTiefe = rekursionsTiefe_;
        g.knotenGrenze = knotenGrenze_;
        g.imBudget = budgetLaeufe_ > 0;
        g.form = std::move(form);
        g.zufall = RandomErzeugt() - zufallVorher;
        g.arbeit = budgetLaeufe_ > 0 ? arbeitsSchritte_ - arbeitVorher : 0;
        g.polynom = polynom;
        g.grad = polynom ? grad : 0;
        g.koeff = polynom ? koeff : 0;
        simpintern::ringAufnehmen(gradErgebnisse_, naechstesGradErgebnis_, maxGradErgebnisse,
                                  std::move(g));
    }
    return polynom;
}

bool TSimpTermTree::ganzRationalerTerm(const TBinTreeNode* b, std::int64_t& grad)
{
    long double koeff = 0;
    return gradTest(b, grad, koeff);
}

bool TSimpTermTree::ganzRationalerTerm(std::int64_t& grad)
{
    return ganzRationalerTerm(root, grad);
}

bool TSimpTermTree::ganzRationalerTerm(const TBinTreeNode* b, std::int64_t& grad,
                                       long double& koeff)
{
    return gradTest(b, grad, koeff);
}

bool TSimpTermTree::ganzRationalerTerm(std::int64_t& grad, long double& koeff)
{
    return gradTest(root, grad, koeff);
}

bool TSimpTermTree::gebrochenTest(const TBinTreeNode* b, std::int64_t& zaehlerGrad,
                                  std::int64_t& nennerGrad, long double& koeffZaehler,
                                  long double& koeffNenner)
{
    if (b == nullptr)
        return false;
    std::int64_t n = 0;
    std::int64_t g = 0;
    long double k = 1;
    auto nennerSetzen = [&]() {
        nennerGrad = -n * g;
        koeffNenner = std::pow(k, static_cast<long double>(-n));
    };
    switch (kind(b)) {
    case K::geteilt:
        return gradTest(b->left, zaehlerGrad, koeffZaehler) &&
               gradTest(b->right, nennerGrad, koeffNenner);
    case K::mal:
        if (kind(b->right) == K::hoch && istNegativeGanzeZahl(b->right->right, n) &&
            gradTest(b->right->left, g, k) && gradTest(b->left, zaehlerGrad, koeffZaehler)) {
            nennerSetzen();
            return true;
        }
        return false;
    case K::hoch:
        if (istNegativeGanzeZahl(b->right, n) && gradTest(b->left, g, k)) {
            zaehlerGrad = 0;
            koeffZaehler = 1;
            nennerSetzen();
            return true;
        }
        return false;
    default: return false;
    }
}

bool TSimpTermTree::gebrochenRationalerTerm(const TBinTreeNode* b)
{
    std::int64_t zaehlerGrad = 0;
    std::int64_t nennerGrad = 0;
    return gebrochenRationalerTerm(b, zaehlerGrad, nennerGrad);
}

bool TSimpTermTree::gebrochenRationalerTerm()
{
    return gebrochenRationalerTerm(root);
}

bool TSimpTermTree::gebrochenRationalerTerm(const TBinTreeNode* b, std::int64_t& zaehlerGrad,
                                            std::int64_t& nennerGrad)
{
    long double koeffZaehler = 0;
    long double koeffNenner = 0;
    return gebrochenTest(b, zaehlerGrad, nennerGrad, koeffZaehler, koeffNenner);
}

bool TSimpTermTree::gebrochenRationalerTerm(std::int64_t& zaehlerGrad, std::int64_t& nennerGrad)
{
    return gebrochenRationalerTerm(root, zaehlerGrad, nennerGrad);
}

bool TSimpTermTree::gebrochenRationalerTerm(const TBinTreeNode* b, std::int64_t& zaehlerGrad,
                                            std::int64_t& nennerGrad, long double& koeffZaehler,
                                            long double& koeffNenner)
{
    return gebrochenTest(b, zaehlerGrad, nennerGrad, koeffZaehler, koeffNenner);
}

bool TSimpTermTree::gebrochenRationalerTerm(std::int64_t& zaehlerGrad, std::int64_t& nennerGrad,
                                            long double& koeffZaehler, long double& koeffNenner)
{
    return gebrochenTest(root, zaehlerGrad, nennerGrad, koeffZaehler, koeffNenner);
}

bool TSimpTermTree::rationalerTerm(const TBinTreeNode* b)
{
    if (b == nullptr)
        return false;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return false;
    const K k = kind(b);
    if (k == K::plus || k == K::minus || k == K::mal || k == K::geteilt) {
        auto operandRational = [this](const TBinTreeNode* op) {
            return rationalerTerm(op) || ganzRationalerTerm(op) || gebrochenRationalerTerm(op);
        };
        return operandRational(b->left) && operandRational(b->right);
    }
    return gebrochenRationalerTerm(b) || ganzRationalerTerm(b);
}

bool TSimpTermTree::rationalerTerm()
{
    return rationalerTerm(root);
}

bool TSimpTermTree::binomAufloesen(const TBinTreeNode* b)
{
    if (b == nullptr)
        return false;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return false;
    if (kind(b) == K::hoch) {
        std::int64_t n = 0;
        if (!istPositiveGanzeZahl(b->right, n) || n < 2 || n > 9)
            return false;
        std::int64_t grad = 0;
        return !ganzRationalerTerm(b->left, grad) || grad > 1;
    }
    return binomAufloesen(b->left) || binomAufloesen(b->right);
}

// ---------------------------------------------------------------------------
// Comparison and substitution
// ---------------------------------------------------------------------------

bool TSimpTermTree::gleicheTeilbaeume(const TBinTreeNode* b1, const TBinTreeNode* b2) const
{
    return gleich(*this, b1, b2, 0);
}

// ---------------------------------------------------------------------------
// Pictures of a subtree for the loops
// ---------------------------------------------------------------------------

namespace {

constexpr std::uint64_t fnvAnfang = 14695981039346656037ULL;

inline void mischen(std::uint64_t& h, std::uint64_t w)
{
    h ^= w;
    h *= 1099511628211ULL;
}

} // namespace

void TSimpTermTree::TAbbild::aufnehmen(const TSimpTermTree& baum, const TBinTreeNode* b)
{
    // Room for the terms of school size at once, so that a new picture
    // does not grow step by step.
    if (eintraege_.capacity() == 0)
        eintraege_.reserve(16);
    eintraege_.clear();
    texte_.clear();
    schluessel_ = fnvAnfang;
    if (b != nullptr)
        eintragen(baum, b);
    // the long texts, whose entries hold only their lengths
    for (const char c : texte_)
        mischen(schluessel_, static_cast<unsigned char>(c));
}

bool TSimpTermTree::TAbbild::langerTextGleich(const TEintrag& e, const std::string& text) const
{
    return TTermTree::gleicherText(text, std::string_view(texte_).substr(e.textAnfang, e.textLaenge));
}

bool TSimpTermTree::TAbbild::identisch(const TBinTreeNode* b) const
{
    return identischAb(eintraege_.empty() ? -1 : 0, b);
}

bool TSimpTermTree::TAbbild::identischAb(std::int32_t i, const TBinTreeNode* b) const
{
    // down the right operands in the loop, the left ones by recursion
    for (;;) {
        if (i < 0 || b == nullptr)
            return i < 0 && b == nullptr;
        const TEintrag& e = eintraege_[static_cast<std::size_t>(i)];
        if (!gleicherText(e, TTermTree::knotenText(b)) || !identischAb(e.links, b->left))
            return false;
        i = e.rechts;
        b = b->right;
    }
}

bool TSimpTermTree::TAbbild::gleicheForm(const TAbbild& anderes) const
{
    if (schluessel_ != anderes.schluessel_ || eintraege_.size() != anderes.eintraege_.size() ||
        texte_ != anderes.texte_)
        return false;
    for (std::size_t i = 0; i < eintraege_.size(); ++i) {
        const TEintrag& a = eintraege_[i];
        const TEintrag& c = anderes.eintraege_[i];
        if (a.wort != c.wort || a.textLaenge != c.textLaenge || a.links != c.links ||
            a.rechts != c.rechts)
            return false;
    }
    return true;
}

void TSimpTermTree::TAbbild::eintragen(const TSimpTermTree& baum, const TBinTreeNode* b)
{
    // Preorder: the left operand follows its node at once, so its index
    // needs no bookkeeping; down the right operands in the loop, the left
    // ones by recursion. The hash takes every node's text and which
    // operands it has, which in preorder fix the shape.
    for (;;) {
        const auto i = static_cast<std::int32_t>(eintraege_.size());
        TEintrag& e = eintraege_.emplace_back();
        const std::string& text = TTermTree::knotenText(b);
        e.textLaenge = static_cast<std::uint32_t>(text.size());
        if (text.size() <= kurzerText) {
            e.wort = kurzesWort(text);
        } else {
            e.textAnfang = static_cast<std::uint32_t>(texte_.size());
            texte_.append(text);
        }
        const K k = baum.kind(b);
        if (k == K::ganzeZahl || k == K::kommaZahl || k == K::konstante) {
            e.zahlOderKonstante = baum.istZahlOderKonstante(b, e.zahl);
            e.ungenau = k == K::konstante || TTermTree::ungenauMarkiert(b);
        }
        e.vertauschbar = k == K::plus || k == K::mal;
        mischen(schluessel_, e.wort);
        mischen(schluessel_, e.textLaenge << 2 | (b->left != nullptr ? 1u : 0u) |
                                 (b->right != nullptr ? 2u : 0u));
        if (b->left != nullptr) {
            e.links = i + 1;
            eintragen(baum, b->left);
        }
        if (b->right == nullptr)
            return;
        eintraege_[static_cast<std::size_t>(i)].rechts =
            static_cast<std::int32_t>(eintraege_.size());
        b = b->right;
    }
}

bool TSimpTermTree::TAbbild::gleich(const TSimpTermTree& baum, const TBinTreeNode* b) const
{
    return gleichAb(baum, eintraege_.empty() ? -1 : 0, b, 0);
}

// The comparison of gleich (above) with the first tree given by its
// picture.
bool TSimpTermTree::TAbbild::gleichAb(const TSimpTermTree& baum, std::int32_t i,
                                      const TBinTreeNode* b, int tiefe) const
{
    if (i < 0 || b == nullptr)
        return i < 0 && b == nullptr;
    if (tiefe > TSimpTermTree::maxRekursionsTiefe)
        return false;
    const TEintrag& e = eintraege_[static_cast<std::size_t>(i)];
    long double z2 = 0;
    // Numbers of two texts: as gleicheZahlen compares them (values far
    // apart are not the same without their texts).
    if (e.zahlOderKonstante && baum.istZahlOderKonstante(b, z2) &&
        !gleicherText(e, TTermTree::knotenText(b))) {
        const long double groesse = std::fmax(std::fabs(e.zahl), std::fabs(z2));
        if (!(std::fabs(e.zahl - z2) <=
              nullRegel::schranke(groesse, TSimpTermTree::blattSchritte)))
            return false;
        const std::string text = e.textLaenge <= kurzerText
                                     ? kurzerTextVon(e.wort, e.textLaenge)
                                     : texte_.substr(e.textAnfang, e.textLaenge);
        return TSimpTermTree::gleicheZahlWerte(text, e.zahl, e.ungenau, TTermTree::knotenText(b),
                                               z2,
                                               TTermTree::ungenauMarkiert(b) ||
                                                   baum.kind(b) == K::konstante);
    }
    if (!gleicherText(e, TTermTree::knotenText(b)))
        return false;
    if (gleichAb(baum, e.links, b->left, tiefe + 1) && gleichAb(baum, e.rechts, b->right, tiefe + 1))
        return true;
    if (e.vertauschbar)
        return gleichAb(baum, e.links, b->right, tiefe + 1) &&
               gleichAb(baum, e.rechts, b->left, tiefe + 1);
    return false;
}

void TSimpTermTree::TVerlauf::abbilden(const TSimpTermTree& baum, const TBinTreeNode* b)
{
    neuestes_ = (neuestes_ + 1) % 3;
    h_[neuestes_].aufnehmen(baum, b);
    if (anzahl_ < 3)
        ++anzahl_;
}

void TSimpTermTree::TVerlauf::uebernehmen(const TAbbild& bild)
{
    neuestes_ = (neuestes_ + 1) % 3;
    h_[neuestes_] = bild;
    if (anzahl_ < 3)
        ++anzahl_;
}

bool TSimpTermTree::TVerlauf::wiederholt(const TSimpTermTree& baum, const TBinTreeNode* b,
                                         bool wieNeuestes) const
{
    if (wieNeuestes && anzahl_ > 0)
        return true;
    // The pictures from the newest to the oldest; one not yet taken stands
    // for nullptr.
    for (int k = 0; k < 3; ++k) {
        const bool genommen = k < anzahl_;
        if (genommen ? h_[(neuestes_ + 3 - k) % 3].gleich(baum, b) : b == nullptr)
            return true;
    }
    return false;
}

bool TSimpTermTree::ersetzen(TBinTreeNode*& b, const std::string& alt, const std::string& neu)
{
    try {
        TSimpTermTree muster(alt, option);
        muster.build();
        TSimpTermTree ersatz(neu, option);
        ersatz.build();
        if (!muster.noError() || muster.root == nullptr || !ersatz.noError() ||
            ersatz.root == nullptr) {
            simpFehlerSetzen(fehlerErsetzungsTerm);
            return false;
        }
        ersetzenWalk(b, muster.root, ersatz.root);
    } catch (const std::bad_alloc&) {
        simpFehlerSetzen(fehlerZuTief);
        return false;
    }
    return true;
}

bool TSimpTermTree::ersetzen(const std::string& alt, const std::string& neu)
{
    return ersetzen(root, alt, neu);
}

void TSimpTermTree::ersetzenWalk(TBinTreeNode*& b, const TBinTreeNode* muster,
                                 const TBinTreeNode* ersatz)
{
    if (b == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    ersetzenWalk(b->left, muster, ersatz);
    ersetzenWalk(b->right, muster, ersatz);
    if (equal(b, muster)) {
        delete b;
        b = ersatz->copy();
    }
}
