// Distances of points, lines and planes; perpendicular segments and lines;
// 3 x 3 matrix products, determinants and the reflection in a line.

#include "space/vektorR3clss.h"

#include <cmath>
#include <numbers>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_abstaendeLoteTest {

using ::testing::ElementsAre;

namespace {

// Googletest builds a new fixture object for each TEST_F, so geoListe and errorText of geo gather
// entries only within one test. Tests that compare the complete step list rely on this, or clear
// geoListe first.
class EuklidGeoR3AbstaendeLote : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};
};

// Draws whole numbers from -9 to 9. Sums and products of so few small integers are exact in long
// double, which is what allows the seeded tests to compare with == 0. The standard fixes the
// output of mt19937 but not that of the distributions, so another standard library may draw other
// data from the same seed.
long double zufallsZahl(std::mt19937& zufall)
{
    return std::uniform_int_distribution<int>(-9, 9)(zufall);
}

// The elements of a braced list are evaluated from left to right, so x, y and z take consecutive
// draws in this order. The zero vector can come up; callers that need a direction have to skip it.
TVektorR3 zufallsVektor(std::mt19937& zufall)
{
    return {zufallsZahl(zufall), zufallsZahl(zufall), zufallsZahl(zufall)};
}

// Cross product written out here so that the expected values do not depend on the engine under
// test. It is the zero vector when a and b are parallel or one of them is zero; (1;0;0) x (0;1;0)
// gives (0;0;1).
TVektorR3 kreuz(const TVektorR3& a, const TVektorR3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Scalar product, not a point, despite the name. punkt(v, v) is the squared length of v, and a
// result of 0 means that the vectors are perpendicular.
long double punkt(const TVektorR3& a, const TVektorR3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

}  // namespace

// Runs each point against the same plane in coordinate, parameter and Hesse form and expects one
// signed distance from all three overloads. The sign tells on which side of the plane the point
// lies as seen from the origin: positive beyond the plane, negative on the origin's side.
TEST_F(EuklidGeoR3AbstaendeLote, pointPlaneDistancesKeepTheirSign)
{
    // z = 2 and z = 0 in the three forms.
    const struct {
        TVektorR3 p;
        TEbeneInKoordinaten k;
        TEbeneR3 e;
        // In the rows for z = 2 the normal (0;0;-4) points towards the origin and is not of length
        // 1. The expected values are still 3 and -1, so neither the orientation nor the length of
        // the stored normal may show in the result.
        TEbeneInHesseForm h;
        long double abstand;
    } faelle[] = {
        {{0, 0, 5}, {0, 0, 1, 2}, {{1, 1, 2}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -4}, {3, 3, 2}}, 3},
        // On the origin's side: negative.
        {{0, 0, 1}, {0, 0, 1, 2}, {{1, 1, 2}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -4}, {3, 3, 2}}, -1},
        // The plane holds the origin: never negative.
        {{0, 0, -1}, {0, 0, 1, 0}, {{1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 2}, {5, 0, 0}}, 1},
        {{7, -3, 2}, {0, 0, 1, 2}, {{1, 1, 2}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -4}, {3, 3, 2}}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(geo.vektorToStr(f.p));
        EXPECT_NEAR(double(geo.abstandPunktEbene(f.p, f.k)), double(f.abstand), 1e-15);
        EXPECT_NEAR(double(geo.abstandPunktEbene(f.p, f.e)), double(f.abstand), 1e-15);
        EXPECT_NEAR(double(geo.abstandPunktEbene(f.p, f.h)), double(f.abstand), 1e-15);
    }
    // A line parallel to a plane: the sign of its position vector's distance.
    TLageGeradeEbene lage;
    // The line runs at height z = 1. Against z = 0, which holds the origin, the distance is 1
    // without a sign; against z = 3 the line is on the origin's side, so 1 - 3 = -2 is expected.
    const TGeradeR3 g{{0, 0, 1}, {1, 0, 0}};
    EXPECT_EQ(geo.abstandGeradeEbene(g, TEbeneInKoordinaten{0, 0, 1, 0}, lage), 1);
    EXPECT_EQ(lage, TLageGeradeEbene::geradeEchtParallelZurEbene);
    EXPECT_NEAR(double(geo.abstandGeradeEbene(g, TEbeneInKoordinaten{0, 0, 1, 3}, lage)), -2, 1e-15);
    EXPECT_NEAR(double(geo.abstandGeradeEbene(g, TEbeneR3{{0, 0, 3}, {1, 0, 0}, {0, 2, 0}}, lage)), -2,
                1e-15);
    // The overloads without lage have to return the same signed value as those that report the
    // position.
    EXPECT_NEAR(double(geo.abstandGeradeEbene(g, TEbeneInKoordinaten{0, 0, 1, 3})), -2, 1e-15);
    EXPECT_NEAR(double(geo.abstandGeradeEbene(g, TEbeneR3{{0, 0, 3}, {1, 0, 0}, {0, 2, 0}})), -2,
                1e-15);
    // A distance of 0 has two possible causes, and only lage tells them apart: here the line lies
    // in z = 1.
    EXPECT_EQ(geo.abstandGeradeEbene(g, TEbeneInKoordinaten{0, 0, 1, 1}, lage), 0);
    EXPECT_EQ(lage, TLageGeradeEbene::geradeLiegtInEbene);
    // The plane x + z = 1 has the normal (1;0;1). Its scalar product with the direction (1;0;0) is
    // 1, not 0, so the line cuts the plane and the distance is 0.
    EXPECT_EQ(geo.abstandGeradeEbene(g, TEbeneInKoordinaten{1, 0, 1, 1}, lage), 0);
    EXPECT_EQ(lage, TLageGeradeEbene::geradeSchneidetEbene);
}

