#include "core/termWert.h"

#include "core/exakteZahl.h"
#include "core/termclss.h"

// A term without variables (the constants e and pi are allowed) evaluated by
// the term engine; the value prompt is never reached because there is no
// variable to ask for. A term of typed numbers gets its exact value rounded
// once: the evaluation rounds each step (and each typed number to 15
// digits) and takes values within 1e-16 of 0 for 0, but 2*1E-20 is a
// value like any other.
bool konstantenTermWert(const std::string& text, long double& x)
{
    TTermTree baum(text);
    baum.build();
    if (!baum.noError() || baum.varCount() != 0)
        return false;
    const long double wert = baum.treeValue();
    if (!baum.noError())
        return false;
    const std::optional<mpq_class> exakt = exakterBruch(text);
    x = exakt ? gerundet(*exakt) : wert;
    return true;
}
