// Decimal figures typed into the space tab that meet only up to the
// rounding of their numbers: segments, rays and a segment against a plane
// that meet at a point computed with a rounding of about 1e-15, and three
// planes and a circle of size 1e-6 and 1e-5. Each must be found to meet,
// at the exact point.

#include "tests/view3d/ui/r3TabFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace test_r3dezimalTest {

namespace {

using namespace r3TabPruefung;
using V = std::array<const char*, 3>;
using P = std::array<double, 3>;

// A number as the grids show it: "-6,6", "5*10^(-7)", "-10^(-6)".
double zahlText(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const qsizetype potenz = t.indexOf(QStringLiteral("10^("));
    if (potenz < 0)
        return t.toDouble();
    QString mantisse = t.left(potenz);
    if (mantisse.endsWith(QLatin1Char('*')))
        mantisse.chop(1);
    const double m = mantisse.isEmpty() ? 1 : mantisse == QStringLiteral("-") ? -1 : mantisse.toDouble();
    const qsizetype ende = t.indexOf(QLatin1Char(')'), potenz);
    return m * std::pow(10.0, t.mid(potenz + 4, ende - potenz - 4).toDouble());
}

class R3DezimalTest : public R3TabFixture {
protected:
    void gerade(int n, V ort, V richtung)
    {
        wahl(("RadioButtonR3Gerade" + std::to_string(n) + "PunktRichtung").c_str());
        const std::string grid = "StringGridR3Gerade" + std::to_string(n) + "Vektoren";
        spalte(grid.c_str(), 1, ort[0], ort[1], ort[2]);
        spalte(grid.c_str(), 2, richtung[0], richtung[1], richtung[2]);
    }
    void punkte(const char* grid, std::initializer_list<V> liste)
    {
        int r = 1;
        for (const V& p : liste)
            punkt(grid, r++, p[0], p[1], p[2]);
    }
    void ebeneKoordinaten(int n, const char* a, const char* b, const char* c, const char* d)
    {
        const std::string kopf = "R3Ebene" + std::to_string(n) + "Koordinaten";
        wahl(("RadioButton" + kopf).c_str());
        const char* k[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            setzen(("StringGrid" + kopf).c_str(), i, 1, k[i]);
    }
    void ebeneParameter(int n, V ort, V r1, V r2)
    {
        const std::string kopf = "R3Ebene" + std::to_string(n) + "Vektoren";
        wahl(("RadioButton" + kopf).c_str());
        spalte(("StringGrid" + kopf).c_str(), 1, ort[0], ort[1], ort[2]);
        spalte(("StringGrid" + kopf).c_str(), 2, r1[0], r1[1], r1[2]);
        spalte(("StringGrid" + kopf).c_str(), 3, r2[0], r2[1], r2[2]);
    }
    // "Berechne" without a message.
    void rechne()
    {
        dienste.meldungen.clear();
        berechne();
        EXPECT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    }
    // Row r of the result points within the share anteil of the size of
    // soll (the grid shows numbers below 1e-4 with 8 digits).
    void erwartePunkt(int r, const P& soll, double anteil = 1e-9)
    {
        const TStringGrid* g = tab->StringGridR3ErgebnisPunkte;
        const double groesse = std::max({std::fabs(soll[0]), std::fabs(soll[1]), std::fabs(soll[2])});
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(zahlText(g->cells(i + 1, r)), soll[static_cast<std::size_t>(i)], anteil * groesse)
                << "Zeile " << r << ", Koordinate " << i << ": " << g->cells(i + 1, r).toStdString();
    }
};

}  // namespace

TEST_F(R3DezimalTest, SchnitteMitGerundetemSchnittpunkt)
{
    // They cross at (-6,6; -0,4; 7,4) with s = 5/23 and t = 1/17.
    waehle(B::berechneZweiStreckenR3);
    punkte("StringGridR3Punkte", {V{"-2,15", "1,95", "8,7"}, V{"-22,62", "-8,86", "2,72"},
                                  V{"-5,92", "-0,04", "6,93"}, V{"-17,48", "-6,16", "14,92"}});
    rechne();
    ASSERT_FALSE(memo().empty());
    EXPECT_EQ(memo()[0], "Die Strecken liegen in derselben Ebene und schneiden sich");
    EXPECT_TRUE(tab->methoden().schnittVorhanden);
    erwartePunkt(1, {-6.6, -0.4, 7.4});

    // They meet at (3,9; 5,8; -6,3) with the parameters 2/5 and 14/5.
    waehle(B::berechneZweiHalbgeradenR3);
    gerade(1, V{"6,7", "8,24", "-2,94"}, V{"-7", "-6,1", "-8,4"});
    gerade(2, V{"29,94", "28,48", "10,5"}, V{"-9,3", "-8,1", "-6"});
    rechne();
    ASSERT_FALSE(memo().empty());
    EXPECT_EQ(memo()[0], "Die Halbgeraden schneiden sich");
    EXPECT_TRUE(tab->methoden().schnittVorhanden);
    erwartePunkt(1, {3.9, 5.8, -6.3});

    // It cuts the plane at (-54,38; -80,98; -42,38) with t = 1/21.
    waehle(B::berechneStreckeEbeneR3);
    ebeneKoordinaten(1, "-4,3", "-3,2", "9,5", "90,36");
    punkte("StringGridR3Punkte", {V{"-54,39", "-80,12", "-41,93"}, V{"-54,18", "-98,18", "-51,38"}});
    rechne();
    EXPECT_THAT(memo(), ::testing::ElementsAre("Die Strecke schneidet die Ebene."));
    EXPECT_TRUE(tab->methoden().schnittVorhanden);
    erwartePunkt(1, {-54.38, -80.98, -42.38});
}

TEST_F(R3DezimalTest, DreiEbenenDerGroesse1e6SchneidenSichImPunkt)
{
    waehle(B::berechneDreiEbenenR3);
    ebeneKoordinaten(1, "-0,0000094", "0,0000083", "-0,000005", "0,00000000008311");
    ebeneKoordinaten(2, "0,0000022", "0,0000054", "-0,0000089", "0,00000000007502");
    ebeneParameter(3, V{"-0,0000404", "-0,0000063", "0,0000072"}, V{"-0,0000092", "-0,0000046", "0,0000011"},
                   V{"0,000009", "-0,0000016", "-0,0000073"});
    rechne();
    EXPECT_THAT(memo(), ::testing::ElementsAre("Die Ebenen schneiden sich in einem Punkt"));
    EXPECT_TRUE(tab->methoden().dreiEbenenInfo.gemeinsamerPunkt);
    erwartePunkt(1, {-4e-6, -3e-7, -9.6e-6});
}

TEST_F(R3DezimalTest, KreisDurchDreiPunkteDerGroesse1e5)
{
    // The circle through three points of size 1e-5 has its centre at
    // (-8,675...*10^(-7); -1,0972...*10^(-6); 4,665...*10^(-7)).
    waehle(B::berechnePunktKreisR3);
    wahl("RadioButtonR3Kreis1Punkte");
    punkte("StringGridR3Kreis1Punkte", {V{"-0,0000021", "-0,0000099", "0,0000001"},
                                        V{"-0,0000056", "0,0000064", "0,0000012"},
                                        V{"0,0000079", "0,0000003", "-0,0000001"}});
    punkte("StringGridR3Punkte", {V{"0", "0", "0"}});
    rechne();
    ASSERT_FALSE(memo().empty());
    EXPECT_EQ(tab->StringGridR3ErgebnisPunkte->cells(0, 1).toStdString(), "M");
    erwartePunkt(1, {-8.67519675079487e-07, -1.0972063084724645e-06, 4.6649451392996775e-07}, 1e-7);
}

}  // namespace test_r3dezimalTest
