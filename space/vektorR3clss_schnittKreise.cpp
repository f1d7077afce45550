// TEuklidGeoR3: a circle in space against a plane, a second circle and a
// sphere; two circles in one plane. With the worked text. A pair with only
// one point holds it twice; where the steps write no result the record
// comes back zero-filled, and nummer is written only where the position
// names the circle that touches or penetrates the other.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"

using namespace std::string_literals;

// Finds where a circle in space meets a plane, another circle or a sphere, and writes the worked
// German text along the way. Harder cases are brought down to simpler ones: other plane forms are
// converted first, circles in one plane are cut by the plane through their common points, circles
// in crossing planes become chords on the common line, and a sphere becomes its section circle.
// Positions are decided on exact rationals where the data allow it, otherwise on rounded numbers
// that carry their error. The position leaves by reference and must be read together with the
// points.
TPunktePaarR3 TEuklidGeoR3::schnittKreisEbene(const TKreisR3& kreis, const TEbeneR3& ebene,
                                              TLageKreisEbene& lageKreisEbene)
{
    using L = TLageKreisEbene;
    naechster("Bestimmung des Schnitts zwischen einem Kreis und einer Ebene in Parameterform");
    zeileAnfuegen("Dazu werden die Parameterform der Kreisebene (1. Ebene) und die Parameterform der "
                  "2. Ebene betrachtet.");
    // The start value only gives the variable a defined state; schnittZweiEbenen reports the
    // position here. Both parallel cases must return before g is used, because only crossing
    // planes have a common line.
    TLageZweiEbenen lageEbenen = TLageZweiEbenen::ebenenSchneidenSich;
    const TGeradeR3 g = schnittZweiEbenen(ebene, kreis.ebene, 1, 2, lageEbenen);
    if (lageEbenen == TLageZweiEbenen::identischeEbenen) {
        lageKreisEbene = L::kreisLiegtInEbene;
        zeileAnfuegen("Da die beiden Ebenen identisch sind, liegt der Kreis in der 1. Ebene");
        return {};
    }
    if (lageEbenen == TLageZweiEbenen::echtParalleleEbenen) {
        lageKreisEbene = L::kreisEchtParallelZurEbene;
        zeileAnfuegen("Da die beiden Ebenen echt parallel sind, liegt der Kreis echt parallel zur der "
                      "1. Ebene");
        return {};
    }
    const TVektorR3& m = kreis.mittelpunkt;
    const long double r = kreis.radius;
    zeileAnfuegen("Da die beiden Ebenen sich in der Geraden g:(x;y;z)="s + geradeToStr(g, 't', 2) +
                  " schneiden, wird der Abstand a des Kreismittelpunktes " + vektorToStr(m, 2) +
                  " von dieser Geraden bestimmt.");
    // This distance serves the text and the rounded half chord further down. The choice between
    // no, one and two points is made by vergleich and not by a.
    const long double a = ohneText([&] { return abstandPunktGerade(m, g); });
    // With a direction of length 1 the factor in front of it is a length, so c + s*e lies exactly
    // s away from c along g.
    const TVektorR3 e = normiert(g.richtungsVektor);
    // The perpendicular from the centre to g and its foot, without their text.
    const auto lotUndFuss = [&](TGeradeR3& lot) {
        // Two results leave this lambda: the foot as return value and the perpendicular through
        // the reference. The caller can then print the line itself, at the place in the text where
        // it belongs.
        return ohneText([&] {
            lot = lotGerade(m, g);
            return schnittZweiGeraden(lot, g);
        });
    };
    const auto lotZeile = [&](const TGeradeR3& lot) {
        zeileAnfuegen("Die Lotgerade hat die Gleichung: "s + geradeToStr(lot, 's', 2));
    };

    // a against r by a^2 = (n1*m - d1)^2 * |n2|^2 / |n1 x n2|^2 (m lies in
    // the circle's plane 2; |n1 x n2|^2 = |n1|^2*|n2|^2 - (n1*n2)^2): exactly
    // for exact data, else with the rounding each number carries
    // (core/nullRegel.h; n1*m - d1 = n1*(m - o1), the difference carrying
    // the rounding of both positions). The computed line g and distance a
    // are not used: they carry the error of the elimination and the root.
    int vergleich = 0;
    // True when the centre lies on g, so that its distance is 0. The foot is then the centre
    // itself and the perpendicular has no use, which is why the two-point case skips that step.
    bool mitteAufG = false;
    // Each of these four values is empty when its input has no exact form. The exact test needs
    // all of them together, since one rounded number would spoil the comparison.
    const auto e1 = exakteGleichung(ebene);
    const auto e2 = exakteGleichung(kreis.ebene);
    const auto qm = exakt(m);
    const auto qr2 = exaktesRadiusQuadrat(kreis);
    using fehlerR3::gerundet;
    // n1 belongs to the given plane and n2 to the plane of the circle. They are also needed after
    // the exact test, because the check for perpendicular planes falls back on them.
    const fehlerR3::TVektorF n1 = fehlerR3::kreuz(gerundet(ebene.richtungsVektor1), gerundet(ebene.richtungsVektor2));
    const fehlerR3::TVektorF n2 =
        fehlerR3::kreuz(gerundet(kreis.ebene.richtungsVektor1), gerundet(kreis.ebene.richtungsVektor2));
    // Neither normal has to have length 1: scaling n1 or n2 by k multiplies both sides by k^2.
    // Example: plane z = 3 and a circle of radius 5 about the origin in the xz plane give h = -3,
    // n11 = n22 = 1, n12 = 0. So 9 is compared with 25, vergleich is negative and there are two
    // points.
    if (e1 && e2 && qm && qr2) {
        const mpq_class h = exaktR3::skalar(e1->n, *qm) - e1->d;
        const mpq_class n11 = exaktR3::skalar(e1->n, e1->n), n22 = exaktR3::skalar(e2->n, e2->n);
        const mpq_class n12 = exaktR3::skalar(e1->n, e2->n);
        vergleich = exaktR3::vergleiche(h * h * n22, *qr2 * (n11 * n22 - n12 * n12));
        // h = 0 puts the centre into the given plane. It lies in the circle's own plane as well,
        // hence on the common line g.
        mitteAufG = sgn(h) == 0;
    } else {
        // The same comparison as in the exact branch, with d1 replaced by the position vector of
        // the plane. Values that differ by no more than their carried error count as equal.
        const nullRegel::TFehler h = fehlerR3::skalar(n1, fehlerR3::differenz(m, ebene.ortsVektor));
        const nullRegel::TFehler rf = nullRegel::gerundet(r);
        vergleich = nullRegel::vorzeichen(h * h * fehlerR3::laengeQuadrat(n2) -
                                          rf * rf * fehlerR3::laengeQuadrat(fehlerR3::kreuz(n1, n2)));
        mitteAufG = nullRegel::istNull(h);
    }
    if (vergleich == 0) {
        zeileAnfuegen("Da dieser Abstand a gleich dem Kreisradius r ist, schneidet/berührt der Kreis "
                      "die 1. Ebene in einem Punkt.");
        zeileAnfuegen("Um den Schnittpunkt/Berührpunkt zu bestimmen, wird die Lotgerade vom "
                      "Kreismittelpunkt auf die Schnittgerade der Ebenen bestimmt.");
        // A single common point is first reported as a cut. The position changes to touching only
        // if the planes turn out to be perpendicular; the point returned is the same in both
        // cases.
        lageKreisEbene = L::kreisSchneidetEbene;
        TGeradeR3 lot;
        const TVektorR3 p = lotUndFuss(lot);
        lotZeile(lot);
        zeileAnfuegen("Der Schnittpunkt ergibt sich als Schnittpunkt von Lotgerade und Schnittgerade "
                      "der Ebenen. Ergebnis: "s +
                      vektorToStr(p, 2));
        // The perpendicular l lies in the circle's plane and is
        // perpendicular to g, so it is perpendicular to both directions of
        // the 1st plane exactly when the planes are perpendicular: n1*n2 = 0,
        // exactly for exact planes, else with the rounding n1 and n2 carry
        // (l itself is computed from the foot and carries its error).
        const bool senkrecht = e1 && e2 ? sgn(exaktR3::skalar(e1->n, e2->n)) == 0
                                        : nullRegel::istNull(fehlerR3::skalar(n1, n2));
        // Example: a circle in the xz plane with centre (0;0;2) and radius 2 against z = 0 has n1
        // = (0;0;1) and n2 = (0;1;0). Their product is 0, so the position becomes
        // kreisberuehrtEbene with the point (0;0;0).
        if (senkrecht) {
            lageKreisEbene = L::kreisberuehrtEbene;
            zeileAnfuegen("Da der Richtungsvektor der Lotgeraden senkrecht auf den Richtungsvektoren "
                          "der 1. Ebene steht (Skalarprodukt ist jeweils 0), berührt der Kreis die "
                          "1. Ebene.");
        }
        return {p, p};
    }
    if (vergleich > 0) {
        lageKreisEbene = L::kreisSchraegZurEbene;
        zeileAnfuegen("Da dieser Abstand größer als der Kreisradius ist, schneidet der Kreis die 1. "
                      "Ebene nicht. Da die beiden Ebenen nicht echt parallel sind, liegt der Kreis "
                      "schräg zur 1. Ebene.");
        return {};
    }
    lageKreisEbene = L::kreisSchneidetEbene;
    // c is the middle of the chord and s half its length. The start values m and r are already
    // right for a centre on g, where the chord is a diameter; otherwise the foot and the shorter
    // half chord replace them.
    TVektorR3 c = m;
    long double s = r;
    if (mitteAufG) {
        zeileAnfuegen("Da der Kreismittelpunkt auf der Schnittgeraden der beiden Ebenen liegt, "
                      "schneidet der Kreis die 1. Ebene in zwei Punkten.");
    } else {
        zeileAnfuegen("Da dieser Abstand a (="s + floatToDezimalStr(a) +
                      ") kleiner als der Kreisradius r ist, schneidet der Kreis die 1. Ebene in 2 "
                      "Punkten.");
        zeileAnfuegen("Um die Schnittpunkte zu bestimmen, wird die Lotgerade vom Kreismittelpunkt "
                      "auf die Schnittgerade der Ebenen bestimmt.");
        TGeradeR3 lot;
        c = lotUndFuss(lot);
        lotZeile(lot);
        zeileAnfuegen("Die Lotgerade schneidet die Schnittgerade der beiden Ebenen im Punkte "s +
                      vektorToStr(c, 2));
        // Right triangle from the centre, the foot and an end of the chord: r = 5 and a = 3 give s
        // = 4. The value goes into the text, and into the points only when no exact chord exists.
        s = std::sqrt(r * r - a * a);
    }
    // Exact data: the points from their exact parts (r^2 - a^2 rounded
    // would lose the chord of a plane close to touching).
    const auto sehne = exakteSehne(m, qr2, g);
    // Without an exact chord the ends lie at equal distances on both sides of c, the first in the
    // direction of e and the second against it. In the example with z = 3 they are (4;0;3) and
    // (-4;0;3), in the order set by the direction of g.
    const TPunktePaarR3 schnitt = sehne ? sehne->punkte
                                        : TPunktePaarR3{vektorSumme(c, skalarMultiplikation(s, e)),
                                                        vektorSumme(c, skalarMultiplikation(-s, e))};
    zeileAnfuegen("Berechnung des 1. Schnittpunktes: "s + vektorToStr(c, 2) + "+" +
                  floatToDezimalStr(s) + "*" + vektorToStr(e, 2) + "=" +
                  vektorToStr(schnitt.punkt1, 2));
    // Both branches only word the explanation. The points are settled by now, and Pythagoras is
    // mentioned just where the half chord differs from the radius.
    if (mitteAufG) {
        zeileAnfuegen("Dabei ist der Vektor vor dem Gleichheitszeichen ein Geradenrichtungsvektor der "
                      "Länge 1.");
        zeileAnfuegen("Analog ergibt sich der 2. Schnittpunkt mit dem Skalar "s + floatToDezimalStr(-s) +
                      "=" + vektorToStr(schnitt.punkt2, 2));
    } else {
        zeileAnfuegen("Dabei ist der Vektor vor dem Gleichheitszeichen ein Geradenrichtungsvektor der "
                      "Länge 1.");
        zeileAnfuegen("Der Skalar s vor diesem Vektor ergibt sich durch Anwendung des Satzes von "
                      "Pythagoras: s=sqrt(r^2-a^2)="s +
                      floatToDezimalStr(s));
        zeileAnfuegen("Analog ergibt sich der 2. Schnittpunkt mit dem Skalar "s + floatToDezimalStr(-s) +
                      ":" + vektorToStr(schnitt.punkt2, 2));
    }
    return schnitt;
}

