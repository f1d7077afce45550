// The cube: one given quantity gives the side, the side every other one.

#include "stereometry/stereometrieUnit.h"

#include <cmath>

#include "view3d/dreiDGeometrie.h"

namespace {

using W = TWuerfelGroesse;

}  // namespace

// Turns the caption of a row back into its quantity by exact comparison with the texts from
// zeilenNamen. A text that matches none of the four is taken as the volume, so a renamed caption
// would be misread without a message.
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

// Accepts one value and remembers in eins which quantity it was; loesen starts from there. A text
// returned is the refusal to be shown, empty means accepted.
std::string TWuerfelMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    // Zero marks a quantity as still unknown, which loesen relies on.
    ziel.fill(0);
    std::vector<TStereometrieEingabe> zeilen;
    const std::string fehler = eingabeLesen(eingabe, 1, zeilen);
    if (!fehler.empty())
        return fehler;
    eins = zeilenNameToGroesse(zeilen.front().caption);
    wert(eins) = zeilen.front().wert;
    return "";
}

// First gets the side from the given quantity, then fills whatever is still zero. The given value
// is thus kept as typed and gets no step of its own. Surface 24 gives a=sqrt(24/6)=2, then
// e=sqrt(8), r=sqrt(12) and V=8.
bool TWuerfelMethoden::loesen()
{
    // A reference into the result array: assigning to a stores the side.
    long double& a = wert(W::wseite);
    switch (eins) {
    case W::wseite: break;
    case W::wdiagonale:
        a = pythagorasKathete("a", "e", wert(W::wdiagonale));
        break;
    // From r^2=3*a^2.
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
        // The L keeps the exponent in long double; a plain 1/3 would be integer division and give
        // 0.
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
    // Checked last, when the array is complete.
    return imZahlbereich(ziel);
}

void TWuerfelMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

// Draws the solved cube or, with muster set, a fixed one with side 10 that needs no result.
void TWuerfelMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                            const TWuerfelZeichenAuswahl& auswahl)
{
    // Saved before the pattern overwrites the centre, and handed to zeichnungAbschliessen at the
    // end.
    const TVektorR3 gemerkt = mittlererPunkt;
    long double s = wert(W::wseite);
    if (muster) {
        s = 10;
        mittlererPunkt = {0, 0, -5};
    }
    // Three equal edges turn the cuboid corners into a cube; indices 0, 2 and 6 are A, C and G.
    const TVektorR3Feld ecken = quaderEcken(s, s, s);
    quaderVorbereiten(zeichnung, ecken);

    T3DGeometrie& szene = zeichnung.szene();
    THilfsStrecken linien(szene, muster);
    linien.strecke(auswahl.diagonale, 1, ecken[0], ecken[2], "A", "C");
    linien.strecke(auswahl.raumDiagonale, 2, ecken[0], ecken[6], "A", "G");
    linien.zeichnen(zeichnung);
    zeichnungAbschliessen(zeichnung, gemerkt);
}
