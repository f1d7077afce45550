// TMatrizenRechnung: Markov chains in column form (column j holds the
// transition probabilities from state j + 1): probability vectors and
// stochastic matrices, stationary distributions, the limit matrix and
// absorbing chains.

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "core/nullRegel.h"
#include "linalg2d/exakteMatrix.h"

namespace {

std::size_t idx(int i)
{
    return static_cast<std::size_t>(i);
}

// The distribution w = m * w: each component within the rounding of the
// products it is made of and of the powers w comes from, against the size
// of w (core/nullRegel.h), with no absolute bound.
bool istFixpunkt(const TMatrix& m, const TVektorRN& w, const TVektorRN& mw)
{
    const std::size_t n = w.size();
    if (mw.size() != n)
        return false;
    long double groesse = 0;
    for (long double x : w)
        groesse += std::fabs(x);
    if (!std::isfinite(groesse))
        return false;
    const long double schritte = static_cast<long double>(n * n) + 2;
    for (std::size_t i = 0; i < n; ++i) {
        long double produkte = std::fabs(w[i]);
        for (std::size_t k = 0; k < n && k < m[i].size(); ++k)
            produkte += std::fabs(m[i][k] * w[k]);
        if (!nullRegel::istNull(w[i] - mw[i], std::max(groesse, produkte), schritte))
            return false;
    }
    return true;
}

long double summe(const TVektorRN& v)
{
    long double s = 0;
    for (long double x : v)
        s += x;
    return s;
}

// Element (i, j) of the transition matrix m is 0: a typed probability
// exactly; another by the relative rule against the size of its column
// (the probabilities leaving the same state).
bool elementNull(const TMatrix& m, std::size_t i, std::size_t j)
{
    if (const std::optional<mpq_class> q = exakteMatrix::wert(m[i], j))
        return sgn(*q) == 0;
    long double spalte = 0;
    for (const TVektorRN& zeile : m)
        spalte += std::fabs(zeile[j]);
    return nullRegel::istNull(m[i][j], spalte, static_cast<long double>(m.size()) + 2);
}

// The components of a computed distribution w that are zero against its
// size (the rounding of the powers it comes from) become 0.
void rundungsresteEntfernen(TVektorRN& w)
{
    long double groesse = 0;
    for (long double x : w)
        groesse += std::fabs(x);
    const long double schritte = static_cast<long double>(w.size() * w.size()) + 2;
    for (long double& x : w)
        if (nullRegel::istNull(x, groesse, schritte))
            x = 0;
}

// The closed classes of a chain with the transitions kante[j][i] (from j
// to i; every state has one): weg[j][i], i reached from j in one or more
// steps; klasse[j] the number of j's closed class, -1 for a transient j.
struct TKlassen {
    std::vector<std::vector<bool>> weg;
    std::vector<int> klasse;
    std::vector<std::vector<std::size_t>> geschlossen;
};

TKlassen klassenBilden(const std::vector<std::vector<bool>>& kante)
{
    const std::size_t n = kante.size();
    TKlassen k{kante, std::vector<int>(n, -1), {}};
    std::vector<std::vector<bool>>& weg = k.weg;
    for (std::size_t l = 0; l < n; ++l)
        for (std::size_t j = 0; j < n; ++j)
            if (weg[j][l])
                for (std::size_t i = 0; i < n; ++i)
                    if (weg[l][i])
                        weg[j][i] = true;
    // A state is recurrent when every state it reaches leads back to it;
    // its closed class is everything it reaches.
    for (std::size_t j = 0; j < n; ++j) {
        if (k.klasse[j] >= 0 || !weg[j][j])
            continue;
        bool rekurrent = true;
        for (std::size_t i = 0; i < n && rekurrent; ++i)
            rekurrent = !weg[j][i] || weg[i][j];
        if (!rekurrent)
            continue;
        k.geschlossen.emplace_back();
        for (std::size_t i = 0; i < n; ++i)
            if (weg[j][i]) {
                k.klasse[i] = static_cast<int>(k.geschlossen.size()) - 1;
                k.geschlossen.back().push_back(i);
            }
    }
    return k;
}

// The least common multiple of the periods of the closed classes (1: none
// is periodic). The period of a class is the greatest common divisor of
// d(u) + 1 - d(v) over its transitions u -> v, d the distance from one of
// its states by breadth-first search.
long long klassenPeriode(const std::vector<std::vector<bool>>& kante)
{
    const std::size_t n = kante.size();
    long long l = 1;
    for (const std::vector<std::size_t>& c : klassenBilden(kante).geschlossen) {
        std::vector<int> d(n, -1);
        std::vector<std::size_t> schlange{c.front()};
        d[c.front()] = 0;
        for (std::size_t k = 0; k < schlange.size(); ++k) {
            const std::size_t u = schlange[k];
            for (std::size_t v = 0; v < n; ++v)
                if (d[v] < 0 && kante[u][v]) {
                    d[v] = d[u] + 1;
                    schlange.push_back(v);
                }
        }
        int periode = 0;
        for (std::size_t u : c)
            for (std::size_t v : c)
                if (kante[u][v])
                    periode = std::gcd(periode, std::abs(d[u] + 1 - d[v]));
        l = std::lcm(l, static_cast<long long>(std::max(periode, 1)));
    }
    return l;
}

// The limit of the powers of the exactly stochastic p, on its classes:
// each closed class contributes its stationary distribution, in the column
// of a transient state weighted by the probability of ending in that class.
// grenze: the limit when periode is 1; for a periodic chain with one closed
// class the matrix whose columns are its stationary distribution; else
// empty.
struct TKettenGrenze {
    int klassen = 0;
    long long periode = 1;
    exakteMatrix::TBruchMatrix grenze;
};

TKettenGrenze kettenGrenze(const exakteMatrix::TBruchMatrix& p)
{
    const std::size_t n = p.size();
    std::vector<std::vector<bool>> kante(n, std::vector<bool>(n, false));
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = 0; i < n; ++i)
            kante[j][i] = sgn(p[i][j]) != 0;
    const TKlassen k = klassenBilden(kante);
    TKettenGrenze ergebnis;
    ergebnis.klassen = static_cast<int>(k.geschlossen.size());
    ergebnis.periode = klassenPeriode(kante);