// Takes the plane in coordinate form, turns it into parameter form and hands over to the overload
// above, which sets the position. After an invalid plane lageKreisEbene still holds what the
// caller put there, so the empty result says nothing about the position.
TPunktePaarR3 TEuklidGeoR3::schnittKreisEbene(const TKreisR3& kreis, const TEbeneInKoordinaten& ebene,
                                              TLageKreisEbene& lageKreisEbene)
{
    // An invalid plane (error 2) gives no points rather than ones computed
    // from the null plane.
    if (!istEbene(ebene))
        return {};
    naechster("Bestimmung des Schnitts zwischen einem Kreis und einer Ebene in Koordinatenform");
    zeileAnfuegen("Zunächst wird Koordinatenform in die Parameterform umgewandelt.");
    // The conversion is evaluated before the call, so whatever text it writes stands ahead of the
    // heading of the parameter form.
    return schnittKreisEbene(kreis, ebeneInKoordinatenToEbeneR3(ebene), lageKreisEbene);
}

// Same path for the Hesse form, with its own validity test ahead of the conversion. Here too an
// invalid plane leaves lageKreisEbene as the caller had it.
TPunktePaarR3 TEuklidGeoR3::schnittKreisEbene(const TKreisR3& kreis, const TEbeneInHesseForm& ebene,
                                              TLageKreisEbene& lageKreisEbene)
{
    if (!istEbeneInHesseForm(ebene))
        return {};
    naechster("Bestimmung des Schnitts zwischen einem Kreis und einer Ebene in Hesseform");
    zeileAnfuegen("Zunächst wird die Hesseform in die Parameterform umgewandelt.");
    return schnittKreisEbene(kreis, ebeneInHesseFormToEbeneR3(ebene), lageKreisEbene);
}

