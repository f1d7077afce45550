// The space-geometry tab offscreen, driven by objectName: the arrangement
// of all 67 tasks, the readers' messages, the descriptions computed, their
// worked solution and their drawings, and the plane demonstration.

#include "view3d/ui/r3Tab.h"

#include "core/baseClss.h"
#include "core/listClss.h"
#include "platform/services.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/stringgrid.h"
#include "space/vektorR3clss.h"
#include "tests/view3d/ui/r3TabFixture.h"
#include "view3d/dreiDGeometrie.h"
#include "view3d/ui/calcunit3.h"
#include "view3d/ui/dreiDFormular.h"
#include "view3d/ui/r3Aufgaben.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace test_r3TabTest {

namespace {

using namespace r3TabPruefung;

class R3TabTest : public R3TabFixture {};

// ---- Arrangement ----

TEST_F(R3TabTest, JedeAufgabeRichtetDenTabEin)
{
    // The panels and boxes a task shows; the result box's caption (nullptr:
    // hidden) and left edge.
    struct TZeile {
        B b;
        const char* ergebnis;
        int links;
        std::vector<const char*> panels;
    };
    const char* E1 = "PanelR3Ebene1";
    const char* E2 = "PanelR3Ebene2";
    const char* E3 = "PanelR3Ebene3";
    const char* G1 = "PanelR3Gerade1";
    const char* G2 = "PanelR3Gerade2";
    const char* K1 = "PanelR3Kugel1";
    const char* K2 = "PanelR3Kugel2";
    const char* C1 = "PanelR3Kreis1";
    const char* C2 = "PanelR3Kreis2";
    const char* PV = "GroupBoxR3PunkteVektoren";
    // The left edge follows the width of the input side: 222 for a single panel, 444 once a second
    // panel, the points and vectors box or the polygon boxes show, and 666 for three planes.
    const std::vector<TZeile> zeilen = {
        {B::ebeneAngebenR3, "Ebenenumwandlung/Ebene durch drei Punkte", 222, {E1}},
        {B::ebeneDurchZweiGeradenAngebenR3, "Ergebnis (Ebene durch 2 Geraden)", 444, {G1, G2}},
        {B::ebeneDurchPunktGeradeAngebenR3, "Ergebnis (Ebene durch Punkt und Gerade)", 444, {G1, PV}},
        {B::geradeAngebenR3, "Ergebnis", 222, {G1}},
        {B::kreisAngebenR3, "Ergebnis (Kreis mit zugehöriger Ebene)", 222, {C1}},
        {B::kugelAngebenR3, "Ergebnis Kugel", 222, {K1}},
        {B::tangentialPolarEbeneR3, "Ergebnis (Tangential- bzw. Polarebene an eine Kugel)", 444, {K1, PV}},
        {B::tangentialEbeneR3, "Ergebnis (Tangentialebene in einem Kugelpunkt)", 444, {K1, PV}},
        {B::kugelSegmentAngebenR3, "Ergebnis", 444, {K1, PV}},
        {B::KugelSektorAngebenR3, "Ergebnis", 444, {K1, PV}},
        {B::kugelZoneAngebenR3, "Ergebnis", 444, {K1, PV}},
        {B::nEckAngebenR3, "Ergebnis (n-Eck mit zugehöriger Ebene)", 222, {"PanelR3Neck"}},
        {B::platonischAngebenR3, "Ergebnis (Platonischer Körper)", 444, {PV}},
        {B::kegelAngebenR3, "Ergebnis (Ebene mit Grundkreis des Kegels)", 444, {C1, PV}},
        {B::kegelStumpfAngebenR3, "Ergebnis (Ebene mit Grundkreis des Kegelstumpfes)", 444, {C1, PV}},
        {B::zylinderAngebenR3, "Ergebnis (Ebene mit Grundkreis des Zylinders)", 444, {C1, PV}},
        {B::prismaDreieckAngebenR3, "Ergebnis (Ebene mit Grundfläche des Prismas)", 444, {PV}},
        {B::prismaDreieckSpannAngebenR3, "Ergebnis (Ebene mit Grundfläche des Prismas)", 444, {PV}},
        {B::prismaParallelogrammAngebenR3, "Ergebnis (Ebene mit Grundfläche des Prismas)", 444, {PV}},
        {B::pyramideDreieckAngebenR3, "Ergebnis (Ebene mit Grundfläche der Pyramide)", 444, {PV}},
        {B::pyramideDreieckSpannAngebenR3, "Ergebnis (Ebene mit Grundfläche der Pyramide)", 444, {PV}},
        {B::pyramideParallelogrammAngebenR3, "Ergebnis (Ebene mit Grundfläche der Pyramide)", 444, {PV}},
        {B::pyramidenStumpfDreieckAngebenR3, "Ergebnis (Ebene mit Grundfläche des Pyramidenstumpfes)", 444, {PV}},
        {B::pyramidenStumpfDreieckSpannAngebenR3, "Ergebnis (Ebene mit Grundfläche des Pyramidenstumpfes)", 444, {PV}},
        {B::pyramidenStumpfParallelogrammAngebenR3, "Ergebnis (Ebene mit Grundfläche des Pyramidenstumpfes)", 444, {PV}},
        {B::berechneZweiPunkteR3, "Ergebnis (Abstand von zwei Punkten)", 444, {PV}},
        {B::berechnePunktStreckeR3, "Ergebnis (Lage von Punkt und Strecke)", 444, {PV}},
        {B::berechnePunktKreisR3, "Ergebnis (Lage von Punkt und Kreis und Angabe der Ebene, in welcher der Kreis liegt)", 444, {C1, PV}},
        {B::berechnePunktKugelR3, "Ergebnis (Lage von Punkt und Kugel)", 444, {K1, PV}},
        {B::berechnePunktHalbgeradeR3, "Ergebnis (Abstand von Punkt und Halbgerade)", 444, {G1, PV}},
        {B::berechnePunktGeradeR3, "Ergebnis (Abstand von Punkt und Gerade)", 444, {G1, PV}},
        {B::berechnePunktEbeneR3, "Ergebnis (Abstand von Punkt und Ebene)", 444, {E1, PV}},
        {B::berechneZweiStreckenR3, "Ergebnis (Schnitt von zwei Strecken)", 444, {PV}},
        {B::berechneStreckeKreisR3, "Ergebnis (Schnitt von Strecke und Kreis und Angabe der Ebene, in welcher der Kreis liegt)", 444, {C1, PV}},
        {B::berechneStreckeKugelR3, "Ergebnis (Schnitt von Strecke und Kugel)", 444, {K1, PV}},
        {B::berechneStreckeHalbGeradeR3, "Ergebnis (Schnitt von Strecke und Halbgerade)", 444, {G1, PV}},
        {B::berechneStreckeGeradeR3, "Ergebnis (Schnitt von Strecke und Gerade)", 444, {G1, PV}},
        {B::berechneStreckeEbeneR3, "Ergebnis (Schnitt von Strecke und Ebene)", 444, {E1, PV}},
        {B::berechneZweiKreiseR3, "Ergebnis (Schnitt zweier Kreise)", 444, {C1, C2}},
        {B::berechneKreisKugelR3, "Ergebnis (Schnitt von Kreis und Kugel und Angabe der Ebene, in welcher der Kreis liegt)", 444, {C2, K1}},
        {B::berechneKreisHalbgeradeR3, "Ergebnis (Schnitt von Kreis und Halbgerade und Angabe der Ebene, in welcher der Kreis liegt)", 444, {C2, G1}},
        {B::berechneKreisGeradeR3, "Ergebnis (Schnitt von Kreis und Gerade und Angabe der Ebene, in welcher der Kreis liegt)", 444, {C2, G1}},
        {B::berechneKreisEbeneR3, "Ergebnis (Schnitt von Kreis und Ebene und Angabe der Ebene, in welcher der Kreis liegt)", 444, {C2, E1}},
        {B::berechneZweiKugelnR3, "Ergebnis (Ebene mit Schnittkreis der zwei Kugeln/Berührebene)", 444, {K1, K2}},
        {B::berechneKugelHalbGeradeR3, "Ergebnis (Schnitt von Halbgerade und Kugel)", 444, {K2, G1}},
        {B::berechneKugelGeradeR3, "Ergebnis (Schnitt von Gerade und Kugel)", 444, {K2, G1}},
        {B::berechneKugelEbeneR3, "Ergebnis (Schnitt von Ebene und Kugel)", 444, {E1, K2}},
        {B::berechneKegelEbeneR3, "Ergebnis (Schnitt von Ebene und Kegel - Gleichung der Grundkreisebene)", 444, {E1, "PanelR3Kegel"}},
        {B::berechneZweiHalbgeradenR3, "Ergebnis (von zwei Halbgeraden)", 444, {G1, G2}},
        {B::berechneHalbGeradeGeradeR3, "Ergebnis (von zwei Halbgeraden)", 444, {G1, G2}},
        {B::berechneHalbGeradeEbeneR3, "Ergebnis (von Halbgerade und Ebene)", 444, {E1, G2}},
        {B::berechneZweiGeradenR3, "Ergebnis (von zwei Geraden)", 444, {G1, G2}},
        {B::berechneGeradeEbeneR3, "Ergebnis (von Gerade und Ebene)", 444, {E1, G2}},
        {B::berechneSpurpunkteGeradeR3, "Ergebnis (Spurpunkte einer Geraden)", 222, {G1}},
        {B::berechneZweiEbenenR3, "Ergebnis (von zwei Ebenen)", 444, {E1, E2}},
        {B::berechneDreiEbenenR3, "Ergebnis (Schnitt von drei Ebenen)", 666, {E1, E2, E3}},
        {B::berechneSpurpunkteEbeneR3, "Ergebnis (Spurpunkte einer Ebene)", 222, {E1}},
        {B::berechneSpurGeradenR3, "Spurgeraden einer Ebene", 222, {E1}},
        {B::berechneVektorProduktR3, "Ergebnis (Vektorprodukt zweier Vektoren)", 444, {PV}},
        {B::berechneSpatproduktR3, "Ergebnis (Spatprodukt dreier Vektoren)", 444, {PV}},
        {B::berechneVektorenR3, "Ergebnis (Länge, Skalarprodukt, Winkel von/zwischen zwei Vektoren)", 444, {PV}},
        {B::berechneLinearkombinationDreiR3, "Ergebnis (Linearkombination a*v1+b*v2+c*v3=0)", 444, {PV}},
        {B::berechneLinearKombinationVierR3, "Ergebnis (Linearkombination a*v1+b*v2+c*v3=v4)", 444, {PV}},
        {B::berechneNormalenVektorEbeneR3, "Ergebnis (Normalenvektor einer Ebene)", 222, {E1}},
        {B::berechneDreieckR3, nullptr, 444, {"GroupBoxR3Vieleck", "GroupBoxR3ErgebnisseVieleck"}},
        {B::berechneParallelogrammR3, nullptr, 444, {"GroupBoxR3Vieleck", "GroupBoxR3ErgebnisseVieleck"}},
        {B::berechneDrachenR3, nullptr, 444, {"GroupBoxR3Vieleck", "GroupBoxR3ErgebnisseVieleck"}},
    };
    // Stops at once if a row was added or lost, so a new task can't slip in or out of the table
    // without this number being changed too.
    ASSERT_EQ(zeilen.size(), 67u);
    // Each panel is checked for every task, the unlisted ones for being hidden. A panel missing
    // from this list would go unnoticed when it wrongly stays open.
    const std::vector<const char*> alle = {E1, E2, E3, G1, G2, K1, K2, C1, C2, "PanelR3Neck", "PanelR3Kegel", PV,
                                           "GroupBoxR3Vieleck", "GroupBoxR3ErgebnisseVieleck"};
    // All rows run on the same tab without a rebuild, so what one task leaves visible is still
    // there when the next is chosen and has to be cleared away by it.
    for (const TZeile& z : zeilen) {
        const TR3Aufgabe* a = r3Aufgabe(z.b);
        ASSERT_NE(a, nullptr);
        SCOPED_TRACE(a->titel);
        // Tasks without a menu item are reached from the enum value just before their own:
        // prismaDreieckSpannAngebenR3 by way of prismaDreieckAngebenR3. The order in TBerechnungR3
        // matters here; a value inserted between the two would choose another task first.
        if (a->menuePunkt) {
            waehle(z.b);
        } else {
            // The three triangular solids by vectors: the solid by points,
            // then "Orts- und Spannvektor/en".
            waehle(static_cast<B>(static_cast<int>(z.b) - 1));
            tab->RadioButtonR3AuswahlSpann->click();
        }
        EXPECT_EQ(tab->berechnungR3, z.b);
        EXPECT_EQ(tab->LabelR3Menue->text().toStdString(), a->titel);
        // The tab itself is not shown, so isVisible would be false for all its children.
        // isVisibleTo tells whether the box would appear if the tab were shown.
        EXPECT_EQ(tab->GroupBoxR3Ergebnisse->isVisibleTo(tab.get()), z.ergebnis != nullptr);
        if (z.ergebnis) {
            EXPECT_EQ(tab->GroupBoxR3Ergebnisse->title().toStdString(), z.ergebnis);
        }
        // Also checked where the result box is hidden: the three polygon tasks still expect 444.
        EXPECT_EQ(tab->ergebnisLinks(), z.links);
        for (const char* p : alle) {
            // The string_view makes find compare characters. With a plain const char* it would
            // compare addresses, which need not agree for equal literals.
            const bool erwartet = std::find(z.panels.begin(), z.panels.end(), std::string_view(p)) != z.panels.end();
            EXPECT_EQ(finde<QWidget>(p)->isVisibleTo(tab.get()), erwartet) << p;
        }
        EXPECT_TRUE(tab->BitBtnR3Loesungsweg->isVisibleTo(tab.get()));
    }
    // Back from vectors to points: the task and the points' own title.
    waehle(B::pyramidenStumpfDreieckAngebenR3);
    // Leaves the points variant through the radio button, so that wahl below finds the points
    // button unchecked and really clicks it; a checked one would be skipped and nothing would be
    // tested.
    tab->RadioButtonR3AuswahlSpann->click();
    wahl("RadioButtonR3AuswahlPunkte");
    EXPECT_EQ(tab->berechnungR3, B::pyramidenStumpfDreieckAngebenR3);
    EXPECT_EQ(tab->LabelR3Menue->text().toStdString(),
              "Dreiseitiger Pyramidenstumpf: Grundfläche durch die Punkte P1, P2, P3 - P4 = virtuelle Pyramidenspitze; "
              "Kürzungsfaktor");
}

TEST_F(R3TabTest, MenueHatZehnUntermenuesUndFuenfDirektePunkte)
{
    std::vector<std::string> direkt;
    int untermenues = 0;
    // Only the top level is walked: an action owning a menu counts as a submenu, and the rest are
    // collected by their text. The order among the direct items is left open by the unordered
    // match below.
    for (QAction* a : menue->actions()) {
        if (a->menu())
            ++untermenues;
        else
            direkt.push_back(a->text().toStdString());
    }
    EXPECT_EQ(untermenues, 10);
    EXPECT_THAT(direkt, ::testing::UnorderedElementsAre("n-Eck (regelmäßiges n-Eck)", "Platonische Körper",
                                                        "Dreieck (Linien, Winkel, Kreise)",
                                                        "Parallelogramm (Linien, Winkel, Kreise)",
                                                        "Drachen (Linien, Winkel, Kreise)"));
    EXPECT_NE(menuePunktNamens("Ebenenbewegung"), nullptr);
    // Every task computes and draws.
    for (const TR3Aufgabe& a : r3Aufgaben()) {
        EXPECT_NE(a.aufgabe, nullptr) << a.titel;
        EXPECT_NE(a.zeichnung, nullptr) << a.titel;
    }
}

// ---- Readers ----

TEST_F(R3TabTest, LeserMeldungen)
{
    // One reader case: the task to choose, the input to type and the single message expected. The
    // input is a function because it may run only after the task has been chosen in the loop
    // below.
    struct TFall {
        const char* name;
        B b;
        std::function<void()> eingabe;
        std::string meldung;
    };
    const std::vector<TFall> faelle = {
        {"zwei gleiche Geradenpunkte", B::geradeAngebenR3,
         [&] {
             wahl("RadioButtonR3Gerade1Punkte");
             punkt("StringGridR3Gerade1Punkte", 1, "1", "2", "3");
             punkt("StringGridR3Gerade1Punkte", 2, "1", "2", "3");
         },
         "Fehler bei der Geraden: " + TEuklidGeoR3::fehlerText(3)},
        {"Nullebene", B::ebeneAngebenR3,
         [&] {
             // Builds 0x + 0y + 0z = 5. Only the right side is non-zero, which shows that the
             // check looks at the three left coefficients and isn't satisfied by any non-zero
             // cell.
             wahl("RadioButtonR3Ebene1Koordinaten");
             for (int c = 0; c < 4; ++c)
                 setzen("StringGridR3Ebene1Koordinaten", c, 1, c == 3 ? "5" : "0");
         },
         "Nicht alle Koeffizienten der linken Seite einer Ebenengleichung dürfen 0 sein"},
        {"Ebene 2 durch kollineare Punkte", B::berechneZweiEbenenR3, [&] {
             // Plane 1 is the valid plane z = 0, so reading gets as far as plane 2. Its points
             // (0,0,0), (1,1,1) and (2,2,2) differ but lie on one line, and the message has to say
             // which plane was refused.
             wahl("RadioButtonR3Ebene1Koordinaten");
             for (int c = 0; c < 4; ++c)
                 setzen("StringGridR3Ebene1Koordinaten", c, 1, c == 2 ? "1" : "0");
             wahl("RadioButtonR3Ebene2Punkte");
             punkt("StringGridR3Ebene2Punkte", 1, "0", "0", "0");
             punkt("StringGridR3Ebene2Punkte", 2, "1", "1", "1");
             punkt("StringGridR3Ebene2Punkte", 3, "2", "2", "2");
         },
         "2. Ebene: Ebene: Es dürfen keine identischen Punkte vorkommen bzw. die drei Punkte dürfen nicht auf einer "
         "Geraden liegen"},
        {"Kugelradius 0", B::kugelAngebenR3, [&] { kugel1("0", "0", "0", "0"); }, "Kein positiver Radius der Kugel"},
        {"Kugelradius abc", B::kugelAngebenR3, [&] { kugel1("0", "0", "0", "abc"); },
         "Ungültige Eingabe beim Radius der Kugel"},
        {"Tangentialpunkt mit einer Koordinate", B::tangentialEbeneR3,
         [&] {
             // The sphere is valid, so the point alone is at fault: one coordinate is given and
             // two cells are empty, while the message asks for at least two.
             kugel1("0", "0", "0", "3");
             punkt("StringGridR3Punkte", 1, "1", "", "");
         },
         "Beim Punkt P müssen zwei oder drei Koordinaten angegeben werden"},
        {"n-Eck mit der Seite 0", B::nEckAngebenR3,
         [&] {
             // Centre and normal vector are valid, which leaves the side length 0 as the only
             // reason to refuse the polygon.
             for (int c = 0; c < 3; ++c)
                 setzen("StringGridR3NeckMittelpunkt", c, 1, "0");
             tippen("LabeledEditR3NeckSeite", "0");
             spalte("StringGridR3NeckVektoren", 1, "0", "0", "1");
         },
         "n-Eck: Ungültige Angabe bei der Seitenlänge"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        waehle(f.b);
        f.eingabe();
        // Cleared after the input and right before the click, so only messages from the
        // calculation count. The match below then demands exactly one: a second message following
        // from the first would fail as well.
        dienste.meldungen.clear();
        berechne();
        EXPECT_THAT(dienste.meldungen, ::testing::ElementsAre(f.meldung));
        // A refused input must not leave drawing enabled, not even after a case that ran earlier
        // on the same tab.
        EXPECT_FALSE(tab->methoden().zeichnenMoeglich);
    }
}

TEST_F(R3TabTest, KegelLeserNimmtHalbAnUndWeistKleineresAb)
{
    waehle(B::berechneKegelEbeneR3);
    for (int c = 0; c < 3; ++c)
        setzen("StringGridR3KegelMittelpunkt", c, 1, "0");
    struct TFall {
        const char* r;
        const char* h;
        std::string meldung;
    };
    // An empty message means accepted, so 0,5 is allowed for radius and height alike. In the next
    // two rows one value is just below the limit and the other is valid, which ties each message
    // to its own field; the last row has text that is no number.
    const TFall faelle[] = {{"0,5", "0,5", ""},
                            {"0,49", "1", "Der Kegelradius muss mindestens 0,5 betragen"},
                            {"1", "0,49", "Die Kegelhöhe muss mindestens 0,5 betragen"},
                            {"x", "1", "Ungültige Eingabe bei den Angaben des Kegels"}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.r);
        tippen("LabeledEditR3KegelRadius", f.r);
        tippen("LabeledEditR3KegelHoehe", f.h);
        TKegel k;
        // The reader is called directly, without a click, so its returned text is checked and no
        // message box is involved. Each pass hands over a new cone.
        EXPECT_EQ(tab->eingabeKegelR3Ok(k), f.meldung);
    }
}

TEST_F(R3TabTest, EineUngueltigeZelleNenntDenVektorUndSetztDenEingabefehler)
{
    waehle(B::geradeAngebenR3);
    wahl("RadioButtonR3Gerade1PunktRichtung");
    // Column 1 holds the position vector and column 2 the direction. Only the position has a bad
    // cell, so the message must name "Ort"; the valid direction rules out an error from there.
    spalte("StringGridR3Gerade1Vektoren", 1, "a", "0", "0");
    spalte("StringGridR3Gerade1Vektoren", 2, "1", "0", "0");
    berechne();
    EXPECT_THAT(dienste.meldungen, ::testing::ElementsAre("Ungültige Eingabe beim Vektor \"Ort\" der Geraden"));
    // The tab reports the error to its environment as well as to the message box; the two paths
    // are separate, so both are checked.
    EXPECT_TRUE(umgebung.eingabeFehler);
}

// ---- Descriptions ----

TEST_F(R3TabTest, KugelDurchVierPunkte)
{
    waehle(B::kugelAngebenR3);
    wahl("RadioButtonR3Kugel1Punkte");
    // The four points don't lie in one plane and so fix one sphere. Equal distance from (1,0,0)
    // and (-1,0,0) gives x = 0, then (0,1,0) gives y = 0 and (0,0,1) gives z = 0: the centre is
    // the origin and the radius 1.
    punkt("StringGridR3Kugel1Punkte", 1, "1", "0", "0");
    punkt("StringGridR3Kugel1Punkte", 2, "-1", "0", "0");
    punkt("StringGridR3Kugel1Punkte", 3, "0", "1", "0");
    punkt("StringGridR3Kugel1Punkte", 4, "0", "0", "1");
    berechne();
    // The streamed text is evaluated only when the assertion fails, so front() isn't called on an
    // empty list. The same pattern is used in the tests below.
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    EXPECT_EQ(kopf(1, 2), "Kugelradius");
    EXPECT_NEAR(zahlWert(1, 2), 1, 1e-12);
    for (int c = 1; c <= 3; ++c)
        EXPECT_NEAR(zahl(tab->StringGridR3ErgebnisPunkte->cells(c, 1)), 0, 1e-12);
    // With r = 1 the volume 4/3 pi r^3 is 4 pi / 3 in column 1, and the surface 4 pi r^2 is 4 pi
    // in column 3.
    EXPECT_NEAR(zahlWert(2, 1), 4 * pi / 3, 1e-12);
    EXPECT_NEAR(zahlWert(2, 3), 4 * pi, 1e-12);
    EXPECT_TRUE(tab->methoden().zeichnenMoeglich);
}

TEST_F(R3TabTest, KugelteileUndIhreGrenzen)
{
    // Segment of r = 5 with |MP| = 3: h 2, base radius 4, V = pi h^2 (3r - h)/3.
    waehle(B::kugelSegmentAngebenR3);
    kugel1("0", "0", "0", "5");
    punkt("StringGridR3Punkte", 1, "0", "0", "3");
    berechne();
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    EXPECT_EQ(kopf(1, 2), "Segmentradius");
    // The base circle lies 3 from the centre, so its radius is sqrt(25 - 9) = 4 and the height 5 -
    // 3 = 2. The volume is then pi * 4 * (15 - 2) / 3 = 52 pi / 3.
    EXPECT_NEAR(zahlWert(1, 2), 4, 1e-12);
    EXPECT_NEAR(zahlWert(1, 1), 2, 1e-12);
    EXPECT_NEAR(zahlWert(2, 1), 52 * pi / 3, 1e-10);
    // Checked as text, because zahlWert would read a value with a degree sign as 0.
    EXPECT_THAT(wert(2, 4), ::testing::EndsWith("°"));

    // A point on the sphere is not inside.
    punkt("StringGridR3Punkte", 1, "0", "0", "5");
    berechne();
    // The distance 5 equals the radius, so the limit itself is already refused. Nothing was
    // cleared in between: the valid run before left the list empty.
    EXPECT_THAT(dienste.meldungen,
                ::testing::ElementsAre("Der Mittelpunkt des Segmentgrundkreises muss innerhalb der Kugel liegen"));

    // A zone whose height reaches the limit |MP| + r = 8.
    dienste.meldungen.clear();
    // The sphere isn't typed again. Its input with r = 5 survives the change of task, and the
    // limit 3 + 5 = 8 in the message depends on it.
    waehle(B::kugelZoneAngebenR3);
    punkt("StringGridR3Punkte", 1, "0", "0", "3");
    tippen("LabeledEditR3FaktorPunkte", "8");
    berechne();
    EXPECT_THAT(dienste.meldungen, ::testing::ElementsAre("Die Höhe der Zone muss kleiner als 8 sein"));
    // The message list is deliberately not cleared here: it still holds the one refusal, and a
    // size of 1 after the next calculation shows that the height 2 added none.
    tippen("LabeledEditR3FaktorPunkte", "2");
    berechne();
    EXPECT_EQ(dienste.meldungen.size(), 1u);
    // The top circle lies 3 from the centre, giving sqrt(25 - 9) = 4. With height 2 the base lies
    // at 3 - 2 = 1, giving sqrt(25 - 1).
    EXPECT_NEAR(zahlWert(1, 2), 4, 1e-12);  // top radius
    EXPECT_NEAR(zahlWert(1, 4), std::sqrt(24.0), 1e-12);  // base radius at |MG| = 1
}

// The limit of a zone's height |MP| + r in the message at every scale; at
// 10^(-9) six decimals showed it as 0.
TEST_F(R3TabTest, ZonenhoeheGrenzeInJedemMassstab)
{
    waehle(B::kugelZoneAngebenR3);
    // The factor is typed as part of a product, such as "5*10^(-9)", so the cells must evaluate
    // expressions. The message shows the small limit as a power and the large one written out in
    // full.
    const std::pair<const char*, const char*> skalen[] = {
        {"10^(-9)", "Die Höhe der Zone muss kleiner als 8*10^(-9) sein"},
        {"1", "Die Höhe der Zone muss kleiner als 8 sein"},
        {"10^12", "Die Höhe der Zone muss kleiner als 8000000000000 sein"}};
    for (const auto& [s, meldung] : skalen) {
        SCOPED_TRACE(s);
        const std::string r = std::string("5*") + s;
        const std::string z = std::string("3*") + s;
        // Exactly the limit, since 3s + 5s = 8s. The height must be refused at every scale, even
        // though sum and product are rounded separately in floating point.
        const std::string h = std::string("8*") + s;
        kugel1("0", "0", "0", r.c_str());
        punkt("StringGridR3Punkte", 1, "0", "0", z.c_str());
        tippen("LabeledEditR3FaktorPunkte", h.c_str());
        dienste.meldungen.clear();
        berechne();
        EXPECT_THAT(dienste.meldungen, ::testing::ElementsAre(meldung));
    }
}

TEST_F(R3TabTest, GeraderUndSchieferKegel)
{
    waehle(B::kegelAngebenR3);
    kreis1("3", "0", "0", "1");
    punkt("StringGridR3Punkte", 1, "0", "0", "4");
    berechne();
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    // The apex is 4 above the centre of a circle with r = 3. The side edge is sqrt(9 + 16) = 5,
    // the lateral surface pi * 3 * 5 = 15 pi, the whole surface 15 pi + 9 pi = 24 pi and the
    // volume pi * 9 * 4 / 3 = 12 pi.
    EXPECT_NEAR(zahlWert(1, 1), 4, 1e-12);
    EXPECT_NEAR(zahlWert(2, 1), 12 * pi, 1e-10);
    EXPECT_NEAR(zahlWert(2, 0), 5, 1e-12);           // side edge
    EXPECT_NEAR(zahlWert(2, 2), 15 * pi, 1e-10);     // lateral surface
    EXPECT_NEAR(zahlWert(2, 3), 24 * pi, 1e-10);     // surface
    EXPECT_THAT(memo(), ::testing::ElementsAre("Es handelt sich um einen geraden Kegel"));

    // Moves the apex sideways by 2 and keeps its height at 4, so the volume stays 12 pi while the
    // cone becomes oblique. The circle's input is left as it was.
    punkt("StringGridR3Punkte", 1, "2", "0", "4");
    berechne();
    EXPECT_NEAR(zahlWert(2, 1), 12 * pi, 1e-10);
    // These cells were filled by the upright cone and must be emptied again. They are compared as
    // text because zahlWert can't tell an empty cell from 0.
    for (int c : {0, 2, 3, 4, 5})
        EXPECT_EQ(wert(2, c), "") << c;
    // An exact match, so the line about the upright cone must have been replaced and not just
    // followed by a new one.
    EXPECT_THAT(memo(), ::testing::ElementsAre("Schiefer Kegel, daher u.a. keine Mantelberechnung"));
}

TEST_F(R3TabTest, KuerzungsfaktorDesKegelstumpfes)
{
    waehle(B::kegelStumpfAngebenR3);
    kreis1("3", "0", "0", "1");
    punkt("StringGridR3Punkte", 1, "0", "0", "4");
    const std::string fehler = "Beim Kürzungsfaktor muss eine reelle Zahl zwischen 0 und 1 angegeben werden";
    // Both ends of the range are refused, 0 as well as 1, with the same message that text without
    // a number gets.
    for (const char* f : {"1", "0", "abc"}) {
        SCOPED_TRACE(f);
        dienste.meldungen.clear();
        tippen("LabeledEditR3FaktorPunkte", f);
        berechne();
        EXPECT_THAT(dienste.meldungen, ::testing::ElementsAre(fehler));
    }
    dienste.meldungen.clear();
    // The factor may be typed as a fraction. With the virtual apex at height 4, the factor 1/2
    // leaves a frustum of height 4 * 1/2 = 2.
    tippen("LabeledEditR3FaktorPunkte", "1/2");
    berechne();
    EXPECT_TRUE(dienste.meldungen.empty());
    EXPECT_NEAR(zahlWert(1, 1), 2, 1e-12);  // half the height
    EXPECT_TRUE(tab->methoden().zeichnenMoeglich);
}

TEST_F(R3TabTest, WuerfelUndOktaederBericht)
{
    waehle(B::platonischAngebenR3);
    punkt("StringGridR3Punkte", 1, "0", "0", "0");
    tippen("LabeledEditR3FaktorPunkte", "2");
    wahl("RadioButtonHexaederR3");
    // The solution button calculates too: no other click comes before the values are read.
    tab->BitBtnR3Loesungsweg->click();
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    // For the edge a = 2 the columns hold the volume 8, the surface 6 * 4 = 24, the radius 2/2 *
    // sqrt(3) of the sphere through the corners and the radius 2/2 = 1 of the inscribed one.
    EXPECT_NEAR(zahlWert(1, 0), 8, 1e-12);
    EXPECT_NEAR(zahlWert(1, 1), 24, 1e-12);
    EXPECT_NEAR(zahlWert(1, 2), std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(zahlWert(1, 3), 1, 1e-12);
    // The solution: the header, the heading and the report only.
    const std::vector<std::string> bericht = {"",
                                              "Erläuterung des Lösungsweges:",
                                              "",
                                              "Informationen zum Hexaeder",
                                              "Bezeichnung: h=a/2",
                                              "Koordinaten der Eckpunkte P1 bis P8 eines Hexaeders mit dem Mittelpunkt (0/0/0)",
                                              "P1(-h,-h,-h)", "P2(-h,-h,h)", "P3(-h,h,-h)", "P4(-h,h,h)",
                                              "P5(h,-h,-h)", "P6(h,-h,h)", "P7(h,h,-h)", "P8(h,h,h)", "",
                                              "O=6*a^2, V=a^3, r=a/2*sqrt(3) (halbe Raumdiagonale), i=a/2"};
    std::vector<std::string> zeilen;
    // Each text block is one line of the solution. Comparing the whole list also catches steps or
    // blank lines left over or added, which a search for single lines would miss.
    for (QTextBlock b = tab->RichEditR3Loesungsweg->document()->begin(); b.isValid(); b = b.next())
        zeilen.push_back(b.text().toStdString());
    EXPECT_EQ(zeilen, bericht);
    // The heading is red and bold, a line of the report black.
    const QTextBlock kopfzeile = tab->RichEditR3Loesungsweg->document()->findBlockByNumber(3);
    // Block numbers start at 0, so block 3 is the fourth entry of bericht, the heading, and block
    // 4 the line after it. Only the first fragment of each block is looked at.
    const QTextCharFormat kopf = kopfzeile.begin().fragment().charFormat();
    EXPECT_EQ(kopf.foreground().color(), QColor(Qt::red));
    EXPECT_EQ(kopf.fontWeight(), QFont::Bold);
    const QTextBlock zeile = tab->RichEditR3Loesungsweg->document()->findBlockByNumber(4);
    EXPECT_EQ(zeile.begin().fragment().charFormat().foreground().color(), QColor(Qt::black));

    // The octahedron's centre is the midpoint of the diagonal P1P4.
    wahl("RadioButtonOktaederR3");
    tab->BitBtnR3Loesungsweg->click();
    EXPECT_THAT(tab->RichEditR3Loesungsweg->toPlainText().toStdString(),
                ::testing::HasSubstr("Mittelpunkt M des Oktaeders ist der Mittelpunkt der Strecke P1P4\n"));
    // Column 3 holds the inscribed radius here too. The edge 2 is still in the edit from the cube,
    // so 2 * sqrt(6)/6 = sqrt(6)/3 is expected.
    EXPECT_NEAR(zahlWert(1, 3), std::sqrt(6.0) / 3, 1e-12);  // a sqrt(6)/6 with a = 2

    tippen("LabeledEditR3FaktorPunkte", "0");
    berechne();
    // The list hasn't been cleared since the start, so a single entry also shows that the
    // octahedron ran without a message.
    EXPECT_THAT(dienste.meldungen, ::testing::ElementsAre("Die Seitenlänge muss eine positive Zahl sein"));
}

TEST_F(R3TabTest, EbeneDurchDreiPunkteInAllenFormen)
{
    waehle(B::ebeneAngebenR3);
    wahl("RadioButtonR3Ebene1Punkte");
    punkt("StringGridR3Ebene1Punkte", 1, "1", "0", "0");
    punkt("StringGridR3Ebene1Punkte", 2, "0", "1", "0");
    punkt("StringGridR3Ebene1Punkte", 3, "0", "0", "1");
    tab->BitBtnR3Loesungsweg->click();
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    // x + y + z = 1 up to a common factor.
    TStringGrid* k = tab->StringGridR3ErgebnisEbeneKoordinaten;
    const double a = zahl(k->cells(0, 1));
    // Guards the division below. The engine may return any multiple of the equation, so b, c and d
    // are divided by a; for x + y + z = 1 all three quotients are 1.
    ASSERT_NE(a, 0);
    for (int c = 1; c < 4; ++c)
        EXPECT_NEAR(zahl(k->cells(c, 1)) / a, 1, 1e-12);
    // Compared as text, so the number must be shown as a plain "1" without decimals.
    EXPECT_EQ(tab->StringGridR3ErgebnisVektoren1->cells(1, 1).toStdString(), "1");
    EXPECT_THAT(tab->RichEditR3Loesungsweg->toPlainText().toStdString(),
                ::testing::HasSubstr("Es wird zunächst eine Parameterform der Ebene ermittelt."));
}

// ---- Drawings ----

TEST_F(R3TabTest, BerechneZeichneEinesKegels)
{
    waehle(B::kegelAngebenR3);
    kreis1("3", "0", "0", "1");
    punkt("StringGridR3Punkte", 1, "0", "0", "4");
    tab->BitBtnR3Zeichne->click();
    ASSERT_TRUE(dienste.meldungen.empty()) << dienste.meldungen.front();
    using Z = TZeichnenR3;
    // The order counts: the cone is queued before its base circle. Once drawn, these commands are
    // read from alteAusgabeListe, while the typed point stands in eingabeListe.
    EXPECT_THAT(befehle(fenster->alteAusgabeListe),
                ::testing::ElementsAre(std::pair{Z::zeichneR3Kegel, 0}, std::pair{Z::zeichneR3Kreis1, 0}));
    EXPECT_THAT(befehle(fenster->eingabeListe), ::testing::ElementsAre(std::pair{Z::zeichneR3Punkt, 1}));
    // The point's command carries the number 1, but its name is read at index 0 of the field.
    EXPECT_EQ(fenster->geometrie3D->farbPunkteR3Feld[0].punktname, "P");
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(fenster->GroupBoxProjektionsArt->isVisibleTo(fenster.get()));
    EXPECT_FALSE(tab->methoden().groupboxEingabegroessenSichtbar);
}

TEST_F(R3TabTest, EinLesefehlerOeffnetKeinFenster)
{
    waehle(B::kegelAngebenR3);
    kreis1("3", "0", "0", "1");
    // The circle is valid and only the y cell of P is bad. The refusal has to come before any
    // drawing: the window stays closed and no command is queued.
    punkt("StringGridR3Punkte", 1, "0", "x", "4");
    tab->BitBtnR3Zeichne->click();
    EXPECT_THAT(dienste.meldungen, ::testing::ElementsAre("Ungültige Eingabe beim Punkt P"));
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_TRUE(fenster->ausgabeListe.empty());
}

TEST_F(R3TabTest, BewegteEbeneBeginntBei0_10_m50_5)
{
    waehle(B::kugelAngebenR3);
    const QString titel = tab->LabelR3Menue->text();
    // The demonstration is no task: it opens the window but must leave the chosen task and its
    // title as they were, which is why both are compared afterwards.
    menuePunktNamens("Ebenenbewegung")->trigger();
    EXPECT_EQ(tab->berechnungR3, B::kugelAngebenR3);
    EXPECT_EQ(tab->LabelR3Menue->text(), titel);
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(fenster->GroupBoxEbene->isVisibleTo(fenster.get()));
    // The first three bars count in tenths and the last in whole units: 0, 10 and -50 become the
    // coefficients 0, 1 and -5, while 5 stays 5. Changing a start value here means changing
    // demoEbene's expected values below.
    EXPECT_EQ(fenster->ScrollBarA->value(), 0);
    EXPECT_EQ(fenster->ScrollBarB->value(), 10);
    EXPECT_EQ(fenster->ScrollBarC->value(), -50);
    EXPECT_EQ(fenster->ScrollBarD->value(), 5);
    EXPECT_EQ(fenster->ScrollBarA->minimum(), -200);
    EXPECT_EQ(fenster->ScrollBarD->maximum(), 20);
    const TEbeneInKoordinaten& e = fenster->geometrie3D->demoEbene;
    // The brackets around each vector are needed, since the macro would otherwise split its
    // arguments at the commas inside the braces. Exact comparison works because all four values
    // are whole numbers.
    EXPECT_EQ((std::vector<long double>{e.a, e.b, e.c, e.d}), (std::vector<long double>{0, 1, -5, 5}));
    using Z = TZeichnenR3;
    EXPECT_THAT(befehle(fenster->ausgabeListe), ::testing::ElementsAre(std::pair{Z::zeichneR3Ebene, 1}));
}

TEST_F(R3TabTest, DreiEbenenUebernehmen)
{
    // The planes x = 1, y = 2 and z = 3, each row giving the three coefficients and then the right
    // side. All twelve values are text, just as a user would type them.
    TR3Tab::TDreiEbenen ebenen{{{"1", "0", "0", "1"}, {"0", "1", "0", "2"}, {"0", "0", "1", "3"}}};
    // Plane 2 is set to three points beforehand, so the call below has to switch it back to
    // coordinates. No task is chosen first either: dreiEbenenUebernehmen must do that itself.
    wahl("RadioButtonR3Ebene2Punkte");
    tab->dreiEbenenUebernehmen(ebenen);
    EXPECT_EQ(tab->berechnungR3, B::berechneDreiEbenenR3);
    EXPECT_EQ(tab->LabelR3Menue->text().toStdString(), "Schnitt von drei Ebenen");
    for (int n = 1; n <= 3; ++n) {
        // n counts from 1 like the planes in the widget names and appears so in the failure text;
        // the arrays start at 0.
        const TR3Tab::TEbenenEingabe& e = tab->ebene[static_cast<std::size_t>(n - 1)];
        EXPECT_TRUE(e.koordinaten->isChecked()) << n;
        EXPECT_TRUE(e.koordinatenGrid->isVisibleTo(tab.get())) << n;
        // The cells must hold the very text handed over, unconverted, in columns 0 to 3 of row 1.
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(e.koordinatenGrid->cells(c, 1), ebenen[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(c)]);
    }
}

} // namespace

}  // namespace test_r3TabTest
