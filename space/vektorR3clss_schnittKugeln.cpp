// TEuklidGeoR3: a sphere against a second sphere, a line, a ray, a segment
// and a plane: the position, the common points or the circle of
// intersection, and the worked text. A pair with only one point holds it
// twice; a result the steps do not write comes back zero-filled.

#include "space/vektorR3clss.h"

#include <array>
#include <cmath>
#include <optional>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

// Wraps abstandZweiPunkte in ohneText for callers that need the distance as a number and word it
// themselves, as schnittEbeneKugel does with the distance a.
long double TEuklidGeoR3::abstandOhneText(const TVektorR3& p1, const TVektorR3& p2)
{
    return ohneText([&] { return abstandZweiPunkte(p1, p2); });
}

// Subtracting the two sphere equations cancels |x|^2 and leaves the linear equation 2*x*(m2 - m1)
// = r1^2 - r2^2 - |m1|^2 + |m2|^2. With m1 = (0,0,0), m2 = (6,0,0) and both radii 5 this gives 12x
// = 36, the plane x = 3. Nothing here tests whether the spheres meet: with both radii 1 the same
// plane comes out, so schnittZweiKugeln settles the position before it calls this.
TEbeneInKoordinaten TEuklidGeoR3::schnittEbeneVonKugeln(const TKugel& kugel1, const TKugel& kugel2)
{
    const TVektorR3& m1 = kugel1.mittelpunkt;
    const TVektorR3& m2 = kugel2.mittelpunkt;
    // Equal centres would make a, b and c all 0, which describes no plane, so the method reports
    // error 90 and returns a default plane.
    if (sindIdentisch(m1, m2)) {
        fehlerAnzeigen(90);
        return {};
    }
    naechster("Berechnung der \"Schnittebene\" zweier Kugeln");
    zeileAnfuegen("1. Kugel: "s + kugelToStr(kugel1, 2) + "; 2. Kugel: " + kugelToStr(kugel2, 2));
    const long double r1 = kugel1.radius;
    const long double r2 = kugel2.radius;
    const long double betrag1 = skalarProdukt(m1, m1);
    const long double betrag2 = skalarProdukt(m2, m2);
    // The rounded plane is the fallback. The block below replaces it as a whole when both centres
    // and both squared radii have an exact form.
    TEbeneInKoordinaten ebene{2 * (m2.x - m1.x), 2 * (m2.y - m1.y), 2 * (m2.z - m1.z),
                              betrag2 + (r1 * r1 - r2 * r2 - betrag1)};
    {
        // The same formula in rational numbers. All four values must be present, because one
        // rounded input would spoil the exactness of the whole result; a change to the formula has
        // to be made in both places.
        const auto q1 = exakt(m1);
        const auto q2 = exakt(m2);
        const auto rr1 = exaktesRadiusQuadrat(kugel1);
        const auto rr2 = exaktesRadiusQuadrat(kugel2);
        if (q1 && q2 && rr1 && rr2)
            ebene = exakteEbene(exaktR3::mal(2, exaktR3::differenz(*q2, *q1)),
                                exaktR3::skalar(*q2, *q2) + (*rr1 - *rr2 - exaktR3::skalar(*q1, *q1)));
    }
    const auto z = [](long double x) { return floatToDezimalStr(x); };
    zeileAnfuegen("Löst man in der Mittelpunktsform der beiden Kugelgleichungen die Klammern auf und "
                  "subtrahiert die beiden Gleichungen voneinander, so erhält man:");
    // The terms before the last equals sign come from the long double values, while the constant
    // after it is read from ebene and therefore shows the exact result where there is one.
    zeileAnfuegen("2*(x;y;z)*("s + vektorToStr(m2, 2) + " - " + vektorToStr(m1, 2) + ") = " + z(r1) +
                  "^2 - " + z(r2) + "^2 - " + z(betrag1) + " + " + z(betrag2) + " = " + z(ebene.d));
    zeileAnfuegen("wobei die beiden Summanden vor dem letzten Gleichheitszeichen die Länge der "
                  "Mittelpunktsvektoren sind.");
    zeileAnfuegen("Dies ist die Koordinatenform einer Ebene mit den Koeffizienten a = "s + z(ebene.a) +
                  ", b = " + z(ebene.b) + ", c = " + z(ebene.c) + " und d = " + z(ebene.d));
    zeileAnfuegen("Diese Ebene steht senkrecht auf der Verbindungsstrecke der beiden Mittelpunkte.");
    return ebene;
}

