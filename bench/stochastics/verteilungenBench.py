#!/usr/bin/env python3
"""The distribution benchmark side by side with SciPy.

Runs the Google Benchmark executable verteilungenBench (every BM_ kind of
call over its table) and SciPy's scipy.stats on the same table, compares
the values (relative 1e-10, bounds exactly) and prints the time per call
of both and their ratio. Each side is measured in several rounds and its
median taken.

    /usr/bin/python3 bench/stochastics/verteilungenBench.py [path/to/verteilungenBench]

SciPy comes from the Debian package python3-scipy (scripts/common.sh
installs it); it is used by this benchmark only.
"""

import json
import os
import statistics
import subprocess
import sys
import time

import scipy
import math

from scipy.stats import binom, cauchy, chi2, expon, hypergeom, logistic, norm, poisson, t

HIER = os.path.dirname(os.path.abspath(__file__))
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "stochastics", "verteilungenBench")

# The tables of verteilungenBench.cpp, in the same order.
BINOMIAL = [(10, 0, 5, 0.3), (100, 40, 60, 0.5), (1000, 280, 320, 0.3), (20000, 5900, 6100, 0.3),
            (100000, 49000, 51000, 0.5), (100000, 0, 29500, 0.3), (100000, 30500, 100000, 0.3),
            (100000, 0, 2, 1e-6), (100000, 20000, 20500, 0.2)]
BINOMIAL_GRENZE = [(20, 0.5, 0.05), (100, 0.3, 0.025), (1000, 0.5, 0.01), (20000, 0.3, 0.05),
                   (100000, 0.5, 0.025), (100000, 0.2, 0.001), (100000, 0.01, 0.1)]
HYPER = [(49, 6, 6, 0, 2), (100, 30, 20, 4, 8), (1000, 300, 200, 50, 70), (20000, 5000, 2000, 480, 520),
         (20000, 10000, 10000, 4900, 5100), (20000, 3000, 8000, 0, 1150)]
HYPER_INVERS = [(49, 6, 6, 0.5), (1000, 300, 200, 0.05), (20000, 5000, 2000, 0.5), (20000, 10000, 10000, 0.975)]
POISSON = [(1, 0, 2), (4, 3, 3), (50, 40, 60), (1000, 950, 1050), (1000, 0, 900), (1000, 1050, 10000)]
POISSON_INVERS = [(1, 0.5), (4, 0.9), (50, 0.05), (1000, 0.975)]
NORMAL = [(0, 1, -1, 1), (0, 1, -1.96, 1.96), (100, 15, 130, 160), (0, 1, -9, -8), (50, 5, 40.5, 60.5)]
QUANTIL = [(0, 1, 0.975), (0, 1, 0.025), (10, 3, 0.3), (0, 1, 1e-10), (100, 15, 0.999)]
T_WERTE = [(-3.5, 1), (0.3, 2), (2.2621571627982, 9), (1.5, 30), (-0.7, 1000), (12, 3)]
T_QUANTILE = [(0.975, 9), (0.001, 1), (0.3, 4), (0.95, 15), (0.999999, 2), (0.6, 1000)]
CHI_WERTE = [(0.000982, 1), (3.5, 2), (40, 30), (150, 100), (0.2, 5)]
CHI_QUANTILE = [(0.95, 1), (0.01, 1), (0.5, 7), (0.9, 55), (0.999, 100), (0.05, 90)]
LOGISTISCH_WERTE = [(1.3, 0.5, 2), (-4, 0, 1), (40, 0.5, 2)]
LOGISTISCH_QUANTILE = [(0.2, 0.5, 2), (0.999, 0, 1), (0.5, 3, 4)]
CAUCHY_WERTE = [(-40, 1, 2), (0.5, 0, 1), (7, 1, 2)]
CAUCHY_QUANTILE = [(0.001, 1, 2), (0.6, 0, 1), (0.99, -3, 0.5)]
EXPONENTIAL_WERTE = [(0.5, 2, 0), (30, 2, 0), (1e-5, 1, 0)]
EXPONENTIAL_QUANTILE = [(0.9, 2, 0), (1e-8, 1, 0), (0.5, 3, 0)]


def logistisch_skala(s):
    """The scale of the logistic distribution with standard deviation s."""
    return s * math.sqrt(3) / math.pi


def bereich(vert, k1, k2, ende):
    """P(k1 <= X <= k2) by SciPy, each tail from its own side."""
    if k2 >= ende:
        return vert.sf(k1 - 1)
    if k1 <= 0:
        return vert.cdf(k2)
    return vert.cdf(k2) - vert.cdf(k1 - 1)


def binomial_bereich(n, k1, k2, p):
    if k2 >= n:
        return binom.sf(k1 - 1, n, p)
    if k1 <= 0:
        return binom.cdf(k2, n, p)
    return binom.cdf(k2, n, p) - binom.cdf(k1 - 1, n, p)


def binomial_grenzen(n, p, niveau):
    links = int(binom.ppf(niveau, n, p))
    if binom.cdf(links, n, p) > niveau * (1 + 1e-12):
        links -= 1
    rechts = int(binom.isf(niveau, n, p)) + 1
    return links, rechts


def hyper_bereich(m, s, n, k1, k2):
    if k2 >= min(n, s):
        return hypergeom.sf(k1 - 1, m, s, n)
    if k1 <= 0:
        return hypergeom.cdf(k2, m, s, n)
    return hypergeom.cdf(k2, m, s, n) - hypergeom.cdf(k1 - 1, m, s, n)


