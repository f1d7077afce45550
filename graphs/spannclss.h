#pragma once

// Trees that span a graph: a spanning tree by depth-first search, minimal
// spanning trees by Kruskal's and Prim's methods, and shortest-path trees
// from a start node by Dijkstra's and Floyd's methods, optionally with the
// shortest path to one target.
//
// Each method writes its tree into a second graph spb supplied by the caller
// (its computeQuality gives the lengths of the tree's edges), inserting
// copies of this graph's nodes and the tree's edges, and accumulates the
// tree's or the path's length in bestLaenge. With a target, the shortest
// path is left in bestListe (start ... target). The start and target values
// are only read. A TSpannGraph is always undirected.
//
// Kruskal's, Prim's and Dijkstra's methods work on node positions
// (TKnotenIndex), with a sorted edge list and disjoint sets or a binary
// heap, in O(m log n); an entry whose neighbour is no node is no edge.

#include "graphs/wegclss.h"

#include <vector>

class TSpannGraph : public TWegeGraph {
public:
    TSpannGraph();
    ~TSpannGraph() override;

    const char* className() const override { return "TSpannGraph"; }
    TSpannGraph* copy() const override;

    // A depth-first spanning tree from the first node.
    void spannBaum(TWegeGraph& spb);
    // A minimal spanning tree (a forest on a graph of several parts) by
    // Kruskal's method: the edges in the order of graphToSortEdgeList, each
    // taken unless its ends are joined already; pending user events are
    // processed now and then (a stop ends it).
    void minSpannbaumKruskal(TWegeGraph& spb);
    // A minimal spanning tree by Prim's method, grown from the first node
    // (from start in demonstration mode): the shortest edge leaving the
    // tree, among equal ones the one of the later tree node and the later
    // entry. On a graph of several parts it spans the part it started in.
    void minSpannbaumPrim(const TBase* start, TWegeGraph& spb);
    // The tree of shortest paths from start (ziel may be nullptr), by
    // Dijkstra's method on the stored qualities, or by Floyd's method on
    // computeQuality (its path length rounded half to even). With a target,
    // vorhanden tells whether it was reached; without one, whether the tree
    // spans the graph.
    void minWegeSpannbaumDijkstra(const TBase* start, const TBase* ziel, TWegeGraph& spb, bool& vorhanden);
    void minWegeSpannbaumFloyd(const TBase* start, const TBase* ziel, TWegeGraph& spb, bool& vorhanden);

    // Shows a list of TGraphEdge objects in demonstration mode. The version
    // here shows "Es wird fälschlicherweise
    // TSpannGraph.demoKantenListeAusgeben aufgerufen" and ends the program.
    virtual void demoKantenListeAusgeben(TListe& l);

    std::vector<TBase*> knotenTabelle;       // Floyd's node values by index (owned copies)
    // Floyd's paths as lists of TInteger node indices; nullptr for i = j.
    std::vector<std::vector<TListe*>> wegeTabelle;

protected:
    TGraph* leererGraph() const override;
    // Copies of the node values of Floyd's path (row, col) into p; p stays
    // as it is for row = col.
    void wegAusWegeTabelle(int row, int col, TListe& p);

private:
    struct TBaumKnoten {
        std::vector<TGraphNode*> knoten;
        std::vector<int> position;
    };
    struct TDijkstraKnoten;

    void spannBaumLauf(TWegeGraph& spb, TBase* tb);
    // Whether spb spans this graph: one part and one edge fewer than nodes.
    bool spanntGraph(TWegeGraph& spb);
    TBaumKnoten baumKnotenAnlegen(TWegeGraph& spb);
    void dijkstraWeg(const std::vector<TDijkstraKnoten>& knoten, int s, int z, const TBase* ziel, bool& vorhanden);
    TListe* knotenListeToKantenListe(TListe& l);
    void floydWegZeigen(int von, int nach);
    void tabellenFreigeben();
};
