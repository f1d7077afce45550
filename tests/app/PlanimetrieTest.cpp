// The planimetry tab driven as a user drives it: a menu item of
// "Planimetrie", values typed into the input grid, the buttons, and what
// the output grid and the memos then show.

#include "qtTestFenster.h"

#include "linalg2d/punktRecords.h"
#include "plane/ui/zweiDFormular.h"
#include "plane/zeichnungen.h"
#include "platform/services.h"
#include "platform/ui/stringgrid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace test_PlanimetrieTest {

using ::testing::ElementsAreArray;

namespace {

// The index in this list is the grid row of the quantity, from row 0 for side a to row 18 for the
// perimeter. Input and output grid share the order, and the row enumerations used by the tests
// depend on it.
const std::vector<std::string> dreieckZeilen = {
    "a (BC)", "b (AC)", "c (AB)", "alpha°", "beta°", "gamma°", "Höhe auf a (ha)", "Höhe auf b (hb)",
    "Höhe auf c (hc)", "Halbierende alpha (wa)", "Halbierende beta (wb)", "Halbierende gamma (wc)",
    "Seitenhalbierende a (sa)", "Seitenhalbierende b (sb)", "Seitenhalbierende c (sc)",
    "Radius Umkreis (r)", "Radius Inkreis (i)", "Flächeninhalt (A)", "Umfang (U)"};

// The labels of the second-solution lines in the result memo.
const std::vector<std::string> memoKoepfe = {
    "Seite a:\t\t\t", "Seite b:\t\t\t", "Seite c:\t\t\t", "alpha°:\t\t\t", "beta°:\t\t\t",
    "gamma°:\t\t\t", "Höhe auf a:\t\t", "Höhe auf b:\t\t", "Höhe auf c:\t\t",
    "Halbierende alpha:\t\t", "Halbierende beta:\t\t", "Halbierende gamma:\t",
    "Seitenhalbierende a:\t", "Seitenhalbierende b:\t", "Seitenhalbierende c:\t",
    "Radius Umkreis:\t\t", "Radius Inkreis:\t\t", "Flächeninhalt:\t\t", "Umfang:\t\t\t"};

// Splits a memo into lines, keeping blank ones, so expected texts can be written as a plain
// vector.
std::vector<std::string> zeilenVon(const QPlainTextEdit* memo)
{
    std::vector<std::string> zeilen;
    const QString text = memo->toPlainText();
    // Splitting an empty text would give one empty line. Returning no line at all lets an empty
    // memo compare equal to an empty vector.
    if (text.isEmpty())
        return zeilen;
    for (const QString& z : text.split(QLatin1Char('\n')))
        zeilen.push_back(z.toStdString());
    return zeilen;
}

// Reads a column from row 0 on, because these grids have no heading row; the index in the result
// is therefore the row number.
std::vector<std::string> spalte(const TStringGrid* grid, int col)
{
    std::vector<std::string> werte;
    for (int row = 0; row < grid->rowCount(); ++row)
        werte.push_back(grid->cells(col, row).toStdString());
    return werte;
}

// Runs each test with the services replaced by a recorder and the planimetry tab in front. The
// widget pointers are looked up once and stay owned by the window.
class PlanimetrieTest : public ProgrammTest {
protected:
    void SetUp() override
    {
        ProgrammTest::SetUp();
        // The previous services are kept for TearDown. The recorder is a member of the fixture, so
        // leaving it installed would leave a pointer to a destroyed object.
        vorher = installiereDienste(&recorder);
        zeigen(form().TabSheetPlanimetrie);
        eingabe = finde<TStringGrid>("stringgridDreiecksEingabe");
        ausgabe = finde<TStringGrid>("StringGridplanimetrieAusgabe");
        ergebnisMemo = finde<QPlainTextEdit>("MemoplanimetrieAusgabe");
        wegMemo = finde<QPlainTextEdit>("MemoPlanimetrieLoesungsweg");
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp: first the services, then the base fixture.
        installiereDienste(vorher);
        ProgrammTest::TearDown();
    }

    void menue(const char* eintrag) { finde<QAction>(eintrag)->trigger(); }
    void klick(const char* knopf) { finde<QPushButton>(knopf)->click(); }

    // Types the values into the triangle grid: row (= quantity) and text.
    void eintippen(const std::vector<std::pair<int, std::string>>& werte)
    {
        for (const auto& [row, text] : werte)
            eingabe->setCells(1, row, QString::fromStdString(text));
    }

    // Empties the triangle grid ("Löschen"), types the values and presses
    // "Berechne".
    void neuBerechnen(const std::vector<std::pair<int, std::string>>& werte)
    {
        // Without emptying the grid, values of an earlier case would count as given. After a case
        // with a, b and c, typing a, b and alpha would make four quantities instead of three.
        klick("BitBtnDreiecksEingabenLoeschen");
        eintippen(werte);
        klick("BitBtnPlanimetrieBerechne");
    }

    // Collects messages, print jobs and answers. It keeps growing until a test clears it, so
    // tables of cases clear the messages at the start of a pass.
    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
    TStringGrid* eingabe = nullptr;
    TStringGrid* ausgabe = nullptr;
    QPlainTextEdit* ergebnisMemo = nullptr;
    QPlainTextEdit* wegMemo = nullptr;
};

// The rows of the triangle grids.
namespace z {
// Unscoped, so the names convert to the int row numbers directly: a is row 0 and gamma row 5. The
// surrounding namespace keeps such short names from colliding with locals.
enum { a, b, c, alpha, beta, gamma };
}

} // namespace

TEST_F(PlanimetrieTest, MenuItemsInTheirOrder)
{
    std::vector<std::string> eintraege;
    // A separator has no text to compare, so it is written as "-"; its position in the menu is
    // then checked along with the entries.
    for (QAction* aktion : finde<QMenu>("MenuePlanimetrie")->actions())
        eintraege.push_back(aktion->isSeparator() ? "-" : aktion->text().toStdString());
    EXPECT_THAT(eintraege, ElementsAreArray(std::vector<std::string>{
                               "Dreieck", "Viereck", "n-Eck (regelmäßiges n-Eck)", "-", "Kreis",
                               "Kreisring", "Kreissektor/ -ausschnitt", "Kreissegment/ -abschnitt",
                               "Kreiszone/ -schicht", "-", "Ellipse", "-",
                               "Vielecke in der Ebene vektoriell - siehe Geometrie der Ebene",
                               "Vielecke im Raum vektoriell - siehe Geometrie des Raumes",
                               "Kreisteile in der Ebene vektoriell - siehe Geometrie der Ebene"}));
}

