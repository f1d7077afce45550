#pragma once

// T3DGeometrie: the scene of the 3D window. Tasks that want a picture
// write plain records into its numbered slots and queue draw commands
// (TAuswahl) in the window's lists; a redraw clears the image, draws the
// axes and the legend and runs every command in order: each builds the
// wireframe of its slot (view3d/DreiDclss.h) and projects it from the
// current viewer position (view3d/dreiDdarstellungclss.h). The wireframes
// are kept until the next redraw, which draws a kept one again when its
// arguments are unchanged (view3d/drahtModelle.h): a timer tick that turns
// the viewer only reprojects.
//
// The hand-off: objektReset; fill the slots; reset and show the window;
// queue the commands (the main object first: it fixes the viewer's start
// distance) in ausgabeListe and the input objects in eingabeListe; starte.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "core/baseClss.h"
#include "core/listClss.h"
#include "linalg2d/Koordinatenclss.h"
#include "plane/zeichnungen.h"
#include "platform/canvas.h"
#include "space/vektorR3clss.h"
#include "view3d/drahtModelle.h"
#include "view3d/dreiDUmgebung.h"
#include "view3d/dreiDdarstellungclss.h"

class T3DObjekt;
class TSimpTermTree;

enum class TZeichnenR3 {
    zeichneR3Kugel, zeichneR3KugelSegment, zeichneR3KugelSektor, zeichneR3KugelZone,
    zeichneR3Kegel, zeichneR3Roehre, zeichneR3Rinne, zeichneR3Pyramide, zeichneR3Kreis1,
    zeichneR3Kreis2, zeichneR3Neck, zeichneR3Platon, zeichneR3Polygon,
    zeichneR3PolygonMitBezeichnung, zeichneR3Ebene, zeichneR3Gerade, zeichneR3HalbGerade1,
    zeichneR3Halbgerade2, zeichneR3Strecke, zeichneR3Pfeil, zeichneR3Punkt, zeichneR3Graph,
    zeichneR3RotationsKoerper, zeichneR3Kegelschnitt
};

// One draw command: the kind and, for the kinds with several slots, the
// 1-based slot number.
class TAuswahl : public TBase {
public:
    TAuswahl(TZeichnenR3 pAuswahlR3, int pNummer) : auswahlR3(pAuswahlR3), nummer(pNummer) {}

    TZeichnenR3 auswahlR3;
    int nummer;

    const char* className() const override { return "TAuswahl"; }
    TAuswahl* copy() const override { return new TAuswahl(auswahlR3, nummer); }
};

// Slot records; a string field is a label drawn beside the object.
struct TFarbPunktR3 {
    TVektorR3 v;
    std::string punktname;
    TColor farbe = clBlack;
};

struct TGeradenDatenR3 {
    TGeradeR3 gerade;
    TColor farbe = clFuchsia;
    int dicke = 1;
    std::string name;
    TFarbPunktR3 p1, p2;  // input points or vectors
    TEingabeArt art = TEingabeArt::keineEingabe;
};

struct TKugelDaten {
    TKugel ku;
    TColor farbe = clLime;
    TFarbPunktR3 k1, k2, k3, k4, k;
    TEingabeArt art = TEingabeArt::keineEingabe;
};

struct TKreisDatenR3 {
    TKreisR3 kr;
    TColor farbe = clLime;
    int dicke = 2;
    std::string kreisname;
    TFarbPunktR3 k1, k2, k3, k;
    TEingabeArt art = TEingabeArt::keineEingabe;
};

struct TEbenenDatenR3 {
    TEbeneR3 e;
    TColor farbe = clAqua;
    TFarbPunktR3 p1, p2, p3;
    TEingabeArt art = TEingabeArt::keineEingabe;
};

struct TFarbStreckeR3 {
    TPunktePaarR3 strecke;
    std::string name1, name2;
    TColor farbe = clLime;
    int dicke = 1;
};

struct TFarbPfeilR3 {
    TPunktePaarR3 pfeil;
    int dicke = 1;
    std::string name;
    TColor farbe = clLime;
};

