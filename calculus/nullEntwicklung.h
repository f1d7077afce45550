#pragma once

// A proof that a term with functions is 0 wherever it is defined, by
// expanding it into a normal form: sines and cosines of multiples and sums
// into those of one base angle per part of the argument (sin(2x) =
// 2sin(x)cos(x), sin(x+1) = sin(x)cos(1)+cos(x)sin(1)) with
// sin^2 + cos^2 = 1, exponentials of sums into products of powers
// (e^(2x) = (e^x)^2, sinh and cosh through them), logarithms of products
// and powers into sums (ln(2x) = ln(2)+ln|x|, ln(x^2) = 2ln|x|), square
// roots of constant factors taken out (sqrt(4x) = 2sqrt(x)) with
// sqrt(u)^2 = u, e-powers of logarithms taken back (e^(ln(u)) = u and
// e^(r*ln(u)) = u^r, as ln(u) is defined only where u > 0), roots of odd
// powers split (sqrt(u^3) = u*sqrt(u), as u^3 >= 0 only where u >= 0),
// and quotients kept as numerator over denominator, so
// that the term is 0 exactly where its numerator expands to 0.
//
// Every rule used holds at every point where the term and all its parts
// are defined; a term whose expansion is not exactly 0 (a near identity
// sin(2x)-2sin(x)cos(x)+10^(-20)*x) proves nothing, and neither does a
// term beyond the bounded work: the answer false only says "not proved".
// A divisor that expands to 0 ends the proof (the term is nowhere
// defined), and so does a divisor or logarithm with an angle of pi or of
// an arc function: it may be 0 at a node where the evaluator's rounded
// value is not (tan(pi*x) at 1/2), and the term is undefined there.
//
// The arc functions: arccos(u) = pi/2 - arcsin(u), arcsin and arctan are
// odd (arcsin(-u) = -arcsin(u)), and arcsin(0), arcsin(1/2), arcsin(1),
// arctan(0) and arctan(1) are multiples of pi. Where the sign of u is the
// same everywhere it is asked for, arctan(1/u) = sgn(u)*pi/2 - arctan(u)
// and arccot(u) = arctan(1/u) (the evaluator's arccot): a u of numbers
// > 0 (e^x) has it anywhere, a polynomial in the variable only on an
// interval without its zeros, so that arctan(x)+arctan(1/x)-pi/2 is
// proved 0 on [1; 10] and not on [-10; -1], where it is -pi.

#include <gmpxx.h>

#include <optional>
#include <vector>

class TTermTree;

// Whether t expands to exactly 0 (every letter stands for the one
// variable, as for the evaluator's values at a point).
bool entwickeltNull(TTermTree& t);

// Whether t is 0 wherever it is defined in [von; bis]: the same expansion,
// which may besides take the sign of a polynomial in the variable that
// has no zero in the interval (found on exact values by Sturm's sequence).
bool entwickeltNull(TTermTree& t, const mpq_class& von, const mpq_class& bis);

// Whether t(bis) - t(von) expands to exactly 0, the variable read as each
// number (the values of an antiderivative at the bounds of an integral:
// -cos(1) + cos(-1)).
bool differenzNull(TTermTree& t, const mpq_class& von, const mpq_class& bis);

// The expansion of t over [von; bis] where it is a polynomial in the
// variable with rational coefficients of a degree up to maxGrad: its
// coefficients by degree, the highest not 0 (none for 0). The term is that
// polynomial wherever it is defined there (sin(2*x)-2*sin(x)*cos(x)+
// 10^(-20)*x is 10^(-20)*x). Nothing for any other term.
std::optional<std::vector<mpq_class>> entwickeltesPolynom(TTermTree& t, const mpq_class& von, const mpq_class& bis,
                                                          long maxGrad);
