/*
 * Searches a graph for Euler and Hamilton paths, paths between two nodes and cycles, each as a
 * full enumeration or for the shortest one. Most searches are recursions through schritt, which
 * puts a node on aktListe, runs the body and takes it off again; begrenzt cuts branches that
 * cannot beat bestLaenge. Two searches build an explicit tree first, and one works breadth-first
 * with a queue. All share aktListe, bestListe and the two lengths, so only one search may run on
 * an object at a time, and results must be output before sucheBeenden clears them.
 */
#include "graphs/wegclss.h"

#include "core/treeclss.h"
#include "graphs/fifoclss.h"
#include "graphs/ntreeclss.h"
#include "platform/services.h"

#include <memory>
#include <string>

namespace {

std::string nichtUeberschrieben(const char* operation)
{
    return std::string("TWegeGraph.") + operation + " wurde nicht überschrieben - das Programm wird abgebrochen";
}

// A copy of the path l without its last value.
TListe* ohneLetzten(TListe& l)
{
    // The path A, B, C, A gives A, B, C; an empty list gives an empty one. The new list belongs to
    // the caller and holds copies, so it outlives l.
    auto* p = new TListe();
    for (int i = 0; i + 1 < l.count(); ++i)
        p->insertLast(l.getElemN(i)->copy());
    p->reset();
    return p;
}

// Two lists with the same values in any order (same count, every value of
// each found in the other).
bool gleicheKnotenMenge(TListe& a, TListe& b)
{
    // Equal counts and one direction are not enough when values repeat: every value of A, A, B is
    // found in A, B, C, but C is missing the other way round.
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i)
        if (b.lookUp(a.getElemN(i)) == nullptr)
            return false;
    for (int i = 0; i < b.count(); ++i)
        if (a.lookUp(b.getElemN(i)) == nullptr)
            return false;
    return true;
}

} // namespace

// bestListe lives as long as the object and is only cleared between searches, while aktListe is
// created anew for each one.
TWegeGraph::TWegeGraph(bool u) : TGraph(u), bestListe(new TListe()) {}

TWegeGraph::~TWegeGraph()
{
    // The working lists are null after a finished search, and delete accepts null.
    delete bestListe;
    delete aktListe;
    delete edgeListe;
    delete baumWegListe;
}

TGraph* TWegeGraph::leererGraph() const
{
    return new TWegeGraph(ungerichtet);
}

TWegeGraph* TWegeGraph::copy() const
{
    // The cast is unchecked: it needs TGraph::copy to deliver a TWegeGraph, the type that
    // leererGraph creates.
    return static_cast<TWegeGraph*>(TGraph::copy());
}

// ---------------------------------------------------------------------------
// Output operations

void TWegeGraph::wegAusgabe(TListe&)
{
    // The searches report their paths here, so a class that uses them must override this. The demo
    // operations are needed only when demo is set.
    graphProgrammAbbruch(nichtUeberschrieben("wegAusgabe"));
}

void TWegeGraph::nummernAusgabe()
{
    graphProgrammAbbruch(nichtUeberschrieben("nummernAusgabe"));
}

void TWegeGraph::demoKanteAusgeben(const TBase*, const TBase*, TKantendarstellung)
{
    graphProgrammAbbruch(nichtUeberschrieben("demoKanteAusgeben"));
}

void TWegeGraph::demoBinTreeAusgeben(TBinTree&)
{
    graphProgrammAbbruch(nichtUeberschrieben("demobinTreeAusgeben"));
}

void TWegeGraph::demoNTreeAusgeben(TNtree&)
{
    graphProgrammAbbruch(nichtUeberschrieben("demoNTreeAusgeben"));
}

void TWegeGraph::demoBinTreeListeAusgeben(TColor)
{
    graphProgrammAbbruch(nichtUeberschrieben("demoBinTreeListeAusgeben"));
}

// ---------------------------------------------------------------------------
// Shared pieces of the searches

TListe* TWegeGraph::nachbarListe(const TBase* nd) const
{
    // The list still belongs to the node and must not be deleted. A value without a node gives
    // null, which the loops of the callers test for.
    TGraphNode* k = knotenZu(nd);
    return k == nullptr ? nullptr : k->connected;
}

