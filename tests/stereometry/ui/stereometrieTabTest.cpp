// The stereometry tab on its own, without the main window: what it needs of
// the window comes through a recording stand-in, the 3D window is a real one.

#include "stereometry/ui/stereometrieTab.h"

#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "stereometry/ui/calcUnit2_stereometrie.h"
#include "tests/platform/zellenZahl.h"
#include "view3d/ui/dreiDFormular.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace test_stereometrieTabTest {

using testing::ElementsAre;

namespace {

// Counts or collects the calls the tab makes to its surroundings, so the tests can check them
// without a main window. The error flag of the input is taken and ignored, as no test here looks
// at it.
struct TUmgebungProtokoll : TTabUmgebung {
    std::vector<QWidget*> aktiviert;
    int gitter = 0;
    int regelListenGeloescht = 0;

    void tabAktivieren(QWidget* seite) override { aktiviert.push_back(seite); }
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override { ++gitter; }
    void alleRegelListenLoeschen() override { ++regelListenGeloescht; }
    void eingabeFehlerSetzen(bool) override {}
};

// A copy of one column at the moment of the call; later runs do not change it. QString is turned
// into UTF-8 to compare with the literals.
std::vector<std::string> spalte(const TStringGrid* g, int col)
{
    std::vector<std::string> s;
    for (int r = 0; r < g->rowCount(); ++r)
        s.push_back(g->cells(col, r).toStdString());
    return s;
}

// Wires the tab as the window would: the solids, the task object and the menu are members, and the
// tab works on pointers to them. A test can thus click in the tab and then look at the solver
// itself, such as wuerfel.zeichnenMoeglich.
class StereometrieTabTest : public ::testing::Test {
protected:
    // Widgets need a QApplication; a QGuiApplication would not do. It is created once and stays
    // for the other suites of the process.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_stereometry_ui";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }

    void SetUp() override
    {
        // Installed before anything else, so that messages come to the recorder from the first
        // call on.
        vorher = installiereDienste(&recorder);
        tab.koerperSetzen({&wuerfel, &quader, &prisma, &pyramide, &rPyramide, &pyramidenStumpf, &rStumpf,
                           &zylinder, &kegel, &kegelStumpf, &kugel, &kugelSegment, &kugelSektor, &kugelZone,
                           &platon});
        // The tasks are set before the menu is filled, and the menu before any test runs, because
        // the tests choose a solid through its menu entry.
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
    }
    void TearDown() override { installiereDienste(vorher); }

    // Finds a control by its type and object name, so renaming a control breaks these tests. A
    // missing one is reported by name and returned as nullptr.
    template <class T>
    T* finde(const char* name)
    {
        T* w = tab.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Looks through the menu's own actions by object name, without going into submenus. An unknown
    // name is a recorded failure and gives nullptr.
    QAction* eintrag(const char* name)
    {
        for (QAction* a : menue.actions())
            if (a->objectName() == QLatin1String(name))
                return a;
        ADD_FAILURE() << name;
        return nullptr;
    }
    // One complete run with the cube: choose it, empty the value column, type the given values,
    // press the button named.
    void wuerfelRechnen(std::initializer_list<std::pair<int, const char*>> werte, const char* knopf)
    {
        eintrag("StWuerfel")->trigger();
        auto* ein = finde<TStringGrid>("StringGridStereometrieEingabe");
        // The grid keeps what was typed, also from a previous run. A leftover value would make two
        // where the cube accepts one.
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, text] : werte)
            ein->setCells(1, zeile, QString::fromUtf8(text));
        finde<QPushButton>(knopf)->click();
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TWuerfelMethoden wuerfel;
    TQuaderMethoden quader;
    TPrismenMethoden prisma;
    TPyramidenMethoden pyramide;
    TRPyramidenMethoden rPyramide;
    TPyramidenStumpfMethoden pyramidenStumpf;
    TRStumpfMethoden rStumpf;
    TZylinderMethoden zylinder;
    TKegelMethoden kegel;
    TKegelStumpfMethoden kegelStumpf;
    TKugelMethoden kugel;
    TKugelSegmentMethoden kugelSegment;
    TKugelSektorMethoden kugelSektor;
    TKugelZonenMethoden kugelZone;
    TPlatonMethoden platon;
    TCalculator2Stereometrie aufgaben;
    TUmgebungProtokoll umgebung;
    QMenu menue;
    // Declared last and so destroyed first, while the solids, the menu and the surroundings it
    // refers to still exist. The surroundings must also be constructed before it, as the
    // constructor takes them.
    TStereometrieTab tab{umgebung};
};

// Each item of the menu arranges the tab for its solid: title, captions,
// its option box only, the side count for the n-gon solids, the rows.
TEST_F(StereometrieTabTest, EachSolidArrangesTheTab)
{
    EXPECT_EQ(tab.objectName(), QStringLiteral("TabSheetStereometrie"));
    // The tab builds and connects its controls when it is first shown.
    EXPECT_EQ(umgebung.gitter, 0);
    // Builds the controls without showing the tab. Before this call there are no buttons or grids
    // to be found.
    tab.inhaltAufbauen();
    // The input grid, the output grid and the one for a second solution.
    EXPECT_EQ(umgebung.gitter, 3);
    // The menu has more entries than solids; the table below triggers fifteen of them.
    ASSERT_EQ(menue.actions().size(), 19);
    // Without a solid there is nothing to compute or to draw, so the four buttons wait for the
    // first choice.
    for (const char* k : {"BitBtnStereometrieBerechne", "BitBtnStereometrieZeichne",
                          "BitBtnStereometrieLoesungsweg", "BitBtnStereometrieMuster"})
        EXPECT_FALSE(finde<QPushButton>(k)->isEnabled()) << k;

    // gruppe is the one option box that may be visible for the solid, seiten tells whether the
    // side count is offered.
    struct Fall {
        const char* eintrag;
        const char* titel;
        const char* gruppe;
        int eingabe;
        int ausgabe;
        bool seiten;
    };
    const std::vector<Fall> faelle = {
        {"StWuerfel", "Berechnung von Würfelgrößen", "GroupBoxStereometrieAuswahlWuerfel", 5, 5, false},
        {"StQuader", "Berechnung von Quadergrößen", "GroupBoxStereometrieAuswahlQuader", 9, 9, false},
        {"StPrisma", "Berechnung von Prismengrößen (gerades, regelmäßiges Prisma)", "GroupBoxStereometrieAuswahlPrisma", 7, 7, true},
        {"StPyramide", "Berechnung von Pyramidengrößen (gerade, regelmäßige Pyramide)", "GroupBoxStereometrieAuswahlPyramide", 10, 12, true},
        {"StPyramidenstumpf", "Berechnung von Pyramidenstumpfgrößen (gerader, regelmäßiger Pyramidenstumpf)", "GroupBoxStereometrieAuswahlPyramidenstumpf", 10, 15, true},
        {"STRechteckspyramide", "Berechnung von Rechteckspyramidengrößen (gerade Pyramide)", "GroupBoxStereometrieAuswahlRPyramide", 10, 16, false},
        {"STRechteckspyramidenstumpf", "Berechnung von Größen eines rechteckigen Pyramidenstumpfes (gerader Stumpf)", "GroupBoxStereometrieAuswahlRStumpf", 7, 20, false},
        {"StPlaton", "Berechnung von Größen platonischer Körper", "GroupBoxStereometrieAuswahlPlaton", 9, 11, false},
        {"StZylinder", "Berechnung von Zylindergrößen (gerader Zylinder)", "GroupBoxStereometrieAuswahlZylinder", 7, 7, false},
        {"StKegel", "Berechnung von Kegelgrößen (gerader Kegel)", "GroupBoxStereometrieAuswahlKegel", 10, 10, false},
        {"StKegelstumpf", "Berechnung von Kegelstumpfgrößen (gerader Kegelstumpf)", "GroupBoxStereometrieAuswahlKegelstumpf", 9, 12, false},
        {"StKugel", "Berechnung von Kugelgrößen", "GroupBoxStereometrieAuswahlKugel", 3, 3, false},
        {"StKugelsegment", "Berechnung von Kugelsegmentgrößen", "GroupBoxStereometrieAuswahlSegment", 8, 8, false},
        {"StKugelsektor", "Berechnung von Kugelsektorgrößen", "GroupBoxStereometrieAuswahlSektor", 8, 11, false},
        {"StKugelzone", "Berechnung von Kugelzonengrößen", "GroupBoxStereometrieAuswahlZone", 7, 9, false},
    };
    // Collected once after the controls are built; choosing a solid shows and hides these boxes
    // and does not create them anew.
    const QList<QGroupBox*> gruppen = tab.findChildren<QGroupBox*>();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        eintrag(f.eintrag)->trigger();
        EXPECT_EQ(tab.LabelStereometrieMenue->text(), QString::fromUtf8(f.titel));
        EXPECT_EQ(finde<TStringGrid>("StringGridStereometrieEingabe")->rowCount(), f.eingabe);
        EXPECT_EQ(finde<TStringGrid>("StringGridStereometrieAusgabe")->rowCount(), f.ausgabe);
        // isHidden() and not isVisible(), as the tab itself is never shown here: isVisible() would
        // be false for all of its children, whatever was arranged.
        EXPECT_EQ(!finde<TSpinEdit>("SpinEditStereometrieAnzSeiten")->isHidden(), f.seiten);
        for (QGroupBox* g : gruppen) {
            const std::string name = g->objectName().toStdString();
            // rfind with position 0 is a test for the prefix. Boxes such as the one around the
            // input have other names and are passed over.
            if (name.rfind("GroupBoxStereometrieAuswahl", 0) == 0) {
                // Checks both directions in one line: the solid's own box is shown, and the boxes
                // of the other solids are hidden again.
                EXPECT_EQ(!g->isHidden(), name == f.gruppe) << name;
            }
        }
        EXPECT_EQ(!finde<QGroupBox>("GroupBoxStereometriePlatonTyp")->isHidden(),
                  std::string(f.eintrag) == "StPlaton");
        for (const char* k : {"BitBtnStereometrieBerechne", "BitBtnStereometrieZeichne",
                              "BitBtnStereometrieLoesungsweg", "BitBtnStereometrieMuster"})
            EXPECT_TRUE(finde<QPushButton>(k)->isEnabled()) << k;
    }
    // One request per entry triggered, so choosing a solid brings the page to the front exactly
    // once. This has to stand before the cube is chosen again below.
    EXPECT_EQ(umgebung.aktiviert.size(), 15u);

