// TEuklidGeoR3: where a point lies with respect to a plane in Hesse form, a
// ray, a segment and a sphere; how two spheres lie to each other; whether
// three points lie on one line and four in one plane. Each with its worked
// text.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

// Sorts points and spheres into positional cases and writes the reasoning as text. The decisions
// rest on exact values or on comparisons that take rounding into account, while the numbers in the
// text are formatted separately, so a printed value must not be used to decide a case. Coinciding
// points are dealt with before directions are needed, because a null vector has none. The checks
// for collinear and coplanar points build a line or plane from the first points and hand the last
// one to the matching position test.
TPunktLage TEuklidGeoR3::lagePunktEbene(const TVektorR3& p, const TEbeneInHesseForm& ebene)
{
    naechster("Bestimmung der Lage eines Punktes bzgl. einer Ebene in Hesseform");
    zeileAnfuegen("Punkt: "s + vektorToStr(p, 2) + "; Ebene: " + ebeneToStr(ebene, 2));
    // The point lies in the plane when w is perpendicular to the normal. For o=(0,0,3), n=(0,0,2)
    // and p=(5,1,3), w is (5,1,0) and n*w = 0.
    const TVektorR3 w = vektorDifferenz(p, ebene.ortsVektor);
    zeileAnfuegen("Es wird der Differenzvektor zwischen dem gegebenen Punktvektor und dem "
                  "Ortsvektor der Ebene gebildet.");
    zeileAnfuegen("Dann wird das Skalarprodukt des gegebenen Normalenvektors der Ebene mit dem "
                  "Differenzvektor gebildet.");
    // Inexact data: n*w within the rounding it carries, w = p - o that of
    // both positions (core/nullRegel.h).
    const TVektorR3& n = ebene.normalenVektor;
    const TVektorR3& o = ebene.ortsVektor;
    // The second branch takes p and o instead of the finished w, because a difference of large,
    // nearly equal coordinates carries the rounding of those coordinates. If p.z is 1000000.1 and
    // o.z is 1000000, the error belongs to numbers near a million, not to 0.1.
    const bool inEbene =
        exakt(n) && exakt(w)
            ? skalarNull(skalarProdukt(n, w), n, w)
            : nullRegel::istNull(fehlerR3::skalar(fehlerR3::gerundet(n), fehlerR3::differenz(p, o)));
    if (inEbene) {
        zeileAnfuegen("Da das Skalarprodukt den Wert 0 hat, liegt der Punkt in der Ebene.");
        return TPunktLage::liegtAuf;
    }
    zeileAnfuegen("Da das Skalarprodukt nicht den Wert 0 hat, liegt der Punkt nicht in der Ebene.");
    return TPunktLage::liegtNichtAuf;
}

// On the ray from (0,0,0) in direction (1,0,0), the point (3,0,0) gives liegtAuf, (-2,0,0)
// liegtVor and (0,1,0) liegtNichtAuf. pf is not read here but handed on to lageAufTraeger.
TPunktLage TEuklidGeoR3::lagePunktHalbgerade(const TVektorR3& p, const TGeradeR3& halbGerade,
                                             const fehlerR3::TVektorF* pf)
{
    naechster("Bestimmung der Lage eines Punktes bzgl. einer Halbgeraden");
    const TVektorR3& o = halbGerade.ortsVektor;
    const TVektorR3& u = halbGerade.richtungsVektor;
    // The start belongs to the ray. Testing it first also keeps d from being null in the sentences
    // about equal or opposite directions.
    if (sindIdentisch(p, o)) {
        zeileAnfuegen("Da P="s + vektorToStr(p, 2) +
                      " identisch mit dem Anfangspunkt der Halbgeraden ist, liegt P auf der "
                      "Halbgeraden");
        return TPunktLage::liegtAuf;
    }
    // d appears only in the text; the decision below is made from the points and the direction
    // themselves.
    const TVektorR3 d = vektorDifferenz(p, o);
    zeileAnfuegen("Um zu überprüfen, ob P="s + vektorToStr(p, 2) + " auf der Halbgeraden " +
                  geradeToStr(halbGerade, 's', 2) + " liegt, wird " +
                  "der Differenzvektor d zwischen " + vektorToStr(p, 2) +
                  " und dem Ortsvektor der Halbgeraden gebildet. Ergebnis: " + vektorToStr(d, 2) +
                  ".");
    const std::string anfang = "Da d = "s + vektorToStr(d, 2) +
                               " und der Richtungsvektor der Halbgeraden = " + vektorToStr(u, 2);
    // With a null direction the ray is just its start, which p has already been found to differ
    // from, so a default result replaces the test on the line.
    const TLageAufTraeger lage = istNullVektor(u) ? TLageAufTraeger{} : lageAufTraeger(o, u, fehlerR3::gerundet(u), p, pf);
    if (!lage.aufGerade) {
        zeileAnfuegen(anfang + " keine Vielfache voneinander sind, liegt P nicht auf der Halbgeraden.");
        return TPunktLage::liegtNichtAuf;
    }
    // Which side of the start p lies on has a meaning only after p is known to be on the line,
    // hence the order of these tests.
    if (lage.abAnfang()) {
        zeileAnfuegen(anfang + " gleichgerichtet sind, liegt P auf der Halbgeraden.");
        return TPunktLage::liegtAuf;
    }
    zeileAnfuegen(anfang + " entgegengesetzt gerichtet sind, liegt P vor der Halbgeraden.");
    return TPunktLage::liegtVor;
}

