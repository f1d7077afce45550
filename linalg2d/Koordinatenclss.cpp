#include "linalg2d/Koordinatenclss.h"

#include <climits>
#include <cmath>
#include <numbers>

#include "core/nullRegel.h"

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double zweiPi = 2 * pi;
constexpr long double halbPi = pi / 2;

// The angle of the point (x; y) from the positive x-axis in [0, 2*pi), for
// (x; y) other than (0; 0). atan2 keeps the digits of an angle near an axis
// (the arccosine of x / r does not: for (1; 10^(-10)) the quotient rounds to
// 1 and the angle to 0); an angle a hair below 2*pi that rounds to it is the
// largest value below.
long double vollWinkel(long double y, long double x)
{
    long double w = std::atan2(y, x);
    if (w < 0)
        w += zweiPi;
    if (w >= zweiPi)
        w = std::nextafter(zweiPi, 0.0L);
    return w + 0.0L;
}

long double gradMinutenToBogen(const TWinkel& w)
{
    return (w.minuten / 60 + static_cast<long double>(w.grad)) * pi / 180;
}

// An angle in radians as whole degrees and minutes. The angle carries the
// rounding of what it was made of (core/nullRegel.h), and so do its degrees
// and minutes: minutes within that rounding of 0 or of 60 are the whole
// degree, on either side, so that 13 degrees do not come back as 12 degrees
// 59,9999999999999 minutes; minutes beyond it keep their value, however
// small (an angle of 10^(-12) has its 2*10^(-10) minutes).
TWinkel bogenToGradMinuten(const nullRegel::TFehler& winkel)
{
    const nullRegel::TFehler betrag{std::fabs(winkel.wert), winkel.fehler};
    const nullRegel::TFehler d = betrag * nullRegel::TFehler{180, 0} / nullRegel::gerundet(pi);
    TWinkel w;
    if (!std::isfinite(d.wert) || d.wert >= static_cast<long double>(INT_MAX)) {
        w.grad = INT_MAX;
        return w;
    }
    w.grad = static_cast<int>(std::trunc(d.wert));
    const nullRegel::TFehler minuten = (d - nullRegel::TFehler{static_cast<long double>(w.grad), 0}) *
                                       nullRegel::TFehler{60, 0};
    w.minuten = minuten.wert;
    if (nullRegel::istNull(minuten)) {
        w.minuten = 0;
    } else if (nullRegel::istNull(nullRegel::TFehler{60, 0} - minuten) && w.grad < INT_MAX) {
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
    pol.alpha = vollWinkel(p.y, p.x);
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

    // The angles carry the rounding of phi and teta and of the rounded pi
    // they are taken from.
    nullRegel::TFehler laenge;
    if (k.phi < pi) {
        geo.laengsRichtung = 'O';
        laenge = nullRegel::gerundet(k.phi);
    } else {
        geo.laengsRichtung = 'W';
        laenge = nullRegel::gerundet(zweiPi) - nullRegel::gerundet(k.phi);
    }

    nullRegel::TFehler breite;
    if (k.teta < halbPi) {
        geo.breitenRichtung = 'N';
        breite = nullRegel::gerundet(halbPi) - nullRegel::gerundet(k.teta);
    } else {
        geo.breitenRichtung = 'S';
        breite = nullRegel::gerundet(k.teta) - nullRegel::gerundet(halbPi);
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
        k.phi = vollWinkel(p.y, p.x);
        k.teta = std::atan2(c, p.z);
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
    // The half of the meridian is that of the branches below (phi > pi the
    // opposite half), and the angle wraps back into [0, 2*pi] by plain
    // comparison: a phi a hair above pi whose half were chosen otherwise
    // here would send the point to the other side of the sphere.
    const long double s = aufGleicherHalbkugel ? grad : -grad;
    const bool ferneHaelfte = k.phi > pi;
    long double f = ferneHaelfte ? zweiPi - k.teta - s : k.teta + s;
    if (f > zweiPi)
        f -= zweiPi;
    else if (f < 0)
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
