#pragma once

#include <string>

class TR2Tab;
struct TViereckR2;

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

    // Circle parts and vectors (calcUnit2_kreisteile.cpp).
    void calcKreissegmentR2(TR2Tab& tab);
    void calcKreissektorR2(TR2Tab& tab);
    void calcKreisZoneR2(TR2Tab& tab);
    void calcNormalenVektorR2(TR2Tab& tab);
    void calcLinearKombinationR2(TR2Tab& tab);
    void calcVektorenR2(TR2Tab& tab);

    // Positions with circles and the ellipse (calcUnit2_kreislage.cpp).
    void calcPunktKreisR2(TR2Tab& tab);
    void calcPunktEllipseR2(TR2Tab& tab);
    void calcStreckeKreisR2(TR2Tab& tab);
    void calcStreckeEllipseR2(TR2Tab& tab);
    void calcKreisGeradeR2(TR2Tab& tab);
    void calcKreisHalbgeradeR2(TR2Tab& tab);
    void calcEllipseGeradeR2(TR2Tab& tab);
    void calcEllipseHalbgeradeR2(TR2Tab& tab);
    void calcZweiKreiseR2(TR2Tab& tab);

    // Polars and tangents (calcUnit2_tangenten.cpp).
    void calcPolareKreisR2(TR2Tab& tab);
    void calcPolareEllipseR2(TR2Tab& tab);
    void calcTangenteKreisR2(TR2Tab& tab);
    void calcTangenteEllipseR2(TR2Tab& tab);
    void calcTangentenThalesR2(TR2Tab& tab);

    // Figure reports into MemoR2VielecksWerte (calcUnit2_figuren.cpp).
    void calcDreieckR2(TR2Tab& tab);
    void calcParallelogrammR2(TR2Tab& tab);
    void calcDrachenR2(TR2Tab& tab);

private:
    // The parallelogram or kite report (drachen).
    void viereckBericht(TR2Tab& tab, bool drachen);
    // Reads the vertices A, B, C (or a position vector and two spanning
    // vectors) and completes the parallelogram or the kite with D into
    // point slots 1 to 4, the construction lines into the memo. An error is
    // shown here and returned.
    void viereckEckenLesen(TR2Tab& tab, bool drachen, std::string& fehler);
    // The three step lines of the reflection of B in AC.
    void drachenSpiegelungErklaeren(TR2Tab& tab);
    // Section 3 of both quadrilateral reports: the heights on a and b.
    void viereckHoehenAusgeben(TR2Tab& tab, const TViereckR2& para);
    // Section 6: the equations of the sides, diagonals and mid-parallels.
    void viereckLinienAusgeben(TR2Tab& tab, const TViereckR2& para);
};
