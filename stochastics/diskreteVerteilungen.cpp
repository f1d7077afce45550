// The discrete distributions of the stochastics object: binomial,
// hypergeometric, Poisson, geometric, negative binomial and the complete
// series, each with its range probabilities and inverse bounds.

#include "stochastics/stochastikUnit.h"

#include "core/Utils.h"
#include "core/baseClss.h"
#include "linalg2d/matrixclss.h"
#include "platform/dezimalform.h"
#include "platform/numbertext.h"
#include "stochastics/getippteZahl.h"
#include "stochastics/stochastikNumerik.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// A sum or value worked out along a walk of many terms against a level or
// against 1: the same within the rounding of the walk, relative to their
// size (stochastics/getippteZahl.h). The levels themselves are typed
// numbers, checked on their typed values by the tasks; this decides only
// where the walk's rounding cannot tell the sum from the level.
bool gleich(long double a, long double b)
{
    return gleichGerechnet(a, b);
}

// A walk away from the mode may stop when the terms still to come add
// less than this share of the sum: the ratio of neighbouring terms falls
// along the walk, so what is left is at most t * r / (1 - r).
constexpr long double vernachlaessigbar = 1e-40L;

bool restVernachlaessigbar(long double t, long double r, long double bezug)
{
    return r < 1 && t * r < (1 - r) * bezug * vernachlaessigbar;
}

// The longest product of the binomial mode probability built factor by
// factor; beyond it the saddle-point form serves (the same value, without
// a walk through n/2 factors).
constexpr int produktGrenze = 1000;

long double l(int n)
{
    return static_cast<long double>(n);
}

// The mode of B(n; p), 0 <= p < 1.
int binomialModus(int n, long double p)
{
    return static_cast<int>(std::trunc((l(n) + 1) * p));
}

// The ratios P(X = i) / P(X = i - 1) and P(X = i - 1) / P(X = i) of B(n; p).
long double binomialAufwaerts(int n, int i, long double pq)
{
    return pq * l(n + 1 - i) / l(i);
}
long double binomialAbwaerts(int n, int i, long double qp)
{
    return l(i) / l(n + 1 - i) * qp;
}

// The hypergeometric support and mode: k from unten to oben.
struct THyperTraeger {
    int unten = 0;
    int oben = 0;
    int modus = 0;
};

THyperTraeger hyperTraeger(int m, int s, int n)
{
    THyperTraeger t;
    t.unten = std::max(0, n - (m - s));
    t.oben = std::min(n, s);
    const long double modus = std::trunc((l(n) + 1) * (l(s) + 1) / (l(m) + 2));
    t.modus = std::clamp(static_cast<int>(modus), t.unten, t.oben);
    return t;
}

// P(X = k + 1) / P(X = k) and P(X = k - 1) / P(X = k).
long double hyperAufwaerts(int m, int s, int n, int k)
{
    return l(s - k) * l(n - k) / (l(k + 1) * l(m - s - n + k + 1));
}
long double hyperAbwaerts(int m, int s, int n, int k)
{
    return l(k) * l(m - s - n + k) / (l(s - k + 1) * l(n - k + 1));
}

// Every probability of the support (index k - unten), walked from the
// mode; terms that underflow are 0.
std::vector<long double> hyperPunkte(const TStochastikMethoden& st, int m, int s, int n,
                                     const THyperTraeger& t)
{
    if (t.oben < t.unten)
        return {};
    std::vector<long double> punkte(static_cast<std::size_t>(t.oben - t.unten + 1), 0.0L);
    const long double g = st.hypergeometrischeWahrscheinlichkeit(m, s, n, t.modus);
    punkte[static_cast<std::size_t>(t.modus - t.unten)] = g;
    long double w = g;
    for (int k = t.modus; k < t.oben && w > 0; ++k) {
        w *= hyperAufwaerts(m, s, n, k);
        punkte[static_cast<std::size_t>(k + 1 - t.unten)] = w;
    }
    w = g;
    for (int k = t.modus; k > t.unten && w > 0; --k) {
        w *= hyperAbwaerts(m, s, n, k);
        punkte[static_cast<std::size_t>(k - 1 - t.unten)] = w;
    }
    return punkte;
}

TStochastikMatrix mal(const TStochastikMatrix& a, const TStochastikMatrix& b)
{
    const std::size_t n = a.size();
    TStochastikMatrix c(n, std::vector<long double>(n, 0.0L));
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k) {
            const long double aik = a[i][k];
            if (aik == 0)
                continue;
            for (std::size_t j = 0; j < n; ++j)
                c[i][j] += aik * b[k][j];
        }
    return c;
}