TEST_F(EuklidGeoR3AbstaendeLote, pointLineAndSegmentDistances)
{
    const TGeradeR3 xAchse{{0, 0, 0}, {1, 0, 0}};
    // The foot is (1;0;0), so the distance is sqrt(3^2 + 4^2) = 5.
    EXPECT_NEAR(double(geo.abstandPunktGerade({1, 3, 4}, xAchse)), 5, 1e-15);
    EXPECT_NEAR(double(geo.abstandPunktStrecke({9, 3, 4}, {{0, 0, 0}, {1, 0, 0}})), 5, 1e-15);
    // The calls above have already added their steps, and ElementsAre below matches the whole
    // list, so it has to be emptied first.
    geo.geoListe.clear();
    // For a point on the line the point test ends the calculation early. The result is exactly 0,
    // and the list holds just an empty entry, the heading marked with & and one sentence.
    EXPECT_EQ(geo.abstandPunktGerade({7, 0, 0}, xAchse), 0);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung des Abstands eines Punktes von einer Geraden",
                            "Da der Punkt auf der Geraden liegt (Punktprobe), beträgt der Abstand "
                            "0."));
}

// The overload with a bool is told the kind of pair by its caller: true goes with the skew lines
// here and false with the parallel ones. The overload with lage finds the position out for itself
// and reports it; both must agree on the distance.
TEST_F(EuklidGeoR3AbstaendeLote, twoLines)
{
    const TGeradeR3 g1{{0, 0, 0}, {1, 0, 0}};
    const TGeradeR3 g2{{0, 0, 3}, {0, 1, 0}};
    EXPECT_NEAR(double(geo.abstandGeradeGerade(g1, g2, true)), 3, 1e-15);
    TLageZweiGeraden lage;
    EXPECT_NEAR(double(geo.abstandGeradeGerade(g1, g2, lage)), 3, 1e-15);
    EXPECT_EQ(lage, TLageZweiGeraden::windschiefeGeraden);
    // The same skew lines the other way round: still positive.
    EXPECT_NEAR(double(geo.abstandGeradeGerade(g2, g1, lage)), 3, 1e-15);

    // The direction (-2;0;0) is opposite to that of g1 and twice as long, so parallel has to mean
    // "a multiple of", not "equal". The distance is sqrt(3^2 + 4^2) = 5.
    const TGeradeR3 parallel{{0, 3, 4}, {-2, 0, 0}};
    EXPECT_NEAR(double(geo.abstandGeradeGerade(g1, parallel, false)), 5, 1e-15);
    EXPECT_NEAR(double(geo.abstandGeradeGerade(g1, parallel, lage)), 5, 1e-15);
    EXPECT_EQ(lage, TLageZweiGeraden::echtParalleleGeraden);
    // (5;0;0) is on g1 and (3;0;0) is a multiple of its direction, so this is the same line
    // written differently.
    EXPECT_EQ(geo.abstandGeradeGerade(g1, {{5, 0, 0}, {3, 0, 0}}, lage), 0);
    EXPECT_EQ(lage, TLageZweiGeraden::identischeGeraden);
    // With parameter 1 the second line reaches (5;0;0), a point of g1, so the lines meet and the
    // distance is 0.
    EXPECT_EQ(geo.abstandGeradeGerade(g1, {{5, -1, 0}, {0, 1, 0}}, lage), 0);
    EXPECT_EQ(lage, TLageZweiGeraden::geradenSchneidenSich);
}

