#include "planimetry/ui/dreieckSkizze.h"

#include "linalg2d/punktRecords.h"
#include "planimetry/dreieckunit.h"
#include "tests/platform/ui/qtAnwendung.h"
#include "plane/zeichenblatt.h"
#include "plane/zeichnungen.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace test_dreieckSkizzeTest {

namespace {

using G = TDreiecksGroesse;

constexpr long double genau = 1e-12L;

// The triangle with these sides and angles, as a computation leaves it.
TDreiecksGroessenArray dreieck(long double a, long double b, long double c)
{
    TDreiecksGroessenArray z;
    z[G::seiteA] = a;
    z[G::seiteB] = b;
    z[G::seiteC] = c;
    const long double grad = 180 / 3.1415926535897932385L;
    z[G::winkelA] = std::acos((b * b + c * c - a * a) / (2 * b * c)) * grad;
    z[G::winkelB] = std::acos((a * a + c * c - b * b) / (2 * a * c)) * grad;
    z[G::winkelC] = 180 - z[G::winkelA] - z[G::winkelB];
    return z;
}

std::vector<TPunkt> punkte(TListe& polygon)
{
    std::vector<TPunkt> p;
    for (polygon.reset(); !polygon.endpos(); polygon.advance())
        p.push_back(dynamic_cast<TTPunkt&>(*polygon.getElem()).punkt);
    return p;
}

// The draw list's objects of one kind.
template <class T>
std::vector<T*> objekte(TListe& liste)
{
    std::vector<T*> gefunden;
    for (liste.reset(); !liste.endpos(); liste.advance())
        if (auto* o = dynamic_cast<T*>(liste.getElem()))
            gefunden.push_back(o);
    return gefunden;
}

bool aufGerade(const TVektorR2& p, const TGeradeInKoordinaten& g)
{
    return std::fabs(g.a * p.x + g.b * p.y - g.c) <= 1e-9L * (std::fabs(g.a) + std::fabs(g.b));
}

void erwartePunkt(const TVektorR2& p, long double x, long double y)
{
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(x), 1e-12);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(y), 1e-12);
}

class DreieckSkizze : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qtAnwendung(); }

    void zeichnen(const TDreieckZeichenAuswahl& auswahl)
    {
        blatt.objektReset();
        TDreieckSkizze(rechner, blatt).GroessenZeichnenInit(auswahl);
    }

    TDreiecksMethoden rechner;
    TZeichenblatt blatt;
};

} // namespace

// 3-4-5 with the right angle at C: A and B on y = 1, C above them; the
// zoom point is the larger of B and C in each coordinate. Nothing else is
// drawn without an option.
TEST_F(DreieckSkizze, TriangleOnTheBaseLineWithoutOptions)
{
    rechner.ziel = dreieck(3, 4, 5);
    zeichnen({});
    const std::vector<TPunkt> p = punkte(blatt.polygon1R2);
    ASSERT_EQ(p.size(), 3u);
    erwartePunkt(p[0].v, 1, 1);
    erwartePunkt(p[1].v, 6, 1);
    erwartePunkt(p[2].v, 4.2L, 3.4L);
    EXPECT_EQ((std::vector<std::string>{p[0].punktname, p[1].punktname, p[2].punktname}),
              (std::vector<std::string>{"A", "B", "C"}));
    for (const TPunkt& q : p)
        EXPECT_EQ(q.farbe, clBlue);
    erwartePunkt(blatt.zoomPunkt, 6, 3.4L);
    EXPECT_TRUE(blatt.polygon2R2.empty());
    EXPECT_EQ(blatt.r2Liste.count(), 1);
    EXPECT_EQ(objekte<TListe>(blatt.r2Liste).size(), 1u);
}

