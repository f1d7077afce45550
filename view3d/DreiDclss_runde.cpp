// The wireframes of spheres, spherical caps and zones, cones and tubes:
// great circles or arcs over the surface and parallel circles.

#include "view3d/DreiDclss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Utils.h"
#include "space/vektorR3Element.h"

namespace {

// Builds wireframes of round bodies as polylines in liste. Apart from the sphere, which uses full
// great circles, each body takes the first corner of a rim polyline and turns it about the axis to
// get the starts of its arcs or straight lines. Parallel circles are then placed along the axis,
// with radii from the sphere equation or, for cone and tube, by linear interpolation. The axis
// vector a passed for sphere parts has to agree with the direction from the centre to the part's
// point, because arcs follow that point while parallels follow a.
constexpr long double pi = std::numbers::pi_v<long double>;

// The first point of a polyline.
TVektorR3 erster(TListe& polylinie)
{
    // Needs a polyline with at least one point whose elements are TVektorR3Class. The point is
    // returned by value, so it does not depend on the list afterwards.
    return static_cast<TVektorR3Class*>(polylinie.getElemFirst())->vektorR3;
}

int mindestens4(int anzahl)
{
    // Only 0 is replaced, as the request for the default; 1, 2 or 3 pass through unchanged.
    return anzahl == 0 ? 4 : anzahl;
}

}  // namespace

T3DKugel::T3DKugel(const TKugel& kugelR3, const TVektorR3& a, int laengenKreisAnz,
                   int breitenKreisAnz, int kreisEckenAnz)
{
    bezeichnung = TBezeichnung::kugel;
    TEuklidGeoR3& g = geo();
    const TVektorR3& m = kugelR3.mittelpunkt;
    const long double r = kugelR3.radius;
    const int l = mindestens4(laengenKreisAnz);
    const int b = breitenKreisAnz == 0 ? 1 : breitenKreisAnz;
    const TPunktePaarR3 w = g.senkrechteVektoren(a);
    // Each circle contains the axis and covers both sides of the sphere, so half a turn is enough:
    // l = 4 turns the plane in steps of 45 degrees.
    for (int k = 0; k <= l; ++k)
        liste.insertLast(
            kreisPolylinie(kreis(m, r, a, g.drehenUmAchseDurchNull(w.punkt1, a, k * pi / l)),
                           kreisEckenAnz));
    const TVektorR3 e = g.normiert(a);
    // The parallels lie symmetrically about the equator. For b = 3, q runs from -1 to 1 and h is
    // -r/2, 0, r/2. Since b / 2 is an integer division, |h| stays below r and the asin is defined.
    for (int q = -(b / 2); q <= b / 2; ++q) {
        const long double h = 2 * r / (b + 1) * q;
        // Equals the root of r² - h²: r = 5 and h = 3 give 4.
        const long double rho = std::fabs(r * std::cos(std::asin(h / r)));
        liste.insertLast(kreisPolylinie(
            kreis(g.vektorSumme(m, g.skalarMultiplikation(h, e)), rho, w.punkt1, w.punkt2),
            kreisEckenAnz));
    }
}

