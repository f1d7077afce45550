// TMatrizenRechnung: the three products with their demonstration stops,
// powers, the limit of the powers, determinant, cofactors, adjugate and
// inverse.

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Utils.h"
#include "core/toleranz.h"
#include "linalg2d/arbeitsMatrix.h"

namespace {

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

bool winzig(long double x)
{
    return toleranz::istNull(x, 1e-19L);
}

long double nullBereinigt(long double x)
{
    return toleranz::istNull(x) ? 0.0L : x;
}

// The Laplace expansion along the first row, each minor computed once: a
// minor of the expansion is fixed by the set of its columns (its rows are
// the last ones), so the determinants of all column sets are built from the
// smaller ones upwards. Every term and every sum is formed exactly as the
// plain recursion forms it, so the result is the same to the last bit;
// only the repetitions of the n! terms are saved. `minoren` holds 2^n
// values.
// The next larger set of as many columns (Gosper's rule).
std::uint32_t naechsteMenge(std::uint32_t x)
{
    const std::uint32_t c = x & (~x + 1);
    const std::uint32_t r = x + c;
    return (((r ^ x) >> 2) >> std::countr_zero(x)) | r;
}

long double laplaceUeberSpaltenMengen(const TMatrix& m, long double* minoren)
{
    const int n = static_cast<int>(m.size());
    const std::uint32_t grenze = std::uint32_t{1} << n;
    // Size 2: the last two rows.
    {
        const TVektorRN& zeile = m[idx(n - 2)];
        const TVektorRN& unten = m[idx(n - 1)];
        for (int c0 = 0; c0 < n; ++c0)
            for (int c1 = c0 + 1; c1 < n; ++c1)
                minoren[(std::uint32_t{1} << c0) | (std::uint32_t{1} << c1)] =
                    nullBereinigt(zeile[idx(c0)] * unten[idx(c1)] - unten[idx(c0)] * zeile[idx(c1)]);
    }
    // The sets of each size s from 3 on, in increasing order, four at a
    // time: their sums are independent, so the four chains of additions
    // overlap. Each sum is formed term by term from the lowest column up,
    // alternately adding and subtracting, as in the plain expansion.
    for (int s = 3; s <= n; ++s) {
        std::array<long double, 20> zeile;
        std::copy_n(m[idx(n - s)].begin(), n, zeile.begin());
        auto term = [&](std::uint32_t& rest, std::uint32_t x) {
            const std::uint32_t bit = rest & (~rest + 1);
            rest ^= bit;
            return zeile[idx(std::countr_zero(bit))] * minoren[x ^ bit];
        };
        std::uint32_t menge = (std::uint32_t{1} << s) - 1;
        while (menge < grenze) {
            constexpr int breite = 4;
            std::array<std::uint32_t, breite> mengen;
            int anzahl = 0;
            for (; anzahl < breite && menge < grenze; ++anzahl) {
                mengen[idx(anzahl)] = menge;
                menge = naechsteMenge(menge);
            }
            if (anzahl < breite) {
                for (int q = 0; q < anzahl; ++q) {
                    const std::uint32_t x = mengen[idx(q)];
                    long double summe = 0;
                    std::uint32_t rest = x;
                    for (int i = 0; i < s; ++i)
                        summe = i % 2 == 0 ? summe + term(rest, x) : summe - term(rest, x);
                    minoren[x] = nullBereinigt(summe);
                }
                break;
            }
            long double s0 = 0;
            long double s1 = 0;
            long double s2 = 0;
            long double s3 = 0;
            std::uint32_t r0 = mengen[0];
            std::uint32_t r1 = mengen[1];
            std::uint32_t r2 = mengen[2];
            std::uint32_t r3 = mengen[3];
            int i = 0;
            for (; i + 1 < s; i += 2) {
                s0 = s0 + term(r0, mengen[0]);
                s1 = s1 + term(r1, mengen[1]);
                s2 = s2 + term(r2, mengen[2]);
                s3 = s3 + term(r3, mengen[3]);
                s0 = s0 - term(r0, mengen[0]);
                s1 = s1 - term(r1, mengen[1]);
                s2 = s2 - term(r2, mengen[2]);
                s3 = s3 - term(r3, mengen[3]);
            }
            if (i < s) {
                s0 = s0 + term(r0, mengen[0]);
                s1 = s1 + term(r1, mengen[1]);
                s2 = s2 + term(r2, mengen[2]);
                s3 = s3 + term(r3, mengen[3]);
            }
            minoren[mengen[0]] = nullBereinigt(s0);
            minoren[mengen[1]] = nullBereinigt(s1);
            minoren[mengen[2]] = nullBereinigt(s2);
            minoren[mengen[3]] = nullBereinigt(s3);
        }
    }
    return minoren[grenze - 1];
}

// The same expansion for a matrix of whole numbers, in 64-bit integers.
// Every minor, term and partial sum of the expansion is a whole number, and
// its size is at most the product of the Euclidean lengths of the rows it
// involves (Hadamard's inequality; a sum of some of a minor's terms is, up
// to its sign, the determinant of the minor whose first row has the other
// elements set to 0). When the
// product over all rows stays below 2^60, each of these numbers is exact in
// the 80-bit arithmetic (64-bit mantissa) as well as in the integers, and
// the zero rule changes none of them (a whole number within 1e-16 of 0 is
// 0), so the value is the one of the expansion in long double, to the last
// bit. False when the matrix is not of that kind.
// The elements of the n x n matrix m as integers in a (row after row), when
// they are whole numbers and the product of the row lengths stays below
// 2^60 (see below).
bool ganzzahligBeschraenkt(const TMatrix& m, std::int64_t* a)
{
    const int n = static_cast<int>(m.size());
    // Squared lengths, each at least 1 (a zero row makes the products that
    // contain it 0); 2^120 for the squares leaves room for their rounding.
    constexpr long double grenzeQuadrat = 1.329227995784915872903807060280344576e36L;  // 2^120
    constexpr long double groessterBetrag = 2147483648.0L;                              // 2^31
    long double produkt = 1;
    for (int i = 0; i < n; ++i) {
        const TVektorRN& zeile = m[idx(i)];
        long double quadrat = 0;
        for (int j = 0; j < n; ++j) {
            const long double x = zeile[idx(j)];
            if (!(std::fabs(x) <= groessterBetrag))
                return false;
            // Through double (exact for these whole numbers): no change of
            // the x87 rounding mode.
            const double d = static_cast<double>(x);
            if (static_cast<long double>(d) != x)
                return false;
            const auto ganz = static_cast<std::int64_t>(d);
            if (static_cast<double>(ganz) != d)
                return false;
            a[idx(i * n + j)] = ganz;
            quadrat += x * x;
        }
        produkt *= quadrat < 1 ? 1 : quadrat;
        if (!(produkt < grenzeQuadrat))
            return false;
    }
    return true;
}

// The largest order of the integer short cuts (their elements fit in a).
constexpr int groessteGanzzahlOrdnung = 20;

bool ganzzahligUeberSpaltenMengen(const TMatrix& m, std::int64_t* minoren, long double& det)
{
    const int n = static_cast<int>(m.size());
    std::array<std::int64_t, groessteGanzzahlOrdnung * groessteGanzzahlOrdnung> a;
    if (!ganzzahligBeschraenkt(m, a.data()))
        return false;
    const std::uint32_t alle = (std::uint32_t{1} << n) - 1;
    {
        const std::int64_t* zeile = a.data() + idx((n - 2) * n);
        const std::int64_t* unten = zeile + n;
        for (int c0 = 0; c0 < n; ++c0)
            for (int c1 = c0 + 1; c1 < n; ++c1)
                minoren[(std::uint32_t{1} << c0) | (std::uint32_t{1} << c1)] =
                    zeile[c0] * unten[c1] - unten[c0] * zeile[c1];
    }
    // a0*M0 - a1*M1 + a2*M2 - ... over the columns of the set in increasing
    // order; the order of an exact sum does not matter, so the terms of
    // even and odd places are summed apart.
    for (int s = 3; s <= n; ++s) {
        const std::int64_t* zeile = a.data() + idx((n - s) * n);
        for (std::uint32_t menge = (std::uint32_t{1} << s) - 1; menge <= alle; menge = naechsteMenge(menge)) {
            std::int64_t gerade = 0;
            std::int64_t ungerade = 0;
            std::uint32_t rest = menge;
            int i = 0;
            for (; i + 1 < s; i += 2) {
                std::uint32_t bit = rest & (~rest + 1);
                rest ^= bit;
                gerade += zeile[std::countr_zero(bit)] * minoren[menge ^ bit];
                bit = rest & (~rest + 1);
                rest ^= bit;
                ungerade += zeile[std::countr_zero(bit)] * minoren[menge ^ bit];
            }
            if (i < s)
                gerade += zeile[std::countr_zero(rest)] * minoren[menge ^ rest];
            minoren[menge] = gerade - ungerade;
        }
    }
    det = static_cast<long double>(minoren[alle]);
    return true;
}

// Beyond this size the 2^n minors no longer fit; the plain expansion with
// its n! terms could not be computed either.
constexpr int groessteLaplaceOrdnung = 20;

// The determinant by elimination with partial pivoting, for the sizes the
// expansion cannot handle.
long double determinanteDurchElimination(TMatrix t)
{
    const std::size_t n = t.size();
    long double d = 1;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(t[i][k]) > std::fabs(t[pivot][k]))
                pivot = i;
        if (t[pivot][k] == 0)
            return 0;
        if (pivot != k) {
            std::swap(t[pivot], t[k]);
            d = -d;
        }
        d *= t[k][k];
        for (std::size_t i = k + 1; i < n; ++i) {
            const long double f = t[i][k] / t[k][k];
            for (std::size_t j = k + 1; j < n; ++j)
                t[i][j] -= f * t[k][j];
        }
    }
    return d;
}

