// The polar and tangent tasks of the plane-geometry tab: the polar of a
// point with respect to a circle or an axis-parallel ellipse with the
// tangents from an outside point, the tangents at the curve points of a
// given coordinate, and the tangents from a point by the Thales circle.

#include "plane/ui/calcUnit2_ebene.h"

#include "core/Utils.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/ui/calcUnit2_protokoll.h"
#include "plane/ui/r2Tab.h"
#include "plane/zeichenblatt.h"
#include "platform/ui/stringgrid.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Constructs polars and tangents of a circle or ellipse and puts them into the result grids and
// the slots of the sheet. One group of tasks starts from a point: its position relative to the
// curve decides between two tangents, one tangent and an error. The other starts from a
// coordinate: hilfsGerade lays an auxiliary line through it, and the number of its intersections
// with the curve gives the number of tangents. Failures of the intersection calls arrive through
// geo.errorText, which is cleared before the calculation and read after it. Where exact parts of
// the typed data exist, they take the place of rounded intermediate results.
const char* const innerhalbKreis = "Der Punkt darf nicht innerhalb des Kreises liegen";

// The coordinate form of g into line slot k.
void linieSetzen(TR2Tab& tab, int k, const TGeradeR2& g)
{
    // k counts from 1 as in the comments, the array from 0; k must therefore be at least 1.
    tab.blatt().geradenFeldR2[static_cast<std::size_t>(k - 1)].gerade = tab.geo().geradeR2ToGeradeInKoordinaten(g);
}

// The polar (or, for a point on the curve, the tangent) into the result
// grids: its coordinate form, its parameter form (conversion steps cut)
// under the caption, and the points of the result grid.
void polareAusgeben(TR2Tab& tab, const TGeradeInKoordinaten& polare, bool tangente, const TPunktePaarR2& punkte)
{
    tab.geradenAusgabeR2(polare);
    // The length is noted after the coordinate form has been output, so that only the steps of the
    // conversion into the parameter form are cut.
    const int n = schrittZahl(tab);
    const TGeradeR2 g = tab.geo().geradeInKoordinatenToGeradeR2(polare);
    schritteAbschneiden(tab, n);
    tab.geradenAusgabeR2(g, tab.StringGridR2ErgebnisVektoren1);
    tab.GroupBoxR2ErgebnisVektoren1->setTitle(tangente ? QStringLiteral("Polare=Tangente") : QStringLiteral("Polare"));
    // For a tangent both points of the pair are the same contact point, so the grid is set up for
    // one point and gets punkt1 only. A true polar shows its two intersections with the curve.
    if (tangente) {
        tab.ergebnisPunkteR2Zeigen(1, QStringLiteral("Berührpunkt"), QChar(u'B'));
        tab.punktAusgabeR2(punkte.punkt1, tab.StringGridR2ErgebnisPunkte);
    } else {
        tab.ergebnisPunkteR2Zeigen(2, QStringLiteral("Polarenschnittpunkte"), QChar(u'S'));
        tab.punktAusgabeR2(punkte, tab.StringGridR2ErgebnisPunkte);
    }
}

// The tangents from P (point slot 1) through the contact points S1, S2 into
// point slots 2, 3 and line slots 2, 3, and the sentence that names them.
void tangentenDurchP(TR2Tab& tab, const TPunktePaarR2& s, const char* erklaerung,
                     const std::optional<TPunktePaarR2>& zuP = std::nullopt)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    schritt(tab, erklaerung);
    const TVektorR2 p = blatt.punktFeldR2[0].v;
    // Slot 1 keeps P, and the contact points follow in slots 2 and 3. The tangents get the line
    // slots with the same numbers, because line slot 1 holds the polar.
    blatt.punktFeldR2[1].v = s.punkt1;
    blatt.punktFeldR2[2].v = s.punkt2;
    tab.methoden().schnittVorhanden = true;
    // Both tangents start in P, so P is their position vector, and the contact points supply the
    // directions.
    TGeradeR2 t1 = geo.erzeugeGerade(p, s.punkt1);
    TGeradeR2 t2 = geo.erzeugeGerade(p, s.punkt2);
    // (the vectors from the contact points to p, where they are known exactly)
    if (zuP) {
        // zuP points from the contact points to P, whereas the tangents run from P to them, so
        // each vector is reversed: (3,-1) becomes (-3,1). If the vector has an exact value, that
        // one is negated and then rounded; otherwise the rounded components are negated.
        const auto gegen = [&](const TVektorR2& v) {
            if (const auto e = geo.punktExakt(v))
                return TEuklidGeoR2::punktGerundet(-e->x, -e->y);
            return TVektorR2{-v.x, -v.y};
        };
        // Only the directions are replaced; the tangents still start in P.
        t1.richtungsVektor = gegen(zuP->punkt1);
        t2.richtungsVektor = gegen(zuP->punkt2);
    }
    // The slots are filled after the directions may have been replaced, so that drawing and result
    // sentence rest on the same tangents.
    linieSetzen(tab, 2, t1);
    linieSetzen(tab, 3, t2);
    tab.ergebnisZeile("Es liegt eine Polare vor");
    tab.ergebnisZeile("Die Tangenten sind " + geo.geradeToStr(t1, 'r') + " und " + geo.geradeToStr(t2, 't'));
}

