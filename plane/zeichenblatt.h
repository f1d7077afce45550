#pragma once

// The engine of the geometry drawing sheet: its public object slots, its
// draw list, its picture and view, and the redraw that paints the
// coordinate system and every drawing object of the list. The window
// (plane/ui/zweiDFormular.h) adds the controls and the navigation; tests
// and benchmarks use the engine on its own.
//
// A client draws a figure in this order: objektReset (the window's closing
// also empties the draw list and resets the view); fill slots; wrap slot
// records in drawing objects and insert them into r2Liste at its cursor
// (TListe::insert; points as TTPunkt, polygons as a copy of polygon1R2 or
// polygon2R2); set zoomPunkt; call zeichnen.
//
// Paint order: every redraw walks r2Liste from its first element to its end
// and leaves the cursor at the end. TListe::insert puts an element in front
// of the current one, so the first object of a drawing is appended and each
// further object of the same drawing goes in front of the one added before
// it: the objects of one drawing are painted in the reverse of the order in
// which they were added, after those of earlier drawings.
//
// Ownership: r2Liste owns its elements; the slots are plain values.

#include "core/drawtermclss.h"
#include "core/listClss.h"
#include "linalg2d/figurRecordsR2.h"
#include "linalg2d/punktRecords.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/zeichnungen.h"
#include "platform/canvas.h"

class TZeichenblatt {
public:
    static constexpr int punktSlots = 7;
    static constexpr int geradenSlots = 28;
    static constexpr int kreisSlots = 6;
    static constexpr int streckenSlots = 8;
    // The designed picture size; the sheet rounds each side down to an even
    // number of 40-pixel grid steps.
    static constexpr int bildBreiteEntwurf = 960;
    static constexpr int bildHoeheEntwurf = 480;

    explicit TZeichenblatt(int breite = bildBreiteEntwurf, int hoehe = bildHoeheEntwurf);
    virtual ~TZeichenblatt();
    TZeichenblatt(const TZeichenblatt&) = delete;
    TZeichenblatt& operator=(const TZeichenblatt&) = delete;

    // ---- slots (slot k is element k - 1) -----------------------------------
    TPunktFeldR2 punktFeldR2;
    TGeradenFeldR2 geradenFeldR2;
    TKreisFeldR2 kreisFeldR2;
    TStreckenFeldR2 streckenFeldR2;
    TEllipsenDaten ellipseR2;
    TKreisSegmentDaten kreisSegmentR2;
    TKreisSektorDaten kreisSektorR2;
    TKreisZonenDaten kreisZoneR2;
    TNEckR2 nEck1R2;
    // Lists of TTPunkt: the first polygon (triangle or quadrilateral
    // outline) and the second (the triangle's second solution).
    TListe polygon1R2;
    TListe polygon2R2;
    TMausAktion mausAktion = TMausAktion::nichts;
    // The draw list: drawing objects, TTPunkt points and polygon lists.
    TListe r2Liste;
    // The largest |x| and |y| that the next zeichnen must show.
    TVektorR2 zoomPunkt;

    // Marks every line and circle slot empty and removes the names of all
    // point, line, circle and segment slots. Coordinates, colours, the
    // single slots, the polygons, r2Liste and zoomPunkt stay.
    void objektReset();
    // Point slots 1 to 3 become the blue vertices "A", "B", "C"; polygon1R2
    // holds copies of them in this order.
    TDreieckR2 punktFeldToDreieckUndPolygon();
    // The same for slots 1 to 4 with "A" to "D".
    TViereckR2 punktFeldToViereckUndPolygon();
    // Fits the view to zoomPunkt (equal units on both axes, tidy steps) and
    // redraws. Records no view history.
    void zeichnen();
    // Paints the coordinate system, then every element of r2Liste.
    void neuZeichnen();

    // The picture and the view that maps coordinates to its pixels.
    TImage& bild() { return zeichenflaeche; }
    const TImage& bild() const { return zeichenflaeche; }
    const TDrawTermtree& ansicht() const { return termTree; }
    // Units 1 and 1, origin in the middle of the picture; no redraw.
    void standardAnsicht();
    bool istStandardAnsicht() const;

protected:
    // What the redraw shows; the window answers from its controls.
    virtual bool mitGitterlinien() const { return true; }
    virtual bool mitAchsen() const { return true; }
    // The quantities from which an object was given ("Eingabegrößen").
    virtual bool mitEingabegroessen() const { return true; }

    // ---- painters: each paints one record onto the picture ----------------
    void punktZeichnen(const TPunkt& punkt);
    // A full line (ganzeGerade) or a ray from the record.
    void geradeZeichnen(const TGeradenDatenR2& gd, bool ganzeGerade);
    // The line through (x1; y1) with slope m across the picture's width.
    void steigungsGeradeZeichnen(TColor farbe, long double x1, long double y1, long double m);
    // The vertical line at x over the picture's height.
    void senkrechteZeichnen(TColor farbe, long double x);
    // The ray from ortsVektor along richtungsVektor up to the picture's
    // border.
    void halbgeradeZeichnen(const TGeradeR2& halbgerade, TColor farbe);
    void kreisZeichnen(const TKreisDaten& kd);
    void kreisSegmentZeichnen(const TKreisSegmentDaten& ks);
    void kreisSektorZeichnen(const TKreisSektorDaten& ks);
    void kreisZoneZeichnen(const TKreisZonenDaten& kz);
    void ellipseZeichnen(const TEllipsenDaten& e);
    // A plain line without end points.
    void linieZeichnen(const TPunktePaarR2& pp, TColor farbe);
    void streckeZeichnen(const TStreckenDatenR2& sd);
    void pfeilZeichnen(const TStreckenDatenR2& pf);
    // A closed polygon through the TTPunkt elements of liste, with its
    // vertices; the list is left as it was.
    void polygonZeichnen(TListe& liste, TColor farbe);

    TImage zeichenflaeche;
    // The view object: origin, units, coordinate system and rubber band.
    TDrawTermtree termTree;

private:
    // The quantities from which a line or ray was given.
    void geradenEingabegroessenZeichnen(const TGeradenDatenR2& gd);
    void bogenZeichnen(const TKreisBogenR2& kb, TColor farbe);
    // The unfilled outline of the ellipse with the semi-axes rx and ry
    // around m in the current pen, left out where umrissDarstellbar fails.
    void ellipsenUmrissZeichnen(const TVektorR2& m, long double rx, long double ry);
    void stiftSetzen(TColor farbe);
    // Whether the box from (x1; y1) to (x2; y2) lies within a billion
    // pixels of the picture: outlines beyond cannot be drawn with pixel
    // coordinates and are left out.
    bool umrissDarstellbar(long double x1, long double y1, long double x2, long double y2) const;
    int px(long double x) const { return termTree.xKoordinateToXPixel(x); }
    int py(long double y) const { return termTree.yKoordinateToYPixel(y); }

    // The sheet's own plane engine for the conversions it draws with; its
    // worked steps and errors never reach the user.
    TEuklidGeoR2 geo{false};
};
