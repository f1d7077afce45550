// TEuklidGeoR2: special lines, points and circles of triangles, and the
// circles of rectangles, rhombi and kites. Everything is constructed the way
// a pupil would: centres as intersections of two special lines, radii as
// distances from a side or a vertex.

#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <functional>

#include "core/Utils.h"
#include "linalg2d/geoOhneText.h"

using namespace std::string_literals;

// ---- angle bisectors --------------------------------------------------------

TGeradeR2 TEuklidGeoR2::winkelhalbierende1(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                           TLageZweiGeraden& lageZweiGeraden)
{
    // The flag true makes winkelhalbierende add the two unit directions. Turning one of the lines
    // round swaps the roles of winkelhalbierende1 and winkelhalbierende2, so the order of the
    // points that define a line matters to callers.
    return winkelhalbierende(gerade1, gerade2, lageZweiGeraden, true);
}

TGeradeR2 TEuklidGeoR2::winkelhalbierende2(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                           TLageZweiGeraden& lageZweiGeraden)
{
    return winkelhalbierende(gerade1, gerade2, lageZweiGeraden, false);
}

// Intersects the lines first, then takes the sum or the difference of their unit directions as the
// direction through that point. The two results are perpendicular, since (n1 + n2)·(n1 - n2) =
// |n1|² - |n2|² = 0. For (1, 0) and (0, 1) they are (1, 1) and (1, -1).
TGeradeR2 TEuklidGeoR2::winkelhalbierende(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                          TLageZweiGeraden& lageZweiGeraden, bool summe)
{
    naechster(summe ? "Bestimmung der 1. Winkelhalbierenden zwischen zwei Geraden in Parameterform"
                    : "Bestimmung der 2. Winkelhalbierenden zwischen zwei Geraden in Parameterform");
    TVektorR2 s;
    {
        // The block ends the lifetime of ohneText before the explaining lines below are appended;
        // s is declared outside because those lines and w need it.
        TOhneText ohneText(geoListe);
        s = schnittZweiGeraden(gerade1, gerade2, lageZweiGeraden);
    }
    // This must come before s is used: parallel or identical lines have no single point to start
    // from. The caller then gets a default line and can tell the case from lageZweiGeraden.
    if (lageZweiGeraden != TLageZweiGeraden::geradenSchneidenSich) {
        fehlerAnzeigen(25);
        return {};
    }
    // Without normalising, the sum would lean towards the longer vector: (3, 0) and (0, 1) would
    // give (3, 1) instead of the bisecting (1, 1).
    const TVektorR2 n1 = normiert(gerade1.richtungsVektor);
    const TVektorR2 n2 = normiert(gerade2.richtungsVektor);
    const TGeradeR2 w{s, summe ? vektorSumme(n1, n2) : vektorDifferenz(n1, n2)};
    zeileAnfuegen("Als Ortsvektor wird der Vektor zum Schnittpunkt "s + vektorToStr(s, 2) +
                  " der beiden Geraden gewählt.");
    zeileAnfuegen("Der Richtungsvektor "s + vektorToStr(w.richtungsVektor, 2) +
                  (summe ? " ergibt sich als Summe der normierten Richtungsvektoren der beiden "
                           "Geraden."
                         : " ergibt sich als Differenz der normierten Richtungsvektoren der "
                           "beiden Geraden."));
    return w;
}

