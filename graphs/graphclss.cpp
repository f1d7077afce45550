/*
 * Keeps a graph as a list of nodes, each owning its value and a list of entries that hold copies
 * of a neighbour's value and of the edge's quality. Edges are therefore followed by comparing
 * values, not by pointers, and an undirected edge between two nodes has an entry at both ends. The
 * insertEdge overloads all end in kanteAnhaengen, which refuses a second entry for the same
 * neighbour. For part counting and edge sorting, TKnotenIndex turns the neighbour values into list
 * positions; it points into the graph, which must stay unchanged while an index is in use.
 */
#include "graphs/graphclss.h"

#include "graphs/euklidgraphclss.h"
#include "graphs/fifoclss.h"
#include "graphs/ntreeclss.h"
#include "platform/valuestream.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <memory>
#include <numeric>
#include <vector>

namespace {

// The template gives each class a plain creator function whose address can stand in its
// TKlassenInfo.
template <typename T> TBase* erzeugeLeer()
{
    return new T();
}

} // namespace

// constinit has these records filled in before any dynamic initialisation, so other static objects
// may refer to them in any order. A nullptr at the end means that the class has no creator
// function for an empty object.
constinit const TKlassenInfo TGraphNode::klasse{"TGraphNode", &TBase::klasse, &erzeugeLeer<TGraphNode>};
constinit const TKlassenInfo TConnectedNode::klasse{"TConnectedNode", &TBase::klasse,
                                                    &erzeugeLeer<TConnectedNode>};
constinit const TKlassenInfo TGraphEdge::klasse{"TGraphEdge", &TBase::klasse, nullptr};
constinit const TKlassenInfo TGraph::klasse{"TGraph", &TListe::klasse, nullptr};

void registriereGraphKlassen()
{
    for (const TKlassenInfo* k :
         {&TGraphNode::klasse, &TConnectedNode::klasse, &TGraph::klasse, &TFifo::klasse, &TNtree::klasse,
          &TEuklidGraphNode::klasse})
        registriereKlasse(*k);
}

TBase* wertKopie(const TBase* tb)
{
    return tb == nullptr ? nullptr : tb->copy();
}

// A missing value equals nothing, not even another missing one, so a search for nullptr finds no
// entry.
bool gleicherWert(const TBase* a, const TBase* b)
{
    return a != nullptr && b != nullptr && a->compare(b) == 0;
}

// Tries the numeric classes in turn to read a quality as a number for nachZahlenSortieren. For
// nullptr or an object of another class the answer is false and wert keeps what it held.
bool qualitaetsWert(const TBase* q, long double& wert)
{
    if (const auto* r = dynamic_cast<const TReal*>(q))
        wert = r->getValue();
    else if (const auto* e = dynamic_cast<const TExtended*>(q))
        wert = e->getValue();
    else if (const auto* i = dynamic_cast<const TInteger*>(q))
        wert = i->getValue();
    else if (const auto* l = dynamic_cast<const TLongint*>(q))
        wert = l->getValue();
    else if (const auto* g = dynamic_cast<const TInt64*>(q))
        wert = static_cast<long double>(g->getValue());
    else if (const auto* w = dynamic_cast<const TWord*>(q))
        wert = w->getValue();
    else if (const auto* b = dynamic_cast<const TByte*>(q))
        wert = b->getValue();
    else
        return false;
    return true;
}

// std::exit does not return, so the TGraph operations that end here need no result of their own.
// It also skips the destructors of local objects on the stack.
void graphProgrammAbbruch(const std::string& text)
{
    meldung(text);
    std::exit(EXIT_FAILURE);
}

// ---------------------------------------------------------------------------
// TGraphNode

TGraphNode::TGraphNode() : connected(new TListe()) {}

TGraphNode::TGraphNode(TBase* nd) : node(nd), connected(new TListe()) {}

TGraphNode::~TGraphNode()
{
    delete connected;
    delete node;
}

void TGraphNode::saveValue(TWriter& w) const
{
    // Checked before the first write, so that a node without a value leaves no half-written record
    // in the stream.
    if (node == nullptr)
        throw TStreamFehler(TStreamFehlerArt::schreibfehler);
    speichereObjekt(w, *node);
    connected->saveNodes(w);
}

// Reads and checks everything into local objects first: if anything throws, the node still has its
// old value and list. The check that each entry is a TConnectedNode with a value matters later,
// because eintragAn casts without testing.
void TGraphNode::loadValue(TReader& r)
{
    std::unique_ptr<TBase> wert = ladeObjekt(r);
    auto liste = std::make_unique<TListe>();
    liste->loadNodes(r);
    for (int i = 0; i < liste->count(); ++i) {
        const auto* eintrag = dynamic_cast<const TConnectedNode*>(liste->getElemN(i));
        if (eintrag == nullptr || eintrag->node == nullptr)
            throw TStreamFehler(TStreamFehlerArt::ungueltigerWert);
    }
    liste->reset();
    delete node;
    node = wert.release();
    delete connected;
    connected = liste.release();
}

// Compares the node's value with tb, which is a bare value and not another TGraphNode; this lets
// the searches pass just the value they look for. The answer is only 0 (equal) or 2, so it gives
// no order; TKnotenIndex sorts by the values themselves.
int TGraphNode::compare(const TBase* tb) const
{
    return node != nullptr && tb != nullptr && node->compare(tb) == 0 ? 0 : 2;
}

int TGraphNode::compare(const TBase* tb, long double toleranz) const
{
    return node != nullptr && tb != nullptr && node->compare(tb, toleranz) == 0 ? 0 : 2;
}

TGraphNode* TGraphNode::copy() const
{
    auto* k = new TGraphNode(wertKopie(node));
    // The constructor has already made an empty list, which must be freed before the copied one
    // replaces it.
    delete k->connected;
    k->connected = connected->copy();
    return k;
}

// ---------------------------------------------------------------------------
// TConnectedNode

TConnectedNode::~TConnectedNode()
{
    delete node;
    delete quality;
}

void TConnectedNode::saveValue(TWriter& w) const
{
    if (node == nullptr || quality == nullptr)
        throw TStreamFehler(TStreamFehlerArt::schreibfehler);
    speichereObjekt(w, *node);
    speichereObjekt(w, *quality);
}

// Both objects are read before the old ones are deleted. If the second read throws, the entry is
// unchanged and the unique_ptr frees the first object.
void TConnectedNode::loadValue(TReader& r)
{
    std::unique_ptr<TBase> nachbar = ladeObjekt(r);
    std::unique_ptr<TBase> q = ladeObjekt(r);
    delete node;
    delete quality;
    node = nachbar.release();
    quality = q.release();
}

