// The number grids of the statistics and stochastics tabs: a cell beyond
// the range of typed numbers, or with too many digits to compute exactly,
// is named with its row and column by every grid; ordinary data are read
// with their exact values.

#include "stochastics/gitterLesen.h"

#include "core/eingabeZahl.h"
#include "linalg2d/MatrixUnit.h"
#include "linalg2d/exakteMatrix.h"
#include "platform/services.h"
#include "stochastics/baumTafel.h"
#include "stochastics/baumUnit.h"
#include "stochastics/deskriptivUnit.h"
#include "stochastics/statistikUnit.h"
#include "tests/stochastics/zellenGitter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace test_gitterLesenTest {

namespace {

const std::string bereich = zahlBereichMeldung;
const std::string stellen = zahlStellenMeldung;
// A decimal whose exact value has too many digits to compute with.
const std::string lang = "0,4" + std::string(2999, '7');

class GitterLesenTest : public ::testing::Test {
protected:
    void SetUp() override { vorher = installiereDienste(&recorder); }
    void TearDown() override { installiereDienste(vorher); }

    TDiensteRecorder recorder;
    TDienste* vorher = nullptr;
};

// The data series and samples (x series with frequencies, xy series and
// the sign test's pairs, the two samples of the t-test and of Wilcoxon's
// test): a cell beyond the range or with too many digits is selected and
// named, with the grid where the tab has two; a text that is no number
// and a count that is none keep their messages.
TEST_F(GitterLesenTest, DataGridsNameTheRefusedCell)
{
    using TLeser = std::function<bool(TZellenGitter&)>;
    struct Gitter {
        const char* name;
        TLeser lesen;
        std::string zelle;     // the head of a message for cell (2; 1)
        std::string unlesbar;  // the message for "x" in cell (2; 1)
    };
    const auto matrix = [](TZellenGitter& g) {
        TMatrix m;
        const bool ok = gitterLesen(g, 0, m);
        EXPECT_EQ(ok, !m.empty());
        return ok;
    };
    const auto haeufigkeiten = [](int nummer) {
        return [nummer](TZellenGitter& g) {
            TMatrix m;
            long double n = 0;
            const bool ok = haeufigkeitenLesen(g, nummer, m, n);
            EXPECT_EQ(ok, !m.empty());
            return ok;
        };
    };
    const auto spalte = [](int nummer) {
        return [nummer](TZellenGitter& g) {
            TVektorRN v;
            return stichprobenSpalteLesen(g, nummer, v);
        };
    };
    const std::string feld = "Ungültige Eingabe im Feld(2;1) - 2. Zeile und 1. Spalte - der ";
    const Gitter gitter[] = {
        {"x-Datenreihe", haeufigkeiten(0), "Fehler in der 2. Zeile und 1. Spalte: ", feld + "Matrix"},
        {"xy-Datenreihe", matrix, "Fehler in der 2. Zeile und 1. Spalte: ", feld + "Matrix"},
        {"1. Stichprobe", haeufigkeiten(1), "Fehler in der 2. Zeile und 1. Spalte der 1. Matrix: ",
         feld + "1. Matrix"},
        {"2. Stichprobe", haeufigkeiten(2), "Fehler in der 2. Zeile und 1. Spalte der 2. Matrix: ",
         feld + "2. Matrix"},
        {"Wilcoxon 2", spalte(2), "Fehler in der 2. Zeile und 1. Spalte der 2. Matrix: ", feld + "2. Matrix"},
    };
    const std::pair<std::string, std::string> zellen[] = {
        {"1E5000", bereich}, {"1E-5000", bereich},    {"-1E5000", bereich}, {"10^(-4940)", bereich},
        {"1E-400", bereich}, {"2*10^5000", bereich}, {lang, stellen},
    };
    for (const Gitter& g : gitter) {
        SCOPED_TRACE(g.name);
        for (const auto& [text, grund] : zellen) {
            SCOPED_TRACE(text.substr(0, 12));
            recorder.meldungen.clear();
            TZellenGitter d({{"1", "2"}, {text, "1"}, {"5", "4"}});
            EXPECT_FALSE(g.lesen(d));
            EXPECT_EQ(d.gewaehlt, std::make_pair(1, 2));
            EXPECT_THAT(recorder.meldungen, testing::ElementsAre(g.zelle + grund));
        }
        recorder.meldungen.clear();
        TZellenGitter d({{"1", "2"}, {"x", "1"}, {"5", "4"}});
        EXPECT_FALSE(g.lesen(d));
        EXPECT_THAT(recorder.meldungen, testing::ElementsAre(g.unlesbar));
        // The second column of a pair or a frequency table.
        recorder.meldungen.clear();
        TZellenGitter zwei({{"1", "2"}, {"3", "1E5000"}});
        if (std::string(g.name) != "Wilcoxon 2") {
            EXPECT_FALSE(g.lesen(zwei));
            EXPECT_EQ(zwei.gewaehlt, std::make_pair(2, 2));
            ASSERT_EQ(recorder.meldungen.size(), 1u);
            EXPECT_EQ(recorder.meldungen[0], "Fehler in der 2. Zeile und 2. Spalte" +
                                                 g.zelle.substr(g.zelle.find(" Spalte") + 7) + bereich);
        } else {
            // Wilcoxon reads the first column only.
            EXPECT_TRUE(g.lesen(zwei));
            EXPECT_TRUE(recorder.meldungen.empty());
        }
    }
    // A frequency that is no count keeps the count check's message.
    TZellenGitter d({{"1", "2"}, {"3", "2,5"}});
    TMatrix m;
    long double n = 0;
    recorder.meldungen.clear();
    EXPECT_FALSE(haeufigkeitenLesen(d, 0, m, n));
    EXPECT_THAT(recorder.meldungen, testing::ElementsAre("Fehler in Zeile 2: Die Anzahl muss eine positive ganze Zahl sein"));
}

// Ordinary data are read as before, with their exact values: the x series
// with its total count, the pairs, and the sample column.
TEST_F(GitterLesenTest, OrdinaryDataKeepTheirExactValues)
{
    TZellenGitter d({{"0,1", "2"}, {"1E-300", "3"}, {"1/3", "1"}, {"sqrt(2)", "4"}});
    TMatrix m;
    long double n = 0;
    ASSERT_TRUE(haeufigkeitenLesen(d, 0, m, n));
    EXPECT_TRUE(recorder.meldungen.empty());
    EXPECT_EQ(n, 10);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(exakteMatrix::wert(m[0], 0), mpq_class(1, 10));
    EXPECT_EQ(exakteMatrix::wert(m[2], 0), mpq_class(1, 3));
    EXPECT_EQ(exakteMatrix::wert(m[3], 0), std::nullopt);
    EXPECT_EQ(exakteMatrix::wert(m[1], 1), mpq_class(3));

    // The same cells as the matrix tab's reader takes them.
    TMatrix alt;
    long double altN = 0;
    ASSERT_TRUE(TMatrixMethoden().tryStringGridToMatrix(d, 0, alt, altN));
    EXPECT_EQ(m, alt);
    EXPECT_EQ(n, altN);

    TVektorRN v;
    ASSERT_TRUE(stichprobenSpalteLesen(d, 1, v));
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], m[0][0]);
    EXPECT_EQ(exakteMatrix::wert(v, 0), mpq_class(1, 10));
    EXPECT_EQ(exakteMatrix::wert(v, 2), mpq_class(1, 3));
    EXPECT_EQ(exakteMatrix::wert(v, 3), std::nullopt);
    // A long decimal in a column the chi-square table computes rounded.
    TZellenGitter p({{"5", lang}});
    TMatrix q;
    EXPECT_TRUE(gitterLesen(p, 0, 1, q));
    EXPECT_TRUE(recorder.meldungen.empty());
}