namespace {

// Any number other than 1 or 2 selects punkt3. The result refers into d, so the triangle must
// outlive it.
const TVektorR2& ecke(const TDreieckR2& d, int nummer)
{
    return nummer == 1 ? d.punkt1 : nummer == 2 ? d.punkt2 : d.punkt3;
}

// The bisector at the vertex nummer (1..3) between the sides to the other two
// vertices, taken in their order: the interior one (winkelhalbierende1) or
// the exterior one (winkelhalbierende2).
TGeradeR2 winkelHalbierendeAnEcke(TEuklidGeoR2& geo, const TDreieckR2& dreieck, int nummer,
                                  bool innen)
{
    const TVektorR2& e = ecke(dreieck, nummer);
    // p and q are the two remaining vertices in ascending order: 2 and 3 for vertex 1, 1 and 3 for
    // vertex 2, 1 and 2 for vertex 3.
    const TVektorR2& p = nummer == 1 ? dreieck.punkt2 : dreieck.punkt1;
    const TVektorR2& q = nummer == 3 ? dreieck.punkt2 : dreieck.punkt3;
    // Both directions lead away from the vertex e, which is why their sum points into the triangle
    // and their difference along the exterior bisector. Reversing just one of them would exchange
    // the two.
    const TGeradeR2 g1{e, geo.vektorDifferenz(p, e)};
    const TGeradeR2 g2{e, geo.vektorDifferenz(q, e)};
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    return innen ? geo.winkelhalbierende1(g1, g2, lage) : geo.winkelhalbierende2(g1, g2, lage);
}

}  // namespace

// With A = (0, 0), B = (4, 0) and C = (0, 3) the unit vectors towards B and C are (1, 0) and (0,
// 1), so the line starts at A with direction (1, 1).
TGeradeR2 TEuklidGeoR2::winkelHalbierendeInnen1(const TDreieckR2& dreieck)
{
    return winkelHalbierendeAnEcke(*this, dreieck, 1, true);
}

TGeradeR2 TEuklidGeoR2::winkelHalbierendeInnen2(const TDreieckR2& dreieck)
{
    return winkelHalbierendeAnEcke(*this, dreieck, 2, true);
}

TGeradeR2 TEuklidGeoR2::winkelHalbierendeInnen3(const TDreieckR2& dreieck)
{
    return winkelHalbierendeAnEcke(*this, dreieck, 3, true);
}

// For the same triangle the difference gives (1, 0) - (0, 1) = (1, -1), perpendicular to the
// interior bisector at A. Exchanging B and C flips the sign but leaves the line the same.
TGeradeR2 TEuklidGeoR2::winkelHalbierendeAussen1(const TDreieckR2& dreieck)
{
    return winkelHalbierendeAnEcke(*this, dreieck, 1, false);
}

TGeradeR2 TEuklidGeoR2::winkelHalbierendeAussen2(const TDreieckR2& dreieck)
{
    return winkelHalbierendeAnEcke(*this, dreieck, 2, false);
}

TGeradeR2 TEuklidGeoR2::winkelHalbierendeAussen3(const TDreieckR2& dreieck)
{
    return winkelHalbierendeAnEcke(*this, dreieck, 3, false);
}

// ---- medians and altitudes --------------------------------------------------

TGeradeR2 TEuklidGeoR2::seitenHalbierende(const TPunktePaarR2& strecke, const TVektorR2& p)
{
    // If the two points do not form a segment there is no side to halve, and the result is a
    // default line.
    if (!istStrecke(strecke))
        return {};
    const TVektorR2 mitte = skalarMultiplikation(0.5L, vektorSumme(strecke.punkt1, strecke.punkt2));
    // The direction runs from p to the midpoint, so p must not be the midpoint itself; the
    // direction would then be the null vector.
    return {p, vektorDifferenz(mitte, p)};
}

// The line passes through p at right angles to the segment. Unlike the median it stays well
// defined when p lies on the segment, because the direction comes from the segment alone. The
// order of its end points affects just the sign of the direction.
TGeradeR2 TEuklidGeoR2::hoehenLinie(const TPunktePaarR2& strecke, const TVektorR2& p)
{
    if (!istStrecke(strecke))
        return {};
    return {p, orthogonalerVektor(vektorDifferenz(strecke.punkt1, strecke.punkt2))};
}

// ---- circumcircle, incircle, excircles --------------------------------------

TKreisR2 TEuklidGeoR2::dreiecksUmkreis(const TDreieckR2& dreieck)
{
    return erzeugeKreis(dreieck.punkt1, dreieck.punkt2, dreieck.punkt3);
}