    // The stationary distribution of each closed class: (P - E) s = 0 on
    // the class, one of its equations replaced by the sum 1 (the equations
    // of an irreducible class add up to 0, any of them follows from the
    // others).
    std::vector<exakteMatrix::TBruchVektor> verteilung;
    for (const std::vector<std::size_t>& c : k.geschlossen) {
        const std::size_t g = c.size();
        exakteMatrix::TBruchMatrix a(g, exakteMatrix::TBruchVektor(g + 1, mpq_class(0)));
        for (std::size_t r = 0; r + 1 < g; ++r)
            for (std::size_t t = 0; t < g; ++t)
                a[r][t] = p[c[r]][c[t]] - (r == t ? 1 : 0);
        for (std::size_t t = 0; t <= g; ++t)
            a[g - 1][t] = 1;
        const std::vector<std::size_t> pivot = exakteMatrix::stufenForm(a);
        if (pivot.size() != g || pivot.back() != g - 1)
            return ergebnis;
        exakteMatrix::TBruchVektor v(n, mpq_class(0));
        for (std::size_t r = 0; r < g; ++r)
            v[c[r]] = a[r][g];
        verteilung.push_back(std::move(v));
    }
    // Each column of the limit combines the classes' distributions with
    // the weights of its start state.
    const auto grenze = [&](const std::function<mpq_class(std::size_t, std::size_t)>& gewicht) {
        exakteMatrix::TBruchMatrix e(n, exakteMatrix::TBruchVektor(n, mpq_class(0)));
        for (std::size_t j = 0; j < n; ++j)
            for (std::size_t c = 0; c < k.geschlossen.size(); ++c) {
                const mpq_class w = gewicht(j, c);
                if (sgn(w) != 0)
                    for (std::size_t i : k.geschlossen[c])
                        e[i][j] = verteilung[c][i] * w;
            }
        return e;
    };
    if (ergebnis.periode > 1) {
        if (ergebnis.klassen == 1)
            ergebnis.grenze = grenze([](std::size_t, std::size_t) { return mpq_class(1); });
        return ergebnis;
    }

