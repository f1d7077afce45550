#!/usr/bin/env python3
"""Minimal spanning trees and shortest paths side by side with networkx.

Runs spannBench (Kruskal's and Prim's minimal spanning tree, Dijkstra's
tree of shortest paths and Dijkstra's path to one target, on random
connected graphs of 100 to 2000 nodes with m = 2n edges of whole weights 1
to 100) and networkx on the same graphs (read from spannBench --graph):
minimum_spanning_tree with algorithm "kruskal" and "prim",
single_source_dijkstra (all distances and paths) and single_source_dijkstra
with the target. The sides alternate round by round; each side's median per
case is taken. The results are checked first: both trees' total weights,
the sum of the distances from the start and the target's distance agree
with networkx's.

    /usr/bin/python3 bench/graphs/spannBench.py [path/to/spannBench]

networkx comes from the Debian package python3-networkx; only this
benchmark uses it.
"""

import json
import os
import statistics
import subprocess
import sys
import time

import networkx as nx

HIER = os.path.dirname(os.path.abspath(__file__))
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "graphs", "spannBench")

GROESSEN = [100, 300, 1000, 2000]
VERFAHREN = ["Kruskal", "Prim", "Dijkstra", "DijkstraZiel"]
RUNDEN = 5
MINDESTDAUER = 0.2


def graph_lesen(programm, n):
    zeilen = subprocess.run([programm, "--graph", str(n)], check=True, capture_output=True,
                            text=True).stdout.splitlines()
    knoten, _, start, ziel = (int(x) for x in zeilen[0].split())
    g = nx.Graph()
    g.add_nodes_from(range(knoten))
    for zeile in zeilen[1:]:
        a, b, w = (int(x) for x in zeile.split())
        g.add_edge(a, b, weight=w)
    return g, start, ziel


def aufrufe(g, start, ziel):
    """The networkx call of each method, in the order of VERFAHREN."""
    return [
        lambda: nx.minimum_spanning_tree(g, algorithm="kruskal"),
        lambda: nx.minimum_spanning_tree(g, algorithm="prim"),
        lambda: nx.single_source_dijkstra(g, start),
        lambda: nx.single_source_dijkstra(g, start, target=ziel),
    ]


def pruefen(programm, graphen):
    fehler = []
    werte = subprocess.run([programm, "--werte"], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    for zeile in werte:
        n, kruskal, prim, abstaende, zielLaenge, zielKnoten = (int(x) for x in zeile.split())
        g, start, ziel = graphen[n]
        k, p, (abstand, _), (laenge, weg) = (f() for f in aufrufe(g, start, ziel))
        erwartet = (k.size(weight="weight"), p.size(weight="weight"), sum(abstand.values()), laenge)
        unser = (kruskal, prim, abstaende, zielLaenge)
        if tuple(round(x) for x in erwartet) != unser:
            fehler.append(f"n = {n}: unser {unser}, networkx {erwartet}")
        if zielKnoten < 1 or (start != ziel and zielKnoten < 2):
            fehler.append(f"n = {n}: Weg mit {zielKnoten} Knoten")
        print(f"n = {n:4}: Gewicht {kruskal} (Kruskal, Prim {prim}), Abstandssumme {abstaende}, "
              f"Ziel {zielLaenge} über {zielKnoten} Knoten (networkx {len(weg)})")
    return fehler


def networkx_zeit(aufruf):
    anzahl = 0
    anfang = time.perf_counter()
    while time.perf_counter() - anfang < MINDESTDAUER:
        aufruf()
        anzahl += 1
    return (time.perf_counter() - anfang) / anzahl


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    print(f"networkx {nx.__version__} ({nx.__file__}), Python {sys.version.split()[0]}")
    graphen = {n: graph_lesen(programm, n) for n in GROESSEN}
    fehler = pruefen(programm, graphen)
    print("Werte: alle wie networkx" if not fehler else "Werte: " + "; ".join(fehler))

    faelle = [(v, n) for v in VERFAHREN for n in GROESSEN]
    unsere = {f: [] for f in faelle}
    ihre = {f: [] for f in faelle}
    for _ in range(RUNDEN):
        ausgabe = subprocess.run([programm, "--benchmark_format=json", f"--benchmark_min_time={MINDESTDAUER}"],
                                 check=True, capture_output=True, text=True).stdout
        for b in json.loads(ausgabe)["benchmarks"]:
            v, n = b["name"].split("/")
            unsere[(v, int(n))].append(b["real_time"] * 1e-3)
        for n in GROESSEN:
            for v, aufruf in zip(VERFAHREN, aufrufe(*graphen[n])):
                ihre[(v, n)].append(networkx_zeit(aufruf))
    verfehlt = 0
    print(f"{'':18} {'Quadrivo':>10} {'networkx':>10} {'unser/nx':>9}")
    for f in faelle:
        a = statistics.median(unsere[f])
        b = statistics.median(ihre[f])
        merke = "  <- Ziel verfehlt" if a >= b else ""
        verfehlt += a >= b
        print(f"{f[0]:12} {f[1]:5} {a * 1e3:7.3f} ms {b * 1e3:7.3f} ms {a / b:9.2f}{merke}")
    print(f"{verfehlt} von {len(faelle)} Fällen nicht schneller als networkx (Ziel: alle schneller)")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