// Reaches the circumcircle step by step, with text, where dreiecksUmkreis leaves the work to
// erzeugeKreis. Each point of the perpendicular bisector of AB is equally far from A and B, and
// likewise for AC, so the intersection is equally far from all three. For (0, 0), (4, 0), (0, 3)
// the bisectors x = 2 and y = 1.5 give the centre (2, 1.5) and radius 2.5.
TKreisR2 TEuklidGeoR2::dreiecksUmkreis1(const TDreieckR2& dreieck)
{
    const TVektorR2& a = dreieck.punkt1;
    const TVektorR2& b = dreieck.punkt2;
    const TVektorR2& c = dreieck.punkt3;
    zeileAnfuegen("Der Mittelpunkt des Umkreises ist der Schnittpunkt zweier Mittelsenkrechten");
    zeileAnfuegen("Mittelsenkrechte der Strecke mit den Endpunkten "s + vektorToStr(a, 2) +
                  " und " + vektorToStr(b, 2) + ":");
    const TGeradeR2 m1 = erzeugeMittelSenkrechte(a, b);
    zeileAnfuegen("Die Bestimmung der Mittelsenkrechten der Strecke mit den Endpunkten "s +
                  vektorToStr(a, 2) + " und " + vektorToStr(c, 2) + " verläuft analog.");

    // m2 and kreis live outside the block because the result lines after it print them.
    TGeradeR2 m2;
    TKreisR2 kreis;
    {
        TOhneText ohneText(geoListe);
        m2 = erzeugeMittelSenkrechte(a, c);
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        kreis.mittelpunkt = schnittZweiGeraden(m1, m2, lage);
        kreis.radius = abstandZweiPunkte(kreis.mittelpunkt, a);
    }
    zeileAnfuegen("Ergebnis: "s + geradeToStr(m2, 't'));
    zeileAnfuegen("Schnittpunkt der beiden Mittelsenkrechten: "s +
                  vektorToStr(kreis.mittelpunkt, 2));
    zeileAnfuegen("Der Radius des Umkreises ist der Abstand des Mittelpunktes von einem "
                  "Eckpunkt: "s +
                  floatToDezimalStr(kreis.radius));
    return kreis;
}

// Intersects the interior bisectors at A and C; points on them are equally far from the sides of
// the angle, so their meeting point has one distance to all three sides. For (0, 0), (4, 0), (0,
// 3) the directions are (1, 1) at A and (0.8, -1.6) at C, which meet at (1, 1) with radius 1.
TKreisR2 TEuklidGeoR2::dreiecksInkreis(const TDreieckR2& dreieck)
{
    const TVektorR2& b = dreieck.punkt2;
    const TVektorR2& c = dreieck.punkt3;
    zeileAnfuegen("Der Mittelpunkt des Inkreises ist der Schnittpunkt zweier Winkelhalbierenden");
    zeileAnfuegen("Winkelhalbierende des Winkels alpha:");
    zeileAnfuegen("Ortsvektor der Winkelhalbierenden ist der Vektor zum Punkt A="s +
                  vektorToStr(dreieck.punkt1, 2));
    TGeradeR2 w1;
    {
        TOhneText ohneText(geoListe);
        w1 = winkelHalbierendeInnen1(dreieck);
    }
    zeileAnfuegen("Richtungsvektor der Winkelhalbierenden ist die Summe der normierten "
                  "Richtungsvektoren AB und AC:"s +
                  vektorToStr(w1.richtungsVektor, 2));
    zeileAnfuegen("Gleichung der Winkelhalbierenden des Winkels alpha: "s + geradeToStr(w1, 't'));
    zeileAnfuegen("Die Winkelhalbierende des Winkels gamma wird in analoger Weise bestimmt:");

    TGeradeR2 w3;
    TKreisR2 kreis;
    {
        TOhneText ohneText(geoListe);
        w3 = winkelHalbierendeInnen3(dreieck);
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        kreis.mittelpunkt = schnittZweiGeraden(w1, w3, lage);
        // The side BC stands for all three, as the centre has the same distance from each. The
        // absolute value keeps the radius from being negative whatever the sign of the distance.
        kreis.radius =
            std::fabs(abstandPunktGerade(kreis.mittelpunkt, TGeradeR2{c, vektorDifferenz(b, c)}));
    }
    zeileAnfuegen("Gleichung der Winkelhalbierenden des Winkels gamma: "s + geradeToStr(w3, 'r'));
    zeileAnfuegen("Der Schnittpunkt der beiden Winkelhalbierenden "s +
                  vektorToStr(kreis.mittelpunkt, 2) + " ist der Mittelpunkt des Inkreises.");
    zeileAnfuegen("Der Radius des Inkreises ist der Abstand seines Mittelpunktes von einer "
                  "Dreiecksseite:"s +
                  floatToDezimalStr(kreis.radius));
    return kreis;
}