// Compares the engine with the textbook formula |d*n| / |n| on random lines, where n is the cross
// product of the directions and d joins the two position vectors. Then it checks that lotStrecke
// yields a segment of that same length.
TEST_F(EuklidGeoR3AbstaendeLote, skewDistanceSeeded)
{
    std::mt19937 zufall(5623);
    int geprueft = 0;
    for (int i = 0; i < 200; ++i) {
        const TGeradeR3 g1{zufallsVektor(zufall), zufallsVektor(zufall)};
        const TGeradeR3 g2{zufallsVektor(zufall), zufallsVektor(zufall)};
        const TVektorR3 n = kreuz(g1.richtungsVektor, g2.richtungsVektor);
        const TVektorR3 d{g2.ortsVektor.x - g1.ortsVektor.x, g2.ortsVektor.y - g1.ortsVektor.y,
                          g2.ortsVektor.z - g1.ortsVektor.z};
        // n = 0 means parallel lines or a zero direction, and d*n = 0 means lines in a common
        // plane. Skipping both leaves skew pairs only, which the check of lage below depends on.
        // The values are whole numbers, so the comparison with 0 is exact.
        if (punkt(n, n) == 0 || punkt(d, n) == 0)
            continue;
        ++geprueft;
        // This is the length of d projected on the common normal. For the lines of the test above,
        // n = (0;0;1) and d = (0;0;3) give 3 / 1 = 3.
        const long double soll = std::fabs(punkt(d, n)) / std::sqrt(punkt(n, n));
        TLageZweiGeraden lage;
        EXPECT_NEAR(double(geo.abstandGeradeGerade(g1, g2, lage)), double(soll), 1e-14);
        EXPECT_EQ(lage, TLageZweiGeraden::windschiefeGeraden);
        // The common perpendicular: its ends on the lines, its length the
        // distance, its direction perpendicular to both.
        const TPunktePaarR3 rs = geo.lotStrecke(g1, g2);
        // Runs from the end belonging to g1 to the end belonging to g2. A zero scalar product with
        // both directions shows that it is parallel to n.
        const TVektorR3 v{rs.punkt2.x - rs.punkt1.x, rs.punkt2.y - rs.punkt1.y,
                          rs.punkt2.z - rs.punkt1.z};
        EXPECT_NEAR(double(std::sqrt(punkt(v, v))), double(soll), 1e-13);
        EXPECT_NEAR(double(punkt(v, g1.richtungsVektor)), 0, 1e-12);
        EXPECT_NEAR(double(punkt(v, g2.richtungsVektor)), 0, 1e-12);
        // Each call adds its steps to geoListe, so without this the list would grow through all
        // the rounds.
        geo.geoListe.clear();
    }
    // Makes sure that the skips have not emptied the test: more than half of the 200 pairs must
    // really have been compared.
    EXPECT_GT(geprueft, 100);
}

