// The drawing tasks that hand the plotter a demonstration: value pairs with
// a function and their fit, curve families with their bars, Newton's method
// step by step and the secant that turns into the tangent.

#include "calculus/calcUnit.h"

#include "calculus/analysisGitter.h"
#include "calculus/calcZeilen.h"
#include "core/Utils.h"
#include "plotter/bestimmenUnit.h"
#include "plotter/graphElemente.h"
#include "plotter/plotterGraphen.h"
#include "symbolic/Inttermclss.h"

using namespace calcZeilen;

namespace {

using A = TAlgorithmenArt;

// Reads the value-pair grid into punktListe (red points); false after an
// invalid cell (shown, the input-error flag set).
bool wertepaareLesen(TDiffMethoden& m)
{
    if (m.anzeige == nullptr)
        return false;
    TAnalysisGitter gitter(*m.anzeige, "StringGridWertepaare");
    TMatrix paare;
    // The grid is converted as a whole before a point is stored, so one invalid cell rejects all
    // pairs.
    if (!TBestimmenMethoden::tryStringGridToMatrix(gitter, paare)) {
        m.anzeige->eingabeFehlerSetzen(true);
        return false;
    }
    // The old points are cleared only after a successful conversion; after invalid input the
    // previous list is still there.
    m.punktListe.clear();
    for (const TVektorRN& zeile : paare)
        m.punktListe.insert(new TTPunkt(TVektorR2{zeile[0], zeile[1]}, TPunktArt::SonstigerPunkt, clRed));
    return true;
}

// Builds the family term of the tab into tree; false when it was refused.
bool scharTermAufbauen(TDiffMethoden& m, std::unique_ptr<TIntTermTree>& tree)
{
    const std::string term = m.aufbauen(text(m, "LabeledEditFunktionSchar"), "Eingabe Funktionsterm",
                                        text(m, "LabeledEditFunktionsvariableSchar"), 0, "LabeledEditFunktionSchar",
                                        tree);
    // Callers dereference the tree right after a true result, so both the text and the tree are
    // tested.
    return !term.empty() && tree != nullptr;
}

// Builds the tab's function term into tree for a demonstration and shows
// it; false when it was refused.
bool demoTermAufbauen(TDiffMethoden& m, std::unique_ptr<TIntTermTree>& tree)
{
    const std::string term =
        m.aufbauen(text(m, "LabeledEditFunktion"), "Eingabe Funktionsterm", "", 0, "LabeledEditFunktion", tree);
    if (term.empty() || tree == nullptr)
        return false;
    if (m.anzeige != nullptr)
        m.anzeige->textSetzen("LabeledEditVereinfachteFunktion", term);
    return true;
}

} // namespace

// Draws the value pairs alone or together with a function, whose deviations and correlation then
// go to the plotter's fields. The pairs are read first, so an invalid cell stops the task before
// the term is built.
void TCalculator::zeichnePlotterWertePaare(TDiffMethoden& m, TPlotterGraphen& p)
{
    if (!wertepaareLesen(m))
        return;
    if (angekreuzt(m, "RadioButtonWertePaare")) {
        p.zeichnePunktListe(m.punktListe);
        return;
    }
    if (!scharTermAufbauen(m, m.funktionsTermtree))
        return;
    m.funktionsTermZeichnen(p, *m.funktionsTermtree, true, &m.punktListe, A::normal);
    std::string abweichungen;
    std::string korrelation;
    // Compares the function with the points just read; both result texts are filled here and have
    // to be ready before the fields are set.
    TBestimmenMethoden::abweichungUndKorrelation(
        TBestimmenMethoden::abweichungsMatrix(*m.funktionsTermtree, m.punktListe), abweichungen, korrelation);
    p.feldSetzen(TPlotterFeld::abweichungen, abweichungen);
    p.feldSetzen(TPlotterFeld::korrelation, korrelation);
}

