// The figure reports of the space tab offscreen, driven by objectName: a
// triangle, parallelograms and kites given by points or vectors, their
// reports, worked steps, flags, the figure's scene objects and the drawings
// of what is ticked under "Zeichnen Auswahl". Expected values are derived
// by hand.

#include "tests/view3d/ui/r3TabFixture.h"

#include "space/vektorR3Element.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace test_r3figurTest {

namespace {

using r3TabPruefung::B;
using Z = TZeichnenR3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pair;

// Turns the memo text into a vector with one UTF-8 string per line. Empty lines between texts stay
// as "" entries, because split keeps empty parts, and the reports are compared with those gaps
// included. The order of the lines is the order in the memo.
std::vector<std::string> zeilenVon(const QPlainTextEdit* memo)
{
    std::vector<std::string> z;
    const QString t = memo->toPlainText();
    // Splitting an empty QString would give one empty string, so the check makes an empty memo a
    // vector of size 0 instead of one blank line.
    if (!t.isEmpty())
        for (const QString& s : t.split(QLatin1Char('\n')))
            z.push_back(s.toStdString());
    return z;
}

// The expected lines appear in this order (others may stand between).
::testing::AssertionResult inFolge(const std::vector<std::string>& zeilen, const std::vector<std::string>& erwartet)
{
    // The search position moves through the lines only forwards. Each expected text is looked for
    // from where the previous one was found, so one pass checks both presence and order, and the
    // first text not found is named in the failure.
    auto it = zeilen.begin();
    for (const std::string& e : erwartet) {
        it = std::find(it, zeilen.end(), e);
        if (it == zeilen.end())
            return ::testing::AssertionFailure() << "fehlt (in dieser Reihenfolge): \"" << e << "\"";
        // Stepping past the hit keeps one line from serving two expected texts. With expected {"",
        // "4. Kreis/e", ""} the second "" has to be a blank line after the heading, not the one
        // before it.
        ++it;
    }
    return ::testing::AssertionSuccess();
}

// Looks for a whole line, wherever it stands. A line that only begins with or contains the text
// does not count, so tabs, units and decimals have to match exactly.
bool enthaelt(const std::vector<std::string>& zeilen, const std::string& z)
{
    return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end();
}

// Which parts a quadrilateral has. The tables fill this by position, so {true, false, true, true}
// means diagonals, no circumcircle, incircle, mid-parallels. Changing the order of the fields
// would silently change the meaning of those rows, and of the return value of flaggen().
struct TFlaggen {
    bool diagonalen, umkreis, inkreis, mittellinie;
};

// GoogleTest builds a new fixture object for each TEST_F, so what one test leaves does not reach
// the next. Inside one test the rows of a table share the same tab, and several tests use this to
// see that a run replaces what the run before it left.
class R3FigurTest : public r3TabPruefung::R3TabFixture {
protected:
    // Works for push buttons and radio buttons alike, as both are QAbstractButton. click() runs
    // the connected slots before it returns when they are directly connected, which is why the
    // tests read memo and scene on the following line. A disabled button would ignore the call.
    void klick(const char* name) { finde<QAbstractButton>(name)->click(); }
    // Three points A, B, C, or position vector and two spanning vectors
    // (columns), each "x;y;z".
    void eingeben(bool punkte, const std::array<const char*, 3>& werte)
    {
        // The kind of input is chosen before the cells are filled, and the same flag then picks
        // the grid. Both have to agree, otherwise the values would stand in the grid that is not
        // selected.
        wahl(punkte ? "RadioButtonR3VieleckPunkte" : "RadioButtonR3VieleckVektoren");
        auto* g = finde<TStringGrid>(punkte ? "StringGridR3VieleckPunkte" : "StringGridR3VieleckVektoren");
        for (int i = 0; i < 3; ++i) {
            // The semicolon separates the coordinates because the comma is the decimal sign, as in
            // "0;0,01;0". Empty parts are kept: "1;;1" gives "1", "" and "1", and that is how a
            // test produces an unreadable cell.
            const QStringList k = QString::fromUtf8(werte[static_cast<std::size_t>(i)]).split(QLatin1Char(';'));
            for (int j = 0; j < 3; ++j) {
                // A text with fewer than three parts fills the rest with empty strings, so that no
                // value of an earlier input stays in the grid.
                const QString text = j < k.size() ? k[j] : QString();
                // Both grids are written from index 1 on. For points the second index is the point
                // and the first its coordinate; for vectors it is the other way round, so the y of
                // the second spanning vector goes to (2, 2) and its z to (2, 3).
                if (punkte)
                    g->setCells(j + 1, i + 1, text);
                else
                    g->setCells(i + 1, j + 1, text);
            }
        }
    }
    std::vector<std::string> werte() const { return zeilenVon(tab->MemoR3VielecksWerte); }
    std::vector<std::string> schritte() const { return zeilenVon(tab->MemoR3VieleckLoesungsweg); }
    // Copies the four flags as the last calculation left them, so the result has to be fetched
    // again after each click.
    TFlaggen flaggen() const
    {
        const TR3Methoden& m = tab->methoden();
        return {m.diagonalenVorhanden, m.umkreisVorhanden, m.inkreisVorhanden, m.mittellinieVorhanden};
    }
    void alleAnkreuzen(const char* gruppe)
    {
        // findChildren searches recursively, so boxes nested deeper in the group are ticked as
        // well, and a box added to the group later is included without a change here.
        for (QCheckBox* c : finde<QGroupBox>(gruppe)->findChildren<QCheckBox*>())
            c->setChecked(true);
    }
    // Gives a reference into the drawing window's geometry and not a copy, so what is read through
    // it is the state after the latest calculation.
    T3DGeometrie& szene() { return *fenster->geometrie3D; }
    // The output list as pairs of drawing command and number. For lines, points and polygons the
    // number is the slot in the matching field of the scene; the circle commands come with 0,
    // since there is one record for each of the two circles.
    std::vector<std::pair<Z, int>> befehle() { return r3TabPruefung::befehle(fenster->alteAusgabeListe); }
};

// ---- Triangle ----

TEST_F(R3FigurTest, DreieckBericht)
{
    waehle(B::berechneDreieckR3);
    eingeben(true, {"0;0;0", "4;0;0", "1;3;0"});
    klick("BitBtnR3Berechne");
    // The text after << is evaluated only when the assertion fails, that is, when the list has an
    // entry. This is why front() may stand here although the list is normally empty.
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    // a = |BC| = sqrt 18, b = sqrt 10, c = 4; alpha = arccos(1/sqrt 10);
    // circumcentre (2;1), incentre (a*A + b*B + c*C)/(a + b + c), area 6;
    // each bisector meets the opposite side in the ratio of the adjacent
    // sides.
    const std::vector<std::string> erwartet{
        "",
        "Ergebnisse für das Dreieck mit A=(0; 0; 0), B=(4; 0; 0), C=(1; 3; 0)",
        "Alle Zahlangaben auf 2 Nachkommastellen gerundet",
        "",
        "1. Seitenlängen",
        "Länge der Seite a:\t\t4,24",
        "Länge der Seite b:\t\t3,16",
        "Länge der Seite c:\t\t4",
        "",
        "2. Innenwinkel",
        "Winkel bei A:\t\t71,57°",
        "Winkel bei B:\t\t45°",
        "Winkel bei C:\t\t63,43°",
        "",
        "3. Kreise",
        "Umkreismittelpunkt:\t\t(2;1;0)",
        "Umkreisradius:\t\t2,24",
        "Inkreismittelpunkt:\t\t(1,46;1,05;0)",
        "Inkreisradius:\t\t1,05",
        "",
        "4. Weitere besondere Punkte",
        "Schwerpunkt:\t\t(1,67;1;0)",
        "Höhenschnittpunkt:\t\t(1;1;0)",
        "",
        "5. Maße",
        "Flächeninhalt:\t\t6",
        "Umfang:\t\t\t11,40",
        "",
        "6. Länge der Linien (Strecken) des Dreiecks",
        "Höhe durch A:\t\t2,83",
        "Höhe durch B:\t\t3,79",
        "Höhe durch C:\t\t3",
        "",
        "Seitenhalbierende durch A:\t2,92",
        "Seitenhalbierende durch B:\t3,81",
        "Seitenhalbierende durch C:\t3,16",
        "",
        "Winkelhalbierende durch A\t2,87",
        "Winkelhalbierende durch B\t3,80",
        "Winkelhalbierende durch C\t3,08",
        "",
        "7. Gleichung der Linien des Dreiecks",
        "Seite durch A und B:\t\t(x;y;z)=(0; 0; 0)+r*(4; 0; 0)",
        "Seite durch A und C:\t\t(x;y;z)=(0; 0; 0)+r*(1; 3; 0)",
        "Seite durch B und C:\t\t(x;y;z)=(4; 0; 0)+r*(-3; 3; 0)",
        "",
    };
    const std::vector<std::string> memo = werte();
    // The 15 lines are the four groups of three lines plus the three blank lines between them (12
    // + 3). The assertion has to end the test on a shorter memo, because the iterator range in the
    // next check would otherwise run past the end.
    ASSERT_GE(memo.size(), erwartet.size() + 15);
    // The leading part of the memo is compared line by line and without gaps, so an additional or
    // missing blank line in sections 1 to 6 fails as well.
    EXPECT_THAT(std::vector<std::string>(memo.begin(), memo.begin() + static_cast<long>(erwartet.size())),
                ElementsAreArray(erwartet));
    // The line groups of section 7: altitudes, medians, bisectors,
    // perpendicular bisectors, each after an empty line.
    const char* gruppen[4][3] = {
        {"Höhe mit Eckpunkt A:\t\t", "Höhe mit Eckpunkt B:\t\t", "Höhe mit Eckpunkt C:\t\t"},
        {"Seitenhalbierende mit Eckpunkt A:\t", "Seitenhalbierende mit Eckpunkt B:\t", "Seitenhalbierende mit Eckpunkt C:\t"},
        {"Winkelhalbierende mit Eckpunkt A:\t", "Winkelhalbierende mit Eckpunkt B:\t", "Winkelhalbierende mit Eckpunkt C:\t"},
        {"Mittelsenkrechte der Seite a:\t\t", "Mittelsenkrechte der Seite b:\t\t", "Mittelsenkrechte der Seite c:\t\t"}};
    // z is the next memo line not yet checked. It starts right behind the exact part and moves on
    // with each line read, so at the end it is the number of lines accounted for.
    std::size_t z = erwartet.size();
    for (int g = 0; g < 4; ++g) {
        // The exact part already ends with the blank line in front of the altitudes, so a
        // separator is expected only from the second group on.
        if (g > 0) {
            EXPECT_EQ(memo.at(z++), "") << g;
        }
        for (const char* kopf : gruppen[g])
            EXPECT_THAT(memo.at(z++), ::testing::StartsWith(std::string(kopf) + "(x;y;z)=("));
    }
    // With all lines counted, this shows that nothing follows the perpendicular bisectors.
    EXPECT_EQ(memo.size(), z);
    // Behind the exact part come the three altitudes at offsets 0 to 2 and a blank line at 3, so
    // offset 4 is the median through A. It points from A to the midpoint of BC, ((4+1)/2; (0+3)/2;
    // 0) = (2,50; 1,50; 0).
    EXPECT_EQ(memo.at(erwartet.size() + 4), "Seitenhalbierende mit Eckpunkt A:\t(x;y;z)=(0; 0; 0)+r*(2,50; 1,50; 0)");
    EXPECT_TRUE(tab->methoden().zeichnenMoeglich);

    // The steps: the kept texts of the side a and of the circles, the
    // removed ones of the other sides and of sections 6 and 7.
    klick("BitBtnR3Loesungsweg");
    const std::vector<std::string> s = schritte();
    // Only selected lines are listed; others may stand between them. The blank entries matter too,
    // since each one needs a blank line of its own between its neighbours.
    EXPECT_TRUE(inFolge(s, {"", "Erläuterung des Lösungsweges:", "1. Seitenlängen", "Länge der Seite a=BC:",
                            "Gerundete Länge der Seite a: 4,24", "Die anderen Seiten berechnen sich analog", "",
                            "2. Innenwinkel", "Berechnung des Winkel alpha:",
                            "s = AB*AC (Skalarprodukt); alpha = arccos(s/(c*b))=71,57°",
                            "Die anderen Winkel berechnen sich analog", "", "3. Kreise",
                            "Berechnung des Umkreises (Kreis durch die Eckpunkte des Dreiecks):", "",
                            "Berechnung des Inkreises:", "Winkelhalbierende des Winkels alpha:",
                            "Schwerpunkt S(1,67;1;0)", "", "Berechnung des Höhenschnittpunktes:", "", "5. Maße",
                            "", "6. Länge der Linien (Strecken) des Dreiecks", "",
                            "7. Gleichung der Linien des Dreiecks"}));
    // Sections 6 and 7 keep none of the engine's text.
    const auto sechs = std::find(s.begin(), s.end(), "6. Länge der Linien (Strecken) des Dreiecks");
    // Without the heading the range built next would be empty, and the failure would list all
    // texts as missing instead of naming the cause.
    ASSERT_NE(sechs, s.end());
    // The tail is compared completely, from the heading of section 6 to the end of the memo, so a
    // calculation line left between these sentences would be noticed. The ordered search above
    // would not see it.
    EXPECT_THAT(std::vector<std::string>(sechs, s.end()),
                ElementsAre("6. Länge der Linien (Strecken) des Dreiecks", "Berechnung der Höhe h auf die Seite a:",
                            "Es wird die Gerade BC durch die Punkte B und C bestimmt. h ist der Abstand des Punktes A "
                            "von der Geraden BC.",
                            "Um diesen Abstand zu bestimmen, wird eine Gerade g bestimmt, die durch A verläuft und "
                            "senkrecht auf BC steht.",
                            "h ist dann der Abstand zwischen A und dem Schnittpunkt der beiden Geraden g und BC.", "",
                            "Die Länge einer Seitenhalbierenden ist gleich dem Abstand zwischen einem Eckpunkt und dem "
                            "Mittelpunkt der gegenüberliegenden Seite. Die erforderlichen Schritte wurden bereits "
                            "beschrieben.",
                            "",
                            "Die Länge einer Winkelhalbierendenstrecke ist gleich dem Abstand eines Eckpunktes vom "
                            "Schnittpunkt der zugehörigen Winkelhalbierenden mit der gegenüberliegenden Seite. Die "
                            "erforderlichen Schritte wurden bereits beschrieben.",
                            "", "7. Gleichung der Linien des Dreiecks",
                            "Die Verfahren zur Bestimmung von Seiten, Winkelhalbierenden, Mittelsenkrechten, "
                            "Höhenlinien und Seitenhalbierenden wurden bereits weiter oben erläutert."));
}

// The twelve lines in the scene: bisectors through the incentre, medians
// through the centroid, perpendicular bisectors through the midpoints and
// square to the side, altitudes through the vertex and square to the
// opposite side.
TEST_F(R3FigurTest, DreieckLinienInDerSzene)
{
    waehle(B::berechneDreieckR3);
    // In this mode the first triple is A and the other two are added to it: B = (1;0;2) + (3;0;0)
    // = (4;0;2) and C = (1;0;2) + (0;3;1) = (1;3;3). The triangle is tilted against the coordinate
    // planes, so the z parts of the lines are checked as well.
    eingeben(false, {"1;0;2", "3;0;0", "0;3;1"});
    klick("BitBtnR3Berechne");
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    EXPECT_EQ(werte().at(0), "B ergibt sich als Summe von Ortsvektor A und Spannvektor 1: B=(4; 0; 2)");
    EXPECT_EQ(werte().at(2), "Ergebnisse für das Dreieck mit A=(1; 0; 2), B=(4; 0; 2), C=(1; 3; 3)");
    T3DGeometrie& s = szene();
    TEuklidGeoR3& geo = tab->geo();
    const TVektorR3 ecke[3] = {{1, 0, 2}, {4, 0, 2}, {1, 3, 3}};
    const auto minus = [&](const TVektorR3& p, const TVektorR3& q) { return geo.vektorDifferenz(p, q); };
    const auto mitte = [&](int i, int j) { return geo.erzeugeMitte(ecke[i], ecke[j]); };
    // p lies on line k.
    const auto auf = [&](int k, const TVektorR3& p) {
        const TGeradeR3& g = slot(s.farbGeradenR3Feld, k).gerade;
        // The cross product of the direction with the vector from the support point to p vanishes
        // exactly when both are parallel, that is, when p is on the line. Its length is the
        // distance of p times the length of the direction, so the bound is not a pure distance.
        return geo.betrag(geo.vektorProdukt(g.richtungsVektor, minus(p, g.ortsVektor))) < 1e-12L;
    };
    const auto senkrecht = [&](int k, const TVektorR3& u) {
        // Square means a dot product of zero. Neither vector is normalised, so the bound applies
        // to the product and not to the angle; with sides of about 3 units this makes little
        // difference.
        return std::fabs(geo.skalarProdukt(slot(s.farbGeradenR3Feld, k).gerade.richtungsVektor, u)) < 1e-12L;
    };
    // The second circle record holds the incircle and the first the circumcircle. In the vector
    // field, slot 6 is the centroid and slot 7 the point where the altitudes meet.
    const TVektorR3 inkreis = s.kreis2DatenR3.kr.mittelpunkt;
    const TVektorR3& schwer = slot(s.vektorR3Feld, 6);
    // i is a vertex, j and k are the two others in cyclic order, so the side opposite i runs from
    // j to k. For i = 1 this gives j = 2 and k = 0, the side CA. The line slots come in blocks of
    // three: 1 to 3 bisectors, 4 to 6 medians, 7 to 9 perpendicular bisectors, 10 to 12 altitudes.
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        EXPECT_TRUE(auf(1 + i, ecke[i]) && auf(1 + i, inkreis)) << "Winkelhalbierende " << i;
        // Two points would fix the line; the third shows that the stored centroid and the median
        // belong together.
        EXPECT_TRUE(auf(4 + i, ecke[i]) && auf(4 + i, schwer) && auf(4 + i, mitte(j, k))) << "Seitenhalbierende " << i;
        EXPECT_TRUE(auf(7 + i, mitte(j, k)) && senkrecht(7 + i, minus(ecke[k], ecke[j]))) << "Mittelsenkrechte " << i;
        // The perpendicular bisectors have to meet in the circumcentre, which ties these lines to
        // the separately stored circle.
        EXPECT_TRUE(auf(7 + i, s.kreis1DatenR3.kr.mittelpunkt)) << "Mittelsenkrechte " << i;
        EXPECT_TRUE(auf(10 + i, ecke[i]) && senkrecht(10 + i, minus(ecke[k], ecke[j]))) << "Höhe " << i;
        EXPECT_TRUE(auf(10 + i, slot(s.vektorR3Feld, 7))) << "Höhe " << i;
    }
    // The centroid is the mean of the vertices: x = (1+4+1)/3 = 2 and z = (2+2+3)/3 = 7/3. The
    // casts are there because EXPECT_NEAR compares doubles.
    EXPECT_NEAR(static_cast<double>(schwer.x), 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(schwer.z), 7.0 / 3, 1e-15);
}

