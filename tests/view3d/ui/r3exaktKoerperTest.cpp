// Solids, right angles, traces and cone sections of the space tab on typed
// numbers far from the origin and tiny: a cuboid near 10^4 to 10^6 is a
// right prism, one whose top corner is 10^(-7) of its size aside is not; a
// pyramid whose apex lies in the base plane far out is refused; a cuboid
// with edges of 10^(-6); a rectangle far out; a trace point of a line far
// out; a plane parallel to a generator of a cone (and tilted from it by
// 10^(-12)) with decimal data.

#include "tests/view3d/ui/r3TabFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

namespace test_r3exaktKoerperTest {

namespace {

using namespace r3TabPruefung;
using ::testing::Contains;
using ::testing::ElementsAre;
using V = std::array<const char*, 3>;

class R3ExaktKoerperTest : public R3TabFixture {
protected:
    // v1 (position), v2, v3 (spanning vectors), v4 (shift) of the solid
    // tasks.
    void vektoren(std::initializer_list<V> liste)
    {
        int c = 1;
        for (const V& v : liste)
            spalte("StringGridR3Vektoren", c++, v[0], v[1], v[2]);
    }
    void punkte(std::initializer_list<V> liste)
    {
        int r = 1;
        for (const V& p : liste)
            punkt("StringGridR3Punkte", r++, p[0], p[1], p[2]);
    }
    std::vector<std::string> rechne()
    {
        dienste.meldungen.clear();
        berechne();
        EXPECT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        return memo();
    }
    std::vector<std::string> vieleck() const
    {
        const QString t = tab->MemoR3VielecksWerte->toPlainText();
        std::vector<std::string> z;
        for (const QString& s : t.split(QLatin1Char('\n')))
            z.push_back(s.toStdString());
        return z;
    }
};

}  // namespace

// A cuboid on the rectangle spanned by (0,3; 0,4; 0) and (-0,4; 0,3; 0,5)
// with the shift along their normal (0,2; -0,15; 0,25)*4, at 10^4 and 10^6:
// a right prism. Its top corner moved by 10^(-7) of the size: a tilted one.
TEST_F(R3ExaktKoerperTest, QuaderFernVomUrsprung)
{
    struct TFall {
        V ort;
        V verschiebung;
        const char* ergebnis;
    };
    const TFall faelle[] = {
        {{"12345,6", "2345,7", "345,8"}, {"0,8", "-0,6", "1"}, "Es handelt sich um ein gerades Prisma"},
        {{"1234567,8", "-234567,8", "34567,89"}, {"0,8", "-0,6", "1"}, "Es handelt sich um ein gerades Prisma"},
        {{"12345,6", "2345,7", "345,8"}, {"0,8", "-0,6", "1,0000001"}, "Es handelt sich um ein schiefes Prisma"},
        {{"1234567,8", "-234567,8", "34567,89"}, {"0,8000001", "-0,6", "1"}, "Es handelt sich um ein schiefes Prisma"},
    };
    waehle(B::prismaParallelogrammAngebenR3);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.ort[0]) + " " + f.verschiebung[0] + " " + f.verschiebung[2]);
        vektoren({f.ort, V{"0,3", "0,4", "0"}, V{"-0,4", "0,3", "0,5"}, f.verschiebung});
        EXPECT_THAT(rechne(), Contains(f.ergebnis));
    }
}

// A cuboid with edges of 10^(-6) is a right prism; a pyramid with the
// apex 10^(-12) above its tiny base is a pyramid.
TEST_F(R3ExaktKoerperTest, WinzigerQuaderUndFlachePyramide)
{
    waehle(B::prismaParallelogrammAngebenR3);
    vektoren({V{"0,000001", "0,000002", "0,000003"}, V{"0,000001", "0", "0"}, V{"0", "0,000002", "0"},
              V{"0", "0", "0,000003"}});
    EXPECT_THAT(rechne(), Contains("Es handelt sich um ein gerades Prisma"));

    waehle(B::pyramideDreieckAngebenR3);
    punkte({V{"0", "0", "0"}, V{"0,000001", "0", "0"}, V{"0", "0,000001", "0"}, V{"0", "0", "0,000000000001"}});
    EXPECT_FALSE(rechne().empty());
}

// The apex of a triangular pyramid in the plane of its base near 10^5 is
// refused; 10^(-11) of the size above it, it makes a pyramid.
TEST_F(R3ExaktKoerperTest, PyramidenspitzeInDerGrundflaecheFernVomUrsprung)
{
    waehle(B::pyramideDreieckAngebenR3);
    const V a{"123456,7", "23456,8", "3456,9"}, b{"123457,1", "23457,1", "3456,9"}, c{"123456,5", "23457,3", "3457,2"};
    // The apex a + 2*(b - a) - (c - a).
    punkte({a, b, c, V{"123457,7", "23456,9", "3456,6"}});
    dienste.meldungen.clear();
    berechne();
    EXPECT_THAT(dienste.meldungen, ElementsAre("Die Pyramidenspitze darf nicht in der Grundfläche liegen"));

    punkte({a, b, c, V{"123457,7", "23456,9", "3456,60000000001"}});
    EXPECT_FALSE(rechne().empty());
}

