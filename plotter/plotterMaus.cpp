// The plotter's mouse tools on its picture: the graph under the pointer,
// deleting it, the tangent and the normal at a point of it, and the
// read-out of point, slope and curvature beside the pointer.

#include "plotter/plotterGraphen.h"

#include "core/Utils.h"
#include "platform/numbertext.h"
#include "symbolic/solvetermclss.h"

#include <cmath>

namespace {

// The general format with 8 significant digits.
std::string zahl(long double x)
{
    return anzeigeZahlText(x, 8);
}

// The kind of the simplified term is asked, as the solver asks it of the
// side of an equation.
bool istLinear(const TDiffTermTree& baum)
{
    // simplify() rewrites the tree it runs on, so the test works on a copy and the term of the
    // graph stays as it was entered.
    std::unique_ptr<TDiffTermTree> kopie(baum.copy());
    TDiffTermTree& t = *kopie;
    t.simplify();
    if (!t.noError() || t.root == nullptr)
        return false;
    // termArt may hand a node back through this reference. Only the kind of the term counts here,
    // so the node is deleted at once and the coefficients are ignored.
    TBinTreeNode* node = nullptr;
    long double a = 0;
    long double b = 0;
    long double c = 0;
    long double e = 0;
    TKindOfFunction sorte = TKindOfFunction::keine;
    const TTermArt art = t.termArt(t.root, node, a, b, c, e, sorte);
    delete node;
    return art == TTermArt::linear;
}

// The tools take a term with the absolute value as one without a
// derivative: its derivative, the sign function, would give a slope at
// the kink, where the graph has no tangent.
bool mitBetrag(const TDiffTermTree& t)
{
    // The search runs on the term's text and not at one point, so a term such as abs(x)+1 is
    // refused at x = 3 as well, far from its kink.
    return t.gettermstring(TZahlDarstellung::alsDezimalZahl).find("abs(") != std::string::npos;
}

}  // namespace

// Walks the list in order and takes the first entry within reach, not the nearest one. On a hit it
// fills g and moves the list's cursor to the entry; without a hit g stays untouched. Curves and
// sloped lines are measured vertically, vertical lines horizontally. A steep curve therefore needs
// an exact pointer: where it climbs 10 pixels per pixel, being 1 pixel aside already counts as 10.
bool TPlotterGraphen::graphUnterMaus(int X, int Y, TGraphUnterMaus& g)
{
    for (int i = 0; i < graphListe.count(); ++i) {
        TBase& e = *graphListe.getElemN(i);
        TGraphUnterMaus kandidat;
        kandidat.position = i;
        long double abstand = 0;
        // The class name decides which static_cast is valid; entries of other classes are passed
        // over.
        const std::string name = klassenName(e);
        if (name == "TTERMTREEGRAPH") {
            auto& graph = static_cast<TTermTreeGraph&>(e);
            const long double x = termTree.xPixelToXKoordinate(X);
            if (!TDrawTermtree::liegtImIntervall(x, graph.intervall))
                continue;
            // The value is taken from a copy, so an error at this x stays in the copy. The
            // derivative trees below are evaluated in place, which is why their error state has to
            // be reset after each use.
            std::unique_ptr<TDiffTermTree> kopie(graph.tree->copy());
            const long double y = kopie->treeValue(x);
            if (!kopie->noError() || !std::isfinite(y))
                continue;
            kandidat.x = x;
            kandidat.y = y;
            kandidat.farbe = graph.farbe;
            if (graph.deriveTree1 != nullptr && !mitBetrag(*graph.tree)) {
                kandidat.ersteAbleitung = true;
                const long double m = graph.deriveTree1->treeValue(x);
                kandidat.steigungBekannt = graph.deriveTree1->noError() && std::isfinite(m);
                graph.deriveTree1->resetError();
                kandidat.m = m;
                if (kandidat.steigungBekannt && graph.deriveTree2 != nullptr) {
                    const long double y2 = graph.deriveTree2->treeValue(x);
                    const bool ok = graph.deriveTree2->noError() && std::isfinite(y2);
                    graph.deriveTree2->resetError();
                    // The curvature is y'' / (1 + y'^2)^(3/2). For x^2 at x = 0.5, m is 1 and y2
                    // is 2: the root is 1.414, its cube 2.828 and k about 0.707.
                    const long double wurzel = std::sqrt(m * m + 1);
                    const long double hoch3 = wurzel * wurzel * wurzel;
                    // A very steep slope can overflow m * m or the cube. The curvature then counts
                    // as unknown, instead of coming out as a false 0 from dividing by infinity.
                    if (ok && std::isfinite(wurzel) && std::isfinite(hoch3) && hoch3 != 0) {
                        kandidat.kruemmungBekannt = true;
                        kandidat.k = y2 / hoch3;
                    }
                }
            }
            abstand = std::fabs(static_cast<long double>(termTree.yKoordinateToYPixel(y)) - Y);
        } else if (name == "TLISTE") {
            TGeradenWerte w;
            if (!geradenWerte(static_cast<TListe&>(e), w))
                continue;
            kandidat.istGerade = true;
            kandidat.farbe = w.farbe;
            if (w.senkrecht) {
                kandidat.senkrecht = true;
                kandidat.x = w.x;
                kandidat.y = termTree.yPixelToYKoordinate(Y);
                abstand = std::fabs(static_cast<long double>(termTree.xKoordinateToXPixel(w.x)) - X);
            } else {
                kandidat.x = termTree.xPixelToXKoordinate(X);
                // Point-slope form: with the point (1;2), m = 0.5 and the pointer at x = 3, y is 2
                // * 0.5 + 2 = 3.
                kandidat.y = (kandidat.x - w.x) * w.m + w.y;
                kandidat.m = w.m;
                kandidat.steigungBekannt = true;
                kandidat.ersteAbleitung = true;
                kandidat.kruemmungBekannt = true;
                abstand = std::fabs(static_cast<long double>(termTree.yKoordinateToYPixel(kandidat.y)) - Y);
            }
        } else {
            continue;
        }
        // The bound is strict: 4 pixels away is a hit, 5 is not.
        if (abstand < 5) {
            g = kandidat;
            graphListe.gotoN(i);
            return true;
        }
    }
    return false;
}

