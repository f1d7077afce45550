// The triangle solvers from a side or an angle with a height and a median.
// The height h on a side H and a side (or an angle) at one end of H form a
// right partial triangle: sin(angle between the side and H) = h / side, or
// arm = h / sin(angle). The sine gives an acute angle and its supplement;
// each is tried, and the median completes the triangle in the partial
// triangle it cuts off or through the median formula.

#include "planimetry/dreieckunit.h"

#include "planimetry/dreieckunit_intern.h"

using namespace dreieckIntern;

bool TDreiecksMethoden::zweiVersucheEinordnen(bool ergebnis1,
                                              const TDreiecksGroessenArray& erstes,
                                              bool ergebnis2)
{
    if (ergebnis1) {
        if (ergebnis2) {
            ziel2 = ziel;
            zweiteLoesung = true;
        }
        ziel = erstes;
        return true;
    }
    if (ergebnis2)
        return true;
    return zweiteLoesungEinordnen(false, zweiteLoesung);
}

bool TDreiecksMethoden::loeseSeiteHoeheSeitenhalbierendeGleicherSeite(G seite, G hoehe, G linie)
{
    if (planimetrieRegel::gleich(ziel[hoehe], ziel[linie]))
        return loeseGleichschenkligMitBasishoehe(seite, hoehe);
    if (vergleiche(ziel[linie], ziel[hoehe]) < 0) {
        zeile(sym(linie) + " muss mindestens so groß wie " + sym(hoehe) + " sein");
        return false;
    }
    const G X = seiteUnter(hoehe);
    const G l = winkelZwischen(seite, X);
    const TDreiecksGroessenArray B0 = ziel;
    gegebeneNachZiel2Kopieren(seite, hoehe, linie);
    long double o = 0;
    if (!winkelMitSinusdefinition(ziel, hoehe, seite, l, o))
        return false;
    const int n = schritt;

    // The law of sines in the partial triangle of seite, half of X and the
    // median, with the angle x (radians) between seite and X; its angle at
    // the median's foot may have a second value, whose triangle goes to
    // ziel2.
    auto sinussatzImTeildreieck = [&](long double x) {
        zeile("Anwendung des Sinussatzes im Teildreieck aus " + sym(seite) + "," + sym(l) +
              " und " + sym(linie) + ":");
        const long double delta =
            arcusSinus(std::sin(x) * ziel[seite] / ziel[linie]);
        const int n2 = schritt;
        const long double delta2 = planimetriePi - delta;
        zeile("delta=arcsin(" + sym(seite) + "*sin(" + sym(l) + ")/" + sym(linie) + ")");
        const long double epsilon = 180 - grad(x) - grad(delta);
        const long double epsilon2 = 180 - grad(x) - grad(delta2);
        zeile("Bestimmung des dritten Winkels in demselben Teildreieck: epsilon=" + zahl(epsilon) +
              "°");
        zeile("Anwendung des Sinussatzes in demselben Teildreieck:");
        const long double h = std::sin(bogen(epsilon)) * ziel[linie] / std::sin(x);
        const long double h2 = std::sin(bogen(epsilon2)) * ziel[linie] / std::sin(x);
        ziel[X] = 2 * h;
        zeile(sym(X) + "=2*" + sym(linie) + "*sin(epsilon)/sin(" + sym(l) + ")=" + zahl(2 * h));
        const bool ergebnis = loeseSeiteWinkelSeite(ziel, seite, l, X);
        if (delta2 + x < planimetriePi) {
            zeile("");
            zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n2) +
                  ". Schritt für delta und damit auch für epsilon und " + sym(X));
            zeile("delta=" + zahl(grad(delta2)) + "°, epsilon=" + zahl(epsilon2) + "° und " +
                  sym(X) + "=" + zahl(2 * h2));
            ziel2[l] = grad(x);
            ziel2[X] = 2 * h2;
            zweiteLoesung = loeseSeiteWinkelSeite(ziel2, seite, l, X);
        }
        return ergebnis;
    };

    const bool ergebnis1 = sinussatzImTeildreieck(o);
    if (zweiteLoesung)
        return zweiteLoesungEinordnen(ergebnis1, true);
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt: " + sym(l) + "=" +
          zahl(grad(planimetriePi - o)) + "°");
    const TDreiecksGroessenArray B1 = ziel;
    ziel = B0;
    ziel[l] = grad(planimetriePi - o);
    const bool ergebnis2 = sinussatzImTeildreieck(planimetriePi - o);
    return zweiVersucheEinordnen(ergebnis1, B1, ergebnis2);
}

bool TDreiecksMethoden::loeseSeiteHoeheSeitenhalbierendeDritterSeite(G seite, G hoehe, G linie)
{
    const G H = seiteUnter(hoehe);
    const G l = winkelZwischen(seite, H);
    const TDreiecksGroessenArray B0 = ziel;
    gegebeneNachZiel2Kopieren(seite, hoehe, linie);
    long double o = 0;
    if (!winkelMitSinusdefinition(ziel, hoehe, seite, l, o))
        return false;
    const int n = schritt;
    ziel2[l] = ziel[l];
    const bool ergebnis1 = seitenhalbierendenFormelAufloesen(l, linie, seite, H);
    // At h = seite the angle is a right one and has no other value.
    if (zweiteLoesung || vergleiche(ziel[hoehe], ziel[seite]) >= 0)
        return ergebnis1;
    const long double stumpf = grad(planimetriePi - o);
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt: " + sym(l) + "=" +
          zahl(stumpf) + "°");
    const TDreiecksGroessenArray B1 = ziel;
    ziel = B0;
    ziel[l] = stumpf;
    ziel2[l] = stumpf;
    const bool ergebnis2 = seitenhalbierendenFormelAufloesen(l, linie, seite, H);
    return zweiVersucheEinordnen(ergebnis1, B1, ergebnis2);
}

