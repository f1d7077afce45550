#!/usr/bin/env python3
"""The cloverleaf's redraw beside scipy.special.fresnel.

Runs the Google Benchmark executable kleeblattBench: the eight clothoid
branches of the cloverleaf's loops (a = 140) redrawn in the view the
cloverleaf chooses and 1000-fold zoomed in. Beside it, scipy.special.fresnel
computes the same branch points: the parameters t of the steps that the
program prints with --parameter, up to the end of a loop (where the tangent
first comes within 0,1 of the slope -1), eight times. Prints the medians and
the ratios (targets: ours at most 100 times fresnel's time; the zoomed
redraw at most twice the redraw in the cloverleaf's view).

    /usr/bin/python3 bench/plotter/kleeblattBench.py [path/to/kleeblattBench]

SciPy comes from the Debian package python3-scipy, so the system's python3
is the one to run this with.
"""

import math
import os
import statistics
import sys
import time

import numpy as np
import scipy
from scipy import special

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

RUNDEN = 5
ZWEIGE = 8
# The loop ends where the tangent's slope first reaches -1,1.
T_ENDE = math.sqrt(2 * (math.pi - math.atan(1.1)) / math.pi)


def zeit(aufruf, mindestdauer=0.05):
    gesamt = 0.0
    anzahl = 0
    while gesamt < mindestdauer:
        beginn = time.perf_counter()
        aufruf()
        gesamt += time.perf_counter() - beginn
        anzahl += 1
    return gesamt / anzahl


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else "build/bench/plotter/kleeblattBench"
    ansichten = [np.array([float(t) for t in z.split()]) for z in sympyVergleich.ausgabe(programm, "--parameter").splitlines()]
    punkte = [ts[ts <= T_ENDE + (ts[1] - ts[0])] for ts in ansichten]

    def fresnel_runde(ts):
        def einmal():
            for _ in range(ZWEIGE):
                s, c = special.fresnel(ts)
                np.multiply(280.0, c)
                np.multiply(280.0, s)
        return zeit(einmal)

    def unsere_runde():
        return [sympyVergleich.sekunden(e) for e in sympyVergleich.benchmarks(
            programm, "--benchmark_filter=BM_kleeblattSchleifen/", "--benchmark_repetitions=1")]

    def fresnel_alle():
        return [fresnel_runde(ts) for ts in punkte]

    ergebnisse = sympyVergleich.im_wechsel(RUNDEN, unsere_runde, fresnel_alle)
    medianen = [[statistics.median(r[i] for r in seite) for i in range(2)] for seite in ergebnisse]
    print(f"SciPy {scipy.__version__}, NumPy {np.__version__}")
    print(f"{'Ansicht':<14} {'Punkte':>7} {'Quadrivo µs':>12} {'fresnel µs':>11} {'Verhältnis':>11}")
    for i, name in enumerate(["Kleeblatt", "1000-fach"]):
        u, f = medianen[0][i], medianen[1][i]
        print(f"{name:<14} {ZWEIGE * len(punkte[i]):>7} {u * 1e6:>12.1f} {f * 1e6:>11.1f} {u / f:>11.1f}")
    zoom = medianen[0][1] / medianen[0][0]
    print(f"Gezoomt gegen ungezoomt: {zoom:.2f} (Ziel höchstens 2); "
          f"Verhältnis zu fresnel höchstens {max(medianen[0][i] / medianen[1][i] for i in range(2)):.1f} (Ziel höchstens 100)")
    return 0 if zoom <= 2 and all(medianen[0][i] <= 100 * medianen[1][i] for i in range(2)) else 1


if __name__ == "__main__":
    sys.exit(main())
