// The engine's eliminations, determinant, inverse and Gauss solver work on
// their own storage and take short cuts (whole-numbered determinants in
// integers). Here they are compared with the literal computation, written
// out below with a new matrix for every step, on many random matrices:
// every value, every error, the published state and every demonstration
// stop must agree to the last bit.

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "core/toleranz.h"
#include "linalg2d/exakteMatrix.h"
#include "matrixTestHilfen.h"

namespace test_matrixclss_gleichwertigTest {

namespace {

// ---------------------------------------------------------------------------
// The literal computation

bool winzig(long double x)
{
    return toleranz::istNull(x, 1e-19L);
}

// Zeros inside the eliminations, against the size g of the row: the
// absolute bounds scaled down by g where g is below 1.
long double massstab(long double g)
{
    return g < 1 ? g : 1;
}

bool winzig(long double x, long double g)
{
    return std::fabs(x) <= 1e-19L * massstab(g);
}

bool nullOhneLetzteSpalte(const TVektorRN& zeile, long double, long double grenze)
{
    for (std::size_t i = 0; i + 1 < zeile.size(); ++i)
        if (!(std::fabs(zeile[i]) <= grenze))
            return false;
    return true;
}

// Every element has an exact value (nothing is noted here: whole numbers).
bool alleExakt(const TMatrix& m)
{
    return exakteMatrix::alleExakt(m);
}

// The determinant's zero rule: 16 * (s^2 + 2) * 2^-64 times the product
// of the Euclidean lengths of the s rows it is formed from (the rows of m
// from `ersteZeile`).
long double nullGrenze(const TMatrix& m, std::size_t ersteZeile)
{
    long double produkt = 1;
    for (std::size_t i = ersteZeile; i < m.size(); ++i) {
        long double q = 0;
        for (long double x : m[i])
            q += x * x;
        produkt *= std::sqrt(q);
    }
    const long double s = static_cast<long double>(m.size() - ersteZeile);
    return 16 * (s * s + 2) * 0x1p-64L * produkt;
}

// A minor that was not 0 has been set to 0 (see verfeinert).
bool genullt = false;

long double bereinigt(long double x, long double grenze)
{
    if (std::fabs(x) <= grenze) {
        genullt = genullt || x != 0;
        return 0.0L;
    }
    return x;
}

// The minor of the rows from `zeile` on and the columns `spalten` of m.
long double laplace(const TMatrix& m, std::size_t zeile, const std::vector<std::size_t>& spalten)
{
    const std::size_t n = spalten.size();
    const long double grenze = nullGrenze(m, zeile);
    if (n == 1)
        return bereinigt(m[zeile][spalten[0]], grenze);
    if (n == 2)
        return bereinigt(m[zeile][spalten[0]] * m[zeile + 1][spalten[1]] -
                             m[zeile + 1][spalten[0]] * m[zeile][spalten[1]],
                         grenze);
    long double summe = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<std::size_t> rest = spalten;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        const long double term = m[zeile][spalten[i]] * laplace(m, zeile + 1, rest);
        summe = i % 2 == 0 ? summe + term : summe - term;
    }
    return bereinigt(summe, grenze);
}

long double laplace(const TMatrix& m)
{
    std::vector<std::size_t> spalten(m.size());
    for (std::size_t i = 0; i < spalten.size(); ++i)
        spalten[i] = i;
    return laplace(m, 0, spalten);
}

// The same recursion with each minor computed once, for the sizes where the
// literal one takes too long: a minor is fixed by its columns (its rows are
// the last ones), so remembering its value changes nothing of the result.
long double laplaceGemerkt(const TMatrix& m, std::uint32_t spalten, std::map<std::uint32_t, long double>& merker)
{
    const auto gemerkt = merker.find(spalten);
    if (gemerkt != merker.end())
        return gemerkt->second;
    std::vector<std::size_t> s;
    for (std::size_t c = 0; c < m.size(); ++c)
        if (spalten >> c & 1)
            s.push_back(c);
    const std::size_t zeile = m.size() - s.size();
    const long double grenze = nullGrenze(m, zeile);
    long double wert = 0;
    if (s.size() == 1) {
        wert = bereinigt(m[zeile][s[0]], grenze);
    } else if (s.size() == 2) {
        wert = bereinigt(m[zeile][s[0]] * m[zeile + 1][s[1]] - m[zeile + 1][s[0]] * m[zeile][s[1]], grenze);
    } else {
        long double summe = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const long double term = m[zeile][s[i]] * laplaceGemerkt(m, spalten ^ (std::uint32_t{1} << s[i]), merker);
            summe = i % 2 == 0 ? summe + term : summe - term;
        }
        wert = bereinigt(summe, grenze);
    }
    merker[spalten] = wert;
    return wert;
}

long double laplaceGemerkt(const TMatrix& m)
{
    std::map<std::uint32_t, long double> merker;
    return laplaceGemerkt(m, (std::uint32_t{1} << m.size()) - 1, merker);
}

