#include "graphs/spannclss.h"

#include <cmath>
#include <memory>

namespace {

// The quality of an edge as a length; an edge without a usable quality is
// as long as no edge at all.
double laenge(const TBase* q)
{
    long double wert = 0;
    return qualitaetsWert(q, wert) ? static_cast<double>(wert) : TWegeGraph::keinWeg;
}

// The position of the edge whose node2 equals nd in l; -1 for none.
int positionZu(TListe& l, const TBase* nd)
{
    for (int i = 0; i < l.count(); ++i)
        if (gleicherWert(static_cast<const TGraphEdge*>(l.getElemN(i))->node2, nd))
            return i;
    return -1;
}

} // namespace

TSpannGraph::TSpannGraph() : TWegeGraph(true) {}

TSpannGraph::~TSpannGraph()
{
    delete startListe;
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
// Kruskal and Prim

void TSpannGraph::minSpannbaumKruskal(TWegeGraph& spb)
{
    bestLaenge = 0;
    graphWithIsolatedNodes(spb);
    delete edgeListe;
    edgeListe = graphToSortEdgeList();
    spb.stop = false;
    for (int i = 0; i < edgeListe->count() && !stop; ++i) {
        const auto* e = static_cast<const TGraphEdge*>(edgeListe->getElemN(i));
        bool verbunden = false;
        spb.wegeSuche(e->node1->copy(), e->node2->copy(), false, verbunden);
        if (verbunden)
            continue;
        spb.insertEdge(e->node1->copy(), e->node2->copy());
        if (demo)
            demoKanteAusgeben(e->node1, e->node2, TKantendarstellung::aendern);
        bestLaenge += laenge(e->quality);
    }
    delete edgeListe;
    edgeListe = nullptr;
}

TGraphEdge* TSpannGraph::minKanteZumBaum(TGraph& tree)
{
    double schranke = keinWeg;
    std::unique_ptr<TGraphEdge> beste;
    for (int i = 0; i < tree.count(); ++i) {
        const TBase* nd = static_cast<const TGraphNode*>(tree.getElemN(i))->node;
        TListe* l = nachbarListe(nd);
        for (int j = 0; l != nullptr && j < l->count(); ++j) {
            const TConnectedNode* e = eintragAn(*l, j);
            long double v = 0;
            if (tree.lookUp(e->node) != nullptr || !qualitaetsWert(e->quality, v))
                continue;
            if (static_cast<double>(v) <= schranke) {
                beste.reset(new TGraphEdge(nd->copy(), e->node->copy(), new TReal(static_cast<double>(v)), true));
                schranke = static_cast<double>(v);
            }
        }
    }
    return beste.release();
}

void TSpannGraph::minSpannbaumPrim(const TBase* start, TWegeGraph& spb)
{
    bestLaenge = 0;
    const TBase* erster = demo ? start : (count() > 0 ? knotenAn(0)->node : nullptr);
    if (erster == nullptr)
        return;
    spb.insertSingleNode(erster->copy());
    while (spb.count() < count() && !stop) {
        std::unique_ptr<TGraphEdge> e(minKanteZumBaum(spb));
        // No edge leaves the tree: the graph has further parts.
        if (e == nullptr)
            break;
        std::unique_ptr<TBase> von(e->node1->copy());
        std::unique_ptr<TBase> nach(e->node2->copy());
        spb.insertSingleNode(e->node2->copy());
        spb.insertEdge(e->node1, e->node2);
        e->node1 = nullptr;
        e->node2 = nullptr;
        bestLaenge += laenge(e->quality);
        if (demo)
            demoKanteAusgeben(von.get(), nach.get(), TKantendarstellung::aendern);
    }
}

// ---------------------------------------------------------------------------
// Dijkstra

// For every node other than start: the edge from start with its quality
// when there is one, else no predecessor and the distance keinWeg.
TListe* TSpannGraph::entfernungsListeAufbauen(const TBase* start)
{
    auto* l = new TListe();
    for (int i = 0; i < count(); ++i) {
        const TBase* v = knotenAn(i)->node;
        if (gleicherWert(v, start))
            continue;
        if (const TConnectedNode* e = eintragZu(*knotenAn(i)->connected, start))
            l->insertLast(new TGraphEdge(start->copy(), v->copy(),
                                         wertKopie(e->quality), true));
        else
            l->insertLast(new TGraphEdge(nullptr, v->copy(), new TReal(keinWeg), true));
    }
    l->reset();
    return l;
}

TListe* TSpannGraph::startKantenListeAufbauen(const TBase* start)
{
    auto* l = new TListe();
    TListe* nachbarn = nachbarListe(start);
    for (int i = 0; nachbarn != nullptr && i < nachbarn->count(); ++i) {
        const TConnectedNode* e = eintragAn(*nachbarn, i);
        l->insertFirst(new TGraphEdge(start->copy(), e->node->copy(),
                                      wertKopie(e->quality), true));
    }
    l->reset();
    return l;
}

// Removes the candidate with the smallest distance below keinWeg (the first
// among equals) and answers it; nullptr when there is none.
TGraphEdge* TSpannGraph::minKanteEntnehmen(TListe& l)
{
    int beste = -1;
    double schranke = keinWeg;
    for (int i = 0; i < l.count(); ++i) {
        const double d = laenge(static_cast<const TGraphEdge*>(l.getElemN(i))->quality);
        if (d < schranke) {
            schranke = d;
            beste = i;
        }
    }
    if (beste < 0)
        return nullptr;
    TGraphEdge* e = static_cast<const TGraphEdge*>(l.getElemN(beste))->copy();
    l.deleteN(static_cast<TListe::Word>(beste));
    return e;
}

void TSpannGraph::kanteAusListeEntfernen(TListe& l, const TBase* nd)
{
    const int pos = positionZu(l, nd);
    if (pos < 0)
        return;
    const auto* e = static_cast<const TGraphEdge*>(l.getElemN(pos));
    if (demo)
        demoKanteAusgeben(e->node1, e->node2, TKantendarstellung::nichtAendern);
    l.deleteN(static_cast<TListe::Word>(pos));
}

void TSpannGraph::nachbarnAktualisieren(const TBase* q, double d)
{
    TListe* l = nachbarListe(q);
    for (int i = 0; l != nullptr && i < l->count(); ++i) {
        const TConnectedNode* e = eintragAn(*l, i);
        const TBase* t = e->node;
        if (aktListe->lookUp(t) == nullptr)
            continue;
        const double a = d + laenge(e->quality);
        const int pos = positionZu(*edgeListe, t);
        if (pos < 0 || !(a < laenge(static_cast<const TGraphEdge*>(edgeListe->getElemN(pos))->quality)))
            continue;
        edgeListe->updateN(pos, new TGraphEdge(q->copy(), t->copy(), new TReal(a), true));
        kanteAusListeEntfernen(*startListe, t);
        startListe->insertFirst(new TGraphEdge(q->copy(), t->copy(), new TReal(a), true));
        if (demo)
            demoKantenListeAusgeben(*edgeListe);
    }
}

void TSpannGraph::spannBaumAusKantenListe(TWegeGraph& spb)
{
    graphWithIsolatedNodes(spb);
    for (int i = 0; i < edgeListe->count(); ++i) {
        const auto* e = static_cast<const TGraphEdge*>(edgeListe->getElemN(i));
        if (e->node1 != nullptr)
            spb.insertEdge(e->node1->copy(), e->node2->copy());
    }
}

// bestListe: the path from start to ziel along the predecessors.
void TSpannGraph::wegAusKantenListe(const TBase* start, const TBase* ziel, bool& vorhanden)
{
    bestListe->clear();
    bestListe->insertLast(ziel->copy());
    vorhanden = false;
    std::unique_ptr<TBase> aktuell(ziel->copy());
    // A path has fewer steps than the graph has nodes.
    for (int schritte = 0; schritte < count(); ++schritte) {
        const int pos = positionZu(*edgeListe, aktuell.get());
        if (pos < 0)
            break;
        const auto* e = static_cast<const TGraphEdge*>(edgeListe->getElemN(pos));
        if (!(laenge(e->quality) < keinWeg) || e->node1 == nullptr)
            break;
        bestListe->insertFirst(e->node1->copy());
        aktuell.reset(e->node1->copy());
        if (gleicherWert(aktuell.get(), start)) {
            vorhanden = true;
            break;
        }
    }
    bestListe->reset();
}

void TSpannGraph::minWegeSpannbaumDijkstra(const TBase* start, const TBase* ziel, TWegeGraph& spb, bool& vorhanden)
{
    vorhanden = false;
    bestLaenge = 0;
    bestListe->clear();
    if (knotenZu(start) == nullptr)
        return;
    delete edgeListe;
    edgeListe = entfernungsListeAufbauen(start);
    delete startListe;
    startListe = startKantenListeAufbauen(start);
    if (demo)
        demoKantenListeAusgeben(*edgeListe);
    aktListeNeu();
    for (int i = 0; i < count(); ++i)
        if (!gleicherWert(knotenAn(i)->node, start))
            aktListe->insertLast(knotenAn(i)->node->copy());
    bool zielErreicht = false;
    while (!startListe->empty() && !zielErreicht && !stop) {
        const std::unique_ptr<TGraphEdge> e(minKanteEntnehmen(*startListe));
        if (e == nullptr)
            break;
        aktListe->deleteElem(e->node2);
        if (ziel == nullptr || !gleicherWert(e->node2, ziel)) {
            nachbarnAktualisieren(e->node2, laenge(e->quality));
        } else {
            bestLaenge = laenge(e->quality);
            vorhanden = true;
            zielErreicht = true;
        }
    }
    if (!stop) {
        spannBaumAusKantenListe(spb);
        if (ziel == nullptr)
            vorhanden = spanntGraph(spb);
        else
            wegAusKantenListe(start, ziel, vorhanden);
    }
    delete edgeListe;
    edgeListe = nullptr;
    delete startListe;
    startListe = nullptr;
    delete aktListe;
    aktListe = nullptr;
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
