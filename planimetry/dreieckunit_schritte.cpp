// The triangle calculator's step writers (each computes one quantity by a
// named theorem in a step of its own) and the texts that explain why three
// given quantities do not determine a triangle.

#include "planimetry/dreieckunit.h"

#include <algorithm>
#include <cmath>


#include "core/exakteZahl.h"
#include "planimetry/dreieckunit_intern.h"

namespace {

using dreieckIntern::arcusArgument;

using G = TDreiecksGroesse;

long double bogen(long double grad)
{
    return TPlanimetrieMethoden::gradToBogen(grad);
}

// Half the angle tolerance of the order check (1e-9°), so that the two
// base angles of an isosceles triangle never differ by more than it.
constexpr long double basiswinkelSpielraum = 5e-10L;

const char* kopf = "Die drei Größen sind nicht voneinander unabhängig, da ";

using planimetrieRegel::erfuellt;

}  // namespace

// --- step writers ---

bool TDreiecksMethoden::arcusDefiniert(const std::string& name, const char* arcus,
                                       const std::string& ausdruck, long double& x)
{
    if (arcusArgument(x))
        return true;
    zeile("Da " + ausdruck + "=" + zahl(x) + (x > 0 ? ">1" : "<-1") + ", ist " + name + "=" +
          arcus + "(" + ausdruck + ") nicht definiert");
    return false;
}

// Shared by the three angle writers.
bool TDreiecksMethoden::arcusDefiniert(TDreiecksGroessenArray& gr, G t, const char* arcus,
                                       const std::string& ausdruck, long double& x,
                                       bool* definiert)
{
    if (arcusDefiniert(groessenName(t), arcus, ausdruck, x))
        return true;
    gr[t] = 0;
    if (definiert != nullptr)
        *definiert = false;
    return false;
}

long double TDreiecksMethoden::winkelsummensatz(TDreiecksGroessenArray& gr, G w1, G w2, G t)
{
    naechsterSchritt();
    // Two typed angles give the third from their exact values, rounded
    // once: 90 and 89,9999999999999999999 leave 10^(-19)°, not 0. So do a
    // typed angle and the exact rest of two typed angles: 10^(-20)° and
    // 2*10^(-20)° leave 180° - 3*10^(-20)°, which is 180 in 80 bits, and
    // beside 10^(-20)° it leaves 2*10^(-20)° again, not 0.
    const auto e1 = exakterWinkel(gr, w1);
    const auto e2 = exakterWinkel(gr, w2);
    // One typed angle goes in by its exact supplement: 180° - 10^(-25)°
    // is 180 in 80 bits, its supplement is not.
    // Sides known exactly give the angle from their exact values: 1; 1;
    // 2*10^(-25) leaves 1,15*10^(-23)° beside two angles that are 90 in
    // 80 bits.
    if (e1 && e2)
        gr[t] = gerundet(mpq_class(180 - *e1 - *e2));
    else if (getippteSeiten(gr))
        gr[t] = ausSeiten(gr, t);
    else if (e1)
        gr[t] = gerundet(mpq_class(180 - *e1)) - gr[w2];
    else if (e2)
        gr[t] = gerundet(mpq_class(180 - *e2)) - gr[w1];
    else
        gr[t] = 180 - gr[w1] - gr[w2];
    zeile("Anwendung des Winkelsummensatzes");
    zeile(groessenName(t) + "=180°-" + groessenName(w1) + "-" + groessenName(w2) + "=" +
          zahl(gr[t]) + "°");
    return gr[t];
}

long double TDreiecksMethoden::katheteMitPythagoras(TDreiecksGroessenArray& gr, G hyp, G kath,
                                                    const std::string& ergebnis)
{
    naechsterSchritt();
    // A leg longer than the hypotenuse has no right triangle: 0, never NaN.
    const long double wert = std::sqrt(std::max(0.0L, gr[hyp] * gr[hyp] - gr[kath] * gr[kath]));
    zeile("Anwendung des Satzes von Pythagoras");
    zeile(ergebnis + "=sqrt(" + groessenName(hyp) + "^2-" + groessenName(kath) +
          "^2)=" + zahl(wert));
    return wert;
}

