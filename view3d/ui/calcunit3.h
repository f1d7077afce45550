#pragma once

// The space-geometry tasks of the task holder calculator3: one per task of
// the tab, each run by the tab's "Berechne". A task reads its inputs from
// the tab (readers of TR3Tab), lets the space engine compute, writes the
// results into the tab and the worked steps into the engine's step list,
// leaves its objects in the 3D scene's slots and sets zeichnenMoeglich. The
// first error text ends the task; it is shown in the message box.

#include <string>

class TR3Tab;

class TCalculator3 {
public:
    // Descriptions of one object (calcunit3.cpp).
    void calcEbenenAngabeR3(TR3Tab& tab);
    void calcEbeneDurch2Geraden(TR3Tab& tab);
    void calcEbenePunktGerade(TR3Tab& tab);
    void calcGeradeAngabeR3(TR3Tab& tab);
    void calcKreisAngabeR3(TR3Tab& tab);
    void calcKugelAngabeR3(TR3Tab& tab);
    void calcTangentialPolarEbeneR3(TR3Tab& tab);
    void calcTangentialEbeneR3(TR3Tab& tab);
    void calcKugelSegmentAngabeR3(TR3Tab& tab);
    void calcKugelSektorAngabeR3(TR3Tab& tab);
    void calcKugelZonenAngabeR3(TR3Tab& tab);
    void calcNeckAngabeR3(TR3Tab& tab);
    void calcKegelAngabeR3(TR3Tab& tab);
    void calcKegelStumpfAngabeR3(TR3Tab& tab);
    void calcZylinderAngabeR3(TR3Tab& tab);
    void calcPrismaAngabeR3(TR3Tab& tab, bool dreiecksFlaeche, bool aufgespannt);
    void calcPyramidenAngabeR3(TR3Tab& tab, bool dreiecksFlaeche, bool aufgespannt);
    void calcPyramidenStumpfAngabeR3(TR3Tab& tab, bool dreiecksFlaeche, bool aufgespannt);
    // The platonic solid and its reports (calcunit3_platon.cpp).
    void calcPlatonischAngabeR3(TR3Tab& tab);
    void tetraederInfo(TR3Tab& tab);
    void hexaederInfo(TR3Tab& tab);
    void oktaederInfo(TR3Tab& tab);
    void dodekaederInfo(TR3Tab& tab);
    void ikosaederInfo(TR3Tab& tab);
    // Mutual position of points, lines, rays, segments and planes
    // (calcunit3_lage.cpp).
    void calcZweiPunkteR3(TR3Tab& tab);
    void calcPunktStreckeR3(TR3Tab& tab);
    void calcPunktGeradeR3(TR3Tab& tab);
    void calcPunktHalbGeradeR3(TR3Tab& tab);
    void calcPunktEbeneR3(TR3Tab& tab);
    void calcZweiGeradenR3(TR3Tab& tab);
    void calcZweiHalbgeradenR3(TR3Tab& tab);
    void calcHalbGeradeGeradeR3(TR3Tab& tab);
    void calcGeradeEbeneR3(TR3Tab& tab);
    void calcHalbGeradeEbeneR3(TR3Tab& tab);
    void calcStreckeEbeneR3(TR3Tab& tab);
    void calcStreckeHalbgeradeR3(TR3Tab& tab);
    void calcStreckeGeradeR3(TR3Tab& tab);
    void calcZweiStreckenR3(TR3Tab& tab);
    // The vector tasks (calcunit3_vektor.cpp).
    void calcVektorenR3(TR3Tab& tab);
    void calcVektorProduktR3(TR3Tab& tab);
    void calcSpatproduktR3(TR3Tab& tab);
    void calcLinearKombinationDreiR3(TR3Tab& tab);
    void calcLinearKombinationVierR3(TR3Tab& tab);
    void calcNormalenVektorEbeneR3(TR3Tab& tab);
    // Two and three planes, trace points and trace lines (calcunit3_ebene.cpp).
    void calcZweiEbenenR3(TR3Tab& tab);
    void calcDreiEbenenR3(TR3Tab& tab);
    void calcSpurpunkteGeradeR3(TR3Tab& tab);
    void calcSpurpunkteEbeneR3(TR3Tab& tab);
    void calcSpurGeradenR3(TR3Tab& tab);
    // Spheres and circles against points, lines, rays, segments, planes,
    // circles and spheres; a plane against a sphere and a cone
    // (calcunit3_kugel.cpp).
    void calcZweiKugelnR3(TR3Tab& tab);
    void calcKugelGeradeR3(TR3Tab& tab);
    void calcKugelHalbGeradeR3(TR3Tab& tab);
    void calcStreckeKugelR3(TR3Tab& tab);
    void calcPunktKugelR3(TR3Tab& tab);
    void calcKreisEbeneR3(TR3Tab& tab);
    void calcKreisKugelR3(TR3Tab& tab);
    void calcStreckeKreisR3(TR3Tab& tab);
    void calcPunktKreisR3(TR3Tab& tab);
    void calcZweiKreiseR3(TR3Tab& tab);
    void calcKreisGeradeR3(TR3Tab& tab);
    void calcKreisHalbGeradeR3(TR3Tab& tab);
    void calcKugelEbeneR3(TR3Tab& tab);
    void calcKegelEbeneR3(TR3Tab& tab);
    // The triangle, parallelogram and kite reports (calcunit3_figur.cpp).
    void calcDreieckR3(TR3Tab& tab);
    void calcParallelogrammR3(TR3Tab& tab);
    void calcDrachenR3(TR3Tab& tab);
    // Segment slots 1 to 3 (4 with vier) as the arrows of the position
    // vector v1 and the spanning vectors v2, v3 (and v4) attached to it.
    void ortUndSpannVektorenfestlegen(TR3Tab& tab, bool vier);

    // The three solids of the table, by their two flags.
    void calcPrismaDreieck(TR3Tab& t) { calcPrismaAngabeR3(t, true, false); }
    void calcPrismaDreieckSpann(TR3Tab& t) { calcPrismaAngabeR3(t, true, true); }
    void calcPrismaParallelogramm(TR3Tab& t) { calcPrismaAngabeR3(t, false, true); }
    void calcPyramideDreieck(TR3Tab& t) { calcPyramidenAngabeR3(t, true, false); }
    void calcPyramideDreieckSpann(TR3Tab& t) { calcPyramidenAngabeR3(t, true, true); }
    void calcPyramideParallelogramm(TR3Tab& t) { calcPyramidenAngabeR3(t, false, true); }
    void calcPyramidenStumpfDreieck(TR3Tab& t) { calcPyramidenStumpfAngabeR3(t, true, false); }
    void calcPyramidenStumpfDreieckSpann(TR3Tab& t) { calcPyramidenStumpfAngabeR3(t, true, true); }
    void calcPyramidenStumpfParallelogramm(TR3Tab& t) { calcPyramidenStumpfAngabeR3(t, false, true); }
};

// The long-lived instance, created by the main window at start-up.
extern TCalculator3* calculator3;
