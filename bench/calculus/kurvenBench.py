#!/usr/bin/env python3
"""The curve-sketching benchmark side by side with SymPy.

Sketches the thirty school functions of kurven.txt (polynomials of degree
2 to 5, rational functions with gaps, e-functions, logarithms, angle
functions in an interval, a constant, saddle points) with ours (the Google
Benchmark executable kurvenBench, BM_kurvendiskussionEinzeln: each term
built and prepared for the task once, every iteration investigating a
fresh copy completely, worked lines included) and with SymPy doing the
same work on the function parsed once: the zeros of f, f' and f'' with
solveset over the reals (over the Interval where the line gives one),
each candidate of f' classified by the second derivative (by the next
non-zero derivative where f'' is 0), each candidate of f'' kept as an
inflection point where f''' is not 0 and f' is not 0. The two sides run
in several rounds that take them in turn; the figure per function and
side is the median of its rounds. SymPy's cache is cleared before each
timed sketch.

Before measuring, both sides' points are compared function by function
(zeros, maxima, minima, saddle and inflection points, each x and y within
1e-9 relative); a difference is reported and fails the run.

Target: ours at least 100 times faster per function.

    /usr/bin/python3 bench/calculus/kurvenBench.py [path/to/kurvenBench]

SymPy comes from the Debian package python3-sympy (scripts/common.sh
installs it), so the system's python3 is the one to run this with; it is
used by the benchmarks only.
"""

import os
import re
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

KURVEN = os.path.join(HIER, "kurven.txt")
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "calculus", "kurvenBench")
RUNDEN = 5
ZIEL_FAKTOR = 100
# Only the factor is a target here.
ZIEL_HOECHSTENS = float("inf")


def funktionen():
    return sympyVergleich.listenzeilen(KURVEN)


def sympy_text(term):
    """The program's notation in SymPy's."""
    t = term.replace(",", ".")
    t = re.sub(r"\be\^", "E^", t)
    return t.replace("^", "**").replace("ln(", "log(")


def sympy_funktion(zeile, x):
    """The function and its domain (the reals, or the Interval after "|")."""
    import sympy
    term, _, intervall = zeile.partition("|")
    f = sympy.sympify(sympy_text(term), locals={"x": x}, rational=True)
    domain = sympy.S.Reals
    if intervall:
        a, b = intervall.split(";")
        domain = sympy.Interval(sympy.sympify(sympy_text(a)), sympy.sympify(sympy_text(b)))
    return f, domain


def reell(wert):
    """The float of a SymPy value, or None where it is not a real number."""
    import sympy
    w = sympy.N(wert)
    if not w.is_real or w.has(sympy.zoo, sympy.oo, -sympy.oo, sympy.nan):
        return None
    return float(w)


def vorzeichen(ausdruck, x, stelle):
    w = reell(ausdruck.subs(x, stelle))
    if w is None or abs(w) < 1e-12:
        return 0
    return 1 if w > 0 else -1


def sympy_skizze(funktion, x):
    """SymPy's sketch: "KONSTANT", or the points as kind -> [(x, y)]."""
    import sympy
    f, domain = funktion
    punkte = {"N": [], "H": [], "T": [], "S": [], "W": []}

    def stellen(ausdruck):
        menge = sympy.solveset(ausdruck, x, domain)
        if menge == sympy.S.EmptySet:
            return []
        if not isinstance(menge, sympy.FiniteSet):
            raise ValueError(f"solveset gibt {menge}")
        return [s for s in menge if reell(s) is not None]

    # As ours: the zeros of f first, then the derivatives.
    for s in stellen(f):
        if reell(f.subs(x, s)) is not None:
            punkte["N"].append((float(sympy.N(s)), 0.0))
    f1 = sympy.diff(f, x)
    if f1 == 0:
        return "KONSTANT"
    f2 = sympy.diff(f1, x)
    f3 = sympy.diff(f2, x)
    for s in stellen(f1):
        y = reell(f.subs(x, s))
        if y is None:
            continue
        v = vorzeichen(f2, x, s)
        if v == 0:
            # the next derivative that is not 0 at s decides
            ableitung, ordnung = f3, 3
            while vorzeichen(ableitung, x, s) == 0 and ordnung < 8:
                ableitung, ordnung = sympy.diff(ableitung, x), ordnung + 1
            v = vorzeichen(ableitung, x, s)
            art = "S" if ordnung % 2 == 1 else ("T" if v > 0 else "H")
        else:
            art = "T" if v > 0 else "H"
        punkte[art].append((float(sympy.N(s)), y))
    for s in stellen(f2):
        y = reell(f.subs(x, s))
        if y is None or vorzeichen(f3, x, s) == 0 or vorzeichen(f1, x, s) == 0:
            continue
        punkte["W"].append((float(sympy.N(s)), y))
    return {k: sorted(v) for k, v in punkte.items()}


