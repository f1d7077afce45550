#pragma once

// The task chosen on the function-determination tab;
// keineBerechnungFunktionen until a menu item has chosen one.
enum class TBerechnungFunktionen {
    berechnePolynom, berechneOrtslinie, berechneAnpassung, berechneSplines, berechneTaylor,
    berechneBezier, berechneSpirale, berechneKlothoide, berechneKlothoidenKleeblatt,
    berechneDgl, keineBerechnungFunktionen
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TBestimmenMethoden {
public:
    // Labels the tab's grids once at start-up; the grids come with the tab.
    void alleStringGridBestimmenInit();

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteBestimmenEntfernenUndLoeschen();
};

// The long-lived instances, created by the main window at start-up.
extern TBestimmenMethoden* bestimmenMethoden;
