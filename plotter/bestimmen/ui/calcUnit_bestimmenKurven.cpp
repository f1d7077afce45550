// The tasks of the function-determination tab beyond polynomials, fits and
// splines: Taylor polynomials, linear differential equations, loci,
// spirals, Bezier curves, clothoids and the cloverleaf.

#include "plotter/bestimmen/ui/calcUnit_bestimmen.h"

#include "calculus/analysisUnit.h"
#include "calculus/diffUnit.h"
#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/konstanteEingabe.h"
#include "core/mathscanclss.h"
#include "linalg2d/punktRecords.h"
#include "linalg2d/ui/matrixTab.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/bestimmen/bestimmenKurven.h"
#include "plotter/bestimmen/bestimmenPlotterPartner.h"
#include "plotter/bestimmen/bestimmenRechnung.h"
#include "plotter/bestimmen/ui/bestimmenTab.h"
#include "plotter/ui/Plotter2D.h"
#include "symbolic/Inttermclss.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <cmath>
#include <cstdint>
#include <numbers>

using R = TBestimmenRechnung;
using A = TAlgorithmenArt;

namespace {

// The number format handed to gettermstring wherever this code turns a tree back into text, both
// for result fields and for term strings passed on to TBestimmenRechnung.
constexpr auto dezimal = TZahlDarstellung::alsDezimalZahl;

// fromStdString decodes UTF-8, so the umlauts in results and memo lines come out right only for
// UTF-8 strings.
QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// The widget is looked up by name and type on each call, so a name written here must match the one
// the tab gives the widget.
std::string text(const TBestimmenTab& tab, const char* edit)
{
    return tab.element<TLabeledEdit>(edit)->text().toStdString();
}

void setzen(TBestimmenTab& tab, const char* edit, const std::string& s)
{
    tab.element<TLabeledEdit>(edit)->setText(q(s));
}

// QAbstractButton is the common base of check boxes and radio buttons, so one helper serves both.
bool an(const TBestimmenTab& tab, const char* knopf)
{
    return tab.element<QAbstractButton>(knopf)->isChecked();
}

// A constant from the edit; feld names it in the message, which selects
// the faulty part.
bool zahlLesen(TBestimmenTab& tab, const char* edit, const std::string& feld, long double& wert)
{
    // wert is written only on success. After a failure the caller's variable keeps its value,
    // which matters where a field of the tab is passed directly, as calcKlothoidenKleeblatt does.
    const TKonstantenEingabe e = konstanteLesen(text(tab, edit), feld);
    if (e.ok) {
        wert = e.wert;
        return true;
    }
    tab.meldung(e.meldung);
    tab.element<TLabeledEdit>(edit)->edit()->setSelection(e.auswahlStart, e.auswahlLaenge);
    tab.eingabeFehlerSetzen(true);
    return false;
}

// A built tree of the text in x; nullptr after the term engine's message.
// A run of letters before a bracket that names no function (lg(x), read as
// l*g*x) is refused with the reader's message: the task would otherwise
// take l and g for variables or parameters.
std::unique_ptr<TIntTermTree> termLesen(TBestimmenTab& tab, const std::string& s)
{
    auto t = std::make_unique<TIntTermTree>(s, "x");
    // The text is parsed here; noError and the scan for unknown functions say something about it
    // only afterwards.
    t->build();
    if (t->noError()) {
        const std::string unbekannt = t->mathScan.unbekannteFunktion();
        if (unbekannt.empty())
            return t;
        tab.meldung(TMathScan::unbekannteFunktionText(unbekannt));
        tab.eingabeFehlerSetzen(true);
        return nullptr;
    }
    tab.meldung(t->getErrorText());
    tab.eingabeFehlerSetzen(true);
    return nullptr;
}

// Row 1 of a two-column grid; false when a cell is no number.
bool bedingungLesen(const TBestimmenTab& tab, const char* gitter, TVektorR2& v)
{
    // cells takes the column first, then the row: column 0 holds x, column 1 the value. If x
    // cannot be read, y is not tried, so v may be used only when the result is true.
    auto* g = tab.element<TStringGrid>(gitter);
    return strToFloatOderTerm(g->cells(0, 1).toStdString(), v.x) &&
           strToFloatOderTerm(g->cells(1, 1).toStdString(), v.y);
}

// Replaces the whole content of the memo. An empty list just clears it, which calcOrtslinie uses
// to take its waiting line away again when it stops early.
void memoZeilen(TBestimmenTab& tab, const char* memo, const std::vector<std::string>& zeilen)
{
    auto* m = tab.element<QPlainTextEdit>(memo);
    m->clear();
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(m, q(z));
}

// Drawing a term needs both the analysis object, which does the drawing, and the plotter window it
// draws into. The callers return without a message when one of them is missing.
bool zeichnenBereit(TBestimmenTab& tab)
{
    return tab.analysis() != nullptr && tab.plotterFenster() != nullptr;
}

// The letters that occur in the term; the checks on permitted variables and parameters in calcDgl
// and calcOrtslinie work on this set.
TVarSet buchstaben(const TTermTree& t)
{
    TVarSet v;
    t.varCount(v);
    return v;
}

// The alphabetically first lower-case letter of the set apart from ohne, or '\0' when there is
// none. For {k, x} with ohne = 'x' the result is 'k'; for {x} alone it is '\0', which the callers
// read as "no parameter".
char ersterBuchstabe(const TVarSet& v, char ohne = '\0')
{
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != ohne && v.contains(c))
            return c;
    return '\0';
}

} // namespace

// ---- Taylor polynomials ---------------------------------------------------------------------

