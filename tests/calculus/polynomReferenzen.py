#!/usr/bin/env python3
"""Reference points for the table of ExaktesPolynom.HighDegreesAgainstReferences
(exaktesPolynomTest.cpp): the curve sketch of each polynomial worked out with
SymPy and mpmath on its irreducible factors (f, f' and f'' as products of
them, so that degree 2000 stays cheap), 40 digits. Prints the table's rows:
the text typed factored, the text multiplied out where it stays within 100
elements (else empty), and the points: Y the y-axis point, N a zero with its
multiplicity, H, T, S and W maximum, minimum, saddle and inflection point.
A zero of f' of odd multiplicity is an extreme point, of even multiplicity a
saddle point; a zero of f'' of odd multiplicity that is no zero of f' is an
inflection point.

    /usr/bin/python3 tests/calculus/polynomReferenzen.py [first row]

With a number, only the rows from that one on are printed (counted from 0).
"""
import re
import sympy as sp
import mpmath as mp
import sys
from decimal import Decimal, getcontext
sys.set_int_max_str_digits(0)
getcontext().prec = 400
mp.mp.dps = 150
x = sp.symbols('x')
R = sp.Rational

def dezText(r):
    r = sp.Rational(r)
    q = r.q
    for p in (2, 5):
        while q % p == 0:
            q //= p
    if q != 1:
        return f'({abs(r.p)}/{r.q})' if r >= 0 else f'(-{abs(r.p)}/{r.q})'
    d = Decimal(r.p) / Decimal(r.q)
    s = format(d, 'f')
    if '.' in s:
        s = s.rstrip('0').rstrip('.')
    return s.replace('.', ',')

def aus(p):
    P = sp.Poly(p, x); out = ''
    for (k,), c in sorted(P.terms(), reverse=True):
        c = sp.Rational(c); a = abs(c)
        sgn = '-' if c < 0 else ('+' if out else '')
        cs = dezText(a)
        pot = '' if k == 0 else ('x' if k == 1 else f'x^{k}')
        out += sgn + (cs if k == 0 else (pot if cs == '1' else cs + '*' + pot))
    return out

def knoten(t):
    return len(re.findall(r'\d+(?:,\d+)?|[a-z]+|[-+*/^]', t))

def zahl(v):
    if isinstance(v, sp.Rational) or (hasattr(v, 'is_Rational') and v.is_Rational):
        v = sp.Rational(v)
        if v == 0:
            return '0'
        if max(len(str(abs(v.p))), len(str(v.q))) > 2000:
            return zahl(mp.mpf(v.p) / v.q)
        return dezText(v) if dezText(v).startswith('(') or len(dezText(v)) < 45 else zahl(mp.mpf(v.p) / v.q)
    v = num(v) if hasattr(v, 'is_Rational') else mp.mpf(v)
    e = int(mp.floor(mp.log10(abs(v))))
    m = v / mp.mpf(10) ** e
    if abs(m) >= 10:
        m /= 10; e += 1
    if abs(m) < 1:
        m *= 10; e -= 1
    mant = mp.nstr(m, 40, strip_zeros=False, min_fixed=-1, max_fixed=3)
    return f'{mant.replace(".", ",")}*10^({e})'

def normal(c, faktoren):
    """constant and dict monic irreducible Poly -> exponent"""
    D = {}
    for g, a in faktoren:
        cg, fl = sp.factor_list(sp.Poly(g, x))
        c *= sp.Rational(cg) ** a
        for f, m in fl:
            lc = f.LC()
            c *= lc ** (m * a)
            f = f.monic()
            D[f] = D.get(f, 0) + m * a
    return c, D

def ableitung(c, D):
    items = list(D.items())
    Rr = sp.Poly(0, x)
    for i, (g, a) in enumerate(items):
        s = g.diff(x) * a
        for j, (h, b) in enumerate(items):
            if j != i:
                s = s * h
        Rr = Rr + s
    Rr = Rr * c
    neu = [(g, a - 1) for g, a in items if a > 1]
    return normal(sp.Integer(1), neu + [(Rr, 1)])

def wert(c, D, r):
    v = mp.mpf(sp.Rational(c).p) / sp.Rational(c).q
    for g, a in D.items():
        coeffs = [mp.mpf(sp.Rational(k).p) / sp.Rational(k).q for k in g.all_coeffs()]
        v *= mp.polyval(coeffs, r) ** a
    return v

