// The random devices and the series of TDeskriptivMethoden.

#include "stochastics/deskriptivUnit.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/gitterLesen.h"
#include "platform/random.h"

#include <algorithm>

namespace {

using G = TZufallsGeraet;
using M = TZufallsModus;

// How one device throws, names its outcomes and ends its waiting times.
struct TGeraetArt {
    // Outcome i (1-based) as the memo writes it and as the grid labels it.
    std::vector<std::string> kurz;
    std::vector<std::string> zeile;
    // " Auftreten ...: " of the closing line of the waiting-time modes.
    const char* auftreten;
    // The separator after a waiting-time experiment.
    const char* trenner;
};

// Both bounds are included, so zahlen(0, n) has n + 1 entries; a bis below von gives an empty
// list.
std::vector<std::string> zahlen(int von, int bis)
{
    std::vector<std::string> z;
    for (int i = von; i <= bis; ++i)
        z.push_back(std::to_string(i));
    return z;
}

// An outcome stands at its number minus 1 in kurz and zeile. wuerfeln indexes kurz with what TWurf
// returns, so the lists must be as long as ausfallAnzahl says for the same device. selbstAnz
// matters for the self-defined device alone, and both callers pass it through ausfallAnzahl first.
TGeraetArt geraetArt(G g, int selbstAnz)
{
    switch (g) {
    case G::muenze:
        return {{"Z", "W"}, {"Zahl (Z)", "Wappen (W)"}, " Auftreten von Zahl: ", "   "};
    case G::zwecke:
        return {{"S", "R"}, {"Seite (S)", "Rücken (R)"}, " Auftreten der Seitenlage S: ", "   "};
    case G::tetraeder:
        return {zahlen(1, 4), zahlen(1, 4), " Auftreten der Augenzahl 1: ", "   "};
    case G::hexaeder:
        return {zahlen(1, 6), zahlen(1, 6), " Auftreten der Augenzahl 1: ", "   "};
    case G::oktaeder:
        return {zahlen(1, 8), zahlen(1, 8), " Auftreten der Augenzahl 1: ", "   "};
    // Outcome 1 is the digit 0 and outcome 10 the digit 9. The modes that count successes test for
    // outcome 1, so the closing text has to name the digit 0.
    case G::ziffern:
        return {zahlen(0, 9), zahlen(0, 9), " Auftreten der Ziffer 0: ", "   "};
    case G::quader:
        return {zahlen(1, 6), zahlen(1, 6), " Auftreten der Augenzahl 1: ", "   "};
    case G::selbstdefiniert:
        return {zahlen(1, selbstAnz), zahlen(1, selbstAnz), " Auftreten des Ausfalls 1: ", "  "};
    }
    return {};
}

// One throw: the outcome 1 .. k.
class TWurf {
public:
    // Stores the running sums of p: 0.2, 0.5, 0.3 become 0.2, 0.7, 1.0. Only the self-defined
    // device reads them, so p may be empty for the others.
    TWurf(G g, const std::vector<long double>& p) : geraet(g)
    {
        long double s = 0;
        for (long double x : p)
            summen.push_back(s += x);
    }
    int operator()() const
    {
        switch (geraet) {
        case G::muenze:
            return Random(2) + 1;
        case G::tetraeder:
            return Random(4) + 1;
        case G::hexaeder:
            return Random(6) + 1;
        case G::oktaeder:
            return Random(8) + 1;
        case G::ziffern:
            return Random(10) + 1;
        case G::zwecke:
            return Random(100) <= 62 ? 1 : 2;
        case G::quader: {
            const int r = Random(100);
            // The thresholds split 0 to 99 into 25 values each for 1 and 6, 15 each for 2 and 5,
            // and 10 each for 3 and 4, so opposite faces are equally likely.
            return r < 25 ? 1 : r < 50 ? 6 : r < 65 ? 2 : r < 80 ? 5 : r < 90 ? 3 : 4;
        }
        case G::selbstdefiniert: {
            // The first running sum that reaches x decides: with the sums 0.2, 0.7, 1.0 an x of
            // 0.6 passes the first and gives outcome 2.
            const long double x = Random();
            for (std::size_t i = 0; i < summen.size(); ++i)
                if (x <= summen[i])
                    return static_cast<int>(i) + 1;
            // A sum accepted just below 1: the last outcome.
            return static_cast<int>(summen.size());
        }
        }
        return 1;
    }

private:
    G geraet;
    std::vector<long double> summen;
};

std::string ganz(long long n)
{
    return std::to_string(n);
}

} // namespace

