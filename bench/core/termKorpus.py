#!/usr/bin/env python3
"""Writes the term list for termKorpus: every string literal in tests/ that
looks like a term (those that do not parse are reported by termKorpus as
such), the lines of the benchmarks' term lists, and seeded random terms
(sums, differences, products, quotients, powers, calls, decimals,
fractions, parameters; a quarter of them long chains of 6 to 40 operands).

    python3 bench/core/termKorpus.py korpus.txt
    build/bench/core/termKorpus korpus.txt > ergebnisse.txt
"""
import glob
import random
import re
import sys

WURZEL = __file__.rsplit('/bench/', 1)[0]


def literale():
    terme = set()
    dateien = glob.glob(WURZEL + '/tests/**/*.cpp', recursive=True) + \
        glob.glob(WURZEL + '/tests/**/*.h', recursive=True)
    muster = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for datei in dateien:
        text = open(datei, encoding='utf-8', errors='replace').read()
        for m in muster.finditer(text):
            t = m.group(1)
            if '\\' in t or not t or len(t) > 300 or '  ' in t:
                continue
            if not re.search(r'[a-zA-Z0-9]', t) or not re.search(r'[-+*/^(]', t):
                continue
            if not re.fullmatch(r"[A-Za-z0-9_+\-*/^(),.;| !πé²³√ ]+", t):
                continue
            terme.add(t.split('|')[0].strip())
    for datei in glob.glob(WURZEL + '/bench/**/*.txt', recursive=True):
        for zeile in open(datei, encoding='utf-8'):
            zeile = zeile.strip()
            if zeile and not zeile.startswith('#'):
                terme.add(zeile.split('|')[0])
    return sorted(t for t in terme if t)


def zufall(anzahl):
    random.seed(20261216)
    variablen = ['x', 'x', 'x', 'a', 'b', 'k', 't']
    funktionen = ['sin', 'cos', 'tan', 'ln', 'exp', 'sqrt', 'lg', 'abs']

    def zahl():
        r = random.random()
        if r < 0.6:
            return str(random.randint(1, 12))
        if r < 0.8:
            return '%d,%s' % (random.randint(0, 9), random.choice(['5', '25', '1', '75', '2', '125']))
        if r < 0.9:
            return '%d/%d' % (random.randint(1, 9), random.randint(2, 9))
        return random.choice(['pi', 'e', '10^(-9)', '10^12', '0,001'])

    def blatt():
        return random.choice(variablen) if random.random() < 0.45 else zahl()

    def geklammert(t):
        if all(c.isalnum() or c == ',' for c in t):
            return t
        return '(' + t + ')'

    def term(tiefe):
        if tiefe <= 0:
            return blatt()
        r = random.random()
        if r < 0.3:
            n = random.choice([2, 2, 3, 3, 4, 5, 6, 8])
            s = geklammert(term(tiefe - 1))
            for _ in range(n - 1):
                s += random.choice('++-') + geklammert(term(tiefe - 1))
            return s
        if r < 0.5:
            n = random.choice([2, 2, 3, 4, 5])
            return '*'.join(geklammert(term(tiefe - 1)) for _ in range(n))
        if r < 0.6:
            return geklammert(term(tiefe - 1)) + '/' + geklammert(term(tiefe - 1))
        if r < 0.7:
            hoch = random.choice(['2', '3', '(-1)', '2', '(1/2)', 'n', 'k']) if random.random() < 0.8 \
                else geklammert(term(tiefe - 1))
            return geklammert(term(tiefe - 1)) + '^' + hoch
        if r < 0.78:
            return random.choice(funktionen) + '(' + term(tiefe - 1) + ')'
        if r < 0.82:
            return '-' + geklammert(term(tiefe - 1))
        return blatt()

    terme = set()
    while len(terme) < anzahl * 11 // 15:
        terme.add(term(random.choice([1, 2, 2, 3, 3, 3, 4])))
    while len(terme) < anzahl:
        n = random.randint(6, 40)
        art = random.random()
        if art < 0.5:
            s = term(random.choice([0, 1]))
            for _ in range(n - 1):
                s += random.choice('++-') + geklammert(term(random.choice([0, 1, 1, 2])))
        elif art < 0.8:
            s = '*'.join(geklammert(term(random.choice([0, 0, 1]))) for _ in range(n // 2))
        else:
            s = '+'.join('%s*%s^%d' % (zahl(), random.choice('xxab'), random.randint(0, 9))
                         for _ in range(n))
        terme.add(s)
    return sorted(terme, key=lambda s: (len(s), s))


if __name__ == '__main__':
    with open(sys.argv[1], 'w', encoding='utf-8') as aus:
        aus.write('\n'.join(literale() + zufall(15000)) + '\n')
