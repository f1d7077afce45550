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
// with zahlBereichMeldung, never read as 0 or as infinity. The rule holds
// for every step of a term as well: 1+1E-5000 and 1E5000*0 are refused
// like 1E-5000, and so is e^(-12000), whose value falls below the smallest
// 80-bit number on the way.
//
// A number or term of typed numbers whose exact value has too many digits
// to compute with (a 2100-digit decimal, 1,0001^20000) is refused with
// zahlStellenMeldung where the tab decides on exact values; a tab that
// computes with 80-bit values only takes its rounded value
// (gleitkommaZahlLesen).

#include <gmpxx.h>

#include <optional>
#include <string>

struct TEingabeZahl {
    long double wert = 0;
    std::optional<mpq_class> exakt;
};

enum class TEingabeLesung {
    gelesen,
    unlesbar,      // not a number or constant term
    ausserhalb,    // an amount beyond the range above
    zuVieleStellen // an exact value too long to compute with
};

inline constexpr long double groessterEingabeBetrag = 1e300L;
inline constexpr long double kleinsterEingabeBetrag = 1e-300L;

inline constexpr const char* zahlBereichMeldung =
    "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen.";

inline constexpr const char* zahlStellenMeldung =
    "Die Zahl hat zu viele Stellen, um exakt damit zu rechnen.";

// zahl holds the value when gelesen; for zuVieleStellen its 80-bit value
// without an exact one (wert 0 where the term reader gives none).
TEingabeLesung eingabeZahlLesen(const std::string& text, TEingabeZahl& zahl);

// The reading of a tab that computes with 80-bit values only: a number
// with too many digits is read (gelesen) with its rounded value, when the
// term reader gives one; otherwise as eingabeZahlLesen. x is set when
// gelesen.
TEingabeLesung gleitkommaZahlLesen(const std::string& text, long double& x);

// The message for a field refused as ausserhalb or zuVieleStellen; nullptr
// for the other readings (the field's own message stands then).
const char* eingabeLesungMeldung(TEingabeLesung lesung);