void TWegeGraph::aktListeNeu()
{
    delete aktListe;
    aktListe = new TListe();
}

void TWegeGraph::listeKopieren(const TListe& quelle, TListe& ziel)
{
    // Emptied first, so the target holds exactly the source's path afterwards.
    ziel.clear();
    quelle.copyNodes(ziel);
    ziel.reset();
}

void TWegeGraph::bestenMerken(bool& vorhanden)
{
    // No comparison is needed for a path with edges: begrenzt has let it through only because it
    // is shorter than bestLaenge. The path is copied because aktListe is taken apart as the
    // recursion returns.
    vorhanden = true;
    bestLaenge = aktLaenge;
    listeKopieren(*aktListe, *bestListe);
}

void TWegeGraph::sucheBeenden()
{
    // Clears the best path, so wegAusgabe has to run before this call.
    bestListe->clear();
    delete aktListe;
    aktListe = nullptr;
}

double TWegeGraph::wegLaenge(TListe& l)
{
    long double summe = 0;
    // Adds up the edges between neighbours in the list: A, B, C with the lengths 2 and 3 gives 5.
    // Fewer than two nodes give 0, and an edge without a numeric value adds nothing.
    for (int i = 0; i + 1 < l.count(); ++i) {
        const TBase* a = l.getElemN(i);
        const TBase* b = l.getElemN(i + 1);
        std::unique_ptr<TBase> q(computeQuality(a, b));
        long double wert = 0;
        if (qualitaetsWert(q.get(), wert))
            summe += wert;
    }
    return static_cast<double>(summe);
}

// One level of the backtracking. It takes ownership of tb, and on return aktListe is the same as
// on entry, provided that kern removes whatever it adds. A null tb or a stop ends the branch
// before anything is put on the list.
template <typename F>
void TWegeGraph::schritt(TBase* tb, bool mitNachrichten, bool mitDemo, TKantendarstellung vor,
                         TKantendarstellung zurueck, F&& kern)
{
    // Owned from the first line on, so that the early return frees it too.
    std::unique_ptr<TBase> wert(tb);
    // Lets the window react during a long search; a stop set there is seen by the very next test.
    if (mitNachrichten)
        dienste().nachrichtenVerarbeiten();
    if (stop || wert == nullptr)
        return;
    std::unique_ptr<TBase> c;
    if (mitDemo) {
        // deleteLast removes the value from the path before the return edge is drawn, so the demo
        // needs its own copy.
        c.reset(wert->copy());
        if (!aktListe->empty())
            demoKanteAusgeben(aktListe->getElemLast(), wert.get(), vor);
    }
    // The list takes over the value with release; this pointer stays valid until deleteLast, which
    // covers the whole run of kern.
    TBase* eigen = wert.get();
    aktListe->insertLast(wert.release());
    kern(eigen);
    aktListe->deleteLast();
    // Draws the edge back to the predecessor. At the start node the list is empty by now and there
    // is no edge to draw.
    if (mitDemo && !aktListe->empty() && !stop)
        demoKanteAusgeben(c.get(), aktListe->getElemLast(), zurueck);
}

// Walks the edge only if the path stays shorter than the best one. With 7 so far and a best of 10,
// an edge of 4 gives 11 and is cut, while an edge of 2 gives 9 and goes on. This presumes that
// lengths are not negative, since a later edge could otherwise make up for the excess.
template <typename F> void TWegeGraph::begrenzt(const TBase* von, const TBase* nach, bool gespeichert, F&& weiter)
{
    long double q = 0;
    bool mitLaenge;
    if (gespeichert) {
        mitLaenge = qualitaetsWert(getQuality(von, nach), q);
    } else {
        // computeQuality returns an object that must be freed here, while the result of getQuality
        // is only looked at.
        std::unique_ptr<TBase> qualitaet(computeQuality(von, nach));
        mitLaenge = qualitaetsWert(qualitaet.get(), q);
    }
    // An edge without a numeric value is not walked at all.
    if (!mitLaenge)
        return;
    const double alt = aktLaenge;
    const double neu = static_cast<double>(alt + q);
    // Strictly smaller, so of several equally short paths the first one found is kept.
    if (neu < bestLaenge) {
        aktLaenge = neu;
        weiter();
        // Restores the saved value instead of subtracting q, so rounding errors do not build up.
        aktLaenge = alt;
    }
}

