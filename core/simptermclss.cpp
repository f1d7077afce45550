#include "core/simptermclss.h"

#include "core/baseClss.h"
#include "core/simptermclss_intern.h"
#include "platform/random.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

using simpintern::istSummeOderDifferenz;

// ---------------------------------------------------------------------------
// Construction, switches, copy, errors
// ---------------------------------------------------------------------------

TSimpTermTree::TSimpTermTree(const std::string& s, const TOption& pOption, TImage* pImageTree,
                             TImage* pImageGraph2D)
    : TDrawTermtree(s, pImageTree, pImageGraph2D), option(pOption)
{
    // the verdicts on numbers are decided on what was typed
    ziffernBehalten = true;
}

TSimpTermTree::~TSimpTermTree() = default;

void TSimpTermTree::setOption(bool b, bool e, bool h, bool tr, bool q, bool a)
{
    option.binomAufloesen = b;
    option.ergebnisTeilFaktorisieren = e;
    option.hypErsetzen = h;
    option.trigPythagorasAnwenden = tr;
    option.quotientInProduktVerwandeln = q;
    option.ausmultiplizieren = a;
}

TSimpTermTree* TSimpTermTree::copy() const
{
    auto* kopie = new TSimpTermTree(gettermstring(TZahlDarstellung::alsDezimalZahl), option,
                                    imageTree, image2D);
    if (root != nullptr)
        kopie->root = root->copy();
    kopie->varSetRecord = varSetRecord;
    return kopie;
}

std::string TSimpTermTree::simpErrorText(int number)
{
    switch (number) {
    case 1: return "Division durch 0 oder durch eine Zahl nahe bei 0";
    case 2: return "Wurzel aus einer negativen Zahl";
    case 3: return "Kein Term vorhanden";
    case 4: return "0^0 ist nicht definiert";
    case 5: return "arcsin bzw. arccos ist für diesen Wert nicht definiert";
    case 6: return "ln ist nur für positive Zahlen definiert";
    case 7: return "tan ist für diesen Wert nicht definiert";
    case 8: return "cot ist für diesen Wert nicht definiert";
    case 9: return "Rechenüberlauf";
    case 10: return "Fehler bei der Potenzberechnung";
    case 11: return "Von einem Bruch mit dem Zähler 0 kann kein Kehrbruch gebildet werden";
    case 12:
        return "Bei einem gebrochenen Exponenten muss die Basis positiv sein - bzw. kein negativer "
               "Wurzelradikand erlaubt";
    case fehlerBereich: return TMathScan::errorText(1);
    case 20: return "cotangens hyperbolicus ist für diesen Wert nicht definiert";
    case 21: return "arcuscosinus hyperbolicus ist für diesen Wert nicht definiert";
    case 22: return "arcustangens hyperbolicus ist für diesen Wert nicht definiert";
    case 23: return "arcuscotangens hyperbolicus ist für diesen Wert nicht definiert";
    case fehlerErsetzungsTerm:
        return "Der zu ersetzende Term bzw. der neue Term ist fehlerhaft";
    case fehlerZuTief: return TTermTree::errorText(fehlerZuTief);
    case fehlerArbeitsGrenze:
        return "Die Umformung wurde abgebrochen: Sie braucht mehr Rechenschritte als erlaubt "
               "(der Term ist zu aufwendig, nicht zu lang)";
    default: return {};
    }
}

std::string TSimpTermTree::ebenenFehlerText() const
{
    std::string text = TDrawTermtree::ebenenFehlerText();
    if (!text.empty())
        return text;
    return simpErrorText(simpTermTreeError.number);
}

void TSimpTermTree::resetError()
{
    TDrawTermtree::resetError();
    simpTermTreeError = TError{};
}

void TSimpTermTree::simpFehlerSetzen(int number)
{
    if (simpTermTreeError.number == 0)
        simpTermTreeError = TError{number, 0};
}

// ---------------------------------------------------------------------------
// The size of the term under a budget
// ---------------------------------------------------------------------------

void TSimpTermTree::knotenGrenzeSetzen()
{
    // A term given larger than a quarter of maxArbeitsKnoten may grow to
    // four times its size.
    const int knoten = simpintern::knotenBis(root, std::numeric_limits<int>::max() / 8);
    knotenGrenze_ = std::max(maxArbeitsKnoten, 4 * knoten);
}

bool TSimpTermTree::zuGross(const TBinTreeNode* b)
{
    if (budgetLaeufe_ == 0 || simpintern::knotenBis(b, knotenGrenze_) <= knotenGrenze_)
        return false;
    zuGrossMelden();
    return true;
}

void TSimpTermTree::zuGrossMelden()
{
    zuGrossGewesen_ = true;
    arbeitsGrenzeSetzen();
    simpFehlerSetzen(fehlerArbeitsGrenze);
}

// ---------------------------------------------------------------------------
// Recursion depth
// ---------------------------------------------------------------------------

