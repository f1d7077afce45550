// How two points, lines, rays, segments and planes of the space tab lie to
// each other: per task a table of hand-derived cases (inputs typed into the
// tab, the verdict lines of the result memo, distance and angle, the result
// points, the flags the drawing reads), and the pictures "Berechne-Zeichne"
// queues for them.

#include "tests/view3d/ui/r3TabFixture.h"

#include <QGroupBox>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <sstream>

namespace test_r3lageTest {

namespace {

using namespace r3TabPruefung;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Z = TZeichnenR3;

using V = std::array<const char*, 3>;
using P = std::array<double, 3>;

// The three coordinates are compared one by one with an absolute slack of 1e-12. EXPECT is used
// instead of ASSERT, so a wrong x does not hide what happened to y and z; the text in was and the
// coordinate index tell the failures apart.
void punktNahe(const P& ist, const P& soll, const char* was)
{
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(ist[i], soll[i], 1e-12) << was << " coordinate " << i;
}

// One case: the task, what is typed, and what must come out.
struct TFall {
    // Goes into the SCOPED_TRACE of pruefen, so that a failure in a table loop names the row it
    // came from.
    const char* name;
    TBerechnungR3 aufgabe;
    // Typing is stored as a function because it may run only after the task has been selected; the
    // table itself is built before that. Rows that capture by reference rely on being run inside
    // the test body that owns the captured helpers.
    std::function<void()> eingabe;
    // The complete verdict memo in order. An empty list is a demand too: the memo must then have
    // no lines, as for two distinct points.
    std::vector<std::string> memo;
    // No value means that the result grid must have no "Abstand" column at all, which differs from
    // an expected distance of 0. Skew rays are an example of the first, a point on a line of the
    // second.
    std::optional<double> abstand;
    std::optional<double> winkel = std::nullopt;  // degrees
    // Rows named here are compared and further rows are not looked at, so an empty list does not
    // claim that the grid of result points is empty.
    std::vector<P> punkte = {};                   // rows 1, 2 of the result points
    std::vector<std::string> zeilenKoepfe = {};   // their labels where the task sets them
    // Unlike the point rows, both flags are compared in each case. A row that leaves them out
    // therefore demands false.
    bool schnitt = false;
    bool lot = false;
    // Compared as a whole, so the default demands an empty solution text. With the plane z = 2 the
    // plain calculation must leave the sentence about the x-y-plane here.
    std::vector<std::string> loesungsweg = {};  // the lines above the worked steps
};

using B = TBerechnungR3;

// Adds to the tab fixture the helpers that type lines, planes and points under their form names,
// the readers for the result grids, and pruefen, which runs one table row through both. The table
// lambdas call the typing helpers; pruefen calls the readers after the calculation.
class R3LageTest : public R3TabFixture {
protected:
    // Runs one case from start to end: select the task, type, calculate, then read back. The order
    // matters, since the typing helpers address the inputs of the selected task and the readers
    // see what the latest calculation left. One test calls it many times on the same tab.
    void pruefen(const TFall& f)
    {
        SCOPED_TRACE(f.name);
        waehle(f.aufgabe);
        f.eingabe();
        // Messages are dropped after the typing, so the check below judges this calculation alone
        // and not an earlier row of the table.
        dienste.meldungen.clear();
        berechne();
        // A failed ASSERT leaves pruefen but not the calling test, so the loop goes on with the
        // next case. The call of front() is evaluated only on failure, when the list has at least
        // one entry.
        ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        EXPECT_TRUE(tab->methoden().zeichnenMoeglich);
        EXPECT_THAT(memo(), ElementsAreArray(f.memo));
        const std::optional<double> abstand = wertNamens("Abstand");
        // Presence is compared before the value. As EXPECT does not stop the function, the
        // condition that follows is needed to keep an empty optional from being dereferenced when
        // one side is missing.
        EXPECT_EQ(abstand.has_value(), f.abstand.has_value());
        if (abstand && f.abstand) {
            EXPECT_NEAR(*abstand, *f.abstand, 1e-12);
        }
        const std::optional<double> winkel = wertNamens("Schnittwinkel");
        EXPECT_EQ(winkel.has_value(), f.winkel.has_value());
        // The angle gets 1e-9 degrees of slack, a thousand times that of the distance. The two
        // optionals are guarded in the same way as above.
        if (winkel && f.winkel) {
            EXPECT_NEAR(*winkel, *f.winkel, 1e-9);
        }
        // List index 0 belongs to grid row 1, hence the + 1. For the point (2; 3; 4) and the
        // x-axis, row 1 must hold the point itself and row 2 its foot (2; 0; 0).
        for (std::size_t i = 0; i < f.punkte.size(); ++i)
            punktNahe(ergebnisPunkt(static_cast<int>(i) + 1), f.punkte[i], "result point");
        for (std::size_t i = 0; i < f.zeilenKoepfe.size(); ++i)
            EXPECT_EQ(zeilenKopf(static_cast<int>(i) + 1), f.zeilenKoepfe[i]);
        EXPECT_EQ(tab->methoden().schnittVorhanden, f.schnitt);
        EXPECT_EQ(tab->methoden().lotVorhanden, f.lot);
        // Ordered and complete, so a step line left over from a former case or an extra sentence
        // fails here. This path is for the plain calculation; the button for the worked steps has
        // its own test.
        EXPECT_THAT(loesungsweg(), ElementsAreArray(f.loesungsweg));
    }