namespace {

// What tells the three excircles apart: the vertex of the interior bisector
// (1..3), the vertex of the exterior bisector, the side the radius is
// measured from (from, to) and the names in the text.
struct TAnkreis {
    int innen;
    // One exterior bisector is enough for the construction, although the text names two: the other
    // passes through the same centre.
    int aussen;
    int seiteVon;
    int seiteNach;
    const char* seite;
    const char* winkel;
    const char* aussenWinkel1;
    const char* aussenWinkel2;
};

// The rows are picked by index, 0 to 2 for dreiecksAnkreis1 to dreiecksAnkreis3, so their order
// must stay. In each row innen is the vertex opposite the side, and aussen is one end of that
// side.
constexpr TAnkreis ankreise[] = {
    {1, 2, 2, 3, "a", "alpha", "beta", "gamma"},
    {2, 3, 3, 1, "b", "beta", "alpha", "gamma"},
    {3, 1, 1, 2, "c", "gamma", "alpha", "beta"},
};

// The excircle described by a row of the table above; its two lines go
// through zeile.
TKreisR2 ankreis(TEuklidGeoR2& geo, const TDreieckR2& dreieck, const TAnkreis& art,
                        const std::function<void(const std::string&)>& zeile)
{
    TKreisR2 kreis;
    {
        TOhneText ohneText(geo.geoListe);
        // For (0, 0), (4, 0), (0, 3) and the first row, the interior line from A has direction (1,
        // 1) and the exterior line at B has direction (-1, 0) - (-0.8, 0.6) = (-0.2, -0.6). They
        // meet at (6, 6), whose distance from BC is 6.
        const TGeradeR2 innen = winkelHalbierendeAnEcke(geo, dreieck, art.innen, true);
        const TGeradeR2 aussen = winkelHalbierendeAnEcke(geo, dreieck, art.aussen, false);
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        kreis.mittelpunkt = geo.schnittZweiGeraden(innen, aussen, lage);
        const TVektorR2& von = ecke(dreieck, art.seiteVon);
        const TGeradeR2 seite{von, geo.vektorDifferenz(ecke(dreieck, art.seiteNach), von)};
        kreis.radius = std::fabs(geo.abstandPunktGerade(kreis.mittelpunkt, seite));
    }
    zeile("Der Mittelpunkt des Ankreises an die Seite "s + art.seite +
          " ist der Schnittpunkt zwischen der Winkelhalbierenden des Winkels " + art.winkel +
          " und den Winkelhalbierenden der Außenwinkel von " + art.aussenWinkel1 + " und " +
          art.aussenWinkel2 + ".");
    zeile("Der Radius dieses Ankreises ist der Abstand seines Mittelpunktes von der Seite "s +
          art.seite + ".");
    return kreis;
}

}  // namespace

TKreisR2 TEuklidGeoR2::dreiecksAnkreis1(const TDreieckR2& dreieck)
{
    // The lambda binds zeileAnfuegen to this object. ankreis calls it before returning and does
    // not keep it, so capturing this is sufficient.
    return ankreis(*this, dreieck, ankreise[0], [this](const std::string& z) { zeileAnfuegen(z); });
}

