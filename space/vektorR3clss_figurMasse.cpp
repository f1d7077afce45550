// TEuklidGeoR3: measures of plane figures lying anywhere in space (regular
// n-gon, circle, triangle, quadrilateral, trapezium, kite) and the special
// lines, points and circles of triangles and quadrilaterals.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"

using namespace std::string_literals;

namespace {

// Computes measures, special lines and circles of plane figures from their corners, largely by
// reducing them to distances, perpendiculars and line intersections. The n-gon methods build on
// each other, from central angle to incircle radius to area. Altitudes and bisectors are
// intersected to find centres, and a circle's radius is then measured from its centre. Many
// methods also log their reasoning, and some cut helper text out of the shared geoListe again.
// Corner order matters, since sides, diagonals and a kite's axis are picked by corner number.
constexpr long double pi = 3.1415926535897932385L;

}  // namespace

// ---- regular n-gon --------------------------------------------------------------------

long double TEuklidGeoR3::umfang(const TNeckR3& nEck)
{
    naechster("Umfang U eines regelmäßigen n-Ecks");
    zeileAnfuegen("U=a*n, a Seitenlänge, n Anzahl der Ecken/Seiten");
    return nEck.n * nEck.seite;
}

long double TEuklidGeoR3::winkel(const TNeckR3& nEck)
{
    naechster("Innenwinkel eines regelmäßigen n-ecks");
    zeileAnfuegen("Die Winkelsumme in einem bel. n-Eck beträgt (n-2)*180°. Also beträgt jeder "
                  "Innenwinkel (n-2)*180°/n");
    // The result is in radians although the logged text speaks of degrees: n=6 gives 4*pi/6, about
    // 2.094, which is 120°.
    return (nEck.n - 2) * pi / nEck.n;
}

long double TEuklidGeoR3::mittelPunktsWinkel(const TNeckR3& nEck)
{
    naechster("Mittelpunktswinkel alpha eines regelmäßigen n-Ecks");
    zeileAnfuegen("Es gilt alpha=360°/n, n=Anzahl der Ecken/Seiten");
    return 2 * pi / nEck.n;
}

long double TEuklidGeoR3::radiusInkreis(const TNeckR3& nEck)
{
    naechster("Inkreisradius i eines regelmäßigen n-Ecks");
    zeileAnfuegen("i=(a/2)/tan(alpha/2), a=Seitenlänge, alpha=Mittelpunktswinkel");
    // Half a side and the incircle radius are the legs of a right triangle with half the central
    // angle at the centre. A square of side 2 gives 1/tan(45°)=1. The nested call logs a step of
    // its own.
    return (nEck.seite / 2) / std::tan(mittelPunktsWinkel(nEck) / 2);
}

long double TEuklidGeoR3::radiusUmkreis(const TNeckR3& nEck)
{
    naechster("Umkreisradius r eines regelmäßigen n-Ecks");
    zeileAnfuegen("r=(a/2)/sin(alpha/2), a=Seitenlänge, alpha=Mittelpunktswinkel");
    // The circumradius is the hypotenuse of that same right triangle, hence the sine: side 2 and
    // n=4 give about 1.414.
    return (nEck.seite / 2) / std::sin(mittelPunktsWinkel(nEck) / 2);
}

long double TEuklidGeoR3::flaechenInhalt(const TNeckR3& nEck)
{
    naechster("Flächeninhalt A eines regelmäßigen n-Ecks");
    zeileAnfuegen("A=i*s/2*n, i Radius des Inkreises, s Seitenlänge, n Anzahl der Ecken/Seiten");
    // Adds up n triangles with the side as base and the incircle radius as height; side 2 and n=4
    // give 1*2/2*4=4.
    return radiusInkreis(nEck) * nEck.seite / 2 * nEck.n;
}

// ---- circle, triangle, quadrilateral ----------------------------------------------------

long double TEuklidGeoR3::umfang(const TKreisR3& kreis)
{
    naechster("Umfang eines Kreises");
    zeileAnfuegen("Der Umfang ist 2*pi*r (r Kreisradius)");
    return 2 * pi * kreis.radius;
}

// Spelled with a small i, so this is a separate name and not an overload of flaechenInhalt.
long double TEuklidGeoR3::flaecheninhalt(const TKreisR3& kreis)
{
    naechster("Flächeninhalt eines Kreises");
    zeileAnfuegen("Für den Flächeninhalt eines Kreises gilt A=pi*r^2 (r Kreisradius)");
    return pi * kreis.radius * kreis.radius;
}