T3DKugelSegment::T3DKugelSegment(const TKugelSegment& seg, const TVektorR3& a,
                                 int breitenKreisAnz, int laengenLinienAnz, int kreisEckenAnz)
{
    bezeichnung = TBezeichnung::kugelsegment;
    TEuklidGeoR3& g = geo();
    const TVektorR3& m = seg.kugel.mittelpunkt;
    const long double r = seg.kugel.radius;
    const int l = mindestens4(laengenLinienAnz);
    // With the part's point at the centre the base is a great circle, and the direction from
    // centre to point vanishes; the vector a then has to supply the axis.
    const bool mitte = g.sindIdentisch(seg.Punkt, m);
    const TPunktePaarR3 w = g.senkrechteVektoren(a);
    TKreisR3 grund = kreis(m, r, w.punkt1, w.punkt2);
    if (!mitte) {
        grund = ohneSchritte(g, [&] { return g.kreisEinesKugelSegments(seg); });
        // A point on or outside the sphere cuts no circle: the base shrinks
        // to that point.
        if (!g.errorText.empty())
            grund = kreis(seg.Punkt, 0, w.punkt1, w.punkt2);
    }
    TListe* grundLinie = kreisPolylinie(grund, kreisEckenAnz);
    const TVektorR3 s0 = erster(*grundLinie);
    liste.insertLast(grundLinie);

    const TVektorR3 pm = g.vektorDifferenz(seg.Punkt, m);
    const long double d = g.betrag(pm);
    // Each arc climbs from the rim over the pole to the opposite rim, twice the angle between axis
    // and rim. For r = 5, d = 3 that is 2 * 53.13 = 106.26 degrees. The clamp keeps acos defined
    // when d exceeds r, and the arc then has length zero.
    const long double bogen = mitte ? pi : 2 * std::acos(std::clamp(d / r, -1.0L, 1.0L));
    const int e = std::min(kreisEckenAnz, maxKreisEcken);
    const TGeradeR3 achse{m, a};
    for (int k = 1; k <= l; ++k) {
        // As every arc ends on the opposite rim, the starts cover only half a turn; a full turn
        // would draw each arc twice.
        const TVektorR3 s = g.drehenUmAchse(s0, achse, (k - 1) * pi / l);
        TKreisBogenR3 b;
        // The arc's plane is spanned by the radius to its start and the axis. At the centre pm is
        // the null vector and spans nothing, hence a.
        b.kreis = kreis(m, r, g.vektorDifferenz(s, m), mitte ? a : pm);
        b.start = s;
        b.mittelpunktsWinkel = bogen;
        // Corners in proportion to the angle: with e = 36, an arc of half a turn gets 18.
        liste.insertLast(bogenPolylinie(b, rundeInteger(e / (2 * pi) * bogen), true));
    }

    if (breitenKreisAnz != 0) {
        // The base circle counts as one of the parallels, so one fewer is added. For r = 5, d = 3
        // and a count of 4 the step is 0.5 and the heights are 3.5, 4 and 4.5; the pole itself
        // gets none.
        const long double schritt = (r - d) / breitenKreisAnz;
        const TVektorR3 einheit = g.normiert(a);
        for (int j = 1; j <= breitenKreisAnz - 1; ++j) {
            const long double h = d + j * schritt;
            liste.insertLast(kreisPolylinie(
                kreis(g.vektorSumme(m, g.skalarMultiplikation(h, einheit)),
                      std::sqrt(std::max(0.0L, r * r - h * h)), grund.ebene.richtungsVektor1,
                      grund.ebene.richtungsVektor2),
                kreisEckenAnz));
        }
    }
}

