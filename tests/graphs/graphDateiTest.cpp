// The graph file: the worked example byte for byte, the string and number
// forms, random trees and transition graphs saved and read again, and
// damaged, truncated, foreign and empty files that leave the graph as it
// was.

#include "zeichenGraphHilfe.h"

#include "graphs/graphDatei.h"
#include "platform/random.h"
#include "platform/valuestream.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>
#include <cstdint>
#include <vector>

namespace test_graphDateiTest {

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string beschaedigt = "Die Datei ist beschädigt";
const std::string keinGraph = "Die Datei ist beschädigt oder enthält keinen Baum bzw. Übergangsgraphen";

Bytes text(const std::string& s)
{
    Bytes b{6, static_cast<std::uint8_t>(s.size())};
    b.insert(b.end(), s.begin(), s.end());
    return b;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A float value as the file holds it: tag 5 and the 80-bit extended value.
Bytes gleitzahl(long double x)
{
    Bytes b{5};
    const auto* p = reinterpret_cast<const std::uint8_t*>(&x);
    b.insert(b.end(), p, p + 10);
    return b;
}

// Every occurrence of alt replaced by neu.
Bytes ersetzt(Bytes b, const Bytes& alt, const Bytes& neu)
{
    for (auto i = std::search(b.begin(), b.end(), alt.begin(), alt.end()); i != b.end();
         i = std::search(b.begin(), b.end(), alt.begin(), alt.end())) {
        i = b.erase(i, i + static_cast<long>(alt.size()));
        b.insert(i, neu.begin(), neu.end());
    }
    return b;
}

// Texts of the value stream itself, which say nothing to a teacher.
bool technisch(const std::string& text)
{
    for (const char* t : {"Stream", "Eigenschaftswert", "Klasse", "TGraph", "TEuklid", "TConnected", "TReal"})
        if (text.find(t) != std::string::npos)
            return true;
    return false;
}

class GraphDateiTest : public ZeichenGraphTest {
protected:
    static void SetUpTestSuite()
    {
        ZeichenGraphTest::SetUpTestSuite();
        registriereBasisKlassen();
        registriereGraphKlassen();
    }
    // A picture of the editor's size, for trees grown from its root place.
    TImage gross{840, 723};

    static Bytes bytes(const TEuklidGraph& g)
    {
        TWriter w;
        graphSchreiben(g, w);
        return w.bytes();
    }
    // The names of the nodes in order, each with its edge list
    // "name>neighbour=value".
    static std::string inhalt(TEuklidGraph& g)
    {
        std::string s;
        for (int i = 0; i < g.count(); ++i) {
            auto* gn = static_cast<TGraphNode*>(g.getElemN(i));
            const TKnotenDaten& k = TEuklidGraph::daten(gn->node);
            s += k.name + "(" + std::to_string(k.x) + "/" + std::to_string(k.y) + ")";
            for (int j = 0; j < gn->connected->count(); ++j) {
                auto* e = static_cast<TConnectedNode*>(gn->connected->getElemN(j));
                long double q = 0;
                qualitaetsWert(e->quality, q);
                s += ">" + TEuklidGraph::daten(e->node).name + "=" + std::to_string(static_cast<double>(q));
            }
            s += ";";
        }
        return s;
    }
};

TEST_F(GraphDateiTest, WorkedExampleByteForByte)
{
    TStochastikGraph g{bild, geo};
    knoten(g, 20, 371, "Start");
    knoten(g, 180, 231, "A");
    kante(g, {20, 371, "Start"}, {180, 231, "A"}, 0.4);
    const Bytes wert{5, 0x00, 0xD0, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFD, 0x3F};
    const Bytes start = Bytes{2, 0x14, 3, 0x73, 0x01} + text("Start");
    const Bytes a = Bytes{3, 0xB4, 0x00, 3, 0xE7, 0x00} + text("A");
    const Bytes soll = Bytes{2, 2} + text("TGraphNode") + text("TEuklidGraphNode") + start + Bytes{2, 1} +
                       text("TConnectedNode") + text("TEuklidGraphNode") + a + text("TReal") + wert +
                       text("TGraphNode") + text("TEuklidGraphNode") + a + Bytes{2, 1} + text("TConnectedNode") +
                       text("TEuklidGraphNode") + start + text("TReal") + wert;
    EXPECT_EQ(bytes(g), soll);

    // Other string forms, and the value 0.
    TStochastikGraph h{bild, geo};
    knoten(h, 20, 371, "Grün");
    knoten(h, 180, 231, "");
    kante(h, {20, 371, "Grün"}, {180, 231, ""}, 0);
    const Bytes b = bytes(h);
    const Bytes gruen = Bytes{20, 5, 0, 0, 0, 'G', 'r', 0xC3, 0xBC, 'n'};
    EXPECT_NE(std::search(b.begin(), b.end(), gruen.begin(), gruen.end()), b.end());
    const Bytes leer = Bytes{3, 0xE7, 0x00, 18, 0, 0, 0, 0};
    EXPECT_NE(std::search(b.begin(), b.end(), leer.begin(), leer.end()), b.end());
    const Bytes null = text("TReal") + Bytes{5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_NE(std::search(b.begin(), b.end(), null.begin(), null.end()), b.end());
}

// An edge number typed with all its digits is saved as the double the
// edge holds: the file is the one a value of that double gives, and it
// opens as that double.
TEST_F(GraphDateiTest, TypedEdgeNumbersAreSavedAsTheirDouble)
{
    const mpq_class q("2469136099999999999999999/10000000000000000000000000");
    TStochastikGraph getippt{gross, geo}, gerundet{gross, geo};
    for (TStochastikGraph* t : {&getippt, &gerundet}) {
        knoten(*t, 20, 371, "Start");
        knoten(*t, 180, 231, "A");
    }
    getippt.insertEdge(new TEuklidGraphNode({20, 371, "Start"}), new TEuklidGraphNode({180, 231, "A"}),
                       new TGetippteKantenZahl(q, "0,2469136099999999999999999"));
    kante(gerundet, {20, 371, "Start"}, {180, 231, "A"}, 0.2469136099999999999999999);
    EXPECT_EQ(bytes(getippt), bytes(gerundet));
    TStochastikGraph h{gross, geo};
    const Bytes datei = bytes(getippt);
    TReader r(datei);
    std::string fehler;
    ASSERT_TRUE(graphLesen(r, h, fehler)) << fehler;
    EXPECT_EQ(inhalt(h), inhalt(gerundet));
}

TEST_F(GraphDateiTest, RandomGraphsSaveAndOpenAlike)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const std::string datei = ordner.filePath("graph.gph").toStdString();
    RandomSeed(75);
    for (int runde = 0; runde < 8; ++runde) {
        TStochastikGraph g{gross, geo};
        g.ungerichtet = runde % 2 == 1;
        if (g.ungerichtet) {
            knoten(g, 20, 371, "Start");
            g.baumErstellen(2 + runde % 3, 2, true, runde % 4 == 1, Random(100) / 100.0, 0.1, 0.05);
        } else {
            g.fuegeZufaelligeIsolierteKnotenEin(3 + runde);
            for (int i = 0; i < 10; ++i) {
                auto* a = static_cast<TGraphNode*>(g.getElemN(Random(g.count())));
                auto* b = static_cast<TGraphNode*>(g.getElemN(Random(g.count())));
                g.insertEdge(a->node->copy(), b->node->copy(), new TReal(Random(1000) / 7.0));
            }
        }
        g.geaendert = true;
        std::string fehler;
        ASSERT_TRUE(graphInDateiSpeichern(g, datei, fehler)) << fehler;
        TStochastikGraph h{gross, geo};
        knoten(h, 1, 1, "alt");
        h.geaendert = true;
        ASSERT_TRUE(graphAusDateiLesen(datei, h, fehler)) << fehler;
        EXPECT_EQ(inhalt(h), inhalt(g));
        EXPECT_EQ(h.compare(&g), 0);
        EXPECT_FALSE(h.geaendert);
        EXPECT_EQ(TEuklidGraph::daten(static_cast<TGraphNode*>(h.getElemN(0))->node).name == "Start",
                  g.ungerichtet);
    }
}

TEST_F(GraphDateiTest, DamagedTruncatedForeignAndEmptyFilesChangeNothing)
{
    TStochastikGraph g{gross, geo};
    knoten(g, 20, 371, "Start");
    g.baumErstellen(2, 2, true, false, 0.4, 0, 0);
    const Bytes gut = bytes(g);

    TStochastikGraph h{gross, geo};
    knoten(h, 100, 100, "X");
    knoten(h, 200, 100, "Y");
    kante(h, {100, 100, "X"}, {200, 100, "Y"}, 0.5);
    h.geaendert = true;
    const std::string vorher = inhalt(h);
    auto lesen = [&](const Bytes& b, std::string& fehler) {
        TReader r(b);
        return graphLesen(r, h, fehler);
    };
    std::string fehler;
    for (std::size_t n = 0; n < gut.size(); ++n) {
        fehler.clear();
        EXPECT_FALSE(lesen(Bytes(gut.begin(), gut.begin() + static_cast<long>(n)), fehler)) << n;
        EXPECT_EQ(fehler, "Die Datei ist unvollständig oder beschädigt") << n;
    }
    EXPECT_EQ(inhalt(h), vorher);
    EXPECT_TRUE(h.geaendert);

    // A damaged class name or node name (control characters, bytes that
    // are no UTF-8, a lone surrogate) is a damaged value; an unknown name
    // longer than any class name is cut in the message.
    const Bytes ungueltigUtf8{20, 3, 0, 0, 0, 'T', 0xFF, '('};
    const Bytes einzelnesSurrogat{18, 1, 0, 0, 0, 0x00, 0xD8};
    const Bytes knotenDaten{2, 0x14, 3, 0x73, 0x01};
    const std::vector<std::pair<Bytes, std::string>> namen = {
        {text("TEuklidGraphNo\xBE`\n\x81") + knotenDaten + text("Start"), beschaedigt},
        {text(std::string("TGraph\0\r\x1B[0m", 12)) + knotenDaten + text("Start"), beschaedigt},
        {ungueltigUtf8 + knotenDaten + text("Start"), beschaedigt},
        {einzelnesSurrogat + knotenDaten + text("Start"), beschaedigt},
        {text("TEuklidGraphNode") + knotenDaten + text("St\x1B[2Jart"), beschaedigt},
        {text("TEuklidGraphNode") + knotenDaten + Bytes{20, 3, 0, 0, 0, 'S', 0xC3, 't'}, beschaedigt},
        {text(std::string(200, 'N')) + knotenDaten + text("Start"), keinGraph},
    };
    const auto einKnoten = [](const Bytes& knoten) { return Bytes{2, 1} + text("TGraphNode") + knoten + Bytes{2, 0}; };
    for (const auto& [knoten, meldung] : namen) {
        SCOPED_TRACE(meldung);
        EXPECT_FALSE(lesen(einKnoten(knoten), fehler));
        EXPECT_EQ(fehler, meldung);
    }
    EXPECT_EQ(inhalt(h), vorher);
    // The same file with a sound name is a graph.
    TStochastikGraph gesund{gross, geo};
    TReader r(einKnoten(text("TEuklidGraphNode") + knotenDaten + text("St\tart")));
    EXPECT_TRUE(graphLesen(r, gesund, fehler)) << fehler;
    EXPECT_EQ(inhalt(gesund), "St\tart(20/371);");
    // No node at all.
    EXPECT_FALSE(lesen(Bytes{2, 0}, fehler));
    EXPECT_EQ(fehler, "Die Datei enthält keinen Knoten");
    // A list of other objects.
    TListe fremd;
    fremd.insertLast(new TString("Start"));
    TWriter w;
    fremd.saveNodes(w);
    EXPECT_FALSE(lesen(w.bytes(), fehler));
    EXPECT_EQ(fehler, keinGraph);
    // An edge to a node the file does not hold.
    TStochastikGraph loch{gross, geo};
    knoten(loch, 20, 371, "Start");
    knoten(loch, 180, 231, "A");
    kante(loch, {20, 371, "Start"}, {180, 231, "A"}, 1);
    TEuklidGraphNode a({180, 231, ""});
    static_cast<TGraphNode*>(loch.getElemN(1))->connected->clear();
    loch.deleteSingleNode(&a);
    EXPECT_EQ(loch.count(), 1);
    EXPECT_FALSE(lesen(bytes(loch), fehler));
    EXPECT_EQ(fehler, "Eine Kante des Knotens Start führt zu keinem Knoten der Datei");
    EXPECT_EQ(inhalt(h), vorher);

    EXPECT_TRUE(lesen(gut, fehler));
    EXPECT_EQ(inhalt(h), inhalt(g));
    EXPECT_FALSE(graphAusDateiLesen("/nicht/vorhanden.gph", h, fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(inhalt(h), inhalt(g));
}


// A value that no tree or graph of the editor can carry is refused with
// what is wrong and where; the graph drawn before stays.
TEST_F(GraphDateiTest, ValuesThatDoNotFitAreNamed)
{
    TStochastikGraph baum{bild, geo};
    knoten(baum, 20, 200, "Start");
    knoten(baum, 180, 120, "A");
    knoten(baum, 180, 280, "B");
    kante(baum, {20, 200, "Start"}, {180, 120, "A"}, 0.375);
    kante(baum, {20, 200, "Start"}, {180, 280, "B"}, 0.625);
    const Bytes gut = bytes(baum);
    const Bytes p = gleitzahl(0.375L);
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double unendlich = std::numeric_limits<long double>::infinity();
    const std::string start = "Die Wahrscheinlichkeit der Kante zwischen Start und A ist ";

    // The directed graph X -> Y -> Y of the same places.
    TStochastikGraph graph{bild, geo};
    graph.ungerichtet = false;
    knoten(graph, 300, 100, "X");
    knoten(graph, 301, 100, "Y");
    kante(graph, {300, 100, "X"}, {301, 100, "Y"}, 2.5);
    kante(graph, {301, 100, "Y"}, {301, 100, "Y"}, 0.5);
    const Bytes g = bytes(graph);

    // A "tree" written by a directed graph: each edge at one end only.
    TStochastikGraph einseitig{bild, geo};
    einseitig.ungerichtet = false;
    knoten(einseitig, 20, 200, "Start");
    knoten(einseitig, 180, 120, "A");
    kante(einseitig, {20, 200, "Start"}, {180, 120, "A"}, 0.5);
    TStochastikGraph schleife{bild, geo};
    schleife.ungerichtet = false;
    knoten(schleife, 20, 200, "Start");
    kante(schleife, {20, 200, "Start"}, {20, 200, "Start"}, 0.5);
    const Bytes hin = bytes(einseitig);
    kante(einseitig, {180, 120, "A"}, {20, 200, "Start"}, 0.25);

    const std::vector<std::pair<Bytes, std::string>> faelle = {
        {ersetzt(gut, p, gleitzahl(nan)), start + "keine Zahl"},
        {ersetzt(gut, p, gleitzahl(unendlich)), start + "keine Zahl"},
        {ersetzt(gut, p, gleitzahl(-unendlich)), start + "keine Zahl"},
        {ersetzt(gut, p, gleitzahl(1e4932L)), start + "keine Zahl"},
        {ersetzt(gut, p, gleitzahl(-1)), start + "-1 - eine Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein"},
        {ersetzt(gut, p, gleitzahl(2)), start + "2 - eine Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein"},
        {ersetzt(gut, p, gleitzahl(1.0000001L)),
         start + "1,0000001 - eine Wahrscheinlichkeit muss eine Zahl von 0 bis 1 sein"},
        // The value is no number object at all.
        {ersetzt(gut, text("TReal") + p, text("TString") + text("0,375")), start + "keine Zahl"},
        // One end changed only.
        {ersetzt(gut, Bytes{2, 1} + text("TConnectedNode") + text("TEuklidGraphNode") + Bytes{2, 20, 3, 200, 0} +
                          text("Start") + text("TReal") + p,
                      Bytes{2, 1} + text("TConnectedNode") + text("TEuklidGraphNode") + Bytes{2, 20, 3, 200, 0} +
                          text("Start") + text("TReal") + gleitzahl(0.5L)),
         "Die Kante zwischen Start und A hat bei ihren beiden Knoten verschiedene Wahrscheinlichkeiten"},
        {hin, "Die Kante zwischen Start und A ist nur bei einem ihrer Knoten eingetragen"},
        {bytes(einseitig), "Die Kante zwischen Start und A hat bei ihren beiden Knoten verschiedene Wahrscheinlichkeiten"},
        {bytes(schleife), "Eine Kante von Start zu sich selbst gehört nicht in einen Baum"},
        // Places: off the drawing, two nodes at one place.
        {ersetzt(gut, Bytes{3, 200, 0} + text("Start"), Bytes{3, 0xF4, 0x01} + text("Start")),
         "Der Knoten Start liegt außerhalb der Zeichenfläche"},
        {ersetzt(gut, Bytes{2, 20, 3, 200, 0}, Bytes{2, 20, 4, 0, 0, 0, 0x80}),
         "Der Knoten Start liegt außerhalb der Zeichenfläche"},
        {ersetzt(g, Bytes{3, 0x2D, 0x01}, Bytes{3, 0x2C, 0x01}), "Die Knoten X und Y liegen an derselben Stelle"},
        // A neighbour named otherwise than its node; a node named twice.
        {ersetzt(gut, Bytes{2, 0x78} + text("A") + text("TReal"), Bytes{2, 0x78} + text("C") + text("TReal")),
         "Der Knoten A heißt bei einer Kante der Datei C"},
        // A transition graph: numbers of at least 0 (2,5 is one).
        {ersetzt(g, gleitzahl(2.5L), gleitzahl(-2.5L)),
         "Die Übergangszahl der Kante von X nach Y ist -2,5 - sie muss eine nicht negative Zahl sein"},
        {ersetzt(g, gleitzahl(0.5L), gleitzahl(nan)), "Die Übergangszahl der Kante von Y nach Y ist keine Zahl"},
        // Bytes after the last node.
        {gut + Bytes{2, 0}, "Die Datei ist beschädigt"},
    };
    TStochastikGraph h{bild, geo};
    knoten(h, 100, 100, "X");
    h.geaendert = true;
    for (const auto& [datei, meldung] : faelle) {
        SCOPED_TRACE(meldung);
        std::string fehler;
        TReader r(datei);
        EXPECT_FALSE(graphLesen(r, h, fehler));
        EXPECT_EQ(fehler, meldung);
        EXPECT_EQ(inhalt(h), "X(100/100);");
        EXPECT_TRUE(h.geaendert);
    }
    // The sound files themselves are graphs, a transition number above 1
    // and a loop included.
    for (const Bytes* datei : {&gut, &g}) {
        std::string fehler;
        TReader r(*datei);
        EXPECT_TRUE(graphLesen(r, h, fehler)) << fehler;
    }
    EXPECT_EQ(inhalt(h), inhalt(graph));
}

// Bit flips and cuts at random places of a saved tree and a saved
// transition graph: a file is either refused in words a teacher reads,
// with the graph as it was, or read as a graph whose every value fits.
TEST_F(GraphDateiTest, FlippedBitsAndCutFilesAreRefusedOrSound)
{
    TStochastikGraph baum{gross, geo};
    knoten(baum, 20, 371, "Start");
    baum.baumErstellen(3, 2, true, false, 0.2, 0.3, 0);
    TStochastikGraph graph{gross, geo};
    graph.ungerichtet = false;
    knoten(graph, 100, 100, "A");
    knoten(graph, 300, 100, "B");
    knoten(graph, 200, 300, "C");
    kante(graph, {100, 100, "A"}, {300, 100, "B"}, 0.25);
    kante(graph, {100, 100, "A"}, {100, 100, "A"}, 0.75);
    kante(graph, {300, 100, "B"}, {200, 300, "C"}, 1);
    kante(graph, {200, 300, "C"}, {100, 100, "A"}, 3);

    RandomSeed(108);
    int abgelehnt = 0;
    for (TStochastikGraph* quelle : {&baum, &graph}) {
        const Bytes gut = bytes(*quelle);
        {
            TStochastikGraph h{gross, geo};
            std::string fehler;
            TReader r(gut);
            ASSERT_TRUE(graphLesen(r, h, fehler)) << fehler;
        }
        for (int runde = 0; runde < 1500; ++runde) {
            Bytes b = gut;
            if (runde % 5 == 4) {
                b.resize(static_cast<std::size_t>(Random(static_cast<int>(gut.size()))));
            } else {
                const auto stelle = static_cast<std::size_t>(Random(static_cast<int>(b.size())));
                b[stelle] = static_cast<std::uint8_t>(b[stelle] ^ (1u << Random(8)));
            }
            TStochastikGraph h{gross, geo};
            knoten(h, 50, 50, "alt");
            h.geaendert = true;
            std::string fehler;
            TReader r(b);
            SCOPED_TRACE(runde);
            if (!graphLesen(r, h, fehler)) {
                ++abgelehnt;
                EXPECT_FALSE(fehler.empty());
                EXPECT_FALSE(technisch(fehler)) << fehler;
                EXPECT_EQ(inhalt(h), "alt(50/50);");
                EXPECT_TRUE(h.geaendert);
                continue;
            }
            // Read: every node on the drawing, every value a number that
            // fits the kind the first node gives.
            const bool istBaum = TEuklidGraph::daten(static_cast<TGraphNode*>(h.getElemN(0))->node).name == "Start";
            for (int i = 0; i < h.count(); ++i) {
                auto* gn = static_cast<TGraphNode*>(h.getElemN(i));
                const TKnotenDaten& k = TEuklidGraph::daten(gn->node);
                EXPECT_TRUE(k.x >= 0 && k.x <= gross.width() && k.y >= 0 && k.y <= gross.height()) << k.x << " " << k.y;
                for (int j = 0; j < gn->connected->count(); ++j) {
                    long double q = -1;
                    EXPECT_TRUE(qualitaetsWert(static_cast<TConnectedNode*>(gn->connected->getElemN(j))->quality, q));
                    EXPECT_TRUE(std::isfinite(q) && q >= 0 && (!istBaum || q <= 1)) << static_cast<double>(q);
                }
            }
        }
    }
    // Most damages are found (a flip in the last bits of a transition
    // number or in a name nothing refers to leaves a sound graph).
    EXPECT_GT(abgelehnt, 2800);
}

} // namespace

}  // namespace test_graphDateiTest
