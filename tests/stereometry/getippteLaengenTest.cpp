// Typed lengths that differ by less than their rounding: the verdicts on
// them (a hypotenuse longer than a leg, two equal lengths) and the leg they
// leave are decided and computed on their exact values.

#include "stereometry/kegelZylinderUnit.h"
#include "stereometry/kugelunit.h"
#include "stereometry/pyramidenUnit.h"
#include "stereometry/quaderUnit.h"
#include "stereometry/rStumpfUnit.h"
#include "stereometry/rpyramidenUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "stereometrieTestHilfe.h"

namespace test_getippteLaengenTest {

namespace {

using B = TBerechnungStereometrie;

// The input grid of a solid with the texts given by row caption.
TTestGitter gitterMit(B koerper, const std::map<std::string, std::string>& werte)
{
    TTestGitter g;
    TTestGitter aus;
    TStereometrieMethoden::alleStringGridStereometrieInit(koerper, g, aus, nullptr);
    for (const auto& [caption, text] : werte) {
        bool gefunden = false;
        for (int r = 0; r < g.rowCount(); ++r)
            if (g.cells(0, r) == caption) {
                g.setCells(1, r, text);
                gefunden = true;
            }
        EXPECT_TRUE(gefunden) << caption;
    }
    return g;
}

bool enthaelt(const std::vector<std::string>& zeilen, const std::string& teil)
{
    for (const std::string& z : zeilen)
        if (z.find(teil) != std::string::npos)
            return true;
    return false;
}

struct Groesse {
    const char* text;
    long double wert;
};

const Groesse groessen[] = {{"1E-9", 1e-9L}, {"1", 1}, {"1E12", 1e12L}};

// sqrt(2*10^(-20) + 10^(-40)), sqrt(10^(-19) + 10^(-40)), sqrt((10^(-19) - 10^(-40))/2)
// and sqrt(5*10^(-20) + 10^(-40)) to 25 digits.
constexpr long double wurzelZweiE20 = 1.414213562373095048805224e-10L;
constexpr long double wurzelE19 = 3.162277660168379332000475e-10L;
constexpr long double wurzelFuenfE20 = 2.236067977499789696408056e-10L;
constexpr long double wurzelFuenfE20Plus = 2.236067977499789696411410e-10L;

class GetippteLaengen : public KoerperTest {};

}  // namespace

TEST_F(GetippteLaengen, AHypotenuseLongerByLessThanItsRoundingLeavesALeg)
{
    for (const Groesse& g : groessen) {
        const std::string s = g.text;
        const long double L = g.wert;
        const std::string knapp = s + "*(1+1E-20)";
        SCOPED_TRACE(s);
        {
            // The cone with s = r*(1+10^(-20)): h = r*sqrt(2*10^(-20)+10^(-40)).
            TKegelMethoden k;
            ASSERT_EQ(k.tryStringGridEingabeToGroessenArray(
                          gitterMit(B::berechneKegelGroessen, {{"Radius r", s}, {"Seitenkante s", knapp}})),
                      "");
            ASSERT_TRUE(k.loesen()) << testing::PrintToString(recorder.meldungen);
            EXPECT_TRUE(relativGleich(k.ziel[1], L * wurzelZweiE20, 1e-15L));
        }
        {
            // s = r is no cone.
            TKegelMethoden k;
            ASSERT_EQ(k.tryStringGridEingabeToGroessenArray(
                          gitterMit(B::berechneKegelGroessen, {{"Radius r", s}, {"Seitenkante s", s}})),
                      "");
            EXPECT_FALSE(k.loesen());
        }
        {
            // The frustum with r1 = 2L, r2 = L and s = L*(1+10^(-20)).
            TKegelStumpfMethoden k;
            ASSERT_EQ(k.tryStringGridEingabeToGroessenArray(
                          gitterMit(B::berechneKegelstumpfGroessen, {{"Grundkreisradius r1", "2*" + s},
                                                                     {"Deckkreisradius r2", s},
                                                                     {"Seitenkante s", knapp}})),
                      "");
            ASSERT_TRUE(k.loesen()) << testing::PrintToString(recorder.meldungen);
            EXPECT_TRUE(relativGleich(k.ziel[2], L * wurzelZweiE20, 1e-15L));
        }
        {
            // The cuboid with a = 3L, b = 4L and r = 5L + 10^(-20)*L:
            // c = L*sqrt(10^(-19) + 10^(-40)).
            TQuaderMethoden q;
            ASSERT_EQ(q.tryStringGridEingabeToGroessenArray(
                          gitterMit(B::berechneQuaderGroessen, {{"Seite a", "3*" + s},
                                                                {"Seite b", "4*" + s},
                                                                {"Raumdiagonale AG=r", s + "*(5+1E-20)"}})),
                      "");
            ASSERT_TRUE(q.loesen()) << testing::PrintToString(recorder.meldungen);
            EXPECT_TRUE(relativGleich(q.ziel[2], L * wurzelE19, 1e-15L));
        }
        {
            // Face diagonals 3L, 4L and 5L - 10^(-20)*L: a = L*sqrt((10^(-19) - 10^(-40))/2).
            TQuaderMethoden q;
            ASSERT_EQ(q.tryStringGridEingabeToGroessenArray(
                          gitterMit(B::berechneQuaderGroessen, {{"Flächendiagonale AC=e", "3*" + s},
                                                                {"Flächendiagonale AF=f", "4*" + s},
                                                                {"Flächendiagonale BG=g", s + "*(5-1E-20)"}})),
                      "");
            ASSERT_TRUE(q.loesen()) << testing::PrintToString(recorder.meldungen);
            EXPECT_TRUE(relativGleich(q.ziel[0], L * wurzelFuenfE20, 1e-15L));
        }
        {
            // The rectangular pyramid with a = 4L, b = 3L and s = (2,5 + 10^(-20))*L:
            // h^2 = s^2 - (a^2+b^2)/4 = (5*10^(-20) + 10^(-40))*L^2; at s = 2,5*L none.
            TRPyramidenMethoden p;
            ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(eingabeGitter(
                          B::berechneRPyramidenGroessen, {{0, "4*" + s}, {1, "3*" + s}, {3, s + "*(2,5+1E-20)"}})),
                      "");
            ASSERT_TRUE(p.loesen()) << testing::PrintToString(recorder.meldungen);
            EXPECT_TRUE(relativGleich(p.ziel[2], L * wurzelFuenfE20Plus, 1e-15L));
            TRPyramidenMethoden q;
            ASSERT_EQ(q.tryStringGridEingabeToGroessenArray(eingabeGitter(
                          B::berechneRPyramidenGroessen, {{0, "4*" + s}, {1, "3*" + s}, {3, s + "*2,5"}})),
                      "");
            EXPECT_FALSE(q.loesen());
        }
        {
            // The square pyramid with a = 2L and s just above the circumradius
            // sqrt(2)*L of its base: h = L*sqrt(s'^2 - 2) = 7,372*10^(-17)*L;
            // just below it none.
            TPyramidenMethoden p;
            ASSERT_EQ(p.tryStringGridEingabeToGroessenArray(
                          gitterMit(B::berechnePyramidenGroessen,
                                    {{"Grundseite a", "2*" + s},
                                     {"Seitenkante s", s + "*1,4142135623730950488016887242097"}}),
                          4),
                      "");
            ASSERT_TRUE(p.loesen()) << testing::PrintToString(recorder.meldungen);
            EXPECT_TRUE(relativGleich(p.ziel[1], L * 7.371991358091554475223010e-17L, 1e-15L));
            TPyramidenMethoden q;
            ASSERT_EQ(q.tryStringGridEingabeToGroessenArray(
                          gitterMit(B::berechnePyramidenGroessen,
                                    {{"Grundseite a", "2*" + s},
                                     {"Seitenkante s", s + "*1,4142135623730950488016887242096"}}),
                          4),
                      "");
            EXPECT_FALSE(q.loesen());
        }
        {
            // The sphere segment with r = L*(1+10^(-20)) and r1 = L is no
            // hemisphere: h = r - L*sqrt(2*10^(-20)+10^(-40)).
            TKugelSegmentMethoden k;
            ASSERT_EQ(k.tryStringGridEingabeToGroessenArray(gitterMit(
                          B::berechneKugelsegmentGroessen, {{"Kugelradius r", knapp}, {"Radius r1", s}})),
                      "");
            ASSERT_TRUE(k.loesen()) << testing::PrintToString(recorder.meldungen);
            EXPECT_FALSE(enthaelt(zeilenVon(k.regelListe), "Halbkugel"));
            EXPECT_TRUE(relativGleich(k.ziel[2], L * (1 - wurzelZweiE20), 1e-15L));
        }
    }
}