// A quality missing on either side matches any quality: an entry for B with quality 5 equals one
// for B without quality, but not one for B with quality 7. The findEdge with a quality builds its
// search entry on this rule.
int TConnectedNode::compare(const TBase* tb) const
{
    const auto* e = dynamic_cast<const TConnectedNode*>(tb);
    if (e == nullptr || !gleicherWert(node, e->node))
        return 2;
    if (quality != nullptr && e->quality != nullptr)
        return quality->compare(e->quality) == 0 ? 0 : 2;
    return 0;
}

TConnectedNode* TConnectedNode::copy() const
{
    return new TConnectedNode(wertKopie(node), wertKopie(quality));
}

// ---------------------------------------------------------------------------
// TGraphEdge

TGraphEdge::~TGraphEdge()
{
    delete node1;
    delete node2;
    delete quality;
}

// Whether the ends may be swapped is decided by this edge's own ungerichtet, not by that of the
// other edge: undirected, A-B equals B-A.
int TGraphEdge::compareNodes(const TBase* tb) const
{
    const auto* e = dynamic_cast<const TGraphEdge*>(tb);
    if (e == nullptr)
        return 2;
    if (gleicherWert(node1, e->node1) && gleicherWert(node2, e->node2))
        return 0;
    if (ungerichtet && gleicherWert(node1, e->node2) && gleicherWert(node2, e->node1))
        return 0;
    return 2;
}

int TGraphEdge::compareQuality(const TBase* tb) const
{
    const auto* e = dynamic_cast<const TGraphEdge*>(tb);
    if (e == nullptr || quality == nullptr || e->quality == nullptr)
        return 2;
    return quality->compare(e->quality);
}

int TGraphEdge::compare(const TBase* tb) const
{
    const int c = compareNodes(tb);
    if (c != 0)
        return c;
    // The static cast is allowed because compareNodes has answered 0, which it does only after its
    // dynamic_cast to TGraphEdge succeeded.
    const auto* e = static_cast<const TGraphEdge*>(tb);
    if (ungerichtet && quality == nullptr && e->quality == nullptr)
        return 0;
    return compareQuality(tb);
}

TGraphEdge* TGraphEdge::copy() const
{
    return new TGraphEdge(wertKopie(node1), wertKopie(node2), wertKopie(quality), ungerichtet);
}

// ---------------------------------------------------------------------------
// TGraph: construction, comparison, the operations left to subclasses

TGraph::TGraph(bool u) : ungerichtet(u) {}

// Passes the list's request for a new empty list on to leererGraph, so a subclass gives its own
// class by overriding that one method.
TListe* TGraph::newEmpty() const
{
    return leererGraph();
}

TGraph* TGraph::leererGraph() const
{
    return new TGraph(ungerichtet);
}

// The cast requires the list returned by TListe::copy to be a TGraph, which is what newEmpty
// supplies.
TGraph* TGraph::copy() const
{
    return static_cast<TGraph*>(TListe::copy());
}

// The order of nodes and entries does not matter: each node is looked up by value in the other
// graph, then its entries are looked up in the partner's list. Both directions are checked, since
// equal counts alone would let two entries of one list match the same entry of the other. The
// answer is 0 or 2, never an order.
int TGraph::compare(const TBase* tb) const
{
    const auto* g = dynamic_cast<const TGraph*>(tb);
    if (g == nullptr || g->count() != count())
        return 2;
    for (int i = 0; i < count(); ++i) {
        const TGraphNode* a = knotenAn(i);
        const TGraphNode* b = g->knotenZu(a->node);
        if (b == nullptr || a->connected->count() != b->connected->count())
            return 2;
        for (int k = 0; k < a->connected->count(); ++k)
            if (b->connected->lookUp(eintragAn(*a->connected, k)) == nullptr)
                return 2;
        for (int k = 0; k < b->connected->count(); ++k)
            if (a->connected->lookUp(eintragAn(*b->connected, k)) == nullptr)
                return 2;
    }
    return 0;
}

// A subclass must override this before it uses insertEdge without a given quality, and with it
// complete, insertNodeOnEdge, edgeListInsert or the two-argument update, which all get their
// qualities here.
TBase* TGraph::computeQuality(const TBase*, const TBase*)
{
    graphProgrammAbbruch("Es wird fälschlicherweise TGraph.computeQuality aufgerufen");
}

void TGraph::drawNode(const TBase*)
{
    graphProgrammAbbruch("Es wird fälschlicherweise TGraph.drawNode aufgerufen");
}

void TGraph::drawEdge(const TBase*, const TBase*, const TBase*)
{
    graphProgrammAbbruch("Es wird fälschlicherweise TGraph.drawEdge aufgerufen");
}

void TGraph::drawEdge(const TBase*, const TBase*)
{
    graphProgrammAbbruch("Es wird fälschlicherweise TGraph.drawEdge aufgerufen");
}

// An undirected edge between two nodes is counted at both ends, hence the half: a triangle has
// three nodes with two entries each, so 6 / 2 = 3 edges.
int TGraph::edgeCount()
{
    int summe = 0;
    for (TListNode* n : nodes())
        summe += static_cast<TGraphNode*>(n->value.get())->connected->count();
    return ungerichtet ? summe / 2 : summe;
}

// ---------------------------------------------------------------------------
// Cursor-free access

TGraphNode* TGraph::knotenAn(int i) const
{
    // The cast relies on the graph's list holding nothing but TGraphNode objects; i has to lie
    // between 0 and count() - 1.
    return static_cast<TGraphNode*>(nodeAt(static_cast<Word>(i))->value.get());
}

// A linear search that leaves the graph's cursor alone, unlike findNode. Of several nodes with
// equal values it gives the first.
TGraphNode* TGraph::knotenZu(const TBase* nd) const
{
    if (nd == nullptr)
        return nullptr;
    for (TListNode* n : nodes()) {
        auto* k = static_cast<TGraphNode*>(n->value.get());
        if (k->compare(nd) == 0)
            return k;
    }
    return nullptr;
}

TConnectedNode* TGraph::eintragAn(TListe& l, int i)
{
    return static_cast<TConnectedNode*>(l.getElemN(i));
}

