// The plane-geometry tab on its own, driven through its controls: what it
// needs of the main window comes through a recording stand-in, messages
// through the recording services.

#include "tests/plane/ui/r2TabFixture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollBar>

#include <functional>

namespace test_r2TabTest {

namespace {

using namespace r2TabTest;
using B = TBerechnungR2;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// ---- Menu and arranging ----

TEST_F(R2TabTest, MenuHoldsTheThirtyEightTasksInTheirSubmenus)
{
    EXPECT_EQ(tab.objectName(), QStringLiteral("TabSheetR2"));
    int anzahl = 0;
    QStringList unter;
    // Counts one level deep: a submenu adds its entries without the separators, and a top-level
    // action without a submenu counts as one. A separator placed at the top level would be counted
    // too and change the total.
    for (QAction* a : menue.actions()) {
        if (a->menu()) {
            unter << a->menu()->title();
            for (QAction* b : a->menu()->actions())
                anzahl += b->isSeparator() ? 0 : 1;
        } else {
            ++anzahl;
        }
    }
    EXPECT_EQ(anzahl, 38);
    EXPECT_EQ(unter, (QStringList{"Vektoren", "Punkte", "Strecken", "Kreise und Kreisteile", "Ellipsen",
                                  "Halbgerade", "Geraden"}));
    // The action is found by its object name, not by its text, at any depth below the menu. ASSERT
    // guards the access to its text on the next line.
    QAction* thales = menue.findChild<QAction*>(QStringLiteral("Thaleskreis"));
    ASSERT_NE(thales, nullptr);
    EXPECT_EQ(thales->text(), QStringLiteral("Thaleskreis"));

    // A folder that does not exist makes the picture's loading fail wherever the test runs. The
    // message joins folder and file name directly, so the slash at the end belongs to bildOrdner.
    tab.bildOrdner = QStringLiteral("/nicht/vorhanden/");
    menue.findChild<QAction*>(QStringLiteral("KreissektorR2"))->trigger();
    // The missing picture costs a message but does not stop the choice: the task is set, its
    // caption is shown and the tab is brought to the front.
    EXPECT_EQ(tab.berechnungR2, B::berechneKreisSektorR2);
    EXPECT_EQ(tab.LabelR2Menue->text(), QStringLiteral("Angaben zu einem Kreissektor - H=Mittelpunkt der Sektorsehne"));
    EXPECT_EQ(recorder.meldungen,
              std::vector<std::string>{"Die Bilddatei /nicht/vorhanden/sektor.jpg konnte nicht geladen werden"});
    // The tab does not raise itself but asks its surroundings through tabAktivieren; the recorded
    // last request must name this tab.
    EXPECT_EQ(umgebung.aktiviert.back(), &tab);
}

// Every task arranges the tab, and "Berechne" on the empty inputs ends in
// at most one message, never in a result.
TEST_F(R2TabTest, EveryTaskArrangesTheTabAndComputesWithoutResultOnEmptyInput)
{
    // keineBerechnungR2 ends the enumeration of tasks, so the loop covers the values below it. A
    // new task placed before it is tested here without a change, but it needs a menu entry,
    // because waehlen triggers the action that menuePunkt returns.
    for (int i = 0; i < static_cast<int>(B::keineBerechnungR2); ++i) {
        const B b = static_cast<B>(i);
        SCOPED_TRACE(i);
        recorder.meldungen.clear();
        waehlen(b);
        EXPECT_EQ(tab.berechnungR2, b);
        EXPECT_FALSE(tab.LabelR2Menue->text().isEmpty());
        // The three figure tasks have a result box of their own. The two expectations together
        // demand that exactly one of the boxes is hidden. isHidden is used because the tab is not
        // on screen, where isVisible would be false for both.
        const bool vieleck = b == B::berechneDreieckR2 || b == B::berechneParallelogrammR2 || b == B::berechneDrachenR2;
        EXPECT_EQ(tab.GroupBoxR2Ergebnisse->isHidden(), vieleck);
        EXPECT_EQ(tab.GroupBoxR2Vieleck->isHidden(), !vieleck);
        recorder.meldungen.clear(); // the circle parts' missing pictures
        berechne();
        EXPECT_LE(recorder.meldungen.size(), 1u);
        // No drawing may be offered from empty inputs, even when a task ends without a message.
        EXPECT_FALSE(methoden.zeichnenMoeglich);
        // The button must be usable after a refused input, otherwise the user could not correct it
        // and compute again.
        EXPECT_TRUE(tab.BitBtnR2Berechne->isEnabled());
    }
}

TEST_F(R2TabTest, SwitchingTasksClearsAndRelabelsTheGrids)
{
    // P1, P2 and P3 fill rows 1 to 3; row 0 is the heading row. A grid for n points therefore has
    // n + 1 rows, which explains the counts in this test.
    waehlen(B::berechnePunktStreckeR2);
    EXPECT_EQ(tab.GroupBoxR2Ergebnisse->title(), QStringLiteral("Ergebnis (Lage von Punkt P1 und Strecke P2P3)"));
    EXPECT_THAT(spalte(tab.StringGridR2Punkte, 0, 1, 3), ElementsAre("P1", "P2", "P3"));
    EXPECT_EQ(tab.GroupBoxR2ErgebnisPunkte->title(), QStringLiteral("Abstandspunkt auf der Strecke"));
    EXPECT_EQ(tab.StringGridR2ErgebnisPunkte->rowCount(), 2);
    // These two leftovers are planted by hand. Without them the empty cell and memo after the
    // switch would prove nothing, as they would have been empty all along.
    tab.StringGridR2ErgebnisPunkte->setCells(1, 1, QStringLiteral("7"));
    tab.MemoR2Ergebnis->setPlainText(QStringLiteral("alt"));

    // The new task needs one point where the old one had three, so the grid shrinks to two rows
    // and its label changes from P1 to P.
    waehlen(B::berechnePunktGeradeR2);
    EXPECT_EQ(tab.StringGridR2Punkte->rowCount(), 2);
    EXPECT_EQ(tab.StringGridR2Punkte->cells(0, 1), QStringLiteral("P"));
    EXPECT_EQ(tab.GroupBoxR2ErgebnisPunkte->title(), QStringLiteral("Lotstrecke"));
    EXPECT_THAT(spalte(tab.StringGridR2ErgebnisPunkte, 0, 1, 2), ElementsAre("L1", "L2"));
    // QString() equals an empty text in a comparison, so it does not matter whether the cell was
    // emptied or newly made.
    EXPECT_EQ(tab.StringGridR2ErgebnisPunkte->cells(1, 1), QString());
    EXPECT_TRUE(tab.MemoR2Ergebnis->toPlainText().isEmpty());
    EXPECT_FALSE(tab.gerade[0].panel->isHidden());
    EXPECT_EQ(tab.gerade[0].label->text(), QStringLiteral("Gerade"));
    EXPECT_TRUE(tab.kreis[0].panel->isHidden());

    // Rays allow only three input forms; the next line task all five again.
    tab.gerade[1].koordinaten->setChecked(true);
    // The second line was left in coordinate form, which rays do not offer. Arranging must hide
    // that button and also move the choice to a form that is shown, or a hidden form would remain
    // in effect.
    waehlen(B::berechneZweiHalbgeradenR2);
    for (const TR2Tab::TGeradenEingabe& g : tab.gerade) {
        EXPECT_TRUE(g.koordinaten->isHidden());
        EXPECT_TRUE(g.abschnitt->isHidden());
    }
    // The parameter form is the one that takes over when the chosen form is no longer offered.
    EXPECT_TRUE(tab.gerade[1].vektoren->isChecked());
    EXPECT_EQ(tab.gerade[1].label->text(), QStringLiteral("2. Halbgerade"));
    // Hiding the two forms must not be final: a task with full lines offers them again.
    waehlen(B::berechneZweiGeradenR2);
    for (const TR2Tab::TGeradenEingabe& g : tab.gerade) {
        EXPECT_FALSE(g.koordinaten->isHidden());
        EXPECT_FALSE(g.abschnitt->isHidden());
    }
    EXPECT_EQ(tab.gerade[1].label->text(), QStringLiteral("2. Gerade"));
    EXPECT_EQ(tab.GroupBoxR2ErgebnisVektoren1->title(), QStringLiteral("1. Winkelhalbierende"));
}

TEST_F(R2TabTest, TwoCirclesShowTheCentreBoxOnlyForACircleNotGivenByItsCentre)
{
    // The circles' forms as left by an earlier task on the shown tab.
    tab.inhaltAufbauen();
    // Both forms are set before the task is chosen, so the hidden box below is the work of
    // arranging the task and not of a click on a form button.
    tab.kreis[0].mittelpunktsform->setChecked(true);
    tab.kreis[1].mittelpunktsform->setChecked(true);
    waehlen(B::berechneZweiKreiseR2);
    EXPECT_TRUE(tab.GroupBoxR2ErgebnisMittelpunkte->isHidden());

    // A circle through three points has a centre that must be computed, so the box appears at
    // once, without choosing the task again.
    wahl(tab.kreis[1].punkte);
    EXPECT_FALSE(tab.GroupBoxR2ErgebnisMittelpunkte->isHidden());
    EXPECT_EQ(tab.GroupBoxR2ErgebnisMittelpunkte->title(), QStringLiteral("Kreismittelpunkte"));
    // Both rows are labelled although just the second circle's centre is unknown. The second
    // circle's points are named L1 to L3, while the refusals for a single circle speak of K3.
    EXPECT_THAT(spalte(tab.StringGridR2ErgebnisMittelpunkte, 0, 1, 2), ElementsAre("M1", "M2"));
    EXPECT_THAT(spalte(tab.kreis[1].punkteGrid, 0, 1, 3), ElementsAre("L1", "L2", "L3"));
}

TEST_F(R2TabTest, InputFormButtonsShowTheirInputsAndClearTheResults)
{
    waehlen(B::geradeAngebenR2);
    tab.MemoR2Ergebnis->setPlainText(QStringLiteral("alt"));
    // wahl clicks only a button that is not yet checked, so the cleared memo shows the effect of a
    // real change of form.
    wahl(tab.gerade[0].punktSteigung);
    EXPECT_TRUE(tab.MemoR2Ergebnis->toPlainText().isEmpty());
    EXPECT_FALSE(tab.gerade[0].steigung->isHidden());
    EXPECT_TRUE(tab.gerade[0].abschnittEdit->isHidden());
    // Two rows are the heading and one point: this form takes its second piece of information from
    // the slope, and so the intercept field is hidden.
    EXPECT_EQ(tab.gerade[0].punkteGrid->rowCount(), 2);
    EXPECT_EQ(tab.gerade[0].punkteGrid->cells(0, 1), QStringLiteral("G"));
    // Point and slope are neither of the two result forms, so both result boxes are shown.
    EXPECT_FALSE(tab.GroupBoxR2ErgebnisGeradeKoordinaten->isHidden());
    EXPECT_EQ(tab.GroupBoxR2ErgebnisVektoren1->title(), QStringLiteral("Parameterform der Geraden"));

    wahl(tab.gerade[0].koordinaten);
    EXPECT_TRUE(tab.gerade[0].steigung->isHidden());
    EXPECT_FALSE(tab.gerade[0].koordinatenGrid->isHidden());
    // A line typed in coordinate form would get its own input back in this box. It is hidden, and
    // the parameter form remains as the result.
    EXPECT_TRUE(tab.GroupBoxR2ErgebnisGeradeKoordinaten->isHidden());
    EXPECT_FALSE(tab.GroupBoxR2ErgebnisVektoren1->isHidden());

    waehlen(B::ellipseAngebenR2);
    // With the foci given, one half axis is typed and the other is a result. The field for B and
    // the result box for the foci therefore disappear, and the centre box appears.
    wahl(tab.RadioButtonR2EllipseBrennPunkte);
    EXPECT_FALSE(tab.StringGridR2EllipseBrennPunkte->isHidden());
    EXPECT_TRUE(tab.LabeledEditR2EllipseAchseB->isHidden());
    EXPECT_EQ(tab.GroupBoxR2ErgebnisMittelpunkte->title(), QStringLiteral("Ellipsenmittelpunkt"));
    EXPECT_TRUE(tab.GroupBoxR2ErgebnisBrennpunkte->isHidden());
}

// ---- Readers ----

TEST_F(R2TabTest, PointAndVectorReadersNameTheFaultyEntry)
{
    waehlen(B::berechnePunktPunktR2);
    // The first point is good and the second is not, which separates two questions: which row the
    // message names, and what becomes of the points before it.
    setzen(tab.StringGridR2Punkte, {{1, 1, "1"}, {2, 1, "2"}, {1, 2, "3"}, {2, 2, "x"}});
    EXPECT_EQ(tab.tryStringGridR2PunkteToPunktFeldR2(tab.StringGridR2Punkte, 'P'), "Ungültige Eingabe beim Punkt P2");
    EXPECT_TRUE(tab.eingabeFehler);
    // The error flag goes to the tab and through eingabeFehlerSetzen to its surroundings as well;
    // both have to agree.
    EXPECT_TRUE(umgebung.eingabeFehler);
    // The reader stores points as it goes. After a failure P1 is already in the drawing sheet with
    // its coordinates and colour, so a caller must go by the returned message and not by the
    // stored points.
    const TPunkt& p1 = tab.blatt().punktFeldR2[0];
    EXPECT_EQ(p1.v, (TVektorR2{1, 2}));
    EXPECT_EQ(p1.farbe, clRed);

    // An amount beyond the range is refused with the range message (these
    // showed "INF" and "NAN" results); nothing below it is read as 0, in a
    // term neither (1+(1E-5000) lay on lines through (0; 1)). A number whose
    // exact value has too many digits has its own message.
    for (const auto& [x, fehler] : std::vector<std::pair<std::string, std::string>>{
             {"1e4000", zahlBereichMeldung},
             {"-1000!", zahlBereichMeldung},
             {"1,1e300", zahlBereichMeldung},
             {"1e-301", zahlBereichMeldung},
             {"1+(1E-5000)", zahlBereichMeldung},
             {"1E5000*0", zahlBereichMeldung},
             {"1E5000/1E4999-7", zahlBereichMeldung},
             {"e^(-12000)", zahlBereichMeldung},
             {"10^(10^9)", zahlBereichMeldung},
             {"2^100000", zahlBereichMeldung},
             {"0,4729" + std::string(2100, '3'), zahlStellenMeldung},
             {"1,0001^20000", zahlStellenMeldung},
             {"1e300", ""},
             {"-1e300", ""},
             {"1e-300", ""}}) {
        // The name is cut to 20 characters because one of the entries has more than 2100 digits.
        SCOPED_TRACE(x.substr(0, 20));
        // Three cells stay valid, so a message can come from x alone. Partial results count too:
        // 1E5000*0 would be 0 and 1E5000/1E4999-7 would be 3, yet both are refused. 1,0001^20000
        // is only about 7,39, but its exact value has 80000 decimals, hence the message about
        // digits and not the one about the range.
        setzen(tab.StringGridR2Punkte, {{1, 1, x.c_str()}, {2, 1, "2"}, {1, 2, "3"}, {2, 2, "4"}});
        EXPECT_EQ(tab.tryStringGridR2PunkteToPunktFeldR2(tab.StringGridR2Punkte, 'P'), fehler);
    }

    // Vectors are stored by column, points by row. Column 2 is the direction; its first entry is a
    // valid term, and its empty second entry counts as an error, not as 0.
    TStringGrid* v = tab.gerade[0].vektorenGrid;
    setzen(v, {{1, 1, "1"}, {1, 2, "2"}, {2, 1, "sqrt(4)"}, {2, 2, ""}});
    EXPECT_EQ(tab.tryStringGridR2VektorenToVektorFeldR2(v, 'R'), "Ungültige Eingabe beim Vektor \"Richt\"");
    TStringGrid* a = tab.StringGridR2VieleckPunkte;
    // With the letter A the rows are named A, B, C, not numbered, so the fault in row 3 is
    // reported for C.
    setzen(a, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "1"}, {2, 2, "0"}, {1, 3, "?"}, {2, 3, "1"}});
    EXPECT_EQ(tab.tryStringGridR2PunkteToPunktFeldR2(a, 'A'), "Ungültige Eingabe beim Punkt C");
}

