// TMatrizenRechnung: Gauss and Gauss-Jordan elimination, rank and the step
// texts of the demonstration.
//
// The school method: the pivot is the diagonal element; a row swap happens
// only when it is tiny (the first usable row below is taken); a row is
// replaced by a combination of the pivot row and itself. When the pivot
// column has no pivot, the column to its right is tried once (step 7).
//
// Row operation on pivot row p and row r, eliminating column e, with the
// plain quotient q = a / b (forward a = -p[e], b = r[e]; backward a = p[e],
// b = -r[e]):
//   plain mode        p + q*r
//   multiplier mode   faktor1*p + faktor2*r (demonstrations and Gauss-Jordan)
// In the multiplier mode whole-numbered elements give whole-numbered factors
// (through their least common multiple), so that the steps read like a hand
// calculation. Where the factors would leave the 64-bit integers, that one
// step is taken as in the plain mode (factors 1 and q): the values are far
// inside the range of the 80-bit numbers, and reporting an overflow there
// would refuse ordinary matrices of the tab's sizes. Where q leaves the
// range of the factors (a pivot far larger than the element below it, as
// after fraction-free steps on entries of 10^300), both modes take the
// reciprocal form r - (r[e]/p[e])*p, factors b/a and 1 (kehrwertNehmen): the
// same row up to the factor q. An overflow is reported when b/a is no
// normal number either or a new element leaves the range.
//
// Steps published in schritt (zeile1, zeile2 0-based unless said):
//   1 row swap                    pivot row, row swapped in
//   2 row operation, pivot column pivot row (= column), row replaced
//   3 upper triangular form reached
//   4 back elimination done; rows are divided next
//   5 Gauss-Jordan done while computing an inverse
//   6 done
//   7 row operation one column right of the pivot column:
//                                 that column (= 1-based pivot row), row replaced
//   8 zero rows are moved to the end

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/Utils.h"
#include "linalg2d/arbeitsMatrix.h"
#include "linalg2d/exakteMatrix.h"
#include "core/nullRegel.h"
#include "core/toleranz.h"
#include "platform/numbertext.h"

