#!/usr/bin/env python3
"""Simpson's rule of the analysis tab beside SciPy.

Runs the Google Benchmark executable numIntegralBench: per school integrand
of integranden.txt our Simpson sum with the least even number n of strips
that meets the exact value to relative 1e-10. Beside it, SciPy's
integrate.quad with epsrel=1e-10 and integrate.simpson on n+1 samples of
the same function (the sampling counted in). Checks every value against
SymPy's exact integral and prints the medians per integrand and their
ratios (target: ours at most quad's time for the ten together; the ratio
to simpson is recorded).

    /usr/bin/python3 bench/calculus/numIntegralBench.py [path/to/numIntegralBench]

SciPy (with NumPy) comes from the Debian package python3-scipy, so the
system's python3 is the one to run this with.
"""

import os
import statistics
import sys
import time

import numpy as np
import scipy
import sympy as sp
from scipy import integrate

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

RUNDEN = 5
TOLERANZ = 1e-10
X = sp.Symbol("x")


def sympy_term(text):
    return sp.sympify(text.replace("^", "**"), locals={"e": sp.E, "pi": sp.pi, "x": X})


def zeit(aufruf, mindestdauer=0.05):
    """The mean time of aufruf() over at least mindestdauer seconds."""
    gesamt = 0.0
    anzahl = 0
    while gesamt < mindestdauer:
        beginn = time.perf_counter()
        aufruf()
        gesamt += time.perf_counter() - beginn
        anzahl += 1
    return gesamt / anzahl


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else "build/bench/calculus/numIntegralBench"
    faelle = [z.split(";") for z in sympyVergleich.listenzeilen(os.path.join(HIER, "integranden.txt"))]
    unsere = [z.split("\t") for z in sympyVergleich.ausgabe(programm, "--streifen").splitlines()]
    fehler = 0
    aufgaben = []
    for (term, a, b, _), (term2, n, wert) in zip(faelle, unsere):
        f = sympy_term(term)
        a, b = sympy_term(a), sympy_term(b)
        exakt = float(sp.integrate(f, (X, a, b)))
        n = int(n)
        if abs(float(wert) - exakt) > TOLERANZ * abs(exakt):
            print(f"{term}: Quadrivo {wert} statt {exakt}")
            fehler += 1
        g = sp.lambdify(X, f, "numpy")
        a, b = float(a), float(b)
        q = integrate.quad(g, a, b, epsabs=0, epsrel=TOLERANZ)[0]
        if abs(q - exakt) > TOLERANZ * abs(exakt):
            print(f"{term}: quad {q} statt {exakt}")
        aufgaben.append((term, n, g, a, b))

    def quad_runde(g, a, b):
        return zeit(lambda: integrate.quad(g, a, b, epsabs=0, epsrel=TOLERANZ))

    def simpson_runde(g, a, b, n):
        def einmal():
            xs = np.linspace(a, b, n + 1)
            return integrate.simpson(g(xs) * np.ones_like(xs), x=xs)
        return zeit(einmal)

    def unsere_runde():
        return [sympyVergleich.sekunden(e) for e in sympyVergleich.benchmarks(
            programm, "--benchmark_filter=BM_simpson/", "--benchmark_repetitions=1")]

    def quad_alle():
        return [quad_runde(g, a, b) for _, _, g, a, b in aufgaben]

    def simpson_alle():
        return [simpson_runde(g, a, b, n) for _, n, g, a, b in aufgaben]

    ergebnisse = sympyVergleich.im_wechsel(RUNDEN, unsere_runde, quad_alle, simpson_alle)
    medianen = [[statistics.median(r[i] for r in seite) for i in range(len(aufgaben))] for seite in ergebnisse]
    print(f"SciPy {scipy.__version__}, NumPy {np.__version__}")
    print(f"{'Integrand':<12} {'n':>6} {'Quadrivo µs':>12} {'quad µs':>9} {'simpson µs':>11} {'/quad':>7} {'/simpson':>9}")
    for i, (term, n, *_rest) in enumerate(aufgaben):
        u, q, s = (medianen[0][i], medianen[1][i], medianen[2][i])
        print(f"{term:<12} {n:>6} {u * 1e6:>12.2f} {q * 1e6:>9.2f} {s * 1e6:>11.2f} {u / q:>7.2f} {u / s:>9.2f}")
    summen = [sum(m) for m in medianen]
    print(f"Alle zehn: Quadrivo {summen[0] * 1e6:.1f} µs, quad {summen[1] * 1e6:.1f} µs, simpson {summen[2] * 1e6:.1f} µs; "
          f"Verhältnis zu quad {summen[0] / summen[1]:.2f} (Ziel höchstens 1), zu simpson {summen[0] / summen[2]:.2f}")
    return 1 if fehler or summen[0] > summen[1] else 0

if __name__ == "__main__":
    sys.exit(main())