// The second triangle stands 5 units right of B, in green; both outlines
// are drawn and the zoom point takes in the second one.
TEST_F(DreieckSkizze, SecondTriangleBesideTheFirst)
{
    rechner.ziel = dreieck(3, 4, 5.700170);
    rechner.ziel2 = dreieck(3, 4, 1.228034);
    rechner.zweiteLoesung = true;
    zeichnen({});
    const std::vector<TPunkt> p = punkte(blatt.polygon2R2);
    ASSERT_EQ(p.size(), 3u);
    const long double a1 = 1 + 5.700170L + 5;
    erwartePunkt(p[0].v, a1, 1);
    erwartePunkt(p[1].v, a1 + 1.228034L, 1);
    // alpha = 30 at A1 and b = 4: C1 = A1 + 4 * (cos 30; sin 30), beyond B1
    // (the sides are rounded to 6 decimals).
    const long double c1x = a1 + 2 * std::sqrt(3.0L);
    EXPECT_NEAR(static_cast<double>(p[2].v.x), static_cast<double>(c1x), 1e-5);
    EXPECT_NEAR(static_cast<double>(p[2].v.y), 3, 1e-5);
    EXPECT_EQ((std::vector<std::string>{p[0].punktname, p[1].punktname, p[2].punktname}),
              (std::vector<std::string>{"A1", "B1", "C1"}));
    for (const TPunkt& q : p)
        EXPECT_EQ(q.farbe, clGreen);
    erwartePunkt(blatt.zoomPunkt, p[2].v.x, p[2].v.y);
    EXPECT_EQ(objekte<TListe>(blatt.r2Liste).size(), 2u);
}

// Circumcircle and incircle of 3-4-5: the circumcentre is the midpoint of
// the hypotenuse AB, the inradius 1.
TEST_F(DreieckSkizze, CircumcircleAndIncircle)
{
    rechner.ziel = dreieck(3, 4, 5);
    zeichnen({.umkreis = true, .inkreis = true});
    const TKreisDaten& um = blatt.kreisFeldR2[0];
    erwartePunkt(um.kr.mittelpunkt, 3.5L, 1);
    EXPECT_NEAR(static_cast<double>(um.kr.radius), 2.5, 1e-12);
    EXPECT_EQ(um.kreisname, "M");
    EXPECT_EQ(um.farbe, clMaroon);
    const TKreisDaten& in = blatt.kreisFeldR2[1];
    EXPECT_NEAR(static_cast<double>(in.kr.radius), 1, 1e-12);
    erwartePunkt(in.kr.mittelpunkt, 4, 2);
    EXPECT_EQ(in.kreisname, "W");
    EXPECT_EQ(in.farbe, clFuchsia);
    const auto kreise = objekte<TKreisZeichnung>(blatt.r2Liste);
    ASSERT_EQ(kreise.size(), 2u);
    EXPECT_EQ(blatt.r2Liste.count(), 3);
}

// The heights of an acute triangle run from the vertices to the feet of
// their perpendiculars; with an obtuse alpha the three segments start in
// the orthocentre H outside the triangle.
TEST_F(DreieckSkizze, HeightsOfAcuteAndObtuseTriangles)
{
    rechner.ziel = dreieck(5, 5, 6);
    zeichnen({.hoehen = true});
    for (int i = 0; i < 3; ++i) {
        const TStreckenDatenR2& s = blatt.streckenFeldR2[i];
        EXPECT_TRUE(s.punktname1.empty() && s.punktname2.empty()) << i;
        EXPECT_EQ(s.streckenFarbe, clBlack);
    }
    erwartePunkt(blatt.streckenFeldR2[0].strecke.punkt1, 4, 5);  // from C
    erwartePunkt(blatt.streckenFeldR2[0].strecke.punkt2, 4, 1);  // foot on AB
    EXPECT_EQ(objekte<TStreckenZeichnung>(blatt.r2Liste).size(), 3u);

    // alpha = 120 degrees: a^2 = b^2 + c^2 + b*c.
    rechner.ziel = dreieck(std::sqrt(19.0L), 2, 3);
    ASSERT_GT(rechner.ziel[G::winkelA], 90);
    zeichnen({.hoehen = true});
    const TVektorR2 h = blatt.streckenFeldR2[0].strecke.punkt1;
    for (int i = 0; i < 3; ++i) {
        const TStreckenDatenR2& s = blatt.streckenFeldR2[i];
        EXPECT_EQ(s.punktname1, "H") << i;
        EXPECT_TRUE(s.punktname2.empty()) << i;
        erwartePunkt(s.strecke.punkt1, h.x, h.y);
    }
    // A = (1; 1), B = (4; 1), C = (0; 1 + sqrt(3)); H lies below AB.
    EXPECT_LT(h.y, 1);
    erwartePunkt(blatt.streckenFeldR2[0].strecke.punkt2, 4, 1);           // B
    erwartePunkt(blatt.streckenFeldR2[1].strecke.punkt2, 0, 1 + std::sqrt(3.0L)); // C
}

