#pragma once

// A number typed into a field of the stochastics tab.
//
// The engines compute with the 80-bit value the field has always been read
// as (strToFloatOderTerm); a check of a typed parameter (a probability in
// (0; 1), a level greater than 0 and at most 0,5, a whole size) is decided
// on the text's exact rational, so that 0,5+10^(-20) is not taken for 0,5
// nor 10^(-20) for 0. A term with roots, pi or functions has no exact
// value; it is compared with the relative rule of core/nullRegel.h, within
// the rounding of the term reader's value.

#include "core/nullRegel.h"

#include <gmpxx.h>

#include <optional>
#include <string>

struct TGetippteZahl {
    long double wert = 0;
    std::optional<mpq_class> exakt;
};

// Reads text as the stochastics fields do; false for a text that is no
// number or constant term, or whose value is not finite.
bool getipptLesen(const std::string& text, TGetippteZahl& z);
// The exact value getipptLesen gives text: none where it refuses the text
// or the text has no exact value.
std::optional<mpq_class> getipptExakt(const std::string& text);
// The message for a field whose text getipptLesen refused: the range or
// digits message where the text is a number beyond the range or too long,
// sonst where it is no number at all.
std::string unlesbarMeldung(const std::string& text, const std::string& sonst);
// The message for a field whose check failed: unlesbarMeldung where
// getipptLesen refuses the text (1E-4940, below the 80-bit range, gets the
// range message, though it lies between 0 and 1), sonst where it reads it
// and the value is outside the field's interval.
std::string feldMeldung(const std::string& text, const std::string& sonst);

// The sign of z - c: exactly where z has an exact value; otherwise 0 when
// the value lies within the rounding of the term reader.
int getipptVergleich(const TGetippteZahl& z, const mpq_class& c);

// z in the interval from a to b, each end included or not.
bool getipptZwischen(const TGetippteZahl& z, const mpq_class& a, bool aDabei, const mpq_class& b, bool bDabei);

// z is a whole number: on its exact value, or for a term without one, on
// its 80-bit value.
bool getipptGanz(const TGetippteZahl& z);

// Reads a whole number (getipptGanz): 4 - 10^(-20) is none, though its
// 80-bit value is 4. x is its 80-bit value.
bool ganzeZahlLesen(const std::string& text, long double& x);

// The sign of a - b for two typed numbers: exactly where both have exact
// values; otherwise 0 within the rounding of the term reader.
int getipptVergleich(const TGetippteZahl& a, const TGetippteZahl& b);

// Two values worked out from typed numbers along a long path of roundings
// (sums of many terms, logarithms, quotients) are the same: the relative
// rule of core/nullRegel.h with room for rechenSchritte steps (16 * 128 *
// 2^(-64), about 1,1*10^(-16) of their size), and no absolute bound, so
// that values of 10^(-20) are judged at their own scale. NaN and the
// infinities are the same as nothing.
inline constexpr long double rechenSchritte = 128;
bool gleichGerechnet(long double a, long double b);

// A value worked out from typed numbers by + - * / (the cells of a table
// completed from typed cells, a sum of typed shares): exact while every
// number it is made of has an exact value, its 80-bit value then that
// value rounded once; otherwise the 80-bit value with the bound of the
// rounding it carries (nullRegel::TFehler), a typed term starting with the
// rounding of the term reader. Its sign is exact, or 0 within that bound:
// no absolute bound decides, so values of 10^(-20) are judged at their own
// scale.
struct TGerechneteZahl {
    nullRegel::TFehler f;
    std::optional<mpq_class> exakt;

    long double wert() const { return f.wert; }
};

TGerechneteZahl gerechnet(const TGetippteZahl& z);
TGerechneteZahl gerechnet(const mpq_class& q);
TGerechneteZahl operator+(const TGerechneteZahl& a, const TGerechneteZahl& b);
TGerechneteZahl operator-(const TGerechneteZahl& a, const TGerechneteZahl& b);
TGerechneteZahl operator*(const TGerechneteZahl& a, const TGerechneteZahl& b);
// b must not be exactly 0; a divisor 0 within its rounding leaves the
// quotient without a bound (every sign of it is 0).
TGerechneteZahl operator/(const TGerechneteZahl& a, const TGerechneteZahl& b);
// The sign: exact, or 0 within the rounding the value carries.
int vorzeichen(const TGerechneteZahl& z);
// The sign of a - b.
int vergleich(const TGerechneteZahl& a, const TGerechneteZahl& b);

// The trees and four-/six-field tables are computed on 80-bit values and
// divide by p and by 1 - p. A probability above 0 whose 80-bit value is 0
// (1E-4960) or below 1 whose 80-bit value is 1 (1 - 10^(-25)) would give
// 0/0 there, so it is refused with the values 0 and 1: wahrscheinlichkeitNull
// is z = 0 (exactly, or within its rounding) or an 80-bit value of 0;
// wahrscheinlichkeitEins is z = 1 in the same way or an 80-bit value of 1;
// mindestensEins z >= 1 or an 80-bit value of at least 1. Otherwise the
// value decides, so that 1E-60 is not 0 and 1 - 10^(-18) is not 1.
bool wahrscheinlichkeitNull(const TGerechneteZahl& z);
bool wahrscheinlichkeitEins(const TGerechneteZahl& z);
bool mindestensEins(const TGerechneteZahl& z);
