// The position tasks of the plane-geometry tab, driven through the tab's
// controls: points, segments, rays and lines, their sentences, values,
// result points and flags.

#include "tests/plane/ui/r2TabFixture.h"

#include <algorithm>
#include <functional>

namespace test_r2LageTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;

// One row of the table below: how to fill in the controls for a task and what the tab must show
// afterwards. Rows are initialised by position, so a new member belongs at the end and needs a
// default value, or the existing rows shift.
struct TFall {
    const char* name;
    B aufgabe;
    // Receives the tab only when the row runs, since the table is built without one.
    std::function<void(TR2Tab&)> eingabe;
    // The complete result memo in its order; an empty list demands an empty memo.
    std::vector<std::string> memo;
    // Value column 1 ("Abstand") and the angle column; "" when not written.
    std::string abstand;
    // Compared with column 6 of the value row, the distance with column 0 of the same row.
    std::string winkel;
    // StringGridR2ErgebnisPunkte: x, y of row 1, then of row 2 where given.
    std::vector<std::string> ergebnisPunkte;
    // Both flags default to false. A row that needs lot or a message has to spell out schnitt
    // first, because the members are filled in order.
    bool schnitt = false;
    bool lot = false;
    std::vector<std::string> meldungen = {};
};

// Shared beginning of the sentences for a point off the segment; the rows append the point and its
// position. The texts are compared character by character, so the two blanks before "vor" and
// "nach" count, while "links" and "rechts" have one.
const std::string vP1 = "Durchläuft man die durch die Strecke festgelegte Gerade von P2 nach P3, so liegt der Punkt P1=";

