// The vertices of a solved quadrilateral and the constructions on them.

#include <algorithm>
#include <cmath>

#include "linalg2d/vektorR2clss.h"
#include "planimetry/viereckunit.h"

using enum TVierecksGroesse;

namespace {

// The point above the line y = a.y at the distance ra from a and rb from
// b, where b lies on that line to the right of a: the upper intersection
// of the two circles. Circles that miss each other by rounding give the
// point on the line where the law of cosines (held within its range) puts
// it.
TVektorR2 obererSchnitt(const TVektorR2& a, long double ra, const TVektorR2& b, long double rb)
{
    const long double c = b.x - a.x;
    const long double x = std::clamp((ra * ra + c * c - rb * rb) / (2 * c), -ra, ra);
    return {a.x + x, a.y + std::sqrt(std::max(0.0L, ra * ra - x * x))};
}

// p mirrored in the line through g1 and g2.
TVektorR2 gespiegelt(const TVektorR2& p, const TVektorR2& g1, const TVektorR2& g2)
{
    const long double dx = g2.x - g1.x;
    const long double dy = g2.y - g1.y;
    const long double t = ((p.x - g1.x) * dx + (p.y - g1.y) * dy) / (dx * dx + dy * dy);
    const TVektorR2 fuss{g1.x + t * dx, g1.y + t * dy};
    return {2 * fuss.x - p.x, 2 * fuss.y - p.y};
}

}  // namespace

TVierecksEcken TVierecksMethoden::eckpunkteBerechnen() const
{
    const long double a = z(seiteA);
    TVierecksEcken e;
    e.A = {1, 1};
    e.B = {1 + a, 1};
    switch (vierecksArt) {
    case TVierecksArt::quadrat:
        e.C = {e.B.x, e.B.y + a};
        e.D = {e.C.x - a, e.C.y};
        break;
    case TVierecksArt::rechteck:
        e.C = {e.B.x, e.B.y + z(seiteB)};
        e.D = {e.C.x - a, e.C.y};
        break;
    case TVierecksArt::raute:
        e.C = obererSchnitt(e.A, z(diagonaleE), e.B, a);
        e.D = {e.C.x - a, e.C.y};
        break;
    case TVierecksArt::parallelogramm:
        e.C = obererSchnitt(e.A, z(diagonaleE), e.B, z(seiteB));
        e.D = {e.C.x - a, e.C.y};
        break;
    case TVierecksArt::drachen:
        e.C = obererSchnitt(e.A, z(diagonaleE), e.B, z(seiteB));
        e.D = gespiegelt(e.B, e.A, e.C);
        break;
    case TVierecksArt::trapez:
        e.C = obererSchnitt(e.A, z(diagonaleE), e.B, z(seiteB));
        e.D = {e.C.x - z(seiteC), e.C.y};
        break;
    }
    return e;
}

long double TVierecksMethoden::drachenInkreisradius(bool& vorhanden)
{
    TEuklidGeoR2 geo{false};
    naechsterSchritt();
    // The construction on the figure moved to A = 0 and scaled to e = 1:
    // the geometry's tolerances are made for coordinates of that size, and
    // a kite of lengths 1e6 or 1e-6 must meet its diagonals as one of
    // lengths 1 does.
    const TVierecksEcken roh = eckpunkteBerechnen();
    const long double massstab = z(diagonaleE) > 0 ? z(diagonaleE) : 1;
    const auto teilen = [massstab, &roh](const TVektorR2& p) {
        return TVektorR2{(p.x - roh.A.x) / massstab, (p.y - roh.A.y) / massstab};
    };
    const TVierecksEcken e{teilen(roh.A), teilen(roh.B), teilen(roh.C), teilen(roh.D)};
    TLageStreckeStrecke lage{};
    geo.schnittZweiStrecken({e.A, e.C}, {e.B, e.D}, lage);
    if (lage == TLageStreckeStrecke::strSchraeg) {
        vorhanden = false;
        zeile("Die Diagonalen schneiden sich nicht - es liegt kein konvexer Drachen vor, also "
              "existiert kein Inkreis");
        return 0;
    }
    vorhanden = true;
    TLageZweiGeraden lageG{};
    const TGeradeR2 ab = geo.erzeugeGerade(e.A, e.B);
    const TGeradeR2 halbierende = geo.winkelhalbierende2(ab, geo.erzeugeGerade(e.B, e.C), lageG);
    const TVektorR2 m = geo.schnittZweiGeraden(halbierende, geo.erzeugeGerade(e.A, e.C), lageG);
    // The construction finds the centre; the radius of a convex kite, a
    // tangential quadrilateral, is its area over the semiperimeter, which
    // keeps every digit at any size (the distance to the side does not).
    const long double flaeche = z(flaecheViereck);
    const long double umfang = z(umfangViereck);
    const long double radius = flaeche > 0 && umfang > 0 ? 2 * flaeche / umfang
                                                         : geo.abstandPunktGerade(m, ab) * massstab;
    // A note beside the radius, which is computed above either way, by the
    // rule of the note under "Sonderfälle" (loesen): alpha is 180° within
    // its rounding, so that a typed 179,99999° is no triangle (the
    // figure's size does not enter an angle), and a typed angle below 180°
    // by any amount is none either.
    if (winkelGestreckt(winkel(winkelA)))
        zeile("Der Drachen ist zu einem Dreieck entartet");
    zeile("Der Schnittpunkt der Winkelhalbierenden des Winkels " + n(winkelB) + " und der Diagonalen " +
          n(diagonaleE) + " ist der Mittelpunkt des Inkreises");
    zeile("Der Abstand dieses Mittelpunktes von den Seiten des Drachens ist der Radius des Inkreises");
    return radius;
}

