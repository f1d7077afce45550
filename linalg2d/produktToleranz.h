#pragma once

// Zero tests of computed products (scalar, triple and cross products,
// determinants) for the geometry engines.
//
// A product of computed vectors carries the rounding of its terms: with
// coordinates such as 0,1 (not exact in binary) a triple product that is
// exactly 0 comes out near 1e-15, far above the absolute bound 1e-16 of the
// default rule. Such a value is zero when it is small against the sizes it
// is made of: |x| <= 1e-12 * groesse, where groesse is the product of the
// lengths of the factors (|u|*|v| for u*v, |u|*|v|*|w| for [u, v, w]).
// Whole-number data, whose products are exact (0 or at least 1), keep their
// verdicts; tiny data are judged at their own scale, not against 1e-16.

#include <cmath>

#include "linalg2d/vektorRecords.h"

namespace produktToleranz {

// The share of the size below which a product counts as zero: far above the
// rounding of 80-bit values (about 1e-19 a step), far below what a drawing
// or a printed result can show.
inline constexpr long double relativ = 1e-12L;

// |x| <= relativ * groesse (x = 0 when groesse is 0).
inline bool istNull(long double x, long double groesse)
{
    return std::fabs(x) <= relativ * groesse;
}

inline long double laenge(const TVektorR3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The scalar product s of u and v is zero.
inline bool skalarNull(long double s, const TVektorR3& u, const TVektorR3& v)
{
    return istNull(s, laenge(u) * laenge(v));
}

// The triple product s of u, v and w is zero.
inline bool spatNull(long double s, const TVektorR3& u, const TVektorR3& v, const TVektorR3& w)
{
    return istNull(s, laenge(u) * laenge(v) * laenge(w));
}

// The 2x2 determinant a*d - b*c is zero.
inline bool determinanteNull(long double det, long double a, long double b, long double c,
                             long double d)
{
    return istNull(det, std::fabs(a * d) + std::fabs(b * c));
}

// a*d - b*c without cancellation: the rounding error of the product b*c is
// recovered exactly with a fused multiply-add, so the result is accurate to
// a few units of its own last place even when the two products nearly
// cancel (Kahan's method). Products that are exact give the plain result.
inline long double differenzDerProdukte(long double a, long double d, long double b, long double c)
{
    const long double bc = b * c;
    const long double fehler = std::fma(-b, c, bc);
    return std::fma(a, d, -bc) + fehler;
}

}  // namespace produktToleranz
