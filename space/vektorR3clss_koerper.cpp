// TEuklidGeoR3: spheres (through four points, from centre and radius or a
// point), cones, cone frusta, cylinders, prisms, pyramids and pyramid
// frusta, with the worked text. Each solid is validated once it is built.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"

using namespace std::string_literals;

// Builds spheres, cones, cylinders, prisms, pyramids and frusta from points, vectors, circles and
// factors, and writes the construction as worked text. Round solids get their base circle from
// erzeugeKreis, from the caller or from centre and radius; solids with a polygon base take a list
// of corners or have basisAusSpannVektoren derive it. A top face follows by a shift or by moving
// the base towards the apex. When erzeugeKreis fails for the base, the shared errorText shows it
// and an empty solid is returned. Where a solid is checked, the check comes last, when it is
// complete.
TKugel TEuklidGeoR3::erzeugeKugel(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                                  const TVektorR3& p4)
{
    naechster("Bestimmung einer Kugel durch 4 Punkte");
    for (const char* zeile :
         {"Bestimmung der Kugelgleichung in Mittelpunktsform aus den gegebenen 4 Punkten:",
          "Sei (xm;ym;zm) der Mittelpunkt und r der Radius. Dann gilt für einen Punkt (x;y;z) der "
          "Kugel:",
          "((x,y,z) - (xm;ym;zm))^2 = r^2.",
          "Löst man die Klammern auf, so erhält man die Koordinatendarstellung:",
          "x^2 - 2*xm*x + xm^2 + y^2 - 2*ym*y + ym^2 + z^2 - 2*zm*z + zm^2 = r^2 bzw. xm^2 + ym^2 + "
          "zm^2 - r^2 - 2*xm*x - 2*ym*y - 2*zm*z = -(x^2 + y^2 +z^2).",
          "Mit a = xm^2 + ym^2 + zm^2 - r^2; b = - 2*xm; c = - 2*ym; d = - 2*zm folgt: a +b*x + c*y "
          "+ d*z = -(x^2 + y^2 +z^2) (*).",
          "Setzt man nun die Koordinaten x,y und z der 4 gegebenen Punkte jeweils in vorstehende "
          "Gleichung ein, so erhält man ein lineares Gleichungssystem mit den 4 Variablen a,b,c "
          "und d."})
        zeileAnfuegen(zeile);
    // This floating-point system is filled along with the text, but solved only if a point lacks
    // an exact form. The point (3,0,0) gives the row 1, 3, 0, 0 with the right side -9.
    TMatrix m;
    TVektorRN rechts;
    for (const TVektorR3* p : {&p1, &p2, &p3, &p4}) {
        const long double q = -(p->x * p->x + p->y * p->y + p->z * p->z);
        m.push_back({1, p->x, p->y, p->z});
        rechts.push_back(q);
        zeileAnfuegen("a + ("s + floatToDezimalStr(p->x) + ")*b + (" + floatToDezimalStr(p->y) +
                      ")*c + (" + floatToDezimalStr(p->z) + ")*d = " + floatToDezimalStr(q));
    }
    TLoesung loesung = TLoesung::keineOderUnendlichViele;
    // May still be empty when there is no unique solution, so it must not be indexed before
    // loesung has been tested.
    TVektorRN abcd;
    // Exact points: the centre solves 2*(Pi - P1)*M = Pi^2 - P1^2 (i = 2, 3,
    // 4) exactly, and r^2 = (P1 - M)^2, so that the sphere carries its
    // exact centre and the exact square of its radius.
    std::optional<TExakterVektorR3> qMitte;
    std::optional<mpq_class> qRadiusQuadrat;
    const auto q1 = exakt(p1);
    const auto q2 = exakt(p2);
    const auto q3 = exakt(p3);
    const auto q4 = exakt(p4);
    if (q1 && q2 && q3 && q4) {
        // Subtracting the equation of P1 removes r^2 and the squares of the unknown centre, which
        // leaves three linear equations. For P1=(3,0,0), P2=(-1,0,0), P3=(1,2,0) and P4=(1,0,2)
        // the rows are (-8,0,0), (-4,4,0) and (-4,0,4), with the right sides -8, -4 and -4.
        const TExakterVektorR3 z[] = {exaktR3::mal(2, exaktR3::differenz(*q2, *q1)),
                                      exaktR3::mal(2, exaktR3::differenz(*q3, *q1)),
                                      exaktR3::mal(2, exaktR3::differenz(*q4, *q1))};
        const mpq_class p1p1 = exaktR3::skalar(*q1, *q1);
        const TExakterVektorR3 w{exaktR3::skalar(*q2, *q2) - p1p1, exaktR3::skalar(*q3, *q3) - p1p1,
                                 exaktR3::skalar(*q4, *q4) - p1p1};
        // Cramer's rule on the rows z: det = z0*(z1 x z2).
        const TExakterVektorR3 k12 = exaktR3::kreuz(z[1], z[2]);
        const TExakterVektorR3 k20 = exaktR3::kreuz(z[2], z[0]);
        const TExakterVektorR3 k01 = exaktR3::kreuz(z[0], z[1]);
        // In the example k12 is (16,16,16) and det is -128, which leads to the centre (1,0,0).
        const mpq_class det = exaktR3::skalar(z[0], k12);
        // A zero determinant means that the four points lie in one plane, which includes
        // coinciding points. qMitte then stays empty, and the solution is reported as not unique.
        if (sgn(det) != 0) {
            // The columns of the inverse are the cross products over det.
            const TExakterVektorR3 mitte{
                (w.x * k12.x + w.y * k20.x + w.z * k01.x) / det,
                (w.x * k12.y + w.y * k20.y + w.z * k01.y) / det,
                (w.x * k12.z + w.y * k20.z + w.z * k01.z) / det};
            const TExakterVektorR3 d = exaktR3::differenz(*q1, mitte);
            qRadiusQuadrat = exaktR3::skalar(d, d);
            // With r^2 = (P1 - M)^2 the term a = M^2 - r^2 shrinks to 2*P1*M - P1^2. In the
            // example that is 2*3 - 9 = -3, which agrees with 1 - 4.
            const mpq_class qa = 2 * exaktR3::skalar(*q1, mitte) - p1p1;
            // Rounded copies in the order of the unknowns a, b, c, d, so that the code after the
            // branch can serve both ways of solving.
            abcd = {gerundet(qa), gerundet(-2 * mitte.x), gerundet(-2 * mitte.y), gerundet(-2 * mitte.z)};
            qMitte = mitte;
        }
        loesung = qMitte ? TLoesung::eineLoesung : TLoesung::keineOderUnendlichViele;
    } else {
        abcd = matrizenRechnung.xVektorCramer(m, rechts, loesung);
    }
    // Guards the accesses to abcd below; the caller gets a default sphere together with error 13.
    if (loesung != TLoesung::eineLoesung) {
        fehlerAnzeigen(13);
        zeileAnfuegen("Das System ist nicht eindeutig lösbar. Als gibt es keine Kugel, auf der die 4 "
                      "gegebenen Punkte liegen.");
        return {};
    }
    const long double a = abcd[0];
    TKugel kugel;
    // Undoes b = -2*xm and its counterparts for c and d: in the example b = -2 gives xm = 1.
    kugel.mittelpunkt = {-abcd[1] / 2, -abcd[2] / 2, -abcd[3] / 2};
    // A reference and not a copy, so the closing text prints the centre as it stands after the
    // exact one has replaced it.
    const TVektorR3& mp = kugel.mittelpunkt;
    // Follows from a = M^2 - r^2; the example gives sqrt(1 + 3) = 2.
    kugel.radius = std::sqrt(mp.x * mp.x + mp.y * mp.y + mp.z * mp.z - a);
    // For exact points the rounded centre and radius are replaced. The centre is set first because
    // mitRadiusQuadrat starts from the sphere passed to it.
    if (qMitte) {
        kugel.mittelpunkt = exakterVektor(*qMitte);
        kugel = mitRadiusQuadrat(kugel, qRadiusQuadrat);
    }
    zeileAnfuegen("Die Lösung des Systems ist a = "s + floatToDezimalStr(a) +
                  ", b = " + floatToDezimalStr(abcd[1]) + ", c = " + floatToDezimalStr(abcd[2]) +
                  " und d = " + floatToDezimalStr(abcd[3]) + ".");
    zeileAnfuegen("Für die Koordinaten des Kugelmittelpunktes gilt nun xm = -b/2, ym = -c/2 und z = "
                  "-d/2 - siehe (*).");
    zeileAnfuegen("Für den Radius r gilt: r^2 = xm^2 + ym^2 +zm^2 - a = (-b/2)^2 + (-c/2)^2 + "
                  "(-d/2)^2 - a - siehe (*).");
    zeileAnfuegen("Also: Mittelpunkt der Kugel = "s + vektorToStr(mp, 2) + " und Radius r = " +
                  floatToDezimalStr(kugel.radius) + ".");
    return kugel;
}

