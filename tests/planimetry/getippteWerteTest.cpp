#include "planimetry/dreieckunit.h"
#include "planimetry/viereckunit.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "viereckTestHilfen.h"

namespace test_getippteWerteTest {

namespace {

using G = TDreiecksGroesse;
using Zellen = std::map<std::string, std::string>;

// pi/180 to 37 digits.
constexpr long double gradInBogen = 0.01745329251994329576923690768488612713L;

// 180° - 10^(-k)° as typed: "179," and k nines. Its 80-bit value is 180.
std::string knappUnter180(int k)
{
    return "179," + std::string(static_cast<std::size_t>(k), '9');
}

// |ist/soll - 1| <= toleranz; soll is never 0 here.
testing::AssertionResult relativNahe(long double ist, long double soll, long double toleranz = 1e-15L)
{
    return nahe(ist / soll, 1, toleranz);
}

bool enthaelt(const std::vector<std::string>& zeilen, const std::string& teil)
{
    return std::any_of(zeilen.begin(), zeilen.end(),
                       [&](const std::string& z) { return z.find(teil) != std::string::npos; });
}

struct Groesse {
    const char* text;
    long double wert;
};

const Groesse groessen[] = {{"1E-9", 1e-9L}, {"1", 1}, {"1E12", 1e12L}};

}  // namespace

// An angle below 180° by 10^(-20)° ... 10^(-25)° is an angle, though its
// 80-bit value is 180: its sine comes from its exact distance to 180°, and
// the triangle it makes is computed at every size against the closed forms
// of the thin triangle (60-digit references agree with them to far beyond
// the 15 digits compared).
TEST(GetippteWinkel, AnAngleJustBelow180MakesAThinTriangle)
{
    for (const Groesse& g : groessen)
        for (int k : {20, 22, 25}) {
            const std::string s = g.text;
            const long double L = g.wert;
            const long double eps = std::pow(10.0L, -k);
            const long double bogen = eps * gradInBogen;
            SCOPED_TRACE(s + ", 10^(-" + std::to_string(k) + ")");
            {
                // a = s, b = 2s and gamma between them: c = 3s, alpha and
                // beta a third and two thirds of the missing 10^(-k)°.
                TDreiecksMethoden d;
                const TDreiecksAufgabe a =
                    dreiecksAufgabe(d, {{"a", s}, {"b", "2*" + s}, {"gamma", knappUnter180(k)}});
                ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                const auto& z = d.ziel;
                EXPECT_TRUE(relativNahe(z[G::seiteC], 3 * L));
                EXPECT_TRUE(relativNahe(z[G::winkelA], eps / 3));
                EXPECT_TRUE(relativNahe(z[G::winkelB], 2 * eps / 3));
                EXPECT_TRUE(relativNahe(z[G::flaecheDreieck], L * L * bogen));
                EXPECT_TRUE(relativNahe(z[G::hoeheC], 2 * L * bogen / 3));
                EXPECT_TRUE(relativNahe(z[G::radiusUmkreis], 3 * L / (2 * bogen)));
                EXPECT_TRUE(relativNahe(z[G::radiusInkreis], L * bogen / 3));
                EXPECT_TRUE(relativNahe(z[G::winkelhalbierendeC], 2 * L * bogen / 3));
                EXPECT_TRUE(relativNahe(z[G::seitenHalbierendeC], L / 2));
            }
            {
                // Two equal sides: the median to c is the height, s*sin(eps/2).
                TDreiecksMethoden d;
                const TDreiecksAufgabe a =
                    dreiecksAufgabe(d, {{"a", s}, {"b", s}, {"gamma", knappUnter180(k)}});
                ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelA], eps / 2));
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelB], eps / 2));
                EXPECT_TRUE(relativNahe(d.ziel[G::seitenHalbierendeC], L * bogen / 2));
                EXPECT_TRUE(relativNahe(d.ziel[G::hoeheC], L * bogen / 2));
            }
            {
                // c with alpha and beta = eps/10: gamma = 0,9*eps exactly,
                // a = 10s/9, b = s/9.
                TDreiecksMethoden d;
                const TDreiecksAufgabe a = dreiecksAufgabe(
                    d, {{"c", s}, {"alpha", knappUnter180(k)}, {"beta", "1E-" + std::to_string(k + 1)}});
                ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelC], 0.9L * eps));
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteA], 10 * L / 9));
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteB], L / 9));
                EXPECT_TRUE(relativNahe(d.ziel[G::flaecheDreieck], L * L * bogen / 18));
            }
            {
                // alpha opposite the longer of a = 2s and b = s: one
                // triangle, beta = gamma = eps/2, c = s.
                TDreiecksMethoden d;
                const TDreiecksAufgabe a =
                    dreiecksAufgabe(d, {{"a", "2*" + s}, {"b", s}, {"alpha", knappUnter180(k)}});
                ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                EXPECT_FALSE(d.zweiteLoesung);
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelB], eps / 2));
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelC], eps / 2));
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteC], L));
                EXPECT_TRUE(relativNahe(d.ziel[G::flaecheDreieck], L * L * bogen / 2));
            }
            {
                // Opposite the shorter side there is none.
                TDreiecksMethoden d;
                const TDreiecksAufgabe a =
                    dreiecksAufgabe(d, {{"a", s}, {"b", "2*" + s}, {"alpha", knappUnter180(k)}});
                EXPECT_FALSE(a.geloest);
            }
        }
}

