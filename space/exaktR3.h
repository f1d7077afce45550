#pragma once

// Exact vectors of space for the verdicts on typed data.
//
// The space engine decides whether a point lies on a line, whether two
// directions are parallel or a segment meets a plane with these rational
// vectors whenever every number the verdict is made of has an exact value
// (core/exakteZahl.h). The arithmetic is GMP's; nothing here rounds.
//
// For data without exact values (roots, pi, function values) the engine
// uses core/nullRegel.h; nullRegelR3 below gives the sizes of the space
// operations that rule needs.

#include <gmpxx.h>

#include <cmath>
#include <optional>

#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "linalg2d/vektorRecords.h"

struct TExakterVektorR3 {
    mpq_class x, y, z;
};

namespace exaktR3 {

inline TExakterVektorR3 differenz(const TExakterVektorR3& a, const TExakterVektorR3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline TExakterVektorR3 summe(const TExakterVektorR3& a, const TExakterVektorR3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

inline TExakterVektorR3 mal(const mpq_class& k, const TExakterVektorR3& a)
{
    return {k * a.x, k * a.y, k * a.z};
}

inline mpq_class skalar(const TExakterVektorR3& a, const TExakterVektorR3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline TExakterVektorR3 kreuz(const TExakterVektorR3& a, const TExakterVektorR3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline bool istNull(const TExakterVektorR3& a)
{
    return sgn(a.x) == 0 && sgn(a.y) == 0 && sgn(a.z) == 0;
}

inline bool gleich(const TExakterVektorR3& a, const TExakterVektorR3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace exaktR3

namespace nullRegelR3 {

inline long double laenge(const TVektorR3& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The scalar product s = u*v of inexact vectors is zero.
inline bool skalarNull(long double s, const TVektorR3& u, const TVektorR3& v)
{
    return nullRegel::summeDerProdukteNull(s, {u.x, u.y, u.z}, {v.x, v.y, v.z});
}

// A value made of the sizes groesse (lengths, products of lengths) in a
// few steps of a space operation is zero: the difference of two points,
// a cross or scalar product and the rounding of the data themselves.
inline bool istNull(long double x, long double groesse)
{
    return nullRegel::istNull(x, groesse, 6);
}

inline long double schranke(long double groesse)
{
    return nullRegel::schranke(groesse, 6);
}

// a*d - b*c without cancellation: the rounding error of b*c is recovered
// with a fused multiply-add (Kahan's method), so the cross product of
// nearly parallel vectors keeps its relative accuracy.
inline long double differenzDerProdukte(long double a, long double d, long double b, long double c)
{
    const long double bc = b * c;
    const long double fehler = std::fma(-b, c, bc);
    return std::fma(a, d, -bc) + fehler;
}

}  // namespace nullRegelR3
