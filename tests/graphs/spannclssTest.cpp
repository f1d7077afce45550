// Spanning and shortest-path trees against independently computed
// references, their ties, targets and demonstration steps, and whether a
// tree without a target reports that it spans the graph.

#include "graphTestHilfe.h"
#include "suchReferenzen.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test_spannclssTest {

namespace {

// The tree graph: measured with the weights of the graph it spans.
std::unique_ptr<TTestWege> baumFuer(const TTestSpann& g)
{
    auto spb = std::make_unique<TTestWege>(true);
    spb->gewichte = g.gewichte;
    return spb;
}

// The one path from A to ziel in the tree spb ("" for none).
std::string baumWeg(TTestWege& spb, const std::string& ziel)
{
    spb.wege.clear();
    bool vorhanden = false;
    spb.wegeSuche(knoten("A"), knoten(ziel), true, vorhanden);
    return spb.wege.size() == 1 ? spb.wege.front() : "";
}

TEST(SpannClssTest, MinimalSpanningTreesWeighWhatTheReferenceSays)
{
    for (const TSuchReferenz& r : referenzen) {
        SCOPED_TRACE(r.name);
        TTestSpann g;
        bauen(g, r.aufbau);

        // A forest has no cycle: areaCount 1.
        auto kruskal = baumFuer(g);
        g.minSpannbaumKruskal(*kruskal);
        EXPECT_EQ(g.bestLaenge, r.spannWald);
        EXPECT_EQ(kruskal->count(), g.count());
        EXPECT_EQ(kruskal->partCount(), g.partCount());
        EXPECT_EQ(kruskal->areaCount(), 1);

        auto prim = baumFuer(g);
        g.minSpannbaumPrim(nullptr, *prim);
        EXPECT_EQ(g.bestLaenge, r.spannTeilVonA);
        EXPECT_TRUE(prim->isTree());

        // The depth-first tree spans the part of the first node.
        auto dfs = baumFuer(g);
        g.spannBaum(*dfs);
        const std::unique_ptr<TListe> teil(g.breitenDurchlauf(wert("A").get()));
        EXPECT_EQ(g.bestLaenge, 0);
        EXPECT_EQ(dfs->count(), g.count());
        EXPECT_EQ(dfs->edgeCount(), teil->count() - 1);
        EXPECT_EQ(dfs->areaCount(), 1);
    }
}

TEST(SpannClssTest, ShortestPathTreesMeetTheReferenceDistances)
{
    using TVerfahren = void (TSpannGraph::*)(const TBase*, const TBase*, TWegeGraph&, bool&);
    const std::vector<std::pair<const char*, TVerfahren>> verfahren = {
        {"Dijkstra", &TSpannGraph::minWegeSpannbaumDijkstra},
        {"Floyd", &TSpannGraph::minWegeSpannbaumFloyd},
    };
    for (const TSuchReferenz& r : referenzen)
        for (const auto& [name, v] : verfahren) {
            SCOPED_TRACE(std::string(r.name) + ", " + name);
            TTestSpann g;
            bauen(g, r.aufbau);
            const bool zusammenhaengend = g.partCount() == 1;

            // Without a target: the whole tree, and whether it spans the graph.
            auto spb = baumFuer(g);
            bool vorhanden = !zusammenhaengend;
            (g.*v)(wert("A").get(), nullptr, *spb, vorhanden);
            EXPECT_EQ(vorhanden, zusammenhaengend);
            EXPECT_EQ(spb->count(), g.count());
            for (const auto& [ziel, abstand] : r.abstaende) {
                SCOPED_TRACE(ziel);
                const std::string weg = baumWeg(*spb, ziel);
                if (abstand < 0) {
                    EXPECT_EQ(weg, "");
                    continue;
                }
                EXPECT_EQ(laenge(*spb, weg), abstand) << weg;

                // With a target: the path and its length.
                auto zweiter = baumFuer(g);
                (g.*v)(wert("A").get(), wert(ziel).get(), *zweiter, vorhanden);
                EXPECT_TRUE(vorhanden);
                EXPECT_EQ(g.bestLaenge, abstand);
                const std::string gefunden = pfadText(*g.bestListe);
                EXPECT_EQ(gefunden.front(), 'A');
                EXPECT_EQ(gefunden.back(), ziel.front());
                EXPECT_EQ(laenge(*spb, gefunden), abstand) << gefunden;
            }
        }
}

TEST(SpannClssTest, UnreachableAndEqualTargetsAreNotFound)
{
    using TVerfahren = void (TSpannGraph::*)(const TBase*, const TBase*, TWegeGraph&, bool&);
    for (TVerfahren v : {&TSpannGraph::minWegeSpannbaumDijkstra, &TSpannGraph::minWegeSpannbaumFloyd})
        for (const char* ziel : {"D", "A", "X"}) {
            SCOPED_TRACE(ziel);
            TTestSpann g;
            bauen(g, "A-B:1 B-C:1 C-A:1 D-E:2");
            TTestWege spb(true);
            bool vorhanden = true;
            (g.*v)(wert("A").get(), wert(ziel).get(), spb, vorhanden);
            EXPECT_FALSE(vorhanden);
            EXPECT_EQ(g.bestLaenge, 0);
        }
    // A start that is no node gives nothing.
    TTestSpann g;
    bauen(g, "A-B:1");
    TTestWege spb(true);
    bool vorhanden = true;
    g.minWegeSpannbaumDijkstra(wert("X").get(), nullptr, spb, vorhanden);
    EXPECT_FALSE(vorhanden);
    g.minWegeSpannbaumFloyd(wert("X").get(), nullptr, spb, vorhanden);
    EXPECT_FALSE(vorhanden);
}

TEST(SpannClssTest, DijkstraUsesTheStoredQualitiesAndFloydRoundsComputedOnes)
{
    struct Fall {
        const char* name;
        const char* aufbau;
        double dijkstra;
        double floyd;
    };
    // Stored qualities A-B 10, B-C 10 while the computed lengths differ.
    const std::vector<Fall> faelle = {
        {"12,5 wird 12", "A-B:10 B-C:10 A-C:30", 20, 12},
        {"13,5 wird 14", "A-B:10 B-C:10 A-C:30", 20, 14},
        {"gespeicherter Umweg", "A-B:1 B-C:1 A-C:30", 2, 30},
    };
    const std::vector<std::map<std::pair<std::string, std::string>, double>> gerechnet = {
        {{{"A", "B"}, 2.5}, {{"B", "C"}, 10}, {{"A", "C"}, 13}},
        {{{"A", "B"}, 1.5}, {{"B", "C"}, 12}, {{"A", "C"}, 14}},
        {{{"A", "B"}, 20}, {{"B", "C"}, 20}, {{"A", "C"}, 30}},
    };
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        SCOPED_TRACE(faelle[i].name);
        TTestSpann g;
        bauen(g, faelle[i].aufbau);
        g.gewichte = gerechnet[i];
        TTestWege spb(true);
        bool vorhanden = false;
        g.minWegeSpannbaumDijkstra(wert("A").get(), wert("C").get(), spb, vorhanden);
        EXPECT_TRUE(vorhanden);
        EXPECT_EQ(g.bestLaenge, faelle[i].dijkstra);
        TTestWege spb2(true);
        g.minWegeSpannbaumFloyd(wert("A").get(), wert("C").get(), spb2, vorhanden);
        EXPECT_TRUE(vorhanden);
        EXPECT_EQ(g.bestLaenge, faelle[i].floyd);
    }
}

