// TEuklidGeoR3: midpoints, perpendicular bisectors and circumcentres, circles
// and regular polygons in space, and the boundary circles of a spherical
// segment and a spherical zone.

#include "space/vektorR3clss.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

// Cuts the sphere with the plane through q perpendicular to the line from q to the centre, so q
// becomes the centre of the circle. Radius 5 and a distance of 3 give a circle of radius 4.
std::optional<TKreisR3> TEuklidGeoR3::segmentKreis(const TKugel& kugel, const TVektorR3& q)
{
    const TVektorR3& m = kugel.mittelpunkt;
    const long double r = kugel.radius;
    // q must differ from the centre, or there is no direction to be perpendicular to, and it must
    // lie strictly inside the sphere, or no circle of positive radius remains. Otherwise error 220
    // is raised and nothing is returned.
    if (sindIdentisch(m, q) || vergleicheAbstand(q, m, kugel) >= 0) {
        fehlerAnzeigen(220);
        return std::nullopt;
    }
    const TVektorR3 mq = vektorDifferenz(m, q);
    const TPunktePaarR3 richtungen = senkrechteVektoren(mq);
    const long double b = betrag(mq);
    // Exact data: the circle carries r^2 - |MQ|^2.
    std::optional<mpq_class> rr;
    // rr stays empty unless both the squared sphere radius and the vector have an exact form. For
    // radius 5 and distance 3 it holds 16.
    if (const auto qr2 = exaktesRadiusQuadrat(kugel))
        if (const auto qmq = exakt(mq))
            rr = *qr2 - exaktR3::skalar(*qmq, *qmq);
    return mitRadiusQuadrat(TKreisR3{{q, richtungen.punkt1, richtungen.punkt2}, q, std::sqrt(r * r - b * b)}, rr);
}

TVektorR3 TEuklidGeoR3::erzeugeMitte(const TVektorR3& p1, const TVektorR3& p2) const
{
    // Exact points give the exact midpoint, rounded once.
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    if (q1 && q2)
        return exakterVektor(exaktR3::mal(mpq_class(1, 2), exaktR3::summe(*q1, *q2)));
    // Fallback in floating point when one of the two points has no exact form.
    return {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2, (p1.z + p2.z) / 2};
}

// Despite sharing its name with the midpoint, this overload returns the circumcentre of the first
// three points; further points are ignored. Errors give the null vector, so callers have to look
// at the error to tell it from a centre at the origin.
TVektorR3 TEuklidGeoR3::erzeugeMitte(const TVektorR3Feld& feld)
{
    // The circumcentre needs a triangle.
    if (feld.size() < 3) {
        fehlerAnzeigen(201);
        return erzeugeNullVektorR3();
    }
    // Two bisectors are enough, since the third passes through the same point.
    const TGeradeR3 g1 = erzeugeMittelSenkrechte(feld[0], feld[1], feld[2]);
    const TGeradeR3 g2 = erzeugeMittelSenkrechte(feld[1], feld[2], feld[0]);
    // Points on one line have no bisectors (error 4 is raised): there is no
    // centre to intersect for.
    if (istNullVektor(g1.richtungsVektor) || istNullVektor(g2.richtungsVektor))
        return erzeugeNullVektorR3();
    return schnittZweiGeraden(g1, g2);
}

TGeradeR3 TEuklidGeoR3::erzeugeMittelSenkrechte(const TVektorR3& p1, const TVektorR3& p2,
                                                const TVektorR3& p3)
{
    naechster("Bestimmung der Mittelsenkrechten der Strecke P1P2 in einem räumlichen Dreieck P1P2P3");
    zeileAnfuegen("P1="s + vektorToStr(p1, 2) + ",P2=" + vektorToStr(p2, 2) + " und P3=" +
                  vektorToStr(p3, 2));
    const TEbeneR3 e = ohneText([&] { return erzeugeEbene(p1, p2, p3); });
    // Points on one line give an empty line, whose null direction erzeugeMitte uses to recognise
    // the failure.
    if (!istEbene(e))
        return {};
    const TVektorR3 n = normalenVektor(e);
    zeileAnfuegen("Mithilfe des Vektorprodukts wird ein Normalenvektor n der Ebene bestimmt, die "
                  "durch Punkte P1P2P3 verläuft: n="s +
                  vektorToStr(n, 2));
    TGeradeR3 g;
    // The product is perpendicular to n, so it stays in the triangle's plane, and perpendicular to
    // P1P2. For (0,0,0), (2,0,0), (0,1,0) it points along the y axis, and the line passes through
    // (1,0,0).
    g.richtungsVektor = vektorProdukt(n, vektorDifferenz(p2, p1));
    zeileAnfuegen("Nun wird mithilfe des Vektorprodukts ein Vektor bestimmt, der auf diesem "
                  "Normalenvektor und dem Vektor P1P2 senkrecht steht.");
    zeileAnfuegen("Dies ist der Richtungsvektor der Mittelsenkrechten: "s +
                  vektorToStr(g.richtungsVektor, 2));
    g.ortsVektor = erzeugeMitte(p1, p2);
    zeileAnfuegen("Ortsvektor der Mittelsenkrechten ist die Mitte von P1P2: "s +
                  vektorToStr(g.ortsVektor, 2));
    return g;
}