// ---------------------------------------------------------------------------
// Euler paths

void TWegeGraph::eulerLauf(TBase* tb, bool& vorhanden)
{
    // The demo flag is false because this search draws its edges itself: an edge is coloured when
    // it joins edgeListe, not when a node joins the path.
    schritt(tb, true, false, TKantendarstellung::aendern, TKantendarstellung::nichtAendern, [&](TBase* wert) {
        // The path is complete when as many edges are used as the graph has. Nodes may repeat, so
        // the length of aktListe says nothing here.
        if (edgeCount() == edgeListe->count()) {
            vorhanden = true;
            if (demo)
                nummernAusgabe();
            else
                wegAusgabe(*aktListe);
            return;
        }
        TListe* l = nachbarListe(wert);
        for (int i = 0; l != nullptr && i < l->count() && !stop; ++i) {
            const TConnectedNode* e = eintragAn(*l, i);
            auto* kante = new TGraphEdge(wert->copy(), e->node->copy(),
                                         wertKopie(e->quality), true);
            // An edge already used on this path is skipped, and the object built for the
            // comparison is freed. Otherwise edgeListe takes it over.
            if (edgeListe->lookUp(kante) != nullptr) {
                delete kante;
                continue;
            }
            // The front of edgeListe works as a stack: deeper calls remove what they add, so after
            // the recursion this edge is in front again.
            edgeListe->insertFirst(kante);
            if (demo)
                demoKanteAusgeben(kante->node1, kante->node2, TKantendarstellung::aendern);
            eulerLauf(e->node->copy(), vorhanden);
            if (demo) {
                const auto* vorn = static_cast<const TGraphEdge*>(edgeListe->getElemFirst());
                demoKanteAusgeben(vorn->node1, vorn->node2, TKantendarstellung::nichtAendern);
            }
            edgeListe->deleteFirst();
        }
    });
}

void TWegeGraph::euler(TBase* start, bool& vorhanden)
{
    vorhanden = false;
    aktListeNeu();
    delete edgeListe;
    edgeListe = new TListe();
    // start passes to schritt, which frees it; the caller must not use it afterwards.
    eulerLauf(start, vorhanden);
    delete edgeListe;
    edgeListe = nullptr;
    sucheBeenden();
}

// ---------------------------------------------------------------------------
// Hamilton paths

void TWegeGraph::hamiltonLauf(const TBase* start, TBase* tb, bool& vorhanden)
{
    // A closed path ends with the start node again.
    const int laenge = start != nullptr ? count() + 1 : count();
    schritt(tb, true, demo, TKantendarstellung::aendern, TKantendarstellung::nichtAendern, [&](TBase* wert) {
        // With 4 nodes an open path is complete at 4 entries and a closed one at 5, such as A, B,
        // C, D, A. The search goes on afterwards and reports every further path until stop is set.
        if (aktListe->count() == laenge) {
            vorhanden = true;
            wegAusgabe(*aktListe);
            return;
        }
        TListe* l = nachbarListe(wert);
        for (int i = 0; l != nullptr && i < l->count() && !stop; ++i) {
            const TBase* nb = eintragAn(*l, i)->node;
            // A node already on the path is refused, with one exception: the start node may follow
            // once all nodes are on the path, which closes it.
            if (aktListe->lookUp(nb) == nullptr ||
                (start != nullptr && gleicherWert(nb, start) && aktListe->count() == count()))
                hamiltonLauf(start, nb->copy(), vorhanden);
        }
    });
}

void TWegeGraph::hamiltonOffen(TBase* start, bool& vorhanden)
{
    vorhanden = false;
    aktListeNeu();
    // The null start selects the open form, in which no return is expected.
    hamiltonLauf(nullptr, start, vorhanden);
    sucheBeenden();
}