// Takes both values as given and writes no worked text, so it can be const, unlike its two
// siblings.
TKugel TEuklidGeoR3::erzeugeKugel(const TVektorR3& m, long double r) const
{
    return {m, r};
}

TKugel TEuklidGeoR3::erzeugeKugel(const TVektorR3& m, const TVektorR3& p)
{
    const long double r = abstandOhneText(m, p);
    zeileAnfuegen("Der Kugelradius ist der Abstand zwischen vorgegebenem Mittelpunkt und "
                  "vorgegebenem Kugelpunkt");
    // The squared distance goes along with the rounded root: for m=(0,0,0) and p=(1,1,0) the
    // radius is irrational, while its square is exactly 2.
    return mitRadiusQuadrat(TKugel{m, r}, radiusQuadrat(m, p));
}

// ---- cones and cone frusta ---------------------------------------------------------------

TKegel TEuklidGeoR3::erzeugeKegel(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                                  const TVektorR3& spitze)
{
    naechster("Erzeugen eines Kegels aus drei Punkten der Grundfläche und einer Spitze");
    zeileAnfuegen("Zunächst wird die Grundfläche bestimmt.");
    TKegel kegel;
    kegel.grundkreis = erzeugeKreis(p1, p2, p3);
    // A failure of erzeugeKreis is read from errorText and not from the returned circle, so this
    // test has to come before the circle is used.
    if (!errorText.empty())
        return {};
    kegel.spitze = spitze;
    zeileAnfuegen("Die Spitze des Kegels ist vorgegeben");
    // Needs circle and apex in place. The return value is not used, and the cone is handed back in
    // either case.
    istKegel(kegel);
    return kegel;
}

