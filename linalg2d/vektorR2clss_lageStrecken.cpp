// TEuklidGeoR2: where a point lies relative to an oriented segment, a ray
// and a segment, and its shortest connection to a segment; two circles.

#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Utils.h"

using namespace std::string_literals;

namespace {

// The oriented classification of p against the segment from a to b, with
// the quantities its worked text shows.
struct TOrientierung {
    TPunktLage lage = TPunktLage::liegtAuf;
    TVektorR2 d1;        // b - a
    TVektorR2 d2;        // p - a
    long double z = 0;   // third component of d1 x d2 (beside the line)
    long double t = 0;   // d2 = t*d1 (on the line)
    // Tells which of the two numbers is meaningful: z if true, t if false. The other one keeps its
    // initial 0 and must not be shown.
    bool daneben = false;
};

// p lies on the carrier line of the segment from a to b between a and b
// (both included): (b - a) * (p - a) >= 0 and (b - a) * (p - b) <= 0.
bool zwischen(const TEuklidGeoR2& geo, const TVektorR2& p, const TVektorR2& a, const TVektorR2& b)
{
    // This checks the position along the segment, not the distance from it, so the caller must
    // first have established that p is on the carrier line. With a = (0;0), b = (4;0), p = (6;0)
    // the products are 24 and 8; the second is positive, so p is not between.
    return geo.skalarVorzeichen(a, b, a, p) >= 0 && geo.skalarVorzeichen(a, b, b, p) <= 0;
}

// Silent core of the oriented tests: it writes no text, which lets the const variant, the worked
// variant and abstandStrecke share one verdict. It first separates points beside the line by the
// sign of a cross product, then orders the points on the line.
TOrientierung orientierung(const TEuklidGeoR2& geo, const TVektorR2& p, const TVektorR2& a,
                           const TVektorR2& b)
{
    TOrientierung o;
    o.d1 = geo.vektorDifferenz(b, a);
    o.d2 = geo.vektorDifferenz(p, a);
    // Sign of (b - a) x (p - a): for a = (0;0), b = (4;0), p = (1;2) it is that of 4*2 - 0*1 = 8,
    // so p lies to the left. kreuzWert below only supplies the number for the text.
    const int seite = geo.kreuzVorzeichen(a, b, a, p);
    if (seite != 0) {
        o.daneben = true;
        o.z = geo.kreuzWert(a, b, a, p);
        o.lage = seite < 0 ? TPunktLage::liegtRechts : TPunktLage::liegtLinks;
        return o;
    }
    // The factor is shown; the scalar products decide where p lies.
    geo.linearUnabhaengig(o.d2, o.d1, o.t);
    // With a = (0;0) and b = (4;0), p = (-1;0) gives -4 and lies before a; p = (6;0) gives 4*2 = 8
    // measured from b and lies behind it. At either end point the product is 0, so both ends
    // belong to the segment.
    if (geo.skalarVorzeichen(a, b, a, p) < 0)
        o.lage = TPunktLage::liegtVor;
    else if (geo.skalarVorzeichen(a, b, b, p) > 0)
        o.lage = TPunktLage::liegtHinter;
    else
        o.lage = TPunktLage::liegtAuf;
    return o;
}

// The lines of the oriented test for a point beside the carrier line: the
// vector product and the side it shows.
std::vector<std::string> danebenZeilen(const TEuklidGeoR2& geo, const TOrientierung& o)
{
    // Valid only for a result with daneben set: any position other than right gets the wording for
    // left, and z would be 0. In the text P1 is the tested point, and P2 and P3 are the ends of
    // the segment.
    return {
        "Denkt man sich die Vektoren d1 und d2 um eine z-Komponente mit dem Wert 0 ergänzt, so "
        "liegen diese Vektoren in der x-y-Ebene.",
        "Bildet man nun das Vektorprodukt d1xd2, so erhält man den Vektor "s +
            geo.vektorToStr(TVektorR3{0, 0, o.z}) + ", der senkrecht auf d1 und d2 steht.",
        o.lage == TPunktLage::liegtRechts
            ? "Da die 3. Komponente dieses Vektors negativ ist, ist d1xd2 rechtsdrehend, d.h. P1 "
              "liegt rechts von der Strecke P2P3."
            : "Da die 3. Komponente dieses Vektors positiv ist, ist d1xd2 linksdrehend, d.h. P1 "
              "liegt links von der Strecke P2P3.",
    };
}

// The final line of the oriented test for a point on the carrier line.
std::string aufDerGeradenZeile(const TOrientierung& o)
{
    // Counterpart for points on the carrier line, where t is filled. The wording follows lage, not
    // a fresh comparison of t: with P2 = (0;0), P3 = (4;0) and P1 = (6;0), lage is liegtHinter and
    // t is shown as 1.5.
    const std::string t = floatToDezimalStr(o.t);
    const std::string durchlauf =
        "Durchläuft man die durch die Strecke festgelegte Gerade von P2 nach P3, so liegt der "
        "Punkt P1";
    if (o.lage == TPunktLage::liegtVor)
        return durchlauf + " vor P2, da d2=t*d1 und der Faktor t (=" + t + ") negativ ist.";
    if (o.lage == TPunktLage::liegtHinter)
        return durchlauf + " nach P3, da d2=t*d1 und der Faktor t (=" + t + ") größer als 1 ist.";
    return "Da d2=t*d1 und der Faktor t (="s + t + ") eine Zahl zwischen 0 und 1 " +
           "(einschließlich) ist, liegt der Punkt auf der Strecke.";
}

}  // namespace

