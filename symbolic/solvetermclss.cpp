#include "symbolic/solvetermclss.h"
#include "symbolic/solvetermclss_regel.h"

#include "symbolic/rationalePolynome.h"

#include "core/baseClss.h"
#include "core/toleranz.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

// ---------------------------------------------------------------------------
// TLoesungMitOrdnung
// ---------------------------------------------------------------------------

TLoesungMitOrdnung* TLoesungMitOrdnung::copy() const
{
    return new TLoesungMitOrdnung(wert, prec, ordnung);
}

int TLoesungMitOrdnung::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* anderes = static_cast<const TLoesungMitOrdnung*>(tb);
    // prec is relative: two values within prec of their size are one
    // solution (0: only equal values).
    const long double abstand = std::fabs(wert - anderes->wert);
    if (abstand <= anderes->prec * std::max(std::fabs(wert), std::fabs(anderes->wert)))
        return 0;
    return toleranz::ordnung(wert, anderes->wert);
}

static_assert(TSolveTermTree::loesungsToleranz == loeserRegel::loesungsAbstand);

long double TSolveTermTree::loesungsToleranzBei(long double x)
{
    const long double t = loeserRegel::loesungsToleranz(x);
    return t > 0 ? t : std::numeric_limits<long double>::denorm_min();
}

// ---------------------------------------------------------------------------
// Construction, copy, errors
// ---------------------------------------------------------------------------

TSolveTermTree::TSolveTermTree(const std::string& s, const TOption& pOption, TImage* pImageTree,
                               TImage* pImageGraph2D)
    : TSimpTermTree(s, pOption, pImageTree, pImageGraph2D)
{
}

TSolveTermTree::~TSolveTermTree()
{
    delete ganzRationalerAnteil;
    delete gebrochenRationalerAnteil;
    delete alteGleichung;
}

TSolveTermTree* TSolveTermTree::copy() const
{
    auto* kopie = new TSolveTermTree(gettermstring(TZahlDarstellung::alsDezimalZahl), option,
                                     imageTree, image2D);
    if (root != nullptr)
        kopie->root = root->copy();
    kopie->varSetRecord = varSetRecord;
    kopie->loesungsVariable = loesungsVariable;
    kopie->parameter = parameter;
    return kopie;
}

std::string TSolveTermTree::solveErrorText(int number) const
{
    switch (number) {
    case 2: return "Es darf nur eine Variable vorkommen";
    case 3: return "Keine Gleichung vorhanden";
    case 7:
        return "Keine Zerlegung möglich - entweder konnten keine Nullstellen bestimmt werden oder "
               "der Term ist kein Polynom oder kein Produkt/Quotient von Polynomen (Grad nicht "
               "größer als " +
               allgemeinerZahlText(static_cast<long double>(gradDifferenz) + 1) +
               ") - evtl. Option \"Binomauflösen\" probieren";
    case 8:
        return "Es handelt sich nicht um einen gebrochen rationalen Term - evtl. unzulässige "
               "Exponenten";
    case 9:
        return "Die Nullstellen des Nenners sind verschieden, liegen aber zu dicht beieinander, um "
               "sie getrennt anzugeben - keine Partialbruchzerlegung möglich";
    case 15: return "Im Zähler und im Nenner muss genau eine Variable vorkommen";
    case 30:
        if (!definitionsBedingungen.empty() && loesungsVariable != '\0')
            return "Die Gleichung ist allgemeingültig für alle " + std::string(1, loesungsVariable) +
                   " mit " + bedingungenText();
        return "Die Gleichung ist allgemeingültig";
    case 40: return "Die Gleichung ist nicht lösbar";
    case 60: return "Unzulässiger Termtyp";
    case 100:
        return "Zähler- und Nennergrad dürfen sich nicht mehr als um " +
               allgemeinerZahlText(static_cast<long double>(gradDifferenz)) + " unterscheiden";
    case 101:
        return "Der Grad des Polynoms ist größer als " +
               allgemeinerZahlText(static_cast<long double>(gradDifferenz) + 1) +
               " - die Gleichung kann mit diesem Verfahren (Probieren und Polynomdivision) nicht "
               "gelöst werden";
    case 110:
        return "Durch Probieren wurde keine Nullstelle gefunden - die Gleichung kann mit diesem "
               "Verfahren nicht gelöst werden";
    case 150:
        return "Es ergeben sich mehr als 100 Teilflächen - verkleinern Sie das Intervall oder den "
               "Betrag des Steigungsfaktor im linearem Term";
    case 160:
        return "Es ergeben sich mehr als 100 Teilflächen - verkleinern Sie das Intervall oder den "
               "Betrag des Faktors vor ln oder vergrößern Sie den Abstand des Intervalls von 0";
    case 170:
        return "Es ergeben sich mehr als 100 Teilflächen - verkleinern Sie das Intervall oder den "
               "Betrag des Faktors vor e";
    case 190:
        return "Es ergeben sich zu viele periodische Lösungen - verkleinern Sie das Intervall";
    case 195:
        if (haeufungsStellen.empty())
            return "Im Intervall gibt es unendlich viele Lösungen, die sich an einer Stelle "
                   "häufen - wählen Sie ein Intervall, das diese Stelle nicht enthält";
        return "Im Intervall gibt es unendlich viele Lösungen: sie häufen sich bei " +
               stellenText(haeufungsStellen) + " - wählen Sie ein Intervall, das " +
               (haeufungsStellen.size() == 1 ? "diese Stelle" : "diese Stellen") +
               " nicht enthält";
    case 180: return "Exponentialfunktionen dürfen keine negative Basis haben";
    case 200: return "Alle nicht negativen Zahlen lösen die Gleichung";
    case 250: return "Alle negativen Zahlen und 0 lösen die Gleichung";
    case 260: return "Die Gleichung kann mit den Verfahren dieses Programms nicht gelöst werden";
    case 251: return "Es dürfen nicht mehr als 3 Terme ineinander verschachtelt sein";
    default: return {};
    }
}

