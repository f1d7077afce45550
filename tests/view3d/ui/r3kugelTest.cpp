// The sphere and circle tasks of the space tab offscreen, driven by
// objectName: verdicts, points, values and flags of each position, which
// worked steps of the sphere and circle readers stay, and what each drawing
// queues in the 3D window with its names and colours.

#include "tests/view3d/ui/r3TabFixture.h"

#include "space/vektorR3clss.h"

#include <QGroupBox>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test_r3kugelTest {

namespace {

using namespace r3TabPruefung;
using Z = TZeichnenR3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Befehl = std::pair<TZeichnenR3, int>;

// A point as three numbers.
using P = std::array<double, 3>;

// Drives the sphere, circle and cone tasks through the tab's widgets and compares what they show
// with hand-calculated positions. A test picks its task first, fills the inputs through the
// helpers here, runs the calculation, the drawing or the worked solution, then reads back the
// memo, the grids, the flags, the steps or the queue of draw commands. Inputs stay in the widgets
// between the cases of a test, so a loop rewrites only what changes. Common points may be listed
// in either order, which one helper settles before comparing.
class R3KugelTest : public R3TabFixture {
protected:
    // A number as the user types it, with a decimal comma.
    static QByteArray text(double x) { return QString::number(x).replace(QLatin1Char('.'), QLatin1Char(',')).toUtf8(); }
    // The number text has at most six significant digits, since QString::number is called with its
    // defaults; 0.2 is typed as "0,2", but 1.9364916731 would be typed as "1,93649". Inputs should
    // therefore be short numbers, while long roots belong only in expected values. The byte array
    // is a temporary that lives until the call to setzen ends, so its pointer must not be kept.
    // The cell is addressed as column, then row.
    void zelle(const std::string& grid, int c, int r, double x) { setzen(grid.c_str(), c, r, text(x).constData()); }
    // Spreads one point over three neighbouring cells of row r. Column 1 is the usual start; the
    // centre grids are filled with erste = 0 because their coordinates begin in the first column.
    void zeile(const std::string& grid, int r, const P& p, int erste = 1)
    {
        for (int i = 0; i < 3; ++i)
            zelle(grid, erste + i, r, p[static_cast<std::size_t>(i)]);
    }
    // Spreads one point down column c, with component i in row i + 1, so row 0 is left alone. A
    // normal (0; 0; 1) thus puts its 1 into row 3.
    void vektorSpalte(const std::string& grid, int c, const P& p)
    {
        for (int i = 0; i < 3; ++i)
            zelle(grid, c, i + 1, p[static_cast<std::size_t>(i)]);
    }
    void form(const std::string& radio) { wahl(radio.c_str()); }
    static std::string nr(int n) { return std::to_string(n); }
    // Sphere n by centre and radius.
    void kugel(int n, const P& m, double r)
    {
        // Selecting the form on every call makes the helper independent of the form an earlier
        // step of the same test left selected. The form comes first, then the values that belong
        // to it.
        form("RadioButtonR3Kugel" + nr(n) + "Mittelpunktsform");
        zeile("StringGridR3Kugel" + nr(n) + "Mittelpunkt", 1, m, 0);
        // The radius is passed on unchecked, so a test can also type an invalid one, as the reader
        // error test does with -1.
        tippen(("LabeledEditR3Kugel" + nr(n) + "Radius").c_str(), text(r).constData());
    }
    // Circle n by centre, radius and normal.
    void kreis(int n, const P& m, double r, const P& normale)
    {
        form("RadioButtonR3Kreis" + nr(n) + "Mittelpunkt");
        zeile("StringGridR3Kreis" + nr(n) + "Mittelpunkt", 1, m, 0);
        tippen(("LabeledEditR3Kreis" + nr(n) + "Radius").c_str(), text(r).constData());
        // The normal goes into column 1 of the circle's vector grid. It need not have length 1 for
        // the geometry, but the tests use unit axes so that the circle's plane can be read off
        // directly.
        vektorSpalte("StringGridR3Kreis" + nr(n) + "Vektoren", 1, normale);
    }
    // Line 1 by point and direction.
    void gerade(const P& p, const P& v)
    {
        // The ray tasks use this helper too: there the point is the start of the ray and the
        // direction tells which half of the line counts.
        form("RadioButtonR3Gerade1PunktRichtung");
        vektorSpalte("StringGridR3Gerade1Vektoren", 1, p);
        vektorSpalte("StringGridR3Gerade1Vektoren", 2, v);
    }
    void punkte(const std::vector<P>& ps)
    {
        // Only the first ps.size() rows are written. A single point leaves row 2 as it was, so a
        // task that reads two points must be given both in every case.
        for (std::size_t i = 0; i < ps.size(); ++i)
            zeile("StringGridR3Punkte", static_cast<int>(i) + 1, ps[i]);
    }
    // Plane 1 as a x + b y + c z = d.
    void ebene(double a, double b, double c, double d)
    {
        form("RadioButtonR3Ebene1Koordinaten");
        // The order a, b, c, d matches columns 0 to 3 of row 1. The result grid for planes is read
        // the same way, with a in column 0 and d in column 3.
        const double k[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i)
            zelle("StringGridR3Ebene1Koordinaten", i, 1, k[i]);
    }
    // The cone with base centre 0, radius 3 and height 4 (apex (0; 0; 4)).
    void kegel()
    {
        // With radius 3 and height 4 the slant height is 5, which keeps the cone's expected areas
        // whole multiples of pi.
        zeile("StringGridR3KegelMittelpunkt", 1, {0, 0, 0}, 0);
        tippen("LabeledEditR3KegelRadius", "3");
        tippen("LabeledEditR3KegelHoehe", "4");
    }
    // "Berechne" and "Berechne-Zeichne" of inputs that are valid.
    void rechne()
    {
        berechne();
        // A message means that a reader refused an input. The fatal assertion leaves only this
        // helper, not the calling test, so the checks after the call still run and may fail as
        // well.
        ASSERT_THAT(dienste.meldungen, IsEmpty());
    }
    // Clicks the draw button directly, and no calculation has to come before it. It is meant for
    // valid inputs only; tests that expect a message click the button themselves.
    void zeichne()
    {
        tab->BitBtnR3Zeichne->click();
        ASSERT_THAT(dienste.meldungen, IsEmpty());
    }
    // The point grid: its heading, its row labels and its rows.
    std::string punkteTitel() const { return tab->GroupBoxR3ErgebnisPunkte->title().toStdString(); }
    std::vector<std::string> zeilenNamen() const
    {
        // Starts at row 1 because row 0 is the heading; the names stand in column 0, left of the
        // coordinates.
        std::vector<std::string> z;
        for (int r = 1; r < tab->StringGridR3ErgebnisPunkte->rowCount(); ++r)
            z.push_back(tab->StringGridR3ErgebnisPunkte->cells(0, r).toStdString());
        return z;
    }
    void erwartePunkte(const std::vector<P>& ps) const
    {
        TStringGrid* g = tab->StringGridR3ErgebnisPunkte;
        // The row count must match exactly, so a leftover row from an earlier case fails too.
        // Being fatal, the check also keeps the loop from reading rows that do not exist.
        ASSERT_EQ(g->rowCount(), static_cast<int>(ps.size()) + 1);
        for (std::size_t r = 0; r < ps.size(); ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(zahl(g->cells(c + 1, static_cast<int>(r) + 1)), ps[r][static_cast<std::size_t>(c)], 1e-9)
                    << "row " << r + 1 << " column " << c + 1;
    }
    // The result points: the rows vorne (a centre), then the common points,
    // two of which may come in either order (told apart by the sign of
    // coordinate spalte of the first one shown). The points as shown.
    std::vector<P> erwarteSchnittpunkte(std::vector<P> vorne, const std::vector<P>& punkte, int spalte,
                                        bool vertauschbar = true) const
    {
        // i is the index of the first common point after the leading rows, and its grid row is i +
        // 1. With a centre in front, i is 1 and the first common point stands in row 2. If the
        // grid shows a positive coordinate there, the expected pair is swapped. The tables must
        // therefore list the point with the negative coordinate first, and spalte must be a column
        // in which the two signs differ: 1 for x, 2 for y, 3 for z.
        const std::size_t i = vorne.size();
        vorne.insert(vorne.end(), punkte.begin(), punkte.end());
        if (vertauschbar && punkte.size() == 2 &&
            zahl(tab->StringGridR3ErgebnisPunkte->cells(spalte, static_cast<int>(i) + 1)) > 0)
            std::swap(vorne[i], vorne[i + 1]);
        erwartePunkte(vorne);
        // The points go back in the order the grid shows, so that callers can compare the slots of
        // the 3D scene with that order instead of the order of their table.
        return vorne;
    }
    // The row names of a centre and n common points.
    static std::vector<std::string> mittelpunktUndSchnitte(std::size_t n)
    {
        // A single common point carries no number; two are numbered from 1. Any larger n gives the
        // names for two.
        return n == 0 ? std::vector<std::string>{"M"}
               : n == 1 ? std::vector<std::string>{"M", "S"}
                        : std::vector<std::string>{"M", "S1", "S2"};
    }
    static void erwartePunkt(const TVektorR3& v, const P& p)
    {
        // The cast turns the component into a double before the comparison with the expected one.
        EXPECT_NEAR(static_cast<double>(v.x), p[0], 1e-9);
        EXPECT_NEAR(static_cast<double>(v.y), p[1], 1e-9);
        EXPECT_NEAR(static_cast<double>(v.z), p[2], 1e-9);
    }
    T3DGeometrie& szene() { return *fenster->geometrie3D; }
    // Slots are counted from 1 here, so n is the same number that appears beside the point in a
    // draw command.
    TFarbPunktR3& punktSlot(int n) { return slot(szene().farbPunkteR3Feld, n); }
    // Gives the queued commands as pairs of kind and number, in drawing order. The number names
    // the slot of a point, segment, line, plane or sphere; kinds such as the first circle, the ray
    // or the cone are queued with 0.
    std::vector<Befehl> gezeichnet() { return befehle(fenster->alteAusgabeListe); }
    bool schnitt() { return tab->methoden().schnittVorhanden; }
    // In the line and plane tasks this flag is set exactly when a distance above zero is shown, so
    // there it is the opposite of schnitt. The point and sphere task leaves both flags false.
    bool lot() { return tab->methoden().lotVorhanden; }
};

// Half the chord that the plane x = 1 cuts from a circle of radius 2: 4 - 1 = 3. It is written in
// full because some results are compared to within 1e-12.
const double w3 = 1.7320508075688772;  // sqrt 3

// ---- Two spheres ----

TEST_F(R3KugelTest, ZweiKugeln)
{
    struct TFall {
        P m2;
        double r2;
        const char* urteil;
        const char* titel;  // nullptr: no point shown
        const char* zeile;
        P punkt;
    };
    // Sphere 1: centre 0, radius 5.
    const TFall faelle[] = {
        {{8, 0, 0}, 5, "Die Kugeln haben einen gemeinsamen Schnittkreis", "Kreismittelpunkt", "M", {4, 0, 0}},
        {{10, 0, 0}, 5, "Die Kugeln berühren sich außen", "Äußerer Berührpunkt", "B", {5, 0, 0}},
        {{2, 0, 0}, 3, "Die Kugeln berühren sich innen", "Innerer Berührpunkt", "B", {5, 0, 0}},
        {{20, 0, 0}, 5, "Die Kugeln liegen auseinander", nullptr, nullptr, {}},
        {{1, 0, 0}, 1, "Die Kugeln liegen ineinander", nullptr, nullptr, {}},
        {{0, 0, 0}, 2, "Die Kugeln sind konzentrisch", nullptr, nullptr, {}},
        {{0, 0, 0}, 5, "Die Kugeln sind identisch", nullptr, nullptr, {}},
    };
    // With radius 5 for the first sphere, the verdict follows from the distance d of the centres.
    // Distance 8 lies between 5 - 5 and 5 + 5, which gives a circle; 10 = 5 + 5 touches outside
    // and 2 = 5 - 3 touches inside. 20 exceeds the sum and 1 is below 5 - 1, so these pairs have
    // no common point. At d = 0 the radii decide between concentric and identical.
    waehle(B::berechneZweiKugelnR3);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        kugel(1, {0, 0, 0}, 5);
        kugel(2, f.m2, f.r2);
        rechne();
        const std::vector<std::string> m = memo();
        // Guards the three indexed lines below. It asks for at least three because a section
        // circle adds a fourth line.
        ASSERT_GE(m.size(), 3u);
        EXPECT_EQ(m[0], f.urteil);
        EXPECT_EQ(m[1], "1. Kugel: Kugelmittelpunkt: (0; 0; 0); Kugelradius: 5");
        EXPECT_THAT(m[2], HasSubstr("2. Kugel: Kugelmittelpunkt: "));
        EXPECT_EQ(schnitt(), f.titel != nullptr);
        // Drawing is possible in every position, even when the spheres have no point in common.
        EXPECT_TRUE(tab->methoden().zeichnenMoeglich);
        if (f.titel != nullptr) {
            EXPECT_EQ(punkteTitel(), f.titel);
            EXPECT_THAT(zeilenNamen(), ElementsAre(f.zeile));
            erwartePunkte({f.punkt});
        }
    }
}

TEST_F(R3KugelTest, SchneidendeKugelnZeigenDenSchnittkreis)
{
    waehle(B::berechneZweiKugelnR3);
    // Equal radii put the circle halfway, at x = 4, and its radius is the root of 25 - 16 = 9,
    // that is 3. Area 9 pi and circumference 6 pi follow from that.
    kugel(1, {0, 0, 0}, 5);
    kugel(2, {8, 0, 0}, 5);
    rechne();
    EXPECT_THAT(memo(), ElementsAre("Die Kugeln haben einen gemeinsamen Schnittkreis",
                                    "1. Kugel: Kugelmittelpunkt: (0; 0; 0); Kugelradius: 5",
                                    "2. Kugel: Kugelmittelpunkt: (8; 0; 0); Kugelradius: 5",
                                    "Mittelpunkt des Schnittkreises: (4; 0; 0); Kreisradius: 3"));
    EXPECT_EQ(kopf(1, 2), "Kreisradius");
    EXPECT_NEAR(zahlWert(1, 2), 3, 1e-12);
    EXPECT_EQ(kopf(1, 3), "Kreisfläche");
    EXPECT_NEAR(zahlWert(1, 3), 9 * pi, 1e-12);
    EXPECT_EQ(kopf(1, 4), "Kreisumfang");
    EXPECT_NEAR(zahlWert(1, 4), 6 * pi, 1e-12);
    // The plane of the circle, x = 4, in the coordinate grid.
    TStringGrid* k = tab->StringGridR3ErgebnisEbeneKoordinaten;
    // A plane equation is fixed only up to a common factor, so the test compares d / a and not d
    // itself: both x = 4 and 16 x = 64 pass.
    EXPECT_NEAR(zahl(k->cells(3, 1)) / zahl(k->cells(0, 1)), 4, 1e-12);
    EXPECT_NEAR(zahl(k->cells(1, 1)), 0, 1e-12);

    // Touching spheres show no circle values.
    kugel(2, {10, 0, 0}, 5);
    rechne();
    // The circle of the first calculation was shown in this place, so an empty heading proves that
    // the old values are cleared. The memo loses its fourth line as well.
    EXPECT_EQ(kopf(1, 2), "");
    EXPECT_EQ(memo().size(), 3u);
}

TEST_F(R3KugelTest, NurDieRechnendenKugelEingabenBehaltenIhreSchritte)
{
    // The same sphere by centre and radius, by centre and a sphere point, and
    // by four points; only the last keeps the reader's steps (the task's own
    // steps are the same for all three).
    waehle(B::berechneZweiKugelnR3);
    kugel(2, {8, 0, 0}, 5);
    kugel(1, {0, 0, 0}, 5);
    rechne();
    // The number of steps with a sphere given directly is the yardstick for the two other forms.
    const auto ohne = tab->geo().geoListe.count();

    form("RadioButtonR3Kugel1MittelpunktPunkt");
    zeile("StringGridR3Kugel1Mittelpunkt", 1, {0, 0, 0}, 0);
    // The point (0; 5; 0) is 5 away from the centre, so the sphere is the same and a different
    // step count could come only from the reader.
    zeile("StringGridR3Kugel1Punkte", 1, {0, 5, 0});
    rechne();
    EXPECT_EQ(tab->geo().geoListe.count(), ohne);

    form("RadioButtonR3Kugel1Punkte");
    // Four points fix a sphere only if they do not lie in one plane. The first three lie in the
    // x-y plane and the fourth is off it; all are 5 away from the origin, so the sphere is again
    // the first one.
    const std::vector<P> vier{{5, 0, 0}, {-5, 0, 0}, {0, 5, 0}, {0, 0, 5}};
    for (std::size_t i = 0; i < vier.size(); ++i)
        zeile("StringGridR3Kugel1Punkte", static_cast<int>(i) + 1, vier[i]);
    rechne();
    EXPECT_GT(tab->geo().geoListe.count(), ohne);
    // The verdict must not change either, as the four points describe the same sphere.
    EXPECT_EQ(memo()[0], "Die Kugeln haben einen gemeinsamen Schnittkreis");
}

TEST_F(R3KugelTest, LesefehlerDerZweitenKugel)
{
    // The centre form's steps are gone even though the reader failed, and
    // nothing is drawn.
    waehle(B::berechneZweiKugelnR3);
    kugel(1, {0, 0, 0}, 5);
    kugel(2, {8, 0, 0}, -1);
    // The button is clicked here instead of calling zeichne, because that helper demands an empty
    // message list.
    tab->BitBtnR3Zeichne->click();
    EXPECT_THAT(dienste.meldungen, ElementsAre("Kein positiver Radius der 2. Kugel"));
    EXPECT_FALSE(tab->methoden().zeichnenMoeglich);
    EXPECT_EQ(tab->geo().geoListe.count(), 0);
    EXPECT_FALSE(fenster->isVisible());
}

// ---- A line, a ray, a segment and a point against a sphere ----

TEST_F(R3KugelTest, GeradeUndKugel)
{
    struct TFall {
        P ort;
        const char* urteil;
        const char* titel;
        std::vector<std::string> zeilen;
        std::vector<P> punkte;
        // Also selects the checks: 0 stands for cut or touch, with the intersection flag set, and
        // a value above 0 for a line that passes by, with the perpendicular flag set.
        double abstand;
    };
    // Direction (1; 0; 0), sphere 2: centre 0, radius 5.
    const TFall faelle[] = {
        {{0, 0, 0}, "Gerade und Kugel schneiden sich in zwei Punkten", "Schnittpunkte", {"S1", "S2"},
         {{-5, 0, 0}, {5, 0, 0}}, 0},
        {{0, 5, 0}, "Gerade und Kugel berühren sich", "Berührpunkt", {"B"}, {{0, 5, 0}}, 0},
        {{0, 7, 0}, "Gerade und Kugel schneiden sich nicht", "Punkte der Abstandsstrecke", {"P1", "P2"},
         {{0, 7, 0}, {0, 5, 0}}, 2},
    };
    // The line runs parallel to the x axis, so its distance from the centre is the y value of its
    // point. 0 is below the radius 5 and gives x = -5 and 5; 5 touches at (0; 5; 0); 7 passes by
    // at a distance of 7 - 5 = 2.
    waehle(B::berechneKugelGeradeR3);
    kugel(2, {0, 0, 0}, 5);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        gerade(f.ort, {1, 0, 0});
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil, "Kugel: Kugelmittelpunkt: (0; 0; 0); Kugelradius: 5"));
        EXPECT_EQ(punkteTitel(), f.titel);
        EXPECT_THAT(zeilenNamen(), ElementsAreArray(f.zeilen));
        // The two cut points may come in either order.
        erwarteSchnittpunkte({}, f.punkte, 1, f.abstand == 0);
        // The distance is shown in all three positions, as 0 when line and sphere meet. Unlike the
        // two cut points, the ends of the distance segment have a fixed order: first the point on
        // the line, then the one on the sphere.
        EXPECT_EQ(kopf(1, 0), "Abstand");
        EXPECT_NEAR(zahlWert(1, 0), f.abstand, 1e-12);
        EXPECT_EQ(kopf(1, 2), "Kugelradius");
        EXPECT_NEAR(zahlWert(1, 2), 5, 1e-12);
        // Volume 4/3 pi 125 = 500 pi / 3 and, two cells further, surface 4 pi 25 = 100 pi.
        EXPECT_NEAR(zahlWert(2, 1), 500 * pi / 3, 1e-9);
        EXPECT_NEAR(zahlWert(2, 3), 100 * pi, 1e-9);
        EXPECT_EQ(schnitt(), f.abstand == 0);
        EXPECT_EQ(lot(), f.abstand != 0);
    }
}

