// Extremal problems: the extreme points of the target function that lie in
// the interval, only the highest maximum and the lowest minimum, and the
// comparison with the values at the interval's ends (boundary extrema with
// their dashed markers).

#include "calculus/diffUnit.h"

#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "symbolic/Inttermclss.h"

namespace {

// The reference points into the list's own entry, so it must not be used after that entry is
// deleted. The cast relies on the list holding TTPunkt entries.
const TPunkt& punktN(TListe& l, int i)
{
    return static_cast<const TTPunkt*>(l.getElemN(i))->punkt;
}

std::string zweiStellen(const TVektorR2& v)
{
    return "(" + floatToStrStellen(2, v.x) + ";" + floatToStrStellen(2, v.y) + ")";
}

std::string dezimal(const TVektorR2& v)
{
    return "(" + floatToDezimalStr(v.x) + ";" + floatToDezimalStr(v.y) + ")";
}

}  // namespace

// Each flag switches on the test against its own border, so an interval open on one side passes
// false there. The comparisons are strict: a point exactly on a border stays in the list.
void TDiffMethoden::entferneExtremaAusserhalb(bool linkerRand, bool rechterRand)
{
    int i = 0;
    while (i < punktListe.count()) {
        const TPunkt& p = punktN(punktListe, i);
        if ((linkerRand && p.v.x < grlinks) || (rechterRand && p.v.x > grrechts)) {
            // Besides the extrema a saddle point or the marker of a
            // removable gap may stand in the list; it is named as a point.
            const char* name = p.art == TPunktArt::Hochpunkt   ? "Der Hochpunkt"
                               : p.art == TPunktArt::Tiefpunkt ? "Der Tiefpunkt"
                                                               : "Der Punkt";
            // Written before the deletion, because p still refers to the entry.
            regelZeile(name + zweiStellen(p.v) +
                       " kommt nicht in Betracht, da er nicht im angegebenen Intervall liegt");
            // The index stays where it is after a deletion, since the next entry moves up to i.
            punktListe.deleteN(static_cast<TListe::Word>(i));
        } else {
            ++i;
        }
    }
}

// Works in two passes: the first finds the extreme height among the points of kind art, the second
// deletes those of other heights. With maxima of heights 3, 5 and 5, grenze becomes 5, the first
// is deleted, both others stay and punkt is a copy of the earlier one. Without a point of this
// kind the result is false, and punkt and the list are unchanged.
bool TDiffMethoden::extremaAuslesen(TPunktArt art, bool hoch, TPunkt& punkt)
{
    bool gefunden = false;
    long double grenze = 0;
    for (int i = 0; i < punktListe.count(); ++i) {
        const TPunkt& p = punktN(punktListe, i);
        // The first match is taken whatever its height, so the starting 0 of grenze never
        // competes, for instance when every maximum is negative.
        if (p.art == art && (!gefunden || (hoch ? p.v.y > grenze : p.v.y < grenze))) {
            grenze = p.v.y;
            gefunden = true;
        }
    }
    if (!gefunden)
        return false;
    bool entfernt = false;
    bool erster = true;
    int i = 0;
    while (i < punktListe.count()) {
        const TPunkt& p = punktN(punktListe, i);
        if (p.art != art) {
            ++i;
        } else if (p.v.y != grenze) {
            // Exact comparison is enough to keep the extreme point, as grenze was copied from one
            // of these heights.
            punktListe.deleteN(static_cast<TListe::Word>(i));
            entfernt = true;
        } else {
            if (erster)
                punkt = p;
            erster = false;
            ++i;
        }
    }
    if (entfernt)
        regelZeile(hoch ? "Da mehrere (lokale) Hochpunkte vorhanden sind, wird nur der Hochpunkt "
                          "mit der größten Ordinate betrachtet: " +
                              dezimal(punkt.v)
                        : "Da mehrere (lokale) Tiefpunkte vorhanden sind, wird nur der Tiefpunkt "
                          "mit der kleinsten Ordinate betrachtet: " +
                              dezimal(punkt.v));
    return true;
}

bool TDiffMethoden::hoechsteHochPunkte(TPunkt& punkt)
{
    return extremaAuslesen(TPunktArt::Hochpunkt, true, punkt);
}

