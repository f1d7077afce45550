// The continuous distributions in closed form and through Boost.Math's
// regularised incomplete beta and gamma functions, and the strip rules of
// the chi-square bound search.

#include "stochastics/stetigeVerteilungen.h"

#include "plotter/dichteTerme.h"

#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace stetigeVerteilungen {

namespace {

using namespace boost::math::policies;
// No exception leaves a computation: a domain or evaluation error gives
// NaN (or the overflow value), which the callers never reach with the
// ranges they check.
using Politik = policy<domain_error<ignore_error>, pole_error<ignore_error>, overflow_error<ignore_error>,
                       evaluation_error<ignore_error>, rounding_error<ignore_error>>;

constexpr long double pi = std::numbers::pi_v<long double>;

long double l(int n)
{
    return static_cast<long double>(n);
}

// P(T > x) for x >= 0: I_{d/(d+x^2)}(d/2, 1/2) / 2. For x^2 < d the same
// tail is the complement 1 - I_{x^2/(d+x^2)}(1/2, d/2), taken from ibetac
// directly: forming 1/2 - I/2 would cancel every digit of a far tail
// (many degrees of freedom, where x^2 < d holds far out).
long double tSchwanz(long double x, int d)
{
    const long double dd = l(d);
    const long double xx = x * x;
    if (xx < dd)
        return 0.5L * boost::math::ibetac(0.5L, dd / 2, xx / (dd + xx), Politik());
    return 0.5L * boost::math::ibeta(dd / 2, 0.5L, dd / (dd + xx), Politik());
}

} // namespace

TFlaechen flaechen(long double p)
{
    return {p, 1 - p, p - 0.5L};
}

long double tVerteilung(long double x, int d)
{
    return x >= 0 ? 1 - tSchwanz(x, d) : tSchwanz(-x, d);
}

long double tOben(long double x, int d)
{
    return x >= 0 ? tSchwanz(x, d) : 1 - tSchwanz(-x, d);
}

long double tQuantil(long double p, int d)
{
    return tQuantil(flaechen(p), d);
}

long double tQuantil(const TFlaechen& a, int d)
{
    if (a.mitte == 0)
        return 0;
    // One degree of freedom is the standard Cauchy distribution, whose
    // closed form reaches bounds beyond 10^2466, where the beta inverse's y
    // below (about (pi schwanz)^2) underflows.
    if (d == 1)
        return cauchyQuantil(a, 0, 1);
    const long double dd = l(d);
    // Within 10^(-1000) of 1/2 the beta inverse's v below (about mitte^2)
    // would underflow from 10^(-2466) on; there the bound is mitte / f(0),
    // f(0) = Gamma((d+1)/2) / (sqrt(d pi) Gamma(d/2)) the density at 0, to
    // far below its last place (the next term is mitte^2 times smaller).
    // Both ways agree to the last place where they meet, so the switch
    // decides no digit.
    if (std::fabs(a.mitte) < 1e-1000L)
        return a.mitte * (boost::math::tgamma_delta_ratio(dd / 2, 0.5L, Politik()) * std::sqrt(dd * pi));
    // By symmetry the bound's distance from 0 has the one-sided tail
    // schwanz beyond it: x^2 = d (1 - y) / y with I_y(d/2, 1/2) = 2 schwanz,
    // or x^2 = d v / (1 - v) with I_v(1/2, d/2) = 2 |mitte|, the central
    // area. Boost returns 1 - y and 1 - v beside y and v with their own
    // accuracy, so no difference near 1 is formed.
    const bool links = a.mitte < 0;
    const long double schwanz = links ? a.unten : a.oben;
    long double x = 0;
    if (schwanz < 0.25L) {
        long double py = 0;
        const long double y = boost::math::ibeta_inv(dd / 2, 0.5L, 2 * schwanz, &py, Politik());
        x = std::sqrt(dd * py) / std::sqrt(y);
    } else {
        long double pv = 0;
        const long double v = boost::math::ibeta_inv(0.5L, dd / 2, 2 * std::fabs(a.mitte), &pv, Politik());
        x = std::sqrt(dd * v) / std::sqrt(pv);
    }
    return links ? -x : x;
}

long double chiQuadratVerteilung(long double x, int d)
{
    if (x <= 0)
        return 0;
    return boost::math::gamma_p(l(d) / 2, x / 2, Politik());
}

long double chiQuadratOben(long double x, int d)
{
    if (x <= 0)
        return 1;
    return boost::math::gamma_q(l(d) / 2, x / 2, Politik());
}

long double chiQuadratQuantil(long double p, int d)
{
    return chiQuadratQuantil(flaechen(p), d);
}

long double chiQuadratQuantil(const TFlaechen& a, int d)
{
    // The regularised gamma function's inverse of the smaller tail: P far
    // left, its complement Q far right.
    if (a.unten > 0.5L)
        return 2 * boost::math::gamma_q_inv(l(d) / 2, a.oben, Politik());
    return 2 * boost::math::gamma_p_inv(l(d) / 2, a.unten, Politik());
}

