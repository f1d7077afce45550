#pragma once

// sin, cos, tan and cot of an argument without a variable, for the term
// evaluator and the simplifier.
//
// The 80-bit value of a large typed argument is only the number rounded:
// 10^30 lies up to 2^36 away from it, thousands of millions of periods, and
// cos of the rounded value is any number in [-1; 1]. The unit's own
// reduction (a 66-bit pi) loses digits near the zeros (sin(355) =
// -3,0144353359488449*10^(-5) came out as -3,0144353359488908*10^(-5)) and
// from about 2^20 on even where the argument is exact, as does a rounded
// argument (0,1). An argument whose exact rational value is known (typed
// numbers with + - * / and whole powers, as exakteZahl.h reads them) has
// its function value computed from that value by ball arithmetic
// (kugelZahl.h), pi to as many digits as the reduction needs, rounded once.
// An argument whose value is not known exactly (pi, roots, function values,
// rounded leaves) and whose amount reaches 2^64, where the unit's spacing
// exceeds a unit, has no value that could be shown: it is refused.

#include "core/termclss.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <unordered_map>

// The error number of such a refusal (see TTermTree::errorText).
inline constexpr int fehlerWinkelArgument = 54;

// The exact value of the subtree b where it is built of number leaves with
// + - * / and whole powers (a sign: + or - without a left operand); nullopt
// for any other subtree (a variable, pi, a root, a function), for one
// without a value (a division by 0, 0^0) and beyond the bounds of the work:
// a depth of TTermTree::maxTermTiefe, a whole exponent beyond 20000, a
// numerator or denominator beyond 40000 bits (a power's size estimated from
// its base before it is formed).
//
// A number leaf's value is the number as it was typed where getippt notes
// it (a tree built by mitGetipptenZahlenBauen, whose leaves hold the number
// rounded to 15 digits). Any other leaf's text is its value only where it
// is not marked inexact and rounds to the leaf's 80-bit value; a decimal
// text of 13 to 15 significant digits that is not the 80-bit value itself
// is what the general number text makes of a value it rounds
// (0,333333333333333), and is taken as rounded.
std::optional<mpq_class> exakterKonstantenWert(
    const TTermTree& baum, const TBinTreeNode* b,
    const std::unordered_map<const TBinTreeNode*, std::string>* getippt = nullptr);

// f(q) for sin, cos, tan or cot and an exact q other than 0, rounded once
// from balls (kugelZahl.h); nullopt for another function, at a pole, and
// where the balls do not tell the rounded value within the bounds of the
// work.
std::optional<long double> winkelWertGerundet(TKindOfFunction art, const mpq_class& q);

// What winkelWertKonstant made of a node.
enum class TWinkelArgument {
    // not a call of sin, cos, tan or cot whose argument has a known exact
    // value (a variable, pi, a root, a function value, a rounded leaf), or
    // one of 0 (where cot has its pole): the caller computes as before,
    // and refuses a constant argument (konstantesWinkelArgument) whose
    // value winkelArgumentZuGross calls too large
    andere,
    // decided: wert the value rounded once and fehler 0, or fehler the
    // error (an argument beyond 10^300, the range of every input: 50; one
    // whose value the balls did not tell: fehlerWinkelArgument)
    genau
};

// For the node b of a call of sin, cos, tan or cot (see TWinkelArgument).
// Its work is bounded by the part of the argument it reads exactly: a
// function in the argument ends it at once.
TWinkelArgument winkelWertKonstant(const TTermTree& baum, const TBinTreeNode* b, long double& wert, int& fehler);

// Whether b is a call of sin, cos, tan or cot whose argument holds no
// variable.
bool konstantesWinkelArgument(const TTermTree& baum, const TBinTreeNode* b);

// Whether an argument whose value is not known exactly is too large to
// give a value: from 2^64 on the 80-bit spacing exceeds 1.
inline bool winkelArgumentZuGross(long double v)
{
    return !(v < 18446744073709551616.0L && v > -18446744073709551616.0L);
}