TEST_F(R3KugelTest, GeradeDurchZweiPunkteZeigtIhreParameterform)
{
    waehle(B::berechneKugelGeradeR3);
    kugel(2, {0, 0, 0}, 5);
    form("RadioButtonR3Gerade1Punkte");
    zeile("StringGridR3Gerade1Punkte", 1, {0, 7, 0});
    zeile("StringGridR3Gerade1Punkte", 2, {2, 7, 0});
    rechne();
    // Column 1 holds the position vector and column 2 the direction, which is the plain difference
    // of the two points: (2; 7; 0) - (0; 7; 0) = (2; 0; 0). It is not shortened to length 1, hence
    // the 2.
    TStringGrid* g = tab->StringGridR3ErgebnisVektoren1;
    EXPECT_EQ((std::vector<double>{zahl(g->cells(1, 1)), zahl(g->cells(1, 2)), zahl(g->cells(2, 1))}),
              (std::vector<double>{0, 7, 2}));
}

TEST_F(R3KugelTest, HalbgeradeUndKugel)
{
    // The whole line through the start would meet the sphere at x = -5 and 5; only hits at or
    // beyond the start count. From x = -10 both count, from 0 only 5, from 10 none. A start on the
    // sphere is a case of its own: at 5 the ray leaves and merely touches from outside, at -5 it
    // enters, so the start touches from inside and 5 is a true cut.
    struct TFall {
        P anfang;
        const char* urteil;
        const char* titel;  // nullptr: no point
        std::vector<std::string> zeilen;
        std::vector<P> punkte;
    };
    // Direction (1; 0; 0), sphere 2: centre 0, radius 5.
    const TFall faelle[] = {
        {{-10, 0, 0}, "Die Halbgerade schneidet die Kugel zweimal", "Schnittpunkte", {"S1", "S2"},
         {{-5, 0, 0}, {5, 0, 0}}},
        {{0, 0, 0}, "Die Halbgerade schneidet die Kugel einmal", "Schnittpunkt", {"S"}, {{5, 0, 0}}},
        {{10, 0, 0}, "Die Halbgerade liegt vollständig im Äußeren der Kugel", nullptr, {}, {}},
        {{-3, 5, 0}, "Die Halbgerade ist Tangente an die Kugel", "Berührpunkt", {"B"}, {{0, 5, 0}}},
        {{0, 5, 0}, "Die Halbgerade berührt die Kugel von außen", "Berührpunkt", {"B"}, {{0, 5, 0}}},
        {{5, 0, 0}, "Die Halbgerade berührt die Kugel von außen", "Berührpunkt", {"B"}, {{5, 0, 0}}},
        {{-5, 0, 0},
         "Die Halbgerade schneidet die Kugel im Punkte (5; 0; 0) und berührt sie einmal von innen im Punkte (-5; 0; 0)",
         "Schnittpunkt(S1)/Berührpunkt(S2)", {"S1", "S2"}, {{5, 0, 0}, {-5, 0, 0}}},
    };
    // Only this verdict leaves the order of the points open. In the case that starts at (-5; 0; 0)
    // the two rows have different roles, cut point first and touching point second, and a swap on
    // the positive x = 5 would compare them the wrong way round.
    const auto lageZweimal = [](const std::string& urteil) { return urteil.ends_with("zweimal"); };
    waehle(B::berechneKugelHalbGeradeR3);
    kugel(2, {0, 0, 0}, 5);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        gerade(f.anfang, {1, 0, 0});
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil, "Kugel: Kugelmittelpunkt: (0; 0; 0); Kugelradius: 5"));
        EXPECT_EQ(schnitt(), f.titel != nullptr);
        // No distance is shown for a ray, not even for one that misses the sphere.
        EXPECT_EQ(kopf(1, 0), "");
        if (f.titel == nullptr)
            continue;
        EXPECT_EQ(punkteTitel(), f.titel);
        EXPECT_THAT(zeilenNamen(), ElementsAreArray(f.zeilen));
        // Two cut points may come in either order.
        const std::vector<P> gezeigt = erwarteSchnittpunkte({}, f.punkte, 1, lageZweimal(f.urteil));
        // Both vector slots are checked even with one common point: front and back are then the
        // same point, so slot 2 must repeat slot 1.
        erwartePunkt(slot(szene().vektorR3Feld, 1), gezeigt.front());
        erwartePunkt(slot(szene().vektorR3Feld, 2), gezeigt.back());
    }
}

