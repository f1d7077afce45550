#pragma once

#include "stereometry/stereometrieUnit.h"

// The cuboid's quantities, in the order of its grid rows: the edges a
// (AB, along x), b (BC, along y) and c (AE, the height), the face
// diagonals e (AC), f (AF) and g (BG), the space diagonal r (AG), the
// surface and the volume.
enum class TQuaderGroesse {
    qseitea, qseiteb, qseitec, qdiagonaleE, qdiagonaleF, qdiagonaleG, qraumdiagonale, qoberflaeche, qvolumen
};
using TQuaderGroessenArray = std::array<long double, 9>;

// The cuboid's drawing options as ticked on the tab.
struct TQuaderZeichenAuswahl {
    bool diagonaleAC = false;    // CheckBoxQuaderDiagonaleac
    bool diagonaleAF = false;    // CheckBoxquaderdiagonaleaf
    bool diagonaleBG = false;    // CheckBoxQuaderdiagonalebg
    bool raumDiagonale = false;  // CheckBoxQuaderRaumdiagonale: AG
};

// The cuboid from three independent quantities: the edges first (by
// Pythagoras, from the surface or the volume, or by a quadratic or
// biquadratic equation), then every other quantity. Dependent triples and
// those that lead to other equations are refused.
class TQuaderMethoden : public TStereometrieMethoden {
public:
    TQuaderGroessenArray ziel{};
    TQuaderGroesse eins = TQuaderGroesse::qseitea;
    TQuaderGroesse zwei = TQuaderGroesse::qseiteb;
    TQuaderGroesse drei = TQuaderGroesse::qseitec;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The cuboid with corner A on mittlererPunkt, its vertices A to H
    // (input objects) and the diagonals asked for; in sample mode 10 by 8
    // by 15 with all four diagonals.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TQuaderZeichenAuswahl& auswahl);

    long double& wert(TQuaderGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

    // One step of a derivation (the table of derivations is in the
    // implementation).
    struct Schritt;

private:
    bool schrittAusfuehren(const Schritt& s);
    bool groessenAusSeiten();
    bool biquadratisch(TQuaderGroesse s);
    bool flaechenDiagonalen();
    bool zweiDiagonalen(TQuaderGroesse x, TQuaderGroesse p, TQuaderGroesse q);
    bool kanteRaumdiagonaleVolumen(TQuaderGroesse s);
    bool kanteOberflaecheVolumen(TQuaderGroesse s);
};