// Every item shows the tab with its figure's input group and drawing
// options only, the titles and captions of the figure, and the second
// output memo only for the triangle, quadrilateral and n-gon.
TEST_F(PlanimetrieTest, EveryMenuItemArrangesTheTabForItsFigure)
{
    // One row per figure with what the tab must show. A nullptr in a text field stands for
    // something the figure does not have, and the matching check is then skipped or turned into a
    // check for hidden.
    struct Fall {
        const char* eintrag;
        TBerechnungPlanimetrie figur;
        const char* titel;
        std::vector<std::string> gruppen;
        const char* ausgabeTitel;
        const char* zweiteAusgabe; // nullptr: label and memo hidden
        const char* kreisEingabeTitel;
        std::vector<std::string> hinweise;
    };
    // The circle figures list two groups, the shared input group and their own drawing options.
    // The circle zone has no row here, but its option group is in alleGruppen and must therefore
    // stay hidden in each case.
    const std::vector<Fall> faelle = {
        {"Dreiecksgroessen", TBerechnungPlanimetrie::berechneDreiecksGroessen, "Berechnung von Dreiecksgrößen",
         {"GroupBoxDreiecksEingabe"}, "Ausgabe Dreiecksgrößen", "Ausgabe 2. Lösung", nullptr, {}},
        {"Vierecksgroessen", TBerechnungPlanimetrie::berechneVierecksGroessen, "Berechnung von Vierecksgrößen",
         {"GroupBoxVierecksEingabe"}, "Ausgabe Vierecksgrößen", "Sonderfälle", nullptr, {}},
        {"nEcksgroessen", TBerechnungPlanimetrie::berechneNEcksGroessen, "Berechnung von n-Eck-Größen",
         {"GroupBoxnEcksEingabe"}, "Ausgabe n-Eck-Größen", "Diagonallängen", nullptr, {}},
        {"TrKreis", TBerechnungPlanimetrie::berechneKreisGroessen, "Berechnung von Kreisgrößen",
         {"GroupBoxKreisEllipseEingabe", "GroupBoxKreisZeichnen"}, "Ausgabe Kreisgrößen", nullptr,
         "Eingabe Kreisgrößen", {"Eine Größe eingeben"}},
        {"TrKreisring", TBerechnungPlanimetrie::berechneKreisringGroessen, "Berechnung von Kreisringgrößen",
         {"GroupBoxKreisEllipseEingabe", "GroupBoxKreisRingZeichnen"}, "Ausgabe Kreisringgrößen", nullptr,
         "Eingabe Kreisringgrößen", {"Zwei Größen eingeben"}},
        {"TrKreissektor", TBerechnungPlanimetrie::berechneKreisSektorGroessen, "Berechnung von Kreissektorgrößen",
         {"GroupBoxKreisEllipseEingabe", "GroupBoxKreissektorZeichnen"}, "Ausgabe Kreissektorgrößen", nullptr,
         "Eingabe Kreissektorgrößen", {"Zwei Größen eingeben"}},
        {"TrKreissegment", TBerechnungPlanimetrie::berechneKreisSegmentGroessen,
         "Berechnung von Kreissegmentgrößen", {"GroupBoxKreisEllipseEingabe", "GroupBoxKreissegmentZeichnen"},
         "Ausgabe Kreissegmentgrößen", nullptr, "Eingabe Kreissegmentgrößen", {"Zwei Größen eingeben"}},
        {"TrEllipse", TBerechnungPlanimetrie::berechneEllipsenGroessen, "Berechnung von Ellipsengrößen",
         {"GroupBoxKreisEllipseEingabe", "GroupBoxEllipseZeichnen"}, "Ausgabe Ellipsengrößen", nullptr,
         "Eingabe Ellipsengrößen",
         {"Zwei Größen eingeben", "", "Die Umfangsberechnung ist nur näherungsweise möglich"}},
    };
    // The full set of groups, so that those not named by a case are checked too. A group left over
    // from the previous figure would otherwise go unnoticed.
    const std::vector<std::string> alleGruppen = {
        "GroupBoxDreiecksEingabe", "GroupBoxVierecksEingabe", "GroupBoxnEcksEingabe",
        "GroupBoxKreisEllipseEingabe", "GroupBoxKreisZeichnen", "GroupBoxKreisRingZeichnen",
        "GroupBoxKreissektorZeichnen", "GroupBoxKreissegmentZeichnen", "GroupBoxKreisZoneZeichnen",
        "GroupBoxEllipseZeichnen"};
    // The circle parts show their explanation pictures, which the build puts
    // beside the program (here: this test program), whatever the working
    // directory.
    const QString vorherOrdner = QDir::currentPath();
    // A foreign working directory makes a picture path relative to it fail, which would show up as
    // a recorded message at the end.
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        menue(f.eintrag);
        EXPECT_EQ(form().TabSheetPlanimetrie->berechnungPlanimetrie, f.figur);
        EXPECT_EQ(form().PageControl->currentWidget(), form().TabSheetPlanimetrie);
        EXPECT_EQ(finde<QLabel>("LabelPlanimetrieMenue")->text().toStdString(), f.titel);
        for (const std::string& g : alleGruppen) {
            // True for the groups of this figure and false for the others, so one comparison
            // covers both showing and hiding.
            const bool gezeigt = std::find(f.gruppen.begin(), f.gruppen.end(), g) != f.gruppen.end();
            // isVisibleTo tells whether the group would be seen once the tab is, so the result
            // does not depend on the main window being on screen.
            EXPECT_EQ(finde<QGroupBox>(g.c_str())->isVisibleTo(form().TabSheetPlanimetrie), gezeigt) << g;
        }
        auto* ausgabeGruppe = finde<QGroupBox>("GroupBoxPlanimetrieAusgabe");
        EXPECT_TRUE(ausgabeGruppe->isVisibleTo(form().TabSheetPlanimetrie));
        EXPECT_EQ(ausgabeGruppe->title().toStdString(), f.ausgabeTitel);
        auto* label = finde<QLabel>("LabelplanimetrieAusgabe");
        // Label and memo belong together: both appear for the first three figures and both are
        // hidden for the circle figures.
        EXPECT_EQ(label->isVisibleTo(form().TabSheetPlanimetrie), f.zweiteAusgabe != nullptr);
        EXPECT_EQ(ergebnisMemo->isVisibleTo(form().TabSheetPlanimetrie), f.zweiteAusgabe != nullptr);
        if (f.zweiteAusgabe) {
            EXPECT_EQ(label->text().toStdString(), f.zweiteAusgabe);
        }
        // Checked for the circle figures alone, since the title of a group that is hidden does not
        // matter.
        if (f.kreisEingabeTitel) {
            EXPECT_EQ(finde<QGroupBox>("GroupBoxKreisEllipseEingabe")->title().toStdString(), f.kreisEingabeTitel);
        }
        // For the first three figures the expected hints are empty, so the memo must hold no text
        // there either.
        EXPECT_EQ(zeilenVon(finde<QPlainTextEdit>("MemoKreisteileEingabe")), f.hinweise);
        for (const char* knopf : {"BitBtnPlanimetrieBerechne", "BitBtnPlanimetrieZeichne", "BitBtnPlanimetrieLoesungsweg"})
            EXPECT_TRUE(finde<QPushButton>(knopf)->isEnabled()) << knopf;
        // Of the figures in this table, three have an explanation picture. Circle and ellipse must
        // hide the one left by an earlier figure.
        const bool mitBild = f.figur == TBerechnungPlanimetrie::berechneKreisringGroessen ||
                             f.figur == TBerechnungPlanimetrie::berechneKreisSektorGroessen ||
                             f.figur == TBerechnungPlanimetrie::berechneKreisSegmentGroessen;
        EXPECT_EQ(finde<QLabel>("ImagePlanimetrie")->isVisibleTo(form().TabSheetPlanimetrie), mitBild);
    }
    // A picture that could not be loaded would have been reported, so silence here means that the
    // three were found.
    EXPECT_TRUE(recorder.meldungen.empty());
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(vorherOrdner);
}

