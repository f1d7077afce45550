// The vector tasks of the space tab offscreen, driven like a user: the
// task by its menu item, the vectors typed into the vector grid, then
// "Berechne" or "Berechne-Zeichne"; read back are the result memo, the
// value and vector grids, the worked solution, the scene's slots and the
// 3D window's commands.

#include "view3d/ui/r3Tab.h"
#include "tests/view3d/ui/r3TabFixture.h"

#include "core/listClss.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/dreiDFormular.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_r3vektorTest {

namespace {

using B = TBerechnungR3;
using L = TLageVektoren;
using Z = TZeichnenR3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using Befehle = std::vector<std::pair<TZeichnenR3, int>>;
using r3TabPruefung::befehle;

double zahl(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok ? d : NAN;
}

// Splits at line breaks and keeps blank lines, because the tests compare line positions.
std::vector<std::string> zeilen(const QString& text)
{
    std::vector<std::string> z;
    // Splitting an empty QString gives a list with one empty string, so without this test an empty
    // text would count as one line.
    if (!text.isEmpty())
        for (const QString& s : text.split(QLatin1Char('\n')))
            z.push_back(s.toStdString());
    return z;
}

// A vector of the test: three cell texts.
using V = std::array<const char*, 3>;

// Adds to the shared fixture the steps of a user in the vector tasks: choose the task and fill the
// grid with aufgabe(), press a button, then read a result. The ASSERT macros inside these helpers
// leave only the helper, so a test continues after a failed one.
class R3VektorTest : public r3TabPruefung::R3TabFixture {
protected:
    // The task by its menu item, the vectors into the columns of the grid.
    void aufgabe(B b, const std::vector<V>& vektoren)
    {
        // The menu item has to come first, because choosing the task is what sets the number of
        // columns the vectors are typed into.
        QAction* a = tab->menuePunkt(b);
        ASSERT_NE(a, nullptr);
        a->trigger();
        TStringGrid* g = tab->findChild<TStringGrid*>(QStringLiteral("StringGridR3Vektoren"));
        ASSERT_NE(g, nullptr);
        // Column 0 is not a vector column, so two vectors need three columns. A mismatch stops
        // here, before cells outside the grid are written.
        ASSERT_EQ(g->colCount(), static_cast<int>(vektoren.size()) + 1);
        // Vector c goes into column c + 1 and its component r into row r + 1; the first vector's x
        // is therefore cell (1, 1).
        for (std::size_t c = 0; c < vektoren.size(); ++c)
            for (int r = 0; r < 3; ++r)
                g->setCells(static_cast<int>(c) + 1, r + 1, QString::fromUtf8(vektoren[c][static_cast<std::size_t>(r)]));
    }
    // Finds the button by its Qt object name; the name is added to the failure text, since the
    // same helper serves several buttons.
    void klick(const char* name)
    {
        auto* b = tab->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    void zeichne() { klick("BitBtnR3Zeichne"); }
    // The worked solution as "Lösungsweg" shows it.
    std::vector<std::string> loesungsweg()
    {
        // The tests call this directly after aufgabe() and then read memo, result grid and scene,
        // so they rely on this button running the whole calculation, not just showing text.
        klick("BitBtnR3Loesungsweg");
        return zeilen(tab->RichEditR3Loesungsweg->toPlainText());
    }
    // Column 1 of the result vector grid.
    std::vector<double> ergebnisVektor() const
    {
        std::vector<double> v;
        // The three components stand in rows 1 to 3; row 0 is skipped. The result always has three
        // entries, with NAN for a cell that holds no number.
        for (int r = 1; r <= 3; ++r)
            v.push_back(zahl(tab->StringGridR3ErgebnisVektoren1->cells(1, r)));
        return v;
    }
    // Returns a reference to the window's own geometry, so a reference kept from it shows what the
    // latest calculation wrote there.
    T3DGeometrie& szene() { return *fenster->geometrie3D; }
    TR3Methoden& methoden() { return tab->methoden(); }
};

// Compares component by component with an absolute tolerance of 1e-12; the text in was tells which
// arrow, point or direction failed.
void erwarteVektor(const TVektorR3& v, double x, double y, double z, const char* was)
{
    EXPECT_NEAR(static_cast<double>(v.x), x, 1e-12) << was;
    EXPECT_NEAR(static_cast<double>(v.y), y, 1e-12) << was;
    EXPECT_NEAR(static_cast<double>(v.z), z, 1e-12) << was;
}

// k = (a; b; c) solves a*v1 + b*v2 + c*v3 = rechts.
void erwarteLoesung(const std::vector<double>& k, const std::vector<V>& v, const V& rechts)
{
    // The loops below index k[0] to k[2], so a wrong size has to end the check here.
    ASSERT_EQ(k.size(), 3u);
    // i is the component and so the row of the system, j the vector and so the column. With k=(1;
    // 2; 3) and the three unit vectors, row 2 gives 1*0 + 2*1 + 3*0 = 2. Only the first three
    // vectors are read, so a list that also holds v4 can be passed unchanged.
    for (std::size_t i = 0; i < 3; ++i) {
        double summe = 0;
        for (std::size_t j = 0; j < 3; ++j)
            summe += k[j] * zahl(QString::fromUtf8(v[j][i]));
        EXPECT_NEAR(summe, zahl(QString::fromUtf8(rechts[i])), 1e-12) << "Zeile " << i + 1;
    }
}

// The index of the first line equal to s; -1 when none is.
int zeileVon(const std::vector<std::string>& z, const std::string& s)
{
    // The whole line has to match, not just its beginning. The tests use the returned index both
    // to prove that a line exists and to check the order of lines.
    for (std::size_t i = 0; i < z.size(); ++i)
        if (z[i] == s)
            return static_cast<int>(i);
    return -1;
}

// ---- Two vectors ----

TEST_F(R3VektorTest, LaengenSkalarproduktUndWinkel)
{
    // Two vectors with their expected lengths l1 and l2, scalar product s and angle w in degrees.
    struct TFall {
        V v1, v2;
        double l1, l2, s, w;
    };
    // The rows cover a right, an acute, a straight and a zero angle. In the third, v2 = -2*v1: the
    // lengths are 3 and 6, the product is -2 - 8 - 8 = -18, and -18/(3*6) = -1 gives 180 degrees.
    // In the second, 1/(1*sqrt(2)) gives 45 degrees.
    const TFall faelle[] = {
        {{"3", "4", "0"}, {"0", "0", "1"}, 5, 1, 0, 90},
        {{"1", "0", "0"}, {"1", "1", "0"}, 1, std::sqrt(2.0), 1, 45},
        {{"1", "2", "2"}, {"-2", "-4", "-4"}, 3, 6, -18, 180},
        {{"2", "0", "0"}, {"5", "0", "0"}, 2, 5, 10, 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(std::string(f.v1[0]) + f.v1[1] + f.v1[2] + " " + f.v2[0] + f.v2[1] + f.v2[2]);
        aufgabe(B::berechneVektorenR3, {f.v1, f.v2});
        berechne();
        EXPECT_TRUE(dienste.meldungen.empty());
        const auto m = memo();
        // The indexing of m below needs exactly these four lines.
        ASSERT_EQ(m.size(), 4u);
        // The headings stand in the order of the memo lines, and werte below has to keep the same
        // order, since one index runs over both.
        const std::string koepfe[] = {"Länge des 1. Vektors: ", "Länge des 2. Vektors: ",
                                      "Skalarprodukt zwischen v1 und v2: ", "Winkel zwischen v1 und v2: "};
        const double werte[] = {f.l1, f.l2, f.s, f.w};
        for (std::size_t i = 0; i < 4; ++i) {
            // rfind with position 0 can match only at the start, so this is a prefix test; the
            // number is whatever follows the heading.
            ASSERT_EQ(m[i].rfind(koepfe[i], 0), 0u) << m[i];
            std::string zahlText = m[i].substr(koepfe[i].size());
            if (i == 3) {
                // Only the angle carries a unit. The degree sign takes more than one byte in
                // UTF-8, so its length is measured rather than assumed to be 1; left in place, it
                // would make zahl() return NAN.
                ASSERT_THAT(zahlText, ::testing::EndsWith("°"));
                zahlText.resize(zahlText.size() - std::string("°").size());
            }
            EXPECT_NEAR(zahl(QString::fromStdString(zahlText)), werte[i], 1e-12) << m[i];
        }
        EXPECT_TRUE(methoden().zeichnenMoeglich);
        erwarteVektor(szene().strecke2R3.punkt1, 0, 0, 0, "Pfeil 2 am Nullpunkt");
    }
}

TEST_F(R3VektorTest, DieWinkelschritteStehenZwischenSkalarproduktUndWinkel)
{
    aufgabe(B::berechneVektorenR3, {{"3", "4", "0"}, {"0", "0", "1"}});
    const auto z = loesungsweg();
    // With v1=(3;4;0) and v2=(0;0;1) the numbers in the lines are whole: sqrt(9+16)=5, sqrt(1)=1
    // and 0+0+0=0, so the complete lines can be compared.
    const int l1 = zeileVon(z, "Länge l1 des 1. Vektors l1=sqrt(3^2 + 4^2 + 0^2)=5");
    const int l2 = zeileVon(z, "Länge l2 des 2. Vektors l2=sqrt(0^2 + 0^2 + 1^2)=1");
    const int s = zeileVon(z, "Das Skalarprodukt s zwischen zwei Vektoren v1=(x1;y1;z1) und v2=(x2;y2;z2) berechnet "
                              "sich wie folgt: s=x1*x2 + y1*y2 +z1*z2=0");
    const int kopf = zeileVon(z, "Berechnung des Winkels zwischen zwei Vektoren");
    // The angle line is matched by its beginning only, so the text after 90 is left open. Here
    // s/(l1*l2) = 0/(5*1) = 0, whose arccosine is 90 degrees.
    int w = -1;
    for (std::size_t i = 0; i < z.size(); ++i)
        if (z[i].rfind("Der Winkel w zwischen zwei Vektoren v1 und v2 berechnet sich wie folgt: "
                       "w:=arccos(s/(l1*l2)) = arccos(0) = 90",
                       0) == 0)
            w = static_cast<int>(i);
    // A missing line has index -1. Without this check a missing first line together with l2 at
    // index 0 would satisfy the next comparison.
    EXPECT_GE(l1, 0);
    EXPECT_EQ(l2, l1 + 1);
    EXPECT_EQ(s, l2 + 1);
    EXPECT_GT(kopf, s);
    EXPECT_EQ(w, kopf + 5) << "four lines of the angle operation after its heading";
}

TEST_F(R3VektorTest, EinNullvektorWirdVorJederDivisionAbgewiesen)
{
    // The zero vector is tried in both places, because either length would make the divisor l1*l2
    // of the angle formula zero.
    for (const auto& [v1, v2] : {std::pair{V{"0", "0", "0"}, V{"1", "2", "3"}}, std::pair{V{"1", "2", "3"}, V{"0", "0", "0"}}}) {
        // The previous pass leaves its message behind, and ElementsAre below demands exactly one.
        dienste.meldungen.clear();
        aufgabe(B::berechneVektorenR3, {v1, v2});
        // Drawing is requested rather than mere calculation, so that the checks below can show
        // that a refused input neither opens the window nor leaves a command queued.
        zeichne();
        EXPECT_THAT(dienste.meldungen, ElementsAre("Es muss ein vom Nullvektor verschiedener Vektor angegeben werden"));
        EXPECT_TRUE(memo().empty());
        EXPECT_FALSE(methoden().zeichnenMoeglich);
        EXPECT_FALSE(fenster->isVisible());
        EXPECT_TRUE(fenster->ausgabeListe.empty());
    }
}

TEST_F(R3VektorTest, EineUngueltigeZelleNenntDenVektor)
{
    // The letter stands in the second component of the third vector, while all cells before it are
    // valid, so the message has to name v3 and not simply the first vector.
    aufgabe(B::berechneSpatproduktR3, {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "z", "1"}});
    zeichne();
    EXPECT_THAT(dienste.meldungen, ElementsAre("Ungültige Eingabe beim Vektor v3"));
    EXPECT_TRUE(umgebung.eingabeFehler);
    EXPECT_FALSE(fenster->isVisible());
}

// ---- Cross product and triple product ----

TEST_F(R3VektorTest, Vektorprodukt)
{
    aufgabe(B::berechneVektorProduktR3, {{"1", "0", "0"}, {"0", "1", "0"}});
    const auto z = loesungsweg();
    EXPECT_TRUE(dienste.meldungen.empty());
    // Exact comparison is possible because the factors are only 0 and 1; for example z = 1*1 - 0*0
    // = 1.
    EXPECT_EQ(ergebnisVektor(), (std::vector<double>{0, 0, 1}));
    EXPECT_NE(zeileVon(z, "Mit v1=(1; 0; 0) und v2=(0; 1; 0) folgt v=(0; 0; 1)"), -1);
    EXPECT_NE(zeileVon(z, "v.z=v1.x*v2.y - v1.y*v2.x"), -1);
    EXPECT_TRUE(methoden().zeichnenMoeglich);
    // The third arrow ends at the product vector itself, without scaling.
    erwarteVektor(szene().strecke3R3.punkt2, 0, 0, 1, "Pfeil 3");

    // Dependent vectors: the zero vector is shown, then refused.
    aufgabe(B::berechneVektorProduktR3, {{"1", "2", "3"}, {"2", "4", "6"}});
    // v2 is 2*v1, so each component cancels: 2*6-3*4, 3*2-1*6 and 1*4-2*2 are all 0.
    zeichne();
    EXPECT_THAT(dienste.meldungen,
                ElementsAre("Das Vektorprodukt ergibt den Nullvektor, da die gegebenen Vektoren nicht linear "
                            "unabhängig sind."));
    // The refusal comes after the result was written, so the grid holds zeros and not the (0; 0;
    // 1) of the first calculation.
    EXPECT_EQ(ergebnisVektor(), (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(methoden().zeichnenMoeglich);
    EXPECT_FALSE(fenster->isVisible());
}

TEST_F(R3VektorTest, SpatproduktUndVolumen)
{
    // abhaengig decides three expectations at once: the memo text, an empty memo otherwise, and
    // whether the scene holds a body.
    struct TFall {
        std::vector<V> v;
        double volumen;
        bool abhaengig;
    };
    // The volume is the absolute value of the triple product, so swapping two vectors leaves it at
    // 2. The last row differs from the one before only by 0.1 in v3.z, which gives 0.1 *
    // ((-9.4)*(-6.8) - (-2.9)*0.7) = 0.1 * 65.95 = 6.595. The two rows together show that a
    // rounding remainder counts as dependent and a small real deviation does not.
    const TFall faelle[] = {
        {{{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "2"}}, 2, false},
        {{{"1", "0", "0"}, {"0", "0", "2"}, {"0", "1", "0"}}, 2, false},  // triple product -2
        {{{"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "0"}}, 0, true},
        // v3 = v1 + v2 in decimals: the triple product is about 1e-16, not 0.
        {{{"-9,4", "-2,9", "7,9"}, {"0,7", "-6,8", "9,1"}, {"-8,7", "-9,7", "17"}}, 0, true},
        {{{"-9,4", "-2,9", "7,9"}, {"0,7", "-6,8", "9,1"}, {"-8,7", "-9,7", "17,1"}}, 6.595, false},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.volumen);
        aufgabe(B::berechneSpatproduktR3, f.v);
        berechne();
        EXPECT_EQ(tab->StringGridR3Werte2->cells(1, 0).toStdString(), "Volumen");
        // Neighbouring doubles near 6.595 are about 8.9e-16 apart, so this tolerance allows a
        // deviation of one step at most.
        EXPECT_NEAR(zahl(tab->StringGridR3Werte2->cells(1, 1)), f.volumen, 1e-15);
        EXPECT_EQ(memo(), f.abhaengig ? std::vector<std::string>{"Die Vektoren sind linear abhängig"}
                                      : std::vector<std::string>{});
        // A flat body has no faces to draw, so its base stays empty; drawing remains possible all
        // the same, because the three arrows are left.
        EXPECT_EQ(szene().rinne1.grundFlaeche.empty(), f.abhaengig);
        EXPECT_TRUE(methoden().zeichnenMoeglich);
    }
    // The parallelogram of v1 and v2 at the origin, shifted by v3.
    aufgabe(B::berechneSpatproduktR3, faelle[0].v);
    const auto z = loesungsweg();
    EXPECT_NE(zeileVon(z, "Bestimmung des Spatprodukts dreier Vektoren"), -1);
    // The body is built for the drawing, but that step must not appear in the worked solution of
    // the triple product.
    EXPECT_EQ(zeileVon(z, "Erzeugen eines Prismas"), -1);
    const TRinne& r = szene().rinne1;
    // The corners are read by index below, so both faces need their four points first.
    ASSERT_EQ(r.grundFlaeche.size(), 4u);
    ASSERT_EQ(r.deckFlaeche.size(), 4u);
    erwarteVektor(r.grundFlaeche[0], 0, 0, 0, "Grund 1");
    // Index 2 is the corner opposite the origin, v1 + v2 = (1; 1; 0). The same index in the top
    // face adds v3 = (0; 0; 2) and gives (1; 1; 2).
    erwarteVektor(r.grundFlaeche[2], 1, 1, 0, "Grund 3");
    erwarteVektor(r.deckFlaeche[2], 1, 1, 2, "Deck 3");
}

// ---- Three vectors ----

TEST_F(R3VektorTest, LinearkombinationDreierVektoren)
{
    // ergebnis is the single memo line, lage the span of the three vectors, and erlaeuterung a
    // complete line of the worked solution.
    struct TFall {
        const char* name;
        std::vector<V> v;
        const char* ergebnis;
        L lage;
        const char* erlaeuterung;  // the explaining step, nullptr: none
    };
    // The cases run through the ranks 3, 2, 1 and 0; the number of free coefficients is 3 minus
    // the rank. In the plane case v3 = v1 + v2, so v1 = -1*v2 + 1*v3. The multiples of (0;2;1)
    // have x = 0 throughout, so their factors 2 and -1 must come from another coordinate. When v1
    // is the zero vector, that explanation takes precedence, whatever the rank.
    const TFall faelle[] = {
        {"unabhängig", {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}, "Die Vektoren sind linear unabhängig",
         L::spannenRaumauf,
         "Das System hat als einzige Lösung a=0, b=0 und c=0. Also sind die Vektoren v1, v2 und v3 linear unabhängig. "
         "Die Vektoren spannen den gesamten Raum auf."},
        {"Ebene", {{"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "0"}},
         "Die Vektoren sind linear abhängig - ein Koeffizient ist frei wählbar", L::spannenEbeneAuf,
         "z.B. kann v1 als Linearkombination von v2 und v3 dargestellt werden: v1=-1*v2+(1)*v3"},
        {"v1 Nullvektor", {{"0", "0", "0"}, {"1", "0", "0"}, {"0", "1", "0"}},
         "Die Vektoren sind linear abhängig - ein Koeffizient ist frei wählbar", L::spannenEbeneAuf,
         "Da v1 Nullvektor ist, sind die Vektoren linear abhängig."},
        {"Vielfache von (0;2;1)", {{"0", "2", "1"}, {"0", "4", "2"}, {"0", "-2", "-1"}},
         "Die Vektoren sind linear abhängig - zwei Koeffizienten sind frei wählbar", L::spannenGeradeAuf,
         "Es gilt auch v2=2*v1 und v3=-1*v1"},
        {"v1 Nullvektor auf einer Geraden", {{"0", "0", "0"}, {"1", "1", "1"}, {"2", "2", "2"}},
         "Die Vektoren sind linear abhängig - zwei Koeffizienten sind frei wählbar", L::spannenGeradeAuf,
         "Da v1 Nullvektor ist, sind die Vektoren linear abhängig."},
        {"drei Nullvektoren", {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}},
         "Die Vektoren sind linear abhängig - alle Koeffizienten sind frei wählbar", L::spannenNullpunktAuf,
         "Da v1 Nullvektor ist, sind die Vektoren linear abhängig."},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        aufgabe(B::berechneLinearkombinationDreiR3, f.v);
        const auto z = loesungsweg();
        EXPECT_TRUE(dienste.meldungen.empty());
        EXPECT_THAT(memo(), ElementsAre(f.ergebnis));
        EXPECT_EQ(methoden().lageVektoren, f.lage);
        EXPECT_NE(zeileVon(z, "Es ist dann das System M*x = 0 zu lösen."), -1);
        EXPECT_NE(zeileVon(z, f.erlaeuterung), -1);
        // Checked in both directions: the line has to appear for three zero vectors and must be
        // absent in the other cases.
        EXPECT_EQ(zeileVon(z, "Es liegen drei Nullvektoren vor") != -1, f.lage == L::spannenNullpunktAuf);
        EXPECT_TRUE(methoden().zeichnenMoeglich);
        // The special solution solves the system.
        erwarteLoesung(ergebnisVektor(), f.v, V{"0", "0", "0"});
    }
    // The line of the multiples of (0;2;1) and the plane of the last
    // plane case (v1 is null: v2 and v3 span it).
    aufgabe(B::berechneLinearkombinationDreiR3, faelle[3].v);
    // The task was chosen again with the data of an earlier case, so the scene has to be
    // calculated anew before it is read.
    berechne();
    const TGeradeR3& g = szene().farbGeradenR3Feld[0].gerade;
    erwarteVektor(g.ortsVektor, 0, 0, 0, "Ort der Geraden");
    // The direction is v1 as typed, neither shortened nor normalised.
    erwarteVektor(g.richtungsVektor, 0, 2, 1, "Richtung der Geraden");
    aufgabe(B::berechneLinearkombinationDreiR3, faelle[2].v);
    berechne();
    const TEbenenDatenR3& e = szene().ebenenDatenR3Feld[0];
    erwarteVektor(e.e.ortsVektor, 0, 0, 0, "Ort der Ebene");
    // The zero vector v1 cannot span anything, so the directions are v2 and v3.
    erwarteVektor(e.e.richtungsVektor1, 1, 0, 0, "Richtung 1");
    erwarteVektor(e.e.richtungsVektor2, 0, 1, 0, "Richtung 2");
    EXPECT_EQ(e.farbe, clAqua);
}

// ---- Four vectors ----

TEST_F(R3VektorTest, LinearkombinationVierterVektor)
{
    // As for three vectors, but ergebnis now depends on whether v4 can be reached; lage still
    // describes v1, v2 and v3 alone.
    struct TFall {
        const char* name;
        std::vector<V> v;
        const char* ergebnis;
        L lage;
        const char* schritt;
    };
    // d = e1 + e2 lies in the plane of e1 and e2, and n is the zero vector. On the next line g2 =
    // 2*g1 and g3 = -1*g1, so those three lie on one line.
    const V e1{"1", "0", "0"}, e2{"0", "1", "0"}, e3{"0", "0", "1"}, d{"1", "1", "0"}, n{"0", "0", "0"};
    const V g1{"0", "2", "1"}, g2{"0", "4", "2"}, g3{"0", "-2", "-1"};
    // For each span smaller than the whole space, v4 is placed once inside and once outside it.
    // The factors follow from the entries: (0;6;3) = 3*(0;2;1), and with v1 null the next vector
    // serves, (0;6;3) = 1.5*(0;4;2). The tiny case gives 3e-20/1e-20 = 3.
    const TFall faelle[] = {
        {"eindeutig", {e1, e2, e3, {"1", "2", "3"}}, "Es existiert eine eindeutige Lösung (s.o.)", L::spannenRaumauf,
         "v4 lässt sich eindeutig mit den Skalaren a=1, b=2 und c=3 darstellen: v4 = a*v1 + b*v2 + c*v3."},
        {"in der Ebene", {e1, e2, d, {"2", "3", "0"}}, "Es existieren mehrere Lösungen - eine Lösung s.o.",
         L::spannenEbeneAuf, "Das System hat mehrere Lösungen - eine Lösung (s.o.)"},
        {"außerhalb der Ebene", {e1, e2, d, e3}, "Es existiert keine Lösung", L::spannenEbeneAuf,
         "Die Ortsvektoren v1, v2 und v3 liegen in einer Ebene durch den Nullpunkt, d.h. alle Linearkombinationen "
         "dieser Vektoren führen nur zu Punkten in dieser Ebene. Da der Ortsvektor v4 nicht in dieser Ebene liegt, "
         "lässt sich v4 nicht als Linearkombination von v1, v2 und v3 darstellen."},
        {"auf der Geraden", {g1, g2, g3, {"0", "6", "3"}}, "Es existieren mehrere Lösungen - eine Lösung s.o.",
         L::spannenGeradeAuf, "Es gilt auch v4=3*v1"},
        {"v1 null, auf der Geraden", {n, g2, g3, {"0", "6", "3"}}, "Es existieren mehrere Lösungen - eine Lösung s.o.",
         L::spannenGeradeAuf, "Es gilt auch v4=1,5*v2"},
        // Below the zero tolerance, but exactly of rank 1: the factor still
        // comes from the x coordinates.
        {"winzige Vektoren", {{"1e-20", "0", "0"}, n, n, {"3e-20", "0", "0"}},
         "Es existieren mehrere Lösungen - eine Lösung s.o.", L::spannenGeradeAuf, "Es gilt auch v4=3*v1"},
        {"neben der Geraden", {g1, g2, g3, e1}, "Es existiert keine Lösung", L::spannenGeradeAuf,
         "Die Ortsvektoren v1, v2 und v3 liegen auf einer Geraden durch den Nullpunkt. Jede Linearkombination dieser "
         "Vektoren führt daher zu einem Punkt dieser Geraden. Da der Ortsvektor v4 nicht auf dieser Geraden liegt, "
         "lässt sich v4 nicht als Linearkombination von v1, v2 und v3 darstellen."},
        {"Nullvektoren", {n, n, n, n}, "Es existieren mehrere Lösungen - eine Lösung s.o.", L::spannenNullpunktAuf,
         "v1, v2 und v3 sind Nullvektoren. Da v4 ebenfalls Nullvektor ist, lässt sich v4 als Linearkombination von "
         "v1, v2 und v3 darstellen. Dabei sind alle Koeffizienten frei wählbar."},
        {"Nullvektoren und v4", {n, n, n, e1}, "Es existiert keine Lösung", L::spannenNullpunktAuf,
         "v1, v2 und v3 sind Nullvektoren. Da v4 kein Nullvektor ist, lässt sich v4 nicht als Linearkombination von "
         "v1, v2 und v3 darstellen."},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        aufgabe(B::berechneLinearKombinationVierR3, f.v);
        const auto z = loesungsweg();
        EXPECT_TRUE(dienste.meldungen.empty());
        EXPECT_THAT(memo(), ElementsAre(f.ergebnis));
        EXPECT_EQ(methoden().lageVektoren, f.lage);
        EXPECT_NE(zeileVon(z, "Es ist dann das System M*x = v4 zu lösen."), -1);
        // The explaining step has to match as a whole line, including the factor printed in it.
        EXPECT_NE(zeileVon(z, f.schritt), -1);
        EXPECT_TRUE(methoden().zeichnenMoeglich);
        erwarteVektor(szene().strecke4R3.punkt1, 0, 0, 0, "Pfeil 4 am Nullpunkt");
        // Without a solution there are no coefficients to insert into the system, so only the
        // texts, the span and the arrow are checked.
        if (std::string(f.ergebnis) == "Es existiert keine Lösung")
            continue;
        // The coefficients shown solve the system.
        erwarteLoesung(ergebnisVektor(), f.v, f.v[3]);
    }
    aufgabe(B::berechneLinearKombinationVierR3, faelle[0].v);
    berechne();
    // The unit vectors make the coefficients equal to the components of v4, so they can be
    // compared exactly.
    EXPECT_EQ(ergebnisVektor(), (std::vector<double>{1, 2, 3}));
    // Outside the plane of e1 and e2: the plane slot holds it.
    aufgabe(B::berechneLinearKombinationVierR3, faelle[2].v);
    berechne();
    // v4 = e3 stands outside this plane; the plane is spanned by v1 and v2 and does not depend on
    // v4.
    const TEbeneR3& e = szene().ebenenDatenR3Feld[0].e;
    erwarteVektor(e.richtungsVektor1, 1, 0, 0, "Richtung 1");
    erwarteVektor(e.richtungsVektor2, 0, 1, 0, "Richtung 2");
}

// Huge and tiny entries whose solution is whole: v4 = -v2 exactly. The
// system is solved on the typed values, so no rounding overflows; the tab
// reads entries up to 10^300 in size, whose solutions stay in the number
// range.
TEST_F(R3VektorTest, RiesigeEintraegeMitGanzerLoesungWerdenExaktGeloest)
{
    // In double arithmetic a product such as 1e300*1e300 would exceed the largest value of about
    // 1.8e308 and become infinite, although the solution a=0, b=-1, c=0 is small.
    aufgabe(B::berechneLinearKombinationVierR3,
            {{"-1e300", "1", "1e150"}, {"1", "1e300", "1"}, {"1e-150", "-1", "-1e300"}, {"-1", "-1e300", "-1"}});
    zeichne();
    EXPECT_TRUE(dienste.meldungen.empty());
    // Compared without a tolerance, because the exact solution consists of whole numbers.
    EXPECT_EQ(ergebnisVektor(), (std::vector<double>{0, -1, 0}));
    EXPECT_TRUE(methoden().zeichnenMoeglich);
    // This presses the solution button after the drawing, so the same input is also worked through
    // on that path.
    EXPECT_NE(zeileVon(loesungsweg(), "Es ist dann das System M*x = v4 zu lösen."), -1);
}

// ---- The normal vector ----

class R3NormalenVektorTest : public R3VektorTest {
protected:
    // Plane 1 as x + y + z = 1 and the length.
    void ebene(const char* laenge)
    {
        // aufgabe() does not fit here, since this task takes a plane and a length instead of
        // columns of vectors.
        QAction* a = tab->menuePunkt(B::berechneNormalenVektorEbeneR3);
        ASSERT_NE(a, nullptr);
        a->trigger();
        auto* r = tab->findChild<QRadioButton*>(QStringLiteral("RadioButtonR3Ebene1Koordinaten"));
        ASSERT_NE(r, nullptr);
        // The form of the plane is chosen before its cells are filled, in the order a user would
        // follow.
        r->click();
        auto* g = tab->findChild<TStringGrid*>(QStringLiteral("StringGridR3Ebene1Koordinaten"));
        ASSERT_NE(g, nullptr);
        for (int c = 0; c < 4; ++c)
            g->setCells(c, 1, QStringLiteral("1"));
        auto* l = tab->findChild<TLabeledEdit*>(QStringLiteral("LabeledEditNormalenVektorR3"));
        ASSERT_NE(l, nullptr);
        // The length is passed on as typed text, so the tests can also enter an expression or a
        // word that is no number.
        l->setText(QString::fromUtf8(laenge));
    }
};

TEST_F(R3NormalenVektorTest, NormalenvektorGegebenerLaenge)
{
    // The plane x + y + z = 1 has the normal (1;1;1) of length sqrt(3). For a length L each
    // component becomes L/sqrt(3): about 1.1547 for 2, about 0.5774 for 1, and exactly 1 for
    // sqrt(3).
    const double k2 = 2 / std::sqrt(3.0);
    const double k1 = 1 / std::sqrt(3.0);
    struct TFall {
        const char* laenge;
        double k;
        bool multipliziert;
    };
    // The multiplying step is expected unless the length is 1. It is also expected for sqrt(3),
    // although the result there equals the original normal (1;1;1). That entry shows as well that
    // the field accepts an expression.
    for (const TFall& f : {TFall{"2", k2, true}, TFall{"1", k1, false}, TFall{"sqrt(3)", 1, true}}) {
        SCOPED_TRACE(f.laenge);
        dienste.meldungen.clear();
        ebene(f.laenge);
        const auto z = loesungsweg();
        EXPECT_TRUE(dienste.meldungen.empty());
        const std::vector<double> n = ergebnisVektor();
        for (double c : n)
            EXPECT_NEAR(c, f.k, 1e-14);
        const auto m = memo();
        ASSERT_EQ(m.size(), 2u);
        // Only the beginning is compared, because the components that follow are rounded decimals;
        // their values were checked in the grid above.
        EXPECT_EQ(m[0].rfind("Der Normalenvektor ist (", 0), 0u);
        EXPECT_EQ(m[1], "Eine weitere Lösung ist der Gegenvektor");
        EXPECT_NE(zeileVon(z, "Ist ax+by+cz=d die Koordinatendarstellung der Ebene, so ist (a;b;c) ein "
                              "Normalenvektor der Ebene."),
                  -1);
        EXPECT_NE(zeileVon(z, "Ergebnis: (1; 1; 1)"), -1);
        // The line goes on with text that varies with the length, so its beginning is searched for
        // instead of calling zeileVon().
        bool multipliziert = false;
        for (const std::string& s : z)
            multipliziert = multipliziert || s.rfind("Multipliziert man jede Komponente", 0) == 0;
        EXPECT_EQ(multipliziert, f.multipliziert);
        // The arrow stands on the plane.
        const TPunktePaarR3& pfeil = szene().strecke1R3;
        // Which point of the plane the program chooses is left open; the next check only demands
        // that it satisfies x + y + z = 1.
        const TVektorR3& p = szene().ebenenDatenR3Feld[0].e.ortsVektor;
        EXPECT_NEAR(static_cast<double>(p.x + p.y + p.z), 1, 1e-14);
        erwarteVektor(pfeil.punkt1, static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.z),
                      "Fuß");
        // The tip is the foot plus the scaled normal, so the arrow has exactly the requested
        // length.
        erwarteVektor(pfeil.punkt2, static_cast<double>(p.x) + f.k, static_cast<double>(p.y) + f.k,
                      static_cast<double>(p.z) + f.k, "Spitze");
        EXPECT_TRUE(methoden().zeichnenMoeglich);
    }
}

TEST_F(R3NormalenVektorTest, HesseFormUndParameterform)
{
    ebene("3");
    auto* hesse = tab->findChild<QRadioButton*>(QStringLiteral("RadioButtonR3Ebene1Hesse"));
    ASSERT_NE(hesse, nullptr);
    // ebene() has selected the coordinate form, so the switch has to come after it; the length 3
    // it entered stays in force for both parts of this test.
    hesse->click();
    auto* g = tab->findChild<TStringGrid*>(QStringLiteral("StringGridR3Ebene1Vektoren"));
    ASSERT_NE(g, nullptr);
    // The first column is the point a, the second the normal n. Scaling (0;0;-2) from length 2 to
    // 3 gives (0;0;-3): the direction of the typed normal is kept, not turned upwards.
    const char* werte[2][3] = {{"0", "0", "5"}, {"0", "0", "-2"}};
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 3; ++r)
            g->setCells(c + 1, r + 1, QString::fromUtf8(werte[c][r]));
    auto z = loesungsweg();
    EXPECT_NE(zeileVon(z, "Die Hesse-Form lautet n*(x-a)=0, wobei mit n ein Normalenvektor gegeben ist."), -1);
    EXPECT_EQ(ergebnisVektor(), (std::vector<double>{0, 0, -3}));
    // The arrow starts at the typed point a.
    erwarteVektor(szene().strecke1R3.punkt1, 0, 0, 5, "Fuß");

    auto* parameter = tab->findChild<QRadioButton*>(QStringLiteral("RadioButtonR3Ebene1Vektoren"));
    ASSERT_NE(parameter, nullptr);
    parameter->click();
    // The same grid now takes three columns: the point (0;0;1) and the directions (1;0;0) and
    // (0;1;0). Their cross product is (0;0;1), which scaled to length 3 gives (0;0;3), with the
    // sign opposite to the first part.
    const char* spann[3][3] = {{"0", "0", "1"}, {"1", "0", "0"}, {"0", "1", "0"}};
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            g->setCells(c + 1, r + 1, QString::fromUtf8(spann[c][r]));
    z = loesungsweg();
    EXPECT_NE(zeileVon(z, "Mithilfe des Vektorprodukts aus den beiden Richtungsvektoren wird ein Normalenvektor der "
                          "Ebene bestimmt."),
              -1);
    EXPECT_EQ(ergebnisVektor(), (std::vector<double>{0, 0, 3}));
    EXPECT_TRUE(dienste.meldungen.empty());
}

TEST_F(R3NormalenVektorTest, UngueltigeLaengen)
{
    // Zero is a readable number but no possible length, so it is refused with a message of its
    // own.
    ebene("0");
    zeichne();
    EXPECT_THAT(dienste.meldungen, ElementsAre("Die Länge muss positiv sein"));
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(memo().empty());

    // Without this the message about the zero length would still be in the list and the size check
    // below would fail.
    dienste.meldungen.clear();
    ebene("zwei");
    zeichne();
    // The first message is read next, so the list must not be empty.
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    // Only the name of the field is required; the remaining wording is left open.
    EXPECT_THAT(dienste.meldungen[0], HasSubstr("Länge des Normalenvektors"));
    EXPECT_TRUE(umgebung.eingabeFehler);
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(memo().empty());
}

// ---- Drawings ----

struct TPfeil {
    // The expected look of one arrow; the position in a case's list is the index of the arrow slot
    // in the scene.
    TColor farbe;
    const char* name;
    int dicke;
};

TEST_F(R3VektorTest, ZeichnungenDerVektoraufgaben)
{
    // befehle is the exact sequence of drawing commands, pfeile the arrow slots to check. The two
    // can differ in number, since a slot may be filled without being drawn.
    struct TFall {
        const char* name;
        B b;
        std::vector<V> v;
        Befehle befehle;
        std::vector<TPfeil> pfeile;
    };
    const TPfeil r1{clRed, "v1", 1}, r2{clRed, "v2", 1}, r3{clRed, "v3", 1};
    const V e1{"1", "0", "0"}, e2{"0", "1", "0"}, e3{"0", "0", "1"}, d{"1", "1", "0"}, n{"0", "0", "0"};
    const V g1{"0", "2", "1"}, g2{"0", "4", "2"}, g3{"0", "-2", "-1"};
    // A command is paired with the number of its slot, counted from 1, while the scene's arrays
    // are indexed from 0: pair P1 belongs to farbPfeilR3Feld[0].
    const std::pair P1{Z::zeichneR3Pfeil, 1}, P2{Z::zeichneR3Pfeil, 2}, P3{Z::zeichneR3Pfeil, 3},
        P4{Z::zeichneR3Pfeil, 4};
    const std::pair E1{Z::zeichneR3Ebene, 1}, G1{Z::zeichneR3Gerade, 1}, R{Z::zeichneR3Rinne, 0};
    // Body, plane or line comes before the arrows. A flat triple product has no body command, and
    // three independent vectors need neither plane nor line. With only zero vectors the arrows of
    // v2 and v3 are not drawn, yet their slots are still expected to be filled. A result or target
    // vector is lime, the given ones are red.
    const TFall faelle[] = {
        {"Vektoren", B::berechneVektorenR3, {e1, d}, {P1, P2}, {r1, r2}},
        {"Vektorprodukt", B::berechneVektorProduktR3, {e1, e2}, {P1, P2, P3}, {r1, r2, {clLime, "v3", 1}}},
        {"Spat", B::berechneSpatproduktR3, {e1, e2, e3}, {R, P1, P2, P3}, {r1, r2, r3}},
        {"flacher Spat", B::berechneSpatproduktR3, {e1, e2, d}, {P1, P2, P3}, {r1, r2, r3}},
        {"drei im Raum", B::berechneLinearkombinationDreiR3, {e1, e2, e3}, {P1, P2, P3}, {r1, r2, r3}},
        {"drei in der Ebene", B::berechneLinearkombinationDreiR3, {e1, e2, d}, {E1, P1, P2, P3}, {r1, r2, r3}},
        {"drei auf der Geraden", B::berechneLinearkombinationDreiR3, {g1, g2, g3}, {G1, P1, P2, P3}, {r1, r2, r3}},
        {"drei Nullvektoren", B::berechneLinearkombinationDreiR3, {n, n, n}, {P1}, {r1, r2, r3}},
        {"vier im Raum", B::berechneLinearKombinationVierR3, {e1, e2, e3, d}, {P1, P2, P3, P4},
         {r1, r2, r3, {clLime, "v4", 1}}},
        {"vier, Ebene", B::berechneLinearKombinationVierR3, {e1, e2, d, e3}, {E1, P1, P2, P3, P4},
         {r1, r2, r3, {clLime, "v4", 1}}},
        {"vier, Gerade", B::berechneLinearKombinationVierR3, {g1, g2, g3, e1}, {G1, P1, P2, P3, P4},
         {r1, r2, r3, {clLime, "v4", 1}}},
        {"vier Nullvektoren", B::berechneLinearKombinationVierR3, {n, n, n, n}, {P1, P4},
         {r1, r2, r3, {clLime, "v4", 1}}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The previous case leaves the window open, so without hiding it the visibility check
        // below would prove nothing.
        fenster->hide();
        aufgabe(f.b, f.v);
        zeichne();
        EXPECT_TRUE(dienste.meldungen.empty());
        EXPECT_TRUE(fenster->isVisible());
        // The commands are read from the list of those already carried out, and their order counts
        // as well.
        EXPECT_THAT(befehle(fenster->alteAusgabeListe), ElementsAreArray(f.befehle));
        EXPECT_TRUE(fenster->eingabeListe.empty());
        EXPECT_TRUE(fenster->EditMeldung->text().isEmpty());
        EXPECT_FALSE(fenster->GroupBoxProjektionsArt->isVisibleTo(fenster.get()));
        // The coloured arrow in slot i has to carry the same two points as segment i + 1, so the
        // segments are collected here to be reached by index.
        const TPunktePaarR3* strecken[] = {&szene().strecke1R3, &szene().strecke2R3, &szene().strecke3R3,
                                           &szene().strecke4R3};
        for (std::size_t i = 0; i < f.pfeile.size(); ++i) {
            const TFarbPfeilR3& p = szene().farbPfeilR3Feld[i];
            EXPECT_EQ(p.farbe, f.pfeile[i].farbe) << i;
            EXPECT_EQ(p.name, f.pfeile[i].name) << i;
            EXPECT_EQ(p.dicke, f.pfeile[i].dicke) << i;
            EXPECT_EQ(p.pfeil, *strecken[i]) << i;
        }
        // Only the cases on a line begin with the line command; in the others this slot does not
        // belong to the drawing.
        if (f.befehle.front() == G1) {
            EXPECT_EQ(szene().farbGeradenR3Feld[0].farbe, clFuchsia);
            EXPECT_EQ(szene().farbGeradenR3Feld[0].dicke, 1);
        }
    }
}

TEST_F(R3NormalenVektorTest, ZeichnungDesNormalenvektors)
{
    ebene("2");
    zeichne();
    EXPECT_TRUE(dienste.meldungen.empty());
    EXPECT_TRUE(fenster->isVisible());
    // The plane is drawn first and the arrow standing on it second.
    EXPECT_THAT(befehle(fenster->alteAusgabeListe),
                ElementsAre(std::pair{Z::zeichneR3Ebene, 1}, std::pair{Z::zeichneR3Pfeil, 1}));
    EXPECT_TRUE(fenster->EditMeldung->text().isEmpty());
    const TFarbPfeilR3& p = szene().farbPfeilR3Feld[0];
    EXPECT_EQ(p.farbe, clRed);
    // The normal is thicker than the arrows of the vector tasks, which have thickness 1, and it
    // carries no name.
    EXPECT_EQ(p.dicke, 3);
    EXPECT_EQ(p.name, "");
    EXPECT_EQ(p.pfeil, szene().strecke1R3);
}

} // namespace

}  // namespace test_r3vektorTest
