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
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "core/Utils.h"
#include "core/nullRegel.h"
#include "linalg2d/arbeitsMatrix.h"
#include "linalg2d/exakteMatrix.h"

namespace {

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// The Laplace expansion along the first row, each minor computed once: a
// minor of the expansion is fixed by the set of its columns (its rows are
// the last ones), so the determinants of all column sets are built from the
// smaller ones upwards. Every term and every sum is formed exactly as the
// plain recursion forms it, so the result is the same to the last bit;
// only the repetitions of the n! terms are saved. `minoren` holds 2^n
// values, indexed by the bit mask of the columns.

// The next larger set of as many columns (Gosper's rule).
std::uint32_t naechsteMenge(std::uint32_t x)
{
    const std::uint32_t c = x & (~x + 1);
    const std::uint32_t r = x + c;
    return (((r ^ x) >> 2) >> std::countr_zero(x)) | r;
}

// One term of a column set's expansion: the element of the set's first row
// in column `spalte` times the minor of the set without that column.
template <class Index>
struct SpaltenTerm {
    Index spalte;
    Index minor;
};

// Appends the sets of columns out of n from `menge` on, of its size (in
// Gosper's order, at most `hoechstens` of them), with their terms, column
// by column from the lowest up, to `mengen` and `terme`; returns the next
// set.
template <class Index>
std::uint32_t mengenMitTermen(int n, std::uint32_t menge, std::size_t hoechstens, std::vector<Index>& mengen,
                              std::vector<SpaltenTerm<Index>>& terme)
{
    const std::uint32_t grenze = std::uint32_t{1} << n;
    for (; menge < grenze && hoechstens > 0; menge = naechsteMenge(menge), --hoechstens) {
        mengen.push_back(static_cast<Index>(menge));
        for (std::uint32_t rest = menge; rest != 0; rest &= rest - 1) {
            const std::uint32_t bit = rest & (~rest + 1);
            terme.push_back({static_cast<Index>(std::countr_zero(bit)), static_cast<Index>(menge ^ bit)});
        }
    }
    return menge;
}

// The sets of every size 3 ... n with their terms, for the tab's sizes made
// once: the expansion then walks the lists without searching for bits.
constexpr int groessteTafelOrdnung = 10;

struct SpaltenMengenTafel {
    std::vector<std::uint16_t> mengen;
    std::vector<SpaltenTerm<std::uint16_t>> terme;
    // Where the sets and the terms of size s begin (s = 3 ... n + 1).
    std::array<std::size_t, groessteTafelOrdnung + 2> mengenBeginn{};
    std::array<std::size_t, groessteTafelOrdnung + 2> termeBeginn{};
};

const SpaltenMengenTafel& spaltenMengenTafel(int n)
{
    static const std::array<SpaltenMengenTafel, groessteTafelOrdnung + 1> tafeln = [] {
        std::array<SpaltenMengenTafel, groessteTafelOrdnung + 1> t;
        for (int k = 3; k <= groessteTafelOrdnung; ++k)
            for (int s = 3; s <= k + 1; ++s) {
                t[idx(k)].mengenBeginn[idx(s)] = t[idx(k)].mengen.size();
                t[idx(k)].termeBeginn[idx(s)] = t[idx(k)].terme.size();
                if (s <= k)
                    mengenMitTermen(k, (std::uint32_t{1} << s) - 1, std::size_t(-1), t[idx(k)].mengen,
                                    t[idx(k)].terme);
            }
        return t;
    }();
    return tafeln[idx(n)];
}

// The zero rule of the expansion's values (core/nullRegel.h): a
// determinant or minor of the rows from ersteZeile on counts as zero below
// the rounding that the product of these rows' lengths (Hadamard's bound on
// every term) and the expansion's steps can produce, at every scale.
long double nullGrenze(const TMatrix& m, std::size_t ersteZeile)
{
    long double produkt = 1;
    for (std::size_t i = ersteZeile; i < m.size(); ++i) {
        long double quadrate = 0;
        for (long double x : m[i])
            quadrate += x * x;
        produkt *= std::sqrt(quadrate);
    }
    const long double s = static_cast<long double>(m.size() - ersteZeile);
    return nullRegel::schranke(produkt, s * s + 2);
}

long double nullBereinigt(long double x, long double grenze)
{
    return std::fabs(x) <= grenze ? 0.0L : x;
}

// The bounds for the minors of each size s (index s) of the expansion: a
// minor of size s is formed from the last s rows.
struct NullGrenzen {
    std::array<long double, 64> grenze{};
    // The same rounded to double (see nullBereinigtSchnell).
    std::array<std::uint64_t, 64> grenzeDouble{};
    // A minor that was not 0 has been set to 0 by the rule (see
    // verfeinert).
    mutable bool genullt = false;
};

NullGrenzen nullGrenzen(const TMatrix& m)
{
    NullGrenzen g;
    const std::size_t n = std::min(m.size(), g.grenze.size() - 1);
    for (std::size_t s = 1; s <= n; ++s) {
        g.grenze[s] = nullGrenze(m, m.size() - s);
        g.grenzeDouble[s] = std::bit_cast<std::uint64_t>(static_cast<double>(g.grenze[s]));
    }
    return g;
}

// The zero rule in the expansion. Its comparison in 80 bits costs more than
// the rest of a minor's bookkeeping; rounded to double, the value is beyond
// the bound rounded to double only when it was beyond the bound already
// (rounding keeps the order), so only the few smaller values take the exact
// comparison. Infinite and NaN values round to themselves and are kept, as
// the exact comparison keeps them.
long double nullBereinigtSchnell(long double x, const NullGrenzen& g, int s)
{
    const auto betrag = std::bit_cast<std::uint64_t>(static_cast<double>(x)) & ~(std::uint64_t{1} << 63);
    if (betrag > g.grenzeDouble[idx(s)])
        return x;
    const long double y = nullBereinigt(x, g.grenze[idx(s)]);
    if (y == 0 && x != 0)
        g.genullt = true;
    return y;
}

std::int64_t nullBereinigtSchnell(std::int64_t x, const NullGrenzen&, int)
{
    return x;
}

// The minors of the sets `mengen` of s columns from those of s - 1 columns,
// `zeile` being the first row of the size s minors. Each sum starts at 0
// and takes the terms from the lowest column up, alternately adding and
// subtracting, as in the plain expansion; four sets at a time, whose sums
// are independent, so their chains of additions overlap.
template <class Zahl, class Index>
void minorenAusTermen(const Zahl* zeile, Zahl* minoren, const Index* mengen, const SpaltenTerm<Index>* t,
                      std::size_t anzahl, int s, const NullGrenzen& grenzen)
{
    auto term = [&](const SpaltenTerm<Index>& x) { return zeile[x.spalte] * minoren[x.minor]; };
    const auto breite = idx(s);
    std::size_t k = 0;
    for (; k + 4 <= anzahl; k += 4, t += 4 * breite) {
        const SpaltenTerm<Index>* t0 = t;
        const SpaltenTerm<Index>* t1 = t0 + breite;
        const SpaltenTerm<Index>* t2 = t1 + breite;
        const SpaltenTerm<Index>* t3 = t2 + breite;
        Zahl s0 = Zahl{0} + term(t0[0]);
        Zahl s1 = Zahl{0} + term(t1[0]);
        Zahl s2 = Zahl{0} + term(t2[0]);
        Zahl s3 = Zahl{0} + term(t3[0]);
        std::size_t i = 1;
        for (; i + 1 < breite; i += 2) {
            s0 = s0 - term(t0[i]);
            s1 = s1 - term(t1[i]);
            s2 = s2 - term(t2[i]);
            s3 = s3 - term(t3[i]);
            s0 = s0 + term(t0[i + 1]);
            s1 = s1 + term(t1[i + 1]);
            s2 = s2 + term(t2[i + 1]);
            s3 = s3 + term(t3[i + 1]);
        }
        if (i < breite) {
            s0 = s0 - term(t0[i]);
            s1 = s1 - term(t1[i]);
            s2 = s2 - term(t2[i]);
            s3 = s3 - term(t3[i]);
        }
        minoren[mengen[k]] = nullBereinigtSchnell(s0, grenzen, s);
        minoren[mengen[k + 1]] = nullBereinigtSchnell(s1, grenzen, s);
        minoren[mengen[k + 2]] = nullBereinigtSchnell(s2, grenzen, s);
        minoren[mengen[k + 3]] = nullBereinigtSchnell(s3, grenzen, s);
    }
    for (; k < anzahl; ++k, t += breite) {
        Zahl summe = Zahl{0} + term(t[0]);
        for (std::size_t i = 1; i < breite; ++i)
            summe = i % 2 == 0 ? summe + term(t[i]) : summe - term(t[i]);
        minoren[mengen[k]] = nullBereinigtSchnell(summe, grenzen, s);
    }
}

// The expansion of the n x n matrix whose rows are `zeilen`: the minors of
// the last two rows directly, then those of each larger size.
template <class Zahl>
Zahl ueberSpaltenMengen(int n, const Zahl* const* zeilen, Zahl* minoren, const NullGrenzen& grenzen)
{
    {
        const Zahl* zeile = zeilen[n - 2];
        const Zahl* unten = zeilen[n - 1];
        for (int c0 = 0; c0 < n; ++c0)
            for (int c1 = c0 + 1; c1 < n; ++c1)
                minoren[(std::uint32_t{1} << c0) | (std::uint32_t{1} << c1)] =
                    nullBereinigtSchnell(zeile[c0] * unten[c1] - unten[c0] * zeile[c1], grenzen, 2);
    }
    if (n <= groessteTafelOrdnung) {
        const SpaltenMengenTafel& tafel = spaltenMengenTafel(n);
        for (int s = 3; s <= n; ++s) {
            const std::size_t beginn = tafel.mengenBeginn[idx(s)];
            minorenAusTermen(zeilen[n - s], minoren, tafel.mengen.data() + beginn,
                             tafel.terme.data() + tafel.termeBeginn[idx(s)], tafel.mengenBeginn[idx(s + 1)] - beginn,
                             s, grenzen);
        }
    } else {
        // Larger sizes: the lists made on the way, a block of sets at a time.
        std::vector<std::uint32_t> mengen;
        std::vector<SpaltenTerm<std::uint32_t>> terme;
        for (int s = 3; s <= n; ++s)
            for (std::uint32_t menge = (std::uint32_t{1} << s) - 1; menge < (std::uint32_t{1} << n);) {
                mengen.clear();
                terme.clear();
                menge = mengenMitTermen(n, menge, 256, mengen, terme);
                minorenAusTermen(zeilen[n - s], minoren, mengen.data(), terme.data(), mengen.size(), s, grenzen);
            }
    }
    return minoren[(std::uint32_t{1} << n) - 1];
}

// Beyond this size the 2^n minors no longer fit; the plain expansion with
// its n! terms could not be computed either.
constexpr int groessteLaplaceOrdnung = 20;

long double laplaceUeberSpaltenMengen(const TMatrix& m, long double* minoren, bool& genullt)
{
    const int n = static_cast<int>(m.size());
    std::array<const long double*, groessteLaplaceOrdnung> zeilen;
    for (int i = 0; i < n; ++i)
        zeilen[idx(i)] = m[idx(i)].data();
    const NullGrenzen grenzen = nullGrenzen(m);
    const long double det = ueberSpaltenMengen(n, zeilen.data(), minoren, grenzen);
    genullt = grenzen.genullt;
    return det;
}

// ---- the determinant of inexact data where the expansion loses digits ----
// The expansion's zero rule measures every minor against the product of its
// rows' lengths, and its sums cancel where the terms are far larger than
// the determinant: with elements of mixed size (sqrt(2)*10^9 beside 1 and
// 1 + 10^(-9)) that bound lies far above the sum of the terms the
// determinant is made of, and the digits of a small determinant are lost.
// Where that can have happened, the determinant is computed exactly from
// the values the data stand for (typed elements their exact values, the
// others their 80-bit values) and rounded once; it is zero when it lies
// within the rounding of the terms that hold an inexact element
// (core/nullRegel.h), at every scale.

// Up to this size the sums of the terms are formed over the 2^n column
// sets; beyond it the expansion's value stands.
constexpr int groessteVerfeinerteOrdnung = 12;

// The sum of the moduli of the determinant's n! terms (the permanent of
// |m|), and the same over the terms with an element that has no exact
// value, over the column sets as in the expansion: sums of non-negative
// numbers, without cancellation.
struct TermSummen {
    long double alle = 0;
    long double ungenau = 0;
};

TermSummen termSummen(const TMatrix& m)
{
    const std::size_t n = m.size();
    std::array<long double, groessteVerfeinerteOrdnung * groessteVerfeinerteOrdnung> betrag;
    std::array<long double, groessteVerfeinerteOrdnung * groessteVerfeinerteOrdnung> exakt;
    bool irgendeinExakt = false;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            betrag[i * n + j] = std::fabs(m[i][j]);
            const bool e = m[i].exakt && exakteMatrix::wert(m[i], j);
            exakt[i * n + j] = e ? betrag[i * n + j] : 0.0L;
            irgendeinExakt = irgendeinExakt || e;
        }
    const std::uint32_t alle = (std::uint32_t{1} << n) - 1;
    std::vector<long double> p(std::size_t{alle} + 1);
    std::vector<long double> q(irgendeinExakt ? std::size_t{alle} + 1 : 0);
    p[0] = 1;
    if (irgendeinExakt)
        q[0] = 1;
    // The sum over the set's first row: each element times the sum of the
    // set without its column.
    auto summeUeberZeile = [](const long double* zeile, const std::vector<long double>& kleiner,
                              std::uint32_t menge) {
        long double summe = 0;
        for (std::uint32_t rest = menge; rest != 0; rest &= rest - 1) {
            const std::uint32_t bit = rest & (~rest + 1);
            summe += zeile[std::countr_zero(bit)] * kleiner[menge ^ bit];
        }
        return summe;
    };
    for (std::uint32_t menge = 1; menge <= alle; ++menge) {
        const std::size_t zeile = n - static_cast<std::size_t>(std::popcount(menge));
        p[menge] = summeUeberZeile(betrag.data() + zeile * n, p, menge);
        if (irgendeinExakt)
            q[menge] = summeUeberZeile(exakt.data() + zeile * n, q, menge);
    }
    return {p[alle], irgendeinExakt ? std::max(0.0L, p[alle] - q[alle]) : p[alle]};
}

