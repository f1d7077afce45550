/*
 * Turns the side lengths of a solved triangle into corner coordinates and hands the figure to the
 * drawing sheet. GroessenZeichnenInit drives it: it places one or two triangles, lets each chosen
 * helper write its circles, lines, segments or point into fixed slots of the sheet, and then
 * builds draw list entries from those slots. The slots are shared, so the helpers keep to separate
 * ranges, and a slot must be filled before its entry is made. The zoom point is set last, just
 * before the sheet draws.
 */
#include "planimetry/ui/dreieckSkizze.h"

#include "linalg2d/punktRecords.h"
#include "planimetry/dreieckunit.h"
#include "plane/R2Unit.h"
#include "plane/zeichenblatt.h"
#include "plane/zeichnungen.h"
#include "planimetry/ui/skizzenListen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

using G = TDreiecksGroesse;

using skizze::anhaengen;
using skizze::einfuegen;
using skizze::punkt;

TStreckenDatenR2 strecke(const TVektorR2& p1, const std::string& name1, const TVektorR2& p2,
                         const std::string& name2, TColor farbe)
{
    // One colour serves the segment and both of its end points.
    TStreckenDatenR2 s;
    s.strecke = {p1, p2};
    s.punktname1 = name1;
    s.punktname2 = name2;
    s.streckenFarbe = farbe;
    s.punktFarbe1 = farbe;
    s.punktFarbe2 = farbe;
    return s;
}

} // namespace

// Both arguments are kept as references, so the calculator and the sheet must outlive the sketch.
TDreieckSkizze::TDreieckSkizze(const TDreiecksMethoden& dreieck, TZeichenblatt& blatt)
    : dreieck(dreieck), blatt(blatt)
{
}

// Finds the corner as the intersection of two circles whose radii are the two known sides. With a
// = (1; 1), ra = 4, b = (6; 1) and rb = 3 the circles meet at (4.2; 3.4) and (4.2; -1.4), and the
// upper point is returned. The base must be horizontal with b to the right of a, since only the y
// values are compared and c is taken from the x values.
TVektorR2 TDreieckSkizze::dritteEcke(const TVektorR2& a, long double ra, const TVektorR2& b, long double rb)
{
    TLageZweiKreise lage{};
    const TPunktePaarR2 paar = geo.schnittZweiKreise({a, ra}, {b, rb}, lage);
    // If punkt1 is not above the base, punkt2 is taken without a further test.
    if (lage == TLageZweiKreise::kreiseSchneidenSich || lage == TLageZweiKreise::beruehrenSichAussen ||
        lage == TLageZweiKreise::beruehrenSichInnen)
        return paar.punkt1.y > a.y ? paar.punkt1 : paar.punkt2;
    // A very flat triangle whose circles miss each other by rounding: the
    // vertex on the base line, where the angle at a by the law of cosines
    // (held within its range) puts it.
    const long double c = b.x - a.x;
    // Rounding can push the quotient just past 1: ra = 2, rb = 3 and c = 5.001 give about 1.0003.
    // Unclamped, the root below would be taken of a negative number and yield NaN; clamped to 1,
    // the corner lands at (a.x + 2; a.y). Neither ra nor c may be zero, as both are in the
    // divisor.
    const long double cosinus = std::clamp((ra * ra + c * c - rb * rb) / (2 * ra * c), -1.0L, 1.0L);
    return {a.x + ra * cosinus, a.y + ra * std::sqrt(1 - cosinus * cosinus)};
}