TEST_F(PlanimetrieTest, TriangleGridsAreLabelledInQuantityOrder)
{
    menue("Dreiecksgroessen");
    // Both grids are held against the same list, so a value can be addressed by the same row
    // number on either side.
    EXPECT_THAT(spalte(eingabe, 0), ElementsAreArray(dreieckZeilen));
    EXPECT_THAT(spalte(ausgabe, 0), ElementsAreArray(dreieckZeilen));
}

// The explanation pictures of the circle parts lie in the program's own
// folder, whatever the working directory; without one the tab is arranged
// all the same and the user is told which file is missing. The triangle
// hides the picture again.
TEST_F(PlanimetrieTest, CirclePartPicturesAreLoadedFromTheProgramsFolder)
{
    // The directory and what is saved in it vanish with this object at the end of the test.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    // The slash is added because the file name is appended directly, as the expected message
    // shows.
    const QString programmOrdner = ordner.path() + QLatin1Char('/');
    form().TabSheetPlanimetrie->bildOrdner = programmOrdner;
    auto* bild = finde<QLabel>("ImagePlanimetrie");

    // The folder is still empty, so loading "ring.jpg" must fail; the checks after the message
    // show that the task was set up nevertheless and the picture stays hidden.
    menue("TrKreisring");
    EXPECT_EQ(recorder.meldungen,
              (std::vector<std::string>{"Die Bilddatei " + programmOrdner.toStdString() +
                                        "ring.jpg konnte nicht geladen werden"}));
    EXPECT_EQ(form().TabSheetPlanimetrie->berechnungPlanimetrie, TBerechnungPlanimetrie::berechneKreisringGroessen);
    EXPECT_EQ(finde<QLabel>("LabelPlanimetrieMenue")->text(), QStringLiteral("Berechnung von Kreisringgrößen"));
    EXPECT_FALSE(bild->isVisibleTo(form().TabSheetPlanimetrie));

    // An unusual size of 40 by 30 serves as a mark: finding it again in the label proves that this
    // file was loaded and not scaled.
    QImage muster(40, 30, QImage::Format_RGB32);
    muster.fill(Qt::white);
    ASSERT_TRUE(muster.save(programmOrdner + QStringLiteral("zone.jpg"), "JPG"));
    // Removes the expected message about the missing file, so that the next check speaks for the
    // zone picture alone.
    recorder.meldungen.clear();
    menue("TrKreiszone");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_TRUE(bild->isVisibleTo(form().TabSheetPlanimetrie));
    EXPECT_EQ(bild->pixmap().size(), QSize(40, 30));

    menue("Dreiecksgroessen");
    EXPECT_FALSE(bild->isVisibleTo(form().TabSheetPlanimetrie));
}

TEST_F(PlanimetrieTest, QuadrilateralKindRelabelsTheGridsAndRewritesTheHints)
{
    auto* hinweise = finde<QPlainTextEdit>("MemoVierecksEingabe");
    menue("Vierecksgroessen");
    ASSERT_FALSE(zeilenVon(hinweise).empty());
    // This first hint is the same one that returns when the square is chosen further down; a
    // square is fixed by a single value.
    EXPECT_EQ(zeilenVon(hinweise)[0], "- Genau einen Wert eingeben");
    finde<QRadioButton>("RadioButtonDrachen")->click();
    const std::vector<std::string> drachen = zeilenVon(hinweise);
    // Guards the access to the last but one line, which would lie outside a shorter vector.
    ASSERT_GE(drachen.size(), 3u);
    EXPECT_EQ(drachen[0], "- Genau drei voneinander unabhängige Werte eingeben");
    EXPECT_EQ(drachen[drachen.size() - 2], "Keine Lösung für Eingabe:");
    EXPECT_EQ(drachen.back(), "alpha, A, U und gamma, A, U");
    auto* viereck = finde<TStringGrid>("StringGridVierecksEingabe");
    EXPECT_EQ(viereck->rowCount(), 9);
    // Asserted because cells up to row 10 are read next. The two rows named below are the last
    // ones of the kite's output.
    ASSERT_EQ(ausgabe->rowCount(), 11);
    EXPECT_EQ(ausgabe->cells(0, 9), QStringLiteral("Diagonalschnittwinkel eps°"));
    EXPECT_EQ(ausgabe->cells(0, 10), QStringLiteral("Radius Inkreis (i)"));
    // Relabelling must not leave numbers of another kind beside the new labels.
    for (int row = 0; row < 11; ++row)
        EXPECT_TRUE(ausgabe->cells(1, row).isEmpty()) << row;
    finde<QRadioButton>("RadioButtonQuadrat")->click();
    // Going back to the square shrinks both grids again, from 9 to 6 and from 11 to 7 rows, so the
    // rows are set anew and not merely added.
    EXPECT_EQ(viereck->rowCount(), 6);
    EXPECT_EQ(ausgabe->rowCount(), 7);
    EXPECT_EQ(zeilenVon(hinweise)[0], "- Genau einen Wert eingeben");
}