TEST_F(R3KugelTest, StreckeUndKugel)
{
    // The verdict depends on where the ends lie as well as on the number of hits. Two ends on the
    // sphere make a chord; one end on it, with the rest inside or outside, gives a cut from within
    // or from without. A tangent that touches between its ends yields "B", but one that touches at
    // an end yields "S".
    struct TFall {
        P a, b;
        const char* urteil;
        const char* titel;
        std::vector<std::string> zeilen;
        std::vector<P> punkte;
    };
    // Sphere 1: centre 0, radius 5.
    const TFall faelle[] = {
        {{-10, 0, 0}, {10, 0, 0}, "Es existieren zwei Schnittpunkte", "Schnittpunkte", {"S1", "S2"},
         {{-5, 0, 0}, {5, 0, 0}}},
        {{-5, 0, 0}, {5, 0, 0}, "Die Strecke ist eine Sehne", "Schnittpunkte", {"S1", "S2"}, {{-5, 0, 0}, {5, 0, 0}}},
        {{0, 0, 0}, {1, 0, 0}, "Die Strecke liegt innerhalb der Kugel", nullptr, {}, {}},
        {{6, 0, 0}, {7, 0, 0}, "Die Strecke liegt außerhalb der Kugel", nullptr, {}, {}},
        {{10, 0, 0}, {0, 0, 0}, "Es existiert ein Schnittpunkt", "Schnittpunkt", {"S"}, {{5, 0, 0}}},
        {{0, 0, 0}, {5, 0, 0}, "Die Strecke schneidet die Kugel einmal von innen", "Schnittpunkt", {"S"},
         {{5, 0, 0}}},
        {{5, 0, 0}, {6, 0, 0}, "Die Strecke schneidet die Kugel einmal von außen", "Schnittpunkt", {"S"},
         {{5, 0, 0}}},
        {{-3, 5, 0}, {3, 5, 0}, "Die Strecke berührt die Kugel", "Berührpunkt", {"B"}, {{0, 5, 0}}},
        {{0, 5, 0}, {3, 5, 0}, "Die Strecke berührt die Kugel in einem Eckpunkt", "Schnittpunkt", {"S"},
         {{0, 5, 0}}},
    };
    waehle(B::berechneStreckeKugelR3);
    kugel(1, {0, 0, 0}, 5);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        // Both rows are written anew in each case, so no end of the previous segment remains.
        punkte({f.a, f.b});
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil, "Kugel: Kugelmittelpunkt: (0; 0; 0); Kugelradius: 5"));
        EXPECT_EQ(schnitt(), f.titel != nullptr);
        // The radius is checked before the early exit below, as it is shown even if the segment
        // does not meet the sphere.
        EXPECT_NEAR(zahlWert(1, 2), 5, 1e-12);
        if (f.titel == nullptr)
            continue;
        EXPECT_EQ(punkteTitel(), f.titel);
        EXPECT_THAT(zeilenNamen(), ElementsAreArray(f.zeilen));
        erwarteSchnittpunkte({}, f.punkte, 1);
    }
}

TEST_F(R3KugelTest, PunktUndKugel)
{
    // The three points lie on one ray from the centre, so they share the nearest point (1; 2; 6),
    // and the distance is the difference between the distance to the centre and the radius 3: |1 -
    // 3| = 2, |3 - 3| = 0 and |7 - 3| = 4. It is shown without a sign, so only the verdict tells
    // inside from outside.
    struct TFall {
        P p;
        const char* urteil;
        double abstand;
        const char* abstandZeile;
        P naechster;
    };
    // Sphere 1: centre (1; 2; 3), radius 3.
    const TFall faelle[] = {
        {{1, 2, 4}, "Der Punkt liegt im Inneren der Kugel.", 2, "Der Abstand beträgt 2", {1, 2, 6}},
        {{1, 2, 6}, "Der Punkt liegt auf der Kugel.", 0, "Der Abstand beträgt 0", {1, 2, 6}},
        {{1, 2, 10}, "Der Punkt liegt im Äußeren der Kugel.", 4, "Der Abstand beträgt 4", {1, 2, 6}},
    };
    waehle(B::berechnePunktKugelR3);
    kugel(1, {1, 2, 3}, 3);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        punkte({f.p});
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil, f.abstandZeile, "Kugel: Kugelmittelpunkt: (1; 2; 3); Kugelradius: 3"));
        EXPECT_THAT(zeilenNamen(), ElementsAre("M", "S"));
        erwartePunkte({{1, 2, 3}, f.naechster});
        EXPECT_NEAR(zahlWert(1, 0), f.abstand, 1e-12);
        EXPECT_NEAR(zahlWert(1, 2), 3, 1e-12);
        erwartePunkt(slot(szene().vektorR3Feld, 1), f.p);
        // Neither flag is set in this task, not even for the point on the sphere.
        EXPECT_FALSE(schnitt());
        EXPECT_FALSE(lot());
    }
    // The steps belong to the last case of the loop, hence the point (1; 2; 10); appending a case
    // to the table changes this text.
    EXPECT_THAT(geoSchritte(), HasSubstr("Es wird der Abstand des Punktes (1; 2; 10) vom Kugelmittelpunkt (1; 2; 3) bestimmt."));
}

