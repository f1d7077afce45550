#pragma once

// TArbeitsMatrix: the working storage of the matrix engine's eliminations.
// The rows stand one after the other in one block; up to 200 elements (the
// 9 x 18 scheme of a 9 x 9 inverse) the block lies inside the object, so an
// elimination of the matrix tab's sizes allocates nothing. Rows have equal
// length; the engine converts from and to TMatrix at its public calls.
//
// Hidden left block: where a caller reads only the columns from `links` on
// (the right side of a system, the right half of (m | E)), the left block
// serves the elimination only through its values, never through the sign of
// a zero. A row operation then skips the left columns in which both rows
// hold zeros: the result there is a zero as well, of a sign nobody reads.
// For this, each row of up to 64 rows carries the range of left columns
// that may hold non-zero elements; an elimination computes the ranges at its
// start (bereicheBerechnen) and keeps them while it combines and swaps rows.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/nullRegel.h"
#include "linalg2d/exakteMatrix.h"
#include "linalg2d/matrixclss.h"

class TArbeitsMatrix {
public:
    // zeilen x spalten zeros.
    TArbeitsMatrix(int zeilen, int spalten) { anlegen(zeilen, spalten); }

    // A copy of m; the column count is that of row 0 (a shorter row is
    // filled with zeros, a longer one cut). Inexact when an element of m has
    // no exact value (see exakteMatrix.h).
    explicit TArbeitsMatrix(const TMatrix& m)
    {
        anlegen(static_cast<int>(m.size()), m.empty() ? 0 : static_cast<int>(m[0].size()));
        for (int i = 0; i < n; ++i)
            std::copy_n(m[idx(i)].begin(), std::min(idx(c), m[idx(i)].size()), zeile(i));
        ungenau = !exakteMatrix::alleExakt(m);
    }

    TArbeitsMatrix(const TArbeitsMatrix&) = delete;
    TArbeitsMatrix& operator=(const TArbeitsMatrix&) = delete;

    // Not every element has an exact value (roots, pi, computed data): the
    // elimination then judges zeros by the relative rule of core/nullRegel.h
    // against the size of their row, at every scale. Exact data keep the
    // school rule (their verdicts are decided on rationals). Set from the
    // matrix a working matrix is made of.
    bool ungenau = false;

    int zeilen() const { return n; }
    int spalten() const { return c; }
    long double* zeile(int i) { return daten + idx(i) * idx(c); }
    const long double* zeile(int i) const { return daten + idx(i) * idx(c); }
    long double& operator()(int i, int j) { return zeile(i)[idx(j)]; }
    long double operator()(int i, int j) const { return zeile(i)[idx(j)]; }

    // The size of row i: the largest modulus of its elements at the start
    // of an elimination, carried through its row operations (|f1| times the
    // pivot row's size plus |f2| times its own). Rounding leaves remainders
    // in proportion to it; an elimination of exact data judges zeros
    // against it (inexact data: against each element's size, below).
    long double& groesse(int i) { return groessen()[idx(i)]; }
    long double groesse(int i) const { return const_cast<TArbeitsMatrix*>(this)->groessen()[idx(i)]; }
    // The sizes from the elements.
    void groessenBerechnen()
    {
        for (int i = 0; i < n; ++i) {
            long double g = 0;
            for (int j = 0; j < c; ++j)
                g = std::max(g, std::fabs(zeile(i)[idx(j)]));
            groesse(i) = g;
        }
    }

    // The sizes of all rows.
    std::vector<long double> groessenListe() const
    {
        std::vector<long double> g(idx(n));
        for (int i = 0; i < n; ++i)
            g[idx(i)] = groesse(i);
        return g;
    }

    // ---- the size of each element (inexact data) ----
    // Where the data are inexact, every element carries the size of what it
    // is made of: the sum of the moduli of the terms it was formed from (at
    // the start its own modulus; a row operation f1*p + f2*r gives
    // |f1| times the pivot row's size plus |f2| times its own, element by
    // element). Its rounding is in proportion to that size
    // (core/nullRegel.h), so each element is judged against its own: a
    // small element beside a large one in the same row (10^(-9) next to
    // sqrt(2)*10^9) is not taken for a rounding remainder of the large one.
    // None for exact data.
    bool elementweise() const { return elementGroessen != nullptr; }
    long double* elementGroesseZeile(int i) { return elementGroessen + idx(i) * idx(c); }
    const long double* elementGroesseZeile(int i) const { return elementGroessen + idx(i) * idx(c); }
    long double elementGroesse(int i, int j) const { return elementGroesseZeile(i)[idx(j)]; }
    // The element sizes from the elements (each its own modulus), where the
    // data are inexact and not computed exactly; else none.
    void elementGroessenBerechnen()
    {
        elementGroessen = nullptr;
        if (!ungenau || exakt())
            return;
        const std::size_t anzahl = idx(n) * idx(c);
        if (anzahl <= elementLokal.size()) {
            elementGroessen = elementLokal.data();
        } else {
            elementHalde.resize(anzahl);
            elementGroessen = elementHalde.data();
        }
        for (std::size_t k = 0; k < anzahl; ++k)
            elementGroessen[k] = std::fabs(daten[k]);
    }

