// The solid calculators' frame: the reader, the step routines, the
// arrangement of the tab per solid, the drawing helpers, and the cube.

#include "stereometry/stereometrieUnit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "core/baseClss.h"
#include "platform/services.h"
#include "view3d/dreiDGeometrie.h"
#include "stereometrieTestHilfe.h"
#include "core/eingabeZahl.h"

namespace test_stereometrieUnitTest {

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// The cube's input grid as the tab writes it.
TTestGitter wuerfelGitter(const std::map<int, std::string>& werte)
{
    // The grid starts with no rows, and setCells reaches its row through at(), so a text written
    // before the init call has set the row count would throw.
    TTestGitter g;
    TTestGitter aus;
    // The init call fills an input and an output grid together. The output grid is needed just for
    // the call and dropped at the end; nullptr says that there is no second output grid.
    TStereometrieMethoden::alleStringGridStereometrieInit(
        TBerechnungStereometrie::berechneWuerfelGroessen, g, aus, nullptr);
    // Column 1 holds the values and column 0 the captions, so the keys of the map are zero-based
    // rows of the cube: 0 is the side a, 4 the volume V.
    for (const auto& [zeile, text] : werte)
        g.setCells(1, zeile, text);
    return g;
}

// The step routines write into one shared object m, whose list of lines and step counter grow from
// call to call. GoogleTest builds a new fixture for each test, so the numbering starts at "1.
// Schritt" in each of them, but within a test the order of the calls decides the expected step
// numbers.
class StereometrieSchreiber : public testing::Test {
protected:
    // The previous services are kept so that TearDown can put them back. Without that the global
    // pointer would still lead to the recorder after the fixture is gone.
    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }
    // Reads the whole list from its start, so a second call in the same test returns the earlier
    // lines as well as the new ones.
    std::vector<std::string> zeilen() { return zeilenVon(m.regelListe); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TStereometrieMethoden m;
};

// Checks the text as well as the value, since the names passed in must turn up in the right places
// of the sentences. The first call is the isosceles case: e = 2 gives a = sqrt(2^2/2) = 1,414214.
TEST_F(StereometrieSchreiber, PythagorasRoutinesWriteTheirStepsAndNameWhatTheyAreGiven)
{
    // The square's side from its diagonal; the face diagonal; the space
    // diagonal over f.
    EXPECT_NEAR(static_cast<double>(m.pythagorasKathete("a", "e", 2)), 1.414213562, 1e-9);
    // 3 and 4 give 5. The second leg is named by a term, a/2, so it must appear as (a/2)^2 in the
    // formulas, while the sentence before them names it without parentheses.
    m.pythagorasHypotenuse("e", "a", "a/2", 3, 4);
    // sqrt(1+4+4) = 3. The way leads over an auxiliary diagonal f, which is why this single step
    // writes two applications of the theorem.
    m.pythagorasRaumDiagonale("r", "a", "b", "c", 1, 2, 2);
    // A step opens with an empty line and its numbered heading. Results are written with a decimal
    // comma and six decimals, whole numbers without any: 1,414214 but 5 and 3.
    EXPECT_THAT(zeilen(),
                ElementsAre("", "1. Schritt:", "Anwendung des Satzes von Pythagoras im Teildreieck aus e, a und a:",
                            "e^2=a^2+a^2", "Umformung ergibt: a=sqrt(e^2/2)=1,414214", "", "2. Schritt:",
                            "Anwendung des Satzes von Pythagoras im Teildreieck aus e, a und a/2:",
                            "e^2=a^2+(a/2)^2", "Umformung ergibt e=sqrt(a^2+(a/2)^2)=5", "", "3. Schritt:",
                            "Anwendung des Satzes von Pythagoras im Teildreieck aus f, a und b:", "f^2=a^2+b^2",
                            "Anwendung des Satzes von Pythagoras im Teildreieck aus r, f und c:", "r^2=f^2+c^2",
                            "Umformung ergibt r=sqrt(a^2+b^2+c^2)=3"));

    // An edge from the space diagonal: the lines name the edges passed in,
    // not the letters a, b, c.
    m.regelListe.clear();
    // The step counter is separate from the list. Clearing the list alone would make the next
    // heading "4. Schritt:".
    m.schritt = 0;
    // Starts as true so that the later check proves that the routine itself wrote false into it.
    bool fehler = true;
    // r = 3 with the edges 1 and 2 leaves sqrt(9-1-4) = 2. The root is exact, so the result can be
    // compared without a tolerance.
    EXPECT_EQ(m.pythagorasRaumKathete("b", "r", "a", "c", 3, 1, 2, fehler), 2);
    EXPECT_FALSE(fehler);
    EXPECT_THAT(zeilen(), ElementsAre("", "1. Schritt:",
                                      "Anwendung des Satzes von Pythagoras im Teildreieck aus f, a und c:",
                                      "f^2=a^2+c^2",
                                      "Anwendung des Satzes von Pythagoras im Teildreieck aus r, f und b:",
                                      "r^2=f^2+b^2", "Umformung ergibt: b=sqrt(r^2-a^2-c^2)=2"));
}

// A routine that cannot compute returns 0, sets its flag and writes one line of explanation. It
// must test its input before opening a step; otherwise an empty heading would stand in the
// solution and the count would be one too high.
TEST_F(StereometrieSchreiber, FailingRoutinesWriteNoStepHeadingAndSetTheirFlag)
{
    bool fehler = false;
    // Hypotenuse and leg are both 3. The other leg would have length 0, so equality is refused
    // like a hypotenuse that is too short.
    EXPECT_EQ(m.pythagorasKathete("b", "c", "a", 3, 3, fehler), 0);
    EXPECT_TRUE(fehler);
    // The bound is the diagonal over the two known edges: sqrt(1+1) = 1,414214, and r = 1 lies
    // below it.
    EXPECT_EQ(m.pythagorasRaumKathete("c", "r", "a", "b", 1, 1, 1, fehler), 0);
    EXPECT_TRUE(fehler);
    // With s = h = 2 the angle would be 90° and the triangle would collapse, so this limit is
    // refused too.
    EXPECT_EQ(m.sinusWinkel("alpha", "s", "h", 2, 2, fehler), 0);
    EXPECT_TRUE(fehler);
    // None of the three failures may use up a number; the next successful step is the first one.
    EXPECT_EQ(m.schritt, 0);
    // The reasons stand directly one after the other, without the empty line that a step puts
    // before its heading.
    EXPECT_THAT(zeilen(),
                ElementsAre("Um b zu berechnen, muss c größer als a=3 sein (in einem rechtwinkligen Dreieck ist "
                            "die Hypotenuse größer als eine Kathete)",
                            "r muss größer als 1,414214 sein.",
                            "Um alpha zu berechnen, muss s größer als h=2 sein (in einem rechtwinkligen Dreieck "
                            "ist die Hypotenuse größer als eine Kathete)"));

    // A successful sinusWinkel clears the flag a failed call left set.
    ASSERT_TRUE(fehler);
    // arcsin(1/2) = 30°. The ASSERT before it makes sure that the flag really was set, or the
    // check after this call would prove nothing.
    EXPECT_NEAR(static_cast<double>(m.sinusWinkel("alpha", "s", "h", 2, 1, fehler)), 30, 1e-12);
    EXPECT_FALSE(fehler);
}

// Angles go in and come out in degrees, as the ° in the lines of the arctan and arcsin steps
// shows. The inputs are chosen so that the results are round: tan 45° = 1, sin 30° = cos 60° =
// 1/2.
TEST_F(StereometrieSchreiber, TrigonometryRoutinesInDegrees)
{
    EXPECT_NEAR(static_cast<double>(m.tanWinkel("alpha", "r", "h", 1, 1)), 45, 1e-12);
    EXPECT_NEAR(static_cast<double>(m.tanGegenKathete("h", "alpha", "r", 45, 2)), 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(m.tanAnKathete("r", "alpha", "h", 45, 3)), 3, 1e-12);
    EXPECT_NEAR(static_cast<double>(m.sinusKathete("h", "alpha", "s", 30, 4)), 2, 1e-12);
    // 1/sin(30°) = 2. The side is named by the term a/2, which has to be put in parentheses in the
    // quotient (a/2)/sin(alpha).
    EXPECT_NEAR(static_cast<double>(m.sinusHypotenuse("s", "alpha", "a/2", 30, 1)), 2, 1e-12);
    EXPECT_NEAR(static_cast<double>(m.cosinusKathete("r", "alpha", "s", 60, 4)), 2, 1e-12);
    bool fehler = false;
    EXPECT_NEAR(static_cast<double>(m.sinusWinkel("beta", "s1", "hk", 2, 1, fehler)), 30, 1e-12);
    // Seven successful calls, each counted as one step.
    EXPECT_EQ(m.schritt, 7);
    const std::vector<std::string> z = zeilen();
    // A trigonometric step takes three lines: empty, heading, calculation. The calculation of step
    // k therefore stands at index 3k-1, which gives 2, 5, 8 and so on up to 20 for step 7.
    const std::vector<std::string> rechenZeilen = {z[2], z[5], z[8], z[11], z[14], z[17], z[20]};
    EXPECT_THAT(rechenZeilen,
                ElementsAre("Anwendung der Tangensdefinition im rechtwinkligen Dreieck mit den Katheten r, h: "
                            "alpha=arctan(h/r)=45°",
                            "Anwendung der Tangensdefinition im rechtwinkligen Dreieck mit dem Winkel alpha, der "
                            "Ankathete r und der Gegenkathete h: h=r*tan(alpha)=2",
                            "Anwendung der Tangensdefinition im rechtwinkligen Dreieck mit dem Winkel alpha, der "
                            "Ankathete r und der Gegenkathete h: r=h/tan(alpha)=3",
                            "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel alpha, der "
                            "Gegenkathete h und der Hypotenuse s: h=s*sin(alpha)=2",
                            "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel alpha, der "
                            "Hypotenuse s und der Gegenkathete (a/2): s=(a/2)/sin(alpha)=2",
                            "Anwendung der Cosinusdefinition im rechtwinkligen Dreieck mit dem Winkel alpha, der "
                            "Ankathete r und der Hypotenuse s: r=s*cos(alpha)=2",
                            "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel beta, der "
                            "Hypotenuse s1 und der Gegenkathete hk: beta=arcsin(hk/s1)=30°"));
    // A difference as the factor or dividend stands in parentheses.
    m.tanGegenKathete("h", "alpha", "r1-r2", 45, 1);
    m.tanAnKathete("r1-r2", "alpha", "h", 45, 1);
    m.cosinusKathete("r1-r2", "alpha", "s", 60, 2);
    // The three further calls are steps 8 to 10 of the same list, so their calculations stand at
    // 23, 26 and 29.
    const std::vector<std::string> d = zeilen();
    EXPECT_THAT(d[23], testing::EndsWith(": h=(r1-r2)*tan(alpha)=1"));
    // As the quantity sought, on the left of the equals sign, the difference needs no parentheses;
    // as the factor in the line before it does.
    EXPECT_THAT(d[26], testing::EndsWith(": r1-r2=h/tan(alpha)=1"));
    EXPECT_THAT(d[29], testing::EndsWith(": r1-r2=s*cos(alpha)=1"));
}

// Area from side, then side from area and from perimeter, for the three ways in which the area
// formula is written: triangle, square and general n-gon.
TEST_F(StereometrieSchreiber, RegularPolygonRoutinesByNumberOfSides)
{
    struct Fall {
        int n;
        long double seite;
        long double flaeche;
        bool erklaerung;
        std::string ersteZeile;
    };
    // Side 2 gives 4/4*sqrt(3) = 1,732 for the triangle, side 3 gives 9 for the square, and side 2
    // gives 6*4/(4*tan(30°)) = 10,392 for the hexagon. The flag column is false for the square,
    // whose formula a^2 needs no derivation.
    const std::vector<Fall> faelle = {
        {3, 2, 1.7320508075688772L, true,
         "Da die Fläche ein gleichseitiges Dreieck mit der Seitenlänge a ist, gilt für deren Flächeninhalt "
         "G=a^2/4*sqrt(3)"},
        {4, 3, 9, false,
         "Da die Fläche ein Quadrat mit der Seitenlänge a ist, gilt für deren Flächeninhalt G=a^2"},
        {6, 2, 10.392304845413264L, true,
         "Da die Fläche ein regelmäßiges n-Eck mit der Seitenlänge a ist, gilt für deren Flächeninhalt "
         "G=n*a^2/(4*tan(pi/n))"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        TStereometrieMethoden s;
        // A new object per case, so that neither the explanation flag nor the lines of the
        // previous polygon can reach this one.
        const long double g = s.FlaechenInhaltNEck(f.n, f.seite, "G");
        EXPECT_NEAR(static_cast<double>(g), static_cast<double>(f.flaeche), 1e-12);
        EXPECT_EQ(s.flaechenErklaerung, f.erklaerung);
        const std::vector<std::string> z = zeilenVon(s.regelListe);
        ASSERT_FALSE(z.empty());
        EXPECT_EQ(z.front(), f.ersteZeile);
        // The expected number is formatted by the program's own rounding to six places, so this
        // compares the form of the line while the value was checked above.
        EXPECT_EQ(z.back(), "Ergebnis G=" + floatToStrGerundet(6, g));
        // The side back from the area, with the explanation always asked for.
        TStereometrieMethoden t;
        // The computed area g goes back in rather than the table value, which makes this a round
        // trip. For the square it also shows that the flag is set here, although the area routine
        // left it false.
        EXPECT_NEAR(static_cast<double>(t.seiteAusflaeche(g, f.n)), static_cast<double>(f.seite), 1e-12);
        EXPECT_TRUE(t.flaechenErklaerung);
        EXPECT_NEAR(static_cast<double>(t.seiteAusUmfang(f.n * f.seite, f.n)), static_cast<double>(f.seite),
                    1e-15);
    }
    // Writes the derivation alone, with no step heading. Apart from the count of triangles the
    // text keeps n general; with gamma = 360°/n the half angle gamma/2 is pi/n, which leads to the
    // last formula.
    m.flaecheNEck(5);
    EXPECT_THAT(zeilen(), ElementsAre("", "Die Grundfläche wird in n=5 kongruente gleichschenklige Dreiecke mit der "
                                          "Basis a zerlegt",
                                      "Der Winkel gamma an der Dreiecksspitze beträgt 360°/n",
                                      "Daher berechnet sich die Dreieckshöhe d als d=(a/2)/tan(gamma/2) und folglich "
                                      "gilt für den Flächeninhalt F eines Dreiecks:",
                                      "F=(a*d)/2=a^2/(4*tan(gamma/2))=a^2/(4*tan(pi/n))",
                                      "Der Inhalt der Grundfläche ist dann G=n*F=n*a^2/(4*tan(pi/n))"));
}

// A difference of 5*10^(-17) of its terms, and a value of 3*10^(-17)
// beside a size, lie beyond the rounding of a few steps: at every scale
// they count, while one of 10^(-19) ... 10^(-25) is rounding.
struct TRegel : TStereometrieMethoden {
    using TStereometrieMethoden::positivNeben;
    using TStereometrieMethoden::vorzeichenDifferenz;
};

// The same relative differences must be judged alike at all three scales. A fixed absolute
// threshold would pass at size 1 and fail at 10^(-9) or 10^12.
TEST(StereometrieRegel, DifferencesAreJudgedAgainstTheirTerms)
{
    using M = TRegel;
    for (const long double skala : {1e-9L, 1.0L, 1e12L}) {
        // An irrational factor, so that the products below are really rounded and do not come out
        // exact by luck.
        const long double x = std::sqrt(7.0L) * skala;
        // The result is the sign of first minus second: -1 when the first is smaller, 1 with the
        // arguments exchanged.
        EXPECT_EQ(M::vorzeichenDifferenz(x, x * (1 + 5e-17L)), -1);
        EXPECT_EQ(M::vorzeichenDifferenz(x * (1 + 5e-17L), x), 1);
        EXPECT_TRUE(M::positivNeben(3e-17L * x, x));
        // In the 80-bit format the spacing just above 1 is about 1,1*10^(-19). So 1+10^(-19) still
        // differs from 1 by one unit in the last place, while from 10^(-21) on the sum is 1
        // itself; both must count as equal.
        for (const long double klein : {1e-19L, 1e-21L, 1e-23L, 1e-25L}) {
            EXPECT_EQ(M::vorzeichenDifferenz(x, x * (1 + klein)), 0);
            // Here the small amount is a perfectly representable number, not lost in a sum. It
            // counts as nothing because it is compared with x.
            EXPECT_FALSE(M::positivNeben(klein * x, x));
        }
        // The counterpart: the same tiny amount beside a size equally tiny is positive, so
        // smallness alone never decides.
        EXPECT_TRUE(M::positivNeben(1e-25L * x, 1e-25L * x));
    }
}

// The reader returns an empty text on success and otherwise the message to show. It gets the
// number of values a solid wants, which chooses the wording of the count messages.
TEST(StereometrieLesen, RefusedInputsWithTheirMessages)
{
    struct Fall {
        std::map<int, std::string> werte;
        int anzahl;
        std::string meldung;
    };
    // Rows are counted from 0 here and from 1 in the messages: key 2 is reported as the "3.
    // Zeile". A bad entry is reported before the count is judged: "x" together with "-1" are two
    // entries where one is wanted, yet the message names the row of the "x".
    const std::vector<Fall> faelle = {
        {{}, 1, "Es wurde kein Wert eingegeben"},
        {{{0, "2"}, {3, "5"}}, 1, "Es darf nur ein Wert eingegeben werden"},
        {{{0, "2"}}, 2, "Es müssen genau zwei Werte eingegeben werden"},
        {{{0, "2"}, {1, "2"}}, 3, "Es müssen genau drei Werte eingegeben werden"},
        {{{0, "2"}}, 4, "Es müssen genau vier Werte eingegeben werden"},
        {{{2, "abc"}}, 1, "Ungültige Eingabe in der 3. Zeile (Raumdiagonale AG=r)"},
        {{{0, "0"}}, 1, "Eingegebene Werte müssen positiv sein (Seite a)"},
        {{{0, "-2"}}, 1, "Eingegebene Werte müssen positiv sein (Seite a)"},
        // Reading stops at the first bad row.
        {{{1, "x"}, {3, "-1"}}, 1, "Ungültige Eingabe in der 2. Zeile (Flächendiagonale AC=e)"},
        // Amounts beyond the range, in terms as well, are neither 0 nor
        // computed.
        {{{0, "1E-5000"}}, 1, zahlBereichMeldung},
        {{{0, "10^(-5000)"}}, 1, zahlBereichMeldung},
        {{{0, "1E400"}}, 1, zahlBereichMeldung},
        {{{0, "2+(1E-5000)"}}, 1, zahlBereichMeldung},
        {{{0, "2^100000"}}, 1, zahlBereichMeldung},
        {{{0, "10^(10^9)"}}, 1, zahlBereichMeldung},
        {{{0, "1E5000*0"}}, 1, zahlBereichMeldung},
        {{{0, "1E5000/1E4999-7"}}, 1, zahlBereichMeldung},
        // Numbers whose exact values are too long to decide on.
        {{{0, "0,4729" + std::string(2100, '3')}}, 1, zahlStellenMeldung},
        {{{0, "0,4729" + std::string(100000, '3')}}, 1, zahlStellenMeldung},
        {{{0, "1,00000000000000000001^20000"}}, 1, zahlStellenMeldung},
    };
    for (const Fall& f : faelle) {
        const TTestGitter g = wuerfelGitter(f.werte);
        SCOPED_TRACE(f.meldung);
        std::vector<TStereometrieEingabe> zeilen;
        EXPECT_EQ(TStereometrieMethoden::eingabeLesen(g, f.anzahl, zeilen), f.meldung);
    }
    // A constant term counts as a number.
    std::vector<TStereometrieEingabe> zeilen;
    // sqrt(2)^6 = 2^3 = 8. The term is entered in row 4, and the entry read carries the caption of
    // that row.
    EXPECT_EQ(TStereometrieMethoden::eingabeLesen(wuerfelGitter({{4, "sqrt(2)^6"}}), 1, zeilen), "");
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].caption, "Volumen V");
    EXPECT_NEAR(static_cast<double>(zeilen[0].wert), 8, 1e-12);
    // A typed number keeps its exact value with all its digits.
    EXPECT_EQ(TStereometrieMethoden::eingabeLesen(wuerfelGitter({{0, "0,4729" + std::string(1900, '3')}}), 1, zeilen),
              "");
    // The vector still held the entry of the call before. One element now means that the reader
    // replaces its content and does not append.
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].wert, 0.47293333333333333333L);
    // Must hold before the next line dereferences it.
    ASSERT_TRUE(zeilen[0].exakt);
    // 1904 digits after the comma make the fraction 47293...3/10^1904. GMP compares fractions in
    // lowest terms; this one is already reduced, since a numerator ending in 3 is divisible
    // neither by 2 nor by 5.
    EXPECT_EQ(*zeilen[0].exakt, mpq_class(mpz_class("4729" + std::string(1900, '3')),
                                          mpz_class("1" + std::string(1904, '0'))));
}