// The centre and the nearest sphere point are both shown, whichever input
// form the sphere has (a form switch sets the box up for the centre alone).
TEST_F(R3KugelTest, PunktUndKugelZeigtMittelpunktUndNaechstenPunkt)
{
    waehle(B::berechnePunktKugelR3);
    punkte({{0, 0, 5}});
    // Each entry pairs a name for the trace with a closure that types the sphere. The closures use
    // the fixture and run only inside this test.
    const std::vector<std::pair<const char*, std::function<void()>>> formen = {
        {"Mittelpunkt, Radius", [&] { kugel(1, {0, 0, 0}, 3); }},
        {"Koordinatenform",
         [&] {
             form("RadioButtonR3Kugel1Koordinatenform");
             const double k[] = {1, 0, 0, 0, 9};
             // The five numbers fill columns 0 to 4 of row 1. They have to describe the sphere of
             // the first form, centre 0 and radius 3, because both forms share the expectations
             // below.
             for (int i = 0; i < 5; ++i)
                 zelle("StringGridR3Kugel1Koordinaten", i, 1, k[i]);
         }},
    };
    for (const auto& [name, eingabe] : formen) {
        SCOPED_TRACE(name);
        eingabe();
        rechne();
        // isVisibleTo asks whether the box would be visible if the tab were shown, so it works
        // although the tab itself may never be on screen.
        EXPECT_TRUE(tab->GroupBoxR3ErgebnisPunkte->isVisibleTo(tab.get()));
        EXPECT_EQ(punkteTitel(), "Kugelmittelpunkt - Abstandspunkt");
        EXPECT_THAT(zeilenNamen(), ElementsAre("M", "S"));
        erwartePunkte({{0, 0, 0}, {0, 0, 3}});
    }
}

// ---- Circles ----

TEST_F(R3KugelTest, PunktUndKreis)
{
    // All four points have (2; 0; 0) as their nearest circle point. (1; 0; 0) is 1 away from it
    // and (5; 0; 0) is 3 away. (2; 0; 3) stands straight above it, so its distance is just the
    // height 3.
    struct TFall {
        P p;
        const char* urteil;
        double abstand;
        P naechster;
    };
    // Circle 1: centre 0, radius 2, in the x-y plane.
    const TFall faelle[] = {
        {{1, 0, 0}, "Der Punkt liegt in der Kreisebene und im Inneren des Kreises.", 1, {2, 0, 0}},
        {{5, 0, 0}, "Der Punkt liegt in der Kreisebene und im Äußeren des Kreises.", 3, {2, 0, 0}},
        {{2, 0, 3}, "Der Punkt liegt nicht in der Kreisebene", 3, {2, 0, 0}},
        {{2, 0, 0}, "Der Punkt liegt auf dem Kreis.", 0, {2, 0, 0}},
    };
    waehle(B::berechnePunktKreisR3);
    kreis(1, {0, 0, 0}, 2, {0, 0, 1});
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        punkte({f.p});
        rechne();
        // A point on the circle gets the verdict alone, without the two lines about the distance.
        // The other distances are whole numbers; the cast to int makes the text end in "3" and not
        // in "3.000000".
        if (f.abstand == 0)
            EXPECT_THAT(memo(), ElementsAre(f.urteil));
        else
            EXPECT_THAT(memo(), ElementsAre(f.urteil, "Die Länge der Strecke SP ist der Abstand des Punktes P vom Kreis.",
                                            "Der Abstand beträgt " + std::to_string(static_cast<int>(f.abstand))));
        EXPECT_EQ(kopf(1, 0), "Abstand");
        EXPECT_NEAR(zahlWert(1, 0), f.abstand, 1e-12);
        EXPECT_NEAR(zahlWert(1, 2), 2, 1e-12);
        // For radius 2 the area pi r² and the circumference 2 pi r are both 4 pi, so this cell and
        // the next expect the same value.
        EXPECT_NEAR(zahlWert(1, 3), 4 * pi, 1e-12);
        EXPECT_NEAR(zahlWert(1, 4), 4 * pi, 1e-12);
        EXPECT_THAT(zeilenNamen(), ElementsAre("M", "S"));
        erwartePunkte({{0, 0, 0}, f.naechster});
        erwartePunkt(slot(szene().vektorR3Feld, 1), f.p);
        EXPECT_FALSE(schnitt());
    }
    // The circle reader's steps are not kept.
    EXPECT_THAT(geoSchritte(), ::testing::Not(HasSubstr("Bestimmung einer Parameterform der Ebene, in welcher der Kreis liegt")));
}

TEST_F(R3KugelTest, StreckeUndKreis)
{
    // The plane z = 0 separates the cases. A segment inside it can cut twice, cut once, touch, or
    // lie wholly inside or outside the circle. One that crosses it has a single piercing point:
    // from (1; 0; -1) to (3; 0; 1) that is the midpoint (2; 0; 0), a cut. From (2; 0; -1) to (2;
    // 0; 1) it is the same point, but the direction lies in the tangent plane x = 2, so it counts
    // as touching.
    struct TFall {
        P a, b;
        const char* urteil;
        const char* titel;
        std::vector<P> punkte;  // after the centre
    };
    // Circle 1: centre 0, radius 2, in the x-y plane.
    const TFall faelle[] = {
        {{-5, 0, 0}, {5, 0, 0}, "Die Strecke liegt in der Kreisebene und schneidet den Kreis zweimal",
         "Mittelpunkt - Schnittpunkte", {{-2, 0, 0}, {2, 0, 0}}},
        {{0, 0, 0}, {5, 0, 0}, "Die Strecke liegt in der Kreisebene und schneidet den Kreis einmal",
         "Mittelpunkt - Schnittpunkt", {{2, 0, 0}}},
        {{1, 0, -1}, {3, 0, 1}, "Die Strecke liegt nicht in der Kreisebene und schneidet den Kreis einmal",
         "Mittelpunkt - Schnittpunkt", {{2, 0, 0}}},
        {{2, 0, -1}, {2, 0, 1},
         "Die Strecke liegt nicht in der Kreisebene, berührt den Kreis und ist somit Teil einer Tangente",
         "Mittelpunkt - Schnittpunkt", {{2, 0, 0}}},
        {{-3, 2, 0}, {3, 2, 0},
         "Die Strecke liegt in der Kreisebene, berührt den Kreis und ist somit Teil einer Tangente",
         "Mittelpunkt - Schnittpunkt", {{0, 2, 0}}},
        {{0, 0, -1}, {0, 0, 1}, "Die Strecke schneidet das Innere des Kreises", "Kreismittelpunkt", {}},
        {{5, 0, -1}, {5, 0, 1}, "Die Strecke schneidet das Äußere des Kreises", "Kreismittelpunkt", {}},
        {{0, 0, 1}, {1, 0, 1}, "Die Strecke verläuft echt parallel zur Kreisebene", "Kreismittelpunkt", {}},
        {{0, 0, 1}, {0, 0, 2}, "Die Strecke schneidet die Kreisebene nicht und liegt nicht parallel zu ihr",
         "Kreismittelpunkt", {}},
        {{-1, 0, 0}, {1, 0, 0}, "Die Strecke liegt vollständig im Kreisinneren", "Kreismittelpunkt", {}},
        {{3, 0, 0}, {5, 0, 0}, "Die Strecke liegt vollständig im Kreisäußeren", "Kreismittelpunkt", {}},
    };
    waehle(B::berechneStreckeKreisR3);
    kreis(1, {0, 0, 0}, 2, {0, 0, 1});
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        punkte({f.a, f.b});
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil));
        EXPECT_EQ(punkteTitel(), f.titel);
        // The centre is always the first row here, so a segment that does not meet the circle
        // still shows "M". A piercing point off the circle is not listed.
        EXPECT_THAT(zeilenNamen(), ElementsAreArray(mittelpunktUndSchnitte(f.punkte.size())));
        // With the centre in front, the order of the common points is judged by the x value in row
        // 2.
        erwarteSchnittpunkte({{0, 0, 0}}, f.punkte, 1);
        EXPECT_EQ(schnitt(), !f.punkte.empty());
        EXPECT_NEAR(zahlWert(1, 2), 2, 1e-12);
    }
}

TEST_F(R3KugelTest, KreisUndKugel)
{
    struct TFall {
        P m;
        double r;
        const char* urteil;
        const char* titel;
        std::vector<P> punkte;
    };
    // Sphere 1: centre 0, radius 5; circle 2 parallel to the x-y plane.
    const double y = 1.9364916731037085;  // sqrt(3,75)
    // At z = 3 the sphere's section has radius 4, the root of 25 - 9, and everything is decided
    // against that circle. For the centre (4; 0; 3) and radius 2, x = (16 + 16 - 4) / 8 = 3.5 and
    // y² = 16 - 12.25 = 3.75. For centre x = 6 the radii add up to the distance, 4 + 2, so it
    // touches. Radius 4 is the section itself, radius 6 surrounds it, and z = 7 lies above the
    // sphere.
    const TFall faelle[] = {
        {{4, 0, 3}, 2, "Der Kreis schneidet die Kugel zweimal", "Mittelpunkt - Schnittpunkt/e",
         {{3.5, -y, 3}, {3.5, y, 3}}},
        {{6, 0, 3}, 2, "Der Kreis berührt die Kugel von außen", "Mittelpunkt - Berührpunkt", {{4, 0, 3}}},
        {{0, 0, 3}, 4, "Der Kreis ist Breitenkreis der Kugel", "Kreismittelpunkt", {}},
        {{0, 0, 0}, 5, "Der Kreis ist Äquator der Kugel", "Kreismittelpunkt", {}},
        {{0, 0, 7}, 1, "Die Kugel liegt außerhalb der Kreisebene", "Kreismittelpunkt", {}},
        {{0, 0, 3}, 6, "Die Kugel schneidet die Kreisebene im Inneren des Kreises", "Kreismittelpunkt", {}},
    };
    waehle(B::berechneKreisKugelR3);
    kugel(1, {0, 0, 0}, 5);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        kreis(2, f.m, f.r, {0, 0, 1});
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil, "Kugel: Kugelmittelpunkt: (0; 0; 0); Kugelradius: 5"));
        EXPECT_EQ(punkteTitel(), f.titel);
        // The two points share x and z, so their order is judged by y.
        const std::vector<P> gezeigt = erwarteSchnittpunkte({f.m}, f.punkte, 2);
        EXPECT_EQ(schnitt(), !f.punkte.empty());
        EXPECT_NEAR(zahlWert(1, 2), f.r, 1e-12);
        EXPECT_NEAR(zahlWert(2, 1), 500 * pi / 3, 1e-9);
        if (!f.punkte.empty()) {
            // Index 0 is the centre, so the first common point is at 1. With a touching point,
            // back is that point again, and slot 2 must hold the same as slot 1.
            erwartePunkt(punktSlot(1).v, gezeigt[1]);
            erwartePunkt(punktSlot(2).v, gezeigt.back());
        }
    }
    // The circle reader's own steps must not be among the kept ones, unlike in the task of two
    // circles.
    EXPECT_EQ(geoSchritte().find("Bestimmung einer Parameterform der Ebene, in welcher der Kreis liegt"),
              std::string::npos);
}