// The base is laid parallel to the x-y plane with the apex straight above its centre: centre
// (1,2,0) and height 5 give the apex (1,2,5), and a negative height puts it below. The optional
// arguments carry the exact radius and height beside the rounded ones.
TKegel TEuklidGeoR3::erzeugeKegel(const TVektorR3& m, long double radius, long double hoehe,
                                  const std::optional<mpq_class>& qRadius,
                                  const std::optional<mpq_class>& qHoehe)
{
    naechster("Erzeugen eines Kegels aus Mittelpunkt, Radius und Höhe");
    TKegel kegel;
    kegel.grundkreis.ebene = {m, exakterVektor({1, 0, 0}), exakterVektor({0, 1, 0})};
    zeileAnfuegen("Da die Grundfläche des Kegels parallel zur x-y-Ebene sein soll, ist der "
                  "Ortsvektor der Grundkreisebene der Mittelpunktsvektor, Richtungsvektoren sind "
                  "Vektoren in Richtung der x- und der y-Achse");
    kegel.grundkreis.mittelpunkt = m;
    kegel.grundkreis.radius = radius;
    // mitRadius takes the circle as its input, so plane, centre and rounded radius have to be set
    // before.
    kegel.grundkreis = mitRadius(kegel.grundkreis, qRadius);
    const TVektorR3 z = exakterVektor({0, 0, 1});
    kegel.spitze = vektorSumme(m, skalarMultiplikation(hoehe, qHoehe, z));
    zeileAnfuegen("Der Vektor s zur Spitze ergibt wie folgt: s=m+hoehe*"s + vektorToStr(z) + "(=" +
                  vektorToStr(kegel.spitze, 2) + "), wobei m der Mittelpunktsvektor ist.");
    return kegel;
}

