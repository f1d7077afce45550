// The isosceles cases: two given lines of one vertex (or two medians) that
// are equal make the triangle isosceles and are solved; unequal ones get
// the condition under which a method exists.

#include "planimetry/dreieckunit.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "dreiecksReferenz.h"

namespace test_dreieckunit_gleichschenkligTest {

namespace {

using namespace referenz;

TEST(DreiecksGleichschenklig, TheSolversAndTheirSteps)
{
    const long double w3 = std::sqrt(3.0L);
    // Apex A, base a = 8/3, base height 3, sb = 2,5.
    const TDreiecksGroessenArray S =
        ausSeiten(8 / 3.0L, std::sqrt(97.0L) / 3, std::sqrt(97.0L) / 3);
    const std::vector<Fall> faelle = {
        {"a ha wa", werte({{"a", 6}, {"ha", 4}, {"wa", 4}}), {ausSeiten(6, 5, 5)},
         {"Es handelt sich um ein gleichschenkliges Dreieck mit der Basis a=6 und der Basishöhe "
          "ha=4",
          "Anwendung des Satzes von Pythagoras im rechtwinkligen Teildreieck:",
          "b=sqrt(ha^2+(a/2)^2)=5", "Wegen der Gleichschenkligkeit gilt auch c=b=5"}},
        // Apex B, the base angle alpha: c = a = hb/sin(alpha).
        {"alpha wb sb", werte({{"alpha", 30}, {"wb", 3}, {"sb", 3}}), {ausSeiten(6, 6 * w3, 6)},
         {"Es handelt sich um ein gleichschenkliges Dreieck mit der Basis b und der Basishöhe "
          "hb=3",
          "Anwendung von sinus im rechtwinkligen Teildreieck:", "c=hb/sin(alpha)=6",
          "Wegen der Gleichschenkligkeit gilt auch a=c=6", "beta=180°-2*alpha=120°"}},
        // Apex C, the apex angle: a = b = hc/cos(gamma/2).
        {"gamma hc sc", werte({{"gamma", 120}, {"hc", 3}, {"sc", 3}}), {ausSeiten(6, 6, 6 * w3)},
         {"Anwendung von cosinus im rechtwinkligen Teildreieck:", "a=hc/cos(gamma/2)=6",
          "Wegen der Gleichschenkligkeit gilt auch b=a=6"}},
        // Apex A, the leg b.
        {"b wa sa", werte({{"b", 5}, {"wa", 4}, {"sa", 4}}), {ausSeiten(6, 5, 5)},
         {"a=2*sqrt(b^2-ha^2)=6", "Wegen der Gleichschenkligkeit gilt auch c=b=5"}},
        {"ha sa sb", werte({{"ha", 3}, {"sa", 3}, {"sb", 2.5L}}), {S},
         {"Das Dreieck ist gleichschenklig mit der Symmetrieachse sa, die somit auch Höhe ist",
          "Seitenhalbierende schneiden sich im Verhältnis 2:1",
          "Anwendung des Satzes von Pythagoras im Teildreieck aus dem oberen Teil von sb, dem "
          "unteren Teil von sa und a/2",
          "a=2*sqrt((2/3*sb)^2-(1/3*sa)^2)=2,666667"}},
        // The bisector as symmetry axis: the first-step line of the medians
        // is left out.
        {"ha wa sb", werte({{"ha", 3}, {"wa", 3}, {"sb", 2.5L}}), {S},
         {"Das Dreieck ist gleichschenklig mit der Symmetrieachse wa, also gilt auch sa=wa",
          "a=2*sqrt((2/3*sb)^2-(1/3*sa)^2)=2,666667"},
         {"Das Dreieck ist gleichschenklig mit der Symmetrieachse sa, die somit auch Höhe ist"}},
        {"wa sb sc", werte({{"wa", 3}, {"sb", 2.5L},
                            {"sc", 2.5L}}),
         {S},
         {"Das Dreieck ist gleichschenklig mit der Symmetrieachse sa, also gilt auch wa=sa",
          "Grundlage sind die drei Gleichungen (Beziehung von Stewart): "}},
        // No triangle.
        {"ha sa sb", werte({{"ha", 3}, {"sa", 3}, {"sb", 1.4L}}), {},
         {"", "sb muss größer als 1,500000 sein, weil in einem rechtwinkligen Dreieck die "
              "Hypotenuse am größten sein muss"}},
        {"b wa sa", werte({{"b", 4}, {"wa", 4}, {"sa", 4}}), {},
         {"b muss größer als wa sein - b ist Hypotenuse in einem rechtwinkligen Teildreieck"}},
        {"beta wa sa", werte({{"beta", 100}, {"wa", 2}, {"sa", 2}}), {},
         {"In einem gleichschenkligen Dreieck muss jeder Basiswinkel - hier beta - kleiner als "
          "90° sein"}},
    };
    pruefe(faelle);
}

// The vertex (0, 1, 2) and the family (0 sides, 1 angles, 2 heights,
// 3 bisectors, 4 medians) of a quantity.
int ecke(G q)
{
    return static_cast<int>(q) % 3;
}

int familie(G q)
{
    return static_cast<int>(q) / 3;
}

// The isosceles triangle with the apex at vertex e (0, 1, 2), the legs 1
// and the apex angle phi (degrees), scaled by k.
TDreiecksGroessenArray gleichschenklig(int e, long double phi, long double k)
{
    long double s[3] = {k, k, k};
    s[e] = 2 * k * std::sin(bogen(phi) / 2);
    return ausSeiten(s[0], s[1], s[2]);
}

TEST(DreiecksGleichschenklig, EqualLinesSolveUnequalOnesNameTheCondition)
{
    EXPECT_EQ(std::size(gleichheitsKombinationen), 57u);
    std::mt19937 zufall(20240613);
    std::uniform_real_distribution<double> winkel(5, 170), mass(0.1, 50);
    for (const char* kombination : gleichheitsKombinationen) {
        SCOPED_TRACE(kombination);
        const std::vector<G> g = groessen(kombination);
        // The apex: the vertex of the first given line.
        const int e = ecke(g[0] >= G::hoeheA ? g[0] : g[1]);
        const bool einerEcke = familie(g[0]) == 2 && familie(g[1]) == 3 && familie(g[2]) == 4 &&
                               ecke(g[1]) == ecke(g[0]) && ecke(g[2]) == ecke(g[0]);
        for (int versuch = 0; versuch < 5; ++versuch) {
            const TDreiecksGroessenArray t = gleichschenklig(e, winkel(zufall), mass(zufall));
            // The pair of given lines that the isosceles triangle makes equal;
            // the second one gets exactly the value of the first.
            std::size_t p1 = 0, p2 = 0;
            for (std::size_t i = 0; i < 3; ++i)
                for (std::size_t j = i + 1; j < 3; ++j)
                    if (g[i] >= G::hoeheA && g[j] >= G::hoeheA &&
                        std::fabs(t[g[i]] - t[g[j]]) <= 1e-12L * t[g[i]] && p2 == 0) {
                        p1 = i;
                        p2 = j;
                    }
            ASSERT_NE(p2, 0u);
            TDreiecksGroessenArray gegeben = t;
            gegeben[g[p2]] = gegeben[g[p1]];
            // The three lines of the apex are all equal: infinitely many
            // isosceles triangles have them.
            if (einerEcke)
                gegeben[g[2]] = gegeben[g[0]];
            const Lauf gleich = loese(kombination, gegeben);
            if (einerEcke) {
                EXPECT_EQ(gleich.meldungen, std::vector<std::string>{"Es gibt unendlich viele Lösungen"});
                EXPECT_FALSE(gleich.geloest);
                EXPECT_EQ(gleich.zeilen,
                          std::vector<std::string>{
                              "Die drei Größen sind nicht voneinander unabhängig, da aus " +
                              TDreiecksMethoden::groessenName(g[0]) + "=" +
                              TDreiecksMethoden::groessenName(g[1]) +
                              " die Gleichschenkligkeit des Dreiecks folgt und daher gilt: " +
                              TDreiecksMethoden::groessenName(g[0]) + "=" +
                              TDreiecksMethoden::groessenName(g[2])});
            } else {
                EXPECT_TRUE(gleich.meldungen.empty());
                ASSERT_TRUE(gleich.geloest) << testing::PrintToString(gleich.zeilen);
                EXPECT_TRUE(gleicheDreiecke(gleich.ziel, t, 1e-7L) ||
                            (gleich.zweiteLoesung && gleicheDreiecke(gleich.ziel2, t, 1e-7L)))
                    << gleicheDreiecke(gleich.ziel, t, 1e-7L).message();
            }

            // A scalene triangle: the condition, or no method at all.
            const TDreiecksGroessenArray u = ausWinkeln(40 + versuch, 65, mass(zufall));
            const Lauf ungleich = loese(kombination, u);
            EXPECT_FALSE(ungleich.geloest);
            EXPECT_TRUE(ungleich.zeilen.empty());
            const std::string meldung =
                einerEcke ? "Für diese Kombination liegt (noch) kein Lösungsverfahren vor"
                          : "Für diese Kombination liegt ein Lösungsverfahren vor, wenn " +
                                TDreiecksMethoden::groessenName(g[p1]) + "=" +
                                TDreiecksMethoden::groessenName(g[p2]);
            EXPECT_EQ(ungleich.meldungen, std::vector<std::string>{meldung});
        }
    }
}

}  // namespace

}  // namespace test_dreieckunit_gleichschenkligTest