void TWegeGraph::minHamiltonOffenLauf(TBase* tb, bool& vorhanden)
{
    schritt(tb, true, demo, TKantendarstellung::aendern, TKantendarstellung::nichtAendern, [&](TBase* wert) {
        if (aktListe->count() == count()) {
            bestenMerken(vorhanden);
            return;
        }
        TListe* l = nachbarListe(wert);
        // No test of stop is needed: after a stop each further call ends at once in schritt.
        for (int i = 0; l != nullptr && i < l->count(); ++i) {
            const TBase* nb = eintragAn(*l, i)->node;
            if (aktListe->lookUp(nb) == nullptr)
                begrenzt(wert, nb, false, [&] { minHamiltonOffenLauf(nb->copy(), vorhanden); });
        }
    });
}

void TWegeGraph::minHamiltonOffen(bool& vorhanden)
{
    vorhanden = false;
    bestLaenge = keinWeg;
    aktListeNeu();
    // An open path may begin anywhere, so every node is tried. aktLaenge starts again at 0, but
    // bestLaenge is kept, so the results of earlier start nodes already cut the later ones.
    for (int i = 0; i < count() && !stop; ++i) {
        aktLaenge = 0;
        minHamiltonOffenLauf(knotenAn(i)->node->copy(), vorhanden);
    }
    // After a stop this shows the shortest path found up to then, which need not be the shortest
    // of all.
    if (vorhanden)
        wegAusgabe(*bestListe);
    sucheBeenden();
}

void TWegeGraph::hamiltonGeschlossen(TBase* start, bool& vorhanden)
{
    vorhanden = false;
    aktListeNeu();
    if (start != nullptr) {
        // start itself goes into aktListe and is freed there, so the comparisons use a copy that
        // lives through the whole search.
        const std::unique_ptr<TBase> anfang(start->copy());
        hamiltonLauf(anfang.get(), start, vorhanden);
    }
    sucheBeenden();
}

void TWegeGraph::minhamiltonGeschlossenLauf(const TBase* start, TBase* tb, bool handlungsreise, bool& vorhanden)
{
    // handlungsreise changes only the drawing: edges appear without their length and vanish on the
    // way back. The paths tried are the same.
    const auto vor = handlungsreise ? TKantendarstellung::aendernOhneLaengenAngabe : TKantendarstellung::aendern;
    const auto zurueck = handlungsreise ? TKantendarstellung::entfernen : TKantendarstellung::nichtAendern;
    schritt(tb, true, demo, vor, zurueck, [&](TBase* wert) {
        // All nodes plus the start node again, so the length already includes the closing edge.
        if (aktListe->count() == count() + 1) {
            bestenMerken(vorhanden);
            return;
        }
        TListe* l = nachbarListe(wert);
        for (int i = 0; l != nullptr && i < l->count(); ++i) {
            const TBase* nb = eintragAn(*l, i)->node;
            if (aktListe->lookUp(nb) == nullptr || (gleicherWert(nb, start) && aktListe->count() == count()))
                begrenzt(wert, nb, false,
                         [&] { minhamiltonGeschlossenLauf(start, nb->copy(), handlungsreise, vorhanden); });
        }
    });
}

void TWegeGraph::minHamiltonGeschlossen(TBase* start, bool handlungsreise, bool& vorhanden)
{
    vorhanden = false;
    bestLaenge = keinWeg;
    aktLaenge = 0;
    aktListeNeu();
    if (start != nullptr) {
        const std::unique_ptr<TBase> anfang(start->copy());
        minhamiltonGeschlossenLauf(anfang.get(), start, handlungsreise, vorhanden);
    }
    if (vorhanden)
        wegAusgabe(*bestListe);
    sucheBeenden();
}

// ---------------------------------------------------------------------------
// Paths between two nodes

