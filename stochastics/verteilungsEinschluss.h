#pragma once

// P(X <= k) for X ~ B(n; a/d) or Poisson distributed against a rational
// level, decided by an enclosure in fixed-point integers: every term
// relative to the term of the mode, rounded down for the lower and up for
// the upper bound, with a bound of the cut-off tails; the precision is
// raised until the enclosure lies on one side of the level.

#include <gmpxx.h>

#include <optional>

// The sign of P(X <= k) - w for X ~ B(n; a/d), 0 < a < d, 0 <= k, n >= 1,
// 0 < w < 1; none when the enclosure still holds w at maxBits fraction
// bits or when a finer one would take more than about a third of a second
// (w may then be P(X <= k) itself).
std::optional<int> binomialVerteilungGegenStufe(int n, int k, const mpz_class& a, const mpz_class& d,
                                                const mpq_class& w, long maxBits);

// The sign of P(X <= k) - w for X Poisson distributed with the mean
// mue > 0, 0 < w < 1, by the same bounds; none when they still hold w
// (for a rational mue a sum is never w itself: e^mue is not
// rational).
std::optional<int> poissonVerteilungGegenStufe(int k, const mpq_class& mue, const mpq_class& w, long maxBits);

// The fraction bits up to which the bounds are worth running for a
// denominator d of p (or of the mean) and a level w: a sum nearer to w than
// the typed digits of p and w can make it is beyond them.
long einschlussBits(const mpz_class& d, const mpq_class& w);

// The sign of P(X <= k) - w for X ~ B(n; p), 0 < p < 1, 0 < w < 1: by the
// bounds above at the bits the digits of p and w ask for, then, where they
// still hold w, by the exact sum where its numbers (about n times the bits
// of the denominator of p) are small enough for well under a second; none
// beyond that.
std::optional<int> binomialVerteilungVergleich(int n, int k, const mpq_class& p, const mpq_class& w);

// The sign of P(X <= k) - w for X the trial of the r-th success with the
// success probability p, 0 < p < 1, r >= 1, 0 < w < 1 (r = 1: the
// geometric distribution). P(X <= k) is 1 - (1-p)^k T with the sum T of
// the r first terms of the binomial series of p/(1-p), a small exact
// rational; (1-p)^k is enclosed by powering in floating GMP numbers with
// directed rounding, the precision doubled up to the bits at which a
// difference that is not 0 could no longer hide in the enclosure: an
// enclosure still holding w there means P(X <= k) = w (0). None when these
// bits exceed what about a third of a second affords.
std::optional<int> negativBinomialVerteilungVergleich(unsigned long long k, int r, const mpq_class& p,
                                                      const mpq_class& w);
// The same for a k of any size (the geometric bounds of a p far below
// 2^(-64)); none also where (1-p)^k is so small that its exponent would
// leave the range of the bounds.
std::optional<int> negativBinomialVerteilungVergleich(const mpz_class& k, int r, const mpq_class& p,
                                                      const mpq_class& w);