bool TDreiecksMethoden::loeseSeiteHoeheSeitenhalbierendeDerSeite(G seite, G linie, G hoehe)
{
    const G l = winkelZwischen(seite, seiteUnter(hoehe));
    const TDreiecksGroessenArray B0 = ziel;
    long double o = 0;
    if (!winkelMitSinusdefinition(ziel, hoehe, seite, l, o))
        return false;
    const int n = schritt;
    const bool ergebnis1 = loeseSeiteSeitenhalbierendeAnliegenderWinkel(seite, linie, l);
    if (vergleiche(ziel[hoehe], ziel[seite]) >= 0 || (ergebnis1 && zweiteLoesung))
        return ergebnis1;
    const long double stumpf = grad(planimetriePi - o);
    const std::string ankuendigung = "Es existiert eine 2. Lösung beim " + ganzeZahl(n) +
                                     ". Schritt: " + sym(l) + "=" + zahl(stumpf) + "°";
    if (!ergebnis1) {
        ziel = B0;
        zeile(ankuendigung);
        ziel[l] = stumpf;
        return loeseSeiteSeitenhalbierendeAnliegenderWinkel(seite, linie, l);
    }
    // The first triangle stands alone so far: the obtuse angle may give
    // the second one.
    const TDreiecksGroessenArray B1 = ziel;
    ziel = B0;
    zeile(ankuendigung);
    ziel[l] = stumpf;
    const bool zweites = loeseSeiteSeitenhalbierendeAnliegenderWinkel(seite, linie, l);
    if (zweites)
        ziel2 = ziel;
    zweiteLoesung = zweites;
    ziel = B1;
    return true;
}

bool TDreiecksMethoden::loeseWinkelHoeheSeitenhalbierendeGleicherSeite(G winkel, G hoehe, G linie)
{
    const long double m = ziel[linie];
    if (planimetrieRegel::gleich(ziel[hoehe], m))
        return loeseGleichschenkligMitBasishoehe(winkel, hoehe);
    if (vergleiche(m, ziel[hoehe]) < 0) {
        zeile(sym(linie) + " muss mindestens so groß wie " + sym(hoehe) + " sein");
        return false;
    }
    // s: the arm of winkel that is the hypotenuse of the height's right
    // triangle; X: the arm on which the height stands.
    const G X = seiteUnter(hoehe);
    const G s = dritteSeite(X, gegenseite(winkel));
    const long double alpha = ziel[winkel];
    gegebeneNachZiel2Kopieren(winkel, hoehe, linie);
    hypotenuseMitSinusdefinition(ziel, hoehe, winkel, s);
    zeile("Anwendung des Sinussatzes im Teildreieck aus " + sym(s) + ", " + sym(winkel) + " und " +
          sym(linie) + ":");
    const long double delta = arcusSinus(std::sin(bogen(alpha)) * ziel[s] / m);
    const long double delta2 = planimetriePi - delta;
    zeile("delta=arcsin(" + sym(s) + "*sin(" + sym(winkel) + ")/" + sym(linie) + ")");
    zeile("Ergebnis: delta=" + zahl(grad(delta)) + "° oder delta=" + zahl(grad(delta2)) + "°");
    const long double epsilon = 180 - grad(delta) - alpha;
    const long double epsilon2 = 180 - grad(delta2) - alpha;
    zeile("epsilon=180°-" + zahl(grad(delta)) + "°-" + zahl(alpha) + "°=" + zahl(epsilon) +
          "° oder epsilon=180°-" + zahl(grad(delta2)) + "°-" + zahl(alpha) + "°=" +
          zahl(epsilon2) + "°");
    if (vergleiche(epsilon2, 0) <= 0)
        zeile("Der zweite Wert kommt als Lösung nicht in Betracht");
    zeile("Anwendung des Sinussatzes in demselben Teildreieck:");
    auto halbeSeite = [&](long double eps) {
        return std::sin(bogen(eps)) * m / std::sin(bogen(alpha));
    };
    auto halbeSeiteZeile = [&](long double eps) {
        zeile(sym(X) + "/2=sin(" + zahl(eps) + ")*" + sym(linie) + "/sin(" + sym(winkel) + ")=" +
              zahl(halbeSeite(eps)));
    };
    halbeSeiteZeile(epsilon);
    ziel[X] = 2 * halbeSeite(epsilon);
    const bool ergebnis = loeseSeiteWinkelSeite(ziel, s, winkel, X);
    if (!(epsilon2 > 0))
        return ergebnis;
    zeile("");
    zeile("Es existiert eine 2. Lösung für epsilon und somit für " + sym(X) + ":");
    halbeSeiteZeile(epsilon2);
    ziel2[s] = ziel[s];
    ziel2[X] = 2 * halbeSeite(epsilon2);
    const bool zweites = loeseSeiteWinkelSeite(ziel2, s, winkel, X);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseWinkelHoeheGegenseitenhalbierende(G winkel, G hoehe, G linie)
{
    const G H = seiteUnter(hoehe);
    const G s = dritteSeite(H, gegenseite(winkel));
    gegebeneNachZiel2Kopieren(winkel, hoehe, linie);
    hypotenuseMitSinusdefinition(ziel, hoehe, winkel, s);
    return seitenhalbierendenFormelAufloesen(winkel, linie, s, H);
}
