// The chi-square tests without the controls: the critical value against
// mpmath (recorded to 20 digits), the regions and decisions, the
// independence and goodness-of-fit statistics with their refusals and
// hints, and the demonstration steps.

#include "stochastics/chiQuadratTest.h"

#include "platform/services.h"
#include "stochastics/stetigeVerteilungen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

void relativGleich(long double ist, long double soll, long double toleranz)
{
    EXPECT_NEAR(static_cast<double>(ist), static_cast<double>(soll), static_cast<double>(toleranz * std::fabs(soll)))
        << "soll " << static_cast<double>(soll);
}

// The quantile P(X > c) = alpha of the chi-square distribution, computed
// with mpmath's regularised upper incomplete gamma function.
TEST(ChiQuadratTest, CriticalValueAgreesWithMpmath)
{
    struct Fall {
        int grad;
        long double niveau;
        long double c;
    };
    for (const Fall& f : {Fall{1, 0.05L, 3.8414588206941258653L}, Fall{1, 0.01L, 6.6348966010212151014L},
                          Fall{1, 0.5L, 0.45493642311957275194L}, Fall{2, 0.05L, 5.9914645471079818758L},
                          Fall{4, 0.05L, 9.4877290367811566173L}, Fall{4, 0.2L, 5.9886166940042440219L},
                          Fall{9, 0.1L, 14.683656573259837515L}, Fall{11, 0.025L, 21.920049261021207817L},
                          Fall{24, 0.001L, 51.1785977773773919L}, Fall{96, 0.05L, 119.87093929856713825L}}) {
        SCOPED_TRACE(f.grad);
        relativGleich(chiKritischerWert(f.niveau, f.grad), f.c, 1e-15L);
    }
}

// The earlier Simpson search from 0,000982 (degree 1, its probability
// taken as 0,025) or from the start point of the degree agrees with the
// exact quantile to about four digits (the density term's constant is
// written with a few digits only).
TEST(ChiQuadratTest, CriticalValueReplacesTheSimpsonSearch)
{
    std::string fehler;
    for (int grad : {1, 3, 12}) {
        SCOPED_TRACE(grad);
        for (long double niveau : {0.05L, 0.2L}) {
            const long double simpson = stetigeVerteilungen::chiQuadratQuantilSimpson(1 - niveau, grad, fehler);
            relativGleich(simpson, chiKritischerWert(niveau, grad), 1e-4L);
        }
    }
    EXPECT_EQ(fehler, "");
}

TEST(ChiQuadratTest, RegionsAndDecisions)
{
    const long double c = chiKritischerWert(0.05L, 1);
    // T equal to c is accepted.
    const TChiEntscheidung gleich = chiQuadratEntscheidung(TChiQuadratTestArt::unabhaengig, c, 1, "0,05");
    EXPECT_EQ(gleich.fehler, "");
    EXPECT_TRUE(gleich.kritischGefunden);
    EXPECT_EQ(gleich.balkenNiveau, 5);
    EXPECT_EQ(gleich.bereich1, "Ablehnungsbereich: Testgröße > 3,841459");
    EXPECT_EQ(gleich.bereich2, "Annahmebereich: Testgröße <= 3,841459");
    EXPECT_THAT(gleich.testergebnis,
                testing::ElementsAre("Die Hypothese, dass Gruppenzugehörigkeit und Merkmale unabhängig voneinander "
                                     "sind, ist auf dem angegebenen Signifikanzniveau nicht zu verwerfen, da die "
                                     "Testgröße im Annahmebereich liegt.",
                                     "Die Merkmalsverteilung unterscheidet sich in den Gruppen nicht signifikant."));
    const TChiEntscheidung darueber =
        chiQuadratEntscheidung(TChiQuadratTestArt::unabhaengig, std::nextafter(c, 10.0L), 1, "0,05");
    EXPECT_THAT(darueber.testergebnis,
                testing::ElementsAre("Die Hypothese, dass Gruppenzugehörigkeit und Merkmale unabhängig voneinander "
                                     "sind, ist auf dem angegebenen Signifikanzniveau zu verwerfen, da die Testgröße "
                                     "im Ablehnungsbereich liegt.",
                                     "Die Merkmalsverteilung unterscheidet sich in den Gruppen signifikant,"));

    const TChiEntscheidung passt = chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 0.4L, 4, "1/5");
    EXPECT_EQ(passt.balkenNiveau, 20);
    EXPECT_EQ(passt.bereich1, "Ablehnungsbereich: Testgröße > 5,988617");
    EXPECT_THAT(passt.testergebnis,
                testing::ElementsAre("Die Hypothese, dass die empirischen Häufigkeiten zu den theoretischen "
                                     "Wahrscheinlichkeiten passen, ist auf dem angegebenen Signifikanzniveau nicht "
                                     "zu verwerfen, da die Testgröße im Annahmebereich liegt.",
                                     "Zwischen den empirischen Häufigkeiten und den theoretischen Wahrscheinlichkeiten",
                                     "gibt es keinen signifikanten Unterschied."));
    EXPECT_EQ(chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 6, 4, "0,2").testergebnis.back(),
              "gibt es einen signifikanten Unterschied.");

    const TChiNormalAnnahme normal{10, 2, "Dichte"};
    const TChiEntscheidung angenommen = chiQuadratEntscheidung(TChiQuadratTestArt::normalverteilt, 1, 3, "0,05", normal);
    EXPECT_EQ(angenommen.bereich2, "Getestete Verteilung: Dichte");
    EXPECT_THAT(angenommen.testergebnis,
                testing::ElementsAre("Die Hypothese, dass die eingegebenen Daten normalverteilt mit dem "
                                     "Erwartungswert 10 und der Standardabweichung 2 sind, ist auf dem angegebenen "
                                     "Signifikanzniveau nicht zu verwerfen, da die Testgröße im Annahmebereich liegt."));
    EXPECT_THAT(chiQuadratEntscheidung(TChiQuadratTestArt::normalverteilt, 20, 3, "0,05", normal).testergebnis,
                testing::ElementsAre("Die Hypothese, dass die eingegebenen Daten normalverteilt sind, ist auf dem "
                                     "angegebenen Signifikanzniveau zu verwerfen, da die Testgröße im "
                                     "Ablehnungsbereich liegt."));
}

TEST(ChiQuadratTest, TheLevelMustLieAboveZeroAndAtMostOneHalf)
{
    for (const char* niveau : {"0,5", "0,001", "1/2"}) {
        SCOPED_TRACE(niveau);
        EXPECT_EQ(chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 1, 2, niveau).fehler, "");
    }
    for (const char* niveau : {"0", "0,51", "-0,1", "x", ""}) {
        SCOPED_TRACE(niveau);
        const TChiEntscheidung e = chiQuadratEntscheidung(TChiQuadratTestArt::anpassung, 1, 2, niveau);
        EXPECT_EQ(e.fehler, "Das SignifikanzNiveau muss größer 0 und höchstens 0,5 sein");
        EXPECT_FALSE(e.kritischGefunden);
        EXPECT_TRUE(e.testergebnis.empty());
    }
}

} // namespace
