// The triangle solvers with the perimeter U: with two sides, two angles, a
// side and an angle, and with a side or an angle together with a height,
// the area or the inradius. Each reduces the task to a basic solver (three
// sides, a side and two angles, two sides and an opposite angle) or to two
// sides and a height.

#include "planimetry/dreieckunit.h"

#include "core/exakteZahl.h"

#include <cmath>
#include <vector>


#include "planimetry/dreieckunit_intern.h"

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

using dreieckIntern::cosinusGrad;

}  // namespace

bool TDreiecksMethoden::loeseSeiteSeiteUmfang(TDreiecksGroessenArray& gr, G umfang, G seite1,
                                              G seite2)
{
    const G z = dritteSeite(seite1, seite2);
    naechsterSchritt();
    // Typed values give the third side exactly, rounded once: 1; 1 and
    // U = 2,0000000000000000000000002 leave c = 2*10^(-25), though U is 2
    // in 80 bits.
    const auto U = getippt(gr, umfang);
    const auto s1 = getippt(gr, seite1);
    const auto s2 = getippt(gr, seite2);
    gr[z] = U && s1 && s2 ? gerundet(mpq_class(*U - *s1 - *s2))
                          : gr[umfang] - gr[seite1] - gr[seite2];
    zeile(sym(z) + "=" + sym(umfang) + "-" + sym(seite1) + "-" + sym(seite2) + "=" + zahl(gr[z]));
    return loeseSeiteSeiteSeite(gr, seite1, seite2, z);
}

bool TDreiecksMethoden::loeseWinkelWinkelUmfang(G umfang, G winkel1, G winkel2)
{
    const G k = gegenseite(winkel1);
    const G w3 = dritterWinkel(winkel1, winkel2);
    winkelsummensatz(ziel, winkel1, winkel2, w3);
    // The cosines of the half angles and the sine from the angles' exact
    // values where they are known (an angle left as 180° - 3*10^(-20)° is
    // 180 in 80 bits, its half cosine is not 0).
    const long double r = ziel[umfang] / (8 * halbCosinusVon(ziel, winkel1) *
                                          halbCosinusVon(ziel, winkel2) *
                                          halbCosinusVon(ziel, w3));
    ziel[G::radiusUmkreis] = r;
    naechsterSchritt();
    zeile("Anwendung der Formel " + sym(G::radiusUmkreis) + "=" + umkreisradiusUmfangText() + "=" +
          zahl(r));
    ziel[k] = 2 * r * sinusVon(ziel, winkel1);
    naechsterSchritt();
    zeile(sym(k) + "=2*" + sym(G::radiusUmkreis) + "*sin(" + sym(winkel1) + ")=" + zahl(ziel[k]));
    return loeseSeiteWinkelWinkel(ziel, winkel1, k, winkel2, false);
}

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelUmfang(G umfang, G seite, G winkel)
{
    const G g = gegenseite(winkel);
    const G t = dritteSeite(seite, g);
    const long double U = ziel[umfang];
    const long double a = ziel[seite];
    const long double d = U - a;
    const long double cosBeta = cosinusGrad(ziel[winkel]);
    const long double Gz = d * d + a * a - 2 * a * d * cosBeta;
    const long double N = 2 * d - 2 * a * cosBeta;
    naechsterSchritt();
    zeile("Anwendung des Cosinussatzes: " + cosinussatzText(g, seite, t, winkel));
    zeile("Ersetzen von " + sym(t) + " durch " + sym(umfang) + "-" + sym(seite) + "-" + sym(g) +
          " und Subtraktion von " + sym(g) + "^2 auf beiden Seiten der Gleichung " +
          "ergibt eine lineare Gleichung mit der Variablen " + sym(g));
    // The side g and the third side U - a - g must form a triangle with a;
    // a side computed from a height meets no perimeter check before.
    bool zulaessig = !dreieckIntern::nullBei(N, 2 * d + 2 * a * std::fabs(cosBeta));
    if (zulaessig) {
        const long double gWert = Gz / N;
        const long double tWert = U - a - gWert;
        zulaessig = vergleiche(gWert, 0) > 0 && vergleiche(tWert, 0) > 0 &&
                    istDreieck(a, gWert, tWert);
    }
    if (!zulaessig) {
        zeile("Der Umfang ist zu klein");
        return false;
    }
    ziel[g] = Gz / N;
    zeile("Es folgt: " + sym(g) + "=" + zahl(ziel[g]));
    // The perimeter fixes the third side as well: the three sides give the
    // one triangle (the sine rule on g, seite and the angle would offer the
    // supplement of the angle opposite seite, and near 90° it could not
    // tell the two apart).
    return loeseSeiteSeiteUmfang(ziel, umfang, seite, g);
}

