#!/usr/bin/env python3
"""The antiderivative benchmark side by side with SymPy.

Integrates the eighty school integrands of integrale.txt with ours (the
Google Benchmark executable integralBench, BM_integrateEinzeln) and with
SymPy's integrate, in several rounds that take the two sides in turn, and
takes the median per integrand and side. SymPy's cache is cleared before
each timed integrate. Before measuring, both sides' antiderivatives are
compared integrand by integrand: they may differ by a constant only (one
constant per interval between poles), so the derivative of their
difference must vanish at the points where the integrand is real (at
least two of them), within 1e-9 relative to the integrand; a difference
is reported and fails the run.

Targets: ours at least 100 times faster per integrand, and no integrand
slower than 10 ms.

    /usr/bin/python3 bench/symbolic/integralBench.py [path/to/integralBench]

SymPy comes from the Debian package python3-sympy (scripts/common.sh
installs it), so the system's python3 is the one to run this with; it is
used by this benchmark only.
"""

import os
import re
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

INTEGRALE = os.path.join(HIER, "integrale.txt")
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "symbolic", "integralBench")
RUNDEN = 5
ZIEL_FAKTOR = 100
ZIEL_HOECHSTENS = 10e-3
STELLEN = (0.15, 0.3, 0.5, 0.7, 1.3, 2.1, 2.6, 3.4)


def integranden():
    return sympyVergleich.listenzeilen(INTEGRALE)


def sympy_text(term):
    """The program's notation in SymPy's."""
    t = term.replace(",", ".")
    t = t.replace("^", "**")
    for alt, neu in (("arcsin", "asin"), ("arccos", "acos"), ("arctan", "atan"),
                     ("arsinh", "asinh"), ("arcosh", "acosh"), ("ln", "log"),
                     ("abs", "Abs"), ("sign", "sign")):
        t = re.sub(r"\b" + alt + r"\(", neu + "(", t)
    return t


def sympy_ausdruck(term, x):
    import sympy
    return sympy.sympify(sympy_text(term), locals={"x": x, "e": sympy.E})


def unsere_stammfunktionen(programm):
    ausgabe = sympyVergleich.ausgabe(programm, "--stammfunktionen")
    return [None if z.startswith("FEHLER") else z for z in ausgabe.splitlines()]


def reelle_stellen(integrand, x):
    """The sample points where the integrand has a finite real value."""
    import mpmath
    f = sympy_lambda(integrand, x)
    stellen = []
    for s in STELLEN:
        try:
            w = mpmath.mpmathify(f(s))
        except (ZeroDivisionError, ValueError):
            continue
        if mpmath.isfinite(w) and abs(mpmath.im(w)) <= 1e-12 * max(1, abs(w)):
            stellen.append(s)
    return stellen


def sympy_lambda(ausdruck, x):
    import sympy
    return sympy.lambdify(x, ausdruck, "mpmath")


def vergleichen(liste, unsere, x):
    import sympy
    abweichungen = []
    for text, ours in zip(liste, unsere):
        if ours is None:
            abweichungen.append(f"{text}: Quadrivo findet keine Stammfunktion")
            continue
        integrand = sympy_ausdruck(text, x)
        theirs = sympy.integrate(integrand, x)
        stellen = reelle_stellen(integrand, x)
        f = sympy_lambda(integrand, x)
        ableitung = sympy_lambda(sympy.diff(sympy_ausdruck(ours, x) - theirs, x), x)
        fehler = [abs(complex(ableitung(s))) / max(1.0, abs(complex(f(s)))) for s in stellen]
        if len(fehler) < 2 or max(fehler) > 1e-9:
            abweichungen.append(f"{text}: Quadrivo {ours}, SymPy {theirs}")
    return abweichungen


def unsere_runde(programm):
    return sympyVergleich.einzelzeiten(programm, "BM_integrateEinzeln")


def sympy_runde(ausdruecke, x, mindestdauer=0.2):
    import sympy
    return [sympyVergleich.sympy_zeit(lambda: sympy.integrate(a, x), mindestdauer, 2)[0]
            for a in ausdruecke]


def main():
    import sympy
    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    liste = integranden()
    x = sympy.Symbol("x", positive=True)

    abweichungen = vergleichen(liste, unsere_stammfunktionen(programm), x)
    for a in abweichungen:
        print("Abweichung:", a)

    ausdruecke = [sympy_ausdruck(t, x) for t in liste]
    unsere, ihre = sympyVergleich.im_wechsel(
        RUNDEN, lambda: unsere_runde(programm), lambda: sympy_runde(ausdruecke, x))
    unsere = sympyVergleich.je_fall(unsere)
    ihre = sympyVergleich.je_fall(ihre)

    print(f"SymPy {sympy.__version__} integrate gegen Quadrivo integrate, "
          f"{len(liste)} Integranden, Median aus {RUNDEN} Runden im Wechsel")
    verfehlt = sympyVergleich.zielbericht(liste, unsere, ihre, 24, "Integrand",
                                          "langsamster Integrand", ZIEL_FAKTOR, ZIEL_HOECHSTENS)
    print(f"Ziele verfehlt: {verfehlt}, Abweichungen: {len(abweichungen)}")
    return 1 if abweichungen or verfehlt else 0


if __name__ == "__main__":
    sys.exit(main())