TEST_F(EuklidGeoR3AbstaendeLote, nearlyParallelSkewLinesKeepTheirDistance)
{
    // Directions 4e-9 to 1e-12 rad apart (the second a multiple of a
    // slightly turned first one); the data are binary numbers, and the
    // distances were computed from them exactly (60 digits). A cross
    // product of the two directions formed as a plain difference of
    // products loses about 1e-19/angle of its relative accuracy.
    const struct {
        // Each row holds two lines, o1 + r*u1 and o2 + s*u2. The hexadecimal literals give every
        // bit of the coordinates. Rounded decimals would turn the directions slightly, and at
        // angles this small that would change the distance.
        TVektorR3 o1, u1, o2, u2;
        long double abstand;
    } faelle[] = {
        {{-0x1.96661d81a2000p+0L, 0x1.c54f8c383b21cp+3L, 0x1.457d54d648bc0p+3L}, {0x1.285c1eed5fc44p+2L, 0x1.08ffe23dfe07ep+3L, -0x1.281bdc98de891p+3L}, {-0x1.55164c3d3f4a8p+2L, -0x1.bfa4a808d0cdcp+3L, 0x1.1e13d50c7ced8p+4L}, {0x1.285c1f00e93d7p+2L, 0x1.08ffe24f4c118p+3L, -0x1.281bdc847e7dap+3L}, 10.51140449591943264710912L}, // 4e-09 rad
        {{0x1.18b2ab85df3b8p+4L, -0x1.23f61366fb3b8p+4L, 0x1.8dd772470d42cp+3L}, {0x1.161f6029cfde4p+2L, 0x1.06660d563ed60p-1L, -0x1.03945aa2e12a0p+1L}, {-0x1.c0c6ca188aa20p+3L, -0x1.9409adc11c800p-7L, 0x1.def969dd569f0p+2L}, {-0x1.855f202e1baf7p+1L, -0x1.6f5bac9aa687ap-2L, 0x1.6b694be0b8660p+0L}, 12.89209861474074086405385L}, // 4e-09 rad
        {{0x1.04312a2a7ecb4p+4L, -0x1.fd1a1808ef5d4p+3L, -0x1.111bf39ac6f7cp+4L}, {0x1.6e04be89d2500p-1L, -0x1.3875856cae5e3p+3L, -0x1.7ce6e38f60e76p+2L}, {0x1.09276c92d25e8p+1L, -0x1.c4a586660d8f1p+3L, 0x1.5fe7967e651e6p+3L}, {0x1.6e04bee34a23fp-1L, -0x1.3875856b0fa2ap+3L, -0x1.7ce6e39359dbcp+2L}, 15.56061257636778648797631L}, // 1e-09 rad
        {{0x1.286fb0a824fd8p+2L, -0x1.8ccbeb46d6974p+3L, -0x1.2dd072a2571e0p+3L}, {0x1.6820663479a9ep+2L, 0x1.0af1610cf5258p+2L, -0x1.300309571465cp+3L}, {-0x1.d043c0e663eeap+2L, -0x1.519ef6d3e58e8p+2L, -0x1.ea83294fb7898p+2L}, {-0x1.f82d5bef5e985p+1L, -0x1.75b8549f12eefp+1L, 0x1.a99dd9df72c28p+2L}, 1.079245252457286341599962L}, // 1e-09 rad
        {{0x1.dfa6d0a231540p+3L, -0x1.0e31bbdef6e0cp+4L, -0x1.f4ca457a88f80p-1L}, {0x1.24e0f760aaba4p+3L, 0x1.eaef267ce1b74p+2L, -0x1.cf814f8bc6480p-3L}, {-0x1.64ae43c0e2ba4p+3L, -0x1.38f80f0bb180ep+3L, -0x1.086f2e5d2080cp+4L}, {0x1.24e0f760e66a2p+3L, 0x1.eaef267c5b644p+2L, -0x1.cf814f696da94p-3L}, 9.945779393823196296896555L}, // 1e-10 rad
        {{0x1.8dabfef0052b0p+2L, 0x1.a2d0236b54728p+3L, -0x1.fc65497f2585bp+3L}, {0x1.a54d84b724100p+2L, -0x1.482319ae978f0p+0L, 0x1.7406d15c6ade4p+1L}, {0x1.7743fc5352db4p+3L, -0x1.12aab0dec2027p+3L, -0x1.7b1b7ae2d2d6cp+2L}, {-0x1.26e976802596cp+2L, 0x1.cb6457240cb29p-1L, -0x1.046b2c27b8ac2p+1L}, 16.79255301360307599163921L}, // 1e-10 rad
        {{0x1.72f080f9a4d18p+1L, -0x1.26e7c967dcc1dp+3L, 0x1.51d4e6947be54p+3L}, {0x1.035b1b176ffa2p+3L, 0x1.143b41c55ea68p+0L, 0x1.d0afe22d1b328p+0L}, {0x1.d42e5f1453b08p+2L, 0x1.f4d0ed32d8f80p-2L, 0x1.dfbe104fdede8p+3L}, {0x1.4431e1dd4f97cp+4L, 0x1.594a123677a83p+1L, 0x1.226ded5c02f0ap+2L}, 5.630720269705550035001402L}, // 1e-11 rad
        {{0x1.22a702365ff34p+4L, 0x1.ae8275a664748p+3L, -0x1.38353f718ac40p+1L}, {-0x1.3e834fefb8063p+3L, -0x1.392d9e4aaa5a9p+3L, -0x1.1fea893cd41aep+2L}, {0x1.9fc5262a17090p+3L, -0x1.e0ced411cb5acp+3L, -0x1.0f322c0146424p+4L}, {-0x1.3e834fefc4eb9p+3L, -0x1.392d9e4a9b645p+3L, -0x1.1fea893cdc236p+2L}, 9.901884349206471720343112L}, // 1e-11 rad
        {{0x1.7fd9ba49fb114p+2L, 0x1.d15a99b711560p+3L, 0x1.51f7afad46390p+1L}, {0x1.0512567bc08f8p+3L, -0x1.9c9792eac3a52p+2L, 0x1.a2296de660564p+2L}, {-0x1.097a41cf94b80p-2L, -0x1.78284e170a2d0p+1L, -0x1.6b14b77514bc4p+3L}, {0x1.0512567bc116dp+3L, -0x1.9c9792eac0cdap+2L, 0x1.a2296de661d22p+2L}, 3.682943064031574401631617L}, // 1e-12 rad
        {{-0x1.94e4dc5fa2d58p+2L, 0x1.3bf750300a422p+4L, 0x1.c301de7f931b8p+2L}, {-0x1.8fe7e5c6b292cp+2L, -0x1.8c05fb79d0bacp+1L, 0x1.11ada3faee1d0p+3L}, {0x1.11d54d5bc49ccp+4L, -0x1.52191f422d81cp+2L, 0x1.14600ff0b0180p+2L}, {-0x1.8fe7e5c6b054fp+2L, -0x1.8c05fb79cf404p+1L, 0x1.11ada3faef10ep+3L}, 31.98425065392423506508336L}, // 1e-12 rad
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(double(f.abstand));
        // Passing true treats the pair as skew from the start, so this loop tests the distance
        // alone and not the decision whether the lines are parallel.
        const long double a = geo.abstandGeradeGerade({f.o1, f.u1}, {f.o2, f.u2}, true);
        // The bound is relative: about 1e-15 for a distance of 10.5. At 1e-12 rad a plain cross
        // product would be off by about 1e-19 / 1e-12 = 1e-7, far beyond it. The bound is also
        // below the spacing of double near 1 (2.2e-16), so the comparison stays in long double and
        // does not use EXPECT_NEAR, which converts to double.
        EXPECT_LE(std::fabs(a - f.abstand), 1e-16L * f.abstand) << double(a - f.abstand);
    }
    // The wider ones are found to be skew first.
    for (int i = 0; i < 4; ++i) {
        // Takes the first four rows, those at 4e-9 and 1e-9 rad. The order of the table matters
        // here: a row inserted at the top changes which pairs have to be recognised as skew.
        const auto& f = faelle[i];
        // Starts with a wrong position, so a call that leaves lage untouched fails the check.
        TLageZweiGeraden lage = TLageZweiGeraden::geradenSchneidenSich;
        const long double a = geo.abstandGeradeGerade({f.o1, f.u1}, {f.o2, f.u2}, lage);
        EXPECT_EQ(lage, TLageZweiGeraden::windschiefeGeraden);
        EXPECT_LE(std::fabs(a - f.abstand), 1e-16L * f.abstand) << double(a - f.abstand);
    }
}

