// The analysis tasks' drawings in the plotter: the plain plot, the
// piecewise function, the intersection angles with their tangent lines,
// the derivatives and sketches, the curvature and the inflection tangents.

#include "calculus/calcUnit.h"

#include "calculus/diffUnit.h"
#include "core/funktionsWert.h"
#include "core/drawtermclss.h"
#include "plotter/graphElemente.h"
#include "plotter/plotterGraphen.h"
#include "symbolic/Inttermclss.h"
#include "calculus/unbekannteFunktion.h"

#include <algorithm>

namespace {

using A = TAlgorithmenArt;

// Without a display the message is dropped, so callers may report an error without testing
// m.anzeige first.
void melde(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->meldung(text);
}

// A missing display counts as an unticked box, so the drawing tasks then skip the optional curves
// instead of following a null pointer.
bool an(TDiffMethoden& m, const char* name)
{
    return m.anzeige != nullptr && m.anzeige->angekreuzt(name);
}

bool sichtbar(TDiffMethoden& m, const char* name)
{
    return m.anzeige != nullptr && m.anzeige->sichtbar(name);
}

// A line through (x; y) with slope steigung in the colour, as the plotter's
// graph list keeps it.
void geradeDazu(TPlotterGraphen& p, long double x, long double y, long double steigung, TColor farbe)
{
    // The line is only appended to the plotter's list here; zeichneSchnittwinkel and
    // zeichneWendeTangenten call graphenListeZeichnen once their loops have added the tangents.
    TGeradenWerte g;
    g.x = x;
    g.y = y;
    g.m = steigung;
    g.farbe = farbe;
    p.graphListe.insertLast(neueGeradenListe(g));
}

const char* const nichtsGewaehlt = "Es wurde keine Funktion zum Zeichnen ausgewählt";
const char* const hoechstensEineVariable = "Ein zu zeichnender Term darf höchstens eine Variable enthalten";

// The derivative boxes: each ticked one draws its tree (without asking the
// plotter to derive it); mitPanels also asks for the panels of the second
// and third derivative to be visible.
bool ableitungenZeichnen(TDiffMethoden& m, TPlotterGraphen& p, bool mitPanels)
{
    bool gezeichnet = false;
    // The drawing call stands left of the || so that it runs even when an earlier curve was drawn.
    // Written as "gezeichnet || ...", a drawn first derivative would keep the second and third
    // from being drawn at all.
    if (an(m, "CheckBoxAbleitung1") && m.ersterTermTree != nullptr)
        gezeichnet = m.funktionsTermZeichnen(p, *m.ersterTermTree, false, nullptr, A::normal) || gezeichnet;
    // The panel counts for zeichneAbleitung, which passes true; zeichneWendeTangenten passes
    // false, and there the tick and an existing tree are enough.
    if (an(m, "CheckBoxAbleitung2") && m.zweiterTermTree != nullptr &&
        (!mitPanels || sichtbar(m, "PanelAbleitung2")))
        gezeichnet = m.funktionsTermZeichnen(p, *m.zweiterTermTree, false, nullptr, A::normal) || gezeichnet;
    if (an(m, "CheckBoxAbleitung3") && m.dritterTermTree != nullptr &&
        (!mitPanels || sichtbar(m, "PanelAbleitung3")))
        gezeichnet = m.funktionsTermZeichnen(p, *m.dritterTermTree, false, nullptr, A::normal) || gezeichnet;
    return gezeichnet;
}

} // namespace

void TCalculator::zeichnePlotter(TDiffMethoden& m, TPlotterGraphen& p)
{
    if (m.anzeige == nullptr)
        return;
    // The numeric option needs a valid interval before anything is built. A length of exactly
    // 1000, such as [-500;500], still passes; anything longer is refused.
    if (m.anzeige->angekreuzt("RadioButtonHebbarJaNumerisch")) {
        if (!m.grenzenTest())
            return;
        if (m.grrechts - m.grlinks > 1000) {
            melde(m, "Aus Laufzeitgründen darf die Intervalllänge nicht größer als 1000 sein");
            return;
        }
    }
    // The variable is read only while its field is visible, so text left in a hidden field does
    // not reach aufbauen.
    const std::string variable =
        m.anzeige->sichtbar("LabeledEditFunktionsvariable") ? m.anzeige->text("LabeledEditFunktionsvariable") : "";
    const std::string term = m.aufbauen(m.anzeige->text("LabeledEditFunktion"), "Eingabe Funktionsterm", variable, 0,
                                        "LabeledEditFunktion", m.funktionsTermtree);
    // A refused term ends the task before the tree is dereferenced and before the field with the
    // simplified function is overwritten.
    if (term.empty() || m.funktionsTermtree == nullptr)
        return;
    m.anzeige->textSetzen("LabeledEditVereinfachteFunktion", term);
    m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, &m.punktListe, A::normal);
}