// Two typed angles are decided on their exact sum: 180° - 10^(-25)° and
// 10^(-25)° leave nothing, 5*10^(-26)° less leaves 5*10^(-26)°.
TEST(GetippteWinkel, AnAngleSumOf180IsDecidedExactly)
{
    for (const Groesse& g : groessen) {
        SCOPED_TRACE(g.text);
        {
            TDreiecksMethoden d;
            const TDreiecksAufgabe a =
                dreiecksAufgabe(d, {{"c", g.text}, {"alpha", knappUnter180(25)}, {"beta", "1E-25"}});
            EXPECT_FALSE(a.geloest);
            EXPECT_TRUE(enthaelt(a.loesungsweg, "Die Summe der Winkel alpha und beta muss kleiner als 180° sein"));
        }
        {
            TDreiecksMethoden d;
            const TDreiecksAufgabe a =
                dreiecksAufgabe(d, {{"c", g.text}, {"alpha", knappUnter180(25)}, {"beta", "5E-26"}});
            ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
            EXPECT_TRUE(relativNahe(d.ziel[G::winkelC], 5e-26L));
            // a and b stand opposite 180° - 10^(-25)° and 5*10^(-26)°.
            EXPECT_TRUE(relativNahe(d.ziel[G::seiteA], 2 * g.wert));
            EXPECT_TRUE(relativNahe(d.ziel[G::seiteB], g.wert));
        }
    }
}

// The bisector solvers beside an angle typed 10^(-k)° below 180°, at
// every size: the bisected angle, the angle at the bisector's foot and the
// third angle come from its exact supplement and sine, not from 180 - alpha
// and sin(alpha) in 80 bits (which are 0 and leave no triangle).
TEST(GetippteWinkel, BisectorsBesideAnAngleJustBelow180)
{
    for (const Groesse& g : groessen)
        for (int k : {20, 22, 25}) {
            const std::string s = g.text;
            const long double L = g.wert;
            const long double eps = std::pow(10.0L, -k);
            const std::string kurz = "1E-" + std::to_string(k + 2) + "*" + s;
            // The angle (degrees) whose sine is 10^(-k-2).
            const long double klein = std::pow(10.0L, -k - 2) / gradInBogen;
            SCOPED_TRACE(s + ", 10^(-" + std::to_string(k) + ")");
            {
                // beta = 180° - eps and alpha = eps/2: a = c = 3s, b = 6s
                // and wa = 4s.
                TDreiecksMethoden d;
                const TDreiecksAufgabe a = dreiecksAufgabe(
                    d, {{"alpha", "5E-" + std::to_string(k + 1)}, {"beta", knappUnter180(k)}, {"wa", "4*" + s}});
                EXPECT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteA], 3 * L));
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteB], 6 * L));
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteC], 3 * L));
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelC], eps / 2));
            }
            {
                // alpha = 180° - eps, beta = gamma = eps/2: b = c = 3s,
                // a = 6s and wb = 4s.
                TDreiecksMethoden d;
                const TDreiecksAufgabe a =
                    dreiecksAufgabe(d, {{"c", "3*" + s}, {"alpha", knappUnter180(k)}, {"wb", "4*" + s}});
                EXPECT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                EXPECT_FALSE(d.zweiteLoesung);
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelB], eps / 2, 1e-12L));
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelC], eps / 2, 1e-12L));
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteB], 3 * L, 1e-12L));
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteA], 6 * L, 1e-12L));
            }
            {
                // alpha = 180° - eps, hb = 10^(-k-2)*wb: the angle at the
                // foot of wb is klein, beta = 2*(eps - klein), and
                // c = hb/sin(alpha).
                TDreiecksMethoden d;
                const TDreiecksAufgabe a =
                    dreiecksAufgabe(d, {{"alpha", knappUnter180(k)}, {"hb", kurz}, {"wb", s}});
                EXPECT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                EXPECT_FALSE(d.zweiteLoesung);
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelB], 2 * (eps - klein), 1e-12L));
                EXPECT_TRUE(relativNahe(d.ziel[G::seiteC],
                                        std::pow(10.0L, -k - 2) * L / std::sin(eps * gradInBogen), 1e-12L));
            }
            {
                // beta = 180° - eps, wb = 10^(-k-2)*a: gamma is klein to
                // far beyond the digits compared, alpha the rest of eps.
                TDreiecksMethoden d;
                const TDreiecksAufgabe a =
                    dreiecksAufgabe(d, {{"a", s}, {"beta", knappUnter180(k)}, {"wb", kurz}});
                EXPECT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelC], klein, 1e-12L));
                EXPECT_TRUE(relativNahe(d.ziel[G::winkelA], eps - klein, 1e-12L));
            }
        }
}