// ---- Lines ----

struct GeradenFall {
    const char* name;
    // Types the inputs after the task has been chosen; the choice of the input form is part of it.
    std::function<void(TR2Tab&)> eingeben;
    std::vector<std::string> koordinaten; // a, b, c
    std::vector<std::string> parameter;   // Ort x, y, Richt x, y
    // The second memo line with the axis points. It is empty for a line through the origin, but
    // the line itself must exist.
    std::string zweiteZeile;
};

// A direction (dx; dy) gives the normal (-dy; dx), and c is the product of that normal with the
// position vector. The coefficients are not reduced: the first case has (2; 4), so (-4; 2) and c =
// -4 * 1 + 2 * 3 = 2, and it is shown as -4, 2, 2 and not as -2, 1, 1.
TEST_F(R2TabTest, GivenLineInEveryFormGivesBothFormsAndItsAxisPoints)
{
    const std::vector<GeradenFall> faelle = {
        {"zwei Punkte",
         [](TR2Tab& t) {
             wahl(t.gerade[0].punkte);
             setzen(t.gerade[0].punkteGrid, {{1, 1, "1"}, {2, 1, "3"}, {1, 2, "3"}, {2, 2, "7"}});
         },
         {"-4", "2", "2"}, {"1", "3", "2", "4"}, "und hat die Achsenschnittpunkte (0;1) und (-0,5;0)"},
        {"Steigung und Achsenabschnitt",
         [](TR2Tab& t) {
             // The intercept becomes the position vector (0; 3) and the slope the direction (1;
             // 2). The normal (-2; 1) gives c = 3, and y = 0 gives x = -1,5.
             wahl(t.gerade[0].abschnitt);
             t.gerade[0].steigung->setText(QStringLiteral("2"));
             t.gerade[0].abschnittEdit->setText(QStringLiteral("3"));
         },
         {"-2", "1", "3"}, {"0", "3", "1", "2"}, "und hat die Achsenschnittpunkte (0;3) und (-1,5;0)"},
        {"Punkt und Steigung",
         [](TR2Tab& t) {
             // The typed point is kept as the position vector. c = -2 * 1 + 1 * 1 = -1 leads to
             // the axis points (0; -1) and (0,5; 0).
             wahl(t.gerade[0].punktSteigung);
             t.gerade[0].steigung->setText(QStringLiteral("2"));
             setzen(t.gerade[0].punkteGrid, {{1, 1, "1"}, {2, 1, "1"}});
         },
         {"-2", "1", "-1"}, {"1", "1", "1", "2"}, "und hat die Achsenschnittpunkte (0;-1) und (0,5;0)"},
        {"Parameterform",
         [](TR2Tab& t) {
             // Both axes are met in the origin, so there is no pair of axis points to name and the
             // second memo line stays empty.
             wahl(t.gerade[0].vektoren);
             setzen(t.gerade[0].vektorenGrid, {{1, 1, "0"}, {1, 2, "0"}, {2, 1, "1"}, {2, 2, "1"}});
         },
         {"-1", "1", "0"}, {"0", "0", "1", "1"}, ""},
        // A tiny direction: the line y = 2 still meets the y-axis at (0;2).
        {"Parameterform, Richtung (10^(-20); 0)",
         [](TR2Tab& t) {
             // The normal is (0; 10^(-20)) and c = 2*10^(-20). Their quotient is exactly 2, but a
             // fixed threshold for zero would take both for 0 and lose the line.
             wahl(t.gerade[0].vektoren);
             setzen(t.gerade[0].vektorenGrid, {{1, 1, "1"}, {1, 2, "2"}, {2, 1, "1e-20"}, {2, 2, "0"}});
         },
         {"0", "10^(-20)", "2*10^(-20)"}, {"1", "2", "10^(-20)", "0"}, "und verläuft durch (0;2)"},
    };
    for (const GeradenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        waehlen(B::geradeAngebenR2);
        f.eingeben(tab);
        berechne();
        // The recorder is not cleared inside this loop, so a message from one case would also fail
        // the cases after it.
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(zeile(tab.StringGridR2ErgebnisGeradeKoordinaten, 1, 0, 2), f.koordinaten);
        TStringGrid* v = tab.StringGridR2ErgebnisVektoren1;
        EXPECT_EQ((std::vector<std::string>{v->cells(1, 1).toStdString(), v->cells(1, 2).toStdString(),
                                            v->cells(2, 1).toStdString(), v->cells(2, 2).toStdString()}),
                  f.parameter);
        const QStringList memo = tab.MemoR2Ergebnis->toPlainText().split(QLatin1Char('\n'));
        // An empty second line still counts in the split, hence two parts in each case. ASSERT
        // protects the access to memo[1].
        ASSERT_EQ(memo.size(), 2);
        EXPECT_FALSE(memo[0].isEmpty());
        EXPECT_EQ(memo[1].toStdString(), f.zweiteZeile);
        EXPECT_TRUE(methoden.zeichnenMoeglich);
    }
    // Slope and intercept make a drawing record of the parameter kind.
    const TGeradenDatenR2& slot = tab.blatt().geradenFeldR2[0];
    EXPECT_EQ(slot.art, TEingabeArt::vektoren);
}

