// "Berechne-Zeichne" of the tasks with circles, circle parts, the ellipse,
// tangents, vectors and figures: each computes from the tab's inputs and
// draws what it computed, with its points named.

#include "tests/plane/ui/r2ZeichnenFixture.h"

#include <algorithm>
#include <functional>

namespace test_r2BerechneZeichneTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// One row of the table: the task to choose, a function that fills the tab's input fields for it,
// and the names of the points the drawing must show.
struct TFall {
    const char* name;
    B aufgabe;
    std::function<void(TR2Tab&)> eingabe;
    // The order is free, since the test sorts both sides, but a missing, extra or repeated name
    // fails. An empty list means that no named point may appear.
    std::vector<std::string> punktNamen;
};

// Circle 1 around the origin with radius 5. Tasks that read their circle from group 2 call
// kreisEingeben themselves.
void kreis(TR2Tab& t)
{
    kreisEingeben(t, 1, "0", "0", "5");
}

// Centre at the origin, semi-axes 3 and 2; a row below relies on x = 4 lying outside it.
void ellipse(TR2Tab& t)
{
    ellipseEingeben(t, "0", "0", "3", "2");
}



// The inputs are chosen so that the number of points is plain. The circles around (0, 0) and (8,
// 0) with radius 5 meet at (4, 3) and (4, -3), giving S1 and S2. The ray from (-10, 0) passes
// through the circle at (-5, 0) and (5, 0), while the ray starting in the ellipse's centre leaves
// it once, hence a single S. Parallelogram and kite get three corners and must draw the fourth, D,
// as well.
const std::vector<TFall>& faelle()
{
    static const std::vector<TFall> f = {
        {"Segment", B::berechneKreissegmentR2, [](TR2Tab& t) { kreis(t); punkte(t, {"0", "3"}); }, {"P"}},
        {"Sektor", B::berechneKreisSektorR2, [](TR2Tab& t) { kreis(t); punkte(t, {"0", "3"}); }, {"P"}},
        {"Zone", B::berechneKreisZoneR2,
         [](TR2Tab& t) {
             kreis(t);
             punkte(t, {"0", "3"});
             // The zone reads its height from a field of its own, in addition to the circle and
             // the point.
             t.LabeledEditR2KreiszonenHoehe->setText(QStringLiteral("4"));
         },
         {"P"}},
        {"Normalenvektor", B::berechneNormalenVektorR2,
         [](TR2Tab& t) {
             koordinaten(t, 1, "3", "4", "5");
             t.LabeledEditNormalenvektorR2->setText(QStringLiteral("2"));
         },
         {}},
        {"Linearkombination", B::berechneLinearKombinationR2,
         [](TR2Tab& t) { vektorenEingeben(t, {"1", "1", "2", "2", "1", "0"}); }, {}},
        {"Vektoren", B::berechneVektorenR2, [](TR2Tab& t) { vektorenEingeben(t, {"3", "4", "0", "0"}); }, {}},
        {"Punkt und Kreis", B::berechnePunktKreisR2, [](TR2Tab& t) { punkte(t, {"6", "8"}); kreis(t); }, {}},
        {"Punkt und Ellipse", B::berechnePunktEllipseR2, [](TR2Tab& t) { ellipse(t); punkte(t, {"3", "3"}); }, {"P"}},
        {"Strecke und Kreis", B::berechneStreckeKreisR2, [](TR2Tab& t) { kreis(t); punkte(t, {"-3", "5", "3", "5"}); },
         {"B"}},
        {"Strecke und Ellipse", B::berechneStreckeEllipseR2,
         [](TR2Tab& t) { ellipse(t); punkte(t, {"-6", "0", "6", "0"}); }, {"S1", "S2"}},
        // The contact point of a tangent is drawn where it is.
        {"Gerade berührt Kreis", B::berechneGeradeKreisR2,
         [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "5"); kreisEingeben(t, 2, "0", "0", "5"); }, {"B"}},
        {"Halbgerade und Kreis", B::berechneHalbGeradeKreisR2,
         [](TR2Tab& t) { parameter(t, 1, "-10", "0", "1", "0"); kreisEingeben(t, 2, "0", "0", "5"); }, {"S1", "S2"}},
        {"Gerade und Ellipse", B::berechneGeradeEllipseR2,
         [](TR2Tab& t) { koordinaten(t, 2, "0", "1", "0"); ellipse(t); }, {"S1", "S2"}},
        {"Halbgerade und Ellipse", B::berechneHalbGeradeEllipseR2,
         [](TR2Tab& t) { parameter(t, 2, "0", "0", "1", "0"); ellipse(t); }, {"S"}},
        {"Zwei Kreise", B::berechneZweiKreiseR2,
         [](TR2Tab& t) { kreis(t); kreisEingeben(t, 2, "8", "0", "5"); }, {"S1", "S2"}},
        {"Polare am Kreis", B::berechnePolareKreisR2, [](TR2Tab& t) { kreis(t); punkte(t, {"0", "10"}); },
         {"P", "S1", "S2"}},
        {"Polare an der Ellipse", B::berechnePolareEllipseR2, [](TR2Tab& t) { ellipse(t); punkte(t, {"0", "4"}); },
         {"P", "S1", "S2"}},
        {"Tangenten an den Kreis", B::berechneTangenteKreisR2,
         [](TR2Tab& t) {
             kreis(t);
             wahl(t.RadioButtonXKoordinate);
             // On the circle of radius 5, x = 3 belongs to the points (3, 4) and (3, -4), so two
             // points of contact are expected.
             t.EditPunktkoordinate->setText(QStringLiteral("3"));
         },
         {"B1", "B2"}},
        {"Keine Tangente an die Ellipse", B::berechneTangenteEllipseR2,
         [](TR2Tab& t) {
             ellipse(t);
             wahl(t.RadioButtonXKoordinate);
             // x = 4 lies beyond the semi-axis 3, so the ellipse has no such point: the task
             // reports this and draws P alone.
             t.EditPunktkoordinate->setText(QStringLiteral("4"));
         },
         {"P"}},
        {"Thales", B::berechneTangentenThalesR2, [](TR2Tab& t) { kreis(t); punkte(t, {"0", "10"}); },
         {"P", "B1", "B2"}},
        {"Dreieck", B::berechneDreieckR2, [](TR2Tab& t) { eckenEingeben(t, {"0", "0", "4", "0", "0", "3"}); },
         {"A", "B", "C"}},
        {"Parallelogramm", B::berechneParallelogrammR2, [](TR2Tab& t) { eckenEingeben(t, {"0", "0", "4", "0", "5", "2"}); },
         {"A", "B", "C", "D"}},
        {"Drachen", B::berechneDrachenR2, [](TR2Tab& t) { eckenEingeben(t, {"0", "0", "1", "1", "4", "0"}); },
         {"A", "B", "C", "D"}},
    };
    return f;
}

