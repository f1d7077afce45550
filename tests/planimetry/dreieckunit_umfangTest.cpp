// The solvers with the perimeter: both triangles compared with an
// independent computation, and the key lines of the worked solution.

#include "planimetry/dreieckunit.h"

#include <cmath>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace test_dreieckunit_umfangTest {

namespace {

using namespace referenz;

TEST(DreiecksUmfang, WithTwoSidesOrAnglesBothTrianglesAndTheirSteps)
{
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    // The side c = 5 with the angle alpha at its end, renamed from the
    // reference's side a with the angle gamma.
    const TDreiecksGroessenArray S = ausSeiteWinkelUmfang(5, 36.87L, 12);
    const TDreiecksGroessenArray fastRechtwinklig = ausSeiten(S[G::seiteC], S[G::seiteB], S[G::seiteA]);
    const std::vector<Fall> faelle = {
        {"a b U", werte({{"a", 3}, {"b", 4}, {"U", 12}}), {ausSeiten(3, 4, 5)},
         {"", "1. Schritt:", "c=U-a-b=5"}},
        {"b c U", R, {R}, {"a=U-b-c=6"}},
        {"alpha beta U", R, {R},
         {"Anwendung des Winkelsummensatzes",
          "Anwendung der Formel r=U/(8*cos(alpha/2)*cos(beta/2)*cos(gamma/2))=" +
              num(R[G::radiusUmkreis])}},
        {"a beta U", werte({{"a", 3}, {"beta", 90}, {"U", 12}}), {ausSeiten(3, 5, 4)},
         {"Anwendung des Cosinussatzes: b^2=a^2+c^2-2*a*c*cos(beta)",
          "Ersetzen von c durch U-a-b und Subtraktion von b^2 auf beiden Seiten der Gleichung "
          "ergibt eine lineare Gleichung mit der Variablen b",
          "Es folgt: b=5"}},
        {"c alpha U", R, {R}, {}},
        // Near a right angle at C the perimeter, not the sine rule's choice
        // between an angle and its supplement, decides gamma: here it is
        // obtuse, and a + b + c is U.
        {"c alpha U", werte({{"c", 5}, {"alpha", 36.87L}, {"U", 12}}), {fastRechtwinklig},
         {"Es folgt: a=" + num(fastRechtwinklig[G::seiteA]),
          "b=U-c-a=" + num(fastRechtwinklig[G::seiteB])}},
        // The larger root of the equation for c comes first.
        {"a alpha U", R, {ausSeiten(6, 4, 5), R},
         {"Anwendung des Cosinussatzes: a^2=c^2+b^2-2*c*b*cos(alpha)",
          "Ersetzen von b durch U-a-c", "Es existiert eine 2. Lösung beim 1. Schritt: c=4"}},
        {"b beta U", R, {R, ausSeiten(4, 5, 6)}, {}},
    };
    pruefe(faelle);
}

TEST(DreiecksUmfang, WithAHeightTheAreaOrTheInradiusBothTrianglesAndTheirSteps)
{
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    const TDreiecksGroessenArray gespiegelt = ausSeiten(6, 4, 5);
    // The height fixes only the sine of gamma: the obtuse gamma gives a
    // second triangle with the same a and U.
    const TDreiecksGroessenArray stumpf = ausSeiteWinkelUmfang(6, 180 - R[G::winkelC], 15);
    const TDreiecksGroessenArray stumpfGegeben = ausSWS(6, 3, 120);
    const TDreiecksGroessenArray spitzDazu =
        ausSeiteWinkelUmfang(6, 60, stumpfGegeben[G::umfangDreieck]);
    const std::vector<Fall> faelle = {
        {"a hb U", R, {R, stumpf},
         {"gamma=arcsin(hb/a)=" + num(R[G::winkelC]) + "°", "Es folgt: c=4",
          "Der 1. Schritt lässt auch den stumpfen Winkel zu: gamma=180°-" + num(R[G::winkelC]) +
              "°=" + num(180 - R[G::winkelC]) + "°"}},
        {"a hb U", stumpfGegeben, {spitzDazu, stumpfGegeben}, {}},
        {"a A U", R, {gespiegelt, R},
         {"ha=2*A/a=" + num(R[G::hoeheA]), "Anwendung der Formel A=1/4*sqrt(U*(U-2*a)*(U-2*b)*(U-2*c))",
          "b wird durch U-a-c ersetzt und die Gleichung wird quadriert",
          "p=a-U=-9 und q=(U^2-2*a*U)/4+4*A^2/(U*(U-2*a))=20",
          "Es existiert eine 2. Lösung beim 2. Schritt: c=4"}},
        {"a ha U", R, {gespiegelt, R}, {"A=a*ha/2=" + num(R[G::flaecheDreieck])}},
        {"b A U", R, {R, ausSeiten(4, 5, 6)}, {}},
        {"a i U", R, {gespiegelt, R}, {"A=i*U/2=" + num(R[G::flaecheDreieck])}},
        {"alpha hb U", R, {R}, {"c=hb/sin(alpha)=4"}},
        {"gamma ha U", R, {R}, {}},
        // No triangle.
        {"a hb U", werte({{"a", 3}, {"hb", 4}, {"U", 10}}), {},
         {"Da hb/a=1,333333>1, ist gamma=arcsin(hb/a) nicht definiert"}},
        // The side from the height is half the perimeter or more.
        {"alpha hb U", werte({{"alpha", 30}, {"hb", 3}, {"U", 10}}), {},
         {"c=hb/sin(alpha)=6", "Der Umfang ist zu klein"}},
        {"a A U", werte({{"a", 3}, {"A", 20}, {"U", 10}}), {},
         {"Die quadratische Gleichung hat keine Lösung, da die Diskriminante negativ ist"}},
    };
    pruefe(faelle);
}

}  // namespace

}  // namespace test_dreieckunit_umfangTest
