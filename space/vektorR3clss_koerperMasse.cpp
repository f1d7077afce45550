// TEuklidGeoR3: measures of solids placed anywhere in space: platonic
// solids, sphere, cone, cylinder, cone frustum, pyramid, pyramid frustum
// and prism. Heights are distances from the base plane, so nothing needs to
// stand upright.

#include "space/vektorR3clss.h"

#include <cmath>

#include "core/Utils.h"

using namespace std::string_literals;

namespace {

// Angles in this file are in radians, so pi serves both as the circle constant and as the straight
// angle, and piHalbe as the right angle. The L suffix keeps both literals at long double
// precision.
constexpr long double pi = 3.1415926535897932385L;
constexpr long double piHalbe = 1.5707963267948966193L;

// The enum value itself is the array index, so TPlatonArt has to follow the order used in the
// lists below: tetrahedron, hexahedron, octahedron, dodecahedron, icosahedron.
std::size_t platonIndex(TPlatonArt art)
{
    return static_cast<std::size_t>(art);
}

}  // namespace

// ---- platonic solids and sphere ------------------------------------------------------------

long double TEuklidGeoR3::platonMass(const char* ueberschrift, const TPlatonKoerper& pl,
                                     const std::array<long double, 5>& werte,
                                     const std::array<const char*, 5>& zeilen)
{
    // The formula line and the value are picked with the same index, so the text shows the formula
    // the result belongs to. Callers compute the values for all five solids up front and one of
    // them is returned.
    naechster(ueberschrift);
    // Both arrays are indexed directly with i, so platonArt must map to 0 to 4.
    const std::size_t i = platonIndex(pl.platonArt);
    zeileAnfuegen(zeilen[i]);
    return werte[i];
}

// The formulas all scale with the cube of the edge. With a=2, a3 is 8 and the five values are
// about 0.943, 8, 3.771, 61.305 and 17.454.
long double TEuklidGeoR3::volumen(const TPlatonKoerper& pl)
{
    const long double a = pl.seite;
    const long double a3 = a * a * a;
    const long double w5 = std::sqrt(5.0L);
    // The two lists must keep the same order. Moving an entry in one of them alone would pair a
    // result with the formula of another solid.
    return platonMass("Volumen eines Platonischen Körpers mit der Kantenlänge a", pl,
                      {a3 / 12 * std::sqrt(2.0L), a3, a3 / 3 * std::sqrt(2.0L), a3 / 4 * (15 + 7 * w5),
                       5 * a3 / 12 * (3 + w5)},
                      {"Für das Volumen V eines Tetraeders gilt V=a^3/12*sqrt(2)",
                       "Für das Volumen V eines Hexaeders gilt V=a^3",
                       "Für das Volumen V eines Oktaeders gilt V=a^3/3*sqrt(2)",
                       "Für das Volumen V eines Dodekaeders gilt V=a^3/4*(15+7*sqrt(5))",
                       "Für das Volumen V eines Ikosaeders gilt V=5*a^3/12*(3+sqrt(5))"});
}

// Doubling the edge gives four times the area. With a=2, a2 is 4 and the values are about 6.928,
// 24, 13.856, 82.583 and 34.641.
long double TEuklidGeoR3::oberflaeche(const TPlatonKoerper& pl)
{
    const long double a2 = pl.seite * pl.seite;
    const long double w3 = std::sqrt(3.0L);
    return platonMass("Oberfläche eines Platonischen Körpers mit der Kantenlänge a", pl,
                      {a2 * w3, 6 * a2, 2 * a2 * w3, 3 * a2 * std::sqrt(25 + 10 * std::sqrt(5.0L)),
                       5 * a2 * w3},
                      {"Für die Oberfläche O eines Tetraeders gilt O=a^2*sqrt(3)",
                       "Für die Oberfläche O eines Hexaeders gilt O=6*a^2",
                       "Für die Oberfläche O eines Oktaeders gilt O=2*a^2*sqrt(3)",
                       "Für die Oberfläche O eines Dodekaeders gilt O=3*a^2*sqrt(25+10*sqrt(5))",
                       "Für die Oberfläche O eines Ikosaeders gilt O=5*a^2*sqrt(3)"});
}

