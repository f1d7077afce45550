// TMatrizenRechnung: descriptive statistics of samples (vectors) and
// frequency tables (column 0 the value, column 1 its frequency, truncated to
// an integer), least-squares line, correlation, rank sums and the matrix
// predicates of the input-output tasks.
//
// An empty sample (N = 0 for a table) and a divisor n - 1 = 0 end with a
// text in errortext and the result 0; no operation divides by zero.

#include "linalg2d/matrixclss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "core/exakteZahl.h"
#include "core/listClss.h"
#include "core/nullRegel.h"
#include "core/toleranz.h"
#include "linalg2d/exakteMatrix.h"
#include "linalg2d/stichprobenDaten.h"

namespace {

// Every value of v is the same: typed values compared exactly, others
// equal within the rounding they carry (core/nullRegel.h). A sum of
// squared deviations is 0 exactly then.
bool alleGleich(const TVektorRN& v)
{
    const std::vector<std::optional<mpq_class>> q = exakteMatrix::werte(v);
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (q[0] && q[i]) {
            if (*q[0] != *q[i])
                return false;
        } else if (!nullRegel::istNull(nullRegel::differenz(v[i], v[0]))) {
            return false;
        }
    }
    return true;
}

// The slope or the intercept of inexact data is 0: the sum s it is made of
// lies within the rounding of its terms (groesse, their absolute sum).
bool summeNull(long double s, long double groesse, std::size_t n)
{
    return nullRegel::istNull(s, groesse, static_cast<long double>(n) + 4);
}

long double haeufigkeit(const TVektorRN& zeile)
{
    return std::trunc(zeile[1]);
}

long double umfang(const TMatrix& m)
{
    long double n = 0;
    for (const TVektorRN& zeile : m)
        n += haeufigkeit(zeile);
    return n;
}

// Typed data exactly: the values and their frequencies (1 for a sample,
// the truncated frequency for a table), n their sum. A sample or table of
// typed values decides its measures on these, each rounded once.
struct TGetippt {
    std::vector<mpq_class> x;
    std::vector<mpq_class> f;
    mpq_class n = 0;
};

std::optional<TGetippt> getippt(const TVektorRN& v)
{
    const std::optional<exakteMatrix::TBruchVektor> q = exakteMatrix::alsBrueche(v);
    if (!q || q->empty())
        return std::nullopt;
    TGetippt g{*q, std::vector<mpq_class>(q->size(), mpq_class(1)), mpq_class(static_cast<long>(q->size()))};
    return g;
}

std::optional<TGetippt> getippt(const TMatrix& m)
{
    TGetippt g;
    for (const TVektorRN& zeile : m) {
        const std::optional<mpq_class> x = exakteMatrix::wert(zeile, 0);
        const long double a = haeufigkeit(zeile);
        if (!x || !(std::fabs(a) < 0x1p62L))
            return std::nullopt;
        g.x.push_back(*x);
        g.f.emplace_back(static_cast<long>(a));
        g.n += g.f.back();
    }
    if (sgn(g.n) <= 0)
        return std::nullopt;
    return g;
}

mpq_class mittel(const TGetippt& g)
{
    mpq_class s = 0;
    for (std::size_t i = 0; i < g.x.size(); ++i)
        s += g.f[i] * g.x[i];
    return s / g.n;
}

// The mean of the squared deviations (variance with divisor n).
mpq_class varianz(const TGetippt& g)
{
    const mpq_class mw = mittel(g);
    mpq_class s = 0;
    for (std::size_t i = 0; i < g.x.size(); ++i)
        s += g.f[i] * (g.x[i] - mw) * (g.x[i] - mw);
    return s / g.n;
}