std::string TSolveTermTree::ebenenFehlerText() const
{
    std::string text = TSimpTermTree::ebenenFehlerText();
    if (!text.empty())
        return text;
    return solveErrorText(solveTermTreeError.number);
}

void TSolveTermTree::resetError()
{
    TSimpTermTree::resetError();
    solveTermTreeError = TError{};
}

void TSolveTermTree::solveFehlerSetzen(int number)
{
    if (solveTermTreeError.number == 0)
        solveTermTreeError = TError{number, 0};
}

void TSolveTermTree::fehlerAusserBaufehlerLoeschen()
{
    // Errors of the parser (1 to 5, and a term nested too deeply) belong to
    // the built tree and must stay; evaluation errors are cleared.
    const TError baufehler = termTreeError;
    const bool behalten =
        (baufehler.number >= 1 && baufehler.number <= 5) || baufehler.number == fehlerZuTief;
    resetError();
    if (behalten)
        termTreeError = baufehler;
}

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

void TSolveTermTree::zeile(const std::string& text)
{
    if (schritteWeglassen)
        return;
    auto* z = new TString(text);
    if (!solveRegelliste.insertLast(z))
        delete z;
}

namespace {

// Whether b has more than grenze nodes (counted no further than that).
bool mehrKnotenAls(const TBinTreeNode* b, int& grenze)
{
    if (b == nullptr)
        return false;
    if (--grenze < 0)
        return true;
    return mehrKnotenAls(b->left, grenze) || mehrKnotenAls(b->right, grenze);
}

} // namespace

std::string TSolveTermTree::text(const TBinTreeNode* b)
{
    if (schritteWeglassen)
        return {};
    // Ordering the summands for the display compares each with each: for a
    // polynomial of degree 1000 multiplied out, one line took seconds. A
    // term larger than a simplification may work on is shown as it stands.
    int grenze = maxArbeitsKnoten;
    if (mehrKnotenAls(b, grenze))
        return gettermstring(b, zahlDarstellung);
    return getterm(b, zahlDarstellung);
}

std::string TSolveTermTree::formText(const TBinTreeNode* b)
{
    return getterm(b, zahlDarstellung);
}

std::string TSolveTermTree::summenGleichungsText(const TBinTreeNode* e, TZahlDarstellung zd)
{
    if (!umformungenAbkuerzen || knotenText(e->right) != "0" || !anzeigeOhneZuege(e->left))
        return getterm(e, zd);
    std::string links = getterm(e->left, zd);
    // (a text that could not be made is empty as a whole)
    if (links.empty())
        return links;
    return links + "=0";
}

