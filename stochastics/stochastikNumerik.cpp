/*
 * Computes single probabilities of two discrete distributions as one logarithm that is
 * exponentiated at the end, and normal tail areas with their inverse. binomialPunkt and
 * poissonPunkt first settle the arguments for which terms of the logarithm are not finite, then
 * combine stirlingRest and abweichung. normalQuantil improves a rough start by evaluating
 * normalVerteilung or normalOben in each step. The functions hold no changing state, so calls may
 * come in any order.
 */
#include "stochastics/stochastikNumerik.h"

#include <boost/math/special_functions/erf.hpp>

#include <cmath>

namespace stochastikNumerik {

namespace {

constexpr long double pi = 3.141592653589793238462643383279502884L;
constexpr long double lnWurzelZweiPi = 0.918938533204672741780329736405617640L;
constexpr long double wurzelZwei = 1.414213562373095048801688724209698079L;

} // namespace

long double stirlingRest(long double x)
{
    if (x < 15) {
        if (x <= 0)
            return 1 - lnWurzelZweiPi; // ln 0! - (0 - 0 + ln sqrt(2 pi))
        return std::lgamma(x + 1) - (x + 0.5L) * std::log(x) + x - lnWurzelZweiPi;
    }
    // The asymptotic series; its ninth term is below 1e-19 from x = 15 on.
    const long double xx = x * x;
    // Horner form from the highest power inward: subtracting in each step gives the alternating
    // signs, and the last division by x makes the leading term 1/(12x), which is 1/180 at x = 15.
    long double s = 3617.0L / 122400.0L;
    s = 1.0L / 156.0L - s / xx;
    s = 691.0L / 360360.0L - s / xx;
    s = 1.0L / 1188.0L - s / xx;
    s = 1.0L / 1680.0L - s / xx;
    s = 1.0L / 1260.0L - s / xx;
    s = 1.0L / 360.0L - s / xx;
    s = 1.0L / 12.0L - s / xx;
    return s / x;
}

long double abweichung(long double x, long double np)
{
    const long double d = x - np;
    if (std::fabs(d) < 0.1L * (x + np)) {
        // With v = (x - np)/(x + np), ln(x/np) is 2(v + v^3/3 + ...), and 2xv - d collapses to d
        // v. For x = 11, np = 10: v = 1/21, s starts at 0.047619 and the first term adds 0.000792,
        // giving 0.04841.
        long double v = d / (x + np);
        long double s = d * v;
        long double ej = 2 * x * v;
        v = v * v;
        for (int j = 1; j < 1000; ++j) {
            ej *= v;
            const long double s1 = s + ej / (2 * j + 1);
            // Here |v| < 0.1, so the terms shrink by more than a factor of 100 each and the sum
            // stands still long before j reaches its bound.
            if (s1 == s)
                return s1;
            s = s1;
        }
        return s;
    }
    return x * std::log(x / np) + np - x;
}

long double binomialPunkt(long double x, long double n, long double p, long double q)
{
    if (p == 0)
        return x == 0 ? 1 : 0;
    if (q == 0)
        return x == n ? 1 : 0;
    // For small p, log1p(-p) keeps digits of p that q = 1 - p has already rounded away.
    if (x == 0)
        return std::exp(p < 0.5L ? n * std::log1p(-p) : n * std::log(q));
    if (x == n)
        return std::exp(q < 0.5L ? n * std::log1p(-q) : n * std::log(p));
    // lc is the logarithm without the square root factor, and lf is ln(2 pi x (n - x) / n). For n
    // = 2, x = 1, p = 1/2 both deviances vanish: exp(lc) = 0.8862, times 1/sqrt(pi) = 0.5642,
    // gives 0.5.
    const long double lc = stirlingRest(n) - stirlingRest(x) - stirlingRest(n - x) -
                           abweichung(x, n * p) - abweichung(n - x, n * q);
    const long double lf = std::log(2 * pi) + std::log(x) + std::log1p(-x / n);
    return std::exp(lc - 0.5L * lf);
}

long double poissonPunkt(long double x, long double mue)
{
    if (x == 0)
        return std::exp(-mue);
    return std::exp(-stirlingRest(x) - abweichung(x, mue)) / std::sqrt(2 * pi * x);
}

long double normalVerteilung(long double z)
{
    return 0.5L * std::erfc(-z / wurzelZwei);
}

long double normalOben(long double z)
{
    return 0.5L * std::erfc(z / wurzelZwei);
}

long double normalQuantil(long double p)
{
    // A rational start (relative error about 1e-9), then Halley steps on
    // the tail that p belongs to.
    static const long double a[] = {-3.969683028665376e+01L, 2.209460984245205e+02L,
                                    -2.759285104469687e+02L, 1.383577518672690e+02L,
                                    -3.066479806614716e+01L, 2.506628277459239e+00L};
    static const long double b[] = {-5.447609879822406e+01L, 1.615858368580409e+02L,
                                    -1.556989798598866e+02L, 6.680131188771972e+01L,
                                    -1.328068155288572e+01L};
    static const long double c[] = {-7.784894002430293e-03L, -3.223964580411365e-01L,
                                    -2.400758277161838e+00L, -2.549732539343734e+00L,
                                    4.374664141464968e+00L,  2.938163982698783e+00L};
    static const long double d[] = {7.784695709041462e-03L, 3.224671290700398e-01L,
                                    2.445134137142996e+00L, 3.754408661907416e+00L};
    const long double untere = 0.02425L;
    long double z;
    if (p < untere) {
        const long double t = std::sqrt(-2 * std::log(p));
        z = (((((c[0] * t + c[1]) * t + c[2]) * t + c[3]) * t + c[4]) * t + c[5]) /
            ((((d[0] * t + d[1]) * t + d[2]) * t + d[3]) * t + 1);
    } else if (p > 1 - untere) {
        const long double t = std::sqrt(-2 * std::log1p(-p));
        z = -(((((c[0] * t + c[1]) * t + c[2]) * t + c[3]) * t + c[4]) * t + c[5]) /
            ((((d[0] * t + d[1]) * t + d[2]) * t + d[3]) * t + 1);
    } else {
        // The central fit is odd in t, so p = 1/2 gives exactly 0.
        const long double t = p - 0.5L;
        const long double r = t * t;
        z = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * t /
            (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
    }
    const bool oben = p > 0.5L;
    const long double ziel = oben ? 1 - p : p;
    for (int schritt = 0; schritt < 3; ++schritt) {
        // e: the error of the tail probability at z, measured in the tail
        // of p so that small probabilities keep their relative accuracy.
        const long double e = oben ? ziel - normalOben(z) : normalVerteilung(z) - ziel;
        // Either form of e equals P(Z <= z) - p, so one correction serves both tails: u is e
        // divided by the density at z, and the denominator below adds Halley's second-order term.
        const long double u = e * std::sqrt(2 * pi) * std::exp(z * z / 2);
        z = z - u / (1 + z * u / 2);
    }
    return z;
}

long double normalQuantilMitte(long double mitte)
{
    if (mitte == 0)
        return 0;
    // Boost.Math's inverse error function is a rational approximation in
    // the argument itself for |2 mitte| <= 1/2, relative to it, so a
    // distance of 10^(-25) from the median gives its bound to every digit.
    return wurzelZwei * boost::math::erf_inv(2 * mitte);
}

} // namespace stochastikNumerik
