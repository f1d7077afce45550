#pragma once

// The one reader of the number fields of the plane, space and matrix tabs.
//
// A field holds a number in the program's format ("0,1", "1,5E-3"), a term
// of typed numbers ("1/3", "2*1E-20") or a constant term ("sqrt(2)",
// "2*pi"). A number or a term of typed numbers carries its exact rational
// value with all its digits, whatever their count; its 80-bit value is that
// rational rounded once. A constant term has no exact value; its 80-bit
// value is the term reader's.
//
// Every tab takes the same amounts: 0, or an amount from 10^(-300) to
// 10^300. The products, squares and quotients the tabs form from typed
// numbers stay within the 80-bit range then; a number beyond is refused
// with zahlBereichMeldung, never read as 0 or as infinity.

#include <gmpxx.h>

#include <optional>
#include <string>

struct TEingabeZahl {
    long double wert = 0;
    std::optional<mpq_class> exakt;
};

enum class TEingabeLesung {
    gelesen,
    unlesbar,   // not a number or constant term
    ausserhalb  // an amount beyond the range above
};

inline constexpr long double groessterEingabeBetrag = 1e300L;
inline constexpr long double kleinsterEingabeBetrag = 1e-300L;

inline constexpr const char* zahlBereichMeldung =
    "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.";

TEingabeLesung eingabeZahlLesen(const std::string& text, TEingabeZahl& zahl);