std::string TSolveTermTree::zahlText(long double x) const
{
    // A typed value (a decimal of at most 15 digits, as a solution of
    // x-10^(-17)=0 is) is known exactly and never written as "0"; a
    // computed one that small is what rounding leaves of 0 and is.
    if (loeserRegel::istGetippt(x))
        return zahlToStrGenau(zahlDarstellung, x);
    return zahlToStr(zahlDarstellung, x);
}

namespace {

// Keeps the error state of every level of a tree and writes it back at the
// end of its lifetime.
class TFehlerstand {
public:
    explicit TFehlerstand(TError& term, TError& draw, TError& simp, TError& solve, bool& cancel)
        : term_(term), draw_(draw), simp_(simp), solve_(solve), cancel_(cancel),
          werte_{term, draw, simp, solve}, abgebrochen_(cancel)
    {
    }
    ~TFehlerstand()
    {
        term_ = werte_[0];
        draw_ = werte_[1];
        simp_ = werte_[2];
        solve_ = werte_[3];
        cancel_ = abgebrochen_;
    }
    TFehlerstand(const TFehlerstand&) = delete;
    TFehlerstand& operator=(const TFehlerstand&) = delete;

private:
    TError& term_;
    TError& draw_;
    TError& simp_;
    TError& solve_;
    bool& cancel_;
    TError werte_[4];
    bool abgebrochen_;
};

} // namespace

int TSolveTermTree::auswerten(const TBinTreeNode* b, long double x, long double& wert)
{
    const TFehlerstand stand(termTreeError, drawTermTreeError, simpTermTreeError,
                             solveTermTreeError, cancel);
    wert = treeValue(b, x);
    int fehler = 0;
    if (!noError())
        fehler = termTreeError.number != 0 ? termTreeError.number : -1;
    return fehler;
}

void TSolveTermTree::auswertenAnStellen(const TBinTreeNode* b, std::span<const long double> xs,
                                        std::span<long double> werte, std::span<int> fehler)
{
    const TFehlerstand stand(termTreeError, drawTermTreeError, simpTermTreeError,
                             solveTermTreeError, cancel);
    treeValues(b, xs, werte, fehler);
    // A point without an evaluation error fails when another level holds one
    // (auswerten gives -1 then).
    if (!noError() && termTreeError.number == 0)
        for (int& f : fehler)
            if (f == 0)
                f = -1;
}

void TSolveTermTree::loesungsVariableInit()
{
    const std::string v = onlyExistingVar();
    loesungsVariable = v.empty() ? '\0' : v[0];
}

bool TSolveTermTree::istBlattNull(const TBinTreeNode* b)
{
    return b != nullptr && b->left == nullptr && b->right == nullptr && knotenText(b) == "0";
}

