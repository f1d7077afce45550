#include "core/bruchSuche.h"

#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "core/toleranz.h"

#include <cmath>

namespace {

constexpr long double int32Grenze = 2147483648.0L;  // 2^31

// The fraction form writes the part after the whole number of a short
// decimal: at most three decimals, or one digit times 10^(-5) .. 10^(-9).
bool kurzerDezimalRest(const mpq_class& betrag)
{
    const mpq_class rest = betrag - mpz_class(betrag.get_num() / betrag.get_den());
    if (mpq_class(rest * 1000).get_den() == 1)
        return true;
    mpz_class zehner = 10000;
    for (int k = 5; k <= 9; ++k) {
        zehner *= 10;
        const mpq_class t = rest * zehner;
        if (t.get_den() == 1 && t >= 1 && t <= 9)
            return true;
    }
    return false;
}

// The whole number nearest to q >= 0 (halves upward).
mpz_class gerundetGanz(const mpq_class& q)
{
    return mpz_class((2 * q.get_num() + q.get_den()) / (2 * q.get_den()));
}

}  // namespace

std::optional<TBruch> bruchVonRational(const mpq_class& q)
{
    const mpq_class betrag = abs(q);
    if (betrag.get_den() > 999 && !kurzerDezimalRest(betrag))
        return std::nullopt;
    if (q.get_num() < -mpz_class(2147483648L) || q.get_num() > 2147483647L || q.get_den() > 2147483647L)
        return std::nullopt;
    return TBruch{static_cast<std::int32_t>(q.get_num().get_si()),
                  static_cast<std::int32_t>(q.get_den().get_si())};
}

namespace {

// The candidates, in the order the fraction form prefers them: the
// fractions with denominators up to 999, the smallest denominator first,
// then the short decimals next to |x|. Two fractions with denominators up to
// 999 differ by more than 10^(-6); below that bound at most one passes.
//
// For the bound of an 80-bit value (|x| <= 2^31 makes it at most
// 64 * 2^-64 * 2^31 = 2^-27 < 1/(2 * 999^2)) a fraction that close to x is
// a convergent of x (Legendre), so only the convergents are tried. A wider
// bound tries every denominator with its nearest numerator.
std::optional<mpq_class> bruchInnerhalb(long double x, long double schranke)
{
    if (!std::isfinite(x))
        return std::nullopt;
    if (x == 0)
        return mpq_class(0);
    const long double betragX = std::fabs(x);
    if (betragX > int32Grenze + schranke)
        return std::nullopt;
    const mpq_class w = binaerwert(betragX);
    const mpq_class grenze = binaerwert(schranke);
    const auto ergebnis = [x](const mpq_class& c) { return std::optional<mpq_class>(x < 0 ? mpq_class(-c) : c); };

    constexpr long double legendre = 1.0L / (2.0L * 999.0L * 999.0L);
    if (schranke >= legendre) {
        for (long k = 1; k <= 999; ++k) {
            const long double kx = betragX * static_cast<long double>(k);
            const long double h = std::round(kx);
            // a sieve in 80 bits with room for the rounding of k*x; the
            // exact test decides
            if (std::fabs(kx - h) <= 2 * schranke * static_cast<long double>(k)) {
                mpq_class c(mpz_class(static_cast<unsigned long>(h)), mpz_class(k));
                c.canonicalize();
                if (abs(w - c) <= grenze)
                    return ergebnis(c);
            }
        }
    } else {
        // Convergents h/k of w: h(n) = a(n) h(n-1) + h(n-2), likewise k.
        mpz_class zaehler = w.get_num();
        mpz_class nenner = w.get_den();
        mpz_class hVorletzter = 0, hLetzter = 1, kVorletzter = 1, kLetzter = 0;
        while (nenner != 0) {
            const mpz_class a = zaehler / nenner;  // both positive: the floor
            const mpz_class h = a * hLetzter + hVorletzter;
            const mpz_class k = a * kLetzter + kVorletzter;
            if (k > 999)
                break;
            const mpq_class c(h, k);  // coprime already
            if (abs(w - c) <= grenze)
                return ergebnis(c);
            hVorletzter = hLetzter;
            hLetzter = h;
            kVorletzter = kLetzter;
            kLetzter = k;
            const mpz_class r = zaehler - a * nenner;
            zaehler = nenner;
            nenner = r;
        }
    }

    // Short decimals: the whole part and the rest rounded to three
    // decimals, or to one digit times 10^(-k).
    const mpz_class ganz = w.get_num() / w.get_den();
    const mpq_class rest = w - ganz;
    const auto naheDezimal = [&](const mpz_class& d, const mpz_class& zehner) {
        mpq_class dezimal(d, zehner);
        dezimal.canonicalize();
        const mpq_class c = ganz + dezimal;
        return abs(w - c) <= grenze ? ergebnis(c) : std::nullopt;
    };
    if (auto c = naheDezimal(gerundetGanz(rest * 1000), 1000))
        return c;
    mpz_class zehner = 10000;
    for (int k = 5; k <= 9; ++k) {
        zehner *= 10;
        const mpz_class d = gerundetGanz(rest * zehner);
        if (d >= 1 && d <= 9)
            if (auto c = naheDezimal(d, zehner))
                return c;
    }
    return std::nullopt;
}

}  // namespace

bool zahlZuBruch(TBruch& b, long double x, long double relativ)
{
    if (!(x >= -int32Grenze && x <= int32Grenze - 1))
        return false;
    // What rounding leaves of a computed 0 (below 10^(-16)) is written as 0.
    // This writes only the text "0" for a value that is not 0; the texts of
    // values known exactly (zahlToStrGenau, zahlToStrExakt) never take it,
    // and no other fraction comes from this bound.
    if (x != 0 && toleranz::istNull(x)) {
        b = {0, 1};
        return true;
    }
    const long double schranke = relativ > 0 ? relativ * std::fabs(x)
                                             : nullRegel::schranke(std::fabs(x), bruchRundungsSchritte);
    const std::optional<mpq_class> q = bruchInnerhalb(x, schranke);
    if (!q)
        return false;
    const std::optional<TBruch> bruch = bruchVonRational(*q);
    if (!bruch)
        return false;
    b = *bruch;
    return true;
}

std::string zahlToStrExakt(TZahlDarstellung darstellung, const mpq_class& q)
{
    if (darstellung == TZahlDarstellung::alsBruch)
        if (const std::optional<TBruch> b = bruchVonRational(q))
            return bruchToStr(*b);
    return floatToDezimalStr(gerundet(q));
}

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
