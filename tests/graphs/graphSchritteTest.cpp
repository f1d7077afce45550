// The editor's undo and redo lists: step sequences as a table, the limit
// of ten steps back, also after redo steps.

#include "zeichenGraphHilfe.h"

#include "graphs/graphSchritte.h"

namespace test_graphSchritteTest {

namespace {

class GraphSchritteTest : public ZeichenGraphTest {
protected:
    // A change: one more node; the node count tells the states apart.
    void aendern()
    {
        knoten(*g, 20 + 10 * g->count(), 50, "");
        schritte.speichern(*g, true);
    }
    void ausfuehren(char op)
    {
        switch (op) {
        case 'c':
            aendern();
            break;
        case 'u':
            if (auto z = schritte.rueck())
                g = std::move(z);
            break;
        case 'r':
            if (auto z = schritte.vor())
                g = std::move(z);
            break;
        default:
            FAIL() << op;
        }
    }
    std::unique_ptr<TStochastikGraph> g = std::make_unique<TStochastikGraph>(bild, geo);
    TGraphSchritte schritte;
};

TEST_F(GraphSchritteTest, SequencesOfChangesUndoAndRedo)
{
    struct Fall {
        bool startAufgezeichnet;  // as after the menu item (a tree's root recorded)
        const char* folge;
        int zurueck;
        int vor;
        int knoten;  // of the graph shown
    };
    const Fall faelle[] = {
        // After New the first change cannot be undone.
        {false, "c", 0, 0, 1},
        {false, "cc", 1, 0, 2},
        {false, "ccu", 0, 1, 1},
        {false, "ccuu", 0, 1, 1},
        // After the menu item the first change can be undone to the root.
        {true, "c", 1, 0, 1},
        {true, "cu", 0, 1, 0},
        {true, "cur", 1, 0, 1},
        // Undo, a new change, redo: the undone state comes back.
        {true, "ccucr", 3, 0, 2},
        {true, "ccuucrr", 3, 0, 2},
        {true, "r", 0, 0, 0},
        // Eleven changes keep ten steps back; the oldest states are gone.
        {false, "ccccccccccc", 10, 0, 11},
        {false, "cccccccccccc", 10, 0, 12},
        {false, "cccccccccccuuuuuuuuuuu", 0, 10, 1},
        // Redo steps after new changes never hold more than ten steps back.
        {false, "ccccccccccc" "uuuuu" "ccccc" "rrrrr", 10, 0, 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.folge);
        g = std::make_unique<TStochastikGraph>(bild, geo);
        schritte.leeren();
        if (f.startAufgezeichnet)
            schritte.speichern(*g, false);
        for (const char* c = f.folge; *c != 0; ++c)
            ausfuehren(*c);
        EXPECT_EQ(schritte.rueckAnzahl(), f.zurueck);
        EXPECT_EQ(schritte.vorAnzahl(), f.vor);
        EXPECT_EQ(g->count(), f.knoten);
    }
}

TEST_F(GraphSchritteTest, RestartKeepsOnlyTheGivenStateAndStatesAreCopies)
{
    aendern();
    aendern();
    schritte.rueck();
    schritte.speichern(*g, false);
    EXPECT_EQ(schritte.rueckAnzahl(), 0);
    EXPECT_EQ(schritte.vorAnzahl(), 0);
    // Changing the shown graph does not change a recorded state.
    aendern();
    knoten(*g, 300, 300, "X");
    auto zurueck = schritte.rueck();
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->count(), 2);
}

} // namespace

}  // namespace test_graphSchritteTest