// All rows run on the same tab, form and recorder, so a row must fill every field its task reads;
// otherwise text from an earlier row may still stand there.
TEST_F(R2ZeichnenTest, EveryTaskDrawsWhatItComputed)
{
    for (const TFall& f : faelle()) {
        SCOPED_TRACE(f.name);
        waehlen(f.aufgabe);
        f.eingabe(tab);
        // Cleared after the input is filled in, so that only messages raised by the drawing step
        // are compared.
        recorder.meldungen.clear();
        // Each row on a fresh sheet: the draw list keeps earlier drawings.
        form.r2Liste.clear();
        // The expected message depends on the task, not on the row: a second row with the ellipse
        // tangent would be held to the same message.
        const std::vector<std::string> meldungen =
            f.aufgabe == B::berechneTangenteEllipseR2
                ? std::vector<std::string>{"Zu der angegebenen Koordinate gibt es keinen Ellipsenpunkt"}
                : std::vector<std::string>{};
        zeichne();
        EXPECT_EQ(recorder.meldungen, meldungen);
        EXPECT_TRUE(form.isVisible());
        // This also covers the rows without named points, which still have to draw something.
        EXPECT_FALSE(klassen().empty());
        std::vector<std::string> namen = punktNamen();
        std::sort(namen.begin(), namen.end());
        std::vector<std::string> soll = f.punktNamen;
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(namen, soll);
        // Without hiding the window, the visibility check of the next row would pass even if its
        // drawing step did not show it.
        form.hide();
    }
}

TEST_F(R2ZeichnenTest, TheContactPointOfALineAndACircleIsDrawnAtTheCircle)
{
    waehlen(B::berechneGeradeKreisR2);
    koordinaten(tab, 1, "0", "1", "5");
    kreisEingeben(tab, 2, "0", "0", "5");
    zeichne();
    // The line y = 5 touches the circle at (0, 5). The coordinates are compared without tolerance,
    // so a rounding remainder in x would fail, and the pixel check below ties the stored point to
    // what is painted.
    const TPunkt& b = tab.blatt().punktFeldR2[0];
    EXPECT_EQ(b.punktname, "B");
    EXPECT_EQ(b.v.x, 0);
    EXPECT_EQ(b.v.y, 5);
    EXPECT_TRUE(farbeBei(0, 5, clRed));
}

} // namespace

}  // namespace test_r2BerechneZeichneTest
