// The stereometry tasks of the task holder. Only the cube's calculator
// exists so far; the other solids answer that their computation is not
// available yet.

#include "stereometry/ui/calcUnit2_stereometrie.h"

#include "core/Utils.h"
#include "stereometry/ui/stereometrieTab.h"

#include <string>

namespace {

// A solid whose calculator comes later: nothing to draw, and the user is
// told so.
void nochNichtVerfuegbar(TStereometrieMethoden* m, const std::string& groessen)
{
    if (m)
        m->zeichnenMoeglich = false;
    meldung("Die Berechnung von " + groessen + " ist in dieser Programmversion noch nicht verfügbar");
}

} // namespace

void TCalculator2Stereometrie::calcStereometrieWuerfel(TStereometrieTab& tab)
{
    TWuerfelMethoden* m = tab.koerper().wuerfel;
    if (!m)
        return;
    m->zeichnenMoeglich = false;
    const std::string text = m->tryStringGridEingabeToGroessenArray(tab.eingabeGitter());
    if (!text.empty()) {
        meldung(text);
        return;
    }
    m->schritt = 0;
    m->regelListe.clear();
    if (!m->loesen()) {
        meldung(TStereometrieMethoden::zahlbereichMeldung);
        return;
    }
    m->ausgabeGroessenArray(tab.ausgabeGitter());
    m->zeichnenMoeglich = true;
}

void TCalculator2Stereometrie::calcStereometrieQuader(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().quader, "Quadergrößen");
}

void TCalculator2Stereometrie::calcStereometriePrisma(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().prisma, "Prismengrößen");
}

void TCalculator2Stereometrie::calcStereometriePyramide(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().pyramide, "Pyramidengrößen");
}

void TCalculator2Stereometrie::calcStereometrieRPyramide(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().rPyramide, "Rechteckspyramidengrößen");
}

void TCalculator2Stereometrie::calcStereometriePyramidenStumpf(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().pyramidenStumpf, "Pyramidenstumpfgrößen");
}

void TCalculator2Stereometrie::calcStereometrieRStumpf(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().rStumpf, "Größen eines rechteckigen Pyramidenstumpfes");
}

void TCalculator2Stereometrie::calcStereometrieZylinder(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().zylinder, "Zylindergrößen");
}

void TCalculator2Stereometrie::calcStereometrieKegel(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().kegel, "Kegelgrößen");
}

void TCalculator2Stereometrie::calcStereometrieKegelStumpf(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().kegelStumpf, "Kegelstumpfgrößen");
}

void TCalculator2Stereometrie::calcStereometrieKugel(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().kugel, "Kugelgrößen");
}

void TCalculator2Stereometrie::calcStereometrieKugelSegment(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().kugelSegment, "Kugelsegmentgrößen");
}

void TCalculator2Stereometrie::calcStereometrieKugelSektor(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().kugelSektor, "Kugelsektorgrößen");
}

void TCalculator2Stereometrie::calcStereometrieKugelZone(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().kugelZone, "Kugelzonengrößen");
}

void TCalculator2Stereometrie::calcStereometriePlaton(TStereometrieTab& tab)
{
    nochNichtVerfuegbar(tab.koerper().platon, "Größen platonischer Körper");
}