    // Line panel n in the parametric form, or through two points.
    void gerade(int n, V ort, V richtung)
    {
        // Builds the control name from the panel number: n = 2 gives
        // "RadioButtonR3Gerade2PunktRichtung". The string is kept in a local because wahl gets a
        // pointer into it.
        const std::string name = "RadioButtonR3Gerade" + std::to_string(n) + "PunktRichtung";
        wahl(name.c_str());
        const std::string grid = "StringGridR3Gerade" + std::to_string(n) + "Vektoren";
        // Vectors stand in columns here: column 1 is the position vector, column 2 the direction.
        // The direction is typed as given, with no scaling to length 1.
        spalte(grid.c_str(), 1, ort[0], ort[1], ort[2]);
        spalte(grid.c_str(), 2, richtung[0], richtung[1], richtung[2]);
    }
    void geradeDurchPunkte(int n, V p1, V p2)
    {
        // Same naming scheme as in gerade, but for the two-point form, which has its own radio
        // button and its own grid.
        const std::string name = "RadioButtonR3Gerade" + std::to_string(n) + "Punkte";
        wahl(name.c_str());
        const std::string grid = "StringGridR3Gerade" + std::to_string(n) + "Punkte";
        // In this grid a point fills a row, whereas the vectors of the parametric form fill
        // columns. Rows 1 and 2 are the two points that fix the line.
        punkt(grid.c_str(), 1, p1[0], p1[1], p1[2]);
        punkt(grid.c_str(), 2, p2[0], p2[1], p2[2]);
    }
    // Plane 1: a x + b y + c z = d, the Hesse form, the parametric form.
    void ebeneKoordinaten(const char* a, const char* b, const char* c, const char* d)
    {
        wahl("RadioButtonR3Ebene1Koordinaten");
        const char* k[] = {a, b, c, d};
        // The coefficients a, b, c and d go to positions 0 to 3, with the other index held at 1.
        // The call with "0", "0", "1", "2" thus gives the plane z = 2 used by many cases.
        for (int i = 0; i < 4; ++i)
            setzen("StringGridR3Ebene1Koordinaten", i, 1, k[i]);
    }
    void ebeneHesse(V ort, V normale)
    {
        // The Hesse and the parametric form write to the same grid. The radio button decides
        // whether column 2 is read as a normal or as a direction, so it has to be chosen along
        // with the values.
        wahl("RadioButtonR3Ebene1Hesse");
        spalte("StringGridR3Ebene1Vektoren", 1, ort[0], ort[1], ort[2]);
        spalte("StringGridR3Ebene1Vektoren", 2, normale[0], normale[1], normale[2]);
    }
    void ebeneParameter(V ort, V r1, V r2)
    {
        // Position (0; 0; 2) with the directions (1; 0; 0) and (0; 1; 0) describes the plane z = 2
        // again, which lets the cases expect the same foot points for all three forms.
        wahl("RadioButtonR3Ebene1Vektoren");
        spalte("StringGridR3Ebene1Vektoren", 1, ort[0], ort[1], ort[2]);
        spalte("StringGridR3Ebene1Vektoren", 2, r1[0], r1[1], r1[2]);
        spalte("StringGridR3Ebene1Vektoren", 3, r2[0], r2[1], r2[2]);
    }
    // Rows 1, 2, ... of the points grid.
    void eingabePunkte(std::initializer_list<V> liste)
    {
        // Rows are counted from 1, and their meaning depends on the task: for a point and a
        // segment, row 1 is the point and rows 2 and 3 are the ends. Rows beyond the list are left
        // as they are.
        int r = 1;
        for (const V& p : liste) {
            punkt("StringGridR3Punkte", r, p[0], p[1], p[2]);
            ++r;
        }
    }
    // A value of grid 1 by its head ("Abstand", "Schnittwinkel"), degrees
    // without their sign; nullopt when the head is not there.
    std::optional<double> wertNamens(const std::string& name) const
    {
        // The column is searched by its head, so the test does not depend on which values a task
        // shows or where they stand. The first match wins, and its value is taken from row 1.
        for (int c = 0; c < tab->StringGridR3Werte1->colCount(); ++c)
            if (kopf(1, c) == name) {
                QString t = tab->StringGridR3Werte1->cells(c, 1);
                // An angle is shown with its degree sign, which has to go before the text is
                // converted to a number. A distance has none, and the removal then changes
                // nothing.
                t.remove(QStringLiteral("°"));
                return zahl(t);
            }
        return std::nullopt;
    }
    P ergebnisPunkt(int r) const
    {
        // Column 0 holds the row label that zeilenKopf reads, so x, y and z are in columns 1 to 3.
        TStringGrid* g = tab->StringGridR3ErgebnisPunkte;
        return {zahl(g->cells(1, r)), zahl(g->cells(2, r)), zahl(g->cells(3, r))};
    }
    std::string zeilenKopf(int r) const { return tab->StringGridR3ErgebnisPunkte->cells(0, r).toStdString(); }
    std::vector<std::string> loesungsweg() const
    {
        std::vector<std::string> z;
        const QString t = tab->RichEditR3Loesungsweg->toPlainText();
        // Splitting an empty text would give one empty line instead of none. Without this check,
        // the cases that expect an empty solution text would compare {""} with {} and fail.
        if (!t.isEmpty())
            for (const QString& s : t.split(QLatin1Char('\n')))
                z.push_back(s.toStdString());
        return z;
    }
    T3DGeometrie& szene() { return *fenster->geometrie3D; }
};

// ---- A point and a second object ----

TEST_F(R3LageTest, PunktGegenPunktStreckeGeradeHalbgerade)
{
    // For the segment from (0; 0; 0) to (2; 0; 0) the label of the second point tells where the
    // nearest point is. P1 = (1; 1; 0) has its foot inside, so the label is L. P1 = (5; 0; 0) lies
    // beyond the end, so it is P3 at distance 3. P1 = (-4; 3; 0) lies before the start, so it is
    // P2 at the root of 16 + 9, which is 5.
    const std::vector<TFall> faelle = {
        {"zwei Punkte", B::berechneZweiPunkteR3, [this] { eingabePunkte({V{"3", "4", "0"}, V{"0", "0", "0"}}); },
         {}, 5, {}, {}, {}, false, true},
        {"zwei gleiche Punkte", B::berechneZweiPunkteR3,
         [this] { eingabePunkte({V{"1", "2", "3"}, V{"1", "2", "3"}}); }, {"Die Punkte sind identisch"}, 0},
        // No tolerance: a difference far below any rounding still counts.
        {"zwei beinahe gleiche Punkte", B::berechneZweiPunkteR3,
         [this] { eingabePunkte({V{"0", "0", "0"}, V{"0", "0", "0,00000000000001"}}); }, {}, 1e-14, {}, {}, {}, false, true},
        {"Punkt neben der Strecke", B::berechnePunktStreckeR3,
         [this] { eingabePunkte({V{"1", "1", "0"}, V{"0", "0", "0"}, V{"2", "0", "0"}}); },
         {"Der Punkt liegt nicht auf der Strecke", "Der Abstand beträgt 1"}, 1, {}, {P{1, 1, 0}, P{1, 0, 0}},
         {"P1", "L"}},
        {"Punkt am Ende P3", B::berechnePunktStreckeR3,
         [this] { eingabePunkte({V{"5", "0", "0"}, V{"0", "0", "0"}, V{"2", "0", "0"}}); },
         {"Der Punkt liegt nicht auf der Strecke", "Der Abstand beträgt 3"}, 3, {}, {P{5, 0, 0}, P{2, 0, 0}},
         {"P1", "P3"}},
        {"Punkt am Ende P2", B::berechnePunktStreckeR3,
         [this] { eingabePunkte({V{"-4", "3", "0"}, V{"0", "0", "0"}, V{"2", "0", "0"}}); },
         {"Der Punkt liegt nicht auf der Strecke", "Der Abstand beträgt 5"}, 5, {}, {P{-4, 3, 0}, P{0, 0, 0}},
         {"P1", "P2"}},
        {"Punkt auf der Strecke", B::berechnePunktStreckeR3,
         [this] { eingabePunkte({V{"1", "0", "0"}, V{"0", "0", "0"}, V{"2", "0", "0"}}); },
         {"Der Punkt liegt auf der Strecke", "Der Abstand beträgt 0"}, 0},
        {"Punkt neben der Geraden", B::berechnePunktGeradeR3,
         [this] {
             // The line is the x-axis, so the foot of (2; 3; 4) is (2; 0; 0). The offset (0; 3; 4)
             // has length 5, and as the point is off the line, the perpendicular flag must be set.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             eingabePunkte({V{"2", "3", "4"}});
         },
         {"Der Punkt liegt nicht auf der Geraden"}, 5, {}, {P{2, 3, 4}, P{2, 0, 0}}, {}, false, true},
        {"Punkt auf der Geraden", B::berechnePunktGeradeR3,
         [this] {
             // With the point on the line the distance column stays, with value 0, but there is no
             // perpendicular to draw and the flag must be false.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             eingabePunkte({V{"7", "0", "0"}});
         },
         {"Der Punkt liegt auf der Geraden"}, 0},
        {"Punkt auf der Halbgeraden", B::berechnePunktHalbgeradeR3,
         [this] {
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             eingabePunkte({V{"2", "0", "0"}});
         },
         {"Der Punkt liegt auf der Halbgeraden", "Der Abstand beträgt 0"}, 0},
        {"Punkt neben der Halbgeraden", B::berechnePunktHalbgeradeR3,
         [this] {
             // The foot (2; 0; 0) has parameter 2 on the ray. As this is not negative, the ray
             // behaves like the full line and the distance is the perpendicular one, 1.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             eingabePunkte({V{"2", "1", "0"}});
         },
         {"Der Punkt liegt nicht auf der Halbgeraden", "Der Abstand beträgt 1"}, 1, {}, {P{2, 1, 0}, P{2, 0, 0}},
         {"P", "L"}, false, true},
        // The foot falls behind the start point: L is the start point.
        {"Punkt neben der Halbgeraden hinter dem Anfang", B::berechnePunktHalbgeradeR3,
         [this] {
             // On the full line the foot would be (-3; 0; 0) at distance 4. Parameter -3 does not
             // belong to the ray, so the distance is measured to (0; 0; 0): the root of 9 + 16,
             // which is 5. The flag for the perpendicular is still expected.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             eingabePunkte({V{"-3", "4", "0"}});
         },
         {"Der Punkt liegt nicht auf der Halbgeraden", "Der Abstand beträgt 5"}, 5, {}, {P{-3, 4, 0}, P{0, 0, 0}},
         {"P", "L"}, false, true},
        {"Punkt vor der Halbgeraden", B::berechnePunktHalbgeradeR3,
         [this] {
             // This point is on the carrier line but at parameter -3, so it gets a verdict of its
             // own instead of "nicht auf der Halbgeraden". The distance 3 runs along the line to
             // the start point.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             eingabePunkte({V{"-3", "0", "0"}});
         },
         {"Der Punkt liegt vor der Halbgeraden", "Der Abstand beträgt 3"}, 3, {}, {P{-3, 0, 0}, P{0, 0, 0}},
         {"P", "L"}, false, true},
    };
    for (const TFall& f : faelle)
        pruefen(f);
}

// A line given by two points is echoed as position and direction vector.
TEST_F(R3LageTest, GeradeDurchZweiPunkteWirdAlsParameterformGezeigt)
{
    // The four tasks share line panel 1, so the echo of its two-point form has to work in all of
    // them.
    for (B b : {B::berechnePunktGeradeR3, B::berechnePunktHalbgeradeR3, B::berechneStreckeGeradeR3,
                B::berechneStreckeHalbGeradeR3}) {
        SCOPED_TRACE(static_cast<int>(b));
        waehle(b);
        // The second point must be turned into a direction by subtraction: (3; 1; 1) - (1; 1; 1) =
        // (2; 0; 0). The 2 also shows that the direction is not normalised.
        geradeDurchPunkte(1, V{"1", "1", "1"}, V{"3", "1", "1"});
        // Elsewhere the point tasks are given one row and the segment tasks two, so three rows
        // suffice for all four tasks of the loop.
        eingabePunkte({V{"0", "5", "0"}, V{"1", "5", "0"}, V{"2", "5", "0"}});
        berechne();
        ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        TStringGrid* g = tab->StringGridR3ErgebnisVektoren1;
        // Column 1 is the position (1; 1; 1), the same in each row. Column 2 is the direction,
        // which is 2 in the x row and 0 below. The texts are compared, so "2,0" would fail.
        for (int r = 1; r <= 3; ++r) {
            EXPECT_EQ(g->cells(1, r).toStdString(), "1");
            EXPECT_EQ(g->cells(2, r).toStdString(), r == 1 ? "2" : "0");
        }
    }
}

TEST_F(R3LageTest, FehlerDerPunktStrecke)
{
    // Both ends are (2; 2; 2), so the segment has no direction to drop a perpendicular on. The
    // task must answer with exactly one message, and drawing must stay blocked.
    waehle(B::berechnePunktStreckeR3);
    eingabePunkte({V{"1", "1", "0"}, V{"2", "2", "2"}, V{"2", "2", "2"}});
    berechne();
    EXPECT_THAT(dienste.meldungen,
                ElementsAre("Anfangs- und Endpunkt einer Strecke müssen verschieden sein bzw. weiter auseinander liegen"));
    EXPECT_FALSE(tab->methoden().zeichnenMoeglich);
}

// ---- A point, a line or a ray against a plane: half-spaces ----

TEST_F(R3LageTest, PunktGeradeHalbgeradeGegenEbene)
{
    const std::string parallelXY = "Die Ebene ist echt parallel zur x-y-Ebene";
    // The table lambdas hold this helper by reference, so they must run before the test body ends.
    // The loop at its end does that.
    const auto z2 = [this] { ebeneKoordinaten("0", "0", "1", "2"); };
    const std::vector<TFall> faelle = {
        {"Punkt auf der Seite des Ursprungs", B::berechnePunktEbeneR3,
         [&] {
             // The plane is z = 2 and the origin lies below it. The point has z = 0 and so is on
             // the same side, at distance 2 from its foot (1; 1; 2).
             z2();
             eingabePunkte({V{"1", "1", "0"}});
         },
         {"Der Punkt liegt nicht in der Ebene", "Der Punkt liegt im selben Halbraum wie der Ursprung"}, 2, {},
         {P{1, 1, 0}, P{1, 1, 2}}, {}, false, true, {parallelXY}},
        {"Punkt jenseits der Ebene", B::berechnePunktEbeneR3,
         [&] {
             // With z = 5 the point is above the plane while the origin is below, so the second
             // sentence changes and the distance is 5 - 2 = 3.
             z2();
             eingabePunkte({V{"1", "1", "5"}});
         },
         {"Der Punkt liegt nicht in der Ebene", "Der Punkt liegt nicht im selben Halbraum wie der Ursprung"}, 3, {},
         {P{1, 1, 5}, P{1, 1, 2}}, {}, false, true, {parallelXY}},
        {"Punkt jenseits der Hesse-Ebene", B::berechnePunktEbeneR3,
         [&] {
             // The same plane and point as before, now given by position and normal. All expected
             // results are the same, so the input form must not affect the side of the origin.
             ebeneHesse(V{"0", "0", "2"}, V{"0", "0", "1"});
             eingabePunkte({V{"1", "1", "5"}});
         },
         {"Der Punkt liegt nicht in der Ebene", "Der Punkt liegt nicht im selben Halbraum wie der Ursprung"}, 3, {},
         {P{1, 1, 5}, P{1, 1, 2}}, {}, false, true, {parallelXY}},
        {"Punkt diesseits der Parameterebene", B::berechnePunktEbeneR3,
         [&] {
             // With z = -1 the distance is 3 as in the case above, but on the side of the origin.
             // A distance without its side would not tell these two apart.
             ebeneParameter(V{"0", "0", "2"}, V{"1", "0", "0"}, V{"0", "1", "0"});
             eingabePunkte({V{"1", "1", "-1"}});
         },
         {"Der Punkt liegt nicht in der Ebene", "Der Punkt liegt im selben Halbraum wie der Ursprung"}, 3, {},
         {P{1, 1, -1}, P{1, 1, 2}}, {}, false, true, {parallelXY}},
        // A plane through the origin has no side of the origin.
        {"Punkt vor einer Ebene durch den Ursprung", B::berechnePunktEbeneR3,
         [this] {
             ebeneKoordinaten("0", "0", "1", "0");
             eingabePunkte({V{"1", "1", "-3"}});
         },
         {"Der Punkt liegt nicht in der Ebene"}, 3, {}, {P{1, 1, -3}, P{1, 1, 0}}, {}, false, true,
         {"Die Ebene ist die x-y-Ebene"}},
        {"Punkt in der Ebene", B::berechnePunktEbeneR3,
         [&] {
             // A point in the plane has distance 0, no sentence about half-spaces, no foot and no
             // perpendicular flag.
             z2();
             eingabePunkte({V{"4", "-1", "2"}});
         },
         {"Der Punkt liegt in der Ebene"}, 0, {}, {}, {}, false, false, {parallelXY}},
        {"Gerade schneidet die Ebene", B::berechneGeradeEbeneR3,
         [&] {
             // The line reaches z = 2 at parameter 2, in (1; 0; 2). Its direction is the normal of
             // the plane, so the angle between line and plane is 90 degrees and not the 0 degrees
             // between direction and normal.
             z2();
             gerade(2, V{"1", "0", "0"}, V{"0", "0", "1"});
         },
         {"Die Gerade schneidet die Ebene"}, 0, 90, {P{1, 0, 2}}, {}, true, false, {parallelXY}},
        {"Gerade in der Ebene", B::berechneGeradeEbeneR3,
         [&] {
             // Start point and direction both lie in z = 2. This counts as distance 0 and angle 0,
             // while the intersection flag stays false because there is no single point.
             z2();
             gerade(2, V{"0", "0", "2"}, V{"1", "1", "0"});
         },
         {"Die Gerade liegt in der Ebene"}, 0, 0, {}, {}, false, false, {parallelXY}},
        {"Gerade parallel auf der Seite des Ursprungs", B::berechneGeradeEbeneR3,
         [&] {
             // For a line parallel to the plane the angle column must be missing. The half-space
             // sentence belongs to the solution text, above the position of the plane, and not to
             // the memo as it does for a point.
             z2();
             gerade(2, V{"0", "0", "0"}, V{"1", "0", "0"});
         },
         {"Die Gerade verläuft echt parallel zur Ebene"}, 2, {}, {}, {}, false, false,
         {"Die Gerade verläuft in derselben Halbebene wie der Ursprung", parallelXY}},
        // The Hesse form's distance comes from its parametric form: the same value.
        {"Gerade parallel jenseits der Hesse-Ebene", B::berechneGeradeEbeneR3,
         [this] {
             ebeneHesse(V{"0", "0", "2"}, V{"0", "0", "1"});
             gerade(2, V{"0", "0", "5"}, V{"1", "0", "0"});
         },
         {"Die Gerade verläuft echt parallel zur Ebene"}, 3, {}, {}, {}, false, false,
         {"Die Gerade verläuft nicht in derselben Halbebene wie der Ursprung", "Die Ebene ist echt parallel zur x-y-Ebene"}},
        {"Halbgerade trifft die Ebene", B::berechneHalbGeradeEbeneR3,
         [&] {
             // The ray meets the plane at parameter 2, which is not negative, so the result equals
             // that of the full line.
             z2();
             gerade(2, V{"0", "0", "0"}, V{"0", "0", "1"});
         },
         {"Die Halbgerade schneidet die Ebene"}, 0, 90, {P{0, 0, 2}}, {}, true, false, {parallelXY}},
        {"Halbgerade weist von der Ebene weg", B::berechneHalbGeradeEbeneR3,
         [&] {
             // The carrier line meets the plane at parameter -2, behind the start point. No
             // intersection counts then, and neither a distance nor an angle may be shown.
             z2();
             gerade(2, V{"0", "0", "0"}, V{"0", "0", "-1"});
         },
         {"Die Halbgerade schneidet die Ebene nicht."}, {}, {}, {}, {}, false, false, {parallelXY}},
        {"Halbgerade in der Ebene", B::berechneHalbGeradeEbeneR3,
         [&] {
             z2();
             gerade(2, V{"1", "1", "2"}, V{"1", "0", "0"});
         },
         {"Die Gerade liegt in der Ebene"}, 0, 0, {}, {}, false, false, {parallelXY}},
        {"Halbgerade parallel jenseits", B::berechneHalbGeradeEbeneR3,
         [&] {
             // z = 6 against z = 2 gives the distance 4, on the side away from the origin. The
             // verdict is the one for lines with "Halbgerade" put in.
             z2();
             gerade(2, V{"0", "0", "6"}, V{"0", "1", "0"});
         },
         {"Die Halbgerade verläuft echt parallel zur Ebene"}, 4, {}, {}, {}, false, false,
         {"Die Halbgerade verläuft nicht in derselben Halbebene wie der Ursprung", parallelXY}},
    };
    for (const TFall& f : faelle)
        pruefen(f);
}

// ---- Lines and rays ----

TEST_F(R3LageTest, ZweiGeraden)
{
    const std::vector<TFall> faelle = {
        {"windschief", B::berechneZweiGeradenR3,
         [this] {
             // The common perpendicular of these two lines runs along the z-axis, so its feet are
             // (0; 0; 0) and (0; 0; 3), labelled L1 and L2. Skew lines get no angle column and no
             // intersection flag.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             gerade(2, V{"0", "0", "3"}, V{"0", "1", "0"});
         },
         {"Die Geraden sind windschief"}, 3, {}, {P{0, 0, 0}, P{0, 0, 3}}, {"L1", "L2"}},
        {"echt parallel", B::berechneZweiGeradenR3,
         [this] {
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             gerade(2, V{"5", "2", "0"}, V{"-2", "0", "0"});
         },
         {"Die Geraden sind echt parallel"}, 2, {}, {P{0, 0, 0}, P{0, 2, 0}}, {"L1", "L2"}},
        {"identisch", B::berechneZweiGeradenR3,
         [this] {
             gerade(1, V{"0", "0", "0"}, V{"1", "1", "0"});
             gerade(2, V{"2", "2", "0"}, V{"3", "3", "0"});
         },
         {"Die Geraden sind identisch"}, 0, 0},
        {"schneiden sich unter 45°", B::berechneZweiGeradenR3,
         [this] {
             gerade(1, V{"1", "2", "3"}, V{"1", "0", "0"});
             gerade(2, V{"0", "1", "3"}, V{"1", "1", "0"});
         },
         {"Die Geraden schneiden sich"}, 0, 45, {P{1, 2, 3}}, {"S"}, true},
        // Directions at 135°: the angle of intersection is the smaller one.
        {"Richtungen unter 135°", B::berechneZweiGeradenR3,
         [this] {
             // Turning direction 2 round leaves the line as it was; the meeting point is now at
             // parameter -1. Point and angle must be those of the case above.
             gerade(1, V{"1", "2", "3"}, V{"1", "0", "0"});
             gerade(2, V{"0", "1", "3"}, V{"-1", "-1", "0"});
         },
         {"Die Geraden schneiden sich"}, 0, 45, {P{1, 2, 3}}, {"S"}, true},
        // Decimal coordinates: the triple product of lines that meet is not
        // exactly 0 in binary.
        {"Dezimalzahlen, Parameterform", B::berechneZweiGeradenR3,
         [this] {
             // Both lines reach the meeting point at parameter 3: -1,2 + 3 · 5,3 = 14,7 and 28,2 -
             // 3 · 4,5 = 14,7. An exact test for 0 could call them skew. The expected angle is
             // written as 180 minus the obtuse one between the directions.
             gerade(1, V{"-1,2", "6,4", "4,7"}, V{"5,3", "-6,8", "-5,1"});
             gerade(2, V{"28,2", "9,1", "-33,4"}, V{"-4,5", "-7,7", "7,6"});
         },
         {"Die Geraden schneiden sich"}, 0, 180 - 95.00988465673682, {P{14.7, -14, -10.6}}, {"S"}, true},
        {"Dezimalzahlen, durch 2 Punkte", B::berechneZweiGeradenR3,
         [this] {
             geradeDurchPunkte(1, V{"2,6", "-7,2", "-13"}, V{"-15,7", "-9,3", "-3,1"});
             geradeDurchPunkte(2, V{"-6,4", "-25,6", "-15,4"}, V{"-12,8", "8,4", "2,6"});
         },
         {"Die Geraden schneiden sich"}, 0, 74.06412919500474, {P{-9.6, -8.6, -6.4}}, {"S"}, true},
    };
    for (const TFall& f : faelle)
        pruefen(f);
}

TEST_F(R3LageTest, WinkelhalbierendeSchneidenderGeraden)
{
    // Checks the bisectors twice, once in the two result grids and once in the slots that the
    // drawing uses, since both must describe the same lines.
    waehle(B::berechneZweiGeradenR3);
    // The lengths 2 and 5 are unequal on purpose of the check: without scaling to length 1 first,
    // the sum would be (2; 0; 5), which does not halve the angle. The unit directions (1; 0; 0)
    // and (0; 0; 1) give (1; 0; 1) and (1; 0; -1).
    gerade(1, V{"1", "2", "3"}, V{"2", "0", "0"});
    gerade(2, V{"1", "2", "3"}, V{"0", "0", "5"});
    berechne();
    // Through S with the sum and the difference of the unit directions.
    const std::vector<std::pair<TStringGrid*, P>> halbierende = {{tab->StringGridR3Schnittxy, P{1, 0, 1}},
                                                                   {tab->StringGridR3Schnittxz, P{1, 0, -1}}};
    // These grids hold vectors in columns, with the position in column 1 and the direction in
    // column 2, so the row index runs over x, y and z.
    for (const auto& [g, richtung] : halbierende) {
        punktNahe({zahl(g->cells(1, 1)), zahl(g->cells(1, 2)), zahl(g->cells(1, 3))}, P{1, 2, 3}, "position");
        punktNahe({zahl(g->cells(2, 1)), zahl(g->cells(2, 2)), zahl(g->cells(2, 3))}, richtung, "direction");
    }
    // Slots 1 and 2 belong to the lines themselves, so the bisectors are in 3 and 4. The z
    // component is what separates them: +1 for the sum and -1 for the difference.
    EXPECT_EQ(slot(szene().farbGeradenR3Feld, 3).gerade.richtungsVektor.z, 1);
    EXPECT_EQ(slot(szene().farbGeradenR3Feld, 4).gerade.richtungsVektor.z, -1);
}

TEST_F(R3LageTest, HalbgeradenUndHalbgeradeMitGerade)
{
    const auto strahl1 = [this] { gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"}); };
    const std::vector<TFall> faelle = {
        {"entgegengesetzt aus einem Punkt", B::berechneZweiHalbgeradenR3,
         [this] {
             // Same start point, opposite directions. For rays the angle is not folded into the
             // range up to 90 degrees as it is for lines, so 180 is expected here.
             gerade(1, V{"1", "1", "1"}, V{"1", "0", "0"});
             gerade(2, V{"1", "1", "1"}, V{"-2", "0", "0"});
         },
         {"Die Halbgeraden ergänzen sich zu einer Geraden"}, 0, 180},
        {"schneiden sich", B::berechneZweiHalbgeradenR3,
         [&] {
             // Ray 2 reaches (2; 0; 0) at parameter 2, which is also parameter 2 on ray 1, so both
             // are met. The equation of the common plane takes this point as its position and the
             // two ray directions as its span.
             strahl1();
             gerade(2, V{"2", "-2", "0"}, V{"0", "1", "0"});
         },
         {"Die Halbgeraden schneiden sich", "Sie liegen in der Ebene: (x;y;z)=(2; 0; 0)+r*(1; 0; 0)+s*(0; 1; 0)"}, 0,
         90, {P{2, 0, 0}}, {}, true},
        {"schräg nebeneinander", B::berechneZweiHalbgeradenR3,
         [&] {
             // The carrier lines still meet in (2; 0; 0), but at parameter -2 of ray 2. The rays
             // therefore miss each other, yet the plane is still described from that point. No
             // distance is shown.
             strahl1();
             gerade(2, V{"2", "-2", "0"}, V{"0", "-1", "0"});
         },
         {"Die Halbgeraden liegen in derselben Ebene schräg nebeneinander",
          "Die Gleichung der Ebene lautet: (x;y;z)=(2; 0; 0)+r*(1; 0; 0)+s*(0; -1; 0)"},
         {}},
        {"windschief", B::berechneZweiHalbgeradenR3,
         [&] {
             // Skew rays get no distance column, although the same input as two lines has distance
             // 3.
             strahl1();
             gerade(2, V{"0", "0", "3"}, V{"0", "1", "0"});
         },
         {"Die Halbgeraden liegen in verschiedenen Ebenen und sind windschief"}, {}},
        {"echt parallel", B::berechneZweiHalbgeradenR3,
         [&] {
             // Parallel directions cannot span a plane. The second spanning vector is therefore
             // the difference of the start points, (0; 0; 0) - (0; 3; 0) = (0; -3; 0).
             strahl1();
             gerade(2, V{"0", "3", "0"}, V{"-1", "0", "0"});
         },
         {"Die Halbgeraden sind echt parallel", "Sie liegen in der Ebene (x;y;z)=(0; 0; 0)+r*(1; 0; 0)+s*(0; -3; 0)"},
         {}},
        {"überlappen sich", B::berechneZweiHalbgeradenR3,
         [&] {
             // The rays point at each other on one line, so what they share is the segment between
             // their start points, here from x = 0 to x = 3.
             strahl1();
             gerade(2, V{"3", "0", "0"}, V{"-1", "0", "0"});
         },
         {"Die Halbgeraden überlappen sich", "Sie haben die Strecke [(0; 0; 0);(3; 0; 0)] gemeinsam"}, 0},
        {"voreinander", B::berechneZweiHalbgeradenR3,
         [this] {
             // Turned away from each other on one line, the rays share nothing, and the distance
             // is the gap of 3 between their start points.
             gerade(1, V{"0", "0", "0"}, V{"-1", "0", "0"});
             gerade(2, V{"3", "0", "0"}, V{"1", "0", "0"});
         },
         {"Die Halbgeraden liegen voreinander"}, 3},
        {"identisch", B::berechneZweiHalbgeradenR3,
         [&] {
             // Identity needs the same start and the same sense of direction; the lengths 1 and 4
             // do not matter.
             strahl1();
             gerade(2, V{"0", "0", "0"}, V{"4", "0", "0"});
         },
         {"Die Halbgeraden sind identisch"}, 0, 0},
        {"Halbgerade trifft die Gerade", B::berechneHalbGeradeGeradeR3,
         [&] {
             strahl1();
             gerade(2, V{"2", "-2", "0"}, V{"0", "1", "0"});
         },
         {"Die Halbgerade und die Gerade schneiden sich",
          "Sie liegen in der Ebene: (x;y;z)=(2; 0; 0)+r*(1; 0; 0)+s*(0; 1; 0)"},
         0, 90, {P{2, 0, 0}}, {}, true},
        {"Gerade hinter dem Anfang", B::berechneHalbGeradeGeradeR3,
         [&] {
             // The line crosses the x-axis in (-2; 0; 0), which is at parameter -2 of the ray. The
             // missed point still serves as position in the equation of the plane.
             strahl1();
             gerade(2, V{"-2", "-2", "0"}, V{"0", "1", "0"});
         },
         {"Die Halbgerade und die Gerade liegen in derselben Ebene schräg nebeneinander",
          "Die Gleichung der Ebene lautet: (x;y;z)=(-2; 0; 0)+r*(1; 0; 0)+s*(0; 1; 0)"},
         {}},
        {"Halbgerade parallel zur Geraden", B::berechneHalbGeradeGeradeR3,
         [&] {
             // The difference of the start points, (0; 0; 0) - (5; 4; 0) = (-5; -4; 0), spans the
             // plane and is not perpendicular to the ray. The distance is therefore 4 and not its
             // length. Two parallel rays, in contrast, show no distance.
             strahl1();
             gerade(2, V{"5", "4", "0"}, V{"1", "0", "0"});
         },
         {"Die Halbgerade und die Gerade sind echt parallel",
          "Sie liegen in der Ebene (x;y;z)=(0; 0; 0)+r*(1; 0; 0)+s*(-5; -4; 0)"},
         4},
        {"Halbgerade auf der Geraden", B::berechneHalbGeradeGeradeR3,
         [&] {
             // A line has no start and no sense of direction, so its start at x = 5 and its
             // opposite direction change nothing.
             strahl1();
             gerade(2, V{"5", "0", "0"}, V{"-1", "0", "0"});
         },
         {"Die Halbgerade und die Gerade liegen aufeinander"}, 0},
        {"Halbgerade windschief zur Geraden", B::berechneHalbGeradeGeradeR3,
         [&] {
             strahl1();
             gerade(2, V{"0", "0", "3"}, V{"0", "1", "0"});
         },
         {"Die Halbgerade und die Gerade liegen in verschiedenen Ebenen und sind windschief"}, {}},
    };
    for (const TFall& f : faelle)
        pruefen(f);
}

// "Lösungsweg": the half-space sentence and the plane's position stand
// above the worked steps, which keep the task's own step lines.
TEST_F(R3LageTest, LoesungswegBeginntMitHalbraumUndEbene)
{
    waehle(B::berechneGeradeEbeneR3);
    ebeneKoordinaten("0", "0", "1", "2");
    gerade(2, V{"0", "0", "5"}, V{"1", "0", "0"});
    // This button is used in place of the plain calculation and is expected to leave both the
    // leading sentences and the worked steps.
    tab->BitBtnR3Loesungsweg->click();
    const std::vector<std::string> z = loesungsweg();
    // An ASSERT, since the next checks index into the list. More than three lines also shows that
    // steps follow the two leading sentences.
    ASSERT_GT(z.size(), 3u);
    EXPECT_EQ(z[0], "Die Gerade verläuft nicht in derselben Halbebene wie der Ursprung");
    EXPECT_EQ(z[1], "Die Ebene ist echt parallel zur x-y-Ebene");
    EXPECT_THAT(z, ::testing::Contains("Die Gerade verläuft echt parallel zur Ebene. Es existiert kein Schnittwinkel."));
    // The half-space test of the origin leaves no steps behind.
    EXPECT_EQ(std::count(z.begin(), z.end(), "Die Gerade verläuft nicht in derselben Halbebene wie der Ursprung"), 1);

    // Two lines have neither a plane nor a half-space. This part looks for sentences of the
    // distance and bisector steps and allows any other lines around them, in any order.
    waehle(B::berechneZweiGeradenR3);
    gerade(1, V{"1", "2", "3"}, V{"1", "0", "0"});
    gerade(2, V{"0", "1", "3"}, V{"1", "1", "0"});
    tab->BitBtnR3Loesungsweg->click();
    EXPECT_THAT(loesungsweg(),
                ::testing::IsSupersetOf({"Da die Geraden sich schneiden beträgt ihr Abstand 0", "Bestimmung der beiden Winkelhalbierenden:",
                                         "Ortsvektor beider Winkelhalbierenden ist der Vektor zum Schnittpunkt (1; 2; 3) der beiden Geraden."}));
}

// ---- Segments ----

TEST_F(R3LageTest, StreckeGegenEbene)
{
    // Builds a row for the plane z = 2 from what varies. The intersection flag is derived from the
    // list of points, so a case with a point demands the flag and one without forbids it. Distance
    // and angle columns must be missing throughout.
    const auto fall = [this](const char* name, V p1, V p2, std::string satz, std::vector<P> punkte) {
        return TFall{name,
                     B::berechneStreckeEbeneR3,
                     [=, this] {
                         // Runs after fall has returned. The points are therefore captured by
                         // copy; references to the parameters would be dangling by then.
                         ebeneKoordinaten("0", "0", "1", "2");
                         eingabePunkte({p1, p2});
                     },
                     {std::move(satz)},
                     {},
                     {},
                     punkte,
                     {},
                     !punkte.empty(),
                     false,
                     {"Die Ebene ist echt parallel zur x-y-Ebene"}};
    };
    // The two cases in front of the plane end at z = 1 and so do not reach z = 2, though their
    // carrier lines would. They are told apart by direction: (1; 0; 1) is oblique, (0; 0; 1) is
    // along the normal. The first case runs from z = 0 to z = 4 and is cut in its middle.
    const std::vector<TFall> faelle = {
        fall("schneidet", V{"0", "0", "0"}, V{"0", "0", "4"}, "Die Strecke schneidet die Ebene.", {P{0, 0, 2}}),
        fall("in der Ebene", V{"0", "0", "2"}, V{"1", "3", "2"}, "Die Strecke liegt in der Ebene.", {}),
        fall("parallel", V{"0", "0", "0"}, V{"1", "0", "0"}, "Die Strecke verläuft echt parallel zur Ebene.", {}),
        fall("schräg davor", V{"0", "0", "0"}, V{"1", "0", "1"},
             "Die Strecke schneidet die Ebene nicht. Sie ist weder parallel zur Ebene noch steht sie senkrecht auf ihr.",
             {}),
        fall("senkrecht davor", V{"0", "0", "0"}, V{"0", "0", "1"},
             "Die Strecke steht senkrecht auf der Ebene, schneidet sie aber nicht.", {}),
    };
    for (const TFall& f : faelle)
        pruefen(f);
}

// Every position of a segment against a ray or a line has its verdict;
// a segment partly on the ray or in front of it no longer leaves the memo
// empty.
TEST_F(R3LageTest, StreckeGegenHalbgeradeUndGerade)
{
    // Ray and line both (0; 0; 0) + t (1; 0; 0); the verdict follows
    // "Strecke und Halbgerade" or "Strecke und Gerade".
    struct TStreckenFall {
        const char* name;
        V p1, p2;
        // Holds just the end of the sentence. The subject, "Strecke und Halbgerade" or "Strecke
        // und Gerade", is put in front when the case is run.
        const char* mitHalbgerade;
        // Without a value no intersection point is expected and the flag must be false. An overlap
        // counts as this too, since it has no single point.
        std::optional<P> schnittHalbgerade;
        const char* mitGerade;
        std::optional<P> schnittGerade;
    };
    const char* aufeinander = " liegen aufeinander";
    // Where the two verdicts differ, the segment touches the negative x-axis. From x = -1 to x = 1
    // it overlaps the ray but lies fully on the line; the one crossing at x = -2 meets the line in
    // (-2; 0; 0) and misses the ray.
    const std::vector<TStreckenFall> faelle = {
        {"schneiden sich", V{"2", "-1", "0"}, V{"2", "1", "0"}, " schneiden sich", P{2, 0, 0}, " schneiden sich",
         P{2, 0, 0}},
        {"Endpunkt gemeinsam", V{"2", "0", "0"}, V{"2", "1", "0"}, " haben einen Streckenendpunkt gemeinsam", P{2, 0, 0},
         " haben einen Streckenendpunkt gemeinsam", P{2, 0, 0}},
        {"teils auf der Halbgeraden", V{"-1", "0", "0"}, V{"1", "0", "0"}, " überlappen sich", {}, aufeinander, {}},
        {"vor der Halbgeraden", V{"-3", "0", "0"}, V{"-1", "0", "0"},
         " liegen auf derselben Geraden, haben aber keinen Punkt gemeinsam", {}, aufeinander, {}},
        {"aufeinander", V{"1", "0", "0"}, V{"2", "0", "0"}, aufeinander, {}, aufeinander, {}},
        {"parallel", V{"0", "1", "0"}, V{"1", "1", "0"}, " verlaufen echt parallel", {}, " verlaufen echt parallel", {}},
        {"windschief", V{"0", "1", "1"}, V{"0", "2", "1"}, " liegen in verschiedenen Ebenen und schneiden sich daher nicht",
         {}, " liegen in verschiedenen Ebenen und schneiden sich daher nicht", {}},
        {"hinter dem Anfang", V{"-2", "-1", "0"}, V{"-2", "1", "0"},
         " liegen in derselben Ebene, schneiden sich aber nicht", {}, " schneiden sich", P{-2, 0, 0}},
    };
    // The whole table runs first against the ray and then against the line, with the same typed
    // values, so the difference in the verdict comes from the task alone.
    for (const bool halbgerade : {true, false})
        for (const TStreckenFall& f : faelle) {
            const std::optional<P>& schnitt = halbgerade ? f.schnittHalbgerade : f.schnittGerade;
            std::vector<P> punkte;
            if (schnitt)
                punkte.push_back(*schnitt);
            // The row is made on the spot and used up within this call, which is why its lambda
            // may capture the loop variables by reference.
            pruefen(TFall{f.name,
                          halbgerade ? B::berechneStreckeHalbGeradeR3 : B::berechneStreckeGeradeR3,
                          [&] {
                              gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
                              eingabePunkte({f.p1, f.p2});
                          },
                          {std::string(halbgerade ? "Strecke und Halbgerade" : "Strecke und Gerade") +
                           (halbgerade ? f.mitHalbgerade : f.mitGerade)},
                          {},
                          {},
                          punkte,
                          {},
                          schnitt.has_value()});
        }
}

TEST_F(R3LageTest, ZweiStrecken)
{
    // Turns four corners into a row: the first two are segment 1, the last two segment 2. The
    // expected flag follows from whether a meeting point is given.
    const auto fall = [this](const char* name, std::initializer_list<V> p, const char* satz, std::optional<P> s) {
        // The array behind an initializer_list does not outlive the call, while the input lambda
        // runs later. The corners are copied into a vector, which the lambda then copies in turn.
        std::vector<V> ecken(p);
        std::vector<P> punkte;
        if (s)
            punkte.push_back(*s);
        return TFall{name,
                     B::berechneZweiStreckenR3,
                     [=, this] { eingabePunkte({ecken[0], ecken[1], ecken[2], ecken[3]}); },
                     {satz},
                     {},
                     {},
                     punkte,
                     {},
                     s.has_value()};
    };
    // A shared corner counts as an intersection, whether the segments form an angle or continue
    // each other on one line. Identical segments have no single point and no flag, and the swapped
    // ends in the last case must not hide that they are identical.
    const std::vector<TFall> faelle = {
        fall("kreuzen sich", {V{"-1", "0", "0"}, V{"1", "0", "0"}, V{"0", "-1", "0"}, V{"0", "1", "0"}},
             "Die Strecken liegen in derselben Ebene und schneiden sich", P{0, 0, 0}),
        fall("Eckpunkt gemeinsam", {V{"0", "0", "0"}, V{"1", "0", "0"}, V{"1", "0", "0"}, V{"1", "1", "0"}},
             "Die Strecken liegen in derselben Ebene und haben einen Eckpunkt gemeinsam", P{1, 0, 0}),
        fall("windschief", {V{"0", "0", "0"}, V{"1", "0", "0"}, V{"0", "0", "3"}, V{"0", "1", "3"}},
             "Die Strecken liegen in verschiedenen Ebenen und schneiden sich daher nicht", std::nullopt),
        fall("echt parallel", {V{"0", "0", "0"}, V{"1", "0", "0"}, V{"0", "1", "0"}, V{"2", "1", "0"}},
             "Die Strecken liegen in derselben Ebene und verlaufen echt parallel", std::nullopt),
        fall("hintereinander", {V{"0", "0", "0"}, V{"1", "0", "0"}, V{"2", "0", "0"}, V{"3", "0", "0"}},
             "Die Strecken liegen auf derselben Geraden und haben keinen Punkt gemeinsam", std::nullopt),
        fall("hintereinander mit Eckpunkt", {V{"0", "0", "0"}, V{"1", "0", "0"}, V{"1", "0", "0"}, V{"3", "0", "0"}},
             "Die Strecken liegen hintereinander auf derselben Geraden und haben einen Eckpunkt gemeinsam", P{1, 0, 0}),
        fall("identisch", {V{"0", "0", "0"}, V{"1", "0", "0"}, V{"1", "0", "0"}, V{"0", "0", "0"}},
             "Die Strecken sind identisch", std::nullopt),
    };
    for (const TFall& f : faelle)
        pruefen(f);
}

// ---- Drawings ----

// What one drawing must leave: the commands of the output list in queue
// order, the legend, and the names and colours of the slots it prepared.
struct TZeichenFall {
    const char* name;
    TBerechnungR3 aufgabe;
    std::function<void()> eingabe;
    // Command and slot number, in the order they are queued. The ray commands carry 0 here; the
    // others name the slot that holds the object's data.
    std::vector<std::pair<TZeichnenR3, int>> befehle;
    // Expected content of one segment slot: its number, its colour and the labels at its two ends.
    struct TStrecke {
        int nummer;
        TColor farbe;
        const char* name1;
        const char* name2;
    };
    // In this list and the two below, slots that are not named are not checked. An empty list
    // makes no claim about them.
    std::vector<TStrecke> strecken = {};
    struct TPunkt {
        int nummer;
        TColor farbe;
        const char* name;
    };
    std::vector<TPunkt> punkte = {};
    struct TGerade {
        int nummer;
        TColor farbe;
        const char* name;
    };
    std::vector<TGerade> geraden = {};
    // The default demands an empty legend; it is compared in each case.
    const char* legende = "";
};

class R3LageZeichnungTest : public R3LageTest {
protected:
    // The counterpart of pruefen for pictures: select, type, click the draw button, then compare
    // the queue, the legend and the slots. There is no separate calculation, because the button
    // has to do that itself.
    void zeichnen(const TZeichenFall& f)
    {
        SCOPED_TRACE(f.name);
        waehle(f.aufgabe);
        f.eingabe();
        dienste.meldungen.clear();
        // The messages are cleared just before the click, so an error reported below belongs to
        // this drawing.
        tab->BitBtnR3Zeichne->click();
        ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        EXPECT_TRUE(fenster->isVisible());
        // The queue is compared in the list of output already handled, and the input list must be
        // empty afterwards. Together they show that the commands were taken over and none is
        // waiting.
        EXPECT_THAT(befehle(fenster->alteAusgabeListe), ElementsAreArray(f.befehle));
        EXPECT_TRUE(fenster->eingabeListe.empty());
        EXPECT_EQ(fenster->EditMeldung->text().toStdString(), f.legende);
        T3DGeometrie& s = szene();
        for (const auto& st : f.strecken) {
            // A slot is looked up by the number that the command carries, so a right command with
            // data in the wrong slot is noticed.
            const TFarbStreckeR3& z = slot(s.farbStreckenR3Feld, st.nummer);
            EXPECT_EQ(z.farbe, st.farbe) << "segment " << st.nummer;
            EXPECT_EQ(z.name1, st.name1) << "segment " << st.nummer;
            EXPECT_EQ(z.name2, st.name2) << "segment " << st.nummer;
        }
        for (const auto& p : f.punkte) {
            const TFarbPunktR3& z = slot(s.farbPunkteR3Feld, p.nummer);
            EXPECT_EQ(z.farbe, p.farbe) << "point " << p.nummer;
            EXPECT_EQ(z.punktname, p.name) << "point " << p.nummer;
        }
        for (const auto& g : f.geraden) {
            const TGeradenDatenR3& z = slot(s.farbGeradenR3Feld, g.nummer);
            EXPECT_EQ(z.farbe, g.farbe) << "line " << g.nummer;
            EXPECT_EQ(z.name, g.name) << "line " << g.nummer;
        }
        // The window is shared by the cases. If it stayed open, the check for visibility in the
        // next case would pass even if nothing had opened it.
        fenster->hide();
    }
};

TEST_F(R3LageZeichnungTest, PunkteStreckenUndEbenen)
{
    const auto strahl = [this] { gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"}); };
    const auto ebeneZ2 = [this] { ebeneKoordinaten("0", "0", "1", "2"); };
    // Two equal points are drawn as one point with the label P1, not as a segment of length 0.
    // Beside a segment, the connecting segment goes to slot 2 in silver and takes the label of the
    // end it reaches: P3 for the point (5; 0; 0).
    const std::vector<TZeichenFall> faelle = {
        {"zwei Punkte", B::berechneZweiPunkteR3, [this] { eingabePunkte({V{"3", "4", "0"}, V{"0", "0", "0"}}); },
         {{Z::zeichneR3Strecke, 1}}, {{1, clGray, "P1", "P2"}}},
        {"ein Punkt zweimal", B::berechneZweiPunkteR3, [this] { eingabePunkte({V{"1", "2", "3"}, V{"1", "2", "3"}}); },
         {{Z::zeichneR3Punkt, 1}}, {}, {{1, clRed, "P1"}}},
        {"Punkt neben der Strecke", B::berechnePunktStreckeR3,
         [this] { eingabePunkte({V{"5", "0", "0"}, V{"0", "0", "0"}, V{"2", "0", "0"}}); },
         {{Z::zeichneR3Strecke, 1}, {Z::zeichneR3Strecke, 2}, {Z::zeichneR3Punkt, 1}},
         {{1, clGray, "P2", "P3"}, {2, clSilver, "P1", "P3"}}, {{1, clRed, "P1"}}},
        {"Punkt auf der Strecke", B::berechnePunktStreckeR3,
         [this] { eingabePunkte({V{"1", "0", "0"}, V{"0", "0", "0"}, V{"2", "0", "0"}}); },
         {{Z::zeichneR3Strecke, 1}, {Z::zeichneR3Punkt, 1}}, {{1, clGray, "P2", "P3"}}, {{1, clRed, "P1"}}},
        {"Punkt neben der Geraden", B::berechnePunktGeradeR3,
         [&] {
             // The same input serves for the line and the ray; the task decides which of the two
             // is queued. Off the line, the connection P to L is drawn and no point of its own.
             strahl();
             eingabePunkte({V{"2", "3", "4"}});
         },
         {{Z::zeichneR3Gerade, 1}, {Z::zeichneR3Strecke, 1}}, {{1, clGray, "P", "L"}}},
        {"Punkt auf der Geraden", B::berechnePunktGeradeR3,
         [&] {
             // On the line there is no connection to draw, so the point itself is queued and
             // labelled.
             strahl();
             eingabePunkte({V{"2", "0", "0"}});
         },
         {{Z::zeichneR3Gerade, 1}, {Z::zeichneR3Punkt, 1}}, {}, {{1, clRed, "P"}}},
        {"Punkt vor der Halbgeraden", B::berechnePunktHalbgeradeR3,
         [&] {
             strahl();
             eingabePunkte({V{"-3", "0", "0"}});
         },
         {{Z::zeichneR3HalbGerade1, 0}, {Z::zeichneR3Strecke, 1}}, {{1, clGray, "P", "L"}}},
        {"Punkt vor der Ebene", B::berechnePunktEbeneR3,
         [&] {
             // For a plane the foot is labelled L2 and the connection is silver, while for a line
             // it is L and gray.
             ebeneZ2();
             eingabePunkte({V{"1", "1", "5"}});
         },
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Strecke, 1}}, {{1, clSilver, "P", "L2"}}},
        {"Punkt in der Ebene", B::berechnePunktEbeneR3,
         [&] {
             ebeneZ2();
             eingabePunkte({V{"1", "1", "2"}});
         },
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Punkt, 1}}, {}, {{1, clRed, "P"}}},
        {"Strecken mit gemeinsamem Ende", B::berechneZweiStreckenR3,
         [this] { eingabePunkte({V{"0", "0", "0"}, V{"1", "0", "0"}, V{"1", "0", "0"}, V{"1", "1", "0"}}); },
         {{Z::zeichneR3Strecke, 1}, {Z::zeichneR3Strecke, 2}, {Z::zeichneR3Punkt, 1}},
         {{1, clMaroon, "P1", "P2"}, {2, clFuchsia, "P3", "P4"}}, {{1, clLime, "P2"}}},
        {"Strecken kreuzen sich", B::berechneZweiStreckenR3,
         [this] { eingabePunkte({V{"-1", "0", "0"}, V{"1", "0", "0"}, V{"0", "-1", "0"}, V{"0", "1", "0"}}); },
         {{Z::zeichneR3Strecke, 1}, {Z::zeichneR3Strecke, 2}, {Z::zeichneR3Punkt, 1}}, {}, {{1, clLime, "S"}}},
        {"Strecken windschief", B::berechneZweiStreckenR3,
         [this] { eingabePunkte({V{"0", "0", "0"}, V{"1", "0", "0"}, V{"0", "0", "3"}, V{"0", "1", "3"}}); },
         {{Z::zeichneR3Strecke, 1}, {Z::zeichneR3Strecke, 2}}},
        {"Strecke durch die Ebene", B::berechneStreckeEbeneR3,
         [&] {
             // The segment crosses z = 2 between its ends, so P1 and P2 keep their labels and the
             // meeting point S is added last.
             ebeneZ2();
             eingabePunkte({V{"0", "0", "0"}, V{"0", "0", "4"}});
         },
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Strecke, 1}, {Z::zeichneR3Punkt, 1}}, {{1, clFuchsia, "P1", "P2"}},
         {{1, clRed, "S"}}},
        {"Strecke endet auf der Geraden", B::berechneStreckeGeradeR3,
         [&] {
             // P1 = (2; 0; 0) is on the line, so the end takes the label S of the meeting point in
             // place of P1. The other end stays P2.
             strahl();
             eingabePunkte({V{"2", "0", "0"}, V{"2", "1", "0"}});
         },
         {{Z::zeichneR3Gerade, 1}, {Z::zeichneR3Strecke, 1}, {Z::zeichneR3Punkt, 1}}, {{1, clSilver, "S", "P2"}},
         {{1, clLime, "S"}}},
        {"Strecke endet mit P2 auf der Halbgeraden", B::berechneStreckeHalbGeradeR3,
         [&] {
             // The mirrored case: now the second end is the meeting point, so the labels must be
             // P1 and S. A rule that always renames the first end would fail here.
             strahl();
             eingabePunkte({V{"2", "1", "0"}, V{"2", "0", "0"}});
         },
         {{Z::zeichneR3HalbGerade1, 0}, {Z::zeichneR3Strecke, 1}, {Z::zeichneR3Punkt, 1}}, {{1, clSilver, "P1", "S"}},
         {{1, clLime, "S"}}},
        {"Strecke neben der Halbgeraden", B::berechneStreckeHalbGeradeR3,
         [&] {
             // The segment is on the carrier line but before the start of the ray. Nothing is
             // shared, so no point is queued and both ends keep their labels.
             strahl();
             eingabePunkte({V{"-3", "0", "0"}, V{"-1", "0", "0"}});
         },
         {{Z::zeichneR3HalbGerade1, 0}, {Z::zeichneR3Strecke, 1}}, {{1, clSilver, "P1", "P2"}}},
    };
    for (const TZeichenFall& f : faelle)
        zeichnen(f);
}

