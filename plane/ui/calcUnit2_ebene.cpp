/*
 * Closes the plane-geometry tasks, trims their worked steps, and runs the simplest of them, from a
 * single line, circle or ellipse to the perpendicular bisector. A task has the tab read its input
 * into slots of the drawing sheet, writes the measures back through the tab, and hands its error
 * text to aufgabeAbschliessen, which enables drawing or shows the text. The step helpers share the
 * engine's list geoListe: a caller notes schrittZahl before a reader runs and can later cut the
 * list back to that count.
 */
#include "plane/ui/calcUnit2_ebene.h"

#include "plane/ui/calcUnit2_protokoll.h"

#include "core/Utils.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/ui/r2Tab.h"
#include "plane/zeichenblatt.h"
#include "platform/ui/stringgrid.h"

#include <QRadioButton>

#include <cmath>
#include <numbers>

namespace {

std::string punktText(const TVektorR2& p)
{
    return "(" + floatToDezimalStr(p.x) + ";" + floatToDezimalStr(p.y) + ")";
}

} // namespace

// Success sets zeichnenMoeglich; a failure leaves that flag as it was, so nothing is reset here.
// With mitGerade the message is held back when fehlerGemeldet shows that the line reader has
// already reported the fault, which avoids a second message.
void aufgabeAbschliessen(TR2Tab& tab, const std::string& fehler, bool mitGerade)
{
    TR2Methoden& m = tab.methoden();
    if (fehler.empty()) {
        m.zeichnenMoeglich = true;
        return;
    }
    if (!mitGerade || !m.fehlerGemeldet)
        meldung(fehler);
}

void schritt(TR2Tab& tab, const std::string& zeile)
{
    tab.geo().geoListe.insertLast(new TString(zeile));
}

// n is the number of steps to keep, as noted earlier with schrittZahl, not the number to remove.
void schritteAbschneiden(TR2Tab& tab, int n)
{
    tab.geo().geoListe.deleteAllN(static_cast<TListe::Word>(n));
}

int schrittZahl(TR2Tab& tab)
{
    return tab.geo().geoListe.count();
}

void geradenRegel(TR2Tab& tab, int nummer, int n)
{
    if (tab.gerade[nummer - 1].vektoren->isChecked())
        schritteAbschneiden(tab, n);
}

// Three outcomes: a circle entered by its centre drops the steps written since n, one entered by
// points keeps them and gains the hint, and one entered as a coordinate equation keeps them
// unchanged. nummer counts from 1, while tab.kreis counts from 0.
void kreisRegel(TR2Tab& tab, int nummer, int n, const std::string& hinweis)
{
    const TR2Tab::TKreisEingabeFelder& k = tab.kreis[nummer - 1];
    if (k.mittelpunktsform->isChecked() || k.mittelpunktPunkt->isChecked())
        schritteAbschneiden(tab, n);
    else if (k.punkte->isChecked())
        schritt(tab, hinweis);
}

std::string punkteLesen(TR2Tab& tab)
{
    return tab.tryStringGridR2PunkteToPunktFeldR2(tab.StringGridR2Punkte, 'P');
}

// The step count has to be taken before the reader runs, since kreisRegel cuts back to it. With
// regelNachErfolg set, a failed read keeps its steps and gets no hint; otherwise the rule is
// applied after a failure too.
std::string ersterKreisLesen(TR2Tab& tab, bool regelNachErfolg)
{
    const int n = schrittZahl(tab);
    TKreisInKoordinaten kreis;
    const std::string fehler =
        tab.eingabeKreisR2OK(1, true, kreis, tab.blatt().kreisFeldR2[0], TTextAusgabe::alleFormen);
    if (fehler.empty() || !regelNachErfolg)
        kreisRegel(tab, 1, n);
    return fehler;
}

bool mittelpunktBerechnet(TR2Tab& tab, int nummer)
{
    const TR2Tab::TKreisEingabeFelder& k = tab.kreis[nummer - 1];
    return k.punkte->isChecked() || k.koordinatenform->isChecked();
}

void kreisMasse(TR2Tab& tab, const TKreisR2& k)
{
    TEuklidGeoR2& geo = tab.geo();
    tab.ausgabe3R2(k.radius, QStringLiteral("Radius"));
    tab.ausgabe4R2(geo.flaechenInhalt(k), QStringLiteral("Fläche"));
    tab.ausgabe5R2(geo.umfang(k), QStringLiteral("Umfang"));
}

void kreisMasseMitMitte(TR2Tab& tab, int nummer, const TKreisR2& k)
{
    kreisMasse(tab, k);
    if (mittelpunktBerechnet(tab, nummer))
        tab.punktAusgabeR2(k.mittelpunkt, tab.StringGridR2ErgebnisMittelpunkte);
}

