// The sketches of the regular n-gon and the circle family on the drawing
// sheet's engine: slots, draw list and zoom point.

#include "planimetry/ui/kreisSkizze.h"
#include "planimetry/ui/nEckSkizze.h"

#include "linalg2d/punktRecords.h"
#include "plane/zeichenblatt.h"
#include "plane/zeichnungen.h"
#include "planimetry/kreisUnit.h"
#include "planimetry/neckunit.h"
#include "platform/services.h"
#include "tests/planimetry/planimetrieTestHilfen.h"
#include "tests/platform/ui/qtAnwendung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace test_kreisSkizzeTest {

namespace {

using B = TBerechnungPlanimetrie;

// Walks the list with the list's own cursor, so a loop that is still stepping through the same
// list must not call this. The pointers lead to the objects in the list, not to copies, and keep
// the list's order. A polygon is itself a TListe in the draw list, which is why objekte<TListe>
// finds outlines.
template <class T>
std::vector<T*> objekte(TListe& liste)
{
    std::vector<T*> gefunden;
    for (liste.reset(); !liste.endpos(); liste.advance())
        if (auto* o = dynamic_cast<T*>(liste.getElem()))
            gefunden.push_back(o);
    return gefunden;
}

// The casts are there because EXPECT_NEAR compares doubles. The tolerance is absolute, which suits
// sheet coordinates of about 0 to 20.
void erwartePunkt(const TVektorR2& p, long double x, long double y)
{
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(x), 1e-12);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(y), 1e-12);
}

long double laenge(const TPunktePaarR2& s)
{
    return std::hypot(s.punkt2.x - s.punkt1.x, s.punkt2.y - s.punkt1.y);
}

// Helpers that feed typed input through a grid, solve the figure and empty the sheet. nEck also
// draws; after loesen the test calls the drawing method itself, since the circle figures have
// different ones.
class Skizzen : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }
    // The former services are kept and put back in TearDown, because the recorder is a member and
    // dies with the fixture; the next test must not find it still installed.
    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }

    // The sheet as "Berechne-Zeichne" leaves it before a sketch.
    void leeren()
    {
        // List and slots are reset together, so the counts in a test concern the latest drawing:
        // the annulus expects 2 circles although a single circle was drawn before it.
        blatt.r2Liste.clear();
        blatt.objektReset();
    }

    // A failing ASSERT in here ends the helper, not the calling test. The test then goes on with
    // whatever the sheet held before, so read the first failure first.
    void nEck(int n, const std::string& seite, const TNEckZeichenAuswahl& auswahl)
    {
        TTestGitter eingabe(6);
        eingabe.setCells(1, 0, seite);
        ASSERT_EQ(nEckRechner.tryStringGridEingabeToGroessenArray(eingabe, n), "");
        ASSERT_TRUE(nEckRechner.loesen());
        leeren();
        TNEckSkizze(nEckRechner, blatt).GroessenZeichnenInit(auswahl);
    }

    // Solves a circle-family figure from values by row of its grid.
    template <class M>
    void loesen(M& m, B figur, const std::map<int, std::string>& werte)
    {
        TTestGitter eingabe;
        TPlanimetrieGitterSatz satz;
        satz.kreisEllipseEingabe = &eingabe;
        // The grid is set up for the figure before the values go in. The set holds a pointer to
        // eingabe, so the cells filled below are the ones the solver reads.
        TPlanimetrieMethoden::StringGridplanimetrieInit(figur, satz, TVierecksArt::quadrat);
        // The key is the grid row and column 1 takes the value; for the sector {4, "90"} puts the
        // angle into row 4.
        for (const auto& [zeile, text] : werte)
            eingabe.setCells(1, zeile, text);
        ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(eingabe), "");
        ASSERT_TRUE(m.loesen());
        leeren();
    }

    // Returns copies in list order, taken from the drawn objects and not from the slots in
    // streckenFeldR2.
    std::vector<TStreckenDatenR2> strecken()
    {
        std::vector<TStreckenDatenR2> s;
        for (TStreckenZeichnung* z : objekte<TStreckenZeichnung>(blatt.r2Liste))
            s.push_back(z->streckenDaten);
        return s;
    }
    // The segment of the draw list whose second end is named name2.
    TStreckenDatenR2 strecke(const std::string& name1, const std::string& name2)
    {
        // Both names must match, and the first hit counts. Without a hit the test is marked as
        // failed but runs on with a default segment, so further failures about its coordinates are
        // mere consequences.
        for (const TStreckenDatenR2& s : strecken())
            if (s.punktname1 == name1 && s.punktname2 == name2)
                return s;
        ADD_FAILURE() << "no segment " << name1 << name2;
        return {};
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TZeichenblatt blatt;
    TNEcksMethoden nEckRechner;
};

} // namespace

