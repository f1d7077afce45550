// The plane tasks of the space tab offscreen, driven by objectName: two
// planes in every pair of input forms, three planes in each position, the
// trace points of a line and of a plane, the trace lines of a plane, and
// the drawings of these tasks in the 3D window.

#include "tests/view3d/ui/r3TabFixture.h"

#include "space/vektorR3clss.h"

#include <QLineEdit>
#include <QTextEdit>

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

namespace test_r3ebeneTest {

namespace {

using namespace r3TabPruefung;
using Z = TZeichnenR3;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Befehl = std::pair<Z, int>;

// What the 3D window reads of the tab for its plane legends.
struct TTabZustand : T3DProgrammZustand {
    // Not owned: SetUp points it at the fixture's tab. The overrides below dereference it without
    // a null check, so it must be set before the object is handed to the window.
    TR3Tab* tab = nullptr;
    TBerechnungR3 berechnungR3() const override { return tab->berechnungR3; }
    bool winkelhalbierendeZeichnen() const override { return tab->RadioButtonR3WinkelhalbierendeZeichnen->isChecked(); }
    // Read from the tab at the moment of the call, not stored here, so a legend built after a new
    // calculation sees the new flag.
    bool schnittVorhanden() const override { return tab->methoden().schnittVorhanden; }
    TIndexMenge dreiEbenenIdentisch() const override { return tab->methoden().dreiEbenenInfo.identischMenge; }
};

// Splits a text into its lines. An empty text gives an empty list: QString::split would return one
// empty string for it, and tests that compare the number of lines would then count a line that is
// not there. Empty lines inside a text are kept.
std::vector<std::string> zeilen(const QString& t)
{
    std::vector<std::string> z;
    if (!t.isEmpty())
        for (const QString& s : t.split(QLatin1Char('\n')))
            z.push_back(s.toStdString());
    return z;
}

// A plane input: the form's radio button and the cells of its grid (the
// four coefficients, or the columns of the vectors or points).
struct TEbene {
    // Becomes part of the widget names that ebene() puts together, so the spelling has to match
    // them exactly.
    const char* form;  // "Koordinaten", "Hesse", "Vektoren", "Punkte"
    // Pointers to the typed texts, three per point or vector with x, y, z in turn: 4 texts for
    // "Koordinaten", 6 for "Hesse", 9 for "Vektoren" and "Punkte". The texts are not copied here;
    // string literals live long enough.
    std::vector<const char*> werte;
};
// The plane a*x + b*y + c*z = d, with d on the right side: x = 3 is koord("1", "0", "0", "3").
TEbene koord(const char* a, const char* b, const char* c, const char* d) { return {"Koordinaten", {a, b, c, d}}; }
// Hesse form: the point and the normal.
TEbene hesse(std::vector<const char*> punktNormale) { return {"Hesse", std::move(punktNormale)}; }
// Nine texts: the position vector, then the two directions.
TEbene vektoren(std::vector<const char*> ortRichtungen) { return {"Vektoren", std::move(ortRichtungen)}; }

// Extends the shared tab fixture by a state object for the 3D window, by helpers that type planes
// and a line, and by readers for the result grids, the solution memo, the scene and the legend.
class R3EbeneTest : public r3TabPruefung::R3TabFixture {
protected:
    // The base part comes first because the lines after it already use tab and fenster.
    void SetUp() override
    {
        R3TabFixture::SetUp();
        zustand.tab = tab.get();
        fenster->programmZustandSetzen(&zustand);
    }
    // Undoes SetUp in reverse order. The window holds the address of zustand, a member of this
    // class that is destroyed before the members of the base, so the address is withdrawn while
    // both sides still exist.
    void TearDown() override
    {
        fenster->programmZustandSetzen(nullptr);
        R3TabFixture::TearDown();
    }

    // Types a plane into input n (1 to 3). The grid of the chosen form is the one written; cells
    // of the other forms keep what an earlier case left there, so the radio button has to be set
    // along with the grid.
    void ebene(int n, const TEbene& e)
    {
        // With n = 2 and the form "Punkte" the names become "RadioButtonR3Ebene2Punkte" and
        // "StringGridR3Ebene2Punkte".
        const std::string kopf = "R3Ebene" + std::to_string(n);
        const std::string form = e.form;
        wahl(("RadioButton" + kopf + form).c_str());
        // The Hesse form has its own radio button but no grid of its own: its point and normal go
        // into columns 1 and 2 of the vector grid, whose column 3 is left as it was.
        auto* grid = finde<TStringGrid>(("StringGrid" + kopf + (form == "Hesse" ? "Vektoren" : form)).c_str());
        if (form == "Koordinaten") {
            // The coefficients stand side by side in row 1 from column 0 on, without the label
            // column that the other grids have. Exactly four texts are read, so werte must hold at
            // least four.
            for (int c = 0; c < 4; ++c)
                grid->setCells(c, 1, QString::fromUtf8(e.werte[static_cast<std::size_t>(c)]));
            return;
        }
        // Points stand in rows, vectors in columns.
        const bool punkte = form == "Punkte";
        for (std::size_t i = 0; i < e.werte.size(); ++i) {
            // a counts the points or vectors, b the coordinate within one, both from 1 because row
            // 0 and column 0 are left out. The text with i = 5 gives a = 2 and b = 3, the
            // z-coordinate of the second entry.
            const int a = static_cast<int>(i / 3) + 1;
            const int b = static_cast<int>(i % 3) + 1;
            // setCells takes the column before the row. For a = 2 and b = 3 a vector goes to
            // column 2, row 3, a point to column 3, row 2.
            grid->setCells(punkte ? b : a, punkte ? a : b, QString::fromUtf8(e.werte[i]));
        }
    }
    // Line 1 by position and direction.
    void gerade(const std::vector<const char*>& w)
    {
        // Takes six texts, the position in w[0] to w[2] and the direction in w[3] to w[5]; the
        // size of w is not checked.
        wahl("RadioButtonR3Gerade1PunktRichtung");
        spalte("StringGridR3Gerade1Vektoren", 1, w[0], w[1], w[2]);
        spalte("StringGridR3Gerade1Vektoren", 2, w[3], w[4], w[5]);
    }
    // "Berechne" and "Berechne-Zeichne" of an input without fault.
    void rechne()
    {
        // Messages of earlier steps are dropped, so that the check below speaks about this
        // calculation alone.
        dienste.meldungen.clear();
        berechne();
        // front() is evaluated only when the check fails, when there is a message to show. A
        // failed ASSERT leaves this helper but not the calling test, which goes on with its own
        // checks.
        ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    }
    // Clicks the drawing button, which calculates and draws in one go, and expects the 3D window
    // to be open afterwards. Tests that compare commands, colours or the legend use this helper;
    // rechne() is enough for grids and memos.
    void zeichne()
    {
        dienste.meldungen.clear();
        tab->BitBtnR3Zeichne->click();
        ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        ASSERT_TRUE(fenster->isVisible());
    }
    // The solution memo as lines, without its formatting; an empty memo gives an empty list.
    std::vector<std::string> loesung() const { return zeilen(tab->RichEditR3Loesungsweg->toPlainText()); }
    // Reads a vector that lies along row r, as the result points do. Column 0 is skipped, so x, y,
    // z come from columns 1 to 3.
    TVektorR3 zeilenVektor(TStringGrid* g, int r) const
    {
        return {zahl(g->cells(1, r)), zahl(g->cells(2, r)), zahl(g->cells(3, r))};
    }
    // The counterpart for vectors that stand upright in column c: in the vector grids of the
    // results column 1 is the position and column 2 a direction.
    TVektorR3 spaltenVektor(TStringGrid* g, int c) const
    {
        return {zahl(g->cells(c, 1)), zahl(g->cells(c, 2)), zahl(g->cells(c, 3))};
    }
    // A reference to the window's own scene, not a copy: the next calculation or drawing can
    // change what it shows, and some tests write into the scene through it.
    T3DGeometrie& szene() { return *fenster->geometrie3D; }
    // The legend of the drawing, which the window shows in its message line.
    std::string legende() const { return fenster->EditMeldung->text().toStdString(); }