namespace {

// Raises a counter for the lifetime of the object.
class TZaehler {
public:
    explicit TZaehler(int& zaehler) : zaehler_(zaehler) { ++zaehler_; }
    ~TZaehler() { --zaehler_; }
    TZaehler(const TZaehler&) = delete;
    TZaehler& operator=(const TZaehler&) = delete;

private:
    int& zaehler_;
};

// b has at least n nodes (n > 0); n is counted down on the way.
bool mindestensKnoten(const TBinTreeNode* b, int& n)
{
    if (b == nullptr)
        return false;
    if (--n <= 0)
        return true;
    return mindestensKnoten(b->left, n) || mindestensKnoten(b->right, n);
}

// Nested simplifications deeper than this (a rule simplifying a part that
// again holds a part to simplify, ...) leave their subtree as it is.
constexpr int maxLaufTiefe = 32;
// Nor does a nested simplification begin after this many others in one
// run: every rule that simplifies a part may meet that rule again in the
// part, so that their number can grow exponentially with the nesting (school
// terms need a handful).
constexpr int maxTeilLaeufe = 256;

} // namespace

// ---------------------------------------------------------------------------
// Simplification
// ---------------------------------------------------------------------------

void TSimpTermTree::simplify()
{
    simplify(root);
}

void TSimpTermTree::simplify(TBinTreeNode*& b)
{
    if (laufTiefe_ > 0) {
        teilbaumVereinfachen(b);
        return;
    }
    const TZaehler lauf(laufTiefe_);
    const TArbeitsBudget budget(*this);
    resetError();
    const TZaehler ohneFehler(abgeleiteteOhneFehler_);
    if (root == nullptr || b == nullptr) {
        simpFehlerSetzen(3);
        return;
    }
    cancel = false;
    rueckwaerts = false;
    teilLaeufe_ = 0;
    try {
        int knoten = minVereinfachungsKnoten;
        if (ganzeVereinfachungenMerken && mindestensKnoten(b, knoten)) {
            gemerktVereinfachen(b);
        } else if (!vollstaendigVereinfachen(b) && gesund()) {
            operandenOrdnen(b);
        }
    } catch (const std::bad_alloc&) {
        simpFehlerSetzen(fehlerZuTief);
    }
}

void TSimpTermTree::teilbaumVereinfachen(TBinTreeNode*& b)
{
    ++unreineSchritte_;
    if (laufTiefe_ == 0)
        teilLaeufe_ = 0;
    if (b == nullptr || !gesund() || laufTiefe_ >= maxLaufTiefe || teilLaeufe_ >= maxTeilLaeufe)
        return;
    ++teilLaeufe_;
    const bool altRueckwaerts = rueckwaerts;
    const int altDurchlauf = schleifenDurchlauf;
    {
        const TZaehler lauf(laufTiefe_);
        rueckwaerts = false;
        gemerktVereinfachen(b);
    }
    rueckwaerts = altRueckwaerts;
    schleifenDurchlauf = altDurchlauf;
}

void TSimpTermTree::gemerktVereinfachen(TBinTreeNode*& b)
{
    // A run often simplifies the same part again (the rules a quotient and
    // its numerator in every pass, the callers the same term in several
    // steps): a result made before under the same conditions is taken
    // again (see TTeilergebnis), with the direction and loop state the run
    // would leave.
    const TVerlaufNutzen nutzen(*this);
    TVerlauf& verlauf = nutzen.verlauf();
    verlauf.abbilden(*this, b);
    const TAbbild& vorher = verlauf.neuestes();
    const bool merkbar = merkbaresAbbild(vorher);
    if (merkbar) {
        if (const TTeilergebnis* t = teilergebnisAnwenden(b, vorher, TSchritt::vereinfachung)) {
            rueckwaerts = t->richtungDanach;
            if (!t->direkt) {
                schleifenDurchlauf = 0;
                schleifeOhneGrenze_ = true;
            }
            return;
        }
    }
    const std::uint64_t unreinVorher = unreineSchritte_;
    const std::uint64_t zuegeVorher = zuege_;
    const std::uint64_t richtungVorher = richtungGelesen_;
    const std::uint64_t arbeitVorher = arbeitsSchritte_;
    const bool richtung = rueckwaerts;
    const bool direkt = vollstaendigVereinfachen(b);
    if (!direkt && gesund())
        operandenOrdnen(b);
    // Without the multiplying-out at once, the loop of passes counts as the
    // one unreine step; it did not depend on its drawn limit when it ended
    // by its comparison within the passes every limit allows.
    const std::uint64_t unrein = unreineSchritte_ - unreinVorher;
    const bool rein = direkt ? unrein == 0 : unrein == 1 && schleifeOhneGrenze_;
    // (a whole simplification is kept where it costs more than looking it
    // up in the caller's other calls)
    const bool lohnend =
        laufTiefe_ > 1 || arbeitsSchritte_ - arbeitVorher >= minVereinfachungsArbeit;
    if (merkbar && rein && lohnend && b != nullptr && gesund())
        teilergebnisMerken(vorher, TSchritt::vereinfachung, zuege_ - zuegeVorher,
                           richtungGelesen_ != richtungVorher, richtung, b, rueckwaerts, direkt);
}