// Three pairings of forms are run with lage and six without, which makes the nine. Each is called
// both ways round, with one plane at z = 1 and the other at z = 4, and has to give 3.
TEST_F(EuklidGeoR3AbstaendeLote, parallelPlanesThreeInAllNinePairings)
{
    // z = 1 and z = 4 in each form.
    const TEbeneInKoordinaten k1{0, 0, 2, 2}, k4{0, 0, -1, -4};
    // The directions of p1 are neither perpendicular nor of length 1. Its normal is (1;1;0) x
    // (0;2;0) = (0;0;2), while p4 gives (0;0;5), so the lengths have to be divided out.
    const TEbeneR3 p1{{3, -1, 1}, {1, 1, 0}, {0, 2, 0}}, p4{{0, 0, 4}, {5, 0, 0}, {1, 1, 0}};
    // The two normals point in opposite directions and differ in length, yet both planes are
    // parallel to z = 0.
    const TEbeneInHesseForm h1{{0, 0, 7}, {2, 2, 1}}, h4{{0, 0, -1}, {-3, 1, 4}};
    TLageZweiEbenen lage = TLageZweiEbenen::ebenenSchneidenSich;
    // All six calls write to the same lage, one after the other, so the check after the array sees
    // the value left by the last call.
    const long double mitLage[] = {
        geo.abstandEbeneEbene(k1, k4, lage), geo.abstandEbeneEbene(k4, k1, lage),
        geo.abstandEbeneEbene(p1, p4, lage), geo.abstandEbeneEbene(p4, p1, lage),
        geo.abstandEbeneEbene(k1, p4, lage), geo.abstandEbeneEbene(k4, p1, lage),
    };
    EXPECT_EQ(lage, TLageZweiEbenen::echtParalleleEbenen);
    const long double ohneLage[] = {
        geo.abstandEbeneEbene(k1, k4), geo.abstandEbeneEbene(k4, k1),
        geo.abstandEbeneEbene(p1, p4), geo.abstandEbeneEbene(p4, p1),
        geo.abstandEbeneEbene(k1, p4), geo.abstandEbeneEbene(k4, p1),
        geo.abstandEbeneEbene(h1, h4), geo.abstandEbeneEbene(h4, h1),
        geo.abstandEbeneEbene(k1, h4), geo.abstandEbeneEbene(k4, h1),
        geo.abstandEbeneEbene(h1, p4), geo.abstandEbeneEbene(h4, p1),
    };
    for (long double a : mitLage)
        EXPECT_NEAR(double(a), 3, 1e-15);
    // Unlike the distance of a point from a plane, this one carries no sign: swapping the planes
    // must not turn 3 into -3.
    for (long double a : ohneLage)
        EXPECT_NEAR(double(a), 3, 1e-15);

    // The same plane in two forms, and planes that meet.
    EXPECT_EQ(geo.abstandEbeneEbene(k1, TEbeneR3{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, lage), 0);
    EXPECT_EQ(lage, TLageZweiEbenen::identischeEbenen);
    // The planes x = 0 and y = 0 meet in the z axis, so their distance is 0 and lage gives the
    // reason.
    EXPECT_EQ(geo.abstandEbeneEbene(TEbeneInKoordinaten{1, 0, 0, 0}, TEbeneInKoordinaten{0, 1, 0, 0},
                                    lage),
              0);
    EXPECT_EQ(lage, TLageZweiEbenen::ebenenSchneidenSich);
}

// Pins the full text of the steps. The distance between planes is found by a call for a point and
// a plane, whose own steps, with their empty entry and heading, appear in the middle of the list.
// That inner call reports (0;0;1) - (0;0;4) = (0;0;-3), times the normal (0;0;1), as -3; the
// closing sentence explains why the outer distance carries no minus sign.
TEST_F(EuklidGeoR3AbstaendeLote, parallelPlanesStepList)
{
    TLageZweiEbenen lage;
    geo.abstandEbeneEbene(TEbeneR3{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
                          TEbeneR3{{0, 0, 4}, {1, 0, 0}, {0, 1, 0}}, lage);
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Berechnung des Abstands zwischen zwei Ebenen in Parameterform",
                            "Zunächst wird mithilfe von Normalenvektoren festgestellt, wie die "
                            "Ebenen zueinander liegen.",
                            "Ein Normalenvektor einer Ebene in Parameterform ergibt sich als "
                            "Vektorprodukt der Richtungsvektoren.",
                            "Normalenvektor der 1. Ebene: (0; 0; 1)",
                            "Normalenvektor der 2. Ebene: (0; 0; 1)",
                            "Die Ebenen sind parallel, da die Normalenvektoren Vielfache "
                            "voneinander sind.",
                            "Der Abstand berechnet sich z.B. als Abstand zwischen einem Punkt, der "
                            "in der einen Ebene liegt, und der anderen Ebene.",
                            "Es wird der Ortsvektor der Ebene (x;y;z)=(0; 0; 1)+r*(1; 0; 0)+s*(0; "
                            "1; 0) gewählt.",
                            "", "&Berechnung des Abstands eines Punktes von einer Ebene in "
                                "Parameterform",
                            "Punkt: (0; 0; 1)",
                            "Gleichung der Ebene (x;y;z)=(0; 0; 4)+r*(1; 0; 0)+s*(0; 1; 0)",
                            "Es wird ein Normalenvektor der Ebene mit der Länge 1 bestimmt:(0; 0; 1)",
                            "Es wird die Differenzvektor zwischen dem Vektor (0; 0; 1) und dem "
                            "Ortsvektor der Ebene (0; 0; 4) gebildet.",
                            "Der Abstand -3 ergibt sich als Skalarprodukt zwischen dem "
                            "Normalenvektor und diesem Differenzvektor.",
                            "Da der Abstand von 0 verschieden ist, sind die Ebenen echt parallel.",
                            "Man beachte, dass der Abstand zwischen Ebenen immer nicht negativ "
                            "angegeben wird."));
    EXPECT_EQ(lage, TLageZweiEbenen::echtParalleleEbenen);
}

