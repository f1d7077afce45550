// Minimal spanning trees (Kruskal, Prim) and shortest paths (Dijkstra, the
// whole tree and the path to one target) on random connected graphs of 100
// to 2000 nodes with m = 2n edges, side by side with networkx
// (spannBench.py). Nodes are drawn-graph nodes at distinct positions, in
// random order; edges carry whole weights 1 to 100 (so ties abound). Each
// run builds its result into a new tree graph, as the tree editor does.
//
//   spannBench --graph <n>   the graph: "n m start target", then "a b w"
//   spannBench --werte       per size: Kruskal's and Prim's total weight,
//                            the sum of all distances from start in
//                            Dijkstra's tree, the target's distance and path
//                            length in nodes

#include "graphs/euklidgraphclss.h"
#include "graphs/spannclss.h"

#include "bench/benchStart.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int groessen[] = {100, 300, 1000, 2000};

// splitmix64: the same graphs on every machine.
class TZufall {
public:
    explicit TZufall(std::uint64_t saat) : zustand(saat) {}
    int bis(int n)
    {
        std::uint64_t z = (zustand += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return static_cast<int>((z ^ (z >> 31)) % static_cast<std::uint64_t>(n));
    }

private:
    std::uint64_t zustand;
};

std::uint64_t schluessel(int a, int b)
{
    return static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint32_t>(b);
}

struct TKante {
    int a;
    int b;
    int w;
};

struct TZufallsGraph {
    int n = 0;
    int start = 0;
    int ziel = 0;
    std::vector<int> folge; // the order in which the nodes are inserted
    std::vector<TKante> kanten;
    std::unordered_map<std::uint64_t, int> gewicht;
};

// A random tree (each node joined to an earlier one of a random order) and
// n + 1 further random edges.
TZufallsGraph zufallsGraph(int n)
{
    TZufall z(static_cast<std::uint64_t>(n));
    TZufallsGraph g;
    g.n = n;
    g.folge.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        g.folge[static_cast<std::size_t>(i)] = i;
    for (int i = n - 1; i > 0; --i)
        std::swap(g.folge[static_cast<std::size_t>(i)], g.folge[static_cast<std::size_t>(z.bis(i + 1))]);
    auto kante = [&](int a, int b) {
        if (a == b || g.gewicht.contains(schluessel(a, b)))
            return false;
        const int w = 1 + z.bis(100);
        g.gewicht[schluessel(a, b)] = w;
        g.gewicht[schluessel(b, a)] = w;
        g.kanten.push_back({a, b, w});
        return true;
    };
    for (int i = 1; i < n; ++i)
        kante(g.folge[static_cast<std::size_t>(i)], g.folge[static_cast<std::size_t>(z.bis(i))]);
    while (static_cast<int>(g.kanten.size()) < 2 * n)
        kante(z.bis(n), z.bis(n));
    g.start = z.bis(n);
    g.ziel = z.bis(n);
    return g;
}

TKnotenDaten ort(int i)
{
    return {i % 50 * 12, i / 50 * 12, "K" + std::to_string(i)};
}

int nummer(const TBase* tb)
{
    const TKnotenDaten& d = static_cast<const TEuklidGraphNode*>(tb)->knotenDaten;
    return d.y / 12 * 50 + d.x / 12;
}

// Edge lengths from the weight table; the demonstration is off.
template <class Basis> class TBenchGraph : public Basis {
public:
    using Basis::Basis;
    const std::unordered_map<std::uint64_t, int>* gewichte = nullptr;
    TBase* computeQuality(const TBase* a, const TBase* b) override
    {
        const auto it = gewichte->find(schluessel(nummer(a), nummer(b)));
        return new TReal(it == gewichte->end() ? 1 : it->second);
    }
};

using TBaum = TBenchGraph<TWegeGraph>;
using TSpann = TBenchGraph<TSpannGraph>;

struct TFall {
    TZufallsGraph daten;
    std::unique_ptr<TSpann> graph;
};

const TFall& fall(int n)
{
    static std::map<int, TFall> faelle;
    auto [it, neu] = faelle.try_emplace(n);
    if (neu) {
        it->second.daten = zufallsGraph(n);
        const TZufallsGraph& d = it->second.daten;
        auto g = std::make_unique<TSpann>();
        g->gewichte = &d.gewicht;
        for (int i : d.folge)
            g->insertSingleNode(new TEuklidGraphNode(ort(i)));
        for (const TKante& k : d.kanten)
            g->insertEdge(new TEuklidGraphNode(ort(k.a)), new TEuklidGraphNode(ort(k.b)), new TReal(k.w));
        it->second.graph = std::move(g);
    }
    return it->second;
}

std::unique_ptr<TBaum> neuerBaum(const TFall& f)
{
    auto spb = std::make_unique<TBaum>(true);
    spb->gewichte = &f.daten.gewicht;
    return spb;
}

enum class TVerfahren { kruskal, prim, dijkstra, dijkstraZiel };

// One run on a fresh tree graph; answers the tree graph.
std::unique_ptr<TBaum> laufen(const TFall& f, TVerfahren v)
{
    auto spb = neuerBaum(f);
    TSpann& g = *f.graph;
    const TEuklidGraphNode start(ort(f.daten.start));
    const TEuklidGraphNode ziel(ort(f.daten.ziel));
    bool vorhanden = false;
    switch (v) {
    case TVerfahren::kruskal:
        g.minSpannbaumKruskal(*spb);
        break;
    case TVerfahren::prim:
        g.minSpannbaumPrim(nullptr, *spb);
        break;
    case TVerfahren::dijkstra:
        g.minWegeSpannbaumDijkstra(&start, nullptr, *spb, vorhanden);
        break;
    case TVerfahren::dijkstraZiel:
        g.minWegeSpannbaumDijkstra(&start, &ziel, *spb, vorhanden);
        break;
    }
    return spb;
}

void messen(benchmark::State& state, TVerfahren v)
{
    const TFall& f = fall(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::unique_ptr<TBaum> spb = laufen(f, v);
        benchmark::DoNotOptimize(spb.get());
        // Freeing the tree graph is no part of the method.
        state.PauseTiming();
        spb.reset();
        state.ResumeTiming();
    }
}

void Kruskal(benchmark::State& s) { messen(s, TVerfahren::kruskal); }
void Prim(benchmark::State& s) { messen(s, TVerfahren::prim); }
void Dijkstra(benchmark::State& s) { messen(s, TVerfahren::dijkstra); }
void DijkstraZiel(benchmark::State& s) { messen(s, TVerfahren::dijkstraZiel); }

void groessenSetzen(benchmark::internal::Benchmark* b)
{
    for (int n : groessen)
        b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(Kruskal)->Apply(groessenSetzen);
BENCHMARK(Prim)->Apply(groessenSetzen);
BENCHMARK(Dijkstra)->Apply(groessenSetzen);
BENCHMARK(DijkstraZiel)->Apply(groessenSetzen);

// The sum of the tree's edge weights, counting each edge once.
long long baumGewicht(TBaum& spb, const TFall& f)
{
    long long summe = 0;
    for (int j = 0; j < spb.count(); ++j) {
        const auto* k = static_cast<const TGraphNode*>(spb.getElemN(j));
        for (int i = 0; i < k->connected->count(); ++i) {
            const int a = nummer(k->node);
            const int b = nummer(static_cast<TConnectedNode*>(k->connected->getElemN(i))->node);
            if (a < b)
                summe += f.daten.gewicht.at(schluessel(a, b));
        }
    }
    return summe;
}

// The sum of the distances from start along the tree's edges.
long long abstandsSumme(TBaum& spb, const TFall& f)
{
    std::map<int, long long> abstand{{f.daten.start, 0}};
    std::vector<int> offen{f.daten.start};
    while (!offen.empty()) {
        const int a = offen.back();
        offen.pop_back();
        const TEuklidGraphNode wert(ort(a));
        TListe* l = spb.findConnectedList(&wert);
        for (int i = 0; l != nullptr && i < l->count(); ++i) {
            const int b = nummer(static_cast<TConnectedNode*>(l->getElemN(i))->node);
            if (abstand.try_emplace(b, abstand[a] + f.daten.gewicht.at(schluessel(a, b))).second)
                offen.push_back(b);
        }
    }
    long long summe = 0;
    for (const auto& [_, d] : abstand)
        summe += d;
    return summe;
}

int werteAusgeben()
{
    for (int n : groessen) {
        const TFall& f = fall(n);
        auto kruskal = laufen(f, TVerfahren::kruskal);
        const long long k = baumGewicht(*kruskal, f);
        auto prim = laufen(f, TVerfahren::prim);
        const long long p = baumGewicht(*prim, f);
        auto dijkstra = laufen(f, TVerfahren::dijkstra);
        const long long d = abstandsSumme(*dijkstra, f);
        laufen(f, TVerfahren::dijkstraZiel);
        std::printf("%d %lld %lld %lld %.0f %d\n", n, k, p, d, f.graph->bestLaenge, f.graph->bestListe->count());
    }
    return 0;
}

int graphAusgeben(int n)
{
    const TZufallsGraph g = zufallsGraph(n);
    std::printf("%d %zu %d %d\n", g.n, g.kanten.size(), g.start, g.ziel);
    for (const TKante& k : g.kanten)
        std::printf("%d %d %d\n", k.a, k.b, k.w);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    registriereGraphKlassen();
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--graph") == 0)
            return graphAusgeben(std::atoi(argv[i + 1]));
    return benchmarksOderAusgabe(argc, argv, "--werte", werteAusgeben);
}
