// The space tasks that compare two linear objects: points, lines, rays,
// segments and planes. Each states how the objects lie in the result memo,
// shows distance, angle and points, and leaves the objects and results in
// the scene for the drawing.

#include "view3d/ui/calcunit3.h"

#include "core/Utils.h"
#include "core/listClss.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/calcunit3_regeln.h"
#include "view3d/ui/r3Tab.h"

#include <array>

namespace {

using namespace r3Regeln;

// Angle in radians between two rays that together form a line, that is 180°.
constexpr long double pi = 3.1415926535897932385L;

void abstand(TR3Tab& tab, long double d)
{
    tab.ausgabe1R3(d, "Abstand");
}

// w is in radians: the callers pass 0 for coinciding directions and pi for opposite ones.
void schnittwinkel(TR3Tab& tab, long double w)
{
    tab.winkelAusgabe6R3(w, "Schnittwinkel");
}

// Appends to the same list in which geo records its own steps. The place of a call among the geo
// calls therefore decides where the sentence stands in the worked solution.
void schritt(TR3Tab& tab, const std::string& zeile)
{
    tab.geo().geoListe.insertLast(new TString(zeile));
}

// The intersection point S: work point 1, the first row of the point grid,
// and the flag for the drawing.
void schnittpunkt(TR3Tab& tab, const TVektorR3& s)
{
    tab.szene().vektorR3Feld[0] = s;
    tab.punktAusgabeR3(s);
    tab.methoden().schnittVorhanden = true;
}

// The points grid into the work points (P1 = vektorR3Feld[0], ...).
std::string punkteLesen(TR3Tab& tab)
{
    return tab.tryStringGridR3PunkteToVektorR3Feld(tab.StringGridR3Punkte, 'P');
}

// Line panels 1 and 2 into line slots 1 and 2 (eine = False).
std::string zweiGeradenLesen(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    // Panel 2 is read only when panel 1 gave no error, so the text returned belongs to the first
    // panel that failed. Line slot 2 then keeps its former content.
    std::string fehler = tab.eingabeGeradeR3OK(1, false, s.farbGeradenR3Feld[0]);
    if (fehler.empty())
        fehler = tab.eingabeGeradeR3OK(2, false, s.farbGeradenR3Feld[1]);
    return fehler;
}

std::string abstandSatz(long double d)
{
    return "Der Abstand beträgt " + floatToDezimalStr(d);
}

} // namespace

// ---- A point and a point, segment, line, ray or plane ----

void TCalculator3::calcZweiPunkteR3(TR3Tab& tab)
{
    // Compares P1 and P2 by their distance. An empty error text means the points were read;
    // abschliessen gets the text on both paths and therefore ends the task after an error too.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const std::string fehler = punkteLesen(tab);
    if (fehler.empty()) {
        const TVektorR3& p1 = s.vektorR3Feld[0];
        const TVektorR3& p2 = s.vektorR3Feld[1];
        const long double d = geo.abstandZweiPunkte(p1, p2);
        // abstandNull decides what counts as the same point, and the else branch prints 0 instead
        // of d, so the verdict and the number shown agree.
        if (!abstandNull(d)) {
            // The drawing flag below belongs to this segment: it is set only in the branch that
            // has filled strecke1R3.
            s.strecke1R3 = {p1, p2};
            abstand(tab, d);
            tab.methoden().lotVorhanden = true;
        } else {
            tab.ergebnisZeile("Die Punkte sind identisch");
            abstand(tab, 0);
        }
    }
    abschliessen(tab, fehler);
}