TEST_F(Skizzen, HexagonWithCirclesDiagonalsAndHeight)
{
    // The first two flags stand for the two circles, the third for the diagonals, the fourth for
    // the height. The later n-gon tests rely on this order.
    nEck(6, "1", {true, true, true, true});
    EXPECT_EQ(blatt.nEck1R2, (TNEckR2{6, 1}));
    ASSERT_EQ(blatt.polygon1R2.count(), 6);
    erwartePunkt(static_cast<TTPunkt*>(blatt.polygon1R2.getElemN(5))->punkt.v, 1, 0);
    const std::vector<TListe*> polygone = objekte<TListe>(blatt.r2Liste);
    ASSERT_EQ(polygone.size(), 1u);
    EXPECT_EQ(polygone[0]->count(), 6);

    const std::vector<TKreisZeichnung*> kreise = objekte<TKreisZeichnung>(blatt.r2Liste);
    ASSERT_EQ(kreise.size(), 2u);
    EXPECT_EQ(blatt.kreisFeldR2[0].farbe, clMaroon);
    EXPECT_EQ(blatt.kreisFeldR2[0].kreisname, "M");
    // The inradius of a regular hexagon is side * sqrt(3) / 2, here about 0.866.
    EXPECT_NEAR(static_cast<double>(blatt.kreisFeldR2[1].kr.radius), std::sqrt(3.0) / 2, 1e-15);
    EXPECT_EQ(blatt.kreisFeldR2[1].farbe, clFuchsia);

    // Diagonals AC, AD, AE in slots 1 to 3, the height in slot 8.
    ASSERT_EQ(strecken().size(), 4u);
    // The index counts from 0, so b = 0, 1, 2 gives the ends C, D, E. A hexagon has 6 - 3 = 3
    // diagonals from A; with the height that makes the 4 segments above.
    for (std::size_t b = 0; b < 3; ++b) {
        const TStreckenDatenR2& s = blatt.streckenFeldR2[b];
        EXPECT_EQ(s.punktname1, "A");
        EXPECT_EQ(s.punktname2, std::string(1, static_cast<char>('C' + b)));
        EXPECT_EQ(s.punktFarbe1, clRed);
        EXPECT_EQ(s.streckenFarbe, clBlack);
    }
    // AD runs through the centre, so it is twice the circumradius, which equals the side 1.
    EXPECT_NEAR(static_cast<double>(laenge(blatt.streckenFeldR2[1].strecke)), 2, 1e-15);
    // Ten corners, the most that still get diagonals, need 10 - 3 = 7 slots, indices 0 to 6. Index
    // 7 therefore stays free for the height.
    EXPECT_EQ(blatt.streckenFeldR2[7].punktname2, "Z");
    erwartePunkt(blatt.zoomPunkt, 0, 1);
}

// The drawn height is the height of the table: the side for the square,
// r + i for odd n and the diameter for even n >= 6.
TEST_F(Skizzen, DrawnHeightEqualsTheComputedHeight)
{
    for (int n = 3; n <= 20; ++n) {
        SCOPED_TRACE(n);
        nEck(n, "2", {false, false, false, true});
        const std::vector<TStreckenDatenR2> s = strecken();
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].punktname1, "A");
        EXPECT_EQ(s[0].punktname2, "Z");
        const long double h = nEckRechner.groessen()[TNEcksGroesse::hoeheNEck];
        // The tolerance grows with the height, which for side 2 runs from about 1.73 at n = 3 to
        // about 12.8 at n = 20.
        EXPECT_NEAR(static_cast<double>(laenge(s[0].strecke)), static_cast<double>(h), 1e-12 * static_cast<double>(h));
    }
}