TEST_F(R2TabTest, LineFromSlopeAndInterceptFillsItsDrawingRecord)
{
    waehlen(B::geradeAngebenR2);
    wahl(tab.gerade[0].abschnitt);
    tab.gerade[0].steigung->setText(QStringLiteral("2"));
    tab.gerade[0].abschnittEdit->setText(QStringLiteral("3"));
    berechne();
    const TGeradenDatenR2& slot = tab.blatt().geradenFeldR2[0];
    // The record's kind is vektoren although slope and intercept were typed: the line is stored
    // with the parameter form made from them, not with the form the user chose.
    EXPECT_EQ(slot.art, TEingabeArt::vektoren);
    EXPECT_EQ(slot.gerade, (TGeradeInKoordinaten{-2, 1, 3}));
    EXPECT_EQ(slot.p1.v, (TVektorR2{0, 3}));
    // For this kind p2 holds the direction vector (1; 2), not a second point of the line. Reading
    // it as a point would draw a different line.
    EXPECT_EQ(slot.p2.v, (TVektorR2{1, 2}));
    EXPECT_EQ(slot.p1.punktname, "G");
}

TEST_F(R2TabTest, LineThroughTwoPointsExplainsItsConversion)
{
    waehlen(B::geradeAngebenR2);
    wahl(tab.gerade[0].punkte);
    setzen(tab.gerade[0].punkteGrid, {{1, 1, "1"}, {2, 1, "3"}, {1, 2, "3"}, {2, 2, "7"}});
    berechne();
    // schritte walks the list with the list's own cursor, so it moves that cursor to the end as a
    // side effect.
    const std::vector<std::string> s = schritte(geo.geoListe);
    // At least nine entries make the indices up to 7 valid. Entries 3 and 6 are not compared, so
    // changes there go unnoticed by this test.
    ASSERT_GE(s.size(), 9u);
    EXPECT_EQ(s[0], "Es wird zunächst die Parameterform der Geraden bestimmt.");
    EXPECT_EQ(s[1], "Als Ortsvektor der Geraden wird der Ortsvektor des Punktes (1; 3) gewählt.");
    EXPECT_EQ(s[2], "Als Richtungsvektor der Geraden wird die Differenz zwischen den Ortsvektoren der beiden "
                    "Punkte gewählt: (2; 4).");
    EXPECT_EQ(s[4], "Umwandlung der Parameterform in die Koordinatenform:");
    // (2; 4) and (-4; 2) are perpendicular because 2 * (-4) + 4 * 2 = 0. The constant follows from
    // the first point: -4 * 1 + 2 * 3 = 2.
    EXPECT_EQ(s[5], "Ein auf dem Richtungsvektor (2; 4) senkrecht stehender Vektor ist (-4; 2)");
    EXPECT_EQ(s[7], "c = 2 ergibt sich als Skalarprodukt aus dem Vektor n und dem Ortsvektor der Ebene.");
}