    // The probabilities of ending in each closed class from the transient
    // states: h(t) = sum over the class of P(t -> i) + sum over the
    // transient u of P(t -> u) h(u), that is (E - Q^T) h = r with the
    // fundamental matrix (E - Q^T)^(-1); regular, as the chain leaves the
    // transient states for good.
    std::vector<std::size_t> transient;
    for (std::size_t j = 0; j < n; ++j)
        if (k.klasse[j] < 0)
            transient.push_back(j);
    const std::size_t t = transient.size();
    exakteMatrix::TBruchMatrix h(t, exakteMatrix::TBruchVektor(t + k.geschlossen.size(), mpq_class(0)));
    for (std::size_t a = 0; a < t; ++a) {
        for (std::size_t b = 0; b < t; ++b)
            h[a][b] = (a == b ? 1 : 0) - p[transient[b]][transient[a]];
        for (std::size_t i = 0; i < n; ++i)
            if (k.klasse[i] >= 0)
                h[a][t + static_cast<std::size_t>(k.klasse[i])] += p[i][transient[a]];
    }
    if (t > 0) {
        const std::vector<std::size_t> pivot = exakteMatrix::stufenForm(h);
        if (pivot.size() != t || pivot.back() != t - 1)
            return ergebnis;
    }
    std::vector<std::size_t> zeile(n, 0);
    for (std::size_t a = 0; a < t; ++a)
        zeile[transient[a]] = a;
    ergebnis.grenze = grenze([&](std::size_t j, std::size_t c) {
        if (k.klasse[j] < 0)
            return mpq_class(h[zeile[j]][t + c]);
        return mpq_class(static_cast<std::size_t>(k.klasse[j]) == c ? 1 : 0);
    });
    return ergebnis;
}

// q, the exact values of the distribution v, scaled to the sum 1 when v is
// a distribution only within the allowance of stochastischerVektor (a
// typed 0,3333 three times is the distribution of thirds); a distribution
// that sums to 1 exactly and any other vector stay as they are.
void aufSummeEins(const TMatrizenRechnung& r, const TVektorRN& v, exakteMatrix::TBruchVektor& q)
{
    mpq_class summe = 0;
    for (const mpq_class& x : q)
        summe += x;
    if (summe != 1 && sgn(summe) > 0 && r.stochastischerVektor(v))
        for (mpq_class& x : q)
            x /= summe;
}

// The typed square matrix m exactly, each column that is a distribution
// within the allowance scaled to the sum 1 (aufSummeEins), other columns
// (a zero column of an absorbing chain) as they are; nullopt when an
// element has no exact value. Every Markov task of one matrix works on
// these probabilities.
std::optional<exakteMatrix::TBruchMatrix> skalierteSpalten(const TMatrizenRechnung& r, const TMatrix& m)
{
    std::optional<exakteMatrix::TBruchMatrix> p = exakteMatrix::alsBrueche(m);
    const std::size_t n = m.size();
    if (!p || n == 0 || (*p)[0].size() != n)
        return std::nullopt;
    for (std::size_t j = 0; j < n; ++j) {
        exakteMatrix::TBruchVektor spalte(n);
        for (std::size_t i = 0; i < n; ++i)
            spalte[i] = (*p)[i][j];
        aufSummeEins(r, r.matrixSpalteToVektor(m, static_cast<int>(j)), spalte);
        for (std::size_t i = 0; i < n; ++i)
            (*p)[i][j] = spalte[i];
    }
    return p;
}

// The transition probabilities of the typed transition matrix m exactly
// (skalierteSpalten); nullopt when an element has no exact value or m is
// no transition matrix.
std::optional<exakteMatrix::TBruchMatrix> exakteUebergaenge(const TMatrizenRechnung& r, const TMatrix& m)
{
    if (!r.stochastischeMatrix(m))
        return std::nullopt;
    return skalierteSpalten(r, m);
}

// The matrix of an absorbing chain as the absorbing task reads it: typed
// columns scaled like those of the limit (skalierteSpalten), each element
// rounded once and carrying its exact value; m itself where an element
// has no exact value.
TMatrix absorptionsMatrix(const TMatrizenRechnung& r, const TMatrix& m)
{
    const std::optional<exakteMatrix::TBruchMatrix> p = skalierteSpalten(r, m);
    return p ? exakteMatrix::gerundet(*p) : m;
}

exakteMatrix::TBruchVektor mal(const exakteMatrix::TBruchMatrix& a, const exakteMatrix::TBruchVektor& v)
{
    exakteMatrix::TBruchVektor w(a.size(), mpq_class(0));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < v.size(); ++j)
            w[i] += a[i][j] * v[j];
    return w;
}