// Works on centres and radii alone and does not test that the circles share a plane; the callers
// have to ensure that. The distance a is placed against |r1-r2| and r1+r2. For radii 3 and 2 these
// are 1 and 5: a = 0.5 lies inside, 1 touches from inside, 3 cuts, 5 touches from outside, 6 lies
// apart.
TLageZweiKreise TEuklidGeoR3::lageZweiKreiseInSelberEbene(const TKreisR3& kreis1,
                                                          const TKreisR3& kreis2)
{
    using L = TLageZweiKreise;
    naechster("Bestimmung der Lage zweier Kreise, die in derselben Ebene liegen");
    zeileAnfuegen("Zunächst wird der Abstand a der beiden Mittelpunkte voneinander bestimmt.");
    // Printed for the reader only; the verdict comes from v, so a rounded distance in the text
    // cannot tip a touching case over.
    const long double a = abstandOhneText(kreis1.mittelpunkt, kreis2.mittelpunkt);
    zeileAnfuegen("Ergebnis: a="s + floatToDezimalStr(a));
    const long double r1 = kreis1.radius;
    const long double r2 = kreis2.radius;
    // This comparison stands unless the one on squares below gives a result and replaces it. A
    // radius such as sqrt(2) has no exact rational value, while its square 2 has one, so circles
    // through exact points need the second comparison.
    TRadienVergleich v = vergleicheRadien(kreis1.mittelpunkt, r1, exakterRadius(kreis1), kreis2.mittelpunkt, r2,
                                          exakterRadius(kreis2));
    // Radii known by their exact squares (circles through exact points).
    if (const auto genau = vergleicheRadienQuadrate(kreis1.mittelpunkt, exaktesRadiusQuadrat(kreis1),
                                                    kreis2.mittelpunkt, exaktesRadiusQuadrat(kreis2)))
        v = *genau;
    // Equal centres have to be settled first. With a = 0 and equal radii the distance equals
    // |r1-r2| = 0 and would pass for touching from inside; with different radii the concentric
    // case would be reported as merely lying inside one another.
    if (v.gleicheMitte) {
        if (v.gleicheRadien) {
            zeileAnfuegen("Da dieser Abstand 0 ist und die Kreisradien gleich sind, sind die Kreise "
                          "identisch.");
            return L::identisch;
        }
        zeileAnfuegen("Da dieser Abstand 0 ist und die Kreisradien verschieden sind, liegen die "
                      "Kreise konzentrisch zueinander.");
        return L::konzentrisch;
    }
    const long double dr = std::fabs(r1 - r2);
    const std::string differenz = floatToDezimalStr(dr);
    // zurDifferenz is the sign of a - |r1-r2|. Only a larger distance leaves this switch, so the
    // comparison with the sum below can rely on it.
    switch (v.zurDifferenz) {
    case -1:
        zeileAnfuegen("Da dieser Abstand kleiner als der Unterschied der Radien (="s + differenz +
                      ") ist, liegen die Kreise ineinander.");
        return L::liegenIneinander;
    case 0:
        zeileAnfuegen("Da dieser Abstand gleich dem Unterschied der Radien (="s + differenz +
                      ") ist, berühren sich die Kreise von innen.");
        return L::beruehrenSichInnen;
    default:
        break;
    }
    const long double sr = r1 + r2;
    const std::string summe = floatToDezimalStr(sr);
    // The distance exceeds the difference of the radii here. A value below the sum therefore means
    // two common points and no longer a circle inside the other.
    switch (v.zurSumme) {
    case -1:
        zeileAnfuegen("Da dieser Abstand größer als der Unterschied der Radien (="s + differenz +
                      "), aber kleiner als die Summe der Radien (=" + summe +
                      ") ist, schneiden sich die Kreise.");
        return L::kreiseSchneidenSich;
    case 0:
        zeileAnfuegen("Da dieser Abstand gleich der Summe der Radien (="s + summe +
                      ") ist, berühren sich die Kreise von außen.");
        return L::beruehrenSichAussen;
    default:
        zeileAnfuegen("Da dieser Abstand größer als die Summe der Radien (="s + summe +
                      ") ist, liegen die Kreise auseinander.");
        return L::liegenAuseinander;
    }
}

// Computes k + t*(nach-von)/|nach-von| from t^2 without rounding t or the length first. Per
// coordinate the shift is the root of t^2*w^2/|w|^2, with the sign of w. Example: k = (1;0;0), t^2
// = 4, w = (3;0;4) give f = 4/25 and the point (2.2;0;1.6). The result is empty for inexact data,
// and callers then use their rounded formula.
std::optional<TVektorR3> TEuklidGeoR3::exakterBeruehrpunkt(const TVektorR3& k,
                                                           const std::optional<mpq_class>& tQuadrat,
                                                           const TVektorR3& von, const TVektorR3& nach) const
{
    const auto qk = exakt(k);
    const auto qv = exakt(von);
    const auto qn = exakt(nach);
    if (!qk || !qv || !qn || !tQuadrat)
        return std::nullopt;
    const TExakterVektorR3 w = exaktR3::differenz(*qn, *qv);
    const mpq_class ww = exaktR3::skalar(w, w);
    // Coinciding points give no direction, and the division by ww below would be a division by
    // zero.
    if (sgn(ww) == 0)
        return std::nullopt;
    const mpq_class f = *tQuadrat / ww;
    const mpq_class* a[] = {&qk->x, &qk->y, &qk->z};
    const mpq_class* b[] = {&w.x, &w.y, &w.z};
    long double s[3];
    // Squaring the component loses its sign, so it is passed separately. A component of 0 yields
    // sign 0 and root 0 and leaves the coordinate of k unchanged.
    for (int i = 0; i < 3; ++i)
        s[i] = exaktR3::summeMitWurzel(*a[i], sgn(*b[i]), f * *b[i] * *b[i]);
    return erzeugeVektor(s[0], s[1], s[2]);
}

// Goes from k by the length t in the direction from von to nach, and writes the explanation whose
// sentences the caller supplies. tQuadrat must be the square of this same t, with t not negative,
// because either of the two may deliver the point.
TVektorR3 TEuklidGeoR3::beruehrVektor(const TVektorR3& k, long double t, const TVektorR3& von,
                                      const TVektorR3& nach, const char* erster,
                                      const char* seiD, const char* formel,
                                      const std::optional<mpq_class>& tQuadrat)
{
    // The direction needs two different centres. Callers reach this point only after
    // lageZweiKreiseInSelberEbene has reported touching from inside, and that function sorts out
    // equal centres beforehand.
    const TVektorR3 d = normiert(vektorDifferenz(nach, von));
    const auto genau = exakterBeruehrpunkt(k, tQuadrat, von, nach);
    // The exact point wins where there is one. The text shows the formula with t and d in both
    // cases, but prints the point that is really returned.
    const TVektorR3 s = genau ? *genau : vektorSumme(k, skalarMultiplikation(t, d));
    zeileAnfuegen(erster);
    zeileAnfuegen("Der Berührvektor s berechnet sich wie folgt:");
    zeileAnfuegen(seiD);
    zeileAnfuegen(formel);
    zeileAnfuegen("Ergebnis: s="s + vektorToStr(s, 2));
    return s;
}