def wurzeln(D):
    out = []
    for g, a in D.items():
        for r in g.real_roots():
            out.append((r, a, g))
    return out

def num(r):
    return mp.mpf(r.evalf(160)) if not r.is_Rational else mp.mpf(sp.Rational(r).p) / sp.Rational(r).q

def vorzeichenBei(c, D, r, seite):
    eps = mp.mpf(10) ** -60 * max(1, abs(num(r)))
    v = wert(c, D, num(r) + seite * eps)
    assert v != 0
    return 1 if v > 0 else -1

def yBei(c0, D0, r, fac):
    if fac in D0:
        return sp.Integer(0)
    if r.is_Rational:
        return c0 * sp.prod([g.eval(r) ** a for g, a in D0.items()])
    return wert(c0, D0, num(r))

def punkte(c, faktoren):
    c0, D0 = normal(c, faktoren)
    c1, D1 = ableitung(c0, D0)
    c2, D2 = ableitung(c1, D1)
    P = [('Y', sp.Integer(0), c0 * sp.prod([g.eval(0) ** a for g, a in D0.items()]))]
    for r, m, fac in wurzeln(D0):
        P.append(('N', r, sp.Integer(0), m))
    for r, m, fac in wurzeln(D1):
        y = yBei(c0, D0, r, fac)
        if m % 2 == 1:
            P.append(('H' if vorzeichenBei(c1, D1, r, 1) < 0 else 'T', r, y))
        else:
            P.append(('S', r, y))
    for r, m, fac in wurzeln(D2):
        if m % 2 == 0 or fac in D1:
            continue
        P.append(('W', r, yBei(c0, D0, r, fac)))
    return P

def text(P):
    teile = []
    for p in P:
        s = f'{p[0]} {zahl(p[1])} {zahl(p[2])}'
        if p[0] == 'N':
            s += f' {p[3]}'
        teile.append(s)
    return '; '.join(teile)

