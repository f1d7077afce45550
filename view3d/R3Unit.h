#pragma once

// The task chosen on the space-geometry tab; keineBerechnungR3 until a menu
// item has chosen one.
enum class TBerechnungR3 {
    ebeneAngebenR3, ebeneDurchZweiGeradenAngebenR3, ebeneDurchPunktGeradeAngebenR3,
    geradeAngebenR3, kreisAngebenR3, kugelAngebenR3, tangentialPolarEbeneR3, tangentialEbeneR3,
    kugelSegmentAngebenR3, KugelSektorAngebenR3, kugelZoneAngebenR3, nEckAngebenR3,
    platonischAngebenR3, kegelAngebenR3, kegelStumpfAngebenR3, zylinderAngebenR3,
    prismaDreieckAngebenR3, prismaDreieckSpannAngebenR3, prismaParallelogrammAngebenR3,
    pyramideDreieckAngebenR3, pyramideDreieckSpannAngebenR3, pyramideParallelogrammAngebenR3,
    pyramidenStumpfDreieckAngebenR3, pyramidenStumpfDreieckSpannAngebenR3,
    pyramidenStumpfParallelogrammAngebenR3, berechneZweiPunkteR3, berechnePunktStreckeR3,
    berechnePunktKreisR3, berechnePunktKugelR3, berechnePunktHalbgeradeR3,
    berechnePunktGeradeR3, berechnePunktEbeneR3, berechneZweiStreckenR3, berechneStreckeKreisR3,
    berechneStreckeKugelR3, berechneStreckeHalbGeradeR3, berechneStreckeGeradeR3,
    berechneStreckeEbeneR3, berechneZweiKreiseR3, berechneKreisKugelR3,
    berechneKreisHalbgeradeR3, berechneKreisGeradeR3, berechneKreisEbeneR3,
    berechneZweiKugelnR3, berechneKugelHalbGeradeR3, berechneKugelGeradeR3,
    berechneKugelEbeneR3, berechneKegelEbeneR3, berechneZweiHalbgeradenR3,
    berechneHalbGeradeGeradeR3, berechneHalbGeradeEbeneR3, berechneZweiGeradenR3,
    berechneGeradeEbeneR3, berechneSpurpunkteGeradeR3, berechneZweiEbenenR3,
    berechneDreiEbenenR3, berechneSpurpunkteEbeneR3, berechneSpurGeradenR3,
    berechneVektorProduktR3, berechneSpatproduktR3, berechneVektorenR3,
    berechneLinearkombinationDreiR3, berechneLinearKombinationVierR3,
    berechneNormalenVektorEbeneR3, berechneDreieckR3, berechneParallelogrammR3,
    berechneDrachenR3, keineBerechnungR3
};

// So far it holds only what the main window's start-up and shared
// operations use of it.
class TR3Methoden {
public:
    // Labels the tab's grids once at start-up; the grids come with the tab.
    void alleStringGridR3Init();

    // Nothing to hide or clear yet: the tab's task controls come with its tab.
    void ObjekteR3EntfernenUndLoeschen();
};

// The long-lived instances, created by the main window at start-up.
extern TR3Methoden* r3Methoden;