// Point against line or ray expects the point in row 1 and its nearest point in row 2: for y = 2
// and (3;5) the distance is 5 - 2 = 3 and the foot (3;2). On a ray the nearest point cannot lie
// before the start, so (-3;4) against the ray from (0;0) along (1;0) gives the start and sqrt(9 +
// 16) = 5. Point against segment enters the point as P1 and the segment as P2P3, and expects only
// the nearest point, without the lot flag.
const std::vector<TFall>& faelle()
{
    // Built on the first call, when a test is already running, so vP1 is initialised by then;
    // later calls return the same vector. Where two lines or rays meet, the first named takes slot
    // 1 and the second slot 2. A segment comes from the point grid, so the line or ray beside it
    // uses slot 1.
    static const std::vector<TFall> f = {
        // ---- two points ----
        {"zwei Punkte", B::berechnePunktPunktR2, [](TR2Tab& t) { punkte(t, {"0", "0", "3", "4"}); }, {}, "5", "", {"", ""},
         false, true},
        {"gleiche Punkte", B::berechnePunktPunktR2, [](TR2Tab& t) { punkte(t, {"1", "1", "1", "1"}); },
         {"Die Punkte sind identisch"}, "0", "", {"", ""}, false, false},
        // ---- point and line ----
        {"Punkt auf der Seite des Ursprungs", B::berechnePunktGeradeR2,
         [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "2"); punkte(t, {"3", "1"}); },
         {"Der Punkt liegt in derselben Halbebene wie der Ursprung"}, "1", "", {"3", "1", "3", "2"}, false, true},
        {"Punkt jenseits der Geraden", B::berechnePunktGeradeR2,
         [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "2"); punkte(t, {"3", "5"}); },
         {"Der Punkt liegt nicht in derselben Halbebene wie der Ursprung"}, "3", "", {"3", "5", "3", "2"}, false, true},
        {"Gerade durch den Ursprung", B::berechnePunktGeradeR2,
         [](TR2Tab& t) { koordinaten(t, 1, "1", "-1", "0"); punkte(t, {"2", "0"}); },
         {"Die Gerade läuft durch den Ursprung. Der Punkt liegt nicht auf der Geraden."}, "1,41", "", {"2", "0", "1", "1"},
         false, true},
        {"Punkt auf der Geraden", B::berechnePunktGeradeR2,
         [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "2"); punkte(t, {"5", "2"}); }, {"Der Punkt liegt auf der Geraden"},
         "0", "", {"", ""}, false, false},
        // ---- point and ray ----
        {"Punkt neben der Halbgeraden", B::berechnePunktHalbGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "1", "0"); punkte(t, {"2", "3"}); },
         {"Der Punkt liegt nicht auf der Halbgeraden", "Der Abstand beträgt 3"}, "3", "", {"2", "3", "2", "0"}, false, true},
        {"Punkt schräg hinter dem Anfang", B::berechnePunktHalbGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "1", "0"); punkte(t, {"-3", "4"}); },
         {"Der Punkt liegt nicht auf der Halbgeraden", "Der Abstand beträgt 5"}, "5", "", {"-3", "4", "0", "0"}, false, true},
        {"Punkt vor der Halbgeraden", B::berechnePunktHalbGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "1", "0"); punkte(t, {"-3", "0"}); },
         {"Der Punkt liegt vor der Halbgeraden", "Der Abstand beträgt 3"}, "3", "", {"-3", "0", "0", "0"}, false, true},
        {"Punkt auf der Halbgeraden", B::berechnePunktHalbGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "1", "0"); punkte(t, {"2", "0"}); },
         {"Der Punkt liegt auf der Halbgeraden", "Der Abstand beträgt 0"}, "0", "", {"", ""}, false, false},
        // ---- point and segment ----
        {"Punkt auf der Strecke", B::berechnePunktStreckeR2, [](TR2Tab& t) { punkte(t, {"2", "0", "0", "0", "4", "0"}); },
         {"Der Punkt P1=(2; 0) liegt auf der Strecke P2P3.", "Der Abstand beträgt 0"}, "0", "", {"2", "0"}},
        {"Punkt vor P2", B::berechnePunktStreckeR2, [](TR2Tab& t) { punkte(t, {"-2", "0", "0", "0", "4", "0"}); },
         {vP1 + "(-2; 0)  vor P2 auf der Geraden (also nicht auf der Strecke).", "Der Abstand beträgt 2"}, "2", "",
         {"0", "0"}},
        {"Punkt nach P3", B::berechnePunktStreckeR2, [](TR2Tab& t) { punkte(t, {"6", "0", "0", "0", "4", "0"}); },
         {vP1 + "(6; 0)  nach P3 auf der Geraden (also nicht auf der Strecke).", "Der Abstand beträgt 2"}, "2", "",
         {"4", "0"}},
        {"Punkt links", B::berechnePunktStreckeR2, [](TR2Tab& t) { punkte(t, {"2", "1", "0", "0", "4", "0"}); },
         {vP1 + "(2; 1) links von der Geraden (also nicht auf der Strecke).", "Der Abstand beträgt 1"}, "1", "",
         {"2", "0"}},
        {"Punkt rechts", B::berechnePunktStreckeR2, [](TR2Tab& t) { punkte(t, {"2", "-1", "0", "0", "4", "0"}); },
         {vP1 + "(2; -1) rechts von der Geraden (also nicht auf der Strecke).", "Der Abstand beträgt 1"}, "1", "",
         {"2", "0"}},
        {"Strecke ohne Länge", B::berechnePunktStreckeR2, [](TR2Tab& t) { punkte(t, {"2", "1", "1", "1", "1", "1"}); },
         {}, "", "", {""}, false, false,
         {"Die Streckenendpunkte müssen verschieden sein bzw. weiter auseinander liegen"}},
        // ---- two segments ----
        {"Strecken kreuzen sich", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"0", "0", "4", "4", "0", "4", "4", "0"}); },
         {"Die Strecken P1P2 und P3P4 liegen auf verschiedenen Geraden und schneiden sich in einem Punkt."}, "", "",
         {"2", "2"}, true},
        {"Strecken hintereinander mit Eckpunkt", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"0", "0", "2", "0", "2", "0", "5", "0"}); },
         {"Die Strecken liegen hintereinander auf derselben Geraden und haben einen Eckpunkt gemeinsam"}, "", "",
         {"2", "0"}, true},
        {"Strecken echt parallel", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"0", "0", "2", "0", "0", "1", "2", "1"}); },
         {"Die Strecken P1P2 und P3P4 sind echt parallel."}, "", "", {""}},
        {"erste Strecke ohne Länge", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"1", "1", "1", "1", "0", "1", "2", "1"}); }, {}, "", "", {""}, false, false,
         {"Die Punkte P1 und P2 müssen verschieden sein"}},
        {"zweite Strecke ohne Länge", B::berechneZweiStreckenR2,
         [](TR2Tab& t) { punkte(t, {"0", "0", "1", "1", "2", "1", "2", "1"}); }, {}, "", "", {""}, false, false,
         {"Die Punkte P3 und P4 müssen verschieden sein"}},
        // ---- two lines ----
        {"Geraden schneiden sich", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { koordinaten(t, 1, "1", "1", "3"); koordinaten(t, 2, "1", "-1", "1"); },
         {"Die Geraden schneiden sich"}, "", "90°", {"2", "1"}, true},
        {"Geraden echt parallel", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { koordinaten(t, 1, "0", "1", "1"); parameter(t, 2, "0", "2", "1", "0"); },
         {"Die Geraden sind echt parallel"}, "1", "", {""}},
        {"Geraden identisch", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { koordinaten(t, 1, "1", "1", "2"); koordinaten(t, 2, "2", "2", "4"); },
         {"Die Geraden sind identisch"}, "0", "0°", {""}},
        // ---- two rays ----
        {"Halbgeraden ergänzen sich", B::berechneZweiHalbgeradenR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "1", "0"); parameter(t, 2, "0", "0", "-1", "0"); },
         {"Die Halbgeraden ergänzen sich zu einer Geraden"}, "0", "180°", {"0", "0"}},
        {"Halbgeraden schneiden sich", B::berechneZweiHalbgeradenR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "1", "1"); parameter(t, 2, "2", "0", "-1", "1"); },
         {"Die Halbgeraden schneiden sich"}, "0", "90°", {"1", "1"}, true},
        {"Halbgeraden voreinander", B::berechneZweiHalbgeradenR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "-1", "0"); parameter(t, 2, "3", "0", "1", "0"); },
         {"Die Halbgeraden liegen voreinander"}, "3", "", {""}},
        {"Halbgeraden überlappen sich", B::berechneZweiHalbgeradenR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "0", "1", "0"); parameter(t, 2, "3", "0", "-1", "0"); },
         {"Die Halbgeraden überlappen sich", "Sie haben die Strecke [(0; 0);(3; 0)] gemeinsam"}, "0", "", {""}},
        // ---- ray and line ----
        {"Halbgerade parallel zur Geraden", B::berechneHalbGeradeGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "-1", "1", "0"); koordinaten(t, 2, "0", "1", "1"); },
         {"Die Halbgerade und die Gerade verlaufen echt parallel"}, "2", "", {""}},
        {"Halbgerade schneidet die Gerade", B::berechneHalbGeradeGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "-1", "0", "1"); koordinaten(t, 2, "0", "1", "0"); },
         {"Die Halbgerade und die Gerade schneiden sich"}, "0", "90°", {"0", "0"}, true},
        {"Halbgerade schräg neben der Geraden", B::berechneHalbGeradeGeradeR2,
         [](TR2Tab& t) { parameter(t, 1, "0", "1", "0", "1"); koordinaten(t, 2, "0", "1", "0"); },
         {"Die Halbgerade liegt schräg neben der Geraden"}, "", "", {""}},
        // ---- segment and line ----
        {"Strecke schneidet die Gerade", B::berechneStreckeGeradeR2,
         [](TR2Tab& t) { punkte(t, {"0", "-1", "0", "1"}); koordinaten(t, 1, "0", "1", "0"); },
         {"Strecke und Gerade schneiden sich im Punkt (0; 0)"}, "", "", {"0", "0"}, true},
        {"Strecke trifft die Gerade mit P2", B::berechneStreckeGeradeR2,
         [](TR2Tab& t) { punkte(t, {"1", "2", "1", "0"}); koordinaten(t, 1, "0", "1", "0"); },
         {"Strecke und Gerade schneiden sich im Streckenendpunkt (1; 0)"}, "", "", {"1", "0"}, true},
        {"Strecke parallel zur Geraden", B::berechneStreckeGeradeR2,
         [](TR2Tab& t) { punkte(t, {"0", "1", "2", "1"}); koordinaten(t, 1, "0", "1", "0"); },
         {"Strecke und Gerade verlaufen echt parallel"}, "", "", {""}},
        {"Strecke schräg neben der Geraden", B::berechneStreckeGeradeR2,
         [](TR2Tab& t) { punkte(t, {"0", "1", "0", "3"}); koordinaten(t, 1, "0", "1", "0"); },
         {"Strecke und Gerade liegen schräg nebeneinander - sie schneiden sich nicht."}, "", "", {""}},
        {"Strecke auf der Geraden", B::berechneStreckeGeradeR2,
         [](TR2Tab& t) { punkte(t, {"0", "0", "2", "0"}); koordinaten(t, 1, "0", "1", "0"); },
         {"Die Strecke liegt auf der Geraden."}, "", "", {""}},
        // ---- segment and ray ----
        {"Strecke schneidet die Halbgerade", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) { punkte(t, {"1", "-1", "1", "1"}); parameter(t, 1, "0", "0", "1", "0"); },
         {"Strecke und Halbgerade schneiden sich im Punkt (1; 0)"}, "", "", {"1", "0"}, true},
        {"Strecke trifft die Halbgerade mit P1", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) { punkte(t, {"1", "0", "1", "1"}); parameter(t, 1, "0", "0", "1", "0"); },
         {"Strecke und Halbgerade schneiden sich im Streckenendpunkt (1; 0)"}, "", "", {"1", "0"}, true},
        {"Strecke hinter dem Anfang der Halbgeraden", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) { punkte(t, {"-1", "-1", "-1", "1"}); parameter(t, 1, "0", "0", "1", "0"); },
         {"Die Strecke liegt schräg zur Halbgeraden"}, "", "", {""}},
        {"Strecke parallel zur Halbgeraden", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) { punkte(t, {"0", "1", "2", "1"}); parameter(t, 1, "0", "0", "1", "0"); },
         {"Strecke und Halbgerade liegen echt parallel"}, "", "", {""}},
        {"Strecke teilweise auf der Halbgeraden", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) { punkte(t, {"-1", "0", "2", "0"}); parameter(t, 1, "0", "0", "1", "0"); },
         {"Die Strecke liegt teilweise auf der Halbgeraden"}, "", "", {""}},
        {"Strecke auf der Halbgeraden", B::berechneStreckeHalbGeradeR2,
         [](TR2Tab& t) { punkte(t, {"1", "0", "2", "0"}); parameter(t, 1, "0", "0", "1", "0"); },
         {"Die Strecke liegt auf der Halbgeraden"}, "", "", {""}},
    };
    // Some expectations differ between similar positions. Two segments with a common end point
    // count as intersecting, but two rays that complete each other to a line show their common
    // start (0;0) with schnitt false. A ray parallel to the line has a distance, from y = -1 to y
    // = 1 it is 2, while a ray that leads away from the line at an angle leaves the distance cell
    // empty.
    return f;
}

