// The drawings of the vector tasks: the given vectors as arrows from the
// origin, with the parallelepiped they span, the plane or line through the
// origin that dependent vectors span, or a normal vector standing on its
// plane.

#include "view3d/ui/r3Tab.h"

#include "core/listClss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <string>
#include <vector>

namespace {
using Z = TZeichnenR3;
using L = TLageVektoren;
} // namespace

void TR3Tab::vektorPfeileZeichnen(int anzahl, TColor letzte, bool aufgespannt)
{
    T3DGeometrie& s = szene();
    std::vector<int> pfeile;
    for (int i = 1; i <= anzahl; ++i) {
        pfeilSetzen(i, i == anzahl ? letzte : clRed);
        slot(s.farbPfeilR3Feld, i).name = "v" + std::to_string(i);
        pfeile.push_back(i);
    }
    if (aufgespannt) {
        switch (methoden().lageVektoren) {
        case L::spannenEbeneAuf:
            ausgabe(Z::zeichneR3Ebene, 1);
            break;
        case L::spannenGeradeAuf:
            s.farbGeradenR3Feld[0].farbe = clFuchsia;
            s.farbGeradenR3Feld[0].dicke = 1;
            ausgabe(Z::zeichneR3Gerade, 1);
            break;
        case L::spannenNullpunktAuf:
            // Only null vectors: v1 stands for all of them, v4 for itself.
            pfeile = anzahl == 4 ? std::vector<int>{1, 4} : std::vector<int>{1};
            break;
        case L::spannenRaumauf:
            break;
        }
    }
    for (int i : pfeile)
        ausgabe(Z::zeichneR3Pfeil, i);
    fenster().starte();
}

void TR3Tab::VektorenR3Zeichnen()
{
    vektorPfeileZeichnen(2, clRed, false);
}

void TR3Tab::VektorProduktR3Zeichnen()
{
    vektorPfeileZeichnen(3, clLime, false);
}

void TR3Tab::SpatproduktR3Zeichnen()
{
    // Dependent vectors span no parallelepiped; the task left it empty.
    if (!szene().rinne1.grundFlaeche.empty())
        ausgabe(Z::zeichneR3Rinne);
    vektorPfeileZeichnen(3, clRed, false);
}

void TR3Tab::LinearKombinationDreiR3Zeichnen()
{
    vektorPfeileZeichnen(3, clRed, true);
}

void TR3Tab::LinearKombinationVierR3Zeichnen()
{
    vektorPfeileZeichnen(4, clLime, true);
}

void TR3Tab::normalenVektorR3Zeichnen()
{
    pfeilSetzen(1, clRed);
    szene().farbPfeilR3Feld[0].dicke = 3;
    ausgabe(Z::zeichneR3Ebene, 1);
    ausgabe(Z::zeichneR3Pfeil, 1);
    fenster().starte();
}
