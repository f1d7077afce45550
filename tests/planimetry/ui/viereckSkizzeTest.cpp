/*
 * Checks what the quadrilateral sketch puts on the drawing sheet, together with the circle and
 * angle methods of the calculator behind it. The drawing tests solve a figure from givens, draw it
 * with a choice of extras and read polygon, circles, segments and zoom point back from the sheet;
 * the other three fill in the quantities by hand and call a calculator method directly. One
 * calculator and one sheet last for a whole test, so a figure has to be solved before it is drawn,
 * and solving the same givens twice can yield a different figure.
 */
#include "planimetry/ui/viereckSkizze.h"

#include "core/Utils.h"
#include "linalg2d/punktRecords.h"
#include "planimetry/viereckunit.h"
#include "plane/zeichenblatt.h"
#include "plane/zeichnungen.h"
#include "platform/services.h"
#include "tests/platform/ui/qtAnwendung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace test_viereckSkizzeTest {

namespace {

using G = TVierecksGroesse;

// Walks the list with its own built-in cursor, hence the non-const reference. The cast to a
// reference throws std::bad_cast if an element is no TTPunkt, so a foreign element fails the test
// instead of being skipped.
std::vector<TPunkt> punkte(TListe& polygon)
{
    std::vector<TPunkt> p;
    for (polygon.reset(); !polygon.endpos(); polygon.advance())
        p.push_back(dynamic_cast<TTPunkt&>(*polygon.getElem()).punkt);
    return p;
}

// Unlike punkte, this skips elements of other types. The pointers are the list's own elements, not
// copies, so use them before the next zeichnen clears the list.
template <class T>
std::vector<T*> objekte(TListe& liste)
{
    std::vector<T*> gefunden;
    for (liste.reset(); !liste.endpos(); liste.advance())
        if (auto* o = dynamic_cast<T*>(liste.getElem()))
            gefunden.push_back(o);
    return gefunden;
}

void erwartePunkt(const TVektorR2& p, long double x, long double y)
{
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(x), 1e-12);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(y), 1e-12);
}

// The tests below tick single flags by position: the second alone for the incircle, the fourth
// alone for the heights.
constexpr TViereckZeichenAuswahl alles{true, true, true, true};

class ViereckSkizze : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }
    // The previous services are kept and put back in TearDown, because the recorder is a member
    // and dies with the fixture.
    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }

    // Solves the kind from the givens, as "Berechne" does.
    void loesen(TVierecksArt art, const std::map<G, long double>& vorgaben)
    {
        rechner.vierecksArt = art;
        const TVierecksGroessenMenge erlaubt = rechner.erlaubteGroessen();
        // 0 marks an allowed quantity as still unknown, -1 one that the kind does not take as
        // input. The givens overwrite their zeros afterwards.
        TVierecksGroessenArray start;
        for (int i = 0; i < vierecksGroessenAnzahl; ++i)
            start.werte[static_cast<std::size_t>(i)] = erlaubt.test(static_cast<std::size_t>(i)) ? 0 : -1;
        // Set by hand because the angle between the diagonals is a result, not an input, and the
        // loop may have left -1 there.
        start[G::diagonalWinkel] = 0;
        for (const auto& [q, v] : vorgaben)
            start[q] = v;
        rechner.groessenSetzen(start);
        // A failed ASSERT leaves this helper but not the calling test, which then goes on with an
        // unsolved figure.
        ASSERT_TRUE(rechner.loesen());
    }
    // Empties the list and resets the sheet first, so that a test can draw several times and count
    // just the objects of the last drawing.
    void zeichnen(const TViereckZeichenAuswahl& auswahl)
    {
        blatt.r2Liste.clear();
        blatt.objektReset();
        TViereckSkizze(rechner, blatt).GroessenZeichnenInit(auswahl);
    }
    std::vector<TStreckenDatenR2> strecken()
    {
        std::vector<TStreckenDatenR2> s;
        for (TStreckenZeichnung* z : objekte<TStreckenZeichnung>(blatt.r2Liste))
            s.push_back(z->streckenDaten);
        return s;
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TVierecksMethoden rechner;
    TZeichenblatt blatt;
};

} // namespace

