// The triangle solvers from a side, a median or bisector and the perimeter
// U. With the given side s and a sought side x the third side is
// y = U - s - x; put into the formula of the line this gives an equation
// for x (quadratic, or linear for a bisector whose quadratic terms cancel).

#include "planimetry/dreieckunit.h"

#include "planimetry/dreieckunit_intern.h"

using namespace dreieckIntern;

// Puts y=U-s-x into the squared median formula 4*m^2=2*(sum of the squares of the two sides at the
// vertex)-(bisected side)^2 and brings it to x^2+p*x+q=0. With eigene the median stands on the
// given side, otherwise on y.
bool TDreiecksMethoden::loeseSeiteSeitenhalbierendeUmfang(G umfang, G seite, G sh, bool eigene)
{
    // eigene: x follows the side of sh's vertex backwards in a, b, c (sa
    // gives c); otherwise y is the side sh bisects.
    const G x = eigene ? seiteAn((ecke(sh) + 2) % 3) : dritteSeite(seite, seiteAn(ecke(sh)));
    const G y = dritteSeite(seite, x);
    const long double U = ziel[umfang], s = ziel[seite], m = ziel[sh];
    const std::string u = sym(umfang), ss = sym(seite);
    // dritteSeiteAusUmfang takes U and s for a second triangle from ziel2, so the givens have to
    // be there before any solution is worked out.
    gegebeneNachZiel2Kopieren(umfang, seite, sh);
    naechsterSchritt();
    zeile("Grundlage ist die Formel " + sym(sh) + "=" +
          (eigene ? seitenhalbierendeSeitenText(seite, x, y)
                  : seitenhalbierendeSeitenText(y, seite, x)));
    zeile(sym(y) + " wird ersetzt durch " + u + "-" + ss + "-" + sym(x));
    long double p = 0, q = 0;
    std::string pText, qText;
    if (eigene) {
        // Here x and y enter alike: the roots add up to U-s, so a second root only exchanges x and
        // y. U=12, s=4, m^2=13 gives x^2-8*x+15=0 with the roots 3 and 5.
        p = s - U;
        pText = ss + "-" + u;
        q = 0.5L * U * U - U * s + 0.25L * s * s - m * m;
        qText = "0,5*" + u + "^2-" + u + "*" + ss + "+0,25*" + ss + "^2-" + sym(sh) + "^2";
    } else {
        // The roots add up to -2*(U-s), so for U>s at most one is positive. U=12, s=4, 4*m^2=25
        // gives x^2+16*x-57=0 with the roots 3 and -19.
        p = 2 * (U - s);
        pText = "2*(" + u + "-" + ss + ")";
        q = s * s - U * U + 2 * U * s - 4 * m * m;
        qText = ss + "^2-" + u + "^2+2*" + u + "*" + ss + "-4*" + sym(sh) + "^2";
    }
    long double x1 = 0, x2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    quadratischeGleichungLoesen(x, pText, p, q, qText, x1, x2, loesbar, zweiLoesungen);
    // The step at which x was found, kept for the message about a second solution.
    const int n = schritt;
    return loesbar && dritteSeiteAusUmfang(seite, x, y, zweiLoesungen, x2, n);
}

