#pragma once

#include "space/figurRecordsR3.h"
#include "stereometry/stereometrieUnit.h"

// The quantities of a platonic solid, in the order of the output grid's
// rows; the input grid has the first nine. The angles are in degrees.
enum class TPlatonGroesse {
    plSeite, plKoerperHoehe, plSeitenHoehe, plSeitenflaeche, plOberflaeche, plVolumen,
    plInnenRadius, plAussenRadius, plKantenradius, plNeigungsWinkel, plFlaechenWinkel
};
using TPlatonGroessenArray = std::array<long double, 11>;

// The platonic drawing options as ticked on the tab.
struct TPlatonZeichenAuswahl {
    bool eckpunktNamen = false;      // CheckBoxPlatonEckpunktBezeichnungen
    bool aussenKugel = false;        // CheckBoxPlatonAussenKugel
    bool innenKugel = false;         // CheckBoxPlatonInnenKugel
    bool kantenKugel = false;        // CheckBoxPlatonKantenkugel
    bool berechnungsLinien = false;  // CheckBoxPlatonBerechnungsLinien
    bool symmetrieEbene = false;     // CheckBoxPlatonSymmetrieEbene
};

// The five regular solids from any one of nine quantities: the edge a
// from the given quantity, every other quantity from a, each with its
// derivation as formulas, then the vertex coordinates.
class TPlatonMethoden : public TStereometrieMethoden {
public:
    // The solid of the last computation or drawing; the tab sets it from
    // its radio buttons before reading and before a sample.
    TPlatonArt platonArt = TPlatonArt::plIkosaeder;
    TPlatonGroessenArray ziel{};
    TPlatonGroesse eins = TPlatonGroesse::plSeite;

    // Exactly one value; any positive value is accepted for every solid.
    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    // Always succeeds unless a value leaves the number range.
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The solid centred at the origin with its centre M, and what is
    // ticked: vertex names, the three spheres, the calculation lines, one
    // symmetry plane; in sample mode the edge 15 (8 for the dodecahedron,
    // 10 for the icosahedron) with the calculation lines.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TPlatonZeichenAuswahl& auswahl);

    long double& wert(TPlatonGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

    // The quantity (h .. u) of the solid art with the edge a, by the
    // closed formula of its derivation.
    static long double ausSeite(TPlatonArt art, TPlatonGroesse g, long double a);

private:
    // a from the given quantity, with its lines.
    long double berechneSeite(TPlatonGroesse gegeben);
    // A quantity (h .. u, alpha, beta) from a, with its lines.
    long double berechne(TPlatonGroesse g, long double a);
    void eckpunkteTextAusgeben();
};

// The long-lived instances, created by the main window at start-up.
extern TPlatonMethoden* platonMethoden;