TPunktLage TEuklidGeoR2::lagePunktOrientierteStrecke(const TVektorR2& p,
                                                     const TPunktePaarR2& strecke)
{
    // The whole verdict is computed before the first line is written. The text below only reports
    // what o contains and cannot change the result.
    const TOrientierung o = orientierung(*this, p, strecke.punkt1, strecke.punkt2);
    naechster("Lage eines Punktes bzgl. einer orientierten Strecke");
    zeileAnfuegen("Punkt P1="s + vektorToStr(p, 2) + ", Strecke von P2=" +
                  vektorToStr(strecke.punkt1, 2) + " nach P3=" + vektorToStr(strecke.punkt2, 2));
    zeileAnfuegen("d1 = "s + vektorToStr(o.d1, 2) + " ist der Vektor von P2 nach P3.");
    zeileAnfuegen("d2 = "s + vektorToStr(o.d2, 2) + " ist der Vektor von P2 nach P1");

    if (o.daneben) {
        for (const std::string& zeile : danebenZeilen(*this, o))
            zeileAnfuegen(zeile);
    } else {
        zeileAnfuegen(aufDerGeradenZeile(o));
    }
    return o.lage;
}

// Same verdict as the worked variant, since both read it from orientierung, but without heading or
// text, so it can be called on a const object.
TPunktLage TEuklidGeoR2::lagePunktOrientierteStreckeOhne(const TVektorR2& p,
                                                         const TPunktePaarR2& strecke) const
{
    return orientierung(*this, p, strecke.punkt1, strecke.punkt2).lage;
}

TPunktLage TEuklidGeoR2::lagePunktOrientierteGerade(const TVektorR2& p, const TGeradeR2& gerade)
{
    // The line is treated as the segment from its position vector to position plus direction. The
    // direction of the line therefore defines what left and right mean.
    const TPunktLage lage = lagePunktOrientierteStrecke(
        p, {gerade.ortsVektor, vektorSumme(gerade.ortsVektor, gerade.richtungsVektor)});
    // A line has no ends, so before and behind the auxiliary segment both count as on it. What
    // remains is right, left or on.
    if (lage == TPunktLage::liegtVor || lage == TPunktLage::liegtHinter)
        return TPunktLage::liegtAuf;
    return lage;
}

// The ray begins at ortsVektor and is tested as the segment to ortsVektor + richtungsVektor. An
// invalid ray returns before any text is written.
TPunktLage TEuklidGeoR2::lagePunktHalbgerade(const TVektorR2& p, const TGeradeR2& halbGerade)
{
    if (!istHalbGerade(halbGerade))
        return TPunktLage::liegtNichtAuf;
    const TPunktLage lage = lagePunktOrientierteStrecke(
        p, {halbGerade.ortsVektor, vektorSumme(halbGerade.ortsVektor, halbGerade.richtungsVektor)});
    // Beyond the auxiliary end point the ray continues, so "behind" becomes "on". "Before" is
    // kept: a caller can tell a point on the backward extension (liegtVor) from one beside the ray
    // (right or left).
    return lage == TPunktLage::liegtHinter ? TPunktLage::liegtAuf : lage;
}