void TWegeGraph::wegeSucheLauf(TBase* tb, const TBase* ziel, bool wegAusgeben, bool& vorhanden)
{
    schritt(tb, true, demo, TKantendarstellung::aendern, TKantendarstellung::nichtAendern, [&](TBase* wert) {
        // A path ends at its first arrival at the target and never runs through it. If start and
        // target are equal, the single node is the path.
        if (gleicherWert(wert, ziel)) {
            vorhanden = true;
            if (wegAusgeben)
                wegAusgabe(*aktListe);
            return;
        }
        TListe* l = nachbarListe(wert);
        for (int i = 0; l != nullptr && i < l->count() && !stop; ++i) {
            const TBase* nb = eintragAn(*l, i)->node;
            // No node occurs twice on a path, which also guarantees that the search ends in a
            // graph with cycles.
            if (aktListe->lookUp(nb) == nullptr)
                wegeSucheLauf(nb->copy(), ziel, wegAusgeben, vorhanden);
        }
    });
}

void TWegeGraph::wegeSuche(TBase* start, TBase* ziel, bool wegAusgeben, bool& vorhanden)
{
    // The method takes over both values: the target is freed here, the start by schritt.
    const std::unique_ptr<TBase> zielWert(ziel);
    vorhanden = false;
    aktListeNeu();
    wegeSucheLauf(start, zielWert.get(), wegAusgeben, vorhanden);
    sucheBeenden();
}

void TWegeGraph::minWegSucheLauf(TBase* tb, const TBase* ziel, bool& vorhanden)
{
    schritt(tb, true, demo, TKantendarstellung::aendern, TKantendarstellung::nichtAendern, [&](TBase* wert) {
        // No length test is needed on arrival, because begrenzt has already rejected every path
        // that is not shorter.
        if (gleicherWert(wert, ziel)) {
            bestenMerken(vorhanden);
            return;
        }
        TListe* l = nachbarListe(wert);
        for (int i = 0; l != nullptr && i < l->count(); ++i) {
            const TBase* nb = eintragAn(*l, i)->node;
            if (aktListe->lookUp(nb) == nullptr)
                begrenzt(wert, nb, false, [&] { minWegSucheLauf(nb->copy(), ziel, vorhanden); });
        }
    });
}

void TWegeGraph::minWegSuche(TBase* start, TBase* ziel, bool& vorhanden)
{
    const std::unique_ptr<TBase> zielWert(ziel);
    vorhanden = false;
    bestLaenge = keinWeg;
    aktLaenge = 0;
    aktListeNeu();
    minWegSucheLauf(start, zielWert.get(), vorhanden);
    // Unlike in the Hamilton searches, a stopped search shows no path here, although vorhanden can
    // already be true.
    if (vorhanden && !stop)
        wegAusgabe(*bestListe);
    sucheBeenden();
}

// The search tree in the binary form: the first child of a node is its left
// child, each further child the right child of the one before.
void TWegeGraph::binBaumAufbauen(TBinTreeNode& knoten, const TBase* ziel)
{
    // On entry aktListe must hold knoten and its ancestors, so that no path returns to a node it
    // already contains. Each tree node thus stands for one path from the root.
    TBinTreeNode* vorige = nullptr;
    TListe* l = nachbarListe(knoten.getElem());
    for (int i = 0; l != nullptr && i < l->count(); ++i) {
        const TBase* nb = eintragAn(*l, i)->node;
        if (aktListe->lookUp(nb) != nullptr)
            continue;
        auto* blatt = new TBinTreeNode(nb->copy());
        (vorige == nullptr ? knoten.left : vorige->right) = blatt;
        vorige = blatt;
        // The target stays a leaf. It is not put on aktListe either, because only a recursive call
        // would take it off again.
        if (!gleicherWert(nb, ziel)) {
            aktListe->insertFirst(nb->copy());
            binBaumAufbauen(*blatt, ziel);
        }
    }
    // Removes the entry for knoten that the caller put in front before the call. After the call
    // for the root the list is empty.
    aktListe->deleteFirst();
}

