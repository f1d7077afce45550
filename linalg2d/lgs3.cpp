#include "linalg2d/lgs3.h"

#include "core/toleranz.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace {

using TZeile = std::array<long double, 4>;
using TErweitert = std::array<TZeile, 3>;

// The rank count treats a pivot of at most this size as zero (the default
// zero bound).
constexpr long double pivotNull = toleranz::aufloesung;

// Brings the first `spalten` columns of e to row echelon form (partial
// pivoting) and returns the number of pivots found in them; a pivot of at
// most `null` counts as zero.
int stufenForm(TErweitert& e, std::size_t spalten, long double null)
{
    int rang = 0;
    std::size_t zeile = 0;
    for (std::size_t s = 0; s < spalten && zeile < e.size(); ++s) {
        std::size_t pivot = zeile;
        for (std::size_t z = zeile + 1; z < e.size(); ++z)
            if (std::fabs(e[z][s]) > std::fabs(e[pivot][s]))
                pivot = z;
        if (std::fabs(e[pivot][s]) <= null)
            continue;
        std::swap(e[zeile], e[pivot]);
        for (std::size_t z = zeile + 1; z < e.size(); ++z) {
            const long double f = e[z][s] / e[zeile][s];
            for (std::size_t k = s; k < e[z].size(); ++k)
                e[z][k] -= f * e[zeile][k];
            e[z][s] = 0;
        }
        ++zeile;
        ++rang;
    }
    return rang;
}

TErweitert erweitert(const TMatrix3x3& m, const TVektor3& v)
{
    TErweitert e{};
    for (std::size_t z = 0; z < 3; ++z) {
        for (std::size_t s = 0; s < 3; ++s)
            e[z][s] = m[z][s];
        e[z][3] = v[z];
    }
    return e;
}

}  // namespace

long double determinante3x3(const TMatrix3x3& m)
{
    return m[0][0] * m[1][1] * m[2][2] + m[0][1] * m[1][2] * m[2][0] +
           m[0][2] * m[1][0] * m[2][1] - m[0][2] * m[1][1] * m[2][0] -
           m[0][0] * m[1][2] * m[2][1] - m[0][1] * m[1][0] * m[2][2];
}

TVektor3 xVektorGauss3x3(const TMatrix3x3& m, const TVektor3& v, int& loesungsdim)
{
    TVektor3 x{};
    TErweitert nurM = erweitert(m, v);
    TErweitert mitV = nurM;
    const int rangM = stufenForm(nurM, 3, pivotNull);
    const int rangE = stufenForm(mitV, 4, pivotNull);

    // Regular, or of full rank although the determinant is tiny: eliminate
    // without a bound and substitute backwards.
    TErweitert e = erweitert(m, v);
    const bool regulaer = std::fabs(determinante3x3(m)) > 1e-19L || rangM == 3;
    if (!regulaer || stufenForm(e, 3, 0) < 3) {
        loesungsdim = rangM < rangE ? -1 : 3 - rangM;
        return x;
    }
    for (std::size_t i = 3; i-- > 0;) {
        long double summe = e[i][3];
        for (std::size_t k = i + 1; k < 3; ++k)
            summe -= e[i][k] * x[k];
        x[i] = summe / e[i][i];
    }
    loesungsdim = 0;
    return x;
}