// Squares the distance without taking a root, so it can stay rational: a point (1,1,0) on a circle
// around the origin gives exactly 2, while the radius sqrt(2) has to be rounded.
std::optional<mpq_class> TEuklidGeoR3::radiusQuadrat(const TVektorR3& m, const TVektorR3& p) const
{
    const auto qm = exakt(m);
    const auto qp = exakt(p);
    if (!qm || !qp)
        return std::nullopt;
    const TExakterVektorR3 d = exaktR3::differenz(*qp, *qm);
    return exaktR3::skalar(d, d);
}

TKreisR3 TEuklidGeoR3::erzeugeKreis(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3)
{
    naechster("Bestimmung eines Kreises durch drei Punkte");
    zeileAnfuegen("Dies bedeutet im Einzelnen: Bestimmung einer Ebene durch die drei Punkte, "
                  "Bestimmung des Kreismittelpunktes und des Kreisradius");
    const TEbeneR3 e = erzeugeEbene(p1, p2, p3);
    // Stops if no plane could be formed, because the bisectors below need a proper triangle.
    if (!errorText.empty())
        return {};
    zeileAnfuegen("Der Kreismittelpunkt ergibt sich als Schnittpunkt zweier Mittelsenkrechten im "
                  "Dreieck, welches durch die drei Punkte gebildet wird.");
    const TGeradeR3 g1 = erzeugeMittelSenkrechte(p1, p2, p3);
    zeileAnfuegen("Ergebnis: "s + geradeToStr(g1, 'r', 2));
    zeileAnfuegen("Nun wird in analoger Weise die Mittelsenkrechte der Strecke P1P3 bestimmt, "
                  "welche in dieser Ebene liegt.");
    // The arguments are swapped to get the bisector of P1P3. It runs silently since the steps
    // match those already shown for P1P2.
    const TGeradeR3 g2 = ohneText([&] { return erzeugeMittelSenkrechte(p1, p3, p2); });
    zeileAnfuegen("Ergebnis: "s + geradeToStr(g2, 't', 2));
    zeileAnfuegen("Der Schnittpunkt der beiden Mittelsenkrechten ist der Mittelpunkt des gesuchten "
                  "Kreises.");
    TKreisR3 k;
    k.mittelpunkt = schnittZweiGeraden(g1, g2);
    zeileAnfuegen("Der Radius des Kreises ergibt sich als Abstand des Punktes P1 vom Mittelpunkt.");
    k.radius = abstandZweiPunkte(k.mittelpunkt, p1);
    k.ebene = e;
    // The rounded radius is completed by the exact square where centre and P1 allow it; otherwise
    // an empty value is passed.
    return mitRadiusQuadrat(k, radiusQuadrat(k.mittelpunkt, p1));
}

TKreisR3 TEuklidGeoR3::erzeugeKreis(const TDreieckR3& dreieck)
{
    return erzeugeKreis(dreieck.punkt1, dreieck.punkt2, dreieck.punkt3);
}

TKreisR3 TEuklidGeoR3::erzeugeKreis(const TVektorR3& m, const TVektorR3& n, long double r)
{
    // Any two directions perpendicular to n span the circle's plane, so the length of n does not
    // matter, but a null vector would define no plane. The radius is stored as given.
    const TPunktePaarR3 uw = senkrechteVektoren(n);
    zeileAnfuegen("Mittelpunkt und Radius des Kreises sind gegeben.");
    zeileAnfuegen("Ortsvektor der Kreisebene ist der Mittelpunktsvektor. Richtungsvektoren der "
                  "Kreisebene sind zwei linear unabhängige Vektoren, die auf dem gegebenen "
                  "Normalenvektor senkrecht stehen.");
    return {{m, uw.punkt1, uw.punkt2}, m, r};
}