// The expansion's value det of the inexact m (or the 2 x 2 formula's) may
// have lost digits: the expansion set a non-zero minor to 0 (genullt), det
// is 0, or the terms are more than 2^20 times det (their rounding may then
// reach the shown digits). summen holds the sums of the terms then.
// det lies far above the sum of the terms of m's determinant: that sum is
// at most the product of the rows' (and of the columns') sums of moduli.
bool weitUeberDenTermen(const TMatrix& m, long double det)
{
    const std::size_t n = m.size();
    long double zeilen = 1;
    long double spalten = 1;
    for (std::size_t i = 0; i < n; ++i) {
        long double z = 0;
        long double s = 0;
        for (std::size_t j = 0; j < n; ++j) {
            z += std::fabs(m[i][j]);
            s += std::fabs(m[j][i]);
        }
        zeilen *= z;
        spalten *= s;
    }
    return std::fabs(det) * 0x1p20L >= std::min(zeilen, spalten);
}

bool verfeinerungNoetig(const TMatrix& m, long double det, bool genullt, TermSummen& summen)
{
    const std::size_t n = m.size();
    if (n < 2 || n > static_cast<std::size_t>(groessteVerfeinerteOrdnung) || !std::isfinite(det))
        return false;
    // Where det is far above the terms, the sums over the column sets are
    // not needed.
    if (!genullt && det != 0 && weitUeberDenTermen(m, det))
        return false;
    summen = termSummen(m);
    if (!std::isfinite(summen.alle) || !(summen.alle > 0))
        return false;
    return genullt || det == 0 || std::fabs(det) * 0x1p20L < summen.alle;
}

