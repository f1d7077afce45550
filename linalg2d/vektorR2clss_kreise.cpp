// TEuklidGeoR2: circles through three points, on a chord with a central
// angle or a radius, and the Thales circle.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/Utils.h"
#include "linalg2d/matrixclss.h"

using namespace std::string_literals;

namespace {

std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

// Both texts close the angle and the radius variant, after mittelpunktLinks has picked its
// intersection. Passing p2 first reverses the direction of the chord, so "left" then means the
// other intersection.
const char* const zweiSchnittpunkte =
    "Da sich 2 Schnittpunkte ergeben, wird ein Schnittpunkt als Mittelpunkt des gesuchten Kreises "
    "gewählt";
const char* const punkteVertauschen =
    "Vertauscht man die Punkte, so ergibt sich als Mittelpunkt des gesuchten Kreises der andere "
    "Punkt";

// The centre of a circle of the given radius through p1 and p2: the first
// intersection of the perpendicular bisector of p1p2 with the circle about
// p1, which lies to the left of the way from p1 to p2. Both operations write
// their text.
TVektorR2 mittelpunktLinks(TEuklidGeoR2& geo, const TVektorR2& p1, const TVektorR2& p2,
                           long double radius)
{
    // The bisector has to exist before it can be cut with the circle, and since both calls write
    // text, this order is also the order of the worked steps.
    const TGeradeR2 senkrechte = geo.erzeugeMittelSenkrechte(p1, p2);
    // The callers come here with a radius greater than half the chord, so the circle about p1
    // meets the bisector. The position reported in lage is therefore not evaluated.
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    return geo.schnittGeradeKreis(senkrechte, TKreisR2{p1, radius}, lage).punkt1;
}

}  // namespace

// The circle through three exact points: its centre relative to the first
// point (no squares of the coordinates), exact, and the system's solution
// a, b, c rounded once; the radius is the root of its exact square.
TKreisR2 TEuklidGeoR2::kreisExakt(const TPunktExakt& p1, const TPunktExakt& p2, const TPunktExakt& p3)
{
    // Moving p1 to the origin leaves two difference vectors, b = p2 - p1 and c = p3 - p1. The
    // centre found from them is an offset (ux; uy) that has to be added back to p1.
    const mpq_class bx = p2.x - p1.x, by = p2.y - p1.y, cx = p3.x - p1.x, cy = p3.y - p1.y;
    // d is twice the cross product of b and c. It is 0 when the three points are collinear or two
    // of them coincide, so this test must come before the divisions by d.
    const mpq_class d = 2 * (bx * cy - by * cx);
    if (sgn(d) == 0) {
        return keinKreisDurchDreiPunkte();
    }
    // For (0;0), (4;0), (0;2): d = 2 * (4*2 - 0*0) = 16, bb = 16, cc = 4, so ux = (2*16 - 0*4)/16
    // = 2 and uy = (4*4 - 0*16)/16 = 1. The centre is (2;1) and rr = 5.
    const mpq_class bb = bx * bx + by * by, cc = cx * cx + cy * cy;
    const mpq_class ux = (cy * bb - by * cc) / d, uy = (bx * cc - cx * bb) / d;
    const mpq_class mx = p1.x + ux, my = p1.y + uy;
    const mpq_class rr = ux * ux + uy * uy;
    // The subtraction of rr is done on rationals, so nothing cancels before the rounding. With
    // centre (2;1) and rr = 5 this gives a = 0, b = -4, c = -2. The explicit mpq_class turns GMP's
    // expression object into a number before the call.
    const long double a = gerundet(mpq_class(mx * mx + my * my - rr));
    const long double b = gerundet(mpq_class(-2 * mx));
    const long double c = gerundet(mpq_class(-2 * my));
    const TZahl r = wurzelGerundet(rr);
    // The two lists given to exaktAnteil run in parallel: the rounded radius appears twice, once
    // beside its exact value r.q and once beside its exact square rr. Keep both lists in step when
    // changing either.
    TKreisR2 kreis{punktGerundet(mx, my), r.x, exaktAnteil({r.x, r.x}, {r.q, rr})};
    kreisLoesungAnfuegen(a, b, c, kreis);
    return kreis;
}