namespace {

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// Zeros are judged against the size g of their row (see TArbeitsMatrix).
// Exact data: absolutely (|x| <= 1e-19, a zero row within 1e-16) while g
// is at least 1, which keeps whole numbers and ordinary decimals as they
// are, and in proportion to g below, where the factors of a matrix with
// small elements make the rows small (0,05 times 0,05 times ...) and an
// absolute bound would take non-zero pivots for 0; the verdicts on such
// data are decided exactly, and the rule only shapes the steps. Inexact
// data: the relative rule at every scale, so that no rounding remainder
// becomes a pivot, each element against its own size
// (TArbeitsMatrix::elementGroessen), so that neither does a small element
// beside a large one become a remainder.
long double massstab(long double g)
{
    return g < 1 ? g : 1;
}

// The rounding steps an element of an elimination of a zeilen x spalten
// matrix has gone through.
long double schritte(int zeilen, int spalten)
{
    return static_cast<long double>(zeilen + spalten) + 2;
}

long double schritte(const TArbeitsMatrix& t)
{
    return schritte(t.zeilen(), t.spalten());
}

bool winzig(long double x, long double g)
{
    return std::fabs(x) <= 1e-19L * massstab(g);
}

bool winzig(const TArbeitsMatrix& t, long double x, long double g)
{
    if (t.ungenau)
        return TMatrizenRechnung::tableauNull(x, g, t.zeilen(), t.spalten());
    return winzig(x, g);
}

// Element (i, j) of t is zero: on exact values exactly; inexact data
// against the element's own size (TArbeitsMatrix::elementGroessen); else by
// the rule above against the size of its row.
bool nullBei(const TArbeitsMatrix& t, int i, int j)
{
    if (t.exakt())
        return t.genauNull(i, j);
    if (t.elementweise())
        return t.elementNull(i, j);
    return winzig(t, t(i, j), t.groesse(i));
}

// a and b agree within 1e-19, in proportion below 1.
bool winzigeDifferenz(long double d, long double a, long double b)
{
    return winzig(d, std::max(std::fabs(a), std::fabs(b)));
}

// The bound of a zero row.
long double nullZeilenGrenze(const TArbeitsMatrix& t, long double g)
{
    return t.ungenau ? nullRegel::schranke(g, schritte(t)) : toleranz::aufloesung * massstab(g);
}

// Every element of row i except the last is zero.
bool nullOhneLetzteSpalte(const TArbeitsMatrix& t, int i)
{
    if (t.exakt()) {
        for (int k = 0; k + 1 < t.spalten(); ++k)
            if (!t.genauNull(i, k))
                return false;
        return true;
    }
    if (t.elementweise()) {
        for (int k = 0; k + 1 < t.spalten(); ++k)
            if (!t.elementNull(i, k))
                return false;
        return true;
    }
    const long double grenze = nullZeilenGrenze(t, t.groesse(i));
    const long double* zeile = t.zeile(i);
    for (int k = 0; k + 1 < t.spalten(); ++k)
        if (!(std::fabs(zeile[k]) <= grenze))
            return false;
    return true;
}

// Every element of row i is zero.
bool istNullZeile(const TArbeitsMatrix& t, int i)
{
    if (t.exakt()) {
        for (int k = 0; k < t.spalten(); ++k)
            if (!t.genauNull(i, k))
                return false;
        return true;
    }
    if (t.elementweise()) {
        for (int k = 0; k < t.spalten(); ++k)
            if (!t.elementNull(i, k))
                return false;
        return true;
    }
    const long double grenze = nullZeilenGrenze(t, t.groesse(i));
    const long double* zeile = t.zeile(i);
    for (int k = 0; k < t.spalten(); ++k)
        if (!(std::fabs(zeile[k]) <= grenze))
            return false;
    return true;
}

// x is a whole number from 1 to 2147483647 (after taking its absolute value).
bool ganzeZahlImIntegerBereich(long double x, std::int32_t& ganz)
{
    // At 1 and above neighbouring 80-bit values lie more than 1e-19 apart,
    // so "equal within 1e-19 to its integer part" means equal.
    const long double b = std::fabs(x);
    if (!(b >= 1 && b <= 2147483647.0L))
        return false;
    // Through double: a whole number of this size is exact there, and the
    // conversion to an integer then needs no change of the x87 rounding
    // mode, which costs more than the rest of the elimination step.
    const double d = static_cast<double>(b);
    if (static_cast<long double>(d) != b)
        return false;
    ganz = static_cast<std::int32_t>(d);
    return static_cast<double>(ganz) == d;
}

// The greatest common divisor of two numbers from 1 to 2^31 - 1 (binary
// method: no divisions).
[[gnu::always_inline]] inline std::uint32_t ggT32(std::uint32_t a, std::uint32_t b)
{
    const int gemeinsam = std::countr_zero(a | b);
    a >>= std::countr_zero(a);
    b >>= std::countr_zero(b);
    // Both odd: the difference is even and not 0 until they agree; the
    // shift of the difference runs beside the minimum.
    while (a != b) {
        const std::uint32_t d = a > b ? a - b : b - a;
        a = a < b ? a : b;
        b = d >> std::countr_zero(d);
    }
    return a << gemeinsam;
}

// A row or column number in the text.
std::string nummer(int n)
{
    return floatToDezimalStr(static_cast<long double>(n));
}

constexpr long double int64Grenze = 9223372036854775807.0L;
constexpr long double quotientGrenze = 1.1E1000L;

}  // namespace

bool TMatrizenRechnung::tableauNull(long double x, long double groesse, int zeilen, int spalten)
{
    return nullRegel::istNull(x, groesse, schritte(zeilen, spalten));
}

std::vector<long double> TMatrizenRechnung::zeilenMaxima(const TMatrix& m)
{
    std::vector<long double> g;
    g.reserve(m.size());
    for (const TVektorRN& zeile : m) {
        long double groesste = 0;
        for (long double x : zeile)
            groesste = std::max(groesste, std::fabs(x));
        g.push_back(groesste);
    }
    return g;
}

// ---------------------------------------------------------------------------
// Factors and row operations

[[gnu::always_inline]] inline bool TMatrizenRechnung::eliminationsFaktor(long double a, long double b, long double& q)
{
    // b is never tiny here (|b| > 1e-19). In the multiplier mode the
    // quotient only serves the range check, unless it becomes a factor;
    // for a far inside the range and a finite b the check cannot fail. A
    // demonstration ended at the stop before the row operation leaves the
    // plain mode, which takes the quotient.
    const bool quotientNoetig = demo || !multiplikatorModus() || !(std::fabs(a * b) <= int64Grenze) ||
                                !(std::fabs(a) <= 1e900L && std::fabs(b) >= 1e-19L &&
                                  std::fabs(b) <= std::numeric_limits<long double>::max());
    q = 0;
    kehrwert = false;
    if (quotientNoetig) {
        q = a / b;
        if (!std::isfinite(q) || std::fabs(q) > quotientGrenze) {
            q = 0;
            return kehrwertNehmen(a, b);
        }
    }
    if (!multiplikatorModus())
        return true;
    std::int32_t ganzA = 0;
    std::int32_t ganzB = 0;
    if (!(std::fabs(a * b) <= int64Grenze)) {
        faktor1 = 1;
        faktor2 = q;
    } else if (winzigeDifferenz(b - a, a, b)) {
        faktor1 = 1;
        faktor2 = 1;
    } else if (winzigeDifferenz(b + a, a, b)) {
        faktor1 = 1;
        faktor2 = -1;
    } else if (ganzeZahlImIntegerBereich(a, ganzA) && ganzeZahlImIntegerBereich(b, ganzB)) {
        // L = lcm(|b|, |a|); L / |a| = |b| / gcd and L / |b| = |a| / gcd.
        const std::uint32_t g = ggT32(static_cast<std::uint32_t>(ganzA), static_cast<std::uint32_t>(ganzB));
        faktor1 = static_cast<long double>(static_cast<std::uint32_t>(ganzB) / g);
        if (b < 0)
            faktor1 = -faktor1;
        faktor2 = static_cast<long double>(static_cast<std::uint32_t>(ganzA) / g);
        if (a < 0)
            faktor2 = -faktor2;
    } else {
        faktor1 = b;
        faktor2 = a;
    }
    return true;
}