long double TEuklidGeoR3::umfang(const TDreieckR3& dreieck)
{
    naechster("Umfang eines Dreiecks");
    zeileAnfuegen("Der Umfang ist die Summe der 3 Seitenlängen");
    return abstandOhneText(dreieck.punkt1, dreieck.punkt2) +
           abstandOhneText(dreieck.punkt2, dreieck.punkt3) +
           abstandOhneText(dreieck.punkt3, dreieck.punkt1);
}

long double TEuklidGeoR3::umfang(const TViereckR3& viereck)
{
    naechster("Umfang eines Vierecks");
    zeileAnfuegen("Der Umfang ist die Summe der 4 Seitenlängen");
    return abstandOhneText(viereck.punkt1, viereck.punkt2) +
           abstandOhneText(viereck.punkt2, viereck.punkt3) +
           abstandOhneText(viereck.punkt3, viereck.punkt4) +
           abstandOhneText(viereck.punkt4, viereck.punkt1);
}

// Three points are taken as a triangle, four as a trapezium whose sides P1P2 and P3P4 must be
// parallel, because h is measured from P3 alone. Any other count returns 0. The points (0,0,0),
// (6,0,0), (4,3,0), (0,3,0) give h=3 and the area 3*(6+4)/2=15.
long double TEuklidGeoR3::flaechenInhalt(const TVektorR3Feld& flaeche)
{
    naechster(flaeche.size() == 3 ? "Flächeninhalt eines Dreiecks" : "Flächeninhalt eines Vierecks");
    long double flaecheninhalt = 0;
    // Fewer than three points carry no height: only the result line.
    if (flaeche.size() >= 3) {
        const TVektorR3& p1 = flaeche[0];
        const TVektorR3& p2 = flaeche[1];
        const TVektorR3& p3 = flaeche[2];
        zeileAnfuegen("Es wird eine Gerade durch die Punkte P1="s + vektorToStr(p1, 2) + " und P2=" +
                      vektorToStr(p2, 2) + " aufgestellt.");
        const TGeradeR3 g = erzeugeGerade(p1, p2);
        zeileAnfuegen("Der Abstand h des Punktes P3="s + vektorToStr(p3, 2) +
                      " von dieser Geraden wird bestimmt.");
        const long double h = abstandPunktGerade(p3, g);
        zeileAnfuegen("Ergebnis h="s + floatToDezimalStr(h));
        // Remembers the list length so that the text of the distance calls below can be dropped.
        // The closing sentence is held back in schluss until then, or it would be dropped with
        // them.
        const auto zeilen = geoListe.count();
        std::string schluss;
        if (flaeche.size() == 3) {
            const long double c = abstandZweiPunkte(p1, p2);
            schluss = "Der Flächeninhalt ist das Produkt aus Länge von P1P2 (="s +
                      floatToDezimalStr(c) + ") und h/2.";
            flaecheninhalt = h * c / 2;
        } else if (flaeche.size() == 4) {
            const long double c = abstandZweiPunkte(p1, p2);
            const long double e = abstandZweiPunkte(p3, flaeche[3]);
            schluss = "Der Flächeninhalt ist das Produkt aus der Länge der "
                      "Mittellinie(P1P2+P3P4)/2=("s +
                      floatToDezimalStr(c) + "+" + floatToDezimalStr(e) + ")/2 und der Höhe h.";
            flaecheninhalt = h * (c + e) / 2;
        }
        geoListe.deleteAllN(zeilen);
        if (!schluss.empty())
            zeileAnfuegen(schluss);
    }
    zeileAnfuegen("Ergebnis: "s + floatToDezimalStr(flaecheninhalt));
    return flaecheninhalt;
}

long double TEuklidGeoR3::flaechenInhalt(const TDreieckR3& dreieck)
{
    return flaechenInhalt(TVektorR3Feld{dreieck.punkt1, dreieck.punkt2, dreieck.punkt3});
}

long double TEuklidGeoR3::flaechenInhalt(const TViereckR3& trapez)
{
    return flaechenInhalt(TVektorR3Feld{trapez.punkt1, trapez.punkt2, trapez.punkt3, trapez.punkt4});
}

long double TEuklidGeoR3::flaechenInhaltDrachen(const TViereckR3& viereck)
{
    const long double e = abstandZweiPunkte(viereck.punkt1, viereck.punkt3);
    // Half the product of the diagonals is valid because they are perpendicular in a kite; lengths
    // 8 and 5 give 20.
    return e * 0.5L * abstandZweiPunkte(viereck.punkt2, viereck.punkt4);
}