// P1 is the point, P2 and P3 are the ends of the segment. geo returns the connecting segment and
// hands position and distance back through lage and d. The input segment stays in strecke1R3 and
// the connection goes into strecke2R3, so both are there for the scene.
void TCalculator3::calcPunktStreckeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = punkteLesen(tab);
    const TVektorR3Feld& v = s.vektorR3Feld;
    // The error test comes first, so the points are compared only after a successful read. Equal
    // ends are refused here because such a segment has no direction to work with.
    if (fehler.empty() && geo.sindIdentisch(v[1], v[2]))
        fehler = "Anfangs- und Endpunkt einer Strecke müssen verschieden sein bzw. weiter auseinander liegen";
    if (fehler.empty()) {
        s.strecke1R3 = {v[1], v[2]};
        TPunktLage lage = TPunktLage::liegtNichtAuf;
        long double d = 0;
        s.strecke2R3 = geo.abstandStrecke(v[0], s.strecke1R3, lage, d);
        if (lage == TPunktLage::liegtAuf) {
            tab.ergebnisZeile("Der Punkt liegt auf der Strecke");
        } else if (lage == TPunktLage::liegtNichtAuf) {
            tab.ergebnisZeile("Der Punkt liegt nicht auf der Strecke");
            // The second row is named after what the connection ends at. If the nearest point is
            // an end of the segment, it carries that end's name P2 or P3; otherwise it is a foot
            // point inside the segment and is called L. For P1 = (-1,1,0), P2 = (0,0,0) and P3 =
            // (2,0,0) the nearest point is P2.
            tab.punktAusgabeR3(s.strecke2R3, "P1", eckName(geo, s.strecke2R3.punkt2, s.strecke1R3, "P2", "P3", "L"));
        }
        abstand(tab, d);
        tab.ergebnisZeile(abstandSatz(d));
    }
    abschliessen(tab, fehler);
}

// Reads the line first and the point second, then lets the distance decide between the two
// verdicts. The perpendicular is built only when the point is off the line, as there would be no
// segment to draw otherwise.
void TCalculator3::calcPunktGeradeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = tab.eingabeGeradeR3OK(1, true, s.farbGeradenR3Feld[0]);
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (fehler.empty()) {
        const TGeradeR3& g = s.farbGeradenR3Feld[0].gerade;
        const TVektorR3& p = s.vektorR3Feld[0];
        const long double d = geo.abstandPunktGerade(p, g);
        if (!abstandNull(d)) {
            tab.ergebnisZeile("Der Punkt liegt nicht auf der Geraden");
            // Muted, so the steps shown for this task are those of the distance calculation and
            // the construction of the perpendicular adds none of its own.
            s.strecke1R3 = stumm(geo, [&] { return geo.lotStrecke(p, g); });
            tab.punktAusgabeR3(s.strecke1R3);
            abstand(tab, d);
            tab.methoden().lotVorhanden = true;
        } else {
            tab.ergebnisZeile("Der Punkt liegt auf der Geraden");
            abstand(tab, 0);
        }
        zweiPunkteEcho(tab);
    }
    abschliessen(tab, fehler);
}

// The ray is held as a TGeradeR3 whose ortsVektor is the start point and whose richtungsVektor
// gives the direction. Unlike a line it ends at the start, so a point can also lie in front of it.
void TCalculator3::calcPunktHalbGeradeR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = tab.eingabeGeradeR3OK(1, true, s.farbGeradenR3Feld[0]);
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (fehler.empty()) {
        TPunktLage lage = TPunktLage::liegtNichtAuf;
        long double d = 0;
        s.strecke1R3 = geo.abstandStreckePunktHalbGerade(s.vektorR3Feld[0], s.farbGeradenR3Feld[0].gerade, lage, d);
        if (lage == TPunktLage::liegtAuf) {
            tab.ergebnisZeile("Der Punkt liegt auf der Halbgeraden");
        } else if (lage == TPunktLage::liegtNichtAuf || lage == TPunktLage::liegtVor) {
            // Both positions share this branch because each leaves a real connecting segment to
            // show. For a ray from (0,0,0) along (1,0,0), the point (-3,4,0) lies in front: its
            // nearest point is the start, at distance 5, not the foot (-3,0,0) on the extended
            // line.
            tab.ergebnisZeile(lage == TPunktLage::liegtVor ? "Der Punkt liegt vor der Halbgeraden"
                                                            : "Der Punkt liegt nicht auf der Halbgeraden");
            tab.punktAusgabeR3(s.strecke1R3, "P", "L");
            tab.methoden().lotVorhanden = true;
        }
        abstand(tab, d);
        tab.ergebnisZeile(abstandSatz(d));
        zweiPunkteEcho(tab);
    }
    abschliessen(tab, fehler);
}