    eintrag("StWuerfel")->trigger();
    EXPECT_EQ(finde<QGroupBox>("GroupBoxStereometrieEingabe")->title(), QStringLiteral("Eingabe Würfelgröße"));
    EXPECT_THAT(spalte(tab.StringGridStereometrieEingabe, 0),
                ElementsAre("Seite a", "Flächendiagonale AC=e", "Raumdiagonale AG=r", "Oberfläche O", "Volumen V"));
    // The first hint tells how many quantities the solid wants.
    EXPECT_EQ(finde<QPlainTextEdit>("MemoStereometrieEingabe")->toPlainText().split(QLatin1Char('\n')).first(),
              QStringLiteral("Eine Größe eingeben"));
    // Typing starts in the value cell of the first row.
    EXPECT_EQ(tab.StringGridStereometrieEingabe->currentRow(), 0);
    // Column 1 holds the values; a start in column 0 would put the cursor on a caption.
    EXPECT_EQ(tab.StringGridStereometrieEingabe->currentColumn(), 1);
}

// The cube through the tab, a table of given quantities; switching solids
// keeps the typed values; "Löschen" empties them.
TEST_F(StereometrieTabTest, CubeFromEachQuantityAndTheWorkedSolution)
{
    // Five descriptions of the cube with side 2, one for each row, so the expected output is the
    // same for all: 2*sqrt(2) is its face diagonal, sqrt(12) its space diagonal.
    const std::vector<std::pair<int, const char*>> faelle = {
        {0, "2"}, {1, "2*sqrt(2)"}, {2, "sqrt(12)"}, {3, "24"}, {4, "8"}};
    for (const auto& [zeile, text] : faelle) {
        SCOPED_TRACE(text);
        wuerfelRechnen({{zeile, text}}, "BitBtnStereometrieLoesungsweg");
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_THAT(spalte(tab.StringGridStereometrieAusgabe, 1),
                    ElementsAre("2", "2,828427", "3,464102", "24", "8"));
        // Set by a successful solution; the drawing depends on it.
        EXPECT_TRUE(wuerfel.zeichnenMoeglich);
        const QStringList memo = tab.MemoStereometrieLoesungsweg->toPlainText().split(QLatin1Char('\n'));
        // Exactly one fourth step and no fifth. Since the loop uses the same solver five times,
        // this also shows that the lines of the run before are removed.
        EXPECT_EQ(memo.count(QStringLiteral("4. Schritt:")), 1);
        EXPECT_EQ(memo.count(QStringLiteral("5. Schritt:")), 0);
        // The solution opens with the empty line that precedes each step heading.
        EXPECT_EQ(memo.first(), QString());
    }

    eintrag("StQuader")->trigger();
    // The 8 typed last as the volume of the cube stays in its row, although that row means another
    // quantity for the cuboid.
    EXPECT_EQ(tab.StringGridStereometrieEingabe->cells(1, 4), QStringLiteral("8"));
    // The results, in contrast, belong to the old solid and are cleared.
    EXPECT_TRUE(tab.StringGridStereometrieAusgabe->cells(1, 0).isEmpty());
    finde<QPushButton>("BitBtnStereometrieEingabeLoeschen")->click();
    for (int r = 0; r < tab.StringGridStereometrieEingabe->rowCount(); ++r)
        EXPECT_TRUE(tab.StringGridStereometrieEingabe->cells(1, r).isEmpty());
}

TEST_F(StereometrieTabTest, BadInputIsRefusedWithItsMessage)
{
    struct Fall {
        std::vector<std::pair<int, const char*>> werte;
        std::string meldung;
    };
    // The rows pair a typed input with its one message. For an amount below the range this must be
    // the range message: rounded to 0 it would wrongly be called not positive.
    const std::vector<Fall> faelle = {
        {{{0, "abc"}}, "Ungültige Eingabe in der 1. Zeile (Seite a)"},
        {{{3, "0"}}, "Eingegebene Werte müssen positiv sein (Oberfläche O)"},
        {{{4, "-8"}}, "Eingegebene Werte müssen positiv sein (Volumen V)"},
        {{{0, "2"}, {4, "8"}}, "Es darf nur ein Wert eingegeben werden"},
        {{}, "Es wurde kein Wert eingegeben"},
        // A value beyond the number range: refused when read, no "INF" in
        // the grid.
        {{{0, "1e4000"}}, "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen."},
        // below the range, too, rather than "müssen positiv sein"
        {{{0, "1E-5000"}}, "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen."},
        {{{0, "10^(-5000)"}}, "Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        recorder.meldungen.clear();
        // Choosing the cube again in each round clears the output, so the empty result below
        // cannot be one left from before.
        eintrag("StWuerfel")->trigger();
        auto* ein = tab.StringGridStereometrieEingabe;
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, text] : f.werte)
            ein->setCells(1, zeile, QString::fromUtf8(text));
        tab.BitBtnStereometrieBerechne->click();
        // One message and no second one: the run ends with the refusal.
        EXPECT_THAT(recorder.meldungen, ElementsAre(f.meldung));
        // After a refusal no drawing may be offered from an older result.
        EXPECT_FALSE(wuerfel.zeichnenMoeglich);
        EXPECT_TRUE(tab.StringGridStereometrieAusgabe->cells(1, 0).isEmpty());
        // The button stays usable, so the input can be corrected and tried again.
        EXPECT_TRUE(tab.BitBtnStereometrieBerechne->isEnabled());
    }
}