long double TVierecksMethoden::trapezUmkreisradius()
{
    TEuklidGeoR2 geo{false};
    naechsterSchritt();
    const TVierecksEcken e = eckpunkteBerechnen();
    TLageZweiGeraden lage{};
    const TVektorR2 m = geo.schnittZweiGeraden(geo.erzeugeMittelSenkrechte(e.A, e.B),
                                               geo.erzeugeMittelSenkrechte(e.B, e.C), lage);
    // The radius is the circumradius of the triangle ABC, b*e/(2*ha), which
    // keeps every digit at any size; the construction's distance does not.
    const long double r = z(seiteB) > 0 && z(diagonaleE) > 0 && z(hoeheA) > 0
                              ? z(seiteB) * z(diagonaleE) / (2 * z(hoeheA))
                              : std::hypot(m.x - e.A.x, m.y - e.A.y);
    zeile("Im gleichschenkligen Trapez schneiden sich die vier Mittelsenkrechten im Mittelpunkt des "
          "Umkreises");
    zeile("Der Abstand dieses Mittelpunktes von den Trapezecken ist der Radius des Umkreises " +
          n(radiusUmkreisViereck) + "=" + zahl(r));
    return r;
}

bool TVierecksMethoden::trapezInkreisMittelpunkt(TVektorR2& mittelpunkt, long double& radius) const
{
    TEuklidGeoR2 geo{false};
    const TVierecksEcken e = eckpunkteBerechnen();
    TLageZweiGeraden lage{};
    const TGeradeR2 ab = geo.erzeugeGerade(e.A, e.B);
    const TGeradeR2 ad = geo.erzeugeGerade(e.A, e.D);
    const TGeradeR2 da = geo.erzeugeGerade(e.D, e.A);
    const TGeradeR2 dc = geo.erzeugeGerade(e.D, e.C);
    const TVektorR2 s = geo.schnittZweiGeraden(geo.winkelhalbierende1(ab, ad, lage),
                                               geo.winkelhalbierende1(da, dc, lage), lage);
    // The isosceles trapezoid is tangential when a + c = 2*b (then the
    // bisectors meet on its axis): decided on the sides by the relative
    // rule, not on the constructed point, whose distance from the axis
    // carries the rounding of the construction.
    if (!planimetrieRegel::gleich(z(seiteA) + z(seiteC), 2 * z(seiteB)))
        return false;
    mittelpunkt = s;
    radius = geo.abstandPunktGerade(s, ab);
    return true;
}

long double TVierecksMethoden::trapezInkreisradius()
{
    TVektorR2 s;
    long double i = 0;
    if (!trapezInkreisMittelpunkt(s, i))
        return 0;
    naechsterSchritt();
    zeile("Das Trapez ist ein Tangentenviereck (" + n(seiteA) + "+" + n(seiteC) + "=2*" + n(seiteB) +
          ").");
    zeile("Die Winkelhalbierenden des Winkels " + n(winkelA) +
          " und seines Nachbarwinkels schneiden sich auf der Symmetrieachse");
    zeile("Der Abstand dieses Schnittpunktes von den Trapezseiten ist der Radius des Inkreises " +
          n(radiusInkreisViereck) + "=" + zahl(i));
    return i;
}