// Splits by the position of the two planes. In one plane the question is a flat one of centres and
// radii; parallel planes share nothing; in crossing planes a common point has to lie in both
// planes and so on g, which is why g is cut with circle 1 and then with circle 2. Returned points
// are not always common to both circles: lageZweiKreise tells what they mean.
TPunktePaarR3 TEuklidGeoR3::schnittZweiKreise(const TKreisR3& kreis1, const TKreisR3& kreis2,
                                              TLageZweiKreise& lageZweiKreise,
                                              TLageZweiEbenen& lageZweiEbenen, int& nummer)
{
    using L = TLageZweiKreise;
    using G = TLageKreisGeradeR3;
    naechster("Bestimmung des Schnitts zweier Kreise");
    zeileAnfuegen("Berechnung des Schnitts der beiden Kreisebenen.");
    // lageZweiEbenen is filled here for the caller too, and the branches below depend on it. g is
    // used only once the identical and the parallel case have returned.
    const TGeradeR3 g = schnittZweiEbenen(kreis1.ebene, kreis2.ebene, 1, 2, lageZweiEbenen);
    const TVektorR3& m1 = kreis1.mittelpunkt;
    const TVektorR3& m2 = kreis2.mittelpunkt;
    const long double r1 = kreis1.radius;
    const long double r2 = kreis2.radius;

    if (lageZweiEbenen == TLageZweiEbenen::identischeEbenen) {
        zeileAnfuegen("Die Kreise liegen in derselben Ebene.");
        lageZweiKreise = lageZweiKreiseInSelberEbene(kreis1, kreis2);
        switch (lageZweiKreise) {
        case L::beruehrenSichInnen: {
            const auto rr1 = exaktesRadiusQuadrat(kreis1);
            const auto rr2 = exaktesRadiusQuadrat(kreis2);
            // Decides which circle is the inner one, on the squares if both are exact. Two radii
            // that round to the same number are then still told apart, and the direction to the
            // touching point depends on this.
            const bool ersterInnen = rr1 && rr2 ? *rr1 < *rr2 : r1 < r2;
            nummer = ersterInnen ? 1 : 2;
            // Both branches measure from m1 with r1 and differ in the direction, which has to
            // point from the outer centre to the inner one. Example on one axis: centres 0 and 3
            // with radii 5 and 2 give 0 + 5 = 5. With the circles exchanged, m1 = 3 and r1 = 2
            // give 3 + 2 = 5.
            const TVektorR3 s =
                ersterInnen
                    ? beruehrVektor(m1, r1, m2, m1,
                                    "Die Kreise liegen ineinander und berühren sich. Da der Radius "
                                    "des 1. Kreises kleiner als der Radius des 2. Kreises Kreises "
                                    "ist, berührt der 1. Kreis den 2. Kreis von innen.",
                                    "Sei d der normierte Vektor vom Mittelpunkt des 2. Kreises zum "
                                    "Mittelpunkt des 1. Kreises.",
                                    "s=k+t*d, wobei k der Vektor zum Mittelpunkt des 1. Kreises und t "
                                    "der Radius des 1. Kreises ist:",
                                    exaktesRadiusQuadrat(kreis1))
                    : beruehrVektor(m1, r1, m1, m2,
                                    "Die Kreise liegen ineinander und berühren sich. Da der Radius "
                                    "des 1. Kreises größer als der Radius des 2. Kreises ist, berührt "
                                    "der 2. Kreis den 1. Kreis von innen.",
                                    "Sei d der normierte Vektor vom Mittelpunkt des 1. Kreises zum "
                                    "Mittelpunkt des 2. Kreises.",
                                    "s=k+t*d, wobei k der Vektor zum Mittelpunkt des 1. Kreises und t "
                                    "der Radius des 1. Kreises ist:",
                                    exaktesRadiusQuadrat(kreis1));
            return {s, s};
        }
        case L::kreiseSchneidenSich: {
            zeileAnfuegen("Um die beiden Schnittpunkte zu bestimmen, werden die beiden Kreise zu "
                          "Kugeln ergänzt und das folgende Verfahren durchgeführt.");
            // This plane comes from the rounded radii and stays in use when the data are not
            // exact. The block below replaces it otherwise.
            TEbeneInKoordinaten e = schnittEbeneVonKugeln({m1, r1}, {m2, r2});
            // Exact data: the plane 2*(m2 - m1)*x = r1^2 - r2^2 + m2^2 - m1^2
            // itself, so that the points come from exact parts.
            {
                // Subtracting the two sphere equations removes x^2 and leaves a plane that holds
                // the common points. Example: m1 = (0;0;0), m2 = (8;0;0) and radii 5 and 5 give
                // 16*x = 25 - 25 + 64, so x = 4. Circle 1 then has a half chord of 3 there.
                const auto q1 = exakt(m1);
                const auto q2 = exakt(m2);
                const auto rr1 = exaktesRadiusQuadrat(kreis1);
                const auto rr2 = exaktesRadiusQuadrat(kreis2);
                if (q1 && q2 && rr1 && rr2)
                    e = exakteEbene(exaktR3::mal(2, exaktR3::differenz(*q2, *q1)),
                                    *rr1 - *rr2 + exaktR3::skalar(*q2, *q2) - exaktR3::skalar(*q1, *q1));
            }
            zeileAnfuegen("Der Schnitt dieser Ebene mit einem der beiden Kreise (z.B: dem 1.) ergibt "
                          "die gesuchten Schnittpunkte.");
            zeileAnfuegen("Dazu wird die Koordinatenform der Ebene in die Parameterform umgewandelt.");
            // The call wants a place for its verdict, but this one is not passed on. The position
            // of the two circles is already in lageZweiKreise. The plane stands perpendicular to
            // the line of centres and so to the plane of the circles, which means the two planes
            // do cross.
            TLageKreisEbene lage = TLageKreisEbene::kreisSchneidetEbene;
            return schnittKreisEbene(kreis1, ebeneInKoordinatenToEbeneR3(e), lage);
        }
        case L::beruehrenSichAussen: {
            // vektorDifferenz(m1, m2) leads from the 2nd centre to the 1st, while
            // exakterBeruehrpunkt takes start and end in the order m2, m1; both mean the same
            // direction. Example on one axis: centres 0 and 5 with radii 3 and 2 give 5 - 2 = 3.
            const TVektorR3 d = normiert(vektorDifferenz(m1, m2));
            const auto genau = exakterBeruehrpunkt(m2, exaktesRadiusQuadrat(kreis2), m2, m1);
            const TVektorR3 s = genau ? *genau : vektorSumme(m2, skalarMultiplikation(r2, d));
            zeileAnfuegen("Der Berührvektor s berechnet sich wie folgt:");
            zeileAnfuegen("Sei d der normierte Vektor vom Mittelpunkt des 2. Kreises zum Mittelpunkt "
                          "des 1. Kreises.");
            zeileAnfuegen("s=m+r*d, wobei m der Vektor zum Mittelpunkt des 2. Kreises und r der Radius "
                          "des 2. Kreises ist: s="s +
                          vektorToStr(s, 2) + ".");
            return {s, s};
        }
        // Identical, concentric, nested and separate circles all return the empty pair. Identical
        // circles share all their points, so the caller has to look at lageZweiKreise before
        // reading this as no contact.
        default:
            return {};
        }
    }
    if (lageZweiEbenen == TLageZweiEbenen::echtParalleleEbenen) {
        lageZweiKreise = L::liegenAuseinander;
        zeileAnfuegen("Da die Kreisebenen echt parallel verlaufen, schneiden sich die beiden Kreise "
                      "nicht.");
        return {};
    }

    zeileAnfuegen("Da die Kreisebenen sich in einer Geraden schneiden, wird nun der Schnitt zwischen "
                  "dieser Geraden und dem 1. Kreis untersucht.");
    G lage1 = G::geradeLiegtimKreisAeusseren;
    // g lies in the plane of circle 1 because it is the common line of both planes, which is what
    // this call requires. q holds the ends of the chord or the touching point twice.
    const TPunktePaarR3 q = schnittKreisGeradeInSelberEbene(kreis1, g, lage1);
    // Sets the verdict, writes the given sentence and hands back the empty pair, so that a branch
    // can end with a single return.
    const auto auseinander = [&](const char* satz) {
        lageZweiKreise = L::liegenAuseinander;
        zeileAnfuegen(satz);
        return TPunktePaarR3{};
    };
    const char* zweiterNicht = "Da die Gerade den 2. Kreis nicht schneidet, schneiden sich die Kreise "
                               "ebenfalls nicht.";
    // The touching point b of one circle against the other circle (number
    // andere): inside its disk, on it, or outside.
    const auto beruehrpunktGegen = [&](const TVektorR3& b, int andere, const TKreisR3& kreis) {
        // With the circles numbered 1 and 2, 3 - andere is the other one: for andere = 1 the
        // touching circle is number 2. That number goes into the text and into nummer.
        const std::string n = std::to_string(andere);
        const std::string beruehrend = std::to_string(3 - andere);
        // The result is the sign of the distance of b from this centre minus the radius. As b lies
        // in the plane of this circle, the sign alone separates inside, on the circle and outside.
        switch (vergleicheAbstand(b, kreis.mittelpunkt, kreis)) {
        case -1:
            lageZweiKreise = L::beruehrtInneres;
            nummer = 3 - andere;
            zeileAnfuegen("Da dieser Abstand kleiner als der Radius des " + n +
                          ". Kreises ist, berührt der " + beruehrend + ". Kreis die Kreisebene des " +
                          n + ". Kreises im Inneren des " + n + ". Kreises.");
            break;
        case 0:
            // Here b belongs to both circles, so neither is singled out and nummer keeps its
            // previous value.
            lageZweiKreise = L::kreiseSchneidenSich;
            zeileAnfuegen("Da dieser Abstand gleich dem Radius des " + n +
                          ". Kreises ist, schneiden sich die beiden Kreise in diesem Berührpunkt B: " +
                          vektorToStr(b, 2));
            break;
        default:
            lageZweiKreise = L::beruehrtAuesseres;
            nummer = 3 - andere;
            zeileAnfuegen("Da dieser Abstand größer als der Radius des " + n +
                          ". Kreises ist, berührt der " + beruehrend + ". Kreis die Kreisebene des " +
                          n + ". Kreises im Äußeren des " + n + ". Kreises.");
            break;
        }
    };

    switch (lage1) {
    case G::geradeLiegtimKreisAeusseren:
        return auseinander("Da die Gerade den 1. Kreis nicht schneidet, schneiden sich die Kreise "
                           "ebenfalls nicht.");
    case G::geradeSchneidetKreis: {
        zeileAnfuegen("Da die Gerade den 1. Kreis schneidet, muss nun noch der Schnitt der Geraden "
                      "mit dem 2. Kreis untersucht werden:");
        G lage2 = G::geradeLiegtimKreisAeusseren;
        const TPunktePaarR3 r = schnittKreisGeradeInSelberEbene(kreis2, g, lage2);
        if (lage2 == G::geradeLiegtimKreisAeusseren)
            return auseinander(zweiterNicht);
        // Both circles have a chord on g. The exact chords are passed along with the points; each
        // is empty when its circle or g has no exact form, and beideSehnen then compares the
        // rounded points.
        if (lage2 == G::geradeSchneidetKreis)
            return beideSehnen(q, r, lageZweiKreise, nummer,
                               exakteSehne(m1, exaktesRadiusQuadrat(kreis1), g),
                               exakteSehne(m2, exaktesRadiusQuadrat(kreis2), g));
        // With no contact and two cuts already handled, the line is taken as tangent to circle 2,
        // and both entries of r hold the touching point.
        const TVektorR3 b = r.punkt1;
        zeileAnfuegen("Da die Gerade den 2. Kreis im Punkte B="s + vektorToStr(b) +
                      " berührt, wird der Abstand des Berührpunktes B vom Mittelpunkt des 1. Kreises "
                      "bestimmt.");
        beruehrpunktGegen(b, 1, kreis1);
        // The touching point is returned whatever the test above has found. Inside or outside
        // circle 1 it lies on circle 2 only; it is a common point just for kreiseSchneidenSich.
        return r;
    }
    case G::geradeLiegtInEbeneUndIstTangente: {
        // g is tangent to circle 1, so b is the only point where this circle reaches the plane of
        // circle 2. Whether the circles meet depends on b alone.
        const TVektorR3 b = q.punkt1;
        zeileAnfuegen("Da die Gerade den 1. Kreis im Punkte B="s + vektorToStr(b) + " berührt, " +
                      "muss nun noch der Schnitt der Geraden mit dem 2. Kreis untersucht werden:");
        G lage2 = G::geradeLiegtimKreisAeusseren;
        const TPunktePaarR3 r = schnittKreisGerade(kreis2, g, lage2);
        if (lage2 == G::geradeLiegtimKreisAeusseren)
            return auseinander(zweiterNicht);
        if (lage2 == G::geradeSchneidetKreis) {
            zeileAnfuegen("Da die Gerade den 2. Kreis schneidet, wird der Abstand des Berührpunktes B "
                          "vom Mittelpunkt des 2. Kreises bestimmt.");
            beruehrpunktGegen(b, 2, kreis2);
            // As in the mirrored case above, b is returned even if it lies inside or outside
            // circle 2. The position has to be read with it.
            return {b, b};
        }
        if (lage2 == G::geradeLiegtInEbeneUndIstTangente) {
            // Each circle has just one point on g, and a common point has to lie on g. Different
            // touching points therefore rule out any contact.
            if (sindIdentisch(r.punkt1, b)) {
                lageZweiKreise = L::kreiseSchneidenSich;
                zeileAnfuegen("Da die Gerade auch den 2. Kreis berührt und dieser Berührpunkt mit dem "
                              "Berührpunkt des 1. Kreises übereinstimmt schneiden sich die beiden "
                              "Kreise in diesem Berührpunkt: "s +
                              vektorToStr(b, 2));
                return {b, b};
            }
            return auseinander("Da die Gerade auch den 2. Kreis berührt und dieser Berührpunkt mit "
                               "dem Berührpunkt des 1. Kreises nicht übereinstimmt schneiden sich "
                               "die beiden Kreise nicht.");
        }
        return {};
    }
    default:
        return {};
    }
}