// Two sides and the perimeter: the third side is the exact difference,
// rounded once, and the verdicts on the three sides are taken on it.
TEST(GetippteWerte, TheThirdSideFromThePerimeterIsExact)
{
    for (const Groesse& g : groessen) {
        const std::string s = g.text;
        SCOPED_TRACE(s);
        {
            // U = 2s + 2*10^(-25)*s leaves c = 2*10^(-25)*s, a needle, not
            // nothing; gamma = 2*10^(-25) rad in degrees.
            TDreiecksMethoden d;
            const TDreiecksAufgabe a = dreiecksAufgabe(
                d, {{"a", s}, {"b", s}, {"U", "2*" + s + "+2E-25*" + s}});
            ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
            EXPECT_TRUE(relativNahe(d.ziel[G::seiteC], 2e-25L * g.wert));
            EXPECT_TRUE(relativNahe(d.ziel[G::winkelC], 1.145915590261646417535963e-23L));
            EXPECT_TRUE(relativNahe(d.ziel[G::hoeheC], g.wert));
        }
        {
            // 0,3; 0,4 and 1,2 leave 0,5: a right angle.
            TDreiecksMethoden d;
            const TDreiecksAufgabe a =
                dreiecksAufgabe(d, {{"a", "0,3*" + s}, {"b", "0,4*" + s}, {"U", "1,2*" + s}});
            ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
            EXPECT_TRUE(enthaelt(a.loesungsweg, "Umkehrung des Satzes von Pythagoras gamma=90°"));
            EXPECT_EQ(d.ziel[G::winkelC], 90);
        }
        {
            // 0,1; 0,1 and 0,3 leave 0,1: equilateral.
            TDreiecksMethoden d;
            const TDreiecksAufgabe a =
                dreiecksAufgabe(d, {{"a", "0,1*" + s}, {"b", "0,1*" + s}, {"U", "0,3*" + s}});
            ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
            EXPECT_TRUE(enthaelt(a.loesungsweg, "gleichseitig"));
        }
    }
    {
        // 25 digits: 12,000000000000000000000001 - 3,000000000000000000000001
        // - 4 = 5, but 3,000000000000000000000001^2 + 4^2 is not 5^2.
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(
            d, {{"a", "3,000000000000000000000001"}, {"b", "4"}, {"U", "12,000000000000000000000001"}});
        ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
        EXPECT_FALSE(enthaelt(a.loesungsweg, "Pythagoras"));
        EXPECT_TRUE(relativNahe(d.ziel[G::seiteC], 5));
    }
    {
        // 1 - 2*0,3333333333333333333333333 = 0,3333333333333333333333334:
        // not equilateral.
        TDreiecksMethoden d;
        const TDreiecksAufgabe a = dreiecksAufgabe(
            d, {{"a", "0,3333333333333333333333333"}, {"b", "0,3333333333333333333333333"}, {"U", "1"}});
        ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
        EXPECT_FALSE(enthaelt(a.loesungsweg, "gleichseitig"));
    }
}

// The quadrilaterals read a typed angle by its exact value too: 180° less
// 10^(-20)° or 10^(-25)° makes a flat parallelogram and rhombus and a kite
// that is nearly, but not, a triangle.
TEST(GetippteWinkel, QuadrilateralsWithAnAngleJustBelow180)
{
    using V = TVierecksGroesse;
    for (const Groesse& g : groessen)
        for (int k : {20, 25}) {
            const std::string s = g.text;
            const long double L = g.wert;
            const long double eps = std::pow(10.0L, -k);
            const long double bogen = eps * gradInBogen;
            SCOPED_TRACE(s + ", 10^(-" + std::to_string(k) + ")");
            {
                TVierecksMethoden m;
                const viereckTest::TVierecksLauf lauf = viereckTest::rechnen(
                    m, TVierecksArt::parallelogramm, {{"a", s}, {"b", "2*" + s}, {"alpha", knappUnter180(k)}});
                ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
                const TVierecksGroessenArray& z = m.groessen();
                EXPECT_TRUE(relativNahe(z[V::flaecheViereck], 2 * L * L * bogen));
                EXPECT_TRUE(relativNahe(z[V::hoeheA], 2 * L * bogen));
                EXPECT_TRUE(relativNahe(z[V::hoeheB], L * bogen));
                EXPECT_TRUE(relativNahe(z[V::diagonaleE], L));
                EXPECT_TRUE(relativNahe(z[V::diagonaleF], 3 * L));
                // tan of the diagonals' angle: 2ab*sin(alpha)/(b^2 - a^2).
                EXPECT_TRUE(relativNahe(z[V::diagonalWinkel], 4 * eps / 3, 1e-12L));
            }
            {
                TVierecksMethoden m;
                const viereckTest::TVierecksLauf lauf =
                    viereckTest::rechnen(m, TVierecksArt::raute, {{"a", s}, {"alpha", knappUnter180(k)}});
                ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
                const TVierecksGroessenArray& z = m.groessen();
                EXPECT_TRUE(relativNahe(z[V::flaecheViereck], L * L * bogen));
                EXPECT_TRUE(relativNahe(z[V::diagonaleE], L * bogen));
                EXPECT_TRUE(relativNahe(z[V::diagonaleF], 2 * L));
                EXPECT_TRUE(relativNahe(z[V::radiusInkreisViereck], L * bogen / 2));
            }
            {
                // a = s, b = 2s: nearly the equilateral triangle BCD of side 2s.
                TVierecksMethoden m;
                const viereckTest::TVierecksLauf lauf = viereckTest::rechnen(
                    m, TVierecksArt::drachen, {{"a", s}, {"b", "2*" + s}, {"alpha", knappUnter180(k)}});
                ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
                const TVierecksGroessenArray& z = m.groessen();
                EXPECT_FALSE(enthaelt(lauf.memo, "entartet"));
                EXPECT_FALSE(enthaelt(lauf.weg, "entartet"));
                EXPECT_TRUE(relativNahe(z[V::flaecheViereck], std::sqrt(3.0L) * L * L, 1e-12L));
                EXPECT_TRUE(relativNahe(z[V::diagonaleF], 2 * L));
                EXPECT_TRUE(relativNahe(z[V::winkelB], 60, 1e-12L));
            }
        }
    {
        TVierecksMethoden m;
        const viereckTest::TVierecksLauf lauf =
            viereckTest::rechnen(m, TVierecksArt::parallelogramm, {{"a", "1"}, {"b", "2"}, {"alpha", "180"}});
        EXPECT_THAT(lauf.meldungen, testing::ElementsAre("Der Winkel muss kleiner als 180° sein (alpha)"));
    }
    {
        // The kite's angle sum on the typed values: alpha + 2*beta is 360°
        // exactly, though neither is 180 or 90 (both are in 80 bits).
        TVierecksMethoden m;
        const viereckTest::TVierecksLauf lauf = viereckTest::rechnen(
            m, TVierecksArt::drachen,
            {{"alpha", knappUnter180(25)}, {"beta", "90,00000000000000000000000005"}, {"A", "1"}});
        EXPECT_FALSE(lauf.geloest);
        EXPECT_THAT(lauf.meldungen, testing::ElementsAre("Die Winkelsumme 2*beta+alpha übersteigt 360°"));
    }
}