namespace {

long double logistischSkala(long double s)
{
    return s * std::sqrt(3.0L) / pi;
}

} // namespace

long double logistischVerteilung(long double x, long double e, long double s)
{
    return 1 / (1 + std::exp(-(x - e) / logistischSkala(s)));
}

long double logistischOben(long double x, long double e, long double s)
{
    return 1 / (1 + std::exp((x - e) / logistischSkala(s)));
}

long double logistischQuantil(long double p, long double e, long double s)
{
    return logistischQuantil(flaechen(p), e, s);
}

long double logistischQuantil(const TFlaechen& a, long double e, long double s)
{
    // ln(p / (1 - p)): near the median 2 artanh(2 (p - 1/2)), which keeps
    // the digits of a bound close to the mean; elsewhere the difference of
    // the two logarithms, at least ln 3 in size, each from its own area.
    const long double quotient = std::fabs(a.mitte) < 0.25L ? 2 * std::atanh(2 * a.mitte)
                                                             : std::log(a.unten) - std::log(a.oben);
    return e + logistischSkala(s) * quotient;
}

long double cauchyVerteilung(long double x, long double c, long double w)
{
    const long double z = (x - c) / w;
    // Far left the arc tangent form loses its digits; atan(1/z)/pi is the tail.
    if (z < -1)
        return std::atan(-1 / z) / pi;
    return 0.5L + std::atan(z) / pi;
}

long double cauchyOben(long double x, long double c, long double w)
{
    return cauchyVerteilung(2 * c - x, c, w);
}

long double cauchyQuantil(long double p, long double c, long double w)
{
    return cauchyQuantil(flaechen(p), c, w);
}

long double cauchyQuantil(const TFlaechen& a, long double c, long double w)
{
    if (a.mitte == 0)
        return c;
    // tan((p - 1/2) pi) = -1 / tan(p pi) = 1 / tan((1 - p) pi) keeps the
    // digits of a small area on either side.
    if (a.unten < 0.25L)
        return c - w / std::tan(a.unten * pi);
    if (a.oben < 0.25L)
        return c + w / std::tan(a.oben * pi);
    return c + w * std::tan(a.mitte * pi);
}

long double exponentialVerteilung(long double x, long double e)
{
    if (x <= 0)
        return 0;
    return -std::expm1(-x / e);
}

long double exponentialOben(long double x, long double e)
{
    if (x <= 0)
        return 1;
    return std::exp(-x / e);
}

long double exponentialQuantil(long double p, long double e)
{
    return exponentialQuantil(flaechen(p), e);
}

long double exponentialQuantil(const TFlaechen& a, long double e)
{
    if (a.unten > 0.5L)
        return -std::log(a.oben) * e;
    return -std::log1p(-a.unten) * e;
}

// ---- the Simpson search of the chi-square and t quantiles -------------------------

int chiQuadratStreifenzahl(int d, long double p)
{
    if (p < 0.5L)
        return 9901;
    if (p < 0.8L) {
        if (d > 80)
            return (9901 / d) * 10;
        if (d > 50)
            return (9901 / d) * 5;
        return 9901;
    }
    if (d > 50)
        return (9901 / d) * 10;
    if (d > 10)
        return (9901 / d) * 5;
    return 9901;
}

int chiQuadratStartstelle(int d)
{
    if (d > 70)
        return d / 2;
    if (d > 40)
        return d / 3;
    if (d > 20)
        return d / 6;
    if (d > 10)
        return 1;
    return 0;
}

long double chiQuadratQuantilSimpson(long double p, int d, std::string& fehlerText)
{
    const std::string dichte = chiQuadratDichteTerm(d);
    if (d == 1) {
        const long double stelle = 0.000982L;
        if (p == 0.025L)
            return stelle;
        if (p < 0.025L) {
            std::string ohneBedeutung;
            return simpsonGrenze(dichte, stelle, 0.025L - p, 0.00001L, -1, ohneBedeutung);
        }
        return simpsonGrenze(dichte, stelle, p - 0.025L, 1.0L / 9901, 1, fehlerText);
    }
    return simpsonGrenze(dichte, chiQuadratStartstelle(d), p, 1.0L / chiQuadratStreifenzahl(d, p), 1,
                         fehlerText);
}

long double tQuantilSimpson(long double p, int d, std::string& fehlerText)
{
    if (p == 0.5L)
        return 0;
    const std::string dichte = tDichteTerm(d);
    if (p < 0.5L)
        return -simpsonGrenze(dichte, 0, 0.5L - p, 1.0L / 9901, 1, fehlerText);
    return simpsonGrenze(dichte, 0, p - 0.5L, 1.0L / 9901, 1, fehlerText);
}

} // namespace stetigeVerteilungen
