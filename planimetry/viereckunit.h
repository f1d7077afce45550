#pragma once

#include <string>
#include <vector>

#include "planimetry/planimetrieUnit.h"

// The fifteen quantities of a quadrilateral. Symbols in step texts:
// a b c e f ha hb alpha beta gamma r i A U epsilon.
enum class TVierecksGroesse {
    seiteA, seiteB, seiteC,
    diagonaleE, diagonaleF,
    hoeheA, hoeheB,
    winkelA, winkelB, winkelC,
    radiusUmkreisViereck, radiusInkreisViereck,
    flaecheViereck, umfangViereck,
    diagonalWinkel
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TVierecksMethoden : public TPlanimetrieMethoden {
public:
    // The kind chosen by the tab's radio buttons; it decides the grid rows.
    TVierecksArt vierecksArt = TVierecksArt::quadrat;

    // The hint lines of the quadrilateral input (MemoVierecksEingabe) for
    // vierecksArt.
    std::vector<std::string> memoViereckInit() const;

private:
    // name := the symbol of q; a value outside the fifteen leaves it alone.
    static void groessenName(TVierecksGroesse q, std::string& name);
};

// The long-lived instances, created by the main window at start-up.
extern TVierecksMethoden* vierecksMethoden;
