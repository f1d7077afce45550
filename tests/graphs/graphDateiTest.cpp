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
#include <cstdint>
#include <vector>

namespace test_graphDateiTest {

namespace {

using Bytes = std::vector<std::uint8_t>;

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

class GraphDateiTest : public ZeichenGraphTest {
protected:
    static void SetUpTestSuite()
    {
        ZeichenGraphTest::SetUpTestSuite();
        registriereBasisKlassen();
        registriereGraphKlassen();
    }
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

TEST_F(GraphDateiTest, RandomGraphsSaveAndOpenAlike)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const std::string datei = ordner.filePath("graph.gph").toStdString();
    RandomSeed(75);
    for (int runde = 0; runde < 8; ++runde) {
        TStochastikGraph g{bild, geo};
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
        TStochastikGraph h{bild, geo};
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
    TStochastikGraph g{bild, geo};
    knoten(g, 20, 371, "Start");
    g.baumErstellen(2, 2, true, false, 0.4, 0, 0);
    const Bytes gut = bytes(g);

    TStochastikGraph h{bild, geo};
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
        EXPECT_FALSE(fehler.empty()) << n;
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
        {text("TEuklidGraphNo\xBE`\n\x81") + knotenDaten + text("Start"), "Ungültiger Eigenschaftswert"},
        {text(std::string("TGraph\0\r\x1B[0m", 12)) + knotenDaten + text("Start"), "Ungültiger Eigenschaftswert"},
        {ungueltigUtf8 + knotenDaten + text("Start"), "Ungültiger Eigenschaftswert"},
        {einzelnesSurrogat + knotenDaten + text("Start"), "Ungültiger Eigenschaftswert"},
        {text("TEuklidGraphNode") + knotenDaten + text("St\x1B[2Jart"), "Ungültiger Eigenschaftswert"},
        {text("TEuklidGraphNode") + knotenDaten + Bytes{20, 3, 0, 0, 0, 'S', 0xC3, 't'}, "Ungültiger Eigenschaftswert"},
        {text(std::string(200, 'N')) + knotenDaten + text("Start"),
         "Klasse " + std::string(64, 'N') + "\xE2\x80\xA6 nicht gefunden"},
    };
    const auto einKnoten = [](const Bytes& knoten) { return Bytes{2, 1} + text("TGraphNode") + knoten + Bytes{2, 0}; };
    for (const auto& [knoten, meldung] : namen) {
        SCOPED_TRACE(meldung);
        EXPECT_FALSE(lesen(einKnoten(knoten), fehler));
        EXPECT_EQ(fehler, meldung);
    }
    EXPECT_EQ(inhalt(h), vorher);
    // The same file with a sound name is a graph.
    TStochastikGraph gesund{bild, geo};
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
    EXPECT_EQ(fehler, "Die Datei enthält keinen Baum bzw. Übergangsgraphen");
    // An edge to a node the file does not hold.
    TStochastikGraph loch{bild, geo};
    knoten(loch, 20, 371, "Start");
    knoten(loch, 180, 231, "A");
    kante(loch, {20, 371, "Start"}, {180, 231, "A"}, 1);
    TEuklidGraphNode a({180, 231, ""});
    static_cast<TGraphNode*>(loch.getElemN(1))->connected->clear();
    loch.deleteSingleNode(&a);
    EXPECT_EQ(loch.count(), 1);
    EXPECT_FALSE(lesen(bytes(loch), fehler));
    EXPECT_EQ(inhalt(h), vorher);

    EXPECT_TRUE(lesen(gut, fehler));
    EXPECT_EQ(inhalt(h), inhalt(g));
    EXPECT_FALSE(graphAusDateiLesen("/nicht/vorhanden.gph", h, fehler));
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(inhalt(h), inhalt(g));
}

} // namespace

}  // namespace test_graphDateiTest
