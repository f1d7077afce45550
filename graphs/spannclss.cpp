#include "graphs/spannclss.h"

#include "platform/services.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>

namespace {

// The quality of an edge as a length; an edge without a usable quality is
// as long as no edge at all.
double laenge(const TBase* q)
{
    long double wert = 0;
    return qualitaetsWert(q, wert) ? static_cast<double>(wert) : TWegeGraph::keinWeg;
}

} // namespace

TSpannGraph::TSpannGraph() : TWegeGraph(true) {}

TSpannGraph::~TSpannGraph()
{
    tabellenFreigeben();
}

TGraph* TSpannGraph::leererGraph() const
{
    return new TSpannGraph();
}

TSpannGraph* TSpannGraph::copy() const
{
    return static_cast<TSpannGraph*>(TWegeGraph::copy());
}

void TSpannGraph::demoKantenListeAusgeben(TListe&)
{
    graphProgrammAbbruch("Es wird fälschlicherweise TSpannGraph.demoKantenListeAusgeben aufgerufen");
}

bool TSpannGraph::spanntGraph(TWegeGraph& spb)
{
    return spb.partCount() == 1 && spb.edgeCount() + 1 == count();
}

// ---------------------------------------------------------------------------
// Depth-first spanning tree

void TSpannGraph::spannBaumLauf(TWegeGraph& spb, TBase* tb)
{
    aktListe->insertLast(tb);
    TListe* l = nachbarListe(tb);
    for (int i = 0; l != nullptr && i < l->count(); ++i) {
        const TBase* nb = eintragAn(*l, i)->node;
        if (aktListe->lookUp(nb) != nullptr)
            continue;
        spb.insertEdge(tb->copy(), nb->copy());
        if (demo)
            demoKanteAusgeben(tb, nb, TKantendarstellung::aendern);
        spannBaumLauf(spb, nb->copy());
    }
}

void TSpannGraph::spannBaum(TWegeGraph& spb)
{
    bestLaenge = 0;
    graphWithIsolatedNodes(spb);
    aktListeNeu();
    if (count() > 0)
        spannBaumLauf(spb, knotenAn(0)->node->copy());
    delete aktListe;
    aktListe = nullptr;
}

// ---------------------------------------------------------------------------
// Shared pieces of Kruskal's and Dijkstra's methods

namespace {

// Disjoint sets of positions (union by size, path halving).
class TTeilmengen {
public:
    explicit TTeilmengen(int n) : vater(static_cast<std::size_t>(n)), groesse(static_cast<std::size_t>(n), 1)
    {
        std::iota(vater.begin(), vater.end(), 0);
    }
    int wurzel(int i)
    {
        while (vater[static_cast<std::size_t>(i)] != i) {
            int& v = vater[static_cast<std::size_t>(i)];
            v = vater[static_cast<std::size_t>(v)];
            i = v;
        }
        return i;
    }
    // False when a and b are in one set already.
    bool vereinen(int a, int b)
    {
        a = wurzel(a);
        b = wurzel(b);
        if (a == b)
            return false;
        if (groesse[static_cast<std::size_t>(a)] < groesse[static_cast<std::size_t>(b)])
            std::swap(a, b);
        vater[static_cast<std::size_t>(b)] = a;
        groesse[static_cast<std::size_t>(a)] += groesse[static_cast<std::size_t>(b)];
        return true;
    }

private:
    std::vector<int> vater;
    std::vector<int> groesse;
};

bool alleVerbunden(TTeilmengen& teile, int n)
{
    for (int v = 1; v < n; ++v)
        if (teile.wurzel(v) != teile.wurzel(0))
            return false;
    return true;
}

} // namespace

// The tree graph spb with copies of all nodes: its nodes and, for each
// node of this graph, the position of its copy in spb. In a tree graph that
// was empty the positions are the same.
TSpannGraph::TBaumKnoten TSpannGraph::baumKnotenAnlegen(TWegeGraph& spb)
{
    const bool leer = spb.empty();
    graphWithIsolatedNodes(spb);
    TBaumKnoten b{spb.knotenFolge(), {}};
    const auto n = static_cast<std::size_t>(count());
    b.position.resize(n);
    if (leer) {
        std::iota(b.position.begin(), b.position.end(), 0);
        return b;
    }
    const TKnotenIndex baum(spb, false);
    std::size_t i = 0;
    for (TGraphNode* k : knotenFolge())
        b.position[i++] = baum.position(k->node);
    return b;
}

// ---------------------------------------------------------------------------
// Kruskal and Prim

