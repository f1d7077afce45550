// Exact rank, determinant, solutions and reduced row echelon form of
// matrices of decimals and fractions by elimination modulo primes (see the
// header).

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
constexpr long double groessterNenner = 1e6L;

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

// x as a fraction zaehler / nenner in lowest terms with nenner from 2 to
// groessterNenner (see the header): the convergents of its continued
// fraction, the first that lies within the tolerance of x.
bool alsBruch(long double x, std::int64_t& zaehler, std::int64_t& nenner)
{
    if (!(std::fabs(x) <= groessteGanze) || x == 0)
        return false;
    const long double betrag = std::fabs(x);
    // Convergents h/k: h(-1) = 1, k(-1) = 0, h(-2) = 0, k(-2) = 1.
    long double hVor = 1, kVor = 0, hVorVor = 0, kVorVor = 1;
    long double rest = betrag;
    for (int schritt = 0; schritt < 64; ++schritt) {
        const long double a = std::floor(rest);
        const long double h = a * hVor + hVorVor;
        const long double k = a * kVor + kVorVor;
        if (k > groessterNenner || h > groessteGanze)
            return false;
        if (std::fabs(betrag - h / k) <= dezimalToleranz * betrag) {
            if (k < 2)
                return false;
            zaehler = static_cast<std::int64_t>(x < 0 ? -h : h);
            nenner = static_cast<std::int64_t>(k);
            return true;
        }
        const long double bruchteil = rest - a;
        if (!(bruchteil > 0))
            return false;
        rest = 1 / bruchteil;
        hVorVor = hVor;
        kVorVor = kVor;
        hVor = h;
        kVor = k;
    }
    return false;
}

std::int64_t ggT(std::int64_t a, std::int64_t b)
{
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a < 0 ? -a : a;
}

// One element as typed: a decimal with `stellen` decimals, or (stellen 0,
// nenner > 1) the fraction zaehler / nenner.
struct ExaktesElement {
    int stellen = 0;
    std::int64_t zaehler = 0;
    std::int64_t nenner = 1;
};

bool exaktesElement(long double x, ExaktesElement& e)
{
    e = ExaktesElement{};
    if (dezimalStellen(x, e.stellen))
        return true;
    return alsBruch(x, e.zaehler, e.nenner);
}

