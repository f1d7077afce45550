#include "linalg2d/Koordinatenclss.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "core/nullRegel.h"
#include "linalg2d/geoToleranz.h"

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double zweiPi = 2 * pi;
constexpr long double halbPi = pi / 2;

// arccos of a quotient that rounding may push just past +-1.
long double arcCos(long double q)
{
    return std::acos(std::clamp(q, -1.0L, 1.0L));
}

long double gradMinutenToBogen(const TWinkel& w)
{
    return (w.minuten / 60 + static_cast<long double>(w.grad)) * pi / 180;
}

// An angle in radians as whole degrees and minutes. Minutes within 1e-6 of a
// whole degree are rounded to it, on either side, so that 13 degrees do not
// come back as 12 degrees 59.9999999 minutes.
TWinkel bogenToGradMinuten(long double winkel)
{
    constexpr long double schwelle = 1e-6L;
    const long double d = std::fabs(winkel) * 180 / pi;
    TWinkel w;
    if (!std::isfinite(d) || d >= static_cast<long double>(INT_MAX)) {
        w.grad = INT_MAX;
        return w;
    }
    w.grad = static_cast<int>(std::trunc(d));
    w.minuten = (d - static_cast<long double>(w.grad)) * 60;
    if (w.minuten < schwelle) {
        w.minuten = 0;
    } else if (60 - w.minuten < schwelle && w.grad < INT_MAX) {
        w.grad += 1;
        w.minuten = 0;
    }
    return w;
}

char gross(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// sin and cos of an angle that carries the rounding of its own size, with
// the rounding they carry: their own, and the shift by the rounding of w
// times the other function (|w| * |cos w| for the sine). The sine of the
// rounded pi is rounding; the sine of a small angle keeps its value.
nullRegel::TFehler sinus(long double w)
{
    const long double s = std::sin(w);
    return {s, nullRegel::einheit * (std::fabs(s) + std::fabs(w * std::cos(w)))};
}

nullRegel::TFehler cosinus(long double w)
{
    const long double c = std::cos(w);
    return {c, nullRegel::einheit * (std::fabs(c) + std::fabs(w * std::sin(w)))};
}

// The value, or 0 when it lies within the rounding it carries: against
// what it is made of (the radius and the angles), at every size.
long double ohneRundung(const nullRegel::TFehler& c)
{
    return nullRegel::istNull(c) ? 0.0L : c.wert;
}

}  // namespace

TVektorR2 TKoordinatenWandlerR2::polarToCart(const TPolarkoordinaten& pol) const
{
    return {pol.radius * std::cos(pol.alpha), pol.radius * std::sin(pol.alpha)};
}

TPolarkoordinaten TKoordinatenWandlerR2::cartToPolar(const TVektorR2& p) const
{
    TPolarkoordinaten pol;
    pol.radius = std::sqrt(p.x * p.x + p.y * p.y);
    if (pol.radius == 0) {
        pol.alpha = 0;
        return pol;
    }
    pol.alpha = arcCos(p.x / pol.radius);
    if (p.y < 0)
        pol.alpha = zweiPi - pol.alpha;
    return pol;
}

TKugelKoordinaten TKoordinatenwandlerR3::geoToKugel(const TGeoKoordinaten& geo) const
{
    TKugelKoordinaten k;
    k.radius = geo.hoehe / 1000 + erdRadiusKm;
    const long double laenge = gradMinutenToBogen(geo.laengenWinkel);
    k.phi = gross(geo.laengsRichtung) == 'W' ? zweiPi - laenge : laenge;
    const long double breite = gradMinutenToBogen(geo.breitenWinkel);
    k.teta = gross(geo.breitenRichtung) == 'N' ? halbPi - breite : halbPi + breite;
    return k;
}

TGeoKoordinaten TKoordinatenwandlerR3::kugelToGeo(const TKugelKoordinaten& k) const
{
    TGeoKoordinaten geo;
    geo.hoehe = (k.radius - erdRadiusKm) * 1000;

    long double laenge = 0;
    if (k.phi < pi) {
        geo.laengsRichtung = 'O';
        laenge = k.phi;
    } else {
        geo.laengsRichtung = 'W';
        laenge = zweiPi - k.phi;
    }

    long double breite = 0;
    if (k.teta < halbPi) {
        geo.breitenRichtung = 'N';
        breite = halbPi - k.teta;
    } else {
        geo.breitenRichtung = 'S';
        breite = k.teta - halbPi;
    }

    geo.laengenWinkel = bogenToGradMinuten(laenge);
    geo.breitenWinkel = bogenToGradMinuten(breite);
    return geo;
}

