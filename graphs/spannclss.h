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
    // A minimal spanning tree by Kruskal's method.
    void minSpannbaumKruskal(TWegeGraph& spb);
    // A minimal spanning tree by Prim's method, grown from the first node
    // (from start in demonstration mode). On a graph of several parts it
    // spans the part it started in.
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

    TListe* startListe = nullptr;            // Dijkstra's candidate edges
    std::vector<TBase*> knotenTabelle;       // Floyd's node values by index (owned copies)
    // Floyd's paths as lists of TInteger node indices; nullptr for i = j.
    std::vector<std::vector<TListe*>> wegeTabelle;

protected:
    TGraph* leererGraph() const override;
    // The lightest edge (stored quality) from a node of tree to a node of
    // this graph outside it, the one met last among equals; nullptr when
    // none leaves the tree.
    TGraphEdge* minKanteZumBaum(TGraph& tree);
    // Copies of the node values of Floyd's path (row, col) into p; p stays
    // as it is for row = col.
    void wegAusWegeTabelle(int row, int col, TListe& p);

private:
    void spannBaumLauf(TWegeGraph& spb, TBase* tb);
    // Whether spb spans this graph: one part and one edge fewer than nodes.
    bool spanntGraph(TWegeGraph& spb);
    TListe* entfernungsListeAufbauen(const TBase* start);
    TListe* startKantenListeAufbauen(const TBase* start);
    TGraphEdge* minKanteEntnehmen(TListe& l);
    void nachbarnAktualisieren(const TBase* q, double d);
    void kanteAusListeEntfernen(TListe& l, const TBase* nd);
    void spannBaumAusKantenListe(TWegeGraph& spb);
    void wegAusKantenListe(const TBase* start, const TBase* ziel, bool& vorhanden);
    TListe* knotenListeToKantenListe(TListe& l);
    void floydWegZeigen(int von, int nach);
    void tabellenFreigeben();
};
