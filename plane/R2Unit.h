#pragma once

#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/vektorRecords.h"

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

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TR2Methoden {
public:
    // Labels the tab's grids once at start-up; the grids come with the tab.
    void alleStringGridR2Init();

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void ObjekteR2EntfernenUndLoeschen();

    // The zoom point of a drawing: the largest |x| and the largest |y| over
    // the points (a segment counts with both end points). A circle enters
    // only with its centre.
    TVektorR2 maximum(const TVektorR2& p1, const TVektorR2& p2) const;
    TVektorR2 maximum(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3) const;
    TVektorR2 maximum(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3,
                      const TVektorR2& p4) const;
    TVektorR2 maximum(const TPunktePaarR2& s1, const TPunktePaarR2& s2) const;
    TVektorR2 maximum(const TPunktePaarR2& s1, const TPunktePaarR2& s2,
                      const TPunktePaarR2& s3) const;
};

// The long-lived instances, created by the main window at start-up.
extern TR2Methoden* r2Methoden;
