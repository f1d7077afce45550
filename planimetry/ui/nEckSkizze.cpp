/*
 * Draws a computed regular polygon around the origin from its vertex count and circumradius.
 * GroessenZeichnenInit fills the sheet's polygon, circle and segment slots, adds drawing objects
 * for the chosen parts and then draws. The helpers for the diagonals and the height only fill
 * segment slots; the caller adds them afterwards by slot number.
 */
#include "planimetry/ui/nEckSkizze.h"

#include "linalg2d/punktRecords.h"
#include "plane/zeichenblatt.h"
#include "plane/zeichnungen.h"
#include "planimetry/neckunit.h"
#include "planimetry/ui/skizzenListen.h"

#include <cmath>
#include <set>
#include <string>

namespace {

using G = TNEcksGroesse;

// The diagonals and the height: from A, black with red ends.
TStreckenDatenR2 vonA(const TVektorR2& a, const TVektorR2& ende, const std::string& name)
{
    return skizze::strecke(a, "A", ende, name, clBlack, clRed);
}

TKreisDaten kreisUmM(long double radius, TColor farbe)
{
    TKreisDaten k;
    k.kr = {{0, 0}, radius};
    k.kreisname = "M";
    k.farbe = farbe;
    return k;
}

} // namespace

TNEckSkizze::TNEckSkizze(const TNEcksMethoden& nEck, TZeichenblatt& blatt) : nEck(nEck), blatt(blatt)
{
}

TVektorR2 TNEckSkizze::ecke(int k) const
{
    return TNEcksMethoden::ecke({nEck.eckenAnzahl(), nEck.groessen()[G::radiusUmkreisNEck]}, k);
}

// Vertices 2 and n are neighbours of A, so the targets are 3 to n - 1: n = 6 fills slots 1 to 3
// with C, D and E. At n = 10 slots 1 to 7 are taken, which leaves slot 8 for the height.
void TNEckSkizze::nEckDiagonalenZeichnen()
{
    for (int b = 1; b <= nEck.eckenAnzahl() - 3; ++b)
        blatt.streckenFeldR2[static_cast<std::size_t>(b - 1)] =
            vonA(ecke(1), ecke(b + 2), std::string(1, static_cast<char>('C' + (b - 1))));
}

void TNEckSkizze::nEckHoeheZeichnen()
{
    const int n = nEck.eckenAnzahl();
    TVektorR2 ende;
    if (n % 2 == 1) {
        // n = 5 gives l = 3: the side between vertices 3 and 4 lies opposite A.
        const int l = (n + 1) / 2;
        ende = geo.erzeugeMitte(ecke(l), ecke(l + 1));
    } else if (n == 4) {
        // In a square the foot of this perpendicular is vertex 2, so the height equals the side.
        ende = geo.lotStrecke(ecke(1), geo.erzeugeGerade(ecke(2), ecke(3))).punkt2;
    } else {
        // The height of an even polygon is its diameter: to the opposite
        // vertex.
        ende = ecke(1 + n / 2);
    }
    blatt.streckenFeldR2[7] = vonA(ecke(1), ende, "Z");
}

void TNEckSkizze::GroessenZeichnenInit(const TNEckZeichenAuswahl& auswahl)
{
    const int n = nEck.eckenAnzahl();
    const long double r = nEck.groessen()[G::radiusUmkreisNEck];
    blatt.nEck1R2 = {n, r};
    blatt.polygon1R2.clear();
    {
        TListe* ecken = TNEcksMethoden::nEckEckpunkte(blatt.nEck1R2);
        // When concat returns false, the list still belongs to this method and has to be deleted
        // here.
        if (!blatt.polygon1R2.concat(ecken))
            delete ecken;
    }
    skizze::einfuegen(blatt.r2Liste, blatt.polygon1R2.copy());

    if (auswahl.umkreis) {
        blatt.kreisFeldR2[0] = kreisUmM(r, clMaroon);
        skizze::einfuegen(blatt.r2Liste, new TKreisZeichnung(blatt.kreisFeldR2[0]));
    }
    if (auswahl.inkreis) {
        blatt.kreisFeldR2[1] = kreisUmM(nEck.groessen()[G::radiusInkreisNeck], clFuchsia);
        skizze::einfuegen(blatt.r2Liste, new TKreisZeichnung(blatt.kreisFeldR2[1]));
    }
    // Collects the segment slots filled in this call, so that no others are drawn.
    std::set<int> nummern;
    if (auswahl.diagonalen && n > 3 && n <= 10) {
        nEckDiagonalenZeichnen();
        for (int b = 1; b <= n - 3; ++b)
            nummern.insert(b);
    }
    if (auswahl.hoehe && n <= 20) {
        nEckHoeheZeichnen();
        nummern.insert(8);
    }
    for (int c : nummern)
        skizze::einfuegen(blatt.r2Liste, new TStreckenZeichnung(blatt.streckenFeldR2[static_cast<std::size_t>(c - 1)]));

    blatt.zoomPunkt = {0, r};
    blatt.zeichnen();
}
