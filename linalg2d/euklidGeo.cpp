#include "linalg2d/euklidGeo.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "linalg2d/geoToleranz.h"
#include "linalg2d/ziffernText.h"

using namespace std::string_literals;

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

namespace {

// c, or 0 when it is rounding: within what rundungsSchritte steps leave on
// the values of size groesse it was computed from (core/nullRegel.h). The
// other components of its vector are not among them: (10^(-17); 5) is a
// point beside the y-axis, not on it.
long double ohneRundung(long double c, long double groesse)
{
    return nullRegel::istNull(c, groesse, TEuklidGeo::rundungsSchritte) ? 0 : c;
}

// |a| + |b|, one coordinate at a time: the sizes that the coordinates of a
// difference or sum of a and b are made of.
TVektorR2 summenGroessen(const TVektorR2& a, const TVektorR2& b)
{
    return {std::fabs(a.x) + std::fabs(b.x), std::fabs(a.y) + std::fabs(b.y)};
}

TVektorR3 summenGroessen(const TVektorR3& a, const TVektorR3& b)
{
    return {std::fabs(a.x) + std::fabs(b.x), std::fabs(a.y) + std::fabs(b.y), std::fabs(a.z) + std::fabs(b.z)};
}

// a and b agree within the rounding of rundungsSchritte steps relative to
// bezug, the size of the vectors they are components of (core/nullRegel.h):
// a component of a computed direction carries the rounding of the whole
// vector, however small it is itself.
bool gleichBezogen(long double a, long double b, long double bezug)
{
    return nullRegel::istNull(a - b, bezug, TEuklidGeo::rundungsSchritte);
}

}  // namespace

TVektorR2 TEuklidGeo::erzeugeVektor(long double x, long double y) const
{
    return erzeugeVektor(TVektorR2{x, y}, TVektorR2{0, 0});
}

TVektorR2 TEuklidGeo::erzeugeVektor(const TVektorR2& v, const TVektorR2& groesse) const
{
    // Exact components are what they are.
    if (exaktWert(v.exakt, 0, v.x) && exaktWert(v.exakt, 1, v.y))
        return v;
    // A component is rounding only against the values it comes from: the
    // coordinates of a figure of size 1e-18 and the products made of them
    // keep their value, and so does a small component beside a large one.
    return {ohneRundung(v.x, groesse.x), ohneRundung(v.y, groesse.y)};
}

TVektorR3 TEuklidGeo::erzeugeVektor(long double x, long double y, long double z) const
{
    return erzeugeVektor(TVektorR3{x, y, z}, TVektorR3{0, 0, 0});
}

TVektorR3 TEuklidGeo::erzeugeVektor(const TVektorR3& v, const TVektorR3& groesse) const
{
    return {ohneRundung(v.x, groesse.x), ohneRundung(v.y, groesse.y), ohneRundung(v.z, groesse.z)};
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
    return erzeugeVektor(TVektorR2{p1.x - p2.x, p1.y - p2.y}, summenGroessen(p1, p2));
}

TVektorR3 TEuklidGeo::vektorDifferenz(const TVektorR3& p1, const TVektorR3& p2) const
{
    return erzeugeVektor(TVektorR3{p1.x - p2.x, p1.y - p2.y, p1.z - p2.z}, summenGroessen(p1, p2));
}

TVektorR2 TEuklidGeo::vektorSummeGerundet(const TVektorR2& p1, const TVektorR2& p2) const
{
    return erzeugeVektor(TVektorR2{p1.x + p2.x, p1.y + p2.y}, summenGroessen(p1, p2));
}

TVektorR3 TEuklidGeo::vektorSummeGerundet(const TVektorR3& p1, const TVektorR3& p2) const
{
    return erzeugeVektor(TVektorR3{p1.x + p2.x, p1.y + p2.y, p1.z + p2.z}, summenGroessen(p1, p2));
}

long double TEuklidGeo::groesste(const TVektorR2& p)
{
    return std::max(geoToleranz::betrag(p.x), geoToleranz::betrag(p.y));
}

long double TEuklidGeo::groesste(const TVektorR3& p)
{
    return std::max({geoToleranz::betrag(p.x), geoToleranz::betrag(p.y), geoToleranz::betrag(p.z)});
}

bool TEuklidGeo::istNullVektor(const TVektorR2& p) const
{
    return p.x == 0 && p.y == 0;
}

bool TEuklidGeo::istNullVektor(const TVektorR3& p) const
{
    return p.x == 0 && p.y == 0 && p.z == 0;
}

bool TEuklidGeo::istNullVektor(const TVektorR2& p, long double groesse, long double schritte) const
{
    return nullRegel::istNull(p.x, groesse, schritte) && nullRegel::istNull(p.y, groesse, schritte);
}

