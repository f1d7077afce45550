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
    if (p == 0.5L)
        return 0;
    const long double dd = l(d);
    // q: the two-sided tail 2 min(p, 1 - p); x^2 = d (1 - y) / y with
    // I_y(d/2, 1/2) = q, or from w = 1 - y with I_w(1/2, d/2) = 1 - q.
    const long double q = p < 0.5L ? 2 * p : 2 * (1 - p);
    long double xx = 0;
    if (q < 0.5L) {
        const long double y = boost::math::ibeta_inv(dd / 2, 0.5L, q, Politik());
        xx = dd * (1 - y) / y;
    } else {
        const long double w = boost::math::ibeta_inv(0.5L, dd / 2, 1 - q, Politik());
        xx = dd * w / (1 - w);
    }
    const long double x = std::sqrt(xx);
    return p < 0.5L ? -x : x;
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
    if (p > 0.5L)
        return 2 * boost::math::gamma_q_inv(l(d) / 2, 1 - p, Politik());
    return 2 * boost::math::gamma_p_inv(l(d) / 2, p, Politik());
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
    return e - logistischSkala(s) * std::log((1 - p) / p);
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
    if (p == 0.5L)
        return c;
    // tan((p - 1/2) pi) = -1 / tan(p pi) keeps the digits of a small p.
    if (p < 0.25L)
        return c - w / std::tan(p * pi);
    if (p > 0.75L)
        return c + w / std::tan((1 - p) * pi);
    return c + w * std::tan((p - 0.5L) * pi);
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
    return -std::log1p(-p) * e;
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
