#include "linalg2d/Koordinatenclss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <ostream>
#include <string>

namespace test_KoordinatenclssTest {

// Readable failure output for angles.
void PrintTo(const TWinkel& w, std::ostream* os)
{
    *os << w.grad << "° " << static_cast<double>(w.minuten) << "'";
}

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;
constexpr double eps = 1e-12;

long double grad(long double g)
{
    return g * pi / 180;
}

TGeoKoordinaten geo(char laengs, int lg, long double lm, char breiten, int bg, long double bm,
                    long double hoehe = 0)
{
    TGeoKoordinaten g;
    g.laengsRichtung = laengs;
    g.laengenWinkel = {lg, lm};
    g.breitenRichtung = breiten;
    g.breitenWinkel = {bg, bm};
    g.hoehe = hoehe;
    return g;
}

void expectGeoNear(const TGeoKoordinaten& ist, const TGeoKoordinaten& soll)
{
    EXPECT_EQ(ist.laengsRichtung, soll.laengsRichtung);
    EXPECT_EQ(ist.breitenRichtung, soll.breitenRichtung);
    EXPECT_EQ(ist.laengenWinkel.grad, soll.laengenWinkel.grad);
    EXPECT_NEAR(double(ist.laengenWinkel.minuten), double(soll.laengenWinkel.minuten), 1e-6);
    EXPECT_EQ(ist.breitenWinkel.grad, soll.breitenWinkel.grad);
    EXPECT_NEAR(double(ist.breitenWinkel.minuten), double(soll.breitenWinkel.minuten), 1e-6);
    EXPECT_NEAR(double(ist.hoehe), double(soll.hoehe), 1e-6);
}

void expectNear(const TVektorR3& ist, const TVektorR3& soll, double toleranz = eps)
{
    EXPECT_NEAR(double(ist.x), double(soll.x), toleranz);
    EXPECT_NEAR(double(ist.y), double(soll.y), toleranz);
    EXPECT_NEAR(double(ist.z), double(soll.z), toleranz);
}

}  // namespace

TEST(KoordinatenWandlerR2, cartToPolarCoversEveryQuadrant)
{
    const struct {
        TVektorR2 p;
        long double alpha;
        long double radius;
    } faelle[] = {
        {{1, 0}, 0, 1},
        {{0, 1}, pi / 2, 1},
        {{-2, 0}, pi, 2},
        {{0, -1}, 3 * pi / 2, 1},
        {{3, 4}, std::atan2(4.0L, 3.0L), 5},
        {{-1, -1}, 5 * pi / 4, std::sqrt(2.0L)},
        {{1, -1}, 7 * pi / 4, std::sqrt(2.0L)},
        {{0, 0}, 0, 0},
    };
    TKoordinatenWandlerR2 wandler;
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(double(f.p.x)) + "; " + std::to_string(double(f.p.y)));
        const TPolarkoordinaten pol = wandler.cartToPolar(f.p);
        EXPECT_NEAR(double(pol.alpha), double(f.alpha), eps);
        EXPECT_NEAR(double(pol.radius), double(f.radius), eps);
        EXPECT_GE(pol.alpha, 0);
        EXPECT_LT(pol.alpha, 2 * pi);
        const TVektorR2 zurueck = wandler.polarToCart(pol);
        EXPECT_NEAR(double(zurueck.x), double(f.p.x), eps);
        EXPECT_NEAR(double(zurueck.y), double(f.p.y), eps);
    }
}

TEST(KoordinatenwandlerR3, geoToKugelAndBackWithAllDirections)
{
    const struct {
        TGeoKoordinaten geo;
        long double phi;
        long double teta;
        long double radius;
    } faelle[] = {
        // Berlin, at sea level
        {geo('O', 13, 24, 'N', 52, 30), grad(13.4L), grad(90 - 52.5L), 6371},
        // west and south, 1000 m up
        {geo('W', 74, 0, 'S', 40, 42, 1000), 2 * pi - grad(74), grad(90 + 40.7L), 6372},
        {geo('W', 0, 30, 'N', 0, 15, -500), 2 * pi - grad(0.5L), grad(90 - 0.25L), 6370.5L},
        {geo('O', 179, 59, 'S', 89, 59), grad(179 + 59 / 60.0L), grad(179 + 59 / 60.0L), 6371},
    };
    TKoordinatenwandlerR3 wandler;
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(1, f.geo.laengsRichtung) + std::to_string(f.geo.laengenWinkel.grad) + " " +
                     std::string(1, f.geo.breitenRichtung) + std::to_string(f.geo.breitenWinkel.grad));
        const TKugelKoordinaten k = wandler.geoToKugel(f.geo);
        EXPECT_NEAR(double(k.phi), double(f.phi), eps);
        EXPECT_NEAR(double(k.teta), double(f.teta), eps);
        EXPECT_NEAR(double(k.radius), double(f.radius), eps);
        expectGeoNear(wandler.kugelToGeo(k), f.geo);
        expectGeoNear(wandler.cartToGeo(wandler.geoToCart(f.geo)), f.geo);
    }
}

