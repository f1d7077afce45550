// Exact rank, determinant, solutions and reduced row echelon form on GMP's
// rationals (see the header).

#include "linalg2d/exakteMatrix.h"

#include <algorithm>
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

std::optional<mpq_class> wert(const TVektorRN& v, std::size_t i)
{
    if (i >= v.size())
        return std::nullopt;
    const long double x = v[i];
    if (!std::isfinite(x))
        return std::nullopt;
    if (v.exakt) {
        const TExakteWerte& w = *v.exakt.werte;
        // The row speaks for this element while it holds the value the
        // exact value was attached to: exact, or known to be inexact.
        if (i < w.werte.size() && i < w.q.size() && w.werte[i] == x &&
            std::signbit(w.werte[i]) == std::signbit(x))
            return w.q[i];
    }
    if (std::fabs(x) <= ganzGrenze && x == std::trunc(x))
        return binaerwert(x);
    return std::nullopt;
}

std::vector<std::optional<mpq_class>> werte(const TVektorRN& v)
{
    std::vector<std::optional<mpq_class>> q;
    q.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        q.push_back(wert(v, i));
    return q;
}

void anhaengen(TVektorRN& v, std::vector<std::optional<mpq_class>> q)
{
    q.resize(v.size());
    bool irgendeins = false;
    for (const std::optional<mpq_class>& e : q)
        irgendeins = irgendeins || e.has_value();
    // Nothing to say keeps the row light; its whole numbers stay exact by
    // themselves (see wert).
    if (!irgendeins) {
        bool ganz = false;
        for (long double x : v)
            ganz = ganz || (std::isfinite(x) && std::fabs(x) <= ganzGrenze && x == std::trunc(x));
        if (!ganz) {
            v.exakt = {};
            return;
        }
    }
    v.exakt = exaktAnteil(std::vector<long double>(v.begin(), v.end()), std::move(q));
}

bool alleExakt(const TMatrix& m)
{
    for (const TVektorRN& zeile : m)
        for (std::size_t j = 0; j < zeile.size(); ++j)
            if (!wert(zeile, j))
                return false;
    return true;
}

std::optional<TBruchVektor> alsBrueche(const TVektorRN& v)
{
    TBruchVektor q;
    q.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        std::optional<mpq_class> w = wert(v, i);
        if (!w)
            return std::nullopt;
        q.push_back(std::move(*w));
    }
    return q;
}

std::optional<TBruchMatrix> alsBrueche(const TMatrix& m)
{
    const std::size_t spalten = m.empty() ? 0 : m[0].size();
    TBruchMatrix q;
    q.reserve(m.size());
    for (const TVektorRN& zeile : m) {
        if (zeile.size() < spalten)
            return std::nullopt;
        TBruchVektor z;
        z.reserve(spalten);
        for (std::size_t j = 0; j < spalten; ++j) {
            std::optional<mpq_class> w = wert(zeile, j);
            if (!w)
                return std::nullopt;
            z.push_back(std::move(*w));
        }
        q.push_back(std::move(z));
    }
    return q;
}