// The kite of a, b and A: beta is 90° only where A = a*b exactly. A typed
// 10^(-k) of itself below a*b leaves the ratio 1 in 80 bits, yet beta is
// 90° less sqrt(2*10^(-k)) rad or its supplement: two kites.
TEST(GetippteWerte, AKiteAreaJustBelowTheProductOfItsSidesLeavesTwoKites)
{
    using V = TVierecksGroesse;
    for (const Groesse& g : groessen)
        for (int k : {20, 25}) {
            const std::string s = g.text;
            SCOPED_TRACE(s + ", 10^(-" + std::to_string(k) + ")");
            const long double abstand = std::sqrt(2 * std::pow(10.0L, -k)) / gradInBogen;
            TVierecksMethoden m;
            const viereckTest::TVierecksLauf lauf = viereckTest::rechnen(
                m, TVierecksArt::drachen,
                {{"a", s}, {"b", "2*" + s}, {"A", "2*" + s + "*" + s + "-2E-" + std::to_string(k) + "*" + s + "*" + s}});
            ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
            EXPECT_TRUE(enthaelt(lauf.weg, "Eine 2. Lösung ist beta=")) << testing::PrintToString(lauf.weg);
            const long double beta = m.groessen()[V::winkelB];
            EXPECT_TRUE(relativNahe(std::fabs(90 - beta), abstand, 1e-6L)) << static_cast<double>(beta);
        }
    {
        // A = a*b exactly: one kite with a right beta.
        TVierecksMethoden m;
        const viereckTest::TVierecksLauf lauf =
            viereckTest::rechnen(m, TVierecksArt::drachen, {{"a", "3"}, {"b", "4"}, {"A", "12"}});
        ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
        EXPECT_FALSE(enthaelt(lauf.weg, "Eine 2. Lösung ist beta="));
        EXPECT_EQ(m.groessen()[V::winkelB], 90);
    }
}