TEST_F(Skizzen, DiagonalsOnlyUpToTenAndHeightOnlyUpToTwenty)
{
    // Expected are n - 3 diagonals up to n = 10 plus one height up to n = 20: 10 gives 7 + 1 = 8,
    // 11 gives the height alone, 21 gives nothing.
    const std::vector<std::pair<int, std::size_t>> faelle = {{3, 1}, {4, 2}, {10, 8}, {11, 1}, {20, 1}, {21, 0}};
    for (const auto& [n, anzahl] : faelle) {
        SCOPED_TRACE(n);
        nEck(n, "1", {false, false, true, true});
        EXPECT_EQ(strecken().size(), anzahl);
    }
    nEck(5, "1", {});
    // With no option set, the polygon is the single entry.
    EXPECT_EQ(blatt.r2Liste.count(), 1);
}

TEST_F(Skizzen, CircleAndAnnulus)
{
    TKreisMethoden kreis;
    loesen(kreis, B::berechneKreisGroessen, {{0, "2"}});
    TKreisZeichenAuswahl auswahl;
    auswahl.kreisRadius = true;
    TKreisSkizze(blatt, auswahl).kreisZeichnen(kreis);
    ASSERT_EQ(objekte<TKreisZeichnung>(blatt.r2Liste).size(), 1u);
    erwartePunkt(blatt.kreisFeldR2[0].kr.mittelpunkt, 5, 5);
    EXPECT_EQ(blatt.kreisFeldR2[0].farbe, clMaroon);
    const TStreckenDatenR2 radius = strecke("M", "A");
    erwartePunkt(radius.strecke.punkt2, 7, 5);
    EXPECT_EQ(radius.streckenFarbe, clBlue);
    erwartePunkt(blatt.zoomPunkt, 7, 5);

    TKreisRingMethoden ring;
    loesen(ring, B::berechneKreisringGroessen, {{0, "3"}, {1, "1"}});
    // kreisRadius is still set from the circle above; the annulus takes its two radii from the
    // flags added here.
    auswahl.aeussererRadius = auswahl.innererRadius = true;
    TKreisSkizze(blatt, auswahl).kreisRingZeichnen(ring);
    EXPECT_EQ(objekte<TKreisZeichnung>(blatt.r2Liste).size(), 2u);
    EXPECT_EQ(blatt.kreisFeldR2[1].farbe, clFuchsia);
    erwartePunkt(strecke("M", "A").strecke.punkt2, 8, 5);
    erwartePunkt(strecke("M", "B").strecke.punkt2, 5, 6);
    EXPECT_EQ(strecke("M", "B").streckenFarbe, clBlack);
    erwartePunkt(blatt.zoomPunkt, 8, 5);
}