// The rows run one after another within a single test and so share one tab. An expected ""
// therefore also shows that nothing is left of an earlier row: "Strecke ohne Länge" follows rows
// with a distance and must still end with an empty distance cell.
TEST_F(R2TabTest, PositionTasksGiveTheirSentencesValuesAndFlags)
{
    for (const TFall& f : faelle()) {
        // Names the row in a failure. The checks below are expectations and not asserts, so one
        // wrong row does not keep the following ones from running.
        SCOPED_TRACE(f.name);
        rechnen(f.aufgabe, f.eingabe);
        EXPECT_EQ(recorder.meldungen, f.meldungen);
        EXPECT_EQ(memoZeilen(tab.MemoR2Ergebnis), f.memo);
        // cells takes the column before the row: (0, 1) is the first column of the value row,
        // below the head in row 0.
        EXPECT_EQ(tab.StringGridR2Werte->cells(0, 1).toStdString(), f.abstand);
        EXPECT_EQ(tab.StringGridR2Werte->cells(6, 1).toStdString(), f.winkel);
        std::vector<std::string> punkteIst;
        // The length of the expected list sets how many cells are read, x before y and row by row:
        // i = 0 to 3 reads the cells (1, 1), (2, 1), (1, 2) and (2, 2). A row with {""} thus
        // checks only that x of the first result point is empty.
        for (std::size_t i = 0; i < f.ergebnisPunkte.size(); ++i)
            punkteIst.push_back(
                tab.StringGridR2ErgebnisPunkte->cells(1 + static_cast<int>(i % 2), 1 + static_cast<int>(i / 2)).toStdString());
        EXPECT_EQ(punkteIst, f.ergebnisPunkte);
        EXPECT_EQ(methoden.schnittVorhanden, f.schnitt);
        // Expected in the table where a single point has a distance above 0 from another point, a
        // line or a ray; with distance 0 there is no perpendicular to show.
        EXPECT_EQ(methoden.lotVorhanden, f.lot);
        // A message and a drawing exclude each other: a refused input must not be drawable, and a
        // row without messages must be, even if its figures have no point in common.
        EXPECT_EQ(methoden.zeichnenMoeglich, f.meldungen.empty());
    }
}

} // namespace