bool TSimpTermTree::vollstaendigVereinfachen(TBinTreeNode*& b)
{
    // 1. An equation or inequality becomes L - R rel 0.
    if (istRelationszeichen(b) && !tokenIst(b->right, "0")) {
        b->left = knotenBauen(b->left, "-", b->right);
        b->right = blattBauen("0");
    }
    // A polynomial to multiply out is multiplied out at once.
    if (polynomDirektAusmultiplizieren(b))
        return true;
    // So is a quotient with a long polynomial denominator.
    if (quotientDirektBilden(b))
        return true;
    // So is a long sum of monomials collected and factored.
    if (summeDirektSammeln(b))
        return true;
    // 2.-4. Roots become powers, calls are simplified once; an error ends
    // the work here.
    wurzelErsetzen(b, true);
    funktionVereinfachen(b);
    if (!fehlerfrei())
        return false;
    // 5.-7. The forms the passes work on (tangents and cotangents, only when
    // there are any: replacing one makes no other).
    if (istVorhanden(b, TFunktionsMenge{TKindOfFunction::tangens, TKindOfFunction::cotangens,
                                        TKindOfFunction::tangensh, TKindOfFunction::cotangensh})) {
        tangensErsetzen(b);
        cotangensErsetzen(b);
        tangensHypErsetzen(b);
        cotangensHypErsetzen(b);
        // Nested tangents double per level once written as sin/cos (fifteen
        // of them tens of thousands of nodes): a term far past the bound is
        // refused here, before its quotients become products, which took
        // more than a second on it; what that step cancels does not bring
        // such a term back within the bound.
        const int weitUeber = 4 * knotenGrenze_;
        if (budgetLaeufe_ > 0 && simpintern::knotenBis(b, weitUeber) > weitUeber) {
            zuGrossMelden();
            return false;
        }
    }
    if (option.hypErsetzen)
        hyperbelfunktionenErsetzen(b);
    if (option.quotientInProduktVerwandeln)
        inProduktUmwandeln(b, true);
    // Rewriting nested functions can make the term too large to go on.
    if (zuGross(b))
        return false;

    // 8. The passes, until the tree stops changing or returns to the form
    // of one or two passes before, on error or cancel, after r + 3 passes
    // (3 to 6), and when the term has grown too large.
    schleifenDurchlauf = 1;
    const int r = ziehen(4);
    ++unreineSchritte_;
    schleifeOhneGrenze_ = false;
    {
        const TVerlaufNutzen nutzen(*this);
        TVerlauf& verlauf = nutzen.verlauf();
        for (int durchlaeufe = 1;; ++durchlaeufe) {
            verlauf.abbilden(*this, b);
            const bool wieBild = vereinfachungsDurchlauf(b, &verlauf.neuestes());
            rueckwaerts = !rueckwaerts;
            ++schleifenDurchlauf;
            const bool zuGrossGeworden = zuGross(b);
            const bool wiederholt = !zuGrossGeworden && verlauf.wiederholt(*this, b, wieBild);
            if (zuGrossGeworden || wiederholt || !fehlerfrei() || cancel ||
                schleifenDurchlauf >= r + 4 || durchlaeufe >= maxDurchlaeufe) {
                // The smallest limit (r = 0) ends the loop after three
                // passes.
                schleifeOhneGrenze_ = wiederholt && durchlaeufe <= 3 && gesund();
                break;
            }
        }
    }
    schleifenDurchlauf = 0;

    // 10.-14. The closing stage: quotients, tangents, roots in their usual
    // form.
    if (!option.ergebnisTeilFaktorisieren && gesund()) {
        inQuotientenUmwandeln(b, TExponentenTyp::minusEins);
        if (option.ausmultiplizieren)
            aufNormalform(b);
    }
    // A pair for a tangent needs a sine and a cosine (or their hyperbolic
    // forms); without any of them none of the four steps finds one, and
    // what they do then (associating to the left) makes none.
    const bool paare =
        istVorhanden(b, TFunktionsMenge{TKindOfFunction::sinus, TKindOfFunction::cosinus,
                                        TKindOfFunction::sinush, TKindOfFunction::cosinush});
    if (gesund())
        tangensEinsetzen(b, "tan", paare);
    if (gesund())
        tangensEinsetzen(b, "tanh", paare);
    if (gesund())
        cotangensEinsetzen(b, "cot", paare);
    if (gesund())
        cotangensEinsetzen(b, "coth", paare);
    if (gesund())
        inQuotientenUmwandeln(b, TExponentenTyp::negativGanz);
    pythagorasMitQuotienten(b);
    if (gesund())
        wurzelEinsetzen(b);
    // 16.-18. A last walk without quotient conversion, and the normal form
    // of rational results.
    const TOption gespeichert = option;
    option.quotientInProduktVerwandeln = false;
    vereinfachen(b);
    if (option.ausmultiplizieren && b != nullptr) {
        if (rationalerTerm(b)) {
            aufNormalform(b);
        } else if (kind(b) == TKindOfToken::mal || kind(b) == TKindOfToken::geteilt) {
            if (rationalerTerm(b->left))
                aufNormalform(b->left);
            if (rationalerTerm(b->right))
                aufNormalform(b->right);
        }
    }
    option = gespeichert;
    return false;
}

