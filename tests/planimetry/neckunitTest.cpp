/*
 * Drives a regular-polygon solver through text grids, the way a user would fill them in, and
 * checks the results, the worked solution, the diagonal lines and the reported messages. A fixture
 * helper fills an input grid, lets the solver read it, solves and writes an output grid, then
 * returns copies of everything the run left behind. The solver object is shared by the runs of one
 * test, so the helper resets the step counter, the rule list and the recorded messages before they
 * are used again. Two tests also read the solver directly after a run, and the last one checks the
 * vertex construction without the helper.
 */
#include "planimetry/neckunit.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "linalg2d/punktRecords.h"
#include "platform/numbertext.h"
#include "tests/planimetry/planimetrieTestHilfen.h"
#include "core/eingabeZahl.h"

namespace test_neckunitTest {

namespace {

using G = TNEcksGroesse;
using testing::ElementsAre;
using testing::ElementsAreArray;

// What "Berechne" leaves for the regular n-gon.
struct TNEckErgebnis {
    std::vector<std::string> meldungen;
    std::vector<std::string> ausgabe;     // column 1 of the output grid
    std::vector<std::string> memo;        // diagonal lines
    // Each step contributes an empty line, a header such as "1. Schritt:" and then its text, so
    // the text of step 1 starts at index 2.
    std::vector<std::string> loesungsweg;
    // Stays false both when the grid cannot be read and when the solver itself gives up.
    bool geloest = false;
};

class NEck : public AufgezeichneteDienste {
protected:
    // n and the six input rows (side ... height), empty for no value.
    TNEckErgebnis rechnen(int n, const std::vector<std::string>& zeilen)
    {
        // One row per quantity in the order a, r, i, A, U, h. A shorter list is allowed and leaves
        // the remaining rows untouched, whereas more than six entries would address rows beyond
        // the grid.
        TTestGitter eingabe(6);
        for (std::size_t i = 0; i < zeilen.size(); ++i)
            eingabe.setCells(1, static_cast<int>(i), zeilen[i]);
        TTestGitter ausgabe(8);
        // Tests call this helper in loops, so messages from an earlier run must not be counted in
        // this one.
        recorder.meldungen.clear();
        TNEckErgebnis e;
        // An empty string means the input was accepted. Any other text is the message to report,
        // and the solver is then not started.
        const std::string fehler = m.tryStringGridEingabeToGroessenArray(eingabe, n);
        if (!fehler.empty()) {
            meldung(fehler);
        } else {
            // Step numbers continue from this counter, so without the reset a second run in the
            // same test would not start at "1. Schritt:" again.
            m.schritt = 0;
            m.regelListe.clear();
            e.geloest = m.loesen();
            if (e.geloest)
                m.ausgabeGroessenArray(ausgabe);
            // Copied only after an accepted input; otherwise the result keeps empty lists instead
            // of showing lines left in the solver by an earlier run.
            e.memo = m.diagonalenZeilen;
            e.loesungsweg = zeilenVon(m.regelListe);
        }
        e.ausgabe = ausgabe.spalte(1);
        e.meldungen = recorder.meldungen;
        return e;
    }

