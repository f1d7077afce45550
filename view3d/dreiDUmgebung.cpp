#include "view3d/dreiDUmgebung.h"

#include <cmath>

#include "core/simptermclss.h"

namespace {

// The two midpoint sums of x*f(x)^2 and f(x)^2 over n discs; false when t
// is undefined at a midpoint.
bool scheibenSummen(TSimpTermTree& t, long double lg, long double rg, int n,
                    long double& zaehler, long double& nenner)
{
    const long double h = (rg - lg) / n;
    zaehler = 0;
    nenner = 0;
    for (int i = 0; i < n; ++i) {
        const long double xi = lg + (i + 0.5L) * h;
        const long double f = t.treeValue(xi);
        if (!t.noError() || !std::isfinite(f))
            return false;
        zaehler += xi * f * f;
        nenner += f * f;
    }
    return std::isfinite(zaehler) && std::isfinite(nenner);
}

} // namespace

// Discs of equal width with the value at their middle: the sum of
// x*f(x)^2 over the sum of f(x)^2. The midpoints may step round a pole
// (1/x on [-1; 5]), where the volume does not exist: the sums of n and of
// 2n discs must then differ, while for a bounded f they agree closely.
bool T3DProgrammZustand::schwerpunktRotationskoerperNumerisch(TSimpTermTree& t, long double lg,
                                                               long double rg, int n,
                                                               long double& x)
{
    if (n < 1 || !(rg > lg))
        return false;
    long double zaehler = 0;
    long double nenner = 0;
    long double zaehler2 = 0;
    long double nenner2 = 0;
    if (!scheibenSummen(t, lg, rg, n, zaehler, nenner) ||
        !scheibenSummen(t, lg, rg, 2 * n, zaehler2, nenner2))
        return false;
    // Twice as many discs: each weighs half as much.
    nenner2 /= 2;
    if (nenner == 0 || std::fabs(nenner2 - nenner) > 1e-3L * std::fabs(nenner2))
        return false;
    x = zaehler / nenner;
    return true;
}