// ---- lines and points of triangles ----------------------------------------------------

TGeradeR3 TEuklidGeoR3::seitenHalbierende(const TPunktePaarR3& strecke, const TVektorR3& p)
{
    if (!istStrecke(strecke))
        return {};
    const TVektorR3 mitte = erzeugeMitte(strecke.punkt1, strecke.punkt2);
    // Parameter 0 is the corner p and parameter 1 the middle of the side.
    return {p, vektorDifferenz(mitte, p)};
}

TGeradeR3 TEuklidGeoR3::hoehenLinie(const TPunktePaarR3& strecke, const TVektorR3& p)
{
    if (!istStrecke(strecke))
        return {};
    const TGeradeR3 g = erzeugeGerade(strecke.punkt1, strecke.punkt2);
    // Only the direction comes from the perpendicular; the base point is set to the corner p
    // itself.
    return {p, lotGerade(p, g).richtungsVektor};
}

TVektorR3 TEuklidGeoR3::hoehenSchnittPunkt(const TDreieckR3& dreieck)
{
    // Two altitudes are enough, as the third passes through the same point. For (0,0,0), (4,0,0),
    // (1,3,0) the first is the line x=1, the second runs from (4,0,0) along (-3,1,0), and they
    // meet at (1,1,0).
    const TGeradeR3 h3 = hoehenLinie({dreieck.punkt1, dreieck.punkt2}, dreieck.punkt3);
    const TGeradeR3 h2 = hoehenLinie({dreieck.punkt1, dreieck.punkt3}, dreieck.punkt2);
    return schnittZweiGeraden(h3, h2);
}

TVektorR3 TEuklidGeoR3::schwerpunkt(const TDreieckR3& dreieck)
{
    if (!istDreieck(dreieck))
        return {};
    const TVektorR3& a = dreieck.punkt1;
    const TVektorR3& b = dreieck.punkt2;
    const TVektorR3& c = dreieck.punkt3;
    return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
}

TDreiecksWinkel TEuklidGeoR3::dreiecksWinkel(const TDreieckR3& dreieck)
{
    if (!istDreieck(dreieck))
        return {};
    const TVektorR3& a = dreieck.punkt1;
    const TVektorR3& b = dreieck.punkt2;
    const TVektorR3& c = dreieck.punkt3;
    TDreiecksWinkel w;
    w.alpha = winkel(vektorDifferenz(b, a), vektorDifferenz(c, a));
    w.beta = winkel(vektorDifferenz(a, b), vektorDifferenz(c, b));
    // Taken from the angle sum, so the three add up to pi apart from rounding, and an error in
    // alpha or beta shows up in gamma.
    w.gamma = pi - w.alpha - w.beta;
    return w;
}

// Returns a value-initialised circle if the triangle is invalid. For A=(0,0,0), B=(4,0,0),
// C=(0,3,0) the bisectors from A along (1,1,0) and from C along (0.8,-1.6,0) meet at (1,1,0), and
// the radius is 1.
TKreisR3 TEuklidGeoR3::dreieckInkreis(const TDreieckR3& dreieck)
{
    if (!istDreieck(dreieck))
        return {};
    const TVektorR3& a = dreieck.punkt1;
    const TVektorR3& b = dreieck.punkt2;
    const TVektorR3& c = dreieck.punkt3;
    TKreisR3 inkreis;
    // The circle lies in the triangle's plane.
    inkreis.ebene = ohneText([&] { return erzeugeEbene(a, b, c); });
    zeileAnfuegen("Der Mittelpunkt des Inkreises ist der Schnittpunkt zweier Winkelhalbierenden");
    zeileAnfuegen("Winkelhalbierende des Winkels alpha:");
    zeileAnfuegen("Ortsvektor der Winkelhalbierenden ist der Vektor zum Punkt A="s +
                  vektorToStr(a, 2));
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    const TGeradeR3 wA = ohneText([&] {
        // Both lines start at A and point along the sides; reversing one would turn the sum of
        // unit directions into the outer bisector. lage is needed for the call but not evaluated.
        return winkelHalbierende1({a, vektorDifferenz(b, a)}, {a, vektorDifferenz(c, a)}, lage);
    });
    zeileAnfuegen("Richtungsvektor der Winkelhalbierenden ist die Summe der normierten "
                  "Richtungsvektoren AB und AC:"s +
                  vektorToStr(wA.richtungsVektor, 2));
    zeileAnfuegen("Gleichung der Winkelhalbierenden des Winkels alpha: "s + geradeToStr(wA, 't', 2));
    zeileAnfuegen("Die Winkelhalbierende des Winkels gamma wird in analoger Weise bestimmt:");
    const auto zeilen = geoListe.count();
    const TGeradeR3 seiteBC{c, vektorDifferenz(b, c)};
    const TGeradeR3 wC = winkelHalbierende1({c, vektorDifferenz(a, c)}, seiteBC, lage);
    inkreis.mittelpunkt = schnittZweiGeraden(wA, wC);
    // One side is enough because the incentre is equally far from all three; fabs keeps the radius
    // from being negative.
    inkreis.radius = std::fabs(abstandPunktGerade(inkreis.mittelpunkt, seiteBC));
    geoListe.deleteAllN(zeilen);
    zeileAnfuegen("Gleichung der Winkelhalbierenden des Winkels gamma: "s + geradeToStr(wC, 'r', 2));
    zeileAnfuegen("Der Schnittpunkt der beiden Winkelhalbierenden "s +
                  vektorToStr(inkreis.mittelpunkt, 2) + " ist der Mittelpunkt des Inkreises.");
    zeileAnfuegen("Der Radius des Inkreises ist der Abstand seines Mittelpunktes von einer "
                  "Dreiecksseite:"s +
                  floatToDezimalStr(inkreis.radius));
    return inkreis;
}

