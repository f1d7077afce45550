#pragma once

// How the solver decides on the values of its numbers.
//
// The solver works on 80-bit values. The numbers of its terms are leaves
// whose texts hold at most 15 significant digits; a leaf that was made from
// a value its text does not show (1/3, a root, pi) keeps that value beside
// the text (TTermTree::zahlWertMerken). So a value of the solver is one of
// two kinds:
//
//   typed   the 80-bit value of a decimal of at most 15 significant digits
//           (1, 0,1, 1,000000001, 2,5E-20): the number the term shows.
//           Two distinct such decimals differ by at least 10^(-15) of
//           their size, far more than the spacing of 80-bit values, so
//           they have distinct values: two typed values are the same
//           number exactly when their 80-bit values are equal, and a typed
//           value is 0 exactly when it is 0. Verdicts on typed values are
//           exact; getippterWert gives the rational itself where a verdict
//           needs arithmetic on it (the discriminant).
//   inexact every other value (a result of roots, pi, functions, or of
//           arithmetic whose result needs more digits): it carries the
//           rounding of what it is made of, and is judged by the one
//           relative rule of core/nullRegel.h, relative to the size of
//           what it is made of.
//
// There is no absolute bound: the same decisions are taken at 10^(-9),
// at 1 and at 10^12.

#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "core/wurzelZahl.h"

#include <gmpxx.h>

