#include "linalg2d/euklidGeo.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Utils.h"
#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

using geoToleranz::gleich;
using geoToleranz::istNull;

void TEuklidGeo::zeileAnfuegen(const std::string& zeile)
{
    if (!mitSchritten)
        return;
    auto element = std::make_unique<TString>(zeile);
    if (geoListe.insertLast(element.get()))
        element.release();
}

void TEuklidGeo::naechster(const std::string& s)
{
    if (!mitSchritten)
        return;
    zeileAnfuegen("");
    zeileAnfuegen("&"s + s);
}

bool TEuklidGeo::fastGleich(long double a, long double b) const
{
    return std::fabs(a - b) <= 1e-10L;
}

TVektorR2 TEuklidGeo::erzeugeVektor(long double x, long double y) const
{
    return {istNull(x) ? 0 : x, istNull(y) ? 0 : y};
}

TVektorR3 TEuklidGeo::erzeugeVektor(long double x, long double y, long double z) const
{
    return erzeugeVektor(x, y, z, 0);
}

TVektorR3 TEuklidGeo::erzeugeVektor(long double x, long double y, long double z,
                                    long double groesse) const
{
    // A component is rounding only against the values it comes from: the
    // coordinates of a figure of size 1e-6 and the products made of them
    // lie below 1e-16 themselves and keep their value.
    const long double bezug =
        std::max({groesse, geoToleranz::betrag(x), geoToleranz::betrag(y), geoToleranz::betrag(z)});
    const auto wert = [bezug](long double c) {
        return istNull(c) && geoToleranz::betrag(c) <= bezug * anteilRundung ? 0 : c;
    };
    return {wert(x), wert(y), wert(z)};
}

TVektorR2 TEuklidGeo::erzeugeNullVektorR2() const
{
    return {0, 0};
}

TVektorR3 TEuklidGeo::erzeugeNullVektorR3() const
{
    return {0, 0, 0};
}

TVektorR2 TEuklidGeo::vektorDifferenz(const TVektorR2& p1, const TVektorR2& p2) const
{
    return erzeugeVektor(p1.x - p2.x, p1.y - p2.y);
}

TVektorR3 TEuklidGeo::vektorDifferenz(const TVektorR3& p1, const TVektorR3& p2) const
{
    return erzeugeVektor(p1.x - p2.x, p1.y - p2.y, p1.z - p2.z, std::max(groesste(p1), groesste(p2)));
}

long double TEuklidGeo::groesste(const TVektorR3& p)
{
    return std::max({geoToleranz::betrag(p.x), geoToleranz::betrag(p.y), geoToleranz::betrag(p.z)});
}

bool TEuklidGeo::istNullVektor(const TVektorR2& p) const
{
    return istNull(p.x) && istNull(p.y);
}

bool TEuklidGeo::istNullVektor(const TVektorR3& p) const
{
    return istNull(p.x) && istNull(p.y) && istNull(p.z);
}

bool TEuklidGeo::sindIdentisch(const TVektorR2& p1, const TVektorR2& p2) const
{
    return istNullVektor(vektorDifferenz(p1, p2));
}

bool TEuklidGeo::sindIdentisch(const TVektorR3& p1, const TVektorR3& p2) const
{
    return istNullVektor(vektorDifferenz(p1, p2));
}

bool TEuklidGeo::linearUnabhaengig(const TVektorR2& p1, const TVektorR2& p2,
                                   long double& skalar) const
{
    if (istNullVektor(p1) || istNullVektor(p2)) {
        skalar = 0;
        return false;
    }
    // The factor comes from the larger component of p2: a quotient of a
    // small component magnifies the rounding of p1, and points computed
    // on a steep segment would then count as beside it.
    if (!istNull(p2.x) && geoToleranz::betrag(p2.x) >= geoToleranz::betrag(p2.y)) {
        skalar = p1.x / p2.x;
        return !gleich(p1.y, skalar * p2.y);
    }
    skalar = p1.y / p2.y;
    return !gleich(p1.x, skalar * p2.x);
}

bool TEuklidGeo::linearUnabhaengig(const TVektorR3& p1, const TVektorR3& p2,
                                   long double& skalar) const
{
    if (istNullVektor(p1) || istNullVektor(p2))
        return false;
    // The factor comes from the largest component of p2, as in the plane:
    // the quotient of a small component magnifies the rounding of p1.
    const long double bx = geoToleranz::betrag(p2.x);
    const long double by = geoToleranz::betrag(p2.y);
    const long double bz = geoToleranz::betrag(p2.z);
    if (bx >= by && bx >= bz) {
        skalar = p1.x / p2.x;
        return !gleich(p1.y, skalar * p2.y) || !gleich(p1.z, skalar * p2.z);
    }
    if (by >= bz) {
        skalar = p1.y / p2.y;
        return !gleich(p1.x, skalar * p2.x) || !gleich(p1.z, skalar * p2.z);
    }
    skalar = p1.z / p2.z;
    return !gleich(p1.x, skalar * p2.x) || !gleich(p1.y, skalar * p2.y);
}

std::string TEuklidGeo::vektorToStr(const TVektorR2& p) const
{
    return "("s + floatToDezimalStr(p.x) + "; " + floatToDezimalStr(p.y) + ")";
}

std::string TEuklidGeo::vektorToStr(const TVektorR2& p, int nachkomma) const
{
    return "("s + floatToStrGerundet(nachkomma, p.x) + "; " + floatToStrGerundet(nachkomma, p.y) +
           ")";
}

std::string TEuklidGeo::vektorToStr(const TVektorR3& p) const
{
    return "("s + floatToDezimalStr(p.x) + "; " + floatToDezimalStr(p.y) + "; " +
           floatToDezimalStr(p.z) + ")";
}

std::string TEuklidGeo::vektorToStr(const TVektorR3& p, int nachkomma) const
{
    return "("s + floatToStrGerundet(nachkomma, p.x) + "; " + floatToStrGerundet(nachkomma, p.y) +
           "; " + floatToStrGerundet(nachkomma, p.z) + ")";
}