// One refused input, used for lines, circles and ellipses alike. meldung is compared as a whole,
// including blanks, and must be the sole message.
struct Fehlerfall {
    const char* name;
    std::function<void(TR2Tab&)> eingeben;
    std::string meldung;
};

TEST_F(R2TabTest, InvalidLinesAreRefusedWithTheirMessage)
{
    const std::vector<Fehlerfall> faelle = {
        {"Koeffizient", [](TR2Tab& t) {
             wahl(t.gerade[0].koordinaten);
             setzen(t.gerade[0].koordinatenGrid, {{0, 1, "1"}, {1, 1, "y"}, {2, 1, "2"}});
         }, "Ungültige Eingabe bei den Koeffizienten der Geraden"},
        {"a=b=0", [](TR2Tab& t) {
             // The coefficients are readable but describe no line: 0 = 2 has no solution. The text
             // therefore comes from the geometry's error list and not from the readers.
             wahl(t.gerade[0].koordinaten);
             setzen(t.gerade[0].koordinatenGrid, {{0, 1, "0"}, {1, 1, "0"}, {2, 1, "2"}});
         }, TEuklidGeoR2::fehlerText(2)},
        {"Ortsvektor", [](TR2Tab& t) {
             // An empty cell is refused; it does not stand for 0, which would be a valid position
             // vector here.
             wahl(t.gerade[0].vektoren);
             setzen(t.gerade[0].vektorenGrid, {{1, 1, ""}, {1, 2, "0"}, {2, 1, "1"}, {2, 2, "1"}});
         }, "Ungültige Eingabe beim Ortsvektor der Geraden"},
        {"Richtungsvektor", [](TR2Tab& t) {
             wahl(t.gerade[0].vektoren);
             setzen(t.gerade[0].vektorenGrid, {{1, 1, "0"}, {1, 2, "0"}, {2, 1, "1"}, {2, 2, "a"}});
         }, "Ungültige Eingabe beim Richtungsvektor der Geraden"},
        {"Vektoren aus 1000!", [](TR2Tab& t) {
             // 1000! is about 4*10^2567. An 80-bit number could hold it, but it is beyond the
             // range the inputs accept, and the range message takes the place of the one that
             // names a vector.
             wahl(t.gerade[0].vektoren);
             setzen(t.gerade[0].vektorenGrid, {{1, 1, "1000!"}, {1, 2, "1000!"}, {2, 1, "1000!"}, {2, 2, "1000!"}});
         }, zahlBereichMeldung},
        {"Nullrichtung", [](TR2Tab& t) {
             // Four readable zeros: the position vector is fine, but a zero direction gives no
             // line.
             wahl(t.gerade[0].vektoren);
             setzen(t.gerade[0].vektorenGrid, {{1, 1, "0"}, {1, 2, "0"}, {2, 1, "0"}, {2, 2, "0"}});
         }, TEuklidGeoR2::fehlerText(3)},
        {"Punkt G2", [](TR2Tab& t) {
             wahl(t.gerade[0].punkte);
             setzen(t.gerade[0].punkteGrid, {{1, 1, "1"}, {2, 1, "1"}, {1, 2, "3"}, {2, 2, ""}});
         }, "Ungültige Eingabe beim Punkt G2 der Geraden"},
        {"gleiche Punkte", [](TR2Tab& t) {
             // The difference of equal points is the zero vector, so this ends in the same error 3
             // as a typed zero direction.
             wahl(t.gerade[0].punkte);
             setzen(t.gerade[0].punkteGrid, {{1, 1, "1"}, {2, 1, "1"}, {1, 2, "1"}, {2, 2, "1"}});
         }, TEuklidGeoR2::fehlerText(3)},
        {"Steigung mit Variable", [](TR2Tab& t) {
             // A readable term with a variable gets its own message, unlike text that cannot be
             // read.
             wahl(t.gerade[0].abschnitt);
             t.gerade[0].steigung->setText(QStringLiteral("2*x"));
             t.gerade[0].abschnittEdit->setText(QStringLiteral("1"));
         }, "Die Eingabe bei Steigung der Geraden darf keine Variable enthalten"},
        {"Punkt der Punkt-Steigungsform", [](TR2Tab& t) {
             // The valid slope is set first, so the message can only concern the point. It is
             // named G without a number, since this form has a single point.
             wahl(t.gerade[0].punktSteigung);
             t.gerade[0].steigung->setText(QStringLiteral("1"));
             setzen(t.gerade[0].punkteGrid, {{1, 1, "1"}, {2, 1, "z"}});
         }, "Ungültige Eingabe beim Punkt G der Geraden"},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Cleared before the task is chosen, so messages from arranging the task would show up in
        // the exact comparison below.
        recorder.meldungen.clear();
        waehlen(B::geradeAngebenR2);
        f.eingeben(tab);
        berechne();
        // The comparison with a one-element list also rules out a second message after the first.
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_FALSE(methoden.zeichnenMoeglich);
    }
    // Two equal points still leave their explanation.
    recorder.meldungen.clear();
    waehlen(B::geradeAngebenR2);
    wahl(tab.gerade[0].punkte);
    setzen(tab.gerade[0].punkteGrid, {{1, 1, "1"}, {2, 1, "1"}, {1, 2, "1"}, {2, 2, "1"}});
    berechne();
    // The refusal comes after the first steps have been written. The list keeps them, so the user
    // can see how the direction became zero.
    EXPECT_EQ(schritte(geo.geoListe).size(), 4u);
}

