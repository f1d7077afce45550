// Exact rank, determinant, solutions and reduced row echelon form on GMP's
// rationals (see the header).

#include "linalg2d/exakteMatrix.h"

#include <cmath>
#include <utility>

namespace exakteMatrix {
namespace {

// Whole numbers up to this size are taken as they stand: an 80-bit value
// computed from inexact data is whole only where its value is whole.
constexpr long double ganzGrenze = 9007199254740992.0L;  // 2^53

std::size_t spaltenZahl(const TBruchMatrix& m)
{
    return m.empty() ? 0 : m[0].size();
}

}  // namespace

std::optional<mpq_class> wert(long double x, const TExakteEingaben& eingaben)
{
    if (!std::isfinite(x))
        return std::nullopt;
    if (std::fabs(x) <= ganzGrenze && x == std::trunc(x))
        return binaerwert(x);
    return eingaben.exakt(x);
}

std::optional<TBruchVektor> alsBrueche(const TVektorRN& v, const TExakteEingaben& eingaben)
{
    TBruchVektor q;
    q.reserve(v.size());
    for (long double x : v) {
        std::optional<mpq_class> w = wert(x, eingaben);
        if (!w)
            return std::nullopt;
        q.push_back(std::move(*w));
    }
    return q;
}

std::optional<TBruchMatrix> alsBrueche(const TMatrix& m, const TExakteEingaben& eingaben)
{
    const std::size_t spalten = m.empty() ? 0 : m[0].size();
    TBruchMatrix q;
    q.reserve(m.size());
    for (const TVektorRN& zeile : m) {
        if (zeile.size() < spalten)
            return std::nullopt;
        std::optional<TBruchVektor> z = alsBrueche(TVektorRN(zeile.begin(), zeile.begin() + static_cast<std::ptrdiff_t>(spalten)), eingaben);
        if (!z)
            return std::nullopt;
        q.push_back(std::move(*z));
    }
    return q;
}

TVektorRN gerundet(const TBruchVektor& v)
{
    TVektorRN x;
    x.reserve(v.size());
    for (const mpq_class& q : v)
        x.push_back(::gerundet(q));
    return x;
}

TMatrix gerundet(const TBruchMatrix& m)
{
    TMatrix x;
    x.reserve(m.size());
    for (const TBruchVektor& zeile : m)
        x.push_back(gerundet(zeile));
    return x;
}

TMatrix gerundetGemerkt(const TBruchMatrix& m, TExakteEingaben& eingaben)
{
    TMatrix x = gerundet(m);
    for (std::size_t i = 0; i < m.size(); ++i)
        for (std::size_t j = 0; j < m[i].size(); ++j)
            eingaben.merken(x[i][j], m[i][j]);
    return x;
}

std::vector<std::size_t> stufenForm(TBruchMatrix& m)
{
    const std::size_t n = m.size();
    const std::size_t c = spaltenZahl(m);
    std::vector<std::size_t> pivotSpalten;
    std::size_t r = 0;
    mpq_class f;
    for (std::size_t j = 0; j < c && r < n; ++j) {
        std::size_t p = r;
        while (p < n && m[p][j] == 0)
            ++p;
        if (p == n)
            continue;
        std::swap(m[p], m[r]);
        const mpq_class pivot = m[r][j];
        for (std::size_t k = j; k < c; ++k)
            m[r][k] /= pivot;
        for (std::size_t i = 0; i < n; ++i) {
            if (i == r || m[i][j] == 0)
                continue;
            f = m[i][j];
            for (std::size_t k = j; k < c; ++k)
                m[i][k] -= f * m[r][k];
        }
        pivotSpalten.push_back(j);
        ++r;
    }
    return pivotSpalten;
}

std::size_t rang(TBruchMatrix m)
{
    return stufenForm(m).size();
}

mpq_class determinante(TBruchMatrix m)
{
    const std::size_t n = m.size();
    mpq_class d = 1;
    mpq_class f;
    for (std::size_t j = 0; j < n; ++j) {
        std::size_t p = j;
        while (p < n && m[p][j] == 0)
            ++p;
        if (p == n)
            return 0;
        if (p != j) {
            std::swap(m[p], m[j]);
            d = -d;
        }
        d *= m[j][j];
        for (std::size_t i = j + 1; i < n; ++i) {
            if (m[i][j] == 0)
                continue;
            f = m[i][j] / m[j][j];
            for (std::size_t k = j + 1; k < n; ++k)
                m[i][k] -= f * m[j][k];
        }
    }
    return d;
}

TBruchMatrix produkt(const TBruchMatrix& a, const TBruchMatrix& b)
{
    const std::size_t c = spaltenZahl(b);
    TBruchMatrix e(a.size(), TBruchVektor(c, mpq_class(0)));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t k = 0; k < a[i].size() && k < b.size(); ++k) {
            if (a[i][k] == 0)
                continue;
            for (std::size_t j = 0; j < c; ++j)
                e[i][j] += a[i][k] * b[k][j];
        }
    return e;
}