// A typed angle just below 90° is no right angle, though its 80-bit value
// is 90: no rectangle or square is taken, the figure is solved with the
// angle's exact cosine, and a right angle that the other givens demand
// contradicts it.
TEST(GetippteWinkel, AnAngleJustBelow90IsNoRightAngle)
{
    using V = TVierecksGroesse;
    const std::string knappUnter90[] = {"89,99999999999999999999", "90-1E-25"};
    for (const std::string& w : knappUnter90) {
        SCOPED_TRACE(w);
        const bool mit25 = w == knappUnter90[1];
        // cos(alpha) = sin(90° - alpha).
        const long double cosinus = std::sin((mit25 ? 1e-25L : 1e-20L) * gradInBogen);
        {
            TVierecksMethoden m;
            const viereckTest::TVierecksLauf lauf = viereckTest::rechnen(
                m, TVierecksArt::parallelogramm, {{"a", "1"}, {"b", "2"}, {"alpha", w}});
            ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
            EXPECT_FALSE(enthaelt(lauf.weg, "Rechteck")) << testing::PrintToString(lauf.weg);
            EXPECT_FALSE(enthaelt(lauf.memo, "Rechteck")) << testing::PrintToString(lauf.memo);
            EXPECT_FALSE(enthaelt(lauf.memo, "Umkreis")) << testing::PrintToString(lauf.memo);
        }
        {
            TVierecksMethoden m;
            const viereckTest::TVierecksLauf lauf =
                viereckTest::rechnen(m, TVierecksArt::raute, {{"a", "1"}, {"alpha", w}});
            ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
            EXPECT_FALSE(enthaelt(lauf.weg, "Quadrat")) << testing::PrintToString(lauf.weg);
            EXPECT_FALSE(enthaelt(lauf.memo, "Quadrat")) << testing::PrintToString(lauf.memo);
        }
        {
            // The kite with a right beta has a circumcircle; this one none.
            TVierecksMethoden m;
            const viereckTest::TVierecksLauf lauf = viereckTest::rechnen(
                m, TVierecksArt::drachen, {{"a", "1"}, {"b", "2"}, {"beta", w}});
            ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
            EXPECT_FALSE(enthaelt(lauf.memo, "Umkreis")) << testing::PrintToString(lauf.memo);
        }
        {
            // An isosceles trapezoid with a - c = 2 and legs that meet a at
            // just below 90°: b = 1/cos(alpha), ha = b*sin(alpha).
            TVierecksMethoden m;
            const viereckTest::TVierecksLauf lauf = viereckTest::rechnen(
                m, TVierecksArt::trapez, {{"a", "6"}, {"c", "4"}, {"alpha", w}});
            ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.meldungen) << testing::PrintToString(lauf.weg);
            const TVierecksGroessenArray& z = m.groessen();
            EXPECT_FALSE(enthaelt(lauf.weg, "Rechteck")) << testing::PrintToString(lauf.weg);
            EXPECT_TRUE(relativNahe(z[V::seiteB], 1 / cosinus, 1e-12L));
            EXPECT_TRUE(relativNahe(z[V::hoeheA], 1 / cosinus, 1e-12L));
            EXPECT_TRUE(relativNahe(z[V::flaecheViereck], 5 / cosinus, 1e-12L));
        }
        {
            // Equal diagonals make a rectangle, which this alpha is not.
            TVierecksMethoden m;
            const viereckTest::TVierecksLauf lauf = viereckTest::rechnen(
                m, TVierecksArt::parallelogramm, {{"e", "5"}, {"f", "5"}, {"alpha", w}});
            EXPECT_FALSE(lauf.geloest);
        }
    }
}

// Two equal sides and a base angle typed 10^(-k)° below 90°, at every
// size: a thin isosceles triangle with gamma = 2*10^(-k)° and
// c = 2a*cos(alpha); at 90° exactly none.
TEST(GetippteWinkel, ABaseAngleJustBelow90)
{
    for (const Groesse& g : groessen)
        for (int k : {20, 25}) {
            const std::string s = g.text;
            const std::string e = "1E-" + std::to_string(k);
            const long double eps = std::pow(10.0L, -k);
            SCOPED_TRACE(s + ", " + e);
            TDreiecksMethoden d;
            const TDreiecksAufgabe a = dreiecksAufgabe(d, {{"a", s}, {"b", s}, {"alpha", "90-" + e}});
            ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
            EXPECT_TRUE(relativNahe(d.ziel[G::winkelC], 2 * eps, 1e-12L));
            EXPECT_TRUE(relativNahe(d.ziel[G::seiteC], 2 * g.wert * std::sin(eps * gradInBogen), 1e-12L));
            TDreiecksMethoden r;
            EXPECT_FALSE(dreiecksAufgabe(r, {{"a", s}, {"b", s}, {"alpha", "90"}}).geloest);
        }
}

// gamma = 180° - 10^(-k)° with a side or height and a height, the
// inradius, the area or a median, at every size: the two other angles
// share the missing 10^(-k)°, which the angle sum gives from gamma's exact
// value.
TEST(GetippteWinkel, PairsBesideAnAngleJustBelow180)
{
    struct Fall {
        Zellen zellen;
        long double alpha;  // 0: only the sum of alpha and beta is checked
        long double c = 0;  // 0: not checked
    };
    for (const Groesse& g : groessen)
        for (int k : {20, 25}) {
            const std::string s = g.text;
            const long double L = g.wert;
            const long double eps = std::pow(10.0L, -k);
            const long double sinGamma = std::sin(eps * gradInBogen);
            // 10^(-k-n) as text and value.
            const auto p = [&](int n) { return "E-" + std::to_string(k + n); };
            const auto z = [&](int n) { return std::pow(10.0L, -k - n); };
            // alpha from sin(alpha) = hc/b with b = 1 or b = ha/sin(gamma).
            const long double ausHc = std::asin(z(3)) / gradInBogen;
            const long double ausHaHc = std::asin(1.2L * sinGamma / 3.5L) / gradInBogen;
            // alpha = beta: the median sc is the height, a*sin(alpha), and c = 2a.
            const long double ausSc = 2 * z(2) * L / std::sin(5 * z(1) * gradInBogen);
            // A = c^2*sin(alpha)*sin(beta)/(2*sin(gamma)).
            const long double ausA = L * std::sqrt(2 * z(2) * sinGamma /
                                                   (std::sin(4 * z(1) * gradInBogen) * std::sin(6 * z(1) * gradInBogen)));
            const Fall faelle[] = {
                {{{"a", s}, {"hc", "1" + p(3) + "*" + s}}, eps - ausHc},
                {{{"b", s}, {"hc", "1" + p(3) + "*" + s}}, ausHc},
                {{{"ha", "3,5" + p(2) + "*" + s}, {"hc", "1,2" + p(2) + "*" + s}}, ausHaHc},
                {{{"hb", "3,5" + p(2) + "*" + s}, {"hc", "1,2" + p(2) + "*" + s}}, eps - ausHaHc},
                {{{"a", s}, {"i", "1" + p(3) + "*" + s}}, 0},
                {{{"b", s}, {"i", "1" + p(3) + "*" + s}}, 0},
                {{{"alpha", "5" + p(1)}, {"sc", "1" + p(2) + "*" + s}}, 5 * z(1), ausSc},
                {{{"beta", "5" + p(1)}, {"sc", "1" + p(2) + "*" + s}}, 5 * z(1), ausSc},
                {{{"alpha", "4" + p(1)}, {"A", "1" + p(2) + "*" + s + "*" + s}}, 4 * z(1), ausA},
                {{{"beta", "4" + p(1)}, {"A", "1" + p(2) + "*" + s + "*" + s}}, 6 * z(1), ausA},
            };
            for (const Fall& f : faelle) {
                Zellen zellen = f.zellen;
                zellen["gamma"] = knappUnter180(k);
                SCOPED_TRACE(testing::PrintToString(zellen));
                TDreiecksMethoden d;
                const TDreiecksAufgabe a = dreiecksAufgabe(d, zellen);
                EXPECT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                if (!a.geloest)
                    continue;
                const auto& w = d.ziel;
                EXPECT_TRUE(relativNahe(w[G::winkelA] + w[G::winkelB], eps, 1e-12L));
                if (f.alpha > 0) {
                    EXPECT_TRUE(relativNahe(w[G::winkelA], f.alpha, 1e-12L));
                }
                if (f.c > 0) {
                    EXPECT_TRUE(relativNahe(w[G::seiteC], f.c, 1e-12L));
                }
            }
        }
}