bool TDiffMethoden::tiefsteTiefpunkte(TPunkt& punkt)
{
    return extremaAuslesen(TPunktArt::Tiefpunkt, false, punkt);
}

void TDiffMethoden::randExtremumEinfuegen(bool links, bool minimum, long double v)
{
    const long double e = links ? grlinks : grrechts;
    regelZeile(std::string("Es existiert ein ") + (links ? "linkes" : "rechtes") +
               (minimum ? " Randminimum " : " Randmaximum ") + zweiStellen({e, v}));
    punktListe.insert(new TTPunkt(TVektorR2{e, v},
                                  minimum ? TPunktArt::Randminimum : TPunktArt::Randmaximum, clRed));
    // The dashed marker runs vertically from the curve point at the border to the x-axis.
    ListeVonStrecken.insertLast(
        new TTFarbStreckeR2(TPunktePaarR2{{e, v}, {e, 0}}, clRed, TPenStyle::psDash));
}

// Points of other kinds at the same height stay, so a boundary extremum just inserted is not
// removed.
void TDiffMethoden::extremaAufHoeheEntfernen(TPunktArt art, long double y)
{
    int i = 0;
    while (i < punktListe.count()) {
        const TPunkt& p = punktN(punktListe, i);
        if (p.art == art && p.v.y == y) {
            regelZeile(art == TPunktArt::Tiefpunkt
                           ? "Daher kommt der Tiefpunkt " + dezimal(p.v) +
                                 " für das Minimum nicht mehr in Betracht"
                           : "Daher kommt der Hochpunkt " + dezimal(p.v) +
                                 " für das Maximum nicht mehr in Betracht");
            punktListe.deleteN(static_cast<TListe::Word>(i));
        } else {
            ++i;
        }
    }
}

// Both border values are needed before anything is changed: if one is undefined, the list keeps
// all its local extrema.
void TDiffMethoden::randWertePruefen()
{
    if (funktionsTermtree == nullptr)
        return;
    long double yl = 0;
    long double yr = 0;
    if (!funktionsWertBei(*funktionsTermtree, grlinks, yl)) {
        regelZeile("Eine Randwertüberprüfung findet nicht statt, da die Zielfunktion am linken "
                   "Rand des angegebenen Intervalls nicht definiert ist");
        return;
    }
    if (!funktionsWertBei(*funktionsTermtree, grrechts, yr)) {
        regelZeile("Eine Randwertüberprüfung findet nicht statt, da die Zielfunktion am rechten "
                   "Rand des angegebenen Intervalls nicht definiert ist");
        return;
    }
    // The lower end (both when they are equal) is the candidate for a
    // boundary minimum, the higher end for a boundary maximum.
    const int c = gleicheFunktionswerte(yl, yr) ? 0 : (yl < yr ? -1 : 1);
    // With yl=2 and yr=5, c is -1: the left end is the lower one and the right end the higher.
    // With c=0 both flags hold, and both ends are candidates for either kind.
    const bool linksTiefer = c <= 0;
    const bool rechtsTiefer = c >= 0;

    TPunkt t;
    const bool minimum = tiefsteTiefpunkte(t);
    // The lower end also wins on a tie. With yl=2, yr=5 and a local minimum at 3, the left end
    // becomes the boundary minimum and the local one is dropped; at a height of 1 it would stay
    // and no boundary minimum would arise.
    if (!minimum || (c > 0 ? yr : yl) <= t.v.y) {
        if (linksTiefer)
            randExtremumEinfuegen(true, true, yl);
        if (rechtsTiefer)
            randExtremumEinfuegen(false, true, yr);
        // The search left only minima of exactly this height, so this call removes all of them.
        // Without a local minimum t was never filled.
        if (minimum)
            extremaAufHoeheEntfernen(TPunktArt::Tiefpunkt, t.v.y);
    }

    TPunkt h;
    const bool maximum = hoechsteHochPunkte(h);
    if (!maximum || (c < 0 ? yr : yl) >= h.v.y) {
        // The flags swap roles here: where the right end is the lower one, the left end is the
        // higher and gets the maximum.
        if (rechtsTiefer)
            randExtremumEinfuegen(true, false, yl);
        if (linksTiefer)
            randExtremumEinfuegen(false, false, yr);
        if (maximum)
            extremaAufHoeheEntfernen(TPunktArt::Hochpunkt, h.v.y);
    }
}