void ellipsenMasse(TR2Tab& tab)
{
    const TEllipseR2& e = tab.blatt().ellipseR2.ellips;
    tab.ausgabe4R2(tab.geo().flaechenInhalt(e), QStringLiteral("Fläche"));
    // Equal half-axes turn the report into that of a circle: with a=b=3 it adds radius 3 and
    // circumference 6*pi, about 18.85. The foci then coincide in the centre, and their drawing is
    // switched off.
    if (TEuklidGeoR2::achsenGleich(e)) {
        tab.ergebnisZeile("Die Ellipse ist ein Kreis");
        tab.ausgabe3R2(e.a, QStringLiteral("Radius"));
        tab.ausgabe5R2(2 * std::numbers::pi_v<long double> * e.a, QStringLiteral("Umfang"));
        tab.RadioButtonBrennpunkteNichtzeichnen->setChecked(true);
    }
}

std::string zahlText(long double x)
{
    return floatToDezimalStr(x);
}

void TCalculator2Ebene::calcGeradenAngabeR2(TR2Tab& tab)
{
    TGeradenDatenR2& slot = tab.blatt().geradenFeldR2[0];
    TGeradeR2 g2;
    const std::string fehler = tab.eingabeGeradeR2Ok(1, true, slot, g2);
    if (fehler.empty()) {
        TPunktePaarR2 paar;
        tab.ergebnisZeile(tab.geo().geradenArt(slot.gerade, paar));
        const std::string t1 = punktText(paar.punkt1);
        const std::string t2 = punktText(paar.punkt2);
        // A first point at exactly (0;0) gets an empty line in place of the axis points. Otherwise
        // the two points are compared as printed text, so points that differ only beyond the shown
        // digits count as one.
        if (paar.punkt1.x == 0 && paar.punkt1.y == 0)
            tab.ergebnisZeile(std::string());
        else if (t1 != t2)
            tab.ergebnisZeile("und hat die Achsenschnittpunkte " + t1 + " und " + t2);
        else
            tab.ergebnisZeile("und verläuft durch " + t1);
        slot.farbe = clBlack;
    }
    aufgabeAbschliessen(tab, fehler, true);
}

void TCalculator2Ebene::calcKreisAngabeR2(TR2Tab& tab)
{
    TKreisDaten& slot = tab.blatt().kreisFeldR2[0];
    TKreisInKoordinaten kreis;
    const std::string fehler = tab.eingabeKreisR2OK(1, true, kreis, slot, TTextAusgabe::alleFormen);
    if (fehler.empty())
        kreisMasse(tab, slot.kr);
    aufgabeAbschliessen(tab, fehler, false);
}

void TCalculator2Ebene::calcEllipseAngabeR2(TR2Tab& tab)
{
    TEllipseInKoordinaten ellipse;
    const std::string fehler = tab.eingabeEllipseR2Ok(ellipse, tab.blatt().ellipseR2, TTextAusgabe::alleFormen);
    if (fehler.empty())
        ellipsenMasse(tab);
    aufgabeAbschliessen(tab, fehler, false);
}

void TCalculator2Ebene::calcThalesKreisR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    std::string fehler = punkteLesen(tab);
    if (fehler.empty()) {
        TEuklidGeoR2& geo = tab.geo();
        const TVektorR2 p1 = blatt.punktFeldR2[0].v;
        const TVektorR2 p2 = blatt.punktFeldR2[1].v;
        // Checked before the segment and circle slots are written, so two equal points leave both
        // untouched.
        if (geo.sindIdentisch(p1, p2)) {
            fehler = "Die Punkte dürfen nicht identisch sein";
        } else {
            blatt.streckenFeldR2[0].strecke = {p1, p2};
            const TKreisR2 k = geo.erzeugeThalesKreis(p1, p2);
            blatt.kreisFeldR2[0].kr = k;
            tab.ausgabe5R2(geo.umfang(k), QStringLiteral("Umfang"));
            tab.ausgabe3R2(k.radius, QStringLiteral("Radius"));
            tab.ausgabe4R2(geo.flaechenInhalt(k), QStringLiteral("Fläche"));
            tab.kreisAusgabeR2(k);
            tab.kreisAusgabeR2(geo.kreisR2ToKreisInKoordinaten(k));
        }
    }
    aufgabeAbschliessen(tab, fehler, false);
}

void TCalculator2Ebene::calcMittelSenkrechteR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    const std::string fehler = tab.eingabeStreckeR2Ok();
    if (fehler.empty()) {
        TEuklidGeoR2& geo = tab.geo();
        const TGeradeR2 m = geo.erzeugeMittelSenkrechte(blatt.streckenFeldR2[0].strecke);
        TGeradenDatenR2& slot = blatt.geradenFeldR2[0];
        slot.gerade = geo.geradeR2ToGeradeInKoordinaten(m);
        tab.umwandlungstextGerade(m, slot.gerade);
        tab.geradenAusgabeR2(slot.gerade);
        tab.geradenAusgabeR2(m, tab.StringGridR2ErgebnisVektoren1);
    }
    aufgabeAbschliessen(tab, fehler, false);
}