// Worked variant that puts the caller's names for the points into the text. Unlike the oriented
// test it knows just two results, on the segment or not, but it explains the two reasons for "not"
// differently: beside the line, or on it but beyond an end.
TPunktLage TEuklidGeoR2::lagePunktStrecke(const TVektorR2& p, const std::string& pName,
                                          const TPunktePaarR2& strecke,
                                          const std::string& punktName1,
                                          const std::string& punktName2)
{
    const TVektorR2 d1 = vektorDifferenz(strecke.punkt2, strecke.punkt1);
    const TVektorR2 d2 = vektorDifferenz(p, strecke.punkt1);
    naechster("Lage eines Punktes bzgl. einer Strecke");
    zeileAnfuegen("Punkt "s + pName + "=" + vektorToStr(p, 2) + " Strecke mit den Endpunkten " +
                  punktName1 + "=" + vektorToStr(strecke.punkt1, 2) + " und " + punktName2 + "=" +
                  vektorToStr(strecke.punkt2, 2));
    zeileAnfuegen("d1 = "s + vektorToStr(d1, 2) + " ist der Vektor von " + punktName1 + " nach " +
                  punktName2 + ".");
    zeileAnfuegen("d2 = "s + vektorToStr(d2, 2) + " ist der Vektor von " + punktName1 + " nach " +
                  pName);

    long double t = 0;
    // Has to come first: a factor t with d2 = t*d1 exists only if the vectors are parallel, and
    // zwischen presupposes the same.
    if (kreuzVorzeichen(strecke.punkt1, strecke.punkt2, strecke.punkt1, p) != 0) {
        zeileAnfuegen("Da d1 und d2 keine Vielfache voneinander sind, liegt der Punkt "s + pName +
                      " nicht auf der Strecke.");
        return TPunktLage::liegtNichtAuf;
    }
    linearUnabhaengig(d2, d1, t);
    // The scalar products in zwischen decide, t is just displayed. A t that was rounded to exactly
    // 1 can therefore not move a point onto the segment.
    if (!zwischen(*this, p, strecke.punkt1, strecke.punkt2)) {
        zeileAnfuegen("Zwar ist d2=t*d1, aber da der Faktor t (="s + floatToDezimalStr(t) +
                      ") keine Zahl zwischen 0 und 1 " + "(einschließlich) ist, liegt der Punkt " +
                      pName + " nicht auf der Strecke.");
        return TPunktLage::liegtNichtAuf;
    }
    zeileAnfuegen("Da d2=t*d1 und der Faktor t (="s + floatToDezimalStr(t) +
                  ") eine Zahl zwischen 0 und 1 " + "(einschließlich) ist, liegt der Punkt " +
                  pName + " auf der Strecke.");
    return TPunktLage::liegtAuf;
}

// Silent variant with the same two conditions as the worked one, in the same order: on the carrier
// line, then between the ends with both included. abstandStrecke uses it to test the foot of the
// perpendicular without adding steps.
TPunktLage TEuklidGeoR2::lagePunktStrecke(const TVektorR2& p, const TPunktePaarR2& strecke) const
{
    if (kreuzVorzeichen(strecke.punkt1, strecke.punkt2, strecke.punkt1, p) == 0 &&
        zwischen(*this, p, strecke.punkt1, strecke.punkt2))
        return TPunktLage::liegtAuf;
    return TPunktLage::liegtNichtAuf;
}