// m is whole-numbered within the bound above and its determinant is not 0
// modulo the prime 2^31 - 1, so the exact determinant, and with it the
// expansion's value, is not 0. Elimination without division (each row
// below the pivot row becomes pivot * row - element * pivot row), which
// keeps a zero determinant zero and a non-zero one non-zero modulo p.
// False says nothing.
bool ganzzahligRegulaer(const TMatrix& m)
{
    const int n = static_cast<int>(m.size());
    if (n < 3 || n > groessteGanzzahlOrdnung)
        return false;
    std::array<std::int64_t, groessteGanzzahlOrdnung * groessteGanzzahlOrdnung> ganz;
    if (!ganzzahligBeschraenkt(m, ganz.data()))
        return false;
    constexpr std::uint64_t p = 2147483647;
    std::array<std::uint64_t, groessteGanzzahlOrdnung * groessteGanzzahlOrdnung> a;
    for (std::size_t i = 0; i < idx(n * n); ++i) {
        const std::int64_t r = ganz[i] % static_cast<std::int64_t>(p);
        a[i] = static_cast<std::uint64_t>(r < 0 ? r + static_cast<std::int64_t>(p) : r);
    }
    auto element = [&a, n](int i, int j) -> std::uint64_t& { return a[idx(i * n + j)]; };
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        while (pivot < n && element(pivot, k) == 0)
            ++pivot;
        if (pivot == n)
            return false;
        if (pivot != k)
            for (int j = k; j < n; ++j)
                std::swap(element(pivot, j), element(k, j));
        const std::uint64_t d = element(k, k);
        const std::uint64_t* oben = &element(k, 0);
        for (int i = k + 1; i < n; ++i) {
            const std::uint64_t f = element(i, k);
            if (f == 0)
                continue;
            const std::uint64_t g = p - f;
            std::uint64_t* zeile = &element(i, 0);
            // Both products lie below 2^62, their sum below 2^63; 2^31 is 1
            // modulo p, so the high part folds onto the low one.
            for (int j = k + 1; j < n; ++j) {
                std::uint64_t x = d * zeile[j] + g * oben[j];
                x = (x & p) + (x >> 31);
                x = (x & p) + (x >> 31);
                zeile[j] = x >= p ? x - p : x;
            }
        }
    }
    return true;
}

