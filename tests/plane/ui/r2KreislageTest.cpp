// The position tasks with circles and the ellipse, driven through the tab's
// controls: a row per position each task reports, with its sentences, the
// result box's caption and row letters, the result points, the distance and
// the flags. The circle is M(0;0), r 5 and the ellipse has the centre (0;0)
// and the half axes 3 and 2 unless a row says otherwise.

#include "tests/plane/ui/r2TabFixture.h"

#include <QGroupBox>

#include <algorithm>
#include <functional>

namespace test_r2KreislageTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// Rows are filled by position, so a new field in the middle would shift every row of the table.
// The three flags come last because their defaults let a row stop early: a row that names none of
// them expects all three to be false.
struct TFall {
    const char* name;
    B aufgabe;
    // Fills the tab's controls for this row. It is handed to rechnen together with aufgabe, so it
    // holds input only and checks nothing.
    std::function<void(TR2Tab&)> eingabe;
    // The complete text of the result memo, line by line and in order. It is compared as a whole,
    // so an extra sentence fails the row just as a missing one does.
    std::vector<std::string> memo;
    // The caption of the result-point box and the letters of its rows, as
    // the task sets them; "" for a task that keeps the tab's own.
    std::string titel;
    // Expected in column 0 of the result grid from row 1 down, one entry per point. They are
    // compared only when titel is not empty.
    std::vector<std::string> buchstaben;
    // x, y of row 1, then of row 2 where given.
    std::vector<std::string> punkte;
    // Value column 1 ("Abstand"); "" when not written.
    std::string abstand;
    // Expected for touch points as well as for crossings: the line y = 5 touching the circle at
    // (0;5) sets it. A ray touching the circle is the exception in this table and expects lot
    // instead.
    bool schnitt = false;
    // True where a point lies off the circle, inside or outside, and where a ray touches the
    // circle. The line that misses the circle has a distance segment AB too, yet expects false
    // here.
    bool lot = false;
    // True only for two circles with the same centre and radius. That row also expects blank point
    // cells and a blank distance.
    bool identisch = false;
};

// The point and segment tasks take their circle from the first circle input, the line and ray
// tasks from the second. A row using the wrong helper would fill a circle its task is not meant to
// use.
void kreis1(TR2Tab& t)
{
    kreisEingeben(t, 1, "0", "0", "5");
}

void kreis2(TR2Tab& t)
{
    kreisEingeben(t, 2, "0", "0", "5");
}

// The half axis 3 lies along x and 2 along y, so (3;0) and (0;2) are on the curve. The touching
// rows rely on this: the line y = 2 meets the ellipse only at (0;2).
void ellipse(TR2Tab& t)
{
    ellipseEingeben(t, "0", "0", "3", "2");
}

// A circle task with the segment P1P2.
std::function<void(TR2Tab&)> streckeKreis(const char* x1, const char* y1, const char* x2, const char* y2)
{
    // The lambda runs long after this function has returned, so it captures by value. Only the
    // pointers are copied, not the characters, so the arguments must outlive the table; the string
    // literals used in the rows do.
    return [=](TR2Tab& t) { kreis1(t); punkte(t, {x1, y1, x2, y2}); };
}

// Segment P1P2 with the standard ellipse. From (3;0) to (5;0) it starts on the curve and leads
// away, which the table expects as one crossing from outside at (3;0).
std::function<void(TR2Tab&)> streckeEllipse(const char* x1, const char* y1, const char* x2, const char* y2)
{
    return [=](TR2Tab& t) { ellipse(t); punkte(t, {x1, y1, x2, y2}); };
}

// Ray 1 (2 for the ellipse) from (ox; oy) along (dx; dy).
std::function<void(TR2Tab&)> strahlKreis(const char* ox, const char* oy, const char* dx, const char* dy)
{
    // The direction decides the result as much as the start. From (-10;0) along (1;0) the ray
    // crosses at (-5;0) and (5;0), while from (6;0) the same direction leads away, so the distance
    // is 6 - 5 = 1, measured from the start point.
    return [=](TR2Tab& t) { parameter(t, 1, ox, oy, dx, dy); kreis2(t); };
}

