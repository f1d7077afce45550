#include "linalg2d/geradenGleichung.h"

#include <cmath>

std::string geradenGleichung(const std::string& variable, long double steigung, long double abschnitt,
                             TZahlDarstellung darstellung)
{
    const long double eps = 1e-50L;
    if (std::fabs(steigung) <= eps)
        return "y=" + zahlToStr(darstellung, abschnitt);
    std::string g = "y=";
    if (std::fabs(steigung - 1) <= eps)
        g += variable;
    else if (std::fabs(steigung + 1) <= eps)
        g += "-" + variable;
    else
        g += zahlToStr(darstellung, steigung) + variable;
    if (std::fabs(abschnitt) > eps) {
        if (abschnitt > 0)
            g += "+";
        g += zahlToStr(darstellung, abschnitt);
    }
    return g;
}