    void tauscheZeilen(int a, int b)
    {
        std::swap(groesse(a), groesse(b));
        std::swap_ranges(zeile(a), zeile(a) + c, zeile(b));
        if (elementweise())
            std::swap_ranges(elementGroesseZeile(a), elementGroesseZeile(a) + c, elementGroesseZeile(b));
        if (exakt())
            std::swap_ranges(genauZeile(a), genauZeile(a) + c, genauZeile(b));
        if (links > 0) {
            std::swap(von[idx(a)], von[idx(b)]);
            std::swap(bis[idx(a)], bis[idx(b)]);
        }
    }

    // Hides the columns before `anzahl` (see above); without effect beyond
    // 64 rows.
    void linkeSpaltenVerbergen(int anzahl) { links = n <= bereichsGrenze ? std::min(anzahl, c) : 0; }
    // The number of hidden left columns; 0 when nothing is hidden.
    int verborgen() const { return links; }
    // The range of the left columns of each row that may hold non-zero
    // elements, from the elements.
    void bereicheBerechnen()
    {
        for (int i = 0; i < n; ++i) {
            const long double* z = zeile(i);
            int a = 0;
            while (a < links && z[a] == 0)
                ++a;
            int b = links - 1;
            while (b >= a && z[b] == 0)
                --b;
            von[idx(i)] = a;
            bis[idx(i)] = b;
        }
    }
    // First and last left column of row i that may hold a non-zero element
    // (empty when the first lies behind the last).
    int& bereichVon(int i) { return von[idx(i)]; }
    int& bereichBis(int i) { return bis[idx(i)]; }

    // Drops the last row.
    void letzteZeileEntfernen()
    {
        if (n > 0)
            --n;
        if (exakt())
            genau.resize(idx(n) * idx(c));
    }

    // ---- the exact elimination ----
    // While `genau` holds the exact value of every element (row after row),
    // an elimination decides on them and computes its row operations on
    // them; each 80-bit element is then its exact value rounded once, so
    // that a tableau shown is the exact one (an exact 0 is 0, a typed 1E-20
    // stays 10^(-20)). Empty otherwise.
    std::vector<mpq_class> genau;
    bool exakt() const { return !genau.empty(); }
    // The exact factors of the row operation being made (faktorBestimmen).
    mpq_class faktorGenau1;
    mpq_class faktorGenau2;
    mpq_class* genauZeile(int i) { return genau.data() + idx(i) * idx(c); }
    const mpq_class* genauZeile(int i) const { return genau.data() + idx(i) * idx(c); }
    mpq_class& genauWert(int i, int j) { return genauZeile(i)[idx(j)]; }
    const mpq_class& genauWert(int i, int j) const { return genauZeile(i)[idx(j)]; }
    // Element (i, j) is zero: exactly on exact values, else not decided
    // here (false).
    bool genauNull(int i, int j) const { return exakt() && sgn(genauWert(i, j)) == 0; }

    // Takes q (zeilen x spalten) as the exact values and rounds every
    // element from them; the elimination is exact from then on.
    void exaktSetzen(const exakteMatrix::TBruchMatrix& q)
    {
        genau.assign(idx(n) * idx(c), mpq_class(0));
        for (int i = 0; i < n && idx(i) < q.size(); ++i)
            for (int j = 0; j < c && idx(j) < q[idx(i)].size(); ++j)
                genauWert(i, j) = q[idx(i)][idx(j)];
        for (int i = 0; i < n; ++i)
            zeileRunden(i);
        ungenau = false;
        elementGroessen = nullptr;
    }
    // Row i's 80-bit elements rounded once from their exact values.
    void zeileRunden(int i)
    {
        for (int j = 0; j < c; ++j)
            zeile(i)[idx(j)] = ::gerundet(genauWert(i, j));
    }

    // Moves the rows i for which `bleibtOben(i)` holds above the others,
    // keeping the order within both groups (and the sizes with the rows).
    template <typename Bedingung>
    void stabilTeilen(Bedingung bleibtOben)
    {
        std::vector<long double> kopie(daten, daten + idx(n) * idx(c));
        std::vector<long double> groessenKopie(groessen(), groessen() + n);
        std::vector<mpq_class> genauKopie = genau;
        const std::vector<long double> elementKopie =
            elementweise() ? std::vector<long double>(elementGroessen, elementGroessen + idx(n) * idx(c))
                           : std::vector<long double>();
        std::vector<bool> oben(idx(n));
        for (int i = 0; i < n; ++i)
            oben[idx(i)] = bleibtOben(i);
        int ziel = 0;
        for (int durchgang = 0; durchgang < 2; ++durchgang)
            for (int i = 0; i < n; ++i) {
                const long double* quelle = kopie.data() + idx(i) * idx(c);
                if (oben[idx(i)] == (durchgang == 0)) {
                    groesse(ziel) = groessenKopie[idx(i)];
                    if (exakt())
                        std::copy_n(genauKopie.begin() + static_cast<std::ptrdiff_t>(idx(i) * idx(c)), c,
                                    genauZeile(ziel));
                    if (elementweise())
                        std::copy_n(elementKopie.begin() + static_cast<std::ptrdiff_t>(idx(i) * idx(c)), c,
                                    elementGroesseZeile(ziel));
                    std::copy_n(quelle, c, zeile(ziel++));
                }
            }
    }

