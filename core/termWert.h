#pragma once

#include <string>

// The value of a term without variables ("2/3", "sqrt(2)", "2*pi"), for
// strToFloatOderTerm when the text is no plain number. The term engine
// provides the body (core/termWert.cpp); until it does, no text is a term.
// True with the value in x; false for a term with a variable, a term that
// does not build or whose evaluation fails. Never shows a message.
bool konstantenTermWert(const std::string& text, long double& x);
