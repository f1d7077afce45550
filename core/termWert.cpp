#include "core/termWert.h"

// Hook for the term engine: build a TTermTree from the text; when it
// builds without error and has no variable (varCount 0), x := treeValue()
// and the answer is whether that evaluation had no error. Until the term
// engine is here every text that is no plain number is refused.
bool konstantenTermWert(const std::string&, long double&)
{
    return false;
}