namespace {

// This block continues the unnamed namespace from above, so B and the names from r2TabTest are
// still visible in it.
bool enthaelt(const std::vector<std::string>& zeilen, const std::string& z)
{
    // Compares whole entries, so a step that merely contains the text does not count as a match.
    return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end();
}

// Both halves use the same input, the direction (1;0) through (0;2) and the point (3;5), and
// differ only in the task. A difference in the steps therefore comes from how each task treats the
// parameter form.
TEST_F(R2TabTest, LinesInParameterFormLeaveNoReadingStepsRaysKeepThem)
{
    const std::string umwandlung = "Umwandlung der Parameterform in die Koordinatenform:";
    waehlen(B::berechnePunktGeradeR2);
    parameter(tab, 1, "0", "2", "1", "0");
    punkte(tab, {"3", "5"});
    berechne();
    EXPECT_FALSE(enthaelt(schritte(geo.geoListe), umwandlung));
    // Backs up the check before it, which an empty list of steps would pass as well.
    EXPECT_FALSE(schritte(geo.geoListe).empty());

    waehlen(B::berechnePunktHalbGeradeR2);
    parameter(tab, 1, "0", "2", "1", "0");
    punkte(tab, {"3", "5"});
    berechne();
    // Finding the heading here also shows that the text searched for is spelled as the tab writes
    // it. If the wording changed, the first half would still pass, and only this check would fail.
    EXPECT_TRUE(enthaelt(schritte(geo.geoListe), umwandlung));
}

} // namespace

}  // namespace test_r2LageTest