// The sphere passes through the vertices, so for the hexahedron the radius is half the space
// diagonal: a=2 gives sqrt(3), about 1.732. The octahedron gives half its diagonal, about 1.414.
long double TEuklidGeoR3::radiusUmKugel(const TPlatonKoerper& pl)
{
    const long double a = pl.seite;
    const long double w5 = std::sqrt(5.0L);
    return platonMass(
        "Radius der Außenkugel eines Platonischen Körpers mit der Kantenlänge a", pl,
        {a / 4 * std::sqrt(6.0L), a / 2 * std::sqrt(3.0L), a / 2 * std::sqrt(2.0L),
         a / 4 * std::sqrt(3.0L) * (1 + w5), a / 4 * std::sqrt(10 + 2 * w5)},
        {"Für den Radius r der Tetraeder-Außenkugel gilt r=a/4*sqrt(6)",
         "Für den Radius r der Hexaeder-Außenkugel gilt r=a/2*sqrt(3)",
         "Für den Radius r der Oktaeder-Außenkugel gilt r=a/2*sqrt(2)",
         "Für den Radius r der Dodekaeder-Außenkugel gilt r=a/4*sqrt(3)*(1+sqrt(5))",
         "Für den Radius r der Ikosaeder-Außenkugel gilt r=a/4*sqrt(10+2*sqrt(5))"});
}

// The sphere touches the faces, so for the hexahedron the radius is half the edge. The
// tetrahedron's value is a third of its outer radius: a=2 gives about 0.408 here and 1.225 in
// radiusUmKugel.
long double TEuklidGeoR3::radiusInKugel(const TPlatonKoerper& pl)
{
    const long double a = pl.seite;
    const long double w5 = std::sqrt(5.0L);
    return platonMass(
        "Radius der Innenkugel eines Platonischen Körpers mit der Kantenlänge a", pl,
        {a / 12 * std::sqrt(6.0L), a / 2, a / 6 * std::sqrt(6.0L), a / 20 * std::sqrt(250 + 110 * w5),
         a / 12 * std::sqrt(3.0L) * (3 + w5)},
        {"Für den Radius i der Tetraeder-Innenkugel gilt i=a/12*sqrt(6)",
         "Für den Radius i der Hexaeder-Innenkugel gilt i=a/2",
         "Für den Radius i der Oktaeder-Innenkugel gilt i=a/6*sqrt(6)",
         "Für den Radius i der Dodekaeder-Innenkugel gilt i=a/20*sqrt(250+110*sqrt(5));",
         "Für den Radius i der Ikosaeder-Innenkugel gilt i=a/12*sqrt(3)*(3+sqrt(5))"});
}

// Only the radius counts, not the position of the centre. A radius of 3 gives 4/3*pi*27 = 36*pi,
// about 113.10.
long double TEuklidGeoR3::volumen(const TKugel& kugel)
{
    naechster("Volumen einer Kugel");
    zeileAnfuegen("Volumen = 4/3*pi*r^3 (r Kugelradius)");
    const long double r = kugel.radius;
    // The literal 4.0L forces a floating point division; 4 / 3 in integers would yield 1 and lose
    // a quarter of the volume.
    return 4.0L / 3 * pi * r * r * r;
}

long double TEuklidGeoR3::oberflaeche(const TKugel& kugel)
{
    naechster("Oberfläche einer Kugel");
    zeileAnfuegen("Oberfläche = 4*pi*r^2 (r Kugelradius)");
    return 4 * pi * kugel.radius * kugel.radius;
}

// ---- cone ------------------------------------------------------------------------------------

long double TEuklidGeoR3::hoehe(const TKegel& kegel)
{
    naechster("Berechnung der Höhe eines Kegels");
    zeileAnfuegen("Die Höhe ist der Abstand der Spitze von der Grundfläche.");
    // The base plane is taken from the base circle, so the cone may be tilted in space. The
    // absolute value makes the height the same on whichever side of the plane the apex lies.
    return std::fabs(abstandPunktEbene(kegel.spitze, kegel.grundkreis.ebene));
}

