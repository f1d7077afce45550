// The position tasks of the plane-geometry tab: distances and positions of
// points, segments, rays and lines, and their intersections.

#include "plane/ui/calcUnit2_ebene.h"

#include "core/Utils.h"
#include "linalg2d/vektorR2clss.h"
#include "plane/ui/calcUnit2_protokoll.h"
#include "plane/ui/r2Tab.h"
#include "plane/zeichenblatt.h"
#include "platform/ui/stringgrid.h"

#include <QRadioButton>

#include <cmath>
#include <numbers>

namespace {

// Determines how two plane objects lie to each other and reports the position in words, with
// distance, angle or common point where the case has one. Each task reads its input into the slots
// of the drawing sheet, checks the error text, and then asks the geometry object of the tab for a
// position value together with the numbers or points. That value selects the result sentence and
// what goes into the grids. The slots of the sheet and the flags in tab.methoden() are the state
// left for the drawing. Every task ends in aufgabeAbschliessen, after an error as well as after a
// result.
const QString abstandText = QStringLiteral("Abstand");

// Reads line nummer (1 or 2) of a task with two lines or rays into its line
// slot and applies the cutting rule.
std::string zweiteGeradeLesen(TR2Tab& tab, int nummer, TGeradeR2& g)
{
    // The length has to be noted before the reading, because geradenRegel uses it to cut away the
    // steps which the reading itself adds.
    const int n = tab.geo().geoListe.count();
    const std::string fehler = tab.eingabeGeradeR2Ok(nummer, false, tab.blatt().geradenFeldR2[nummer - 1], g);
    // The rule runs even if the reading failed; the error text is passed on unchanged.
    geradenRegel(tab, nummer, n);
    return fehler;
}

// Reads both lines or rays of a task into line slots 1 and 2.
std::string zweiGeradenLesen(TR2Tab& tab, TGeradeR2& g1, TGeradeR2& g2)
{
    std::string fehler = zweiteGeradeLesen(tab, 1, g1);
    // The second line is read only after a good first one, so the caller gets the first error that
    // occurred. After an error g2 may not have been filled, and callers must test the text before
    // using either line.
    if (fehler.empty())
        fehler = zweiteGeradeLesen(tab, 2, g2);
    return fehler;
}

// The intersection point found: into the result grid, drawable.
void schnittpunktMelden(TR2Tab& tab, const TVektorR2& s)
{
    tab.punktAusgabeR2(s, tab.StringGridR2ErgebnisPunkte);
    // Without this flag the point would stand in the grid but not count as an intersection for the
    // drawing. Call this only for positions that have a single common point s.
    tab.methoden().schnittVorhanden = true;
}

// The common end of the tasks with a segment and a line or ray.
void streckeMitGeradeMelden(TR2Tab& tab, const TVektorR2& s, TLageStreckeHalbGerade lage, bool halbgerade)
{
    TEuklidGeoR2& geo = tab.geo();
    // Segment slot 1 must still hold the segment that was intersected, since its end points are
    // compared with s below.
    const TPunktePaarR2& strecke = tab.blatt().streckenFeldR2[0].strecke;
    // Stands for a position that has no sentence; the test of satz at the end then writes nothing.
    const char* const nicht = nullptr;
    struct TSaetze {
        const char* parallel;
        const char* aufeinander;
        const char* ueberlappen;
        const char* schraeg;
        const char* vor;
    };
    // The initialisers follow the field order of TSaetze. A full line has no starting point, so a
    // segment can neither lie before it nor cover it only in part, and those two entries stay
    // empty.
    const TSaetze gerade{"Strecke und Gerade verlaufen echt parallel", "Die Strecke liegt auf der Geraden.", nicht,
                         "Strecke und Gerade liegen schräg nebeneinander - sie schneiden sich nicht.", nicht};
    const TSaetze strahl{"Strecke und Halbgerade liegen echt parallel", "Die Strecke liegt auf der Halbgeraden",
                         "Die Strecke liegt teilweise auf der Halbgeraden", "Die Strecke liegt schräg zur Halbgeraden",
                         "Die Strecke liegt vor der Halbgeraden"};
    const TSaetze& saetze = halbgerade ? strahl : gerade;
    // Stays null for liegenWindSchief too, so that value produces no output.
    const char* satz = nullptr;
    switch (lage) {
    case TLageStreckeHalbGerade::schneidenSich: {
        tab.methoden().schnittVorhanden = true;
        const std::string e = halbgerade ? "Strecke und Halbgerade schneiden sich im Streckenendpunkt "
                                         : "Strecke und Gerade schneiden sich im Streckenendpunkt ";
        // An intersection at an end of the segment gets its own sentence. The comparison goes
        // through sindIdentisch, and the stored end point is printed instead of the calculated s.
        // For the segment from (0,0) to (4,0) and a line that crosses it at (4,0), the first test
        // fails, the second holds, and punkt2 is named.
        if (geo.sindIdentisch(s, strecke.punkt1))
            tab.ergebnisZeile(e + geo.vektorToStr(strecke.punkt1));
        else if (geo.sindIdentisch(s, strecke.punkt2))
            tab.ergebnisZeile(e + geo.vektorToStr(strecke.punkt2));
        else
            tab.ergebnisZeile((halbgerade ? "Strecke und Halbgerade schneiden sich im Punkt "
                                          : "Strecke und Gerade schneiden sich im Punkt ") +
                              geo.vektorToStr(s));
        // The grid is given its caption and the letter S for one point before the coordinates are
        // written into it.
        tab.ergebnisPunkteR2Zeigen(1, QStringLiteral("Schnittpunkt"), QChar(u'S'));
        tab.punktAusgabeR2(s, tab.StringGridR2ErgebnisPunkte);
        // This case has written its sentence already, so it leaves before the common output of
        // satz.
        return;
    }
    case TLageStreckeHalbGerade::echtParallel: satz = saetze.parallel; break;
    case TLageStreckeHalbGerade::liegenAufeinander: satz = saetze.aufeinander; break;
    case TLageStreckeHalbGerade::ueberlappenSich: satz = saetze.ueberlappen; break;
    case TLageStreckeHalbGerade::strLiegtSchraegNeben: satz = saetze.schraeg; break;
    case TLageStreckeHalbGerade::strLiegtVor: satz = saetze.vor; break;
    case TLageStreckeHalbGerade::liegenWindSchief: break;
    }
    if (satz)
        tab.ergebnisZeile(satz);
}

// The segment P1P2 (segment slot 1) with the line or ray of line slot 1.
void streckeMitGerade(TR2Tab& tab, bool halbgerade)
{
    TZeichenblatt& blatt = tab.blatt();
    TGeradeR2 g;
    std::string fehler = tab.eingabeStreckeR2Ok();
    // The line is read only when the segment was good, so a faulty segment is the one that gets
    // reported.
    if (fehler.empty())
        fehler = tab.eingabeGeradeR2Ok(1, true, blatt.geradenFeldR2[0], g);
    if (fehler.empty()) {
        // The start value has no sentence attached; the intersection call receives lage to report
        // the position through it.
        TLageStreckeHalbGerade lage = TLageStreckeHalbGerade::liegenWindSchief;
        const TPunktePaarR2& strecke = blatt.streckenFeldR2[0].strecke;
        // The two calls take their arguments in a different order: the ray comes before the
        // segment, but the segment before the full line.
        const TVektorR2 s = halbgerade ? tab.geo().schnittStreckeHalbGerade(g, strecke, lage)
                                       : tab.geo().schnittStreckeGerade(strecke, g, lage);
        // Point slot 1 is written whatever the position is. Only schnittVorhanden, set in
        // streckeMitGeradeMelden, tells that s is a real intersection.
        blatt.punktFeldR2[0].v = s;
        streckeMitGeradeMelden(tab, s, lage, halbgerade);
    }
    // The last argument is true because a line reader was involved, which may have reported its
    // fault itself.
    aufgabeAbschliessen(tab, fehler, true);
}

} // namespace

