#pragma once

// Which fraction a number is written as in the fraction form, and a search
// for a nearby fraction that a caller checks against its own equation.
//
// The fraction form (dezimalZahlToBruch, zahlToStrExakt) decides on exact
// values. A rational q is written as a fraction when its denominator is at
// most 999, or when it is a short decimal: its part after the whole number
// has at most three decimals (0,001 = 1/1000), or is a single digit times
// 10^(-5) .. 10^(-9) (2E-5 = 1/50000); numerator and denominator must fit
// 32 bits. An 80-bit value whose exact value is not known stands for such a
// rational only when it equals it within its own rounding, a few units in
// its last place (core/nullRegel.h): 1/3 computed in 80 bits is 1/3,
// 1,0000000001 is no fraction near 1.

#include "core/Utils.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

// The fraction form of q; nullopt when q has none (1/1001, 1,0000000001,
// a numerator beyond 32 bits).
std::optional<TBruch> bruchVonRational(const mpq_class& q);

// dezimalZahlToBruch: the fraction that x stands for (one with a
// denominator up to 999, the smallest first, or a short decimal as above)
// within its own rounding (relativ = 0: bruchRundungsSchritte rounding
// steps of x's size, nullRegel::schranke), or within relativ * |x| for a
// value that was
// rounded before (relativ > 0): the symbolic engine's inexact values pass
// through number texts of 15 digits, and bruchTextRundung is the rule by
// which its simplifier takes such a value for a whole number
// (TSimpTermTree::ganzzahlRunden), relative to the value. A value below
// 10^(-16) that is not 0 is written as the fraction 0 (what rounding
// leaves of a computed 0); callers that show exact values refuse that.
inline constexpr long double bruchTextRundung = 1e-13L;
inline constexpr long double bruchRundungsSchritte = 4;
bool zahlZuBruch(TBruch& b, long double x, long double relativ = 0);

// The number q in the form darstellung: its fraction when alsBruch and q
// has one, else the decimal of q rounded once.
std::string zahlToStrExakt(TZahlDarstellung darstellung, const mpq_class& q);

// ---- a nearby fraction for a value known to 15 digits ---------------------
// The search below proposes a fraction within 1/10^9 of a value; it decides
// nothing shown. Its one user (the bound of an integral that a solver found
// from 15-digit texts) takes the fraction only when it fits the equation at
// least as well as the value found, so the bound can only propose a
// candidate that is then tested. It is kept apart, so that tests and
// benchmarks can hold it against the plain search over all candidates.

// The tolerance of the search: 1/10^9.
inline constexpr long double bruchToleranz = 1.0L / 1000000000.0L;

// Splits x into its whole part (toward zero after moving x by the
// tolerance away from zero) and the rest x - ganz; a rest smaller than the
// tolerance becomes 0.
void bruchGanzUndRest(long double x, std::int64_t& ganz, long double& rest);

// A hit of the search: zaehler/nenner with the sign of the rest on zaehler.
struct TBruchTreffer {
    std::int64_t zaehler = 0;
    std::int64_t nenner = 0;
    bool operator==(const TBruchTreffer&) const = default;
};

// The first j/i over i = 2..999 and j = 1..round(|rest|*i) with
// |j/i - |rest|| < bruchToleranz, as trying every candidate in that order
// would find it, but without trying them all: a fraction that close to
// |rest| is a convergent of its continued fraction, so only those with a
// denominator up to 999 are tested (with the same criterion).
std::optional<TBruchTreffer> bruchSuchen(long double rest);

// The same search done literally: every candidate j/i in the order above.
// Kept as the reference the fast search is checked and measured against.
std::optional<TBruchTreffer> bruchSuchenAlleKandidaten(long double rest);
