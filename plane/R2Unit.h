#pragma once

// The task chosen on the plane-geometry tab; keineBerechnungR2 until a menu
// item has chosen one.
enum class TBerechnungR2 {
    geradeAngebenR2, kreisAngebenR2, ellipseAngebenR2, berechneThaleskreisR2,
    berechneKreissegmentR2, berechneKreisSektorR2, berechneKreisZoneR2, berechneZweiGeradenR2,
    berechneZweiKreiseR2, berechneGeradeKreisR2, berechneStreckeKreisR2,
    berechneStreckeGeradeR2, berechneGeradeEllipseR2, berechneStreckeEllipseR2,
    berechnePunktPunktR2, berechnePunktStreckeR2, berechnePunktGeradeR2, berechnePunktEllipseR2,
    berechnePunktHalbGeradeR2, berechneMittelSenkrechteR2, berechneZweiStreckenR2,
    berechneStreckeHalbGeradeR2, berechnePunktKreisR2, berechneHalbGeradeKreisR2,
    berechneHalbGeradeEllipseR2, berechnePolareKreisR2, berechneTangenteKreisR2,
    berechnePolareEllipseR2, berechneTangenteEllipseR2, berechneTangentenThalesR2,
    berechneZweiHalbgeradenR2, berechneHalbGeradeGeradeR2, berechneDreieckR2,
    berechneParallelogrammR2, berechneDrachenR2, berechneVektorenR2, berechneNormalenVektorR2,
    berechneLinearKombinationR2, keineBerechnungR2
};

// Stand-in until its own subsystem is built: it holds only what the main
// window's start-up and shared operations use of it.
class TR2Methoden {
public:
    // Labels the tab's grids once at start-up; the grids come with the tab.
    void alleStringGridR2Init();

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void ObjekteR2EntfernenUndLoeschen();
};

// The long-lived instances, created by the main window at start-up.
extern TR2Methoden* r2Methoden;
