// The solvers with the inradius or the area, and from an angle, a line from
// its vertex and the area: both triangles compared with an independent
// computation, and the key lines of the worked solution.

#include "planimetry/dreieckunit.h"

#include <cmath>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace test_dreieckunit_flaecheTest {

namespace {

using namespace referenz;

// Each Fall holds the combination, the given values, the expected triangles and lines that the
// worked solution has to contain. An empty list of triangles means that the givens admit none, and
// the lines then show the reason.
TEST(DreiecksInkreisFlaeche, BothTrianglesAndTheirSteps)
{
    // The sides 6, 5, 4 give three different angles, none of them right, with cos(gamma)=0.75. The
    // quantities a case needs are taken from this triangle, so it must be among the solutions.
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    const TDreiecksGroessenArray gespiegelt = ausSeiten(6, 4, 5);  // b and c exchanged
    // Supplementary angles have the same sine, so a, b, the area and hb stay the same while c
    // grows from 4 to sqrt(106). That makes this the second triangle for "a b A", "a hb A" and "ha
    // hb A".
    const TDreiecksGroessenArray stumpf = ausSWS(6, 5, 180 - R[G::winkelC]);
    // i = 1, a = 6, beta = 60: gamma/2 = arctan(1/q) with q = 6 - 1/tan(30°).
    const long double gamma = 2 * grad(std::atan(1 / (6 - std::sqrt(3.0L))));
    // An equilateral triangle with side s has the inradius s/(2*sqrt(3)); for i=1 this gives
    // s=3.464102.
    const long double s = 2 * std::sqrt(3.0L);
    // The number of triangles hangs on the arcsin. With a=3, b=4 and A=6 the height is ha=4, and
    // arcsin(4/4)=90° leaves one triangle; for R the quotient is below 1 and both angles count.
    // With a=2 and hb=3 it is 1.5, so there is none. For "a beta i", a=1 is shorter than the piece
    // p=1.732051 next to beta, which makes q negative.
    const std::vector<Fall> faelle = {
        {"a beta i", werte({{"i", 1}, {"a", 6}, {"beta", 60}}),
         {ausWinkeln(120 - gamma, 60, 6 / (2 * std::sin(bogen(120 - gamma))))},
         {"p=i/tan(beta/2)=1,732051 (Anwendung des Tangens in einem rechtwinkligen Teildreieck)",
          "q=a-p=4,267949", "gamma/2=arctan(i/q)=13,186785° (Anwendung des Tangens in einem "
          "rechtwinkligen Teildreieck)", "Also gamma=26,373571°"}},
        {"c alpha i", R, {R}, {}},
        {"alpha beta i", R, {R},
         {"p=i/tan(alpha/2)=" + num(R[G::radiusInkreis] / std::tan(bogen(R[G::winkelA] / 2))) +
          " (Anwendung des Tangens in einem rechtwinkligen Teildreieck)"}},
        {"alpha beta i", werte({{"i", 1}, {"alpha", 60}, {"beta", 60}}), {ausSeiten(s, s, s)},
         {"c=p+q=3,464102", "Das Dreieck ist gleichseitig mit den Seitenlängen s=3,464102"}},
        {"a b A", werte({{"A", 6}, {"a", 3}, {"b", 4}}), {ausSeiten(3, 4, 5)},
         {"ha=2*A/a=4", "gamma=arcsin(ha/b)=90°"}},
        {"a b A", R, {R, stumpf}, {"Es existiert eine 2. Lösung beim 2. Schritt"}},
        {"a alpha A", R, {gespiegelt, R}, {"Es existiert eine 2. Lösung beim 2. Schritt"}},
        {"b alpha A", R, {R}, {"hb=2*A/b=" + num(R[G::hoeheB])}},
        {"alpha beta A", R, {R}, {}},
        {"alpha beta A", werte({{"A", 4}, {"alpha", 45}, {"beta", 45}}),
         {ausSWS(std::sqrt(8.0L), std::sqrt(8.0L), 90)},
         {"Es gilt: c=p+q=hc/tan(alpha)+hc/tan(beta) - Anwendung des Tangens in zwei "
          "rechtwinkligen Dreiecken",
          "Auch gilt: c=2*A/hc - (Flächeninhaltsformel)", "Gleichsetzen und Auflösen nach hc liefert:",
          "hc=sqrt(2*A/(1/tan(alpha)+1/tan(beta)))=2", "b=hc/sin(alpha)=2,828427"}},
        {"a hb A", R, {R, stumpf}, {}},
        {"alpha hb A", R, {R}, {"b=2*A/hb=5"}},
        {"alpha ha A", R, {gespiegelt, R}, {"a=2*A/ha=6"}},
        {"ha hb A", R, {R, stumpf}, {}},
        // No triangle.
        {"a beta i", werte({{"i", 1}, {"a", 1}, {"beta", 60}}), {},
         {"q=a-p=-0,732051", "a muss größer als 1,732051 sein"}},
        {"a beta i", werte({{"i", 1}, {"a", 4}, {"beta", 150}}), {},
         {"Die Daten führen auf eine Winkelsumme größer als 180°"}},
        {"a hb A", werte({{"A", 10}, {"a", 2}, {"hb", 3}}), {},
         {"Da hb/a=1,500000>1, ist gamma=arcsin(hb/a) nicht definiert"}},
    };
    pruefe(faelle);
}

// Angle, line from its vertex and area belong to one vertex, so exchanging the two enclosing sides
// changes none of the givens. The second solution is therefore the mirror image, not an obtuse
// twin as with "a b A".
TEST(DreiecksLinieFlaeche, BothTrianglesAndTheirSteps)
{
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    const TDreiecksGroessenArray gespiegelt = ausSeiten(6, 4, 5);
    // For R the area gives b*c=20 and wa gives b+c=9, so c solves c^2-9*c+20=0 with the roots 5
    // and 4. The solver for wa finds c first, hence b=4, c=5 comes before R; the one for sa finds
    // b first, hence R comes first. With alpha=90° and A=2 the product and the sum are both 4, and
    // the two roots merge into c=2.
    const std::vector<Fall> faelle = {
        // The larger root of the quadratic equation for c comes first.
        {"alpha wa A", R, {gespiegelt, R},
         {"Die Flächeninhaltsformel A=b*c*sin(alpha)/2 wird nach b*c aufgelöst und die "
          "gegebenen Werte werden eingesetzt",
          "Ergebnis: b*c=20 (*)",
          "Die Formel wa=2*b*c*cos(alpha/2)/(b+c) wird nach b+c aufgelöst, die gegebenen Werte "
          "sowie der Wert für b*c eingesetzt",
          "Ergebnis: b+c=9 (**)",
          "Die Gleichung (*) wird nach b aufgelöst und der Term in (**) eingesetzt",
          "p=-2*q*cos(alpha/2)/wa=-9 und q=2*A/sin(alpha)=20",
          "Der Wert für b ergibt sich aus Gleichung (*): b=4",
          "", "Es existiert eine 2. Lösung beim 1. Schritt: c=4",
          "Die Lösung für b ergibt sich durch Einsetzen in die Gleichung (*) beim 1. Schritt",
          "b=5"}},
        // The larger root of the biquadratic equation for b comes first.
        {"alpha sa A", R, {R, gespiegelt},
         {"Die Formel sa=sqrt(b^2+c^2+2*b*c*cos(alpha))/2 wird quadriert, mit 4 multipliziert, "
          "die gegebenen Werte sowie der Wert für b*c eingesetzt",
          "c wird ersetzt durch 20/b - siehe (*)", "Die Gleichung wird mit b^2 multipliziert",
          "Der Wert für c ergibt sich aus Gleichung (*): c=4",
          "Es existiert eine 2. Lösung beim 1. Schritt: b=4",
          "Die Lösung für c ergibt sich durch Einsetzen in die Gleichung (*) beim 1. Schritt",
          "c=5"}},
        {"gamma wc A", R, {ausSeiten(5, 6, 4), R}, {}},
        // Two equal enclosing sides: one root, one triangle.
        {"alpha wa A", werte({{"alpha", 90}, {"wa", std::sqrt(2.0L)}, {"A", 2}}),
         {ausSeiten(std::sqrt(8.0L), 2, 2)},
         {"Die quadratische Gleichung hat nur die Lösung c=2"}},
        // A right angle: no term with the cosine.
        {"beta sb A", werte({{"beta", 90}, {"sb", 2.5L}, {"A", 6}}),
         {ausSeiten(4, 5, 3), ausSeiten(3, 5, 4)},
         {"Es folgt 25=a^2+c^2", "Es folgt 25*a^2=a^4+144*a^2"}},
    };
    pruefe(faelle);
}

}  // namespace

}  // namespace test_dreieckunit_flaecheTest