class TTermTree;
class TBinTreeNode;

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace loeserRegel {

// Whether the value w the solver holds stands for the exact number q of
// more digits: w may be q rounded, or the 15-digit rounding of its text.
// (This only recognises the same number read again with all its digits;
// every verdict after it is taken on the exact values, so the bound cannot
// change one.)
inline bool stehtFuer(const mpq_class& q, long double w)
{
    const long double g = gerundet(q);
    return (g == 0) == (w == 0) && std::fabs(g - w) <= 1e-14L * std::fabs(g);
}

// The decimal of at most 15 significant digits whose 80-bit value x is,
// exactly; nullopt for any other value (and for infinities and NaN).
inline std::optional<mpq_class> getippterWert(long double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    if (x == 0)
        return mpq_class(0);
    // a whole number of at most 15 digits
    if (std::fabs(x) < 1e15L && x == std::round(x))
        return mpq_class(mpz_class(std::to_string(static_cast<long long>(x))));
    char puffer[64];
    const auto [ende, fehler] =
        std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 14);
    if (fehler != std::errc())
        return std::nullopt;
    // d.dddddddddddddde[+-]x
    std::string ziffern;
    int exponent = 0;
    bool negativ = false;
    const char* p = puffer;
    if (*p == '-') {
        negativ = true;
        ++p;
    }
    for (; p != ende && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            ziffern += *p;
    if (p == ende)
        return std::nullopt;
    ++p;
    const bool exponentNegativ = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    for (; p != ende; ++p)
        exponent = exponent * 10 + (*p - '0');
    if (exponentNegativ)
        exponent = -exponent;
    // value = ziffern * 10^(exponent - 14)
    mpz_class zaehler(ziffern);
    if (negativ)
        zaehler = -zaehler;
    mpz_class zehner;
    const int e = exponent - 14;
    mpz_ui_pow_ui(zehner.get_mpz_t(), 10, static_cast<unsigned long>(e < 0 ? -e : e));
    mpq_class q = e < 0 ? mpq_class(zaehler, zehner) : mpq_class(zaehler * zehner);
    q.canonicalize();
    if (gerundet(q) != x)
        return std::nullopt;
    return q;
}

inline bool istGetippt(long double x)
{
    if (std::fabs(x) < 1e15L && x == std::round(x))
        return true;
    return getippterWert(x).has_value();
}

// The rounding steps an inexact value of the solver has gone through, as
// nullRegel counts them: its data, a few operations on them.
inline constexpr long double schritte = 8;

// A number leaf made from a computed value reads as its 15-digit text
// where the two agree within this share of their size (the noise bound of
// TTermTree::zahlWertMerken): a value computed through such leaves is
// known only to this share of its size for each leaf it went through.
inline constexpr long double blattRauschen = 1e-17L;

// a and b are the same number: exactly for typed values, within the
// rounding of the larger of them otherwise.
inline bool gleich(long double a, long double b)
{
    if (a == b)
        return std::isfinite(a);
    if (!std::isfinite(a) || !std::isfinite(b))
        return false;
    if (istGetippt(a) && istGetippt(b))
        return false;
    return nullRegel::istNull(a - b, std::max(std::fabs(a), std::fabs(b)), schritte);
}

// -1, 0 (gleich) or 1.
inline int vergleiche(long double a, long double b)
{
    if (gleich(a, b))
        return 0;
    return a < b ? -1 : 1;
}

// x is 0: exactly for a typed value, within the rounding of groesse (the
// size of what x is made of) otherwise.
inline bool istNull(long double x, long double groesse)
{
    if (x == 0)
        return true;
    if (!std::isfinite(x) || istGetippt(x))
        return false;
    return nullRegel::istNull(x, std::fabs(groesse), schritte);
}

// A coefficient read from the term (a number leaf, or a number the
// simplifier folded and decided on) is 0 exactly when it is 0: a typed one
// is exact, and an inexact one carries no parts here to be 0 against.
inline bool koeffizientNull(long double x)
{
    return x == 0;
}

// The sign of b^2 - 4*a*c, the discriminant of a*x^2 + b*x + c (a not 0):
// exactly for typed coefficients; for inexact ones 0 within the rounding
// of b^2 and 4*a*c.
inline int diskriminantenVorzeichen(long double a, long double b, long double c)
{
    const auto qa = getippterWert(a);
    const auto qb = getippterWert(b);
    const auto qc = getippterWert(c);
    if (qa && qb && qc)
        return exaktesVorzeichen(*qb * *qb - 4 * *qa * *qc);
    const long double bb = b * b;
    const long double ac = 4 * a * c;
    const long double d = nullRegel::differenzDerProdukte(b, b, 4 * a, c);
    if (nullRegel::istNull(d, std::fabs(bb) + std::fabs(ac), schritte))
        return 0;
    return d > 0 ? 1 : -1;
}

// Two solutions closer than loesungsAbstand times their size are one
// solution: the same solution reached on two ways (a double root from two
// factors, a solution of a substitution) agrees to the last few of its
// 19 digits, and two different ones stay two down to 10^(-14) of their
// size, at every scale (twins 10^(-12) of their size apart are two). The
// bound is relative, so it decides nothing at one scale that it would not
// decide at another.
inline constexpr long double loesungsAbstand = 1e-14L;

inline long double loesungsToleranz(long double x)
{
    return loesungsAbstand * std::fabs(x);
}

inline bool gleicheLoesung(long double a, long double b)
{
    return std::fabs(a - b) <= loesungsAbstand * std::max(std::fabs(a), std::fabs(b));
}

// The value of a term at a point, for the verdicts of the check of the
// solutions and of the trial search (symbolic/solvetermclss_probe.cpp):
// exact (q) where the term is built from typed numbers and the point with
// + - * /, whole powers and abs; otherwise the 80-bit value with the bound
// of the rounding it carries (f). bekannt is false where no verdict is
// possible (a divisor 0 within its rounding, a node of another kind);
// definiert is false where the term surely has no value at the point.
struct TGenauerWert {
    bool bekannt = true;
    bool definiert = true;
    bool exakt = false;
    mpq_class q;
    nullRegel::TFehler f;
};

// The value of b with every variable set to the 80-bit value x (taken as
// exact: the rounding of a solution is followed by the caller). The errors
// of baum are as before afterwards.
TGenauerWert genauerWert(TTermTree& baum, const TBinTreeNode* b, long double x);

// The sign of the value of b at x: -1, 0 (0 exactly or within its rounding)
// or 1; nullopt where it is not known or b has no value there.
std::optional<int> genauesVorzeichen(TTermTree& baum, const TBinTreeNode* b, long double x);

// The sign of a - b for two terms without variables: exactly where both
// are built from typed numbers, 0 within the rounding they carry
// otherwise; nullopt where it is not known.
std::optional<int> vorzeichenDerDifferenz(TTermTree& baum, const TBinTreeNode* a,
                                          const TBinTreeNode* b);

// b = 0 holds at the solution x, as far as its rounding tells: b is 0 at
// x within the rounding of its value, or at a point within the rounding
// of x itself on either side, or b changes its sign across that stretch.
// The rounding of x is that of its last step (nullRegel::einheit * |x|)
// or, wider, that of the number leaves it was computed through
// (blattRauschen per step, in schritte steps).
bool nullstelleInnerhalbRundung(TTermTree& baum, const TBinTreeNode* b, long double x);

// b = 0 marks no place at x: b is not exactly 0 there, and it is 0 within
// its rounding also far on both sides, at 0,618... and 1,414... times x.
// There the equation is below what its rounding can tell over a stretch as
// wide as x itself (the terms of 2*x^4/(x*sqrt3(x^3))^2 - 2 cancel for
// every large x), and x is no more a solution than any point beside it: a
// root from a coefficient that is only the rounding residue of its parts.
// The two factors only place the test points (irrational, so that they
// fall on no solution of a typed equation); the verdicts there are those
// of the rounding each value carries.
bool nullstelleUnbestimmt(TTermTree& baum, const TBinTreeNode* b, long double x);

} // namespace loeserRegel
