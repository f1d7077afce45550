#!/usr/bin/env python3
"""The derivative benchmark side by side with SymPy.

Runs the Google Benchmark executable diffBench (BM_deriveAlle) and SymPy's
diff on the same fifty school terms (ableitungsterme.txt), and prints the
time per term of both and their ratio. SymPy's cache is cleared before each
timed diff, so that every call differentiates afresh as ours does. Each side
is measured in several rounds and its median taken, so that a round slowed
down by other work on the machine does not decide the figure.

    /usr/bin/python3 bench/symbolic/diffBench.py [path/to/diffBench]

SymPy comes from the Debian package python3-sympy (scripts/common.sh
installs it), so the system's python3 is the one to run this with; it is
used by this benchmark only.
"""

import json
import os
import re
import statistics
import subprocess
import sys
import time

HIER = os.path.dirname(os.path.abspath(__file__))
TERME = os.path.join(HIER, "ableitungsterme.txt")
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "symbolic", "diffBench")


def terme():
    with open(TERME, encoding="utf-8") as datei:
        return [z.strip() for z in datei if z.strip() and not z.startswith("#")]


def sympy_text(term):
    """The program's notation in SymPy's."""
    t = term.replace(",", ".")
    t = re.sub(r"\be\^\(", "exp(", t)
    t = re.sub(r"\be\^x\b", "exp(x)", t)
    t = t.replace("^", "**")
    for alt, neu in (("arcsin", "asin"), ("arccos", "acos"), ("arctan", "atan"),
                     ("ln", "log"), ("abs", "Abs")):
        t = re.sub(r"\b" + alt + r"\(", neu + "(", t)
    return t


RUNDEN = 5


def sympy_zeit_pro_term(liste, runden=RUNDEN, mindestdauer=1.0):
    import sympy
    from sympy.core.cache import clear_cache

    x = sympy.Symbol("x")
    ausdruecke = [sympy.sympify(sympy_text(t), locals={"x": x}) for t in liste]
    zeiten = []
    for _ in range(runden):
        gesamt = 0.0
        anzahl = 0
        while gesamt < mindestdauer:
            for a in ausdruecke:
                clear_cache()
                start = time.perf_counter()
                sympy.diff(a, x)
                gesamt += time.perf_counter() - start
                anzahl += 1
        zeiten.append(gesamt / anzahl)
    return statistics.median(zeiten), sympy.__version__


def unsere_zeit_pro_term(programm, runden=RUNDEN):
    ausgabe = subprocess.run(
        [programm, "--benchmark_filter=BM_deriveAlle$", "--benchmark_format=json",
         f"--benchmark_repetitions={runden}"],
        check=True, capture_output=True, text=True).stdout
    zeiten = [b["proTerm"] for b in json.loads(ausgabe)["benchmarks"]
              if b["name"] == "BM_deriveAlle" and b.get("run_type") == "iteration"]
    if not zeiten:
        raise RuntimeError("BM_deriveAlle fehlt in der Ausgabe")
    return statistics.median(zeiten)


def main():
    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    liste = terme()
    unsere = unsere_zeit_pro_term(programm)
    sympy_zeit, version = sympy_zeit_pro_term(liste)
    print(f"Terme:          {len(liste)}   (Median aus {RUNDEN} Runden je Seite)")
    print(f"Quadrivo derive: {unsere * 1e6:10.1f} us pro Term")
    print(f"SymPy {version} diff: {sympy_zeit * 1e6:10.1f} us pro Term")
    print(f"Verhältnis:     {sympy_zeit / unsere:10.1f}")


if __name__ == "__main__":
    main()
