// Exact rank, determinant, solutions and reduced row echelon form on GMP's
// rationals (see the header).

#include "linalg2d/exakteMatrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace exakteMatrix {
namespace {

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
    // Nothing to say keeps the row light.
    if (!irgendeins) {
        v.exakt = {};
        return;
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

namespace {

// Element i of v: its exact value, else (ungenauErlaubt) the exact value of
// its 80-bit number; nullopt where it is not finite or has none.
std::optional<mpq_class> element(const TVektorRN& v, std::size_t i, bool ungenauErlaubt)
{
    if (!std::isfinite(v[i]))
        return std::nullopt;
    std::optional<mpq_class> w = wert(v, i);
    if (!w && ungenauErlaubt)
        w = binaerwert(v[i]);
    return w;
}

// The first n elements of v (nullopt where one of them has no value).
std::optional<TBruchVektor> anfang(const TVektorRN& v, std::size_t n, bool ungenauErlaubt)
{
    TBruchVektor q;
    q.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        std::optional<mpq_class> w = element(v, i, ungenauErlaubt);
        if (!w)
            return std::nullopt;
        q.push_back(std::move(*w));
    }
    return q;
}

// Every row of m to the column count of row 0.
std::optional<TBruchMatrix> zeilenweise(const TMatrix& m, bool ungenauErlaubt)
{
    const std::size_t spalten = m.empty() ? 0 : m[0].size();
    TBruchMatrix q;
    q.reserve(m.size());
    for (const TVektorRN& zeile : m) {
        if (zeile.size() < spalten)
            return std::nullopt;
        std::optional<TBruchVektor> z = anfang(zeile, spalten, ungenauErlaubt);
        if (!z)
            return std::nullopt;
        q.push_back(std::move(*z));
    }
    return q;
}

}  // namespace

std::optional<TBruchVektor> alsBrueche(const TVektorRN& v)
{
    return anfang(v, v.size(), false);
}

std::optional<TBruchMatrix> alsBrueche(const TMatrix& m)
{
    return zeilenweise(m, false);
}

std::optional<TBruchVektor> datenWerte(const TVektorRN& v)
{
    return anfang(v, v.size(), true);
}

std::optional<TBruchMatrix> datenWerte(const TMatrix& m)
{
    return zeilenweise(m, true);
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

namespace {

// The elimination works on whole numbers: every row multiplied by the
// common denominator of its elements, so that no step needs a gcd, and the
// rationals are formed once at the end. Multiplying a row by a number that
// is not 0 changes neither the rank nor the reduced form; the determinant
// is divided by the factors again.
using TGanzZeile = std::vector<mpz_class>;
using TGanzMatrix = std::vector<TGanzZeile>;

// Row i of m times nenner[i], the least common denominator of its elements.
TGanzMatrix ganzeZeilen(const TBruchMatrix& m, std::vector<mpz_class>& nenner)
{
    TGanzMatrix a(m.size());
    nenner.assign(m.size(), mpz_class(1));
    for (std::size_t i = 0; i < m.size(); ++i) {
        mpz_class& l = nenner[i];
        for (const mpq_class& x : m[i])
            mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), x.get_den_mpz_t());
        a[i].resize(m[i].size());
        for (std::size_t j = 0; j < m[i].size(); ++j) {
            mpz_divexact(a[i][j].get_mpz_t(), l.get_mpz_t(), m[i][j].get_den_mpz_t());
            a[i][j] *= m[i][j].get_num();
        }
    }
    return a;
}

TGanzMatrix ganzeZeilen(const TBruchMatrix& m)
{
    std::vector<mpz_class> nenner;
    return ganzeZeilen(m, nenner);
}

// The result of the fraction-free elimination below.
struct TElimination {
    std::vector<std::size_t> pivotSpalten;
    // The last pivot: every pivot row holds it in its pivot column (with
    // the back elimination); with the forward elimination alone of a square
    // regular matrix it is the determinant of the rows as they end up.
    mpz_class pivot{1};
    // Row swaps made, odd or even.
    bool ungeradeTauschZahl = false;
};

// Fraction-free elimination (Bareiss) of the whole-numbered a in place: the
// first row from r on with an element in column j is the pivot row r;
// every other row i (with mitRueckwaerts, the rows above as well) becomes
// (p * row i - a[i][j] * row r) / q, p the pivot, q the pivot before it.
// The division is exact: each element is a minor of a. The pivot columns
// come in ascending order, the zero rows at the end; with mitRueckwaerts
// every pivot row holds the last pivot in its pivot column and 0 in the
// others, so that a divided by that pivot is the reduced row echelon form.
TElimination bareiss(TGanzMatrix& a, bool mitRueckwaerts)
{
    TElimination e;
    const std::size_t n = a.size();
    const std::size_t c = n == 0 ? 0 : a[0].size();
    mpz_class vorher = 1;
    mpz_class produkt;
    std::size_t r = 0;
    for (std::size_t j = 0; j < c && r < n; ++j) {
        std::size_t p = r;
        while (p < n && a[p][j] == 0)
            ++p;
        if (p == n)
            continue;
        if (p != r) {
            std::swap(a[p], a[r]);
            e.ungeradeTauschZahl = !e.ungeradeTauschZahl;
        }
        const TGanzZeile& zeileR = a[r];
        const mpz_class& pivot = zeileR[j];
        for (std::size_t i = mitRueckwaerts ? 0 : r + 1; i < n; ++i) {
            if (i == r)
                continue;
            TGanzZeile& zeile = a[i];
            // Row r is 0 left of j, and so are the rows below it: those
            // columns change only in the rows above, which are scaled there
            // (their pivots become the new one).
            for (std::size_t k = mitRueckwaerts ? 0 : j + 1; k < c; ++k) {
                if (k == j)
                    continue;
                zeile[k] *= pivot;
                if (zeileR[k] != 0) {
                    produkt = zeile[j] * zeileR[k];
                    zeile[k] -= produkt;
                }
                if (vorher != 1)
                    mpz_divexact(zeile[k].get_mpz_t(), zeile[k].get_mpz_t(), vorher.get_mpz_t());
            }
            zeile[j] = 0;
        }
        vorher = pivot;
        e.pivotSpalten.push_back(j);
        ++r;
    }
    e.pivot = vorher;
    return e;
}

// The fractions z[k] / d (d not 0) in lowest terms, into q. Each
// gcd(z[k], d) divides g = gcd(z[0] * z[1] * ..., d), so it is gcd(z[k], g):
// one gcd of the full size for the whole row, and g is small unless the
// numbers share large factors with d (then the gcds cost what they would
// have cost anyway). Elements of d's size (a pivot: 1) stay out of g.
void brueche(const TGanzZeile& z, const mpz_class& d, TBruchVektor& q)
{
    const mpz_class betrag = abs(d);
    auto wieD = [&](const mpz_class& x) { return mpz_cmpabs(x.get_mpz_t(), d.get_mpz_t()) == 0; };
    mpz_class g = 1;
    for (const mpz_class& x : z)
        if (x != 0 && !wieD(x)) {
            g *= x;
            g %= betrag;
        }
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), betrag.get_mpz_t());
    q.resize(z.size());
    mpz_class teiler;
    for (std::size_t k = 0; k < z.size(); ++k) {
        if (z[k] == 0 || wieD(z[k])) {
            q[k] = z[k] == 0 ? 0 : z[k] == d ? 1 : -1;
            continue;
        }
        mpz_gcd(teiler.get_mpz_t(), z[k].get_mpz_t(), g.get_mpz_t());
        mpz_divexact(q[k].get_num_mpz_t(), z[k].get_mpz_t(), teiler.get_mpz_t());
        mpz_divexact(q[k].get_den_mpz_t(), d.get_mpz_t(), teiler.get_mpz_t());
        if (d < 0) {
            q[k].get_num() = -q[k].get_num();
            q[k].get_den() = -q[k].get_den();
        }
    }
}

}  // namespace

