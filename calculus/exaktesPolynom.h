#pragma once

// Polynomials with rational coefficients for the curve sketch of a typed
// polynomial: a pupil's 0,7 or 1/3 is exact, and so are the polynomial's
// derivatives, their zeros where they are rational and every value at
// them. A multiple zero is found once, with its multiplicity, from the
// square-free factors (Yun's algorithm on gcd(f, f')); the real zeros of
// each factor are isolated by Sturm sequences and refined by bisection
// with exact signs, so neither cancellation nor a tolerance decides.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

// k[i] is the coefficient of x^i; no trailing zeros (the zero polynomial
// is empty).
using TPolynomQ = std::vector<mpq_class>;

// The text as a polynomial in its one variable, every typed number taken
// with all its digits: numbers, the variable, + - *, division by a number
// term, powers of a number term with whole exponents and of a variable term
// with whole exponents from 0 to 10. nullopt for every other term (a
// function, a constant, a second variable, a variable in a denominator) and
// for a text the term reader refuses. variable names the variable found
// (empty for a number term).
std::optional<TPolynomQ> polynomAusText(const std::string& text, std::string& variable);

TPolynomQ ableitungQ(const TPolynomQ& p);
mpq_class wertQ(const TPolynomQ& p, const mpq_class& x);
int gradQ(const TPolynomQ& p);
// The monic greatest common divisor (empty when both are zero).
TPolynomQ ggTQ(const TPolynomQ& a, const TPolynomQ& b);

// A real zero of a polynomial.
struct TReelleWurzel {
    // Exact when rational; otherwise within 2^(-128) of the zero, relative
    // to its size.
    mpq_class x;
    bool rational = false;
    int vielfachheit = 1;
    // x rounded once.
    long double gerundet = 0;
};

// The distinct real zeros of p (not the zero polynomial), ascending.
std::vector<TReelleWurzel> reelleWurzeln(const TPolynomQ& p);
