// The space tab on numbers at the edge of what it reads and on figures
// that only differ in their last digits: the range of amounts and its one
// message, the line of two planes with its exact point, the smaller angle
// of two lines or planes, small angles and distances of nearly parallel or
// nearly touching figures, and the result memos that cannot be edited.

#include "tests/view3d/ui/r3TabFixture.h"

#include "core/eingabeZahl.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace test_r3genauigkeitTest {

namespace {

using namespace r3TabPruefung;
using ::testing::HasSubstr;
using ::testing::Not;
using V = std::array<const char*, 3>;

class R3GenauigkeitTest : public R3TabFixture {
protected:
    void punkte(std::initializer_list<V> liste)
    {
        int r = 1;
        for (const V& p : liste)
            punkt("StringGridR3Punkte", r++, p[0], p[1], p[2]);
    }
    void ebeneKoordinaten(int n, const char* a, const char* b, const char* c, const char* d)
    {
        const std::string kopf = "R3Ebene" + std::to_string(n);
        wahl(("RadioButton" + kopf + "Koordinaten").c_str());
        const char* k[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            setzen(("StringGrid" + kopf + "Koordinaten").c_str(), i, 1, k[i]);
    }
    void ebenePunkte(int n, V p1, V p2, V p3)
    {
        const std::string kopf = "R3Ebene" + std::to_string(n);
        wahl(("RadioButton" + kopf + "Punkte").c_str());
        const std::string grid = "StringGrid" + kopf + "Punkte";
        punkt(grid.c_str(), 1, p1[0], p1[1], p1[2]);
        punkt(grid.c_str(), 2, p2[0], p2[1], p2[2]);
        punkt(grid.c_str(), 3, p3[0], p3[1], p3[2]);
    }
    void ebeneVektoren(int n, V o, V u, V v)
    {
        const std::string kopf = "R3Ebene" + std::to_string(n);
        wahl(("RadioButton" + kopf + "Vektoren").c_str());
        const std::string grid = "StringGrid" + kopf + "Vektoren";
        spalte(grid.c_str(), 1, o[0], o[1], o[2]);
        spalte(grid.c_str(), 2, u[0], u[1], u[2]);
        spalte(grid.c_str(), 3, v[0], v[1], v[2]);
    }
    void gerade(int n, V o, V u)
    {
        const std::string kopf = "R3Gerade" + std::to_string(n);
        wahl(("RadioButton" + kopf + "PunktRichtung").c_str());
        const std::string grid = "StringGrid" + kopf + "Vektoren";
        spalte(grid.c_str(), 1, o[0], o[1], o[2]);
        spalte(grid.c_str(), 2, u[0], u[1], u[2]);
    }
    std::vector<std::string> rechne()
    {
        dienste.meldungen.clear();
        berechne();
        EXPECT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        return memo();
    }
    // Every cell of the value and result grids and the memo: no INF or NAN.
    void erwarteEndlich()
    {
        std::string alles;
        for (TStringGrid* g : {tab->StringGridR3Werte1, tab->StringGridR3Werte2, tab->StringGridR3ErgebnisVektoren1,
                               tab->StringGridR3ERgebnisVektoren2, tab->StringGridR3ErgebnisEbeneKoordinaten})
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->colCount(); ++c)
                    alles += g->cells(c, r).toStdString() + " ";
        alles += tab->MemoR3Ergebnis->toPlainText().toStdString();
        EXPECT_THAT(alles, Not(HasSubstr("INF")));
        EXPECT_THAT(alles, Not(HasSubstr("NAN")));
        EXPECT_THAT(alles, Not(HasSubstr("nan")));
        EXPECT_THAT(alles, Not(HasSubstr("inf")));
    }
    std::vector<std::string> spalteText(TStringGrid* g, int c) const
    {
        return {g->cells(c, 1).toStdString(), g->cells(c, 2).toStdString(), g->cells(c, 3).toStdString()};
    }
};

}  // namespace