// The readers of the second line and circle, as the two-object tasks call
// them: texts with the object's number, line 2 with the parameter t.
TEST_F(R2TabTest, SecondLineAndCircleCarryTheirNumber)
{
    // The task must be chosen first, because it decides how the two objects are arranged and
    // named.
    waehlen(B::berechneZweiGeradenR2);
    wahl(tab.gerade[1].koordinaten);
    setzen(tab.gerade[1].koordinatenGrid, {{0, 1, "1"}, {1, 1, "1"}, {2, 1, "2"}});
    TGeradenDatenR2 g;
    TGeradeR2 g2;
    // The reader is called directly, without "Berechne". An empty return text means success; the
    // explanation lines go to the list of geo, which the next lines read.
    EXPECT_EQ(tab.eingabeGeradeR2Ok(2, false, g, g2), "");
    const std::vector<std::string> s = schritte(geo.geoListe);
    ASSERT_GE(s.size(), 2u);
    EXPECT_EQ(s.front(), "2. Gerade:");
    // The last line must use t as its parameter, so that the second line's equation cannot be
    // confused with one for the first line.
    EXPECT_NE(s.back().find("+t*"), std::string::npos) << s.back();
    EXPECT_EQ(g.farbe, clGreen);

    wahl(tab.gerade[1].punkte);
    setzen(tab.gerade[1].punkteGrid, {{1, 1, "1"}, {2, 1, "1"}, {1, 2, "1"}, {2, 2, "1"}});
    // The geometry's error text does not say which line it concerns, so the reader puts the
    // object's number in front.
    EXPECT_EQ(tab.eingabeGeradeR2Ok(2, false, g, g2), "2. Gerade: " + TEuklidGeoR2::fehlerText(3));

    geo.errorText.clear(); // as "Berechne" does before each task
    waehlen(B::berechneZweiKreiseR2);
    wahl(tab.kreis[1].sehneWinkel);
    tab.kreis[1].winkel->setText(QStringLiteral("90"));
    // The chord's second point lacks its y. The angle is valid, so the message has to name L2, the
    // second point of the second circle.
    setzen(tab.kreis[1].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, ""}});
    TKreisInKoordinaten kk;
    TKreisDaten k;
    EXPECT_EQ(tab.eingabeKreisR2OK(2, false, kk, k, TTextAusgabe::alleFormen),
              "Ungültige Eingabe beim Punkt L2 des 2. Kreises");
    // Only the missing cell is filled in; the angle and the other cells keep their values from the
    // failed attempt.
    setzen(tab.kreis[1].punkteGrid, {{2, 2, "0"}});
    EXPECT_EQ(tab.eingabeKreisR2OK(2, false, kk, k, TTextAusgabe::alleFormen), "");
    // The number is part of the stored name too, so the drawing can tell M2 from the first
    // circle's centre.
    EXPECT_EQ(k.kreisname, "M2");
    EXPECT_EQ(k.k2.punktname, "L2");
    // The task with two circles writes no output grid of a circle.
    EXPECT_EQ(tab.StringGridR2ErgebnisKreisInKoordinaten->cells(0, 1), QString());
    EXPECT_EQ(tab.StringGridR2Werte->cells(2, 1), QString());
}

// ---- Circles ----

struct KreisFall {
    const char* name;
    std::function<void(TR2Tab&)> eingeben;
    // Columns 2 to 4 of the value grid, shown with two decimals.
    std::vector<std::string> werte;       // Radius, Fläche, Umfang
    std::vector<std::string> mittelpunkt; // empty: not written
    std::vector<std::string> koordinaten; // empty: not written
};

TEST_F(R2TabTest, GivenCircleInEveryForm)
{
    const std::vector<KreisFall> faelle = {
        {"Mittelpunkt und Radius", [](TR2Tab& t) {
             // (x - 1)^2 + (y - 2)^2 = 9 becomes x^2 + y^2 - 2x - 4y = 9 - 1 - 4 = 4, hence the
             // row 1, -2, -4, 4. The centre was typed, so no centre is expected as a result.
             wahl(t.kreis[0].mittelpunktsform);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "1"}, {1, 1, "2"}});
             t.kreis[0].radius->setText(QStringLiteral("3"));
         }, {"3", "28,27", "18,85"}, {}, {"1", "-2", "-4", "4"}},
        {"Koordinatenform", [](TR2Tab& t) {
             // The reverse direction: x^2 + y^2 = 4 yields the centre (0; 0) and the radius 2, and
             // the typed equation is not compared.
             wahl(t.kreis[0].koordinatenform);
             setzen(t.kreis[0].koordinatenGrid, {{0, 1, "1"}, {1, 1, "0"}, {2, 1, "0"}, {3, 1, "4"}});
         }, {"2", "12,57", "12,57"}, {"0", "0"}, {}},
        {"3 Punkte", [](TR2Tab& t) {
             // The three points form a right triangle with legs 6 and 8. Its hypotenuse 10 is the
             // diameter, which gives radius 5, centre (3; 4) and d = 25 - 9 - 16 = 0.
             wahl(t.kreis[0].punkte);
             setzen(t.kreis[0].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "6"}, {2, 2, "0"}, {1, 3, "0"}, {2, 3, "8"}});
         }, {"5", "78,54", "31,42"}, {"3", "4"}, {"1", "-6", "-8", "0"}},
        // Radius sqrt(8): squaring the rounded root leaves no residue in d.
        {"3 Punkte, Radius eine Wurzel", [](TR2Tab& t) {
             wahl(t.kreis[0].punkte);
             setzen(t.kreis[0].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}, {1, 3, "0"}, {2, 3, "4"}});
         }, {"2,83", "25,13", "17,77"}, {"2", "2"}, {"1", "-4", "-4", "0"}},
        {"Mittelpunkt, Kreispunkt", [](TR2Tab& t) {
             // The radius is the distance from (0; 0) to (3; 4), that is 5, and its square 25 is
             // the right-hand side.
             wahl(t.kreis[0].mittelpunktPunkt);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "0"}, {1, 1, "0"}});
             setzen(t.kreis[0].punkteGrid, {{1, 1, "3"}, {2, 1, "4"}});
         }, {"5", "78,54", "31,42"}, {}, {"1", "0", "0", "25"}},
        {"Sehne und Mittenwinkel", [](TR2Tab& t) {
             // 180 degrees is the largest angle accepted. The chord is then the diameter, so the
             // centre is its midpoint (2; 0) and the radius 2.
             wahl(t.kreis[0].sehneWinkel);
             t.kreis[0].winkel->setText(QStringLiteral("180"));
             setzen(t.kreis[0].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}});
         }, {"2", "12,57", "12,57"}, {"2", "0"}, {"1", "-4", "0", "0"}},
        {"Sehne und Radius", [](TR2Tab& t) {
             // The smallest radius possible for a chord of length 4. It leads to the same circle
             // as the central angle of 180 degrees.
             wahl(t.kreis[0].sehneRadius);
             t.kreis[0].radius->setText(QStringLiteral("2"));
             setzen(t.kreis[0].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}});
         }, {"2", "12,57", "12,57"}, {"2", "0"}, {"1", "-4", "0", "0"}},
    };
    for (const KreisFall& f : faelle) {
        SCOPED_TRACE(f.name);
        recorder.meldungen.clear();
        waehlen(B::kreisAngebenR2);
        f.eingeben(tab);
        berechne();
        EXPECT_TRUE(recorder.meldungen.empty()) << (recorder.meldungen.empty() ? "" : recorder.meldungen[0]);
        EXPECT_EQ(zeile(tab.StringGridR2Werte, 0, 2, 4), (std::vector<std::string>{"Radius", "Fläche", "Umfang"}));
        EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 2, 4), f.werte);
        // An empty expectation means that the cells are not looked at, not that they have to be
        // empty. The same holds for the coefficients below.
        if (!f.mittelpunkt.empty()) {
            EXPECT_EQ(zeile(tab.StringGridR2ErgebnisMittelpunkte, 1, 1, 2), f.mittelpunkt);
        }
        if (!f.koordinaten.empty()) {
            EXPECT_EQ(zeile(tab.StringGridR2ErgebnisKreisInKoordinaten, 1, 0, 3), f.koordinaten);
        }
        EXPECT_TRUE(methoden.zeichnenMoeglich);
        // A task with a single circle names it M without a number.
        EXPECT_EQ(tab.blatt().kreisFeldR2[0].kreisname, "M");
    }
}