// Settles the position first, then replaces the second sphere by the plane from
// schnittEbeneVonKugeln and cuts that plane with the first sphere. For centres (0,0,0) and (6,0,0)
// with radii 5 the plane is x = 3 and the circle has centre (3,0,0) and radius sqrt(25 - 9) = 4.
// For touching spheres the plane is tangent, and the circle shrinks to the touching point with
// radius 0.
TKreisR3 TEuklidGeoR3::schnittZweiKugeln(const TKugel& kugel1, const TKugel& kugel2,
                                         TLageZweiKreise& lageZweiKugeln)
{
    using L = TLageZweiKreise;
    naechster("Bestimmung des Schnitts zweier Kugeln");
    zeileAnfuegen("Zunächst wird die Lage der beiden Kugeln zueinander untersucht.");
    lageZweiKugeln = lageKugeln(kugel1, kugel2);
    // Only these three positions go on to a cut. For the others lageZweiKugeln is already set when
    // the default circle is returned, so a caller must read the position before using the circle.
    if (lageZweiKugeln != L::beruehrenSichInnen && lageZweiKugeln != L::kreiseSchneidenSich &&
        lageZweiKugeln != L::beruehrenSichAussen)
        return {};
    zeileAnfuegen("Nun wird der Schnitt der beiden Kugeln bestimmt.");
    // A point on one sphere and on this plane also satisfies the equation of the other sphere,
    // because the plane is the difference of the two. Cutting the plane with the first sphere
    // alone is therefore enough.
    const TEbeneInKoordinaten ebene = schnittEbeneVonKugeln(kugel1, kugel2);
    if (lageZweiKugeln == L::kreiseSchneidenSich) {
        zeileAnfuegen("Da die beiden Kugeln sich schneiden, haben sie einen Schnittkreis gemeinsam, "
                      "der in dieser Ebene liegt.");
        zeileAnfuegen("Berechnung des Kreismittelpunktes und des Kreisradius mithilfe dieser Ebene "
                      "und der 1. Kugel:");
    } else {
        zeileAnfuegen("Da die beiden Kugeln sich berühren, haben sie den Berührpunkt gemeinsam, der "
                      "in dieser Ebene liegt.");
        zeileAnfuegen("Berechnung des Berührpunktes mithilfe dieser Ebene und der 1. Kugel:");
    }
    // The position of the plane is only a local needed for the call. What the caller learns stays
    // the result of lageKugeln.
    TLageEbeneKugel lageEbeneKugel = TLageEbeneKugel::ebeneSchneidetKugel;
    return schnittEbeneKugel(ebene, kugel1, lageEbeneKugel);
}