void TCalculatorBestimmen::calcTaylor(TBestimmenTab& tab)
{
    auto f = termLesen(tab, text(tab, "LabeledEditTaylor"));
    if (f == nullptr)
        return;
    long double stelle = 0;
    if (!zahlLesen(tab, "LabeledEditTaylorStuetzStelle", "\"Stützstelle\"", stelle))
        return;
    // A constant term is refused as well, since its count is 0. The variable need not be x.
    if (f->varCount() != 1) {
        tab.meldung(f->ablehnungsText("Der Funktionsterm muss genau eine Variable enthalten"));
        return;
    }
    // Whatever letter was typed becomes the function variable, and it must be set before the
    // expansion is asked for: taylorPolynom gets the tree but no separate variable name.
    f->funktionsVariable = f->onlyExistingVar();
    const std::string p = R::taylorPolynom(*f, tab.element<TSpinEdit>("SpinEditTaylorGrad")->value(), stelle);
    if (p.empty())
        return;
    // The text is shown as written: it is in its final form, and a reprint
    // of the tree would cut the digits of small coefficients.
    auto polynom = std::make_unique<TIntTermTree>(p, "x");
    // Drawing works on trees, so the text of the polynomial is parsed back into one.
    polynom->build();
    if (!polynom->noError()) {
        tab.meldung(polynom->getErrorText());
        return;
    }
    // Everything is stored only after the last check, so a failed run leaves the earlier pair of
    // function and polynomial together instead of mixing an old one with a new one.
    setzen(tab, "LabeledEditTaylorErgebnis", p);
    tab.taylor[0] = std::move(f);
    tab.taylor[1] = std::move(polynom);
    tab.bestimmenZeichnenMoeglich = true;
}

void TCalculatorBestimmen::zeichneTaylor(TBestimmenTab& tab)
{
    // The indices match those of tab.taylor: 0 is the function, 1 its Taylor polynomial.
    const bool zeichnen[2] = {an(tab, "CheckBoxTaylor"), an(tab, "CheckBoxTaylorPolynom")};
    if (!zeichnen[0] && !zeichnen[1]) {
        tab.meldung("Es wurde keine Funktion zum Zeichnen ausgewählt");
        return;
    }
    if (!zeichnenBereit(tab))
        return;
    for (int i = 0; i < 2; ++i)
        if (zeichnen[i] && tab.taylor[i] != nullptr)
            tab.analysis()->funktionsTermZeichnen(*tab.plotterFenster(), *tab.taylor[i], true, nullptr, A::normal);
}

// ---- linear differential equations -----------------------------------------------------------

void TCalculatorBestimmen::calcDgl(TBestimmenTab& tab)
{
    // Solves the first-order equation from the terms a(x) and b(x), the second-order one from two
    // constants read from the same two edits. The solution tree goes to the tab for zeichneDgl,
    // its text and up to four further texts into the result fields.
    const bool mitBedingung = an(tab, "RadioButtonDglJa");
    const char* const bedingungsFehler = "Ungültige Eingabe bei der Bedingung (x;f(x))";
    R::TDglTexte texte;
    // The old solution goes first, so after any early return zeichneDgl finds no tree and draws
    // nothing.
    tab.bestimmenTermTree.reset();
    if (an(tab, "RadioButtondglOrdnung1")) {
        std::string terme[2];
        const char* const edits[2] = {"LabeledEditdglAvonX", "LabeledEditdglBvonX"};
        const char* const fehler[2] = {"a(x) ist entweder konstant oder darf nur die Variable x enthalten",
                                       "b(x) ist entweder konstant oder darf nur die Variable x enthalten"};
        for (int i = 0; i < 2; ++i) {
            auto t = termLesen(tab, text(tab, edits[i]));
            if (t == nullptr)
                return;
            const TVarSet v = buchstaben(*t);
            // Permitted are no letter at all or x alone: 3 and 2*x pass, k fails because its one
            // letter is not x, and k*x fails because it has two.
            if (v.count() > 1 || (v.count() == 1 && !v.contains('x'))) {
                tab.meldung(fehler[i]);
                return;
            }
            terme[i] = t->gettermstring(dezimal);
        }
        // Stays empty when no condition is wanted and also when its cells cannot be read. In the
        // second case the message appears, but the equation is still solved, without a condition.
        std::optional<TVektorR2> bedingung;
        if (mitBedingung) {
            TVektorR2 b;
            if (bedingungLesen(tab, "StringGridDglBedingungf", b))
                bedingung = b;
            else
                tab.meldung(bedingungsFehler);
        }
        tab.bestimmenTermTree = R::dglLoesung1(terme[0], terme[1], tab.element<TSpinEdit>("SpinEditDglPartiell")->value(),
                                               bedingung, texte, tab.regelliste);
    } else {
        long double a = 0, b = 0;
        if (!zahlLesen(tab, "LabeledEditdglAvonX", "\"a\"", a) || !zahlLesen(tab, "LabeledEditdglBvonX", "\"b\"", b))
            return;
        // A second-order equation needs two conditions, one for f and one for f'. The pair is set
        // only when both grids can be read; one readable grid alone counts as no condition.
        std::optional<std::pair<TVektorR2, TVektorR2>> bedingungen;
        if (mitBedingung) {
            TVektorR2 bf, bfs;
            if (bedingungLesen(tab, "StringGridDglBedingungf", bf) && bedingungLesen(tab, "StringGridDglBedingungfStrich", bfs))
                bedingungen = std::make_pair(bf, bfs);
            else
                tab.meldung(bedingungsFehler);
        }
        // The coefficients are passed twice, as floating-point numbers and as exact fractions read
        // again from the same texts, because a long double cannot hold every typed decimal
        // fraction exactly.
        tab.bestimmenTermTree = R::dglLoesung2(a, b, bedingungen, texte, tab.regelliste,
                                               exakterBruch(text(tab, "LabeledEditdglAvonX")),
                                               exakterBruch(text(tab, "LabeledEditdglBvonX")));
    }
    // Without a solution the result fields are not written and the drawing flag is not touched.
    if (tab.bestimmenTermTree == nullptr)
        return;
    setzen(tab, "LabeledEditDglErgebnis1", tab.bestimmenTermTree->gettermstring(dezimal));
    // Field 1 already shows the solution, so text i goes into field i + 2: texts 0 to 3 fill the
    // fields 2 to 5, and further texts are not shown.
    for (std::size_t i = 0; i < texte.ausgaben.size() && i < 4; ++i)
        setzen(tab, ("LabeledEditDglErgebnis" + std::to_string(i + 2)).c_str(), texte.ausgaben[i]);
    // Only a solution without its constants can be drawn.
    tab.bestimmenZeichnenMoeglich = mitBedingung && texte.bedingungErfuellt;
}