TEST_F(EuklidGeoR3AbstaendeLote, feetFromOneTwoThree)
{
    const TVektorR3 p{1, 2, 3};
    const TGeradeR3 xAchse{{0, 0, 0}, {1, 0, 0}};
    // punkt1 is the given point and punkt2 the foot of the perpendicular; the later checks rely on
    // this order.
    EXPECT_EQ(geo.lotStrecke(p, xAchse), (TPunktePaarR3{p, {1, 0, 0}}));
    // The line starts at the foot, and its direction is p minus the foot: (1;2;3) - (1;0;0) =
    // (0;2;3).
    EXPECT_EQ(geo.lotGerade(p, xAchse), (TGeradeR3{{1, 0, 0}, {0, 2, 3}}));
    const TEbeneInKoordinaten zK{0, 0, 1, 0};
    // Also z = 0, but with directions that are not perpendicular to each other, so adding up the
    // projections on each of them would miss the foot.
    const TEbeneR3 zP{{4, 4, 0}, {1, 0, 0}, {1, 1, 0}};
    const TEbeneInHesseForm zH{{0, 0, 2}, {-1, 0, 0}};
    // The three forms of z = 0 must lead to the same segment. The start is compared exactly
    // because it is p itself, the calculated foot with a tolerance.
    for (const TPunktePaarR3& lot :
         {geo.lotStrecke(p, zK), geo.lotStrecke(p, zP), geo.lotStrecke(p, zH)}) {
        EXPECT_EQ(lot.punkt1, p);
        erwartePunkt(lot.punkt2, {1, 2, 0});
    }
    erwartePunkt(geo.lotGerade(p, zK).ortsVektor, {1, 2, 0});
    erwartePunkt(geo.lotGerade(p, zP).ortsVektor, {1, 2, 0});
    // For a plane the direction is its normal (0;0;1), not the difference (0;0;3) between p and
    // the foot.
    EXPECT_EQ(geo.lotGerade(p, zK).richtungsVektor, (TVektorR3{0, 0, 1}));

    // A point of the plane: a segment with equal ends.
    geo.geoListe.clear();
    const TPunktePaarR3 keins = geo.lotStrecke({1, 2, 0}, zK);
    EXPECT_EQ(keins.punkt1, keins.punkt2);
    EXPECT_EQ(zeilen(geo.geoListe).back(), "Es existiert also keine Lotstrecke");

    // A point on the line has no perpendicular line: error 40.
    EXPECT_EQ(geo.lotGerade({5, 0, 0}, xAchse), TGeradeR3{});
    // The failure is reported through errorText, while the returned line is merely a default one.
    // A caller has to look at errorText to tell the two apart.
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(40));

    // Parallel lines have no common perpendicular.
    geo.geoListe.clear();
    EXPECT_EQ(geo.lotStrecke(xAchse, TGeradeR3{{0, 1, 0}, {2, 0, 0}}), TPunktePaarR3{});
    // The joining vector is (r-2s; -1; 0). Multiplied by (2;0;0) it gives 2r - 4s = 0, and by
    // (1;0;0) r - 2s = 0. The second condition is a multiple of the first, so there is no single
    // pair of feet; the list ends at this equation and a default pair is returned.
    EXPECT_EQ(zeilen(geo.geoListe).back(), "2*r+(-4)*s=0");
    EXPECT_EQ(geo.lotStrecke(xAchse, TGeradeR3{{0, 0, 3}, {0, 1, 0}}),
              (TPunktePaarR3{{0, 0, 0}, {0, 0, 3}}));
}