// The zone's second "Zeichne" draws the second zone, "Berechne-Zeichne"
// the first: r 5, r1 4, r2 3 gives h 7 across the centre and h 1 on one
// side, with the top circle H at height 4 in both.
TEST_F(StereometrieTabTest, ZoneDrawsEitherSolution)
{
    TForm3D fenster;
    tab.dreiDFensterSetzen(&fenster);
    // The check boxes searched for below exist only once the controls are built.
    tab.inhaltAufbauen();
    eintrag("StKugelzone")->trigger();
    // Some options may be ticked from the start. All are cleared so that the height alone decides
    // which lines are drawn.
    for (QCheckBox* c : tab.findChildren<QCheckBox*>())
        c->setChecked(false);
    tab.CheckBoxZoneHoehe->setChecked(true);
    auto* ein = tab.StringGridStereometrieEingabe;
    for (int r = 0; r < ein->rowCount(); ++r)
        ein->setCells(1, r, QString());
    ein->setCells(1, 0, QStringLiteral("5"));
    ein->setCells(1, 1, QStringLiteral("4"));
    ein->setCells(1, 2, QStringLiteral("3"));
    // A reference into the scene, not a copy: it is read after each click and must show what the
    // latest drawing put there.
    const TKugelZone& zone = fenster.geometrie3D->kugelZone1;
    // The line MN from the centre to the base centre N.
    const TPunktePaarR3& mn = slot(fenster.geometrie3D->farbStreckenR3Feld, 2).strecke;
    // The heights come from square roots, so the points are compared with a small tolerance in
    // each coordinate.
    const auto nahe = [](const TVektorR3& a, const TVektorR3& b) {
        return std::fabs(a.x - b.x) < 1e-12L && std::fabs(a.y - b.y) < 1e-12L && std::fabs(a.z - b.z) < 1e-12L;
    };
    // The circles lie sqrt(25-16) = 3 and sqrt(25-9) = 4 from the centre. On different sides this
    // gives h = 3+4 = 7, with the base at -3 and the top at 4.
    tab.BitBtnStereometrieZeichne->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_NEAR(static_cast<double>(zone.hoehe), 7, 1e-12);
    EXPECT_TRUE(nahe(zone.punkt, {0, 0, 4}));
    EXPECT_TRUE(nahe(mn.punkt2, {0, 0, -3}));
    // The same two distances on one side: h = 4-3 = 1. The top stays at 4 and the base moves from
    // -3 to 3. No new computation is asked for; the button uses the second result of the last run.
    tab.BitBtnStereometrieZeichnen2->click();
    EXPECT_NEAR(static_cast<double>(zone.hoehe), 1, 1e-12);
    EXPECT_TRUE(nahe(zone.punkt, {0, 0, 4}));
    EXPECT_TRUE(nahe(mn.punkt2, {0, 0, 3}));
    fenster.hide();
}

// The rectangular pyramid, its second solution and the frustum through the
// tab: "Berechne", "Berechne-Zeichne", the second "Zeichne" and "Muster".
TEST_F(StereometrieTabTest, RectangularSolidsWithTheSecondPyramid)
{
    TForm3D fenster;
    tab.dreiDFensterSetzen(&fenster);
    tab.inhaltAufbauen();
    using A = TZeichnenR3;
    // Runs a solid with the given rows and any of the buttons. It demands that no message appears,
    // so it suits solvable inputs alone.
    const auto rechnen = [this](const char* menue, std::vector<std::pair<int, const char*>> werte,
                                QPushButton* knopf) {
        recorder.meldungen.clear();
        eintrag(menue)->trigger();
        auto* ein = tab.StringGridStereometrieEingabe;
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, text] : werte)
            ein->setCells(1, zeile, QString::fromUtf8(text));
        knopf->click();
        EXPECT_TRUE(recorder.meldungen.empty());
    };
    // The second solution has a grid, a label and a button. All three must be shown together and
    // the button enabled, so a partly hidden group counts as not visible.
    const auto zweiteSichtbar = [this] {
        return !tab.StringGridStereometrieAusgabe2->isHidden() && !tab.LabelStereometrieAusgabe2->isHidden() &&
               !tab.BitBtnStereometrieZeichnen2->isHidden() && tab.BitBtnStereometrieZeichnen2->isEnabled();
    };
    // Lists the drawing commands without the points, because the window adds those itself. The
    // walk moves the list's own cursor, hence the reset at its start.
    const auto befehle = [](TListe& l) {
        std::vector<std::pair<A, int>> b;
        for (l.reset(); TBase* e = l.getElem(); l.advance())
            if (auto* a = dynamic_cast<TAuswahl*>(e); a && a->auswahlR3 != A::zeichneR3Punkt)
                b.emplace_back(a->auswahlR3, a->nummer);
        return b;
    };

    // a = 4, s = 6,5, V = 24: b = 3 and the second pyramid b = 12.
    tab.CheckBoxRpyramideDreieckka->setChecked(true);
    // V = 24 with a = 4 means b*h = 18, and s = 6,5 means h^2+b^2/4 = 38,25. Both b = 3 with h = 6
    // and b = 12 with h = 1,5 fulfil this.
    rechnen("STRechteckspyramide", {{0, "4"}, {3, "6,5"}, {9, "24"}}, tab.BitBtnStereometrieZeichne);
    EXPECT_EQ(tab.StringGridStereometrieAusgabe->cells(1, 1), QStringLiteral("3"));
    EXPECT_TRUE(zweiteSichtbar());
    EXPECT_EQ(tab.StringGridStereometrieAusgabe2->cells(1, 1), QStringLiteral("12"));
    // A fraction is shown with six decimals although 1,5 would be exact; the whole number in the
    // row above is not.
    EXPECT_EQ(tab.StringGridStereometrieAusgabe2->cells(1, 2), QStringLiteral("1,500000"));
    EXPECT_EQ(befehle(fenster.ausgabeListe),
              (std::vector<std::pair<A, int>>{{A::zeichneR3Pyramide, 0}, {A::zeichneR3PolygonMitBezeichnung, 1}}));
    // Four corners of the base and the apex.
    EXPECT_EQ(fenster.eingabeListe.count(), 5);
    // The base lies half the height below the origin: h = 6 puts it at -3. The corner itself is
    // half of each side away from the axis, (2;1,5).
    EXPECT_EQ(fenster.geometrie3D->pyramide1.grundFlaeche[2], (TVektorR3{2, 1.5L, -3}));
    tab.BitBtnStereometrieZeichnen2->click();
    // For the second pyramid h = 1,5, so the base is at -0,75, and b = 12 puts the corner at y =
    // 6.
    EXPECT_EQ(fenster.geometrie3D->pyramide1.grundFlaeche[2], (TVektorR3{2, 6, -0.75L}));
    tab.BitBtnStereometrieMuster->click();
    // The sample shows the solid with all its helpers, whatever is ticked; the computed pyramid
    // had one helper.
    EXPECT_EQ(befehle(fenster.ausgabeListe).size(), 4u);
    EXPECT_EQ(fenster.geometrie3D->pyramide1.spitze, (TVektorR3{0, 0, 12.5L}));

    // A run without a second pyramid hides the group again.
    rechnen("STRechteckspyramide", {{0, "4"}, {1, "3"}, {2, "6"}}, tab.BitBtnStereometrieBerechne);
    // The group shown by the earlier run must not remain, or it would offer a pyramid that does
    // not belong to these values.
    EXPECT_FALSE(zweiteSichtbar());
    // The volume in the last input row: 4*3*6/3 = 24.
    EXPECT_EQ(tab.StringGridStereometrieAusgabe->cells(1, 9), QStringLiteral("24"));

    tab.CheckBoxRStumpfDiagonalen->setChecked(true);
    rechnen("STRechteckspyramidenstumpf", {{0, "15"}, {1, "20"}, {2, "9"}, {4, "12"}}, tab.BitBtnStereometrieZeichne);
    // Base and top of the frustum are similar rectangles, so the missing side follows from the
    // ratio 9/15: 20*9/15 = 12.
    EXPECT_EQ(tab.StringGridStereometrieAusgabe->cells(1, 3), QStringLiteral("12"));
    EXPECT_EQ(befehle(fenster.ausgabeListe),
              (std::vector<std::pair<A, int>>{{A::zeichneR3Rinne, 0}, {A::zeichneR3Strecke, 3}, {A::zeichneR3Strecke, 4}}));
    // Four corners at the bottom and four at the top.
    EXPECT_EQ(fenster.eingabeListe.count(), 8);
    EXPECT_FALSE(fenster.GroupBoxEckpunkte->isHidden());
    tab.BitBtnStereometrieMuster->click();
    EXPECT_EQ(befehle(fenster.ausgabeListe).size(), 7u);
    fenster.hide();
}

