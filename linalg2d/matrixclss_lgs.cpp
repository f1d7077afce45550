// TMatrizenRechnung: linear systems by Gauss elimination (with the case
// analysis of the solution set), by Cramer's rule and by the inverse.

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <optional>
#include <vector>

#include "core/nullRegel.h"
#include "linalg2d/arbeitsMatrix.h"
#include "linalg2d/exakteMatrix.h"

namespace {

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// m*x = v up to the rounding of the elimination: each equation within the
// rounding of its terms (core/nullRegel.h), at every scale.
bool erfuelltSystem(const TMatrix& m, const TVektorRN& x, const TVektorRN& v)
{
    if (x.size() != (m.empty() ? 0 : m[0].size()))
        return false;
    for (std::size_t i = 0; i < m.size(); ++i) {
        long double summe = -v[i];
        long double groesse = std::fabs(v[i]);
        for (std::size_t k = 0; k < x.size(); ++k) {
            summe += m[i][k] * x[k];
            groesse += std::fabs(m[i][k] * x[k]);
        }
        if (!nullRegel::restNull(std::fabs(summe), groesse, x.size() + 1))
            return false;
    }
    return true;
}

// nichtEindeutigeLoesung on exact values: the triangular augmented matrix t
// (the school form of (m | v), computed exactly) of rank r; the free
// unknowns are chosen as there, on exact zeros, and 1; the others follow
// exactly. False when a pivot unknown cannot be determined.
bool nichtEindeutigExakt(exakteMatrix::TBruchMatrix t, int r, exakteMatrix::TBruchVektor& x)
{
    const int u = t.empty() ? 0 : static_cast<int>(t[0].size()) - 1;
    if (r == static_cast<int>(t.size()))
        t.push_back(exakteMatrix::TBruchVektor(idx(u + 1), mpq_class(0)));
    const int zeilen = static_cast<int>(t.size());
    std::vector<int> permutation(idx(u));
    std::iota(permutation.begin(), permutation.end(), 0);
    auto null = [&t](int i, int j) { return sgn(t[idx(i)][idx(j)]) == 0; };
    for (int i = r - 1; i >= 0; --i) {
        if (!null(i, i))
            continue;
        bool zeileGetauscht = false;
        for (int j = i + 1; j <= u - 1 && i <= zeilen - 2 && !zeileGetauscht; ++j) {
            if (null(i, j))
                continue;
            bool untenNull = true;
            for (int k = i + 1; k < zeilen && untenNull; ++k)
                untenNull = null(k, j);
            if (!untenNull)
                continue;
            for (exakteMatrix::TBruchVektor& zeile : t)
                std::swap(zeile[idx(i)], zeile[idx(j)]);
            std::swap(permutation[idx(i)], permutation[idx(j)]);
            zeileGetauscht = true;
        }
    }
    exakteMatrix::TBruchVektor y(idx(u), mpq_class(0));
    for (int k = u - 1; k >= r; --k)
        y[idx(k)] = 1;
    for (int i = r - 1; i >= 0; --i) {
        if (null(i, i))
            return false;
        mpq_class summe = t[idx(i)][idx(u)];
        for (int k = i + 1; k <= u - 1; ++k)
            summe -= t[idx(i)][idx(k)] * y[idx(k)];
        y[idx(i)] = summe / t[idx(i)][idx(i)];
    }
    x.assign(idx(u), mpq_class(0));
    for (std::size_t k = 0; k < y.size(); ++k)
        x[idx(permutation[k])] = y[k];
    return true;
}

}  // namespace

bool TMatrizenRechnung::widerspruchInLetzterZeile(const TMatrix& t, const std::vector<long double>& groessen) const
{
    if (t.empty() || groessen.size() != t.size())
        return false;
    const TVektorRN& zeile = t.back();
    const int zeilen = static_cast<int>(t.size());
    const int spalten = static_cast<int>(zeile.size());
    const auto null = [&](long double x) { return tableauNull(x, groessen.back(), zeilen, spalten); };
    for (std::size_t k = 0; k + 1 < zeile.size(); ++k)
        if (!null(zeile[k]))
            return false;
    return !zeile.empty() && !null(zeile.back());
}