bool TMatrizenRechnung::kehrwertNehmen(long double a, long double b)
{
    const long double k = b / a;
    if (!std::isnormal(k)) {
        errortext = zahlbereichsUeberschreitung;
        return false;
    }
    faktor1 = k;
    faktor2 = 1;
    kehrwert = true;
    return true;
}

bool TMatrizenRechnung::faktorBestimmen(TArbeitsMatrix& t, int pivot, int ziel, int e, bool vorwaerts,
                                        long double& q)
{
    if (!t.exakt()) {
        const long double pe = t(pivot, e);
        const long double re = t(ziel, e);
        return vorwaerts ? eliminationsFaktor(-pe, re, q) : eliminationsFaktor(pe, -re, q);
    }
    // The same choice of factors as on 80-bit values, decided on the exact
    // elements: the factors are exact, and a step that leaves the 64-bit
    // range takes the exact quotient.
    const mpq_class a = vorwaerts ? mpq_class(-t.genauWert(pivot, e)) : t.genauWert(pivot, e);
    const mpq_class b = vorwaerts ? t.genauWert(ziel, e) : mpq_class(-t.genauWert(ziel, e));
    mpq_class& f1 = t.faktorGenau1;
    mpq_class& f2 = t.faktorGenau2;
    const mpq_class quotient = a / b;
    q = ::gerundet(quotient);
    kehrwert = false;
    if (!std::isfinite(q) || std::fabs(q) > quotientGrenze) {
        // The reciprocal form (kehrwertNehmen), its factor exact.
        q = 0;
        f1 = b / a;
        f2 = 1;
        faktor1 = ::gerundet(f1);
        faktor2 = 1;
        if (!std::isnormal(faktor1)) {
            errortext = zahlbereichsUeberschreitung;
            return false;
        }
        kehrwert = true;
        return true;
    }
    static const mpq_class int64Bereich(mpz_class("9223372036854775807"));
    static const mpz_class int32Bereich(2147483647);
    if (!multiplikatorModus() || abs(a * b) > int64Bereich) {
        f1 = 1;
        f2 = quotient;
    } else if (b == a) {
        f1 = 1;
        f2 = 1;
    } else if (b == -a) {
        f1 = 1;
        f2 = -1;
    } else if (a.get_den() == 1 && b.get_den() == 1 && abs(a.get_num()) <= int32Bereich &&
               abs(b.get_num()) <= int32Bereich) {
        mpz_class g;
        mpz_gcd(g.get_mpz_t(), a.get_num_mpz_t(), b.get_num_mpz_t());
        f1 = mpq_class(mpz_class(abs(b.get_num()) / g));
        if (sgn(b) < 0)
            f1 = -f1;
        f2 = mpq_class(mpz_class(abs(a.get_num()) / g));
        if (sgn(a) < 0)
            f2 = -f2;
    } else {
        f1 = b;
        f2 = a;
    }
    faktor1 = ::gerundet(f1);
    faktor2 = ::gerundet(f2);
    if (!std::isfinite(faktor1) || !std::isfinite(faktor2)) {
        errortext = zahlbereichsUeberschreitung;
        return false;
    }
    return true;
}