bool TEuklidGeo::istNullVektor(const TVektorR3& p, long double groesse, long double schritte) const
{
    return nullRegel::istNull(p.x, groesse, schritte) && nullRegel::istNull(p.y, groesse, schritte) &&
           nullRegel::istNull(p.z, groesse, schritte);
}

// The difference carries the rounding of both points and its own: three
// steps against the coordinates it is made of, one coordinate at a time.
bool TEuklidGeo::sindIdentisch(const TVektorR2& p1, const TVektorR2& p2) const
{
    const TVektorR2 d = vektorDifferenz(p1, p2);
    const TVektorR2 g = summenGroessen(p1, p2);
    return nullRegel::istNull(d.x, g.x, 3) && nullRegel::istNull(d.y, g.y, 3);
}

bool TEuklidGeo::sindIdentisch(const TVektorR3& p1, const TVektorR3& p2) const
{
    const TVektorR3 d = vektorDifferenz(p1, p2);
    const TVektorR3 g = summenGroessen(p1, p2);
    return nullRegel::istNull(d.x, g.x, 3) && nullRegel::istNull(d.y, g.y, 3) && nullRegel::istNull(d.z, g.z, 3);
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
    if (geoToleranz::betrag(p2.x) >= geoToleranz::betrag(p2.y)) {
        skalar = p1.x / p2.x;
        return !gleichBezogen(p1.y, skalar * p2.y, groesste(p1));
    }
    skalar = p1.y / p2.y;
    return !gleichBezogen(p1.x, skalar * p2.x, groesste(p1));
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
    const long double bezug = groesste(p1);
    if (bx >= by && bx >= bz) {
        skalar = p1.x / p2.x;
        return !gleichBezogen(p1.y, skalar * p2.y, bezug) || !gleichBezogen(p1.z, skalar * p2.z, bezug);
    }
    if (by >= bz) {
        skalar = p1.y / p2.y;
        return !gleichBezogen(p1.x, skalar * p2.x, bezug) || !gleichBezogen(p1.z, skalar * p2.z, bezug);
    }
    skalar = p1.z / p2.z;
    return !gleichBezogen(p1.x, skalar * p2.x, bezug) || !gleichBezogen(p1.y, skalar * p2.y, bezug);
}

std::string TEuklidGeo::vektorToStr(const TVektorR2& p) const
{
    return "("s + floatToDezimalStr(p.x) + "; " + floatToDezimalStr(p.y) + ")";
}

namespace {

// Component i of p, of value x, with nachkomma decimals. One that they would show as 0
// keeps its significant digits ("2,5*10^(-9)"), unless it is 0: exactly
// when p carries its exact value, else within the rounding of the vector's
// own size, so that a point of a tiny figure shows its coordinates while a
// residue beside a coordinate of its vector reads 0.
template <class TVektor>
std::string komponente(const TVektor& p, std::size_t i, long double x, int nachkomma)
{
    return gerundetOderZiffern(nachkomma, x, TEuklidGeo::groesste(p), exaktWert(p.exakt, i, x));
}

}  // namespace

std::string ziffernStattNull(const std::string& text, int nachkomma, long double x, long double groesse,
                             const std::optional<mpq_class>& exakt)
{
    // The text shows 0 when it has no digit but 0.
    if (text.find_first_of("123456789") != std::string::npos || x == 0 || !std::isfinite(x))
        return text;
    if (exakt ? sgn(*exakt) == 0 : nullRegel::istNull(x, groesse, TEuklidGeo::rundungsSchritte))
        return text;
    return floatToStrStellenOderPotenz(nachkomma, x);
}

std::string gerundetOderZiffern(int nachkomma, long double x, long double groesse,
                                const std::optional<mpq_class>& exakt)
{
    return ziffernStattNull(floatToStrGerundet(nachkomma, x), nachkomma, x, groesse, exakt);
}

std::string TEuklidGeo::vektorToStr(const TVektorR2& p, int nachkomma) const
{
    return "("s + komponente(p, 0, p.x, nachkomma) + "; " + komponente(p, 1, p.y, nachkomma) + ")";
}

std::string TEuklidGeo::vektorToStr(const TVektorR3& p) const
{
    return "("s + floatToDezimalStr(p.x) + "; " + floatToDezimalStr(p.y) + "; " +
           floatToDezimalStr(p.z) + ")";
}

std::string TEuklidGeo::vektorToStr(const TVektorR3& p, int nachkomma) const
{
    return "("s + komponente(p, 0, p.x, nachkomma) + "; " + komponente(p, 1, p.y, nachkomma) + "; " +
           komponente(p, 2, p.z, nachkomma) + ")";
}