// A cone's angle typed 10^(-k)° below its bound (alpha below 90°, gamma
// below 180°) is an angle, though its 80-bit value is the bound: it is
// accepted, and its tangent, sine and cosine come from its exact
// complement (tan(90° - d) = 1/tan(d)), at every size.
TEST_F(GetippteLaengen, AConeAngleJustBelowItsBoundIsAnAngle)
{
    // pi/180 to 37 digits.
    constexpr long double gradInBogen = 0.01745329251994329576923690768488612713L;
    for (const Groesse& g : groessen)
        for (int k : {20, 25}) {
            const std::string s = g.text;
            const long double L = g.wert;
            const std::string e = std::to_string(k);
            // tan, sin of 10^(-k)° (the cubic terms lie far below the digits).
            const long double klein = std::pow(10.0L, -k) * gradInBogen;
            SCOPED_TRACE(s + ", 10^(-" + e + ")");
            {
                TKegelMethoden m;
                ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(gitterMit(
                              B::berechneKegelGroessen, {{"Radius r", s}, {"Basiswinkel alpha°", "90-1E-" + e}})),
                          "");
                ASSERT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
                EXPECT_TRUE(relativGleich(m.ziel[1], L / klein, 1e-15L));
                EXPECT_TRUE(relativGleich(m.ziel[5], 2 * std::pow(10.0L, -k), 1e-15L));
            }
            {
                TKegelMethoden m;
                ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(gitterMit(
                              B::berechneKegelGroessen, {{"Radius r", s}, {"Öffnungswinkel gamma°", "180-2E-" + e}})),
                          "");
                ASSERT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
                EXPECT_TRUE(relativGleich(m.ziel[1], L * klein, 1e-15L));
                EXPECT_TRUE(relativGleich(m.ziel[4], std::pow(10.0L, -k), 1e-15L));
            }
            {
                // r = s*cos(alpha), and V from the volume with alpha.
                TKegelMethoden m;
                ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(gitterMit(
                              B::berechneKegelGroessen, {{"Seitenkante s", s}, {"Basiswinkel alpha°", "90-1E-" + e}})),
                          "");
                ASSERT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
                EXPECT_TRUE(relativGleich(m.ziel[0], L * klein, 1e-15L));
                TKegelMethoden v;
                ASSERT_EQ(v.tryStringGridEingabeToGroessenArray(gitterMit(
                              B::berechneKegelGroessen, {{"Volumen V", s}, {"Basiswinkel alpha°", "90-1E-" + e}})),
                          "");
                ASSERT_TRUE(v.loesen()) << testing::PrintToString(recorder.meldungen);
                // V = pi/3*r^3*tan(alpha).
                EXPECT_TRUE(relativGleich(v.ziel[0], std::cbrt(3 * L * klein / 3.14159265358979323846L), 1e-15L));
            }
        }
    // The bound itself and beyond by 10^(-25)° stay refused.
    for (const char* w : {"90", "90+1E-25"}) {
        TKegelMethoden m;
        EXPECT_EQ(m.tryStringGridEingabeToGroessenArray(
                      gitterMit(B::berechneKegelGroessen, {{"Radius r", "1"}, {"Basiswinkel alpha°", w}})),
                  "Der Basiswinkel muss zwischen 0° und 90° liegen");
    }
    {
        TKegelMethoden m;
        EXPECT_EQ(m.tryStringGridEingabeToGroessenArray(gitterMit(
                      B::berechneKegelGroessen, {{"Radius r", "1"}, {"Öffnungswinkel gamma°", "180+1E-25"}})),
                  "Der Öffnungswinkel muss zwischen 0° und 180° liegen");
    }
}

