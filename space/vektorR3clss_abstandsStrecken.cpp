// TEuklidGeoR3: the segments that realise the shortest distance between a
// point and a segment, a ray, a line, a circle or a sphere, and between a
// line or a plane and a sphere; with the distance, the position found on
// the way and the worked text. punkt1 is the end on the given point (on
// the line or in the plane for the sphere cuts); where the steps write no
// punkt2 it comes back zero-filled, and abstand and the position keep
// what the caller held where they are not written.

#include "space/vektorR3clss.h"

#include <cmath>
#include <optional>

#include "core/Utils.h"

using namespace std::string_literals;

// Sorts out the special cases first: p at an end, a segment shrunk to a point, then p beside the
// carrier line, where the foot decides, and finally p on that line, where the factor t decides.
// Each way out sets punktLage and abstand.
TPunktePaarR3 TEuklidGeoR3::abstandStrecke(const TVektorR3& p, const TPunktePaarR3& strecke,
                                           TPunktLage& punktLage, long double& abstand)
{
    naechster("Ermittlung der Abstandsstrecke zwischen einem Punkt und einer Strecke");
    // The text calls the given point P1 and the ends P2 and P3, hence the local names p2 and p3
    // for punkt1 and punkt2.
    const TVektorR3& p2 = strecke.punkt1;
    const TVektorR3& p3 = strecke.punkt2;
    TPunktePaarR3 ergebnis{p, {}};
    // Ends at P2 or P3 with the line that names it.
    const auto bisEndpunkt = [&](const TVektorR3& ende, const char* zeile) {
        // Also used with the foot of the perpendicular as end. The sentence is written before
        // abstandZweiPunkte so that it introduces that calculation. punktLage is not touched and
        // must be set before the call.
        ergebnis.punkt2 = ende;
        zeileAnfuegen(zeile);
        abstand = abstandZweiPunkte(p, ende);
        return ergebnis;
    };
    // Tested before the check for a null vector, so p on a shrunken segment still counts as lying
    // on it.
    if (sindIdentisch(p, p2) || sindIdentisch(p, p3)) {
        punktLage = TPunktLage::liegtAuf;
        zeileAnfuegen(sindIdentisch(p, p2) ? "Der Punkt P1 ist mit dem Streckenendpunkt P2 identisch."
                                           : "Der Punkt P1 ist mit dem Streckenendpunkt P3 identisch.");
        // The end point of the segment is returned, not p, and P2 takes precedence if both ends
        // match.
        ergebnis.punkt2 = sindIdentisch(p, p2) ? p2 : p3;
        abstand = 0;
        return ergebnis;
    }
    const TVektorR3 d1 = vektorDifferenz(p3, p2);
    // The steps below need a direction: they draw a line through P2 and P3 and divide by d1*d1.
    if (istNullVektor(d1)) {
        // A segment whose ends coincide is that point.
        punktLage = TPunktLage::liegtNichtAuf;
        zeileAnfuegen("Da die Streckenendpunkte P2 und P3 identisch sind, besteht die Strecke nur aus "
                      "dem Punkt P2.");
        return bisEndpunkt(p2, "Berechnung des Abstandes des Punktes P1 vom Streckenendpunkt P2:");
    }
    zeileAnfuegen("d1 = "s + vektorToStr(d1, 2) + " ist der Streckenvektor");
    const TVektorR3 d2 = vektorDifferenz(p, p2);
    zeileAnfuegen("d2 = "s + vektorToStr(d2, 2) + " ist der Vektor vom Streckenendpunkt P2 nach P1");
    // Yields whether P1 lies on the carrier line and the factor t in d2 = t*d1, which is 0 at P2
    // and 1 at P3.
    const TLageAufTraeger lage = lageAufStrecke(p2, p3, p);
    const long double t = lage.t;
    if (!lage.aufGerade) {
        punktLage = TPunktLage::liegtNichtAuf;
        zeileAnfuegen("Da die Vektoren d1 und d2 keine Vielfache voneinander sind, liegt der Punkt P1 "
                      "nicht auf der Strecke.");
        zeileAnfuegen("Um den Abstand zur Strecke zu berechnen, wird das Lot von P1 auf die Gerade "
                      "durch die Streckenendpunkte gefällt.");
        const TGeradeR3 g = erzeugeGerade(p2, p3);
        // Not const, because an exactly calculated foot replaces it below where the data allow.
        TVektorR3 fuss = lotStrecke(p, g).punkt2;
        // The foot lies on the carrier line by construction; whether it lies
        // on the segment is decided by its parameter along d1 (a test of
        // multiples would see a rounded foot beside the segment). For exact
        // data the parameter and the foot are exact.
        bool fussAufStrecke = false;
        const auto q2 = exakt(p2);
        const auto q3 = exakt(p3);
        const auto qp = exakt(p);
        // Filled only if both ends have an exact form; a filled qd therefore guarantees that q2
        // may be dereferenced as well.
        const std::optional<TExakterVektorR3> qd =
            q2 && q3 ? std::optional<TExakterVektorR3>(exaktR3::differenz(*q3, *q2)) : std::nullopt;
        // The null test guards the division by the square of qd.
        if (qd && qp && !exaktR3::istNull(*qd)) {
            // For P2 = (0,0,0), P3 = (4,0,0) and p = (1,3,0) this is 4/16 = 1/4, so the foot is
            // (1,0,0) and the distance 3. For p = (6,3,0) it is 24/16 = 3/2, and the foot lies
            // beyond P3.
            const mpq_class tFuss = exaktR3::skalar(exaktR3::differenz(*qp, *q2), *qd) / exaktR3::skalar(*qd, *qd);
            fuss = exakterVektor(exaktR3::summe(*q2, exaktR3::mal(tFuss, *qd)));
            fussAufStrecke = sgn(tFuss) >= 0 && tFuss <= 1;
        } else {
            // The foot's parameter (p - P2)*d1 / d1*d1, taken from the data
            // (not from the rounded foot): it carries the rounding of p, P2
            // and P3 (core/nullRegel.h), and a parameter within it is at the
            // end of its range.
            const fehlerR3::TVektorF df = fehlerR3::differenz(p3, p2);
            const nullRegel::TFehler tFuss =
                fehlerR3::skalar(fehlerR3::differenz(p, p2), df) / fehlerR3::laengeQuadrat(df);
            // Both ends of the range count as part of the segment. The 1 is entered with the error
            // 0, so the difference carries the error of tFuss alone.
            fussAufStrecke = nullRegel::vorzeichen(tFuss) >= 0 &&
                             nullRegel::vorzeichen(tFuss - nullRegel::TFehler{1, 0}) <= 0;
        }
        if (fussAufStrecke)
            return bisEndpunkt(fuss, "Da der Lotfußpunkt auf der Strecke liegt, ist der Abstand des "
                                     "Punktes P1 von der Strecke gleich der Länge des Lotes:");
        // With the foot outside, the end nearer to the foot is also nearer to P1, since the
        // squared distance is the squared perpendicular plus the squared way from the foot to the
        // end. In the example the foot (6,0,0) is 6 from P2 and 2 from P3, so P3 is chosen, at
        // sqrt(9+4).
        if (betrag(vektorDifferenz(p2, fuss)) >= betrag(vektorDifferenz(p3, fuss)))
            return bisEndpunkt(p3, "Da der Vektor vom Lotfußpunkt zum Streckenendpunkt P2 länger ist "
                                   "als der Vektor vom Lotfußpunkt zum Streckenendpunkt P3, ist der "
                                   "Abstand des Punktes P1 von der Strecke gleich dem Abstand des "
                                   "Punktes P1 vom Streckenendpunkt P3:");
        return bisEndpunkt(p2, "Da der Vektor vom Lotfußpunkt zum Streckenendpunkt P2 kürzer ist als "
                               "der Vektor vom Lotfußpunkt zum Streckenendpunkt P3, ist der Abstand "
                               "des Punktes P1 von der Strecke gleich dem Abstand des Punktes P1 vom "
                               "Streckenendpunkt P2:");
    }
    // From here on P1 lies on the carrier line and t alone decides.
    const std::string faktor = floatToDezimalStr(t);
    if (lage.abAnfang() && lage.bisEnde()) {
        punktLage = TPunktLage::liegtAuf;
        zeileAnfuegen("Da d2=t*d1 und der Faktor t (="s + faktor + ") eine Zahl zwischen 0 und 1 " +
                      "(einschließlich) ist, liegt der Punkt P1 auf der Strecke.");
        // P1 is its own nearest point, so the segment returned has length 0.
        ergebnis.punkt2 = p;
        abstand = 0;
        return ergebnis;
    }
    punktLage = TPunktLage::liegtNichtAuf;
    // Not both conditions hold any more, so a point that is not before P2 must be beyond P3. With
    // P2 = (0,0,0) and P3 = (4,0,0) the point (6,0,0) has t = 1.5 and distance 2 from P3; (-2,0,0)
    // has t = -0.5 and distance 2 from P2.
    if (lage.abAnfang()) {
        zeileAnfuegen("Zwar ist d2=t*d1, aber da der Faktor t (="s + faktor + ") größer als 1 ist, " +
                      "liegt der Punkt P1 auf der Verlängerung der Strecke über P3 hinaus.");
        return bisEndpunkt(p3, "Berechnung des Abstandes des Punktes P1 vom Streckenendpunkt P3:");
    }
    zeileAnfuegen("Zwar ist d2=t*d1, aber da der Faktor t (="s + faktor + ") negativ ist, " +
                  "liegt der Punkt P1 auf der Verlängerung der Strecke über P2 hinaus.");
    return bisEndpunkt(p2, "Berechnung des Abstandes des Punktes P1 vom Streckenendpunkt P2:");
}