    // Lent to the window by address between SetUp and TearDown, so it has to stay a member and
    // must not become a local object of SetUp.
    TTabZustand zustand;
};

// Compares coordinate by coordinate with an absolute tolerance. The default suits the points of
// these tests, whose coordinates are of the size of 1; for much smaller figures it would accept
// nearly everything.
void erwartePunkt(const TVektorR3& p, const TVektorR3& soll, double toleranz = 1e-12)
{
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(soll.x), toleranz);
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(soll.y), toleranz);
    EXPECT_NEAR(static_cast<double>(p.z), static_cast<double>(soll.z), toleranz);
}

// p lies on the line through o with direction r (r not null).
void erwarteAufGerade(const TVektorR3& p, const TVektorR3& o, const TVektorR3& r)
{
    // p lies on the line exactly when the way d from o to p is parallel to r, that is when their
    // cross product is null. For o = (1; 0; 0), r = (-1; 1; 0) and p = (0; 1; 0), d is (-1; 1; 0)
    // and the z-part is (-1)*1 - 1*(-1) = 0. A null r would make the product vanish for any p,
    // hence the condition on r.
    const TVektorR3 d{p.x - o.x, p.y - o.y, p.z - o.z};
    const TVektorR3 kreuz{d.y * r.z - d.z * r.y, d.z * r.x - d.x * r.z, d.x * r.y - d.y * r.x};
    erwartePunkt(kreuz, {0, 0, 0});
}

// ---- Two planes ----

TEST_F(R3EbeneTest, ZweiEbenenInJederFormenfolge)
{
    // z = 0 and x = 0 meet in the y-axis at 90°; the Hesse form of z = 0
    // is the point (0; 0; 0) with the normal (0; 0; 1). Each pair also in
    // the other order, which the engine takes swapped.
    const TEbene z0k = koord("0", "0", "1", "0");
    const TEbene z0h = hesse({"0", "0", "0", "0", "0", "1"});
    // The directions (1; 0; 0) and (0; 1; 0) have the cross product (0; 0; 1), the normal of the
    // other two forms.
    const TEbene z0p = vektoren({"0", "0", "0", "1", "0", "0", "0", "1", "0"});
    const TEbene x0k = koord("1", "0", "0", "0");
    const TEbene x0h = hesse({"0", "0", "0", "1", "0", "0"});
    // Here the directions are the y-axis and the z-axis, with the normal (1; 0; 0).
    const TEbene x0p = vektoren({"0", "0", "0", "0", "1", "0", "0", "0", "1"});
    struct TFall {
        const char* name;
        TEbene e1, e2;
    };
    // K stands for the coordinate form, H for Hesse, P for position and directions. Plane 1 is z =
    // 0 and plane 2 is x = 0 in all nine cases; just the forms change, so one set of expectations
    // serves them all.
    const TFall faelle[] = {
        {"K K", z0k, x0k}, {"K H", z0k, x0h}, {"H K", z0h, x0k}, {"K P", z0k, x0p}, {"P K", z0p, x0k},
        {"H H", z0h, x0h}, {"H P", z0h, x0p}, {"P H", z0p, x0h}, {"P P", z0p, x0p},
    };
    waehle(B::berechneZweiEbenenR3);
    // Set once before the loop: the cases change the planes and leave this choice alone.
    wahl("RadioButtonR3Winkelhalbierende1");
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ebene(1, f.e1);
        ebene(2, f.e2);
        rechne();
        // A single matcher also fixes the length of the memo at one line. The equation after the
        // colon is left open, apart from the name of the axis below.
        EXPECT_THAT(memo(), ElementsAre(HasSubstr("Die Ebenen schneiden sich in einer Geraden: ")));
        EXPECT_THAT(memo().front(), HasSubstr("y-Achse"));
        // The value grid has its titles in row 0 and the values in row 1; cells() takes the column
        // first, so (5, 0) is the title above the angle at (5, 1).
        EXPECT_EQ(tab->StringGridR3Werte1->cells(0, 0).toStdString(), "Abstand");
        EXPECT_EQ(zahlWert(1, 0), 0);
        EXPECT_EQ(tab->StringGridR3Werte1->cells(5, 0).toStdString(), "Schnittwinkel");
        EXPECT_EQ(tab->StringGridR3Werte1->cells(5, 1).toStdString(), "90°");
        // The line: a point and a direction of the y-axis.
        TStringGrid* g = tab->StringGridR3ErgebnisVektoren1;
        // A point of the y-axis may have any y, so y is replaced by 0 and just x and z are
        // compared.
        erwartePunkt({spaltenVektor(g, 1).x, 0, spaltenVektor(g, 1).z}, {0, 0, 0});
        // The direction may have any length and either sign, but not be null, and its x and z must
        // vanish.
        EXPECT_NE(spaltenVektor(g, 2).y, 0);
        erwartePunkt({spaltenVektor(g, 2).x, 0, spaltenVektor(g, 2).z}, {0, 0, 0});
        // The first bisecting plane x + z = 0 (normal n1 + n2) up to a factor.
        TStringGrid* w = tab->StringGridR3ErgebnisEbeneKoordinaten;
        // The equation of a plane is fixed only up to a factor, so the coefficients are compared
        // after division by the first one. That is why a must not be 0.
        const double a = zahl(w->cells(0, 1));
        ASSERT_NE(a, 0);
        EXPECT_NEAR(zahl(w->cells(1, 1)) / a, 0, 1e-12);
        // The absolute value leaves the sign open: a normal that enters with the opposite sign
        // turns x + z = 0 into x - z = 0, which bisects the same pair of planes.
        EXPECT_NEAR(std::fabs(zahl(w->cells(2, 1)) / a), 1, 1e-12);
        EXPECT_NEAR(zahl(w->cells(3, 1)) / a, 0, 1e-12);
        // Intersecting planes have a line in common and therefore no perpendicular between them;
        // for parallel planes in the next test the two flags are the other way round.
        EXPECT_TRUE(tab->methoden().schnittVorhanden);
        EXPECT_FALSE(tab->methoden().lotVorhanden);
        EXPECT_TRUE(tab->methoden().zeichnenMoeglich);
        // The steps call the planes by their own numbers in either order:
        // the normal of z = 0 is the first.
        const std::string s = geoSchritte();
        // The two normal vector lines are looked for only when neither plane was typed by position
        // and directions. The ordinal in front is fixed, while the digit after n may be 1 or 2.
        if (std::string(f.e1.form) != "Vektoren" && std::string(f.e2.form) != "Vektoren") {
            EXPECT_THAT(s, ::testing::ContainsRegex("1\\. Normalenvektor n[12]=\\(0; 0; 1\\)"));
            EXPECT_THAT(s, ::testing::ContainsRegex("2\\. Normalenvektor n[12]=\\(1; 0; 0\\)"));
        }
        // One line for the position of each typed plane, and a third for the bisecting plane.
        EXPECT_THAT(loesung(), ElementsAre(::testing::StartsWith("1. Ebene: "), ::testing::StartsWith("2. Ebene: "),
                                           ::testing::StartsWith("Winkelhalbierende Ebene: ")));
    }
}