// The distance of P1 and P2 is the length of their connecting segment, which is also kept for the
// drawing. For (0,0) and (3,4) the value table gets 5.
void TCalculator2Ebene::calcZweiPunkteR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    const std::string fehler = punkteLesen(tab);
    if (fehler.empty()) {
        const TVektorR2 p1 = blatt.punktFeldR2[0].v;
        const TVektorR2 p2 = blatt.punktFeldR2[1].v;
        const long double d = tab.geo().abstandZweiPunkte(p1, p2);
        // Only a distance of exactly 0 counts as identical. In that case there is no connecting
        // segment, so slot and lotVorhanden are left alone and just the value 0 is shown.
        if (d != 0) {
            tab.ausgabe1R2(d, abstandText);
            blatt.streckenFeldR2[0].strecke = {p1, p2};
            tab.methoden().lotVorhanden = true;
        } else {
            tab.ergebnisZeile("Die Punkte sind identisch");
            tab.ausgabe1R2(0, abstandText);
        }
    }
    aufgabeAbschliessen(tab, fehler, false);
}

// Works with a signed distance: the sign tells on which side of the line the point lies as seen
// from the origin, the absolute value is the distance shown. For the line x = 2, the point (5,0)
// gives 3 and lies across from the origin, while (1,0) gives -1, lies on the origin's side and is
// shown with 1.
void TCalculator2Ebene::calcPunktGeradeR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TGeradeR2 g;
    // Length of the worked solution before the line is read, needed by geradenRegel; n is used
    // again further down for a second cut.
    int n = geo.geoListe.count();
    std::string fehler = tab.eingabeGeradeR2Ok(1, true, blatt.geradenFeldR2[0], g);
    geradenRegel(tab, 1, n);
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (fehler.empty()) {
        const TVektorR2 p = blatt.punktFeldR2[0].v;
        const long double d = geo.abstandPunktGerade(p, g);
        if (d != 0) {
            // From here on n marks the state after the distance calculation, so that the steps of
            // that calculation survive the cut below.
            n = geo.geoListe.count();
            // If the line runs through the origin, neither half plane contains it, and the
            // sentence about sides would make no sense. The null vector is therefore tested
            // against the line first.
            if (d > 0)
                tab.ergebnisZeile(geo.lagePunktGerade(geo.erzeugeNullVektorR2(), g) == TPunktLage::liegtAuf
                                      ? "Die Gerade läuft durch den Ursprung. Der Punkt liegt nicht auf der Geraden."
                                      : "Der Punkt liegt nicht in derselben Halbebene wie der Ursprung");
            else
                tab.ergebnisZeile("Der Punkt liegt in derselben Halbebene wie der Ursprung");
            // Removes whatever the check of the origin added to the worked solution, as it only
            // served to choose the sentence. This has to happen before lotStrecke, whose steps are
            // meant to stay.
            geo.geoListe.deleteAllN(static_cast<TListe::Word>(n));
            const TPunktePaarR2 lot = geo.lotStrecke(p, g);
            // The perpendicular segment goes into segment slot 1, and lotVorhanden below announces
            // it to the drawing.
            blatt.streckenFeldR2[0].strecke = lot;
            tab.punktAusgabeR2(lot, tab.StringGridR2ErgebnisPunkte);
            // The sign has done its work in the sentence; a distance is shown without it.
            tab.ausgabe1R2(std::fabs(d), abstandText);
            tab.methoden().lotVorhanden = true;
        } else {
            tab.ergebnisZeile("Der Punkt liegt auf der Geraden");
            tab.ausgabe1R2(0, abstandText);
        }
    }
    aufgabeAbschliessen(tab, fehler, true);
}

