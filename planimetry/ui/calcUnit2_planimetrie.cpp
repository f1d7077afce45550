// The planimetry tasks of the task holder. The triangle and the
// quadrilateral are computed; the other figures answer that their
// computation is not available yet.

#include "planimetry/ui/calcUnit2_planimetrie.h"

#include "core/Utils.h"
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

void TCalculator2Planimetrie::calcplanimetrieDreieck(TPlanimetrieTab& tab)
{
    if (!tab.figuren().dreieck)
        return;
    TDreiecksMethoden& m = *tab.figuren().dreieck;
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

void TCalculator2Planimetrie::calcplanimetrieViereck(TPlanimetrieTab& tab)
{
    if (!tab.figuren().viereck)
        return;
    TVierecksMethoden& m = *tab.figuren().viereck;
    m.zeichnenMoeglich = false;
    const TPlanimetrieGitterSatz gitter = tab.gitterSatz();
    const std::string fehler = m.tryStringGridEingabeToGroessenArray(*gitter.vierecksEingabe);
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    m.schritt = 0;
    m.regelListe.clear();
    const bool geloest = m.loesen();
    if (!m.sonderfaelle.empty())
        tab.ausgabeMemoAnfuegen(m.sonderfaelle);
    if (geloest) {
        m.ausgabeGroessenArray(*gitter.ausgabe);
        m.zeichnenMoeglich = true;
        return;
    }
    if (!m.gemeldet) {
        meldung(keineLoesungMeldungText);
        tab.loesungswegZeigen(m.regelListe);
    }
}

void TCalculator2Planimetrie::calcplanimetrieNEck(TPlanimetrieTab& tab)
{
    nochNichtVerfuegbar(tab.figuren().nEck, "n-Ecksgrößen");
}

void TCalculator2Planimetrie::calcplanimetrieKreis(TPlanimetrieTab& tab)
{
    nochNichtVerfuegbar(tab.figuren().kreis, "Kreisgrößen");
}

void TCalculator2Planimetrie::calcplanimetrieKreisRing(TPlanimetrieTab& tab)
{
    nochNichtVerfuegbar(tab.figuren().kreisRing, "Kreisringgrößen");
}

void TCalculator2Planimetrie::calcplanimetrieKreisSektor(TPlanimetrieTab& tab)
{
    nochNichtVerfuegbar(tab.figuren().kreisSektor, "Kreissektorgrößen");
}

void TCalculator2Planimetrie::calcplanimetrieKreisSegment(TPlanimetrieTab& tab)
{
    nochNichtVerfuegbar(tab.figuren().kreisSegment, "Kreissegmentgrößen");
}

void TCalculator2Planimetrie::calcplanimetrieKreisZone(TPlanimetrieTab& tab)
{
    nochNichtVerfuegbar(tab.figuren().kreisZonen, "Kreiszonengrößen");
}

void TCalculator2Planimetrie::calcplanimetrieEllipse(TPlanimetrieTab& tab)
{
    nochNichtVerfuegbar(tab.figuren().ellipse, "Ellipsengrößen");
}