// Radius 3 and height 4 give pi/3*9*4 = 12*pi, about 37.70. The formula also holds for an oblique
// cone, since it uses the perpendicular height.
long double TEuklidGeoR3::volumen(const TKegel& kegel)
{
    naechster("Volumenberechnung eines Kegels");
    zeileAnfuegen("Für das Volumen eines Kegels gilt V=1/3*pi*r^2*h (r Kegelradius, h Kegelhöhe)");
    const long double r = kegel.grundkreis.radius;
    // The height is worked out inside ohneText so that its own heading and explanation do not mix
    // into the text of the volume.
    return pi / 3 * r * r * ohneText([&] { return hoehe(kegel); });
}

// This is the hypotenuse over height and radius, which is the side edge of a right cone: radius 3
// and height 4 give 5. For an oblique cone, whose side edges differ, it gives the edge of the
// right cone of equal height and radius.
long double TEuklidGeoR3::seitenKante(const TKegel& kegel)
{
    naechster("Seitenkante eines Kegels");
    zeileAnfuegen("Nach dem Satz des Pythagoras gilt für die Seitenkante s=sqrt(h^2+r^2) (r "
                  "Kegelradius, h Kegelhöhe)");
    const long double h = ohneText([&] { return hoehe(kegel); });
    const long double r = kegel.grundkreis.radius;
    return std::sqrt(h * h + r * r);
}

// The axis splits the angle at the apex into two right triangles with legs r and h, hence the
// factor 2. Radius 3 and height 4 give 2*arctan(0.75), about 1.287 or 73.74 degrees.
long double TEuklidGeoR3::oeffnungsWinkel(const TKegel& kegel)
{
    naechster("Öffnungswinkel eines Kegels");
    zeileAnfuegen("Der Öffnungswinkel ist 2*arctan(r/h) (r Kegelradius, h Kegelhöhe)");
    const long double h = ohneText([&] { return hoehe(kegel); });
    // A flat cone (apex in the base plane) opens to a straight angle.
    if (h == 0)
        return pi;
    // This division needs h != 0, which the return above ensures.
    return 2 * std::atan(kegel.grundkreis.radius / h);
}

// Derived from oeffnungsWinkel by the angle sum of the isosceles section through the axis. An
// opening of 1.287 leaves (pi-1.287)/2, about 0.927 or 53.13 degrees; a flat cone with opening pi
// gets 0.
long double TEuklidGeoR3::basisWinkel(const TKegel& kegel)
{
    naechster("Basiswinkel eines Kegels");
    zeileAnfuegen("Der Basiswinkel beträgt 90°-halber Öffnungswinkel.");
    return (pi - ohneText([&] { return oeffnungsWinkel(kegel); })) / 2;
}

// Unrolled, the lateral surface is a circular sector with radius s. Radius 3 and side edge 5 give
// 15*pi, about 47.12. As it builds on seitenKante, it too presumes a right cone.
long double TEuklidGeoR3::mantel(const TKegel& kegel)
{
    naechster("Mantel eines Kegels");
    zeileAnfuegen("Der Mantel eines Kegels ist M=pi*r*s (r Kegelradius, s Seitenkante)");
    return pi * kegel.grundkreis.radius * ohneText([&] { return seitenKante(kegel); });
}

long double TEuklidGeoR3::oberflaeche(const TKegel& kegel)
{
    naechster("Oberfläche eines Kegels");
    zeileAnfuegen("Oberfläche = Mantelfläche + Grundkreisfläche");
    // One ohneText covers both parts, so neither the lateral surface nor the circle adds its own
    // steps to the text. Radius 3 and height 4 give 15*pi + 9*pi = 24*pi.
    return ohneText([&] { return mantel(kegel) + flaecheninhalt(kegel.grundkreis); });
}

// ---- cylinder --------------------------------------------------------------------------------

namespace {

// Shared by the height methods of cylinder and cone frustum, which both measure from the centre of
// the top circle to the plane of the base circle.
const char* const hoeheAlsAbstandDerKreise =
    "Die Höhe ist gleich dem Abstand der Deck- und Grundfläche voneinander. Dazu wird der Abstand "
    "des Mittelpunktes des Deckkreises von der Grundkreisebene bestimmt.";

}  // namespace

