// The drawings of the plane-geometry tasks with circles, circle parts and
// the ellipse: positions against points, lines, rays, segments and a second
// circle, polars and tangents. Each reads the slots and flags its task left,
// names and colours what it shows, fits the view and draws; within one
// drawing the objects added later are painted underneath.

#include "plane/ui/r2Tab.h"

#include "linalg2d/vektorR2clss.h"
#include "plane/zeichenblatt.h"

#include <QRadioButton>

// ---- Circle parts ----

void TR2Tab::kreisteilZeichnen(const TVektorR2& von, const TVektorR2& bis, TBase* teil, const TVektorR2& zoom)
{
    groupBoxEingabegroessenZeigen(true);
    // Overwrites point slot 1 with the midpoint between the two given ends: (5,0) and (0,5) give
    // P=(2.5,2.5).
    blatt().punktFeldR2[0].v = geo().erzeugeMitte(von, bis);
    punktBenennen(1, "P");
    punktEinfuegen(1);
    // The caller has already built the drawing of the part and hands it over to the list here. It
    // goes in after P, so P is painted on top of it.
    zeichnungEinfuegen(teil);
    zeichnungZeigen(zoom);
}

void TR2Tab::kreisSegmentR2Zeichnen()
{
    const TKreisSegmentDaten& s = blatt().kreisSegmentR2;
    kreisteilZeichnen(s.kb.anfang, s.kb.ende, new TKreissegmentZeichnung(s),
                      methoden().maximum(s.kb.anfang, s.kb.ende));
}

void TR2Tab::kreisSektorR2Zeichnen()
{
    const TKreisSektorDaten& s = blatt().kreisSektorR2;
    kreisteilZeichnen(s.kb.anfang, s.kb.ende, new TKreisSektorZeichnung(s),
                      methoden().maximum(s.kb.anfang, s.kb.ende));
}

void TR2Tab::kreisZoneR2Zeichnen()
{
    const TKreisZonenDaten& z = blatt().kreisZoneR2;
    // A zone has two arcs: P lies between the end of the first and the start of the second, while
    // the view is fitted to the starts of both.
    kreisteilZeichnen(z.kz.bogen1.ende, z.kz.bogen2.anfang, new TKreisZonenZeichnung(z),
                      methoden().maximum(z.kz.bogen1.anfang, z.kz.bogen2.anfang));
}

// ---- Points ----

void TR2Tab::PunktEllipseR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    punktBenennen(1, "P");
    ellipseEinfuegen();
    punktEinfuegen(1);
    zeichnungZeigen(methoden().maximum(b.ellipseR2.ellips.mittelpunkt, b.punktFeldR2[0].v));
}

void TR2Tab::punktKreisR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    const TVektorR2 mitte = b.kreisFeldR2[0].kr.mittelpunkt;
    punktBenennen(1, "P");
    abstandFaerben(1, "A", "P");
    kreisEinfuegen(1);
    // With a distance segment, P is its second end and gets its label from there, so point slot 1
    // is inserted only in the other case.
    if (methoden().lotVorhanden) {
        streckeEinfuegen(1);
        zeichnungZeigen(methoden().maximum(b.streckenFeldR2[0].strecke.punkt2, mitte));
        return;
    }
    punktEinfuegen(1);
    zeichnungZeigen(methoden().maximum(b.punktFeldR2[0].v, mitte));
}

// ---- Circles ----

void TR2Tab::ZweiKreiseR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    const TR2Methoden& m = methoden();
    // Identical circles are drawn once.
    const bool gleich = !m.schnittVorhanden && m.identisch;
    kreisEinfuegen(1);
    if (!gleich)
        kreisEinfuegen(2);
    // Returns 0 if there is no intersection, which covers both identical and separate circles.
    const int punkte = schnittpunkteEinfuegen("B");
    const TVektorR2 m1 = b.kreisFeldR2[0].kr.mittelpunkt;
    if (gleich) {
        zeichnungZeigen(m1);
        return;
    }
    // Identical circles have already returned, so the circles here are apart. Point slots 1 and 2
    // then hold the nearest points instead of intersections and become the ends of segment slot 1.
    if (!m.schnittVorhanden) {
        // The distance segment between the nearest points.
        b.streckenFeldR2[0].strecke = {b.punktFeldR2[0].v, b.punktFeldR2[1].v};
        abstandFaerben(1, "A", "B");
        streckeEinfuegen(1);
    }
    zeichnungZeigen(punkteZoom(punkte, m.maximum(m1, b.kreisFeldR2[1].kr.mittelpunkt)));
}

void TR2Tab::GeradeKreisR2Zeichnen()
{
    kreisMitLinieZeichnen(false);
}