// The other solids' angles typed 10^(-k)° below 90° (180° for the
// sector's gamma): accepted, and the height from the exact complement.
TEST_F(GetippteLaengen, ASolidsAngleJustBelowItsBoundIsAnAngle)
{
    constexpr long double gradInBogen = 0.01745329251994329576923690768488612713L;
    for (const Groesse& g : groessen)
        for (int k : {20, 25}) {
            const std::string s = g.text;
            const long double L = g.wert;
            const std::string e = std::to_string(k);
            const std::string alpha = "90-1E-" + e;
            const long double klein = std::pow(10.0L, -k) * gradInBogen;
            SCOPED_TRACE(s + ", 10^(-" + e + ")");
            {
                // The square pyramid: h = r*tan(alpha), r = a/sqrt(2).
                TPyramidenMethoden m;
                ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(
                              gitterMit(B::berechnePyramidenGroessen, {{"Grundseite a", s}, {"Neigungswinkel alpha°", alpha}}),
                              4),
                          "");
                ASSERT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
                EXPECT_TRUE(relativGleich(m.ziel[1], L / (std::sqrt(2.0L) * klein), 1e-15L));
            }
            {
                // The rectangular pyramid 3 by 4: h = 2,5*tan(alpha).
                TRPyramidenMethoden m;
                ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(eingabeGitter(
                              B::berechneRPyramidenGroessen, {{0, "3*" + s}, {1, "4*" + s}, {7, alpha}})),
                          "");
                ASSERT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
                EXPECT_TRUE(relativGleich(m.ziel[2], 2.5L * L / klein, 1e-15L));
            }
            {
                // The frustum with r1 - r2 = s: h = s*tan(alpha).
                TKegelStumpfMethoden m;
                ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(gitterMit(
                              B::berechneKegelstumpfGroessen,
                              {{"Grundkreisradius r1", "2*" + s}, {"Deckkreisradius r2", s}, {"Basiswinkel alpha°", alpha}})),
                          "");
                ASSERT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
                EXPECT_TRUE(relativGleich(m.ziel[2], L / klein, 1e-15L));
            }
            {
                // The sector with gamma = 180° - 2*10^(-k)°: r1 = r*cos(10^(-k)°).
                TKugelSektorMethoden m;
                ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(gitterMit(
                              B::berechneKugelSektorGroessen,
                              {{"Kugelradius r", s}, {"Mittelpunktswinkel gamma°", "180-2E-" + e}})),
                          "");
                ASSERT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
                EXPECT_TRUE(relativGleich(m.ziel[1], L, 1e-15L));
            }
        }
}

