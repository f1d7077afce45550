#pragma once

// Exhaustive path and cycle searches on a graph, by depth-first
// backtracking: Euler paths, open and closed Hamilton paths (and the
// shortest of each by branch and bound), all paths between two nodes
// (directly or through a binary or an n-ary search tree), the shortest path,
// all n-gons and the shortest n-gon, and the shortest cycle of all by a
// breadth-first search.
//
// Results and, in demonstration mode, every step are reported through
// virtual output operations that a subclass provides; the versions here show
// "TWegeGraph.<operation> wurde nicht überschrieben - das Programm wird
// abgebrochen" and end the program.
//
// The searches take over the start and target values handed in (callers
// hand in copies). Lengths are sums of computeQuality, or of the stored
// qualities where said. A search processes pending user events at every
// step (except the n-gon searches) and returns as soon as `stop` is set.

#include "graphs/graphclss.h"
#include "platform/color.h"

#include <cstdint>

class TBinTree;
class TBinTreeNode;
class TNtree;
class TNtreeNode;

// How a demonstration step shows an edge.
enum class TKantendarstellung { aendern, aendernOhneLaengenAngabe, nichtAendern, entfernen };

class TWegeGraph : public TGraph {
public:
    // The bound every minimal search starts with.
    static constexpr double keinWeg = 2147483647.0;

    explicit TWegeGraph(bool u);
    ~TWegeGraph() override;

    const char* className() const override { return "TWegeGraph"; }
    TWegeGraph* copy() const override;

    // Every Euler path starting at start.
    void euler(TBase* start, bool& vorhanden);
    // Every open Hamilton path starting at start.
    void hamiltonOffen(TBase* start, bool& vorhanden);
    // The shortest open Hamilton path over all start nodes.
    void minHamiltonOffen(bool& vorhanden);
    // Every Hamilton cycle through start (start ... start).
    void hamiltonGeschlossen(TBase* start, bool& vorhanden);
    // The shortest Hamilton cycle through start; handlungsreise changes
    // only how the demonstration shows the edges.
    void minHamiltonGeschlossen(TBase* start, bool handlungsreise, bool& vorhanden);
    // Every simple path from start to ziel; without wegAusgeben only
    // vorhanden is answered.
    void wegeSuche(TBase* start, TBase* ziel, bool wegAusgeben, bool& vorhanden);
    // The same by way of a binary (first child, next sibling) or an n-ary
    // search tree of the paths, built first.
    void wegePerBinBaumSuche(TBase* start, TBase* ziel, bool& vorhanden);
    void wegePerNBaumSuche(TBase* start, TBase* ziel, bool& vorhanden);
    // The shortest simple path from start to ziel; nothing is reported when
    // stopped.
    void minWegSuche(TBase* start, TBase* ziel, bool& vorhanden);
    // Appends to polygonListe every cycle through exactly eckenAnz nodes
    // (as a list of copies of its nodes, the start not repeated), one per
    // node set.
    void NEckeSuche(std::uint8_t eckenAnz, TListe& polygonListe);
    // The shortest such cycle, measured with the stored qualities.
    void minNEckeSuche(std::uint8_t eckenAnz, bool& vorhanden);
    // The shortest cycle of at least three nodes.
    void minNEckSuche(bool& vorhanden);
    // The sum of computeQuality over consecutive values of l; 0 for fewer
    // than two. l's cursor moves.
    double wegLaenge(TListe& l);

    // Output operations.
    virtual void wegAusgabe(TListe& l);
    virtual void nummernAusgabe();
    virtual void demoKanteAusgeben(const TBase* tb1, const TBase* tb2, TKantendarstellung kantenDarstellung);
    virtual void demoBinTreeAusgeben(TBinTree& t);
    virtual void demoNTreeAusgeben(TNtree& nt);
    virtual void demoBinTreeListeAusgeben(TColor farbe);

    bool stop = false;
    bool demo = false;
    TListe* bestListe;             // owned
    double bestLaenge = 0;
    TListe* aktListe = nullptr;    // the path under construction, during a search
    TListe* edgeListe = nullptr;   // edges used (Euler), tree edges (Dijkstra, demonstration)
    // During the binary-tree search: for each node on the tree path a copy
    // of its value followed by a TString with the path's code of "l" and
    // "r" letters.
    TListe* baumWegListe = nullptr;
    double aktLaenge = 0;

protected:
    TGraph* leererGraph() const override;
    // The adjacency list of the node equal to nd; nullptr for none.
    TListe* nachbarListe(const TBase* nd) const;
    // A new empty aktListe (the former one freed).
    void aktListeNeu();
    // bestListe := a copy of aktListe, bestLaenge := aktLaenge, vorhanden.
    void bestenMerken(bool& vorhanden);
    // Ends a search: bestListe emptied, aktListe freed.
    void sucheBeenden();
    // Replaces the values of ziel by copies of those of quelle.
    static void listeKopieren(const TListe& quelle, TListe& ziel);

private:
    // One step of a backtracking run for tb (taken over): pending events
    // (mitNachrichten), the stop test, in demonstration mode the edge to tb
    // shown with `vor`, tb appended to the path, kern(tb), tb removed, the
    // edge shown again with `zurueck`.
    template <typename F>
    void schritt(TBase* tb, bool mitNachrichten, bool mitDemo, TKantendarstellung vor, TKantendarstellung zurueck,
                 F&& kern);
    // Branch and bound: the edge's length q (computed, or the stored
    // quality), weiter() with aktLaenge + q when that stays below
    // bestLaenge; nothing for a missing quality.
    template <typename F> void begrenzt(const TBase* von, const TBase* nach, bool gespeichert, F&& weiter);

    void eulerLauf(TBase* tb, bool& vorhanden);
    // A Hamilton path from tb; closed (back to start) unless start is nullptr.
    void hamiltonLauf(const TBase* start, TBase* tb, bool& vorhanden);
    void minHamiltonOffenLauf(TBase* tb, bool& vorhanden);
    void minhamiltonGeschlossenLauf(const TBase* start, TBase* tb, bool handlungsreise, bool& vorhanden);
    void wegeSucheLauf(TBase* tb, const TBase* ziel, bool wegAusgeben, bool& vorhanden);
    void minWegSucheLauf(TBase* tb, const TBase* ziel, bool& vorhanden);
    // n-gon rule: may the path (holding its values) go on to nb?
    bool nEckeWeiter(const TBase* start, const TBase* nb, int eckenAnz) const;
    void nEckeSucheLauf(const TBase* start, TBase* tb, int eckenAnz, TListe& polygonListe);
    void minNEckeSucheLauf(const TBase* start, TBase* tb, int eckenAnz, bool& vorhanden);
    static void doppeltePolygoneEntfernen(TListe& polygonListe);
    void minNEckBreitenSuche(const TBase* base, bool& vorhanden);
    void binBaumAufbauen(TBinTreeNode& knoten, const TBase* ziel);
    void binBaumWegeAusgeben(TBinTreeNode* knoten, const TBase* ziel, bool& vorhanden, const std::string& code);
    void nBaumAufbauen(TNtreeNode& knoten, const TBase* ziel);
    void nBaumWegeAusgeben(TNtreeNode& knoten, const TBase* ziel, bool& vorhanden);
};