bool rang(const TMatrix& m, const TExakteEingaben& eingaben, int& r)
{
    const std::optional<TBruchMatrix> q = alsBrueche(m, eingaben);
    if (!q)
        return false;
    r = static_cast<int>(rang(*q));
    return true;
}

bool determinante(const TMatrix& m, const TExakteEingaben& eingaben, long double& d)
{
    const std::optional<TBruchMatrix> q = alsBrueche(m, eingaben);
    if (!q || q->size() != spaltenZahl(*q))
        return false;
    d = q->empty() ? 0.0L : ::gerundet(determinante(*q));
    return true;
}

namespace {

// The reduced form of (m | v) with its pivot columns; nullopt when an
// element has no exact value.
std::optional<std::pair<TBruchMatrix, std::vector<std::size_t>>> erweiterteStufenForm(
    const TMatrix& m, const TVektorRN& v, const TExakteEingaben& eingaben)
{
    if (m.empty() || v.size() < m.size())
        return std::nullopt;
    std::optional<TBruchMatrix> a = alsBrueche(m, eingaben);
    const std::optional<TBruchVektor> b = alsBrueche(TVektorRN(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(m.size())), eingaben);
    if (!a || !b)
        return std::nullopt;
    for (std::size_t i = 0; i < a->size(); ++i)
        (*a)[i].push_back((*b)[i]);
    std::vector<std::size_t> pivot = stufenForm(*a);
    return std::make_pair(std::move(*a), std::move(pivot));
}

}  // namespace

bool spezielleLoesung(const TMatrix& m, const TVektorRN& v, const TExakteEingaben& eingaben, TVektorRN& x)
{
    const auto form = erweiterteStufenForm(m, v, eingaben);
    if (!form)
        return false;
    const TBruchMatrix& s = form->first;
    const std::vector<std::size_t>& pivot = form->second;
    const std::size_t u = spaltenZahl(s) - 1;
    // A pivot in the right side: 0 = 1, no solution.
    if (!pivot.empty() && pivot.back() == u)
        return false;
    TBruchVektor y(u, mpq_class(1));
    for (std::size_t i = 0; i < pivot.size(); ++i) {
        mpq_class w = s[i][u];
        for (std::size_t k = pivot[i] + 1; k < u; ++k)
            w -= s[i][k];
        y[pivot[i]] = w;
    }
    // Free unknowns (not pivot columns) keep 1; the pivot unknowns were
    // reduced against every free column to their right, and the pivot
    // columns themselves hold 0 outside their row.
    x = gerundet(y);
    return true;
}

bool loesung(const TMatrix& m, const TVektorRN& v, const TExakteEingaben& eingaben, TVektorRN& x)
{
    if (m.empty() || m.size() != m[0].size())
        return false;
    const auto form = erweiterteStufenForm(m, v, eingaben);
    if (!form || form->second.size() != m.size() || form->second.back() != m.size() - 1)
        return false;
    TBruchVektor y;
    for (const TBruchVektor& zeile : form->first)
        y.push_back(zeile.back());
    x = gerundet(y);
    return true;
}

bool reduzierteStufenForm(const TMatrix& m, const TExakteEingaben& eingaben, TMatrix& s)
{
    std::optional<TBruchMatrix> q = alsBrueche(m, eingaben);
    if (!q || q->empty())
        return false;
    stufenForm(*q);
    s = gerundet(*q);
    return true;
}

}  // namespace exakteMatrix