// Perpendicular bisectors meet in the circumcentre, angle bisectors in the
// incentre; with heights and medians chosen too, six lines and six
// segments are drawn, and the centroid as the point S.
TEST_F(DreieckSkizze, AllSpecialLinesAndTheCentroid)
{
    rechner.ziel = dreieck(4, 5, 6);
    zeichnen({.umkreis = true, .inkreis = true, .mittelsenkrechte = true, .seitenhalbierende = true,
              .winkelhalbierende = true, .hoehen = true, .schwerpunkt = true});
    const TVektorR2 m = blatt.kreisFeldR2[0].kr.mittelpunkt;
    const TVektorR2 w = blatt.kreisFeldR2[1].kr.mittelpunkt;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(aufGerade(m, blatt.geradenFeldR2[i].gerade)) << i;
        EXPECT_EQ(blatt.geradenFeldR2[i].farbe, clGreen);
        EXPECT_TRUE(aufGerade(w, blatt.geradenFeldR2[3 + i].gerade)) << i;
        EXPECT_EQ(blatt.geradenFeldR2[3 + i].farbe, clFuchsia);
        EXPECT_EQ(blatt.streckenFeldR2[3 + i].streckenFarbe, clTeal);
    }
    const std::vector<TPunkt> p = punkte(blatt.polygon1R2);
    // The median from A ends in the midpoint of BC.
    erwartePunkt(blatt.streckenFeldR2[3].strecke.punkt1, p[0].v.x, p[0].v.y);
    erwartePunkt(blatt.streckenFeldR2[3].strecke.punkt2, (p[1].v.x + p[2].v.x) / 2, (p[1].v.y + p[2].v.y) / 2);
    EXPECT_EQ(blatt.punktFeldR2[0].punktname, "S");
    EXPECT_EQ(blatt.punktFeldR2[0].farbe, clRed);
    erwartePunkt(blatt.punktFeldR2[0].v, (p[0].v.x + p[1].v.x + p[2].v.x) / 3, (p[0].v.y + p[1].v.y + p[2].v.y) / 3);

    EXPECT_EQ(objekte<TGeradenZeichnung>(blatt.r2Liste).size(), 6u);
    EXPECT_EQ(objekte<TStreckenZeichnung>(blatt.r2Liste).size(), 6u);
    EXPECT_EQ(objekte<TKreisZeichnung>(blatt.r2Liste).size(), 2u);
    EXPECT_EQ(objekte<TTPunkt>(blatt.r2Liste).size(), 1u);
    EXPECT_EQ(blatt.r2Liste.count(), 16);
}

// Sides that only just fail to close (as rounding can leave a very flat
// triangle) put C on the base line instead of some stray point.
TEST_F(DreieckSkizze, CirclesThatMissPutTheVertexOnTheBaseLine)
{
    rechner.ziel = dreieck(3, 4, 5);
    rechner.ziel[G::seiteA] = 1;
    rechner.ziel[G::seiteB] = 1;
    rechner.ziel[G::seiteC] = 2.000001L;
    zeichnen({});
    const std::vector<TPunkt> p = punkte(blatt.polygon1R2);
    ASSERT_EQ(p.size(), 3u);
    erwartePunkt(p[2].v, 2, 1);
}

// The drawing objects carry copies: changing a slot afterwards changes
// nothing in the picture's list.
TEST_F(DreieckSkizze, DrawingObjectsKeepTheirOwnCopies)
{
    rechner.ziel = dreieck(3, 4, 5);
    zeichnen({.umkreis = true});
    blatt.kreisFeldR2[0].kr.radius = 99;
    const auto kreise = objekte<TKreisZeichnung>(blatt.r2Liste);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_NEAR(static_cast<double>(kreise[0]->kreisdaten.kr.radius), 2.5, 1e-12);
}

// A picture of the sheet with the triangle, its incircle and its
// circumcircle, for looking at (written to the temporary directory). The
// circles are painted in their colours.
TEST_F(DreieckSkizze, PictureWithIncircleAndCircumcircle)
{
    rechner.ziel = dreieck(4, 5, 6);
    zeichnen({.umkreis = true, .inkreis = true});
    const QImage& bild = blatt.bild().picture();
    const auto farbeKommtVor = [&](QRgb farbe) {
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF))
                    return true;
        return false;
    };
    EXPECT_TRUE(farbeKommtVor(qRgb(0x80, 0, 0)));    // circumcircle, maroon
    EXPECT_TRUE(farbeKommtVor(qRgb(0xFF, 0, 0xFF))); // incircle, fuchsia
    EXPECT_TRUE(bild.save(QDir::temp().filePath(QStringLiteral("quadrivo_dreieck_skizze.png"))));
}

}  // namespace test_dreieckSkizzeTest