// Two typed angles leave the third as their exact rest, and the triangle
// they make with any one length is computed from the three exact angles:
// the rest of 90° and 90° - 10^(-20)°, or of 100° and 80° - 10^(-20)°, is
// 10^(-20)° (0 in 80 bits, where the two long sides are equal and the law
// of sines, Kahan's forms and the cotangents of the area lose the little
// that makes the triangle); 10^(-20)° and 2*10^(-20)° leave an angle whose
// 80-bit value is 180. The references are the 40-digit values of the
// triangle with c = 1 (mpmath at 100 digits), typed times 10^(-9), 1 and
// 10^12; every quantity is met within a few units of the last place, for
// the two angles at each pair of vertices.
namespace {

struct ZweiWinkelFall {
    const char* alpha;
    const char* beta;
    // a, b, c, alpha, beta, gamma, ha, hb, hc, wa, wb, wc, sa, sb, sc, r,
    // i, A, U at c = 1.
    const char* werte[dreiecksGroessenAnzahl];
};

const ZweiWinkelFall zweiWinkelFaelle[] = {
    {"90", "89,99999999999999999999",
     {"5,729577951308232087679815481410517033241E+21", "5,729577951308232087679815481410517033241E+21",
      "1,0", "90,0",
      "89,99999999999999999999", "1,0E-20",
      "1,0", "1,0",
      "5,729577951308232087679815481410517033241E+21", "1,414213562373095048801441897379800391556",
      "1,414213562373095048801565310794749235063", "5,729577951308232087679815481410517033241E+21",
      "2,86478897565411604383990774070525851662E+21", "2,86478897565411604383990774070525851662E+21",
      "5,729577951308232087679815481410517033241E+21", "2,86478897565411604383990774070525851662E+21",
      "0,4999999999999999999999563667687001417606", "2,86478897565411604383990774070525851662E+21",
      "1,145915590261646417536063096282103406648E+22"}},
    {"100", "79,99999999999999999999",
     {"5,642532787936150480446410839698816763426E+21", "5,642532787936150480446237191521149833077E+21",
      "1,0", "100,0",
      "79,99999999999999999999", "1,0E-20",
      "0,9848077530122080593667127172651192534714", "0,9848077530122080593667430245895230136706",
      "5,556810036185110237372047840178397709048E+21", "1,285575219373078652645058983261743040697",
      "1,532088886237956070404625963682329487015", "5,642532787936150480446324015609983298251E+21",
      "2,821266393968075240223031771671741451364E+21", "2,821266393968075240223292243938241846887E+21",
      "5,642532787936150480446324015609983298251E+21", "2,86478897565411604383990774070525851662E+21",
      "0,4924038765061040296833203022323607085461", "2,778405018092555118686023920089198854524E+21",
      "1,12850655758723009608936480312199665965E+22"}},
    {"179,99999999999999999997", "1E-20",
     {"1,5", "0,5",
      "1,0", "179,99999999999999999997",
      "1,0E-20", "2,0E-20",
      "1,745329251994329576923690768488612713443E-22", "5,235987755982988730771072305465838140329E-22",
      "2,617993877991494365385536152732919070164E-22", "1,745329251994329576923690768488612713443E-22",
      "1,2", "0,75",
      "0,25", "1,25",
      "1,0", "1,43239448782705802191995387035262925831E+21",
      "8,726646259971647884618453842443063567214E-23", "1,308996938995747182692768076366459535082E-22",
      "3,0"}},
    {"1E-20", "2E-20",
     {"0,3333333333333333333333333333333333333333", "0,6666666666666666666666666666666666666667",
      "1,0", "1,0E-20",
      "2,0E-20", "179,99999999999999999997",
      "3,490658503988659153847381536977225426886E-22", "1,745329251994329576923690768488612713443E-22",
      "1,163552834662886384615793845659075142295E-22", "0,8",
      "0,5", "1,163552834662886384615793845659075142295E-22",
      "0,8333333333333333333333333333333333333333", "0,6666666666666666666666666666666666666667",
      "0,1666666666666666666666666666666666666667", "9,549296585513720146133025802350861722068E+20",
      "5,817764173314431923078969228295375711476E-23", "5,817764173314431923078969228295375711476E-23",
      "2,0"}},
    {"45", "45,00000000000000000001",
     {"0,7071067811865475244008443621048490392848", "0,7071067811865475244009677755197978827917",
      "1,0", "45,0",
      "45,00000000000000000001", "89,99999999999999999999",
      "0,7071067811865475244009677755197978827917", "0,7071067811865475244008443621048490392848",
      "0,5000000000000000000000872664625997164788", "0,7653668647301795434569982184193718053683",
      "0,765366864730179543456892302381208730971", "0,5000000000000000000000872664625997164788",
      "0,7905694150420948329997785782652118339923", "0,7905694150420948329996957900296635331487",
      "0,5000000000000000000000872664625997164788", "0,5",
      "0,2071067811865475244008699218599743340103", "0,2500000000000000000000436332312998582394",
      "2,414213562373095048801812137624646922077"}},
    {"35", "65",
     {"0,5824247774214423958222116593404189360247", "0,9202890455162927824150938431493734668911",
      "1,0", "35,0",
      "65,0", "80,0",
      "0,9063077870366499632425526567543169832677", "0,5735764363510460961080319128261578646204",
      "0,527856111140140870789654470759040962997", "0,9141282812044746627686038148714778142801",
      "0,6208346609778790469023095321077920133245", "0,5464768585472853290714363218883197712729",
      "0,9157845315957462847505735425945963036932", "0,6766655960316632322486751129414259309585",
      "0,5857262793539768796774979576888549338559", "0,5077133059428724926171088424959001754045",
      "0,2109134917073870182392653318570500551048", "0,2639280555700704353948272353795204814985",
      "2,502713822937735178237305502489792402916"}},
};

// The decimal text with a comma as a long double, rounded once.
long double alsZahl(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return std::strtold(text.c_str(), nullptr);
}

// The quantity q with its vertex moved on by r (A -> B -> C -> A); r, i, A
// and U stay.
G gedreht(int q, int r)
{
    return dreiecksGroesse(q >= 15 ? q : q - q % 3 + (q % 3 + r) % 3);
}

}  // namespace

