#include "plotter/bestimmen/bestimmenRechnung.h"

#include <algorithm>
#include <cmath>

#include "platform/numbertext.h"

std::string TBestimmenRechnung::erzeugeSplines(const TMatrix& punkte, std::vector<TPolynomUm>& stuecke)
{
    stuecke.clear();
    const std::size_t n = punkte.size();
    if (n < 2)
        return "Keine Lösung";
    std::vector<long double> h(n - 1), steigung(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        h[i] = punkte[i + 1][0] - punkte[i][0];
        if (!(h[i] > 0))
            return "Keine Lösung";
        steigung[i] = (punkte[i + 1][1] - punkte[i][1]) / h[i];
    }
    // The second derivatives m at the points: zero at both ends, and at
    // every inner point h[i-1]*m[i-1] + 2*(h[i-1]+h[i])*m[i] + h[i]*m[i+1]
    // = 6*(steigung[i] - steigung[i-1]). The system is diagonally dominant,
    // so elimination without pivoting is stable for any spacing; carrying
    // slope and curvature from piece to piece instead multiplies the
    // rounding errors at every point.
    std::vector<long double> m(n, 0), diag(n, 0), rechts(n, 0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        diag[i] = 2 * (h[i - 1] + h[i]);
        rechts[i] = 6 * (steigung[i] - steigung[i - 1]);
        if (i > 1) {
            const long double f = h[i - 1] / diag[i - 1];
            diag[i] -= f * h[i - 1];
            rechts[i] -= f * rechts[i - 1];
        }
    }
    for (std::size_t i = n - 1; i-- > 1;)
        m[i] = (rechts[i] - h[i] * m[i + 1]) / diag[i];
    // Each piece about its left point.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        TPolynomUm p;
        p.mitte = punkte[i][0];
        p.k = {punkte[i][1], steigung[i] - h[i] * (2 * m[i] + m[i + 1]) / 6, m[i] / 2, (m[i + 1] - m[i]) / (6 * h[i])};
        if (!std::all_of(p.k.begin(), p.k.end(), [](long double c) { return std::isfinite(c); })) {
            stuecke.clear();
            return zahlbereichsUeberschreitungText;
        }
        stuecke.push_back(std::move(p));
    }
    return {};
}

bool TBestimmenRechnung::nachXSortieren(TMatrix& punkte)
{
    std::stable_sort(punkte.begin(), punkte.end(), [](const TVektorRN& a, const TVektorRN& b) { return a[0] < b[0]; });
    return std::adjacent_find(punkte.begin(), punkte.end(),
                              [](const TVektorRN& a, const TVektorRN& b) { return a[0] == b[0]; }) == punkte.end();
}