std::function<void(TR2Tab&)> strahlEllipse(const char* ox, const char* oy, const char* dx, const char* dy)
{
    // The ellipse tasks read the second parameter input, unlike the ray and circle tasks, which
    // read the first.
    return [=](TR2Tab& t) { parameter(t, 2, ox, oy, dx, dy); ellipse(t); };
}

// The first circle stays M(0;0), r 5, so the centre distance d and the second radius r decide the
// position. With d = 8, r 3 touches outside since 5 + 3 = 8, and r 5 gives two crossings. With d =
// 3, r 2 touches inside since 5 - 2 = 3. With d = 10, r 3 leaves a gap of 10 - 5 - 3 = 2.
std::function<void(TR2Tab&)> zweiKreise(const char* mx, const char* my, const char* r)
{
    return [=](TR2Tab& t) { kreisEingeben(t, 1, "0", "0", "5"); kreisEingeben(t, 2, mx, my, r); };
}

const std::vector<TFall>& faelle()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid for the loop in the test.
    static const std::vector<TFall> f = {
        // ---- point and circle ----
        {"Punkt im Kreis", B::berechnePunktKreisR2, [](TR2Tab& t) { punkte(t, {"3", "0"}); kreis1(t); },
         {"(3; 0) liegt im Inneren des Kreises.", "Der Abstand PA zum Kreis beträgt 2"}, "", {},
         {"5", "0"}, "2", false, true},
        {"Punkt auf dem Kreis", B::berechnePunktKreisR2, [](TR2Tab& t) { punkte(t, {"0", "5"}); kreis1(t); },
         {"(0; 5) liegt auf dem Kreis."}, "", {}, {"", ""}, "0"},
        {"Punkt außerhalb des Kreises", B::berechnePunktKreisR2, [](TR2Tab& t) { punkte(t, {"6", "8"}); kreis1(t); },
         {"(6; 8) liegt im Äußeren des Kreises.", "Der Abstand PA zum Kreis beträgt 5"}, "", {},
         {"3", "4"}, "5", false, true},
        // ---- point and ellipse, by its equation and by its foci ----
        {"Punkt in der Ellipse", B::berechnePunktEllipseR2, [](TR2Tab& t) { ellipse(t); punkte(t, {"1", "1"}); },
         {"(1; 1) liegt im Inneren der Ellipse."}, "", {}, {}, ""},
        {"Punkt auf der Ellipse", B::berechnePunktEllipseR2, [](TR2Tab& t) { ellipse(t); punkte(t, {"3", "0"}); },
         {"(3; 0) liegt auf der Ellipse."}, "", {}, {}, ""},
        {"Punkt außerhalb der Ellipse", B::berechnePunktEllipseR2, [](TR2Tab& t) { ellipse(t); punkte(t, {"3", "3"}); },
         {"(3; 3) liegt im Äußeren der Ellipse."}, "", {}, {}, ""},
        {"Punkt auf der Ellipse mit Brennpunkten", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             wahl(t.RadioButtonR2EllipseBrennPunkte);
             // The first index picks x or y, the second the focus. The foci (sqrt(5);0) and
             // (-sqrt(5);0) with a = 3 describe the same ellipse as the other rows: b² = 9 - 5 =
             // 4, so b = 2. The roots are entered as expressions, which keeps them exact in the
             // input.
             setzen(t.StringGridR2EllipseBrennPunkte, {{1, 1, "sqrt(5)"}, {2, 1, "0"}, {1, 2, "-sqrt(5)"}, {2, 2, "0"}});
             // The foci alone fit a whole family of ellipses; the half axis a fixes the sum of the
             // focal distances at 2a = 6.
             t.LabeledEditR2EllipseAchseA->setText(QStringLiteral("3"));
             // Each focus is sqrt(5 + 4) = 3 away from (0;2), and 3 + 3 = 6 = 2a puts the point on
             // the curve.
             punkte(t, {"0", "2"});
         },
         {"(0; 2) liegt auf der Ellipse."}, "", {}, {}, ""},
        {"Punkt in der Ellipse mit Brennpunkten", B::berechnePunktEllipseR2,
         [](TR2Tab& t) {
             wahl(t.RadioButtonR2EllipseBrennPunkte);
             setzen(t.StringGridR2EllipseBrennPunkte, {{1, 1, "sqrt(5)"}, {2, 1, "0"}, {1, 2, "-sqrt(5)"}, {2, 2, "0"}});
             t.LabeledEditR2EllipseAchseA->setText(QStringLiteral("3"));
             // Each focus is sqrt(5 + 1), about 2.45, away from (0;1). The sum of about 4.90 is
             // below 2a = 6, so the point is inside.
             punkte(t, {"0", "1"});
         },
         {"(0; 1) liegt im Inneren der Ellipse."}, "", {}, {}, ""},
        // ---- segment and circle ----
        {"Strecke im Kreis", B::berechneStreckeKreisR2, streckeKreis("0", "0", "1", "1"),
         {"Die Strecke liegt innerhalb des Kreises"}, "", {}, {"", ""}, ""},
        {"Strecke außerhalb", B::berechneStreckeKreisR2, streckeKreis("6", "0", "7", "0"),
         {"Die Strecke liegt außerhalb des Kreises"}, "", {}, {"", ""}, ""},
        {"Sehne", B::berechneStreckeKreisR2, streckeKreis("5", "0", "-5", "0"), {"Die Strecke ist eine Sehne"},
         "Schnittpunkte", {"S1", "S2"}, {"5", "0", "-5", "0"}, "", true},
        {"einmal geschnitten", B::berechneStreckeKreisR2, streckeKreis("0", "0", "10", "0"),
         {"Es existiert ein Schnittpunkt"}, "Schnittpunkt", {"S"}, {"5", "0"}, "", true},
        {"einmal von innen", B::berechneStreckeKreisR2, streckeKreis("0", "0", "5", "0"),
         {"Die Strecke schneidet den Kreis einmal von innen"}, "Schnittpunkt", {"S"}, {"5", "0"}, "", true},
        {"einmal von außen", B::berechneStreckeKreisR2, streckeKreis("5", "0", "8", "0"),
         {"Die Strecke schneidet den Kreis einmal von außen"}, "Schnittpunkt", {"S"}, {"5", "0"}, "", true},
        {"zweimal geschnitten", B::berechneStreckeKreisR2, streckeKreis("-6", "0", "6", "0"),
         {"Es existieren zwei Schnittpunkte"}, "Schnittpunkte", {"S1", "S2"}, {"5", "0", "-5", "0"}, "", true},
        {"Strecke berührt", B::berechneStreckeKreisR2, streckeKreis("-3", "5", "3", "5"),
         {"Die Strecke berührt den Kreis"}, "Berührpunkt", {"B"}, {"0", "5"}, "", true},
        {"Strecke berührt mit Endpunkt", B::berechneStreckeKreisR2, streckeKreis("0", "5", "3", "5"),
         {"Die Strecke berührt den Kreis in einem Streckenendpunkt"}, "Berührpunkt", {"B"}, {"0", "5"}, "", true},
        // ---- segment and ellipse ----
        {"Strecke in der Ellipse", B::berechneStreckeEllipseR2, streckeEllipse("0", "0", "1", "0"),
         {"Die Strecke liegt innerhalb der Ellipse"}, "", {}, {"", ""}, ""},
        {"Strecke schneidet die Ellipse von außen", B::berechneStreckeEllipseR2, streckeEllipse("3", "0", "5", "0"),
         {"Die Strecke schneidet die Ellipse einmal von außen"}, "Schnittpunkt", {"S"}, {"3", "0"}, "", true},
        {"Strecke berührt die Ellipse", B::berechneStreckeEllipseR2, streckeEllipse("-1", "2", "1", "2"),
         {"Die Strecke berührt die Ellipse"}, "Berührpunkt", {"B"}, {"0", "2"}, "", true},
        // ---- line and circle ----
        {"Passante", B::berechneGeradeKreisR2, [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "6"); kreis2(t); },
         {"Kreis und Gerade schneiden sich nicht", "Ihr Abstand AB beträgt 1"}, "Punkte der Abstandsstrecke",
         {"A", "B"}, {"0", "5", "0", "6"}, "1"},
        {"Tangente", B::berechneGeradeKreisR2, [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "5"); kreis2(t); },
         {"Kreis und Gerade berühren sich"}, "Berührpunkt", {"B"}, {"0", "5"}, "", true},
        {"Sekante", B::berechneGeradeKreisR2, [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "3"); kreis2(t); },
         {"Kreis und Gerade schneiden sich in zwei Punkten"}, "Schnittpunkte", {"S1", "S2"}, {"4", "3", "-4", "3"},
         "", true},
        // ---- ray and circle ----
        {"Halbgerade schneidet einmal", B::berechneHalbGeradeKreisR2, strahlKreis("0", "0", "1", "0"),
         {"Kreis und Halbgerade schneiden sich einmal"}, "Schnittpunkt", {"S"}, {"5", "0"}, "0", true},
        {"Halbgerade schneidet zweimal", B::berechneHalbGeradeKreisR2, strahlKreis("-10", "0", "1", "0"),
         {"Kreis und Halbgerade schneiden sich in zwei Punkten"}, "Schnittpunkte", {"S1", "S2"},
         {"5", "0", "-5", "0"}, "0", true},
        {"Halbgerade berührt", B::berechneHalbGeradeKreisR2, strahlKreis("-3", "5", "1", "0"),
         {"Kreis und Halbgerade berühren sich"}, "Berührpunkt", {"B"}, {"0", "5"}, "0", false, true},
        {"Halbgerade berührt mit Anfang", B::berechneHalbGeradeKreisR2, strahlKreis("0", "5", "1", "0"),
         {"Kreis und Halbgerade berühren sich im Anfangspunkt der Halbgeraden"}, "Berührpunkt", {"B"}, {"0", "5"},
         "0", false, true},
        {"Halbgerade verfehlt", B::berechneHalbGeradeKreisR2, strahlKreis("6", "0", "1", "0"),
         {"Kreis und Halbgerade schneiden und berühren sich nicht", "Ihr Abstand AB beträgt 1"},
         "Punkte der Abstandsstrecke", {"A", "B"}, {"5", "0", "6", "0"}, "1"},
        // ---- line and ellipse ----
        {"Ellipse und Passante", B::berechneGeradeEllipseR2, [](TR2Tab& t) { koordinaten(t, 2, "0", "1", "3"); ellipse(t); },
         {"Ellipse und Gerade schneiden sich nicht"}, "", {}, {"", ""}, ""},
        {"Ellipse und Tangente", B::berechneGeradeEllipseR2, [](TR2Tab& t) { koordinaten(t, 2, "0", "1", "2"); ellipse(t); },
         {"Ellipse und Gerade berühren sich"}, "Berührpunkt", {"B"}, {"0", "2"}, "", true},
        {"Ellipse und Sekante", B::berechneGeradeEllipseR2, [](TR2Tab& t) { koordinaten(t, 2, "0", "1", "0"); ellipse(t); },
         {"Ellipse und Gerade schneiden sich in zwei Punkten"}, "Schnittpunkte", {"S1", "S2"}, {"3", "0", "-3", "0"},
         "", true},
        // ---- ray and ellipse ----
        {"Ellipse, Halbgerade schneidet einmal", B::berechneHalbGeradeEllipseR2, strahlEllipse("0", "0", "1", "0"),
         {"Ellipse und Halbgerade schneiden sich einmal"}, "Schnittpunkt", {"S"}, {"3", "0"}, "", true},
        {"Ellipse, Halbgerade schneidet zweimal", B::berechneHalbGeradeEllipseR2, strahlEllipse("-5", "0", "1", "0"),
         {"Ellipse und Halbgerade schneiden sich in zwei Punkten"}, "Schnittpunkte", {"S1", "S2"},
         {"3", "0", "-3", "0"}, "", true},
        {"Ellipse, Halbgerade berührt", B::berechneHalbGeradeEllipseR2, strahlEllipse("-2", "2", "1", "0"),
         {"Ellipse und Halbgerade berühren sich"}, "Berührpunkt", {"B"}, {"0", "2"}, "", true},
        {"Ellipse, Halbgerade berührt mit Anfang", B::berechneHalbGeradeEllipseR2, strahlEllipse("0", "2", "1", "0"),
         {"Ellipse und Halbgerade berühren sich im Anfangspunkt der Halbgeraden"}, "Berührpunkt", {"B"}, {"0", "2"}, "",
         true},
        {"Ellipse, Halbgerade verfehlt", B::berechneHalbGeradeEllipseR2, strahlEllipse("0", "3", "1", "0"),
         {"Ellipse und Halbgerade schneiden und berühren sich nicht"}, "", {}, {"", ""}, ""},
        // ---- two circles ----
        {"konzentrisch", B::berechneZweiKreiseR2, zweiKreise("0", "0", "2"), {"Die Kreise sind konzentrisch"},
         "Punkte der Abstandsstrecke", {"A", "B"}, {"5", "0", "2", "0"}, "3"},
        {"ineinander", B::berechneZweiKreiseR2, zweiKreise("1", "0", "2"), {"Die Kreise liegen ineinander"},
         "Punkte der Abstandsstrecke", {"A", "B"}, {"5", "0", "3", "0"}, "2"},
        {"berühren sich innen", B::berechneZweiKreiseR2, zweiKreise("3", "0", "2"), {"Die Kreise berühren sich innen"},
         "Innerer Berührpunkt", {"B"}, {"5", "0"}, "0", true},
        {"identisch", B::berechneZweiKreiseR2, zweiKreise("0", "0", "5"), {"Die Kreise sind identisch"},
         "", {}, {"", ""}, "", false, false, true},
        {"schneiden sich", B::berechneZweiKreiseR2, zweiKreise("8", "0", "5"),
         {"Die Kreise schneiden sich in zwei Punkten"}, "Schnittpunkte", {"S1", "S2"}, {"4", "3", "4", "-3"}, "", true},
        {"berühren sich außen", B::berechneZweiKreiseR2, zweiKreise("8", "0", "3"), {"Die Kreise berühren sich außen"},
         "Äußerer Berührpunkt", {"B"}, {"5", "0"}, "0", true},
        {"auseinander", B::berechneZweiKreiseR2, zweiKreise("10", "0", "3"), {"Die Kreise liegen auseinander"},
         "Punkte der Abstandsstrecke", {"A", "B"}, {"5", "0", "7", "0"}, "2"},
    };
    return f;
}

