// The drawings of the sphere and circle tasks of the space tab (and of a
// plane against a sphere or a cone): each colours and names what its task
// left in the scene's slots, queues the draw commands in the output list
// and starts the 3D window.

#include "view3d/ui/r3Tab.h"

#include "core/listClss.h"
#include "space/vektorR3clss.h"
#include "view3d/ui/dreiDFormular.h"

#include <QGroupBox>

#include <string>

namespace {

using Z = TZeichnenR3;

// The name of a point on segment 1: the end's name when it is an end,
// else sonst.
std::string endName(T3DGeometrie& s, const TVektorR3& p, const char* sonst)
{
    TEuklidGeoR3& geo = *s.euklidGeoR3;
    if (geo.sindIdentisch(p, s.strecke1R3.punkt1))
        return "P1";
    if (geo.sindIdentisch(p, s.strecke1R3.punkt2))
        return "P2";
    return sonst;
}

} // namespace

// ---- Shared steps ----

// The one or two common points the circle tasks left in point slots 1 and
// 2: one point "S" when they coincide, else "S1" and "S2"; with anEnden a
// point that is an end of segment 1 takes that end's name.
void TR3Tab::kreisPunkteZeichnen(TColor farbe, bool anEnden)
{
    T3DGeometrie& s = szene();
    TFarbPunktR3& p1 = slot(s.farbPunkteR3Feld, 1);
    TFarbPunktR3& p2 = slot(s.farbPunkteR3Feld, 2);
    const bool einer = s.euklidGeoR3->sindIdentisch(p1.v, p2.v);
    const auto name = [&](const TVektorR3& v, const char* sonst) {
        return anEnden ? endName(s, v, sonst) : std::string(sonst);
    };
    p1.farbe = farbe;
    p1.punktname = name(p1.v, einer ? "S" : "S1");
    ausgabe(Z::zeichneR3Punkt, 1);
    if (einer)
        return;
    p2.farbe = farbe;
    p2.punktname = name(p2.v, "S2");
    ausgabe(Z::zeichneR3Punkt, 2);
}

// Work points 1 and 2 as red points "S" (coinciding) or "S1" and "S2".
void TR3Tab::schnittPunkteZeichnen()
{
    T3DGeometrie& s = szene();
    const int n = s.euklidGeoR3->sindIdentisch(slot(s.vektorR3Feld, 1), slot(s.vektorR3Feld, 2)) ? 1 : 2;
    punkteSetzen(n);
    punktNamenSetzen(n, 'S');
    for (int i = 1; i <= n; ++i)
        ausgabe(Z::zeichneR3Punkt, i);
}

// The circle of circle slot 1 (red, pen 3) or, when its radius is 0, its
// centre as an unnamed red point: the section of two spheres or of a plane
// and a sphere.
void TR3Tab::schnittKreisZeichnen()
{
    T3DGeometrie& s = szene();
    TKreisDatenR3& k = s.kreis1DatenR3;
    if (k.kr.radius != 0) {
        k.farbe = clRed;
        k.dicke = 3;
        ausgabe(Z::zeichneR3Kreis1);
        return;
    }
    slot(s.vektorR3Feld, 1) = k.kr.mittelpunkt;
    punkteSetzen(1);
    ausgabe(Z::zeichneR3Punkt, 1);
}

// ---- Points ----

void TR3Tab::PunktKreisR3Zeichnen()
{
    T3DGeometrie& s = szene();
    punktSetzen(1, clGray);
    slot(s.farbPunkteR3Feld, 1).punktname = "P";
    ausgabe(Z::zeichneR3Kreis1);
    if (!s.euklidGeoR3->sindIdentisch(s.strecke1R3.punkt1, s.strecke1R3.punkt2)) {
        streckeSetzen(1, clRed);
        streckenNamenSetzen(1, "P", "S");
        ausgabe(Z::zeichneR3Strecke, 1);
    } else {
        ausgabe(Z::zeichneR3Punkt, 1);
    }
    fenster().starte();
}

void TR3Tab::punktKugelR3Zeichnen()
{
    T3DGeometrie& s = szene();
    gitterZeigen();
    punkteSetzen(1);
    punktNamenSetzen(1, 'P');
    streckeSetzen(1, clSilver);
    streckenNamenSetzen(1, "P", "S");
    ausgabe(Z::zeichneR3Kugel, 1);
    if (!s.euklidGeoR3->sindIdentisch(s.strecke1R3.punkt1, s.strecke1R3.punkt2))
        ausgabe(Z::zeichneR3Strecke, 1);
    ausgabe(Z::zeichneR3Punkt, 1);
    fenster().starte();
}

// ---- Segments ----

void TR3Tab::streckeKreisR3Zeichnen()
{
    streckeSetzen(1, clFuchsia);
    streckenNamenSetzen(1, "P1", "P2");
    ausgabe(Z::zeichneR3Kreis1);
    ausgabe(Z::zeichneR3Strecke, 1);
    if (methoden().schnittVorhanden)
        kreisPunkteZeichnen(clLime, true);
    fenster().starte();
}