// The segment's gamma: 180° is a hemisphere, 180° - 10^(-20)° is none
// (r1 = r*cos(5*10^(-21)°), h = r*(1 - sin(5*10^(-21)°))), and
// 180° + 10^(-25)° is refused, though all three are 180 in 80 bits.
TEST_F(GetippteLaengen, ASegmentsAngleNear180IsDecidedExactly)
{
    const auto rechnen = [&](const std::string& gamma, TKugelSegmentMethoden& m) {
        return m.tryStringGridEingabeToGroessenArray(
            gitterMit(B::berechneKugelsegmentGroessen, {{"Kugelradius r", "2"}, {"Mittelpunktswinkel gamma°", gamma}}));
    };
    {
        TKugelSegmentMethoden m;
        ASSERT_EQ(rechnen("180", m), "");
        ASSERT_TRUE(m.loesen());
        EXPECT_TRUE(enthaelt(zeilenVon(m.regelListe), "Halbkugel"));
    }
    {
        TKugelSegmentMethoden m;
        ASSERT_EQ(rechnen("179,99999999999999999999", m), "");
        ASSERT_TRUE(m.loesen());
        EXPECT_FALSE(enthaelt(zeilenVon(m.regelListe), "Halbkugel"));
        EXPECT_TRUE(relativGleich(m.ziel[1], 2, 1e-15L));
        EXPECT_TRUE(relativGleich(m.ziel[2], 2, 1e-15L));
    }
    {
        TKugelSegmentMethoden m;
        EXPECT_EQ(rechnen("180+1E-25", m), "Der Mittelpunktswinkel muss mehr als 0° und höchstens 180° betragen");
    }
}