// Returns the shortest connection as the pair p and nearest point of the segment, and fills
// punktLage and abstand on every path. Special cases come first: p equal to an end, then a segment
// of one point; after that a carrier line exists and the perpendicular can be dropped.
TPunktePaarR2 TEuklidGeoR2::abstandStrecke(const TVektorR2& p, const TPunktePaarR2& strecke,
                                           TPunktLage& punktLage, long double& abstand)
{
    const TVektorR2& a = strecke.punkt1;
    const TVektorR2& b = strecke.punkt2;
    naechster("Lage eines Punktes bzgl. einer orientierten Strecke");
    zeileAnfuegen("Punkt P1="s + vektorToStr(p, 2) + ", Strecke von P2=" + vektorToStr(a, 2) +
                  " nach P3=" + vektorToStr(b, 2));
    const struct {
        // A reference into strecke, so the table copies no points; it is valid as long as the
        // caller's segment is.
        const TVektorR2& ende;
        const char* zeile;
    } enden[] = {
        {a, "Der Punkt P1 ist mit dem Streckenendpunkt P2 identisch. Also beträgt der Abstand 0."},
        {b, "Der Punkt P1 ist mit dem Streckenendpunkt P3 identisch. Also beträgt der Abstand 0."},
    };
    // A hit ends the method with the distance set to 0 and the position liegtAuf, without dropping
    // a perpendicular.
    for (const auto& e : enden)
        if (sindIdentisch(p, e.ende)) {
            zeileAnfuegen(e.zeile);
            punktLage = TPunktLage::liegtAuf;
            abstand = 0;
            return {p, e.ende};
        }
    // A segment of one point has no carrier line; its nearest point is that
    // point.
    if (!istStrecke(strecke)) {
        punktLage = TPunktLage::liegtNichtAuf;
        abstand = abstandZweiPunkte(p, a);
        return {p, a};
    }

    const TOrientierung o = orientierung(*this, p, a, b);
    zeileAnfuegen("d1 = "s + vektorToStr(o.d1, 2) + " ist der Vektor von P2 nach P3.");
    zeileAnfuegen("d2 = "s + vektorToStr(o.d2, 2) + " ist der Vektor von P2 nach P1");
    // The second point of the perpendicular segment is its foot on the carrier line. It may lie
    // outside the segment, which is why it is tested below before it is used as nearest point.
    const TVektorR2 f = lotStrecke(p, erzeugeGerade(a, b)).punkt2;

    punktLage = o.lage;
    // Starting with p itself covers the case that p lies on the segment: none of the branches
    // replaces it then, and the distance becomes 0.
    TVektorR2 naechsterPunkt = p;
    std::string schluss;
    if (o.daneben) {
        for (const std::string& zeile : danebenZeilen(*this, o))
            zeileAnfuegen(zeile);
        // If the foot is on the segment, no other point of it is nearer to p. Otherwise the end
        // closer to the foot is also closer to p, as both distances share the same perpendicular
        // part.
        if (lagePunktStrecke(f, strecke) == TPunktLage::liegtAuf) {
            naechsterPunkt = f;
        } else if (betrag(vektorDifferenz(a, f)) >= betrag(vektorDifferenz(b, f))) {
            // Example: a = (0;0), b = (4;0), p = (6;3) has the foot (6;0). Its distances to the
            // ends are 6 and 2, so b is nearest and the distance is the root of 2^2 + 3^2 = 13.
            naechsterPunkt = b;
            schluss = "Da der Vektor vom Lotfußpunkt zum Streckenendpunkt P2 länger ist als der "
                      "Vektor vom Lotfußpunkt zum Streckenendpunkt P3, ist der Abstand des Punktes "
                      "P1 von der Strecke gleich dem Abstand des Punktes P1 vom Streckenendpunkt "
                      "P3:";
        } else {
            naechsterPunkt = a;
            schluss = "Da der Vektor vom Lotfußpunkt zum Streckenendpunkt P2 kürzer ist als der "
                      "Vektor vom Lotfußpunkt zum Streckenendpunkt P3, ist der Abstand des Punktes "
                      "P1 von der Strecke gleich dem Abstand des Punktes P1 vom Streckenendpunkt "
                      "P2:";
        }
    } else {
        // For p on the carrier line outside the segment the nearest point is the end it lies
        // beyond: a if p comes before the segment, b if it comes after.
        if (o.lage == TPunktLage::liegtVor)
            naechsterPunkt = a;
        else if (o.lage == TPunktLage::liegtHinter)
            naechsterPunkt = b;
        schluss = aufDerGeradenZeile(o);
    }
    abstand = abstandZweiPunkte(p, naechsterPunkt);
    // schluss stays empty when the foot itself is the nearest point, as the text of the
    // perpendicular then needs no further conclusion.
    if (!schluss.empty())
        zeileAnfuegen(schluss);
    return {p, naechsterPunkt};
}

