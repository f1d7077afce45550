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

class TTermTree;

// Whether t expands to exactly 0 (every letter stands for the one
// variable, as for the evaluator's values at a point).
bool entwickeltNull(TTermTree& t);
