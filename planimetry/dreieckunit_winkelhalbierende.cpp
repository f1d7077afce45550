// The triangle solvers with a bisector: with two sides or two angles, with
// a side and an angle at one of its ends, with an angle and a height, and
// with a side and a height. The bisector cuts off a partial triangle (its
// vertex, the foot on the opposite side and a third vertex) in which the
// laws of sines and cosines give a further angle; an angle found by arcsin
// has a second candidate, its supplement.

#include "planimetry/dreieckunit.h"

#include <algorithm>
#include <cmath>

#include "core/exakteZahl.h"
#include "planimetry/dreieckunit_intern.h"

using namespace dreieckIntern;

// --- two sides or two angles ---

bool TDreiecksMethoden::loeseSeiteSeiteWinkelhalbierende(G s1, G s2, G wh)
{
    const G o = seiteAn(ecke(wh));
    const long double x = ziel[s1], y = ziel[s2], w = ziel[wh];
    const long double S = (x + y) * (x + y);
    const long double P = x * y;
    const std::string A = "(" + sym(s1) + "+" + sym(s2) + ")^2";
    const std::string B = sym(s1) + "*" + sym(s2);
    if (vergleiche(w, std::sqrt(P)) >= 0) {
        zeile(sym(wh) + " muss kleiner als " + zahl(std::sqrt(P)) + " sein");
        return false;
    }
    naechsterSchritt();
    zeile("Grundlage ist die Formel " + sym(wh) + "=" + winkelhalbierendeSeitenText(o, s1, s2));
    zeile("Die Auflösung nach " + sym(o) + " ergibt: ");
    ziel[o] = wurzel(S - w * w * S / P);
    zeile(sym(o) + "=sqrt(" + A + "-" + A + "*" + sym(wh) + "^2/(" + B + "))=" + zahl(ziel[o]));
    return loeseSeiteSeiteSeite(ziel, o, s1, s2);
}

bool TDreiecksMethoden::loeseWinkelWinkelWinkelhalbierende(G w1, G w2, G wh)
{
    // The partial triangle of the bisector, the side k and the angle u at
    // the other end of k; v is the bisected angle.
    const int e = ecke(wh);
    const G v = winkelAn(e);
    const G k = seiteAn((e + 2) % 3);
    const G u = winkelAn((e + 1) % 3);
    winkelsummensatz(ziel, w1, w2, dritterWinkel(w1, w2));
    zeile("Anwendung des Sinussatzes in dem Teildreieck aus " + sym(wh) + ", " + sym(u) + " und " +
          sym(k) + ":");
    // The angle at the bisector's foot, 180° - u - v/2, and its sine from
    // the exact angles where they are known: with u = 180° - 10^(-20)° it
    // is 10^(-20)° - v/2, which 180 - u - v/2 in 80 bits makes negative.
    const auto eu = exakterWinkel(ziel, u);
    const auto ev = exakterWinkel(ziel, v);
    const long double sinPhi = eu && ev ? TWinkelWert::genau(180 - *eu - *ev / 2).sinus()
                                        : sinusGrad(ergaenzung(ziel, u) - ziel[v] / 2);
    ziel[k] = sinPhi * ziel[wh] / sinusVon(ziel, u);
    zeile(sym(k) + "=sin(180°-" + sym(u) + "-" + sym(v) + "/2)*" + sym(wh) + "/sin(" + sym(u) +
          ")=" + zahl(ziel[k]));
    return loeseSeiteWinkelWinkel(ziel, u, k, v, false);
}