TPunktePaarR3 TEuklidGeoR3::abstandStreckePunktHalbGerade(const TVektorR3& p,
                                                          const TGeradeR3& halbgerade,
                                                          TPunktLage& punktLage,
                                                          long double& abstand)
{
    // Drops the perpendicular onto the whole line and then asks whether the foot belongs to the
    // ray. If it does, the foot is the nearest point, otherwise the start of the ray is.
    naechster("Bestimmung der Abstandsstrecke zwischen einem Punkt und einer Halbgeraden");
    const TVektorR3& o = halbgerade.ortsVektor;
    const TVektorR3& u = halbgerade.richtungsVektor;
    // Handled first, because at the start point the vector w below would vanish and give no
    // direction to compare.
    if (sindIdentisch(p, o)) {
        punktLage = TPunktLage::liegtAuf;
        abstand = 0;
        zeileAnfuegen("Da der Vektor zum gegebenen Punkt P und der Ortsvektor der Halbgeraden "
                      "identisch sind, liegt P auf der Halbgeraden.");
        return {p, p};
    }
    zeileAnfuegen("Dazu wird vom gegebenen Punkt P das Lot auf die zur Halbgeraden gehörige Gerade "
                  "gefällt.");
    const TVektorR3 fuss = lotStrecke(p, halbgerade).punkt2;
    const TVektorR3 w = vektorDifferenz(fuss, o);
    const char* zumAnfang = "Die Abstandsstrecke ist die Strecke vom Punkt P zum Anfangspunkt der "
                            "Halbgeraden.";
    // Assumes the foot as the nearest point; it is replaced by the start point further down if the
    // foot lies before the ray.
    TPunktePaarR3 ergebnis{p, fuss};
    // The foot lies on the carrier line by construction: it lies on the ray
    // when w points along u (a test of multiples would see a rounded foot
    // beside the line).
    const bool fussAufHalbgerade = !istNullVektor(w) && skalarProdukt(w, u) > 0;
    // P coincides with its foot, so it lies on the carrier line and can only be on the ray or
    // before its start.
    if (sindIdentisch(p, fuss)) {
        if (fussAufHalbgerade) {
            punktLage = TPunktLage::liegtAuf;
            abstand = 0;
            zeileAnfuegen("Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der "
                          "Richtungsvektor der Halbgeraden gleichgerichtet sind und Lotanfangs- und "
                          "-endpunkt identisch sind, liegt der Punkt P auf der Halbgeraden.");
            return {p, p};
        }
        // liegtVor is reserved for points on the carrier line. With start (0,0,0) and u = (1,0,0)
        // the point (-2,0,0) gives w*u = -2 and the distance 2 from the start. A point beside the
        // line gets liegtNichtAuf even if its foot lies before the ray.
        punktLage = TPunktLage::liegtVor;
        zeileAnfuegen("Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der "
                      "Richtungsvektor der Halbgeraden entgegengesetzt gerichtet sind und "
                      "Lotanfangs- und -endpunkt identisch sind, liegt der Punkt P vor der "
                      "Halbgeraden.");
        zeileAnfuegen(zumAnfang);
        abstand = abstandOhneText(p, o);
        return {p, o};
    }
    punktLage = TPunktLage::liegtNichtAuf;
    zeileAnfuegen("Da Lotanfangs- und -endpunkt verschieden sind, liegt P nicht auf der Halbgeraden.");
    // Needs its own branch: w has no direction here, so fussAufHalbgerade is false for a null
    // vector and the last branch would speak of opposite directions.
    if (sindIdentisch(fuss, o)) {
        zeileAnfuegen("Der Lotendpunkt und der Anfangspunkt der Halbgeraden sind identisch. Daher ist "
                      "die Abstandsstrecke identisch mit dem Lot.");
    } else if (fussAufHalbgerade) {
        zeileAnfuegen("Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der "
                      "Richtungsvektor der Halbgeraden gleichgerichtet sind, liegt der Lotfußpunkt "
                      "auf der Halbgeraden.");
        zeileAnfuegen("Die Abstandsstrecke ist identisch mit dem Lot.");
    } else {
        // For p = (-3,4,0) on the same ray the foot (-3,0,0) lies before the start, so the segment
        // ends at (0,0,0) and measures 5. For p = (3,4,0) the foot (3,0,0) stays and the distance
        // is 4.
        ergebnis.punkt2 = o;
        zeileAnfuegen("Da der Vektor vom Anfangspunkt der Halbgeraden zum Lotfußpunkt und der "
                      "Richtungsvektor der Halbgeraden entgegengesetzt gerichtet sind, liegt der "
                      "Lotfußpunkt nicht auf der Halbgeraden.");
        zeileAnfuegen(zumAnfang);
    }
    // Measured last, once the second end is settled, and without text of its own.
    abstand = abstandOhneText(ergebnis.punkt1, ergebnis.punkt2);
    return ergebnis;
}

