#include "linalg2d/geradenGleichung.h"

#include <cmath>

std::string geradenGleichung(const std::string& variable, long double steigung, long double abschnitt,
                             TZahlDarstellung darstellung)
{
    // Decided on the values themselves: a slope or intercept that is not 0
    // is written, however small, and only 1 itself is left out as a factor.
    if (steigung == 0)
        return "y=" + zahlToStrGenau(darstellung, abschnitt);
    std::string g = "y=";
    if (steigung == 1)
        g += variable;
    else if (steigung == -1)
        g += "-" + variable;
    else
        g += zahlToStrGenau(darstellung, steigung) + variable;
    if (abschnitt != 0) {
        if (abschnitt > 0)
            g += "+";
        g += zahlToStrGenau(darstellung, abschnitt);
    }
    return g;
}
