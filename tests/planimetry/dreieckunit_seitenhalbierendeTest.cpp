// The solvers from medians with sides or angles: both triangles compared
// with an independent computation, and the key lines of the worked
// solution.

#include "planimetry/dreieckunit.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace test_dreieckunit_seitenhalbierendeTest {

namespace {

using namespace referenz;

// The triangle with the sides a and c and the angle beta between them.
TDreiecksGroessenArray ausAWinkelBC(long double a, long double beta, long double c)
{
    return ausSeiten(a, std::sqrt(a * a + c * c - 2 * a * c * std::cos(bogen(beta))), c);
}

TEST(DreiecksSeitenhalbierende, BothTrianglesAndTheirSteps)
{
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    const long double w3 = std::sqrt(3.0L);
    // a = 6, beta = 30, sc = 4: c^2 - 12*sqrt(3)*c + 80 = 0.
    const long double c1 = 6 * w3 + std::sqrt(28.0L), c2 = 6 * w3 - std::sqrt(28.0L);
    // a = 6, beta = 120, sb = 2,9: c^2 - 6*c + 2,36 = 0.
    const long double k1 = 3 + std::sqrt(6.64L), k2 = 3 - std::sqrt(6.64L);
    // alpha = 60, c = hb/sin(alpha), b/2 from the partial triangle A, B, M_b.
    const long double c60 = 3 / std::sin(bogen(60));
    const long double delta60 = grad(std::asin(3 / 3.5L));
    const long double b60 = 2 * 3.5L * std::sin(bogen(120 - delta60)) / std::sin(bogen(60));
    const TDreiecksGroessenArray T60 = ausSeiten(std::sqrt(b60 * b60 + c60 * c60 - b60 * c60), b60, c60);
    const std::vector<Fall> faelle = {
        {"a b sc", werte({{"a", 3}, {"b", 4}, {"sc", 2.5L}}), {ausSeiten(3, 4, 5)},
         {"Die Anwendung des Cosinussatzes in einem Teildreieck ergibt:",
          "a^2=sc^2+(c/2)^2-2*sc*c/2*cos(delta)", "c=sqrt(2*(a^2+b^2-2*sc^2))"}},
        {"a b sa", R, {R}, {"gamma=arccos(((a/2)^2+b^2-sa^2)/(a*b))=" + num(R[G::winkelC]) + "°"}},
        {"sa sb sc", ausSeiten(3, 4, 5), {ausSeiten(3, 4, 5)},
         {"Grundlage sind die drei Gleichungen (Beziehung von Stewart): ",
          "4*sa^2=2*(b^2+c^2)-a^2", "a=2*sqrt(2*sb^2+2*sc^2-sa^2)/3", "Es folgt a=3",
          "Rückeinsetzung liefert die anderen Werte:", "b=4 und c=5"}},
        // Equilateral: delta = 120°, the partial angles 30° each.
        {"a sb sc", werte({{"a", 2}, {"sb", w3}, {"sc", w3}}), {ausSeiten(2, 2, 2)},
         {"delta=arccos(((2/3*sc)^2+(2/3*sb)^2-a^2)/(8/9*sc*sb))=120°", "Ergebnis: c=2",
          "epsilon1=arccos((a^2+(2/3*sb)^2-(2/3*sc)^2)/(2*a*(2/3*sb)))=30°",
          "Es folgt als Addition der beiden Teilwinkel: beta=60°"}},
        {"b sa sc", R, {R}, {}},
        {"c sa sc", R, {R}, {"b=sqrt((2/3*sa)^2+(2/3*sc)^2-8/9*sa*sc*cos(180°-delta1))=5"}},
        {"a beta sc", werte({{"a", 6}, {"beta", 30}, {"sc", 4}}),
         {ausAWinkelBC(6, 30, c1), ausAWinkelBC(6, 30, c2)},
         {"sc^2=a^2+(c/2)^2-a*c*cos(beta)", "Es existiert eine 2. Lösung beim 1. Schritt",
          "c=" + num(c2)}},
        {"a beta sb", werte({{"a", 6}, {"beta", 120}, {"sb", 2.9L}}),
         {ausAWinkelBC(6, 120, k1), ausAWinkelBC(6, 120, k2)},
         {"Grundlage ist die Formel für die Seitenhalbierende: ",
          "sb=sqrt(a^2+c^2+2*a*c*cos(beta))/2",
          "Es existiert eine weitere Lösung beim 1. Schritt:"}},
        // Only one positive root.
        {"a gamma sa", R, {R},
         {"Grundlage ist die Formel sa=sqrt(2*(c^2+b^2)-a^2)/2",
          "Umformung und Einsetzen der gegebenen Werte ergibt: c^2=41-b^2 (*)",
          "Dieser Term wird in den Cosinussatz c^2=b^2+a^2-2*b*a*cos(gamma) eingesetzt und die "
          "Gleichung wird umgeformt",
          "p=-a*cos(gamma)=-4,500000 und q=0,25*a^2-sa^2=-2,500000", "c=4"}},
        // Mirror images: the two other sides exchanged.
        {"a alpha sa", R, {ausSeiten(6, 5, 4), ausSeiten(6, 4, 5)},
         {"Umformung und Einsetzen der gegebenen Werte ergibt: b^2+c^2=41",
          "Es existiert eine 2. Lösung beim 1. Schritt: b=4"}},
        // The angle sum once before the median, once in the completion.
        {"beta gamma sb", R, {R},
         {"Anwendung des Winkelsummensatzes", "Anwendung des Cosinussatzes im Teildreieck mit alpha:",
          "sb^2=c^2+(b/2)^2-2*c*b/2*cos(alpha)", "Anwendung des Sinussatzes:",
          "c/sin(gamma)=b/sin(beta)", "Es folgt b=5", "Anwendung des Winkelsummensatzes"}},
        {"alpha hb sc", R, {R}, {"c=hb/sin(alpha)=4"}},
        // A height and a median.
        {"alpha hb sa", R, {R}, {"c=hb/sin(alpha)=4"}},
        // alpha 60, hb 3, sb 3,5: epsilon' = delta - 60° < 0, one triangle.
        {"alpha hb sb", werte({{"alpha", 60}, {"hb", 3}, {"sb", 3.5L}}), {T60},
         {"c=hb/sin(alpha)=3,464102", "Anwendung des Sinussatzes im Teildreieck aus c, alpha und sb:",
          "Der zweite Wert kommt als Lösung nicht in Betracht"},
         {"Es existiert eine 2. Lösung für epsilon und somit für b:"}},
        // The height as long as the median: the isosceles solver.
        {"a hb sb", werte({{"a", 5}, {"hb", 4}, {"sb", 4}}), {ausSeiten(5, 6, 5)},
         {"Es handelt sich um ein gleichschenkliges Dreieck mit der Basis b und der Basishöhe hb=4"}},
        // No triangle.
        {"a b sc", werte({{"a", 3}, {"b", 4}, {"sc", 4}}), {},
         {"Da die Diskriminante den Wert -14 hat, gibt es keine Lösung",
          "sc muss kleiner als 3,535534 sein"}},
        {"a b sa", werte({{"a", 10}, {"b", 2}, {"sa", 1}}), {},
         {"a/2, b und sa bilden kein Dreieck - die Summe zweier Seiten muss größer als die "
          "dritte Seite sein"},
         {"1. Schritt:"}},
        {"a sb sc", werte({{"a", 10}, {"sb", 1}, {"sc", 1}}), {},
         {"a und die oberen Teile der beiden Seitenhalbierenden sb und sc bilden kein Dreieck"},
         {"1. Schritt:"}},
        {"a sa sb", werte({{"a", 10}, {"sa", 1}, {"sb", 1}}), {},
         {"a/2, der obere Teil der Seitenhalbierende sb und der untere Teil der "
          "Seitenhalbierende sa bilden kein Dreieck"},
         {"1. Schritt:"}},
        {"a hb sb", werte({{"a", 5}, {"hb", 4}, {"sb", 3}}), {},
         {"sb muss mindestens so groß wie hb sein"}, {"1. Schritt:"}},
        {"sa sb sc", werte({{"sa", 1}, {"sb", 1}, {"sc", 3}}), {},
         {"Die Rückeinsetzung ergibt eine nicht positive Wurzel, also gibt es keine Lösung"}},
        {"a alpha sa", werte({{"a", 6}, {"alpha", 90}, {"sa", 4}}), {},
         {"alpha=90°, daher sind sa und a/2 Radien im Thaleskreis und damit gleich groß - die "
          "Größen sind also nicht unabhängig voneinander"},
         {"1. Schritt:"}},
    };
    pruefe(faelle);
}

// The angle sum stands twice for two angles and a median.
TEST(DreiecksSeitenhalbierende, TwoAnglesAndAMedianWriteTheAngleSumTwice)
{
    const Lauf l = loese("alpha beta sc", ausSeiten(6, 5, 4));
    ASSERT_TRUE(l.geloest);
    EXPECT_EQ(std::count(l.zeilen.begin(), l.zeilen.end(), "Anwendung des Winkelsummensatzes"), 2);
}

// A side, a height on another side and a median: the angle of the sine
// definition is tried acute and obtuse; the triangle is among the
// solutions, and the worked solution names the obtuse attempt.
TEST(DreiecksSeitenhalbierende, ASideAHeightAndAMedianTryBothAnglesOfTheSine)
{
    const TDreiecksGroessenArray R = ausSeiten(6, 5, 4);
    struct Zeile {
        const char* kombination;
        std::vector<std::string> zeilen;
    };
    const std::vector<Zeile> zeilen = {
        {"a hb sb",
         {"gamma=arcsin(hb/a)=" + num(R[G::winkelC]) + "°",
          "Anwendung des Sinussatzes im Teildreieck aus a,gamma und sb:",
          "delta=arcsin(a*sin(gamma)/sb)"}},
        {"b ha sc",
         {"Grundlage ist die Formel für die Seitenhalbierende: ",
          "Es existiert eine 2. Lösung beim 1. Schritt: gamma=" + num(180 - R[G::winkelC]) + "°"}},
        {"a hb sa",
         {"Grundlage ist die Formel sa=sqrt(2*(c^2+b^2)-a^2)/2",
          "Es existiert eine 2. Lösung beim 1. Schritt: gamma=" + num(180 - R[G::winkelC]) + "°"}},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.kombination);
        const Lauf l = loese(z.kombination, R);
        ASSERT_TRUE(l.geloest);
        EXPECT_TRUE(gleicheDreiecke(l.ziel, R, 1e-9L) ||
                    (l.zweiteLoesung && gleicheDreiecke(l.ziel2, R, 1e-9L)));
        for (const std::string& zeile : z.zeilen)
            EXPECT_NE(std::find(l.zeilen.begin(), l.zeilen.end(), zeile), l.zeilen.end()) << zeile;
    }
}

}  // namespace

}  // namespace test_dreieckunit_seitenhalbierendeTest
