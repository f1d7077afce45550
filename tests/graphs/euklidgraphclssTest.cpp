// The drawn graph: the name generator and the name rule, where nodes may
// stand and what a click picks, the two-click edge insertion with its
// messages, arc picks of a transition graph, cutting crossing edges, the
// text form of a node, and the drawing checked by pixels.

#include "zeichenGraphHilfe.h"

#include "platform/random.h"
#include "platform/valuestream.h"

#include <cmath>

namespace test_euklidgraphclssTest {

namespace {

// The graph under test is built from bild and geo of the base fixture, so those have to exist
// before it. gtest constructs a new fixture for each TEST_F, so nodes, click counts and the last
// name given do not carry over from one test to the next.
class EuklidGraphTest : public ZeichenGraphTest {
protected:
    TEuklidGraph g{bild, geo};
};

TEST_F(EuklidGraphTest, NameSequenceAdvancesThroughLettersAndNumbers)
{
    // Each pair is set as the last name and advanced once. Plain letters come first, then a letter
    // with one digit, then a letter with two digits. The generator skips numbers ending the tens
    // at 10: Z9 is followed by A11 and A99 by B11. "@" is the character before "A", so it serves
    // as the state before the first name, and "Start" stays as it is.
    const std::vector<std::pair<std::string, std::string>> folge = {
        {"@", "A"},   {"A", "B"},     {"Y", "Z"},     {"Z", "A1"},    {"A1", "A2"},  {"A9", "B1"},
        {"Z9", "A11"}, {"A11", "A12"}, {"A19", "A20"}, {"A99", "B11"}, {"Start", "Start"}};
    for (const auto& [vor, nach] : folge) {
        g.knotenName = vor;
        g.naechsterKnotenName();
        EXPECT_EQ(g.knotenName, nach) << vor;
    }
    EXPECT_TRUE(dienste.meldungen.empty());
}

TEST_F(EuklidGraphTest, AfterZ99TheNodesAreRenamedAndTheNextNameIsFree)
{
    knoten(g, 100, 100, "Z97");
    knoten(g, 200, 100, "Z98");
    knoten(g, 300, 100, "Z99");
    // knotenName holds the last name given, and the generator goes on from it rather than from the
    // nodes in the list. It is set by hand here so that the next step finds the sequence used up.
    g.knotenName = "Z99";
    g.naechsterKnotenName();
    ASSERT_EQ(dienste.meldungen.size(), 1u);
    EXPECT_EQ(dienste.meldungen[0],
              "Die Knoten werden neu bezeichnet, weil der größte Knotenname (Z99) bereits vergeben ist");
    EXPECT_EQ(TEuklidGraph::daten(g.getElemN(0) ? static_cast<TGraphNode*>(g.getElemN(0))->node : nullptr).name,
              "A");
    // The renaming follows the order of the list: Z97, Z98 and Z99 become A, B and C. The name
    // asked for is therefore D, the one after the last name handed out.
    EXPECT_EQ(TEuklidGraph::daten(static_cast<TGraphNode*>(g.getElemN(2))->node).name, "C");
    // The node asking for the name gets one no node carries.
    EXPECT_EQ(g.knotenName, "D");
    EXPECT_FALSE(g.nameVorhanden(g.knotenName));
}

TEST_F(EuklidGraphTest, NameRuleAndNamingOrder)
{
    // A name is one letter from A to Z, alone or with a number from 1 to 99 without a leading
    // zero. A10 passes although the generator never reaches it from Z9. "Start" fails this rule,
    // yet an inserted node may carry it, as the insertion test shows.
    const std::vector<std::pair<std::string, bool>> namen = {
        {"A", true},  {"Q7", true},  {"Z99", true}, {"A10", true}, {"A20", true}, {"A0", false},
        {"AB", false}, {"a", false}, {"A123", false}, {"Start", false}, {"", false}, {"Ä", false}};
    for (const auto& [name, gut] : namen)
        EXPECT_EQ(TEuklidGraph::zulaessigerKnotenName(name), gut) << name;

    // The order is that of the generator, not of the alphabet: the shorter name comes first, then
    // the letter decides, then the number. Seen from B7, Z lies before it because it has no digit,
    // and A11 lies after it because it has two. ABCD is longer but not a name of the sequence, so
    // it does not count as later.
    g.knotenName = "B7";
    const std::vector<std::pair<std::string, bool>> nach = {
        {"Z", false}, {"B6", false}, {"B7", false}, {"B8", true}, {"C1", true}, {"A11", true}, {"ABCD", false}};
    for (const auto& [name, spaeter] : nach)
        EXPECT_EQ(g.nameNachKnotenName(name), spaeter) << name;
    g.knotenName = "A20";
    EXPECT_TRUE(g.nameNachKnotenName("A21"));
    EXPECT_FALSE(g.nameNachKnotenName("A19"));
}

TEST_F(EuklidGraphTest, BordersNeighboursAndInsertedNames)
{
    // The limits are sharp to one pixel: x = 10 is refused and 11 allowed at the left, y = 390 is
    // refused and 389 allowed at the bottom.
    EXPECT_FALSE(g.erlaubtePosition(10, 100, false));
    EXPECT_TRUE(g.erlaubtePosition(11, 100, false));
    EXPECT_FALSE(g.erlaubtePosition(100, 390, false));
    EXPECT_TRUE(g.erlaubtePosition(100, 389, false));
    EXPECT_FALSE(g.erlaubtePosition(589, 100, true) && g.erlaubtePosition(590, 100, true));

    bool ok = false;
    g.fuegeIsoliertenKnotenEin({10, 100, ""}, ok);
    EXPECT_FALSE(ok);
    // The name passed in is not kept: "X" ends up as A, the next generated name, and the node
    // passed with an empty name becomes B. Only "Start" in this test survives as given, and it
    // uses up no letter.
    g.fuegeIsoliertenKnotenEin({100, 100, "X"}, ok);
    EXPECT_TRUE(ok);
    g.fuegeIsoliertenKnotenEin({300, 100, "Start"}, ok);
    EXPECT_TRUE(ok);
    g.fuegeIsoliertenKnotenEin({100, 100, ""}, ok);
    EXPECT_FALSE(ok);
    // Nearness is judged per axis, not by distance. (103, 103) is about 4.24 away from (100, 100)
    // and is refused, while (104, 100) is only 4 away and is allowed, because one axis differs by
    // more than 3.
    g.fuegeIsoliertenKnotenEin({103, 103, ""}, ok);
    EXPECT_FALSE(ok);
    g.fuegeIsoliertenKnotenEin({104, 100, ""}, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(dienste.meldungen,
              (std::vector<std::string>{"Die Position ist zu nah am Rand oder Knoten liegen zu eng beieinander",
                                        "Der Knoten ist bereits vorhanden",
                                        "Die Position ist zu nah am Rand oder Knoten liegen zu eng beieinander"}));
    // Of the six calls three are refused, each with its own message, and a refused call leaves no
    // node behind. The names checked next also show that refusals use up no letter.
    ASSERT_EQ(g.count(), 3);
    EXPECT_EQ(TEuklidGraph::daten(static_cast<TGraphNode*>(g.getElemN(0))->node).name, "A");
    EXPECT_EQ(TEuklidGraph::daten(static_cast<TGraphNode*>(g.getElemN(1))->node).name, "Start");
    EXPECT_EQ(TEuklidGraph::daten(static_cast<TGraphNode*>(g.getElemN(2))->node).name, "B");
}

TEST_F(EuklidGraphTest, APickIsASquareOfSixPixels)
{
    knoten(g, 100, 100, "A");
    // Both axes may differ by up to 6. The corner (106, 106) is a hit although it is about 8.5
    // away, while (107, 100) misses at a distance of 7.
    const std::vector<std::pair<TKnotenDaten, bool>> klicks = {
        {{106, 106, ""}, true}, {{94, 94, ""}, true},   {{106, 94, ""}, true},
        {{107, 100, ""}, false}, {{100, 93, ""}, false}, {{100, 100, ""}, true}};
    for (const auto& [k, treffer] : klicks)
        EXPECT_EQ(g.knotenIdentifiziert(k, clSilver, false) != nullptr, treffer) << k.x << "/" << k.y;
    // The last argument decides whether a hit counts as a click. The loop above passed false and
    // hit the node several times, so the counter has to be 0 still.
    EXPECT_EQ(g.clickAnz, 0);
    g.knotenIdentifiziert({105, 105, ""}, clSilver, true);
    EXPECT_EQ(g.clickAnz, 1);
}

TEST_F(EuklidGraphTest, TwoClickEdgesWithTheirMessages)
{
    knoten(g, 100, 100, "A");
    knoten(g, 300, 100, "B");
    bool ok = false;
    // Each entry holds the x of the click, the expected ok and the number of edges afterwards. ok
    // is false both for a first click and for a refused pair, so the messages tell the two apart.
    // Clicks 1 and 2 both pick A and are refused, click 3 starts a new pair, click 4 completes the
    // edge, and clicks 5 and 6 ask for the same edge again.
    struct Klick {
        int x;
        bool ok;
        int kanten;
    };
    // A, A: message 19; A, B: the edge; A, B again: message 21.
    for (const Klick& k : {Klick{100, false, 0}, Klick{101, false, 0}, Klick{100, false, 0}, Klick{300, true, 1},
                           Klick{102, false, 1}, Klick{299, false, 1}}) {
        // ok still holds the result of the previous click here, so the redraw happens just before
        // the click that follows a success.
        if (ok)
            g.graphAusgeben();  // the editor redraws after a success
        g.fuegeKanteEin({k.x, 100, ""}, ok);
        EXPECT_EQ(ok, k.ok) << k.x;
        EXPECT_EQ(g.edgeCount(), k.kanten) << k.x;
    }
    EXPECT_EQ(dienste.meldungen, (std::vector<std::string>{"Die ausgewählten Knoten müssen verschieden sein",
                                                           "Die Kante ist bereits vorhanden"}));
    // The computed value is the distance.
    TEuklidGraphNode a({100, 100, ""});
    // Nodes without a name are enough as keys, here and in the searches below: nodes are matched
    // by their position, not by their name.
    TEuklidGraphNode b({300, 100, ""});
    long double q = 0;
    ASSERT_TRUE(qualitaetsWert(g.getQuality(&a, &b), q));
    EXPECT_EQ(q, 200);

    // Directed with a value: the same node twice is a loop.
    TEuklidGraph d{bild, geo};
    d.ungerichtet = false;
    knoten(d, 100, 100, "A");
    d.fuegeKanteEin({100, 100, ""}, 0.0, ok);
    d.fuegeKanteEin({100, 100, ""}, 0.0, ok);
    EXPECT_TRUE(ok);
    EXPECT_NE(d.findEdge(&a, &a), nullptr);
    EXPECT_EQ(d.edgeCount(), 1);
}

TEST_F(EuklidGraphTest, QualityIsTheDistanceRoundedHalfToEven)
{
    // The distances from (0, 0) are 5, about 1.41, about 7.07 and 0. A distance between
    // whole-number points is the root of a whole number and can never end in exactly one half, so
    // the ties are checked on rundeGerade directly.
    const std::vector<std::pair<TKnotenDaten, long double>> faelle = {
        {{3, 4, ""}, 5}, {{1, 1, ""}, 1}, {{5, 5, ""}, 7}, {{0, 0, ""}, 0}};
    for (const auto& [b, soll] : faelle) {
        const TEuklidGraphNode von({0, 0, ""});
        const TEuklidGraphNode nach(b);
        // computeQuality hands over a new object that the caller must delete.
        std::unique_ptr<TBase> q(g.computeQuality(&von, &nach));
        // The start value -1 cannot pass for a result: one expected distance is 0, so a read that
        // leaves w unset would otherwise go unnoticed there.
        long double w = -1;
        qualitaetsWert(q.get(), w);
        EXPECT_EQ(w, soll);
    }
    EXPECT_EQ(TEuklidGraph::rundeGerade(2.5L), 2);
    EXPECT_EQ(TEuklidGraph::rundeGerade(3.5L), 4);
    // Each coordinate is rounded by itself with ties to even, so 0.5 gives 0 and -1.5 gives -2. A
    // vector has no name, so the name comes out empty.
    EXPECT_EQ(TEuklidGraph::vektorR2ToKnotenDaten({0.5L, -1.5L}), (TKnotenDaten{0, -2, ""}));
}

TEST_F(EuklidGraphTest, ArcPicksOfATransitionGraph)
{
    g.ungerichtet = false;
    const TKnotenDaten a{100, 200, "A"};
    const TKnotenDaten b{300, 200, "B"};
    knoten(g, a.x, a.y, a.name);
    knoten(g, b.x, b.y, b.name);
    kante(g, a, b, 1);
    // Where the arc of B->A is drawn (the arc over the chord A, B with the
    // centre on the right).
    const TKnotenDaten aufBA = TEuklidGraph::vektorR2ToKnotenDaten(geo.erzeugeTeilpunkt(
        geo.erzeugeKreisBogen(TEuklidGraph::knotenDatenToVektorR2(a), TEuklidGraph::knotenDatenToVektorR2(b), 12, true),
        0.5L));
    // The arc of A->B is the other one turned by half a circle about the middle of the chord,
    // (200, 200), so each coordinate is reflected as 2 * 200 minus its value.
    const TKnotenDaten aufAB{2 * 200 - aufBA.x, 2 * 200 - aufBA.y, ""};
    // Gives the end names of the first edge picked, or "-" for none. The picked list belongs to
    // the caller and is freed when the lambda returns, so the names are handed out as a string of
    // their own.
    auto erste = [&](const TKnotenDaten& k) {
        std::unique_ptr<TListe> l(g.kantenIdentifiziert(k, false));
        if (l->empty())
            return std::string("-");
        const auto* e = static_cast<const TGraphEdge*>(l->getElemFirst());
        return TEuklidGraph::daten(e->node1).name + TEuklidGraph::daten(e->node2).name;
    };
    EXPECT_EQ(erste(aufAB), "AB");
    // Only A->B exists: the other arc still answers (B, A), deleting it
    // removes nothing.
    EXPECT_EQ(erste(aufBA), "BA");
    // ok starts as true so that the false below must come from the call itself.
    bool ok = true;
    g.loescheAusgewaehlteKante(aufBA, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(g.edgeCount(), 1);
    EXPECT_EQ(g.eingabeModus, TEingabeModus::kanteLoesch);

    kante(g, b, a, 2);
    EXPECT_EQ(erste(aufBA), "BA");
    EXPECT_EQ(erste({200, 100, ""}), "-");
    // The two directions are separate edges: deleting on the arc of B->A takes away that edge and
    // leaves A->B in place.
    g.loescheAusgewaehlteKante(aufBA, ok);
    EXPECT_TRUE(ok);
    TEuklidGraphNode na(a);
    TEuklidGraphNode nb(b);
    EXPECT_EQ(g.findEdge(&nb, &na), nullptr);
    EXPECT_NE(g.findEdge(&na, &nb), nullptr);

    // A loop on a node at half the height: the circle of radius 40 below.
    kante(g, a, a, 1);
    // The circle has its centre at (100, 240), so (100, 280) is its lowest point and (140, 240)
    // its rightmost. (140, 160) would lie on a circle above the node, so it must find nothing.
    EXPECT_EQ(erste({a.x, a.y + 80, ""}), "AA");
    EXPECT_EQ(erste({a.x + 40, a.y + 40, ""}), "AA");
    EXPECT_EQ(erste({a.x + 40, a.y - 40, ""}), "-");
}

TEST_F(EuklidGraphTest, AProperCrossingAddsOneNodeWithFourEdges)
{
    const TKnotenDaten a{100, 100, "A"}, b{300, 300, "B"}, c{100, 300, "C"}, d{300, 100, "D"};
    for (const TKnotenDaten& k : {a, b, c, d})
        knoten(g, k.x, k.y, k.name);
    // The nodes were named by hand, so the last name is set to D; the node made at the crossing
    // then becomes E.
    g.knotenName = "D";
    g.insertEdge(new TEuklidGraphNode(a), new TEuklidGraphNode(b));
    g.insertEdge(new TEuklidGraphNode(c), new TEuklidGraphNode(d));
    TKantenDaten s1, s2;
    EXPECT_EQ(g.anzKantenSchnitte(s1, s2), 1);
    // e1 and e2 are free-standing edges that only describe the ends. schneideKanten has to find
    // the matching edges of the graph by their positions.
    TGraphEdge e1(new TEuklidGraphNode(a), new TEuklidGraphNode(b), nullptr, true);
    TGraphEdge e2(new TEuklidGraphNode(c), new TEuklidGraphNode(d), nullptr, true);
    bool ok = false;
    g.schneideKanten(e1, e2, ok);
    EXPECT_TRUE(ok);
    // The diagonals meet at (200, 200). That point becomes the fifth node, and each of the two
    // edges is replaced by its two halves, which makes four.
    EXPECT_EQ(g.count(), 5);
    EXPECT_EQ(g.edgeCount(), 4);
    TEuklidGraphNode e({200, 200, ""});
    TListe* l = g.findConnectedList(&e);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->count(), 4);
    EXPECT_EQ(static_cast<TEuklidGraphNode*>(g.findNode(&e))->knotenDaten.name, "E");
    // The four halves meet in E, but a shared end does not count as a crossing.
    EXPECT_EQ(g.anzKantenSchnitte(s1, s2), 0);

    // Edges sharing an end, and edges that do not meet.
    TGraphEdge e3(new TEuklidGraphNode(a), new TEuklidGraphNode({200, 200, ""}), nullptr, true);
    TGraphEdge e4(new TEuklidGraphNode(c), new TEuklidGraphNode(a), nullptr, true);
    // The same edge passed twice is refused before any cut. The next pair, C-A at x = 100 and B-D
    // at x = 300, is parallel and so has no common point.
    g.schneideKanten(e3, e3, ok);
    EXPECT_FALSE(ok);
    TGraphEdge e5(new TEuklidGraphNode(b), new TEuklidGraphNode(d), nullptr, true);
    g.schneideKanten(e4, e5, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(dienste.meldungen, (std::vector<std::string>{"Der ausgewählten Kanten müssen verschieden sein",
                                                           "Die ausgewählten Kanten schneiden sich nicht"}));
}

TEST_F(EuklidGraphTest, NodeTextFormIsCheckedAndLineSearchIsBounded)
{
    const std::vector<std::pair<std::string, bool>> texte = {
        {"A(10/20)", true}, {"Start(-5/7)", true}, {"A10/20)", false}, {"A(10 20)", false},
        {"A(x/20)", false}, {"A(10/20", false},    {"A(10/)", false},  {"(1/2)x", false}};
    for (const auto& [text, gut] : texte) {
        // The target is filled with a recognisable value first. A text such as "A(10/)" fails only
        // after its name and x could be read, and even then nothing of it may reach k.
        TKnotenDaten k{1, 1, "?"};
        EXPECT_EQ(TEuklidGraph::strToKnotenDaten(text, k), gut) << text;
        if (!gut) {
            EXPECT_EQ(k, (TKnotenDaten{1, 1, "?"}));
        }
    }
    TKnotenDaten k;
    ASSERT_TRUE(TEuklidGraph::strToKnotenDaten("Start(-5/7)", k));
    EXPECT_EQ(k, (TKnotenDaten{-5, 7, "Start"}));

    // A line inside the picture reaches an allowed point; one outside it
    // gives up and answers the start point.
    const TGeradeR2 innen{{0, 100}, {1, 0}};
    const TVektorR2 p = g.aufGeradeGelegt({5, 90}, innen);
    EXPECT_EQ(TEuklidGraph::vektorR2ToKnotenDaten(p), (TKnotenDaten{11, 100, ""}));
    // The line y = -50 holds no allowed point at all, so a search along it without a limit would
    // never end.
    const TGeradeR2 aussen{{0, -50}, {1, 0}};
    EXPECT_EQ(g.aufGeradeGelegt({100, 100}, aussen), (TVektorR2{100, 100}));
}

TEST_F(EuklidGraphTest, RenamingByDialog)
{
    const TKnotenDaten a{100, 100, "A"}, b{300, 100, "B"};
    knoten(g, a.x, a.y, a.name);
    knoten(g, b.x, b.y, b.name);
    g.insertEdge(new TEuklidGraphNode(a), new TEuklidGraphNode(b));
    g.knotenName = "B";
    // One answer is used for each call: A0 breaks the name rule, B is taken, A is the node's own
    // name and passes without a message, nullopt stands for a cancelled dialog, and C7 is
    // accepted.
    dienste.eingabeAntworten = {"A0", "B", "A", std::nullopt, "C7"};
    for (int i = 0; i < 5; ++i)
        g.knotenUmbenennen({102, 98, ""});
    EXPECT_EQ(dienste.meldungen, (std::vector<std::string>{"Unzulässiger Knotenname",
                                                           "Der Knotenname ist bereits vorhanden"}));
    ASSERT_EQ(dienste.eingaben.size(), 5u);
    EXPECT_EQ(dienste.eingaben[0], (TDiensteRecorder::Eingabe{"Knoten umbenennen",
                                                              "A bis Z bzw. A1 bis Z99 eingeben", "A"}));
    TEuklidGraphNode nb(b);
    // The name is read from the neighbour list of B, not from the node list, so the renaming must
    // reach the entries that other nodes keep of A as well.
    TListe* l = g.findConnectedList(&nb);
    EXPECT_EQ(TEuklidGraph::daten(static_cast<TConnectedNode*>(l->getElemFirst())->node).name, "C7");
    // C7 comes after B in the naming order, so it becomes the last name given and generated names
    // go on from there.
    EXPECT_EQ(g.knotenName, "C7");
}

TEST_F(EuklidGraphTest, LinePicksDraggingOntoAnEdgeAndDeleting)
{
    const TKnotenDaten a{100, 100, "A"}, b{300, 200, "B"}, c{200, 300, "C"}, d{400, 300, "D"};
    for (const TKnotenDaten& k : {a, b, c, d})
        knoten(g, k.x, k.y, k.name);
    g.knotenName = "D";
    g.insertEdge(new TEuklidGraphNode(a), new TEuklidGraphNode(b));
    g.insertEdge(new TEuklidGraphNode(c), new TEuklidGraphNode(d));
    auto treffer = [&](TKnotenDaten k) {
        std::unique_ptr<TListe> l(g.kantenIdentifiziert(k, false));
        return l->count();
    };
    // Within 6 pixels of the line and inside the box enlarged by 2.
    EXPECT_EQ(treffer({200, 150, ""}), 1);
    // The edge rises by 1 in 2. (200, 156) is 6 below it vertically but only about 5.4 at right
    // angles, while (200, 158) is about 7.2 away. (302, 201) and (320, 210) both lie on the
    // extended line, and only the first is still inside the enlarged box.
    EXPECT_EQ(treffer({200, 156, ""}), 1);
    EXPECT_EQ(treffer({200, 158, ""}), 0);
    EXPECT_EQ(treffer({302, 201, ""}), 1);
    EXPECT_EQ(treffer({320, 210, ""}), 0);
    EXPECT_EQ(treffer({5, 5, ""}), 0);

    // A click beside the edge is moved onto its line.
    TKnotenDaten k{200, 154, ""};
    // k is changed by the call. It keeps its x and takes the y of the line there, 100 + 100 / 2 =
    // 150; the nearest point of the line would be about (201.6, 150.8).
    std::unique_ptr<TGraphEdge> e(g.zuBearbeitendeKante(k));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(k, (TKnotenDaten{200, 150, ""}));
    bool ok = false;
    g.setzeKnotenAufKante(k, *e, ok);
    EXPECT_TRUE(ok);
    // A-B is replaced by A-E and E-B, which with C-D makes three edges.
    EXPECT_EQ(g.edgeCount(), 3);
    const TEuklidGraphNode gesucht(k);
    EXPECT_EQ(static_cast<TEuklidGraphNode*>(g.findNode(&gesucht))->knotenDaten.name, "E");

    // Dragging D onto A-E: the edge under the mouse, then D bound into it
    // with its edge to C kept.
    std::unique_ptr<TGraphEdge> unter(g.kanteBeimZiehenIdentifiziert({150, 125, ""}, true));
    ASSERT_NE(unter, nullptr);
    EXPECT_EQ(TEuklidGraph::edgeToStr(*unter), "Kante A-E");
    // Dragging is stricter than clicking: (150, 129) is about 3.6 from the line, which a click
    // would still pick.
    EXPECT_EQ(g.kanteBeimZiehenIdentifiziert({150, 129, ""}, false), nullptr);
    // D moves from (400, 300) to (150, 125). A-E gives way to A-D and D-E, and C-D follows D to
    // its new place, so D has three neighbours and the graph four edges.
    g.bindeKnotenAnKante({150, 125, ""}, d, ok, *unter);
    EXPECT_TRUE(ok);
    const TEuklidGraphNode neu({150, 125, ""});
    TListe* l = g.findConnectedList(&neu);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->count(), 3);
    EXPECT_EQ(TEuklidGraph::daten(g.findNode(&neu)).name, "D");
    TEuklidGraphNode na(a);
    TEuklidGraphNode ne(k);
    EXPECT_EQ(g.findEdge(&na, &ne), nullptr);
    EXPECT_EQ(g.edgeCount(), 4);

    // The three edges of D go with it, which leaves only E-B. C stays as a node without edges.
    g.loescheKnoten({151, 124, ""}, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(g.count(), 4);
    EXPECT_EQ(g.edgeCount(), 1);
    g.loescheKnoten({5, 5, ""}, ok);
    EXPECT_FALSE(ok);

    // The last name is taken anew from the nodes that are left, A, B, C and E.
    g.letzterKnotenName();
    EXPECT_EQ(g.knotenName, "E");
}

TEST_F(EuklidGraphTest, NodesStreamAndRegisterByName)
{
    // Reading back creates the object from its registered class, so the classes have to be
    // registered before ladeObjekt runs.
    registriereBasisKlassen();
    registriereGraphKlassen();
    TWriter w;
    // The values are chosen to expose a lossy format: a negative number, one too large for 16 bits
    // and a name with a letter outside ASCII.
    speichereObjekt(w, TEuklidGraphNode({-3, 70000, "Grün"}));
    TReader r(w.bytes());
    std::unique_ptr<TBase> gelesen = ladeObjekt(r);
    auto* n = dynamic_cast<TEuklidGraphNode*>(gelesen.get());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->knotenDaten, (TKnotenDaten{-3, 70000, "Grün"}));
    EXPECT_TRUE(n->xRichtung);
}

TEST_F(EuklidGraphTest, NumberedMessages)
{
    const std::vector<std::pair<int, std::string>> meldungen = {
        {1, "Unzulässige Eingabe"},
        {8, ""},
        {13, "Maximal 50 Knoten"},
        {14, "Maximal 256 Kanten"},
        {101, "\"Start\" ist ein reserviertes Wort für Bäume"},
        {103, "Der Baum darf nicht nur aus dem Startknoten bestehen"}};
    for (const auto& [nummer, text] : meldungen)
        EXPECT_EQ(TEuklidGraph::fehlerText(nummer), text) << nummer;
    // Message 80 builds its text from the end names of these two edges, and message 90 strings
    // together the names in entartet, so both have to be filled first.
    g.schnittKante1 = {{0, 0, "A"}, {1, 1, "B"}};
    g.schnittKante2 = {{0, 0, "C"}, {1, 1, "D"}};
    g.entartet = new TListe();
    g.entartet->insertLast(new TEuklidGraphNode({1, 1, "X"}));
    g.entartet->insertLast(new TEuklidGraphNode({2, 1, "Y"}));
    // Message 11 leaves a started pair of clicks alone, whereas the counter is back at 0 after
    // messages 80 and 90. Message 11 also takes the first place in the record, so the texts
    // checked below start at index 1.
    g.clickAnz = 1;
    g.fehlerMeldung(11);
    EXPECT_EQ(g.clickAnz, 1);
    g.fehlerMeldung(80);
    g.fehlerMeldung(90);
    EXPECT_EQ(g.clickAnz, 0);
    EXPECT_EQ(dienste.meldungen[1],
              "Die Kante AB läuft über die Kante CD. Eine der beiden Kanten entfernen oder Kanten zum Schnitt "
              "bringen oder durch Ziehen den Graphen überschneidungsfrei machen.");
    EXPECT_EQ(dienste.meldungen[2], "Der Graph enthält das entartete Polygon XY.");
}

// Random graphs: a copy compares equal and draws the same picture.
TEST_F(EuklidGraphTest, CopiesCompareEqualAndDrawTheSamePicture)
{
    // The fixed seed makes every run draw the same graphs. Rounds alternate between undirected and
    // directed, and a loop is inserted only in a directed one.
    RandomSeed(74);
    for (int runde = 0; runde < 6; ++runde) {
        TStochastikGraph s{bild, geo};
        s.ungerichtet = runde % 2 == 0;
        s.fuegeZufaelligeIsolierteKnotenEin(8 + runde);
        for (int i = 0; i < 12; ++i) {
            const int u = Random(s.count());
            const int v = Random(s.count());
            auto* nu = static_cast<TGraphNode*>(s.getElemN(u));
            auto* nv = static_cast<TGraphNode*>(s.getElemN(v));
            if (u != v || !s.ungerichtet)
                s.insertEdge(nu->node->copy(), nv->node->copy(), new TReal(Random(10) / 10.0));
        }
        std::unique_ptr<TStochastikGraph> k(s.copy());
        EXPECT_EQ(k->compare(&s), 0);
        EXPECT_EQ(s.compare(k.get()), 0);
        // The direction flag is compared by itself, so the test does not rely on compare taking it
        // into account.
        EXPECT_EQ(k->ungerichtet, s.ungerichtet);
        s.graphAusgeben();
        // Both graphs draw into the same picture, so the first drawing must be copied before the
        // second replaces it; otherwise the picture would be compared with itself.
        const QImage original = bild.picture().copy();
        k->graphAusgeben();
        EXPECT_TRUE(bild.picture() == original) << runde;
    }
}

// ---------------------------------------------------------------------------
// Drawing

TEST_F(EuklidGraphTest, TreeNodesAreDiscsWithNamesAboveOrBelowAndInside)
{
    knoten(g, 100, 100, "A");
    knoten(g, 200, 5, "B");
    knoten(g, 596, 200, "CCC");
    g.graphAusgeben();
    EXPECT_EQ(bild.canvas.pixel(100, 100), farbeAlsRgb(clGreen));
    EXPECT_EQ(bild.canvas.pixel(200, 5), farbeAlsRgb(clGreen));
    // A: the name above the disc, nothing below it.
    EXPECT_GT(dunkel(94, 70, 120, 93), 0);
    EXPECT_EQ(dunkel(94, 107, 120, 135), 0);
    // B at the top border: the name below, from y + 6.
    EXPECT_GT(dunkel(194, 12, 220, 35), 0);
    // CCC at the right border: moved left of x - 6 so that it ends inside.
    EXPECT_GT(dunkel(540, 170, 589, 193), 0);
    EXPECT_EQ(dunkel(560, 150, 599, 168), 0);

    g.ausgabeModusFeld[TAusgabeModus::knotenAusgeben] = false;
    g.graphAusgeben();
    // No dark pixel may be left, so the redraw must also wipe the names of the drawing before.
    EXPECT_EQ(dunkel(1, 1, 599, 399), 0);
}

TEST_F(EuklidGraphTest, LoopsStandAboveOrBelowTheirNode)
{
    g.ungerichtet = false;
    // The values are switched off because their text could put dark pixels into the small fields
    // checked here.
    g.ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = false;
    const TKnotenDaten oben{200, 100, "A"}, unten{400, 300, "B"};
    knoten(g, oben.x, oben.y, "A");
    knoten(g, unten.x, unten.y, "B");
    kante(g, oben, oben, 1);
    kante(g, unten, unten, 1);
    g.graphAusgeben();
    // The loop of A has its centre at (200, 60) and radius 40, so its leftmost point is (160, 60).
    // A loop below the node would pass (160, 140) instead, which must stay empty. For B the two
    // are the other way round.
    EXPECT_GT(dunkel(158, 58, 163, 63), 0);   // left of the upper circle
    EXPECT_EQ(dunkel(158, 138, 163, 143), 0);
    EXPECT_GT(dunkel(358, 338, 363, 343), 0);  // left of the lower circle
    EXPECT_EQ(dunkel(358, 258, 363, 263), 0);

    // The value stands at the far side of the circle.
    g.ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = true;
    g.graphAusgeben();
    EXPECT_GT(dunkel(201, 21, 215, 35), 0);
    EXPECT_GT(dunkel(401, 381, 415, 399), 0);
}

TEST_F(EuklidGraphTest, ArrowheadsStandNearTheTarget)
{
    g.ungerichtet = false;
    g.ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben] = false;
    const TKnotenDaten a{100, 200, "A"}, b{300, 200, "B"};
    knoten(g, a.x, a.y, "A");
    knoten(g, b.x, b.y, "B");
    kante(g, a, b, 1);
    g.graphAusgeben();
    // The arc is built from the target B to the start A, so the fraction 0.3 lies nearer to the
    // target and 0.7 nearer to the start.
    const TKreisBogenR2 bogen =
        geo.erzeugeKreisBogen(TEuklidGraph::knotenDatenToVektorR2(b), TEuklidGraph::knotenDatenToVektorR2(a), 12, true);
    const TKnotenDaten nahZiel = TEuklidGraph::vektorR2ToKnotenDaten(geo.erzeugeTeilpunkt(bogen, 0.3L));
    const TKnotenDaten nahStart = TEuklidGraph::vektorR2ToKnotenDaten(geo.erzeugeTeilpunkt(bogen, 0.7L));
    EXPECT_GT(nahZiel.x, 200);
    const int spitze = zaehle(nahZiel.x - 8, nahZiel.y - 8, nahZiel.x + 9, nahZiel.y + 9, clBlack);
    const int linie = zaehle(nahStart.x - 8, nahStart.y - 8, nahStart.x + 9, nahStart.y + 9, clBlack);
    // Both windows have the same size and hold a similar piece of the arc, so the surplus of black
    // pixels comes from the arrowhead.
    EXPECT_GT(spitze, linie + 15);
    // The arc bulges: its middle is off the chord.
    EXPECT_EQ(bild.canvas.pixel(200, 200), farbeAlsRgb(clWhite));

    g.ausgabeModusFeld[TAusgabeModus::kantenAusgeben] = false;
    g.graphAusgeben();
    EXPECT_EQ(zaehle(nahZiel.x - 8, nahZiel.y - 8, nahZiel.x + 9, nahZiel.y + 9, clBlack), 0);
}

TEST_F(EuklidGraphTest, OnlyAreasDrawsEdgesAloneAndSwitchesNodesOnAgain)
{
    const TKnotenDaten a{100, 200, "A"}, b{300, 200, "B"};
    knoten(g, a.x, a.y, "A");
    knoten(g, b.x, b.y, "B");
    kante(g, a, b, 7);
    // Nodes are switched off beforehand so that the check below shows the call itself turning them
    // on again.
    g.ausgabeModusFeld[TAusgabeModus::knotenAusgeben] = false;
    g.nurFlaechenAusgeben();
    EXPECT_TRUE(g.ausgabeModusFeld[TAusgabeModus::knotenAusgeben]);
    EXPECT_TRUE(g.ausgabeModusFeld[TAusgabeModus::kantenInfoAngeben]);
    // The centre of the node is black, not green: the edge reaches it and no disc covers it. The
    // empty field next to the middle shows that the value 7 is left out too, although its switch
    // is on afterwards.
    EXPECT_EQ(bild.canvas.pixel(100, 200), farbeAlsRgb(clBlack));
    EXPECT_EQ(dunkel(201, 201, 220, 220), 0);
}

} // namespace

}  // namespace test_euklidgraphclssTest
