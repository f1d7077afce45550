#!/usr/bin/env python3
"""Fisher's test side by side with SciPy.

Runs fisherBench (the test probability of each table and question) and
scipy.stats.hypergeom.cdf (left questions) or .sf (right questions) on the
same tables, compares the probabilities (relative 1e-10) and prints the
time per call of both and their ratio (medians of several rounds).

    /usr/bin/python3 bench/stochastics/fisherBench.py [path/to/fisherBench]
"""

import json
import os
import statistics
import subprocess
import sys
import time

import scipy
from scipy.stats import hypergeom

HIER = os.path.dirname(os.path.abspath(__file__))
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "stochastics", "fisherBench")

# The tables of fisherBench.cpp, in the same order: (a1, a2, b1, b2), fall.
TABELLEN = [((17, 31, 122, 109), 1), ((3, 9, 10, 2), 2), ((5000, 5000, 5000, 5000), 1),
            ((4990, 5010, 5100, 4900), 2), ((4990, 5010, 5100, 4900), 7), ((100, 9900, 300, 9700), 1),
            ((9000, 1000, 8800, 1200), 4), ((1, 19997, 1, 1), 2)]
RUNDEN = 5


def scipy_wert(tafel, fall):
    a1, a2, b1, b2 = tafel
    n_ges = a1 + a2 + b1 + b2
    x = [a1, a1, b1, b1, a2, a2, b2, b2][fall - 1]
    k = a1 + b1 if fall <= 4 else a2 + b2
    n = a1 + a2 if fall in (1, 2, 5, 6) else b1 + b2
    if fall % 2 == 1:
        return hypergeom.cdf(x, n_ges, k, n)
    return hypergeom.sf(x - 1, n_ges, k, n)


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    print(f"SciPy {scipy.__version__} (scipy.stats.hypergeom), Python {sys.version.split()[0]}")
    unser = [float(z) for z in subprocess.run([programm, "--werte"], check=True, capture_output=True,
                                              text=True).stdout.split()]
    fehler = 0
    for (tafel, fall), a in zip(TABELLEN, unser):
        b = scipy_wert(tafel, fall)
        if abs(a - b) > 1e-10 * abs(b):
            print(f"  abweichend: {tafel} Fall {fall}: unser {a!r}, SciPy {b!r}")
            fehler += 1
    print("Werte: alle innerhalb 1e-10 relativ" if fehler == 0 else f"Werte: {fehler} abweichend")
    ausgabe = subprocess.run([programm, "--benchmark_format=json", f"--benchmark_repetitions={RUNDEN}",
                              "--benchmark_report_aggregates_only=true"],
                             check=True, capture_output=True, text=True).stdout
    zeit = next(b["proAufruf"] for b in json.loads(ausgabe)["benchmarks"] if b.get("aggregate_name") == "median")
    runden = []
    for _ in range(RUNDEN):
        wiederholungen = 0
        anfang = time.perf_counter()
        while time.perf_counter() - anfang < 0.2:
            for tafel, fall in TABELLEN:
                scipy_wert(tafel, fall)
            wiederholungen += 1
        runden.append((time.perf_counter() - anfang) / (wiederholungen * len(TABELLEN)))
    ihr = statistics.median(runden)
    print(f"unser {zeit * 1e6:.1f} µs, SciPy {ihr * 1e6:.1f} µs je Aufruf, unser/SciPy {zeit / ihr:.2f}")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
