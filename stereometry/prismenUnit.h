#pragma once

#include "stereometry/stereometrieUnit.h"

// The prism's quantities, in the order of its grid rows.
enum class TPrismenGroesse { pSeite, pHoehe, pumfang, pGrundflaeche, pMantel, pOberflaeche, pVolumen };
using TPrismenGroessenArray = std::array<long double, 7>;

// The prism's drawing options as ticked on the tab.
struct TPrismenZeichenAuswahl {
    bool hoehe = false;    // CheckBoxPrismaHoehe: M1M2
    bool dreieck = false;  // CheckBoxPrismaDreieck: the triangle M1A1B1 with its height M1R1
};

// The right regular prism over an n-gon (n from 3 to 50) from two of its
// seven quantities; drawn for n up to 12.
class TPrismenMethoden : public TStereometrieMethoden {
public:
    TPrismenGroessenArray ziel{};
    // The number of base vertices.
    int n = 3;
    TPrismenGroesse eins = TPrismenGroesse::pSeite;
    TPrismenGroesse zwei = TPrismenGroesse::pHoehe;

    // anzahlSeiten: the side count edit, taken as n when two values were
    // given.
    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe, int anzahlSeiten);
    // The explanation of the base area follows the last step when a step
    // used it.
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The prism with its base centred on mittlererPunkt, its vertices A1,
    // B1, ... and A2, B2, ... (input objects) and the lines asked for; in
    // sample mode a pentagonal prism of side 15 and height 20 with all
    // lines.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TPrismenZeichenAuswahl& auswahl);

    long double& wert(TPrismenGroesse g) { return ziel[static_cast<std::size_t>(g)]; }

private:
    bool loesenOhneErklaerung();
    bool groessenAusSeiteUndHoehe();
    bool hoeheAusMantel();       // a known
    bool hoeheAusOberflaeche();  // a known
    bool hoeheAusVolumen();      // a known
    bool ausSeite(TPrismenGroesse zweite);
    void prismaErstellen(T3DGeometrie& szene, int k, long double seite, long double hoehe) const;
};