// All rows run in turn within one test. The checks are EXPECT and not ASSERT, so a failing row
// does not keep the later rows from being tested.
TEST_F(R2TabTest, CircleAndEllipsePositionsGiveTheirSentencesPointsAndFlags)
{
    for (const TFall& f : faelle()) {
        // Adds the row's name to each failure message of this pass; without it a failure in the
        // loop would not tell which row it came from.
        SCOPED_TRACE(f.name);
        rechnen(f.aufgabe, f.eingabe);
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), f.memo);
        // An empty titel means the caption and the letters are not looked at, not that the caption
        // must be blank.
        if (!f.titel.empty()) {
            EXPECT_EQ(tab.GroupBoxR2ErgebnisPunkte->title().toStdString(), f.titel);
            EXPECT_EQ(spalte(tab.StringGridR2ErgebnisPunkte, 0, 1, static_cast<int>(f.buchstaben.size())), f.buchstaben);
        }
        std::vector<std::string> punkteIst;
        // Maps the flat list to grid cells: i = 0, 1, 2, 3 reads (1,1), (2,1), (1,2), (2,2) as
        // column and row, that is x1, y1, x2, y2. A row with {"", ""} therefore demands a blank
        // first point, while an empty list reads no cell and checks nothing.
        for (std::size_t i = 0; i < f.punkte.size(); ++i)
            punkteIst.push_back(tab.StringGridR2ErgebnisPunkte
                                    ->cells(1 + static_cast<int>(i % 2), 1 + static_cast<int>(i / 2))
                                    .toStdString());
        EXPECT_EQ(punkteIst, f.punkte);
        // Text is compared, so "" and "0" are different results: a line touching the circle leaves
        // the cell blank, a ray touching it writes 0.
        EXPECT_EQ(tab.StringGridR2Werte->cells(0, 1).toStdString(), f.abstand);
        EXPECT_EQ(methoden.schnittVorhanden, f.schnitt);
        EXPECT_EQ(methoden.lotVorhanden, f.lot);
        EXPECT_EQ(methoden.identisch, f.identisch);
        // Expected of every row, including those without a common point and the identical circles.
        EXPECT_TRUE(methoden.zeichnenMoeglich);
    }
}