TConnectedNode* TGraph::eintragZu(TListe& l, const TBase* nd)
{
    // Reading entries with getElemN moves the list's cursor, so the position is put back; callers
    // can search a list while someone else is walking through it.
    const Word alt = l.currentPos();
    TConnectedNode* gefunden = nullptr;
    for (int i = 0; i < l.count() && gefunden == nullptr; ++i)
        if (TConnectedNode* e = eintragAn(l, i); gleicherWert(e->node, nd))
            gefunden = e;
    l.gotoN(alt);
    return gefunden;
}

// ---------------------------------------------------------------------------
// Whole graph

void TGraph::isolate()
{
    for (int i = 0; i < count(); ++i)
        knotenAn(i)->connected->clear();
}

void TGraph::complete()
{
    // Each pair is visited once, with i before j: four nodes give six pairs. insertEdge takes over
    // its arguments, so it gets copies and not the values the nodes own.
    for (int i = 0; i < count(); ++i)
        for (int j = i + 1; j < count(); ++j) {
            TGraphNode* a = knotenAn(i);
            TGraphNode* b = knotenAn(j);
            if (eintragZu(*a->connected, b->node) == nullptr)
                insertEdge(a->node->copy(), b->node->copy());
        }
}

void TGraph::write()
{
    // All edges are drawn before the first node, so that the nodes lie on top of the line ends. An
    // undirected edge is drawn twice, once from each end.
    for (int i = 0; i < count(); ++i) {
        TGraphNode* k = knotenAn(i);
        for (int j = 0; j < k->connected->count(); ++j) {
            const TConnectedNode* e = eintragAn(*k->connected, j);
            drawEdge(k->node, e->node, e->quality);
        }
    }
    for (int i = 0; i < count(); ++i)
        drawNode(knotenAn(i)->node);
}

// ---------------------------------------------------------------------------
// Nodes

void TGraph::insertSingleNode(TBase* nd)
{
    if (nd == nullptr)
        return;
    // The graph takes over nd in either case: a value that is already there is freed, so the
    // caller must not use nd afterwards. This check is what keeps node values distinct.
    if (knotenZu(nd) != nullptr) {
        delete nd;
        return;
    }
    const Word alt = currentPos();
    insertLast(new TGraphNode(nd));
    gotoN(alt);
}

// Removes a node only when it has no entries of its own; deleteNode clears these first. deleteElem
// works at the cursor, so findElem has to move it to the node beforehand.
void TGraph::deleteSingleNode(const TBase* nd)
{
    TGraphNode* k = knotenZu(nd);
    if (k == nullptr || !k->connected->empty())
        return;
    findElem(nd);
    deleteElem();
}

void TGraph::deleteNode(const TBase* nd)
{
    TGraphNode* k = knotenZu(nd);
    if (k == nullptr)
        return;
    // nd may be the node's own value, which the last step frees.
    std::unique_ptr<TBase> wert(k->node->copy());
    // Takes the first entry each time, because deleteEdge shortens the list during the loop. Each
    // round removes at least one entry, so the loop ends.
    while (!k->connected->empty()) {
        std::unique_ptr<TBase> nachbar(eintragAn(*k->connected, 0)->node->copy());
        deleteEdge(wert.get(), nachbar.get());
    }
    deleteSingleNode(wert.get());
}

TBase* TGraph::getNode() const
{
    const auto* k = static_cast<const TGraphNode*>(getElem());
    return k == nullptr ? nullptr : k->node;
}

// Starts from the front and moves the graph's cursor, so getNode and getConnectedList can go on
// from the node found. The result still belongs to the graph.
TBase* TGraph::findNode(const TBase* nd)
{
    reset();
    return findNodeFromCurrentPos(nd);
}

TBase* TGraph::findNodeFromCurrentPos(const TBase* nd)
{
    const auto* k = static_cast<const TGraphNode*>(findElemFromCurrentPos(nd));
    return k == nullptr ? nullptr : k->node;
}

TBase* TGraph::findNode(const TBase* nd, long double toleranz)
{
    reset();
    return findNodeFromCurrentPos(nd, toleranz);
}

// Stops with the cursor on the first node within the tolerance. To find the next one the caller
// has to advance first, or the same node is found again.
TBase* TGraph::findNodeFromCurrentPos(const TBase* nd, long double toleranz)
{
    while (!endpos()) {
        auto* k = static_cast<TGraphNode*>(getElem());
        if (k->compare(nd, toleranz) == 0)
            return k->node;
        advance();
    }
    return nullptr;
}

// The list and the copies in it belong to the caller, so they outlast changes to the graph.
TListe* TGraph::graphToNodeListe()
{
    auto* l = new TListe();
    for (int i = 0; i < count(); ++i)
        l->insertLast(knotenAn(i)->node->copy());
    l->reset();
    return l;
}

void TGraph::nodeListInsert(TListe& l)
{
    for (int i = 0; i < l.count(); ++i) {
        const TBase* wert = l.getElemN(i);
        if (knotenZu(wert) == nullptr)
            insertSingleNode(wert->copy());
    }
}

void TGraph::graphWithIsolatedNodes(TGraph& g)
{
    // Into an empty graph the (distinct) values go without a search.
    const bool leer = g.empty();
    // g's cursor is saved once for the whole loop, since knotenAnhaengen leaves it behind the last
    // node.
    const Word alt = g.currentPos();
    for (TListNode* n : nodes()) {
        TBase* wert = static_cast<TGraphNode*>(n->value.get())->node->copy();
        if (leer)
            g.knotenAnhaengen(wert);
        else
            g.insertSingleNode(wert);
    }
    g.gotoN(alt);
}

// The pointers are not owned and hold only until a node is deleted. The vector gives access by
// position without walking the list each time.
std::vector<TGraphNode*> TGraph::knotenFolge() const
{
    std::vector<TGraphNode*> folge;
    folge.reserve(count());
    for (TListNode* n : nodes())
        folge.push_back(static_cast<TGraphNode*>(n->value.get()));
    return folge;
}

// Does not look for an equal value, so the caller must know that nd is new. If the list refuses
// the node, deleting k also frees nd, and the answer is nullptr. On success the cursor ends up
// behind the new node.
TGraphNode* TGraph::knotenAnhaengen(TBase* nd)
{
    auto* k = new TGraphNode(nd);
    gotoEnd();
    if (!insert(k)) {
        delete k;
        return nullptr;
    }
    advance();
    return k;
}

bool TGraph::isIsolated()
{
    for (int i = 0; i < count(); ++i)
        if (!knotenAn(i)->connected->empty())
            return false;
    return true;
}

std::uint16_t TGraph::maxListCount()
{
    Word groesste = 0;
    for (int i = 0; i < count(); ++i)
        groesste = std::max(groesste, knotenAn(i)->connected->count());
    return groesste;
}