// The plane can be entered in several forms. ebeneLesen fills ebene, and mitGewaehlterForm then
// passes the chosen form to the lambda, which is generic because the forms have different types.
void TCalculator3::calcPunktEbeneR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TEbenenFormen ebene;
    std::string fehler = ebeneLesen(tab, 1, true, ebene);
    if (fehler.empty())
        fehler = punkteLesen(tab);
    if (fehler.empty()) {
        const TVektorR3 p = s.vektorR3Feld[0];
        const long double d = ebene.mitGewaehlterForm([&](const auto& e) { return geo.abstandPunktEbene(p, e); });
        if (!abstandNull(d)) {
            tab.ergebnisZeile("Der Punkt liegt nicht in der Ebene");
            // d is not printed directly. halbraum receives it with one sentence for each side of
            // the plane and returns the value to show as distance. The target ergebnis is used
            // here, whereas the line and ray tasks below pass loesungsweg.
            const long double betrag = halbraum(tab, d, TZiel::ergebnis, "Der Punkt liegt im selben Halbraum wie der Ursprung",
                                                "Der Punkt liegt nicht im selben Halbraum wie der Ursprung");
            // Uses the same chosen form as the distance, and is not muted, so steps recorded for
            // the perpendicular stay in the solution.
            s.strecke1R3 = ebene.mitGewaehlterForm([&](const auto& e) { return geo.lotStrecke(p, e); });
            tab.punktAusgabeR3(s.strecke1R3);
            abstand(tab, betrag);
            tab.methoden().lotVorhanden = true;
        } else {
            tab.ergebnisZeile("Der Punkt liegt in der Ebene");
            abstand(tab, 0);
        }
        ebenenInfoZeile(tab);
    }
    abschliessen(tab, fehler);
}

// ---- Lines and rays ----

void TCalculator3::calcZweiGeradenR3(TR3Tab& tab)
{
    // Finds the position of the two lines first and lets it choose the results: angle 0 for
    // identical lines, a perpendicular segment for parallel or skew ones, and point, angle and
    // both bisectors for crossing ones.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const std::string fehler = zweiGeradenLesen(tab);
    if (!fehler.empty()) {
        abschliessen(tab, fehler);
        return;
    }
    const TGeradeR3& g1 = s.farbGeradenR3Feld[0].gerade;
    const TGeradeR3& g2 = s.farbGeradenR3Feld[1].gerade;
    TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
    const TVektorR3 schnitt = geo.schnittZweiGeraden(g1, g2, lage);
    s.vektorR3Feld[0] = schnitt;
    // Cleared before the switch because only the parallel and skew cases fill it. Without this, a
    // perpendicular from an earlier task would remain in the scene for identical or crossing
    // lines.
    s.strecke1R3 = {};
    switch (lage) {
    case TLageZweiGeraden::identischeGeraden:
        schritt(tab, "Da die Geraden identisch sind, beträgt ihr Schnittwinkel 0° und ihr Abstand ist 0");
        tab.ergebnisZeile("Die Geraden sind identisch");
        abstand(tab, 0);
        schnittwinkel(tab, 0);
        break;
    case TLageZweiGeraden::echtParalleleGeraden:
    case TLageZweiGeraden::windschiefeGeraden: {
        const bool windschief = lage == TLageZweiGeraden::windschiefeGeraden;
        // One call serves both cases; the flag tells geo which of the two it has to calculate.
        const long double d = geo.abstandGeradeGerade(g1, g2, windschief);
        if (windschief) {
            tab.ergebnisZeile("Die Geraden sind windschief");
            s.strecke1R3 = geo.lotStrecke(g1, g2);
        } else {
            tab.ergebnisZeile("Die Geraden sind echt parallel");
            // Parallel lines have the same distance everywhere, so no single perpendicular is
            // distinguished, and the one from the base point of g1 is taken. Skew lines have
            // exactly one common perpendicular, which is why that case needs both lines in the
            // call.
            s.strecke1R3 = stumm(geo, [&] { return geo.lotStrecke(g1.ortsVektor, g2); });
        }
        abstand(tab, d);
        // Sets up two rows for the ends of the segment before the points are written into them.
        tab.ergebnisPunkteR3Zeigen(2, QStringLiteral("Lotstrecke"), QStringLiteral("L"));
        tab.punktAusgabeR3(s.strecke1R3);
        break;
    }
    case TLageZweiGeraden::geradenSchneidenSich: {
        schritt(tab, "Da die Geraden sich schneiden beträgt ihr Abstand 0");
        schritt(tab, "Der Winkel zwischen den Geraden berechnet sich als Winkel zwischen den beiden Richtungsvektoren.");
        const long double w = geo.schnittWinkel(g1.richtungsVektor, g2.richtungsVektor, "Geraden");
        tab.ergebnisZeile("Die Geraden schneiden sich");
        abstand(tab, 0);
        schnittwinkel(tab, w);
        tab.ergebnisPunkteR3Zeigen(1, QStringLiteral("Schnittpunkt"), QStringLiteral("S"));
        tab.punktAusgabeR3(schnitt);
        schritt(tab, "Bestimmung der beiden Winkelhalbierenden:");
        // The bisectors go into line slots 3 and 4, so the two input lines in slots 1 and 2 stay
        // unchanged while g1 and g2 still refer to them.
        TGeradeR3& h1 = s.farbGeradenR3Feld[2].gerade;
        TGeradeR3& h2 = s.farbGeradenR3Feld[3].gerade;
        // Muted because the sentences that follow explain the bisectors in place of the steps geo
        // would record.
        stumm(geo, [&] {
            // The bisector functions take the position by reference, so they get a copy and lage
            // keeps the value the switch was entered with.
            TLageZweiGeraden l = lage;
            h1 = geo.winkelHalbierende1(g1, g2, l);
            tab.geradenAusgabeR3(h1, tab.StringGridR3Schnittxy);
            h2 = geo.winkelHalbierende2(g1, g2, l);
        });
        schritt(tab, "Ortsvektor beider Winkelhalbierenden ist der Vektor zum Schnittpunkt " + geo.vektorToStr(schnitt) +
                         " der beiden Geraden.");
        // With unit directions (1,0,0) and (0,1,0) the sum is (1,1,0) and the difference (1,-1,0),
        // two directions at right angles. Normalising matters: with (2,0,0) instead, the sum
        // (2,1,0) would no longer halve the angle.
        schritt(tab, "Die Summe bzw. Differenz der normierten Richtungsvektoren der beiden Geraden ergibt den "
                     "Richtungsvektor der ersten bzw. zweiten Winkelhalbierenden.");
        tab.geradenAusgabeR3(h2, tab.StringGridR3Schnittxz);
        tab.methoden().schnittVorhanden = true;
        break;
    }
    }
    abschliessen(tab, {});
}

