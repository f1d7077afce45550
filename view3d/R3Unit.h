#pragma once

// The task enumeration of the space-geometry tab and the headless part of
// its controller: the flags a task run leaves for its drawing and for the
// 3D window, and the routines that put the auxiliary lines of a sphere part
// into a scene (also used by the stereometry solvers). The tab's controls,
// readers and writers are the widget side, view3d/ui/r3Tab.h.

#include <string>

#include "space/figurRecordsR3.h"

class T3DGeometrie;
class TEuklidGeoR3;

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

// What a set of vectors spans (set by the linear-combination tasks).
enum class TLageVektoren { spannenRaumauf, spannenEbeneAuf, spannenGeradeAuf, spannenNullpunktAuf };

class TR3Methoden {
public:
    // The last run succeeded and can be drawn.
    bool zeichnenMoeglich = false;
    int anzSpurPunkte = 0;
    int anzSpurGeraden = 0;
    // A perpendicular or shortest-distance segment was computed.
    bool lotVorhanden = false;
    bool schnittVorhanden = false;
    TLageVektoren lageVektoren = TLageVektoren::spannenRaumauf;
    bool diagonalenVorhanden = false;
    bool inkreisVorhanden = false;
    bool umkreisVorhanden = false;
    bool mittellinieVorhanden = false;
    // A reader showed the 3D window's "Eingabegrößen" box during this run.
    bool groupboxEingabegroessenSichtbar = false;
    TDreiEbenenInfo dreiEbenenInfo;

    // ---- Auxiliary lines of a sphere part ----
    // Each routine writes one line into segment slot streckenNummer (1 to
    // 13) of the scene: its ends, the names name1 and name2 and the colour
    // silver. The computations run on the scene's own engine, whose worked
    // text they remove again. A rim point lies on the side +u of the axis
    // with rechts, on the side -u otherwise, u being a unit vector
    // perpendicular to the axis (1; 0; 0 when the part's point is the
    // centre).

    // Height of a segment or sector: from its base centre P to the pole.
    void initSegmentHoehe(T3DGeometrie& szene, const TKugelSegment& segment, int streckenNummer,
                          const std::string& name1, const std::string& name2) const;
    // Base-circle radius: from P to a rim point of the base circle.
    void initSegmentRadius(T3DGeometrie& szene, const TKugelSegment& segment, int streckenNummer,
                           const std::string& name1, const std::string& name2, bool rechts) const;
    // Sphere radius: from the centre to the same rim point.
    void initSegmentKugelRadius(T3DGeometrie& szene, const TKugelSegment& segment, int streckenNummer,
                                const std::string& name1, const std::string& name2, bool rechts) const;
    // Height of a zone: from the top centre D to the base centre G.
    void initZonenHoehe(T3DGeometrie& szene, const TKugelZone& zone, int streckenNummer,
                        const std::string& name1, const std::string& name2) const;
    // Base-circle radius of a zone: from G to a rim point of the base circle.
    void initZonenGrundRadius(T3DGeometrie& szene, const TKugelZone& zone, int streckenNummer,
                              const std::string& name1, const std::string& name2, bool rechts) const;
    // Top-circle radius: from D to a rim point of the top circle.
    void initZonenDeckRadius(T3DGeometrie& szene, const TKugelZone& zone, int streckenNummer,
                             const std::string& name1, const std::string& name2, bool rechts) const;
    // Sphere radius: from the centre to a rim point (side +u) of the top
    // circle (deck) or of the base circle.
    void initZonenKugelRadius(T3DGeometrie& szene, const TKugelZone& zone, int streckenNummer,
                              const std::string& name1, const std::string& name2, bool deck) const;

    // ---- Auxiliary lines of a triangle or quadrilateral (R3Unit_figurLinien.cpp) ----
    // Each sets position vector and direction of line slots of the scene
    // (colour, name and pen stay as they are) and computes them on the
    // engine geo, whose worked text stays for the caller to keep or cut.
    // A, B, C (and D) are the figure's vertices in order.

    // Lines 1, 2, 3: the angle bisectors at A, B, C.
    void winkelHalbierendeErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TDreieckR3& dreieck) const;
    // Lines 4, 5, 6: the medians from A, B, C.
    void seitenHalbierendeErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TDreieckR3& dreieck) const;
    // Lines 7, 8, 9: the perpendicular bisectors of a = BC, b = AC, c = AB
    // in the plane of the triangle.
    void mittelSenkrechteErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TDreieckR3& dreieck) const;
    // Lines 10, 11, 12: the altitudes through A, B, C.
    void hoehenLinienErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TDreieckR3& dreieck) const;
    // Lines 1, 2: the diagonals (A, C - A) and (B, D - B).
    void diagonalenErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TViereckR3& viereck) const;
    // Lines 3, 4: the mid-parallels (midpoint of AB, D - A) and (midpoint of
    // BC, B - A).
    void mittelParallelenErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TViereckR3& viereck) const;
};

// The long-lived instance, created by the main window at start-up.
extern TR3Methoden* r3Methoden;
