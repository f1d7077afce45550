// Projection of known points onto the image plane and the pixel mapping.

#include "view3d/dreiDdarstellungclss.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/Utils.h"
#include "linalg2d/Koordinatenclss.h"
#include "view3d/DreiDclss.h"
#include "view3d/dreiDGeometrie.h"

namespace test_dreiDdarstellungclssTest {

namespace {

// The eye sits at distance 60, the same distance that the tests pass to fenster(), so the view
// matches the window. teta counts from the z axis and is 84 degrees at the start.
TVektorR3 startAuge()
{
    TKoordinatenwandlerR3 w;
    return w.kugelToCart({T3DGeometrie::startPhi, T3DGeometrie::startTeta, 60});
}

// The world window of a viewer at distance r on the 817 x 697 image.
TR2Fenster fenster(long double r)
{
    // Half the distance becomes the window's height, and the width follows the image's aspect
    // ratio, so a unit is equally long in x and y. For r = 60 that is 30 units on 697 rows, or
    // 23.233 pixels per unit.
    const long double h = r / 2;
    const long double w = h * 817 / 697;
    return {{-w / 2, -h / 2}, {w / 2, h / 2}};
}

}  // namespace

TEST(Projektion, startViewerSeesTheAxesAsDesigned)
{
    const TEuklidGeoR3 geo(false);
    const TVektorR3 z = startAuge();
    struct Fall {
        TVektorR3 p;
        double x, y;
    };
    // The expected values are those of phi = -30 and teta = 84 degrees: the x axis lands at
    // -sin(phi) = 0.5 and -cos(teta) * cos(phi) = -0.0905. They are rounded, hence the wide
    // tolerance.
    for (const Fall& f : std::vector<Fall>{{{1, 0, 0}, 0.5, -0.0905},
                                           {{0, 1, 0}, 0.866, 0.0523},
                                           {{0, 0, 1}, 0, 0.9945}}) {
        const TVektorR2 q = geo.parallelProjektion(f.p, z);
        EXPECT_NEAR(double(q.x), f.x, 5e-4);
        EXPECT_NEAR(double(q.y), f.y, 5e-4);
    }
    const TVektorR2 p = geo.parallelProjektion({0, 0, 10}, z);
    EXPECT_NEAR(double(p.y), 10 * std::sin(84 * M_PI / 180), 1e-12);
    // The central image is the parallel one enlarged by r / (r - depth), where depth is how far
    // the point lies towards the eye. Here it is 10 * cos(84°) = 1.045, so 9.945 grows to about
    // 10.12.
    const TVektorR2 c = geo.zentralProjektion({0, 0, 10}, z);
    EXPECT_NEAR(double(c.y), double(p.y) * 60 / (60 - 10 * std::cos(84 * M_PI / 180)), 1e-9);
}

TEST(Projektion, pixelMapping)
{
    TImage bild(817, 697);
    TTransformer t(fenster(60), bild);
    EXPECT_EQ(t.laengeR2ToBildschirmLaenge(1), 23);
    // Rows count downwards, so the lower left corner lu gets row 697 and the upper right corner ro
    // gets row 0. The origin falls on 408.5 and 348.5, which round to 409 and 349.
    EXPECT_EQ(t.R2ToBildschirmKoordinaten(fenster(60).lu), (TPoint{0, 697}));
    EXPECT_EQ(t.R2ToBildschirmKoordinaten(fenster(60).ro), (TPoint{817, 0}));
    EXPECT_EQ(t.R2ToBildschirmKoordinaten({0, 0}), (TPoint{409, 349}));
    // Doubling the distance halves the scale to 11.617 pixels per unit, so two units now measure
    // the 23 pixels that one did before.
    t.setR2Fenster(fenster(120));
    EXPECT_EQ(t.laengeR2ToBildschirmLaenge(2), 23);

    // On a window of one unit per pixel X is the rounded x: half away from
    // zero, saturated far out, 0 for no number; as rundeInteger everywhere.
    t.setR2Fenster({{0, 0}, {817, 697}});
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Fall {
        long double x;
        int pixel;
    };
    for (const Fall& f : std::vector<Fall>{{2.5L, 3},
                                           {-2.5L, -3},
                                           {2.4999999L, 2},
                                           {-0.5L, -1},
                                           {0.4999999999L, 0},
                                           {1e12L, std::numeric_limits<std::int32_t>::max()},
                                           {-1e12L, std::numeric_limits<std::int32_t>::min()},
                                           {nan, 0}}) {
        SCOPED_TRACE(double(f.x));
        EXPECT_EQ(t.R2ToBildschirmKoordinaten({f.x, 0}).x, f.pixel);
    }
    // The second term shifts the 0.05 grid by up to six thousandths, so the sweep meets values on
    // and just beside the halves between about -1000 and 1000.
    for (int i = -20000; i <= 20000; ++i) {
        const long double x = i * 0.05L + 1e-3L * (i % 7);
        ASSERT_EQ(t.R2ToBildschirmKoordinaten({x, 0}).x, rundeInteger(x)) << double(x);
    }
}

TEST(Projektion, pointsDrawnWhereTheyProject)
{
    TImage bild(817, 697);
    bild.clear(clBlack);
    T3DPunkt punkt({0, 0, 0});
    punkt.color = clRed;
    punkt.stiftdicke = 3;
    T3DProjektion p(punkt, startAuge(), fenster(60), bild, TProjektionsArt::parallel);
    p.zeichneObjekt();
    // A filled circle of diameter 6 about the image of the origin.
    EXPECT_EQ(bild.canvas.pixel(409, 349), clRed);
    EXPECT_EQ(bild.canvas.pixel(407, 349), clRed);
    EXPECT_EQ(bild.canvas.pixel(409, 356), clBlack);
    EXPECT_EQ(bild.canvas.pixel(401, 349), clBlack);

    // Central projection: in front of the eye there is a picture, at and
    // behind the eye's depth none.
    T3DProjektion z(punkt, {60, 0, 0}, fenster(60), bild, TProjektionsArt::zentral);
    EXPECT_TRUE(z.projiziere({59, 0, 0}).has_value());
    EXPECT_FALSE(z.projiziere({60, 0, 0}).has_value());
    EXPECT_FALSE(z.projiziere({80, 5, 0}).has_value());
    // The point is halfway to the eye, so its height 5 doubles to 10 units: 348.5 - 232.33 =
    // 116.17, row 116.
    EXPECT_EQ(*z.projiziere({30, 0, 5}), (TPoint{409, 116}));
}

TEST(Projektion, segmentBehindTheEyeIsCutNotMirrored)
{
    TImage bild(817, 697);
    bild.clear(clBlack);
    // The segment lies on the line of sight and runs through the eye at x = 60. Each point of it
    // in front of the eye projects to the image's centre, and even that pixel has to stay black.
    T3DStrecke s({{0, 0, 0}, {200, 0, 0}});
    s.color = clLime;
    T3DProjektion z(s, {60, 0, 0}, fenster(60), bild, TProjektionsArt::zentral);
    z.zeichneObjekt();
    for (int x = 0; x < 817; ++x)
        for (int y = 0; y < 697; ++y)
            ASSERT_EQ(bild.canvas.pixel(x, y), clBlack) << x << "," << y;
}

}  // namespace test_dreiDdarstellungclssTest