// The expansion's value of the n x n matrix m (6 <= n <= the largest order
// of the expansion) is certainly not tiny: a bound on how far the computed
// expansion can lie from the exact determinant, and a lower bound on the
// exact determinant from an elimination in double precision with its own
// error bound, leave a value beyond 1e-19. False says nothing.
//
// The expansion: the minors of size s use the last s rows; with the row
// sums rho_i of |m| every minor of size s is at most P_s, the product of
// the last s row sums, and its computed value lies within e_s of it, where
// e_s = rho_r*e_(s-1) + g_s*rho_r*(P_(s-1) + e_(s-1)) + 1e-16 (g_s bounds
// the rounding of a sum of s products in 80 bits; 1e-16 is the most the
// zero rule takes away).
//
// The elimination (partial pivoting, in double): L*U = P*(m + C) + D with
// |C| <= u|m| from the conversion and |D| <= g_n |L||U| (u and g_n of
// double); with |l_ik| <= 1 the column sums of the whole perturbation are at
// most d_j = g_n * sum_k (n - k)|u_kj| + u * kappa_j, kappa_j the column sums
// of |m|. By the multilinearity of the determinant and Hadamard's bound on
// the columns, |det m| >= |prod u_kk| - sum_j d_j * prod_(k != j)(kappa_k +
// 2 d_k).
//
// Every bound is taken twice over, which covers the rounding of the bounds
// themselves; elements beyond 1e100 or row and column sums outside 1e-100
// to 1e100 are left to the expansion.
bool gleitkommaRegulaer(const TMatrix& m)
{
    const int n = static_cast<int>(m.size());
    // Below 6 rows the expansion costs less than the proof.
    if (n < 6 || n > groessteLaplaceOrdnung)
        return false;
    std::array<double, groessteLaplaceOrdnung * groessteLaplaceOrdnung> a;
    std::array<long double, groessteLaplaceOrdnung> zeilenSumme{};
    std::array<long double, groessteLaplaceOrdnung> spaltenSumme{};
    for (int i = 0; i < n; ++i) {
        const TVektorRN& zeile = m[idx(i)];
        for (int j = 0; j < n; ++j) {
            const long double x = zeile[idx(j)];
            if (!(std::fabs(x) <= 1e100L))
                return false;
            a[idx(i * n + j)] = static_cast<double>(x);
            zeilenSumme[idx(i)] += std::fabs(x);
            spaltenSumme[idx(j)] += std::fabs(x);
        }
    }
    for (int i = 0; i < n; ++i)
        if (!(zeilenSumme[idx(i)] >= 1e-100L && zeilenSumme[idx(i)] <= 1e100L &&
              spaltenSumme[idx(i)] >= 1e-100L && spaltenSumme[idx(i)] <= 1e100L))
            return false;

    // How far the expansion's value may lie from the exact determinant.
    constexpr long double u80 = 0x1p-64L;
    long double produkt = zeilenSumme[idx(n - 1)];
    long double fehlerLaplace = 0;
    for (int s = 2; s <= n; ++s) {
        const long double rho = zeilenSumme[idx(n - s)];
        const long double g = (s + 1) * u80;
        fehlerLaplace = rho * fehlerLaplace * (1 + g) + g * rho * (produkt + fehlerLaplace) + 1e-16L;
        produkt *= rho;
    }

    // Elimination with partial pivoting.
    auto element = [&a, n](int i, int j) -> double& { return a[idx(i * n + j)]; };
    long double det = 1;
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int i = k + 1; i < n; ++i)
            if (std::fabs(element(i, k)) > std::fabs(element(pivot, k)))
                pivot = i;
        const double d = element(pivot, k);
        if (d == 0)
            return false;
        if (pivot != k)
            for (int j = k; j < n; ++j)
                std::swap(element(pivot, j), element(k, j));
        det *= d;
        for (int i = k + 1; i < n; ++i) {
            const double l = element(i, k) / d;
            for (int j = k + 1; j < n; ++j)
                element(i, j) -= l * element(k, j);
        }
    }
    constexpr long double u64 = 0x1p-53L;
    const long double gn = (n + 1) * u64;
    std::array<long double, groessteLaplaceOrdnung> stoerung;
    for (int j = 0; j < n; ++j) {
        long double summe = 0;
        for (int k = 0; k <= j; ++k)
            summe += (n - k) * std::fabs(static_cast<long double>(element(k, j)));
        stoerung[idx(j)] = gn * summe + u64 * spaltenSumme[idx(j)];
    }
    long double fehlerElimination = 0;
    for (int j = 0; j < n; ++j) {
        long double p = stoerung[idx(j)];
        for (int k = 0; k < n; ++k)
            if (k != j)
                p *= spaltenSumme[idx(k)] + 2 * stoerung[idx(k)];
        fehlerElimination += p;
    }
    const long double schranke = 2 * fehlerElimination + 2 * fehlerLaplace + 1e-19L;
    return std::isfinite(schranke) && std::fabs(det) * 0.999L > schranke;
}

}  // namespace

