// TEuklidGeoR3: rotations of points about the coordinate axes, about an axis
// through the origin and about a line, 3 x 3 matrix products and
// determinants, the reflection in a line, and the image plane with the
// parallel and the central projection of the 3D window. No text, except
// what the reflection's position test and perpendicular write.

#include "space/vektorR3clss.h"

#include <algorithm>
#include <cmath>

TMatrix3x3 TEuklidGeoR3::drehMatrixXAchse(long double grad) const
{
    const long double c = std::cos(grad);
    const long double s = std::sin(grad);
    return {{{1, 0, 0}, {0, c, s}, {0, -s, c}}};
}

TMatrix3x3 TEuklidGeoR3::drehMatrixYAchse(long double grad) const
{
    const long double c = std::cos(grad);
    const long double s = std::sin(grad);
    return {{{c, 0, -s}, {0, 1, 0}, {s, 0, c}}};
}

TMatrix3x3 TEuklidGeoR3::drehMatrixZAchse(long double grad) const
{
    const long double c = std::cos(grad);
    const long double s = std::sin(grad);
    return {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
}

TMatrix3x3 TEuklidGeoR3::drehMatrixAchse(const TVektorR3& achse, long double grad) const
{
    const TVektorR3 a = normiert(achse);
    const long double c = std::cos(grad);
    const long double s = std::sin(grad);
    const long double t = 1 - c;
    return {{{c + t * a.x * a.x, t * a.x * a.y - s * a.z, t * a.x * a.z + s * a.y},
             {t * a.x * a.y + s * a.z, c + t * a.y * a.y, t * a.y * a.z - s * a.x},
             {t * a.x * a.z - s * a.y, t * a.y * a.z + s * a.x, c + t * a.z * a.z}}};
}

TVektorR3 TEuklidGeoR3::matrixMalVektor(const TMatrix3x3& m, const TVektorR3& p) const
{
    // The entries of a rotation carry the rounding of the angle, of the
    // size of the largest entry: a component is rounding against that size
    // times the coordinates it is made of (cos 90° * 1 is 0).
    long double k[3];
    long double eintrag = 0;
    for (int j = 0; j < 3; ++j) {
        const TVektorR3 spalte = erzeugeVektor(m[0][j], m[1][j], m[2][j]);
        k[j] = skalarProdukt(spalte, p);
        eintrag = std::max(eintrag, groesste(spalte));
    }
    const long double groesse = eintrag * (std::fabs(p.x) + std::fabs(p.y) + std::fabs(p.z));
    return erzeugeVektor(TVektorR3{k[0], k[1], k[2]}, TVektorR3{groesse, groesse, groesse});
}

TVektorR3 TEuklidGeoR3::drehenUmXAchse(const TVektorR3& p, long double grad) const
{
    return matrixMalVektor(drehMatrixXAchse(grad), p);
}

TVektorR3 TEuklidGeoR3::drehenUmYAchse(const TVektorR3& p, long double grad) const
{
    return matrixMalVektor(drehMatrixYAchse(grad), p);
}

TVektorR3 TEuklidGeoR3::drehenUmZAchse(const TVektorR3& p, long double grad) const
{
    return matrixMalVektor(drehMatrixZAchse(grad), p);
}

TVektorR3 TEuklidGeoR3::drehenUmAchseDurchNull(const TVektorR3& p, const TVektorR3& achse,
                                               long double grad) const
{
    return matrixMalVektor(drehMatrixAchse(achse, grad), p);
}

TVektorR3 TEuklidGeoR3::drehenUmAchse(const TVektorR3& p, const TGeradeR3& drehAchse,
                                      long double grad) const
{
    const TVektorR3& o = drehAchse.ortsVektor;
    if (istNullVektor(o))
        return drehenUmAchseDurchNull(p, drehAchse.richtungsVektor, grad);
    const TVektorR3 q = drehenUmAchseDurchNull(vektorDifferenz(p, o), drehAchse.richtungsVektor, grad);
    return vektorSumme(q, o);
}

TEbeneR3 TEuklidGeoR3::projektionEbene(const TVektorR3& z) const
{
    const TVektorR3 e = normiert(z);
    TVektorR3 u = vektorProdukt({0, 0, 1}, e);
    if (istNullVektor(u))
        u = {1, 0, 0};
    TEbeneR3 ebene;
    ebene.richtungsVektor1 = normiert(u);
    ebene.richtungsVektor2 = normiert(vektorProdukt(e, ebene.richtungsVektor1));
    return ebene;
}

TVektorR2 TEuklidGeoR3::parallelProjektion(const TVektorR3& p, const TVektorR3& z) const
{
    const TEbeneR3 ebene = projektionEbene(z);
    return {skalarProdukt(p, ebene.richtungsVektor1), skalarProdukt(p, ebene.richtungsVektor2)};
}

TVektorR2 TEuklidGeoR3::zentralProjektion(const TVektorR3& p, const TVektorR3& z) const
{
    const TEbeneR3 ebene = projektionEbene(z);
    const long double k = betrag(z);
    const long double s = skalarProdukt(normiert(z), p);
    const long double f = k / (k - s);
    return {f * skalarProdukt(p, ebene.richtungsVektor1), f * skalarProdukt(p, ebene.richtungsVektor2)};
}

TMatrix3x3 TEuklidGeoR3::matrixMalMatrix(const TMatrix3x3& m1, const TMatrix3x3& m2) const
{
    TMatrix3x3 produkt{};
    for (int k = 0; k < 3; ++k) {
        const TVektorR3 v = matrixMalVektor(m1, {m2[k][0], m2[k][1], m2[k][2]});
        produkt[k] = {v.x, v.y, v.z};
    }
    return produkt;
}

long double TEuklidGeoR3::determinante(const TMatrix3x3& m) const
{
    // Sarrus: the falling diagonals added, the rising ones subtracted.
    return m[0][0] * m[1][1] * m[2][2] + m[1][0] * m[2][1] * m[0][2] +
           m[2][0] * m[0][1] * m[1][2] - m[2][0] * m[1][1] * m[0][2] -
           m[0][0] * m[2][1] * m[1][2] - m[1][0] * m[0][1] * m[2][2];
}

TVektorR3 TEuklidGeoR3::spiegelnAnAchse(const TVektorR3& p, const TGeradeR3& gerade)
{
    if (lagePunktGerade(p, gerade) == TPunktLage::liegtAuf)
        return p;
    const TVektorR3 fuss = lotStrecke(p, gerade).punkt2;
    return vektorSumme(fuss, vektorDifferenz(fuss, p));
}
