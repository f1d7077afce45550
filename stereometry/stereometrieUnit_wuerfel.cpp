// The cube: one given quantity gives the side, the side every other one.

#include "stereometry/stereometrieUnit.h"

#include <cmath>

#include "view3d/dreiDGeometrie.h"

namespace {

using W = TWuerfelGroesse;

}  // namespace

TWuerfelGroesse TWuerfelMethoden::zeilenNameToGroesse(const std::string& caption)
{
    if (caption == "Seite a")
        return W::wseite;
    if (caption == "Flächendiagonale AC=e")
        return W::wdiagonale;
    if (caption == "Raumdiagonale AG=r")
        return W::wraumdiagonale;
    if (caption == "Oberfläche O")
        return W::woberflaeche;
    return W::wVolumen;
}

std::string TWuerfelMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    ziel.fill(0);
    std::vector<TStereometrieEingabe> zeilen;
    const std::string fehler = eingabeLesen(eingabe, 1, zeilen);
    if (!fehler.empty())
        return fehler;
    eins = zeilenNameToGroesse(zeilen.front().caption);
    wert(eins) = zeilen.front().wert;
    return "";
}

bool TWuerfelMethoden::loesen()
{
    long double& a = wert(W::wseite);
    switch (eins) {
    case W::wseite: break;
    case W::wdiagonale:
        a = pythagorasKathete("a", "e", wert(W::wdiagonale));
        break;
    case W::wraumdiagonale:
        a = std::sqrt(wert(W::wraumdiagonale) * wert(W::wraumdiagonale) / 3);
        naechsterSchritt();
        zeile("Die Seite berechnet sich wie folgt: a=sqrt(r^2/3)=" + zahl(a));
        break;
    case W::woberflaeche:
        a = std::sqrt(wert(W::woberflaeche) / 6);
        naechsterSchritt();
        zeile("Die Seite berechnet sich wie folgt: a=sqrt(O/6)=" + zahl(a));
        break;
    case W::wVolumen:
        a = std::pow(wert(W::wVolumen), 1.0L / 3);
        naechsterSchritt();
        zeile("Die Seite berechnet sich wie folgt: a=V^(1/3)=" + zahl(a));
        break;
    }
    if (wert(W::wdiagonale) == 0)
        wert(W::wdiagonale) = pythagorasHypotenuse("e", "a", "a", a, a);
    if (wert(W::wraumdiagonale) == 0)
        wert(W::wraumdiagonale) = pythagorasRaumDiagonale("r", "a", "a", "a", a, a, a);
    if (wert(W::woberflaeche) == 0) {
        wert(W::woberflaeche) = 6 * a * a;
        naechsterSchritt();
        zeile("Die Oberfläche berechnet sich wie folgt: O=6*a^2=" + zahl(wert(W::woberflaeche)));
    }
    if (wert(W::wVolumen) == 0) {
        wert(W::wVolumen) = a * a * a;
        naechsterSchritt();
        zeile("Das Volumen berechnet sich wie folgt: V=a^3=" + zahl(wert(W::wVolumen)));
    }
    if (!alleEndlich(ziel)) {
        zeile("");
        zeile(zahlbereichMeldung);
        return false;
    }
    return true;
}

void TWuerfelMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    for (std::size_t i = 0; i < ziel.size(); ++i)
        if (static_cast<int>(i) < ausgabe.rowCount())
            ausgabe.setCells(1, static_cast<int>(i), zahl(ziel[i]));
}

void TWuerfelMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                            const TWuerfelZeichenAuswahl& auswahl)
{
    const TVektorR3 gemerkt = mittlererPunkt;
    long double s = wert(W::wseite);
    if (muster) {
        s = 10;
        mittlererPunkt = {0, 0, -5};
    }
    const TVektorR3 A = mittlererPunkt;
    const TVektorR3 B{A.x + s, A.y, A.z};
    const TVektorR3 C{B.x, B.y + s, B.z};
    const TVektorR3 D{A.x, A.y + s, A.z};
    const auto oben = [s](const TVektorR3& p) { return TVektorR3{p.x, p.y, p.z + s}; };
    const TVektorR3Feld ecken{A, B, C, D, oben(A), oben(B), oben(C), oben(D)};

    T3DGeometrie& szene = zeichnung.szene();
    szene.rinneErzeugen({A, B, C, D}, {oben(A), oben(B), oben(C), oben(D)});
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Rinne, 1));

    const bool diagonale = auswahl.diagonale || muster;
    const bool raumDiagonale = auswahl.raumDiagonale || muster;
    if (diagonale)
        slot(szene.farbStreckenR3Feld, 1) = {{A, C}, "A", "C", clSilver, 1};
    if (raumDiagonale)
        slot(szene.farbStreckenR3Feld, 2) = {{A, oben(C)}, "A", "G", clSilver, 1};

    initEckpunkte(szene, ecken, 1, 8);
    initEckpunkteNamen(szene, 1, 8, 0);
    zeichnung.eckpunkteZeigen();

    if (diagonale)
        zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Strecke, 1));
    if (raumDiagonale)
        zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Strecke, 2));
    for (int k = 1; k <= 8; ++k)
        zeichnung.eingabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, k));

    zeichnung.starte();
    mittlererPunkt = gemerkt;
    muster = false;
}
