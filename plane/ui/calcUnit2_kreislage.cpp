// The position tasks of the plane-geometry tab with circles and the
// ellipse: how a point, a segment, a line or a ray lies to a circle or an
// ellipse, and how two circles lie to each other.

#include "plane/ui/calcUnit2_ebene.h"

#include "core/Utils.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/ui/calcUnit2_protokoll.h"
#include "plane/ui/r2Tab.h"
#include "plane/zeichenblatt.h"
#include "platform/ui/stringgrid.h"

#include <QRadioButton>

namespace {

// Caption handed to ausgabe1R2 with each distance in this unit, so the tasks label that value
// alike.
const QString abstandText = QStringLiteral("Abstand");

// The result grid shows anz points lettered from buchstabe, under s.
void punkteZeigen(TR2Tab& tab, int anz, const char* s, char16_t buchstabe)
{
    // s is decoded as UTF-8 because headings such as "Berührpunkt" contain umlauts; another
    // decoding would garble them.
    tab.ergebnisPunkteR2Zeigen(anz, QString::fromUtf8(s), QChar(buchstabe));
}

// The grid is laid out for one lettered point first, then the coordinates are written into it, so
// the two calls must keep this order.
void punktMelden(TR2Tab& tab, const char* s, char16_t buchstabe, const TVektorR2& p)
{
    punkteZeigen(tab, 1, s, buchstabe);
    tab.punktAusgabeR2(p, tab.StringGridR2ErgebnisPunkte);
}

// Same order as punktMelden, with two points: the grid has to be laid out for both before the pair
// is written.
void paarMelden(TR2Tab& tab, const char* s, char16_t buchstabe, const TPunktePaarR2& paar)
{
    punkteZeigen(tab, 2, s, buchstabe);
    tab.punktAusgabeR2(paar, tab.StringGridR2ErgebnisPunkte);
}

// Overwrites the coordinates in point slots 0 and 1 and nothing else, so the names stored there
// survive. A caller that still needs an input point from these slots must copy it beforehand.
void paarInPunkte(TR2Tab& tab, const TPunktePaarR2& paar)
{
    tab.blatt().punktFeldR2[0].v = paar.punkt1;
    tab.blatt().punktFeldR2[1].v = paar.punkt2;
}

// A segment, or the ellipse, with its curve: the sentence of each position
// for the circle and for the ellipse.
struct TStreckenSatz {
    // Search key of the row. The table is scanned for it, so the order of the rows does not
    // matter, but a position without a row would print no sentence.
    TLageStreckeKreis lage;
    const char* kreis;
    const char* ellipse;
};

// Each position handled by the switch in streckeMitKurve has one row here. A new position needs
// both a row and a case. Two rows with the same position would print two sentences.
const TStreckenSatz streckenSaetze[] = {
    {TLageStreckeKreis::innerhalb, "Die Strecke liegt innerhalb des Kreises", "Die Strecke liegt innerhalb der Ellipse"},
    {TLageStreckeKreis::ausserhalb, "Die Strecke liegt außerhalb des Kreises", "Die Strecke liegt außerhalb der Ellipse"},
    {TLageStreckeKreis::istSehne, "Die Strecke ist eine Sehne", "Die Strecke ist eine Sehne"},
    {TLageStreckeKreis::schneidetEinmal, "Es existiert ein Schnittpunkt", "Es existiert ein Schnittpunkt"},
    {TLageStreckeKreis::schneidetEinmalInnen, "Die Strecke schneidet den Kreis einmal von innen",
     "Die Strecke schneidet die Ellipse einmal von innen"},
    {TLageStreckeKreis::schneidetEinmalAussen, "Die Strecke schneidet den Kreis einmal von außen",
     "Die Strecke schneidet die Ellipse einmal von außen"},
    {TLageStreckeKreis::schneidetZweimal, "Es existieren zwei Schnittpunkte", "Es existieren zwei Schnittpunkte"},
    {TLageStreckeKreis::beruehrt, "Die Strecke berührt den Kreis", "Die Strecke berührt die Ellipse"},
    {TLageStreckeKreis::beruehrtMitEckpunkt, "Die Strecke berührt den Kreis in einem Streckenendpunkt",
     "Die Strecke berührt die Ellipse in einem Streckenendpunkt"},
};

// The segment P1P2 with circle 1 or the ellipse.
void streckeMitKurve(TR2Tab& tab, bool ellipse)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    std::string fehler;
    // The curve is read before the segment, and the segment only if the curve was accepted. An
    // empty fehler means success throughout, so the first message is the one that reaches the end
    // of the task.
    if (ellipse) {
        TEllipseInKoordinaten e;
        fehler = tab.eingabeEllipseR2Ok(e, blatt.ellipseR2, TTextAusgabe::alleFormen);
    } else {
        fehler = ersterKreisLesen(tab);
    }
    if (fehler.empty())
        fehler = tab.eingabeStreckeR2Ok();
    if (fehler.empty()) {
        // Taken by value, so the segment passed to the geometry does not depend on later writes to
        // the sheet's segment slot.
        const TPunktePaarR2 strecke = blatt.streckenFeldR2[0].strecke;
        TLageStreckeKreis lage = TLageStreckeKreis::ausserhalb;
        const TPunktePaarR2 paar = ellipse ? geo.schnittStreckeEllipse(strecke, blatt.ellipseR2.ellips, lage, false)
                                           : geo.schnittStreckeKreis(strecke, blatt.kreisFeldR2[0].kr, lage);
        // The comparison relies on the declaration order of TLageStreckeKreis: moving an
        // enumerator across istSehne changes which circle positions overwrite point slots 0 and 1.
        // For the ellipse the pair is stored in every position, even when the segment lies inside
        // or outside.
        if (ellipse || lage >= TLageStreckeKreis::istSehne)
            paarInPunkte(tab, paar);
        for (const TStreckenSatz& s : streckenSaetze)
            if (s.lage == lage)
                tab.ergebnisZeile(ellipse ? s.ellipse : s.kreis);
        // The three positions with a single intersection only raise this flag in the switch. Their
        // point is shown after the measures of the curve, while chords, double cuts and contacts
        // show theirs before the measures.
        bool einSchnitt = false;
        switch (lage) {
        case TLageStreckeKreis::istSehne:
        case TLageStreckeKreis::schneidetZweimal:
            paarMelden(tab, "Schnittpunkte", u'S', paar);
            tab.methoden().schnittVorhanden = true;
            break;
        case TLageStreckeKreis::schneidetEinmal:
        case TLageStreckeKreis::schneidetEinmalInnen:
        case TLageStreckeKreis::schneidetEinmalAussen: einSchnitt = true; break;
        case TLageStreckeKreis::beruehrt:
            // Only a contact inside the segment renames slot 0 to B. When an end point touches,
            // the case below is entered directly and the slot keeps its name; the grid and the
            // flag are the same for both.
            blatt.punktFeldR2[0].punktname = "B";
            [[fallthrough]];
        case TLageStreckeKreis::beruehrtMitEckpunkt:
            punktMelden(tab, "Berührpunkt", u'B', paar.punkt1);
            tab.methoden().schnittVorhanden = true;
            break;
        case TLageStreckeKreis::innerhalb:
        case TLageStreckeKreis::ausserhalb: break;
        }
        // Runs for every position, also for a segment that does not meet the curve. The circle is
        // number 1 in the inputs and slot 0 on the sheet.
        if (ellipse)
            ellipsenMasse(tab);
        else
            kreisMasseMitMitte(tab, 1, blatt.kreisFeldR2[0].kr);
        if (einSchnitt) {
            punktMelden(tab, "Schnittpunkt", u'S', paar.punkt1);
            tab.methoden().schnittVorhanden = true;
        }
    }
    // Reached on success and on failure alike; an empty fehler tells the two apart.
    aufgabeAbschliessen(tab, fehler, false);
}