// polygon slot: a closed polyline (points, in the labelled form each
// followed by its TString label); the list is owned by the scene.
struct TFarbPolygonR3 {
    std::unique_ptr<TListe> punkte = std::make_unique<TListe>();
    TColor farbe = clLime;
};

struct TNeckDatenR3 {
    TNeckR3 nEck;
    TFarbPunktR3 k;  // a vertex or vertex vector
    TEingabeArt art = TEingabeArt::keineEingabe;
    TColor farbe = clLime;
};

// The platonic slot: the solid, its edges as consecutive point pairs and
// its vertices (both lists owned by the scene).
struct TPlatonDaten {
    TPlatonKoerper k;
    std::unique_ptr<TListe> l = std::make_unique<TListe>();
    std::unique_ptr<TListe> pListe = std::make_unique<TListe>();
};

// The arrays are 0-based; slot n is element n - 1 (see slot()).
using TKugelDatenFeld = std::array<TKugelDaten, 3>;
using TEbenenDatenR3Feld = std::array<TEbenenDatenR3, 3>;
using TFarbGeradenR3Feld = std::array<TGeradenDatenR3, 12>;
using TFarbStreckenR3Feld = std::array<TFarbStreckeR3, 13>;
using TFarbPfeilR3Feld = std::array<TFarbPfeilR3, 4>;
using TFarbPunkteR3Feld = std::array<TFarbPunktR3, 24>;
using TFarbPolygonR3Feld = std::array<TFarbPolygonR3, 3>;

// The element of slot number nummer (1-based).
template <class Feld>
auto& slot(Feld& feld, int nummer)
{
    return feld.at(static_cast<std::size_t>(nummer - 1));
}

class T3DGeometrie {
public:
    // Start viewer: phi 330 degrees, teta 84 degrees, distance 60.
    static constexpr long double startPhi = 5.759586531581288L;
    static constexpr long double startTeta = 1.4660765716752369L;
    static constexpr long double minStartAbstand = 60;
    static constexpr long double maxAbstand = 20000;

    // The closest the viewer comes to the origin: twice the size of the
    // scene (its distance from the origin at which the start distance is
    // taken), so that the viewer stays outside the scene and a central
    // projection keeps it in front; for a small scene or one at the origin a
    // twentieth of the least start distance, where a unit still fills the
    // picture. Never beyond the start distance.
    long double minAbstand() const;

    // image and umgebung stay the window's.
    T3DGeometrie(TImage& image, T3DUmgebung& umgebung);
    ~T3DGeometrie();
    T3DGeometrie(const T3DGeometrie&) = delete;
    T3DGeometrie& operator=(const T3DGeometrie&) = delete;

    TKugelKoordinaten startAuge;
    TKugelKoordinaten auge;
    // The distance from the origin of the scene's first object as its start
    // distance took it (0 before any).
    long double szenenGroesse = 0;
    TProjektionsArt projektionsArt = TProjektionsArt::parallel;
    // The scene's own space engine (no message box).
    TEuklidGeoR3* euklidGeoR3 = nullptr;
    TKoordinatenwandlerR3 koordinatenWandlerR3;
    // The term of a surface or a solid of revolution (owned; empty at start).
    std::unique_ptr<TSimpTermTree> termTree;

    TKugelDatenFeld kugelDatenFeld;
    TKegel kegel1;
    TEbenenDatenR3Feld ebenenDatenR3Feld;
    TFarbGeradenR3Feld farbGeradenR3Feld;  // slots 1 and 2 also serve as the two rays
    TPunktePaarR3 strecke1R3, strecke2R3, strecke3R3, strecke4R3;  // work values
    TFarbStreckenR3Feld farbStreckenR3Feld;
    TFarbPfeilR3Feld farbPfeilR3Feld;
    TKreisDatenR3 kreis1DatenR3, kreis2DatenR3;
    TVektorR3Feld vektorR3Feld;  // 24 work points
    TFarbPunkteR3Feld farbPunkteR3Feld;
    TRoehre roehre1;
    TRinne rinne1;
    TPyramide pyramide1;
    TFarbPolygonR3Feld polygonR3Feld;
    TKugelSegment kugelSegment1, kugelSektor1;
    TKugelZone kugelZone1;
    TNeckDatenR3 nEck1DatenR3;
    TPlatonDaten platon;
    TColor hintergrundFarbe = clBlack;
    TColor achsenFarbe = clYellow;
    bool polygonMitPunkte = false;
    TEbeneInKoordinaten demoEbene;
    bool kegelSchnitt = false;
    int gitterdichte = 5;

