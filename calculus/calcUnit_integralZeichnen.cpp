// The integral tasks' drawings in the plotter: the function over the
// integral's interval with the shading kind the task left, its marked
// points, the mean value, the antiderivative, the arc length's chords and
// the integral of a family for one parameter value.

#include "calculus/calcUnit.h"
#include "calculus/integralHilfe.h"

#include "calculus/analysisUnit.h"
#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "core/drawtermclss.h"
#include "plotter/plotterGraphen.h"
#include "symbolic/Inttermclss.h"
#include "calculus/unbekannteFunktion.h"

using namespace integralHilfe;

namespace {

using A = TAlgorithmenArt;
using B = TBerechnungAnalysis;


bool an(TDiffMethoden& m, const char* name)
{
    return m.anzeige != nullptr && m.anzeige->angekreuzt(name);
}

TIntervall intervall(long double a, long double b)
{
    return TIntervall{false, false, a, b};
}

// t over [a; b] with the marked points (mitPunkten) and the kind.
bool imIntervall(TDiffMethoden& m, TPlotterGraphen& p, TDiffTermTree& t, long double a, long double b,
                 bool mitPunkten, TAlgorithmenArt art)
{
    return m.funktionsTermZeichnen(p, t, true, nullptr, mitPunkten ? &m.punktListe : nullptr, intervall(a, b), art);
}

// t over the interval with markers at the bounds lg and rg: a line from the
// axis to the curve and the points at both of its ends. The plotter hatches
// from marker to marker, so an integral without them has no area.
bool mitGrenzen(TDiffMethoden& m, TPlotterGraphen& p, TDiffTermTree& t, long double lg, long double rg,
                const TIntervall& iv, TAlgorithmenArt art)
{
    TSortListe punkte;
    return m.funktionsTermZeichnenMitGrenzen(p, t, true, lg, rg, punkte, iv, art);
}

} // namespace

void TCalculator::zeichneIntegral(TAnalysisMethoden& m, TPlotterGraphen& p)
{
    if (m.funktionsTermtree == nullptr)
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    if (f.varCount() >= 2) {
        melde(m, ablehnung(f, "Ein zu zeichnender Term darf höchstens eine Variable enthalten"));
        return;
    }
    const A k = m.algorithmenArt;
    const long double a = m.grlinks;
    const long double b = m.grrechts;
    bool gezeichnet = false;
    if (an(m, "CheckBoxVereinfachteFunktion")) {
        switch (m.berechnungAnalysis) {
        case B::berechneStammfunktion:
            gezeichnet = m.funktionsTermZeichnen(p, f, true, nullptr, A::normal);
            break;
        case B::berechneBestimmtesIntegral:
            gezeichnet = mitGrenzen(m, p, f, a, b, intervall(a, b), k);
            if (an(m, "CheckBoxIntegralMittelwert") && a != b) {
                m.weitererFunktionstermTree = std::make_unique<TIntTermTree>(floatToDezimalStr(m.mittelwert),
                                                                             f.funktionsVariable, &p.bild());
                m.weitererFunktionstermTree->build();
                if (m.weitererFunktionstermTree->noError())
                    imIntervall(m, p, *m.weitererFunktionstermTree, a, b, false, A::normal);
            }
            break;
        case B::berechneUneigentlichesIntegral:
            // The whole curve with the finite bounds marked; the kind tells
            // the plotter on which side of them the area lies.
            if (k == A::schraffiereRechts)
                gezeichnet = mitGrenzen(m, p, f, a, a, TIntervall{}, k);
            else if (k == A::schraffiereMittig)
                gezeichnet = mitGrenzen(m, p, f, a, b, TIntervall{}, k);
            else if (k == A::schraffiereLinks)
                gezeichnet = mitGrenzen(m, p, f, b, b, TIntervall{}, k);
            else if (k == A::schraffiereAlles)
                gezeichnet = m.funktionsTermZeichnen(p, f, true, nullptr, k);
            break;
        case B::berechneFlaecheZwischenGraphUndAchse:
        case B::berechneZwischenFlaecheImIntervall:
            gezeichnet = imIntervall(m, p, f, a, b, true, k);
            if (m.weitererFunktionstermTree != nullptr)
                imIntervall(m, p, *m.weitererFunktionstermTree, a, b, true, k);
            break;
        case B::berechneSchwerpunktZwischen:
        case B::berechneSchwerpunktZwischenNumerisch:
            gezeichnet = m.funktionsTermZeichnen(p, f, true, &m.punktListe, k);
            if (m.weitererFunktionstermTree != nullptr)
                m.funktionsTermZeichnen(p, *m.weitererFunktionstermTree, true, &m.punktListe, k);
            break;
        default:
            // The area in an interval, the bounds for a given value and the
            // centroids under one graph: the task's points, and the bounds
            // marked as well when there is an area to hatch.
            if (k == A::bestimmtesInt || k == A::flaeche)
                gezeichnet = m.funktionsTermZeichnenMitGrenzen(p, f, true, a, b, m.punktListe, intervall(a, b), k);
            else
                gezeichnet = imIntervall(m, p, f, a, b, true, k);
            break;
        }
    }
    if (an(m, "CheckBoxAufleitung") && m.anzeige != nullptr && m.anzeige->sichtbar("CheckBoxAufleitung") &&
        m.stammTermTree != nullptr && !m.stammTermTree->empty())
        gezeichnet = m.funktionsTermZeichnen(p, *m.stammTermTree, true, nullptr, A::normal) || gezeichnet;
    if (!gezeichnet)
        melde(m, "Es wurde keine Funktion zum Zeichnen ausgewählt");
}