bool TDreiecksMethoden::winkelMitSinusdefinition(TDreiecksGroessenArray& gr, G kath, G hyp, G t,
                                                 long double& bogenWert)
{
    naechsterSchritt();
    long double q = gr[kath] / gr[hyp];
    const int vergleich = planimetrieRegel::vergleiche(q, 1);
    if (vergleich > 0 || std::isnan(q)) {
        zeile("Da " + groessenName(kath) + "/" + groessenName(hyp) + "=" + zahl(q) + ">1, ist " +
              groessenName(t) + "=arcsin(" + groessenName(kath) + "/" + groessenName(hyp) +
              ") nicht definiert");
        return false;
    }
    if (vergleich == 0)
        q = 1;
    bogenWert = std::asin(q);
    gr[t] = bogenToGrad(bogenWert);
    zeile("Anwendung der Sinusdefinition im rechtwinkligen Dreieck");
    zeile(groessenName(t) + "=arcsin(" + groessenName(kath) + "/" + groessenName(hyp) + ")=" +
          zahl(gr[t]) + "°");
    return true;
}

long double TDreiecksMethoden::katheteMitSinusdefinition(TDreiecksGroessenArray& gr, G hyp,
                                                         G winkel, G t)
{
    naechsterSchritt();
    gr[t] = gr[hyp] * sinusVon(gr, winkel);
    zeile("Anwendung der Sinusdefinition im rechtwinkligen Dreieck");
    zeile(groessenName(t) + "=" + groessenName(hyp) + "*sin(" + groessenName(winkel) + ")=" +
          zahl(gr[t]));
    return gr[t];
}

long double TDreiecksMethoden::hypotenuseMitSinusdefinition(TDreiecksGroessenArray& gr, G kath,
                                                            G winkel, G t)
{
    naechsterSchritt();
    gr[t] = gr[kath] / sinusVon(gr, winkel);
    zeile("Anwendung der Sinusdefinition im rechtwinkligen Dreieck");
    zeile(groessenName(t) + "=" + groessenName(kath) + "/sin(" + groessenName(winkel) + ")=" +
          zahl(gr[t]));
    return gr[t];
}

long double TDreiecksMethoden::seiteMitSinussatz(TDreiecksGroessenArray& gr, G nennerWinkel,
                                                 G zaehlerWinkel, G seite, G t)
{
    naechsterSchritt();
    gr[t] = gr[seite] * sinusVon(gr, zaehlerWinkel) / sinusVon(gr, nennerWinkel);
    zeile("Anwendung des Sinussatzes");
    zeile(groessenName(t) + "=" + groessenName(seite) + "*sin(" + groessenName(zaehlerWinkel) +
          ")/sin(" + groessenName(nennerWinkel) + ")=" + zahl(gr[t]));
    return gr[t];
}

long double TDreiecksMethoden::winkelMitSinussatz(TDreiecksGroessenArray& gr, G winkel,
                                                  G nennerSeite, G zaehlerSeite, G t,
                                                  bool* definiert)
{
    naechsterSchritt();
    const std::string ausdruck = groessenName(zaehlerSeite) + "*sin(" + groessenName(winkel) +
                                 ")/" + groessenName(nennerSeite);
    long double x = gr[zaehlerSeite] * sinusVon(gr, winkel) / gr[nennerSeite];
    if (!arcusDefiniert(gr, t, "arcsin", ausdruck, x, definiert))
        return 0;
    dreieckIntern::sinusRundetAufEins(x);
    // Near 90° the arcsin is flat and keeps only half of the digits; when
    // the three sides are known, the same angle comes from them.
    const G gegen = gegenseite(t);
    const G andere1 = gegen == G::seiteA ? G::seiteB : G::seiteA;
    const G andere2 = gegen == G::seiteC ? G::seiteB : G::seiteC;
    const long double phi =
        dreieckIntern::arcusSinusMitSeiten(std::asin(x), gr[gegen], gr[andere1], gr[andere2]);
    gr[t] = bogenToGrad(phi);
    zeile("Anwendung des Sinussatzes");
    zeile(groessenName(t) + "=arcsin(" + ausdruck + ")=" + zahl(gr[t]) + "°");
    return phi;
}

