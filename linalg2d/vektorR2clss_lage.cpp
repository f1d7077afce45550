// TEuklidGeoR2: position tests of points against lines and triangles;
// collinearity of three points and of a point list.

#include "linalg2d/vektorR2clss.h"

#include <cstddef>

#include "linalg2d/polygonEcken.h"

using namespace std::string_literals;

// The difference vector d serves the explanation. The verdict comes from the sign of a cross
// product taken from the line and the point themselves, so it does not depend on the d that is
// displayed.
TPunktLage TEuklidGeoR2::lagePunktGerade(const TVektorR2& p, const TGeradeR2& gerade)
{
    naechster("Lage eines Punktes bzgl. einer Geraden in Parameterform");
    const TVektorR2 d = vektorDifferenz(p, gerade.ortsVektor);
    zeileAnfuegen("Um zu überprüfen, ob P="s + vektorToStr(p, 2) + " auf der Geraden " +
                  geradeToStr(gerade, 's') + " liegt, wird " + "der Differenzvektor d zwischen " +
                  vektorToStr(p, 2) + " und dem Ortsvektor der Geraden gebildet. Ergebnis: " +
                  vektorToStr(d, 2) + ".");
    const std::string anfang = "Da d = "s + vektorToStr(d, 2) +
                               " und der Richtungsvektor der Geraden = " +
                               vektorToStr(gerade.richtungsVektor, 2);
    // The four arguments are start and end of two vectors, here the direction and p - ortsVektor.
    // For ortsVektor (1;1), direction (2;1) and p = (5;3) the product is 2*2 - 1*4 = 0, so p lies
    // on the line; p = (5;4) gives 2*3 - 1*4 = 2.
    if (kreuzVorzeichen({0, 0}, gerade.richtungsVektor, gerade.ortsVektor, p) != 0) {
        zeileAnfuegen(anfang + " keine Vielfache voneinander sind, liegt P nicht auf der Geraden.");
        return TPunktLage::liegtNichtAuf;
    }
    zeileAnfuegen(anfang + " Vielfache voneinander sind, liegt P auf der Geraden.");
    return TPunktLage::liegtAuf;
}

TPunktLage TEuklidGeoR2::lagePunktGerade(const TVektorR2& p, const TGeradeInKoordinaten& gerade)
{
    // Without a line the parameter form would have a null direction, on
    // which every point "lies".
    if (!istGerade(gerade))
        return TPunktLage::liegtNichtAuf;
    // Two headings appear: this one for the conversion, and a second from the parameter-form
    // overload, which gives the verdict.
    naechster("Lage eines Punktes bzgl. einer Geraden in Koordinatenform");
    zeileAnfuegen("Zunächst wird die Gerade in die Parameterform umgewandelt:");
    const TGeradeR2 g = geradeInKoordinatenToGeradeR2(gerade);
    zeileAnfuegen("Ergebnis: "s + geradeToStr(g, 'r', 2));
    return lagePunktGerade(p, g);
}

// The points must be pairwise distinct, otherwise error 8 is raised and gerade stays untouched.
// Beyond that check gerade is set to the line through p1 and p2 even if the result is false.
bool TEuklidGeoR2::liegenAufEinerGeraden(const TVektorR2& p1, const TVektorR2& p2,
                                         const TVektorR2& p3, TGeradeR2& gerade)
{
    if (sindIdentisch(p1, p2) || sindIdentisch(p2, p3) || sindIdentisch(p1, p3)) {
        fehlerAnzeigen(8);
        return false;
    }
    gerade = erzeugeGerade(p1, p2);
    return lagePunktGerade(p3, gerade) == TPunktLage::liegtAuf;
}

// False can mean an error (11 for fewer than two points, 12 if all coincide) or simply a point off
// the line. In the error cases gerade is not assigned; in the last case it holds the line that was
// tested.
bool TEuklidGeoR2::liegenAufEinerGeraden(TListe& vektorListe, TGeradeR2& gerade)
{
    const std::vector<TVektorR2> punkte = polygonEcken(vektorListe);
    if (punkte.size() < 2) {
        fehlerAnzeigen(11);
        return false;
    }
    const TVektorR2& p1 = punkte[0];
    std::size_t zweiter = 1;
    // Looks for the first point that differs from p1, since equal points fix no direction. The
    // skipped ones coincide with p1 and need no test: for (0;0), (0;0), (1;1), (2;2) the line uses
    // index 2 and only index 3 is checked.
    while (zweiter < punkte.size() && sindIdentisch(punkte[zweiter], p1))
        ++zweiter;
    if (zweiter == punkte.size()) {
        fehlerAnzeigen(12);
        return false;
    }
    gerade = erzeugeGerade(p1, punkte[zweiter]);
    // With just two distinct points and nothing after them the loop does not run and the result is
    // true. The first point off the line ends the test, and its steps are the last ones written.
    for (std::size_t k = zweiter + 1; k < punkte.size(); ++k)
        if (lagePunktGerade(punkte[k], gerade) != TPunktLage::liegtAuf)
            return false;
    return true;
}

// seite and ecke are assigned only when p lies on the boundary; ecke is then the corner opposite
// that side. For the inside and outside results they keep the caller's values.
TPunktLage TEuklidGeoR2::lagePunktDreieck(const TVektorR2& p, const TDreieckR2& dreieck,
                                          TPunktePaarR2& seite, TVektorR2& ecke)
{
    // The sides run 2-3, 3-1, 1-2, one closed tour in a single direction. The comparison of sides
    // below relies on this: with one side reversed, an inner point would no longer see all three
    // alike.
    const struct {
        TPunktePaarR2 seite;
        TVektorR2 gegenueber;
    } seiten[] = {
        {{dreieck.punkt2, dreieck.punkt3}, dreieck.punkt1},
        {{dreieck.punkt3, dreieck.punkt1}, dreieck.punkt2},
        {{dreieck.punkt1, dreieck.punkt2}, dreieck.punkt3},
    };
    TPunktLage lagen[3];
    for (int k = 0; k < 3; ++k)
        lagen[k] = lagePunktOrientierteStrecke(p, seiten[k].seite);

    // The boundary is decided before inside and outside. A corner lies on two sides and the first
    // in table order wins: for p = punkt1 that is side 3-1 with punkt2 as the opposite corner.
    for (int k = 0; k < 3; ++k)
        if (lagen[k] == TPunktLage::liegtAuf) {
            seite = seiten[k].seite;
            ecke = seiten[k].gegenueber;
            return TPunktLage::liegtAuf;
        }
    const auto alle = [&](TPunktLage l) {
        return lagen[0] == l && lagen[1] == l && lagen[2] == l;
    };
    // Both directions are accepted because the triangle's corners may be given clockwise or
    // anticlockwise. A point on the extension of a side is reported as before or behind it, so the
    // three results cannot agree and it counts as outside.
    return alle(TPunktLage::liegtRechts) || alle(TPunktLage::liegtLinks) ? TPunktLage::liegtInnen
                                                                         : TPunktLage::liegtAussen;
}
