#pragma once

// The comparison tolerance of the whole program, for 80-bit values: one
// place for the rule, which no engine copies.
//
// What it may still do. Verdicts on typed numbers are decided on their
// exact values (core/exakteZahl.h, the one exact sign of
// core/wurzelZahl.h) and verdicts on inexact data by the relative rule of
// core/nullRegel.h; the plane, space, planimetry and stereometry engines
// no longer ask this header whether a value is 0. What is left here:
//   orders      sorted lists of numbers (TExtended in core/baseClss.cpp,
//               the sample values of linalg2d/stichprobenDaten.cpp with
//               their own tolerance), the order of the simplifier's
//               leaves; the points of linalg2d/punktRecords.h are the
//               same only when equal, within a tolerance only with an
//               explicit one
//   draws       pixels and plot segments (core/drawtermclss_*.cpp, the
//               vertical ray of plane/zeichenblatt_malen.cpp), the end of
//               the plotted normal integral (it stops growing at 1,
//               stochastics/normalVerteilungSimpson.cpp)
//   writes      core/Utils.cpp chooses between the texts "0" and "0,00"
//               for a residue the decimals would not show anyway, and
//               does not take a value below 10^(-16) for a fraction
//   chooses     linalg2d/vektorR2clss_geraden.cpp tests a coefficient
//               against the line's own scale (a ratio, so relative) for
//               the form of an equation whose data have no exact values;
//               linalg2d/matrixclss_gauss.cpp shapes the steps of an
//               elimination whose verdicts are decided on exact values
// No verdict and no shown value is decided with the absolute bound any
// more. The simplifier and the symbolic engine decide on the exact values
// of their number leaves, and on inexact ones by the relative rule of
// core/nullRegel.h. One relative tolerance is left there on purpose: a
// fold of inexact values snaps to a whole number within 10^(-13) of its
// size (ganzzahlRunden in core/simptermclss_knoten.cpp), because the
// symbolic engine hands its values on as 15-digit texts; exact data never
// take that path.
//
//   zero     |x| <= 1e-16 (the resolution of 80-bit values)
//   equal    |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16)
//   equal with a tolerance v: v = 0 means the default rule above, any
//            other v means |a - b| <= v
//   compared -1, 0 (equal as above) or 1
//
// NaN: a NaN is never equal to anything, itself included, and never zero.
// Infinities: their difference is NaN or infinite, so an infinity is equal
// to nothing either, not even to an infinity of either sign (the term
// evaluator relies on this: inf - inf stays an overflow and does not
// become 0).
//
// The three-way comparison orders what is not equal by value, a NaN after
// every number, and ties two NaNs and two infinities of the same sign (0).
// So it stays antisymmetric: a sort or a sorted search over values that
// contain NaNs or infinities keeps a consistent order, instead of seeing
// such a value as greater than everything in both directions.
//
// The functions are constexpr and branch on plain comparisons only; the
// simplifier calls them on its hot paths.

#include <concepts>
#include <limits>

namespace toleranz {

// The resolution of 80-bit values: the absolute zero bound and the relative
// factor of the default rule.
inline constexpr long double aufloesung = 1e-16L;

// |x|; a NaN stays NaN.
template <std::floating_point F>
constexpr F betrag(F x)
{
    return x < 0 ? -x : x;
}

// Sameness relative to the resolution r: |a - b| <= max(min(|a|, |b|) * r, r).
// The default rule is r = aufloesung; other number types may use their own
// resolution. NaN is never the same as anything.
template <std::floating_point F>
constexpr bool gleichRelativ(F a, F b, F r)
{
    const F d = a > b ? a - b : b - a;
    if (d <= r)
        return true;
    const F betragA = betrag(a);
    const F betragB = betrag(b);
    // The bound is infinite only for two infinities; their difference is
    // then infinite (opposite signs) or NaN, and they are not the same.
    return d <= (betragA < betragB ? betragA : betragB) * r &&
           d <= std::numeric_limits<F>::max();
}

// Sameness with an explicit tolerance: 0 means gleichRelativ with the
// resolution r, any other value v means |a - b| <= v.
template <std::floating_point F>
constexpr bool gleichInnerhalb(F a, F b, F toleranz, F r)
{
    if (toleranz == 0)
        return gleichRelativ(a, b, r);
    return (a > b ? a - b : b - a) <= toleranz;
}

// The order of two values by value alone: -1 when a < b, 1 when a > b, 0
// when neither; a NaN comes after every number, and two NaNs tie.
template <std::floating_point F>
constexpr int ordnung(F a, F b)
{
    if (a < b)
        return -1;
    if (a > b)
        return 1;
    const bool aNaN = a != a;
    const bool bNaN = b != b;
    if (aNaN == bNaN)
        return 0;
    return aNaN ? 1 : -1;
}

// The default rule.
constexpr bool gleich(long double a, long double b)
{
    return gleichRelativ(a, b, aufloesung);
}

// With a tolerance: 0 is the default rule, any other v means |a - b| <= v.
constexpr bool gleich(long double a, long double b, long double toleranz)
{
    return gleichInnerhalb(a, b, toleranz, aufloesung);
}

// The values of two number leaves: |a - b| <= max(|a|, |b|) * 1e-16, the
// default rule without its absolute floor. A leaf holds its value, so two
// tiny leaves (10^(-17) and 3*10^(-17)) are not the same, and no leaf is
// the same as 0 but 0 itself.
constexpr bool gleicheZahlen(long double a, long double b)
{
    if (a == b)
        return betrag(a) <= std::numeric_limits<long double>::max();
    const long double d = a > b ? a - b : b - a;
    const long double betragA = betrag(a);
    const long double betragB = betrag(b);
    return d <= (betragA > betragB ? betragA : betragB) * aufloesung;
}

// |x| <= 1e-16.
constexpr bool istNull(long double x)
{
    return betrag(x) <= aufloesung;
}

// |x| <= v; v = 0 means the default bound 1e-16.
constexpr bool istNull(long double x, long double toleranz)
{
    return betrag(x) <= (toleranz == 0 ? aufloesung : toleranz);
}

// -1, 0 (equal with the tolerance, 0 meaning the default rule) or 1; see
// above for NaN.
constexpr int vergleiche(long double a, long double b, long double toleranz = 0)
{
    if (gleich(a, b, toleranz))
        return 0;
    return ordnung(a, b);
}

}  // namespace toleranz
