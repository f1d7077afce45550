// The analysis tab's integral tasks: "Berechne" runs them on the integral
// controller; "Berechne-Zeichne" draws their results in the plotter (the
// numeric pictures as curves with their bounds) or the solid of a
// piecewise function in the 3D window.

#include "calculus/ui/analysisTab.h"

#include "calculus/analysisUnit.h"
#include "calculus/calcUnit.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/spinedit.h"
#include "plotter/ui/Plotter2D.h"
#include "symbolic/Inttermclss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>
#include <QLabel>
#include <QRadioButton>

namespace {

using B = TBerechnungAnalysis;
using A = TAlgorithmenArt;

} // namespace

// A plain membership test that leaves the tab's state untouched. The set holds the same 27 tasks
// as the switch in integralAufgabeAusfuehren, so a new integral task has to be entered in both:
// listed only here it would be accepted and then fall into that switch's empty default.
bool TAnalysisTab::integralAufgabe(TBerechnungAnalysis b)
{
    // Built once, on the first call, and reused afterwards. Inside this function the local name
    // hides the aufgaben that the other methods dereference as the calculator.
    static const TBerechnungAnalysisMenge aufgaben{
        B::berechneIntegralAbschnitte, B::berechneRotationsAbschnitteNumerisch,
        B::berechneFlaechenAbschnitteNumerisch, B::berechneIntegralAbschnitteNumerisch,
        B::berechneStammfunktion, B::berechneBestimmtesIntegral, B::berechneBestimmtesIntegralParameter,
        B::berechneUneigentlichesIntegral, B::berechneFlaecheZwischenGraphUndAchse, B::berechneZwischenFlaeche,
        B::berechneZwischenFlaecheImIntervall, B::berechneFlaecheImIntervall, B::berechneRechteGrenze,
        B::berechneLinkeGrenze, B::berechneSchwerpunkt, B::berechneSchwerpunktZwischen, B::berechneRotationsVolumen,
        B::berechneBogenlaenge, B::berechneBestimmtesIntegralNumerisch, B::berechneZwischenFlaecheNumerisch,
        B::berechneSchwerpunktNumerisch, B::berechneSchwerpunktZwischenNumerisch,
        B::berechneZwischenFlaecheImIntervallNumerisch, B::berechneFlaecheImIntervallNumerisch,
        B::berechneRechteGrenzeNumerisch, B::berechneLinkeGrenzeNumerisch, B::berechneRotationsVolumenNumerisch};
    return aufgaben.contains(b);
}

// The task is read from the analysis object and not passed in, so berechnungAnalysis must be set
// before the call. The bounds, terms and results travel in the same object.
void TAnalysisTab::integralAufgabeAusfuehren()
{
    // The cast yields null both for a missing analysis object and for one of another kind, so the
    // single test below covers both cases.
    auto* am = dynamic_cast<TAnalysisMethoden*>(analysis);
    if (am == nullptr) {
        ::meldung("Diese Aufgabe kann hier nicht berechnet werden");
        return;
    }
    TAnalysisMethoden& m = *am;
    // Dereferenced without a test, so the calculator must exist before a task is started.
    TCalculator& c = *aufgaben;
    switch (m.berechnungAnalysis) {
    case B::berechneStammfunktion: c.calcStammfunktion(m); break;
    case B::berechneBestimmtesIntegral: c.calcBestimmtesIntegral(m); break;
    case B::berechneBestimmtesIntegralParameter: c.calcBestimmtesIntegralParameter(m); break;
    case B::berechneUneigentlichesIntegral: c.calcUneigentlichesIntegral(m); break;
    case B::berechneBestimmtesIntegralNumerisch: c.calcBestimmtesIntegralNumerisch(m); break;
    // The four piecewise tasks share one calculation and differ only in the kind handed over.
    // integralZeichnen passes the same kinds for three of them; the rotation pieces go to the 3D
    // window there.
    case B::berechneIntegralAbschnitte: c.calcAbschnitte(m, A::abschnittIntegral); break;
    case B::berechneIntegralAbschnitteNumerisch: c.calcAbschnitte(m, A::abschnittIntegralTrapeze); break;
    case B::berechneFlaechenAbschnitteNumerisch: c.calcAbschnitte(m, A::abschnittFlaechenTrapeze); break;
    case B::berechneRotationsAbschnitteNumerisch: c.calcAbschnitte(m, A::abschnittRotation); break;
    // The meaning of the bool changes from group to group: here it separates the area against the
    // axis from the area between two graphs, for calcGrenze it picks the right or left bound, and
    // for the centroid tasks it selects the numeric way.
    case B::berechneFlaecheZwischenGraphUndAchse: c.calcZwischenFlaeche(m, true); break;
    case B::berechneZwischenFlaeche: c.calcZwischenFlaeche(m, false); break;
    case B::berechneFlaecheImIntervall: c.calcFlaecheImIntervall(m); break;
    case B::berechneZwischenFlaecheImIntervall: c.calcZwischenFlaecheImIntervall(m, false); break;
    case B::berechneZwischenFlaecheImIntervallNumerisch: c.calcZwischenFlaecheImIntervall(m, true); break;
    case B::berechneFlaecheImIntervallNumerisch: c.calcFlaecheImIntervallNumerisch(m); break;
    case B::berechneZwischenFlaecheNumerisch: c.calcZwischenFlaecheNumerisch(m); break;
    case B::berechneRechteGrenze: c.calcGrenze(m, true); break;
    case B::berechneLinkeGrenze: c.calcGrenze(m, false); break;
    case B::berechneRechteGrenzeNumerisch: c.calcGrenzeNumerisch(m, true); break;
    case B::berechneLinkeGrenzeNumerisch: c.calcGrenzeNumerisch(m, false); break;
    case B::berechneSchwerpunkt: c.calcSchwerpunkt(m, false); break;
    case B::berechneSchwerpunktNumerisch: c.calcSchwerpunkt(m, true); break;
    case B::berechneSchwerpunktZwischen: c.calcSchwerpunktZwischen(m, false); break;
    case B::berechneSchwerpunktZwischenNumerisch: c.calcSchwerpunktZwischen(m, true); break;
    case B::berechneRotationsVolumen: c.calcRotationsVolumen(m); break;
    case B::berechneRotationsVolumenNumerisch: c.calcRotationsVolumenNumerisch(m); break;
    case B::berechneBogenlaenge: c.calcBogenlaenge(m); break;
    default: break;
    }
}

