// The special lines of triangles and quadrilaterals: each family into its
// fixed line slots of the drawing sheet, with its colour, and into the
// result grids of the figure box when its radio button is checked.

#include "plane/ui/r2Tab.h"

#include "linalg2d/vektorR2clss.h"
#include "plane/zeichenblatt.h"

#include <QRadioButton>

// Builds the special lines of triangles and quadrilaterals along one shared path. A builder asks
// the geometry object for its lines, pairs each with a 1-based slot number and passes them to this
// helper with one colour and one radio button. The helper converts each line to coordinate form
// and stores it with its colour in the sheet's line array. If the button is checked, the same
// lines also go to the result grids, by position in the list rather than by slot. Triangle and
// quadrilateral families share slots 1 to 8, so the builder that ran last decides what these hold.
void TR2Tab::figurenLinienSetzen(std::initializer_list<std::pair<int, TGeradeR2>> linien, TColor farbe,
                                 QRadioButton* ausgabe)
{
    TZeichenblatt& b = blatt();
    for (const auto& [slot, g] : linien) {
        // Slot numbers start at 1, so slot 17 is stored at index 16; a slot of 0 would turn into a
        // huge unsigned index.
        TGeradenDatenR2& d = b.geradenFeldR2[static_cast<std::size_t>(slot - 1)];
        d.gerade = geo().geradeR2ToGeradeInKoordinaten(g);
        // Only line and colour are replaced; other fields of the slot, such as art and p1, keep
        // what they held.
        d.farbe = farbe;
    }
    // The slots are filled before this return, so a drawing can show the lines even when their
    // numbers are not asked for.
    if (!ausgabe->isChecked())
        return;
    // Grids are counted from 0 in list order: the triangle sides in slots 17, 18 and 19 go to
    // grids 0, 1 and 2.
    int i = 0;
    for (const auto& linie : linien)
        geradenAusgabeR2(linie.second, StringGridR2VielecksLinie[i++]);
}

void TR2Tab::seitenErzeugen(const TDreieckR2& dreieck)
{
    TEuklidGeoR2& g = geo();
    const TVektorR2 &a = dreieck.punkt1, &b = dreieck.punkt2, &c = dreieck.punkt3;
    figurenLinienSetzen({{17, g.erzeugeGerade(a, b)}, {18, g.erzeugeGerade(b, c)}, {19, g.erzeugeGerade(a, c)}},
                        clLime, RadioButtonErgebnisSeiten);
}

void TR2Tab::seitenErzeugen(const TViereckR2& para)
{
    TEuklidGeoR2& g = geo();
    const TVektorR2 &a = para.punkt1, &b = para.punkt2, &c = para.punkt3, &d = para.punkt4;
    // The third side is built from d to c, so in a parallelogram it runs in the same direction as
    // the side from a to b.
    figurenLinienSetzen({{1, g.erzeugeGerade(a, b)},
                         {2, g.erzeugeGerade(b, c)},
                         {3, g.erzeugeGerade(d, c)},
                         {4, g.erzeugeGerade(a, d)}},
                        clLime, RadioButtonErgebnisSeitenVieleck);
}

void TR2Tab::mittelParallelenErzeugen(const TViereckR2& para)
{
    TEuklidGeoR2& g = geo();
    const TVektorR2 &a = para.punkt1, &b = para.punkt2, &c = para.punkt3, &d = para.punkt4;
    // The mid-parallel of AD and BC runs through the midpoint of AB along
    // AD, the one of AB and CD through the midpoint of BC along BA.
    const TGeradeR2 m1{g.erzeugeMitte(a, b), g.vektorDifferenz(d, a)};
    // With a=(0,0), b=(4,0), c=(5,2), d=(1,2), m1 starts at (2,0) along (1,2) and m2 at (4.5,1)
    // along (-4,0). This needs opposite sides to be parallel; otherwise each line would follow
    // just one side of its pair.
    const TGeradeR2 m2{g.erzeugeMitte(b, c), g.vektorDifferenz(a, b)};
    figurenLinienSetzen({{5, m1}, {6, m2}}, clGreen, RadioButtonErgebnisMittelparallelenVieleck);
}