def hyper_invers(m, s, n, w):
    k = int(hypergeom.ppf(w, m, s, n))
    if hypergeom.cdf(k, m, s, n) > w * (1 + 1e-12):
        k -= 1
    return max(k, 0)


def poisson_bereich(mue, k1, k2):
    if k1 <= 0:
        return poisson.cdf(k2, mue)
    if k1 > mue:
        return poisson.sf(k1 - 1, mue) - poisson.sf(k2, mue)
    return poisson.cdf(k2, mue) - poisson.cdf(k1 - 1, mue)


def normal_flaeche(e, s, von, bis):
    if von >= e:
        return norm.sf(von, e, s) - norm.sf(bis, e, s)
    return norm.cdf(bis, e, s) - norm.cdf(von, e, s)


ARTEN = [
    ("binomialBereich", BINOMIAL, lambda f: binomial_bereich(*f)),
    ("binomialGrenzen", BINOMIAL_GRENZE, lambda f: binomial_grenzen(*f)),
    ("hyperBereich", HYPER, lambda f: hyper_bereich(*f)),
    ("hyperInvers", HYPER_INVERS, lambda f: hyper_invers(*f)),
    ("poissonBereich", POISSON, lambda f: poisson_bereich(*f)),
    ("poissonInvers", POISSON_INVERS, lambda f: int(poisson.ppf(f[1], f[0]))),
    ("normalFlaeche", NORMAL, lambda f: normal_flaeche(*f)),
    ("normalQuantil", QUANTIL, lambda f: norm.ppf(f[2], f[0], f[1])),
    ("tVerteilung", T_WERTE, lambda f: t.cdf(f[0], f[1])),
    ("tQuantil", T_QUANTILE, lambda f: t.ppf(f[0], f[1])),
    ("chiVerteilung", CHI_WERTE, lambda f: chi2.cdf(f[0], f[1])),
    ("chiQuantil", CHI_QUANTILE, lambda f: chi2.ppf(f[0], f[1])),
    ("logistischVerteilung", LOGISTISCH_WERTE, lambda f: logistic.cdf(f[0], f[1], logistisch_skala(f[2]))),
    ("logistischQuantil", LOGISTISCH_QUANTILE, lambda f: logistic.ppf(f[0], f[1], logistisch_skala(f[2]))),
    ("cauchyVerteilung", CAUCHY_WERTE, lambda f: cauchy.cdf(f[0], f[1], f[2])),
    ("cauchyQuantil", CAUCHY_QUANTILE, lambda f: cauchy.ppf(f[0], f[1], f[2])),
    ("exponentialVerteilung", EXPONENTIAL_WERTE, lambda f: expon.cdf(f[0], scale=f[1])),
    ("exponentialQuantil", EXPONENTIAL_QUANTILE, lambda f: expon.ppf(f[0], scale=f[1])),
]
# The bounds count two calls (left and right) per row.
AUFRUFE_JE_ZEILE = {"binomialGrenzen": 2}

RUNDEN = 5


def unsere_werte(programm):
    ausgabe = subprocess.run([programm, "--werte"], check=True, capture_output=True, text=True).stdout
    werte = {}
    for zeile in ausgabe.splitlines():
        art, *zahlen = zeile.split()
        werte.setdefault(art, []).append([float(z) for z in zahlen])
    return werte


def werte_pruefen(werte):
    fehler = 0
    for art, tabelle, rechnung in ARTEN:
        for zeile, unser in zip(tabelle, werte[art]):
            ihr = rechnung(zeile)
            ihr = list(ihr) if isinstance(ihr, tuple) else [float(ihr)]
            for a, b in zip(unser, ihr):
                if abs(a - b) > 1e-10 * abs(b) and not (abs(b) < 1e-300 and abs(a) < 1e-300):
                    print(f"  abweichend: {art} {zeile}: unser {a!r}, SciPy {b!r}")
                    fehler += 1
    return fehler


def scipy_zeit(tabelle, rechnung, aufrufe):
    runden = []
    for _ in range(RUNDEN):
        wiederholungen = 0
        anfang = time.perf_counter()
        while True:
            for zeile in tabelle:
                rechnung(zeile)
            wiederholungen += 1
            dauer = time.perf_counter() - anfang
            if dauer > 0.2:
                break
        runden.append(dauer / (wiederholungen * len(tabelle) * aufrufe))
    return statistics.median(runden)


def unsere_zeiten(programm):
    ausgabe = subprocess.run([programm, "--benchmark_format=json", f"--benchmark_repetitions={RUNDEN}",
                              "--benchmark_report_aggregates_only=true"],
                             check=True, capture_output=True, text=True).stdout
    zeiten = {}
    for b in json.loads(ausgabe)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            zeiten[b["run_name"].removeprefix("BM_").removeprefix("stetig/")] = b["proAufruf"]
    return zeiten


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    print(f"SciPy {scipy.__version__} (scipy.stats), Python {sys.version.split()[0]}")
    fehler = werte_pruefen(unsere_werte(programm))
    print("Werte: alle innerhalb 1e-10 relativ" if fehler == 0 else f"Werte: {fehler} abweichend")
    unser = unsere_zeiten(programm)
    print(f"{'Aufruf':<22}{'unser (µs)':>12}{'SciPy (µs)':>12}{'SciPy/unser':>13}")
    for art, tabelle, rechnung in ARTEN:
        ihr = scipy_zeit(tabelle, rechnung, AUFRUFE_JE_ZEILE.get(art, 1))
        print(f"{art:<22}{unser[art] * 1e6:>12.3f}{ihr * 1e6:>12.3f}{ihr / unser[art]:>13.1f}")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