TEST(SpannClssTest, TiesTargetsAndStartNodes)
{
    // Kruskal on the triangle 3, 4, 5 keeps the edges 3 and 4.
    TTestSpann dreieck;
    bauen(dreieck, "A-B:3 B-C:4 A-C:5");
    TTestWege kruskal(true);
    dreieck.minSpannbaumKruskal(kruskal);
    EXPECT_EQ(dreieck.bestLaenge, 7);
    EXPECT_EQ(nachbarnText(kruskal), "A:B B:AC C:B");

    // Prim takes the lightest edge met last: the later node of the tree,
    // the later entry of its adjacency list.
    struct Fall {
        const char* aufbau;
        const char* knotenFolge;
    };
    for (const Fall& f : {Fall{"A-B:1 A-C:1", "ACB"}, Fall{"A-B:1 B-C:2 A-D:2", "ABCD"}}) {
        SCOPED_TRACE(f.aufbau);
        TTestSpann g;
        bauen(g, f.aufbau);
        TTestWege prim(true);
        g.minSpannbaumPrim(nullptr, prim);
        std::unique_ptr<TListe> knotenListe(prim.graphToNodeListe());
        EXPECT_EQ(pfadText(*knotenListe), f.knotenFolge);
    }

    // Prim starts at the first node unless demonstration mode is on.
    TTestSpann g;
    bauen(g, "A-B:1 B-C:2");
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo);
        g.demo = demo;
        TTestWege prim(true);
        g.minSpannbaumPrim(wert("C").get(), prim);
        EXPECT_EQ(nameVon(prim.getElemN(0) ? static_cast<TGraphNode*>(prim.getElemN(0))->node : nullptr),
                  demo ? "C" : "A");
        EXPECT_EQ(g.bestLaenge, 3);
    }
    EXPECT_EQ(g.schritte, (std::vector<std::string>{"+CB", "+BA"}));

    // Dijkstra with a target stops once it is settled: C, behind B, never
    // gets a predecessor, D keeps its first one.
    TTestSpann weg;
    bauen(weg, "A-B:1 B-C:1 A-D:5 D-E:1");
    TTestWege spb(true);
    bool vorhanden = false;
    weg.minWegeSpannbaumDijkstra(wert("A").get(), wert("B").get(), spb, vorhanden);
    EXPECT_TRUE(vorhanden);
    EXPECT_EQ(nachbarnText(spb), "A:BD B:A C: D:A E:");
    EXPECT_EQ(pfadText(*weg.bestListe), "AB");

    // A graph of two parts: Prim spans the part of its start.
    TTestSpann zwei;
    bauen(zwei, "A-B:1 C-D:1");
    TTestWege teil(true);
    zwei.minSpannbaumPrim(nullptr, teil);
    EXPECT_EQ(nachbarnText(teil), "A:B B:A");
}