void TR2Tab::halbgeradeKreisR2Zeichnen()
{
    kreisMitLinieZeichnen(true);
}

void TR2Tab::kreisMitLinieZeichnen(bool halbgerade)
{
    TZeichenblatt& b = blatt();
    const TR2Methoden& m = methoden();
    if (halbgerade)
        halbgeradeEinfuegen(1);
    else
        geradeEinfuegen(1);
    kreisEinfuegen(1);
    // Names for the case of two intersections; the other branches replace what does not fit them
    // before they insert anything.
    punktBenennen(1, "S1");
    punktBenennen(2, "S2");
    abstandFaerben(1, "A", "P");
    int punkte = 0;
    // The flag is tested first, because comparing the two point slots means nothing without an
    // intersection.
    if (m.schnittVorhanden && punkteGleich()) {
        // A double point on a full line is a contact point, B. A ray can also meet the circle just
        // once by starting inside it, so its single point is named S.
        b.punktFeldR2[0].punktname = halbgerade ? "S" : "B";
        punktEinfuegen(1);
        punkte = 1;
    } else if (m.schnittVorhanden) {
        punktEinfuegen(1);
        punktEinfuegen(2);
        punkte = 2;
    } else if (halbgerade && m.lotVorhanden) {
        // The ray touches the circle.
        b.punktFeldR2[0].punktname = "B";
        punktEinfuegen(1);
        punkte = 1;
    } else {
        // Neither intersection nor contact: the distance segment is shown, and its second end is
        // renamed from P to B.
        b.streckenFeldR2[0].punktname2 = "B";
        streckeEinfuegen(1);
    }
    const TVektorR2 mitte = b.kreisFeldR2[0].kr.mittelpunkt;
    // A ray is represented by its start, a line by its axis point; this matters for the view only
    // if no point was inserted.
    const TVektorR2 linie = halbgerade ? b.geradenFeldR2[0].p1.v : yAchsenPunkt(1);
    zeichnungZeigen(punkteZoom(punkte, m.maximum(mitte, linie)));
}

void TR2Tab::StreckeKreisR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    streckeFaerben(1, clBlue, "P1", "P2");
    streckeEinfuegen(1);
    kreisEinfuegen(1);
    // A contact point keeps the name "B" its task gave it.
    const int punkte = schnittpunkteEinfuegen(b.punktFeldR2[0].punktname == "B" ? "B" : "S");
    const TPunktePaarR2& s = b.streckenFeldR2[0].strecke;
    zeichnungZeigen(
        punkteZoom(punkte, methoden().maximum(b.kreisFeldR2[0].kr.mittelpunkt, s.punkt1, s.punkt2)));
}

// ---- Ellipse ----

void TR2Tab::GeradeEllipseR2Zeichnen()
{
    ellipseMitLinieZeichnen(false);
}

void TR2Tab::halbgeradeEllipseR2Zeichnen()
{
    ellipseMitLinieZeichnen(true);
}

void TR2Tab::ellipseMitLinieZeichnen(bool halbgerade)
{
    const TEllipsenDaten& e = blatt().ellipseR2;
    ellipseEinfuegen();
    if (halbgerade)
        halbgeradeEinfuegen(1);
    else
        geradeEinfuegen(1);
    const int punkte = schnittpunkteEinfuegen("S");
    // Used only when the count is 0. Visible foci then set the view by themselves; otherwise the
    // centre and an axis point of the line do.
    const TVektorR2 ohnePunkte = RadioButtonBrennpunkteZeichnen->isChecked()
                                     ? methoden().maximum(e.f1.v, e.f2.v)
                                     : methoden().maximum(e.ellips.mittelpunkt, yAchsenPunkt(1));
    zeichnungZeigen(ellipsenZoom(punkte, ohnePunkte));
}

void TR2Tab::StreckeEllipseR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    streckeFaerben(1, clBlue, "P1", "P2");
    ellipseEinfuegen();
    streckeEinfuegen(1);
    // The name is read before schnittpunkteEinfuegen can overwrite it. It matters only for a
    // single point, since two are named S1 and S2.
    const int punkte = schnittpunkteEinfuegen(b.punktFeldR2[0].punktname == "B" ? "B" : "S");
    const TPunktePaarR2& s = b.streckenFeldR2[0].strecke;
    zeichnungZeigen(
        ellipsenZoom(punkte, methoden().maximum(b.ellipseR2.ellips.mittelpunkt, s.punkt1, s.punkt2)));
}

// ---- Polars and tangents ----

void TR2Tab::PolareKreisR2Zeichnen()
{
    polareZeichnen(false);
}

void TR2Tab::PolareEllipseR2Zeichnen()
{
    polareZeichnen(true);
}