template <class F>
bool TSimpTermTree::gemerktAusfuehren(TBinTreeNode*& b, TSchritt art, F schritt,
                                      const TAbbild* bild)
{
    const TVerlaufNutzen nutzen(*this);
    TVerlauf& verlauf = nutzen.verlauf();
    if (bild == nullptr) {
        verlauf.abbilden(*this, b);
        bild = &verlauf.neuestes();
    }
    const TAbbild& vorher = *bild;
    const bool merkbar = merkbaresAbbild(vorher);
    if (merkbar && fixpunktAnwenden(vorher, art))
        return true;
    // A step that changed the same picture in the same state before is
    // left out as well: its result is taken (see TTeilergebnis).
    if (merkbar && teilergebnisAnwenden(b, vorher, art) != nullptr)
        return false;
    const std::uint64_t unreinVorher = unreineSchritte_;
    const std::uint64_t zuegeVorher = zuege_;
    const std::uint64_t richtungVorher = richtungGelesen_;
    const std::uint64_t arbeitVorher = arbeitsSchritte_;
    schritt();
    if (merkbar && unreineSchritte_ == unreinVorher && gesund()) {
        if (vorher.identisch(b)) {
            fixpunktMerken(vorher, art, zuege_ - zuegeVorher, richtungGelesen_ != richtungVorher);
            return true;
        }
        // (a result is kept only where doing the step again costs more
        // than copying it)
        if (b != nullptr && arbeitsSchritte_ - arbeitVorher >= minTeilergebnisArbeit)
            teilergebnisMerken(vorher, art, zuege_ - zuegeVorher,
                               richtungGelesen_ != richtungVorher, rueckwaerts, b);
    }
    return false;
}

const TSimpTermTree::TTeilergebnis*
TSimpTermTree::teilergebnisAnwenden(TBinTreeNode*& b, const TAbbild& form, TSchritt schritt)
{
    if (!teilergebnisseNutzen || teilergebnisse_.empty())
        return nullptr;
    const std::uint32_t zustand = passZustand(schritt);
    for (const TTeilergebnis& t : teilergebnisse_)
        if (gleicherStand(t, zustand, form)) {
            TBinTreeNode* kopie = teilbaumKopie(t.ergebnis.get());
            nachziehenWie(t);
            delete b;
            b = kopie;
            return &t;
        }
    return nullptr;
}

void TSimpTermTree::teilergebnisMerken(const TAbbild& form, TSchritt schritt, std::uint64_t zuege,
                                      bool richtungGelesen, bool richtung,
                                      const TBinTreeNode* ergebnis, bool richtungDanach,
                                      bool direkt)
{
    if (!teilergebnisseNutzen)
        return;
    const std::uint32_t zustand = passZustand(schritt);
    simpintern::ringAufnehmen(
        teilergebnisse_, naechstesTeilergebnis_, maxTeilergebnisse,
        TTeilergebnis{{zustand, richtungGelesen, richtung, zuege, form},
                      std::unique_ptr<const TBinTreeNode>(teilbaumKopie(ergebnis)),
                      richtungDanach,
                      direkt});
}

bool TSimpTermTree::vereinfachungsDurchlauf(TBinTreeNode*& b, const TAbbild* bild)
{
    // Left out where it is known to change nothing (see TFixpunkt).
    return gemerktAusfuehren(
        b, TSchritt::vereinfachungsDurchlauf, [this, &b] { durchlaufSchritte(b); }, bild);
}

void TSimpTermTree::durchlaufSchritte(TBinTreeNode*& b)
{
    // assOrdVer after ordnenUndAusklammern takes its picture where the tree
    // is known to be as pictured.
    const TVerlaufNutzen nutzen(*this);
    TAbbild& bild = nutzen.verlauf().ablage();
    bool wieBild = false;
    if (gesund())
        vereinfachen(b);
    if (gesund())
        wieBild = ordnenUndAusklammern(b, bild);
    if (gesund())
        assOrdVer(b, wieBild ? &bild : nullptr);
    if (gesund())
        gemeinsameFaktorenAusklammern(b);
    if (gesund())
        rechtsAssoziierenOrdnen(b, true);
    if (gesund() && option.ausmultiplizieren) {
        if (!option.ergebnisTeilFaktorisieren)
            polynomTeileAusmultiplizieren(b);
        produkteAusmultiplizieren(b);
    }
    wieBild = false;
    if (gesund())
        wieBild = ordnenUndAusklammern(b, bild);
    if (gesund())
        assOrdVer(b, wieBild ? &bild : nullptr);
}