TStochastikMatrix potenz(const TStochastikMatrix& m, int exponent)
{
    TMatrizenRechnung rechnung;
    const TMatrix e = exponent == 0 ? rechnung.einheitsMatrix(static_cast<int>(m.size()))
                                    : rechnung.potenzMatrix(TMatrix(m.begin(), m.end()), exponent);
    return TStochastikMatrix(e.begin(), e.end());
}

std::string ganz(int k)
{
    return floatToDezimalStr(l(k));
}

// ---- probabilities below the 80-bit range ----

// The digits of a value summed in logarithms: its logarithm, some 10^5 in
// size, carries an absolute error of some 10^-14, and so does the mantissa.
constexpr int logStellen = 12;

bool unterNormalbereich(long double w)
{
    return w < std::numeric_limits<long double>::min();
}

// Mantissa and power of ten of a value given by its natural logarithm.
void dezimalAusLog(TKleineWahrscheinlichkeit& w, long double lnWert)
{
    const long double l10 = lnWert / std::log(10.0L);
    const long double e = std::floor(l10);
    w.exponent = static_cast<long long>(e);
    w.mantisse = std::pow(10.0L, l10 - e);
    if (w.mantisse >= 10) {
        w.mantisse /= 10;
        ++w.exponent;
    }
}

// The sum of the terms from j up to oben and from j down to unten, each
// as its ratio to the term at j; the ratio of the term i to the one before
// (aufwaerts) or after (abwaerts) it. The walks stop where the terms no
// longer count.
template <class Auf, class Ab>
long double verhaeltnisSumme(long long j, long long unten, long long oben, Auf aufwaerts, Ab abwaerts)
{
    long double s = 1;
    long double t = 1;
    for (long long i = j + 1; i <= oben; ++i) {
        t *= aufwaerts(i);
        if (t == 0)
            break;
        s += t;
        if (restVernachlaessigbar(t, aufwaerts(i + 1), s))
            break;
    }
    t = 1;
    for (long long i = j; i > unten; --i) {
        t *= abwaerts(i);
        if (t == 0)
            break;
        s += t;
        if (restVernachlaessigbar(t, abwaerts(i - 1), s))
            break;
    }
    return s;
}

// ln C(n, k): a short product as a sum of logarithms, which keeps its
// digits where the difference of the log-gamma values would cancel.
long double lnBinomialKoeffizient(int n, int k)
{
    const int c = std::min(k, n - k);
    if (c <= 1000) {
        long double s = 0;
        for (int j = 1; j <= c; ++j)
            s += std::log(l(n - c + j) / l(j));
        return s;
    }
    return std::lgamma(l(n) + 1) - std::lgamma(l(k) + 1) - std::lgamma(l(n - k) + 1);
}

} // namespace

std::string wahrscheinlichkeitsText(const TKleineWahrscheinlichkeit& w)
{
    if (!unterNormalbereich(w.wert) || w.mantisse == 0 || w.exponent < INT_MIN + 20)
        return floatToDezimalStr(w.wert);
    // The digits of the mantissa, cut off, for the one rounding of the
    // power-of-ten form.
    TDezimalform d = dezimalform18(w.mantisse);
    d.exponent = static_cast<int>(w.exponent) + 1;
    return potenzZahlText(d, logStellen);
}

// ---- binomial ----

long double TStochastikMethoden::groessteBinomialWahrscheinlichkeit(int n, long double p) const
{
    if (p == 1)
        return 1;
    const int m = binomialModus(n, p);
    const int c = std::min(m, n - m);
    if (c > produktGrenze)
        return stochastikNumerik::binomialPunkt(l(m), l(n), p, 1 - p);
    // C(n, m) p^m (1-p)^(n-m), the factors of p and 1-p taken whenever the
    // product has grown above 1.
    int a = m;     // factors p still owed
    int b = n - m; // factors 1-p still owed (may become negative)
    long double r = 1;
    // Factors 1-p by 64 at a time, their power from log1p: a product of
    // thousands of single factors would carry the rounding of each.
    constexpr int block = 64;
    const long double blockFaktor = std::exp(l(block) * std::log1p(-p));
    for (int j = 1; j <= c; ++j) {
        r = r * l(n - c + j) / l(j);
        while (r > 1 && a > 0) {
            r *= p;
            --a;
        }
        while (r > 1) {
            if (b >= block) {
                r *= blockFaktor;
                b -= block;
            } else {
                r *= 1 - p;
                --b;
            }
        }
    }
    // The factors still owed; a long run of equal factors as one power.
    const auto faktoren = [&r](long double f, int anzahl) {
        if (anzahl > 64)
            r *= std::pow(f, l(anzahl));
        else
            for (; anzahl > 0; --anzahl)
                r *= f;
    };
    faktoren(p, a);
    // A long run of factors 1-p as exp(b*log1p(-p)): the power of the
    // rounded 1-p would carry its rounding b times (0,999^100000 off in the
    // 15th digit).
    if (b > 64 || b < -64)
        r *= std::exp(l(b) * std::log1p(-p));
    else if (b < 0)
        faktoren(1 / (1 - p), -b);
    else
        faktoren(1 - p, b);
    return r;
}