TEST_F(R3LageZeichnungTest, GeradenUndHalbgeraden)
{
    // The two legends differ by the bisector entries, so the text also tells whether bisectors
    // were drawn.
    const char* zweiGeraden = "1. Gerade (fuchsia); 2. Gerade (hellgrün)";
    const char* mitHalbierenden = "1. Gerade (fuchsia); 2. Gerade (hellgrün); 1. Winkelhalbierende (blaugrün); "
                                  "2. Winkelhalbierende (braun)";
    // Both objects start in the meeting point (1; 2; 3). The input therefore also suits rays,
    // which meet at parameter 0, and is reused for two rays and for a ray with a line.
    const auto schneidende = [this] {
        gerade(1, V{"1", "2", "3"}, V{"1", "0", "0"});
        gerade(2, V{"1", "2", "3"}, V{"0", "1", "0"});
    };
    const std::vector<TZeichenFall> faelle = {
        {"schneidende Geraden mit Winkelhalbierenden", B::berechneZweiGeradenR3,
         [&] {
             // The bisectors come after the meeting point in the queue, in slots 3 and 4. They
             // carry no names on the drawing and are identified by the legend.
             schneidende();
             wahl("RadioButtonR3WinkelhalbierendeZeichnen");
         },
         {{Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Punkt, 1}, {Z::zeichneR3Gerade, 3},
          {Z::zeichneR3Gerade, 4}},
         {}, {{1, clRed, "S"}}, {{1, clFuchsia, "g1"}, {2, clLime, "g2"}, {3, clTeal, ""}, {4, clMaroon, ""}},
         mitHalbierenden},
        // Without a choice: the task's bisectors are drawn.
        {"schneidende Geraden, Winkelhalbierende von selbst", B::berechneZweiGeradenR3,
         [this] {
             // The lines meet in (2; 1; 0), at parameter 1 of the first and 2 of the second. The
             // queue and legend must be those of the explicit choice above.
             gerade(1, V{"1", "0", "0"}, V{"1", "1", "0"});
             gerade(2, V{"0", "1", "0"}, V{"1", "0", "0"});
         },
         {{Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Punkt, 1}, {Z::zeichneR3Gerade, 3},
          {Z::zeichneR3Gerade, 4}},
         {}, {{1, clRed, "S"}}, {{3, clTeal, ""}, {4, clMaroon, ""}}, mitHalbierenden},
        {"schneidende Geraden ohne Winkelhalbierende", B::berechneZweiGeradenR3,
         [&] {
             // Declining the bisectors shortens the queue to the two lines and their point, and
             // the legend loses its last two entries.
             schneidende();
             wahl("RadioButtonR3WinkelhalbierendeNichtZeichnen");
         },
         {{Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Punkt, 1}}, {}, {}, {}, zweiGeraden},
        {"windschiefe Geraden", B::berechneZweiGeradenR3,
         [this] {
             // Skew lines get the segment between the feet L1 and L2 in place of a meeting point.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             gerade(2, V{"0", "0", "3"}, V{"0", "1", "0"});
         },
         {{Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Strecke, 1}}, {{1, clGray, "L1", "L2"}}, {},
         {}, zweiGeraden},
        {"identische Geraden", B::berechneZweiGeradenR3,
         [this] {
             // Both lines are queued although they coincide, and there is neither a point nor a
             // bisector.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             gerade(2, V{"4", "0", "0"}, V{"2", "0", "0"});
         },
         {{Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}}, {}, {}, {}, zweiGeraden},
        {"schneidende Halbgeraden", B::berechneZweiHalbgeradenR3, schneidende,
         {{Z::zeichneR3Punkt, 1}, {Z::zeichneR3HalbGerade1, 0}, {Z::zeichneR3Halbgerade2, 0}}, {}, {{1, clRed, "S"}},
         {{1, clFuchsia, "h1"}, {2, clLime, "h2"}}, "1. Halbgerade (fuchsia); 2. Halbgerade (hellgrün)"},
        {"windschiefe Halbgeraden", B::berechneZweiHalbgeradenR3,
         [this] {
             // Unlike skew lines, skew rays are drawn without a connecting segment, in line with
             // the missing distance in their result.
             gerade(1, V{"0", "0", "0"}, V{"1", "0", "0"});
             gerade(2, V{"0", "0", "3"}, V{"0", "1", "0"});
         },
         {{Z::zeichneR3HalbGerade1, 0}, {Z::zeichneR3Halbgerade2, 0}}, {}, {}, {},
         "1. Halbgerade (fuchsia); 2. Halbgerade (hellgrün)"},
        {"Halbgerade trifft Gerade", B::berechneHalbGeradeGeradeR3, schneidende,
         {{Z::zeichneR3Punkt, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3HalbGerade1, 0}}, {}, {{1, clRed, "S"}},
         {{1, clFuchsia, "h1"}, {2, clLime, "g1"}}, "1. Halbgerade (fuchsia); 2. Gerade (hellgrün)"},
        {"Gerade durch die Ebene", B::berechneGeradeEbeneR3,
         [this] {
             // The line is typed into panel 2, since panel 1 is not used with a plane here, but it
             // is drawn from slot 1 and has no name.
             ebeneKoordinaten("0", "0", "1", "2");
             gerade(2, V{"0", "0", "0"}, V{"0", "0", "1"});
         },
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Gerade, 1}, {Z::zeichneR3Punkt, 1}}, {}, {{1, clRed, "S"}},
         {{1, clFuchsia, ""}}},
        {"Halbgerade durch die Ebene", B::berechneHalbGeradeEbeneR3,
         [this] {
             // The meeting point is queued before the ray, whereas for a full line it comes after.
             // The comparison is strict about order, so the two cases cannot share an expectation.
             ebeneKoordinaten("0", "0", "1", "2");
             gerade(2, V{"0", "0", "0"}, V{"0", "0", "1"});
         },
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Punkt, 1}, {Z::zeichneR3HalbGerade1, 0}}, {}, {{1, clRed, "S"}},
         {{1, clFuchsia, ""}}},
        {"Halbgerade von der Ebene weg", B::berechneHalbGeradeEbeneR3,
         [this] {
             // The ray points away from the plane, so no meeting point may be queued; plane and
             // ray are still drawn.
             ebeneKoordinaten("0", "0", "1", "2");
             gerade(2, V{"0", "0", "0"}, V{"0", "0", "-1"});
         },
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3HalbGerade1, 0}}},
    };
    for (const TZeichenFall& f : faelle)
        zeichnen(f);
}

} // namespace

}  // namespace test_r3lageTest
