#pragma once

// Limits decided on the term as typed, by asymptotic expansion.
//
// The variable is written through a new variable t that tends to 0 from the
// right: x = a + t (or a - t) at a point a, x = 1/t (or -1/t) towards plus
// (minus) infinity. Every subterm is expanded as t -> 0+ into a finite sum of
// terms c*M with exact constant coefficients c and monomials
//     M = exp(phi) * t^a * ln(1/t)^b1 * ln(ln(1/t))^b2 * ...,
// ordered by how fast they grow, plus a remainder O(M') below all of them.
// The constants are exact: rationals, pi, e, roots of whole numbers,
// logarithms of primes and, for everything else, the constant subterm as a
// symbol of its own (sin(1), arctan(2)). Two coefficients are equal only
// when their exact forms are equal; a sign is taken from a value with 80
// digits only where that value is far from 0 against its parts, otherwise
// the limit is left undecided.
//
// The expansion of a function at a finite argument is its Taylor series;
// at an argument that grows without bound, ln and exp give the monomials of
// the scale (the logarithm grows slower than every power, the exponential
// function faster), and sin and cos give a bounded part that keeps taking
// the values -1 and 1. The limit is the leading term: a constant, 0 for a
// monomial that tends to 0 (also when its factor oscillates: it is
// squeezed), plus or minus infinity by the sign of the coefficient, no
// limit where an oscillating part of order 1 or larger is left.
//
// The work grows with the number of terms kept; it starts with few and
// doubles them while the leading term is lost in the remainder, within a
// bound on terms and on the work of the exact arithmetic, counted in steps
// that do not depend on the speed of the computer. No value of the term near the point decides
// anything.

#include "calculus/diffUnit.h"
#include "core/Utils.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

class TTermTree;
class TBinTreeNode;

namespace grenzwertReihe {

// Where the variable goes: a point from the left or right, or an infinity.
enum class TZiel { links, rechts, plusUnendlich, minusUnendlich };

// What decided the limit (for the worked solution).
enum class TGrund {
    keiner,
    stetig,        // the leading term is the value of a continuous term
    taylor,        // Taylor expansion at the point, the leading terms cancel
    potenzen,      // orders of powers (rule of degree, roots)
    logarithmus,   // the logarithm grows slower than every power
    exponential,   // the exponential function grows faster than every power
    eingeschnuert, // a bounded oscillating factor times one that tends to 0
    schwingung     // an oscillating part that does not settle
};

struct TReihenGrenzwert {
    // gExistiert, gExistiertNicht, gPlusUnendlich, gMinusUnendlich,
    // gNichtDefiniert (no value near the point on this side) or
    // gnichtbestimmt (undecided).
    TGrenzWertArt art = TGrenzWertArt::gnichtbestimmt;
    // The limit rounded to 80 bits (gExistiert).
    long double wert = 0;
    // The limit is the fraction bruch.
    bool rational = false;
    mpq_class bruch;
    // The limit in exact form where it is no fraction and has a short one
    // ("π/2", "√2/4", "e^(-1/2)"); empty otherwise.
    std::string exakt;
    // The limit's exact constant in a canonical form (gExistiert): two
    // limits of one thread are the same number where these are equal, also
    // where neither has a short form (e^√2/(2√2)).
    std::string konstante;
    TGrund grund = TGrund::keiner;
    // The oscillating subterm ("sin(pi*x)", "sin(x)+cos(x)") of grund
    // schwingung and eingeschnuert.
    std::string schwingTerm;
    // The amplitude R of the oscillating part of grund schwingung: it keeps
    // taking the values -R and R. R as a fraction, else in a short exact
    // form ("√2"), else its value only.
    long double schwingBetrag = 1;
    std::optional<mpq_class> schwingBetragBruch = mpq_class(1);
    std::string schwingBetragExakt;

    // The limit as text: with alsBruch a fraction as a fraction ("-1/6")
    // and a limit with an exact form as that form and its value
    // ("π/2 ≈ 1,5707963267949"); with alsDezimalZahl the value with up to
    // 15 significant digits ("-0,166666666666667").
    std::string text(TZahlDarstellung d) const;
    // The values the oscillating part keeps taking: "-1 und 1", "-√2 und
    // √2", "-1/2 und 1/2" (with alsDezimalZahl "-0,5 und 0,5").
    std::string schwingWerte(TZahlDarstellung d) const;
};

// The value of a term at a point, both exact.
struct TFunktionsWert {
    // Whether it was decided if the term has a value there.
    bool entschieden = false;
    bool definiert = false;
    long double wert = 0;
    bool rational = false;
    mpq_class bruch;
};

// The limit of the term text in its variable; the point, for links and
// rechts, as a text such as "sqrt(2)", "pi/2", "1/3" or "0,1", taken as
// that exact number. The term's numbers are the numbers typed.
TReihenGrenzwert bestimmen(const std::string& term, TZiel ziel, const std::string& stelle = "0");

// The limit of the subtree b of t (the whole term when b is nullptr). The
// numbers are those t noted as typed (getippteZahlen), else the values of
// the leaves; the point is exakt where given, else a simple multiple of pi
// that rounds to stelle, else the value of stelle.
TReihenGrenzwert bestimmen(const TTermTree& t, const TBinTreeNode* b, TZiel ziel, long double stelle = 0,
                           const std::optional<mpq_class>& exakt = {});

// The indeterminate form of the term at the target ("0/0", "∞/∞", "0·∞",
// "∞-∞", "1^∞", "0^0", "∞^0"), decided on the limits of its top
// operation's operands; empty when the term's top is no such form.
std::string unbestimmteForm(const std::string& term, TZiel ziel, const std::string& stelle = "0");
std::string unbestimmteForm(const TTermTree& t, TZiel ziel, long double stelle = 0,
                            const std::optional<mpq_class>& exakt = {});

// The value of the term text at the point text, exactly.
TFunktionsWert wertAnDerStelle(const std::string& term, const std::string& stelle);

// The exact value of a constant text ("sqrt(2)", "pi/2", "ln(2)"), as its
// 80-bit value; nullopt when the text is no constant term.
std::optional<long double> konstanterWert(const std::string& text);

// The work the last limit on this thread took (bestimmen and each limit of
// unbestimmteForm), in the steps of the exact arithmetic, and the work
// beyond which a limit is left undecided.
std::uint64_t arbeitDesLetztenGrenzwerts();
std::uint64_t arbeitsgrenze();

} // namespace grenzwertReihe
