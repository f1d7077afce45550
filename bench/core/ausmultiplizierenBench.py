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

import os
import random
import statistics
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "core",
                                 "ausmultiplizierenBench")
RUNDEN = 3


def sympy_text(term):
    return term.replace(",", ".").replace("^", "**")


def unsere_runde(programm):
    laeufe = sympyVergleich.benchmarks(programm, "--benchmark_min_time=0.05")
    zeiten = {}
    texte = {}
    for b in laeufe:
        name, _, text = b.get("label", "").partition("|")
        if b.get("error_occurred"):
            zeiten[name or b["name"]] = float("nan")
            continue
        zeiten[name] = b["real_time"] * 1e-6  # microseconds
        texte[name] = text
    return zeiten, texte


def sympy_runde(ausdruecke, mindestdauer=0.05):
    import sympy

    zeiten = {}
    ergebnisse = {}
    for name, a in ausdruecke.items():
        zeiten[name], ergebnisse[name] = sympyVergleich.sympy_zeit(
            lambda: sympy.expand(a), mindestdauer)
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
    liste = sympyVergleich.faelle(programm)
    ausdruecke = {name: sympy.sympify(sympy_text(term)) for name, term in liste}
    unsere_runden, fremde_runden = sympyVergleich.im_wechsel(
        RUNDEN, lambda: unsere_runde(programm), lambda: sympy_runde(ausdruecke))
    unsere = {name: [z.get(name, float("nan")) for z, _ in unsere_runden]
              for name, _ in liste}
    fremde = {name: [z[name] for z, _ in fremde_runden] for name, _ in liste}
    texte = unsere_runden[-1][1]
    ergebnisse = fremde_runden[-1][1]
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