bool TDreiecksMethoden::loeseSeiteGegenwinkelUmfang(G umfang, G seite, G winkel)
{
    const G r = seite == G::seiteA ? G::seiteC : seite == G::seiteB ? G::seiteA : G::seiteB;
    const G t = dritteSeite(seite, r);
    gegebeneNachZiel2Kopieren(umfang, seite, winkel);
    naechsterSchritt();
    const long double U = ziel[umfang];
    const long double a = ziel[seite];
    const long double p = a - U;
    const long double q = (U - 2 * a) * U / (2 * (1 + cosinusGrad(ziel[winkel])));
    zeile("Anwendung des Cosinussatzes: " + cosinussatzText(seite, r, t, winkel));
    zeile("Ersetzen von " + sym(t) + " durch " + sym(umfang) + "-" + sym(seite) + "-" + sym(r));
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    quadratischeGleichungLoesen(r, sym(seite) + "-" + sym(umfang), p, q,
                                sym(umfang) + "*(" + sym(umfang) + "-2*" + sym(seite) +
                                    ")/(2*(1+cos(" + sym(winkel) + ")))",
                                w1, w2, loesbar, zweiLoesungen);
    const int n = schritt;
    if (!loesbar)
        return false;
    const bool ergebnis = loeseSeiteSeiteUmfang(ziel, umfang, seite, r);
    if (!zweiLoesungen)
        return ergebnis;
    zweiteLoesungAnkuendigen("Es existiert eine 2. Lösung beim ", n, r, w2);
    ziel2[r] = w2;
    const bool zweites = loeseSeiteSeiteUmfang(ziel2, umfang, seite, r);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseSeiteHoeheUmfang(G umfang, G seite, G hoehe)
{
    if (vergleiche(ziel[umfang], ziel[seite]) <= 0) {
        zeile("Der Umfang muss größer als die Seite " + sym(seite) + " sein");
        return false;
    }
    const G w = winkelZwischen(seiteUnter(hoehe), seite);
    long double phi = 0;
    if (!winkelMitSinusdefinition(ziel, hoehe, seite, w, phi))
        return false;
    const int n = schritt;
    const TDreiecksGroessenArray vorher = ziel;
    const bool spitz = loeseSeiteAnliegenderWinkelUmfang(umfang, seite, w);
    if (planimetrieRegel::gleich(vorher[w], 90))
        return spitz;

    // The height fixes only the sine of the angle: its obtuse supplement
    // may give a triangle as well, or the only one. The triangle of the
    // acute angle comes first (each angle gives one triangle, its three
    // sides fixed by the perimeter, so the order is the same at every size).
    std::vector<TDreiecksGroessenArray> dreiecke;
    if (spitz)
        dreiecke.push_back(ziel);
    if (spitz && zweiteLoesung)
        dreiecke.push_back(ziel2);
    ziel = vorher;
    zweiteLoesung = false;
    ziel[w] = bogenToGrad(planimetriePi - phi);
    zeile("");
    zeile("Der " + ganzeZahl(n) + ". Schritt lässt auch den stumpfen Winkel zu: " + sym(w) +
          "=180°-" + zahl(vorher[w]) + "°=" + zahl(ziel[w]) + "°");
    if (loeseSeiteAnliegenderWinkelUmfang(umfang, seite, w)) {
        dreiecke.push_back(ziel);
        if (zweiteLoesung)
            dreiecke.push_back(ziel2);
    }
    zweiteLoesung = dreiecke.size() > 1;
    if (dreiecke.empty())
        return false;
    ziel = dreiecke[0];
    if (zweiteLoesung)
        ziel2 = dreiecke[1];
    return true;
}

bool TDreiecksMethoden::loeseSeiteFlaecheUmfang(G umfang, G seite, G /*groesse*/, bool mitHoehe)
{
    const long double U = ziel[umfang];
    const long double a = ziel[seite];
    if (vergleiche(U, a) <= 0) {
        zeile("Der Umfang muss größer als die Seite sein");
        return false;
    }
    const G s2 = seite == G::seiteA ? G::seiteC : seite == G::seiteB ? G::seiteA : G::seiteB;
    const G h = hoeheAuf(seite);
    const G t = dritteSeite(seite, s2);
    const G A = G::flaecheDreieck;
    naechsterSchritt();
    if (mitHoehe) {
        gegebeneNachZiel2Kopieren(umfang, seite, h);
        ziel[A] = a * ziel[h] / 2;
        zeile(sym(A) + "=" + sym(seite) + "*" + sym(h) + "/2=" + zahl(ziel[A]));
    } else {
        gegebeneNachZiel2Kopieren(umfang, seite, A);
        ziel[h] = 2 * ziel[A] / a;
        zeile(sym(h) + "=2*" + sym(A) + "/" + sym(seite) + "=" + zahl(ziel[h]));
    }
    const long double F = ziel[A];
    const TDreiecksGroessenArray b0 = ziel;
    naechsterSchritt();
    zeile("Anwendung der Formel " + sym(A) + "=" + flaecheHeronText());
    zeile(sym(t) + " wird durch " + sym(umfang) + "-" + sym(seite) + "-" + sym(s2) +
          " ersetzt und die Gleichung wird quadriert");
    const long double p = a - U;
    const long double q = (U * U - 2 * a * U) / 4 + 4 * F * F / ((U - 2 * a) * U);
    const std::string su = sym(umfang), ss = sym(seite);
    const int n = schritt;
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    quadratischeGleichungLoesen(s2, ss + "-" + su, p, q,
                                "(" + su + "^2-2*" + ss + "*" + su + ")/4" + "+" + "4*" + sym(A) +
                                    "^2/(" + su + "*(" + su + "-2*" + ss + "))",
                                w1, w2, loesbar, zweiLoesungen);
    if (!loesbar)
        return false;
    bool ergebnis = loeseSeiteSeiteHoehe(seite, s2, h);
    if (!zweiLoesungen)
        return ergebnis;

    // The second triangle is built in ziel itself, from the array before
    // the equation; the first one waits in b1.
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt: " + sym(s2) + "=" +
          zahl(w2));
    const TDreiecksGroessenArray b1 = ziel;
    ziel = b0;
    ziel[s2] = w2;
    zweiteLoesung = loeseSeiteSeiteHoehe(seite, s2, h);
    if (zweiteLoesung && ergebnis) {
        ziel2 = ziel;
        ziel = b1;
    } else if (zweiteLoesung) {
        ergebnis = true;
        zweiteLoesung = false;
    } else if (ergebnis) {
        ziel = b1;
    }
    return ergebnis;
}

bool TDreiecksMethoden::loeseWinkelHoeheUmfang(G umfang, G winkel, G hoehe)
{
    const G s = dritteSeite(gegenseite(winkel), seiteUnter(hoehe));
    hypotenuseMitSinusdefinition(ziel, hoehe, winkel, s);
    return loeseSeiteAnliegenderWinkelUmfang(umfang, s, winkel);
}

bool TDreiecksMethoden::loeseSeiteInkreisradiusUmfang(G umfang, G seite, G radius)
{
    naechsterSchritt();
    ziel[G::flaecheDreieck] = ziel[radius] * ziel[umfang] / 2;
    zeile(sym(G::flaecheDreieck) + "=" + sym(radius) + "*" + sym(umfang) + "/2=" +
          zahl(ziel[G::flaecheDreieck]));
    return loeseSeiteFlaecheUmfang(umfang, seite, G::flaecheDreieck, false);
}
