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
#include <vector>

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
    for (const TVektorRN& zeile : m) {
        zeilen.emplace_back(zeile[0], static_cast<int>(haeufigkeit(zeile)));
        endlich = endlich && std::isfinite(zeile[0]);
    }
    std::vector<std::size_t> ordnung(zeilen.size());
    std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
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
    const TVektorRN s = sortiert(v);
    const std::size_t k = s.size();
    if (k == 1)
        return v[0];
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
            const long double naechster = liste[i + 1].wert;
            return gerade ? (jetzt.wert + naechster) / 2 : naechster;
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
    const long double mw = mittelwert(v);
    // Rounding can leave a tiny negative difference; a variance is not
    // negative.
    return std::max(quadratSumme(v) / static_cast<long double>(v.size()) - mw * mw, 0.0L);
}

long double TMatrizenRechnung::sxx(const TMatrix& m)
{
    const long double n = umfang(m);
    if (n <= 0) {
        errortext = leereStichprobe;
        return 0;
    }
    const long double mw = mittelwert(m);
    return std::max(quadratSumme(m) / n - mw * mw, 0.0L);
}

long double TMatrizenRechnung::sx(const TVektorRN& v)
{
    return std::sqrt(sxx(v));
}

long double TMatrizenRechnung::sx(const TMatrix& m)
{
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
    const long double n = static_cast<long double>(v1.size());
    return gemischteSumme(v1, v2) / n - mittelwert(v1) * mittelwert(v2);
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
    // small: at a small scale those may be anticorrelated).
    if (std::equal(v1.begin(), v1.end(), v2.begin()))
        return 1;
    if (alleGleich(v1)) {
        errortext = xIdentisch;
        return 0;
    }
    if (alleGleich(v2)) {
        errortext = yIdentisch;
        return 0;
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
