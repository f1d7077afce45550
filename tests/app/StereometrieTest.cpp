// The stereometry tab driven as a user drives it through the main window:
// a menu item of "Stereometrie", a value typed into the input grid, the
// buttons, and what the tab and the 3D window then show.

#include "qtTestFenster.h"

#include "platform/services.h"
#include "platform/ui/stringgrid.h"
#include "stereometry/ui/stereometrieTab.h"
#include "view3d/ui/dreiDFormular.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace test_StereometrieTest {

using ::testing::ElementsAreArray;

namespace {

// Computes and draws a cube from the menu and checks the output grid, the 3D window's data and its
// pixels, and the copied and printed solution. A test first chooses the menu item, then types into
// the grid, then clicks, because the buttons work on the task that was chosen last. The recorder
// stands in for the program's services during a test and keeps messages and printed lines for the
// checks. The 3D window is reached through form3D() and is hidden after each test.
class StereometrieTest : public ProgrammTest {
protected:
    void SetUp() override
    {
        // The base class goes first, and then the recorder replaces the installed services. The
        // previous ones are kept for TearDown.
        ProgrammTest::SetUp();
        vorher = installiereDienste(&recorder);
    }
    void TearDown() override
    {
        // The window may not exist, since the menu test never asks for it.
        if (Form3D)
            Form3D->hide();
        // The recorder is a member and is destroyed with the fixture, so the previous services
        // must be back in place before that.
        installiereDienste(vorher);
        ProgrammTest::TearDown();
    }

    void menue(const char* eintrag) { finde<QAction>(eintrag)->trigger(); }
    void klick(const char* knopf) { finde<QPushButton>(knopf)->click(); }
    // Column 1 takes the values and zeile counts from 0. For the cube, row 0 is the edge and row 2
    // the space diagonal.
    void eintippen(int zeile, const char* text)
    {
        finde<TStringGrid>("StringGridStereometrieEingabe")->setCells(1, zeile, QString::fromUtf8(text));
    }

    // The share of the picture's pixels in the colour.
    static int pixelIn(const QImage& bild, QRgb farbe)
    {
        // Counts matching pixels as an absolute number. The mask drops the top byte, the alpha
        // value, so that only red, green and blue decide.
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if ((bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF))
                    ++n;
        return n;
    }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
};

} // namespace

TEST_F(StereometrieTest, MenuItemsInTheirOrder)
{
    std::vector<std::string> eintraege;
    // Separators become "-", so one comparison covers the texts, their order and their grouping.
    for (QAction* aktion : finde<QMenu>("menueStereometrie")->actions())
        eintraege.push_back(aktion->isSeparator() ? "-" : aktion->text().toStdString());
    EXPECT_THAT(eintraege, ElementsAreArray(std::vector<std::string>{
                               "Würfel", "Quader", "Gerades regelmäßiges Prisma", "Gerade regelmäßige Pyramide",
                               "Gerader regelmäßiger Pyramidenstumpf", "Gerade rechteckige Pyramide",
                               "Gerader rechteckiger Pyramidenstumpf", "Platonische Körper", "-",
                               "Gerader Zylinder", "Gerader Kegel", "Gerader Kegelstumpf", "-", "Kugel",
                               "Kugelsegment, -abschnitt", "Kugelsektor, -ausschnitt", "Kugelzone, -schicht", "-",
                               "Körper vektoriell - siehe Geometrie des Raumes"}));
}