// ---------------------------------------------------------------------------
// Products

TVektorRN TMatrizenRechnung::multiplikation(const TMatrix& m, const TVektorRN& v)
{
    stringArray.loeschen();
    TVektorRN e(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        zeile1 = static_cast<int>(i) + 1;
        if (demo || i + 1 == m.size()) {
            e[i] = skalarProdukt(m[i], v, sk);
        } else {
            e[i] = skalarProdukt(m[i], v);
        }
        if (demo) {
            warteAufWeiter();
            stringArray[zeile1] = floatToDezimalStr(e[i]);
        }
    }
    if (demo)
        warteAufWeiter();
    return e;
}

TVektorRN TMatrizenRechnung::multiplikation(const TVektorRN& v, const TMatrix& m)
{
    const std::size_t spalten = m.empty() ? 0 : m[0].size();
    TVektorRN e(spalten);
    for (std::size_t i = 0; i < spalten; ++i) {
        spalte = static_cast<int>(i) + 1;
        const TVektorRN s = matrixSpalteToVektor(m, static_cast<int>(i));
        e[i] = demo || i + 1 == spalten ? skalarProdukt(v, s, sk) : skalarProdukt(v, s);
        if (demo) {
            warteAufWeiter();
            stringMatrix(spalte, zeile1) = floatToDezimalStr(e[i]);
        }
    }
    return e;
}

