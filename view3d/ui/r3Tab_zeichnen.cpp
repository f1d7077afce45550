// The drawings of the described objects of the space tab and the plane
// demonstration: each names and colours what its task left in the 3D
// scene's slots, queues the draw commands (results in the output list, the
// given objects in the input list) and starts the 3D window.

#include "view3d/ui/r3Tab.h"

#include "core/Utils.h"
#include "core/listClss.h"
#include "space/vektorR3clss.h"
#include "view3d/ui/dreiDFormular.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollBar>

#include <cmath>

namespace {
using Z = TZeichnenR3;
}

// ---- Slot helpers ----

void TR3Tab::punkteSetzen(int anzahl)
{
    // The first four points come out red and later ones lime; a count of 0 leaves the slots
    // untouched.
    for (int i = 1; i <= anzahl; ++i)
        punktSetzen(i, i <= 4 ? clRed : clLime);
}

// Fills the whole point slot from the work point of the same number in vektorR3Feld, so that work
// point must be ready beforehand. The name is emptied here, which is why names are set only
// afterwards.
void TR3Tab::punktSetzen(int nummer, TColor farbe)
{
    T3DGeometrie& s = szene();
    slot(s.farbPunkteR3Feld, nummer) = {slot(s.vektorR3Feld, nummer), std::string(), farbe};
}

// A single point bears the bare letter, several are numbered: (1, 'P') gives "P", (3, 'P') gives
// "P1", "P2", "P3". Call it after punkteSetzen, which would wipe the names again.
void TR3Tab::punktNamenSetzen(int anzahl, char buchstabe)
{
    T3DGeometrie& s = szene();
    for (int i = 1; i <= anzahl; ++i)
        slot(s.farbPunkteR3Feld, i).punktname =
            anzahl == 1 ? std::string(1, buchstabe) : std::string(1, buchstabe) + std::to_string(i);
}

// Arrow slot nummer takes its ends from the segment of the same number. The number indexes the
// local table unchecked, so it must lie between 1 and 4.
void TR3Tab::pfeilSetzen(int nummer, TColor farbe)
{
    T3DGeometrie& s = szene();
    const TPunktePaarR3* strecken[] = {&s.strecke1R3, &s.strecke2R3, &s.strecke3R3, &s.strecke4R3};
    TFarbPfeilR3& p = slot(s.farbPfeilR3Feld, nummer);
    p.pfeil = *strecken[nummer - 1];
    p.name.clear();
    p.farbe = farbe;
}

// As pfeilSetzen, but for segments 1 to 3 only. Both end names are emptied, so streckenNamenSetzen
// has to follow; the pen width dicke keeps its former value.
void TR3Tab::streckeSetzen(int nummer, TColor farbe)
{
    T3DGeometrie& s = szene();
    const TPunktePaarR3* strecken[] = {&s.strecke1R3, &s.strecke2R3, &s.strecke3R3};
    TFarbStreckeR3& z = slot(s.farbStreckenR3Feld, nummer);
    z.strecke = *strecken[nummer - 1];
    z.name1.clear();
    z.name2.clear();
    z.farbe = farbe;
}

void TR3Tab::streckenNamenSetzen(int nummer, const std::string& name1, const std::string& name2)
{
    TFarbStreckeR3& z = slot(szene().farbStreckenR3Feld, nummer);
    z.name1 = name1;
    z.name2 = name2;
}

void TR3Tab::gitterZeigen()
{
    fenster().GroupBoxGitterlinien->setVisible(true);
}

// Appends one command, so the list keeps the order of the calls. The new object is handed over as
// a raw pointer and is not kept or deleted here; nummer picks the slot, counted from 1.
void TR3Tab::ausgabe(TZeichnenR3 art, int nummer)
{
    fenster().ausgabeListe.insertLast(new TAuswahl(art, nummer));
}