TEST_F(R2TabTest, CircleMeasuresShowTheCentreOfACircleThroughThreePoints)
{
    // The circle through (5;0), (0;5), (-5;0): centre (0;0), r 5.
    waehlen(B::berechnePunktKreisR2);
    // The same point as in the first table row, so the distance is again 5 - 3 = 2 although the
    // circle is now given in another way.
    punkte(tab, {"3", "0"});
    wahl(tab.kreis[0].punkte);
    setzen(tab.kreis[0].punkteGrid, {{1, 1, "5"}, {2, 1, "0"}, {1, 2, "0"}, {2, 2, "5"}, {1, 3, "-5"}, {2, 3, "0"}});
    berechne();
    // Radius 5, area 25 pi = 78.54, perimeter 10 pi = 31.42.
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 0, 4), (std::vector<std::string>{"2", "", "5", "78,54", "31,42"}));
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisMittelpunkte, 1, 1, 2), (std::vector<std::string>{"0", "0"}));
    const std::vector<std::string> s = schritte(geo.geoListe);
    // Searches the whole list of steps, so the sentence may stand anywhere in it, but its wording
    // must match exactly.
    EXPECT_NE(std::find(s.begin(), s.end(), "Die Umwandlung in die Koordinatenform wird hier nicht benötigt."), s.end());
}

