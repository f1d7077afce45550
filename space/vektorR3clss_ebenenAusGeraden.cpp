// TEuklidGeoR3: the plane through two lines and through a point and a line,
// the normal of a plane turned towards or away from a point, and the
// canonical parameter form of a plane (foot of the perpendicular from the
// origin, unit directions) from which the 3D window draws planes.

#include "space/vektorR3clss.h"

#include <optional>

using namespace std::string_literals;

// Derives planes and normals by first having the position of the inputs classified and then
// choosing vectors to suit. The two plane builders log their reasoning, answer inputs that fix no
// single plane with an error number and a value-initialised plane, and otherwise take base point
// and directions from the inputs without normalising them. The oriented normal answers a point
// lying in the plane with an error and the null vector. The canonical form chooses its directions
// by the kind of plane.
TEbeneR3 TEuklidGeoR3::erzeugeEbene(const TGeradeR3& gerade1, const TGeradeR3& gerade2)
{
    naechster("Bestimmung einer Ebene, die durch zwei Geraden festgelegt wird");
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    // Called for lage, which selects the case below; the returned intersection is not used.
    schnittZweiGeraden(gerade1, gerade2, lage);
    TEbeneR3 e;
    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        fehlerAnzeigen(51);
        zeileAnfuegen("Zwei identische Geraden legen keine eindeutige Ebene fest.");
        return {};
    case TLageZweiGeraden::windschiefeGeraden:
        fehlerAnzeigen(50);
        zeileAnfuegen("Durch windschiefe Geraden kann keine Ebene gelegt werden.");
        return {};
    case TLageZweiGeraden::echtParalleleGeraden:
        // Parallel lines share one direction, so the second has to come from the offset of their
        // base points: (0,0,0)+t(1,0,0) and (0,2,0)+t(1,0,0) give (1,0,0) and (0,-2,0).
        e = {gerade1.ortsVektor, gerade1.richtungsVektor,
             vektorDifferenz(gerade1.ortsVektor, gerade2.ortsVektor)};
        zeileAnfuegen("Als Ortsvektor der durch die beiden echt parallelen Geraden festgelegten "
                      "Ebene wird der Ortsvektor einer der beiden Geraden gewählt, hier: "s +
                      vektorToStr(e.ortsVektor, 2) + ".");
        zeileAnfuegen("Als ein Richtungsvektor der Ebene wird einer der beiden "
                      "Geradenrichtungsvektoren gewählt, hier: "s +
                      vektorToStr(e.richtungsVektor1, 2) + ".");
        zeileAnfuegen("Der zweite Richtungsvektor der Ebene ist der Differenzvektor der Ortsvektoren "
                      "der beiden Geraden: "s +
                      vektorToStr(e.richtungsVektor2, 2) + ".");
        return e;
    case TLageZweiGeraden::geradenSchneidenSich:
        break;
    }
    e = {gerade1.ortsVektor, gerade1.richtungsVektor, gerade2.richtungsVektor};
    zeileAnfuegen("Als Ortsvektor der durch die beiden sich schneidenden Geraden festgelegten Ebene "
                  "wird der Ortsvektor der 1. Geraden gewählt: "s +
                  vektorToStr(e.ortsVektor, 2) + ".");
    zeileAnfuegen("Die Richtungsvektoren "s + vektorToStr(e.richtungsVektor1, 2) + " und " +
                  vektorToStr(e.richtungsVektor2, 2) +
                  " beiden Geraden ergeben die beiden Richtungsvektoren der Ebene.");
    return e;
}