// Puts o + t*u into |x - m|^2 = r^2 and solves t^2 + p*t + q = 0. For o = (-10,0,0), u = (1,0,0),
// m = (0,0,0) and r = 5, p is -20 and q is 75, so the discriminant is 100 - 75 = 25. The
// parameters are 15 and 5, the points (5,0,0) and (-5,0,0).
TPunktePaarR3 TEuklidGeoR3::schnittGeradeKugel(const TGeradeR3& gerade, const TKugel& kugel,
                                               TLageGeradeKreis& lageGeradeKugel)
{
    naechster("Berechnung des Schnitts zwischen einer Geraden und einer Kugel");
    const TVektorR3& o = gerade.ortsVektor;
    const TVektorR3& u = gerade.richtungsVektor;
    const TVektorR3& m = kugel.mittelpunkt;
    const long double r = kugel.radius;
    // With w = o - m the equation becomes |w + t*u|^2 = r^2. Dividing it by |u|^2 gives the p and
    // q below, so the direction need not have length 1.
    const TVektorR3 w = vektorDifferenz(o, m);
    const long double uu = skalarProdukt(u, u);
    const long double p = 2 * skalarProdukt(w, u) / uu;
    const long double q = (skalarProdukt(w, w) - r * r) / uu;
    long double diskriminante = p * p / 4 - q;
    zeileAnfuegen("Gerade: "s + geradeToStr(gerade, 't', 2) + "; Kugel; " + kugelToStr(kugel, 2));
    zeileAnfuegen("Die Parameterdarstellung der Geraden wird in die Kugelgleichung eingesetzt.");
    zeileAnfuegen("Man erhält: ("s + vektorToStr(o, 2) + "+t*" + vektorToStr(u, 2) + "-" +
                  vektorToStr(m, 2) + ")^2=" + floatToDezimalStr(r) + "^2");
    zeileAnfuegen("Nach Auflösen der Klammer erhält man eine quadratische Gleichung t²+p*t+q=0 mit p="s +
                  floatToDezimalStr(p) + " und q=" + floatToDezimalStr(q));
    // The sign of the discriminant decides: exactly for exact data (then
    // the discriminant is rounded once, and a touching point is exact),
    // else by core/nullRegel.h against the size of its terms.
    const auto qo = exakt(o);
    // Without an exact form for each of line point, direction, centre and squared radius, the sign
    // has to come from the error-carrying branch.
    const auto qu = exakt(u);
    const auto qm = exakt(m);
    const auto qr2 = exaktesRadiusQuadrat(kugel);
    std::optional<mpq_class> qt;
    if (qo && qu && qm && qr2 && !exaktR3::istNull(*qu)) {
        // A null direction has been kept out of this branch because quu is a divisor here, and a
        // rational division by zero is an arithmetic error in GMP instead of a NaN.
        const TExakterVektorR3 qw = exaktR3::differenz(*qo, *qm);
        const mpq_class quu = exaktR3::skalar(*qu, *qu);
        const mpq_class wu = exaktR3::skalar(qw, *qu);
        // This is p^2/4 - q over the common denominator |u|^4, rounded only at the end. For o =
        // (-10,5,0), u = (1,0,0), centre 0 and r = 5 the numerator is 100 - 1*(125 - 25) = 0, a
        // true touching point.
        diskriminante = gerundet((wu * wu - quu * (exaktR3::skalar(qw, qw) - *qr2)) / (quu * quu));
        // The exact value of -p/2, the parameter of the touching point when the discriminant is 0.
        // It also marks that the exact branch was taken.
        qt = -wu / quu;
    } else {
        // (w*u)^2 - |u|^2*(|w|^2 - r^2), the discriminant times |u|^4 > 0,
        // with the rounding each number carries (core/nullRegel.h; w = o - m
        // carrying the rounding of both positions). Its sign decides; where
        // the rounded discriminant has the other sign, its value is taken
        // from this form.
        using fehlerR3::gerundet;
        const fehlerR3::TVektorF wf = fehlerR3::differenz(o, m);
        // Inside this block gerundet is the name brought in from fehlerR3 and takes a vector; the
        // call in the exact branch takes an mpq_class.
        const fehlerR3::TVektorF uf = gerundet(u);
        const nullRegel::TFehler wu = fehlerR3::skalar(wf, uf);
        const nullRegel::TFehler uuf = fehlerR3::laengeQuadrat(uf);
        const nullRegel::TFehler rf = nullRegel::gerundet(r);
        const nullRegel::TFehler d = wu * wu - uuf * (fehlerR3::laengeQuadrat(wf) - rf * rf);
        const int vorzeichen = nullRegel::vorzeichen(d);
        // This test has to come first, since the last case divides by the square of uuf.wert.
        if (nullRegel::istNull(uuf)) {
            // A null direction: no quadratic equation (the NaN stays).
        } else if (vorzeichen == 0)
            diskriminante = 0;
        else if ((vorzeichen > 0) != (diskriminante > 0))
            diskriminante = d.wert / (uuf.wert * uuf.wert);
    }
    // A null direction (a segment whose ends coincide) leaves no number:
    // no solution rather than points made of NaN.
    if (!(diskriminante >= 0)) {
        // The condition is written as a negated >= because a NaN fails every comparison: a plain <
        // 0 would let it through to the square root.
        lageGeradeKugel = TLageGeradeKreis::passante;
        zeileAnfuegen("Da die Diskriminante dieser quadratischen Gleichung negativ ist, gibt es für t "
                      "keine Lösung, d.h. die Gerade läuft an der Kugel vorbei.");
        return {};
    }
    const long double wurzel = std::sqrt(diskriminante);
    // t1 takes the positive root, so t1 >= t2 and punkt1 is the point further along the direction.
    // schnittHalbGeradeKugel relies on this order when it assigns signs to punkt1 and punkt2.
    const long double t1 = -p / 2 + wurzel;
    const long double t2 = -p / 2 - wurzel;
    TPunktePaarR3 schnitt{punktAufGerade(gerade, t1), punktAufGerade(gerade, t2)};
    if (qt && diskriminante == 0) {
        // For exact data the touching point is worked out in rationals from qt, so the rounding in
        // p does not move it. Both entries get the same value.
        const TVektorR3 b = exakterVektor(exaktR3::summe(*qo, exaktR3::mal(*qt, *qu)));
        schnitt = {b, b};
    }
    if (diskriminante > 0) {
        lageGeradeKugel = TLageGeradeKreis::sekante;
        zeileAnfuegen("Da die Diskriminante dieser quadratischen Gleichung positiv ist, gibt es für t "
                      "zwei Lösungen, d.h. die Gerade schneidet die Kugel.");
        zeileAnfuegen("Aus t="s + floatToDezimalStr(t1) + " folgt für den Schnittpunkt S1=" +
                      vektorToStr(schnitt.punkt1, 2));
        zeileAnfuegen("Aus t="s + floatToDezimalStr(t2) + " folgt für den Schnittpunkt S2=" +
                      vektorToStr(schnitt.punkt2, 2));
    } else {
        // Only a discriminant equal to 0 gets here, as negative values and NaN have already
        // returned. The root is then 0 and both parameters equal -p/2.
        lageGeradeKugel = TLageGeradeKreis::tangente;
        zeileAnfuegen("Da die Diskriminante dieser quadratischen Gleichung den Wert 0 hat, gibt es für "
                      "t nur eine Lösung, d.h. die Gerade berührt die Kugel.");
        zeileAnfuegen("Da t="s + floatToDezimalStr(-p / 2) + " folgt für den Berührpunkt B=" +
                      vektorToStr(schnitt.punkt1, 2));
    }
    return schnitt;
}

