#!/usr/bin/env python3
"""The fifty school terms simplified side by side with SymPy's simplify.

Runs the Google Benchmark executable simplifyBench (BM_simplifyTerm, each
term alone, no switches) and SymPy's simplify on the same terms, alternating
the two sides round by round, and prints per term the median time of both,
their ratio, and whether each result (ours / SymPy's) keeps the value of the term at sample
points (an equation: its two sides' difference up to a constant factor).
Then the median and the largest ratio over the terms. SymPy's cache is
cleared before each timed simplify, so that every call works afresh as ours
does.

    /usr/bin/python3 bench/core/simplifyBench.py [path/to/simplifyBench]

SymPy comes from the Debian package python3-sympy (scripts/common.sh
installs it), so the system's python3 is the one to run this with.
"""

import os
import re
import statistics
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "core", "simplifyBench")
RUNDEN = 3
# every variable of the school terms, at a point where every function of
# them is defined (arcsin and arccos need |x| <= 1)
PUNKTE = [
    {"x": "3/10", "y": "7/5", "a": "2", "b": "-3/2", "c": "5/4"},
    {"x": "7/10", "y": "1/3", "a": "-1/2", "b": "5", "c": "-2"},
    {"x": "9/20", "y": "5/2", "a": "3/7", "b": "1/9", "c": "11/3"},
]


def sympy_ausdruck(sympy, text, auswerten=True):
    """The program's notation (decimal comma, ^, its function names) read by
    SymPy; an equation becomes the difference of its sides. Unevaluated
    (auswerten False), SymPy's reading does none of the simplification that
    simplify is timed for (x/x stays x/x)."""
    t = text.replace(",", ".").replace("^", "**")
    namen = {
        "e": sympy.E, "pi": sympy.pi, "ln": sympy.log, "sqrt": sympy.sqrt, "abs": sympy.Abs,
        "sign": sympy.sign, "sin": sympy.sin, "cos": sympy.cos, "tan": sympy.tan,
        "cot": sympy.cot, "arcsin": sympy.asin, "arccos": sympy.acos, "arctan": sympy.atan,
        "arccot": sympy.acot, "sinh": sympy.sinh, "cosh": sympy.cosh, "tanh": sympy.tanh,
        "coth": sympy.coth, "arsinh": sympy.asinh, "arcosh": sympy.acosh,
        "artanh": sympy.atanh, "arcoth": sympy.acoth,
    }
    for v in "abcdxyz":
        namen[v] = sympy.Symbol(v)
    seiten = t.split("=")
    ausdruecke = [sympy.parse_expr(s, local_dict=namen, evaluate=auswerten) for s in seiten]
    if len(ausdruecke) == 2:
        return sympy.Add(ausdruecke[0], sympy.Mul(-1, ausdruecke[1], evaluate=auswerten),
                         evaluate=auswerten), True
    return ausdruecke[0], False


def unsere_runde(programm):
    laeufe = sympyVergleich.benchmarks(programm, "--benchmark_filter=BM_simplifyTerm/",
                                       "--benchmark_min_time=0.02")
    zeiten = {}
    texte = {}
    for b in laeufe:
        nummer, _, text = b.get("label", "").partition("|")
        if b.get("error_occurred") or not nummer:
            continue
        zeiten[nummer] = b["real_time"] * 1e-6  # microseconds
        texte[nummer] = text
    return zeiten, texte


def sympy_runde(ausdruecke, mindestdauer=0.02):
    import sympy

    zeiten = {}
    ergebnisse = {}
    for nummer, a in ausdruecke.items():
        zeiten[nummer], ergebnisse[nummer] = sympyVergleich.sympy_zeit(
            lambda: sympy.simplify(a), mindestdauer)
    return zeiten, ergebnisse


def werte(sympy, a):
    ergebnis = []
    for punkt in PUNKTE:
        w = a.subs({sympy.Symbol(k): sympy.Rational(v) for k, v in punkt.items()})
        ergebnis.append(complex(sympy.N(w, 30)))
    return ergebnis