long double TDreiecksMethoden::basiswinkelMitSinussatz(TDreiecksGroessenArray& gr, G winkel,
                                                       G nennerSeite, G zaehlerSeite, G t,
                                                       long double grad)
{
    naechsterSchritt();
    const long double x = gr[zaehlerSeite] * sinusVon(gr, winkel) / gr[nennerSeite];
    // The arcsin stands where it is accurate; near 90° its rounding can
    // spoil it by far more than the order check of sides and angles allows,
    // and then the known base angle takes its place.
    long double phi = bogen(grad);
    gr[t] = grad;
    if (std::fabs(x) <= 1) {
        const long double arcsin = std::asin(x);
        if (std::fabs(bogenToGrad(arcsin) - grad) <= basiswinkelSpielraum) {
            phi = arcsin;
            gr[t] = bogenToGrad(arcsin);
        }
    }
    zeile("Anwendung des Sinussatzes");
    zeile(groessenName(t) + "=arcsin(" + groessenName(zaehlerSeite) + "*sin(" +
          groessenName(winkel) + ")/" + groessenName(nennerSeite) + ")=" + zahl(gr[t]) + "°");
    return phi;
}

long double TDreiecksMethoden::winkelMitCosinussatz(TDreiecksGroessenArray& gr, G gegenseite,
                                                    G seite1, G seite2, G t, bool* definiert)
{
    naechsterSchritt();
    const std::string s1 = groessenName(seite1);
    const std::string s2 = groessenName(seite2);
    const std::string ausdruck = "(" + s1 + "^2+" + s2 + "^2-" + groessenName(gegenseite) +
                                 "^2)/(2*" + s1 + "*" + s2 + ")";
    long double x = (gr[seite1] * gr[seite1] + gr[seite2] * gr[seite2] -
                     gr[gegenseite] * gr[gegenseite]) /
                    (2 * gr[seite1] * gr[seite2]);
    if (!arcusDefiniert(gr, t, "arccos", ausdruck, x, definiert))
        return 0;
    // The value from the sides by a form that keeps its digits for needle
    // triangles; arccos where the rounding left the sides just outside.
    const long double stabil =
        ausSeiten(gr, dreieckIntern::winkelAn(dreieckIntern::ecke(gegenseite)));
    gr[t] = std::isfinite(stabil) ? stabil : bogenToGrad(std::acos(x));
    const long double phi = bogen(gr[t]);
    zeile("Anwendung des Cosinussatzes");
    zeile(groessenName(t) + "=arccos(" + ausdruck + ")=" + zahl(gr[t]) + "°");
    return phi;
}

long double TDreiecksMethoden::seiteMitCosinussatz(TDreiecksGroessenArray& gr, G seite1,
                                                   G seite2, G winkel, G t)
{
    naechsterSchritt();
    // s1^2 + s2^2 - 2*s1*s2*cos(w) as (s1 - s2)^2 + 4*s1*s2*sin(w/2)^2: a sum of
    // two terms that are never negative, so a small angle between two
    // long sides does not cancel the third side away.
    const long double halbSinus = halbSinusVon(gr, winkel);
    const long double differenz = gr[seite1] - gr[seite2];
    const long double quadrat =
        differenz * differenz + 4 * gr[seite1] * gr[seite2] * halbSinus * halbSinus;
    gr[t] = std::sqrt(quadrat);
    const std::string s1 = groessenName(seite1);
    const std::string s2 = groessenName(seite2);
    zeile("Anwendung des Cosinussatzes");
    zeile(groessenName(t) + "=sqrt(" + s1 + "^2+" + s2 + "^2-2*" + s1 + "*" + s2 + "*cos(" +
          groessenName(winkel) + "))=" + zahl(gr[t]));
    return gr[t];
}