TEST_F(Skizzen, SectorAndItsSecondSolutionBesideIt)
{
    TKreisSektorMethoden sektor;
    loesen(sektor, B::berechneKreisSektorGroessen, {{0, "2"}, {4, "90"}});
    TKreisSkizze(blatt, {}).sektorZeichnen(sektor);
    const std::vector<TKreisSektorZeichnung*> eins = objekte<TKreisSektorZeichnung>(blatt.r2Liste);
    ASSERT_EQ(eins.size(), 1u);
    const TKreisSektorDaten& d = eins[0]->kreisSektorDaten;
    // The 90 degree sector is symmetric about the vertical through M, so its arc runs from 45 to
    // 135 degrees and the ends lie 2 * cos 45 = sqrt(2) from the centre in x and y.
    const long double w = std::sqrt(2.0L);
    erwartePunkt(d.kb.anfang, 5 + w, 5 + w);
    erwartePunkt(d.kb.ende, 5 - w, 5 + w);
    EXPECT_EQ(d.anfName + d.endName + d.mitteName, "ABM");
    EXPECT_EQ(d.farbe, clMaroon);
    // x comes from the arc's start, y from its top at 5 + 2 = 7, which is higher than either end.
    erwartePunkt(blatt.zoomPunkt, 5 + w, 7);

    // U = 10, A = 6: r = 3 and r2 = 2, the second centred at (15; 5).
    loesen(sektor, B::berechneKreisSektorGroessen, {{5, "10"}, {6, "6"}});
    // From 2r + b = 10 and r * b / 2 = 6 follows r * r - 5r + 6 = 0, hence the radii 3 and 2.
    TKreisZeichenAuswahl alles;
    alles.sektorSehne = alles.sektorHoehe = alles.sektorH1 = alles.sektorKreis = true;
    TKreisSkizze(blatt, alles).sektorZeichnen(sektor);
    const std::vector<TKreisSektorZeichnung*> zwei = objekte<TKreisSektorZeichnung>(blatt.r2Liste);
    ASSERT_EQ(zwei.size(), 2u);
    // The list paints in reverse order of adding: the second sector first.
    const TKreisSektorDaten& d2 = zwei[0]->kreisSektorDaten;
    EXPECT_EQ(d2.anfName + d2.endName + d2.mitteName, "A1B1M1");
    EXPECT_EQ(d2.farbe, clOlive);
    erwartePunkt(d2.kb.kr.mittelpunkt, 15, 5);
    EXPECT_EQ(d2.kb.kr.radius, 2);
    // Chord, height and H1 line for both sectors: 3 * 2 = 6.
    EXPECT_EQ(strecken().size(), 6u);
    erwartePunkt(strecke("H1", "K1").strecke.punkt2, 15, 7);
    EXPECT_NEAR(static_cast<double>(laenge(strecke("H", "K").strecke)),
                static_cast<double>(sektor.ziel[TKreissektorGroesse::sektorHoehe]), 1e-12);
    EXPECT_EQ(objekte<TKreisZeichnung>(blatt.r2Liste).size(), 2u);
    EXPECT_EQ(blatt.kreisFeldR2[0].farbe, clLime);
    // The two coordinates come from different sectors: y is the top of the larger first one, 5 + 3
    // = 8, while x is the arc start of the second, further right.
    EXPECT_NEAR(static_cast<double>(blatt.zoomPunkt.y), 8, 1e-12);
    EXPECT_NEAR(static_cast<double>(blatt.zoomPunkt.x), static_cast<double>(zwei[0]->kreisSektorDaten.kb.anfang.x), 1e-12);
}

TEST_F(Skizzen, SegmentWithItsLines)
{
    TKreisSegmentMethoden segment;
    // Radius 5 and chord 8 put the chord sqrt(25 - 16) = 3 above M, at y = 8 from x = 1 to 9. The
    // arc's top at y = 10 leaves a height of 2.
    loesen(segment, B::berechneKreisSegmentGroessen, {{0, "5"}, {1, "8"}});
    TKreisZeichenAuswahl auswahl;
    auswahl.segmentRadien = auswahl.segmentHoehe = auswahl.segmentH1 = auswahl.segmentKreis = true;
    TKreisSkizze(blatt, auswahl).segmentZeichnen(segment);
    ASSERT_EQ(objekte<TKreissegmentZeichnung>(blatt.r2Liste).size(), 1u);
    erwartePunkt(blatt.kreisSegmentR2.kb.anfang, 9, 8);
    erwartePunkt(blatt.kreisSegmentR2.kb.ende, 1, 8);
    // Two radii, the height HK and the line MH.
    EXPECT_EQ(strecken().size(), 4u);
    erwartePunkt(strecke("H", "K").strecke.punkt1, 5, 8);
    erwartePunkt(strecke("H", "K").strecke.punkt2, 5, 10);
    erwartePunkt(strecke("M", "H").strecke.punkt1, 5, 5);
    EXPECT_EQ(blatt.kreisFeldR2[0].art, TKreisEingabe::krKeineEingabe);
    erwartePunkt(blatt.zoomPunkt, 9, 10);
}