TEST_F(R3KugelTest, ZweiKreise)
{
    struct TFall {
        P m2;
        double r2;
        P n2;
        const char* urteil;
        std::vector<P> punkte;
    };
    // Circle 1: centre 0, radius 2, in the x-y plane.
    const double y = 1.3228756555322954;  // sqrt(1,75)
    // In one plane the distance and the radii decide. Radii 2 and 2 at distance 3 meet at x = 1.5
    // with y² = 4 - 2.25 = 1.75. With the normal (0; 1; 0) the second circle stands upright and
    // crosses the first one's plane at its centre x ± 1. Centre 2 gives 1 and 3, one inside and
    // one outside, so the circles are linked. Centre 3 gives 2 and 4, and 2 lies on the first
    // circle. Centre 5 gives 4 and 6, both outside.
    const TFall faelle[] = {
        {{3, 0, 0}, 2, {0, 0, 1}, "Die Kreise liegen in derselben Ebene und schneiden sich.",
         {{1.5, -y, 0}, {1.5, y, 0}}},
        {{4, 0, 0}, 2, {0, 0, 1}, "Die Kreise liegen in derselben Ebene und berühren sich von außen.", {{2, 0, 0}}},
        {{1, 0, 0}, 1, {0, 0, 1},
         "Die Kreise liegen in derselben Ebene. Der 2. Kreis berührt den 1. Kreis von innen.", {{2, 0, 0}}},
        {{5, 0, 0}, 1, {0, 0, 1}, "Die Kreise liegen in derselben Ebene und schneiden sich nicht.", {}},
        {{0, 0, 0}, 1, {0, 0, 1}, "Die Kreise liegen in derselben Ebene und sind konzentrisch.", {}},
        {{0, 0, 0}, 2, {0, 0, 1}, "Die Kreise sind identisch.", {}},
        {{2, 0, 0}, 1, {0, 1, 0}, "Die Kreise liegen in verschiedenen Ebenen und sind miteinander verkettet", {}},
        {{3, 0, 0}, 1, {0, 1, 0}, "Die Kreise liegen in verschiedenen Ebenen und schneiden sich.", {{2, 0, 0}}},
        {{5, 0, 0}, 1, {0, 1, 0}, "Die Kreise liegen in verschiedenen Ebenen und schneiden sich nicht.", {}},
    };
    waehle(B::berechneZweiKreiseR3);
    kreis(1, {0, 0, 0}, 2, {0, 0, 1});
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        kreis(2, f.m2, f.r2, f.n2);
        rechne();
        const std::vector<std::string> m = memo();
        // Both circles are described below the verdict in every position, and the fatal check
        // protects the three indexed reads.
        ASSERT_EQ(m.size(), 3u);
        EXPECT_EQ(m[0], f.urteil);
        EXPECT_THAT(m[1], ::testing::StartsWith("1. Kreis Kreismittelpunkt: (0; 0; 0); Kreisradius: 2"));
        EXPECT_THAT(m[2], ::testing::StartsWith("2. Kreis Kreismittelpunkt: "));
        EXPECT_EQ(schnitt(), !f.punkte.empty());
        if (f.punkte.empty())
            continue;
        EXPECT_EQ(punkteTitel(), f.punkte.size() == 1 ? "Berührpunkt/Schnittpunkt" : "Schnittpunkte");
        // This task lists no centre, so nothing stands in front of the common points; their signs
        // differ in y.
        const std::vector<P> gezeigt = erwarteSchnittpunkte({}, f.punkte, 2);
        erwartePunkt(punktSlot(1).v, gezeigt.front());
        erwartePunkt(punktSlot(2).v, gezeigt.back());
    }
    // Both readers' steps stay, each under its heading.
    const std::string weg = geoSchritte();
    EXPECT_THAT(weg, HasSubstr("1. Kreis:"));
    EXPECT_THAT(weg, HasSubstr("2. Kreis:"));
    EXPECT_THAT(weg, HasSubstr("Bestimmung einer Parameterform der Ebene, in welcher der Kreis liegt"));
}

TEST_F(R3KugelTest, KreisUndGerade)
{
    struct TFall {
        P ort, richtung;
        const char* urteil;
        // These are the points shown, not only those on the circle. A line that pierces the plane
        // z = 0 at (0; 0; 0) or (5; 0; 0) lists this point too, and the intersection flag is set
        // for it. The segment task, by contrast, lists no such point.
        std::vector<P> punkte;
    };
    // Circle 2: centre 0, radius 2, in the x-y plane.
    const TFall faelle[] = {
        {{-5, 0, 0}, {1, 0, 0}, "Die Gerade schneidet den Kreis in zwei Punkten", {{-2, 0, 0}, {2, 0, 0}}},
        {{1, 0, -1}, {1, 0, 1}, "Die Gerade schneidet den Kreis einmal.", {{2, 0, 0}}},
        {{2, 0, -1}, {0, 0, 1}, "Die Gerade schneidet die Kreisebene und ist Tangente an den Kreis.", {{2, 0, 0}}},
        {{0, 0, -1}, {0, 0, 1}, "Die Gerade schneidet die Kreisebene im Inneren des Kreises.", {{0, 0, 0}}},
        {{5, 0, -1}, {0, 0, 1}, "Die Gerade schneidet die Kreisebene im Äußeren des Kreises.", {{5, 0, 0}}},
        {{0, 2, 0}, {1, 0, 0}, "Die Gerade liegt in der Kreisebene und ist Tangente an den Kreis.", {{0, 2, 0}}},
        {{0, 5, 0}, {1, 0, 0}, "Die Gerade liegt in der Kreisebene und schneidet den Kreis nicht.", {}},
        {{0, 0, 1}, {1, 0, 0}, "Die Gerade verläuft echt parallel zur Kreisebene.", {}},
    };
    // A slanted line is followed to z = 0: from (1; 0; -1) along (1; 0; 1), one step leads to (2;
    // 0; 0), which is on the circle. Only a line that is parallel to the plane, or runs in it past
    // the circle, leaves the centre as the single row.
    waehle(B::berechneKreisGeradeR3);
    kreis(2, {0, 0, 0}, 2, {0, 0, 1});
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        gerade(f.ort, f.richtung);
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil));
        EXPECT_EQ(punkteTitel(), f.punkte.empty() ? "Mittelpunkt" : "Mittelpunkt - Schnittpunkt/e");
        erwarteSchnittpunkte({{0, 0, 0}}, f.punkte, 1);
        EXPECT_EQ(schnitt(), !f.punkte.empty());
        EXPECT_NEAR(zahlWert(1, 4), 4 * pi, 1e-12);
    }
}

TEST_F(R3KugelTest, KreisUndHalbgerade)
{
    // As for the line, but the start matters as well. From the centre along x only (2; 0; 0) is
    // ahead. From (0; 0; 1) along (0; 0; 1) the ray moves away from the plane and has no point at
    // all, though it is not parallel. A start that lies in the plane while the ray leaves it is
    // the piercing point itself and gets its own verdict, inside or outside the circle.
    struct TFall {
        P anfang, richtung;
        const char* urteil;
        std::vector<P> punkte;
    };
    // Circle 2: centre 0, radius 2, in the x-y plane.
    const TFall faelle[] = {
        {{-5, 0, 0}, {1, 0, 0}, "Die Halbgerade schneidet den Kreis in zwei Punkten", {{-2, 0, 0}, {2, 0, 0}}},
        {{0, 0, 0}, {1, 0, 0}, "Die Halbgerade liegt in der Kreisebene und schneidet den Kreis einmal", {{2, 0, 0}}},
        {{1, 0, -1}, {1, 0, 1}, "Die Halbgerade liegt nicht in der Kreisebene und schneidet den Kreis einmal",
         {{2, 0, 0}}},
        {{2, 0, -1}, {0, 0, 1}, "Die Halbgerade schneidet die Kreisebene und berührt den Kreis.", {{2, 0, 0}}},
        {{0, 0, -1}, {0, 0, 1}, "Die Halbgerade schneidet die Kreisebene im Inneren des Kreises.", {{0, 0, 0}}},
        {{0, 0, 0}, {0, 0, 1}, "Der Anfangspunkt der Halbgeraden liegt im Kreisinneren.", {{0, 0, 0}}},
        {{5, 0, -1}, {0, 0, 1}, "Die Halbgerade schneidet die Kreisebene im Äußeren des Kreises.", {{5, 0, 0}}},
        {{5, 0, 0}, {0, 0, 1}, "Der Anfangspunkt der Halbgeraden liegt im Kreisäußeren.", {{5, 0, 0}}},
        {{-3, 2, 0}, {1, 0, 0}, "Die Halbgerade liegt in der Kreisebene und berührt den Kreis.", {{0, 2, 0}}},
        {{0, 2, 0}, {1, 0, 0},
         "Die Halbgerade liegt in der Kreisebene. Der Anfangspunkt der Halbgeraden liegt auf dem Kreis.",
         {{0, 2, 0}}},
        {{5, 0, 0}, {1, 0, 0}, "Die Halbgerade liegt im Kreisäußeren", {}},
        {{0, 0, 1}, {1, 0, 0}, "Die Halbgerade verläuft echt parallel zur Kreisebene.", {}},
        {{0, 0, 1}, {0, 0, 1},
         "Die Halbgerade schneidet weder den Kreis noch die Kreisebene und verläuft auch nicht parallel zur "
         "Kreisebene.",
         {}},
    };
    waehle(B::berechneKreisHalbgeradeR3);
    kreis(2, {0, 0, 0}, 2, {0, 0, 1});
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        gerade(f.anfang, f.richtung);
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil));
        EXPECT_EQ(punkteTitel(), f.punkte.empty() ? "Mittelpunkt" : "Mittelpunkt - Schnittpunkt/e");
        erwarteSchnittpunkte({{0, 0, 0}}, f.punkte, 1);
        // The flag follows the list of points, so it is also set for piercing points inside or
        // outside the circle.
        EXPECT_EQ(schnitt(), !f.punkte.empty());
    }
}

