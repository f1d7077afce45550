// Verdicts on inexact data (roots, pi, thirds) that follow each value with
// the rounding it carries: figures of size 10^(-9), 1 and 10^12, placed at
// the origin and sqrt(2)*10^9 away from it. A figure that is exact in the
// real numbers (built from sqrt(2), pi, 1/3 by exact relations) is decided
// as exact; a miss of a relative 10^(-9) ... 10^(-17) of the data's size is
// decided as a miss. The cases under "beside the largest" have a coordinate
// far below the others that a rule measured against the vectors' lengths
// or positions took for rounding.

#include "space/vektorR3clss.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "raumTestHilfen.h"

namespace test_vektorR3clss_getrageneRundungTest {

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

const long double w2 = std::sqrt(2.0L);
const long double w3 = std::sqrt(3.0L);
const long double w5 = std::sqrt(5.0L);
const long double w7 = std::sqrt(7.0L);
const long double w11 = std::sqrt(11.0L);
constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double drittel = 1.0L / 3;

constexpr long double skalen[] = {1e-9L, 1, 1e12L};
const long double abstaende[] = {0, w2 * 1e9L};
// Relative misses: all lie beyond the rounding the rule allows the data
// (16 units of the last place per step, core/nullRegel.h); a relative
// 10^(-17) of a parameter along a line is within it.
constexpr long double fehlschlaege[] = {1e-9L, 1e-11L, 1e-13L, 1e-14L, 1e-15L, 1e-16L};

std::string zahl(long double x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%Lg", x);
    return text;
}

TVektorR3 plus(const TVektorR3& a, const TVektorR3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

TVektorR3 mal(long double k, const TVektorR3& a)
{
    return {k * a.x, k * a.y, k * a.z};
}

long double laenge(const TVektorR3& a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

TVektorR3 einheit(const TVektorR3& a)
{
    return mal(1 / laenge(a), a);
}

// A figure of size skala whose origin lies abstand away from 0.
struct Lage {
    long double skala;
    long double abstand;
    TVektorR3 ursprung() const { return mal(abstand, {1, drittel, -w3 / 2}); }
    TVektorR3 punkt(const TVektorR3& p) const { return plus(ursprung(), mal(skala, p)); }
    // The size of the data a relative miss is taken of: the length of the
    // figure's points.
    long double groesse() const { return laenge(punkt({drittel, w2, pi})); }
    std::string name() const
    {
        return "skala " + zahl(skala) + ", abstand " + zahl(abstand);
    }
};

template <typename F>
void jedeLage(F f)
{
    for (const long double skala : skalen)
        for (const long double abstand : abstaende) {
            const Lage lage{skala, abstand};
            SCOPED_TRACE(lage.name());
            f(lage);
        }
}

// The segment a b of the tests and a unit vector perpendicular to it (the
// data are roots, pi and thirds: no coordinate has an exact value).
const TVektorR3 a{drittel, w2, pi};
const TVektorR3 b{w3, -drittel, w5};
const TVektorR3 ab{w3 - drittel, -drittel - w2, w5 - pi};
const TVektorR3 senkrecht = einheit({0, ab.z, -ab.y});

}  // namespace

// A point between the ends (t = 3/5 of a b) lies on the segment and on the
// ray; moved off the line, past the end or before the start by a miss, it
// does not.
TEST(EuklidGeoR3GetrageneRundung, pointOnSegmentAndRay)
{
    jedeLage([](const Lage& l) {
        TEuklidGeoR3 geo(false);
        const TPunktePaarR3 strecke{l.punkt(a), l.punkt(b)};
        const TGeradeR3 strahl{l.punkt(a), mal(l.skala, ab)};
        const TVektorR3 mitte = l.punkt(plus(mal(0.4L, a), mal(0.6L, b)));
        EXPECT_EQ(geo.lagePunktStrecke(mitte, strecke), TPunktLage::liegtAuf);
        EXPECT_EQ(geo.lagePunktHalbgerade(mitte, strahl), TPunktLage::liegtAuf);
        for (const long double f : fehlschlaege) {
            SCOPED_TRACE("miss " + zahl(f));
            const long double weg = f * l.groesse();
            const TVektorR3 daneben = plus(mitte, mal(weg, senkrecht));
            EXPECT_EQ(geo.lagePunktStrecke(daneben, strecke), TPunktLage::liegtNichtAuf);
            EXPECT_EQ(geo.lagePunktHalbgerade(daneben, strahl), TPunktLage::liegtNichtAuf);
            // along the line: past the end, before the start
            const TVektorR3 dahinter = plus(l.punkt(b), mal(weg, einheit(ab)));
            const TVektorR3 davor = plus(l.punkt(a), mal(-weg, einheit(ab)));
            EXPECT_EQ(geo.lagePunktStrecke(dahinter, strecke), TPunktLage::liegtNichtAuf);
            EXPECT_EQ(geo.lagePunktHalbgerade(dahinter, strahl), TPunktLage::liegtAuf);
            EXPECT_EQ(geo.lagePunktStrecke(davor, strecke), TPunktLage::liegtNichtAuf);
            EXPECT_EQ(geo.lagePunktHalbgerade(davor, strahl), TPunktLage::liegtVor);
        }
    });
}

// The plane through o with the normal n (Hesse form): o plus a multiple of
// n x (1; 0; 0), which is exactly perpendicular to n, lies in it.
TEST(EuklidGeoR3GetrageneRundung, pointInPlaneInHesseForm)
{
    const TVektorR3 n{drittel, w2, pi};
    const TVektorR3 inEbene{0, pi, -w2};
    jedeLage([&](const Lage& l) {
        TEuklidGeoR3 geo(false);
        const TEbeneInHesseForm ebene{mal(w3, n), l.punkt(a)};
        const TVektorR3 p = l.punkt(plus(a, mal(w5, inEbene)));
        EXPECT_EQ(geo.lagePunktEbene(p, ebene), TPunktLage::liegtAuf);
        for (const long double f : fehlschlaege) {
            SCOPED_TRACE("miss " + zahl(f));
            EXPECT_EQ(geo.lagePunktEbene(plus(p, mal(f * l.groesse(), einheit(n))), ebene),
                      TPunktLage::liegtNichtAuf);
        }
    });
}

// The foot of the perpendicular from p exactly at the start of the segment
// is on it; a miss before the start is not, and the distance is then that
// to the end point. Not for the small segment far out: its direction is
// the difference of two positions whose rounding is of its own size.
TEST(EuklidGeoR3GetrageneRundung, footOfThePerpendicularAtTheStartOfASegment)
{
    const char* aufStrecke = "Da der Lotfußpunkt auf der Strecke liegt";
    const char* zumEnde = "gleich dem Abstand des Punktes P1 vom Streckenendpunkt P2";
    jedeLage([&](const Lage& l) {
        if (l.skala < 1 && l.abstand > 0)
            return;
        const TPunktePaarR3 strecke{l.punkt(a), l.punkt(b)};
        // p = a + 2*senkrecht: its foot is a (t = 0)
        const TVektorR3 lot = mal(2 * l.skala, senkrecht);
        const auto text = [&](const TVektorR3& p) {
            TEuklidGeoR3 geo(false);
            TPunktLage lage = TPunktLage::liegtAuf;
            long double abstand = 0;
            geo.abstandStrecke(p, strecke, lage, abstand);
            EXPECT_EQ(lage, TPunktLage::liegtNichtAuf);
            return zeilen(geo.geoListe);
        };
        EXPECT_THAT(text(plus(l.punkt(a), lot)), Contains(HasSubstr(aufStrecke)));
        for (const long double f : fehlschlaege) {
            SCOPED_TRACE("miss " + zahl(f));
            const TVektorR3 p = plus(plus(l.punkt(a), mal(-f * l.groesse(), einheit(ab))), lot);
            EXPECT_THAT(text(p), Contains(HasSubstr(zumEnde)));
        }
    });
}

// Two ends that are one point computed two ways make no segment (error 8);
// ends a miss apart do, and so do ends far out that differ in a coordinate
// far below the others.
TEST(EuklidGeoR3GetrageneRundung, segmentOfTwoEnds)
{
    jedeLage([](const Lage& l) {
        const TVektorR3 p = l.punkt(a);
        const TVektorR3 q = plus(mal(drittel, mal(3, l.ursprung())), mal(l.skala, a));
        {
            TEuklidGeoR3 geo(false);
            geo.seitenHalbierende({p, q}, l.punkt(b));
            EXPECT_FALSE(geo.errorText.empty());
        }
        for (const long double f : fehlschlaege) {
            SCOPED_TRACE("miss " + zahl(f));
            TEuklidGeoR3 geo(false);
            geo.seitenHalbierende({p, plus(p, mal(f * l.groesse(), einheit(ab)))}, l.punkt(b));
            EXPECT_EQ(geo.errorText, "");
        }
    });
    // beside the largest: 10^(-9) across a point sqrt(2)*10^9 out
    TEuklidGeoR3 geo(false);
    geo.seitenHalbierende({{w2 * 1e9L, 0, 0}, {w2 * 1e9L, w3 * 1e-9L, 0}}, {0, 0, 1});
    EXPECT_EQ(geo.errorText, "");
}

// The cross product of parallel vectors is the null vector, of vectors a
// miss apart it is not; three vectors of which one is a combination of the
// other two are dependent, a miss off their plane makes them independent.
TEST(EuklidGeoR3GetrageneRundung, crossAndTripleProduct)
{
    for (const long double skala : skalen) {
        SCOPED_TRACE(zahl(skala));
        TEuklidGeoR3 geo(false);
        const TVektorR3 v1 = mal(skala, a);
        const TVektorR3 v2 = mal(skala, b);
        const TVektorR3 parallel = mal(skala * w7, a);
        const TVektorR3 kombination{skala * (w5 * a.x + drittel * b.x), skala * (w5 * a.y + drittel * b.y),
                                    skala * (w5 * a.z + drittel * b.z)};
        const TVektorR3 null = geo.vektorProdukt(v1, parallel);
        EXPECT_EQ(null.x, 0);
        EXPECT_EQ(null.y, 0);
        EXPECT_EQ(null.z, 0);
        EXPECT_FALSE(geo.linearUnabhaengig(v1, v2, kombination));
        const TVektorR3 normale = einheit(geo.vektorProdukt(a, b));
        for (const long double f : fehlschlaege) {
            SCOPED_TRACE("miss " + zahl(f));
            const TVektorR3 schief = plus(parallel, mal(f * laenge(parallel), senkrecht));
            const TVektorR3 k = geo.vektorProdukt(v1, schief);
            EXPECT_GT(laenge(k), 0.5L * f * laenge(v1) * laenge(parallel));
            EXPECT_TRUE(geo.linearUnabhaengig(v1, v2, plus(kombination, mal(f * laenge(kombination), normale))));
        }
    }
    // beside the largest: a component and a volume far below the vectors'
    // lengths
    TEuklidGeoR3 geo(false);
    const TVektorR3 k = geo.vektorProdukt({w2, 0, 0}, {w3, w5 * 1e-19L, 0});
    EXPECT_NEAR(static_cast<double>(k.z / (w2 * w5 * 1e-19L)), 1, 1e-15);
    EXPECT_TRUE(geo.linearUnabhaengig({w2, 0, 0}, {0, w3, 0}, {w7, w11, w5 * 1e-18L}));
}

// A sphere ax^2 + ay^2 + az^2 + bx + cy + dz = e with a = sqrt(3), built from
// its centre m and r^2 = rho*|m|^2: rho = 0 (one point) and rho < 0 give
// no sphere, rho > 0 a sphere of that radius.
TEST(EuklidGeoR3GetrageneRundung, sphereFromItsEquation)
{
    jedeLage([](const Lage& l) {
        const TVektorR3 m = l.punkt(a);
        const long double mm = m.x * m.x + m.y * m.y + m.z * m.z;
        const auto kugel = [&](long double rho) {
            TEuklidGeoR3 geo(false);
            const TKugel k = geo.kugelInKoordinatenToKugel(
                {w3, -2 * w3 * m.x, -2 * w3 * m.y, -2 * w3 * m.z, w3 * mm * (rho - 1)});
            return std::make_pair(geo.errorText.empty(), k.radius);
        };
        EXPECT_FALSE(kugel(0).first);
        for (const long double f : fehlschlaege) {
            SCOPED_TRACE("miss " + zahl(f));
            const auto [gueltig, radius] = kugel(f * 100);
            EXPECT_TRUE(gueltig);
            EXPECT_NEAR(static_cast<double>(radius / std::sqrt(f * 100 * mm)), 1, 1e-2);
            EXPECT_FALSE(kugel(-f * 100).first);
        }
    });
}

// A right cone of half opening angle 45 degrees (height = radius = sqrt(2)
// times the scale) and a plane parallel to a generator: a parabola; the
// plane tilted by a miss is none. Far out only the large cone: the axis of a
// small one far out is the difference of two positions whose rounding
// is of its own size, and no tilt of it can be decided.
TEST(EuklidGeoR3GetrageneRundung, parabolaOfAConeAndAPlaneParallelToAGenerator)
{
    for (const Lage& l : {Lage{1e-9L, 0}, Lage{1, 0}, Lage{1e12L, 0}, Lage{1e12L, w2 * 1e9L}}) {
        SCOPED_TRACE(l.name());
        const long double r = w2 * l.skala;
        const TVektorR3 m = l.ursprung();
        const TKegel kegel{{{m, {w3, 0, 0}, {0, w5, 0}}, m, r}, plus(m, {0, 0, r})};
        const auto schnitt = [&](long double kippung) {
            TEuklidGeoR3 geo(false);
            const TEbeneR3 ebene{plus(m, {r / 2, 0, 0}), {0, w7, 0}, {-w3, 0, w3 * (1 + kippung)}};
            long double neigung = 0, oeffnung = 0;
            TKegelschnitt zusatz = TKegelschnitt::keinSchnitt;
            bool schneidetKreis = false;
            TPunktePaarR3 paar;
            return geo.schnittKegelEbene(kegel, ebene, neigung, oeffnung, zusatz, schneidetKreis, paar);
        };
        EXPECT_EQ(schnitt(0), TKegelschnitt::parabelSchnitt);
        for (const long double f : fehlschlaege) {
            SCOPED_TRACE("miss " + zahl(f));
            EXPECT_EQ(schnitt(f), TKegelschnitt::hyperbelSchnitt);
            EXPECT_EQ(schnitt(-f), TKegelschnitt::ellipsenBogenSchnitt);
        }
    }
}

}  // namespace test_vektorR3clss_getrageneRundungTest
