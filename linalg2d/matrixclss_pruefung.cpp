// TMatrizenRechnung: the checks of the school elimination's results and the
// results computed anew where a check fails (see the header).

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/nullRegel.h"
#include "linalg2d/exakteMatrix.h"

namespace {

// Row i of m*x = v holds as well as the data allow: its residual lies
// within the rounding of its terms (their absolute sum) that an elimination
// of the system's size can produce (core/nullRegel.h), at every scale. An
// elimination with pivoting reaches that (it is backward stable); the school
// elimination and Cramer's rule may not, and their result is then computed
// anew. Exact data never depend on it: their results are computed on
// rationals.
bool zeileGilt(const TVektorRN& zeile, const TVektorRN& x, long double rechts)
{
    long double summe = -rechts;
    long double groesse = std::fabs(rechts);
    for (std::size_t k = 0; k < x.size(); ++k) {
        summe += zeile[k] * x[k];
        groesse += std::fabs(zeile[k] * x[k]);
    }
    return nullRegel::restNull(std::fabs(summe), groesse, x.size() + 1);
}

bool systemGilt(const TMatrix& m, const TVektorRN& x, const TVektorRN& v)
{
    if (m.empty() || x.size() != m[0].size() || v.size() < m.size())
        return false;
    for (std::size_t i = 0; i < m.size(); ++i)
        if (!zeileGilt(m[i], x, v[i]))
            return false;
    return true;
}

// m*x = v by elimination with partial pivoting and two steps of refinement;
// false when a pivot is 0.
bool loesenMitPivot(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    const std::size_t n = m.size();
    TMatrix lu = m;
    std::vector<std::size_t> perm(n);
    for (std::size_t i = 0; i < n; ++i)
        perm[i] = i;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(lu[i][k]) > std::fabs(lu[p][k]))
                p = i;
        if (!(lu[p][k] != 0) || !std::isfinite(lu[p][k]))
            return false;
        std::swap(lu[p], lu[k]);
        std::swap(perm[p], perm[k]);
        for (std::size_t i = k + 1; i < n; ++i) {
            lu[i][k] /= lu[k][k];
            for (std::size_t j = k + 1; j < n; ++j)
                lu[i][j] -= lu[i][k] * lu[k][j];
        }
    }
    auto loese = [&](const TVektorRN& b) {
        TVektorRN y(n);
        for (std::size_t i = 0; i < n; ++i) {
            long double s = b[perm[i]];
            for (std::size_t j = 0; j < i; ++j)
                s -= lu[i][j] * y[j];
            y[i] = s;
        }
        for (std::size_t i = n; i-- > 0;) {
            long double s = y[i];
            for (std::size_t j = i + 1; j < n; ++j)
                s -= lu[i][j] * y[j];
            y[i] = s / lu[i][i];
        }
        return y;
    };
    x = loese(v);
    for (int schritt = 0; schritt < 2; ++schritt) {
        TVektorRN rest(n);
        for (std::size_t i = 0; i < n; ++i) {
            long double s = v[i];
            for (std::size_t j = 0; j < n; ++j)
                s -= m[i][j] * x[j];
            rest[i] = s;
        }
        const TVektorRN d = loese(rest);
        for (std::size_t i = 0; i < n; ++i)
            x[i] += d[i];
    }
    for (long double xi : x)
        if (!std::isfinite(xi))
            return false;
    return true;
}

// The exact solution of m*x = v with exactly one solution (m regular, or
// more rows than columns and full column rank), each component rounded
// once; false when an element has no exact value or the system has not
// exactly one solution.
bool exaktLoesen(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    const std::size_t u = m.empty() ? 0 : m[0].size();
    if (m.size() == u)
        return exakteMatrix::loesung(m, v, x);
    int r = 0;
    return m.size() > u && exakteMatrix::rang(m, r) && r == static_cast<int>(u) &&
           exakteMatrix::spezielleLoesung(m, v, x);
}

// The regular square system m*x = v solved exactly on the values the data
// stand for (exakteMatrix::datenWerte), each component rounded once: no
// digit is lost to the cancellation of an elimination in 80 bits where
// elements of very different size meet. False when m is singular on these
// values or an element is not finite.
bool datenLoesen(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    const std::size_t n = m.size();
    if (n == 0 || m[0].size() != n || v.size() < n)
        return false;
    std::optional<exakteMatrix::TBruchMatrix> a = exakteMatrix::datenWerte(m);
    std::optional<exakteMatrix::TBruchVektor> b = exakteMatrix::datenWerte(v);
    if (!a || !b)
        return false;
    for (std::size_t i = 0; i < n; ++i)
        (*a)[i].push_back((*b)[i]);
    const std::vector<std::size_t> pivot = exakteMatrix::stufenForm(*a);
    if (pivot.size() != n || pivot.back() != n - 1)
        return false;
    exakteMatrix::TBruchVektor y;
    for (const exakteMatrix::TBruchVektor& zeile : *a)
        y.push_back(zeile.back());
    x = exakteMatrix::gerundet(y);
    for (long double xi : x)
        if (!std::isfinite(xi))
            return false;
    return true;
}