void TR3Tab::StreckeKugelR3Zeichnen()
{
    gitterZeigen();
    streckeSetzen(1, clMaroon);
    streckenNamenSetzen(1, "P1", "P2");
    ausgabe(Z::zeichneR3Strecke, 1);
    ausgabe(Z::zeichneR3Kugel, 1);
    if (methoden().schnittVorhanden)
        schnittPunkteZeichnen();
    fenster().starte();
}

// ---- Circles ----

void TR3Tab::zweiKreiseR3Zeichnen()
{
    ausgabe(Z::zeichneR3Kreis1);
    ausgabe(Z::zeichneR3Kreis2);
    if (methoden().schnittVorhanden)
        kreisPunkteZeichnen(clLime, false);
    fenster().starte();
}

void TR3Tab::KreisEbeneR3Zeichnen()
{
    TKreisDatenR3& k = szene().kreis1DatenR3;
    k.farbe = clMaroon;
    k.dicke = 3;
    ausgabe(Z::zeichneR3Kreis1);
    ausgabe(Z::zeichneR3Ebene, 1);
    if (methoden().schnittVorhanden)
        kreisPunkteZeichnen(clLime, false);
    fenster().starte();
}

void TR3Tab::KreisGeradeR3Zeichnen()
{
    slot(szene().farbGeradenR3Feld, 1).farbe = clFuchsia;
    ausgabe(Z::zeichneR3Kreis1);
    ausgabe(Z::zeichneR3Gerade, 1);
    if (methoden().schnittVorhanden)
        kreisPunkteZeichnen(clLime, false);
    fenster().starte();
}

void TR3Tab::kreisHalbGeradeR3Zeichnen()
{
    slot(szene().farbGeradenR3Feld, 1).farbe = clFuchsia;
    ausgabe(Z::zeichneR3Kreis1);
    ausgabe(Z::zeichneR3HalbGerade1);
    if (methoden().schnittVorhanden)
        kreisPunkteZeichnen(clLime, false);
    fenster().starte();
}

void TR3Tab::kreisKugelR3Zeichnen()
{
    gitterZeigen();
    TKreisDatenR3& k = szene().kreis1DatenR3;
    k.farbe = clRed;
    k.dicke = 2;
    ausgabe(Z::zeichneR3Kreis1);
    ausgabe(Z::zeichneR3Kugel, 1);
    if (methoden().schnittVorhanden)
        kreisPunkteZeichnen(clRed, false);
    fenster().starte();
}

// ---- Spheres ----

void TR3Tab::ZweiKugelnR3Zeichnen()
{
    gitterZeigen();
    ausgabe(Z::zeichneR3Kugel, 1);
    ausgabe(Z::zeichneR3Kugel, 2);
    if (methoden().schnittVorhanden)
        schnittKreisZeichnen();
    fenster().starte();
}

void TR3Tab::kugelHalbgeradeR3Zeichnen()
{
    gitterZeigen();
    ausgabe(Z::zeichneR3HalbGerade1);
    ausgabe(Z::zeichneR3Kugel, 1);
    if (methoden().schnittVorhanden)
        schnittPunkteZeichnen();
    fenster().starte();
}

void TR3Tab::KugelGeradeR3Zeichnen()
{
    T3DGeometrie& s = szene();
    gitterZeigen();
    ausgabe(Z::zeichneR3Gerade, 1);
    ausgabe(Z::zeichneR3Kugel, 1);
    if (methoden().schnittVorhanden) {
        slot(s.vektorR3Feld, 1) = s.strecke1R3.punkt1;
        slot(s.vektorR3Feld, 2) = s.strecke1R3.punkt2;
        schnittPunkteZeichnen();
    } else if (methoden().lotVorhanden) {
        streckeSetzen(1, clLime);
        streckenNamenSetzen(1, "P1", "P2");
        ausgabe(Z::zeichneR3Strecke, 1);
    }
    fenster().starte();
}

void TR3Tab::KugelEbeneR3Zeichnen()
{
    gitterZeigen();
    ausgabe(Z::zeichneR3Ebene, 1);
    ausgabe(Z::zeichneR3Kugel, 1);
    if (methoden().schnittVorhanden) {
        schnittKreisZeichnen();
    } else if (methoden().lotVorhanden) {
        streckeSetzen(1, clLime);
        streckenNamenSetzen(1, "P1", "P2");
        ausgabe(Z::zeichneR3Strecke, 1);
    }
    fenster().starte();
}

void TR3Tab::KegelEbeneR3Zeichnen()
{
    gitterZeigen();
    ausgabe(Z::zeichneR3Ebene, 1);
    ausgabe(Z::zeichneR3Kegel);
    ausgabe(Z::zeichneR3Kegelschnitt);
    // The cone is drawn gray on white beside its section.
    szene().kegelSchnitt = true;
    if (methoden().schnittVorhanden) {
        punkteSetzen(1);
        ausgabe(Z::zeichneR3Punkt, 1);
    }
    fenster().starte();
}
