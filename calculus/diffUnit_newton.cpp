// The Newton and secant demonstrations: the input checks, one step of
// each and the line lists handed to the plotter.

#include "calculus/diffUnit.h"

#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "plotter/graphElemente.h"
#include "plotter/plotterGraphen.h"
#include "symbolic/Inttermclss.h"
#include "calculus/unbekannteFunktion.h"

#include <cmath>

namespace {

// Each demonstration has two stages: an input method reads the positions and refuses unsuitable
// terms, then a step method evaluates the term and fills a line list and punktListe.
// newtonDemoEingabe has to succeed first, since it builds the derivative tree that
// newtonDemoSchritt needs. aktuellerNewtonWert carries the iteration: zeichneNewtonDemoSchritt
// starts from it and the step overwrites it. Both kinds of step share punktListe, so each replaces
// the other's points.
const char* const hoechstensEineVariable = "Ein zu zeichnender Term darf höchstens eine Variable enthalten";
const char* const tangenteParallel = "Die Tangente ist parallel zur x-Achse/ist mit der x-Achse identisch";

// The line list of the values in ziel (emptied first).
void geradeFuellen(TListe& ziel, const TGeradenWerte& g)
{
    ziel.clear();
    // This temporary list is released on return, so ziel receives copies of its elements.
    const std::unique_ptr<TListe> l(neueGeradenListe(g));
    for (int i = 0; i < l->count(); ++i)
        ziel.insertLast(l->getElemN(i)->copy());
}

} // namespace

bool TDiffMethoden::newtonDemoEingabe(long double& start)
{
    if (newtonDemoTermTree == nullptr)
        return false;
    TIntTermTree& t = *newtonDemoTermTree;
    const int anzahl = t.varCount();
    if (anzahl == 0) {
        melden("Der Term muss genau eine Variable enthalten");
        return false;
    }
    if (anzahl >= 2) {
        melden(ablehnung(t, hoechstensEineVariable));
        return false;
    }
    if (!trylabeledEditEingabe("LabeledEditStelle", "\"Startwert\"", start))
        return false;
    // Dropped before the new one is built: after a failed derivation the pointer stays null and
    // newtonDemoSchritt refuses to step, instead of using the slope of an earlier term.
    ableitungNewtonDemoTermTree.reset();
    // Relies on the checks above having left exactly one variable; a term in t is derived by t.
    t.funktionsVariable = t.onlyExistingVar();
    std::unique_ptr<TIntTermTree> a(t.copy());
    a->funktionsVariable = t.funktionsVariable;
    a->derive(zahlDarstellung);
    if (!a->noError()) {
        melden("Fehler bei der 1. Ableitung: " + a->getErrorText());
        return false;
    }
    ableitungNewtonDemoTermTree = std::move(a);
    return true;
}