namespace {

// Whether the left side b of an equation, a polynomial in the letter v
// read from the exact values of its numbers, one of which holds more digits
// than the solver's 80-bit values, has a multiple zero (its gcd with its
// derivative is no constant); nullopt where b cannot be read so.
std::optional<bool> exaktMehrfacheNullstelle(TTermTree& t, const TBinTreeNode* b, char v)
{
    rationalesPolynom::PolynomQ p;
    if (b == nullptr || v == '\0' || !rationalesPolynom::lesen(t, b, std::string(1, v), p))
        return std::nullopt;
    polynomQ::kuerzen(p);
    // (the solver's own degree limit bounds the work of the division chain)
    if (gradQ(p) < 2 || gradQ(p) > 10 || std::all_of(p.begin(), p.end(), vomLoeserGehalten))
        return std::nullopt;
    TPolynomQ a = p;
    TPolynomQ r = ableitungQ(p);
    while (gradQ(r) > 0) {
        TPolynomQ q;
        TPolynomQ rest;
        polynomQ::teilen(a, r, q, rest);
        polynomQ::kuerzen(rest);
        a = std::move(r);
        r = std::move(rest);
    }
    // a nonzero constant remainder: gcd 1; remainder 0: gcd a of degree >= 1
    return gradQ(r) != 0;
}

// b is read so and has no multiple zero. Its distinct zeros may then share
// an 80-bit value ((x-99999999999999999999)*(x-10^20)) without being one
// double zero.
bool exaktOhneMehrfacheNullstelle(TTermTree& t, const TBinTreeNode* b, char v)
{
    const std::optional<bool> mehrfach = exaktMehrfacheNullstelle(t, b, v);
    return mehrfach && !*mehrfach;
}

// Merges the solutions of the list that are one (loeserRegel::gleicheLoesung)
// where solutions of more digits than 80 bits were noted: two whose values
// are both known (exactly, or to far more digits than 80 bits hold) are one
// only where those values are equal, so that the simple root 1 of
// (x-1,00000000000000000002)^3*(x-1) stays beside the triple root of the
// same 80-bit value, and x = e beside x = e^1,00000000000000000002. A value
// listed without its exact one that is no short decimal is merged as
// before. done tells whether one was merged.
void genaueDoppelteEntfernen(TSolveTermTree& t, bool& done)
{
    done = false;
    struct TEintrag {
        long double wert;
        mpq_class q;
        bool rational;
        bool genau;
        // its exact value, or one to far more digits than 80 bits hold
        bool bekannt() const { return rational || genau; }
    };
    std::vector<TEintrag> eintraege;
    std::vector<bool> vergeben(t.genaueLoesungen.size(), false);
    for (int i = 0; i < t.loesungsListe.count(); ++i) {
        const auto* e = dynamic_cast<const TExtended*>(t.loesungsListe.getElemN(i));
        if (e == nullptr)
            return;
        const long double w = e->getValue();
        // A value listed without its exact one is the short decimal it
        // shows where it is one (x-1=0 lists 1); any other may be a
        // rounding.
        const std::optional<mpq_class> kurz = loeserRegel::getippterWert(w);
        TEintrag neu{w, kurz ? *kurz : binaerwert(w), kurz.has_value(), false};
        for (std::size_t j = 0; j < t.genaueLoesungen.size(); ++j)
            if (!vergeben[j] && t.genaueLoesungen[j].wert == w) {
                vergeben[j] = true;
                neu = {w, t.genaueLoesungen[j].q, t.genaueLoesungen[j].rational, true};
                break;
            }
        eintraege.push_back(std::move(neu));
    }
    std::vector<TEintrag> bleiben;
    for (TEintrag& e : eintraege) {
        const bool doppelt = std::any_of(bleiben.begin(), bleiben.end(), [&e](const TEintrag& b) {
            return loeserRegel::gleicheLoesung(b.wert, e.wert) && (!(b.bekannt() && e.bekannt()) || b.q == e.q);
        });
        if (doppelt)
            done = true;
        else
            bleiben.push_back(std::move(e));
    }
    if (!done)
        return;
    // in ascending order, appended: the ordered insertion puts a value in
    // front of one it counts as equal
    std::stable_sort(bleiben.begin(), bleiben.end(), [](const TEintrag& a, const TEintrag& b) {
        return a.wert < b.wert || (a.wert == b.wert && a.q < b.q);
    });
    t.loesungsListe.clear();
    t.genaueLoesungen.clear();
    for (const TEintrag& e : bleiben) {
        t.loesungsListe.insertLast(new TExtended(e.wert, TSolveTermTree::loesungsToleranzBei(e.wert)));
        if (e.genau)
            t.genaueLoesungen.push_back({e.wert, e.q, e.rational});
    }
}

bool istGleichung(const TBinTreeNode* b)
{
    return b != nullptr && TTermTree::knotenText(b) == "=";
}

} // namespace

// ---------------------------------------------------------------------------
// solve
// ---------------------------------------------------------------------------

