// TEuklidGeoR2: angles, areas and perimeters of polygons, triangles, circles
// and ellipses; the bounding rectangle of a polygon.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "core/Utils.h"
#include "linalg2d/geoOhneText.h"
#include "linalg2d/polygonEcken.h"

using namespace std::string_literals;

namespace {

// Held in long double so that the angles and areas below are not cut to double precision.
constexpr long double pi = std::numbers::pi_v<long double>;

// Twice the signed area by the shoelace formula, the polygon closed.
long double doppelteFlaeche(const std::vector<TVektorR2>& ecken)
{
    long double summe = 0;
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        const TVektorR2& a = ecken[k];
        const TVektorR2& b = ecken[(k + 1) % ecken.size()];
        // The term is twice the signed trapezoid between the edge and the x axis. For the square
        // (0,0), (1,0), (1,1), (0,1) the terms are 0, 0, 2 and 0, so the sum is 2, twice the area
        // 1. Run clockwise it would be -2, which is why the callers take the absolute value. An
        // empty list gives 0 without reaching the modulo.
        summe += (a.y + b.y) * (a.x - b.x);
    }
    return summe;
}

}  // namespace

// ---- angles -------------------------------------------------------------------

long double TEuklidGeoR2::winkel(const TVektorR2& p1, const TVektorR2& p2)
{
    const long double b1 = betrag(p1);
    const long double b2 = betrag(p2);
    // A null vector has no direction, so error 5 is reported and 0 returned before anything is
    // divided by b1 * b2.
    if (istNullVektorExakt(p1) || istNullVektorExakt(p2)) {
        fehlerAnzeigen(5);
        return 0;
    }
    // On exact vectors: 0 or pi when they are parallel, otherwise from the
    // vector and scalar products, each rounded once.
    const auto e1 = punktExakt(p1);
    // punktExakt(p2) is asked only after p1 had an exact value, so testing e2 alone proves that
    // both are there.
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    if (e2) {
        const mpq_class kreuz = e1->x * e2->y - e1->y * e2->x;
        const mpq_class skalar = e1->x * e2->x + e1->y * e2->y;
        if (sgn(kreuz) == 0)
            return sgn(skalar) > 0 ? 0 : pi;
        // The absolute value drops the orientation, so the result lies between 0 and pi. For (1,0)
        // and (1,1) both products are 1 and atan2 gives pi/4.
        return std::atan2(std::fabs(gerundet(kreuz)), gerundet(skalar));
    }
    const long double c = skalarProdukt(p1, p2) / (b1 * b2);
    // Rounding can push the quotient just past 1 or -1, where acos would return NaN.
    if (c >= 1)
        return 0;
    if (c <= -1)
        return pi;
    return std::acos(c);
}

long double TEuklidGeoR2::winkel(const TGeradeR2& gerade1, const TGeradeR2& gerade2,
                                 TLageZweiGeraden& lageZweiGeraden)
{
    // A null direction has no angle (error 3).
    if (!istGerade(gerade1) || !istGerade(gerade2))
        return 0;
    naechster("Winkel zwischen zwei Geraden in Parameterform");
    {
        // The inner block limits ohneText to the call of schnittZweiGeraden, which appends
        // solution lines of its own; it is gone before this method adds its lines.
        TOhneText ohneText(geoListe);
        schnittZweiGeraden(gerade1, gerade2, lageZweiGeraden);
    }
    const TVektorR2& r1 = gerade1.richtungsVektor;
    const TVektorR2& r2 = gerade2.richtungsVektor;
    const long double skalar = std::fabs(skalarProdukt(r1, r2));
    const long double betraege = betrag(r1) * betrag(r2);
    // c feeds the text alone; the returned angle comes from atan2 further down.
    const long double c = std::clamp(skalar / betraege, 0.0L, 1.0L);
    zeileAnfuegen("Der Schnittwinkel ist der kleinere der beiden Winkel, die die Geraden miteinander bilden.");
    zeileAnfuegen("Der Betrag des Skalarprodukts der beiden Richtungsvektoren (="s + floatToDezimalStr(skalar) +
                  ") wird durch das Produkt " + "ihrer Beträge (=" + floatToDezimalStr(betraege) +
                  ") dividiert. Ergebnis: " + floatToDezimalStr(c));
    if (lageZweiGeraden == TLageZweiGeraden::echtParalleleGeraden) {
        zeileAnfuegen("Die Geraden sind echt parallel");
        return 0;
    }
    // arccos of c, taken as the angle whose tangent is |r1 x r2| / |r1 * r2|:
    // the vector product (exact on exact directions) keeps the digits of an
    // angle near 0 that the cosine loses.
    const long double w = std::atan2(std::fabs(kreuzWert({0, 0}, r1, {0, 0}, r2)), skalar);
    // Degrees appear in the text only. The caller gets w in radians, between 0 and pi/2, since
    // neither argument of atan2 is negative.
    zeileAnfuegen("Der Winkel "s + floatToDezimalStr(w * 180 / pi) +
                  "° ergibt sich als arccos dieses Wertes.");
    return w;
}

