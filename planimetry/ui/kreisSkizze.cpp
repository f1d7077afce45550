/*
 * Turns the computed quantities of a circle part or an ellipse into points around a fixed centre
 * and hands them to the drawing sheet. A public method takes radii and heights from its
 * calculator, lets geo build arcs or zones where needed, stores the figure and its ticked lines,
 * and passes drawing objects to blatt.r2Liste. Lines and circles go through numbered slots of the
 * sheet, which streckeSetzen and kreisSlotZeichnen fill and which a later call with the same
 * number overwrites. fertig has to come last, since it draws what the list holds by then.
 */
#include "planimetry/ui/kreisSkizze.h"

#include "linalg2d/punktRecords.h"
#include "plane/R2Unit.h"
#include "plane/zeichenblatt.h"
#include "plane/zeichnungen.h"
#include "planimetry/kreisUnit.h"
#include "planimetry/ui/skizzenListen.h"

#include <cmath>
#include <string>

namespace {

// Where the ellipse stands (the circle parts stand at their calculator's
// kreisMittelpunkt).
const TVektorR2 ellipsenMitte{4, 4};

} // namespace

TKreisSkizze::TKreisSkizze(TZeichenblatt& blatt, const TKreisZeichenAuswahl& auswahl)
    : blatt(blatt), auswahl(auswahl)
{
}

// Slots count from 1 and the array from 0, so slot 1 is element 0; a slot of 0 would become a huge
// index in the cast. The colour is passed twice because skizze::strecke takes one for the line and
// one for its ends.
void TKreisSkizze::streckeSetzen(int slot, const TVektorR2& p1, const char* name1, const TVektorR2& p2,
                                 const char* name2, TColor farbe)
{
    blatt.streckenFeldR2[static_cast<std::size_t>(slot - 1)] = skizze::strecke(p1, name1, p2, name2, farbe, farbe);
}

// Takes the slot as it stands at this moment, so streckeSetzen for the same slot has to run first.
void TKreisSkizze::streckeZeichnen(int slot)
{
    skizze::einfuegen(blatt.r2Liste, new TStreckenZeichnung(blatt.streckenFeldR2[static_cast<std::size_t>(slot - 1)]));
}

// Filling and adding are one step here. A caller that uses slot 1 twice, as the sector does for
// its two circles, leaves the last circle's data in it.
void TKreisSkizze::kreisSlotZeichnen(const TKreisR2& k, const char* name, TColor farbe, int slot)
{
    TKreisDaten& kd = blatt.kreisFeldR2[static_cast<std::size_t>(slot - 1)];
    kd.kr = k;
    kd.kreisname = name;
    kd.farbe = farbe;
    kd.art = TKreisEingabe::krKeineEingabe;
    skizze::einfuegen(blatt.r2Liste, new TKreisZeichnung(kd));
}

void TKreisSkizze::fertig(const TVektorR2& zoom)
{
    blatt.zoomPunkt = zoom;
    blatt.zeichnen();
}

void TKreisSkizze::kreisZeichnen(const TKreisMethoden& kreis)
{
    const TVektorR2 mitte = kreis.kreisMittelpunkt;
    const long double r = kreis.groessen()[TKreisGroesse::kreisRadius];
    kreisSlotZeichnen({mitte, r}, "M", clMaroon);
    if (auswahl.kreisRadius) {
        streckeSetzen(1, mitte, "M", {mitte.x + r, mitte.y}, "A", clBlue);
        streckeZeichnen(1);
    }
    // The zoom point is the rightmost point of the circle, whether or not the radius is ticked:
    // centre (5; 5) and r = 3 give (8; 5).
    fertig({mitte.x + r, mitte.y});
}

