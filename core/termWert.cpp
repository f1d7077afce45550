#include "core/termWert.h"

#include "core/termclss.h"

// A term without variables (the constants e and pi are allowed) evaluated by
// the term engine; the value prompt is never reached because there is no
// variable to ask for.
bool konstantenTermWert(const std::string& text, long double& x)
{
    TTermTree baum(text);
    baum.build();
    if (!baum.noError() || baum.varCount() != 0)
        return false;
    const long double wert = baum.treeValue();
    if (!baum.noError())
        return false;
    x = wert;
    return true;
}