// A rectangle near 10^4 is a rectangle with a circumcircle; with its third
// corner 10^(-7) of its size aside it is a parallelogram without one.
TEST_F(R3ExaktKoerperTest, RechterWinkelFernVomUrsprung)
{
    waehle(B::berechneParallelogrammR3);
    const char* const rechteck = "Das Parallelogramm ist ein Rechteck - es existiert ein Umkreis";
    wahl("RadioButtonR3VieleckPunkte");
    const auto eingeben = [&](std::initializer_list<V> p) {
        int r = 1;
        for (const V& e : p)
            punkt("StringGridR3VieleckPunkte", r++, e[0], e[1], e[2]);
    };
    eingeben({V{"12345,6", "2345,7", "345,8"}, V{"12345,9", "2346,1", "345,8"}, V{"12345,5", "2346,4", "346,3"}});
    dienste.meldungen.clear();
    berechne();
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    EXPECT_THAT(vieleck(), Contains(rechteck));
    EXPECT_TRUE(tab->methoden().umkreisVorhanden);

    eingeben({V{"12345,6", "2345,7", "345,8"}, V{"12345,9", "2346,1", "345,8"}, V{"12345,5000001", "2346,4", "346,3"}});
    berechne();
    EXPECT_THAT(vieleck(), ::testing::Not(Contains(rechteck)));
    EXPECT_FALSE(tab->methoden().umkreisVorhanden);
}

// The line through (12345,6; 2345,7; 345,8) along (0,2; 0,1; 0,4) meets
// the x-y plane at (12172,7; 2259,25; 0) and the other two coordinate
// planes at their exact points, each rounded once.
TEST_F(R3ExaktKoerperTest, SpurpunktEinerGeradenFernVomUrsprung)
{
    waehle(B::berechneSpurpunkteGeradeR3);
    wahl("RadioButtonR3Gerade1PunktRichtung");
    spalte("StringGridR3Gerade1Vektoren", 1, "12345,6", "2345,7", "345,8");
    spalte("StringGridR3Gerade1Vektoren", 2, "0,2", "0,1", "0,4");
    EXPECT_THAT(rechne(), ElementsAre("Es gibt drei Spurpunkte", "mit der xy-Ebene: (12172,7; 2259,25; 0)",
                                      "mit der xz-Ebene: (7654,2; 0; -9037)",
                                      "mit der yz-Ebene: (0; -3827,1; -24345,4)"));
}

// The cone around (1000,1; 2000,2; 0,3) with radius 0,7 and height 1,3,
// cut by the plane 1,3x + 0,7z = 1300,795 through (1000,45; 0; 0,3),
// parallel to the generator along (0,7; 0; -1,3): a parabola. Its normal
// tilted by 10^(-12) steepens the plane: an arc of an ellipse.
TEST_F(R3ExaktKoerperTest, KegelschnittParallelZurMantellinie)
{
    waehle(B::berechneKegelEbeneR3);
    const char* m[] = {"1000,1", "2000,2", "0,3"};
    for (int c = 0; c < 3; ++c)
        setzen("StringGridR3KegelMittelpunkt", c, 1, m[c]);
    tippen("LabeledEditR3KegelRadius", "0,7");
    tippen("LabeledEditR3KegelHoehe", "1,3");
    struct TFall {
        const char* c;
        const char* d;
        const char* ergebnis;
    };
    const TFall faelle[] = {
        {"0,7", "1300,795", "Ebene und Kegel schneiden sich in einer Parabel"},
        {"0,700000000001", "1300,7950000000003", "Ebene und Kegel schneiden sich in einem Ellipsenbogen"},
        {"0,699999999999", "1300,7949999999997", "Ebene und Kegel schneiden sich in einem Hyperbelast"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.c);
        wahl("RadioButtonR3Ebene1Koordinaten");
        const char* k[] = {"1,3", "0", f.c, f.d};
        for (int i = 0; i < 4; ++i)
            setzen("StringGridR3Ebene1Koordinaten", i, 1, k[i]);
        const std::vector<std::string> z = rechne();
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z[0], f.ergebnis);
    }
}

// A sphere of radius 0,5 around (100000,1; 200000,2; 300000,3): the point
// with x = 100000,4 and y = 200000,6 lies on it with z = 300000,3 (one
// point, the tangent plane through it parallel to the z axis), and as the
// centre of a segment's base circle it is not inside; 10^(-7) nearer to
// the centre it is.
TEST_F(R3ExaktKoerperTest, KugelpunktUndKugelsegmentFernVomUrsprung)
{
    waehle(B::tangentialEbeneR3);
    kugel1("100000,1", "200000,2", "300000,3", "0,5");
    punkt("StringGridR3Punkte", 1, "100000,4", "200000,6", "");
    rechne();
    // The tangent plane at a point level with the centre is parallel to the
    // z axis.
    EXPECT_THAT(tab->RichEditR3Loesungsweg->toPlainText().toStdString(),
                ::testing::HasSubstr("parallel zur z-Achse"));

    waehle(B::kugelSegmentAngebenR3);
    kugel1("100000,1", "200000,2", "300000,3", "0,5");
    punkt("StringGridR3Punkte", 1, "100000,4", "200000,6", "300000,3");
    dienste.meldungen.clear();
    berechne();
    EXPECT_THAT(dienste.meldungen, ElementsAre("Der Mittelpunkt des Segmentgrundkreises muss innerhalb der Kugel liegen"));

    punkt("StringGridR3Punkte", 1, "100000,4", "200000,5999999", "300000,3");
    rechne();
}

}  // namespace test_r3exaktKoerperTest