// Runs the clicked tool on the graph that graphUnterMaus finds; a click beside all graphs does
// nothing. Deleting works at any number of graphs, while tangent and normal add a line and so come
// after the limit check.
void TPlotterGraphen::mausAktionAusfuehren(int X, int Y)
{
    TGraphUnterMaus g;
    if (!graphUnterMaus(X, Y, g))
        return;
    TBase& e = *graphListe.getElemN(g.position);
    if (mausmodus == TMausModus::loeschen) {
        ansichtMerken();
        // Only term graphs are cast to TTermTreeGraph and have their punktListe cleaned up. This
        // must come before the deletion, because the list belongs to the graph that goes.
        if (!g.istGerade)
            gemeinsamePunkteBereinigen(*static_cast<TTermTreeGraph&>(e).punktListe, g.position);
        // The cursor is put on the entry again, whatever the clean-up did with it.
        graphListe.gotoN(g.position);
        elementLoeschen(e);
        graphenListeZeichnen(true);
        return;
    }
    if (mausmodus != TMausModus::tangenteZeichnen && mausmodus != TMausModus::normaleZeichnen)
        return;
    // Line lists can be appended without the limit check of the adding
    // routines, so the list may hold more than the limit already.
    if (graphListe.count() >= maxGraphen) {
        meldung("Maximal " + allgemeinerZahlText(maxGraphen) + " Graphen");
        return;
    }
    const bool tangente = mausmodus == TMausModus::tangenteZeichnen;
    if (!g.istGerade) {
        auto& graph = static_cast<TTermTreeGraph&>(e);
        if (tangente && istLinear(*graph.tree))
            meldung("Graph und Tangente sind identisch");
        else if (g.ersteAbleitung)
            tangenteOderNormale(g, Y);
        else
            meldungAnzeigen("Der Term enthält die Betragsfunktion - daher weder Tangente noch Normale");
    } else if (tangente) {
        meldung("Gerade und Tangente sind identisch");
    } else {
        tangenteOderNormale(g, Y);
    }
}

