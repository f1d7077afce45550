#include "core/bruchSuche.h"

#include <cmath>

namespace {

constexpr std::int64_t groessterNenner = 999;

// The criterion of the search, evaluated in extended precision.
bool nahe(std::int64_t j, std::int64_t i, long double betrag)
{
    return std::fabs(static_cast<long double>(j) / static_cast<long double>(i) - betrag)
           < bruchToleranz;
}

// Tests the candidate denominator i the way the full search meets it:
// the only j that can pass is the nearest one, round(betrag * i), and it
// lies inside the search's range 1..round(betrag * i).
std::optional<TBruchTreffer> pruefen(std::int64_t i, long double betrag, bool negativ)
{
    const std::int64_t j = std::llround(betrag * static_cast<long double>(i));
    if (j < 1 || !nahe(j, i, betrag))
        return std::nullopt;
    return TBruchTreffer{negativ ? -j : j, i};
}

}  // namespace

void bruchGanzUndRest(long double x, std::int64_t& ganz, long double& rest)
{
    ganz = static_cast<std::int64_t>(x >= 0 ? std::trunc(x + bruchToleranz)
                                            : std::trunc(x - bruchToleranz));
    rest = x - static_cast<long double>(ganz);
    if (std::fabs(rest) < bruchToleranz)
        rest = 0;
}

// Why the convergents suffice. Two different fractions with denominators
// up to 999 differ by at least 1/(999*998) > 1E-6, so at most one reduced
// fraction p/q lies within 1E-9 of |rest|, and the candidates that pass are
// exactly its multiples kp/kq (all of them give the same quotient in
// floating point, so all pass or none does). The smallest passing i is
// therefore q, or 2 when q = 1. And |p/q - r| < 1E-9 < 1/(2q^2) makes p/q
// a convergent of r (Legendre), computed here exactly: r is a binary
// fraction m / 2^k with k < 128.
std::optional<TBruchTreffer> bruchSuchen(long double rest)
{
    const bool negativ = rest < 0;
    const long double betrag = std::fabs(rest);
    if (!(betrag > 0) || !std::isfinite(betrag))
        return std::nullopt;

    int exponent = 0;
    const long double mantisse = std::frexp(betrag, &exponent);  // betrag = mantisse * 2^exponent
    const int verschiebung = 64 - exponent;  // betrag = m / 2^verschiebung
    if (verschiebung <= 0 || verschiebung > 126) {
        // Not a proper fraction of the usual size: test every denominator.
        for (std::int64_t i = 2; i <= groessterNenner; ++i)
            if (auto treffer = pruefen(i, betrag, negativ))
                return treffer;
        return std::nullopt;
    }
    using u128 = unsigned __int128;
    u128 zaehler = static_cast<u128>(static_cast<std::uint64_t>(std::ldexp(mantisse, 64)));
    u128 nenner = static_cast<u128>(1) << verschiebung;

    // The denominators of the convergents: k(n) = a(n) k(n-1) + k(n-2).
    u128 kVorletzter = 1;
    u128 kLetzter = 0;
    while (nenner != 0) {
        const u128 a = zaehler / nenner;
        const u128 r = zaehler % nenner;
        const u128 k = a * kLetzter + kVorletzter;
        if (k > static_cast<u128>(groessterNenner))
            break;
        const std::int64_t i = k < 2 ? 2 : static_cast<std::int64_t>(k);
        if (auto treffer = pruefen(i, betrag, negativ))
            return treffer;
        kVorletzter = kLetzter;
        kLetzter = k;
        zaehler = nenner;
        nenner = r;
    }
    return std::nullopt;
}

std::optional<TBruchTreffer> bruchSuchenAlleKandidaten(long double rest)
{
    const long double r = std::fabs(rest);
    for (std::int64_t i = 2; i <= 999; ++i) {
        const std::int64_t bis = std::llround(r * static_cast<long double>(i));
        for (std::int64_t j = 1; j <= bis; ++j)
            if (std::fabs(static_cast<long double>(j) / static_cast<long double>(i) - r)
                < bruchToleranz)
                return TBruchTreffer{rest < 0 ? -j : j, i};
    }
    return std::nullopt;
}
