// The analysis engine's way into the plotter: the checks and the colour
// of a graph, the markers at interval bounds (and at the start of a Newton
// step), and the pieces of a piecewise function read from the section grid.

#include "calculus/diffUnit.h"

#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "core/konstanteEingabe.h"
#include "core/drawtermclss.h"
#include "core/mathscanclss.h"
#include "linalg2d/vektorR2Element.h"
#include "plotter/plotterGraphen.h"
#include "symbolic/Inttermclss.h"

#include <cmath>

namespace {

using A = TAlgorithmenArt;

// Turns terms, intervals and the section grid into graphs for the plotter. The drawing methods all
// end in the first funktionsTermZeichnen, which checks the term, picks the colour and calls
// zeichneNeuenGraph; the others first gather marker points and vertical segments. Piecewise
// functions take two steps: abschnittsDatenOk reads and checks the grid into abschnittsListe, then
// tryZeichneAbschnitt draws one section from it. ListeVonStrecken is shared by the methods that
// draw segments and is cleared at the start of each.
std::string nr(int n)
{
    return std::to_string(n);
}

// Adds the point unless an equal one is in the list already.
void punktDazu(TListe& punkte, const TVektorR2& v, TPunktArt art, TColor f)
{
    // The search takes an element, so the candidate is built first and deleted again when an equal
    // one is found.
    auto* p = new TTPunkt(v, art, f);
    if (punkte.findElem(p) != nullptr) {
        delete p;
        return;
    }
    // A sorted list has to place the point itself to keep its order; a plain list gets it at the
    // end.
    if (auto* s = dynamic_cast<TSortListe*>(&punkte))
        s->insert(p);
    else
        punkte.insertLast(p);
}

} // namespace

// Returns false with a message, before anything is drawn, if the term has two or more variables,
// uses another letter than the visible function variable field, or is an equation.
bool TDiffMethoden::funktionsTermZeichnen(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten,
                                          TListe* streckenliste, TListe* punkte,
                                          const TIntervall& intervall, TAlgorithmenArt art)
{
    TVarSet variablen;
    const int anzahl = t.varCount(variablen);
    if (anzahl >= 2) {
        melden("Ein zu zeichnender Term darf höchstens eine Variable enthalten");
        return false;
    }
    // (The analysis tab's function variable applies to its own drawings
    // only, not to those other tabs make while it stands behind them.)
    if (anzahl == 1 && anzeige != nullptr && tabAktiv && anzeige->seiteSichtbar() &&
        anzeige->sichtbar("LabeledEditFunktionsvariable") &&
        t.onlyExistingVar() != anzeige->text("LabeledEditFunktionsvariable")) {
        melden("Der Funktionsterm darf keine Formvariable enthalten");
        return false;
    }
    if (t.root != nullptr && t.kind(t.root) == TKindOfToken::gleich) {
        melden("Es kann keine Gleichung gezeichnet werden");
        return false;
    }
    // A constant term has no variable of its own and is drawn over x. The choice is stored in t
    // and so outlasts the call.
    t.funktionsVariable = anzahl == 1 ? t.onlyExistingVar() : "x";
    TColor farbe = clBlack;
    // Sections, families, Newton steps and secants have their own preset colours.
    // winkelOderTangente reuses the colour of the graph drawn before it, and any other kind takes
    // a new one from the plotter.
    switch (art) {
    case A::abschnittFunktion:
    case A::abschnittIntegral:
    case A::abschnittIntegralTrapeze:
    case A::abschnittFlaechenTrapeze:
        farbe = abschnittFarbe;
        break;
    case A::schar:
        farbe = scharfarbe;
        break;
    case A::newtonDemo:
        farbe = newtonFarbe;
        break;
    case A::sekanteZiehen:
        farbe = sekantenFarbe;
        break;
    case A::winkelOderTangente:
        farbe = aktuelleFarbe;
        break;
    default:
        farbe = p.neueFarbe();
        break;
    }
    // Remembered for a following winkelOderTangente drawing.
    aktuelleFarbe = farbe;
    // The narrower class is tested first: a polynomial is also a rational function and would
    // otherwise risk being marked as rationaleKurve.
    TKurvenArt kurve = TKurvenArt::sonstigeKurve;
    if (t.ganzRationalerTerm())
        kurve = TKurvenArt::polynomKurve;
    else if (t.rationalerTerm())
        kurve = TKurvenArt::rationaleKurve;
    // Empty lists take the place of null arguments, so the plotter gets a valid list in either
    // case.
    TListe leerePunkte;
    TListe leereStrecken;
    p.zeichneNeuenGraph(t, ableiten, streckenliste != nullptr ? streckenliste : &leereStrecken,
                        punkte != nullptr ? punkte : &leerePunkte, intervall, farbe, art, kurve);
    return true;
}

