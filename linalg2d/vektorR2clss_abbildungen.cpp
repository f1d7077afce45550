// TEuklidGeoR2: rotations about the origin and about a point, reflections in
// a point and in a line.

#include "linalg2d/vektorR2clss.h"

#include <cmath>
#include <numbers>

// The angle goes to std::cos and std::sin unconverted, so it is in radians despite the name grad;
// spiegelnAnPunkt passes pi for its half turn.
TMatrix2x2 TEuklidGeoR2::drehMatrixUmNullpunkt(long double grad) const
{
    const long double c = std::cos(grad);
    const long double s = std::sin(grad);
    return {{{c, s}, {-s, c}}};
}

TVektorR2 TEuklidGeoR2::drehenUmNullpunkt(const TVektorR2& p, long double grad) const
{
    return matrixMalVektor(drehMatrixUmNullpunkt(grad), p);
}

TVektorR2 TEuklidGeoR2::drehenUmPunkt(const TVektorR2& p, const TVektorR2& zentrum,
                                      long double grad) const
{
    return vektorSumme(drehenUmNullpunkt(vektorDifferenz(p, zentrum), grad), zentrum);
}

TVektorR2 TEuklidGeoR2::spiegelnAnPunkt(const TVektorR2& p, const TVektorR2& zentrum) const
{
    return drehenUmPunkt(p, zentrum, std::numbers::pi_v<long double>);
}

TVektorR2 TEuklidGeoR2::spiegelnAnAchse(const TVektorR2& p, const TGeradeR2& gerade)
{
    if (lagePunktGerade(p, gerade) == TPunktLage::liegtAuf)
        return p;
    const TVektorR2 fusspunkt = lotStrecke(p, gerade).punkt2;
    // With the foot f this is f + (f - p) = 2f - p: for p = (1, 2) and the x axis, f = (1, 0) and
    // the image is (1, -2).
    return vektorSumme(fusspunkt, vektorDifferenz(fusspunkt, p));
}