// Checks the two properties that define the foot F, namely that PF is perpendicular to the line
// and that F is on the line, without working out F a second time.
TEST_F(EuklidGeoR3AbstaendeLote, footIsPerpendicularSeeded)
{
    std::mt19937 zufall(4711);
    for (int i = 0; i < 200; ++i) {
        const TVektorR3 p = zufallsVektor(zufall);
        const TGeradeR3 g{zufallsVektor(zufall), zufallsVektor(zufall)};
        // A zero vector gives no line, so there would be no foot to check.
        if (g.richtungsVektor == TVektorR3{})
            continue;
        const TVektorR3 f = geo.lotStrecke(p, g).punkt2;
        const TVektorR3 pf{p.x - f.x, p.y - f.y, p.z - f.z};
        EXPECT_NEAR(double(punkt(pf, g.richtungsVektor)), 0, 1e-12);
        // F on the line.
        const TVektorR3 fo{f.x - g.ortsVektor.x, f.y - g.ortsVektor.y, f.z - g.ortsVektor.z};
        // F is on the line exactly when the vector from the position vector to F is parallel to
        // the direction, so that this cross product vanishes. The check below bounds its squared
        // length: 1e-20 allows a length of 1e-10.
        const TVektorR3 k = kreuz(fo, g.richtungsVektor);
        EXPECT_NEAR(double(punkt(k, k)), 0, 1e-20);
        // Reflecting twice gives p back.
        erwartePunkt(geo.spiegelnAnAchse(geo.spiegelnAnAchse(p, g), g), p, 1e-13);
        geo.geoListe.clear();
    }
}