// The sum of the moduli of the terms of m's determinant over the columns
// `spalten` of the rows from m.size() - |spalten| on; only the terms whose
// elements are all exact when nurExakt.
long double termSumme(const TMatrix& m, std::uint32_t spalten, bool nurExakt,
                      std::map<std::uint32_t, long double>& merker)
{
    if (spalten == 0)
        return 1;
    const auto gemerkt = merker.find(spalten);
    if (gemerkt != merker.end())
        return gemerkt->second;
    const std::size_t zeile = m.size() - static_cast<std::size_t>(__builtin_popcount(spalten));
    long double summe = 0;
    for (std::size_t c = 0; c < m.size(); ++c)
        if (spalten >> c & 1) {
            const bool exakt = exakteMatrix::wert(m[zeile], c).has_value();
            const long double a = !nurExakt || exakt ? std::fabs(m[zeile][c]) : 0.0L;
            summe += a * termSumme(m, spalten ^ (std::uint32_t{1} << c), nurExakt, merker);
        }
    merker[spalten] = summe;
    return summe;
}

// The expansion's value of an inexact m (up to 12 rows) where its zero
// rule set a minor to 0, where it is 0, or where the terms are more than
// 2^20 times it: the exact determinant of the data (exact values where an
// element has one, else the 80-bit value) rounded once, 0 within 16 *
// (n^2 + 2) * 2^-64 times the sum of the terms holding an inexact element.
long double verfeinert(const TMatrix& m, long double det, bool zuNull)
{
    const std::size_t n = m.size();
    if (n < 2 || n > 12 || !std::isfinite(det))
        return det;
    std::map<std::uint32_t, long double> merker;
    const std::uint32_t alle = (std::uint32_t{1} << n) - 1;
    const long double summe = termSumme(m, alle, false, merker);
    if (!std::isfinite(summe) || !(summe > 0))
        return det;
    if (!zuNull && det != 0 && std::fabs(det) * 0x1p20L >= summe)
        return det;
    merker.clear();
    const long double ungenau = std::max(0.0L, summe - termSumme(m, alle, true, merker));
    const long double genau = gerundet(exakteMatrix::determinante(*exakteMatrix::datenWerte(m)));
    return std::fabs(genau) <= 16 * (static_cast<long double>(n * n) + 2) * 0x1p-64L * ungenau ? 0.0L : genau;
}

long double laplaceVerfeinert(const TMatrix& m)
{
    genullt = false;
    const long double det = laplace(m);
    return verfeinert(m, det, genullt);
}

long double laplaceGemerktVerfeinert(const TMatrix& m)
{
    genullt = false;
    const long double det = laplaceGemerkt(m);
    return verfeinert(m, det, genullt);
}

// The expansion's value det of m, unless every element is exact (whole
// numbers here): then the exact determinant, rounded once.
long double exaktGeprueft(const TMatrix& m, long double det)
{
    long double exakt = 0;
    return exakteMatrix::determinante(m, exakt) ? exakt : det;
}

// One demonstration stop as the user interface sees it.
struct Halt {
    int schritt = 0;
    int zeile1 = 0;
    int zeile2 = 0;
    std::string text;
    TMatrix matrix;
};

// The elimination state and the stops of the literal computation; the step
// text comes from the engine's text routine, which may turn both factors
// positive.
struct Literal {
    bool demo = false;
    bool multiplikativ = false;
    bool inverseBestimmen = false;
    long double faktor1 = 0;
    long double faktor2 = 0;
    int schritt = 0;
    int zeile1 = 0;
    int zeile2 = 0;
    std::string errortext;
    std::vector<Halt> halte;
    // The engine's decisions and checks of results (they use no state).
    TMatrizenRechnung pruefer;
    // The demonstration is ended at this stop (counted from 1), as the
    // user may end it; 0: never.
    std::size_t endeBeiHalt = 0;

    bool modus() const { return demo || multiplikativ; }

    // The data of the elimination are inexact (not every element exact):
    // zeros by the relative rule against the element's size (the sum of
    // the moduli of the terms it is made of), with the rows plus the
    // columns plus 2 rounding steps; exact data against the row's size.
    bool ungenau = false;
    long double schritte = 0;

    bool nullTest(const TMatrix& t, std::size_t i, std::size_t j) const
    {
        return ungenau ? std::fabs(t[i][j]) <= 16 * schritte * 0x1p-64L * elementGroessen[i][j]
                       : winzig(t[i][j], groessen[i]);
    }

    bool nullOhneLetzte(const TMatrix& t, std::size_t i) const
    {
        if (!ungenau)
            return nullOhneLetzteSpalte(t[i], groessen[i], zeilenGrenze(groessen[i]));
        for (std::size_t j = 0; j + 1 < t[i].size(); ++j)
            if (!nullTest(t, i, j))
                return false;
        return true;
    }

    // The matrix as shown: inexact elements within their rounding as 0.
    TMatrix gezeigt(TMatrix t) const
    {
        if (ungenau)
            for (std::size_t i = 0; i < t.size(); ++i)
                for (std::size_t j = 0; j < t[i].size(); ++j)
                    if (nullTest(t, i, j) && t[i][j] != 0)
                        t[i][j] = 0;
        return t;
    }

    // The row sizes published with it: inexact data the smallest size of
    // a row's non-zero elements (0 without).
    std::vector<long double> gezeigteGroessen(const TMatrix& t) const
    {
        if (!ungenau)
            return groessen;
        std::vector<long double> g(t.size(), 0.0L);
        for (std::size_t i = 0; i < t.size(); ++i) {
            long double kleinste = HUGE_VALL;
            for (std::size_t j = 0; j < t[i].size(); ++j)
                if (!nullTest(t, i, j))
                    kleinste = std::min(kleinste, elementGroessen[i][j]);
            g[i] = std::isinf(kleinste) ? 0.0L : kleinste;
        }
        return g;
    }

