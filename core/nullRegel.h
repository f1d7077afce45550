#pragma once

// When a value computed from inexact data counts as zero.
//
// Data that are not exact rationals (roots, pi, e, function values) carry
// the rounding of their 80-bit values, and every operation on them adds
// its own. A computed value x is zero when it lies within the rounding
// those magnitudes and operations can produce:
//
//   |x| <= sicherheit * schritte * aufloesung * groesse
//
//   groesse     the size of what x is made of: for a sum of products the
//               sum of the absolute products (bounded by the product of
//               the vectors' lengths), for a determinant the product of
//               the row lengths (Hadamard's bound on every term)
//   schritte    the number of rounding steps along the longest path, the
//               rounding of the data themselves included
//   aufloesung  the unit roundoff of 80-bit values, 2^-64
//   sicherheit  room for data that are a few units off in their last
//               place (library functions are not all correctly rounded)
//
// There is no absolute bound: figures of size 1e-6 and figures placed at
// 1e6 are judged at their own scale. Data that are exact rationals are not
// judged by this rule at all; their verdicts are decided exactly (see
// core/exakteZahl.h), by the one exact sign of core/wurzelZahl.h
// (exaktesVorzeichen, and TWurzelZahl::vorzeichen for sums of roots).
//
// The rule is written once, here; the engines call it. Where a value is
// followed through several operations, TFehler below carries its bound
// with it, so that no call site has to choose a size for it.

#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace nullRegel {

inline constexpr long double aufloesung = 0x1p-64L;
inline constexpr long double sicherheit = 16;

// The bound below which a value made of sizes groesse in schritte steps is
// zero.
inline long double schranke(long double groesse, long double schritte)
{
    return sicherheit * schritte * aufloesung * groesse;
}

inline bool istNull(long double x, long double groesse, long double schritte)
{
    return std::fabs(x) <= schranke(groesse, schritte);
}

// The sum of products s = a1*b1 + ... + an*bn (a scalar product, a 2x2
// determinant a*d - b*c as a1 = a, b1 = d, a2 = -b, b2 = c) is zero.
inline bool summeDerProdukteNull(long double s, std::initializer_list<long double> a,
                                 std::initializer_list<long double> b)
{
    long double groesse = 0;
    auto j = b.begin();
    for (auto i = a.begin(); i != a.end() && j != b.end(); ++i, ++j)
        groesse += std::fabs(*i * *j);
    return istNull(s, groesse, static_cast<long double>(a.size()) + 2);
}

// The determinant det of an n x n matrix whose rows have the lengths
// zeilenLaengen[0..n-1] is zero. The rounding of an elimination grows with
// n^2 steps against Hadamard's bound.
inline bool determinanteNull(long double det, const long double* zeilenLaengen, std::size_t n)
{
    long double groesse = 1;
    for (std::size_t i = 0; i < n; ++i)
        groesse *= zeilenLaengen[i];
    const long double schritte = static_cast<long double>(n * n) + 2;
    return istNull(det, groesse, schritte);
}

// ---- values made of rounded coordinates ------------------------------------
// A coordinate carries the rounding of its own size, |x| * einheit; a
// difference of two coordinates far from the origin carries the rounding of
// both coordinates (not of their squares), and each operation adds the
// rounding of its result. TFehler follows a value with the bound of the
// rounding it carries; it is zero when it lies within that bound.

// The rounding of one step (with the room of sicherheit).
inline constexpr long double einheit = sicherheit * aufloesung;

struct TFehler {
    long double wert = 0;
    long double fehler = 0;
};

// A rounded number (a coordinate, a radius).
inline TFehler gerundet(long double x)
{
    return {x, einheit * std::fabs(x)};
}

inline TFehler operator+(const TFehler& a, const TFehler& b)
{
    const long double w = a.wert + b.wert;
    return {w, a.fehler + b.fehler + einheit * std::fabs(w)};
}

inline TFehler operator-(const TFehler& a, const TFehler& b)
{
    const long double w = a.wert - b.wert;
    return {w, a.fehler + b.fehler + einheit * std::fabs(w)};
}

inline TFehler operator*(const TFehler& a, const TFehler& b)
{
    const long double w = a.wert * b.wert;
    return {w, std::fabs(a.wert) * b.fehler + a.fehler * std::fabs(b.wert) + a.fehler * b.fehler +
                   einheit * std::fabs(w)};
}

inline TFehler operator-(const TFehler& a)
{
    return {-a.wert, a.fehler};
}

// a / b; a divisor that may be 0 within its rounding leaves the quotient
// without a bound (infinite: it tells nothing, and any value made of it
// lies within its rounding).
inline TFehler operator/(const TFehler& a, const TFehler& b)
{
    const long double w = a.wert / b.wert;
    const long double betragB = std::fabs(b.wert);
    if (!(betragB > b.fehler))
        return {w, HUGE_VALL};
    return {w, (a.fehler + std::fabs(w) * b.fehler) / (betragB - b.fehler) + einheit * std::fabs(w)};
}

// The difference of two rounded coordinates.
inline TFehler differenz(long double a, long double b)
{
    return gerundet(a) - gerundet(b);
}

inline bool istNull(const TFehler& x)
{
    return std::fabs(x.wert) <= x.fehler;
}

// The sign of x, 0 within its rounding.
inline int vorzeichen(const TFehler& x)
{
    if (istNull(x))
        return 0;
    return x.wert < 0 ? -1 : 1;
}

// a*d - b*c without cancellation: the rounding error of the product b*c is
// recovered exactly with a fused multiply-add, so the result is accurate to
// a few units of its own last place even when the two products nearly
// cancel (Kahan's method).
inline long double differenzDerProdukte(long double a, long double d, long double b, long double c)
{
    const long double bc = b * c;
    const long double fehler = std::fma(-b, c, bc);
    return std::fma(a, d, -bc) + fehler;
}

}  // namespace nullRegel

// ---- the residual of an elimination ------------------------------------------
// A solution k of the homogeneous n x n system A*k = 0 that an elimination
// found leaves the residual rest = |A*k|. It is zero when it lies within
// the rounding of the products it is made of, groesse = the sum of
// |k_i| * |column i of A|: the elimination rounds in n^2 steps, as for the
// determinant (elimination with pivot choice is backward stable, so the
// bound does not grow with the condition of A).
namespace nullRegel {

inline bool restNull(long double rest, long double groesse, std::size_t n)
{
    return istNull(rest, groesse, static_cast<long double>(n * n) + 2);
}

}  // namespace nullRegel