// lim p^n * v for the exactly stochastic p whose closed classes have the
// common period l: the limit of the aperiodic p^l applied to v is reached
// exactly when p keeps it; nullopt when the distributions do not converge.
// v holds the start's values exactly; ungenau: they are the 80-bit values
// of a start without exact values (a root, pi), so p keeping the limit is
// judged within their rounding against the start's size.
std::optional<exakteMatrix::TBruchVektor> erreichteVerteilung(const exakteMatrix::TBruchMatrix& p, long long l,
                                                              const exakteMatrix::TBruchVektor& v, bool ungenau)
{
    exakteMatrix::TBruchMatrix potenz;
    exakteMatrix::TBruchMatrix basis = p;
    for (; l > 0; l >>= 1) {
        if (l & 1)
            potenz = potenz.empty() ? basis : exakteMatrix::produkt(potenz, basis);
        if (l > 1)
            basis = exakteMatrix::produkt(basis, basis);
    }
    const TKettenGrenze k = kettenGrenze(potenz);
    if (k.periode != 1 || k.grenze.empty())
        return std::nullopt;
    const exakteMatrix::TBruchVektor w = mal(k.grenze, v);
    const exakteMatrix::TBruchVektor pw = mal(p, w);
    if (!ungenau)
        return pw == w ? std::optional(w) : std::nullopt;
    long double groesse = 0;
    for (const mpq_class& x : v)
        groesse += std::fabs(gerundet(x));
    const long double schritte = static_cast<long double>(v.size()) + 2;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (!nullRegel::istNull(gerundet(mpq_class(pw[i] - w[i])), groesse, schritte))
            return std::nullopt;
    return w;
}

// The start distribution v exactly: its typed values, or the 80-bit values
// of a start without exact values (ungenau true). A start whose sum is 1
// only within the allowance of stochastischerVektor is scaled to the sum 1,
// as the columns of the transition matrix are.
exakteMatrix::TBruchVektor startVerteilung(const TMatrizenRechnung& r, const TVektorRN& v, bool& ungenau)
{
    std::optional<exakteMatrix::TBruchVektor> q = exakteMatrix::alsBrueche(v);
    ungenau = !q;
    if (!q) {
        q.emplace();
        for (long double x : v)
            q->push_back(binaerwert(x));
    }
    aufSummeEins(r, v, *q);
    return *q;
}

}  // namespace

bool TMatrizenRechnung::stochastischerVektor(const TVektorRN& v) const
{
    if (v.empty())
        return false;
    // Not a zero test: typed probabilities such as 0,3333 count as a
    // distribution when they add up to 1 within the 4 decimals a pupil types.
    // Typed components are judged on their exact values (a typed
    // -0,00000000000000001 is no probability).
    if (const std::optional<exakteMatrix::TBruchVektor> q = exakteMatrix::alsBrueche(v)) {
        mpq_class s = 0;
        for (const mpq_class& x : *q) {
            if (sgn(x) < 0 || x > 1)
                return false;
            s += x;
        }
        return abs(s - 1) <= mpq_class(1, 10000);
    }
    // Other components may lie outside [0; 1] by no more than the rounding
    // they carry against the size of the distribution.
    long double groesse = 0;
    for (long double x : v)
        groesse += std::fabs(x);
    const long double schritte = static_cast<long double>(v.size()) + 2;
    for (long double x : v)
        if ((x < 0 && !nullRegel::istNull(x, groesse, schritte)) ||
            (x > 1 && !nullRegel::istNull(x - 1, groesse, schritte)))
            return false;
    // The allowance of 4 typed decimals: a probability has no unit, so the
    // bound means the same at every scale of other data.
    return std::fabs(summe(v) - 1) <= 1e-4L;
}

bool TMatrizenRechnung::stochastischeMatrix(const TMatrix& m) const
{
    if (m.empty())
        return false;
    for (std::size_t j = 0; j < m[0].size(); ++j)
        if (!stochastischerVektor(matrixSpalteToVektor(m, static_cast<int>(j))))
            return false;
    return true;
}

TVektorRN TMatrizenRechnung::grenzVerteilung(const TMatrix& m, const TVektorRN& v)
{
    // m^n * v converges exactly when lim m^(L*j) * v is a fixed point of m.
    const TMatrix r = potenzGrenzwert(m);
    if (r.empty())
        return {};
    TVektorRN w = multiplikation(r, v);
    if (!istFixpunkt(m, w, multiplikation(m, w)))
        return {};
    rundungsresteEntfernen(w);
    return w;
}

bool TMatrizenRechnung::istStationaer(const TMatrix& m, const TVektorRN& s, long double sollSumme) const
{
    if (s.size() != m.size() || s.empty())
        return false;
    long double groesse = 0;
    for (long double x : s) {
        if (!std::isfinite(x))
            return false;
        groesse += std::fabs(x);
    }
    // Not a zero test: the accuracy (12 digits of its terms, relative) a
    // computed distribution must reach to be shown; one short of it is
    // computed anew. Whether a stationary distribution exists and how many
    // are decided elsewhere (exactly on typed data), so this cannot change
    // a verdict.
    const long double bezug = std::max(groesse, std::fabs(sollSumme));
    if (!(std::fabs(summe(s) - sollSumme) <= 1e-12L * bezug))
        return false;
    for (std::size_t i = 0; i < m.size(); ++i) {
        long double zeile = -s[i];
        long double zeileGroesse = std::fabs(s[i]);
        for (std::size_t k = 0; k < s.size(); ++k) {
            zeile += m[i][k] * s[k];
            zeileGroesse += std::fabs(m[i][k] * s[k]);
        }
        if (!(std::fabs(zeile) <= 1e-12L * groesse + 1e-12L * zeileGroesse))
            return false;
    }
    return true;
}