// --- a side and an angle at one of its ends ---

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelWinkelhalbierende(G winkel, G wh, G seite)
{
    // s: the angle at the other end of seite; o: the side opposite winkel.
    const G s = dritterWinkel(winkel, gegenwinkel(seite));
    const G o = gegenseite(winkel);
    const long double a = ziel[seite], w = ziel[wh], phi = ziel[winkel];
    gegebeneNachZiel2Kopieren(winkel, wh, seite);
    naechsterSchritt();
    zeile("Anwendung des Cosinussatzes im Teildreieck aus " + sym(wh) + ", " + sym(seite) +
          " und einem Teilstück von " + sym(o));
    const long double p = wurzel(a * a + w * w - 2 * a * w * halbCosinusVon(ziel, winkel));
    zeile("p=sqrt(" + sym(seite) + "^2+" + sym(wh) + "^2-2*" + sym(seite) + "*" + sym(wh) +
          "*cos(" + sym(winkel) + "/2))=" + zahl(p));
    const int n = schritt;
    zeile("Anwendung des Sinussatzes in diesem Teildreieck:");
    // The partial triangle's three sides are known: near 90° they decide
    // the angle, which then has no second candidate.
    const long double delta =
        arcusSinusMitSeiten(arcusSinus(halbSinusVon(ziel, winkel) * w / p), w, a, p);
    zeile(sym(s) + "=arcsin(sin(" + sym(winkel) + "/2)*" + sym(wh) + "/p)=" + zahl(grad(delta)) + "°");
    ziel[s] = grad(delta);
    const bool ergebnis = loeseSeiteWinkelWinkel(ziel, winkel, seite, s, true);
    const long double delta2 = grad(planimetriePi - delta);
    // The supplement leaves room beside phi when phi + delta2 < 180°, that
    // is phi < delta: decided on the two angles, not on their sum in 80
    // bits, which is 180 for a sum 10^(-20)° below it.
    if (vergleiche(phi, grad(delta)) >= 0 || gleich(delta2, grad(delta)))
        return ergebnis;
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt: " + sym(s) + "=" +
          zahl(delta2) + "°");
    ziel2[s] = delta2;
    const bool zweites = loeseSeiteWinkelWinkel(ziel2, winkel, seite, s, true);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelAndereWinkelhalbierende(G seite, G winkel,
                                                                             G wh)
{
    // s: the bisected angle; o: the side opposite its vertex.
    const G s = winkelAn(ecke(wh));
    const G o = seiteAn(ecke(wh));
    const long double a = ziel[seite], phi = ziel[winkel], w = ziel[wh];
    gegebeneNachZiel2Kopieren(seite, winkel, wh);
    naechsterSchritt();
    const int n = schritt;
    zeile("Anwendung des Sinussatzes im Teildreieck aus " + sym(wh) + ", " + sym(seite) +
          " und einem Teilstück von " + sym(o));
    // A bisector too short for the angle at the foot: no triangle.
    const std::string ausdruck = "sin(" + sym(winkel) + ")*" + sym(seite) + "/" + sym(wh);
    long double x = sinusVon(ziel, winkel) * a / w;
    if (!arcusDefiniert("delta", "arcsin", ausdruck, x))
        return false;
    // The bisector touching the circle about its vertex: one angle of 90°.
    const bool beruehrt = sinusRundetAufEins(x);
    const long double delta = grad(std::asin(x));
    const long double delta2 = 180 - delta;
    zeile("delta=arcsin(" + ausdruck + ")");
    zeile("Lösungen sind " + zahl(delta) + "° und " + zahl(delta2));
    // The bisected angle 2*(180° - d - phi) for the angle d at the foot,
    // with 180° - phi exact (phi = 180° - 10^(-20)° leaves 10^(-20)°, not
    // 0); the first one leaves room for a third angle when
    // g1 + phi < 180°, that is 180° - phi < 2*delta.
    const long double rest = ergaenzung(ziel, winkel);
    const long double g1 = 2 * (rest - delta);
    const long double g2 = 2 * (delta - phi);
    const bool erstesZulaessig = vergleiche(rest, 2 * delta) < 0;
    const bool zweitesZulaessig = !beruehrt && vergleiche(g2 + phi, 180) < 0;
    auto winkelZeile = [&](long double d, long double g) {
        zeile(sym(s) + "=2*(180°-" + zahl(d) + "°-" + sym(winkel) + ")=" + zahl(g) + "°");
    };
    bool ergebnis = false;
    if (erstesZulaessig) {
        ziel[s] = g1;
        winkelZeile(delta, g1);
        if (!zweitesZulaessig)
            zeile(zahl(delta2) + "° kommt nicht in Betracht");
        ergebnis = loeseSeiteWinkelWinkel(ziel, winkel, seite, s, true);
    }
    if (!zweitesZulaessig)
        return ergebnis;
    if (erstesZulaessig) {
        zeile("");
        zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt");
    }
    ziel2[s] = g2;
    winkelZeile(delta2, g2);
    if (!erstesZulaessig)
        zeile(zahl(delta) + "° kommt nicht in Betracht");
    const bool zweites = loeseSeiteWinkelWinkel(ziel2, winkel, seite, s, true);
    if (erstesZulaessig)
        return zweiteLoesungEinordnen(ergebnis, zweites);
    ziel = ziel2;
    return zweites;
}

