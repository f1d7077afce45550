// The spanning and shortest-path trees of random graphs, checked against a
// recording of what the list-scanning implementation gave (spannAufzeichnung.h):
// the trees with their adjacency order, lengths, paths and every
// demonstration step. The graphs are full of equal and nearly equal weights
// (1e-13 apart, which the qualities' comparison takes as equal), so the
// tie-breaking of every method is pinned down; some have parts, self-loops,
// edges without a quality, negative weights or weights beyond the bound.
//
// QUADRIVO_SPANN_AUFZEICHNEN=<file> writes the table anew instead of
// checking it.

#include "graphTestHilfe.h"
#include "spannAufzeichnung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_spannAufzeichnungTest {

namespace {

// splitmix64: the same numbers on every machine.
class TZufall {
public:
    explicit TZufall(std::uint64_t saat) : zustand(saat) {}
    // Advances the state by a fixed step and mixes a copy of it. The unsigned arithmetic wraps
    // around by definition, so overflow is harmless here.
    std::uint64_t weiter()
    {
        std::uint64_t z = (zustand += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must be positive. Each call uses up one number, so an added or dropped
    // call changes everything drawn after it.
    int bis(int n) { return static_cast<int>(weiter() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t zustand;
};

std::string zahlText(double d)
{
    // Hexadecimal notation keeps every bit, so weights that differ by only 1e-13 still give
    // different texts. The buffer is ample for a double in this form.
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%a", d);
    return puffer;
}

std::string qualitaetText(const TBase* q)
{
    long double w = 0;
    // Without a usable value the text is "-". Otherwise the class name goes in front, so that a
    // TInteger 2 and a TReal 2 stay distinct.
    if (!qualitaetsWert(q, w))
        return "-";
    return std::string(q->className()) + zahlText(static_cast<double>(w));
}

// The demonstration's edge lists with exact qualities.
class TAufzeichnungsGraph : public TTestSpann {
public:
    void demoKantenListeAusgeben(TListe& l) override
    {
        std::string text = "Liste";
        for (int i = 0; i < l.count(); ++i) {
            const auto* e = static_cast<const TGraphEdge*>(l.getElemN(i));
            // An edge whose first node is still null is written with "_" in that place.
            text += " " + (e->node1 == nullptr ? std::string("_") : nameVon(e->node1)) + "-" + nameVon(e->node2) +
                    "=" + qualitaetText(e->quality);
        }
        // Goes into the same list as the other demonstration steps, so the protocol also fixes the
        // order between them.
        schritte.push_back(text);
    }
};

// Adjacency lists with the qualities.
std::string graphText(TGraph& g)
{
    // Follows the stored order of nodes and entries without sorting, so a tree with the same edges
    // in another order gives another text.
    std::string text;
    for (int i = 0; i < g.count(); ++i) {
        const auto* k = static_cast<const TGraphNode*>(g.getElemN(i));
        text += nameVon(k->node) + ":";
        for (int j = 0; j < k->connected->count(); ++j) {
            const auto* e = static_cast<const TConnectedNode*>(k->connected->getElemN(j));
            text += nameVon(e->node) + "=" + qualitaetText(e->quality) + ",";
        }
        text += ";";
    }
    return text;
}

struct TFamilie {
    const char* name;
    int knoten;
    // The number of attempts; where loops are not allowed, a draw of two equal ends adds no edge.
    int kanten;
    // The number of graphs, built from the seeds 1 to saaten.
    int saaten;
    // The quality of the next edge (nullptr for none) and its weight for
    // the computed lengths.
    std::function<TBase*(TZufall&, double&)> gewicht;
    bool schleifen;
};

TBase* ganzzahlig(TZufall& z, int bis, double& w)
{
    // A whole number from 1 to bis, given both as the stored quality and, through w, as the
    // computed length.
    w = 1 + z.bis(bis);
    return new TReal(w);
}

const std::vector<TFamilie>& familien()
{
    // The recording is compared by position, so inserting, removing or reordering a family shifts
    // the entries after it and calls for a new recording.
    static const std::vector<TFamilie> f = {
        {"Gleichstand", 9, 18, 8, [](TZufall& z, double& w) { return ganzzahlig(z, 3, w); }, false},
        {"Klein", 5, 8, 6, [](TZufall& z, double& w) { return ganzzahlig(z, 2, w); }, false},
        {"Streuung", 40, 80, 3, [](TZufall& z, double& w) { return ganzzahlig(z, 1000, w); }, false},
        {"FastGleich", 30, 60, 4,
         [](TZufall& z, double& w) {
             w = (1 + z.bis(3)) * (1 + z.bis(4) * 1e-13);
             return new TReal(w);
         },
         false},
        {"Teile", 30, 20, 3, [](TZufall& z, double& w) { return ganzzahlig(z, 5, w); }, false},
        {"Gross", 150, 300, 1, [](TZufall& z, double& w) { return ganzzahlig(z, 20, w); }, false},
        {"Sonderfaelle", 12, 26, 6,
         [](TZufall& z, double& w) -> TBase* {
             // Four of the eight outcomes are special and the other four fall to default, so about
             // half of the edges are ordinary.
             switch (z.bis(8)) {
             case 0:
                 // The edge has no quality, but its computed length is still 1.
                 w = 1;
                 return nullptr;
             case 1:
                 w = -1;
                 return new TReal(w);
             case 2:
                 w = 3e9;
                 return new TReal(w);
             case 3:
                 w = 2;
                 return new TInteger(2);
             default:
                 return ganzzahlig(z, 3, w);
             }
         },
         true},
    };
    return f;
}

std::string name(int i)
{
    return "K" + std::to_string(i);
}

void bauenZufaellig(TAufzeichnungsGraph& g, const TFamilie& f, TZufall& z)
{
    std::vector<int> folge(static_cast<std::size_t>(f.knoten));
    for (int i = 0; i < f.knoten; ++i)
        folge[static_cast<std::size_t>(i)] = i;
    // Shuffles from the back, exchanging place i with one of 0 to i. std::shuffle may give a
    // different order with each standard library; this loop depends only on z.
    for (int i = f.knoten - 1; i > 0; --i)
        std::swap(folge[static_cast<std::size_t>(i)], folge[static_cast<std::size_t>(z.bis(i + 1))]);
    for (int i : folge)
        g.insertSingleNode(knoten(name(i)));
    for (int k = 0; k < f.kanten; ++k) {
        // Two statements fix which end is drawn first; as arguments of one call their order would
        // be open.
        const int a = z.bis(f.knoten);
        const int b = z.bis(f.knoten);
        // Comes before the weight is drawn, so a skipped edge uses up only two numbers. Moving it
        // would change the rest of the graph.
        if (a == b && !f.schleifen)
            continue;
        double w = 1;
        TBase* q = f.gewicht(z, w);
        // The key has a direction. When the same ordered pair is drawn again, the later weight
        // replaces the earlier one.
        g.gewichte[{name(a), name(b)}] = w;
        g.insertEdge(knoten(name(a)), knoten(name(b)), q);
    }
}

// One run of a method on a fresh tree graph; the protocol of all it gave.
std::string lauf(TAufzeichnungsGraph& g, bool demo, const std::function<void(TTestWege&)>& verfahren)
{
    g.demo = demo;
    // All runs on one graph share g, so steps and path of the previous run must go, or they would
    // turn up in this protocol.
    g.schritte.clear();
    g.bestListe->clear();
    TTestWege spb(true);
    spb.gewichte = g.gewichte;
    verfahren(spb);
    std::string text = graphText(spb) + "\nL" + zahlText(g.bestLaenge) + "\nW" + pfadText(*g.bestListe) + "\n";
    for (const std::string& s : g.schritte)
        text += s + "|";
    // The source graph is written as well, so a method that alters it is noticed.
    return text + "\n" + graphText(g);
}

std::uint64_t fnv(const std::string& s)
{
    // The bytes are taken as unsigned char, since a negative char would be sign-extended and spoil
    // the upper bits of the checksum.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : s)
        h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

// Every run on every graph: its name and protocol.
std::vector<std::pair<std::string, std::string>> alleLaeufe()
{
    // The seven families give 8 + 6 + 3 + 4 + 3 + 1 + 6 = 31 graphs; with eight runs each that
    // makes 248 entries.
    std::vector<std::pair<std::string, std::string>> laeufe;
    for (const TFamilie& f : familien())
        for (int saat = 1; saat <= f.saaten; ++saat) {
            // Seed 2 of Gleichstand gives 2 * 7919 + 9 = 15847. Families with equally many nodes,
            // such as FastGleich and Teile, start from the same numbers and so share their node
            // order.
            TZufall z(static_cast<std::uint64_t>(saat) * 7919 + static_cast<std::uint64_t>(f.knoten));
            TAufzeichnungsGraph g;
            bauenZufaellig(g, f, z);
            // Drawn after the graph is complete, so they do not influence it. Start and target may
            // be the same node.
            const auto start = wert(name(z.bis(f.knoten)));
            const auto ziel = wert(name(z.bis(f.knoten)));
            const std::string vorsilbe = std::string(f.name) + std::to_string(saat) + " ";
            bool vorhanden = false;
            auto dijkstra = [&](const TBase* zielWert, bool demo) {
                return lauf(g, demo, [&](TTestWege& spb) {
                           g.minWegeSpannbaumDijkstra(start.get(), zielWert, spb, vorhanden);
                       }) +
                       (vorhanden ? "+" : "-");
            };
            laeufe.emplace_back(vorsilbe + "Kruskal",
                                lauf(g, true, [&](TTestWege& spb) { g.minSpannbaumKruskal(spb); }));
            laeufe.emplace_back(vorsilbe + "Prim",
                                lauf(g, false, [&](TTestWege& spb) { g.minSpannbaumPrim(nullptr, spb); }));
            // The start node counts only in demonstration mode; the run before passes none and
            // begins at the first node.
            laeufe.emplace_back(vorsilbe + "PrimDemo",
                                lauf(g, true, [&](TTestWege& spb) { g.minSpannbaumPrim(start.get(), spb); }));
            laeufe.emplace_back(vorsilbe + "Tiefe", lauf(g, true, [&](TTestWege& spb) { g.spannBaum(spb); }));
            laeufe.emplace_back(vorsilbe + "Dijkstra", dijkstra(nullptr, false));
            laeufe.emplace_back(vorsilbe + "DijkstraDemo", dijkstra(nullptr, true));
            // With a target the search stops once that node is settled, so the tree can differ
            // from the one of the runs without a target.
            laeufe.emplace_back(vorsilbe + "DijkstraZiel", dijkstra(ziel.get(), false));
            laeufe.emplace_back(vorsilbe + "DijkstraZielDemo", dijkstra(ziel.get(), true));
        }
    return laeufe;
}

TEST(SpannAufzeichnungTest, TreesPathsAndStepsStayAsRecorded)
{
    const auto laeufe = alleLaeufe();
    if (const char* datei = std::getenv("QUADRIVO_SPANN_AUFZEICHNEN")) {
        std::ofstream aus(datei);
        for (const auto& [name, text] : laeufe) {
            char zeile[160];
            // Writes a row in the form of the table in spannAufzeichnung.h. The cast makes the
            // checksum match %llx on platforms where std::uint64_t is another type.
            std::snprintf(zeile, sizeof zeile, "    {\"%s\", 0x%016llxULL, %zu},\n", name.c_str(),
                          static_cast<unsigned long long>(fnv(text)), text.size());
            aus << zeile;
        }
        // Leaves the test here, so a recording run compares nothing and is reported as skipped.
        GTEST_SKIP() << "aufgezeichnet in " << datei;
    }
    // Must stop the test on a mismatch, because the loop indexes the table with the positions of
    // laeufe.
    ASSERT_EQ(laeufe.size(), std::size(spannAufzeichnung));
    for (std::size_t i = 0; i < laeufe.size(); ++i) {
        const auto& [name, text] = laeufe[i];
        SCOPED_TRACE(name);
        EXPECT_EQ(name, spannAufzeichnung[i].name);
        EXPECT_EQ(text.size(), spannAufzeichnung[i].laenge);
        // The table keeps only checksums, so a failure can show just the present protocol, and
        // only when it is shorter than 3000 characters.
        EXPECT_EQ(fnv(text), spannAufzeichnung[i].pruefsumme) << (text.size() < 3000 ? text : "");
    }
}

} // namespace

}  // namespace test_spannAufzeichnungTest