// Reads the coordinate w and builds the auxiliary line g through P, with
// its step (ende closes it). False when w could not be read.
bool hilfsGerade(TR2Tab& tab, const char* ende, TVektorR2& p, TGeradeR2& g)
{
    TEuklidGeoR2& geo = tab.geo();
    long double w = 0;
    std::optional<mpq_class> qw;
    // On false p and g are not set. The callers then return at once, without going through
    // aufgabeAbschliessen.
    if (!tab.tryEditEingabe(tab.EditPunktkoordinate, "Punktkoordinate", w, qw))
        return false;
    // The typed coordinate keeps its exact value, so that whether g meets
    // the curve is decided on it.
    TVektorR2 q;
    if (tab.RadioButtonXKoordinate->isChecked()) {
        // Two points with the same x-coordinate make g vertical: for w = 3 these are (3,0) and
        // (3,1). The fixed components 0 and 1 are given exactly as well.
        p = TEuklidGeoR2::mitExakt({w, 0}, qw, mpq_class(0));
        q = TEuklidGeoR2::mitExakt({w, 1}, qw, mpq_class(1));
        schritt(tab, "Es wird eine Gerade g bestimmt, die senkrecht auf der x-Achse steht und durch " +
                         geo.vektorToStr(p) + ende);
    } else {
        // With a given y-coordinate the roles are swapped: w = 2 leads to (0,2) and (1,2), a
        // horizontal line.
        p = TEuklidGeoR2::mitExakt({0, w}, mpq_class(0), qw);
        q = TEuklidGeoR2::mitExakt({1, w}, mpq_class(1), qw);
        schritt(tab, "Es wird eine Gerade g bestimmt, die parallel zur x-Achse verläuft und durch " +
                         geo.vektorToStr(p) + ende);
    }
    // p is merely the point of g on the coordinate axis, in general not a point of the curve.
    g = geo.erzeugeGerade(p, q);
    return true;
}