// Starts from w^2=b*c*((b+c)^2-a^2)/(b+c)^2, a being the side opposite the bisected angle. With
// eigene a is the given side and b+c=U-s is known; otherwise a is x and the denominator (U-x)^2
// contains the unknown.
bool TDreiecksMethoden::loeseSeiteWinkelhalbierendeUmfang(G umfang, G seite, G w, bool eigene)
{
    // eigene: x as for the median; otherwise x lies opposite w's vertex.
    const G x = eigene ? seiteAn((ecke(seite) + 2) % 3) : seiteAn(ecke(w));
    const G y = dritteSeite(seite, x);
    const long double U = ziel[umfang], s = ziel[seite], v = ziel[w];
    const std::string u = sym(umfang), ss = sym(seite), sx = sym(x);
    gegebeneNachZiel2Kopieren(umfang, seite, w);
    naechsterSchritt();
    zeile("Grundlage ist die Formel " + sym(w) + "=" +
          (eigene ? winkelhalbierendeSeitenText(seite, x, y)
                  : winkelhalbierendeSeitenText(x, seite, y)));
    zeile(sym(y) + " wird ersetzt durch " + u + "-" + ss + "-" + sx);
    zeile("Die Gleichung wird quadriert und man erhält:");
    const long double d = U - s;
    long double p = 0, q = 0;
    if (eigene) {
        zeile(sym(w) + "^2=1/(" + u + "-" + ss + ")^2*" + sx + "*(" + u + "-" + ss + "-" + sx +
              ")*" + u + "*(" + u + "-2*" + ss + ")");
        zeile("Nach Einsetzen der gegebenen Werte und Multiplikation mit dem Nenner erhält man:");
        // (U-s)^2-s^2 factors into U*(U-2*s), which leaves t*x*(d-x)=o. U=12, s=4, v^2=11.25 gives
        // t=48, o=720 and q=15, hence again the sides 3 and 5.
        const long double t = U * (U - 2 * s);
        const long double o = (v * d) * (v * d);
        zeile(zahl(t) + "*" + sx + "*(" + zahl(d) + "-" + sx + ")" + "=" + zahl(o));
        // t vanishes for U=2*s, when x+y only equals s. The second argument is the size of the
        // terms in t, against which a rounding residue is measured; the test must precede the
        // division by t.
        if (nullBei(t, U * U + 2 * U * s)) {
            zeile("Die Gleichung ist nicht lösbar, da die linke Seite den Wert 0 hat und die "
                  "rechte Seite von 0 verschieden ist");
            return false;
        }
        p = -d;
        q = o / t;
    } else {
        zeile(sym(w) + "^2=1/(" + u + "-" + sx + ")^2*" + ss + "*(" + u + "-" + ss + "-" + sx +
              ")*" + u + "*(" + u + "-2*" + sx + ")");
        zeile("Nach Einsetzen der gegebenen Werte und Multiplikation mit dem Nenner erhält man:");
        const long double P = U * s;
        zeile(zahl(v * v) + "*(" + zahl(U) + "-" + sx + ")^2" + "=" + zahl(P) + "*(" + zahl(d) +
              "-" + sx + ")*(" + zahl(U) + "-2*" + sx + ")");
        zeile("Die Klammern werden aufgelöst und die Terme sortiert");
        // Y, Z and C are the coefficients of x^2, x and 1 once everything is on the left side.
        const long double Y = v * v - 2 * P;
        const long double Z = U * P + 2 * d * P - 2 * U * v * v;
        const long double C = (U * v) * (U * v) - P * d * U;
        // Y=0 means v^2=2*U*s. For U=12, s=4, v^2=96 this gives Z=-960, C=9216 and x=9.6; y is
        // then -1.6, which dritteSeiteAusUmfang rejects.
        if (nullBei(Y, v * v + 2 * std::fabs(P))) {
            zeile("Die quadratischen Terme ergänzen sich zu 0 - man erhält eine lineare Gleichung");
            const std::string K = nullBei(C, (U * v) * (U * v) + std::fabs(P * d * U)) ? ""
                                  : C < 0                                             ? zahl(C)
                                                                                      : "+" + zahl(C);
            // A residue of the rounding shows as the 0 it stands for.
            const bool zNull = nullBei(Z, std::fabs(U * P) + 2 * std::fabs(d * P) + 2 * U * v * v);
            zeile(zahl(zNull ? 0 : Z) + "*" + sx + K + "=0");
            if (zNull) {
                zeile("Die lineare Gleichung hat keine eindeutige Lösung");
                return false;
            }
            const long double x1 = -C / Z;
            if (vergleiche(x1, 0) <= 0) {
                zeile("Die Lösung " + zahl(x1) + " kommt nicht in Betracht, da sie nicht positiv ist");
                return false;
            }
            // dritteSeiteAusUmfang reads the first solution from ziel[x], so it must be stored
            // before the call.
            ziel[x] = x1;
            zeile("Es folgt: " + sx + "=" + zahl(x1));
            // A linear equation has one root, so the 0 for x2 is not used.
            return dritteSeiteAusUmfang(seite, x, y, false, 0, schritt);
        }
        // Normalised to x^2+p*x+q=0; Y is not 0 here because the linear case has returned.
        p = Z / Y;
        q = C / Y;
    }
    long double x1 = 0, x2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    quadratischeGleichungLoesen(x, "", p, q, "", x1, x2, loesbar, zweiLoesungen);
    const int n = schritt;
    return loesbar && dritteSeiteAusUmfang(seite, x, y, zweiLoesungen, x2, n);
}

// Completes y for the first solution in ziel and, if there is one, for the second in ziel2, and
// has each triangle solved from its three sides. A rejected first solution does not keep the
// second from being tried.
bool TDreiecksMethoden::dritteSeiteAusUmfang(G s, G x, G y, bool zweiLoesungen, long double x2,
                                             int n)
{
    // y positive and the three sides a triangle; otherwise the reason.
    auto seitenPruefen = [&](const TDreiecksGroessenArray& gr) {
        // The equation for x does not limit x to less than U-s, so y can come out as 0 or
        // negative.
        if (vergleiche(gr[y], 0) <= 0) {
            zeile("Die errechneten Seitenlängen sind keine Lösung, da " + sym(y) +
                  " positiv sein muss");
            return false;
        }
        if (!istDreieck(gr[s], gr[x], gr[y])) {
            zeile("Die errechneten Seitenlängen sind keine Lösung, da die Dreiecksungleichung "
                  "nicht erfüllt ist");
            return false;
        }
        return true;
    };
    const G U = G::umfangDreieck;
    ziel[y] = ziel[U] - ziel[s] - ziel[x];
    zeile(sym(y) + "=" + sym(U) + "-" + sym(s) + "-" + sym(x) + "=" + zahl(ziel[y]));
    // Only sides that pass the check go on to the three-side solver.
    const bool ergebnis = seitenPruefen(ziel) && loeseSeiteSeiteSeite(ziel, s, y, x);
    if (!zweiLoesungen)
        return ergebnis;
    ziel2[x] = x2;
    ziel2[y] = ziel2[U] - ziel2[s] - x2;
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt: " + sym(x) + "=" + zahl(x2) +
          " und folglich " + sym(y) + "=" + zahl(ziel2[y]));
    // A rejected second solution leaves the result of the first as it is.
    if (!seitenPruefen(ziel2))
        return ergebnis;
    const bool zweites = loeseSeiteSeiteSeite(ziel2, s, y, x);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}