// The rectangular frustum's slant angle alpha between the lateral edge and
// the base, typed 10^(-k)° below 90° or as 60°, with the base 3 by 4 and
// the top, the height or the edge: the diagonal section d, h = d*tan(alpha),
// s = h/sin(alpha) and d = s*cos(alpha) come from the exact complement
// (tan and sin of 10^(-k)°: their cubic terms lie far below the digits).
TEST_F(GetippteLaengen, TheRectangularFrustumsSlantAngle)
{
    constexpr long double gradInBogen = 0.01745329251994329576923690768488612713L;
    const long double wurzel3 = std::sqrt(3.0L);
    for (const Groesse& g : groessen) {
        const std::string s = g.text;
        const long double L = g.wert;
        // The base 3 by 4 unless the top 1,5 by 2 is given.
        const auto loesen = [&](const std::map<int, std::string>& werte) {
            std::map<int, std::string> alle = werte;
            if (!werte.contains(3)) {
                alle[0] = "3*" + s;
                alle[1] = "4*" + s;
            }
            TRStumpfMethoden m;
            EXPECT_EQ(m.tryStringGridEingabeToGroessenArray(eingabeGitter(B::berechneRStumpfGroessen, alle)), "");
            EXPECT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
            return m.ziel;
        };
        SCOPED_TRACE(s);
        for (int k : {20, 25}) {
            const std::string alpha = "90-1E-" + std::to_string(k);
            const long double klein = std::pow(10.0L, -k) * gradInBogen;
            SCOPED_TRACE(k);
            {
                // a2 = 1,5: d = (5 - 2,5)/2 = 1,25; h and s are d/klein.
                const auto z = loesen({{2, "1,5*" + s}, {6, alpha}});
                EXPECT_TRUE(relativGleich(z[4], 1.25L * L / klein, 1e-15L));
                EXPECT_TRUE(relativGleich(z[5], 1.25L * L / klein, 1e-15L));
                EXPECT_TRUE(relativGleich(z[3], 2 * L, 1e-15L));
            }
            {
                // h = 1: d = klein, s = 1/cos(10^(-k)°) = 1.
                const auto z = loesen({{4, s}, {6, alpha}});
                EXPECT_TRUE(relativGleich(z[5], L, 1e-15L));
                EXPECT_TRUE(relativGleich(z[2], 3 * L, 1e-15L));
            }
            {
                // s = 1: h = sin(alpha) = 1, d = klein.
                const auto z = loesen({{5, s}, {6, alpha}});
                EXPECT_TRUE(relativGleich(z[4], L, 1e-15L));
                EXPECT_TRUE(relativGleich(z[2], 3 * L, 1e-15L));
            }
            // From the top 1,5 by 2 and h or s = 1: the base as large.
            for (int gegeben : {4, 5}) {
                const auto z = loesen({{2, "1,5*" + s}, {3, "2*" + s}, {gegeben, s}, {6, alpha}});
                EXPECT_TRUE(relativGleich(z[0], 1.5L * L, 1e-15L));
                EXPECT_TRUE(relativGleich(z[1], 2 * L, 1e-15L));
                EXPECT_TRUE(relativGleich(z[9 - gegeben], L, 1e-15L));
            }
        }
        {
            // 60°: d = 1,25, h = 1,25*sqrt(3), s = 2,5; from the top side
            // and from the edge.
            const auto z = loesen({{2, "1,5*" + s}, {6, "60"}});
            EXPECT_TRUE(relativGleich(z[4], 1.25L * wurzel3 * L, 1e-15L));
            EXPECT_TRUE(relativGleich(z[5], 2.5L * L, 1e-15L));
            const auto w = loesen({{5, "2,5*" + s}, {6, "60"}});
            EXPECT_TRUE(relativGleich(w[4], 1.25L * wurzel3 * L, 1e-15L));
            EXPECT_TRUE(relativGleich(w[2], 1.5L * L, 1e-15L));
            EXPECT_TRUE(relativGleich(w[3], 2 * L, 1e-15L));
            const auto t = loesen({{2, "1,5*" + s}, {3, "2*" + s}, {5, "2,5*" + s}, {6, "60"}});
            EXPECT_TRUE(relativGleich(t[4], 1.25L * wurzel3 * L, 1e-15L));
            EXPECT_TRUE(relativGleich(t[0], 3 * L, 1e-15L));
        }
    }
    // The bound itself stays refused.
    TRStumpfMethoden m;
    EXPECT_EQ(m.tryStringGridEingabeToGroessenArray(
                  eingabeGitter(B::berechneRStumpfGroessen, {{0, "3"}, {1, "4"}, {2, "1,5"}, {6, "90"}})),
              "Der Neigungswinkel muss zwischen 0° und 90° liegen");
}