// Returns the perpendicular itself. Its length gives the distance, but whether the point lies on
// the line is decided by a separate position test.
TPunktePaarR3 TEuklidGeoR3::abstandStrecke(const TVektorR3& p, const TGeradeR3& gerade,
                                           TPunktLage& punktLage, long double& abstand)
{
    naechster("Bestimmung der Abstandsstrecke zwischen einem Punkt und einer Geraden");
    zeileAnfuegen("Dazu werden der Punkt und die Gerade betrachtet.");
    const TPunktePaarR3 lot = lotStrecke(p, gerade);
    zeileAnfuegen("Nun wird die Länge des Lotes mit den Endpunkten "s + vektorToStr(lot.punkt1, 2) +
                  " und " + vektorToStr(lot.punkt2) + " bestimmt.");
    abstand = abstandZweiPunkte(lot.punkt1, lot.punkt2);
    // The foot may be rounded, so a length of exactly 0 would be an unreliable sign. If the
    // direction is the null vector, the line consists of its position vector, and comparing the
    // two points replaces the test.
    const bool aufGerade = istNullVektor(gerade.richtungsVektor)
                               ? sindIdentisch(p, gerade.ortsVektor)
                               : lageAufTraeger(gerade.ortsVektor, gerade.richtungsVektor, p).aufGerade;
    if (aufGerade) {
        // Overrides a rounding remainder in the measured length, so that abstand agrees with
        // punktLage and with the sentence below.
        abstand = 0;
        punktLage = TPunktLage::liegtAuf;
        zeileAnfuegen("Da die Länge des Lotes 0 ist, liegt der Punkt auf der Geraden.");
    } else {
        punktLage = TPunktLage::liegtNichtAuf;
        zeileAnfuegen("Da die Länge des Lotes von 0 verschieden ist, liegt der Punkt nicht auf der "
                      "Geraden.");
    }
    return lot;
}

