#pragma once

// A polynomial times an exponential, p(x) * E(x), for the curve sketch of a
// typed (x-0,3)^3*e^x, (x+0,3)^3*e^(-x) or (2*x-0,6)^3*2^x. E is a product
// of powers e^(u), b^(u), exp(u) with u linear in x and b > 0, so E > 0
// everywhere and E' = a * E with a fixed slope a. Then
//     f^(k) = q_k * E  with  q_0 = p,  q_(k+1) = q_k' + a * q_k,
// and the zeros and signs of f, f', f'' are those of the polynomials q_k,
// which are found on their exact coefficients (calculus/exaktesPolynom.h):
// the exponential factor is never 0.
//
// a is rational where every base is e (e^(0,5*x-1)); with another base it
// holds ln(b) (2^x: a = ln 2), which is irrational, and then a rational
// within 2^(-500) of it stands for it: the q_k differ from the true ones in
// their last of some 150 decimal digits, which moves no zero and no sign
// at the 80-bit positions the sketch works with.

#include "calculus/exaktesPolynom.h"

#include <gmpxx.h>

#include <optional>
#include <string>

struct TExponentialProdukt {
    TPolynomProdukt polynom;
    // E' = steigung * E; steigungExakt false where steigung stands for an
    // irrational slope (see above).
    mpq_class steigung = 0;
    bool steigungExakt = true;
};

// The text as p(x) * E(x): factors and divisors of the top-level product
// that are polynomials (divisors only numbers) or powers as above, with at
// least one exponential factor and a slope that is not 0. nullopt for every
// other term (a polynomial alone, e^(x^2), a sum of such products), for a
// text the term reader refuses, and where a zero of one of q_0 to q_3 may
// lie beyond about 10^(+-3900) (E has no 80-bit value there). variable
// names the variable found.
std::optional<TExponentialProdukt> exponentialProduktAusText(const std::string& text, std::string& variable);

// q' + a * q: the factors of q stay with their exponents lowered by one, the
// rest is multiplied out (as ableitungQ does for q').
TPolynomProdukt exponentialAbleitung(const TPolynomProdukt& q, const mpq_class& a);
