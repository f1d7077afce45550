// TMatrizenRechnung: the checks of the school elimination's results and the
// results computed anew where a check fails (see the header).

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/toleranz.h"
#include "linalg2d/exakteMatrix.h"

namespace {

constexpr long double relativ = 1e-12L;

// Row i of m*x = v holds within `relativ` of the size of its terms.
bool zeileGilt(const TVektorRN& zeile, const TVektorRN& x, long double rechts)
{
    long double summe = -rechts;
    long double groesse = std::fabs(rechts);
    for (std::size_t k = 0; k < x.size(); ++k) {
        summe += zeile[k] * x[k];
        groesse += std::fabs(zeile[k] * x[k]);
    }
    return std::fabs(summe) <= relativ * groesse;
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

// The solution of the regular m*x = v computed anew; false when none could
// be found.
bool neuLoesen(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    if (exakteMatrix::loesung(m, v, x))
        return true;
    return loesenMitPivot(m, v, x);
}

// The solution of the consistent m*x = v with more equations than unknowns
// and full column rank, from as many linearly independent equations (exact
// ranks) as there are unknowns; false for other data.
bool ausUnabhaengigenZeilen(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    TMatrix a;
    TVektorRN b;
    const std::size_t u = m.empty() ? 0 : m[0].size();
    for (std::size_t i = 0; i < m.size() && a.size() < u; ++i) {
        a.push_back(m[i]);
        int r = 0;
        if (!exakteMatrix::rang(a, r))
            return false;
        if (r < static_cast<int>(a.size()))
            a.pop_back();
        else
            b.push_back(v[i]);
    }
    return a.size() == u && exakteMatrix::loesung(a, b, x);
}

}  // namespace

bool TMatrizenRechnung::loestSystem(const TMatrix& m, const TVektorRN& x, const TVektorRN& v) const
{
    return systemGilt(m, x, v);
}

TVektorRN TMatrizenRechnung::loesungGesichert(const TMatrix& m, const TVektorRN& v, const TVektorRN& x) const
{
    if (systemGilt(m, x, v))
        return x;
    TVektorRN neu;
    const std::size_t u = m.empty() ? 0 : m[0].size();
    if (m.size() == u ? neuLoesen(m, v, neu) : m.size() > u && ausUnabhaengigenZeilen(m, v, neu))
        return neu;
    return x;
}

TMatrix TMatrizenRechnung::inverseGesichert(const TMatrix& m, const TMatrix& inverse) const
{
    const std::size_t n = m.size();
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
        if (!neuLoesen(m, e, x))
            return {};
        for (std::size_t i = 0; i < n; ++i)
            neu[i][j] = x[i];
    }
    return neu;
}

TMatrix TMatrizenRechnung::diagonalFormGesichert(const TMatrix& m, const TMatrix& s, std::string& fehler) const
{
    const std::size_t n = m.size();
    const std::size_t c = n == 0 ? 0 : m[0].size();
    if (n == 0 || c < n || s.size() != n)
        return s;
    TMatrix links(n);
    for (std::size_t i = 0; i < n; ++i)
        links[i].assign(m[i].begin(), m[i].begin() + static_cast<std::ptrdiff_t>(n));
    long double det = 0;
    if (!exakteMatrix::determinante(links, det))
        return s;
    if (det == 0) {
        int r = 0;
        exakteMatrix::rang(m, r);
        int nichtNull = 0;
        for (const TVektorRN& zeile : s)
            if (!istNullVektor(zeile))
                ++nichtNull;
        if (nichtNull == r)
            return s;
        // The elimination's rounding lost a dependence (or made one): the
        // form computed exactly.
        TMatrix genau;
        if (exakteMatrix::reduzierteStufenForm(m, genau))
            return genau;
        fehler = zahlbereichsUeberschreitung;
        return s;
    }
    bool gilt = true;
    for (std::size_t i = 0; i < n && gilt; ++i)
        for (std::size_t j = 0; j < n && gilt; ++j)
            gilt = s[i][j] == (i == j ? 1 : 0);
    for (std::size_t k = n; k < c && gilt; ++k)
        gilt = systemGilt(links, matrixSpalteToVektor(s, static_cast<int>(k)),
                          matrixSpalteToVektor(m, static_cast<int>(k)));
    if (gilt)
        return s;
    TMatrix neu(n, TVektorRN(c, 0.0L));
    for (std::size_t i = 0; i < n; ++i)
        neu[i][i] = 1;
    for (std::size_t k = n; k < c; ++k) {
        TVektorRN x;
        if (!neuLoesen(links, matrixSpalteToVektor(m, static_cast<int>(k)), x)) {
            fehler = zahlbereichsUeberschreitung;
            return s;
        }
        for (std::size_t i = 0; i < n; ++i)
            neu[i][k] = x[i];
    }
    return neu;
}