TEST_F(ViereckSkizze, SquareWithEverythingTicked)
{
    loesen(TVierecksArt::quadrat, {{G::seiteA, 2}});
    zeichnen(alles);
    const std::vector<TPunkt> p = punkte(blatt.polygon1R2);
    ASSERT_EQ(p.size(), 4u);
    // A sits at (1, 1), one unit in from both axes, and the side 2 leads to 3. Every expected
    // coordinate in these tests includes this offset.
    const long double soll[4][2] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
    for (std::size_t i = 0; i < 4; ++i) {
        erwartePunkt(p[i].v, soll[i][0], soll[i][1]);
        EXPECT_EQ(p[i].punktname, std::string(1, static_cast<char>('A' + i)));
        EXPECT_EQ(p[i].farbe, clBlue);
    }
    // Slot 0 of the circle array belongs to the circumcircle (radius e/2 = sqrt(2)), slot 1 to the
    // incircle (radius a/2 = 1), whichever of them is drawn.
    const TKreisDaten& um = blatt.kreisFeldR2[0];
    erwartePunkt(um.kr.mittelpunkt, 2, 2);
    EXPECT_NEAR(static_cast<double>(um.kr.radius), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(um.farbe, clMaroon);
    const TKreisDaten& in = blatt.kreisFeldR2[1];
    erwartePunkt(in.kr.mittelpunkt, 2, 2);
    EXPECT_NEAR(static_cast<double>(in.kr.radius), 1.0, 1e-12);
    EXPECT_EQ(in.farbe, clFuchsia);
    EXPECT_EQ(objekte<TKreisZeichnung>(blatt.r2Liste).size(), 2u);
    // The diagonals; a square has no height to draw.
    const std::vector<TStreckenDatenR2> s = strecken();
    ASSERT_EQ(s.size(), 2u);
    erwartePunkt(blatt.streckenFeldR2[0].strecke.punkt2, 3, 3);
    erwartePunkt(blatt.streckenFeldR2[1].strecke.punkt1, 3, 1);
    EXPECT_EQ(blatt.streckenFeldR2[0].streckenFarbe, clBlue);
    // The view takes in the circumcircle as well.
    erwartePunkt(blatt.zoomPunkt, 2 + std::sqrt(2.0L), 2 + std::sqrt(2.0L));
}

TEST_F(ViereckSkizze, NothingTickedDrawsOnlyThePolygon)
{
    loesen(TVierecksArt::quadrat, {{G::seiteA, 2}});
    zeichnen({});
    // The one entry left is the polygon, itself a list of points inside the list. The zoom point
    // then falls on the corner C.
    EXPECT_EQ(blatt.r2Liste.count(), 1);
    EXPECT_EQ(objekte<TListe>(blatt.r2Liste).size(), 1u);
    erwartePunkt(blatt.zoomPunkt, 3, 3);
}

// A wide rectangle fits the view: its right end lies at x = 21 (the view
// followed D only and cut it off). No incircle unless a = b.
TEST_F(ViereckSkizze, WideRectangleFitsAndHasNoIncircle)
{
    loesen(TVierecksArt::rechteck, {{G::seiteA, 20}, {G::seiteB, 1}});
    // The circumcircle stays unticked, so the zoom point is the corner (1 + 20, 1 + 1). With its
    // radius sqrt(401)/2, about 10.01, around (11, 1.5) it would reach up to y = 11.51.
    zeichnen({false, true, false, false});
    erwartePunkt(blatt.zoomPunkt, 21, 2);
    EXPECT_TRUE(objekte<TKreisZeichnung>(blatt.r2Liste).empty());
}

TEST_F(ViereckSkizze, ParallelogramHeightsFollowTheAngle)
{
    // A height starts at the vertex whose foot lies on the side itself. For a = 4, b = 3 and alpha
    // = 60, D stands 1.5 right of A, so its foot is on AB; at 120 it stands 1.5 left of A, and C,
    // 2.5 right of A, takes over. At 90 the sides are the heights and none is drawn.
    const struct {
        long double alpha;
        std::size_t hoehen;
        char vonA;  // vertex of the height on a
        char vonB;  // vertex of the height on b
    } faelle[] = {{60, 2, 'D', 'D'}, {120, 2, 'C', 'A'}, {90, 0, ' ', ' '}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.alpha));
        loesen(TVierecksArt::parallelogramm, {{G::seiteA, 4}, {G::seiteB, 3}, {G::winkelA, f.alpha}});
        zeichnen({false, false, false, true});
        const std::vector<TStreckenDatenR2> s = strecken();
        ASSERT_EQ(s.size(), f.hoehen);
        if (f.hoehen == 0)
            continue;
        const std::vector<TPunkt> p = punkte(blatt.polygon1R2);
        // Relies on the polygon order A, B, C, D. The blanks of the right-angled case never get
        // here.
        const auto ecke = [&](char c) { return p[static_cast<std::size_t>(c - 'A')].v; };
        // The heights keep the slots 2 and 3 although the diagonals, which own 0 and 1, are not
        // ticked; the index here is not the position in the drawn list.
        const TStreckenDatenR2& ha = blatt.streckenFeldR2[2];
        erwartePunkt(ha.strecke.punkt1, ecke(f.vonA).x, ecke(f.vonA).y);
        EXPECT_NEAR(static_cast<double>(ha.strecke.punkt2.y), 1.0, 1e-12);
        EXPECT_EQ(ha.punktname2, "E");
        EXPECT_EQ(ha.punktFarbe2, clRed);
        EXPECT_EQ(ha.streckenFarbe, clBlack);
        const TStreckenDatenR2& hb = blatt.streckenFeldR2[3];
        erwartePunkt(hb.strecke.punkt1, ecke(f.vonB).x, ecke(f.vonB).y);
        EXPECT_EQ(hb.punktname2, "F");
        const long double laenge =
            std::hypot(hb.strecke.punkt2.x - hb.strecke.punkt1.x, hb.strecke.punkt2.y - hb.strecke.punkt1.y);
        // The drawn length has to match the solved height on b, 4*sin(60°) = 3.4641 in both
        // oblique cases.
        EXPECT_NEAR(static_cast<double>(laenge), static_cast<double>(rechner.groessen()[G::hoeheB]), 1e-12);
    }
}