// Closing text shared by the exact route and the Gauss route, so both end with the same wording.
// It computes nothing itself: the centre and radius in kreis must be final and must belong to a, b
// and c.
void TEuklidGeoR2::kreisLoesungAnfuegen(long double a, long double b, long double c, const TKreisR2& kreis)
{
    zeileAnfuegen("Die Lösung des Systems ist a = "s + zahl(a) + ", b = " + zahl(b) + ", c = " +
                  zahl(c) + ".");
    zeileAnfuegen("Für die Koordinaten des Kreismittelpunktes gilt nun xm = -b/2 und ym = -c/2 - "
                  "siehe (*).");
    zeileAnfuegen("Für den Radius r gilt: r^2 = xm^2 + ym^2 - a = (-b/2)^2 + (-c/2)^2 - a - siehe "
                  "(*).");
    zeileAnfuegen("Also: Mittelpunkt des Kreises = "s + vektorToStr(kreis.mittelpunkt, 2) +
                  " und Radius r = " + zahl(kreis.radius) + ".");
}

// Writes the derivation and the three equations first, whichever route follows. Then it solves
// exactly through kreisExakt if all three points have an exact form, and otherwise by Gauss
// elimination in floating point. Both routes share the failure exit keinKreisDurchDreiPunkte.
TKreisR2 TEuklidGeoR2::erzeugeKreis(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3)
{
    naechster("Erzeugen eines Kreises durch drei Punkte");
    zeileAnfuegen("Bestimmung der Kreisgleichung in Mittelpunktsform aus den gegebenen 3 Punkten:");
    zeileAnfuegen("Sei (xm;ym) der Mittelpunkt und r der Radius. Dann gilt für einen Punkt (x;y) des "
                  "Kreises:");
    zeileAnfuegen("((x,y) - (xm;ym))^2 = r^2.");
    zeileAnfuegen("Löst man die Klammern auf, so erhält man die Koordinatendarstellung:");
    zeileAnfuegen("x^2 - 2*xm*x + xm^2 + y^2 - 2*ym*y + ym^2 = r^2 bzw. xm^2 + ym^2 - r^2 - 2*xm*x - "
                  "2*ym*y = -(x^2 + y^2).");
    zeileAnfuegen("Mit a = xm^2 + ym^2 - r^2, b = - 2*xm, c = - 2*ym folgt: a +b*x + c*y = -(x^2 + "
                  "y^2) (*).");
    zeileAnfuegen("Setzt man nun die Koordinaten x und y der 3 gegebenen Punkte jeweils in "
                  "vorstehende Gleichung ein, so erhält man ein lineares Gleichungssystem mit den 3 "
                  "Variablen a,b und c:");

    // a + xi*b + yi*c = -(xi^2 + yi^2) for each point
    const auto e1 = punktExakt(p1);
    // Each conversion is tried only if the one before succeeded. A value in e3 therefore means
    // that e1 and e2 hold values too, which is what allows the single test of e3 below.
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    const auto e3 = e2 ? punktExakt(p3) : std::nullopt;
    TMatrix m;
    TVektorRN v;
    // The loop fills the system and writes its equations in one pass, so it runs for the exact
    // route as well, which needs only the text. The point (3;4) gives the row 1, 3, 4 with the
    // right side -25.
    for (const TVektorR2* p : {&p1, &p2, &p3}) {
        m.push_back({1, p->x, p->y});
        const auto e = e3 ? punktExakt(*p) : std::nullopt;
        // With exact points the right side is squared and summed as rationals and rounded once;
        // otherwise it comes from the long double coordinates.
        v.push_back(e ? gerundet(mpq_class(-(e->x * e->x + e->y * e->y))) : -(p->x * p->x + p->y * p->y));
        zeileAnfuegen("a + ("s + zahl(p->x) + ")*b + (" + zahl(p->y) + ")*c = " + zahl(v.back()));
    }
    if (e3)
        return kreisExakt(*e1, *e2, *e3);

    // Both flags start in the "not solved" state, so the system counts as uniquely solved only
    // once the solver has reported dimension 0 and a determined result.
    int loesungsdim = -1;
    bool nichtErmittelt = true;
    TMatrizenRechnung matrizenRechnung;
    const TVektorRN loesung = matrizenRechnung.xVektorGauss(m, v, loesungsdim, nichtErmittelt);
    // Only a unique solution describes a circle. A solution space of higher dimension or a solver
    // error leads to the same exit as collinear points on the exact route.
    if (!matrizenRechnung.errortext.empty() || loesungsdim != 0 || nichtErmittelt) {
        return keinKreisDurchDreiPunkte();
    }
    const long double a = loesung[0];
    const long double b = loesung[1];
    const long double c = loesung[2];
    TKreisR2 kreis;
    // Inverts the substitution b = -2*xm, c = -2*ym.
    kreis.mittelpunkt = erzeugeVektor(-b / 2, -c / 2);
    const TVektorR2& mp = kreis.mittelpunkt;
    // From a = xm^2 + ym^2 - r^2 follows r^2 = xm^2 + ym^2 - a. For a tiny circle far from the
    // origin rounding can push this difference below 0; the lower limit 0 keeps the square root
    // from yielding NaN.
    kreis.radius = std::sqrt(std::max(mp.x * mp.x + mp.y * mp.y - a, 0.0L));
    kreisLoesungAnfuegen(a, b, c, kreis);
    return kreis;
}

