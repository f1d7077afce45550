#!/usr/bin/env python3
"""The random experiment side by side with NumPy.

Runs zufallBench (100000 throws of each fixed device with counts,
checkpoints and memo line, as calcZufall runs them) and NumPy drawing and
counting 100000 throws of the same devices (Generator.integers, or
Generator.random with searchsorted over the cumulated probabilities, then
bincount). The sides alternate round by round; each
side's median per device is taken. The results are checked: every count of
ours sums to 100000 throws and lies within 5 sigma of the device's
probability, as NumPy's do, and the memo line holds every throw.

    /usr/bin/python3 bench/stochastics/zufallBench.py [path/to/zufallBench]

NumPy comes from the Debian package python3-numpy (installed with
python3-scipy); it is used by the benchmarks only.
"""

import json
import math
import os
import statistics
import subprocess
import sys
import time

import numpy as np

HIER = os.path.dirname(os.path.abspath(__file__))
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "stochastics", "zufallBench")

WUERFE = 100000
RUNDEN = 7
# The devices of zufallBench.cpp, in the same order: name, probabilities of
# the outcomes 1, 2, ... (None: equally likely), length of an outcome's text.
GERAETE = [("Münze", [0.5, 0.5], 1), ("Heftzwecke", [0.63, 0.37], 1), ("Tetraeder", None, 1),
           ("Hexaeder", None, 1), ("Oktaeder", None, 1), ("Ziffern", None, 1),
           ("Quader", [0.25, 0.15, 0.10, 0.10, 0.15, 0.25], 1)]
ANZAHL = [2, 2, 4, 6, 8, 10, 6]


def numpy_zaehlen(rng, i):
    _, p, _ = GERAETE[i]
    k = ANZAHL[i]
    # Unequal probabilities: the outcome whose cumulated probability first
    # exceeds a uniform number (Generator.choice with p is far slower).
    wuerfe = (rng.integers(0, k, WUERFE) if p is None
              else np.minimum(np.searchsorted(np.cumsum(p), rng.random(WUERFE), side="right"), k - 1))
    return np.bincount(wuerfe, minlength=k)


def pruefen(name, zaehler, k, p):
    wahr = p if p is not None else [1.0 / k] * k
    if sum(zaehler) != WUERFE or len(zaehler) != k:
        return f"{name}: {len(zaehler)} Zahlen, Summe {sum(zaehler)}"
    for c, q in zip(zaehler, wahr):
        if abs(c / WUERFE - q) > 5 * math.sqrt(q * (1 - q) / WUERFE):
            return f"{name}: {c} von {WUERFE} bei p = {q}"
    return None


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    print(f"NumPy {np.__version__} (Generator PCG64: integers or random with searchsorted, bincount), Python {sys.version.split()[0]}")
    rng = np.random.default_rng(71)
    fehler = []
    zeilen = subprocess.run([programm, "--werte"], check=True, capture_output=True, text=True).stdout.splitlines()
    for i, zeile in enumerate(zeilen):
        name, p, laenge = GERAETE[i]
        zaehler, memo = zeile.split("|")
        unser = [int(x) for x in zaehler.split()]
        for wer, z in (("unser", unser), ("NumPy", list(numpy_zaehlen(rng, i)))):
            f = pruefen(f"{wer} {name}", z, ANZAHL[i], p)
            if f:
                fehler.append(f)
        if int(memo) != WUERFE * (laenge + 2):
            fehler.append(f"unser {name}: Memozeile {memo.strip()} Zeichen")
    print("Werte: alle Zählungen vollständig und innerhalb 5 Sigma" if not fehler else "Werte: " + "; ".join(fehler))

    unsere = [[] for _ in GERAETE]
    ihre = [[] for _ in GERAETE]
    for _ in range(RUNDEN):
        ausgabe = subprocess.run([programm, "--benchmark_format=json", "--benchmark_min_time=0.2"],
                                 check=True, capture_output=True, text=True).stdout
        for b in json.loads(ausgabe)["benchmarks"]:
            i = int(b["name"].split("/")[1])
            unsere[i].append(b["real_time"] / 1e3)
        for i in range(len(GERAETE)):
            wiederholungen = 0
            anfang = time.perf_counter()
            while time.perf_counter() - anfang < 0.2:
                numpy_zaehlen(rng, i)
                wiederholungen += 1
            ihre[i].append((time.perf_counter() - anfang) / wiederholungen)
    schlechteste = 0
    for i, (name, _, _) in enumerate(GERAETE):
        a = statistics.median(unsere[i])
        b = statistics.median(ihre[i])
        schlechteste = max(schlechteste, a / b)
        print(f"{name:11} unser {a * 1e3:6.2f} ms, NumPy {b * 1e3:6.2f} ms, unser/NumPy {a / b:5.2f}")
    print(f"höchstes Verhältnis {schlechteste:.2f} (Ziel <= 5)")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