// The constructions on the vertices of a filled quadrilateral.
TEST_F(ViereckSkizze, KiteIncircleOnlyForAConvexKite)
{
    TVierecksGroessenArray z;
    z.werte.fill(0);
    z[G::seiteA] = 5;
    z[G::seiteB] = 4;
    z[G::diagonaleE] = 7;
    z[G::winkelA] = 60;
    rechner.vierecksArt = TVierecksArt::drachen;
    rechner.groessenSetzen(z);
    bool vorhanden = false;
    // 5.8 = (25 + 49 - 16)/10 is how far along AB the foot of C lies, so the root is the height of
    // C over AB. Times a, that is twice the triangle ABC and thus the kite, about 19.596; divided
    // by a + b = 9 it gives the radius 2.177.
    const long double flaeche = 5 * std::sqrt(49 - 5.8L * 5.8L);
    EXPECT_NEAR(static_cast<double>(rechner.drachenInkreisradius(vorhanden)),
                static_cast<double>(flaeche / 9), 1e-12);
    EXPECT_TRUE(vorhanden);

    // From the sides, BD meets the axis at (25 + 4 - 16)/4 = 3.25 from A, beyond C at 2. The flag
    // is still true from the first call, so this also checks that the method resets it.
    z[G::diagonaleE] = 2;  // a dart: BD misses AC
    rechner.groessenSetzen(z);
    rechner.regelListe.clear();
    EXPECT_EQ(rechner.drachenInkreisradius(vorhanden), 0);
    EXPECT_FALSE(vorhanden);
    // The explanation is the last rule appended. The static_cast checks nothing and expects a
    // TString there.
    const auto* letzte = static_cast<TString*>(rechner.regelListe.getElemN(rechner.regelListe.count() - 1));
    EXPECT_EQ(letzte->getValue(), "Die Diagonalen schneiden sich nicht - es liegt kein konvexer Drachen "
                                  "vor, also existiert kein Inkreis");
}

TEST_F(ViereckSkizze, TrapezoidCircles)
{
    TVierecksGroessenArray z;
    z.werte.fill(0);
    z[G::seiteA] = 6;
    z[G::seiteB] = 4;
    z[G::seiteC] = 2;
    // The legs overhang by (6 - 2)/2 = 2 on each side, so ha^2 = 16 - 4 = 12 and e^2 = 4^2 + 12 =
    // 28. Dividing e by 2*sin(60°) gives the circumradius sqrt(28/3); the inradius is ha/2.
    z[G::diagonaleE] = std::sqrt(28.0L);
    rechner.vierecksArt = TVierecksArt::trapez;
    rechner.groessenSetzen(z);
    EXPECT_NEAR(static_cast<double>(rechner.trapezUmkreisradius()), std::sqrt(9 + 1.0 / 3), 1e-12);
    EXPECT_NEAR(static_cast<double>(rechner.trapezInkreisradius()), std::sqrt(3.0), 1e-12);
    // Not tangential: a + c differs from 2b.
    z[G::seiteB] = 5;
    // With b = 5 the squared height is 25 - 4 = 21, and a + c = 8 no longer equals 2b = 10.
    z[G::diagonaleE] = std::sqrt(16 + 21.0L);
    rechner.groessenSetzen(z);
    EXPECT_EQ(rechner.trapezInkreisradius(), 0) << static_cast<double>(rechner.trapezInkreisradius());
}

