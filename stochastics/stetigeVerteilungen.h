#pragma once

// The distribution functions and quantiles of the continuous distributions
// of tab Stochastik I and of the mean tests: Student's t and chi-square
// through the regularised incomplete beta and gamma functions and their
// inverses (Boost.Math, in 80-bit numbers), the logistic, Cauchy and
// exponential distributions in closed form. Each distribution function
// has its upper tail beside it, so that small right-tail probabilities
// keep their relative accuracy, and each quantile takes the areas on both
// sides of its bound (TFlaechen), so that a bound far right is found from
// the small area above it.
//
// Also the Simpson sums of a density term that the program used before
// (kept to compare the closed forms with), and the strip rules of the
// chi-square bound search that go with them.

#include <string>

namespace stetigeVerteilungen {

// The areas below and above a bound and the lower one's distance from 1/2
// (unten - 1/2), each rounded once from its exact value: a probability
// typed as 1 - 10^(-23) leaves the area 10^(-23) above its bound, though
// its 80-bit value is 1, and an area 1/2 + 10^(-25) below the bound puts
// it just right of the median, though its 80-bit value is 1/2. Each
// quantile works from the smallest of them, which keeps its relative
// accuracy. unten and oben lie in (0; 1), mitte in (-1/2; 1/2).
struct TFlaechen {
    long double unten = 0.5L;
    long double oben = 0.5L;
    long double mitte = 0;
};
// The areas of an 80-bit probability p, 0 < p < 1: 1 - p and p - 1/2
// rounded once.
TFlaechen flaechen(long double p);

// Student's t with d >= 1 degrees of freedom: P(T <= x), P(T > x) and the
// x with P(T <= x) = p, 0 < p < 1.
long double tVerteilung(long double x, int d);
long double tOben(long double x, int d);
long double tQuantil(long double p, int d);
long double tQuantil(const TFlaechen& a, int d);

// Chi-square with d >= 1 degrees of freedom; 0 below x = 0.
long double chiQuadratVerteilung(long double x, int d);
long double chiQuadratOben(long double x, int d);
long double chiQuadratQuantil(long double p, int d);
long double chiQuadratQuantil(const TFlaechen& a, int d);

// Logistic with mean e and standard deviation s (scale s*sqrt(3)/pi).
long double logistischVerteilung(long double x, long double e, long double s);
long double logistischOben(long double x, long double e, long double s);
long double logistischQuantil(long double p, long double e, long double s);
long double logistischQuantil(const TFlaechen& a, long double e, long double s);

// Cauchy with centre c and width w.
long double cauchyVerteilung(long double x, long double c, long double w);
long double cauchyOben(long double x, long double c, long double w);
long double cauchyQuantil(long double p, long double c, long double w);
long double cauchyQuantil(const TFlaechen& a, long double c, long double w);

// Exponential with mean e; 0 below x = 0.
long double exponentialVerteilung(long double x, long double e);
long double exponentialOben(long double x, long double e);
long double exponentialQuantil(long double p, long double e);
long double exponentialQuantil(const TFlaechen& a, long double e);

// ---- Simpson sums of a density term (the earlier way) -------------------------

// Simpson's rule on the term text in x with n intervals (an odd n raised
// by one), absolute values of the summands; fehlerText is set at the
// first point where the term is undefined.
long double simpsonFlaeche(const std::string& dichte, long double a, long double b, int n,
                           std::string& fehlerText);
// Strips of width breite added from start to the right (richtung 1) or
// left (-1) until the area inhalt is reached, with linear interpolation in
// the last strip; start and fehlerText on failure.
long double simpsonGrenze(const std::string& dichte, long double start, long double inhalt,
                          long double breite, int richtung, std::string& fehlerText);
// The strips per unit and the start of the chi-square bound search for d
// degrees of freedom and the probability p (the area below the start is
// neglected).
int chiQuadratStreifenzahl(int d, long double p);
int chiQuadratStartstelle(int d);
// The chi-square quantile by that search; for d = 1 from the point
// 0,000982 whose probability is taken as 0,025.
long double chiQuadratQuantilSimpson(long double p, int d, std::string& fehlerText);
// The t quantile by the search from 0 in strips of width 1/9901.
long double tQuantilSimpson(long double p, int d, std::string& fehlerText);

} // namespace stetigeVerteilungen
