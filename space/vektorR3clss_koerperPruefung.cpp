// TEuklidGeoR3: validators of cone frusta, cylinders, base polygons,
// prisms, pyramid frusta and pyramids, the routines on base polygons, and
// the tests whether a solid is right. None of them leaves text.

#include "space/vektorR3clss.h"

// ---- validators ------------------------------------------------------------------------

bool TEuklidGeoR3::istKegelStumpf(const TKegelStumpf& kegelStumpf)
{
    return ohneText([&] {
        // Both circles must be valid by themselves before the position test below uses their plane
        // and centre.
        if (!istKreis(kegelStumpf.grundkreis) || !istKreis(kegelStumpf.deckkreis))
            return false;
        // A top centre in the base plane would mean height 0, so such a pair of circles is
        // rejected with error 25.
        if (lagePunktEbene(kegelStumpf.deckkreis.mittelpunkt, kegelStumpf.grundkreis.ebene) ==
            TPunktLage::liegtAuf) {
            fehlerAnzeigen(25);
            return false;
        }
        return true;
    });
}

// A cylinder is checked as a frustum with one more condition, equal radii. What passes here
// therefore passes istKegelStumpf as well.
bool TEuklidGeoR3::istZylinder(const TZylinder& zylinder)
{
    return ohneText([&] {
        if (!istKegelStumpf({zylinder.grundkreis, zylinder.deckkreis}))
            return false;
        // Equal areas are equal radii.
        if (vergleicheZahlen(zylinder.grundkreis.radius, zylinder.deckkreis.radius) != 0) {
            fehlerAnzeigen(26);
            return false;
        }
        return true;
    });
}

bool TEuklidGeoR3::istGrundflaeche(const TVektorR3Feld& feld)
{
    // Only triangles and quadrilaterals are accepted. The count is tested first because the code
    // below reads feld[0] to feld[2] directly.
    if (feld.size() != 3 && feld.size() != 4) {
        fehlerAnzeigen(22);
        return false;
    }
    return ohneText([&] {
        // Vertices on one line span no plane and are rejected with error 23.
        if (!istEbene(erzeugeEbene(feld[0], feld[1], feld[2]))) {
            fehlerAnzeigen(23);
            return false;
        }
        // Four vertices must form a parallelogram: P0-P1 has to equal P3-P2. The unit square
        // (0,0,0), (1,0,0), (1,1,0), (0,1,0) gives (-1,0,0) twice. This also puts the fourth
        // vertex in the plane of the others.
        if (feld.size() == 4 &&
            !sindIdentisch(vektorDifferenz(feld[0], feld[1]), vektorDifferenz(feld[3], feld[2]))) {
            fehlerAnzeigen(24);
            return false;
        }
        return true;
    });
}

// Reads a vertex without a range error; an index past the end yields a default vector, so the
// measures can run on short or empty polygons.
TVektorR3 TEuklidGeoR3::ecke(const TVektorR3Feld& feld, std::size_t i)
{
    return i < feld.size() ? feld[i] : TVektorR3{};
}

long double TEuklidGeoR3::abstandZurGrundebene(const TVektorR3Feld& grund, const TVektorR3& p)
{
    // The first three vertices fix the plane. Callers take the absolute value themselves.
    return abstandPunktEbene(p, erzeugeEbene(ecke(grund, 0), ecke(grund, 1), ecke(grund, 2)));
}

bool TEuklidGeoR3::inGrundebene(const TVektorR3Feld& grund, const TVektorR3& p)
{
    return ohneText([&] {
        return lagePunktEbene(p, erzeugeEbene(ecke(grund, 0), ecke(grund, 1), ecke(grund, 2))) ==
               TPunktLage::liegtAuf;
    });
}

// The cross product of the two edges leaving vertex 0. Its length is twice the area of that
// triangle and not 1, and it is the null vector if the three vertices lie on one line.
TVektorR3 TEuklidGeoR3::grundNormale(const TVektorR3Feld& grund) const
{
    const TVektorR3 a = ecke(grund, 0);
    return vektorProdukt(vektorDifferenz(ecke(grund, 1), a), vektorDifferenz(ecke(grund, 2), a));
}

bool TEuklidGeoR3::istPrisma(const TPrisma& prisma)
{
    // Comes first because the vertices of base and top are paired by index.
    if (prisma.grundFlaeche.size() != prisma.deckFlaeche.size()) {
        fehlerAnzeigen(19);
        return false;
    }
    return ohneText([&] {
        if (!istGrundflaeche(prisma.grundFlaeche) || !istGrundflaeche(prisma.deckFlaeche))
            return false;
        // deckFlaeche[0] exists here, since istGrundflaeche has accepted the top with 3 or 4
        // vertices. A top vertex in the base plane would give height 0.
        if (inGrundebene(prisma.grundFlaeche, prisma.deckFlaeche[0])) {
            fehlerAnzeigen(25);
            return false;
        }
        return true;
    });
}

bool TEuklidGeoR3::istPyramidenStumpf(const TPyramidenStumpf& pyramidenStumpf)
{
    // Applies the prism's conditions unchanged: equal vertex counts, two accepted polygons and a
    // first top vertex outside the base plane. A change to istPrisma therefore changes this result
    // too.
    return istPrisma({pyramidenStumpf.grundFlaeche, pyramidenStumpf.deckFlaeche});
}