def gleicher_wert(sympy, original, ergebnis, gleichung):
    """The result has the value of the original at every sample point (an
    equation: a constant non-zero multiple of it)."""
    soll = werte(sympy, original)
    ist = werte(sympy, ergebnis)
    if gleichung:
        faktoren = [i / s for s, i in zip(soll, ist) if abs(s) > 1e-12]
        if not faktoren or abs(faktoren[0]) < 1e-12:
            return False
        return all(abs(f - faktoren[0]) <= 1e-9 * abs(faktoren[0]) for f in faktoren)
    return all(abs(s - i) <= 1e-9 * max(1.0, abs(s)) for s, i in zip(soll, ist))


def main():
    import sympy

    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    liste = sympyVergleich.faelle(programm)
    terme = dict(liste)
    ausdruecke = {}
    gleichungen = {}
    eingaben = {}
    for nummer, term in liste:
        ausdruecke[nummer], gleichungen[nummer] = sympy_ausdruck(sympy, term)
        eingaben[nummer] = sympy_ausdruck(sympy, term, auswerten=False)[0]
    unsere_runden, fremde_runden = sympyVergleich.im_wechsel(
        RUNDEN, lambda: unsere_runde(programm), lambda: sympy_runde(eingaben))
    unsere = {nummer: [z.get(nummer, float("nan")) for z, _ in unsere_runden]
              for nummer, _ in liste}
    fremde = {nummer: [z[nummer] for z, _ in fremde_runden] for nummer, _ in liste}
    texte = unsere_runden[-1][1]
    ergebnisse = fremde_runden[-1][1]
    print(f"SymPy {sympy.__version__} simplify gegen Quadrivo simplify (keine Schalter), "
          f"Median aus {RUNDEN} Runden, abwechselnd")
    print(f"{'Term':32} {'Quadrivo us':>12} {'SymPy us':>10} {'Faktor':>8}  Wert Q/S  Quadrivo")
    faktoren = []
    falsch = 0
    fremd_falsch = 0
    for nummer, _ in liste:
        u = statistics.median(unsere[nummer])
        s = statistics.median(fremde[nummer])
        unser_text = texte.get(nummer, "")
        try:
            unser_ok = bool(unser_text) and gleicher_wert(
                sympy, ausdruecke[nummer], sympy_ausdruck(sympy, unser_text)[0],
                gleichungen[nummer])
        except (sympy.SympifyError, SyntaxError, TypeError, ValueError, ZeroDivisionError):
            unser_ok = False
        fremd_ok = gleicher_wert(sympy, ausdruecke[nummer], ergebnisse[nummer],
                                 gleichungen[nummer])
        falsch += not unser_ok
        fremd_falsch += not fremd_ok
        faktoren.append(s / u)
        print(f"{terme[nummer]:32} {u * 1e6:12.1f} {s * 1e6:10.1f} {s / u:8.1f}  "
              f"{'ja' if unser_ok else 'NEIN'}/{'ja' if fremd_ok else 'NEIN'}    {unser_text}")
    print(f"SymPy / Quadrivo je Term: Median {statistics.median(faktoren):.1f}, "
          f"kleinster {min(faktoren):.1f}, größter {max(faktoren):.1f}")
    print(f"Quadrivo je Term: Median {statistics.median(statistics.median(v) for v in unsere.values()) * 1e6:.1f} us, "
          f"größter {max(statistics.median(v) for v in unsere.values()) * 1e6:.1f} us")
    print(f"SymPy je Term: Median {statistics.median(statistics.median(v) for v in fremde.values()) * 1e6:.1f} us, "
          f"größter {max(statistics.median(v) for v in fremde.values()) * 1e6:.1f} us")
    print(f"Ergebnisse mit falschem Wert: Quadrivo {falsch}, SymPy {fremd_falsch}")
    return 1 if falsch else 0


if __name__ == "__main__":
    sys.exit(main())
