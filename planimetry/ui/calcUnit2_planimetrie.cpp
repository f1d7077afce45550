// The planimetry tasks of the task holder: one per figure. Only the
// triangle's calculator exists so far; the other figures answer that their
// computation is not available yet.

#include "plane/calcUnit2.h"

#include "core/Utils.h"
#include "planimetry/dreieckunit.h"
#include "planimetry/kreisUnit.h"
#include "planimetry/neckunit.h"
#include "planimetry/viereckunit.h"
#include "planimetry/ui/planimetrieTab.h"

#include <string>

namespace {

// A figure whose calculator comes later: nothing to sketch, and the user
// is told so.
void nochNichtVerfuegbar(TPlanimetrieMethoden* m, const std::string& groessen)
{
    if (m)
        m->zeichnenMoeglich = false;
    meldung("Die Berechnung von " + groessen + " ist in dieser Programmversion noch nicht verfügbar");
}

} // namespace

void TCalculator2::calcplanimetrieDreieck(TPlanimetrieTab& tab)
{
    TDreiecksMethoden& m = *dreiecksMethoden;
    m.zeichnenMoeglich = false;
    const TPlanimetrieGitterSatz gitter = tab.gitterSatz();
    const std::string fehler = m.tryStringGridEingabeToGroessenArray(*gitter.dreiecksEingabe);
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    m.schritt = 0;
    m.regelListe.clear();
    if (m.loesen()) {
        m.ausgabeGroessenArray(*gitter.ausgabe);
        if (m.zweiteLoesung) {
            tab.ausgabeMemoAnfuegen({zweiteLoesungKopfText});
            tab.ausgabeMemoAnfuegen(m.ausgabeGroessenArrayImMemo(m.ziel2));
        } else {
            tab.ausgabeMemoAnfuegen({keineZweiteLoesungText});
        }
        m.zeichnenMoeglich = true;
        return;
    }
    if (!m.gemeldet) {
        meldung(keineLoesungMeldungText);
        tab.loesungswegZeigen(m.regelListe);
    }
}

void TCalculator2::calcplanimetrieViereck(TPlanimetrieTab&)
{
    nochNichtVerfuegbar(vierecksMethoden, "Vierecksgrößen");
}

void TCalculator2::calcplanimetrieNEck(TPlanimetrieTab&)
{
    nochNichtVerfuegbar(nEcksMethoden, "n-Ecksgrößen");
}

void TCalculator2::calcplanimetrieKreis(TPlanimetrieTab&)
{
    nochNichtVerfuegbar(kreisMethoden, "Kreisgrößen");
}

void TCalculator2::calcplanimetrieKreisRing(TPlanimetrieTab&)
{
    nochNichtVerfuegbar(kreisRingMethoden, "Kreisringgrößen");
}

void TCalculator2::calcplanimetrieKreisSektor(TPlanimetrieTab&)
{
    nochNichtVerfuegbar(kreisSektorMethoden, "Kreissektorgrößen");
}

void TCalculator2::calcplanimetrieKreisSegment(TPlanimetrieTab&)
{
    nochNichtVerfuegbar(kreisSegmentMethoden, "Kreissegmentgrößen");
}

void TCalculator2::calcplanimetrieKreisZone(TPlanimetrieTab&)
{
    nochNichtVerfuegbar(kreisZonenMethoden, "Kreiszonengrößen");
}

void TCalculator2::calcplanimetrieEllipse(TPlanimetrieTab&)
{
    nochNichtVerfuegbar(ellipsenMethoden, "Ellipsengrößen");
}