// m with every row scaled to whole numbers.
struct GanzeZeilen {
    int zeilen = 0;
    int spalten = 0;
    std::vector<std::int64_t> a;
    // The power of ten of each row.
    std::vector<int> stellen;
    // The further factor of each row that its fractions ask for (1 for a
    // row of decimals).
    std::vector<std::int64_t> bruchFaktor;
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
    g.bruchFaktor.assign(idx(g.zeilen), 1);
    std::vector<ExaktesElement> elemente(idx(g.spalten));
    int bits = 2;
    for (int i = 0; i < g.zeilen; ++i) {
        const TVektorRN& zeile = m[idx(i)];
        if (static_cast<int>(zeile.size()) < g.spalten)
            return false;
        int stellen = 0;
        // The least common multiple of the fractions' denominators.
        std::int64_t nennerVielfaches = 1;
        for (int j = 0; j < g.spalten; ++j) {
            ExaktesElement& e = elemente[idx(j)];
            if (!exaktesElement(zeile[idx(j)], e))
                return false;
            stellen = std::max(stellen, e.stellen);
            if (e.nenner > 1) {
                nennerVielfaches = nennerVielfaches / ggT(nennerVielfaches, e.nenner) * e.nenner;
                if (nennerVielfaches > static_cast<std::int64_t>(groessteGanze))
                    return false;
            }
        }
        long double quadrat = 0;
        if (nennerVielfaches == 1) {
            const long double faktor = zehnHoch(stellen);
            for (int j = 0; j < g.spalten; ++j) {
                const long double y = std::nearbyint(zeile[idx(j)] * faktor);
                if (!(std::fabs(y) <= groessteGanze))
                    return false;
                g.a[idx(i * g.spalten + j)] = static_cast<std::int64_t>(y);
                quadrat += y * y;
            }
        } else {
            // Decimals and fractions: the row times 10^stellen times the
            // denominators' multiple, each element formed exactly.
            const __int128 zehner = static_cast<__int128>(zehnHoch(stellen));
            for (int j = 0; j < g.spalten; ++j) {
                const ExaktesElement& e = elemente[idx(j)];
                // Bounded first, so that the product below cannot overflow.
                if (!(std::fabs(zeile[idx(j)]) * static_cast<long double>(nennerVielfaches) *
                          zehnHoch(stellen) <= 2 * groessteGanze))
                    return false;
                __int128 y = 0;
                if (e.nenner > 1) {
                    y = static_cast<__int128>(e.zaehler) * (nennerVielfaches / e.nenner) * zehner;
                } else {
                    const long double d = std::nearbyint(zeile[idx(j)] * zehnHoch(e.stellen));
                    y = static_cast<__int128>(static_cast<std::int64_t>(d)) * nennerVielfaches *
                        static_cast<__int128>(zehnHoch(stellen - e.stellen));
                }
                const __int128 grenze = static_cast<__int128>(groessteGanze);
                if (y > grenze || y < -grenze)
                    return false;
                g.a[idx(i * g.spalten + j)] = static_cast<std::int64_t>(y);
                const long double yl = static_cast<long double>(static_cast<std::int64_t>(y));
                quadrat += yl * yl;
            }
            g.bruchFaktor[idx(i)] = nennerVielfaches;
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
    // Divided by 10^stellen in steps whose divisors are exact, then by the
    // factors of the fractions.
    for (; stellen > 0; stellen -= 27)
        d /= zehnHoch(std::min(stellen, 27));
    for (std::int64_t f : g.bruchFaktor)
        if (f != 1)
            d /= static_cast<long double>(f);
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

namespace {

// The columns of m that raise the rank of the columns before them, and as
// many rows of m that are independent in these columns.
bool pivotSpaltenUndZeilen(const TMatrix& m, std::vector<std::size_t>& pivotSpalten,
                           std::vector<std::size_t>& unabhaengigeZeilen)
{
    const std::size_t n = m.size();
    const std::size_t u = n == 0 ? 0 : m[0].size();
    pivotSpalten.clear();
    unabhaengigeZeilen.clear();
    TMatrix spalten;  // the pivot columns as rows (the rank is the same)
    int r = 0;
    for (std::size_t k = 0; k < u; ++k) {
        TVektorRN spalte(n);
        for (std::size_t i = 0; i < n; ++i)
            spalte[i] = m[i][k];
        spalten.push_back(spalte);
        int neu = 0;
        if (!rang(spalten, neu))
            return false;
        if (neu > r) {
            r = neu;
            pivotSpalten.push_back(k);
        } else {
            spalten.pop_back();
        }
    }
    TMatrix a;
    for (std::size_t i = 0; i < n && a.size() < pivotSpalten.size(); ++i) {
        TVektorRN zeile;
        for (std::size_t k : pivotSpalten)
            zeile.push_back(m[i][k]);
        a.push_back(zeile);
        int neu = 0;
        if (!rang(a, neu))
            return false;
        if (neu < static_cast<int>(a.size()))
            a.pop_back();
        else
            unabhaengigeZeilen.push_back(i);
    }
    return unabhaengigeZeilen.size() == pivotSpalten.size();
}

// The square block of m in the given rows and columns.
TMatrix block(const TMatrix& m, const std::vector<std::size_t>& zeilen, const std::vector<std::size_t>& spalten)
{
    TMatrix a;
    for (std::size_t i : zeilen) {
        a.emplace_back();
        for (std::size_t k : spalten)
            a.back().push_back(m[i][k]);
    }
    return a;
}

}  // namespace

bool reduzierteStufenForm(const TMatrix& m, TMatrix& s)
{
    const std::size_t n = m.size();
    const std::size_t c = n == 0 ? 0 : m[0].size();
    std::vector<std::size_t> pivotSpalten;
    std::vector<std::size_t> zeilen;
    if (n == 0 || !pivotSpaltenUndZeilen(m, pivotSpalten, zeilen))
        return false;
    s.assign(n, TVektorRN(c, 0.0L));
    const std::size_t r = pivotSpalten.size();
    if (r == 0)
        return true;
    const TMatrix a = block(m, zeilen, pivotSpalten);
    long double d = 0;
    if (!determinante(a, d) || d == 0)
        return false;
    // Row i of the form: the pivot rows' combination with 1 in pivot column
    // i and 0 in the others; its element in column k is component i of the
    // solution of a*y = (column k of the chosen rows), by Cramer's rule.
    std::size_t naechstePivot = 0;
    for (std::size_t k = 0; k < c; ++k) {
        if (naechstePivot < r && pivotSpalten[naechstePivot] == k) {
            s[naechstePivot][k] = 1;
            ++naechstePivot;
            continue;
        }
        for (std::size_t i = 0; i < naechstePivot; ++i) {
            TMatrix b = a;
            for (std::size_t z = 0; z < r; ++z)
                b[z][i] = m[zeilen[z]][k];
            long double di = 0;
            if (!determinante(b, di))
                return false;
            s[i][k] = di / d;
        }
    }
    return true;
}

bool spezielleLoesung(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    const std::size_t n = m.size();
    const std::size_t u = n == 0 ? 0 : m[0].size();
    std::vector<std::size_t> pivotSpalten;
    std::vector<std::size_t> zeilen;
    if (n == 0 || u == 0 || v.size() < n || !pivotSpaltenUndZeilen(m, pivotSpalten, zeilen) || pivotSpalten.empty())
        return false;
    // The system must be consistent: (m | v) has the rank of m.
    TMatrix e = m;
    for (std::size_t i = 0; i < n; ++i)
        e[i].push_back(v[i]);
    int rE = 0;
    if (!rang(e, rE) || rE != static_cast<int>(pivotSpalten.size()))
        return false;
    const TMatrix a = block(m, zeilen, pivotSpalten);
    long double d = 0;
    if (!determinante(a, d) || d == 0)
        return false;
    // The free unknowns are 1; a's column j then takes the right side
    // v - (sum of the free columns), and by the linearity of the
    // determinant in that column each determinant splits into exact ones.
    std::vector<std::size_t> freieSpalten;
    for (std::size_t k = 0, p = 0; k < u; ++k) {
        if (p < pivotSpalten.size() && pivotSpalten[p] == k)
            ++p;
        else
            freieSpalten.push_back(k);
    }
    x.assign(u, 0.0L);
    for (std::size_t f : freieSpalten)
        x[f] = 1;
    for (std::size_t j = 0; j < pivotSpalten.size(); ++j) {
        auto mitSpalte = [&](auto wert, long double& dj) {
            TMatrix b = a;
            for (std::size_t i = 0; i < zeilen.size(); ++i)
                b[i][j] = wert(zeilen[i]);
            return determinante(b, dj);
        };
        long double zaehler = 0;
        if (!mitSpalte([&](std::size_t i) { return v[i]; }, zaehler))
            return false;
        for (std::size_t f : freieSpalten) {
            long double df = 0;
            if (!mitSpalte([&](std::size_t i) { return m[i][f]; }, df))
                return false;
            zaehler -= df;
        }
        x[pivotSpalten[j]] = zaehler / d;
    }
    return true;
}

}  // namespace exakteMatrix