void TR2Tab::polareZeichnen(bool ellipse)
{
    TZeichenblatt& b = blatt();
    b.geradenFeldR2[0].farbe = clBlack;
    b.punktFeldR2[0].farbe = clRed;
    // The insertion order differs on purpose between the branches' results: the ellipse ends up
    // above its polar, whereas the circle ends up below it.
    if (ellipse) {
        ellipseEinfuegen();
        geradeEinfuegen(1);
    } else {
        geradeEinfuegen(1);
        kreisEinfuegen(1);
    }
    // For a circle of radius 3 about the origin and P=(5,0), the polar is x=1.8 and S1, S2 are
    // (1.8,2.4) and (1.8,-2.4). Point slots 2 and 3 and line slots 2 and 3 are used only in this
    // case.
    if (methoden().schnittVorhanden) {
        // From the outside point P: the polar meets the curve in S1 and S2,
        // the tangents run from P through them.
        punktBenennen(1, "P");
        punktBenennen(2, "S1");
        punktBenennen(3, "S2");
        b.geradenFeldR2[1].farbe = clGreen;
        b.geradenFeldR2[2].farbe = clFuchsia;
        for (int k = 1; k <= 3; ++k)
            punktEinfuegen(k);
        geradeEinfuegen(2);
        geradeEinfuegen(3);
    } else {
        punktBenennen(1, "B");
        punktEinfuegen(1);
    }
    const TVektorR2 mitte = ellipse ? b.ellipseR2.ellips.mittelpunkt : b.kreisFeldR2[0].kr.mittelpunkt;
    zeichnungZeigen(methoden().maximum(mitte, b.punktFeldR2[0].v));
}

void TR2Tab::TangenteKreisR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    b.geradenFeldR2[0].farbe = clBlack;
    b.punktFeldR2[0].farbe = clRed;
    if (methoden().schnittVorhanden) {
        // Two tangents, at the contact points B1 and B2.
        punktBenennen(1, "B1");
        punktBenennen(2, "B2");
        b.geradenFeldR2[1].farbe = clGreen;
        // The second tangent goes in before the first and is therefore painted above it.
        geradeEinfuegen(2);
        punktEinfuegen(2);
    }
    geradeEinfuegen(1);
    punktEinfuegen(1);
    kreisEinfuegen(1);
    zeichnungZeigen(methoden().maximum(b.kreisFeldR2[0].kr.mittelpunkt, b.punktFeldR2[0].v));
}

void TR2Tab::TangenteEllipseR2Zeichnen()
{
    TZeichenblatt& b = blatt();
    const bool zwei = methoden().schnittVorhanden;
    b.geradenFeldR2[0].farbe = clBlack;
    b.punktFeldR2[0].farbe = clRed;
    ellipseEinfuegen();
    geradeEinfuegen(1);
    // Both names are set before point 1 is inserted below. With a single tangent the point keeps
    // the name its task gave it.
    if (zwei) {
        punktBenennen(1, "B1");
        punktBenennen(2, "B2");
    }
    punktEinfuegen(1);
    if (zwei) {
        b.geradenFeldR2[1].farbe = clGreen;
        geradeEinfuegen(2);
        punktEinfuegen(2);
    }
    zeichnungZeigen(methoden().maximum(b.ellipseR2.ellips.mittelpunkt, b.punktFeldR2[0].v));
}

void TR2Tab::tangentenThalesZeichnen()
{
    TZeichenblatt& b = blatt();
    b.geradenFeldR2[0].farbe = clBlack;
    punktBenennen(1, "P");
    kreisEinfuegen(1);
    geradeEinfuegen(1);
    punktEinfuegen(1);
    // In this drawing the flag stands for P on the circle, not for two equal circles as in
    // ZweiKreiseR2Zeichnen.
    if (methoden().identisch) {
        // P lies on the circle: one tangent, touching in P.
        punktBenennen(2, "B");
        punktEinfuegen(2);
    } else {
        b.geradenFeldR2[1].farbe = clGreen;
        punktBenennen(2, "B1");
        punktBenennen(3, "B2");
        // The Thales circle has the segment from the centre to P as diameter and meets the first
        // circle where the tangents touch. For radius 3 about the origin and P=(5,0) it has centre
        // (2.5,0) and radius 2.5, and the contact points are (1.8,2.4) and (1.8,-2.4).
        TKreisDaten& thales = b.kreisFeldR2[1];
        thales.kreisname = "T";
        thales.farbe = clFuchsia;
        geradeEinfuegen(2);
        punktEinfuegen(2);
        punktEinfuegen(3);
        kreisEinfuegen(2);
    }
    zeichnungZeigen(methoden().maximum(b.kreisFeldR2[0].kr.mittelpunkt, b.punktFeldR2[0].v));
}
