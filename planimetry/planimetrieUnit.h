#pragma once

// The figure chosen on the planimetry tab; keineBerechnungPlanimetrie until
// a menu item has chosen one.
enum class TBerechnungPlanimetrie {
    berechneDreiecksGroessen, berechneVierecksGroessen, berechneNEcksGroessen,
    berechneKreisGroessen, berechneKreisringGroessen, berechneKreisSektorGroessen,
    berechneKreisSegmentGroessen, berechneKreisZonenGroessen, berechneEllipsenGroessen,
    keineBerechnungPlanimetrie
};

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TPlanimetrieMethoden {
public:
    virtual ~TPlanimetrieMethoden() = default;

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void objekteplanimetrieEntFernenUndLoeschen();
};