TVektorRN TMatrizenRechnung::xVektorGauss(const TMatrix& m, const TVektorRN& v, int& loesungsdim,
                                          bool& nichtErmittelt)
{
    errortext.clear();
    nichtErmittelt = true;
    const int n = static_cast<int>(m.size());
    const int u = m.empty() ? 0 : static_cast<int>(m[0].size());
    if (n == u && n > 0 && regulaer(m)) {
        // Gauss-Jordan of the augmented matrix (m | v).
        TArbeitsMatrix t(n, u + 1);
        for (int i = 0; i < n; ++i) {
            std::copy_n(m[idx(i)].begin(), u, t.zeile(i));
            t(i, u) = v[idx(i)];
        }
        t.ungenau = !exakteMatrix::alleExakt(m) || !exakteMatrix::alsBrueche(v);
        // Only column u is read (a demonstration shows every column).
        if (!demo)
            t.linkeSpaltenVerbergen(u);
        gaussJordan(t);
        if (!errortext.empty())
            return {};
        loesungsdim = 0;
        const TVektorRN x = loesungGesichert(m, v, t.spalteAlsVektor(u));
        // Exact data: the solution was computed exactly.
        nichtErmittelt = t.ungenau && !loestSystem(m, x, v);
        return x;
    }

    const TMatrix e = spalteEinfuegen(m, v, u);
    const int rangA = rang(m);
    if (!errortext.empty())
        return {};
    const int rangE = rang(e);
    if (!errortext.empty())
        return {};
    std::vector<long double> groessen;
    TMatrix t = gaussVerfahren(e, groessen);
    if (!errortext.empty())
        return {};
    // Exact ranks (exact elements) decide alone; the last triangular row
    // may hold rounding where the system is consistent.
    int exakterRang = 0;
    const bool exakt = exakteMatrix::rang(e, exakterRang);
    if (rangA < rangE || (!exakt && widerspruchInLetzterZeile(t, groessen))) {
        loesungsdim = -1;
        return {};
    }
    loesungsdim = u - rangA;
    TVektorRN x;
    if (loesungsdim > 0 && exakt) {
        // The free unknowns are chosen on the exact school form, and the
        // others follow exactly: no rounding remainder of the 80-bit
        // elimination shows as a value or decides which unknown is free.
        std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::alsBrueche(e);
        exakteMatrix::TBruchVektor y;
        if (q) {
            exakteMatrix::schulElimination(*q);
            if (nichtEindeutigExakt(*q, rangE, y) && exakteMatrix::istLoesung(m, v, y)) {
                x = exakteMatrix::gerundet(y);
                nichtErmittelt = false;
                return x;
            }
        }
    }
    if (loesungsdim > 0) {
        x = nichtEindeutigeLoesung(t, rangE, nichtErmittelt, &groessen);
    } else {
        for (int i = 0; i < n - rangA && !t.empty(); ++i)
            t.pop_back();
        // The triangular form's own Gauss-Jordan (its result is checked as
        // a solution below).
        TArbeitsMatrix a(t);
        gaussJordan(a);
        const TMatrix r = a.alsMatrix();
        if (!errortext.empty())
            return {};
        x = r.empty() ? TVektorRN{} : matrixSpalteToVektor(r, static_cast<int>(r[0].size()) - 1);
        nichtErmittelt = false;
        if (exakt)
            x = loesungGesichert(m, v, x);
    }
    // The school elimination may leave a system whose back substitution does
    // not hold for the given one; such a vector is no solution. Exact data
    // then give a particular solution exactly.
    if (!nichtErmittelt && !erfuelltSystem(m, x, v))
        nichtErmittelt = true;
    if (nichtErmittelt && exakt && loesungsdim > 0) {
        TVektorRN genau;
        if (exakteMatrix::spezielleLoesung(m, v, genau) && erfuelltSystem(m, genau, v)) {
            x = genau;
            nichtErmittelt = false;
        }
    }
    return x;
}