TEST(SpannClssTest, DemonstrationShowsTheEdgeLists)
{
    struct Fall {
        const char* name;
        void (TSpannGraph::*verfahren)(const TBase*, const TBase*, TWegeGraph&, bool&);
        std::vector<std::string> schritte;
    };
    const std::vector<Fall> faelle = {
        {"Dijkstra", &TSpannGraph::minWegeSpannbaumDijkstra, {"Liste AB1 AC3", "-AC", "Liste AB1 BC2"}},
        {"Floyd", &TSpannGraph::minWegeSpannbaumFloyd, {"Liste AB1", "Liste AC3", "Liste AB1 BC1"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestSpann g;
        bauen(g, "A-B:1 B-C:1 A-C:3");
        g.demo = true;
        TTestWege spb(true);
        bool vorhanden = false;
        (g.*f.verfahren)(wert("A").get(), nullptr, spb, vorhanden);
        EXPECT_EQ(g.schritte, f.schritte);
        EXPECT_TRUE(vorhanden);
    }
}

TEST(SpannClssTest, StopEndsKruskalAfterTheEdgeBeingTested)
{
    TTestSpann g;
    bauen(g, "A-B:1 B-C:2 C-D:3 D-A:4");
    TAbbruchNachEreignissen abbruch(g.stop, 1);
    const TDiensteInstallation installiert(abbruch);
    TTestWege spb(true);
    g.minSpannbaumKruskal(spb);
    EXPECT_TRUE(g.stop);
    EXPECT_EQ(spb.edgeCount(), 1);
    EXPECT_EQ(g.bestLaenge, 1);
}

TEST(SpannClssTest, AnEntryForAValueThatIsNoNodeIsNoEdge)
{
    // A (damaged) adjacency list of A names X, which is no node.
    TTestSpann g;
    bauen(g, "A-B:2 B-C:3");
    static_cast<TGraphNode*>(g.getElemN(0))->connected->insertLast(new TConnectedNode(knoten("X"), new TReal(1)));
    g.reset();

    TTestWege kruskal(true);
    g.minSpannbaumKruskal(kruskal);
    EXPECT_EQ(g.bestLaenge, 5);
    EXPECT_EQ(nachbarnText(kruskal), "A:B B:AC C:B");

    TTestWege prim(true);
    g.minSpannbaumPrim(nullptr, prim);
    EXPECT_EQ(g.bestLaenge, 5);
    EXPECT_EQ(nachbarnText(prim), "A:B B:AC C:B");

    TTestWege dijkstra(true);
    bool vorhanden = false;
    g.minWegeSpannbaumDijkstra(wert("A").get(), wert("C").get(), dijkstra, vorhanden);
    EXPECT_TRUE(vorhanden);
    EXPECT_EQ(g.bestLaenge, 5);
    EXPECT_EQ(pfadText(*g.bestListe), "ABC");
    EXPECT_EQ(dijkstra.count(), 3);
}

// A graph changed between two runs, also in place (values and entries
// replaced behind the graph's back), is seen as it is now: every run gives
// what the same run gives on a fresh copy of the graph.
TEST(SpannClssTest, RepeatedRunsSeeTheGraphAsItIsNow)
{
    TTestSpann g;
    bauen(g, "A-B:1 B-C:1 C-D:1 A-D:5 D-E:1 E-F:2 B-F:7");
    auto knotenVon = [&](const std::string& name) {
        for (int i = 0; i < g.count(); ++i)
            if (auto* k = static_cast<TGraphNode*>(g.getElemN(i)); nameVon(k->node) == name)
                return k;
        return static_cast<TGraphNode*>(nullptr);
    };
    // Every entry for alt in every list now names neu.
    auto eintraegeUmbenennen = [&](const std::string& alt, const std::string& neu) {
        for (int i = 0; i < g.count(); ++i) {
            TListe& l = *static_cast<TGraphNode*>(g.getElemN(i))->connected;
            for (int j = 0; j < l.count(); ++j)
                if (auto* e = static_cast<TConnectedNode*>(l.getElemN(j)); nameVon(e->node) == alt) {
                    delete e->node;
                    e->node = knoten(neu);
                }
        }
    };
    auto wertErsetzen = [&](const std::string& alt, const std::string& neu) {
        TGraphNode* k = knotenVon(alt);
        delete k->node;
        k->node = knoten(neu);
    };
    // Kruskal's weight, Prim's weight, and Dijkstra's path and length from
    // A to the last node of the list.
    auto laeufe = [](TSpannGraph& graph) {
        std::string text;
        TTestWege kruskal(true);
        graph.minSpannbaumKruskal(kruskal);
        text += std::to_string(graph.bestLaenge) + " ";
        TTestWege prim(true);
        graph.minSpannbaumPrim(nullptr, prim);
        text += std::to_string(graph.bestLaenge) + " ";
        const std::unique_ptr<TBase> ziel(graph.getElemLast() == nullptr
                                              ? nullptr
                                              : static_cast<TGraphNode*>(graph.getElemLast())->node->copy());
        TTestWege dijkstra(true);
        bool vorhanden = false;
        graph.minWegeSpannbaumDijkstra(wert("A").get(), ziel.get(), dijkstra, vorhanden);
        text += vorhanden ? pfadText(*graph.bestListe) + " " + std::to_string(graph.bestLaenge) : "-";
        graph.reset();
        return text;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> aenderungen = {
        {"unchanged", [] {}},
        {"value C replaced, entries still name C", [&] { wertErsetzen("C", "G"); }},
        {"entries follow", [&] { eintraegeUmbenennen("C", "G"); }},
        {"values of A and E exchanged", [&] {
             wertErsetzen("A", "tmp");
             wertErsetzen("E", "A");
             wertErsetzen("tmp", "E");
         }},
        {"an edge removed and one added", [&] {
             g.deleteEdge(wert("B").get(), wert("G").get());
             g.insertEdge(knoten("A"), knoten("F"), new TReal(1));
         }},
        {"a node before all others", [&] {
             g.insertSingleNode(knoten("0"));
             g.insertEdge(knoten("0"), knoten("A"), new TReal(4));
         }},
        {"a node removed", [&] { g.deleteNode(wert("D").get()); }},
        {"two nodes of one value", [&] { wertErsetzen("F", "B"); }},
    };
    for (const auto& [name, aendern] : aenderungen) {
        SCOPED_TRACE(name);
        aendern();
        g.reset();
        const std::unique_ptr<TSpannGraph> frisch(g.copy());
        const std::string erwartet = laeufe(*frisch);
        EXPECT_EQ(laeufe(g), erwartet);
        EXPECT_EQ(laeufe(g), erwartet);
    }
}

} // namespace

}  // namespace test_spannclssTest