// The cone's angles from r and h: alpha = arctan(h/r) and gamma/2 =
// arctan(r/h), each in its own digits. r = 10^(-20)*h leaves gamma =
// 2*10^(-20) rad (alpha is 90 in 80 bits, 90 - alpha would be 0); h =
// 10^(-20)*r an alpha of 10^(-20) rad and gamma 180 rounded once. The
// references are 40-digit values (mpmath).
TEST_F(GetippteLaengen, TheConesAnglesFromRadiusAndHeight)
{
    struct Fall {
        const char* r;
        const char* h;
        long double alpha, gamma;
    };
    const Fall faelle[] = {
        {"1E-20*", "", 90, 1.145915590261646417535963096282103406648e-18L},
        {"", "1E-20*", 5.72957795130823208767981548141051703324e-19L, 180},
        {"3*", "4*", 53.13010235415597870314438744090658934241L, 73.73979529168804259371122511818682131518L},
        {"4*", "3*", 36.86989764584402129685561255909341065759L, 106.2602047083119574062887748818131786848L},
    };
    for (const Groesse& g : groessen)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(std::string(f.r) + g.text + ", " + f.h + g.text);
            TKegelMethoden m;
            ASSERT_EQ(m.tryStringGridEingabeToGroessenArray(gitterMit(
                          B::berechneKegelGroessen,
                          {{"Radius r", std::string(f.r) + g.text}, {"Körperhöhe h", std::string(f.h) + g.text}})),
                      "");
            ASSERT_TRUE(m.loesen()) << testing::PrintToString(recorder.meldungen);
            EXPECT_TRUE(relativGleich(m.ziel[4], f.alpha, 1e-18L));
            EXPECT_TRUE(relativGleich(m.ziel[5], f.gamma, 1e-18L));
        }
}

}  // namespace test_getippteLaengenTest
