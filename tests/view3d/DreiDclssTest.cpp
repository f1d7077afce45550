// The wireframes: point counts, closedness, where the pieces lie and the
// sense of rotation of the arcs.

#include "view3d/DreiDclss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/simptermclss.h"
#include "space/vektorR3Element.h"

namespace test_DreiDclssTest {

namespace {

using Linie = std::vector<TVektorR3>;

Linie punkte(TListe& l)
{
    Linie p;
    for (l.reset(); TBase* e = l.getElem(); l.advance())
        if (auto* v = dynamic_cast<TVektorR3Class*>(e))
            p.push_back(v->vektorR3);
    return p;
}

std::vector<Linie> linien(TListe& l)
{
    std::vector<Linie> ergebnis;
    for (l.reset(); TBase* e = l.getElem(); l.advance())
        if (auto* linie = dynamic_cast<TListe*>(e))
            ergebnis.push_back(punkte(*linie));
    return ergebnis;
}

long double abstand(const TVektorR3& a, const TVektorR3& b)
{
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

void erwarteGleich(const TVektorR3& ist, const TVektorR3& soll, double tol = 1e-9)
{
    EXPECT_NEAR(double(ist.x), double(soll.x), tol);
    EXPECT_NEAR(double(ist.y), double(soll.y), tol);
    EXPECT_NEAR(double(ist.z), double(soll.z), tol);
}

TKreisR3 kreisXY(TVektorR3 m, long double r)
{
    return {{m, {1, 0, 0}, {0, 1, 0}}, m, r};
}

std::unique_ptr<TSimpTermTree> term(const std::string& text)
{
    auto t = std::make_unique<TSimpTermTree>(text, TOption{});
    t->build();
    return t;
}

}  // namespace

TEST(DreiDclss, circlesAreClosedWithBoundedCorners)
{
    struct Fall {
        int ecken;
        std::size_t punkte;
    };
    for (const Fall& f : std::vector<Fall>{{0, 3}, {1, 2}, {8, 9}, {100000, maxKreisEcken + 1}}) {
        SCOPED_TRACE(f.ecken);
        T3DKreis k(kreisXY({1, 2, 3}, 5), f.ecken);
        const Linie p = punkte(k.liste);
        ASSERT_EQ(p.size(), f.punkte);
        erwarteGleich(p.front(), {6, 2, 3});
        erwarteGleich(p.back(), p.front());
        for (const TVektorR3& q : p)
            EXPECT_NEAR(double(abstand(q, {1, 2, 3})), 5, 1e-9);
    }
    // Two corners: start, opposite point, start.
    T3DKreis zwei(kreisXY({0, 0, 0}, 1), 0);
    erwarteGleich(punkte(zwei.liste)[1], {-1, 0, 0});
}

TEST(DreiDclss, regularPolygonAndFlatSolids)
{
    TNeckR3 sechseck{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, 6, {0, 0, 0}, 2};
    T3DNeck neck(sechseck);
    const Linie p = punkte(neck.liste);
    ASSERT_EQ(p.size(), 7u);
    erwarteGleich(p.front(), {2, 0, 0});
    erwarteGleich(p.back(), p.front());
    for (std::size_t i = 1; i < p.size(); ++i)
        EXPECT_NEAR(double(abstand(p[i], p[i - 1])), 2, 1e-9);

    const TVektorR3Feld grund{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const TVektorR3Feld deck{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    T3DRinne rinne(TRinne{grund, deck});
    const auto teile = linien(rinne.liste);
    ASSERT_EQ(teile.size(), 6u);  // base, four lateral edges, top
    EXPECT_EQ(teile.front().size(), 5u);
    EXPECT_EQ(teile.front().back(), teile.front().front());
    EXPECT_EQ(teile[1], (Linie{{0, 0, 0}, {0, 0, 1}}));
    EXPECT_EQ(teile.back().front(), (TVektorR3{0, 0, 1}));

    T3DPyramide pyramide(TPyramide{grund, {0.5L, 0.5L, 2}});
    const auto kanten = linien(pyramide.liste);
    ASSERT_EQ(kanten.size(), 5u);
    EXPECT_EQ(kanten[4], (Linie{{0, 1, 0}, {0.5L, 0.5L, 2}}));
}

TEST(DreiDclss, arrowAndAxes)
{
    T3DPfeil pfeil({{0, 0, 0}, {10, 0, 0}});
    ASSERT_EQ(pfeil.liste.count(), 2);
    const auto kopf = linien(*static_cast<TListe*>(pfeil.liste.getElemN(1)));
    // The head is a cone of 9 circles and 10 generatrices over its base.
    ASSERT_EQ(kopf.size(), 1u + 9u + 10u);
    for (const TVektorR3& q : kopf.front()) {
        EXPECT_NEAR(double(q.x), 9.7, 1e-12);
        EXPECT_NEAR(double(std::hypot(q.y, q.z)), 0.1, 1e-12);
    }

    struct Stufe {
        long double radius;
        long double tick;
    };
    for (const Stufe& s : std::vector<Stufe>{{0.05L, 0.001L}, {3, 0.1L}, {60, 1}, {239, 1},
                                             {240, 5}, {9999, 100}, {20000, 500}})
        EXPECT_EQ(T3DKoordinatenSystem::tickWert(s.radius), s.tick) << double(s.radius);
    T3DKoordinatenSystem achsen(12, 14, 60);
    ASSERT_EQ(achsen.liste.count(), 9);
    EXPECT_EQ(static_cast<TString*>(achsen.liste.getElemN(8))->getValue(), "1");
    EXPECT_EQ(punkte(*static_cast<TListe*>(achsen.liste.getElemN(6))),
              (Linie{{-0.03L * 14, 0, 1}, {0.03L * 14, 0, 1}}));
}

TEST(DreiDclss, sphereGrid)
{
    const TKugel kugel{{0, 0, 0}, 11};
    T3DKugel gitter(kugel, {0, 0, 1}, 50, 10, 40);
    const auto l = linien(gitter.liste);
    ASSERT_EQ(l.size(), 51u + 11u);
    for (int q = -5; q <= 5; ++q)  // parallels at heights 2r/11*q
        EXPECT_NEAR(double(l[static_cast<std::size_t>(51 + q + 5)].front().z), 2.0 * q, 1e-9);
    // Grid off: five great circles 45 degrees apart and the equator.
    T3DKugel ohne(kugel, {0, 0, 1}, 0, 0, 40);
    const auto o = linien(ohne.liste);
    ASSERT_EQ(o.size(), 6u);
    for (const TVektorR3& p : o.back())
        EXPECT_NEAR(double(p.z), 0, 1e-9);
}

TEST(DreiDclss, conesAndTubesCountTheirCirclesDifferently)
{
    const TKegel kegel{kreisXY({0, 0, 0}, 4), {0, 0, 11}};
    T3DKegel k(kegel, 10, 6, 20);
    const auto l = linien(k.liste);
    ASSERT_EQ(l.size(), 1u + 9u + 6u);  // base circle first, 9 circles, 6 generatrices
    EXPECT_NEAR(double(l.front().front().z), 0, 1e-12);
    EXPECT_NEAR(double(l[9].front().z), 1, 1e-9);  // the lowest inner circle at 1/11
    EXPECT_NEAR(double(l[1].front().z), 9, 1e-9);
    EXPECT_EQ(l.back().front(), (TVektorR3{0, 0, 11}));
    T3DKegel ohne(kegel, 0, 0, 20);
    EXPECT_EQ(linien(ohne.liste).size(), 1u + 4u);

    const TRoehre roehre{kreisXY({0, 0, 0}, 2), kreisXY({0, 0, 11}, 1)};
    T3DRoehre r(roehre, 10, 8, 30);
    const auto t = linien(r.liste);
    ASSERT_EQ(t.size(), 8u + 10u + 2u);
    EXPECT_EQ(t.front().size(), 2u);
    EXPECT_EQ(t[8].size(), 29u);  // 30 corners rounded down to 28
    EXPECT_NEAR(double(t[8].front().z), 1, 1e-9);
    EXPECT_NEAR(double(t[8].front().x), 2 - 1.0 / 11, 1e-9);
}

TEST(DreiDclss, capArcsRunOverThePole)
{
    const TKugelSegment kappe{{{0, 0, 0}, 5}, {0, 0, 3}};
    T3DKugelSegment s(kappe, {0, 0, 3}, 4, 6, 60);
    const auto l = linien(s.liste);
    ASSERT_EQ(l.size(), 1u + 6u + 3u);
    for (const TVektorR3& p : l.front()) {  // base circle: z = 3, radius 4
        EXPECT_NEAR(double(p.z), 3, 1e-9);
        EXPECT_NEAR(double(std::hypot(p.x, p.y)), 4, 1e-9);
    }
    for (std::size_t k = 1; k <= 6; ++k) {
        const Linie& bogen = l[k];
        EXPECT_NEAR(double(bogen.front().z), 3, 1e-9);
        EXPECT_NEAR(double(bogen.back().z), 3, 1e-9);
        long double hoechster = -10;
        for (const TVektorR3& p : bogen) {
            EXPECT_NEAR(double(abstand(p, {0, 0, 0})), 5, 1e-9);
            hoechster = std::max(hoechster, p.z);
        }
        EXPECT_NEAR(double(hoechster), 5, 0.05);  // over the pole, not under the base
    }
}

TEST(DreiDclss, zoneArcsEndOnTheOtherCircle)
{
    const TKugelZone zone{{{0, 0, 0}, 5}, {0, 0, 4}, 3};  // from z = 4 down to z = 1
    T3DKugelZone z(zone, {0, 0, 4}, 2, 4, 30);
    const auto l = linien(z.liste);
    ASSERT_EQ(l.size(), 1u + 4u + 1u + 2u);
    EXPECT_EQ(l.front().size(), 29u);  // 28 corners
    for (std::size_t k = 1; k <= 4; ++k) {
        EXPECT_NEAR(double(l[k].front().z), 4, 1e-9);
        EXPECT_NEAR(double(l[k].back().z), 1, 1e-9);
    }
    EXPECT_NEAR(double(l[5].front().z), 1, 1e-9);
    EXPECT_NEAR(double(l[6].front().z), 3, 1e-9);
    EXPECT_NEAR(double(l[7].front().z), 2, 1e-9);
}

TEST(DreiDclss, conicSections)
{
    const TKegel kegel{kreisXY({0, 0, 0}, 5), {0, 0, 10}};
    // A horizontal plane halfway up: a closed circle of radius 2.5.
    T3DKegelschnitt kreis(kegel, {{0, 0, 5}, {1, 0, 0}, {0, 1, 0}}, 12);
    const Linie p = punkte(kreis.liste);
    ASSERT_EQ(p.size(), 13u);
    ASSERT_EQ(kreis.liste.count(), 13);
    for (const TVektorR3& q : p) {
        EXPECT_NEAR(double(q.z), 5, 1e-9);
        EXPECT_NEAR(double(std::hypot(q.x, q.y)), 2.5, 1e-9);
    }
    // A steep plane misses some generatrices: gap markers between pieces.
    T3DKegelschnitt hyperbel(kegel, {{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 40);
    EXPECT_EQ(hyperbel.liste.count(), 41);
    EXPECT_LT(punkte(hyperbel.liste).size(), 41u);
    // A plane through the apex: the triangle with the base points it cuts.
    T3DKegelschnitt dreieck(kegel, {{0, 0, 10}, {0, 1, 0}, {0, 0, 1}}, 40);
    ASSERT_EQ(dreieck.liste.count(), 4);
    EXPECT_EQ(static_cast<TString*>(dreieck.liste.getElemFirst())->getValue(), "Dreieck");
    const Linie d = punkte(dreieck.liste);
    erwarteGleich(d[0], {0, 0, 10});
    EXPECT_NEAR(double(std::fabs(d[1].y)), 5, 1e-9);
    EXPECT_NEAR(double(d[1].y + d[2].y), 0, 1e-9);
}

TEST(DreiDclss, surfaceSamplesKeepRealHeights)
{
    auto t = term("x*y/100");
    T3DGraphXY g(*t, {-17.6L, -15}, {17.6L, 15}, 5);
    const auto l = linien(g.liste);
    ASSERT_EQ(l.size(), 30u + 25u);  // x = -18, -16.75, ..., 17, 18 and y = -15 .. 15
    EXPECT_EQ(l.front().size(), 25u);
    EXPECT_EQ(l.back().size(), 30u);
    erwarteGleich(l.front().front(), {-18, -15, 2.7L});
    erwarteGleich(l[28].front(), {17, -15, -2.55L});  // not rounded to an integer
    erwarteGleich(l[29].front(), {18, -15, -2.7L});
    // Undefined points are left out.
    auto wurzel = term("sqrt(x)");
    T3DGraphXY w(*wurzel, {-2, -1}, {2, 1}, 4);
    EXPECT_EQ(linien(w.liste).front().size(), 0u + 3u);
    // Far away the step grows so the sample count stays bounded.
    T3DGraphXY weit(*t, {-10000, -8000}, {10000, 8000}, 1);
    EXPECT_LE(linien(weit.liste).size(), 2u * (maxFlaechenStuetzstellen + 1));
}

TEST(DreiDclss, solidOfRevolution)
{
    EXPECT_EQ(T3DRotationsKoerper::profilSchritte(1), 100);
    EXPECT_EQ(T3DRotationsKoerper::profilSchritte(5), 250);
    EXPECT_EQ(T3DRotationsKoerper::profilSchritte(100), 1000);
    auto t = term("2");
    T3DRotationsKoerper k(*t, 0, 1, 23, 5);
    const auto l = linien(k.liste);
    ASSERT_EQ(l.size(), 5u + 4u);
    EXPECT_EQ(l.front().size(), 47u);  // pixel radius 46: 46 corners
    for (const TVektorR3& p : l.front())
        EXPECT_NEAR(double(std::hypot(p.y, p.z)), 2, 1e-9);
    EXPECT_EQ(l[4].front().x, 1);
    EXPECT_EQ(l[5].size(), 101u);  // profile from 0 to 1 at 0,01
    erwarteGleich(l[6].front(), {0, 0, 2});  // the second curve a quarter turn on
    // A huge radius in pixels is bounded.
    T3DRotationsKoerper gross(*t, 0, 1, 100000, 2);
    EXPECT_EQ(linien(gross.liste).front().size(), std::size_t(maxKreisEcken) + 1);
    // So is one beyond the integer range, on either side of the axis.
    for (const char* f : {"10^2000", "-10^2000"}) {
        SCOPED_TRACE(f);
        auto riesig = term(f);
        T3DRotationsKoerper r(*riesig, 2, 2, 23, 2);
        EXPECT_EQ(linien(r.liste).front().size(), std::size_t(maxKreisEcken) + 1);
    }
}

// The points of a wireframe come from a free list of their own: they are
// space points to every reader, copies of them outlive the wireframe, and
// wireframes built and freed in several threads at once keep their points.
TEST(DreiDclss, wireframePointsAreSpacePointsInAnyThread)
{
    const TKugel kugel{{1, 2, 3}, 4};
    auto bauen = [&] { return std::make_unique<T3DKugel>(kugel, TVektorR3{0, 0, 1}, 30, 9, 60); };
    std::unique_ptr<TListe> kopie;
    std::vector<Linie> soll;
    {
        auto k = bauen();
        soll = linien(k->liste);
        auto* erste = static_cast<TListe*>(k->liste.getElemFirst());
        EXPECT_STREQ(erste->getElemFirst()->className(), "TVektorR3Class");
        kopie.reset(k->liste.copy());
        EXPECT_EQ(kopie->compare(&k->liste), 0);
    }
    EXPECT_EQ(linien(*kopie), soll);

    std::vector<std::thread> faeden;
    std::vector<int> fehler(4, 0);
    for (std::size_t f = 0; f < fehler.size(); ++f)
        faeden.emplace_back([&, f] {
            for (int i = 0; i < 20; ++i) {
                auto a = bauen();
                auto b = bauen();
                fehler[f] += linien(a->liste) != soll;
                a.reset();
                fehler[f] += linien(b->liste) != soll;
            }
        });
    for (std::thread& t : faeden)
        t.join();
    EXPECT_EQ(fehler, std::vector<int>(4, 0));
}

namespace {

// A cone section whose engine's step list can be read.
class TOffenerKegelschnitt : public T3DKegelschnitt {
public:
    using T3DKegelschnitt::T3DKegelschnitt;
    int schritte() { return geo().geoListe.count(); }
};

}  // namespace

TEST(DreiDclss, sphereCapAndZoneCirclesAreTheEnginesCircles)
{
    TEuklidGeoR3 geo(false);
    // Every point of a polyline lies on the circle: in its plane, at its
    // radius from its centre.
    auto aufKreis = [&](const Linie& linie, const TKreisR3& k) {
        ASSERT_FALSE(linie.empty());
        const TVektorR3 n = geo.normiert(geo.normalenVektor(k.ebene));
        for (const TVektorR3& p : linie) {
            const TVektorR3 d = geo.vektorDifferenz(p, k.mittelpunkt);
            EXPECT_NEAR(double(geo.skalarProdukt(d, n)), 0, 1e-9);
            EXPECT_NEAR(double(geo.betrag(d)), double(k.radius), 1e-9);
        }
    };
    // A cap of a sphere off the origin, its axis slanted.
    const TKugelSegment kappe{{{1, 2, 3}, 5}, {1, 4, 3 + std::sqrt(5.0L)}};
    T3DKugelSegment s(kappe, geo.vektorDifferenz(kappe.Punkt, kappe.kugel.mittelpunkt), 3, 4, 40);
    const TKreisR3 grund = geo.kreisEinesKugelSegments(kappe);
    EXPECT_NEAR(double(grund.radius), 4, 1e-15);
    aufKreis(linien(s.liste).front(), grund);

    const TKugelZone zone{{{1, 2, 3}, 5}, {1, 2, 7}, 7};  // from z = 7 down to z = 0
    T3DKugelZone z(zone, {0, 0, 4}, 0, 4, 40);
    TKreisR3 oben;
    TKreisR3 unten;
    geo.kreiseEinerKugelzone(zone, oben, unten);
    EXPECT_EQ(geo.errorText, "");
    const auto l = linien(z.liste);
    ASSERT_EQ(l.size(), 1u + 4u + 1u);
    aufKreis(l.front(), oben);
    aufKreis(l[5], unten);
    EXPECT_NEAR(double(unten.radius), 4, 1e-15);
}

TEST(DreiDclss, everyConeSectionPointLiesOnTheConeAndInThePlane)
{
    // Base circle of radius 10 in z = 0, apex (0; 0; 10).
    const TKegel kegel{kreisXY({0, 0, 0}, 10), {0, 0, 10}};
    const TEbeneR3 ebenen[] = {
        {{0, 0, 5}, {1, 0, 0.1L}, {0, 1, 0}},  // ellipse z = 5 + 0.1x
        {{5, 0, 0}, {0, 1, 0}, {0, 0, 1}},     // hyperbola x = 5
        {{5, 0, 0}, {0, 1, 0}, {-1, 0, 1}},    // parabola
        {{0, 0, 3}, {1, 2, 0}, {-2, 1, 0}},    // circle z = 3
    };
    for (const TEbeneR3& e : ebenen) {
        SCOPED_TRACE(double(e.ortsVektor.x));
        TOffenerKegelschnitt schnitt(kegel, e, 200);
        const Linie p = punkte(schnitt.liste);
        EXPECT_GT(p.size(), 50u);
        // The normal of the plane by the cross product, written out.
        const TVektorR3& u = e.richtungsVektor1;
        const TVektorR3& v = e.richtungsVektor2;
        const TVektorR3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        const long double nBetrag = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        for (const TVektorR3& q : p) {
            const long double inEbene = ((q.x - e.ortsVektor.x) * n.x + (q.y - e.ortsVektor.y) * n.y +
                                         (q.z - e.ortsVektor.z) * n.z) / nBetrag;
            EXPECT_NEAR(double(inEbene), 0, 1e-9);
            // On the lateral surface: radius 10 - z at the height z.
            EXPECT_GE(q.z, -1e-9);
            EXPECT_LE(q.z, 10 + 1e-9);
            EXPECT_NEAR(double(std::hypot(q.x, q.y)), double(10 - q.z), 1e-9);
        }
        // The engine's step text is cut back after every sample.
        EXPECT_EQ(schnitt.schritte(), 0);
    }
}

TEST(DreiDclss, coneSectionCutsEachSegmentAsTheEngineDoes)
{
    // For every corner p of the base circle the section holds the engine's
    // cut of the segment from the apex to p, or a gap marker where the
    // engine finds none.
    TEuklidGeoR3 geo(false);
    struct Fall {
        const char* name;
        TKegel kegel;
        TEbeneR3 ebene;
    };
    const TKreisR3 grund{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, 10};
    const TKreisR3 schief{{{1.1L, -2.3L, 0.7L}, {0.3L, 0.1L, 0}, {0, 0.2L, 0.1L}}, {1.1L, -2.3L, 0.7L}, 0.7L};
    const TKreisR3 jahre{{{2000, 1990, 0}, {1, 0, 0}, {0, 1, 0}}, {2000, 1990, 0}, 0.3L};
    const std::vector<Fall> faelle = {
        {"ellipse", {grund, {0, 0, 10}}, {{0, 0, 5}, {1, 0, 0.1L}, {0, 1, 0}}},
        {"parabola", {grund, {0, 0, 10}}, {{5, 0, 0}, {0, 1, 0}, {-1, 0, 1}}},
        {"hyperbola", {grund, {0, 0, 10}}, {{5, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {"base plane", {grund, {0, 0, 10}}, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
        {"through one base point", {grund, {0, 0, 10}}, {{10, 0, 0}, {0, 1, 0}, {-1, 0, 0.5L}}},
        {"decimals", {schief, {0.4L, -1.9L, 2.1L}}, {{0.9L, -2.1L, 1.3L}, {0.1L, 0.7L, 0}, {0.3L, 0, 0.1L}}},
        {"years", {jahre, {2000, 1990, 0.5L}}, {{2000, 1990, 0.2L}, {1, 0, 0.1L}, {0, 1, 0}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        T3DKegelschnitt schnitt(f.kegel, f.ebene, 90);
        T3DKreis rand(f.kegel.grundkreis, 90);
        const Linie ecken = punkte(rand.liste);
        ASSERT_EQ(schnitt.liste.count(), static_cast<int>(ecken.size()));
        int schnitte = 0;
        int luecken = 0;
        for (std::size_t i = 0; i < ecken.size(); ++i) {
            TLageStreckeEbene lage = TLageStreckeEbene::streckeEchtParallelZurEbene;
            const TVektorR3 s = geo.schnittStreckeEbene({f.kegel.spitze, ecken[i]}, f.ebene, lage);
            TBase* e = schnitt.liste.getElemN(static_cast<int>(i));
            if (lage != TLageStreckeEbene::streckeSchneidetEbene) {
                EXPECT_NE(dynamic_cast<TBoolean*>(e), nullptr) << i;
                ++luecken;
                continue;
            }
            auto* p = dynamic_cast<TVektorR3Class*>(e);
            ASSERT_NE(p, nullptr) << i;
            const long double groesse = 1 + abstand(s, {0, 0, 0});
            erwarteGleich(p->vektorR3, s, double(1e-15L * groesse));
            ++schnitte;
        }
        // Each case cuts somewhere; the open curves also miss somewhere.
        EXPECT_GT(schnitte, 0);
        if (std::string(f.name) == "hyperbola" || std::string(f.name) == "parabola") {
            EXPECT_GT(luecken, 0);
        }
    }
}

TEST(DreiDclss, circlesOfOnePlaneKeepTheirOwnRadiusAndSense)
{
    // Circles that share a centre or directions, built one after the other
    // and again at another corner count: each lies at its radius and turns
    // from r1 towards -(unit(r1 x r2) x r1), the engine's sense.
    struct Fall {
        TVektorR3 r1;
        TVektorR3 r2;
        long double radius;
    };
    const std::vector<Fall> faelle = {
        {{1, 0, 0}, {0, 1, 0}, 5}, {{1, 0, 0}, {0, 1, 0}, 7},   {{1, 0, 0}, {0, -1, 0}, 5},
        {{2, 0, 0}, {0, 1, 0}, 5}, {{1, 0, 0}, {0, 1, 1}, 0.1L}, {{0.1L, 0.2L, 0}, {0, 0, 0.3L}, 2000},
    };
    for (int durchgang = 0; durchgang < 2; ++durchgang)
        for (const Fall& f : faelle)
            for (int ecken : {12, 40}) {
                SCOPED_TRACE(std::to_string(durchgang) + " " + std::to_string(double(f.radius)) + " " +
                             std::to_string(ecken));
                const TVektorR3 m{1, 2, 3};
                T3DKreis k({{m, f.r1, f.r2}, m, f.radius}, ecken);
                const Linie p = punkte(k.liste);
                ASSERT_EQ(p.size(), static_cast<std::size_t>(ecken) + 1);
                auto einheit = [](const TVektorR3& v) {
                    const long double b = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
                    return TVektorR3{v.x / b, v.y / b, v.z / b};
                };
                auto kreuz = [](const TVektorR3& a, const TVektorR3& b) {
                    return TVektorR3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
                };
                const TVektorR3 u = einheit(f.r1);
                const TVektorR3 n = einheit(kreuz(f.r1, f.r2));
                const TVektorR3 q = kreuz(n, u);
                const long double w = 2 * std::acos(-1.0L) / ecken;
                const double tol = double(1e-12L * (1 + f.radius));
                for (int i : {0, 1, ecken / 4}) {
                    const long double c = std::cos(i * w) * f.radius;
                    const long double si = std::sin(i * w) * f.radius;
                    erwarteGleich(p[static_cast<std::size_t>(i)],
                                  {m.x + c * u.x - si * q.x, m.y + c * u.y - si * q.y, m.z + c * u.z - si * q.z},
                                  tol);
                }
            }
}

TEST(DreiDclss, arcsTurnInTheEnginesSense)
{
    // Each corner is the start turned about the axis through the centre by
    // k times the step, as the engine's drehenUmAchse turns it.
    TEuklidGeoR3 geo(false);
    TKreisBogenR3 b;
    b.kreis = {{{1, 2, 3}, {0, 3, 0}, {0, 1, 1}}, {1, 2, 3}, 3};
    b.start = {1, 5, 3};
    b.mittelpunktsWinkel = 2.5L;
    for (bool segment : {true, false}) {
        SCOPED_TRACE(segment);
        T3DKreisBogen bogen(b, 10, segment);
        const Linie p = punkte(bogen.liste);
        ASSERT_EQ(p.size(), 11u);
        const TVektorR3& r1 = b.kreis.ebene.richtungsVektor1;
        const TVektorR3& r2 = b.kreis.ebene.richtungsVektor2;
        const TGeradeR3 achse{b.kreis.mittelpunkt,
                              segment ? geo.vektorProdukt(r2, r1) : geo.vektorProdukt(r1, r2)};
        for (int k = 0; k <= 10; ++k)
            erwarteGleich(p[static_cast<std::size_t>(k)],
                          geo.drehenUmAchse(b.start, achse, k * 0.25L), 1e-15);
    }
}

}  // namespace test_DreiDclssTest
