#pragma once

// Closed forms that the distribution routines use where a term-by-term
// product or a Simpson sum would be long: the point probabilities of the
// binomial and Poisson distributions in the saddle-point form (Stirling's
// remainder and the deviance term, so that no large intermediate number
// and no cancellation occurs), and the standard normal distribution
// function and its inverse through erfc. All in 80-bit numbers.

namespace stochastikNumerik {

// ln(x!) - ((x + 1/2) ln x - x + ln sqrt(2 pi)), x >= 0.
long double stirlingRest(long double x);
// x ln(x / np) + np - x, evaluated without cancellation near x = np.
long double abweichung(long double x, long double np);
// P(X = x) for X ~ B(n; p), 0 <= x <= n whole; q = 1 - p.
long double binomialPunkt(long double x, long double n, long double p, long double q);
// P(X = x) for the Poisson distribution with mean mue.
long double poissonPunkt(long double x, long double mue);
// P(Z <= z) and P(Z > z) for a standard normal Z, each with full relative
// accuracy in its own tail.
long double normalVerteilung(long double z);
long double normalOben(long double z);
// The z with P(Z <= z) = p, 0 < p < 1.
long double normalQuantil(long double p);
// The z with P(Z <= z) - 1/2 = mitte, |mitte| < 1/2: sqrt(2) erfinv(2 mitte),
// with full relative accuracy near the median, where p = 1/2 + mitte as an
// 80-bit number would have lost the digits of mitte (1/2 + 10^(-25) is
// 1/2). For |mitte| > 1/4 the tail area p or 1 - p is the better argument.
long double normalQuantilMitte(long double mitte);

} // namespace stochastikNumerik