def unsere_skizzen(programm):
    skizzen = []
    for zeile in sympyVergleich.ausgabe(programm, "--punkte").splitlines():
        if zeile in ("KONSTANT", "FEHLER"):
            skizzen.append(zeile)
            continue
        punkte = {"N": [], "H": [], "T": [], "S": [], "W": []}
        for eintrag in zeile.split():
            art, xs, ys = eintrag.split(":")
            if art in punkte:
                punkte[art].append((float(xs), float(ys)))
        skizzen.append({k: sorted(v) for k, v in punkte.items()})
    return skizzen


def gleich(a, b):
    return abs(a - b) <= 1e-9 * max(1.0, abs(b))


def vergleichen(liste, unsere, x):
    abweichungen = []
    for text, ours in zip(liste, unsere):
        try:
            theirs = sympy_skizze(sympy_funktion(text, x), x)
        except ValueError as fehler:
            abweichungen.append(f"{text}: {fehler}")
            continue
        if isinstance(ours, str) or isinstance(theirs, str):
            if ours != theirs:
                abweichungen.append(f"{text}: Quadrivo {ours}, SymPy {theirs}")
            continue
        for art in theirs:
            a, b = ours[art], theirs[art]
            if len(a) != len(b) or any(not gleich(p[0], q[0]) or not gleich(p[1], q[1])
                                       for p, q in zip(a, b)):
                abweichungen.append(f"{text} ({art}): Quadrivo {a}, SymPy {b}")
    return abweichungen


def unsere_runde(programm):
    return sympyVergleich.einzelzeiten(programm, "BM_kurvendiskussionEinzeln")


def sympy_runde(funktionen_sympy, x, mindestdauer=0.2):
    return [sympyVergleich.sympy_zeit(lambda: sympy_skizze(f, x), mindestdauer, 3)[0]
            for f in funktionen_sympy]


def main():
    import sympy
    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    liste = funktionen()
    x = sympy.Symbol("x", real=True)

    abweichungen = vergleichen(liste, unsere_skizzen(programm), x)
    for a in abweichungen:
        print("Abweichung:", a)

    funktionen_sympy = [sympy_funktion(t, x) for t in liste]
    unsere, ihre = sympyVergleich.im_wechsel(
        RUNDEN, lambda: unsere_runde(programm), lambda: sympy_runde(funktionen_sympy, x))
    unsere = sympyVergleich.je_fall(unsere)
    ihre = sympyVergleich.je_fall(ihre)

    print(f"SymPy {sympy.__version__} solveset (Reals/Interval) und Ableitungen gegen Quadrivo "
          f"kurvendiskussion, {len(liste)} Funktionen, Median aus {RUNDEN} Runden im Wechsel")
    verfehlt = sympyVergleich.zielbericht(liste, unsere, ihre, 34, "Funktion",
                                          "langsamste Funktion", ZIEL_FAKTOR, ZIEL_HOECHSTENS)
    print(f"Ziele verfehlt: {verfehlt}, Abweichungen: {len(abweichungen)}")
    return 1 if abweichungen or verfehlt else 0


if __name__ == "__main__":
    sys.exit(main())