// ---------------------------------------------------------------------------
// Edges

void TGraph::insertEdge(TBase* nd1, TBase* nd2)
{
    // The unique_ptr objects take over both values at once, so they are freed when one of the
    // nodes does not exist.
    std::unique_ptr<TBase> a(nd1);
    std::unique_ptr<TBase> b(nd2);
    TGraphNode* k1 = knotenZu(a.get());
    TGraphNode* k2 = knotenZu(b.get());
    if (k1 == nullptr || k2 == nullptr)
        return;
    insertEdge(k1, k2, a.release(), b.release());
}

// The quality is computed from the two values before they are passed on. This happens even when
// the edge already exists; kanteAnhaengen then frees the computed quality.
void TGraph::insertEdge(TGraphNode* k1, TGraphNode* k2, TBase* nd1, TBase* nd2)
{
    std::unique_ptr<TBase> a(nd1);
    std::unique_ptr<TBase> b(nd2);
    TBase* q = computeQuality(a.get(), b.get());
    kanteAnhaengen(k1, k2, a.release(), b.release(), q);
}

void TGraph::insertEdge(TBase* nd1, TBase* nd2, TBase* quality)
{
    std::unique_ptr<TBase> a(nd1);
    std::unique_ptr<TBase> b(nd2);
    std::unique_ptr<TBase> q(quality);
    TGraphNode* k1 = knotenZu(a.get());
    TGraphNode* k2 = knotenZu(b.get());
    if (k1 == nullptr || k2 == nullptr)
        return;
    kanteAnhaengen(k1, k2, a.release(), b.release(), q.release());
}

// The common end of all edge insertions; it takes over both values and the quality. If k1 already
// has an entry for nd2, nothing changes and the old quality stays: inserting A-B with 7 over an
// A-B with 5 leaves 5.
void TGraph::kanteAnhaengen(TGraphNode* k1, TGraphNode* k2, TBase* nd1, TBase* nd2, TBase* quality)
{
    std::unique_ptr<TBase> a(nd1);
    std::unique_ptr<TBase> b(nd2);
    std::unique_ptr<TBase> q(quality);
    if (eintragZu(*k1->connected, b.get()) != nullptr)
        return;
    // Copied now because q is given away with the first entry. Each entry deletes its own quality,
    // so the two ends must not share one object.
    TBase* rueckQualitaet = ungerichtet ? wertKopie(q.get()) : nullptr;
    const Word pos1 = k1->connected->currentPos();
    k1->connected->insertLast(new TConnectedNode(b.release(), q.release()));
    k1->connected->gotoN(pos1);
    if (!ungerichtet)
        return;
    // k2 is still valid: inserting an entry moves no node.
    if (eintragZu(*k2->connected, a.get()) != nullptr) {
        // Reached when k2 already leads back to k1, also for an edge from a node to itself: there
        // k1 and k2 are the same node, the entry just added is found, and the loop keeps a single
        // entry.
        delete rueckQualitaet;
        return;
    }
    const Word pos2 = k2->connected->currentPos();
    k2->connected->insertLast(new TConnectedNode(a.release(), rueckQualitaet));
    k2->connected->gotoN(pos2);
}

void TGraph::deleteEdge(const TBase* nd1, const TBase* nd2)
{
    // The arguments may be values inside the entries removed here.
    std::unique_ptr<TBase> a(wertKopie(nd1));
    std::unique_ptr<TBase> b(wertKopie(nd2));
    // Removes the first entry for nach from the list of von, and does nothing when the node or the
    // entry is missing. An undirected edge needs it once for each direction.
    auto entfernen = [this](const TBase* von, const TBase* nach) {
        TGraphNode* k = knotenZu(von);
        if (k == nullptr)
            return;
        for (int i = 0; i < k->connected->count(); ++i)
            if (gleicherWert(eintragAn(*k->connected, i)->node, nach)) {
                k->connected->deleteN(static_cast<Word>(i));
                return;
            }
    };
    if (a == nullptr || b == nullptr)
        return;
    entfernen(a.get(), b.get());
    if (ungerichtet)
        entfernen(b.get(), a.get());
}

void TGraph::insertNodeOnEdge(TBase* nd, const TBase* nd1, const TBase* nd2)
{
    if (nd == nullptr || nd1 == nullptr || nd2 == nullptr) {
        delete nd;
        return;
    }
    // The copies come first because insertSingleNode may free nd when its value already exists,
    // and because nd1 and nd2 may point into the entries that deleteEdge removes at the end.
    std::unique_ptr<TBase> a(nd1->copy());
    std::unique_ptr<TBase> b(nd2->copy());
    std::unique_ptr<TBase> mitte(nd->copy());
    insertSingleNode(nd);
    insertEdge(mitte->copy(), a->copy());
    insertEdge(mitte->copy(), b->copy());
    deleteEdge(a.get(), b.get());
}

TListe* TGraph::getConnectedList()
{
    auto* k = static_cast<TGraphNode*>(getElem());
    return k == nullptr ? nullptr : k->connected;
}

// The cursor moves to the node found. The list remains the node's property, so the caller must not
// delete it.
TListe* TGraph::findConnectedList(const TBase* nd)
{
    auto* k = static_cast<TGraphNode*>(findElem(nd));
    return k == nullptr ? nullptr : k->connected;
}

// Reads the entry at the list's cursor, so the caller chooses the neighbour by moving that cursor,
// as the first findEdge does.
TBase* TGraph::getNeighbour(const TListe& l)
{
    const auto* e = static_cast<const TConnectedNode*>(l.getElem());
    return e == nullptr ? nullptr : e->node;
}

TBase* TGraph::getQualityOfNeighbour(const TListe& l)
{
    const auto* e = static_cast<const TConnectedNode*>(l.getElem());
    return e == nullptr ? nullptr : e->quality;
}

TListe* TGraph::connectedListToNodeList(TListe& l)
{
    auto* ergebnis = new TListe();
    for (int i = 0; i < l.count(); ++i)
        ergebnis->insertLast(eintragAn(l, i)->node->copy());
    ergebnis->reset();
    return ergebnis;
}

// Leaves the graph's cursor on nd1's node and the list's cursor on the entry found, ready for
// getNeighbour and getQualityOfNeighbour. getQuality answers a similar question without moving
// either.
TConnectedNode* TGraph::findEdge(const TBase* nd1, const TBase* nd2)
{
    TListe* l = findConnectedList(nd1);
    if (l == nullptr)
        return nullptr;
    l->reset();
    while (!l->endpos()) {
        auto* e = static_cast<TConnectedNode*>(l->getElem());
        if (gleicherWert(e->node, nd2))
            return e;
        l->advance();
    }
    return nullptr;
}