TEST_F(R2TabTest, InvalidCirclesAreRefusedWithTheirMessage)
{
    // A valid chord of length 4 for the cases where angle or radius is at fault. The cases capture
    // it by copy, so each stored function has its own.
    const auto sehne = [](TR2Tab& t) {
        setzen(t.kreis[0].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}});
    };
    const std::vector<Fehlerfall> faelle = {
        {"Mittelpunkt", [](TR2Tab& t) {
             wahl(t.kreis[0].mittelpunktsform);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "a"}, {1, 1, "2"}});
             t.kreis[0].radius->setText(QStringLiteral("3"));
         }, "Ungültige Eingabe beim Mittelpunkt des Kreises"},
        {"Radius 0", [](TR2Tab& t) {
             // 0 can be read but is no radius, and it gets the same message as unreadable text.
             wahl(t.kreis[0].mittelpunktsform);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "1"}, {1, 1, "2"}});
             t.kreis[0].radius->setText(QStringLiteral("0"));
         }, "Ungültige Eingabe beim Radius des Kreises"},
        // a radius 10^(-5000) above 5 is refused, not read as 5 (which
        // put (3; 4) on the circle)
        {"Radius 5+(1E-5000)", [](TR2Tab& t) {
             wahl(t.kreis[0].mittelpunktsform);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "0"}, {1, 1, "0"}});
             t.kreis[0].radius->setText(QStringLiteral("5+(1E-5000)"));
         }, zahlBereichMeldung},
        {"Radius 2^100000", [](TR2Tab& t) {
             // 2^100000 has more than 30000 digits before the comma. The refusal must come without
             // a result or an infinite radius.
             wahl(t.kreis[0].mittelpunktsform);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "0"}, {1, 1, "0"}});
             t.kreis[0].radius->setText(QStringLiteral("2^100000"));
         }, zahlBereichMeldung},
        {"Koeffizienten", [](TR2Tab& t) {
             // The empty second coefficient is refused and not taken as a missing term with the
             // value 0, which would give a valid circle.
             wahl(t.kreis[0].koordinatenform);
             setzen(t.kreis[0].koordinatenGrid, {{0, 1, "1"}, {1, 1, ""}, {2, 1, "0"}, {3, 1, "4"}});
         }, "Ungültige Eingabe bei den Koeffizienten des Kreises"},
        {"Koeffizienten aus 1000!", [](TR2Tab& t) {
             wahl(t.kreis[0].koordinatenform);
             setzen(t.kreis[0].koordinatenGrid, {{0, 1, "1000!"}, {1, 1, "1000!"}, {2, 1, "1000!"}, {3, 1, "1000!"}});
         }, zahlBereichMeldung},
        {"kein Kreis", [](TR2Tab& t) {
             // x^2 + y^2 = -4 has no real solution: the squared radius would be negative, so the
             // readable coefficients still give no circle.
             wahl(t.kreis[0].koordinatenform);
             setzen(t.kreis[0].koordinatenGrid, {{0, 1, "1"}, {1, 1, "0"}, {2, 1, "0"}, {3, 1, "-4"}});
         }, TEuklidGeoR2::fehlerText(22)},
        {"Punkt K3", [](TR2Tab& t) {
             wahl(t.kreis[0].punkte);
             setzen(t.kreis[0].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}, {1, 3, "x"}, {2, 3, "4"}});
         }, "Ungültige Eingabe beim Punkt K3 des Kreises"},
        {"drei Punkte auf einer Geraden", [](TR2Tab& t) {
             // (0; 0), (1; 1) and (2; 2) are on the line y = x, and no circle passes through three
             // points of a line.
             wahl(t.kreis[0].punkte);
             setzen(t.kreis[0].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "1"}, {2, 2, "1"}, {1, 3, "2"}, {2, 3, "2"}});
         }, TEuklidGeoR2::fehlerText(7)},
        {"Mittelpunkt gleich Kreispunkt", [](TR2Tab& t) {
             // Both are (1; 1), which would make the radius 0. This form has its own message
             // because no radius was typed that could be blamed.
             wahl(t.kreis[0].mittelpunktPunkt);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "1"}, {1, 1, "1"}});
             setzen(t.kreis[0].punkteGrid, {{1, 1, "1"}, {2, 1, "1"}});
         }, "Mittelpunkt und Punkt des Kreises müssen verschieden sein"},
        {"Winkel 0", [sehne](TR2Tab& t) {
             // The lower end of the angle's range is excluded: an angle of 0 has no circle for a
             // chord of length 4.
             wahl(t.kreis[0].sehneWinkel);
             t.kreis[0].winkel->setText(QStringLiteral("0"));
             sehne(t);
         }, "Ungültige Eingabe beim Mittenwinkel  des Kreises"},
        {"Winkel 180,5", [sehne](TR2Tab& t) {
             // Just above the upper end. 180 itself is accepted, as the case with the chord as
             // diameter shows.
             wahl(t.kreis[0].sehneWinkel);
             t.kreis[0].winkel->setText(QStringLiteral("180,5"));
             sehne(t);
         }, "Ungültige Eingabe beim Mittenwinkel  des Kreises"},
        {"Radius kleiner als die halbe Sehne", [sehne](TR2Tab& t) {
             // No circle of radius 1 has a chord of length 4. The message states the computed
             // limit, half the chord, 4 / 2 = 2.
             wahl(t.kreis[0].sehneRadius);
             t.kreis[0].radius->setText(QStringLiteral("1"));
             sehne(t);
         }, "Der Radius muss mindestens 2 groß sein"},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.name);
        recorder.meldungen.clear();
        waehlen(B::kreisAngebenR2);
        f.eingeben(tab);
        berechne();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_FALSE(methoden.zeichnenMoeglich);
    }
}

// ---- Ellipse ----

TEST_F(R2TabTest, GivenEllipseInEveryForm)
{
    waehlen(B::ellipseAngebenR2);
    wahl(tab.RadioButtonR2EllipseMittelpunktsform);
    setzen(tab.StringGridR2EllipseMittelpunkt, {{0, 1, "0"}, {1, 1, "0"}});
    // With half axes 5 and 3 the area is 15 * pi = 47,12, the foci are sqrt(25 - 9) = 4 away from
    // the centre, and the equation is 9x^2 + 25y^2 = 225.
    tab.LabeledEditR2EllipseAchseA->setText(QStringLiteral("5"));
    tab.LabeledEditR2EllipseAchseB->setText(QStringLiteral("3"));
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    ASSERT_EQ(recorder.meldungen, std::vector<std::string>{});
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 3, 3), std::vector<std::string>{"47,12"});
    EXPECT_EQ(tab.StringGridR2Werte->cells(4, 1), QString()); // no perimeter
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisEllipseInKoordinaten, 1, 0, 4),
              (std::vector<std::string>{"9", "25", "0", "0", "225"}));
    // The order of the two foci is left open; it is enough that 4 and -4 each occur once.
    EXPECT_THAT(spalte(tab.StringGridR2ErgebnisBrennpunkte, 1, 1, 2), ::testing::UnorderedElementsAre("4", "-4"));
    EXPECT_TRUE(tab.MemoR2Ergebnis->toPlainText().isEmpty());

    waehlen(B::ellipseAngebenR2);
    wahl(tab.RadioButtonR2EllipseKoordinatenform);
    // The equation the first part produced is now the input and must lead back to its axes: 225 /
    // 9 = 25 gives 5, and 225 / 25 = 9 gives 3.
    setzen(tab.StringGridR2EllipseKoordinaten, {{0, 1, "9"}, {1, 1, "25"}, {2, 1, "0"}, {3, 1, "0"}, {4, 1, "225"}});
    berechne();
    EXPECT_EQ(tab.LabeledEditR2ErgebnisEllipseAchseA->text(), QStringLiteral("5"));
    EXPECT_EQ(tab.LabeledEditR2ErgebnisEllipseAchseB->text(), QStringLiteral("3"));
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisMittelpunkte, 1, 1, 2), (std::vector<std::string>{"0", "0"}));

    waehlen(B::ellipseAngebenR2);
    wahl(tab.RadioButtonR2EllipseBrennPunkte);
    // The foci are 8 apart with their midpoint at (0; 1), so the other half axis is sqrt(5^2 -
    // 4^2) = 3. The shift to y = 1 shows that the centre is computed and not assumed to be the
    // origin.
    setzen(tab.StringGridR2EllipseBrennPunkte, {{1, 1, "-4"}, {2, 1, "1"}, {1, 2, "4"}, {2, 2, "1"}});
    tab.LabeledEditR2EllipseAchseA->setText(QStringLiteral("5"));
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisMittelpunkte, 1, 1, 2), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(tab.LabeledEditR2ErgebnisEllipseAchseB->text(), QStringLiteral("3"));
    EXPECT_EQ(tab.blatt().ellipseR2.f1.punktname, "F1");
    EXPECT_TRUE(methoden.zeichnenMoeglich);
}