long double TEuklidGeoR3::hoehe(const TZylinder& zylinder)
{
    naechster("Höhe eines Zylinders");
    zeileAnfuegen(hoeheAlsAbstandDerKreise);
    // Distance to the plane and not between the centres, so a leaning cylinder gets its
    // perpendicular height. With centres apart by (3,0,4) over a horizontal base the height is 4,
    // while seitenKante gives 5.
    return std::fabs(abstandPunktEbene(zylinder.deckkreis.mittelpunkt, zylinder.grundkreis.ebene));
}

// The radius comes from the base circle; the top radius is not read, so the circles are taken as
// equal, which istZylinder checks. Radius 3 and height 4 give 36*pi.
long double TEuklidGeoR3::volumen(const TZylinder& zylinder)
{
    naechster("Volumen eines Zylinders");
    zeileAnfuegen("Volumen = pi*r^2*h (r Grundkreisradius; h Zylinderhöhe)");
    const long double r = zylinder.grundkreis.radius;
    return pi * r * r * ohneText([&] { return hoehe(zylinder); });
}

// Unrolled, the lateral surface of a right cylinder is a rectangle of circumference by height:
// radius 3 and height 4 give 24*pi.
long double TEuklidGeoR3::mantel(const TZylinder& zylinder)
{
    naechster("Mantel eines Zylinders");
    zeileAnfuegen("Mantel = 2*pi*r*h (r Radius des Grundkreises, h Höhe des Zylinders)");
    return 2 * pi * zylinder.grundkreis.radius * ohneText([&] { return hoehe(zylinder); });
}

// The base circle counts twice in place of measuring the top. Radius 3 and height 4 give 24*pi +
// 18*pi = 42*pi, about 131.95.
long double TEuklidGeoR3::oberflaeche(const TZylinder& zylinder)
{
    naechster("Oberfläche eines Zylinders");
    zeileAnfuegen("Oberfläche = Mantel + 2*Grundkreisfläche");
    return ohneText([&] { return mantel(zylinder) + 2 * flaecheninhalt(zylinder.grundkreis); });
}

// The line through the centres runs parallel to the side edges, so its length serves for them even
// when the cylinder leans. For an upright one it equals the height.
long double TEuklidGeoR3::seitenKante(const TZylinder& zylinder)
{
    naechster("Seitenkante eines Zylinders");
    zeileAnfuegen("Die Seitenkantenlänge ist gleich dem Abstand der Mittelpunkte des Deck- und des "
                  "Grundkreises voneinander.");
    return abstandZweiPunkte(zylinder.grundkreis.mittelpunkt, zylinder.deckkreis.mittelpunkt);
}

// Measures the angle between the axis and the base plane. An upright cylinder gives a right angle;
// centres apart by (3,0,4) over a horizontal base give arcsin(4/5), about 53.13 degrees.
long double TEuklidGeoR3::basisWinkel(const TZylinder& zylinder)
{
    naechster("Basiswinkel eines Zylinders");
    const TGeradeR3 achse{zylinder.grundkreis.mittelpunkt,
                          vektorDifferenz(zylinder.deckkreis.mittelpunkt,
                                          zylinder.grundkreis.mittelpunkt)};
    zeileAnfuegen("Der Basiswinkel ist der Winkel zwischen der Geraden durch die Mittelpunkte von "
                  "Grund- und Deckkreis und der Grundkreisebene");
    zeileAnfuegen("Gleichung der Geraden: "s + geradeToStr(achse, 'r', 2));
    zeileAnfuegen("Die Grundkreisebene wird in die Koordinatenform umgewandelt.");
    // The overload of winkel used here takes the plane in coordinate form, so the base plane is
    // converted first.
    const TEbeneInKoordinaten e = ebeneR3ToEbeneInKoordinaten(zylinder.grundkreis.ebene);
    // An argument that winkel requires; its value is not read again after the call.
    TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
    return winkel(achse, e, lage);
}

// ---- cone frustum ----------------------------------------------------------------------------

long double TEuklidGeoR3::hoehe(const TKegelStumpf& kegelStumpf)
{
    naechster("Höhe eines Kegelstumpfes");
    zeileAnfuegen(hoeheAlsAbstandDerKreise);
    return std::fabs(
        abstandPunktEbene(kegelStumpf.deckkreis.mittelpunkt, kegelStumpf.grundkreis.ebene));
}