// Common failure exit of the exact and the Gauss route: raises error 7, adds the explanation below
// the equations already written and returns a default circle. A caller has to look at the error,
// not at the circle, to recognise the failure.
TKreisR2 TEuklidGeoR2::keinKreisDurchDreiPunkte()
{
    fehlerAnzeigen(7);
    zeileAnfuegen("Das System ist nicht eindeutig lösbar. Also gibt es keinen Kreis, auf dem die "
                  "3 gegebenen Punkte liegen.");
    return {};
}

TKreisR2 TEuklidGeoR2::erzeugeKreis(const TDreieckR2& d)
{
    return erzeugeKreis(d.punkt1, d.punkt2, d.punkt3);
}

// The angle is the central angle in degrees, strictly between 0 and 360. Since sin(w/2) has the
// same value for w and 360 - w, both lead to the same radius and, with the points in the same
// order, to the same centre left of P1P2.
TKreisR2 TEuklidGeoR2::erzeugeKreis(const TVektorR2& p1, const TVektorR2& p2, long double winkel)
{
    naechster("Erzeugen eines Kreises durch die Sehne P1P2 und dem zugehörigen "
              "Mittelpunktswinkel w");
    // Coinciding points have no perpendicular bisector, so they are rejected before any geometry
    // is built on the chord.
    if (sindIdentisch(p1, p2)) {
        fehlerAnzeigen(8);
        return {};
    }
    // 0 and 360 degrees (and anything beyond) give no circle: the radius
    // would be infinite or negative.
    if (vergleiche(winkel, 0) <= 0 || vergleiche(winkel, 360) >= 0) {
        fehlerAnzeigen(7);
        return {};
    }
    const long double halbeSehne = betrag(vektorDifferenz(p2, p1)) / 2;
    // At 180 degrees the circle about p1 would merely touch the bisector, and a rounding error
    // could make that single intersection vanish. The midpoint gives the centre without an
    // intersection.
    if (vergleiche(winkel, 180) == 0) {
        zeileAnfuegen("Da der Winkel 180° beträgt, ist P1P2 Durchmesser");
        zeileAnfuegen("Der Kreismittelpunkt ist der Mittelpunkt der Strecke P1P2. der Radius ist die "
                      "halbe Länge von P1P2");
        return {erzeugeMitte(p1, p2), halbeSehne};
    }
    // Half the central angle in radians is w/360 * pi. A chord of length 2 with w = 60 gives
    // halbeSehne = 1, sin(30°) = 0.5 and the radius 2. The range check above keeps the sine
    // positive.
    const long double radius =
        halbeSehne / std::sin(winkel / 360 * std::numbers::pi_v<long double>);
    zeileAnfuegen("Für den Radius r des Kreises gilt: r=a/sin(w/2), wobei a der halbe Abstand "
                  "zwischen den gegebenen Punkten ist");
    zeileAnfuegen("Es werden die Schnittpunkte zwischen der Mittelsenkrechten der Strecke P1P2 und "
                  "einem Kreis um P1 mit dem Radius r berechnet");
    const TVektorR2 mittelpunkt = mittelpunktLinks(*this, p1, p2, radius);
    zeileAnfuegen(zweiSchnittpunkte);
    zeileAnfuegen(punkteVertauschen);
    return {mittelpunkt, radius};
}