    // Viewer back to the start position; the image cleared.
    void init();
    // The start distance from the first command of liste (4 times the size
    // of its object, within [60, 20000]), then init. A surface is laid over
    // the world window of the distance 60 and keeps it while the viewer
    // moves; its start distance is 4 times the farthest of its points from
    // the origin (a tenth more), so that it is seen whole.
    void init(TListe& liste);
    void setR2Fenster(const TKugelKoordinaten& pAuge);
    const TR2Fenster& getR2Fenster() const { return r2Fenster; }
    void objektReset();
    void rinneErzeugen(const TVektorR3Feld& grund, const TVektorR3Feld& deck);
    // The whole picture from the commands.
    void zeichneAuswahlMenge(TListe& auswahlListe);
    void bildLoeschen();
    // The pixel length of a world length in the current window.
    int pixelLaenge(long double laenge) const;

private:
    void auswahlZeichnen(const TAuswahl& a);
    void koordinatenSystemZeichnen();
    void legendeZeichnen();
    // Projects and draws one wireframe with its colours, pen and label.
    void objektZeichnen(T3DObjekt& objekt, TColor farbe, TColor farbe2, int stift,
                        const std::string& name = {});
    void eingabePfeil(const TVektorR3& von, const TVektorR3& bis, TColor farbe = 0x0000FF);
    void pfeil(const TVektorR3& von, const TVektorR3& bis, TColor farbe, int dicke,
               const std::string& name);
    // A labelled point in its slot colour (teal instead of lime on white).
    void farbPunkt(const TFarbPunktR3& p);
    void kugelZeichnen(const TKugelDaten& d);
    void kugelSegmentZeichnen(const TKugelSegment& s);
    void kugelSektorZeichnen(const TKugelSegment& s);
    void kugelZoneZeichnen(const TKugelZone& z);
    void kegelZeichnen(const TKegel& k);
    void roehreZeichnen(const TRoehre& r);
    void kreisZeichnen(const TKreisDatenR3& k);
    void nEckZeichnen(const TNeckDatenR3& n);
    void polygonZeichnen(TFarbPolygonR3& p, bool mitBezeichnung);
    void ebeneZeichnen(const TEbenenDatenR3& e);
    void geradeZeichnen(const TGeradenDatenR3& g, bool halb);
    void geradenEingaben(const TGeradenDatenR3& g);
    void streckeZeichnen(const TFarbStreckeR3& s);
    void punktZeichnen(int nummer);
    void graphZeichnen();
    // Fixes graphFenster and answers the surface's extent from the origin
    // (a tenth more); -1 when the term cannot be drawn.
    long double flaechenAusdehnung();
    void rotationsKoerperZeichnen();
    void kegelSchnittZeichnen();
    // The term checks of surfaces and solids of revolution: false with the
    // tree's drawing error set (and written under the picture while the
    // viewer stands still) when the term cannot be drawn.
    bool termPruefen(int maxVariablen, int fehlerNummer);
    void termFehlerMelden();
    bool weiss() const { return hintergrundFarbe == clWhite; }

    TImage& image;
    T3DUmgebung& umgebung;
    std::unique_ptr<TEuklidGeoR3> engine;
    // The surface's domain, fixed by the command that started the picture;
    // without one the surface lies over the current world window.
    std::optional<TR2Fenster> graphFenster;
    TR2Fenster r2Fenster;
    T3DAnsicht ansicht;  // the options of the redraw in progress
    TDrahtModelle modelle;  // the wireframes of the last redraw
    int anzBreitenKreise = 10;
    int anzLaengenLinien = 50;
};