bool TDiffMethoden::funktionsTermZeichnen(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten, TListe* punkte,
                                          TAlgorithmenArt art)
{
    return funktionsTermZeichnen(p, t, ableiten, nullptr, punkte, TIntervall{}, art);
}

// An interval of a single point, such as [2, 2], has no stretch of curve to show, so a red point
// marks the value there if it can be computed.
bool TDiffMethoden::funktionsTermZeichnenImIntervall(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten,
                                                     const TIntervall& intervall, TAlgorithmenArt art)
{
    TSortListe punkte;
    // The infinity flags are tested before the bounds, because tryInterVallInit leaves an infinite
    // bound at 0: the interval up to 0 would otherwise look like the single point 0.
    if (!intervall.minusUnendlich && !intervall.plusUnendlich && intervall.links == intervall.rechts) {
        long double y = 0;
        if (funktionsWertBei(t, intervall.links, y))
            punktDazu(punkte, TVektorR2{intervall.links, y}, TPunktArt::SonstigerPunkt, clRed);
    }
    return funktionsTermZeichnen(p, t, ableiten, nullptr, &punkte, intervall, art);
}

// Marks both bounds with a blue point on the x axis, a black vertical segment and a red point on
// the curve. For x^2 from 1 to 2 these are (1,0) to (1,1) and (2,0) to (2,4).
bool TDiffMethoden::funktionsTermZeichnenMitGrenzen(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten,
                                                    long double lg, long double rg, TListe& punkte,
                                                    const TIntervall& intervall, TAlgorithmenArt art)
{
    ListeVonStrecken.clear();
    for (long double b : {lg, rg}) {
        punktDazu(punkte, TVektorR2{b, 0}, TPunktArt::SchnittpunktXAchse, clBlue);
        long double y = 0;
        // Without a value the segment shrinks to the axis point, and the red point has the same
        // coordinates as the blue one.
        if (!funktionsWertBei(t, b, y))
            y = 0;
        ListeVonStrecken.insert(
            new TTFarbStreckeR2(TPunktePaarR2{TVektorR2{b, 0}, TVektorR2{b, y}}, clBlack, TPenStyle::psSolid));
        punktDazu(punkte, TVektorR2{b, y}, TPunktArt::SonstigerPunkt, clRed);
    }
    return funktionsTermZeichnen(p, t, ableiten, &ListeVonStrecken, &punkte, intervall, art);
}

// Reads row nummer of the section grid, column 1 for the left bound and column 2 for the right. An
// empty cell means infinity only if unendlichErlaubt is set; otherwise it has to pass the number
// reader like other text.
bool TDiffMethoden::tryInterVallInit(int nummer, bool unendlichErlaubt, TIntervall& intervall)
{
    intervall.links = 0;
    intervall.rechts = 0;
    const auto zelle = [this, nummer](int spalte) {
        return anzeige != nullptr ? anzeige->zelle("StringGridAbschnitt", spalte, nummer) : std::string();
    };
    const std::string links = zelle(1);
    if (unendlichErlaubt && links.empty()) {
        intervall.minusUnendlich = true;
    } else if (strToFloatOderTerm(links, intervall.links)) {
        intervall.minusUnendlich = false;
    } else {
        melden(eingabeFehlerText(links, "Ungültige Eingabe bei der linken Grenze des " + nr(nummer) + ". Intervalls"));
        return false;
    }
    const std::string rechts = zelle(2);
    if (unendlichErlaubt && rechts.empty()) {
        intervall.plusUnendlich = true;
        return true;
    }
    if (!strToFloatOderTerm(rechts, intervall.rechts)) {
        melden(eingabeFehlerText(rechts, "Ungültige Eingabe bei der rechten Grenze des " + nr(nummer) + ". Intervalls"));
        return false;
    }
    // An infinite left bound is stored as 0 and must stay out of this test, or an interval
    // reaching up to -3 would be refused. Equal bounds are accepted.
    if (!intervall.minusUnendlich && intervall.links > intervall.rechts) {
        melden("Die linke Grenze des " + nr(nummer) + ". Intervalls darf nicht größer als die rechte Grenze sein");
        return false;
    }
    intervall.plusUnendlich = false;
    return true;
}