[[gnu::always_inline]] inline bool TMatrizenRechnung::zeileKombinieren(TArbeitsMatrix& t, int pivot, int ziel, int e,
                                                                      long double q)
{
    if (t.exakt())
        return zeileExaktKombinieren(t, pivot, ziel, e);
    const long double* p = t.zeile(pivot);
    long double* r = t.zeile(ziel);
    const int c = t.spalten();
    // The reciprocal form has its factors in either mode.
    const bool multiplikator = multiplikatorModus() || kehrwert;
    // The plain mode is the multiplier mode with the factors 1 and q (1*x is
    // x, also for a zero's sign).
    const long double f1 = multiplikator ? faktor1 : 1.0L;
    const long double f2 = multiplikator ? faktor2 : q;
    // When the sum of the new elements is finite, so is each of them; when
    // it is not (an element is not, or the sum itself overflowed), they are
    // checked one by one below.
    long double summe = 0;
    // The sizes of the new elements (inexact data) in the same pass.
    long double* gp = t.elementweise() ? t.elementGroesseZeile(pivot) : nullptr;
    long double* gr = t.elementweise() ? t.elementGroesseZeile(ziel) : nullptr;
    const long double b1 = std::fabs(f1);
    const long double b2 = std::fabs(f2);
    auto kombinieren = [&](int von, int bis) {
        if (gr != nullptr) {
            for (int k = von; k < bis; ++k) {
                const long double x = f1 * p[k] + f2 * r[k];
                r[k] = x;
                summe += x;
                gr[k] = b1 * gp[k] + b2 * gr[k];
            }
        } else if (multiplikator) {
            for (int k = von; k < bis; ++k) {
                const long double x = f1 * p[k] + f2 * r[k];
                r[k] = x;
                summe += x;
            }
        } else {
            for (int k = von; k < bis; ++k) {
                const long double x = p[k] + f2 * r[k];
                r[k] = x;
                summe += x;
            }
        }
    };
    const int links = t.verborgen();
    if (links > 0 && e < links && std::isfinite(f1) && std::isfinite(f2)) {
        // Outside both rows' ranges the left columns hold zeros on both
        // sides; finite factors make a zero of them again. Column e becomes
        // 0 below and is not computed when it ends the range.
        int& von = t.bereichVon(ziel);
        int& bis = t.bereichBis(ziel);
        von = std::min(von, t.bereichVon(pivot));
        bis = std::max(bis, t.bereichBis(pivot));
        int erste = von;
        int letzte = bis;
        if (erste == e)
            ++erste;
        else if (letzte == e)
            --letzte;
        kombinieren(erste, letzte + 1);
        kombinieren(links, c);
        if (von == e)
            ++von;
        if (bis == e)
            --bis;
    } else {
        kombinieren(0, c);
        if (links > 0) {
            t.bereichVon(ziel) = 0;
            t.bereichBis(ziel) = links - 1;
        }
    }
    // Zero by construction; rounding must not leave a remainder there.
    r[e] = 0;
    if (gr != nullptr)
        gr[e] = 0;
    t.groesse(ziel) = std::fabs(f1) * t.groesse(pivot) + std::fabs(f2) * t.groesse(ziel);
    if (!std::isfinite(summe))
        for (int k = 0; k < c; ++k)
            if (k != e && !(std::fabs(r[k]) <= std::numeric_limits<long double>::max())) {
                errortext = zahlbereichsUeberschreitung;
                return false;
            }
    return true;
}

bool TMatrizenRechnung::zeileExaktKombinieren(TArbeitsMatrix& t, int pivot, int ziel, int e)
{
    mpq_class& f1 = t.faktorGenau1;
    mpq_class& f2 = t.faktorGenau2;
    const int c = t.spalten();
    const mpq_class* p = t.genauZeile(pivot);
    mpq_class* r = t.genauZeile(ziel);
    if (multiplikatorModus()) {
        // The step text may have made two negative factors positive
        // (getLoesungsSchrittGauss); the row operation follows it.
        if (std::signbit(faktor1) != (sgn(f1) < 0) && std::signbit(faktor2) != (sgn(f2) < 0)) {
            f1 = -f1;
            f2 = -f2;
        }
    } else if (!kehrwert) {
        // The plain mode: 1 and the quotient -p[e]/r[e] (forward and
        // backward alike). The factors were chosen for the multiplier mode
        // where the demonstration was ended at the stop before this step.
        f1 = 1;
        f2 = -p[e] / r[e];
    }
    mpq_class produkt;
    for (int k = 0; k < c; ++k) {
        r[k] *= f2;
        if (sgn(p[k]) != 0) {
            produkt = f1 * p[k];
            r[k] += produkt;
        }
    }
    r[e] = 0;
    t.zeileRunden(ziel);
    t.groesse(ziel) = std::fabs(::gerundet(f1)) * t.groesse(pivot) + std::fabs(::gerundet(f2)) * t.groesse(ziel);
    for (int k = 0; k < c; ++k)
        if (!std::isfinite(t(ziel, k))) {
            errortext = zahlbereichsUeberschreitung;
            return false;
        }
    return true;
}

[[gnu::always_inline]] inline void TMatrizenRechnung::zeilenSchrittZeigen(const TArbeitsMatrix& t, int schrittArt,
                                                                          int z1, int z2)
{
    zeile1 = z1;
    zeile2 = z2;
    // Without a stop nothing can change the factors before the row
    // operation reads them.
    if (demo)
        stoppMitMatrix(t, schrittArt);
}

