#include "calculus/bestimmteStellen.h"

#include "core/exakteZahl.h"

#include <algorithm>
#include <cmath>

int bestimmteStellen(long e, long double u)
{
    // (the count of digits only chooses how many are shown; the value is
    // rounded once from the exact one)
    const long double l = std::log10(2 * std::fabs(u));
    return static_cast<int>(std::clamp(static_cast<long>(std::floor(static_cast<long double>(e) + 1 - l)), 1L, 15L));
}

long double aufBestimmteStellen(const mpq_class& v, const mpq_class& u)
{
    if (abs(v) <= u)
        return 0;
    // (v beyond the 80-bit range rounds to 0 or infinity, as in
    // wertGerundet; an uncertainty below it leaves all the digits)
    const long double g = gerundet(v);
    const long double gu = gerundet(u);
    if (g == 0 || !std::isfinite(g) || gu == 0)
        return g;
    // the power of ten of the first digit of v, exactly
    const auto zehnHoch = [](long k) {
        mpz_class z;
        mpz_ui_pow_ui(z.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
        return k < 0 ? mpq_class(mpz_class(1), z) : mpq_class(z);
    };
    long e = std::lround(std::floor(std::log10(std::fabs(g))));
    while (abs(v) < zehnHoch(e))
        --e;
    while (abs(v) >= zehnHoch(e + 1))
        ++e;
    const long stellen = bestimmteStellen(e, gu);
    const mpq_class skala = zehnHoch(stellen - 1 - e);
    const mpq_class w = abs(v) * skala;
    mpz_class r = w.get_num() / w.get_den();
    if (2 * (w - r) >= 1)
        ++r;
    return (v < 0 ? -1.0L : 1.0L) * gerundet(mpq_class(r) / skala);
}