// faktor is the share of the way to the apex by which the base points move. With 0 the top
// coincides with the base; with 1 the three points fall together in the apex, where they no longer
// fix a circle.
TKegelStumpf TEuklidGeoR3::erzeugeKegelstumpf(const TVektorR3& p1, const TVektorR3& p2,
                                              const TVektorR3& p3, const TVektorR3& spitze,
                                              long double faktor)
{
    naechster("Erzeugen eines Kegelstumpfes");
    zeileAnfuegen("Die gegebenen drei Punkte P1,P2,P3 legen die Ebene des Grundkreises fest.");
    TKegelStumpf stumpf;
    stumpf.grundkreis = erzeugeKreis(p1, p2, p3);
    if (!errorText.empty())
        return {};
    // For P=(3,0,0), S=(0,0,4) and the factor 0.5, S-P is (-3,0,4) and the result is (1.5,0,2).
    const auto zurSpitze = [&](const TVektorR3& p) {
        return vektorSumme(p, skalarMultiplikation(faktor, vektorDifferenz(spitze, p)));
    };
    const TVektorR3 q1 = zurSpitze(p1);
    zeileAnfuegen("Der Vektor des zu P1 zugehörigen Punktes Q1 berechnet sich als "
                  "Q1=P1+faktor*(S-P1)="s +
                  vektorToStr(q1, 2));
    zeileAnfuegen("Die Punkte Q2 und Q3 berechnen sich analog:");
    zeileAnfuegen("Die Punkte Q1,Q2 und Q3 legen die Ebene des Deckkreises fest. Die Bestimmung "
                  "erfolgt analog zum Grundkreis.");
    // Built under ohneText because the steps would repeat those of the base circle; the line above
    // refers the reader to them.
    stumpf.deckkreis = ohneText([&] { return erzeugeKreis(q1, zurSpitze(p2), zurSpitze(p3)); });
    istKegelStumpf(stumpf);
    return stumpf;
}

// Computes the top circle directly from the given one instead of through three points, so
// erzeugeKreis and the test of errorText are not needed.
TKegelStumpf TEuklidGeoR3::erzeugeKegelstumpf(const TKreisR3& kreis, const TVektorR3& spitze,
                                              long double faktor)
{
    naechster("Erzeugen eines Kegelstumpfes");
    TKegelStumpf stumpf;
    stumpf.grundkreis = kreis;
    const TVektorR3 v = skalarMultiplikation(faktor, vektorDifferenz(spitze, kreis.mittelpunkt));
    zeileAnfuegen("Der Grundkreis wird um den Vektor v verschoben, wobei v=f*MS, "
                  "f=Kürzungsfaktor, M=Mittelpunkt des Grundkreises, S Spitze des Kegels");
    zeileAnfuegen("Für den Radius r1 des Deckkreises gilt. r1=(1-f)*r, r = Radius des Grundkreises");
    stumpf.deckkreis.mittelpunkt = vektorSumme(kreis.mittelpunkt, v);
    // The side lines run straight to the apex, so the radius shrinks by the same share as the
    // height. With r=3, S-M=(0,0,4) and the factor 0.25, v is (0,0,1) and the new radius 2.25.
    stumpf.deckkreis.radius = (1 - faktor) * kreis.radius;
    // The position vector moves by the same v as the centre and the directions are kept, so the
    // centre stays in its plane and the two circles are parallel.
    stumpf.deckkreis.ebene = {vektorSumme(kreis.ebene.ortsVektor, v), kreis.ebene.richtungsVektor1,
                              kreis.ebene.richtungsVektor2};
    istKegelStumpf(stumpf);
    return stumpf;
}

// ---- cylinders -----------------------------------------------------------------------------

TZylinder TEuklidGeoR3::erzeugeZylinder(const TVektorR3& p1, const TVektorR3& p2,
                                        const TVektorR3& p3, const TVektorR3& v)
{
    naechster("Erzeugen eines Zylinders");
    zeileAnfuegen("Die gegebenen drei Punkte P1,P2,P3 legen die Ebene des Grundkreises fest.");
    TZylinder zylinder;
    zylinder.grundkreis = erzeugeKreis(p1, p2, p3);
    // Leaves before the shift, because three points that fix no circle fix none after a common
    // translation either.
    if (!errorText.empty())
        return {};
    zeileAnfuegen("Die Punkte P1,P2,P3 werden um den Vektor v verschoben, um drei Punkte des "
                  "Deckkreises zu erhalten.");
    zeileAnfuegen("Die Bestimmung des Deckkreises erfolgt analog zum Grundkreis.");
    // One common v moves the three points, so the top circle is congruent to the base. Its plane
    // and centre come from erzeugeKreis, as for the base.
    zylinder.deckkreis = ohneText(
        [&] { return erzeugeKreis(vektorSumme(p1, v), vektorSumme(p2, v), vektorSumme(p3, v)); });
    istZylinder(zylinder);
    return zylinder;
}