// Cuts the full line with the sphere and then sorts its points by whether their parameter is
// positive, zero or negative; the ray is the part with t >= 0. When the result is
// liegtImKugelAeusseren the pair may still hold points of the line that are not on the ray, so the
// position must be read first.
TPunktePaarR3 TEuklidGeoR3::schnittHalbGeradeKugel(const TGeradeR3& halbgerade, const TKugel& kugel,
                                                   TLageKugelHalbgerade& lageKugelHalbgerade)
{
    using L = TLageKugelHalbgerade;
    naechster("Schnitt zwischen eine Halbgeraden und einer Kugel");
    zeileAnfuegen("Die Halbgerade wird zu einer Geraden ergänzt und deren Schnitt mit der Kugel "
                  "bestimmt.");
    TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
    TPunktePaarR3 schnitt = schnittGeradeKugel(halbgerade, kugel, lageGerade);
    const TVektorR3& a = halbgerade.ortsVektor;
    // Exact data: the signs of the parameters t1 >= t2 of the two crossing
    // points (punkt1, punkt2) follow from their product, the power of the
    // start point, and their sum, so a start a hair off the sphere is
    // neither taken onto it nor compared with rounded crossing points.
    std::optional<std::array<int, 2>> vorzeichen;
    {
        // The conditions match those of the exact branch in schnittGeradeKugel, so the signs exist
        // exactly when the line's own position was also decided in rationals.
        const auto qo = exakt(a);
        const auto qu = exakt(halbgerade.richtungsVektor);
        const auto qm = exakt(kugel.mittelpunkt);
        const auto qr2 = exaktesRadiusQuadrat(kugel);
        if (qo && qu && qm && qr2 && !exaktR3::istNull(*qu)) {
            const TExakterVektorR3 qw = exaktR3::differenz(*qo, *qm);
            // The product of the roots is (|w|^2 - r^2)/|u|^2 and their sum is -2*(w*u)/|u|^2.
            // Only the signs matter, so the positive divisor |u|^2 and the factor 2 are left out.
            const int produkt = sgn(exaktR3::skalar(qw, qw) - *qr2);
            const int summe = -sgn(exaktR3::skalar(qw, *qu));
            // With direction (1,0,0), centre 0 and r = 5, a start at (0,0,0) has a negative
            // product and gives {1, -1}; (-5,0,0) gives {1, 0}, (5,0,0) gives {0, -1}. From
            // (-10,0,0) the product is 75 and the sum 20, so both signs are 1. A positive product
            // with sum 0 has no real roots; the line is then a passante and the signs are not
            // read.
            if (produkt < 0)
                vorzeichen = std::array<int, 2>{1, -1};
            else if (produkt == 0)
                vorzeichen = summe > 0 ? std::array<int, 2>{1, 0}
                             : summe < 0 ? std::array<int, 2>{0, -1}
                                         : std::array<int, 2>{0, 0};
            else
                vorzeichen = std::array<int, 2>{summe, summe};
        }
    }
    // Crossing point i (0: punkt1, 1: punkt2) of the line: on the ray, and
    // the ray's start.
    const auto aufHalbgerade = [&](const TVektorR3& p, int i) {
        // The index picks the sign belonging to the point, so it must match the point passed in.
        // The point itself is used only when there are no exact signs.
        if (vorzeichen)
            return (*vorzeichen)[static_cast<std::size_t>(i)] >= 0;
        return lagePunktHalbgerade(p, halbgerade) == TPunktLage::liegtAuf;
    };
    const auto istAnfang = [&](const TVektorR3& p, int i) {
        // Parameter 0 is the start point, so a sign of 0 replaces the comparison of coordinates.
        if (vorzeichen)
            return (*vorzeichen)[static_cast<std::size_t>(i)] == 0;
        return sindIdentisch(p, a);
    };
    const char* aussen = "Da keiner der beiden Schnittpunkte auf der Halbgeraden liegt, liegt die "
                         "Halbgerade vollständig im Äußeren der Kugel.";
    switch (lageGerade) {
    case TLageGeradeKreis::passante:
        lageKugelHalbgerade = L::liegtImKugelAeusseren;
        zeileAnfuegen("Da die Gerade Passante ist, liegt die Halbgerade vollständig im Äußeren der "
                      "Kugel.");
        break;
    case TLageGeradeKreis::tangente:
        zeileAnfuegen("Die Gerade ist Tangente an die Kugel. Nun muss noch die Lage des Berührpunktes "s +
                      vektorToStr(schnitt.punkt1) + " bzgl. der Halbgeraden untersucht werden.");
        // Index 0 is enough because a double root has the same sign in both entries. The question
        // whether the point is on the ray comes before the one about the start, so that the last
        // case means a touching point beyond the start.
        if (!aufHalbgerade(schnitt.punkt1, 0)) {
            lageKugelHalbgerade = L::liegtImKugelAeusseren;
            zeileAnfuegen("Da der Berührpunkt nicht auf der Halbgeraden liegt, liegt die Halbgerade "
                          "vollständig im Äußeren der Kugel.");
        } else if (istAnfang(schnitt.punkt1, 0)) {
            lageKugelHalbgerade = L::beruehrtKugel;
            zeileAnfuegen("Da der Berührpunkt mit dem Anfangspunkt der Halbgeraden übereinstimmt, "
                          "berührt die Halbgerade die Kugel in diesem Punkt.");
        } else {
            lageKugelHalbgerade = L::istTangenteAnKugel;
            zeileAnfuegen("Da der Berührpunkt auf der Halbgeraden liegt, ist die Halbgerade Tangente "
                          "an die Kugel.");
        }
        break;
    case TLageGeradeKreis::sekante: {
        zeileAnfuegen("Da die Gerade die Kugel zweimal schneidet, muss die Lage der Schnittpunkte "
                      "bzgl. der Halbgeraden untersucht werden.");
        // Copies, because the branches below overwrite schnitt while the points are still needed
        // in the order the line gave them.
        const TVektorR3 s1 = schnitt.punkt1;
        const TVektorR3 s2 = schnitt.punkt2;
        const bool auf1 = aufHalbgerade(s1, 0);
        const bool auf2 = aufHalbgerade(s2, 1);
        const auto beruehrtImAnfang = [&](const TVektorR3& s) {
            lageKugelHalbgerade = L::schneidetKugelEinmalUndBeruehrt;
            zeileAnfuegen("Beide Schnittpunkte liegen auf der Halbgeraden. Der Schnittpunkt "s +
                          vektorToStr(s) +
                          " ist mit dem Anfangspunkt der Halbgeraden identisch. Daher schneidet die "
                          "Halbgerade die Kugel und berührt sie in ihrem Anfangspunkt.");
        };
        if (auf1 && auf2) {
            // Exact signs never lead here: for a secant, a 0 for punkt1 comes with -1 for punkt2.
            // The case can arise only from lagePunktHalbgerade and sindIdentisch, and the pair is
            // swapped so that punkt2 is the start in both variants.
            if (istAnfang(s1, 0)) {
                beruehrtImAnfang(s1);
                // punkt1 the other crossing, punkt2 the start point.
                schnitt = {s2, s1};
            } else if (istAnfang(s2, 1)) {
                // Here the pair already has the other crossing first and the start second, so it
                // stays as it is.
                beruehrtImAnfang(s2);
            } else {
                lageKugelHalbgerade = L::schneidetKugelZweimal;
                zeileAnfuegen("Da beide Schnittpunkte auf der Halbgeraden liegen, schneidet die "
                              "Halbgerade die Kugel zweimal.");
            }
        } else if (auf1 || auf2) {
            // s is the crossing on the ray and t the one behind its start. Only s is returned, in
            // both entries.
            const TVektorR3 s = auf1 ? s1 : s2;
            const TVektorR3 t = auf1 ? s2 : s1;
            schnitt = {s, s};
            // The index has to follow the choice of s. A start at (5,0,0) with direction (1,0,0)
            // on a sphere of radius 5 around 0 has signs {0, -1}: the ray leaves the sphere at
            // once and has only its start in common with it. A start inside has {1, -1} and goes
            // to the other branch.
            if (istAnfang(s, auf1 ? 0 : 1)) {
                lageKugelHalbgerade = L::beruehrtKugel;
                zeileAnfuegen("Der Schnittpunkt "s + vektorToStr(t) +
                              " liegt nicht auf der Halbgeraden. Der Schnittpunkt " + vektorToStr(s) +
                              " ist mit dem Anfangspunkt der Halbgeraden identisch. " +
                              "Daher berührt die Halbgerade die Kugel mit ihrem Anfangspunkt.");
            } else {
                lageKugelHalbgerade = L::schneidetKugelEinmal;
                zeileAnfuegen("Nur der Schnittpunkt "s + vektorToStr(s) +
                              " liegt auf der Halbgeraden. " +
                              "Daher schneidet die Halbgerade die Kugel nur in diesem Punkt.");
            }
        } else {
            lageKugelHalbgerade = L::liegtImKugelAeusseren;
            zeileAnfuegen(aussen);
        }
        break;
    }
    }
    return schnitt;
}