TEST_F(R3FigurTest, NichtsAngekreuztZeigtNurDasDreieck)
{
    waehle(B::berechneDreieckR3);
    // The result below depends on the boxes, so their initial state is checked first: none of them
    // may be ticked before the user acts.
    for (QCheckBox* c : finde<QGroupBox>("GroupBoxR3DreieckAuswahl")->findChildren<QCheckBox*>())
        EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    eingeben(true, {"0;0;0", "4;0;0", "1;3;0"});
    // The draw button is pressed without the calculate button before it, so it has to read the
    // input and compute the figure by itself.
    klick("BitBtnR3Zeichne");
    // Exactly one command: circles, lines and special points stay out of the list as long as their
    // boxes are not ticked.
    EXPECT_THAT(befehle(), ElementsAre(Pair(Z::zeichneR3PolygonMitBezeichnung, 1)));
}

TEST_F(R3FigurTest, DreieckMitAllemAngekreuzt)
{
    waehle(B::berechneDreieckR3);
    // Object name and visible label of each box. The order in this table has no influence on the
    // drawing; the commands are expected in an order of their own, with the two points after the
    // lines although their boxes stand before them.
    const std::vector<std::pair<const char*, const char*>> kaesten{
        {"CheckBoxR3Umkreis", "Umkreis"},
        {"CheckBoxR3Inkreis", "Inkreis"},
        {"CheckBoxR3Schwerpunkt", "Schwerpunkt"},
        {"CheckBoxR3HoehenSchnittpunkt", "Höhenschnittpunkt"},
        {"CheckBoxR3Mittelsenkrechte", "Mittelsenkrechte"},
        {"CheckBoxR3Seitenhalbierende", "Seitenhalbierende"},
        {"CheckBoxR3Winkelhalbierende", "Winkelhalbierende"},
        {"CheckBoxR3Hoehenlinien", "Höhenlinien"}};
    for (const auto& [name, text] : kaesten) {
        QCheckBox* c = finde<QCheckBox>(name);
        EXPECT_EQ(c->text().toStdString(), text);
        EXPECT_EQ(c->parent(), finde<QGroupBox>("GroupBoxR3DreieckAuswahl"));
        c->setChecked(true);
    }
    EXPECT_EQ(finde<QGroupBox>("GroupBoxR3DreieckAuswahl")->title().toStdString(), "Zeichnen Auswahl");
    eingeben(true, {"0;0;0", "4;0;0", "1;3;0"});
    klick("BitBtnR3Zeichne");
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    // The labelled polygon comes first and does not depend on a box. It is followed by
    // circumcircle and incircle, then by the twelve lines in slot order.
    std::vector<std::pair<Z, int>> erwartet{{Z::zeichneR3PolygonMitBezeichnung, 1}, {Z::zeichneR3Kreis1, 0},
                                            {Z::zeichneR3Kreis2, 0}};
    for (int k = 1; k <= 12; ++k)
        erwartet.emplace_back(Z::zeichneR3Gerade, k);
    // The point numbers equal the slots of the same points in the vector field: 6 is the centroid,
    // 7 the orthocentre.
    erwartet.emplace_back(Z::zeichneR3Punkt, 6);
    erwartet.emplace_back(Z::zeichneR3Punkt, 7);
    EXPECT_THAT(befehle(), ElementsAreArray(erwartet));
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(fenster->EditMeldung->text().isEmpty());

    T3DGeometrie& s = szene();
    EXPECT_EQ(s.kreis1DatenR3.farbe, r3Tab::kreisGruen);
    EXPECT_EQ(s.kreis2DatenR3.farbe, clAqua);
    // One colour for each block of three lines, shared with the object those lines lead to:
    // bisectors like the incircle, medians like the centroid, perpendicular bisectors like the
    // circumcircle, altitudes like the orthocentre.
    const TColor linienFarbe[4] = {clAqua, clTeal, r3Tab::kreisGruen, clFuchsia};
    for (int k = 1; k <= 12; ++k) {
        // (k - 1) / 3 is an integer division that maps the slots to the blocks: 1 to 3 give 0, 4
        // to 6 give 1, 7 to 9 give 2 and 10 to 12 give 3. The name stays empty so that twelve
        // lines do not put labels over the figure.
        EXPECT_EQ(slot(s.farbGeradenR3Feld, k).farbe, linienFarbe[(k - 1) / 3]) << k;
        EXPECT_EQ(slot(s.farbGeradenR3Feld, k).name, "") << k;
    }
    EXPECT_EQ(slot(s.farbPunkteR3Feld, 6).farbe, clTeal);
    EXPECT_EQ(slot(s.farbPunkteR3Feld, 7).farbe, clFuchsia);
    EXPECT_EQ(slot(s.farbPunkteR3Feld, 6).punktname, "");
    EXPECT_EQ(slot(s.farbPunkteR3Feld, 7).punktname, "");
    // The altitude through C = (1;3) is x = 1, because AB lies on the x axis. The one through A is
    // square to BC = (-3;3) and so is y = x. They meet in (1;1).
    EXPECT_EQ(tab->geo().vektorToStr(slot(s.farbPunkteR3Feld, 7).v, 2), "(1; 1; 0)");

    // The labelled triangle, closed by A.
    TFarbPolygonR3& p = slot(s.polygonR3Feld, 1);
    EXPECT_EQ(p.farbe, clLime);
    std::vector<std::string> liste;
    // The list belongs to the scene, and the loop moves the list's own cursor through reset and
    // advance. It must not run inside another walk over the same list.
    TListe& l = *p.punkte;
    for (l.reset(); !l.endpos(); l.advance()) {
        // The list mixes element types, a vector followed by the letter of its corner, so the type
        // of each element is found by dynamic_cast. An element of another type would be passed
        // over and show up only through the wrong total in the comparison.
        if (const auto* v = dynamic_cast<const TVektorR3Class*>(l.getElem()))
            liste.push_back(tab->geo().vektorToStr(v->vektorR3));
        else if (const auto* t = dynamic_cast<const TString*>(l.getElem()))
            liste.push_back(t->getValue());
    }
    // Four pairs for three corners: A stands at the start and again at the end, which closes the
    // outline.
    EXPECT_THAT(liste, ElementsAre("(0; 0; 0)", "A", "(4; 0; 0)", "B", "(1; 3; 0)", "C", "(0; 0; 0)", "A"));
}