void TCalculatorBestimmen::zeichneDgl(TBestimmenTab& tab)
{
    if (zeichnenBereit(tab) && tab.bestimmenTermTree != nullptr)
        tab.analysis()->funktionsTermZeichnen(*tab.plotterFenster(), *tab.bestimmenTermTree, true, nullptr, A::normal);
}

// ---- loci ---------------------------------------------------------------------------------------

namespace {

// Shared by calcOrtslinie, which refuses a term without a parameter, and zeichneOrtsLinie, which
// cannot draw a family without one.
const char* const keinParameter = "Der Funktionsterm enthält keinen Parameter. Eine Ortslinie gibt es nur für eine "
                                  "Funktionenschar: Geben Sie einen Term mit der Funktionsvariablen x und einem "
                                  "Parameter ein (z.B. x^2-2*k*x).";

// The work one locus click may do, in frames of the simplifier (see
// TSimpTermTree::TAufgabenArbeit): its derivatives, the solves for the
// special points of the family, the elimination of the parameter and the
// checks together. The loci of school families need a few 10^5 frames,
// the inflection points of x^7-t*x^5+t^2*x^3-t^3*x about 8*10^6; the zeros
// of the derivative of 1/((x-t-2)*((x-t-0,7)^500*(x-t+0,3)^500-(x-t)))
// were sought for seconds without an answer (now half a second ends it).
constexpr std::uint64_t ortslinienSchritte = 15000000;

// The locus whose work ran past ortslinienSchritte: what was found may be
// incomplete, so no curve is given; the message names the step.
void aufwandMelden(TBestimmenTab& tab, const std::string& schritt)
{
    const std::string text = schritt + ": " + TSimpTermTree::simpErrorText(TSimpTermTree::fehlerArbeitsGrenze);
    tab.regelliste.push_back(text);
    tab.meldung(text);
    // Curve and branches are dropped, but ortslinienSchar stays, so the family itself can still be
    // drawn without its locus.
    tab.bestimmenTermTree.reset();
    tab.ortslinienAeste.clear();
    setzen(tab, "LabeledEditOrtslinieAusgabe", "nicht bestimmbar");
}

// Moves the curve and the branches out of o into the tab, so o must not be used for them
// afterwards. The drawing flag is only ever raised here, not lowered: for a family calcOrtslinie
// has already set it, whether or not a locus is found.
void ortslinieZeigen(TBestimmenTab& tab, R::TOrtslinie& o)
{
    // a locus that could not be determined says so in its result line
    setzen(tab, "LabeledEditOrtslinieAusgabe", o.unbestimmt && o.term.empty() ? "nicht bestimmbar" : o.term);
    memoZeilen(tab, "MemoOrtslinieAusgabe", o.memo);
    tab.bestimmenTermTree = std::move(o.kurve);
    tab.ortslinienAeste = std::move(o.aeste);
    if (!o.term.empty())
        tab.bestimmenZeichnenMoeglich = true;
}

// The locus shown, unless its work ran out on the way (a check that could
// not end may have dropped the right curve).
void ortslinieFertig(TBestimmenTab& tab, R::TOrtslinie& o, const TSimpTermTree::TAufgabenArbeit& arbeit)
{
    // A rest of 0 means that the budget was used up at some point, even if a result was still
    // returned, so the result is then not shown.
    if (arbeit.rest() > 0) {
        ortslinieZeigen(tab, o);
        return;
    }
    memoZeilen(tab, "MemoOrtslinieAusgabe", {"Die Ortslinie konnte nicht als Term y=f(x) bestimmt werden."});
    aufwandMelden(tab, "Fehler bei der Bestimmung der Ortslinie");
}

} // namespace

