#pragma once

// The wireframe objects of the 3D window: each class turns one geometric
// record of space into a list of points or of polylines in world
// coordinates, all in its constructor, and keeps only the result; the
// projection (view3d/dreiDdarstellungclss.h) draws it by its bezeichnung.
//
// Layouts of liste (points are TVektorR3Class elements, of the kind
// TDrahtPunkt that takes its memory from a free list, view3d/drahtPunkt.h;
// a polyline is a TListe of points):
// - koordinatensystem: x arrow, x label point, y arrow, y label point, z
//   arrow, z label point, tick polyline, tick label point, TString tick text
// - punkt: one point; strecke: two points; ebene: four corners
// - pfeil: shaft polyline (2 points), head (the polylines of a small cone)
// - polygon / polygonMitBezeichnung: the given points (each followed by its
//   TString label in the labelled form), closed by repeating the first
// - platonisch: edge end points in pairs
// - gerade: o, o + r, o - r; halbgerade: o, o + r
// - kreis, neck, kreisbogen: the points of one polyline
// - kugel, kugelsegment, kugelZone, kegel, roehre, graphXY,
//   rotationskoerper: a list of polylines
// - rinne: base polygon, one polyline per lateral edge, top polygon
// - pyramide: base polygon, then one polyline per lateral edge
// - kegelSchnitt: either TString "Dreieck", the apex and 0 to 2 points, or
//   points with TBoolean gap markers between the pieces of the curve
//
// Circles get as many corners as the caller asks (the scene passes their
// radius in pixels) but never more than maxKreisEcken, so a viewer close to
// an object neither overflows a list nor stalls the redraw.

#include <cstdint>
#include <memory>
#include <string>

#include "core/listClss.h"
#include "platform/color.h"
#include "space/vektorR3clss.h"

class TSimpTermTree;

enum class TBezeichnung {
    koordinatensystem, punkt, pfeil, strecke, polygon, polygonMitBezeichnung, ebene, gerade,
    halbgerade, kreis, kreisbogen, kugel, kugelsegment, kugelZone, kegel, neck, platonisch,
    roehre, rinne, pyramide, kegelSchnitt, graphXY, rotationskoerper, rotationskoerperNumerisch
};

// Runs one operation of a long-lived engine (the scene's or an object's)
// for its result only: an error left from before is cleared first, so that
// it cannot stop the operation, and the engine writes no step text, so
// that its list does not grow with the redraws (what an operation appends
// all the same is cut back).
template <class F>
auto ohneSchritte(TEuklidGeoR3& geo, F aufruf)
{
    geo.errorText.clear();
    const auto zeilen = geo.geoListe.count();
    auto ergebnis = [&] {
        const TSchritteAus aus(geo);
        return aufruf();
    }();
    geo.geoListe.deleteAllN(zeilen);
    return ergebnis;
}

// The most corners of one circle.
inline constexpr int maxKreisEcken = 2000;
// The most samples along one direction of a surface z = f(x;y).
inline constexpr int maxFlaechenStuetzstellen = 150;

class T3DObjekt {
public:
    T3DObjekt();
    virtual ~T3DObjekt();
    T3DObjekt(const T3DObjekt&) = delete;
    T3DObjekt& operator=(const T3DObjekt&) = delete;

    TColor color = clBlack;   // lines, points, label text
    TColor color2 = clBlack;  // label background, lateral edges of solids
    int stiftdicke = 1;       // pen width; radius of point dots
    TBezeichnung bezeichnung = TBezeichnung::punkt;
    TListe liste;             // the wireframe (owns its elements)
    std::string name;         // label; empty for none
    bool polygonMitPunkte = false;

protected:
    TEuklidGeoR3& geo() { return *euklidGeoR3; }
    // A new polyline holding one point.
    static void punktAnfuegen(TListe& l, const TVektorR3& p);
    // The polyline of a circle with eckenAnz corners (2 for 0; at most
    // maxKreisEcken): eckenAnz + 1 points, the last equal to the first.
    TListe* kreisPolylinie(const TKreisR3& kreis, int eckenAnz);
    // The polyline of an arc with eckenAnz corners (2 for 0; at most
    // maxKreisEcken): the start turned about the axis through the circle's
    // centre, unit(r2 x r1) when segment, unit(r1 x r2) otherwise, in the
    // engine's sense of drehenUmAchse.
    TListe* bogenPolylinie(const TKreisBogenR3& bogen, int eckenAnz, bool segment);
    // A circle with centre, radius and the two plane directions.
    static TKreisR3 kreis(const TVektorR3& mitte, long double radius, const TVektorR3& r1,
                          const TVektorR3& r2);
    // A polyline of two points.
    static TListe* strecke(const TVektorR3& p1, const TVektorR3& p2);

private:
    std::unique_ptr<TEuklidGeoR3> euklidGeoR3;
};