void TSolveTermTree::solve(bool mitParameter, TZahlDarstellung darstellung)
{
    // The worked steps show the same equation many times: its text is made
    // once.
    const TAnzeigenMerken anzeigen(*this);
    // An equation with a parameter keeps its texts: its solutions are texts.
    const TSchritteWeglassen schritte(*this, !mitLoesungsweg && !mitParameter);
    // The many simplifications of one solution share the work limit: a
    // sum of ten fractions brought to one denominator took over a minute
    // in simplifications that each stayed within it. (Equations with a
    // parameter keep a limit for each: their long forms end without a
    // method after many short simplifications.)
    std::optional<TArbeitTeilen> arbeit;
    if (!mitParameter)
        arbeit.emplace(*this);
    // A fresh start: no error of an earlier run, no stale results, and no
    // squaring remembered from it.
    fehlerAusserBaufehlerLoeschen();
    quadriert = false;
    loesungsListe.clear();
    genaueLoesungen.clear();
    rueckLoesungen.clear();
    paramLoesungsListe.clear();
    ordnungsliste.clear();
    hilfOrdnungsliste.clear();
    parameterWerteListe.clear();
    exponentenFehler = false;
    sonderFall = TSonderfall::keinSonderfall;
    zahlDarstellung = darstellung;
    periodenSuchTiefe = 0;
    periodenSuchGleichungen = 0;
    periodenSucheAbgebrochen = false;
    untersuchteGleichungen = 0;
    gleichungsGrenzeErreicht = false;
    haeufungsStellen.clear();
    definitionsBedingungen.clear();
    // the equation as typed (the check by substitution reshapes alteGleichung)
    std::unique_ptr<TBinTreeNode> eingabe;

    if (root == nullptr) {
        if (noError())
            solveFehlerSetzen(fehlerKeineGleichung);
        return;
    }
    try {
        if (!mitParameter && noError()) {
            TVarSet buchstaben;
            const int anzahl = varCount(root, buchstaben);
            if (anzahl >= 2) {
                solveFehlerSetzen(fehlerZuVieleVariablen);
            } else if (anzahl == 1) {
                loesungsVariable = onlyExistingVar()[0];
            } else if (!istGleichung(root)) {
                solveFehlerSetzen(fehlerKeineGleichung);
            } else {
                aufNullUmformenUndVereinfachen(root, false);
                simplify(root->left);
                if (noError())
                    solveFehlerSetzen(knotenText(root->left) == "0" ? fehlerAllgemeingueltig
                                                                    : fehlerNichtLoesbar);
            }
        }
        if (!noError())
            return;

        delete alteGleichung;
        alteGleichung = root->copy();
        eingabe.reset(root->copy());
        if (!istGleichung(root)) {
            solveFehlerSetzen(fehlerKeineGleichung);
        } else {
            // (with a parameter no work is shared: its preparation, which
            // orders and factors the equation outside a simplification, has
            // a bound of its own; a product of forty factors in x-t took
            // minutes)
            if (mitParameter)
                begrenztAusfuehren(maxArbeitsSchritte, [this] { gleichungVorbereiten(true); });
            else
                gleichungVorbereiten(false);
            if (noError()) {
                if (mitParameter) {
                    loeseMitParameter(root->left);
                    if (gleichungsGrenzeErreicht) {
                        paramLoesungsListe.clear();
                        resetError();
                        simpFehlerSetzen(fehlerArbeitsGrenze);
                    } else if (noError()) {
                        parameterBedingungenPruefen(alteGleichung);
                    }
                } else {
                    const std::unique_ptr<TBinTreeNode> links(root->left != nullptr ? root->left->copy()
                                                                                      : nullptr);
                    untersucheGleichung(root->left, true);
                    if (gleichungsGrenzeErreicht && periodenSucheAbgebrochen && intervallLoesung) {
                        // (a search of periods gave up first: its message
                        // says what to do)
                        resetError();
                        periodenSucheAbgebrochenMelden();
                    } else if (gleichungsGrenzeErreicht) {
                        // The searches nested in it clear the errors of what
                        // they try: the work limit is set once they end, and
                        // the solutions found up to it are not all.
                        loesungsListe.clear();
                        hilfOrdnungsliste.clear();
                        genaueLoesungen.clear();
                        rueckLoesungen.clear();
                        haeufungsStellen.clear();
                        resetError();
                        simpFehlerSetzen(fehlerArbeitsGrenze);
                    } else {
                        if (periodenSucheAbgebrochen)
                            periodenSucheAbgebrochenMelden();
                        // Asked for the solutions in an interval, a list of some
                        // of endlessly many is no answer (an area in as many
                        // pieces is none); the solutions listed stay as examples.
                        if (intervallLoesung && !haeufungsStellen.empty() && noError())
                            solveFehlerSetzen(fehlerUnendlichVieleLoesungen);
                        ordnungenBestimmen();
                        bool doppelte = false;
                        // equal values of distinct exact zeros stay, each listed
                        if (loesungsListe.count() < 2 ||
                            !exaktOhneMehrfacheNullstelle(*this, links.get(), loesungsVariable)) {
                            if (genaueLoesungen.empty()) {
                                loesungsListe.clearDoubles(doppelte);
                            } else {
                                genaueDoppelteEntfernen(*this, doppelte);
                                // a multiple zero listed once, beside a zero of
                                // the same 80-bit value: (x-99999999999999999999)^2*(x-10^20)
                                if (!doppelte)
                                    doppelte = exaktMehrfacheNullstelle(*this, links.get(), loesungsVariable)
                                                   .value_or(false);
                            }
                        }
                        if (doppelte)
                            zeile("Es liegen mehrfache Nullstellen/Lösungen vor");
                        inQuotientenUmwandeln(root->left, TExponentenTyp::minusEins);
                        probeDurchfuehren();
                        ordnungenBereinigen();
                    }
                }
            }
        }
    } catch (const std::bad_alloc&) {
        simpFehlerSetzen(fehlerZuTief);
    }
    // Holding everywhere is said of the domain: where the equation as typed
    // is not defined everywhere (x/x=1 at 0), the places it leaves out.
    if (solveTermTreeError.number == fehlerAllgemeingueltig && !mitParameter && eingabe) {
        definitionsBedingungenBestimmen(eingabe.get());
        if (!definitionsBedingungen.empty())
            zeile("Die Gleichung ist allgemeingültig für alle " + std::string(1, loesungsVariable) +
                  " mit " + bedingungenText() + " (ihr Definitionsbereich)");
    }
    delete alteGleichung;
    alteGleichung = nullptr;
}