long double TStochastikMethoden::binomialBereichsWahrscheinlichkeit(int n, int k1, int k2,
                                                                    long double p) const
{
    if (k1 > n)
        return 0;
    if (k2 > n)
        k2 = n;
    if (p == 1)
        return k2 >= n ? 1 : 0;
    if (p == 0)
        return k1 > 0 ? 0 : 1;
    if (k1 > k2)
        return 0;
    const long double q = 1 - p;
    const long double pq = p / q;
    const long double qp = q / p;
    const int m = binomialModus(n, p);
    const long double g = groessteBinomialWahrscheinlichkeit(n, p);
    long double summe = 0;
    if (k2 > m) {
        long double t = g;
        for (int i = m + 1; i <= k2; ++i) {
            const long double r = binomialAufwaerts(n, i, pq);
            t *= r;
            if (t == 0)
                break;
            if (i >= k1) {
                summe += t;
                if (restVernachlaessigbar(t, binomialAufwaerts(n, i + 1, pq), summe))
                    break;
            }
        }
    }
    if (k1 < m) {
        long double t = g;
        int i = m;
        do {
            t *= binomialAbwaerts(n, i, qp);
            --i;
            if (t == 0)
                break;
            if (i <= k2) {
                summe += t;
                if (i > 0 && restVernachlaessigbar(t, binomialAbwaerts(n, i, qp), summe))
                    break;
            }
        } while (i > k1);
    }
    if (k1 <= m && m <= k2)
        summe += g;
    if (gleich(summe, 1) || summe > 1)
        return 1;
    return summe;
}

TKleineWahrscheinlichkeit TStochastikMethoden::binomialBereichsWahrscheinlichkeitDezimal(int n, int k1, int k2,
                                                                                       long double p) const
{
    TKleineWahrscheinlichkeit w;
    w.wert = binomialBereichsWahrscheinlichkeit(n, k1, k2, p);
    const int unten = std::max(k1, 0);
    const int oben = std::min(k2, n);
    if (!unterNormalbereich(w.wert) || !(p > 0 && p < 1) || unten > oben) {
        if (w.wert > 0)
            dezimalAusLog(w, std::log(w.wert));
        return w;
    }
    // Summed in logarithms from the largest term of the range.
    const int j = std::clamp(binomialModus(n, p), unten, oben);
    const long double pq = p / (1 - p);
    const long double qp = (1 - p) / p;
    const long double lnGroesster =
        lnBinomialKoeffizient(n, j) + l(j) * std::log(p) + l(n - j) * std::log1p(-p);
    const long double s = verhaeltnisSumme(
        j, unten, oben,
        [&](long long i) { return i > n ? 0.0L : binomialAufwaerts(n, static_cast<int>(i), pq); },
        [&](long long i) { return binomialAbwaerts(n, static_cast<int>(i), qp); });
    dezimalAusLog(w, lnGroesster + std::log(s));
    return w;
}

void TStochastikMethoden::binomialBerechnung(int n, int k1, int k2, long double p, long double& w,
                                             long double& e, long double& st) const
{
    w = binomialBereichsWahrscheinlichkeit(n, k1, k2, p);
    e = l(n) * p;
    st = std::sqrt(l(n) * p * (1 - p));
}

// The bounds: the cumulative sums are always built from the small end
// towards the large one, so that a small level is compared with a sum of
// small terms and not with the difference of two sums near 1. A sum that
// equals the level within the default tolerance counts as equal.

