// The solvers with the circumradius: both triangles compared with an
// independent computation, the key lines of the worked solution, the
// triangle of the supplementary angle, and a side longer than the diameter.

#include "planimetry/dreieckunit.h"

#include <cmath>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace test_dreieckunit_umkreisTest {

namespace {

using namespace referenz;

const long double alpha0 = grad(std::asin(0.6L));  // 36,869898°

TEST(DreiecksUmkreisradius, BothTrianglesAndTheirSteps)
{
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    const std::vector<Fall> faelle = {
        {"alpha beta r", werte({{"r", 5}, {"alpha", 30}, {"beta", 60}}), {ausWinkeln(30, 60, 5)},
         {"a=2*sin(alpha)*r=5", "b=a*sin(beta)/sin(alpha)=8,660254",
          "c=a*sin(gamma)/sin(alpha)=10"}},
        // The second triangle is the one of the law of sines (beta obtuse);
        // the supplement of alpha leaves no room for beta.
        {"a b r", werte({{"r", 2.5L}, {"a", 3}, {"b", 4}}),
         {ausSeiten(3, 4, 5), ausWinkeln(alpha0, 90 + alpha0, 2.5L)},
         {"alpha=arcsin(a/(2*r))=36,869898°", "beta=arcsin(b*sin(alpha)/a)=53,130102°",
          "Es existiert eine 2. Lösung", "beta=180°-53,130102°=126,869898°"},
         {"alpha=143,130102°"}},
        // The supplement of alpha gives the second triangle, c = 1,4.
        {"a b r", werte({{"r", 2.5L}, {"a", 4}, {"b", 3}}),
         {ausSeiten(4, 3, 5), ausSeiten(4, 3, 1.4L)},
         {"alpha=arcsin(a/(2*r))=53,130102°", "Es existiert eine 2. Lösung beim 1. Schritt",
          "alpha=126,869898°", "c=sqrt(a^2+b^2-2*a*b*cos(gamma))=1,400000"}},
        {"a beta r", werte({{"r", 5}, {"a", 6}, {"beta", 50}}), {ausWinkeln(alpha0, 50, 5)},
         {"alpha=arcsin(a/(2*r))=36,869898°"},
         {"Es existiert eine 2. Lösung beim 1. Schritt"}},
        {"a beta r", werte({{"r", 5}, {"a", 6}, {"beta", 20}}),
         {ausWinkeln(alpha0, 20, 5), ausWinkeln(180 - alpha0, 20, 5)},
         {"alpha=arcsin(a/(2*r))=36,869898°", "Es existiert eine 2. Lösung beim 1. Schritt",
          "alpha=143,130102°"}},
        // The height on the side: the obtuse alpha gives the second triangle,
        // not the mirror image of the first.
        {"a ha r", werte({{"r", 5}, {"a", 6}, {"ha", 1}}),
         {ausSeiten(6, std::sqrt(2.0L), std::sqrt(50.0L)),
          ausSeiten(6, std::sqrt(10.0L), std::sqrt(10.0L))},
         {"alpha=arcsin(a/(2*r))=36,869898°", "Es existiert eine 2. Lösung beim 1. Schritt",
          "alpha=143,130102°"}},
        {"alpha hb r", R, {R}, {"a=2*sin(alpha)*r=6"}},
        // The median shorter than half the side: alpha is obtuse, which
        // the three sides found show.
        {"a sa r", werte({{"r", 5}, {"a", 6}, {"sa", 1}}),
         {ausSeiten(6, std::sqrt(10.0L), std::sqrt(10.0L))},
         {"alpha=arcsin(a/(2*r))=36,869898°", "alpha=arccos((b^2+c^2-a^2)/(2*b*c))=143,130102°"}},
        // No triangle.
        {"a sa r", werte({{"r", 4}, {"a", 10}, {"sa", 3}}), {},
         {"Der Umkreisradius muss mindestens 5 betragen"}, {"1. Schritt:"}},
        {"gamma sc r", werte({{"gamma", 90}, {"sc", 2}, {"r", 3}}), {},
         {"Da gamma=90°, muss gelten: sc=r - die Größen sind also nicht unabhängig voneinander"}},
    };
    pruefe(faelle);
}

// A side longer than the diameter has no opposite angle: the line of the
// arcsin, no triangle, and no value that is not a number.
TEST(DreiecksUmkreisradius, ASideLongerThanTheDiameterEndsWithTheArcsinLine)
{
    const std::string zuLang = "Da a/(2*r)=1,500000>1, ist alpha=arcsin(a/(2*r)) nicht definiert";
    struct Zeile {
        const char* kombination;
        TDreiecksGroessenArray gegeben;
        std::string grund;
    };
    const std::vector<Zeile> zeilen = {
        {"a b r", werte({{"a", 6}, {"b", 4}, {"r", 2}}), zuLang},
        {"a beta r", werte({{"a", 6}, {"beta", 40}, {"r", 2}}), zuLang},
        {"a ha r", werte({{"a", 6}, {"ha", 1}, {"r", 2}}), zuLang},
        {"a hb r", werte({{"a", 6}, {"hb", 1}, {"r", 2}}), zuLang},
        {"a r A", werte({{"a", 6}, {"r", 2}, {"A", 3}}), zuLang},
        {"ha r A", werte({{"ha", 1}, {"r", 2}, {"A", 3}}), zuLang},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.kombination);
        const Lauf l = loese(z.kombination, z.gegeben);
        EXPECT_FALSE(l.geloest);
        EXPECT_TRUE(l.meldungen.empty());
        EXPECT_EQ(l.zeilen.back(), z.grund);
        for (long double w : l.ziel.werte)
            EXPECT_TRUE(std::isfinite(w));
    }
}

}  // namespace

}  // namespace test_dreieckunit_umkreisTest