std::string TSolveTermTree::bedingungenText() const
{
    std::string t;
    for (std::size_t i = 0; i < definitionsBedingungen.size(); ++i) {
        if (i > 0)
            t += i + 1 == definitionsBedingungen.size() ? " und " : ", ";
        t += definitionsBedingungen[i];
    }
    return t;
}

void TSolveTermTree::periodenSucheAbgebrochenMelden()
{
    if (!intervallLoesung) {
        zeile("Wegen der Periodizität gibt es zu viele weitere Lösungen - angegeben sind die bis "
              "hier gefundenen");
        return;
    }
    // The solutions in the interval are incomplete, whatever the steps after
    // the search made of its error: none is listed as if they were all.
    if (TSimpTermTree::noError())
        solveTermTreeError = TError{fehlerZuVielePeriodischeLoesungen, 0};
    loesungsListe.clear();
    hilfOrdnungsliste.clear();
}

void TSolveTermTree::gleichungVorbereiten(bool mitParameter)
{
    aufNullUmformenUndVereinfachen(root, false);
    {
        const std::unique_ptr<TBinTreeNode> basis(basisEinerExponentialfunktion(root->left));
        if (basis != nullptr && !noError()) {
            meldung(getErrorText());
            return;
        }
    }
    zeile("Lösen der evtl. umgeformten Gleichung:");
    const std::string vorher =
        schritteWeglassen ? std::string() : gleichungsText(root, zahlDarstellung);
    zeile(vorher);
    if (istBlattNull(root->left)) {
        solveFehlerSetzen(fehlerAllgemeingueltig);
        return;
    }
    std::unique_ptr<TBinTreeNode> kopie;
    if (mitParameter) {
        potenzVerteilen(root->left);
        kopie.reset(teilbaumKopie(root->left));
    }
    gemeinsameFaktorenAusklammern(root->left);
    vereinfachen(root->left);
    if (mitParameter) {
        if (kind(root->left) != TKindOfToken::mal) {
            delete root->left;
            root->left = kopie.release();
        }
        potenzVerteilen(root->left);
    }
    const std::string nachher =
        schritteWeglassen ? std::string() : gleichungsText(root, zahlDarstellung);
    if (nachher != vorher)
        zeile("Versuchsweise Umformung und Ausklammern: " + nachher);
}

void TSolveTermTree::aufNullUmformenUndVereinfachen(TBinTreeNode*& t, bool ausgeben)
{
    if (!istGleichung(t))
        return;
    if (!istBlattNull(t->right)) {
        const std::string R = text(t->right);
        t->left = knotenBauen(t->left, "-", t->right);
        t->right = blattBauen("0");
        assOrdVer(t->left);
        if (ausgeben) {
            zeile("Subtraktion von " + R + " auf beiden Seiten der Gleichung");
            zeile("und ggf. Umformung:");
            zeile(text(t));
        }
    } else {
        // Without ausgeben the text only makes the draws of its making; a
        // text that makes none is not made.
        std::string vorher;
        if (ausgeben || !umformungenAbkuerzen || !vielleichtSummenGleichung(t) ||
            !anzeigeOhneZuege(t->left))
            vorher = text(t);
        assOrdVer(t->left);
        if (ausgeben) {
            const std::string nachher = text(t);
            if (nachher != vorher)
                zeile("Umformung: " + nachher);
        }
    }
}