namespace {

// The ray h against a second ray or a line g: verdict, plane and values.
// zweiHalbgeraden chooses the table of two rays, otherwise ray and line.
void halbgeradenAuswerten(TR3Tab& tab, bool zweiHalbgeraden)
{
    // Slot 1 must hold the ray h. Slot 2 holds the second ray or the line, and the flag alone
    // decides how g is understood, since both are stored as TGeradeR3.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const TGeradeR3& h = s.farbGeradenR3Feld[0].gerade;
    const TGeradeR3& g = s.farbGeradenR3Feld[1].gerade;
    using L = TLageZweiHalbgeraden;
    L lage = L::windschiefeHalbgeraden;
    // Both functions report through the same enumeration, although some of its positions make
    // sense only for two rays. The cases below sort that out with the flag.
    const TVektorR3 schnitt =
        zweiHalbgeraden ? geo.schnittZweiHalbGeraden(h, g, lage) : geo.schnittHalbGeradeGerade(h, g, lage);
    s.vektorR3Feld[0] = schnitt;
    const std::string objekte = zweiHalbgeraden ? "Die Halbgeraden" : "Die Halbgerade und die Gerade";
    const auto ebenenText = [&](const TEbeneR3& e) { return geo.ebeneToStr(e, 'r', 's', 2); };
    // Parallel directions cannot span a plane, so this one uses the direction of h and the
    // connection of the two base points. For h from (0,0,0) and g from (0,2,0), both along
    // (1,0,0), that gives the plane z = 0.
    const TEbeneR3 ebenePar{h.ortsVektor, h.richtungsVektor, geo.vektorDifferenz(h.ortsVektor, g.ortsVektor)};
    // Needs two independent directions, so it is used only for the crossing and the oblique case.
    // For parallel objects it would collapse to a line.
    const TEbeneR3 ebeneS{schnitt, h.richtungsVektor, g.richtungsVektor};
    switch (lage) {
    case L::identischeHalbgeraden:
        // A ray is never identical to a line, so this position is meant for two rays. The same
        // guard stands at the other positions that presuppose two start points, and there a ray
        // with a line writes nothing.
        if (!zweiHalbgeraden)
            break;
        tab.ergebnisZeile("Die Halbgeraden sind identisch");
        abstand(tab, 0);
        schnittwinkel(tab, 0);
        break;
    case L::echtParalleleHalbgeraden:
        tab.ergebnisZeile(objekte + " sind echt parallel");
        tab.ergebnisZeile("Sie liegen in der Ebene " + ebenenText(ebenePar));
        if (!zweiHalbgeraden) {
            schritt(tab, "Der Abstand zwischen Halbgerade und Gerade ist gleich dem Abstand zwischen dem Anfangspunkt "
                         "der Halbgeraden und der Geraden.");
            // The ray runs parallel to an unbounded line, so its start point is as far away as its
            // other points. A ray from (0,0,0) along (1,0,0) and the line through (5,3,0) in that
            // direction give 3. For two rays this shortcut would fail, because the nearest points
            // depend on where the rays begin.
            abstand(tab, geo.abstandPunktGerade(h.ortsVektor, g));
        }
        break;
    case L::windschiefeHalbgeraden:
        tab.ergebnisZeile(objekte + " liegen in verschiedenen Ebenen und sind windschief");
        break;
    case L::halbGeradenschneidenSich:
        tab.ergebnisZeile(objekte + " schneiden sich");
        tab.ergebnisZeile("Sie liegen in der Ebene: " + ebenenText(ebeneS));
        abstand(tab, 0);
        schnittwinkel(tab, geo.winkel(h.richtungsVektor, g.richtungsVektor));
        schnittpunkt(tab, schnitt);
        break;
    case L::halbgeradenLiegenAufeinander:
        tab.ergebnisZeile(objekte + " liegen aufeinander");
        abstand(tab, 0);
        break;
    case L::halbGeradenUeberlappensich:
        if (!zweiHalbgeraden)
            break;
        tab.ergebnisZeile("Die Halbgeraden überlappen sich");
        // The rays run towards each other on one line, so what they share is the piece between
        // their start points: from x = 0 to the right and from x = 5 to the left, the part from 0
        // to 5.
        tab.ergebnisZeile("Sie haben die Strecke " + geo.streckeToStr({h.ortsVektor, g.ortsVektor}, 2) + " gemeinsam");
        abstand(tab, 0);
        break;
    case L::halbgeradenLiegenSchraegNebeneinander:
        tab.ergebnisZeile(objekte + " liegen in derselben Ebene schräg nebeneinander");
        // ebeneS has schnitt as its base point, so this text relies on geo delivering a point of
        // the common plane even though the rays do not meet.
        tab.ergebnisZeile("Die Gleichung der Ebene lautet: " + ebenenText(ebeneS));
        break;
    case L::ergaenzenSichzuEinerGeraden:
        if (!zweiHalbgeraden)
            break;
        tab.ergebnisZeile("Die Halbgeraden ergänzen sich zu einer Geraden");
        abstand(tab, 0);
        // The rays leave a common start in opposite directions, hence distance 0 and a straight
        // angle.
        schnittwinkel(tab, pi);
        break;
    case L::halbgeradeLiegtVor:
        if (!zweiHalbgeraden)
            break;
        tab.ergebnisZeile("Die Halbgeraden liegen voreinander");
        schritt(tab, "Der Abstand der beiden Halbgeraden ist gleich dem Abstand der beiden Anfangspunkte voneinander.");
        // The rays point away from each other on one line, so the start points are the nearest
        // pair. Starts at x = 0 and x = 4, running left and right, give 4.
        abstand(tab, geo.abstandZweiPunkte(h.ortsVektor, g.ortsVektor));
        break;
    }
}

} // namespace

