// The solvers with a bisector, and with a median or bisector and the
// perimeter: both triangles compared with an independent computation, and
// the key lines of the worked solution.

#include "planimetry/dreieckunit.h"

#include <cmath>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace test_dreieckunit_winkelhalbierendeTest {

namespace {

using namespace referenz;

TEST(DreiecksWinkelhalbierende, BothTrianglesAndTheirSteps)
{
    const TDreiecksGroessenArray R = ausSeiten(3, 4, 5);
    const TDreiecksGroessenArray S = ausSeiten(6, 5, 4);
    // The obtuse angle at the height's vertex: alpha of 6, 4, 3.
    const TDreiecksGroessenArray T = ausSeiten(6, 4, 3);
    const std::vector<Fall> faelle = {
        // The median to the given side: two roots, the mirror image second.
        {"a sa U", R, {R, ausSeiten(3, 5, 4)},
         {"Grundlage ist die Formel sa=sqrt(2*(c^2+b^2)-a^2)/2", "b wird ersetzt durch U-a-c",
          "p=a-U=-9 und q=0,5*U^2-U*a+0,25*a^2-sa^2=20", "b=U-a-c=4",
          "Es existiert eine 2. Lösung beim 1. Schritt: c=4 und folglich b=5"}},
        {"b sa U", R, {R},
         {"p=2*(U-b)=16 und q=b^2-U^2+2*U*b-4*sa^2=-105",
          "Es kommt nur die positive Lösung in Betracht, also c=5", "a=U-b-c=3"}},
        {"c wc U", R, {R, ausSeiten(4, 3, 5)},
         {"Grundlage ist die Formel wc=1/(b+a)*sqrt(b*a*(c+b+a)*(-c+b+a))",
          "Die Gleichung wird quadriert und man erhält:",
          "wc^2=1/(U-c)^2*b*(U-c-b)*U*(U-2*c)"}},
        {"a wb U", S, {S}, {"Die Klammern werden aufgelöst und die Terme sortiert"}},
        {"a b wc", werte({{"a", 3}, {"b", 4}, {"wc", 24 * std::cos(bogen(45)) / 7}}), {R},
         {"Grundlage ist die Formel wc=1/(a+b)*sqrt(a*b*(c+a+b)*(-c+a+b))",
          "Die Auflösung nach c ergibt: ", "c=sqrt((a+b)^2-(a+b)^2*wc^2/(a*b))=5"}},
        {"alpha beta wa", S, {S},
         {"Anwendung des Sinussatzes in dem Teildreieck aus wa, beta und c:",
          "c=sin(180°-beta-alpha/2)*wa/sin(beta)=4"}},
        {"a beta wb", S, {S}, {"Anwendung des Cosinussatzes im Teildreieck aus wb, a und einem "
                               "Teilstück von b"}},
        {"alpha hb wa", S, {S}, {"Anwendung des Cosinussatzes im Teildreieck aus wa, beta und c:"}},
        {"a hb wb", S, {S},
         {"Sollte hb außerhalb des Dreiecks liegen, so wäre gamma=" + num(180 - S[G::winkelC]) + "°",
          "Wegen des Winkelsummensatzes kommt nur in Betracht:"}},
        // The bisector from the other end: the angle at the height's vertex
        // is obtuse, which the arcsin alone does not show.
        {"b ha wc", T, {T},
         {"2. Möglichkeit: gamma=" + num(180 - T[G::winkelC]) + "°",
          "Da wc^2>b^2+p^2, ist alpha stumpf: alpha=180°-" + num(180 - T[G::winkelA]) + "°=" +
              num(T[G::winkelA]) + "°"}},
        // Height equal to the bisector: the isosceles solver.
        {"b ha wa", werte({{"b", 5}, {"ha", 4}, {"wa", 4}}), {ausSeiten(6, 5, 5)},
         {"Es handelt sich um ein gleichschenkliges Dreieck mit der Basis a und der Basishöhe ha=4"}},
        // No triangle.
        {"a b wc", werte({{"a", 2}, {"b", 2}, {"wc", 2}}), {}, {"wc muss kleiner als 2 sein"},
         {"1. Schritt:"}},
        {"beta ha wa", werte({{"beta", 50}, {"ha", 3}, {"wa", 2}}), {},
         {"wa muss mindestens so groß wie ha sein"}, {"1. Schritt:"}},
        {"b ha wa", werte({{"b", 5}, {"ha", 3}, {"wa", 2}}), {},
         {"wa muss mindestens so groß wie ha sein"}, {"1. Schritt:"}},
        // The quadratic terms cancel (wb^2 = 2*U*a): a linear equation,
        // whose root leaves no room for c.
        {"a wb U", werte({{"a", 3}, {"wb", std::sqrt(72.0L)}, {"U", 12}}), {},
         {"Die quadratischen Terme ergänzen sich zu 0 - man erhält eine lineare Gleichung",
          "-648*b+6480=0", "Es folgt: b=10", "c=U-a-b=-1",
          "Die errechneten Seitenlängen sind keine Lösung, da c positiv sein muss"}},
    };
    pruefe(faelle);
}

// The bisector from the height's vertex may meet the opposite side at two
// points that both fit: b, ha and wa of the triangle 2, 3, 4 also belong
// to a wider triangle, which comes first; the triangle itself is the
// second one.
TEST(DreiecksWinkelhalbierende, SideHeightAndBisectorOfOneVertexGiveBothTriangles)
{
    const TDreiecksGroessenArray R = ausSeiten(2, 3, 4);
    const Lauf l = loese("b ha wa", R);
    ASSERT_TRUE(l.geloest);
    EXPECT_TRUE(l.meldungen.empty());
    ASSERT_TRUE(l.zweiteLoesung);
    EXPECT_TRUE(gleicheDreiecke(l.ziel2, R, 1e-9L));
    for (G q : {G::seiteB, G::hoeheA, G::winkelHalbierendeA})
        EXPECT_NEAR(static_cast<double>(l.ziel[q]), static_cast<double>(R[q]), 1e-9);
    EXPECT_GT(l.ziel[G::seiteA], 3 * R[G::seiteA]);
    EXPECT_NE(std::find(l.zeilen.begin(), l.zeilen.end(),
                        "Es existiert eine 2. Lösung mit gamma=" + num(R[G::winkelC]) +
                            "° und delta=" + num(180 - R[G::winkelC] - R[G::winkelA] / 2) + "°:"),
              l.zeilen.end());
}

// The partial triangle of a side, the bisector from its end and half of
// that end's angle has two sides and the angle between them: its angle at
// the side's other end is fixed, obtuse where the bisector is longer than
// the two others allow, and there is no second triangle.
TEST(DreiecksWinkelhalbierende, ASideTheAngleAtItsEndAndItsBisectorGiveOneTriangle)
{
    // gamma acute (a = 5, b = 4, c = 6: beta < gamma) and obtuse (7, 4, 5).
    const TDreiecksGroessenArray spitz = ausSeiten(5, 4, 6);
    const TDreiecksGroessenArray stumpf = ausSeiten(4, 4.5L, 7);
    const std::vector<Fall> faelle = {
        {"a beta wb", spitz, {spitz}, {}},
        {"a beta wb", stumpf, {stumpf}, {}},
        {"alpha hb wa", umbenannt(spitz, 1, 0, 2), {umbenannt(spitz, 1, 0, 2)}, {}},
        {"alpha hb wa", umbenannt(stumpf, 1, 2, 0), {umbenannt(stumpf, 1, 2, 0)}, {}},
    };
    pruefe(faelle);
}

// A bisector too short for the angle at its foot: the arcsin line, no
// triangle and no value that is not a number.
TEST(DreiecksWinkelhalbierende, ABisectorTooShortEndsWithTheArcsinLine)
{
    const Lauf l = loese("a beta wc", werte({{"a", 10}, {"beta", 60}, {"wc", 1}}));
    EXPECT_FALSE(l.geloest);
    EXPECT_TRUE(l.meldungen.empty());
    EXPECT_EQ(l.zeilen.back(),
              "Da sin(beta)*a/wc=8,660254>1, ist delta=arcsin(sin(beta)*a/wc) nicht definiert");
    for (long double w : l.ziel.werte)
        EXPECT_TRUE(std::isfinite(w));
}

}  // namespace

}  // namespace test_dreieckunit_winkelhalbierendeTest