// Result and tangenteMoeglich together tell three outcomes apart: both true after a normal step,
// false with tangenteMoeglich true for slope 0, both false where no step was possible.
bool TDiffMethoden::newtonDemoSchritt(long double start, TColor f, bool& tangenteMoeglich)
{
    tangenteMoeglich = false;
    if (newtonDemoTermTree == nullptr || ableitungNewtonDemoTermTree == nullptr)
        return false;
    long double y = 0;
    if (!funktionsWertBei(*newtonDemoTermTree, start, y)) {
        melden("An der Stelle " + floatToDezimalStr(start) + " kann kein Funktionswert berechnet werden");
        return false;
    }
    long double m = 0;
    if (!funktionsWertBei(*ableitungNewtonDemoTermTree, start, m))
        return false;
    geradeFuellen(tangentenListe, TGeradenWerte{start, y, m, false, f, "Newton"});
    // Only a slope of exactly 0 gives a tangent parallel to the x-axis; a
    // tiny one (a function of tiny values) still meets it.
    bool weiter = false;
    if (m == 0) {
        aktuellerNewtonWert = start;
    } else if (const long double naechster = start - y / m; std::isfinite(naechster)) {
        // For x^2-2 from 1: y = -1, m = 2, so the next value is 1 + 0.5 = 1.5. A quotient that
        // overflows for a tiny m fails the isfinite test and leaves the old value standing.
        aktuellerNewtonWert = naechster;
        weiter = true;
    } else {
        melden("Die Tangente schneidet die x-Achse außerhalb des darstellbaren Zahlenbereichs");
        return false;
    }
    punktListe.clear();
    punktListe.insert(new TTPunkt(TVektorR2{aktuellerNewtonWert, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
    tangenteMoeglich = true;
    return weiter;
}

void TDiffMethoden::zeichneNewtonDemoSchritt(TPlotterGraphen& p)
{
    // Saved because the step overwrites aktuellerNewtonWert, while the drawing below still needs
    // the old position.
    const long double alt = aktuellerNewtonWert;
    bool tangente = false;
    if (!newtonDemoSchritt(alt, newtonFarbe, tangente)) {
        if (tangente)
            melden(tangenteParallel);
        return;
    }
    p.ausGraphListeEntfernt(TAlgorithmenArt::newtonDemo);
    funktionsTermzeichnen(p, *newtonDemoTermTree, true, alt, punktListe);
    p.graphListe.insertLast(tangentenListe.copy());
    p.graphenListeZeichnen(true);
    p.feldSetzen(TPlotterFeld::newton, zahlToStr(zahlDarstellung, aktuellerNewtonWert));
}

bool TDiffMethoden::sekanteTangenteEingabe(long double& stelle1, long double& stelle2)
{
    if (sekantenTermTree == nullptr)
        return false;
    // Unlike the Newton input, a term without a variable passes: a constant has a secant too.
    if (sekantenTermTree->varCount() >= 2) {
        melden(ablehnung(*sekantenTermTree, hoechstensEineVariable));
        return false;
    }
    if (!trylabeledEditEingabe("LabeledEditSekante1", "\"1. Sekantenschnittstelle\"", stelle1) ||
        !trylabeledEditEingabe("LabeledEditSekante2", "\"2. Sekantenschnittstelle\"", stelle2))
        return false;
    // sekantenSchritt divides by stelle1 - stelle2 and relies on this check.
    if (stelle1 == stelle2) {
        melden("Die beiden Schnittstellen müssen verschieden sein");
        return false;
    }
    return true;
}

bool TDiffMethoden::sekantenSchritt(long double stelle1, long double stelle2, TColor f, long double& y1,
                                    long double& y2, bool& sekanteMoeglich)
{
    sekanteMoeglich = false;
    if (sekantenTermTree == nullptr)
        return false;
    // Each position is paired with the address of its output, so y1 is already written when the
    // second evaluation fails.
    for (const auto& [x, y] : {std::pair{stelle1, &y1}, std::pair{stelle2, &y2}})
        if (!funktionsWertBei(*sekantenTermTree, x, *y)) {
            melden("An der Stelle " + floatToDezimalStr(x) + " existiert kein Funktionswert");
            return false;
        }
    punktListe.clear();
    geradeFuellen(sekantenListe, TGeradenWerte{stelle1, y1, (y1 - y2) / (stelle1 - stelle2), false, f, "Sekante"});
    const TVektorR2 p1{stelle1, y1};
    const TVektorR2 p2{stelle2, y2};
    const bool ersterLinks = stelle1 <= stelle2;
    for (const TVektorR2& v : {ersterLinks ? p1 : p2, ersterLinks ? p2 : p1})
        punktListe.insertLast(new TTPunkt(v, TPunktArt::Schnittpunkt, clRed));
    // Right-angled corner of the slope triangle: x of the right point, y of the left. For x^2 at 1
    // and 3 the slope is (1-9)/(1-3) = 4 and the corner (3, 1), in whichever order the positions
    // were entered.
    const TVektorR2 ecke{ersterLinks ? stelle2 : stelle1, ersterLinks ? y1 : y2};
    punktListe.insertLast(new TTPunkt(ecke, TPunktArt::Schnittpunkt, clRed));
    sekanteMoeglich = true;
    return true;
}