    // GoogleTest builds a new fixture for each test, so state carries over only between runs
    // within one test.
    TNEcksMethoden m;
};

TEST_F(NEck, SmallPolygonsWithTheirDiagonals)
{
    struct Fall {
        int n;
        std::vector<std::string> eingabe;
        std::vector<std::string> ausgabe;
        std::vector<std::string> memo;
    };
    // The output rows are a, r, i, A, U, h, interior angle and n. A triangle has no diagonals, and
    // the square gets a single line without the total. The totals follow (n-3)*n/2: 2*5/2 = 5 for
    // the pentagon and 3*6/2 = 9 for the hexagon. With n = 11 the diagonal list is expected to be
    // empty.
    const std::vector<Fall> faelle = {
        {3, {"1"}, {"1", "0,577350", "0,288675", "0,433013", "3", "0,866025", "60", "3"}, {}},
        {4, {"2"}, {"2", "1,414214", "1", "4", "8", "2", "90", "4"}, {"Länge der Diagonale AC=2,828427"}},
        {5,
         {"1"},
         {"1", "0,850651", "0,688191", "1,720477", "5", "1,538842", "108", "5"},
         {"Länge der Diagonale AC=1,618034", "Länge der Diagonale AD=1,618034", "",
          "Von den anderen Eckpunkten gehen Diagonalen der gleichen Länge aus.", "",
          "Insgesamt gibt es (n-3)*n/2 = 5 Diagonalen"}},
        {6,
         {"", "1"},
         {"1", "1", "0,866025", "2,598076", "6", "2", "120", "6"},
         {"Länge der Diagonale AC=1,732051", "Länge der Diagonale AD=2", "Länge der Diagonale AE=1,732051",
          "", "Von den anderen Eckpunkten gehen Diagonalen der gleichen Länge aus.", "",
          "Insgesamt gibt es (n-3)*n/2 = 9 Diagonalen"}},
        {11, {"1"}, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        const TNEckErgebnis e = rechnen(f.n, f.eingabe);
        ASSERT_TRUE(e.geloest);
        EXPECT_TRUE(e.meldungen.empty());
        // An empty expectation means the grid is not compared; the diagonal lines are compared in
        // every case.
        if (!f.ausgabe.empty()) {
            EXPECT_EQ(e.ausgabe, f.ausgabe);
        }
        EXPECT_EQ(e.memo, f.memo);
    }
}

TEST_F(NEck, WorkedSolutionOfTheHexagonFromItsCircumradius)
{
    const TNEckErgebnis e = rechnen(6, {"", "1"});
    // Adjacent literals without a comma form one line, so a misplaced comma changes the expected
    // count. Numbering runs on through the diagonals. With r = 1 the height uses 60°*3 = 180°,
    // giving sqrt(2*(1+1)) = 2, and AC uses 120°, giving sqrt(2*1.5) = 1.732051.
    EXPECT_THAT(e.loesungsweg,
                ElementsAreArray(std::vector<std::string>{
                    "", "1. Schritt:",
                    "Da ein regelmäßiges Sechseck vorliegt, ist der Umkreisradius gleich der Seitenlänge - das "
                    "Sechseck ist in sechs gleichseitige Dreiecke zerlegbar",
                    "", "2. Schritt:",
                    "Anwendung der Tangensdefinition in einem rechtwinkligen Teildreieck mit dem halben "
                    "Mittelpunktswinkel, a/2 und i:",
                    "i=(a/2)/tan(180°/n)=0,866025",
                    "", "3. Schritt:",
                    "Anwendung der Flächenformel A=(Grundseite*Höhe)/2 in einem Dreieck aus dem Mittelpunktswinkel "
                    "und zwei Umkreisradien:",
                    "Die Grundseite entspricht der Vielecksseite, die Höhe entspricht dem Inkreisradius",
                    "A=n*a*i/2=2,598076 (n Dreiecke)",
                    "", "4. Schritt:", "U=n*a=6",
                    "", "5. Schritt:",
                    "Bei gerader Eckenanzahl ist die Höhe identisch mit einer Diagonalen d. d und zwei "
                    "Umkreisradien, die einen Winkel von 360°/n*3 einschließen, bilden ein Dreieck.",
                    "Anwendung des Cosinussatzes in diesem Dreieck:",
                    "h=r*sqrt(2*(1-cos(360°/n*3)))=2",
                    "", "Berechnung der Diagonalen",
                    "", "6. Schritt:",
                    "Anwendung des Cosinussatzes in einem Teildreieck aus der Diagonalen AC und zwei Umkreisradien:",
                    "AC=r*sqrt(2*(1-cos(360°/n*2)))=1,732051",
                    "", "7. Schritt:",
                    "Da die Eckenanzahl gerade ist, ist der Durchmesser ebenfalls eine Diagonale:",
                    "AD=2*r=2",
                    "", "8. Schritt:",
                    "Anwendung des Cosinussatzes in einem Teildreieck aus der Diagonalen AE und zwei Umkreisradien:",
                    "AE=r*sqrt(2*(1-cos(360°/n*4)))=1,732051"}));
}

// A diagonal from A to the vertex k sides on is named with the centre angle
// 360°/n*k: AD of the pentagon with 3, not with the 2 of AC.
TEST_F(NEck, EachDiagonalWithItsOwnCentreAngle)
{
    const TNEckErgebnis e = rechnen(5, {"1"});
    // The angles 144° and 216° have the same cosine, so both lengths are 1.618034. Only the factor
    // in the text can reveal a mixed-up angle.
    EXPECT_THAT(e.loesungsweg, testing::Contains("AC=r*sqrt(2*(1-cos(360°/n*2)))=1,618034"));
    EXPECT_THAT(e.loesungsweg, testing::Contains("AD=r*sqrt(2*(1-cos(360°/n*3)))=1,618034"));
}

TEST_F(NEck, FirstLinesOfEachWayToTheSide)
{
    struct Fall {
        int n;
        // Zero-based: 1 is r, 2 is i, 3 is A, 4 is U and 5 is h.
        int zeile;  // the given row
        std::vector<std::string> erwartet;  // the lines of step 1 after its header
    };
    // The given value is 2 throughout. For the pentagon U = 2 leads to a = 2/5 = 0.4; for the
    // octagon h = 2 spans 45°*4 = 180°, so a = 2*2*sin(22.5°)/2 = 0.765367.
    const std::vector<Fall> faelle = {
        {3, 5, {"Da ein gleichseitiges Dreieck vorliegt, gilt für die Höhe:", "h=sqrt(a^2-(a/2)^2)=a/2*sqrt(3)",
                "Es folgt a=h*2/sqrt(3)"}},
        {4, 1, {"Da ein Quadrat vorliegt, ist der Umkreisradius gleich der halben Diagonallänge:",
                "r=a/2*sqrt(2)", "Es folgt a=r*sqrt(2)=2,828427"}},
        {4, 2, {"Da ein Quadrat vorliegt, ist die Seitenlänge gleich dem doppelten Inkreisradius"}},
        {4, 3, {"Da ein Quadrat vorliegt, ist die Seitenlänge gleich der Wurzel aus dem Flächeninhalt=1,414214"}},
        {4, 5, {"Da ein Quadrat vorliegt, ist die Seitenlänge identisch mit der Höhe"}},
        {5, 4, {"a=U/n=0,400000"}},
        {7, 5, {"Bei ungerader Eckenanzahl ist die Höhe die Summe aus Umkreis- und Inkreisradius",
                "Also gilt a=2*h/(1/sin(180°/n)+1/tan(180°/n))=0,912974"}},
        {8, 5, {"Bei gerader Eckenanzahl ist die Höhe h identisch mit einer Diagonalen. Diese Diagonale und zwei "
                "Umkreisradien, die einen Winkel von 360°/n*4 einschließen, bilden ein Dreieck.",
                "Anwendung des Cosinussatzes in diesem Dreieck:", "h=r*sqrt(2*(1-cos(360°/n*4))) (1)",
                "Weiterhin gilt r=a/(2*sin(180°/n)) (2)",
                "Setzt man (2) in (1) ein und löst nach a auf, so erhält man:",
                "a=2*h*sin(180°/n)/sqrt(2*(1-cos(360°/n*4)))=0,765367"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.n) + " / " + std::to_string(f.zeile));
        std::vector<std::string> eingabe(6);
        eingabe[static_cast<std::size_t>(f.zeile)] = "2";
        const TNEckErgebnis e = rechnen(f.n, eingabe);
        ASSERT_TRUE(e.geloest);
        // Guards the iterator range below, which would run past the end of a shorter solution.
        ASSERT_GE(e.loesungsweg.size(), 2 + f.erwartet.size());
        EXPECT_EQ(std::vector<std::string>(e.loesungsweg.begin() + 2,
                                           e.loesungsweg.begin() + 2 + static_cast<long>(f.erwartet.size())),
                  f.erwartet);
    }
}

// The side from the area is written in the general format, every other
// value with 6 decimals.
TEST_F(NEck, SideFromTheAreaInFullPrecision)
{
    const TNEckErgebnis e = rechnen(3, {"", "", "", "1"});
    ASSERT_TRUE(e.geloest);
    // Solving A = n*a²/(4*tan(180°/n)) for a with n = 3 and A = 1 gives sqrt(1.732051*4/3) =
    // 1.519671.
    const long double a = std::sqrt(std::tan(planimetriePi / 3) * 4 / 3);
    EXPECT_EQ(e.loesungsweg.at(7), "a=sqrt(4*A/n*tan(180°/n))=" + allgemeinerZahlText(a));
    EXPECT_EQ(e.loesungsweg.at(3), "A=n*a*i/2 (*)");
    EXPECT_EQ(e.ausgabe.at(0), "1,519671");
}

// For each n, every given kind gives the same polygon, within 1e-12 of the
// closed forms.
TEST_F(NEck, EveryGivenKindGivesTheSamePolygon)
{
    // Covers the triangle and the square with their own rules, an odd and an even count, and a
    // very large n where the centre angle becomes tiny.
    for (int n : {3, 4, 7, 10, 10000}) {
        const long double x = planimetriePi / n;
        const long double a = 1.7L;
        const long double r = a / (2 * std::sin(x));
        const long double i = a / (2 * std::tan(x));
        // The square's height is its side, 1.7 here, not its diagonal. Odd counts use r + i, other
        // even counts the diameter 2*r.
        const long double h = n == 4 ? a : (n % 2 == 1 ? r + i : 2 * r);
        const long double ecken = n;
        // Must keep the index order of the solver's value array: n, interior angle, then the six
        // quantities of the input rows. Hence input row k belongs to index k + 2.
        const std::vector<long double> soll = {ecken, 180 - 360.0L / n, a, r, i, n * a * i / 2, n * a, h};
        for (int gegeben = 0; gegeben < 6; ++gegeben) {
            SCOPED_TRACE("n=" + std::to_string(n) + " given row " + std::to_string(gegeben));
            std::vector<std::string> eingabe(6);
            // Eighteen decimals keep the rounding of the text far below the relative tolerance of
            // 1e-12; the smallest value given is about 0.49, the inradius of the triangle.
            eingabe[static_cast<std::size_t>(gegeben)] = festerZahlText(soll[static_cast<std::size_t>(gegeben + 2)], 18);
            ASSERT_TRUE(rechnen(n, eingabe).geloest);
            for (std::size_t k = 0; k < soll.size(); ++k)
                EXPECT_TRUE(nahe(m.groessen().werte[k], soll[k], std::fabs(soll[k]) * 1e-12L)) << k;
        }
    }
}

TEST_F(NEck, RefusedInput)
{
    struct Fall {
        std::vector<std::string> eingabe;
        std::string meldung;
    };
    const std::string genauEine = "Es muss genau eine Größe (und die Eckenanzahl) vorgegeben werden";
    // Covers two values, none, zero, a negative number, unreadable text and numbers out of range.
    // The row in the message counts from one, so index 1 is reported as "2. Zeile". The last two
    // lie beyond even an 80-bit long double, whose largest value is near 10^4932, while e^20000 is
    // about 10^8686.
    const std::vector<Fall> faelle = {
        {{"1", "2"}, genauEine},
        {{}, genauEine},
        {{"0"}, "Eingegebene Werte müssen positiv sein (a)"},
        {{"", "", "", "", "-3"}, "Eingegebene Werte müssen positiv sein (U)"},
        {{"", "abc"}, "Ungültige Eingabe in der 2. Zeile (r)"},
        {{"1E-5000"}, zahlBereichMeldung},
        {{"", "", "", "", "e^(20000)"}, zahlBereichMeldung},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        const TNEckErgebnis e = rechnen(6, f.eingabe);
        EXPECT_FALSE(e.geloest);
        // Comparing the whole list also ensures that the refusal is reported exactly once.
        EXPECT_EQ(e.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_TRUE(e.loesungsweg.empty());
    }
    // The message of the solver counts as the report: nothing more is shown.
    rechnen(6, {"1", "2"});
    EXPECT_TRUE(m.gemeldet);
}

TEST_F(NEck, VerticesOnTheCircumcircleFromAngle360OverN)
{
    // The unique_ptr takes over the returned list and deletes it at the end of the test.
    const std::unique_ptr<TListe> ecken(TNEcksMethoden::nEckEckpunkte({4, 2}));
    ASSERT_EQ(ecken->count(), 4);
    // The angles are 90°, 180°, 270° and 360° at radius 2, so the first vertex is at the top and
    // the last one lies on the positive x axis.
    const std::vector<TVektorR2> soll = {{0, 2}, {-2, 0}, {0, -2}, {2, 0}};
    for (int k = 0; k < 4; ++k) {
        const TVektorR2 v = static_cast<TTPunkt*>(ecken->getElemN(k))->punkt.v;
        // A tolerance is needed because the sine and cosine of a rounded angle need not be exactly
        // zero.
        EXPECT_TRUE(nahe(v.x, soll[static_cast<std::size_t>(k)].x, 1e-15L)) << k;
        EXPECT_TRUE(nahe(v.y, soll[static_cast<std::size_t>(k)].y, 1e-15L)) << k;
    }
}

} // namespace

}  // namespace test_neckunitTest