// Line 1 (a ray with halbgerade) and the circle from the second circle's
// inputs into circle slot 1, with their cutting rules. kreis: the circle's
// coordinate form.
std::string linieUndKreisLesen(TR2Tab& tab, TGeradeR2& g, TKreisInKoordinaten& kreis)
{
    TZeichenblatt& blatt = tab.blatt();
    // The step count before reading marks where the line's steps begin. geradenRegel gets it
    // before the error check, so the cutting rule is applied even if the input was rejected.
    int n = schrittZahl(tab);
    std::string fehler = tab.eingabeGeradeR2Ok(1, true, blatt.geradenFeldR2[0], g);
    geradenRegel(tab, 1, n);
    if (!fehler.empty())
        return fehler;
    // Counted afresh, so that cutting the circle's steps leaves those of the line in place.
    n = schrittZahl(tab);
    // Input set 2 is read into circle slot 0. Later code therefore takes the circle from slot 0
    // but must pass number 2 wherever the input fields are meant.
    fehler = tab.eingabeKreisR2OK(2, true, kreis, blatt.kreisFeldR2[0], TTextAusgabe::alleFormen);
    // Index 1 is the second circle, since tab.kreis counts from 0. If the coordinate form was the
    // input, the steps from n on are dropped; otherwise they stay and a sentence gives the reason.
    // Both happen before fehler is looked at.
    if (tab.kreis[1].koordinatenform->isChecked())
        schritteAbschneiden(tab, n);
    else
        schritt(tab, "Die Koordinatenform des Kreises wird für eine evtl. Schnittpunktberechnung verwendet.");
    // The drawing shows the circle point of a circle given by it.
    if (fehler.empty() && tab.kreis[1].mittelpunktPunkt->isChecked())
        blatt.punktFeldR2[3] = blatt.punktFeldR2[0];
    return fehler;
}