int TStochastikMethoden::grenzeLinkerBereichBinomial(int n, long double p, long double niveau) const
{
    // The level as typed: a level of 1 - 10^(-17) is not 1.
    if (niveau >= 1)
        return n;
    if (p <= 0)
        return -1; // P(X <= 0) = 1
    if (p >= 1)
        return n - 1; // P(X <= n - 1) = 0
    if (niveau <= 0)
        return -1;
    const auto erfuellt = [niveau](long double s) { return s <= niveau || gleich(s, niveau); };
    const long double pq = p / (1 - p);
    const long double qp = (1 - p) / p;
    const int m = binomialModus(n, p);
    const long double g = groessteBinomialWahrscheinlichkeit(n, p);
    const long double sm = binomialBereichsWahrscheinlichkeit(n, 0, m, p);
    if (gleich(sm, niveau))
        return m;
    if (sm < niveau) {
        long double s = sm;
        long double t = g;
        int k = m;
        while (k < n) {
            t *= binomialAufwaerts(n, k + 1, pq);
            if (!erfuellt(s + t))
                break;
            s += t;
            ++k;
        }
        return k;
    }
    // Below the mode: the terms from m - 1 down, then summed upwards.
    std::vector<long double> terme; // terme[j] = P(X = m - 1 - j)
    long double t = g;
    for (int i = m; i > 0; --i) {
        t *= binomialAbwaerts(n, i, qp);
        if (t == 0)
            break;
        terme.push_back(t);
        if (i > 1 && restVernachlaessigbar(t, binomialAbwaerts(n, i - 1, qp), niveau))
            break;
    }
    int grenze = -1;
    long double s = 0;
    for (std::size_t j = terme.size(); j-- > 0;) {
        s += terme[j];
        if (!erfuellt(s))
            break;
        grenze = m - 1 - static_cast<int>(j);
    }
    return grenze;
}

int TStochastikMethoden::grenzeRechterBereichBinomial(int n, long double p, long double niveau) const
{
    if (niveau >= 1)
        return 0;
    if (p <= 0)
        return 1; // P(X >= 1) = 0
    if (p >= 1)
        return n + 1; // P(X >= n) = 1
    if (niveau <= 0)
        return n + 1;
    const auto erfuellt = [niveau](long double s) { return s <= niveau || gleich(s, niveau); };
    const long double pq = p / (1 - p);
    const long double qp = (1 - p) / p;
    const int m = binomialModus(n, p);
    const long double g = groessteBinomialWahrscheinlichkeit(n, p);
    // P(X >= m + 1), summed upwards from the mode.
    const long double ueber = binomialBereichsWahrscheinlichkeit(n, m + 1, n, p);
    if (gleich(ueber, niveau))
        return m + 1;
    if (ueber < niveau) {
        long double s = ueber;
        long double t = g;
        int k = m + 1;
        while (k > 0) {
            if (!erfuellt(s + t))
                break;
            s += t; // P(X >= k - 1)
            --k;
            t *= binomialAbwaerts(n, k, qp);
        }
        return k;
    }
    // Above the mode: the terms from m + 1 up, then summed downwards.
    std::vector<long double> terme; // terme[j] = P(X = m + 1 + j)
    long double t = g;
    for (int i = m + 1; i <= n; ++i) {
        t *= binomialAufwaerts(n, i, pq);
        if (t == 0)
            break;
        terme.push_back(t);
        if (i < n && restVernachlaessigbar(t, binomialAufwaerts(n, i + 1, pq), niveau))
            break;
    }
    int grenze = n + 1;
    long double s = 0;
    for (std::size_t j = terme.size(); j-- > 0;) {
        s += terme[j];
        if (!erfuellt(s))
            break;
        grenze = m + 1 + static_cast<int>(j);
    }
    return grenze;
}

namespace {

// The degenerate distributions: the tasks decided p = 0 and p = 1 on the
// typed p; a p whose 80-bit value is 0 or 1 is computed as that.
bool istNullWr(long double p)
{
    return !(p > 0);
}
bool istEinsWr(long double p)
{
    return !(p < 1);
}

TInversTexte entartet(long double p, long double w, int n)
{
    const std::string W = floatToDezimalStr(w);
    TInversTexte t;
    if (istNullWr(p))
        t.ergebnis = "P(X=0)>" + W + " - da P(X=0)=1";
    else
        t.ergebnis = "P(X<=" + ganz(n - 1) + ")<" + W + " - da P(X=" + ganz(n) + ")=1";
    t.bereich1 = t.ergebnis;
    return t;
}

} // namespace

TInversTexte TStochastikMethoden::ausgabeBinomialInversLinks(long double p, long double w, int n,
                                                             int& grenze) const
{
    if (istNullWr(p) || istEinsWr(p)) {
        grenze = istNullWr(p) ? -1 : n - 1;
        return entartet(p, w, n);
    }
    grenze = grenzeLinkerBereichBinomial(n, p, w);
    return binomialInversLinksTexte(w, grenze);
}

TInversTexte TStochastikMethoden::binomialInversLinksTexte(long double w, int grenze)
{
    const std::string W = floatToDezimalStr(w);
    TInversTexte t;
    if (grenze == -1) {
        t.ergebnis = "P(X=0)>" + W;
        t.bereich1 = t.ergebnis;
        return t;
    }
    const std::string g = ganz(grenze);
    const std::string g1 = ganz(grenze + 1);
    t.ergebnis = "P(X<=" + g + ")<=" + W + " und P(X<=" + g1 + ")>=" + W;
    t.bereich1 = g + " ist das größte k mit P(X<=k)<=" + W;
    t.bereich2 = g1 + " ist das kleinste k mit P(X<=k)>=" + W;
    return t;
}

