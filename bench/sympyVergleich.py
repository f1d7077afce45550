"""What the benchmarks that run ours side by side with SymPy share: reading
the case lists, running the Google Benchmark executable and reading its
JSON, timing one SymPy call with a cold cache, taking the two sides in turn
round by round, and the table of medians against the speed targets.

Each benchmark script keeps its own cases, its SymPy call and its check of
the results; it finds this module one folder up:

    sys.path.insert(0, os.path.join(HIER, ".."))
    import sympyVergleich
"""

import json
import statistics
import subprocess
import time


def listenzeilen(*pfade):
    """The lines of the case lists, in order, without blank and "#" lines."""
    zeilen = []
    for pfad in pfade:
        with open(pfad, encoding="utf-8") as datei:
            zeilen += [z.strip() for z in datei if z.strip() and not z.startswith("#")]
    return zeilen


def ausgabe(programm, *schalter):
    """What the benchmark executable prints when run with these switches."""
    return subprocess.run([programm, *schalter], check=True, capture_output=True,
                          text=True).stdout


def benchmarks(programm, *schalter):
    """The benchmark entries of one run of the executable, read from its JSON."""
    return json.loads(ausgabe(programm, "--benchmark_format=json", *schalter))["benchmarks"]


def faelle(programm):
    """The executable's own list of cases (--liste): name and term per line."""
    return [zeile.split("\t", 1) for zeile in ausgabe(programm, "--liste").splitlines()
            if "\t" in zeile]


def sekunden(b):
    """The real time of a benchmark entry in seconds."""
    return b["real_time"] * {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b["time_unit"]]


def einzelzeiten(programm, name):
    """The seconds per case of the benchmark family name/<number>, in the
    order of the numbers."""
    zeiten = {}
    for b in benchmarks(programm, f"--benchmark_filter={name}/"):
        zeiten[int(b["name"].split("/")[1])] = sekunden(b)
    return [zeiten[i] for i in sorted(zeiten)]


def sympy_zeit(aufruf, mindestdauer, mindestanzahl=1):
    """The mean time of aufruf() over at least mindestdauer seconds and
    mindestanzahl calls, SymPy's cache cleared before each; and the last
    call's result."""
    from sympy.core.cache import clear_cache
    gesamt = 0.0
    anzahl = 0
    ergebnis = None
    while gesamt < mindestdauer or anzahl < mindestanzahl:
        clear_cache()
        start = time.perf_counter()
        ergebnis = aufruf()
        gesamt += time.perf_counter() - start
        anzahl += 1
    return gesamt / anzahl, ergebnis


def im_wechsel(runden, *seiten):
    """Runs the rounds of every side in turn, runden times; the results of
    each side's rounds, per side."""
    ergebnisse = [[] for _ in seiten]
    for _ in range(runden):
        for liste, runde in zip(ergebnisse, seiten):
            liste.append(runde())
    return ergebnisse


def zielbericht(liste, unsere, ihre, breite, kopf, langsamste, ziel_faktor, ziel_hoechstens):
    """Prints the medians per case (unsere and ihre: the times of each
    round, per case), marks every case that misses a target, and returns the
    number of cases that miss."""
    print(f"{kopf:{breite}} {'Quadrivo':>12} {'SymPy':>12} {'Faktor':>9}")
    verfehlt = 0
    faktoren = []
    for text, u, s in zip(liste, unsere, ihre):
        mu = statistics.median(u)
        ms = statistics.median(s)
        faktor = ms / mu
        faktoren.append(faktor)
        merke = ""
        if faktor < ziel_faktor or mu > ziel_hoechstens:
            merke = "  <- Ziel verfehlt"
            verfehlt += 1
        print(f"{text:{breite}} {mu * 1e6:9.1f} us {ms * 1e6:9.1f} us {faktor:9.1f}{merke}")
    print(f"kleinster Faktor {min(faktoren):.1f}, Median {statistics.median(faktoren):.1f}, "
          f"{langsamste} {max(statistics.median(u) for u in unsere) * 1e3:.3f} ms")
    return verfehlt


def je_fall(runden):
    """The times of rounds (one list per round, one time per case) regrouped
    per case."""
    return [list(zeiten) for zeiten in zip(*runden)]