// What the auxiliary line g found on the curve: its position, the points,
// the tangents. ellipse chooses the texts and the tangent construction.
void tangentenAnKoordinate(TR2Tab& tab, const TGeradeR2& g, const TVektorR2& p, TLageGeradeKreis lage,
                           const TPunktePaarR2& s, bool ellipse)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    // The position of g gives the number of tangents. For a circle of radius 5 around the origin,
    // x = 6 gives none, x = 5 one and x = 3 two, at (3,4) and (3,-4).
    switch (lage) {
    case TLageGeradeKreis::passante:
        meldung(ellipse ? "Zu der angegebenen Koordinate gibt es keinen Ellipsenpunkt"
                        : "Zu der angegebenen Koordinate gibt es keinen Kreispunkt");
        // Without a curve point there is no tangent. The auxiliary line and its axis point P are
        // stored instead, so that the sheet can show where the coordinate lies.
        linieSetzen(tab, 1, g);
        blatt.punktFeldR2[0].v = p;
        blatt.punktFeldR2[0].punktname = "P";
        break;
    case TLageGeradeKreis::tangente:
        schritt(tab, "Die Gerade g ist also bereits die gesuchte Tangente");
        tab.ergebnisZeile("Die Tangente ist " + geo.geradeToStr(g, 'r'));
        // g touches the curve, so no further construction is needed and the line itself goes into
        // slot and grid. The contact point is named B, in contrast to the P of the case above.
        linieSetzen(tab, 1, g);
        blatt.punktFeldR2[0].v = s.punkt1;
        blatt.punktFeldR2[0].punktname = "B";
        tab.geradenAusgabeR2(g, tab.StringGridR2ErgebnisVektoren1);
        break;
    case TLageGeradeKreis::sekante: {
        tab.methoden().schnittVorhanden = true;
        // The contact points occupy point slots 1 and 2, as this task has no given point to keep.
        blatt.punktFeldR2[0].v = s.punkt1;
        blatt.punktFeldR2[1].v = s.punkt2;
        schritt(tab, ellipse ? "Da die Gerade g die Ellipse in 2 Punkten schneidet, gibt es 2 Tangenten"
                             : "Da die Gerade g den Kreis in 2 Punkten schneidet, gibt es 2 Tangenten");
        // typed data: the radii to the points, or the ellipse's tangents,
        // from the exact points
        using TGenau = TEuklidGeoR2::TTangenteMitWurzel;
        // Exactly one of the two helpers is asked, radien for the circle and genau for the
        // ellipse; the other stays empty. The one asked may also return nothing, and the tangent
        // is then built from the rounded point.
        const auto radien = ellipse ? std::nullopt : geo.radienZuSchnittpunkten(g, blatt.kreisFeldR2[0].kr);
        const auto genau = ellipse ? geo.tangentenAnSchnittpunkten(g, blatt.ellipseR2.ellips) : std::nullopt;
        // Hides the difference between the curves: the ellipse uses e and ignores radius, the
        // circle does the opposite.
        const auto tangente = [&](const TVektorR2& b, const std::optional<TVektorR2>& radius,
                                  const std::optional<TGenau>& e) {
            return ellipse ? geo.erzeugeTangente(b, blatt.ellipseR2.ellips, e)
                           : geo.erzeugeTangente(b, blatt.kreisFeldR2[0].kr, radius);
        };
        // punkt1 must be combined with the first half of the exact data and punkt2 with the
        // second. Mixing them would give a tangent the direction that belongs to the other point.
        const TGeradeR2 t1 = tangente(s.punkt1, radien ? std::optional<TVektorR2>(radien->punkt1) : std::nullopt,
                                      genau ? std::optional<TGenau>(genau->first) : std::nullopt);
        const TGeradeR2 t2 = tangente(s.punkt2, radien ? std::optional<TVektorR2>(radien->punkt2) : std::nullopt,
                                      genau ? std::optional<TGenau>(genau->second) : std::nullopt);
        tab.ergebnisZeile("Die Tangenten sind " + geo.geradeToStr(t1, 'r') + " und " + geo.geradeToStr(t2, 't'));
        // There is no polar here, so the tangents start at line slot 1 and not at slot 2 as in
        // tangentenDurchP.
        linieSetzen(tab, 1, t1);
        linieSetzen(tab, 2, t2);
        tab.geradenAusgabeR2(t1, tab.StringGridR2ErgebnisVektoren1);
        tab.geradenAusgabeR2(t2, tab.StringGridR2ErgebnisVektoren2);
        break;
    }
    }
}

} // namespace