TEST(GetippteWinkel, TwoTypedAnglesAndAnyLength)
{
    using Q = TDreiecksGroesse;
    static constexpr Q laengen[] = {Q::seiteA, Q::seiteB, Q::seiteC, Q::hoeheA, Q::hoeheB, Q::hoeheC,
                                    Q::winkelHalbierendeA, Q::winkelhalbierendeB, Q::winkelhalbierendeC,
                                    Q::seitenhalbierendeA, Q::seitenHalbierendeB, Q::seitenHalbierendeC,
                                    Q::radiusUmkreis, Q::radiusInkreis, Q::flaecheDreieck, Q::umfangDreieck};
    for (const ZweiWinkelFall& f : zweiWinkelFaelle)
        for (int r = 0; r < 3; ++r)
            for (const Groesse& g : groessen)
                for (Q gegeben : laengen) {
                    const int x = static_cast<int>(gegeben);
                    const bool flaeche = gegeben == Q::flaecheDreieck;
                    const std::string name = TDreiecksMethoden::groessenName(gedreht(x, r));
                    const std::string faktor = flaeche ? std::string(g.text) + "*" + g.text : g.text;
                    SCOPED_TRACE(std::string(f.alpha) + ", " + f.beta + ", " + name + " at " + g.text);
                    TDreiecksMethoden d;
                    const TDreiecksAufgabe a = dreiecksAufgabe(
                        d, {{TDreiecksMethoden::groessenName(gedreht(3, r)), f.alpha},
                            {TDreiecksMethoden::groessenName(gedreht(4, r)), f.beta},
                            {name, std::string(f.werte[x]) + "*" + faktor}});
                    ASSERT_TRUE(a.geloest) << testing::PrintToString(a.loesungsweg);
                    EXPECT_FALSE(d.zweiteLoesung);
                    for (int q = 0; q < dreiecksGroessenAnzahl; ++q) {
                        const bool winkel = q >= 3 && q < 6;
                        const long double soll = alsZahl(f.werte[q]) *
                                                 (winkel ? 1 : q == 17 ? g.wert * g.wert : g.wert);
                        SCOPED_TRACE(TDreiecksMethoden::groessenName(gedreht(q, r)));
                        EXPECT_TRUE(relativNahe(d.ziel[gedreht(q, r)], soll, 1e-18L));
                    }
                }
}