void TR2Tab::diagonalenErzeugen(const TViereckR2& para)
{
    TEuklidGeoR2& g = geo();
    figurenLinienSetzen({{7, g.erzeugeGerade(para.punkt1, para.punkt3)}, {8, g.erzeugeGerade(para.punkt2, para.punkt4)}},
                        clFuchsia, RadioButtonErgebnisDiagonalenVieleck);
}

void TR2Tab::seitenHalbierendeErzeugen(const TDreieckR2& dreieck)
{
    TEuklidGeoR2& g = geo();
    const TVektorR2 &a = dreieck.punkt1, &b = dreieck.punkt2, &c = dreieck.punkt3;
    // Each call takes a side and the corner opposite to it, so slot k belongs to corner k.
    figurenLinienSetzen({{1, g.seitenHalbierende({b, c}, a)},
                         {2, g.seitenHalbierende({c, a}, b)},
                         {3, g.seitenHalbierende({a, b}, c)}},
                        clBlack, RadioButtonErgebnisSeitenhalbierenden);
}

void TR2Tab::mittelSenkrechteErzeugen(const TDreieckR2& dreieck)
{
    TEuklidGeoR2& g = geo();
    const TVektorR2 &a = dreieck.punkt1, &b = dreieck.punkt2, &c = dreieck.punkt3;
    figurenLinienSetzen({{4, g.erzeugeMittelSenkrechte(TPunktePaarR2{b, c})},
                         {5, g.erzeugeMittelSenkrechte(TPunktePaarR2{c, a})},
                         {6, g.erzeugeMittelSenkrechte(TPunktePaarR2{a, b})}},
                        clOlive, RadioButtonErgebnisMittelsenkrechten);
}

void TR2Tab::winkelHalbierendeErzeugen(const TDreieckR2& dreieck)
{
    TEuklidGeoR2& g = geo();
    figurenLinienSetzen({{7, g.winkelHalbierendeInnen1(dreieck)},
                         {8, g.winkelHalbierendeInnen2(dreieck)},
                         {9, g.winkelHalbierendeInnen3(dreieck)}},
                        clFuchsia, RadioButtonErgebnisWinkelhalbierendeInnen);
    // A call carries a single colour and button, so the outer bisectors need their own. Their
    // slots do not follow on from 7 to 9, because 10 to 22 belong to other families.
    figurenLinienSetzen({{23, g.winkelHalbierendeAussen1(dreieck)},
                         {24, g.winkelHalbierendeAussen2(dreieck)},
                         {25, g.winkelHalbierendeAussen3(dreieck)}},
                        clLime, RadioButtonErgebnisWinkelhalbierendeAussen);
}

void TR2Tab::hoehenLinienErzeugen(const TDreieckR2& dreieck)
{
    TEuklidGeoR2& g = geo();
    const TVektorR2 &a = dreieck.punkt1, &b = dreieck.punkt2, &c = dreieck.punkt3;
    figurenLinienSetzen({{10, g.hoehenLinie({b, c}, a)}, {11, g.hoehenLinie({a, c}, b)}, {12, g.hoehenLinie({a, b}, c)}},
                        clMaroon, RadioButtonErgebnisHoehenlinien);
}

void TR2Tab::eulerGeradeErzeugen(const TDreieckR2& dreieck)
{
    figurenLinienSetzen({{13, geo().eulerGerade(dreieck)}}, clTeal, RadioButtonErgebnisEulergerade);
}

void TR2Tab::gergonneGeradenErzeugen(const TDreieckR2& dreieck)
{
    TEuklidGeoR2& g = geo();
    figurenLinienSetzen({{14, g.gergonneLinie(dreieck, 1)}, {15, g.gergonneLinie(dreieck, 2)}, {16, g.gergonneLinie(dreieck, 3)}},
                        clGray, RadioButtonErgebnisGergonneGeraden);
}

void TR2Tab::fermatGeradenSetzen(const TGeradeR2& g1, const TGeradeR2& g2, const TGeradeR2& g3)
{
    // The three lines arrive ready-made from the caller; here they are only stored and, if wanted,
    // listed.
    figurenLinienSetzen({{20, g1}, {21, g2}, {22, g3}}, clLime, RadioButtonErgebnisSimsonGeraden);
}
