#pragma once

// Polynomials in one variable with rational coefficients: the arithmetic
// that the exact curve sketch, the exponential products, the loci of a
// family, the integrator and the partial fractions of the algebra menu
// (symbolic/rationalePolynome.h) share.

#include <gmpxx.h>

#include <vector>

// k[i] is the coefficient of x^i; no trailing zeros (the zero polynomial
// is empty).
using TPolynomQ = std::vector<mpq_class>;

// The degree (-1 for the zero polynomial).
int gradQ(const TPolynomQ& p);
TPolynomQ ableitungQ(const TPolynomQ& p);
mpq_class wertQ(const TPolynomQ& p, const mpq_class& x);
// The sign of p(x) (-1, 0 or 1), without the value.
int vorzeichenQ(const TPolynomQ& p, const mpq_class& x);

namespace polynomQ {

// Drops the trailing zeros.
void kuerzen(TPolynomQ& p);
// a + vorzeichen * b.
TPolynomQ summe(const TPolynomQ& a, const TPolynomQ& b, int vorzeichen = 1);
TPolynomQ produkt(const TPolynomQ& a, const TPolynomQ& b);
TPolynomQ produkt(const TPolynomQ& a, const mpq_class& c);
// The product of two polynomials with whole coefficients (k[i] of x^i,
// zeros allowed, neither empty): long factors as one product of packed
// numbers (Kronecker substitution), short ones term by term; the same
// integers either way.
std::vector<mpz_class> produktGanz(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b);
// a = q*b + r with deg r < deg b; b is not zero.
void teilen(const TPolynomQ& a, const TPolynomQ& b, TPolynomQ& q, TPolynomQ& r);
TPolynomQ quotient(const TPolynomQ& a, const TPolynomQ& b);
// Divided by its leading coefficient (the zero polynomial stays).
TPolynomQ normiert(TPolynomQ p);

}  // namespace polynomQ
