#pragma once

// Exact vectors of space for the verdicts on typed data.
//
// The space engine decides whether a point lies on a line, whether two
// directions are parallel or a segment meets a plane with these rational
// vectors whenever every number the verdict is made of has an exact value
// (core/exakteZahl.h). The arithmetic is GMP's; nothing here rounds.
//
// For data without exact values (roots, pi, function values) the engine
// uses core/nullRegel.h; fehlerR3 below carries the bound of the rounding
// through the vector operations, so that no verdict needs a size chosen
// by hand.

#include <gmpxx.h>

#include <cmath>
#include <optional>

#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "core/wurzelZahl.h"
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

// The sign of a - b as -1, 0 or 1 (core/wurzelZahl.h).
inline int vergleiche(const mpq_class& a, const mpq_class& b)
{
    return exaktVergleichen(a, b);
}

inline bool istNull(const TExakterVektorR3& a)
{
    return sgn(a.x) == 0 && sgn(a.y) == 0 && sgn(a.z) == 0;
}

inline bool gleich(const TExakterVektorR3& a, const TExakterVektorR3& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The square root of q >= 0 rounded once to the nearest 80-bit value: the
// integer root of q scaled to 140 bits, with a sticky bit for the rest, is
// exact enough that its rounding is the rounding of the root.
inline long double wurzel(const mpq_class& q)
{
    if (sgn(q) <= 0)
        return 0;
    const long bitsZaehler = static_cast<long>(mpz_sizeinbase(q.get_num_mpz_t(), 2));
    const long bitsNenner = static_cast<long>(mpz_sizeinbase(q.get_den_mpz_t(), 2));
    const long k = (140 - (bitsZaehler - bitsNenner)) / 2 + 2;
    mpz_class zaehler = q.get_num();
    mpz_class nenner = q.get_den();
    if (k >= 0)
        zaehler <<= static_cast<mp_bitcnt_t>(2 * k);
    else
        nenner <<= static_cast<mp_bitcnt_t>(-2 * k);
    mpz_class n, rest;
    mpz_fdiv_qr(n.get_mpz_t(), rest.get_mpz_t(), zaehler.get_mpz_t(), nenner.get_mpz_t());
    mpz_class s, restWurzel;
    mpz_sqrtrem(s.get_mpz_t(), restWurzel.get_mpz_t(), n.get_mpz_t());
    mpz_class mitRest = 2 * s + ((sgn(rest) != 0 || sgn(restWurzel) != 0) ? 1 : 0);
    // root = mitRest / 2^(k+1) up to the sticky bit.
    mpq_class wert;
    if (k + 1 >= 0) {
        mpz_class zwei = 1;
        zwei <<= static_cast<mp_bitcnt_t>(k + 1);
        wert = mpq_class(mitRest, zwei);
    } else {
        mitRest <<= static_cast<mp_bitcnt_t>(-(k + 1));
        wert = mpq_class(mitRest);
    }
    wert.canonicalize();
    return gerundet(wert);
}

// The root of q >= 0 where it is rational (numerator and denominator
// are squares), else none.
inline std::optional<mpq_class> rationaleWurzel(const mpq_class& q)
{
    if (sgn(q) < 0)
        return std::nullopt;
    mpz_class zaehler, restZaehler, nenner, restNenner;
    mpz_sqrtrem(zaehler.get_mpz_t(), restZaehler.get_mpz_t(), q.get_num_mpz_t());
    mpz_sqrtrem(nenner.get_mpz_t(), restNenner.get_mpz_t(), q.get_den_mpz_t());
    if (sgn(restZaehler) != 0 || sgn(restNenner) != 0)
        return std::nullopt;
    return mpq_class(zaehler, nenner);
}

// a + vorzeichen*sqrt(b) for rationals a, b >= 0, rounded from a form that
// does not cancel: the sum of two terms of one sign, or the difference of
// two roots sqrt(a^2) - sqrt(b) taken by the one root difference.
inline long double summeMitWurzel(const mpq_class& a, int vorzeichen, const mpq_class& b)
{
    if (sgn(b) == 0)
        return gerundet(a);
    if (sgn(a) == 0 || sgn(a) == vorzeichen)
        return gerundet(a) + static_cast<long double>(vorzeichen) * wurzelGerundet(b);
    const long double betrag = wurzelDifferenz(a * a, b);
    return sgn(a) > 0 ? betrag : -betrag;
}

// A number with its exact value where it has one (a coefficient of a
// plane, a quotient of two of them).
struct TZahlR3 {
    long double wert = 0;
    std::optional<mpq_class> q;
};

// Whether a is 0: on its exact value where it has one (an exact value far
// below the 80-bit range is not 0 though its rounding is).
inline bool istNull(const TZahlR3& a)
{
    return a.q ? sgn(*a.q) == 0 : a.wert == 0;
}

inline TZahlR3 ganzeZahlR3(long k)
{
    return {static_cast<long double>(k), mpq_class(k)};
}

inline TZahlR3 negativ(const TZahlR3& a)
{
    return {-a.wert, a.q ? std::optional<mpq_class>(-*a.q) : std::nullopt};
}

// a / b, rounded once from the exact quotient where a and b are exact.
inline TZahlR3 quotient(const TZahlR3& a, const TZahlR3& b)
{
    if (a.q && b.q && sgn(*b.q) != 0) {
        mpq_class q = *a.q / *b.q;
        return {gerundet(q), std::move(q)};
    }
    return {a.wert / b.wert, std::nullopt};
}

}  // namespace exaktR3

// ---- vectors of rounded coordinates ------------------------------------------
// The space form of nullRegel::TFehler: every coordinate carries the bound of
// the rounding it holds, and the vector operations add their own, so that a
// verdict on a value made of them needs no size chosen at the call.
namespace fehlerR3 {

using nullRegel::TFehler;

struct TVektorF {
    TFehler x, y, z;
};

// A vector of rounded coordinates (a typed point, a direction).
inline TVektorF gerundet(const TVektorR3& v)
{
    return {nullRegel::gerundet(v.x), nullRegel::gerundet(v.y), nullRegel::gerundet(v.z)};
}

// a - b for two rounded points, each coordinate carrying the rounding of both.
inline TVektorF differenz(const TVektorR3& a, const TVektorR3& b)
{
    return {nullRegel::differenz(a.x, b.x), nullRegel::differenz(a.y, b.y), nullRegel::differenz(a.z, b.z)};
}

inline TVektorF differenz(const TVektorF& a, const TVektorF& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

inline TVektorF summe(const TVektorF& a, const TVektorF& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

inline TVektorF mal(const TFehler& k, const TVektorF& a)
{
    return {k * a.x, k * a.y, k * a.z};
}

inline TFehler skalar(const TVektorF& a, const TVektorF& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline TVektorF kreuz(const TVektorF& a, const TVektorF& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline TFehler laengeQuadrat(const TVektorF& a)
{
    return skalar(a, a);
}

// All three coordinates are 0 within their rounding.
inline bool istNull(const TVektorF& a)
{
    return nullRegel::istNull(a.x) && nullRegel::istNull(a.y) && nullRegel::istNull(a.z);
}

inline TVektorR3 werte(const TVektorF& a)
{
    return {a.x.wert, a.y.wert, a.z.wert};
}

}  // namespace fehlerR3