std::vector<std::size_t> stufenForm(TBruchMatrix& m)
{
    TGanzMatrix a = ganzeZeilen(m);
    const TElimination e = bareiss(a, true);
    const std::size_t r = e.pivotSpalten.size();
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (i < r) {
            brueche(a[i], e.pivot, m[i]);
            continue;
        }
        for (mpq_class& x : m[i])
            x = 0;
    }
    return e.pivotSpalten;
}

std::size_t rang(TBruchMatrix m)
{
    TGanzMatrix a = ganzeZeilen(m);
    return bareiss(a, false).pivotSpalten.size();
}

mpq_class determinante(TBruchMatrix m)
{
    std::vector<mpz_class> nenner;
    TGanzMatrix a = ganzeZeilen(m, nenner);
    const TElimination e = bareiss(a, false);
    if (e.pivotSpalten.size() < m.size())
        return 0;
    mpq_class d;
    d.get_num() = e.ungeradeTauschZahl ? mpz_class(-e.pivot) : e.pivot;
    mpz_class& produkt = d.get_den();
    produkt = 1;
    for (const mpz_class& l : nenner)
        produkt *= l;
    d.canonicalize();
    return d;
}

namespace {

// A row of the school elimination: the whole numbers z times the factor f
// (never 0). While the elimination takes its pivots from the diagonal, z
// is the row of the fraction-free elimination above (bareiss) with the
// same pivots, up to its sign, so that a row operation divides exactly by
// the pivot before; afterwards z is kept without a common divisor. Either
// way no element needs a gcd until the rationals are formed at the end.
struct TSkalierteZeile {
    TGanzZeile z;
    mpq_class f{1};
};

// Divides z by the gcd of its elements and multiplies f by it.
void kuerzen(TSkalierteZeile& zeile)
{
    mpz_class g = 0;
    for (const mpz_class& x : zeile.z) {
        if (x == 0)
            continue;
        mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), x.get_mpz_t());
        if (g == 1)
            return;
    }
    if (g == 0)
        return;
    for (mpz_class& x : zeile.z)
        mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), g.get_mpz_t());
    zeile.f *= g;
}