// The sphere parts through the tab; the zone shows its second solution.
TEST_F(StereometrieTabTest, SpherePartsAreComputed)
{
    struct Fall {
        const char* eintrag;
        std::vector<std::pair<int, const char*>> werte;
        int zeile;
        const char* wert;
        bool zweite;
    };
    // With r = 5 and r1 = 4 the circle lies 3 from the centre, which gives the segment height 5-3
    // = 2 and the 3 of the sector. The zone is entered with its radii in both orders and must give
    // the same height 3+4 = 7.
    const std::vector<Fall> faelle = {
        {"StKugelsegment", {{0, "5"}, {1, "4"}}, 2, "2", false},
        {"StKugelsektor", {{0, "5"}, {1, "4"}}, 10, "3", false},
        {"StKugelzone", {{0, "5"}, {1, "4"}, {2, "3"}}, 3, "7", true},
        {"StKugelzone", {{0, "5"}, {1, "3"}, {2, "4"}}, 3, "7", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        recorder.meldungen.clear();
        eintrag(f.eintrag)->trigger();
        auto* ein = tab.StringGridStereometrieEingabe;
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, text] : f.werte)
            ein->setCells(1, zeile, QString::fromUtf8(text));
        tab.BitBtnStereometrieBerechne->click();
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(tab.StringGridStereometrieAusgabe->cells(1, f.zeile), QString::fromUtf8(f.wert));
        EXPECT_EQ(!tab.StringGridStereometrieAusgabe2->isHidden(), f.zweite);
        // The second drawing button follows the second grid: without a second solution it is off,
        // also after a zone had switched it on.
        EXPECT_EQ(tab.BitBtnStereometrieZeichnen2->isEnabled(), f.zweite);
        if (f.zweite) {
            // The zone with both circles on one side of the centre: 4-3 = 1.
            EXPECT_EQ(tab.StringGridStereometrieAusgabe2->cells(1, 3), QStringLiteral("1"));
        }
    }
    // "siehe Lösungsweg" fills the memo.
    eintrag("StKugelzone")->trigger();
    // Row 0 still holds the 5 from the last case. Row 2 is emptied so that exactly three
    // quantities remain: r, r1 and h.
    tab.StringGridStereometrieEingabe->setCells(1, 1, QStringLiteral("4"));
    tab.StringGridStereometrieEingabe->setCells(1, 2, QString());
    tab.StringGridStereometrieEingabe->setCells(1, 3, QStringLiteral("9"));
    recorder.meldungen.clear();
    tab.BitBtnStereometrieBerechne->click();
    // r1 = 4 lies h1 = 3 from the centre, so the zone can at most reach the far pole at 5+3 = 8; 9
    // is too high.
    EXPECT_THAT(recorder.meldungen, ElementsAre("h muss kleiner als r+h1=8 sein - siehe Lösungsweg"));
    // The message refers to the worked solution, so it must be in the memo without a press of its
    // button. Its last line gives the condition that failed.
    EXPECT_TRUE(tab.MemoStereometrieLoesungsweg->toPlainText().endsWith(
        QStringLiteral("Bedingung für eine Lösung ist, dass h<r+h1=8")));
    // The earlier zones had a second solution; the failed run hides it.
    EXPECT_TRUE(tab.StringGridStereometrieAusgabe2->isHidden());
}

// "Berechne-Zeichne" is unavailable for more than 12 base vertices.
TEST_F(StereometrieTabTest, SideCountAboveTwelveDisablesTheDrawing)
{
    eintrag("StPrisma")->trigger();
    TSpinEdit* seiten = tab.SpinEditStereometrieAnzSeiten;
    // The spin box acts at once, without a computation: 13 is the first value that switches the
    // drawing off, 12 the last that allows it.
    seiten->setValue(13);
    EXPECT_FALSE(tab.BitBtnStereometrieZeichne->isEnabled());
    seiten->setValue(12);
    EXPECT_TRUE(tab.BitBtnStereometrieZeichne->isEnabled());
    seiten->setValue(13);
    // Choosing a solid enables the buttons, so the limit has to be applied again afterwards. The
    // 13 set for the prism is still there for the pyramid.
    eintrag("StPyramide")->trigger();
    EXPECT_FALSE(tab.BitBtnStereometrieZeichne->isEnabled());
    // A computation is another place where the buttons could come back to life. The drawing must
    // stay off, while computing itself has no such limit.
    tab.BitBtnStereometrieBerechne->click();
    EXPECT_FALSE(tab.BitBtnStereometrieZeichne->isEnabled());
    EXPECT_TRUE(tab.BitBtnStereometrieBerechne->isEnabled());
    // The cube has no side count.
    eintrag("StWuerfel")->trigger();
    // The 13 is still in the hidden spin box and must not count for a solid without sides.
    EXPECT_TRUE(tab.BitBtnStereometrieZeichne->isEnabled());
}

// The side count is readable: the edit is as wide as a spin box that shows
// 50 (it was squeezed beside its label until even "3" was cut).
TEST_F(StereometrieTabTest, SideCountEditShowsItsDigits)
{
    tab.resize(1250, 700);
    // A widget's layout gets its real sizes when it is shown, so the width cannot be measured on a
    // hidden tab.
    tab.show();
    eintrag("StPyramide")->trigger();
    // Lets Qt carry out the pending layout after the choice of the solid has shown the spin box.
    QApplication::processEvents();
    // A plain spin box with the range 3 to 50 serves as the measure: its size hint has room for
    // its largest value and follows the font and style in use, which a fixed number of pixels
    // would not.
    QSpinBox muster;
    muster.setRange(3, 50);
    EXPECT_GE(tab.SpinEditStereometrieAnzSeiten->width(), muster.sizeHint().width());
    tab.hide();
}