// With fall 1 the locus comes straight from the two coordinate terms. Otherwise the family is
// tried exactly with ortslinieExakt. If that declines, the curve discussion supplies the candidate
// points, those without a sign change are dropped, and ortslinieDerPunkte eliminates the parameter
// from the rest. Each early return has to replace or clear the waiting line in the memo.
void TCalculatorBestimmen::calcOrtslinie(TBestimmenTab& tab, int fall)
{
    memoZeilen(tab, "MemoOrtslinieAusgabe", {"Es kann dauern - Bitte warten"});
    // Pending events are handled now so that the waiting line can be painted; the calculation
    // below blocks the event loop.
    dienste().nachrichtenVerarbeiten();
    // Set up before any term is parsed, so that all steps of one click draw on the same budget. It
    // is checked after the search for the points and again in ortslinieFertig.
    const TSimpTermTree::TAufgabenArbeit arbeit(ortslinienSchritte);
    // The results of the previous run go before the input is checked, so after faulty input there
    // is no old curve or family left to draw.
    tab.bestimmenTermTree.reset();
    tab.ortslinienAeste.clear();
    tab.ortslinienSchar.reset();
    // May be null. The coordinate case works without the analysis object; the family case needs it
    // and returns.
    TDiffMethoden* m = tab.analysis();
    if (m != nullptr)
        m->ortsLinienPunktVorhanden = false;
    std::string xs, ys;
    char parameter = '\0';
    if (fall == 1) {
        auto x = termLesen(tab, text(tab, "LabeledEditxWert"));
        // The y term is parsed only if the x term was accepted, so only one message appears. A
        // null y therefore stands for a failure of either.
        auto y = x != nullptr ? termLesen(tab, text(tab, "LabeledEditYWert")) : nullptr;
        if (y == nullptr) {
            memoZeilen(tab, "MemoOrtslinieAusgabe", {});
            return;
        }
        const TVarSet vx = buchstaben(*x), vy = buchstaben(*y);
        // x is excluded as a parameter because it is the variable of the locus y=f(x) that is
        // sought.
        if (vx.count() > 1 || vx.contains('x')) {
            memoZeilen(tab, "MemoOrtslinieAusgabe", {});
            tab.meldung("Die x-Koordinate darf höchstens einen Parameter, der von x verschieden ist, enthalten");
            return;
        }
        // The x-coordinate decides the name; only when it is constant does the y-coordinate supply
        // it. For (2*k; k^2+1) the parameter is k, for (3; t^2) it is t, and (2*k; t) is refused
        // just below because t is not k.
        parameter = vx.count() == 1 ? ersterBuchstabe(vx) : ersterBuchstabe(vy);
        if (vy.count() > 1 || (vy.count() == 1 && !vy.contains(parameter))) {
            memoZeilen(tab, "MemoOrtslinieAusgabe", {});
            tab.meldung("Die y-Koordinate darf höchstens einen Parameter, nämlich " + std::string(1, parameter) +
                        " enthalten");
            return;
        }
        // Both coordinates are constant, so the point does not move; a name is still needed for
        // the calls that follow.
        if (parameter == '\0')
            parameter = 'k';
        xs = x->gettermstring(dezimal);
        ys = y->gettermstring(dezimal);
    } else {
        if (m == nullptr)
            return;
        auto f = termLesen(tab, text(tab, "LabeledEditEingabeParameterFunktion"));
        if (f == nullptr) {
            memoZeilen(tab, "MemoOrtslinieAusgabe", {});
            return;
        }
        const TVarSet v = buchstaben(*f);
        // x is left out of the search, so x^2-2*k*x gives k. A term such as a*x+b also yields a
        // letter here, but is refused next because it has three letters.
        parameter = ersterBuchstabe(v, 'x');
        if (!v.contains('x') || v.count() > 2) {
            memoZeilen(tab, "MemoOrtslinieAusgabe", {});
            tab.meldung("Der Funktionsterm darf nur die Funktionsvariable x und höchstens einen Parameter enthalten");
            return;
        }
        if (parameter == '\0') {
            memoZeilen(tab, "MemoOrtslinieAusgabe", {});
            tab.meldung(keinParameter);
            return;
        }
        tab.regelliste.push_back(fall == 2 ? "Zunächst werden die (möglichen) Extrempunkte der gegebenen Funktion mit "
                                             "Parameter bestimmt"
                                           : "Zunächst werden die (möglichen) Wendepunkte der gegebenen Funktion mit "
                                             "Parameter bestimmt");
        tab.regelliste.push_back(
            "Zur Vorgehensweise siehe den Analysis-Menüpunkt \"Untersuchung einer Funktion mit Parameter\"");
        // Set before the points are sought: the family can be drawn even when it turns out to have
        // no locus.
        tab.bestimmenZeichnenMoeglich = true;
        // The roles of the letters are fixed before the term is simplified and before
        // kurvendiskussionParameter solves for the special points.
        f->loesungsVariable = 'x';
        f->parameter = parameter;
        f->funktionsVariable = "x";
        f->simplify();
        // The name is kept twice: in the tab for zeichneOrtsLinie, in the analysis object for the
        // curve discussion below.
        tab.parameterName = parameter;
        m->parameterName = parameter;
        // Labels the row of the range grid whose columns 1 to 3 zeichneOrtsLinie reads as start,
        // end and step of the parameter.
        tab.element<TStringGrid>("StringGridOrtslinie")->setCells(0, 1, QString(QChar(parameter != '\0' ? parameter : 'k')));
        // The tab owns a copy of its own, since f ends with this method.
        tab.ortslinienSchar.reset(f->copy());
        // A polynomial family: exactly, from the term as typed.
        {
            R::TOrtslinie o;
            std::vector<std::pair<std::string, std::string>> folgbar;
            // True means that the question is settled and the general search is skipped. The
            // number passed is the order of the derivative whose zeros matter: 1 for extreme
            // points, 2 for inflection points.
            if (R::ortslinieExakt(text(tab, "LabeledEditEingabeParameterFunktion"), parameter, fall == 2 ? 1 : 2,
                                  fall == 2 ? "Extrempunkt" : "Wendepunkt", o, tab.regelliste, &folgbar)) {
                if (!folgbar.empty()) {
                    // The first point reported is the one the drawing of the family marks.
                    m->ortslinienPunkt = TParameterPunkt{folgbar[0].first, folgbar[0].second};
                    m->ortsLinienPunktVorhanden = true;
                }
                ortslinieZeigen(tab, o);
                return;
            }
        }
        bool konstante = false;
        // The list belongs to the analysis object and outlives this call, so points left from an
        // earlier discussion would otherwise be mixed with the new ones.
        m->parameterPunktListe.clear();
        m->kurvendiskussionParameter(*f, konstante, fall == 2 ? 1 : 2);
        TListe l0, l1, l2;
        if (!m->parameterPunktListe.empty())
            m->parameterPunktListeAufteilen(l0, l1, l2);
        // The split puts the extreme points into l1 and the inflection points into l2; the rest of
        // the method works only on the list chosen here.
        TListe& punkte = fall == 2 ? l1 : l2;
        // The derivative whose zeros are the points; a derivative that
        // failed has had its message.
        const TDiffTermTree* ableitung = fall == 2 ? m->ersterTermTree.get() : m->zweiterTermTree.get();
        // Tells a missing second derivative from a failed first one. With fall 2, ableitung is the
        // first derivative itself, so the cases below that need ableitung null and ersteDa true
        // arise only for inflection points.
        const bool ersteDa = m->ersterTermTree != nullptr && m->ersterTermTree->noError();
        // With the budget used up, the state of the derivatives shows which step ran out: a usable
        // derivative points to solving the equation, a missing f'' beside a good f' to the second
        // derivative. In the remaining case only the result field is set, because the failed
        // derivative has already been reported.
        if (arbeit.rest() == 0) {
            // (points found before the work ran out may not be all of them)
            if (ableitung != nullptr && ableitung->noError())
                aufwandMelden(tab, fall == 2 ? "Fehler beim Lösen der Gleichung f'(x)=0"
                                             : "Fehler beim Lösen der Gleichung f''(x)=0");
            else if (ableitung == nullptr && ersteDa)
                aufwandMelden(tab, "Fehler bei der 2. Ableitung");
            else
                setzen(tab, "LabeledEditOrtslinieAusgabe", "nicht bestimmbar");
            // Emptying the list leads into the branch below, which ends the run without using a
            // possibly incomplete set of points.
            punkte.clear();
        } else if (punkte.empty() && ableitung == nullptr && ersteDa) {
            // f'' was not made: the first derivative is too long or its
            // simplification ran past its bound
            tab.meldung(m->ableitungFehltHinweis(true, false));
        }
        // Here nothing could be computed, so the result is "nicht bestimmbar". The later check for
        // an empty list means something else: candidates were found, but none is a genuine extreme
        // or inflection point.
        if (punkte.empty()) {
            const char* keine = fall == 2 ? "Es konnten keine Extrempunkte berechnet werden"
                                          : "Es konnten keine Wendepunkte berechnet werden";
            tab.regelliste.push_back(keine);
            memoZeilen(tab, "MemoOrtslinieAusgabe", {keine});
            setzen(tab, "LabeledEditOrtslinieAusgabe", "nicht bestimmbar");
            return;
        }
        // Every point of the list at which f' (f'') changes its sign; the
        // first that depends on the parameter is the one the family's
        // drawing marks.
        std::vector<std::pair<std::string, std::string>> koordinaten;
        // The coordinates are copied out as texts, the form the sign check and the elimination
        // work with; list entries of another type are passed over.
        for (int i = 0; i < punkte.count(); ++i)
            if (const auto* p = dynamic_cast<const TTParameterPunkt*>(punkte.getElemN(i)))
                koordinaten.emplace_back(p->punkt.sx, p->punkt.sy);
        // A zero of f' or f'' alone is not enough: where the derivative only touches zero without
        // changing sign, there is no extreme or inflection point. Without a derivative the list
        // stays unfiltered.
        if (ableitung != nullptr)
            koordinaten = R::mitVorzeichenwechsel(koordinaten, parameter, ableitung->gettermstring(dezimal),
                                                  fall == 2 ? "f'" : "f''", fall == 2 ? "Extrempunkt" : "Wendepunkt",
                                                  tab.regelliste);
        if (koordinaten.empty()) {
            const char* keine = fall == 2 ? "Die Funktionenschar hat keine Extrempunkte"
                                          : "Die Funktionenschar hat keine Wendepunkte";
            tab.regelliste.push_back(keine);
            memoZeilen(tab, "MemoOrtslinieAusgabe", {keine});
            return;
        }
        bool markiert = false;
        // Each point overwrites the one before until one depends on the parameter. If (0; 0) is
        // followed by (k; -k^2), the first has two plain numbers and the loop goes on; k is no
        // number, so the second is kept. If all points are fixed, the last one remains marked.
        for (const auto& [sx, sy] : koordinaten) {
            if (markiert)
                break;
            m->ortslinienPunkt = TParameterPunkt{sx, sy};
            m->ortsLinienPunktVorhanden = true;
            long double z = 0;
            markiert = !zahlAusText(sx, z) || !zahlAusText(sy, z);
        }
        R::TOrtslinie o;
        // Gives the elimination the family and, if there is one, its derivative, so that it can
        // refer to the curves the points came from.
        R::TScharBezug schar;
        schar.familie = f->gettermstring(dezimal);
        if (ableitung != nullptr)
            schar.ableitung = ableitung->gettermstring(dezimal);
        // False means that all the points coincide: they do not move with the parameter, so there
        // is no locus to show.
        if (!R::ortslinieDerPunkte(koordinaten, parameter, fall == 2 ? "Extrempunkt" : "Wendepunkt", o, tab.regelliste,
                                   &schar)) {
            const char* gleich = fall == 2 ? "Alle Punkte der Funktionenschar mit einer horizontalen Tangente sind identisch"
                                           : "Alle möglichen Wendepunkte der Funktionenschar sind identisch";
            tab.regelliste.push_back(gleich);
            memoZeilen(tab, "MemoOrtslinieAusgabe", {gleich});
            return;
        }
        // The elimination and its checks use the same budget as the search, so it is checked once
        // more before anything is shown.
        ortslinieFertig(tab, o, arbeit);
        return;
    }
    // Reached only with given coordinates, since every path of the family case above returns.
    R::TOrtslinie o;
    R::ortslinieAusKoordinaten(xs, ys, parameter, o, tab.regelliste);
    ortslinieFertig(tab, o, arbeit);
}