// The row a - (a[e] / b[e]) * b, a and b the rows s*u and t*w:
// s * (u - (u[e] / w[e]) * w) = (s / w[e]) * (w[e] * u - u[e] * w). The
// whole numbers are divided by teiler where it is given (it divides them),
// else by their gcd.
TSkalierteZeile differenz(const TSkalierteZeile& a, const TSkalierteZeile& b, std::size_t e,
                          const mpz_class* teiler)
{
    const mpz_class& we = b.z[e];
    const mpz_class& ue = a.z[e];
    TSkalierteZeile d;
    d.z.resize(a.z.size());
    mpz_class produkt;
    for (std::size_t x = 0; x < a.z.size(); ++x) {
        d.z[x] = we * a.z[x];
        produkt = ue * b.z[x];
        d.z[x] -= produkt;
        if (teiler != nullptr)
            mpz_divexact(d.z[x].get_mpz_t(), d.z[x].get_mpz_t(), teiler->get_mpz_t());
    }
    d.z[e] = 0;
    d.f = a.f / we;
    if (teiler != nullptr)
        d.f *= *teiler;
    else
        kuerzen(d);
    return d;
}

bool nullZeile(const TSkalierteZeile& zeile, std::size_t spalten)
{
    for (std::size_t x = 0; x < spalten; ++x)
        if (zeile.z[x] != 0)
            return false;
    return true;
}

}  // namespace