TEST_F(Skizzen, ZoneBetweenItsChords)
{
    TKreisZonenMethoden zone;
    // The chords 6 and 8 lie sqrt(25 - 9) = 4 and sqrt(25 - 16) = 3 above M, so the zone is 1
    // high.
    loesen(zone, B::berechneKreisZonenGroessen, {{0, "5"}, {1, "6"}, {2, "8"}});
    TKreisZeichenAuswahl auswahl;
    auswahl.zonenRadien1 = auswahl.zonenRadien2 = auswahl.zonenHoehe = auswahl.zonenKreis = true;
    TKreisSkizze(blatt, auswahl).zoneZeichnen(zone);
    ASSERT_EQ(objekte<TKreisZonenZeichnung>(blatt.r2Liste).size(), 1u);
    const TKreisZonenDaten& d = blatt.kreisZoneR2;
    // The small chord BC at y = 9, the large chord AD at y = 8.
    EXPECT_NEAR(static_cast<double>(d.kz.bogen1.ende.y), 9, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.kz.bogen2.anfang.y), 9, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.kz.bogen1.anfang.y), 8, 1e-12);
    EXPECT_NEAR(static_cast<double>(d.kz.bogen2.ende.y), 8, 1e-12);
    // The arcs run A to B and C to D, so the chords join the end of one arc to the start of the
    // other.
    EXPECT_NEAR(static_cast<double>(laenge({d.kz.bogen1.ende, d.kz.bogen2.anfang})), 6, 1e-12);
    EXPECT_NEAR(static_cast<double>(laenge({d.kz.bogen1.anfang, d.kz.bogen2.ende})), 8, 1e-12);
    EXPECT_EQ(d.anf1Name + d.end1Name + d.anf2Name + d.end2Name + d.mitteName, "ABCDM");
    // Two radii to each chord and the height.
    EXPECT_EQ(strecken().size(), 5u);
    const TStreckenDatenR2 hoehe = strecke("H2", "H1");
    erwartePunkt(hoehe.strecke.punkt1, 5, 8);
    erwartePunkt(hoehe.strecke.punkt2, 5, 9);
    EXPECT_NEAR(static_cast<double>(laenge(strecke("M", "D").strecke)), 5, 1e-12);
    EXPECT_EQ(objekte<TKreisZeichnung>(blatt.r2Liste).size(), 1u);
    EXPECT_NEAR(static_cast<double>(blatt.zoomPunkt.y), 9, 1e-12);
}

// The zoom point takes in both semi-axes, so a tall ellipse is not cut off
// at its top.
TEST_F(Skizzen, EllipseWithFociOnTheLongerAxis)
{
    TEllipsenMethoden ellipse;
    // The semi-axes 3 across and 5 upwards give a focal distance of sqrt(25 - 9) = 4, so the foci
    // lie 4 below and above the centre (4; 4).
    loesen(ellipse, B::berechneEllipsenGroessen, {{0, "3"}, {1, "5"}});
    TKreisZeichenAuswahl auswahl;
    auswahl.ellipseHalbAchsen = auswahl.ellipseBrennpunkte = true;
    TKreisSkizze(blatt, auswahl).ellipseZeichnen(ellipse);
    const std::vector<TEllipsenZeichnung*> e = objekte<TEllipsenZeichnung>(blatt.r2Liste);
    ASSERT_EQ(e.size(), 1u);
    const TEllipsenDaten& d = e[0]->ellipseR2;
    erwartePunkt(d.ellips.mittelpunkt, 4, 4);
    EXPECT_EQ(d.farbe, clGreen);
    EXPECT_TRUE(d.brennPunkteZeichnen);
    erwartePunkt(d.f1.v, 4, 0);
    erwartePunkt(d.f2.v, 4, 8);
    EXPECT_EQ(d.f1.punktname, "F1");
    erwartePunkt(strecke("M", "A").strecke.punkt2, 7, 4);
    erwartePunkt(strecke("M", "B").strecke.punkt2, 4, 9);
    erwartePunkt(blatt.zoomPunkt, 7, 9);

    // With the semi-axes exchanged the foci must move to the horizontal axis and the zoom point
    // becomes (4 + 5; 4 + 3).
    loesen(ellipse, B::berechneEllipsenGroessen, {{0, "5"}, {1, "3"}});
    TKreisSkizze(blatt, auswahl).ellipseZeichnen(ellipse);
    const TEllipsenDaten& quer = objekte<TEllipsenZeichnung>(blatt.r2Liste)[0]->ellipseR2;
    erwartePunkt(quer.f1.v, 0, 4);
    erwartePunkt(quer.f2.v, 8, 4);
    erwartePunkt(blatt.zoomPunkt, 9, 7);
}

}  // namespace test_kreisSkizzeTest