// First the pairs without a line of intersection, parallel and then identical, and after them both
// choices of the bisecting plane for one perpendicular pair.
TEST_F(R3EbeneTest, ZweiEbenenParallelIdentischUndZweiteHalbierende)
{
    waehle(B::berechneZweiEbenenR3);
    // x + y + z = 1 and x + y + z = 4 in every pair of forms: echt parallel
    // at the distance 3/sqrt(3); the feet of the perpendiculars from the
    // origin are (1/3; 1/3; 1/3) on plane 1 and (4/3; 4/3; 4/3) on plane 2.
    const TEbene eins[] = {koord("1", "1", "1", "1"), hesse({"1", "0", "0", "1", "1", "1"}),
                           vektoren({"1", "0", "0", "-1", "1", "0", "-1", "0", "1"})};
    // Two of the three forms of plane 2 use twice the normal, 2x + 2y + 2z = 8, so the planes have
    // to be recognised as parallel although their coefficients differ by a factor. The distance is
    // (4 - 1)/sqrt(3) = sqrt(3).
    const TEbene vier[] = {koord("2", "2", "2", "8"), hesse({"4", "0", "0", "2", "2", "2"}),
                           vektoren({"4", "0", "0", "1", "-1", "0", "0", "1", "-1"})};
    for (const TEbene& e1 : eins)
        for (const TEbene& e2 : vier)
            for (bool vertauscht : {false, true}) {
                // Three forms by three forms in both orders make 18 runs; the trace tells which
                // one failed.
                SCOPED_TRACE(std::string(e1.form) + " " + e2.form + (vertauscht ? " vertauscht" : ""));
                ebene(1, vertauscht ? e2 : e1);
                ebene(2, vertauscht ? e1 : e2);
                rechne();
                EXPECT_THAT(memo(), ElementsAre("Die Ebenen sind echt parallel"));
                // The distance does not depend on the order of the planes, unlike the feet below.
                EXPECT_NEAR(zahlWert(1, 0), std::sqrt(3.0), 1e-12);
                EXPECT_TRUE(tab->methoden().lotVorhanden);
                EXPECT_FALSE(tab->methoden().schnittVorhanden);
                // The perpendicular runs from plane 1 to plane 2 as they were typed, so its two
                // ends change places when the planes are swapped.
                const TPunktePaarR3& lot = szene().strecke1R3;
                // The perpendicular from the origin follows the normal (1; 1; 1): a point (t; t;
                // t) lies on x + y + z = 1 for 3t = 1 and on x + y + z = 4 for 3t = 4.
                const TVektorR3 nah{1.0L / 3, 1.0L / 3, 1.0L / 3};
                const TVektorR3 fern{4.0L / 3, 4.0L / 3, 4.0L / 3};
                erwartePunkt(lot.punkt1, vertauscht ? fern : nah);
                erwartePunkt(lot.punkt2, vertauscht ? nah : fern);
                // Plane 2 is drawn with the directions of plane 1.
                const TEbeneR3& p1 = szene().ebenenDatenR3Feld[0].e;
                const TEbeneR3& p2 = szene().ebenenDatenR3Feld[1].e;
                // Compared exactly, without a tolerance: plane 2 has to carry the very directions
                // of plane 1, even when it was typed with two directions of its own.
                EXPECT_EQ(p2.richtungsVektor1, p1.richtungsVektor1);
                EXPECT_EQ(p2.richtungsVektor2, p1.richtungsVektor2);
            }

    // Twice x + y + z = 1, against the same plane by position and directions: (1; 0; 0) fulfils
    // the equation, and the coordinates of either direction add up to 0.
    ebene(1, koord("2", "2", "2", "2"));
    ebene(2, vektoren({"1", "0", "0", "1", "-1", "0", "0", "1", "-1"}));
    rechne();
    EXPECT_THAT(memo(), ElementsAre("Die Ebenen sind identisch"));
    EXPECT_EQ(zahlWert(1, 0), 0);
    EXPECT_EQ(tab->StringGridR3Werte1->cells(5, 1).toStdString(), "0°");
    EXPECT_FALSE(tab->methoden().lotVorhanden);
    // Identical planes get no third line, since no bisecting plane is reported for them.
    EXPECT_THAT(loesung(), ElementsAre(::testing::StartsWith("1. Ebene: "), ::testing::StartsWith("2. Ebene: ")));

    // x = 0 and y = 0 at 90°: the two choices give the planes x + y = 0 and
    // x - y = 0, the chosen one also in plane slot 3 in parameter form.
    ebene(1, koord("1", "0", "0", "0"));
    ebene(2, koord("0", "1", "0", "0"));
    // Collects b/a of the bisecting plane for each choice; the two values are compared after the
    // loop.
    std::vector<double> steigungen;
    // The planes stay as typed; between the two runs just the radio button changes.
    for (const char* wahlknopf : {"RadioButtonR3Winkelhalbierende1", "RadioButtonR3Winkelhalbierende2"}) {
        SCOPED_TRACE(wahlknopf);
        wahl(wahlknopf);
        rechne();
        TStringGrid* w = tab->StringGridR3ErgebnisEbeneKoordinaten;
        const double a = zahl(w->cells(0, 1));
        const double b = zahl(w->cells(1, 1));
        ASSERT_NE(a, 0);
        EXPECT_NEAR(std::fabs(b / a), 1, 1e-12);
        EXPECT_EQ(zahl(w->cells(2, 1)), 0);
        EXPECT_EQ(zahl(w->cells(3, 1)), 0);
        steigungen.push_back(b / a);
        // Index 2 is plane slot 3. Its position must fulfil a*x + b*y = 0 as the directions do,
        // because the plane runs through the origin; z does not enter, as its coefficient was
        // checked to be 0.
        const TEbeneR3& e3 = szene().ebenenDatenR3Feld[2].e;
        for (const TVektorR3& v : {e3.ortsVektor, e3.richtungsVektor1, e3.richtungsVektor2})
            EXPECT_NEAR(static_cast<double>(a * v.x + b * v.y), 0, 1e-12);
        // The grid shows the same plane as the scene: its column 2 is the first direction of slot
        // 3.
        erwartePunkt(spaltenVektor(tab->StringGridR3ERgebnisVektoren2, 2), e3.richtungsVektor1);
    }
    // Both ratios have the absolute value 1, so opposite signs mean that one is 1 and the other
    // -1: the two choices give different planes. Which choice gives which one is left open.
    EXPECT_NEAR(steigungen[0], -steigungen[1], 1e-12);
}

// ---- Three planes ----