TEST_F(StereometrieTabTest, DrawsTheCubeAndTheSampleInThe3DWindow)
{
    TForm3D fenster;
    tab.dreiDFensterSetzen(&fenster);
    tab.inhaltAufbauen();
    // Ticked before the run, as the drawing reads the options when it is made.
    tab.CheckBoxWuerfelDiagonale->setChecked(true);
    wuerfelRechnen({{0, "2"}}, "BitBtnStereometrieZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(fenster.isVisible());
    // A computed solid is drawn with coordinates, since its size matters; the sample further down
    // switches to the view without them.
    EXPECT_TRUE(fenster.RadioButtonMitKoordinaten->isChecked());
    EXPECT_FALSE(fenster.GroupBoxProjektionsArt->isHidden());
    EXPECT_FALSE(fenster.GroupBoxEckpunkte->isHidden());
    // The corner A stands at (0;0;-3), so with side 2 the corner opposite on the top is (2;2;-1).
    EXPECT_EQ(fenster.geometrie3D->rinne1.deckFlaeche[2], (TVektorR3{2, 2, -1}));
    // The cube, the face diagonal and, with "Eckpunkte" on, the vertices.
    EXPECT_EQ(fenster.ausgabeListe.count(), 2 + 8);
    // The vertices are kept as input objects of their own; the output list holds them in addition
    // while the vertex option is on.
    EXPECT_EQ(fenster.eingabeListe.count(), 8);

    // A refused input draws nothing new: the scene is emptied first.
    wuerfelRechnen({{0, "x"}}, "BitBtnStereometrieZeichne");
    // Otherwise the old cube would stay in the window and look like the answer to the refused
    // input.
    EXPECT_EQ(fenster.ausgabeListe.count(), 0);
    // The refused run left its message, which the next check for an empty list would find.
    recorder.meldungen.clear();

    // Unticked to show that the sample draws its diagonals without being asked.
    tab.CheckBoxWuerfelDiagonale->setChecked(false);
    tab.BitBtnStereometrieMuster->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(fenster.RadioButtonOhneKoordinaten->isChecked());
    EXPECT_FALSE(fenster.GroupBoxLegende->isHidden());
    EXPECT_EQ(fenster.geometrie3D->rinne1.deckFlaeche[2], (TVektorR3{10, 10, 5}));
    // The cube and both diagonals, then the eight vertices.
    EXPECT_EQ(fenster.ausgabeListe.count(), 3 + 8);
    // The flag must be off again, or the next computed cube would be drawn as the sample.
    EXPECT_FALSE(wuerfel.muster);
    // The tab names the legend that fits the sample, here the cube's.
    EXPECT_EQ(tab.legende3D(), TLegende3D::wuerfel);
    fenster.hide();
}

// Each solid through the tab: its menu item, the typed cells, "Berechne";
// "Berechne-Zeichne" queues the solid's drawing and the lines ticked;
// "Muster" draws the sample with all its lines.
TEST_F(StereometrieTabTest, SolidsAreComputedDrawnAndShownAsSample)
{
    TForm3D fenster;
    tab.dreiDFensterSetzen(&fenster);
    tab.inhaltAufbauen();
    using A = TZeichnenR3;
    // haken names the boxes to tick. zeichnung is what these add to the solid, muster the full set
    // that appears without regard to them.
    struct Fall {
        const char* eintrag;
        std::vector<std::pair<int, const char*>> werte;
        std::vector<const char*> haken;
        std::string ersteAusgabe;
        std::vector<std::pair<A, int>> zeichnung;
        std::vector<std::pair<A, int>> muster;
    };
    // A sphere part's sample: the solid and all six of its lines.
    const auto kugelTeilMuster = [](A befehl, int nummer) {
        // The three sphere parts differ in the command and its number alone; their lines carry the
        // same numbers 1 to 6.
        std::vector<std::pair<A, int>> b{{befehl, nummer}};
        for (int k = 1; k <= 6; ++k)
            b.emplace_back(A::zeichneR3Strecke, k);
        return b;
    };
    const std::vector<Fall> faelle = {
        {"StQuader", {{0, "1"}, {5, "5"}, {8, "12"}}, {"CheckBoxQuaderRaumdiagonale", "CheckBoxquaderdiagonaleaf"}, "1",
         {{A::zeichneR3Rinne, 1}, {A::zeichneR3Strecke, 2}, {A::zeichneR3Strecke, 4}},
         {{A::zeichneR3Rinne, 1}, {A::zeichneR3Strecke, 1}, {A::zeichneR3Strecke, 2}, {A::zeichneR3Strecke, 3},
          {A::zeichneR3Strecke, 4}}},
        {"StPrisma", {{0, "2"}, {1, "3"}}, {"CheckBoxPrismaDreieck"}, "2",
         {{A::zeichneR3Rinne, 0}, {A::zeichneR3Strecke, 2}, {A::zeichneR3Strecke, 3}, {A::zeichneR3Strecke, 4}},
         {{A::zeichneR3Rinne, 0}, {A::zeichneR3Strecke, 1}, {A::zeichneR3Strecke, 2}, {A::zeichneR3Strecke, 3},
          {A::zeichneR3Strecke, 4}}},
        {"StZylinder", {{0, "1"}, {1, "2"}}, {"CheckBoxZylinderhoehe"}, "1",
         {{A::zeichneR3Roehre, 0}, {A::zeichneR3Strecke, 3}},
         {{A::zeichneR3Roehre, 0}, {A::zeichneR3Strecke, 1}, {A::zeichneR3Strecke, 2}, {A::zeichneR3Strecke, 3}}},
        {"StKegel", {{0, "3"}, {1, "4"}}, {"CheckBoxKegelkante"}, "3",
         {{A::zeichneR3Kegel, 0}, {A::zeichneR3Strecke, 3}},
         {{A::zeichneR3Kegel, 0}, {A::zeichneR3Strecke, 1}, {A::zeichneR3Strecke, 2}, {A::zeichneR3Strecke, 3}}},
        {"StKugel", {{1, "4*pi"}}, {}, "1", {{A::zeichneR3Kugel, 1}},
         {{A::zeichneR3Kugel, 1}, {A::zeichneR3Strecke, 1}}},
        {"StKugelsegment", {{0, "5"}, {1, "4"}}, {"CheckBoxSegmentradius"}, "5",
         {{A::zeichneR3KugelSegment, 1}, {A::zeichneR3Strecke, 2}, {A::zeichneR3Strecke, 3}},
         kugelTeilMuster(A::zeichneR3KugelSegment, 1)},
        {"StKugelsektor", {{0, "5"}, {1, "4"}}, {"CheckBoxSektorWinkel", "CheckBoxSektorHoehe"}, "5",
         {{A::zeichneR3KugelSektor, 0}, {A::zeichneR3Strecke, 1}, {A::zeichneR3Strecke, 5}, {A::zeichneR3Strecke, 6}},
         kugelTeilMuster(A::zeichneR3KugelSektor, 0)},
        {"StKugelzone", {{0, "5"}, {1, "4"}, {2, "3"}}, {"CheckBoxZoneHoehe", "CheckBoxZoneKugelradius"}, "5",
         {{A::zeichneR3KugelZone, 0}, {A::zeichneR3Strecke, 1}, {A::zeichneR3Strecke, 2}, {A::zeichneR3Strecke, 5},
          {A::zeichneR3Strecke, 6}},
         kugelTeilMuster(A::zeichneR3KugelZone, 0)},
    };
    // The drawing commands; the window appends the vertices (input
    // objects) itself when its vertex option is on.
    const auto befehle = [](TListe& l) {
        // The pair of command and number is compared in the order of the queue.
        std::vector<std::pair<A, int>> b;
        for (l.reset(); TBase* e = l.getElem(); l.advance())
            if (auto* a = dynamic_cast<TAuswahl*>(e); a && a->auswahlR3 != A::zeichneR3Punkt)
                b.emplace_back(a->auswahlR3, a->nummer);
        return b;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        recorder.meldungen.clear();
        eintrag(f.eintrag)->trigger();
        auto* ein = tab.StringGridStereometrieEingabe;
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, text] : f.werte)
            ein->setCells(1, zeile, QString::fromUtf8(text));
        // Clears the ticks of the previous solid too, since the search covers the whole tab and
        // not just the visible option box.
        for (QCheckBox* c : tab.findChildren<QCheckBox*>())
            c->setChecked(false);
        for (const char* h : f.haken)
            finde<QCheckBox>(h)->setChecked(true);

        // Computing comes first and alone, to check the result without a drawing. The next button
        // computes again and then draws.
        tab.BitBtnStereometrieBerechne->click();
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(tab.StringGridStereometrieAusgabe->cells(1, 0).toStdString(), f.ersteAusgabe);

        tab.BitBtnStereometrieZeichne->click();
        EXPECT_TRUE(fenster.isVisible());
        // Round solids offer the grid lines, solids with vertices their points.
        const bool rund = std::string(f.eintrag) != "StPrisma" && std::string(f.eintrag) != "StQuader";
        // The two groups of the window exclude each other here: grid lines for round solids,
        // vertices for the prism and the cuboid. A group left over from the solid before would
        // show in one of the two checks.
        EXPECT_EQ(!fenster.GroupBoxGitterlinien->isHidden(), rund);
        EXPECT_EQ(!fenster.GroupBoxEckpunkte->isHidden(), !rund);
        // The cuboid has eight vertices, the triangular prism (the side
        // count's first value) six.
        EXPECT_EQ(fenster.eingabeListe.count(), rund ? 0 : std::string(f.eintrag) == "StQuader" ? 8 : 6);
        // Queue of this run alone: commands of the previous solid or of its sample would make the
        // comparison fail.
        EXPECT_EQ(befehle(fenster.ausgabeListe), f.zeichnung);

        // Pressed with the boxes still as the case set them, yet all lines of the sample are
        // expected.
        tab.BitBtnStereometrieMuster->click();
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(befehle(fenster.ausgabeListe), f.muster);
    }
    fenster.hide();
}

// A solution that fails with "siehe Lösungsweg" shows its steps at once.
TEST_F(StereometrieTabTest, FailureWithItsStepsFillsTheMemo)
{
    // O and V do not lead to an elementary formula: h = V/(pi*r^2) put into O = 2*pi*r^2+2*pi*r*h
    // leaves a cubic equation for r. This is a refusal by the solver, not by the reader, as both
    // inputs are valid.
    eintrag("StZylinder")->trigger();
    tab.StringGridStereometrieEingabe->setCells(1, 5, QStringLiteral("10"));
    tab.StringGridStereometrieEingabe->setCells(1, 6, QStringLiteral("3"));
    tab.BitBtnStereometrieBerechne->click();
    // The recorder holds this one text, which sends the user to the memo.
    EXPECT_THAT(recorder.meldungen, ElementsAre("Keine elementare Lösung vorhanden - siehe Lösungsweg"));
    EXPECT_TRUE(tab.MemoStereometrieLoesungsweg->toPlainText().endsWith(
        QStringLiteral("Dies ergibt die kubische Gleichung r^3-O/(2*pi)*r+V/pi=0")));
    // No partial result is shown, and the check after it makes sure that the drawing is not
    // offered either.
    EXPECT_TRUE(tab.StringGridStereometrieAusgabe->cells(1, 0).isEmpty());
    EXPECT_FALSE(zylinder.zeichnenMoeglich);
}