// With R=5, r=2 and h=4 this is pi/3*4*(25+10+4) = 52*pi. For r=0 the formula turns into that of a
// cone, for r=R into that of a cylinder.
long double TEuklidGeoR3::volumen(const TKegelStumpf& kegelStumpf)
{
    naechster("Volumen eines Kegelstumpfes");
    zeileAnfuegen("Volumen=pi/3*h*(R^2+R*r+r^2) (h Höhe, R Radius des Grundkreises, r Radius des "
                  "Deckkreises)");
    const long double h = ohneText([&] { return hoehe(kegelStumpf); });
    const long double gr = kegelStumpf.grundkreis.radius;
    const long double kl = kegelStumpf.deckkreis.radius;
    return pi / 3 * h * (gr * gr + gr * kl + kl * kl);
}

// Pythagoras over the height and the difference of the radii, for a right frustum: R=5, r=2 and
// h=4 give d=3 and an edge of 5.
long double TEuklidGeoR3::seitenKante(const TKegelStumpf& kegelStumpf)
{
    naechster("Seitenkante eines Kegelstumpfes");
    const long double h = ohneText([&] { return hoehe(kegelStumpf); });
    // d may be negative when the top circle is the larger one; squaring it below makes the order
    // of the radii irrelevant.
    const long double d = kegelStumpf.grundkreis.radius - kegelStumpf.deckkreis.radius;
    return std::sqrt(h * h + d * d);
}

long double TEuklidGeoR3::basisWinkel(const TKegelStumpf& kegelStumpf)
{
    naechster("Basiswinkel eines Kegelstumpfes");
    zeileAnfuegen("Basiswinkel=arcsin(h/s), h Höhe, s Seitenkante");
    const long double h = ohneText([&] { return hoehe(kegelStumpf); });
    const long double s = ohneText([&] { return seitenKante(kegelStumpf); });
    // Both circles equal and in one plane: no side edge, no angle.
    if (s == 0)
        return 0;
    // Mathematically h never exceeds s, but rounding in the square root can push the quotient just
    // above 1, where asin would return NaN. The cap at 1 prevents that.
    return std::asin(std::fmin(h / s, 1.0L));
}

// R=5, r=2 and s=5 give pi*7*5 = 35*pi. With r=0 it becomes the lateral surface of a cone.
long double TEuklidGeoR3::mantel(const TKegelStumpf& kegelStumpf)
{
    naechster("Mantel eines Kegelstumpfes");
    zeileAnfuegen("Mantel = pi*(R+r)*s, R Radius des Grundkreises, r Radius des Deckkreises, s "
                  "Seitenkante");
    return pi * (kegelStumpf.grundkreis.radius + kegelStumpf.deckkreis.radius) *
           ohneText([&] { return seitenKante(kegelStumpf); });
}

long double TEuklidGeoR3::oberflaeche(const TKegelStumpf& kegelStumpf)
{
    naechster("Oberfläche eines Kegelstumpfes");
    zeileAnfuegen("Oberfläche = Mantel + Grundfläche + Deckfläche");
    // Unlike the cylinder, the two circles differ in size, so both areas are added separately:
    // 35*pi + 25*pi + 4*pi = 64*pi for R=5, r=2, h=4.
    return ohneText([&] {
        return mantel(kegelStumpf) + flaecheninhalt(kegelStumpf.grundkreis) +
               flaecheninhalt(kegelStumpf.deckkreis);
    });
}

// ---- lateral surfaces of pyramid, pyramid frustum and prism ------------------------------

long double TEuklidGeoR3::seitenFlaechenSumme(
    const char* ueberschrift, const char* zeile, const char* flaechenArt,
    const TVektorR3Feld& grund, const std::function<TVektorR3Feld(std::size_t)>& flaeche,
    bool ersteMitHerleitung)
{
    // The callers differ only in the texts and in the function that builds face k. The base
    // polygon supplies nothing but the number of faces, and an empty base gives 0 without calling
    // that function.
    naechster(ueberschrift);
    zeileAnfuegen(zeile);
    long double summe = 0;
    // k starts at 1 because it is printed as the number of the face; the face functions subtract 1
    // where they need an index.
    for (std::size_t k = 1; k <= grund.size(); ++k) {
        naechster("Flächeninhalt der "s + std::to_string(k) + flaechenArt);
        // Face 1 can serve as the worked example: its area is computed outside ohneText, so the
        // derivation stays in the text and no separate result line is added.
        if (k == 1 && ersteMitHerleitung) {
            summe += flaechenInhalt(flaeche(k));
            continue;
        }
        // The remaining faces are computed silently and leave just their heading and their area as
        // a number.
        const long double a = ohneText([&] { return flaechenInhalt(flaeche(k)); });
        zeileAnfuegen(floatToDezimalStr(a));
        summe += a;
    }
    return summe;
}

