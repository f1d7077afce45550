// The planimetry tasks of the task holder, one per figure.

#include "planimetry/ui/calcUnit2_planimetrie.h"

#include "core/Utils.h"
#include "planimetry/ui/planimetrieTab.h"

#include <string>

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

namespace {

// A figure's task: m.zeichnenMoeglich := false, read (lesen answers the
// reader's message), solve, then the output grid and what the figure adds
// (erfolg) and m.zeichnenMoeglich := true, or what it shows on a failure
// (misserfolg).
template <class M, class Lesen, class Erfolg, class Misserfolg>
void figurAufgabe(TPlanimetrieTab& tab, M* rechner, Lesen lesen, Erfolg erfolg, Misserfolg misserfolg)
{
    if (!rechner)
        return;
    M& m = *rechner;
    m.zeichnenMoeglich = false;
    const TPlanimetrieGitterSatz gitter = tab.gitterSatz();
    const std::string fehler = lesen(m, gitter);
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    m.schritt = 0;
    m.regelListe.clear();
    if (m.loesen()) {
        m.ausgabeGroessenArray(*gitter.ausgabe);
        erfolg(m);
        m.zeichnenMoeglich = true;
    } else {
        misserfolg(m);
    }
}

// A circle-family figure reads the circle/ellipse grid; a dead end its
// solver explained shows the worked solution.
template <class M, class Erfolg>
void kreisTeilAufgabe(TPlanimetrieTab& tab, M* rechner, Erfolg erfolg)
{
    figurAufgabe(
        tab, rechner,
        [](M& m, const TPlanimetrieGitterSatz& g) {
            m.loesungswegZeigen = false;
            return m.tryStringGridEingabeToGroessenArray(*g.kreisEllipseEingabe);
        },
        erfolg,
        [&tab](M& m) {
            if (m.loesungswegZeigen)
                tab.loesungswegZeigen(m.regelListe);
        });
}

void nichtsWeiter(const TKreisTeilMethoden&) {}

} // namespace

void TCalculator2Planimetrie::calcplanimetrieNEck(TPlanimetrieTab& tab)
{
    figurAufgabe(
        tab, tab.figuren().nEck,
        [&tab](TNEcksMethoden& m, const TPlanimetrieGitterSatz& g) {
            return m.tryStringGridEingabeToGroessenArray(*g.nEcksEingabe, tab.eckenAnzahl());
        },
        [&tab](TNEcksMethoden& m) {
            if (!m.diagonalenZeilen.empty())
                tab.ausgabeMemoAnfuegen(m.diagonalenZeilen);
        },
        [&tab](TNEcksMethoden& m) {
            if (!m.gemeldet) {
                meldung(keineLoesungMeldungText);
                tab.loesungswegZeigen(m.regelListe);
            }
        });
}

void TCalculator2Planimetrie::calcplanimetrieKreis(TPlanimetrieTab& tab)
{
    kreisTeilAufgabe(tab, tab.figuren().kreis, nichtsWeiter);
}

void TCalculator2Planimetrie::calcplanimetrieKreisRing(TPlanimetrieTab& tab)
{
    kreisTeilAufgabe(tab, tab.figuren().kreisRing, nichtsWeiter);
}

void TCalculator2Planimetrie::calcplanimetrieKreisSektor(TPlanimetrieTab& tab)
{
    kreisTeilAufgabe(tab, tab.figuren().kreisSektor, [&tab](const TKreisSektorMethoden& m) {
        const std::vector<std::string> zeilen = m.zweiteLoesungZeilen();
        if (zeilen.empty())
            return;
        tab.zweiteAusgabeZeigen("Ausgabe 2.Lösung");
        tab.ausgabeMemoAnfuegen(zeilen);
    });
}

void TCalculator2Planimetrie::calcplanimetrieKreisSegment(TPlanimetrieTab& tab)
{
    kreisTeilAufgabe(tab, tab.figuren().kreisSegment, nichtsWeiter);
}

void TCalculator2Planimetrie::calcplanimetrieKreisZone(TPlanimetrieTab& tab)
{
    kreisTeilAufgabe(tab, tab.figuren().kreisZonen, nichtsWeiter);
}

void TCalculator2Planimetrie::calcplanimetrieEllipse(TPlanimetrieTab& tab)
{
    kreisTeilAufgabe(tab, tab.figuren().ellipse, nichtsWeiter);
}
