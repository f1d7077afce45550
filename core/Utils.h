#pragma once

#include "platform/color.h"

#include <cstdint>
#include <string>
#include <vector>
// After <string>: moc, which reads this header through window headers,
// cannot parse <concepts> before it has seen the library's configuration.
#include <concepts>

class TImage;

// How a number is written in results and worked steps.
enum class TZahlDarstellung { alsBruch, alsDezimalZahl };

// A fraction; the sign is kept on the numerator.
struct TBruch {
    std::int32_t zaehler = 0;
    std::int32_t nenner = 1;
    bool operator==(const TBruch&) const = default;
};

// The program's standard message box (caption "Meldung", one OK button),
// shown through the installed user services; it returns when the box is
// closed.
void meldung(const std::string& text);

// A typed text to a number: a number in the program's format ("3,5",
// "-2", "1,5E-3"), else a term without variables ("2/3", "sqrt(2)", "2*pi")
// evaluated by the term engine. x is meaningful only when the result is
// true. A number beyond the 80-bit range, above or below (1E5000,
// 1E-5000), alone or in the term, is refused, never read as 0. Never shows
// a message.
bool strToFloatOderTerm(const std::string& text, long double& x);

// Numbers to text, always with a decimal comma.
// floatToDezimalStr writes powers of ten as "*10^(-7)" or "*10^20".
std::string floatToDezimalStr(long double x);
std::string zahlToStr(TZahlDarstellung darstellung, long double x);
std::string zahlToStrStellen(TZahlDarstellung darstellung, int stellen, long double x);
// As zahlToStr, for a value known exactly (typed, or computed exactly and
// rounded once): the fraction form never writes a value that is not 0 as
// "0"; such a value keeps its decimal form. zahlToStr itself takes a value
// below 10^(-16) for the fraction 0, since a computed value that small is
// usually what rounding leaves of 0.
std::string zahlToStrGenau(TZahlDarstellung darstellung, long double x);
// An integral x as an integer, any other with exactly `stellen` decimals.
std::string floatToStrStellen(int stellen, long double x);
std::string floatToStrGerundet(int stellen, long double x);
// As floatToStrStellen, except that a value which the fixed decimals would
// write as zero ("0,000000") is written with its significant digits: as
// floatToDezimalStr writes it where that is a decimal ("0,004" for two
// decimals), otherwise in the power-of-ten form with a mantissa of
// `stellen` decimals, trailing zeros dropped ("6*10^(-8)",
// "-4,9*10^(-7)", "9,921567*10^(-18)"): no value other than 0 reads as 0,
// however small, and each keeps as many digits as the fixed form shows. A caller that shows what may be the rounding
// residue of a quantity that is 0 decides that first and passes 0.
std::string floatToStrStellenOderPotenz(int stellen, long double x);
long double rundeAufStellen(int stellen, long double x);

// The number of decimals comes first. A call with the value first would
// convert silently, so it does not compile.
template <std::floating_point X, std::integral S>
std::string floatToStrStellen(X x, S stellen) = delete;
template <std::floating_point X, std::integral S>
std::string floatToStrGerundet(X x, S stellen) = delete;
template <std::floating_point X, std::integral S>
std::string floatToStrStellenOderPotenz(X x, S stellen) = delete;
template <std::floating_point X, std::integral S>
long double rundeAufStellen(X x, S stellen) = delete;
template <std::floating_point X, std::integral S>
std::string zahlToStrStellen(TZahlDarstellung darstellung, X x, S stellen) = delete;

// Rounding half away from zero, saturating at the type's bounds.
std::int32_t rundeInteger(long double x);
std::int64_t rundeInt64(long double x);

#if defined(__x86_64__) || defined(__i386__)
// Whether the unit truncates when storing an integer (fisttp, SSE3), without
// the control word.
inline const bool abschneidenDirekt = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse3") != 0;
}();
#endif

// v rounded half away from zero for |v| < 1e9 exactly as rundeInteger
// rounds, trunc(v + 0.5) or trunc(v - 0.5), but inline and without the x87
// truncation of the compiler (which switches the control word, slowly):
// fisttp truncates directly; without it the double conversion truncates to
// within 1 and an exact comparison corrects it. (Before the start-up has
// read the processor, the second way is taken; both give the same.) For
// loops that map many points to pixels.
inline std::int64_t halbWegVonNull(long double v)
{
    const long double w = v >= 0 ? v + 0.5L : v - 0.5L;
#if defined(__x86_64__) || defined(__i386__)
    if (abschneidenDirekt) {
        std::int64_t n;
        __asm__("fisttpll %0" : "=m"(n) : "t"(w) : "st");
        return n;
    }
#endif
    auto n = static_cast<std::int64_t>(static_cast<double>(w));
    const auto nl = static_cast<long double>(n);
    if (w >= 0) {  // trunc = floor
        if (nl > w)
            --n;
        else if (nl + 1 <= w)
            ++n;
    } else {  // trunc = ceil
        if (nl < w)
            ++n;
        else if (nl - 1 >= w)
            --n;
    }
    return n;
}

// Fractions: the fraction with a denominator up to 999, or the short
// decimal, that x equals within its own rounding (core/bruchSuche.h);
// false when there is none.
bool dezimalZahlToBruch(TBruch& b, long double x);
std::string bruchToStr(const TBruch& b);
void bruchKuerzen(std::int64_t& z, std::int64_t& n, bool& gekuerzt);
bool ausserhalbIntegerBereich(long double wert, long double untere, long double obere);

// Greatest common divisor and least common multiple, never negative:
// ggT(a, 0) = |a|, kgV(a, 0) = 0.
std::int32_t ggT(std::int32_t a, std::int32_t b);
std::int64_t kgV(std::int32_t a, std::int32_t b);
// The remainder of the truncated division (sign of a); int64Rest(a, 0) = a.
std::int64_t int64Rest(std::int64_t a, std::int64_t b);
std::int64_t ggTInt64(std::int64_t a, std::int64_t b);

// n! for 0 <= n <= 18; otherwise fehler is set and the result is 0.
std::int64_t fakultaetInt64(int n, bool& fehler);
// n! in the general number text (1 for n <= 0; "INF" beyond 1754!).
std::string fakultaetAlsText(int n);
long double binomialKoeffizient(int n, int k);
long double fallendesProdukt(int n, int k);

// Each channel c becomes c + (255 - c) div 3.
TColor farbeAufhellen(TColor farbe);

// Printing through the installed user services; a printer that cannot be
// used shows "Fehler beim Drucken".
void bildDrucken(const TImage& image);
void zeilenDrucken(const std::vector<std::string>& zeilen);
