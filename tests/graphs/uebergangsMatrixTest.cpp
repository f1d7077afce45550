// The transition matrix of a transition graph: graph to grid, grid to
// graph with the refusals and the places of the states.

#include "zeichenGraphHilfe.h"

#include "core/eingabeZahl.h"
#include "graphs/uebergangsMatrix.h"

namespace test_uebergangsMatrixTest {

namespace {

class UebergangsMatrixTest : public ZeichenGraphTest {
protected:
    void SetUp() override
    {
        ZeichenGraphTest::SetUp();
        bild.setSize(840, 723);
        g.ungerichtet = false;
    }
    static TTextZeilen gitter(std::initializer_list<std::vector<std::string>> zeilen) { return TTextZeilen(zeilen); }
    TStochastikGraph g{bild, geo};
};

TEST_F(UebergangsMatrixTest, GraphGivesColumnsOfTransitions)
{
    const TKnotenDaten a{100, 100, "A"};
    const TKnotenDaten b{200, 300, "B"};
    knoten(g, a.x, a.y, a.name);
    knoten(g, b.x, b.y, b.name);
    kante(g, a, b, 1);
    kante(g, b, a, 0.5);
    kante(g, b, b, 0.5);
    // Column A reads (0; 1) downwards, column B (0,5; 0,5).
    EXPECT_EQ(graphToMatrix(g), gitter({{"", "A", "B"}, {"A", "0", "0,5"}, {"B", "1", "0,5"}}));
}

TEST_F(UebergangsMatrixTest, MatrixBuildsGraphOrIsRefused)
{
    struct Fall {
        const char* name;
        TTextZeilen zellen;
        bool ok;
        std::string meldung;
        int kanten;
    };
    const std::string spalte = "Die Matrix darf nur nicht negative Koeffizienten enthalten und die "
                               "Koeffizientensumme muss in jeder Spalte 1 sein oder die Spalte darf nur aus Nullen "
                               "bestehen";
    const Fall faelle[] = {
        {"Spaltensumme 0,9", gitter({{"", "A", "B"}, {"A", "0,5", "0"}, {"B", "0,4", "1"}}), false, spalte, 0},
        {"negativ", gitter({{"", "A", "B"}, {"A", "-0,5", "0"}, {"B", "1,5", "1"}}), false, spalte, 0},
        {"Nullspalte", gitter({{"", "A", "B"}, {"A", "0", "0"}, {"B", "0", "1"}}), true, "", 1},
        // a tiny entry is no zero: the column neither sums to 1 nor is zero
        {"10^(-17)", gitter({{"", "A", "B"}, {"A", "1E-17", "0"}, {"B", "0", "1"}}), false, spalte, 0},
        {"-10^(-17)", gitter({{"", "A", "B"}, {"A", "0", "0"}, {"B", "-1E-17", "1"}}), false, spalte, 0},
        {"Term", gitter({{"", "A", "B"}, {"A", "1/3", "0"}, {"B", "2/3", "1"}}), true, "", 3},
        {"Text", gitter({{"", "A", "B"}, {"A", "1", "0"}, {"B", "0", "x"}}), false,
         "Ungültige Eingabe im Feld(2;2) - 2. Zeile und 2. Spalte - der Matrix", 0},
        // decided on the typed values: 0,4 + 0,5999 lies within 0,0001 of 1
        // (their 80-bit sum does not), 1 + 10^(-20) is above 1 (its 80-bit
        // value is 1)
        {"Summe 0,9999", gitter({{"", "A", "B"}, {"A", "0,4", "0"}, {"B", "0,5999", "1"}}), true, "", 3},
        {"1+10^(-20)", gitter({{"", "A", "B"}, {"A", "1,00000000000000000001", "0"}, {"B", "0", "1"}}), false,
         spalte, 0},
        {"10^(-400)", gitter({{"", "A", "B"}, {"A", "1E-400", "0"}, {"B", "1", "1"}}), false,
         "Ungültige Eingabe im Feld(1;1) - 1. Zeile und 1. Spalte - der Matrix: " + std::string(zahlBereichMeldung),
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        g.clear();
        knoten(g, 400, 400, "alt");
        const TMatrixInGraph e = matrixToGraph(g, f.zellen);
        EXPECT_EQ(e.ok, f.ok);
        EXPECT_EQ(e.meldung, f.meldung);
        if (!f.ok) {
            // Refused: the graph is as it was.
            EXPECT_EQ(g.count(), 1);
            continue;
        }
        EXPECT_EQ(g.count(), 2);
        EXPECT_EQ(g.edgeCount(), f.kanten);
    }
    // The unreadable cell is named by row and column.
    const TMatrixInGraph e = matrixToGraph(g, faelle[6].zellen);
    EXPECT_EQ(e.zeile, 2);
    EXPECT_EQ(e.spalte, 2);
}

// Typed numbers keep all their digits from the grid to the graph and back.
TEST_F(UebergangsMatrixTest, TypedNumbersComeBackAsTyped)
{
    const TTextZeilen zellen =
        gitter({{"", "A", "B"}, {"A", "0,2469136099999999999999999", "0"}, {"B", "0,7530863900000000000000001", "1"}});
    ASSERT_TRUE(matrixToGraph(g, zellen).ok);
    EXPECT_EQ(graphToMatrix(g), zellen);
}

TEST_F(UebergangsMatrixTest, StatesStandInColumnsOfThreeAndEdgesFollowTheColumns)
{
    matrixToGraph(g, gitter({{"", "A", "B", "C", "D"},
                             {"A", "0", "0", "0", "1"},
                             {"B", "1", "0", "0", "0"},
                             {"C", "0", "1", "0", "0"},
                             {"D", "0", "0", "1", "0"}}));
    ASSERT_EQ(g.count(), 4);
    const TKnotenDaten soll[] = {{100, 100, "A"}, {200, 300, "B"}, {100, 500, "C"}, {300, 100, "D"}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(TEuklidGraph::daten(static_cast<TGraphNode*>(g.getElemN(i))->node), soll[i]);
    EXPECT_EQ(wert(g, soll[0], soll[1]), 1.0);  // column A: A -> B
    EXPECT_TRUE(std::isnan(wert(g, soll[1], soll[0])));
    EXPECT_EQ(zustandsPosition(12), (TZustandsPosition{700, 500}));
    // And back to the same grid.
    EXPECT_EQ(graphToMatrix(g)[1][4], "1");
}

} // namespace

}  // namespace test_uebergangsMatrixTest