// The inverse of the regular n x n matrix q, each element rounded once
// ((q | E) reduced is (E | inverse)); empty when q is singular.
TMatrix bruchInverse(exakteMatrix::TBruchMatrix q)
{
    const std::size_t n = q.size();
    if (n == 0 || q[0].size() != n)
        return {};
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            q[i].push_back(mpq_class(i == j ? 1 : 0));
    if (exakteMatrix::stufenForm(q).size() != n || q[n - 1][n - 1] != 1)
        return {};
    TMatrix e(n);
    for (std::size_t i = 0; i < n; ++i)
        e[i] = exakteMatrix::gerundet(
            exakteMatrix::TBruchVektor(q[i].begin() + static_cast<std::ptrdiff_t>(n), q[i].end()));
    return e;
}

// The inverse of the regular m in the same way; empty when m is singular on
// these values.
TMatrix datenInverse(const TMatrix& m)
{
    std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::datenWerte(m);
    if (!q || q->size() != m.size())
        return {};
    TMatrix e = bruchInverse(std::move(*q));
    for (const TVektorRN& zeile : e)
        for (long double x : zeile)
            if (!std::isfinite(x))
                return {};
    return e;
}

}  // namespace

bool TMatrizenRechnung::loestSystem(const TMatrix& m, const TVektorRN& x, const TVektorRN& v) const
{
    return systemGilt(m, x, v);
}

TVektorRN TMatrizenRechnung::loesungGesichert(const TMatrix& m, const TVektorRN& v, const TVektorRN& x) const
{
    TVektorRN neu;
    if (exaktLoesen(m, v, neu))
        return neu;
    if (ausgeloescht(m) && datenLoesen(m, v, neu))
        return neu;
    if (systemGilt(m, x, v))
        return x;
    const std::size_t u = m.empty() ? 0 : m[0].size();
    if (m.size() == u && loesenMitPivot(m, v, neu))
        return neu;
    return x;
}

TVektorRN TMatrizenRechnung::inverseAnwenden(const TMatrix& m, const TMatrix& inverse, const TVektorRN& v)
{
    const TVektorRN x = multiplikation(inverse, v);
    if (!errortext.empty() || m.size() != inverse.size() || v.size() != m.size())
        return x;
    TVektorRN genau;
    if (exakteMatrix::loesung(m, v, genau))
        return genau;
    if (ausgeloescht(m) && datenLoesen(m, v, genau))
        return genau;
    return x;
}

TMatrix TMatrizenRechnung::inverseGesichert(const TMatrix& m, const TMatrix& inverse) const
{
    const std::size_t n = m.size();
    if (std::optional<exakteMatrix::TBruchMatrix> q = exakteMatrix::alsBrueche(m))
        return bruchInverse(std::move(*q));
    if (ausgeloescht(m))
        if (TMatrix daten = datenInverse(m); !daten.empty())
            return daten;
    if (inverse.size() == n) {
        bool gilt = true;
        for (std::size_t j = 0; j < n && gilt; ++j) {
            TVektorRN e(n, 0.0L);
            e[j] = 1;
            gilt = systemGilt(m, matrixSpalteToVektor(inverse, static_cast<int>(j)), e);
        }
        if (gilt)
            return inverse;
    }
    TMatrix neu(n, TVektorRN(n, 0.0L));
    for (std::size_t j = 0; j < n; ++j) {
        TVektorRN e(n, 0.0L);
        e[j] = 1;
        TVektorRN x;
        if (!loesenMitPivot(m, e, x))
            return {};
        for (std::size_t i = 0; i < n; ++i)
            neu[i][j] = x[i];
    }
    return neu;
}

TMatrix TMatrizenRechnung::diagonalFormGesichert(const TMatrix& m, const TMatrix& s) const
{
    const std::size_t n = m.size();
    const std::size_t c = n == 0 ? 0 : m[0].size();
    if (n == 0 || c < n || s.size() != n)
        return s;
    TMatrix genau;
    if (exakteMatrix::reduzierteStufenForm(m, genau)) {
        // Left block regular: the form is (E | X).
        bool einheit = true;
        for (std::size_t i = 0; i < n && einheit; ++i)
            einheit = genau[i][i] == 1;
        if (einheit)
            return genau;
        // Left block singular: the school form stands where it has as many
        // non-zero rows as m has rank; else the elimination's rounding lost
        // a dependence (or made one), and the form computed exactly stands.
        int r = 0;
        exakteMatrix::rang(m, r);
        int nichtNull = 0;
        for (const TVektorRN& zeile : s)
            if (!istNullVektor(zeile))
                ++nichtNull;
        return nichtNull == r ? s : genau;
    }
    // Inexact data: the school form as it stands.
    return s;
}