void TMatrizenRechnung::stoppMitMatrix(const TArbeitsMatrix& t, int schrittArt)
{
    t.nachGeprueft(ausgabeMatrix, ausgabeGroessen);
    schritt = schrittArt;
    warteAufWeiter();
}

int TMatrizenRechnung::pivotZeileSuchen(const TArbeitsMatrix& m, int zeile, int spalte) const
{
    for (int j = zeile + 1; j < m.zeilen(); ++j)
        if (!nullBei(m, j, spalte))
            return j;
    return 0;
}

bool TMatrizenRechnung::nullZeilenNichtAmEnde(const TArbeitsMatrix& m) const
{
    const int n = m.zeilen();
    int nullZeilen = 0;
    int erste = -1;
    for (int i = 0; i < n; ++i)
        if (nullOhneLetzteSpalte(m, i)) {
            if (erste < 0)
                erste = i;
            ++nullZeilen;
        }
    return nullZeilen > 0 && erste < n - nullZeilen;
}

void TMatrizenRechnung::nullZeilenAnsEnde(TArbeitsMatrix& t)
{
    if (!nullZeilenNichtAmEnde(t))
        return;
    if (demo)
        stoppMitMatrix(t, 8);
    t.stabilTeilen([&t](int i) { return !nullOhneLetzteSpalte(t, i); });
}

// ---------------------------------------------------------------------------
// Eliminations