// Both panels describe rays here; the entries are read exactly like lines, and the restriction to
// one side of the start point comes from the evaluation.
void TCalculator3::calcZweiHalbgeradenR3(TR3Tab& tab)
{
    const std::string fehler = zweiGeradenLesen(tab);
    if (fehler.empty())
        halbgeradenAuswerten(tab, true);
    abschliessen(tab, fehler);
}

// Panel 1 is the ray and panel 2 the line. The order matters because halbgeradenAuswerten takes
// the first slot as the ray.
void TCalculator3::calcHalbGeradeGeradeR3(TR3Tab& tab)
{
    const std::string fehler = zweiGeradenLesen(tab);
    if (fehler.empty())
        halbgeradenAuswerten(tab, false);
    abschliessen(tab, fehler);
}

// ---- A line or ray and a plane ----

void TCalculator3::calcGeradeEbeneR3(TR3Tab& tab)
{
    // The plane comes from panel 1 and the line from panel 2, yet the line is stored in the first
    // line slot of the scene, where the code below looks for it.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TEbenenFormen ebene;
    std::string fehler = ebeneLesen(tab, 1, true, ebene);
    if (fehler.empty())
        fehler = tab.eingabeGeradeR3OK(2, true, s.farbGeradenR3Feld[0]);
    if (!fehler.empty()) {
        abschliessen(tab, fehler);
        return;
    }
    const TGeradeR3& g = s.farbGeradenR3Feld[0].gerade;
    TLageGeradeEbene lage = TLageGeradeEbene::geradeSchneidetEbene;
    const TVektorR3 schnitt = ebene.mitGewaehlterForm([&](const auto& e) { return geo.schnittGeradeEbene(g, e, lage); });
    switch (lage) {
    case TLageGeradeEbene::geradeSchneidetEbene: {
        s.vektorR3Feld[0] = schnitt;
        schritt(tab, "Die Gerade schneidet die Ebene, der Abstand ist 0, es existiert ein Schnittwinkel.");
        // geo.winkel takes the position by reference; the copy keeps lage out of its reach.
        TLageGeradeEbene l = lage;
        // The angle is taken from the parametric form whatever form was entered, so ebeneLesen has
        // to leave ebene.parameter filled for each of them.
        const long double w = geo.winkel(g, ebene.parameter, l);
        tab.ergebnisZeile("Die Gerade schneidet die Ebene");
        schnittwinkel(tab, w);
        abstand(tab, 0);
        schnittpunkt(tab, schnitt);
        break;
    }
    case TLageGeradeEbene::geradeLiegtInEbene:
        schritt(tab, "Da die Gerade in der Ebene liegt, beträgt der Winkel zwischen der Geraden und der Ebene 0°");
        tab.ergebnisZeile("Die Gerade liegt in der Ebene");
        abstand(tab, 0);
        schnittwinkel(tab, 0);
        break;
    case TLageGeradeEbene::geradeEchtParallelZurEbene: {
        schritt(tab, "Die Gerade verläuft echt parallel zur Ebene. Es existiert kein Schnittwinkel.");
        tab.ergebnisZeile("Die Gerade verläuft echt parallel zur Ebene");
        // The distance comes from the coordinate form or, for every other
        // form (the Hesse form too), from the parametric form.
        const long double d = ebene.form == TEbenenFormen::TForm::koordinaten
                                  ? geo.abstandGeradeEbene(g, ebene.koordinaten)
                                  : geo.abstandGeradeEbene(g, ebene.parameter);
        // halbraum is evaluated as an argument, so its sentence about the side of the origin is
        // written before the distance, and its return value is what gets shown.
        abstand(tab, halbraum(tab, d, TZiel::loesungsweg, "Die Gerade verläuft in derselben Halbebene wie der Ursprung",
                              "Die Gerade verläuft nicht in derselben Halbebene wie der Ursprung"));
        break;
    }
    }
    ebenenInfoZeile(tab);
    abschliessen(tab, {});
}

