// Exact rank and determinant of decimal matrices by elimination modulo
// primes (see the header).

#include "linalg2d/exakteMatrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace exakteMatrix {
namespace {

// The 32 largest primes below 2^61; each is above 2^60.99, so k of them
// multiply to more than 2^(60k).
constexpr std::array<std::uint64_t, 32> primzahlen = {
    0x1fffffffffffffffULL, 0x1fffffffffffffe1ULL, 0x1fffffffffffffd3ULL, 0x1fffffffffffff1bULL,
    0x1ffffffffffffefdULL, 0x1ffffffffffffee5ULL, 0x1ffffffffffffeadULL, 0x1ffffffffffffe79ULL,
    0x1ffffffffffffe6dULL, 0x1ffffffffffffe2fULL, 0x1ffffffffffffdedULL, 0x1ffffffffffffdbdULL,
    0x1ffffffffffffd5dULL, 0x1ffffffffffffd09ULL, 0x1ffffffffffffce1ULL, 0x1ffffffffffffccdULL,
    0x1ffffffffffffcc3ULL, 0x1ffffffffffffcb5ULL, 0x1ffffffffffffca5ULL, 0x1ffffffffffffc55ULL,
    0x1ffffffffffffc27ULL, 0x1ffffffffffffc09ULL, 0x1ffffffffffffb7fULL, 0x1ffffffffffffb55ULL,
    0x1ffffffffffffb41ULL, 0x1ffffffffffffaffULL, 0x1ffffffffffffaedULL, 0x1ffffffffffffab9ULL,
    0x1ffffffffffffaa5ULL, 0x1ffffffffffffa6fULL, 0x1ffffffffffffa2fULL, 0x1ffffffffffffa0bULL};

constexpr int hoechsteStellen = 15;
constexpr long double groessteGanze = 1e15L;
constexpr long double dezimalToleranz = 1e-17L;

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// 10^k for 0 <= k <= 27 is exact in 80 bits.
long double zehnHoch(int k)
{
    long double p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

// The fewest decimals with which x is a decimal number (see the header).
bool dezimalStellen(long double x, int& stellen)
{
    stellen = 0;
    if (x == 0)
        return true;
    if (!(std::fabs(x) <= groessteGanze))
        return false;
    long double p = 1;
    for (int k = 0; k <= hoechsteStellen; ++k, p *= 10) {
        const long double y = x * p;
        if (!(std::fabs(y) <= groessteGanze))
            return false;
        const long double n = std::nearbyint(y);
        if (std::fabs(y - n) <= dezimalToleranz * std::fabs(y)) {
            stellen = k;
            return true;
        }
    }
    return false;
}

// m with every row scaled to whole numbers.
struct GanzeZeilen {
    int zeilen = 0;
    int spalten = 0;
    std::vector<std::int64_t> a;
    // The power of ten of each row.
    std::vector<int> stellen;
    // The number of primes whose product exceeds twice Hadamard's bound of
    // every minor.
    int primAnzahl = 0;

    std::int64_t operator()(int i, int j) const { return a[idx(i * spalten + j)]; }
};

bool alsGanzeZeilen(const TMatrix& m, GanzeZeilen& g)
{
    g.zeilen = static_cast<int>(m.size());
    g.spalten = m.empty() ? 0 : static_cast<int>(m[0].size());
    g.a.assign(idx(g.zeilen * g.spalten), 0);
    g.stellen.assign(idx(g.zeilen), 0);
    int bits = 2;
    for (int i = 0; i < g.zeilen; ++i) {
        const TVektorRN& zeile = m[idx(i)];
        if (static_cast<int>(zeile.size()) < g.spalten)
            return false;
        int stellen = 0;
        for (int j = 0; j < g.spalten; ++j) {
            int s = 0;
            if (!dezimalStellen(zeile[idx(j)], s))
                return false;
            stellen = std::max(stellen, s);
        }
        const long double faktor = zehnHoch(stellen);
        long double quadrat = 0;
        for (int j = 0; j < g.spalten; ++j) {
            const long double y = std::nearbyint(zeile[idx(j)] * faktor);
            if (!(std::fabs(y) <= groessteGanze))
                return false;
            g.a[idx(i * g.spalten + j)] = static_cast<std::int64_t>(y);
            quadrat += y * y;
        }
        g.stellen[idx(i)] = stellen;
        // |row| <= 2^(e/2) where quadrat < 2^e.
        if (quadrat > 1) {
            int e = 0;
            std::frexp(quadrat, &e);
            bits += (e + 1) / 2;
        }
    }
    // One prime more than the bound asks for, against rounding in the sums.
    g.primAnzahl = bits / 60 + 2;
    return g.primAnzahl <= static_cast<int>(primzahlen.size());
}

// a*b modulo p for a, b < p, p = 2^61 - d with d < 2^11: 2^61 is d modulo
// p, so the high bits fold onto the low ones (no 128-bit division).
std::uint64_t mulMod(std::uint64_t a, std::uint64_t b, std::uint64_t p)
{
    constexpr std::uint64_t maske = (std::uint64_t{1} << 61) - 1;
    const std::uint64_t d = maske + 1 - p;
    const unsigned __int128 x = static_cast<unsigned __int128>(a) * b;
    const unsigned __int128 y = (x >> 61) * d + (static_cast<std::uint64_t>(x) & maske);
    std::uint64_t z = (static_cast<std::uint64_t>(y) & maske) + static_cast<std::uint64_t>(y >> 61) * d;
    while (z >= p)
        z -= p;
    return z;
}

std::uint64_t potenzMod(std::uint64_t a, std::uint64_t e, std::uint64_t p)
{
    std::uint64_t r = 1;
    for (; e > 0; e >>= 1) {
        if (e & 1)
            r = mulMod(r, a, p);
        a = mulMod(a, a, p);
    }
    return r;
}

std::uint64_t inversMod(std::uint64_t a, std::uint64_t p)
{
    return potenzMod(a, p - 2, p);
}

std::uint64_t restMod(std::int64_t x, std::uint64_t p)
{
    const std::int64_t r = x % static_cast<std::int64_t>(p);
    return static_cast<std::uint64_t>(r < 0 ? r + static_cast<std::int64_t>(p) : r);
}

// Elimination modulo p without division (each row below the pivot row
// becomes pivot * row - element * pivot row): the rank, and the determinant
// modulo p of a square matrix (the product of the pivots divided by the
// factors the rows were multiplied with; one inverse at the end).
int eliminiereMod(const GanzeZeilen& g, std::uint64_t p, std::uint64_t& det)
{
    const int n = g.zeilen;
    const int c = g.spalten;
    std::vector<std::uint64_t> a(g.a.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = restMod(g.a[i], p);
    auto element = [&a, c](int i, int j) -> std::uint64_t& { return a[idx(i * c + j)]; };
    std::uint64_t produkt = 1;
    std::uint64_t teiler = 1;
    bool negativ = false;
    int rang = 0;
    for (int j = 0; j < c && rang < n; ++j) {
        int pivot = rang;
        while (pivot < n && element(pivot, j) == 0)
            ++pivot;
        if (pivot == n)
            continue;
        if (pivot != rang) {
            for (int k = 0; k < c; ++k)
                std::swap(element(pivot, k), element(rang, k));
            negativ = !negativ;
        }
        const std::uint64_t d = element(rang, j);
        produkt = mulMod(produkt, d, p);
        for (int i = rang + 1; i < n; ++i) {
            const std::uint64_t f = element(i, j);
            // A row that holds 0 there stays as it is.
            if (f == 0)
                continue;
            teiler = mulMod(teiler, d, p);
            const std::uint64_t minusF = p - f;
            for (int k = j; k < c; ++k) {
                std::uint64_t& y = element(i, k);
                const std::uint64_t summe = mulMod(d, y, p) + mulMod(minusF, element(rang, k), p);
                y = summe >= p ? summe - p : summe;
            }
        }
        ++rang;
    }
    det = 0;
    if (rang == n && n == c) {
        det = mulMod(produkt, inversMod(teiler, p), p);
        if (negativ && det != 0)
            det = p - det;
    }
    return rang;
}

// The inverse modulo the i-th prime of the product of the primes before it.
std::uint64_t garnerInverses(std::size_t i)
{
    static const std::array<std::uint64_t, primzahlen.size()> tafel = [] {
        std::array<std::uint64_t, primzahlen.size()> t{};
        for (std::size_t k = 0; k < primzahlen.size(); ++k) {
            const std::uint64_t p = primzahlen[k];
            std::uint64_t produkt = 1;
            for (std::size_t j = 0; j < k; ++j)
                produkt = mulMod(produkt, primzahlen[j] % p, p);
            t[k] = inversMod(produkt, p);
        }
        return t;
    }();
    return tafel[i];
}

// The integer with the given residues and |value| below half the product of
// the primes (Garner's mixed radix with symmetric digits), in 80 bits.
long double ausResten(const std::vector<std::uint64_t>& reste)
{
    const std::size_t k = reste.size();
    std::vector<std::int64_t> ziffern(k, 0);
    for (std::size_t i = 0; i < k; ++i) {
        const std::uint64_t p = primzahlen[i];
        // The value of the digits so far modulo p.
        std::uint64_t wert = 0;
        for (std::size_t j = i; j-- > 0;)
            wert = (mulMod(wert, primzahlen[j] % p, p) + restMod(ziffern[j], p)) % p;
        const std::uint64_t differenz = reste[i] >= wert ? reste[i] - wert : reste[i] + p - wert;
        const std::uint64_t t = mulMod(differenz, garnerInverses(i), p);
        ziffern[i] = t > p / 2 ? static_cast<std::int64_t>(t) - static_cast<std::int64_t>(p)
                               : static_cast<std::int64_t>(t);
    }
    long double x = 0;
    for (std::size_t j = k; j-- > 0;)
        x = x * static_cast<long double>(primzahlen[j]) + static_cast<long double>(ziffern[j]);
    return x;
}

bool determinanteGanz(const GanzeZeilen& g, long double& d)
{
    std::vector<std::uint64_t> reste;
    for (int i = 0; i < g.primAnzahl; ++i) {
        std::uint64_t r = 0;
        eliminiereMod(g, primzahlen[idx(i)], r);
        reste.push_back(r);
    }
    d = ausResten(reste);
    int stellen = 0;
    for (int s : g.stellen)
        stellen += s;
    // Divided by 10^stellen in steps whose divisors are exact.
    for (; stellen > 0; stellen -= 27)
        d /= zehnHoch(std::min(stellen, 27));
    return true;
}

}  // namespace

bool rang(const TMatrix& m, int& r)
{
    GanzeZeilen g;
    if (!alsGanzeZeilen(m, g))
        return false;
    // The rank modulo p is at most the rank; a non-zero minor of the full
    // size is below the product of the primes, so one of them does not
    // divide it.
    r = 0;
    const int voll = std::min(g.zeilen, g.spalten);
    for (int i = 0; i < g.primAnzahl && r < voll; ++i) {
        std::uint64_t det = 0;
        r = std::max(r, eliminiereMod(g, primzahlen[idx(i)], det));
    }
    return true;
}

bool determinante(const TMatrix& m, long double& d)
{
    GanzeZeilen g;
    if (!alsGanzeZeilen(m, g) || g.zeilen != g.spalten)
        return false;
    if (g.zeilen == 0) {
        d = 0;
        return true;
    }
    return determinanteGanz(g, d);
}

bool loesung(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    const std::size_t n = m.size();
    long double d = 0;
    if (n == 0 || v.size() < n || !determinante(m, d) || d == 0)
        return false;
    x.assign(n, 0.0L);
    for (std::size_t k = 0; k < n; ++k) {
        TMatrix a = m;
        for (std::size_t i = 0; i < n; ++i)
            a[i][k] = v[i];
        long double dk = 0;
        if (!determinante(a, dk))
            return false;
        x[k] = dk / d;
    }
    return true;
}

}  // namespace exakteMatrix
