#pragma once

// The value of a function where it lies beyond the 80-bit range, which the
// evaluation only calls too small (or too large): the y-axis point of
// (x-10^12)^2*(x-10^12-0,05)*e^(0,000001*(x-10^12)) is
// -3,2968314781*10^(-434259), not 0. It is taken from the logarithm of its
// amount, the sum of those of its factors.

#include <string>

class TTermTree;

// The value of t at x in the power-of-ten form, from the logarithm of its
// amount: t a product or quotient of factors, or a power of one, each
// factor with an 80-bit value other than 0 at x or an exponential e^(u),
// b^(u) whose exponent has one. Shown to the digits that logarithm
// determines (aufBestimmteStellen's count: it carries the rounding of the
// exponent u, some 10^(-19) of its size, into the value: at e^(-10^6) some
// eleven digits remain). "0" where a factor is 0 (the evaluation calls
// 0 times a value beyond the range too small as well); empty where t is
// not of that form or its value lies within the range.
std::string wertAusserhalbText(TTermTree& t, long double x);

// The text standing for a value the evaluation calls too small where
// wertAusserhalbText cannot give its digits (it may be 0 as well).
std::string unterBereichText();