TVektorRN TMatrizenRechnung::stationaerNeu(const TMatrix& m, const TVektorRN& soll, int loesungsdim)
{
    const std::size_t n = m.size();
    const long double sollSumme = soll.front();
    if (loesungsdim == 0) {
        // m - E with the row of ones below: exactly one solution. The ones
        // and zeros are exact, the sum as exact as it is given.
        TMatrix a = minusEinheitsMatrix(m);
        a.push_back(TVektorRN(n, 1.0L));
        exakteMatrix::anhaengen(a.back(), std::vector<std::optional<mpq_class>>(n, mpq_class(1)));
        TVektorRN b(n + 1, 0.0L);
        b.back() = sollSumme;
        std::vector<std::optional<mpq_class>> qb(n + 1, mpq_class(0));
        qb.back() = exakteMatrix::wert(soll, 0);
        exakteMatrix::anhaengen(b, std::move(qb));
        int dim = -2;
        bool offen = true;
        const bool merkeDemo = demo;
        demo = false;
        TVektorRN s = xVektorGauss(a, b, dim, offen);
        demo = merkeDemo;
        errortext.clear();
        if (dim == 0 && !offen && istStationaer(m, s, sollSumme))
            return s;
    }
    // The mean over a common period of the limit from the uniform start is
    // stationary for every chain.
    const TMatrix r = potenzGrenzwert(m);
    if (r.empty())
        return {};
    const long long periode = gemeinsamePeriode(n);
    TVektorRN w = multiplikation(r, TVektorRN(n, sollSumme / static_cast<long double>(n)));
    TVektorRN mittel(n, 0.0L);
    for (long long i = 0; i < periode; ++i) {
        for (std::size_t k = 0; k < n; ++k)
            mittel[k] += w[k];
        w = multiplikation(m, w);
    }
    for (long double& x : mittel)
        x /= static_cast<long double>(periode);
    rundungsresteEntfernen(mittel);
    return mittel;
}

TVektorRN TMatrizenRechnung::exakteTeilVerteilung(const TMatrix& m) const
{
    // (m - E) x = 0 with the sum 1 below, in reduced row echelon form; the
    // unknowns without a pivot are 1.
    const std::optional<exakteMatrix::TBruchMatrix> p = exakteUebergaenge(*this, m);
    if (!p)
        return {};
    const std::size_t n = p->size();
    exakteMatrix::TBruchMatrix a(n + 1, exakteMatrix::TBruchVektor(n + 1, mpq_class(0)));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            a[i][j] = (*p)[i][j] - (i == j ? 1 : 0);
    for (mpq_class& x : a[n])
        x = 1;
    const std::vector<std::size_t> pivot = exakteMatrix::stufenForm(a);
    if (pivot.empty() || pivot.back() == n)
        return {};
    std::vector<bool> frei(n, true);
    for (std::size_t k : pivot)
        frei[k] = false;
    exakteMatrix::TBruchVektor x(n, mpq_class(1));
    for (std::size_t r = 0; r < pivot.size(); ++r) {
        x[pivot[r]] = a[r][n];
        for (std::size_t j = 0; j < n; ++j)
            if (frei[j])
                x[pivot[r]] -= a[r][j];
    }
    // The positive part of a mixture with negative weights, scaled to the
    // sum 1, is stationary as well (see stationaer).
    mpq_class positiv = 0;
    for (const mpq_class& y : x)
        if (sgn(y) > 0)
            positiv += y;
    for (mpq_class& y : x)
        y = sgn(y) > 0 ? mpq_class(y / positiv) : mpq_class(0);
    return exakteMatrix::gerundet(x);
}