    long double zeilenGrenze(long double g) const
    {
        return ungenau ? 16 * schritte * 0x1p-64L * g : 1e-16L * massstab(g);
    }

    void halt(const TMatrix& t, int art)
    {
        schritt = art;
        TMatrizenRechnung texte;
        texte.schritt = schritt;
        texte.zeile1 = zeile1;
        texte.zeile2 = zeile2;
        texte.faktor1 = faktor1;
        texte.faktor2 = faktor2;
        halte.push_back({schritt, zeile1, zeile2, texte.getLoesungsSchrittGauss(), gezeigt(t)});
        faktor1 = texte.faktor1;
        faktor2 = texte.faktor2;
        if (halte.size() == endeBeiHalt)
            demo = false;
    }

    // The sizes of the rows of the matrix being eliminated: the largest
    // modulus of each row at the start of the forward elimination, then
    // |f1| times the pivot row's size plus |f2| times the row's own at each
    // row operation; they move with their rows.
    std::vector<long double> groessen;
    // The size of each element: its modulus at the start, then |f1| times
    // the pivot row's element's size plus |f2| times its own.
    TMatrix elementGroessen;

    void groessenBerechnen(const TMatrix& t)
    {
        groessen.assign(t.size(), 0.0L);
        elementGroessen = t;
        for (std::size_t i = 0; i < t.size(); ++i) {
            for (long double x : t[i])
                groessen[i] = std::max(groessen[i], std::fabs(x));
            for (long double& x : elementGroessen[i])
                x = std::fabs(x);
        }
    }

    // The row operation r + (b/a)*p, where a / b leaves the range of the
    // factors (in either mode).
    bool kehrwert = false;

    bool faktor(long double a, long double b, long double& q)
    {
        q = a / b;
        kehrwert = false;
        if (!std::isfinite(q) || std::fabs(q) > 1.1E1000L) {
            q = 0;
            const long double k = b / a;
            if (!std::isnormal(k)) {
                errortext = TMatrizenRechnung::zahlbereichsUeberschreitung;
                return false;
            }
            faktor1 = k;
            faktor2 = 1;
            kehrwert = true;
            return true;
        }
        if (!modus())
            return true;
        const long double ba = std::fabs(a);
        const long double bb = std::fabs(b);
        if (!(std::fabs(a * b) <= 9223372036854775807.0L)) {
            faktor1 = 1;
            faktor2 = q;
        } else if (winzig(b - a, std::max(ba, bb))) {
            faktor1 = 1;
            faktor2 = 1;
        } else if (winzig(b + a, std::max(ba, bb))) {
            faktor1 = 1;
            faktor2 = -1;
        } else if (ba >= 1 && ba <= 2147483647.0L && bb >= 1 && bb <= 2147483647.0L && ba == std::trunc(ba) &&
                   bb == std::trunc(bb)) {
            const auto ga = static_cast<std::int32_t>(ba);
            const auto gb = static_cast<std::int32_t>(bb);
            const std::int64_t l = kgV(gb, ga);
            faktor1 = static_cast<long double>(l / ga);
            if (b < 0)
                faktor1 = -faktor1;
            faktor2 = static_cast<long double>(l / gb);
            if (a < 0)
                faktor2 = -faktor2;
        } else {
            faktor1 = b;
            faktor2 = a;
        }
        return true;
    }

    // A new matrix for every row operation.
    bool kombinieren(TMatrix& t, std::size_t pivot, std::size_t ziel, std::size_t e, long double q)
    {
        TVektorRN r(t[ziel].size());
        for (std::size_t k = 0; k < r.size(); ++k)
            r[k] = modus() || kehrwert ? faktor1 * t[pivot][k] + faktor2 * t[ziel][k] : t[pivot][k] + q * t[ziel][k];
        r[e] = 0;
        TMatrix neu = t;
        neu[ziel] = r;
        t = neu;
        const long double f1 = modus() || kehrwert ? faktor1 : 1.0L;
        const long double f2 = modus() || kehrwert ? faktor2 : q;
        groessen[ziel] = std::fabs(f1) * groessen[pivot] + std::fabs(f2) * groessen[ziel];
        TVektorRN g(r.size());
        for (std::size_t k = 0; k < g.size(); ++k)
            g[k] = std::fabs(f1) * elementGroessen[pivot][k] + std::fabs(f2) * elementGroessen[ziel][k];
        g[e] = 0;
        elementGroessen[ziel] = g;
        for (long double x : r)
            if (!std::isfinite(x)) {
                errortext = TMatrizenRechnung::zahlbereichsUeberschreitung;
                return false;
            }
        return true;
    }

    bool schrittZeigen(TMatrix& t, int art, std::size_t z1, std::size_t z2, std::size_t e, long double q)
    {
        zeile1 = static_cast<int>(art == 7 ? e : z1);
        zeile2 = static_cast<int>(z2);
        if (demo)
            halt(t, art);
        return kombinieren(t, z1, z2, e, q);
    }