// Compares the chords that two circles in crossing planes cut from their common line. First it
// looks for shared ends; if there are none, the order of the four ends on the line shows whether
// the circles are linked, one passes through the other's disk, or they lie apart. Both exact
// chords must belong to the same line g, since their parameters are compared directly.
TPunktePaarR3 TEuklidGeoR3::beideSehnen(const TPunktePaarR3& q, const TPunktePaarR3& r,
                                        TLageZweiKreise& lageZweiKreise, int& nummer,
                                        const std::optional<TExakteSehne>& sehne1,
                                        const std::optional<TExakteSehne>& sehne2)
{
    using L = TLageZweiKreise;
    zeileAnfuegen("Die Gerade schneidet den 2. Kreis ebenfalls. Daher muss nun die Lage der "
                  "Schnittpunkte zueinander untersucht werden:");
    const TVektorR3& p1 = q.punkt1;
    const TVektorR3& p2 = q.punkt2;
    const TVektorR3& p3 = r.punkt1;
    const TVektorR3& p4 = r.punkt2;
    // The first of the tests P1 = P3, P2 = P4, P1 = P4, P2 = P3 that holds
    // decides: both points shared, or the one it names.
    const auto beide = [&] {
        lageZweiKreise = L::kreiseSchneidenSich;
        zeileAnfuegen("Die Schnittpunkte des 1. Kreises stimmen mit den Schnittpunkten des 2. Kreises "
                      "überein, daher schneiden sich die Kreise in diesen beiden Punkten.");
        return q;
    };
    const auto einer = [&](const TVektorR3& x) {
        lageZweiKreise = L::kreiseSchneidenSich;
        zeileAnfuegen("Ein Schnittpunkt des 1. Kreises stimmt mit einem Schnittpunkt des 2. Kreises "
                      "überein, daher schneiden sich die Kreise in diesem Punkt.");
        return TPunktePaarR3{x, x};
    };
    // Exact chords on the one line g: the ends are the parameters
    // tFuss +- sqrt(q) (P1, P3 with +), compared exactly, so that ends
    // 10^(-20) apart are not taken for one point.
    const bool genau = sehne1 && sehne2;
    // The sign of end a (1: P1, 2: P2, 3: P3, 4: P4) minus end b.
    const auto vergleicheEnden = [&](int a, int b) {
        // Ends 1 and 2 belong to the first chord, 3 and 4 to the second. Odd numbers take the
        // positive root and even ones the negative root.
        const TExakteSehne& sa = a <= 2 ? *sehne1 : *sehne2;
        const TExakteSehne& sb = b <= 2 ? *sehne1 : *sehne2;
        const int va = a % 2 == 1 ? 1 : -1;
        const int vb = b % 2 == 1 ? 1 : -1;
        // The difference is tA - tB + va*sqrt(qA) - vb*sqrt(qB), hence the minus in front of vb.
        // Example: tFuss = 0, q = 4 has the ends 2 and -2; tFuss = 3, q = 1 has 4 and 2. For P1
        // and P4 this gives -3 + 2 + 1 = 0, one and the same point.
        return vorzeichenMitZweiWurzeln(sa.tFuss - sb.tFuss, va, sa.q, -vb, sb.q);
    };
    const auto gleich = [&](int a, int b) {
        const TVektorR3* p[] = {&p1, &p2, &p3, &p4};
        // Both chords have to be exact for the comparison of parameters. With only one of them the
        // positions in space are compared by sindIdentisch instead.
        return genau ? vergleicheEnden(a, b) == 0 : sindIdentisch(*p[a - 1], *p[b - 1]);
    };
    // Like ends come first. When P1 = P3 holds, the other pair decides between one and two common
    // points; the later tests are then not reached.
    if (gleich(1, 3))
        return gleich(2, 4) ? beide() : einer(p1);
    if (gleich(2, 4))
        return einer(p2);
    // Crossed ends: the chords can meet end to end, as [0;2] and [2;4] do. For exact chords P1
    // lies ahead of P2 and P3 ahead of P4, so P1 = P4 and P2 = P3 cannot both hold there.
    if (gleich(1, 4))
        return gleich(2, 3) ? beide() : einer(p1);
    if (gleich(2, 3))
        return einer(p2);

    zeileAnfuegen("Keiner der Schnittpunkte des 1. Kreises stimmt mit einem der Schnittpunkte des "
                  "2. Kreises überein, daher schneiden sich die Kreise nicht.");
    zeileAnfuegen("Um die genauere Lage der Kreise zu bestimmen, wird die Lage der beiden "
                  "Verbindungsstrecken P1P2 und P3P4 untersucht (P1,P2 Schnittpunkte des 1. Kreises; "
                  "P3,P4 Schnittpunkte des 2. Kreises)");
    // In the exact branch this start value stands for overlapping chords: if neither of the two
    // tests below applies, it remains and leads to sindVerkettet.
    TLageStreckeStrecke lageSehnen = TLageStreckeStrecke::strAufeinander;
    bool ersteLaenger = true;
    // The chords are the intervals [P2;P1] and [P4;P3]. Against [-5;5], the chord [6;8] lies
    // behind, [-1;3] lies within, and [2;8] overlaps. Since shared ends have been dealt with,
    // strict comparisons are enough.
    if (genau) {
        // No two ends coincide: P2 < P1 and P4 < P3 on g.
        if (vergleicheEnden(1, 4) < 0 || vergleicheEnden(3, 2) < 0)
            lageSehnen = TLageStreckeStrecke::strHintereinander;
        else if ((vergleicheEnden(2, 4) < 0 && vergleicheEnden(3, 1) < 0) ||
                 (vergleicheEnden(4, 2) < 0 && vergleicheEnden(1, 3) < 0))
            lageSehnen = TLageStreckeStrecke::strIneinander;
        // q is the square of the half chord in the parameter of g, so comparing q compares the
        // lengths without a root. For nested chords the longer one is the outer one.
        ersteLaenger = sehne1->q >= sehne2->q;
    } else {
        (void)schnittZweiStreckenAufderselbenGeraden(q, r, lageSehnen);
        ersteLaenger = abstandOhneText(p1, p2) >= abstandOhneText(p3, p4);
    }
    if (lageSehnen == TLageStreckeStrecke::strIneinander) {
        // Both ends of the inner chord lie in the disk of the other circle, so its circle passes
        // through that disk twice. nummer names this circle: for [-5;5] and [-1;3] the first chord
        // is longer and nummer becomes 2.
        lageZweiKreise = L::durchdringtInneres;
        if (ersteLaenger) {
            nummer = 2;
            zeileAnfuegen("Da eine Verbindungsstrecke P3P4 innerhalb der Strecke P1P2 liegt, "
                          "durchdringt der 2. Kreis das Innere des 1. Kreises.");
        } else {
            nummer = 1;
            zeileAnfuegen("Da eine Verbindungsstrecke P1P2 innerhalb der Strecke P3P4 liegt, "
                          "durchdringt der 1. Kreis das Innere des 2. Kreises.");
        }
    } else if (lageSehnen == TLageStreckeStrecke::strHintereinander) {
        // Chords one behind the other: the circles neither meet nor
        // interlock.
        lageZweiKreise = L::liegenAuseinander;
        zeileAnfuegen("Da die beiden Verbindungsstrecken hintereinander liegen, schneiden sich die "
                      "Kreise nicht.");
    } else {
        // Overlapping chords put exactly one of P3 and P4 between P1 and P2. Circle 2 then goes
        // through the disk of circle 1 once and has to close outside it, which links the two.
        lageZweiKreise = L::sindVerkettet;
        zeileAnfuegen("Da die beiden Verbindungsstrecken sich überlappen, sind die beiden Kreise "
                      "miteinander verkettet.");
    }
    // None of these positions has a common point, so the pair stays empty and the verdict is
    // carried by lageZweiKreise and nummer alone.
    return {};
}