TDreiecksWinkel TEuklidGeoR2::dreiecksWinkel(const TDreieckR2& dreieck)
{
    const TVektorR2& a = dreieck.punkt1;
    const TVektorR2& b = dreieck.punkt2;
    const TVektorR2& c = dreieck.punkt3;
    TDreiecksWinkel w;
    w.alpha = winkel(vektorDifferenz(b, a), vektorDifferenz(c, a));
    w.beta = winkel(vektorDifferenz(a, b), vektorDifferenz(c, b));
    // Taking gamma as the remainder makes the three angles add up to pi, so it also absorbs the
    // rounding of alpha and beta.
    w.gamma = pi - w.alpha - w.beta;
    return w;
}

// ---- polygons, triangles, circles, ellipses ---------------------------------------

long double TEuklidGeoR2::flaechenInhalt(TListe& polygon)
{
    return std::fabs(doppelteFlaeche(polygonEcken(polygon)) / 2);
}

long double TEuklidGeoR2::flaechenInhalt(TListe& polygon, int i, int j)
{
    const std::vector<TVektorR2> ecken = polygonEcken(polygon);
    const int n = static_cast<int>(ecken.size());
    i = std::max(i, 0);
    j = std::min(j, n - 1);
    // After clamping, this also catches an empty polygon (j becomes -1) and an i past the last
    // vertex.
    if (i > j)
        return 0;
    const std::vector<TVektorR2> teil(ecken.begin() + i, ecken.begin() + j + 1);
    // The slice from i to j is closed by the chord from j back to i. In the unit square, i = 0 and
    // j = 2 leave a triangle of area 0.5.
    return std::fabs(doppelteFlaeche(teil) / 2);
}

long double TEuklidGeoR2::umfang(TListe& polygon)
{
    const std::vector<TVektorR2> ecken = polygonEcken(polygon);
    long double summe = 0;
    for (std::size_t k = 0; k < ecken.size(); ++k)
        summe += abstandZweiPunkte(ecken[k], ecken[(k + 1) % ecken.size()]);
    return summe;
}

long double TEuklidGeoR2::flaecheninhalt(const TDreieckR2& dreieck)
{
    const long double grundseite = abstandZweiPunkte(dreieck.punkt1, dreieck.punkt2);
    const TGeradeR2 g = erzeugeGerade(dreieck.punkt1, dreieck.punkt2);
    // Base times height over two: (0,0), (4,0), (0,3) give 4 * 3 / 2 = 6.
    return grundseite * std::fabs(abstandPunktGerade(dreieck.punkt3, g)) / 2;
}

long double TEuklidGeoR2::umfang(const TDreieckR2& dreieck)
{
    const long double ab = abstandZweiPunkte(dreieck.punkt1, dreieck.punkt2);
    const long double bc = abstandZweiPunkte(dreieck.punkt2, dreieck.punkt3);
    const long double ca = abstandZweiPunkte(dreieck.punkt3, dreieck.punkt1);
    return ab + bc + ca;
}

long double TEuklidGeoR2::flaechenInhalt(const TKreisR2& kreis) const
{
    return pi * kreis.radius * kreis.radius;
}

long double TEuklidGeoR2::umfang(const TKreisR2& kreis) const
{
    return 2 * pi * kreis.radius;
}

long double TEuklidGeoR2::flaechenInhalt(const TEllipseR2& ellipse) const
{
    return pi * ellipse.a * ellipse.b;
}

TPunktePaarR2 TEuklidGeoR2::minRechtEck(TListe& polygon) const
{
    const std::vector<TVektorR2> ecken = polygonEcken(polygon);
    if (ecken.empty())
        return {};
    // Starting from a real vertex avoids artificial limits. The corners found need not be
    // vertices: (0,2) and (3,0) give (0,0) and (3,2).
    TPunktePaarR2 r{ecken[0], ecken[0]};
    for (const TVektorR2& e : ecken) {
        r.punkt1 = {std::min(r.punkt1.x, e.x), std::min(r.punkt1.y, e.y)};
        r.punkt2 = {std::max(r.punkt2.x, e.x), std::max(r.punkt2.y, e.y)};
    }
    return r;
}
