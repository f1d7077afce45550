#include "platform/dezimalform.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

// The library's conversion, for every finite non-zero value.
TDezimalform ueberBibliothek(long double x)
{
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::scientific, 17);
    TDezimalform d;
    if (fehler != std::errc{})
        return d;
    const char* p = puffer;
    if (*p == '-') {
        d.negativ = true;
        ++p;
    }
    for (; p < ende && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.ziffern.push_back(*p);
    int e10 = 0;
    if (p < ende) {
        ++p;  // 'e'
        std::from_chars(*p == '+' ? p + 1 : p, ende, e10);
    }
    d.exponent = e10 + 1;
    return d;
}

constexpr int groessteFuenferPotenz = 27;  // 5^27 < 2^64

constexpr std::array<std::uint64_t, groessteFuenferPotenz + 1> fuenferPotenzen = [] {
    std::array<std::uint64_t, groessteFuenferPotenz + 1> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 5;
    return p;
}();

constexpr std::uint64_t zehnHoch17 = 100000000000000000ULL;
constexpr std::uint64_t zehnHoch18 = 1000000000000000000ULL;

// The same in integer arithmetic for 1e-10 <= |x| < 1e18 and 80-bit
// numbers; false elsewhere. |x| = m * 2^e with the 64-bit mantissa m; with
// k = floor(log10 |x|) and s = 17 - k (0 to 27) the digits are
// |x| * 10^s = m * 5^s * 2^(e + s), whose product m * 5^s stays below 2^128,
// rounded to an integer of 18 digits.
bool exakt(long double x, TDezimalform& d)
{
    if constexpr (std::numeric_limits<long double>::digits != 64 || sizeof(long double) < 10) {
        return false;
    } else {
        const long double betrag = std::fabs(x);
        if (!(betrag >= 1e-10L && betrag < 1e18L))
            return false;
        // The x87 format: 64 bits of mantissa with its leading bit, then
        // the sign and a 15-bit exponent biased by 16383.
        unsigned char bytes[sizeof(long double)];
        std::memcpy(bytes, &betrag, sizeof bytes);
        std::uint64_t m = 0;
        std::memcpy(&m, bytes, 8);
        const int biasExponent = (bytes[8] | (bytes[9] << 8)) & 0x7fff;
        const int e = biasExponent - 16383 - 63;
        // 2^(e + 63) <= |x|, so k >= floor((e + 63) * log10 2) - 1 (the
        // subtraction covers the rounding of the product).
        int k = static_cast<int>(std::floor((e + 63) * 0.30102999566398119521L)) - 1;
        if (k < -10)
            k = -10;
        for (;;) {
            const int s = 17 - k;
            if (s < 0 || s > groessteFuenferPotenz)
                return false;
            const unsigned __int128 produkt =
                static_cast<unsigned __int128>(m) * fuenferPotenzen[static_cast<std::size_t>(s)];
            const int t = e + s;
            unsigned __int128 q = 0;
            bool aufrunden = false;
            if (t >= 0) {
                if (t >= 64)
                    return false;
                q = produkt << t;
            } else {
                const int r = -t;
                if (r >= 128)
                    return false;
                q = produkt >> r;
                const unsigned __int128 rest = produkt - (q << r);
                const unsigned __int128 haelfte = static_cast<unsigned __int128>(1) << (r - 1);
                aufrunden = rest > haelfte || (rest == haelfte && (q & 1) != 0);
            }
            if (q >= zehnHoch18) {
                ++k;
                continue;
            }
            if (q < zehnHoch17)
                return false;
            std::uint64_t ziffern = static_cast<std::uint64_t>(q) + (aufrunden ? 1 : 0);
            if (ziffern == zehnHoch18) {
                ziffern = zehnHoch17;
                ++k;
            }
            char puffer[24];
            auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, ziffern);
            if (fehler != std::errc{})
                return false;
            d.negativ = std::signbit(x);
            d.ziffern.assign(puffer, ende);
            d.exponent = k + 1;
            return true;
        }
    }
}

}  // namespace

TDezimalform dezimalform18(long double x)
{
    if (!std::isfinite(x) || x == 0)
        return {};
    TDezimalform d;
    if (exakt(x, d))
        return d;
    return ueberBibliothek(x);
}
