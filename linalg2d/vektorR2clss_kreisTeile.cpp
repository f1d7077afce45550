// TEuklidGeoR2: the quantities of circle segments, sectors and zones.

#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <numbers>

#include "core/Utils.h"
#include "core/nullRegel.h"
#include "linalg2d/geoOhneText.h"

using namespace std::string_literals;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// A number with three decimals (an integral value without). One that they
// would show as 0 keeps its significant digits, unless it is 0 within the
// rounding of groesse, the size of the circle's quantity it is part of.
std::string drei(long double x, long double groesse)
{
    const std::string text = floatToStrGerundet(3, x);
    // A text without a digit from 1 to 9 reads as 0. That is kept for x = 0 and for a rounding
    // remainder, such as the difference of two equal areas. inf and nan contain no such digit
    // either, hence the isfinite test. A small x that istNull does not count as 0 goes on to the
    // last line.
    if (text.find_first_of("123456789") != std::string::npos || x == 0 || !std::isfinite(x) ||
        nullRegel::istNull(x, groesse, TEuklidGeo::rundungsSchritte))
        return text;
    return floatToStrStellenOderPotenz(3, x);
}

// The central angle of a chord of length s in a circle of radius r, on the
// short side of the chord. A chord longer than the diameter raises error 32
// and counts as a diameter.
long double zentriWinkel(TEuklidGeoR2& geo, long double s, long double r)
{
    long double sinus = (s / 2) / r;
    // !(r > 0) also catches a NaN radius, and setting sinus discards the result of a division by
    // 0.
    if (geo.vergleiche(s / 2, r) > 0 || !(r > 0)) {
        geo.fehlerAnzeigen(32);
        sinus = 1;
    }
    // Half the chord over r is the sine of half the angle: s = r gives 2*asin(0.5) = pi/3. fmin
    // caps a quotient above 1 by too little for vergleiche to report, where asin would yield NaN.
    // The result is at most pi.
    return 2 * std::asin(std::fmin(sinus, 1.0L));
}

}  // namespace

// ---- segments and sectors -------------------------------------------------------

long double TEuklidGeoR2::sehne(const TKreisBogenR2& segment)
{
    naechster("Sehne eines Kreissegments,-sektors");
    zeileAnfuegen("Die Sehne ist die Strecke zwischen Anfangs- und Endpunkt des Kreisbogens");
    return betrag(vektorDifferenz(segment.anfang, segment.ende));
}

long double TEuklidGeoR2::mittelpunktswinkel(const TKreisBogenR2& segment)
{
    naechster("Mittelpunktswinkel alpha eines Kreissegments,-sektors");
    long double s = 0;
    {
        // The inner block limits ohneText to the call of sehne; it ends before zentriWinkel, which
        // may report error 32.
        TOhneText ohneText(geoListe);
        s = sehne(segment);
    }
    return zentriWinkel(*this, s, segment.kr.radius);
}

long double TEuklidGeoR2::bogen(const TKreisBogenR2& segment)
{
    naechster("Bogen b eines Kreissegments,-sektors");
    zeileAnfuegen("Es gilt b=r*alpha, r=Radius des Segmentkreises, alpha=Mittelpunktswinkel im "
                  "Bogenmaß");
    TOhneText ohneText(geoListe);
    // r = 2 and a chord of 2 give alpha = pi/3 and b = 2*pi/3, about 2.094. ohneText lives until
    // the return, so it covers the whole nested calculation.
    return segment.kr.radius * mittelpunktswinkel(segment);
}

long double TEuklidGeoR2::hoehe(const TKreisBogenR2& segment)
{
    naechster("Höhe h eines Kreissegments,-sektors");
    zeileAnfuegen("Es gilt h=r-h1, r:Radius des Segmentkreises, h1:Abstand des Mittelpunktes der "
                  "Segmentsehne vom Mittelpunkt des Segmentkreises");
    const TVektorR2 h = erzeugeMitte(segment.anfang, segment.ende);
    // For r = 5 and the ends (3;-4) and (3;4) the chord's midpoint is (3;0), which gives 5 - 3 =
    // 2. With ends on the circle the result lies between 0 and r.
    return segment.kr.radius - betrag(vektorDifferenz(segment.kr.mittelpunkt, h));
}

long double TEuklidGeoR2::flaechenInhalt(const TKreisBogenR2& segment, bool istSegment)
{
    if (istSegment) {
        naechster("Flächeninhalt A eines Kreissegments");
        zeileAnfuegen("Es gilt A=A1-A2, wobei A1 der Flächeninhalt des zugehörigen Kreissektors und "
                      "A2 der Flächeninhalt des zum Kreissektor gehörigen Dreiecks ist");
        zeileAnfuegen("A1=r^2*alpha/2 und A2=r^2*sin(alpha)/2, alpha=Mittelpunktswinkel im "
                      "Bogenmaß, r=Radius des Segmentkreises");
    } else {
        naechster("Flächeninhalt A eines Kreissektors");
        zeileAnfuegen("A=r^2*alpha/2, alpha=Mittelpunktswinkel im Bogenmaß, r=Radius des "
                      "Segmentkreises");
    }
    long double alpha = 0;
    {
        TOhneText ohneText(geoListe);
        alpha = mittelpunktswinkel(segment);
    }
    const long double r2 = segment.kr.radius * segment.kr.radius;
    const long double sektor = alpha * r2 / 2;
    // The triangle between M and the chord is taken off the sector. r = 2 and alpha = pi/2 give pi
    // - 2, about 1.142, for the segment and pi for the sector.
    return istSegment ? sektor - std::sin(alpha) * r2 / 2 : sektor;
}

