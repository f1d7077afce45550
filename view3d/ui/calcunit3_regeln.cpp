/*
 * Supplies small steps that several tasks share: ending a task with a message or with permission
 * to draw, reading a plane in its three forms, and wording where a plane, an object or a point
 * lies. The helpers work on the tab's scene, so a plane has to be read into its slot before its
 * position or a half-space is judged. Questions about a plane's position run inside stumm, which
 * keeps their steps out of the report.
 */
#include "view3d/ui/calcunit3_regeln.h"

#include "core/listClss.h"
#include "platform/services.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/r3Tab.h"

#include <QRadioButton>

#include <cmath>

namespace r3Regeln {

void abschliessen(TR3Tab& tab, const std::string& fehler)
{
    if (fehler.empty())
        tab.methoden().zeichnenMoeglich = true;
    else
        meldung(tab.eingabeMeldung(fehler));
}

std::string ebeneLesen(TR3Tab& tab, int nummer, bool eine, TEbenenFormen& e)
{
    TEbenenDatenR3& slotEbene = slot(tab.szene().ebenenDatenR3Feld, nummer);
    const std::string fehler = tab.eingabeEbeneR3Ok(nummer, eine, e.koordinaten, e.hesse, slotEbene);
    e.parameter = slotEbene.e;
    // Planes are numbered from 1 but stored from 0; at() throws for a number outside the array.
    const TR3Tab::TEbenenEingabe& knoepfe = tab.ebene.at(static_cast<std::size_t>(nummer - 1));
    using F = TEbenenFormen::TForm;
    e.form = knoepfe.koordinaten->isChecked() ? F::koordinaten : knoepfe.hesse->isChecked() ? F::hesse : F::parameter;
    return fehler;
}

void ebenenInfoZeile(TR3Tab& tab, int nummer)
{
    TEuklidGeoR3& geo = tab.geo();
    std::string info;
    stumm(geo, [&] { geo.ebenenArt(slot(tab.szene().ebenenDatenR3Feld, nummer).e, info); });
    if (!info.empty())
        tab.loesungswegZeile(info);
}

void zweiPunkteEcho(TR3Tab& tab)
{
    if (tab.gerade[0].punkte->isChecked())
        tab.geradenAusgabeR3(tab.szene().farbGeradenR3Feld[0].gerade, tab.StringGridR3ErgebnisVektoren1);
}

long double halbraum(TR3Tab& tab, long double d, TZiel ziel, const std::string& gleicheSeite,
                     const std::string& andereSeite)
{
    const auto schreiben = [&](const std::string& zeile) {
        if (ziel == TZiel::ergebnis)
            tab.ergebnisZeile(zeile);
        else
            tab.loesungswegZeile(zeile);
    };
    TEuklidGeoR3& geo = tab.geo();
    if (d < 0) {
        schreiben(gleicheSeite);
    } else {
        const TEbeneR3& e = tab.szene().ebenenDatenR3Feld[0].e;
        // For the plane z=0 and d=2 the origin lies on the plane, so no sentence is written and 2
        // is returned.
        const TPunktLage ursprung = stumm(geo, [&] { return geo.lagePunktEbene(TVektorR3{0, 0, 0}, e); });
        if (ursprung != TPunktLage::liegtAuf)
            schreiben(andereSeite);
    }
    return std::fabs(d);
}

std::string eckName(const TEuklidGeoR3& geo, const TVektorR3& p, const TPunktePaarR3& strecke, const std::string& name1,
                    const std::string& name2, const std::string& sonst)
{
    // punkt1 is tested first, so name1 wins if both ends coincide.
    if (geo.sindIdentisch(p, strecke.punkt1))
        return name1;
    if (geo.sindIdentisch(p, strecke.punkt2))
        return name2;
    return sonst;
}

} // namespace r3Regeln