// The end of the circle tasks with a line or ray: the measures of the
// circle given on the second circle's inputs.
void linieMitKreisAbschliessen(TR2Tab& tab)
{
    // Number 2 with slot 0 mirrors linieUndKreisLesen; changing one of them without the other
    // would pair the circle with the wrong input fields.
    kreisMasseMitMitte(tab, 2, tab.blatt().kreisFeldR2[0].kr);
    // The callers return early on an input error, so this line is reached only with a line and a
    // circle that were read successfully.
    tab.methoden().zeichnenMoeglich = true;
}

// Line 2 (a ray with halbgerade) into line slot 1 and the ellipse, with
// their cutting rules. ellipse: its coordinate form.
std::string linieUndEllipseLesen(TR2Tab& tab, TGeradeR2& g, TEllipseInKoordinaten& ellipse)
{
    TZeichenblatt& blatt = tab.blatt();
    // Same scheme as in linieUndKreisLesen: count, read, apply the rule, and only then test for an
    // error.
    int n = schrittZahl(tab);
    // Number 2 selects the input fields, while the line is stored in slot 0. The first line's
    // inputs are not read here.
    std::string fehler = tab.eingabeGeradeR2Ok(2, true, blatt.geradenFeldR2[0], g);
    geradenRegel(tab, 2, n);
    if (!fehler.empty())
        return fehler;
    n = schrittZahl(tab);
    fehler = tab.eingabeEllipseR2Ok(ellipse, blatt.ellipseR2, TTextAusgabe::nurKoordinatenForm);
    // When the coordinate form was entered, the steps since n are dropped. Unlike with the circle,
    // no explaining sentence is added in the other case.
    if (tab.RadioButtonR2EllipseKoordinatenform->isChecked())
        schritteAbschneiden(tab, n);
    return fehler;
}

// The circle and ellipse tasks with a ray share their sentences but the
// subject.
void halbgeradeMelden(TR2Tab& tab, TLageHalbGeradeKreis lage, const TPunktePaarR2& paar, bool ellipse)
{
    // The sentences carry no article, so the bare noun fits both genders. A std::string is needed
    // because two string literals cannot be joined with +.
    const std::string wer = ellipse ? "Ellipse" : "Kreis";
    TR2Methoden& m = tab.methoden();
    switch (lage) {
    case TLageHalbGeradeKreis::hgSchneidetEinmal:
        tab.ergebnisZeile(wer + " und Halbgerade schneiden sich einmal");
        punktMelden(tab, "Schnittpunkt", u'S', paar.punkt1);
        m.schnittVorhanden = true;
        break;
    case TLageHalbGeradeKreis::hgschneidetZweimal:
        tab.ergebnisZeile(wer + " und Halbgerade schneiden sich in zwei Punkten");
        paarMelden(tab, "Schnittpunkte", u'S', paar);
        m.schnittVorhanden = true;
        break;
    case TLageHalbGeradeKreis::hgberuehrt:
    case TLageHalbGeradeKreis::hgberuehrtMitAnfang:
        // Both contacts show the same point and set the same flag; only the sentence tells whether
        // the ray touches at its starting point.
        tab.ergebnisZeile(lage == TLageHalbGeradeKreis::hgberuehrt
                              ? wer + " und Halbgerade berühren sich"
                              : wer + " und Halbgerade berühren sich im Anfangspunkt der Halbgeraden");
        punktMelden(tab, "Berührpunkt", u'B', paar.punkt1);
        // The drawing tells the contact point of a circle by the foot flag,
        // that of an ellipse by the intersection flag.
        (ellipse ? m.schnittVorhanden : m.lotVorhanden) = true;
        break;
    case TLageHalbGeradeKreis::hgSchneidetNicht:
        tab.ergebnisZeile(wer + " und Halbgerade schneiden und berühren sich nicht");
        break;
    }
    // A ray that meets the circle has distance 0. For a miss calcKreisHalbgeradeR2 works out and
    // shows the distance itself, and for the ellipse no distance is shown.
    if (!ellipse && lage != TLageHalbGeradeKreis::hgSchneidetNicht)
        tab.ausgabe1R2(0, abstandText);
}