// One geometry call delivers the connecting segment, the position and the distance together; the
// position only decides on the sentence and on whether the segment is shown.
void TCalculator2Ebene::calcPunktHalbgeradeR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TGeradeR2 h;
    std::string fehler = tab.eingabeGeradeR2Ok(1, true, blatt.geradenFeldR2[0], h);
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (fehler.empty()) {
        TPunktLage lage = TPunktLage::liegtNichtAuf;
        long double d = 0;
        // lage and d are filled by this call; their start values merely keep them defined.
        const TPunktePaarR2 strecke = tab.geo().abstandStreckePunktHalbGerade(blatt.punktFeldR2[0].v, h, lage, d);
        blatt.streckenFeldR2[0].strecke = strecke;
        // Covers the two positions in which the point is off the ray. For a point on the ray there
        // is no connecting segment to list or draw.
        const bool abseits = lage == TPunktLage::liegtNichtAuf || lage == TPunktLage::liegtVor;
        if (lage == TPunktLage::liegtAuf)
            tab.ergebnisZeile("Der Punkt liegt auf der Halbgeraden");
        else if (lage == TPunktLage::liegtNichtAuf)
            tab.ergebnisZeile("Der Punkt liegt nicht auf der Halbgeraden");
        else if (lage == TPunktLage::liegtVor)
            tab.ergebnisZeile("Der Punkt liegt vor der Halbgeraden");
        if (abseits) {
            tab.punktAusgabeR2(strecke, tab.StringGridR2ErgebnisPunkte);
            tab.methoden().lotVorhanden = true;
        }
        // Table and sentence are written for each position, so a point on the ray also gets its
        // distance.
        tab.ausgabe1R2(d, abstandText);
        tab.ergebnisZeile("Der Abstand beträgt " + floatToDezimalStr(d));
    }
    aufgabeAbschliessen(tab, fehler, true);
}

