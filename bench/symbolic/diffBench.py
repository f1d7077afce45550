#!/usr/bin/env python3
"""The derivative benchmark side by side with SymPy.

Runs the Google Benchmark executable diffBench (BM_deriveAlle) and SymPy's
diff on the same fifty school terms (ableitungsterme.txt), alternating the
sides round by round, and prints the time per term of each and the ratios.
SymPy is timed twice: with a cold cache (cleared before each diff, so that
every call differentiates afresh as ours does) and with a warm one (the
same terms differentiated before, as in a session that repeats its work).
Each side's figure is the median of its rounds, so that a round slowed down
by other work on the machine does not decide it. Every derivative of ours
is checked against SymPy's by value at sample points.

    /usr/bin/python3 bench/symbolic/diffBench.py [path/to/diffBench]

SymPy comes from the Debian package python3-sympy (scripts/common.sh
installs it), so the system's python3 is the one to run this with; it is
used by this benchmark only.
"""

import os
import re
import statistics
import sys
import time

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

TERME = os.path.join(HIER, "ableitungsterme.txt")
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "symbolic", "diffBench")


def terme():
    return sympyVergleich.listenzeilen(TERME)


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
# sample points where every term and its derivative is defined
PUNKTE = ["3/10", "7/10", "6/5"]


def sympy_ausdruecke(liste):
    import sympy

    x = sympy.Symbol("x")
    return x, [sympy.sympify(sympy_text(t), locals={"x": x}) for t in liste]


def sympy_runde(x, ausdruecke, kalt, mindestdauer=0.3):
    """The time per term of one round; kalt: the cache cleared before each
    diff, else warmed by one pass before the timed ones."""
    import sympy
    from sympy.core.cache import clear_cache

    clear_cache()
    if not kalt:
        for a in ausdruecke:
            sympy.diff(a, x)
    gesamt = 0.0
    anzahl = 0
    while gesamt < mindestdauer:
        for a in ausdruecke:
            if kalt:
                clear_cache()
            start = time.perf_counter()
            sympy.diff(a, x)
            gesamt += time.perf_counter() - start
            anzahl += 1
    return gesamt / anzahl


def unsere_runde(programm):
    laeufe = sympyVergleich.benchmarks(programm, "--benchmark_filter=BM_deriveAlle$")
    zeiten = [b["proTerm"] for b in laeufe
              if b["name"] == "BM_deriveAlle" and b.get("run_type") == "iteration"]
    if not zeiten:
        raise RuntimeError("BM_deriveAlle fehlt in der Ausgabe")
    return zeiten[0]


def abweichende_ableitungen(programm, liste):
    """The terms whose derivative of ours differs in value from SymPy's
    (both read with a real x, so that SymPy's derivative of abs is sign)."""
    import sympy

    x = sympy.Symbol("x", real=True)
    ausdruecke = [sympy.sympify(sympy_text(t), locals={"x": x}) for t in liste]
    ausgabe = sympyVergleich.ausgabe(programm, "--ergebnisse")
    unsere = dict(zeile.split("\t", 1) for zeile in ausgabe.splitlines() if "\t" in zeile)
    falsch = []
    for term, a in zip(liste, ausdruecke):
        text = unsere.get(term, "")
        try:
            unsere_ableitung = sympy.sympify(sympy_text(text).replace("e**", "E**"),
                                             locals={"x": x, "e": sympy.E, "pi": sympy.pi,
                                                     "sign": sympy.sign})
        except (sympy.SympifyError, SyntaxError, TypeError):
            falsch.append(term)
            continue
        soll = sympy.diff(a, x)
        for p in PUNKTE:
            w1 = complex(sympy.N(soll.subs(x, sympy.Rational(p)), 30))
            w2 = complex(sympy.N(unsere_ableitung.subs(x, sympy.Rational(p)), 30))
            if abs(w1 - w2) > 1e-9 * max(1.0, abs(w1)):
                falsch.append(term)
                break
    return falsch


def main():
    import sympy

    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    liste = terme()
    x, ausdruecke = sympy_ausdruecke(liste)
    unsere, kalt, warm = sympyVergleich.im_wechsel(
        RUNDEN, lambda: unsere_runde(programm), lambda: sympy_runde(x, ausdruecke, kalt=True),
        lambda: sympy_runde(x, ausdruecke, kalt=False))
    u = statistics.median(unsere)
    k = statistics.median(kalt)
    w = statistics.median(warm)
    falsch = abweichende_ableitungen(programm, liste)
    print(f"Terme:          {len(liste)}   (Median aus {RUNDEN} Runden je Seite, abwechselnd)")
    print(f"Quadrivo derive:               {u * 1e6:10.1f} us pro Term")
    print(f"SymPy {sympy.__version__} diff, kalter Cache: {k * 1e6:10.1f} us pro Term, "
          f"Verhältnis {k / u:.1f}")
    print(f"SymPy {sympy.__version__} diff, warmer Cache: {w * 1e6:10.1f} us pro Term, "
          f"Verhältnis {w / u:.1f}")
    print(f"Ableitungen mit anderem Wert als SymPys: {len(falsch)} {falsch}")
    return 1 if falsch else 0


if __name__ == "__main__":
    sys.exit(main())
