#pragma once

#include "stereometry/stereometrieUnit.h"

// The sphere's quantities, in the order of its grid rows.
enum class TKugelGroesse { kuRadius, kuOberflaeche, kuVolumen };
using TKugelGroessenArray = std::array<long double, 3>;

// The sphere's drawing option as ticked on the tab.
struct TKugelZeichenAuswahl {
    bool radius = false;  // CheckBoxKugelRadius
};

// The sphere from one of radius, surface and volume.
class TKugelMethoden : public TStereometrieMethoden {
public:
    TKugelGroessenArray ziel{};
    TKugelGroesse eins = TKugelGroesse::kuRadius;

    std::string tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe);
    bool loesen();
    void ausgabeGroessenArray(TStereometrieGitter& ausgabe) const;
    // The sphere around the origin, with its radius MK when asked; in
    // sample mode of radius 7,5 with the radius.
    void GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TKugelZeichenAuswahl& auswahl);

    long double& wert(TKugelGroesse g) { return ziel[static_cast<std::size_t>(g)]; }
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKugelSegmentMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKugelSektorMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TKugelZonenMethoden : public TStereometrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TKugelMethoden* kugelMethoden;
extern TKugelSegmentMethoden* kugelSegmentMethoden;
extern TKugelSektorMethoden* kugelSektorMethoden;
extern TKugelZonenMethoden* kugelZonenMethoden;
