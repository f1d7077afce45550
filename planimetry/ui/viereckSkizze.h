#pragma once

#include "linalg2d/vektorR2clss.h"
#include "linalg2d/vektorRecords.h"
#include "planimetry/viereckunit.h"

class TZeichenblatt;

// The extras the quadrilateral sketch adds: the check boxes of the
// quadrilateral's "Zeichnen Auswahl".
struct TViereckZeichenAuswahl {
    bool umkreis = false;
    bool inkreis = false;
    bool diagonalen = false;
    bool hoehen = false;
    bool operator==(const TViereckZeichenAuswahl&) const = default;
};

// The sketch of a computed quadrilateral on the drawing sheet: ABCD
// counter-clockwise with A at (1; 1) and AB on y = 1, the figure above it;
// then the chosen extras: the diagonals (segment slots 1 and 2), the heights
// on a and b (slots 3 and 4), the circumcircle and the incircle (circle
// slots 1 and 2) where the figure has them. The view takes in every vertex
// and circle. The caller has reset the sheet.
class TViereckSkizze {
public:
    TViereckSkizze(const TVierecksMethoden& viereck, TZeichenblatt& blatt);

    void GroessenZeichnenInit(const TViereckZeichenAuswahl& auswahl);

private:
    void diagonalenErzeugen(const TVierecksEcken& e);
    bool hoeheAErzeugen(const TVierecksEcken& e);
    bool hoeheBErzeugen(const TVierecksEcken& e);
    bool umkreisErzeugen(const TVierecksEcken& e);
    bool inkreisErzeugen(const TVierecksEcken& e);

    const TVierecksMethoden& viereck;
    TZeichenblatt& blatt;
    // The midpoint of AC: where the diagonals of the square, rectangle,
    // rhombus and parallelogram meet.
    TVektorR2 diagonalSchnittpunkt;
    // The sketch's own plane engine: its steps and errors reach no one.
    TEuklidGeoR2 geo{false};
};