// Outside the circle the polar is intersected with it, and the intersections are the contact
// points of the tangents. On the circle polar and tangent are the same line; inside the task ends
// with an error text. For radius 2 around the origin and P=(4,0) the polar is x = 1, with contact
// points at y = √3 and y = -√3.
void TCalculator2Ebene::calcPolareKreisR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    std::string fehler = ersterKreisLesen(tab);
    // The point is read only after a good circle, and any error leaves before the slots are
    // evaluated.
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (!fehler.empty()) {
        aufgabeAbschliessen(tab, fehler, false);
        return;
    }
    const TKreisR2 k = blatt.kreisFeldR2[0].kr;
    const TVektorR2 p = blatt.punktFeldR2[0].v;
    schritt(tab, "Zunächst wird die Lage des Punktes bzgl. des Kreises bestimmt.");
    // The steps of the position test are cut again, so only the sentence announcing it and the one
    // stating its result remain.
    const int n = schrittZahl(tab);
    const TPunktLage lage = geo.lagePunktKreis(p, k);
    schritteAbschneiden(tab, n);
    if (lage == TPunktLage::liegtAussen) {
        schritt(tab, "Da der Punkt außerhalb des Kreises liegt, existieren eine Polare und zwei Tangenten.");
        // The text may still hold a message from an earlier calculation, which would be taken for
        // an error of the polar below.
        geo.errorText.clear();
        const TGeradeInKoordinaten polare = geo.erzeugePolare(p, k);
        // The polar has to be in line slot 1 before the tangents are stored in slots 2 and 3.
        blatt.geradenFeldR2[0].gerade = polare;
        fehler = geo.errorText;
        TPunktePaarR2 s;
        if (fehler.empty()) {
            schritt(tab, "Berechnung der Schnittpunkte der Polaren mit dem Kreis:");
            TLageGeradeKreis schnitt = TLageGeradeKreis::passante;
            s = geo.schnittGeradeKreis(polare, k, schnitt);
            // typed data: the points from the exact parts of p and the circle
            std::optional<TPunktePaarR2> zuP;
            // Exact points replace the rounded ones, and their vectors to P are passed on to
            // tangentenDurchP. Without exact data s stays as calculated and zuP stays empty.
            if (const auto exakt = geo.polarenPunkteMitWurzel(p, k, s)) {
                s = exakt->punkte;
                zuP = exakt->zuP;
            }
            // Read a second time, because the intersection may have left a message after the polar
            // itself succeeded.
            fehler = geo.errorText;
            if (fehler.empty())
                tangentenDurchP(tab, s,
                                "Die Geraden durch den gegebenen Punkt und den Schnittpunkten der Polaren mit dem "
                                "Kreis sind Tangenten:",
                                zuP);
            // The points of s are listed with the polar, so this call comes after their possible
            // replacement by the exact ones.
            polareAusgeben(tab, polare, false, s);
        }
    } else if (lage == TPunktLage::liegtAuf) {
        schritt(tab, "Da der Punkt auf dem Kreis liegt, ist die Polare eine Tangente.");
        schritt(tab, "Der Ortsvektor der Tangente ist der gegebene Punktvektor " + geo.vektorToStr(p));
        schritt(tab, "Der Richtungsvektor steht senkrecht auf dem Verbindungsvektor zwischen dem gegebenen Punkt und "
                     "dem Kreismittelpunkt.");
        tab.ergebnisZeile("Es liegt eine Tangente vor");
        // (a circle on a chord: from the exact parts of its centre)
        const auto radius = geo.differenzZumMittelpunkt(p, k);
        // The direction is the radius vector turned by a right angle. From (3,4) the swap with a
        // change of sign makes (4,-3), and the scalar product 12 - 12 = 0 confirms that it is
        // perpendicular. Without exact parts the vector is formed from the difference of P and the
        // centre.
        const TGeradeR2 t{p, radius ? TVektorR2{radius->y, -radius->x}
                                    : geo.orthogonalerVektor(geo.vektorDifferenz(p, k.mittelpunkt))};
        schritt(tab, "Tangentengleichung: " + geo.geradeToStr(t, 'r'));
        // Must precede polareAusgeben, which receives the coordinate form out of this very slot.
        linieSetzen(tab, 1, t);
        polareAusgeben(tab, blatt.geradenFeldR2[0].gerade, true, {p, p});
        tab.ergebnisZeile("Die Tangente ist " + geo.geradeToStr(t, 'r'));
    } else {
        schritt(tab, "Da der Punkt innerhalb des Kreises liegt, existiert weder eine Polare noch eine Tangente.");
        // The text is only noted here; the task still runs through to its common end.
        fehler = innerhalbKreis;
    }
    // The measures belong to the circle alone and are shown for every position of the point, even
    // inside.
    kreisMasseMitMitte(tab, 1, k);
    aufgabeAbschliessen(tab, fehler, false);
}