// Face k (1-based) joins the base points k-1 and k; face n closes the ring.
long double TEuklidGeoR3::mantel(const TPyramide& pyramide)
{
    const TVektorR3Feld& g = pyramide.grundFlaeche;
    const std::size_t n = g.size();
    return seitenFlaechenSumme("Mantel einer Pyramide", "Mantel = Summe aller Dreiecksseitenflächen",
                               ". Dreiecksfläche", g,
                               [&](std::size_t k) {
                                   // The modulo closes the ring: with n=4, face 4 joins g[3] and
                                   // g[0] to the apex. It cannot divide by zero, since the
                                   // function is not called for an empty base.
                                   return TVektorR3Feld{g[k - 1], g[k % n], pyramide.spitze};
                               },
                               false);
}

long double TEuklidGeoR3::mantel(const TPyramidenStumpf& pyramidenStumpf)
{
    const TVektorR3Feld& g = pyramidenStumpf.grundFlaeche;
    const TVektorR3Feld& d = pyramidenStumpf.deckFlaeche;
    const std::size_t n = g.size();
    // The last argument is true, so the first trapezoid is shown with its derivation while the
    // others show their result.
    return seitenFlaechenSumme("Mantel eines Pyramidenstumpfes",
                               "Mantel = Summe aller Seitenflächen (Trapeze)", ". Trapezfläche", g,
                               [&](std::size_t k) {
                                   // The top corners are taken in reverse so that the four points
                                   // run round the trapezoid: face 1 is g[0], g[1], d[1], d[0].
                                   // ecke keeps the access in range if the top has fewer vertices
                                   // than the base.
                                   if (k < n)
                                       return TVektorR3Feld{g[k - 1], g[k], ecke(d, k), ecke(d, k - 1)};
                                   // For k == n the index g[k] would lie past the end, so the last
                                   // face returns to vertex 0. With equal vertex counts d.back()
                                   // is d[n-1]; an empty top yields a default vector, as back()
                                   // must not be called then.
                                   return TVektorR3Feld{g[n - 1], g[0], ecke(d, 0),
                                                        d.empty() ? TVektorR3{} : d.back()};
                               },
                               true);
}

long double TEuklidGeoR3::mantel(const TPrisma& prisma)
{
    const TVektorR3Feld& g = prisma.grundFlaeche;
    const TVektorR3Feld& d = prisma.deckFlaeche;
    const std::size_t n = g.size();
    return seitenFlaechenSumme("Mantel eines Prismas",
                               "Mantel = Summe aller Seitenflächen (Rechtecksflächen)",
                               ". Rechtecksfläche", g,
                               [&](std::size_t k) {
                                   if (k < n)
                                       return TVektorR3Feld{g[k - 1], g[k], ecke(d, k - 1), ecke(d, k)};
                                   // The last face needs its own branch because g[n] does not
                                   // exist; it joins the last base vertex to the first.
                                   return TVektorR3Feld{g[n - 1], g[0],
                                                        d.empty() ? TVektorR3{} : d.back(),
                                                        ecke(d, 0)};
                               },
                               false);
}

// ---- pyramid ---------------------------------------------------------------------------------

long double TEuklidGeoR3::hoehe(const TPyramide& pyramide)
{
    naechster("Höhe einer Pyramide");
    zeileAnfuegen("Die Höhe ist der Abstand der Spitze von der Grundebene");
    // The base plane is laid through the first three base vertices. The absolute value makes the
    // side on which the apex lies irrelevant.
    return std::fabs(abstandZurGrundebene(pyramide.grundFlaeche, pyramide.spitze));
}