TInversTexte TStochastikMethoden::ausgabeBinomialInversRechts(long double p, long double w, int n,
                                                              int& grenze) const
{
    if (istNullWr(p) || istEinsWr(p)) {
        grenze = istNullWr(p) ? 1 : n + 1;
        return entartet(p, w, n);
    }
    grenze = grenzeRechterBereichBinomial(n, p, w);
    return binomialInversRechtsTexte(w, n, grenze);
}

TInversTexte TStochastikMethoden::binomialInversRechtsTexte(long double w, int n, int grenze)
{
    const std::string W = floatToDezimalStr(w);
    TInversTexte t;
    if (grenze > n) {
        t.ergebnis = "P(X=" + ganz(n) + ")>" + W;
        t.bereich1 = t.ergebnis;
        return t;
    }
    const std::string g0 = ganz(grenze - 1);
    const std::string g = ganz(grenze);
    t.ergebnis = "P(X>=" + g0 + ")>=" + W + " und P(X>=" + g + ")<=" + W;
    t.bereich1 = g0 + " ist das größte k mit P(X>=k)>=" + W;
    t.bereich2 = g + " ist das kleinste k mit P(X>=k)<=" + W;
    return t;
}

// ---- hypergeometric ----

long double TStochastikMethoden::hypergeometrischeWahrscheinlichkeit(int m, int s, int n, int k) const
{
    if (k > std::min(n, s) || k < n - (m - s) || k < 0)
        return 0;
    const int c = std::min(n, m - n);
    if (c > produktGrenze) {
        // C(s, k) C(m-s, n-k) / C(m, n) as three binomial probabilities of
        // the same p = n/m, whose powers of p and 1-p cancel.
        const long double p = l(n) / l(m);
        const long double q = l(m - n) / l(m);
        using stochastikNumerik::binomialPunkt;
        return binomialPunkt(l(k), l(s), p, q) * binomialPunkt(l(n - k), l(m - s), p, q) /
               binomialPunkt(l(n), l(m), p, q);
    }
    // The factors of C(s, k) and of 1/C(m, n) alternate, so that the
    // product stays near 1; those of C(m-s, n-k) follow.
    const int b0 = std::min(k, s - k);
    const int c0 = c;
    const int e = std::min(n - k, (m - s) - (n - k));
    int b = b0;
    int cc = c0;
    long double r = 1;
    int d = 1;
    while (b > 0 && cc > 0) {
        r = r * (l(s - b0 + d) / l(d)) / (l(m - c0 + d) / l(d));
        ++d;
        --b;
        --cc;
    }
    for (; b > 0; --b, ++d)
        r = r * (l(s - b0 + d) / l(d));
    for (; cc > 0; --cc, ++d)
        r = r / (l(m - c0 + d) / l(d));
    for (int i = 1; i <= e; ++i)
        r = r * l(m - s - e + i) / l(i);
    return r;
}

long double TStochastikMethoden::hyperGeometrischeBereichsWahrscheinlichkeit(int m, int s, int n,
                                                                            int k1, int k2) const
{
    const THyperTraeger tr = hyperTraeger(m, s, n);
    k1 = std::max(k1, tr.unten);
    k2 = std::min(k2, tr.oben);
    if (k1 > k2)
        return 0;
    const long double g = hypergeometrischeWahrscheinlichkeit(m, s, n, tr.modus);
    long double summe = 0;
    if (k2 > tr.modus) {
        long double t = g;
        for (int k = tr.modus; k < k2; ++k) {
            t *= hyperAufwaerts(m, s, n, k);
            if (t == 0)
                break;
            if (k + 1 >= k1) {
                summe += t;
                if (k + 1 < tr.oben && restVernachlaessigbar(t, hyperAufwaerts(m, s, n, k + 1), summe))
                    break;
            }
        }
    }
    if (k1 < tr.modus) {
        long double t = g;
        for (int k = tr.modus; k > k1; --k) {
            t *= hyperAbwaerts(m, s, n, k);
            if (t == 0)
                break;
            if (k - 1 <= k2) {
                summe += t;
                if (k - 1 > tr.unten && restVernachlaessigbar(t, hyperAbwaerts(m, s, n, k - 1), summe))
                    break;
            }
        }
    }
    if (k1 <= tr.modus && tr.modus <= k2)
        summe += g;
    return summe;
}

int TStochastikMethoden::hyperModus(int m, int s, int n)
{
    return static_cast<int>((static_cast<long long>(n) + 1) * (s + 1) / (static_cast<long long>(m) + 2));
}