// ---- larger matrices: an elimination that carries its rounding ----
// Beyond 12 rows the sums over the column sets cost too much. An
// elimination with partial pivoting follows the size of every element
// instead (its own modulus at the start, then the element's size plus |f|
// times the pivot row's element's size at each step, the moduli of the
// terms it is made of): a pivot carries the rounding of its size
// (core/nullRegel.h), and the determinant, the product of the pivots, the
// rounding of the pivots' product.
struct EliminationsBefund {
    // Every value and size stayed finite.
    bool gueltig = false;
    // The product of the pivots in 80 bits.
    long double det = 0;
    // The bound of the rounding det carries.
    long double grenze = 0;
    // The rounding may reach det's shown digits: the sizes of the pivots
    // exceed their values more than 2^20 times between them (as the terms
    // of a smaller determinant its value, see verfeinerungNoetig), or det
    // is 0.
    bool ausgeloescht = false;
};

EliminationsBefund eliminationMitGroessen(const TMatrix& m)
{
    const std::size_t n = m.size();
    EliminationsBefund b;
    std::vector<long double> a(n * n);
    std::vector<long double> g(n * n);
    for (std::size_t i = 0; i < n; ++i) {
        if (m[i].size() < n)
            return b;
        for (std::size_t j = 0; j < n; ++j) {
            a[i * n + j] = m[i][j];
            g[i * n + j] = std::fabs(m[i][j]);
        }
    }
    const long double schritte = static_cast<long double>(n * n) + 2;
    long double d = 1;
    // The bound of the product of the pivots so far: with a pivot u of
    // rounding e it grows to grenze * (|u| + e) + |product| * e.
    long double grenze = 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i * n + k]) > std::fabs(a[p * n + k]))
                p = i;
        if (p != k) {
            std::swap_ranges(a.begin() + static_cast<std::ptrdiff_t>(p * n),
                             a.begin() + static_cast<std::ptrdiff_t>(p * n + n),
                             a.begin() + static_cast<std::ptrdiff_t>(k * n));
            std::swap_ranges(g.begin() + static_cast<std::ptrdiff_t>(p * n),
                             g.begin() + static_cast<std::ptrdiff_t>(p * n + n),
                             g.begin() + static_cast<std::ptrdiff_t>(k * n));
            d = -d;
        }
        const long double u = a[k * n + k];
        const long double e = nullRegel::schranke(g[k * n + k], schritte);
        grenze = grenze * (std::fabs(u) + e) + std::fabs(d) * e;
        d *= u;
        // A pivot column of zeros leaves nothing to eliminate.
        if (u == 0)
            continue;
        for (std::size_t i = k + 1; i < n; ++i) {
            const long double f = a[i * n + k] / u;
            if (f == 0)
                continue;
            const long double bf = std::fabs(f);
            for (std::size_t j = k + 1; j < n; ++j) {
                a[i * n + j] -= f * a[k * n + j];
                g[i * n + j] += bf * g[k * n + j];
            }
        }
    }
    b.gueltig = std::isfinite(d) && std::isfinite(grenze);
    b.det = d;
    b.grenze = grenze;
    b.ausgeloescht = d == 0 || grenze > std::fabs(d) * nullRegel::schranke(0x1p20L, schritte);
    return b;
}