TKugelKoordinaten TKoordinatenwandlerR3::cartToKugel(const TVektorR3& p) const
{
    TKugelKoordinaten k;
    k.radius = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    const long double c = std::sqrt(p.x * p.x + p.y * p.y);
    if (c != 0) {
        const long double winkel = arcCos(p.x / c);
        k.phi = p.y >= 0 ? winkel : zweiPi - winkel;
        k.teta = halbPi - std::atan(p.z / c);
    } else {
        k.phi = 0;
        k.teta = p.z > 0 ? 0 : pi;
    }
    return k;
}

TVektorR3 TKoordinatenwandlerR3::kugelToCart(const TKugelKoordinaten& k) const
{
    const nullRegel::TFehler r = nullRegel::gerundet(k.radius);
    const nullRegel::TFehler sinusTeta = sinus(k.teta);
    return {ohneRundung(r * sinusTeta * cosinus(k.phi)), ohneRundung(r * sinusTeta * sinus(k.phi)),
            ohneRundung(r * cosinus(k.teta))};
}

TVektorR3 TKoordinatenwandlerR3::geoToCart(const TGeoKoordinaten& geo) const
{
    return kugelToCart(geoToKugel(geo));
}

TGeoKoordinaten TKoordinatenwandlerR3::cartToGeo(const TVektorR3& p) const
{
    return kugelToGeo(cartToKugel(p));
}

TKugelKoordinaten TKoordinatenwandlerR3::neuePositionAufBreitenKreis(const TKugelKoordinaten& k,
                                                                      long double grad) const
{
    TKugelKoordinaten neu = k;
    neu.phi = k.phi + grad;
    if (neu.phi > zweiPi)
        neu.phi -= zweiPi;
    else if (neu.phi < 0)
        neu.phi += zweiPi;
    return neu;
}

TVektorR3 TKoordinatenwandlerR3::neuePositionAufBreitenKreis(const TVektorR3& p,
                                                             long double weg) const
{
    const TKugelKoordinaten k = cartToKugel(p);
    const long double breitenKreisRadius = k.radius * std::sin(k.teta);
    if (breitenKreisRadius == 0 || !std::isfinite(weg / breitenKreisRadius))
        return p;
    return kugelToCart(neuePositionAufBreitenKreis(k, weg / breitenKreisRadius));
}

// The meridian is a full circle through both poles. Positions on it are
// counted by a meridian angle in [0, 2*pi): the half of longitude phi <= pi
// has the angle teta, the opposite half the angle 2*pi - teta.
TKugelKoordinaten TKoordinatenwandlerR3::neuePositionAufLaengenKreis(const TKugelKoordinaten& k,
                                                                     long double grad)
{
    using geoToleranz::vergleiche;
    const long double s = aufGleicherHalbkugel ? grad : -grad;
    const bool ferneHaelfte = vergleiche(k.phi, pi) > 0;
    long double f = ferneHaelfte ? zweiPi - k.teta - s : k.teta + s;
    if (vergleiche(f, zweiPi) > 0)
        f -= zweiPi;
    else if (vergleiche(f, 0) < 0)
        f += zweiPi;

    TKugelKoordinaten neu = k;
    if (k.phi > pi) {
        if (f > pi) {
            neu.teta = zweiPi - f;
        } else {
            neu.teta = f;
            neu.phi = k.phi - pi;
            aufGleicherHalbkugel = !aufGleicherHalbkugel;
        }
    } else {
        if (f > pi) {
            neu.teta = zweiPi - f;
            neu.phi = k.phi + pi;
            aufGleicherHalbkugel = !aufGleicherHalbkugel;
        } else {
            neu.teta = f;
        }
    }
    return neu;
}

TVektorR3 TKoordinatenwandlerR3::neuePositionAufLaengenKreis(const TVektorR3& p, long double weg)
{
    const TKugelKoordinaten k = cartToKugel(p);
    if (k.radius == 0 || !std::isfinite(weg / k.radius))
        return p;
    return kugelToCart(neuePositionAufLaengenKreis(k, weg / k.radius));
}