// Takes over quali: the search entry owns it and frees it on every way out. With quali nullptr the
// entry matches whatever quality the edge has.
TConnectedNode* TGraph::findEdge(const TBase* nd1, const TBase* nd2, TBase* quali)
{
    std::unique_ptr<TConnectedNode> gesucht(new TConnectedNode(wertKopie(nd2), quali));
    TListe* l = findConnectedList(nd1);
    if (l == nullptr || nd2 == nullptr)
        return nullptr;
    return static_cast<TConnectedNode*>(l->findElem(gesucht.get()));
}

TBase* TGraph::getQuality(const TBase* nd1, const TBase* nd2)
{
    TGraphNode* k = knotenZu(nd1);
    if (k == nullptr)
        return nullptr;
    const TConnectedNode* e = eintragZu(*k->connected, nd2);
    return e == nullptr ? nullptr : e->quality;
}

// Takes over q, which is freed if the edge does not exist. A nullptr is allowed and leaves the
// edge without a quality.
void TGraph::updateQuality(const TBase* nd1, const TBase* nd2, TBase* q)
{
    std::unique_ptr<TBase> neu(q);
    TGraphNode* k1 = knotenZu(nd1);
    TConnectedNode* e = k1 == nullptr ? nullptr : eintragZu(*k1->connected, nd2);
    if (e == nullptr)
        return;
    // The opposite entry gets its own copy while neu still holds the quality. For an edge from a
    // node to itself both searches give the same entry, and r != e keeps it from being replaced
    // twice.
    if (ungerichtet)
        if (TGraphNode* k2 = knotenZu(nd2))
            if (TConnectedNode* r = eintragZu(*k2->connected, nd1); r != nullptr && r != e) {
                delete r->quality;
                r->quality = wertKopie(neu.get());
            }
    delete e->quality;
    e->quality = neu.release();
}

// Replaces a node by deleting and inserting it anew, so it moves to the end of the list. Its edges
// are built again with qualities from computeQuality.
void TGraph::update(const TBase* nd1, TBase* nd2)
{
    std::unique_ptr<TBase> neu(nd2);
    TGraphNode* k = knotenZu(nd1);
    if (k == nullptr || neu == nullptr)
        return;
    // The neighbours are copied first, because deleteNode removes the entries they would be read
    // from.
    std::unique_ptr<TListe> nachbarn(connectedListToNodeList(*k->connected));
    deleteNode(k->node);
    // A second copy is needed for the edges: insertSingleNode takes over neu and may free it if
    // the value already exists.
    std::unique_ptr<TBase> wert(neu->copy());
    insertSingleNode(neu.release());
    for (int i = 0; i < nachbarn->count(); ++i)
        insertEdge(wert->copy(), nachbarn->getElemN(i)->copy());
}

void TGraph::update(const TBase* nd1, TBase* nd2, bool mitQuality)
{
    std::unique_ptr<TBase> neu(nd2);
    TGraphNode* k = knotenZu(nd1);
    if (k == nullptr || neu == nullptr)
        return;
    // In a directed graph the value is exchanged in place, so the node keeps its position and the
    // edges keep their qualities, whatever mitQuality says. Entries leading to the node stand in
    // the lists of other nodes, so all lists are searched for the old value.
    if (!ungerichtet) {
        std::unique_ptr<TBase> alt(k->node->copy());
        for (int i = 0; i < count(); ++i) {
            TListe& l = *knotenAn(i)->connected;
            if (TConnectedNode* e = eintragZu(l, alt.get())) {
                delete e->node;
                e->node = neu->copy();
            }
        }
        delete k->node;
        k->node = neu.release();
        return;
    }
    // Whole entries are copied here, not just the neighbours, so that with mitQuality the old
    // qualities can go back in. Without it computeQuality supplies new ones.
    std::unique_ptr<TListe> eintraege(k->connected->copy());
    deleteNode(k->node);
    std::unique_ptr<TBase> wert(neu->copy());
    insertSingleNode(neu.release());
    for (int i = 0; i < eintraege->count(); ++i) {
        const TConnectedNode* e = eintragAn(*eintraege, i);
        if (mitQuality)
            insertEdge(wert->copy(), e->node->copy(), wertKopie(e->quality));
        else
            insertEdge(wert->copy(), e->node->copy());
    }
}

TListe* TGraph::graphToSortEdgeList()
{
    auto* l = new TListe();
    // The index is a temporary, but sortierteKanten returns its vector by value and the pointers
    // in it lead to values the graph owns. Both therefore outlast the index during the loop.
    for (const TKnotenIndex::TKante& k : TKnotenIndex(*this, true).sortierteKanten())
        l->insertLast(new TGraphEdge(k.wert1->copy(), k.wert2->copy(), wertKopie(k.qualitaet), true));
    l->reset();
    return l;
}

// Adds missing end nodes first, because insertEdge drops an edge whose nodes do not exist. The
// quality of a listed edge is not taken over; computeQuality makes a new one. Elements that are no
// edge or lack an end are passed over.
void TGraph::edgeListInsert(TListe& l)
{
    for (int i = 0; i < l.count(); ++i) {
        const auto* kante = dynamic_cast<const TGraphEdge*>(l.getElemN(i));
        if (kante == nullptr || kante->node1 == nullptr || kante->node2 == nullptr)
            continue;
        insertSingleNode(kante->node1->copy());
        insertSingleNode(kante->node2->copy());
        TGraphNode* k1 = knotenZu(kante->node1);
        if (eintragZu(*k1->connected, kante->node2) == nullptr)
            insertEdge(kante->node1->copy(), kante->node2->copy());
    }
}

// ---------------------------------------------------------------------------
// Traversal and structure

void TGraph::tiefenBesuch(TListe& ergebnis, TBase* wert)
{
    // The value is listed before its neighbours are visited, which marks it as reached and lets
    // the recursion end in a cycle. In a triangle with entries A: B, C and B: A, C, the visit goes
    // A, B, C; back at A, C is already listed. The recursion gets as deep as the longest chain of
    // first visits.
    ergebnis.insertLast(wert);
    TGraphNode* k = knotenZu(wert);
    if (k == nullptr)
        return;
    for (int i = 0; i < k->connected->count(); ++i) {
        const TBase* nachbar = eintragAn(*k->connected, i)->node;
        if (ergebnis.lookUp(nachbar) == nullptr)
            tiefenBesuch(ergebnis, nachbar->copy());
    }
}