    void nullZeilenAnsEnde(TMatrix& t)
    {
        const int n = static_cast<int>(t.size());
        int nullZeilen = 0;
        int erste = -1;
        for (int i = 0; i < n; ++i)
            if (nullOhneLetzte(t, std::size_t(i))) {
                erste = erste < 0 ? i : erste;
                ++nullZeilen;
            }
        if (!(nullZeilen > 0 && erste < n - nullZeilen))
            return;
        if (demo)
            halt(t, 8);
        TMatrix oben;
        TMatrix unten;
        std::vector<long double> gOben;
        std::vector<long double> gUnten;
        TMatrix eOben;
        TMatrix eUnten;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const bool null = nullOhneLetzte(t, i);
            (null ? unten : oben).push_back(t[i]);
            (null ? gUnten : gOben).push_back(groessen[i]);
            (null ? eUnten : eOben).push_back(elementGroessen[i]);
        }
        oben.insert(oben.end(), unten.begin(), unten.end());
        gOben.insert(gOben.end(), gUnten.begin(), gUnten.end());
        eOben.insert(eOben.end(), eUnten.begin(), eUnten.end());
        t = oben;
        groessen = gOben;
        elementGroessen = eOben;
    }

    TMatrix vorwaerts(const TMatrix& m, int& nichtNull)
    {
        errortext.clear();
        TMatrix t = m;
        const std::size_t n = t.size();
        const std::size_t c = t.empty() ? 0 : t[0].size();
        ungenau = !alleExakt(t);
        schritte = static_cast<long double>(n + c) + 2;
        groessenBerechnen(t);
        nichtNull = 0;
        for (std::size_t k = 0; k + 1 < n; ++k) {
            if (k >= c)
                continue;
            if (nullTest(t, k, k)) {
                std::size_t s = 0;
                for (std::size_t j = k + 1; j < n && s == 0; ++j)
                    if (!nullTest(t, j, k))
                        s = j;
                if (s != 0) {
                    zeile1 = static_cast<int>(k);
                    zeile2 = static_cast<int>(s);
                    if (demo)
                        halt(t, 1);
                    std::swap(t[k], t[s]);
                    std::swap(groessen[k], groessen[s]);
                    std::swap(elementGroessen[k], elementGroessen[s]);
                }
            }
            for (std::size_t j = k + 1; j < n; ++j) {
                long double q = 0;
                if (!nullTest(t, j, k)) {
                    if (!faktor(-t[k][k], t[j][k], q) || !schrittZeigen(t, 2, k, j, k, q))
                        return t;
                } else if (k + 1 < c && nullTest(t, k, k) && !nullTest(t, j, k + 1) && !nullTest(t, k, k + 1)) {
                    if (!faktor(-t[k][k + 1], t[j][k + 1], q) || !schrittZeigen(t, 7, k, j, k + 1, q))
                        return t;
                }
            }
        }
        nichtNull = static_cast<int>(n);
        for (std::size_t i = 0; i < n; ++i) {
            bool null = true;
            for (std::size_t j = 0; j < t[i].size(); ++j)
                null = null && (ungenau ? nullTest(t, i, j) : std::fabs(t[i][j]) <= zeilenGrenze(groessen[i]));
            if (null)
                --nichtNull;
        }
        nullZeilenAnsEnde(t);
        if (demo)
            halt(t, 3);
        return t;
    }

    TMatrix rueckwaerts(const TMatrix& m)
    {
        errortext.clear();
        TMatrix t = m;
        const std::size_t n = t.size();
        const std::size_t c = t.empty() ? 0 : t[0].size();
        for (std::size_t i = n - 1; i >= 1 && i < n; --i) {
            if (i >= c)
                continue;
            for (std::size_t j = i; j-- > 0;) {
                long double q = 0;
                if (!nullTest(t, j, i) && !nullTest(t, i, i)) {
                    if (!faktor(t[i][i], -t[j][i], q) || !schrittZeigen(t, 2, i, j, i, q))
                        return t;
                } else if (i + 1 < c && nullTest(t, j, i) && nullTest(t, i, i) && !nullTest(t, j, i + 1) &&
                           !nullTest(t, i, i + 1)) {
                    if (!faktor(t[i][i + 1], -t[j][i + 1], q) || !schrittZeigen(t, 7, i, j, i + 1, q))
                        return t;
                }
            }
        }
        nullZeilenAnsEnde(t);
        if (demo)
            halt(t, 4);
        return t;
    }

    TMatrix diagonal(const TMatrix& m)
    {
        multiplikativ = true;
        int nichtNull = 0;
        TMatrix t = vorwaerts(m, nichtNull);
        if (errortext.empty())
            t = rueckwaerts(t);
        if (!errortext.empty()) {
            multiplikativ = false;
            return t;
        }
        for (std::size_t i = 0; i < t.size() && i < t[0].size(); ++i) {
            const long double d = t[i][i];
            if (nullTest(t, i, i))
                continue;
            for (long double& x : t[i])
                x /= d;
            t[i][i] = 1;
            for (long double& x : elementGroessen[i])
                x /= std::fabs(d);
        }
        if (demo)
            halt(t, inverseBestimmen ? 5 : 6);
        multiplikativ = false;
        return t;
    }

    // Decimal elements: the exact rank, after the eliminations only in a
    // demonstration (for its stops).
    int rang(const TMatrix& m)
    {
        errortext.clear();
        int exakt = 0;
        const bool exaktBekannt = exakteMatrix::rang(m, exakt);
        if (exaktBekannt && !demo)
            return exakt;
        int zeilenRang = 0;
        int spaltenRang = 0;
        vorwaerts(m, zeilenRang);
        if (!errortext.empty())
            return 0;
        TMatrix transponiert(m.empty() ? 0 : m[0].size(), TVektorRN(m.size()));
        for (std::size_t i = 0; i < m.size(); ++i)
            for (std::size_t j = 0; j < m[i].size(); ++j)
                transponiert[j][i] = m[i][j];
        vorwaerts(transponiert, spaltenRang);
        if (!errortext.empty())
            return 0;
        return exaktBekannt ? exakt : std::min(zeilenRang, spaltenRang);
    }

    TMatrix inverse(const TMatrix& m)
    {
        errortext.clear();
        const std::size_t n = m.size();
        if (n == 0 || !pruefer.regulaer(m))
            return {};
        inverseBestimmen = true;
        TMatrix erweitert = m;
        for (std::size_t i = 0; i < n; ++i) {
            erweitert[i].resize(2 * n, 0.0L);
            erweitert[i][n + i] = 1;
        }
        const TMatrix r = diagonal(erweitert);
        if (!errortext.empty()) {
            inverseBestimmen = false;
            return {};
        }
        if (demo)
            halt(r, 6);
        inverseBestimmen = false;
        TMatrix e(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (r[i][i] != 1)
                return pruefer.inverseGesichert(m, {});
            e[i].assign(r[i].begin() + static_cast<std::ptrdiff_t>(n), r[i].end());
        }
        return pruefer.inverseGesichert(m, e);
    }

    // The public Gauss-Jordan: the result passes the engine's check.
    TMatrix diagonalVerfahren(const TMatrix& m)
    {
        const TMatrix t = gezeigt(diagonal(m));
        if (!errortext.empty())
            return t;
        return pruefer.diagonalFormGesichert(m, t);
    }

    // The Gauss solver up to the point where it leaves the eliminations;
    // the rest (particular solution, check) is the engine's own code.
    TVektorRN gauss(TMatrizenRechnung& rest, const TMatrix& m, const TVektorRN& v, int& dim, bool& nichtErmittelt)
    {
        errortext.clear();
        nichtErmittelt = true;
        const std::size_t n = m.size();
        const std::size_t u = m.empty() ? 0 : m[0].size();
        TMatrix e = m;
        for (std::size_t i = 0; i < n; ++i)
            e[i].push_back(v[i]);
        if (n == u && n > 0 && pruefer.regulaer(m)) {
            const TMatrix r = diagonal(e);
            if (!errortext.empty())
                return {};
            dim = 0;
            nichtErmittelt = false;
            TVektorRN x(n);
            for (std::size_t i = 0; i < n; ++i)
                x[i] = r[i][u];
            return pruefer.loesungGesichert(m, v, x);
        }
        const int rangA = rang(m);
        if (!errortext.empty())
            return {};
        const int rangE = rang(e);
        if (!errortext.empty())
            return {};
        int nichtNull = 0;
        TMatrix t = vorwaerts(e, nichtNull);
        if (!errortext.empty())
            return {};
        // The last row's zeros by the elimination's rule.
        const std::size_t l = t.size() - 1;
        bool ohneLetzteNull = true;
        for (std::size_t j = 0; j + 1 < t[l].size(); ++j)
            ohneLetzteNull = ohneLetzteNull && nullTest(t, l, j);
        const bool widerspruch = !t[l].empty() && !nullTest(t, l, t[l].size() - 1) && ohneLetzteNull;
        std::vector<long double> gezeigtG = gezeigteGroessen(t);
        t = gezeigt(t);
        int exakterRang = 0;
        const bool exakt = exakteMatrix::rang(e, exakterRang);
        if (rangA < rangE || (!exakt && widerspruch)) {
            dim = -1;
            return {};
        }
        dim = static_cast<int>(u) - rangA;
        if (dim > 0)
            return rest.nichtEindeutigeLoesung(t, rangE, nichtErmittelt, &gezeigtG);
        for (int i = 0; i < static_cast<int>(n) - rangA; ++i)
            t.pop_back();
        const TMatrix r = diagonal(t);
        if (!errortext.empty())
            return {};
        nichtErmittelt = false;
        TVektorRN x(r.size());
        for (std::size_t i = 0; i < r.size(); ++i)
            x[i] = r[i].back();
        return exakt ? pruefer.loesungGesichert(m, v, x) : x;
    }
};

