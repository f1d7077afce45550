#pragma once

// The parts of the exact polynomial path that its files share: whole
// coefficients, gcds and square-free parts, the isolation of the zeros of
// one square-free factor, and the bounds of the reader.

#include "calculus/exaktesPolynom.h"

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace exaktesPolynomIntern {

// The size of a coefficient beyond which the polynomial is not worked on
// exactly.
constexpr std::size_t bitGrenze = 20000;

inline std::size_t bits(const mpz_class& z)
{
    return z == 0 ? 0 : mpz_sizeinbase(z.get_mpz_t(), 2);
}

// The coefficients multiplied by the positive common denominator and
// divided by their positive gcd: whole numbers with the signs of p's values.
std::vector<mpz_class> ganzzahlig(const TPolynomQ& p);
void kuerzenZ(std::vector<mpz_class>& p);
// p divided by the positive gcd of its coefficients.
void primitiv(std::vector<mpz_class>& p);
// A positive multiple of the remainder of a divided by b (not zero), in
// whole numbers.
std::vector<mpz_class> pseudoRest(std::vector<mpz_class> a, const std::vector<mpz_class>& b);
// The monic gcd, by the primitive remainder sequence over the whole
// numbers.
// With aufwand, the work is charged to it; once it is spent the result
// means nothing and the caller stops.
TPolynomQ ggT(const TPolynomQ& a, const TPolynomQ& b, TAufwand* aufwand = nullptr);
// Charges so many additions of machine words to aufwand (when given);
// false once the budget is spent.
bool bezahlen(TAufwand* aufwand, double worte);
// True when a and b certainly have no common factor (a test modulo
// primes); false says nothing.
bool sicherTeilerfremd(const std::vector<mpz_class>& a, const std::vector<mpz_class>& b,
                       TAufwand* aufwand = nullptr);
bool sicherTeilerfremd(const TPolynomQ& a, const TPolynomQ& b, TAufwand* aufwand = nullptr);
// The Sturm sequence of a square-free polynomial, each member made whole.
std::vector<std::vector<mpz_class>> sturmFolge(const TPolynomQ& h);
// Yun's square-free factorisation of p (degree at least 1):
// p = c * a1 * a2^2 * a3^3 * ..., as the monic ai of degree at least 1
// with their exponents.
// With aufwand, incomplete once the budget is spent.
std::vector<std::pair<TPolynomQ, int>> quadratfreieFaktoren(const TPolynomQ& p, TAufwand* aufwand = nullptr);

// The dense polynomial p as a product (one factor, or none).
TPolynomProdukt ausDicht(TPolynomQ p);
// The sum of the degrees of the distinct factors: the degree of the
// polynomial that derivatives multiply out.
int faktorGrad(const TPolynomProdukt& p);
// The degree of p, counted without overflow.
long long gesamtGrad(const TPolynomProdukt& p);

// A polynomial of a degree above duennAbGrad with at most duennTermGrenze
// terms, in x or in x - s, has its zeros found between those of its
// derivatives (below that degree Descartes' rule is quick).
constexpr int duennTermGrenze = 16;
constexpr int duennAbGrad = 200;
// The s for which p (degree above duennAbGrad) has at most duennTermGrenze
// terms in x - s: 0 where it has them in x, otherwise the s that takes
// away the term of degree deg p - 1. Counted modulo a prime, which may
// count a term as 0 that is not: the zeros' path then finds more terms
// and leaves the polynomial to Descartes' rule. nullopt for the others.
std::optional<mpq_class> duenneVerschiebung(const TPolynomQ& p);
// The work, in additions of machine words, of the exact shift of p by s.
double verschiebungsAufwand(const TPolynomQ& p, const mpq_class& s);

// The zeros of the square-free polynomial h (degree at least 1), appended
// to ergebnis with the multiplicity vielfachheit.
void wurzelnDesFaktors(const TPolynomQ& h, int vielfachheit, std::vector<TReelleWurzel>& ergebnis,
                       TAufwand* aufwand);
// The Sturm sequence's count of the zeros of the square-free g in (a, b].
int wurzelnIn(const TPolynomQ& g, const mpq_class& a, const mpq_class& b);

}  // namespace exaktesPolynomIntern
