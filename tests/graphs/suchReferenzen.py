#!/usr/bin/env python3
"""Writes the reference table of wegclssTest.cpp and spannclssTest.cpp.

The references come from networkx (simple paths, cycles, shortest paths,
minimum spanning trees) and from brute force over permutations and edge
orders (Euler and Hamilton paths), independently of the searches tested.
Run it and paste its output over the table "referenzen" in
suchReferenzen.h.
"""

import itertools

import networkx as nx

GRAPHEN = [
    ("Haus", "A-B:3 B-C:4 C-D:2 D-A:5 A-E:2 B-E:3", "C"),
    ("K4", "A-B:1 A-C:4 A-D:3 B-C:2 B-D:5 C-D:1", "D"),
    ("Sechs", "A-B:7 A-C:9 A-F:14 B-C:10 B-D:15 C-D:11 C-F:2 D-E:6 E-F:9", "E"),
    ("Baum", "A-B:1 B-C:2 B-D:3 D-E:1", "E"),
    ("Getrennt", "A-B:1 B-C:1 C-A:1 D-E:2", "E"),
    ("Dreieck", "A-B:1 B-C:1 C-A:1", "C"),
    ("Fliege", "A-B:1 B-C:1 C-A:1 A-D:2 D-E:2 E-A:2", "E"),
    ("Stern mit Kreis", "A-B:2 A-C:2 A-D:2 B-C:1 C-D:1 D-E:4 E-A:3", "E"),
]


def lesen(text):
    g = nx.Graph()
    for wort in text.split():
        kante, gewicht = wort.split(":")
        a, b = kante.split("-")
        g.add_edge(a, b, weight=float(gewicht))
    return g


def laenge(g, weg):
    return sum(g[a][b]["weight"] for a, b in zip(weg, weg[1:]))


def euler_wege(g, start):
    kanten = [frozenset(e) for e in g.edges()]
    wege = []

    def weiter(knoten, weg, benutzt):
        if len(benutzt) == len(kanten):
            wege.append("".join(weg))
            return
        for nb in g.neighbors(knoten):
            k = frozenset((knoten, nb))
            if k not in benutzt:
                weiter(nb, weg + [nb], benutzt | {k})

    weiter(start, [start], frozenset())
    return sorted(wege)


def ist_weg(g, folge):
    return all(g.has_edge(a, b) for a, b in zip(folge, folge[1:]))


def hamilton(g, start):
    andere = [k for k in g.nodes() if k != start]
    offen, geschlossen = [], []
    for p in itertools.permutations(andere):
        folge = [start, *p]
        if ist_weg(g, folge):
            offen.append("".join(folge))
            if g.has_edge(folge[-1], start):
                geschlossen.append("".join(folge + [start]))
    return sorted(offen), sorted(geschlossen)


def min_hamilton_offen(g):
    werte = [laenge(g, p) for p in itertools.permutations(g.nodes()) if ist_weg(g, p)]
    return min(werte) if werte else -1


def min_hamilton_geschlossen(g, start):
    werte = [laenge(g, [start, *p, start]) for p in itertools.permutations([k for k in g.nodes() if k != start])
             if ist_weg(g, [start, *p, start])]
    return min(werte) if werte else -1


def kreise(g):
    return [c for c in nx.simple_cycles(g) if len(c) >= 3]


def kreis_laenge(g, c):
    return laenge(g, list(c) + [c[0]])


def zahl(x):
    return "-1" if x == -1 else repr(float(x))


def strings(liste):
    return "{" + ", ".join('"' + s + '"' for s in liste) + "}"


def main():
    for name, text, ziel in GRAPHEN:
        g = lesen(text)
        start = "A"
        offen, geschlossen = hamilton(g, start)
        wege = sorted("".join(p) for p in nx.all_simple_paths(g, start, ziel))
        try:
            kurz = nx.dijkstra_path_length(g, start, ziel)
        except nx.NetworkXNoPath:
            kurz = -1
        alle = kreise(g)
        n3 = {frozenset(c) for c in alle if len(c) == 3}
        n4 = {frozenset(c) for c in alle if len(c) == 4}
        min3 = min((kreis_laenge(g, c) for c in alle if len(c) == 3), default=-1)
        min4 = min((kreis_laenge(g, c) for c in alle if len(c) == 4), default=-1)
        minkreis = min((kreis_laenge(g, c) for c in alle), default=-1)
        wald = nx.minimum_spanning_tree(g).size(weight="weight")
        teil = g.subgraph(nx.node_connected_component(g, start))
        prim = nx.minimum_spanning_tree(teil).size(weight="weight")
        abstaende = nx.single_source_dijkstra_path_length(g, start)
        dijkstra = ", ".join(f'{{"{k}", {zahl(abstaende.get(k, -1))}}}' for k in sorted(g.nodes()) if k != start)
        print(f'    {{"{name}", "{text}", "{ziel}",')
        print(f"     {strings(euler_wege(g, start))},")
        print(f"     {strings(offen)},")
        print(f"     {strings(geschlossen)},")
        print(f"     {strings(wege)},")
        print(f"     {zahl(min_hamilton_offen(g))}, {zahl(min_hamilton_geschlossen(g, start))}, {zahl(kurz)},")
        print(f"     {len(n3)}, {len(n4)}, {zahl(min3)}, {zahl(min4)}, {zahl(minkreis)},")
        print(f"     {zahl(wald)}, {zahl(prim)}, {{{dijkstra}}}}},")


if __name__ == "__main__":
    main()
