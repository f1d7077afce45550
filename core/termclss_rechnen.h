#pragma once

// The arithmetic of term evaluation, one rule per function: the value of an
// operation or function for given operand values, with every case where
// school mathematics has no value (division by zero, roots and logarithms of
// negative numbers, 0^0, poles, the domains of the inverse functions)
// reported as an error number instead of an infinity or not-a-number. The
// compiled evaluation of a term and the plain walk of its tree both use
// these, so they agree bit for bit. Not for use outside core/termclss*.cpp.
//
// Overflow is detected portably: every intermediate result is tested with
// std::isfinite (the operands are always finite, so a non-finite result can
// only come from an overflow, an invalid operation or a division by zero).

#include "core/nullRegel.h"
#include "core/termclss.h"
#include "core/termclss_intern.h"
#include "core/Utils.h"

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace termintern {

inline constexpr long double int64Min = -9223372036854775808.0L;
inline constexpr long double int64Max = 9223372036854775807.0L;
inline constexpr long double int32Max = 2147483647.0L;

// When a computed value is 0 (the rule of core/nullRegel.h): a value that
// lies within the rounding of the values it was computed from. A sum or
// difference is 0 within the rounding of its operands' magnitudes, and so
// is a value of sin, cos, tan, cot or ln within the rounding of the
// argument (each has slope 1 at its zeros). The steps of rounding are those
// of the longest path of the term evaluated, its depth (rundungsSchritte),
// so the bound is faktor times the magnitude, faktor = nullFaktor(steps).
// There is no absolute bound: 10^(-20)*e^x keeps its value, and sin(pi),
// 0,1+0,2-0,3 and cos(pi/2) are 0.
inline long double nullFaktor(long double schritte)
{
    return nullRegel::schranke(1, schritte);
}

// v, or 0 when |v| lies within faktor times the magnitudes a and b (each
// multiplied first, so that two huge magnitudes do not overflow).
inline long double imRundungsbereich(long double v, long double a, long double b,
                                     long double faktor)
{
    return std::fabs(v) <= faktor * std::fabs(a) + faktor * std::fabs(b) ? 0.0L : v;
}

// The value v of sin, cos, tan, cot or ln at a: 0 within the rounding of a
// (as above), as long as that rounding is below 1. An argument so large
// that its rounding exceeds 1 (cos(10^20*x)) leaves no verdict: its value
// stays as computed, so that sin^2 + cos^2 = 1 still holds for it.
inline long double funktionImRundungsbereich(long double v, long double a, long double faktor)
{
    return faktor * std::fabs(a) < 1 ? imRundungsbereich(v, a, 0, faktor) : v;
}

// base^n for an integral n (|n| <= 2^31 - 1) by repeated squaring; a negative
// n gives the reciprocal of base^|n|.
inline long double ganzzahligePotenz(long double basis, long double n)
{
    auto rest = static_cast<std::uint64_t>(std::fabs(n));
    long double ergebnis = 1.0L;
    long double faktor = basis;
    while (rest != 0) {
        if ((rest & 1u) != 0)
            ergebnis *= faktor;
        rest >>= 1;
        if (rest != 0)
            faktor *= faktor;
    }
    return n < 0 ? 1.0L / ergebnis : ergebnis;
}


// basis^n for a whole n other than 0 and a basis other than 0, 1 and -1:
// the exact value rounded once (termclss_potenz.cpp); error 12 above the
// range, fehlerZuKlein below the smallest normal number.
long double ganzePotenzGenau(long double basis, std::int64_t n, int& fehler);

// basis^exponent by the rules of the program; fehler receives the error
// number (0: none). A negative whole exponent gives the exact value rounded
// once (1/10^4940 is not 1/infinity = 0).
inline long double potenzWert(long double basis, long double exponent, int& fehler)
{
    if (exponent < int64Min || exponent > int64Max) {
        // a whole exponent beyond 2^63: the value is 0 or 1, or lies far
        // outside the range on the side its logarithm tells
        if (basis < 0) {
            fehler = 13;
            return 0;
        }
        if (basis == 0) {
            if (exponent < 0)
                fehler = 6;
            return 0;
        }
        if (basis == 1)
            return 1;
        fehler = (basis > 1) == (exponent > 0) ? 12 : fehlerZuKlein;
        return 0;
    }
    const bool ganzzahlig = istGanzzahlExt(exponent);
    if ((!ganzzahlig || exponent > int32Max) && basis < 0) {
        fehler = 13;
        return 0;
    }
    if (basis == 0) {
        if (exponent < 0) {
            fehler = 6;
            return 0;
        }
        if (exponent == 0) {
            fehler = 8;
            return 0;
        }
        return 0;
    }
    if (basis == 1)
        return 1;
    if (basis == -1) {
        const std::int32_t n = rundeInteger(exponent);
        if (exponent == static_cast<long double>(n))
            return (n % 2 != 0) ? -1 : 1;
    }
    if (ganzzahlig && exponent < 0 && exponent >= -int32Max)
        return ganzePotenzGenau(basis, static_cast<std::int64_t>(exponent), fehler);
    if (ganzzahlig && exponent <= int32Max) {
        const long double ergebnis = ganzzahligePotenz(basis, exponent);
        if (!std::isfinite(ergebnis)) {
            fehler = 12;
            return 0;
        }
        // below the smallest normal number the product has lost digits:
        // decided on the exact value
        if (std::fabs(ergebnis) < LDBL_MIN)
            return ganzePotenzGenau(basis, static_cast<std::int64_t>(exponent), fehler);
        return ergebnis;
    }
    const long double ergebnis = powPositivExt(basis, exponent);
    if (!std::isfinite(ergebnis)) {
        fehler = 12;
        return 0;
    }
    // a value below the smallest normal number has lost its digits (or is
    // 0 where b^e is not): too small, not 0
    if (ergebnis < LDBL_MIN) {
        fehler = fehlerZuKlein;
        return 0;
    }
    return ergebnis;
}

// The function art at wert; fehler receives the error number of a domain
// violation (0: none). A value of sin, cos, tan, cot or ln within faktor
// times |wert| is 0 (see nullFaktor).
inline long double funktionsWert(TKindOfFunction art, long double wert, long double faktor,
                                 int& fehler)
{
    using F = TKindOfFunction;
    auto fehlerWert = [&fehler](int nummer) {
        fehler = nummer;
        return 0.0L;
    };
    auto endlich = [&fehlerWert](long double v, int nummer) {
        return std::isfinite(v) ? v : fehlerWert(nummer);
    };
    // tan and cot have their poles where 2*wert/pi is an odd or even integer.
    auto polTest = [wert](bool ungerade) {
        const long double c = 2 * wert / piZahl;
        const std::int32_t n = rundeInteger(c);
        return c == static_cast<long double>(n) && ((n % 2 != 0) == ungerade);
    };

    switch (art) {
    case F::abs:
        return std::fabs(wert);
    case F::signum:
        if (wert == 0)
            return 0;
        return wert < 0 ? -1 : 1;
    case F::sinus:
        return funktionImRundungsbereich(sinExt(wert), wert, faktor);
    case F::cosinus:
        return funktionImRundungsbereich(cosExt(wert), wert, faktor);
    case F::tangens:
        if (polTest(true))
            return fehlerWert(20);
        return funktionImRundungsbereich(endlich(tanExt(wert), 11), wert, faktor);
    case F::cotangens:
        if (polTest(false))
            return fehlerWert(21);
        return funktionImRundungsbereich(endlich(1.0L / tanExt(wert), 11), wert, faktor);
    case F::arccosinus:
        if (std::fabs(wert) > 1)
            return fehlerWert(23);
        return std::acos(wert);
    case F::arcsinus:
        if (std::fabs(wert) > 1)
            return fehlerWert(22);
        return std::asin(wert);
    case F::arctangens:
        return atanExt(wert);
    case F::arccotangens:
        if (wert == 0)
            return piZahl / 2;
        return atanExt(1.0L / wert);
    case F::sinush:
        return endlich(std::sinh(wert), 50);
    case F::cosinush:
        return endlich(std::cosh(wert), 50);
    case F::tangensh:
        return std::tanh(wert);
    case F::cotangensh:
        if (wert == 0)
            return fehlerWert(31);
        return endlich(1.0L / std::tanh(wert), 50);
    case F::arsinush:
        return endlich(std::asinh(wert), 50);
    case F::arcosinush:
        if (wert < 1)
            return fehlerWert(32);
        return endlich(std::acosh(wert), 50);
    case F::artangensh:
        if (std::fabs(wert) >= 1)
            return fehlerWert(33);
        return std::atanh(wert);
    case F::arcotangensh:
        if (std::fabs(wert) <= 1)
            return fehlerWert(34);
        return std::atanh(1.0L / wert);
    case F::ln:
        if (wert <= 0)
            return fehlerWert(9);
        return funktionImRundungsbereich(lnExt(wert), wert, faktor);
    case F::sqrt:
        if (wert < 0)
            return fehlerWert(7);
        return std::sqrt(wert);
    case F::sqrt3:
        // the real cube root: odd, so defined for negative arguments too
        return std::cbrt(wert);
    case F::secans:
    case F::cosecans:
    case F::arcsecans:
    case F::arccosecans:
    case F::secansh:
    case F::cosecansh:
    case F::arsecansh:
    case F::arcosecansh:
    case F::lg2:
    case F::lg10:
        // Rewritten by build; never in a built tree.
        return 0;
    case F::keine:
        // Never in a built tree; the compiled form marks with it a call
        // that the rules refuse at every point (a constant argument of sin,
        // cos, tan or cot that gives no value, core/winkelKonstante.h),
        // with the error number as its argument.
        return wert > 0 ? fehlerWert(static_cast<int>(wert)) : 0.0L;
    }
    return 0;
}


// Whether the product or quotient v of operands other than 0 lies below
// the smallest normal number: its digits are lost (or it is 0 where the
// exact value is not), so it is too small to compute with.
inline bool unterlauf(long double v)
{
    return std::fabs(v) < LDBL_MIN;
}

// potenzWert for a whole exponent n >= 1: the product (the bases 0, 1 and
// -1 come out exact; a product that leaves the range is error 12 above it
// and fehlerZuKlein below it).
inline long double ganzePotenzWert(long double basis, std::int32_t n, int& fehler)
{
    long double ergebnis = basis;
    for (std::int32_t i = 1; i < n; ++i)
        ergebnis *= basis;
    if (!std::isfinite(ergebnis)) {
        fehler = 12;
        return 0;
    }
    if (basis != 0 && unterlauf(ergebnis)) {
        fehler = fehlerZuKlein;
        return 0;
    }
    return ergebnis;
}

// l + r, l - r (0 within the rounding of the operands, see nullFaktor) and
// l * r; an overflow is error 12, a product below the smallest normal
// number fehlerZuKlein.
inline long double endlichOder12(long double ergebnis, int& fehler)
{
    if (!std::isfinite(ergebnis)) {
        fehler = 12;
        return 0;
    }
    return ergebnis;
}

inline long double summenWert(long double l, long double r, long double faktor, int& fehler)
{
    return imRundungsbereich(endlichOder12(l + r, fehler), l, r, faktor);
}

inline long double differenzWert(long double l, long double r, long double faktor, int& fehler)
{
    return imRundungsbereich(endlichOder12(l - r, fehler), l, r, faktor);
}

inline long double produktWert(long double l, long double r, int& fehler)
{
    const long double ergebnis = endlichOder12(l * r, fehler);
    if (fehler == 0 && l != 0 && r != 0 && unterlauf(ergebnis)) {
        fehler = fehlerZuKlein;
        return 0;
    }
    return ergebnis;
}

// l / r for r other than 0 (a denominator within its rounding of 0 is 0,
// see nullFaktor); a quotient that overflows is too large (12), not a
// division by 0 (6, only for a denominator 0), and one below the smallest
// normal number too small (fehlerZuKlein).
inline long double quotientWert(long double l, long double r, int& fehler)
{
    const long double ergebnis = l / r;
    if (!std::isfinite(ergebnis)) {
        fehler = r == 0 ? 6 : 12;
        return 0;
    }
    if (l != 0 && unterlauf(ergebnis)) {
        fehler = fehlerZuKlein;
        return 0;
    }
    return ergebnis;
}

} // namespace termintern
