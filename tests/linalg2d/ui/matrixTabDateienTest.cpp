// The matrix files of the tab: saved and opened through the tab's file
// items, and damaged or crafted files refused with the grids unchanged.

#include "matrixTabFixture.h"

#include "platform/ui/spinedit.h"
#include "platform/valuestream.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>

namespace test_matrixTabDateienTest {

namespace {

using Texte = std::vector<std::vector<std::string>>;

// Replaces the tab's file dialog with a callback that hands back one path in a temporary folder,
// so saving and opening within a test meet in the same file and no dialog appears.
class MatrixTabDateienTest : public MatrixTabTest {
protected:
    void SetUp() override
    {
        MatrixTabTest::SetUp();
        ASSERT_TRUE(ordner.isValid());
        // The path is read from datei at each call, so a test can redirect the tab just by
        // assigning datei. The argument is true for saving and false for opening.
        tab.dateiWahl = [this](bool speichern) -> std::optional<std::string> {
            gewaehlt.push_back(speichern);
            return datei;
        };
    }
    // Replaces the file's content with exactly these bytes; binary mode prevents newline
    // translation. The stream closes on return, so the data is on disk before the tab opens it.
    void schreiben(const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream aus(datei, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Must stay declared before datei, whose initializer calls filePath on it; members are
    // initialized in declaration order.
    QTemporaryDir ordner;
    std::string datei = ordner.filePath(QStringLiteral("a.mtr")).toStdString();
    std::vector<bool> gewaehlt;
};

} // namespace

TEST_F(MatrixTabDateienTest, ProductTaskSavesBothMatricesAndOpensThemBack)
{
    tab.MultiplikationAB->trigger();
    // The inner dimension stays at 3, so A is 2 x 3 and B is 3 x 2. Unequal shapes would expose
    // swapped row and column counts.
    tab.SpinEditMatrix1Zeilen->setValue(2);
    tab.SpinEditMatrix2Spalten->setValue(2);
    eingeben(tab.StringGridMatrix1, {{"1", "2", "3"}, {"4", "5", "2/3"}});
    eingeben(tab.StringGridMatrix2, {{"7", "8"}, {"9", "0"}, {"1", "-2"}});
    tab.Matrixspeichern->trigger();
    EXPECT_EQ(gewaehlt, std::vector<bool>{true});
    EXPECT_TRUE(recorder.meldungen.empty());

    // Empties both grids and changes the row count, so the values and sizes checked below can only
    // come from the file.
    tab.BitBtnLoeschenMatrix1->click();
    tab.BitBtnLoeschenMatrix2->click();
    tab.SpinEditMatrix1Zeilen->setValue(4);
    tab.Matrixoeffnen->trigger();
    EXPECT_EQ(lesen(tab.StringGridMatrix1), (Texte{{"1", "2", "3"}, {"4", "5", "2/3"}}));
    EXPECT_EQ(lesen(tab.StringGridMatrix2), (Texte{{"7", "8"}, {"9", "0"}, {"1", "-2"}}));
    EXPECT_EQ(tab.SpinEditMatrix1Zeilen->value(), 2);
    EXPECT_EQ(tab.SpinEditMatrix1Spalten->value(), 3);
    EXPECT_EQ(tab.SpinEditMatrix2Spalten->value(), 2);
}

TEST_F(MatrixTabDateienTest, SecondMatrixIsSavedWheneverTheTaskUsesIt)
{
    // The power product uses B as well: it comes back.
    tab.MultiplikationPAPB->trigger();
    tab.SpinEditMatrix1Spalten->setValue(2);
    eingeben(tab.StringGridMatrix1, {{"1", "2"}, {"3", "4"}});
    eingeben(tab.StringGridMatrix2, {{"5", "6"}, {"7", "8"}});
    tab.Matrixspeichern->trigger();
    // Only B is cleared, because its return is what proves that the file held it.
    tab.BitBtnLoeschenMatrix2->click();
    tab.Matrixoeffnen->trigger();
    EXPECT_EQ(lesen(tab.StringGridMatrix2), (Texte{{"5", "6"}, {"7", "8"}}));

    // A single-matrix task writes A twice.
    tab.DeterminantevonA->trigger();
    tab.Matrixspeichern->trigger();
    tab.Matrixoeffnen->trigger();
    // The file was overwritten by the second save, so B's grid now shows A's values instead of 5
    // to 8.
    EXPECT_EQ(lesen(tab.StringGridMatrix2), (Texte{{"1", "2"}, {"3", "4"}}));

    // An invalid cell saves nothing and asks for no file.
    gewaehlt.clear();
    // Column and row count from 1 here, since index 0 holds the headers. The cell is checked
    // before the dialog is asked for, hence the empty gewaehlt below.
    tab.StringGridMatrix1->setCells(1, 1, QStringLiteral("a"));
    tab.Matrixspeichern->trigger();
    EXPECT_TRUE(gewaehlt.empty());
    EXPECT_EQ(recorder.meldungen.size(), 1u);
}

TEST_F(MatrixTabDateienTest, DamagedFilesLeaveTheGridsAsTheyWere)
{
    tab.MultiplikationAB->trigger();
    eingeben(tab.StringGridMatrix1, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}});
    eingeben(tab.StringGridMatrix2, {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}});
    const Texte a = lesen(tab.StringGridMatrix1);
    const Texte b = lesen(tab.StringGridMatrix2);