TEST(KoordinatenwandlerR3, directionLettersMayBeLowerCase)
{
    TKoordinatenwandlerR3 wandler;
    const TKugelKoordinaten gross = wandler.geoToKugel(geo('W', 10, 0, 'N', 20, 0));
    const TKugelKoordinaten klein = wandler.geoToKugel(geo('w', 10, 0, 'n', 20, 0));
    EXPECT_EQ(klein, gross);
    // any letter other than W counts as east, any other than N as south
    const TKugelKoordinaten sonstige = wandler.geoToKugel(geo('x', 10, 0, 'q', 20, 0));
    EXPECT_NEAR(double(sonstige.phi), double(grad(10)), eps);
    EXPECT_NEAR(double(sonstige.teta), double(grad(110)), eps);
}

TEST(KoordinatenwandlerR3, equatorComesBackAsSouth)
{
    TKoordinatenwandlerR3 wandler;
    const TGeoKoordinaten g = wandler.kugelToGeo({0, pi / 2, 6371});
    EXPECT_EQ(g.breitenRichtung, 'S');
    EXPECT_EQ(g.breitenWinkel, (TWinkel{0, 0}));
    EXPECT_EQ(g.laengsRichtung, 'O');
    EXPECT_EQ(g.laengenWinkel, (TWinkel{0, 0}));
    EXPECT_EQ(g.hoehe, 0);
}

TEST(KoordinatenwandlerR3, wholeDegreesComeBackAsWholeDegrees)
{
    TKoordinatenwandlerR3 wandler;
    for (int l = 0; l < 180; ++l) {
        for (int b = 0; b < 90; b += 7) {
            SCOPED_TRACE(std::to_string(l) + " O, " + std::to_string(b) + " N");
            const TGeoKoordinaten hin = geo('O', l, 0, 'N', b, 0);
            const TGeoKoordinaten zurueck = wandler.kugelToGeo(wandler.geoToKugel(hin));
            ASSERT_EQ(zurueck.laengenWinkel, (TWinkel{l, 0}));
            if (b > 0) {
                ASSERT_EQ(zurueck.breitenWinkel, (TWinkel{b, 0}));
            }
        }
    }
}

TEST(KoordinatenwandlerR3, cartToKugelOnAndOffTheAxis)
{
    const struct {
        TVektorR3 p;
        TKugelKoordinaten k;
    } faelle[] = {
        {{1, 0, 0}, {0, pi / 2, 1}},
        {{0, 2, 0}, {pi / 2, pi / 2, 2}},
        {{0, -1, 0}, {3 * pi / 2, pi / 2, 1}},
        {{1, 1, std::sqrt(2.0L)}, {pi / 4, pi / 4, 2}},
        {{-1, 0, -1}, {pi, 3 * pi / 4, std::sqrt(2.0L)}},
        {{0, 0, 5}, {0, 0, 5}},      // north pole
        {{0, 0, -5}, {0, pi, 5}},    // south pole
        {{0, 0, 0}, {0, pi, 0}},     // the origin counts as the south pole
    };
    TKoordinatenwandlerR3 wandler;
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(double(f.p.x)) + "; " + std::to_string(double(f.p.y)) + "; " +
                     std::to_string(double(f.p.z)));
        const TKugelKoordinaten k = wandler.cartToKugel(f.p);
        EXPECT_NEAR(double(k.phi), double(f.k.phi), eps);
        EXPECT_NEAR(double(k.teta), double(f.k.teta), eps);
        EXPECT_NEAR(double(k.radius), double(f.k.radius), eps);
        expectNear(wandler.kugelToCart(k), f.p);
    }
}