// The segment includes its ends. Beyond an end the result is liegtNichtAuf, the same as beside the
// line; there is no separate value as there is for a ray. From (0,0,0) to (4,0,0), the point
// (1,0,0) has t=0.25 and lies on the segment, while (6,0,0) has t=1.5 and does not.
TPunktLage TEuklidGeoR3::lagePunktStrecke(const TVektorR3& p, const TPunktePaarR3& strecke,
                                          const fehlerR3::TVektorF* pf)
{
    naechster("Bestimmung der Lage eines Punktes bzgl. einer Strecke");
    // Comparing with both ends first settles the limits t=0 and t=1 without a division, and also
    // the only point of a segment whose ends coincide.
    if (sindIdentisch(p, strecke.punkt1)) {
        zeileAnfuegen("Der Punkt P ist mit dem Endpunkt P1 identisch.");
        return TPunktLage::liegtAuf;
    }
    if (sindIdentisch(p, strecke.punkt2)) {
        zeileAnfuegen("Der Punkt P ist mit dem Endpunkt P2 identisch.");
        return TPunktLage::liegtAuf;
    }
    const TVektorR3 d1 = vektorDifferenz(strecke.punkt2, strecke.punkt1);
    const TVektorR3 d2 = vektorDifferenz(p, strecke.punkt1);
    // The strings are put together only if steps are wanted; the result is the same with or
    // without them.
    if (mitSchritten) {
        zeileAnfuegen("d1 = "s + vektorToStr(d1, 2) + " ist der Streckenvektor");
        zeileAnfuegen("d2 = "s + vektorToStr(d2, 2) + " ist der Vektor vom Endpunkt P1 nach P");
    }
    // A segment whose ends coincide holds no other point.
    const TLageAufTraeger lage =
        istNullVektor(d1) ? TLageAufTraeger{} : lageAufStrecke(strecke.punkt1, strecke.punkt2, p, pf);
    // t is kept for the text. Whether it lies within the limits is answered by abAnfang and
    // bisEnde, so replacing them by comparisons of t with 0 and 1 would bypass their decision.
    const long double t = lage.t;
    if (!lage.aufGerade) {
        zeileAnfuegen("Da die Vektoren d1 und d2 keine Vielfache voneinander sind, liegt der Punkt P "
                      "nicht auf der Strecke.");
        return TPunktLage::liegtNichtAuf;
    }
    if (!lage.abAnfang() || !lage.bisEnde()) {
        if (mitSchritten)
            zeileAnfuegen("Zwar ist d2=t*d1, aber da der Faktor t (="s + floatToDezimalStr(t) +
                          ") keine Zahl zwischen 0 und 1 " +
                          "(einschließlich) ist, liegt der Punkt P nicht auf der Strecke.");
        return TPunktLage::liegtNichtAuf;
    }
    if (mitSchritten)
        zeileAnfuegen("Da d2=t*d1 und der Faktor t (="s + floatToDezimalStr(t) +
                      ") eine Zahl zwischen 0 und 1 " +
                      "(einschließlich) ist, liegt der Punkt P auf der Strecke.");
    return TPunktLage::liegtAuf;
}