bool TEuklidGeoR3::istPyramide(const TPyramide& pyramide)
{
    return ohneText([&] {
        if (!istGrundflaeche(pyramide.grundFlaeche))
            return false;
        // An apex in the base plane would leave a flat figure, which is reported as error 18.
        if (inGrundebene(pyramide.grundFlaeche, pyramide.spitze)) {
            fehlerAnzeigen(18);
            return false;
        }
        return true;
    });
}

// ---- base polygons -----------------------------------------------------------------------

bool TEuklidGeoR3::hatRegelmaessigeGrundflaeche(const TVektorR3Feld& feld)
{
    // A triangle must be equilateral. The three pairs of sides are compared separately, so no
    // equality is inferred from the other two.
    if (feld.size() == 3) {
        const int ab = vergleicheStrecken(feld[0], feld[1], feld[1], feld[2]);
        const int bc = vergleicheStrecken(feld[1], feld[2], feld[2], feld[0]);
        const int ac = vergleicheStrecken(feld[0], feld[1], feld[2], feld[0]);
        return ab == 0 && bc == 0 && ac == 0;
    }
    // A quadrilateral passes as a rectangle, that is a parallelogram with a right angle. The
    // lengths of neighbouring sides are not compared, so 2 by 1 is accepted; its centre is still
    // equally far from the corners.
    if (feld.size() == 4)
        return sindIdentisch(vektorDifferenz(feld[1], feld[0]), vektorDifferenz(feld[2], feld[3])) &&
               rechterWinkel(feld[0], feld[1], feld[2]);
    return false;
}

// Returns the centroid of a triangle, otherwise the midpoint of the diagonal from vertex 0 to
// vertex 2, which is the centre of a parallelogram. If a needed vertex has no exact form, the
// floating point formulas below take over.
TVektorR3 TEuklidGeoR3::grundflaechenMitte(const TVektorR3Feld& feld) const
{
    const TVektorR3 p0 = ecke(feld, 0);
    // Exact vertices give the exact centre, rounded once.
    const auto q0 = exakt(p0);
    const auto q2 = exakt(ecke(feld, 2));
    if (feld.size() == 3) {
        const auto q1 = exakt(feld[1]);
        if (q0 && q1 && q2)
            return exakterVektor(exaktR3::mal(mpq_class(1, 3), exaktR3::summe(exaktR3::summe(*q0, *q1), *q2)));
    } else if (q0 && q2) {
        return exakterVektor(exaktR3::mal(mpq_class(1, 2), exaktR3::summe(*q0, *q2)));
    }
    if (feld.size() == 3) {
        const TVektorR3 seitenMitte = erzeugeMitte(feld[1], feld[2]);
        // The centroid lies two thirds of the way from a vertex to the middle of the opposite
        // side. For (0,0,0), (3,0,0), (0,3,0) that middle is (1.5,1.5,0) and the result (1,1,0).
        return vektorSumme(p0, skalarMultiplikation(2.0L / 3, vektorDifferenz(seitenMitte, p0)));
    }
    return vektorSumme(p0, skalarMultiplikation(0.5L, vektorDifferenz(ecke(feld, 2), p0)));
}

// ---- right solids --------------------------------------------------------------------------

// A right solid stands on its base: the apex, the top centre or the
// shifted vertex lies on the perpendicular to the base plane through the
// base centre or the base vertex it belongs to.

bool TEuklidGeoR3::istGeraderKoerper(const TKegel& kegel)
{
    const TKreisR3& k = kegel.grundkreis;
    return aufLot(k.mittelpunkt, normalenVektor(k.ebene), kegel.spitze);
}

bool TEuklidGeoR3::istGeraderKoerper(const TKegelStumpf& kegelStumpf)
{
    const TKreisR3& k = kegelStumpf.grundkreis;
    return aufLot(k.mittelpunkt, normalenVektor(k.ebene), kegelStumpf.deckkreis.mittelpunkt);
}

bool TEuklidGeoR3::istGeraderKoerper(const TZylinder& zylinder)
{
    const TKreisR3& k = zylinder.grundkreis;
    return aufLot(k.mittelpunkt, normalenVektor(k.ebene), zylinder.deckkreis.mittelpunkt);
}

bool TEuklidGeoR3::istGeraderKoerper(const TPrisma& prisma)
{
    const TVektorR3Feld& g = prisma.grundFlaeche;
    const TVektorR3Feld& d = prisma.deckFlaeche;
    // Fewer than three vertices give no base normal. Otherwise one shifted vertex is tested for
    // the whole top.
    if (g.size() < 3 || d.size() < 3)
        return false;
    return aufLot(g[0], grundNormale(g), d[0]);
}

bool TEuklidGeoR3::istGeraderKoerper(const TPyramide& pyramide)
{
    const TVektorR3Feld& g = pyramide.grundFlaeche;
    // The perpendicular is raised in the base centre, so the base must be an equilateral triangle
    // or a rectangle; a pyramid over another base does not count as right.
    if (!hatRegelmaessigeGrundflaeche(g))
        return false;
    return aufLot(grundflaechenMitte(g), grundNormale(g), pyramide.spitze);
}

bool TEuklidGeoR3::istGeraderKoerper(const TPyramidenStumpf& pyramidenStumpf)
{
    const TVektorR3Feld& g = pyramidenStumpf.grundFlaeche;
    if (!hatRegelmaessigeGrundflaeche(g) || pyramidenStumpf.deckFlaeche.size() < 3)
        return false;
    // Compares the centres of base and top instead of single vertices, because the vertices of a
    // smaller top do not stand above those of the base.
    return aufLot(grundflaechenMitte(g), grundNormale(g), grundflaechenMitte(pyramidenStumpf.deckFlaeche));
}