// Follows the circle task, but takes the polar formula for a point on the ellipse as well, since
// it then yields the tangent directly. For half axes 2 and 1 around the origin and P=(4,0) the
// polar is x = 1, which meets the ellipse at y = √3/2 and y = -√3/2.
void TCalculator2Ebene::calcPolareEllipseR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TEllipseInKoordinaten ellipse;
    // The reader delivers the ellipse twice, in coordinate form and in its slot; this task goes on
    // with the slot.
    std::string fehler = tab.eingabeEllipseR2Ok(ellipse, blatt.ellipseR2, TTextAusgabe::nurMittelPunktsForm);
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (!fehler.empty()) {
        aufgabeAbschliessen(tab, fehler, false);
        return;
    }
    const TEllipseR2 e = blatt.ellipseR2.ellips;
    const TVektorR2 p = blatt.punktFeldR2[0].v;
    const int n = schrittZahl(tab);
    const TPunktLage lage = geo.lagePunktEllipse(p, e, false);
    // Leaves before the cut, so the steps of the position test stay in the worked solution and
    // show why the point was refused.
    if (lage == TPunktLage::liegtInnen) {
        aufgabeAbschliessen(tab, "Der Punkt darf nicht innerhalb der Ellipse liegen", false);
        return;
    }
    schritteAbschneiden(tab, n);
    geo.errorText.clear();
    const TGeradeInKoordinaten polare = geo.erzeugePolare(p, e);
    blatt.geradenFeldR2[0].gerade = polare;
    fehler = geo.errorText;
    if (fehler.empty()) {
        // Inside has been dealt with above, so whatever is not on the ellipse is treated as
        // outside.
        const bool aussen = lage != TPunktLage::liegtAuf;
        // For a point on the ellipse this pair stays as it is: P is the contact point, and
        // polareAusgeben shows it once.
        TPunktePaarR2 s{p, p};
        if (aussen) {
            schritt(tab, "Berechnung der Schnittpunkte der Polaren mit der Ellipse:");
            TLageGeradeKreis schnitt = TLageGeradeKreis::passante;
            s = geo.schnittGeradeEllipse(polare, e, schnitt);
            // typed data: the points from the exact parts of p and the ellipse
            std::optional<TPunktePaarR2> zuP;
            // Same exchange as for the circle: exact intersections and vectors replace the rounded
            // ones if they can be formed.
            if (const auto exakt = geo.polarenPunkteEllipse(p, e, s)) {
                s = exakt->punkte;
                zuP = exakt->zuP;
            }
            fehler = geo.errorText;
            if (fehler.empty())
                tangentenDurchP(tab, s,
                                "Die Geraden durch den gegebenen Punkt und den Schnittpunkten der Polaren mit der "
                                "Ellipse sind Tangenten:",
                                zuP);
        } else {
            tab.ergebnisZeile("Es liegt eine Tangente vor");
        }
        polareAusgeben(tab, polare, !aussen, s);
        // Reached only if the polar could be formed; otherwise the task ends with the error and no
        // measures.
        ellipsenMasse(tab);
    }
    aufgabeAbschliessen(tab, fehler, false);
}

// The auxiliary line through the typed coordinate is intersected with the circle, and
// tangentenAnKoordinate evaluates the result.
void TCalculator2Ebene::calcTangenteKreisR2(TR2Tab& tab)
{
    TEuklidGeoR2& geo = tab.geo();
    std::string fehler = ersterKreisLesen(tab);
    if (!fehler.empty()) {
        aufgabeAbschliessen(tab, fehler, false);
        return;
    }
    TVektorR2 p;
    TGeradeR2 g;
    // The text passed here ends the sentence that hilfsGerade writes. The ellipse task passes a
    // colon because the equation of g follows there.
    if (!hilfsGerade(tab, " verläuft.", p, g))
        return;
    const TKreisR2 k = tab.blatt().kreisFeldR2[0].kr;
    schritt(tab, "Es wird der Schnitt zwischen der Geraden g und dem Kreis bestimmt.");
    geo.errorText.clear();
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    const TPunktePaarR2 s = geo.schnittGeradeKreis(g, k, lage);
    fehler = geo.errorText;
    // A line that misses the circle is not an error text: tangentenAnKoordinate gives its own
    // message, fehler stays empty, and the stored line and point become drawable.
    if (fehler.empty())
        tangentenAnKoordinate(tab, g, p, lage, s, false);
    kreisMasseMitMitte(tab, 1, k);
    aufgabeAbschliessen(tab, fehler, false);
}

// Corresponds to the circle task, with the equation of g as an additional step.
void TCalculator2Ebene::calcTangenteEllipseR2(TR2Tab& tab)
{
    TEuklidGeoR2& geo = tab.geo();
    TEllipseInKoordinaten ellipse;
    std::string fehler = tab.eingabeEllipseR2Ok(ellipse, tab.blatt().ellipseR2, TTextAusgabe::nurMittelPunktsForm);
    if (!fehler.empty()) {
        aufgabeAbschliessen(tab, fehler, false);
        return;
    }
    TVektorR2 p;
    TGeradeR2 g;
    if (!hilfsGerade(tab, " verläuft:", p, g))
        return;
    schritt(tab, geo.geradeToStr(g, 'r'));
    schritt(tab, "Es wird der Schnitt zwischen der Geraden g und der Ellipse bestimmt.");
    geo.errorText.clear();
    TLageGeradeKreis lage = TLageGeradeKreis::passante;
    // The intersection uses the coordinate form, while the tangents are later built from the
    // ellipse in the slot; both come from the same reading.
    const TPunktePaarR2 s = geo.schnittGeradeEllipse(g, ellipse, lage);
    fehler = geo.errorText;
    // Unlike the circle task, the measures are shown only when the intersection succeeded.
    if (fehler.empty()) {
        tangentenAnKoordinate(tab, g, p, lage, s, true);
        ellipsenMasse(tab);
    }
    aufgabeAbschliessen(tab, fehler, false);
}