// A number beyond 10^(-300) ... 10^300 is refused with the one range
// message in every kind of field, and neither crashes nor is read as 0:
// the plane through (0;0;0), (1;1;1), (0;1E-5000;0) once ended the program.
TEST_F(R3GenauigkeitTest, ZahlenAusserhalbDesBereichs)
{
    waehle(B::berechnePunktEbeneR3);
    ebenePunkte(1, V{"0", "0", "0"}, V{"1", "1", "1"}, V{"0", "1E-5000", "0"});
    punkte({V{"1", "2", "3"}});
    for (const char* zahl : {"1E-5000", "1E-301", "-2E300*10", "1E301", "1E5000", "1E5000*0", "1+(1E-5000)",
                             "e^(-12000)", "2^100000", "10^(10^9)", "10^(-5000)", "1E5000/1E4999-7"}) {
        SCOPED_TRACE(zahl);
        setzen("StringGridR3Ebene1Punkte", 2, 3, zahl);
        dienste.meldungen.clear();
        berechne();
        ASSERT_EQ(dienste.meldungen.size(), 1u);
        EXPECT_EQ(dienste.meldungen.front(), zahlBereichMeldung);
    }
    // At the edge of the range the plane is a plane, decided exactly.
    // (The plane x = z.)
    setzen("StringGridR3Ebene1Punkte", 2, 3, "1E-300");
    punkte({V{"1E-300", "5", "1E-300"}});
    EXPECT_EQ(rechne().at(0), "Der Punkt liegt in der Ebene");
    punkte({V{"1E-300", "5", "0"}});
    EXPECT_EQ(rechne().at(0), "Der Punkt liegt nicht in der Ebene");

    // An edit (the sphere's radius) and a coefficient grid alike; a text
    // that is no number keeps its own message.
    waehle(B::berechnePunktKugelR3);
    punkte({V{"3", "4", "0"}});
    // (a radius 10^(-5000) above 5 is no 5, which would put (3; 4; 0) on it)
    for (const char* radius : {"1E-400", "5+(1E-5000)"}) {
        SCOPED_TRACE(radius);
        kugel1("0", "0", "0", radius);
        dienste.meldungen.clear();
        berechne();
        ASSERT_EQ(dienste.meldungen.size(), 1u);
        EXPECT_EQ(dienste.meldungen.front(), zahlBereichMeldung);
    }
    tippen("LabeledEditR3Kugel1Radius", "abc");
    dienste.meldungen.clear();
    berechne();
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_NE(dienste.meldungen.front(), zahlBereichMeldung);

    waehle(B::berechneZweiEbenenR3);
    ebeneKoordinaten(1, "1", "0", "0", "1E400");
    ebeneKoordinaten(2, "0", "1", "0", "0");
    dienste.meldungen.clear();
    berechne();
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_EQ(dienste.meldungen.front(), zahlBereichMeldung);

    // x + 2y + 3z = 6 + 10^(-5000) does not contain (1; 1; 1): the
    // coordinate is refused, not read as 6. A number with too many digits
    // for its exact value has its own message.
    waehle(B::berechnePunktEbeneR3);
    punkte({V{"1", "1", "1"}});
    const std::string lang = "6," + std::string(2100, '3');
    for (const auto& [d, meldung] : {std::pair<const char*, const char*>{"6+(1E-5000)", zahlBereichMeldung},
                                     {lang.c_str(), zahlStellenMeldung}}) {
        SCOPED_TRACE(std::string(d).substr(0, 20));
        ebeneKoordinaten(1, "1", "2", "3", d);
        dienste.meldungen.clear();
        berechne();
        ASSERT_EQ(dienste.meldungen.size(), 1u);
        EXPECT_EQ(dienste.meldungen.front(), meldung);
    }
    ebeneKoordinaten(1, "1", "2", "3", "6");
    EXPECT_EQ(rechne().at(0), "Der Punkt liegt in der Ebene");
}

// A field keeps the exact value of every digit typed: 0,1234567890123456789
// and its 15-digit rounding are different numbers.
TEST_F(R3GenauigkeitTest, LangeZiffernfolgenBleibenExakt)
{
    waehle(B::berechnePunktEbeneR3);
    ebeneKoordinaten(1, "0,1234567890123456789", "1", "0", "1");
    punkte({V{"1", "0,8765432109876543211", "0"}});
    EXPECT_EQ(rechne().at(0), "Der Punkt liegt in der Ebene");
    punkte({V{"1", "0,876543210987654321", "0"}});
    EXPECT_EQ(rechne().at(0), "Der Punkt liegt nicht in der Ebene");
}