    TWriter gut;
    // A valid 2 x 2 pair, unlike the 3 x 3 grids in both size and values, so even a partly applied
    // load would show.
    matrizenSchreiben(gut, {{"1", "2"}, {"3", "4"}}, {{"5", "6"}, {"7", "8"}});
    std::vector<std::uint8_t> abgeschnitten = gut.bytes();
    // Only the end is missing, so reading starts normally and fails late; the grids must still be
    // untouched by then.
    abgeschnitten.resize(abgeschnitten.size() - 3);
    TWriter riesig;
    // The right header with two huge counts and no cells behind them: the expected message is
    // about the counts, not about unreadable data.
    riesig.writeString("Neues Format");
    riesig.writeInteger(100000);
    riesig.writeInteger(100000);
    TWriter term;
    term.writeString("x^2");
    // A cell whose text holds an escape sequence.
    TWriter steuerzeichen;
    // QQ is a placeholder of the final length. Overwriting its first character in place leaves the
    // rest of the stream, lengths included, as written.
    matrizenSchreiben(steuerzeichen, {{"1", "2"}, {"3", "QQ"}}, {{"5", "6"}, {"7", "8"}});
    std::vector<std::uint8_t> mitEscape = steuerzeichen.bytes();
    const std::vector<std::uint8_t> marke{0x06, 0x02, 'Q', 'Q'};
    const auto stelle = std::search(mitEscape.begin(), mitEscape.end(), marke.begin(), marke.end());
    // Stops the test if the marker is absent, since the next line writes through the iterator.
    ASSERT_NE(stelle, mitEscape.end());
    *(stelle + 2) = 0x1B;

    struct Fall {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::string meldung;
    };
    const std::vector<Fall> faelle{
        {"truncated", abgeschnitten, "Die Datei konnte nicht gelesen werden"},
        {"escape in a cell", mitEscape, "Die Datei konnte nicht gelesen werden"},
        {"huge counts", riesig.bytes(), "Die Datei enthält eine ungültige Zeilen- oder Spaltenanzahl"},
        {"a term file", term.bytes(), "Die Datei wurde nicht mit dieser Version erstellt"},
        {"empty", {}, "Die Datei wurde nicht mit dieser Version erstellt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Cleared per case, so the comparison below demands exactly one message, the expected one.
        recorder.meldungen.clear();
        schreiben(f.bytes);
        tab.Matrixoeffnen->trigger();
        EXPECT_EQ(recorder.meldungen, std::vector<std::string>{f.meldung});
        EXPECT_EQ(lesen(tab.StringGridMatrix1), a);
        EXPECT_EQ(lesen(tab.StringGridMatrix2), b);
        EXPECT_EQ(tab.SpinEditMatrix1Zeilen->value(), 3);
    }

    // A file that is not there.
    recorder.meldungen.clear();
    // Nothing was ever written under this name, so opening fails at the file itself.
    datei = ordner.filePath(QStringLiteral("fehlt.mtr")).toStdString();
    tab.Matrixoeffnen->trigger();
    EXPECT_EQ(recorder.meldungen.size(), 1u);
    EXPECT_EQ(lesen(tab.StringGridMatrix1), a);

    // Cancelling the dialog does nothing.
    tab.dateiWahl = [](bool) -> std::optional<std::string> { return std::nullopt; };
    recorder.meldungen.clear();
    tab.Matrixoeffnen->trigger();
    tab.Matrixspeichern->trigger();
    EXPECT_TRUE(recorder.meldungen.empty());
}

}  // namespace test_matrixTabDateienTest