// Places P1 relative to the segment P2P3, whose direction from P2 to P3 fixes what before, after,
// left and right mean. With P2=(0,0) and P3=(4,0), P1=(2,3) lies to the left at distance 3, and
// P1=(6,0) lies after P3 at distance 2.
void TCalculator2Ebene::calcPunktStreckeR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    std::string fehler = punkteLesen(tab);
    // The copies are taken before the error test, but their values are used only if the reading
    // succeeded.
    const TVektorR2 p1 = blatt.punktFeldR2[0].v;
    const TVektorR2 p2 = blatt.punktFeldR2[1].v;
    const TVektorR2 p3 = blatt.punktFeldR2[2].v;
    // Two equal end points give no direction, so neither a line nor a side could be determined.
    // The comparison is skipped when the reading has already failed.
    if (fehler.empty() && geo.sindIdentisch(p2, p3))
        fehler = "Die Streckenendpunkte müssen verschieden sein bzw. weiter auseinander liegen";
    if (fehler.empty()) {
        // Slot 1 takes the given segment and slot 2 below the connecting one, so both remain
        // available to the sheet.
        blatt.streckenFeldR2[0].strecke = {p2, p3};
        TPunktLage lage = TPunktLage::liegtNichtAuf;
        long double d = 0;
        const TPunktePaarR2 abstand = geo.abstandStrecke(p1, {p2, p3}, lage, d);
        blatt.streckenFeldR2[1].strecke = abstand;
        const std::string v = "Durchläuft man die durch die Strecke festgelegte Gerade von P2 nach P3, so liegt der Punkt P1=" +
                              geo.vektorToStr(p1) + " ";
        switch (lage) {
        case TPunktLage::liegtAuf:
            tab.ergebnisZeile("Der Punkt P1=" + geo.vektorToStr(p1) + " liegt auf der Strecke P2P3.");
            break;
        case TPunktLage::liegtVor:
            tab.ergebnisZeile(v + " vor P2 auf der Geraden (also nicht auf der Strecke).");
            break;
        case TPunktLage::liegtHinter:
            tab.ergebnisZeile(v + " nach P3 auf der Geraden (also nicht auf der Strecke).");
            break;
        case TPunktLage::liegtRechts:
            tab.ergebnisZeile(v + "rechts von der Geraden (also nicht auf der Strecke).");
            break;
        case TPunktLage::liegtLinks:
            tab.ergebnisZeile(v + "links von der Geraden (also nicht auf der Strecke).");
            break;
        // Another position gets no sentence of its own, yet the distance below is still written.
        default: break;
        }
        tab.ergebnisZeile("Der Abstand beträgt " + floatToDezimalStr(d));
        // Only the second end of the connecting segment is listed in the grid; the whole segment
        // is in slot 2.
        tab.punktAusgabeR2(abstand.punkt2, tab.StringGridR2ErgebnisPunkte);
        tab.ausgabe1R2(d, abstandText);
    }
    aufgabeAbschliessen(tab, fehler, false);
}

