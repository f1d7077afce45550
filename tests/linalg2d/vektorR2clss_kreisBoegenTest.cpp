/*
 * Checks how TEuklidGeoR2 builds circle arcs, from a chord's midpoint or from two end points and a
 * height, and circle zones, the strip between two parallel chords, stored as its two bounding
 * arcs. Building from a given circle usually means cutting it with lines, so the headings expected
 * in geoListe also show which helper steps ran and how often. In those tests an arc runs
 * counter-clockwise from anfang to ende.
 */
#include "linalg2d/vektorR2clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geoTestHilfen.h"

namespace test_vektorR2clss_kreisBoegenTest {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Half a chord at distance 0.5 from the centre of the unit circle: sqrt(1 - 0.5^2), about 0.866.
const long double w075 = std::sqrt(0.75L);

// The circles are passed through from the call's input, so EXPECT_EQ serves for them; the end
// points can come from roots and go through erwartePunkt, each under a trace that names it.
void erwarteNahe(const TKreisZoneR2& ist, const TKreisZoneR2& soll)
{
    EXPECT_EQ(ist.bogen1.kr, soll.bogen1.kr);
    EXPECT_EQ(ist.bogen2.kr, soll.bogen2.kr);
    {
        SCOPED_TRACE("bogen1.anfang");
        erwartePunkt(ist.bogen1.anfang, soll.bogen1.anfang);
    }
    {
        SCOPED_TRACE("bogen1.ende");
        erwartePunkt(ist.bogen1.ende, soll.bogen1.ende);
    }
    {
        SCOPED_TRACE("bogen2.anfang");
        erwartePunkt(ist.bogen2.anfang, soll.bogen2.anfang);
    }
    {
        SCOPED_TRACE("bogen2.ende");
        erwartePunkt(ist.bogen2.ende, soll.bogen2.ende);
    }
}

// Kept without the leading &: ueberschriften() returns the bare text, while comparisons with
// zeilen() add the & themselves.
const char* const bogenUeberschrift =
    "Erzeugen eines Kreisbogens aus gegebenem Kreis mit Mittelpunkt M und Sehnenmittelpunkt P "
    "innerhalb des Kreises";
const char* const schnittUeberschrift = "Schnitt einer Geraden in Parameterform und eines Kreises";

}  // namespace