// Finds the contact points by means of the circle whose diameter runs from P to the centre,
// because the angle there is a right one. For radius 3 around the origin and P=(5,0) that circle
// has centre (2.5,0) and radius 2.5, and the contact points are (1.8,2.4) and (1.8,-2.4).
void TCalculator2Ebene::calcTangentenThalesR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TR2Methoden& m = tab.methoden();
    // Cleared before the reading, so that a value from an earlier run cannot survive an early
    // return; it is set again only for a point on the circle.
    m.identisch = false;
    std::string fehler = ersterKreisLesen(tab);
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (!fehler.empty()) {
        aufgabeAbschliessen(tab, fehler, false);
        return;
    }
    const TKreisR2 k = blatt.kreisFeldR2[0].kr;
    const TVektorR2 p = blatt.punktFeldR2[0].v;
    int n = schrittZahl(tab);
    const TPunktLage lage = geo.lagePunktKreis(p, k);
    if (lage == TPunktLage::liegtInnen) {
        // The steps of the position test are not cut in this case, so they remain as the reason
        // for the error.
        fehler = innerhalbKreis;
    } else {
        schritteAbschneiden(tab, n);
        const TGeradenPaarR2 t = geo.erzeugeTangenten(p, k);
        // The steps of the tangent construction are to stay, so the mark is moved behind them.
        // Everything added from here on is removed by the cut at the end of this branch.
        n = schrittZahl(tab);
        if (lage == TPunktLage::liegtAussen) {
            const TKreisR2 thales = geo.erzeugeThalesKreisZumKreis(p, k);
            // Circle slot 2 takes the auxiliary circle and leaves the given one in slot 1. A point
            // on the circle needs no such construction, so the slot is not written then.
            blatt.kreisFeldR2[1].kr = thales;
            // The centre with two decimals, as the value grid shows numbers:
            // a coordinate that they would show as 0 keeps its digits.
            const TVektorR2& mitte = thales.mittelpunkt;
            tab.ergebnisZeile("Mittelpunkt des Thaleskreises: (" + TR2Methoden::zweiStellenText(mitte.x) + "; " +
                              TR2Methoden::zweiStellenText(mitte.y) + ")" +
                              "; Radius des Thaleskreises " + zahlText(thales.radius));
        }
        linieSetzen(tab, 1, t.gerade1);
        // Each tangent has its contact point as position vector, so that vector fills the point
        // slot; slot 1 still holds P.
        blatt.punktFeldR2[1].v = t.gerade1.ortsVektor;
        // One tangent for a point on the circle; from a point outside two,
        // even where P lies so near the circle that their contact points
        // round alike.
        if (lage == TPunktLage::liegtAuf) {
            m.identisch = true;
            tab.punktAusgabeR2(t.gerade1.ortsVektor, tab.StringGridR2ErgebnisPunkte);
            tab.geradenAusgabeR2(t.gerade1, tab.StringGridR2ErgebnisVektoren1);
        } else {
            // The second tangent and its contact point are stored only in this branch; for a point
            // on the circle line slot 2 and point slot 3 are not written.
            linieSetzen(tab, 2, t.gerade2);
            blatt.punktFeldR2[2].v = t.gerade2.ortsVektor;
            tab.punktAusgabeR2(TPunktePaarR2{t.gerade1.ortsVektor, t.gerade2.ortsVektor},
                               tab.StringGridR2ErgebnisPunkte);
            tab.geradenAusgabeR2(t.gerade1, tab.StringGridR2ErgebnisVektoren1);
            tab.geradenAusgabeR2(t.gerade2, tab.StringGridR2ErgebnisVektoren2);
        }
        // Cuts back to the end of the tangent construction, which drops steps from forming the
        // auxiliary circle and from the conversions in linieSetzen.
        schritteAbschneiden(tab, n);
    }
    // Runs after the error for an inner point too, since the circle itself was read correctly.
    kreisMasseMitMitte(tab, 1, k);
    aufgabeAbschliessen(tab, fehler, false);
}
