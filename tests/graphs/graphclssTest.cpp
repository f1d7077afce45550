// The graph model: structure figures and traversals of small graphs,
// storing and removing nodes and edges, the sorted edge list, comparison,
// the stream form and the registration of the persistent classes.

#include "graphTestHilfe.h"

#include "graphs/fifoclss.h"
#include "graphs/graphclss.h"
#include "platform/valuestream.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_graphclssTest {

namespace {

// Registers the base, list and graph classes once, before the first test of the suite. Saving,
// loading and the class lookup work with class names such as "TGraphNode", so these tests need the
// registrations in place before they run.
class GraphClssTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registriereBasisKlassen();
        registriereListenKlassen();
        registriereGraphKlassen();
    }
};

// Takes ownership of l and frees it after the names are read, so a traversal result can be passed
// straight in. The list is dereferenced without a check, so l must not be null.
std::string listenText(TListe* l)
{
    const std::unique_ptr<TListe> weg(l);
    return pfadText(*l);
}

TEST_F(GraphClssTest, StructureFiguresAndTraversalsOfSmallGraphs)
{
    struct Fall {
        const char* name;
        bool gerichtet;
        const char* aufbau;
        int kanten;
        int teile;
        // In each row this equals edges - nodes + parts + 1, so the outer area counts too. The
        // square gives 4 - 4 + 1 + 1 = 2, K4 gives 6 - 4 + 1 + 1 = 4, and the empty graph still
        // has 1.
        int flaechen;
        bool baum;
        // The later of exactly two nodes with an odd number of entries. In A-B B-C C-D these are A
        // and D, so D is expected; the tree with four leaves has four odd nodes (B, C, D, E), so
        // none is. In a directed graph only a node's own entries count: A-B B-C gives A and B one
        // each, hence B.
        const char* zweiUngerade;  // "" for none
        bool nurGerade;
        // Both orders follow the adjacency lists. In the square A has the neighbours B and D, so
        // depth runs A, B, C, D while breadth takes B and D before C. Nodes that cannot be reached
        // from the start are left out: three parts give just "AB".
        const char* tiefe;         // traversals from the first node
        const char* breite;
    };
    const std::vector<Fall> faelle = {
        {"leer", false, "", 0, 0, 1, false, "", true, "", ""},
        {"ein Knoten", false, "A", 0, 1, 1, true, "", true, "A", "A"},
        {"Viereck", false, "A-B B-C C-D D-A", 4, 1, 2, false, "", true, "ABCD", "ABDC"},
        {"Weg", false, "A-B B-C C-D", 3, 1, 1, true, "D", false, "ABCD", "ABCD"},
        {"Baum mit vier Blättern", false, "A-B A-C B-D B-E", 4, 1, 1, true, "", false, "ABDEC", "ABCDE"},
        {"drei Teile", false, "A-B C-D E", 2, 3, 1, false, "", false, "AB", "AB"},
        {"K4", false, "A-B A-C A-D B-C B-D C-D", 6, 1, 4, false, "", false, "ABCD", "ABCD"},
        {"Dreieck mit Stiel", false, "A-B B-C C-A C-D", 4, 1, 2, false, "D", false, "ABCD", "ABCD"},
        {"gerichtet, vorwärts", true, "A-B B-C", 2, 1, 1, true, "B", false, "ABC", "ABC"},
        // The parts of a directed graph depend on the node order.
        {"gerichtet, rückwärts", true, "C B A A-B B-C", 2, 2, 2, false, "A", false, "C", "C"},
        {"gerichtet, Kreis", true, "A-B B-C C-A", 3, 1, 2, false, "", false, "ABC", "ABC"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The constructor's flag means undirected, the reverse of the table's column.
        TTestWege g(!f.gerichtet);
        bauen(g, f.aufbau);
        EXPECT_EQ(g.edgeCount(), f.kanten);
        EXPECT_EQ(g.partCount(), f.teile);
        EXPECT_EQ(g.areaCount(), f.flaechen);
        EXPECT_EQ(g.isTree(), f.baum);
        // nameVon turns a null result into "?", so an empty column is compared as "?".
        EXPECT_EQ(nameVon(g.zweimalUngeradeOrdnung()), *f.zweiUngerade ? f.zweiUngerade : "?");
        EXPECT_EQ(g.nurGeradeOrdnungen(), f.nurGerade);
        // The empty graph has no element 0 to start from, so its traversal columns are not used.
        if (g.count() > 0) {
            // A copy owned by the test serves as the start value, so it does not depend on the
            // graph's own node object.
            const std::unique_ptr<TBase> erster(static_cast<TGraphNode*>(g.getElemN(0))->node->copy());
            EXPECT_EQ(listenText(g.tiefenDurchlauf(erster.get())), f.tiefe);
            EXPECT_EQ(listenText(g.breitenDurchlauf(erster.get())), f.breite);
        }
    }
}

TEST_F(GraphClssTest, AnEmptyGraphHasNothingToComplete)
{
    TTestWege g(true);
    EXPECT_TRUE(g.isIsolated());
    EXPECT_EQ(g.maxListCount(), 0);
    g.complete();
    EXPECT_EQ(g.count(), 0);
    // The counter rises with every computeQuality call, so 0 shows that complete() asked for no
    // edge length at all.
    EXPECT_EQ(g.qualitaetsAufrufe, 0);
}

// Each row builds a graph, applies one operation and reads the node order
// with the adjacency lists ("A:BC" = A's neighbours B, then C).
TEST_F(GraphClssTest, StoringAndRemovingNodesAndEdges)
{
    struct Fall {
        const char* name;
        bool gerichtet;
        const char* aufbau;
        // Runs on the graph built from aufbau; the two columns after it describe the state it
        // leaves behind.
        std::function<void(TTestWege&)> schritt;
        const char* nachbarn;
        // An undirected edge is stored as two entries and counted once, while a directed graph
        // counts each entry. That is why the loop, a single entry "A:A", gives 0, and why A-B with
        // B-A gives 2 when directed.
        int kanten;
    };
    // Some results are easy to misjudge. Deleting B from the directed A-B B-C leaves A's entry for
    // B in place, and it still counts as an edge. Completing a directed graph adds entries only
    // towards nodes later in the list: A gets B and C, B gets C, C gets nothing. A node put on the
    // directed edge A-B points to both ends, and A loses its entry.
    const std::vector<Fall> faelle = {
        {"Kante zweimal, ungerichtet", false, "A-B",
         [](TTestWege& g) { g.insertEdge(knoten("A"), knoten("B")); }, "A:B B:A", 1},
        {"Kante zweimal, umgekehrt", false, "A-B",
         [](TTestWege& g) { g.insertEdge(knoten("B"), knoten("A"), new TReal(7)); }, "A:B B:A", 1},
        {"Hin und zurück, gerichtet", true, "A-B",
         [](TTestWege& g) { g.insertEdge(knoten("B"), knoten("A")); }, "A:B B:A", 2},
        {"gerichtete Kante gelöscht", true, "A-B B-A",
         [](TTestWege& g) { g.deleteEdge(wert("A").get(), wert("B").get()); }, "A: B:A", 1},
        // The neighbour value handed in is the one inside the entry removed.
        {"ungerichtete Kante gelöscht", false, "A-B B-C",
         [](TTestWege& g) { g.deleteEdge(wert("B").get(), g.findEdge(wert("B").get(), wert("A").get())->node); },
         "A: B:C C:B", 1},
        {"Kante zu einem fremden Wert", false, "A-B",
         [](TTestWege& g) { g.insertEdge(knoten("A"), knoten("X")); }, "A:B B:A", 1},
        {"Schlinge", false, "A", [](TTestWege& g) { g.insertEdge(knoten("A"), knoten("A")); }, "A:A", 0},
        {"Knoten doppelt", false, "A-B", [](TTestWege& g) { g.insertSingleNode(knoten("A")); }, "A:B B:A", 1},
        {"Knoten mit Kanten bleibt", false, "A-B", [](TTestWege& g) { g.deleteSingleNode(wert("A").get()); },
         "A:B B:A", 1},
        {"Knoten mit Kanten gelöscht", false, "A-B B-C A-C", [](TTestWege& g) { g.deleteNode(wert("A").get()); },
         "B:C C:B", 1},
        {"Knoten gelöscht mit eigenem Wert", false, "A-B B-C",
         [](TTestWege& g) { g.deleteNode(g.findNode(wert("B").get())); }, "A: C:", 0},
        {"gerichtet: Einträge anderer bleiben", true, "A-B B-C",
         [](TTestWege& g) { g.deleteNode(wert("B").get()); }, "A:B C:", 1},
        {"update ungerichtet: ans Ende", false, "A-B A-C B-C",
         [](TTestWege& g) { g.update(wert("A").get(), knoten("Z")); }, "B:CZ C:BZ Z:BC", 3},
        {"update gerichtet mit Qualität: an Ort und Stelle", true, "A-B B-A C-A",
         [](TTestWege& g) { g.update(wert("A").get(), knoten("Z"), true); }, "Z:B B:Z C:Z", 3},
        {"update fremder Wert", false, "A-B", [](TTestWege& g) { g.update(wert("X").get(), knoten("Z")); },
         "A:B B:A", 1},
        {"Knoten auf Kante", false, "A-B",
         [](TTestWege& g) { g.insertNodeOnEdge(knoten("M"), wert("A").get(), wert("B").get()); }, "A:M B:M M:AB",
         2},
        {"Knoten auf Kante, gerichtet", true, "A-B",
         [](TTestWege& g) { g.insertNodeOnEdge(knoten("M"), wert("A").get(), wert("B").get()); }, "A: B: M:AB", 2},
        {"vervollständigen, gerichtet", true, "A B C B-A", [](TTestWege& g) { g.complete(); },
         "A:BC B:AC C:", 4},
        {"isolieren", false, "A-B B-C", [](TTestWege& g) { g.isolate(); }, "A: B: C:", 0},
        {"Kantenliste einfügen", false, "A-B",
         [](TTestWege& g) {
             TListe l;
             // C is not yet a node. Unlike insertEdge with an unknown value, which changes
             // nothing, edgeListInsert adds the missing node at the end.
             l.insertLast(new TGraphEdge(knoten("B"), knoten("C"), nullptr, true));
             // This edge already exists, so it adds no second entry: B ends with A and C, and the
             // count is 2.
             l.insertLast(new TGraphEdge(knoten("A"), knoten("B"), nullptr, true));
             g.edgeListInsert(l);
         },
         "A:B B:AC C:B", 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestWege g(!f.gerichtet);
        bauen(g, f.aufbau);
        f.schritt(g);
        EXPECT_EQ(nachbarnText(g), f.nachbarn);
        EXPECT_EQ(g.edgeCount(), f.kanten);
    }
}

TEST_F(GraphClssTest, QualitiesFollowTheEdgesThroughUpdates)
{
    auto qualitaet = [](TTestWege& g, const char* a, const char* b) {
        // The start value -1 survives when there is no quality to read, so -1 stands for "no such
        // edge" in the checks below.
        long double q = -1;
        qualitaetsWert(g.getQuality(wert(a).get(), wert(b).get()), q);
        return static_cast<double>(q);
    };
    TTestWege g(true);
    bauen(g, "A-B:3 A-C:4");
    g.gewichte.clear();   // computed qualities are 1 from here on
    // One call on an undirected graph must change the entries at both ends, which the next two
    // checks read in either direction.
    g.updateQuality(wert("A").get(), wert("B").get(), new TReal(5));
    EXPECT_EQ(qualitaet(g, "A", "B"), 5);
    EXPECT_EQ(qualitaet(g, "B", "A"), 5);
    g.update(wert("A").get(), knoten("Z"), true);   // keeps the qualities
    EXPECT_EQ(qualitaet(g, "Z", "B"), 5);
    EXPECT_EQ(qualitaet(g, "C", "Z"), 4);
    // Without the third argument the qualities are computed anew. Neither the weight table nor the
    // points know "Y", so gewicht() falls back to 1 and the 5 is lost.
    g.update(wert("Z").get(), knoten("Y"));   // computes them
    EXPECT_EQ(qualitaet(g, "Y", "B"), 1);
    EXPECT_EQ(qualitaet(g, "X", "B"), -1);
}

TEST_F(GraphClssTest, SearchesLeaveTheCursorsOnWhatTheyFound)
{
    TTestWege g(true);
    bauen(g, "A-B:1 A-C:2 B-C:3");
    const auto a = wert("A");
    const auto b = wert("B");
    const auto c = wert("C");
    EXPECT_EQ(nameVon(g.findNode(b.get())), "B");
    // Positions count from 0, so B, the second node entered, is at 1.
    EXPECT_EQ(g.currentPos(), 1);
    EXPECT_EQ(nameVon(g.getNode()), "B");
    // Moves two cursors: the graph's to the node A, and that node's connected list to the entry
    // for C. The static helpers below read the entry from the list cursor and must return the very
    // same objects, not equal copies.
    TConnectedNode* e = g.findEdge(a.get(), c.get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(nameVon(g.getNode()), "A");
    EXPECT_EQ(TGraph::getNeighbour(*g.getConnectedList()), e->node);
    EXPECT_EQ(TGraph::getQualityOfNeighbour(*g.getConnectedList()), e->quality);
    // With a quality given, the edge is found only if its quality matches as well: A-C has 2, so 2
    // finds the same entry and 9 finds none.
    EXPECT_EQ(g.findEdge(a.get(), c.get(), new TReal(2)), e);
    EXPECT_EQ(g.findEdge(a.get(), c.get(), new TReal(9)), nullptr);
    const auto x = wert("X");
    EXPECT_EQ(g.findNode(x.get()), nullptr);
    // A failed search leaves the cursor past the last node, so code that reads the current node
    // after findNode has to check the result first.
    EXPECT_TRUE(g.endpos());
    EXPECT_EQ(g.findEdge(x.get(), a.get()), nullptr);
    EXPECT_EQ(g.findConnectedList(x.get()), nullptr);
    EXPECT_EQ(g.getQuality(x.get(), a.get()), nullptr);
    EXPECT_EQ(listenText(TGraph::connectedListToNodeList(*g.findConnectedList(c.get()))), "AB");
    EXPECT_EQ(listenText(g.graphToNodeListe()), "ABC");
    EXPECT_EQ(g.maxListCount(), 2);
}

TEST_F(GraphClssTest, SortedEdgeListPutsLaterEdgesFirstAmongEqualQualities)
{
    struct Fall {
        const char* aufbau;
        const char* kanten;
    };
    // Entries are taken node by node, and a new one goes in front of those of equal quality. In
    // the third row AB1 and AC1 give "AC1 AB1"; BA1 then meets AC1 first, not its twin, and is put
    // in front, and CA1 likewise meets BA1. In the second row BA1 meets AB1 first and is dropped.
    const std::vector<Fall> faelle = {
        {"A-B:3 B-C:4 A-C:5", "AB3 BC4 AC5"},
        {"A-B:1 B-C:1 A-C:2", "BC1 AB1 AC2"},
        // The twin is dropped only when it meets it as the first edge of its
        // quality.
        {"A-B:1 A-C:1", "CA1 BA1 AC1 AB1"},
        {"A-B:1 C-D:1", "CD1 AB1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aufbau);
        TTestWege g(true);
        bauen(g, f.aufbau);
        const std::unique_ptr<TListe> l(g.graphToSortEdgeList());
        EXPECT_EQ(kantenText(*l), f.kanten);
    }
    TTestWege ohne(true);
    ohne.insertSingleNode(knoten("A"));
    ohne.insertSingleNode(knoten("B"));
    ohne.insertSingleNode(knoten("C"));
    // An explicit null stores an edge with no quality, whereas leaving the argument out has the
    // graph compute one.
    ohne.insertEdge(knoten("A"), knoten("B"), nullptr);
    ohne.insertEdge(knoten("B"), knoten("C"), new TReal(2));
    // An edge without a quality is comparable with none: every edge walks
    // past it, and both copies of it stay.
    const std::unique_ptr<TListe> l(ohne.graphToSortEdgeList());
    EXPECT_EQ(kantenText(*l), "AB- BA- BC2");
}

// A result of 2 means not comparable, as opposed to 0 for equal and -1 for smaller.
TEST_F(GraphClssTest, EdgesCompareByEndsAndQuality)
{
    const TGraphEdge ab(knoten("A"), knoten("B"), new TReal(1), true);
    const TGraphEdge ba(knoten("B"), knoten("A"), new TReal(1), true);
    const TGraphEdge ba2(knoten("B"), knoten("A"), new TReal(2), true);
    const TGraphEdge baGerichtet(knoten("B"), knoten("A"), new TReal(1), false);
    const TGraphEdge abOhne(knoten("A"), knoten("B"), nullptr, true);
    const TGraphEdge baOhne(knoten("B"), knoten("A"), nullptr, true);
    const TGraphEdge abOhneGerichtet(knoten("A"), knoten("B"), nullptr, false);
    EXPECT_EQ(ab.compare(&ba), 0);
    // The ends agree once swapped, so the qualities decide: 1 is below 2.
    EXPECT_EQ(ab.compare(&ba2), -1);
    EXPECT_EQ(baGerichtet.compare(&ab), 2);
    EXPECT_EQ(abOhne.compare(&baOhne), 0);
    EXPECT_EQ(ab.compare(&baOhne), 2);
    // Ends, their order and the missing quality all agree here; the direction flag alone makes the
    // two edges incomparable.
    EXPECT_EQ(abOhneGerichtet.compare(&abOhne), 2);
    EXPECT_EQ(ab.compareQuality(&abOhne), 2);
    const std::unique_ptr<TGraphEdge> kopie(ab.copy());
    EXPECT_EQ(kopie->compare(&ab), 0);
    // The copy holds its own node values, so the pointers must differ although the edges compare
    // equal.
    EXPECT_NE(kopie->node1, ab.node1);
}

TEST_F(GraphClssTest, GraphsCompareByNodesAndEntriesInAnyOrder)
{
    TTestWege g(true);
    bauen(g, "A-B:1 B-C:2");
    TTestWege andersHerum(true);
    // Enters the nodes as C, B, A and the edges from their other ends, so neither the node list
    // nor the adjacency lists are in the same order as in g.
    bauen(andersHerum, "C-B:2 B-A:1");
    TTestWege andereQualitaet(true);
    bauen(andereQualitaet, "A-B:1 B-C:3");
    TTestWege mehr(true);
    bauen(mehr, "A-B:1 B-C:2 D");
    EXPECT_EQ(g.compare(&andersHerum), 0);
    EXPECT_EQ(g.compare(&andereQualitaet), 2);
    EXPECT_EQ(g.compare(&mehr), 2);
    TString kein("A");
    EXPECT_EQ(g.compare(&kein), 2);

    const std::unique_ptr<TWegeGraph> kopie(g.copy());
    EXPECT_EQ(kopie->compare(&g), 0);
    // copy() is called for its TWegeGraph result, but the object must keep the class of the
    // original, here the test subclass.
    EXPECT_NE(dynamic_cast<TTestWege*>(kopie.get()), nullptr);
    EXPECT_TRUE(kopie->ungerichtet);
    // Deleting in the copy must leave g untouched, which shows that nodes and entries are not
    // shared.
    kopie->deleteNode(wert("A").get());
    EXPECT_EQ(nachbarnText(g), "A:B B:AC C:B");

    TSpannGraph spann;
    EXPECT_STREQ(std::unique_ptr<TSpannGraph>(spann.copy())->className(), "TSpannGraph");
    TTsp tsp;
    tsp.wiederholung = 7;
    const std::unique_ptr<TTsp> tspKopie(tsp.copy());
    // The repeat count is not carried over by copy(): the copy has 100 although the original was
    // set to 7.
    EXPECT_EQ(tspKopie->wiederholung, 100);
}

TEST_F(GraphClssTest, WriteDrawsTheEdgesUnderTheNodes)
{
    TTestWege g(true);
    bauen(g, "A-B C");
    g.write();
    // Both entries of an undirected edge are drawn, hence AB and BA. All edges come before the
    // first node, so the nodes are painted over the line ends.
    EXPECT_EQ(g.schritte, (std::vector<std::string>{"Kante AB", "Kante BA", "Knoten A", "Knoten B", "Knoten C"}));
}

TEST_F(GraphClssTest, AGraphFileHoldsTheNodesWithTheirEntries)
{
    QTemporaryDir verzeichnis;
    const std::string datei = verzeichnis.filePath("graph.gph").toStdString();
    TTestWege g(true);
    bauen(g, "A-B:0.4 C");
    std::string fehler;
    ASSERT_TRUE(g.save(datei, fehler)) << fehler;

    // Reads the file piece by piece to pin down its layout: the node count, then for each node its
    // class name, its value with class name, the number of entries, and per entry the class name,
    // the neighbour value and the quality. Changing this order would make existing graph files
    // unreadable.
    TReader r = TReader::ausDatei(datei);
    EXPECT_EQ(r.readInteger(), 3);
    EXPECT_EQ(r.readString(), "TGraphNode");
    EXPECT_EQ(r.readString(), "TString");
    EXPECT_EQ(r.readString(), "A");
    EXPECT_EQ(r.readInteger(), 1);
    EXPECT_EQ(r.readString(), "TConnectedNode");
    EXPECT_EQ(r.readString(), "TString");
    EXPECT_EQ(r.readString(), "B");
    EXPECT_EQ(r.readString(), "TReal");
    // The expected number is the double 0.4 widened to long double. The literal 0.4L can be a
    // different number where long double is more precise.
    EXPECT_EQ(r.readFloat(), static_cast<long double>(0.4));

    TTestWege gelesen(true);
    ASSERT_TRUE(gelesen.load(datei, fehler)) << fehler;
    EXPECT_EQ(gelesen.compare(&g), 0);
    EXPECT_EQ(nachbarnText(gelesen), "A:B B:A C:");

    // An entry without a quality cannot be written; the file is not made.
    g.insertEdge(knoten("A"), knoten("C"), nullptr);
    const std::string zweite = verzeichnis.filePath("ohne.gph").toStdString();
    EXPECT_FALSE(g.save(zweite, fehler));
    EXPECT_FALSE(fehler.empty());
}

TEST_F(GraphClssTest, ANodeWithAForeignEntryIsRefusedAndNothingChanges)
{
    // Builds the stream by hand in the layout of a graph file: one node "A" with one entry, whose
    // class is registered but is the wrong one for an entry.
    TWriter w;
    w.writeInteger(1);
    w.writeString("TGraphNode");
    w.writeString("TString");
    w.writeString("A");
    w.writeInteger(1);
    w.writeString("TString");   // an entry that is not a TConnectedNode
    w.writeString("B");
    TTestWege g(true);
    // The graph starts with content, so the last check would notice nodes cleared or added before
    // the exception.
    bauen(g, "X-Y");
    TReader r(w.bytes());
    EXPECT_THROW(g.loadNodes(r), TStreamFehler);
    EXPECT_EQ(nachbarnText(g), "X:Y Y:X");
}

// Being registered and being loadable are separate: findeKlasse finds all five names, but
// klasseZumLaden refuses three of them with an exception.
TEST_F(GraphClssTest, TheFiveClassesAreRegisteredAndOnlyNodesAndEntriesLoadable)
{
    for (const char* name : {"TGraphNode", "TConnectedNode", "TGraph", "TFifo", "TNtree"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(findeKlasse(name), nullptr);
    }
    EXPECT_EQ(findeKlasse("TGraphEdge"), nullptr);
    EXPECT_NO_THROW(klasseZumLaden("TGraphNode"));
    EXPECT_NO_THROW(klasseZumLaden("TConnectedNode"));
    for (const char* name : {"TGraph", "TFifo", "TNtree"}) {
        SCOPED_TRACE(name);
        // The exception is caught by hand because its kind is checked too; ADD_FAILURE reports the
        // case where nothing is thrown.
        try {
            klasseZumLaden(name);
            ADD_FAILURE() << "geladen";
        } catch (const TStreamFehler& e) {
            EXPECT_EQ(e.art(), TStreamFehlerArt::klasseNichtLadbar);
        }
    }
}

TEST_F(GraphClssTest, ANewIndexChecksWhatThePreviousIndexFound)
{
    TGraph g(true);
    // The order is deliberately not alphabetical, so positions and names differ: D is at 0, B at
    // 1, A at 2 and C at 3.
    for (const char* name : {"D", "B", "A", "C"})
        g.insertSingleNode(knoten(name));
    g.insertEdge(knoten("A"), knoten("B"), new TReal(1));
    g.insertEdge(knoten("C"), knoten("D"), new TReal(1));
    // Exchanges a node's value directly, past the graph's own operations. The old value is freed
    // here, and the entries of other nodes keep the old name, which is how entries without a
    // matching node arise.
    auto wertErsetzen = [&](int i, const std::string& neu) {
        auto* k = static_cast<TGraphNode*>(g.getElemN(i));
        delete k->node;
        k->node = knoten(neu);
    };
    // The position of each value, and the neighbour positions of each node.
    auto lage = [&] {
        // Each call builds a new index on the same graph, so every check also shows whether
        // anything kept from the index before still fits the changed values.
        const TKnotenIndex index(g, true);
        std::string text = index.sauber() ? "sauber" : "nicht sauber";
        for (const char* name : {"A", "B", "C", "D", "E"})
            text += " " + std::to_string(index.position(wert(name).get()));
        for (int i = 0; i < index.anzahl(); ++i) {
            text += " |";
            for (const TKnotenIndex::TNachbar& nb : index.nachbarn(i))
                text += " " + std::to_string(nb.ziel);
        }
        return text;
    };
    // The first five numbers are the positions of A to E, with -1 for the absent E. Then come the
    // neighbours by node position: D points to 3 (C), B to 2 (A), A to 1 (B) and C to 0 (D).
    EXPECT_EQ(lage(), "sauber 2 1 3 0 -1 | 3 | 2 | 1 | 0");
    EXPECT_EQ(lage(), "sauber 2 1 3 0 -1 | 3 | 2 | 1 | 0");
    // In place: B becomes E, so A's entry for B names no node.
    wertErsetzen(1, "E");
    EXPECT_EQ(lage(), "nicht sauber 2 -1 3 0 1 | 3 | 2 | -1 | 0");
    // D becomes C: two nodes of one value; the first in the list is found.
    wertErsetzen(0, "C");
    // The nodes are now C, E, A, C. The entry for C in node 0 resolves to node 0 itself, and the
    // last node's entry for D finds nothing, so it gives -1.
    EXPECT_EQ(lage(), "nicht sauber 2 -1 0 -1 1 | 0 | 2 | -1 | -1");
    // Back to distinct values in the old order.
    wertErsetzen(0, "D");
    wertErsetzen(1, "B");
    EXPECT_EQ(lage(), "sauber 2 1 3 0 -1 | 3 | 2 | 1 | 0");
}

} // namespace

}  // namespace test_graphclssTest