// ---------------------------------------------------------------------------
// Comparison to the bit

// The ten bytes of an 80-bit number (the rest of its storage is padding).
bool gleicheBits(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

::testing::AssertionResult gleicheBits(const TVektorRN& a, const TVektorRN& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "lengths " << a.size() << " and " << b.size();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!gleicheBits(a[i], b[i]))
            return ::testing::AssertionFailure() << "component " << i << ": " << double(a[i]) << " and "
                                                 << double(b[i]);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult gleicheBits(const TMatrix& a, const TMatrix& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "rows " << a.size() << " and " << b.size();
    for (std::size_t i = 0; i < a.size(); ++i)
        if (auto r = gleicheBits(a[i], b[i]); !r)
            return r << " in row " << i;
    return ::testing::AssertionSuccess();
}

void erwarteGleichenZustand(const TMatrizenRechnung& engine, const Literal& literal)
{
    EXPECT_EQ(engine.errortext, literal.errortext);
    EXPECT_EQ(engine.zeile1, literal.zeile1);
    EXPECT_EQ(engine.zeile2, literal.zeile2);
    EXPECT_TRUE(gleicheBits(engine.faktor1, literal.faktor1)) << double(engine.faktor1) << " " << double(literal.faktor1);
    EXPECT_TRUE(gleicheBits(engine.faktor2, literal.faktor2)) << double(engine.faktor2) << " " << double(literal.faktor2);
    EXPECT_FALSE(engine.multiplikativ);
    EXPECT_FALSE(engine.inverseBestimmen);
}

// Random matrices of the kinds that take different ways through the code:
// small whole numbers with many zeros (row swaps, column shifts, zero rows),
// whole numbers beyond the exact integer expansion, whole numbers large
// enough for the plain factors, decimals, rows repeated (singular systems),
// and elements near the end of the 80-bit range (overflow). Around the
// regularity decision (determinant tiny or not): decimals with one
// row a tenth of another (singular up to the rounding of the tenths), and
// decimals scaled so that the determinant lands near 1e-16, below which the
// expansion makes it 0 (and so tiny); both also with
// the sparse pattern of ganzMitNullen.
enum class Art {
    ganz,
    ganzMitNullen,
    ganzGross,
    ganzRiesig,
    dezimal,
    reell,
    singulaer,
    ueberlauf,
    dezimalFastSingulaer,
    determinanteAmRand,
    duennAmRand,
    nichtEndlich
};

TMatrix zufallsMatrix(std::mt19937& zufall, std::size_t zeilen, std::size_t spalten, Art art)
{
    std::uniform_int_distribution<int> klein(-9, 9);
    std::uniform_int_distribution<int> null(0, 2);
    std::uniform_int_distribution<long long> gross(-4000000, 4000000);
    std::uniform_int_distribution<long long> riesig(-40000000000LL, 40000000000LL);
    std::uniform_int_distribution<int> zehntel(-99, 99);
    std::uniform_real_distribution<double> reell(-3, 3);
    TMatrix m(zeilen, TVektorRN(spalten));
    for (auto& zeile : m)
        for (auto& x : zeile)
            switch (art) {
            case Art::ganz:
            case Art::singulaer:
                x = klein(zufall);
                break;
            case Art::ganzMitNullen:
                x = null(zufall) == 0 ? klein(zufall) : 0;
                break;
            case Art::ganzGross:
                x = static_cast<long double>(gross(zufall));
                break;
            case Art::ganzRiesig:
                x = static_cast<long double>(riesig(zufall));
                break;
            case Art::dezimal:
                x = zehntel(zufall) / 10.0L;
                break;
            case Art::reell:
                x = reell(zufall) / 7;
                break;
            case Art::ueberlauf:
                x = klein(zufall) * 1e4931L;
                break;
            case Art::dezimalFastSingulaer:
                x = zehntel(zufall) / 10.0L;
                break;
            case Art::determinanteAmRand:
                x = zehntel(zufall) / 10.0L;
                break;
            case Art::duennAmRand:
                x = null(zufall) == 0 ? zehntel(zufall) / 10.0L : 0;
                break;
            case Art::nichtEndlich:
                x = klein(zufall);
                break;
            }
    if (art == Art::nichtEndlich) {
        // One element infinite or NaN (a typed 1E5000, an overflowed input).
        std::uniform_int_distribution<std::size_t> zeile(0, zeilen - 1);
        std::uniform_int_distribution<std::size_t> spalte(0, spalten - 1);
        std::uniform_int_distribution<int> welche(0, 2);
        const int w = welche(zufall);
        m[zeile(zufall)][spalte(zufall)] = w == 0   ? std::numeric_limits<long double>::infinity()
                                           : w == 1 ? -std::numeric_limits<long double>::infinity()
                                                    : std::numeric_limits<long double>::quiet_NaN();
    }
    if (art == Art::dezimalFastSingulaer && zeilen > 1) {
        std::uniform_int_distribution<std::size_t> zeile(0, zeilen - 1);
        const std::size_t a = zeile(zufall);
        const std::size_t b = (a + 1) % zeilen;
        for (std::size_t j = 0; j < spalten; ++j)
            m[b][j] = m[a][j] / 10;
    }
    if ((art == Art::determinanteAmRand || art == Art::duennAmRand) && zeilen == spalten) {
        // det(s*m) = s^n det(m): s^n near 1e-16 / |det m|, times 10^-2 ... 10^2.
        long double d = std::fabs(laplaceGemerkt(m));
        if (d > 0) {
            std::uniform_real_distribution<double> exponent(-2, 2);
            const long double s = std::pow(1e-16L / d * std::pow(10.0L, exponent(zufall)),
                                           1.0L / static_cast<long double>(zeilen));
            for (auto& zeile : m)
                for (auto& x : zeile)
                    x *= s;
        }
    }
    if (art == Art::singulaer && zeilen > 1) {
        std::uniform_int_distribution<std::size_t> zeile(0, zeilen - 1);
        const std::size_t a = zeile(zufall);
        const std::size_t b = (a + 1) % zeilen;
        for (std::size_t j = 0; j < spalten; ++j)
            m[b][j] = 2 * m[a][j];
    }
    return m;
}

constexpr Art alleArten[] = {Art::ganz,      Art::ganzMitNullen, Art::ganzGross,           Art::ganzRiesig,
                             Art::dezimal,   Art::reell,         Art::singulaer,           Art::ueberlauf,
                             Art::dezimalFastSingulaer,          Art::determinanteAmRand, Art::duennAmRand,
                             Art::nichtEndlich};

}  // namespace