// Draws the section merke reported by abschnittsDatenOk first and then the others in ascending
// order. With merke = 2 and three sections the order is 2, 1, 3; with merke = 0 it is simply 1, 2,
// 3.
void TCalculator::zeichnePlotterAbschnitte(TDiffMethoden& m, TPlotterGraphen& p, TAlgorithmenArt algo)
{
    m.abschnittsListe.clear();
    int merke = 0;
    if (!m.abschnittsDatenOk(false, merke))
        return;
    // One colour is taken for the whole piecewise function, after the data check, so that refused
    // input uses up none.
    m.abschnittFarbe = p.neueFarbe();
    if (merke >= 1)
        m.tryZeichneAbschnitt(p, merke, algo);
    const int anzahl = m.anzeige != nullptr ? m.anzeige->spinWert("SpinEditAbschnitt") : 0;
    for (int i = 1; i <= anzahl; ++i) {
        // This section was already drawn before the loop and would otherwise appear twice.
        if (i == merke)
            continue;
        // The first section that fails ends the loop; the sections after it are not tried.
        if (!m.tryZeichneAbschnitt(p, i, algo))
            break;
    }
}

// Draws both functions and, at the points already in punktListe, a tangent to either curve in that
// curve's colour. The points are not computed here, so the calculation has to come first.
void TCalculator::zeichneSchnittwinkel(TDiffMethoden& m, TPlotterGraphen& p)
{
    if (m.funktionsTermtree == nullptr || m.weitererFunktionstermTree == nullptr)
        return;
    m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, &m.punktListe, A::normal);
    // The colour has to be saved before the second function is drawn, since aktuelleFarbe is read
    // again afterwards for that curve.
    const TColor c1 = m.aktuelleFarbe;
    m.funktionsTermZeichnen(p, *m.weitererFunktionstermTree, true, &m.punktListe, A::normal);
    const TColor c2 = m.aktuelleFarbe;
    // derive turns the tree itself into the derivative, so it works on copies and the two
    // functions stay as they are for later drawings.
    std::unique_ptr<TDiffTermTree> a1(m.funktionsTermtree->copy());
    a1->derive(m.zahlDarstellung);
    std::unique_ptr<TDiffTermTree> a2(m.weitererFunktionstermTree->copy());
    // Both terms are derived with respect to the same variable, the one of the first function.
    a2->funktionsVariable = a1->funktionsVariable;
    a2->derive(m.zahlDarstellung);
    if (a1->noError() && a2->noError()) {
        for (int i = 0; i < m.punktListe.count(); ++i) {
            const auto* pt = static_cast<const TTPunkt*>(m.punktListe.getElemN(i));
            // The two slopes are evaluated independently: where one derivative has no value, the
            // other tangent is still added. For x^2 and 2-x at the point (1;1) the slopes are 2
            // and -1, giving two lines through that point.
            long double s1 = 0;
            long double s2 = 0;
            if (funktionsWertBei(*a1, pt->punkt.v.x, s1))
                geradeDazu(p, pt->punkt.v.x, pt->punkt.v.y, s1, c1);
            if (funktionsWertBei(*a2, pt->punkt.v.x, s2))
                geradeDazu(p, pt->punkt.v.x, pt->punkt.v.y, s2, c2);
        }
    }
    if (a1->noError())
        p.graphenListeZeichnen(true);
}

