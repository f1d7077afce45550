// The drawings of two points, lines, rays, segments and planes compared:
// each names and colours what its task left in the 3D scene's slots, queues
// its draw commands in the output list and starts the 3D window.

#include "view3d/ui/r3Tab.h"

#include "core/listClss.h"
#include "space/vektorR3clss.h"
#include "view3d/ui/calcunit3_regeln.h"
#include "view3d/ui/dreiDFormular.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {
using r3Regeln::eckName;
using Z = TZeichnenR3;
} // namespace

// ---- Shared steps ----

// With a perpendicular or shortest segment: segment 1 from "P" to the foot,
// else the point P alone.
void TR3Tab::punktOderLotZeichnen(TColor farbe, const char* fusspunkt)
{
    if (methoden().lotVorhanden) {
        streckeSetzen(1, farbe);
        streckenNamenSetzen(1, "P", fusspunkt);
        ausgabe(Z::zeichneR3Strecke, 1);
    } else {
        punkteSetzen(1);
        punktNamenSetzen(1, 'P');
        ausgabe(Z::zeichneR3Punkt, 1);
    }
}

// The common point of the objects, red and named "S", when there is one.
bool TR3Tab::schnittpunktZeichnen()
{
    if (!methoden().schnittVorhanden)
        return false;
    punkteSetzen(1);
    punktNamenSetzen(1, 'S');
    ausgabe(Z::zeichneR3Punkt, 1);
    return true;
}

// A point and line 1, drawn as a line or as a ray.
void TR3Tab::punktUndLinieZeichnen(TZeichnenR3 linie)
{
    ausgabe(linie, linie == Z::zeichneR3Gerade ? 1 : 0);
    punktOderLotZeichnen(clGray, "L");
    fenster().starte();
}

// Segment 1 and line 1, drawn as a line or as a ray; a common point is
// "S", and so is the end of the segment it coincides with.
void TR3Tab::streckeUndLinieZeichnen(TZeichnenR3 linie)
{
    T3DGeometrie& s = szene();
    streckeSetzen(1, clSilver);
    streckenNamenSetzen(1, "P1", "P2");
    ausgabe(linie, linie == Z::zeichneR3Gerade ? 1 : 0);
    ausgabe(Z::zeichneR3Strecke, 1);
    if (methoden().schnittVorhanden) {
        punktSetzen(1, clLime);
        const std::string ende = eckName(geo(), s.vektorR3Feld[0], s.strecke1R3, "P1", "P2", "");
        if (!ende.empty())
            streckenNamenSetzen(1, ende == "P1" ? "S" : "P1", ende == "P2" ? "S" : "P2");
        s.farbPunkteR3Feld[0].punktname = "S";
        ausgabe(Z::zeichneR3Punkt, 1);
    }
    fenster().starte();
}

// ---- A point and a second object ----

void TR3Tab::ZweiPunkteR3Zeichnen()
{
    if (methoden().lotVorhanden) {
        streckeSetzen(1, clGray);
        streckenNamenSetzen(1, "P1", "P2");
        ausgabe(Z::zeichneR3Strecke, 1);
    } else {
        punkteSetzen(1);
        szene().farbPunkteR3Feld[0].punktname = "P1";
        ausgabe(Z::zeichneR3Punkt, 1);
    }
    fenster().starte();
}

void TR3Tab::PunktStreckeR3Zeichnen()
{
    T3DGeometrie& s = szene();
    punkteSetzen(1);
    s.farbPunkteR3Feld[0].punktname = "P1";
    streckeSetzen(1, clGray);
    streckenNamenSetzen(1, "P2", "P3");
    ausgabe(Z::zeichneR3Strecke, 1);
    const TPunktePaarR3& kuerzeste = s.strecke2R3;
    if (!geo().sindIdentisch(kuerzeste.punkt1, kuerzeste.punkt2)) {
        streckeSetzen(2, clSilver);
        streckenNamenSetzen(2, "P1", eckName(geo(), kuerzeste.punkt2, s.strecke1R3, "P2", "P3", "L"));
        ausgabe(Z::zeichneR3Strecke, 2);
    }
    ausgabe(Z::zeichneR3Punkt, 1);
    fenster().starte();
}

void TR3Tab::PunktGeradeR3Zeichnen()
{
    punktUndLinieZeichnen(Z::zeichneR3Gerade);
}

void TR3Tab::PunktHalbGeradeR3Zeichnen()
{
    punktUndLinieZeichnen(Z::zeichneR3HalbGerade1);
}

void TR3Tab::PunktEbeneR3Zeichnen()
{
    ausgabe(Z::zeichneR3Ebene, 1);
    punktOderLotZeichnen(clSilver, "L2");
    fenster().starte();
}

// ---- Segments ----