// While the matrix is whole-numbered and every product and sum stays below
// 2^63, the 80-bit arithmetic of the multiplier mode is exact: the integer
// arithmetic gives the same values and the same decisions (a whole number is
// tiny only when it is 0; |a*b| passes the 64-bit bound exactly when the
// exact product does). The left block is hidden, so the sign of its zeros
// does not count; the right block's zeros keep their sign in a mask (-0
// only from -0 + -0, a product's sign from its factors). The integer steps
// end before the first step that leaves the integers (the factor q of the
// plain branch) or overflows; the 80-bit elimination redoes that step.
void TMatrizenRechnung::ganzzahligerAnfang(TArbeitsMatrix& t, int& anfangK, int& anfangJ)
{
    const int n = t.zeilen();
    const int c = t.spalten();
    const int links = t.verborgen();
    anfangK = 0;
    anfangJ = 1;
    constexpr int groesste = 200;
    // Below 5 rows the conversions cost more than the integer steps save.
    if (n * c > groesste || c - links > 64 || n < 5)
        return;
    std::array<std::int64_t, groesste> a;
    std::array<std::uint64_t, 64> negativeNullen{};
    auto element = [&a, c](int i, int j) -> std::int64_t& { return a[idx(i * c + j)]; };
    constexpr long double exaktBis = 9007199254740992.0L;  // 2^53: exact through double
    for (int i = 0; i < n; ++i) {
        const long double* z = t.zeile(i);
        for (int j = 0; j < c; ++j) {
            const long double x = z[j];
            if (!(std::fabs(x) <= exaktBis))
                return;
            const double d = static_cast<double>(x);
            if (static_cast<long double>(d) != x || d != std::trunc(d))
                return;
            element(i, j) = static_cast<std::int64_t>(d);
            if (x == 0 && j >= links && std::signbit(x))
                negativeNullen[idx(i)] |= std::uint64_t{1} << (j - links);
        }
    }
    auto tauschen = [&](int x, int y) {
        for (int j = 0; j < c; ++j)
            std::swap(element(x, j), element(y, j));
        std::swap(negativeNullen[idx(x)], negativeNullen[idx(y)]);
        std::swap(t.groesse(x), t.groesse(y));
        if (t.elementweise())
            std::swap_ranges(t.elementGroesseZeile(x), t.elementGroesseZeile(x) + c, t.elementGroesseZeile(y));
    };
    std::array<std::int64_t, 64> neu;
    // One row operation on row j with pivot row k and eliminated column e;
    // false when a factor leaves the integers or a value the 64-bit range.
    auto kombinieren = [&](int k, int j, int e, int z1) {
        const std::int64_t ga = -element(k, e);
        const std::int64_t gb = element(j, e);
        const std::uint64_t betragA = ga < 0 ? 0 - static_cast<std::uint64_t>(ga) : static_cast<std::uint64_t>(ga);
        const std::uint64_t betragB = gb < 0 ? 0 - static_cast<std::uint64_t>(gb) : static_cast<std::uint64_t>(gb);
        if (static_cast<unsigned __int128>(betragA) * betragB > 9223372036854775807ULL)
            return false;
        std::int64_t f1 = 0;
        std::int64_t f2 = 0;
        if (gb == ga) {
            f1 = 1;
            f2 = 1;
        } else if (gb == -ga) {
            f1 = 1;
            f2 = -1;
        } else if (betragA >= 1 && betragA <= 2147483647 && betragB >= 1 && betragB <= 2147483647) {
            const std::uint32_t g = ggT32(static_cast<std::uint32_t>(betragA), static_cast<std::uint32_t>(betragB));
            f1 = static_cast<std::int64_t>(betragB / g);
            if (gb < 0)
                f1 = -f1;
            f2 = static_cast<std::int64_t>(betragA / g);
            if (ga < 0)
                f2 = -f2;
        } else {
            f1 = gb;
            f2 = ga;
        }
        // A factor 0 would give signed zeros of non-zero elements.
        if (f1 == 0 || f2 == 0)
            return false;
        for (int x = 0; x < c; ++x) {
            std::int64_t produkt1 = 0;
            std::int64_t produkt2 = 0;
            if (__builtin_mul_overflow(f1, element(k, x), &produkt1) ||
                __builtin_mul_overflow(f2, element(j, x), &produkt2) ||
                __builtin_add_overflow(produkt1, produkt2, &neu[idx(x)]) ||
                neu[idx(x)] == std::numeric_limits<std::int64_t>::min())
                return false;
        }
        faktor1 = static_cast<long double>(f1);
        faktor2 = static_cast<long double>(f2);
        zeile1 = z1;
        zeile2 = j;
        std::uint64_t negativ = 0;
        const std::uint64_t negP = negativeNullen[idx(k)];
        const std::uint64_t negR = negativeNullen[idx(j)];
        for (int x = links; x < c; ++x)
            if (neu[idx(x)] == 0 && element(k, x) == 0 && element(j, x) == 0) {
                const bool p = ((negP >> (x - links)) & 1) != (f1 < 0);
                const bool r = ((negR >> (x - links)) & 1) != (f2 < 0);
                if (p && r)
                    negativ |= std::uint64_t{1} << (x - links);
            }
        neu[idx(e)] = 0;
        std::copy_n(neu.begin(), c, &element(j, 0));
        negativeNullen[idx(j)] = negativ;
        t.groesse(j) = std::fabs(faktor1) * t.groesse(k) + std::fabs(faktor2) * t.groesse(j);
        if (t.elementweise()) {
            const long double b1 = std::fabs(faktor1);
            const long double b2 = std::fabs(faktor2);
            const long double* gk = t.elementGroesseZeile(k);
            long double* gj = t.elementGroesseZeile(j);
            for (int x = 0; x < c; ++x)
                gj[x] = b1 * gk[x] + b2 * gj[x];
            gj[e] = 0;
        }
        return true;
    };
    auto zurueckschreiben = [&] {
        for (int i = 0; i < n; ++i) {
            long double* z = t.zeile(i);
            for (int j = 0; j < c; ++j)
                z[j] = static_cast<long double>(element(i, j));
            for (std::uint64_t w = negativeNullen[idx(i)]; w != 0; w &= w - 1)
                z[links + std::countr_zero(w)] = -0.0L;
        }
    };
    for (int k = 0; k + 1 < n; ++k) {
        anfangK = k;
        anfangJ = k + 1;
        if (k >= c)
            continue;
        if (element(k, k) == 0) {
            int s = 0;
            for (int j = k + 1; j < n && s == 0; ++j)
                if (element(j, k) != 0)
                    s = j;
            if (s != 0) {
                zeile1 = k;
                zeile2 = s;
                tauschen(k, s);
            }
        }
        for (int j = k + 1; j < n; ++j) {
            anfangJ = j;
            bool weiter = true;
            if (element(j, k) != 0)
                weiter = kombinieren(k, j, k, k);
            else if (k < c - 1 && element(k, k) == 0 && element(j, k + 1) != 0 && element(k, k + 1) != 0)
                weiter = kombinieren(k, j, k + 1, k + 1);
            if (!weiter) {
                zurueckschreiben();
                return;
            }
        }
    }
    anfangK = n - 1;
    anfangJ = n;
    zurueckschreiben();
}