T3DKugelZone::T3DKugelZone(const TKugelZone& zone, const TVektorR3& a, int breitenKreisAnz,
                           int laengenLinienAnz, int kreisEckenAnz)
{
    bezeichnung = TBezeichnung::kugelZone;
    TEuklidGeoR3& g = geo();
    const TVektorR3& m = zone.kugel.mittelpunkt;
    const long double r = zone.kugel.radius;
    const long double h = zone.hoehe;
    const int l = mindestens4(laengenLinienAnz);
    // Rounded down to a multiple of four, for example 50 to 48.
    const int e = (std::min(kreisEckenAnz, maxKreisEcken) / 4) * 4;
    const TVektorR3 einheit = g.normiert(a);

    // A copy, because the point may have to move. At the centre, tm would be the null vector and d
    // zero, and the angle below would divide by it. The point is therefore shifted by h against a,
    // and the zone is built from that end.
    TKugelZone z = zone;
    // The direction along a in which the parallels leave the first circle: -1 from the given point
    // towards the centre, +1 when the point was shifted to the other end.
    long double sigma = -1;
    if (g.sindIdentisch(z.punkt, m)) {
        z.punkt = g.vektorDifferenz(m, g.skalarMultiplikation(h, einheit));
        sigma = 1;
    }
    // Where the engine finds no circle (a boundary point outside the
    // sphere) the circle shrinks to its centre.
    const TPunktePaarR3 w = g.senkrechteVektoren(a);
    const TVektorR3 grundMitte = g.zonenGrundflaecheMitte(z);
    TKreisR3 kreis1;
    TKreisR3 kreis2 = kreis(grundMitte, 0, w.punkt1, w.punkt2);
    ohneSchritte(g, [&] {
        g.kreiseEinerKugelzone(z, kreis1, kreis2);
        return 0;
    });
    // The second circle was preset before the call; the first shows by still equalling a default
    // circle that the engine found none.
    if (kreis1 == TKreisR3{})
        kreis1 = kreis(z.punkt, 0, w.punkt1, w.punkt2);
    TListe* linie1 = kreisPolylinie(kreis1, e);
    const TVektorR3 s0 = erster(*linie1);
    liste.insertLast(linie1);

    const TVektorR3 tm = g.vektorDifferenz(z.punkt, m);
    const long double d = g.betrag(tm);
    const TGeradeR3 achse{m, a};
    for (int k = 1; k <= l; ++k) {
        // These arcs stop at the second circle instead of crossing a pole, so their starts are
        // spread over a full turn: l = 4 gives 0, 90, 180 and 270 degrees.
        const TVektorR3 s = g.drehenUmAchse(s0, achse, 2 * pi * (k - 1) / l);
        const TVektorR3 sm = g.vektorDifferenz(s, m);
        const long double zwischen =
            std::acos(std::clamp(g.skalarProdukt(sm, tm) / (g.betrag(sm) * d), -1.0L, 1.0L));
        // The angle from the axis to the second rim minus that to the first. For r = 5, d = 4, h =
        // 1: acos(0.6) - acos(0.8) = 53.13 - 36.87 = 16.26 degrees. With h > d the first angle
        // exceeds 90 degrees and the arc passes the equator.
        const long double bogen = std::acos(std::clamp((d - h) / r, -1.0L, 1.0L)) - zwischen;
        TKreisBogenR3 b;
        b.kreis = kreis(m, r, sm, tm);
        b.start = s;
        b.mittelpunktsWinkel = bogen;
        liste.insertLast(bogenPolylinie(b, rundeInteger(e / (2 * pi) * bogen), false));
    }
    liste.insertLast(kreisPolylinie(kreis2, e));

    if (breitenKreisAnz != 0) {
        const TVektorR3& c1 = kreis1.mittelpunkt;
        const long double d1 = g.betrag(g.vektorDifferenz(c1, m));
        // Both rims are drawn already, so the circles divide the height strictly between them: h =
        // 3 with two circles places them 1 and 2 from the first.
        const long double schritt = h / (breitenKreisAnz + 1);
        for (int j = 1; j <= breitenKreisAnz; ++j) {
            // Signed distance from the centre; it turns negative beyond it, which the square below
            // absorbs. d1 = 2, h = 4 and three circles give 1, 0 and -1.
            const long double abstand = d1 - j * schritt;
            liste.insertLast(kreisPolylinie(
                kreis(g.vektorSumme(c1, g.skalarMultiplikation(sigma * j * schritt, einheit)),
                      std::sqrt(std::max(0.0L, r * r - abstand * abstand)),
                      kreis1.ebene.richtungsVektor1, kreis1.ebene.richtungsVektor2),
                e));
        }
    }
}

