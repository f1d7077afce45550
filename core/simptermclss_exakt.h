#pragma once

// The exact values of the simplifier's number leaves, for its own files
// (not for use outside core/simptermclss*.cpp).
//
// A number leaf whose text is its value (a typed number, a value folded
// from typed numbers) is exact: its text read with all its digits is the
// rational it stands for, and verdicts on it are decided on that rational.
// A folded value whose fifteen-digit number text would not hold it keeps
// all its digits in the leaf's text (a terminating decimal, as
// -0,99999999999999999 for -1+1E-17); a value that no decimal text holds
// (1/3) keeps the number text and its 80-bit value, and is inexact from
// then on, as are function values, roots and the constants e and pi:
// verdicts on those follow the relative rule of core/nullRegel.h. A folded
// value of more than 30 digits is shown rounded once
// (TTermTree::gerechnetMarkieren); one that lies beyond the 80-bit range,
// or below it, is reported (bereichsFehler), never written as a leaf.

#include "core/simptermclss.h"

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The exact coefficients of a polynomial being built (polynomBauen).
struct TExakteKoeffizienten {
    std::vector<mpq_class> q;
};

namespace simpexakt {

// The exact value of a number text in the program's format; nullopt for
// any other text and for one beyond the bounds of exact reading (more
// than maxZiffern digits, a decimal exponent beyond ±maxExponent).
inline constexpr std::size_t maxZiffern = TTermTree::maxBehalteneZiffern;
inline constexpr std::int64_t maxExponent = 5000;
std::optional<mpq_class> textWert(std::string_view text);

// The leaf text for the exact value q: the general number text of its
// 80-bit value when that text is q, else the exact decimal text of q when
// q is a terminating decimal of at most maxBlattZiffern digits. Otherwise
// (1/3, or too many digits) the general number text, and the leaf is
// inexact (exakt false); its 80-bit value is wert. wert is not finite
// when q lies beyond the 80-bit range, and 0 for a q other than 0 below
// it. (Every exact leaf is read back
// exactly; a value of more digits than that is judged by the relative rule
// from then on, as a value that no decimal holds.)
inline constexpr std::size_t maxBlattZiffern = maxZiffern;
struct TBlattText {
    std::string text;
    long double wert = 0;
    bool exakt = false;
};
TBlattText blattText(const mpq_class& q);

// The exact value of the leaf b when it is an exact number leaf.
std::optional<mpq_class> blattWert(const TSimpTermTree& baum, const TBinTreeNode* b);

// The error of an exact value that no leaf holds: 9 when q lies beyond the
// 80-bit range, TSimpTermTree::fehlerBereich when it is not 0 and lies
// below it (below the smallest normal number, as for a typed number: it
// would round to 0 or lose digits); 0 for every other value.
int bereichsFehler(const mpq_class& q);

// q's numerator or denominator has more than 64 bits.
bool langerWert(const mpq_class& q);

// A new leaf of the exact value q in baum's node store (its 80-bit value
// kept, and marked inexact, when no text holds q; marked as computed when
// it keeps more digits than the 15 of a number text, see
// TTermTree::gerechnetMarkieren); nullptr when q lies beyond the 80-bit
// range or below it (bereichsFehler). gerechnet false: q is the value of a
// typed number, with its sign turned or not (x-c written as x+(-c)), which
// keeps the digits typed.
TBinTreeNode* exaktesBlatt(TSimpTermTree& baum, const mpq_class& q, bool gerechnet = true);

} // namespace simpexakt