// The regular n-gon and the six circle figures as a user meets them: the
// menu item, values typed into the figure's grid, "Berechne-Zeichne" with
// the drawing options as they start; then the output grid, the result
// memo and the objects on the drawing sheet.
TEST_F(PlanimetrieTest, NGonAndCircleFiguresAreComputedAndSketched)
{
    // The accessor makes the drawing window if it does not exist yet, and the checks below
    // dereference it.
    ASSERT_NE(form2D(), nullptr);
    struct Fall {
        const char* eintrag;
        std::vector<std::pair<int, std::string>> werte;
        std::vector<std::string> ausgabe;  // the first rows of the output grid
        std::vector<std::string> memo;     // the first lines of MemoplanimetrieAusgabe
        int objekte;                       // on the sheet
    };
    // Sector: perimeter 10 = 2r + b and area 6 = r*b/2 give r*(5-r) = 6, so r is 3 or 2; the grid
    // shows 3, the memo 2. Annulus with 3 and 1: pi*(9-1) and 2*pi*(3+1) are both 25,132741. Zone
    // with radius 5 and chords 6 and 8: the chords lie 4 and 3 from the centre, so its height is
    // 1.
    const std::vector<Fall> faelle = {
        {"nEcksgroessen", {{1, "1"}}, {"1", "1", "0,866025", "2,598076", "6", "2", "120", "6"},
         {"Länge der Diagonale AC=1,732051", "Länge der Diagonale AD=2"}, 6},
        {"TrKreis", {{0, "2"}}, {"2", "12,566371", "12,566371"}, {}, 2},
        {"TrKreisring", {{0, "3"}, {1, "1"}}, {"3", "1", "25,132741", "25,132741"}, {}, 4},
        {"TrKreissektor", {{5, "10"}, {6, "6"}}, {"3", "3,710219", "4", "0,642338", "76,394373", "10", "6"},
         {"Radius r:\t\t\t2"}, 6},
        {"TrKreissegment", {{0, "5"}, {1, "8"}}, {"5", "8", "9,272952", "2"}, {}, 4},
        {"TrKreiszone", {{0, "5"}, {1, "6"}, {2, "8"}}, {"5", "6", "8", "1", "2", "1"}, {}, 6},
        {"TrEllipse", {{0, "5"}, {1, "3"}}, {"5", "3", "47,123890", "25,526999"}, {}, 3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        menue(f.eintrag);
        // The n-gon has an input grid of its own, while the circle figures share one.
        const bool nEck = std::string(f.eintrag) == "nEcksgroessen";
        auto* grid = finde<TStringGrid>(nEck ? "StringGridNEcksEingabe" : "StringGridKreisEllipseEingabe");
        // Empties the value column by hand, since the shared grid may still hold values of the
        // figure before; they would count as given quantities.
        for (int row = 0; row < grid->rowCount(); ++row)
            grid->setCells(1, row, QString());
        for (const auto& [row, text] : f.werte)
            grid->setCells(1, row, QString::fromStdString(text));
        recorder.meldungen.clear();
        klick("BitBtnPlanimetrieZeichne");
        EXPECT_TRUE(recorder.meldungen.empty());
        const std::vector<std::string> werte = spalte(ausgabe, 1);
        // Protects the range built below, whose end would lie behind the vector if fewer rows came
        // out than expected.
        ASSERT_GE(werte.size(), f.ausgabe.size());
        EXPECT_EQ(std::vector<std::string>(werte.begin(), werte.begin() + static_cast<long>(f.ausgabe.size())),
                  f.ausgabe);
        const std::vector<std::string> memo = zeilenVon(ergebnisMemo);
        // For figures without expected memo lines this and the comparison hold for whatever the
        // memo contains; they check nothing there.
        ASSERT_GE(memo.size(), f.memo.size());
        EXPECT_EQ(std::vector<std::string>(memo.begin(), memo.begin() + static_cast<long>(f.memo.size())), f.memo);
        EXPECT_TRUE(form2D()->isVisible());
        EXPECT_FALSE(form2D()->GroupBoxEingabegroessen->isVisible());
        // Counts the top-level objects of the sheet. A drawing that did not clear the one before
        // would give a larger number from the second figure on.
        EXPECT_EQ(form2D()->r2Liste.count(), f.objekte);
        // Closed again, so that the visibility check of the next figure cannot be met by this
        // window still being open.
        form2D()->BitBtnSchliessenClick();
    }
    // The sector's second solution shows under its own caption.
    menue("TrKreissektor");
    // The grid still holds what the ellipse typed, and two additional values would not describe
    // the sector.
    klick("BitBtnKreiseingabeLoeschen");
    auto* kreisEingabe = finde<TStringGrid>("StringGridKreisEllipseEingabe");
    kreisEingabe->setCells(1, 5, QStringLiteral("10"));
    kreisEingabe->setCells(1, 6, QStringLiteral("6"));
    klick("BitBtnPlanimetrieBerechne");
    auto* label = finde<QLabel>("LabelplanimetrieAusgabe");
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(label->text(), QStringLiteral("Ausgabe 2. Lösung"));
    EXPECT_FALSE(ergebnisMemo->isHidden());
    // One line for each of the seven sector quantities that the output grid lists as well.
    EXPECT_EQ(zeilenVon(ergebnisMemo).size(), 7u);
}

// A failure: the n-gon's own message is the only one; an annulus dead end
// shows the general message and the worked solution; a segment refusal
// only its message, and nothing is drawn.
TEST_F(PlanimetrieTest, NGonAndCircleFiguresReportTheirFailures)
{
    ASSERT_NE(form2D(), nullptr);
    menue("nEcksgroessen");
    auto* nEckEingabe = finde<TStringGrid>("StringGridNEcksEingabe");
    // A value in row 0 and another in row 1 are one quantity too many for a regular n-gon, whose
    // corner count is already set.
    nEckEingabe->setCells(1, 0, QStringLiteral("1"));
    nEckEingabe->setCells(1, 1, QStringLiteral("2"));
    klick("BitBtnPlanimetrieZeichne");
    EXPECT_EQ(recorder.meldungen,
              (std::vector<std::string>{"Es muss genau eine Größe (und die Eckenanzahl) vorgegeben werden"}));
    EXPECT_FALSE(form2D()->isVisible());

    menue("TrKreisring");
    auto* kreisEingabe = finde<TStringGrid>("StringGridKreisEllipseEingabe");
    // Area and perimeter are both 10. The radii then have the sum 10/(2*pi) = 1,59 and the
    // difference 2*10/10 = 2, so the inner one would be negative. A solution needs U^2 > 4*pi*A,
    // that is U > 11,209982, the bound named in the worked solution.
    kreisEingabe->setCells(1, 2, QStringLiteral("10"));
    kreisEingabe->setCells(1, 3, QStringLiteral("10"));
    recorder.meldungen.clear();
    klick("BitBtnPlanimetrieZeichne");
    EXPECT_EQ(recorder.meldungen, (std::vector<std::string>{"Es existiert keine Lösung - siehe Lösungsweg"}));
    EXPECT_EQ(zeilenVon(wegMemo).back(), "Also existiert nur eine Lösung, wenn U>11,209982");
    EXPECT_FALSE(form2D()->isVisible());

    menue("TrKreissegment");
    // The segment uses the same grid as the annulus, so the two tens have to go before its own
    // values are typed.
    klick("BitBtnKreiseingabeLoeschen");
    kreisEingabe->setCells(1, 5, QStringLiteral("9"));
    kreisEingabe->setCells(1, 6, QStringLiteral("2"));
    recorder.meldungen.clear();
    klick("BitBtnPlanimetrieBerechne");
    EXPECT_EQ(recorder.meldungen, (std::vector<std::string>{"Keine vollständige elementare Lösung vorhanden"}));
    // The annulus left its worked solution in this memo; it must be gone after the segment was
    // refused.
    EXPECT_TRUE(wegMemo->toPlainText().isEmpty());
}

// One table of triangles: the full output grid, the result memo and, for
// a failure, the message and the worked solution.
TEST_F(PlanimetrieTest, TrianglesFromTheInputGrid)
{
    // Describes a complete outcome. An empty list stands for an empty output, so a failing case
    // fills the message and the worked solution instead of the grid values.
    struct Fall {
        const char* name;
        std::vector<std::pair<int, std::string>> eingabe;
        std::vector<std::string> ausgabe;  // empty: no solution
        std::vector<std::string> zweite;   // values of the second triangle, if any
        std::vector<std::string> meldungen;
        std::vector<std::string> loesungsweg; // after "Berechne"
    };
    // Two triangles: with a = 3, b = 4 and alpha = 30 the sine rule gives sin(beta) = 4*0,5/3 =
    // 0,6667, so beta is 41,810315 or 138,189685, and both leave a positive gamma. In the first
    // case the terms give 3, 4 and 5, with area 6, inradius 1 and circumradius 2,5. The last case
    // fails because 1 + 2 is not greater than 3.
    const std::vector<Fall> faelle = {
        {"3-4-5, typed as terms and with a decimal comma",
         {{z::a, "sqrt(9)"}, {z::b, "4"}, {z::c, "2,5*2"}},
         {"3", "4", "5", "36,869898", "53,130102", "90", "4", "3", "2,400000", "4,216370", "3,354102",
          "2,424366", "4,272002", "3,605551", "2,500000", "2,500000", "1", "6", "12"},
         {}, {}, {}},
        {"two sides and a non-enclosed angle: two triangles",
         {{z::a, "3"}, {z::b, "4"}, {z::alpha, "30"}},
         {"3", "4", "5,700170", "30", "41,810315", "108,189685", "3,800113", "2,850085", "2", "4,540903",
          "3,672301", "2,010669", "4,689986", "4,092184", "2,092132", "3", "0,897653", "5,700170",
          "12,700170"},
         {"3", "4", "1,228034", "30", "138,189685", "11,810315", "0,818689", "0,614017", "2", "1,815121",
          "0,621834", "3,410378", "2,550301", "1,119836", "3,481807", "3", "0,298500", "1,228034",
          "8,228034"},
         {}, {}},
        {"equilateral",
         {{z::a, "2"}, {z::b, "2"}, {z::c, "2"}},
         {"2", "2", "2", "60", "60", "60", "1,732051", "1,732051", "1,732051", "1,732051", "1,732051",
          "1,732051", "1,732051", "1,732051", "1,732051", "1,154701", "0,577350", "1,732051", "6"},
         {}, {}, {}},
        {"degenerate 1-2-3",
         {{z::a, "1"}, {z::b, "2"}, {z::c, "3"}},
         {}, {},
         {"Es existiert keine Lösung - siehe Lösungsweg"},
         {"Die Summe zweier Seiten muss größer als die dritte Seite sein - sonst entsteht kein Dreieck"}},
    };
    menue("Dreiecksgroessen");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        recorder.meldungen.clear();
        neuBerechnen(f.eingabe);

        EXPECT_EQ(recorder.meldungen, f.meldungen);
        // A case without a solution must leave all 19 value cells empty, not show part of a
        // result.
        const std::vector<std::string> leer(19);
        EXPECT_THAT(spalte(ausgabe, 1), ElementsAreArray(f.ausgabe.empty() ? leer : f.ausgabe));
        std::vector<std::string> memo;
        // The memo has three outcomes: heading and values of a second triangle, the sentence that
        // there is none, or nothing when not even a first one exists.
        if (!f.zweite.empty()) {
            memo.push_back("2. Lösung:");
            for (std::size_t i = 0; i < f.zweite.size(); ++i)
                memo.push_back(memoKoepfe[i] + f.zweite[i]);
        } else if (!f.ausgabe.empty()) {
            memo.push_back("2. Lösung existiert nicht bzw. konnte nicht gefunden werden");
        }
        EXPECT_THAT(zeilenVon(ergebnisMemo), ElementsAreArray(memo));
        // "Berechne" alone leaves the worked solution empty on success; it is filled here for the
        // degenerate triangle, to which the message refers.
        EXPECT_THAT(zeilenVon(wegMemo), ElementsAreArray(f.loesungsweg));
        // Checked after failures as well, so that the user can correct the input and press again.
        for (const char* knopf : {"BitBtnPlanimetrieBerechne", "BitBtnPlanimetrieZeichne", "BitBtnPlanimetrieLoesungsweg"})
            EXPECT_TRUE(finde<QPushButton>(knopf)->isEnabled()) << knopf;
    }
}

