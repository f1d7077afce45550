// The triangle solvers from sides and heights: two sides with a height on
// the third side or on one of them, one side with two heights, and the
// three heights. A height h on side x and a side y that meets x at vertex V
// satisfy h = y*sin(angle at V).

#include "planimetry/dreieckunit.h"
#include "planimetry/dreieckunit_intern.h"

#include <cmath>

#include "platform/numbertext.h"

namespace {

using G = TDreiecksGroesse;

std::string sym(G q)
{
    return TDreiecksMethoden::groessenName(q);
}

// x < y by more than the resolution, relative to their size.
bool kleiner(long double x, long double y)
{
    return planimetrieRegel::vergleiche(x, y) < 0;
}

}  // namespace

bool TDreiecksMethoden::loeseSeiteSeiteDritteHoehe(G s1, G h, G s2)
{
    const G z = seiteUnter(h);
    const long double k = ziel[s1] < ziel[s2] ? ziel[s1] : ziel[s2];
    if (k < ziel[h]) {
        zeile(sym(h) + " darf nicht größer als die kürzere der beiden Seiten sein");
        return false;
    }
    gegebeneNachZiel2Kopieren(s1, s2, h);
    const long double p = katheteMitPythagoras(ziel, s1, h, "p");
    const int n = schritt;
    const long double q = katheteMitPythagoras(ziel, s2, h, "q");
    ziel[z] = p + q;
    zeile(sym(z) + "=p+q=" + zahl(p + q));
    // A height as long as a side leaves p or q at 0: the difference is the
    // same triangle again, not a second one.
    std::string zweiteZeile;
    if (!dreieckIntern::nullBei(p * p, ziel[s1] * ziel[s1]) &&
        !dreieckIntern::nullBei(q * q, ziel[s2] * ziel[s2])) {
        if (q < p) {
            ziel2[z] = p - q;
            zweiteZeile = sym(z) + "=p-q=" + zahl(p - q);
        } else if (q > p) {
            ziel2[z] = q - p;
            zweiteZeile = sym(z) + "=q-p=" + zahl(q - p);
        }
    }
    const bool ergebnis = loeseSeiteSeiteSeite(ziel, G::seiteA, G::seiteB, G::seiteC);
    if (zweiteZeile.empty())
        return ergebnis;
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". und " + ganzeZahl(n + 1) +
          ". Schritt");
    zeile(zweiteZeile);
    const bool zweites = loeseSeiteSeiteSeite(ziel2, G::seiteA, G::seiteB, G::seiteC);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseSeiteSeiteHoehe(G s, G t, G h)
{
    const G w = winkelZwischen(s, t);
    gegebeneNachZiel2Kopieren(s, t, h);
    long double phi = 0;
    if (!winkelMitSinusdefinition(ziel, h, t, w, phi))
        return false;
    const int n = schritt;
    const bool ergebnis = loeseSeiteWinkelSeite(ziel, s, w, t);
    // At h = t the angle is a right one and has no supplement.
    if (!kleiner(ziel[h], ziel[t]) || planimetrieRegel::gleich(ziel[w], 90))
        return ergebnis;
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt");
    ziel2[w] = bogenToGrad(planimetriePi - phi);
    zeile(sym(w) + "=" + zahl(ziel2[w]) + "°");
    const bool zweites = loeseSeiteWinkelSeite(ziel2, s, w, t);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseSeiteZweiAndereHoehen(G s, G h1, G h2)
{
    const G w1 = winkelZwischen(seiteUnter(h1), s);
    const G w2 = winkelZwischen(seiteUnter(h2), s);
    gegebeneNachZiel2Kopieren(s, h1, h2);
    long double phi1 = 0;
    if (!winkelMitSinusdefinition(ziel, h1, s, w1, phi1))
        return false;
    const int n = schritt;
    long double phi2 = 0;
    if (!winkelMitSinusdefinition(ziel, h2, s, w2, phi2))
        return false;
    const bool ergebnis = loeseSeiteWinkelWinkel(ziel, w1, s, w2, true);

    // Of the two supplements at most one leaves room for the other angle.
    const long double pi = planimetriePi;
    auto passt = [&](long double stumpf, long double spitz, long double anderer) {
        return kleiner(stumpf + anderer, pi) && !planimetrieRegel::gleich(stumpf, spitz);
    };
    G x = w1;
    int schrittZweite = n;
    if (passt(pi - phi1, phi1, phi2)) {
        ziel2[w1] = bogenToGrad(pi - phi1);
        ziel2[w2] = bogenToGrad(phi2);
    } else if (passt(pi - phi2, phi2, phi1)) {
        ziel2[w1] = bogenToGrad(phi1);
        ziel2[w2] = bogenToGrad(pi - phi2);
        x = w2;
        schrittZweite = n + 1;
    } else {
        return ergebnis;
    }
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(schrittZweite) + ". Schritt");
    zeile(sym(x) + "=" + zahl(ziel2[x]) + "°");
    const bool zweites = loeseSeiteWinkelWinkel(ziel2, w1, s, w2, true);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseSeiteHoeheAndereHoehe(G hs, G s, G h2)
{
    const G t = seiteUnter(h2);
    const G w = winkelZwischen(t, s);
    long double phi = 0;
    if (!winkelMitSinusdefinition(ziel, h2, s, w, phi))
        return false;
    const int n = schritt;
    gegebeneNachZiel2Kopieren(s, hs, h2);
    ziel[t] = ziel[s] * ziel[hs] / ziel[h2];
    naechsterSchritt();
    zeile(sym(t) + "=" + sym(s) + "*" + sym(hs) + "/" + sym(h2) + "=" + zahl(ziel[t]) +
          " (Verwendung der Flächeninhaltsformel)");
    const bool ergebnis = loeseSeiteWinkelSeite(ziel, s, w, t);
    if (!kleiner(ziel[h2], ziel[s]) || planimetrieRegel::gleich(ziel[w], 90))
        return ergebnis;
    ziel2[t] = ziel[t];
    ziel2[w] = bogenToGrad(planimetriePi - phi);
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt");
    zeile(sym(w) + "=" + zahl(ziel2[w]) + "°");
    const bool zweites = loeseSeiteWinkelSeite(ziel2, s, w, t);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseDreiHoehen(G ha, G hb, G hc)
{
    // The sides are proportional to 1/ha, 1/hb, 1/hc: an auxiliary triangle
    // with these sides is similar to the wanted one.
    const long double a1 = ziel[hc];
    const long double b1 = ziel[ha] * ziel[hc] / ziel[hb];
    const long double c1 = ziel[ha];
    if (c1 >= a1 + b1 || b1 >= a1 + c1 || a1 >= b1 + c1) {
        zeile("Von den drei Produkten ab,ac,bc muss jedes kleiner als die Summe der beiden "
              "anderen sein");
        return false;
    }
    const long double gegebenHa = ziel[ha];
    naechsterSchritt();
    zeile("Vorüberlegung");
    const std::string T = sym(ha) + "*" + sym(hc) + "/" + sym(hb);
    zeile("Es wird zunächst ein Hilfsdreieck mit a=" + sym(hc) + "=" + zahl(a1) + " und b=" + T +
          "=" + zahl(b1) + " und c=" + sym(ha) + "=" + zahl(c1) + " betrachtet.");
    zeile("");
    zeile("Berechnung des Hilfsdreiecks:");

    TDreiecksGroessenArray hilf;
    hilf[G::seiteA] = a1;
    hilf[G::seiteB] = b1;
    hilf[G::seiteC] = c1;
    // The auxiliary triangle is not the wanted one: its check against the
    // given heights would fail for no fault of the data.
    const TDreiecksGroessenArray gegeben = start;
    start = {};
    const bool hilfsdreieck = loeseSeiteSeiteSeite(hilf, G::seiteA, G::seiteB, G::seiteC);
    start = gegeben;
    // Too thin for the arithmetic: its check has said so.
    if (!hilfsdreieck)
        return false;

    zeile("");
    zeile("Dieses Hilfsdreieck ist ähnlich zum gesuchten Dreieck, da a/b=" + sym(hc) + "/(" + T +
          ")=" + sym(hb) + "/" + sym(ha));
    const long double h1 = hilf[G::hoeheA];
    naechsterSchritt();
    zeile("Der Ähnlichkeitsfaktor der Dreiecke bestimmt sich als Quotient entsprechender Höhen "
          "- z.B. Höhen auf die Seite a1 und a");
    const long double f = gegebenHa / h1;
    zeile("Ähnlichkeitsfaktor=" + zahl(gegebenHa) + "/" + zahl(h1) + "=" +
          zahl(f));
    zeile("Durch Multiplikation der Seiten des Hilfsdreiecks mit diesem Faktor erhält man die "
          "Seiten des gesuchten Dreiecks");
    const G seiten[] = {G::seiteA, G::seiteB, G::seiteC};
    long double neu[3] = {};
    for (int i = 0; i < 3; ++i) {
        neu[i] = hilf[seiten[i]] * f;
        zeile("");
        zeile("Seite " + sym(seiten[i]) + " des gesuchten Dreiecks: " + zahl(hilf[seiten[i]]) +
              "*" + zahl(f) + "=" + zahl(neu[i]));
    }
    zeile("");
    zeile("Nun können die restlichen Größen des gesuchten Dreiecks bestimmt werden");
    ziel = {};
    for (int i = 0; i < 3; ++i)
        ziel[seiten[i]] = neu[i];
    return loeseSeiteSeiteSeite(ziel, G::seiteA, G::seiteB, G::seiteC);
}