// The four points form the segments P1P2 and P3P4; a table then translates their position into a
// sentence and the decision whether a common point is listed.
void TCalculator2Ebene::calcZweiStreckenR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    std::string fehler = punkteLesen(tab);
    if (fehler.empty()) {
        const TPunktFeldR2& p = blatt.punktFeldR2;
        // Both segments are copied into their slots here, which matters because point slot 1 is
        // overwritten with the intersection later.
        blatt.streckenFeldR2[0].strecke = {p[0].v, p[1].v};
        blatt.streckenFeldR2[1].strecke = {p[2].v, p[3].v};
        // A segment whose ends coincide has no direction and is refused before the intersection is
        // calculated. If both are faulty, the first one is named.
        if (geo.sindIdentisch(p[0].v, p[1].v))
            fehler = "Die Punkte P1 und P2 müssen verschieden sein";
        else if (geo.sindIdentisch(p[2].v, p[3].v))
            fehler = "Die Punkte P3 und P4 müssen verschieden sein";
    }
    if (fehler.empty()) {
        using L = TLageStreckeStrecke;
        // This start value does not occur in the table, so it would lead to no output at all.
        L lage = L::strWindschief;
        const TVektorR2 s = geo.schnittZweiStrecken(blatt.streckenFeldR2[0].strecke, blatt.streckenFeldR2[1].strecke, lage);
        // Replaces P1 in its slot. The segments are not affected, since they hold their own copy
        // of the end points.
        blatt.punktFeldR2[0].v = s;
        struct TZeile {
            L lage;
            const char* satz;
            // True where exactly one common point can be listed. The segments from 0 to 2 and from
            // 2 to 5 on the x-axis share just (2,0), so that row has true; partly overlapping ones
            // share a whole piece and have false.
            bool schnitt;
        };
        static const TZeile zeilen[] = {
            {L::strIdentisch, "Die Strecken P1P2 und P3P4 sind identisch", false},
            {L::strSchraeg, "Die Strecken schneiden sich nicht, liegen auf verschiedenen Geraden und sind nicht parallel zueinander", false},
            {L::strSchneidenSich, "Die Strecken P1P2 und P3P4 liegen auf verschiedenen Geraden und schneiden sich in einem Punkt.", true},
            {L::strSchneidenSichImEckpunkt, "Die Strecken P1P2 und P3P4 liegen auf verschiedenen Geraden und haben einen Eckpunkt gemeinsam.", true},
            {L::strEchtParallel, "Die Strecken P1P2 und P3P4 sind echt parallel.", false},
            {L::strAufeinander, "Die Strecken P1P2 und P3P4 liegen auf derselben Geraden und überlappen sich teilweise.", false},
            {L::strIneinander, "Die Strecken liegen ineinander", false},
            {L::strIneinanderMitEckpunktGemeinsam, "Die Strecken liegen ineinander und haben einen Eckpunkt gemeinsam", true},
            {L::strHintereinander, "Die Strecken liegen auf derselben Geraden und haben keinen Punkt gemeinsam", false},
            {L::strHintereinanderMitEckpunktGemeinsam,
             "Die Strecken liegen hintereinander auf derselben Geraden und haben einen Eckpunkt gemeinsam", true},
        };
        // Each position appears at most once in the table, so no more than one sentence is
        // written. A position without a row passes silently.
        for (const TZeile& z : zeilen)
            if (z.lage == lage) {
                tab.ergebnisZeile(z.satz);
                if (z.schnitt)
                    schnittpunktMelden(tab, s);
            }
    }
    aufgabeAbschliessen(tab, fehler, false);
}