// The platonic solids, the pyramid, the regular and the conical frustum
// through the tab: side count and kind of solid read from their controls,
// "Berechne" fills the output, "Muster" queues the sample's commands.
TEST_F(StereometrieTabTest, PyramidsFrustaAndPlatonicSolids)
{
    TForm3D fenster;
    tab.dreiDFensterSetzen(&fenster);
    tab.inhaltAufbauen();
    using A = TZeichnenR3;
    // seiten 0 and art nullptr mean that the solid has no such control, and the loop then leaves
    // it alone.
    struct Fall {
        const char* eintrag;
        int seiten;
        const char* art;
        std::vector<std::pair<int, const char*>> werte;
        std::vector<std::string> ausgabe;  // the first rows of the output
        std::vector<std::pair<A, int>> muster;
    };
    // Takes the list by value and returns it with the lines von to bis added, so a table row can
    // start from its solid's command.
    const auto strecken = [](std::vector<std::pair<A, int>> b, int von, int bis) {
        for (int k = von; k <= bis; ++k)
            b.emplace_back(A::zeichneR3Strecke, k);
        return b;
    };
    // The dodecahedron's queue starts with the plane, then come its 13 lines, and the solid itself
    // follows last, unlike the other solids, whose own command stands first.
    std::vector<std::pair<A, int>> dodekaeder = strecken({{A::zeichneR3Ebene, 1}}, 1, 13);
    dodekaeder.emplace_back(A::zeichneR3Platon, 0);
    // Pyramid: half the base diagonal is sqrt(2), so s = sqrt(3^2+2) = 3,316625. Frustum of a
    // cone: s = sqrt((5-2)^2+4^2) = 5, the fourth value.
    const std::vector<Fall> faelle = {
        {"StPyramide", 4, nullptr, {{0, "2"}, {1, "3"}}, {"2", "3", "3,316625"},
         strecken({{A::zeichneR3Pyramide, 0}}, 1, 5)},
        {"StPyramidenstumpf", 4, nullptr, {{2, "3"}, {6, "16"}, {9, "4"}}, {"4", "2", "3"},
         strecken({{A::zeichneR3Rinne, 0}}, 1, 11)},
        {"StKegelstumpf", 0, nullptr, {{0, "5"}, {1, "2"}, {2, "4"}}, {"5", "2", "4", "5"},
         strecken({{A::zeichneR3Roehre, 0}}, 1, 5)},
        {"StPlaton", 0, "RadioButtonStDodekaeder", {{0, "1"}}, {"1", "2,227033"}, dodekaeder},
    };
    const auto befehle = [](TListe& l) {
        std::vector<std::pair<A, int>> b;
        for (l.reset(); TBase* e = l.getElem(); l.advance())
            if (auto* a = dynamic_cast<TAuswahl*>(e); a && a->auswahlR3 != A::zeichneR3Punkt)
                b.emplace_back(a->auswahlR3, a->nummer);
        return b;
    };
    finde<QCheckBox>("CheckBoxPlatonSymmetrieEbene")->setChecked(true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        recorder.meldungen.clear();
        eintrag(f.eintrag)->trigger();
        // Set after the solid is chosen and before the computation, which reads the side count
        // from the control.
        if (f.seiten)
            finde<TSpinEdit>("SpinEditStereometrieAnzSeiten")->setValue(f.seiten);
        if (f.art)
            finde<QRadioButton>(f.art)->setChecked(true);
        auto* ein = finde<TStringGrid>("StringGridStereometrieEingabe");
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, text] : f.werte)
            ein->setCells(1, zeile, QString::fromUtf8(text));
        finde<QPushButton>("BitBtnStereometrieBerechne")->click();
        EXPECT_TRUE(recorder.meldungen.empty());
        const std::vector<std::string> aus = spalte(finde<TStringGrid>("StringGridStereometrieAusgabe"), 1);
        // Compares as many rows as the case lists; the remaining rows of the output are not looked
        // at.
        EXPECT_EQ(std::vector<std::string>(aus.begin(), aus.begin() + static_cast<long>(f.ausgabe.size())),
                  f.ausgabe);
        finde<QPushButton>("BitBtnStereometrieLoesungsweg")->click();
        // The sample pressed below must not depend on this, but the solution has to be there for a
        // successful run.
        EXPECT_FALSE(finde<QPlainTextEdit>("MemoStereometrieLoesungsweg")->toPlainText().isEmpty());

        finde<QPushButton>("BitBtnStereometrieMuster")->click();
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(befehle(fenster.ausgabeListe), f.muster);
    }
    // The platonic solid comes last in the table, so the solver still holds the kind that its
    // radio button chose.
    EXPECT_EQ(platon.platonArt, TPlatonArt::plDodekaeder);
    // The solution of the last solid, as "Lösungsweg" shows it.
    EXPECT_TRUE(tab.MemoStereometrieLoesungsweg->toPlainText().startsWith(
        QStringLiteral("Berechnungen für ein Dodekaeder")));
    fenster.hide();
}

} // namespace

// The values typed into the input grid stay when another solid is chosen,
// a value still being typed in its cell too; the rows a solid with fewer
// rows does not show come back with a solid of more rows.
TEST_F(StereometrieTabTest, ChoosingAnotherSolidKeepsTheTypedValues)
{
    // This test needs a visible tab: a cell's editor takes the keyboard focus, and focus exists in
    // a shown window.
    tab.resize(1000, 700);
    tab.show();
    // Waits until the window is really on the screen; without it the focus below might still be
    // elsewhere.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    eintrag("StQuader")->trigger();
    TStringGrid* ein = tab.StringGridStereometrieEingabe;
    // The value column joined by spaces. It covers the visible rows, so its length also tells how
    // many rows the solid has.
    const auto werte = [ein] {
        QStringList w;
        for (int r = 0; r < ein->rowCount(); ++r)
            w << ein->cells(1, r);
        return w.join(QLatin1Char(' ')).toStdString();
    };
    // Nine different values, so that a lost or shifted row is noticed.
    for (int r = 0; r < ein->rowCount(); ++r)
        ein->setCells(1, r, QString::number(r + 1));
    // The value of the third row is still in its cell's editor.
    ein->setFocus();
    ein->setCurrentCell(1, 2);
    // item() takes the row before the column, the reverse of setCells: this is row 2, column 1,
    // the third value.
    ein->editItem(ein->item(2, 1));
    // The open editor is found through the focus, as the grid creates it itself.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The text is changed but not confirmed with Enter or by leaving the cell. The grid still
    // holds the 3 at this point.
    editor->setText(QStringLiteral("7"));
    eintrag("StKugel")->trigger();
    // Choosing the sphere must take over the 7 from the editor before the rows are rearranged. The
    // sphere shows three rows.
    EXPECT_EQ(werte(), "1 2 7");
    eintrag("StWuerfel")->trigger();
    // Rows 4 and 5 were out of sight and not deleted; the cuboid then brings back all nine.
    EXPECT_EQ(werte(), "1 2 7 4 5");
    eintrag("StQuader")->trigger();
    EXPECT_EQ(werte(), "1 2 7 4 5 6 7 8 9");
    // "Löschen" empties the hidden rows as well.
    eintrag("StKugel")->trigger();
    // Pressed while three of the nine rows are shown.
    finde<QPushButton>("BitBtnStereometrieEingabeLoeschen")->click();
    eintrag("StQuader")->trigger();
    // Nine empty cells joined by spaces give eight spaces.
    EXPECT_EQ(werte(), "        ");
}

