// The plane tab's verdicts on segments against rays and lines, points and
// lines against ellipses and on quadrilaterals, typed far from the origin:
// exact meets at a segment's end and near misses of 10^-7 of the figure.

#include "tests/plane/ui/r2TabFixture.h"

#include <algorithm>
#include <functional>

namespace test_r2ExaktFigurenTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// The ellipse by its foci and the semi-major axis a.
void brennpunkte(TR2Tab& t, const char* x1, const char* y1, const char* x2, const char* y2, const char* a)
{
    // The ellipse can be entered in more than one form, so the form with the foci has to be chosen
    // for these fields to count.
    wahl(t.RadioButtonR2EllipseBrennPunkte);
    // The first index picks the coordinate, 1 for x and 2 for y; the second picks the focus.
    setzen(t.StringGridR2EllipseBrennPunkte, {{1, 1, x1}, {2, 1, y1}, {1, 2, x2}, {2, 2, y2}});
    t.LabeledEditR2EllipseAchseA->setText(QString::fromUtf8(a));
}

// One row: the task, the function that fills the tab, the sentences expected, and the memo to
// search. The quadrilateral rows name another memo, because their verdict stands with the
// polygon's values.
struct TFall {
    const char* name;
    B aufgabe;
    std::function<void(TR2Tab&)> eingabe;
    // Sentences a memo line must end with.
    std::vector<std::string> saetze;
    // The memo: the result memo unless given.
    QPlainTextEdit* TR2Tab::*memo = &TR2Tab::MemoR2Ergebnis;
};

// Most rows come in groups: an exact case and its neighbours shifted by about 10^-7, which must
// get a different verdict. The quadrilaterals are exact cases only. The kite has the sides (0,3;
// 0,1) and (-0,1; 0,3), equally long and perpendicular, hence a square. The parallelogram has
// (0,3; 0,1) and (0,3; -0,1), equally long but with the scalar product 0,08, hence only a rhombus.
const std::vector<TFall>& faelle()
{
    // The segment (12345,6; 2345,6)-(12345,8; 2346); the ray and the line
    // meet it at its end P2, or miss it when P2 is moved back by 10^-7 of
    // the segment.
    static const std::vector<TFall> f = {
        {"Halbgerade trifft das Streckenende", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) {
             punkte(t, {"12345,6", "2345,6", "12345,8", "2346"});
             // One step of the direction leads from (12345,9; 2346,1) to (12345,8; 2346), exactly
             // the end P2.
             parameter(t, 1, "12345,9", "2346,1", "-0,1", "-0,1");
         },
         {"Strecke und Halbgerade schneiden sich im Streckenendpunkt (12345,8; 2346)"}},
        {"Halbgerade verfehlt das verkürzte Streckenende", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) {
             // P2 moves back by (0,00000002; 0,00000004), which keeps it on the same line, so the
             // ray now passes just beyond the end.
             punkte(t, {"12345,6", "2345,6", "12345,79999998", "2345,99999996"});
             parameter(t, 1, "12345,9", "2346,1", "-0,1", "-0,1");
         },
         {"Die Strecke liegt schräg zur Halbgeraden"}},
        {"Halbgerade zeigt vom Streckenende weg", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) {
             punkte(t, {"12345,6", "2345,6", "12345,8", "2346"});
             // With the direction reversed, P2 would need the parameter -1: the full line still
             // meets it, the ray does not.
             parameter(t, 1, "12345,9", "2346,1", "0,1", "0,1");
         },
         {"Die Strecke liegt schräg zur Halbgeraden"}},
        {"Gerade durch das Streckenende bei 10^6", B::berechneStreckeGeradeR2,
         [](TR2Tab& t) {
             punkte(t, {"1000000,12", "1000000,25", "1000000,52", "1000000,45"});
             // Half a step leads to (1000000,12; 1000000,25), the start P1 of the segment.
             parameter(t, 1, "1000000,02", "1000000,35", "0,2", "-0,2");
         },
         {"Strecke und Gerade schneiden sich im Streckenendpunkt (1000000,12; 1000000,25)"}},
        {"Gerade knapp vor dem Streckenende bei 10^6", B::berechneStreckeGeradeR2,
         [](TR2Tab& t) {
             // P1 moves towards P2 by a ten-millionth of the segment, (0,00000004; 0,00000002),
             // which leaves a gap to the line.
             punkte(t, {"1000000,12000004", "1000000,25000002", "1000000,52", "1000000,45"});
             parameter(t, 1, "1000000,02", "1000000,35", "0,2", "-0,2");
         },
         {"Strecke und Gerade liegen schräg nebeneinander - sie schneiden sich nicht."}},

        // ---- the ellipse with centre (10000,1; 20000,2), h = 0,5, n = 0,25 ----
        {"Punkt auf der Ellipse", B::berechnePunktEllipseR2,
         [](TR2Tab& t) { ellipseEingeben(t, "10000,1", "20000,2", "0,5", "0,25"); punkte(t, {"10000,4", "20000,4"}); },
         {"(10000,4; 20000,4) liegt auf der Ellipse."}},
        {"Punkt 10^-7 außerhalb der Ellipse", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             ellipseEingeben(t, "10000,1", "20000,2", "0,5", "0,25");
             // With offsets 0,3 and 0,2 from the centre the ellipse equation gives 0,36 + 0,64 =
             // 1. Here x is 0,00000005 larger and the sum becomes about 1,00000012, so the point
             // is outside.
             punkte(t, {"10000,40000005", "20000,4"});
         },
         {" liegt im Äußeren der Ellipse."}},
        {"Punkt 10^-7 innerhalb der Ellipse", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             ellipseEingeben(t, "10000,1", "20000,2", "0,5", "0,25");
             // The same shift inwards gives about 0,99999988.
             punkte(t, {"10000,39999995", "20000,4"});
         },
         {" liegt im Inneren der Ellipse."}},
        // foci 0,3 from the centre, a = 0,5: |PF1| + |PF2| = 0,68 + 0,32
        {"Punkt auf der Ellipse mit Brennpunkten", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             brennpunkte(t, "9999,8", "20000,2", "10000,4", "20000,2", "0,5");
             // The foci lie 0,3 from the centre, so the other semi-axis is 0,4 and the equation
             // gives 0,36 + (0,32/0,4)^2 = 1.
             punkte(t, {"10000,4", "20000,52"});
         },
         {"(10000,4; 20000,52) liegt auf der Ellipse."}},
        {"Punkt knapp neben der Ellipse mit Brennpunkten", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             brennpunkte(t, "9999,8", "20000,2", "10000,4", "20000,2", "0,5");
             // Raising y by 0,00000004 brings the sum of the distances to about 1,00000006, just
             // above 2a = 1.
             punkte(t, {"10000,4", "20000,52000004"});
         },
         {" liegt im Äußeren der Ellipse."}},
        // the tangent at (10000,4; 20000,4): 0,3x + 0,8y = 19000,44
        {"Tangente an die Ellipse", B::berechneGeradeEllipseR2,
         [](TR2Tab& t) {
             // Measured from the centre, the right side is 19000,44 - 19000,19 = 0,25. Its square
             // 0,0625 equals 0,3^2*0,5^2 + 0,8^2*0,25^2, which is the condition for touching.
             koordinaten(t, 2, "0,3", "0,8", "19000,44");
             ellipseEingeben(t, "10000,1", "20000,2", "0,5", "0,25");
         },
         {"Ellipse und Gerade berühren sich"}},
        {"Tangente um 10^-7 nach außen verschoben", B::berechneGeradeEllipseR2,
         [](TR2Tab& t) {
             // 0,2500001 squared exceeds 0,0625, so the line misses the ellipse.
             koordinaten(t, 2, "0,3", "0,8", "19000,4400001");
             ellipseEingeben(t, "10000,1", "20000,2", "0,5", "0,25");
         },
         {"Ellipse und Gerade schneiden sich nicht"}},
        {"Tangente um 10^-7 nach innen verschoben", B::berechneGeradeEllipseR2,
         [](TR2Tab& t) {
             // 0,2499999 squared stays below 0,0625, so the line cuts the ellipse twice.
             koordinaten(t, 2, "0,3", "0,8", "19000,4399999");
             ellipseEingeben(t, "10000,1", "20000,2", "0,5", "0,25");
         },
         {"Ellipse und Gerade schneiden sich in zwei Punkten"}},
        {"Polare eines Punktes auf der Ellipse", B::berechnePolareEllipseR2,
         [](TR2Tab& t) { ellipseEingeben(t, "10000,1", "20000,2", "0,5", "0,25"); punkte(t, {"10000,4", "20000,4"}); },
         {"Es liegt eine Tangente vor"}},

        // ---- quadrilaterals far out ----
        {"Drachen als Quadrat", B::berechneDrachenR2,
         [](TR2Tab& t) { eckenEingeben(t, {"10000,1", "10000,1", "10000,4", "10000,2", "10000,3", "10000,5"}); },
         {"Der Drachen ist ein Quadrat - es existieren In- und Umkreis"},
         &TR2Tab::MemoR2VielecksWerte},
        {"Parallelogramm als Raute", B::berechneParallelogrammR2,
         [](TR2Tab& t) { eckenEingeben(t, {"1000000,11", "5,25", "1000000,41", "5,35", "1000000,71", "5,25"}); },
         {"Das Parallelogramm ist eine Raute - es existiert ein Inkreis"},
         &TR2Tab::MemoR2VielecksWerte},
    };
    return f;
}