void TCalculator::zeichnePlotterSchar(TDiffMethoden& m, TPlotterGraphen& p)
{
    // The previous family is taken out before the new input is checked, so it is gone from the
    // list even if the new term or its parameters are refused.
    p.ausGraphListeEntfernt(A::schar);
    // The order matters: istKurvenschar gets the dereferenced tree, which scharTermAufbauen must
    // first have confirmed to exist.
    if (!scharTermAufbauen(m, m.scharTermtree) || !m.istKurvenschar(*m.scharTermtree))
        return;
    // The colour is stored in m before zeichneScharKurve runs, as that call is not handed one.
    m.scharfarbe = p.neueFarbe();
    if (!m.parameterScharInit(p, "StringGridParameter"))
        return;
    m.zeichneScharKurve(p);
    p.feldSetzen(TPlotterFeld::kurvenschar, m.scharTermtree->gettermstring(m.zahlDarstellung));
}

void TCalculator::zeichneKurveAnpassen(TDiffMethoden& m, TPlotterGraphen& p)
{
    if (!wertepaareLesen(m))
        return;
    zeichnePlotterSchar(m, p);
    // zeichnePlotterSchar returns nothing, so the points are drawn even when the family was
    // refused.
    p.zeichnePunktListe(m.punktListe);
}

// Shows one step of Newton's method: the function, the start point's tangent and the new value.
// Input and step are checked before the new drawing is added, but the old demonstration is removed
// first.
void TCalculator::zeichneNewtonDemo(TDiffMethoden& m, TPlotterGraphen& p)
{
    p.ausGraphListeEntfernt(A::newtonDemo);
    if (!demoTermAufbauen(m, m.newtonDemoTermTree))
        return;
    long double start = 0;
    if (!m.newtonDemoEingabe(start))
        return;
    m.newtonFarbe = p.neueFarbe();
    bool tangente = false;
    // The step comes before the drawing because it can fail. A horizontal tangent, as for x^2+1 at
    // the start value 0, never yields a single intersection with the x-axis; it gets a message of
    // its own, while other failures just end the task here.
    if (!m.newtonDemoSchritt(start, m.newtonFarbe, tangente)) {
        if (tangente)
            melde(m, "Die Tangente ist parallel zur x-Achse/ist mit der x-Achse identisch");
        return;
    }
    p.farbSet.exclude(colorToByte(m.newtonFarbe));
    // funktionsTermzeichnen with a small z is a different method from funktionsTermZeichnen and
    // also takes the start value.
    m.funktionsTermzeichnen(p, *m.newtonDemoTermTree, true, start, m.punktListe);
    // The plotter's list receives a copy, so its entry and m.tangentenListe remain separate
    // objects.
    p.graphListe.insertLast(m.tangentenListe.copy());
    p.graphenListeZeichnen(false);
    p.feldSetzen(TPlotterFeld::newton, floatToDezimalStr(m.aktuellerNewtonWert));
}

void TCalculator::zeichneSekanteTangente(TDiffMethoden& m, TPlotterGraphen& p)
{
    p.ausGraphListeEntfernt(A::sekanteZiehen);
    if (!demoTermAufbauen(m, m.sekantenTermTree))
        return;
    long double stelle1 = 0;
    long double stelle2 = 0;
    if (!m.sekanteTangenteEingabe(stelle1, stelle2))
        return;
    m.sekantenFarbe = p.neueFarbe();
    long double y1 = 0;
    long double y2 = 0;
    bool moeglich = false;
    // The step must succeed before the curve and the copy of sekantenListe go to the plotter.
    if (!m.sekantenSchritt(stelle1, stelle2, m.sekantenFarbe, y1, y2, moeglich))
        return;
    // The curve carries the kind sekanteZiehen, the one removed at the start of this method, so
    // the next run can replace it.
    m.funktionsTermZeichnen(p, *m.sekantenTermTree, true, &m.punktListe, A::sekanteZiehen);
    p.graphListe.insertLast(m.sekantenListe.copy());
    p.graphenListeZeichnen(true);
}