void TSimpTermTree::ordnenUndAusklammern(TBinTreeNode*& b)
{
    const TVerlaufNutzen nutzen(*this);
    ordnenUndAusklammern(b, nutzen.verlauf().ablage());
}

bool TSimpTermTree::ordnenUndAusklammern(TBinTreeNode*& b, TAbbild& bild)
{
    // Left out where it is known to change nothing (see TFixpunkt).
    bild.aufnehmen(*this, b);
    const TAbbild& vorher = bild;
    return gemerktAusfuehren(
        b, TSchritt::ordnenUndAusklammern,
        [this, &b, &vorher] {
            // The first step begins with the tree as pictured.
            if (gesund())
                assOrdVer(b, &vorher);
            if (gesund())
                rechtsAssoziierenOrdnen(b, true);
            if (gesund())
                gemeinsameFaktorenAusklammern(b);
            if (gesund())
                rechtsAssoziierenOrdnen(b, true);
        },
        &vorher);
}

void TSimpTermTree::rechtsAssoziierenOrdnen(TBinTreeNode*& b, bool ausklammern)
{
    if (gesund())
        rechtsAssoziierenVereinfachen(b, ausklammern);
    if (gesund())
        operandenOrdnen(b);
    if (gesund())
        vereinfachen(b);
}

void TSimpTermTree::vereinfachen(TBinTreeNode*& b)
{
    if (b == nullptr)
        return;
    const TZaehler lauf(laufTiefe_);
    const TFehlerfreiPruefen fehlerfreiPruefen(*this);
    if (option.quotientInProduktVerwandeln)
        inProduktUmwandeln(b, true);
    vereinfachenWalk(b);
}