// ---- circles of quadrilaterals ----------------------------------------------------------

TKreisR3 TEuklidGeoR3::rechtEckUmkreis(const TViereckR3& rechteck)
{
    TKreisR3 kreis;
    // A rectangle's diagonals are equally long and halve each other, so this midpoint has the same
    // distance to all four corners. Sides 6 and 8 give radius 5.
    kreis.mittelpunkt = erzeugeMitte(rechteck.punkt1, rechteck.punkt3);
    kreis.radius = abstandZweiPunkte(kreis.mittelpunkt, rechteck.punkt1);
    kreis.ebene = erzeugeEbene(rechteck.punkt1, rechteck.punkt2, rechteck.punkt3);
    return kreis;
}

TKreisR3 TEuklidGeoR3::drachenUmkreis(const TViereckR3& drachen)
{
    // A kite has a circumcircle only when its angles beside the axis are
    // right; the circle about the axis' midpoint would miss punkt2 and
    // punkt4 otherwise.
    if (!rechterWinkel(drachen.punkt1, drachen.punkt2, drachen.punkt3) ||
        !rechterWinkel(drachen.punkt1, drachen.punkt4, drachen.punkt3)) {
        fehlerAnzeigen(30);
        return {};
    }
    // With right angles at punkt2 and punkt4 the axis from punkt1 to punkt3 is a diameter by
    // Thales' theorem, so the midpoint construction for rectangles holds here too.
    return rechtEckUmkreis(drachen);
}

TKreisR3 TEuklidGeoR3::rauteInkreis(const TViereckR3& raute)
{
    TKreisR3 kreis;
    kreis.mittelpunkt = erzeugeMitte(raute.punkt1, raute.punkt3);
    // The diagonals cross at right angles, so the foot of the perpendicular falls within the side
    // and the distance to the segment equals that to its line. Diagonals 6 and 8 give side 5 and
    // radius 3*4/5=2.4.
    kreis.radius = abstandPunktStrecke(kreis.mittelpunkt, {raute.punkt1, raute.punkt2});
    kreis.ebene = erzeugeEbene(raute.punkt1, raute.punkt2, raute.punkt3);
    return kreis;
}

TKreisR3 TEuklidGeoR3::drachenInKreis(const TViereckR3& drachen)
{
    // Both lines are built from punkt2, so that w halves the kite's angle at that corner.
    const TGeradeR3 g1 = erzeugeGerade(drachen.punkt2, drachen.punkt1);
    const TGeradeR3 g2 = erzeugeGerade(drachen.punkt2, drachen.punkt3);
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    const TGeradeR3 w = winkelHalbierende1(g1, g2, lage);
    const TGeradeR3 d = erzeugeGerade(drachen.punkt1, drachen.punkt3);
    TKreisR3 kreis;
    // The axis d halves the angles at punkt1 and punkt3, so its crossing with w is equally far
    // from all four sides. Sides 3 and 4 with an axis of 5 put the centre 15/7 from punkt1, with
    // radius 12/7.
    kreis.mittelpunkt = schnittZweiGeraden(w, d);
    kreis.radius = std::fabs(abstandPunktGerade(kreis.mittelpunkt, g2));
    kreis.ebene = erzeugeEbene(drachen.punkt1, drachen.punkt2, drachen.punkt3);
    return kreis;
}