// Used where the centre is the point or foot in question, so that all points of the circle are
// equally near and any one will do. The caller's first line gives that reason.
TVektorR3 TEuklidGeoR3::beliebigerKreisPunkt(const TKreisR3& kreis, const char* ersteZeile)
{
    // The sum of two independent directions lies in the plane and cannot vanish, so it can be
    // normalised. Directions (1,0,0) and (0,1,0) with r = 5 give v of about (3.54, 3.54, 0).
    const TVektorR3 v = skalarMultiplikation(
        kreis.radius,
        normiert(vektorSumme(kreis.ebene.richtungsVektor1, kreis.ebene.richtungsVektor2)));
    zeileAnfuegen(ersteZeile);
    zeileAnfuegen("Dazu wird ein Richtungsvektor der Kreisebene normiert und mit dem Radius r "
                  "multipliziert: v="s +
                  vektorToStr(v, 2));
    zeileAnfuegen("Der Vektor zum Punkt A ergibt sich als Summe aus dem Vektor zum Kreismittelpunkt "
                  "und v.");
    return vektorSumme(kreis.mittelpunkt, v);
}

// If p lies in the plane of the circle, p itself shows the direction from the centre to the
// nearest point, otherwise its foot in the plane does. punkt2 is the circle point found; the
// distance is then refined from exact squares where possible.
TPunktePaarR3 TEuklidGeoR3::abstandStrecke(const TVektorR3& p, const TKreisR3& kreis,
                                           TPunktLage& punktLage, long double& abstand)
{
    naechster("Bestimmung der Abstandsstrecke zwischen einem Punkt und einem Kreis");
    zeileAnfuegen("Dazu werden der Punkt und die Kreisebene betrachtet.");
    // Called for its worked steps; the returned distance is dropped, and the position is decided
    // by the quiet test below.
    abstandPunktEbene(p, kreis.ebene);
    const TVektorR3& m = kreis.mittelpunkt;
    const long double r = kreis.radius;
    TPunktePaarR3 ergebnis{p, {}};
    zeileAnfuegen("");
    // The point A of the circle in the direction from M towards q.
    const auto inRichtung = [&](const TVektorR3& q) {
        // q must differ from the centre, otherwise there is no direction to normalise, and it must
        // lie in the plane for the result to be on the circle. With M = (0,0,0) and r = 5 the
        // point (3,0,0) leads to (5,0,0).
        return vektorSumme(m, skalarMultiplikation(r, normiert(vektorDifferenz(q, m))));
    };
    const auto punktAZeile = [&](const TVektorR3& a) {
        zeileAnfuegen("Dadurch erhält man einen Punkt A "s + vektorToStr(a, 2) + " auf dem Kreis.");
    };
    // Stays empty while p lies in the plane; p then serves as its own foot in the exact
    // calculation at the end.
    std::optional<TVektorR3> lotFuss;
    if (ohneText([&] { return lagePunktEbene(p, kreis.ebene) == TPunktLage::liegtAuf; })) {
        zeileAnfuegen("Da der Abstand 0 beträgt, liegt der Punkt in der Kreisebene. Daher wird nun der "
                      "Abstand des Punktes vom Kreismittelpunkt bestimmt.");
        // d appears in the sentence for the reader; the decision comes from the sign of vergleich,
        // negative for inside and positive for outside.
        const long double d = abstandOhneText(p, m);
        const int vergleich = vergleicheAbstand(p, m, kreis);
        if (vergleich == 0) {
            punktLage = TPunktLage::liegtAuf;
            ergebnis.punkt2 = p;
            abstand = 0;
            zeileAnfuegen("Da dieser Abstand 0 ist, liegt der Punkt P auf dem Kreis. Sein Abstand vom "
                          "Kreis ist also 0.");
            return ergebnis;
        }
        punktLage = vergleich < 0 ? TPunktLage::liegtInnen : TPunktLage::liegtAussen;
        // Prepared here but written only after the centre has been ruled out, since that case has
        // its own sentence.
        const std::string offen =
            "Da dieser Abstand "s + floatToDezimalStr(d) +
            (vergleich < 0 ? " beträgt und damit kleiner als der Kreisradius ist, liegt der Punkt im "
                             "Kreisinneren."
                           : " beträgt und damit größer als der Kreisradius ist, liegt der Punkt im "
                             "Kreisäußeren.");
        // The centre is as far from every point of the circle as the radius says, so the distance
        // is r and the general calculation below is skipped.
        if (sindIdentisch(p, m)) {
            ergebnis.punkt2 = beliebigerKreisPunkt(kreis, "Da der Punkt P und der Kreismittelpunkt "
                                                          "identisch sind, wird ein beliebiger "
                                                          "Kreispunkt A bestimmt.");
            abstand = r;
            zeileAnfuegen("Der Abstand ist also gleich dem Kreisradius.");
            return ergebnis;
        }
        // The nearest point lies on the ray from M through P, whether P is inside or outside. For
        // r = 5 both (3,0,0) and (7,0,0) lead to (5,0,0), at distance 2.
        ergebnis.punkt2 = inRichtung(p);
        zeileAnfuegen(offen);
        zeileAnfuegen("Der Vektor zwischen M und P wird normiert und mit dem Radius r multipliziert.");
        punktAZeile(ergebnis.punkt2);
    } else {
        punktLage = TPunktLage::liegtNichtAuf;
        zeileAnfuegen("Da der Abstand von 0 verschieden ist, liegt der Punkt P nicht in der "
                      "Kreisebene.");
        zeileAnfuegen("Berechnung des Lotes vom Punkt P auf die Ebene");
        // For any A in the plane |PA|^2 is |PF|^2 + |FA|^2, and the first part is fixed. The
        // circle point nearest to the foot F is therefore also nearest to P, which reduces the
        // task to the plane.
        const TVektorR3 fuss = lotStrecke(p, kreis.ebene).punkt2;
        lotFuss = fuss;
        zeileAnfuegen("");
        zeileAnfuegen("Nun wird der Abstand des Lotfußpunktes "s + vektorToStr(fuss, 2) +
                      " vom Kreismittelpunkt ermittelt.");
        // A foot on the circle is already the nearest point. It and the centre are tested before
        // inRichtung, which could not normalise the way from the centre to itself.
        if (vergleicheAbstand(fuss, m, kreis) == 0) {
            ergebnis.punkt2 = fuss;
            zeileAnfuegen("Der Lotfußpunkt A liegt auf dem Kreis.");
        } else if (sindIdentisch(fuss, m)) {
            ergebnis.punkt2 = beliebigerKreisPunkt(kreis, "Da der Lotfußpunkt und der "
                                                          "Kreismittelpunkt identisch sind, wird ein "
                                                          "beliebiger Kreispunkt A bestimmt.");
        } else {
            ergebnis.punkt2 = inRichtung(fuss);
            zeileAnfuegen("Der Vektor zwischen M und dem Lotfußpunkt wird normiert und mit dem "
                          "Radius r multipliziert.");
            punktAZeile(ergebnis.punkt2);
        }
    }
    // Measured between the possibly rounded end points; this value stands if any of the data below
    // has no exact form.
    abstand = abstandOhneText(p, ergebnis.punkt2);
    // For exact data sqrt(h^2 + (|FM| - r)^2) with h = |PF| and F the foot
    // in the circle's plane, from exact squares: the rounded circle point
    // A would cancel the digits of a small distance.
    {
        const auto qp = exakt(p);
        // Without a stored foot p lies in the plane, so h becomes the null vector and only the
        // part within the plane remains.
        const auto qf = exakt(lotFuss ? *lotFuss : p);
        const auto qm = exakt(m);
        const auto qr2 = exaktesRadiusQuadrat(kreis);
        if (qp && qf && qm && qr2) {
            const TExakterVektorR3 h = exaktR3::differenz(*qp, *qf);
            const TExakterVektorR3 fm = exaktR3::differenz(*qf, *qm);
            // Difference of the lengths |FM| and r, negative if the foot is inside the circle. For
            // r = 5 about the origin in z = 0 and p = (8,0,4) the foot is (8,0,0) and quer = 8 - 5
            // = 3.
            const long double quer = wurzelDifferenz(exaktR3::skalar(fm, fm), *qr2);
            const mpq_class hh = exaktR3::skalar(h, h);
            // In the example h has length 4, so the result is hypot(4,3) = 5. The squares make the
            // sign of quer irrelevant there; without a height it has to be removed explicitly.
            abstand = sgn(hh) == 0 ? std::fabs(quer) : std::hypot(exaktR3::wurzel(hh), quer);
        }
    }
    // Written after the refinement so that the text shows the value that is returned.
    zeileAnfuegen("Die Länge der Strecke PA (="s + floatToDezimalStr(abstand) +
                  ") ist der Abstand des Punkts P vom Kreis.");
    return ergebnis;
}