TEST_F(R3EbeneTest, DreiEbenenInJederLage)
{
    const TEbene x0 = koord("1", "0", "0", "0");
    const TEbene x1 = koord("1", "0", "0", "1");
    const TEbene x3 = koord("1", "0", "0", "3");
    const TEbene y0 = koord("0", "1", "0", "0");
    const TEbene y1 = koord("0", "1", "0", "1");
    const TEbene z0 = koord("0", "0", "1", "0");
    const TEbene xy0 = koord("1", "1", "0", "0");
    // x + y = 1 is parallel to the line x = y = 0 and does not contain it, so with x0 and y0 it
    // forms a prism: three parallel lines and no common point.
    const TEbene xy1 = koord("1", "1", "0", "1");
    // 2x = 0 is the plane x = 0 again; the cases with it need a comparison of planes that does not
    // depend on a factor.
    const TEbene x0doppelt = koord("2", "0", "0", "0");
    struct TFall {
        const char* name;
        TEbene e1, e2, e3;
        // Starts of the memo lines. The number of lines has to match exactly, while what follows a
        // start, such as the equation of a line, is not compared.
        std::vector<std::string> ergebnis;
        // The lines of the solution memo before the three plane lines.
        std::vector<std::string> loesung;
        // True where the three planes meet in one point or in one line. Three identical planes,
        // parallel ones and the prism expect false.
        bool schnitt;
    };
    // A line of a pair with its parameter letter: "...: (x;y;z)=(..)+r*(..)".
    const std::string g12 = "Schnittgerade zwischen 1. und 2. Ebene: (x;y;z)=|+";
    // The '|' separates two checks: the text before it must begin the line, the text after it,
    // with a "*" added, must occur in it. The letters are given out in the order of the lines
    // present and do not belong to a pair: g13 has s when all three lines exist, but r when planes
    // 1 and 2 are parallel.
    const std::string g13 = "Schnittgerade zwischen 1. und 3. Ebene: (x;y;z)=|+";
    const std::string g23 = "Schnittgerade zwischen 2. und 3. Ebene: (x;y;z)=|+";
    const TFall faelle[] = {
        {"Punkt", x0, y0, z0, {"Die Ebenen schneiden sich in einem Punkt"}, {g12 + "r", g13 + "s", g23 + "t"}, true},
        {"identisch", x0, x0doppelt, x0, {"Die drei Ebenen sind identisch"}, {}, false},
        {"alle parallel", x0, x1, x3, {"Die drei Ebenen sind echt parallel"},
         {"Abstand 1. Ebene und 2. Ebene: 1", "Abstand 1. Ebene und 3. Ebene: 3", "Abstand 2. Ebene und 3. Ebene: 2"}, false},
        {"1, 2 parallel, 3 = 1", x0, x1, x0doppelt,
         {"Die 1. und 2. Ebene verlaufen echt parallel", "Die 1. und 3. Ebene sind identisch"},
         {"Abstand 1. Ebene und 2. Ebene: 1"}, false},
        {"1, 2 parallel, 3 = 2", x0, x1, x1,
         {"Die 1. und 2. Ebene verlaufen echt parallel", "Die 2. und 3. Ebene sind identisch"},
         {"Abstand 1. Ebene und 2. Ebene: 1"}, false},
        {"1, 2 parallel, 3 schneidet", x0, x1, y0,
         {"Die 1. und 2. Ebene verlaufen echt parallel", "Sie werden von der 3. Ebene geschnitten"},
         {"Abstand 1. Ebene und 2. Ebene: 1", g13 + "r", g23 + "s"}, false},
        {"1, 3 parallel, 2 schneidet", x0, y0, x3,
         {"Die 1. und 3. Ebene verlaufen echt parallel", "Sie werden von der 2. Ebene geschnitten"},
         {"Abstand 1. Ebene und 3. Ebene: 3", g12 + "r", g23 + "s"}, false},
        {"1, 3 parallel, 2 = 1", x0, x0doppelt, x1,
         {"Die 1. und 3. Ebene verlaufen echt parallel", "Die 1. und 2. Ebene sind identisch"},
         {"Abstand 1. Ebene und 3. Ebene: 1"}, false},
        {"2, 3 parallel, 1 schneidet", y0, x0, x1,
         {"Die 2. und 3. Ebene verlaufen echt parallel", "Sie werden von der 1. Ebene geschnitten"},
         {"Abstand 2. Ebene und 3. Ebene: 1", g12 + "r", g13 + "s"}, false},
        {"gemeinsame Gerade", x0, y0, xy0, {"Die Ebenen schneiden sich in einer Geraden: "}, {}, true},
        {"gemeinsame Gerade, 1 = 2", x0, x0doppelt, y0,
         {"Die 1. und 2. Ebene sind identisch", "Die Ebenen schneiden sich in einer Geraden: "}, {}, true},
        {"Prisma", x0, y0, xy1, {"Es existieren 3 echt parallele Schnittgeraden"}, {g12 + "r", g13 + "s", g23 + "t"},
         false},
    };
    waehle(B::berechneDreiEbenenR3);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ebene(1, f.e1);
        ebene(2, f.e2);
        ebene(3, f.e3);
        rechne();
        const std::vector<std::string> m = memo();
        // An ASSERT, because the loop below uses the index of m for f.ergebnis as well.
        ASSERT_EQ(m.size(), f.ergebnis.size());
        for (std::size_t i = 0; i < m.size(); ++i)
            EXPECT_THAT(m[i], ::testing::StartsWith(f.ergebnis[i]));
        const std::vector<std::string> l = loesung();
        // The three extra lines give the position of each plane and are present in every case:
        // "Punkt" has 3 + 3 lines, "identisch" 0 + 3.
        ASSERT_EQ(l.size(), f.loesung.size() + 3);
        for (std::size_t i = 0; i < f.loesung.size(); ++i) {
            // A text without '|', such as a distance, gives npos; substr(0, npos) is then the
            // whole text, and the second check is skipped.
            const std::size_t teil = f.loesung[i].find('|');
            EXPECT_THAT(l[i], ::testing::StartsWith(f.loesung[i].substr(0, teil)));
            if (teil != std::string::npos) {
                // For g12 + "r" this looks for "+r*", the parameter together with the direction it
                // multiplies.
                EXPECT_THAT(l[i], HasSubstr(f.loesung[i].substr(teil + 1) + "*"));
            }
        }
        // The lines of the planes close the memo in the order of their numbers, whatever stands
        // before them.
        for (int n = 1; n <= 3; ++n)
            EXPECT_THAT(l[f.loesung.size() + static_cast<std::size_t>(n) - 1],
                        ::testing::StartsWith(std::to_string(n) + ". Ebene: "));
        EXPECT_EQ(tab->methoden().schnittVorhanden, f.schnitt);
        EXPECT_TRUE(tab->methoden().zeichnenMoeglich);
    }
    // The last: x = 0, y = 0, x + y = 1 have the lines of the pairs as lines
    // 1 to 3, the z-direction each.
    for (std::size_t i = 0; i < 3; ++i)
        erwartePunkt({szene().farbGeradenR3Feld[i].gerade.richtungsVektor.x,
                      szene().farbGeradenR3Feld[i].gerade.richtungsVektor.y, 0},
                     {0, 0, 0});
    // Read after the last case. Its third plane was typed in coordinate form, yet the steps name
    // the parameter form for it: the form used for the calculation does not depend on the form
    // typed.
    EXPECT_THAT(geoSchritte(), HasSubstr("&1. Einlesen bzw. Umwandeln der Ebeneneingaben"));
    EXPECT_THAT(geoSchritte(), HasSubstr("&2. Beginn des Rechenweges\nVon den ersten beiden Ebenen wird die "
                                      "Koordinatenform, von der dritten Ebene die Parameterform gewählt.\n"));
}