void TSimpTermTree::vereinfachenWalk(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (simpintern::hatOperanden(b->left))
        vereinfachenWalk(b->left);
    if (simpintern::hatOperanden(b->right))
        vereinfachenWalk(b->right);
    if (!fehlerfrei())
        return;
    switch (kind(b)) {
    case TKindOfToken::plus: summeVereinfachen(b); break;
    case TKindOfToken::minus: differenzVereinfachen(b); break;
    case TKindOfToken::mal: produktVereinfachen(b); break;
    case TKindOfToken::geteilt: quotientVereinfachen(b); break;
    case TKindOfToken::hoch: potenzVereinfachen(b); break;
    case TKindOfToken::klammerauf: funktionVereinfachen(b); break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Text of the term
// ---------------------------------------------------------------------------

std::string TSimpTermTree::getterm(const TBinTreeNode* b, bool inBruchUmwandeln,
                                   TZahlDarstellung zahlDarstellung)
{
    if (b == nullptr)
        return {};
    // Leaves and calls of them are shown as they are: no quotient to
    // convert, no polynomial part to reorder (a leaf is one already).
    if (nurAufrufeUndBlaetter(b) || anzeigeUnveraendert(b, inBruchUmwandeln))
        return gettermstring(b, zahlDarstellung);
    const TFehlerfreiPruefen fehlerfreiPruefen(*this);
    // A copy remembered for this subtree in this state (see
    // TAnzeigenMerken) is shown again, with the draws its conversions made.
    const auto form = static_cast<std::size_t>(zahlDarstellung == TZahlDarstellung::alsBruch ? 0
                                                                                             : 1);
    bool merkbar = false;
    if (anzeigenMerken_ > 0 && laufTiefe_ == 0 && (budgetLaeufe_ == 0 || !zuGrossGewesen_) &&
        gesund() && rekursionsTiefe_ < maxFixpunktTiefe) {
        anzeigeSchluessel_.clear();
        std::size_t knoten = maxFixpunktKnoten;
        merkbar = anzeigeSchluesselBilden(b, knoten);
        if (merkbar) {
            if (TAnzeige* a = bekannteAnzeige(inBruchUmwandeln)) {
                nachziehen(a->zuege);
                arbeitsSchritte_ += a->arbeit;
                if (a->richtungGelesen)
                    ++richtungGelesen_;
                if (!a->textGemacht[form]) {
                    a->text[form] = gettermstring(a->kopie.get(), zahlDarstellung);
                    a->textGemacht[form] = true;
                }
                return a->text[form];
            }
        }
    }
    const std::uint64_t unreinVorher = unreineSchritte_;
    const std::uint64_t zuegeVorher = zuege_;
    const std::uint64_t richtungVorher = richtungGelesen_;
    const std::uint64_t arbeitVorher = arbeitsSchritte_;
    const std::uint64_t zufallVorher = RandomErzeugt();
    const std::uint64_t fragenVorher = produktformFragen_;
    // Showing a term reports nothing: an error that a rule meets on the
    // display copy is not kept.
    const TError fehler = simpTermTreeError;
    TBinTreeNode* c = nullptr;
    std::string text;
    bool vollstaendig = false;
    try {
        c = b->copy();
        if (inBruchUmwandeln)
            inQuotientenUmwandeln(c, TExponentenTyp::negativGanz);
        umordnen(c);
        text = gettermstring(c, zahlDarstellung);
        vollstaendig = true;
    } catch (const std::bad_alloc&) {
        text.clear();
    }
    // (under a budget only copies that can be taken there are kept)
    const bool ohneGedaechtnis = zuege_ == zuegeVorher && RandomErzeugt() == zufallVorher &&
                                 produktformFragen_ == fragenVorher;
    if (merkbar && vollstaendig && c != nullptr && unreineSchritte_ == unreinVorher && gesund() &&
        (budgetLaeufe_ == 0 || ohneGedaechtnis)) {
        TAnzeige a;
        a.zustand = passZustand(TSchritt::anzeige);
        a.richtungGelesen = richtungGelesen_ != richtungVorher;
        a.richtung = rueckwaerts;
        a.inBruchUmwandeln = inBruchUmwandeln;
        a.imBudget = budgetLaeufe_ > 0;
        a.ohneGedaechtnis = ohneGedaechtnis;
        a.knotenGrenze = knotenGrenze_;
        a.arbeit = a.imBudget ? arbeitsSchritte_ - arbeitVorher : 0;
        a.zuege = zuege_ - zuegeVorher;
        a.schluessel = anzeigeSchluessel_;
        a.kopie.reset(c);
        c = nullptr;
        a.textGemacht[form] = true;
        a.text[form] = text;
        simpintern::ringAufnehmen(anzeigen_, naechsteAnzeige_, maxAnzeigen, std::move(a));
    }
    delete c;
    simpTermTreeError = fehler;
    return text;
}

bool TSimpTermTree::anzeigeSchluesselBilden(const TBinTreeNode* b, std::size_t& knoten)
{
    if (knoten == 0)
        return false;
    --knoten;
    // The text, a byte no text holds, and which operands follow; a node
    // without a text has no key.
    const std::string& text = knotenText(b);
    if (&text == &knotenText(nullptr))
        return false;
    anzeigeSchluessel_ += text;
    anzeigeSchluessel_ += '\0';
    anzeigeSchluessel_ += static_cast<char>('0' + (b->left != nullptr ? 1 : 0) +
                                            (b->right != nullptr ? 2 : 0));
    return (b->left == nullptr || anzeigeSchluesselBilden(b->left, knoten)) &&
           (b->right == nullptr || anzeigeSchluesselBilden(b->right, knoten));
}

TSimpTermTree::TAnzeige* TSimpTermTree::bekannteAnzeige(bool inBruchUmwandeln)
{
    const std::uint32_t zustand = passZustand(TSchritt::anzeige);
    const bool imBudget = budgetLaeufe_ > 0;
    for (TAnzeige& a : anzeigen_) {
        if (a.zustand != zustand || a.inBruchUmwandeln != inBruchUmwandeln ||
            a.imBudget != imBudget || (a.richtungGelesen && a.richtung != rueckwaerts) ||
            a.schluessel != anzeigeSchluessel_)
            continue;
        // (see TAnzeige)
        if (imBudget && (!a.ohneGedaechtnis || a.knotenGrenze != knotenGrenze_ ||
                         arbeitsSchritte_ + a.arbeit > arbeitsGrenze_))
            return nullptr;
        return &a;
    }
    return nullptr;
}

std::string TSimpTermTree::getterm(const TBinTreeNode* b, TZahlDarstellung zahlDarstellung)
{
    return getterm(b, true, zahlDarstellung);
}

std::string TSimpTermTree::getterm(TZahlDarstellung zahlDarstellung)
{
    return getterm(root, true, zahlDarstellung);
}

std::string TSimpTermTree::getterm(bool inBruchUmwandeln, TZahlDarstellung zahlDarstellung)
{
    return getterm(root, inBruchUmwandeln, zahlDarstellung);
}

bool TSimpTermTree::nurAufrufeUndBlaetter(const TBinTreeNode* b) const
{
    int schritte = 0;
    while (b != nullptr && ++schritte <= maxRekursionsTiefe) {
        if (b->left == nullptr)
            return b->right == nullptr && kind(b) != TKindOfToken::klammerauf;
        if (kind(b) != TKindOfToken::klammerauf || b->left->left != nullptr ||
            b->left->right != nullptr)
            return false;
        b = b->right;
    }
    return false;
}

// The display conversions of getterm leave b as it is when
// - (with inBruchUmwandeln) no node is one that inQuotientenUmwandeln
//   rewrites: a product with a quotient 1/v on the right or any quotient on
//   the left, a quotient of or by a quotient, a power with a negative
//   number as exponent; its walk changes a node only after its operands,
//   so where no node qualifies in b, none does on the way;
// - every polynomial part that the walk of umordnen meets is a monomial
//   that operandenOrdnen keeps: a leaf, a power of two leaves, or a number
//   times such a leaf or power. There only kommtVor of numbers, constants,
//   variables and such powers is asked, which reads the nodes and nothing
//   else, and no answer makes these nodes move: a power never exchanges
//   its operands, a number on the left of a product keeps its place and
//   nothing else comes before a number.
// Anything else (and trees deeper than the walk here looks) takes the way
// through the copy.
namespace {

constexpr int maxAnzeigeTiefe = 200;

bool einfachesBlatt(const TSimpTermTree& t, const TBinTreeNode* b)
{
    if (b == nullptr || b->left != nullptr || b->right != nullptr)
        return false;
    const TKindOfToken k = t.kind(b);
    return k == TKindOfToken::ganzeZahl || k == TKindOfToken::kommaZahl ||
           k == TKindOfToken::variable || k == TKindOfToken::konstante;
}

bool einfachePotenz(const TSimpTermTree& t, const TBinTreeNode* b)
{
    return b != nullptr && t.kind(b) == TKindOfToken::hoch && einfachesBlatt(t, b->left) &&
           einfachesBlatt(t, b->right);
}

bool bleibendesMonom(const TSimpTermTree& t, const TBinTreeNode* b)
{
    if (einfachesBlatt(t, b) || einfachePotenz(t, b))
        return true;
    long double z = 0;
    return b != nullptr && t.kind(b) == TKindOfToken::mal && b->left != nullptr &&
           b->left->left == nullptr && b->left->right == nullptr && t.istZahl(b->left, z) &&
           (einfachesBlatt(t, b->right) || einfachePotenz(t, b->right));
}

} // namespace

bool TSimpTermTree::keinQuotientZuBilden(const TBinTreeNode* b, int tiefe) const
{
    if (b == nullptr || b->left == nullptr)
        return true;
    if (tiefe > maxAnzeigeTiefe)
        return false;
    if (!keinQuotientZuBilden(b->left, tiefe + 1) || !keinQuotientZuBilden(b->right, tiefe + 1))
        return false;
    const TBinTreeNode* L = b->left;
    const TBinTreeNode* R = b->right;
    if (R == nullptr)
        return true;
    long double e = 0;
    switch (kind(b)) {
    case TKindOfToken::mal:
        return !(kind(R) == TKindOfToken::geteilt && tokenIst(R->left, "1")) &&
               kind(L) != TKindOfToken::geteilt;
    case TKindOfToken::geteilt:
        return kind(L) != TKindOfToken::geteilt && kind(R) != TKindOfToken::geteilt;
    case TKindOfToken::hoch: return !istNegativeZahl(R, e);
    default: return true;
    }
}

TSimpTermTree::TAnzeigeStand TSimpTermTree::bleibtBeimUmordnen(const TBinTreeNode* n,
                                                               int tiefe) const
{
    if (n == nullptr)
        return {true, true};
    if (tiefe > maxAnzeigeTiefe)
        return {false, false};
    const TKindOfToken k = kind(n);
    const bool summe = k == TKindOfToken::plus || k == TKindOfToken::minus;
    if (n->left == nullptr && n->right == nullptr)
        // a leaf the walk takes for a polynomial stays unless it is a sign
        return {k != TKindOfToken::klammerauf, !summe};
    const TAnzeigeStand links = bleibtBeimUmordnen(n->left, tiefe + 1);
    const TAnzeigeStand rechts = bleibtBeimUmordnen(n->right, tiefe + 1);
    // the node tests of isPolynom
    bool polynomForm = links.polynomForm && rechts.polynomForm;
    std::int64_t exponent = 0;
    switch (k) {
    case TKindOfToken::klammerauf: polynomForm = false; break;
    case TKindOfToken::hoch:
        polynomForm = polynomForm && kind(n->left) == TKindOfToken::variable &&
                      istPositiveGanzeZahl(n->right, exponent);
        break;
    case TKindOfToken::geteilt:
        polynomForm = polynomForm && kind(n->left) == TKindOfToken::ganzeZahl &&
                      kind(n->right) == TKindOfToken::ganzeZahl;
        break;
    case TKindOfToken::mal: {
        const TKindOfToken kl = kind(n->left);
        const TKindOfToken kr = kind(n->right);
        polynomForm = polynomForm && kl != TKindOfToken::plus && kl != TKindOfToken::minus &&
                      kr != TKindOfToken::plus && kr != TKindOfToken::minus;
        break;
    }
    default: break;
    }
    // Such a monomial stays whether or not the walk takes it for a
    // polynomial: otherwise it goes on to its operands, leaves and powers
    // of leaves, which stay as well. Any other term that passes the node
    // tests may be taken for a polynomial and rearranged; one that fails
    // them is not, and the walk goes on to its operands.
    if (bleibendesMonom(*this, n))
        return {polynomForm, true};
    if (polynomForm)
        return {true, false};
    switch (k) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
    case TKindOfToken::hoch: return {false, links.bleibt && rechts.bleibt};
    case TKindOfToken::klammerauf: return {false, rechts.bleibt};
    default: return {false, true};
    }
}

bool TSimpTermTree::anzeigeUnveraendert(const TBinTreeNode* b, bool inBruchUmwandeln) const
{
    if (istRelationszeichen(b))
        return false;
    return (!inBruchUmwandeln || keinQuotientZuBilden(b, 0)) && bleibtBeimUmordnen(b, 0).bleibt;
}

void TSimpTermTree::umordnen(TBinTreeNode*& b)
{
    if (b == nullptr)
        return;
    if (istRelationszeichen(b)) {
        umordnenWalk(b->left);
        umordnenWalk(b->right);
    } else {
        umordnenWalk(b);
    }
}

void TSimpTermTree::umordnen()
{
    umordnen(root);
}

void TSimpTermTree::umordnen(TBinTreeNode*& b, char f)
{
    if (b == nullptr)
        return;
    if (istRelationszeichen(b)) {
        umordnenParameterWalk(b->left, f);
        umordnenParameterWalk(b->right, f);
    } else {
        umordnenParameterWalk(b, f);
    }
}

void TSimpTermTree::umordnen(char f)
{
    umordnen(root, f);
}

void TSimpTermTree::umordnenWalk(TBinTreeNode*& n)
{
    if (n == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (isPolynom(n)) {
        summandenUmkehren(n);
        return;
    }
    switch (kind(n)) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
    case TKindOfToken::hoch:
        umordnenWalk(n->left);
        umordnenWalk(n->right);
        break;
    case TKindOfToken::klammerauf: umordnenWalk(n->right); break;
    default: break;
    }
}

void TSimpTermTree::umordnenParameterWalk(TBinTreeNode*& n, char f)
{
    if (n == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    if (isParameterPolynom(n, f)) {
        parameterSummandenUmkehren(n, f);
        return;
    }
    switch (kind(n)) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
        umordnenParameterWalk(n->left, f);
        umordnenParameterWalk(n->right, f);
        break;
    case TKindOfToken::hoch:
    case TKindOfToken::klammerauf: umordnenParameterWalk(n->right, f); break;
    default: break;
    }
}

void TSimpTermTree::summandenUmkehren(TBinTreeNode*& n)
{
    parameterSummandenUmkehren(n, '\0');
}

// With f = '\0' this is summandenUmkehren; otherwise, in addition, the
// factor that holds f is put on the right of every product among the
// summands.
void TSimpTermTree::parameterSummandenUmkehren(TBinTreeNode*& n, char f)
{
    if (n == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    operandenOrdnen(n);
    if (n == nullptr)
        return;
    if (!istSummeOderDifferenz(kind(n))) {
        if (f != '\0')
            parameterFaktorenOrdnen(n, f);
        return;
    }
    // The chain is built the other way round from its own parts: every
    // node below n takes the new chain left of its summand; n is freed.
    auto summandNehmen = [this, f](TBinTreeNode*& summand) {
        TBinTreeNode* k = summand;
        summand = nullptr;
        if (f != '\0')
            parameterFaktorenOrdnen(k, f);
        return k;
    };
    TBinTreeNode* acc = summandNehmen(n->right);
    if (kind(n) == TKindOfToken::minus) {
        acc = knotenBauen(extendKnoten(-1), "*", acc);
        assOrdVer(acc);
    }
    TBinTreeNode* naechster = n->left;
    n->left = nullptr;
    while (naechster != nullptr && istSummeOderDifferenz(kind(naechster))) {
        TBinTreeNode* glied = naechster;
        naechster = glied->left;
        TBinTreeNode* summand = summandNehmen(glied->right);
        glied->left = acc;
        glied->right = summand;
        acc = glied;
    }
    acc = knotenBauen(acc, "+", summandNehmen(naechster));
    vereinfachen(acc);
    delete n;
    n = acc;
}

void TSimpTermTree::parameterFaktorenOrdnen(TBinTreeNode* summand, char f)
{
    if (summand == nullptr || kind(summand) != TKindOfToken::mal)
        return;
    TVarSet buchstaben;
    varCount(summand->left, buchstaben);
    if (buchstaben.contains(f))
        vertauschen(summand->left, summand->right);
    if (summand->right != nullptr && kind(summand->right) == TKindOfToken::hoch)
        parameterSummandenUmkehren(summand->right->left, f);
}