// Points on one line, or an unreadable cell: the message; the labelled
// polygon stays drawable only when the points were read.
TEST_F(R3FigurTest, KeinDreieckUndLesefehler)
{
    // One bad input, the single message it has to cause, and in zeichnen whether the polygon can
    // still be drawn. The last field also decides whether the window is expected to open.
    struct TZeile {
        B aufgabe;
        bool punkte;
        std::array<const char*, 3> eingabe;
        const char* meldung;
        bool zeichnen;
    };
    // Collinear points can still be drawn as a flat polygon. A kite with A = C cannot, because D
    // is the mirror image of B in the line AC, and two equal points fix no line. Equal spanning
    // vectors lead to the same case, as A and C are then both B plus the same vector.
    const TZeile zeilen[] = {
        {B::berechneDreieckR3, true, {"0;0;0", "1;1;1", "2;2;2"}, "3 Eckpunkte liegen auf einer Geraden bzw. Eckpunkte sind identisch", true},
        {B::berechneDreieckR3, true, {"0;0;0", "1;;1", "2;2;3"}, "Ungültige Eingabe beim Punkt B", false},
        {B::berechneParallelogrammR3, true, {"0;0;0", "1;0;0", "3;0;0"}, "3 Eckpunkte liegen auf einer Geraden bzw. Eckpunkte sind identisch", true},
        {B::berechneDrachenR3, true, {"1;2;3", "0;4;0", "1;2;3"}, "Die Angaben legen keinen Drachen fest, da A und C nicht verschieden sind.", false},
        {B::berechneDrachenR3, false, {"1;2;3", "1;0;0", "1;0;0"}, "Die Angaben legen keinen Drachen fest, da die Spannvektoren nicht verschieden sind.", false},
        {B::berechneDrachenR3, true, {"0;0;0", "1;0;0", "3;0;0"}, "3 Eckpunkte liegen auf einer Geraden bzw. Eckpunkte sind identisch", true},
    };
    for (const TZeile& z : zeilen) {
        SCOPED_TRACE(z.meldung);
        // The messages collect in a list, and each row expects exactly one, so those of the row
        // before have to be removed first.
        dienste.meldungen.clear();
        waehle(z.aufgabe);
        eingeben(z.punkte, z.eingabe);
        klick("BitBtnR3Zeichne");
        EXPECT_THAT(dienste.meldungen, ElementsAre(z.meldung));
        EXPECT_EQ(tab->methoden().zeichnenMoeglich, z.zeichnen);
        // A rejected input must leave no report in the memo; the rounding line stands for the
        // heading that every accepted figure gets in these tests.
        EXPECT_FALSE(inFolge(werte(), {"Alle Zahlangaben auf 2 Nachkommastellen gerundet"}));
        EXPECT_EQ(fenster->isVisible(), z.zeichnen);
        if (z.zeichnen) {
            EXPECT_THAT(befehle(), ElementsAre(Pair(Z::zeichneR3PolygonMitBezeichnung, 1)));
        }
        // The window is closed after each row so that the visibility check of the next row depends
        // on that row alone. Otherwise a window left open by a drawable case would make a
        // following undrawable one fail.
        fenster->hide();
    }
}