TEbeneR3 TEuklidGeoR3::erzeugeEbene(const TVektorR3& p, const TGeradeR3& gerade)
{
    naechster("Bestimmung einer Ebene, die durch einen Punkt und eine Gerade festgelegt wird");
    zeileAnfuegen("Zunächst wird die Lage des Punktes "s + vektorToStr(p, 2) + " bzgl. der Geraden " +
                  geradeToStr(gerade, 's') + " untersucht:");
    // For a point on the line the difference vector below would be a multiple of the line
    // direction, and the two would span no plane.
    if (lagePunktGerade(p, gerade) == TPunktLage::liegtAuf) {
        fehlerAnzeigen(52);
        zeileAnfuegen("Da der Punkt auf der Geraden liegt, gibt es keine eindeutig bestimmte Ebene.");
        return {};
    }
    zeileAnfuegen("Da der Punkt nicht auf der Geraden liegt, existiert eine eindeutig bestimmte "
                  "Ebene.");
    const TEbeneR3 e{p, gerade.richtungsVektor, vektorDifferenz(p, gerade.ortsVektor)};
    zeileAnfuegen("Als Ortsvektor der Ebene wird der Ortsvektor "s + vektorToStr(p, 2) +
                  " des gegebenen Punktes gewählt.");
    zeileAnfuegen("Als ein Richtungsvektor der Ebene wird der Geradenrichtungsvektor "s +
                  vektorToStr(e.richtungsVektor1, 2) + " gewählt.");
    zeileAnfuegen("Der zweite Richtungsvektor der Ebene "s + vektorToStr(e.richtungsVektor2, 2) +
                  " ergibt sich als Differenzvektor aus dem Ortsvektor des gegebenen Punktes und "
                  "dem Ortsvektor der Geraden.");
    return e;
}

// Chooses only the sign of the normal; its length stays as normalenVektor(ebene) delivers it. With
// gleicheSeite the result points to the side where p lies, otherwise to the opposite side.
TVektorR3 TEuklidGeoR3::normalenVektor(const TEbeneR3& ebene, const TVektorR3& p,
                                       bool gleicheSeite)
{
    const TVektorR3 n = normalenVektor(ebene);
    if (lagePunktEbene(p, ebene) != TPunktLage::liegtNichtAuf) {
        fehlerAnzeigen(12);
        return erzeugeNullVektorR3();
    }
    // s is positive when n points away from p. For the plane z=0 with n=(0,0,1) and p=(0,0,5), s
    // is -5, so n is kept for gleicheSeite and reversed otherwise.
    const long double s = skalarProdukt(n, vektorDifferenz(ebene.ortsVektor, p));
    if ((s < 0 && !gleicheSeite) || (s > 0 && gleicheSeite))
        return skalarMultiplikation(-1, n);
    return n;
}

TEbeneR3 TEuklidGeoR3::normiert(const TEbeneR3& ebene)
{
    TEbeneR3 e;
    e.ortsVektor = lotStrecke(erzeugeNullVektorR3(), ebene).punkt2;
    std::string info;
    const std::optional<TEbenenArt> art = ebenenArt(ebene, info);
    const TVektorR3 n = normalenVektor(ebene);
    // Needs an axis parallel to the plane; the cross product then lies in the plane, perpendicular
    // to the axis. The x axis and n=(0,-1,1) give (0,-1,-1), normalised to about (0,-0.71,-0.71).
    const auto mitAchse = [&](const TVektorR3& achse) {
        e.richtungsVektor1 = achse;
        e.richtungsVektor2 = normiert(vektorProdukt(achse, n));
    };
    // Without a classification the general case is used, as it relies on no axis.
    switch (art.value_or(TEbenenArt::enthaelt_nicht_0)) {
    case TEbenenArt::x_y:
    case TEbenenArt::echtParallel_x_y:
        e.richtungsVektor1 = {1, 0, 0};
        e.richtungsVektor2 = {0, 1, 0};
        break;
    case TEbenenArt::x_z:
    case TEbenenArt::echtParallel_x_z:
        e.richtungsVektor1 = {1, 0, 0};
        e.richtungsVektor2 = {0, 0, 1};
        break;
    case TEbenenArt::y_z:
    case TEbenenArt::echtparallel_y_z:
        e.richtungsVektor1 = {0, 1, 0};
        e.richtungsVektor2 = {0, 0, 1};
        break;
    case TEbenenArt::enthaelt_x:
    case TEbenenArt::echtParallel_x:
        mitAchse({1, 0, 0});
        break;
    case TEbenenArt::enthaelt_y:
    case TEbenenArt::echtParallel_y:
        mitAchse({0, 1, 0});
        break;
    case TEbenenArt::enthaelt_z:
    case TEbenenArt::echtParallel_z:
        mitAchse({0, 0, 1});
        break;
    case TEbenenArt::enthaelt_0:
    case TEbenenArt::enthaelt_nicht_0:
        // The first input direction is only scaled to length 1. The second is rebuilt from it and
        // n, because the input directions need not be perpendicular to each other.
        e.richtungsVektor1 = normiert(ebene.richtungsVektor1);
        e.richtungsVektor2 = normiert(vektorProdukt(ebene.richtungsVektor1, n));
        break;
    }
    return e;
}