TEST(EuklidGeoR2KreisBoegen, erzeugeKreisBogenFromTheChordMidpoint)
{
    // The arc starts to the right as seen going from M to P, which makes it run counter-clockwise
    // the short way. For M = (0;0), P = (0;0.5) right is +x: start (w075;0.5). For M = (2;3), P =
    // (2;2) the way leads down and right is -x: start (2 - sqrt(3);2), half the chord being
    // sqrt(2^2 - 1^2).
    const struct {
        const char* name;
        TKreisR2 k;
        TVektorR2 p;
        TVektorR2 anfang, ende;
    } faelle[] = {
        {"above the centre", {{0, 0}, 1}, {0, 0.5L}, {w075, 0.5L}, {-w075, 0.5L}},
        {"right of the centre", {{0, 0}, 1}, {0.5L, 0}, {0.5L, -w075}, {0.5L, w075}},
        {"below a shifted centre", {{2, 3}, 2}, {2, 2}, {2 - std::sqrt(3.0L), 2},
         {2 + std::sqrt(3.0L), 2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        const TKreisBogenR2 bogen = geo.erzeugeKreisBogen(f.k, f.p);
        EXPECT_EQ(bogen.kr, f.k);
        erwartePunkt(bogen.anfang, f.anfang);
        erwartePunkt(bogen.ende, f.ende);

        const auto texte = zeilen(geo.geoListe);
        // Only the first four lines and the last are compared; the wording of the intersection
        // step between them is left open.
        EXPECT_THAT(std::vector<std::string>(texte.begin(), texte.begin() + 4),
                    ElementsAre("", std::string("&") + bogenUeberschrift,
                                "Es wird eine Gerade g erzeugt, die durch P verläuft und senkrecht "
                                "auf dem Vektor MP steht",
                                "Dabei wird der Richtungsvektor der Geraden so gewählt, dass er "
                                "beim Durchlaufen von M nach P nach rechts weist"));
        EXPECT_EQ(texte.back(), "Der Anfangspunkt des Bogens ist derjenige Schnittpunkt S1, für den "
                                "gilt PS1 und der Richtungsvektor der Geraden g sind "
                                "gleichgerichtet");
        EXPECT_THAT(ueberschriften(geo.geoListe), ElementsAre(bogenUeberschrift, schnittUeberschrift));
    }
}

TEST(EuklidGeoR2KreisBoegen, erzeugeKreisBogenAtTheCentreIsAHalfCircle)
{
    TEuklidGeoR2 geo(false);
    const TKreisR2 k{{1, 2}, 3};
    // With P = M the vector MP is zero and fixes no perpendicular, so the diameter parallel to the
    // x-axis is used, from x = 1 + 3 to x = 1 - 3. Starting at the right end makes it the upper
    // half.
    EXPECT_EQ(geo.erzeugeKreisBogen(k, TVektorR2{1, 2}), (TKreisBogenR2{k, {4, 2}, {-2, 2}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", std::string("&") + bogenUeberschrift,
                            "Da P und M identisch sind, ist der Kreisbogen ein Halbkreis. Anfangs- "
                            "und Endpunkt des Bogens sind also Anfangs- und Endpunkt eines "
                            "Kreisdurchmessers",
                            "Als Durchmesser wird eine Parallele zur x-Achse gewählt"));
}

TEST(EuklidGeoR2KreisBoegen, erzeugeKreisBogenOfAGivenHeight)
{
    // Half the chord is 1, so the radius is r = (1 + h^2) / (2*h): 1.25 for h = 0.5 and 10/6 = 5/3
    // for h = 3. With rechts true the centre lies at y = h - r, here -0.75 and 4/3. With rechts
    // false it is mirrored at the chord and the ends change places.
    const struct {
        long double h;
        bool rechts;
        TKreisBogenR2 bogen;
    } faelle[] = {
        {1, true, {{{1, 0}, 1}, {0, 0}, {2, 0}}},
        {1, false, {{{1, 0}, 1}, {2, 0}, {0, 0}}},
        {0.5L, true, {{{1, -0.75L}, 1.25L}, {0, 0}, {2, 0}}},
        {0.5L, false, {{{1, 0.75L}, 1.25L}, {2, 0}, {0, 0}}},
        // higher than half the chord: the centre passes to the other side
        {3, true, {{{1, 4.0L / 3}, 5.0L / 3}, {0, 0}, {2, 0}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.h);
        SCOPED_TRACE(f.rechts);
        TEuklidGeoR2 geo(false);
        const TKreisBogenR2 bogen = geo.erzeugeKreisBogen(TVektorR2{0, 0}, TVektorR2{2, 0}, f.h, f.rechts);
        EXPECT_EQ(bogen.anfang, f.bogen.anfang);
        EXPECT_EQ(bogen.ende, f.bogen.ende);
        erwartePunkt(bogen.kr.mittelpunkt, f.bogen.kr.mittelpunkt);
        EXPECT_NEAR(static_cast<double>(bogen.kr.radius), static_cast<double>(f.bogen.kr.radius),
                    1e-15);
        // no heading of its own: only the distance of the chord's ends
        EXPECT_THAT(ueberschriften(geo.geoListe), ElementsAre("Abstand zweier Punkte"));
    }
}

TEST(EuklidGeoR2KreisBoegen, erzeugeKreisZoneFromTheChordMidpoint)
{
    const TKreisR2 k{{0, 0}, 1};
    // The chord lies at y = 0.5, the parallel at y = 0. The first arc climbs on the right from 0
    // to 30 degrees, the second descends on the left from 150 to 180.
    const TKreisZoneR2 erwartet{{k, {1, 0}, {w075, 0.5L}}, {k, {-w075, 0.5L}, {-1, 0}}};

    TEuklidGeoR2 geo(false);
    erwarteNahe(geo.erzeugeKreisZone(k, TVektorR2{0, 0.5L}, 0.5L), erwartet);
    const auto texte = zeilen(geo.geoListe);
    const std::string ueberschrift =
        "Erzeugen einer Kreiszone aus gegebenem Kreis mit Mittelpunkt M, dem Sehnenmittelpunkt P "
        "innerhalb des Kreises und der Höhe h der Kreiszone";
    EXPECT_EQ(texte[1], "&" + ueberschrift);
    // Two cuts with the circle: one for the chord line g, one for its parallel g1.
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre(ueberschrift, schnittUeberschrift, schnittUeberschrift));
    EXPECT_EQ(texte.back(), "Zur Bestimmung von Anfangspunkt des 1. Bogens und Endpunkt des 2. Bogens "
                            "wird analog wie vorstehend verfahren");
    // Searched by content, because its place depends on how many lines the first intersection
    // writes.
    EXPECT_NE(std::find(texte.begin(), texte.end(),
                        "Nun wird eine Gerade g1 bestimmt, die parallel zu g im Abstand h verläuft. "
                        "Von den beiden möglichen Parallelen wird diejenige gewählt, die näher an M "
                        "liegt"),
              texte.end());

    // the chord through the centre: a diameter parallel to the x-axis and
    // the same zone as seen from above
    geo.geoListe.clear();
    // Now the given chord is the diameter at y = 0 and the parallel lies above it at y = 0.5, so
    // the zone is the same. The ends of the diameter need no cut, which leaves one intersection
    // heading.
    erwarteNahe(geo.erzeugeKreisZone(k, TVektorR2{0, 0}, 0.5L), erwartet);
    const auto texte2 = zeilen(geo.geoListe);
    EXPECT_THAT(std::vector<std::string>(texte2.begin(), texte2.begin() + 5),
                ElementsAre("", "&" + ueberschrift,
                            "Da P und M identisch sind, ist eine Sehne der Kreiszone ein "
                            "Durchmesser. Anfangspunkt des 1. Bogens und Endpunkt des 2. Bogens sind "
                            "also Anfangs- und Endpunkt dieses Kreisdurchmessers",
                            "Als Durchmesser wird eine Parallele zur x-Achse gewählt",
                            "Der Endpunkt des 1. Bogens und der Anfangspunkt des 2. Bogens ergeben "
                            "sich als Schnitt einer zu dem Durchmesser parallelen Geraden (im "
                            "Abstand h) mit dem Kreis"));
    EXPECT_THAT(ueberschriften(geo.geoListe), ElementsAre(ueberschrift, schnittUeberschrift));

    // a shifted circle, chord below the centre: the zone lies between y = 1.5
    // and y = 2 and runs the same way round
    geo.geoListe.clear();
    const TKreisR2 k2{{2, 3}, 2};
    const long double w3 = std::sqrt(3.0L);
    const long double w175 = std::sqrt(1.75L);
    // P is 1.5 below M, so half the chord is sqrt(4 - 2.25) = sqrt(1.75); the parallel nearer to M
    // is 1 away, with half chord sqrt(4 - 1) = sqrt(3).
    erwarteNahe(geo.erzeugeKreisZone(k2, TVektorR2{2, 1.5L}, 0.5L),
                TKreisZoneR2{{k2, {2 - w3, 2}, {2 - w175, 1.5L}}, {k2, {2 + w175, 1.5L}, {2 + w3, 2}}});
    EXPECT_EQ(geo.errorText, "");
}

TEST(EuklidGeoR2KreisBoegen, erzeugeKreisZoneFromAChord)
{
    const TKreisR2 k{{0, 0}, 1};
    const std::string ueberschrift =
        "Erzeugen einer Kreiszone aus gegebenem Kreis mit Mittelpunkt M, einer Sehne P1P2 und der "
        "Höhe h der Kreiszone";
    // Each arc runs counter-clockwise (as it is drawn) over the short way:
    // the same zone whichever way the chord is given.
    const struct {
        const char* name;
        TVektorR2 p1, p2;
        // With the centre off the chord the first arc starts on the given chord, whereas the
        // midpoint version starts it on the parallel; the same strip comes back with bogen1 and
        // bogen2 exchanged.
        TKreisZoneR2 zone;
        // The starting end depends on the side of the centre seen from P1 to P2: on the left P2
        // starts, on the right or on the chord P1 does.
        const char* anfang;
    } faelle[] = {
        {"centre left of the chord", {w075, 0.5L}, {-w075, 0.5L},
         {{k, {-w075, 0.5L}, {-1, 0}}, {k, {1, 0}, {w075, 0.5L}}},
         "Anfangspunkt des ersten Bogens ist P2, Endpunkt des 2. Bogens ist P1"},
        {"centre right of the chord", {-w075, 0.5L}, {w075, 0.5L},
         {{k, {-w075, 0.5L}, {-1, 0}}, {k, {1, 0}, {w075, 0.5L}}},
         "Anfangspunkt des ersten Bogens ist P1, Endpunkt des 2. Bogens ist P2"},
        {"centre on the chord", {1, 0}, {-1, 0},
         {{k, {1, 0}, {w075, 0.5L}}, {k, {-w075, 0.5L}, {-1, 0}}},
         "Anfangspunkt des ersten Bogens ist P1, Endpunkt des 2. Bogens ist P2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TEuklidGeoR2 geo(false);
        // The parallel is laid towards the centre, from y = 0.5 to y = 0. A chord through the
        // centre has no nearer side; there it lies at y = 0.5, to the right of P1P2.
        erwarteNahe(geo.erzeugeKreisZone(k, f.p1, f.p2, 0.5L), f.zone);
        // P1 and P2 already lie on the circle, so only the parallel is cut: one intersection
        // heading, not two.
        const auto texte = zeilen(geo.geoListe);
        EXPECT_THAT(std::vector<std::string>(texte.begin(), texte.begin() + 4),
                    ElementsAre("", "&" + ueberschrift, f.anfang,
                                "Es wird eine Parallele zur Sehne P1P2 im Abstand h erzeugt"));
        // the position test of the centre leaves no text
        EXPECT_THAT(ueberschriften(geo.geoListe),
                    ElementsAre(ueberschrift, "Erzeugen einer zu g parallelen Geraden im Abstand a",
                                schnittUeberschrift));
        EXPECT_EQ(geo.errorText, "");
    }

    TEuklidGeoR2 geo(false);
    // Equal end points give the chord no direction; the result is an empty zone record plus
    // message 3 in errorText.
    EXPECT_EQ(geo.erzeugeKreisZone(k, TVektorR2{1, 0}, TVektorR2{1, 0}, 0.5L), TKreisZoneR2{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(3));
}

}  // namespace test_vektorR2clss_kreisBoegenTest