long double TDreiecksMethoden::winkelAusUmkreisradius(TDreiecksGroessenArray& gr, G radius,
                                                      G seite, G t, bool* definiert)
{
    naechsterSchritt();
    const std::string ausdruck = groessenName(seite) + "/(2*" + groessenName(radius) + ")";
    long double x = gr[seite] / (2 * gr[radius]);
    if (!arcusDefiniert(gr, t, "arcsin", ausdruck, x, definiert))
        return 0;
    const long double phi = std::asin(x);
    gr[t] = bogenToGrad(phi);
    zeile(groessenName(t) + "=arcsin(" + ausdruck + ")=" + zahl(gr[t]) + "°");
    return phi;
}

long double TDreiecksMethoden::seiteAusUmkreisradius(TDreiecksGroessenArray& gr, G radius,
                                                     G winkel, G t)
{
    naechsterSchritt();
    gr[t] = 2 * sinusVon(gr, winkel) * gr[radius];
    zeile(groessenName(t) + "=2*sin(" + groessenName(winkel) + ")*" + groessenName(radius) +
          "=" + zahl(gr[t]));
    return gr[t];
}

long double TDreiecksMethoden::laengeAusFlaeche(TDreiecksGroessenArray& gr, G flaeche, G laenge,
                                                G t)
{
    naechsterSchritt();
    gr[t] = 2 * gr[flaeche] / gr[laenge];
    zeile(groessenName(t) + "=2*" + groessenName(flaeche) + "/" + groessenName(laenge) + "=" +
          zahl(gr[t]));
    return gr[t];
}

// --- dependency texts ---

void TDreiecksMethoden::abhaengigkeitSinus(G x, G y, G w, std::string& text)
{
    text = std::string(kopf) + "sin(" + groessenName(w) + ")=" + groessenName(x) + "/" +
           groessenName(y);
    zeile(text);
    unendlichVieleLoesungenMelden(erfuellt(ziel[x], ziel[y] * sinusVon(ziel, w)), text);
}

void TDreiecksMethoden::abhaengigkeitSinusDoppelt(G x, G y, G w, std::string& text)
{
    text = std::string(kopf) + "sin(" + groessenName(w) + ")=" + groessenName(x) + "/(2*" +
           groessenName(y) + ")";
    zeile(text);
    unendlichVieleLoesungenMelden(erfuellt(ziel[x], 2 * ziel[y] * sinusVon(ziel, w)), text);
}

void TDreiecksMethoden::abhaengigkeitProdukt(G x, G y, G z, std::string& text)
{
    text = std::string(kopf) + groessenName(x) + "=" + groessenName(y) + "*" + groessenName(z) +
           "/2";
    zeile(text);
    unendlichVieleLoesungenMelden(erfuellt(ziel[x], ziel[y] * ziel[z] / 2), text);
}

void TDreiecksMethoden::abhaengigkeitGleichschenklig(G x, G y, G z, std::string& text)
{
    text = std::string(kopf) + "aus " + groessenName(x) + "=" + groessenName(y) +
           " die Gleichschenkligkeit des Dreiecks folgt und daher gilt: " + groessenName(x) +
           "=" + groessenName(z);
    zeile(text);
    unendlichVieleLoesungenMelden(erfuellt(ziel[x], ziel[z]), text);
}

