// TEuklidGeoR3: validators of cone frusta, cylinders, base polygons,
// prisms, pyramid frusta and pyramids, the routines on base polygons, and
// the tests whether a solid is right. None of them leaves text.

#include "space/vektorR3clss.h"

#include "linalg2d/geoToleranz.h"

namespace {

constexpr long double piHalbe = 1.5707963267948966193L;

}  // namespace

// ---- validators ------------------------------------------------------------------------

bool TEuklidGeoR3::istKegelStumpf(const TKegelStumpf& kegelStumpf)
{
    return ohneText([&] {
        if (!istKreis(kegelStumpf.grundkreis) || !istKreis(kegelStumpf.deckkreis))
            return false;
        if (fastGleich(abstandPunktEbene(kegelStumpf.deckkreis.mittelpunkt,
                                         kegelStumpf.grundkreis.ebene),
                       0)) {
            fehlerAnzeigen(25);
            return false;
        }
        return true;
    });
}

bool TEuklidGeoR3::istZylinder(const TZylinder& zylinder)
{
    return ohneText([&] {
        if (!istKegelStumpf({zylinder.grundkreis, zylinder.deckkreis}))
            return false;
        if (!fastGleich(flaecheninhalt(zylinder.grundkreis), flaecheninhalt(zylinder.deckkreis))) {
            fehlerAnzeigen(26);
            return false;
        }
        return true;
    });
}

bool TEuklidGeoR3::istGrundflaeche(const TVektorR3Feld& feld)
{
    if (feld.size() != 3 && feld.size() != 4) {
        fehlerAnzeigen(22);
        return false;
    }
    return ohneText([&] {
        if (!istEbene(erzeugeEbene(feld[0], feld[1], feld[2]))) {
            fehlerAnzeigen(23);
            return false;
        }
        if (feld.size() == 4 &&
            !sindIdentisch(vektorDifferenz(feld[0], feld[1]), vektorDifferenz(feld[3], feld[2]))) {
            fehlerAnzeigen(24);
            return false;
        }
        return true;
    });
}

TVektorR3 TEuklidGeoR3::ecke(const TVektorR3Feld& feld, std::size_t i)
{
    return i < feld.size() ? feld[i] : TVektorR3{};
}

long double TEuklidGeoR3::abstandZurGrundebene(const TVektorR3Feld& grund, const TVektorR3& p)
{
    return abstandPunktEbene(p, erzeugeEbene(ecke(grund, 0), ecke(grund, 1), ecke(grund, 2)));
}

bool TEuklidGeoR3::istPrisma(const TPrisma& prisma)
{
    if (prisma.grundFlaeche.size() != prisma.deckFlaeche.size()) {
        fehlerAnzeigen(19);
        return false;
    }
    return ohneText([&] {
        if (!istGrundflaeche(prisma.grundFlaeche) || !istGrundflaeche(prisma.deckFlaeche))
            return false;
        if (fastGleich(abstandZurGrundebene(prisma.grundFlaeche, prisma.deckFlaeche[0]), 0)) {
            fehlerAnzeigen(25);
            return false;
        }
        return true;
    });
}

bool TEuklidGeoR3::istPyramidenStumpf(const TPyramidenStumpf& pyramidenStumpf)
{
    return istPrisma({pyramidenStumpf.grundFlaeche, pyramidenStumpf.deckFlaeche});
}

bool TEuklidGeoR3::istPyramide(const TPyramide& pyramide)
{
    return ohneText([&] {
        if (!istGrundflaeche(pyramide.grundFlaeche))
            return false;
        if (fastGleich(abstandZurGrundebene(pyramide.grundFlaeche, pyramide.spitze), 0)) {
            fehlerAnzeigen(18);
            return false;
        }
        return true;
    });
}

// ---- base polygons -----------------------------------------------------------------------