// Shifts the finished circle as a whole, so no circle has to be determined from points and
// errorText is not consulted here.
TZylinder TEuklidGeoR3::erzeugeZylinder(const TKreisR3& kreis, const TVektorR3& v)
{
    naechster("Erzeugen eines Zylinders");
    TZylinder zylinder;
    zylinder.grundkreis = kreis;
    zeileAnfuegen("Der Deckkreis ergibt sich durch Verschieben des Grundkreises um den Vektor v");
    // The initialisers stand in the order plane, centre, radius. Directions and radius are taken
    // over, since a translation leaves them unchanged.
    zylinder.deckkreis = {{vektorSumme(kreis.ebene.ortsVektor, v), kreis.ebene.richtungsVektor1,
                           kreis.ebene.richtungsVektor2},
                          vektorSumme(kreis.mittelpunkt, v),
                          kreis.radius};
    istZylinder(zylinder);
    return zylinder;
}

// ---- prisms, pyramids, pyramid frusta ------------------------------------------------------

TVektorR3Feld TEuklidGeoR3::basisAusSpannVektoren(const TVektorR3& ort, const TVektorR3& spann1,
                                                  const TVektorR3& spann2, bool dreieck)
{
    // Needed for both shapes, and the starting point for corner C of the parallelogram.
    const TVektorR3 b = vektorSumme(ort, spann1);
    if (dreieck) {
        const TVektorR3 c = vektorSumme(ort, spann2);
        zeileAnfuegen("Der Eckpunkt A der dreieckigen Grundfläche ist durch den gegebenen Ortsvektor "
                      "festgelegt. Die beiden anderen ergeben sich als Summe aus Ortsvektor und dem "
                      "jeweiligen Spannvektor.");
        zeileAnfuegen("Ergebnis: A="s + vektorToStr(ort, 2) + ", B=" + vektorToStr(b, 2) + " und C=" +
                      vektorToStr(c, 2));
        return {ort, b, c};
    }
    // C is reached from B, so the list runs round the outline. With A=(0,0,0) and the spans
    // (2,0,0) and (0,1,0) the corners are B=(2,0,0), C=(2,1,0) and D=(0,1,0); exchanging C and D
    // would make the outline cross itself.
    const TVektorR3 c = vektorSumme(b, spann2);
    const TVektorR3 d = vektorSumme(ort, spann2);
    zeileAnfuegen("Der Eckpunkt A der Parallelogrammgrundfläche ist durch den gegebenen Ortsvektor "
                  "festgelegt. Die Eckpunkte B und D ergeben sich als Summe aus Ortsvektor und dem "
                  "jeweiligen Spannvektor. C ergibt sich als Verschiebung von B mit dem "
                  "2. Spannvektor.");
    zeileAnfuegen("Ergebnis: A="s + vektorToStr(ort, 2) + ", B=" + vektorToStr(b, 2) + ", C=" +
                  vektorToStr(c, 2) + " und D=" + vektorToStr(d, 2));
    return {ort, b, c, d};
}

namespace {

// Shared by both prism builders, once as the end of a longer line and once as a line of its own.
const char* const deckAusVerschiebung =
    "Die Vektoren der Deckfläche berechnen sich jeweils als Summe aus einem Vektor der "
    "Grundfläche und dem Verschiebevektor.";

}  // namespace

// Corner i of the top is corner i of the base plus v, so both lists have the same length and
// order. An empty base gives an empty top and still goes to istPrisma.
TPrisma TEuklidGeoR3::erzeugePrisma(const TVektorR3Feld& grund, const TVektorR3& v)
{
    naechster("Erzeugen eines Prismas");
    zeileAnfuegen("Die Vektoren der Grundfläche sind vorgegeben. "s + deckAusVerschiebung);
    TPrisma prisma;
    prisma.grundFlaeche = grund;
    for (const TVektorR3& p : grund)
        prisma.deckFlaeche.push_back(vektorSumme(p, v));
    istPrisma(prisma);
    return prisma;
}

