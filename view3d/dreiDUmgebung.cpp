#include "view3d/dreiDUmgebung.h"

#include <cmath>

#include "core/simptermclss.h"

// Discs of equal width with the value at their middle: the sum of
// x*f(x)^2 over the sum of f(x)^2.
bool T3DProgrammZustand::schwerpunktRotationskoerperNumerisch(TSimpTermTree& t, long double lg,
                                                               long double rg, int n,
                                                               long double& x)
{
    if (n < 1 || !(rg > lg))
        return false;
    const long double h = (rg - lg) / n;
    long double zaehler = 0;
    long double nenner = 0;
    for (int i = 0; i < n; ++i) {
        const long double xi = lg + (i + 0.5L) * h;
        const long double f = t.treeValue(xi);
        if (!t.noError() || !std::isfinite(f))
            return false;
        zaehler += xi * f * f;
        nenner += f * f;
    }
    if (nenner == 0)
        return false;
    x = zaehler / nenner;
    return true;
}