bool TEuklidGeoR3::hatRegelmaessigeGrundflaeche(const TVektorR3Feld& feld)
{
    return ohneText([&] {
        if (feld.size() == 3) {
            const long double a = abstandZweiPunkte(feld[0], feld[1]);
            const long double b = abstandZweiPunkte(feld[1], feld[2]);
            const long double c = abstandZweiPunkte(feld[2], feld[0]);
            return fastGleich(a, b) && fastGleich(b, c) && fastGleich(a, c);
        }
        if (feld.size() == 4) {
            const TVektorR3 seite = vektorDifferenz(feld[1], feld[0]);
            return sindIdentisch(seite, vektorDifferenz(feld[2], feld[3])) &&
                   fastGleich(winkel(seite, vektorDifferenz(feld[2], feld[1])), piHalbe);
        }
        return false;
    });
}

TVektorR3 TEuklidGeoR3::grundflaechenMitte(const TVektorR3Feld& feld) const
{
    const TVektorR3 p0 = ecke(feld, 0);
    if (feld.size() == 3) {
        const TVektorR3 seitenMitte = erzeugeMitte(feld[1], feld[2]);
        return vektorSumme(p0, skalarMultiplikation(2.0L / 3, vektorDifferenz(seitenMitte, p0)));
    }
    return vektorSumme(p0, skalarMultiplikation(0.5L, vektorDifferenz(ecke(feld, 2), p0)));
}

// ---- right solids --------------------------------------------------------------------------

bool TEuklidGeoR3::istGeraderKoerper(const TKegel& kegel)
{
    return ohneText([&] {
        const TEbeneInKoordinaten e = ebeneR3ToEbeneInKoordinaten(kegel.grundkreis.ebene);
        return lagePunktGerade(kegel.grundkreis.mittelpunkt, lotGerade(kegel.spitze, e)) ==
               TPunktLage::liegtAuf;
    });
}

bool TEuklidGeoR3::istGeraderKoerper(const TKegelStumpf& kegelStumpf)
{
    return ohneText([&] {
        const TEbeneInKoordinaten e = ebeneR3ToEbeneInKoordinaten(kegelStumpf.grundkreis.ebene);
        return lagePunktGerade(kegelStumpf.grundkreis.mittelpunkt,
                               lotGerade(kegelStumpf.deckkreis.mittelpunkt, e)) ==
               TPunktLage::liegtAuf;
    });
}

bool TEuklidGeoR3::istGeraderKoerper(const TZylinder& zylinder)
{
    return ohneText([&] { return geoToleranz::gleich(basisWinkel(zylinder), piHalbe); });
}

bool TEuklidGeoR3::istGeraderKoerper(const TPrisma& prisma)
{
    const TVektorR3Feld& g = prisma.grundFlaeche;
    const TVektorR3Feld& d = prisma.deckFlaeche;
    if (g.size() < 3 || d.size() < 3)
        return false;
    return ohneText([&] {
        const long double abstand = abstandEbeneEbene(erzeugeEbene(g[0], g[1], g[2]),
                                                      erzeugeEbene(d[0], d[1], d[2]));
        return geoToleranz::gleich(abstand, seitenKante(prisma));
    });
}

bool TEuklidGeoR3::istGeraderKoerper(const TPyramide& pyramide)
{
    const TVektorR3Feld& g = pyramide.grundFlaeche;
    if (!hatRegelmaessigeGrundflaeche(g))
        return false;
    return ohneText([&] {
        const TGeradeR3 lot = lotGerade(pyramide.spitze, erzeugeEbene(g[0], g[1], g[2]));
        return lagePunktGerade(grundflaechenMitte(g), lot) == TPunktLage::liegtAuf;
    });
}

bool TEuklidGeoR3::istGeraderKoerper(const TPyramidenStumpf& pyramidenStumpf)
{
    const TVektorR3Feld& g = pyramidenStumpf.grundFlaeche;
    if (!hatRegelmaessigeGrundflaeche(g) || pyramidenStumpf.deckFlaeche.size() < 3)
        return false;
    return ohneText([&] {
        const TGeradeR3 lot =
            lotGerade(grundflaechenMitte(pyramidenStumpf.deckFlaeche), erzeugeEbene(g[0], g[1], g[2]));
        return lagePunktGerade(grundflaechenMitte(g), lot) == TPunktLage::liegtAuf;
    });
}