// The mean of the products of the deviations of two typed samples of one
// length (covariance with divisor n).
mpq_class kovarianz(const TGetippt& a, const TGetippt& b)
{
    const mpq_class ma = mittel(a);
    const mpq_class mb = mittel(b);
    mpq_class s = 0;
    for (std::size_t i = 0; i < a.x.size(); ++i)
        s += (a.x[i] - ma) * (b.x[i] - mb);
    return s / a.n;
}

// The variance of inexact data from the deviations from the mean, which
// do not cancel as the difference of the mean square and the squared mean
// does for data far from 0.
long double varianzUngenau(const std::vector<long double>& x, const std::vector<long double>& f, long double n)
{
    bool gleich = true;
    for (std::size_t i = 1; i < x.size() && gleich; ++i)
        gleich = nullRegel::istNull(nullRegel::differenz(x[i], x[0]));
    if (gleich)
        return 0;
    long double mw = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        mw += f[i] * x[i];
    mw /= n;
    long double s = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        s += f[i] * (x[i] - mw) * (x[i] - mw);
    return s / n;
}

TVektorRN sortiert(TVektorRN v)
{
    // The order changes; exact values are not needed here.
    v.exakt = {};
    std::stable_sort(v.begin(), v.end(), [](long double a, long double b) { return toleranz::ordnung(a, b) < 0; });
    return v;
}

// The rows of a frequency table as they stand in a TSortListe after
// inserting them one by one: each row in front of the first one that is not
// less than it. Values that the comparison takes as equal (it allows for
// rounding) thus stand in reverse order of their rows. Done by sorting when
// the values are finite and fall into such groups of equal ones, each group
// below the next; otherwise by the list itself.
std::vector<TStichprobenDaten> geordneteTabelle(const TMatrix& m)
{
    std::vector<TStichprobenDaten> zeilen;
    zeilen.reserve(m.size());
    bool endlich = true;
    bool getippt = true;
    for (const TVektorRN& zeile : m) {
        zeilen.emplace_back(zeile[0], static_cast<int>(haeufigkeit(zeile)), exakteMatrix::wert(zeile, 0));
        endlich = endlich && std::isfinite(zeile[0]);
        getippt = getippt && zeilen.back().exakt;
    }
    std::vector<std::size_t> ordnung(zeilen.size());
    std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
    // Typed values in the order of their exact values (2000 before
    // 2000,0000000000000000001, which rounds alike).
    if (getippt)
        std::stable_sort(ordnung.begin(), ordnung.end(),
                         [&zeilen](std::size_t a, std::size_t b) { return *zeilen[a].exakt < *zeilen[b].exakt; });
    else
        std::stable_sort(ordnung.begin(), ordnung.end(),
                         [&zeilen](std::size_t a, std::size_t b) { return zeilen[a].wert < zeilen[b].wert; });
    auto gleich = [&zeilen](std::size_t a, std::size_t b) {
        return zeilen[a].compare(&zeilen[b]) == 0 && zeilen[b].compare(&zeilen[a]) == 0;
    };
    std::vector<TStichprobenDaten> ergebnis;
    std::size_t anfang = 0;
    for (std::size_t k = 1; endlich && k <= ordnung.size(); ++k) {
        if (k < ordnung.size() && gleich(ordnung[k - 1], ordnung[k]))
            continue;
        if (k < ordnung.size() &&
            (zeilen[ordnung[k - 1]].compare(&zeilen[ordnung[k]]) != -1 ||
             zeilen[ordnung[k]].compare(&zeilen[ordnung[k - 1]]) != 1)) {
            endlich = false;
            break;
        }
        // The group ordnung[anfang .. k): equal to its ends, in reverse
        // order of the rows.
        std::vector<std::size_t> gruppe(ordnung.begin() + static_cast<std::ptrdiff_t>(anfang),
                                        ordnung.begin() + static_cast<std::ptrdiff_t>(k));
        for (std::size_t g : gruppe)
            endlich = endlich && gleich(g, gruppe.front()) && gleich(g, gruppe.back());
        std::sort(gruppe.begin(), gruppe.end(), std::greater<>());
        for (std::size_t g : gruppe)
            ergebnis.push_back(zeilen[g]);
        anfang = k;
    }
    if (endlich)
        return ergebnis;
    TSortListe liste;
    for (const TStichprobenDaten& z : zeilen) {
        auto element = std::make_unique<TStichprobenDaten>(z);
        if (liste.insert(element.get()))
            element.release();
    }
    ergebnis.clear();
    for (liste.reset(); !liste.endpos(); liste.advance())
        ergebnis.push_back(*static_cast<const TStichprobenDaten*>(liste.getElem()));
    return ergebnis;
}

}  // namespace