TMatrix TMatrizenRechnung::multiplikation(const TMatrix& m1, const TMatrix& m2)
{
    stringMatrix.loeschen();
    TMatrix e(m1.size());
    if (demo) {
        for (std::size_t i = 0; i < m1.size() && demo; ++i) {
            zeile1 = static_cast<int>(i) + 1;
            e[i] = multiplikation(m1[i], m2);
        }
        if (demo) {
            warteAufWeiter();
            return e;
        }
    }
    // Without demonstration (also the rest of one that was ended): the same
    // sums, and the published state as the last element leaves it.
    const std::size_t spalten = m2.empty() ? 0 : m2[0].size();
    for (std::size_t i = 0; i < m1.size(); ++i) {
        if (!e[i].empty())
            continue;
        e[i].assign(spalten, 0.0L);
        const TVektorRN& a = m1[i];
        for (std::size_t j = 0; j < spalten; ++j) {
            long double summe = 0;
            for (std::size_t k = 0; k < a.size(); ++k)
                summe += a[k] * m2[k][j];
            e[i][j] = summe;
        }
    }
    if (!m1.empty() && spalten > 0) {
        zeile1 = static_cast<int>(m1.size());
        spalte = static_cast<int>(spalten);
        skalarProdukt(m1.back(), matrixSpalteToVektor(m2, spalte - 1), sk);
    }
    return e;
}

std::string TMatrizenRechnung::getLoesungsschrittMultiplikation(bool mulmatrizen) const
{
    const std::string z = floatToDezimalStr(static_cast<long double>(zeile1));
    if (mulmatrizen)
        return "Es wird das Skalarprodukt aus dem " + z + ". Zeilenvektor der 1.Matrix und dem " +
               floatToDezimalStr(static_cast<long double>(spalte)) + ".Spaltenvektor der 2.Matrix gebildet: " +
               sk;
    return "Es wird das Skalarprodukt aus dem " + z + ". Zeilenvektor der Matrix und dem " +
           "Eingabevektor gebildet: " + sk;
}

// ---------------------------------------------------------------------------
// Powers and their limit

TMatrix TMatrizenRechnung::potenzMatrix(const TMatrix& m, int exponent)
{
    errortext.clear();
    if (exponent == -1) {
        TMatrix e = inverseMatrix(m);
        if (e.empty() && errortext.empty())
            errortext = keineNegativePotenz;
        return e;
    }
    if (exponent == 0)
        return einheitsMatrix(static_cast<int>(m.size()));
    if (exponent == 1)
        return m;
    TMatrix basis = m;
    long long hoch = exponent;
    if (hoch < 0) {
        basis = inverseMatrix(m);
        hoch = -hoch;
        if (basis.empty()) {
            if (errortext.empty())
                errortext = keineNegativePotenz;
            return {};
        }
    }
    if (!errortext.empty())
        return {};
    const long long h = hoch / 2;
    TMatrix p = basis;
    for (long long i = 1; i < h; ++i)
        p = multiplikation(p, basis);
    TMatrix e = multiplikation(p, p);
    if (hoch % 2 != 0)
        e = multiplikation(e, basis);
    return e;
}

