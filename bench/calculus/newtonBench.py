#!/usr/bin/env python3
"""The Newton search of the numerical zeros beside SciPy.

Runs the Google Benchmark executable newtonBench (x^3-2x-5 on [-500; 500],
one start value every 0,01) and SciPy's vectorised optimize.newton from the
same 100 001 start values, alternating the sides round by round. Checks
that both find the same single root and prints the medians and the ratio
(target: ours at most 10 times SciPy's time).

    /usr/bin/python3 bench/calculus/newtonBench.py [path/to/newtonBench]

SciPy (with NumPy) comes from the Debian package python3-scipy
(scripts/common.sh installs it), so the system's python3 is the one to run
this with. SciPy iterates every start value until all have settled or 100
steps have passed; the start values that do not settle are left out of its
roots, as ours leaves them.
"""

import os
import statistics
import sys
import time
import warnings

import numpy as np
import scipy
from scipy import optimize

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

RUNDEN = 5
ZIEL = 10.0


def f(x):
    return x ** 3 - 2 * x - 5


def ableitung(x):
    return 3 * x ** 2 - 2


def scipy_runde(starts):
    beginn = time.perf_counter()
    wurzeln = optimize.newton(f, starts, fprime=ableitung, maxiter=100, tol=1e-8, full_output=True)
    return time.perf_counter() - beginn, wurzeln


def main():
    # Some start values do not settle within 100 steps; SciPy warns of it.
    warnings.simplefilter("ignore", RuntimeWarning)
    programm = sys.argv[1] if len(sys.argv) > 1 else "build/bench/calculus/newtonBench"
    unsere_wurzeln = [float(z.replace(",", ".")) for z in sympyVergleich.ausgabe(programm, "--nullstellen").split()]
    starts = -500 + 0.01 * np.arange(100001)
    zeit, (wurzeln, konvergiert, _) = scipy_runde(starts)
    ihre = np.unique(np.round(wurzeln[konvergiert], 8))
    print("Quadrivo:", unsere_wurzeln, " SciPy:", list(ihre))
    if len(unsere_wurzeln) != 1 or len(ihre) != 1 or abs(unsere_wurzeln[0] - ihre[0]) > 1e-8:
        print("Die Nullstellen stimmen nicht überein")
        return 1

    def unsere_runde():
        b = sympyVergleich.benchmarks(programm, "--benchmark_filter=BM_newtonNullstellen",
                                      "--benchmark_repetitions=1")
        return sympyVergleich.sekunden(b[0])

    unsere, ihre_zeiten = sympyVergleich.im_wechsel(RUNDEN, unsere_runde, lambda: scipy_runde(starts)[0])
    mu = statistics.median(unsere)
    ms = statistics.median(ihre_zeiten)
    verhaeltnis = mu / ms
    print(f"Quadrivo {mu * 1e3:.1f} ms, SciPy {scipy.__version__} {ms * 1e3:.1f} ms, Verhältnis {verhaeltnis:.2f} (Ziel höchstens {ZIEL:g})")
    return 0 if verhaeltnis <= ZIEL else 1


if __name__ == "__main__":
    sys.exit(main())