TPrisma TEuklidGeoR3::erzeugePrisma(const TVektorR3& ort, const TVektorR3& spann1,
                                    const TVektorR3& spann2, const TVektorR3& verschiebung,
                                    bool dreieck)
{
    naechster("Erzeugen eines Prismas");
    TPrisma prisma;
    prisma.grundFlaeche = basisAusSpannVektoren(ort, spann1, spann2, dreieck);
    // Reads one list while the other grows, so push_back does not disturb the iteration.
    for (const TVektorR3& p : prisma.grundFlaeche)
        prisma.deckFlaeche.push_back(vektorSumme(p, verschiebung));
    zeileAnfuegen(deckAusVerschiebung);
    istPrisma(prisma);
    return prisma;
}

TPyramide TEuklidGeoR3::erzeugePyramide(const TVektorR3Feld& grund, const TVektorR3& spitze)
{
    naechster("Erzeugen einer Pyramide");
    zeileAnfuegen("Die Punkte der Grundfläche und die Spitze sind vorgegeben.");
    // The corners keep the order in which they were given; nothing is computed before istPyramide
    // looks at them.
    TPyramide pyramide{grund, spitze};
    istPyramide(pyramide);
    return pyramide;
}

TPyramide TEuklidGeoR3::erzeugePyramide(const TVektorR3& ort, const TVektorR3& spann1,
                                        const TVektorR3& spann2, const TVektorR3& spitze,
                                        bool dreieck)
{
    naechster("Erzeugen einer Pyramide");
    // basisAusSpannVektoren writes its lines while the pyramid is being initialised, so they
    // follow the heading and precede the check.
    TPyramide pyramide{basisAusSpannVektoren(ort, spann1, spann2, dreieck), spitze};
    istPyramide(pyramide);
    return pyramide;
}

// One factor moves the corners towards the apex, so the top is parallel to the base and scaled by
// 1-faktor. The corner (4,0,0) with the apex (0,0,8) and the factor 0.25 goes to (3,0,2).
TPyramidenStumpf TEuklidGeoR3::erzeugePyramidenStumpf(const TVektorR3Feld& grund,
                                                      const TVektorR3& spitze, long double faktor)
{
    naechster("Erzeugen eines Pyramidenstumpfes (Grundfläche, Spitze und Kürzungsfaktor gegeben)");
    zeileAnfuegen("Die Punkte der Grundfläche sind gegeben. Ist S der Ortsvektor der Spitze, P "
                  "Ortsvektor eines Punktes der Grundfläche, so ergibt sich der zugehörige "
                  "Ortsvektor Q der Deckfläche wie folgt: Q = P+faktor*(S-P)");
    TPyramidenStumpf stumpf;
    stumpf.grundFlaeche = grund;
    std::string punkte = "Die Punkte der Deckfläche sind dann: ";
    for (const TVektorR3& p : grund) {
        stumpf.deckFlaeche.push_back(
            vektorSumme(p, skalarMultiplikation(faktor, vektorDifferenz(spitze, p))));
        // back() is the corner just added, so the text lists the top in the order of the base.
        punkte += vektorToStr(stumpf.deckFlaeche.back()) + ";";
    }
    zeileAnfuegen(punkte);
    istPyramidenStumpf(stumpf);
    return stumpf;
}

TPyramidenStumpf TEuklidGeoR3::erzeugePyramidenStumpf(const TVektorR3& ort, const TVektorR3& spann1,
                                                      const TVektorR3& spann2,
                                                      const TVektorR3& spitze, long double faktor,
                                                      bool dreieck)
{
    naechster("Erzeugen der Eckpunkte der Grundfläche eines Pyramidenstumpfes");
    // The base is evaluated as an argument, so its lines come before the heading that the called
    // overload writes. That overload also checks the finished frustum, which is why no check
    // stands here.
    return erzeugePyramidenStumpf(basisAusSpannVektoren(ort, spann1, spann2, dreieck), spitze,
                                  faktor);
}