// Decimals such as 12345,6 have no exact binary form, so the exact rows hold only if the verdict
// follows the digits as typed.
TEST_F(R2TabTest, FiguresFarOutAreDecidedOnTheTypedNumbers)
{
    for (const TFall& f : faelle()) {
        SCOPED_TRACE(f.name);
        rechnen(f.aufgabe, f.eingabe);
        EXPECT_TRUE(recorder.meldungen.empty()) << ::testing::PrintToString(recorder.meldungen);
        // f.memo is a pointer to member, so the row decides which memo of the tab is read.
        const std::vector<std::string> memo = memoZeilen(tab.*f.memo);
        // A sentence has to match the end of some line. That lets a row leave out the point's
        // coordinates in front, as " liegt im Inneren der Ellipse." does; further lines in the
        // memo are not checked.
        for (const std::string& satz : f.saetze)
            EXPECT_TRUE(std::any_of(memo.begin(), memo.end(), [&](const std::string& z) { return z.ends_with(satz); }))
                << "missing: " << satz << "\nmemo:\n" << ::testing::PrintToString(memo);
    }
}

// The point of contact of the tangent is the exact point of the ellipse.
TEST_F(R2TabTest, TheTangentsPointOfContactIsExact)
{
    rechnen(B::berechneGeradeEllipseR2, [](TR2Tab& t) {
        koordinaten(t, 2, "0,3", "0,8", "19000,44");
        ellipseEingeben(t, "10000,1", "20000,2", "0,5", "0,25");
    });
    // Compared without tolerance: the centre plus the offset (0,3; 0,2) must come out as the long
    // doubles nearest to these decimals, not a last bit beside them.
    EXPECT_EQ(tab.blatt().punktFeldR2[0].v, (TVektorR2{10000.4L, 20000.4L}));
}

}  // namespace

}  // namespace test_r2ExaktFigurenTest