// The line of two planes: its point from the exact solution with the free
// variable chosen on the exact coefficients, never INF or NAN.
TEST_F(R3GenauigkeitTest, SchnittgeradeZweierEbenen)
{
    waehle(B::berechneZweiEbenenR3);
    struct TFall {
        std::array<const char*, 4> e1, e2;
        std::vector<std::string> ort;
    };
    const TFall faelle[] = {
        {{"1", "1", "1", "1"}, {"1", "1,0000001", "1", "2"}, {"-9999999", "10000000", "0"}},
        {{"1", "1", "1", "1"}, {"1", "1,00000000000000000001", "1", "2"}, {"-10^20+1", "10^20", "0"}},
        {{"1", "0", "0", "1"}, {"0", "1E-17", "0", "1"}, {"1", "10^17", "0"}},
        // Whole numbers keep the point they always had.
        {{"1", "2", "3", "4"}, {"2", "-1", "1", "3"}, {"2", "1", "0"}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.e2[1]));
        ebeneKoordinaten(1, f.e1[0], f.e1[1], f.e1[2], f.e1[3]);
        ebeneKoordinaten(2, f.e2[0], f.e2[1], f.e2[2], f.e2[3]);
        const std::vector<std::string> m = rechne();
        ASSERT_FALSE(m.empty());
        EXPECT_THAT(m[0], HasSubstr("Die Ebenen schneiden sich in einer Geraden"));
        erwarteEndlich();
        const std::vector<std::string> ort = spalteText(tab->StringGridR3ErgebnisVektoren1, 1);
        if (f.ort[0].find("10^20") != std::string::npos) {
            // -10^20 + 1 and 10^20 at 80 bits.
            EXPECT_EQ(ort[1], "10^20");
            EXPECT_EQ(ort[2], "0");
            EXPECT_EQ(ort[0], "-10^20");
        } else {
            EXPECT_EQ(ort, f.ort);
        }
        // No divisor is shown as 0.
        EXPECT_THAT(geoSchritte(), Not(HasSubstr("/(0)")));
        EXPECT_THAT(geoSchritte(), Not(HasSubstr("INF")));
        EXPECT_THAT(geoSchritte(), Not(HasSubstr("NAN")));
    }
}

// The angle of intersection of two lines and of two planes is the smaller
// one, and the worked solution says so; two opposite rays keep 180°.
TEST_F(R3GenauigkeitTest, SchnittwinkelIstDerKleinere)
{
    waehle(B::berechneZweiGeradenR3);
    gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
    gerade(2, V{"0", "0", "0"}, V{"-1", "1", "0"});
    EXPECT_EQ(rechne().at(0), "Die Geraden schneiden sich");
    EXPECT_EQ(wert(1, 5), "45°");
    EXPECT_THAT(geoSchritte(),
                HasSubstr("Der Schnittwinkel ist der kleinere der beiden Winkel, die die Geraden miteinander bilden."));
    gerade(2, V{"0", "0", "0"}, V{"1", "1", "0"});
    rechne();
    EXPECT_EQ(wert(1, 5), "45°");

    waehle(B::berechneZweiEbenenR3);
    ebeneKoordinaten(1, "1", "0", "0", "0");
    ebeneKoordinaten(2, "-1", "1", "0", "0");
    rechne();
    EXPECT_EQ(wert(1, 5), "45°");
    EXPECT_THAT(geoSchritte(),
                HasSubstr("Der Schnittwinkel ist der kleinere der beiden Winkel, die die Ebenen miteinander bilden."));

    waehle(B::berechneZweiHalbgeradenR3);
    gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
    gerade(2, V{"0", "0", "0"}, V{"-1", "1", "0"});
    rechne();
    EXPECT_EQ(wert(1, 5), "135°");
}