TEST_F(R2TabTest, EllipseWithEqualAxesIsACircle)
{
    waehlen(B::ellipseAngebenR2);
    wahl(tab.RadioButtonR2EllipseMittelpunktsform);
    setzen(tab.StringGridR2EllipseMittelpunkt, {{0, 1, "0"}, {1, 1, "0"}});
    tab.LabeledEditR2EllipseAchseA->setText(QStringLiteral("2"));
    tab.LabeledEditR2EllipseAchseB->setText(QStringLiteral("2"));
    // Drawing the foci is switched on beforehand, so that the last expectation shows the
    // computation switching it off: in a circle both foci coincide with the centre.
    tab.RadioButtonBrennpunkteZeichnen->setChecked(true);
    berechne();
    EXPECT_EQ(tab.MemoR2Ergebnis->toPlainText(), QStringLiteral("Die Ellipse ist ein Kreis"));
    // For equal axes the value grid is filled as for a circle, with radius 2, area 4 * pi and
    // circumference 4 * pi. A true ellipse leaves the last cell empty.
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 2, 4), (std::vector<std::string>{"2", "12,57", "12,57"}));
    EXPECT_TRUE(tab.RadioButtonBrennpunkteNichtzeichnen->isChecked());
}

TEST_F(R2TabTest, InvalidEllipsesAreRefusedWithTheirMessage)
{
    // The centre is fixed at (0; 0), so a message can come from the half axes alone.
    const auto mitte = [](TR2Tab& t, const char* a, const char* b) {
        wahl(t.RadioButtonR2EllipseMittelpunktsform);
        setzen(t.StringGridR2EllipseMittelpunkt, {{0, 1, "0"}, {1, 1, "0"}});
        t.LabeledEditR2EllipseAchseA->setText(QString::fromUtf8(a));
        t.LabeledEditR2EllipseAchseB->setText(QString::fromUtf8(b));
    };
    // Zero and empty are told apart here: an axis of 0 is readable and gets the message about
    // positive axes, while an empty field counts as unreadable. The radius of a circle makes no
    // such distinction.
    const std::vector<Fehlerfall> faelle = {
        {"Halbachse 0", [mitte](TR2Tab& t) { mitte(t, "3", "0"); }, "Halbachsen einer Ellipse müssen positiv sein"},
        {"leere Achse", [mitte](TR2Tab& t) { mitte(t, "3", ""); }, "Ungültige Eingabe bei den Angaben der Ellipse"},
        {"Achsen 1e4000", [mitte](TR2Tab& t) { mitte(t, "1e4000", "1e4000"); }, zahlBereichMeldung},
        {"Koeffizienten", [](TR2Tab& t) {
             wahl(t.RadioButtonR2EllipseKoordinatenform);
             setzen(t.StringGridR2EllipseKoordinaten, {{0, 1, "9"}, {1, 1, "25"}, {2, 1, "q"}, {3, 1, "0"}, {4, 1, "225"}});
         }, "Ungültige Eingabe bei den Koeffizienten der Ellipse"},
        // Below the range a coefficient is refused, not read as 0 (1e-4000
        // gave INF half-axes once).
        {"Koeffizient 1e-4000", [](TR2Tab& t) {
             wahl(t.RadioButtonR2EllipseKoordinatenform);
             setzen(t.StringGridR2EllipseKoordinaten, {{0, 1, "1e-4000"}, {1, 1, "10"}, {2, 1, "0,5"}, {3, 1, "4"}, {4, 1, "10"}});
         }, zahlBereichMeldung},
        {"Brennpunkt F2", [](TR2Tab& t) {
             // The good first focus and the good axis leave F2 as the sole possible culprit.
             wahl(t.RadioButtonR2EllipseBrennPunkte);
             setzen(t.StringGridR2EllipseBrennPunkte, {{1, 1, "-4"}, {2, 1, "0"}, {1, 2, ""}, {2, 2, "0"}});
             t.LabeledEditR2EllipseAchseA->setText(QStringLiteral("5"));
         }, "Ungültige Eingabe beim Punkt F2 der Ellipse"},
        {"Hauptachse", [](TR2Tab& t) {
             // The foci are valid, so the unreadable axis must be reported under its own name and
             // not as a point.
             wahl(t.RadioButtonR2EllipseBrennPunkte);
             setzen(t.StringGridR2EllipseBrennPunkte, {{1, 1, "-4"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}});
             t.LabeledEditR2EllipseAchseA->setText(QStringLiteral("fünf"));
         }, "Ungültige Eingabe bei der Hauptachse"},
        {"Hauptachse zu kurz", [](TR2Tab& t) {
             // The foci are 8 apart, but the distances to them would have to add up to 2 * 3 = 6.
             // No point can satisfy that, so there is no such ellipse.
             wahl(t.RadioButtonR2EllipseBrennPunkte);
             setzen(t.StringGridR2EllipseBrennPunkte, {{1, 1, "-4"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}});
             t.LabeledEditR2EllipseAchseA->setText(QStringLiteral("3"));
         }, TEuklidGeoR2::fehlerText(24)},
    };
    for (const Fehlerfall& f : faelle) {
        SCOPED_TRACE(f.name);
        recorder.meldungen.clear();
        waehlen(B::ellipseAngebenR2);
        f.eingeben(tab);
        berechne();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_FALSE(methoden.zeichnenMoeglich);
    }
}

// ---- Thales circle and perpendicular bisector ----

TEST_F(R2TabTest, ThalesCircleOverASegment)
{
    waehlen(B::berechneThaleskreisR2);
    EXPECT_EQ(tab.GroupBoxR2Punkte->title(), QStringLiteral("Strecke"));
    // The segment is the diameter: its midpoint (2; 0) is the centre and half its length the
    // radius, which gives x^2 + y^2 - 4x = 0.
    setzen(tab.StringGridR2Punkte, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}});
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 0, 2, 4), (std::vector<std::string>{"Radius", "Fläche", "Umfang"}));
    EXPECT_EQ(zeile(tab.StringGridR2Werte, 1, 2, 4), (std::vector<std::string>{"2", "12,57", "12,57"}));
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisMittelpunkte, 1, 1, 2), (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisKreisInKoordinaten, 1, 0, 3),
              (std::vector<std::string>{"1", "-4", "0", "0"}));
    // The drawing record holds the circle itself, independent of the texts with two decimals in
    // the value grid.
    EXPECT_EQ(tab.blatt().kreisFeldR2[0].kr, (TKreisR2{{2, 0}, 2}));
    EXPECT_TRUE(methoden.zeichnenMoeglich);

    // Equal points are refused before the segment and circle slots change.
    tab.blatt().kreisFeldR2[0].kr = TKreisR2{{9, 9}, 1};
    // Changing this one cell from 4 to 0 moves the second point onto the first, (0; 0).
    setzen(tab.StringGridR2Punkte, {{1, 2, "0"}});
    berechne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Die Punkte dürfen nicht identisch sein"});
    // The circle planted above, which no segment here would produce, must still be there. A
    // refused input may not leave half-changed data for the drawing.
    EXPECT_EQ(tab.blatt().kreisFeldR2[0].kr, (TKreisR2{{9, 9}, 1}));
    EXPECT_FALSE(methoden.zeichnenMoeglich);
}

