// The normal distribution of the stochastics object: the area between two
// bounds, the bound of a given area and the Wilson confidence interval,
// through the distribution function (erfc) in 80-bit numbers.

#include "stochastics/stochastikUnit.h"

#include "stochastics/stochastikNumerik.h"

#include <algorithm>
#include <cmath>

long double TStochastikMethoden::glockenKurvenInhalt(long double erwartung, long double standard,
                                                     long double von, long double bis) const
{
    long double a = (von - erwartung) / standard;
    long double b = (bis - erwartung) / standard;
    if (std::isnan(a) || std::isnan(b))
        return 0;
    if (a > b)
        std::swap(a, b);
    using stochastikNumerik::normalOben;
    using stochastikNumerik::normalVerteilung;
    // Each side in the tail it lies in, so that no small area is the
    // difference of two numbers near 1.
    long double inhalt;
    if (a >= 0)
        inhalt = normalOben(a) - normalOben(b);
    else if (b <= 0)
        inhalt = normalVerteilung(b) - normalVerteilung(a);
    else
        inhalt = 1 - normalVerteilung(a) - normalOben(b);
    return inhalt > 1 ? 1 : inhalt;
}

long double TStochastikMethoden::integralGrenzeGlockenKurve(long double erwartung, long double standard,
                                                            long double inhalt) const
{
    // Only the areas 0 and 1 themselves have no bound; an area of 1E-60
    // has one, 16,4 standard deviations below the mean.
    if (inhalt == 0)
        return -2147483648.0L;
    if (inhalt == 1)
        return 2147483647.0L;
    if (inhalt == 0.5L)
        return erwartung;
    // An area outside (0; 1) is never reached: the bound stays at the mean.
    if (inhalt < 0 || inhalt > 1)
        return erwartung;
    return erwartung + standard * stochastikNumerik::normalQuantil(inhalt);
}

void TStochastikMethoden::konfidenzIntervall(int n, int absolut, long double p, long double& l,
                                             long double& r) const
{
    const long double z = integralGrenzeGlockenKurve(0, 1, (p + 1) / 2);
    const long double nn = static_cast<long double>(n);
    const long double h = static_cast<long double>(absolut) / nn;
    const long double c = std::sqrt(z * z / (4 * nn * nn) + h * (1 - h) / nn);
    const long double m = h + z * z / (2 * nn);
    const long double d = z * z / nn + 1;
    // With no hit the lower bound is 0 and with n hits the upper bound is
    // 1; the formula reaches them only as a difference of equal numbers,
    // which leaves a rounding rest.
    l = absolut <= 0 ? 0 : (m - z * c) / d;
    r = absolut >= n ? 1 : (m + z * c) / d;
}