// The second pyramid's sixteen rows below the first sixteen: in a tab of the
// height the main window gives it, the label row and the second grid stand
// below the first grid and inside the output box; the second grid scrolls.
TEST_F(StereometrieTabTest, SecondSolutionFitsBelowTheFirstGrid)
{
    TForm3D fenster;
    tab.dreiDFensterSetzen(&fenster);
    // The size is fixed before showing, since the question is whether everything fits into this
    // height.
    tab.resize(1255, 733);
    tab.show();
    eintrag("STRechteckspyramide")->trigger();
    auto* ein = tab.StringGridStereometrieEingabe;
    // The pyramid with a = 4, s = 6,5 and V = 24 has two solutions, which is needed to make the
    // second group appear.
    for (const auto& [zeile, text] : {std::pair{0, "4"}, {3, "6,5"}, {9, "24"}})
        ein->setCells(1, zeile, QString::fromUtf8(text));
    tab.BitBtnStereometrieBerechne->click();
    // The second group has just been shown; the layout gives it its place when the events are
    // handled.
    QApplication::processEvents();
    ASSERT_FALSE(tab.StringGridStereometrieAusgabe2->isHidden());
    // A tab grown beyond its size to make room would pass the checks below without proving
    // anything.
    EXPECT_EQ(tab.height(), 733);
    // geometry() counts from the parent's corner, so these rectangles are compared as neighbours
    // in the output box.
    const QRect erste = tab.StringGridStereometrieAusgabe->geometry();
    const QRect label = tab.LabelStereometrieAusgabe2->geometry();
    const QRect knopf = tab.BitBtnStereometrieZeichnen2->geometry();
    const QRect zweite = tab.StringGridStereometrieAusgabe2->geometry();
    EXPECT_LT(erste.bottom(), label.top());
    EXPECT_LT(erste.bottom(), knopf.top());
    // Label and button share a row and may differ in height, so the lower edge of the taller one
    // counts.
    EXPECT_LT(std::max(label.bottom(), knopf.bottom()), zweite.top());
    EXPECT_LE(zweite.bottom(), tab.GroupBoxStereometrieAusgabe->contentsRect().bottom());
    // At least five rows must be readable at once; the rest of the sixteen is reached by
    // scrolling.
    EXPECT_GE(zweite.height(), 5 * tab.StringGridStereometrieAusgabe2->rowHeight(0));
    tab.hide();
}

// Solids of size 10^(-9), 1 and 10^12: every value is shown with its digits,
// none as 0, none in E notation, in the grid and in the worked solution.
// Each value of the scaled solid is its value at size 1 times the scale to
// the power of its dimension (0 for angles, 1, 2 or 3).
TEST_F(StereometrieTabTest, SolidsAtEverySizeKeepTheirDigits)
{
    struct Fall {
        const char* eintrag;
        std::vector<std::pair<int, long double>> werte;
        std::vector<const char*> haken;
    };
    // All given values are lengths, so scaling the solid multiplies each of them by the scale
    // exactly once. With an area or an angle in the table the run below would have to scale
    // differently.
    const std::vector<Fall> faelle = {
        {"StWuerfel", {{0, 3}}, {}},
        {"StQuader", {{0, 2}, {1, 3}, {2, 5}}, {}},
        {"StZylinder", {{0, 1}, {1, 2}}, {}},
        {"StKegel", {{0, 3}, {1, 4}}, {}},
        {"StKegelstumpf", {{0, 3}, {1, 2}, {2, 4}}, {}},
        {"StKugel", {{0, 1.5L}}, {}},
        {"StKugelzone", {{0, 5}, {1, 4}, {2, 3}}, {}},
        {"StKugelsegment", {{0, 5}, {1, 4}}, {}},
    };
    // Types the case at one scale and returns the output column. The numbers are written by
    // termZahlText, because the text has to be a term the input grid can read at 10^(-9) as well
    // as at 10^12.
    const auto rechnen = [&](const Fall& f, long double skala) {
        recorder.meldungen.clear();
        eintrag(f.eintrag)->trigger();
        auto* ein = tab.StringGridStereometrieEingabe;
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, wert] : f.werte)
            ein->setCells(1, zeile, QString::fromStdString(termZahlText(wert * skala)));
        tab.BitBtnStereometrieLoesungsweg->click();
        EXPECT_TRUE(recorder.meldungen.empty());
        return spalte(tab.StringGridStereometrieAusgabe, 1);
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        // The run at size 1 is the measure for the two scaled runs.
        const std::vector<std::string> eins = rechnen(f, 1);
        for (const long double skala : {1E-9L, 1E12L}) {
            SCOPED_TRACE(termZahlText(skala));
            const std::vector<std::string> texte = rechnen(f, skala);
            // The loop indexes both columns together, so they must have equal length.
            ASSERT_EQ(texte.size(), eins.size());
            for (std::size_t i = 0; i < texte.size(); ++i) {
                SCOPED_TRACE(texte[i]);
                EXPECT_FALSE(zeigtENotation(texte[i]));
                // Compares what the user sees: the displayed text is read back into a number,
                // rounding included.
                const long double w = zellenWert(texte[i]);
                const long double w1 = zellenWert(eins[i]);
                ASSERT_FALSE(std::isnan(w));
                // A reference of 0 would fit any dimension and make the comparison empty.
                ASSERT_NE(w1, 0);
                bool passt = false;
                // The dimension of a row is not stated, so all four are tried and one must fit.
                // For a surface at 10^(-9) the factor is 10^(-18), from dim 2. The tolerance is
                // relative and leaves room for the rounding of both texts.
                for (int dim = 0; dim <= 3; ++dim)
                    passt = passt || std::fabs(w - w1 * std::pow(skala, static_cast<long double>(dim))) <=
                                         3E-6L * std::fabs(w);
                EXPECT_TRUE(passt) << eins[i];
            }
            const std::string memo = tab.MemoStereometrieLoesungsweg->toPlainText().toStdString();
            EXPECT_FALSE(zeigtENotation(memo)) << memo;
            // A tiny intermediate value written with six fixed decimals would appear as this text,
            // so the steps are searched for it as well as the results.
            EXPECT_EQ(memo.find("=0,000000"), std::string::npos) << memo;
        }
    }
}

