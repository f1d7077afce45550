// TEuklidGeoR2: position tests of points.

#include "linalg2d/vektorR2clss.h"

using namespace std::string_literals;

TPunktLage TEuklidGeoR2::lagePunktGerade(const TVektorR2& p, const TGeradeR2& gerade)
{
    naechster("Lage eines Punktes bzgl. einer Geraden in Parameterform");
    const TVektorR2 d = vektorDifferenz(p, gerade.ortsVektor);
    zeileAnfuegen("Um zu überprüfen, ob P="s + vektorToStr(p, 2) + " auf der Geraden " +
                  geradeToStr(gerade, 's') + " liegt, wird " + "der Differenzvektor d zwischen " +
                  vektorToStr(p, 2) + " und dem Ortsvektor der Geraden gebildet. Ergebnis: " +
                  vektorToStr(d, 2) + ").");
    const std::string anfang = "Da d = "s + vektorToStr(d, 2) +
                               " und der Richtungsvektor der Geraden =" +
                               vektorToStr(gerade.richtungsVektor, 2);
    if (linearUnabhaengig(d, gerade.richtungsVektor)) {
        zeileAnfuegen(anfang + " keine Vielfache voneinander sind, liegt P nicht auf der Geraden.");
        return TPunktLage::liegtNichtAuf;
    }
    zeileAnfuegen(anfang + " Vielfache voneinander sind, liegt P auf der Geraden.");
    return TPunktLage::liegtAuf;
}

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