    // Writes the matrix into ziel, reusing its storage; each row carries
    // its exact values while the elimination is exact.
    void nach(TMatrix& ziel) const
    {
        ziel.resize(idx(n));
        for (int i = 0; i < n; ++i) {
            ziel[idx(i)].assign(zeile(i), zeile(i) + c);
            ziel[idx(i)].exakt = {};
            if (exakt())
                ziel[idx(i)].exakt = exaktAnteil(std::vector<long double>(zeile(i), zeile(i) + c),
                                                 std::vector<std::optional<mpq_class>>(genauZeile(i), genauZeile(i) + c));
        }
    }

    TMatrix alsMatrix() const
    {
        TMatrix e;
        nach(e);
        return e;
    }

    // Element (i, j) lies within the rounding of its own size (inexact
    // data; see elementGroessen).
    bool elementNull(int i, int j) const
    {
        return std::fabs((*this)(i, j)) <= nullFaktor() * elementGroesse(i, j);
    }
    // The bound of a zero per unit of size (TMatrizenRechnung::tableauNull,
    // core/nullRegel.h: the rows plus the columns plus 2 rounding steps; a
    // product of powers of two and a small whole number, so exact).
    long double nullFaktor() const
    {
        return nullRegel::schranke(1, static_cast<long double>(n + c) + 2);
    }

    // The matrix as it is shown and handed on, with a size for each row by
    // which the callers judge its zeros (TMatrizenRechnung::tableauNull).
    // Where the elements carry their own sizes, the elements within their
    // rounding are shown as 0 and a row's size is the smallest size of its
    // other elements: no element that the elimination took for non-zero is
    // then judged 0 against a larger element of its row. Else the row
    // sizes.
    void nachGeprueft(TMatrix& ziel, std::vector<long double>& groessenZiel) const
    {
        nach(ziel);
        groessenZiel = groessenListe();
        if (!elementweise())
            return;
        const long double faktor = nullFaktor();
        for (int i = 0; i < n; ++i) {
            long double g = HUGE_VALL;
            const long double* groessenZeile = elementGroesseZeile(i);
            const long double* werte = zeile(i);
            for (int j = 0; j < c; ++j) {
                const long double x = werte[j];
                const long double groesse = groessenZeile[j];
                if (!(std::fabs(x) <= faktor * groesse))
                    g = groesse < g ? groesse : g;
                else if (x != 0)
                    ziel[idx(i)][idx(j)] = 0;
            }
            groessenZiel[idx(i)] = std::isinf(g) ? 0.0L : g;
        }
    }

    // Column j as a vector.
    TVektorRN spalteAlsVektor(int j) const
    {
        TVektorRN v(idx(n));
        for (int i = 0; i < n; ++i)
            v[idx(i)] = (*this)(i, j);
        return v;
    }

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }

    long double* groessen() { return groessenDaten; }

    void anlegen(int zeilen, int spalten)
    {
        n = zeilen;
        c = spalten;
        if (n > bereichsGrenze) {
            groessenHalde.assign(idx(n), 0.0L);
            groessenDaten = groessenHalde.data();
        } else {
            groessenDaten = groessenLokal.data();
        }
        const std::size_t groesse = idx(n) * idx(c);
        if (groesse <= lokal.size()) {
            daten = lokal.data();
            std::fill_n(daten, groesse, 0.0L);
        } else {
            halde.assign(groesse, 0.0L);
            daten = halde.data();
        }
    }

    static constexpr int bereichsGrenze = 64;

    // The element sizes (see elementGroessen): inside the object up to the
    // size of `lokal`.
    long double* elementGroessen = nullptr;
    std::array<long double, 200> elementLokal;
    std::vector<long double> elementHalde;

    int n = 0;
    int c = 0;
    int links = 0;
    long double* daten = nullptr;
    std::array<int, bereichsGrenze> von;
    std::array<int, bereichsGrenze> bis;
    std::array<long double, bereichsGrenze> groessenLokal;
    std::vector<long double> groessenHalde;
    long double* groessenDaten = nullptr;
    std::array<long double, 200> lokal;
    std::vector<long double> halde;
};