bool TStochastikMethoden::hyperZweiModi(int m, int s, int n)
{
    const long long z = (static_cast<long long>(n) + 1) * (s + 1);
    return z % (static_cast<long long>(m) + 2) == 0 && hyperModus(m, s, n) >= 1;
}

long double TStochastikMethoden::groessteHypergeometrischeWahrscheinlichkeit(int m, int s, int n) const
{
    return hypergeometrischeWahrscheinlichkeit(m, s, n, hyperModus(m, s, n));
}

void TStochastikMethoden::hyperGeometrischeBerechnung(int m, int s, int n, int k1, int k2,
                                                      long double& w, long double& e,
                                                      long double& st, long double& schiefe,
                                                      int& max, bool& schiefeVorhanden) const
{
    w = hyperGeometrischeBereichsWahrscheinlichkeit(m, s, n, k1, k2);
    e = l(n) * (l(s) / l(m));
    st = std::sqrt((1 - l(s) / l(m)) * e * l(m - n) / l(m - 1));
    const long double g = std::sqrt(l(m - n) * (l(s) * l(n) * l(m - s))) * l(m - 2);
    if (g == 0) {
        schiefeVorhanden = false;
    } else {
        schiefe = std::sqrt(l(m - 1)) * l(m - 2 * s) * l(m - 2 * n) / g;
        schiefeVorhanden = true;
    }
    max = hyperModus(m, s, n);
}

int TStochastikMethoden::hypergeometrischInvers(int m, int s, int n, long double w) const
{
    const THyperTraeger tr = hyperTraeger(m, s, n);
    const std::vector<long double> punkte = hyperPunkte(*this, m, s, n, tr);
    if (punkte.empty())
        return 0;
    int i = 0;
    long double summe = 0;
    // The search ends at the support's end even when rounding keeps the
    // sum below a level near 1.
    while (w > summe && i <= tr.oben) {
        if (i >= tr.unten)
            summe += punkte[static_cast<std::size_t>(i - tr.unten)];
        ++i;
    }
    if (gleich(summe, w))
        return i - 1;
    if (i == 1)
        return 0;
    return i - 2;
}

// ---- Poisson ----

long double TStochastikMethoden::poissonBereichsWahrscheinlichkeit(long double mue, int k1, int k2) const
{
    // The terms from P(X = 0) up; only those of the range are added, so
    // that a small range far out is not the difference of two sums near 1.
    if (k2 < k1 || k2 < 0)
        return 0;
    long double t = std::exp(-mue);
    long double summe = k1 <= 0 ? t : 0;
    for (int j = 1; j <= k2 && j < INT_MAX; ++j) {
        t = t * mue / l(j);
        if (j >= k1) {
            summe += t;
            if (l(j) > mue && restVernachlaessigbar(t, mue / l(j + 1), summe))
                break;
        }
        if (t == 0 && l(j) > mue)
            break;
    }
    return summe;
}

TKleineWahrscheinlichkeit TStochastikMethoden::poissonBereichsWahrscheinlichkeitDezimal(long double mue, int k1,
                                                                                      int k2) const
{
    TKleineWahrscheinlichkeit w;
    w.wert = poissonBereichsWahrscheinlichkeit(mue, k1, k2);
    const int unten = std::max(k1, 0);
    if (!unterNormalbereich(w.wert) || !(mue > 0) || k2 < unten) {
        if (w.wert > 0)
            dezimalAusLog(w, std::log(w.wert));
        return w;
    }
    const long double modus = std::floor(mue);
    const long long j = modus < unten ? unten : modus > k2 ? k2 : static_cast<long long>(modus);
    const long double lnGroesster = static_cast<long double>(j) * std::log(mue) - mue -
                                    std::lgamma(static_cast<long double>(j) + 1);
    const long double s = verhaeltnisSumme(
        j, unten, k2, [&](long long i) { return mue / static_cast<long double>(i); },
        [&](long long i) { return static_cast<long double>(i) / mue; });
    dezimalAusLog(w, lnGroesster + std::log(s));
    return w;
}

int TStochastikMethoden::poissonInvers(long double mue, long double p) const
{
    long double t = std::exp(-mue);
    if (p <= t)
        return 0;
    long double summe = t;
    int i = 1;
    while (p > summe) {
        t = t * mue / l(i);
        summe += t;
        ++i;
        if ((t == 0 && l(i) > mue) || i == INT_MAX)
            break;
    }
    if (gleich(summe, p))
        return i;
    return i - 1;
}

// ---- geometric and negative binomial ----

