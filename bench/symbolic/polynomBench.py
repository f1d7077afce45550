#!/usr/bin/env python3
"""The equation benchmark side by side with SymPy.

Solves the fifty school polynomial equations of polynomgleichungen.txt and
the fifty equations of the transforming solvers in umformgleichungen.txt
(roots, fractions, exponentials, logarithms, angle functions in an
interval, abs) with ours (the Google Benchmark executable polynomBench,
BM_solveEinzeln) and with SymPy's solveset over the reals (over the
Interval where the line gives one), in several rounds that take the two
sides in turn,
and takes the median per equation and side. SymPy's cache is cleared before
each timed solveset; its equations are formed unevaluated, so that deciding
one (Eq(Abs(x+1), -2) is False) is part of its timed solve as of ours. Before measuring, both sides' real solutions are
compared equation by equation (within 1e-9); a difference is reported and
fails the run.

Targets: ours at least 100 times faster per equation, and no equation
slower than 10 ms.

    /usr/bin/python3 bench/symbolic/polynomBench.py [path/to/polynomBench]

SymPy comes from the Debian package python3-sympy (scripts/common.sh
installs it), so the system's python3 is the one to run this with; it is
used by this benchmark only.
"""

import os
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HIER, ".."))
import sympyVergleich  # noqa: E402

LISTEN = [os.path.join(HIER, "polynomgleichungen.txt"),
          os.path.join(HIER, "umformgleichungen.txt")]
STANDARD_PROGRAMM = os.path.join(HIER, "..", "..", "build", "bench", "symbolic", "polynomBench")
RUNDEN = 5
ZIEL_FAKTOR = 100
ZIEL_HOECHSTENS = 10e-3


def gleichungen():
    return sympyVergleich.listenzeilen(*LISTEN)


def sympy_text(text):
    return text.replace(",", ".").replace("^", "**")


def sympy_gleichung(zeile, x):
    """The program's notation in SymPy's: an Eq of the two sides and the
    domain (the reals, or the Interval after "|")."""
    import sympy
    namen = {"x": x, "e": sympy.E, "pi": sympy.pi, "ln": sympy.log, "abs": sympy.Abs}
    gleichung, _, intervall = zeile.partition("|")
    links, rechts = gleichung.split("=")
    # The equation is formed unevaluated: Eq would otherwise decide some
    # equations (abs(x+1)=-2 is False) before solveset is called, outside
    # the timed call, while ours decides them inside solve.
    eq = sympy.Eq(sympy.sympify(sympy_text(links), locals=namen, rational=True),
                  sympy.sympify(sympy_text(rechts), locals=namen, rational=True),
                  evaluate=False)
    domain = sympy.S.Reals
    if intervall:
        a, b = intervall.split(";")
        domain = sympy.Interval(sympy.sympify(sympy_text(a), locals=namen),
                                sympy.sympify(sympy_text(b), locals=namen))
    return eq, domain


def sympy_loesen(gleichung, x):
    import sympy
    eq, domain = gleichung
    return sympy.solveset(eq, x, domain=domain)


def unsere_loesungen(programm):
    ausgabe = sympyVergleich.ausgabe(programm, "--loesungen")
    # Error 40 says the equation has no solution: the empty set.
    return [[] if z == "FEHLER 40" else None if z.startswith("FEHLER") else
            sorted(float(w) for w in z.split()) for z in ausgabe.splitlines()]


def vergleichen(liste, unsere, x):
    import sympy
    abweichungen = []
    for text, ours in zip(liste, unsere):
        menge = sympy_loesen(sympy_gleichung(text, x), x)
        if menge == sympy.S.EmptySet:
            theirs = []
        elif isinstance(menge, sympy.FiniteSet):
            # SymPy admits values at which a logarithm is complex (ln(-2)):
            # only values at which both sides are real count.
            eq = sympy_gleichung(text, x)[0]
            theirs = sorted(float(w) for w in menge
                            if eq.lhs.subs(x, w).is_real and eq.rhs.subs(x, w).is_real)
        else:
            abweichungen.append(f"{text}: SymPy gibt {menge}")
            continue
        if ours is None or len(ours) != len(theirs) or any(
                abs(a - b) > 1e-9 for a, b in zip(ours, theirs)):
            abweichungen.append(f"{text}: Quadrivo {ours}, SymPy {theirs}")
    return abweichungen


def unsere_runde(programm):
    return sympyVergleich.einzelzeiten(programm, "BM_solveEinzeln")


def sympy_runde(ausdruecke, x, mindestdauer=0.2):
    return [sympyVergleich.sympy_zeit(lambda: sympy_loesen(g, x), mindestdauer, 3)[0]
            for g in ausdruecke]


def main():
    import sympy
    programm = sys.argv[1] if len(sys.argv) > 1 else STANDARD_PROGRAMM
    liste = gleichungen()
    x = sympy.Symbol("x")

    abweichungen = vergleichen(liste, unsere_loesungen(programm), x)
    for a in abweichungen:
        print("Abweichung:", a)

    ausdruecke = [sympy_gleichung(t, x) for t in liste]
    unsere, ihre = sympyVergleich.im_wechsel(
        RUNDEN, lambda: unsere_runde(programm), lambda: sympy_runde(ausdruecke, x))
    unsere = sympyVergleich.je_fall(unsere)
    ihre = sympyVergleich.je_fall(ihre)

    print(f"SymPy {sympy.__version__} solveset (Reals) gegen Quadrivo solve, "
          f"{len(liste)} Gleichungen, Median aus {RUNDEN} Runden im Wechsel")
    verfehlt = sympyVergleich.zielbericht(liste, unsere, ihre, 40, "Gleichung",
                                          "langsamste Gleichung", ZIEL_FAKTOR, ZIEL_HOECHSTENS)
    print(f"Ziele verfehlt: {verfehlt}, Abweichungen: {len(abweichungen)}")
    return 1 if abweichungen or verfehlt else 0


if __name__ == "__main__":
    sys.exit(main())
