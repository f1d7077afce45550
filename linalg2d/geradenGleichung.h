#pragma once

// The equation of a non-vertical line as the program writes it for the
// analysis tasks, the plotter's read-out and the plane-geometry tab.

#include "core/Utils.h"

#include <string>

// The line y = m*x + b as text in the variable: "y=2x-1", "y=x", "y=-x+4",
// and "y=3" for slope 0; the numbers written by zahlToStr.
std::string geradenGleichung(const std::string& variable, long double steigung, long double abschnitt,
                             TZahlDarstellung darstellung = TZahlDarstellung::alsDezimalZahl);
