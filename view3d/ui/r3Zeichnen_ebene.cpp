// The drawings of the plane tasks of the space tab: two and three planes,
// the trace points of a line and of a plane, the trace lines of a plane.
// Each names and colours what its task left in the 3D scene's slots,
// queues its draw commands in the output list and starts the 3D window.

#include "view3d/ui/r3Tab.h"

#include "core/listClss.h"
#include "space/vektorR3clss.h"
#include "view3d/ui/dreiDFormular.h"

#include <QRadioButton>

namespace {

using Z = TZeichnenR3;

} // namespace

void TR3Tab::spurPunkteGeradeR3Zeichnen()
{
    const int n = methoden().anzSpurPunkte;
    punkteSetzen(n);
    punktNamenSetzen(n, 'S');
    ausgabe(Z::zeichneR3Gerade, 1);
    for (int i = 1; i <= n; ++i)
        ausgabe(Z::zeichneR3Punkt, i);
    fenster().starte();
}

void TR3Tab::ZweiEbenenR3Zeichnen()
{
    T3DGeometrie& s = szene();
    const TR3Methoden& m = methoden();
    fenster().zweiEbenenFarbeAnzeigen();
    ausgabe(Z::zeichneR3Ebene, 1);
    if (m.schnittVorhanden) {
        ausgabe(Z::zeichneR3Ebene, 2);
        TGeradenDatenR3& g = s.farbGeradenR3Feld[0];
        g.farbe = clFuchsia;
        g.dicke = 3;
        ausgabe(Z::zeichneR3Gerade, 1);
        if (RadioButtonR3WinkelhalbierendeZeichnen->isChecked())
            ausgabe(Z::zeichneR3Ebene, 3);
    } else if (m.lotVorhanden) {
        // The common perpendicular of the parallel planes with its feet.
        s.vektorR3Feld[0] = s.strecke1R3.punkt1;
        s.vektorR3Feld[1] = s.strecke1R3.punkt2;
        punkteSetzen(2);
        streckeSetzen(1, clSilver);
        ausgabe(Z::zeichneR3Ebene, 2);
        ausgabe(Z::zeichneR3Strecke, 1);
        ausgabe(Z::zeichneR3Punkt, 1);
        ausgabe(Z::zeichneR3Punkt, 2);
    }
    fenster().starte();
}

void TR3Tab::DreiEbenenR3Zeichnen()
{
    T3DGeometrie& s = szene();
    const TR3Methoden& m = methoden();
    fenster().dreiEbenenFarbeAnzeigen();
    // The intersection lines that exist: lines 1 to n.
    int n = 3;
    while (n > 0 && geo().istNullVektor(s.farbGeradenR3Feld[static_cast<std::size_t>(n - 1)].gerade.richtungsVektor))
        --n;
    const TColor linienFarben[] = {clAqua, clPurple, clSilver};
    for (int k = 1; k <= n; ++k) {
        TGeradenDatenR3& g = s.farbGeradenR3Feld[static_cast<std::size_t>(k - 1)];
        g.farbe = linienFarben[k - 1];
        g.dicke = 2;
    }
    // Of coinciding planes only one is drawn.
    const TIndexMenge& menge = m.dreiEbenenInfo.identischMenge;
    const auto nur = [&menge](std::initializer_list<int> nummern) {
        TIndexMenge t;
        for (int i : nummern)
            t.set(static_cast<std::size_t>(i));
        return menge == t;
    };
    const auto ebenen = [&](bool alleDrei) {
        ausgabe(Z::zeichneR3Ebene, 1);
        if (nur({1, 2, 3}) && !alleDrei)
            return;
        if (!nur({1, 2}))
            ausgabe(Z::zeichneR3Ebene, 2);
        if (!nur({1, 3}) && !nur({2, 3}))
            ausgabe(Z::zeichneR3Ebene, 3);
    };
    const auto linien = [&] {
        for (int k = 1; k <= n; ++k)
            ausgabe(Z::zeichneR3Gerade, k);
    };
    if (!m.schnittVorhanden) {
        ebenen(false);
        linien();
    } else if (m.dreiEbenenInfo.gemeinsamerPunkt) {
        punkteSetzen(1);
        punktNamenSetzen(1, 'S');
        for (int k = 1; k <= 3; ++k)
            ausgabe(Z::zeichneR3Ebene, k);
        ausgabe(Z::zeichneR3Punkt, 1);
        linien();
    } else {
        // The planes share a line.
        TGeradenDatenR3& g = s.farbGeradenR3Feld[0];
        g.farbe = clFuchsia;
        g.dicke = 2;
        ebenen(true);
        ausgabe(Z::zeichneR3Gerade, 1);
    }
    fenster().starte();
}

void TR3Tab::SpurpunkteEbeneR3Zeichnen()
{
    T3DGeometrie& s = szene();
    const int n = methoden().anzSpurPunkte;
    const int punkte = n >= 1 && n <= 3 ? n : 0;
    punkteSetzen(punkte);
    punktNamenSetzen(punkte, 'S');
    // The red sides of the trace triangle, pen width 3.
    const auto seite = [this, &s](int k) {
        streckeSetzen(k, clRed);
        slot(s.farbStreckenR3Feld, k).dicke = 3;
    };
    seite(1);
    ausgabe(Z::zeichneR3Ebene, 1);
    switch (punkte) {
    case 1:
        ausgabe(Z::zeichneR3Punkt, 1);
        break;
    case 2:
        ausgabe(Z::zeichneR3Punkt, 1);
        ausgabe(Z::zeichneR3Punkt, 2);
        ausgabe(Z::zeichneR3Strecke, 1);
        break;
    case 3:
        // The trace triangle, each point followed by its side.
        seite(2);
        seite(3);
        for (int i = 1; i <= 3; ++i) {
            ausgabe(Z::zeichneR3Punkt, i);
            ausgabe(Z::zeichneR3Strecke, i);
        }
        break;
    default:
        // Any other count: the plane alone. The window is shown already and
        // must not keep the picture before.
        break;
    }
    fenster().starte();
}

void TR3Tab::SpurGeradenR3Zeichnen()
{
    T3DGeometrie& s = szene();
    const int m = methoden().anzSpurGeraden;
    // The colours the legend names; a lone trace in the y-z plane keeps its
    // brown as well.
    const TColor farben[] = {clRed, clFuchsia, clMaroon};
    for (std::size_t k = 0; k < 3; ++k) {
        s.farbGeradenR3Feld[k].farbe = farben[k];
        s.farbGeradenR3Feld[k].dicke = 3;
    }
    fenster().meldungSchreiben("Spurgerade mit x-y-Ebene (rot); mit x-z-Ebene (fuchsia); mit y-z-Ebene (braun)");
    ausgabe(Z::zeichneR3Ebene, 1);
    // The first m traces that exist (a missing one has the null direction).
    int gezeichnet = 0;
    if (m >= 1 && m <= 3)
        for (int k = 1; k <= 3 && gezeichnet < m; ++k)
            if (!geo().istNullVektor(s.farbGeradenR3Feld[static_cast<std::size_t>(k - 1)].gerade.richtungsVektor)) {
                ausgabe(Z::zeichneR3Gerade, k);
                ++gezeichnet;
            }
    // Any other count: the plane alone, as for the trace points.
    fenster().starte();
}