// The sign of the comparison gives the case: negative inside, 0 on the surface, positive outside.
// With radius 5 around the origin, (3,4,0) has distance 5 and lies on the sphere.
TPunktLage TEuklidGeoR3::lagePunktKugel(const TVektorR3& p, const TKugel& kugel)
{
    naechster("Bestimmung der Lage eines Punktes bzgl. einer Kugel");
    zeileAnfuegen("Dazu wird der Abstand des Punktes vom Kugelmittelpunkt bestimmt.");
    // Its return value is dropped: the case comes from vergleicheAbstand, which gets the points
    // and the sphere and not this computed distance.
    abstandZweiPunkte(p, kugel.mittelpunkt);
    const int vergleich = vergleicheAbstand(p, kugel.mittelpunkt, kugel);
    if (vergleich == 0) {
        zeileAnfuegen("Da dieser Abstand gleich dem Kugelradius ist, liegt der Punkt auf der Kugel.");
        return TPunktLage::liegtAuf;
    }
    if (vergleich < 0) {
        zeileAnfuegen("Da dieser Abstand kleiner als der Kugelradius ist, liegt der Punkt innerhalb "
                      "der Kugel.");
        return TPunktLage::liegtInnen;
    }
    zeileAnfuegen("Da dieser Abstand größer als der Kugelradius ist, liegt der Punkt außerhalb der "
                  "Kugel.");
    return TPunktLage::liegtAussen;
}

// The distance of the centres is compared with the difference and the sum of the radii. For radii
// 5 and 2 these are 3 and 7: distance 2 means one inside the other, 3 touching from inside, 5
// intersecting, 7 touching from outside and 8 apart.
TLageZweiKreise TEuklidGeoR3::lageKugeln(const TKugel& kugel1, const TKugel& kugel2)
{
    naechster("Bestimmung der Lage zweier Kugeln zueinander");
    zeileAnfuegen("Es wird zunächst der Abstand zwischen den beiden Kugelmittelpunkten berechnet.");
    abstandZweiPunkte(kugel1.mittelpunkt, kugel2.mittelpunkt);
    const long double r1 = kugel1.radius;
    const long double r2 = kugel2.radius;
    // This comparison is made in every case and stands unless the one on the squares below
    // delivers a result, which then replaces it completely.
    TRadienVergleich v = vergleicheRadien(kugel1.mittelpunkt, r1, exakterRadius(kugel1), kugel2.mittelpunkt, r2,
                                          exakterRadius(kugel2));
    // Radii known by their exact squares (spheres through exact points).
    if (const auto genau = vergleicheRadienQuadrate(kugel1.mittelpunkt, exaktesRadiusQuadrat(kugel1),
                                                    kugel2.mittelpunkt, exaktesRadiusQuadrat(kugel2)))
        v = *genau;
    // A radius such as the root of 2 has no exact decimal or fraction, but its square 2 does.
    const auto rr1 = exaktesRadiusQuadrat(kugel1);
    const auto rr2 = exaktesRadiusQuadrat(kugel2);
    // Comparing squares gives the same order as comparing radii, since radii are not negative, and
    // can still separate two that round to the same number. The result only decides which sphere
    // the text names as the inner one.
    const bool ersteKleiner = rr1 && rr2 ? *rr1 < *rr2 : r1 < r2;
    // A common centre has to be handled first. At distance 0, equal radii would otherwise count as
    // touching from inside and different ones as one sphere inside the other.
    if (v.gleicheMitte) {
        if (v.gleicheRadien) {
            zeileAnfuegen("Die Kugeln sind identisch, da sie einen gemeinsamen Mittelpunkt und "
                          "gleichen Radius haben.");
            return TLageZweiKreise::identisch;
        }
        zeileAnfuegen("Die Kugeln liegen konzentrisch, da sie einen gemeinsamen Mittelpunkt, aber "
                      "verschiedene Radien haben.");
        return TLageZweiKreise::konzentrisch;
    }
    // The centres differ here, so a distance equal to the difference means that the radii differ
    // too and one sphere really is the smaller. If one radius is 0, difference and sum are equal,
    // and this case wins over touching from outside.
    if (v.zurDifferenz == 0) {
        zeileAnfuegen(ersteKleiner ? "Die 1. Kugel berührt die 2. Kugel von innen, da die Differenz aus "
                                "dem Radius der 2. Kugel und dem Radius der 1. Kugel gleich dem "
                                "Abstand der Mittelpunkte ist."
                              : "Die 2. Kugel berührt die 1. Kugel von innen, da die Differenz aus "
                                "dem Radius der 1. Kugel und dem Radius der 2. Kugel gleich dem "
                                "Abstand der Mittelpunkte ist.");
        return TLageZweiKreise::beruehrenSichInnen;
    }
    // The sum matters only above the difference: a distance not greater than the difference of the
    // radii cannot exceed their sum.
    if (v.zurDifferenz > 0) {
        if (v.zurSumme == 0) {
            zeileAnfuegen("Die Kugeln berühren sich von außen, da die Summe der Radien gleich dem "
                          "Abstand der Mittelpunkte ist.");
            return TLageZweiKreise::beruehrenSichAussen;
        }
        if (v.zurSumme > 0) {
            zeileAnfuegen("Die Kugeln liegen auseinander, da die Summe der Radien kleiner als der "
                          "Abstand der Mittelpunkte ist.");
            return TLageZweiKreise::liegenAuseinander;
        }
        zeileAnfuegen("Die Kugeln schneiden sich, da die Summe der Radien größer als der Abstand "
                      "der Mittelpunkte ist.");
        // Spheres share the result type of two circles, so intersecting spheres are reported under
        // the name for circles.
        return TLageZweiKreise::kreiseSchneidenSich;
    }
    zeileAnfuegen(ersteKleiner ? "Die 1. Kugel liegt innerhalb der 2. Kugel, da die Differenz aus dem "
                            "Radius der 2. Kugel und dem Radius der 1. Kugel größer als der Abstand "
                            "der Mittelpunkte ist."
                          : "Die 2. Kugel liegt innerhalb der 1. Kugel, da die Differenz aus dem "
                            "Radius der 1. Kugel und dem Radius der 2. Kugel größer als der Abstand "
                            "der Mittelpunkte ist.");
    return TLageZweiKreise::liegenIneinander;
}