void TR3Tab::zweiStreckenR3Zeichnen()
{
    T3DGeometrie& s = szene();
    streckeSetzen(1, clMaroon);
    streckenNamenSetzen(1, "P1", "P2");
    streckeSetzen(2, clFuchsia);
    streckenNamenSetzen(2, "P3", "P4");
    ausgabe(Z::zeichneR3Strecke, 1);
    ausgabe(Z::zeichneR3Strecke, 2);
    if (methoden().schnittVorhanden) {
        punkteSetzen(1);
        // The common point carries the name of the end it coincides with.
        const TVektorR3& p = s.vektorR3Feld[0];
        s.farbPunkteR3Feld[0].punktname =
            eckName(geo(), p, s.strecke1R3, "P1", "P2", eckName(geo(), p, s.strecke2R3, "P3", "P4", "S"));
        s.farbPunkteR3Feld[0].farbe = clLime;
        ausgabe(Z::zeichneR3Punkt, 1);
    }
    fenster().starte();
}

void TR3Tab::StreckeEbeneR3Zeichnen()
{
    streckeSetzen(1, clFuchsia);
    streckenNamenSetzen(1, "P1", "P2");
    ausgabe(Z::zeichneR3Ebene, 1);
    ausgabe(Z::zeichneR3Strecke, 1);
    schnittpunktZeichnen();
    fenster().starte();
}

void TR3Tab::streckeHalbGeradeR3Zeichnen()
{
    streckeUndLinieZeichnen(Z::zeichneR3HalbGerade1);
}

void TR3Tab::streckeGeradeR3Zeichnen()
{
    streckeUndLinieZeichnen(Z::zeichneR3Gerade);
}

// ---- Lines, rays and planes ----

void TR3Tab::ZweiGeradenR3Zeichnen()
{
    T3DGeometrie& s = szene();
    QString legende = QStringLiteral("1. Gerade (fuchsia); 2. Gerade (hellgrün)");
    s.farbGeradenR3Feld[0].name = "g1";
    s.farbGeradenR3Feld[1].name = "g2";
    s.farbGeradenR3Feld[2].farbe = clTeal;
    s.farbGeradenR3Feld[3].farbe = clMaroon;
    ausgabe(Z::zeichneR3Gerade, 1);
    ausgabe(Z::zeichneR3Gerade, 2);
    if (schnittpunktZeichnen()) {
        // The legend names the bisectors only where they are drawn.
        if (RadioButtonR3WinkelhalbierendeZeichnen->isChecked()) {
            ausgabe(Z::zeichneR3Gerade, 3);
            ausgabe(Z::zeichneR3Gerade, 4);
            legende += QStringLiteral("; 1. Winkelhalbierende (blaugrün); 2. Winkelhalbierende (braun)");
        }
    } else if (!geo().sindIdentisch(s.strecke1R3.punkt1, s.strecke1R3.punkt2)) {
        // Parallel or skew lines: their shortest connection.
        streckeSetzen(1, clGray);
        streckenNamenSetzen(1, "L1", "L2");
        ausgabe(Z::zeichneR3Strecke, 1);
    }
    fenster().EditMeldung->setText(legende);
    fenster().starte();
}

void TR3Tab::zweiHalbGeradenR3Zeichnen()
{
    T3DGeometrie& s = szene();
    fenster().EditMeldung->setText(QStringLiteral("1. Halbgerade (fuchsia); 2. Halbgerade (hellgrün)"));
    s.farbGeradenR3Feld[0].name = "h1";
    s.farbGeradenR3Feld[1].name = "h2";
    schnittpunktZeichnen();
    ausgabe(Z::zeichneR3HalbGerade1);
    ausgabe(Z::zeichneR3Halbgerade2);
    fenster().starte();
}

void TR3Tab::halbgeradeGeradeR3Zeichnen()
{
    T3DGeometrie& s = szene();
    fenster().EditMeldung->setText(QStringLiteral("1. Halbgerade (fuchsia); 2. Gerade (hellgrün)"));
    s.farbGeradenR3Feld[0].name = "h1";
    s.farbGeradenR3Feld[1].name = "g1";
    schnittpunktZeichnen();
    ausgabe(Z::zeichneR3Gerade, 2);
    ausgabe(Z::zeichneR3HalbGerade1);
    fenster().starte();
}

void TR3Tab::GeradeEbeneR3Zeichnen()
{
    szene().farbGeradenR3Feld[0].farbe = clFuchsia;
    ausgabe(Z::zeichneR3Ebene, 1);
    ausgabe(Z::zeichneR3Gerade, 1);
    schnittpunktZeichnen();
    fenster().starte();
}

void TR3Tab::HalbGeradeEbeneR3Zeichnen()
{
    szene().farbGeradenR3Feld[0].farbe = clFuchsia;
    ausgabe(Z::zeichneR3Ebene, 1);
    schnittpunktZeichnen();
    ausgabe(Z::zeichneR3HalbGerade1);
    fenster().starte();
}