// The radius arrives as r.x, the floating-point value, and optionally as r.q, its exact value. The
// centre is first constructed with text through mittelpunktLinks; if the points and r.q are exact,
// it is then replaced by one computed from the rationals.
TKreisR2 TEuklidGeoR2::erzeugeKreis(const TPunktePaarR2& st, const TZahl& r)
{
    const long double radius = r.x;
    naechster("Erzeugen eines Kreises mit dem gegebenen Radius r und der gegebenen Sehne");
    if (sindIdentisch(st.punkt1, st.punkt2)) {
        fehlerAnzeigen(8);
        return {};
    }
    // The chord against the diameter, decided on the points themselves.
    const int vergleich = radius > 0 ? abstandVergleich(st.punkt2, st.punkt1, r, r, 1) : 1;
    // The sign compares the chord with r + r. For a chord of length 6, radius 2 gives a positive
    // value and error 32, radius 3 gives 0 and radius 5 a negative value. A radius that is not
    // positive is set to 1 and ends here as well.
    if (vergleich > 0) {
        fehlerAnzeigen(32);
        return {};
    }
    // With the chord as diameter the bisector touches the circle about the end point in one point,
    // the midpoint, so the centre is taken from there directly.
    if (vergleich == 0) {
        zeileAnfuegen("Die Sehne ist Durchmesser, da sie doppelt solang wie der Radius ist");
        return {erzeugeMitte(st), radius, exaktAnteil({radius}, {r.q})};
    }
    zeileAnfuegen("Es werden die Schnittpunkte zwischen der Mittelsenkrechten der Sehne und einem "
                  "Kreis um einen Sehnenendpunkt mit dem Radius r berechnet");
    const TVektorR2 mittelpunkt = mittelpunktLinks(*this, st.punkt1, st.punkt2, radius);
    zeileAnfuegen(zweiSchnittpunkte);
    zeileAnfuegen(punkteVertauschen);
    const auto e1 = punktExakt(st.punkt1);
    // e2 holds a value only if both points and the radius are exact. This one test therefore
    // covers all three, and *e1 and *r.q may be read once it has passed.
    const auto e2 = e1 && r.q ? punktExakt(st.punkt2) : std::nullopt;
    if (!e2)
        return {mittelpunkt, radius, exaktAnteil({radius}, {r.q})};
    // On exact data the centre is M + sqrt(t) (-ky; kx), M the midpoint and
    // k = P2 - P1, t = (r^2 - |k|^2/4) / |k|^2 (to the left of P1P2, where
    // the bisector's direction points): each coordinate rounded once, and
    // the circle carries its exact parts.
    const mpq_class kx = e2->x - e1->x, ky = e2->y - e1->y;
    // Example: P1 = (0;0), P2 = (6;0), r = 5 gives k = (6;0), kk = 36, r2 = 25 and t = (25 - 9)/36
    // = 4/9. The root is 2/3, so the centre is (3 - 0; 0 + 2/3 * 6) = (3;4).
    const mpq_class kk = kx * kx + ky * ky, r2 = *r.q * *r.q;
    // The earlier exits keep this in range: distinct points make kk positive, and a chord shorter
    // than the diameter makes r2 greater than kk/4, so t is positive and has a real root.
    const mpq_class t = (r2 - kk / 4) / kk;
    const mpq_class mx = (e1->x + e2->x) / 2, my = (e1->y + e2->y) / 2;
    if (const TZahl w = wurzelGerundet(t); w.q)  // a rational centre
        return {punktGerundet(mx - *w.q * ky, my + *w.q * kx), radius, exaktAnteil({radius}, {r.q})};
    // Reached when the root of t is irrational, as for r = 4 in place of 5 above: t = 7/36.
    // Rational part, factor and radicand are handed over separately, so rounding happens once, at
    // the end.
    const long double cx = gerundet(mpq_class(summeMitWurzel(mx, -ky, t)));
    const long double cy = gerundet(mpq_class(summeMitWurzel(my, kx, t)));
    // The lists correspond entry by entry: radius with r and r^2, cx with mx and -ky, cy with my
    // and kx, and the last radius with t. Anything that evaluates these parts depends on this
    // order.
    return {{cx, cy}, radius, exaktAnteil({radius, radius, cx, cx, cy, cy, radius}, {r.q, r2, mx, -ky, my, kx, t})};
}

