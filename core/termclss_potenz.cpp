// Powers whose value the repeated product of termclss_rechnen.h cannot give
// soundly: a negative whole exponent (1/10^4940 is not 1/infinity = 0) and
// values below the smallest normal number.

#include "core/termclss_rechnen.h"

#include <gmp.h>

#include <cfloat>
#include <climits>
#include <cstdint>

namespace termintern {

namespace {

// m * 2^e with m an odd 64-bit integer, for a finite b other than 0.
struct TBinaer {
    std::uint64_t m = 0;
    long e = 0;
};

TBinaer binaer(long double b)
{
    int e = 0;
    const long double f = std::frexp(std::fabs(b), &e); // f in [1/2, 1)
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 64));
    long k = static_cast<long>(e) - 64;
    while ((m & 1u) == 0) {
        m >>= 1;
        ++k;
    }
    return {m, k};
}

// RAII for an mpf_t of a given precision.
struct TMpf {
    mpf_t v;
    explicit TMpf(mp_bitcnt_t bits) { mpf_init2(v, bits); }
    ~TMpf() { mpf_clear(v); }
    TMpf(const TMpf&) = delete;
    TMpf& operator=(const TMpf&) = delete;
};

// a > 0 rounded to 64 bits, to nearest (a tie goes up; for the values
// rounded here it cannot occur): a ~ mantisse * 2^exponent with mantisse in
// [2^63, 2^64).
void runde64(const mpf_t a, std::uint64_t& mantisse, long& exponent)
{
    long e = 0;
    mpf_get_d_2exp(&e, a); // a = d * 2^e, d in [1/2, 1)
    TMpf s(mpf_get_prec(a) + 64);
    // s = a * 2^(65 - e): in [2^64, 2^65), its floor has 65 bits
    if (65 - e >= 0)
        mpf_mul_2exp(s.v, a, static_cast<mp_bitcnt_t>(65 - e));
    else
        mpf_div_2exp(s.v, a, static_cast<mp_bitcnt_t>(e - 65));
    mpz_t z;
    mpz_init(z);
    mpz_set_f(z, s.v);
    // z = floor(a * 2^(65-e)); its last bit is the half
    const bool halb = mpz_tstbit(z, 0) != 0;
    mpz_fdiv_q_2exp(z, z, 1);
    std::uint64_t m = 0;
    mpz_export(&m, nullptr, -1, sizeof m, 0, 0, z);
    mpz_clear(z);
    if (halb) {
        if (m == UINT64_MAX) {
            m = std::uint64_t{1} << 63;
            ++e;
        } else {
            ++m;
        }
    }
    mantisse = m;
    exponent = e - 64;
}

} // namespace

// basis^n for a whole n other than 0 and basis other than 0, 1 and -1: the
// exact value rounded once to 80 bits. A value below the smallest normal
// number is error 51 (too small: its digits would be lost), one above the
// largest error 12.
long double ganzePotenzGenau(long double basis, std::int64_t n, int& fehler)
{
    // a basis that is no number comes only from an earlier overflow of a
    // run without tests, which is then repeated with them
    if (!std::isfinite(basis)) {
        fehler = 12;
        return 0;
    }
    const std::uint64_t betragN = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const long double vorzeichen = (basis < 0 && (betragN & 1u) != 0) ? -1.0L : 1.0L;
    const TBinaer b = binaer(basis);
    // b = m * 2^e, so b^n = m^n * 2^(e*n).
    const long double zweiHoch = static_cast<long double>(b.e) * static_cast<long double>(n);
    if (b.m == 1) {
        // a power of 2: exact, only its range to be tested
        if (zweiHoch < LDBL_MIN_EXP - 1) {
            fehler = fehlerZuKlein;
            return 0;
        }
        if (zweiHoch > LDBL_MAX_EXP - 1) {
            fehler = 12;
            return 0;
        }
        return vorzeichen * std::ldexp(1.0L, static_cast<int>(zweiHoch));
    }
    // The product m^|n| is exact in 64 bits when it has at most 64 bits: the
    // powers of the squaring are then exact, and b^n is rounded at most once.
    const int mBits = 64 - __builtin_clzll(b.m);
    if (static_cast<long double>(mBits) * static_cast<long double>(betragN) <= 64) {
        const long double p = ganzzahligePotenz(std::fabs(basis), static_cast<long double>(betragN));
        if (std::isfinite(p) && p >= LDBL_MIN) {
            const long double v = n < 0 ? 1.0L / p : p;
            if (v >= LDBL_MIN && std::isfinite(v))
                return vorzeichen * v;
        }
    }
    // A value far outside the range needs no digits: log2 of the value is
    // n*log2|b|, known to far better than the margin of 64 used here.
    const long double log2Wert = static_cast<long double>(n) * std::log2(std::fabs(basis));
    if (log2Wert < LDBL_MIN_EXP - 1 - 64) {
        fehler = fehlerZuKlein;
        return 0;
    }
    if (log2Wert > LDBL_MAX_EXP + 64) {
        fehler = 12;
        return 0;
    }
    // Otherwise m^|n| (and its reciprocal) with growing precision until the
    // rounding to 64 bits is decided (m^n is not a power of 2, so b^n is
    // never exactly halfway between two 80-bit numbers). Each of GMP's
    // operations errs by less than a relative 2^(1 - prec); the power takes
    // at most 2*64 of them and the quotient one more, so the exact value
    // lies within a relative 2^(10 - prec) of the result. The precision
    // only stops the loop: 2^15 bits decide every case but one closer to a
    // halfway point than 2^(-32000), where the rounding of the upper bound
    // is kept.
    mpz_t mz;
    mpz_init(mz);
    mpz_import(mz, 1, -1, sizeof b.m, 0, 0, &b.m);
    for (mp_bitcnt_t prec = 128;; prec *= 2) {
        TMpf basisF(prec);
        TMpf wert(prec);
        TMpf spanne(prec);
        TMpf unten(prec);
        TMpf oben(prec);
        mpf_set_z(basisF.v, mz);
        mpf_pow_ui(wert.v, basisF.v, static_cast<unsigned long>(betragN));
        if (n < 0)
            mpf_ui_div(wert.v, 1, wert.v);
        mpf_div_2exp(spanne.v, wert.v, prec - 10);
        mpf_sub(unten.v, wert.v, spanne.v);
        mpf_add(oben.v, wert.v, spanne.v);
        std::uint64_t mu = 0;
        std::uint64_t mo = 0;
        long eu = 0;
        long eo = 0;
        runde64(unten.v, mu, eu);
        runde64(oben.v, mo, eo);
        if ((mu == mo && eu == eo) || prec >= (mp_bitcnt_t{1} << 15)) {
            mpz_clear(mz);
            // b^n = mo * 2^gesamt with mo in [2^63, 2^64)
            const long double gesamt = static_cast<long double>(eo) + zweiHoch;
            if (gesamt + 64 <= LDBL_MIN_EXP - 1) {
                fehler = fehlerZuKlein;
                return 0;
            }
            if (gesamt + 63 >= LDBL_MAX_EXP) {
                fehler = 12;
                return 0;
            }
            const long double v = std::ldexp(static_cast<long double>(mo), static_cast<int>(gesamt));
            if (v < LDBL_MIN) {
                fehler = fehlerZuKlein;
                return 0;
            }
            return vorzeichen * v;
        }
    }
}

} // namespace termintern