// Solids of size 10^(-9) that were refused, or solved wrongly, while the
// same solids of size 1 were solved: each is solved, or refused for its true
// reason, with its values scaled.
TEST_F(StereometrieTabTest, TinySolidsAreJudgedLikeSolidsOfSizeOne)
{
    struct Fall {
        const char* eintrag;
        int seiten;
        std::vector<std::pair<int, const char*>> werte;
        std::vector<std::string> meldungen;
        // Output rows and the values they show.
        std::vector<std::pair<int, long double>> ausgabe;
    };
    // The solids behind the numbers, at size 1: the cuboid has r^2 = 2,25+6,25+16 = 24,5, so c =
    // sqrt(24,5-8,5) = 4. For the cylinder O-M = 2*pi*r^2 gives r = 2. For the pyramid a^2+b^2 =
    // 13 and a*b = 6 give 3 and 2. The solved frustum has s^2 = 9+2 = 11 and hs^2 = 9+1 = 10.
    const std::vector<Fall> faelle = {
        // a, b and the space diagonal r of the cuboid 1,5 x 2,5 x 4.
        {"StQuader", 0, {{0, "1,5E-9"}, {1, "2,5E-9"}, {6, "4,94974746830583E-9"}}, {}, {{2, 4E-9L}}},
        // M and O of the cylinder r = 2, h = 3.
        {"StZylinder", 0, {{4, "3,76991118430775E-17"}, {5, "6,28318530717959E-17"}}, {},
         {{0, 2E-9L}, {1, 3E-9L}}},
        // h, s and G of the pyramid over 3 x 2 of height 4.
        {"STRechteckspyramide", 0, {{2, "4E-9"}, {3, "4,38748219369606E-9"}, {8, "6E-18"}}, {},
         {{0, 3E-9L}, {1, 2E-9L}}},
        // a1 and G1 of a square frustum: one of them says all the other does.
        {"StPyramidenstumpf", 4, {{0, "4E-9"}, {1, "2E-9"}, {8, "1,6E-17"}},
         {"G1 und a1 sind (bei festem n) nicht unabhängig voneinander, da G1 nur von a1 abhängt"}, {}},
        {"StPyramidenstumpf", 4, {{0, "4E-9"}, {1, "2E-9"}, {2, "3E-9"}}, {},
         {{3, std::sqrt(11E-18L)}, {4, std::sqrt(10E-18L)}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        recorder.meldungen.clear();
        eintrag(f.eintrag)->trigger();
        // The frustum cases need a square base; the other solids have no side count, marked by 0.
        if (f.seiten)
            finde<TSpinEdit>("SpinEditStereometrieAnzSeiten")->setValue(f.seiten);
        auto* ein = tab.StringGridStereometrieEingabe;
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        for (const auto& [zeile, text] : f.werte)
            ein->setCells(1, zeile, QString::fromUtf8(text));
        tab.BitBtnStereometrieLoesungsweg->click();
        // Compares the whole list: empty for a solved case, the one true reason for the refused
        // one.
        EXPECT_EQ(recorder.meldungen, f.meldungen);
        const std::vector<std::string> aus = spalte(tab.StringGridStereometrieAusgabe, 1);
        for (const auto& [zeile, wert] : f.ausgabe) {
            const long double w = zellenWert(aus.at(static_cast<std::size_t>(zeile)));
            // The quotient is compared with 1. A difference of two values near 10^(-9) would stay
            // below any usual tolerance, even if one of them were wrong.
            EXPECT_NEAR(static_cast<double>(w / wert), 1.0, 1e-6) << aus[static_cast<std::size_t>(zeile)];
        }
        for (const std::string& t : aus) {
            EXPECT_FALSE(zeigtNichtEndlicheZahl(t)) << t;
            // No quantity of these solids is 0, so a plain "0" would be a small value rounded
            // away. For the refused case the cells are empty and pass.
            EXPECT_NE(t, "0");
        }
        const std::string memo = tab.MemoStereometrieLoesungsweg->toPlainText().toStdString();
        EXPECT_FALSE(zeigtNichtEndlicheZahl(memo)) << memo;
    }
}

// A value of 15 digits before the comma is shown with its 15 digits, not
// with six decimals the 80-bit value does not hold.
TEST_F(StereometrieTabTest, LargeValuesShowNoMoreThanFifteenDigits)
{
    // O = 6*(2,5*10^14)^2 = 3,75*10^29 and V = 1,5625*10^43 have more than 15 digits before the
    // comma and change to the power form, while the diagonals, with exactly 15, are still written
    // out.
    wuerfelRechnen({{0, "250000000000000"}}, "BitBtnStereometrieBerechne");
    EXPECT_THAT(spalte(tab.StringGridStereometrieAusgabe, 1),
                ElementsAre("250000000000000", "353553390593274", "433012701892219",
                            "3,75*10^29", "1,5625*10^43"));
    // Ten digits stand before the comma, so five of the decimals are left: 15 digits together, the
    // last one rounded.
    wuerfelRechnen({{0, "1234567890,123456789"}}, "BitBtnStereometrieBerechne");
    EXPECT_EQ(spalte(tab.StringGridStereometrieAusgabe, 1).at(0), "1234567890,12346");
}

// The cases of a teacher's afternoon: a cube of space diagonal 0,000003 and
// one of surface 6*10^14, a sphere of radius 10^(-8), a cylinder of 10^5.
TEST_F(StereometrieTabTest, TinyAndHugeValuesAreWrittenInThePowerOfTenForm)
{
    // a = r/sqrt(3) = 1,732051*10^(-6), and from it O = 6*a^2 = 1,8*10^(-11). Trailing zeros are
    // dropped in this form, so the given value reads 3*10^(-6).
    wuerfelRechnen({{2, "0,000003"}}, "BitBtnStereometrieLoesungsweg");
    EXPECT_THAT(spalte(tab.StringGridStereometrieAusgabe, 1),
                ElementsAre("1,732051*10^(-6)", "2,44949*10^(-6)", "3*10^(-6)", "1,8*10^(-11)",
                            "5,196152*10^(-18)"));
    // a^2 = 10^14, so a = 10^7 and V = 10^21. A factor of 1 is left out before the power, and the
    // surface with its 15 digits is still written in full.
    wuerfelRechnen({{3, "6*10^14"}}, "BitBtnStereometrieLoesungsweg");
    EXPECT_THAT(spalte(tab.StringGridStereometrieAusgabe, 1),
                ElementsAre("10000000", "14142135,623731", "17320508,075689", "600000000000000", "10^21"));
    const QString memo = tab.MemoStereometrieLoesungsweg->toPlainText();
    // The steps must use the same form as the grid.
    EXPECT_TRUE(memo.contains(QStringLiteral("=10^21"))) << memo.toStdString();
    EXPECT_FALSE(zeigtENotation(memo.toStdString())) << memo.toStdString();

    eintrag("StKugel")->trigger();
    tab.StringGridStereometrieEingabe->setCells(1, 0, QStringLiteral("0,00000001"));
    tab.BitBtnStereometrieBerechne->click();
    // O = 4*pi*10^(-16) = 1,256637*10^(-15); the power is adjusted so that one digit stands before
    // the comma.
    EXPECT_THAT(spalte(tab.StringGridStereometrieAusgabe, 1),
                ElementsAre("10^(-8)", "1,256637*10^(-15)", "4,18879*10^(-24)"));

    eintrag("StZylinder")->trigger();
    auto* ein = tab.StringGridStereometrieEingabe;
    // The sphere's radius is still in row 0 and older entries of the cube lie below it; all must
    // go before the cylinder gets its two values.
    for (int r = 0; r < ein->rowCount(); ++r)
        ein->setCells(1, r, QString());
    ein->setCells(1, 0, QStringLiteral("10^5"));
    ein->setCells(1, 1, QStringLiteral("2*10^5"));
    tab.BitBtnStereometrieBerechne->click();
    for (const std::string& t : spalte(tab.StringGridStereometrieAusgabe, 1))
        EXPECT_FALSE(zeigtENotation(t)) << t;
    // V = pi*(10^5)^2*2*10^5 = 2*pi*10^15. One cell with this text is enough; the loop above
    // covers the form of all the others.
    EXPECT_THAT(spalte(tab.StringGridStereometrieAusgabe, 1), testing::Contains("6,28318530717959*10^15"));
}

// The zone from r, r1 and h: every zone that exists is accepted, and where
// the top circle may lie towards the centre or away from it both zones are
// given (the second in the second grid).
TEST_F(StereometrieTabTest, ZoneFromARadiusAndTheHeightGivesEveryZone)
{
    struct Fall {
        const char* h;
        std::vector<std::string> erste;
        std::vector<std::string> zweite;
    };
    // The circle with r1 = 4 lies 3 from the centre. The other one is at 3+h or, across, at h-3,
    // and must stay inside r = 5. h = 1 allows 4 and -2, so r2 = 3 and r2 = sqrt(21) = 4,582576. h
    // = 2 would reach the pole at 5, where no circle is left, so just the one at -1 with sqrt(24)
    // = 4,898979 remains.
    const std::vector<Fall> faelle = {
        {"2", {"5", "4", "4,898979", "2"}, {}},
        {"2,5", {"5", "4", "4,974937", "2,500000"}, {}},
        {"1", {"5", "4", "3", "1"}, {"5", "4", "4,582576", "1"}},
        {"4", {"5", "4", "4,898979", "4"}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.h);
        recorder.meldungen.clear();
        eintrag("StKugelzone")->trigger();
        auto* ein = tab.StringGridStereometrieEingabe;
        for (int r = 0; r < ein->rowCount(); ++r)
            ein->setCells(1, r, QString());
        ein->setCells(1, 0, QStringLiteral("5"));
        ein->setCells(1, 1, QStringLiteral("4"));
        ein->setCells(1, 3, QString::fromUtf8(f.h));
        tab.BitBtnStereometrieBerechne->click();
        EXPECT_TRUE(recorder.meldungen.empty());
        std::vector<std::string> erste = spalte(tab.StringGridStereometrieAusgabe, 1);
        // The first four rows, r, r1, r2 and h, identify the zone; the further ones follow from
        // them.
        erste.resize(4);
        EXPECT_EQ(erste, f.erste);
        // Asks the solver as well as the grid, since the tab decides by this whether to show the
        // second result.
        EXPECT_EQ(kugelZone.zweiteLoesung(), !f.zweite.empty());
        if (!f.zweite.empty()) {
            std::vector<std::string> zweite = spalte(tab.StringGridStereometrieAusgabe2, 1);
            zweite.resize(4);
            EXPECT_EQ(zweite, f.zweite);
        }
    }
    // Beyond the sphere: the top circle would lie farther than r from the
    // centre on either side.
    recorder.meldungen.clear();
    // r = 5 and r1 = 4 are still in the grid from the last case. The nearer position would be
    // 8,5-3 = 5,5, outside the sphere.
    tab.StringGridStereometrieEingabe->setCells(1, 3, QStringLiteral("8,5"));
    tab.BitBtnStereometrieBerechne->click();
    EXPECT_THAT(recorder.meldungen, ElementsAre("h muss kleiner als r+h1=8 sein - siehe Lösungsweg"));
}

}  // namespace test_stereometrieTabTest