TEST(KoordinatenwandlerR3, kugelToCartClearsTinyComponents)
{
    TKoordinatenwandlerR3 wandler;
    const TVektorR3 p = wandler.kugelToCart({0, pi / 2, 1});
    EXPECT_EQ(p, (TVektorR3{1, 0, 0}));
    const TVektorR3 q = wandler.kugelToCart({pi / 2, pi, 6371});
    EXPECT_EQ(q, (TVektorR3{0, 0, -6371}));
}

// A component is rounding only against the radius and the angles it is
// made of: on a sphere of radius 10^(-9) no component vanishes, and the
// component of an angle of 10^(-17) to 10^(-25) keeps its value at every
// radius, while those of the rounded pi/2 and pi are 0.
TEST(KoordinatenwandlerR3, kugelToCartJudgesComponentsAtTheirOwnScale)
{
    TKoordinatenwandlerR3 wandler;
    std::mt19937 zufall(118);
    std::uniform_real_distribution<long double> winkel(0.1L, 1.4L);
    for (const long double radius : {1e-9L, 1.0L, 1e12L}) {
        for (const long double klein : {1e-17L, 1e-19L, 1e-21L, 1e-23L, 1e-25L}) {
            const long double teta = winkel(zufall);
            SCOPED_TRACE(std::to_string(double(radius)) + " " + std::to_string(double(klein)));
            const TVektorR3 p = wandler.kugelToCart({klein, teta, radius});
            // x = r sin(teta) cos(phi), y = r sin(teta) phi to far below the last place
            EXPECT_NEAR(double(p.x / (radius * std::sin(teta))), 1.0, 1e-15);
            EXPECT_NEAR(double(p.y / (radius * std::sin(teta) * klein)), 1.0, 1e-15);
            EXPECT_NEAR(double(p.z / (radius * std::cos(teta))), 1.0, 1e-15);
            EXPECT_EQ(wandler.kugelToCart({pi / 2, pi / 2, radius}), (TVektorR3{0, radius, 0}));
            EXPECT_EQ(wandler.kugelToCart({pi, pi, radius}), (TVektorR3{0, 0, -radius}));
        }
    }
    // the angle of a tiny point is its own
    TKoordinatenWandlerR2 ebene;
    EXPECT_NEAR(double(ebene.cartToPolar({1e-17L, 1e-17L}).alpha), double(pi / 4), eps);
}

// An angle keeps its digits near an axis, and the minutes of a tiny angle
// are minutes: a point (r; r*sqrt(k)*10^(-17) ... 10^(-25)) at the scales
// 10^(-9), 1 and 10^12 has the angle sqrt(k)*10^(-17) ..., and in
// geographic coordinates that many minutes times 60*180/pi, against the
// exact reference within a few units of the last place.
TEST(KoordinatenwandlerR3, tinyAnglesKeepTheirMinutes)
{
    TKoordinatenWandlerR2 ebene;
    TKoordinatenwandlerR3 wandler;
    std::mt19937 zufall(118);
    std::uniform_int_distribution<int> zahl(2, 99);
    for (const long double r : {1e-9L, 1.0L, 1e12L}) {
        for (const long double klein : {1e-17L, 1e-19L, 1e-21L, 1e-23L, 1e-25L}) {
            int k = zahl(zufall);
            while (std::lround(std::sqrt(double(k))) * std::lround(std::sqrt(double(k))) == k)
                k = zahl(zufall);
            const long double w = std::sqrt(static_cast<long double>(k)) * klein;
            SCOPED_TRACE(std::to_string(double(r)) + " " + std::to_string(double(w)));
            EXPECT_NEAR(double(ebene.cartToPolar({r, r * w}).alpha / w), 1.0, 1e-15);
            EXPECT_NEAR(double(ebene.cartToPolar({-r, r * w}).alpha / (pi - w)), 1.0, 1e-18);
            const TKugelKoordinaten kugel = wandler.cartToKugel({r, r * w, r});
            EXPECT_NEAR(double(kugel.phi / w), 1.0, 1e-15);
            EXPECT_NEAR(double(kugel.teta / (pi / 4)), 1.0, 1e-18);
            // east of the zero meridian by w
            const TGeoKoordinaten g = wandler.kugelToGeo({w, pi / 4, erdRadiusKm});
            const long double minuten = w * 180 * 60 / pi;
            EXPECT_EQ(g.laengsRichtung, 'O');
            EXPECT_EQ(g.laengenWinkel.grad, 0);
            EXPECT_NEAR(double(g.laengenWinkel.minuten / minuten), 1.0, 1e-15);
            EXPECT_EQ(g.breitenWinkel, (TWinkel{45, 0}));
            // west of it by 10^(-15)*sqrt(k), beyond the rounding of 2*pi
            const long double westlich = w * (1e-15L / klein);
            const TGeoKoordinaten west = wandler.kugelToGeo({2 * pi - westlich, pi / 4, erdRadiusKm});
            EXPECT_EQ(west.laengsRichtung, 'W');
            EXPECT_EQ(west.laengenWinkel.grad, 0);
            EXPECT_NEAR(double(west.laengenWinkel.minuten / (westlich * 180 * 60 / pi)), 1.0, 1e-3);
        }
    }
    // a unit in the last place of 2*pi below it is the zero meridian
    EXPECT_EQ(wandler.kugelToGeo({std::nextafter(2 * pi, 0.0L), pi / 4, erdRadiusKm}).laengenWinkel, (TWinkel{0, 0}));
    // a point just below the x-axis lies a hair below 2*pi, never at it
    const TPolarkoordinaten unten = ebene.cartToPolar({1, -1e-30L});
    EXPECT_LT(unten.alpha, 2 * pi);
    EXPECT_GT(unten.alpha, 6.28L);
    // minutes a clear step away from a whole degree keep their value
    const TGeoKoordinaten fast = wandler.kugelToGeo({grad(13) - grad(1e-9L), pi / 2, erdRadiusKm});
    EXPECT_EQ(fast.laengenWinkel.grad, 12);
    EXPECT_NEAR(double(fast.laengenWinkel.minuten), 60 - 6e-8, 1e-12);
}