TVektorRN gerundet(const TBruchVektor& v)
{
    TVektorRN x;
    x.exakt = exaktGerundet(v);
    const std::vector<long double> w = gerundetWerte(x.exakt);
    x.assign(w.begin(), w.end());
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

void schulElimination(TBruchMatrix& m)
{
    const std::size_t n = m.size();
    const std::size_t c = spaltenZahl(m);
    mpq_class q;
    // Row j := p - (p[e] / r[e]) * r, element e exactly 0.
    auto kombinieren = [&](std::size_t k, std::size_t j, std::size_t e) {
        q = m[k][e] / m[j][e];
        for (std::size_t x = 0; x < c; ++x)
            m[j][x] = m[k][x] - q * m[j][x];
        m[j][e] = 0;
    };
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (k >= c)
            continue;
        if (m[k][k] == 0) {
            std::size_t s = k + 1;
            while (s < n && m[s][k] == 0)
                ++s;
            if (s < n)
                std::swap(m[k], m[s]);
        }
        for (std::size_t j = k + 1; j < n; ++j) {
            if (m[j][k] != 0)
                kombinieren(k, j, k);
            else if (k + 1 < c && m[k][k] == 0 && m[j][k + 1] != 0 && m[k][k + 1] != 0)
                kombinieren(k, j, k + 1);
        }
    }
    auto nullOhneLetzte = [&](const TBruchVektor& z) {
        for (std::size_t x = 0; x + 1 < z.size(); ++x)
            if (z[x] != 0)
                return false;
        return true;
    };
    std::stable_partition(m.begin(), m.end(), [&](const TBruchVektor& z) { return !nullOhneLetzte(z); });

    std::size_t nichtNull = 0;
    for (const TBruchVektor& z : m)
        for (const mpq_class& x : z)
            if (x != 0) {
                ++nichtNull;
                break;
            }
    if (nichtNull == rang(m))
        return;
    // The row echelon form: in each column the first row from r on with a
    // non-zero element is the pivot row.
    std::size_t r = 0;
    for (std::size_t j = 0; j < c && r < n; ++j) {
        std::size_t p = r;
        while (p < n && m[p][j] == 0)
            ++p;
        if (p == n)
            continue;
        std::swap(m[p], m[r]);
        for (std::size_t i = r + 1; i < n; ++i) {
            if (m[i][j] == 0)
                continue;
            q = m[i][j] / m[r][j];
            for (std::size_t x = j; x < c; ++x)
                m[i][x] -= q * m[r][x];
        }
        ++r;
    }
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

bool wieGerundet(const TMatrix& m)
{
    for (const TVektorRN& zeile : m) {
        if (!zeile.exakt)
            continue;
        const TExakteWerte& w = *zeile.exakt.werte;
        for (std::size_t i = 0; i < zeile.size() && i < w.werte.size() && i < w.q.size(); ++i) {
            if (w.werte[i] != zeile[i] || !std::isfinite(zeile[i]))
                continue;
            if (!w.q[i] || *w.q[i] != binaerwert(zeile[i]))
                return false;
        }
    }
    return true;
}

bool schulForm(const TMatrix& m, TMatrix& e)
{
    std::optional<TBruchMatrix> q = alsBrueche(m);
    if (!q)
        return false;
    schulElimination(*q);
    e = gerundet(*q);
    return true;
}

bool rang(const TMatrix& m, int& r)
{
    const std::optional<TBruchMatrix> q = alsBrueche(m);
    if (!q)
        return false;
    r = static_cast<int>(rang(*q));
    return true;
}

bool determinante(const TMatrix& m, long double& d)
{
    const std::optional<TBruchMatrix> q = alsBrueche(m);
    if (!q || q->size() != spaltenZahl(*q))
        return false;
    d = q->empty() ? 0.0L : ::gerundet(determinante(*q));
    return true;
}

namespace {

// The reduced form of (m | v) with its pivot columns; nullopt when an
// element has no exact value.
std::optional<std::pair<TBruchMatrix, std::vector<std::size_t>>> erweiterteStufenForm(
    const TMatrix& m, const TVektorRN& v)
{
    if (m.empty() || v.size() < m.size())
        return std::nullopt;
    std::optional<TBruchMatrix> a = alsBrueche(m);
    if (!a)
        return std::nullopt;
    for (std::size_t i = 0; i < a->size(); ++i) {
        std::optional<mpq_class> b = wert(v, i);
        if (!b)
            return std::nullopt;
        (*a)[i].push_back(std::move(*b));
    }
    std::vector<std::size_t> pivot = stufenForm(*a);
    return std::make_pair(std::move(*a), std::move(pivot));
}

}  // namespace

bool spezielleLoesung(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    const auto form = erweiterteStufenForm(m, v);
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

bool loesung(const TMatrix& m, const TVektorRN& v, TVektorRN& x)
{
    if (m.empty() || m.size() != m[0].size())
        return false;
    const auto form = erweiterteStufenForm(m, v);
    if (!form || form->second.size() != m.size() || form->second.back() != m.size() - 1)
        return false;
    TBruchVektor y;
    for (const TBruchVektor& zeile : form->first)
        y.push_back(zeile.back());
    x = gerundet(y);
    return true;
}

bool reduzierteStufenForm(const TMatrix& m, TMatrix& s)
{
    std::optional<TBruchMatrix> q = alsBrueche(m);
    if (!q || q->empty())
        return false;
    stufenForm(*q);
    s = gerundet(*q);
    return true;
}

}  // namespace exakteMatrix