// The kite from two typed angles and a length, the third angle as the
// angle sum leaves it exactly: 10^(-20)° and 2*10^(-20)° leave a beta of
// 180° - 1,5*10^(-20)° (180 in 80 bits, where e = a + b and
// cos(gamma) - cos(alpha) is 0/0), 100° and 130° - 10^(-20)° a gamma of
// 2*10^(-20)°, 90° and 90° - 10^(-20)° a beta just above 90°, 10^(-20)°
// and 90° a gamma of 180° - 10^(-20)°; two angles of 180° - 2*10^(-20)°
// make a flat rhombus. The references are the
// 40-digit values of the kite with a = 1 (mpmath at 100 digits), typed
// times 10^(-9), 1 and 10^12; every value is met within a few units of
// the last place, for each pair of the three angles typed.
namespace {

struct DrachenFall {
    const char* winkel[3];  // alpha, beta, gamma
    // a, b, e, f, A, U at a = 1.
    const char* werte[6];
};

const DrachenFall drachenFaelle[] = {
    {{"179,99999999999999999998", "2E-20", "179,99999999999999999998"},
     {"1,0", "1,0",
      "3,490658503988659153847381536977225426886E-22", "2,0",
      "3,490658503988659153847381536977225426886E-22", "4,0"}},
    {{"1E-20", "179,999999999999999999985", "2E-20"},
     {"1,0", "0,5",
      "1,5", "1,745329251994329576923690768488612713443E-22",
      "1,308996938995747182692768076366459535082E-22", "3,0"}},
    {{"90", "90,000000000000000000005", "89,99999999999999999999"},
     {"1,0", "1,000000000000000000000087266462599716479",
      "1,414213562373095048801812137624646922077", "1,41421356237309504880168872420969807857",
      "1,000000000000000000000087266462599716479", "4,000000000000000000000174532925199432958"}},
    {{"60", "100", "100"},
     {"1,0", "0,6527036446661393022965667464613704079992",
      "1,285575219373078652645286819814526865815", "1,0",
      "0,6427876096865393263226434099072634329076", "3,305407289332278604593133492922740815998"}},
    {{"100", "129,99999999999999999999", "2E-20"},
     {"1,0", "4,389111351016689698107015014045135718024E+21",
      "4,38911135101668969810765780165482225735E+21", "1,532088886237956070404785301110833347872",
      "3,362254360676765388319203747103998788433E+21", "8,778222702033379396216030028090271436048E+21"}},
    {{"1E-20", "90", "179,99999999999999999999"},
     {"1,0", "8,726646259971647884618453842443063567214E-23",
      "1,0", "1,745329251994329576923690768488612713443E-22",
      "8,726646259971647884618453842443063567214E-23", "2,000000000000000000000174532925199432958"}},
};

}  // namespace

TEST(GetippteWinkel, AKiteFromTwoTypedAnglesAndALength)
{
    using V = TVierecksGroesse;
    static constexpr V laengen[] = {V::seiteA, V::seiteB, V::diagonaleE, V::diagonaleF,
                                    V::flaecheViereck, V::umfangViereck};
    static constexpr V winkel[] = {V::winkelA, V::winkelB, V::winkelC};
    const int paare[3][2] = {{0, 2}, {0, 1}, {1, 2}};
    for (const DrachenFall& f : drachenFaelle)
        for (const auto& paar : paare)
            for (const Groesse& g : groessen)
                for (std::size_t x = 0; x < 6; ++x) {
                    const bool flaeche = laengen[x] == V::flaecheViereck;
                    const std::string faktor = flaeche ? std::string(g.text) + "*" + g.text : g.text;
                    const std::string w1 = viereckTest::symbol(winkel[paar[0]]);
                    const std::string w2 = viereckTest::symbol(winkel[paar[1]]);
                    const std::string laenge = viereckTest::symbol(laengen[x]);
                    SCOPED_TRACE(w1 + " = " + f.winkel[paar[0]] + ", " + w2 + " = " + f.winkel[paar[1]] +
                                 ", " + laenge + " at " + g.text);
                    TVierecksMethoden m;
                    const auto lauf = viereckTest::rechnen(
                        m, TVierecksArt::drachen,
                        {{w1, f.winkel[paar[0]]}, {w2, f.winkel[paar[1]]}, {laenge, std::string(f.werte[x]) + "*" + faktor}});
                    ASSERT_TRUE(lauf.geloest) << testing::PrintToString(lauf.weg);
                    const TVierecksGroessenArray& z = m.groessen();
                    for (std::size_t q = 0; q < 6; ++q) {
                        SCOPED_TRACE(viereckTest::symbol(laengen[q]));
                        const long double faktorWert = laengen[q] == V::flaecheViereck ? g.wert * g.wert : g.wert;
                        EXPECT_TRUE(relativNahe(z[laengen[q]], alsZahl(f.werte[q]) * faktorWert, 1e-18L));
                    }
                    for (std::size_t k = 0; k < 3; ++k) {
                        SCOPED_TRACE(viereckTest::symbol(winkel[k]));
                        EXPECT_TRUE(relativNahe(z[winkel[k]], alsZahl(f.winkel[k]), 1e-18L));
                    }
                }
}

}  // namespace test_getippteWerteTest
