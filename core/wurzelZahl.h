#pragma once

// Exact numbers with square roots of rationals in them.
//
// A circle on a chord has a centre with a root in it, the distance of two
// such centres has two roots and their product in it, and a radius that is
// only known by its square brings another one. TWurzelZahl holds such a
// number as a sum over the subsets S of its radicands p0, ..., p(n-1)
// (rationals >= 0) of c[S] * prod over i in S of sqrt(p_i), with rational
// coefficients c[S] indexed by the bit mask of S:
//
//   n = 2: c[0] + c[1] sqrt(p0) + c[2] sqrt(p1) + c[3] sqrt(p0) sqrt(p1).
//
// Sums, differences and products of numbers with the same radicands stay
// exact. The sign is decided exactly by splitting off the last root,
// x = u + v sqrt(p), and squaring where u and v sqrt(p) have opposite
// signs (u^2 - v^2 p has fewer roots); the value is formed the same way so
// that it does not cancel: for opposite signs as (u^2 - v^2 p) / (u - v
// sqrt(p)), a quotient of two sums whose terms do not cancel.

#include <gmpxx.h>

#include <cstddef>
#include <vector>

// The sign of an exact value, the one function the verdicts of the plane,
// space, planimetry and stereometry on exact data end in: -1, 0 or 1 for a
// rational (GMP's cmp may give any negative or positive value, which a
// switch on -1 and 1 would miss); the sign of a sum of rational multiples of
// roots is TWurzelZahl::vorzeichen below (vorzeichenMitWurzel for one root).
inline int exaktesVorzeichen(const mpq_class& q)
{
    const int s = sgn(q);
    return (s > 0) - (s < 0);
}

// The sign of a - b.
inline int exaktVergleichen(const mpq_class& a, const mpq_class& b)
{
    const int c = cmp(a, b);
    return (c > 0) - (c < 0);
}

class TWurzelZahl {
public:
    // The rational q with the radicands p (every p_i >= 0).
    explicit TWurzelZahl(std::vector<mpq_class> p, const mpq_class& q = 0);
    // sqrt(p_i) with the radicands p.
    static TWurzelZahl wurzel(const std::vector<mpq_class>& p, std::size_t i);

    const std::vector<mpq_class>& radikanden() const { return p_; }
    // The coefficient of the product of the roots in the bit mask maske.
    const mpq_class& koeffizient(std::size_t maske) const { return c_[maske]; }
    mpq_class& koeffizient(std::size_t maske) { return c_[maske]; }

    // Both operands have the same radicands.
    TWurzelZahl& operator+=(const TWurzelZahl& y);
    TWurzelZahl& operator-=(const TWurzelZahl& y);
    TWurzelZahl& operator*=(const TWurzelZahl& y);
    TWurzelZahl& operator*=(const mpq_class& f);
    TWurzelZahl& operator+=(const mpq_class& q);
    TWurzelZahl& operator-=(const mpq_class& q);
    friend TWurzelZahl operator+(TWurzelZahl x, const TWurzelZahl& y) { return x += y; }
    friend TWurzelZahl operator-(TWurzelZahl x, const TWurzelZahl& y) { return x -= y; }
    friend TWurzelZahl operator*(TWurzelZahl x, const TWurzelZahl& y) { return x *= y; }
    friend TWurzelZahl operator*(TWurzelZahl x, const mpq_class& f) { return x *= f; }
    friend TWurzelZahl operator*(const mpq_class& f, TWurzelZahl x) { return x *= f; }
    friend TWurzelZahl operator+(TWurzelZahl x, const mpq_class& q) { return x += q; }
    friend TWurzelZahl operator-(TWurzelZahl x, const mpq_class& q) { return x -= q; }
    TWurzelZahl operator-() const;

    // Whether no coefficient of a root is left (the value is c[0]).
    bool istRational() const;
    // The sign (-1, 0, 1), exact.
    int vorzeichen() const;
    // The value with the given number of bits, formed so that it does not
    // cancel (see above); the roots are taken with that many bits.
    mpf_class wert(mp_bitcnt_t bits) const;
    // The value rounded once to 80 bits: from 512 bits, and where those lie
    // next to the middle between two 80-bit numbers, by the exact sign.
    long double gerundet() const;

private:
    std::vector<mpq_class> p_;
    std::vector<mpq_class> c_;
};

// The sign of a + b sqrt(p) for rationals a, b and p >= 0.
int vorzeichenMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p);
// The sign of a + b1 sqrt(p1) + b2 sqrt(p2) for rationals a, b1, b2 and
// p1, p2 >= 0.
int vorzeichenMitZweiWurzeln(const mpq_class& a, const mpq_class& b1, const mpq_class& p1, const mpq_class& b2,
                             const mpq_class& p2);
// a + b sqrt(p) (p >= 0) with the given number of bits, formed so that it
// does not cancel.
mpf_class wertMitWurzel(const mpq_class& a, const mpq_class& b, const mpq_class& p, mp_bitcnt_t bits);