// The plane is spanned by r1 and the vector from m to p, so r1 must not be parallel to that
// vector, and p must differ from m.
TKreisR3 TEuklidGeoR3::erzeugeKreis1(const TVektorR3& m, const TVektorR3& p, const TVektorR3& r1)
{
    TKreisR3 k{{m, r1, vektorDifferenz(p, m)}, m, 0};
    zeileAnfuegen("Ortsvektor der Kreisebene ist der gegebene Mittelpunktsvektor. Ein "
                  "Richtungsvektor der Kreisebene ist gegeben, der andere ist die Differenz aus "
                  "dem gegebenen Punktvektor und dem Mittelpunktsvektor.");
    // Replaces the 0 set above as a start value; the same two points also supply the exact square
    // below.
    k.radius = abstandZweiPunkte(m, p);
    zeileAnfuegen("Der Radius ist der Abstand zwischen Mittelpunkt und gegebenem Kreispunkt.");
    return mitRadiusQuadrat(k, radiusQuadrat(m, p));
}

// This overload stores side length and corner count as given, whereas the one below derives the
// side length from a corner.
TNeckR3 TEuklidGeoR3::erzeugeVieleck(const TVektorR3& m, const TVektorR3& normal, long double sl,
                                     int anz)
{
    const TPunktePaarR3 uw = senkrechteVektoren(normal);
    zeileAnfuegen("Mittelpunkt, Seitenlänge und Anzahl der Seiten des n-Ecks sind gegeben.");
    zeileAnfuegen("Ortsvektor der n-Ecksebene ist der Mittelpunktsvektor. Richtungsvektoren der "
                  "n-Ecksebene sind zwei linear unabhängige Vektoren, die auf dem "
                  "Normalenvektor senkrecht stehen.");
    return {{m, uw.punkt1, uw.punkt2}, anz, m, sl};
}

TNeckR3 TEuklidGeoR3::erzeugeVieleck(const TVektorR3& m, const TVektorR3& p, const TVektorR3& r1,
                                     int anz)
{
    // The side length divides by the corner count.
    if (anz <= 0) {
        fehlerAnzeigen(202);
        return {};
    }
    TNeckR3 neck;
    neck.ebene = {m, r1, vektorDifferenz(p, m)};
    neck.mittelpunkt = m;
    zeileAnfuegen("Ortsvektor der n_Ecksebene ist der gegebene Mittelpunktsvektor. Ein "
                  "Richtungsvektor der n-Ecksebene ist gegeben, der andere ist die Differenz aus "
                  "dem gegebenen Punktvektor und dem Mittelpunktsvektor.");
    const long double umkreisRadius = abstandZweiPunkte(m, p);
    zeileAnfuegen("Der Umkreisradius ist der Abstand zwischen Mittelpunkt und gegebenem Eckpunkt "
                  "des n-Ecks.");
    // Half a side is the leg opposite the angle pi/n in a right triangle with the circumradius as
    // hypotenuse. With radius 1, six corners give a side of 1 and four give about 1.414.
    neck.seite = 2 * umkreisRadius * std::sin(std::numbers::pi_v<long double> / anz);
    neck.n = anz;
    zeileAnfuegen("Für die Seitenlänge s gilt s=2*r*sin(pi/n), wobei r der Radius des Umkreises "
                  "und n die Anzahl der Ecken ist");
    return neck;
}

TKreisR3 TEuklidGeoR3::kreisEinesKugelSegments(const TKugelSegment& k)
{
    // If segmentKreis fails, an empty circle is returned and error 220 is the sign to check for.
    return segmentKreis(k.kugel, k.Punkt).value_or(TKreisR3{});
}

void TEuklidGeoR3::kreiseEinerKugelzone(const TKugelZone& k, TKreisR3& kreis1, TKreisR3& kreis2)
{
    // The first circle must succeed, because the second may reuse its plane directions. After an
    // error kreis2 is left as the caller passed it.
    kreis1 = segmentKreis(k.kugel, k.punkt).value_or(TKreisR3{});
    if (!errorText.empty())
        return;
    const TVektorR3& m = k.kugel.mittelpunkt;
    // Moves from the first point towards the centre by the height of the zone, and beyond it if
    // the height is larger. With radius 5 and a point 3 from the centre, height 7 ends 4 beyond
    // it, which gives a second circle of radius 3.
    const TVektorR3 q =
        vektorSumme(k.punkt, skalarMultiplikation(k.hoehe, normiert(vektorDifferenz(m, k.punkt))));
    // Here the second boundary is a great circle. segmentKreis rejects a point equal to the
    // centre, so the circle is built directly, with the plane directions of kreis1 and the
    // sphere's radius.
    if (sindIdentisch(q, m)) {
        kreis2 = {{m, kreis1.ebene.richtungsVektor1, kreis1.ebene.richtungsVektor2}, m,
                  k.kugel.radius};
        return;
    }
    // If the height reaches the sphere or goes past it, as 8 does in the example above,
    // segmentKreis raises error 220 and kreis2 keeps its old value.
    if (const std::optional<TKreisR3> unten = segmentKreis(k.kugel, q))
        kreis2 = *unten;
}