long double TMatrizenRechnung::quadratSumme(const TVektorRN& v) const
{
    long double s = 0;
    for (long double x : v)
        s += x * x;
    return s;
}

long double TMatrizenRechnung::quadratSumme(const TMatrix& m) const
{
    long double s = 0;
    for (const TVektorRN& zeile : m)
        s += haeufigkeit(zeile) * zeile[0] * zeile[0];
    return s;
}

long double TMatrizenRechnung::summeAbweichungsQuadrate(const TMatrix& m) const
{
    long double s = 0;
    for (const TVektorRN& zeile : m)
        s += (zeile[0] - zeile[1]) * (zeile[0] - zeile[1]);
    return s;
}

long double TMatrizenRechnung::gemischteSumme(const TVektorRN& v1, const TVektorRN& v2)
{
    if (v1.size() != v2.size()) {
        errortext = ungleicheDimension;
        return 0;
    }
    return skalarProdukt(v1, v2);
}

long double TMatrizenRechnung::mittelwert(const TVektorRN& v)
{
    if (v.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    if (const std::optional<TGetippt> g = getippt(v))
        return gerundet(mittel(*g));
    long double s = 0;
    for (long double x : v)
        s += x;
    return s / static_cast<long double>(v.size());
}

long double TMatrizenRechnung::mittelwert(const TMatrix& m)
{
    const long double n = umfang(m);
    if (n <= 0) {
        errortext = leereStichprobe;
        return 0;
    }
    if (const std::optional<TGetippt> g = getippt(m))
        return gerundet(mittel(*g));
    long double s = 0;
    for (const TVektorRN& zeile : m)
        s += haeufigkeit(zeile) * zeile[0];
    return s / n;
}

long double TMatrizenRechnung::median(const TVektorRN& v)
{
    if (v.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    const std::size_t k = v.size();
    if (k == 1)
        return v[0];
    if (std::optional<exakteMatrix::TBruchVektor> q = exakteMatrix::alsBrueche(v)) {
        // Typed values in the order of their exact values; the mean of the
        // middle two exactly.
        std::sort(q->begin(), q->end());
        if (k % 2 == 0)
            return gerundet(mpq_class(((*q)[k / 2 - 1] + (*q)[k / 2]) / 2));
        return gerundet((*q)[k / 2]);
    }
    const TVektorRN s = sortiert(v);
    if (k % 2 == 0)
        return (s[k / 2 - 1] + s[k / 2]) / 2;
    return s[k / 2];
}

long double TMatrizenRechnung::median(const TMatrix& m)
{
    const long double n = umfang(m);
    if (m.empty() || n <= 0) {
        errortext = leereStichprobe;
        return 0;
    }
    if (n == 1)
        return m[0][0];
    const std::vector<TStichprobenDaten> liste = geordneteTabelle(m);
    const long double h = std::trunc(n / 2);
    const bool gerade = std::fmod(n, 2) == 0;
    std::size_t i = 0;
    long double c = liste[0].anz;
    for (;;) {
        const TStichprobenDaten& jetzt = liste[i];
        if (c > h)
            return jetzt.wert;
        const bool letztes = i + 1 >= liste.size();
        if (c == h) {
            if (letztes)
                return jetzt.wert;
            const TStichprobenDaten& naechster = liste[i + 1];
            if (!gerade)
                return naechster.wert;
            if (jetzt.exakt && naechster.exakt)
                return gerundet(mpq_class((*jetzt.exakt + *naechster.exakt) / 2));
            return (jetzt.wert + naechster.wert) / 2;
        }
        if (letztes)
            return jetzt.wert;
        ++i;
        c += liste[i].anz;
    }
}

long double TMatrizenRechnung::spannweite(const TVektorRN& v)
{
    if (v.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    if (const std::optional<exakteMatrix::TBruchVektor> q = exakteMatrix::alsBrueche(v)) {
        const auto [kleinstes, groesstes] = std::minmax_element(q->begin(), q->end());
        return gerundet(mpq_class(*groesstes - *kleinstes));
    }
    const auto [kleinstes, groesstes] = std::minmax_element(v.begin(), v.end());
    return *groesstes - *kleinstes;
}

long double TMatrizenRechnung::spannweite(const TMatrix& m)
{
    if (m.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    return spannweite(matrixSpalteToVektor(m, 0));
}

long double TMatrizenRechnung::sxx(const TVektorRN& v)
{
    if (v.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    if (const std::optional<TGetippt> g = getippt(v))
        return gerundet(varianz(*g));
    return varianzUngenau(v, std::vector<long double>(v.size(), 1.0L), static_cast<long double>(v.size()));
}

long double TMatrizenRechnung::sxx(const TMatrix& m)
{
    const long double n = umfang(m);
    if (n <= 0) {
        errortext = leereStichprobe;
        return 0;
    }
    if (const std::optional<TGetippt> g = getippt(m))
        return gerundet(varianz(*g));
    std::vector<long double> x;
    std::vector<long double> f;
    for (const TVektorRN& zeile : m) {
        x.push_back(zeile[0]);
        f.push_back(haeufigkeit(zeile));
    }
    return varianzUngenau(x, f, n);
}

long double TMatrizenRechnung::sx(const TVektorRN& v)
{
    if (const std::optional<TGetippt> g = getippt(v))
        return wurzelGerundet(varianz(*g));
    return std::sqrt(sxx(v));
}

long double TMatrizenRechnung::sx(const TMatrix& m)
{
    if (umfang(m) > 0)
        if (const std::optional<TGetippt> g = getippt(m))
            return wurzelGerundet(varianz(*g));
    return std::sqrt(sxx(m));
}

long double TMatrizenRechnung::ksxx(const TVektorRN& v)
{
    const long double n = static_cast<long double>(v.size());
    if (n == 0) {
        errortext = leereStichprobe;
        return 0;
    }
    if (n == 1) {
        errortext = zuKleineStichprobe;
        return 0;
    }
    if (const std::optional<TGetippt> g = getippt(v))
        return gerundet(mpq_class(varianz(*g) * g->n / (g->n - 1)));
    return sxx(v) * n / (n - 1);
}

long double TMatrizenRechnung::ksxx(const TMatrix& m)
{
    const long double n = umfang(m);
    if (n <= 0) {
        errortext = leereStichprobe;
        return 0;
    }
    if (n == 1) {
        errortext = zuKleineStichprobe;
        return 0;
    }
    if (const std::optional<TGetippt> g = getippt(m))
        return gerundet(mpq_class(varianz(*g) * g->n / (g->n - 1)));
    return sxx(m) * n / (n - 1);
}

long double TMatrizenRechnung::ksx(const TVektorRN& v)
{
    const long double n = static_cast<long double>(v.size());
    if (n == 0) {
        errortext = leereStichprobe;
        return 0;
    }
    if (n == 1) {
        errortext = zuKleineStichprobe;
        return 0;
    }
    if (const std::optional<TGetippt> g = getippt(v))
        return wurzelGerundet(mpq_class(varianz(*g) * g->n / (g->n - 1)));
    return std::sqrt(n) * sx(v) / std::sqrt(n - 1);
}

long double TMatrizenRechnung::ksx(const TMatrix& m)
{
    const long double n = umfang(m);
    if (n <= 0) {
        errortext = leereStichprobe;
        return 0;
    }
    if (n == 1) {
        errortext = zuKleineStichprobe;
        return 0;
    }
    if (const std::optional<TGetippt> g = getippt(m))
        return wurzelGerundet(mpq_class(varianz(*g) * g->n / (g->n - 1)));
    return std::sqrt(n) * sx(m) / std::sqrt(n - 1);
}

long double TMatrizenRechnung::sxy(const TVektorRN& v1, const TVektorRN& v2)
{
    if (v1.size() != v2.size()) {
        errortext = ungleicheDimension;
        return 0;
    }
    if (v1.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    const std::optional<TGetippt> a = getippt(v1);
    const std::optional<TGetippt> b = getippt(v2);
    if (a && b)
        return gerundet(kovarianz(*a, *b));
    // From the deviations from the means (no cancellation far from 0).
    const long double n = static_cast<long double>(v1.size());
    const long double m1 = mittelwert(v1);
    const long double m2 = mittelwert(v2);
    long double s = 0;
    for (std::size_t i = 0; i < v1.size(); ++i)
        s += (v1[i] - m1) * (v2[i] - m2);
    return s / n;
}

long double TMatrizenRechnung::ksxy(const TVektorRN& v1, const TVektorRN& v2)
{
    if (v1.size() != v2.size()) {
        errortext = ungleicheDimension;
        return 0;
    }
    const long double n = static_cast<long double>(v1.size());
    if (n == 0) {
        errortext = leereStichprobe;
        return 0;
    }
    if (n == 1) {
        errortext = zuKleineStichprobe;
        return 0;
    }
    const std::optional<TGetippt> a = getippt(v1);
    const std::optional<TGetippt> b = getippt(v2);
    if (a && b)
        return gerundet(mpq_class(kovarianz(*a, *b) * a->n / (a->n - 1)));
    return sxy(v1, v2) * n / (n - 1);
}

void TMatrizenRechnung::ausgleichsGeradey(const TMatrix& m, long double& steigung, long double& abschnitt)
{
    errortext.clear();
    if (m.empty()) {
        errortext = leereStichprobe;
        return;
    }
    if (m[0].size() != 2) {
        errortext = zweiSpalten;
        return;
    }
    const TVektorRN x = matrixSpalteToVektor(m, 0);
    const TVektorRN y = matrixSpalteToVektor(m, 1);
    if (alleGleich(x)) {
        errortext = yParallel;
        return;
    }
    const long double varianz = sxx(x);
    const std::optional<exakteMatrix::TBruchVektor> qx = exakteMatrix::alsBrueche(x);
    const std::optional<exakteMatrix::TBruchVektor> qy = exakteMatrix::alsBrueche(y);
    if (qx && qy) {
        // Typed values: slope and intercept computed exactly, rounded once.
        const std::size_t n = qx->size();
        mpq_class mx = 0;
        mpq_class my = 0;
        for (std::size_t i = 0; i < n; ++i) {
            mx += (*qx)[i];
            my += (*qy)[i];
        }
        mx /= static_cast<long>(n);
        my /= static_cast<long>(n);
        mpq_class sxyGenau = 0;
        mpq_class sxxGenau = 0;
        for (std::size_t i = 0; i < n; ++i) {
            sxyGenau += ((*qx)[i] - mx) * ((*qy)[i] - my);
            sxxGenau += ((*qx)[i] - mx) * ((*qx)[i] - mx);
        }
        const mpq_class s = sxyGenau / sxxGenau;
        steigung = gerundet(s);
        abschnitt = gerundet(mpq_class(my - mx * s));
        return;
    }
    const long double mx = mittelwert(x);
    const long double my = mittelwert(y);
    // sxy = (sum of x*y) / n - mx*my: zero within the rounding of those
    // terms.
    const long double anzahl = static_cast<long double>(x.size());
    long double groesse = anzahl * std::fabs(mx * my);
    for (std::size_t i = 0; i < x.size(); ++i)
        groesse += std::fabs(x[i] * y[i]);
    const long double kovarianz = sxy(x, y);
    steigung = kovarianz / varianz;
    if (summeNull(kovarianz * anzahl, groesse, x.size()))
        steigung = 0;
    abschnitt = my - mx * steigung;
    if (summeNull(abschnitt, std::fabs(my) + std::fabs(mx * steigung), x.size()))
        abschnitt = 0;
}

long double TMatrizenRechnung::rxy(const TVektorRN& v1, const TVektorRN& v2)
{
    errortext.clear();
    if (v1.size() != v2.size()) {
        errortext = ungleicheDimension;
        return 0;
    }
    if (v1.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    // The same sample twice (not merely samples whose differences are
    // small: at a small scale those may be anticorrelated); typed samples
    // by their exact values, which may differ where the 80-bit values agree.
    const std::optional<exakteMatrix::TBruchVektor> q1 = exakteMatrix::alsBrueche(v1);
    const std::optional<exakteMatrix::TBruchVektor> q2 = exakteMatrix::alsBrueche(v2);
    if (q1 && q2 ? *q1 == *q2 : std::equal(v1.begin(), v1.end(), v2.begin()))
        return 1;
    if (alleGleich(v1)) {
        errortext = xIdentisch;
        return 0;
    }
    if (alleGleich(v2)) {
        errortext = yIdentisch;
        return 0;
    }
    const std::optional<TGetippt> ga = getippt(v1);
    const std::optional<TGetippt> gb = getippt(v2);
    if (ga && gb) {
        // r = c / sqrt(sxx * syy): its square exactly, its root rounded once.
        const mpq_class c = kovarianz(*ga, *gb);
        const long double r = wurzelGerundet(mpq_class(c * c / (varianz(*ga) * varianz(*gb))));
        return sgn(c) < 0 ? -r : r;
    }
    const long double a = sx(v1);
    const long double b = sx(v2);
    return sxy(v1, v2) / (a * b);
}

long double TMatrizenRechnung::rxy(const TMatrix& m)
{
    errortext.clear();
    if (m.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    if (m[0].size() != 2) {
        errortext = zweiSpalten;
        return 0;
    }
    return rxy(matrixSpalteToVektor(m, 0), matrixSpalteToVektor(m, 1));
}

long double TMatrizenRechnung::rQuadrat(const TVektorRN& v1, const TVektorRN& v2)
{
    if (v1.size() != v2.size()) {
        errortext = ungleicheDimension;
        return 0;
    }
    if (v1.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    const long double mw = mittelwert(v1);
    long double rest = 0;
    long double gesamt = 0;
    for (std::size_t i = 0; i < v1.size(); ++i) {
        rest += (v1[i] - v2[i]) * (v1[i] - v2[i]);
        gesamt += (v1[i] - mw) * (v1[i] - mw);
    }
    if (alleGleich(v1)) {
        errortext = beobachtungenIdentisch;
        return 0;
    }
    const std::optional<TGetippt> a = getippt(v1);
    const std::optional<TGetippt> b = getippt(v2);
    if (a && b) {
        const mpq_class m1 = mittel(*a);
        mpq_class restGenau = 0;
        mpq_class gesamtGenau = 0;
        for (std::size_t i = 0; i < a->x.size(); ++i) {
            restGenau += (a->x[i] - b->x[i]) * (a->x[i] - b->x[i]);
            gesamtGenau += (a->x[i] - m1) * (a->x[i] - m1);
        }
        return gerundet(mpq_class(1 - restGenau / gesamtGenau));
    }
    return 1 - rest / gesamt;
}

long double TMatrizenRechnung::rQuadrat(const TMatrix& m)
{
    errortext.clear();
    if (m.empty()) {
        errortext = leereStichprobe;
        return 0;
    }
    if (m[0].size() != 2) {
        errortext = zweiSpalten;
        return 0;
    }
    return rQuadrat(matrixSpalteToVektor(m, 0), matrixSpalteToVektor(m, 1));
}

void TMatrizenRechnung::rangsummen(const TVektorRN& v1, const TVektorRN& v2, long double& s1, long double& s2)
{
    s1 = 0;
    s2 = 0;
    const std::optional<exakteMatrix::TBruchVektor> q1 = exakteMatrix::alsBrueche(v1);
    const std::optional<exakteMatrix::TBruchVektor> q2 = exakteMatrix::alsBrueche(v2);
    if (q1 && q2) {
        // Typed values tie when their exact values are equal (2000 and
        // 2000,0000000000000000001 have different ranks).
        std::vector<std::pair<mpq_class, int>> werte;
        for (const mpq_class& x : *q1)
            werte.emplace_back(x, 1);
        for (const mpq_class& x : *q2)
            werte.emplace_back(x, 2);
        std::stable_sort(werte.begin(), werte.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t p = 0; p < werte.size();) {
            std::size_t q = p + 1;
            while (q < werte.size() && werte[q].first == werte[p].first)
                ++q;
            // The mean of the ranks p + 1 ... q.
            const long double mittlererRang = static_cast<long double>(p + 1 + q) / 2;
            for (std::size_t k = p; k < q; ++k)
                (werte[k].second == 1 ? s1 : s2) += mittlererRang;
            p = q;
        }
        return;
    }
    TVektorRN alle = v1;
    alle.insert(alle.end(), v2.begin(), v2.end());
    alle = sortiert(alle);
    TVektorRN erste = sortiert(v1);
    TVektorRN zweite = sortiert(v2);
    // Removes every value equal to u and adds the mean rank for each. Ties
    // are equal values (typed values are their exact values rounded once):
    // 10^(-20) and 2*10^(-20) have different ranks.
    auto entfernen = [](TVektorRN& werte, long double u, long double rang, long double& s) {
        const auto neuesEnde = std::remove_if(werte.begin(), werte.end(), [&](long double x) {
            if (x != u)
                return false;
            s += rang;
            return true;
        });
        werte.erase(neuesEnde, werte.end());
    };
    std::size_t p = 0;
    while (p < alle.size()) {
        const long double u = alle[p];
        long double rangSumme = static_cast<long double>(p + 1);
        long double t = 1;
        std::size_t q = p + 1;
        while (q < alle.size() && alle[q] == u) {
            rangSumme += static_cast<long double>(q + 1);
            t += 1;
            ++q;
        }
        const long double mittlererRang = rangSumme / t;
        entfernen(erste, u, mittlererRang, s1);
        entfernen(zweite, u, mittlererRang, s2);
        p = q;
    }
}

bool TMatrizenRechnung::dreieckigMitHauptdiagonaleNull(const TMatrix& m) const
{
    if (m.empty() || m.size() != m[0].size() || !hauptdiagonaleNull(m))
        return false;
    return istObereDreiecksMatrix(m) || istUntereDreiecksMatrix(m);
}

bool TMatrizenRechnung::nichtnegativ(const TMatrix& m) const
{
    if (m.empty())
        return true;
    const std::size_t spalten = m[0].size();
    for (const TVektorRN& zeile : m)
        for (std::size_t j = 0; j < spalten && j < zeile.size(); ++j)
            if (zeile[j] < 0)
                return false;
    return true;
}

bool TMatrizenRechnung::nichtnegativ(const TVektorRN& v) const
{
    for (long double x : v)
        if (x < 0)
            return false;
    return true;
}
