// Verdicts of the space tab on typed numbers that only hold exactly: a
// midpoint far from the origin, segments and lines on one line at 1e3 to
// 1e6, a segment that ends 3*10^(-7) before a plane near 10^6, a segment
// along a plane's normal, a plane touching a sphere far out, and a point
// 10^(-6) (relative) off a sphere of radius 3*10^(-6). Each typed as a
// pupil types it and decided as the exact numbers say.

#include "tests/view3d/ui/r3TabFixture.h"

#include "core/eingabeZahl.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

namespace test_r3exaktTest {

namespace {

using namespace r3TabPruefung;
using ::testing::ElementsAre;
using V = std::array<const char*, 3>;

class R3ExaktTest : public R3TabFixture {
protected:
    void geradeDurchPunkte(V p1, V p2)
    {
        wahl("RadioButtonR3Gerade1Punkte");
        punkt("StringGridR3Gerade1Punkte", 1, p1[0], p1[1], p1[2]);
        punkt("StringGridR3Gerade1Punkte", 2, p2[0], p2[1], p2[2]);
    }
    void punkte(std::initializer_list<V> liste)
    {
        int r = 1;
        for (const V& p : liste)
            punkt("StringGridR3Punkte", r++, p[0], p[1], p[2]);
    }
    void ebeneKoordinaten(const char* a, const char* b, const char* c, const char* d)
    {
        wahl("RadioButtonR3Ebene1Koordinaten");
        const char* k[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            setzen("StringGridR3Ebene1Koordinaten", i, 1, k[i]);
    }
    std::vector<std::string> rechne()
    {
        dienste.meldungen.clear();
        berechne();
        EXPECT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        return memo();
    }
};

}  // namespace

// P1 is the midpoint of P2 P3 near (12345; 2345; 345): on the segment, on
// the line and on the ray through P2 and P3, at distance 0.
TEST_F(R3ExaktTest, MittelpunktFernVomUrsprung)
{
    const V p1{"12345,7", "2345,8", "345,6"}, p2{"12345,6", "2345,6", "345,6"}, p3{"12345,8", "2346", "345,6"};
    waehle(B::berechnePunktStreckeR3);
    punkte({p1, p2, p3});
    EXPECT_THAT(rechne(), ElementsAre("Der Punkt liegt auf der Strecke", "Der Abstand beträgt 0"));

    waehle(B::berechnePunktGeradeR3);
    geradeDurchPunkte(p2, p3);
    punkte({p1});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt auf der Geraden");

    waehle(B::berechnePunktHalbgeradeR3);
    geradeDurchPunkte(p2, p3);
    punkte({p1});
    EXPECT_THAT(rechne(), ElementsAre("Der Punkt liegt auf der Halbgeraden", "Der Abstand beträgt 0"));

    // Just past P3 by 10^(-9) along the segment: on the line, off the
    // segment.
    waehle(B::berechnePunktStreckeR3);
    punkte({V{"12345,8000000005", "2346,000000001", "345,6"}, p2, p3});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt nicht auf der Strecke");
}

// Segments on one line at 10^3 to 10^6: behind each other without a
// common point, one inside the other; and lines that are one.
TEST_F(R3ExaktTest, StreckenUndGeradenAufEinerGeradenFernVomUrsprung)
{
    for (const char* lage : {"1000", "10000", "1000000"}) {
        SCOPED_TRACE(lage);
        const auto x = [lage](const char* rest) { return std::string(lage) + rest; };
        const std::string a = x(",1"), b = x(",4"), c = x(",5"), d = x(",7");
        waehle(B::berechneZweiStreckenR3);
        // On y = 2x - 2*lage, z = 0,3.
        punkte({V{a.c_str(), "0,2", "0,3"}, V{b.c_str(), "0,8", "0,3"}, V{c.c_str(), "1", "0,3"},
                V{d.c_str(), "1,4", "0,3"}});
        ASSERT_FALSE(rechne().empty());
        EXPECT_EQ(memo()[0], "Die Strecken liegen auf derselben Geraden und haben keinen Punkt gemeinsam");

        const std::string e = x(",3"), f = x(",9"), g = x(",5"), h = x(",7");
        punkte({V{e.c_str(), "0,1", "-0,3"}, V{f.c_str(), "0,4", "-0,6"}, V{g.c_str(), "0,2", "-0,4"},
                V{h.c_str(), "0,3", "-0,5"}});
        ASSERT_FALSE(rechne().empty());
        EXPECT_EQ(memo()[0], "Die Strecken liegen ineinander");

        waehle(B::berechneZweiGeradenR3);
        wahl("RadioButtonR3Gerade1PunktRichtung");
        spalte("StringGridR3Gerade1Vektoren", 1, e.c_str(), "0,1", "-0,3");
        spalte("StringGridR3Gerade1Vektoren", 2, "0,6", "0,3", "-0,3");
        wahl("RadioButtonR3Gerade2PunktRichtung");
        spalte("StringGridR3Gerade2Vektoren", 1, g.c_str(), "0,2", "-0,4");
        spalte("StringGridR3Gerade2Vektoren", 2, "-0,2", "-0,1", "0,1");
        ASSERT_FALSE(rechne().empty());
        EXPECT_EQ(memo()[0], "Die Geraden sind identisch");
    }
}

// Near 10^6 a segment that ends 3*10^(-7) before the plane and one that
// ends 5*10^(-7) before it miss it; a segment along the normal is
// perpendicular to the plane.
TEST_F(R3ExaktTest, StreckeUndEbeneNahe1e6)
{
    waehle(B::berechneStreckeEbeneR3);
    ebeneKoordinaten("2", "-2", "1", "-1000014,43");
    punkte({V{"-1000005,99", "-999995,94", "-999994,78"},
            V{"-1000005,8900002", "-999996,0399998", "-999994,7300001"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_NE(memo()[0], "Die Strecke schneidet die Ebene.");
    EXPECT_FALSE(tab->methoden().schnittVorhanden);

    ebeneKoordinaten("1", "0", "0", "1000001,0000005");
    punkte({V{"1000000", "0", "0"}, V{"1000001", "0", "0"}});
    const std::vector<std::string> senkrecht = rechne();
    ASSERT_FALSE(senkrecht.empty());
    EXPECT_NE(senkrecht[0], "Die Strecke schneidet die Ebene.");
    EXPECT_FALSE(tab->methoden().schnittVorhanden);
    EXPECT_THAT(senkrecht, ::testing::Contains(::testing::HasSubstr("senkrecht")));

    // The same segment up to the plane meets it at its end.
    ebeneKoordinaten("1", "0", "0", "1000001");
    punkte({V{"1000000", "0", "0"}, V{"1000001", "0", "0"}});
    EXPECT_THAT(rechne(), ElementsAre("Die Strecke schneidet die Ebene."));
    EXPECT_TRUE(tab->methoden().schnittVorhanden);
}

// A plane that touches a sphere far from the origin, and one 10^(-7)
// beyond it.
TEST_F(R3ExaktTest, EbeneBeruehrtKugelFernVomUrsprung)
{
    waehle(B::berechneKugelEbeneR3);
    wahl("RadioButtonR3Kugel2Mittelpunktsform");
    const char* m[] = {"123456,7", "23456,8", "3456,9"};
    for (int c = 0; c < 3; ++c)
        setzen("StringGridR3Kugel2Mittelpunkt", c, 1, m[c]);
    tippen("LabeledEditR3Kugel2Radius", "0,3");
    ebeneKoordinaten("0", "0", "1", "3457,2");
    ASSERT_FALSE(rechne().empty());
    EXPECT_THAT(memo()[0], ::testing::HasSubstr("berührt"));

    ebeneKoordinaten("0", "0", "1", "3457,2000001");
    ASSERT_FALSE(rechne().empty());
    EXPECT_THAT(memo()[0], ::testing::HasSubstr("nicht"));
}

// A point 10^(-6) of the radius off a sphere of radius 3*10^(-6) is off it;
// the point exactly on it is on it.
TEST_F(R3ExaktTest, PunktUndWinzigeKugel)
{
    waehle(B::berechnePunktKugelR3);
    kugel1("0", "0", "0", "0,000003");
    punkte({V{"0,000003000003", "0", "0"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt im Äußeren der Kugel.");

    punkte({V{"0,000001", "0,000002", "0,000002"}});  // at the distance 3*10^(-6)
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt auf der Kugel.");
}

// Typed numbers of 20 and more significant digits near 10^9 share their
// 80-bit value with a neighbour 10^(-11) or 10^(-12) away; each carries
// its own exact value, so every verdict is the one the typed numbers give.
TEST_F(R3ExaktTest, ZwanzigStellenBei1e9)
{
    waehle(B::berechneZweiPunkteR3);
    punkte({V{"1234567886,15", "-2098765440,1", "987654317,26"},
            V{"1234567886,15000000001", "-2098765440,1", "987654317,26"}});
    EXPECT_TRUE(rechne().empty());  // not "Die Punkte sind identisch"
    EXPECT_EQ(wert(1, 0), "10^(-11)");
    punkte({V{"1234567886,15", "-2098765440,1", "987654317,26"},
            V{"1234567886,150000000000", "-2098765440,10", "987654317,260"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Die Punkte sind identisch");

    // The line through (10^9; 10^9+0,3; 5) and (10^9+1; 10^9+1,3; 6).
    const V a{"1000000000", "1000000000,3", "5"}, b{"1000000001", "1000000001,3", "6"};
    struct TFall {
        V p;
        const char* gerade;
    };
    for (const TFall& f : {TFall{{"1000000000,5", "1000000000,8", "5,5"}, "Der Punkt liegt auf der Geraden"},
                           TFall{{"1000000000,5", "1000000000,800000000001", "5,5"},
                                 "Der Punkt liegt nicht auf der Geraden"},
                           TFall{{"1000000000,50000000001", "1000000000,8", "5,5"},
                                 "Der Punkt liegt nicht auf der Geraden"}}) {
        SCOPED_TRACE(f.p[1]);
        waehle(B::berechnePunktGeradeR3);
        geradeDurchPunkte(a, b);
        punkte({f.p});
        ASSERT_FALSE(rechne().empty());
        EXPECT_EQ(memo()[0], f.gerade);
    }

    // The segment from A to B and points at its end and 10^(-12) beyond it.
    waehle(B::berechnePunktStreckeR3);
    punkte({b, a, b});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt auf der Strecke");
    punkte({V{"1000000001,000000000001", "1000000001,300000000001", "6,000000000001"}, a, b});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt nicht auf der Strecke");

    // The plane x + y - z = 2000000000,3 and points in it and 10^(-11) off.
    waehle(B::berechnePunktEbeneR3);
    ebeneKoordinaten("1", "1", "-1", "2000000000,3");
    punkte({V{"1000000000,1", "1000000000,2", "0"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt in der Ebene");
    punkte({V{"1000000000,1", "1000000000,2", "0,00000000001"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt nicht in der Ebene");
    punkte({V{"1000000000,10000000001", "1000000000,2", "0"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt nicht in der Ebene");

    // The line through A with direction (1; 1; 1) lies in x - y = -0,3; the
    // line through a point 10^(-11) beside A (the same 80-bit value) runs
    // parallel to it.
    waehle(B::berechneGeradeEbeneR3);
    wahl("RadioButtonR3Gerade2PunktRichtung");
    spalte("StringGridR3Gerade2Vektoren", 1, a[0], a[1], a[2]);
    spalte("StringGridR3Gerade2Vektoren", 2, "1", "1", "1");
    ebeneKoordinaten("1", "-1", "0", "-0,3");
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Die Gerade liegt in der Ebene");
    spalte("StringGridR3Gerade2Vektoren", 1, "1000000000", "1000000000,30000000001", "5");
    ASSERT_FALSE(rechne().empty());
    EXPECT_NE(memo()[0], "Die Gerade liegt in der Ebene");

    // Two segments that cross at (10^9+0,5; 10^9+0,8; 5,5), and the same
    // with one end moved by 10^(-12) out of their plane.
    waehle(B::berechneZweiStreckenR3);
    punkte({a, b, V{"1000000000", "1000000001,3", "5,5"}, V{"1000000001", "1000000000,3", "5,5"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Die Strecken liegen in derselben Ebene und schneiden sich");
    punkte({a, b, V{"1000000000", "1000000001,3", "5,5"}, V{"1000000001", "1000000000,3", "5,500000000001"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Die Strecken liegen in verschiedenen Ebenen und schneiden sich daher nicht");
}

// Tiny typed numbers are those numbers, not 0: a point at x = 1E-300 is not
// in the plane x = 0, and one 1E-250 from another is not the same point.
// Below 1E-300 a number is refused, not read as 0.
TEST_F(R3ExaktTest, WinzigeZahlenSindNichtNull)
{
    waehle(B::berechnePunktEbeneR3);
    ebeneKoordinaten("1", "0", "0", "0");
    punkte({V{"1E-300", "0", "0"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt nicht in der Ebene");
    punkte({V{"0", "1E-300", "0"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt in der Ebene");
    punkte({V{"1E-301", "0", "0"}});
    dienste.meldungen.clear();
    berechne();
    EXPECT_THAT(dienste.meldungen, ElementsAre(std::string(zahlBereichMeldung)));

    // A plane with a coefficient of 1E-300 is a plane.
    ebeneKoordinaten("1E-300", "0", "0", "2E-300");
    punkte({V{"2", "5", "0"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt in der Ebene");

    waehle(B::berechneZweiPunkteR3);
    punkte({V{"0", "0", "0"}, V{"1E-250", "0", "0"}});
    EXPECT_TRUE(rechne().empty());  // not "Die Punkte sind identisch"
    // The distance 1E-250 itself (its text is the number text's).
    EXPECT_TRUE(tab->methoden().lotVorhanden);
    EXPECT_NEAR(static_cast<double>(tab->geo().abstandZweiPunkte(tab->szene().strecke1R3.punkt1, tab->szene().strecke1R3.punkt2) * 1e250L), 1, 1e-15);
}

// A coordinate far below the others is a coordinate of its own: the point
// (sqrt(2)*10^(-17) ... 10^(-25); 5; 0), scaled by 10^(-9), 1 and 10^12,
// lies beside the line through the origin along the y-axis, typed as a
// root, a power or in E notation, the line through two points or by its
// direction (0; 1; 0); the point on the axis lies on it.
TEST_F(R3ExaktTest, WinzigeKoordinateNebenDerGeraden)
{
    for (const char* skala : {"10^(-9)", "1", "10^12"})
        for (const char* klein : {"10^(-17)", "10^(-21)", "10^(-25)", "1E-17"})
            for (const char* wurzel : {"sqrt(2)", "1"})
                for (const bool richtung : {false, true}) {
                    const std::string x = std::string(wurzel) + "*" + klein + "*" + skala;
                    const std::string y = std::string("5*") + skala;
                    SCOPED_TRACE(x + (richtung ? ", Richtung" : ", zwei Punkte"));
                    waehle(B::berechnePunktGeradeR3);
                    if (richtung) {
                        wahl("RadioButtonR3Gerade1PunktRichtung");
                        spalte("StringGridR3Gerade1Vektoren", 1, "0", "0", "0");
                        spalte("StringGridR3Gerade1Vektoren", 2, "0", "1", "0");
                    } else {
                        geradeDurchPunkte(V{"0", "0", "0"}, V{"0", skala, "0"});
                    }
                    punkte({V{x.c_str(), y.c_str(), "0"}});
                    ASSERT_FALSE(rechne().empty());
                    EXPECT_EQ(memo()[0], "Der Punkt liegt nicht auf der Geraden");
                    punkte({V{"0", y.c_str(), "0"}});
                    ASSERT_FALSE(rechne().empty());
                    EXPECT_EQ(memo()[0], "Der Punkt liegt auf der Geraden");
                }
}

// Distances on exact data are the square root of their exact square,
// rounded once: a point near 10^9 from a plane, and parallel planes
// 5*10^(-13) apart.
TEST_F(R3ExaktTest, AbstaendeEinmalGerundet)
{
    waehle(B::berechnePunktEbeneR3);
    ebeneKoordinaten("2,5", "-0,5", "1", "5123456751,975");
    punkte({V{"1234567887,91", "-2098765441", "987654319,2"}});
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Der Punkt liegt nicht in der Ebene");
    EXPECT_EQ(wert(1, 0), "2,73861278752583");

    waehle(B::berechneZweiEbenenR3);
    for (const char* form : {"RadioButtonR3Ebene1Koordinaten", "RadioButtonR3Ebene2Koordinaten"})
        wahl(form);
    const char* k1[] = {"1", "2", "2", "3000000000,3"};
    const char* k2[] = {"1", "2", "2", "3000000000,3000000000015"};
    for (int i = 0; i < 4; ++i) {
        setzen("StringGridR3Ebene1Koordinaten", i, 1, k1[i]);
        setzen("StringGridR3Ebene2Koordinaten", i, 1, k2[i]);
    }
    ASSERT_FALSE(rechne().empty());
    EXPECT_EQ(memo()[0], "Die Ebenen sind echt parallel");
    EXPECT_EQ(wert(1, 0), "5*10^(-13)");
}


}  // namespace test_r3exaktTest