TEST(KoordinatenwandlerR3, wholeDegreesComeBackInEveryDirection)
{
    TKoordinatenwandlerR3 wandler;
    for (const char laengs : {'O', 'W'})
        for (const char breiten : {'N', 'S'})
            for (int l = 1; l < 180; l += 11)
                for (int b = 1; b < 90; b += 5)
                    for (const long double m : {0.0L, 30.0L}) {
                        SCOPED_TRACE(std::to_string(l) + laengs + " " + std::to_string(b) + breiten);
                        const TGeoKoordinaten hin = geo(laengs, l, m, breiten, b, m);
                        const TGeoKoordinaten zurueck = wandler.kugelToGeo(wandler.geoToKugel(hin));
                        EXPECT_EQ(zurueck.laengenWinkel.grad, l);
                        EXPECT_EQ(zurueck.breitenWinkel.grad, b);
                        if (m == 0) {
                            EXPECT_EQ(zurueck.laengenWinkel, (TWinkel{l, 0}));
                            EXPECT_EQ(zurueck.breitenWinkel, (TWinkel{b, 0}));
                        }
                    }
}

TEST(KoordinatenwandlerR3, walkAlongTheParallel)
{
    TKoordinatenwandlerR3 wandler;
    // by an angle, wrapping once past 2*pi and below 0
    EXPECT_NEAR(double(wandler.neuePositionAufBreitenKreis(TKugelKoordinaten{6, 1, 2}, 1).phi),
                double(7 - 2 * pi), eps);
    EXPECT_NEAR(double(wandler.neuePositionAufBreitenKreis(TKugelKoordinaten{0.5L, 1, 2}, -1).phi),
                double(2 * pi - 0.5L), eps);
    const TKugelKoordinaten k = wandler.neuePositionAufBreitenKreis(TKugelKoordinaten{1, 0.5L, 2}, 1);
    EXPECT_EQ(k.teta, 0.5L);
    EXPECT_EQ(k.radius, 2);

    // by a path: on the equator of the unit sphere a quarter circle
    expectNear(wandler.neuePositionAufBreitenKreis(TVektorR3{1, 0, 0}, pi / 2), {0, 1, 0});
    // at 60 degrees north on a sphere of radius 2 the parallel has radius 1
    const TVektorR3 p = wandler.kugelToCart({0, grad(30), 2});
    expectNear(wandler.neuePositionAufBreitenKreis(p, pi), wandler.kugelToCart({pi, grad(30), 2}));
    // a pole and the origin have no parallel to walk on
    EXPECT_EQ(wandler.neuePositionAufBreitenKreis(TVektorR3{0, 0, 3}, 1), (TVektorR3{0, 0, 3}));
    EXPECT_EQ(wandler.neuePositionAufBreitenKreis(TVektorR3{0, 0, 0}, 1), (TVektorR3{0, 0, 0}));
}