void TDreiecksMethoden::abhaengigkeitThaleskreis(G winkel, G seite, G linie, std::string& text)
{
    text = groessenName(winkel) + "=90°, daher sind " + groessenName(linie) + " und " +
           groessenName(seite) + "/2 Radien im Thaleskreis und damit gleich groß" +
           " - die Größen sind also nicht unabhängig voneinander";
    zeile(text);
    unendlichVieleLoesungenMelden(erfuellt(ziel[linie], ziel[seite] / 2), text);
}

void TDreiecksMethoden::abhaengigkeitRechterWinkel(G x, G winkel, G y, std::string& text)
{
    text = "Da " + groessenName(winkel) + "=90°, muss gelten: " + groessenName(y) + "=" +
           groessenName(x) + " - die Größen sind also nicht unabhängig voneinander";
    zeile(text);
    unendlichVieleLoesungenMelden(erfuellt(ziel[y], ziel[x]), text);
}

bool TDreiecksMethoden::abhaengigkeitInkreisFlaecheUmfang(std::string& text)
{
    const std::string i = groessenName(G::radiusInkreis);
    const std::string a = groessenName(G::flaecheDreieck);
    const std::string u = groessenName(G::umfangDreieck);
    text = i + ", " + a + " und " + u + " sind nicht voneinander unabhängig, da " + a + "=" + i +
           "*" + u + "/2";
    zeile(text);
    // Of all triangles with the inradius i the equilateral one has the
    // smallest perimeter, 6*sqrt(3)*i, and it alone has it; a larger one
    // leaves a whole family.
    const long double r = ziel[G::radiusInkreis];
    const long double umfang = ziel[G::umfangDreieck];
    const long double kleinsterUmfang = 6 * std::sqrt(3.0L) * r;
    const bool flaechePasst = erfuellt(ziel[G::flaecheDreieck], r * umfang / 2);
    if (flaechePasst && erfuellt(umfang, kleinsterUmfang)) {
        zeile("Da " + u + "=6*sqrt(3)*" + i + ", hat das Dreieck den kleinsten Umfang, den ein "
              "Dreieck mit dem Inkreisradius " + i + " haben kann: Es ist gleichseitig mit der "
              "Seitenlänge " + u + "/3");
        naechsterSchritt();
        ziel[G::seiteA] = umfang / 3;
        return loeseGleichseitigesDreieck(ziel, G::seiteA, false);
    }
    if (flaechePasst && !(umfang > kleinsterUmfang))
        melden(text + "; ein Dreieck mit dem Inkreisradius " + i + " hat mindestens den Umfang "
               "6*sqrt(3)*" + i + ", daher existiert keine Lösung");
    else
        unendlichVieleLoesungenMelden(flaechePasst, text);
    return false;
}

bool TDreiecksMethoden::rechterWinkelGleicheLaengen(const TDreiecksGroessenArray& gr, G winkel,
                                                    G seite, G hoehe)
{
    struct Paar {
        G winkel, seite, hoehe;
    };
    static constexpr Paar paare[] = {
        {G::winkelA, G::seiteB, G::hoeheC}, {G::winkelA, G::seiteC, G::hoeheB},
        {G::winkelB, G::seiteA, G::hoeheC}, {G::winkelB, G::seiteC, G::hoeheA},
        {G::winkelC, G::seiteA, G::hoeheB}, {G::winkelC, G::seiteB, G::hoeheA},
    };
    const bool passt = std::any_of(std::begin(paare), std::end(paare), [&](const Paar& p) {
        return p.winkel == winkel && p.seite == seite && p.hoehe == hoehe;
    });
    if (!passt)
        return false;
    const bool gleich = erfuellt(gr[seite], gr[hoehe]);
    zeile("Wegen des rechten Winkels müssen " + groessenName(seite) + " und " +
          groessenName(hoehe) + " gleich lang sein." +
          (gleich ? " Daher sind die Angaben nicht unabhängig voneinander."
                  : " Daher existiert keine Lösung."));
    return true;
}