// Line or ray (halbgerade) with the ellipse.
void ellipseMitLinie(TR2Tab& tab, bool halbgerade)
{
    TEuklidGeoR2& geo = tab.geo();
    TGeradeR2 g;
    TEllipseInKoordinaten ellipse;
    // Fills g and ellipse, which are used only if the returned message is empty.
    const std::string fehler = linieUndEllipseLesen(tab, g, ellipse);
    if (!fehler.empty()) {
        aufgabeAbschliessen(tab, fehler, true);
        return;
    }
    if (halbgerade) {
        TLageHalbGeradeKreis lage = TLageHalbGeradeKreis::hgSchneidetNicht;
        const TPunktePaarR2 paar = geo.schnittHalbGeradeEllipse(g, ellipse, lage);
        // On a miss the point slots keep what they held, because the pair is then no intersection.
        if (lage != TLageHalbGeradeKreis::hgSchneidetNicht)
            paarInPunkte(tab, paar);
        halbgeradeMelden(tab, lage, paar, true);
    } else {
        TLageGeradeKreis lage = TLageGeradeKreis::passante;
        const TPunktePaarR2 paar = geo.schnittGeradeEllipse(g, ellipse, lage);
        // Unlike the ray branch, this one stores the pair for all positions, including a line that
        // misses the ellipse; only the grid and schnittVorhanden depend on the position.
        paarInPunkte(tab, paar);
        switch (lage) {
        case TLageGeradeKreis::passante: tab.ergebnisZeile("Ellipse und Gerade schneiden sich nicht"); break;
        case TLageGeradeKreis::tangente:
            tab.ergebnisZeile("Ellipse und Gerade berühren sich");
            punktMelden(tab, "Berührpunkt", u'B', paar.punkt1);
            tab.methoden().schnittVorhanden = true;
            break;
        case TLageGeradeKreis::sekante:
            tab.ergebnisZeile("Ellipse und Gerade schneiden sich in zwei Punkten");
            paarMelden(tab, "Schnittpunkte", u'S', paar);
            tab.methoden().schnittVorhanden = true;
            break;
        }
    }
    // Common end of both branches, reached whether or not there is an intersection.
    ellipsenMasse(tab);
    tab.methoden().zeichnenMoeglich = true;
}

} // namespace

// Reads the point, then circle 1, and lets abstandStrecke deliver the position, the distance and
// the segment between point and circle in one call. The sentence, the grid and the drawing flag
// then follow from the position.
void TCalculator2Ebene::calcPunktKreisR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    std::string fehler = punkteLesen(tab);
    // The whole entry, name included, is saved before the circle is read, since a circle given by
    // one of its points can put that point into slot 0. It is put back once the segment is known;
    // without this the sheet would hold the wrong point.
    const TPunkt p = blatt.punktFeldR2[0];
    if (fehler.empty())
        fehler = ersterKreisLesen(tab);
    if (fehler.empty()) {
        const TKreisR2 k = blatt.kreisFeldR2[0].kr;
        TPunktLage lage = TPunktLage::liegtAuf;
        long double d = 0;
        // Stored for the drawing in every position; lage and d are filled by the same call and
        // must not be used before it.
        blatt.streckenFeldR2[0].strecke = geo.abstandStrecke(p.v, k, lage, d);
        blatt.punktFeldR2[0] = p;
        const std::string punkt = geo.vektorToStr(p.v);
        // Only off the circle is there a segment worth showing, so the foot flag and the grid
        // output are limited to these two positions.
        if (lage == TPunktLage::liegtInnen || lage == TPunktLage::liegtAussen) {
            tab.ergebnisZeile(punkt + (lage == TPunktLage::liegtInnen ? " liegt im Inneren des Kreises."
                                                                       : " liegt im Äußeren des Kreises."));
            tab.ergebnisZeile("Der Abstand PA zum Kreis beträgt " + zahlText(d));
            tab.methoden().lotVorhanden = true;
            tab.punktAusgabeR2(blatt.streckenFeldR2[0].strecke.punkt1, tab.StringGridR2ErgebnisPunkte);
        } else if (lage == TPunktLage::liegtAuf) {
            tab.ergebnisZeile(punkt + " liegt auf dem Kreis.");
        }
        // Stands outside the branches, so the distance field is also filled when the point lies on
        // the circle.
        tab.ausgabe1R2(d, abstandText);
        kreisMasseMitMitte(tab, 1, k);
    }
    aufgabeAbschliessen(tab, fehler, false);
}