TEST(KoordinatenwandlerR3, walkAlongTheMeridianOnOneHalf)
{
    TKoordinatenwandlerR3 wandler;
    // a positive step goes south on both halves of the meridian
    TKugelKoordinaten k = wandler.neuePositionAufLaengenKreis(TKugelKoordinaten{1, 1, 5}, 0.5L);
    EXPECT_NEAR(double(k.teta), 1.5, eps);
    EXPECT_EQ(k.phi, 1);
    EXPECT_EQ(k.radius, 5);
    k = wandler.neuePositionAufLaengenKreis(TKugelKoordinaten{4, 1, 5}, 0.5L);
    EXPECT_NEAR(double(k.teta), 1.5, eps);
    EXPECT_EQ(k.phi, 4);
    EXPECT_TRUE(wandler.aufGleicherHalbkugel);

    // by a path: a quarter of the unit meridian from the equator to the south pole
    expectNear(wandler.neuePositionAufLaengenKreis(TVektorR3{1, 0, 0}, pi / 2), {0, 0, -1});
    EXPECT_TRUE(wandler.aufGleicherHalbkugel);
    // the origin has no meridian
    EXPECT_EQ(wandler.neuePositionAufLaengenKreis(TVektorR3{0, 0, 0}, 1), (TVektorR3{0, 0, 0}));
}

// A point a hair past the meridian of longitude pi lies on the far half
// of its meridian, and a step keeps it there: it is not sent to the other
// side of the sphere.
TEST(KoordinatenwandlerR3, meridianWalkAHairPastPi)
{
    for (const long double ueber : {1e-17L, 1e-18L, 0x1p-62L}) {
        SCOPED_TRACE(std::to_string(double(ueber)));
        TKoordinatenwandlerR3 wandler;
        const TKugelKoordinaten k = wandler.neuePositionAufLaengenKreis(TKugelKoordinaten{pi + ueber, 1, 5}, 0.1L);
        EXPECT_EQ(k.phi, pi + ueber);
        EXPECT_NEAR(double(k.teta), 1.1, eps);
        EXPECT_TRUE(wandler.aufGleicherHalbkugel);
    }
}

TEST(KoordinatenwandlerR3, meridianWalkCarriesOnOverThePoles)
{
    const struct {
        const char* name;
        TKugelKoordinaten start;
        long double schritt;
        TKugelKoordinaten nachEinem;
        TKugelKoordinaten nachZwei;
    } faelle[] = {
        {"north pole, near half", {0, 0.1L, 1}, -0.2L, {pi, 0.1L, 1}, {pi, 0.3L, 1}},
        {"north pole, far half", {4, 0.1L, 1}, -0.2L, {4 - pi, 0.1L, 1}, {4 - pi, 0.3L, 1}},
        {"south pole, near half", {0, pi - 0.1L, 1}, 0.2L, {pi, pi - 0.1L, 1}, {pi, pi - 0.3L, 1}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TKoordinatenwandlerR3 wandler;
        const TKugelKoordinaten eins = wandler.neuePositionAufLaengenKreis(f.start, f.schritt);
        EXPECT_NEAR(double(eins.phi), double(f.nachEinem.phi), eps);
        EXPECT_NEAR(double(eins.teta), double(f.nachEinem.teta), eps);
        EXPECT_FALSE(wandler.aufGleicherHalbkugel);
        const TKugelKoordinaten zwei = wandler.neuePositionAufLaengenKreis(eins, f.schritt);
        EXPECT_NEAR(double(zwei.phi), double(f.nachZwei.phi), eps);
        EXPECT_NEAR(double(zwei.teta), double(f.nachZwei.teta), eps);
        EXPECT_FALSE(wandler.aufGleicherHalbkugel);
        // in space the walk keeps its direction: the three points lie on one
        // great circle, equally spaced
        const TVektorR3 a = wandler.kugelToCart(f.start);
        const TVektorR3 b = wandler.kugelToCart(eins);
        const TVektorR3 c = wandler.kugelToCart(zwei);
        const auto abstand = [](const TVektorR3& p, const TVektorR3& q) {
            return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) +
                             (p.z - q.z) * (p.z - q.z));
        };
        EXPECT_NEAR(double(abstand(a, b)), double(abstand(b, c)), 1e-9);
        EXPECT_NEAR(double(abstand(a, c)), double(2 * std::sin(2 * std::fabs(f.schritt) / 2)), 1e-9);
    }
}

}  // namespace test_KoordinatenclssTest