void TR3Tab::eingabe(TZeichnenR3 art, int nummer)
{
    fenster().eingabeListe.insertLast(new TAuswahl(art, nummer));
}

// ---- The described objects ----

void TR3Tab::ebeneAngabeR3Zeichnen()
{
    ausgabe(Z::zeichneR3Ebene, 1);
    fenster().starte();
}

void TR3Tab::ebeneDurchZweiGeradenAngabeR3Zeichnen()
{
    T3DGeometrie& s = szene();
    // Array index 0 is line number 1 in the draw commands, index 1 is number 2.
    s.farbGeradenR3Feld[0].name = "g1";
    s.farbGeradenR3Feld[1].name = "g2";
    punkteSetzen(1);
    ausgabe(Z::zeichneR3Ebene, 1);
    eingabe(Z::zeichneR3Gerade, 1);
    eingabe(Z::zeichneR3Gerade, 2);
    // Point slot 1 is filled in any case, but it is queued only when the task reported an
    // intersection; otherwise its work point is no common point of the lines.
    if (methoden().schnittVorhanden)
        eingabe(Z::zeichneR3Punkt, 1);
    fenster().starte();
}

void TR3Tab::ebeneDurchPunktGeradeAngabeR3Zeichnen()
{
    punkteSetzen(1);
    punktNamenSetzen(1, 'P');
    ausgabe(Z::zeichneR3Ebene, 1);
    eingabe(Z::zeichneR3Gerade, 1);
    eingabe(Z::zeichneR3Punkt, 1);
    fenster().starte();
}

void TR3Tab::geradeAngabeR3Zeichnen()
{
    szene().farbGeradenR3Feld[0].dicke = 1;
    ausgabe(Z::zeichneR3Gerade, 1);
    fenster().starte();
}

void TR3Tab::kreisAngabeR3Zeichnen()
{
    ausgabe(Z::zeichneR3Kreis1);
    fenster().starte();
}

void TR3Tab::nEckAngabeR3Zeichnen()
{
    ausgabe(Z::zeichneR3Neck);
    // Circle slot 1 serves the circumscribed circle and slot 2 the inscribed one; each is queued
    // only when ticked.
    if (CheckBoxR3NeckUmkreis->isChecked())
        ausgabe(Z::zeichneR3Kreis1);
    if (CheckBoxR3NeckInkreis->isChecked())
        ausgabe(Z::zeichneR3Kreis2);
    fenster().starte();
}

void TR3Tab::platonischAngabeR3Zeichnen()
{
    const bool aussen = CheckBoxPlatonischUmkugel->isChecked();
    const bool innen = CheckBoxPlatonischInKugel->isChecked();
    // The grid line controls are shown only if at least one sphere accompanies the solid.
    if (aussen || innen)
        gitterZeigen();
    ausgabe(Z::zeichneR3Platon);
    if (aussen)
        ausgabe(Z::zeichneR3Kugel, 1);
    if (innen)
        ausgabe(Z::zeichneR3Kugel, 2);
    fenster().starte();
}

void TR3Tab::kugelAngabeR3Zeichnen()
{
    gitterZeigen();
    ausgabe(Z::zeichneR3Kugel, 1);
    fenster().starte();
}

void TR3Tab::kugelSegmentAngabeR3Zeichnen()
{
    gitterZeigen();
    ausgabe(Z::zeichneR3KugelSegment);
    fenster().starte();
}

void TR3Tab::kugelSektorAngabeR3Zeichnen()
{
    gitterZeigen();
    ausgabe(Z::zeichneR3KugelSektor);
    fenster().starte();
}

void TR3Tab::kugelZoneAngabeR3Zeichnen()
{
    gitterZeigen();
    ausgabe(Z::zeichneR3KugelZone);
    fenster().starte();
}

