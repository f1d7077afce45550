#pragma once

// The graph model: a graph is a list of nodes, each holding a node value and
// the node's adjacency list.
//
// - TGraphNode: one node value (any TBase) and its adjacency list of
//   TConnectedNode entries, in insertion order.
// - TConnectedNode: an adjacency entry, the neighbour's value (a copy) and
//   the edge's quality (its weight; may be nullptr).
// - TGraphEdge: a free-standing edge (two end values, a quality, a direction
//   flag) for edge lists.
// - TGraph: the graph, the root of the class chain TGraph -> TWegeGraph ->
//   TSpannGraph -> TTsp. How a quality is computed from two node values and
//   how nodes and edges are drawn is left to subclasses; the versions here
//   show a message and end the program.
//
// Node values are unique in a graph (compare = 0 means the same node), and a
// node's adjacency list never holds two entries for the same neighbour.
//
// Ownership: an operation that stores a value takes it over; when it stores
// nothing (the value is there already, or an end value is not a node), it
// frees the value, so the caller never keeps an object it handed in. Values
// that an operation only looks for are read and stay with the caller.
// Results that are new objects (lists, qualities) belong to the caller;
// values answered from inside the graph stay the graph's.
//
// The graph and its adjacency lists keep cursors: findNode and findEdge
// leave them on what they found, and callers rely on that.

#include "core/listClss.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TGraphNode : public TBase {
public:
    static const TKlassenInfo klasse;

    // An empty node for the class registry (no value, an empty list).
    TGraphNode();
    // Takes over nd; a new empty adjacency list.
    explicit TGraphNode(TBase* nd);
    ~TGraphNode() override;
    TGraphNode(const TGraphNode&) = delete;
    TGraphNode& operator=(const TGraphNode&) = delete;

    const char* className() const override { return klasse.name; }

    // The value's class name and payload, then the adjacency list (count,
    // then class name and payload of every entry). loadValue accepts only
    // TConnectedNode entries with a neighbour value; anything else is a read
    // error (TStreamFehler) and changes nothing.
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    // tb is a node value, not a node: 0 when the value equals tb, else 2.
    int compare(const TBase* tb) const override;
    int compare(const TBase* tb, long double toleranz) const override;
    TGraphNode* copy() const override;

    TBase* node = nullptr;       // owned
    TListe* connected = nullptr; // owned; TConnectedNode entries
};

class TConnectedNode : public TBase {
public:
    static const TKlassenInfo klasse;

    TConnectedNode() = default;
    // Takes over nd and q (q may be nullptr).
    TConnectedNode(TBase* nd, TBase* q) : node(nd), quality(q) {}
    ~TConnectedNode() override;
    TConnectedNode(const TConnectedNode&) = delete;
    TConnectedNode& operator=(const TConnectedNode&) = delete;

    const char* className() const override { return klasse.name; }

    // Neighbour and quality, each as class name and payload. An entry
    // without a quality cannot be written (TStreamFehler schreibfehler).
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    // tb is an entry: with both qualities present, 0 when neighbours and
    // qualities are equal; when either quality is missing, 0 when the
    // neighbours are equal; else 2.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TConnectedNode* copy() const override;

    TBase* node = nullptr;    // owned
    TBase* quality = nullptr; // owned, may be nullptr
};

class TGraphEdge : public TBase {
public:
    static const TKlassenInfo klasse;

    // Takes over the three values (q may be nullptr).
    TGraphEdge(TBase* tb1, TBase* tb2, TBase* q, bool u) : node1(tb1), node2(tb2), quality(q), ungerichtet(u) {}
    ~TGraphEdge() override;
    TGraphEdge(const TGraphEdge&) = delete;
    TGraphEdge& operator=(const TGraphEdge&) = delete;

    const char* className() const override { return klasse.name; }

    // compareNodes; when the ends match and not both qualities are missing
    // on an undirected edge, compareQuality instead.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TGraphEdge* copy() const override;
    // 0 when the ends match (in either order for an undirected edge), else 2.
    int compareNodes(const TBase* tb) const;
    // The qualities' compare (-1, 0, 1) when both are present, else 2.
    int compareQuality(const TBase* tb) const;