T3DKegel::T3DKegel(const TKegel& kegel, int breitenKreisAnz, int laengenLinienAnz,
                   int kreisEckenAnz)
{
    bezeichnung = TBezeichnung::kegel;
    TEuklidGeoR3& g = geo();
    const TKreisR3& grund = kegel.grundkreis;
    const TVektorR3& c = grund.mittelpunkt;
    const TVektorR3& spitze = kegel.spitze;
    const int l = mindestens4(laengenLinienAnz);
    TListe* grundLinie = kreisPolylinie(grund, kreisEckenAnz);
    const TVektorR3 p0 = erster(*grundLinie);
    // The base plane's normal, not the line to the apex, so that turned points stay on the base
    // circle even in an oblique cone.
    const TGeradeR3 achse{c, g.normalenVektor(grund.ebene)};
    for (int k = 1; k <= l; ++k)
        liste.insertLast(strecke(spitze, g.drehenUmAchse(p0, achse, 2 * pi * (k - 1) / l)));
    if (breitenKreisAnz > 1) {
        const TVektorR3 ac = g.vektorDifferenz(spitze, c);
        for (int j = 1; j <= breitenKreisAnz - 1; ++j) {
            // The centre moves towards the apex while the radius shrinks by the same share. A
            // count of 4 gives t = 0.2, 0.4, 0.6, and a base radius of 5 becomes 4, 3, 2.
            const long double t = static_cast<long double>(j) / (breitenKreisAnz + 1);
            liste.insertFirst(kreisPolylinie(
                kreis(g.vektorSumme(c, g.skalarMultiplikation(t, ac)), (1 - t) * grund.radius,
                      grund.ebene.richtungsVektor1, grund.ebene.richtungsVektor2),
                kreisEckenAnz));
        }
    }
    // Inserted at the front after the parallels, so the base circle heads the list, then come the
    // parallels from the topmost down, then the straight lines.
    liste.insertFirst(grundLinie);
}

T3DRoehre::T3DRoehre(const TRoehre& roehre, int breitenKreisAnz, int laengenLinienAnz,
                     int kreisEckenAnz)
{
    bezeichnung = TBezeichnung::roehre;
    TEuklidGeoR3& g = geo();
    const TKreisR3& k1 = roehre.grundkreis;
    const TKreisR3& k2 = roehre.deckkreis;
    const int l = mindestens4(laengenLinienAnz);
    const int e = (std::min(kreisEckenAnz, maxKreisEcken) / 4) * 4;
    TListe* grundLinie = kreisPolylinie(k1, e);
    TListe* deckLinie = kreisPolylinie(k2, e);
    const TVektorR3 p0 = erster(*grundLinie);
    const TVektorR3 q0 = erster(*deckLinie);
    const TGeradeR3 achse1{k1.mittelpunkt, g.normalenVektor(k1.ebene)};
    const TGeradeR3 achse2{k2.mittelpunkt, g.normalenVektor(k2.ebene)};
    // Each end turns about its own circle's normal and so stays on its rim. The two normals have
    // to point the same way, or the ends run in opposite senses and the lines cross.
    for (int k = 1; k <= l; ++k) {
        const long double w = 2 * pi * (k - 1) / l;
        liste.insertLast(strecke(g.drehenUmAchse(p0, achse1, w), g.drehenUmAchse(q0, achse2, w)));
    }
    if (breitenKreisAnz != 0) {
        const TVektorR3 d = g.vektorDifferenz(k2.mittelpunkt, k1.mittelpunkt);
        for (int j = 1; j <= breitenKreisAnz; ++j) {
            // Centre and radius change linearly between the end circles, in planes parallel to the
            // base: radii 2 and 5 with two circles give 3 and 4.
            const long double t = static_cast<long double>(j) / (breitenKreisAnz + 1);
            liste.insertLast(kreisPolylinie(
                kreis(g.vektorSumme(k1.mittelpunkt, g.skalarMultiplikation(t, d)),
                      k1.radius + (k2.radius - k1.radius) * t, k1.ebene.richtungsVektor1,
                      k1.ebene.richtungsVektor2),
                e));
        }
    }
    // Unlike in the cone, both end circles close the list.
    liste.insertLast(grundLinie);
    liste.insertLast(deckLinie);
}