// Triangles from heights, angles, the area, the inradius and the perimeter
// typed into the grid: the first triangle in the output grid, the second
// one (or none) in the result memo.
TEST_F(PlanimetrieTest, TrianglesFromHeightsAreaInradiusAndPerimeter)
{
    // Continues the row numbers behind z::gamma, which is 5: ha is row 6, i is row 16, A is row 17
    // and U is row 18.
    enum { ha = 6, hb, hc, wa, wb, wc, sa, sb, sc, r, i, A, U };
    struct Fall {
        const char* name;
        std::vector<std::pair<int, std::string>> eingabe;
        std::vector<std::string> seitenUndWinkel;  // a, b, c, alpha, beta, gamma
        std::vector<std::string> zweite;           // memo lines of the second triangle
    };
    // First case: the height 3 on c cuts off sqrt(25-9) = 4 and sqrt(16-9) = 2,645751, so c is
    // their sum 6,645751 or their difference 1,354249. Second case: sin(gamma) = 4/5 allows
    // 53,130102 and 126,869898. Fourth case: alpha = 90 with bisector sqrt(2) and area 2 is met by
    // b = c = 2. With a perimeter of 12 and sides 3 and 4, the third side is 5.
    const std::vector<Fall> faelle = {
        {"two sides and the height on the third",
         {{z::a, "5"}, {z::b, "4"}, {hc, "3"}},
         {"5", "4", "6,645751", "48,590378", "36,869898", "94,539724"},
         {"Seite c:\t\t\t1,354249", "Höhe auf c:\t\t3"}},
        {"a side, an angle and the height from its vertex",
         {{z::a, "5"}, {z::beta, "30"}, {hb, "4"}},
         {"5", "2,518079", "4,028926", "96,869898", "30", "53,130102"},
         {"gamma°:\t\t\t126,869898", "Höhe auf b:\t\t4"}},
        {"the inradius with a side and an angle",
         {{z::a, "6"}, {z::beta, "60"}, {i, "1"}},
         {"6", "5,206578", "2,670679", "93,626429", "60", "26,373571"},
         {}},
        {"an angle, its bisector and the area",
         {{z::alpha, "90"}, {wa, "sqrt(2)"}, {A, "2"}},
         {"2,828427", "2", "2", "90", "45", "45"},
         {}},
        {"two sides and the perimeter",
         {{z::a, "3"}, {z::b, "4"}, {U, "12"}},
         {"3", "4", "5", "36,869898", "53,130102", "90"},
         {}},
        {"a side, a height and the perimeter: the obtuse angle as well",
         {{z::a, "6"}, {hb, "1,5*sqrt(7)"}, {U, "15"}},
         {"6", "5", "4", "82,819244", "55,771134", "41,409622"},
         {"gamma°:\t\t\t138,590378", "Umfang:\t\t\t15"}},
    };
    menue("Dreiecksgroessen");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        recorder.meldungen.clear();
        neuBerechnen(f.eingabe);
        EXPECT_TRUE(recorder.meldungen.empty());
        const std::vector<std::string> werte = spalte(ausgabe, 1);
        // Compares just the three sides and three angles in rows 0 to 5; they determine the
        // triangle.
        EXPECT_THAT(std::vector<std::string>(werte.begin(), werte.begin() + 6),
                    ElementsAreArray(f.seitenUndWinkel));
        const std::vector<std::string> memo = zeilenVon(ergebnisMemo);
        // A computed triangle always leaves at least one line here, and memo[0] is read next.
        ASSERT_FALSE(memo.empty());
        if (f.zweite.empty()) {
            EXPECT_EQ(memo[0], "2. Lösung existiert nicht bzw. konnte nicht gefunden werden");
        } else {
            EXPECT_EQ(memo[0], "2. Lösung:");
            // The lines are looked for anywhere in the memo, since a case names just the quantity
            // that differs and the one that was given.
            for (const std::string& zeile : f.zweite)
                EXPECT_NE(std::find(memo.begin(), memo.end(), zeile), memo.end()) << zeile;
        }
    }
}