// Compares |PM| with the radius and takes S on the ray from the centre through P. The centre
// itself gives no such ray and gets an arbitrary sphere point. Every branch sets punktLage,
// abstand and punkt2.
TPunktePaarR3 TEuklidGeoR3::abstandStrecke(const TVektorR3& p, const TKugel& kugel,
                                           TPunktLage& punktLage, long double& abstand)
{
    naechster("Bestimmung der Lage eines Punktes bzgl. einer Kugel und Berechnung seines Abstandes "
              "von der Kugel");
    const TVektorR3& m = kugel.mittelpunkt;
    const long double r = kugel.radius;
    TPunktePaarR3 ergebnis{p, {}};
    zeileAnfuegen("Berechnung des Abstandes des Punktes "s + vektorToStr(p, 2) +
                  " zum Kugelmittelpunkt " + vektorToStr(m, 2));
    const long double d = abstandZweiPunkte(p, m);
    // The sphere point on the ray from M through P: from exact parts where
    // the data are exact.
    const auto kugelPunkt = [&] {
        // Must not be called for P = M: the fallback normalises the vector MP, which would then be
        // the null vector. Hence the separate branch for the centre below.
        if (const auto genau = exakterBeruehrpunkt(m, exaktesRadiusQuadrat(kugel), m, p))
            return *genau;
        return vektorSumme(m, skalarMultiplikation(r, normiert(vektorDifferenz(p, m))));
    };
    const char* normiertZeile = "Dazu wird der Vektor MP normiert und mit dem Kugelradius "
                                "multipliziert.";
    // The comparison is left to vergleicheAbstand instead of testing the rounded d against r, so
    // that a point on the sphere is recognised as such.
    const int vergleich = vergleicheAbstand(p, m, kugel);
    // For exact data the distance |PM| - r (or r - |PM|) from the exact
    // squares of |PM| and r, without the cancellation of two nearly equal
    // lengths.
    std::optional<long double> exakterAbstand;
    {
        const auto qp = exakt(p);
        const auto qm = exakt(m);
        const auto qr2 = exaktesRadiusQuadrat(kugel);
        if (qp && qm && qr2) {
            const TExakterVektorR3 d2 = exaktR3::differenz(*qp, *qm);
            // The absolute value lets one result serve both sides: |PM| - r outside and r - |PM|
            // inside.
            exakterAbstand = std::fabs(wurzelDifferenz(exaktR3::skalar(d2, d2), *qr2));
        }
    }
    if (vergleich == 0) {
        zeileAnfuegen("Da der Abstand gleich dem Kugelradius ist, liegt der Punkt auf der Kugel.");
        punktLage = TPunktLage::liegtAuf;
        abstand = 0;
        // A point on the sphere is its own nearest point, which matches the distance 0.
        ergebnis.punkt2 = p;
    } else if (vergleich > 0) {
        punktLage = TPunktLage::liegtAussen;
        zeileAnfuegen("Da der Abstand größer als der Kugelradius ist, liegt der Punkt im "
                      "Kugeläußeren.");
        zeileAnfuegen("Es wird der Schnittpunkt S der Strecke MP mit der Kugel bestimmt.");
        ergebnis.punkt2 = kugelPunkt();
        zeileAnfuegen(normiertZeile);
        zeileAnfuegen("Der Abstand ist dann die Länge der Strecke SP");
        // Without exact data the distance is measured to the calculated S, as the sentence above
        // announces.
        abstand = exakterAbstand ? *exakterAbstand : abstandZweiPunkte(p, ergebnis.punkt2);
    } else if (sindIdentisch(p, m)) {
        punktLage = TPunktLage::liegtInnen;
        zeileAnfuegen("Da der Punkt mit dem Kugelmittelpunkt identisch ist, wird ein beliebiger "
                      "Kugelpunkt S bestimmt.");
        // Any direction will do from the centre; the x axis is taken, so for M = (1,2,3) and r = 5
        // the point is S = (6,2,3).
        const TVektorR3 v{r, 0, 0};
        ergebnis.punkt2 = vektorSumme(m, v);
        zeileAnfuegen("Der Vektor zum Punkt S ist die Summe aus dem Mittelpunktsvektor der Kugel und "
                      "dem Vektor "s +
                      vektorToStr(v, 2));
        abstand = r;
    } else {
        punktLage = TPunktLage::liegtInnen;
        zeileAnfuegen("Da der Abstand kleiner als der Kugelradius ist, liegt der Punkt im "
                      "Kugelinneren.");
        zeileAnfuegen("Der Abstand des Punktes von der Kugel ist die Differenz aus Kugelradius und "
                      "diesem Abstand.");
        // For M = (0,0,0), r = 5 and P = (3,0,0) the distance is 5 - 3 = 2, and S, determined
        // next, is (5,0,0).
        abstand = exakterAbstand ? *exakterAbstand : r - d;
        zeileAnfuegen("Es wird nun der Punkt S der Kugel bestimmt, der auf der Verlängerung der "
                      "Strecke MP liegt.");
        ergebnis.punkt2 = kugelPunkt();
        zeileAnfuegen(normiertZeile);
    }
    return ergebnis;
}