// Reads the ellipse first and the point last, the reverse of calcPunktKreisR2. Slot 0 thus holds
// the point afterwards and needs no saving.
void TCalculator2Ebene::calcPunktEllipseR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TEllipseInKoordinaten ellipse;
    std::string fehler = tab.eingabeEllipseR2Ok(ellipse, blatt.ellipseR2, TTextAusgabe::nurMittelPunktsForm);
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (fehler.empty()) {
        const TVektorR2 p = blatt.punktFeldR2[0].v;
        const TEllipseR2& e = blatt.ellipseR2.ellips;
        // An ellipse entered by its foci is converted to the focal form and judged in that form;
        // other inputs are judged from the stored form directly. The overload of lagePunktEllipse
        // is picked by the argument type.
        const TPunktLage lage = tab.RadioButtonR2EllipseBrennPunkte->isChecked()
                                    ? geo.lagePunktEllipse(p, geo.ellipseR2ToEllipseInBrennpunktForm(e))
                                    : geo.lagePunktEllipse(p, e, true);
        const std::string punkt = geo.vektorToStr(p);
        if (lage == TPunktLage::liegtInnen)
            tab.ergebnisZeile(punkt + " liegt im Inneren der Ellipse.");
        else if (lage == TPunktLage::liegtAussen)
            tab.ergebnisZeile(punkt + " liegt im Äußeren der Ellipse.");
        else if (lage == TPunktLage::liegtAuf)
            tab.ergebnisZeile(punkt + " liegt auf der Ellipse.");
        ellipsenMasse(tab);
    }
    aufgabeAbschliessen(tab, fehler, false);
}

void TCalculator2Ebene::calcStreckeKreisR2(TR2Tab& tab)
{
    streckeMitKurve(tab, false);
}

void TCalculator2Ebene::calcStreckeEllipseR2(TR2Tab& tab)
{
    streckeMitKurve(tab, true);
}