// Gives the k that sizes the counters in wuerfeln and the rows in ausgabeTabelle. A self-defined
// number is forced into 2 .. maxAusfaelle, so 1 becomes 2; a new device needs its case here as
// well as in geraetArt and TWurf.
int TDeskriptivMethoden::ausfallAnzahl(TZufallsGeraet g, int selbstAnz)
{
    switch (g) {
    case G::muenze:
    case G::zwecke:
        return 2;
    case G::tetraeder:
        return 4;
    case G::hexaeder:
    case G::quader:
        return 6;
    case G::oktaeder:
        return 8;
    case G::ziffern:
        return 10;
    case G::selbstdefiniert:
        return std::clamp(selbstAnz, 2, maxAusfaelle);
    }
    return 0;
}

TZufallsTabelle TDeskriptivMethoden::ausgabeTabelle(TZufallsGeraet g, TZufallsModus modus, int n, int selbstAnz)
{
    TZufallsTabelle t;
    switch (modus) {
    case M::alleAusfaelle:
        t.kopf = {"Ergebnis", "Abs. Häufigkeit", "Rel. Häufigkeit"};
        t.zeilen = geraetArt(g, ausfallAnzahl(g, selbstAnz)).zeile;
        break;
    case M::binomial:
        t.kopf = {"Erfolge", "Abs. Häufigkeit", "Rel. Häufigkeit"};
        // One row for each possible number of successes, 0 included, in step with the n + 1
        // counters of the binomial mode in wuerfeln.
        t.zeilen = zahlen(0, n);
        break;
    case M::geometrisch:
    case M::vollstaendig:
    case M::erfolge:
        t.kopf = {"Wurfanzahl", "Abs. Häufigkeit", "Rel. Häufigkeit"};
        // 90 rows for 1 to 90 throws and one for the rest make 91, matching the indices 0 to 90
        // that wuerfeln fills in absolutVersuche.
        t.zeilen = zahlen(1, 90);
        t.zeilen.push_back(">91");
        break;
    }
    return t;
}

TWahrscheinlichkeitsEingabe TDeskriptivMethoden::selbstDefinierteWahrscheinlichkeiten(
    const std::vector<std::string>& zellen)
{
    TWahrscheinlichkeitsEingabe e;
    // An early return leaves the entries from the rejected cell on at 0, so p is usable only when
    // ok has been set.
    e.p.assign(zellen.size(), 0);
    long double s = 0;
    // The sum of the typed probabilities, exact while every cell has an
    // exact value.
    std::optional<mpq_class> summe = mpq_class(0);
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        TGetippteZahl x;
        // Both ends are excluded, so 0 and 1 are rejected. The rounded value is tested as well
        // because it is what goes into p.
        if (getipptLesen(zellen[i], x) && getipptZwischen(x, 0, false, 1, false) && x.wert > 0 && x.wert < 1) {
            e.p[i] = x.wert;
            s += x.wert;
            if (summe && x.exakt)
                *summe += *x.exakt;
            else
                summe.reset();
        } else if (!zellen[i].empty()) {
            const int zeile = static_cast<int>(i) + 1;
            e.meldung = zellenFeldMeldung(zellen[i], zellenOrt(zeile, 1),
                                          "Der Ausfall " + ganz(zeile) + " muss eine Wahrscheinlichkeit zwischen 0 und 1 haben");
            return e;
        } else if (e.ergaenzteZeile >= 0) {
            // Only one missing value can follow from the sum. The row is reset to -1 so that no
            // row counts as completed after the error.
            e.meldung = "Es darf höchstens ein Wahrscheinlichkeitseingabefeld leer bleiben";
            e.ergaenzteZeile = -1;
            return e;
        } else {
            e.ergaenzteZeile = static_cast<int>(i);
        }
    }
    // The sum against 1: exactly, else within the rounding of the sum.
    const int gegenEins = summe ? cmp(*summe, 1) : gleichGerechnet(s, 1) ? 0 : s < 1 ? -1 : 1;
    const bool gleichEins = gegenEins == 0;
    // With one cell empty the typed sum must stay below 1, or no positive rest is left for it. The
    // cells 0.2, empty, 0.3 give the sum 0.5, and row index 1 receives 0.5 both as number and as
    // text.
    if (e.ergaenzteZeile >= 0) {
        if (gegenEins >= 0) {
            e.meldung = "Die eingegebene Wahrscheinlichkeitssumme muss kleiner als 1 sein";
            e.ergaenzteZeile = -1;
            return e;
        }
        // The rest 1 - s from the exact sum, rounded once.
        const long double rest = summe ? gerundet(mpq_class(1 - *summe)) : 1 - s;
        e.p[static_cast<std::size_t>(e.ergaenzteZeile)] = rest;
        e.ergaenzterText = floatToDezimalStr(rest);
    } else if (!gleichEins) {
        e.meldung = "Die Summenwahrscheinlichkeit beträgt nicht 1";
        return e;
    }
    e.ok = true;
    return e;
}