// Shared by line and plane, called objekt in the text. verfehlt says that the object misses the
// sphere. Just one of the two callbacks runs: lotFussVomMittelpunkt quietly if there is contact,
// lotGeradeVomMittelpunkt with its steps in the text if there is a gap.
TPunktePaarR3 TEuklidGeoR3::abstandsStreckeZurKugel(
    const char* objekt, bool verfehlt, const TKugel& kugel, long double& abstand,
    const std::function<TGeradeR3()>& lotGeradeVomMittelpunkt,
    const std::function<TVektorR3()>& lotFussVomMittelpunkt)
{
    if (!verfehlt) {
        // Cut or touched: no distance; both ends at the foot of the
        // perpendicular from the centre (the touching point for a tangent).
        abstand = 0;
        // The caller gets a usable point of the line or plane instead of a zero-filled segment,
        // although there is no gap to measure.
        const TVektorR3 fuss = ohneText(lotFussVomMittelpunkt);
        return {fuss, fuss};
    }
    zeileAnfuegen("Da die "s + objekt + " die Kugel weder schneidet noch berührt, existiert eine " +
                  "Abstandsstrecke.");
    // The position vector of the perpendicular line is taken as its foot on the line or plane, so
    // lotGerade must deliver that point there.
    const TVektorR3 fuss = lotGeradeVomMittelpunkt().ortsVektor;
    zeileAnfuegen("");
    // Since the object misses the sphere, the foot is farther from the centre than the radius, and
    // the vector to be normalised is not null.
    const TVektorR3 n = normiert(vektorDifferenz(fuss, kugel.mittelpunkt));
    const auto genau =
        exakterBeruehrpunkt(kugel.mittelpunkt, exaktesRadiusQuadrat(kugel), kugel.mittelpunkt, fuss);
    // The foot comes first, the sphere point second. For the centre (0,0,0), r = 2 and the plane z
    // = 5 the foot is (0,0,5), n is (0,0,1) and the sphere point (0,0,2), which gives the distance
    // 3.
    const TPunktePaarR3 ergebnis{
        fuss, genau ? *genau : vektorSumme(kugel.mittelpunkt, skalarMultiplikation(kugel.radius, n))};
    zeileAnfuegen("Der 1. Streckenendpunkt ergibt sich durch den Ortsvektor der Lotgeraden: "s +
                  vektorToStr(fuss));
    zeileAnfuegen("Ist n der normierte Vektor zwischen dem Kugelmittelpunkt und dem Ortsvektor der "
                  "Lotgeraden, m der Mittelpunktsvektor der Kugel und r der Kugelradius, so ergibt "
                  "sich der 2. Streckenendpunkt p durch p=m+r*n="s +
                  vektorToStr(ergebnis.punkt2, 2));
    zeileAnfuegen("Der Abstand ist gleich der Länge der Abstandsstrecke");
    // Supplies the calculation announced above and the result for data without an exact form; the
    // exact value below replaces it otherwise.
    abstand = abstandZweiPunkte(fuss, ergebnis.punkt2);
    // For exact data |FM| - r from the exact squares of |FM| and r,
    // without the cancellation of the rounded sphere point.
    const auto qf = exakt(fuss);
    const auto qm = exakt(kugel.mittelpunkt);
    const auto qr2 = exaktesRadiusQuadrat(kugel);
    if (qf && qm && qr2) {
        const TExakterVektorR3 fm = exaktR3::differenz(*qf, *qm);
        // In the example the root of 25 less the root of 4 gives 5 - 2 = 3, without using the
        // sphere point.
        abstand = std::fabs(wurzelDifferenz(exaktR3::skalar(fm, fm), *qr2));
    }
    return ergebnis;
}

