#!/usr/bin/env python3
"""Reference points for Kurvendiskussion.PolynomialTimesExponentialAgainstSymPy
(diffUnit_kurvendiskussionTest.cpp): with E' = a*E, f^(k) = q_k*E where
q_0 = p and q_(k+1) = q_k' + a*q_k (a a number or a polynomial); the zeros of
q_1 and q_2 are worked out exactly (rational a) or to 120 digits (with ln 2,
ln 10). Prints the table's
rows in the sketch's order: the y-axis point, the zeros, the extreme and
saddle points, the inflection points, 25 digits.

    /usr/bin/python3 tests/calculus/exponentialReferenzen.py
"""
import sympy as sp
x = sp.symbols('x')
R = sp.Rational
faelle = [
 ("(x-0,3)^3*e^x", (x-R(3,10))**3, sp.exp(x)),
 ("(x+0,3)^3*e^(-x)", (x+R(3,10))**3, sp.exp(-x)),
 ("(x-0,3)^3*e^(2*x)", (x-R(3,10))**3, sp.exp(2*x)),
 ("(x-0,3)^3*2^x", (x-R(3,10))**3, 2**x),
 ("(2*x-0,6)^3*e^x", (2*x-R(6,10))**3, sp.exp(x)),
 ("(x-0,3)^4*e^x", (x-R(3,10))**4, sp.exp(x)),
 ("(x-1/3)^2*e^(-2*x)", (x-R(1,3))**2, sp.exp(-2*x)),
 ("(x^2-0,5)*e^x", x**2-R(1,2), sp.exp(x)),
 ("(x-0,7)*(x+1,2)*e^(-2*x)", (x-R(7,10))*(x+R(12,10)), sp.exp(-2*x)),
 ("(x-2/3)^3*2^x", (x-R(2,3))**3, 2**x),
 ("(x-0,25)^2*2^x", (x-R(1,4))**2, 2**x),
 ("(0,5*x-1,5)^3*e^(-x)", (R(1,2)*x-R(3,2))**3, sp.exp(-x)),
 ("(x-0,3)^5*e^x", (x-R(3,10))**5, sp.exp(x)),
 ("(x+1,5)^2*(x-0,1)*e^x", (x+R(3,2))**2*(x-R(1,10)), sp.exp(x)),
 ("3*(x-0,3)^3/e^x", 3*(x-R(3,10))**3, sp.exp(-x)),
 ("(x-0,3)^3*exp(x-1)", (x-R(3,10))**3, sp.exp(x-1)),
 ("(x-0,3)^2*(e^x)^2", (x-R(3,10))**2, sp.exp(2*x)),
 ("(x-0,3)^3*0,5^x", (x-R(3,10))**3, R(1,2)**x),
 ("(x^3-0,3*x)*e^(-2*x)", x**3-R(3,10)*x, sp.exp(-2*x)),
 ("(x-0,3)^3*e^(x/3)", (x-R(3,10))**3, sp.exp(x/3)),
 ("(x-1,1)^2*(x+0,4)*10^x", (x-R(11,10))**2*(x+R(4,10)), 10**x),
 # the same at other scales of x
 ("(x-3*10^(-10))^3*e^(10^9*x)", (x-R(3,10**10))**3, sp.exp(10**9*x)),
 ("(x-3*10^(-10))^3*2^(10^9*x)", (x-R(3,10**10))**3, 2**(10**9*x)),
 ("(x-3*10^11)^3*e^(x/10^12)", (x-3*10**11)**3, sp.exp(x/10**12)),
 # a polynomial exponent: E' = u'*E, q_(k+1) = q_k' + u'*q_k
 ("(x-0,3)^3*e^(x^2)", (x-R(3,10))**3, sp.exp(x**2)),
 ("x*e^(-x^2)", x, sp.exp(-x**2)),
 ("(x-0,5)^2*e^(-x^2/2)", (x-R(1,2))**2, sp.exp(-x**2/2)),
 ("(x-0,3)*e^(x-x^2)", (x-R(3,10)), sp.exp(x-x**2)),
 ("x^2*2^(-x^2)", x**2, 2**(-x**2)),
 ("(x+0,2)*e^(-x^3/3)", (x+R(2,10)), sp.exp(-x**3/3)),
]
D = 30
def wurzeln(q):
    """distinct real roots with multiplicity"""
    P = sp.Poly(q, x)
    out = []
    for fak, m in P.sqf_list()[1]:
        if all(c.is_Rational for c in fak.all_coeffs()):
            for r in sp.Poly(fak, x).real_roots():
                out.append((r, m))
        else:
            for r in sp.Poly(fak, x).nroots(n=120, maxsteps=2000):
                if abs(sp.im(r)) < sp.Float(10)**-80:
                    out.append((sp.re(r), m))
    return sorted(out, key=lambda t: sp.N(t[0], 60))
def vz(v):
    v = sp.N(v, 200)
    return 0 if abs(v) < sp.Float(10)**-60 else (1 if v > 0 else -1)
def hoehere(q, r, m):
    return vz(sp.diff(q, x, m).subs(x, r))
for text, p, E in faelle:
    f = p*E
    a = sp.simplify(sp.diff(E, x)/E)
    q = [sp.expand(p)]
    for k in range(3):
        q.append(sp.expand(sp.diff(q[-1], x) + a*q[-1]))
    punkte = []
    if vz(f.subs(x, 0)) is not None:
        punkte.append(("SchnittpunktYAchse", 0, f.subs(x, 0)))
    for r, m in wurzeln(q[0]):
        punkte.append(("SchnittpunktXAchse", r, 0))
    for r, m in wurzeln(q[1]):
        s = hoehere(q[1], r, m)
        if m % 2:
            art = "Tiefpunkt" if s > 0 else "Hochpunkt"
        else:
            art = "SattelpunktRL" if s > 0 else "SattelpunktLR"
        punkte.append((art, r, f.subs(x, r)))
    for r, m in wurzeln(q[2]):
        if vz(q[1].subs(x, r)) == 0 or m % 2 == 0:
            continue
        s = hoehere(q[2], r, m)
        punkte.append(("WendepunktRL" if s > 0 else "WendepunktLR", r, f.subs(x, r)))
    print('        {"%s",' % text)
    print('         {' + ',\n          '.join('{A::%s, %sL, %sL}' % (art, sp.N(xx, 25) if xx != 0 else 0, sp.N(yy, 25) if vz(yy) != 0 else 0) for art, xx, yy in punkte) + '}},')