void TKreisSkizze::kreisRingZeichnen(const TKreisRingMethoden& ring)
{
    const TVektorR2 mitte = ring.kreisMittelpunkt;
    const long double gr = ring.groessen()[TKreisRingGroesse::aeussererRadius];
    const long double kl = ring.groessen()[TKreisRingGroesse::innererRadius];
    kreisSlotZeichnen({mitte, gr}, "M", clMaroon, 1);
    kreisSlotZeichnen({mitte, kl}, "M", clFuchsia, 2);
    if (auswahl.aeussererRadius) {
        streckeSetzen(1, mitte, "M", {mitte.x + gr, mitte.y}, "A", clBlue);
        streckeZeichnen(1);
    }
    if (auswahl.innererRadius) {
        // The inner radius goes straight up while the outer one goes right, so the two lines do
        // not cover each other: radii 4 and 2 around (5; 5) give A (9; 5) and B (5; 7).
        streckeSetzen(2, mitte, "M", {mitte.x, mitte.y + kl}, "B", clBlack);
        streckeZeichnen(2);
    }
    fertig({mitte.x + gr, mitte.y});
}

namespace {

// A sector or segment with its centre m, radius r and height h: the arc
// over the horizontal chord above m, its chord midpoint H and arc midpoint K.
struct TBogenLage {
    TKreisR2 k;
    TVektorR2 hPunkt;
    TVektorR2 kPunkt;
    TKreisBogenR2 bogen;
};

// The height is measured from the top of the arc down to the chord, so H lies r - h above m. With
// m = (5; 5), r = 5 and h = 2, H is (5; 8), K is (5; 10) and the chord is 8 long. For h greater
// than r, H drops below m.
TBogenLage bogenLage(TEuklidGeoR2& geo, const TVektorR2& m, long double r, long double h)
{
    TBogenLage l;
    l.k = {m, r};
    l.hPunkt = {m.x, m.y + r - h};
    l.kPunkt = {m.x, m.y + r};
    l.bogen = geo.erzeugeKreisBogen(l.k, l.hPunkt);
    return l;
}

TKreisSegmentDaten bogenDaten(const TKreisBogenR2& bogen, const char* anf, const char* end,
                              const char* mitteName, TColor farbe)
{
    TKreisSegmentDaten d;
    d.kb = bogen;
    d.anfName = anf;
    d.endName = end;
    d.mitteName = mitteName;
    d.farbe = farbe;
    return d;
}

} // namespace

void TKreisSkizze::sektorZeichnen(const TKreisSektorMethoden& sektor)
{
    using enum TKreissektorGroesse;
    const TR2Methoden r2;
    const TVektorR2 mitte = sektor.kreisMittelpunkt;
    const long double r = sektor.ziel[sektorRadius];
    const TBogenLage erste = bogenLage(geo, mitte, r, sektor.ziel[sektorHoehe]);
    blatt.kreisSektorR2 = bogenDaten(erste.bogen, "A", "B", "M", clMaroon);
    TVektorR2 e = r2.maximum(erste.kPunkt, erste.bogen.anfang, erste.bogen.ende);
    skizze::einfuegen(blatt.r2Liste, new TKreisSektorZeichnung(blatt.kreisSektorR2));

    const bool zweite = sektor.zweiteLoesung;
    // Holds nothing usable unless zweite is true; the reads further down are behind that test.
    TBogenLage zweiter;
    if (zweite) {
        const long double r2Radius = sektor.ziel2[sektorRadius];
        // Leaves a gap of 5 between the two full circles: radii 3 and 2 with the first centre at x
        // = 5 give x = 15, so the first circle ends at 8 and the second begins at 13.
        const TVektorR2 m1{mitte.x + r + r2Radius + 5, mitte.y};
        zweiter = bogenLage(geo, m1, r2Radius, sektor.ziel2[sektorHoehe]);
        // The sheet has a single sector record, so from here on it holds the second solution. The
        // first sector's drawing object must therefore be created before this line.
        blatt.kreisSektorR2 = bogenDaten(zweiter.bogen, "A1", "B1", "M1", clOlive);
        // The earlier e goes in again, so that the zoom point takes account of both sectors.
        e = r2.maximum(zweiter.kPunkt, zweiter.bogen.anfang, zweiter.bogen.ende, e);
        skizze::einfuegen(blatt.r2Liste, new TKreisSektorZeichnung(blatt.kreisSektorR2));
    }
    // Each ticked line for the first sector and then, in the same slot, for
    // the second.
    const auto beide = [&](bool an, int slot, auto ende1, auto ende2, const char* n1, const char* n2,
                           const char* n3, const char* n4) {
        if (!an)
            return;
        // ende1 and ende2 are functions that pick a point out of a TBogenLage, so one call serves
        // both sectors. The first line has to be added before the slot is refilled for the second.
        streckeSetzen(slot, ende1(erste), n1, ende2(erste), n2, clBlue);
        streckeZeichnen(slot);
        if (zweite) {
            streckeSetzen(slot, ende1(zweiter), n3, ende2(zweiter), n4, clBlue);
            streckeZeichnen(slot);
        }
    };
    const auto anfang = [](const TBogenLage& l) { return l.bogen.anfang; };
    const auto ende = [](const TBogenLage& l) { return l.bogen.ende; };
    const auto hPunkt = [](const TBogenLage& l) { return l.hPunkt; };
    const auto kPunkt = [](const TBogenLage& l) { return l.kPunkt; };
    const auto mPunkt = [](const TBogenLage& l) { return l.k.mittelpunkt; };
    beide(auswahl.sektorSehne, 1, anfang, ende, "A", "B", "A1", "B1");
    beide(auswahl.sektorHoehe, 2, hPunkt, kPunkt, "H", "K", "H1", "K1");
    // The length of this line is |r - h|; it shrinks to a point when the chord passes through the
    // centre.
    beide(auswahl.sektorH1, 3, mPunkt, hPunkt, "M", "H", "M1", "H1");
    if (auswahl.sektorKreis) {
        kreisSlotZeichnen(erste.k, "", clFuchsia);
        if (zweite)
            kreisSlotZeichnen(zweiter.k, "", clLime);
    }
    fertig(e);
}