void TWegeGraph::binBaumWegeAusgeben(TBinTreeNode* knoten, const TBase* ziel, bool& vorhanden,
                                     const std::string& code)
{
    if (knoten == nullptr || stop)
        return;
    // code records the way from the root, l for the first child and r for the next sibling. If the
    // root has the children B and C, B gets l, C gets lr and the first child of B gets ll.
    aktListe->insertLast(knoten->getElem()->copy());
    baumWegListe->insertLast(knoten->getElem()->copy());
    baumWegListe->insertLast(new TString(code));
    binBaumWegeAusgeben(knoten->left, ziel, vorhanden, code + "l");
    // The call for the left subtree has removed its own entries, so knoten is last again and the
    // list holds the path from the root to it.
    if (gleicherWert(aktListe->getElemLast(), ziel)) {
        vorhanden = true;
        wegAusgabe(*aktListe);
    }
    // knoten must leave before the right call, because the right node is a sibling and shares only
    // the ancestors. baumWegListe holds value and code as a pair, hence two removals.
    aktListe->deleteLast();
    baumWegListe->deleteLast();
    baumWegListe->deleteLast();
    binBaumWegeAusgeben(knoten->right, ziel, vorhanden, code + "r");
}

void TWegeGraph::wegePerBinBaumSuche(TBase* start, TBase* ziel, bool& vorhanden)
{
    const std::unique_ptr<TBase> zielWert(ziel);
    vorhanden = false;
    // Stands after zielWert so that the target is freed on this way out too.
    if (start == nullptr)
        return;
    TBinTree baum;
    // The tree node takes over start, so the lists below work with copies.
    baum.root = new TBinTreeNode(start);
    aktListeNeu();
    aktListe->insertLast(start->copy());
    delete baumWegListe;
    baumWegListe = new TListe();
    baumWegListe->insertLast(start->copy());
    baumWegListe->insertLast(new TString(""));
    binBaumAufbauen(*baum.root, zielWert.get());
    if (demo)
        demoBinTreeAusgeben(baum);
    if (!stop) {
        // Building has emptied the list; the output begins again with the root, whose first child
        // has the code l.
        aktListeNeu();
        aktListe->insertLast(baum.root->getElem()->copy());
        binBaumWegeAusgeben(baum.root->left, zielWert.get(), vorhanden, "l");
    }
    delete baumWegListe;
    baumWegListe = nullptr;
    sucheBeenden();
}

// The search tree as an n-ary tree; each new child goes in front, so the
// children stand in the reverse of the adjacency order.
void TWegeGraph::nBaumAufbauen(TNtreeNode& knoten, const TBase* ziel)
{
    TListe* l = nachbarListe(knoten.getElem());
    for (int i = 0; l != nullptr && i < l->count(); ++i) {
        const TBase* nb = eintragAn(*l, i)->node;
        if (aktListe->lookUp(nb) != nullptr)
            continue;
        knoten.insertChildN(0, new TNtreeNode(nb->copy(), nullptr));
        if (!gleicherWert(nb, ziel)) {
            // The child is marked before the descent and unmarked by the deleteFirst at the end of
            // that call. insertChildN put it at index 0, where getChildN fetches it.
            aktListe->insertFirst(nb->copy());
            nBaumAufbauen(*knoten.getChildN(0), ziel);
        }
    }
    aktListe->deleteFirst();
}

void TWegeGraph::nBaumWegeAusgeben(TNtreeNode& knoten, const TBase* ziel, bool& vorhanden)
{
    // Here the list is filled from the back, so it reads from the root to the current node and can
    // be output directly. Each call removes its own entry at the end.
    aktListe->insertLast(knoten.getElem()->copy());
    if (gleicherWert(knoten.getElem(), ziel)) {
        vorhanden = true;
        wegAusgabe(*aktListe);
    }
    for (int i = 0; i < knoten.numberOfChildren() && !stop; ++i)
        nBaumWegeAusgeben(*knoten.getChildN(static_cast<TNtreeNode::Word>(i)), ziel, vorhanden);
    aktListe->deleteLast();
}

void TWegeGraph::wegePerNBaumSuche(TBase* start, TBase* ziel, bool& vorhanden)
{
    const std::unique_ptr<TBase> zielWert(ziel);
    vorhanden = false;
    if (start == nullptr)
        return;
    TNtree baum;
    baum.createRoot(start, nullptr);
    aktListeNeu();
    aktListe->insertLast(start->copy());
    nBaumAufbauen(*baum.root, zielWert.get());
    if (demo)
        demoNTreeAusgeben(baum);
    if (!stop) {
        // Starts empty, because nBaumWegeAusgeben enters the root itself.
        aktListeNeu();
        nBaumWegeAusgeben(*baum.root, zielWert.get(), vorhanden);
    }
    sucheBeenden();
}