// Works like the task for a line and a plane, with one more position: a ray can point away from
// the plane or start beyond it and so miss it without being parallel.
void TCalculator3::calcHalbGeradeEbeneR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TEbenenFormen ebene;
    std::string fehler = ebeneLesen(tab, 1, true, ebene);
    if (fehler.empty())
        fehler = tab.eingabeGeradeR3OK(2, true, s.farbGeradenR3Feld[0]);
    if (!fehler.empty()) {
        abschliessen(tab, fehler);
        return;
    }
    const TGeradeR3& h = s.farbGeradenR3Feld[0].gerade;
    using L = TLageHalbgeradeEbene;
    L lage = L::halbGeradeSchneidetEbene;
    const TVektorR3 schnitt =
        ebene.mitGewaehlterForm([&](const auto& e) { return geo.schnittHalbGeradeEbene(h, e, lage); });
    switch (lage) {
    case L::halbGeradeSchneidetEbene: {
        s.vektorR3Feld[0] = schnitt;
        schritt(tab, "Die Halbgerade schneidet die Ebene, der Abstand ist 0, es existiert ein Schnittwinkel.");
        schritt(tab, "Um den Schnittwinkel der Halbgeraden mit der Ebene zu bestimmen, wird die Halbgerade zu einer "
                     "Geraden ergänzt.");
        // The angle is that of the line through the ray, so geo.winkel wants the position type of
        // a line. The ray's own lage has another type and cannot be passed.
        TLageGeradeEbene l = TLageGeradeEbene::geradeSchneidetEbene;
        const long double w = geo.winkel(h, ebene.parameter, l);
        tab.ergebnisZeile("Die Halbgerade schneidet die Ebene");
        schnittwinkel(tab, w);
        abstand(tab, 0);
        schnittpunkt(tab, schnitt);
        break;
    }
    case L::halbGeradeSchneidetEbeneNicht:
        // The extended line would meet the plane, but the ray does not; the verdict is given
        // without distance or angle.
        tab.ergebnisZeile("Die Halbgerade schneidet die Ebene nicht.");
        break;
    case L::halbGeradeLiegtInEbene:
        schritt(tab, "Da die Halbgerade in der Ebene liegt, beträgt der Winkel zwischen der Halbgeraden und der Ebene 0°");
        tab.ergebnisZeile("Die Gerade liegt in der Ebene");
        abstand(tab, 0);
        schnittwinkel(tab, 0);
        break;
    case L::halbGeradeEchtParallelZurEbene: {
        schritt(tab, "Die Halbgerade verläuft echt parallel zur Ebene. Es existiert kein Schnittwinkel.");
        tab.ergebnisZeile("Die Halbgerade verläuft echt parallel zur Ebene");
        schritt(tab, "Um den Abstand der Halbgeraden zur Ebene zu bestimmen, wird die Halbgerade zu einer Geraden "
                     "ergänzt.");
        // For a parallel ray the distance is the same at each of its points, so the start point is
        // enough.
        const long double d = geo.abstandPunktEbene(h.ortsVektor, ebene.parameter);
        abstand(tab, halbraum(tab, d, TZiel::loesungsweg, "Die Halbgerade verläuft in derselben Halbebene wie der Ursprung",
                              "Die Halbgerade verläuft nicht in derselben Halbebene wie der Ursprung"));
        break;
    }
    }
    ebenenInfoZeile(tab);
    abschliessen(tab, {});
}