// Draws from what the analysis object holds at the moment of the call. Unlike the calculation, it
// gives up without a message when the object or the plotter window is missing.
void TAnalysisTab::integralZeichnen()
{
    auto* am = dynamic_cast<TAnalysisMethoden*>(analysis);
    TFormPlotter2D* plotterZeiger = plotterFenster(true);
    if (am == nullptr || plotterZeiger == nullptr)
        return;
    TAnalysisMethoden& m = *am;
    TCalculator& c = *aufgaben;
    TFormPlotter2D& p = *plotterZeiger;
    const TIntervall grenzen{false, false, m.grlinks, m.grrechts};
    // The function (and the second one) with markers at the bounds and the
    // task's numeric kind, after the previous numeric pictures are gone.
    auto mitGrenzen = [&](TIntTermTree* t) {
        // A missing tree is skipped, so callers may pass get() unchecked. Nothing is cleared in
        // here: each caller removes the old numeric pictures first, and only once, since a second
        // removal between two curves would take the first one away again.
        if (t != nullptr)
            m.funktionsTermZeichnenMitGrenzen(p, *t, true, m.grlinks, m.grrechts, m.punktListe, grenzen,
                                              m.algorithmenArt);
    };
    switch (m.berechnungAnalysis) {
    case B::berechneIntegralAbschnitte: c.zeichnePlotterAbschnitte(m, p, A::abschnittIntegral); break;
    case B::berechneFlaechenAbschnitteNumerisch: c.zeichnePlotterAbschnitte(m, p, A::abschnittFlaechenTrapeze); break;
    case B::berechneIntegralAbschnitteNumerisch: c.zeichnePlotterAbschnitte(m, p, A::abschnittIntegralTrapeze); break;
    case B::berechneRotationsAbschnitteNumerisch: zeichneRotationsAbschnitte(); break;
    case B::berechneBestimmtesIntegralParameter: {
        if (m.funktionsTermtree == nullptr)
            break;
        char letter = m.funktionsTermtree->parameter;
        // A term without a parameter carries the null character; the question to the user then
        // falls back to the letter a.
        if (letter == '\0')
            letter = 'a';
        // An empty optional means that no value was obtained, and the plotter is left as it was.
        if (const std::optional<std::string> wert = parameterWertErfragen(letter))
            c.zeichneBestimmtesIntegralParameter(m, p, *wert);
        break;
    }
    case B::berechneZwischenFlaeche:
    case B::berechneZwischenFlaecheNumerisch:
        // Both tasks draw the same two graphs, but only the numeric one has earlier numeric
        // pictures to replace.
        if (m.berechnungAnalysis == B::berechneZwischenFlaecheNumerisch)
            TAnalysisMethoden::alleNumerischenAusGraphListeEntfernen(p);
        for (TIntTermTree* t : {m.funktionsTermtree.get(), m.weitererFunktionstermTree.get()})
            if (t != nullptr)
                m.funktionsTermZeichnen(p, *t, true, &m.punktListe, m.algorithmenArt);
        break;
    case B::berechneRotationsVolumen:
    case B::berechneRotationsVolumenNumerisch: RotationsKoerperClick(true); break;
    case B::berechneBogenlaenge: c.zeichneBogenlaenge(m, p); break;
    case B::berechneBestimmtesIntegralNumerisch:
        TAnalysisMethoden::alleNumerischenAusGraphListeEntfernen(p);
        mitGrenzen(m.funktionsTermtree.get());
        // The mean is the integral divided by the width of the interval, so equal bounds give
        // none. With bounds 0 and 2 and an integral of 6, the line lies at height 3.
        if (CheckBoxIntegralMittelwert->isChecked() && m.grlinks != m.grrechts && m.funktionsTermtree != nullptr) {
            // The mean becomes a constant term in the function's own variable. Assigning it
            // destroys the previous second function, and the new tree stays in the analysis object
            // after drawing.
            m.weitererFunktionstermTree = std::make_unique<TIntTermTree>(
                floatToDezimalStr(m.mittelwert), m.funktionsTermtree->funktionsVariable, &p.bild());
            // The term has to be built before noError can tell whether it is usable.
            m.weitererFunktionstermTree->build();
            if (m.weitererFunktionstermTree->noError())
                m.funktionsTermZeichnen(p, *m.weitererFunktionstermTree, true, nullptr, nullptr, grenzen, A::normal);
        }
        break;
    case B::berechneZwischenFlaecheImIntervallNumerisch:
        TAnalysisMethoden::alleNumerischenAusGraphListeEntfernen(p);
        mitGrenzen(m.funktionsTermtree.get());
        // Set between the two drawings, so the second curve starts from the number in the spin box
        // whatever the first drawing left in this field.
        m.anzNumerischeIntervalle = SpinEditTeilintervalle->value();
        mitGrenzen(m.weitererFunktionstermTree.get());
        break;
    case B::berechneFlaecheImIntervallNumerisch:
        TAnalysisMethoden::alleNumerischenAusGraphListeEntfernen(p);
        mitGrenzen(m.funktionsTermtree.get());
        break;
    case B::berechneRechteGrenzeNumerisch:
    case B::berechneLinkeGrenzeNumerisch:
        TAnalysisMethoden::alleNumerischenAusGraphListeEntfernen(p);
        // The kind normal serves here as the sign that there is no bound to show.
        if (m.algorithmenArt != A::normal) {
            mitGrenzen(m.funktionsTermtree.get());
        } else if (m.funktionsTermtree != nullptr) {
            // Without a bound only the start is marked.
            const long double start =
                m.berechnungAnalysis == B::berechneRechteGrenzeNumerisch ? m.grlinks : m.grrechts;
            // Both ends of the interval are the same value: when a right bound is sought from
            // grlinks = 1, the interval runs from 1 to 1.
            m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, nullptr, nullptr, TIntervall{false, false, start, start},
                                    A::normal);
        }
        break;
    // Takes the remaining tasks, among them the antiderivative, the exact bounds and the
    // centroids.
    default: c.zeichneIntegral(m, p); break;
    }
}

// The solid of a piecewise function: the 3D window reads the pieces from
// the program state.
void TAnalysisTab::zeichneRotationsAbschnitte()
{
    TForm3D* fenster = dreiDFenster();
    if (fenster == nullptr)
        return;
    TForm3D& f = *fenster;
    f.RadioButtonMitKoordinaten->setChecked(true);
    if (f.geometrie3D != nullptr)
        f.geometrie3D->objektReset();
    f.show();
    // Must come before the loop below, which brings back just the widgets this solid needs.
    f.objekte3DVerstecken();
    f.raise();
    // The colour and the number of circles per piece; the group also holds
    // the interval of a single solid, which the pieces bring themselves.
    for (QWidget* w : {static_cast<QWidget*>(f.ImageColorRaum), static_cast<QWidget*>(f.LabelFarbe),
                       static_cast<QWidget*>(f.GroupBoxRotation)})
        w->show();
    if (f.geometrie3D != nullptr)
        f.geometrie3D->init();
    // Emptied first, so that the solid of rotation is the sole entry when starte runs.
    f.ausgabeListe.clear();
    f.ausgabeListe.insertLast(new TAuswahl(TZeichnenR3::zeichneR3RotationsKoerper, 0));
    f.starte();
}