// A kite degenerated to a triangle (alpha = 180): beta is recomputed from
// b and f/2, and gamma from the angle sum.
TEST_F(ViereckSkizze, DegenerateKiteAnglesAreRecomputed)
{
    TVierecksGroessenArray z;
    z.werte.fill(0);
    z[G::seiteB] = 5;
    z[G::diagonaleF] = 8;
    z[G::winkelA] = 180;
    // Deliberately not the right angle: cos(beta) = 4/5 gives 36.87°, so an untouched 50 would
    // fail. Gamma becomes 106.26°.
    z[G::winkelB] = 50;
    rechner.vierecksArt = TVierecksArt::drachen;
    rechner.groessenSetzen(z);
    rechner.drachenWinkelPruefen(true);
    const long double beta = std::acos(0.8L) * 180 / 3.1415926535897932385L;
    EXPECT_NEAR(static_cast<double>(rechner.groessen()[G::winkelB]), static_cast<double>(beta), 1e-12);
    EXPECT_NEAR(static_cast<double>(rechner.groessen()[G::winkelC]),
                static_cast<double>(360 - 2 * beta - 180), 1e-12);
    const auto* letzte = static_cast<TString*>(rechner.regelListe.getElemN(rechner.regelListe.count() - 1));
    EXPECT_EQ(letzte->getValue(), "gamma=360°-2*beta-alpha=" + floatToStrGerundet(6, 360 - 2 * beta - 180) + "°");
}

// Solved kites and trapezoids on the sheet: a dart has no incircle, a
// trapezoid's circumcircle passes through its four vertices, and only a
// tangential one gets an incircle.
TEST_F(ViereckSkizze, SolvedKitesAndTrapezoidsWithTheirCircles)
{
    loesen(TVierecksArt::drachen, {{G::seiteA, 3}, {G::seiteB, 4}, {G::diagonaleF, 4}});
    zeichnen(alles);
    // All extras are ticked, yet this kite gets one circle, its incircle, which still sits in slot
    // 1.
    ASSERT_EQ(objekte<TKreisZeichnung>(blatt.r2Liste).size(), 1u);
    EXPECT_NEAR(static_cast<double>(blatt.kreisFeldR2[1].kr.radius),
                static_cast<double>(rechner.groessen()[G::radiusInkreisViereck]), 1e-12);
    // From a, b and A = a*b*sin(beta) the obtuse beta gives a convex kite,
    // the acute one a dart: the second run.
    loesen(TVierecksArt::drachen, {{G::seiteA, 3}, {G::seiteB, 8}, {G::flaecheViereck, 12}});
    EXPECT_GT(rechner.groessen()[G::radiusInkreisViereck], 0);
    // The calculator remembers the previous run. sin(beta) = 12/24 allows 150° and 30°; the repeat
    // with equal givens moves on to 30°. A missing incircle is stored as -1 here, whereas
    // drachenInkreisradius returns 0.
    loesen(TVierecksArt::drachen, {{G::seiteA, 3}, {G::seiteB, 8}, {G::flaecheViereck, 12}});
    EXPECT_EQ(rechner.groessen()[G::radiusInkreisViereck], -1);
    zeichnen(alles);
    EXPECT_TRUE(objekte<TKreisZeichnung>(blatt.r2Liste).empty());

    // With a = 6 and b = 4, c = 2 meets a + c = 2b and gets both circles; c = 3 gives 9 against 8
    // and keeps the circumcircle alone.
    const struct {
        long double c;
        std::size_t kreise;
    } trapeze[] = {{2, 2}, {3, 1}};
    for (const auto& t : trapeze) {
        loesen(TVierecksArt::trapez, {{G::seiteA, 6}, {G::seiteB, 4}, {G::seiteC, t.c}});
        zeichnen(alles);
        ASSERT_EQ(objekte<TKreisZeichnung>(blatt.r2Liste).size(), t.kreise);
        const TKreisDaten& um = blatt.kreisFeldR2[0];
        EXPECT_NEAR(static_cast<double>(um.kr.radius),
                    static_cast<double>(rechner.groessen()[G::radiusUmkreisViereck]), 1e-12);
        for (const TPunkt& p : punkte(blatt.polygon1R2))
            EXPECT_NEAR(static_cast<double>(std::hypot(p.v.x - um.kr.mittelpunkt.x,
                                                       p.v.y - um.kr.mittelpunkt.y)),
                        static_cast<double>(um.kr.radius), 1e-12)
                << p.punktname;
    }
    // a + c = 2*b: the incircle touches both bases, so its diameter is ha.
    loesen(TVierecksArt::trapez, {{G::seiteA, 6}, {G::seiteB, 4}, {G::seiteC, 2}});
    zeichnen(alles);
    EXPECT_NEAR(static_cast<double>(2 * blatt.kreisFeldR2[1].kr.radius),
                static_cast<double>(rechner.groessen()[G::hoeheA]), 1e-12);
    // The centre lies above the middle of AB, x = 1 + 6/2, and one radius, sqrt(3), above the base
    // at y = 1.
    erwartePunkt(blatt.kreisFeldR2[1].kr.mittelpunkt, 4, 1 + std::sqrt(3.0L));
}

}  // namespace test_viereckSkizzeTest