L = lambda a, b=1: sp.Poly(x - sp.Rational(a) / b, x)
P = lambda e: sp.Poly(e, x)
faelle = [
    ("(x-0,7)^3*(x+1,2)^2*(x-2)^4*(x-0,5)^3", 1, [(L(7,10),3),(L(-12,10),2),(L(2),4),(L(1,2),3)]),
    ("0,5*(x-0,7)^3*(x+1,2)^2*(x-0,1)^6", R(1,2), [(L(7,10),3),(L(-12,10),2),(L(1,10),6)]),
    ("(x^2-2,25)^3*(x-0,3)^5/4", R(1,4), [(P(x**2-R(9,4)),3),(L(3,10),5)]),
    ("(x-2001)^2*(x-2004)*(x-2002)^3*(x-2003)^5", 1, [(L(2001),2),(L(2004),1),(L(2002),3),(L(2003),5)]),
    ("(x-2001)^4*(x-2004)^4*(x-2002,25)^4", 1, [(L(2001),4),(L(2004),4),(L(200225,100),4)]),
    ("(x-0,3)^5*(x+0,1)^5*(x-1)^2", 1, [(L(3,10),5),(L(-1,10),5),(L(1),2)]),
    ("(x^2-2)^3*(x-0,7)^4*(x+1)^7", 1, [(P(x**2-2),3),(L(7,10),4),(L(-1),7)]),
    ("(1/3)*(x-1/3)^4*(x+2/3)^7", R(1,3), [(L(1,3),4),(L(-2,3),7)]),
    ("-2*(x-1,5)^6*(x+0,25)^5", -2, [(L(3,2),6),(L(-1,4),5)]),
    ("(x-0,7)^40", 1, [(L(7,10),40)]),
    ("(x-0,7)^2000", 1, [(L(7,10),2000)]),
    ("(x-1)^50*(x+2)^30", 1, [(L(1),50),(L(-2),30)]),
    ("(x^2-2,25)^20", 1, [(P(x**2-R(9,4)),20)]),
    ("(x-2001)^10*(x-2005)^3", 1, [(L(2001),10),(L(2005),3)]),
    ("0,001*(x-0,002)^6*(x-0,004)^7", R(1,1000), [(L(2,1000),6),(L(4,1000),7)]),
    ("(x-1000000)^5*(x-1000000,5)^8", 1, [(L(1000000),5),(L(2000001,2),8)]),
    ("(x^3-0,343)^4", 1, [(P(x**3-R(343,1000)),4)]),
    ("(x^4-1,21)^5", 1, [(P(x**4-R(121,100)),5)]),
    ("(x^2-0,5)^2*(x-0,7)^3*(x+1,2)^3*(x-2)^3", 1, [(P(x**2-R(1,2)),2),(L(7,10),3),(L(-6,5),3),(L(2),3)]),
    ("(2*x-1,4)^3*(x+1,2)^8", 1, [(P(2*x-R(7,5)),3),(L(-6,5),8)]),
    ("(x-0,25)^11", 1, [(L(1,4),11)]),
    ("x*(x^5-1)^2", 1, [(L(0),1),(P(x**5-1),2)]),
    ("(x-1999,5)^6*(x-2000,5)^6", 1, [(L(3999,2),6),(L(4001,2),6)]),
    ("(x^2+1)^3*(x-0,7)^5", 1, [(P(x**2+1),3),(L(7,10),5)]),
    ("(x-0,1)^2*(x-0,2)^2*(x-0,3)^2*(x-0,4)^2*(x-0,5)^2*(x-0,6)", 1, [(L(1,10),2),(L(2,10),2),(L(3,10),2),(L(4,10),2),(L(5,10),2),(L(6,10),1)]),
    ("(x-3)*(x-1,2)^10", 1, [(L(3),1),(L(6,5),10)]),
    ("1/4*(x+0,5)^7*(x-1,5)^7", R(1,4), [(L(-1,2),7),(L(3,2),7)]),
    ("(x-2003)^3*(x-2006)^2*(x-2010)^6", 1, [(L(2003),3),(L(2006),2),(L(2010),6)]),
    ("(x^5-0,3)^4", 1, [(P(x**5-R(3,10)),4)]),
    ("(x-0,7)^5*(x+1,2)^5*(x-2,5)^10", 1, [(L(7,10),5),(L(-6,5),5),(L(5,2),10)]),
    ("(x-2001)^6*(x-2004)^4*(x-2002,5)^10", 1, [(L(2001),6),(L(2004),4),(L(4005,2),10)]),
    ("0,5*(x-0,7)^8*(x+1,2)^12", R(1,2), [(L(7,10),8),(L(-6,5),12)]),
    ("(x-0,5)^100*(x+0,5)^99", 1, [(L(1,2),100),(L(-1,2),99)]),
    ("(x-0,7)^2001*(x+1,2)^2", 1, [(L(7,10),2001),(L(-6,5),2)]),
    ("(x-0,7)^2001*(x-0,2)^3*(x+1,2)^2", 1, [(L(7,10),2001),(L(1,5),3),(L(-6,5),2)]),
    ("(x-2001)^3000*(x-2004)^3", 1, [(L(2001),3000),(L(2004),3)]),
    ("-0,5*(x-0,25)^5001", R(-1,2), [(L(1,4),5001)]),
    ("(x-2001)^6000*(x-2010)^3", 1, [(L(2001),6000),(L(2010),3)]),
    ("(x+0,3)^120-(x+0,3)^2", 1, [(P((x+R(3,10))**120-(x+R(3,10))**2),1)]),
    ("x^150-3*x^2+0,1", 1, [(P(x**150-3*x**2+R(1,10)),1)]),
    ("(10^25*x-1)^2*(x+3)", R(10)**50, [(L(1,10**25),2),(L(-3),1)]),
    ("(3^50*x-2^90)*(x^2-2)", R(3)**50, [(L(2**90,3**50),1),(P(x**2-2),1)]),
    ("(3^40*x-2^70)^3*(x-1)", R(3)**120, [(L(2**70,3**40),3),(L(1),1)]),
]
if len(sys.argv) > 1:
    faelle = faelle[int(sys.argv[1]):]
for t, c, fk in faelle:
    grad = sum(g.degree() * a for g, a in fk)
    a = ''
    if grad <= 40:
        expr = sp.Rational(c) * sp.prod([g.as_expr() ** m for g, m in fk])
        a = aus(sp.expand(expr))
        if knoten(a) > 95:
            a = ''
    print(f'    {{"{t}",\n     "{a}",\n     "{text(punkte(sp.Rational(c), fk))}"}},', flush=True)