bool TMatrizenRechnung::vorwaertsElimination(TArbeitsMatrix& t, int& nichtNullZeilen)
{
    errortext.clear();
    const int n = t.zeilen();
    const int c = t.spalten();
    nichtNullZeilen = 0;
    int anfangK = 0;
    int anfangJ = 1;
    t.groessenBerechnen();
    t.elementGroessenBerechnen();
    if (t.verborgen() > 0) {
        if (multiplikatorModus() && !demo)
            ganzzahligerAnfang(t, anfangK, anfangJ);
        t.bereicheBerechnen();
    }
    for (int k = anfangK; k + 1 < n; ++k) {
        if (k >= c)
            continue;
        if (nullBei(t, k, k)) {
            const int s = pivotZeileSuchen(t, k, k);
            if (s != 0) {
                zeile1 = k;
                zeile2 = s;
                if (demo)
                    stoppMitMatrix(t, 1);
                t.tauscheZeilen(k, s);
            }
        }
        for (int j = k == anfangK ? anfangJ : k + 1; j < n; ++j) {
            long double q = 0;
            if (!nullBei(t, j, k)) {
                if (!faktorBestimmen(t, k, j, k, true, q))
                    return false;
                zeilenSchrittZeigen(t, 2, k, j);
                if (!zeileKombinieren(t, k, j, k, q))
                    return false;
            } else if (k < c - 1 && nullBei(t, k, k) && !nullBei(t, j, k + 1) && !nullBei(t, k, k + 1)) {
                if (!faktorBestimmen(t, k, j, k + 1, true, q))
                    return false;
                zeilenSchrittZeigen(t, 7, k + 1, j);
                if (!zeileKombinieren(t, k, j, k + 1, q))
                    return false;
            }
        }
    }
    int nullZeilen = 0;
    for (int i = 0; i < n; ++i)
        if (istNullZeile(t, i))
            ++nullZeilen;
    nichtNullZeilen = n - nullZeilen;
    nullZeilenAnsEnde(t);
    if (demo)
        stoppMitMatrix(t, 3);
    return true;
}

bool TMatrizenRechnung::rueckwaertsElimination(TArbeitsMatrix& t)
{
    errortext.clear();
    const int n = t.zeilen();
    const int c = t.spalten();
    if (t.verborgen() > 0)
        t.bereicheBerechnen();
    for (int i = n - 1; i >= 1; --i) {
        if (i >= c)
            continue;
        for (int j = i - 1; j >= 0; --j) {
            long double q = 0;
            if (!nullBei(t, j, i) && !nullBei(t, i, i)) {
                if (!faktorBestimmen(t, i, j, i, false, q))
                    return false;
                zeilenSchrittZeigen(t, 2, i, j);
                if (!zeileKombinieren(t, i, j, i, q))
                    return false;
            } else if (i < c - 1 && nullBei(t, j, i) && nullBei(t, i, i) && !nullBei(t, j, i + 1) &&
                       !nullBei(t, i, i + 1)) {
                if (!faktorBestimmen(t, i, j, i + 1, false, q))
                    return false;
                zeilenSchrittZeigen(t, 7, i + 1, j);
                if (!zeileKombinieren(t, i, j, i + 1, q))
                    return false;
            }
        }
    }
    nullZeilenAnsEnde(t);
    if (demo)
        stoppMitMatrix(t, 4);
    return true;
}

void TMatrizenRechnung::gaussJordan(TArbeitsMatrix& t)
{
    multiplikativ = true;
    int nichtNull = 0;
    if (!vorwaertsElimination(t, nichtNull) || !rueckwaertsElimination(t)) {
        multiplikativ = false;
        return;
    }
    const int spalten = t.spalten();
    for (int i = 0; i < t.zeilen() && i < spalten; ++i) {
        if (nullBei(t, i, i))
            continue;
        if (t.exakt()) {
            const mpq_class d = t.genauWert(i, i);
            for (int k = 0; k < spalten; ++k)
                t.genauWert(i, k) /= d;
            t.zeileRunden(i);
            continue;
        }
        long double* zeile = t.zeile(i);
        const long double d = zeile[i];
        // A hidden left block is not divided (only its diagonal is read).
        for (int k = t.verborgen(); k < spalten; ++k)
            zeile[k] /= d;
        zeile[i] = 1;
        t.groesse(i) /= std::fabs(d);
        if (t.elementweise()) {
            long double* g = t.elementGroesseZeile(i);
            for (int k = t.verborgen(); k < spalten; ++k)
                g[k] /= std::fabs(d);
            if (i < t.verborgen())
                g[i] /= std::fabs(d);
        }
    }
    if (demo)
        stoppMitMatrix(t, inverseBestimmen ? 5 : 6);
    multiplikativ = false;
}

void TMatrizenRechnung::demonstrationExakt(TArbeitsMatrix& t, const TMatrix& m) const
{
    if (!demo)
        return;
    if (const std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::alsBrueche(m))
        t.exaktSetzen(*q);
}

TMatrix TMatrizenRechnung::gaussVerfahren(const TMatrix& m)
{
    std::vector<long double> groessen;
    return gaussVerfahren(m, groessen);
}

TMatrix TMatrizenRechnung::gaussVerfahren(const TMatrix& m, std::vector<long double>& groessen)
{
    TArbeitsMatrix t(m);
    demonstrationExakt(t, m);
    int nichtNull = 0;
    vorwaertsElimination(t, nichtNull);
    TMatrix e;
    t.nachGeprueft(e, groessen);
    return e;
}