// ---- Parallelograms ----

TEST_F(R3FigurTest, QuadratAlsParallelogramm)
{
    // The fourth corner is not entered: D = A + (C - B) = (0;0;0) + (0;2;0) = (0;2;0). As both
    // sides are 2 and all angles are 90°, the figure has both circles, so this one input reaches
    // every section of the report.
    waehle(B::berechneParallelogrammR3);
    eingeben(true, {"0;0;0", "2;0;0", "2;2;0"});
    klick("BitBtnR3Berechne");
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    // The whole memo is compared, from the sentence about D to the last mid-parallel, so the order
    // of the sections and the blank lines between them are fixed here. Both circles have the
    // centre (1;1;0); the radii are half the diagonal, sqrt 8 / 2 = 1,41, and half the side, 1.
    EXPECT_THAT(werte(), ElementsAre(
        "D ergibt sich als Summe von Ortsvektor A und Vektor BC. D=(0; 2; 0)",
        "",
        "Ergebnisse für das Parallelogramm mit A=(0; 0; 0), B=(2; 0; 0), C=(2; 2; 0), D=(0; 2; 0)",
        "Alle Zahlangaben auf 2 Nachkommastellen gerundet",
        "",
        "1. Seiten- und Diagonallängen",
        "Länge der Seiten a und c:\t2",
        "Länge der Seite b und d:\t2",
        "Länge der Diagonale AC:\t2,83",
        "Länge der Diagonale BD:\t2,83",
        "",
        "2. Innenwinkel",
        "Winkel bei A:\t\t90°",
        "Winkel bei B:\t\t90°",
        "Winkel bei C:\t\t90°",
        "Winkel bei D:\t\t90°",
        "",
        "3. Höhen",
        "Höhe auf die Seite a:\t2",
        "Höhe auf die Seite b:\t2",
        "",
        "Das Parallelogramm ist ein Quadrat - es existieren In- und Umkreis",
        "",
        "4. Kreis/e",
        "Umkreismittelpunkt:\t\t(1;1;0)",
        "Umkreisradius:\t\t1,41",
        "Inkreismittelpunkt:\t\t(1;1;0)",
        "Inkreisradius:\t\t1",
        "",
        "5. Maße",
        "Flächeninhalt:\t\t4",
        "Umfang:\t\t\t8",
        "",
        "6. Gleichung der Linien des Parallelogramms",
        "Seite durch A und B:\t\t(x;y;z)=(0; 0; 0)+r*(2; 0; 0)",
        "Seite durch B und C:\t\t(x;y;z)=(2; 0; 0)+r*(0; 2; 0)",
        "Seite durch C und D:\t\t(x;y;z)=(2; 2; 0)+r*(-2; 0; 0)",
        "Seite durch A und D:\t\t(x;y;z)=(0; 0; 0)+r*(0; 2; 0)",
        "",
        "Diagonale durch A und C:\t(x;y;z)=(0; 0; 0)+r*(2; 2; 0)",
        "Diagonale durch B und D:\t(x;y;z)=(2; 0; 0)+r*(-2; 2; 0)",
        "",
        "Mittelparallele zu a und c:\t(x;y;z)=(1; 0; 0)+r*(0; 2; 0)",
        "Mittelparallele zu d und b:\t(x;y;z)=(2; 1; 0)+r*(2; 0; 0)"));
    // The computed corner D is also kept unrounded in slot 4 of the scene's vector field, behind
    // A, B and C.
    EXPECT_EQ(slot(szene().vektorR3Feld, 4), (TVektorR3{0, 2, 0}));

    klick("BitBtnR3Loesungsweg");
    EXPECT_TRUE(inFolge(schritte(), {
        "Erläuterung des Lösungsweges:", "1. Seiten- und Diagonallängen", "Länge der Seiten a=AB und c=CD:",
        "Gerundete Länge der Seiten a und c: 2",
        "Die Seitenlängen b und d sowie die Diagonallängen AC und BD berechnen sich analog.", "", "2. Innenwinkel",
        "Berechnung des Winkel alpha:", "s = AB*AD (Skalarprodukt); alpha = arccos(s/(a*d))=90°",
        "Im Parallelogramm gilt beta=180°-alpha (Nebenwinkel) und gamma=alpha.", "", "3. Höhen",
        "Die zur Seite a gehörende Höhe ha ist der Abstand des Punkts D von der Seite a bzw. von der Geraden AB: ha=2",
        "Die zur Seite b gehörende Höhe hb ist der Abstand des Punkts D von der Seite b bzw. von der Geraden BC: hb=2",
        "Da alle Seiten gleich lang sind und alle Winkel 90° betragen, liegt ein Quadrat vor.",
        "Es existieren also Inkreis und Umkreis.", "", "4. Kreis/e", "Berechnung des Umkreises:",
        "Der Umkreismittelpunkt ist der Mittelpunkt der Diagonalen: (1;1;0)",
        "Der Radius des Umkreises ist die halbe Diagonallänge: 1,41", "", "Berechnung des Inkreises:",
        "Der Mittelpunkt des Inkreises ist der Mittelpunkt der Diagonalen: (1;1;0)",
        "Der Radius des Inkreises ist der Abstand seines Mittelpunktes von den Seiten des Vierecks: 1", "", "5. Maße",
        "Der Flächeninhalt 4 berechnet sich als Produkt aus einer Seitenlänge mit der Länge der zugehörigen Höhe - z.B. "
        "a*ha (s.o.).",
        "Der Umfang 8 ist die Summe aller Seitenlängen (s.o.)", "", "6. Gleichung der Linien des Parallelogramms",
        "Die Seitenlinien sind die Geraden AB,BC,CD und AD.", "Die Diagonallinien sind die Geraden AC und BD.",
        "Die Mittelparallelen verlaufen durch die Mittelpunkte der Strecken a und c bzw. der Strecken b und d.",
        "Der Mittelpunkt M(x;y) einer Strecke PQ mit P(x1;y1) und Q(x2;y2) berechnet sich wie folgt:",
        "x=(x1+x2)/2 und y=(y1+y2)/2"}));
}