// The distances of three parallel planes x = 0, x = 1 and x = 3, scaled:
// at 10^(-9) they keep their digits where two decimals showed 0.
TEST_F(R3EbeneTest, AbstaendeParallelerEbenenInJedemMassstab)
{
    // The right sides of planes 2 and 3 as typed, and the distance lines as the memo has to show
    // them. Plane 1 stays x = 0.
    const struct {
        const char* eins;
        const char* drei;
        std::vector<std::string> abstaende;
    } faelle[] = {
        {"10^(-9)", "3*10^(-9)",
         {"Abstand 1. Ebene und 2. Ebene: 10^(-9)", "Abstand 1. Ebene und 3. Ebene: 3*10^(-9)",
          "Abstand 2. Ebene und 3. Ebene: 2*10^(-9)"}},
        {"1", "3",
         {"Abstand 1. Ebene und 2. Ebene: 1", "Abstand 1. Ebene und 3. Ebene: 3", "Abstand 2. Ebene und 3. Ebene: 2"}},
        {"10^12", "3*10^12",
         {"Abstand 1. Ebene und 2. Ebene: 1000000000000", "Abstand 1. Ebene und 3. Ebene: 3000000000000",
          "Abstand 2. Ebene und 3. Ebene: 2000000000000"}},
    };
    waehle(B::berechneDreiEbenenR3);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eins);
        // The normal (1; 0; 0) has the length 1, so the distance of two planes is the plain
        // difference of their right sides: 3*10^(-9) - 10^(-9) = 2*10^(-9).
        ebene(1, koord("1", "0", "0", "0"));
        ebene(2, koord("1", "0", "0", f.eins));
        ebene(3, koord("1", "0", "0", f.drei));
        rechne();
        EXPECT_THAT(memo(), ::testing::ElementsAre("Die drei Ebenen sind echt parallel"));
        const std::vector<std::string> l = loesung();
        // Makes sure that l.begin() + 3 below stays inside the list.
        ASSERT_GE(l.size(), 3u);
        // Whole lines are compared here, so a lost digit or an added one fails; a check of the
        // beginning alone would let additional digits pass.
        EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 3), f.abstaende);
    }
}

TEST_F(R3EbeneTest, DreiEbenenDurchEinenPunktInJederForm)
{
    // 3x + y = 2, x - 3y + z = 2 and a third plane through (25/21; -11/7;
    // -82/21): typed through three points, as 2x + y + 2z = -7, and the
    // first two with decimal coefficients.
    const TEbene punkte{"Punkte", {"-2", "-3", "0", "-1", "-5", "0", "0", "-1", "-3"}};
    // The same point solves every case: 3*25/21 - 11/7 = 2, 25/21 + 33/7 - 82/21 = 2 and 50/21 -
    // 11/7 - 164/21 = -7. The typed points (-2; -3; 0), (-1; -5; 0) and (0; -1; -3) fulfil 2x + y
    // + 2z = -7. In the decimal case the first two equations are divided by 10, which leaves the
    // planes unchanged but gives coefficients that binary numbers cannot hold exactly.
    const struct {
        const char* name;
        TEbene e1, e2, e3;
    } faelle[] = {
        {"durch 3 Punkte", koord("3", "1", "0", "2"), koord("1", "-3", "1", "2"), punkte},
        {"Koordinatenform", koord("3", "1", "0", "2"), koord("1", "-3", "1", "2"), koord("2", "1", "2", "-7")},
        {"Dezimalzahlen", koord("0,3", "0,1", "0", "0,2"), koord("0,1", "-0,3", "0,1", "0,2"), punkte},
    };
    waehle(B::berechneDreiEbenenR3);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ebene(1, f.e1);
        ebene(2, f.e2);
        ebene(3, f.e3);
        rechne();
        EXPECT_THAT(memo(), ElementsAre("Die Ebenen schneiden sich in einem Punkt"));
        // Read back from the grid, so besides the calculation the shown text has to carry enough
        // digits for a tolerance of 1e-12.
        erwartePunkt(zeilenVektor(tab->StringGridR3ErgebnisPunkte, 1), {25.0 / 21, -11.0 / 7, -82.0 / 21});
        // Tells a common point from a common line, for which schnittVorhanden is expected to be
        // true as well.
        EXPECT_TRUE(tab->methoden().dreiEbenenInfo.gemeinsamerPunkt);
        EXPECT_TRUE(tab->methoden().schnittVorhanden);
    }
}

TEST_F(R3EbeneTest, DreiKoordinatenebenenSchneidenSichImUrsprung)
{
    waehle(B::berechneDreiEbenenR3);
    ebene(1, koord("1", "0", "0", "0"));
    ebene(2, koord("0", "1", "0", "0"));
    // z = 0 by position and directions; the first two planes are typed as equations, so the task
    // gets mixed forms.
    ebene(3, vektoren({"0", "0", "0", "1", "0", "0", "0", "1", "0"}));
    rechne();
    erwartePunkt(zeilenVektor(tab->StringGridR3ErgebnisPunkte, 1), {0, 0, 0});
    // The point must reach the scene too, not just the result grid.
    erwartePunkt(szene().vektorR3Feld[0], {0, 0, 0});
    EXPECT_TRUE(tab->methoden().dreiEbenenInfo.gemeinsamerPunkt);
    // The line of planes 2 and 3 is the x-axis: "(x;y;z)=(..)+t*(..)".
    const std::vector<std::string> l = loesung();
    // All three pairs intersect, so the lines come in the order 1-2, 1-3, 2-3 with the letters r,
    // s, t.
    ASSERT_GE(l.size(), 3u);
    EXPECT_THAT(l[0], HasSubstr("+r*"));
    EXPECT_THAT(l[1], HasSubstr("+s*"));
    EXPECT_THAT(l[2], HasSubstr("+t*"));
    // Index 2 holds the line of planes 2 and 3. Its x is replaced by 0, so length and sign of the
    // direction stay open.
    const TGeradeR3& g23 = szene().farbGeradenR3Feld[2].gerade;
    erwartePunkt({0, g23.richtungsVektor.y, g23.richtungsVektor.z}, {0, 0, 0});
}

TEST_F(R3EbeneTest, EinLesefehlerDerDrittenEbene)
{
    waehle(B::berechneDreiEbenenR3);
    ebene(1, koord("1", "0", "0", "0"));
    ebene(2, koord("0", "1", "0", "0"));
    // 0 = 1 describes no plane, so the input of plane 3 cannot be read.
    ebene(3, koord("0", "0", "0", "1"));
    // Clicked directly and not through zeichne(), which would fail on the message and on the
    // closed window that this test expects.
    tab->BitBtnR3Zeichne->click();
    // Exactly one message, with the number of the faulty plane in front; the two valid planes add
    // none.
    EXPECT_THAT(dienste.meldungen,
                ElementsAre("3. Ebene: Nicht alle Koeffizienten der linken Seite einer Ebenengleichung dürfen 0 sein"));
    EXPECT_FALSE(tab->methoden().zeichnenMoeglich);
    EXPECT_FALSE(fenster->isVisible());
    // The heading of the first step is written even though the reading fails within that step.
    EXPECT_THAT(geoSchritte(), HasSubstr("&1. Einlesen bzw. Umwandeln der Ebeneneingaben"));
}

// ---- Traces ----