// The largest order whose determinant is computed exactly where an
// elimination cancels (a 64 x 64 matrix of 80-bit values takes well under a
// second on the rationals).
constexpr int groessteExakteOrdnung = 64;

// The determinant of the inexact square m beyond 12 rows, det being the
// value of the expansion (or of the plain elimination) and genullt telling
// whether its zero rule set a minor to 0. Where det is far above the terms,
// it stands. Else the elimination above decides: where its rounding stays
// far below its value, that value stands (and det where it agrees with it
// within that rounding); where it does not, the determinant is computed
// exactly from the values the data stand for and rounded once, and is 0
// within the elimination's bound. noetig tells whether it was.
long double verfeinertGross(const TMatrix& m, long double det, bool genullt, bool& noetig)
{
    noetig = false;
    if (!std::isfinite(det))
        return det;
    if (!genullt && det != 0 && weitUeberDenTermen(m, det))
        return det;
    const EliminationsBefund b = eliminationMitGroessen(m);
    if (!b.gueltig)
        return det;
    if (!b.ausgeloescht)
        return std::fabs(det - b.det) <= b.grenze ? det : b.det;
    // Beyond the exact computation's reach within a second: the
    // elimination's value, 0 within its bound.
    if (m.size() > static_cast<std::size_t>(groessteExakteOrdnung))
        return std::fabs(b.det) <= b.grenze ? 0.0L : b.det;
    noetig = true;
    const std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::datenWerte(m);
    if (!q)
        return det;
    const long double genau = ::gerundet(exakteMatrix::determinante(*q));
    return std::fabs(genau) <= b.grenze ? 0.0L : genau;
}

