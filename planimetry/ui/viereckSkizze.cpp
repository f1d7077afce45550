/*
 * Turns the corners of a solved quadrilateral into objects on the drawing sheet.
 * GroessenZeichnenInit fetches the corners once, builds the polygon, then has the private methods
 * compute the chosen extras into fixed slots of the sheet, from which the listed drawing objects
 * are made. A method that returns false has left its slot untouched, so a slot may be read only
 * after true. The diagonals come first, because they also set the centre used by several circles.
 * The zoom point is collected on the way and handed over before the final drawing call.
 */
#include "planimetry/ui/viereckSkizze.h"

#include "linalg2d/punktRecords.h"
#include "plane/zeichenblatt.h"
#include "plane/zeichnungen.h"
#include "planimetry/ui/skizzenListen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

using enum TVierecksGroesse;

using skizze::anhaengen;
using skizze::einfuegen;
using skizze::punkt;

// A height from the vertex (blue end) to its foot (red end, named fuss).
TStreckenDatenR2 hoehe(const TPunktePaarR2& lot, const std::string& fuss)
{
    TStreckenDatenR2 s;
    s.strecke = lot;
    s.punktname1 = "";
    s.punktname2 = fuss;
    s.streckenFarbe = clBlack;
    s.punktFarbe1 = clBlue;
    s.punktFarbe2 = clRed;
    return s;
}

TKreisDaten kreis(const TVektorR2& m, long double r, TColor farbe)
{
    TKreisDaten k;
    k.kr = {m, r};
    k.kreisname = "";
    k.farbe = farbe;
    k.art = TKreisEingabe::krKeineEingabe;
    return k;
}

} // namespace

// Both arguments are kept as references, so the solver and the sheet must outlive the sketch.
TViereckSkizze::TViereckSkizze(const TVierecksMethoden& viereck, TZeichenblatt& blatt)
    : viereck(viereck), blatt(blatt)
{
}

void TViereckSkizze::diagonalenErzeugen(const TVierecksEcken& e)
{
    // For a kite or trapezoid this midpoint is in general not where the diagonals cross, so their
    // circle branches work out a centre of their own.
    diagonalSchnittpunkt = geo.erzeugeMitte(e.A, e.C);
    for (auto [slot, p, q] : {std::tuple{0, e.A, e.C}, std::tuple{1, e.B, e.D}}) {
        TStreckenDatenR2 s;
        s.strecke = {p, q};
        s.streckenFarbe = clBlue;
        s.punktFarbe1 = clBlue;
        s.punktFarbe2 = clBlue;
        blatt.streckenFeldR2[static_cast<std::size_t>(slot)] = s;
    }
}

bool TViereckSkizze::hoeheAErzeugen(const TVierecksEcken& e)
{
    // With alpha = 90° the height would lie on a side, so none is drawn.
    const TVierecksArt art = viereck.vierecksArt;
    const long double alpha = viereck.groessen()[winkelA];
    if (art != TVierecksArt::raute && art != TVierecksArt::parallelogramm && art != TVierecksArt::trapez)
        return false;
    if (planimetrieRegel::gleich(alpha, 90))
        return false;
    const TGeradeR2 ab = geo.erzeugeGerade(e.A, e.B);
    // For alpha < 90° D stands to the right of A, so its foot falls on the B side of A. In a
    // parallelogram with a = 3, b = 2 and alpha = 120°, D is at x = 0, left of A at x = 1, while C
    // at x = 3 has its foot between A and B.
    blatt.streckenFeldR2[2] = hoehe(geo.lotStrecke(alpha < 90 ? e.D : e.C, ab), "E");
    return true;
}

bool TViereckSkizze::hoeheBErzeugen(const TVierecksEcken& e)
{
    const long double alpha = viereck.groessen()[winkelA];
    if (viereck.vierecksArt != TVierecksArt::parallelogramm || planimetrieRegel::gleich(alpha, 90))
        return false;
    const TGeradeR2 bc = geo.erzeugeGerade(e.B, e.C);
    // For alpha < 90° the foot from A would lie on line BC beyond B, away from C. With a = 4 and
    // alpha = 60° it is 2 before B, so D is used instead.
    blatt.streckenFeldR2[3] = hoehe(geo.lotStrecke(alpha < 90 ? e.D : e.A, bc), "F");
    return true;
}

bool TViereckSkizze::umkreisErzeugen(const TVierecksEcken& e)
{
    const TVierecksGroessenArray& z = viereck.groessen();
    TKreisR2 k;
    switch (viereck.vierecksArt) {
    case TVierecksArt::quadrat:
    case TVierecksArt::rechteck:
        k = {diagonalSchnittpunkt, z[radiusUmkreisViereck]};
        break;
    case TVierecksArt::raute:
    case TVierecksArt::parallelogramm:
        if (!planimetrieRegel::gleich(z[winkelA], 90))
            return false;
        k = {diagonalSchnittpunkt, z[diagonaleE] / 2};
        break;
    case TVierecksArt::drachen: {
        // With a right angle at B and D, both corners lie on the circle whose diameter is AC.
        if (!planimetrieRegel::gleich(z[winkelB], 90))
            return false;
        const TVektorR2 m = geo.erzeugeMitte(e.A, e.C);
        k = {m, std::hypot(m.x - e.A.x, m.y - e.A.y)};
        break;
    }
    case TVierecksArt::trapez: {
        // The trapezoid has equal legs, so a circumcircle exists. Its centre is equidistant from
        // A, B and C, hence the two perpendicular bisectors; they meet because AB and BC are not
        // parallel.
        TLageZweiGeraden lage{};
        const TVektorR2 m = geo.schnittZweiGeraden(geo.erzeugeMittelSenkrechte(e.A, e.B),
                                                   geo.erzeugeMittelSenkrechte(e.B, e.C), lage);
        k = {m, std::hypot(m.x - e.A.x, m.y - e.A.y)};
        break;
    }
    }
    blatt.kreisFeldR2[0] = kreis(k.mittelpunkt, k.radius, clMaroon);
    return true;
}