void TCalculator::zeichneBogenlaenge(TAnalysisMethoden& m, TPlotterGraphen& p)
{
    if (m.funktionsTermtree == nullptr)
        return;
    if (!an(m, "CheckBoxVereinfachteFunktion")) {
        melde(m, "Die Funktion wurde nicht zum Zeichnen ausgewählt");
        return;
    }
    TIntTermTree& f = *m.funktionsTermtree;
    for (const long double x : {m.grlinks, m.grrechts}) {
        long double y = 0;
        if (funktionsWertBei(f, x, y))
            m.punktListe.insert(new TTPunkt(TVektorR2{x, y}, TPunktArt::SonstigerPunkt, clRed));
    }
    TAnalysisMethoden::alleNumerischenAusGraphListeEntfernen(p);
    imIntervall(m, p, f, m.grlinks, m.grrechts, true, m.algorithmenArt);
}

void TCalculator::zeichneBestimmtesIntegralParameter(TAnalysisMethoden& m, TPlotterGraphen& p,
                                                     const std::string& paramWert)
{
    if (m.funktionsTermtree == nullptr)
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    const std::string letter = f.parameter != '\0' ? std::string(1, f.parameter) : std::string();
    const std::string wert = "(" + paramWert + ")";
    if (!letter.empty() && f.varCount() > 0) {
        f.ersetzen(letter, wert);
        f.simplify();
    }
    if (!f.noError()) {
        melde(m, f.getErrorText());
        return;
    }
    // Each bound: the parameter replaced by its value, then its value.
    auto grenze = [&](TIntTermTree& t, long double& ziel) {
        if (!letter.empty())
            t.ersetzen(letter, wert);
        if (t.noError())
            ziel = t.treeValue(0.0L);
        if (!t.noError()) {
            melde(m, t.getErrorText());
            return false;
        }
        return true;
    };
    if (!grenze(*m.untenTermTree, m.grlinks) || !grenze(*m.obenTermTree, m.grrechts))
        return;
    long double stelle = 0;
    if (m.lueckeLiegtImIntervall(f, m.grlinks, m.grrechts, stelle))
        m.algorithmenArt = A::normal;
    imIntervall(m, p, f, m.grlinks, m.grrechts, false, m.algorithmenArt);
}