// ---------------------------------------------------------------------------
// n-gons

bool TWegeGraph::nEckeWeiter(const TBase* start, const TBase* nb, int eckenAnz) const
{
    // For a triangle new nodes are allowed while 1 or 2 are on the path; with 3 on it only the
    // start node may follow.
    const int n = aktListe->count();
    return (aktListe->lookUp(nb) == nullptr && n < eckenAnz) || (gleicherWert(nb, start) && n == eckenAnz);
}

void TWegeGraph::nEckeSucheLauf(const TBase* start, TBase* tb, int eckenAnz, TListe& polygonListe)
{
    schritt(tb, false, false, TKantendarstellung::aendern, TKantendarstellung::nichtAendern, [&](TBase* wert) {
        // The count has to be tested as well, because the start node is also the first entry. A
        // triangle arrives as A, B, C, A and is stored as A, B, C.
        if (gleicherWert(wert, start) && aktListe->count() == eckenAnz + 1) {
            polygonListe.insertLast(ohneLetzten(*aktListe));
            return;
        }
        TListe* l = nachbarListe(wert);
        for (int i = 0; l != nullptr && i < l->count(); ++i) {
            const TBase* nb = eintragAn(*l, i)->node;
            if (nEckeWeiter(start, nb, eckenAnz))
                nEckeSucheLauf(start, nb->copy(), eckenAnz, polygonListe);
        }
    });
}

// Each polygon is found from every corner, in an undirected graph also in both directions: a
// triangle turns up 6 times and 1 entry stays. Only the set of corners counts, so A, B, C, D and
// A, C, B, D are treated as the same.
void TWegeGraph::doppeltePolygoneEntfernen(TListe& polygonListe)
{
    for (int i = 0; i < polygonListe.count(); ++i) {
        auto* p = static_cast<TListe*>(polygonListe.getElemN(i));
        for (int j = i + 1; j < polygonListe.count();) {
            // After a deletion the next entry moves to index j, so j advances only when nothing
            // was removed.
            if (gleicheKnotenMenge(*p, *static_cast<TListe*>(polygonListe.getElemN(j))))
                polygonListe.deleteN(static_cast<TListe::Word>(j));
            else
                ++j;
        }
    }
    polygonListe.reset();
}

void TWegeGraph::NEckeSuche(std::uint8_t eckenAnz, TListe& polygonListe)
{
    // polygonListe is not emptied here: entries it already holds stay in front and take part in
    // the removal of duplicates. The list remains with the caller.
    aktListeNeu();
    for (int i = 0; i < count() && !stop; ++i) {
        const std::unique_ptr<TBase> start(knotenAn(i)->node->copy());
        nEckeSucheLauf(start.get(), start->copy(), eckenAnz, polygonListe);
    }
    doppeltePolygoneEntfernen(polygonListe);
    sucheBeenden();
}

void TWegeGraph::minNEckeSucheLauf(const TBase* start, TBase* tb, int eckenAnz, bool& vorhanden)
{
    schritt(tb, false, demo, TKantendarstellung::aendern, TKantendarstellung::nichtAendern, [&](TBase* wert) {
        if (gleicherWert(wert, start) && aktListe->count() == eckenAnz + 1) {
            bestenMerken(vorhanden);
            return;
        }
        TListe* l = nachbarListe(wert);
        for (int i = 0; l != nullptr && i < l->count(); ++i) {
            const TBase* nb = eintragAn(*l, i)->node;
            // The argument true makes begrenzt read the quality stored with the edge instead of
            // computing it.
            if (nEckeWeiter(start, nb, eckenAnz))
                begrenzt(wert, nb, true, [&] { minNEckeSucheLauf(start, nb->copy(), eckenAnz, vorhanden); });
        }
    });
}

