// The quadrilateral on the planimetry tab, driven as a user does: the menu
// item, a kind, the cells, "Berechne"; read back from the output grid and
// both memos.

#include "planimetry/ui/planimetrieTab.h"

#include "planimetry/ui/calcUnit2_planimetrie.h"
#include "platform/services.h"
#include "platform/ui/stringgrid.h"
#include "tests/platform/ui/qtAnwendung.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace test_viereckTabTest {

namespace {

// Gives the tab an environment whose calls have no effect, so it runs without a main window.
// Errors are therefore observed through the recorder's messages and not through
// eingabeFehlerSetzen.
struct TUmgebungStille : TTabUmgebung {
    void tabAktivieren(QWidget*) override {}
    void gitterAnschliessen(TStringGrid*, TGitterFarbe, bool) override {}
    void alleRegelListenLoeschen() override {}
    void eingabeFehlerSetzen(bool) override {}
};

// Holds a complete tab with its calculators and menu for each test, so no figure, cell or message
// carries over from one test to the next.
class ViereckTabTest : public ::testing::Test {
protected:
    // Runs before the first fixture object is built. The tab is a widget and a member, so creating
    // the application in SetUp would come too late.
    static void SetUpTestSuite() { qtAnwendung(); }

    void SetUp() override
    {
        vorher = installiereDienste(&recorder);
        // The tab works on the fixture's own calculators, which lets a test look at viereck
        // directly after a run.
        tab.figurenSetzen({&dreieck, &viereck, &nEck, &kreis, &kreisRing, &kreisSektor, &kreisSegment,
                           &kreisZonen, &ellipse});
        tab.aufgabenSetzen(&aufgaben);
        tab.menueFuellen(&menue);
        // The tab is shown and the menu item chosen, as a user does.
        tab.resize(1250, 700);
        tab.show();
        // The action is looked up by object name, so the menu has to be filled first; findChild
        // returns null for an unknown name.
        menue.findChild<QAction*>(QStringLiteral("Vierecksgroessen"))->trigger();
    }
    void TearDown() override
    {
        // Hidden while the recorder is still installed, so that messages raised by hiding would
        // still go to it.
        tab.hide();
        installiereDienste(vorher);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value: a missing
    // widget is reported by name and the caller receives null.
    template <typename T>
    T* finde(const char* name)
    {
        T* w = tab.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    TStringGrid* eingabe() { return finde<TStringGrid>("StringGridVierecksEingabe"); }
    // Empties the whole value column before writing, so the given pairs of row and text are the
    // complete input. Cells are addressed column first here, while Qt's own index and item calls
    // take the row first.
    void eintragen(const std::vector<std::pair<int, const char*>>& zellen)
    {
        for (int row = 0; row < eingabe()->rowCount(); ++row)
            eingabe()->setCells(1, row, QString());
        for (const auto& [row, text] : zellen)
            eingabe()->setCells(1, row, QString::fromUtf8(text));
    }
    void berechne() { finde<QPushButton>("BitBtnPlanimetrieBerechne")->click(); }
    // Joins label and value of each row. A row without a value ends in the blank after the colon,
    // which the overflow test relies on.
    std::vector<std::string> ausgabe()
    {
        std::vector<std::string> s;
        auto* g = finde<TStringGrid>("StringGridplanimetrieAusgabe");
        for (int row = 0; row < g->rowCount(); ++row)
            s.push_back(g->cells(0, row).toStdString() + ": " + g->cells(1, row).toStdString());
        return s;
    }
    std::vector<std::string> memo(const char* name)
    {
        const QString text = finde<QPlainTextEdit>(name)->toPlainText();
        std::vector<std::string> s;
        // Splitting an empty text would yield one empty line, and an empty memo could not be told
        // from a memo with a blank line.
        if (!text.isEmpty())
            for (const QString& z : text.split(QLatin1Char('\n')))
                s.push_back(z.toStdString());
        return s;
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TDreiecksMethoden dreieck;
    TVierecksMethoden viereck;
    TNEcksMethoden nEck;
    TKreisMethoden kreis;
    TKreisRingMethoden kreisRing;
    TKreisSektorMethoden kreisSektor;
    TKreisSegmentMethoden kreisSegment;
    TKreisZonenMethoden kreisZonen;
    TEllipsenMethoden ellipse;
    TCalculator2Planimetrie aufgaben;
    TUmgebungStille umgebung;
    QMenu menue;
    // Declared last, so it is built after the environment it receives and destroyed before the
    // calculators and the menu it was given.
    TPlanimetrieTab tab{umgebung};
};

TEST_F(ViereckTabTest, RhombusGivenAsAParallelogram)
{
    finde<QRadioButton>("RadioButtonParallelogramm")->click();
    // Row 6 is alpha for the parallelogram. With a = b = 5 the diagonals are 10*cos(30°) =
    // 8.660254 and 10*sin(30°) = 5.
    eintragen({{0, "5"}, {1, "5"}, {6, "60"}});
    finde<QPushButton>("BitBtnPlanimetrieLoesungsweg")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(ausgabe(), (std::vector<std::string>{
                             "Seite a (AB): 5", "Seite b (BC): 5", "Diagonale e (AC): 8,660254",
                             "Diagonale f (BD): 5", "Höhe auf a (ha): 4,330127",
                             "Höhe auf b (hb): 4,330127", "alpha°: 60", "Flächeninhalt (A): 21,650635",
                             "Umfang (U): 20", "Diagonalschnittwinkel eps°: 90"}));
    // The parallelogram has no output row for an incircle, so the radius 0.5*5*sin(60°) appears as
    // a note in the memo.
    EXPECT_EQ(memo("MemoplanimetrieAusgabe"),
              (std::vector<std::string>{"Da das Parallelogramm eine Raute ist, gibt es einen Inkreis "
                                        "mit dem Radius i=0,5*a*sin(alpha)=2,165064"}));
    const std::vector<std::string> weg = memo("MemoPlanimetrieLoesungsweg");
    // Stops the test before weg[2] is read from a path that is too short.
    ASSERT_GE(weg.size(), 3u);
    EXPECT_EQ(weg[2], "Da a=b liegt eine Raute vor");
    EXPECT_EQ(weg.back(), "In einer Raute beträgt der Schnittwinkel der Diagonalen epsilon=90°");
}

// A rectangle of 2*10^10 by 3*10^10 and a square of area 4*10^(-12): the
// huge area in the power-of-ten form, never E; the tiny diagonal with its
// digits, not 0,000003; whole values written alike.
TEST_F(ViereckTabTest, HugeAndTinyValuesKeepTheirDigits)
{
    finde<QRadioButton>("RadioButtonRechteck")->click();
    eintragen({{0, "2*10^10"}, {1, "3*10^10"}});
    finde<QPushButton>("BitBtnPlanimetrieLoesungsweg")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    const std::vector<std::string> gross = ausgabe();
    EXPECT_EQ(gross[0], "Seite a (AB): 20000000000");
    EXPECT_EQ(gross[4], "Flächeninhalt (A): 6*10^20");
    // Looks for E2 rather than a plain E, as in 6E20, because the German sentences contain capital
    // E themselves.
    for (const std::string& z : memo("MemoPlanimetrieLoesungsweg"))
        EXPECT_EQ(z.find("E2"), std::string::npos) << z;

    finde<QRadioButton>("RadioButtonQuadrat")->click();
    // Row 4 is the area: a = sqrt(4*10^(-12)) = 2*10^(-6), and e is a times sqrt(2).
    eintragen({{4, "4*10^(-12)"}});
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    const std::vector<std::string> klein = ausgabe();
    EXPECT_EQ(klein[0], "Seite a: 2*10^(-6)");
    EXPECT_EQ(klein[1], "Diagonale e: 2,828427*10^(-6)");
    EXPECT_EQ(klein[4], "Flächeninhalt (A): 4*10^(-12)");
}

TEST_F(ViereckTabTest, FailureShowsTheMessageAndThePath)
{
    finde<QRadioButton>("RadioButtonRaute")->click();
    // Rows 6 and 7 are area and perimeter. The perimeter 16 gives a = 4, and no rhombus with that
    // side has an area above a^2 = 16, so 20 is refused. The path memo is filled even though the
    // solution button was not pressed.
    eintragen({{6, "20"}, {7, "16"}});
    berechne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Es existiert keine Lösung - siehe Lösungsweg"});
    const std::vector<std::string> weg = memo("MemoPlanimetrieLoesungsweg");
    ASSERT_FALSE(weg.empty());
    EXPECT_EQ(weg.back(), "A darf nicht größer als a^2 sein");
    EXPECT_EQ(ausgabe()[0], "Seite a: ");
}

// "Berechne" again shows the other rectangle of e = 5 and A = 12 until a
// cell is edited or "Löschen" is pressed.
TEST_F(ViereckTabTest, SecondRunShowsTheOtherFigureUntilACellIsEdited)
{
    finde<QRadioButton>("RadioButtonRechteck")->click();
    eintragen({{2, "5"}, {4, "12"}});
    // Each call presses the button and so moves on to the next figure; the order of the checks
    // below matters. a^2 + b^2 = 25 and a*b = 12 allow 4 and 3 either way round.
    const auto seiten = [this] {
        berechne();
        const std::vector<std::string> a = ausgabe();
        return a[0] + " / " + a[1];
    };
    EXPECT_EQ(seiten(), "Seite a (AB): 4 / Seite b (BC): 3");
    EXPECT_EQ(seiten(), "Seite a (AB): 3 / Seite b (BC): 4");
    // The note is replaced with each run, not appended to the one before.
    EXPECT_EQ(memo("MemoplanimetrieAusgabe").size(), 1u);
    EXPECT_EQ(seiten(), "Seite a (AB): 4 / Seite b (BC): 3");
    eingabe()->setCurrentCell(0, 1);
    // Opening and closing the editor without typing already counts as an edit. The last press
    // showed 4 / 3, so without a restart 3 / 4 would be next.
    eingabe()->edit(eingabe()->model()->index(0, 1));
    eingabe()->closePersistentEditor(eingabe()->item(0, 1));
    EXPECT_EQ(seiten(), "Seite a (AB): 4 / Seite b (BC): 3");
    // The clear button has to empty the cells and also restart the sequence; the same givens
    // entered again begin with 4 / 3.
    finde<QPushButton>("BitBtnVierecksEingabenLoeschen")->click();
    EXPECT_TRUE(eingabe()->cells(1, 2).isEmpty());
    eintragen({{2, "5"}, {4, "12"}});
    EXPECT_EQ(seiten(), "Seite a (AB): 4 / Seite b (BC): 3");
    EXPECT_TRUE(recorder.meldungen.empty());
}

// A given value beyond the number range: the range message and an empty
// grid, never INF; nothing to sketch. At the edge of the range the square
// is solved.
TEST_F(ViereckTabTest, ResultBeyondTheNumberRangeGivesTheOverflowMessage)
{
    finde<QRadioButton>("RadioButtonQuadrat")->click();
    // Written in E notation, which the cells accept as well as the power form.
    eintragen({{0, "1e4000"}});
    berechne();
    EXPECT_EQ(recorder.meldungen,
              std::vector<std::string>{"Der Betrag einer Zahl muss 0 sein oder zwischen 10^(-300) und 10^300 liegen."});
    for (const std::string& z : ausgabe())
        EXPECT_EQ(z.back(), ' ') << z;
    EXPECT_FALSE(viereck.zeichnenMoeglich);
    eintragen({{0, "1e300"}});
    berechne();
    // Messages accumulate over the test, so a count still at 1 means that the second run raised
    // none. The limit of 10^300 applies to the given side; the area may go beyond it, to 10^600.
    EXPECT_EQ(recorder.meldungen.size(), 1u);
    EXPECT_NE(ausgabe()[4].find("10^600"), std::string::npos) << ausgabe()[4];
}

TEST_F(ViereckTabTest, KiteFromTwoSidesAndTheCrossDiagonal)
{
    finde<QRadioButton>("RadioButtonDrachen")->click();
    // The message names the offending quantity. A negative given stops the run before any solving,
    // so the corrected input below starts afresh.
    eintragen({{0, "3"}, {1, "-4"}, {3, "4"}});
    berechne();
    EXPECT_EQ(recorder.meldungen, std::vector<std::string>{"Eingegebene Werte müssen positiv sein (b)"});
    eintragen({{0, "3"}, {1, "4"}, {3, "4"}});
    finde<QPushButton>("BitBtnPlanimetrieLoesungsweg")->click();
    EXPECT_EQ(recorder.meldungen.size(), 1u);
    // Half of f is 2, so e = sqrt(9 - 4) + sqrt(16 - 4) = 5.700170 and the area is e*f/2 =
    // 11.400339. Divided by a + b = 7 this gives the inradius 1.628620. The kite has its own row
    // for it, which is why the memo stays empty.
    EXPECT_EQ(ausgabe(), (std::vector<std::string>{
                             "Seite a (AB): 3", "Seite b (BC): 4", "Diagonale e (AC): 5,700170",
                             "Diagonale f (BD): 4", "alpha°: 83,620630", "beta°: 108,189685",
                             "gamma°: 60", "Flächeninhalt (A): 11,400339", "Umfang (U): 14",
                             "Diagonalschnittwinkel eps°: 90", "Radius Inkreis (i): 1,628620"}));
    EXPECT_TRUE(memo("MemoplanimetrieAusgabe").empty());
    const std::vector<std::string> weg = memo("MemoPlanimetrieLoesungsweg");
    ASSERT_FALSE(weg.empty());
    EXPECT_EQ(weg.back(),
              "Der Abstand dieses Mittelpunktes von den Seiten des Drachens ist der Radius des Inkreises");
}

// A tangential trapezoid with its notes; then b, c and ha: the second
// "Berechne" shows the other trapezoid, an edited cell starts again.
TEST_F(ViereckTabTest, TangentialTrapezoidAndTheTwoTrapezoidsOfLegTopAndHeight)
{
    finde<QRadioButton>("RadioButtonTrapez")->click();
    eintragen({{0, "6"}, {1, "4"}, {2, "2"}});
    berechne();
    EXPECT_TRUE(recorder.meldungen.empty());
    // The overhang (6 - 2)/2 = 2 gives the height sqrt(16 - 4) = 3.464102 and the area 4 times
    // that. The trapezoid's rows include the circumradius but not the inradius, half the height,
    // which goes to the memo.
    EXPECT_EQ(ausgabe(), (std::vector<std::string>{
                             "Seite a (AB): 6", "Seitenschenkel b (BC): 4", "Seite c (CD): 2",
                             "Diagonale e: 5,291503", "Höhe auf a und c (ha=hc): 3,464102",
                             "alpha°: 60", "Flächeninhalt (A): 13,856406", "Umfang (U): 16",
                             "Diagonalschnittwinkel eps°: 81,786789",
                             "Radius Umkreis (r): 3,055050"}));
    EXPECT_EQ(memo("MemoplanimetrieAusgabe"),
              (std::vector<std::string>{"Das Trapez ist ein Tangentenviereck (a+c=2*b).",
                                        "Folglich existiert ein Inkreis mit dem Radius i=1,732051"}));

    // The leg overhangs by sqrt(25 - 16) = 3 on each side, outwards or inwards, so a is 10 + 6 =
    // 16 or 10 - 6 = 4.
    eintragen({{1, "5"}, {2, "10"}, {4, "4"}});
    berechne();
    EXPECT_EQ(ausgabe()[0], "Seite a (AB): 16");
    berechne();
    EXPECT_EQ(ausgabe()[0], "Seite a (AB): 4");
    berechne();
    EXPECT_EQ(ausgabe()[0], "Seite a (AB): 16");
    // The press before showed 16, so 4 would follow if opening the cell did not start the sequence
    // again.
    eingabe()->setCurrentCell(0, 1);
    eingabe()->edit(eingabe()->model()->index(0, 1));
    eingabe()->closePersistentEditor(eingabe()->item(0, 1));
    berechne();
    EXPECT_EQ(ausgabe()[0], "Seite a (AB): 16");
    EXPECT_TRUE(recorder.meldungen.empty());
}

}  // namespace

}  // namespace test_viereckTabTest
