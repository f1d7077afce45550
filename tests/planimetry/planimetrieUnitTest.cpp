/*
 * Pins the wording and the values of the worked-solution writers, the rounding and angle helpers,
 * and the labels and layout of the planimetry tab. A writer computes a number and appends its
 * lines to m.regelListe, which zeilen() copies out, so an expected list holds everything written
 * since the last clear. The step number is kept apart in m.schritt and survives such a clear. The
 * static functions are called without the fixture, on plain numbers or on grids held in memory.
 */
#include "planimetry/planimetrieUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "planimetrieTestHilfen.h"
#include "planimetry/kreisUnit.h"
#include "planimetry/neckunit.h"
#include "planimetry/viereckunit.h"

namespace test_planimetrieUnitTest {

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// A calculator with a fresh worked solution and recorded message boxes.
class PlanimetrieSchreiber : public AufgezeichneteDienste {
protected:
    std::vector<std::string> zeilen() { return zeilenVon(m.regelListe); }

    // The test framework builds a new fixture for each test, so the numbering starts again at "1.
    // Schritt:" every time.
    TPlanimetrieMethoden m;
};

TEST_F(PlanimetrieSchreiber, StepHeaderIsAnEmptyLineAndTheNumberWithoutBlank)
{
    m.naechsterSchritt();
    m.naechsterSchritt();
    m.naechsterSchritt();
    // schritt is the number of the last header written, not of the next one.
    EXPECT_EQ(m.schritt, 3);
    EXPECT_THAT(zeilen(), ElementsAre("", "1. Schritt:", "", "2. Schritt:", "", "3. Schritt:"));
}

TEST_F(PlanimetrieSchreiber, PythagorasLegWithAndWithoutSolution)
{
    // Starts as true so that the check for false proves the method sets it on success too.
    bool fehler = true;
    // The hypotenuse comes before the known leg: sqrt(5^2 - 3^2) = 4.
    EXPECT_EQ(m.pythagorasKathete("b", "c", "a", 5, 3, fehler), 4);
    EXPECT_FALSE(fehler);
    EXPECT_THAT(zeilen(), ElementsAre("", "1. Schritt:",
                                      "Anwendung des Satzes von Pythagoras im Teildreieck aus c, b und a:",
                                      "c^2=b^2+a^2", "Umformung ergibt: b=sqrt(c^2-a^2)=4"));

    // Empties the lines but leaves schritt at 1, which the check after the failure relies on.
    m.regelListe.clear();
    // Equal lengths are refused as well: the leg would be 0, and the hypotenuse has to be strictly
    // greater.
    EXPECT_EQ(m.pythagorasKathete("b", "c", "a", 3, 3, fehler), 0);
    EXPECT_TRUE(fehler);
    EXPECT_EQ(m.schritt, 1);  // no step header on failure
    EXPECT_THAT(zeilen(), ElementsAre("Um b zu berechnen, muss c größer als a=3 sein (in einem "
                                      "rechtwinkligen Dreieck ist die Hypotenuse größer als eine "
                                      "Kathete)"));
}

TEST_F(PlanimetrieSchreiber, NamesLongerThanTwoCharactersAreBracketedInFormulas)
{
    bool fehler = false;
    // "alpha" stands for a side here just to have a long name; sqrt(3^2 + 4^2) = 5. The brackets
    // appear in the formulas, while the list of sides in the sentence has none.
    m.pythagorasHypotenuse("alpha", "sa", "hc", 3, 4);
    // The hypotenuse 2 comes before the opposite leg 1, so the angle is arcsin(1/2) = 30°.
    m.sinusWinkel("beta", "alpha", "sa", 2, 1, fehler);
    EXPECT_FALSE(fehler);
    EXPECT_THAT(zeilen(),
                ElementsAre("", "1. Schritt:",
                            "Anwendung des Satzes von Pythagoras im Teildreieck aus alpha, sa und hc:",
                            "(alpha)^2=sa^2+hc^2", "Umformung ergibt alpha=sqrt(sa^2+hc^2)=5", "",
                            "2. Schritt:",
                            "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem "
                            "Winkel beta, der Hypotenuse (alpha) und der Gegenkathete sa: "
                            "beta=arcsin(sa/(alpha))=30°"));
}

TEST_F(PlanimetrieSchreiber, SineWritersOfTheRightTriangle)
{
    // 4 * sin(30°) = 2, and the next line goes back with 2 / sin(30°) = 4. The values are compared
    // with a tolerance because 30° in radians is rounded; the text still has to show plain 2 and
    // 4.
    EXPECT_TRUE(nahe(m.sinusKathete("hc", "b", "alpha", 4, 30), 2, 1e-15L));
    EXPECT_TRUE(nahe(m.sinusHypotenuse("b", "hc", "alpha", 2, 30), 4, 1e-15L));
    bool fehler = false;
    // A leg of 4 against a hypotenuse of 2 would need a sine of 2. The result is 0 with fehler
    // set, and the explanation is added without a "3. Schritt:" header.
    EXPECT_EQ(m.sinusWinkel("alpha", "b", "hc", 2, 4, fehler), 0);
    EXPECT_TRUE(fehler);
    EXPECT_THAT(zeilen(),
                ElementsAre("", "1. Schritt:",
                            "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem "
                            "Winkel alpha, der Gegenkathete hc und der Hypotenuse b: "
                            "hc=b*sin(alpha)=2",
                            "", "2. Schritt:",
                            "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem "
                            "Winkel alpha, der Hypotenuse b und der Gegenkathete hc: "
                            "b=hc/sin(alpha)=4",
                            "Um alpha zu berechnen, muss b größer als hc=4 sein (in einem "
                            "rechtwinkligen Dreieck ist die Hypotenuse größer als eine Kathete)"));
}

// An angle without a sine (0°, 180°) has no hypotenuse; a tiny angle has
// one, at every size of the leg.
TEST_F(PlanimetrieSchreiber, OnlyAnAngleWithoutASineHasNoHypotenuse)
{
    // The radian value of 180° is rounded, so its computed sine needn't be exactly 0; the angle
    // must be turned down all the same, with 0 as the result.
    EXPECT_EQ(m.sinusHypotenuse("r", "s/2", "alpha/2", 1, 180), 0);
    EXPECT_EQ(m.sinusHypotenuse("r", "s/2", "alpha/2", 1e-9L, 0), 0);
    // For so small an angle the sine equals the arc in every digit held, so the expected
    // hypotenuse is simply s divided by the arc.
    const long double bogen = 1e-15L * 3.14159265358979323846L / 180;
    for (const long double s : {1e-9L, 1.0L, 1e12L}) {
        SCOPED_TRACE(static_cast<double>(s));
        // nahe takes an absolute tolerance. The results run from about 5.7E7 upwards, where
        // neighbouring 80-bit numbers lie further apart than 1E-14, so the values have to agree
        // exactly.
        EXPECT_TRUE(nahe(m.sinusHypotenuse("r", "s/2", "alpha/2", s, 1e-15L), s / bogen, 1e-14L));
    }
}

TEST_F(PlanimetrieSchreiber, QuadraticEquationCountsItsSolutions)
{
    struct Fall {
        long double p, q;
        TQuadratGleichung l;
        // -7 marks a result that the method must leave untouched: w2 for a single solution, both
        // for none.
        long double w1, w2;
        std::string zeile2;
    };
    // The discriminant is (p/2)^2 - q: 1 - 1 = 0 gives x = 1, 0 + 4 = 4 gives x = 2 and x = -2,
    // and 0 - 1 = -1 gives no solution.
    const Fall faelle[] = {
        {-2, 1, TQuadratGleichung::eineqLoesung, 1, -7,
         "Die Diskriminante hat den Wert 0, daher hat die quadratische Gleichung eine Lösung x=1"},
        {0, -4, TQuadratGleichung::zweiqLoesungen, 2, -2,
         "Die quadratische Gleichung hat zwei Lösungen x=2 und x=-2"},
        {0, 1, TQuadratGleichung::keineqLoesung, -7, -7,
         "Die Diskriminante hat den Wert d=-1, also existiert keine Lösung"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile2);
        m.regelListe.clear();
        TQuadratGleichung l{};
        long double w1 = -7, w2 = -7;
        m.quadratischeGleichung("x", f.p, f.q, l, w1, w2);
        EXPECT_EQ(l, f.l);
        EXPECT_EQ(w1, f.w1);
        EXPECT_EQ(w2, f.w2);
        // Fatal, because the next line reads the second entry.
        ASSERT_EQ(zeilen().size(), 2u);
        EXPECT_EQ(zeilen()[1], f.zeile2);
    }
    // The list still holds the last case, p = 0 and q = 1, since it is cleared only at the start
    // of a round.
    EXPECT_EQ(zeilen()[0], "Man erhält eine quadratische Gleichung x^2+p*x+q=0 mit p=0 und q=1");
}

TEST_F(PlanimetrieSchreiber, MeldenShowsTheMessageAndMarksTheComputation)
{
    // The message goes to the box and not into the worked solution. dreiecksAufgabe reads gemeldet
    // to leave out the general failure message when a specific one was already shown.
    m.melden("Nachricht");
    EXPECT_TRUE(m.gemeldet);
    EXPECT_THAT(recorder.meldungen, ElementsAre("Nachricht"));
    EXPECT_TRUE(zeilen().empty());
}

TEST(PlanimetrieHelfer, TriangleInequalityIsStrict)
{
    // 1 + 2 = 3 is a flat triangle and doesn't count. The third case has the longest side in
    // front, so the order of the sides must not matter.
    EXPECT_FALSE(TPlanimetrieMethoden::istDreieck(1, 2, 3));
    EXPECT_TRUE(TPlanimetrieMethoden::istDreieck(2, 2, 3));
    EXPECT_FALSE(TPlanimetrieMethoden::istDreieck(5, 1, 1));
}

TEST(PlanimetrieHelfer, RoundingToSixDecimalsDoesNotClampLargeValues)
{
    EXPECT_TRUE(nahe(TPlanimetrieMethoden::wertGerundet(1.2345678L), 1.234568L, 1e-15L));
    // -1234567.5 millionths lies on the boundary and has to become -1234568, not -1234567.
    EXPECT_TRUE(nahe(TPlanimetrieMethoden::wertGerundet(-1.2345675L), -1.234568L, 1e-15L));
    // Through a 32-bit integer this came back as 2147.483647.
    EXPECT_EQ(TPlanimetrieMethoden::wertGerundet(5000), 5000);
    // Scaled by 10^6 this is about 1.2E11, beyond the range of a 32-bit integer.
    EXPECT_TRUE(nahe(TPlanimetrieMethoden::wertGerundet(123456.1234567L), 123456.123457L, 1e-9L));
}

TEST(PlanimetrieHelfer, DegreesAndRadians)
{
    // Compared without tolerance: 180° must give the constant itself.
    EXPECT_EQ(TPlanimetrieMethoden::gradToBogen(180), planimetriePi);
    EXPECT_TRUE(nahe(TPlanimetrieMethoden::bogenToGrad(planimetriePi / 3), 60, 1e-15L));
}

TEST(PlanimetrieTab, ArrangementPerFigure)
{
    using B = TBerechnungPlanimetrie;
    const TPlanimetrieAnordnung dreieck = TPlanimetrieMethoden::aktivierenplanimetrie(
        B::berechneDreiecksGroessen);
    EXPECT_THAT(dreieck.gezeigteGruppen, ElementsAre("GroupBoxDreiecksEingabe"));
    EXPECT_EQ(dreieck.ausgabeTitel, "Ausgabe Dreiecksgrößen");
    EXPECT_TRUE(dreieck.zweiteAusgabeZeigen);
    EXPECT_EQ(dreieck.zweiteAusgabeTitel, "Ausgabe 2. Lösung");
    // A title that the figure doesn't use stays empty.
    EXPECT_TRUE(dreieck.kreisEllipseEingabeTitel.empty());

    const TPlanimetrieAnordnung ellipse = TPlanimetrieMethoden::aktivierenplanimetrie(
        B::berechneEllipsenGroessen);
    EXPECT_THAT(ellipse.gezeigteGruppen,
                ElementsAre("GroupBoxKreisEllipseEingabe", "GroupBoxEllipseZeichnen"));
    EXPECT_EQ(ellipse.kreisEllipseEingabeTitel, "Eingabe Ellipsengrößen");
    EXPECT_EQ(ellipse.ausgabeTitel, "Ausgabe Ellipsengrößen");
    EXPECT_THAT(ellipse.kreisteileHinweise,
                ElementsAre("Zwei Größen eingeben", "",
                            "Die Umfangsberechnung ist nur näherungsweise möglich"));
    EXPECT_FALSE(ellipse.zweiteAusgabeZeigen);

    const TPlanimetrieAnordnung nEck = TPlanimetrieMethoden::aktivierenplanimetrie(
        B::berechneNEcksGroessen);
    // Fatal, so that entry 5 exists when it is read.
    ASSERT_EQ(nEck.nEckHinweise.size(), 6u);
    EXPECT_EQ(nEck.nEckHinweise[5],
              "Bis zu einer Eckenanzahl n=20 kann auch die \"Höhe\" gezeichnet werden");
    EXPECT_EQ(nEck.zweiteAusgabeTitel, "Diagonallängen");

    EXPECT_TRUE(TPlanimetrieMethoden::aktivierenplanimetrie(B::berechneVierecksGroessen)
                    .viereckHinweise);
    // Without a figure the arrangement is the default-constructed one.
    EXPECT_EQ(TPlanimetrieMethoden::aktivierenplanimetrie(B::keineBerechnungPlanimetrie),
              TPlanimetrieAnordnung{});
}

TEST(PlanimetrieTab, RowLabelsOfTheTriangleAndOfTheKite)
{
    // The row counts are wrong on purpose; the initialisation has to set them.
    TTestGitter dreieck(3), viereck(2), ausgabe(1);
    // The two unused grids are null, so setting up a triangle or a quadrilateral must manage
    // without them.
    TPlanimetrieGitterSatz satz{&dreieck, &viereck, nullptr, nullptr, &ausgabe};
    TPlanimetrieMethoden::StringGridplanimetrieInit(
        TBerechnungPlanimetrie::berechneDreiecksGroessen, satz, TVierecksArt::quadrat);
    EXPECT_EQ(dreieck.rowCount(), 19);
    EXPECT_EQ(ausgabe.spalte(0), dreieck.spalte(0));
    EXPECT_EQ(dreieck.cells(0, 0), "a (BC)");
    EXPECT_EQ(dreieck.cells(0, 9), "Halbierende alpha (wa)");
    EXPECT_EQ(dreieck.cells(0, 18), "Umfang (U)");

    // A leftover result; the check of column 1 at the end shows that a change of figure empties
    // it.
    ausgabe.setCells(1, 0, "alt");
    TPlanimetrieMethoden::StringGridplanimetrieInit(
        TBerechnungPlanimetrie::berechneVierecksGroessen, satz, TVierecksArt::drachen);
    EXPECT_EQ(viereck.rowCount(), 9);
    // The output has two rows more than the input, for the diagonal angle and the inradius. Fatal
    // because rows 9 and 10 are read next.
    ASSERT_EQ(ausgabe.rowCount(), 11);
    EXPECT_EQ(ausgabe.cells(0, 9), "Diagonalschnittwinkel eps°");
    EXPECT_EQ(ausgabe.cells(0, 10), "Radius Inkreis (i)");
    EXPECT_THAT(ausgabe.spalte(1), testing::Each(""));
}

TEST(PlanimetrieTab, ZoneLabelsOnlyAsFarAsTheInputGridReaches)
{
    TTestGitter eingabe, ausgabe;
    TPlanimetrieGitterSatz satz;
    satz.kreisEllipseEingabe = &eingabe;
    satz.ausgabe = &ausgabe;
    TPlanimetrieMethoden::StringGridplanimetrieInit(
        TBerechnungPlanimetrie::berechneKreisZonenGroessen, satz, TVierecksArt::quadrat);
    // Six rows can be typed while the output lists thirteen, so the label loop has to stop at the
    // end of the shorter grid.
    EXPECT_EQ(eingabe.rowCount(), 6);
    EXPECT_EQ(eingabe.cells(0, 5), "Höhe (h=H1H2)");
    EXPECT_EQ(ausgabe.rowCount(), 13);
    EXPECT_EQ(ausgabe.cells(0, 12), "Flächeninhalt (A)");
}

TEST(PlanimetrieTab, ClearingEmptiesOutputsAndWorkedSolutions)
{
    TTestGitter ausgabe(2);
    ausgabe.setCells(0, 0, "a (BC)");
    ausgabe.setCells(1, 0, "3");
    // Only the value column is emptied; the labels in column 0 stay.
    TPlanimetrieMethoden::objekteplanimetrieLoeschen(ausgabe);
    EXPECT_THAT(ausgabe.spalte(1), ElementsAre("", ""));
    EXPECT_EQ(ausgabe.cells(0, 0), "a (BC)");

    TDreiecksMethoden d;
    TEllipsenMethoden e;
    d.naechsterSchritt();
    e.naechsterSchritt();
    // The first and the last slot are filled and the seven between are null, so null entries must
    // be skipped without ending the pass.
    TPlanimetrieMethoden::alleRegellistenLoeschen({&d, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, &e});
    EXPECT_EQ(d.regelListe.count(), 0);
    EXPECT_EQ(e.regelListe.count(), 0);
}

}  // namespace

}  // namespace test_planimetrieUnitTest