// det where it may have lost digits: the exact value described above.
// noetig tells whether it may have.
long double verfeinert(const TMatrix& m, long double det, bool genullt, bool& noetig)
{
    if (m.size() > static_cast<std::size_t>(groessteVerfeinerteOrdnung))
        return verfeinertGross(m, det, genullt, noetig);
    TermSummen summen;
    noetig = verfeinerungNoetig(m, det, genullt, summen);
    if (!noetig)
        return det;
    const std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::datenWerte(m);
    if (!q)
        return det;
    const long double genau = ::gerundet(exakteMatrix::determinante(*q));
    const long double schritte = static_cast<long double>(m.size() * m.size()) + 2;
    return nullRegel::istNull(genau, summen.ungenau, schritte) ? 0.0L : genau;
}

// The expansion's value of the inexact square m (2 ... 20 rows) before the
// refinement, and whether its zero rule set a non-zero minor to 0.
long double entwicklung(const TMatrix& m, bool& genullt)
{
    const std::size_t n = m.size();
    genullt = false;
    if (n == 2) {
        const long double d = m[0][0] * m[1][1] - m[1][0] * m[0][1];
        const long double bereinigt = nullBereinigt(d, nullGrenze(m, 0));
        genullt = bereinigt == 0 && d != 0;
        return bereinigt;
    }
    if (n <= 10) {
        std::array<long double, 1024> minoren;
        return laplaceUeberSpaltenMengen(m, minoren.data(), genullt);
    }
    std::vector<long double> minoren(std::size_t{1} << n);
    return laplaceUeberSpaltenMengen(m, minoren.data(), genullt);
}

