#!/usr/bin/env python3
"""Multiplying out at scale, side by side with SymPy's expand.

Runs the Google Benchmark executable ausmultiplizierenBench (every sweep
case) and SymPy's expand on the same terms, alternating the two sides round
by round, and prints per case the median time of both, their ratio, and
whether both results agree (compared by value at sample points). SymPy's
cache is cleared before each timed expand, so that every call works afresh
as ours does.

    /usr/bin/python3 bench/core/ausmultiplizierenBench.py [path/to/ausmultiplizierenBench]

SymPy comes from the Debian package python3-sympy (scripts/common.sh
installs it), so the system's python3 is the one to run this with.
"""

import json
import os
import random
import statistics
import subprocess
import sys
import time

HIER = os.path.dirname(os.path.abspath(__file__))
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "core",
                                 "ausmultiplizierenBench")
RUNDEN = 3


def sympy_text(term):
    return term.replace(",", ".").replace("^", "**")


def faelle(programm):
    ausgabe = subprocess.run([programm, "--liste"], check=True, capture_output=True,
                             text=True).stdout
    return [zeile.split("\t", 1) for zeile in ausgabe.splitlines() if "\t" in zeile]


def unsere_runde(programm):
    ausgabe = subprocess.run([programm, "--benchmark_format=json", "--benchmark_min_time=0.05"],
                             check=True, capture_output=True, text=True).stdout
    zeiten = {}
    texte = {}
    for b in json.loads(ausgabe)["benchmarks"]:
        name, _, text = b.get("label", "").partition("|")
        if b.get("error_occurred"):
            zeiten[name or b["name"]] = float("nan")
            continue
        zeiten[name] = b["real_time"] * 1e-6  # microseconds
        texte[name] = text
    return zeiten, texte


def sympy_runde(ausdruecke, mindestdauer=0.05):
    import sympy
    from sympy.core.cache import clear_cache

    zeiten = {}
    ergebnisse = {}
    for name, a in ausdruecke.items():
        gesamt = 0.0
        anzahl = 0
        while gesamt < mindestdauer:
            clear_cache()
            start = time.perf_counter()
            ergebnisse[name] = sympy.expand(a)
            gesamt += time.perf_counter() - start
            anzahl += 1
        zeiten[name] = gesamt / anzahl
    return zeiten, ergebnisse


def gleich(sympy, unser_text, ergebnis):
    if not unser_text:
        return False
    unser = sympy.sympify(sympy_text(unser_text))
    zeichen = sorted(ergebnis.free_symbols | unser.free_symbols, key=str)
    zufall = random.Random(1)
    for _ in range(3):
        werte = {s: sympy.Rational(zufall.randint(-9, 9), zufall.randint(1, 5)) for s in zeichen}
        a = ergebnis.subs(werte)
        b = unser.subs(werte)
        if abs(a - b) > 1e-9 * max(1, abs(a)):
            return False
    return True


def main():
    import sympy

    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    liste = faelle(programm)
    ausdruecke = {name: sympy.sympify(sympy_text(term)) for name, term in liste}
    unsere = {name: [] for name, _ in liste}
    fremde = {name: [] for name, _ in liste}
    texte = {}
    ergebnisse = {}
    for _ in range(RUNDEN):
        z, texte = unsere_runde(programm)
        for name in unsere:
            unsere[name].append(z.get(name, float("nan")))
        z, ergebnisse = sympy_runde(ausdruecke)
        for name in fremde:
            fremde[name].append(z[name])
    print(f"SymPy {sympy.__version__} expand gegen Quadrivo (Median aus {RUNDEN} Runden, "
          "abwechselnd)")
    print(f"{'Fall':12} {'Quadrivo ms':>12} {'SymPy ms':>10} {'Faktor':>8}  gleich")
    for name, _ in liste:
        u = statistics.median(unsere[name])
        s = statistics.median(fremde[name])
        ok = gleich(sympy, texte.get(name, ""), ergebnisse[name])
        print(f"{name:12} {u * 1e3:12.3f} {s * 1e3:10.3f} {s / u:8.1f}  {'ja' if ok else 'NEIN'}")


if __name__ == "__main__":
    main()
