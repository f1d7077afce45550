/*
 * Computes circles, planes, foot points and meeting points from coordinates and returns them as
 * plain values; no function keeps state or needs another to have run first. The plane functions
 * share one method: normalise the plane's normal, then read scalar products with it as signed
 * distances. Zero tests widen with the size of the input.
 */
#include "view3d/raumSchnitte.h"

#include <algorithm>
#include <cmath>

namespace raumSchnitte {

namespace {

// Within this share of the sizes involved a distance counts as zero.
constexpr long double relativeToleranz = 1e-12L;

// The floor of 1 keeps the tolerance from vanishing near the origin. Lengths 3 and 2000 give 2000,
// hence a tolerance of 2e-9.
long double groesse(const TEuklidGeoR3& geo, const TVektorR3& a, const TVektorR3& b)
{
    return std::max({1.0L, geo.betrag(a), geo.betrag(b)});
}

}  // namespace

TKreisR3 kreisEinesKugelSegments(TEuklidGeoR3& geo, const TKugelSegment& k)
{
    const TVektorR3 achse = geo.vektorDifferenz(k.Punkt, k.kugel.mittelpunkt);
    const long double d = geo.betrag(achse);
    const TPunktePaarR3 w = geo.senkrechteVektoren(achse);
    TKreisR3 kreis;
    kreis.ebene = {k.Punkt, w.punkt1, w.punkt2};
    kreis.mittelpunkt = k.Punkt;
    // Radius 5 and d = 3 give 4. The bound 0 keeps the root real when Punkt is on or outside the
    // sphere.
    kreis.radius = std::sqrt(std::max(0.0L, k.kugel.radius * k.kugel.radius - d * d));
    return kreis;
}

void kreiseEinerKugelzone(TEuklidGeoR3& geo, const TKugelZone& k, const TVektorR3& achse,
                          TKreisR3& kreis1, TKreisR3& kreis2)
{
    const TVektorR3& m = k.kugel.mittelpunkt;
    const long double r = k.kugel.radius;
    // Points from punkt to the centre, the way hoehe is measured; at the centre itself it is zero
    // and the reversed achse replaces it.
    TVektorR3 richtung = geo.vektorDifferenz(m, k.punkt);
    if (geo.istNullVektor(richtung))
        richtung = geo.skalarMultiplikation(-1, achse);
    richtung = geo.normiert(richtung);
    const TPunktePaarR3 w = geo.senkrechteVektoren(richtung);
    // Both circles share the directions w. Radius 5, punkt 3 from the centre and hoehe 7 give
    // radius 4 at punkt and, 4 beyond the centre, radius 3.
    auto kreisBei = [&](const TVektorR3& c) {
        const long double d = geo.betrag(geo.vektorDifferenz(c, m));
        TKreisR3 kreis;
        kreis.ebene = {c, w.punkt1, w.punkt2};
        kreis.mittelpunkt = c;
        kreis.radius = std::sqrt(std::max(0.0L, r * r - d * d));
        return kreis;
    };
    kreis1 = kreisBei(k.punkt);
    kreis2 = kreisBei(geo.vektorSumme(k.punkt, geo.skalarMultiplikation(k.hoehe, richtung)));
}

TEbeneR3 normalForm(const TEuklidGeoR3& geo, const TEbeneR3& ebene)
{
    const TVektorR3 n = geo.normiert(geo.normalenVektor(ebene));
    const TVektorR3 r1 = geo.normiert(ebene.richtungsVektor1);
    TEbeneR3 e;
    // n enters twice, so its sign cancels: the plane z = 2 given at (5, 1, 2) gets (0, 0, 2).
    e.ortsVektor = geo.skalarMultiplikation(geo.skalarProdukt(ebene.ortsVektor, n), n);
    e.richtungsVektor1 = r1;
    e.richtungsVektor2 = geo.normiert(geo.vektorProdukt(n, r1));
    return e;
}

TVektorR3 lotFusspunkt(const TEuklidGeoR3& geo, const TVektorR3& p, const TEbeneR3& ebene)
{
    const TVektorR3 n = geo.normiert(geo.normalenVektor(ebene));
    const long double abstand = geo.skalarProdukt(geo.vektorDifferenz(p, ebene.ortsVektor), n);
    return geo.vektorDifferenz(p, geo.skalarMultiplikation(abstand, n));
}

bool liegtInEbene(const TEuklidGeoR3& geo, const TVektorR3& p, const TEbeneR3& ebene)
{
    const TVektorR3 n = geo.normiert(geo.normalenVektor(ebene));
    const long double abstand = geo.skalarProdukt(geo.vektorDifferenz(p, ebene.ortsVektor), n);
    return std::fabs(abstand) <= relativeToleranz * groesse(geo, p, ebene.ortsVektor);
}

std::optional<TVektorR3> schnittStreckeEbene(const TEuklidGeoR3& geo, const TPunktePaarR3& strecke,
                                             const TEbeneR3& ebene)
{
    const TVektorR3 n = geo.normiert(geo.normalenVektor(ebene));
    const long double s1 = geo.skalarProdukt(geo.vektorDifferenz(strecke.punkt1, ebene.ortsVektor), n);
    const long double s2 = geo.skalarProdukt(geo.vektorDifferenz(strecke.punkt2, ebene.ortsVektor), n);
    const long double tol = relativeToleranz * groesse(geo, strecke.punkt1, strecke.punkt2);
    // Must precede the division by s1 - s2 below. With s1 = 2 and s2 = -6, t is 0.25; an end
    // within tol of the plane still counts as a hit.
    if (std::fabs(s1 - s2) <= tol)
        return std::nullopt;  // parallel to the plane or in it
    if ((s1 > tol && s2 > tol) || (s1 < -tol && s2 < -tol))
        return std::nullopt;  // both ends on one side
    const long double t = s1 / (s1 - s2);
    const TVektorR3 d = geo.vektorDifferenz(strecke.punkt2, strecke.punkt1);
    return geo.vektorSumme(strecke.punkt1, geo.skalarMultiplikation(t, d));
}

int schnittKreisEbene(const TEuklidGeoR3& geo, const TKreisR3& kreis, const TEbeneR3& ebene,
                      TPunktePaarR3& punkte)
{
    // The circle's points are c + r*(cos t * e1 + sin t * e2); the plane
    // n*(X - o) = 0 gives A cos t + B sin t = C.
    const TVektorR3 e1 = geo.normiert(kreis.ebene.richtungsVektor1);
    const TVektorR3 kn = geo.normiert(geo.normalenVektor(kreis.ebene));
    // Rebuilt from the normal because the circle's own two directions need not be perpendicular.
    const TVektorR3 e2 = geo.normiert(geo.vektorProdukt(kn, e1));
    const TVektorR3 n = geo.normiert(geo.normalenVektor(ebene));
    const long double a = kreis.radius * geo.skalarProdukt(n, e1);
    const long double b = kreis.radius * geo.skalarProdukt(n, e2);
    const long double c = -geo.skalarProdukt(n, geo.vektorDifferenz(kreis.mittelpunkt, ebene.ortsVektor));
    const long double rho = std::hypot(a, b);
    const long double tol = relativeToleranz * std::max(1.0L, kreis.radius);
    // A tiny rho means parallel planes, and a circle lying in the plane also gives 0. On 0 punkte
    // stays untouched.
    if (rho <= tol || std::fabs(c) > rho + tol)
        return 0;
    // The left side equals rho * cos(t - phi), so t = phi ± delta. Radius 5 around the origin in
    // the xy plane against x = 3: a = 5, b = 0, c = 3, points (3, ±4, 0).
    const long double phi = std::atan2(b, a);
    const long double delta = std::acos(std::clamp(c / rho, -1.0L, 1.0L));
    auto punkt = [&](long double t) {
        return geo.vektorSumme(kreis.mittelpunkt,
                               geo.vektorSumme(geo.skalarMultiplikation(kreis.radius * std::cos(t), e1),
                                               geo.skalarMultiplikation(kreis.radius * std::sin(t), e2)));
    };
    punkte.punkt1 = punkt(phi + delta);
    punkte.punkt2 = punkt(phi - delta);
    return std::fabs(delta) <= 1e-12L ? 1 : 2;
}

}  // namespace raumSchnitte
