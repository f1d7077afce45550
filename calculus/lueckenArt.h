#pragma once

// The kind of a gap of a term, decided on the term: the exact place its
// rounded place stands for (a fraction, a fraction times pi, or a closed
// form such as 1+2*pi, ln(2) or sqrt(2)) and the limits from both sides
// there by expansion (calculus/grenzwertReihe.h).
// No 80-bit value of the term near the place decides anything; it only
// confirms that a rounded place is the exact one. A pole at a place
// without a closed form (a zero of e^x-x-2) is proved on balls, which
// hold every value of the term and its derivative on a stretch around the
// rounded place (core/kugelZahl.h).

#include "calculus/diffUnit.h"

#include <gmpxx.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lueckenArt {

// An exact place: the fraction bruch, or bruch times pi, or a closed form
// (bruch is 0 then); its text for grenzwertReihe ("1/3", "-2*pi",
// "((1)+(2)*pi)", "(ln(2))") and its value rounded once.
struct TStelle {
    mpq_class bruch;
    bool mitPi = false;
    std::string text;
    long double wert = 0;
};

// The simplest fraction in [links; rechts] (the smallest denominator, and
// with it the smallest amount); nullopt where its denominator would exceed
// 2^40 (no place typed as a short number is so).
std::optional<mpq_class> einfachsterBruch(const mpq_class& links, const mpq_class& rechts);

// The decimal with the fewest significant digits (at most 21) within d
// of x; nullopt where there is none or x is 0.
std::optional<mpq_class> kuerzesteDezimalzahl(long double x, long double d);

// The exact places within d of x: the simplest fraction, the shortest
// decimal and the simplest fraction times pi in [x-d; x+d], then closed
// forms with small numbers that zeros of school denominators take (a+b*pi,
// roots of quadratics, ln(q)/m, e^q, also shifted by a round number or
// scaled by a power of 10). Each is only tried: the exact value of the
// term there decides whether it is the place.
std::vector<TStelle> kandidaten(long double x, long double d);

// The place q, or q times pi (mitPi).
TStelle stelle(const mpq_class& q, bool mitPi);

// The first of the places where the term text is exactly 0 and that
// gleich confirms as the place a rounded zero stands for; nullopt where
// there is none.
std::optional<TStelle> nullstelleUnter(const std::string& term, const std::vector<TStelle>& stellen,
                                       const std::function<bool(const TStelle&)>& gleich);

// The verdict on a gap.
struct TUrteil {
    TLueckenArt art = TLueckenArt::unbekannt;
    // The value that closes a removable gap (both limits), rounded once.
    std::optional<long double> wert;
    TStelle stelle;
};

// The gap of the term text at the rounded place x: its exact place (within
// a few units of the last place of x) where the term has no value exactly,
// and its kind from both one-sided limits there: removable where they are
// the same number, a pole with or without a change of sign where both are
// infinite, unbekannt otherwise or where a limit is undecided. Where that
// leaves the kind open, a quotient N/G^n (also beside summands with
// values there) has a pole where G changes its sign across a stretch of
// a few units of the last place around x, G' is not 0 on it and N is
// not: with a change of sign for odd n, without for even n (the place
// stays the rounded x where it has no exact text). nullopt where neither
// finds a gap.
std::optional<TUrteil> entscheiden(const std::string& term, long double x);

}  // namespace lueckenArt

namespace konstanten {

// The term text with every subterm without the variable whose 80-bit
// evaluation loses its digits (cos(10^(-10))-1, -5*10^(-21), is 0 there:
// cos rounds to 1 first) replaced by its value: the exact fraction where
// it is built of typed numbers by + - * / and whole powers
// ("(1/3000000000000000000000)*x" for (1/3-0,333333333333333333333)*x),
// else its value rounded once from balls in its shortest decimal
// ("(-5E-21)*x"), so that a rounding does not turn a coefficient into 0
// for the sketch that reads the tree. The constant summands of a sum with
// the variable that cancel together (x^3+cos(10^(-10))-1) become one
// number the same way. The text itself where there is none; a constant
// that no precision tells from 0 (sin(pi)) and one beyond the 80-bit
// range stay as typed (a part of the latter that lost its digits does
// not).
std::string einmalGerundet(const std::string& term);

}  // namespace konstanten

namespace symmetrie {

// Whether the term t in the variable is even (1: f(-x) = f(x)) or odd
// (-1: f(-x) = -f(x)) by its form: sums and products of even and odd
// parts, whole powers, odd functions (sin, tan, arcsin, sqrt3, ...) and
// even ones (cos, abs, ...) of an odd argument, any function of an even
// one; 0 where the form shows neither.
int paritaet(const TTermTree& t, const std::string& variable);

// paritaet of a term with a trigonometric function in its own variable, 0
// for any other: the solver lists the places of such a term on one side of
// 0 only, which an even or odd function mirrors.
int trigonometrischeParitaet(const TDiffTermTree& t);

}  // namespace symmetrie