// Small angles of nearly parallel planes, lines and a line with a plane,
// tilted by 10^(-7) ... 10^(-25): the angle is the tilt (in degrees), not 0.
TEST_F(R3GenauigkeitTest, KleineWinkel)
{
    constexpr long double grad = 180 / 3.14159265358979323846264338327950288L;
    for (const char* neigung : {"1E-7", "1E-12", "1E-17", "1E-25"}) {
        SCOPED_TRACE(neigung);
        const long double t = std::strtold(neigung, nullptr);
        const long double erwartet = std::atan(t) * grad;
        const auto vergleichen = [&] {
            const long double w = gezeigteZahl(wert(1, 5));
            EXPECT_NEAR(static_cast<double>(w / erwartet), 1, 1e-13) << wert(1, 5);
        };
        waehle(B::berechneZweiEbenenR3);
        ebeneKoordinaten(1, "1", "0", "0", "3");
        ebeneKoordinaten(2, "1", neigung, "0", "5");
        EXPECT_THAT(rechne().at(0), HasSubstr("schneiden sich"));
        vergleichen();

        waehle(B::berechneZweiGeradenR3);
        gerade(1, V{"1", "2", "3"}, V{"1", "0", "0"});
        gerade(2, V{"1", "2", "3"}, V{"-1", neigung, "0"});
        EXPECT_EQ(rechne().at(0), "Die Geraden schneiden sich");
        vergleichen();

        waehle(B::berechneGeradeEbeneR3);
        gerade(2, V{"1", "2", "3"}, V{"1", neigung, "0"});
        ebeneKoordinaten(1, "0", "1", "0", "7");
        EXPECT_THAT(rechne().at(0), HasSubstr("schneid"));
        vergleichen();
    }
}

// The distance of a point close to a sphere and of skew lines very close
// to each other, to the last digit.
TEST_F(R3GenauigkeitTest, KleineAbstaende)
{
    waehle(B::berechnePunktKugelR3);
    struct TFall {
        const char* r;
        V p;
        const char* abstand;
    };
    for (const TFall& f : {TFall{"7", {"2", "3", "6,0000001"}, "8,57142859037901*10^(-8)"},
                           TFall{"3", {"1", "2", "2,00000000001"}, "6,66666666667593*10^(-12)"},
                           TFall{"3", {"1", "2", "1,99999999999"}, "6,66666666665741*10^(-12)"},
                           TFall{"1", {"1,0000000000000000000001", "0", "0"}, "10^(-22)"}}) {
        SCOPED_TRACE(f.abstand);
        kugel1("0", "0", "0", f.r);
        punkte({f.p});
        EXPECT_THAT(rechne(), ::testing::Contains(std::string("Der Abstand beträgt ") + f.abstand));
        EXPECT_EQ(wert(1, 0), f.abstand);
    }

    // A circle and a plane or line near a sphere: the small distance, not
    // the difference of two rounded points.
    const auto nahe = [&](long double soll) {
        const long double ist = gezeigteZahl(wert(1, 0));
        EXPECT_NEAR(static_cast<double>(ist / soll), 1, 1e-14) << wert(1, 0);
    };
    waehle(B::berechnePunktKreisR3);
    kreis1("1", "0", "0", "1");
    punkte({V{"1,0000001", "0", "0"}});
    rechne();
    nahe(1e-7L);
    punkte({V{"0,9999999999999", "0", "0,0000000000001"}});
    rechne();
    nahe(1e-13L * std::sqrt(2.0L));

    const auto kugel2 = [&] {
        wahl("RadioButtonR3Kugel2Mittelpunktsform");
        for (int c = 0; c < 3; ++c)
            setzen("StringGridR3Kugel2Mittelpunkt", c, 1, "0");
        tippen("LabeledEditR3Kugel2Radius", "1");
    };
    waehle(B::berechneKugelEbeneR3);
    kugel2();
    wahl("RadioButtonR3Ebene1Koordinaten");
    for (int c = 0; c < 4; ++c)
        setzen("StringGridR3Ebene1Koordinaten", c, 1, c == 2 ? "1" : c == 3 ? "1,0000000000001" : "0");
    EXPECT_EQ(rechne().at(0), "Die Ebene schneidet die Kugel nicht");
    nahe(1e-13L);
    waehle(B::berechneKugelGeradeR3);
    kugel2();
    gerade(1, V{"0", "0", "1,0000000000001"}, V{"1", "0", "0"});
    EXPECT_EQ(rechne().at(0), "Gerade und Kugel schneiden sich nicht");
    nahe(1e-13L);

    waehle(B::berechneZweiGeradenR3);
    gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
    gerade(2, V{"5", "0", "7,3E-26"}, V{"0", "1", "0"});
    EXPECT_EQ(rechne().at(0), "Die Geraden sind windschief");
    EXPECT_EQ(wert(1, 0), "7,3*10^(-26)");
}