void TCalculator::zeichneAbleitung(TDiffMethoden& m, TPlotterGraphen& p)
{
    if (m.funktionsTermtree == nullptr)
        return;
    // A constant term has no variable and passes; from two variables on there is no single curve
    // to draw.
    if (m.funktionsTermtree->varCount() >= 2) {
        melde(m, ablehnung(*m.funktionsTermtree, hoechstensEineVariable));
        return;
    }
    bool gezeichnet = false;
    if (an(m, "CheckBoxVereinfachteFunktion")) {
        // This case is tested first, so a plain derivative task draws the function without points
        // even if the point button is ticked. Extrema tasks get punktListe without that button,
        // and the dashed lines collected by diskussionsPunkteAusgeben if their box is ticked.
        if (m.berechnungAnalysis == TBerechnungAnalysis::berechneAbleitung) {
            gezeichnet = m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, nullptr, A::normal);
        } else if (an(m, "RadioButtonPunkteZeichnen") ||
                   m.berechnungAnalysis == TBerechnungAnalysis::berechneExtremwerte ||
                   m.berechnungAnalysis == TBerechnungAnalysis::berechneExtremwerteNumerisch) {
            gezeichnet = m.funktionsTermZeichnen(p, *m.funktionsTermtree, true,
                                                 an(m, "CheckBoxKennlinien") ? &m.ListeVonStrecken : nullptr,
                                                 &m.punktListe, TIntervall{}, A::normal);
        } else {
            gezeichnet = m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, nullptr, A::normal);
        }
        // calcUntersuchung hides this group box when it finds no asymptote, so its visibility is
        // tested along with the button and the tree.
        if (sichtbar(m, "GroupBoxAsymptote") && an(m, "RadioButtonAsymptoteZeichnen") &&
            m.weitererFunktionstermTree != nullptr)
            m.funktionsTermZeichnen(p, *m.weitererFunktionstermTree, true, nullptr, A::normal);
    }
    gezeichnet = ableitungenZeichnen(m, p, true) || gezeichnet;
    if (!gezeichnet)
        melde(m, nichtsGewaehlt);
}

void TCalculator::zeichneKruemmung(TDiffMethoden& m, TPlotterGraphen& p)
{
    if (m.funktionsTermtree == nullptr)
        return;
    if (m.funktionsTermtree->varCount() >= 2) {
        melde(m, ablehnung(*m.funktionsTermtree, hoechstensEineVariable));
        return;
    }
    bool gezeichnet = false;
    if (an(m, "CheckBoxVereinfachteFunktion"))
        gezeichnet = m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, &m.punktListe, A::normal);
    // For the curvature task the box of the first derivative draws weitererFunktionstermTree, not
    // ersterTermTree as in ableitungenZeichnen.
    if (an(m, "CheckBoxAbleitung1") && m.weitererFunktionstermTree != nullptr)
        gezeichnet = m.funktionsTermZeichnen(p, *m.weitererFunktionstermTree, false, nullptr, A::normal) || gezeichnet;
    if (!gezeichnet)
        melde(m, nichtsGewaehlt);
}

// Takes the inflection points from wendePunktliste, which diskussionsPunkteAusgeben fills, and the
// slopes from ersterTermTree. For x^3-3x the point is (0;0) and the derivative 3x^2-3 gives the
// slope -3 there.
void TCalculator::zeichneWendeTangenten(TDiffMethoden& m, TPlotterGraphen& p)
{
    if (m.funktionsTermtree == nullptr)
        return;
    bool gezeichnet = false;
    if (an(m, "CheckBoxVereinfachteFunktion")) {
        gezeichnet = m.funktionsTermZeichnen(p, *m.funktionsTermtree, true,
                                             an(m, "CheckBoxKennlinien") ? &m.ListeVonStrecken : nullptr,
                                             &m.punktListe, TIntervall{}, A::normal);
        // The tangents depend on the function having been drawn, because they take over its colour
        // from aktuelleFarbe.
        if (gezeichnet && m.ersterTermTree != nullptr) {
            for (int i = 0; i < m.wendePunktliste.count(); ++i) {
                // An entry of another type gives a null pointer and is skipped. Vertical tangents
                // are found by exact comparison of x, the same test wendetangentenAusgeben uses,
                // so a tangent named there as vertical gets no line here.
                const auto* w = dynamic_cast<const TTPunkt*>(m.wendePunktliste.getElemN(i));
                long double s = 0;
                // (a vertical tangent is named in the solution, not drawn)
                if (w != nullptr &&
                    std::find(m.senkrechteTangenten.begin(), m.senkrechteTangenten.end(), w->punkt.v.x) ==
                        m.senkrechteTangenten.end() &&
                    funktionsWertBei(*m.ersterTermTree, w->punkt.v.x, s))
                    geradeDazu(p, w->punkt.v.x, w->punkt.v.y, s, m.aktuelleFarbe);
            }
            p.graphenListeZeichnen(true);
        }
    }
    gezeichnet = ableitungenZeichnen(m, p, false) || gezeichnet;
    if (!gezeichnet)
        melde(m, nichtsGewaehlt);
}
