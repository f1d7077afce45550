// The planimetry tasks of the task holder, one per figure.

#include "planimetry/ui/calcUnit2_planimetrie.h"

#include "core/Utils.h"
#include "planimetry/ui/planimetrieTab.h"

#include <string>
#include <vector>

namespace {

// The output grid and the memo lines of a solved figure, or, when a result
// lies beyond the number range, the emptied grid and the overflow message.
bool ergebnisZeigen(TPlanimetrieTab& tab, TPlanimetrieGitter& ausgabe,
                    const std::vector<std::string>& zeilen)
{
    // The check takes the grid as it stands, so the caller must have filled it with
    // ausgabeGroessenArray first. On a failure the grid is emptied and the memo lines are dropped,
    // so no part of the result stays on show.
    if (!TPlanimetrieMethoden::imZahlbereich(ausgabe, zeilen)) {
        TPlanimetrieMethoden::objekteplanimetrieLoeschen(ausgabe);
        meldung(zahlbereichMeldungText);
        return false;
    }
    // With no lines the tab's memo is not touched at all.
    if (!zeilen.empty())
        tab.ausgabeMemoAnfuegen(zeilen);
    return true;
}

}  // namespace

// Runs in a fixed order: lock drawing, read the grid, reset the solver's log, solve, fill the
// output grid, then let ergebnisZeigen decide whether the triangle may be drawn. A missing
// calculator ends the task silently.
void TCalculator2Planimetrie::calcplanimetrieDreieck(TPlanimetrieTab& tab)
{
    if (!tab.figuren().dreieck)
        return;
    TDreiecksMethoden& m = *tab.figuren().dreieck;
    // Cleared before the first step that can fail, so each early return below leaves drawing
    // locked and no sketch is made from the values of an earlier run.
    m.zeichnenMoeglich = false;
    const TPlanimetrieGitterSatz gitter = tab.gitterSatz();
    const std::string fehler = m.tryStringGridEingabeToGroessenArray(*gitter.dreiecksEingabe);
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    // The step counter and the rule list belong to one run. Without the reset the worked solution
    // shown after a failure would still list the rules of the previous run.
    m.schritt = 0;
    m.regelListe.clear();
    if (m.loesen()) {
        m.ausgabeGroessenArray(*gitter.ausgabe);
        std::vector<std::string> zeilen;
        // ziel2 is read only when the solver has set zweiteLoesung. Its lines get the heading in
        // front; otherwise a single line says that there is no second solution, so a solved
        // triangle hands over at least one memo line.
        if (m.zweiteLoesung) {
            zeilen = m.ausgabeGroessenArrayImMemo(m.ziel2);
            zeilen.insert(zeilen.begin(), std::string(zweiteLoesungKopfText));
        } else {
            zeilen.assign(1, std::string(keineZweiteLoesungText));
        }
        // A solved triangle with a value beyond the number range counts as not drawable, because
        // the flag takes the result of the range check.
        m.zeichnenMoeglich = ergebnisZeigen(tab, *gitter.ausgabe, zeilen);
        return;
    }
    // gemeldet means the solver has already told the user why it stopped, so the general message
    // and the worked solution are left out.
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
    if (m.loesen()) {
        m.ausgabeGroessenArray(*gitter.ausgabe);
        // The special cases found while solving serve as the memo lines here, and they pass the
        // same range check as the grid.
        m.zeichnenMoeglich = ergebnisZeigen(tab, *gitter.ausgabe, m.sonderfaelle);
        return;
    }
    // On a failure the special cases still reach the memo, whether or not the solver has reported
    // the failure itself.
    if (!m.sonderfaelle.empty())
        tab.ausgabeMemoAnfuegen(m.sonderfaelle);
    if (!m.gemeldet) {
        meldung(keineLoesungMeldungText);
        tab.loesungswegZeigen(m.regelListe);
    }
}

namespace {

// A figure's task: m.zeichnenMoeglich := false, read (lesen answers the
// reader's message), solve, then the output grid and the memo lines the
// figure adds (erfolg) and m.zeichnenMoeglich := true, or what it shows on
// a failure (misserfolg).
template <class M, class Lesen, class Erfolg, class Misserfolg>
void figurAufgabe(TPlanimetrieTab& tab, M* rechner, Lesen lesen, Erfolg erfolg, Misserfolg misserfolg)
{
    // A null calculator means there is nothing to do; past this point m is a valid reference.
    if (!rechner)
        return;
    M& m = *rechner;
    m.zeichnenMoeglich = false;
    const TPlanimetrieGitterSatz gitter = tab.gitterSatz();
    // An empty answer means the grid was read; other text is shown as it is and ends the task
    // before the solver starts.
    const std::string fehler = lesen(m, gitter);
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    m.schritt = 0;
    m.regelListe.clear();
    if (m.loesen()) {
        m.ausgabeGroessenArray(*gitter.ausgabe);
        // erfolg(m) is an argument, so it runs after the grid is filled and before the range
        // check. The flag then follows that check, not just the solver's success.
        m.zeichnenMoeglich = ergebnisZeigen(tab, *gitter.ausgabe, erfolg(m));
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
            // Reset before each run, so that the worked solution appears only if this run asks for
            // it and not because an earlier one did.
            m.loesungswegZeigen = false;
            return m.tryStringGridEingabeToGroessenArray(*g.kreisEllipseEingabe);
        },
        erfolg,
        [&tab](M& m) {
            // No message is given here: when the flag is still false, a failed solve ends without
            // any output from this task.
            if (m.loesungswegZeigen)
                tab.loesungswegZeigen(m.regelListe);
        });
}

// Takes the common base class, so the one function serves several circle figures. The empty list
// makes ergebnisZeigen leave the memo alone.
std::vector<std::string> nichtsWeiter(const TKreisTeilMethoden&)
{
    return {};
}

} // namespace

void TCalculator2Planimetrie::calcplanimetrieNEck(TPlanimetrieTab& tab)
{
    figurAufgabe(
        tab, tab.figuren().nEck,
        [&tab](TNEcksMethoden& m, const TPlanimetrieGitterSatz& g) {
            // The polygon's reader needs the number of corners besides the grid; it is asked from
            // the tab at the moment of reading.
            return m.tryStringGridEingabeToGroessenArray(*g.nEcksEingabe, tab.eckenAnzahl());
        },
        [](TNEcksMethoden& m) { return m.diagonalenZeilen; },
        [&tab](TNEcksMethoden& m) {
            // The same rule as for triangle and quadrilateral: the general message and the worked
            // solution appear only if the solver has not reported yet.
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
    // The sector can have a second solution. Its lines go back to figurAufgabe as memo lines, and
    // the heading for the second output is set only when there are such lines.
    kreisTeilAufgabe(tab, tab.figuren().kreisSektor, [&tab](const TKreisSektorMethoden& m) {
        std::vector<std::string> zeilen = m.zweiteLoesungZeilen();
        if (!zeilen.empty())
            tab.zweiteAusgabeZeigen("Ausgabe 2. Lösung");
        return zeilen;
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