// The kinds and their circles, each run after the one before on the same
// tab, so that no flag or circle of an earlier run survives.
TEST_F(R3FigurTest, ArtenDerParallelogramme)
{
    // One figure with selected report lines in their order and the flags it must leave. The lines
    // need not be complete; what must be absent is checked through the flags and through the count
    // of the circle lines.
    struct TZeile {
        const char* name;
        bool punkte;
        std::array<const char*, 3> eingabe;
        std::vector<std::string> zeilen;
        TFlaggen flaggen;
    };
    // The values follow from the sides. For the rhombus AB = (5;0) and BC = (3;4) both have length
    // 5, the angle at A is arccos(3/5) = 53,13°, the area is 5*4 = 20 and the inradius half the
    // height, 2. For the last figure the area 8 divided by b = sqrt 5 gives the height 3,58.
    const TZeile zeilen[] = {
        {"Rechteck", true, {"0;0;0", "3;0;0", "3;0;4"},
         {"D ergibt sich als Summe von Ortsvektor A und Vektor BC. D=(0; 0; 4)", "Länge der Seiten a und c:\t3",
          "Länge der Seite b und d:\t4", "Länge der Diagonale AC:\t5", "Winkel bei A:\t\t90°", "Höhe auf die Seite a:\t4",
          "Höhe auf die Seite b:\t3", "Das Parallelogramm ist ein Rechteck - es existiert ein Umkreis", "4. Kreis/e",
          "Umkreismittelpunkt:\t\t(1,50;0;2)", "Umkreisradius:\t\t2,50", "Flächeninhalt:\t\t12", "Umfang:\t\t\t14"},
         {true, true, false, true}},
        {"Raute", true, {"0;0;0", "5;0;0", "8;4;0"},
         {"D ergibt sich als Summe von Ortsvektor A und Vektor BC. D=(3; 4; 0)", "Länge der Seiten a und c:\t5",
          "Länge der Seite b und d:\t5", "Länge der Diagonale AC:\t8,94", "Länge der Diagonale BD:\t4,47",
          "Winkel bei A:\t\t53,13°", "Winkel bei B:\t\t126,87°", "Winkel bei C:\t\t53,13°", "Winkel bei D:\t\t126,87°",
          "Höhe auf die Seite a:\t4", "Höhe auf die Seite b:\t4",
          "Das Parallelogramm ist eine Raute - es existiert ein Inkreis", "4. Kreis/e", "Inkreismittelpunkt:\t\t(4;2;0)",
          "Inkreisradius:\t\t2", "Flächeninhalt:\t\t20", "Umfang:\t\t\t20"},
         {true, false, true, true}},
        {"Parallelogramm aus Vektoren", false, {"0;0;0", "4;0;0", "1;2;0"},
         {"B ergibt sich als Summe von Ortsvektor A und Spannvektor 1: B=(4; 0; 0)",
          "C ergibt sich als Summe von Ortsvektor B und Spannvektor 2: C=(5; 2; 0)",
          "D ergibt sich als Summe von Ortsvektor A und Spannvektor 2: D=(1; 2; 0)", "",
          "Ergebnisse für das Parallelogramm mit A=(0; 0; 0), B=(4; 0; 0), C=(5; 2; 0), D=(1; 2; 0)",
          "Länge der Seiten a und c:\t4", "Länge der Seite b und d:\t2,24", "Länge der Diagonale AC:\t5,39",
          "Länge der Diagonale BD:\t3,61", "Winkel bei A:\t\t63,43°", "Winkel bei B:\t\t116,57°",
          "Höhe auf die Seite a:\t2", "Höhe auf die Seite b:\t3,58", "", "4. Kreis/e - entfällt", "", "5. Maße",
          "Flächeninhalt:\t\t8", "Umfang:\t\t\t12,47", "Mittelparallele zu a und c:\t(x;y;z)=(2; 0; 0)+r*(1; 2; 0)",
          "Mittelparallele zu d und b:\t(x;y;z)=(4,50; 1; 0)+r*(4; 0; 0)"},
         {true, false, false, true}},
    };
    waehle(B::berechneParallelogrammR3);
    // The square first: it leaves both circles and all flags.
    eingeben(true, {"0;0;0", "2;0;0", "2;2;0"});
    klick("BitBtnR3Berechne");
    for (const TZeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        eingeben(z.punkte, z.eingabe);
        klick("BitBtnR3Berechne");
        ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        const std::vector<std::string> memo = werte();
        EXPECT_TRUE(inFolge(memo, z.zeilen));
        const TFlaggen f = flaggen();
        EXPECT_EQ(f.diagonalen, z.flaggen.diagonalen);
        EXPECT_EQ(f.umkreis, z.flaggen.umkreis);
        EXPECT_EQ(f.inkreis, z.flaggen.inkreis);
        EXPECT_EQ(f.mittellinie, z.flaggen.mittellinie);
        // Counts the lines that begin with a text. A sentence such as "es existiert ein Umkreis"
        // is not counted, because the word does not stand at its start.
        const auto zeilenMit = [&memo](const char* anfang) {
            return std::count_if(memo.begin(), memo.end(), [anfang](const std::string& l) { return l.starts_with(anfang); });
        };
        // An existing circle has two lines, centre and radius. A count of 0 also needs the reports
        // of the earlier rows to be gone from the memo, since the square run first had lines for
        // both circles.
        EXPECT_EQ(zeilenMit("Umkreis"), z.flaggen.umkreis ? 2 : 0);
        EXPECT_EQ(zeilenMit("Inkreis"), z.flaggen.inkreis ? 2 : 0);
    }
}

// ---- Kites ----