    TBase* node1 = nullptr;   // owned
    TBase* node2 = nullptr;   // owned
    TBase* quality = nullptr; // owned, may be nullptr
    bool ungerichtet = true;
};

class TKnotenIndex;

class TGraph : public TListe {
public:
    static const TKlassenInfo klasse;

    explicit TGraph(bool u);

    const char* className() const override { return klasse.name; }

    // A new graph of the same class and direction with deep copies of all
    // nodes in order.
    TGraph* copy() const override;
    // 2 when the node counts differ; 0 when every node of this graph is a
    // node of tb with an adjacency list of the same length whose entries
    // all match; else 2.
    using TListe::compare;
    int compare(const TBase* tb) const override;

    // Left to subclasses: a new quality object for the edge nd1-nd2, and
    // the drawing of a node and of an edge. The versions here show
    // "Es wird fälschlicherweise TGraph.<operation> aufgerufen" and end the
    // program.
    virtual TBase* computeQuality(const TBase* nd1, const TBase* nd2);
    virtual void drawNode(const TBase* nd);
    virtual void drawEdge(const TBase* nd1, const TBase* nd2, const TBase* quali);
    virtual void drawEdge(const TBase* nd1, const TBase* nd2);
    // The number of adjacency entries, halved for an undirected graph.
    virtual int edgeCount();

    // Every adjacency list emptied; the nodes stay.
    void isolate();
    // An edge (computed quality) from node i to node j for every i < j
    // that has none.
    void complete();
    // The edges (drawEdge with quality, every entry of every node), then
    // the nodes (drawNode).
    void write();

    // nodes
    // Takes over nd; appends it as a node unless it is one already.
    void insertSingleNode(TBase* nd);
    // Removes the node equal to nd only when it has no edges.
    void deleteSingleNode(const TBase* nd);
    // Removes nd's own edges, then the node. In a directed graph, entries
    // of other nodes that point to nd stay.
    void deleteNode(const TBase* nd);
    // The value of the node under the cursor; nullptr at the end.
    TBase* getNode() const;
    // The graph's own value of the first node equal to nd, searched from
    // the first node or from the cursor; the cursor stays on it (at the end
    // when there is none, answering nullptr).
    TBase* findNode(const TBase* nd);
    TBase* findNodeFromCurrentPos(const TBase* nd);
    // The same with the values' tolerant comparison.
    TBase* findNode(const TBase* nd, long double toleranz);
    TBase* findNodeFromCurrentPos(const TBase* nd, long double toleranz);
    // Copies of all node values in order.
    TListe* graphToNodeListe();
    // A node for a copy of every value of l that is not one yet.
    void nodeListInsert(TListe& l);
    // Copies of all node values into g as nodes without edges.
    void graphWithIsolatedNodes(TGraph& g);
    // For methods that build a graph from positions: appends a node for nd
    // (taken over) without looking for an equal one and answers it (nullptr
    // when the list is full). The cursor ends at the end.
    TGraphNode* knotenAnhaengen(TBase* nd);
    // The nodes in list order.
    std::vector<TGraphNode*> knotenFolge() const;
    bool isIsolated();
    std::uint16_t maxListCount();