TKreisR2 TEuklidGeoR2::dreiecksAnkreis2(const TDreieckR2& dreieck)
{
    return ankreis(*this, dreieck, ankreise[1], [this](const std::string& z) { zeileAnfuegen(z); });
}

TKreisR2 TEuklidGeoR2::dreiecksAnkreis3(const TDreieckR2& dreieck)
{
    return ankreis(*this, dreieck, ankreise[2], [this](const std::string& z) { zeileAnfuegen(z); });
}

// ---- centroid, orthocentre, nine-point circle, Euler line -------------------

TVektorR2 TEuklidGeoR2::schwerpunkt(const TDreieckR2& dreieck) const
{
    // The mean of the corners is computed directly on the coordinates, without vektorSumme, so the
    // result is set from its two numbers alone and appends no text.
    return {(dreieck.punkt1.x + dreieck.punkt2.x + dreieck.punkt3.x) / 3,
            (dreieck.punkt1.y + dreieck.punkt2.y + dreieck.punkt3.y) / 3};
}

// Two altitudes suffice, since all three meet in one point: the one through punkt3 and the one
// through punkt2. In the right triangle (0, 0), (4, 0), (0, 3) they are x = 0 and y = 0 and meet
// at the right-angled corner (0, 0).
TVektorR2 TEuklidGeoR2::hoehenSchnittPunkt(const TDreieckR2& dreieck)
{
    const TGeradeR2 h1 = hoehenLinie({dreieck.punkt1, dreieck.punkt2}, dreieck.punkt3);
    const TGeradeR2 h2 = hoehenLinie({dreieck.punkt1, dreieck.punkt3}, dreieck.punkt2);
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    return schnittZweiGeraden(h1, h2, lage);
}

TKreisR2 TEuklidGeoR2::feuerbachKreis(const TDreieckR2& dreieck)
{
    // The circle through the three side midpoints has half the circumradius. For (0, 0), (4, 0),
    // (0, 3) the midpoints (2, 0), (2, 1.5), (0, 1.5) give the centre (1, 0.75) and radius 1.25.
    const TVektorR2 mAB = erzeugeMitte(dreieck.punkt1, dreieck.punkt2);
    const TVektorR2 mBC = erzeugeMitte(dreieck.punkt2, dreieck.punkt3);
    const TVektorR2 mAC = erzeugeMitte(dreieck.punkt1, dreieck.punkt3);
    zeileAnfuegen("Die Mittelpunkte sind: "s + vektorToStr(mAB, 2) + ", " + vektorToStr(mBC, 2) +
                  " und " + vektorToStr(mAC, 2));
    return erzeugeKreis(mAB, mBC, mAC);
}

TGeradeR2 TEuklidGeoR2::eulerGerade(const TDreieckR2& dreieck)
{
    // Circumcentre and centroid fix the line, so they must differ; in an equilateral triangle they
    // coincide and there is no unique Euler line.
    const TVektorR2 u = dreiecksUmkreis(dreieck).mittelpunkt;
    return erzeugeGerade(schwerpunkt(dreieck), u);
}

// ---- Gergonne and Fermat points ---------------------------------------------

