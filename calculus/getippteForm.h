#pragma once

// The function as typed in the numeric curve sketch. The sketch's own tree
// is multiplied out when the term is read, and its rounded coefficients
// cancel beside a zero of a typed factor at every scale: at 1 the
// multiplied-out (x-1)^2*(x-1-0,05)+10^(-6)*(x-1) is only the rounding of
// its summands within 10^(-13) of 1, and listed a zero 1,00000000000005 in
// place of 1; at 10^12 throughout the interval. Where the typed term has a
// value at every real number, as its multiplied-out form has (no gap the
// transformation could have cancelled), the typed tree and its
// derivatives by the rules (summandenAbleitung) are that same function at
// every place: the sketch's zeros, signs and values come from them, so
// that the same points are found at every scale.

class TTermTree;
struct TBinTreeNode;

// Whether the subtree b of t has a value at every real number: numbers,
// the variable, sums, differences and products of such terms, quotients by
// a term without the variable, powers with a natural exponent or with a
// positive base without the variable (e^(u), 2^x), and sin, cos, sinh,
// cosh, tanh and arctan of such a term. Anything else (a quotient by the
// variable, a root, ln, tan) may have a gap.
bool ueberallDefiniert(TTermTree& t, const TBinTreeNode* b);
