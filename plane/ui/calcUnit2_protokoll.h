#pragma once

// The common protocol of the plane-geometry tasks of TCalculator2Ebene,
// shared by the files that hold the tasks.

#include <string>

class TR2Tab;

// The end of every task: an empty error text makes the result drawable,
// any other is shown; after a line reader (mitGerade) only when the reader
// has not reported the fault itself.
void aufgabeAbschliessen(TR2Tab& tab, const std::string& fehler, bool mitGerade);

// The cutting rule after reading line nummer (n: the length of the worked
// solution before the reading): a line given in parameter form leaves no
// reading steps.
void geradenRegel(TR2Tab& tab, int nummer, int n);