// Classifies both ends against the sphere first and cuts the carrier line only where an end lies
// outside, since the other cases follow from the ends alone. Each branch sets the position and the
// closing sentence; ergebnis is filled only where there are common points.
TPunktePaarR3 TEuklidGeoR3::schnittStreckeKugel(const TPunktePaarR3& strecke, const TKugel& kugel,
                                                TLageStreckeKreis& lageStreckeKugel)
{
    using L = TLageStreckeKreis;
    const TVektorR3& p1 = strecke.punkt1;
    const TVektorR3& p2 = strecke.punkt2;
    naechster("Bestimmung des Schnitts zwischen einer Strecke und einer Kugel");
    zeileAnfuegen("Um die Lage der Streckenendpunkte bzgl. der Kugel zu bestimmen, wird jeweils ihr "
                  "Abstand vom Kugelmittelpunkt bestimmt.");
    zeileAnfuegen("Abstand des Streckenendpunktes "s + vektorToStr(p1) + " vom Kugelmittelpunkt:");
    const TPunktLage lage1 = lagePunktKugel(p1, kugel);
    zeileAnfuegen("Abstand des Streckenendpunktes "s + vektorToStr(p2) + " vom Kugelmittelpunkt:");
    const TPunktLage lage2 = lagePunktKugel(p2, kugel);

    // The cut of the carrier line; its position and points.
    TLageGeradeKreis lageGerade = TLageGeradeKreis::passante;
    TPunktePaarR3 s;
    // Fills s and lageGerade by reference. Until it has run, lageGerade is passante and s holds no
    // crossing points, so each branch that reads them calls this first.
    const auto geradenSchnitt = [&] {
        zeileAnfuegen("Bestimmung einer Geraden durch die beiden Streckenendpunkte");
        const TGeradeR3 g = erzeugeGerade(p1, p2);
        zeileAnfuegen("Ergebnis: "s + geradeToStr(g, 't', 2));
        s = schnittGeradeKugel(g, kugel, lageGerade);
    };
    const auto aufStrecke = [&](const TVektorR3& p) {
        return lagePunktStrecke(p, strecke) == TPunktLage::liegtAuf;
    };
    constexpr TPunktLage innen = TPunktLage::liegtInnen;
    constexpr TPunktLage auf = TPunktLage::liegtAuf;
    constexpr TPunktLage aussen = TPunktLage::liegtAussen;

    TPunktePaarR3 ergebnis;
    std::string schluss;
    if (lage1 == innen && lage2 == innen) {
        // A ball is convex, so two inner ends keep the whole segment inside and no line has to be
        // cut.
        lageStreckeKugel = L::innerhalb;
        schluss = "Da P1 und P2 innerhalb der Kugel liegen, liegt die gesamte Strecke innerhalb der "
                  "Kugel.";
    } else if (lage1 == innen && lage2 == auf) {
        lageStreckeKugel = L::schneidetEinmalInnen;
        // The end on the sphere is itself the common point and is returned as given, without the
        // rounding of a computed crossing.
        ergebnis = {p2, p2};
        schluss = "Da P1 innerhalb und P2 auf der Kugel liegt, liegt die Strecke bis auf P2 innerhalb "
                  "der Kugel.";
    } else if (lage1 == auf && lage2 == innen) {
        lageStreckeKugel = L::schneidetEinmalInnen;
        ergebnis = {p1, p1};
        schluss = "Da P1 auf der Kugel und P2 innerhalb liegt, liegt die Strecke bis auf P1 innerhalb "
                  "der Kugel.";
    } else if (lage1 == auf && lage2 == auf) {
        // The line meets the sphere in no more than two points, and the two ends are already those
        // points.
        lageStreckeKugel = L::istSehne;
        ergebnis = strecke;
        schluss = "Da P1 und P2 auf der Kugel liegen, ist die Strecke P1P2 Sehne der Kugel.";
    } else if ((lage1 == innen && lage2 == aussen) || (lage1 == aussen && lage2 == innen)) {
        zeileAnfuegen(lage1 == innen ? "Da P1 innerhalb und P2 außerhalb der Kugel liegt, hat die "
                                       "Strecke einen Punkt mit der Kugel gemeinsam."
                                     : "Da P1 außerhalb und P2 innerhalb der Kugel liegt, hat die "
                                       "Strecke einen Punkt mit der Kugel gemeinsam.");
        geradenSchnitt();
        lageStreckeKugel = L::schneidetEinmal;
        // Between an inner and an outer end there is exactly one crossing, so if punkt1 is not on
        // the segment it must be punkt2, and no second test is made. From (0,0,0) to (10,0,0) with
        // r = 5 around 0 the line crosses at x = 5 and x = -5, and only x = 5 lies on the segment.
        const TVektorR3 punkt = aufStrecke(s.punkt1) ? s.punkt1 : s.punkt2;
        ergebnis = {punkt, punkt};
        schluss = "Der Schnittpunkt "s + vektorToStr(punkt, 2) + " liegt auf der Strecke, " +
                  "also ist dies der Schnittpunkt der Strecke mit der Kugel.";
    } else if (lage1 == aussen && lage2 == aussen) {
        zeileAnfuegen("P1 und P2 liegen außerhalb der Kugel.");
        geradenSchnitt();
        const std::string anfang = "Da P1 und P2 außerhalb der Kugel liegen, ";
        if (lageGerade == TLageGeradeKreis::passante) {
            lageStreckeKugel = L::ausserhalb;
            schluss = anfang + "und die Verbindungsgerade an der Kugel vorbei läuft, liegt die gesamte "
                               "Strecke außerhalb der Kugel.";
        } else if (lageGerade == TLageGeradeKreis::tangente) {
            const std::string beruehrt =
                anfang + "die Verbindungsgerade die Kugel berührt und der Berührpunkt (Gerade/Kugel) " +
                vektorToStr(s.punkt1, 2);
            // The line touches at one point, but that point can lie beyond either end, so it still
            // has to be tested against the segment.
            if (aufStrecke(s.punkt1)) {
                lageStreckeKugel = L::beruehrt;
                ergebnis = {s.punkt1, s.punkt1};
                schluss = beruehrt + " auf der Strecke liegt, " + "berührt die Strecke die Kugel.";
            } else {
                lageStreckeKugel = L::ausserhalb;
                schluss = beruehrt + " nicht auf der Strecke liegt, " +
                          "liegt die Strecke außerhalb der Kugel.";
            }
        } else {
            const std::string schneidet =
                anfang + "die Verbindungsgerade die Kugel zweimal schneidet und ein Schnittpunkt "
                         "(Gerade/Kugel) - z.B. " +
                vektorToStr(s.punkt1, 2);
            // With both ends outside, the segment holds either both crossings or neither, so
            // testing punkt1 decides for both. For r = 5 around 0, the segment from x = -10 to x =
            // 10 on the x-axis contains 5 and -5, while the one from 6 to 10 contains neither.
            if (aufStrecke(s.punkt1)) {
                lageStreckeKugel = L::schneidetZweimal;
                ergebnis = s;
                schluss = schneidet + " - auf der Strecke liegt, " +
                          "schneidet die Strecke zweimal die Kugel (in den Schnittpunkten der "
                          "Geraden).";
            } else {
                lageStreckeKugel = L::ausserhalb;
                schluss = schneidet + " - nicht auf der Strecke liegt, " +
                          "liegt die Strecke außerhalb der Kugel.";
            }
        }
    } else {
        // One end on the sphere, the other outside.
        const bool p1Auf = lage1 == auf;
        zeileAnfuegen(p1Auf ? "Da P1 auf der Kugel und P2 außerhalb der Kugel liegt, liegt die "
                              "Strecke bis auf P1 außerhalb der Kugel."
                            : "Da P1 außerhalb der Kugel und P2 auf der Kugel liegt, liegt die "
                              "Strecke bis auf P2 außerhalb der Kugel.");
        zeileAnfuegen(p1Auf ? "Es wird nun noch überprüft, ob die Strecke die Kugel im Punkt P1 "
                              "berührt."
                            : "Es wird nun noch überprüft, ob die Strecke die Kugel im Punkt P2 "
                              "berührt.");
        // The positions of the ends do not tell whether the segment only touches, leaves the
        // sphere, or runs through it to the far side; the line's position and its crossings do.
        geradenSchnitt();
        const std::string name = p1Auf ? "P1" : "P2";
        if (lageGerade == TLageGeradeKreis::tangente) {
            lageStreckeKugel = L::beruehrtMitEckpunkt;
            ergebnis = {s.punkt1, s.punkt1};
            schluss = "Da die Gerade Tangente ist, berührt die Strecke die Kugel im Punkte " + name +
                      ".";
        } else if (lageGerade == TLageGeradeKreis::sekante && aufStrecke(s.punkt1) &&
                   aufStrecke(s.punkt2)) {
            // The segment passes through the ball, as from (-5,0,0) to (10,0,0) with r = 5 around
            // 0: it starts on the sphere and leaves it at (5,0,0).
            zeileAnfuegen("Die Gerade ist keine Tangente und beide Schnittpunkte liegen auf der "
                          "Strecke.");
            lageStreckeKugel = L::schneidetZweimal;
            ergebnis = s;
            schluss = "Also sind die Schnittpunkte mit der Kugel sind "s + vektorToStr(s.punkt1, 2) +
                      " und " + vektorToStr(s.punkt2, 2) + ".";
        } else {
            // The end found on the sphere is returned as given instead of the computed crossing.
            // This branch also takes a line judged to be a passante, because the end has already
            // been placed on the sphere.
            lageStreckeKugel = L::schneidetEinmalAussen;
            const TVektorR3& ende = p1Auf ? p1 : p2;
            ergebnis = {ende, ende};
            schluss = "Da die Gerade keine Tangente ist, "s +
                      "schneidet die Strecke die Kugel im Punkte " + name + ".";
        }
    }
    // Written last so that the conclusion follows the steps of the line cut, which add their own
    // text in between.
    zeileAnfuegen(schluss);
    return ergebnis;
}