// ---- Segments ----

void TCalculator3::calcStreckeEbeneR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    TEbenenFormen ebene;
    std::string fehler = ebeneLesen(tab, 1, true, ebene);
    if (fehler.empty())
        fehler = tab.eingabeStreckeR3Ok();
    TLageStreckeEbene lage = TLageStreckeEbene::streckeSchneidetEbene;
    TVektorR3 schnitt;
    if (fehler.empty()) {
        // The calculation reports failure through errorText and not through its return value.
        // Clearing it first keeps a text left by an earlier calculation from being taken for an
        // error of this one.
        geo.errorText.clear();
        schnitt = ebene.mitGewaehlterForm([&](const auto& e) { return geo.schnittStreckeEbene(s.strecke1R3, e, lage); });
        fehler = geo.errorText;
    }
    if (fehler.empty()) {
        // The position is used as index, so the sentences must stand in the order of the
        // TLageStreckeEbene values. A new or moved value needs the same change here; an index of 5
        // or more makes at() throw.
        static constexpr std::array<const char*, 5> urteil{
            "Die Strecke schneidet die Ebene.",
            "Die Strecke liegt in der Ebene.",
            "Die Strecke verläuft echt parallel zur Ebene.",
            "Die Strecke schneidet die Ebene nicht. Sie ist weder parallel zur Ebene noch steht sie senkrecht auf ihr.",
            "Die Strecke steht senkrecht auf der Ebene, schneidet sie aber nicht.",
        };
        tab.ergebnisZeile(urteil.at(static_cast<std::size_t>(lage)));
        // In the other positions there is no single common point, so schnitt is neither shown nor
        // flagged for the drawing.
        if (lage == TLageStreckeEbene::streckeSchneidetEbene)
            schnittpunkt(tab, schnitt);
        ebenenInfoZeile(tab);
    }
    abschliessen(tab, fehler);
}