long double TEuklidGeoR2::umfang(const TKreisBogenR2& segment, bool istSegment)
{
    if (istSegment) {
        naechster("Umfang U eines Kreissegments");
        zeileAnfuegen("Es gilt U=s+b, s=Sehne und b=Bogen eines Kreissegments");
    } else {
        naechster("Umfang U eines Kreissektors");
        zeileAnfuegen("Es gilt U=b+2*r, r=Radius des Segmentkreises und b=Bogen des Segments");
    }
    TOhneText ohneText(geoListe);
    const long double b = bogen(segment);
    return istSegment ? sehne(segment) + b : b + 2 * segment.kr.radius;
}

// ---- zones --------------------------------------------------------------------------

bool TEuklidGeoR2::kreiMittelpunktLiegtAussen(const TKreisZoneR2& zone, TKreisBogenR2& b1,
                                              TKreisBogenR2& b2)
{
    const TKreisR2& kr = zone.bogen1.kr;
    naechster("Lage des Kreismittelpunktes bzgl. einer Kreiszone");
    zeileAnfuegen("Um zu prüfen, wie der Mittelpunkt liegt, werden zwei Geraden bestimmt, die "
                  "durch die begrenzenden Sehnen der Zone festgelegt sind");
    const TVektorR2 d = vektorDifferenz(zone.bogen2.anfang, zone.bogen1.ende);
    const TGeradeR2 l1{zone.bogen1.ende, d};
    // Both lines get the same direction d, otherwise the sides reported for them could not be
    // compared. This relies on the chords being parallel.
    const TGeradeR2 l2{zone.bogen1.anfang, d};
    zeileAnfuegen("Sodann wird die Lage des Mittelpunkts bzgl. dieser beiden Geraden bestimmt");
    const TPunktLage lage1 = lagePunktOrientierteGerade(kr.mittelpunkt, l1);
    const TPunktLage lage2 = lagePunktOrientierteGerade(kr.mittelpunkt, l2);

    b1 = {kr, zone.bogen1.ende, zone.bogen2.anfang};
    // The chord lines run in the same direction: on different sides of them
    // the centre lies between them, inside the zone.
    if (lage1 == TPunktLage::liegtAuf || lage2 == TPunktLage::liegtAuf || lage1 == lage2) {
        b2 = {kr, zone.bogen1.anfang, zone.bogen2.ende};
        zeileAnfuegen("Der Kreismittelpunkt liegt auf einer Sehne oder im Äußeren der Zone");
        return false;
    }
    // The ends are swapped against the other case, so that b2 runs counter-clockwise on the side
    // away from the zone. For the chords x = 4 and x = -3 with r = 5 and M = (0;0) it goes from
    // (-3;4) past (-5;0) to (-3;-4).
    b2 = {kr, zone.bogen2.ende, zone.bogen1.anfang};
    zeileAnfuegen("Der Kreismittelpunkt liegt im Inneren der Zone");
    return true;
}

long double TEuklidGeoR2::flaechenInhalt(const TKreisZoneR2& zone)
{
    naechster("Flächeninhalt einer Kreiszone");
    zeileAnfuegen("Liegt der Kreismittelpunkt innerhalb der Zone, so gilt für den Flächeninhalt "
                  "A=K-A1-A2");
    zeileAnfuegen("Dabei ist K der Flächeninhalt des Kreises sowie A1 und A2 die Flächeninhalte "
                  "zweier Segmente, deren Bögen sich nicht überlappen");
    zeileAnfuegen("Im anderen Fall gilt A=A1-A2, wobei A1 und A2 die Flächeninhalte zweier "
                  "Segmente sind, deren Bögen sich überlappen");
    zeileAnfuegen("A1 ist dabei das größere Segment");
    zeileAnfuegen("Es wird nun überprüft, welcher Fall vorliegt");
    TKreisBogenR2 b1, b2;
    bool innen = false;
    {
        TOhneText ohneText(geoListe);
        innen = kreiMittelpunktLiegtAussen(zone, b1, b2);
    }
    zeileAnfuegen("");
    zeileAnfuegen("1. Segment");
    const long double a1 = flaechenInhalt(b1, true);
    zeileAnfuegen("");
    zeileAnfuegen("2. Segment");
    const long double a2 = flaechenInhalt(b2, true);
    // Besides being the area K, k is the size against which drei judges a result near 0.
    const long double k = pi * zone.bogen1.kr.radius * zone.bogen1.kr.radius;
    if (!innen) {
        // fabs, because b1 need not be the larger segment.
        const long double a = std::fabs(a1 - a2);
        zeileAnfuegen("Ergebnis A=A1-A2="s + drei(a, k));
        return a;
    }
    zeileAnfuegen("Flächeninhalt des Kreises="s + drei(k, k));
    // With r = 2 and two chords of angle pi/2 each segment is pi - 2, so A = 4*pi - 2*(pi - 2),
    // about 10.283.
    const long double a = k - a1 - a2;
    zeileAnfuegen("Ergebnis A=K-A1-A2="s + drei(a, k));
    return a;
}

