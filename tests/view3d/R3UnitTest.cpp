// The auxiliary lines of sphere parts that the space tab's controller puts
// into a scene for the stereometry solvers.

#include "view3d/R3Unit.h"

#include "core/listClss.h"
#include "tests/view3d/szenenTestHilfe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test_R3UnitTest {

namespace {

class R3UnitTest : public ::testing::Test {
protected:
    TImage bild{200, 200};
    TTestUmgebung umgebung;
    T3DGeometrie szene{bild, umgebung};
    TR3Methoden methoden;

    const TFarbStreckeR3& strecke(int n) { return slot(szene.farbStreckenR3Feld, n); }
    static double laenge(const TPunktePaarR3& s)
    {
        const long double dx = s.punkt2.x - s.punkt1.x, dy = s.punkt2.y - s.punkt1.y, dz = s.punkt2.z - s.punkt1.z;
        return static_cast<double>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
};

void erwartePunkt(const TVektorR3& p, long double x, long double y, long double z)
{
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(x), 1e-15);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(y), 1e-15);
    EXPECT_NEAR(static_cast<double>(p.z), static_cast<double>(z), 1e-15);
}

TEST_F(R3UnitTest, SegmentMitGrosskreisAlsGrundkreis)
{
    // P = M: u = (1; 0; 0), the base radius is R, the height runs to M + (0; 0; R).
    const TKugelSegment seg{{{1, 2, 3}, 2}, {1, 2, 3}};
    methoden.initSegmentHoehe(szene, seg, 1, "H", "N");
    methoden.initSegmentRadius(szene, seg, 2, "H", "K", true);
    methoden.initSegmentRadius(szene, seg, 3, "H", "L", false);
    erwartePunkt(strecke(1).strecke.punkt2, 1, 2, 5);
    erwartePunkt(strecke(2).strecke.punkt2, 3, 2, 3);
    erwartePunkt(strecke(3).strecke.punkt2, -1, 2, 3);
    EXPECT_EQ(strecke(1).name1, "H");
    EXPECT_EQ(strecke(1).name2, "N");
    EXPECT_EQ(strecke(2).farbe, clSilver);
    EXPECT_EQ(strecke(2).dicke, 1);
}

TEST_F(R3UnitTest, SegmentRadienUndHoehe)
{
    // R = 5, |MP| = 3 on the z axis: base radius 4, pole (0; 0; 5).
    const TKugelSegment seg{{{0, 0, 0}, 5}, {0, 0, 3}};
    methoden.initSegmentHoehe(szene, seg, 1, "H", "N");
    methoden.initSegmentRadius(szene, seg, 2, "H", "K", true);
    methoden.initSegmentRadius(szene, seg, 3, "H", "L", false);
    methoden.initSegmentKugelRadius(szene, seg, 4, "M", "K", true);
    erwartePunkt(strecke(1).strecke.punkt1, 0, 0, 3);
    erwartePunkt(strecke(1).strecke.punkt2, 0, 0, 5);
    EXPECT_NEAR(laenge(strecke(2).strecke), 4, 1e-15);
    EXPECT_NEAR(laenge(strecke(3).strecke), 4, 1e-15);
    // Both rim points lie symmetric to the axis.
    erwartePunkt(strecke(3).strecke.punkt2, -strecke(2).strecke.punkt2.x, -strecke(2).strecke.punkt2.y, 3);
    EXPECT_NEAR(laenge(strecke(4).strecke), 5, 1e-15);
    EXPECT_NEAR(static_cast<double>(strecke(4).strecke.punkt2.z), 3, 1e-15);
}

TEST_F(R3UnitTest, PunktAufDerKugelGibtDenRadiusNull)
{
    const TKugelSegment seg{{{0, 0, 0}, 5}, {0, 5, 0}};
    methoden.initSegmentRadius(szene, seg, 1, "H", "K", true);
    methoden.initSegmentKugelRadius(szene, seg, 2, "M", "K", true);
    EXPECT_NEAR(laenge(strecke(1).strecke), 0, 1e-15);
    erwartePunkt(strecke(2).strecke.punkt2, 0, 5, 0);
}

TEST_F(R3UnitTest, ZoneMitGrosskreisOben)
{
    // D = M: u = (1; 0; 0), G = M - (0; 0; h).
    const TKugelZone zone{{{0, 0, 0}, 5}, {0, 0, 0}, 3};
    methoden.initZonenHoehe(szene, zone, 1, "H", "N");
    methoden.initZonenGrundRadius(szene, zone, 3, "N", "L", true);
    methoden.initZonenDeckRadius(szene, zone, 4, "H", "K", true);
    methoden.initZonenKugelRadius(szene, zone, 5, "M", "K", true);
    methoden.initZonenKugelRadius(szene, zone, 6, "M", "L", false);
    erwartePunkt(strecke(1).strecke.punkt2, 0, 0, -3);
    erwartePunkt(strecke(3).strecke.punkt2, 4, 0, -3);
    erwartePunkt(strecke(4).strecke.punkt2, 5, 0, 0);
    erwartePunkt(strecke(5).strecke.punkt2, 5, 0, 0);
    erwartePunkt(strecke(6).strecke.punkt2, 4, 0, -3);
}

TEST_F(R3UnitTest, KeineRoutineHinterlaesstText)
{
    // The base radius of a zone removes its worked text like the others,
    // so that the scene engine's list does not grow.
    const TKugelZone zone{{{0, 0, 0}, 5}, {0, 0, 1}, 2};
    const TKugelSegment seg{{{0, 0, 0}, 5}, {0, 0, 3}};
    TListe& liste = szene.euklidGeoR3->geoListe;
    const auto vorher = liste.count();
    methoden.initZonenGrundRadius(szene, zone, 1, "N", "L", true);
    methoden.initZonenDeckRadius(szene, zone, 2, "H", "K", false);
    methoden.initZonenKugelRadius(szene, zone, 3, "M", "L", false);
    methoden.initSegmentRadius(szene, seg, 4, "H", "K", true);
    methoden.initSegmentHoehe(szene, seg, 5, "H", "N");
    EXPECT_EQ(liste.count(), vorher);
    // Base circle at |MG| = 1: radius sqrt(24).
    EXPECT_NEAR(laenge(strecke(1).strecke), std::sqrt(24.0), 1e-15);
}

} // namespace

}  // namespace test_R3UnitTest