// A height of 3 over a base of area 4 gives 3/3*4 = 4. Height and area are both computed silently,
// so only the formula appears in the text.
long double TEuklidGeoR3::volumen(const TPyramide& pyramide)
{
    naechster("Volumen einer Pyramide");
    zeileAnfuegen("Volumen = h/3*(Flächeninhalt der Grundfläche)");
    return ohneText([&] { return hoehe(pyramide) / 3 * flaechenInhalt(pyramide.grundFlaeche); });
}

// Uses base vertex 0 for all side edges, which is right only if the apex is equally far from the
// base vertices, as in a right pyramid.
long double TEuklidGeoR3::seitenKante(const TPyramide& pyramide)
{
    naechster("Seitenkante einer (geraden) Pyramide");
    zeileAnfuegen("Seitenkante=Abstand der Pyramidenspitze von einem Eckpunkt der Grundfläche.");
    return abstandZweiPunkte(pyramide.spitze, ecke(pyramide.grundFlaeche, 0));
}

long double TEuklidGeoR3::basisWinkel(const TPyramide& pyramide)
{
    naechster("Basiswinkel einer (geraden) Pyramide");
    zeileAnfuegen("Basiswinkel ist der Winkel zwischen einer Kante der Grundfläche und der "
                  "Seitenkante.");
    const TVektorR3 g0 = ecke(pyramide.grundFlaeche, 0);
    const long double w = winkel(vektorDifferenz(pyramide.spitze, g0),
                                 vektorDifferenz(ecke(pyramide.grundFlaeche, 1), g0));
    // Folds an obtuse angle into the range up to a right angle: 2.0 becomes pi-2.0, about 1.14.
    return w <= piHalbe ? w : pi - w;
}

// The apex angle of the side face over base vertices 0 and 1, which is isosceles in a right
// pyramid. A base angle of 54.74 degrees leaves about 70.53 degrees.
long double TEuklidGeoR3::oeffnungsWinkel(const TPyramide& pyramide)
{
    naechster("Öffnungswinkel einer (geraden) Pyramide");
    zeileAnfuegen("Öffnungswinkel = 180°-2*basiswinkel (Winkelsummensatz im Dreieck)");
    // basisWinkel runs outside ohneText, so its heading and explanation follow in the text as part
    // of this solution.
    return pi - 2 * basisWinkel(pyramide);
}

long double TEuklidGeoR3::oberflaeche(const TPyramide& pyramide)
{
    naechster("Oberfläche einer Pyramide");
    zeileAnfuegen("Oberfläche = Mantelfläche + Grundfläche");
    // The lateral surface has to be known before the next line, which quotes it. The base area is
    // then computed outside ohneText, so its own steps remain visible.
    const long double m = ohneText([&] { return mantel(pyramide); });
    zeileAnfuegen("Die Mantelfläche beträgt "s + floatToDezimalStr(m) +
                  ". Nun wird noch der Inhalt der Grundfläche bestimmt.");
    return m + flaechenInhalt(pyramide.grundFlaeche);
}

// ---- pyramid frustum -------------------------------------------------------------------------

long double TEuklidGeoR3::hoehe(const TPyramidenStumpf& pyramidenStumpf)
{
    naechster("Höhe eines Pyramidenstumpfes");
    zeileAnfuegen("Die Höhe ist der Abstand eines Eckpunktes der Deckfläche von der Ebene der "
                  "Grundfläche.");
    // One top vertex is enough for the height because the top of a frustum is parallel to the
    // base.
    return std::fabs(abstandZurGrundebene(pyramidenStumpf.grundFlaeche,
                                          ecke(pyramidenStumpf.deckFlaeche, 0)));
}

long double TEuklidGeoR3::volumen(const TPyramidenStumpf& pyramidenStumpf)
{
    naechster("Volumen eines Pyramidenstumpfes");
    return ohneText([&] {
        const long double h = hoehe(pyramidenStumpf);
        const long double gross = flaechenInhalt(pyramidenStumpf.grundFlaeche);
        const long double klein = flaechenInhalt(pyramidenStumpf.deckFlaeche);
        // The middle term is the geometric mean of the two areas, which presumes a top similar and
        // parallel to the base. Areas 16 and 4 with height 3 give 3/3*(16+8+4) = 28.
        return h / 3 * (gross + std::sqrt(gross * klein) + klein);
    });
}