// Compares the distance d of the centres with the difference and the sum of the radii. If
// zweiWurzelKreise yields a result, every comparison reads its exact signs; otherwise each falls
// back to the ordinary comparison of points and radii.
TLageZweiKreise TEuklidGeoR2::lageKreisKreis(const TKreisR2& kreis1, const TKreisR2& kreis2)
{
    naechster("Lage zweier Kreise zueinander");
    zeileAnfuegen("Zunächst wird der Abstand der beiden Mittelpunkte voneinander bestimmt.");
    abstandZweiPunkte(kreis1.mittelpunkt, kreis2.mittelpunkt);

    // a circle on a chord: the verdicts on the exact parts of its centre
    const auto w = zweiWurzelKreise(kreis1, kreis2);
    // Equal centres must be settled first. With d = 0 and equal radii, d also equals the
    // difference of the radii, and identical circles would be reported as touching from inside;
    // concentric ones would count merely as lying inside each other.
    if (w ? w->d2.vorzeichen() == 0 : sindIdentisch(kreis1.mittelpunkt, kreis2.mittelpunkt)) {
        if (w ? w->q1 != w->q2 : vergleiche(radiusZahl(kreis1), radiusZahl(kreis2)) != 0) {
            zeileAnfuegen("Da dieser Abstand 0 ist und die Kreisradien verschieden sind, liegen "
                          "die Kreise konzentrisch zueinander.");
            return TLageZweiKreise::konzentrisch;
        }
        zeileAnfuegen(
            "Da dieser Abstand 0 ist und die Kreisradien gleich sind, sind die Kreise identisch.");
        return TLageZweiKreise::identisch;
    }

    // Sign of d minus the difference of the radii; the last argument -1 selects the difference, 1
    // in the next call the sum. For radii 5 and 2 the limits are 3 and 7: d = 2 lies inside, 3
    // touches inside, 5 intersects, 7 touches outside, 8 is apart.
    const int zumUnterschied = w ? w->zumUnterschied
                                 : abstandVergleich(kreis1.mittelpunkt, kreis2.mittelpunkt, radiusZahl(kreis1),
                                                    radiusZahl(kreis2), -1);
    const int zurSumme = w ? w->zurSumme
                           : abstandVergleich(kreis1.mittelpunkt, kreis2.mittelpunkt, radiusZahl(kreis1),
                                              radiusZahl(kreis2), 1);
    // The lower limit is checked before the upper one. Once both of its cases have returned, d is
    // greater than the difference, which the final text states without testing it again.
    if (zumUnterschied < 0) {
        zeileAnfuegen("Da dieser Abstand kleiner als der Unterschied der Radien ist, liegen die "
                      "Kreise ineinander.");
        return TLageZweiKreise::liegenIneinander;
    }
    if (zumUnterschied == 0) {
        zeileAnfuegen("Da dieser Abstand gleich dem Unterschied der Radien ist, berühren sich die "
                      "Kreise von innen.");
        return TLageZweiKreise::beruehrenSichInnen;
    }
    if (zurSumme > 0) {
        zeileAnfuegen("Da dieser Abstand größer als die Summe der beiden Radien ist, liegen die "
                      "Kreise auseinander.");
        return TLageZweiKreise::liegenAuseinander;
    }
    if (zurSumme == 0) {
        zeileAnfuegen("Da dieser Abstand gleich der Summe der beiden Radien ist, berühren sich die "
                      "Kreise von außen.");
        return TLageZweiKreise::beruehrenSichAussen;
    }
    // What is left is d strictly between difference and sum, the case with two intersections.
    zeileAnfuegen("Da dieser Abstand größer als der Unterschied der Radien, aber kleiner als die "
                  "Summe der Radien ist, schneiden sich die Kreise.");
    return TLageZweiKreise::kreiseSchneidenSich;
}