// Drops the perpendicular from the centre onto the plane and compares the foot's distance a with
// the radius. The overloads for the other two plane forms end here too. For the plane x = 3 and a
// sphere of radius 5 around 0, the foot is (3,0,0), a is 3 and the circle's radius is sqrt(25 - 9)
// = 4.
TKreisR3 TEuklidGeoR3::schnittEbeneKugel(const TEbeneR3& ebene, const TKugel& kugel,
                                         TLageEbeneKugel& lageEbeneKugel)
{
    using L = TLageEbeneKugel;
    const TVektorR3& m = kugel.mittelpunkt;
    const long double r = kugel.radius;
    naechster("Bestimmung des Schnitts zwischen einer Ebene in Parameterform und einer Kugel");
    zeileAnfuegen("Es wird die Gerade bestimmt, die senkrecht auf der Ebene steht und durch den "
                  "Kugelmittelpunkt verläuft.");
    zeileAnfuegen("Ortsvektor der Geraden ist "s + vektorToStr(m, 2));
    zeileAnfuegen("Der Richtungsvektor n der Geraden ist ein Normalenvektor der Ebene. Dieser ergibt "
                  "sich als Vektorprodukt der Richtungsvektoren der Ebene.");
    zeileAnfuegen("Ergebnis: n="s + vektorToStr(normalenVektor(ebene), 2));
    zeileAnfuegen("Es wird der Schnittpunkt s zwischen dieser Geraden und der Ebene bestimmt.");
    // The circle starts with the foot as centre and radius 0, and only the cutting case changes
    // the radius. A tangent plane thus returns its touching point, but a plane that misses also
    // returns the foot with radius 0, so lageEbeneKugel must be read to tell them apart.
    TKreisR3 kreis{ebene, lotGerade(m, ebene).ortsVektor, 0};
    zeileAnfuegen("Ergebnis: s="s + vektorToStr(kreis.mittelpunkt, 2));
    zeileAnfuegen("Berechnung des Abstandes a des Schnittpunktes vom Kugelmittelpunkt:");
    const long double a = abstandOhneText(kreis.mittelpunkt, m);
    zeileAnfuegen("Der Abstand beträgt "s + floatToDezimalStr(a));
    // For exact data the section circle carries the exact square of its
    // radius, r^2 - |SM|^2, and the distance of a plane that misses is
    // |SM| - r from exact squares.
    std::optional<mpq_class> aa;
    const auto qr2 = exaktesRadiusQuadrat(kugel);
    {
        const auto qs = exakt(kreis.mittelpunkt);
        const auto qm = exakt(m);
        // aa is set only when qr2 is present as well, which is why the code below may read *qr2
        // after testing aa alone.
        if (qs && qm && qr2) {
            const TExakterVektorR3 sm = exaktR3::differenz(*qs, *qm);
            aa = exaktR3::skalar(sm, sm);
        }
    }
    // The position comes from vergleicheAbstand and not from comparing the rounded a with r, so
    // the text, the radius and the reported position all follow one decision.
    switch (vergleicheAbstand(kreis.mittelpunkt, m, kugel)) {
    case -1:
        lageEbeneKugel = L::ebeneSchneidetKugel;
        // The rounded radius by Pythagoras serves as the fallback; with exact squares
        // mitRadiusQuadrat replaces the circle. Both must happen before the text below, which
        // prints kreis.radius.
        kreis.radius = std::sqrt(r * r - a * a);
        if (aa)
            kreis = mitRadiusQuadrat(kreis, *qr2 - *aa);
        zeileAnfuegen("Da der Abstand des Schnittpunktes vom Kugelmittelpunkt kleiner als der "
                      "Kugelradius ist, liegt der Schnittpunkt innerhalb der Kugel.");
        zeileAnfuegen("Also schneiden sich Ebene und Kugel in einem Kreis.");
        zeileAnfuegen("Der Schnittpunkt ist der Mittelpunkt dieses Kreises.");
        zeileAnfuegen("Der Radius dieses Kreises berechnet sich nach dem Satz des Pythagoras wie "
                      "folgt:");
        zeileAnfuegen("Radius = sqrt(Kugelradius^2 - a^2) = sqrt("s + floatToDezimalStr(r) + "^2 - " +
                      floatToDezimalStr(a) + "^2) = " + floatToDezimalStr(kreis.radius));
        break;
    case 0:
        lageEbeneKugel = L::ebeneBeruehrtKugel;
        zeileAnfuegen("Da der Abstand des Schnittpunktes vom Kugelmittelpunkt gleich dem Kugelradius "
                      "ist, liegt der Schnittpunkt auf der Kugel.");
        zeileAnfuegen("Also berühren sich Ebene und Kugel in diesem Punkt.");
        zeileAnfuegen("Der Abstand der Ebene von der Kugel ist folglich 0.");
        break;
    default:
        lageEbeneKugel = L::ebeneSchneidetKugelNicht;
        zeileAnfuegen("Da der Abstand des Schnittpunktes vom Kugelmittelpunkt größer als der "
                      "Kugelradius ist, liegt der Schnittpunkt außerhalb der Kugel.");
        zeileAnfuegen("Also schneiden sich Kugel und Ebene nicht.");
        zeileAnfuegen("Der Abstand der Ebene von der Kugel ergibt sich als Differenz zwischen diesem "
                      "Abstand und dem Kugelradius.");
        // Both forms give |SM| - r, the first from the squares: for a = 7 and r = 5 they are 49
        // and 25, and the result is 2.
        zeileAnfuegen("Ergebnis: "s + floatToDezimalStr(aa ? wurzelDifferenz(*aa, *qr2) : a - r));
        break;
    }
    return kreis;
}

