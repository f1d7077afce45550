#include "symbolic/Inttermclss.h"
#include "symbolic/rationalePolynome.h"

#include "core/baseClss.h"
#include "platform/numbertext.h"
#include "platform/random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <optional>

namespace {

// The term is a quotient whose denominator of degree 2 has distinct zeros
// that the partial fractions cannot write apart (the algebra menu refuses
// it). Asked before the simplifier works on the term: in 80 bits it may
// merge such factors, (x-1/3)*(x-1/3-10^(-18)) into (x-1/3)^2, and so
// integrate another function.
bool nullstellenZuDicht(TIntTermTree& t)
{
    const TBinTreeNode* c = t.root;
    if (c == nullptr || t.kind(c) != TKindOfToken::geteilt || c->left == nullptr || c->right == nullptr)
        return false;
    rationalesPolynom::TNennerNullstellen nullstellen;
    rationalesPolynom::PolynomQ z;
    if (!rationalesPolynom::lesen(t, c->left, t.funktionsVariable, z) ||
        !rationalesPolynom::lesen(t, c->right, t.funktionsVariable, nullstellen.nenner) ||
        nullstellen.nenner.size() != 3 || rationalesPolynom::istNull(z) ||
        rationalesPolynom::loeserWegGenau(z, nullstellen.nenner))
        return false;
    nullstellen.variable = t.funktionsVariable;
    t.nennerNullstellenBestimmen(nullstellen);
    return nullstellen.art == rationalesPolynom::TNennerNullstellen::TArt::zuDicht;
}

using K = TKindOfToken;

TOption seitenOption()
{
    TOption o;
    o.trigPythagorasAnwenden = true;
    o.quotientInProduktVerwandeln = true;
    o.ausmultiplizieren = true;
    return o;
}

// The size of what the value of b at x is made of: the value with the
// roundings of its parts carried up to first order (a sum of the sizes of
// its summands, a function's slope times the size of its argument). A
// value far below its size has cancelled, and the evaluation may give it
// as 0. NaN where the term is not defined at x.
long double groesse(TTermTree& t, const TBinTreeNode* b, long double x)
{
    if (b == nullptr)
        return 0;
    const long double wert = t.treeValue(b, x);
    if (!t.noError() || !std::isfinite(wert)) {
        t.resetError();
        return std::numeric_limits<long double>::quiet_NaN();
    }
    const long double w = std::fabs(wert);
    if (b->left == nullptr && b->right == nullptr)
        return w;
    const auto teilWert = [&t, x](const TBinTreeNode* n) {
        if (n == nullptr)
            return 0.0L;
        const long double v = t.treeValue(n, x);
        const bool da = t.noError();
        t.resetError();
        return da ? v : std::numeric_limits<long double>::quiet_NaN();
    };
    switch (t.kind(b)) {
    case K::plus:
    case K::minus: return std::max(w, groesse(t, b->left, x) + groesse(t, b->right, x));
    case K::mal: return std::max(w, groesse(t, b->left, x) * groesse(t, b->right, x));
    case K::geteilt: {
        const long double z = teilWert(b->left);
        const long double n = std::fabs(teilWert(b->right));
        return std::max(w, groesse(t, b->left, x) / n + std::fabs(z) * groesse(t, b->right, x) / (n * n));
    }
    case K::hoch: {
        // d(a^c) = a^c * (c/a da + ln(a) dc)
        const long double a = std::fabs(teilWert(b->left));
        const long double c = std::fabs(teilWert(b->right));
        if (a == 0)
            return w;
        return w * (1 + c * groesse(t, b->left, x) / a +
                    std::fabs(std::log(a)) * groesse(t, b->right, x));
    }
    case K::klammerauf: {
        if (b->left == nullptr || b->right == nullptr)
            return w;
        // the slope of the function over the size of its argument
        const long double u = teilWert(b->right);
        const long double gu = groesse(t, b->right, x);
        const long double h = std::max(gu, std::fabs(u)) * 0x1p-24L;
        if (!std::isfinite(u) || !std::isfinite(gu) || h == 0)
            return w;
        long double steigung = 0;
        for (const long double v : {u - h, u + h}) {
            const long double fv = t.computeFunction(b->left, v);
            if (t.noError() && std::isfinite(fv))
                steigung = std::max(steigung, std::fabs(fv - wert) / h);
            t.resetError();
        }
        return w + steigung * gu;
    }
    default: return w;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Construction, copy, errors
// ---------------------------------------------------------------------------

TIntTermTree::TIntTermTree(const std::string& s, const std::string& fv, const TOption& pOption,
                           int maxAnzPartiell, TImage* pImageTree, TImage* pImageGraph2D)
    : TDiffTermTree(s, fv, pOption, pImageTree, pImageGraph2D), aktMaxAnzPartiell(maxAnzPartiell)
{
    // The rules simplify the same parts again and again (the factors and
    // remainders of partial integration, the quotients of the divisions).
    ganzeVereinfachungenMerken = true;
}

TIntTermTree::TIntTermTree(const std::string& s, const std::string& fv, TImage* pImageTree,
                           TImage* pImageGraph2D)
    : TIntTermTree(s, fv, seitenOption(), 3, pImageTree, pImageGraph2D)
{
}

TIntTermTree::TIntTermTree(const std::string& s, const std::string& fv, const TOption& /*pOption*/,
                           TImage* pImageTree, TImage* pImageGraph2D)
    : TIntTermTree(s, fv, TOption{}, 3, pImageTree, pImageGraph2D)
{
}

TIntTermTree::~TIntTermTree() = default;

TIntTermTree* TIntTermTree::copy() const
{
    auto* k = new TIntTermTree(gettermstring(TZahlDarstellung::alsDezimalZahl), funktionsVariable,
                               option, aktMaxAnzPartiell, imageTree, image2D);
    if (root != nullptr)
        k->root = root->copy();
    k->varSetRecord = varSetRecord;
    k->loesungsVariable = loesungsVariable;
    k->genaueQuotienten = genaueQuotienten;
    return k;
}

std::string TIntTermTree::intErrorText(int number) const
{
    switch (number) {
    case 1: return "Es muss eine Variable festgelegt werden, nach der aufgeleitet werden soll";
    case 2: return "Unzulässiger Variablenname";
    case 3: return "Die Eulersche Zahl e kann nicht als Variable benutzt werden";
    case 4: return "Kein Term vorhanden";
    case 5: return "Es kann nur ein Term und keine Gleichung aufgeleitet werden";
    case 6:
        if (koeffizientZuKlein)
            return "Keine Aufleitung möglich: Eine Zahl der Rechnung ist nicht 0, ist aber dem "
                   "Betrag nach zu klein, als dass das Programm sie noch sicher von 0 unterscheiden "
                   "könnte";
        if (aktMaxAnzPartiell == 9)
            return "Keine Aufleitung möglich - evtl. verschiedene Optionen ausprobieren: "
                   "vorhandene Formvariable entfernen, Definition sinh/cosh verwenden";
        return "Keine Aufleitung möglich - evtl. verschiedene Optionen ausprobieren: vorhandene "
               "Formvariable entfernen, maximale Anzahl der Iterationsschritte bei der partiellen "
               "Integration erhöhen, Definition sinh/cosh verwenden";
    case 7: return "Funktionen der Form x^x oder ähnlich können nicht aufgeleitet werden";
    case 9: return "Mit diesem Funktionsargument ist keine Aufleitung möglich";
    case 11:
        return "Keine Aufleitung möglich: Die Nullstellen des Nenners sind verschieden, liegen aber zu "
               "dicht beieinander, um sie getrennt anzugeben - keine Partialbruchzerlegung möglich";
    case 10:
        return "Die Versuche mit der partiellen Integration und der Integration durch "
               "Substitution waren erfolglos- evtl. verschiedene Optionen ausprobieren: "
               "vorhandene Formvariable entfernen, maximale Anzahl der Iterationsschritte bei "
               "der partiellen Integration erhöhen, Definition sinh/cosh verwenden";
    case 20:
        return "Da für die Integration durch Substitution eine Variable benötigt wird, muss aus "
               "dem Term eine Formvariable (a bis d; f bis z) entfernt werden";
    case 30: return "Die Absolut-Funktion/Signum-Funktion darf nicht als innere Funktion vorkommen";
    case 40:
        return "Der Term enthält zu viele Elemente - mehr als " +
               allgemeinerZahlText(static_cast<long double>(maxKnoten));
    case 50: return "Eine Aufleitung dieser Funktion ist mit diesem Programm nicht möglich";
    case 100:
        return "Es liegt eine unglückliche Wahl der Teilfunktionen bei der partiellen Integration "
               "vor";
    default: return {};
    }
}

std::string TIntTermTree::ebenenFehlerText() const
{
    std::string text = TDiffTermTree::ebenenFehlerText();
    if (!text.empty())
        return text;
    text = intErrorText(intTermTreeError.number);
    if (!text.empty() && umformungsfehler)
        text += ". Evtl. führte eine Umformung zu einem nicht definierten Term";
    return text;
}

bool TIntTermTree::noError() const
{
    const bool ergebnis = TDiffTermTree::noError() && intTermTreeError.number == 0;
    if (diffTermTreeError.number == fehlerFunktionsargument)
        intFehler(fehlerFunktionsargument);
    return ergebnis;
}

void TIntTermTree::resetError()
{
    TDiffTermTree::resetError();
    intTermTreeError = TError{};
}

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

void TIntTermTree::koeffizientZuKleinMelden()
{
    koeffizientZuKlein = true;
    intFehler(fehlerKeineAufleitung);
}

bool TIntTermTree::stammfunktionPasst(const TBinTreeNode* f, const TBinTreeNode* F)
{
    if (f == nullptr || F == nullptr)
        return false;
    TTermTree integrand(text(f));
    integrand.build();
    TDiffTermTree ableitung(text(F), funktionsVariable, option);
    ableitung.mitLoesungsweg = false;
    ableitung.build();
    if (!integrand.noError() || !ableitung.noError())
        return false;
    ableitung.derive(TZahlDarstellung::alsDezimalZahl);
    if (!ableitung.noError())
        return false;
    // Positions at every scale, so that a summand that rules only for tiny
    // or huge x is weighed where it rules.
    for (const long double skala : {1e-30L, 1e-20L, 1e-12L, 1e-6L, 1.0L, 1e6L, 1e12L, 1e20L, 1e30L})
        for (const long double s : {0.3L, 0.7L, 1.3L, 2.1L, -0.45L, -1.7L}) {
            const long double x = s * skala;
            const long double soll = integrand.treeValue(x);
            const bool sollDa = integrand.noError() && std::isfinite(soll);
            integrand.resetError();
            const long double ist = ableitung.treeValue(x);
            const bool istDa = ableitung.noError() && std::isfinite(ist);
            ableitung.resetError();
            if (!sollDa || !istDa)
                continue;
            const long double abstand = std::fabs(ist - soll);
            if (abstand <= 1e-7L * std::max(std::fabs(ist), std::fabs(soll)))
                continue;
            // Where the derivative is far below the size of its parts (the
            // summands of 10^(-20)*(1-cos(2*x))/2 at x = 10^(-30)), its
            // value has cancelled; the two agree when they lie within the
            // rounding of those parts.
            const long double teile =
                groesse(integrand, integrand.root, x) + groesse(ableitung, ableitung.root, x);
            if (!(abstand <= 1e-12L * teile))
                return false;
        }
    return true;
}

bool TIntTermTree::teilOhneVariable(bool mitX, const TBinTreeNode* F)
{
    if (F == nullptr || !mitX || enthaeltX(F))
        return false;
    koeffizientZuKleinMelden();
    return true;
}

void TIntTermTree::regelZeile(std::string zeile)
{
    auto* z = new TString(std::move(zeile));
    if (!intRegelliste.insertLast(z))
        delete z;
}

void TIntTermTree::zeilenEntfernen(int anzahl)
{
    // The tail is cut off at once (removing the last line one by one walks
    // the list from its head every time); the cursor stands at the end
    // afterwards either way.
    if (intRegelliste.count() > anzahl)
        delete intRegelliste.cutLast(anzahl);
}

bool TIntTermTree::enthaeltToken(const TBinTreeNode* b, const std::string& token)
{
    if (b == nullptr)
        return false;
    if (token.empty()) {
        const TString muster(token);
        return b->lookUp(&muster) != nullptr;
    }
    // What lookUp finds, compared in place: a node whose value is a text
    // equal to the token (knotenText is empty for any other value).
    while (b != nullptr) {
        if (tokenIst(b, token))
            return true;
        if (b->left != nullptr && enthaeltToken(b->left, token))
            return true;
        b = b->right;
    }
    return false;
}

bool TIntTermTree::enthaeltX(const TBinTreeNode* b) const
{
    return !funktionsVariable.empty() && enthaeltToken(b, funktionsVariable);
}

bool TIntTermTree::istAufruf(const TBinTreeNode* b)
{
    return b != nullptr && tokenIst(b, "(");
}

bool TIntTermTree::langeZahlEnthalten(const TBinTreeNode* b)
{
    return blattFinden(b, [](const TBinTreeNode* n) { return langeZahl(knotenText(n)); });
}

bool TIntTermTree::ungehalteneZahlEnthalten(const TBinTreeNode* b, bool mitGerechneten)
{
    return blattFinden(b, [mitGerechneten](const TBinTreeNode* n) {
        const std::string& text = knotenText(n);
        if (!langeZahl(text) || (!mitGerechneten && gerechnetMarkiert(n)))
            return false;
        const std::optional<mpq_class> q = exakterBruch(text);
        return q && binaerwert(gerundet(*q)) != *q;
    });
}

bool TIntTermTree::istPotenz(const TBinTreeNode* b) const
{
    return b != nullptr && kind(b) == K::hoch;
}

void TIntTermTree::ergebnisZeile(const std::string& integrand, const TBinTreeNode* ergebnis)
{
    // With ln in abs, the line shows the antiderivative as the result does.
    if (lnBetragImText && ergebnis != nullptr) {
        TBinTreeNode* kopie = ergebnis->copy();
        lnBetragSetzen(kopie);
        const std::string t = text(kopie);
        delete kopie;
        regelZeile("Integral(" + integrand + ")" + dx() + " = " + t);
        return;
    }
    regelZeile("Integral(" + integrand + ")" + dx() + " = " + text(ergebnis));
}

TBinTreeNode* TIntTermTree::vereinfacht(TBinTreeNode* n)
{
    if (n != nullptr)
        simplify(n);
    return n;
}

bool TIntTermTree::neueVariable(std::string& v)
{
    for (char c = 'z'; c >= 'a'; --c) {
        if (c == 'e' || bezeichnerSet.contains(c))
            continue;
        v = std::string(1, c);
        bezeichnerSet.include(c);
        return true;
    }
    return false;
}

void TIntTermTree::variableFreigeben(const std::string& v)
{
    if (v.size() != 1)
        return;
    TVarSet rest;
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != v[0] && bezeichnerSet.contains(c))
            rest.include(c);
    bezeichnerSet = rest;
}

void TIntTermTree::lnBetragSetzen(TBinTreeNode*& b)
{
    if (b == nullptr || b->left == nullptr)
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    lnBetragSetzen(b->left);
    lnBetragSetzen(b->right);
    if (istAufruf(b) && kindOfFunction(b->left) == TKindOfFunction::ln &&
        !(istAufruf(b->right) && kindOfFunction(b->right->left) == TKindOfFunction::abs))
        b->right = aufrufBauen(TKindOfFunction::abs, b->right);
}

// ---------------------------------------------------------------------------
// integrate
// ---------------------------------------------------------------------------

bool TIntTermTree::eingabePruefen()
{
    // Errors of a failed build belong to the tree and stay: a tree that
    // did not parse is not integrated.
    fehlerAusserBaufehlerLoeschen();
    intTermTreeError = TError{};
    if (!noError())
        return false;
    int fehler = 0;
    const std::string& v = funktionsVariable;
    if (v.empty())
        fehler = fehlerKeineVariable;
    else if (v.size() > 1 || v[0] < 'a' || v[0] > 'z')
        fehler = fehlerVariablenName;
    else if (v == "e")
        fehler = fehlerEulerscheZahl;
    else if (root == nullptr)
        fehler = fehlerKeinTerm;
    else if (tokenIst(root, "="))
        fehler = fehlerGleichung;
    else if (varCount(bezeichnerSet) == 25)
        fehler = fehlerKeinBuchstabeFrei;
    else if (knotenBis(root, maxKnoten) > maxKnoten)
        fehler = fehlerZuVieleKnoten;
    intFehler(fehler);
    return fehler == 0;
}

void TIntTermTree::integrate(bool lnAbs, bool erstPartiell, TZahlDarstellung darstellung,
                             std::string& umgeformterTerm)
{
    umgeformterTerm.clear();
    zahlDarstellung = darstellung;
    zuerstPartiell = erstPartiell;
    lnBetragImText = lnAbs;
    partiellesAusgangsIntegral.reset();
    intRegelliste.clear();
    merkeFehlerNummer = 0;
    koeffizientZuKlein = false;
    nennerNullstellenZuDicht = false;
    umformungsfehler = false;
    if (!eingabePruefen())
        return;
    if (nullstellenZuDicht(*this)) {
        nennerNullstellenZuDicht = true;
        intFehler(fehlerNennerNullstellenZuDicht);
        return;
    }
    // The derivatives the rules form write their lines there; they are not
    // shown and must not pile up.
    diffRegelListe.clear();

    // Factors made of typed numbers of more digits than 80 bits hold stay
    // exact in every simplification of the run and of the antiderivative
    // afterwards (1/1,00000000000000000002 is not 1).
    genaueQuotienten = genaueQuotienten || langeZahlEnthalten(root);
    getippteBruecheSammeln(root);

    const TArbeitsBudget budget(*this);
    // The rules show the same parts several times (the integrand in a
    // heading and a rule's line, a result in its line and as the answer).
    std::optional<TAnzeigenMerken> anzeigen;
    if (anzeigenMerkenNutzen)
        anzeigen.emplace(*this);
    std::unique_ptr<TBinTreeNode> startBaum(root->copy());
    try {
        // (a polynomial of the direct route written like its form shows as
        // its form; it is brought to it at once)
        TPolynomweg polynomweg = polynomwegVereinfachen(root, true);
        const std::string ausgangsText =
            polynomweg != TPolynomweg::keiner ? polynomwegAnzeige(root) : text(root);
        if (trigProduktErsetzen && trigProduktUmwandeln(root)) {
            startBaum.reset(root->copy());
            regelZeile("Es gilt " + ausgangsText + "=" + text(root));
        }
        gradGemeldet = false;
        loesungGefunden = false;
        gradMelden = true;

        bool erfolg[2] = {false, false};
        std::string umgeformt[2];
        std::unique_ptr<TBinTreeNode> ergebnis1;
        std::string text1;
        std::string text2;
        // the lines of the first attempt, up to its result
        int zeilen1 = 0;
        TErsterVersuch erster;
        // (the integrands of the direct route give no shorter result in
        // the second attempt, which is then left out)
        for (int versuch = 0; versuch < 2; ++versuch) {
            if (versuch == 1 && gradGemeldet)
                break;
            if (versuch == 1 && polynomweg != TPolynomweg::keiner && erfolg[0])
                break;
            partiellZaehler = 0;
            partiellGeloest = false;
            zuerstPartiell = erstPartiell;
            substZaehler = 0;
            if (versuch == 0) {
                // (a plain polynomial in x takes the direct route, which
                // leaves it as the simplification would; it has no power
                // of a sum to expand)
                if (polynomweg == TPolynomweg::keiner)
                    polynomweg = polynomwegVereinfachen(root);
                if (polynomweg == TPolynomweg::keiner) {
                    if (binomAufloesen(root))
                        option.binomAufloesen = true;
                    simplify();
                }
                umformungsfehler = simpTermTreeError.number != 0;
            } else {
                resetError();
                vereinfachen(root);
                inQuotientenUmwandeln(root, TExponentenTyp::minusEins);
                if (!umformungsfehler)
                    umformungsfehler = simpTermTreeError.number != 0;
            }
            const std::string t =
                polynomweg == TPolynomweg::polynom ? polynomwegAnzeige(root) : text(root);
            if (t != ausgangsText)
                umgeformt[versuch] = t;
            // (a repeated second attempt loses to the first, whose lines
            // are kept without the heading it would add)
            if (versuch == 1 && erfolg[0] && zweiterVersuchWiederholt(erster))
                break;
            regelZeile((t != ausgangsText ? "Umformung und Aufleiten von " : "Aufleiten von ") + t +
                       ":");
            const bool bereit = noError() && root != nullptr;
            if (versuch == 0 && bereit && polynomweg == TPolynomweg::keiner)
                ersterVersuchBeginnt(erster);
            polynomwegLaeuft = polynomweg != TPolynomweg::keiner && versuch == 0;
            if (polynomwegLaeuft)
                polynomwegTexte.emplace_back(root, t);
            // an antiderivative without x belongs to an integrand that is 0
            const bool mitX = bereit && enthaeltX(root);
            TBinTreeNode* ergebnis = bereit ? integriere(root) : nullptr;
            polynomwegLaeuft = false;
            polynomwegTexte.clear();
            if (ergebnis != nullptr && noError() &&
                ((winzigeZahl(ergebnis) && !stammfunktionPasst(startBaum.get(), ergebnis)) ||
                 teilOhneVariable(mitX, ergebnis))) {
                if (!koeffizientZuKlein)
                    koeffizientZuKleinMelden();
                delete ergebnis;
                ergebnis = nullptr;
            }
            delete root;
            root = ergebnis;
            if (!noError() || root == nullptr) {
                delete root;
                root = startBaum->copy();
                continue;
            }
            erfolg[versuch] = true;
            if (versuch == 0) {
                // (the direct route has no second attempt to compare with)
                if (polynomweg == TPolynomweg::keiner) {
                    text1 = text(root);
                    // showing the result may draw too
                    erster.zufallDanach = RandomErzeugt();
                    erster.richtungGelesenDanach = reinheitsStand().richtung;
                }
                ergebnis1.reset(root);
                loesungGefunden = true;
                zeilen1 = intRegelliste.count();
                root = startBaum->copy();
            } else {
                text2 = text(root);
            }
        }
        if (gradGemeldet)
            erfolg[1] = false;
        umgeformterTerm = umgeformt[1];
        if (erfolg[0] && (!erfolg[1] || text1.size() <= text2.size())) {
            // the second attempt only appended lines
            zeilenEntfernen(zeilen1);
            if (zeilen1 > 0)
                intRegelliste.gotoN(zeilen1 - 1);
            else
                intRegelliste.reset();
            umgeformterTerm = umgeformt[0];
            delete root;
            root = ergebnis1.release();
        } else if (!erfolg[1]) {
            delete root;
            root = startBaum->copy();
        }
        if (erfolg[0] || erfolg[1]) {
            resetError();
        } else {
            if (merkeFehlerNummer != 0)
                intFehler(merkeFehlerNummer);
            if (koeffizientZuKlein) {
                resetError();
                intFehler(fehlerKeineAufleitung);
            }
            if (nennerNullstellenZuDicht) {
                resetError();
                intFehler(fehlerNennerNullstellenZuDicht);
            }
            if (intTermTreeError.number == 0)
                intFehler(fehlerNichtMoeglich);
            umgeformterTerm.clear();
        }
        if (root != nullptr && lnAbs)
            lnBetragSetzen(root);
    } catch (const std::bad_alloc&) {
        polynomwegLaeuft = false;
        polynomwegTexte.clear();
        delete root;
        root = startBaum.release();
        simpFehlerSetzen(fehlerZuTief);
    }
    partiellesAusgangsIntegral.reset();
}

void TIntTermTree::ersterVersuchBeginnt(TErsterVersuch& v)
{
    v.term.aufnehmen(*this, root);
    v.option = option;
    v.bezeichner = bezeichnerSet;
    v.richtung = richtungNachLauf();
    v.drittesPotenzGesetz = drittesPotenzGesetzAnwenden;
    v.abgebrochen = cancel;
    v.zufall = RandomErzeugt();
    v.richtungGelesen = reinheitsStand().richtung;
    gradPruefungZuege = 0;
    gradPruefungFehler = false;
}

bool TIntTermTree::zweiterVersuchWiederholt(const TErsterVersuch& v)
{
    // The state the rules read: the term, the switches, the letters taken,
    // the direction of the passes (unless the first attempt never read it)
    // and a clean error state.
    const bool richtungGleich =
        richtungNachLauf() == v.richtung || v.richtungGelesenDanach == v.richtungGelesen;
    if (!wiederholungAuslassen || !noError() || root == nullptr || gradPruefungFehler ||
        !(option == v.option) || !(bezeichnerSet == v.bezeichner) || !richtungGleich ||
        drittesPotenzGesetzAnwenden != v.drittesPotenzGesetz || cancel != v.abgebrochen ||
        !v.term.identisch(root))
        return false;
    RandomUeberspringen(v.zufallDanach - v.zufall - gradPruefungZuege);
    return true;
}

// ---------------------------------------------------------------------------
// The dispatcher
// ---------------------------------------------------------------------------

TBinTreeNode* TIntTermTree::integriere(TBinTreeNode*& b)
{
    if (b == nullptr || koeffizientZuKlein || nennerNullstellenZuDicht) {
        intFehler(nennerNullstellenZuDicht ? fehlerNennerNullstellenZuDicht : fehlerKeineAufleitung);
        return nullptr;
    }
    // Every rule comes back here: the depth of the rules is the depth of
    // this recursion, bounded like the simplifier's walks.
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return nullptr;
    return integriereMitTiefe(b);
}

TBinTreeNode* TIntTermTree::integriereMitTiefe(TBinTreeNode*& b)
{
    if (!enthaeltX(b))
        return integriereKonstante(b);
    // (a polynomial of the direct route holds no root)
    if (!polynomwegLaeuft) {
        const std::string t0 = text(b);
        if (wurzelErsetzen(b, false))
            regelZeile("Zunächst werden Wurzeln als Potenz geschrieben: " + t0 + "=" + text(b));
    }

    switch (kind(b)) {
    case K::ganzeZahl:
    case K::kommaZahl:
    case K::konstante: return integriereKonstante(b);
    case K::variable:
        if (istFormvariable(b))
            return integriereKonstante(b);
        return polynomwegLaeuft ? polynomwegVariable() : integriereVariable();
    case K::plus:
    case K::minus: return summenRegel(b);
    case K::mal: {
        TBinTreeNode* ergebnis = polynomwegLaeuft ? polynomwegProdukt(b) : nullptr;
        if (ergebnis != nullptr)
            return ergebnis;
        ergebnis = faktorRegel(b);
        if (ergebnis != nullptr)
            return ergebnis;
        resetError();
        if ((istPotenz(b->right) && tokenIst(b->right->right, "-1")) ||
            (istPotenz(b->left) && tokenIst(b->left->right, "-1")))
            ergebnis = rationaleFunktion(b);
        if (ergebnis != nullptr)
            return ergebnis;
        resetError();
        return integriereProdukt(b);
    }
    case K::geteilt: {
        TBinTreeNode* ergebnis = polynomwegLaeuft ? polynomwegKehrwert(b) : nullptr;
        if (ergebnis != nullptr)
            return ergebnis;
        ergebnis = quotientMitZahlFaktor(b);
        if (ergebnis != nullptr)
            return ergebnis;
        resetError();
        ergebnis = rationaleFunktion(b);
        if (ergebnis != nullptr)
            return ergebnis;
        resetError();
        inProduktUmwandeln(b, false);
        if (b != nullptr && kind(b) == K::mal && tokenIst(b->left, "1"))
            rechtenTeilbaumHochziehen(b);
        if (b == nullptr || kind(b) == K::geteilt) {
            // no product form: the quotient would come back here unchanged
            intFehler(fehlerKeineAufleitung);
            return nullptr;
        }
        return integriere(b);
    }
    case K::hoch:
    case K::klammerauf: {
        if (polynomwegLaeuft) {
            if (TBinTreeNode* ergebnis = polynomwegPotenz(b, polynomwegText(b)))
                return ergebnis;
            if (TBinTreeNode* ergebnis = polynomwegLinearePotenz(b))
                return ergebnis;
        }
        if (tokenIst(b->left, "abs"))
            return absRegel(b);
        if (TBinTreeNode* ergebnis = lnBetragIntegral(b))
            return ergebnis;
        if (TBinTreeNode* ergebnis = betragPotenzIntegral(b))
            return ergebnis;
        if (!noError())
            return nullptr;
        if (tokenIst(b->left, "sign"))
            return signRegel(b);
        std::unique_ptr<TBinTreeNode> divisor;
        std::unique_ptr<TBinTreeNode> innen;
        const TArcusForm form = arcusFormErkennen(b, divisor, innen);
        if (form != TArcusForm::keine)
            return arcusStammfunktion(form, std::move(divisor), std::move(innen));
        resetError();
        TBinTreeNode* ergebnis = wurzelIntegral(b);
        if (ergebnis != nullptr || !noError())
            return ergebnis;
        using Regel = TBinTreeNode* (TIntTermTree::*)(TBinTreeNode*&);
        for (Regel regel : {&TIntTermTree::kehrwertWinkelfunktion, &TIntTermTree::kehrwertCosh,
                            &TIntTermTree::arcusVonKehrwert, &TIntTermTree::quadratWinkelfunktion,
                            &TIntTermTree::lineareVerkettung}) {
            ergebnis = (this->*regel)(b);
            if (ergebnis != nullptr)
                return ergebnis;
        }
        if (noError() && istPotenz(b) && tokenIst(b->right, "-1"))
            return rationaleFunktion(b);
        return nullptr;
    }
    default: return nullptr;
    }
}
