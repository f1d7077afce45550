// The triangle solvers from heights with angles and at most one side. A
// height from vertex V stands on the side opposite V; a height h on side x
// and an angle w at a vertex of x satisfy h = y*sin(w), where y is the other
// side at w's vertex.

#include "planimetry/dreieckunit.h"

#include <cmath>

#include "planimetry/dreieckunit_intern.h"
#include "platform/numbertext.h"

namespace {

using G = TDreiecksGroesse;

std::string sym(G q)
{
    return TDreiecksMethoden::groessenName(q);
}

int vergleiche(long double x, long double y)
{
    return planimetrieRegel::vergleiche(x, y);
}

long double bogen(long double grad)
{
    return TPlanimetrieMethoden::gradToBogen(grad);
}

}  // namespace

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelHoehe(G s, G h, G w)
{
    const G y = dritteSeite(s, gegenseite(w));
    hypotenuseMitSinusdefinition(ziel, h, w, y);
    return loeseSeiteWinkelSeite(ziel, s, w, y);
}

bool TDreiecksMethoden::loeseSeiteGegenwinkelAndereHoehe(TDreiecksGroessenArray& gr, G s, G w,
                                                          G h)
{
    if (vergleiche(gr[s], gr[h]) < 0) {
        zeile(sym(h) + " darf nicht größer als " + sym(s) + " sein");
        return false;
    }
    if (vergleiche(gr[s], gr[h]) != 0 || vergleiche(gr[w], 90) < 0) {
        const G y = dritteSeite(s, seiteUnter(h));
        hypotenuseMitSinusdefinition(gr, h, w, y);
        return loeseSeiteSeiteGegenwinkel(gr, s, y, w);
    }
    zeile(sym(w) + " muss kleiner als 90° sein");
    return false;
}

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelHoeheAusScheitel(G h, G w, G s)
{
    const G v = dritterWinkel(w, gegenwinkel(s));
    gegebeneNachZiel2Kopieren(h, s, w);
    long double phi = 0;
    if (!winkelMitSinusdefinition(ziel, h, s, v, phi))
        return false;
    const long double phi2 = planimetriePi - phi;
    const int n = schritt;
    if (!winkelsummeUnter180(ziel, v, w)) {
        zeile("Dies ist keine Lösung, da " + sym(v) + "+" + sym(w) + " nicht kleiner als 180°");
        return false;
    }
    const bool ergebnis = loeseSeiteWinkelWinkel(ziel, w, s, v, true);
    const long double zweiterWinkel = bogenToGrad(phi2);
    if (vergleiche(zweiterWinkel + ziel[w], 180) < 0 && vergleiche(phi2, phi) != 0 &&
        !planimetrieRegel::gleich(ziel[v], 90)) {
        zeile("");
        zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt: " + sym(v) + "=" +
              zahl(zweiterWinkel) + "°");
        ziel2[v] = zweiterWinkel;
        const bool zweites = loeseSeiteWinkelWinkel(ziel2, w, s, v, true);
        return zweiteLoesungEinordnen(ergebnis, zweites);
    }
    zeile("Die 2. Lösung beim " + ganzeZahl(n) + ". Schritt: " + sym(v) + "=" +
          zahl(zweiterWinkel) + "° kommt wegen des Winkelsummensatzes nicht in Betracht");
    return ergebnis;
}