void TR3Tab::tangentialPolarEbeneR3Zeichnen()
{
    gitterZeigen();
    punkteSetzen(1);
    punktNamenSetzen(1, 'P');
    // Circle 1 is drawn with the plane, the point and the sphere, and gets a heavier pen here. The
    // tangent plane drawing below does without it.
    szene().kreis1DatenR3.dicke = 3;
    ausgabe(Z::zeichneR3Ebene, 1);
    ausgabe(Z::zeichneR3Punkt, 1);
    ausgabe(Z::zeichneR3Kugel, 1);
    ausgabe(Z::zeichneR3Kreis1);
    fenster().starte();
}

void TR3Tab::tangentialEbeneR3Zeichnen()
{
    gitterZeigen();
    punkteSetzen(1);
    punktNamenSetzen(1, 'P');
    ausgabe(Z::zeichneR3Ebene, 1);
    ausgabe(Z::zeichneR3Punkt, 1);
    ausgabe(Z::zeichneR3Kugel, 1);
    fenster().starte();
}

void TR3Tab::kegelAngabeR3Zeichnen()
{
    gitterZeigen();
    punkteSetzen(1);
    punktNamenSetzen(1, 'P');
    ausgabe(Z::zeichneR3Kegel);
    ausgabe(Z::zeichneR3Kreis1);
    eingabe(Z::zeichneR3Punkt, 1);
    fenster().starte();
}

// Differs from the cone only in the draw command: the frustum uses zeichneR3Roehre, as the
// cylinder does.
void TR3Tab::kegelStumpfAngabeR3Zeichnen()
{
    gitterZeigen();
    punkteSetzen(1);
    punktNamenSetzen(1, 'P');
    ausgabe(Z::zeichneR3Roehre);
    ausgabe(Z::zeichneR3Kreis1);
    eingabe(Z::zeichneR3Punkt, 1);
    fenster().starte();
}

void TR3Tab::zylinderAngabeR3Zeichnen()
{
    gitterZeigen();
    // The given object is an arrow taken from segment 1, where the cone and its frustum show a
    // point P.
    pfeilSetzen(1, clRed);
    ausgabe(Z::zeichneR3Roehre);
    ausgabe(Z::zeichneR3Kreis1);
    eingabe(Z::zeichneR3Pfeil, 1);
    fenster().starte();
}

void TR3Tab::prismaDreieckAngabeR3Zeichnen()
{
    // The three corners come from work points 1 to 3 and the arrow from segment 1, so the task
    // must leave both kinds filled.
    punkteSetzen(3);
    punktNamenSetzen(3, 'P');
    pfeilSetzen(1, clRed);
    ausgabe(Z::zeichneR3Rinne);
    for (int i = 1; i <= 3; ++i)
        eingabe(Z::zeichneR3Punkt, i);
    eingabe(Z::zeichneR3Pfeil, 1);
    fenster().starte();
}

void TR3Tab::prismaDreieckSpannAngabeR3Zeichnen()
{
    // The called method also starts the window, so nothing may be queued after it.
    prismaParallelogrammAngabeR3Zeichnen();
}

void TR3Tab::prismaParallelogrammAngabeR3Zeichnen()
{
    // Uses all four segments, the most pfeilSetzen can take.
    for (int i = 1; i <= 4; ++i)
        pfeilSetzen(i, clRed);
    ausgabe(Z::zeichneR3Rinne);
    for (int i = 1; i <= 4; ++i)
        eingabe(Z::zeichneR3Pfeil, i);
    fenster().starte();
}

void TR3Tab::pyramideDreieckAngabeR3Zeichnen()
{
    // Four corners stay within the red range of punkteSetzen and are named "P1" to "P4".
    punkteSetzen(4);
    punktNamenSetzen(4, 'P');
    ausgabe(Z::zeichneR3Pyramide);
    for (int i = 1; i <= 4; ++i)
        eingabe(Z::zeichneR3Punkt, i);
    fenster().starte();
}

void TR3Tab::pyramideDreieckSpannAngabeR3Zeichnen()
{
    pyramideParallelogrammAngabeR3Zeichnen();
}