// "Berechne-Zeichne" computes the cube and hands it to the 3D window, which
// draws it in lime on black; the solution can be copied.
TEST_F(StereometrieTest, CubeComputedDrawnAndCopied)
{
    menue("StWuerfel");
    EXPECT_EQ(form().PageControl->currentWidget(), form().TabSheetStereometrie);
    EXPECT_EQ(form().TabSheetStereometrie->berechnungStereometrie, TBerechnungStereometrie::berechneWuerfelGroessen);
    // Given the space diagonal r = sqrt(12), the edge is sqrt(12/3) = 2 and the volume 2^3 = 8.
    // The entry also shows that a cell accepts a term and not just a number.
    eintippen(2, "sqrt(12)");
    // Must be set before drawing, because the gray pixels counted below come from this diagonal.
    finde<QCheckBox>("CheckBoxWuerfelRaumDiagonale")->setChecked(true);
    klick("BitBtnStereometrieZeichne");
    EXPECT_TRUE(recorder.meldungen.empty());
    const TStringGrid* aus = finde<TStringGrid>("StringGridStereometrieAusgabe");
    EXPECT_EQ(aus->cells(1, 0), QStringLiteral("2"));
    EXPECT_EQ(aus->cells(1, 4), QStringLiteral("8"));

    TForm3D* fenster = form3D();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->isVisible());
    // The edge of 2 reappears in the x and y coordinates of this corner, so the window holds the
    // computed cube and not the sample.
    EXPECT_EQ(fenster->geometrie3D->rinne1.grundFlaeche[2], (TVektorR3{2, 2, -3}));
    EXPECT_EQ(slot(fenster->geometrie3D->farbStreckenR3Feld, 2).name2, "G");
    const QImage bild = fenster->bild().picture();
    // Lower bounds are enough to show that the lines were drawn, while an exact count would depend
    // on the size of the picture.
    EXPECT_GT(pixelIn(bild, qRgb(0, 255, 0)), 100);  // the cube's edges and vertices
    EXPECT_GT(pixelIn(bild, qRgb(192, 192, 192)), 10);  // the space diagonal

    // The worked solution has to be written first, since copying and printing take their text from
    // it.
    klick("BitBtnStereometrieLoesungsweg");
    klick("BitBtnMemoStereometriemetrieLoesungswegKopieren");
    const QString kopiert = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(kopiert.contains(QStringLiteral("Die Seite berechnet sich wie folgt: a=sqrt(r^2/3)=2")));
    klick("BitBtnMemoStereometriemetrieLoesungswegDrucken");
    // Exactly one print job is expected, and the test stops otherwise because its last line is
    // read next.
    ASSERT_EQ(recorder.gedruckteZeilen.size(), 1u);
    EXPECT_EQ(recorder.gedruckteZeilen[0].back(), "Das Volumen berechnet sich wie folgt: V=a^3=8");
}

// "Muster" draws the sample cube with the cube's legend, without input.
TEST_F(StereometrieTest, SampleWithLegend)
{
    menue("StWuerfel");
    // No value is typed before this click, so an empty message list shows that the sample does not
    // need any input.
    klick("BitBtnStereometrieMuster");
    EXPECT_TRUE(recorder.meldungen.empty());
    TForm3D* fenster = form3D();
    EXPECT_TRUE(fenster->isVisible());
    // isHidden looks at the group's own state and not at that of its parents.
    EXPECT_FALSE(fenster->GroupBoxLegende->isHidden());
    EXPECT_TRUE(fenster->RadioButtonOhneKoordinaten->isChecked());
    EXPECT_EQ(fenster->geometrie3D->rinne1.deckFlaeche[0], (TVektorR3{0, 0, 5}));
    EXPECT_EQ(fenster->programm().legende(), TLegende3D::wuerfel);
    EXPECT_GT(pixelIn(fenster->bild().picture(), qRgb(0, 255, 0)), 100);
}

// The tab with a computed cube and the 3D window with it, as pictures.
TEST_F(StereometrieTest, PicturesOfTheTabAndThe3DWindow)
{
    menue("StWuerfel");
    // Here the edge is given directly, so the picture shows a cube of the same size as the one
    // computed from its diagonal.
    eintippen(0, "2");
    finde<QCheckBox>("CheckBoxWuerfelDiagonale")->setChecked(true);
    finde<QCheckBox>("CheckBoxWuerfelRaumDiagonale")->setChecked(true);
    klick("BitBtnStereometrieZeichne");
    klick("BitBtnStereometrieLoesungsweg");
    // The main window is shown only for the grab. The 3D window was already opened by the drawing
    // button and stays open until TearDown.
    form().show();
    const QImage tab = form().grab().toImage();
    form().hide();
    ASSERT_FALSE(tab.isNull());
    EXPECT_TRUE(tab.save(QDir::temp().filePath(QStringLiteral("quadrivo_stereometrie_tab.png"))));
    const QImage fenster = form3D()->grab().toImage();
    ASSERT_FALSE(fenster.isNull());
    // Fixed names in the temporary directory mean that a new run overwrites the old pictures.
    EXPECT_TRUE(fenster.save(QDir::temp().filePath(QStringLiteral("quadrivo_stereometrie_3d.png"))));
}

}  // namespace test_StereometrieTest