TEST_F(R3FigurTest, Drachen)
{
    // Like the table of the parallelograms, with the expected lines of the worked steps added.
    // Report and steps are searched separately, each in its own order.
    struct TZeile {
        const char* name;
        bool punkte;
        std::array<const char*, 3> eingabe;
        std::vector<std::string> zeilen;
        std::vector<std::string> schritte;
        TFlaggen flaggen;
    };
    // These two sentences exclude each other. Each row expects one of them in the steps and the
    // absence of the other, depending on its incircle flag.
    const std::string konvex = "Es liegt ein konvexer Drachen vor - also existiert ein Inkreis";
    const std::string keinInkreis = "Da kein konvexer Drachen vorliegt, existiert kein Inkreis";
    // Each row is a different branch of the classification. In the first, BA*BC = (-1)*4 +
    // (-2)*(-2) = 0, so beta is 90° and a circumcircle over AC exists. In the first dart, CB =
    // (2;2) and CD = (2;-2) are square to each other, so the reflex angle at C is 360° - 90° =
    // 270°.
    const TZeile zeilen[] = {
        // Right angles at B and D: B lies on the circle over AC.
        {"rechtwinklig", true, {"0;0;0", "1;2;0", "5;0;0"},
         {"D ergibt sich durch Spiegelung des Punktes B an der Geraden AC. D=(1; -2; 0)", "",
          "Ergebnisse für den Drachen mit A=(0; 0; 0), B=(1; 2; 0), C=(5; 0; 0), D=(1; -2; 0)",
          "Alle Zahlangaben auf 2 Nachkommastellen gerundet", "", "1. Seiten- und Diagonallängen",
          "Länge der Seiten a und d:\t2,24", "Länge der Seite b und c:\t4,47", "Länge der Diagonale AC=e:\t5",
          "Länge der Diagonale BD=f:\t4", "", "2. Innenwinkel", "Winkel bei A:\t\t126,87°", "Winkel bei B:\t\t90°",
          "Winkel bei C:\t\t53,13°", "Winkel bei D:\t\t90°", "", "3. Höhen", "Höhe auf die Seite a:\t1,79",
          "Höhe auf die Seite b:\t3,58", "", "4. Kreis/e", "Umkreismittelpunkt:\t\t(2,50;0;0)", "Umkreisradius:\t\t2,50",
          "Inkreismittelpunkt:\t\t(1,67;0;0)", "Inkreisradius:\t\t1,49", "", "5. Maße", "Flächeninhalt:\t\t10",
          "Umfang:\t\t\t13,42", "", "6. Gleichung der Linien des Drachen",
          "Seite durch A und B:\t\t(x;y;z)=(0; 0; 0)+r*(1; 2; 0)", "", "Diagonale durch A und C:\t(x;y;z)=(0; 0; 0)+r*(5; 0; 0)",
          "Diagonale durch B und D:\t(x;y;z)=(1; 2; 0)+r*(0; -4; 0)"},
         {"D ergibt sich durch Spiegelung des Punktes B an der Geraden AC.",
          "Dazu wird eine Gerade g bestimmt, die durch B verläuft und senkrecht auf AC steht.",
          "Ist S der Schnittpunkt der Geraden g mit AC, so gilt: D=B+2*BS", "", "1. Seiten- und Diagonallängen",
          "Gerundete Länge der Seiten a und d: 2,24",
          "Die Seitenlängen b und c sowie die Diagonallängen AC und BD berechnen sich analog", "", "2. Innenwinkel",
          "Berechnung des Winkels alpha:", "s = AB*AD (Skalarprodukt); alpha = arccos(s/(a*d))=126,87°",
          "Berechnung von beta: s = BA*BC (Skalarprodukt); beta = arccos(s/(a*b))=90°", "Im Drachen gilt beta=delta.",
          "gamma=360°-alpha-beta-delta=53,13°", konvex, "Da beta=delta=90°, existiert ein Umkreis", "", "3. Höhen", "",
          "4. Kreis/e", "Berechnung des Umkreises:", "Der Umkreismittelpunkt ist Mittelpunkt der Diagonale AC: (2,50;0;0)",
          "Der Radius des Umkreises ist die halbe Länge von AC: 2,50", "", "Berechnung des Inkreises:",
          "Der Mittelpunkt des Inkreises ist der Schnittpunkt zwischen der Diagonalen AC und der Winkelhalbierenden "
          "von beta: (1,67;0;0)",
          "Der Radius des Inkreises ist der Abstand seines Mittelpunktes von den Seiten des Vierecks: 1,49", "", "5. Maße",
          "Der Flächeninhalt 10 berechnet sich als halbes Produkt der Diagonallängen: e*f/2",
          "Der Umfang 13,42 ist die Summe aller Seitenlängen (s.o.)", "", "6. Gleichung der Linien des Drachen"},
         {true, true, true, false}},
        // Side b = sqrt 11 = 3,3166: rounded like every other value.
        {"b gerundet", true, {"0;0;0", "1;1;1", "4;0;0"},
         {"Länge der Seiten a und d:\t1,73", "Länge der Seite b und c:\t3,32", "Winkel bei A:\t\t109,47°",
          "Winkel bei B:\t\t100,02°", "Winkel bei C:\t\t50,48°", "4. Kreis/e"},
         {konvex},
         {true, false, true, false}},
        // Diagonals meet beyond C: the angle at C is reflex.
        {"Pfeil, überstumpf bei C", true, {"0;0;0", "4;2;0", "2;0;0"},
         {"Winkel bei A:\t\t53,13°", "Winkel bei B:\t\t18,43°", "Winkel bei C:\t\t270°", "Winkel bei D:\t\t18,43°", "",
          "4. Kreis/e entfällt", "Flächeninhalt:\t\t4", "Umfang:\t\t\t14,60"},
         {"Es wird überprüft, ob der Drachen konvex ist",
          "S sei der Schnittpunkt der Diagonalen. Da S außerhalb des Vierecks und C auf der Strecke SA liegt, ist gamma "
          "ein überstumpfer Winkel und der Drachen ist nicht konvex.",
          "s = CB*CD (Skalarprodukt); gamma = 360°-arccos(s/(b*c))=270°",
          "Berechnung von beta: s = BA*BC (Skalarprodukt); beta = arccos(s/(a*b))=18,43°", "Im Drachen gilt beta=delta.",
          "alpha=360°-gamma-beta-delta", keinInkreis, "", "4. Kreis/e entfällt"},
         {true, false, false, false}},
        // Diagonals meet beyond A: the angle at A is reflex.
        {"Pfeil, überstumpf bei A", true, {"1;0;0", "0;2;0", "4;0;0"},
         {"Winkel bei A:\t\t233,13°", "Winkel bei B:\t\t36,87°", "Winkel bei C:\t\t53,13°", "Winkel bei D:\t\t36,87°"},
         {"S sei der Schnittpunkt der Diagonalen. Da S außerhalb des Vierecks und C nicht auf der Strecke SA liegt, ist "
          "alpha ein überstumpfer Winkel und der Drachen ist nicht konvex.",
          "s = AB*AD (Skalarprodukt); alpha = 360°-arccos(s/(a*d))=233,13°", "Berechnung von beta:",
          "s = BA*BC (Skalarprodukt); beta = arccos(s/(a*b))=36,87°", "Im Drachen gilt beta=delta.",
          "gamma=360°-alpha-beta-delta", keinInkreis},
         {true, false, false, false}},
        // A dart whose reflex angle at C is 181,15°: its angles add up
        // to within 0,04 rad of 360° when the reflex angle is taken as
        // 178,85°, yet it is no convex kite and has no incircle.
        {"Pfeil, fast gestreckt", true, {"0;0;0", "200;100;0", "199;0;0"},
         {"Winkel bei A:\t\t53,13°", "Winkel bei B:\t\t62,86°", "Winkel bei C:\t\t181,15°", "Winkel bei D:\t\t62,86°",
          "4. Kreis/e entfällt"},
         {"S sei der Schnittpunkt der Diagonalen. Da S außerhalb des Vierecks und C auf der Strecke SA liegt, ist gamma "
          "ein überstumpfer Winkel und der Drachen ist nicht konvex.",
          keinInkreis},
         {true, false, false, false}},
        // A square given as a kite by B and the spanning vectors BA, BC.
        {"Quadrat aus Vektoren", false, {"2;2;0", "-2;-2;0", "2;-2;0"},
         {"A ergibt sich als Summe von Ortsvektor B und Spannvektor 1: A=(0; 0; 0)",
          "C ergibt sich als Summe von Ortsvektor B und Spannvektor 2: C=(4; 0; 0)",
          "D ergibt sich durch Spiegelung des Punktes B an der Geraden AC. D=(2; -2; 0)", "", "Winkel bei A:\t\t90°", "",
          "Der Drachen ist ein Quadrat - es existieren In- und Umkreis", "", "4. Kreis/e",
          "Umkreismittelpunkt:\t\t(2;0;0)", "Inkreismittelpunkt:\t\t(2;0;0)", "Inkreisradius:\t\t1,41",
          "Mittelparallele zu a und c:\t(x;y;z)=(1; 1; 0)+r*(2; -2; 0)"},
         {konvex, "Da beta=delta=90°, existiert ein Umkreis", "",
          "Da alle Seiten gleich lang sind und alle Winkel 90° betragen, liegt ein Quadrat vor.",
          "Es existieren also Inkreis und Umkreis.", "", "4. Kreis/e"},
         {true, true, true, true}},
    };
    waehle(B::berechneDrachenR3);
    for (const TZeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        eingeben(z.punkte, z.eingabe);
        // Only the button for the worked steps is pressed, yet the report is checked as well, so
        // this button has to calculate the figure and fill both memos.
        klick("BitBtnR3Loesungsweg");
        ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        EXPECT_TRUE(inFolge(werte(), z.zeilen));
        EXPECT_TRUE(inFolge(schritte(), z.schritte));
        // The ordered search only shows that the expected sentence is there. These two checks
        // compare both sentences with the flag, so a text left over from the row before, or both
        // sentences at once, would fail.
        EXPECT_EQ(enthaelt(schritte(), konvex), z.flaggen.inkreis);
        EXPECT_EQ(enthaelt(schritte(), keinInkreis), !z.flaggen.inkreis);
        const TFlaggen f = flaggen();
        EXPECT_EQ(f.diagonalen, z.flaggen.diagonalen);
        EXPECT_EQ(f.umkreis, z.flaggen.umkreis);
        EXPECT_EQ(f.inkreis, z.flaggen.inkreis);
        // Among the kites only the square has mid-parallels; for the others the flag has to be
        // false again after the run before.
        EXPECT_EQ(f.mittellinie, z.flaggen.mittellinie);
    }
}

