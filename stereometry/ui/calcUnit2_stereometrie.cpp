// The stereometry tasks of the task holder.

#include "stereometry/ui/calcUnit2_stereometrie.h"

#include "core/Utils.h"
#include "stereometry/ui/stereometrieTab.h"

#include <string>

namespace {

// The task of every solid: read, solve, fill the output grid. A refused
// input is shown in the message box; a failed solution has shown its own
// message, and its steps go to the memo when its message says "siehe
// Lösungsweg".
template <class M, class Lesen>
void koerperRechnen(TStereometrieTab& tab, M* m, Lesen lesen)
{
    // Without a calculator nothing changes, neither the grids nor the permission to draw.
    if (!m)
        return;
    // Withdrawn before anything can fail, so each early return below leaves the drawing forbidden.
    m->zeichnenMoeglich = false;
    const std::string text = lesen(*m);
    if (!text.empty()) {
        meldung(text);
        return;
    }
    // Reset only after the input was accepted: a refused input leaves the steps of the previous
    // run in the list.
    m->schritt = 0;
    m->regelListe.clear();
    // A solid with a second solution shows it only after a run that found one.
    constexpr bool mitZweiter = requires { m->zweiteLoesung(); };
    // Hidden before solving, so a failed run cannot leave an older second solution on view.
    if constexpr (mitZweiter)
        tab.zweiteLoesungZeigen(false);
    // On failure the output grid is not written by this function.
    if (!m->loesen()) {
        if (m->loesungswegInsMemo)
            tab.loesungswegZeigen(m->regelListe);
        return;
    }
    // Has to be decided at compile time, because the calculators without zweiteLoesung take a
    // single grid and the call with two would not compile for them.
    if constexpr (mitZweiter) {
        m->ausgabeGroessenArray(tab.ausgabeGitter(), &tab.ausgabe2Gitter());
        tab.zweiteLoesungZeigen(m->zweiteLoesung());
    } else {
        m->ausgabeGroessenArray(tab.ausgabeGitter());
    }
    // Set last, once solution and output are complete.
    m->zeichnenMoeglich = true;
}

// For solids whose reader needs the input grid alone. The other four pass their own lambda, which
// adds the side count or the Platonic type.
template <class M>
void koerperRechnen(TStereometrieTab& tab, M* m)
{
    koerperRechnen(tab, m, [&tab](M& k) { return k.tryStringGridEingabeToGroessenArray(tab.eingabeGitter()); });
}

} // namespace

void TCalculator2Stereometrie::calcStereometrieWuerfel(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().wuerfel);
}

void TCalculator2Stereometrie::calcStereometrieQuader(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().quader);
}

void TCalculator2Stereometrie::calcStereometriePrisma(TStereometrieTab& tab)
{
    // The number of base sides comes from the edit beside the grid, so it is read together with
    // the grid at the moment of the calculation.
    koerperRechnen(tab, tab.koerper().prisma, [&tab](TPrismenMethoden& p) {
        return p.tryStringGridEingabeToGroessenArray(tab.eingabeGitter(), tab.anzahlSeiten());
    });
}

void TCalculator2Stereometrie::calcStereometriePyramide(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().pyramide, [&tab](TPyramidenMethoden& p) {
        return p.tryStringGridEingabeToGroessenArray(tab.eingabeGitter(), tab.anzahlSeiten());
    });
}

void TCalculator2Stereometrie::calcStereometrieRPyramide(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().rPyramide);
}

void TCalculator2Stereometrie::calcStereometriePyramidenStumpf(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().pyramidenStumpf, [&tab](TPyramidenStumpfMethoden& p) {
        return p.tryStringGridEingabeToGroessenArray(tab.eingabeGitter(), tab.anzahlSeiten());
    });
}

void TCalculator2Stereometrie::calcStereometrieRStumpf(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().rStumpf);
}

void TCalculator2Stereometrie::calcStereometrieZylinder(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().zylinder);
}

void TCalculator2Stereometrie::calcStereometrieKegel(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().kegel);
}

void TCalculator2Stereometrie::calcStereometrieKegelStumpf(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().kegelStumpf);
}

void TCalculator2Stereometrie::calcStereometrieKugel(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().kugel);
}

void TCalculator2Stereometrie::calcStereometrieKugelSegment(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().kugelSegment);
}

void TCalculator2Stereometrie::calcStereometrieKugelSektor(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().kugelSektor);
}

void TCalculator2Stereometrie::calcStereometrieKugelZone(TStereometrieTab& tab)
{
    koerperRechnen(tab, tab.koerper().kugelZone);
}

void TCalculator2Stereometrie::calcStereometriePlaton(TStereometrieTab& tab)
{
    // The type is stored before reading, so that the reader and loesen both find the current
    // choice.
    koerperRechnen(tab, tab.koerper().platon, [&tab](TPlatonMethoden& p) {
        p.platonArt = tab.platonArt();
        return p.tryStringGridEingabeToGroessenArray(tab.eingabeGitter());
    });
}