TEST_F(R2TabTest, PerpendicularBisectorOfASegment)
{
    waehlen(B::berechneMittelSenkrechteR2);
    // The line passes through the midpoint (2; 0) in the direction (0; 4), the segment's vector
    // (4; 0) turned by 90 degrees. The normal (-4; 0) gives c = -4 * 2 = -8, so -4x = -8 stands
    // for x = 2 and is not reduced.
    setzen(tab.StringGridR2Punkte, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}});
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(zeile(tab.StringGridR2ErgebnisGeradeKoordinaten, 1, 0, 2), (std::vector<std::string>{"-4", "0", "-8"}));
    TStringGrid* v = tab.StringGridR2ErgebnisVektoren1;
    EXPECT_EQ(spalte(v, 1, 1, 2), (std::vector<std::string>{"2", "0"}));
    EXPECT_EQ(spalte(v, 2, 1, 2), (std::vector<std::string>{"0", "4"}));
    EXPECT_EQ(tab.blatt().geradenFeldR2[0].gerade, (TGeradeInKoordinaten{-4, 0, -8}));

    // Both points are now (0; 0). Without a direction there is no perpendicular, so the
    // computation must end with the message.
    setzen(tab.StringGridR2Punkte, {{1, 2, "0"}});
    berechne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{
                                      "Anfangs- und Endpunkt einer Strecke müssen verschieden sein bzw. weiter "
                                      "auseinander liegen"});
}

// ---- Worked solution, later tasks, printing ----

// A result grid widens a column for a long number, so that it shows whole,
// and returns to its designed width for the next result.
TEST_F(R2TabTest, ResultGridsShowTheirNumbersWhole)
{
    const struct {
        const char* name;
        B aufgabe;
        std::function<void(TR2Tab&)> eingabe;
        // A pointer to the member and not to the grid, so the row names a field of the tab and the
        // loop fetches the grid from it with tab.*f.grid.
        TStringGrid* TR2Tab::*grid;
        int spalte;
        int zeile;
        const char* text;
    } faelle[] = {
        {"Gerade 2x+3y=6: Richtung", B::geradeAngebenR2, [](TR2Tab& t) { koordinaten(t, 1, "2", "3", "6"); },
         &TR2Tab::StringGridR2ErgebnisVektoren1, 2, 2, "-0,666666666666667"},
        {"zwei Geraden: 2. Winkelhalbierende", B::berechneZweiGeradenR2,
         [](TR2Tab& t) { koordinaten(t, 1, "1", "1", "3"); koordinaten(t, 2, "1", "-1", "1"); },
         &TR2Tab::StringGridR2ErgebnisVektoren2, 2, 2, "-1,4142135623731"},
        {"Kreis: Koordinatenform", B::kreisAngebenR2,
         [](TR2Tab& t) {
             // The constant is 1 - (1/3)^2 = 8/9, an endless decimal that fills all 15 digits
             // shown.
             wahl(t.kreis[0].mittelpunktsform);
             setzen(t.kreis[0].mittelpunktGrid, {{0, 1, "1/3"}, {1, 1, "0"}});
             t.kreis[0].radius->setText(QStringLiteral("1"));
         },
         &TR2Tab::StringGridR2ErgebnisKreisInKoordinaten, 3, 1, "0,888888888888889"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        waehlen(f.aufgabe);
        f.eingabe(tab);
        berechne();
        TStringGrid* g = tab.*f.grid;
        // If the cell held another text, the widths below would prove nothing about a long number,
        // so the test stops here.
        ASSERT_EQ(g->cells(f.spalte, f.zeile).toStdString(), f.text);
        // The text is measured in the grid's own font, so the check does not depend on the fonts
        // of the machine. The column must be truly wider than the text, not just equal to it.
        const int breite = QFontMetrics(g->font()).horizontalAdvance(g->cells(f.spalte, f.zeile));
        EXPECT_GT(g->columnWidth(f.spalte), breite);
        // A wider column alone is not enough: the grid must grow with it, or its last columns
        // would be pushed out of sight.
        int summe = 0;
        for (int c = 0; c < g->colCount(); ++c)
            summe += g->columnWidth(c);
        EXPECT_GE(g->width(), summe);
    }
    // A short result: the designed width again.
    waehlen(B::geradeAngebenR2);
    // x + y = 2 has a short direction, so the column widened by the first case must shrink again.
    // 90 is its designed width.
    koordinaten(tab, 1, "1", "1", "2");
    berechne();
    EXPECT_EQ(tab.StringGridR2ErgebnisVektoren1->columnWidth(2), 90);
}

TEST_F(R2TabTest, WorkedSolutionShowsHeadingsInRedBold)
{
    waehlen(B::kreisAngebenR2);
    wahl(tab.kreis[0].punkte);
    // Three points make the tab find the centre, which gives the solution both headings and
    // ordinary text to compare.
    setzen(tab.kreis[0].punkteGrid, {{1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}, {1, 3, "0"}, {2, 3, "4"}});
    // The solution is requested without pressing "Berechne" first, so this button must work from
    // the inputs alone.
    tab.BitBtnR2Loesungsweg->click();
    QTextDocument* d = tab.RichEditR2Loesungsweg->document();
    ASSERT_GT(d->blockCount(), 3);
    EXPECT_TRUE(d->findBlockByNumber(0).text().isEmpty());
    // Block 0 is an empty line, so the title is in block 1 and the loop below starts there.
    const QTextBlock titel = d->findBlockByNumber(1);
    EXPECT_EQ(titel.text(), QStringLiteral("Erläuterung des Lösungsweges:"));
    bool kopfGesehen = false;
    bool textGesehen = false;
    for (QTextBlock b = titel; b.isValid(); b = b.next()) {
        // An empty block has no fragment, so asking for its format would read past its end.
        if (b.text().isEmpty())
            continue;
        // Only the first fragment's format is examined; it stands for the whole block.
        const QTextCharFormat f = b.begin().fragment().charFormat();
        EXPECT_FALSE(b.text().startsWith(QLatin1Char('&')));
        // The font weight decides which set of rules a block is held to: bold must be red in 12
        // points, anything else black in 10 points.
        if (f.fontWeight() == QFont::Bold) {
            EXPECT_EQ(f.foreground().color(), QColor(Qt::red));
            EXPECT_EQ(f.fontPointSize(), 12);
            // The title is bold itself and does not count, so at least one more heading has to
            // appear in the solution.
            kopfGesehen = kopfGesehen || b != titel;
        } else {
            EXPECT_EQ(f.foreground().color(), QColor(Qt::black));
            EXPECT_EQ(f.fontPointSize(), 10);
            textGesehen = true;
        }
    }
    // Without these two flags the loop would also pass on a text that had just one kind of line.
    EXPECT_TRUE(kopfGesehen);
    EXPECT_TRUE(textGesehen);

    // Long lines wrap at the edge instead of running out of sight.
    tab.resize(1265, 784);
    tab.show();
    QCoreApplication::processEvents();
    // A maximum of 0 means that there is nothing to scroll sideways, so no line is wider than the
    // view.
    EXPECT_EQ(tab.RichEditR2Loesungsweg->horizontalScrollBar()->maximum(), 0);

    tab.BitBtnR2RichEditLoesungswegDrucken->click();
    // Exactly one print job must have been recorded; ASSERT protects the access to it.
    ASSERT_EQ(recorder.gedruckteZeilen.size(), 1u);
    // The printed lines keep the empty first line of the display, so the title has index 1 here as
    // well.
    EXPECT_EQ(recorder.gedruckteZeilen[0][1], "Erläuterung des Lösungsweges:");
}

} // namespace

}  // namespace test_r2TabTest