// The position of the two lines decides what is shown: a distance for parallels, zeros for
// identical lines, and point, angle and both bisectors for an intersection.
void TCalculator2Ebene::calcZweiGeradenR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TGeradeR2 g1;
    TGeradeR2 g2;
    const std::string fehler = zweiGeradenLesen(tab, g1, g2);
    if (fehler.empty()) {
        using L = TLageZweiGeraden;
        L lage = L::windschiefeGeraden;
        // If both lines were entered in coordinate form, the entered equations in the slots are
        // intersected directly. As soon as one was entered differently, the parameter forms g1 and
        // g2 are used for both.
        const bool koordinaten = tab.gerade[0].koordinaten->isChecked() && tab.gerade[1].koordinaten->isChecked();
        const TVektorR2 s = koordinaten
                                ? geo.schnittZweiGeraden(blatt.geradenFeldR2[0].gerade, blatt.geradenFeldR2[1].gerade, lage)
                                : geo.schnittZweiGeraden(g1, g2, lage);
        // The follow-up calls also want a variable for the position; l2 serves them so that lage
        // keeps the result of the intersection.
        L l2 = lage;
        switch (lage) {
        case L::identischeGeraden:
            tab.ergebnisZeile("Die Geraden sind identisch");
            tab.ausgabe1R2(0, abstandText);
            tab.winkelausgabe1R2(0);
            break;
        case L::echtParalleleGeraden:
            tab.ergebnisZeile("Die Geraden sind echt parallel");
            tab.ausgabe1R2(geo.abstandGeradeGerade(g1, g2, l2), abstandText);
            break;
        case L::geradenSchneidenSich: {
            const long double w = geo.winkel(g1, g2, l2);
            tab.ergebnisZeile("Die Geraden schneiden sich");
            // Point slot 1 is written only here, because s has a meaning only when the lines
            // cross.
            blatt.punktFeldR2[0].v = s;
            tab.winkelausgabe1R2(w);
            schnittpunktMelden(tab, s);
            // Two crossing lines have two bisectors, perpendicular to each other. For the two
            // coordinate axes these are y = x and y = -x.
            const TGeradeR2 w1 = geo.winkelhalbierende1(g1, g2, l2);
            const TGeradeR2 w2 = geo.winkelhalbierende2(g1, g2, l2);
            // The bisectors take line slots 3 and 4, as slots 1 and 2 still hold the given lines.
            // The slots need the coordinate form, while the grids below show the parameter form.
            blatt.geradenFeldR2[2].gerade = geo.geradeR2ToGeradeInKoordinaten(w1);
            blatt.geradenFeldR2[3].gerade = geo.geradeR2ToGeradeInKoordinaten(w2);
            tab.geradenAusgabeR2(w1, tab.StringGridR2ErgebnisVektoren1);
            tab.geradenAusgabeR2(w2, tab.StringGridR2ErgebnisVektoren2);
            break;
        }
        case L::windschiefeGeraden: break;
        }
    }
    aufgabeAbschliessen(tab, fehler, true);
}

// Treats both rays by their starting points and directions. Several positions that coincide for
// full lines are kept apart here, because the starts limit what the rays have in common.
void TCalculator2Ebene::calcZweiHalbgeradenR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TGeradeR2 h1;
    TGeradeR2 h2;
    const std::string fehler = zweiGeradenLesen(tab, h1, h2);
    if (fehler.empty()) {
        using L = TLageZweiHalbgeraden;
        L lage = L::windschiefeHalbgeraden;
        const TVektorR2 s = geo.schnittZweiHalbGeraden(h1, h2, lage);
        // Stored for every position; whether it counts as an intersection is decided by
        // schnittpunktMelden in the crossing case.
        blatt.punktFeldR2[0].v = s;
        const TVektorR2& a1 = h1.ortsVektor;
        const TVektorR2& a2 = h2.ortsVektor;
        switch (lage) {
        case L::identischeHalbgeraden:
            tab.ergebnisZeile("Die Halbgeraden sind identisch");
            tab.ausgabe1R2(0, abstandText);
            tab.winkelausgabe1R2(0);
            break;
        case L::echtParalleleHalbgeraden: tab.ergebnisZeile("Die Halbgeraden sind echt parallel"); break;
        case L::halbGeradenschneidenSich:
            tab.ergebnisZeile("Die Halbgeraden schneiden sich");
            tab.ausgabe1R2(0, abstandText);
            // The angle is taken from the direction vectors themselves, since rays, unlike lines,
            // have an orientation.
            tab.winkelausgabe1R2(geo.winkel(h1.richtungsVektor, h2.richtungsVektor));
            schnittpunktMelden(tab, s);
            break;
        case L::halbgeradenLiegenAufeinander:
            tab.ergebnisZeile("Die Halbgeraden liegen aufeinander");
            tab.ausgabe1R2(0, abstandText);
            break;
        case L::halbGeradenUeberlappensich:
            tab.ergebnisZeile("Die Halbgeraden überlappen sich");
            // Rays running towards each other share exactly the piece between their starts. One
            // from (0,0) to the right and one from (4,0) to the left have the segment from (0,0)
            // to (4,0) in common.
            tab.ergebnisZeile("Sie haben die Strecke " + geo.streckeToStr({a1, a2}, 2) + " gemeinsam");
            tab.ausgabe1R2(0, abstandText);
            break;
        case L::halbgeradenLiegenSchraegNebeneinander:
            tab.ergebnisZeile("Die Halbgeraden liegen schräg nebeneinander");
            break;
        case L::ergaenzenSichzuEinerGeraden:
            tab.ergebnisZeile("Die Halbgeraden ergänzen sich zu einer Geraden");
            tab.ausgabe1R2(0, abstandText);
            // Angles are passed in radians; pi is the straight angle between opposite directions.
            tab.winkelausgabe1R2(std::numbers::pi_v<long double>);
            // A common starting point is the only single point such rays can share, so it is
            // listed only when the starts coincide.
            if (geo.sindIdentisch(a1, a2))
                tab.punktAusgabeR2(a1, tab.StringGridR2ErgebnisPunkte);
            break;
        case L::halbgeradeLiegtVor:
            tab.ergebnisZeile("Die Halbgeraden liegen voreinander");
            // The explanation is appended before the distance is calculated, so that it stands
            // ahead of any steps of that calculation. For rays from (0,0) to the left and from
            // (3,0) to the right the distance is 3.
            geo.geoListe.insertLast(new TString(
                "Der Abstand der beiden Halbgeraden ist gleich dem Abstand der beiden Anfangspunkte voneinander."));
            tab.ausgabe1R2(geo.abstandZweiPunkte(a1, a2), abstandText);
            break;
        case L::windschiefeHalbgeraden: break;
        }
    }
    aufgabeAbschliessen(tab, fehler, true);
}