// Fills abschnittsListe section by section and sets merke to the number of a section that contains
// 0, or to 0 if there is none. The result is all or nothing: after an error the list is empty and
// merke is 0.
bool TDiffMethoden::abschnittsDatenOk(bool rotation, int& merke)
{
    merke = 0;
    abschnittsListe.clear();
    const int anzahl = anzeige != nullptr ? anzeige->spinWert("SpinEditAbschnitt") : 0;
    TIntervall vorher;
    bool ok = true;
    for (int n = 1; n <= anzahl && ok; ++n) {
        TIntervall iv;
        // Rotation allows no infinite bounds, which is why both can be stored below as plain
        // numbers.
        if (!tryInterVallInit(n, !rotation, iv)) {
            ok = false;
            break;
        }
        // Sections must run from left to right and may share only an end point: [0,2] and [2,5]
        // pass, [0,2] and [1,5] do not. Hence only the first can be open to the left and only the
        // last to the right.
        if (n >= 2 && (vorher.plusUnendlich || iv.minusUnendlich || vorher.rechts > iv.links)) {
            melden("Die Intervalle " + nr(n - 1) + " und " + nr(n) + " dürfen " +
                   "außer den Eckpunkten keine Punkte gemeinsam haben");
            ok = false;
            break;
        }
        // Where two sections meet at 0 the later one wins: [-1,0] and [0,2] give 2.
        if ((iv.minusUnendlich || iv.links <= 0) && (iv.plusUnendlich || iv.rechts >= 0))
            merke = n;
        std::unique_ptr<TIntTermTree> baum;
        const std::string term = anzeige != nullptr ? anzeige->zelle("StringGridAbschnitt", 0, n) : std::string();
        if (aufbauen(term, nr(n) + ". Funktionsterm", "", n, "", baum).empty() || baum == nullptr) {
            ok = false;
            break;
        }
        // The list gets a copy because baum is destroyed at the end of this pass.
        abschnittsListe.insertLast(baum->copy());
        // With rotation a section takes three entries (term, left bound, right bound), otherwise
        // two (term, interval). Code that indexes the list depends on this layout.
        if (rotation) {
            abschnittsListe.insertLast(new TExtended(iv.links));
            abschnittsListe.insertLast(new TExtended(iv.rechts));
        } else {
            abschnittsListe.insertLast(new TIntervallClass(iv));
        }
        vorher = iv;
    }
    if (!ok) {
        abschnittsListe.clear();
        merke = 0;
    }
    return ok;
}

// Expects the list as built without rotation and sections counted from 1. Section 3 has its term
// at index 4 and its interval at index 5; a missing or different element there gives false.
bool TDiffMethoden::tryZeichneAbschnitt(TPlotterGraphen& p, int nummer, TAlgorithmenArt algo)
{
    auto* t = dynamic_cast<TDiffTermTree*>(abschnittsListe.getElemN(2 * nummer - 2));
    auto* ic = dynamic_cast<TIntervallClass*>(abschnittsListe.getElemN(2 * nummer - 1));
    if (t == nullptr || ic == nullptr)
        return false;
    const TIntervall iv = ic->intervall;
    if (algo == A::abschnittFunktion) {
        funktionsTermZeichnenImIntervall(p, *t, true, iv, algo);
    } else if (algo == A::abschnittIntegral || algo == A::abschnittIntegralTrapeze ||
               algo == A::abschnittFlaechenTrapeze) {
        TSortListe punkte;
        funktionsTermZeichnenMitGrenzen(p, *t, true, iv.links, iv.rechts, punkte, iv, algo);
    }
    // The result reports the term's error state after drawing, not what the drawing methods
    // returned.
    return t->noError();
}

// Draws the curve of a Newton step with its start value marked on the axis. Unlike at interval
// bounds, the segment and the red point are left out when the function has no value there.
bool TDiffMethoden::funktionsTermzeichnen(TPlotterGraphen& p, TDiffTermTree& t, bool ableiten, long double start,
                                          TListe& punkte)
{
    ListeVonStrecken.clear();
    punktDazu(punkte, TVektorR2{start, 0}, TPunktArt::SchnittpunktXAchse, clBlue);
    long double y = 0;
    if (funktionsWertBei(t, start, y)) {
        ListeVonStrecken.insert(
            new TTFarbStreckeR2(TPunktePaarR2{TVektorR2{start, 0}, TVektorR2{start, y}}, clBlack, TPenStyle::psSolid));
        punktDazu(punkte, TVektorR2{start, y}, TPunktArt::SonstigerPunkt, clRed);
    }
    return funktionsTermZeichnen(p, t, ableiten, &ListeVonStrecken, &punkte, TIntervall{}, A::newtonDemo);
}