TVektorR2 TEuklidGeoR2::gergonnePunkt(const TDreieckR2& dreieck, TVektorR2& l1, TVektorR2& l2,
                                      TVektorR2& l3)
{
    // These refer into dreieck and are still read after l1 and l2 have been written, so the output
    // arguments must not be corners of the same triangle.
    const TVektorR2& a = dreieck.punkt1;
    const TVektorR2& b = dreieck.punkt2;
    const TVektorR2& c = dreieck.punkt3;
    TVektorR2 i;
    {
        TOhneText ohneText(geoListe);
        i = dreiecksInkreis(dreieck).mittelpunkt;
    }
    zeileAnfuegen("Der Gergonne-Punkt ist der Schnittpunkt zweier Gergonne-Geraden");
    zeileAnfuegen("Eine Gergonne-Gerade läuft durch den Berührpunkt des Inkreises mit einer "
                  "Dreiecksseite und dem gegenüberliegenden Eckpunkt.");
    zeileAnfuegen("Es wird der Mittelpunkt des Inkreises bestimmt.");
    zeileAnfuegen("Von diesem Mittelpunkt wird das Lot auf eine Dreiecksseite gefällt und der "
                  "Lotfußpunkt bestimmt.");

    {
        TOhneText ohneText(geoListe);
        // l1, l2 and l3 are the touching points on BC, AC and AB, each numbered like the opposite
        // corner. For (0, 0), (4, 0), (0, 3) with incentre (1, 1) they are (1.6, 1.8), (0, 1) and
        // (1, 0), and the lines meet at (8/11, 9/11).
        l1 = lotStrecke(i, erzeugeGerade(b, c)).punkt2;
    }
    zeileAnfuegen("Der Lotfußpunkt ist "s + vektorToStr(l1, 2));
    const TGeradeR2 g1 = erzeugeGerade(a, l1);
    zeileAnfuegen("Eine Gergonne-Gerade ist die Gerade durch diesen Lotfußpunkt und den "
                  "gegenüberliegenden Eckpunkt.");
    zeileAnfuegen("Ergebnis: "s + geradeToStr(g1, 'r'));

    TGeradeR2 g2;
    TVektorR2 punkt;
    {
        TOhneText ohneText(geoListe);
        l2 = lotStrecke(i, erzeugeGerade(a, c)).punkt2;
        g2 = erzeugeGerade(b, l2);
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        punkt = schnittZweiGeraden(g1, g2, lage);
    }
    zeileAnfuegen("Analog wird eine zweite Gergonnegerade bestimmt: "s + geradeToStr(g2, 't'));
    zeileAnfuegen("Der Schnittpunkt dieser beiden Geraden ist der Gergonne-Punkt: "s +
                  vektorToStr(punkt, 2));
    zeileAnfuegen("Alle drei Gergonne-Geraden schneiden sich in einem Punkt.");
    {
        TOhneText ohneText(geoListe);
        // The point itself needs just two lines; the third foot is computed for the caller, and
        // gergonneLinie relies on it.
        l3 = lotStrecke(i, erzeugeGerade(a, b)).punkt2;
    }
    return punkt;
}

TGeradeR2 TEuklidGeoR2::gergonneLinie(const TDreieckR2& dreieck, int nummer)
{
    TVektorR2 l1, l2, l3;
    // Called for the three touching points, with the returned point dropped; its explaining lines
    // are appended as well. Each corner below must be paired with the touching point of the same
    // number, and any nummer other than 1 or 2 yields the third line.
    gergonnePunkt(dreieck, l1, l2, l3);
    if (nummer == 1)
        return erzeugeGerade(dreieck.punkt1, l1);
    if (nummer == 2)
        return erzeugeGerade(dreieck.punkt2, l2);
    return erzeugeGerade(dreieck.punkt3, l3);
}

namespace {

// The apex of the equilateral triangle over pq that points away from r: of
// the two intersections of the circles about p and q through each other the
// one farther from r (on a tie the second).
TVektorR2 spitze(TEuklidGeoR2& geo, const TVektorR2& p, const TVektorR2& q, const TVektorR2& r)
{
    // The side length serves as radius of both circles, so p and q must differ. For p = (0, 0), q
    // = (4, 0), r = (0, 3) the circles meet at (2, ±3.46), and (2, -3.46) is chosen, being about
    // 6.8 from r against 2.1.
    const long double seite = geo.abstandZweiPunkte(p, q);
    TLageZweiKreise lage = TLageZweiKreise::kreiseSchneidenSich;
    const TPunktePaarR2 paar = geo.schnittZweiKreise({p, seite}, {q, seite}, lage);
    return geo.abstandZweiPunkte(paar.punkt1, r) > geo.abstandZweiPunkte(paar.punkt2, r)
               ? paar.punkt1
               : paar.punkt2;
}

}  // namespace

