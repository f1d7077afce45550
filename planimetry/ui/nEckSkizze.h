#pragma once

#include "linalg2d/vektorR2clss.h"

class TNEcksMethoden;
class TZeichenblatt;

// The extras of the n-gon sketch: the check boxes of the n-gon input.
struct TNEckZeichenAuswahl {
    bool umkreis = false;
    bool inkreis = false;
    bool diagonalen = false;
    bool hoehe = false;
    bool operator==(const TNEckZeichenAuswahl&) const = default;
};

// The sketch of a computed regular n-gon on the drawing sheet, centred at
// the origin with vertex A at the angle 360°/n: the polygon (polygon1R2),
// the circumcircle and the incircle (circle slots 1 and 2), the diagonals
// from A for 3 < n <= 10 (segment slots 1 to n - 3) and the height from A
// for n <= 20 (segment slot 8). The drawn height is as long as the height
// the calculator gives: to the midpoint of the opposite side for odd n,
// to the opposite side for the square and to the opposite vertex Z
// (the diameter) for even n >= 6. The caller has reset the sheet.
class TNEckSkizze {
public:
    TNEckSkizze(const TNEcksMethoden& nEck, TZeichenblatt& blatt);

    void GroessenZeichnenInit(const TNEckZeichenAuswahl& auswahl);

private:
    // The vertex k (1 ... n) on the circumcircle.
    TVektorR2 ecke(int k) const;
    void nEckDiagonalenZeichnen();
    void nEckHoeheZeichnen();

    const TNEcksMethoden& nEck;
    TZeichenblatt& blatt;
    // The sketch's own plane engine: its steps and errors reach no one.
    TEuklidGeoR2 geo{false};
};