class T3DPunkt : public T3DObjekt {
public:
    explicit T3DPunkt(const TVektorR3& p);
};

class T3DStrecke : public T3DObjekt {
public:
    explicit T3DStrecke(const TPunktePaarR3& streckeR3);
};

class T3DPfeil : public T3DObjekt {
public:
    explicit T3DPfeil(const TPunktePaarR3& streckeR3);
};

class T3DKoordinatenSystem : public T3DObjekt {
public:
    T3DKoordinatenSystem(long double hoch, long double breit, long double radius);
    // The distance between the ticks for a viewer at this distance.
    static long double tickWert(long double radius);
};

class T3DPolygon : public T3DObjekt {
public:
    // l: points (each followed by its TString label when mitBezeichnung).
    T3DPolygon(TListe& l, bool mitBezeichnung, bool mitPunkten);
};

class T3DPlaton : public T3DObjekt {
public:
    explicit T3DPlaton(TListe& platon);
};

class T3DEbene : public T3DObjekt {
public:
    explicit T3DEbene(const TEbeneR3& ebeneR3);
};

class T3DGerade : public T3DObjekt {
public:
    explicit T3DGerade(const TGeradeR3& geradeR3);
};

class T3DHalbGerade : public T3DObjekt {
public:
    explicit T3DHalbGerade(const TGeradeR3& geradeR3);
};

class T3DKreis : public T3DObjekt {
public:
    T3DKreis(const TKreisR3& kreisR3, int eckenAnz);
};

class T3DNeck : public T3DObjekt {
public:
    explicit T3DNeck(const TNeckR3& nEckR3);
    T3DNeck(const TNeckR3& nEckR3, const TVektorR3& ecke);

private:
    void aufbauen(const TNeckR3& nEckR3, const TVektorR3& ersteEcke);
};

class T3DKreisBogen : public T3DObjekt {
public:
    // segment: the arc turns from the plane's first direction towards the
    // second; otherwise away from it.
    T3DKreisBogen(const TKreisBogenR3& kreisbogenR3, int eckenAnz, bool segment);
};

class T3DKugel : public T3DObjekt {
public:
    T3DKugel(const TKugel& kugelR3, const TVektorR3& achsrichtung, int laengenKreisAnz,
             int breitenKreisAnz, int kreisEckenAnz);
};

class T3DKugelSegment : public T3DObjekt {
public:
    T3DKugelSegment(const TKugelSegment& kugelSegmentR3, const TVektorR3& achsrichtung,
                    int breitenKreisAnz, int laengenLinienAnz, int kreisEckenAnz);
};

class T3DKugelZone : public T3DObjekt {
public:
    T3DKugelZone(const TKugelZone& kugelZoneR3, const TVektorR3& achsrichtung, int breitenKreisAnz,
                 int laengenLinienAnz, int kreisEckenAnz);
};

class T3DKegel : public T3DObjekt {
public:
    T3DKegel(const TKegel& kegelR3, int breitenKreisAnz, int laengenLinienAnz, int kreisEckenAnz);
};

class T3DRoehre : public T3DObjekt {
public:
    T3DRoehre(const TRoehre& roehreR3, int breitenKreisAnz, int laengenLinienAnz,
              int kreisEckenAnz);
};

class T3DRinne : public T3DObjekt {
public:
    explicit T3DRinne(const TRinne& rinneR3);
};

class T3DPyramide : public T3DObjekt {
public:
    explicit T3DPyramide(const TPyramide& pyramideR3);
};

class T3DKegelschnitt : public T3DObjekt {
public:
    T3DKegelschnitt(const TKegel& kegel, const TEbeneR3& ebene, int eckenAnz);
};

class T3DGraphXY : public T3DObjekt {
public:
    // The surface z = t(x;y) over [lu.x; ro.x] x [lu.y; ro.y] at the step
    // dichte/4 (coarser where more than maxFlaechenStuetzstellen samples
    // would be needed); points where t is undefined are left out.
    T3DGraphXY(TSimpTermTree& t, const TVektorR2& lu, const TVektorR2& ro, int dichte);
};

class T3DRotationsKoerper : public T3DObjekt {
public:
    // The solid of revolution of y = t(x) about the x axis; faktor is the
    // pixel length of one unit (the circles get their pixel radius as
    // corner count).
    T3DRotationsKoerper(TSimpTermTree& t, long double linkeGrenze, long double rechteGrenze,
                        int faktor, int anzKreise);
    // The same for a piecewise function: groups of term tree, TExtended
    // left bound, TExtended right bound.
    T3DRotationsKoerper(TListe& abschnitte, int faktor, int anzKreise);

    void erzeugen(TSimpTermTree& t, long double linkeGrenze, long double rechteGrenze, int faktor,
                  int anzKreise);
    // The number of profile samples for an interval of this length: ten
    // times its square, but at least 100 and at most 1000.
    static int profilSchritte(long double laenge);
};