// ---- Quadrilateral drawings ----

// Every box ticked: what each quadrilateral has, no more.
TEST_F(R3FigurTest, ViereckMitAllemAngekreuzt)
{
    // A quadrilateral given by points and the complete list of commands expected for it while all
    // boxes stay ticked.
    struct TZeile {
        const char* name;
        B aufgabe;
        std::array<const char*, 3> punkte;
        std::vector<std::pair<Z, int>> befehle;
    };
    using P = std::pair<Z, int>;
    // The labelled outline does not depend on a box, so each row begins with it. In the line
    // commands, 1 and 2 are the diagonals and 3 and 4 the mid-parallels, which is why the two
    // kites end at 2.
    const P polygon{Z::zeichneR3PolygonMitBezeichnung, 1};
    const TZeile zeilen[] = {
        {"Quadrat", B::berechneParallelogrammR3, {"0;0;0", "2;0;0", "2;2;0"},
         {polygon, P{Z::zeichneR3Kreis1, 0}, P{Z::zeichneR3Kreis2, 0}, P{Z::zeichneR3Gerade, 1}, P{Z::zeichneR3Gerade, 2},
          P{Z::zeichneR3Gerade, 3}, P{Z::zeichneR3Gerade, 4}}},
        {"Parallelogramm", B::berechneParallelogrammR3, {"0;0;0", "4;0;0", "5;2;0"},
         {polygon, P{Z::zeichneR3Gerade, 1}, P{Z::zeichneR3Gerade, 2}, P{Z::zeichneR3Gerade, 3}, P{Z::zeichneR3Gerade, 4}}},
        {"rechtwinkliger Drachen", B::berechneDrachenR3, {"0;0;0", "1;2;0", "5;0;0"},
         {polygon, P{Z::zeichneR3Kreis1, 0}, P{Z::zeichneR3Kreis2, 0}, P{Z::zeichneR3Gerade, 1}, P{Z::zeichneR3Gerade, 2}}},
        {"Pfeil", B::berechneDrachenR3, {"0;0;0", "4;2;0", "2;0;0"}, {polygon, P{Z::zeichneR3Gerade, 1}, P{Z::zeichneR3Gerade, 2}}},
    };
    const std::pair<const char*, const char*> kaesten[] = {{"CheckBoxR3ViereckUmkreis", "Umkreis, falls vorhanden"},
                                                          {"CheckBoxR3ViereckInkreis", "Inkreis, falls vorhanden"},
                                                          {"CheckBoxR3ViereckDiagonalen", "Diagonalen"},
                                                          {"CheckBoxR3ViereckMittelparallelen", "Mittelparallelen"}};
    for (const auto& [name, text] : kaesten) {
        // The boxes must start unticked; the labels of the two circle boxes already say that a
        // tick has no effect where the circle does not exist.
        EXPECT_FALSE(finde<QCheckBox>(name)->isChecked()) << name;
        EXPECT_EQ(finde<QCheckBox>(name)->text().toStdString(), text);
    }
    // Ticked once before the loop: parallelograms and kites use the same group, and changing the
    // task must not clear the ticks.
    alleAnkreuzen("GroupBoxR3ViereckAuswahl");
    for (const TZeile& z : zeilen) {
        SCOPED_TRACE(z.name);
        waehle(z.aufgabe);
        eingeben(true, z.punkte);
        klick("BitBtnR3Zeichne");
        ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
        EXPECT_THAT(befehle(), ElementsAreArray(z.befehle));
        T3DGeometrie& s = szene();
        EXPECT_EQ(slot(s.farbGeradenR3Feld, 1).farbe, clTeal);
        EXPECT_EQ(slot(s.farbGeradenR3Feld, 2).farbe, clTeal);
        // Colours of the circles are compared only where the row expects them to be drawn. Testing
        // for the first circle is enough, as the rows that have it also have the second.
        if (std::find(z.befehle.begin(), z.befehle.end(), P{Z::zeichneR3Kreis1, 0}) != z.befehle.end()) {
            EXPECT_EQ(s.kreis1DatenR3.farbe, r3Tab::kreisGruen);
            EXPECT_EQ(s.kreis2DatenR3.farbe, clAqua);
        }
        if (z.aufgabe == B::berechneParallelogrammR3) {
            // The mid-parallels share a colour of their own, so they can be told from the
            // diagonals in slots 1 and 2. Kites are left out because the rows used here have no
            // mid-parallels.
            EXPECT_EQ(slot(s.farbGeradenR3Feld, 3).farbe, clFuchsia);
            EXPECT_EQ(slot(s.farbGeradenR3Feld, 4).farbe, clFuchsia);
        }
        // Five corners with one vector and one letter each: A, B, C, D and again A to close the
        // outline, so 5 * 2 = 10 elements.
        EXPECT_EQ(slot(s.polygonR3Feld, 1).punkte->count(), 10u);
    }
}


// ---- Every scale ----

