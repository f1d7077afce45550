// The plane-geometry tab in the running program: its menu in the main
// window, a task computed through the program's task holder and plane
// engine, the worked solution and the circle parts' pictures.

#include "programmMitDiensten.h"

#include "plane/ui/r2Tab.h"
#include "plane/ui/zweiDFormular.h"
#include "platform/services.h"
#include "platform/ui/stringgrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <string>
#include <tuple>
#include <vector>

namespace test_EbeneTest {

namespace {

using EbeneTest = ProgrammMitDienstenTest;

TEST_F(EbeneTest, ThalesCircleFromTheMenuWithItsWorkedSolution)
{
    QMenu* ebene = finde<QMenu>("MenueEbene");
    ASSERT_NE(ebene, nullptr);
    EXPECT_EQ(ebene->title(), QStringLiteral("Geometrie der Ebene"));
    finde<QAction>("Thaleskreis")->trigger();
    TR2Tab* tab = form().TabSheetR2;
    EXPECT_EQ(form().PageControl->currentWidget(), tab);
    EXPECT_EQ(finde<QLabel>("LabelR2Menue")->text(), QStringLiteral("Thaleskreis über einer Strecke P1P2"));

    TStringGrid* punkte = finde<TStringGrid>("StringGridR2Punkte");
    // The entries are column, row and text. Each row is a point with x in column 1 and y in column
    // 2, which gives P1 = (0, 0) and P2 = (4, 0).
    for (const auto& [c, r, t] : std::vector<std::tuple<int, int, const char*>>{
             {1, 1, "0"}, {2, 1, "0"}, {1, 2, "4"}, {2, 2, "0"}})
        punkte->setCells(c, r, QString::fromLatin1(t));
    // No separate compute click is made, so this button has to fill the result grids as well as
    // write the explanation. The centre is the midpoint of the segment: ((0 + 4) / 2, 0) = (2, 0).
    finde<QPushButton>("BitBtnR2Loesungsweg")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    TStringGrid* mitte = finde<TStringGrid>("StringGridR2ErgebnisMittelpunkte");
    EXPECT_EQ(mitte->cells(1, 1), QStringLiteral("2"));
    EXPECT_EQ(mitte->cells(2, 1), QStringLiteral("0"));
    const QString weg = finde<QTextEdit>("RichEditR2Loesungsweg")->toPlainText();
    EXPECT_TRUE(weg.contains(QStringLiteral("Erläuterung des Lösungsweges:")));
    // The heading alone would give a single line, so more than three lines means that steps follow
    // it.
    EXPECT_GT(weg.split(QLatin1Char('\n')).size(), 3);

    // Another task clears the results and the worked solution.
    finde<QAction>("MittelsenkrechteeinerStrecke")->trigger();
    EXPECT_TRUE(finde<QTextEdit>("RichEditR2Loesungsweg")->toPlainText().isEmpty());
    EXPECT_EQ(mitte->cells(1, 1), QString());
}

TEST_F(EbeneTest, CirclePartsShowTheirPicture)
{
    finde<QAction>("KreiszoneR2")->trigger();
    EXPECT_TRUE(recorder.meldungen.empty());
    QLabel* bild = finde<QLabel>("ImageEbeneKreisteile");
    // isHidden() reports whether the label itself was hidden. isVisible() would also depend on its
    // parents being shown.
    EXPECT_FALSE(bild->isHidden());
    EXPECT_FALSE(bild->pixmap().isNull());
    finde<QAction>("KreisbestimmungR2")->trigger();
    EXPECT_TRUE(bild->isHidden());
}

TEST_F(EbeneTest, DrawingTwoLinesShowsTheSheetWithTheirLegend)
{
    finde<QAction>("BerechnungVonZweiGeradenR2")->trigger();
    TR2Tab* tab = form().TabSheetR2;
    tab->gerade[0].koordinaten->click();
    tab->gerade[1].koordinaten->click();
    // The first two coefficients, 1 : 1 and 1 : -1, are not proportional, so the lines are not
    // parallel and meet in one point whatever the third value is. Unlike the point grid above,
    // this grid takes its values from column 0 on; row 0 is left alone.
    for (const auto& [grid, a, b, c] : std::vector<std::tuple<TStringGrid*, const char*, const char*, const char*>>{
             {tab->gerade[0].koordinatenGrid, "1", "1", "3"}, {tab->gerade[1].koordinatenGrid, "1", "-1", "1"}}) {
        grid->setCells(0, 1, QString::fromLatin1(a));
        grid->setCells(1, 1, QString::fromLatin1(b));
        grid->setCells(2, 1, QString::fromLatin1(c));
    }
    finde<QPushButton>("BitBtnR2Zeichne")->click();
    EXPECT_TRUE(recorder.meldungen.empty());
    ASSERT_NE(form2D(), nullptr);
    EXPECT_TRUE(form2D()->isVisible());
    // Only the start is compared, so further hints may follow the legend.
    EXPECT_TRUE(form2D()->EditHinweis->text().startsWith(QStringLiteral("1. Gerade (schwarz); 2. Gerade (grün)")));
    // A lower bound: the sheet may hold more than the two lines, and the exact number is left
    // open.
    EXPECT_GE(form2D()->r2Liste.count(), 3);
    // The sheet belongs to the program and not to this test, so it is closed again before the test
    // ends.
    form2D()->BitBtnSchliessenClick();
}

} // namespace

}  // namespace test_EbeneTest