// Converts the plane and hands over to the overload for the parameter form. For an invalid plane
// lageEbeneKugel is left untouched, so the caller should give it a value beforehand, as
// schnittZweiKugeln does.
TKreisR3 TEuklidGeoR3::schnittEbeneKugel(const TEbeneInKoordinaten& ebene, const TKugel& kugel,
                                         TLageEbeneKugel& lageEbeneKugel)
{
    // An invalid plane (error 2) gives no circle rather than one computed
    // from the null plane.
    if (!istEbene(ebene))
        return {};
    naechster("Bestimmung des Schnitts zwischen einer Ebene in Koordinatenform und einer Kugel");
    zeileAnfuegen("Zunächst wird die Koordinatenform "s + ebeneToStr(ebene, 2) +
                  " in die Parameterform umgewandelt.");
    // The circle takes its plane from this converted form, so its plane is in parameter form
    // whichever overload was called.
    const TEbeneR3 parameterForm = ebeneInKoordinatenToEbeneR3(ebene);
    zeileAnfuegen("Ergebnis: "s + ebeneToStr(parameterForm, 's', 't', 2));
    return schnittEbeneKugel(parameterForm, kugel, lageEbeneKugel);
}

TKreisR3 TEuklidGeoR3::schnittEbeneKugel(const TEbeneInHesseForm& ebene, const TKugel& kugel,
                                         TLageEbeneKugel& lageEbeneKugel)
{
    // As with the coordinate form, a plane that fails the test returns a default circle before any
    // text of this method is written, and lageEbeneKugel keeps the caller's value.
    if (!istEbeneInHesseForm(ebene))
        return {};
    naechster("Bestimmung des Schnitts zwischen einer Ebene in Hesseform und einer Kugel");
    zeileAnfuegen("Zunächst wird die Hesseform "s + ebeneToStr(ebene, 2) +
                  " in die Parameterform umgewandelt.");
    const TEbeneR3 parameterForm = ebeneInHesseFormToEbeneR3(ebene);
    zeileAnfuegen("Ergebnis: "s + ebeneToStr(parameterForm, 's', 't', 2));
    return schnittEbeneKugel(parameterForm, kugel, lageEbeneKugel);
}