// "Lösungsweg" computes anew and shows the numbered worked solution.
TEST_F(PlanimetrieTest, LoesungswegShowsTheNumberedSteps)
{
    menue("Dreiecksgroessen");
    // Typed into a grid that nothing has filled in this test, so it need not be emptied first.
    eintippen({{z::a, "3"}, {z::b, "4"}, {z::c, "5"}});
    klick("BitBtnPlanimetrieLoesungsweg");
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(ausgabe->cells(1, z::gamma), QStringLiteral("90"));
    const std::vector<std::string> weg = zeilenVon(wegMemo);
    ASSERT_GE(weg.size(), 3u);
    // The worked solution opens with a blank line, which zeilenVon keeps; the first heading is
    // therefore at index 1.
    EXPECT_EQ(weg[0], "");
    EXPECT_EQ(weg[1], "1. Schritt:");
    // 25 = 9 + 16, so the right angle is derived from the converse of the theorem of Pythagoras
    // and not from a rounded cosine.
    EXPECT_EQ(weg[2], "Da c^2 = a^2 + b^2, gilt nach der Umkehrung des Satzes von Pythagoras gamma=90°");
    EXPECT_NE(std::find(weg.begin(), weg.end(), "2. Schritt:"), weg.end());

    // A new computation empties the outputs of the previous one first.
    neuBerechnen({{z::a, "1"}, {z::b, "2"}, {z::c, "x"}});
    // The letter in c makes the input invalid, so nothing new is computed. Empty outputs here can
    // only come from clearing the earlier result of 3, 4 and 5.
    EXPECT_THAT(spalte(ausgabe, 1), ElementsAreArray(std::vector<std::string>(19)));
    EXPECT_TRUE(wegMemo->toPlainText().isEmpty());
    EXPECT_TRUE(ergebnisMemo->toPlainText().isEmpty());
}

// One table of bad inputs: the exact message, and nothing computed.
TEST_F(PlanimetrieTest, BadInputsAreRefusedWithTheirMessage)
{
    // Input that is refused at once has no worked solution; the field is filled for the case that
    // gets as far as the computation.
    struct Fall {
        const char* name;
        std::vector<std::pair<int, std::string>> eingabe;
        std::string meldung;
        std::vector<std::string> loesungsweg;
    };
    // The rows in the messages count from 1, so alpha in grid row 3 is the "4. Zeile". The angles
    // 50+60+70 make 180 and fix the shape but not the size; 50+60+80 make 190 and fit no triangle.
    // The last case passes the checks of the single values, but 100+80 leaves nothing for gamma,
    // hence its different message.
    const std::vector<Fall> faelle = {
        {"an angle of 180", {{z::a, "3"}, {z::b, "4"}, {z::beta, "180"}}, "Winkel müssen kleiner als 180° sein (beta)", {}},
        {"a letter", {{z::a, "3"}, {z::b, "4"}, {z::alpha, "x"}}, "Ungültige Eingabe in der 4. Zeile (alpha)", {}},
        {"a zero side", {{z::a, "3"}, {z::b, "4"}, {z::c, "0"}}, "Eingegebene Werte müssen positiv sein (c)", {}},
        {"a negative side", {{z::a, "3"}, {z::b, "4"}, {z::c, "-2"}}, "Eingegebene Werte müssen positiv sein (c)", {}},
        {"four quantities", {{z::a, "3"}, {z::b, "4"}, {z::c, "5"}, {z::alpha, "30"}},
         "Es müssen genau drei Größen vorgegeben werden", {}},
        {"two quantities", {{z::a, "3"}, {z::b, "4"}}, "Es müssen genau drei Größen vorgegeben werden", {}},
        {"three angles summing to 180", {{z::alpha, "50"}, {z::beta, "60"}, {z::gamma, "70"}},
         "Es gibt unendlich viele Lösungen", {}},
        {"three angles not summing to 180", {{z::alpha, "50"}, {z::beta, "60"}, {z::gamma, "80"}},
         "Da die Winkelsumme nicht 180° beträgt, gibt es keine Lösung", {}},
        {"two angles of 180 and more", {{z::a, "3"}, {z::alpha, "100"}, {z::beta, "80"}},
         "Es existiert keine Lösung - siehe Lösungsweg",
         {"Die Summe der Winkel alpha und beta muss kleiner als 180° sein"}},
    };
    menue("Dreiecksgroessen");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        recorder.meldungen.clear();
        neuBerechnen(f.eingabe);
        // Comparing the whole vector also excludes a second message, such as one from a
        // computation that went on after the refusal.
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_THAT(spalte(ausgabe, 1), ElementsAreArray(std::vector<std::string>(19)));
        EXPECT_TRUE(ergebnisMemo->toPlainText().isEmpty());
        EXPECT_THAT(zeilenVon(wegMemo), ElementsAreArray(f.loesungsweg));
    }
}