TKreisR2 TEuklidGeoR2::erzeugeThalesKreis(const TVektorR2& p1, const TVektorR2& p2)
{
    return thalesKreisMitSchritten(p1, p2, std::nullopt);
}

// Common body of both Thales circles. If genau holds a circle, centre, radius and result come from
// it and the steps merely display them; without it the centre is the computed midpoint and the
// circle is drawn through p1.
TKreisR2 TEuklidGeoR2::thalesKreisMitSchritten(const TVektorR2& p1, const TVektorR2& p2,
                                               const std::optional<TKreisR2>& genau)
{
    naechster("Erzeugen des Thaleskreises über der Verbindungsstrecke zweier gegebener Punkte");
    const TVektorR2 m = genau ? genau->mittelpunkt : erzeugeMitte(p1, p2);
    zeileAnfuegen("Der Mittelpunkt des Thaleskreise ist der Mittelpunkt der Strecke von "s +
                  vektorToStr(p1, 2) + " nach " + vektorToStr(p2, 2) + ": " + vektorToStr(m, 2));
    zeileAnfuegen("Der Radius ist der Abstand des Mittelpunktes vom Endpunkt der Strecke.");
    if (genau) {
        // The distance step is shown with the radius of the given circle, so the text and the
        // returned circle agree.
        abstandZweiPunkteZeigen(p1, m, genau->radius);
        return *genau;
    }
    // Called for its worked text; the radius of the result comes from kreisDurchPunkt.
    abstandZweiPunkte(p1, m);
    return kreisDurchPunkt(m, p1);
}

// Thales circle over the segment from p to the centre of kreis. For p outside kreis it cuts kreis
// in the points where the tangents from p touch. If thalesKreisMitWurzel yields no circle, the
// steps fall back to the midpoint.
TKreisR2 TEuklidGeoR2::erzeugeThalesKreisZumKreis(const TVektorR2& p, const TKreisR2& kreis)
{
    return thalesKreisMitSchritten(p, kreis.mittelpunkt, thalesKreisMitWurzel(p, kreis));
}