// Draws one solution, without a second one as the sector has. Ticked lines are first put into
// slots 1 to 4 and added in the loop at the end, after the segment and its full circle.
void TKreisSkizze::segmentZeichnen(const TKreisSegmentMethoden& segment)
{
    using enum TKreissegmentGroesse;
    const TVektorR2 mitte = segment.kreisMittelpunkt;
    const TBogenLage l = bogenLage(geo, mitte, segment.ziel[segmentRadius], segment.ziel[segmentHoehe]);
    blatt.kreisSegmentR2 = bogenDaten(l.bogen, "A", "B", "M", clMaroon);
    const TVektorR2 e = TR2Methoden().maximum(l.kPunkt, l.bogen.anfang, l.bogen.ende);
    skizze::einfuegen(blatt.r2Liste, new TKreissegmentZeichnung(blatt.kreisSegmentR2));
    if (auswahl.segmentRadien) {
        streckeSetzen(1, mitte, "M", l.bogen.anfang, "A", clBlue);
        streckeSetzen(2, mitte, "M", l.bogen.ende, "B", clBlue);
    }
    if (auswahl.segmentHoehe)
        streckeSetzen(3, l.hPunkt, "H", l.kPunkt, "K", clBlue);
    if (auswahl.segmentH1)
        streckeSetzen(4, mitte, "M", l.hPunkt, "H", clBlue);
    if (auswahl.segmentKreis)
        kreisSlotZeichnen(l.k, "", clFuchsia);
    // Slots 1 and 2 depend on the same check box, so it appears twice. These conditions must match
    // the ones used for filling, or a slot would be drawn that this call has not set.
    for (auto [an, slot] : {std::pair{auswahl.segmentRadien, 1}, std::pair{auswahl.segmentRadien, 2},
                            std::pair{auswahl.segmentHoehe, 3}, std::pair{auswahl.segmentH1, 4}})
        if (an)
            streckeZeichnen(slot);
    fertig(e);
}

