#pragma once

// Exact rational numbers for the verdicts on typed data.
//
// A pupil types 0,1 or 1/3; the 80-bit value of such a number is not the
// number. A verdict that depends on whether a computed value is exactly 0
// (a point on a line, two parallel lines, a zero determinant) is decided on
// the rational values of what was typed, with GMP's rationals, and only
// then rounded for display.
//
//   exakterBruch     the exact value of a typed number or of a term built
//                    from number literals with + - * / whole powers and
//                    brackets, with all its digits, as the term reader
//                    reads the text
//   binaerwert       the exact value of a finite 80-bit number
//   gerundet         the 80-bit number nearest to a rational (ties to even)
//   TExakteWerte     the exact values a value record carries beside its
//                    80-bit numbers (core/exaktAnteil.h)

#include "core/exaktAnteil.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

// The exact value of text, read by the term reader itself, so that a text
// has one grammar and one value: a number in the program's format as
// strToFloatOderTerm reads it ("0,1", "-2", "1,5E-3", ",5"), or a term that
// the term reader reads as a number term, built from typed numbers (in E
// notation as well, "2*1E-20"), factorials of whole numbers, + - * /,
// whole powers and brackets. The term tree notes for each number leaf the
// number as it was typed, with all its digits, and the exact value is taken
// from the tree (its 80-bit value, the term's value, rounds the typed
// numbers to 15 digits). nullopt for every text the term reader refuses
// ("2^-2", "--1", "1.5") or whose value it cannot give (1/0, 0^0, values
// beyond its range), for terms with functions, constants or variables and
// for powers with exponents that are not whole; nullopt also where the
// exact value would exceed the bounds (see exaktLesen).
std::optional<mpq_class> exakterBruch(const std::string& text);

// exakterBruch's value, and whether the text is a term of typed numbers
// whose exact value the reader gave up on because of its size: a typed
// number whose decimal exponent, leading zeros after the comma included,
// lies beyond 10^±5000 or that has more than 2000 significant digits, a
// whole power with an exponent beyond 20000 or whose size (estimated from
// its base before it is computed) or any other result reaching 40000 bits
// in numerator or denominator. Such a text has an exact value that is not
// known here: its 80-bit value tells nothing of whether it is whole.
//
// ausserhalb: a typed number of the text, or a step of its exact value,
// is not 0 and its amount lies beyond 10^(-300) .. 10^300, the amounts the
// input fields take (core/eingabeZahl.h); whether or not the value itself
// is given or lies within (1E5000*0, 1+1E-5000). A power given up on for
// its size is beyond when its estimated decimal exponent is.
struct TExakteLesung {
    std::optional<mpq_class> wert;
    bool zuGross = false;
    bool ausserhalb = false;
};
TExakteLesung exaktLesen(const std::string& text);

// For a term without variables that exaktLesen does not read (it has
// functions or constants, "e^(-12000)", "sin(1E-400)"): whether some step
// of its value leaves the range above. A subtree of typed numbers is
// judged as exaktLesen judges it; any other step by the term reader's
// value: an amount beyond the range, an overflow, or a product, quotient
// or power that is 0 from operands other than 0 (it fell below the
// smallest 80-bit number). False for a text the term reader refuses.
bool bereichVerlassen(const std::string& text);

class TTermTree;
class TBinTreeNode;

// Builds baum from its text, noting for each number leaf the number as it
// was typed, with all its digits; false when the reader refuses the text.
// A number too small for the 80-bit type (1E-5000), which the term reader
// refuses on its own, is read here: its leaf holds 0 and its typed text
// its value, so that its exact value is known and never taken for 0.
bool mitGetipptenZahlenBauen(TTermTree& baum, std::unordered_map<const TBinTreeNode*, std::string>& getippt);

// The decimal text of q ("1,000000000000000001", "-2,5E-40") when q is a
// terminating decimal of at most maxZiffern significant digits; empty
// otherwise (1/3).
std::string exakterDezimalText(const mpq_class& q, std::size_t maxZiffern = 2000);

// The exact value of one number in the program's format as it stands in a
// number leaf of a term tree ("2", "0,05", "1,5E-3"); nullopt for any
// other text and beyond the bounds of exaktLesen.
std::optional<mpq_class> zahlExakt(std::string_view text);

// The value of the digits and power of ten a decimal number was taken apart
// into (TTermTree::dezimalZerlegen): -ziffern * 10^exponent if negativ.
mpq_class dezimalWert(const std::string& ziffern, std::int64_t exponent, bool negativ);

// Numerator and denominator of q moved by the same power of ten, so that
// the denominator has one digit before its comma: a quotient written as
// 1,00000000000000000021/2,00000000000000000001 rather than as two whole
// numbers of 21 digits.
std::pair<mpq_class, mpq_class> dezimalBruchTeile(const mpq_class& q);
// q rounded once, half away from 0, to n significant decimal digits.
mpq_class aufStellenGerundet(const mpq_class& q, long n);
// The exact value of x; x must be finite.
mpq_class binaerwert(long double x);
// basis^e for a whole e, exactly; basis must not be 0 where e < 0. The
// caller bounds the size of the result.
mpq_class bruchHoch(const mpq_class& basis, long e);

// The 80-bit value nearest to q (ties to even); ±infinity beyond the
// range, 0 or a subnormal value below it.
long double gerundet(const mpq_class& q);

// sqrt(q) for a rational q >= 0, taken with 256 bits and rounded to 80 bits.
long double wurzelGerundet(const mpq_class& q);
// sqrt(q1) - sqrt(q2) for rationals q1, q2 >= 0 (a distance against a
// radius, both given by their squares), as (q1 - q2) / (sqrt(q1) + sqrt(q2))
// with 256-bit roots, which does not cancel however near the two roots lie;
// rounded to 80 bits at the end.
long double wurzelDifferenz(const mpq_class& q1, const mpq_class& q2);

// The exact values behind a TExakt (core/exaktAnteil.h): for each of the
// record's own numbers, in declared order, the 80-bit value the record held
// when the rational was attached and the rational, nullopt for a number
// without one.
struct TExakteWerte {
    std::vector<long double> werte;
    std::vector<std::optional<mpq_class>> q;
};

// A TExakt for numbers with the given 80-bit values and exact values (both
// lists of one length).
TExakt exaktAnteil(std::vector<long double> werte, std::vector<std::optional<mpq_class>> q);
// The exact values q, each rounded once; the rounded values are
// gerundetWerte(result).
TExakt exaktGerundet(const std::vector<mpq_class>& q);
// The 80-bit values the exact values round to (empty for an empty TExakt).
std::vector<long double> gerundetWerte(const TExakt& e);
// The exact value of the record's number i when e has one for it and the
// record still holds wert there; nullopt otherwise.
std::optional<mpq_class> exaktWert(const TExakt& e, std::size_t i, long double wert);