bool TDeskriptivMethoden::relativZeichnenMoeglich(TZufallsModus modus, bool linie, int anz)
{
    // A line needs intermediate counts, so it is offered only for numbers of throws at which
    // zwischenstandSpeichern stores them; a change to one list needs the same change in the other.
    if (modus == M::alleAusfaelle && linie)
        return (anz >= 5 && anz <= 100) || anz == 500 || anz == 1000 || anz == 10000;
    return anz > 4;
}

void TDeskriptivMethoden::zwischenstandSpeichern(int k, int anz, const std::vector<long long>& counts, int s)
{
    int stelle = 0;
    // Short series store every throw, longer ones only multiples of a stride. The strides 5, 10
    // and 100 presuppose a maxZwischenstaende of 100: of 500 throws, throw 15 then goes to
    // position 15 / 5 = 3. Any other throw keeps position 0 and is dropped below.
    if (anz <= maxZwischenstaende)
        stelle = s;
    else if ((anz == 500 && s % 5 == 0) || (anz == 1000 && s % 10 == 0) || (anz == 10000 && s % 100 == 0))
        stelle = s / (anz / maxZwischenstaende);
    if (stelle < 1 || stelle > maxZwischenstaende)
        return;
    // counts starts at index 1 for outcome 1, while the table starts at 0 in both directions. What
    // is stored is the running total after s throws.
    for (int i = 0; i < k && i < maxAusfaelle; ++i)
        absoluteHaeufigkeit[static_cast<std::size_t>(i)][static_cast<std::size_t>(stelle - 1)] =
            static_cast<int>(counts[static_cast<std::size_t>(i) + 1]);
}