// For given points only the locus is drawn. For a family the range of the parameter is read and
// checked first, then come the locus with its branches and finally the curves of the family with
// their slider.
void TCalculatorBestimmen::zeichneOrtsLinie(TBestimmenTab& tab)
{
    if (!zeichnenBereit(tab))
        return;
    TDiffMethoden& m = *tab.analysis();
    TFormPlotter2D& p = *tab.plotterFenster();
    if (an(tab, "RadioButtonPunktvorgabe")) {
        if (tab.bestimmenTermTree != nullptr)
            m.funktionsTermZeichnen(p, *tab.bestimmenTermTree, true, nullptr, A::normal);
        return;
    }
    if (tab.ortslinienSchar == nullptr)
        return;
    if (tab.parameterName == '\0') {
        tab.meldung(keinParameter);
        return;
    }
    // The family drawn before is taken out, so repeated drawing does not pile up old families.
    p.ausGraphListeEntfernt(A::schar);
    // The parameter range of the family's members.
    auto* g = tab.element<TStringGrid>("StringGridOrtslinie");
    TParameter par;
    par.name = tab.parameterName;
    const char* const spalten[] = {"Von", "Bis", "Schrittweite"};
    // Pointers into par in the order of the grid columns, so column c fills entry c - 1 and a
    // faulty cell is reported under the matching heading.
    long double* werte[] = {&par.von, &par.bis, &par.schritt};
    for (int c = 1; c <= 3; ++c)
        if (!strToFloatOderTerm(g->cells(c, 1).toStdString(), *werte[c - 1])) {
            tab.meldung(eingabeFehlerText(g->cells(c, 1).toStdString(), std::string("Ungültige Eingabe bei \"") +
                                                                             spalten[c - 1] + "\" des Parameters " +
                                                                             std::string(1, par.name)));
            return;
        }
    // A step of zero or less yields 0 steps, which avoids the division and is refused below. From
    // -2 to 2 with step 0.5 there are 8 steps; with step 5 the 0.8 is below 1 and refused. The
    // negated comparisons also catch values that are not a number.
    const long double schritte = par.schritt > 0 ? (par.bis - par.von) / par.schritt : 0;
    if (!(par.bis > par.von) || !(schritte >= 1) || schritte > 32000) {
        tab.meldung("Die eingegebenen Daten ergeben keine sinnvolle Anzahl von Werten des Parameters " +
                    std::string(1, par.name));
        return;
    }
    par.aktuellerWert = par.von;
    // The family's colour is chosen and taken out of farbSet before the locus is drawn, since the
    // curves that follow get colours of their own.
    m.scharfarbe = p.neueFarbe();
    p.farbSet.exclude(colorToByte(m.scharfarbe));
    if (tab.bestimmenTermTree != nullptr)
        m.funktionsTermZeichnen(p, *tab.bestimmenTermTree, true, nullptr, A::normal);
    // Each branch is drawn only over its own interval, unlike the main curve above.
    for (const R::TOrtslinienAst& ast : tab.ortslinienAeste)
        m.funktionsTermZeichnen(p, *ast.kurve, true, nullptr, nullptr, ast.intervall, A::normal);
    // The plotter side gets a copy, so the family in the tab remains for the next drawing.
    m.scharTermtree.reset(tab.ortslinienSchar->copy());
    m.anzParameter = 1;
    m.parameterName = par.name;
    m.parameterArray[0] = par;
    // The quotient may lie just beside a whole number, such as 7.9999 for 8 steps; rounding gives
    // the intended count where a plain cast would lose a step.
    p.scharLeisteEinrichten(0, static_cast<int>(std::lround(schritte)), floatToDezimalStr(par.von));
    m.zeichneScharKurve(p);
}