bool TDreiecksMethoden::loeseSeiteGegenwinkelHoehe(G h, G s, G w)
{
    // The two other sides; t is the variable of the biquadratic equation.
    const G u = s == G::seiteA ? G::seiteB : s == G::seiteB ? G::seiteA : G::seiteB;
    const G t = s == G::seiteC ? G::seiteA : G::seiteC;
    gegebeneNachZiel2Kopieren(s, h, w);
    naechsterSchritt();
    const int n = schritt;
    zeile("Vorüberlegung:");
    const long double P = ziel[s] * ziel[h];
    const long double sinW = std::sin(bogen(ziel[w]));
    const long double cosW = std::cos(bogen(ziel[w]));
    const long double K = P / sinW;
    const std::string su = sym(u), st = sym(t), ss = sym(s), sw = sym(w);
    zeile("Es gilt: " + su + "*" + st + "*sin(" + sw + ")=" + ss + "*" + sym(h) + "=" + zahl(P));
    zeile("(Doppelter Flächeninhalt)");
    zeile("Es folgt: " + su + "*" + st + "=" + zahl(P) + "/sin(" + sw + ")=" + zahl(K) + " (*)");
    zeile("Anwendung des Cosinussatzes");
    zeile(ss + "^2=" + su + "^2+" + st + "^2" + "-2*" + su + "*" + st + "*cos(" + sw + ")");
    zeile("Es folgt: " + ss + "^2=" + su + "^2+" + st + "^2" + "-2*" + zahl(K) + "*cos(" + sw +
          ") - siehe (*)");
    // -2*K*cos(w), zero for a right angle w (whose cosine is only the
    // rounding of pi/2) at the scale of K, the product of two sides.
    const long double m = -2 * K * cosW;
    std::string rest;
    if (dreieckIntern::nullBei(m, 2 * std::fabs(K))) {
        rest = "";
    } else {
        // Six decimals where they show its digits, its own seven digits
        // where it is smaller.
        const long double betrag = std::fabs(m) >= 1e-3L ? std::fabs(wertGerundet(m)) : std::fabs(m);
        rest = (m > 0 ? "+" : "-") + (betrag >= 1e-3L ? termZahlText(betrag) : potenzZahlText(betrag, 7));
    }
    zeile("bzw. " + ss + "^2=" + su + "^2+" + st + "^2" + rest);
    zeile(su + "^2 kann ersetzt werden durch (" + zahl(K) + "/" + st + ")^2 - siehe (*)");
    zeile("Nach Multiplikation der Gleichung mit " + st + "^2 und Einsetzen des Wertes für " + ss +
          " ergibt sich eine biquadratische Gleichung");

    const std::string F = ss + "*" + sym(h) + "/sin(" + sw + ")";
    const long double p = -(2 * K * cosW + ziel[s] * ziel[s]);
    const long double q = K * K;
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    // q is the square of the whole quotient F, so F is bracketed.
    biquadratischeGleichungLoesen(t, "-(" + ss + "^2+2*" + F + "*cos(" + sw + "))", p, q,
                                  "(" + F + ")^2", w1, w2, loesbar, zweiLoesungen);
    if (!loesbar)
        return false;
    ziel[u] = K / ziel[t];
    const std::string folgt = "Aus Gleichung (*) folgt: " + su + "=" + zahl(ziel[u]);
    zeile(folgt);
    const bool ergebnis = loeseSeiteSeiteSeite(ziel, G::seiteA, G::seiteB, G::seiteC);
    if (!zweiLoesungen)
        return ergebnis;
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt");
    zeile(folgt);
    ziel2[t] = w2;
    zeile(st + "=" + zahl(w2));
    ziel2[u] = K / w2;
    zeile("und folglich wegen Gleichung (*) " + su + "=" + zahl(ziel2[u]));
    const bool zweites = loeseSeiteSeiteSeite(ziel2, G::seiteA, G::seiteB, G::seiteC);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseWinkelWinkelHoehe(G h, G w1, G w2)
{
    // h = y*sin(t) with t the first given angle at an end of h's side and
    // y the side from h's vertex to t's vertex.
    const G eigener = gegenwinkel(seiteUnter(h));
    const G t = w1 != eigener ? w1 : w2;
    const G y = gegenseite(dritterWinkel(eigener, t));
    hypotenuseMitSinusdefinition(ziel, h, t, y);
    return loeseSeiteWinkelWinkel(ziel, w1, y, w2, true);
}

bool TDreiecksMethoden::loeseWinkelHoeheAndereHoehe(G h1, G h2, G w)
{
    const G y = dritteSeite(gegenseite(w), seiteUnter(h2));
    gegebeneNachZiel2Kopieren(h1, h2, w);
    hypotenuseMitSinusdefinition(ziel, h2, w, y);
    return loeseSeiteAnliegenderWinkelHoeheAusScheitel(h1, w, y);
}

bool TDreiecksMethoden::loeseWinkelZweiAndereHoehen(G h1, G w, G h2)
{
    const G y1 = dritteSeite(gegenseite(w), seiteUnter(h1));
    const G y2 = dritteSeite(gegenseite(w), seiteUnter(h2));
    hypotenuseMitSinusdefinition(ziel, h1, w, y1);
    hypotenuseMitSinusdefinition(ziel, h2, w, y2);
    return loeseSeiteWinkelSeite(ziel, y1, w, y2);
}
