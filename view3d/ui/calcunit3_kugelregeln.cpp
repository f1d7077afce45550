/*
 * Reads sphere and circle panels for the tasks and writes the resulting measures and points back
 * to the tab. The two readers fill the caller's data and return the error text, while the three
 * output functions take finished objects. They share the tab's geo object, whose geoListe collects
 * the worked steps, so steps are cut or muted around the calls that create them.
 */
#include "view3d/ui/calcunit3_kugelregeln.h"

#include "core/listClss.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/calcunit3_regeln.h"
#include "view3d/ui/r3Tab.h"

#include <QRadioButton>
#include <QString>

namespace kugelRegeln {

std::string kugelEinlesen(TR3Tab& tab, int nummer, bool eine, TKugelDaten& k)
{
    TListe& schritte = tab.geo().geoListe;
    // Taken before the reader runs, so the count marks where its steps begin and earlier steps
    // survive the cut.
    const auto anzahl = schritte.count();
    TKugelInKoordinaten koordinaten;
    const std::string fehler = tab.eingabeKugelR3Ok(nummer, eine, koordinaten, k);
    // nummer counts from 1, the panels from 0.
    const TR3Tab::TKugelEingabe& panel = tab.kugel.at(static_cast<std::size_t>(nummer - 1));
    if (panel.mittelpunktsform->isChecked() || panel.mittelpunktPunkt->isChecked())
        schritte.deleteAllN(anzahl);
    return fehler;
}

std::string kreisEinlesen(TR3Tab& tab, int nummer, bool eine, TKreisDatenR3& k)
{
    return r3Regeln::stumm(tab.geo(), [&] { return tab.eingabeKreisR3Ok(nummer, eine, k); });
}

void kugelWerteAusgeben(TR3Tab& tab, const TKugel& kugel, bool mitRadius)
{
    TEuklidGeoR3& geo = tab.geo();
    tab.ergebnisZeile("Kugel: " + geo.kugelToStr(kugel, 2));
    tab.ausgabe22R3(geo.volumen(kugel), "Volumen");
    tab.ausgabe24R3(geo.oberflaeche(kugel), "Oberfläche");
    if (mitRadius)
        tab.ausgabe3R3(kugel.radius, "Kugelradius");
}

void kreisWerteAusgeben(TR3Tab& tab, const TKreisR3& kreis)
{
    TEuklidGeoR3& geo = tab.geo();
    r3Regeln::stumm(geo, [&] {
        tab.ebenenAusgabeR3Alle(kreis.ebene, false);
        tab.ausgabe3R3(kreis.radius, "Kreisradius");
        tab.ausgabe4R3(geo.flaecheninhalt(kreis), "Kreisfläche");
        tab.ausgabe5R3(geo.umfang(kreis), "Kreisumfang");
    });
}

void mittelpunktUndPunkteAusgeben(TR3Tab& tab, const TKreisR3& kreis, const TPunktePaarR3& paar, int anzahl,
                                  const QString& ueberschrift)
{
    // Returns before the scene slots are written, so points 1 and 2 keep their former values.
    if (anzahl == 0) {
        tab.ergebnisPunkteR3Zeigen(1, ueberschrift, QStringLiteral("M"));
        tab.punktAusgabeR3(kreis.mittelpunkt);
        return;
    }
    tab.ergebnisPunkteR3Zeigen(anzahl + 1, ueberschrift, QStringLiteral("MS"));
    TVektorR3Feld punkte{kreis.mittelpunkt, paar.punkt1};
    // punkt2 is read only for two common points; with one, the grid gets two rows, M and S.
    if (anzahl == 2)
        punkte.push_back(paar.punkt2);
    tab.punktAusgabeR3(punkte);
    T3DGeometrie& s = tab.szene();
    slot(s.farbPunkteR3Feld, 1).v = paar.punkt1;
    slot(s.farbPunkteR3Feld, 2).v = anzahl == 2 ? paar.punkt2 : paar.punkt1;
}

} // namespace kugelRegeln