TEST_F(R3KugelTest, KreisUndEbene)
{
    // For a plane x = d, d is compared with the radius 2: 1 cuts at y² = 4 - 1 = 3, 2 touches at
    // (2; 0; 0), 5 misses. For z = d the planes are parallel, and d = 0 means that they coincide.
    struct TFall {
        double a, b, c, d;
        const char* urteil;
        std::vector<P> punkte;
    };
    // Circle 2: centre 0, radius 2, in the x-y plane.
    const TFall faelle[] = {
        {1, 0, 0, 1, "Der Kreis schneidet die Ebene in zwei Punkten", {{1, -w3, 0}, {1, w3, 0}}},
        {1, 0, 0, 2, "Der Kreis berührt die Ebene in einem Punkt.", {{2, 0, 0}}},
        {1, 0, 0, 5, "Der Kreis liegt schneidet die Ebene nicht.", {}},
        {0, 0, 1, 0, "Der Kreis liegt in der Ebene.", {}},
        {0, 0, 1, 1, "Der Kreis liegt echt parallel zur Ebene.", {}},
    };
    waehle(B::berechneKreisEbeneR3);
    kreis(2, {0, 0, 0}, 2, {0, 0, 1});
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        ebene(f.a, f.b, f.c, f.d);
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil));
        EXPECT_EQ(punkteTitel(), f.punkte.empty() ? "Mittelpunkt" : "Mittelpunkt - Schnittpunkt/e");
        EXPECT_THAT(zeilenNamen(), ElementsAreArray(mittelpunktUndSchnitte(f.punkte.size())));
        // Both cut points have x = 1, so only y can tell their order.
        erwarteSchnittpunkte({{0, 0, 0}}, f.punkte, 2);
        EXPECT_EQ(schnitt(), !f.punkte.empty());
        // The circle's plane z = 0 in the coordinate grid.
        EXPECT_NEAR(zahl(tab->StringGridR3ErgebnisEbeneKoordinaten->cells(3, 1)), 0, 1e-12);
    }
}

TEST_F(R3KugelTest, KreisUndEbeneInJederEbenenformGleich)
{
    // x = 1 as coordinate form, in Hesse form and through three points.
    waehle(B::berechneKreisEbeneR3);
    kreis(2, {0, 0, 0}, 2, {0, 0, 1});
    // Runs the calculation on whatever plane form is set at the moment and expects the same result
    // each time. Row 1 is the centre, so the cut points are read from rows 2 and 3; taking the
    // minimum and maximum makes their order irrelevant.
    const auto pruefen = [this] {
        rechne();
        EXPECT_THAT(memo(), ElementsAre("Der Kreis schneidet die Ebene in zwei Punkten"));
        const double y1 = zahl(tab->StringGridR3ErgebnisPunkte->cells(2, 2));
        const double y2 = zahl(tab->StringGridR3ErgebnisPunkte->cells(2, 3));
        EXPECT_NEAR(std::min(y1, y2), -w3, 1e-12);
        EXPECT_NEAR(std::max(y1, y2), w3, 1e-12);
        EXPECT_NEAR(zahl(tab->StringGridR3ErgebnisPunkte->cells(1, 2)), 1, 1e-12);
    };
    ebene(1, 0, 0, 1);
    pruefen();
    form("RadioButtonR3Ebene1Hesse");
    // Column 1 is a point of the plane and column 2 its normal. The point (1; 5; 7) and the normal
    // (2; 0; 0) give 2 x = 2, again x = 1, so the test also covers a normal that is not of length
    // 1.
    vektorSpalte("StringGridR3Ebene1Vektoren", 1, {1, 5, 7});
    vektorSpalte("StringGridR3Ebene1Vektoren", 2, {2, 0, 0});
    vektorSpalte("StringGridR3Ebene1Vektoren", 3, {0, 0, 0});
    pruefen();
    form("RadioButtonR3Ebene1Punkte");
    // The three points have x = 1 and are not on one line, which they must not be if they are to
    // fix a plane.
    zeile("StringGridR3Ebene1Punkte", 1, {1, 0, 0});
    zeile("StringGridR3Ebene1Punkte", 2, {1, 1, 0});
    zeile("StringGridR3Ebene1Punkte", 3, {1, 0, 1});
    pruefen();
}

// ---- A plane against a sphere and a cone ----

TEST_F(R3KugelTest, KugelUndEbene)
{
    struct TFall {
        double d;  // the plane z = d
        const char* urteil;
        const char* titel;
        std::vector<P> punkte;
        double abstand;  // -1: no distance shown
    };
    // Sphere 2: centre 0, radius 5.
    const TFall faelle[] = {
        {3, "Die Ebene schneidet die Kugel in einem Kreis", "Kreismittelpunkt", {{0, 0, 3}}, -1},
        {5, "Die Ebene berührt die Kugel", "Berührpunkt", {{0, 0, 5}}, 0},
        {7, "Die Ebene schneidet die Kugel nicht", "Punkte der Abstandsstrecke", {{0, 0, 7}, {0, 0, 5}}, 2},
    };
    // The centre's distance from z = d is d. 3 is below the radius and leaves a circle about (0;
    // 0; 3), 5 touches, and 7 leaves a gap of 2 between plane and sphere.
    waehle(B::berechneKugelEbeneR3);
    kugel(2, {0, 0, 0}, 5);
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.urteil);
        ebene(0, 0, 1, f.d);
        rechne();
        EXPECT_THAT(memo(), ElementsAre(f.urteil, "Kugel: Kugelmittelpunkt: (0; 0; 0); Kugelradius: 5"));
        EXPECT_EQ(punkteTitel(), f.titel);
        // The order is fixed here: the point on the plane comes before the one on the sphere, so
        // no swap is allowed.
        erwartePunkte(f.punkte);
        EXPECT_EQ(kopf(1, 0), f.abstand < 0 ? "" : "Abstand");
        if (f.abstand >= 0) {
            EXPECT_NEAR(zahlWert(1, 0), f.abstand, 1e-12);
        }
        EXPECT_NEAR(zahlWert(2, 1), 500 * pi / 3, 1e-9);
        EXPECT_NEAR(zahlWert(2, 3), 100 * pi, 1e-9);
        // The marker -1 for a section circle and the 0 of a touching plane both count as an
        // intersection; only the plane that passes by has a perpendicular.
        EXPECT_EQ(schnitt(), f.abstand <= 0);
        EXPECT_EQ(lot(), f.abstand > 0);
        EXPECT_FALSE(tab->RichEditR3Loesungsweg->toPlainText().isEmpty());
    }
    // The section circle of z = 3: radius 4.
    ebene(0, 0, 1, 3);
    // The calculation is repeated because the loop ended with the plane that misses the sphere,
    // which has no section circle. Here the radius is the root of 25 - 9, giving an area of 16 pi
    // and a circumference of 8 pi.
    rechne();
    EXPECT_EQ(kopf(1, 2), "Kreisradius");
    EXPECT_NEAR(zahlWert(1, 2), 4, 1e-12);
    EXPECT_NEAR(zahlWert(1, 3), 16 * pi, 1e-12);
    EXPECT_NEAR(zahlWert(1, 4), 8 * pi, 1e-12);
}

TEST_F(R3KugelTest, KegelUndEbene)
{
    struct TFall {
        double a, b, c, d;
        std::vector<std::string> memo;
        std::vector<P> grundkreisPunkte;
    };
    // The cone: base centre 0, radius 3, height 4.
    const double y = 2.598076211353316;  // sqrt(6,75)
    const double w8 = 2.8284271247461903;
    // The slope of the plane against the cone's side, which falls 4 for every 3 outwards, decides
    // the curve. z = 2 is level and gives a circle of radius 3 · 2 / 4 = 1.5; the slope 0.2 is
    // flatter and gives an ellipse; 4 x + 3 z = 6 is parallel to the side, a parabola; x = 1 is
    // upright, a hyperbola branch. z = 5 passes above the apex at 4, and so does the slanted plane
    // with d = 6.
    const TFall faelle[] = {
        {0, 0, 1, 2,
         {"Ebene und Kegel schneiden sich in einem Kreis", "Der Mittelpunkt des Schnittkreises: (0; 0; 2)",
          "Der Radius des Schnittkreises beträgt 1,5 (Strahlensatzanwendung)"},
         {}},
        {0, 0, 1, 0, {"Ebene und Kegel schneiden sich im Grundkreis des Kegels"}, {}},
        {0.2, 0, 1, 2, {"Ebene und Kegel schneiden sich in einer Ellipse"}, {}},
        {4, 0, 3, 6, {"Ebene und Kegel schneiden sich in einer Parabel"}, {{1.5, -y, 0}, {1.5, y, 0}}},
        {1, 0, 0, 1, {"Ebene und Kegel schneiden sich in einem Hyperbelast"}, {{1, -w8, 0}, {1, w8, 0}}},
        {1, 0, 0, 3, {"Ebene und Kegel schneiden sich im Punkt (3; 0; 0) des Grundkreises"}, {{3, 0, 0}}},
        {0, 0, 1, 5,
         {"Ebene und Kegel schneiden sich nicht. Der Schnitt ist bei einem unendlichen Doppelkegel ein Kreis."}, {}},
        {0.2, 0, 1, 6,
         {"Ebene und Kegel schneiden sich nicht. Der Schnitt ist bei einem unendlichen Doppelkegel eine Ellipse."},
         {}},
    };
    // Points are listed only where the section reaches the base circle. The parabola's plane meets
    // z = 0 at x = 1.5, so y² = 9 - 2.25 = 6.75; x = 1 leaves y² = 9 - 1 = 8.
    waehle(B::berechneKegelEbeneR3);
    kegel();
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.memo.front());
        ebene(f.a, f.b, f.c, f.d);
        rechne();
        EXPECT_THAT(memo(), ElementsAreArray(f.memo));
        // The flag stands for a single touching point on the base circle. It stays false for the
        // sections that really cut the cone, even for those with two points on that circle.
        EXPECT_EQ(schnitt(), f.grundkreisPunkte.size() == 1);
        if (!f.grundkreisPunkte.empty()) {
            EXPECT_EQ(punkteTitel(), f.grundkreisPunkte.size() == 1 ? "Schnittpunkt mit dem Grundkreis des Kegels"
                                                                    : "Schnittpunkte mit dem Grundkreis des Kegels");
            erwarteSchnittpunkte({}, f.grundkreisPunkte, 2);
        }
        // The cone's values and its base plane z = 0.
        const std::vector<std::pair<int, int>> zellen{{1, 2}, {1, 1}, {2, 1}, {2, 2}, {2, 0}, {2, 3}};
        // In the order of the cells: radius 3, height 4, volume 1/3 · pi · 9 · 4 = 12 pi, lateral
        // surface pi · 3 · 5 = 15 pi, slant height 5, and the whole surface 15 pi + 9 pi = 24 pi.
        // The two lists belong together by index, so a new entry needs a place in both.
        const std::vector<double> werte{3, 4, 12 * pi, 15 * pi, 5, 24 * pi};
        for (std::size_t i = 0; i < zellen.size(); ++i)
            EXPECT_NEAR(zahlWert(zellen[i].first, zellen[i].second), werte[i], 1e-9) << i;
        EXPECT_EQ(kopf(2, 4), "Öffnungswinkel");
        EXPECT_NEAR(zahl(tab->StringGridR3Werte2->cells(5, 1).remove(QChar(u'°'))), 53.13010235415598, 1e-9);
        EXPECT_NEAR(zahlWert(1, 3), 9 * pi, 1e-9);
        EXPECT_NEAR(zahl(tab->StringGridR3ErgebnisEbeneKoordinaten->cells(3, 1)), 0, 1e-12);
        // The text has to begin with the given plane; the information on the base plane may stand
        // anywhere in it.
        const std::string weg = tab->RichEditR3Loesungsweg->toPlainText().toStdString();
        EXPECT_THAT(weg, ::testing::StartsWith("Information zur gegebenen Ebene:"));
        EXPECT_THAT(weg, HasSubstr("Information zur Grundebene des Kegels:"));
    }
}