// ---- spirals ------------------------------------------------------------------------------------

void TCalculatorBestimmen::calcSpirale(TBestimmenTab& tab)
{
    // The finished spiral is stored in this partner, and zeichneSpirale reads it from there, so
    // without it a calculation would have no use.
    if (tab.kurvenPartner() == nullptr)
        return;
    const bool log = an(tab, "RadioButtonSpiraleLogarithmisch");
    TSpirale sp;
    // A logarithmic spiral needs a full starting point and takes the first row of the grid; the
    // Archimedean one needs only a starting x.
    if (log) {
        TMatrix start;
        if (!gitterLesen(tab, tab.element<TStringGrid>("StringGridSpiraleStartpunkt"), start) || start.empty())
            return;
        sp.start = {start[0][0], start[0][1]};
    } else if (!zahlLesen(tab, "LabeledEditSpiraleStart", "\"Startwert x\"", sp.start.x)) {
        return;
    }
    if (!zahlLesen(tab, "LabeledEditSpiraleFaktor", "\"Vergrößerungsfaktor\"", sp.faktor) ||
        !zahlLesen(tab, "LabeledEditSpiraleAnzDrehungen", "\"Drehungszahl\"", sp.drehungen))
        return;
    sp.links = an(tab, "RadioButtonSpiraleLinksdrehung");
    // The calculation also works without a plotter window; black then stands in for the next free
    // colour.
    sp.farbe = tab.plotterFenster() != nullptr ? tab.plotterFenster()->neueFarbe() : clBlack;
    bestimmenKurven::TSpiralErgebnis e;
    // Exact fractions from the same edits accompany the floating-point values in sp, so results
    // can be given exactly where the input allows it.
    const bestimmenKurven::TSpiralExakt exakt{exakterBruch(text(tab, "LabeledEditSpiraleFaktor")),
                                              exakterBruch(text(tab, "LabeledEditSpiraleAnzDrehungen"))};
    const std::string fehler = log ? bestimmenKurven::logSpiraleBerechnen(sp, e, exakt)
                                   : bestimmenKurven::archimedesSpiraleBerechnen(sp, e, exakt);
    // The calculation returns its error text; an empty one means success. After an error neither
    // the result fields nor the stored spiral change.
    if (!fehler.empty()) {
        tab.meldung(fehler);
        return;
    }
    // Pairs each result field with its text. The pointers refer to e, which outlives the loop.
    const std::pair<const char*, const std::string*> ausgaben[] = {
        {"LabeledEditSpiraleGleichung1", &e.gleichung1}, {"LabeledEditSpiraleGleichung2", &e.gleichung2},
        {"LabeledEditSpiralek", &e.k},         {"LabeledEditSpiraleWinkel", &e.winkel},
        {"LabeledEditSpiraleBogen", &e.bogen}, {"LabeledEditSpiraleAussen", &e.aussen},
        {"LabeledEditSpiraleInhalt", &e.inhalt}};
    for (const auto& [name, wert] : ausgaben)
        setzen(tab, name, *wert);
    // Stored only after success, so the partner holds the data of the last valid calculation.
    tab.kurvenPartner()->sp = sp;
    tab.bestimmenZeichnenMoeglich = true;
}