long double TStochastikMethoden::geometrischeBereichsWahrscheinlichkeit(int k1, int k2,
                                                                        long double p) const
{
    // (1-p)^(k1-1) * (1 - (1-p)^(k2-k1+1)), without the difference of two
    // powers that cancels (and stays 0 for a p below the rounding of 1 - p)
    const long double lnQ = std::log1p(-p);
    return std::exp(l(k1 - 1) * lnQ) * -std::expm1(l(k2 - k1 + 1) * lnQ);
}

long double TStochastikMethoden::negativeBinomialWahrscheinlichkeit(long double p, int k,
                                                                    int erfolge) const
{
    if (k < erfolge)
        return 0;
    return binomialKoeffizient(k - 1, erfolge - 1) * std::pow(p, l(erfolge)) *
           std::pow(1 - p, l(k - erfolge));
}

long double TStochastikMethoden::negativeBinomialBereichsWahrscheinlichkeit(long double p, int k1,
                                                                            int k2, int erfolge) const
{
    long double summe = 0;
    for (int k = k1; k <= k2; ++k)
        summe += negativeBinomialWahrscheinlichkeit(p, k, erfolge);
    return summe;
}

long double TStochastikMethoden::negativeBinomialVerteilung(long double p, long double k, int erfolge) const
{
    // X <= k means at least erfolge successes in the first k trials:
    // 1 - P(fewer than erfolge successes in k trials), erfolge terms.
    if (k < erfolge)
        return 0;
    long double unter = 0;
    long double c = 1; // C(k, j)
    for (int j = 0; j < erfolge; ++j) {
        unter += c * std::pow(p, l(j)) * std::pow(1 - p, k - l(j));
        c = c * (k - l(j)) / l(j + 1);
    }
    return unter >= 1 ? 0 : 1 - unter;
}

long double TStochastikMethoden::negativeBinomialOberhalb(long double p, int k, int erfolge) const
{
    // X > k means fewer than erfolge successes in the first k trials.
    if (k < erfolge)
        return 1;
    long double summe = 0;
    long double c = 1; // C(k, j)
    for (int j = 0; j < erfolge; ++j) {
        summe += c * std::pow(p, l(j)) * std::pow(1 - p, l(k - j));
        c = c * l(k - j) / l(j + 1);
    }
    return std::min(summe, 1.0L);
}

int TStochastikMethoden::negativBinomialInvers(long double p, long double w, int erfolge) const
{
    // P(X = k) from P(X = erfolge) = p^erfolge with the ratio
    // P(X = k+1) / P(X = k) = k (1-p) / (k+1-erfolge): one product per
    // step, so a walk over millions of trials stays quick. It ends after
    // negativBinomialInversGrenze trials at the latest.
    int k = erfolge;
    long double summe = 0;
    long double t = std::pow(p, l(erfolge));
    const long double modus = l(erfolge) / p;
    while (w > summe) {
        summe += t;
        t = t * l(k) * (1 - p) / l(k + 1 - erfolge);
        ++k;
        if ((t == 0 && l(k) > modus) || k - erfolge >= negativBinomialInversGrenze)
            break;
    }
    if (gleich(summe, w))
        return k - 1;
    return k - 2;
}

// ---- complete series ----

namespace {

// The chain of a series has n + 1 states and starts in state t: the
// counts that leave it without states are answered with nothing.
bool serieMoeglich(TVollstaendigeSerie typ, int n, int t)
{
    return n >= 1 && (typ == TVollstaendigeSerie::serieVollstaendig || (t >= 0 && t <= n));
}

} // namespace

long double TStochastikMethoden::erwartungswertVollstaendigeSerie(TVollstaendigeSerie typ, int n,
                                                                   int t) const
{
    long double summe = 0;
    switch (typ) {
    case TVollstaendigeSerie::serieVollstaendig:
        for (int i = 1; i <= n; ++i)
            summe += 1 / l(i);
        break;
    case TVollstaendigeSerie::serieTeil:
        for (int i = n - t + 1; i <= n; ++i)
            summe += 1 / l(i);
        break;
    case TVollstaendigeSerie::serieKomplettierung:
        for (int i = 1; i <= n - t; ++i)
            summe += 1 / l(i);
        break;
    }
    return l(n) * summe;
}

TStochastikMatrix TStochastikMethoden::erzeuGeMatrixVollstaendigeSerie(int n) const
{
    // No series without outcomes: a count below 1 gives the empty matrix.
    if (n < 1)
        return {};
    const auto groesse = static_cast<std::size_t>(n) + 1;
    TStochastikMatrix m(groesse, std::vector<long double>(groesse, 0.0L));
    m[1][0] = 1;
    for (int j = 1; j <= n - 1; ++j) {
        const auto sj = static_cast<std::size_t>(j);
        m[sj][sj] = l(j) / l(n);
        m[sj + 1][sj] = l(n - j) / l(n);
    }
    m[groesse - 1][groesse - 1] = 1;
    return m;
}

