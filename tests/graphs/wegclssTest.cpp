// The path searches against independently computed references, their
// orders, ties and edge cases, the demonstration steps, and stopping.

#include "graphTestHilfe.h"
#include "suchReferenzen.h"

#include "../core/meldungAufStderr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_wegclssTest {

namespace {

// Takes a copy, so the caller's list keeps the order in which the paths were found. Only the found
// paths pass through here; the expected ones are compared as they stand, so the reference rows
// must already be sorted.
std::vector<std::string> sortiert(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

// Treats each character as one node, so it works only for graphs with one-letter names. After
// sorting, equal letters are neighbours and std::unique finds them: "ABCA" becomes "AABC" and
// fails, while "BCA" with knoten = 3 passes. It does not check that the letters belong to the
// graph.
bool jederKnotenEinmal(const std::string& weg, std::size_t knoten)
{
    std::string s = weg;
    std::sort(s.begin(), s.end());
    return s.size() == knoten && std::unique(s.begin(), s.end()) == s.end();
}

// Runs one search on a fresh graph built from the reference row.
struct TLauf {
    // Every search gets a graph of its own because TTestWege collects the reported paths in wege,
    // and those of an earlier search would mix with the new ones.
    explicit TLauf(const TSuchReferenz& r) : g(true) { bauen(g, r.aufbau); }
    TTestWege g;
    bool vorhanden = false;
};

TEST(WegClssTest, EnumeratingSearchesFindExactlyThePathsOfTheReference)
{
    using TSuche = std::function<void(TTestWege&, const TSuchReferenz&, bool&)>;
    struct Suche {
        const char* name;
        TSuche suche;
        // A pointer to member names the column of the reference row that this search must match.
        // The three path searches all point to the column wege, so different algorithms are held
        // to the same result.
        std::vector<std::string> TSuchReferenz::*erwartet;
    };
    const std::vector<Suche> suchen = {
        {"euler", [](TTestWege& g, const TSuchReferenz&, bool& v) { g.euler(knoten("A"), v); },
         &TSuchReferenz::euler},
        {"hamiltonOffen", [](TTestWege& g, const TSuchReferenz&, bool& v) { g.hamiltonOffen(knoten("A"), v); },
         &TSuchReferenz::hamiltonOffen},
        {"hamiltonGeschlossen",
         [](TTestWege& g, const TSuchReferenz&, bool& v) { g.hamiltonGeschlossen(knoten("A"), v); },
         &TSuchReferenz::hamiltonGeschlossen},
        {"wegeSuche",
         [](TTestWege& g, const TSuchReferenz& r, bool& v) { g.wegeSuche(knoten("A"), knoten(r.ziel), true, v); },
         &TSuchReferenz::wege},
        {"wegePerBinBaumSuche",
         [](TTestWege& g, const TSuchReferenz& r, bool& v) { g.wegePerBinBaumSuche(knoten("A"), knoten(r.ziel), v); },
         &TSuchReferenz::wege},
        {"wegePerNBaumSuche",
         [](TTestWege& g, const TSuchReferenz& r, bool& v) { g.wegePerNBaumSuche(knoten("A"), knoten(r.ziel), v); },
         &TSuchReferenz::wege},
    };
    for (const TSuchReferenz& r : referenzen)
        for (const Suche& s : suchen) {
            SCOPED_TRACE(std::string(r.name) + ", " + s.name);
            TLauf lauf(r);
            // A leftover entry put in before the search, so that the check for an empty bestListe
            // below shows that the search cleared the list, not merely that nobody filled it.
            lauf.g.bestListe->insertLast(knoten("X"));
            s.suche(lauf.g, r, lauf.vorhanden);
            // The dot binds tighter than .*, so this first reads s.erwartet and then applies it to
            // the row r.
            const std::vector<std::string>& erwartet = r.*s.erwartet;
            EXPECT_EQ(sortiert(lauf.g.wege), erwartet);
            // vorhanden must agree with the reference in both directions: true with at least one
            // path and false with none.
            EXPECT_EQ(lauf.vorhanden, !erwartet.empty());
            EXPECT_TRUE(lauf.g.bestListe->empty());
            EXPECT_EQ(lauf.g.aktListe, nullptr);
        }
}

TEST(WegClssTest, MinimalSearchesFindTheShortestLengthOfTheReference)
{
    // Several shortest paths can exist for one graph, so no fixed text is expected. A result must
    // instead have the right length and the right form, which passt decides.
    struct Suche {
        const char* name;
        std::function<void(TTestWege&, const TSuchReferenz&, bool&)> suche;
        double TSuchReferenz::*erwartet;
        // the path a result must be, given the graph's node count
        std::function<bool(const std::string&, std::size_t, const TSuchReferenz&)> passt;
    };
    const std::vector<Suche> suchen = {
        {"minHamiltonOffen", [](TTestWege& g, const TSuchReferenz&, bool& v) { g.minHamiltonOffen(v); },
         &TSuchReferenz::minHamiltonOffen,
         [](const std::string& w, std::size_t n, const TSuchReferenz&) { return jederKnotenEinmal(w, n); }},
        {"minHamiltonGeschlossen",
         [](TTestWege& g, const TSuchReferenz&, bool& v) { g.minHamiltonGeschlossen(knoten("A"), false, v); },
         &TSuchReferenz::minHamiltonGeschlossen,
         [](const std::string& w, std::size_t n, const TSuchReferenz&) {
             // The start stands at both ends, so the first letter is dropped before counting:
             // "ABCA" in a graph of three nodes leaves "BCA", each node once.
             return w.front() == 'A' && w.back() == 'A' && jederKnotenEinmal(w.substr(1), n);
         }},
        {"minWegSuche",
         [](TTestWege& g, const TSuchReferenz& r, bool& v) { g.minWegSuche(knoten("A"), knoten(r.ziel), v); },
         &TSuchReferenz::minWeg,
         [](const std::string& w, std::size_t, const TSuchReferenz& r) {
             // Passing the word's own size makes the length condition trivially true, which leaves
             // the test for repeated nodes: a shortest path need not visit the whole graph.
             return w.front() == 'A' && w.back() == *r.ziel && jederKnotenEinmal(w, w.size());
         }},
        {"minNEckeSuche(3)", [](TTestWege& g, const TSuchReferenz&, bool& v) { g.minNEckeSuche(3, v); },
         &TSuchReferenz::minDreieck,
         [](const std::string& w, std::size_t, const TSuchReferenz&) {
             // A closed triangle is written with its first corner repeated, such as "ABCA": four
             // letters for three corners.
             return w.size() == 4 && w.front() == w.back() && jederKnotenEinmal(w.substr(1), 3);
         }},
        {"minNEckeSuche(4)", [](TTestWege& g, const TSuchReferenz&, bool& v) { g.minNEckeSuche(4, v); },
         &TSuchReferenz::minViereck,
         [](const std::string& w, std::size_t, const TSuchReferenz&) {
             return w.size() == 5 && w.front() == w.back() && jederKnotenEinmal(w.substr(1), 4);
         }},
        {"minNEckSuche", [](TTestWege& g, const TSuchReferenz&, bool& v) { g.minNEckSuche(v); },
         &TSuchReferenz::minKreis,
         [](const std::string& w, std::size_t, const TSuchReferenz&) {
             // The number of corners is open here, but four letters are the minimum. That rules
             // out "ABA", which only runs along one edge and back.
             return w.size() >= 4 && w.front() == w.back() && jederKnotenEinmal(w.substr(1), w.size() - 1);
         }},
    };
    for (const TSuchReferenz& r : referenzen)
        for (const Suche& s : suchen) {
            SCOPED_TRACE(std::string(r.name) + ", " + s.name);
            TLauf lauf(r);
            s.suche(lauf.g, r, lauf.vorhanden);
            const double erwartet = r.*s.erwartet;
            // A negative length in the reference row means that the graph has no such path. The
            // search must then report nothing, and the checks below, which need a path, are
            // skipped.
            if (erwartet < 0) {
                EXPECT_FALSE(lauf.vorhanden);
                EXPECT_TRUE(lauf.g.wege.empty());
                continue;
            }
            EXPECT_TRUE(lauf.vorhanden);
            // An ASSERT, because front() on an empty list would be undefined behaviour.
            ASSERT_EQ(lauf.g.wege.size(), 1u);
            const std::string& weg = lauf.g.wege.front();
            EXPECT_TRUE(s.passt(weg, static_cast<std::size_t>(lauf.g.count()), r)) << weg;
            // The length is added up again from the graph's edges, independently of the bestLaenge
            // that the search kept. Both comparisons are exact, without a tolerance, so the
            // reference rows need lengths whose sums come out exactly.
            EXPECT_EQ(laenge(lauf.g, weg), erwartet) << weg;
            EXPECT_EQ(lauf.g.bestLaenge, erwartet);
            EXPECT_TRUE(lauf.g.bestListe->empty());
        }
}

TEST(WegClssTest, NGonsStandOncePerNodeSet)
{
    for (const TSuchReferenz& r : referenzen) {
        SCOPED_TRACE(r.name);
        for (auto [n, erwartet] : {std::pair{3, r.dreiecke}, std::pair{4, r.vierecke}}) {
            TLauf lauf(r);
            TListe polygone;
            // The corners arrive as open lists without the first one repeated, "ABC" rather than
            // "ABCA". That is why the check below asks for exactly n distinct letters.
            lauf.g.NEckeSuche(static_cast<std::uint8_t>(n), polygone);
            ASSERT_EQ(polygone.count(), erwartet) << n;
            for (int i = 0; i < polygone.count(); ++i) {
                const std::string ecken = pfadText(*static_cast<TListe*>(polygone.getElemN(i)));
                EXPECT_TRUE(jederKnotenEinmal(ecken, static_cast<std::size_t>(n))) << ecken;
            }
        }
    }
    // In K4 the quadrilaterals ABCD, ABDC and ACBD share one node set.
    TTestWege k4(true);
    bauen(k4, "A-B A-C A-D B-C B-D C-D");
    TListe polygone;
    k4.NEckeSuche(3, polygone);
    // The second call adds to the same list, so the quadrilateral stands behind the triangles
    // found before it.
    k4.NEckeSuche(4, polygone);
    std::vector<std::string> texte;
    for (int i = 0; i < polygone.count(); ++i)
        texte.push_back(pfadText(*static_cast<TListe*>(polygone.getElemN(i))));
    // Four nodes give four sets of three but only one set of four. Of the three quadrilaterals on
    // that set only the first one met, ABCD, is kept.
    EXPECT_EQ(texte, (std::vector<std::string>{"ABC", "ABD", "ACD", "BCD", "ABCD"}));
}

TEST(WegClssTest, PathsComeInAdjacencyOrderAndTheNTreeReversesIt)
{
    // A's neighbours in order: B, D, E.
    const char* haus = "A-B:3 B-C:4 C-D:2 D-A:5 A-E:2 B-E:3";
    // Here the paths are compared unsorted, so their order is part of what is tested.
    struct Fall {
        const char* name;
        std::function<void(TTestWege&, bool&)> suche;
        std::vector<std::string> wege;
    };
    // From A the searches try B, D and E in turn, giving ABC, ADC and AEBC; the n-tree delivers
    // the same three backwards. A and B are the nodes of odd degree, so an Euler trail over all
    // six edges can only run between them. Hence the trails from A end in B, and from C there is
    // none.
    const std::vector<Fall> faelle = {
        {"wegeSuche", [](TTestWege& g, bool& v) { g.wegeSuche(knoten("A"), knoten("C"), true, v); },
         {"ABC", "ADC", "AEBC"}},
        {"wegePerBinBaumSuche", [](TTestWege& g, bool& v) { g.wegePerBinBaumSuche(knoten("A"), knoten("C"), v); },
         {"ABC", "ADC", "AEBC"}},
        {"wegePerNBaumSuche", [](TTestWege& g, bool& v) { g.wegePerNBaumSuche(knoten("A"), knoten("C"), v); },
         {"AEBC", "ADC", "ABC"}},
        {"euler", [](TTestWege& g, bool& v) { g.euler(knoten("A"), v); },
         {"ABCDAEB", "ABEADCB", "ADCBAEB", "ADCBEAB", "AEBADCB", "AEBCDAB"}},
        {"euler von C", [](TTestWege& g, bool& v) { g.euler(knoten("C"), v); }, {}},
        {"ohne Ausgabe", [](TTestWege& g, bool& v) { g.wegeSuche(knoten("A"), knoten("C"), false, v); }, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestWege g(true);
        bauen(g, haus);
        bool vorhanden = false;
        f.suche(g, vorhanden);
        EXPECT_EQ(g.wege, f.wege);
    }
}

TEST(WegClssTest, SingleNodesAndTies)
{
    TTestWege einer(true);
    bauen(einer, "A");
    bool vorhanden = false;
    einer.hamiltonOffen(knoten("A"), vorhanden);
    EXPECT_TRUE(vorhanden);
    // vorhanden is still true from the open search, so the false expected next shows that the
    // search resets it. A single node counts as an open Hamilton path but not as a closed one.
    einer.hamiltonGeschlossen(knoten("A"), vorhanden);
    EXPECT_FALSE(vorhanden);
    EXPECT_EQ(einer.wege, std::vector<std::string>{"A"});

    // A direct edge and a detour of the same length: the one met first.
    struct Fall {
        const char* aufbau;
        const char* weg;
    };
    // Both graphs have the same edges and both routes have length 2; only the order of insertion
    // differs, and with it the neighbour tried first. A later path of equal length does not
    // replace the best one.
    for (const Fall& f : {Fall{"A-B:2 A-C:1 C-B:1", "AB"}, Fall{"A-C:1 C-B:1 A-B:2", "ACB"}}) {
        SCOPED_TRACE(f.aufbau);
        TTestWege g(true);
        bauen(g, f.aufbau);
        g.minWegSuche(knoten("A"), knoten("B"), vorhanden);
        EXPECT_EQ(g.wege, std::vector<std::string>{f.weg});
    }

    // The binary search tree records each tree path with its code.
    TTestWege g(true);
    bauen(g, "A-B B-C A-C");
    std::vector<std::string> codes;
    // The list alternates between nodes and codes, so the codes stand at the odd positions. They
    // are copied out during the output because baumWegListe is null again once the search has
    // ended.
    g.nachAusgabe = [&] {
        std::string text;
        for (int i = 1; i < g.baumWegListe->count(); i += 2)
            text += static_cast<TString*>(g.baumWegListe->getElemN(i))->getValue() + " ";
        codes.push_back(text);
    };
    g.wegePerBinBaumSuche(knoten("A"), knoten("C"), vorhanden);
    EXPECT_EQ(g.wege, (std::vector<std::string>{"ABC", "AC"}));
    // An l steps down to the first child and an r across to the next sibling. B is the first child
    // of A, giving "l", and C below B gives "ll". The C directly below A is B's sibling, hence
    // "lr". The leading blank belongs to the entry of the start node.
    EXPECT_EQ(codes, (std::vector<std::string>{" l ll ", " lr "}));
    EXPECT_EQ(g.baumWegListe, nullptr);
}

TEST(WegClssTest, DemonstrationShowsEveryStepForwardAndBack)
{
    struct Fall {
        const char* name;
        const char* aufbau;
        std::function<void(TTestWege&, bool&)> suche;
        // A sign and the edge for each step: + and * going forward, - and x going back. The
        // Hamilton searches write the way back with its ends swapped, +BC then -CB, while euler
        // keeps the direction, +BC then -BC.
        std::vector<std::string> schritte;
        std::vector<std::string> wege;
    };
    // In the round trip the second direction stops after *CB: ACBA uses the same edges as ABCA and
    // cannot be shorter, so its closing edge is not drawn. The tree searches show one step for the
    // whole tree. The number fits its nodes: A, B and C on the chain, and A, B, C and a second C
    // below B in the triangle.
    const std::vector<Fall> faelle = {
        {"hamiltonOffen", "A-B B-C", [](TTestWege& g, bool& v) { g.hamiltonOffen(knoten("A"), v); },
         {"+AB", "+BC", "-CB", "-BA"}, {"ABC"}},
        {"euler", "A-B B-C", [](TTestWege& g, bool& v) { g.euler(knoten("A"), v); },
         {"+AB", "+BC", "-BC", "-AB"}, {"#ABC"}},
        {"Handlungsreise", "A-B B-C C-A",
         [](TTestWege& g, bool& v) { g.minHamiltonGeschlossen(knoten("A"), true, v); },
         {"*AB", "*BC", "*CA", "xAC", "xCB", "xBA", "*AC", "*CB", "xBC", "xCA"}, {"ABCA"}},
        {"wegePerBinBaumSuche", "A-B B-C", [](TTestWege& g, bool& v) { g.wegePerBinBaumSuche(knoten("A"), knoten("C"), v); },
         {"Binärbaum 3"}, {"ABC"}},
        {"wegePerNBaumSuche", "A-B A-C B-C",
         [](TTestWege& g, bool& v) { g.wegePerNBaumSuche(knoten("A"), knoten("C"), v); }, {"n-Baum 4"},
         {"AC", "ABC"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TTestWege g(true);
        bauen(g, f.aufbau);
        g.demo = true;
        bool vorhanden = false;
        f.suche(g, vorhanden);
        EXPECT_EQ(g.schritte, f.schritte);
        EXPECT_EQ(g.wege, f.wege);
    }
}

TEST(WegClssTest, StopEndsASearch)
{
    // The weights matter only to the minimal searches; the enumerating ones use this graph for
    // having several paths to each goal, so that stopping after one makes a difference.
    const char* k4 = "A-B:1 A-C:4 A-D:3 B-C:2 B-D:5 C-D:1";
    // Stopped at the first result, the enumerating searches report no more.
    struct Fall {
        const char* name;
        std::function<void(TTestWege&, bool&)> suche;
    };
    const std::vector<Fall> aufzaehlend = {
        {"euler", [](TTestWege& g, bool& v) { g.euler(knoten("A"), v); }},
        {"hamiltonOffen", [](TTestWege& g, bool& v) { g.hamiltonOffen(knoten("A"), v); }},
        {"hamiltonGeschlossen", [](TTestWege& g, bool& v) { g.hamiltonGeschlossen(knoten("A"), v); }},
        {"wegeSuche", [](TTestWege& g, bool& v) { g.wegeSuche(knoten("A"), knoten("D"), true, v); }},
        {"wegePerBinBaumSuche", [](TTestWege& g, bool& v) { g.wegePerBinBaumSuche(knoten("A"), knoten("D"), v); }},
        {"wegePerNBaumSuche", [](TTestWege& g, bool& v) { g.wegePerNBaumSuche(knoten("A"), knoten("D"), v); }},
    };
    for (const Fall& f : aufzaehlend) {
        SCOPED_TRACE(f.name);
        TTestWege g(true);
        // All four nodes of K4 have odd degree, so it has no Euler trail; euler gets a triangle,
        // which has two from A. Comparing with a std::string compares the text rather than the
        // addresses of two literals.
        bauen(g, f.name == std::string("euler") ? "A-B B-C C-A" : k4);
        // Set from within the output of the first path, so the search has to notice the flag on
        // its way back and before it reports a second one.
        g.nachAusgabe = [&g] { g.stop = true; };
        bool vorhanden = false;
        f.suche(g, vorhanden);
        EXPECT_TRUE(vorhanden);
        EXPECT_EQ(g.wege.size(), 1u);
    }

    // A cancel button pressed while the search runs: the minimal searches
    // still report the best path found so far, except minWegSuche.
    // The stop comes with the event of the step after the first result.
    struct Minimal {
        const char* name;
        std::function<void(TTestWege&, bool&)> suche;
        // The number of processed events after which stop is set, followed by the number of paths
        // that must still be reported. For minWegSuche that is none, although vorhanden is true by
        // then.
        int ereignisse;
        std::size_t ausgaben;
    };
    const std::vector<Minimal> minimal = {
        {"minHamiltonOffen", [](TTestWege& g, bool& v) { g.minHamiltonOffen(v); }, 6, 1},
        {"minHamiltonGeschlossen", [](TTestWege& g, bool& v) { g.minHamiltonGeschlossen(knoten("A"), false, v); },
         6, 1},
        {"minWegSuche", [](TTestWege& g, bool& v) { g.minWegSuche(knoten("A"), knoten("D"), v); }, 5, 0},
    };
    for (const Minimal& f : minimal) {
        SCOPED_TRACE(f.name);
        TTestWege g(true);
        bauen(g, k4);
        // Holds a reference to g.stop and is declared after g, so it is destroyed first. The
        // installation in the next line has to stay a named object: a temporary would end at the
        // semicolon, before the search runs.
        TAbbruchNachEreignissen abbruch(g.stop, f.ereignisse);
        const TDiensteInstallation installiert(abbruch);
        bool vorhanden = false;
        f.suche(g, vorhanden);
        // Shows that the stop really came during the search; a search that finished earlier would
        // leave the flag false and test nothing.
        EXPECT_TRUE(g.stop);
        EXPECT_TRUE(vorhanden);
        EXPECT_EQ(g.wege.size(), f.ausgaben);
        // The upper limit shows that the search ended soon after the flag was set instead of
        // running through the remaining steps.
        EXPECT_LT(abbruch.anzahlNachrichtenVerarbeitet, 9);
    }
}

TEST(WegClssDeathTest, OperationsASubclassMustProvideEndTheProgram)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // Builds the base class itself, whose output operations are not overridden. The edge is given
    // its quality, so building does not call computeQuality; demo is set afterwards and decides
    // which operation a search reaches first.
    auto graph = [](bool demo) {
        auto g = std::make_unique<TWegeGraph>(true);
        g->insertSingleNode(knoten("A"));
        g->insertSingleNode(knoten("B"));
        g->insertEdge(knoten("A"), knoten("B"), new TReal(1));
        g->demo = demo;
        return g;
    };
    struct Fall {
        const char* name;
        std::function<void()> aufruf;
        const char* meldung;
    };
    // Each call is arranged so that the operation named is the first missing one it meets, since
    // the program ends there. The messages are regular expressions, hence the escaped dots.
    const std::vector<Fall> faelle = {
        {"computeQuality", [&] { graph(false)->insertEdge(knoten("B"), knoten("A")); },
         "Es wird fälschlicherweise TGraph\\.computeQuality aufgerufen"},
        {"drawEdge", [&] { graph(false)->write(); }, "Es wird fälschlicherweise TGraph\\.drawEdge aufgerufen"},
        {"drawEdge ohne Qualität", [&] { graph(false)->drawEdge(nullptr, nullptr); },
         "Es wird fälschlicherweise TGraph\\.drawEdge aufgerufen"},
        {"drawNode", [&] {
             // A graph without edges, so that write gets to drawNode; with an edge, as in the
             // cases above, it ends in drawEdge.
             TGraph g(true);
             g.insertSingleNode(knoten("A"));
             g.write();
         },
         "Es wird fälschlicherweise TGraph\\.drawNode aufgerufen"},
        {"wegAusgabe", [&] {
             bool v = false;
             graph(false)->hamiltonOffen(knoten("A"), v);
         },
         "TWegeGraph\\.wegAusgabe wurde nicht überschrieben - das Programm wird abgebrochen"},
        {"nummernAusgabe", [&] {
             // With a single node there is no edge to show, so even in demo mode the search passes
             // demoKanteAusgeben by and first fails when it reports its result.
             TWegeGraph g(true);
             g.insertSingleNode(knoten("A"));
             g.demo = true;
             bool v = false;
             g.euler(knoten("A"), v);
         },
         "TWegeGraph\\.nummernAusgabe wurde nicht überschrieben - das Programm wird abgebrochen"},
        {"demoKanteAusgeben", [&] {
             // The same search as in the case wegAusgabe, but with demo on: the step along A-B is
             // shown before there is a path to report, so the other operation fails first.
             bool v = false;
             graph(true)->hamiltonOffen(knoten("A"), v);
         },
         "TWegeGraph\\.demoKanteAusgeben wurde nicht überschrieben - das Programm wird abgebrochen"},
        {"demobinTreeAusgeben", [&] {
             bool v = false;
             graph(true)->wegePerBinBaumSuche(knoten("A"), knoten("B"), v);
         },
         "TWegeGraph\\.demobinTreeAusgeben wurde nicht überschrieben - das Programm wird abgebrochen"},
        {"demoNTreeAusgeben", [&] {
             bool v = false;
             graph(true)->wegePerNBaumSuche(knoten("A"), knoten("B"), v);
         },
         "TWegeGraph\\.demoNTreeAusgeben wurde nicht überschrieben - das Programm wird abgebrochen"},
        {"demoBinTreeListeAusgeben", [&] { graph(false)->demoBinTreeListeAusgeben(clBlack); },
         "TWegeGraph\\.demoBinTreeListeAusgeben wurde nicht überschrieben - das Programm wird abgebrochen"},
        {"demoKantenListeAusgeben", [&] {
             TSpannGraph g;
             g.insertSingleNode(knoten("A"));
             g.demo = true;
             // The result graph is a complete test class, which leaves g as the only object here
             // with an operation missing.
             TTestWege spb(true);
             bool v = false;
             g.minWegeSpannbaumDijkstra(wert("A").get(), nullptr, spb, v);
         },
         "Es wird fälschlicherweise TSpannGraph\\.demoKantenListeAusgeben aufgerufen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The call runs in a child process, so the end of the program does not end the test run.
        // EXPECT_EXIT matches only what the child writes to stderr, which is why the message is
        // redirected there. The exit code must be EXIT_FAILURE, so a crash by signal does not
        // pass.
        EXPECT_EXIT(mitMeldungAufStderr(f.aufruf), ::testing::ExitedWithCode(EXIT_FAILURE),
                    std::string("Meldung: ") + f.meldung);
    }
}

} // namespace

}  // namespace test_wegclssTest