TPunktePaarR3 TEuklidGeoR3::abstandStrecke(const TGeradeR3& gerade, const TKugel& kugel,
                                           TLageGeradeKreis& lageGeradeKugel, long double& abstand)
{
    naechster("Bestimmen der Abstandsstrecke zwischen einer Geraden und einer Kugel");
    // Runs quietly and for the position alone; the cut points are dropped. It has to come first,
    // because the comparison with passante below reads lageGeradeKugel.
    ohneText([&] { return schnittGeradeKugel(gerade, kugel, lageGeradeKugel); });
    const TVektorR3& m = kugel.mittelpunkt;
    // Contact covers both a secant and a tangent, as anything but passante counts as not missed.
    // The position reported to the caller still tells them apart.
    return abstandsStreckeZurKugel(
        "Gerade", lageGeradeKugel == TLageGeradeKreis::passante, kugel, abstand,
        [&] { return lotGerade(m, gerade); }, [&] { return lotStrecke(m, gerade).punkt2; });
}

TPunktePaarR3 TEuklidGeoR3::abstandStrecke(const TEbeneR3& ebene, const TKugel& kugel,
                                           TLageEbeneKugel& lageEbeneKugel, long double& abstand)
{
    naechster("Bestimmen der Abstandsstrecke zwischen einer Ebene und einer Kugel");
    // As with the line, the quiet cut fills lageEbeneKugel before it is compared, and the cut
    // figure itself is not needed.
    ohneText([&] { return schnittEbeneKugel(ebene, kugel, lageEbeneKugel); });
    const TVektorR3& m = kugel.mittelpunkt;
    // The callbacks pick the overloads of lotGerade and lotStrecke for a plane; the rest of the
    // course is the same as for a line.
    return abstandsStreckeZurKugel(
        "Ebene", lageEbeneKugel == TLageEbeneKugel::ebeneSchneidetKugelNicht, kugel, abstand,
        [&] { return lotGerade(m, ebene); }, [&] { return lotStrecke(m, ebene).punkt2; });
}