// Cuts the sphere with the plane of the circle and then compares two circles in that plane,
// because a point of the circle lies on the sphere exactly when it lies on the section circle.
// Example: a sphere of radius 5 whose centre is 3 away from the plane has a section circle of
// radius 4.
TPunktePaarR3 TEuklidGeoR3::schnittKugelKreis(const TKreisR3& kreis, const TKugel& kugel,
                                              TLageKugelKreis& lageKugelKreis)
{
    using L = TLageKugelKreis;
    naechster("Bestimmung des Schnitts zwischen einem Kreis und einer Kugel");
    zeileAnfuegen("Es wird zunächst der Schnitt zwischen Kreisebene und Kugel bestimmt.");
    TLageEbeneKugel lageEbene = TLageEbeneKugel::ebeneSchneidetKugel;
    // lageEbene decides how the result may be read: as a section circle when the plane cuts, as
    // the touching point in its centre when it touches. Without contact nothing of it is used.
    const TKreisR3 schnittKreis = schnittEbeneKugel(kreis.ebene, kugel, lageEbene);
    const TVektorR3& sm = schnittKreis.mittelpunkt;
    const TVektorR3& m = kreis.mittelpunkt;
    const long double rK = kreis.radius;
    const long double rS = schnittKreis.radius;

    if (lageEbene == TLageEbeneKugel::ebeneSchneidetKugelNicht) {
        lageKugelKreis = L::KugelSchneidetKreisEbeneNicht;
        zeileAnfuegen("Da Kugel und Kreisebene sich nicht schneiden, gibt es auch keinen Schnittpunkt "
                      "zwischen Kreis und Kugel.");
        return {};
    }
    if (lageEbene == TLageEbeneKugel::ebeneBeruehrtKugel) {
        zeileAnfuegen("Die Kreisebene berührt die Kugel im Punkte "s + vektorToStr(sm, 2) + ".");
        zeileAnfuegen("Es wird nun der Abstand c des Berührpunktes s vom Mittelpunkt des gegebenen "
                      "Kreises mit dessen Radius verglichen.");
        const long double c = abstandOhneText(sm, m);
        zeileAnfuegen("Ergebnis c="s + floatToDezimalStr(c));
        // The verdict comes from this comparison with the radius of the given circle; the printed
        // distance c has no part in it.
        switch (vergleicheAbstand(sm, m, kreis)) {
        case -1:
            lageKugelKreis = L::kugelBeruehrtKreisEbeneInnen;
            zeileAnfuegen("Da c kleiner als der Radius des gegebenen Kreises ist, berührt die Kugel die "
                          "Kreisebene im Inneren des Kreises.");
            break;
        case 0:
            lageKugelKreis = L::kugelBeruehrtKreis;
            zeileAnfuegen("Da c gleich dem Radius des gegebenen Kreises ist, berührt die Kugel den "
                          "Kreis im Punkte s.");
            break;
        default:
            lageKugelKreis = L::kugelBeruehrtKreisEbeneAussen;
            zeileAnfuegen("Da c größer als der Radius des gegebenen Kreises ist, berührt die Kugel die "
                          "Kreisebene im Äußeren des Kreises.");
            break;
        }
        // The touching point of sphere and plane is returned for all three outcomes. It lies on
        // the given circle only when the position is kugelBeruehrtKreis.
        return {sm, sm};
    }

    const long double a = abstandOhneText(sm, m);
    zeileAnfuegen("Der Mittelpunkt des Schnittkreises und der Mittelpunkt des gegebenen Kreises haben "
                  "den Abstand a="s +
                  floatToDezimalStr(a) + " voneinander.");
    // The rounded sum goes into the text and serves the comparison below only when no exact one is
    // available.
    const long double sr = rS + rK;
    zeileAnfuegen("Die Summe der Radien des Schnittkreises und des gegebenen Kreises beträgt sr="s +
                  floatToDezimalStr(rS) + "+" + floatToDezimalStr(rK) + "=" +
                  floatToDezimalStr(sr) + ".");
    // For exact data the section circle and the given one carry the exact
    // squares of their radii, and the verdicts are decided on them.
    const auto rrS = exaktesRadiusQuadrat(schnittKreis);
    const auto rrK = exaktesRadiusQuadrat(kreis);
    const auto genau = vergleicheRadienQuadrate(sm, rrS, m, rrK);
    // The sign of r1 - r2 for two radii, on their exact squares where both
    // have one.
    const auto vergleicheRadius = [this](long double r1, const std::optional<mpq_class>& rr1, long double r2,
                                         const std::optional<mpq_class>& rr2) {
        // Radii are not negative, so their squares are ordered the same way: sqrt(2) and sqrt(3)
        // are compared as 2 and 3. If one square is missing, the rounded radii decide.
        return rr1 && rr2 ? exaktR3::vergleiche(*rr1, *rr2) : vergleicheZahlen(r1, r2);
    };
    // zurSumme is the sign of a minus the sum of the radii. The minus turns it round to fit the
    // text: negative means the sum is smaller than a. Radii 4 and 2 with a = 7 give -1, with a = 6
    // they give 0.
    const int vergleich = genau ? -genau->zurSumme : -vergleicheAbstand(sm, m, sr, std::nullopt);
    if (vergleich < 0) {
        lageKugelKreis = L::kugelSchneidetKreisEbeneAussen;
        zeileAnfuegen("Da die Summe der beiden Radien kleiner als dieser Abstand a ist, schneidet die "
                      "Kugel das (in der Kreisebene liegende) Äußere des Kreises.");
        return {};
    }
    if (vergleich == 0) {
        lageKugelKreis = L::kugelBeruehrtKreis;
        TVektorR3 s;
        // The plane of the circle passes through the centre of the sphere here. The point can be
        // taken straight from the given centre and radius, without the computed section circle.
        if (sindIdentisch(sm, kugel.mittelpunkt)) {
            zeileAnfuegen("Da die Summe der beiden Radien gleich diesem Abstand a ist und der "
                          "Mittelpunkt des Schnittkreises mit dem Kugelmittelpunkt übereinstimmt, "
                          "berührt der gegebene Kreis die Kugel von außen (in einer Äquatorebene).");
            const TVektorR3 d = normiert(vektorDifferenz(m, kugel.mittelpunkt));
            const auto punkt =
                exakterBeruehrpunkt(kugel.mittelpunkt, exaktesRadiusQuadrat(kugel), kugel.mittelpunkt, m);
            s = punkt ? *punkt : vektorSumme(kugel.mittelpunkt, skalarMultiplikation(kugel.radius, d));
            zeileAnfuegen("Der Berührvektor s berechnet sich wie folgt:");
            zeileAnfuegen("Sei d der normierte Vektor vom Kugelmittelpunkt zum Mittelpunkt des "
                          "gegebenen Kreises.");
            zeileAnfuegen("s=m+r*d, wobei m der Vektor zum Kugelmittelpunkt und r der Kugelradius "
                          "ist: s="s +
                          vektorToStr(s, 2) + ".");
        } else {
            zeileAnfuegen("Da die Summe der beiden Radien gleich diesem Abstand a ist, berührt der "
                          "gegebene Kreis die Kugel von außen.");
            const TVektorR3 d = normiert(vektorDifferenz(m, sm));
            const long double b = abstandOhneText(kugel.mittelpunkt, sm);
            // Radius of the section circle by Pythagoras from the radius of the sphere and the
            // distance b of its centre from the plane: 5 and 3 give 4. It is used only when the
            // exact point is missing.
            const long double t = std::sqrt(kugel.radius * kugel.radius - b * b);
            const auto punkt = exakterBeruehrpunkt(sm, rrS, sm, m);
            s = punkt ? *punkt : vektorSumme(sm, skalarMultiplikation(t, d));
            zeileAnfuegen("Der Berührvektor s berechnet sich wie folgt:");
            zeileAnfuegen("Sei d der normierte Vektor vom Mittelpunkt des Schnittkreises zum "
                          "Mittelpunkt des gegebenen Kreises.");
            zeileAnfuegen("Ergebnis: s="s + vektorToStr(s, 2));
        }
        return {s, s};
    }

    zeileAnfuegen("Da die Summe der beiden Radien größer als dieser Abstand a ist, wird nun die Lage "
                  "von Schnittkreis und gegebenem Kreis zueinander bestimmt.");
    // Touching from outside and lying apart have been handled above. The section circle goes in
    // first, so the text of this call names it as the 1st circle.
    const TLageZweiKreise lageKreise = lageZweiKreiseInSelberEbene(schnittKreis, kreis);
    switch (lageKreise) {
    case TLageZweiKreise::konzentrisch:
    case TLageZweiKreise::liegenIneinander: {
        const bool konzentrisch = lageKreise == TLageZweiKreise::konzentrisch;
        // The smaller circle is the inner one in both positions, so the radii alone tell whether
        // the sphere cuts the inside of the circle or contains it.
        const int radien = vergleicheRadius(rS, rrS, rK, rrK);
        if (radien < 0) {
            lageKugelKreis = L::kugelschneidetKreisEbeneInnen;
            zeileAnfuegen(konzentrisch
                              ? "Da die beiden Kreise konzentrisch sind und der Radius des "
                                "Schnittkreises kleiner als der Radius des gegebenen Kreises ist, "
                                "schneidet die Kugel das Kreisinnere. Kugel und Kreis berühren sich "
                                "nicht."
                              : "Da die Kreise ineinander liegen und der Radius des Schnittkreises "
                                "kleiner als der Radius des gegebenen Kreises ist, schneidet die "
                                "Kugel das Kreisinnere. Kugel und Kreis berühren sich nicht.");
        } else if (radien > 0) {
            // A circle inside the section circle lies in the disk that the plane cuts out of the
            // ball, and so entirely inside the sphere. Example: section radius 4, given radius 2,
            // common centre.
            lageKugelKreis = L::kreisLiegtImKugelInneren;
            zeileAnfuegen(konzentrisch
                              ? "Da die beiden Kreise konzentrisch sind und der Radius des "
                                "Schnittkreises größer als der Radius des gegebenen Kreises ist, "
                                "liegt der Kreis innerhalb der Kugel. Kugel und Kreis berühren sich "
                                "nicht."
                              : "Da die Kreise ineinander liegen und der Radius des Schnittkreises "
                                "größer als der Radius des gegebenen Kreises ist, liegt der Kreis im "
                                "Kugelinneren. Kugel und Kreis berühren sich nicht.");
        }
        return {};
    }
    case TLageZweiKreise::beruehrenSichInnen: {
        // Decides the position and the direction together, so the two cannot contradict each
        // other.
        const bool schnittKreisInnen = vergleicheRadius(rS, rrS, rK, rrK) < 0;
        lageKugelKreis =
            schnittKreisInnen ? L::kugelBeruehrtKreisVonInnen : L::kreisBeruehrtKugelVonInnen;
        // As for two circles in one plane, the point is measured from one fixed circle, here the
        // section circle with sm and rS. The direction runs from the centre of the larger circle
        // to that of the smaller one, where the two rims meet.
        const TVektorR3 s =
            schnittKreisInnen
                ? beruehrVektor(sm, rS, m, sm,
                                "Die Kreise liegen ineinander und berühren sich. Da der Radius des "
                                "Schnittkreises kleiner als der Radius des gegebenen Kreises ist, "
                                "berührt die Kugel den Kreis von innen.",
                                "Sei d der normierte Vektor vom Mittelpunkt des gegebenen Kreises zum "
                                "Mittelpunkt des Schnittkreises.",
                                "s=k+t*d, wobei k der Vektor zum Mittelpunkt des Schnittkreises und t "
                                "der Radius des Schnittkreises ist:",
                                rrS)
                : beruehrVektor(sm, rS, sm, m,
                                "Die Kreise liegen ineinander und berühren sich. Da der Radius des "
                                "Schnittkreises größer als der Radius des gegebenen Kreises ist, "
                                "berührt der Kreis die Kugel von innen.",
                                "Sei d der normierte Vektor vom Mittelpunkt des Schnittkreises zum "
                                "Mittelpunkt des gegebenen Kreises.",
                                "s=k+t*d, wobei k der Vektor zum Mittelpunkt des Schnittkreises und t "
                                "der Radius des Schnittkreises ist:",
                                rrS);
        return {s, s};
    }
    case TLageZweiKreise::identisch:
        // The circle lies on the sphere. Equal radii mean that its plane passes through the centre
        // of the sphere; for sphere radius 5 and circle radius 4 it is a parallel of latitude at
        // distance 3. Infinitely many points are shared, so the pair stays empty.
        if (vergleicheRadius(kugel.radius, exaktesRadiusQuadrat(kugel), rK, rrK) == 0) {
            lageKugelKreis = L::kreisIstAequator;
            zeileAnfuegen("Da die beiden Kreise identisch sind und der Radius der Kugel gleich dem "
                          "Radius des gegebenen Kreises ist, handelt es sich um einen Äquatorkreis.");
        } else {
            lageKugelKreis = L::kreisIstBreitenKreis;
            zeileAnfuegen("Da die beiden Kreise identisch sind und der Radius der Kugel ungleich dem "
                          "Radius des gegebenen Kreises ist, handelt es sich um einen Breitenkreis, "
                          "der nicht Äquator ist.");
        }
        return {};
    case TLageZweiKreise::kreiseSchneidenSich: {
        lageKugelKreis = L::kugelSchneidetKreisZweimal;
        zeileAnfuegen("Da die beiden Kreise sich schneiden, schneidet auch der gegebene Kreis die "
                      "Kugel zweimal.");
        zeileAnfuegen("Um die beiden Schnittpunkte zu bestimmen, wird der gegebene Kreis zu einer "
                      "Kugel ergänzt und das folgende Verfahren durchgeführt.");
        // The given circle is widened to a sphere with the same centre and radius, and the plane
        // through the intersection of both spheres is cut with the circle. The exact square rrK is
        // attached so that the plane does not have to rest on the rounded radius alone.
        const TEbeneInKoordinaten e = schnittEbeneVonKugeln(kugel, mitRadiusQuadrat(TKugel{m, rK}, rrK));
        zeileAnfuegen("Der Schnitt dieser Ebene mit dem gegebenen Kreis ergibt die gesuchten "
                      "Schnittpunkte.");
        zeileAnfuegen("Dazu wird die Koordinatenform der Ebene zunächst in die Parameterform "
                      "umgewandelt.");
        TLageKreisEbene lage = TLageKreisEbene::kreisSchneidetEbene;
        // The local verdict is dropped, since lageKugelKreis is already set. The plane cannot be
        // parallel to that of the circle: its normal joins the two centres, and this line is
        // perpendicular to the circle's plane only in the concentric or identical case, which is
        // handled elsewhere in the switch.
        return schnittKreisEbene(kreis, ebeneInKoordinatenToEbeneR3(e), lage);
    }
    default:
        return {};
    }
}