    // edges
    // Takes over nd1, nd2 and quality. Stores the edge when both values are
    // nodes and nd1 has no entry for nd2 yet: the entry (nd2, quality) at
    // the end of nd1's list, and for an undirected graph (nd1, copy of the
    // quality) at the end of nd2's list unless that one exists.
    void insertEdge(TBase* nd1, TBase* nd2);
    void insertEdge(TBase* nd1, TBase* nd2, TBase* quality);
    // insertEdge(nd1, nd2) for the nodes k1 and k2 of nd1 and nd2, already
    // found.
    void insertEdge(TGraphNode* k1, TGraphNode* k2, TBase* nd1, TBase* nd2);
    // Removes nd1's entry for nd2 (and nd2's for nd1 when undirected).
    void deleteEdge(const TBase* nd1, const TBase* nd2);
    // Takes over nd: the edge nd1-nd2 is replaced by edges from nd to nd1
    // and to nd2 with computed qualities.
    void insertNodeOnEdge(TBase* nd, const TBase* nd1, const TBase* nd2);
    // The adjacency list of the node under the cursor (nullptr at the end),
    // or of the node equal to nd (cursor left on it; nullptr for none).
    TListe* getConnectedList();
    TListe* findConnectedList(const TBase* nd);
    // Neighbour and quality of the entry under l's cursor; nullptr at the end.
    static TBase* getNeighbour(const TListe& l);
    static TBase* getQualityOfNeighbour(const TListe& l);
    // Copies of the neighbour values of l in order.
    static TListe* connectedListToNodeList(TListe& l);
    // nd1's entry for nd2 (nullptr for none); the graph's cursor stays on
    // nd1, the list's cursor on the entry. The second version looks for the
    // entry equal to (nd2, quali) and frees quali.
    TConnectedNode* findEdge(const TBase* nd1, const TBase* nd2);
    TConnectedNode* findEdge(const TBase* nd1, const TBase* nd2, TBase* quali);
    // The quality of nd1's entry for nd2 (kept by the graph), or nullptr.
    TBase* getQuality(const TBase* nd1, const TBase* nd2);
    // Takes over q: the entry's new quality (the reverse entry of an
    // undirected graph gets a copy).
    void updateQuality(const TBase* nd1, const TBase* nd2, TBase* q);
    // Takes over nd2: node nd1 becomes nd2, keeping its neighbours; the
    // node moves to the end of the list and its edges get computed
    // qualities. The second version keeps the former qualities when
    // mitQuality is set; in a directed graph it renames in place instead.
    void update(const TBase* nd1, TBase* nd2);
    void update(const TBase* nd1, TBase* nd2, bool mitQuality);
    // The adjacency entries as undirected TGraphEdge objects, ascending by
    // quality; among equal qualities a later edge stands first, and an
    // entry is left out when the first of its equals is its reverse entry.
    TListe* graphToSortEdgeList();
    // Inserts the end values of the TGraphEdge objects of l that are not
    // nodes yet, and their edges (computed quality) where missing.
    void edgeListInsert(TListe& l);

    // traversal and structure
    // Copies of the node values reached from nd along (outgoing) edges, in
    // depth-first or breadth-first order, starting with a copy of nd.
    TListe* tiefenDurchlauf(const TBase* nd);
    TListe* breitenDurchlauf(const TBase* nd);
    int partCount();
    // edgeCount + partCount - node count + 1
    int areaCount();
    bool isTree();
    // The second of exactly two nodes with an odd number of entries (the
    // graph's own value), else nullptr.
    TBase* zweimalUngeradeOrdnung();
    bool nurGeradeOrdnungen();

    bool ungerichtet;

protected:
    TListe* newEmpty() const override;
    // A graph of this class and direction without nodes.
    virtual TGraph* leererGraph() const;

    // Cursor-free access for the searches.
    TGraphNode* knotenAn(int i) const;
    // The node equal to nd; nullptr for none. Leaves the cursor alone.
    TGraphNode* knotenZu(const TBase* nd) const;
    // The entry for nd in l; nullptr for none. Leaves l's cursor alone.
    static TConnectedNode* eintragZu(TListe& l, const TBase* nd);
    // Entry i of l (i < count); l's cursor moves onto it.
    static TConnectedNode* eintragAn(TListe& l, int i);

private:
    friend class TKnotenIndex;
    // What the last TKnotenIndex of this graph found, for the next one to
    // check and take over instead of finding it again: the order of the
    // positions by value, and for every entry slot the entry and the
    // position of its neighbour. Nothing here is trusted unchecked.
    struct TIndexSpeicher {
        std::vector<int> ordnung;
        std::vector<const TConnectedNode*> eintraege;
        std::vector<int> ziele;
    };
    mutable TIndexSpeicher indexSpeicher;
    int teileZaehlen(const TKnotenIndex& index);
    // The entry (nd2, quality) at the end of k1's list, and for an
    // undirected graph (nd1, copy of quality) at the end of k2's, each
    // unless there is one; takes over all three.
    void kanteAnhaengen(TGraphNode* k1, TGraphNode* k2, TBase* nd1, TBase* nd2, TBase* quality);
    void breitenSchritt(TListe& ergebnis, const TBase* aktuell);
    void tiefenBesuch(TListe& ergebnis, TBase* wert);
};