// Decides the position by the distance between line and circle first. Only a secant needs a second
// calculation for its two points, since the distance call already yields the contact point of a
// tangent.
void TCalculator2Ebene::calcKreisGeradeR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TGeradeR2 g;
    TKreisInKoordinaten kreis;
    const std::string fehler = linieUndKreisLesen(tab, g, kreis);
    if (!fehler.empty()) {
        aufgabeAbschliessen(tab, fehler, true);
        return;
    }
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    long double d = 0;
    const TPunktePaarR2 ab = geo.abstandStrecke(g, blatt.kreisFeldR2[0].kr, lage, d);
    // Kept for all three positions, although only the passante lists it as a distance segment.
    blatt.streckenFeldR2[0].strecke = ab;
    switch (lage) {
    case TLageGeradeKreis::passante:
        tab.ergebnisZeile("Kreis und Gerade schneiden sich nicht");
        tab.ergebnisZeile("Ihr Abstand AB beträgt " + zahlText(d));
        // Lettering starts at A so that the two grid points match the AB in the sentence above.
        paarMelden(tab, "Punkte der Abstandsstrecke", u'A', ab);
        tab.ausgabe1R2(d, abstandText);
        break;
    case TLageGeradeKreis::tangente:
        tab.ergebnisZeile("Kreis und Gerade berühren sich");
        punktMelden(tab, "Berührpunkt", u'B', ab.punkt1);
        // The drawing shows the contact point from point slots 1 and 2.
        paarInPunkte(tab, {ab.punkt1, ab.punkt1});
        tab.methoden().schnittVorhanden = true;
        break;
    case TLageGeradeKreis::sekante: {
        schritt(tab, "Da die Gerade Sekante ist, werden nun die Schnittpunkte mit dem Kreis berechnet.");
        // A copy, so the second calculation reports its position here and leaves lage alone. The
        // sentence and the two points follow the first decision.
        TLageGeradeKreis schnittLage = lage;
        // a circle on a chord has no exact coordinate form: its own centre
        // and radius give the points
        const TKreisR2& kr = blatt.kreisFeldR2[0].kr;
        // The result may be empty, so it is tested before t is read. Empty, or t equal to zero,
        // leads to the coordinate form read from the inputs.
        const auto k = geo.wurzelKreis(kr);
        const TPunktePaarR2 s = k && sgn(k->t) != 0 ? geo.schnittGeradeKreis(g, kr, schnittLage)
                                                    : geo.schnittGeradeKreis(g, kreis, schnittLage);
        paarInPunkte(tab, s);
        tab.ergebnisZeile("Kreis und Gerade schneiden sich in zwei Punkten");
        paarMelden(tab, "Schnittpunkte", u'S', s);
        tab.methoden().schnittVorhanden = true;
        break;
    }
    }
    linieMitKreisAbschliessen(tab);
}

// Asks for the intersections first and for the distance only on a miss, the opposite order to
// calcKreisGeradeR2.
void TCalculator2Ebene::calcKreisHalbgeradeR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TGeradeR2 h;
    TKreisInKoordinaten kreis;
    const std::string fehler = linieUndKreisLesen(tab, h, kreis);
    if (!fehler.empty()) {
        aufgabeAbschliessen(tab, fehler, true);
        return;
    }
    const TKreisR2 k = blatt.kreisFeldR2[0].kr;
    TLageHalbGeradeKreis lage = TLageHalbGeradeKreis::hgSchneidetNicht;
    const TPunktePaarR2 paar = geo.schnittHalbGeradeKreis(h, k, lage);
    if (lage != TLageHalbGeradeKreis::hgSchneidetNicht)
        paarInPunkte(tab, paar);
    halbgeradeMelden(tab, lage, paar, false);
    // Must come after halbgeradeMelden: "Ihr Abstand" refers back to the sentence printed there,
    // and the grid is then laid out for the ends of the distance segment.
    if (lage == TLageHalbGeradeKreis::hgSchneidetNicht) {
        long double d = 0;
        const TPunktePaarR2 ab = geo.abstandStreckeKreisHalbGerade(h, k, d);
        blatt.streckenFeldR2[0].strecke = ab;
        tab.ergebnisZeile("Ihr Abstand AB beträgt " + zahlText(d));
        paarMelden(tab, "Punkte der Abstandsstrecke", u'A', ab);
        tab.ausgabe1R2(d, abstandText);
    }
    linieMitKreisAbschliessen(tab);
}

// With false the ellipse task treats g as a full line, so the result is one of passante, tangente
// and sekante.
void TCalculator2Ebene::calcEllipseGeradeR2(TR2Tab& tab)
{
    ellipseMitLinie(tab, false);
}

// With true the start of the ray counts, and the sentences come from halbgeradeMelden.
void TCalculator2Ebene::calcEllipseHalbgeradeR2(TR2Tab& tab)
{
    ellipseMitLinie(tab, true);
}