// The same expansion for a matrix of whole numbers, in 64-bit integers.
// Every minor, term and partial sum of the expansion is a whole number, and
// its size is at most the product of the Euclidean lengths of the rows it
// involves (Hadamard's inequality; a sum of some of a minor's terms is, up
// to its sign, the determinant of the minor whose first row has the other
// elements set to 0). When the
// product over all rows stays below 2^60, each of these numbers is exact in
// the 80-bit arithmetic (64-bit mantissa) as well as in the integers; the
// integers take no zero rule (nullBereinigtSchnell keeps every integer: an
// exact value is 0 only when it is), so the value is the exact determinant.
// False when the matrix is not of that kind.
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
    std::array<const std::int64_t*, groessteGanzzahlOrdnung> zeilen;
    for (int i = 0; i < n; ++i)
        zeilen[idx(i)] = a.data() + idx(i * n);
    det = static_cast<long double>(ueberSpaltenMengen(n, zeilen.data(), minoren, NullGrenzen{}));
    return true;
}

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

// Two powers of one matrix agree: every element within the rounding of the
// powers against the size of its column in either (core/nullRegel.h), with
// no absolute bound, so that elements of 10^(-17) that double with each
// power are no agreement. Infinite or NaN elements agree with nothing.
bool potenzenGleich(const TMatrix& a, const TMatrix& b)
{
    const std::size_t n = a.size();
    if (b.size() != n || n == 0 || a[0].size() != b[0].size())
        return false;
    const long double schritte = static_cast<long double>(n * n) + 2;
    for (std::size_t j = 0; j < a[0].size(); ++j) {
        long double groesseA = 0;
        long double groesseB = 0;
        for (std::size_t i = 0; i < n; ++i) {
            groesseA += std::fabs(a[i][j]);
            groesseB += std::fabs(b[i][j]);
        }
        const long double groesse = std::max(groesseA, groesseB);
        if (!std::isfinite(groesse))
            return false;
        for (std::size_t i = 0; i < n; ++i)
            if (!nullRegel::istNull(a[i][j] - b[i][j], groesse, schritte))
                return false;
    }
    return true;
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
        return "Es wird das Skalarprodukt aus dem " + z + ". Zeilenvektor der 1. Matrix und dem " +
               floatToDezimalStr(static_cast<long double>(spalte)) + ". Spaltenvektor der 2. Matrix gebildet: " +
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
    // Typed elements exactly; others within the rounding of the two values
    // (core/nullRegel.h), with no absolute bound.
    for (std::size_t i = 0; i < m1.size(); ++i)
        for (std::size_t j = 0; j < m1[0].size(); ++j) {
            const std::optional<mpq_class> q1 = exakteMatrix::wert(m1[i], j);
            const std::optional<mpq_class> q2 = q1 ? exakteMatrix::wert(m2[i], j) : std::nullopt;
            if (q2 ? *q1 != *q2
                   : !nullRegel::istNull(m1[i][j] - m2[i][j], std::fabs(m1[i][j]) + std::fabs(m2[i][j]), 2))
                return false;
        }
    return true;
}

long long TMatrizenRechnung::gemeinsamePeriode(std::size_t n)
{
    long long l = 1;
    for (long long k = 2; k <= static_cast<long long>(std::min<std::size_t>(n, 40)); ++k)
        l = l / std::gcd(l, k) * k;
    return l;
}