bool TSolveTermTree::anzeigeOhneZuege(const TBinTreeNode* t) const
{
    using K = TKindOfToken;
    auto blattArt = [this](const TBinTreeNode* n) {
        return n != nullptr && n->left == nullptr && n->right == nullptr ? kind(n) : K::ende;
    };
    auto zahl = [&blattArt](const TBinTreeNode* n) {
        const K k = blattArt(n);
        return k == K::ganzeZahl || k == K::kommaZahl;
    };
    // the variable or a whole positive power of it
    auto potenz = [this, &blattArt](const TBinTreeNode* n) {
        if (n == nullptr)
            return false;
        if (n->left == nullptr)
            return blattArt(n) == K::variable;
        std::int64_t e = 0;
        return kind(n) == K::hoch && blattArt(n->left) == K::variable &&
               blattArt(n->right) == K::ganzeZahl && istPositiveGanzeZahl(n->right, e);
    };
    auto monom = [this, &zahl, &potenz](const TBinTreeNode* n) {
        if (n == nullptr)
            return false;
        if (n->left == nullptr)
            return zahl(n) || potenz(n);
        switch (kind(n)) {
        case K::hoch: return potenz(n);
        case K::mal: return zahl(n->left) && potenz(n->right);
        default: return false;
        }
    };
    for (int tiefe = 0; t != nullptr && tiefe <= maxTermTiefe; ++tiefe) {
        if (t->left == nullptr || kind(t) != K::plus)
            return monom(t);
        if (!monom(t->right))
            return false;
        t = t->left;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Multiplicities
// ---------------------------------------------------------------------------

namespace {

long double listenWert(TListe& liste, int i)
{
    const TBase* e = liste.getElemN(i);
    if (const auto* x = dynamic_cast<const TExtended*>(e))
        return x->getValue();
    if (const auto* l = dynamic_cast<const TLoesungMitOrdnung*>(e))
        return l->wert;
    return 0;
}

void sortiertEinfuegen(TSortListe& liste, TBase* element)
{
    if (!liste.insert(element))
        delete element;
}

} // namespace

void TSolveTermTree::ordnungenBestimmen()
{
    const int anzahl = loesungsListe.count();
    for (int i = 0; i < anzahl;) {
        const long double erster = listenWert(loesungsListe, i);
        int laenge = 1;
        while (i + laenge < anzahl &&
               loeserRegel::gleicheLoesung(erster, listenWert(loesungsListe, i + laenge)))
            ++laenge;
        sortiertEinfuegen(ordnungsliste, new TLoesungMitOrdnung(erster, loesungsToleranz, laenge));
        i += laenge;
    }

    const int hilfAnzahl = hilfOrdnungsliste.count();
    for (int i = 0; i < hilfAnzahl;) {
        const auto* erster = static_cast<const TLoesungMitOrdnung*>(hilfOrdnungsliste.getElemN(i));
        const long double wert = erster->wert;
        std::int64_t summe = erster->ordnung;
        int laenge = 1;
        while (i + laenge < hilfAnzahl) {
            const auto* naechster =
                static_cast<const TLoesungMitOrdnung*>(hilfOrdnungsliste.getElemN(i + laenge));
            if (!loeserRegel::gleicheLoesung(wert, naechster->wert))
                break;
            summe += naechster->ordnung;
            ++laenge;
        }
        const TLoesungMitOrdnung muster(wert, loesungsToleranz, 0);
        if (auto* eintrag = dynamic_cast<TLoesungMitOrdnung*>(ordnungsliste.findElem(&muster)))
            eintrag->ordnung += summe;
        i += laenge;
    }
}

void TSolveTermTree::ordnungenBereinigen()
{
    for (int i = ordnungsliste.count() - 1; i >= 0; --i) {
        const long double w = listenWert(ordnungsliste, i);
        const TExtended muster(w, loesungsToleranzBei(w));
        if (loesungsListe.findElem(&muster) == nullptr) {
            ordnungsliste.gotoN(i);
            ordnungsliste.deleteElem();
        }
    }
}