TEST(MatrixGleichwertig, DeterminantIsThePlainExpansion)
{
    std::mt19937 zufall(5);
    TMatrizenRechnung engine;
    for (std::size_t n = 1; n <= 9; ++n)
        for (Art art : alleArten)
            for (int versuch = 0; versuch < (n <= 6 ? 6 : 1); ++versuch) {
                const TMatrix m = zufallsMatrix(zufall, n, n, art);
                EXPECT_TRUE(gleicheBits(engine.determinante(m), exaktGeprueft(m, laplaceVerfeinert(m))))
                    << "n " << n << ", kind " << int(art) << ": " << double(engine.determinante(m)) << " and "
                    << double(laplaceVerfeinert(m));
            }
    // Larger than the tab's sizes: the largest size with the prepared lists
    // of column sets and the sizes whose lists are made on the way, in
    // blocks; against the recursion that remembers its minors, itself
    // checked against the literal one on the smaller sizes.
    for (std::size_t n = 3; n <= 12; ++n)
        for (Art art : alleArten) {
            const TMatrix m = zufallsMatrix(zufall, n, n, art);
            if (n <= 7)
                EXPECT_TRUE(gleicheBits(laplaceGemerkt(m), laplace(m))) << "n " << n << ", kind " << int(art);
            else
                EXPECT_TRUE(gleicheBits(engine.determinante(m), exaktGeprueft(m, laplaceGemerktVerfeinert(m))))
                    << "n " << n << ", kind " << int(art) << ": " << double(engine.determinante(m)) << " and "
                    << double(laplaceGemerktVerfeinert(m));
        }
    // Whole numbers at the edge of the exact integer expansion: rows of
    // length just below and above 2^(60/n).
    for (long double a : {1048575.0L, 1048577.0L, 2147483647.0L, 2147483648.0L, 4294967296.0L}) {
        const TMatrix m = {{a, 1, 2}, {3, a, -5}, {-7, 11, a}};
        EXPECT_TRUE(gleicheBits(engine.determinante(m), exaktGeprueft(m, laplaceVerfeinert(m)))) << double(a);
    }
}