// The reports at 10^(-9), 1 and 10^12: two decimals where they show the
// value (the texts at 1 as they always were), its significant digits where
// they would show 0 (every length, centre and area read 0 at 10^(-9)).
// Where a report shows such digits, a second heading line says so; it shows
// none at 1 and 10^12.
TEST_F(R3FigurTest, BerichteBehaltenIhreZiffernInJedemMassstab)
{
    // Each factor is appended to the coordinates as text, so the cells have to evaluate products
    // and powers. The position in this array is also the column of the expected lines below.
    const char* skalen[] = {"10^(-9)", "1", "10^12"};
    const char* hinweis = "Werte, die dabei 0 ergäben, mit 3 gültigen Ziffern";
    // Each entry of zeilen holds the same report line at the three scales. Lengths grow with the
    // factor and areas with its square, so the area 6 becomes 6*10^(-18) and 6*10^24, while angles
    // stay as they are. A leading factor of 1 is not written: 10^(-9), not 1*10^(-9).
    const struct {
        const char* name;
        B aufgabe;
        std::array<const char*, 3> ecken;
        std::vector<std::array<const char*, 3>> zeilen;
    } faelle[] = {
        // a = sqrt 18, b = sqrt 10; circumcentre (2;1), radius sqrt 5; area 6
        {"Dreieck",
         B::berechneDreieckR3,
         {"0;0;0", "4;0;0", "1;3;0"},
         {{"Länge der Seite a:\t\t4,24*10^(-9)", "Länge der Seite a:\t\t4,24", "Länge der Seite a:\t\t4242640687119,29"},
          {"Länge der Seite c:\t\t4*10^(-9)", "Länge der Seite c:\t\t4", "Länge der Seite c:\t\t4000000000000"},
          {"Winkel bei A:\t\t71,57°", "Winkel bei A:\t\t71,57°", "Winkel bei A:\t\t71,57°"},
          {"Umkreismittelpunkt:\t\t(2*10^(-9);10^(-9);0)", "Umkreismittelpunkt:\t\t(2;1;0)",
           "Umkreismittelpunkt:\t\t(2000000000000;1000000000000;0)"},
          {"Umkreisradius:\t\t2,24*10^(-9)", "Umkreisradius:\t\t2,24", "Umkreisradius:\t\t2236067977499,79"},
          {"Inkreismittelpunkt:\t\t(1,46*10^(-9);1,05*10^(-9);0)", "Inkreismittelpunkt:\t\t(1,46;1,05;0)",
           "Inkreismittelpunkt:\t\t(1459818486524,55;1052177633770,95;0)"},
          {"Schwerpunkt:\t\t(1,67*10^(-9);10^(-9);0)", "Schwerpunkt:\t\t(1,67;1;0)",
           "Schwerpunkt:\t\t(1666666666666,67;1000000000000;0)"},
          {"Höhenschnittpunkt:\t\t(10^(-9);10^(-9);0)", "Höhenschnittpunkt:\t\t(1;1;0)",
           "Höhenschnittpunkt:\t\t(1000000000000;1000000000000;0)"},
          {"Flächeninhalt:\t\t6*10^(-18)", "Flächeninhalt:\t\t6", "Flächeninhalt:\t\t6*10^24"},
          // 4 + sqrt 18 + sqrt 10
          {"Umfang:\t\t\t1,14*10^(-8)", "Umfang:\t\t\t11,40", "Umfang:\t\t\t11404918347287,66"},
          // 12/sqrt 10
          {"Höhe durch B:\t\t3,79*10^(-9)", "Höhe durch B:\t\t3,79", "Höhe durch B:\t\t3794733192202,06"},
          {"Seitenhalbierende durch A:\t2,92*10^(-9)", "Seitenhalbierende durch A:\t2,92",
           "Seitenhalbierende durch A:\t2915475947422,65"},
          {"Winkelhalbierende durch C\t3,08*10^(-9)", "Winkelhalbierende durch C\t3,08",
           "Winkelhalbierende durch C\t3082458890238,05"}}},
        // D = (0;2;0); diagonals sqrt 20, circumradius sqrt 5
        {"Rechteck",
         B::berechneParallelogrammR3,
         {"0;0;0", "4;0;0", "4;2;0"},
         {{"Länge der Seite b und d:\t2*10^(-9)", "Länge der Seite b und d:\t2",
           "Länge der Seite b und d:\t2000000000000"},
          {"Länge der Diagonale AC:\t4,47*10^(-9)", "Länge der Diagonale AC:\t4,47",
           "Länge der Diagonale AC:\t4472135954999,58"},
          {"Höhe auf die Seite a:\t2*10^(-9)", "Höhe auf die Seite a:\t2", "Höhe auf die Seite a:\t2000000000000"},
          {"Umkreismittelpunkt:\t\t(2*10^(-9);10^(-9);0)", "Umkreismittelpunkt:\t\t(2;1;0)",
           "Umkreismittelpunkt:\t\t(2000000000000;1000000000000;0)"},
          {"Umkreisradius:\t\t2,24*10^(-9)", "Umkreisradius:\t\t2,24", "Umkreisradius:\t\t2236067977499,79"},
          {"Flächeninhalt:\t\t8*10^(-18)", "Flächeninhalt:\t\t8", "Flächeninhalt:\t\t8*10^24"},
          {"Umfang:\t\t\t1,2*10^(-8)", "Umfang:\t\t\t12", "Umfang:\t\t\t12000000000000"}}},
        // D = (1;-2;0); incentre (5/3;0), inradius 10/(sqrt 5 + sqrt 20)
        {"Drachen",
         B::berechneDrachenR3,
         {"0;0;0", "1;2;0", "5;0;0"},
         {{"Länge der Seiten a und d:\t2,24*10^(-9)", "Länge der Seiten a und d:\t2,24",
           "Länge der Seiten a und d:\t2236067977499,79"},
          {"Winkel bei A:\t\t126,87°", "Winkel bei A:\t\t126,87°", "Winkel bei A:\t\t126,87°"},
          {"Höhe auf die Seite a:\t1,79*10^(-9)", "Höhe auf die Seite a:\t1,79",
           "Höhe auf die Seite a:\t1788854381999,83"},
          {"Umkreismittelpunkt:\t\t(2,5*10^(-9);0;0)", "Umkreismittelpunkt:\t\t(2,50;0;0)",
           "Umkreismittelpunkt:\t\t(2500000000000;0;0)"},
          {"Inkreismittelpunkt:\t\t(1,67*10^(-9);0;0)", "Inkreismittelpunkt:\t\t(1,67;0;0)",
           "Inkreismittelpunkt:\t\t(1666666666666,67;0;0)"},
          {"Inkreisradius:\t\t1,49*10^(-9)", "Inkreisradius:\t\t1,49", "Inkreisradius:\t\t1490711984999,86"},
          {"Flächeninhalt:\t\t10^(-17)", "Flächeninhalt:\t\t10", "Flächeninhalt:\t\t10^25"},
          {"Umfang:\t\t\t1,34*10^(-8)", "Umfang:\t\t\t13,42", "Umfang:\t\t\t13416407864998,74"}}},
    };
    for (const auto& f : faelle)
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(f.name) + " " + skalen[i]);
            waehle(f.aufgabe);
            std::array<std::string, 3> ecken;
            for (std::size_t e = 0; e < 3; ++e) {
                QStringList k;
                for (const QString& x : QString::fromUtf8(f.ecken[e]).split(QLatin1Char(';')))
                    k << x + "*" + skalen[i];
                // The products are put together as "4*10^(-9);0*10^(-9);0*10^(-9)". They are kept
                // in std::string objects because eingeben() takes plain char pointers, and the
                // text behind them has to live until that call returns.
                ecken[e] = k.join(QLatin1Char(';')).toStdString();
            }
            eingeben(true, {ecken[0].c_str(), ecken[1].c_str(), ecken[2].c_str()});
            // The memo is emptied so that the count of the second heading line below covers this
            // run alone.
            tab->MemoR3VielecksWerte->clear();
            klick("BitBtnR3Berechne");
            ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
            const std::vector<std::string> memo = werte();
            for (const auto& z : f.zeilen)
                EXPECT_TRUE(enthaelt(memo, z[i])) << z[i];
            const auto kopf = std::find(memo.begin(), memo.end(), "Alle Zahlangaben auf 2 Nachkommastellen gerundet");
            ASSERT_NE(kopf, memo.end());
            // The line behind the heading is read next, so it must exist before the iterator is
            // dereferenced.
            ASSERT_NE(kopf + 1, memo.end());
            // At the smallest scale the note stands directly below the rounding line; at the other
            // two that place holds the blank line in front of section 1. The count after it shows
            // that the note appears nowhere else.
            EXPECT_EQ(*(kopf + 1), i == 0 ? hinweis : "");
            EXPECT_EQ(std::count(memo.begin(), memo.end(), hinweis), i == 0 ? 1 : 0);
        }
}

// A thin triangle at 1: an angle, a centre and the incircle show digits,
// and so the heading's second line stands; a figure whose values all show
// with two decimals has none.
TEST_F(R3FigurTest, DuennesDreieckZeigtSeineKleinenWerte)
{
    waehle(B::berechneDreieckR3);
    // The right angle is at A with legs 1000 and 0,01, so the area is 1000*0,01/2 = 5. The side b
    // = 0,01 still shows with two decimals and keeps them, but the centroid's y = 0,01/3 would
    // read 0 and changes to 0,00333. The altitudes meet in A itself, and a true zero stays 0.
    eingeben(true, {"0;0;0", "1000;0;0", "0;0,01;0"});
    klick("BitBtnR3Berechne");
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    // beta = arctan(10^(-5)); incentre and inradius 0,004999975
    EXPECT_TRUE(inFolge(werte(), {"Ergebnisse für das Dreieck mit A=(0; 0; 0), B=(1000; 0; 0), C=(0; 0,01; 0)",
                                  "Alle Zahlangaben auf 2 Nachkommastellen gerundet",
                                  "Werte, die dabei 0 ergäben, mit 3 gültigen Ziffern", "", "1. Seitenlängen",
                                  "Länge der Seite b:\t\t0,01", "Winkel bei B:\t\t0,000573°",
                                  "Inkreismittelpunkt:\t\t(0,005;0,005;0)", "Inkreisradius:\t\t0,005",
                                  "Schwerpunkt:\t\t(333,33;0,00333;0)", "Höhenschnittpunkt:\t\t(0;0;0)",
                                  "Flächeninhalt:\t\t5"}));

    // The next report, of an ordinary triangle, has none.
    eingeben(true, {"0;0;0", "4;0;0", "1;3;0"});
    klick("BitBtnR3Berechne");
    const std::vector<std::string> memo = werte();
    // The search runs from the end, so it finds the heading of the latest report even if an
    // earlier one is still in the memo.
    const auto kopf = std::find(memo.rbegin(), memo.rend(), "Alle Zahlangaben auf 2 Nachkommastellen gerundet");
    ASSERT_NE(kopf, memo.rend());
    // If the heading were the last line, kopf would equal rbegin() and stepping back from it would
    // leave the range.
    ASSERT_NE(kopf, memo.rbegin());
    // For a reverse iterator, one step back is the next line further down in the memo. It has to
    // be blank, so the note about small values belongs to the thin triangle's report and does not
    // carry over.
    EXPECT_EQ(*(kopf - 1), "");
}
} // namespace

}  // namespace test_r3figurTest