// The auxiliary line takes the normal (0;0;2) as its direction without shortening it. Inserted in
// the plane this gives 2*(3 + 2r) = 0, so r = -1.5 and the foot is (1;2;0). The list prints the
// number with a decimal comma, as -1,5.
TEST_F(EuklidGeoR3AbstaendeLote, perpendicularSegmentStepList)
{
    geo.lotStrecke({1, 2, 3}, TEbeneInHesseForm{{0, 0, 2}, {0, 0, 0}});
    EXPECT_THAT(zeilen(geo.geoListe),
                ElementsAre("", "&Bestimmung der Lotstrecke von einem Punkt auf eine Ebene in Hesseform",
                            "Es wird eine Gerade bestimmt, die senkrecht auf der Ebene steht und "
                            "durch (1; 2; 3) verläuft.",
                            "Ortsvektor der Geraden ist (1; 2; 3)",
                            "Richtungsvektor der Geraden ist der gegebene Normalenvektor der Ebene: "
                            "(0; 0; 2)",
                            "Nun wird der Schnittpunkt zwischen der Lotgeraden und der Ebene bestimmt.",
                            "", "&Bestimmung des Schnitts zwischen einer Geraden und einer Ebene in "
                                "Hesseform",
                            "Gerade: (x;y;z)=(1; 2; 3)+r*(0; 0; 2); Ebene: (0; 0; 2)*(x-(0; 0; 0))=0",
                            "Die Komponenten der Geraden x = 1+r*(0), y = 2+r*(0) und z = 3+r*(2) "
                            "werden in die Hesseform der Ebene eingesetzt und die erhaltene "
                            "Gleichung nach r aufgelöst.",
                            "Einsetzen von r = -1,5 in die Geradengleichung liefert den Schnittpunkt "
                            "zwischen Gerade und Ebene: (1; 2; 0).",
                            "Das Lot von (1; 2; 3) auf die Ebene hat die Endpunkte L1=(1; 2; 3) und "
                            "L2=(1; 2; 0)"));
}

TEST_F(EuklidGeoR3AbstaendeLote, matricesAndReflection)
{
    const TMatrix3x3 m{{{1, 2, 3}, {4, 5, 6}, {7, 8, 10}}};
    // Expanded along the first row: 1*(50-48) - 2*(40-42) + 3*(32-35) = 2 + 4 - 9 = -3. Swapping
    // the first two rows, as done below, turns the sign round to 3.
    EXPECT_NEAR(double(geo.determinante(m)), -3, 1e-15);
    EXPECT_EQ(geo.determinante({{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}), 1);
    EXPECT_NEAR(double(geo.determinante({{{4, 5, 6}, {1, 2, 3}, {7, 8, 10}}})), 3, 1e-15);

    const long double a = 0.4L, b = 1.1L;
    // Two turns about the same axis add their angles, so the product must equal the single matrix
    // for 0.4 + 1.1 = 1.5.
    const TMatrix3x3 ab = geo.matrixMalMatrix(geo.drehMatrixZAchse(a), geo.drehMatrixZAchse(b));
    const TMatrix3x3 summe = geo.drehMatrixZAchse(a + b);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(double(ab[i][j]), double(summe[i][j]), 1e-15) << i << j;
    // First m2, then m1: turning about x, then about z.
    const TVektorR3 p{1, 2, 3};
    // The quarter turn about x takes (1;2;3) to (1;-3;2), and the one about z takes that to
    // (3;1;2). In the other order the result would be (-2;-3;1), so these axes expose a product
    // with swapped factors.
    const TMatrix3x3 mx = geo.drehMatrixXAchse(std::numbers::pi_v<long double> / 2);
    const TMatrix3x3 mz = geo.drehMatrixZAchse(std::numbers::pi_v<long double> / 2);
    erwartePunkt(geo.matrixMalVektor(geo.matrixMalMatrix(mz, mx), p),
                 geo.matrixMalVektor(mz, geo.matrixMalVektor(mx, p)));
    // The check above compares the engine only with itself; this one fixes the result as numbers.
    erwartePunkt(geo.matrixMalVektor(geo.matrixMalMatrix(mz, mx), p), {3, 1, 2});

    const TGeradeR3 xAchse{{0, 0, 0}, {1, 0, 0}};
    // The foot on the axis is (1;0;0), and twice the foot minus the point gives (1;-1;0). A point
    // on the axis is its own foot and must come back unchanged.
    erwartePunkt(geo.spiegelnAnAchse({1, 1, 0}, xAchse), {1, -1, 0});
    EXPECT_EQ(geo.spiegelnAnAchse({4, 0, 0}, xAchse), (TVektorR3{4, 0, 0}));
}

}  // namespace test_vektorR3clss_abstaendeLoteTest