TEST_F(PlanimetrieTest, LoeschenEmptiesEveryValueOfItsGrid)
{
    menue("Dreiecksgroessen");
    // Values in the first, a middle and the last row, so that emptying has to reach both ends of
    // the grid; row 18 is the perimeter.
    eintippen({{z::a, "3"}, {z::gamma, "90"}, {18, "12"}});
    klick("BitBtnDreiecksEingabenLoeschen");
    EXPECT_THAT(spalte(eingabe, 1), ElementsAreArray(std::vector<std::string>(19)));
    // The labels stand in the same grid one column to the left and must survive the emptying.
    EXPECT_THAT(spalte(eingabe, 0), ElementsAreArray(dreieckZeilen));
}

TEST_F(PlanimetrieTest, WorkedSolutionIsPrintedAndCopied)
{
    menue("Dreiecksgroessen");
    // A triangle without a solution fills the worked solution by "Berechne" alone, which gives a
    // known text to print and copy.
    eintippen({{z::a, "1"}, {z::b, "2"}, {z::c, "3"}});
    klick("BitBtnPlanimetrieBerechne");
    const std::vector<std::string> weg = zeilenVon(wegMemo);
    ASSERT_FALSE(weg.empty());

    klick("BitBtnMemoplanimetrieLoesungswegDrucken");
    // The printer dialogue comes before printing. The recorder counts the request and, as it
    // starts, answers that printing may go on.
    EXPECT_EQ(recorder.anzahlDruckerEinrichten, 1);
    ASSERT_EQ(recorder.gedruckteZeilen.size(), 1u);
    EXPECT_EQ(recorder.gedruckteZeilen[0], weg);

    // Now the dialogue is answered with a refusal. The number of print jobs must stay at 1, which
    // the first press produced.
    recorder.druckerEinrichtenAntwort = false;
    klick("BitBtnMemoplanimetrieLoesungswegDrucken");
    EXPECT_EQ(recorder.gedruckteZeilen.size(), 1u);

    klick("BitBtnMemoplanimetrieLoesungswegKopieren");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), wegMemo->toPlainText());
}

// The draw list's objects of one kind.
template <class T>
int anzahl(TListe& liste)
{
    int n = 0;
    // Walks the list with its own cursor, which is why the parameter is not const; a caller in the
    // middle of a walk would lose its place. The cast also counts objects of classes derived from
    // T.
    for (liste.reset(); !liste.endpos(); liste.advance())
        if (dynamic_cast<T*>(liste.getElem()))
            ++n;
    return n;
}

// "Berechne-Zeichne" computes and puts the triangle with the chosen
// circles on the drawing sheet, afresh at every press; after a refused
// input the sheet stays closed.
TEST_F(PlanimetrieTest, BerechneZeichnePutsTheTriangleOnTheDrawingSheet)
{
    ASSERT_NE(form2D(), nullptr);
    menue("Dreiecksgroessen");
    eintippen({{z::a, "3"}, {z::b, "4"}, {z::c, "5"}});
    finde<QCheckBox>("CheckBoxDreieckUmkreis")->setChecked(true);
    finde<QCheckBox>("CheckBoxDreieckInkreis")->setChecked(true);
    // The second press shows that the sheet is rebuilt: objects that were merely added would make
    // 6 instead of 3.
    for (int mal = 0; mal < 2; ++mal) {
        klick("BitBtnPlanimetrieZeichne");
        EXPECT_TRUE(recorder.meldungen.empty());
        EXPECT_EQ(ausgabe->cells(1, z::gamma), QStringLiteral("90"));
        EXPECT_TRUE(form2D()->isVisible());
        EXPECT_FALSE(form2D()->GroupBoxEingabegroessen->isVisible());
        // The triangle is one entry, a nested list, and the two ticked circles are one entry each.
        EXPECT_EQ(form2D()->r2Liste.count(), 3);
        EXPECT_EQ(anzahl<TListe>(form2D()->r2Liste), 1);
        EXPECT_EQ(anzahl<TKreisZeichnung>(form2D()->r2Liste), 2);
    }
    // Slot 0 holds the circumcircle. In a right triangle its diameter is the hypotenuse, so the
    // radius is 5/2.
    const TKreisR2 umkreis = form2D()->kreisFeldR2[0].kr;
    EXPECT_NEAR(static_cast<double>(umkreis.radius), 2.5, 1e-12);
    const QImage& bild = form2D()->bild().picture();
    // Converts a point of the drawing to its pixel and masks out the top byte, so that the opacity
    // does not take part in the colour comparison.
    const auto farbe = [&](long double x, long double y) {
        return bild.pixel(form2D()->ansicht().xKoordinateToXPixel(x), form2D()->ansicht().yKoordinateToYPixel(y)) & 0xFFFFFF;
    };
    // Adding the radius to the centre's y coordinate gives the highest point of the circle, a
    // place that surely lies on its line.
    EXPECT_EQ(farbe(umkreis.mittelpunkt.x, umkreis.mittelpunkt.y + 2.5L), qRgb(0x80, 0, 0) & 0xFFFFFFu);
    EXPECT_EQ(farbe(4, 1), qRgb(0, 0, 0xFF) & 0xFFFFFFu); // the base AB, blue
    // Closed by hand, so that the later check for a closed sheet concerns the refused input.
    form2D()->BitBtnSchliessenClick();

    finde<QCheckBox>("CheckBoxDreieckUmkreis")->setChecked(false);
    // Overwrites side c alone; a and b keep their valid values, so the message can name just the
    // third row.
    eintippen({{z::c, "x"}});
    klick("BitBtnPlanimetrieZeichne");
    EXPECT_EQ(recorder.meldungen, (std::vector<std::string>{"Ungültige Eingabe in der 3. Zeile (c)"}));
    EXPECT_FALSE(form2D()->isVisible());
    // Besides staying closed, the sheet must not keep the triangle of the earlier presses.
    EXPECT_TRUE(form2D()->r2Liste.empty());
}