TMatrix TMatrizenRechnung::diagonalVerfahren(const TMatrix& m)
{
    std::vector<long double> groessen;
    return diagonalVerfahren(m, groessen);
}

TMatrix TMatrizenRechnung::diagonalVerfahren(const TMatrix& m, std::vector<long double>& groessen)
{
    TArbeitsMatrix t(m);
    demonstrationExakt(t, m);
    gaussJordan(t);
    TMatrix e;
    t.nachGeprueft(e, groessen);
    if (!errortext.empty())
        return e;
    return diagonalFormGesichert(m, e);
}

int TMatrizenRechnung::rang(const TMatrix& m)
{
    errortext.clear();
    int exakt = 0;
    const bool exaktBekannt = exakteMatrix::rang(m, exakt);
    if (exaktBekannt && !demo)
        return exakt;
    int zeilenRang = 0;
    int spaltenRang = 0;
    {
        TArbeitsMatrix t(m);
        demonstrationExakt(t, m);
        if (!vorwaertsElimination(t, zeilenRang))
            return 0;
    }
    // The transpose; a matrix without columns gives one without rows.
    const int zeilen = static_cast<int>(m.size());
    const int spalten = m.empty() ? 0 : static_cast<int>(m[0].size());
    TArbeitsMatrix t(spalten, zeilen);
    for (int i = 0; i < zeilen; ++i)
        for (int j = 0; j < spalten; ++j)
            t(j, i) = m[idx(i)][idx(j)];
    t.ungenau = !exakteMatrix::alleExakt(m);
    demonstrationExakt(t, transPonierteMatrix(m));
    if (!vorwaertsElimination(t, spaltenRang))
        return 0;
    return exaktBekannt ? exakt : std::min(zeilenRang, spaltenRang);
}

// ---------------------------------------------------------------------------
// Step texts

std::string TMatrizenRechnung::getLoesungsSchrittGauss()
{
    const std::string z1 = nummer(zeile1 + 1);
    const std::string z2 = nummer(zeile2 + 1);
    switch (schritt) {
    case 1:
        return "Tausche die " + z1 + ". Zeile und die " + z2 + ". Zeile, damit an der Stelle (" + z1 +
               "/" + z1 + ") ein von 0 verschiedenes Element steht";
    case 2:
    case 7: {
        // The row that follows is faktor1 times the pivot row plus faktor2
        // times the replaced row. The text names it as the sum or the
        // difference of two positive multiples, the subtracted one second,
        // so that doing what it says gives that row.
        const std::string n = nummer(schritt == 2 ? zeile1 + 1 : zeile1);
        if (faktor1 < 0 && faktor2 < 0) {
            // Both negative: the positive multiples give the row negated,
            // just as good for the elimination; the row operation after
            // the stop takes them.
            faktor1 = -faktor1;
            faktor2 = -faktor2;
        }
        struct Vielfaches {
            long double faktor;
            const std::string& zeile;
        };
        const Vielfaches pivot{std::fabs(faktor1), n};
        const Vielfaches ersetzt{std::fabs(faktor2), z2};
        const bool differenz = (faktor1 < 0) != (faktor2 < 0);
        // In a difference the negative multiple comes second.
        const bool ersetzteZuerst = differenz && faktor1 < 0;
        const Vielfaches& erstes = ersetzteZuerst ? ersetzt : pivot;
        const Vielfaches& zweites = ersetzteZuerst ? pivot : ersetzt;
        // One string grown in place (the text is formed at every stop).
        std::string text;
        text.reserve(200);
        auto vielfaches = [&text](const Vielfaches& v) {
            if (v.faktor != 1)
                text.append("des ").append(anzeigeZahlText(v.faktor, 15)).append("-fachen ");
            text.append("der ").append(v.zeile).append(". Zeile");
        };
        text.append("Ersetze die ").append(z2).append(". Zeile durch die ");
        text.append(differenz ? "Differenz " : "Summe ");
        vielfaches(erstes);
        text.append(" und ");
        vielfaches(zweites);
        text.append(", damit an der Stelle (").append(z2).append("/").append(z1);
        text.append(") das Element 0 steht");
        return text;
    }
    case 3:
        return "Zu einer oberen Dreiecksmatrix umgeformt";
    case 4:
        return "Die Zeilen werden ggf. dividiert, um die Diagonalelemente auf 1 zu setzen";
    case 5:
        return "Die linke Matrixhälfte ist eine Einheitsmatrix - die rechte Hälfte ist die inverse Matrix zur "
               "Eingabematrix";
    case 6:
        return "Fertig";
    case 8:
        return "Nullzeilen der Matrix kommen an das \"Matrixende\"";
    default:
        return "";
    }
}