void TSpannGraph::minSpannbaumKruskal(TWegeGraph& spb)
{
    bestLaenge = 0;
    delete edgeListe;
    edgeListe = nullptr;
    const bool leer = spb.empty();
    const TBaumKnoten baum = baumKnotenAnlegen(spb);
    // Whether two nodes are joined in spb already, edges spb had included.
    TTeilmengen verbunden(static_cast<int>(baum.knoten.size()));
    if (!leer) {
        const TKnotenIndex vorher(spb, true);
        for (int i = 0; i < vorher.anzahl(); ++i)
            for (const TKnotenIndex::TNachbar& nb : vorher.nachbarn(i))
                if (nb.ziel >= 0)
                    verbunden.vereinen(i, nb.ziel);
    }
    spb.stop = false;
    const TKnotenIndex index(*this, true);
    // Pending user events (a stop button) are processed now and then.
    auto nachrichtenFaellig = std::chrono::steady_clock::now();
    for (const TKnotenIndex::TKante& k : index.sortierteKanten()) {
        if (stop)
            break;
        if (const auto jetzt = std::chrono::steady_clock::now(); jetzt >= nachrichtenFaellig) {
            dienste().nachrichtenVerarbeiten();
            nachrichtenFaellig = jetzt + std::chrono::milliseconds(20);
        }
        // An entry for a value that is no node is no edge.
        if (k.nach < 0)
            continue;
        const int a = baum.position[static_cast<std::size_t>(k.von)];
        const int b = baum.position[static_cast<std::size_t>(k.nach)];
        if (!verbunden.vereinen(a, b))
            continue;
        spb.insertEdge(baum.knoten[static_cast<std::size_t>(a)], baum.knoten[static_cast<std::size_t>(b)],
                       k.wert1->copy(), k.wert2->copy());
        if (demo)
            demoKanteAusgeben(k.wert1, k.wert2, TKantendarstellung::aendern);
        bestLaenge += laenge(k.qualitaet);
    }
}

namespace {

// An edge leaving Prim's tree: its length, the position in the tree of the
// node it leaves from and the position of the entry in that node's list.
struct TPrimKante {
    double laenge;
    int baumPosition;
    int eintragPosition;
    int ziel;
    const TBase* wert;
};

// The top of the heap is the shortest edge, among equal ones the one met
// last (the later tree node, then the later entry).
bool spaeterDran(const TPrimKante& a, const TPrimKante& b)
{
    if (a.laenge != b.laenge)
        return a.laenge > b.laenge;
    if (a.baumPosition != b.baumPosition)
        return a.baumPosition < b.baumPosition;
    return a.eintragPosition < b.eintragPosition;
}

} // namespace

void TSpannGraph::minSpannbaumPrim(const TBase* start, TWegeGraph& spb)
{
    bestLaenge = 0;
    const TBase* erster = demo ? start : (count() > 0 ? knotenAn(0)->node : nullptr);
    if (erster == nullptr)
        return;
    spb.insertSingleNode(erster->copy());
    const TListe::Word cursor = spb.currentPos();
    const TKnotenIndex index(*this, true);
    // The tree is spb's nodes, in order; an edge leaves it when its entry
    // has a number as quality no longer than keinWeg.
    std::vector<TGraphNode*> baum = spb.knotenFolge();
    std::vector<char> imBaum(static_cast<std::size_t>(index.anzahl()), 0);
    std::vector<TPrimKante> heap;
    auto kantenAufnehmen = [&](int baumPosition) {
        const int p = index.position(baum[static_cast<std::size_t>(baumPosition)]->node);
        if (p < 0)
            return;
        imBaum[static_cast<std::size_t>(p)] = 1;
        int k = 0;
        for (const TKnotenIndex::TNachbar& nb : index.nachbarn(p)) {
            long double v = 0;
            if (nb.ziel >= 0 && imBaum[static_cast<std::size_t>(nb.ziel)] == 0 &&
                qualitaetsWert(nb.eintrag->quality, v) && static_cast<double>(v) <= keinWeg) {
                heap.push_back({static_cast<double>(v), baumPosition, k, nb.ziel, nb.eintrag->node});
                std::push_heap(heap.begin(), heap.end(), spaeterDran);
            }
            ++k;
        }
    };
    for (std::size_t i = 0; i < baum.size(); ++i)
        kantenAufnehmen(static_cast<int>(i));
    while (spb.count() < count() && !stop) {
        while (!heap.empty() && imBaum[static_cast<std::size_t>(heap.front().ziel)] != 0) {
            std::pop_heap(heap.begin(), heap.end(), spaeterDran);
            heap.pop_back();
        }
        // No edge leaves the tree: the graph has further parts.
        if (heap.empty())
            break;
        const TPrimKante e = heap.front();
        TGraphNode* von = baum[static_cast<std::size_t>(e.baumPosition)];
        TGraphNode* nach = spb.knotenAnhaengen(e.wert->copy());
        if (nach == nullptr)
            break;
        baum.push_back(nach);
        spb.insertEdge(von, nach, von->node->copy(), e.wert->copy());
        bestLaenge += e.laenge;
        if (demo)
            demoKanteAusgeben(von->node, e.wert, TKantendarstellung::aendern);
        kantenAufnehmen(static_cast<int>(baum.size() - 1));
    }
    spb.gotoN(cursor);
}

