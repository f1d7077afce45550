#pragma once

#include "linalg2d/vektorR2clss.h"
#include "linalg2d/vektorRecords.h"

#include <array>

class TDreiecksMethoden;
class TZeichenblatt;

// The special circles, lines and points the triangle sketch adds: the
// check boxes of the triangle's "Zeichnen Auswahl".
struct TDreieckZeichenAuswahl {
    bool umkreis = false;
    bool inkreis = false;
    bool mittelsenkrechte = false;
    bool seitenhalbierende = false;
    bool winkelhalbierende = false;
    bool hoehen = false;
    bool schwerpunkt = false;
    bool operator==(const TDreieckZeichenAuswahl&) const = default;
};

// The sketch of a computed triangle on the drawing sheet: the triangle
// with A at (1; 1) and B to the right of it on y = 1, C above AB; a second
// triangle, when the calculator found one, 5 units to the right in green;
// then the chosen extras, all on the first triangle. It reads only ziel,
// ziel2 and zweiteLoesung of the calculator, fills the sheet's slots and
// draw list and asks the sheet to draw. The caller has reset the sheet.
class TDreieckSkizze {
public:
    TDreieckSkizze(const TDreiecksMethoden& dreieck, TZeichenblatt& blatt);

    void GroessenZeichnenInit(const TDreieckZeichenAuswahl& auswahl);

private:
    // Each fills its slots for the triangle A, B, C (first triangle).
    bool umkreisZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c);
    bool inkreisZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c);
    bool mittelsenkrechteZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c);
    bool winkelhalbierendeZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c);
    bool hoehenZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c);
    bool seitenhalbierendeZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c);
    bool schwerpunktZeichnen(const TVektorR2& a, const TVektorR2& b, const TVektorR2& c);

    // The vertex above the base from a (radius ra about a) and b (radius rb
    // about b).
    TVektorR2 dritteEcke(const TVektorR2& a, long double ra, const TVektorR2& b, long double rb);

    const TDreiecksMethoden& dreieck;
    TZeichenblatt& blatt;
    // The sketch's own plane engine: its steps and errors reach no one.
    TEuklidGeoR2 geo{false};
};