// A plane by three points or in parametric form keeps its exact normal: a
// point 10^(-16) and 10^(-20) off it is not in it.
TEST_F(R3GenauigkeitTest, EbeneAusPunktenUndParameterformExakt)
{
    waehle(B::berechnePunktEbeneR3);
    for (const char* ab : {"0,0000000000000001", "0,00000000000000000001"}) {
        SCOPED_TRACE(ab);
        ebenePunkte(1, V{"0,1", "0,2", "3"}, V{"1,7", "0,3", "3"}, V{"0,4", "2,9", "3"});
        punkte({V{"12,345678901234567", "-3,3", "3"}});
        EXPECT_EQ(rechne().at(0), "Der Punkt liegt in der Ebene");
        const std::string daneben = "3" + std::string(ab).substr(1);
        punkte({V{"12,345678901234567", "-3,3", daneben.c_str()}});
        EXPECT_EQ(rechne().at(0), "Der Punkt liegt nicht in der Ebene");
        ebeneVektoren(1, V{"0,1", "0,2", "3"}, V{"1,6", "0,1", "0"}, V{"0,3", "2,7", "0"});
        EXPECT_EQ(rechne().at(0), "Der Punkt liegt nicht in der Ebene");
        punkte({V{"12,345678901234567", "-3,3", "3"}});
        EXPECT_EQ(rechne().at(0), "Der Punkt liegt in der Ebene");
    }
}