// ---------------------------------------------------------------------------
// Dijkstra

namespace {

// A candidate edge: its length and when it was put up.
struct TKandidat {
    double laenge;
    std::uint64_t marke;
    int ziel;
};

// The top of the heap is the shortest candidate, among equal ones the
// latest.
bool kandidatSpaeter(const TKandidat& a, const TKandidat& b)
{
    if (a.laenge != b.laenge)
        return a.laenge > b.laenge;
    return a.marke < b.marke;
}

} // namespace

// The state of Dijkstra's method for one node: the tree edge reaching it so
// far (predecessor, the two values the edge holds, its length; for a
// neighbour of start the stored edge, else none), and the candidate edge
// waiting for it, of which there is one at most.
struct TSpannGraph::TDijkstraKnoten {
    int vor = -1;
    const TBase* vorWert = nullptr;
    const TBase* wert = nullptr;
    double abstand = keinWeg;
    const TConnectedNode* zuStart = nullptr; // its entry for start
    TGraphEdge* listenKante = nullptr; // its element of edgeListe in demonstration mode
    bool offen = true;
    bool kandidat = false;
    const TBase* kandidatVon = nullptr;
    const TBase* kandidatNach = nullptr;
    std::uint64_t kandidatMarke = 0;
};

void TSpannGraph::minWegeSpannbaumDijkstra(const TBase* start, const TBase* ziel, TWegeGraph& spb, bool& vorhanden)
{
    vorhanden = false;
    bestLaenge = 0;
    bestListe->clear();
    const TKnotenIndex index(*this, true);
    const int s = index.position(start);
    if (s < 0)
        return;
    const int z = ziel == nullptr ? -1 : index.position(ziel);
    const int n = index.anzahl();
    delete edgeListe;
    edgeListe = demo ? new TListe() : nullptr;
    std::vector<TDijkstraKnoten> knoten(static_cast<std::size_t>(n));
    auto an = [&knoten](int i) -> TDijkstraKnoten& { return knoten[static_cast<std::size_t>(i)]; };
    an(s).offen = false;
    // A node's value in its tree edge: the node's own until a shorter path
    // names it by an entry (set only for the nodes that are reached).
    auto wertVon = [&](int v) { return an(v).wert != nullptr ? an(v).wert : index.wert(v); };
    // A node with an entry for start reaches it by that entry's edge; in an
    // undirected graph these are start's neighbours.
    for (const TKnotenIndex::TNachbar& nb : index.nachbarn(s)) {
        if (nb.ziel < 0 || nb.ziel == s || an(nb.ziel).zuStart != nullptr)
            continue;
        TDijkstraKnoten& d = an(nb.ziel);
        for (const TKnotenIndex::TNachbar& rueck : index.nachbarn(nb.ziel))
            if (rueck.ziel == s) {
                d.zuStart = rueck.eintrag;
                d.vor = s;
                d.vorWert = start;
                d.abstand = laenge(rueck.eintrag->quality);
                break;
            }
    }
    for (int v = 0; demo && v < n; ++v) {
        TDijkstraKnoten& d = an(v);
        if (v == s)
            continue;
        d.listenKante = new TGraphEdge(wertKopie(d.vorWert), wertVon(v)->copy(),
                                       d.zuStart != nullptr ? wertKopie(d.zuStart->quality) : new TReal(keinWeg),
                                       true);
        edgeListe->insertLast(d.listenKante);
    }
    std::vector<TKandidat> heap;
    std::uint64_t marke = 0;
    auto kandidatStellen = [&](int t, const TBase* von, const TBase* nach, double l) {
        TDijkstraKnoten& d = an(t);
        d.kandidat = true;
        d.kandidatVon = von;
        d.kandidatNach = nach;
        d.kandidatMarke = ++marke;
        if (l < keinWeg) {
            heap.push_back({l, d.kandidatMarke, t});
            std::push_heap(heap.begin(), heap.end(), kandidatSpaeter);
        }
    };
    for (const TKnotenIndex::TNachbar& nb : index.nachbarn(s))
        if (nb.ziel >= 0)
            kandidatStellen(nb.ziel, start, nb.eintrag->node, laenge(nb.eintrag->quality));
    if (demo) {
        edgeListe->reset();
        demoKantenListeAusgeben(*edgeListe);
    }
    while (!stop) {
        // Candidates replaced or taken meanwhile are dropped.
        while (!heap.empty() &&
               (!an(heap.front().ziel).kandidat || an(heap.front().ziel).kandidatMarke != heap.front().marke)) {
            std::pop_heap(heap.begin(), heap.end(), kandidatSpaeter);
            heap.pop_back();
        }
        if (heap.empty())
            break;
        const TKandidat c = heap.front();
        TDijkstraKnoten& u = an(c.ziel);
        u.kandidat = false;
        u.offen = false;
        if (c.ziel == z) {
            bestLaenge = c.laenge;
            vorhanden = true;
            break;
        }
        const TBase* uWert = u.kandidatNach;
        for (const TKnotenIndex::TNachbar& nb : index.nachbarn(c.ziel)) {
            if (nb.ziel < 0 || !an(nb.ziel).offen)
                continue;
            TDijkstraKnoten& t = an(nb.ziel);
            const double a = c.laenge + laenge(nb.eintrag->quality);
            if (!(a < t.abstand))
                continue;
            t.vor = c.ziel;
            t.vorWert = uWert;
            t.wert = nb.eintrag->node;
            t.abstand = a;
            if (demo) {
                TGraphEdge& k = *t.listenKante;
                delete k.node1;
                delete k.node2;
                delete k.quality;
                k.node1 = uWert->copy();
                k.node2 = t.wert->copy();
                k.quality = new TReal(a);
                if (t.kandidat)
                    demoKanteAusgeben(t.kandidatVon, t.kandidatNach, TKantendarstellung::nichtAendern);
            }
            kandidatStellen(nb.ziel, uWert, nb.eintrag->node, a);
            if (demo)
                demoKantenListeAusgeben(*edgeListe);
        }
    }
    if (!stop) {
        const bool leer = spb.empty();
        const TBaumKnoten baum = baumKnotenAnlegen(spb);
        // Whether the tree spans the graph is asked only without a target.
        const bool spannPruefen = ziel == nullptr && leer;
        TTeilmengen teile(spannPruefen ? n : 0);
        for (int v = 0; v < n; ++v) {
            const TDijkstraKnoten& d = an(v);
            if (v == s || d.vor < 0)
                continue;
            if (spannPruefen)
                teile.vereinen(d.vor, v);
            spb.insertEdge(baum.knoten[static_cast<std::size_t>(baum.position[static_cast<std::size_t>(d.vor)])],
                           baum.knoten[static_cast<std::size_t>(baum.position[static_cast<std::size_t>(v)])],
                           d.vorWert->copy(), wertVon(v)->copy());
        }
        if (ziel != nullptr)
            dijkstraWeg(knoten, s, z, ziel, vorhanden);
        else if (spannPruefen)
            vorhanden = spb.edgeCount() + 1 == count() && alleVerbunden(teile, n);
        else
            vorhanden = spanntGraph(spb);
    }
    delete edgeListe;
    edgeListe = nullptr;
    delete aktListe;
    aktListe = nullptr;
}

