// The triangle solvers from a median with angles: with a side and an angle
// (the median to that side, to an arm of the angle, or from the angle's
// vertex), and with two angles. The median formula
// 4*m^2 = 2*(y^2+z^2) - x^2 = y^2 + z^2 + 2*y*z*cos(angle between y and z)
// and the law of cosines in a partial triangle lead to a quadratic or a
// biquadratic equation; a second positive root gives a second triangle.

#include "planimetry/dreieckunit.h"

#include "core/exakteZahl.h"

#include "planimetry/dreieckunit_intern.h"

using namespace dreieckIntern;

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelSeitenhalbierende(G seite, G winkel, G linie)
{
    const G s = seiteAn(ecke(linie));
    const long double a = ziel[seite], m = ziel[linie];
    gegebeneNachZiel2Kopieren(winkel, seite, linie);
    naechsterSchritt();
    zeile("Die Anwendung des Cosinussatzes in einem Teildreieck ergibt:");
    zeile(sym(linie) + "^2=" + sym(seite) + "^2+(" + sym(s) + "/2)^2-" + sym(seite) + "*" + sym(s) +
          "*cos(" + sym(winkel) + ")");
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    quadratischeGleichungLoesen(s, "-4*" + sym(seite) + "*cos(" + sym(winkel) + ")",
                                -4 * a * cosinusGrad(ziel[winkel]), 4 * (a * a - m * m),
                                "4*(" + sym(seite) + "^2-" + sym(linie) + "^2)", w1, w2, loesbar,
                                zweiLoesungen);
    const int n = schritt;
    if (!loesbar)
        return false;
    const bool ergebnis = loeseSeiteWinkelSeite(ziel, s, winkel, seite);
    if (!zweiLoesungen)
        return ergebnis;
    zeile("");
    zeile(zweiteLoesungOhneLuecke + ganzeZahl(n) + ". Schritt");
    ziel2[s] = w2;
    zeile(sym(s) + "=" + zahl(w2));
    const bool zweites = loeseSeiteWinkelSeite(ziel2, s, winkel, seite);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseSeiteGegenwinkelSeitenhalbierende(G seite, G linie, G winkel)
{
    // s follows seite in the cycle a, b, c; t is the third side.
    const G s = seiteAn((ecke(seite) + 1) % 3);
    const G t = dritteSeite(seite, s);
    const long double a = ziel[seite], m = ziel[linie], alpha = ziel[winkel];
    if (planimetrieRegel::gleich(alpha, 90)) {
        std::string text;
        abhaengigkeitThaleskreis(winkel, seite, linie, text);
        return false;
    }
    gegebeneNachZiel2Kopieren(winkel, seite, linie);
    naechsterSchritt();
    const int n = schritt;
    const std::string ss = sym(s), st = sym(t);
    zeile("Grundlage ist die Formel " + sym(linie) + "=" + seitenhalbierendeSeitenText(seite, s, t));
    const long double K = 2 * m * m + a * a / 2;
    zeile("Umformung und Einsetzen der gegebenen Werte ergibt: " + ss + "^2+" + st + "^2=" +
          zahl(K));
    const std::string W = "sqrt(" + zahl(K) + "-" + ss + "^2)";
    zeile("Es folgt " + st + "=" + W + " - (*)");
    zeile("Der Term für " + st + " und der Wert für " + ss + "^2+" + st +
          "^2 werden in die Gleichung");
    zeile(sym(linie) + "=" + seitenhalbierendeCosinusText(s, t, winkel) + " eingesetzt");
    zeile("Nach Quadrieren und Multiplikation mit 4 folgt: " + zahl(4 * m * m) + "=" + zahl(K) +
          "+2*" + ss + "*" + W + "*cos(" + zahl(alpha) + "°)");
    zeile("Umformen und erneutes Quadrieren liefern:");
    const long double P = (4 * m * m - K) / (2 * std::cos(bogen(alpha)));
    const long double Q = P * P;
    zeile(ss + "^2*(" + zahl(K) + "-" + ss + "^2)=" + zahl(Q));
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    biquadratischeGleichungLoesen(s, "", -K, Q, "", w1, w2, loesbar, zweiLoesungen);
    if (!loesbar)
        return false;
    // t from (*), in the array of the triangle.
    auto dritteSeiteEinsetzen = [&](TDreiecksGroessenArray& gr, long double wert) {
        gr[t] = wurzel(K - wert * wert);
        zeile("Den Wert für " + st + " erhält man durch Einsetzen in die Gleichung (*)");
        zeile(st + "=" + zahl(gr[t]));
    };
    dritteSeiteEinsetzen(ziel, w1);
    const bool ergebnis = loeseSeiteSeiteSeite(ziel, seite, s, t);
    if (!zweiLoesungen)
        return ergebnis;
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt: " + ss + "=" + zahl(w2));
    ziel2[s] = w2;
    dritteSeiteEinsetzen(ziel2, w2);
    const bool zweites = loeseSeiteSeiteSeite(ziel2, seite, s, t);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseSeiteSeitenhalbierendeAnliegenderWinkel(G seite, G linie, G winkel)
{
    // Y lies opposite the angle, Z is its other arm.
    const G Y = gegenseite(winkel);
    const G Z = dritteSeite(seite, Y);
    const long double a = ziel[seite], m = ziel[linie];
    gegebeneNachZiel2Kopieren(winkel, seite, linie);
    naechsterSchritt();
    const long double K = 2 * m * m + a * a / 2;
    zeile("Grundlage ist die Formel " + sym(linie) + "=" + seitenhalbierendeSeitenText(seite, Y, Z));
    zeile("Umformung und Einsetzen der gegebenen Werte ergibt: " + sym(Y) + "^2=" + zahl(K) + "-" +
          sym(Z) + "^2 (*)");
    zeile("Dieser Term wird in den Cosinussatz " + cosinussatzText(Y, Z, seite, winkel) +
          " eingesetzt und die Gleichung wird umgeformt");
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    quadratischeGleichungLoesen(Z, "-" + sym(seite) + "*cos(" + sym(winkel) + ")",
                                -a * cosinusGrad(ziel[winkel]), 0.25L * a * a - m * m,
                                "0,25*" + sym(seite) + "^2-" + sym(linie) + "^2", w1, w2, loesbar,
                                zweiLoesungen);
    const int n = schritt;
    if (!loesbar)
        return false;
    const std::string einsetzen =
        "Die Lösung für " + sym(Y) + " ergibt sich durch Einsetzen in die Gleichung (*)";
    zeile(einsetzen);
    ziel[Y] = wurzel(K - w1 * w1);
    zeile(sym(Y) + "=" + zahl(ziel[Y]));
    const bool ergebnis = loeseSeiteSeiteSeite(ziel, seite, Y, Z);
    if (!zweiLoesungen)
        return ergebnis;
    zweiteLoesungAnkuendigen(zweiteLoesungOhneLuecke, n, Z, w2);
    ziel2[Z] = w2;
    zeile(einsetzen + " beim " + ganzeZahl(n) + ". Schritt");
    ziel2[Y] = wurzel(K - w2 * w2);
    zeile(sym(Y) + "=" + zahl(ziel2[Y]));
    const bool zweites = loeseSeiteSeiteSeite(ziel2, seite, Y, Z);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseWinkelWinkelSeitenhalbierende(G winkel1, G linie, G winkel2)
{
    // By the median: the side X it bisects, the angle wX opposite X, the
    // angle wT at the partial triangle's vertex, the side sT and the angle
    // wO opposite sT.
    struct Rollen {
        G X, wX, wT, sT, wO;
    };
    static constexpr Rollen rollen[3] = {
        {G::seiteA, G::winkelA, G::winkelC, G::seiteB, G::winkelB},
        {G::seiteB, G::winkelB, G::winkelA, G::seiteC, G::winkelC},
        {G::seiteC, G::winkelC, G::winkelB, G::seiteA, G::winkelA},
    };
    const auto [X, wX, wT, sT, wO] = rollen[ecke(linie)];
    const long double m = ziel[linie];
    winkelsummensatz(ziel, winkel1, winkel2, dritterWinkel(winkel1, winkel2));
    naechsterSchritt();
    zeile("Anwendung des Cosinussatzes im Teildreieck mit " + sym(wT) + ":");
    zeile(sym(linie) + "^2=" + sym(sT) + "^2+(" + sym(X) + "/2)^2-2*" + sym(sT) + "*" + sym(X) +
          "/2*cos(" + sym(wT) + ")");
    zeile("Anwendung des Sinussatzes:");
    zeile(sym(sT) + "/sin(" + sym(wO) + ")=" + sym(X) + "/sin(" + sym(wX) + ")");
    const long double k = std::sin(bogen(ziel[wT])) / std::sin(bogen(ziel[wX]));
    long double Q = k * k + 0.25L - k * std::cos(bogen(ziel[wO]));
    // Beside an obtuse angle the terms of Q cancel (180° - 10^(-20)°
    // leaves a median of 10^(-22) of the side it bisects), typed or left by
    // two typed angles (10^(-20)° and 2*10^(-20)° leave one whose 80-bit
    // value is 180, without a sine). With the two
    // angles typed, all three are known exactly, and Q is
    // (m/X)^2 = ((u - v)^2 + 4uv*cos(wX/2)^2)/4 in the ratios u and v of the
    // two other sides to X, with u - v = 2*sin(wX/2)*sin((wT-wO)/2)/sin(wX):
    // sums of terms that are never negative, from exact angles.
    const auto e1 = getippt(ziel, winkel1);
    const auto e2 = getippt(ziel, winkel2);
    if (e1 && e2 && (*e1 > 90 || *e2 > 90 || 180 - *e1 - *e2 > 90) && 180 - *e1 - *e2 > 0) {
        std::array<mpq_class, 3> e;
        for (int i = 0; i < 3; ++i) {
            const G w = dreieckIntern::winkelAn(i);
            e[static_cast<std::size_t>(i)] = w == winkel1 ? *e1
                                             : w == winkel2 ? *e2
                                                            : mpq_class(180 - *e1 - *e2);
        }
        const auto exakt = [&](G w) { return e[static_cast<std::size_t>(ecke(w))]; };
        // sin of an exact angle d of -90° ... 90°.
        const auto sinus = [](const mpq_class& d) { return std::sin(bogen(gerundet(d))); };
        const auto sinusWinkel = [&](const mpq_class& w) {
            return sinus(w > 90 ? mpq_class(180 - w) : w);
        };
        const long double sX = sinusWinkel(exakt(wX));
        const long double u = sinusWinkel(exakt(wT)) / sX;
        const long double v = sinusWinkel(exakt(wO)) / sX;
        const long double halbCosX = sinus(mpq_class((180 - exakt(wX)) / 2));
        const long double differenz =
            2 * sinus(mpq_class(exakt(wX) / 2)) * sinus(mpq_class((exakt(wT) - exakt(wO)) / 2)) / sX;
        Q = (differenz * differenz + 4 * u * v * halbCosX * halbCosX) / 4;
    }
    const long double x = std::sqrt(m * m / Q);
    zeile("Auflösen der 2. Gleichung nach " + sym(sT) + " und Einsetzen in die 1. Gleichung ergibt "
          "die quadratische Gleichung " +
          sym(X) + "^2=" + zahl(x * x));
    ziel[X] = x;
    zeile("Es folgt " + sym(X) + "=" + zahl(x));
    return loeseSeiteWinkelWinkel(ziel, wT, X, wX, true);
}

// --- the median from an angle's vertex ---

bool TDreiecksMethoden::seitenhalbierendenFormelAufloesen(G winkel, G sh, G seite, G k)
{
    const long double a = ziel[seite], m = ziel[sh];
    zeile("Grundlage ist die Formel für die Seitenhalbierende: ");
    zeile(sym(sh) + "=" + seitenhalbierendeCosinusText(seite, k, winkel));
    zeile("Die Gleichung wird quadriert und die bekannten Werte werden eingesetzt");
    long double x1 = 0, x2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    quadratischeGleichungLoesen(k, "2*" + sym(seite) + "*cos(" + sym(winkel) + ")",
                                2 * a * cosinusGrad(ziel[winkel]), a * a - 4 * m * m,
                                sym(seite) + "^2-4*" + sym(sh) + "^2", x1, x2, loesbar,
                                zweiLoesungen);
    const int n = schritt;
    if (!loesbar)
        return false;
    const bool ergebnis = loeseSeiteWinkelSeite(ziel, seite, winkel, k);
    if (!zweiLoesungen)
        return ergebnis;
    zeile("");
    zeile("Es existiert eine weitere Lösung beim " + ganzeZahl(n) + ". Schritt:");
    ziel2[seite] = ziel[seite];
    ziel2[k] = x2;
    const bool zweites = loeseSeiteWinkelSeite(ziel2, seite, winkel, k);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelSeitenhalbierendeAusScheitel(G winkel, G sh,
                                                                                G seite)
{
    const G k = dritteSeite(seite, gegenseite(winkel));
    gegebeneNachZiel2Kopieren(winkel, sh, seite);
    naechsterSchritt();
    return seitenhalbierendenFormelAufloesen(winkel, sh, seite, k);
}

bool TDreiecksMethoden::loeseWinkelHoeheSeitenhalbierendeAndererSeite(G winkel, G hoehe, G sh)
{
    const G k = dritteSeite(seiteUnter(hoehe), gegenseite(winkel));
    hypotenuseMitSinusdefinition(ziel, hoehe, winkel, k);
    return loeseSeiteSeitenhalbierendeAnliegenderWinkel(k, sh, winkel);
}