TMatrix TMatrizenRechnung::potenzGrenzwert(const TMatrix& m)
{
    if (m.empty())
        return {};
    const bool merkeDemo = demo;
    demo = false;
    // m^L by squaring (L fits in 63 bits).
    TMatrix p;
    TMatrix basis = m;
    for (long long l = gemeinsamePeriode(m.size()); l > 0; l >>= 1) {
        if (l & 1)
            p = p.empty() ? basis : multiplikation(p, basis);
        if (l > 1)
            basis = multiplikation(basis, basis);
    }
    // A class whose second largest eigenvalue has the modulus 1 - e needs
    // about log2(40 / e) squarings.
    TMatrix q;
    bool fest = false;
    for (int i = 0; i < 200 && !fest; ++i) {
        q = multiplikation(p, p);
        fest = potenzenGleich(q, p);
        p = q;
    }
    demo = merkeDemo;
    if (!fest)
        return {};
    return p;
}

TMatrix TMatrizenRechnung::limes(const TMatrix& m)
{
    // A transition matrix of typed probabilities: the limit exactly.
    TMatrix g;
    int klassen = 0;
    switch (exakteGrenzMatrix(m, g, klassen)) {
    case TExakteGrenze::periodisch:
        errortext = keinLimes;
        return {};
    case TExakteGrenze::konvergent:
        return g;
    case TExakteGrenze::nichtExakt:
        break;
    }
    TMatrix q = potenzGrenzwert(m);
    // Periods (0 1; 1 0), growth (2 0; 0 1): m times the limit of m^(L*j)
    // is not that limit.
    if (q.empty() || !potenzenGleich(multiplikation(m, q), q)) {
        errortext = keinLimes;
        return {};
    }
    // An element is 0 when it lies within the rounding of the powers: the
    // size of its column is that of the limit's column or of m's, whichever
    // is larger (the powers of a transition matrix keep its column sums 1;
    // those of (0,5 0; 0 0,5) fade below any rounding of its elements).
    const std::size_t n = q.size();
    const long double schritte = static_cast<long double>(n * n) + 2;
    for (std::size_t j = 0; j < n; ++j) {
        long double groesse = 0;
        long double daten = 0;
        for (std::size_t i = 0; i < n; ++i) {
            groesse += std::fabs(q[i][j]);
            daten += std::fabs(m[i][j]);
        }
        groesse = std::max(groesse, daten);
        for (std::size_t i = 0; i < n; ++i)
            if (nullRegel::istNull(q[i][j], groesse, schritte))
                q[i][j] = 0;
    }
    return q;
}

// ---------------------------------------------------------------------------
// Determinant, cofactors, adjugate, inverse

long double TMatrizenRechnung::determinante(const TMatrix& m) const
{
    const int n = static_cast<int>(m.size());
    if (n == 0)
        return 0;
    long double det = 0;
    // Whole numbers within the integer bound: the expansion in integers is
    // the exact value, and cheaper than the rationals.
    if (n >= 2 && n <= 10 && exakteMatrix::wieGerundet(m)) {
        std::array<std::int64_t, 1024> ganz;
        if (ganzzahligUeberSpaltenMengen(m, ganz.data(), det)) {
            // The exact value, for the solvers' question whether the
            // terms cancel (ausgeloescht).
            ausloeschungMerken(m, det, false, nullptr);
            return det;
        }
    }
    if (exakteMatrix::determinante(m, det))
        return det;
    if (n == 1)
        return nullBereinigt(m[0][0], nullGrenze(m, 0));
    if (n > groessteLaplaceOrdnung) {
        // The plain elimination's value, checked as above.
        bool noetig = false;
        const long double eliminiert = determinanteDurchElimination(m);
        const long double d = verfeinertGross(m, eliminiert, false, noetig);
        ausloeschungMerken(m, eliminiert, false, &noetig);
        return d;
    }
    bool genullt = false;
    bool noetig = false;
    const long double entwickelt = entwicklung(m, genullt);
    const long double d = verfeinert(m, entwickelt, genullt, noetig);
    ausloeschungMerken(m, entwickelt, genullt, &noetig);
    return d;
}

bool TMatrizenRechnung::regulaer(const TMatrix& m) const
{
    return !m.empty() && determinante(m) != 0;
}