long double TEuklidGeoR3::seitenKante(const TPyramidenStumpf& pyramidenStumpf)
{
    naechster("Seitenkante eines Pyramidenstumpfes");
    zeileAnfuegen("Die Länge einer Seitenkante ist gleich dem Abstand eines Eckpunktes der "
                  "Grundfläche vom zugehörigen Punkt der Deckfläche.");
    // Top vertex i belongs to base vertex i, so the two polygons must start at matching corners.
    return abstandZweiPunkte(ecke(pyramidenStumpf.deckFlaeche, 0),
                             ecke(pyramidenStumpf.grundFlaeche, 0));
}

// Works like the pyramid's base angle, with top vertex 0 in place of the apex; an obtuse angle is
// folded in the same way.
long double TEuklidGeoR3::basisWinkel(const TPyramidenStumpf& pyramidenStumpf)
{
    naechster("Basiswinkel eines Pyramidenstumpfes");
    const TVektorR3 g0 = ecke(pyramidenStumpf.grundFlaeche, 0);
    const long double w = winkel(vektorDifferenz(ecke(pyramidenStumpf.grundFlaeche, 1), g0),
                                 vektorDifferenz(ecke(pyramidenStumpf.deckFlaeche, 0), g0));
    return w <= piHalbe ? w : pi - w;
}

long double TEuklidGeoR3::oberflaeche(const TPyramidenStumpf& pyramidenStumpf)
{
    naechster("Oberfläche eines Pyramidenstumpfes");
    zeileAnfuegen("Oberfläche = Mantel + Grundfläche + Deckfläche");
    // Base and top are measured separately because they differ in size, and the text keeps only
    // the summary line above.
    return ohneText([&] {
        return mantel(pyramidenStumpf) + flaechenInhalt(pyramidenStumpf.grundFlaeche) +
               flaechenInhalt(pyramidenStumpf.deckFlaeche);
    });
}

// ---- prism ---------------------------------------------------------------------------------------

long double TEuklidGeoR3::hoehe(const TPrisma& prisma)
{
    naechster("Höhenberechnung eines Prismas");
    const TVektorR3Feld& g = prisma.grundFlaeche;
    // The plane is built silently because the following line tells the reader that it is already
    // known; only the distance is computed in the open.
    const TEbeneR3 e = ohneText([&] { return erzeugeEbene(ecke(g, 0), ecke(g, 1), ecke(g, 2)); });
    zeileAnfuegen("Die Höhe ergibt sich als Abstand eines Punktes der Deckfläche von der "
                  "Grundfläche. Die Grundflächenebene wurde bereits bestimmt.");
    return std::fabs(abstandPunktEbene(ecke(prisma.deckFlaeche, 0), e));
}

long double TEuklidGeoR3::volumen(const TPrisma& prisma)
{
    naechster("Volumenberechnung eines Prismas");
    zeileAnfuegen("Das Volumen ist das Produkt aus dem Flächeninhalt der Grundfläche und der Höhe.");
    const long double h = ohneText([&] { return hoehe(prisma); });
    // The height was found silently, while the base area is computed outside ohneText and so keeps
    // its steps in the text. A base of 6 and a height of 5 give 30.
    return h * flaechenInhalt(prisma.grundFlaeche);
}

// The top is not measured but counted as a second base, which relies on both polygons being
// congruent.
long double TEuklidGeoR3::oberflaeche(const TPrisma& prisma)
{
    naechster("Die Oberfläche eines Prismas");
    zeileAnfuegen("Die Oberfläche ist die Summe aus der Mantelfläche und der doppelten "
                  "Grundfläche.");
    return ohneText([&] { return mantel(prisma) + 2 * flaechenInhalt(prisma.grundFlaeche); });
}

long double TEuklidGeoR3::seitenKante(const TPrisma& prisma)
{
    naechster("Länge der Seitenkante eines Prismas");
    zeileAnfuegen("Die Länge der Seitenkante ist der Abstand eines Eckpunktes der Grundfläche vom "
                  "zugehörigen Punkt der Deckfläche:");
    // Corresponding side edges of a prism are equally long, so the pair of vertices with index 0
    // stands for all of them.
    return abstandZweiPunkte(ecke(prisma.deckFlaeche, 0), ecke(prisma.grundFlaeche, 0));
}
