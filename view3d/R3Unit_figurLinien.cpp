// The auxiliary lines of the triangle and quadrilateral reports, written
// into the line slots of the scene for their drawing.

#include "view3d/R3Unit.h"

#include "view3d/dreiDGeometrie.h"

namespace {

// Computes the special lines of a triangle or quadrilateral on the passed engine and stores each,
// as point and direction, in a fixed slot of the scene through this one helper, which replaces
// only the slot's gerade. The four triangle methods fill separate slots from 1 to 12 and can run
// in any order. The two quadrilateral methods use 1 to 4 and so overwrite triangle lines held
// there.
void geradeSetzen(T3DGeometrie& szene, int nummer, const TGeradeR3& g)
{
    slot(szene.farbGeradenR3Feld, nummer).gerade = g;
}

} // namespace

void TR3Methoden::winkelHalbierendeErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TDreieckR3& d) const
{
    // At each vertex the bisector of the two sides that meet there.
    const TVektorR3* ecke[3][3] = {{&d.punkt1, &d.punkt2, &d.punkt3},
                                   {&d.punkt2, &d.punkt1, &d.punkt3},
                                   {&d.punkt3, &d.punkt1, &d.punkt2}};
    for (int k = 0; k < 3; ++k) {
        const TVektorR3& p = *ecke[k][0];
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        // Both directions lead away from the vertex; with one reversed they would enclose the
        // supplementary angle. lage is passed because the call takes it, and its value is not read
        // afterwards.
        geradeSetzen(szene, k + 1,
                     geo.winkelHalbierende1({p, geo.vektorDifferenz(*ecke[k][1], p)},
                                            {p, geo.vektorDifferenz(*ecke[k][2], p)}, lage));
    }
}

void TR3Methoden::seitenHalbierendeErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TDreieckR3& d) const
{
    // The side opposite the vertex comes first, then the vertex itself.
    geradeSetzen(szene, 4, geo.seitenHalbierende({d.punkt2, d.punkt3}, d.punkt1));
    geradeSetzen(szene, 5, geo.seitenHalbierende({d.punkt3, d.punkt1}, d.punkt2));
    geradeSetzen(szene, 6, geo.seitenHalbierende({d.punkt1, d.punkt2}, d.punkt3));
}

void TR3Methoden::mittelSenkrechteErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TDreieckR3& d) const
{
    // In space a segment has infinitely many perpendicular bisectors; the third vertex settles the
    // plane.
    geradeSetzen(szene, 7, geo.erzeugeMittelSenkrechte(d.punkt2, d.punkt3, d.punkt1));
    geradeSetzen(szene, 8, geo.erzeugeMittelSenkrechte(d.punkt1, d.punkt3, d.punkt2));
    geradeSetzen(szene, 9, geo.erzeugeMittelSenkrechte(d.punkt1, d.punkt2, d.punkt3));
}

void TR3Methoden::hoehenLinienErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TDreieckR3& d) const
{
    geradeSetzen(szene, 10, geo.hoehenLinie({d.punkt2, d.punkt3}, d.punkt1));
    geradeSetzen(szene, 11, geo.hoehenLinie({d.punkt1, d.punkt3}, d.punkt2));
    geradeSetzen(szene, 12, geo.hoehenLinie({d.punkt1, d.punkt2}, d.punkt3));
}

void TR3Methoden::diagonalenErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TViereckR3& v) const
{
    // Relies on the vertices going round the figure in order; otherwise these would be sides.
    geradeSetzen(szene, 1, {v.punkt1, geo.vektorDifferenz(v.punkt3, v.punkt1)});
    geradeSetzen(szene, 2, {v.punkt2, geo.vektorDifferenz(v.punkt4, v.punkt2)});
}

void TR3Methoden::mittelParallelenErzeugen(T3DGeometrie& szene, TEuklidGeoR3& geo, const TViereckR3& v) const
{
    geradeSetzen(szene, 3, {geo.erzeugeMitte(v.punkt1, v.punkt2), geo.vektorDifferenz(v.punkt4, v.punkt1)});
    geradeSetzen(szene, 4, {geo.erzeugeMitte(v.punkt2, v.punkt3), geo.vektorDifferenz(v.punkt2, v.punkt1)});
}