TEST_F(R3EbeneTest, SpurpunkteEinerGeraden)
{
    struct TFall {
        std::vector<const char*> gerade;
        // The complete memo, compared as a whole.
        std::vector<std::string> ergebnis;
        // The trace points in the order xy-plane, xz-plane, yz-plane; a plane that the line does
        // not meet is left out without a gap.
        std::vector<TVektorR3> punkte;
    };
    // One, two and three non-zero coordinates of the direction give as many trace points. In the
    // second case y = 2 + t is 0 for t = -2, giving (-1; 0; 1), and x = 1 + t is 0 for t = -1,
    // giving (0; 1; 1); z stays 1, so the xy-plane is not met.
    const TFall faelle[] = {
        {{"1", "1", "1", "1", "0", "0"}, {"Es gibt nur einen Spurpunkt", "mit der yz-Ebene: (0; 1; 1)"}, {{0, 1, 1}}},
        {{"1", "2", "1", "1", "1", "0"},
         {"Es gibt nur zwei Spurpunkte", "mit der xz-Ebene: (-1; 0; 1)", "mit der yz-Ebene: (0; 1; 1)"},
         {{-1, 0, 1}, {0, 1, 1}}},
        {{"1", "2", "3", "1", "1", "1"},
         {"Es gibt drei Spurpunkte", "mit der xy-Ebene: (-2; -1; 0)", "mit der xz-Ebene: (-1; 0; 1)",
          "mit der yz-Ebene: (0; 1; 2)"},
         {{-2, -1, 0}, {-1, 0, 1}, {0, 1, 2}}},
    };
    waehle(B::berechneSpurpunkteGeradeR3);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.ergebnis.front());
        gerade(f.gerade);
        zeichne();
        EXPECT_EQ(memo(), f.ergebnis);
        const int n = static_cast<int>(f.punkte.size());
        EXPECT_EQ(tab->methoden().anzSpurPunkte, n);
        EXPECT_EQ(tab->GroupBoxR3ErgebnisPunkte->title().toStdString(), n == 1 ? "Spurpunkt" : "Spurpunkte");
        // One row more than there are points, for the header; rows of a previous case with more
        // points must not remain.
        EXPECT_EQ(tab->StringGridR3ErgebnisPunkte->rowCount(), n + 1);
        ASSERT_EQ(loesung().size(), 1u);  // the line's position
        // Builds the expected drawing: the line first, then one command per trace point, added in
        // the loop below.
        std::vector<Befehl> soll = {{Z::zeichneR3Gerade, 1}};
        for (int i = 1; i <= n; ++i) {
            erwartePunkt(zeilenVektor(tab->StringGridR3ErgebnisPunkte, i), f.punkte[static_cast<std::size_t>(i - 1)]);
            // Point i of the drawing command stands at index i - 1 of the scene.
            const TFarbPunktR3& p = szene().farbPunkteR3Feld[static_cast<std::size_t>(i - 1)];
            erwartePunkt(p.v, f.punkte[static_cast<std::size_t>(i - 1)]);
            // A lone point is called "S" without a number, several are "S1", "S2" and so on.
            EXPECT_EQ(p.punktname, n == 1 ? "S" : "S" + std::to_string(i));
            EXPECT_EQ(p.farbe, clRed);
            soll.emplace_back(Z::zeichneR3Punkt, i);
        }
        EXPECT_EQ(befehle(fenster->alteAusgabeListe), soll);
        // Nothing may be left waiting once the picture is drawn; the commands carried out are
        // those in alteAusgabeListe.
        EXPECT_TRUE(fenster->eingabeListe.empty());
    }
}

TEST_F(R3EbeneTest, SpurpunkteEinerEbeneUndIhrDreieck)
{
    struct TFall {
        TEbene e;
        const char* ergebnis;
        std::vector<TVektorR3> punkte;
        // Empty for the cases that repeat a plane in another form: their points are compared,
        // their drawing is not.
        std::vector<Befehl> befehle;
    };
    // Setting two coordinates to 0 gives the points on the axes: 2z = 6 meets the z-axis alone, at
    // 3, and x + y = 2 is parallel to the z-axis and has two points. With three points the
    // commands alternate between point and side, with two both points come before the side.
    const TFall faelle[] = {
        {koord("1", "1", "1", "1"), "Es gibt drei Spurpunkte", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Punkt, 1}, {Z::zeichneR3Strecke, 1}, {Z::zeichneR3Punkt, 2},
          {Z::zeichneR3Strecke, 2}, {Z::zeichneR3Punkt, 3}, {Z::zeichneR3Strecke, 3}}},
        // The same plane through three points and in Hesse form.
        {{"Punkte", {"1", "0", "0", "0", "1", "0", "0", "0", "1"}}, "Es gibt drei Spurpunkte",
         {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {}},
        {hesse({"1", "0", "0", "1", "1", "1"}), "Es gibt drei Spurpunkte", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {}},
        {koord("1", "1", "0", "2"), "Es gibt nur zwei Spurpunkte", {{2, 0, 0}, {0, 2, 0}},
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Punkt, 1}, {Z::zeichneR3Punkt, 2}, {Z::zeichneR3Strecke, 1}}},
        {koord("0", "0", "2", "6"), "Es gibt nur einen Spurpunkt", {{0, 0, 3}},
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Punkt, 1}}},
    };
    waehle(B::berechneSpurpunkteEbeneR3);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.e.form) + " " + f.ergebnis);
        ebene(1, f.e);
        zeichne();
        EXPECT_THAT(memo(), ElementsAre(f.ergebnis));
        const std::size_t n = f.punkte.size();
        // Has to stop the test on a mismatch, since the loop below reads as many rows and points
        // as expected.
        ASSERT_EQ(tab->methoden().anzSpurPunkte, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) {
            erwartePunkt(zeilenVektor(tab->StringGridR3ErgebnisPunkte, static_cast<int>(i) + 1), f.punkte[i]);
            EXPECT_EQ(szene().farbPunkteR3Feld[i].punktname, n == 1 ? "S" : "S" + std::to_string(i + 1));
        }
        ASSERT_EQ(loesung().size(), 1u);  // the plane's position
        if (f.befehle.empty())
            continue;
        EXPECT_EQ(befehle(fenster->alteAusgabeListe), f.befehle);
        // The red sides of the triangle (one side for two points), pen width 3.
        const std::size_t seiten = n == 3 ? 3 : n - 1;
        // Three points have three sides, two points one, and a single point none, so the loop is
        // then not entered.
        for (std::size_t i = 0; i < seiten; ++i) {
            const TFarbStreckeR3& s = szene().farbStreckenR3Feld[i];
            erwartePunkt(s.strecke.punkt1, f.punkte[i]);
            // The remainder closes the triangle: for i = 2 and n = 3 the side ends at point 0.
            erwartePunkt(s.strecke.punkt2, f.punkte[(i + 1) % n]);
            EXPECT_EQ(s.farbe, clRed);
            EXPECT_EQ(s.dicke, 3);
        }
    }
}

