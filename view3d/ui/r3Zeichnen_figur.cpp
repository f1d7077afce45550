// The drawings of the triangle and quadrilateral reports: the labelled
// figure, then the circles, lines and points the user ticks under
// "Zeichnen Auswahl" (for a quadrilateral only those it has).

#include "view3d/ui/r3Tab.h"

#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <QCheckBox>

#include <array>
#include <initializer_list>
#include <vector>

namespace {

using Z = TZeichnenR3;

// One choice: its circle (1 or 2, queued at once), or its three (two) line
// slots from ersteGerade on, or its point, in the colour given.
struct TZeichenWahl {
    bool gewaehlt;
    int kreis;
    int ersteGerade;
    int anzahlGeraden;
    int punkt;
    TColor farbe;
};

// Queues the circles of the choices in their order, then the selected line
// slots in ascending order, then the selected points; colours them.
void wahlZeichnen(T3DGeometrie& s, TListe& ausgabe, std::initializer_list<TZeichenWahl> wahl)
{
    std::array<bool, 12> geraden{};
    std::vector<int> punkte;
    for (const TZeichenWahl& w : wahl) {
        if (!w.gewaehlt)
            continue;
        if (w.kreis != 0) {
            ausgabe.insertLast(new TAuswahl(w.kreis == 1 ? Z::zeichneR3Kreis1 : Z::zeichneR3Kreis2, 0));
            (w.kreis == 1 ? s.kreis1DatenR3 : s.kreis2DatenR3).farbe = w.farbe;
        }
        for (int k = w.ersteGerade; k < w.ersteGerade + w.anzahlGeraden; ++k) {
            geraden.at(static_cast<std::size_t>(k - 1)) = true;
            slot(s.farbGeradenR3Feld, k).farbe = w.farbe;
        }
        if (w.punkt != 0)
            punkte.push_back(w.punkt);
    }
    for (std::size_t k = 0; k < geraden.size(); ++k)
        if (geraden[k])
            ausgabe.insertLast(new TAuswahl(Z::zeichneR3Gerade, static_cast<int>(k) + 1));
    for (int p : punkte)
        ausgabe.insertLast(new TAuswahl(Z::zeichneR3Punkt, p));
}

} // namespace

void TR3Tab::DreieckR3Zeichnen()
{
    // The centroid and the orthocentre, unnamed.
    punktSetzen(6, clTeal);
    punktSetzen(7, clFuchsia);
    ausgabe(Z::zeichneR3PolygonMitBezeichnung, 1);
    const auto an = [](const QCheckBox* c) { return c->isChecked(); };
    wahlZeichnen(szene(), fenster().ausgabeListe,
                 {{an(CheckBoxR3Umkreis), 1, 0, 0, 0, r3Tab::kreisGruen},
                  {an(CheckBoxR3Mittelsenkrechte), 0, 7, 3, 0, r3Tab::kreisGruen},
                  {an(CheckBoxR3Inkreis), 2, 0, 0, 0, clAqua},
                  {an(CheckBoxR3Winkelhalbierende), 0, 1, 3, 0, clAqua},
                  {an(CheckBoxR3Schwerpunkt), 0, 0, 0, 6, clTeal},
                  {an(CheckBoxR3Seitenhalbierende), 0, 4, 3, 0, clTeal},
                  {an(CheckBoxR3HoehenSchnittpunkt), 0, 0, 0, 7, clFuchsia},
                  {an(CheckBoxR3Hoehenlinien), 0, 10, 3, 0, clFuchsia}});
    fenster().starte();
}

void TR3Tab::ViereckR3Zeichnen()
{
    const TR3Methoden& m = methoden();
    ausgabe(Z::zeichneR3PolygonMitBezeichnung, 1);
    wahlZeichnen(szene(), fenster().ausgabeListe,
                 {{CheckBoxR3ViereckDiagonalen->isChecked() && m.diagonalenVorhanden, 0, 1, 2, 0, clTeal},
                  {CheckBoxR3ViereckUmkreis->isChecked() && m.umkreisVorhanden, 1, 0, 0, 0, r3Tab::kreisGruen},
                  {CheckBoxR3ViereckInkreis->isChecked() && m.inkreisVorhanden, 2, 0, 0, 0, clAqua},
                  {CheckBoxR3ViereckMittelparallelen->isChecked() && m.mittellinieVorhanden, 0, 3, 2, 0, clFuchsia}});
    fenster().starte();
}
