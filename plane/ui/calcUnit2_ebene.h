#pragma once

class TR2Tab;

// The plane-geometry tasks of the task holder calculator2: one per task of
// the tab, each run by the tab's "Berechne". A task reads its inputs from
// the tab, lets the plane engine compute, writes results into the tab and
// the worked steps into the engine's step list, fills the drawing sheet's
// slots and sets the controller's flags. The common protocol: an error text
// empty at the start; each step runs only while it is empty; at the end an
// empty text sets zeichnenMoeglich, any other is shown (after a line
// reader only when the reader has not reported the fault itself).
class TCalculator2Ebene {
public:
    void calcGeradenAngabeR2(TR2Tab& tab);
    void calcKreisAngabeR2(TR2Tab& tab);
    void calcEllipseAngabeR2(TR2Tab& tab);
    void calcThalesKreisR2(TR2Tab& tab);
    void calcMittelSenkrechteR2(TR2Tab& tab);

    // Positions of points, segments, rays and lines (calcUnit2_lage.cpp).
    void calcZweiPunkteR2(TR2Tab& tab);
    void calcPunktGeradeR2(TR2Tab& tab);
    void calcPunktHalbgeradeR2(TR2Tab& tab);
    void calcPunktStreckeR2(TR2Tab& tab);
    void calcZweiStreckenR2(TR2Tab& tab);
    void calcZweiGeradenR2(TR2Tab& tab);
    void calcZweiHalbgeradenR2(TR2Tab& tab);
    void calcHalbGeradeGeradeR2(TR2Tab& tab);
    void calcStreckeGeradeR2(TR2Tab& tab);
    void calcStreckeHalbGeradeR2(TR2Tab& tab);

    // The tasks whose computations are not built yet: each says so.
    void calcKreissegmentR2(TR2Tab& tab);
    void calcKreissektorR2(TR2Tab& tab);
    void calcKreisZoneR2(TR2Tab& tab);
    void calcZweiKreiseR2(TR2Tab& tab);
    void calcKreisGeradeR2(TR2Tab& tab);
    void calcStreckeKreisR2(TR2Tab& tab);
    void calcEllipseGeradeR2(TR2Tab& tab);
    void calcStreckeEllipseR2(TR2Tab& tab);
    void calcPunktEllipseR2(TR2Tab& tab);
    void calcPunktKreisR2(TR2Tab& tab);
    void calcKreisHalbgeradeR2(TR2Tab& tab);
    void calcEllipseHalbgeradeR2(TR2Tab& tab);
    void calcPolareKreisR2(TR2Tab& tab);
    void calcTangenteKreisR2(TR2Tab& tab);
    void calcPolareEllipseR2(TR2Tab& tab);
    void calcTangenteEllipseR2(TR2Tab& tab);
    void calcTangentenThalesR2(TR2Tab& tab);
    void calcDreieckR2(TR2Tab& tab);
    void calcParallelogrammR2(TR2Tab& tab);
    void calcDrachenR2(TR2Tab& tab);
    void calcVektorenR2(TR2Tab& tab);
    void calcNormalenVektorR2(TR2Tab& tab);
    void calcLinearKombinationR2(TR2Tab& tab);
};