TVektorRN TMatrizenRechnung::nichtEindeutigeLoesung(const TMatrix& m, int r, bool& nichtErmittelt,
                                                    const std::vector<long double>* groessen)
{
    TMatrix t = m;
    std::vector<long double> g =
        groessen != nullptr && groessen->size() == m.size() ? *groessen : zeilenMaxima(m);
    const int u = t.empty() ? 0 : static_cast<int>(t[0].size()) - 1;
    if (r == static_cast<int>(t.size())) {
        t.push_back(TVektorRN(idx(u + 1), 0.0L));
        g.push_back(0);
    }
    const int zeilen = static_cast<int>(t.size());
    // Zeros by the rule of the elimination that made m, row by row.
    const int spalten = u + 1;
    const auto winzig = [&](int i, int j) {
        return tableauNull(t[idx(i)][idx(j)], g[idx(i)], static_cast<int>(m.size()), spalten);
    };
    nichtErmittelt = false;
    std::vector<int> permutation(idx(u));
    std::iota(permutation.begin(), permutation.end(), 0);
    bool getauscht = false;

    for (int i = r - 1; i >= 0; --i) {
        if (!winzig(i, i))
            continue;
        bool zeileGetauscht = false;
        for (int j = i + 1; j <= u - 1 && i <= zeilen - 2 && !zeileGetauscht; ++j) {
            if (winzig(i, j))
                continue;
            // Column j may take the diagonal place only when no row below
            // has an element in it; otherwise the substitution would skip it.
            bool untenNull = true;
            for (int k = i + 1; k < zeilen && untenNull; ++k)
                untenNull = winzig(k, j);
            if (!untenNull)
                continue;
            tauscheSpalte(t, i, j);
            std::swap(permutation[idx(i)], permutation[idx(j)]);
            zeileGetauscht = true;
            getauscht = true;
        }
    }

    TVektorRN x(idx(u), 0.0L);
    for (int k = u - 1; k >= r; --k)
        x[idx(k)] = 1;
    for (int i = r - 1; i >= 0; --i) {
        const TVektorRN& zeile = t[idx(i)];
        if (winzig(i, i)) {
            nichtErmittelt = true;
            continue;
        }
        long double summe = zeile[idx(u)];
        for (int k = i + 1; k <= u - 1; ++k)
            summe -= zeile[idx(k)] * x[idx(k)];
        x[idx(i)] = summe / zeile[idx(i)];
    }
    if (getauscht && !nichtErmittelt) {
        TVektorRN zurueck(x.size());
        for (std::size_t k = 0; k < x.size(); ++k)
            zurueck[idx(permutation[k])] = x[k];
        x = zurueck;
    }
    return x;
}

TVektorRN TMatrizenRechnung::xVektorCramer(const TMatrix& m, const TVektorRN& v, TLoesung& loesung)
{
    errortext.clear();
    TVektorRN x(v.size(), 0.0L);
    if (!regulaer(m)) {
        loesung = TLoesung::keineOderUnendlichViele;
        return x;
    }
    // Exact data: the solution computed exactly, which the check below
    // would put in place of the quotients of determinants.
    TVektorRN genau;
    if (exakteMatrix::loesung(m, v, genau)) {
        loesung = TLoesung::eineLoesung;
        return genau;
    }
    // A regular matrix may have a determinant that the zero rule makes 0;
    // the check then finds the solution.
    const long double d = determinante(m);
    if (d != 0)
        for (std::size_t k = 0; k < x.size(); ++k)
            x[k] = determinante(spalteErsetzen(m, v, static_cast<int>(k))) / d;
    x = loesungGesichert(m, v, x);
    loesung = TLoesung::eineLoesung;
    return x;
}

TVektorRN TMatrizenRechnung::xVektorInvers(const TMatrix& m, const TVektorRN& v, TLoesung& loesung)
{
    errortext.clear();
    TMatrix inverse;
    const bool invertierbar = inverseElimination(m, inverse);
    if (!errortext.empty())
        return {};
    if (invertierbar) {
        // Exact data: the solution itself computed exactly and rounded once,
        // not the product of the rounded inverse (whose exact form is then
        // not needed). A demonstration shows the product.
        TVektorRN genau;
        if (!demo && exakteMatrix::loesung(m, v, genau)) {
            loesung = TLoesung::eineLoesung;
            return genau;
        }
        inverse = inverseGesichert(m, inverse);
    }
    if (!invertierbar || inverse.empty()) {
        loesung = TLoesung::keineOderUnendlichViele;
        return {};
    }
    loesung = TLoesung::eineLoesung;
    return inverseAnwenden(m, inverse, v);
}