TEST_F(R2TabTest, ACircleGivenByCentreAndCirclePointKeepsThatPointForTheDrawing)
{
    waehlen(B::berechneGeradeKreisR2);
    // The coefficients stand for 0x + 1y = 3, the line y = 3. With the circle below this is the
    // same position as the table's secant row, with crossings at (4;3) and (-4;3).
    koordinaten(tab, 1, "0", "1", "3");
    // Index 1 is the second circle, the one the line task reads.
    wahl(tab.kreis[1].mittelpunktPunkt);
    // The first index starts at 0 in the centre grid, but at 1 in the grid of circle points filled
    // next.
    setzen(tab.kreis[1].mittelpunktGrid, {{0, 1, "0"}, {1, 1, "0"}});
    // Only the first point of the grid is filled. It sets the radius: sqrt(3² + 4²) = 5.
    setzen(tab.kreis[1].punkteGrid, {{1, 1, "3"}, {2, 1, "4"}});
    berechne();
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), std::vector<std::string>{"Kreis und Gerade schneiden sich in zwei Punkten"});
    // Entry 3 of the sheet's point field must hold the circle point as entered. (3;4) is not one
    // of the crossings (4;3) and (-4;3), so a result point stored there would be noticed.
    const TVektorR2 k = tab.blatt().punktFeldR2[3].v;
    EXPECT_EQ(k.x, 3);
    EXPECT_EQ(k.y, 4);
}