bool TEuklidGeoR3::liegenAufEinerGeraden(const TVektorR3& p1, const TVektorR3& p2,
                                         const TVektorR3& p3)
{
    naechster("Prüfung, ob drei Punkte auf einer Geraden liegen");
    // Two coinciding points leave at most two different ones, which always have a common line.
    // Without this exit the line below would get a null direction.
    if (sindIdentisch(p1, p2)) {
        zeileAnfuegen("Da zwei Punkte identisch sind, liegen alle Punkte auf einer Geraden");
        return true;
    }
    // p3 is tested against p1 + t*(p2 - p1). For (0,0,0), (1,1,1) and (3,3,3) it fits with t=3. A
    // p3 equal to p1 or p2 needs no test of its own, since both lie on this line.
    const TGeradeR3 g{p1, vektorDifferenz(p2, p1)};
    if (lagePunktGerade(p3, g) == TPunktLage::liegtAuf) {
        zeileAnfuegen("Da der 3. Punkt auf der von den anderen Punkten erzeugten Geraden liegt, "
                      "liegen alle Punkte auf einer Geraden.");
        return true;
    }
    zeileAnfuegen("Da der 3. Punkt nicht auf der von den anderen Punkten erzeugten Geraden liegt, "
                  "liegen die Punkte nicht auf einer Geraden.");
    return false;
}

// The order of the arguments matters: the first three points must span a plane, and only the
// fourth is tested against it.
bool TEuklidGeoR3::liegenInEinerEbene(const TVektorR3& p1, const TVektorR3& p2, const TVektorR3& p3,
                                      const TVektorR3& p4)
{
    naechster("Prüfung, ob vier Punkte in einer Ebene liegen");
    zeileAnfuegen("Zunächst werden die ersten drei Punkte betrachtet.");
    const TEbeneR3 e = erzeugeEbene(p1, p2, p3);
    // A fourth point equal to one of the others takes the error path below, just as first three
    // points that span no plane do.
    const bool verschieden = !sindIdentisch(p4, p1) && !sindIdentisch(p4, p2) &&
                             !sindIdentisch(p4, p3);
    if (istEbene(e) && verschieden) {
        zeileAnfuegen("Bestimmung der Lage des 4. Punktes bzgl. der Ebene "s +
                      ebeneToStr(e, 'k', 'l', 2));
        const bool inEbene = lagePunktEbene(p4, e) == TPunktLage::liegtAuf;
        // Only the positive answer gets a closing sentence here; for a negative one nothing is
        // added after the position test.
        if (inEbene)
            zeileAnfuegen("Da 3 Punkte eine Ebene E bilden, der 4. Punkt von den drei Punkten "
                          "verschieden ist und in E liegt, liegen alle 4 Punkte in einer Ebene.");
        return inEbene;
    }
    // The result false thus has two meanings, a fourth point outside the plane or input that does
    // not qualify for the test. Only the second reports an error, so a caller that must tell them
    // apart cannot rely on the return value alone.
    fehlerAnzeigen(14);
    return false;
}