// Positions for the methods that visit every node and edge: the nodes in
// list order and, for every adjacency entry, the position of its neighbour.
// A value's position is found by binary search when the node values are
// strictly ordered by their compare, else by a scan. Valid while the graph
// keeps its nodes and edges; no cursor moves.
//
// The order and the neighbours' positions found by the previous index of
// the same graph are taken over where they still hold: the old order when
// the values are still strictly ordered in it (then it is the only order a
// sort could give), an entry's old position when the slot holds the same
// entry and the node there still equals its neighbour. So repeated runs on
// an unchanged graph need no sort, and a changed graph is indexed afresh
// where it changed. That record is the graph's: the indexes of one graph
// are made and read in one thread.
class TKnotenIndex {
public:
    struct TNachbar {
        int ziel;                 // -1 when the neighbour is no node
        TConnectedNode* eintrag;
    };

    // mitNachbarn: also the adjacency by position.
    TKnotenIndex(const TGraph& g, bool mitNachbarn);

    int anzahl() const { return static_cast<int>(knoten_.size()); }
    TGraphNode* knoten(int i) const { return knoten_[static_cast<std::size_t>(i)]; }
    const TBase* wert(int i) const { return knoten(i)->node; }
    // The position of the first node equal to nd; -1 for none.
    int position(const TBase* nd) const;
    // Node i's entries in order (built with mitNachbarn).
    std::span<const TNachbar> nachbarn(int i) const;
    // No two node values are equal, and every entry's neighbour is a node.
    bool sauber() const;

    // An entry of node von (its value wert1) for wert2 with its quality.
    struct TKante {
        int von;
        int nach; // -1 when wert2 is no node
        const TBase* wert1;
        const TBase* wert2;
        const TBase* qualitaet;
    };
    // The entries in the order of graphToSortEdgeList (built with
    // mitNachbarn).
    std::vector<TKante> sortierteKanten() const;

private:
    bool zwillinge(const TKante& a, const TKante& b) const;
    bool nachZahlenSortieren(const std::vector<TKante>& alle, std::vector<TKante>& ergebnis) const;
    void einsortieren(const std::vector<TKante>& alle, std::vector<TKante>& ergebnis) const;

    std::vector<TGraphNode*> knoten_;
    // Whether the positions in this order have strictly ascending values.
    bool strengGeordnet(const std::vector<int>& ordnung) const;
    // The position of the neighbour of entry e in slot s of the entries.
    int nachbarPosition(std::size_t s, const TConnectedNode* e) const;

    TGraph::TIndexSpeicher& speicher_;
    std::vector<int> ordnung_;   // positions by value; empty when not strictly ordered
    std::vector<std::size_t> anfang_;
    mutable std::vector<TNachbar> nachbarn_;
    mutable std::vector<char> aufgeloest_;
    bool eindeutig_ = false;
};

// A copy of tb, or nullptr for nullptr (a missing quality stays missing).
TBase* wertKopie(const TBase* tb);
// True when both values are present and a->compare(b) is 0.
bool gleicherWert(const TBase* a, const TBase* b);
// The number a quality stands for (TReal, TExtended or one of the integer
// wrappers); false for nullptr and other classes.
bool qualitaetsWert(const TBase* q, long double& wert);
// Shows text as an error and ends the program: an operation that a
// subclass must provide was called on a class that does not provide it.
[[noreturn]] void graphProgrammAbbruch(const std::string& text);

// Registers TGraphNode, TConnectedNode, TGraph (graph model), TFifo (queue),
// TNtree (n-ary tree) and TEuklidGraphNode (drawn graph) by name. TGraph, TFifo and TNtree cannot be read
// from a stream as elements. Safe to call again.
void registriereGraphKlassen();