void TDreieckSkizze::GroessenZeichnenInit(const TDreieckZeichenAuswahl& auswahl)
{
    const TR2Methoden r2;
    // Both polygons are emptied even if there is only one solution, so that a second triangle from
    // an earlier drawing does not remain.
    blatt.polygon1R2.clear();
    blatt.polygon2R2.clear();
    // Slots count from 1 here, so index 0 stays unused; slot i belongs to element i - 1 of the
    // sheet's field.
    std::array<bool, 7> geraden{}; // line slots 1 to 6 to draw
    std::array<bool, 7> strecken{}; // segment slots 1 to 6 to draw

    // First triangle.
    const TDreiecksGroessenArray& z = dreieck.ziel;
    const TVektorR2 a{1, 1};
    const TVektorR2 b{1 + z[G::seiteC], 1};
    // seiteB is the distance of C from A and seiteA its distance from B, hence the crossed order
    // of the radii.
    const TVektorR2 c = dritteEcke(a, z[G::seiteB], b, z[G::seiteA]);
    anhaengen(blatt.polygon1R2, new TTPunkt(punkt(a, "A", clBlue)));
    anhaengen(blatt.polygon1R2, new TTPunkt(punkt(b, "B", clBlue)));
    anhaengen(blatt.polygon1R2, new TTPunkt(punkt(c, "C", clBlue)));
    // Only triangle corners enter the zoom point; a circumcircle or a line reaching further out
    // does not change it.
    TVektorR2 zoom = r2.maximum(c, b);

    // Second triangle beside the first.
    if (dreieck.zweiteLoesung) {
        const TDreiecksGroessenArray& z2 = dreieck.ziel2;
        // The gap is measured from B, not from C. With seiteC = 5 the first base ends at x = 6 and
        // A1 lies at x = 11; with a second seiteC of 3, B1 lies at x = 14.
        const TVektorR2 a1{b.x + 5, 1};
        const TVektorR2 b1{a1.x + z2[G::seiteC], 1};
        const TVektorR2 c1 = dritteEcke(a1, z2[G::seiteB], b1, z2[G::seiteA]);
        anhaengen(blatt.polygon2R2, new TTPunkt(punkt(a1, "A1", clGreen)));
        anhaengen(blatt.polygon2R2, new TTPunkt(punkt(b1, "B1", clGreen)));
        anhaengen(blatt.polygon2R2, new TTPunkt(punkt(c1, "C1", clGreen)));
        einfuegen(blatt.r2Liste, blatt.polygon2R2.copy());
        zoom = r2.maximum(zoom, c1, b1);
    }
    einfuegen(blatt.r2Liste, blatt.polygon1R2.copy());

    // The chosen extras, on the first triangle.
    if (auswahl.umkreis && umkreisZeichnen(a, b, c))
        einfuegen(blatt.r2Liste, new TKreisZeichnung(blatt.kreisFeldR2[0]));
    if (auswahl.inkreis && inkreisZeichnen(a, b, c))
        einfuegen(blatt.r2Liste, new TKreisZeichnung(blatt.kreisFeldR2[1]));
    if (auswahl.hoehen && hoehenZeichnen(a, b, c))
        strecken[1] = strecken[2] = strecken[3] = true;
    if (auswahl.seitenhalbierende && seitenhalbierendeZeichnen(a, b, c))
        strecken[4] = strecken[5] = strecken[6] = true;
    if (auswahl.mittelsenkrechte && mittelsenkrechteZeichnen(a, b, c))
        geraden[1] = geraden[2] = geraden[3] = true;
    if (auswahl.winkelhalbierende && winkelhalbierendeZeichnen(a, b, c))
        geraden[4] = geraden[5] = geraden[6] = true;
    if (auswahl.schwerpunkt && schwerpunktZeichnen(a, b, c))
        einfuegen(blatt.r2Liste, new TTPunkt(blatt.punktFeldR2[0]));
    for (std::size_t i = 1; i <= 6; ++i) {
        if (geraden[i])
            einfuegen(blatt.r2Liste, new TGeradenZeichnung(blatt.geradenFeldR2[i - 1]));
        if (strecken[i])
            einfuegen(blatt.r2Liste, new TStreckenZeichnung(blatt.streckenFeldR2[i - 1]));
    }

    blatt.zoomPunkt = zoom;
    blatt.zeichnen();
}

bool TDreieckSkizze::umkreisZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c)
{
    // Circle slot 0 is reserved for the circumcircle, slot 1 for the incircle, so both can be
    // shown together.
    TKreisDaten& k = blatt.kreisFeldR2[0];
    k.kr = geo.erzeugeKreis(a, b, c);
    k.kreisname = "M";
    k.farbe = clMaroon;
    k.art = TKreisEingabe::krKeineEingabe;
    return true;
}

bool TDreieckSkizze::inkreisZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c)
{
    TKreisDaten& k = blatt.kreisFeldR2[1];
    // The incircle is computed from the corners, not from a radius of the calculator, so it fits
    // the triangle as drawn.
    k.kr = geo.dreiecksInkreis({a, b, c});
    k.kreisname = "W";
    k.farbe = clFuchsia;
    k.art = TKreisEingabe::krKeineEingabe;
    return true;
}

bool TDreieckSkizze::mittelsenkrechteZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c)
{
    const std::array<TPunktePaarR2, 3> seiten = {{{a, b}, {b, c}, {a, c}}};
    for (std::size_t i = 0; i < seiten.size(); ++i) {
        // Each bisector is the perpendicular to the side's line through the side's midpoint. For A
        // = (1; 1) and B = (6; 1) the midpoint is (3.5; 1) and the line is x = 3.5. It is then
        // converted to the coordinate form the slot holds.
        const TVektorR2 mitte = geo.erzeugeMitte(seiten[i].punkt1, seiten[i].punkt2);
        const TGeradeR2 seite = geo.erzeugeGerade(seiten[i].punkt1, seiten[i].punkt2);
        TGeradenDatenR2& g = blatt.geradenFeldR2[i];
        g.gerade = geo.geradeR2ToGeradeInKoordinaten(geo.lotGerade(mitte, seite));
        g.farbe = clGreen;
        g.art = TEingabeArt::keineEingabe;
    }
    return true;
}

