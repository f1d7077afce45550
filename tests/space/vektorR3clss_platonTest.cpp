// The wireframes of the platonic solids: vertex and edge lists, edge
// lengths, circumradii, the shift by the centre, and lists that already
// hold points.

#include "space/vektorR3clss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "raumTestHilfen.h"
#include "space/vektorR3Element.h"

namespace test_vektorR3clss_platonTest {

namespace {

using Erzeuger = std::unique_ptr<TListe> (TEuklidGeoR3::*)(const TPlatonKoerper&, TListe&) const;

// One row of the table the tests loop over. The generator is a pointer to a const member function,
// so it needs an object to run on: (geo.*k.erzeuge)(...).
struct Koerper {
    const char* name;
    Erzeuger erzeuge;
    int ecken;
    int kanten;
    int grad;  // edges at each vertex
    // Circumradius for edge length 1; the test multiplies it by s. Hexaeder with s = 2.5:
    // sqrt(3)/2 * 2.5 = 2.165.
    long double umkugelRadiusJeSeite;
};

// Has to stand above koerper: objects at namespace scope in one source file are initialised in
// order of definition, and the last two rows compute with it.
const long double wurzel5 = std::sqrt(5.0L);

// In a row 2 * kanten must equal ecken * grad, because an edge has two ends: 2 * 6 = 4 * 3 for the
// Tetraeder, 2 * 30 = 12 * 5 for the Ikosaeder. Otherwise the checks on edge count and degree
// contradict each other.
const Koerper koerper[] = {
    {"Tetraeder", &TEuklidGeoR3::erzeugeTetraederListe, 4, 6, 3, std::sqrt(6.0L) / 4},
    {"Hexaeder", &TEuklidGeoR3::erzeugeHexaederListe, 8, 12, 3, std::sqrt(3.0L) / 2},
    {"Oktaeder", &TEuklidGeoR3::erzeugeOktaederListe, 6, 12, 4, 1 / std::sqrt(2.0L)},
    {"Dodekaeder", &TEuklidGeoR3::erzeugeDodekaederListe, 20, 30, 3,
     std::sqrt(3.0L) * (1 + wurzel5) / 4},
    {"Ikosaeder", &TEuklidGeoR3::erzeugeIkosaederListe, 12, 30, 5,
     std::sqrt(10 + 2 * wurzel5) / 4},
};

// Copies the points in list order, so index i of the result is element i of the list and stays
// usable after the list is gone.
std::vector<TVektorR3> punkte(TListe& liste)
{
    std::vector<TVektorR3> ergebnis;
    for (int i = 0; i < liste.count(); ++i) {
        const auto* p = dynamic_cast<const TVektorR3Class*>(liste.getElemN(i));
        // EXPECT and not ASSERT, since ASSERT returns without a value. An element of another class
        // fails the test but still adds a point, which keeps the later indices in step.
        EXPECT_NE(p, nullptr);
        ergebnis.push_back(p ? p->vektorR3 : TVektorR3{});
    }
    return ergebnis;
}

// The index of the vertex that p is (exactly), -1 if none.
int eckeVon(const std::vector<TVektorR3>& ecken, const TVektorR3& p)
{
    // An edge end is found only if it carries the very coordinates of a vertex; one recomputed
    // with another rounding yields -1 and stops the test at ASSERT_GE.
    for (std::size_t i = 0; i < ecken.size(); ++i)
        if (ecken[i] == p)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

TEST(EuklidGeoR3Platon, countsEdgeLengthsCircumradiiAndEdgeGraph)
{
    TEuklidGeoR3 geo(false);
    for (const long double s : {1.0L, 2.5L, 0.001L}) {
        for (const TVektorR3& m : {TVektorR3{0, 0, 0}, TVektorR3{1, -2, 3.5L}}) {
            for (const Koerper& k : koerper) {
                SCOPED_TRACE(std::string(k.name) + " s=" + std::to_string(double(s)));
                TListe eckenListe;
                // The kind passed is plTetraeder for each solid, so the test also demands that the
                // generator called decides the shape, not this field.
                const std::unique_ptr<TListe> kantenListe =
                    (geo.*k.erzeuge)(TPlatonKoerper{m, s, TPlatonArt::plTetraeder}, eckenListe);
                ASSERT_NE(kantenListe, nullptr);
                const std::vector<TVektorR3> ecken = punkte(eckenListe);
                const std::vector<TVektorR3> enden = punkte(*kantenListe);
                ASSERT_EQ(int(ecken.size()), k.ecken);
                // The edge list has no edge objects: two consecutive points are one edge. The even
                // length checked here is what makes enden[i + 1] valid in the loop below.
                ASSERT_EQ(int(enden.size()), 2 * k.kanten);

                const long double radius = k.umkugelRadiusJeSeite * s;
                // Divided by the radius, so one tolerance serves the three sizes; for s = 0.001 it
                // means about 1e-18 in absolute terms.
                for (const TVektorR3& e : ecken)
                    EXPECT_NEAR(double((abstand(e, m) - radius) / radius), 0, 1e-15);

                // Every edge joins two vertices at distance s; no edge twice;
                // every vertex has the solid's degree.
                std::set<std::pair<int, int>> paare;
                std::vector<int> grad(ecken.size(), 0);
                for (std::size_t i = 0; i < enden.size(); i += 2) {
                    EXPECT_NEAR(double((abstand(enden[i], enden[i + 1]) - s) / s), 0, 1e-15);
                    const int a = eckeVon(ecken, enden[i]);
                    const int b = eckeVon(ecken, enden[i + 1]);
                    ASSERT_GE(a, 0);
                    ASSERT_GE(b, 0);
                    // Smaller index first, so that 1-3 and 3-1 are the same pair; insert then
                    // reports the repeat with second == false.
                    EXPECT_TRUE(paare.insert({std::min(a, b), std::max(a, b)}).second);
                    ++grad[static_cast<std::size_t>(a)];
                    ++grad[static_cast<std::size_t>(b)];
                }
                for (int g : grad)
                    EXPECT_EQ(g, k.grad);
                // No pair of vertices at distance s is missing from the edges.
                int paareImAbstandS = 0;
                for (std::size_t i = 0; i < ecken.size(); ++i)
                    for (std::size_t j = i + 1; j < ecken.size(); ++j)
                        if (std::fabs(abstand(ecken[i], ecken[j]) - s) < s * 1e-12L)
                            ++paareImAbstandS;
                EXPECT_EQ(paareImAbstandS, k.kanten);
            }
        }
    }
}

TEST(EuklidGeoR3Platon, tableValuesAtTheOriginAndTheShiftByTheCentre)
{
    TEuklidGeoR3 geo(false);
    // With s = 2 half an edge is 1, d = 1.1547 and e = 0.4082. The base lies at z = -e and the
    // apex at 3 * e = 1.2247, a height of 1.633.
    const long double s = 2;
    const long double d = std::sqrt(3.0L) * s / 3;
    const long double e = std::sqrt(6.0L) * s / 12;
    TListe ecken;
    auto kanten = geo.erzeugeTetraederListe({{0, 0, 0}, s, TPlatonArt::plTetraeder}, ecken);
    const std::vector<TVektorR3> tetraeder = punkte(ecken);
    ASSERT_EQ(tetraeder.size(), 4U);
    EXPECT_EQ(tetraeder[0], (TVektorR3{-1, -d / 2, -e}));
    EXPECT_EQ(tetraeder[1], (TVektorR3{1, -d / 2, -e}));
    EXPECT_EQ(tetraeder[2], (TVektorR3{0, d, -e}));
    EXPECT_EQ(tetraeder[3], (TVektorR3{0, 0, 3 * e}));
    // Centroid at the centre; the apex sqrt(6)*s/3 above the base.
    EXPECT_NEAR(double(tetraeder[0].y + tetraeder[1].y + tetraeder[2].y), 0, 1e-18);
    EXPECT_NEAR(double(tetraeder[3].z - tetraeder[0].z), double(std::sqrt(6.0L) * s / 3), 1e-18);
    const std::vector<TVektorR3> tetraederKanten = punkte(*kanten);
    // The edge list starts with the edge from vertex 0 to vertex 1 and ends at the apex, vertex 3.
    EXPECT_EQ(tetraederKanten.front(), tetraeder[0]);
    EXPECT_EQ(tetraederKanten[1], tetraeder[1]);
    EXPECT_EQ(tetraederKanten.back(), tetraeder[3]);

    TListe wuerfel;
    // The assignment frees the edge list of the Tetraeder; tetraederKanten holds copies and is not
    // affected.
    kanten = geo.erzeugeHexaederListe({{0, 0, 0}, s, TPlatonArt::plHexaeder}, wuerfel);
    const std::vector<TVektorR3> w = punkte(wuerfel);
    ASSERT_EQ(w.size(), 8U);
    // The indices checked read as binary digits x, y, z with 1 for the positive side: 4 = 100 is
    // (1, -1, -1), 6 = 110 is (1, 1, -1).
    EXPECT_EQ(w[0], (TVektorR3{-1, -1, -1}));
    EXPECT_EQ(w[1], (TVektorR3{-1, -1, 1}));
    EXPECT_EQ(w[4], (TVektorR3{1, -1, -1}));
    EXPECT_EQ(w[6], (TVektorR3{1, 1, -1}));

    TListe okta;
    kanten = geo.erzeugeOktaederListe({{0, 0, 0}, s, TPlatonArt::plOktaeder}, okta);
    EXPECT_EQ(punkte(okta)[4], (TVektorR3{0, 0, 2 / std::sqrt(2.0L)}));

    // Shifted by M: every vertex and every edge end is the unshifted point + M.
    const TVektorR3 m{1, 2, 3};
    for (const Koerper& k : koerper) {
        SCOPED_TRACE(k.name);
        TListe ohne, mit;
        const auto kantenOhne = (geo.*k.erzeuge)({{0, 0, 0}, s, TPlatonArt::plTetraeder}, ohne);
        const auto kantenMit = (geo.*k.erzeuge)({m, s, TPlatonArt::plTetraeder}, mit);
        // ASSERT_EQ leaves only this lambda, not the test, but it keeps the loop from reading past
        // the shorter list.
        const auto verschoben = [&](TListe& a, TListe& b) {
            const auto pa = punkte(a);
            const auto pb = punkte(b);
            ASSERT_EQ(pa.size(), pb.size());
            // The summands 1, 2 and 3 repeat the coordinates of m and have to change with it.
            for (std::size_t i = 0; i < pa.size(); ++i)
                erwartePunkt(pb[i], {pa[i].x + 1, pa[i].y + 2, pa[i].z + 3});
        };
        verschoben(ohne, mit);
        verschoben(*kantenOhne, *kantenMit);
    }
}

TEST(EuklidGeoR3Platon, verticesAreAppendedBehindWhatTheListHeld)
{
    TEuklidGeoR3 geo(false);
    TListe ecken;
    ecken.insertLast(new TVektorR3Class({7, 7, 7}));
    ecken.insertLast(new TVektorR3Class({8, 8, 8}));
    const auto kanten1 = geo.erzeugeIkosaederListe({{0, 0, 0}, 1, TPlatonArt::plIkosaeder}, ecken);
    const auto kanten2 = geo.erzeugeTetraederListe({{0, 0, 0}, 1, TPlatonArt::plTetraeder}, ecken);
    // Expected layout: 0 and 1 the points put in by hand, 2 to 13 the Ikosaeder, 14 to 17 the
    // Tetraeder.
    const std::vector<TVektorR3> p = punkte(ecken);
    ASSERT_EQ(p.size(), 2U + 12 + 4);
    EXPECT_EQ(p[0], (TVektorR3{7, 7, 7}));
    EXPECT_EQ(p[1], (TVektorR3{8, 8, 8}));
    const long double g = 1 / (std::sqrt(5.0L) - 1);  // 2c/(sqrt 5 - 1), c = 1/2
    EXPECT_EQ(p[2], (TVektorR3{0, 0.5L, g}));
    EXPECT_EQ(p[13], (TVektorR3{-0.5L, -g, 0}));
    EXPECT_EQ(p[17].z, 3 * std::sqrt(6.0L) / 12);
    // Each call has its own edge list.
    EXPECT_EQ(kanten1->count(), 60);
    EXPECT_EQ(kanten2->count(), 12);
}

TEST(EuklidGeoR3Platon, zeroAndNegativeEdgeLengthsAreNotRejected)
{
    TEuklidGeoR3 geo(false);
    const TVektorR3 m{1, 2, 3};
    for (const Koerper& k : koerper) {
        SCOPED_TRACE(k.name);
        TListe null;
        const auto kanten = (geo.*k.erzeuge)({m, 0, TPlatonArt::plTetraeder}, null);
        // With s = 0 the vertices collapse into M exactly, without a rounding remainder, and the
        // edge list keeps its full length of degenerate edges.
        for (const TVektorR3& p : punkte(null))
            EXPECT_EQ(p, m);
        EXPECT_EQ(kanten->count(), 2 * k.kanten);

        // -s: the point reflection through M of the solid with s.
        TListe plus, minus;
        (void)(geo.*k.erzeuge)({m, 1.5L, TPlatonArt::plTetraeder}, plus);
        (void)(geo.*k.erzeuge)({m, -1.5L, TPlatonArt::plTetraeder}, minus);
        // Compared index by index, so the vertex order must not depend on the sign of s. A
        // Hexaeder corner at x = 1 + 0.75 goes to 2 * 1 - 1.75 = 0.25.
        const auto pp = punkte(plus);
        const auto pm = punkte(minus);
        ASSERT_EQ(pp.size(), pm.size());
        for (std::size_t i = 0; i < pp.size(); ++i)
            erwartePunkt(pm[i], {2 * m.x - pp[i].x, 2 * m.y - pp[i].y, 2 * m.z - pp[i].z});
    }
}

}  // namespace test_vektorR3clss_platonTest