TEST_F(R3KugelTest, KegelLeserFehler)
{
    waehle(B::berechneKegelEbeneR3);
    kegel();
    // Overwrites the valid height that the helper has just typed with one below the smallest
    // allowed value, so only the height can be the cause of the message.
    tippen("LabeledEditR3KegelHoehe", "0,4");
    ebene(0, 0, 1, 2);
    tab->BitBtnR3Zeichne->click();
    EXPECT_THAT(dienste.meldungen, ElementsAre("Die Kegelhöhe muss mindestens 0,5 betragen"));
    EXPECT_FALSE(fenster->isVisible());
}

// ---- Worked solution ----

TEST_F(R3KugelTest, JedeAufgabeErklaertIhrenWeg)
{
    // "Lösungsweg" shows the engine's steps of the task's operation (a plane
    // in coordinate form goes to the engine in that form).
    struct TFall {
        // A case is a task, a closure that fills its inputs and a piece of text that must turn up
        // in its worked solution.
        B aufgabe;
        std::function<void()> eingaben;
        const char* schritt;
    };
    // The number of the sphere or circle depends on the task, and filling the wrong one would
    // leave the task without its input. Line, ray and plane are set against sphere 2 or circle 2;
    // point and segment against sphere 1 or circle 1. The circle and sphere task takes sphere 1
    // with circle 2.
    const auto kugel1 = [this] { kugel(1, {0, 0, 0}, 5); };
    const auto kugel2 = [this] { kugel(2, {0, 0, 0}, 5); };
    const auto kreis1 = [this] { kreis(1, {0, 0, 0}, 2, {0, 0, 1}); };
    const auto kreis2 = [this] { kreis(2, {0, 0, 0}, 2, {0, 0, 1}); };
    const auto strecke = [this] { punkte({{-5, 0, 0}, {5, 0, 0}}); };
    const auto linie = [this] { gerade({-5, 0, 0}, {1, 0, 0}); };
    const auto ebeneX1 = [this] { ebene(1, 0, 0, 1); };
    // The closures hold references to the small helpers above, which is fine as long as the table
    // is used only within this test.
    const TFall faelle[] = {
        {B::berechneZweiKugelnR3, [&] { kugel1(); kugel(2, {8, 0, 0}, 5); }, "Bestimmung des Schnitts zweier Kugeln"},
        {B::berechneKugelGeradeR3, [&] { kugel2(); linie(); },
         "Berechnung des Schnitts zwischen einer Geraden und einer Kugel"},
        {B::berechneKugelHalbGeradeR3, [&] { kugel2(); linie(); }, "Schnitt zwischen eine Halbgeraden und einer Kugel"},
        {B::berechneStreckeKugelR3, [&] { kugel1(); strecke(); },
         "Bestimmung des Schnitts zwischen einer Strecke und einer Kugel"},
        {B::berechnePunktKugelR3, [&] { kugel1(); punkte({{1, 0, 0}}); }, "Bestimmung der Lage eines Punktes bzgl. einer Kugel"},
        {B::berechneKreisEbeneR3, [&] { kreis2(); ebeneX1(); },
         "Bestimmung des Schnitts zwischen einem Kreis und einer Ebene in Koordinatenform"},
        {B::berechneKreisKugelR3, [&] { kugel1(); kreis2(); }, "Bestimmung des Schnitts zwischen einem Kreis und einer Kugel"},
        {B::berechneStreckeKreisR3, [&] { kreis1(); strecke(); },
         "Bestimmung des Schnitts zwischen einer Strecke und einem Kreis"},
        {B::berechnePunktKreisR3, [&] { kreis1(); punkte({{1, 0, 0}}); },
         "Bestimmung der Abstandsstrecke zwischen einem Punkt und einem Kreis"},
        {B::berechneZweiKreiseR3, [&] { kreis1(); kreis(2, {3, 0, 0}, 2, {0, 0, 1}); }, "Bestimmung des Schnitts zweier Kreise"},
        {B::berechneKreisGeradeR3, [&] { kreis2(); linie(); }, "Berechnung des Schnitts eines Kreises und einer Geraden"},
        {B::berechneKreisHalbgeradeR3, [&] { kreis2(); linie(); }, "Schnitt eines Kreises mit einer Halbgeraden"},
        {B::berechneKugelEbeneR3, [&] { kugel2(); ebeneX1(); },
         "Bestimmung des Schnitts zwischen einer Ebene in Koordinatenform und einer Kugel"},
        {B::berechneKegelEbeneR3, [&] { kegel(); ebeneX1(); },
         "Bestimmung des Schnitts zwischen einem Kegel und einer Ebene in Koordinatenform"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.schritt);
        // The task is chosen before its inputs are typed, as in the other tests; here one tab runs
        // through all the tasks in turn.
        waehle(f.aufgabe);
        f.eingaben();
        // This button calculates as well: the memo is filled below although the calculate button
        // is not pressed in this test.
        tab->BitBtnR3Loesungsweg->click();
        ASSERT_THAT(dienste.meldungen, IsEmpty());
        EXPECT_THAT(tab->RichEditR3Loesungsweg->toPlainText().toStdString(), HasSubstr(f.schritt));
        EXPECT_FALSE(memo().empty());
    }
}

// ---- Drawings ----

TEST_F(R3KugelTest, ZeichnungenDerKugelAufgaben)
{
    // Line through the sphere: "S1", "S2"; tangent: "S"; passing: the lime
    // segment "P1"-"P2".
    waehle(B::berechneKugelGeradeR3);
    kugel(2, {0, 0, 0}, 5);
    gerade({0, 0, 0}, {1, 0, 0});
    // Each drawing is compared as a complete, ordered list, so a command left over from the
    // previous drawing would fail the test.
    zeichne();
    EXPECT_TRUE(fenster->GroupBoxGitterlinien->isVisibleTo(fenster.get()));
    EXPECT_TRUE(fenster->GroupBoxProjektionsArt->isVisibleTo(fenster.get()));
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Gerade, 1}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}, Befehl{Z::zeichneR3Punkt, 2}));
    EXPECT_EQ(punktSlot(1).punktname, "S1");
    EXPECT_EQ(punktSlot(2).punktname, "S2");
    EXPECT_EQ(punktSlot(1).farbe, clRed);

    gerade({0, 5, 0}, {1, 0, 0});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Gerade, 1}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}));
    // The drawing names the touching point "S", while the result grid calls it "B".
    EXPECT_EQ(punktSlot(1).punktname, "S");
    erwartePunkt(punktSlot(1).v, {0, 5, 0});

    gerade({0, 7, 0}, {1, 0, 0});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Gerade, 1}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Strecke, 1}));
    const TFarbStreckeR3& s = slot(szene().farbStreckenR3Feld, 1);
    EXPECT_EQ(s.farbe, clLime);
    EXPECT_EQ(s.name1, "P1");
    EXPECT_EQ(s.name2, "P2");
    // The second end is the point on the sphere, in the same order as the rows of the result grid.
    erwartePunkt(s.strecke.punkt2, {0, 5, 0});

    // A ray that misses the sphere draws only ray and sphere, without the
    // projection choice.
    waehle(B::berechneKugelHalbGeradeR3);
    kugel(2, {0, 0, 0}, 5);
    gerade({10, 0, 0}, {1, 0, 0});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3HalbGerade1, 0}, Befehl{Z::zeichneR3Kugel, 1}));
    EXPECT_FALSE(fenster->GroupBoxProjektionsArt->isVisibleTo(fenster.get()));
    // From the centre only the hit ahead at (5; 0; 0) remains, so one unnumbered point is added to
    // ray and sphere.
    gerade({0, 0, 0}, {1, 0, 0});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3HalbGerade1, 0}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}));
    EXPECT_EQ(punktSlot(1).punktname, "S");

    // A chord: the maroon segment and the red points "S1", "S2".
    waehle(B::berechneStreckeKugelR3);
    kugel(1, {0, 0, 0}, 5);
    punkte({{-10, 0, 0}, {10, 0, 0}});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Strecke, 1}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}, Befehl{Z::zeichneR3Punkt, 2}));
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).farbe, clMaroon);
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).name1, "P1");
    EXPECT_EQ(punktSlot(2).punktname, "S2");

    // A point and a sphere: the silver segment "P"-"S" only when P is off
    // the sphere.
    waehle(B::berechnePunktKugelR3);
    kugel(1, {1, 2, 3}, 3);
    punkte({{1, 2, 10}});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kugel, 1}, Befehl{Z::zeichneR3Strecke, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}));
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).farbe, clSilver);
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).name2, "S");
    // P comes as a point of its own as well as being an end of the segment, whereas S appears only
    // as the name of the segment's second end.
    EXPECT_EQ(punktSlot(1).punktname, "P");
    erwartePunkt(punktSlot(1).v, {1, 2, 10});
    // (1; 2; 6) is exactly 3 from the centre. The segment would have length 0, so only the point
    // is left.
    punkte({{1, 2, 6}});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kugel, 1}, Befehl{Z::zeichneR3Punkt, 1}));
}