// "Berechne-Zeichne" on a rhombus given as a parallelogram: the polygon,
// the incircle, both diagonals and both heights (every box is ticked at
// start; there is no circumcircle at 60°). The sheet is written to the
// temporary directory for looking at.
TEST_F(PlanimetrieTest, BerechneZeichnePutsTheQuadrilateralOnTheDrawingSheet)
{
    // Ensures that the window exists before the button is pressed, since its lists are read
    // directly afterwards.
    ASSERT_NE(form2D(), nullptr);
    menue("Vierecksgroessen");
    finde<QRadioButton>("RadioButtonParallelogramm")->click();
    auto* eingabe = finde<TStringGrid>("StringGridVierecksEingabe");
    // Rows 0 and 1 take the two sides and row 6 the angle; equal sides make the parallelogram a
    // rhombus.
    eingabe->setCells(1, 0, QStringLiteral("5"));
    eingabe->setCells(1, 1, QStringLiteral("5"));
    eingabe->setCells(1, 6, QStringLiteral("60"));
    klick("BitBtnPlanimetrieZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    // Row 9 is the angle between the diagonals, which is a right angle in a rhombus whatever its
    // own angles are.
    EXPECT_EQ(ausgabe->cells(1, 9), QStringLiteral("90"));
    ASSERT_TRUE(form2D()->isVisible());
    EXPECT_FALSE(form2D()->GroupBoxEingabegroessen->isVisible());
    EXPECT_EQ(anzahl<TListe>(form2D()->r2Liste), 1);
    EXPECT_EQ(anzahl<TKreisZeichnung>(form2D()->r2Liste), 1);
    // Two diagonals and two heights; the sides do not count here because they belong to the
    // polygon's nested list.
    EXPECT_EQ(anzahl<TStreckenZeichnung>(form2D()->r2Liste), 4);
    // Slot 1 holds the incircle. Its diameter is the height 5*sin(60°) = 4,330127, so the radius
    // is half of that.
    EXPECT_NEAR(static_cast<double>(form2D()->kreisFeldR2[1].kr.radius), 2.165063509461097, 1e-12);
    const QImage bild = form2D()->grab().toImage();
    // Closed before the picture is judged, so that a failed assertion does not leave the sheet
    // open for later tests.
    form2D()->BitBtnSchliessenClick();
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(QDir::temp().filePath(QStringLiteral("quadrivo_zeichenblatt_raute.png"))));
}

// "Berechne-Zeichne" on a kite (its incircle, no circumcircle since beta
// is not 90) and on a tangential trapezoid (both circles). The sheets and
// the tab with the trapezoid's notes are written to the temporary
// directory for looking at.
TEST_F(PlanimetrieTest, BerechneZeichnePutsKitesAndTrapezoidsOnTheDrawingSheet)
{
    ASSERT_NE(form2D(), nullptr);
    menue("Vierecksgroessen");
    auto* eingabe = finde<TStringGrid>("StringGridVierecksEingabe");
    // The trapezoid with sides 6, 4 and 2 has equal legs of 4, hence a circumcircle, and 6 + 2 =
    // 2*4, hence an incircle. The number of circles expected on the sheet is therefore 2, against
    // 1 for the kite.
    const struct {
        const char* art;
        std::vector<std::pair<int, const char*>> zellen;
        int kreise;
        const char* datei;
    } faelle[] = {
        {"RadioButtonDrachen", {{0, "3"}, {1, "4"}, {3, "4"}}, 1, "quadrivo_zeichenblatt_drachen.png"},
        {"RadioButtonTrapez", {{0, "6"}, {1, "4"}, {2, "2"}}, 2, "quadrivo_zeichenblatt_trapez.png"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.art);
        // The kind is chosen before the values, because the choice sets up the rows of the grid.
        finde<QRadioButton>(f.art)->click();
        for (const auto& [zeile, text] : f.zellen)
            eingabe->setCells(1, zeile, QString::fromUtf8(text));
        klick("BitBtnPlanimetrieZeichne");
        EXPECT_TRUE(recorder.meldungen.empty());
        ASSERT_TRUE(form2D()->isVisible());
        // One polygon per sheet: the second pass would find two if the kite had not been removed.
        EXPECT_EQ(anzahl<TListe>(form2D()->r2Liste), 1);
        EXPECT_EQ(anzahl<TKreisZeichnung>(form2D()->r2Liste), f.kreise);
        const QImage bild = form2D()->grab().toImage();
        form2D()->BitBtnSchliessenClick();
        ASSERT_FALSE(bild.isNull());
        EXPECT_TRUE(bild.save(QDir::temp().filePath(QString::fromUtf8(f.datei))));
    }
    // The memo belongs to the last pass, the trapezoid. Its height is sqrt(4^2 - 2^2) = 3,464102,
    // and half of it is the stated inradius.
    EXPECT_EQ(zeilenVon(ergebnisMemo),
              (std::vector<std::string>{"Das Trapez ist ein Tangentenviereck (a+c=2*b).",
                                        "Folglich existiert ein Inkreis mit dem Radius i=1,732051"}));
    klick("BitBtnPlanimetrieLoesungsweg");
    // The window is shown for the picture and hidden right after it, before the check, so the
    // following tests start with it closed.
    form().show();
    const QImage bild = form().grab().toImage();
    form().hide();
    EXPECT_TRUE(bild.save(QDir::temp().filePath(QStringLiteral("quadrivo_planimetrie_trapez.png"))));
}

// The drawing sheet with a triangle, its incircle and its circumcircle,
// for looking at (written to the temporary directory).
TEST_F(PlanimetrieTest, PictureOfTheSheetWithTheTriangleAndItsCircles)
{
    menue("Dreiecksgroessen");
    // Sides 4, 5 and 6 give an acute triangle, since 36 < 16 + 25; the centre of the circumcircle
    // lies inside and both circles surround or touch the triangle visibly.
    eintippen({{z::a, "4"}, {z::b, "5"}, {z::c, "6"}});
    finde<QCheckBox>("CheckBoxDreieckUmkreis")->setChecked(true);
    finde<QCheckBox>("CheckBoxDreieckInkreis")->setChecked(true);
    klick("BitBtnPlanimetrieZeichne");
    ASSERT_TRUE(form2D()->isVisible());
    const QImage bild = form2D()->grab().toImage();
    // The picture is a copy taken from the window, so the sheet can be closed before it is saved.
    form2D()->BitBtnSchliessenClick();
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(QDir::temp().filePath(QStringLiteral("quadrivo_zeichenblatt_dreieck.png"))));
}

// A picture of the tab after a computation, for looking at the layout
// (written to the temporary directory).
TEST_F(PlanimetrieTest, PictureOfTheTabAfterAComputation)
{
    menue("Dreiecksgroessen");
    // These values have two solutions, so the memo for the second triangle is filled in the
    // picture as well.
    eintippen({{z::a, "3"}, {z::b, "4"}, {z::alpha, "30"}});
    // "Lösungsweg" is pressed instead of "Berechne", because it also fills the worked solution and
    // so leaves no output area of the tab empty.
    klick("BitBtnPlanimetrieLoesungsweg");
    form().show();
    const QImage bild = form().grab().toImage();
    form().hide();
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.save(QDir::temp().filePath(QStringLiteral("quadrivo_planimetrie_tab.png"))));
}

}  // namespace test_PlanimetrieTest