bool TMatrizenRechnung::ausgeloescht(const TMatrix& m) const
{
    const std::size_t n = m.size();
    if (n < 2 || m[0].size() != n || exakteMatrix::alleExakt(m))
        return false;
    for (const TVektorRN& zeile : m)
        if (zeile.size() != n)
            return false;
    TermSummen summen;
    if (!ausloeschungGemerkt(m)) {
        bool genullt = false;
        const long double d = n > static_cast<std::size_t>(groessteLaplaceOrdnung) ? determinanteDurchElimination(m)
                                                                                    : entwicklung(m, genullt);
        ausloeschungMerken(m, d, genullt, nullptr);
    }
    TAusloeschungsMerker& a = ausloeschungsMerker;
    if (!a.bekannt) {
        // Asked of regular matrices only: whether the data cancel.
        if (n > static_cast<std::size_t>(groessteVerfeinerteOrdnung))
            verfeinertGross(m, a.det, a.genullt, a.ausgeloescht);
        else
            a.ausgeloescht = verfeinerungNoetig(m, a.det, a.genullt, summen);
        a.bekannt = true;
    }
    return a.ausgeloescht;
}

void TMatrizenRechnung::ausloeschungMerken(const TMatrix& m, long double det, bool genullt,
                                          const bool* ausgeloescht) const
{
    TAusloeschungsMerker& a = ausloeschungsMerker;
    a.werte.clear();
    a.exakt.clear();
    for (const TVektorRN& zeile : m) {
        a.werte.insert(a.werte.end(), zeile.begin(), zeile.end());
        a.exakt.push_back(zeile.exakt.werte.get());
    }
    a.det = det;
    a.genullt = genullt;
    a.bekannt = ausgeloescht != nullptr;
    a.ausgeloescht = ausgeloescht != nullptr && *ausgeloescht;
}

bool TMatrizenRechnung::ausloeschungGemerkt(const TMatrix& m) const
{
    const TAusloeschungsMerker& a = ausloeschungsMerker;
    if (a.exakt.size() != m.size())
        return false;
    std::size_t k = 0;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (a.exakt[i] != m[i].exakt.werte.get() || k + m[i].size() > a.werte.size())
            return false;
        for (long double x : m[i]) {
            const long double y = a.werte[k++];
            if (!(x == y) || std::signbit(x) != std::signbit(y))
                return false;
        }
    }
    return k == a.werte.size();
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

bool TMatrizenRechnung::inverseElimination(const TMatrix& m, TMatrix& e)
{
    e.clear();
    const int n = static_cast<int>(m.size());
    if (n == 0 || !regulaer(m))
        return false;
    inverseBestimmen = true;
    // (m | E): each row of m continued to 2n columns, the unit vector after it.
    TArbeitsMatrix t(n, 2 * n);
    for (int i = 0; i < n; ++i) {
        const TVektorRN& zeile = m[idx(i)];
        std::copy_n(zeile.begin(), std::min(zeile.size(), idx(2 * n)), t.zeile(i));
        t(i, n + i) = 1;
    }
    t.ungenau = !exakteMatrix::alleExakt(m);
    // Only the right half and the diagonal are read (a demonstration shows
    // every column, on exact data computed exactly).
    if (!demo) {
        t.linkeSpaltenVerbergen(n);
    } else if (std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::alsBrueche(m)) {
        for (std::size_t i = 0; i < q->size(); ++i) {
            (*q)[i].resize(idx(n));
            for (std::size_t j = 0; j < idx(n); ++j)
                (*q)[i].push_back(mpq_class(i == j ? 1 : 0));
        }
        t.exaktSetzen(*q);
    }
    gaussJordan(t);
    if (!errortext.empty()) {
        inverseBestimmen = false;
        return false;
    }
    if (demo) {
        t.nachGeprueft(ausgabeMatrix, ausgabeGroessen);
        schritt = 6;
        warteAufWeiter();
    }
    inverseBestimmen = false;
    // A diagonal element that stayed zero (the elimination's rounding on a
    // regular matrix) leaves the inverse to the check.
    bool diagonal = true;
    for (int i = 0; i < n; ++i)
        diagonal = diagonal && t(i, i) == 1;
    if (diagonal) {
        e.resize(idx(n));
        for (int i = 0; i < n; ++i)
            e[idx(i)].assign(t.zeile(i) + n, t.zeile(i) + 2 * n);
    }
    return true;
}

TMatrix TMatrizenRechnung::inverseMatrix(const TMatrix& m)
{
    errortext.clear();
    TMatrix e;
    if (!inverseElimination(m, e))
        return {};
    return inverseGesichert(m, e);
}