long double TEuklidGeoR2::bogen(const TKreisZoneR2& zone)
{
    naechster("Bogen einer Kreiszone");
    zeileAnfuegen("Liegt der Kreismittelpunkt innerhalb der Zone, so gilt für die Bogenlänge "
                  "b=(U-b1-b2)/2");
    zeileAnfuegen("Dabei ist U der Umfang des Kreises sowie b1 und b2 die Bogenlängen zweier "
                  "Segmente, deren Bögen sich nicht überlappen");
    zeileAnfuegen("Im anderen Fall gilt b=(b1-b2)/2, wobei b1 und b2 die Bogenlängen zweier "
                  "Segmente sind, deren Bögen sich überlappen");
    zeileAnfuegen("b1 ist die Länge des größeren Segmentbogens");
    zeileAnfuegen("Es wird nun überprüft, welcher Fall vorliegt");
    TKreisBogenR2 b1, b2;
    // No TOhneText here, so the steps of the test stay in the text, unlike in flaechenInhalt.
    const bool innen = kreiMittelpunktLiegtAussen(zone, b1, b2);
    zeileAnfuegen("");
    zeileAnfuegen("1. Segment");
    const long double l1 = bogen(b1);
    zeileAnfuegen("");
    zeileAnfuegen("2. Segment");
    const long double l2 = bogen(b2);
    const long double u = 2 * pi * zone.bogen1.kr.radius;
    if (innen) {
        zeileAnfuegen("Umfang des Kreises="s + drei(u, u));
        // What remains of the circumference is two equal arcs, as the chords are parallel, hence
        // the half. Two chords of angle pi/2 with r = 2 give (4*pi - pi - pi)/2 = pi.
        const long double b = (u - l1 - l2) / 2;
        zeileAnfuegen("Ergebnis b=(U-b1-b2)/2="s + drei(b, u));
        return b;
    }
    const long double b = std::fabs(l1 - l2) / 2;
    zeileAnfuegen("Ergebnis b=(b1-b2)/2="s + drei(b, u));
    return b;
}

long double TEuklidGeoR2::sehne1(const TKreisZoneR2& zone)
{
    naechster("Sehne einer Kreiszone");
    zeileAnfuegen("Die Sehne ist die Strecke zwischen Anfangspunkt des einen und Endpunkt des "
                  "anderen Kreisbogens");
    return betrag(vektorDifferenz(zone.bogen1.ende, zone.bogen2.anfang));
}

long double TEuklidGeoR2::sehne2(const TKreisZoneR2& zone) const
{
    return betrag(vektorDifferenz(zone.bogen1.anfang, zone.bogen2.ende));
}

long double TEuklidGeoR2::mittelpunktswinkel1(const TKreisZoneR2& zone)
{
    naechster("1. Mittelpunktswinkel einer Kreiszone");
    long double s = 0;
    {
        TOhneText ohneText(geoListe);
        s = sehne1(zone);
    }
    return zentriWinkel(*this, s, zone.bogen1.kr.radius);
}

long double TEuklidGeoR2::mittelpunktswinkel2(const TKreisZoneR2& zone)
{
    naechster("2. Mittelpunktswinkel einer Kreiszone");
    // sehne2 adds no heading or line of its own, so it is called without ohneText, in contrast to
    // sehne1.
    return zentriWinkel(*this, sehne2(zone), zone.bogen1.kr.radius);
}

long double TEuklidGeoR2::hoehe(const TKreisZoneR2& zone)
{
    naechster("Höhe einer Kreiszone");
    zeileAnfuegen("Die Höhe berechnet sich als Abstand der beiden Sehnenmittelpunkte");
    const TVektorR2 m1 = erzeugeMitte(zone.bogen1.ende, zone.bogen2.anfang);
    const TVektorR2 m2 = erzeugeMitte(zone.bogen1.anfang, zone.bogen2.ende);
    // The midpoints of parallel chords lie on one line through M at right angles to them, so their
    // distance is that of the chords: x = 4 and x = 3 in a circle around (0;0) give (4;0), (3;0)
    // and the height 1.
    return betrag(vektorDifferenz(m1, m2));
}

long double TEuklidGeoR2::umfang(const TKreisZoneR2& zone)
{
    naechster("Umfang U einer Kreiszone");
    zeileAnfuegen("Es gilt U=s1+s2+2*b, s1,s2 begrenzende Sehnen, b begrenzender Bogen");
    TOhneText ohneText(geoListe);
    // bogen(zone) is the length of one arc and the zone has two equal ones. ohneText also covers
    // the long explanation that bogen adds.
    return sehne1(zone) + sehne2(zone) + 2 * bogen(zone);
}