bool TViereckSkizze::inkreisErzeugen(const TVierecksEcken& e)
{
    const TVierecksGroessenArray& z = viereck.groessen();
    TKreisR2 k;
    TLageZweiGeraden lage{};
    switch (viereck.vierecksArt) {
    case TVierecksArt::quadrat:
    case TVierecksArt::raute:
        k = {diagonalSchnittpunkt, z[radiusInkreisViereck]};
        break;
    case TVierecksArt::rechteck:
        if (!planimetrieRegel::gleich(z[seiteA], z[seiteB]))
            return false;
        k = {diagonalSchnittpunkt, z[seiteA] / 2};
        break;
    case TVierecksArt::parallelogramm:
        if (!planimetrieRegel::gleich(z[seiteA], z[seiteB]))
            return false;
        k = {diagonalSchnittpunkt, z[hoeheA] / 2};
        break;
    case TVierecksArt::drachen: {
        // The solver stores -1 here for a kite that is not convex.
        if (!(z[radiusInkreisViereck] > 0))
            return false;
        // AC is the kite's axis of symmetry, so the centre lies on it, and the bisector at B fixes
        // the place.
        const TGeradeR2 halbierende =
            geo.winkelhalbierende1(geo.erzeugeGerade(e.B, e.A), geo.erzeugeGerade(e.B, e.C), lage);
        k = {geo.schnittZweiGeraden(halbierende, geo.erzeugeGerade(e.A, e.C), lage),
             z[radiusInkreisViereck]};
        break;
    }
    case TVierecksArt::trapez: {
        if (planimetrieRegel::gleich(z[seiteB], z[seiteA]) && planimetrieRegel::gleich(z[seiteC], z[seiteA])) {
            k = {geo.erzeugeMitte(e.A, e.C), z[seiteA] / 2};
            break;
        }
        if (!viereck.trapezInkreisMittelpunkt(k.mittelpunkt, k.radius))
            return false;
        break;
    }
    }
    blatt.kreisFeldR2[1] = kreis(k.mittelpunkt, k.radius, clFuchsia);
    return true;
}

void TViereckSkizze::GroessenZeichnenInit(const TViereckZeichenAuswahl& auswahl)
{
    // The corners are appended below, so those of an earlier sketch must go first.
    blatt.polygon1R2.clear();
    const TVierecksEcken e = viereck.eckpunkteBerechnen();
    for (auto [v, name] : {std::pair{e.A, "A"}, std::pair{e.B, "B"}, std::pair{e.C, "C"},
                           std::pair{e.D, "D"}})
        anhaengen(blatt.polygon1R2, new TTPunkt(punkt(v, name, clBlue)));
    std::array<bool, 4> strecken{};
    diagonalenErzeugen(e);
    // The list receives a copy, which it may own; polygon1R2 stays with the sheet.
    einfuegen(blatt.r2Liste, blatt.polygon1R2.copy());

    // The view takes in every vertex and every circle drawn: a wide figure
    // is not cut off at its right end.
    TVektorR2 zoom{std::max({e.A.x, e.B.x, e.C.x, e.D.x}), std::max({e.A.y, e.B.y, e.C.y, e.D.y})};
    // Only the right and upper reach count. A circle about (3; 2) with radius 2 widens the view to
    // at least (5; 4).
    const auto kreisEinschliessen = [&zoom](const TKreisDaten& k) {
        zoom.x = std::max(zoom.x, k.kr.mittelpunkt.x + k.kr.radius);
        zoom.y = std::max(zoom.y, k.kr.mittelpunkt.y + k.kr.radius);
    };
    if (auswahl.umkreis && umkreisErzeugen(e)) {
        einfuegen(blatt.r2Liste, new TKreisZeichnung(blatt.kreisFeldR2[0]));
        kreisEinschliessen(blatt.kreisFeldR2[0]);
    }
    if (auswahl.inkreis && inkreisErzeugen(e)) {
        einfuegen(blatt.r2Liste, new TKreisZeichnung(blatt.kreisFeldR2[1]));
        kreisEinschliessen(blatt.kreisFeldR2[1]);
    }
    if (auswahl.diagonalen)
        strecken[0] = strecken[1] = true;
    if (auswahl.hoehen) {
        strecken[2] = hoeheAErzeugen(e);
        strecken[3] = hoeheBErzeugen(e);
    }
    for (std::size_t i = 0; i < strecken.size(); ++i)
        if (strecken[i])
            einfuegen(blatt.r2Liste, new TStreckenZeichnung(blatt.streckenFeldR2[i]));

    blatt.zoomPunkt = zoom;
    blatt.zeichnen();
}