// The start value is listed even when the graph has no such node; the result is then that one
// copy. The caller owns the list.
TListe* TGraph::tiefenDurchlauf(const TBase* nd)
{
    auto* ergebnis = new TListe();
    if (nd != nullptr)
        tiefenBesuch(*ergebnis, nd->copy());
    ergebnis->reset();
    return ergebnis;
}

void TGraph::breitenSchritt(TListe& ergebnis, const TBase* aktuell)
{
    TGraphNode* k = knotenZu(aktuell);
    if (k == nullptr)
        return;
    for (int i = 0; i < k->connected->count(); ++i) {
        const TBase* nachbar = eintragAn(*k->connected, i)->node;
        if (ergebnis.lookUp(nachbar) == nullptr) {
            // The result list is also the queue of the search, so its cursor is put back after
            // something is added at the end.
            const Word alt = ergebnis.currentPos();
            ergebnis.insertLast(nachbar->copy());
            ergebnis.gotoN(alt);
        }
    }
}

// count() is read again in each round, so neighbours added by breitenSchritt get their turn too.
// With entries A: B, C and B: A, D, the list grows from A to A, B, C and then to A, B, C, D.
TListe* TGraph::breitenDurchlauf(const TBase* nd)
{
    auto* ergebnis = new TListe();
    if (nd == nullptr)
        return ergebnis;
    ergebnis->insertLast(nd->copy());
    // Each listed node is expanded once, in the order listed.
    for (int i = 0; i < ergebnis->count(); ++i)
        breitenSchritt(*ergebnis, ergebnis->getElemN(i));
    ergebnis->reset();
    return ergebnis;
}

int TGraph::partCount()
{
    // The count by positions needs distinct node values and a node for every entry. Otherwise the
    // slower count by values below is used.
    if (const TKnotenIndex index(*this, true); index.sauber())
        return teileZaehlen(index);
    TListe erreicht;
    int teile = 0;
    while (erreicht.count() < count()) {
        const TGraphNode* erster = nullptr;
        for (int i = 0; i < count() && erster == nullptr; ++i)
            if (erreicht.lookUp(knotenAn(i)->node) == nullptr)
                erster = knotenAn(i);
        // With equal node values the list can hold fewer elements than the graph has nodes
        // although every node is found in it; without this exit the loop would not end.
        if (erster == nullptr)
            break;
        TListe* teil = breitenDurchlauf(erster->node);
        // A list that concat refuses still belongs to this method, so it is freed here.
        if (!erreicht.concat(teil)) {
            delete teil;
            break;
        }
        ++teile;
    }
    return teile;
}

// partCount by positions: from the first node not reached yet, everything
// reached along the entries counts as reached (in a directed graph again when
// a former part is reached once more), until as many as there are nodes.
int TGraph::teileZaehlen(const TKnotenIndex& index)
{
    const int n = index.anzahl();
    // Holds the number of the part in which a node was last visited. As the number changes with
    // each part, the marks need no clearing in between.
    std::vector<int> besuchtIn(static_cast<std::size_t>(n), -1);
    std::vector<char> erreicht(static_cast<std::size_t>(n), 0);
    std::vector<int> teil;
    int anzahlErreicht = 0;
    int teile = 0;
    int erster = 0;
    // In a directed graph a node can count more than once. With the nodes A, B and one edge from B
    // to A, the first part is A alone and the second is B with A again: 1 + 2 reached, two parts.
    while (anzahlErreicht < n) {
        while (erster < n && erreicht[static_cast<std::size_t>(erster)] != 0)
            ++erster;
        if (erster == n)
            break;
        // teil is the queue as well as the result: k runs along it while new neighbours are added
        // behind.
        teil.assign(1, erster);
        besuchtIn[static_cast<std::size_t>(erster)] = teile;
        for (std::size_t k = 0; k < teil.size(); ++k)
            for (const TKnotenIndex::TNachbar& nb : index.nachbarn(teil[k]))
                if (besuchtIn[static_cast<std::size_t>(nb.ziel)] != teile) {
                    besuchtIn[static_cast<std::size_t>(nb.ziel)] = teile;
                    teil.push_back(nb.ziel);
                }
        // The list of reached values holds at most maxListLength.
        if (anzahlErreicht + static_cast<int>(teil.size()) > TListe::maxListLength)
            break;
        for (int v : teil)
            erreicht[static_cast<std::size_t>(v)] = 1;
        anzahlErreicht += static_cast<int>(teil.size());
        ++teile;
    }
    return teile;
}

// Euler's formula for a graph drawn without crossings, with the outer area included: a square with
// one diagonal has 5 edges, 1 part and 4 nodes, so 5 + 1 - 4 + 1 = 3 areas.
int TGraph::areaCount()
{
    return edgeCount() + partCount() - count() + 1;
}

// A connected undirected graph with one edge less than nodes has no cycle. An empty graph has no
// part and so is not a tree.
bool TGraph::isTree()
{
    return partCount() == 1 && edgeCount() + 1 == count();
}

// Gives the second of exactly two nodes with an odd number of entries, otherwise nullptr. In a
// connected undirected graph these two are the ends of every Euler path. The third odd node ends
// the search early.
TBase* TGraph::zweimalUngeradeOrdnung()
{
    int ungerade = 0;
    TBase* zweiter = nullptr;
    for (int i = 0; i < count(); ++i) {
        TGraphNode* k = knotenAn(i);
        if (k->connected->count() % 2 == 0)
            continue;
        ++ungerade;
        if (ungerade == 2)
            zweiter = k->node;
        else if (ungerade == 3)
            return nullptr;
    }
    return ungerade == 2 ? zweiter : nullptr;
}