// The grids read by their own checks name a cell beyond the range in the
// same way: the tree fields by name, the four- and six-field tables and
// Fisher's table, the two-event tree's rows, the random device and Bayes's
// shares by row and column. A value in the range outside the cell's
// interval keeps the cell's own message.
TEST_F(GitterLesenTest, OtherGridsNameTheCellBeyondTheRange)
{
    struct Gitter {
        const char* name;
        std::function<std::string(const std::string&)> meldung;
        std::string zelle;
        const char* daneben;
        std::string eigene;
    };
    const auto letzte = [this](bool ok) {
        return ok || recorder.meldungen.empty() ? std::string() : recorder.meldungen.back();
    };
    const Gitter gitter[] = {
        {"Baumfeld",
         [&](const std::string& t) {
             TZellenGitter g({{t, "0,5", "0,5"}});
             // The tree fields are row 1 from column 0.
             struct TZeile : TMatrixGitter {
                 TZellenGitter& d;
                 explicit TZeile(TZellenGitter& d) : d(d) {}
                 int rowCount() const override { return 2; }
                 int colCount() const override { return 3; }
                 std::string cells(int col, int) const override { return d.cells(col + 1, 1); }
                 void setCells(int col, int, const std::string& s) override { d.setCells(col + 1, 1, s); }
                 void zelleWaehlen(int, int) override {}
             } z(g);
             TVektorRN v;
             return letzte(TBaumTafel().tryStringGridToVektorRN(z, TBaumArt::zweiMalZwei, v));
         },
         "Fehler im Feld p(A): ", "1,5", "Im Feld p(A) steht keine Wahrscheinlichkeit, d.h. ein Wert von 0 bis 1"},
        {"Vierfeldertafel p",
         [&](const std::string& t) {
             TZellenGitter g({{"0,1", "0,2", ""}, {"0,3", t, ""}, {"", "", "1"}});
             TMatrix m;
             return letzte(TBaumTafel().tryStringGridToPMatrix(g, m));
         },
         "Fehler in der 2. Zeile und 2. Spalte der Vier- bzw. Sechsfeldertafel: ", "-0,5",
         "Das Feld in der 2. Zeile und 2. Spalte der Vier- bzw. Sechsfeldertafel muss einen Wert größer/gleich 0 und "
         "kleiner als 1 enthalten"},
        {"Vierfeldertafel Anzahlen (Fisher)",
         [&](const std::string& t) {
             TZellenGitter g({{"1", "2", ""}, {"3", t, ""}, {"", "", ""}});
             TMatrix m;
             return letzte(TBaumTafel().tryStringGridToZMatrix(g, m));
         },
         "Fehler in der 2. Zeile und 2. Spalte der Vierfeldertafel: ", "1,5",
         "Das Feld in der 2. Zeile und 2. Spalte der Vierfeldertafel muss eine nicht negative ganze Zahl enthalten."},
        {"Bedingte Wahrscheinlichkeiten",
         [](const std::string& t) {
             TBaumMethoden b;
             std::array<std::string, 16> zellen{};
             zellen[2] = t;
             return b.tryStringGridEingabeToGroessenArray(zellen);
         },
         "Fehler in der 3. Zeile und 1. Spalte: ", "1", "Eingegebene Werte müssen zwischen 0 und 1 liegen (Zeile 3)"},
        {"Zufallsgerät",
         [](const std::string& t) {
             return TDeskriptivMethoden::selbstDefinierteWahrscheinlichkeiten({"0,5", t, ""}).meldung;
         },
         "Fehler in der 2. Zeile und 1. Spalte: ", "1",
         "Der Ausfall 2 muss eine Wahrscheinlichkeit zwischen 0 und 1 haben"},
        {"Bayes",
         [](const std::string& t) {
             TStatistikMethoden st;
             return st.bayesDatenOk(10, 1, 1, {{"0,5", "0,1"}, {"0,5", t}});
         },
         "Fehler in der 2. Zeile und 2. Spalte: ", "1", "Im Feld(2;2) der Matrix muss eine Zahl zwischen 0 und 1 stehen"},
    };
    for (const Gitter& g : gitter) {
        SCOPED_TRACE(g.name);
        for (const char* jenseits : {"1E5000", "1E-5000", "-1E5000", "10^(-4940)", "1+1E-5000"}) {
            recorder.meldungen.clear();
            EXPECT_EQ(g.meldung(jenseits), g.zelle + bereich) << jenseits;
        }
        recorder.meldungen.clear();
        EXPECT_EQ(g.meldung(g.daneben), g.eigene);
    }
}

} // namespace

} // namespace test_gitterLesenTest
