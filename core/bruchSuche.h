#pragma once

#include <cstdint>
#include <optional>

// The fraction search behind dezimalZahlToBruch, apart so that tests and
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