TEST_F(R3EbeneTest, SpurgeradenEinerEbene)
{
    struct TFall {
        TEbene e;
        std::string ergebnis;
        std::vector<std::string> loesung;  // starts of the lines before the plane's position
        std::vector<Befehl> befehle;
    };
    const TFall faelle[] = {
        {koord("1", "1", "1", "1"), "Es gibt 3 Spurgerade/n", {"1. Spurgerade: ", "2. Spurgerade: ", "3. Spurgerade: "},
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Gerade, 3}}},
        // x + y = 0 holds the z-axis, the trace in x-z and in y-z.
        {koord("1", "1", "0", "0"), "Es gibt 3 Spurgerade/n, von denen 2 identisch sind",
         {"1. Spurgerade: ", "2. Spurgerade: ", "3. Spurgerade: "},
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Gerade, 3}}},
        {koord("0", "0", "1", "3"), "Es gibt 2 Spurgerade/n",
         {"1. Spurgerade mit der x-y-Ebene existiert nicht", "2. Spurgerade: ", "3. Spurgerade: "},
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Gerade, 3}}},
        {vektoren({"5", "0", "0", "0", "1", "0", "0", "0", "1"}), "Es gibt 2 Spurgerade/n",
         {"1. Spurgerade: ", "2. Spurgerade: ", "3. Spurgerade mit der y-z-Ebene existiert nicht"},
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}}},
    };
    waehle(B::berechneSpurGeradenR3);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.ergebnis);
        ebene(1, f.e);
        zeichne();
        EXPECT_THAT(memo(), ElementsAre(f.ergebnis));
        const std::vector<std::string> l = loesung();
        ASSERT_EQ(l.size(), f.loesung.size() + 1);
        for (std::size_t i = 0; i < f.loesung.size(); ++i)
            EXPECT_THAT(l[i], ::testing::StartsWith(f.loesung[i]));
        EXPECT_EQ(befehle(fenster->alteAusgabeListe), f.befehle);
        // The legend names all three traces, also when one does not exist or two coincide.
        EXPECT_EQ(legende(), "Spurgerade mit x-y-Ebene (rot); mit x-z-Ebene (fuchsia); mit y-z-Ebene (braun)");
        const TColor farben[] = {clRed, clFuchsia, clMaroon};
        // Colour and width are set by slot and checked for a missing trace as well.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(szene().farbGeradenR3Feld[i].farbe, farben[i]);
            EXPECT_EQ(szene().farbGeradenR3Feld[i].dicke, 3);
        }
    }
    // x + y + z = 1: the trace in the x-y plane runs through (1; 0; 0) and
    // (0; 1; 0).
    ebene(1, koord("1", "1", "1", "1"));
    // Calculating is enough here, as the comparison uses the result grid and not the drawing.
    rechne();
    const TVektorR3 o = spaltenVektor(tab->StringGridR3Schnittxy, 1);
    const TVektorR3 r = spaltenVektor(tab->StringGridR3Schnittxy, 2);
    // The trace lies in the x-y plane, so position and direction must both have z = 0.
    EXPECT_EQ(o.z, 0);
    EXPECT_EQ(r.z, 0);
    // Two different points settle a line, so the test accepts any position and any length of
    // direction that the calculation may choose.
    erwarteAufGerade({1, 0, 0}, o, r);
    erwarteAufGerade({0, 1, 0}, o, r);
}

// ---- Drawings ----

TEST_F(R3EbeneTest, ZweiEbenenZeichnungUndLegende)
{
    waehle(B::berechneZweiEbenenR3);
    ebene(1, koord("1", "0", "0", "0"));
    ebene(2, koord("0", "1", "0", "0"));
    // With this choice the bisecting plane is drawn as plane 3, after the two planes and their
    // line.
    wahl("RadioButtonR3WinkelhalbierendeZeichnen");
    zeichne();
    EXPECT_THAT(befehle(fenster->alteAusgabeListe),
                ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Ebene, 2}, Befehl{Z::zeichneR3Gerade, 1},
                            Befehl{Z::zeichneR3Ebene, 3}));
    EXPECT_EQ(szene().farbGeradenR3Feld[0].farbe, clFuchsia);
    EXPECT_EQ(szene().farbGeradenR3Feld[0].dicke, 3);
    EXPECT_EQ(szene().ebenenDatenR3Feld[2].farbe, clPurple);
    EXPECT_EQ(legende(), "1. Ebene (aqua); 2. Ebene (silber); Winkelhalbierende Ebene (purpur)");
    // Another background changes the colours of planes 1 and 2, and the legend has to follow
    // without a new drawing.
    fenster->RadioButtonWeiss->click();
    EXPECT_EQ(legende(), "1. Ebene (blau); 2. Ebene (teal); Winkelhalbierende Ebene (purpur)");
    // Back to black, because the legends expected below name the colours for the dark background.
    fenster->RadioButtonSchwarz->click();

    // The planes stay the same; now the command for plane 3 and its entry in the legend have to
    // disappear.
    wahl("RadioButtonR3WinkelhalbierendeNichtZeichnen");
    zeichne();
    EXPECT_THAT(befehle(fenster->alteAusgabeListe),
                ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Ebene, 2}, Befehl{Z::zeichneR3Gerade, 1}));
    EXPECT_EQ(legende(), "1. Ebene (aqua); 2. Ebene (silber)");

    // Parallel planes: the silver perpendicular between the feet, its ends
    // as red points without names.
    ebene(2, koord("1", "0", "0", "2"));
    // x = 0 and x = 2 have the distance 2, and the feet seen from the origin are (0; 0; 0) and (2;
    // 0; 0).
    zeichne();
    EXPECT_THAT(befehle(fenster->alteAusgabeListe),
                ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Ebene, 2}, Befehl{Z::zeichneR3Strecke, 1},
                            Befehl{Z::zeichneR3Punkt, 1}, Befehl{Z::zeichneR3Punkt, 2}));
    const TFarbStreckeR3& lot = szene().farbStreckenR3Feld[0];
    erwartePunkt(lot.strecke.punkt1, {0, 0, 0});
    erwartePunkt(lot.strecke.punkt2, {2, 0, 0});
    EXPECT_EQ(lot.farbe, clSilver);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(szene().farbPunkteR3Feld[i].farbe, clRed);
        EXPECT_EQ(szene().farbPunkteR3Feld[i].punktname, "");
    }
    erwartePunkt(szene().farbPunkteR3Feld[1].v, {2, 0, 0});

    // Identical planes: plane 1 alone.
    ebene(2, koord("3", "0", "0", "0"));
    // 3x = 0 is plane 1 again, so neither a second plane nor a perpendicular may be drawn.
    zeichne();
    EXPECT_THAT(befehle(fenster->alteAusgabeListe), ElementsAre(Befehl{Z::zeichneR3Ebene, 1}));
}

