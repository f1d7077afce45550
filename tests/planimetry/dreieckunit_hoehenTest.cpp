// The solvers from sides and heights, and from angles and heights: given
// three quantities, both triangles compared with an independent
// computation, and the key lines of the worked solution.

#include "planimetry/dreieckunit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace test_dreieckunit_hoehenTest {

namespace {

using namespace referenz;

// Part of c for a=5, b=4, hc=3: the foot of the height cuts off sqrt(25-9)=4 on the side of a and
// sqrt(16-9)=sqrt(7) on the side of b. The foot may lie inside or outside c, so c is 4+sqrt(7) or
// 4-sqrt(7).
const long double wurzel7 = std::sqrt(7.0L);

// A row holds the combination, the given values, the expected triangles, lines the worked solution
// must contain and, optionally, lines it must not contain. An empty triangle list means that the
// given values admit no triangle; the expected line is then the reason reported.
TEST(DreiecksSeitenHoehen, BothTrianglesAndTheirSteps)
{
    // Scalene and acute (the largest angle is about 82.8°), so an arcsine yields the angle of R
    // itself and its obtuse supplement leads to a different triangle or to none. R supplies both
    // the given values and the expected result.
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    // The sides are proportional to the reciprocal heights 1/3, 1/3, 1/2.
    const long double k = 3 / ausSeiten(1 / 3.0L, 1 / 3.0L, 1 / 2.0L)[G::hoeheA];
    // For a, hb, hc the sines give gamma=41.41° and beta=55.77°. Only beta may be replaced by its
    // supplement, 124.23°, which leaves alpha=beta-gamma=14.36°; an obtuse gamma would make alpha
    // negative. The last argument of ausWinkeln is the circumradius, here a/(2*sin(alpha)). Three
    // heights fix one triangle: 3, 3, 2 give the auxiliary sides 2, 2, 3, whose height on a is
    // 1.984313, and scaling by 3/1.984313 restores ha=3.
    const std::vector<Fall> faelle = {
        {"a b hc", werte({{"a", 5}, {"b", 4}, {"hc", 3}}),
         {ausSeiten(5, 4, 4 + wurzel7), ausSeiten(5, 4, 4 - wurzel7)},
         {"p=sqrt(a^2-hc^2)=4", "q=sqrt(b^2-hc^2)=2,645751", "c=p+q=6,645751",
          "Es existiert eine 2. Lösung beim 1. und 2. Schritt", "c=p-q=1,354249"}},
        // p = q: one triangle.
        {"a b hc", werte({{"a", 5}, {"b", 5}, {"hc", 3}}), {ausSeiten(5, 5, 8)}, {"c=p+q=8"}},
        // The height as long as a side: q = 0, no second copy of the triangle.
        {"a b hc", werte({{"a", 5}, {"b", 3}, {"hc", 3}}), {ausSeiten(5, 3, 4)}, {"c=p+q=4"}},
        {"a b ha", werte({{"a", 6}, {"b", 5}, {"ha", 4}}),
         {ausSeiten(6, 5, 5), ausSeiten(6, 5, std::sqrt(97.0L))},
         {"gamma=arcsin(ha/b)=53,130102°", "Es existiert eine 2. Lösung beim 1. Schritt",
          "gamma=126,869898°"}},
        // ha = b: gamma is a right angle.
        {"a b ha", werte({{"a", 6}, {"b", 4}, {"ha", 4}}), {ausSeiten(6, 4, std::sqrt(52.0L))},
         {"gamma=arcsin(ha/b)=90°"}},
        {"a hb hc", R,
         {R, ausWinkeln(180 - R[G::winkelC] - (180 - R[G::winkelB]), 180 - R[G::winkelB],
                        6 / (2 * std::sin(bogen(R[G::winkelB] - R[G::winkelC]))))},
         {"Es existiert eine 2. Lösung beim 2. Schritt",
          "beta=" + num(180 - R[G::winkelB]) + "°"}},
        {"a ha hb", R, {R, ausSWS(6, 5, 180 - R[G::winkelC])},
         {"b=a*ha/hb=5 (Verwendung der Flächeninhaltsformel)",
          "Es existiert eine 2. Lösung beim 1. Schritt"}},
        {"ha hb hc", R, {R},
         {"Vorüberlegung", "Berechnung des Hilfsdreiecks:",
          "Nun können die restlichen Größen des gesuchten Dreiecks bestimmt werden"},
         {"Die Probe zeigt, dass die gegebene Bedingung (ha) nicht erfüllt ist"}},
        {"ha hb hc", werte({{"ha", 3}, {"hb", 3}, {"hc", 2}}),
         {ausSeiten(k / 3, k / 3, k / 2)},
         {"Es wird zunächst ein Hilfsdreieck mit a=hc=2 und b=ha*hc/hb=2 und c=ha=3 betrachtet.",
          "Ähnlichkeitsfaktor=3/1,984313=1,511858", "Seite c des gesuchten Dreiecks: 3*1,511858=4,535574"}},
        // No triangle.
        {"a b hc", werte({{"a", 2}, {"b", 5}, {"hc", 3}}), {},
         {"hc darf nicht größer als die kürzere der beiden Seiten sein"}},
        {"ha hb hc", werte({{"ha", 1}, {"hb", 1}, {"hc", 0.4L}}), {},
         {"Von den drei Produkten ab,ac,bc muss jedes kleiner als die Summe der beiden anderen "
          "sein"}},
        {"a b ha", werte({{"a", 3}, {"b", 2}, {"ha", 3}}), {},
         {"Da ha/b=1,500000>1, ist gamma=arcsin(ha/b) nicht definiert"}},
    };
    pruefe(faelle);
}

// Angles bring a second solution in two ways: an arcsine that may also be obtuse, as long as the
// angle sum stays below 180°, or two sides that can be exchanged. Rows with an empty line list
// check the triangle without pinning any step.
TEST(DreiecksWinkelHoehen, BothTrianglesAndTheirSteps)
{
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    // a = 4, alpha = 60, ha = 3: b*c = K and b^2 + c^2 = 16 + K.
    const long double K = 12 / std::sin(bogen(60));
    // b+c, from (b+c)^2 = b^2+c^2+2*b*c = 16+3*K, about 7.587.
    const long double summe = std::sqrt(16 + 3 * K);
    // The difference of b and c, from (b-c)^2 = 16-K, about 1.464. The root is real only while K
    // is at most a^2=16, that is for ha up to 2*sqrt(3)=3.464; the chosen ha=3 keeps within that.
    const long double differenz = std::sqrt(16 - K);
    // About 4.526 and 3.062. Exchanging b and c changes none of a, alpha and ha, so both orders
    // are expected as solutions.
    const long double gross = (summe + differenz) / 2, klein = (summe - differenz) / 2;
    // The acute gamma for a=5, hb=4, since sin(gamma)=hb/a=0.8. With beta=30 the obtuse 126.87°
    // fits too, leaving alpha=g-30=23.13°; with beta=70 the sum would be 196.87°, so one triangle
    // remains.
    const long double g = grad(std::asin(0.8L));  // 53.130102°
    const long double c30 = 4;                    // c = hb / sin(30°) with hb = 2
    // Sine rule for a=3, alpha=30: sin(gamma)=c*sin(alpha)/a=2/3, so gamma is 41.81° or 138.19°
    // and beta 108.19° or 11.81°. The circumradius is 3/(2*0.5)=3 in both triangles.
    const long double gammaSpitz = grad(std::asin(c30 * 0.5L / 3));
    // ausSWS takes a, b and the enclosed gamma, so the row with a, beta, ha computes with c in the
    // place of b and then swaps the two names through umbenannt. The failing rows sit on different
    // limits: hb=a makes gamma a right angle, which leaves no room for alpha=100°, while beta=140°
    // already exceeds the angle sum with the acute gamma of 53.13°.
    const std::vector<Fall> faelle = {
        {"a alpha ha", werte({{"a", 4}, {"alpha", 60}, {"ha", 3}}),
         {ausSeiten(4, klein, gross), ausSeiten(4, gross, klein)},
         {"Vorüberlegung:", "Es gilt: b*c*sin(alpha)=a*ha=12", "(Doppelter Flächeninhalt)",
          "Es folgt: b*c=12/sin(alpha)=13,856406 (*)", "bzw. a^2=b^2+c^2-13,856406",
          "b^2 kann ersetzt werden durch (13,856406/c)^2 - siehe (*)",
          "Nach Multiplikation der Gleichung mit c^2 und Einsetzen des Wertes für a ergibt "
          "sich eine biquadratische Gleichung",
          "Es existiert eine 2. Lösung beim 1. Schritt"}},
        {"a beta hb", werte({{"a", 5}, {"beta", 30}, {"hb", 4}}),
         {ausWinkeln(150 - g, 30, 5 / (2 * std::sin(bogen(150 - g)))),
          ausWinkeln(g - 30, 30, 5 / (2 * std::sin(bogen(g - 30))))},
         {"gamma=arcsin(hb/a)=53,130102°",
          "Es existiert eine 2. Lösung beim 1. Schritt: gamma=126,869898°"}},
        {"a beta hb", werte({{"a", 5}, {"beta", 70}, {"hb", 4}}),
         {ausWinkeln(110 - g, 70, 5 / (2 * std::sin(bogen(110 - g))))},
         {"Die 2. Lösung beim 1. Schritt: gamma=126,869898° kommt wegen des "
          "Winkelsummensatzes nicht in Betracht"}},
        {"a beta ha", werte({{"a", 5}, {"beta", 60}, {"ha", 3}}),
         {umbenannt(ausSWS(5, 3 / std::sin(bogen(60)), 60), 0, 2, 1)},
         {"c=ha/sin(beta)=3,464102"}},
        {"a alpha hb", werte({{"a", 3}, {"alpha", 30}, {"hb", 2}}),
         {ausWinkeln(30, 150 - gammaSpitz, 3), ausWinkeln(30, gammaSpitz - 30, 3)},
         {"c=hb/sin(alpha)=4", "Es existiert eine 2. Lösung"}},
        {"alpha beta hc", R, {R}, {}},
        {"beta gamma ha", R, {R}, {}},
        {"alpha ha hb", R, {R}, {}},
        {"gamma ha hb", R, {R}, {}},
        {"alpha hb hc", R, {R}, {}},
        // No triangle.
        {"a alpha hb", werte({{"a", 2}, {"alpha", 30}, {"hb", 3}}), {},
         {"hb darf nicht größer als a sein"}},
        {"a alpha hb", werte({{"a", 2}, {"alpha", 100}, {"hb", 2}}), {},
         {"alpha muss kleiner als 90° sein"}},
        {"a beta hb", werte({{"a", 5}, {"beta", 140}, {"hb", 4}}), {},
         {"Dies ist keine Lösung, da gamma+beta nicht kleiner als 180°"}},
        {"a beta hb", werte({{"a", 3}, {"beta", 40}, {"hb", 4}}), {},
         {"Da hb/a=1,333333>1, ist gamma=arcsin(hb/a) nicht definiert"}},
    };
    pruefe(faelle);
}

// Three heights: the factor of the similar triangles is the given height
// over the auxiliary one, both in the six-decimal form of the worked lines
// (the given value was written with all its 15 digits).
TEST(DreiecksSeitenHoehen, SimilarityFactorInOneNumberForm)
{
    TDreiecksMethoden d;
    // With ha=hb the auxiliary sides are 2.1E-9, 2.1E-9 and 3.14E-9, which satisfy the triangle
    // inequality, so the solver gets as far as the factor.
    const TDreiecksAufgabe a =
        dreiecksAufgabe(d, {{"ha", "3,14159265358979E-9"}, {"hb", "3,14159265358979E-9"}, {"hc", "2,1E-9"}});
    ASSERT_TRUE(a.geloest);
    // Searched by its prefix, because the auxiliary height and the quotient later in the line are
    // not fixed by this test.
    const auto zeile = std::find_if(a.loesungsweg.begin(), a.loesungsweg.end(),
                                    [](const std::string& z) { return z.starts_with("Ähnlichkeitsfaktor="); });
    // Must stop the test here, as the iterator is dereferenced next.
    ASSERT_NE(zeile, a.loesungsweg.end());
    // The slash directly after the power proves that the numerator was rounded to six decimals and
    // not written with its 15 digits.
    EXPECT_TRUE(zeile->starts_with("Ähnlichkeitsfaktor=3,141593*10^(-9)/")) << *zeile;
}

}  // namespace

}  // namespace test_dreieckunit_hoehenTest