bool TMatrizenRechnung::gleich(const TMatrix& m1, const TMatrix& m2) const
{
    if (m1.size() != m2.size())
        return false;
    if (m1.empty())
        return true;
    if (m1[0].size() != m2[0].size())
        return false;
    for (std::size_t i = 0; i < m1.size(); ++i)
        for (std::size_t j = 0; j < m1[0].size(); ++j)
            if (!toleranz::gleich(m1[i][j], m2[i][j]))
                return false;
    return true;
}

TMatrix TMatrizenRechnung::limes(const TMatrix& m)
{
    const TMatrix p = potenzMatrix(m, 1000);
    if (p.empty())
        return {};
    // The powers 1000 and 2000 alone agree for every period that divides
    // 1000, (0 1; 1 0) among them; the power 1001 tells those apart.
    TMatrix q = multiplikation(p, p);
    if (!gleich(q, p) || !gleich(multiplikation(p, m), p)) {
        errortext = keinLimes;
        return {};
    }
    for (TVektorRN& zeile : q)
        for (long double& x : zeile)
            x = nullBereinigt(x);
    return q;
}

// ---------------------------------------------------------------------------
// Determinant, cofactors, adjugate, inverse

long double TMatrizenRechnung::determinante(const TMatrix& m) const
{
    const int n = static_cast<int>(m.size());
    if (n == 0)
        return 0;
    if (n == 1)
        return nullBereinigt(m[0][0]);
    if (n == 2)
        return nullBereinigt(m[0][0] * m[1][1] - m[1][0] * m[0][1]);
    if (n > groessteLaplaceOrdnung)
        return nullBereinigt(determinanteDurchElimination(m));
    long double det = 0;
    if (n <= 10) {
        std::array<std::int64_t, 1024> ganz;
        if (ganzzahligUeberSpaltenMengen(m, ganz.data(), det))
            return det;
        std::array<long double, 1024> minoren;
        return laplaceUeberSpaltenMengen(m, minoren.data());
    }
    {
        std::vector<std::int64_t> ganz(std::size_t{1} << n);
        if (ganzzahligUeberSpaltenMengen(m, ganz.data(), det))
            return det;
    }
    std::vector<long double> minoren(std::size_t{1} << n);
    return laplaceUeberSpaltenMengen(m, minoren.data());
}

bool TMatrizenRechnung::istSicherRegulaer(const TMatrix& m) const
{
    return ganzzahligRegulaer(m) || gleitkommaRegulaer(m);
}

TMatrix TMatrizenRechnung::kofaktorMatrix(const TMatrix& m) const
{
    const std::size_t n = m.size();
    if (n == 2)
        return {{m[1][1], -m[1][0]}, {-m[0][1], m[0][0]}};
    TMatrix e(n, TVektorRN(n, 0.0L));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const long double d = determinante(streichungsMatrix(m, static_cast<int>(i), static_cast<int>(j)));
            e[i][j] = (i + j) % 2 == 0 ? d : -d;
        }
    return e;
}

TMatrix TMatrizenRechnung::adjungierteMatrix(const TMatrix& m) const
{
    return transPonierteMatrix(kofaktorMatrix(m));
}

TMatrix TMatrizenRechnung::inverseMatrix(const TMatrix& m)
{
    errortext.clear();
    const int n = static_cast<int>(m.size());
    if (n == 0 || (!istSicherRegulaer(m) && winzig(determinante(m))))
        return {};
    inverseBestimmen = true;
    // (m | E): each row of m continued to 2n columns, the unit vector after it.
    TArbeitsMatrix t(n, 2 * n);
    for (int i = 0; i < n; ++i) {
        const TVektorRN& zeile = m[idx(i)];
        std::copy_n(zeile.begin(), std::min(zeile.size(), idx(2 * n)), t.zeile(i));
        t(i, n + i) = 1;
    }
    // Only the right half and the diagonal are read (a demonstration shows
    // every column).
    if (!demo)
        t.linkeSpaltenVerbergen(n);
    gaussJordan(t);
    if (!errortext.empty()) {
        inverseBestimmen = false;
        return {};
    }
    if (demo) {
        t.nach(ausgabeMatrix);
        schritt = 6;
        warteAufWeiter();
    }
    inverseBestimmen = false;
    // A diagonal element that stayed zero (a determinant that is tiny only
    // in its rounding) leaves no inverse.
    for (int i = 0; i < n; ++i)
        if (t(i, i) != 1)
            return {};
    TMatrix e(idx(n));
    for (int i = 0; i < n; ++i)
        e[idx(i)].assign(t.zeile(i) + n, t.zeile(i) + 2 * n);
    return e;
}