TEST(MatrixGleichwertig, EliminationsInverseAndSolver)
{
    std::mt19937 zufall(17);
    std::uniform_int_distribution<int> zusatz(-2, 2);
    int ueberlaeufe = 0;
    int winzigeDeterminanten = 0;
    int nahDeterminanten = 0;
    for (std::size_t n = 1; n <= 9; ++n)
        for (Art art : alleArten)
            for (int versuch = 0; versuch < 4; ++versuch) {
                SCOPED_TRACE("n " + std::to_string(n) + ", kind " + std::to_string(int(art)) + ", case " +
                             std::to_string(versuch));
                const std::size_t spalten = std::max<int>(1, int(n) + zusatz(zufall));
                const TMatrix m = zufallsMatrix(zufall, n, n, art);
                const TMatrix rechteck = zufallsMatrix(zufall, n, spalten, art);
                const TVektorRN v = zufallsMatrix(zufall, 1, n, art)[0];
                TMatrizenRechnung engine;
                Literal literal;
                if (art == Art::determinanteAmRand || art == Art::duennAmRand) {
                    const bool winzigeDet = winzig(laplace(m));
                    winzigeDeterminanten += winzigeDet;
                    nahDeterminanten += !winzigeDet;
                }

                EXPECT_TRUE(gleicheBits(engine.gaussVerfahren(rechteck), [&] {
                    int nichtNull = 0;
                    const TMatrix t = literal.vorwaerts(rechteck, nichtNull);
                    return literal.gezeigt(t);
                }()));
                erwarteGleichenZustand(engine, literal);

                const TMatrix breit = zufallsMatrix(zufall, n, n + 1, art);
                EXPECT_TRUE(gleicheBits(engine.diagonalVerfahren(breit), literal.diagonalVerfahren(breit)));
                erwarteGleichenZustand(engine, literal);

                EXPECT_EQ(engine.rang(rechteck), literal.rang(rechteck));
                erwarteGleichenZustand(engine, literal);

                EXPECT_TRUE(gleicheBits(engine.inverseMatrix(m), literal.inverse(m)));
                erwarteGleichenZustand(engine, literal);
                ueberlaeufe += !literal.errortext.empty();

                for (const TMatrix* a : {&m, &rechteck}) {
                    int dim = 7;
                    int dimLiteral = 7;
                    bool offen = false;
                    bool offenLiteral = false;
                    const TVektorRN x = engine.xVektorGauss(*a, v, dim, offen);
                    TMatrizenRechnung rest;
                    const TVektorRN xLiteral = literal.gauss(rest, *a, v, dimLiteral, offenLiteral);
                    EXPECT_EQ(dim, dimLiteral);
                    erwarteGleichenZustand(engine, literal);
                    // A vector that is no solution has no meaning (the
                    // engine's final check is not part of the literal part).
                    // Where the literal part found none, or one that does
                    // not hold, the engine's comes from exact arithmetic and
                    // must solve the system.
                    if (!offen) {
                        EXPECT_TRUE((!offenLiteral && gleicheBits(x, xLiteral)) || engine.loestSystem(*a, x, v));
                    }
                }
            }
    // The overflow's early end was among the cases, and determinants on both
    // sides of the regularity bound.
    EXPECT_GT(ueberlaeufe, 3);
    EXPECT_GT(winzigeDeterminanten, 5);
    EXPECT_GT(nahDeterminanten, 5);
}