// --- an angle and a height ---

bool TDreiecksMethoden::loeseWinkelWinkelhalbierendeHoehe(G winkel, G hoehe, G wh)
{
    // k: the side from the height's vertex to winkel's vertex; s: the
    // angle at the height's vertex.
    const G k = dritteSeite(seiteUnter(hoehe), gegenseite(winkel));
    const G s = winkelAn(ecke(hoehe));
    const long double phi = ziel[winkel], w = ziel[wh];
    gegebeneNachZiel2Kopieren(winkel, hoehe, wh);
    hypotenuseMitSinusdefinition(ziel, hoehe, winkel, k);
    const int n = schritt;
    zeile("Anwendung des Cosinussatzes im Teildreieck aus " + sym(wh) + ", " + sym(s) + " und " +
          sym(k) + ":");
    const long double K = ziel[k];
    const long double p = wurzel(K * K + w * w - 2 * K * w * halbCosinusVon(ziel, winkel));
    zeile("p=sqrt(" + sym(k) + "^2+" + sym(wh) + "^2-2*" + sym(k) + "*" + sym(wh) + "*cos(" +
          sym(winkel) + "/2))=" + zahl(p));
    // The partial triangle's three sides are known: near 90° they decide
    // the angle, which then has no second candidate.
    const long double delta = arcusSinusMitSeiten(arcusSinus(w * halbSinusVon(ziel, winkel) / p), w, K, p);
    const long double delta2 = planimetriePi - delta;
    zeile(sym(s) + "=arcsin(" + sym(wh) + "*sin(" + sym(winkel) + "/2)/p)=" + zahl(grad(delta)) +
          "°");
    ziel[s] = grad(delta);
    const bool ergebnis = loeseSeiteWinkelWinkel(ziel, winkel, k, s, true);
    // phi + delta2 < 180° is phi < delta.
    if (!(bogen(phi) < delta) || gleich(delta2, delta))
        return ergebnis;
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt");
    zeile(sym(s) + "=" + zahl(grad(delta2)) + "°");
    ziel2[k] = K;
    ziel2[s] = grad(delta2);
    const bool zweites = loeseSeiteWinkelWinkel(ziel2, winkel, k, s, true);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseWinkelHoeheWinkelhalbierendeAndereEcke(G winkel, G hoehe, G wh)
{
    const long double phi = ziel[winkel], h = ziel[hoehe], w = ziel[wh];
    if (planimetrieRegel::gleich(h, w))
        return loeseGleichschenkligMitBasishoehe(winkel, hoehe);
    if (vergleiche(w, h) < 0) {
        zeile(sym(wh) + " muss mindestens so groß wie " + sym(hoehe) + " sein");
        return false;
    }
    // k: the side from the common vertex of the height and the bisector to
    // winkel's vertex; t: the angle at that common vertex.
    const G k = dritteSeite(seiteUnter(hoehe), gegenseite(winkel));
    const G t = winkelAn(ecke(wh));
    gegebeneNachZiel2Kopieren(winkel, hoehe, wh);
    const long double K = hypotenuseMitSinusdefinition(ziel, hoehe, winkel, k);
    const int n = schritt;
    zeile("Anwendung des Sinussatzes im Teildreieck aus " + sym(k) + ", " + sym(winkel) + " und " +
          sym(wh) + ":");
    const long double delta = grad(arcusSinus(K * sinusVon(ziel, winkel) / w));
    const long double delta2 = 180 - delta;
    zeile("delta=arcsin(" + sym(k) + "*sin(" + sym(winkel) + ")/" + sym(wh) + ")");
    zeile("Ergebnis: delta=" + zahl(delta) + "° oder delta=" + zahl(delta2) + "°");
    // As above: 180° - phi exact, g1 + phi < 180° is 180° - phi < 2*delta.
    const long double rest = ergaenzung(ziel, winkel);
    const long double g1 = 2 * (rest - delta);
    const long double g2 = 2 * (delta - phi);
    zeile(sym(t) + "=2*(180°-" + zahl(delta) + "°-" + zahl(phi) + "°)=" + zahl(g1) + "° oder " +
          sym(t) + "=2*(180°-" + zahl(delta2) + "°-" + zahl(phi) + "°)=" + zahl(g2) + "°");
    bool nurZweiter = false;
    if (rest < 2 * delta) {
        ziel[t] = g1;
    } else if (g2 > 0) {
        zeile("Wegen des Winkelsummensatzes kommt nur der zweite Wert in Betracht");
        ziel[t] = g2;
        nurZweiter = true;
    } else {
        zeile("Wegen des Winkelsummensatzes existiert keine Lösung");
        return false;
    }
    const bool ergebnis = loeseSeiteWinkelWinkel(ziel, t, k, winkel, true);
    // A second value that is not positive is no angle.
    if (!(g2 + phi < 180 && g2 > 0) || nurZweiter)
        return ergebnis;
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt: delta=" + zahl(delta2) +
          "° und folglich " + sym(t) + "=" + zahl(g2) + "°");
    ziel2[k] = K;
    ziel2[t] = g2;
    const bool zweites = loeseSeiteWinkelWinkel(ziel2, t, k, winkel, true);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

// --- a side and a height ---

namespace {

// The angle at the end W of seite that the height from its other end V
// faces: the vertex that is neither V nor the one opposite seite.
G winkelAmAnderenEnde(G seite, G hoehe)
{
    return winkelAn(3 - ecke(seite) - ecke(hoehe));
}

}  // namespace

bool TDreiecksMethoden::loeseSeiteHoeheWinkelhalbierendeGleicheEcke(G seite, G hoehe, G wh)
{
    const long double s = ziel[seite], h = ziel[hoehe], w = ziel[wh];
    if (planimetrieRegel::gleich(h, w))
        return loeseGleichschenkligMitBasishoehe(seite, hoehe);
    if (vergleiche(w, h) < 0) {
        zeile(sym(wh) + " muss mindestens so groß wie " + sym(hoehe) + " sein");
        return false;
    }
    const G e = winkelAmAnderenEnde(seite, hoehe);
    const G t = winkelAn(ecke(wh));
    const TDreiecksGroessenArray gegeben = ziel;
    long double eBogen = 0;
    if (!winkelMitSinusdefinition(ziel, hoehe, seite, e, eBogen))
        return false;
    zeile("Sollte " + sym(hoehe) + " außerhalb des Dreiecks liegen, so wäre " + sym(e) + "=" +
          zahl(180 - ziel[e]) + "°");
    zeile("Anwendung des Sinussatzes im Teildreieck aus " + sym(seite) + "," + sym(e) + " und " +
          sym(wh) + ":");
    const long double delta = grad(arcusSinus(std::sin(eBogen) * s / w));
    const long double delta2 = 180 - delta;
    zeile("delta=arcsin(" + sym(seite) + "*sin(" + sym(e) + ")/" + sym(wh) + ")");
    zeile("Ergebnis: delta1=" + zahl(delta) + "° und delta2=" + zahl(delta2) + "°");

    // The angle t at V for the angle eGrad at W and the angle d at the
    // bisector's foot (the bisector halves t).
    auto winkelBeiV = [](long double eGrad, long double d) { return 2 * (180 - eGrad - d); };
    auto zulaessig = [&](long double eGrad, long double tv) {
        return vergleiche(tv, 0) > 0 && eGrad + tv < 180;
    };
    // Each attempt starts from the givens, so that a failed one leaves
    // nothing behind for the next.
    auto versuch = [&](long double eGrad, long double d) {
        const long double tv = winkelBeiV(eGrad, d);
        if (!zulaessig(eGrad, tv))
            return false;
        ziel = gegeben;
        ziel[e] = eGrad;
        ziel[t] = tv;
        zeile("Wegen des Winkelsummensatzes kommt nur in Betracht:");
        zeile(sym(t) + "=2*(180°-" + zahl(eGrad) + "°-" + zahl(d) + "°)=" + zahl(tv) + "°");
        return loeseSeiteWinkelWinkel(ziel, e, seite, t, true);
    };
    // The candidates in the order they are tried: the foot of the height
    // inside (e acute) or outside, each with both angles at the bisector's
    // foot (winkelsummensatzAuswahl).
    const long double eSpitz = ziel[e];
    struct Kandidat {
        long double e, d;
    };
    const Kandidat kandidaten[4] = {
        {eSpitz, delta}, {eSpitz, delta2}, {180 - eSpitz, delta}, {180 - eSpitz, delta2}};
    int erster = -1;
    for (int i = 0; i < 4 && erster < 0; ++i)
        if (versuch(kandidaten[i].e, kandidaten[i].d))
            erster = i;
    if (erster < 0) {
        zeile("Die errechneten Werte erfüllen nicht den Winkelsummensatz");
        return false;
    }
    // The data may fit a second triangle as well (the bisector from V may
    // meet the opposite side at two points): a later candidate whose
    // triangle has the given bisector is completed in ziel2. Its bisector
    // comes from sines and cosines of computed angles, so it meets the
    // given one to their rounding only; 10^(-9) of it lies above that
    // rounding and far below the miss of a candidate that is no solution
    // (a spurious root of the angle sum), except where the two candidates
    // merge into one triangle, which gleichesDreieck tells first.
    auto hatGegebeneHalbierende = [&](long double eGrad, long double tv) {
        const long double u = 180 - eGrad - tv;
        if (!zulaessig(eGrad, tv) || vergleiche(u, 0) <= 0)
            return false;
        const long double andere = s * std::sin(bogen(eGrad)) / std::sin(bogen(u));
        const long double halbierende = 2 * s * andere * std::cos(bogen(tv) / 2) / (s + andere);
        return std::fabs(halbierende - w) <= 1e-9L * w;
    };
    const long double tErster = winkelBeiV(kandidaten[erster].e, kandidaten[erster].d);
    for (int j = erster + 1; j < 4; ++j) {
        const auto [eGrad, d] = kandidaten[j];
        const long double tv = winkelBeiV(eGrad, d);
        // The same triangle: both angles one (relative, so that the tiny
        // angles of a thin triangle keep two triangles apart).
        const auto einWinkel = [](long double x, long double y) {
            return std::fabs(x - y) <= dreieckIntern::winkelSpielraum * std::max(std::fabs(x), std::fabs(y));
        };
        const bool gleichesDreieck = einWinkel(eGrad, kandidaten[erster].e) && einWinkel(tv, tErster);
        if (gleichesDreieck || !hatGegebeneHalbierende(eGrad, tv))
            continue;
        zeile("");
        zeile("Es existiert eine 2. Lösung mit " + sym(e) + "=" + zahl(eGrad) + "° und delta=" +
              zahl(d) + "°:");
        zeile(sym(t) + "=2*(180°-" + zahl(eGrad) + "°-" + zahl(d) + "°)=" + zahl(tv) + "°");
        ziel2 = gegeben;
        ziel2[e] = eGrad;
        ziel2[t] = tv;
        zweiteLoesung = loeseSeiteWinkelWinkel(ziel2, e, seite, t, true);
        break;
    }
    return true;
}

bool TDreiecksMethoden::loeseSeiteHoeheWinkelhalbierendeAndereEcke(G seite, G hoehe, G wh)
{
    // e: the angle at the bisector's end W of seite; f: the angle at the
    // height's end V.
    const G e = winkelAmAnderenEnde(seite, hoehe);
    const G f = winkelAn(ecke(hoehe));
    const long double s = ziel[seite], w = ziel[wh];
    gegebeneNachZiel2Kopieren(seite, hoehe, wh);
    long double eBogen = 0;
    if (!winkelMitSinusdefinition(ziel, hoehe, seite, e, eBogen))
        return false;
    const long double e2Bogen = planimetriePi - eBogen;
    zeile("2. Möglichkeit: " + sym(e) + "=" + zahl(180 - ziel[e]) + "°");
    zeile("Anwendung des Cosinussatzes im Teildreieck aus " + sym(seite) + ", " + sym(e) +
          "/2 und " + sym(wh) + ":");
    auto teilstueck = [&](long double eb) {
        return wurzel(s * s + w * w - 2 * s * w * std::cos(eb / 2));
    };
    const long double p1 = teilstueck(eBogen), p2 = teilstueck(e2Bogen);
    zeile("p=sqrt(" + sym(seite) + "^2+" + sym(wh) + "^2-2*" + sym(seite) + "*" + sym(wh) +
          "*cos(" + sym(e) + "/2))=" + zahl(p1));
    zeile("Anwendung des Sinussatzes in demselben Teildreieck:");
    // The partial triangle is fixed by seite, wh and e/2, so its angle at V
    // is too: the arcsin gives it unless wh lies opposite an obtuse angle.
    auto winkelBeiV = [&](long double eb, long double p) {
        const long double spitz = arcusSinus(std::sin(eb / 2) * w / p);
        const long double winkel = w * w > s * s + p * p ? planimetriePi - spitz : spitz;
        return arcusSinusMitSeiten(winkel, w, s, p);
    };
    const long double f1 = winkelBeiV(eBogen, p1);
    const long double f1Spitz = arcusSinus(std::sin(eBogen / 2) * w / p1);
    zeile(sym(f) + "=arcsin(" + sym(wh) + "*sin(" + sym(e) + "/2)/p)=" + zahl(grad(f1Spitz)) + "°");
    if (vergleiche(grad(f1), 90) > 0)
        zeile("Da " + sym(wh) + "^2>" + sym(seite) + "^2+p^2, ist " + sym(f) + " stumpf: " +
              sym(f) + "=180°-" + zahl(grad(f1Spitz)) + "°=" + zahl(grad(f1)) + "°");
    ziel[f] = grad(f1);
    const bool ergebnis = loeseSeiteWinkelWinkel(ziel, e, seite, f, true);
    const long double f2 = winkelBeiV(e2Bogen, p2);
    if (vergleiche(e2Bogen + f2, planimetriePi) >= 0)
        return ergebnis;
    zeile("Es existiert eine 2. Lösung: " + sym(e) + "=" + zahl(grad(e2Bogen)) + "° - s.o.");
    ziel2[e] = grad(e2Bogen);
    ziel2[f] = grad(f2);
    zeile("Analoge Rechnung führt auf " + sym(f) + "=" + zahl(grad(f2)) + "°");
    const bool zweites = loeseSeiteWinkelWinkel(ziel2, e, seite, f, true);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}