// The small distances and angles above and a plane by three points or in
// parametric form, with every length scaled to 10^(-9) and 10^12: the
// distances scale with the figure, the angles and verdicts stay.
TEST_F(R3GenauigkeitTest, KleineWerteInJederGroesse)
{
    constexpr long double grad = 180 / 3.14159265358979323846264338327950288L;
    struct TGroesse {
        const char* e;
        const char* windschief;  // 7,3*10^(-26) scaled
    };
    for (const auto& [e, windschief] :
         {TGroesse{"E-9", "7,3E-35"}, TGroesse{"", "7,3E-26"}, TGroesse{"E12", "7,3E-14"}}) {
        SCOPED_TRACE(e);
        const long double s = std::strtold((std::string("1") + e).c_str(), nullptr);
        const auto z = [&](const char* mantisse) { return std::string(mantisse) + e; };
        const auto nahe = [&](long double soll, int spalte = 0) {
            const long double ist = gezeigteZahl(wert(1, spalte));
            EXPECT_NEAR(static_cast<double>(ist / soll), 1, 1e-13) << wert(1, spalte);
        };

        waehle(B::berechnePunktKugelR3);
        kugel1("0", "0", "0", z("7").c_str());
        punkte({V{z("2").c_str(), z("3").c_str(), z("6,0000001").c_str()}});
        EXPECT_EQ(rechne().at(0), "Der Punkt liegt im Äußeren der Kugel.");
        nahe(8.57142859037901e-8L * s);

        waehle(B::berechneZweiGeradenR3);
        gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
        gerade(2, V{z("5").c_str(), "0", windschief}, V{"0", "1", "0"});
        EXPECT_EQ(rechne().at(0), "Die Geraden sind windschief");
        nahe(7.3e-26L * s);

        gerade(1, V{z("1").c_str(), z("2").c_str(), z("3").c_str()}, V{"1", "0", "0"});
        gerade(2, V{z("1").c_str(), z("2").c_str(), z("3").c_str()}, V{"-1", "1E-12", "0"});
        EXPECT_EQ(rechne().at(0), "Die Geraden schneiden sich");
        nahe(std::atan(1e-12L) * grad, 5);

        waehle(B::berechneZweiEbenenR3);
        ebeneKoordinaten(1, "1", "0", "0", z("3").c_str());
        ebeneKoordinaten(2, "1", "1E-12", "0", z("5").c_str());
        EXPECT_THAT(rechne().at(0), HasSubstr("schneiden sich"));
        nahe(std::atan(1e-12L) * grad, 5);

        waehle(B::berechnePunktEbeneR3);
        for (const char* ab : {"0,0000000000000001", "0,00000000000000000001"}) {
            SCOPED_TRACE(ab);
            const std::string daneben = z(("3" + std::string(ab).substr(1)).c_str());
            const std::string p[] = {z("0,1"), z("0,2"), z("3"), z("1,7"), z("0,3"), z("0,4"), z("2,9"),
                                     z("12,345678901234567"), z("-3,3"), z("1,6"), z("2,7")};
            ebenePunkte(1, V{p[0].c_str(), p[1].c_str(), p[2].c_str()}, V{p[3].c_str(), p[4].c_str(), p[2].c_str()},
                        V{p[5].c_str(), p[6].c_str(), p[2].c_str()});
            punkte({V{p[7].c_str(), p[8].c_str(), p[2].c_str()}});
            EXPECT_EQ(rechne().at(0), "Der Punkt liegt in der Ebene");
            punkte({V{p[7].c_str(), p[8].c_str(), daneben.c_str()}});
            EXPECT_EQ(rechne().at(0), "Der Punkt liegt nicht in der Ebene");
            ebeneVektoren(1, V{p[0].c_str(), p[1].c_str(), p[2].c_str()}, V{"1,6", "0,1", "0"},
                          V{"0,3", "2,7", "0"});
            EXPECT_EQ(rechne().at(0), "Der Punkt liegt nicht in der Ebene");
            punkte({V{p[7].c_str(), p[8].c_str(), p[2].c_str()}});
            EXPECT_EQ(rechne().at(0), "Der Punkt liegt in der Ebene");
        }
    }
}

// Two coordinates of a point of a sphere far out (centre sqrt(2)*10^9 and
// sqrt(3)*10^9 from the axes, radius sqrt(5)): the sign of
// d = r^2 - (xm-x)^2 - (ym-y)^2 is decided within the rounding of the data,
// not against the squares of their positions. y one off the centre gives
// d = 4 (two points), y sqrt(5) off exactly d = 0 (one point), 10^(-6) more
// d < 0 (no point).
TEST_F(R3GenauigkeitTest, KugelpunktAusZweiKoordinatenFernVomUrsprung)
{
    struct TFall {
        const char* y;
        const char* zeile;
    };
    for (const auto& [y, zeile] :
         {TFall{"sqrt(3)*10^9+1", "d=r^2-(xm-x)^2-(ym-y)^2 positiv ist"},
          TFall{"sqrt(3)*10^9+sqrt(5)", "d=r^2-(xm-x)^2-(ym-y)^2 den Wert 0 hat"},
          TFall{"sqrt(3)*10^9+sqrt(5)+10^(-6)", "d=r^2-(xm-x)^2-(ym-y)^2 negativ ist"}}) {
        SCOPED_TRACE(y);
        waehle(B::tangentialEbeneR3);
        kugel1("sqrt(2)*10^9", "sqrt(3)*10^9", "pi", "sqrt(5)");
        punkt("StringGridR3Punkte", 1, "sqrt(2)*10^9", y, "");
        dienste.meldungen.clear();
        berechne();
        EXPECT_THAT(geoSchritte(), HasSubstr(zeile));
    }
}

TEST_F(R3GenauigkeitTest, ErgebnisMemosNurLesbar)
{
    EXPECT_TRUE(tab->MemoR3Ergebnis->isReadOnly());
    EXPECT_TRUE(tab->MemoR3VielecksWerte->isReadOnly());
    EXPECT_TRUE(tab->MemoR3VieleckLoesungsweg->isReadOnly());
}

}  // namespace test_r3genauigkeitTest