TEST(StereometrieAnordnung, EverySolidArrangesItsCaptionsOptionsAndRows)
{
    using B = TBerechnungStereometrie;
    // zweite marks the solids whose captions are written into the second output grid as well.
    struct Fall {
        B koerper;
        std::string eingabeTitel;
        std::string auswahl;
        int eingabeZeilen;
        int ausgabeZeilen;
        bool seiten;
        bool zweite;
    };
    const std::vector<Fall> faelle = {
        {B::berechneWuerfelGroessen, "Eingabe Würfelgröße", "GroupBoxStereometrieAuswahlWuerfel", 5, 5, false, false},
        {B::berechneQuaderGroessen, "Eingabe Quadergrößen", "GroupBoxStereometrieAuswahlQuader", 9, 9, false, false},
        {B::berechnePrismenGroessen, "Eingabe Prismengrößen", "GroupBoxStereometrieAuswahlPrisma", 7, 7, true, false},
        {B::berechnePyramidenGroessen, "Eingabe Pyramidengrößen", "GroupBoxStereometrieAuswahlPyramide", 10, 12, true,
         false},
        {B::berechneRPyramidenGroessen, "Eingabe Rechteckspyramidengrößen", "GroupBoxStereometrieAuswahlRPyramide", 10,
         16, false, true},
        {B::berechnePyramidenStumpfGroessen, "Eingabe Pyramidenstumpfgrößen",
         "GroupBoxStereometrieAuswahlPyramidenstumpf", 10, 15, true, false},
        {B::berechneRStumpfGroessen, "Eingabe Größen eines rechteckigen Pyramidenstumpfes",
         "GroupBoxStereometrieAuswahlRStumpf", 7, 20, false, false},
        {B::berechneZylinderGroessen, "Eingabe Zylindergrößen", "GroupBoxStereometrieAuswahlZylinder", 7, 7, false,
         false},
        {B::berechneKegelGroessen, "Eingabe Kegelgrößen", "GroupBoxStereometrieAuswahlKegel", 10, 10, false, false},
        {B::berechneKegelstumpfGroessen, "Eingabe Kegelstumpfgrößen", "GroupBoxStereometrieAuswahlKegelstumpf", 9, 12,
         false, false},
        {B::berechneKugelGroessen, "Eingabe Kugelgrößen", "GroupBoxStereometrieAuswahlKugel", 3, 3, false, false},
        {B::berechneKugelsegmentGroessen, "Eingabe Kugelsegmentgrößen", "GroupBoxStereometrieAuswahlSegment", 8, 8,
         false, false},
        {B::berechneKugelSektorGroessen, "Eingabe Kugelsektorgrößen", "GroupBoxStereometrieAuswahlSektor", 8, 11,
         false, false},
        {B::berechneKugelZonenGroessen, "Eingabe Kugelzonengrößen", "GroupBoxStereometrieAuswahlZone", 7, 9, false,
         true},
        {B::berechnePlatonGroessen, "Eingabe einer Größe eines platonischen Körpers",
         "GroupBoxStereometrieAuswahlPlaton", 9, 11, false, false},
    };
    // Keeps the table complete: a row dropped by mistake would otherwise just test one solid less.
    ASSERT_EQ(faelle.size(), 15u);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabeTitel);
        const TStereometrieAnordnung a = TStereometrieMethoden::aktivierenStereometrie(f.koerper);
        EXPECT_EQ(a.eingabeTitel, f.eingabeTitel);
        EXPECT_EQ(a.auswahlGruppe, f.auswahl);
        EXPECT_EQ(a.anzahlSeiten, f.seiten);
        EXPECT_EQ(a.platonTyp, f.koerper == B::berechnePlatonGroessen);
        // The next check indexes from the end, so the length has to be certain first. The hints
        // close with an empty line and the pointer to the sample drawing.
        ASSERT_GE(a.hinweise.size(), 3u);
        EXPECT_EQ(a.hinweise[a.hinweise.size() - 2], "");
        EXPECT_EQ(a.hinweise.back(), "Die in den Lösungswegen verwendeten Bezeichnungen werden in der "
                                     "Musterzeichnung erläutert. Dazu bitte den Button \"Muster\" drücken");

        // The sizes differ on purpose from what the solids want: the input must shrink from 15
        // rows for all of them, the output must shrink from 16 for most and grow to 20 for the
        // rectangular frustum.
        TTestGitter ein(15), aus(16), aus2(9);
        for (int r = 0; r < 15; ++r)
            ein.setCells(1, r, "7");
        TStereometrieMethoden::alleStringGridStereometrieInit(f.koerper, ein, aus, &aus2);
        EXPECT_EQ(ein.rowCount(), f.eingabeZeilen);
        EXPECT_EQ(aus.rowCount(), f.ausgabeZeilen);
        // The output grid repeats the input captions first; the values
        // typed stay.
        const std::vector<std::string> eingabe = ein.spalte(0);
        const std::vector<std::string> ausgabe = aus.spalte(0);
        // std::equal reads as many output rows as there are input rows. In the table no solid has
        // fewer output rows than input rows.
        EXPECT_TRUE(std::equal(eingabe.begin(), eingabe.end(), ausgabe.begin()));
        EXPECT_EQ(ein.cells(1, 0), "7");
        EXPECT_EQ(aus2.spalte(0) == ausgabe, f.zweite);
    }
    const TStereometrieAnordnung keine =
        TStereometrieMethoden::aktivierenStereometrie(B::keineBerechnungStereometrie);
    // Without a solid the arrangement is the default one, with no titles or hints left from
    // another call.
    EXPECT_EQ(keine, TStereometrieAnordnung{});
    // The pyramid reads ten quantities and shows twelve; the last two can be computed but not
    // entered.
    const TStereometrieZeilen pyramide = TStereometrieMethoden::zeilenNamen(B::berechnePyramidenGroessen);
    EXPECT_THAT(std::vector<std::string>(pyramide.ausgabe.end() - 2, pyramide.ausgabe.end()),
                ElementsAre("Seitenbasiswinkel beta°", "Dreiecksneigung delta°"));
}