TEST_F(R2TabTest, TwoCirclesGivenByThreePointsShowBothCentresAndRadii)
{
    waehlen(B::berechneZweiKreiseR2);
    // The first circle is given by three points, the second by centre and radius, so the two input
    // ways are mixed in one task.
    wahl(tab.kreis[0].punkte);
    setzen(tab.kreis[0].punkteGrid, {{1, 1, "5"}, {2, 1, "0"}, {1, 2, "0"}, {2, 2, "5"}, {1, 3, "-5"}, {2, 3, "0"}});
    // The centres are 8 apart and 5 + 3 = 8, so the circles touch outside at (5;0).
    kreisEingeben(tab, 2, "8", "0", "3");
    berechne();
    // The table row with the same two circles, both given by centre and radius, expects only the
    // first sentence; the two radius lines come with the input by three points.
    EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis),
              (std::vector<std::string>{"Die Kreise berühren sich außen", "Radius des 1. Kreises: 5",
                                        "Radius des 2. Kreises: 3"}));
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisMittelpunkte, 1, 1, 2), (std::vector<std::string>{"0", "0"}));
    // Row 2 belongs to the second circle. Its centre is listed as well, although it was typed in
    // and not worked out from points.
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisMittelpunkte, 2, 1, 2), (std::vector<std::string>{"8", "0"}));
}

} // namespace

}  // namespace test_r2KreislageTest