TEST_F(R3EbeneTest, DreiEbenenZeichnungUndLegende)
{
    waehle(B::berechneDreiEbenenR3);
    struct TFall {
        const char* name;
        TEbene e1, e2, e3;
        std::vector<Befehl> befehle;
        std::string legende;
    };
    const TEbene x0 = koord("1", "0", "0", "0");
    const TEbene y0 = koord("0", "1", "0", "0");
    const TEbene z0 = koord("0", "0", "1", "0");
    // Identical planes are drawn once, under the lowest number among them, and share one entry in
    // the legend. The others keep their numbers: for 1 = 2 the commands name planes 1 and 3.
    const TFall faelle[] = {
        {"Punkt", x0, y0, z0,
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Ebene, 2}, {Z::zeichneR3Ebene, 3}, {Z::zeichneR3Punkt, 1},
          {Z::zeichneR3Gerade, 1}, {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Gerade, 3}},
         "1. Ebene (aqua); 2. Ebene (silber); 3. Ebene (purpur)"},
        {"1 = 2, 3 schneidet", x0, koord("-1", "0", "0", "0"), y0,
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Ebene, 3}, {Z::zeichneR3Gerade, 1}},
         "1. Ebene = 2. Ebene (aqua); 3. Ebene (purpur)"},
        {"gemeinsame Gerade", x0, y0, koord("1", "1", "0", "0"),
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Ebene, 2}, {Z::zeichneR3Ebene, 3}, {Z::zeichneR3Gerade, 1}},
         "1. Ebene (aqua); 2. Ebene (silber); 3. Ebene (purpur)"},
        {"alle identisch", x0, x0, x0, {{Z::zeichneR3Ebene, 1}}, "1. Ebene = 2. Ebene = 3. Ebene (aqua)"},
        {"1 = 3 parallel zu 2", x0, koord("1", "0", "0", "1"), x0, {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Ebene, 2}},
         "1. Ebene = 3. Ebene (aqua); 2. Ebene (silber)"},
        {"1, 2 parallel, 3 schneidet", x0, koord("1", "0", "0", "1"), y0,
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Ebene, 2}, {Z::zeichneR3Ebene, 3}, {Z::zeichneR3Gerade, 1},
          {Z::zeichneR3Gerade, 2}, {Z::zeichneR3Gerade, 3}},
         "1. Ebene (aqua); 2. Ebene (silber); 3. Ebene (purpur)"},
        {"2, 3 identisch, 1 parallel", x0, koord("1", "0", "0", "1"), koord("1", "0", "0", "1"),
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Ebene, 2}}, "1. Ebene (aqua); 2. Ebene = 3. Ebene (silber)"},
        {"zwei Geraden", x0, y0, koord("0", "1", "0", "1"),
         {{Z::zeichneR3Ebene, 1}, {Z::zeichneR3Ebene, 2}, {Z::zeichneR3Ebene, 3}, {Z::zeichneR3Gerade, 1},
          {Z::zeichneR3Gerade, 2}},
         "1. Ebene (aqua); 2. Ebene (silber); 3. Ebene (purpur)"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ebene(1, f.e1);
        ebene(2, f.e2);
        ebene(3, f.e3);
        zeichne();
        // The whole list is compared, so the order counts: planes first, then the point, then the
        // lines.
        EXPECT_EQ(befehle(fenster->alteAusgabeListe), f.befehle);
        EXPECT_EQ(legende(), f.legende);
    }
    // The last: lines g12 and g13 exist, g23 (planes 2 and 3 are parallel)
    // does not and keeps the reset colour.
    EXPECT_EQ(szene().farbGeradenR3Feld[0].farbe, clAqua);
    // The order of the cases matters here: these checks read the scene left by the last one, x = 0
    // with y = 0 and y = 1.
    EXPECT_EQ(szene().farbGeradenR3Feld[1].farbe, clPurple);
    EXPECT_EQ(szene().farbGeradenR3Feld[1].dicke, 2);
    EXPECT_EQ(szene().farbGeradenR3Feld[2].farbe, clFuchsia);
    // The width is at its reset value as well; a line that was drawn has 2.
    EXPECT_EQ(szene().farbGeradenR3Feld[2].dicke, 1);

    // Through one point: the lines aqua, purple, silver and the point "S".
    ebene(1, x0);
    ebene(2, y0);
    ebene(3, z0);
    zeichne();
    // The colours in slot order: the line of planes 1 and 2, then of 1 and 3, then of 2 and 3.
    const TColor farben[] = {clAqua, clPurple, clSilver};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(szene().farbGeradenR3Feld[i].farbe, farben[i]);
        EXPECT_EQ(szene().farbGeradenR3Feld[i].dicke, 2);
    }
    EXPECT_EQ(szene().farbPunkteR3Feld[0].punktname, "S");
    // A shared line is fuchsia.
    ebene(3, koord("1", "1", "0", "0"));
    // x + y = 0 contains the z-axis, which x = 0 and y = 0 share, so one line replaces the point
    // and the three lines.
    zeichne();
    EXPECT_EQ(szene().farbGeradenR3Feld[0].farbe, clFuchsia);
    EXPECT_EQ(szene().farbGeradenR3Feld[0].dicke, 2);
}

// A trace count outside 1 to 3 still starts the window with the plane
// alone, so the window shown for the drawing does not keep an old picture.
TEST_F(R3EbeneTest, SpurzeichnungenStartenBeiJederAnzahl)
{
    waehle(B::berechneSpurpunkteEbeneR3);
    ebene(1, koord("1", "1", "1", "1"));
    zeichne();
    // The plane, three points and three sides. A full picture has to be there first, or the single
    // command expected below would not show that the old one was replaced.
    ASSERT_EQ(befehle(fenster->alteAusgabeListe).size(), 7u);
    struct TFall {
        const char* name;
        // Pointers to members: the drawing method and the count that it reads, so that one loop
        // can serve both drawings.
        void (TR3Tab::*zeichnung)();
        int TR3Methoden::*anzahl;
    };
    const TFall faelle[] = {{"Spurpunkte", &TR3Tab::SpurpunkteEbeneR3Zeichnen, &TR3Methoden::anzSpurPunkte},
                            {"Spurgeraden", &TR3Tab::SpurGeradenR3Zeichnen, &TR3Methoden::anzSpurGeraden}};
    // 0 and 4 are the values just outside the range 1 to 3.
    for (const TFall& f : faelle)
        for (int n : {0, 4}) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(n));
            szene().objektReset();
            // The count is set by hand after the calculation, as no plane can be typed that gives
            // 0 or 4 traces. The call and -> bind more strongly than .*, so this sets the member
            // chosen by f.anzahl in the object that methoden() returns.
            tab->methoden().*f.anzahl = n;
            (tab.get()->*f.zeichnung)();
            EXPECT_THAT(befehle(fenster->alteAusgabeListe), ElementsAre(Befehl{Z::zeichneR3Ebene, 1}));
        }
}

// A lone trace in the y-z plane is brown, as the legend says.
TEST_F(R3EbeneTest, EinzelneSpurgeradeInDerYzEbeneIstBraun)
{
    waehle(B::berechneSpurGeradenR3);
    ebene(1, koord("1", "0", "0", "1"));
    // Fills the scene with the plane x = 1; its traces are replaced below.
    rechne();
    szene().objektReset();
    T3DGeometrie& s = szene();
    // A null direction marks a trace that does not exist, so the first two slots are to be
    // skipped.
    s.farbGeradenR3Feld[0].gerade.richtungsVektor = {0, 0, 0};
    s.farbGeradenR3Feld[1].gerade.richtungsVektor = {0, 0, 0};
    // A line through (0; 0; 1) along the y-axis; x is 0 throughout, so it lies in the y-z plane.
    s.farbGeradenR3Feld[2].gerade = {{0, 0, 1}, {0, 1, 0}};
    // Set by hand: a plane is parallel to at most one coordinate plane and so has at least two
    // traces, which means no input leads to this count.
    tab->methoden().anzSpurGeraden = 1;
    // Called directly, because zeichne() would calculate again and overwrite the prepared lines
    // and the count.
    tab->SpurGeradenR3Zeichnen();
    // The line keeps number 3, the slot of the y-z plane, although it is the only one drawn; its
    // colour depends on that slot.
    EXPECT_THAT(befehle(fenster->alteAusgabeListe),
                ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Gerade, 3}));
    EXPECT_EQ(s.farbGeradenR3Feld[2].farbe, clMaroon);
    EXPECT_EQ(s.farbGeradenR3Feld[2].dicke, 3);
    EXPECT_THAT(legende(), HasSubstr("mit y-z-Ebene (braun)"));
}

} // namespace

}  // namespace test_r3ebeneTest