// Gets the position from the distance of the two circles and replaces the distance segment by the
// intersections only if they cut. All results are reported from the one pair left after that.
void TCalculator2Ebene::calcZweiKreiseR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TR2Methoden& m = tab.methoden();
    // Cleared before anything is read, because only one position sets it; an earlier result would
    // otherwise survive an input error.
    m.identisch = false;
    TKreisInKoordinaten kreis;
    int n = schrittZahl(tab);
    // The coordinate form in kreis is not used in this task, so the same variable serves both
    // circles.
    std::string fehler = tab.eingabeKreisR2OK(1, false, kreis, blatt.kreisFeldR2[0], TTextAusgabe::nurMittelPunktsForm);
    // Applied before the error is examined, and n is then counted again so that the rule for the
    // second circle starts behind the steps of the first.
    kreisRegel(tab, 1, n, "Die Umwandlung in die Koordinatenform (1. Kreis) wird hier nicht benötigt.");
    n = schrittZahl(tab);
    if (fehler.empty())
        fehler = tab.eingabeKreisR2OK(2, false, kreis, blatt.kreisFeldR2[1], TTextAusgabe::nurMittelPunktsForm);
    kreisRegel(tab, 2, n, "Die Umwandlung in die Koordinatenform (2. Kreis) wird hier nicht benötigt.");
    // One check covers both circles: after a failure of the first the second is not read, and its
    // message is still the one shown. The return leaves zeichnenMoeglich unchanged.
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    const TKreisR2 k1 = blatt.kreisFeldR2[0].kr;
    const TKreisR2 k2 = blatt.kreisFeldR2[1].kr;
    TLageZweiKreise lage = TLageZweiKreise::liegenAuseinander;
    long double d = 0;
    // Not const, since the ends of the distance segment give way to the intersections when the
    // circles cut. This has to be settled before the pair is stored and reported.
    TPunktePaarR2 paar = geo.abstandStrecke(k1, k2, lage, d);
    if (lage == TLageZweiKreise::kreiseSchneidenSich)
        paar = geo.schnittZweiKreise(k1, k2, lage);
    paarInPunkte(tab, paar);
    // Captures by reference and so reads paar and d at the time of the call, after a possible
    // replacement of the pair.
    const auto abstandMelden = [&](const char* satz) {
        tab.ergebnisZeile(satz);
        tab.ausgabe1R2(d, abstandText);
        paarMelden(tab, "Punkte der Abstandsstrecke", u'A', paar);
    };
    const auto beruehrung = [&](const char* satz, const char* punkt) {
        tab.ergebnisZeile(satz);
        // The literal 0 is shown instead of d, so a rounding remainder cannot appear as a distance
        // between touching circles.
        tab.ausgabe1R2(0, abstandText);
        punktMelden(tab, punkt, u'B', paar.punkt1);
        m.schnittVorhanden = true;
    };
    switch (lage) {
    case TLageZweiKreise::konzentrisch: abstandMelden("Die Kreise sind konzentrisch"); break;
    case TLageZweiKreise::liegenIneinander: abstandMelden("Die Kreise liegen ineinander"); break;
    case TLageZweiKreise::liegenAuseinander: abstandMelden("Die Kreise liegen auseinander"); break;
    case TLageZweiKreise::beruehrenSichInnen:
        beruehrung("Die Kreise berühren sich innen", "Innerer Berührpunkt");
        break;
    case TLageZweiKreise::beruehrenSichAussen:
        beruehrung("Die Kreise berühren sich außen", "Äußerer Berührpunkt");
        break;
    // Identical circles have no single contact or distance segment to list, so only the sentence
    // and the flag are given.
    case TLageZweiKreise::identisch:
        tab.ergebnisZeile("Die Kreise sind identisch");
        m.identisch = true;
        break;
    case TLageZweiKreise::kreiseSchneidenSich:
        tab.ergebnisZeile("Die Kreise schneiden sich in zwei Punkten");
        paarMelden(tab, "Schnittpunkte", u'S', paar);
        m.schnittVorhanden = true;
        break;
    default: break;
    }
    m.zeichnenMoeglich = true;
    // Takes the number 1 or 2 and converts it to the zero-based index, so 2 looks at tab.kreis[1].
    // True if the centre was calculated or the circle was given by a chord.
    const auto berechnet = [&](int nummer) {
        const TR2Tab::TKreisEingabeFelder& k = tab.kreis[nummer - 1];
        return mittelpunktBerechnet(tab, nummer) || k.sehneWinkel->isChecked() || k.sehneRadius->isChecked();
    };
    // One calculated circle is enough to list both centres and both radii, even if the other
    // circle was entered directly.
    if (berechnet(1) || berechnet(2)) {
        tab.punktAusgabeR2(TPunktePaarR2{k1.mittelpunkt, k2.mittelpunkt}, tab.StringGridR2ErgebnisMittelpunkte);
        tab.ergebnisZeile("Radius des 1. Kreises: " + zahlText(k1.radius));
        tab.ergebnisZeile("Radius des 2. Kreises: " + zahlText(k2.radius));
    }
}