void TKreisSkizze::zoneZeichnen(const TKreisZonenMethoden& zone)
{
    using enum TKreisZonenGroesse;
    const TVektorR2 mitte = zone.kreisMittelpunkt;
    const long double r = zone.ziel[scRadius];
    const TKreisR2 k{mitte, r};
    // scHoehe1 is measured down from the top of the circle: r = 5 and scHoehe1 = 1 around (5; 5)
    // put p at (5; 9).
    const TVektorR2 p{mitte.x, mitte.y + r - zone.ziel[scHoehe1]};
    // A reference, so the zone is written straight into the sheet's record and the drawing object
    // is made from there.
    TKreisZonenDaten& d = blatt.kreisZoneR2;
    d.kz = geo.erzeugeKreisZone(k, p, zone.ziel[scHoehe]);
    d.anf1Name = "A";
    d.end1Name = "B";
    d.anf2Name = "C";
    d.end2Name = "D";
    d.mitteName = "M";
    d.farbe = clMaroon;
    const TVektorR2 a = d.kz.bogen1.anfang;
    const TVektorR2 b = d.kz.bogen1.ende;
    const TVektorR2 c = d.kz.bogen2.anfang;
    const TVektorR2 dPunkt = d.kz.bogen2.ende;
    const TVektorR2 e = TR2Methoden().maximum(mitte, a, c);
    skizze::einfuegen(blatt.r2Liste, new TKreisZonenZeichnung(d));
    if (auswahl.zonenRadien1) {
        streckeSetzen(1, mitte, "M", b, "B", clBlue);
        streckeSetzen(2, mitte, "M", c, "C", clBlue);
    }
    if (auswahl.zonenRadien2) {
        streckeSetzen(3, mitte, "M", a, "A", clBlue);
        streckeSetzen(4, mitte, "M", dPunkt, "D", clBlue);
    }
    // The height stands on the vertical through the centre, with H2 at the level of A and H1 at
    // the level of B, the two ends of bogen1.
    if (auswahl.zonenHoehe)
        streckeSetzen(5, {mitte.x, a.y}, "H2", {mitte.x, b.y}, "H1", clBlue);
    if (auswahl.zonenKreis)
        kreisSlotZeichnen(k, "", clFuchsia);
    for (auto [an, slot] : {std::pair{auswahl.zonenRadien1, 1}, std::pair{auswahl.zonenRadien1, 2},
                            std::pair{auswahl.zonenRadien2, 3}, std::pair{auswahl.zonenRadien2, 4},
                            std::pair{auswahl.zonenHoehe, 5}})
        if (an)
            streckeZeichnen(slot);
    fertig(e);
}

// a is the horizontal and b the vertical semi-axis, whichever is longer. The ellipse data sit in a
// local record; the semi-axis lines use slots 1 and 2.
void TKreisSkizze::ellipseZeichnen(const TEllipsenMethoden& ellipse)
{
    using enum TEllipsenGroesse;
    const long double a = ellipse.groessen()[halbachseA];
    const long double b = ellipse.groessen()[halbAchseB];
    const TVektorR2 m = ellipsenMitte;
    TEllipsenDaten d;
    d.ellips = {m, a, b};
    d.farbe = clGreen;
    d.art = TEllipsenEingabe::elMitteAchsen;
    // Both foci start at the centre and stay there when the box is not ticked.
    d.f1 = skizze::punkt(m, "F1", clGreen);
    d.f2 = skizze::punkt(m, "F2", clGreen);
    d.brennPunkteZeichnen = auswahl.ellipseBrennpunkte;
    if (auswahl.ellipseBrennpunkte) {
        // The foci lie on the longer axis.
        if (!(a > b)) {
            // Reached for b >= a, which keeps the radicand from going negative. Equal semi-axes
            // give c = 0 and both foci at the centre; a = 3 and b = 5 give c = 4, so the foci are
            // (4; 0) and (4; 8).
            const long double c = std::sqrt(b * b - a * a);
            d.f1.v = {m.x, m.y - c};
            d.f2.v = {m.x, m.y + c};
        } else {
            // a = 5 and b = 3 give c = 4, so the foci are (0; 4) and (8; 4).
            const long double c = std::sqrt(a * a - b * b);
            d.f1.v = {m.x - c, m.y};
            d.f2.v = {m.x + c, m.y};
        }
    }
    skizze::einfuegen(blatt.r2Liste, new TEllipsenZeichnung(d));
    if (auswahl.ellipseHalbAchsen) {
        streckeSetzen(1, m, "M", {m.x + a, m.y}, "A", clBlue);
        streckeZeichnen(1);
        streckeSetzen(2, m, "M", {m.x, m.y + b}, "B", clBlue);
        streckeZeichnen(2);
    }
    // The view takes in both semi-axes: a tall ellipse is not cut off.
    fertig({m.x + a, m.y + b});
}