TVektorRN TMatrizenRechnung::stationaer(const TMatrix& m, const TVektorRN& v, int& loesungsdim)
{
    errortext.clear();
    const std::size_t n = m.size();
    // Typed probabilities: the distribution exactly, from the exact limit
    // (its columns, or the limit applied to the start), each component
    // rounded once. A start without exact values (a root, pi) is applied
    // to the exact limit with its 80-bit values taken exactly, its
    // components rounded once.
    TMatrix g;
    int klassen = 0;
    const TExakteGrenze exakt = exakteGrenzMatrix(m, g, klassen);
    if (exakt != TExakteGrenze::nichtExakt && !g.empty() && v.empty() && klassen == 1) {
        loesungsdim = 0;
        return matrixSpalteToVektor(g, 0);
    }
    if (exakt != TExakteGrenze::nichtExakt && v.empty() && klassen > 1) {
        loesungsdim = klassen - 1;
        return loesungsdim == 1 ? exakteTeilVerteilung(m) : TVektorRN{};
    }
    if (exakt != TExakteGrenze::nichtExakt && v.size() == n) {
        loesungsdim = klassen - 1;
        bool ungenau = false;
        const exakteMatrix::TBruchVektor start = startVerteilung(*this, v, ungenau);
        const exakteMatrix::TBruchMatrix p = *exakteUebergaenge(*this, m);
        // A periodic chain reaches a distribution from some starts only.
        const std::optional<exakteMatrix::TBruchVektor> w =
            erreichteVerteilung(p, kettenGrenze(p).periode, start, ungenau);
        if (!w) {
            errortext = keineGrenzVerteilung;
            return {};
        }
        if (!ungenau)
            return exakteMatrix::gerundet(*w);
        TVektorRN s;
        for (const mpq_class& x : *w)
            s.push_back(gerundet(x));
        return s;
    }
    TMatrix t = gaussVerfahren(minusEinheitsMatrix(m));
    if (!errortext.empty() || n == 0)
        return {};
    for (long double& x : t.back())
        x = 1;
    TVektorRN b(n, 0.0L);
    // The wanted sum: 1, or the sum of the start distribution, exactly
    // where its components are exact (rounded once).
    TVektorRN soll{v.empty() ? 1.0L : summe(v)};
    if (v.empty()) {
        exakteMatrix::anhaengen(soll, {mpq_class(1)});
    } else if (const std::optional<exakteMatrix::TBruchVektor> q = exakteMatrix::alsBrueche(v)) {
        mpq_class s = 0;
        for (const mpq_class& x : *q)
            s += x;
        soll[0] = gerundet(s);
        exakteMatrix::anhaengen(soll, {s});
    }
    const long double sollSumme = soll[0];
    b.back() = sollSumme;
    bool nichtErmittelt = true;
    TVektorRN s = xVektorGauss(t, b, loesungsdim, nichtErmittelt);
    if (!errortext.empty())
        return {};
    if ((loesungsdim != 0 && loesungsdim != 1) || nichtErmittelt)
        s.clear();

    // The elimination of m - E may be swamped by its rounding. For exact
    // elements the number of closed classes is n - rank(m - E) (exact), and
    // gives the number of free unknowns; a solution that is not stationary
    // is computed anew.
    std::optional<exakteMatrix::TBruchMatrix> minusE = exakteUebergaenge(*this, m);
    if (minusE) {
        for (std::size_t i = 0; i < n; ++i)
            (*minusE)[i][i] -= 1;
        const int dim = static_cast<int>(n) - 1 - static_cast<int>(exakteMatrix::rang(*minusE));
        if (dim != loesungsdim || (!s.empty() && !istStationaer(m, s, sollSumme)) || (s.empty() && dim <= 1)) {
            loesungsdim = dim;
            s = dim <= 1 ? stationaerNeu(m, soll, dim) : TVektorRN{};
        }
    }

    // Where the chain has several closed classes, the particular solution
    // may mix them with a negative weight. Its positive part is stationary
    // as well (the matrix keeps the sum of absolute values), and scaled to
    // the wanted sum it is a distribution.
    bool negativ = false;
    long double groesse = 0;
    for (long double x : s)
        groesse += std::fabs(x);
    const long double schritte = static_cast<long double>(n * n) + 2;
    for (long double x : s)
        negativ = negativ || (x < 0 && !nullRegel::istNull(x, groesse, schritte));
    if (negativ && sollSumme > 0 && stochastischeMatrix(m)) {
        long double positiv = 0;
        for (long double x : s)
            positiv += x > 0 ? x : 0;
        for (long double& x : s)
            x = x > 0 ? x / positiv * sollSumme : 0;
    }

    if (v.empty())
        return s;
    // From a start distribution the chain reaches lim m^n * v, which need
    // not be the distribution of the linear system.
    const int dim = loesungsdim;
    TVektorRN erreicht = grenzVerteilung(m, v);
    loesungsdim = dim;
    if (!errortext.empty())
        return {};
    // A unique stationary distribution of a chain without periodic class is
    // reached from every start, however slowly the powers approach it.
    if (erreicht.empty() && dim == 0 && !s.empty() && !periodischeKlasse(m))
        return s;
    if (erreicht.empty())
        errortext = keineGrenzVerteilung;
    return erreicht;
}