void TCalculatorBestimmen::zeichneSpirale(TBestimmenTab& tab)
{
    TBestimmenPlotterPartner* k = tab.kurvenPartner();
    if (k == nullptr || tab.plotterFenster() == nullptr)
        return;
    // The demo setting must reach the partner before the drawing starts.
    k->spiraldemoSetzen(an(tab, "RadioButtonSpiraleDemoJa"));
    tab.plotterFenster()->zeichneNeueSpirale(k->sp, an(tab, "RadioButtonSpiraleLogarithmisch"));
}

// ---- Bezier curves ------------------------------------------------------------------------------

void TCalculatorBestimmen::zeichneBezier(TBestimmenTab& tab)
{
    TFormPlotter2D* p = tab.plotterFenster();
    TMatrix punkte;
    // The window is checked first, so without one the grid is not read and no message about a cell
    // appears.
    if (p == nullptr || !gitterLesen(tab, tab.StringGridBezierEingabe, punkte))
        return;
    // Removed only after the grid has been read, so a faulty cell leaves the earlier curve on the
    // screen.
    p->ausGraphListeEntfernt(A::bezier);
    // The control points in the order typed: they shape the curve.
    TListe l;
    for (const auto& z : punkte)
        l.insertLast(new TTPunkt(TVektorR2{z[0], z[1]}, TPunktArt::SonstigerPunkt, clRed));
    p->zeichneNeuenGraph(l, p->neueFarbe(), A::bezier);
}

// ---- clothoids ------------------------------------------------------------------------------------

void TCalculatorBestimmen::zeichneKlothoide(TBestimmenTab& tab)
{
    TFormPlotter2D* p = tab.plotterFenster();
    TKlothoide kl;
    // Checked in this order because the limit for the length depends on the asymptote coordinate.
    // The window is checked only after the input, so wrong values are reported even without one.
    if (!zahlLesen(tab, "LabeledEditKlothoideAsymptote", "\"Asymptotenkoordinate\"", kl.a) ||
        !zahlLesen(tab, "LabeledEditKlothoideLaenge", "\"Klothoidenlänge\"", kl.laenge))
        return;
    if (!(kl.a >= 1 && kl.a <= 10)) {
        tab.meldung("Die Asymptotenkoordinaten müssen eine reelle Zahl von 1 bis 10 sein");
        return;
    }
    // The upper limit grows with a: for a = 3 lengths from 5 to 30 are accepted, for a = 1 only 5
    // to 10.
    if (!(kl.laenge >= 5 && kl.laenge <= 10 * kl.a)) {
        tab.meldung("Die Länge muss eine reelle Zahl von 5 bis " + floatToDezimalStr(10 * kl.a) + " sein");
        return;
    }
    if (p == nullptr)
        return;
    p->ausGraphListeEntfernt(A::klothoide);
    kl.farbe = p->neueFarbe();
    // Each ticked box adds its quadrant to the set; with no box ticked the set stays empty.
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        if (an(tab, ("CheckBoxKlothoide" + std::to_string(quadrant)).c_str()))
            kl.menge.include(quadrant);
    kl.darstellung = an(tab, "RadioButtonKlothoideLinks") ? TKlothoidenDarstellung::linksGekruemmt
                                                           : TKlothoidenDarstellung::rechtsgekruemmt;
    p->zeichneNeueKlothoide(kl);
}

