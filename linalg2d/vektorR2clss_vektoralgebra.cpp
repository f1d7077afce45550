// TEuklidGeoR2: arithmetic of plane vectors. No text, no errors; every vector
// result is built by erzeugeVektor, so tiny components become exactly 0.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>

TVektorR2 TEuklidGeoR2::skalarMultiplikation(long double skalar, const TVektorR2& p) const
{
    return erzeugeVektor(skalar * p.x, skalar * p.y);
}

// On exact vectors the product is exact and rounded once, the length the
// root of its exact square rounded once.
long double TEuklidGeoR2::skalarProdukt(const TVektorR2& p1, const TVektorR2& p2) const
{
    const auto e1 = punktExakt(p1);
    const auto e2 = e1 ? punktExakt(p2) : std::nullopt;
    if (e2)
        return gerundet(mpq_class(e1->x * e2->x + e1->y * e2->y));
    return p1.x * p2.x + p1.y * p2.y;
}

long double TEuklidGeoR2::betrag(const TVektorR2& p) const
{
    if (const auto e = punktExakt(p))
        return wurzelGerundet(e->x * e->x + e->y * e->y).x;
    return std::sqrt(p.x * p.x + p.y * p.y);
}

TVektorR2 TEuklidGeoR2::normiert(const TVektorR2& p) const
{
    if (istNullVektor(p))
        return erzeugeNullVektorR2();
    return skalarMultiplikation(1 / betrag(p), p);
}

TVektorR2 TEuklidGeoR2::orthogonalerVektor(const TVektorR2& p) const
{
    return orthogonalerVektor(p, true);
}

TVektorR2 TEuklidGeoR2::orthogonalerVektor(const TVektorR2& p, bool rechts) const
{
    if (const auto e = punktExakt(p))
        return rechts ? punktGerundet(e->y, -e->x) : punktGerundet(-e->y, e->x);
    return rechts ? erzeugeVektor(p.y, -p.x) : erzeugeVektor(-p.y, p.x);
}

TVektorR2 TEuklidGeoR2::normalenVektor(const TGeradeInKoordinaten& gerade) const
{
    // Typed coefficients are the normal as they are, however small one is.
    const auto a = zahlExakt(gerade.exakt, 0, gerade.a);
    const auto b = a ? zahlExakt(gerade.exakt, 1, gerade.b) : std::nullopt;
    if (b)
        return mitExakt({gerade.a, gerade.b}, a, b);
    return erzeugeVektor(gerade.a, gerade.b);
}

TVektorR2 TEuklidGeoR2::normalenVektor(const TGeradeR2& gerade) const
{
    return orthogonalerVektor(gerade.richtungsVektor);
}

long double TEuklidGeoR2::determinante(const TMatrix2x2& m) const
{
    return m[0][0] * m[1][1] - m[0][1] * m[1][0];
}

TVektorR2 TEuklidGeoR2::matrixMalVektor(const TMatrix2x2& m, const TVektorR2& p) const
{
    // The entries of a rotation carry the rounding of the angle, of the
    // size of the largest entry: a component is rounding against that size
    // times the coordinates it is made of (cos 90° * 1 is 0).
    const long double eintrag =
        std::max({std::fabs(m[0][0]), std::fabs(m[0][1]), std::fabs(m[1][0]), std::fabs(m[1][1])});
    const long double groesse = eintrag * (std::fabs(p.x) + std::fabs(p.y));
    return erzeugeVektor(TVektorR2{m[0][0] * p.x + m[1][0] * p.y, m[0][1] * p.x + m[1][1] * p.y},
                         TVektorR2{groesse, groesse});
}
