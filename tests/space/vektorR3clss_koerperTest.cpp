// Spheres and solids built from points, circles and vectors: what they
// build, how they validate what they built, and which solids are right.

#include "space/vektorR3clss.h"

#include <cmath>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_koerperTest {

using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// Builds spheres, cones, cylinders, prisms, pyramids and frusta and checks the parts of the
// result, the error text and the worked text. A construction reports an error through the shared
// geometry object and, depending on where it fails, still returns the solid or an empty one; two
// tables keep these cases apart. Since an error left in the object can also stop a later
// construction, the error text is cleared before each table row. The last test asks which solids
// are right, taking both built and hand-written ones.
class EuklidGeoR3Koerper : public ::testing::Test {
protected:
    TEuklidGeoR3 geo{false};

    // The unit circle around (0;0;0) in the x-y plane.
    const TKreisR3 einheitsKreis{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, 1};
};

}  // namespace

TEST_F(EuklidGeoR3Koerper, sphereThroughFourPoints)
{
    // The second sphere is off the origin: its points are the centre (1; 2; 3) moved by 5 along
    // the axes.
    const struct {
        TVektorR3 p1, p2, p3, p4;
        TVektorR3 mitte;
        long double radius;
    } faelle[] = {
        {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, 1},
        {{6, 2, 3}, {1, 7, 3}, {1, 2, 8}, {1, 2, -2}, {1, 2, 3}, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.radius);
        geo.errorText.clear();
        const TKugel k = geo.erzeugeKugel(f.p1, f.p2, f.p3, f.p4);
        EXPECT_EQ(geo.errorText, "");
        erwartePunkt(k.mittelpunkt, f.mitte, 1e-14);
        EXPECT_NEAR(double(k.radius), double(f.radius), 1e-14);
    }
    geo.geoListe.clear();
    geo.erzeugeKugel({1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const auto z = zeilen(geo.geoListe);
    // A point gives the line a + x*b + y*c + z*d = -(x^2 + y^2 + z^2); this one belongs to (-1; 0;
    // 0). The centre is then (-b/2; -c/2; -d/2), and with b = c = d = 0 the squared radius is -a =
    // 1.
    EXPECT_THAT(z, Contains("a + (-1)*b + (0)*c + (0)*d = -1"));
    EXPECT_THAT(z, Contains("Die Lösung des Systems ist a = -1, b = 0, c = 0 und d = 0."));
    EXPECT_EQ(z.back(), "Also: Mittelpunkt der Kugel = (0; 0; 0) und Radius r = 1.");

    // Four points in one plane determine no sphere.
    geo.errorText.clear();
    EXPECT_EQ(geo.erzeugeKugel({0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {3, 5, 1}), TKugel{});
    EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(13));

    EXPECT_EQ(geo.erzeugeKugel({1, 2, 3}, 4), (TKugel{{1, 2, 3}, 4}));
    geo.geoListe.clear();
    // Two vectors mean the centre and a point on the sphere, so the radius is the distance 7 - 3.
    EXPECT_EQ(geo.erzeugeKugel({1, 2, 3}, {1, 2, 7}), (TKugel{{1, 2, 3}, 4}));
    EXPECT_THAT(zeilen(geo.geoListe), ElementsAre("Der Kugelradius ist der Abstand zwischen "
                                                  "vorgegebenem Mittelpunkt und vorgegebenem "
                                                  "Kugelpunkt"));
}

TEST_F(EuklidGeoR3Koerper, conesAndFrusta)
{
    // The arguments are centre, radius and height: the base lies parallel to the x-y plane and the
    // apex at z = 1 + 3.
    const TKegel kegel = geo.erzeugeKegel({1, 1, 1}, 2, 3);
    erwartePunkt(kegel.spitze, {1, 1, 4});
    EXPECT_EQ(kegel.grundkreis.ebene, (TEbeneR3{{1, 1, 1}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(kegel.grundkreis.radius, 2);

    // From three points of the base circle and the apex.
    const TKegel k3 = geo.erzeugeKegel({1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 2});
    EXPECT_EQ(geo.errorText, "");
    // Centre and radius are computed from three points here, hence the tolerance.
    erwartePunkt(k3.grundkreis.mittelpunkt, {0, 0, 0}, 1e-15);
    EXPECT_NEAR(double(k3.grundkreis.radius), 1, 1e-15);

    // Halfway to the apex: half the radius, the centre halfway up.
    const TKegelStumpf s = geo.erzeugeKegelstumpf(einheitsKreis, {0, 0, 4}, 0.5L);
    EXPECT_EQ(geo.errorText, "");
    erwartePunkt(s.deckkreis.mittelpunkt, {0, 0, 2});
    EXPECT_EQ(s.deckkreis.radius, 0.5L);
    erwartePunkt(s.deckkreis.ebene.ortsVektor, {0, 0, 2});

    // A factor of 0.25 moves the centre a quarter of the way to the apex, 4 * 0.25 = 1, and leaves
    // 1 - 0.25 of the radius; the factor 0.5 above gives the same number for both.
    const TKegelStumpf s3 =
        geo.erzeugeKegelstumpf({1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 4}, 0.25L);
    EXPECT_EQ(geo.errorText, "");
    erwartePunkt(s3.deckkreis.mittelpunkt, {0, 0, 1}, 1e-15);
    EXPECT_NEAR(double(s3.deckkreis.radius), 0.75, 1e-15);
}

TEST_F(EuklidGeoR3Koerper, cylindersAndPrisms)
{
    // The vector moves the whole base circle, so the top may stand off the axis; a sideways part
    // is no error as long as the top leaves the base plane.
    const TZylinder z = geo.erzeugeZylinder(einheitsKreis, {1, 0, 3});
    EXPECT_EQ(geo.errorText, "");
    erwartePunkt(z.deckkreis.mittelpunkt, {1, 0, 3});
    EXPECT_EQ(z.deckkreis.radius, 1);

    const TZylinder z3 = geo.erzeugeZylinder({1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 2});
    EXPECT_EQ(geo.errorText, "");
    erwartePunkt(z3.deckkreis.mittelpunkt, {0, 0, 2}, 1e-15);
    EXPECT_NEAR(double(z3.deckkreis.radius), 1, 1e-15);

    geo.geoListe.clear();
    // The last argument chooses the base: false completes a parallelogram with a fourth corner,
    // true keeps the triangle. The second and third arguments are edge vectors from the first
    // corner, as (1; 1; 1) + (2; 0; 0) = (3; 1; 1) shows below.
    const TPrisma p = geo.erzeugePrisma({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 2}, false);
    EXPECT_EQ(geo.errorText, "");
    // The corners run around the base, which puts the completed one third; the top keeps the same
    // order.
    EXPECT_EQ(p.grundFlaeche, (TVektorR3Feld{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    EXPECT_EQ(p.deckFlaeche, (TVektorR3Feld{{0, 0, 2}, {1, 0, 2}, {1, 1, 2}, {0, 1, 2}}));
    EXPECT_THAT(zeilen(geo.geoListe),
                Contains("Ergebnis: A=(0; 0; 0), B=(1; 0; 0), C=(1; 1; 0) und D=(0; 1; 0)"));

    const TPrisma dreiseitig = geo.erzeugePrisma({1, 1, 1}, {2, 0, 0}, {0, 2, 0}, {0, 0, 1}, true);
    EXPECT_EQ(dreiseitig.grundFlaeche, (TVektorR3Feld{{1, 1, 1}, {3, 1, 1}, {1, 3, 1}}));
    const TPrisma ausFeld = geo.erzeugePrisma(dreiseitig.grundFlaeche, {0, 0, 1});
    EXPECT_EQ(ausFeld, dreiseitig);
}

TEST_F(EuklidGeoR3Koerper, pyramidsAndPyramidFrusta)
{
    const TPyramide p = geo.erzeugePyramide({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 1, 3}, false);
    EXPECT_EQ(geo.errorText, "");
    EXPECT_EQ(p.grundFlaeche.size(), 4u);
    EXPECT_EQ(p.spitze, (TVektorR3{1, 1, 3}));

    geo.geoListe.clear();
    // Each base corner goes half the way to the apex: (4; 0; 0) + 0.5 * (-2; 2; 6) = (3; 1; 3).
    const TPyramidenStumpf s =
        geo.erzeugePyramidenStumpf({0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {2, 2, 6}, 0.5L, false);
    EXPECT_EQ(geo.errorText, "");
    EXPECT_EQ(s.deckFlaeche, (TVektorR3Feld{{1, 1, 3}, {3, 1, 3}, {3, 3, 3}, {1, 3, 3}}));
    EXPECT_THAT(ueberschriften(geo.geoListe),
                ElementsAre("Erzeugen der Eckpunkte der Grundfläche eines Pyramidenstumpfes",
                            "Erzeugen eines Pyramidenstumpfes (Grundfläche, Spitze und "
                            "Kürzungsfaktor gegeben)"));
    EXPECT_THAT(zeilen(geo.geoListe), Contains("Die Punkte der Deckfläche sind dann: (1; 1; 3);(3; 1; "
                                               "3);(3; 3; 3);(1; 3; 3);"));
}

TEST_F(EuklidGeoR3Koerper, builtSolidsAreValidatedAndStillReturned)
{
    // The triangle is a valid base, so rows using it fail by their top or apex. The other bases
    // fail by themselves: five corners, all on one line, or four that form no parallelogram.
    const TVektorR3Feld dreieck{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    const TVektorR3Feld fuenfEck{{0, 0, 0}, {2, 0, 0}, {3, 2, 0}, {1, 3, 0}, {-1, 2, 0}};
    const TVektorR3Feld kollinear{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const TVektorR3Feld trapez{{0, 0, 0}, {4, 0, 0}, {3, 2, 0}, {1, 2, 0}};
    const struct {
        const char* name;
        // Builds the solid and tells whether the returned value is the one built.
        std::function<bool()> bauen;
        // Error 25 stands in four rows, each with the top in the plane of the base; the frustum of
        // factor 1 has a top of radius 0 and reports 7 instead.
        int fehler;
    } faelle[] = {
        {"cone apex in base plane",
         [&] {
             return geo.erzeugeKegel({1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {3, 3, 0}).spitze ==
                    TVektorR3{3, 3, 0};
         },
         10},
        {"frustum top in the base", [&] { return geo.erzeugeKegelstumpf(einheitsKreis, {0, 0, 2}, 0).deckkreis.radius == 1; }, 25},
        {"frustum top at the apex", [&] { return geo.erzeugeKegelstumpf(einheitsKreis, {0, 0, 2}, 1).deckkreis.radius == 0; }, 7},
        {"cylinder shifted in its plane",
         [&] { return geo.erzeugeZylinder(einheitsKreis, {1, 1, 0}).deckkreis.mittelpunkt == TVektorR3{1, 1, 0}; },
         25},
        {"prism with five corners", [&] { return geo.erzeugePrisma(fuenfEck, {0, 0, 1}).deckFlaeche.size() == 5; }, 22},
        {"prism on a line", [&] { return geo.erzeugePrisma(kollinear, {0, 0, 1}).grundFlaeche == kollinear; }, 23},
        {"prism on a trapezium", [&] { return geo.erzeugePrisma(trapez, {0, 0, 1}).grundFlaeche == trapez; }, 24},
        {"flat prism", [&] { return geo.erzeugePrisma(dreieck, {1, 1, 0}).deckFlaeche.size() == 3; }, 25},
        {"pyramid apex in base", [&] { return geo.erzeugePyramide(dreieck, {1, 1, 0}).spitze == TVektorR3{1, 1, 0}; }, 18},
        {"pyramid frustum with five corners",
         [&] { return geo.erzeugePyramidenStumpf(fuenfEck, {0, 0, 4}, 0.5L).deckFlaeche.size() == 5; },
         22},
        {"pyramid frustum without corners",
         [&] {
             // An empty corner list is reported like one with five corners, and both faces stay
             // empty.
             const TPyramidenStumpf s = geo.erzeugePyramidenStumpf({}, {0, 0, 4}, 0.5L);
             return s.grundFlaeche.empty() && s.deckFlaeche.empty();
         },
         22},
        {"pyramid frustum of factor 0",
         [&] { return geo.erzeugePyramidenStumpf(dreieck, {0, 0, 4}, 0).deckFlaeche == dreieck; }, 25},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        geo.errorText.clear();
        // Must run before the next check, since the lambda sets the error text compared there.
        // True means that the solid was handed back despite the error.
        EXPECT_TRUE(f.bauen());
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(f.fehler));
    }
}

TEST_F(EuklidGeoR3Koerper, constructionsFromThreePointsStopOnAnError)
{
    const struct {
        const char* name;
        // Unlike the rows of the previous test, where a finished solid is found invalid, a base
        // circle that cannot be built ends the construction with an empty solid.
        std::function<bool()> nullErgebnis;
    } faelle[] = {
        {"cone", [&] { return geo.erzeugeKegel({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 5}) == TKegel{}; }},
        {"frustum",
         [&] { return geo.erzeugeKegelstumpf({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 5}, 0.5L) == TKegelStumpf{}; }},
        {"cylinder", [&] { return geo.erzeugeZylinder({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 5}) == TZylinder{}; }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Points on one line: the base circle fails with error 4.
        geo.errorText.clear();
        EXPECT_TRUE(f.nullErgebnis());
        EXPECT_EQ(geo.errorText, TEuklidGeoR3::fehlerText(4));
    }
    // An error left from before stops a construction from valid points too.
    geo.errorText = TEuklidGeoR3::fehlerText(9);
    // The points are valid and still give an empty cone, so a caller has to clear errorText before
    // building.
    EXPECT_EQ(geo.erzeugeKegel({1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 2}), TKegel{});
}

TEST_F(EuklidGeoR3Koerper, rightSolids)
{
    const TVektorR3Feld quadrat{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // The centre of this triangle is (1; 1 / sqrt(3); 0), right below the apex of the triangular
    // pyramid in the table.
    const TVektorR3Feld gleichseitig{{0, 0, 0}, {2, 0, 0}, {1, std::sqrt(3.0L), 0}};
    // Its centre (1.5; 0.5; 0) lies straight under the apex used below, so it is the missing right
    // angle that decides the row.
    const TVektorR3Feld raute{{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {1, 1, 0}};
    const auto nachOben = [](const TVektorR3Feld& f, const TVektorR3& v) {
        TVektorR3Feld d;
        for (const TVektorR3& p : f)
            d.push_back({p.x + v.x, p.y + v.y, p.z + v.z});
        return d;
    };
    // The two small top circles differ by 1 along x: this one is centred over the unit circle, the
    // next is not.
    const TKreisR3 kleinOben{{{0, 0, 2}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 2}, 0.5L};
    const TKreisR3 kleinSchief{{{1, 0, 2}, {1, 0, 0}, {0, 1, 0}}, {1, 0, 2}, 0.5L};
    const struct {
        const char* name;
        std::function<bool()> gerade;
        bool erwartet;
    } faelle[] = {
        {"cone", [&] { return geo.istGeraderKoerper(geo.erzeugeKegel({1, 2, 3}, 2, 5)); }, true},
        {"cone in a slanted plane",
         [&] {
             // The plane is spanned by (0; 0; 1) and (1; -1; 0), and the axis (2; 2; 0) is
             // perpendicular to both, so the cone is right without standing along z.
             return geo.istGeraderKoerper(
                 TKegel{{{{1, 1, 0}, {0, 0, 1}, {1, -1, 0}}, {1, 1, 0}, 2}, {3, 3, 0}});
         },
         true},
        {"oblique cone", [&] { return geo.istGeraderKoerper(TKegel{einheitsKreis, {0.5L, 0, 1}}); }, false},
        {"frustum", [&] { return geo.istGeraderKoerper(TKegelStumpf{einheitsKreis, kleinOben}); }, true},
        {"oblique frustum", [&] { return geo.istGeraderKoerper(TKegelStumpf{einheitsKreis, kleinSchief}); }, false},
        {"cylinder", [&] { return geo.istGeraderKoerper(geo.erzeugeZylinder(einheitsKreis, {0, 0, 3})); }, true},
        {"oblique cylinder", [&] { return geo.istGeraderKoerper(geo.erzeugeZylinder(einheitsKreis, {1, 0, 3})); }, false},
        {"prism", [&] { return geo.istGeraderKoerper(TPrisma{quadrat, nachOben(quadrat, {0, 0, 3})}); }, true},
        {"oblique prism", [&] { return geo.istGeraderKoerper(TPrisma{quadrat, nachOben(quadrat, {1, 0, 3})}); }, false},
        {"square pyramid", [&] { return geo.istGeraderKoerper(TPyramide{quadrat, {1, 1, 4}}); }, true},
        {"oblique square pyramid", [&] { return geo.istGeraderKoerper(TPyramide{quadrat, {0, 1, 4}}); }, false},
        {"triangular pyramid",
         [&] { return geo.istGeraderKoerper(TPyramide{gleichseitig, {1, 1 / std::sqrt(3.0L), 2}}); }, true},
        // The base is no rectangle: not right whatever the apex.
        {"pyramid on a rhombus", [&] { return geo.istGeraderKoerper(TPyramide{raute, {1.5L, 0.5L, 3}}); }, false},
        {"pyramid frustum",
         [&] {
             return geo.istGeraderKoerper(
                 TPyramidenStumpf{quadrat, {{0.5L, 0.5L, 1}, {1.5L, 0.5L, 1}, {1.5L, 1.5L, 1}, {0.5L, 1.5L, 1}}});
         },
         true},
        {"oblique pyramid frustum",
         [&] {
             // The top of the previous row moved by 1 along x, which tilts the line between the
             // centres.
             return geo.istGeraderKoerper(
                 TPyramidenStumpf{quadrat, nachOben({{0.5L, 0.5L, 0}, {1.5L, 0.5L, 0}, {1.5L, 1.5L, 0}, {0.5L, 1.5L, 0}}, {1, 0, 1})});
         },
         false},
        {"prism with too few points", [&] { return geo.istGeraderKoerper(TPrisma{{}, {}}); }, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        geo.errorText.clear();
        geo.geoListe.clear();
        EXPECT_EQ(f.gerade(), f.erwartet);
    }
    // The tests leave no text behind.
    geo.geoListe.clear();
    geo.istGeraderKoerper(TPyramide{quadrat, {1, 1, 4}});
    geo.istGeraderKoerper(TKegel{einheitsKreis, {0, 0, 3}});
    // The two solids are written out by hand, so the list shows the effect of istGeraderKoerper
    // alone.
    EXPECT_EQ(geo.geoListe.count(), 0);
}

}  // namespace test_vektorR3clss_koerperTest