void TR3Tab::pyramideParallelogrammAngabeR3Zeichnen()
{
    // One point P and three arrows describe this solid, against four arrows for the prism.
    punkteSetzen(1);
    punktNamenSetzen(1, 'P');
    for (int i = 1; i <= 3; ++i)
        pfeilSetzen(i, clRed);
    ausgabe(Z::zeichneR3Pyramide);
    for (int i = 1; i <= 3; ++i)
        eingabe(Z::zeichneR3Pfeil, i);
    eingabe(Z::zeichneR3Punkt, 1);
    fenster().starte();
}

void TR3Tab::pyramidenStumpfDreieckAngabeR3Zeichnen()
{
    punkteSetzen(4);
    punktNamenSetzen(4, 'P');
    // The frustum of a pyramid is drawn by the same command as the prisms.
    ausgabe(Z::zeichneR3Rinne);
    for (int i = 1; i <= 4; ++i)
        eingabe(Z::zeichneR3Punkt, i);
    fenster().starte();
}

void TR3Tab::pyramidenStumpfDreieckSpannAngabeR3Zeichnen()
{
    pyramidenStumpfParallelogrammAngabeR3Zeichnen();
}

void TR3Tab::pyramidenStumpfParallelogrammAngabeR3Zeichnen()
{
    punkteSetzen(1);
    punktNamenSetzen(1, 'P');
    for (int i = 1; i <= 3; ++i)
        pfeilSetzen(i, clRed);
    ausgabe(Z::zeichneR3Rinne);
    eingabe(Z::zeichneR3Punkt, 1);
    for (int i = 1; i <= 3; ++i)
        eingabe(Z::zeichneR3Pfeil, i);
    fenster().starte();
}

// ---- The plane demonstration ----

void TR3Tab::ebenenBewegungzeichnen()
{
    TForm3D& f = fenster();
    T3DGeometrie& s = szene();
    f.GroupBoxEbene->setVisible(true);
    s.demoEbene = {0, 1, -5, 5};
    // Repeats the four values of demoEbene in the order a, b, c, d, so that fields and scroll bars
    // can be filled in one loop; change both lines together.
    const long double koeffizient[] = {0, 1, -5, 5};
    QLineEdit* felder[] = {f.EditA, f.EditB, f.EditC, f.EditD};
    QScrollBar* balken[] = {f.ScrollBarA, f.ScrollBarB, f.ScrollBarC, f.ScrollBarD};
    for (int i = 0; i < 4; ++i) {
        felder[i]->setText(QString::fromStdString(floatToDezimalStr(koeffizient[i])));
        // Bars a, b and c count tenths, so 200 means 20 and all four coefficients run from -20 to
        // 20. With the start values, c = -5 puts its bar at -50 and d = 5 puts its bar at 5.
        const int grenze = i < 3 ? 200 : 20;
        // The range has to come before the value: Qt clamps a value to the current range, and a
        // new bar's 0 to 99 would turn -50 into 0.
        balken[i]->setMinimum(-grenze);
        balken[i]->setMaximum(grenze);
        // A step of 0,1 for a, b, c and of 1 for d; the window's scroll
        // handler takes the plane from there.
        balken[i]->setValue(static_cast<int>(std::lround(i < 3 ? koeffizient[i] * 10 : koeffizient[i])));
    }
    TEuklidGeoR3& geo = *s.euklidGeoR3;
    // Counted before the conversion and passed to deleteAllN after it, so the number refers to the
    // list without anything the conversion adds.
    const auto zeilen = geo.geoListe.count();
    // Plane slot 0 is the plane queued below as number 1; it receives demoEbene converted from its
    // coordinate form.
    s.ebenenDatenR3Feld[0].e = geo.ebeneInKoordinatenToEbeneR3(s.demoEbene);
    geo.geoListe.deleteAllN(zeilen);
    ausgabe(Z::zeichneR3Ebene, 1);
    f.starte();
}
