/*
 * Checks how TEuklidGeoR2 answers questions about segments, triangles, rectangles and polygons,
 * from identity and shared edges to the position of a point and intersections. The outlines are
 * plain vertex vectors that do not repeat the first point; punktListe turns them into the point
 * lists that geo reads. Table rows pair an input with its expected result, and output arguments
 * are often preset so that an untouched one can be told apart. Several tests count the list again
 * afterwards, because a query must leave its polygon as it was. A random run compares
 * lagePunktPolygon with a winding number computed here.
 */
#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "geoTestHilfen.h"
#include "platform/random.h"

namespace test_vektorR2clss_polygoneTest {

namespace {

// Counter-clockwise, with the closing edge (0, 1)-(0, 0) implied. The start vertex and the order
// matter: several expected edges, vertices and diagonals below depend on them.
const std::vector<TVektorR2> quadrat{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// All vertices lie on the axes, so a horizontal ray at y = 0 or y = 1 meets a vertex exactly.
const std::vector<TVektorR2> raute{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// a U open to the top: the notch is 1 < x < 2, y > 1
const std::vector<TVektorR2> hufeisen{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// The winding number of the closed polygon around p.
int umlaufzahl(const std::vector<TVektorR2>& ecken, const TVektorR2& p)
{
    // Adds up the edges that cross the horizontal ray from p to the right, +1 upwards and -1
    // downwards. For the unit square and p = (0.5, 0.5) the edge (1, 0)-(1, 1) has kreuz = 0.5 and
    // counts +1; the downward edge (0, 1)-(0, 0) also has kreuz = 0.5, lies to the left and is
    // skipped, so w = 1.
    int w = 0;
    for (std::size_t k = 0; k < ecken.size(); ++k) {
        const TVektorR2& a = ecken[k];
        // The modulo leads from the last vertex back to the first and so supplies the closing
        // edge.
        const TVektorR2& b = ecken[(k + 1) % ecken.size()];
        const long double kreuz = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        // One end is compared with <= and the other with >, so a vertex at the height of p is not
        // counted twice when the boundary passes through it, and a horizontal edge meets neither
        // condition. A point exactly on an edge has kreuz = 0 and gets no count from it, so the
        // result says nothing about boundary points.
        if (a.y <= p.y && b.y > p.y && kreuz > 0)
            ++w;
        else if (a.y > p.y && b.y <= p.y && kreuz < 0)
            --w;
    }
    return w;
}

// A star-shaped polygon around the origin: n vertices at increasing angles
// with random radii (concave in general).
std::vector<TVektorR2> sternPolygon(int n)
{
    // The angles are drawn first and the radii later, one per vertex. With a fixed seed, changing
    // the number or order of the draws changes every polygon that follows.
    std::vector<long double> winkel;
    for (int k = 0; k < n; ++k)
        winkel.push_back(Random() * 2 * std::numbers::pi_v<long double>);
    // Sorted angles lead the vertices round the origin in one direction; in the order drawn, the
    // edges would in general cross one another.
    std::sort(winkel.begin(), winkel.end());
    std::vector<TVektorR2> ecken;
    for (long double w : winkel) {
        // With Random() between 0 and 1 the radius lies between 1 and 10, so no vertex falls on
        // the origin.
        const long double r = 1 + Random() * 9;
        ecken.push_back({r * std::cos(w), r * std::sin(w)});
    }
    return ecken;
}

}  // namespace

TEST(EuklidGeoR2Polygone, identityOfSegmentsTrianglesAndPolygons)
{
    TEuklidGeoR2 geo(false);
    // A segment has no direction here: swapped ends are still the same segment.
    EXPECT_TRUE(geo.sindIdentisch(TPunktePaarR2{{0, 0}, {1, 1}}, TPunktePaarR2{{1, 1}, {0, 0}}));
    EXPECT_TRUE(geo.sindIdentisch(TPunktePaarR2{{0, 0}, {1, 1}}, TPunktePaarR2{{0, 0}, {1, 1}}));
    EXPECT_FALSE(geo.sindIdentisch(TPunktePaarR2{{0, 0}, {1, 1}}, TPunktePaarR2{{0, 0}, {1, 2}}));
    // The second triangle starts one vertex later, which must not matter.
    EXPECT_TRUE(geo.sindIdentisch(TDreieckR2{{0, 0}, {2, 0}, {0, 2}},
                                  TDreieckR2{{0, 2}, {0, 0}, {2, 0}}));
    EXPECT_FALSE(geo.sindIdentisch(TDreieckR2{{0, 0}, {2, 0}, {0, 2}},
                                   TDreieckR2{{0, 0}, {2, 0}, {0, 3}}));

    // Two separate lists with equal points, so equality has to come from the coordinates and not
    // from the list object.
    const auto a = punktListe(quadrat);
    const auto b = punktListe(quadrat);
    // Unlike triangles, polygons are compared position by position: the same square started one
    // vertex later counts as different.
    const auto gedreht = punktListe({{1, 0}, {1, 1}, {0, 1}, {0, 0}});
    // The first three points of the square. A comparison that stopped at the end of the shorter
    // list would wrongly find them equal.
    const auto kuerzer = punktListe({{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(geo.sindIdentisch(*a, *b));
    EXPECT_FALSE(geo.sindIdentisch(*a, *gedreht));
    EXPECT_FALSE(geo.sindIdentisch(*a, *kuerzer));
    EXPECT_EQ(a->count(), 4);
}

TEST(EuklidGeoR2Polygone, verticesEdgesAndDiagonalsOfTheSquare)
{
    // Each segment is tried both as an edge and as a diagonal. The last one, (0, 0)-(2, 2), passes
    // through the vertex (1, 1) but does not end in one, so it is neither.
    const struct {
        TPunktePaarR2 s;
        bool kante, diagonale;
    } faelle[] = {
        {{{0, 0}, {1, 0}}, true, false},
        {{{1, 0}, {0, 0}}, true, false},
        {{{0, 1}, {0, 0}}, true, false},  // the closing edge
        {{{0, 0}, {0, 1}}, true, false},
        {{{0, 0}, {1, 1}}, false, true},
        {{{0, 1}, {1, 0}}, false, true},
        {{{0, 0}, {2, 2}}, false, false},
    };
    TEuklidGeoR2 geo(false);
    const auto q = punktListe(quadrat);
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.streckeToStr(f.s, 1));
        EXPECT_EQ(geo.istKante(f.s, *q), f.kante);
        EXPECT_EQ(geo.istDiagonale(f.s, *q), f.diagonale);
    }
    EXPECT_TRUE(geo.istEckpunkt({1, 1}, *q));
    EXPECT_FALSE(geo.istEckpunkt({1, 1e-30L}, *q));  // an exact search
    EXPECT_TRUE(geo.istEckpunkt({0, 2}, TDreieckR2{{0, 0}, {2, 0}, {0, 2}}));
    EXPECT_EQ(q->count(), 4);
    // These queries write no worked solution, so the text list of geo stays empty.
    EXPECT_EQ(geo.geoListe.count(), 0);
}

TEST(EuklidGeoR2Polygone, edgesAndVerticesSharedByTriangles)
{
    TEuklidGeoR2 geo(false);
    const TDreieckR2 d{{0, 0}, {2, 0}, {0, 2}};
    // For an edge, ecke is the vertex opposite to it. The last segment ends at (1, 1), the middle
    // of the side (2, 0)-(0, 2), so it is no edge.
    const struct {
        TPunktePaarR2 s;
        bool kante;
        TVektorR2 ecke;
    } kanten[] = {
        {{{0, 0}, {2, 0}}, true, {0, 2}},
        {{{0, 2}, {0, 0}}, true, {2, 0}},
        {{{2, 0}, {0, 2}}, true, {0, 0}},
        {{{0, 0}, {1, 1}}, false, {9, 9}},
    };
    for (const auto& f : kanten) {
        // (9, 9) is no vertex of d. If the segment is not an edge, this value must survive the
        // call.
        TVektorR2 ecke{9, 9};
        EXPECT_EQ(geo.istKante(f.s, d, ecke), f.kante);
        EXPECT_EQ(ecke, f.ecke);
    }

    // the side (punkt2, punkt3) of the first is the side (punkt1, punkt2) of the second
    const TDreieckR2 nachbar{{2, 0}, {0, 2}, {2, 2}};
    TPunktePaarR2 strecke;
    TVektorR2 e1, e2;
    ASSERT_TRUE(geo.habenGemeinsameKante(d, nachbar, strecke, e1, e2));
    EXPECT_EQ(strecke, (TPunktePaarR2{{2, 0}, {0, 2}}));
    // (0, 0) completes the shared side to d and (2, 2) completes it to nachbar, so e1 and e2
    // follow the order of the arguments.
    EXPECT_EQ(e1, (TVektorR2{0, 0}));
    EXPECT_EQ(e2, (TVektorR2{2, 2}));
    // Only the vertex (2, 0) is common. The side (2, 0)-(5, 0) continues a side of d on the same
    // line, but that does not make it a shared edge.
    EXPECT_FALSE(geo.habenGemeinsameKante(d, TDreieckR2{{2, 0}, {5, 0}, {2, 5}}, strecke, e1, e2));

    TVektorR2 p{9, 9};
    // Both (2, 0) and (0, 2) are common. The result is (2, 0), which comes first in d although the
    // second triangle lists (0, 2) first.
    EXPECT_TRUE(geo.habenGemeinsamenEckpunkt(d, TDreieckR2{{5, 5}, {0, 2}, {2, 0}}, p));
    EXPECT_EQ(p, (TVektorR2{2, 0}));
    p = {9, 9};
    EXPECT_FALSE(geo.habenGemeinsamenEckpunkt(d, TDreieckR2{{5, 5}, {6, 5}, {5, 6}}, p));
    EXPECT_EQ(p, (TVektorR2{9, 9}));
}

TEST(EuklidGeoR2Polygone, edgesAndVerticesSharedByPolygons)
{
    TEuklidGeoR2 geo(false);
    const auto q = punktListe(quadrat);
    // Shares the edge (1, 0)-(1, 1) with the square, but runs through it the other way, as its
    // closing edge.
    const auto rechts = punktListe({{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    const auto fern = punktListe({{5, 5}, {6, 5}, {6, 6}});

    TPunktePaarR2 s;
    ASSERT_TRUE(geo.habenGemeinsameKante(*q, *rechts, s));
    EXPECT_EQ(s, (TPunktePaarR2{{1, 0}, {1, 1}}));
    // Without a common edge s is still overwritten, unlike the vertex output for triangles above,
    // so a caller has to go by the return value.
    EXPECT_FALSE(geo.habenGemeinsameKante(*q, *fern, s));
    EXPECT_EQ(s, (TPunktePaarR2{{0, 1}, {0, 0}}));  // the last edge tried

    TVektorR2 p;
    ASSERT_TRUE(geo.habenGemeinsamenEckpunkt(*q, *rechts, p));
    // (1, 1) is common too, but (1, 0) comes earlier in q.
    EXPECT_EQ(p, (TVektorR2{1, 0}));
    EXPECT_FALSE(geo.habenGemeinsamenEckpunkt(*q, *fern, p));
    EXPECT_EQ(p, (TVektorR2{0, 1}));  // the last vertex
    EXPECT_EQ(q->count(), 4);
    EXPECT_EQ(rechts->count(), 4);
}

TEST(EuklidGeoR2Polygone, pointInPolygon)
{
    // The hard rows send the ray through vertices. From (-0.5, 0) it leaves the diamond at the
    // vertex (1, 0), where two edges meet; counting both would give an even number and thus
    // outside. From (-3, 1) it touches the tip (0, 1), which must not change the side.
    const struct {
        const std::vector<TVektorR2>* polygon;
        TVektorR2 p;
        TPunktLage lage;
    } faelle[] = {
        {&quadrat, {0.5L, 0.5L}, TPunktLage::liegtInnen},
        {&quadrat, {2, 0.5L}, TPunktLage::liegtAussen},
        {&quadrat, {-1, 0.5L}, TPunktLage::liegtAussen},
        {&quadrat, {1, 0.5L}, TPunktLage::liegtAuf},
        {&quadrat, {1, 1}, TPunktLage::liegtAuf},
        // the ray runs along the edge (0;0)-(1;0)
        {&quadrat, {-1, 0}, TPunktLage::liegtAussen},
        // the ray passes through the vertex (1; 0), where the boundary crosses it
        {&raute, {-0.5L, 0}, TPunktLage::liegtInnen},
        // ... and through the vertex (0; 1), where the boundary only touches it
        {&raute, {-3, 1}, TPunktLage::liegtAussen},
        {&hufeisen, {1.5L, 2}, TPunktLage::liegtAussen},   // in the notch
        {&hufeisen, {0.5L, 2}, TPunktLage::liegtInnen},    // left arm, ray crosses the notch
        {&hufeisen, {1.5L, 0.5L}, TPunktLage::liegtInnen},
        {&hufeisen, {-1, 1}, TPunktLage::liegtAussen},     // ray along the notch floor
        {&hufeisen, {-1, 3}, TPunktLage::liegtAussen},     // ray along both arm tops
        {&hufeisen, {1.5L, 1}, TPunktLage::liegtAuf},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << double(f.p.x) << "; " << double(f.p.y));
        // A new object for each row, so that an errorText from one case cannot show up in the
        // next.
        TEuklidGeoR2 geo(false);
        const auto polygon = punktListe(*f.polygon);
        EXPECT_EQ(geo.lagePunktPolygon(f.p, *polygon), f.lage);
        EXPECT_EQ(polygon->count(), f.polygon->size());
        EXPECT_EQ(geo.errorText, "");
    }

    TEuklidGeoR2 geo(false);
    // The corners are the upper left and the lower right one, so this rectangle covers 0 to 3 in x
    // and 0 to 2 in y.
    EXPECT_EQ(geo.lagePunktRechteck({1, 1}, TRechteckR2{{0, 2}, {3, 0}}), TPunktLage::liegtInnen);
    EXPECT_EQ(geo.lagePunktRechteck({4, 1}, TRechteckR2{{0, 2}, {3, 0}}), TPunktLage::liegtAussen);
}

TEST(EuklidGeoR2Polygone, pointInPolygonAgreesWithTheWindingNumber)
{
    // The fixed seed repeats the same polygons and points in each run, so the numbers in a failure
    // message can be found again.
    RandomSeed(20240927);
    for (int i = 0; i < 40; ++i) {
        const std::vector<TVektorR2> ecken = sternPolygon(3 + Random(10));
        const auto polygon = punktListe(ecken);
        for (int k = 0; k < 25; ++k) {
            // With Random() between 0 and 1 the points fill a square from -12 to 12, wider than
            // the largest radius of 10, which yields points on both sides. A hit exactly on the
            // boundary is so unlikely that liegtAuf is not expected.
            const TVektorR2 p{(Random() - 0.5L) * 24, (Random() - 0.5L) * 24};
            TEuklidGeoR2 geo(false);
            // Any number other than 0 means inside, whichever way the boundary runs round the
            // point.
            const bool innen = umlaufzahl(ecken, p) != 0;
            EXPECT_EQ(geo.lagePunktPolygon(p, *polygon),
                      innen ? TPunktLage::liegtInnen : TPunktLage::liegtAussen)
                << "polygon " << i << ", point " << double(p.x) << "; " << double(p.y);
        }
    }
}

TEST(EuklidGeoR2Polygone, segmentAgainstPolygon)
{
    // punkte lists the contact points in any order. The segment (0.5, -1)-(0.5, 2) passes through
    // the square and has two, at y = 0 and y = 1; the one starting at (0.5, 0.5) has one. Segments
    // wholly inside or outside have none.
    const struct {
        const std::vector<TVektorR2>* polygon;
        TPunktePaarR2 s;
        TLageStreckePolygon lage;
        std::vector<TVektorR2> punkte;
    } faelle[] = {
        {&quadrat, {{0, 0}, {1, 1}}, TLageStreckePolygon::istInnereDiagonale, {{0, 0}, {1, 1}}},
        {&quadrat, {{0.5L, -1}, {0.5L, 2}}, TLageStreckePolygon::schneidetPolygon,
         {{0.5L, 0}, {0.5L, 1}}},
        {&quadrat, {{0.5L, 0.5L}, {0.5L, 2}}, TLageStreckePolygon::schneidetPolygon, {{0.5L, 1}}},
        {&quadrat, {{0.2L, 0.2L}, {0.8L, 0.6L}}, TLageStreckePolygon::liegtImInneren, {}},
        {&quadrat, {{2, 2}, {3, 5}}, TLageStreckePolygon::liegtImAeusseren, {}},
        // parallel to an edge, on either side of the boundary
        {&quadrat, {{0.2L, 0.5L}, {0.8L, 0.5L}}, TLageStreckePolygon::liegtImInneren, {}},
        {&quadrat, {{3, 0}, {4, 0}}, TLageStreckePolygon::liegtImAeusseren, {}},
        {&quadrat, {{1, 0}, {0, 0}}, TLageStreckePolygon::istEineKante, {{0, 0}, {1, 0}}},
        {&hufeisen, {{1, 3}, {2, 3}}, TLageStreckePolygon::istAeussereDiagonale, {{1, 3}, {2, 3}}},
        {&hufeisen, {{0, 0}, {1, 1}}, TLageStreckePolygon::istInnereDiagonale, {{0, 0}, {1, 1}}},
        // a diagonal through the notch meets the boundary between its ends
        {&hufeisen, {{0, 3}, {3, 3}}, TLageStreckePolygon::istSonstigeDiagonale,
         {{0, 3}, {1, 3}, {2, 3}, {3, 3}}},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.streckeToStr(f.s, 1));
        const auto polygon = punktListe(*f.polygon);
        // No row expects this value, so a call that leaves lage unset fails.
        TLageStreckePolygon lage = TLageStreckePolygon::istEchtParallelZuEinerKante;
        const std::unique_ptr<TListe> punkte = geo.schnittStreckePolygon(f.s, *polygon, lage);
        EXPECT_EQ(static_cast<int>(lage), static_cast<int>(f.lage));
        std::vector<TVektorR2> ist;
        for (int k = 0; k < punkte->count(); ++k)
            ist.push_back(dynamic_cast<TTVektorR2*>(punkte->getElemN(k))->vektorR2);
        // A copy, because the table is const and the sort below reorders the points.
        auto soll = f.punkte;
        // Orders by x, then by y, so that both lists can be compared pairwise whatever order the
        // function returns. (0.5, 0) comes before (0.5, 1) through y.
        const auto kleiner = [](const TVektorR2& a, const TVektorR2& b) {
            return a.x < b.x || (a.x == b.x && a.y < b.y);
        };
        std::sort(ist.begin(), ist.end(), kleiner);
        std::sort(soll.begin(), soll.end(), kleiner);
        // Stops here on different sizes, since the loop uses the index of ist for soll as well.
        ASSERT_EQ(ist.size(), soll.size());
        for (std::size_t k = 0; k < ist.size(); ++k)
            erwartePunkt(ist[k], soll[k]);
        EXPECT_EQ(polygon->count(), f.polygon->size());
    }
}

TEST(EuklidGeoR2Polygone, segmentAgainstRectangle)
{
    // Upper left and lower right corner: 0 to 4 in x, 0 to 2 in y.
    const TRechteckR2 r{{0, 2}, {4, 0}};
    // Here only the number of points is compared. (2, 1)-(6, 1) starts inside and leaves at x = 4,
    // while (-1, 1)-(6, 1) crosses both x = 0 and x = 4.
    const struct {
        TPunktePaarR2 s;
        TLageStreckeRechteck lage;
        int punkte;
    } faelle[] = {
        {{{0, 2}, {4, 0}}, TLageStreckeRechteck::istRechtecksDiagonale, 2},
        {{{0, 0}, {4, 0}}, TLageStreckeRechteck::istRechtecksKante, 2},
        {{{2, 1}, {6, 1}}, TLageStreckeRechteck::schneidetRechteckEinmal, 1},
        {{{-1, 1}, {6, 1}}, TLageStreckeRechteck::schneidetRechteckZweimal, 2},
        {{{1, 1}, {3, 1.5L}}, TLageStreckeRechteck::liegtImRechtecksInneren, 0},
        {{{5, 5}, {6, 1}}, TLageStreckeRechteck::liegtImRechtecksAeusseren, 0},
    };
    for (const auto& f : faelle) {
        TEuklidGeoR2 geo(false);
        SCOPED_TRACE(geo.streckeToStr(f.s, 1));
        TLageStreckeRechteck lage = TLageStreckeRechteck::liegtAufEinerRechtecksKante;
        const auto punkte = geo.schnittStreckeRechteck(f.s, r, lage);
        // A null result stands for an error, and the count below needs a list.
        ASSERT_NE(punkte, nullptr);
        EXPECT_EQ(static_cast<int>(lage), static_cast<int>(f.lage));
        EXPECT_EQ(punkte->count(), f.punkte);
    }

    // Invalid input: a segment whose ends coincide gives error 6, and a rectangle whose corners
    // share x = 0, and so has no width, gives error 17. The result is then null, errorText holds
    // the message and lage keeps its old value.
    const struct {
        TPunktePaarR2 s;
        TRechteckR2 r;
        int fehler;
    } fehler[] = {
        {{{1, 1}, {1, 1}}, r, 6},
        {{{1, 1}, {2, 2}}, {{0, 2}, {0, 5}}, 17},
    };
    for (const auto& f : fehler) {
        TEuklidGeoR2 geo(false);
        TLageStreckeRechteck lage = TLageStreckeRechteck::liegtAufEinerRechtecksKante;
        EXPECT_EQ(geo.schnittStreckeRechteck(f.s, f.r, lage), nullptr);
        EXPECT_EQ(geo.errorText, TEuklidGeoR2::fehlerText(f.fehler));
        EXPECT_EQ(lage, TLageStreckeRechteck::liegtAufEinerRechtecksKante);
    }
}

TEST(EuklidGeoR2Polygone, selfIntersection)
{
    // The points form an open chain. In the first row (0, 0)-(2, 2) and (2, 0)-(0, 2) cross at (1,
    // 1). Neighbouring segments share a vertex by nature, and that does not count as a crossing.
    const struct {
        std::vector<TVektorR2> punkte;
        bool frei;
    } faelle[] = {
        {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false},
        {{{0, 0}, {1, 0}, {1, 1}}, true},
        {quadrat, true},
        {hufeisen, true},
        // only the closing edge would cross: it is not tested
        {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}, true},
        // crossing in a vertex of one segment, the middle of the other
        {{{0, 0}, {2, 0}, {1, 0}, {1, 2}, {1, -1}}, false},
        {{{0, 0}, {1, 1}}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.punkte.size() << " points");
        TEuklidGeoR2 geo(false);
        const auto liste = punktListe(f.punkte);
        EXPECT_EQ(geo.ueberschneidungsfrei(*liste), f.frei);
        EXPECT_EQ(liste->count(), f.punkte.size());
    }
}

TEST(EuklidGeoR2Polygone, innerSegmentsAndPolygonPairs)
{
    TEuklidGeoR2 geo(false);
    const auto dreieck = punktListe({{0, 0}, {4, 0}, {0, 4}});
    // A triangle has no diagonal, so the result runs from (2, 0), the middle of the first edge, to
    // the opposite vertex (0, 4).
    EXPECT_EQ(geo.innereStrecke(*dreieck), (TPunktePaarR2{{2, 0}, {0, 4}}));
    // both halves of the large square exceed 50: the first diagonal
    const auto gross = punktListe({{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    EXPECT_EQ(geo.innereStrecke(*gross), (TPunktePaarR2{{0, 0}, {20, 20}}));
    // no diagonal of the unit square passes: the last inner one found
    const auto klein = punktListe(quadrat);
    EXPECT_EQ(geo.innereStrecke(*klein), (TPunktePaarR2{{1, 0}, {0, 1}}));
    // in the large U the first inner diagonal avoids the notch; it cuts off 400 of 700
    const auto u = punktListe({{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30},
                               {0, 30}});
    // Starting at (0, 0), the diagonal to (30, 30) enters the notch behind (10, 10) and the one to
    // (20, 30) enters it at (10, 15). The one to (20, 10) passes below, with y = 5 at x = 10.
    const TPunktePaarR2 s = geo.innereStrecke(*u);
    EXPECT_EQ(s, (TPunktePaarR2{{0, 0}, {20, 10}}));
    EXPECT_EQ(u->count(), 8);

    const auto q = punktListe(quadrat);
    const auto ueberQ = punktListe({{0, 0}, {1, 1}, {0, 1}});  // its edge (0;0)-(1;1)
    const auto daneben = punktListe({{1, 0}, {2, 0}, {2, 1}, {1, 1}});
    // The edges of the first polygon are tested against the second, so the order of the arguments
    // matters.
    EXPECT_TRUE(geo.eineKanteIstInnereDiagonale(*ueberQ, *q));
    EXPECT_FALSE(geo.eineKanteIstInnereDiagonale(*daneben, *q));
    const auto hinein = punktListe({{0.5L, 0.5L}, {3, 0}, {3, 3}});
    EXPECT_TRUE(geo.eineEckeLiegtImInneren(*hinein, *q));
    // Two vertices of daneben, (1, 0) and (1, 1), lie on the boundary of q, and that does not
    // count as inside.
    EXPECT_FALSE(geo.eineEckeLiegtImInneren(*daneben, *q));
}

}  // namespace test_vektorR2clss_polygoneTest