bool TDreieckSkizze::winkelhalbierendeZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c)
{
    const TGeradeR2 ab = geo.erzeugeGerade(a, b);
    const TGeradeR2 ac = geo.erzeugeGerade(a, c);
    const TGeradeR2 bc = geo.erzeugeGerade(b, c);
    TLageZweiGeraden lage{};
    // Two lines have two bisectors, and the one inside the triangle depends on how the lines run.
    // ab and ac both start at A, and ac and bc both end at C, but ab ends at B where bc starts; so
    // B needs the other bisector. Swapping the points of one line would change the choice.
    const std::array<TGeradeR2, 3> halbierende = {geo.winkelhalbierende1(ab, ac, lage),
                                                  geo.winkelhalbierende2(ab, bc, lage),
                                                  geo.winkelhalbierende1(ac, bc, lage)};
    for (std::size_t i = 0; i < halbierende.size(); ++i) {
        // The offset 3 keeps clear of the perpendicular bisectors in elements 0 to 2.
        TGeradenDatenR2& g = blatt.geradenFeldR2[3 + i];
        g.gerade = geo.geradeR2ToGeradeInKoordinaten(halbierende[i]);
        g.farbe = clFuchsia;
        g.art = TEingabeArt::keineEingabe;
    }
    return true;
}

// Acute and right triangles: the three perpendiculars from the vertices to
// their feet. An obtuse triangle: the three segments from the orthocentre
// H outside the triangle to the two other vertices and to the foot of the
// perpendicular from the obtuse vertex.
bool TDreieckSkizze::hoehenZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c)
{
    const TDreiecksGroessenArray& z = dreieck.ziel;
    const TGeradeR2 ab = geo.erzeugeGerade(a, b);
    const TGeradeR2 ac = geo.erzeugeGerade(a, c);
    const TGeradeR2 bc = geo.erzeugeGerade(b, c);
    // The unbounded perpendiculars serve to find the orthocentre, while the lotStrecke pairs below
    // run from the vertex (punkt1) to its foot (punkt2).
    const TGeradeR2 lotC = geo.lotGerade(c, ab);
    const TGeradeR2 lotB = geo.lotGerade(b, ac);
    const TGeradeR2 lotA = geo.lotGerade(a, bc);
    const TPunktePaarR2 vonC = geo.lotStrecke(c, ab);
    const TPunktePaarR2 vonB = geo.lotStrecke(b, ac);
    const TPunktePaarR2 vonA = geo.lotStrecke(a, bc);
    TLageZweiGeraden lage{};
    std::array<TStreckenDatenR2, 3> s;
    // Exactly 90 degrees is not obtuse and falls to the last branch. At most one angle of a
    // triangle exceeds 90, so the order of the tests does not affect the result.
    const auto stumpf = [](long double winkel) { return planimetrieRegel::vergleiche(winkel, 90) > 0; };
    if (stumpf(z[G::winkelA])) {
        // Two altitudes are enough to fix H, since the third passes through the same point. With A
        // = (1; 1), B = (4; 1) and C = (0; 2) the altitude from C is x = 0, the one from B meets
        // it at H = (0; -3), and the segment from H to the foot on BC runs through A.
        const TVektorR2 h = geo.schnittZweiGeraden(lotC, lotB, lage);
        s = {strecke(h, "H", b, "", clBlack), strecke(h, "H", c, "", clBlack),
             strecke(h, "H", vonA.punkt2, "", clBlack)};
    } else if (stumpf(z[G::winkelB])) {
        const TVektorR2 h = geo.schnittZweiGeraden(lotC, lotA, lage);
        s = {strecke(h, "H", a, "", clBlack), strecke(h, "H", c, "", clBlack),
             strecke(h, "H", vonB.punkt2, "", clBlack)};
    } else if (stumpf(z[G::winkelC])) {
        const TVektorR2 h = geo.schnittZweiGeraden(lotB, lotA, lage);
        s = {strecke(h, "H", a, "", clBlack), strecke(h, "H", b, "", clBlack),
             strecke(h, "H", vonC.punkt2, "", clBlack)};
    } else {
        s = {strecke(vonC.punkt1, "", vonC.punkt2, "", clBlack),
             strecke(vonB.punkt1, "", vonB.punkt2, "", clBlack),
             strecke(vonA.punkt1, "", vonA.punkt2, "", clBlack)};
    }
    // The altitudes take segment elements 0 to 2, in the order set by the branch above.
    for (std::size_t i = 0; i < s.size(); ++i)
        blatt.streckenFeldR2[i] = s[i];
    return true;
}

bool TDreieckSkizze::seitenhalbierendeZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c)
{
    // The medians take elements 3 to 5, behind the altitudes, so both sets can be drawn at once.
    blatt.streckenFeldR2[3] = strecke(a, "", geo.erzeugeMitte(b, c), "", clTeal);
    blatt.streckenFeldR2[4] = strecke(b, "", geo.erzeugeMitte(a, c), "", clTeal);
    blatt.streckenFeldR2[5] = strecke(c, "", geo.erzeugeMitte(a, b), "", clTeal);
    return true;
}

bool TDreieckSkizze::schwerpunktZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c)
{
    // The centroid is the mean of the corners: (1; 1), (6; 1) and (4.2; 3.4) give about (3.73;
    // 1.8).
    blatt.punktFeldR2[0] = punkt(geo.schwerpunkt({a, b, c}), "S", clRed);
    return true;
}