void TCalculator2Ebene::calcHalbGeradeGeradeR2(TR2Tab& tab)
{
    TZeichenblatt& blatt = tab.blatt();
    TEuklidGeoR2& geo = tab.geo();
    TGeradeR2 h;
    TGeradeR2 g;
    const std::string fehler = zweiGeradenLesen(tab, h, g);
    if (fehler.empty()) {
        using L = TLageZweiHalbgeraden;
        L lage = L::windschiefeHalbgeraden;
        const TVektorR2 s = geo.schnittHalbgeradeGerade(h, g, lage);
        blatt.punktFeldR2[0].v = s;
        switch (lage) {
        case L::echtParalleleHalbgeraden:
            tab.ergebnisZeile("Die Halbgerade und die Gerade verlaufen echt parallel");
            geo.geoListe.insertLast(new TString("Der Abstand der Halbgeraden von der Geraden ist gleich dem Abstand "
                                                "des Anfangspunktes der Halbgeraden von der Geraden."));
            // All points of a parallel ray have the same distance from the line, so its start is
            // enough. abstandPunktGerade returns a signed value, hence the absolute value.
            tab.ausgabe1R2(std::fabs(geo.abstandPunktGerade(h.ortsVektor, g)), abstandText);
            break;
        case L::halbGeradenschneidenSich:
            tab.ergebnisZeile("Die Halbgerade und die Gerade schneiden sich");
            tab.ausgabe1R2(0, abstandText);
            tab.winkelausgabe1R2(geo.winkel(h.richtungsVektor, g.richtungsVektor));
            schnittpunktMelden(tab, s);
            break;
        case L::halbgeradenLiegenAufeinander:
            tab.ergebnisZeile("Die Halbgerade liegt auf der Geraden aufeinander");
            tab.ausgabe1R2(0, abstandText);
            break;
        case L::halbgeradenLiegenSchraegNebeneinander:
            tab.ergebnisZeile("Die Halbgerade liegt schräg neben der Geraden");
            break;
        // The enumeration is shared with the task of two rays; its remaining values get no
        // sentence here.
        default: break;
        }
    }
    aufgabeAbschliessen(tab, fehler, true);
}

// Uses the sentences and the intersection for a full line.
void TCalculator2Ebene::calcStreckeGeradeR2(TR2Tab& tab)
{
    streckeMitGerade(tab, false);
}

// Uses the ray variant, which also knows the positions of partial overlap and of lying before the
// start.
void TCalculator2Ebene::calcStreckeHalbGeradeR2(TR2Tab& tab)
{
    streckeMitGerade(tab, true);
}