// Builds the new line through the point in g, in the colour of the graph it belongs to. It is
// appended only if the list does not hold it yet.
void TPlotterGraphen::tangenteOderNormale(const TGraphUnterMaus& g, int Y)
{
    TGeradenWerte neu;
    neu.farbe = g.farbe;
    if (g.senkrecht) {
        // Only a normal gets here with a vertical line, since the caller answers a tangent on a
        // line with a message. The normal is horizontal, at the height of the pointer.
        neu.x = g.x;
        neu.y = termTree.yPixelToYKoordinate(Y);
        neu.m = 0;
    } else {
        if (!g.steigungBekannt) {
            meldung("Die Funktion ist an der Stelle " + zahlToStr(TZahlDarstellung::alsDezimalZahl, g.x) +
                    " nicht differenzierbar");
            return;
        }
        neu.x = g.x;
        neu.y = g.y;
        // A normal has the slope -1/m, so m = 2 gives -0.5. With m = 0 that would divide by zero;
        // the normal is vertical then and needs only x.
        if (mausmodus == TMausModus::tangenteZeichnen)
            neu.m = g.m;
        else if (g.m == 0)
            neu.senkrecht = true;
        else
            neu.m = -1 / g.m;
    }
    // The unique_ptr frees the new list when a duplicate is found; otherwise release() passes it
    // on to graphListe.
    std::unique_ptr<TListe> liste(neueGeradenListe(neu));
    if (graphListe.lookUp(liste.get()) != nullptr) {
        meldung("Der Graph ist schon vorhanden");
        return;
    }
    // Comes after all refusals, so a rejected line leaves no remembered view behind.
    ansichtMerken();
    graphListe.insertLast(liste.release());
    graphenListeZeichnen(true);
}

TMausAnzeigeText TPlotterGraphen::mausAnzeige(int X, int Y, TMausAnzeige art)
{
    TMausAnzeigeText r;
    const long double x = termTree.xPixelToXKoordinate(X);
    const long double y = termTree.yPixelToYKoordinate(Y);
    TGraphUnterMaus g;
    if (!graphUnterMaus(X, Y, g)) {
        r.text = "(" + zahl(x) + ";" + zahl(y) + ")";
        r.gleichungSetzen = !istSchar;
        return r;
    }
    if (g.senkrecht) {
        r.text = "(" + zahl(g.x) + ";" + zahl(y) + ")";
        if (art == TMausAnzeige::steigung)
            r.text += " - m=unendlich";
        else if (art == TMausAnzeige::kruemmung)
            r.text += " - m=unendlich - k=0";
        r.gleichung = "x = " + zahl(g.x);
        r.gleichungSetzen = true;
        return r;
    }
    std::string steigung;
    std::string kruemmung;
    if (!g.ersteAbleitung) {
        steigung = kruemmung = "keine Angabe";
    } else if (g.steigungBekannt) {
        steigung = "m=" + zahl(g.m);
        if (g.kruemmungBekannt)
            kruemmung = "k=" + zahl(g.k);
    } else {
        // "n.d." stands for a slope that could not be computed at this x, "keine Angabe" for a
        // term that has no usable derivative at all.
        steigung = kruemmung = "n.d.";
    }
    r.text = "(" + zahl(g.x) + ";" + zahl(g.y) + ")";
    if (art == TMausAnzeige::steigung)
        r.text += " - " + steigung;
    else if (art == TMausAnzeige::kruemmung)
        r.text += " - " + steigung + " - " + kruemmung;
    TBase& e = *graphListe.getElemN(g.position);
    if (g.istGerade) {
        TGeradenWerte w;
        geradenWerte(static_cast<TListe&>(e), w);
        // The axis intercept is the line's value at x = 0: the point (1;2) with m = 0.5 gives 2 -
        // 0.5 = 1.5.
        r.gleichung = partner->geradenGleichung("x", w.m, w.y - w.m * w.x);
    } else {
        r.gleichung = static_cast<TTermTreeGraph&>(e).tree->gettermstring(TZahlDarstellung::alsDezimalZahl);
    }
    r.gleichungSetzen = true;
    return r;
}