void TWegeGraph::minNEckeSuche(std::uint8_t eckenAnz, bool& vorhanden)
{
    vorhanden = false;
    bestLaenge = keinWeg;
    aktListeNeu();
    // bestLaenge is kept from one start node to the next, so the same polygon met again from
    // another corner is not shorter and does not replace the first.
    for (int i = 0; i < count() && !stop; ++i) {
        aktLaenge = 0;
        const std::unique_ptr<TBase> start(knotenAn(i)->node->copy());
        minNEckeSucheLauf(start.get(), start->copy(), eckenAnz, vorhanden);
    }
    if (vorhanden)
        wegAusgabe(*bestListe);
    sucheBeenden();
}

// Breadth-first over partial paths from base; a path that returns to base
// through at least three nodes is a cycle. The best cycle so far stays in
// aktListe.
void TWegeGraph::minNEckBreitenSuche(const TBase* base, bool& vorhanden)
{
    // The queue holds open paths that begin at base, at first one for each neighbour, so every
    // path in it has at least two nodes.
    TFifo schlange;
    TListe* l = nachbarListe(base);
    for (int i = 0; l != nullptr && i < l->count(); ++i) {
        auto* p = new TListe();
        p->insertLast(base->copy());
        p->insertLast(eintragAn(*l, i)->node->copy());
        schlange.insert(p);
    }
    while (!schlange.empty()) {
        // deleteElem removes the front from the queue, so the path is copied first.
        const std::unique_ptr<TListe> p(static_cast<TListe*>(schlange.front())->copy());
        schlange.deleteElem();
        aktLaenge = wegLaenge(*p);
        // A path that is already as long as the best cycle is dropped with all its extensions;
        // this too presumes lengths that are not negative.
        if (!(aktLaenge < bestLaenge))
            continue;
        const std::unique_ptr<TBase> letzter(p->getElemLast()->copy());
        const std::unique_ptr<TBase> vorletzter(p->getElemN(p->count() - 2)->copy());
        TListe* nachbarn = nachbarListe(letzter.get());
        for (int i = 0; nachbarn != nullptr && i < nachbarn->count(); ++i) {
            const TBase* t = eintragAn(*nachbarn, i)->node;
            const bool zurBasis = gleicherWert(t, base);
            // Going straight back over the last edge is no cycle. For the path A, B the node
            // before the last is A itself, so this test also stops A, B, A.
            if (gleicherWert(t, vorletzter.get()) || (!zurBasis && p->lookUp(t) != nullptr))
                continue;
            std::unique_ptr<TListe> p2(p->copy());
            p2->insertLast(t->copy());
            if (!zurBasis) {
                schlange.insert(p2.release());
                continue;
            }
            std::unique_ptr<TBase> q(computeQuality(letzter.get(), t));
            long double schluss = 0;
            // A closing edge without a numeric value counts as 0, just as wegLaenge treats the
            // others.
            qualitaetsWert(q.get(), schluss);
            const double summe = static_cast<double>(aktLaenge + schluss);
            // With edges of 2, 3 and 4 the path A, B, C has the length 5 and closes with 9. The
            // cycle is kept only if that is below the best so far.
            if (summe < bestLaenge) {
                bestLaenge = summe;
                delete aktListe;
                // No path is built up in aktListe during this search, so it can hold the best
                // cycle. The old list is freed and p2 gives up its ownership.
                aktListe = p2.release();
                vorhanden = true;
            }
        }
    }
}

void TWegeGraph::minNEckSuche(bool& vorhanden)
{
    vorhanden = false;
    bestLaenge = keinWeg;
    aktListeNeu();
    // The shortest cycle of all is wanted, so each node serves once as base, and the bound found
    // so far carries over.
    for (int i = 0; i < count() && !stop; ++i) {
        const std::unique_ptr<TBase> base(knotenAn(i)->node->copy());
        minNEckBreitenSuche(base.get(), vorhanden);
    }
    // The result stands in aktListe here, not in bestListe, and sucheBeenden frees it right
    // afterwards.
    if (vorhanden)
        wegAusgabe(*aktListe);
    sucheBeenden();
}
