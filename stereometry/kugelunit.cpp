/*
 * Solves and draws the full sphere, and holds the global pointers to the four solvers, which start
 * out null. Reading stores the one given quantity in ziel and remembers in eins which it was.
 * Solving goes through the radius: it is derived first if surface or volume was given, and the
 * remaining quantities follow from it. Reading must therefore precede solving, and solving
 * precedes output or a drawing outside sample mode.
 */
#include "stereometry/kugelunit.h"

#include <cmath>

#include "view3d/dreiDGeometrie.h"

TKugelMethoden* kugelMethoden = nullptr;
TKugelSegmentMethoden* kugelSegmentMethoden = nullptr;
TKugelSektorMethoden* kugelSektorMethoden = nullptr;
TKugelZonenMethoden* kugelZonenMethoden = nullptr;

// ---- the sphere ----

namespace {

using Ku = TKugelGroesse;

constexpr const char* kugelZeilen[] = {"Radius r", "Oberfläche O", "Volumen V"};

}  // namespace

std::string TKugelMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 1, kugelZeilen, ziel, gegeben);
    // The row index becomes the enum value, so kugelZeilen must keep the enum's order. On an error
    // eins keeps its old value.
    if (fehler.empty())
        eins = static_cast<Ku>(gegeben[0]);
    return fehler;
}

bool TKugelMethoden::loesen()
{
    loesungswegInsMemo = false;
    long double& r = wert(Ku::kuRadius);
    const long double vierPi = 4 * stereometriePi;
    if (eins == Ku::kuOberflaeche) {
        naechsterSchritt();
        r = std::sqrt(wert(Ku::kuOberflaeche) / vierPi);
        zeile("Es gilt O=4*pi*r^2. Auflösung nach r ergibt r=sqrt(O/(4*pi))=" + zahl(r));
    } else if (eins == Ku::kuVolumen) {
        naechsterSchritt();
        r = std::pow(3 * wert(Ku::kuVolumen) / vierPi, 1.0L / 3);
        zeile("Es gilt V=4/3*pi*r^3. Auflösung nach r ergibt r=(3*V/(4*pi))^(1/3)=" + zahl(r));
    }
    // Zero means not given, so the entered value is never recomputed. V=36*pi gives r=3 and then
    // O=36*pi.
    if (wert(Ku::kuOberflaeche) == 0) {
        naechsterSchritt();
        wert(Ku::kuOberflaeche) = vierPi * r * r;
        zeile("Es gilt O=4*pi*r^2=" + zahl(wert(Ku::kuOberflaeche)));
    }
    if (wert(Ku::kuVolumen) == 0) {
        naechsterSchritt();
        wert(Ku::kuVolumen) = vierPi / 3 * std::pow(r, 3.0L);
        zeile("Es gilt V=4/3*pi*r^3=" + zahl(wert(Ku::kuVolumen)));
    }
    return imZahlbereich(ziel);
}

void TKugelMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

void TKugelMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                          const TKugelZeichenAuswahl& auswahl)
{
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Kugel, 1));
    // The centre is moved to the origin for the drawing, so its old value is kept and handed to
    // zeichnungAbschliessen.
    const TVektorR3 gemerkt = mittlererPunkt;
    zeichnung.gitterlinienZeigen();
    const long double r = muster ? 7.5L : wert(Ku::kuRadius);
    mittlererPunkt = {0, 0, 0};
    const TVektorR3 M = mittlererPunkt;

    T3DGeometrie& szene = zeichnung.szene();
    TKugelDaten& k = slot(szene.kugelDatenFeld, 1);
    k.ku = {M, r};
    k.farbe = clLime;
    k.art = TEingabeArt::keineEingabe;
    if (auswahl.radius || muster) {
        hilfsStrecke(szene, 1, M, {M.x + r, M.y, M.z}, "M", "K");
        streckenZeichnen(zeichnung, {1});
    }
    zeichnungAbschliessen(zeichnung, gemerkt);
}