TEST_F(R3KugelTest, ZeichnungZweierKugeln)
{
    // The last object drawn depends on the position of the spheres: distance 8 adds the section
    // circle, distance 10 the touching point, distance 20 nothing.
    waehle(B::berechneZweiKugelnR3);
    kugel(1, {0, 0, 0}, 5);
    kugel(2, {8, 0, 0}, 5);
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kugel, 1}, Befehl{Z::zeichneR3Kugel, 2},
                                          Befehl{Z::zeichneR3Kreis1, 0}));
    EXPECT_EQ(szene().kreis1DatenR3.farbe, clRed);
    EXPECT_EQ(szene().kreis1DatenR3.dicke, 3);
    // These drawings write no legend.
    EXPECT_TRUE(fenster->EditMeldung->text().isEmpty());

    // Touching spheres: one red unnamed point instead of a circle.
    kugel(2, {10, 0, 0}, 5);
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kugel, 1}, Befehl{Z::zeichneR3Kugel, 2},
                                          Befehl{Z::zeichneR3Punkt, 1}));
    EXPECT_EQ(punktSlot(1).punktname, "");
    EXPECT_EQ(punktSlot(1).farbe, clRed);
    erwartePunkt(punktSlot(1).v, {5, 0, 0});

    kugel(2, {20, 0, 0}, 5);
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kugel, 1}, Befehl{Z::zeichneR3Kugel, 2}));
}

TEST_F(R3KugelTest, ZeichnungenDerKreisAufgaben)
{
    // Segment and circle: a cut point at the segment's end carries its
    // name, the other is "S2"; both lime.
    waehle(B::berechneStreckeKreisR3);
    kreis(1, {0, 0, 0}, 2, {0, 0, 1});
    punkte({{-2, 0, 0}, {5, 0, 0}});
    zeichne();
    EXPECT_FALSE(fenster->GroupBoxGitterlinien->isVisibleTo(fenster.get()));
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Strecke, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}, Befehl{Z::zeichneR3Punkt, 2}));
    // The fuchsia colour sets this segment apart from the maroon one that the sphere task uses.
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).farbe, clFuchsia);
    // The cut point that is the segment's first end is "P1", the other one
    // "S1" or "S2" by its slot.
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(punktSlot(i).punktname, punktSlot(i).v.x < 0 ? "P1" : "S" + std::to_string(i));
    EXPECT_EQ(punktSlot(1).farbe, clLime);
    // Now neither end lies on the circle, so both points take their plain names, whichever of them
    // comes first.
    punkte({{-5, 0, 0}, {5, 0, 0}});
    zeichne();
    EXPECT_EQ(punktSlot(1).punktname, "S1");
    EXPECT_EQ(punktSlot(2).punktname, "S2");
    // The segment starts on the circle and leads outwards, so there is one common point, and it
    // takes the name of that end.
    punkte({{2, 0, 0}, {5, 0, 0}});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Strecke, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}));
    EXPECT_EQ(punktSlot(1).punktname, "P1");

    // Point and circle: a gray "P", the red segment "P"-"S".
    waehle(B::berechnePunktKreisR3);
    kreis(1, {0, 0, 0}, 2, {0, 0, 1});
    punkte({{5, 0, 0}});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Strecke, 1}));
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).farbe, clRed);
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).name1, "P");
    // The slot of the point is filled, although no point command is queued: the list above holds
    // only the circle and the segment.
    EXPECT_EQ(punktSlot(1).farbe, clGray);
    // The point now lies on the circle and the distance is 0, so the point command takes the place
    // of the segment.
    punkte({{2, 0, 0}});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Punkt, 1}));
    EXPECT_EQ(punktSlot(1).punktname, "P");

    // Two circles touching: one lime "S".
    waehle(B::berechneZweiKreiseR3);
    kreis(1, {0, 0, 0}, 2, {0, 0, 1});
    kreis(2, {4, 0, 0}, 2, {0, 0, 1});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Kreis2, 0},
                                          Befehl{Z::zeichneR3Punkt, 1}));
    EXPECT_EQ(punktSlot(1).punktname, "S");
    EXPECT_EQ(punktSlot(1).farbe, clLime);
    // Moving the second centre from 4 to 3 turns the touch into two cut points, and a second point
    // joins the list.
    kreis(2, {3, 0, 0}, 2, {0, 0, 1});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Kreis2, 0},
                                          Befehl{Z::zeichneR3Punkt, 1}, Befehl{Z::zeichneR3Punkt, 2}));

    // Circle and sphere: the red circle of pen 2, red points.
    waehle(B::berechneKreisKugelR3);
    kugel(1, {0, 0, 0}, 5);
    // The position is the one calculated above with y² = 3.75, so two points are due. The circle
    // is typed as number 2 but drawn with the command and the data of the first circle.
    kreis(2, {4, 0, 3}, 2, {0, 0, 1});
    zeichne();
    EXPECT_TRUE(fenster->GroupBoxGitterlinien->isVisibleTo(fenster.get()));
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}, Befehl{Z::zeichneR3Punkt, 2}));
    EXPECT_EQ(szene().kreis1DatenR3.farbe, clRed);
    EXPECT_EQ(szene().kreis1DatenR3.dicke, 2);
    EXPECT_EQ(punktSlot(2).farbe, clRed);
    EXPECT_EQ(punktSlot(2).punktname, "S2");

    // Circle and plane: the maroon circle of pen 3.
    waehle(B::berechneKreisEbeneR3);
    kreis(2, {0, 0, 0}, 2, {0, 0, 1});
    // x = 2 touches the circle at (2; 0; 0), so there is one point and its name has no number.
    ebene(1, 0, 0, 2);
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Ebene, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}));
    EXPECT_EQ(szene().kreis1DatenR3.farbe, clMaroon);
    EXPECT_EQ(szene().kreis1DatenR3.dicke, 3);
    EXPECT_EQ(punktSlot(1).punktname, "S");

    // Line and ray against a circle: the fuchsia line.
    waehle(B::berechneKreisGeradeR3);
    kreis(2, {0, 0, 0}, 2, {0, 0, 1});
    // The line runs at height z = 1 above the circle's plane, so no point is queued and the list
    // ends with the line.
    gerade({0, 0, 1}, {1, 0, 0});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3Gerade, 1}));
    EXPECT_EQ(slot(szene().farbGeradenR3Feld, 1).farbe, clFuchsia);
    waehle(B::berechneKreisHalbgeradeR3);
    kreis(2, {0, 0, 0}, 2, {0, 0, 1});
    // The ray starts outside the circle and passes through its centre, so both cut points lie
    // ahead of the start and are drawn.
    gerade({-5, 0, 0}, {1, 0, 0});
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Kreis1, 0}, Befehl{Z::zeichneR3HalbGerade1, 0},
                                          Befehl{Z::zeichneR3Punkt, 1}, Befehl{Z::zeichneR3Punkt, 2}));
}

TEST_F(R3KugelTest, ZeichnungenVonEbeneMitKugelUndKegel)
{
    // Plane and sphere: the red section circle, the touching point, or the
    // lime shortest segment "P1"-"P2".
    waehle(B::berechneKugelEbeneR3);
    kugel(2, {0, 0, 0}, 5);
    // The planes z = 3, 5 and 7 take the sphere of radius 5 through its three positions, and only
    // the last command of the list changes: circle, point or segment.
    ebene(0, 0, 1, 3);
    zeichne();
    EXPECT_TRUE(fenster->GroupBoxGitterlinien->isVisibleTo(fenster.get()));
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Kreis1, 0}));
    EXPECT_EQ(szene().kreis1DatenR3.farbe, clRed);
    ebene(0, 0, 1, 5);
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Punkt, 1}));
    erwartePunkt(punktSlot(1).v, {0, 0, 5});
    ebene(0, 0, 1, 7);
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Kugel, 1},
                                          Befehl{Z::zeichneR3Strecke, 1}));
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).farbe, clLime);
    EXPECT_EQ(slot(szene().farbStreckenR3Feld, 1).name2, "P2");

    // Plane and cone: plane, cone and section; the touching point of the
    // base circle as an unnamed red point.
    waehle(B::berechneKegelEbeneR3);
    kegel();
    // z = 2 does not reach the base circle, so the list ends with the section and has no point.
    ebene(0, 0, 1, 2);
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Kegel, 0},
                                          Befehl{Z::zeichneR3Kegelschnitt, 0}));
    EXPECT_TRUE(szene().kegelSchnitt);
    EXPECT_TRUE(fenster->GroupBoxProjektionsArt->isVisibleTo(fenster.get()));
    // x = 3 meets the cone only at the edge of its base. The section command is still queued, and
    // the point (3; 0; 0) follows it.
    ebene(1, 0, 0, 3);
    zeichne();
    EXPECT_THAT(gezeichnet(), ElementsAre(Befehl{Z::zeichneR3Ebene, 1}, Befehl{Z::zeichneR3Kegel, 0},
                                          Befehl{Z::zeichneR3Kegelschnitt, 0}, Befehl{Z::zeichneR3Punkt, 1}));
    EXPECT_EQ(punktSlot(1).punktname, "");
    EXPECT_EQ(punktSlot(1).farbe, clRed);
    erwartePunkt(punktSlot(1).v, {3, 0, 0});
}

} // namespace

}  // namespace test_r3kugelTest
