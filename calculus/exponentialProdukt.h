#pragma once

// A polynomial times an exponential, p(x) * E(x), for the curve sketch of a
// typed (x-0,3)^3*e^x, (x+0,3)^3*e^(-x), (2*x-0,6)^3*2^x or
// (x-0,3)^3*e^(x^2). E is a product of powers e^(u), b^(u), exp(u) with u a
// polynomial in x and b > 0, so E > 0 everywhere and E' = s * E with the
// polynomial s (the sum of the u' times ln(b)). Then
//     f^(k) = q_k * E  with  q_0 = p,  q_(k+1) = q_k' + s * q_k,
// and the zeros and signs of f, f', f'' are those of the polynomials q_k,
// which are found on their exact coefficients (calculus/exaktesPolynom.h):
// the exponential factor is never 0.
//
// s is exact where every base is e (e^(0,5*x-1), e^(-x^2/2)); with another
// base its coefficients hold ln(b) (2^x: s = ln 2), which is irrational, and
// then a rational within 2^(-500) of each stands for it: the q_k differ
// from the true ones in their last of some 150 decimal digits, which moves
// no zero and no sign at the 80-bit positions the sketch works with.

#include "calculus/exaktesPolynom.h"

#include <gmpxx.h>

#include <optional>
#include <string>

struct TExponentialProdukt {
    TPolynomProdukt polynom;
    // E' = steigung * E, the coefficient of x^i in steigung[i] (never the
    // zero polynomial); steigungExakt false where a coefficient stands for
    // an irrational one (see above).
    TPolynomQ steigung;
    bool steigungExakt = true;
};

// The text as p(x) * E(x): factors and divisors of the top-level product
// that are polynomials (divisors only numbers) or powers as above, with at
// least one exponential factor and an s that is not 0. nullopt for every
// other term (a polynomial alone, e^(1/x), a sum of such products), for a
// text the term reader refuses, where q_3 would have a degree over
// sichererGrad, and where a zero of one of q_0 to q_3 may lie where E has
// no 80-bit value (beyond about 10^(+-3900) for a linear u; for a u of
// higher degree where the exponent may exceed 11000 in size). variable
// names the variable found.
std::optional<TExponentialProdukt> exponentialProduktAusText(const std::string& text, std::string& variable);

// q' + s * q: the factors of q stay with their exponents lowered by one, the
// rest is multiplied out (as ableitungQ does for q').
TPolynomProdukt exponentialAbleitung(const TPolynomProdukt& q, const TPolynomQ& s);

// The exponent of E at x up to its constant: the integral of s from 0 to
// x, rounded (ln E(x) - ln E(0)).
long double exponentWert(const TExponentialProdukt& e, long double x);
// A place near s (s itself, or s halved as often as needed) where that
// exponent is at most 20 in size: E and p * E have 80-bit values there.
long double exponentTestStelle(const TExponentialProdukt& e, long double s);