long double TStochastikMethoden::einzelTeilSerie(int n, int m, int k) const
{
    if (m == 1 && k == 1)
        return 1;
    if (k < m)
        return 0;
    long double summe = 0;
    for (int i = 1; i <= m; ++i) {
        const long double vorzeichen = (m - i) % 2 == 0 ? 1 : -1;
        summe += vorzeichen * binomialKoeffizient(m, i) * std::pow(l(i) / l(n), l(k - 1)) *
                 l(i - m) / l(n);
    }
    return binomialKoeffizient(n, m) * summe;
}

long double TStochastikMethoden::vollstaendigeSerieBereichsWahrscheinlichkeit(TVollstaendigeSerie typ,
                                                                              int n, int t, int k1,
                                                                              int k2) const
{
    if (typ == TVollstaendigeSerie::serieTeil) {
        long double summe = 0;
        for (int k = k1; k <= k2; ++k)
            summe += einzelTeilSerie(n, t, k);
        return summe;
    }
    if (!serieMoeglich(typ, n, t))
        return 0;
    const auto c = static_cast<std::size_t>(typ == TVollstaendigeSerie::serieVollstaendig ? 0 : t);
    const auto z = static_cast<std::size_t>(n);
    const TStochastikMatrix m = erzeuGeMatrixVollstaendigeSerie(n);
    const auto bis = [&](int k) -> long double {
        if (k < 0)
            return 0;
        const TStochastikMatrix a = potenz(m, k);
        return a.size() > z ? a[z][c] : 0;
    };
    return bis(k2) - bis(k1 - 1);
}

std::unique_ptr<TListe> TStochastikMethoden::alleVollstaendigeSerieWahrscheinlichkeiten(
    TVollstaendigeSerie typ, int n, int t, int k1, int k2) const
{
    auto liste = std::make_unique<TListe>();
    if (typ == TVollstaendigeSerie::serieTeil) {
        for (int k = k1; k <= k2; ++k)
            liste->insertLast(new TExtended(einzelTeilSerie(n, t, k)));
        return liste;
    }
    if (!serieMoeglich(typ, n, t))
        return liste;
    const auto c = static_cast<std::size_t>(typ == TVollstaendigeSerie::serieVollstaendig ? 0 : t);
    const auto z = static_cast<std::size_t>(n);
    TStochastikMatrix m = erzeuGeMatrixVollstaendigeSerie(n);
    m[z][z] = 0; // the absorbed probability leaves
    TStochastikMatrix a = potenz(m, std::max(k1, 0));
    for (int k = k1; k <= k2; ++k) {
        liste->insertLast(new TExtended(a.size() > z ? a[z][c] : 0));
        a = mal(a, m);
    }
    return liste;
}

long double TStochastikMethoden::vollstaendigeSerieOberhalb(TVollstaendigeSerie typ, int n, int t,
                                                            int k) const
{
    // The chain starts in state 0 (state t when a part is to be completed);
    // X > k while it has not reached state t (the part) or state n (the
    // others) after k trials.
    if (!serieMoeglich(typ, n, t) || (typ == TVollstaendigeSerie::serieTeil && t < 1))
        return 0;
    if (k < 0)
        return 1;
    const bool teil = typ == TVollstaendigeSerie::serieTeil;
    const auto c = static_cast<std::size_t>(typ == TVollstaendigeSerie::serieKomplettierung ? t : 0);
    const auto ziel = static_cast<std::size_t>(teil ? t : n);
    const TStochastikMatrix a = potenz(erzeuGeMatrixVollstaendigeSerie(n), k);
    if (a.size() <= ziel)
        return 0;
    long double summe = 0;
    for (std::size_t i = 0; i < ziel; ++i)
        summe += a[i][c];
    return std::min(summe, 1.0L);
}

int TStochastikMethoden::vollstaendigeSerieInvers(int n, long double w) const
{
    if (!serieMoeglich(TVollstaendigeSerie::serieVollstaendig, n, 0))
        return 0;
    const TStochastikMatrix m = erzeuGeMatrixVollstaendigeSerie(n);
    const auto z = static_cast<std::size_t>(n);
    TStochastikMatrix a = potenz(m, n);
    int k = n;
    long double wert = a[z][0];
    // Ends at the latest after a million trials, when rounding keeps the
    // sum below a level near 1.
    while (w > wert && k < n + 1000000) {
        a = mal(a, m);
        ++k;
        const long double neu = a[z][0];
        if (neu == wert && k > 100 * n)
            break;
        wert = neu;
    }
    if (gleich(wert, w))
        return k;
    return k - 1;
}