void schulElimination(TBruchMatrix& m)
{
    const std::size_t n = m.size();
    const std::size_t c = spaltenZahl(m);
    std::vector<mpz_class> nenner;
    TGanzMatrix ganz = ganzeZeilen(m, nenner);
    std::vector<TSkalierteZeile> z(n);
    for (std::size_t i = 0; i < n; ++i) {
        z[i].z = std::move(ganz[i]);
        z[i].f = mpq_class(1, nenner[i]);
    }
    // The pivot before, while every pivot so far lay on the diagonal.
    mpz_class teiler = 1;
    bool diagonal = true;
    auto nachDiagonalPivots = [&] {
        diagonal = false;
        for (TSkalierteZeile& zeile : z)
            kuerzen(zeile);
    };
    // Row j := p - (p[e] / r[e]) * r (p the pivot row k, r row j), element
    // e exactly 0.
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (k >= c)
            continue;
        if (z[k].z[k] == 0) {
            std::size_t s = k + 1;
            while (s < n && z[s].z[k] == 0)
                ++s;
            if (s < n)
                std::swap(z[k], z[s]);
        }
        if (diagonal && z[k].z[k] == 0)
            nachDiagonalPivots();
        const mpz_class* t = diagonal ? &teiler : nullptr;
        for (std::size_t j = k + 1; j < n; ++j) {
            if (z[j].z[k] != 0) {
                z[j] = differenz(z[k], z[j], k, t);
            } else if (k + 1 < c && z[k].z[k] == 0 && z[j].z[k + 1] != 0 && z[k].z[k + 1] != 0) {
                z[j] = differenz(z[k], z[j], k + 1, t);
            } else if (diagonal) {
                // Not changed: its whole numbers follow the others to the
                // next stage, times the pivot, divided by the one before.
                for (mpz_class& x : z[j].z) {
                    x *= z[k].z[k];
                    mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), teiler.get_mpz_t());
                }
                z[j].f *= teiler;
                z[j].f /= z[k].z[k];
            }
        }
        if (diagonal)
            teiler = z[k].z[k];
    }
    std::stable_partition(z.begin(), z.end(), [&](const TSkalierteZeile& zeile) {
        return c == 0 || !nullZeile(zeile, c - 1);
    });

    std::size_t nichtNull = 0;
    for (const TSkalierteZeile& zeile : z)
        if (!nullZeile(zeile, c))
            ++nichtNull;
    TGanzMatrix kopie(n);
    for (std::size_t i = 0; i < n; ++i)
        kopie[i] = z[i].z;
    if (nichtNull != bareiss(kopie, false).pivotSpalten.size()) {
        // The row echelon form: in each column the first row from r on with
        // a non-zero element is the pivot row r, row i := i - (i[j] / r[j]) * r.
        if (diagonal)
            nachDiagonalPivots();
        std::size_t r = 0;
        for (std::size_t j = 0; j < c && r < n; ++j) {
            std::size_t p = r;
            while (p < n && z[p].z[j] == 0)
                ++p;
            if (p == n)
                continue;
            std::swap(z[p], z[r]);
            for (std::size_t i = r + 1; i < n; ++i)
                if (z[i].z[j] != 0)
                    z[i] = differenz(z[i], z[r], j, nullptr);
            ++r;
        }
    }
    // f * z[x] = (f's numerator * z[x]) / f's denominator, the numerator
    // having no factor in common with the denominator.
    for (std::size_t i = 0; i < n; ++i) {
        for (mpz_class& x : z[i].z)
            x *= z[i].f.get_num();
        brueche(z[i].z, z[i].f.get_den(), m[i]);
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

bool istLoesung(const TMatrix& m, const TVektorRN& v, const TBruchVektor& x)
{
    const std::optional<TBruchMatrix> a = alsBrueche(m);
    const std::optional<TBruchVektor> b = alsBrueche(v);
    if (!a || !b || b->size() != a->size())
        return false;
    for (std::size_t i = 0; i < a->size(); ++i) {
        if ((*a)[i].size() != x.size())
            return false;
        mpq_class summe = 0;
        for (std::size_t k = 0; k < x.size(); ++k)
            summe += (*a)[i][k] * x[k];
        if (summe != (*b)[i])
            return false;
    }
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