// Reads the three measures into the tab, where zeichneKlothoidenKleeblatt takes them from,
// determines the polynomial of the flyover and lists lengths and curvatures of the sections in the
// memo.
void TCalculatorBestimmen::calcKlothoidenKleeblatt(TBestimmenTab& tab)
{
    if (!zahlLesen(tab, "LabeledEditKlothoidenKleeblattAsymptote", "\"Asymptotenkoordinate\"", tab.asympKoordinate))
        return;
    if (!(tab.asympKoordinate >= 30 && tab.asympKoordinate <= 200)) {
        tab.meldung("Die Asymptotenkoordinaten müssen eine reelle Zahl von 30 bis 200 sein");
        return;
    }
    if (!zahlLesen(tab, "LabeledEditUeberwurfHalbkreis", "\"Radius des Halbkreises\"", tab.radius))
        return;
    if (!(tab.radius >= 300 && tab.radius <= 400)) {
        tab.meldung("Der Radius muss eine reelle Zahl zwischen 300 und 400 sein");
        return;
    }
    if (!zahlLesen(tab, "LabeledEditUeberwurfEinfaedelung", "\"Einfädelungsstelle\"", tab.einfaedelung))
        return;
    if (!(tab.einfaedelung >= -800 && tab.einfaedelung <= -500)) {
        tab.meldung("Die Einfädelungsstelle muss zwischen -800 und -500 liegen");
        return;
    }
    TVektorRN k;
    if (!bestimmenKurven::ueberwurfPolynom(tab.radius, tab.einfaedelung, k))
        return;
    // One tree serves both purposes: its text is shown, and its arc length is computed below.
    auto polynom = std::make_unique<TIntTermTree>(R::koeffizientenVektorToStr(5, k), "x");
    polynom->build();
    setzen(tab, "LabeledEditPolynomUeberwurf", polynom->gettermstring(dezimal));
    TVektorR2 v;
    long double laenge = 0, kruemmung = 0;
    if (bestimmenKurven::klothoidenDaten(tab.asympKoordinate, v, laenge, kruemmung)) {
        // This is |x| * (2 + sqrt(2)), about 3.414 times the x-coordinate of v: x = 100 gives
        // about 341.4. It serves as the radius of the quarter circles and, doubled, as the length
        // of the straight roads.
        const long double r = std::sqrt(2 * v.x * v.x) + 2 * std::fabs(v.x);
        const auto gerundet = [](long double x) { return floatToDezimalStr(rundeInteger(x)); };
        const long double pi = std::numbers::pi_v<long double>;
        // The clothoid line is rounded to tens by dividing by 10 before rounding: a length of
        // 301.3 gives 2410.4 for all eight, then 241.04, 241 and finally 2410. Three quarter
        // circles make 3 * pi / 2 times the radius.
        std::vector<std::string> z = {"Länge der einzelnen Abschnitte (Näherungswerte):",
                                      "Nord-Süd-Gerade: " + gerundet(2 * r), "Ost-West-Gerade: " + gerundet(2 * r),
                                      "8 Klothoiden: " + floatToDezimalStr(rundeInteger(laenge * 8 / 10) * 10.0L),
                                      "3 Viertelkreise: " + gerundet(r * 3 * pi / 2),
                                      "Überwurf-Halbkreis: " + gerundet(tab.radius * pi)};
        std::string fehler;
        TAnalysisMethoden rechner;
        // The polynomial runs from the merging point, which is negative, to 0. If the numerical
        // integration reports an error, its line is left out and the other lengths still appear.
        const long double bogen = rechner.bogenlaengeNumerisch(*polynom, tab.einfaedelung, 0, 500, fehler);
        if (fehler.empty())
            z.push_back("2 Überwurfpolynome: " + floatToDezimalStr(rundeInteger(2 * bogen / 10) * 10.0L));
        // A straight road has curvature 0, a circle 1 divided by its radius. The curvature of the
        // polynomial changes from point to point, so the memo explains how to read it off in the
        // plotter instead of giving one number.
        for (const std::string& s :
             {std::string(), std::string("(Maximale) Krümmung der einzelnen Abschnitte:"), std::string("Nord-Süd-Gerade: 0"),
              std::string("Ost-West-Gerade: 0"), "8 Klothoiden: " + floatToDezimalStr(kruemmung),
              "3 Viertelkreise: " + floatToDezimalStr(1 / r), "Überwurf-Halbkreis: " + floatToDezimalStr(1 / tab.radius),
              std::string("2 Überwurfpolynome: "),
              std::string("Aktivieren Sie die Anzeige \"Punkte, Steigung, Krümmung\" nach dem Zeichnen."),
              std::string("Fahren Sie mit der Maus über den Graphen des Polynoms im 4. Quadranten."),
              std::string("Die jeweilige Krümmung wird als letzter Wert im kleinen Mausfenster angezeigt."),
              std::string("Alternative: Rufen Sie den Menüpunkt \"Analysis-Funktionen-Plotter f(x)\" auf,"),
              std::string("kopieren Sie den Polynomterm in das Eingabefenster und drücken Sie den Button \"Zeichnen\"")})
            z.push_back(s);
        memoZeilen(tab, "MemoKleeblattErgebnis2", z);
    }
    // Also reached when the clothoid data could not be computed: drawing uses only the measures
    // checked above, not the memo.
    tab.bestimmenZeichnenMoeglich = true;
}

void TCalculatorBestimmen::zeichneKlothoidenKleeblatt(TBestimmenTab& tab)
{
    TFormPlotter2D* p = tab.plotterFenster();
    if (p == nullptr || tab.kurvenPartner() == nullptr)
        return;
    p->ausGraphListeEntfernt(A::klothoide);
    TKlothoide kl;
    kl.farbe = p->neueFarbe();
    kl.a = tab.asympKoordinate;
    // The length is ten times the asymptote coordinate, the same ratio that zeichneKlothoide
    // allows at most for a single clothoid.
    kl.laenge = 10 * tab.asympKoordinate;
    kl.radius = tab.radius;
    kl.einfaedelung = tab.einfaedelung;
    kl.darstellung = TKlothoidenDarstellung::kleeblatt;
    // Cleared before the new drawing, so the flag does not carry over from an earlier cloverleaf.
    tab.kurvenPartner()->kleeblatt.gezeichnet = false;
    p->zeichneNeueKlothoide(kl);
}