TZufallsErgebnis TDeskriptivMethoden::wuerfeln(TZufallsGeraet g, TZufallsModus modus, int anz, int erfolge_umfang,
                                               const std::vector<long double>& p)
{
    TZufallsErgebnis e;
    // Both tables are emptied before the arguments are checked, so a rejected call leaves no
    // counts of an earlier series behind.
    for (auto& reihe : absoluteHaeufigkeit)
        reihe.fill(0);
    absolutVersuche.fill(0);
    // Requires at least one throw, which also keeps the division by anz in relativ valid. The
    // limits on p mean that ausfallAnzahl does not alter its size below, so k and the running sums
    // of TWurf agree.
    if (anz < 1 || (g == G::selbstdefiniert && (p.size() < 2 || p.size() > maxAusfaelle)))
        return e;
    const int k = ausfallAnzahl(g, static_cast<int>(p.size()));
    const TGeraetArt art = geraetArt(g, k);
    const TWurf wurf(g, p);
    std::string zeile;
    const auto relativ = [anz](long long c) { return static_cast<long double>(c) / anz; };

    switch (modus) {
    case M::alleAusfaelle: {
        // Index 0 stays unused so that an outcome is its own index. It is erased after the loop,
        // and entry i then belongs to row i of the output table.
        std::vector<long long> counts(static_cast<std::size_t>(k) + 1, 0);
        zeile.reserve(static_cast<std::size_t>(anz) * 3);
        for (int s = 1; s <= anz; ++s) {
            const int a = wurf();
            zeile += art.kurz[static_cast<std::size_t>(a - 1)];
            zeile += ", ";
            ++counts[static_cast<std::size_t>(a)];
            zwischenstandSpeichern(k, anz, counts, s);
        }
        counts.erase(counts.begin());
        e.absolut = counts;
        break;
    }
    case M::binomial: {
        // erfolge_umfang is the number of throws per experiment here, and outcome 1 is the
        // success. With n = 0 each experiment counts as one with 0 successes.
        const int n = std::max(erfolge_umfang, 0);
        std::vector<long long> c(static_cast<std::size_t>(n) + 1, 0);
        for (int v = 0; v < anz; ++v) {
            int treffer = 0;
            for (int w = 0; w < n; ++w) {
                const int a = wurf();
                treffer += a == 1;
                zeile += art.kurz[static_cast<std::size_t>(a - 1)];
                zeile += ", ";
            }
            zeile += "   ";
            ++c[static_cast<std::size_t>(treffer)];
        }
        e.absolut = c;
        break;
    }
    case M::geometrisch:
    case M::erfolge:
    case M::vollstaendig: {
        // Here erfolge_umfang is the number of successes to wait for, at least 1. The geometric
        // mode uses it too, so it waits for the first success only if the caller passes 1 or less;
        // the complete series ignores it.
        const int x = std::max(erfolge_umfang, 1);
        long long gesamt = 0;
        for (int v = 0; v < anz; ++v) {
            long long wuerfe = 0;
            int treffer = 0;
            std::vector<bool> gesehen(static_cast<std::size_t>(k) + 1, false);
            int fehlend = k;
            for (;;) {
                const int a = wurf();
                ++wuerfe;
                // The limit applies to the throws of all experiments together, because a very
                // small probability of outcome 1 could keep the loop running almost without end.
                // On abort the partial counts are cleared, and ok, memo and absolut are not
                // filled.
                if (++gesamt > maxWuerfe) {
                    e.meldung = "Die Simulation wurde nach " + ganz(maxWuerfe) +
                                " Würfen abgebrochen, da das Ereignis zu selten eintritt";
                    absolutVersuche.fill(0);
                    return e;
                }
                // Only the listing is cut off; counting goes on, so the averages and frequencies
                // cover all throws.
                const bool angezeigt = gesamt <= maxAngezeigteWuerfe;
                if (angezeigt) {
                    zeile += art.kurz[static_cast<std::size_t>(a - 1)];
                    zeile += ", ";
                }
                if (modus == M::vollstaendig) {
                    // fehlend falls only when an outcome appears for the first time. With two
                    // outcomes the throws 1, 1, 2 take it from 2 to 1, 1 and 0, and the experiment
                    // ends after three throws.
                    if (!gesehen[static_cast<std::size_t>(a)]) {
                        gesehen[static_cast<std::size_t>(a)] = true;
                        if (--fehlend == 0)
                            break;
                    }
                } else if (a == 1 && ++treffer == x) {
                    break;
                }
            }
            // One throw counts at index 0 and 90 throws at index 89; index 90 collects 91 throws
            // and more.
            const long long w = wuerfe - 1;
            if (w <= 90) {
                ++absolutVersuche[static_cast<std::size_t>(w)];
                if (gesamt <= maxAngezeigteWuerfe)
                    zeile += modus == M::vollstaendig ? "   " : art.trenner;
            } else {
                ++absolutVersuche[90];
            }
        }
        if (gesamt > maxAngezeigteWuerfe)
            zeile += "... (angezeigt sind die ersten " + ganz(maxAngezeigteWuerfe) + " Würfe)";
        e.memo.push_back(zeile);
        e.memo.push_back("Gesamtzahl der Würfe: " + ganz(gesamt));
        const std::string schnitt = floatToStrStellen(2, static_cast<long double>(gesamt) / anz);
        if (modus == M::vollstaendig)
            e.memo.push_back("Durchschnittliche Anzahl der Würfe bis zu einer vollständigen Serie: " + schnitt);
        else
            e.memo.push_back("Durchschnittliche Anzahl der Würfe bis zum " +
                             (x == 1 ? std::string("ersten") : ganz(x) + "-ten") + art.auftreten + schnitt);
        for (int c : absolutVersuche)
            e.absolut.push_back(c);
        break;
    }
    }
    // Only these two modes replace the stored list of relative frequencies; a waiting-time series
    // leaves the previous one in place. Their text is added here because the waiting-time branch
    // has already added its own.
    if (modus == M::alleAusfaelle || modus == M::binomial) {
        e.memo.push_back(std::move(zeile));
        zufallsListe.geraet = g;
        zufallsListe.werte.clear();
    }
    for (long long c : e.absolut) {
        e.relativ.push_back(relativ(c));
        if (modus == M::alleAusfaelle || modus == M::binomial)
            zufallsListe.werte.push_back(relativ(c));
    }
    e.ok = true;
    return e;
}