// The cube from each of its five quantities: the side first (except when it
// is given), then e, r, O, V; the given quantity is not computed again, so
// every task has four steps.
TEST(Wuerfel, FromEachQuantity)
{
    struct Fall {
        int zeile;
        std::string eingabe;
        std::vector<std::string> ausgabe;
        std::string ersteRechnung;
    };
    // For a = 2: e = 2*sqrt(2), r = 2*sqrt(3), O = 6*4 and V = 8.
    const std::vector<std::string> seite2 = {"2", "2,828427", "3,464102", "24", "8"};
    // The first two cases expect the same first line although the first computes e from a and the
    // second a from e, since both use the face triangle. The last one has no round side: V = 2
    // gives a = 2^(1/3) = 1,259921 and O = 6*a^2 = 9,524406.
    const std::vector<Fall> faelle = {
        {0, "2", seite2, "Anwendung des Satzes von Pythagoras im Teildreieck aus e, a und a:"},
        {1, "sqrt(8)", seite2, "Anwendung des Satzes von Pythagoras im Teildreieck aus e, a und a:"},
        {2, "sqrt(12)", seite2, "Die Seite berechnet sich wie folgt: a=sqrt(r^2/3)=2"},
        {3, "24", seite2, "Die Seite berechnet sich wie folgt: a=sqrt(O/6)=2"},
        {4, "8", seite2, "Die Seite berechnet sich wie folgt: a=V^(1/3)=2"},
        {4, "2", {"1,259921", "1,781797", "2,182247", "9,524406", "2"},
         "Die Seite berechnet sich wie folgt: a=V^(1/3)=1,259921"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        TWuerfelMethoden w;
        const TTestGitter ein = wuerfelGitter({{f.zeile, f.eingabe}});
        ASSERT_EQ(w.tryStringGridEingabeToGroessenArray(ein), "");
        // The number of the quantity is the row it was typed in, so the order of the enumeration
        // and that of the captions must stay the same.
        EXPECT_EQ(static_cast<int>(w.eins), f.zeile);
        EXPECT_TRUE(w.loesen());
        // Five rows are set by hand, as this grid never went through the init call that would size
        // it.
        TTestGitter aus(5);
        w.ausgabeGroessenArray(aus);
        EXPECT_THAT(aus.spalte(1), ElementsAreArray(f.ausgabe));
        EXPECT_EQ(w.schritt, 4);
        const std::vector<std::string> z = zeilenVon(w.regelListe);
        ASSERT_GT(z.size(), 3u);
        // Index 0 is the empty line and 1 the heading, so the first calculation is at 2.
        EXPECT_EQ(z[2], f.ersteRechnung);
    }
}

// Huge given values: beyond 10^300 they are refused when read, in every
// form (they once gave "INF" in the grid, later a closing overflow line);
// a cube of side 10^300 is solved, its volume 10^900 fits the 80-bit range.
TEST(Wuerfel, ValuesBeyondTheNumberRangeAreRefused)
{
    // All of these would fit into an 80-bit number, which reaches beyond 10^4900; 2^10000 is about
    // 2*10^3010. They are refused because of the limit for input, not because of an overflow.
    const std::vector<std::pair<int, std::string>> faelle = {
        {0, "1e4000"}, {3, "10^4000"}, {1, "2^10000"}, {4, "1e4000"}, {0, "1e1500"},
    };
    for (const auto& [zeile, eingabe] : faelle) {
        SCOPED_TRACE(eingabe);
        TWuerfelMethoden w;
        EXPECT_EQ(w.tryStringGridEingabeToGroessenArray(wuerfelGitter({{zeile, eingabe}})), zahlBereichMeldung);
    }
    TWuerfelMethoden w;
    ASSERT_EQ(w.tryStringGridEingabeToGroessenArray(wuerfelGitter({{0, "1e300"}})), "");
    EXPECT_TRUE(w.loesen());
    // Two texts with nearly the same name are in play: zahlBereichMeldung refuses an input, while
    // the member zahlbereichMeldung closes a solution whose computation overflowed.
    EXPECT_NE(zeilenVon(w.regelListe).back(), TStereometrieMethoden::zahlbereichMeldung);
    EXPECT_EQ(TStereometrieMethoden::zahlbereichMeldung,
              "Zahlbereichsüberschreitung im Algorithmus");
}

TEST(Wuerfel, WorkedSolutionFromTheSide)
{
    TWuerfelMethoden w;
    ASSERT_EQ(w.tryStringGridEingabeToGroessenArray(wuerfelGitter({{0, "2"}})), "");
    w.loesen();
    // The complete list in its order. The space diagonal is derived over an auxiliary f even
    // though e was computed in the step before, as the general routine for three edges is used.
    EXPECT_THAT(zeilenVon(w.regelListe),
                ElementsAre("", "1. Schritt:", "Anwendung des Satzes von Pythagoras im Teildreieck aus e, a und a:",
                            "e^2=a^2+a^2", "Umformung ergibt e=sqrt(a^2+a^2)=2,828427", "", "2. Schritt:",
                            "Anwendung des Satzes von Pythagoras im Teildreieck aus f, a und a:", "f^2=a^2+a^2",
                            "Anwendung des Satzes von Pythagoras im Teildreieck aus r, f und a:", "r^2=f^2+a^2",
                            "Umformung ergibt r=sqrt(a^2+a^2+a^2)=3,464102", "", "3. Schritt:",
                            "Die Oberfläche berechnet sich wie folgt: O=6*a^2=24", "", "4. Schritt:",
                            "Das Volumen berechnet sich wie folgt: V=a^3=8"));
}

// ---- drawing ----

class StereometrieZeichnen : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt keeps referring to argc and argv for as long as the application lives, so they are
        // static and not on the stack.
        static int argc = 1;
        static char name[] = "test_stereometry";
        static char* argv[] = {name, nullptr};
        // A process may have just one application object, and another suite may have created it
        // already.
        if (!QGuiApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

TEST_F(StereometrieZeichnen, HelpersPlacePolygonsAndNameVertices)
{
    TTestZeichnung z;
    TStereometrieMethoden m;
    TVektorR3Feld quadrat;
    // Side sqrt(2) gives a square with circumradius 1, so its vertices lie on the axes. They
    // follow at 90°, 180°, 270° and 360°.
    m.flaecheNEckErstellen(quadrat, 4, std::sqrt(2.0L));
    ASSERT_EQ(quadrat.size(), 4u);
    EXPECT_NEAR(static_cast<double>(quadrat[3].x), 1, 1e-15);  // the last vertex on +x
    EXPECT_NEAR(static_cast<double>(quadrat[3].y), 0, 1e-15);
    EXPECT_NEAR(static_cast<double>(quadrat[0].y), 1, 1e-15);  // first at 90°
    // The polygon lies at the height of the default centre (0;0;-3).
    EXPECT_EQ(quadrat[0].z, -3);
    TVektorR3Feld rechteck;
    // Centred on the z axis, starting at the corner with the smallest x and y and going round
    // counterclockwise.
    m.rechtEckErstellen(rechteck, 4, 2);
    EXPECT_EQ(rechteck, (TVektorR3Feld{{-2, -1, -3}, {2, -1, -3}, {2, 1, -3}, {-2, 1, -3}}));

    // The scene counts its points from 1 while the field starts at 0: slot 3 receives rechteck[2].
    // The naming call takes the same range, and its last argument is the number appended to the
    // letters.
    TStereometrieMethoden::initEckpunkte(z.szene(), rechteck, 1, 4);
    TStereometrieMethoden::initEckpunkteNamen(z.szene(), 1, 4, 2);
    std::vector<std::string> namen;
    for (int i = 1; i <= 4; ++i) {
        namen.push_back(slot(z.szene().farbPunkteR3Feld, i).punktname);
        EXPECT_EQ(slot(z.szene().farbPunkteR3Feld, i).farbe, clLime);
    }
    EXPECT_THAT(namen, ElementsAre("A2", "B2", "C2", "D2"));
    EXPECT_EQ(slot(z.szene().farbPunkteR3Feld, 3).v, (TVektorR3{2, 1, -3}));

    TFarbPolygonR3& p = z.szene().polygonR3Feld[0];
    TStereometrieMethoden::dreieckZeichnenInit(z.szene(), p, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "A", "B", "M");
    EXPECT_EQ(p.punkte->count(), 8);
    EXPECT_EQ(p.farbe, clSilver);
    EXPECT_TRUE(z.szene().polygonMitPunkte);
}

TEST_F(StereometrieZeichnen, CubeAfterAComputationAndAsSample)
{
    TWuerfelMethoden w;
    ASSERT_EQ(w.tryStringGridEingabeToGroessenArray(wuerfelGitter({{0, "2"}})), "");
    w.loesen();

    // Both check boxes off: the cube and its eight vertices only.
    TTestZeichnung z;
    // The drawing reads the result that loesen() left in w, so the computation has to come first.
    w.GroessenZeichnenInit(z, {});
    EXPECT_EQ(z.gestartet, 1);
    EXPECT_EQ(z.eckpunkteGezeigt, 1);
    EXPECT_THAT(befehle(z.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Rinne, 1}));
    EXPECT_EQ(befehle(z.eingabe).size(), 8u);
    // The cube is not centred: its corner A stands on the centre point (0;0;-3) and the edges run
    // along the positive axes. The top is therefore at -3+2 = -1.
    EXPECT_EQ(z.szene().rinne1.grundFlaeche,
              (TVektorR3Feld{{0, 0, -3}, {2, 0, -3}, {2, 2, -3}, {0, 2, -3}}));
    EXPECT_EQ(z.szene().rinne1.deckFlaeche, (TVektorR3Feld{{0, 0, -1}, {2, 0, -1}, {2, 2, -1}, {0, 2, -1}}));
    // A to D are slots 1 to 4 at the bottom, E to H slots 5 to 8 above them, so G is slot 7 and
    // stands over C.
    EXPECT_EQ(slot(z.szene().farbPunkteR3Feld, 7).punktname, "G");
    EXPECT_EQ(slot(z.szene().farbPunkteR3Feld, 7).v, (TVektorR3{2, 2, -1}));

    // The space diagonal asked for.
    TTestZeichnung d;
    w.GroessenZeichnenInit(d, {false, true});
    EXPECT_THAT(befehle(d.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Rinne, 1},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 2}));
    const TFarbStreckeR3& ag = slot(d.szene().farbStreckenR3Feld, 2);
    EXPECT_EQ(ag.strecke.punkt2, (TVektorR3{2, 2, -1}));
    EXPECT_EQ(ag.name2, "G");

    // The sample: side 10 at (0;0;-5) with both diagonals, whatever was
    // asked; the centre and the sample flag come back afterwards.
    TWuerfelMethoden leer;
    // This object never computed anything: the sample brings its own side and needs no result.
    leer.muster = true;
    TTestZeichnung s;
    leer.GroessenZeichnenInit(s, {});
    EXPECT_THAT(befehle(s.ausgabe), ElementsAre(std::pair{TZeichnenR3::zeichneR3Rinne, 1},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 1},
                                               std::pair{TZeichnenR3::zeichneR3Strecke, 2}));
    // The sample's base is at -5 and its side 10, so the top is at 5 and the cube is centred in
    // height.
    EXPECT_EQ(s.szene().rinne1.deckFlaeche[2], (TVektorR3{10, 10, 5}));
    EXPECT_EQ(slot(s.szene().farbStreckenR3Feld, 1).strecke, (TPunktePaarR3{{0, 0, -5}, {10, 10, -5}}));
    EXPECT_EQ(slot(s.szene().farbStreckenR3Feld, 1).farbe, clSilver);
    // The flag is used up by one drawing, so the next call shows the computed solid again; the
    // centre must return for the same reason.
    EXPECT_FALSE(leer.muster);
    EXPECT_EQ(leer.mittlererPunkt, (TVektorR3{0, 0, -3}));
}

} // namespace


}  // namespace test_stereometrieUnitTest