// For a connected undirected graph this is the condition for an Euler circuit. An empty graph also
// answers true.
bool TGraph::nurGeradeOrdnungen()
{
    for (int i = 0; i < count(); ++i)
        if (knotenAn(i)->connected->count() % 2 != 0)
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// TKnotenIndex

TKnotenIndex::TKnotenIndex(const TGraph& g, bool mitNachbarn)
    : knoten_(g.knotenFolge()), speicher_(g.indexSpeicher)
{
    const int n = anzahl();
    bool geordnet = true;
    for (const TGraphNode* k : knoten_)
        geordnet = geordnet && k->node != nullptr;
    // An order kept from before is used again if it has the right length and still holds for the
    // present values. Checking neighbouring pairs costs much less than sorting anew.
    if (geordnet && speicher_.ordnung.size() == knoten_.size() && strengGeordnet(speicher_.ordnung)) {
        ordnung_ = speicher_.ordnung;
    } else if (geordnet) {
        ordnung_.resize(static_cast<std::size_t>(n));
        std::iota(ordnung_.begin(), ordnung_.end(), 0);
        std::stable_sort(ordnung_.begin(), ordnung_.end(),
                         [this](int a, int b) { return wert(a)->compare(wert(b)) == -1; });
        // Sorting alone does not show whether values are equal or cannot be ordered, so the result
        // is checked. If it fails, the order is emptied and position falls back on a linear
        // search.
        geordnet = strengGeordnet(ordnung_);
        if (!geordnet)
            ordnung_.clear();
        speicher_.ordnung = ordnung_;
    }
    eindeutig_ = geordnet;
    if (!mitNachbarn)
        return;
    // The entries are looked up when a node's list is first asked for.
    anfang_.reserve(static_cast<std::size_t>(n) + 1);
    // anfang_ holds running totals: lists with 2, 0 and 3 entries give 0, 2, 2, 5, so the third
    // node's entries take the slots 2 to 4. The extra last element lets nachbarn compute a length
    // for the last node too.
    anfang_.push_back(0);
    for (TGraphNode* k : knoten_)
        anfang_.push_back(anfang_.back() + k->connected->count());
    nachbarn_.resize(anfang_.back());
    aufgeloest_.assign(static_cast<std::size_t>(n), 0);
    // resize keeps the slots that are already filled, so earlier results stay available;
    // nachbarPosition checks each one before using it.
    speicher_.eintraege.resize(nachbarn_.size(), nullptr);
    speicher_.ziele.resize(nachbarn_.size(), -1);
}

// Both directions are compared, so a comparison that contradicts itself or answers 2 is refused.
// Lists with no element or one element pass.
bool TKnotenIndex::strengGeordnet(const std::vector<int>& ordnung) const
{
    // Each value strictly below the next one (which also means distinct).
    for (std::size_t k = 0; k + 1 < ordnung.size(); ++k) {
        const TBase* a = wert(ordnung[k]);
        const TBase* b = wert(ordnung[k + 1]);
        if (a->compare(b) != -1 || b->compare(a) != 1)
            return false;
    }
    return true;
}

// Tries the position remembered for slot s before searching. The same entry address is not enough,
// since the entry's value or the node order may have changed, so the remembered node's value is
// compared as well.
int TKnotenIndex::nachbarPosition(std::size_t s, const TConnectedNode* e) const
{
    // With distinct values only one node equals the neighbour.
    const int alt = speicher_.ziele[s];
    if (eindeutig_ && speicher_.eintraege[s] == e && alt >= 0 && alt < anzahl() &&
        wert(alt)->compare(e->node) == 0)
        return alt;
    const int ziel = position(e->node);
    speicher_.eintraege[s] = e;
    speicher_.ziele[s] = ziel;
    return ziel;
}

// Asks for the neighbours of every node, which resolves all entries. The index must have been
// built with mitNachbarn, or there are no slots to read.
bool TKnotenIndex::sauber() const
{
    if (!eindeutig_)
        return false;
    for (int i = 0; i < anzahl(); ++i)
        for (const TNachbar& nb : nachbarn(i))
            if (nb.ziel < 0)
                return false;
    return true;
}

// A binary search in the sorted order, answering with the position in the node list or -1. With
// the values 10, 20, 30 and 40 a search for 30 looks at 30 first, as mitte is 0 + 4 / 2 = 2.
int TKnotenIndex::position(const TBase* nd) const
{
    if (nd == nullptr)
        return -1;
    std::size_t links = 0;
    std::size_t rechts = ordnung_.size();
    while (links < rechts) {
        const std::size_t mitte = links + (rechts - links) / 2;
        const int c = wert(ordnung_[mitte])->compare(nd);
        if (c == 0)
            return ordnung_[mitte];
        // -1 means that the middle value lies below nd. An answer other than -1, 0 and 1 gives no
        // direction, so the search by order stops there.
        if (c == -1)
            links = mitte + 1;
        else if (c == 1)
            rechts = mitte;
        else
            break;
    }
    // Not found by the order (or no order): the first equal node in the list.
    for (int i = 0; i < anzahl(); ++i)
        if (knoten(i)->compare(nd) == 0)
            return i;
    return -1;
}

// Resolves a node's entries at the first request and then serves them from nachbarn_. That vector
// gets its full size in the constructor, so a span stays valid while other nodes are being
// resolved.
std::span<const TKnotenIndex::TNachbar> TKnotenIndex::nachbarn(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    if (aufgeloest_[k] == 0) {
        TListe& l = *knoten_[k]->connected;
        const TListe::Word alt = l.currentPos();
        for (int j = 0; j < l.count(); ++j) {
            TConnectedNode* e = TGraph::eintragAn(l, j);
            const std::size_t s = anfang_[k] + static_cast<std::size_t>(j);
            nachbarn_[s] = {nachbarPosition(s, e), e};
        }
        l.gotoN(alt);
        aufgeloest_[k] = 1;
    }
    return std::span<const TNachbar>(nachbarn_).subspan(anfang_[k], anfang_[k + 1] - anfang_[k]);
}

// Two entries are twins when they join the same two nodes in either direction, as the two entries
// of an undirected edge do.
bool TKnotenIndex::zwillinge(const TKante& a, const TKante& b) const
{
    // With distinct node values the positions tell; an entry for no node
    // is compared by value.
    if (eindeutig_ && a.nach >= 0 && b.nach >= 0)
        return (a.von == b.von && a.nach == b.nach) || (a.von == b.nach && a.nach == b.von);
    return (gleicherWert(a.wert1, b.wert1) && gleicherWert(a.wert2, b.wert2)) ||
           (gleicherWert(a.wert1, b.wert2) && gleicherWert(a.wert2, b.wert1));
}

namespace {

// TGraphEdge::compareQuality of two entries.
int qualitaetenVergleichen(const TKnotenIndex::TKante& a, const TKnotenIndex::TKante& b)
{
    return a.qualitaet == nullptr || b.qualitaet == nullptr ? 2 : a.qualitaet->compare(b.qualitaet);
}

} // namespace

// Collects every entry in node order, an undirected edge from both its ends, and leaves it to the
// sorting to drop twins. The quick way by numbers is tried first; einsortieren accepts any kind of
// quality.
std::vector<TKnotenIndex::TKante> TKnotenIndex::sortierteKanten() const
{
    std::vector<TKante> alle;
    alle.reserve(nachbarn_.size());
    for (int i = 0; i < anzahl(); ++i)
        for (const TNachbar& nb : nachbarn(i))
            alle.push_back({i, nb.ziel, wert(i), nb.eintrag->node, nb.eintrag->quality});
    std::vector<TKante> ergebnis;
    if (!nachZahlenSortieren(alle, ergebnis))
        einsortieren(alle, ergebnis);
    return ergebnis;
}

// Each entry in turn goes in front of the first one whose quality is not
// less than its own, and is left out when that one has an equal quality
// and is its twin (the same two nodes).
void TKnotenIndex::einsortieren(const std::vector<TKante>& alle, std::vector<TKante>& ergebnis) const
{
    // Holds indices into alle, so that only small numbers are moved on insertion.
    std::vector<std::size_t> liste;
    for (std::size_t r = 0; r < alle.size(); ++r) {
        std::size_t pos = 0;
        int c = 2;
        for (; pos < liste.size(); ++pos) {
            c = qualitaetenVergleichen(alle[r], alle[liste[pos]]);
            // 1 (greater) and 2 (not comparable) both pass on to the next element; 0 and -1 stop.
            // A quality comparable with none of the listed ones thus goes to the end.
            if (c != 1 && c != 2)
                break;
        }
        if (pos < liste.size() && c == 0 && zwillinge(alle[r], alle[liste[pos]]))
            continue;
        liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(pos), r);
    }
    for (std::size_t r : liste)
        ergebnis.push_back(alle[r]);
}

