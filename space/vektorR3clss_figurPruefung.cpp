// TEuklidGeoR3: validators of segments, circles, triangles, parallelograms,
// kites and cones. Each answers false with its error raised, and leaves no
// text: what its tests write is cut back.

#include "space/vektorR3clss.h"

#include <array>
#include <utility>


namespace {

// The point pairs of four points.
constexpr std::array<std::pair<int, int>, 6> paare = {
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

}  // namespace

bool TEuklidGeoR3::istStrecke(const TPunktePaarR3& strecke)
{
    // Ends that are the same point, or that differ only by the rounding of
    // their inexact coordinates, make no segment; a tiny segment far out is
    // a segment.
    const TVektorR3& p1 = strecke.punkt1;
    const TVektorR3& p2 = strecke.punkt2;
    const bool verschieden =
        exakt(p1) && exakt(p2)
            ? !sindIdentisch(p1, p2)
            : !fehlerR3::istNull(fehlerR3::differenz(p1, p2));
    if (verschieden)
        return true;
    fehlerAnzeigen(8);
    return false;
}

bool TEuklidGeoR3::istKreis(const TKreisR3& kreis)
{
    const bool gueltig = ohneText([&] {
        return istEbene(kreis.ebene) &&
               lagePunktEbene(kreis.mittelpunkt, kreis.ebene) == TPunktLage::liegtAuf &&
               kreis.radius > 0;
    });
    if (!gueltig)
        fehlerAnzeigen(7);
    return gueltig;
}

bool TEuklidGeoR3::keineDoppeltenOderKollinearenPunkte(const TVektorR3Feld& punkte,
                                                       std::initializer_list<std::array<int, 3>> tripel)
{
    const auto p = [&](int i) { return punkte[static_cast<std::size_t>(i)]; };
    for (const auto& [i, j] : paare)
        if (static_cast<std::size_t>(j) < punkte.size() && sindIdentisch(p(i), p(j)))
            return false;
    for (const auto& t : tripel)
        if (liegenAufEinerGeraden(p(t[0]), p(t[1]), p(t[2])))
            return false;
    return true;
}

bool TEuklidGeoR3::istDreieck(const TDreieckR3& dreieck)
{
    errorText.clear();
    if (ohneText([&] {
            return keineDoppeltenOderKollinearenPunkte(
                {dreieck.punkt1, dreieck.punkt2, dreieck.punkt3}, {{0, 1, 2}});
        }))
        return true;
    fehlerAnzeigen(23);
    return false;
}

bool TEuklidGeoR3::istParallelogramm(const TViereckR3& viereck)
{
    errorText.clear();
    const TVektorR3Feld punkte{viereck.punkt1, viereck.punkt2, viereck.punkt3, viereck.punkt4};
    if (!ohneText([&] {
            return keineDoppeltenOderKollinearenPunkte(punkte,
                                                       {{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}});
        })) {
        fehlerAnzeigen(23);
        return false;
    }
    if (sindIdentisch(vektorDifferenz(viereck.punkt2, viereck.punkt1),
                      vektorDifferenz(viereck.punkt3, viereck.punkt4)))
        return true;
    fehlerAnzeigen(29);
    return false;
}

bool TEuklidGeoR3::istDrachen(const TViereckR3& viereck)
{
    errorText.clear();
    const TVektorR3Feld punkte{viereck.punkt1, viereck.punkt2, viereck.punkt3, viereck.punkt4};
    if (!ohneText([&] {
            return keineDoppeltenOderKollinearenPunkte(punkte, {{0, 1, 2}, {0, 2, 3}, {1, 2, 3}});
        })) {
        fehlerAnzeigen(23);
        return false;
    }
    // The axis runs through punkt1 and punkt3.
    const TVektorR3& p1 = viereck.punkt1;
    const TVektorR3& p2 = viereck.punkt2;
    const TVektorR3& p3 = viereck.punkt3;
    const TVektorR3& p4 = viereck.punkt4;
    if (vergleicheStrecken(p4, p1, p1, p2) == 0 && vergleicheStrecken(p3, p4, p2, p3) == 0)
        return true;
    fehlerAnzeigen(31);
    return false;
}

bool TEuklidGeoR3::istKegel(const TKegel& kegel)
{
    const bool gueltig = ohneText([&] {
        return istKreis(kegel.grundkreis) &&
               lagePunktEbene(kegel.spitze, kegel.grundkreis.ebene) == TPunktLage::liegtNichtAuf;
    });
    if (!gueltig)
        fehlerAnzeigen(10);
    return gueltig;
}