bool TMatrizenRechnung::periodischeKlasse(const TMatrix& m) const
{
    const std::size_t n = m.size();
    std::vector<std::vector<bool>> kante(n, std::vector<bool>(n, false));
    for (std::size_t j = 0; j < n; ++j)
        for (std::size_t i = 0; i < n; ++i)
            kante[j][i] = !elementNull(m, i, j);
    return klassenPeriode(kante) > 1;
}

TMatrix TMatrizenRechnung::grenzMatrix(const TMatrix& m)
{
    TMatrix g;
    int klassen = 0;
    switch (exakteGrenzMatrix(m, g, klassen)) {
    case TExakteGrenze::periodisch:
        errortext = keineGrenzMatrix;
        return {};
    case TExakteGrenze::konvergent:
        // Several closed classes: no unique stationary distribution, the
        // caller takes the limit of the powers.
        if (klassen != 1)
            return {};
        return g;
    case TExakteGrenze::nichtExakt:
        break;
    }
    if (limes(m).empty()) {
        if (errortext != keinLimes)
            return {};
        // Only a periodic class keeps the powers of a transition matrix
        // from converging.
        if (periodischeKlasse(m)) {
            errortext = keineGrenzMatrix;
            return {};
        }
        errortext.clear();
    }
    int d = -1;
    const TVektorRN s = stationaer(m, {}, d);
    if (s.empty() || d != 0)
        return {};
    TMatrix e(s.size());
    for (TVektorRN& zeile : e)
        zeile.resize(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        for (std::size_t j = 0; j < s.size(); ++j)
            e[i][j] = s[i];
    return e;
}

TMatrizenRechnung::TExakteGrenze TMatrizenRechnung::exakteGrenzMatrix(const TMatrix& m, TMatrix& g,
                                                                     int& klassen) const
{
    g.clear();
    klassen = 0;
    const std::optional<exakteMatrix::TBruchMatrix> p = exakteUebergaenge(*this, m);
    if (!p)
        return TExakteGrenze::nichtExakt;
    const TKettenGrenze k = kettenGrenze(*p);
    klassen = k.klassen;
    if (!k.grenze.empty())
        g = exakteMatrix::gerundet(k.grenze);
    return k.periode > 1 ? TExakteGrenze::periodisch : TExakteGrenze::konvergent;
}

bool TMatrizenRechnung::istAbsorbierend(const TMatrix& m, int j) const
{
    // A typed 0,99999999999999999999999 rounds to 1 but leaves the state.
    if (const std::optional<mpq_class> q = exakteMatrix::wert(m[idx(j)], idx(j)))
        return *q == 1;
    // Another is 1 within the rounding it carries against its column, the
    // rule by which elementNull judges the column's other elements: a
    // computed sqrt(2)*sqrt(2)/2 keeps its state as 1 does.
    long double spalte = 0;
    for (const TVektorRN& zeile : m)
        spalte += std::fabs(zeile[idx(j)]);
    return nullRegel::istNull(m[idx(j)][idx(j)] - 1, spalte, static_cast<long double>(m.size()) + 2);
}

int TMatrizenRechnung::istRegMarkowMatrix(const TMatrix& eingabe, TIndexMenge& rand, int& startNummer,
                                          int& startAnz, int& randAnz)
{
    // A state whose typed column is 1 and 0,00005 keeps its state only
    // within the allowance: scaled, it leaves it and absorbs nothing.
    const TMatrix m = absorptionsMatrix(*this, eingabe);
    rand.reset();
    randAnz = 0;
    startAnz = 0;
    for (std::size_t j = 0; j < m.size(); ++j) {
        const TVektorRN c = matrixSpalteToVektor(m, static_cast<int>(j));
        const TVektorRN& z = m[j];
        const bool spalteStochastisch = stochastischerVektor(c);
        const bool spalteNull = istNullVektor(c);
        if (!spalteStochastisch && !spalteNull)
            return 1;
        if ((spalteNull && !istNullVektor(z)) || istAbsorbierend(m, static_cast<int>(j))) {
            rand.set(j + 1);
            ++randAnz;
        }
        if (istNullVektor(z) && spalteStochastisch) {
            startNummer = static_cast<int>(j) + 1;
            ++startAnz;
        }
    }
    return 0;
}

TVektorRN TMatrizenRechnung::rechteSeiteMarkow(const TMatrix& m, const TIndexMenge& rand, int k) const
{
    TVektorRN b;
    std::vector<std::optional<mpq_class>> q;
    for (std::size_t j = 1; j <= m.size(); ++j)
        if (!rand.test(j)) {
            b.push_back(-m[idx(k - 1)][j - 1]);
            const std::optional<mpq_class> x = exakteMatrix::wert(m[idx(k - 1)], j - 1);
            q.push_back(x ? std::optional<mpq_class>(-*x) : std::nullopt);
        }
    exakteMatrix::anhaengen(b, std::move(q));
    return b;
}

TMatrix TMatrizenRechnung::markowBerechnen(const TMatrix& eingabe, const TIndexMenge& rand, int randAnz)
{
    // The absorption probabilities and mean steps of the scaled chain, so
    // that they agree with its limit.
    const TMatrix m = absorptionsMatrix(*this, eingabe);
    const int u = static_cast<int>(m.size()) - randAnz;
    TMatrix e(idx(2 * randAnz), TVektorRN(idx(u < 0 ? 0 : u), 0.0L));
    if (randAnz <= 0 || u <= 0)
        return e;
    const std::size_t n = m.size();
    const auto uebergang = [&](std::size_t von, std::size_t nach) { return !elementNull(m, nach - 1, von - 1); };
    // Adds to `menge` every inner state with a transition into `ziele` or
    // into `menge` itself, until nothing changes.
    const auto ausbreiten = [&](TIndexMenge& menge, const TIndexMenge& ziele) {
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (std::size_t j = 1; j <= n; ++j) {
                if (rand.test(j) || menge.test(j))
                    continue;
                for (std::size_t i = 1; i <= n; ++i)
                    if (uebergang(j, i) && (ziele.test(i) || menge.test(i))) {
                        menge.set(j);
                        weiter = true;
                        break;
                    }
            }
        }
    };
    // Inner states from which the boundary can be reached (erreicht), and
    // those from which it is not reached with certainty (unsicher: a path
    // leads into an inner state that cannot reach it, such as a closed
    // cycle). The absorption systems are regular only on the reaching and
    // on the certain states: a state outside the first ends in no boundary
    // state, and from an uncertain one the mean number of steps is infinite.
    TIndexMenge erreicht;
    ausbreiten(erreicht, rand);
    TIndexMenge unsicher;
    for (std::size_t j = 1; j <= n; ++j)
        if (!rand.test(j) && !erreicht.test(j))
            unsicher.set(j);
    ausbreiten(unsicher, TIndexMenge());
    // The systems on the inner states outside `weg`; their solutions go into
    // the columns of those states.
    const auto loesen = [&](const TIndexMenge& weg, const std::function<TVektorRN(const TIndexMenge&)>& rechteSeite,
                            TVektorRN& zeile) {
        const TMatrix q = minusEinheitsMatrix(transPonierteMatrix(spaltenEntfernen(zeilenEntfernen(m, weg), weg)));
        TLoesung loesung = TLoesung::keineOderUnendlichViele;
        const TVektorRN x = xVektorCramer(q, rechteSeite(weg), loesung);
        if (loesung != TLoesung::eineLoesung)
            return;
        std::size_t spalte = 0;
        std::size_t k = 0;
        for (std::size_t j = 1; j <= n; ++j) {
            if (rand.test(j))
                continue;
            if (!weg.test(j))
                zeile[spalte] = x[k++];
            ++spalte;
        }
    };
    TIndexMenge ohneErreichte = rand;
    TIndexMenge ohneUnsichere = rand | unsicher;
    std::size_t sichere = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        if (!rand.test(j) && !erreicht.test(j))
            ohneErreichte.set(j);
        if (!ohneUnsichere.test(j))
            ++sichere;
    }
    int p = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        if (!rand.test(k))
            continue;
        if (erreicht.any())
            loesen(ohneErreichte, [&](const TIndexMenge& weg) { return rechteSeiteMarkow(m, weg, static_cast<int>(k)); },
                   e[idx(p)]);
        ++p;
    }
    TVektorRN& schritte = e[idx(randAnz)];
    if (sichere > 0)
        loesen(ohneUnsichere,
               [&](const TIndexMenge&) {
                   TVektorRN b(sichere, -1.0L);
                   exakteMatrix::anhaengen(b, std::vector<std::optional<mpq_class>>(sichere, mpq_class(-1)));
                   return b;
               },
               schritte);
    std::size_t spalte = 0;
    for (std::size_t j = 1; j <= n; ++j) {
        if (rand.test(j))
            continue;
        // Reached, but not with certainty.
        if (erreicht.test(j) && unsicher.test(j))
            schritte[spalte] = std::numeric_limits<long double>::infinity();
        ++spalte;
    }
    return e;
}