namespace {

// A segment against ray or line 1: the verdict "Strecke und " + objekt +
// the ending of its position, the intersection point, the two-point echo.
// Every position has its verdict, the segment lying partly on the ray or
// in front of it too.
void streckeGegenLinie(TR3Tab& tab, bool halbgerade)
{
    // The ray or line is read from panel 1 and the segment into strecke1R3. The flag then selects
    // the calculation and the wording, while both variants share one position type and one table
    // of endings.
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    std::string fehler = tab.eingabeGeradeR3OK(1, true, s.farbGeradenR3Feld[0]);
    if (fehler.empty())
        fehler = tab.eingabeStreckeR3Ok();
    if (!fehler.empty()) {
        abschliessen(tab, fehler);
        return;
    }
    using L = TLageStreckeHalbGerade;
    const TGeradeR3& g = s.farbGeradenR3Feld[0].gerade;
    const TPunktePaarR3& strecke = s.strecke1R3;
    L lage = L::echtParallel;
    const TVektorR3 schnitt =
        halbgerade ? geo.schnittStreckeHalbGerade(strecke, g, lage) : geo.schnittStreckeGerade(strecke, g, lage);
    // Indexed by the position, so the order must follow the values of TLageStreckeHalbGerade.
    static constexpr std::array<const char*, 7> endung{
        " verlaufen echt parallel",
        " schneiden sich",
        " liegen in verschiedenen Ebenen und schneiden sich daher nicht",
        " liegen aufeinander",
        " überlappen sich",
        " liegen in derselben Ebene, schneiden sich aber nicht",
        " liegen auf derselben Geraden, haben aber keinen Punkt gemeinsam",
    };
    const std::string objekte = halbgerade ? "Strecke und Halbgerade" : "Strecke und Gerade";
    // eckName returns the empty fallback unless schnitt is one of the segment's ends. For the
    // segment from (0,0,0) to (2,0,0) and a ray from the origin along (0,1,0), schnitt is the
    // first end, so the sentence about a common end point replaces the ending from the table.
    if (lage == L::schneidenSich && !eckName(geo, schnitt, strecke, "P1", "P2", "").empty())
        tab.ergebnisZeile(objekte + " haben einen Streckenendpunkt gemeinsam");
    else
        tab.ergebnisZeile(objekte + endung.at(static_cast<std::size_t>(lage)));
    // Tested apart from the wording, so a shared end point is also shown and marked as
    // intersection.
    if (lage == L::schneidenSich)
        schnittpunkt(tab, schnitt);
    zweiPunkteEcho(tab);
    abschliessen(tab, {});
}

} // namespace

void TCalculator3::calcStreckeHalbgeradeR3(TR3Tab& tab)
{
    streckeGegenLinie(tab, true);
}

void TCalculator3::calcStreckeGeradeR3(TR3Tab& tab)
{
    streckeGegenLinie(tab, false);
}

// Each position has a sentence and a flag saying whether schnitt is a point worth showing. Keeping
// both in one table row means a position cannot get its sentence without a decision about the
// point.
void TCalculator3::calcZweiStreckenR3(TR3Tab& tab)
{
    T3DGeometrie& s = tab.szene();
    TEuklidGeoR3& geo = tab.geo();
    const std::string fehler = tab.eingabeZweiStreckeR3Ok();
    if (fehler.empty()) {
        struct TUrteil {
            const char* satz;
            bool schnitt;
        };
        // Rows follow the values of TLageStreckeStrecke. The flag is true for a crossing and for a
        // shared corner, even where one segment lies inside the other. It is false for a partial
        // overlap, which has infinitely many common points, and for segments that do not meet.
        static constexpr std::array<TUrteil, 11> urteil{{
            {"Die Strecken sind identisch", false},
            {"Die Strecken liegen in derselben Ebene, schneiden sich nicht und sind nicht parallel zueinander", false},
            {"Die Strecken liegen in verschiedenen Ebenen und schneiden sich daher nicht", false},
            {"Die Strecken liegen in derselben Ebene und schneiden sich", true},
            {"Die Strecken liegen in derselben Ebene und haben einen Eckpunkt gemeinsam", true},
            {"Die Strecken liegen in derselben Ebene und verlaufen echt parallel", false},
            {"Die Strecken liegen auf derselben Geraden und überlappen sich teilweise", false},
            {"Die Strecken liegen ineinander", false},
            {"Die Strecken liegen ineinander und haben einen Eckpunkt gemeinsam", true},
            {"Die Strecken liegen auf derselben Geraden und haben keinen Punkt gemeinsam", false},
            {"Die Strecken liegen hintereinander auf derselben Geraden und haben einen Eckpunkt gemeinsam", true},
        }};
        TLageStreckeStrecke lage = TLageStreckeStrecke::strWindschief;
        const TVektorR3 schnitt = geo.schnittZweiStrecken(s.strecke1R3, s.strecke2R3, lage);
        const TUrteil& u = urteil.at(static_cast<std::size_t>(lage));
        tab.ergebnisZeile(u.satz);
        if (u.schnitt)
            schnittpunkt(tab, schnitt);
    }
    abschliessen(tab, fehler);
}
