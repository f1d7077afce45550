#pragma once

// The solid chosen on the stereometry tab; keineBerechnungStereometrie
// until a menu item has chosen one.
enum class TBerechnungStereometrie {
    berechneWuerfelGroessen, berechneQuaderGroessen, berechnePrismenGroessen,
    berechnePyramidenGroessen, berechneRPyramidenGroessen, berechnePyramidenStumpfGroessen,
    berechneRStumpfGroessen, berechneZylinderGroessen, berechneKegelGroessen,
    berechneKegelstumpfGroessen, berechneKugelGroessen, berechneKugelsegmentGroessen,
    berechneKugelSektorGroessen, berechneKugelZonenGroessen, berechnePlatonGroessen,
    keineBerechnungStereometrie
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TStereometrieMethoden {
public:
    virtual ~TStereometrieMethoden() = default;

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteStereometrieEntFernenUndLoeschen();
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TWuerfelMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TQuaderMethoden : public TStereometrieMethoden {};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TPrismenMethoden : public TStereometrieMethoden {};

// The long-lived instances, created by the main window at start-up.
extern TWuerfelMethoden* wuerfelMethoden;
extern TQuaderMethoden* quaderMethoden;
extern TPrismenMethoden* prismenMethoden;