// bestListe: the path from start to the target at position z along the
// predecessors.
void TSpannGraph::dijkstraWeg(const std::vector<TDijkstraKnoten>& knoten, int s, int z, const TBase* ziel,
                              bool& vorhanden)
{
    bestListe->clear();
    bestListe->insertLast(ziel->copy());
    vorhanden = false;
    int aktuell = z;
    // A path has fewer steps than the graph has nodes.
    for (int schritte = 0; schritte < count(); ++schritte) {
        if (aktuell < 0 || aktuell == s)
            break;
        const TDijkstraKnoten& d = knoten[static_cast<std::size_t>(aktuell)];
        if (!(d.abstand < keinWeg) || d.vor < 0)
            break;
        bestListe->insertFirst(d.vorWert->copy());
        aktuell = d.vor;
        if (aktuell == s) {
            vorhanden = true;
            break;
        }
    }
    bestListe->reset();
}

// ---------------------------------------------------------------------------
// Floyd

void TSpannGraph::tabellenFreigeben()
{
    for (TBase* k : knotenTabelle)
        delete k;
    knotenTabelle.clear();
    for (auto& zeile : wegeTabelle)
        for (TListe* l : zeile)
            delete l;
    wegeTabelle.clear();
}

void TSpannGraph::wegAusWegeTabelle(int row, int col, TListe& p)
{
    if (row == col || row < 0 || col < 0)
        return;
    TListe* weg = wegeTabelle[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (weg == nullptr)
        return;
    p.clear();
    for (int i = 0; i < weg->count(); ++i) {
        const int index = static_cast<const TInteger*>(weg->getElemN(i))->getValue();
        p.insertLast(knotenTabelle[static_cast<std::size_t>(index)]->copy());
    }
    p.reset();
}

TListe* TSpannGraph::knotenListeToKantenListe(TListe& l)
{
    auto* kanten = new TListe();
    for (int i = 0; i + 1 < l.count(); ++i) {
        const TBase* a = l.getElemN(i);
        const TBase* b = l.getElemN(i + 1);
        kanten->insertLast(new TGraphEdge(a->copy(), b->copy(), computeQuality(a, b), true));
    }
    kanten->reset();
    return kanten;
}

void TSpannGraph::floydWegZeigen(int von, int nach)
{
    TListe weg;
    wegAusWegeTabelle(von, nach, weg);
    if (weg.empty())
        return;
    const std::unique_ptr<TListe> kanten(knotenListeToKantenListe(weg));
    demoKantenListeAusgeben(*kanten);
}

void TSpannGraph::minWegeSpannbaumFloyd(const TBase* start, const TBase* ziel, TWegeGraph& spb, bool& vorhanden)
{
    vorhanden = false;
    bestLaenge = 0;
    bestListe->clear();
    tabellenFreigeben();
    const int n = count();
    int s = -1;
    int z = -1;
    for (int i = 0; i < n; ++i) {
        const TBase* wert = knotenAn(i)->node;
        knotenTabelle.push_back(wert->copy());
        if (s < 0 && gleicherWert(wert, start))
            s = i;
        if (z < 0 && gleicherWert(wert, ziel))
            z = i;
    }
    if (s < 0) {
        tabellenFreigeben();
        return;
    }
    const auto u = static_cast<std::size_t>(n);
    std::vector<std::vector<double>> d(u, std::vector<double>(u, keinWeg));
    wegeTabelle.assign(u, std::vector<TListe*>(u, nullptr));
    for (std::size_t i = 0; i < u; ++i)
        for (std::size_t j = 0; j < u; ++j) {
            if (i == j) {
                d[i][j] = 0;
                continue;
            }
            auto* weg = new TListe();
            wegeTabelle[i][j] = weg;
            if (eintragZu(*knotenAn(static_cast<int>(i))->connected, knotenTabelle[j]) == nullptr)
                continue;
            const std::unique_ptr<TBase> q(computeQuality(knotenTabelle[i], knotenTabelle[j]));
            d[i][j] = laenge(q.get());
            weg->insertLast(new TInteger(static_cast<std::int32_t>(i)));
            weg->insertLast(new TInteger(static_cast<std::int32_t>(j)));
        }
    if (demo)
        for (int q = 0; q < n; ++q)
            floydWegZeigen(s, q);
    for (std::size_t k = 0; k < u; ++k)
        for (std::size_t i = 0; i < u; ++i)
            for (std::size_t j = 0; j < u; ++j) {
                if (i == j || i == k || k == j)
                    continue;
                const double a = d[i][k] + d[k][j];
                if (!(a < d[i][j]))
                    continue;
                d[i][j] = a;
                TListe* weg = wegeTabelle[i][k]->copy();
                weg->deleteLast();
                TListe* rest = wegeTabelle[k][j]->copy();
                weg->concat(rest);
                delete rest;
                delete wegeTabelle[i][j];
                wegeTabelle[i][j] = weg;
                if (demo && i == static_cast<std::size_t>(s))
                    floydWegZeigen(s, static_cast<int>(j));
            }
    if (!stop) {
        graphWithIsolatedNodes(spb);
        for (int i = 0; i < n; ++i) {
            if (i == s)
                continue;
            TListe weg;
            wegAusWegeTabelle(s, i, weg);
            for (int k = 0; k + 1 < weg.count(); ++k)
                spb.insertEdge(weg.getElemN(k)->copy(), weg.getElemN(k + 1)->copy());
        }
        if (ziel == nullptr) {
            vorhanden = spanntGraph(spb);
        } else {
            wegAusWegeTabelle(s, z, *bestListe);
            vorhanden = !bestListe->empty();
            if (vorhanden)
                bestLaenge = std::rint(d[static_cast<std::size_t>(s)][static_cast<std::size_t>(z)]);
        }
    }
    tabellenFreigeben();
}