// The demonstrations: every stop with its step, rows, text and matrix.
class MatrixGleichwertigDemo : public MatrixDemo {
protected:
    std::vector<Halt> halte;

    void SetUp() override
    {
        MatrixDemo::SetUp();
        beimHalt = [this] {
            const std::string text = engine.getLoesungsSchrittGauss();
            halte.push_back({engine.schritt, engine.zeile1, engine.zeile2, text, engine.ausgabeMatrix});
        };
    }

    void erwarteGleicheHalte(const Literal& literal)
    {
        ASSERT_EQ(halte.size(), literal.halte.size());
        for (std::size_t i = 0; i < halte.size(); ++i) {
            SCOPED_TRACE("stop " + std::to_string(i));
            EXPECT_EQ(halte[i].schritt, literal.halte[i].schritt);
            EXPECT_EQ(halte[i].zeile1, literal.halte[i].zeile1);
            EXPECT_EQ(halte[i].zeile2, literal.halte[i].zeile2);
            EXPECT_EQ(halte[i].text, literal.halte[i].text);
            EXPECT_TRUE(gleicheBits(halte[i].matrix, literal.halte[i].matrix));
        }
        halte.clear();
    }

    // The Gauss solver of the engine and of the literal computation on the
    // same system: dimension, solution, state and stops.
    void vergleicheLoeser(Literal& literal, const TMatrix& a, const TVektorRN& v)
    {
        int dim = 0;
        int dimLiteral = 0;
        bool offen = false;
        bool offenLiteral = false;
        const TVektorRN x = engine.xVektorGauss(a, v, dim, offen);
        TMatrizenRechnung rest;
        const TVektorRN xLiteral = literal.gauss(rest, a, v, dimLiteral, offenLiteral);
        EXPECT_EQ(dim, dimLiteral);
        if (!offen) {
            EXPECT_TRUE(gleicheBits(x, xLiteral) || engine.loestSystem(a, x, v));
        }
        erwarteGleichenZustand(engine, literal);
        erwarteGleicheHalte(literal);
        literal.halte.clear();
    }
};

TEST_F(MatrixGleichwertigDemo, EveryStopOfInverseAndSolver)
{
    std::mt19937 zufall(23);
    // One literal state over all cases, as the engine keeps its state.
    Literal literal;
    literal.demo = true;
    engine.demo = true;
    for (std::size_t n = 2; n <= 9; n += 1)
        for (Art art : alleArten)
            for (int versuch = 0; versuch < 2; ++versuch) {
                SCOPED_TRACE("n " + std::to_string(n) + ", kind " + std::to_string(int(art)));
                const TMatrix m = zufallsMatrix(zufall, n, n, art);
                const TVektorRN v = zufallsMatrix(zufall, 1, n, art)[0];

                EXPECT_TRUE(gleicheBits(engine.inverseMatrix(m), literal.inverse(m)));
                erwarteGleichenZustand(engine, literal);
                erwarteGleicheHalte(literal);
                literal.halte.clear();

                vergleicheLoeser(literal, m, v);
            }
    engine.demo = false;
}

// A demonstration ended at one of its stops: the rest of the elimination
// runs without stops, in the plain mode where it is not multiplicative.
TEST_F(MatrixGleichwertigDemo, DemonstrationEndedAtAStop)
{
    std::mt19937 zufall(29);
    std::size_t endeBeiHalt = 0;
    // One literal state over all cases, as the engine keeps its state.
    Literal literal;
    beimHalt = [&] {
        halte.push_back({engine.schritt, engine.zeile1, engine.zeile2, engine.getLoesungsSchrittGauss(),
                         engine.ausgabeMatrix});
        if (halte.size() == endeBeiHalt)
            engine.demo = false;
    };
    for (std::size_t n = 2; n <= 6; ++n)
        for (Art art : alleArten)
            for (std::size_t ende = 1; ende <= 3; ++ende) {
                SCOPED_TRACE("n " + std::to_string(n) + ", kind " + std::to_string(int(art)) + ", end at stop " +
                             std::to_string(ende));
                const TMatrix m = zufallsMatrix(zufall, n, n + 1, art);
                literal.demo = true;
                literal.halte.clear();
                literal.endeBeiHalt = ende;
                endeBeiHalt = ende;
                engine.demo = true;
                int nichtNull = 0;
                const TMatrix t = literal.vorwaerts(m, nichtNull);
                EXPECT_TRUE(gleicheBits(engine.gaussVerfahren(m), literal.gezeigt(t)));
                erwarteGleichenZustand(engine, literal);
                erwarteGleicheHalte(literal);

                const TMatrix a = zufallsMatrix(zufall, n, n, art);
                const TVektorRN v = zufallsMatrix(zufall, 1, n, art)[0];
                literal.demo = true;
                literal.halte.clear();
                engine.demo = true;
                vergleicheLoeser(literal, a, v);
            }
    engine.demo = false;
}

}  // namespace test_matrixclss_gleichwertigTest
