#pragma once

// What the 3D scene reads of its window and of the main window while it
// draws, and what it asks them to do: the 3D window implements T3DUmgebung
// over its controls; the main window's state reaches the window through
// T3DProgrammZustand, whose defaults stand for "no task chosen".

#include <string>

#include "linalg2d/matrixclss.h"
#include "platform/color.h"
#include "view3d/R3Unit.h"
#include "view3d/dreiDLegenden.h"

class TListe;
class TSimpTermTree;

// The options of the 3D window as the scene reads them at a redraw.
struct T3DAnsicht {
    bool gitter = false;           // group "Gitterlinien" visible and "Zeichnen"
    int breitenKreise = 10;
    int laengenLinien = 50;
    bool koordinatenSystem = true; // "Koordinatensystem": "Zeichnen"
    bool legende = false;          // group "Legende" visible and "Einblenden"
    bool eingabeGroessen = false;  // group "Eingabegrößen" visible and "Zeichnen"
    bool schwerpunktGruppe = false;
    bool schwerpunkt = true;       // "Schwerpunkt": "Zeichnen"
    int linkeGrenze = 1;
    int rechteGrenze = 5;
    int rotationsKreise = 50;
    TColor flaechenFarbe = clBlue; // colour of surfaces and solids of revolution
    bool bewegungLaeuft = false;
    bool operator==(const T3DAnsicht&) const = default;
};

// The main window's state that the 3D window and its scene read.
class T3DProgrammZustand {
public:
    virtual ~T3DProgrammZustand() = default;
    virtual TBerechnungR3 berechnungR3() const { return TBerechnungR3::keineBerechnungR3; }
    // The space-geometry tab is the shown page.
    virtual bool tabSheetR3Sichtbar() const { return false; }
    // The legend of the solid chosen on the stereometry tab.
    virtual TLegende3D legende() const { return TLegende3D::keine; }
    // The analysis tab's piecewise solid of revolution is chosen; its
    // pieces (term tree, TExtended left, TExtended right).
    virtual bool rotationsAbschnitteNumerisch() const { return false; }
    virtual TListe* abschnittsListe() { return nullptr; }
    // The sub-intervals of the numerical centroid.
    virtual int teilintervalle() const { return 5000; }
    // The x of the centroid of the solid of revolution of t between lg and
    // rg from n discs; false when t is undefined somewhere there or the
    // solid has no finite volume. The program answers it with the analysis
    // engine's numeric centroid; without a program there is none.
    virtual bool schwerpunktRotationskoerperNumerisch(TSimpTermTree& /*t*/, long double /*lg*/,
                                                      long double /*rg*/, int /*n*/, long double& /*x*/)
    {
        return false;
    }
    // The space tab's bisecting-plane option, intersection flag and the
    // numbers of coinciding planes of the three-plane task.
    virtual bool winkelhalbierendeZeichnen() const { return false; }
    virtual bool schnittVorhanden() const { return false; }
    virtual TIndexMenge dreiEbenenIdentisch() const { return {}; }
};

// The window of the scene.
class T3DUmgebung {
public:
    virtual ~T3DUmgebung() = default;
    virtual T3DAnsicht ansicht() const = 0;
    virtual T3DProgrammZustand& programm() = 0;
    // Writes the line under the picture.
    virtual void meldungSchreiben(const std::string& text) = 0;
    // Checks "Parallel" when the projection group is shown (and switches
    // the scene to it).
    virtual void parallelErzwingen() = 0;
    // Checks "Zeichnen" or "Nicht Zeichnen" of "Eingabegrößen".
    virtual void eingabeGroessenWaehlen(bool zeichnen) = 0;
    // Empties the window's command lists.
    virtual void befehlsListenLeeren() = 0;
};
