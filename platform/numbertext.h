#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number text with a decimal comma, the same on every system: neither the C
// locale nor the user's locale takes part.

// The general text of a number: rounded to 15 significant digits (its
// 18-digit decimal form rounded half up at the 15th digit), trailing zeros
// dropped. Written as 0.d1d2...*10^E, a value with -3 <= E <= 15 (and 0) is
// written in fixed notation ("0,0001", "123456789012345", "-2,5"), any
// other in scientific notation: first digit, comma and further digits if
// any, "E", a minus sign for a negative exponent, the exponent without
// leading zeros ("1E-5", "2,5E-7", "1,5E20"). Infinities and NaN give
// "INF", "-INF" and "NAN".
std::string allgemeinerZahlText(long double x);
// The same with `stellen` (1 to 15) significant digits in place of 15:
// fixed notation for -3 <= E <= stellen ("12345678", "0,33333333"),
// scientific beyond ("1,2345679E8").
std::string allgemeinerZahlText(long double x, int stellen);

// The general text with `stellen` significant digits (1 to 15) for a text
// shown to the user: its scientific form is written as a power of ten
// ("1,2345679*10^8", "2,5*10^(-7)"), as every shown number is, never with E.
std::string anzeigeZahlText(long double x, int stellen);

// The fixed text of a number: rounded to at most 16 significant digits and
// to `stellen` decimals (0 to 18), half up on the decimal digits, written
// with exactly `stellen` decimals (no comma for 0), no thousands
// separators. A value that rounds to zero has no minus sign. A value with
// more than 16 digits before the comma is written as the general text.
std::string festerZahlText(long double x, int stellen);

// The text of a number that is part of a term, so that the term read back
// has the number's value to its 15 significant digits: the general text,
// with the scientific form written as a power of ten, "m*10^(-k)" or
// "m*10^k" (a mantissa 1 or -1 left out: "10^(-5)", "-10^20"), its
// mantissa never cut and a value that is not 0 never written "0". That
// form is a product, which a power or a division in front of it would
// split ("x^2,5*10^(-5)" reads as (x^2,5)*10^(-5)): with geklammert it is
// put in brackets, for an exponent or a divisor. Infinities and NaN give
// the general text.
std::string termZahlText(long double x, bool geklammert = false);

// The power-of-ten form of every number, the one writer of it: the value
// rounded half up to `stellen` (1 to 18) significant digits, trailing zeros
// dropped, as "m*10^k" or "m*10^(-k)" with 1 <= |m| < 10 (a mantissa 1 or
// -1 left out: "10^(-5)", "-10^20"); in brackets with geklammert. Every
// finite value other than 0 keeps its digits, down to the smallest
// subnormal. 0 gives "0", infinities and NaN the general text.
std::string potenzZahlText(long double x, int stellen, bool geklammert = false);
// The same form for a value given by its decimal digits (a value beyond
// the 80-bit range, computed with more digits elsewhere): d holds at least
// the first stellen + 1 digits, cut off, not rounded, so that it is rounded
// once here.
struct TDezimalform;
std::string potenzZahlText(TDezimalform d, int stellen, bool geklammert = false);

// The message shown in place of a result beyond the number range.
inline constexpr const char* zahlbereichsUeberschreitungText = "Zahlbereichsüberschreitung im Algorithmus";

// Whether the text shows a value that is not finite as a word of its own:
// "INF" or "NAN" in any case, with or without a sign, not inside a longer
// word ("Info", "Nanometer") nor right after a digit.
bool zeigtNichtEndlicheZahl(std::string_view text);

// Reads a number in the program's format. Accepted: optional blanks (space
// or tab) around it, an optional sign "+" or "-", digits with at most one
// decimal comma and at least one digit ("3,5", "-2", ",5", "5,"), and an
// optional exponent "E" or "e" with an optional sign and at least one digit
// ("1,5E-3"). Not accepted: a decimal point (in German text a point groups
// thousands, so "1.000" must not silently become 1), thousands separators,
// "INF"/"NAN", anything else. A value beyond the range of long double is
// refused; one too small for it becomes 0. x is changed only on success.
bool zahlAusText(std::string_view text, long double& x);

// What zahlAusTextPruefen found in a text.
enum class TZahlLesung {
    gelesen,
    unlesbar, // not a number in the program's format
    zuGross,  // beyond the range of long double
    zuKlein   // not 0, but below the range of long double: it would read as 0
};
// Reads as zahlAusText, but a number in the program's format whose value
// lies beyond the range of long double, above or below, is not read, and
// the result tells which: a text that is not 0 never reads as 0. x is
// changed only when gelesen.
TZahlLesung zahlAusTextPruefen(std::string_view text, long double& x);

// Reads a whole number: optional blanks, an optional sign, digits; the
// value must fit into 64 bits. x is changed only on success.
bool ganzzahlAusText(std::string_view text, std::int64_t& x);