// The same order by sorting, when the qualities are finite numbers of one
// class whose comparison falls into groups: equal within a group (it may
// allow for rounding), each group below the next. A new entry then goes in
// front of its group, so a group stands in reverse order of entry, and an
// entry is left out when the last one kept in its group is its twin.
// Answers false, leaving ergebnis alone, when the qualities are not like
// that.
bool TKnotenIndex::nachZahlenSortieren(const std::vector<TKante>& alle, std::vector<TKante>& ergebnis) const
{
    const std::size_t m = alle.size();
    if (m == 0)
        return true;
    // The numbers serve only to sort quickly; the qualities' own compare still decides below where
    // a group ends. NaN and infinity are refused, as NaN would break the ordering that stable_sort
    // needs.
    std::vector<long double> werte(m);
    for (std::size_t r = 0; r < m; ++r) {
        const TBase* q = alle[r].qualitaet;
        if (q == nullptr || std::string_view(q->className()) != alle[0].qualitaet->className() ||
            !qualitaetsWert(q, werte[r]) || !std::isfinite(werte[r]))
            return false;
    }
    // An example: the entries 0 to 3 are A-B with 5, A-C with 2, B-A with 5 and C-A with 2. Sorted
    // by number they stand as 1, 3, 0, 2, and grenzen becomes 0, 2, 4. Entries 2 and 3 are twins
    // of 0 and 1 and drop out, which leaves A-C, then A-B.
    std::vector<std::size_t> ordnung(m);
    std::iota(ordnung.begin(), ordnung.end(), std::size_t{0});
    std::stable_sort(ordnung.begin(), ordnung.end(), [&](std::size_t a, std::size_t b) { return werte[a] < werte[b]; });
    // The groups as ranges of ordnung.
    std::vector<std::size_t> grenzen{0};
    for (std::size_t k = 1; k < m; ++k) {
        // Equal numbers are equal qualities.
        if (werte[ordnung[k - 1]] == werte[ordnung[k]])
            continue;
        const TKante& a = alle[ordnung[k - 1]];
        const TKante& b = alle[ordnung[k]];
        // Both directions must agree: below and above starts a new group, equal both ways
        // continues the present one. Anything else does not fit the sorted numbers, and the caller
        // has to use einsortieren.
        const int ab = qualitaetenVergleichen(a, b);
        const int ba = qualitaetenVergleichen(b, a);
        if (ab == -1 && ba == 1)
            grenzen.push_back(k);
        else if (ab != 0 || ba != 0)
            return false;
    }
    grenzen.push_back(m);
    std::vector<std::size_t> gruppe(m);
    // Neighbours that count as equal do not make a whole group equal. With a tolerance of 0.5 the
    // numbers 1.0, 1.4 and 1.8 are equal pair by pair, but 1.0 and 1.8 are not. So each member is
    // compared with both ends of its group, unless all the numbers are the same.
    for (std::size_t g = 0; g + 1 < grenzen.size(); ++g) {
        const TKante& erste = alle[ordnung[grenzen[g]]];
        const TKante& letzte = alle[ordnung[grenzen[g + 1] - 1]];
        const bool gleicheZahlen = werte[ordnung[grenzen[g]]] == werte[ordnung[grenzen[g + 1] - 1]];
        for (std::size_t k = grenzen[g]; k < grenzen[g + 1]; ++k) {
            const TKante& x = alle[ordnung[k]];
            if (!gleicheZahlen && (qualitaetenVergleichen(x, erste) != 0 || qualitaetenVergleichen(erste, x) != 0 ||
                qualitaetenVergleichen(x, letzte) != 0 || qualitaetenVergleichen(letzte, x) != 0))
                return false;
            gruppe[ordnung[k]] = g;
        }
    }
    std::vector<char> bleibt(m, 0);
    // The last entry kept in each group; m, which is no valid index, means none yet.
    std::vector<std::size_t> zuletzt(grenzen.size(), m);
    // Runs in order of entry and not in sorted order, because being left out depends on which
    // entry of the group was kept just before.
    for (std::size_t r = 0; r < m; ++r) {
        const std::size_t g = gruppe[r];
        if (zuletzt[g] < m && zwillinge(alle[r], alle[zuletzt[g]]))
            continue;
        bleibt[r] = 1;
        zuletzt[g] = r;
    }
    for (std::size_t g = 0; g + 1 < grenzen.size(); ++g) {
        std::vector<std::size_t> glieder(ordnung.begin() + static_cast<std::ptrdiff_t>(grenzen[g]),
                                         ordnung.begin() + static_cast<std::ptrdiff_t>(grenzen[g + 1]));
        // The highest index comes first, because a later entry would have been put in front of its
        // group. ergebnis is filled only here, after the last way out with false.
        std::sort(glieder.begin(), glieder.end(), std::greater<>());
        for (std::size_t r : glieder)
            if (bleibt[r] != 0)
                ergebnis.push_back(alle[r]);
    }
    return true;
}