TVektorR2 TEuklidGeoR2::fermatPunkt(const TDreieckR2& dreieck, TVektorR2& a1, TVektorR2& b1,
                                    TVektorR2& c1, TGeradeR2& g1, TGeradeR2& g2, TGeradeR2& g3)
{
    // c1, a1 and b1 are written while these references are still read, so the outputs must not
    // alias the corners.
    const TVektorR2& a = dreieck.punkt1;
    const TVektorR2& b = dreieck.punkt2;
    const TVektorR2& c = dreieck.punkt3;
    TVektorR2 punkt;
    {
        TOhneText ohneText(geoListe);
        c1 = spitze(*this, a, b, c);
        a1 = spitze(*this, b, c, a);
        b1 = spitze(*this, a, c, b);
        g1 = erzeugeGerade(a, a1);
        g2 = erzeugeGerade(b, b1);
        g3 = erzeugeGerade(c, c1);
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        // g1 and g2 determine the point; g3 is handed to the caller and passes through it too. The
        // point is taken as this intersection without looking at the angles of the triangle.
        punkt = schnittZweiGeraden(g1, g2, lage);
    }
    zeileAnfuegen("Der Fermat-Punkt wird wie folgt ermittelt:");
    zeileAnfuegen("Über jeder Dreiecksseite wird ein nach außen weisendes gleichseitiges Dreieck "
                  "errichtet.");
    zeileAnfuegen("A1 ist die Spitze des Dreiecks mit CB als Grundseite, B1 die Spitze des "
                  "Dreiecks mit AC als Grundseite und C1 die Spitze des Dreiecks mit BA als "
                  "Grundseite.");
    zeileAnfuegen("A1="s + vektorToStr(a1, 2) + "; B1=" + vektorToStr(b1, 2) + " und C1=" +
                  vektorToStr(c1, 2));
    zeileAnfuegen("Die Geraden AA1, BB1 und CC1 schneiden sich im Fermat-Punkt F.");
    return punkt;
}

// ---- circles of quadrilaterals ----------------------------------------------

TKreisR2 TEuklidGeoR2::rechtecksUmkreis(const TViereckR2& recht)
{
    // punkt1 and punkt3 must be opposite corners. The diagonals of a rectangle are equal and halve
    // each other, so this midpoint is equally far from all corners: (0, 0) and (4, 3) give (2,
    // 1.5) and radius 2.5.
    const TVektorR2 mitte = erzeugeMitte(recht.punkt1, recht.punkt3);
    return {mitte, abstandZweiPunkte(mitte, recht.punkt1)};
}

TKreisR2 TEuklidGeoR2::rauteInkreis(const TViereckR2& raute)
{
    const TVektorR2 mitte = erzeugeMitte(raute.punkt1, raute.punkt3);
    // One side is enough because the centre is equally far from all four. The diagonals are
    // perpendicular, so the foot of the perpendicular falls within the side and the distance to
    // the segment equals that to its line. Half diagonals 3 and 4 give 12/5 = 2.4.
    return {mitte, std::fabs(abstandPunktStrecke(mitte, {raute.punkt1, raute.punkt2}))};
}

TKreisR2 TEuklidGeoR2::drachenInkreis(const TViereckR2& drachen)
{
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    // The axis of symmetry must run through punkt1 and punkt3; it halves the angles there, so the
    // bisector at punkt2 meets it in the incentre. Both lines are built starting from punkt2, so
    // that the sum of directions bisects the interior angle.
    const TGeradeR2 w = winkelhalbierende1(erzeugeGerade(drachen.punkt2, drachen.punkt1),
                                           erzeugeGerade(drachen.punkt2, drachen.punkt3), lage);
    const TVektorR2 mitte =
        schnittZweiGeraden(w, erzeugeGerade(drachen.punkt1, drachen.punkt3), lage);
    // The bisector gives equal distances to the two sides at punkt2, and symmetry carries them
    // over to the other two. With sides 3 and 4 and a right angle at punkt2 the radius is 12/7.
    const long double radius =
        std::fabs(abstandPunktGerade(mitte, erzeugeGerade(drachen.punkt2, drachen.punkt3)));
    return {mitte, radius};
}
