// Isosceles trapezoids from a side with alpha or the area, and from the
// combinations without a side (e, ha, alpha with A or U): a side, the
// height or a1 is derived, then the solvers for two sides or for b, e or
// ha finish; alpha = 90 hands over to the rectangle solvers.

#include <cmath>

#include "planimetry/viereckunit.h"

#include "core/exakteZahl.h"

using enum TVierecksGroesse;

namespace {

const std::string spitzText = "Da alpha ein spitzer Winkel ist, gilt ";
const std::string stumpfText = "Da alpha ein stumpfer Winkel ist, gilt ";

}  // namespace

bool TVierecksMethoden::trapezAusSeiteAlpha(G s, G x)
{
    if (!rechterWinkel(winkel(winkelA))) {
        if (s == seiteB)
            return trapezAusBAlpha(x);
        return x == flaecheViereck ? trapezAusBasisAlphaFlaeche(s) : trapezAusBasisAlphaUmfang(s);
    }
    zeile("Da alpha=90°, liegt ein Rechteck vor");
    if (s == seiteC) {
        z(seiteA) = z(seiteC);
        naechsterSchritt();
        zeile("Also gilt a=c=" + zahl(z(seiteA)));
    }
    if (!rechteckAusSeite(s == seiteB ? seiteB : seiteA, x))
        return false;
    z(seiteC) = z(seiteA);
    z(hoeheA) = z(seiteB);
    naechsterSchritt();
    zeile("Da ein Rechteck vorliegt gilt c=a=" + zahl(z(seiteC)) + " und ha=b=" + zahl(z(hoeheA)));
    return true;
}

bool TVierecksMethoden::trapezAusBAlpha(G x)
{
    const long double b = z(seiteB);
    const TWinkelWert alpha = winkel(winkelA);
    const bool stumpf = gegen90(alpha, true) > 0;
    const bool mitFlaeche = x == flaecheViereck;
    bool fehler = false;
    long double a1 = 0;
    if (mitFlaeche) {
        z(hoeheA) = sinusKatheteBerechnen(hoeheA, seiteB, winkelA);
        a1 = pythagorasKathete("a1", n(seiteB), n(hoeheA), b, z(hoeheA), fehler,
                               trapezSchenkelUeberHoehe());
    } else {
        a1 = cosinusKathete("a1", n(seiteB), stumpf ? "180°-" + n(winkelA) : n(winkelA),
                            stumpf ? ergaenzung(alpha) : alpha, b, fehler);
    }
    if (fehler)
        return false;
    naechsterSchritt();
    zeile(stumpf ? stumpfText + "c=a+2*a1 (1)" : spitzText + "c=a-2*a1 (1)");
    zeile(std::string("Setzt man diesen Term in ") +
          (mitFlaeche ? flaechenFormelTrapez() : umfangFormelTrapez()) +
          " ein und löst die erhaltene Gleichung nach a auf, so erhält man:");
    const std::string vz = stumpf ? "-" : "+";
    const long double d = stumpf ? -a1 : a1;
    if (mitFlaeche) {
        z(seiteA) = z(flaecheViereck) / z(hoeheA) + d;
        zeile("a=A/ha" + vz + "a1=" + zahl(z(seiteA)));
    } else {
        z(seiteA) = z(umfangViereck) / 2 - b + d;
        zeile("a=U/2-b" + vz + "a1=" + zahl(z(seiteA)));
    }
    if (!seitePositiv(seiteA))
        return false;
    z(seiteC) = stumpf ? z(seiteA) + 2 * a1 : z(seiteA) - 2 * a1;
    naechsterSchritt();
    zeile("Es folgt c=" + zahl(z(seiteC)) + " siehe (1)");
    if (!seitePositiv(seiteC))
        return false;
    return trapezAusAB(mitFlaeche ? hoeheA : seiteC);
}

bool TVierecksMethoden::trapezAusBasisAlphaFlaeche(G s)
{
    const bool stumpf = gegen90(winkel(winkelA), true) > 0;
    const bool mitA = s == seiteA;
    const std::string w = stumpf ? "180°-alpha" : "alpha";
    const TWinkelWert spitzer = stumpf ? ergaenzung(winkel(winkelA)) : winkel(winkelA);
    const long double t = sinusGrad(spitzer) / cosinusGrad(spitzer);
    // (2) takes 2*a1 from s (acute with a, obtuse with c) or adds it.
    const bool abzug = stumpf != mitA;
    naechsterSchritt();
    zeile("Anwendung der Tangensdefinition in einem rechtwinkligen Teildreieck: ha=a1*tan(" + w +
          ") (1)");
    const std::string relation = mitA ? (abzug ? "c=a-2*a1" : "c=a+2*a1")
                                      : (abzug ? "a=c-2*a1" : "a=c+2*a1");
    zeile((stumpf ? stumpfText : spitzText) + relation + " (2)");
    zeile("Setzt man die Terme aus (1) und (2) in A=(a+c)/2*ha ein, so erhält man:");
    const std::string S = n(s);
    const std::string zweiA1 = abzug ? "-2*a1" : "+2*a1";
    zeile(mitA ? "A=(a+a" + zweiA1 + ")/2*a1*tan(" + w + ")"
               : "A=(c" + zweiA1 + "+c)/2*a1*tan(" + w + ")");
    // a1^2 + p*a1 + q = 0: p = -s and q = A/t where 2*a1 is taken off s,
    // p = s and q = -A/t where it is added.
    zeile("Nach Umformung erhält man: a1^2+p*a1+q=0 mit p=" + std::string(abzug ? "-" : "") + S +
          " und q=" + (abzug ? "" : "-") + "A/tan(" + w + ")");
    const long double sw = z(s);
    const long double q = z(flaecheViereck) / t;
    int anzahl = 0;
    const long double a1 = quadratischeGleichungLoesen("a1", abzug ? -sw : sw, abzug ? q : -q, anzahl);
    if (anzahl == 0)
        return false;
    if (abzug && !(planimetrieRegel::vergleiche(2 * a1, sw) < 0)) {
        zeile("Da " + S + "<=" + zahl(2 * a1) + " ist, führt dieser Wert zu keiner Lösung");
        if (anzahl == 2)
            notiz("Bei erneuter Berechnung wird ein anderer Lösungsweg eingeschlagen");
        return false;
    }
    const G o = mitA ? seiteC : seiteA;
    z(o) = abzug ? sw - 2 * a1 : sw + 2 * a1;
    zeile("Durch Einsetzen in (2) erhält man " + n(o) + "=" + zahl(z(o)));
    naechsterSchritt();
    z(hoeheA) = a1 * t;
    zeile("Durch Einsetzen in (1) erhält man ha=" + zahl(z(hoeheA)));
    return trapezAusAC(winkelA);
}

bool TVierecksMethoden::trapezAusBasisAlphaUmfang(G s)
{
    const std::string S = n(s);
    if (!(z(umfangViereck) > z(s))) {
        melden("Der Umfang muss größer als " + S + " sein");
        return false;
    }
    const bool stumpf = gegen90(winkel(winkelA), true) > 0;
    const bool mitA = s == seiteA;
    const std::string w = stumpf ? "180°-alpha" : "alpha";
    const long double c = cosinusGrad(stumpf ? ergaenzung(winkel(winkelA)) : winkel(winkelA));
    // The leg's projection a1 = b*cos(w) is added to the perimeter with a
    // (obtuse) or c (acute), and taken off otherwise.
    const bool plus = stumpf == mitA;
    naechsterSchritt();
    zeile("Anwendung der coSinusdefinition in einem rechtwinkligen Teildreieck: ");
    zeile("a1=b*cos(" + w + ") (1)");
    zeile((stumpf ? stumpfText : spitzText) +
          (mitA ? (stumpf ? "c=a+2*a1" : "c=a-2*a1") : (stumpf ? "a=c-2*a1" : "a=c+2*a1")) +
          " (2)");
    zeile("Setzt man die Terme aus (1) und (2) in U=a+2*b+c ein, so erhält man:");
    const std::string projektion = std::string(plus ? "+" : "-") + "2*b*cos(" + w + ")";
    zeile(mitA ? "U=a+2*b+a" + projektion : "U=c" + projektion + "+2*b+c");
    z(seiteB) = (z(umfangViereck) / 2 - z(s)) / (plus ? 1 + c : 1 - c);
    zeile("Nach Umformung erhält man: b=(U/2-" + S + ")/(1" + (plus ? "+" : "-") + "cos(" + w +
          "))=" + zahl(z(seiteB)));
    if (!seitePositiv(seiteB))
        return false;
    return mitA ? trapezAusAB(winkelA) : trapezAusBC(winkelA);
}

bool TVierecksMethoden::trapezAusSeiteFlaecheUmfang(G s)
{
    if (s != seiteB) {
        melden(keinLoesungsverfahrenText);
        return false;
    }
    const long double rest = z(umfangViereck) - 2 * z(seiteB);
    if (!(rest > 0)) {
        melden("Der Umfang muss größer als 2*b sein");
        return false;
    }
    naechsterSchritt();
    zeile("Löst man U=a+2*b+c nach a+c auf, so erhält man a+c=U-2*b");
    z(hoeheA) = 2 * z(flaecheViereck) / rest;
    // From typed A, U and b, ha is an exact number, and b = ha is decided
    // on it.
    if (const auto eA = exakt(flaecheViereck), eU = exakt(umfangViereck), eb = exakt(seiteB);
        eA && eU && eb && sgn(*eU - 2 * *eb) > 0)
        exaktSetzen(hoeheA, 2 * *eA / (*eU - 2 * *eb));
    zeile("Setzt man diesen Term in A=(a+c)/2*ha ein und löst nach ha auf, so erhält man "
          "ha=2*A/(U-2*b)=" + zahl(z(hoeheA)));
    return trapezAusBHoeheFlaecheOderUmfang(umfangViereck);
}

namespace {

// b from a quadratic equation in U: the other root can leave no room for
// the parallel sides (a+c = U-2*b).
bool parallelSeitenPositiv(long double U, long double b)
{
    return U - 2 * b > 0;
}

}  // namespace

bool TVierecksMethoden::trapezAusEHoehe(G x)
{
    if (const auto d = exakteDifferenz(diagonaleE, hoeheA);
        d ? !(*d > 0) : !(planimetrieRegel::vergleiche(z(diagonaleE), z(hoeheA)) > 0)) {
        melden("Die Diagonale muss größer als die Höhe sein");
        return false;
    }
    if (x == flaecheViereck) {
        // e^2 = ((a+c)/2)^2 + ha^2 and A = (a+c)/2*ha.
        const long double mitte = z(flaecheViereck) / z(hoeheA);
        abhaengigkeitMelden("e, ha und A sind voneinander abhängig - siehe Lösungstext für die "
                            "Vorgabe e, A und U",
                            planimetrieRegel::erfuellt(z(diagonaleE),
                                                       std::hypot(mitte, z(hoeheA))));
        return false;
    }
    if (x == winkelA) {
        if (!rechterWinkel(winkel(winkelA))) {
            z(seiteB) = sinusHypotenuseBerechnen(seiteB, hoeheA, winkelA);
            return trapezAusSeiteEAlpha(seiteB);
        }
        zeile("Da alpha=90°, liegt ein Rechteck vor");
        z(seiteB) = z(hoeheA);
        naechsterSchritt();
        zeile("Also gilt b=ha=" + zahl(z(seiteB)));
        if (!rechteckAusSeite(seiteB, diagonaleE))
            return false;
        naechsterSchritt();
        z(seiteC) = z(seiteA);
        zeile("Da ein Rechteck vorliegt, gilt c=a=" + zahl(z(seiteC)));
        return true;
    }
    const long double U = z(umfangViereck);
    const long double e = z(diagonaleE);
    const long double ha = z(hoeheA);
    naechsterSchritt();
    zeile("Anwendung des Satzes von Pythagoras in einem rechtwinkligen Teildreieck: "
          "e^2=ha^2+a1^2 mit a1=(a+c)/2 (1)");
    zeile("Die Umformung der Umfangsformel U=a+2*b+c ergibt a+c=U-2*b");
    zeile("Setzt man diesen Term in die Gleichung (1) ein, so erhält man nach Auflösung der "
          "Klammer und Umformung b^2-U*b+U^2/4+ha^2-e^2=0");
    int anzahl = 0;
    // The discriminant U^2/4 - q is e^2 - ha^2.
    std::optional<mpq_class> d;
    if (const auto ee = exakt(diagonaleE), eha = exakt(hoeheA); ee && eha)
        d = *ee * *ee - *eha * *eha;
    z(seiteB) =
        quadratischeGleichungLoesen(n(seiteB), -U, U * U / 4 - (e * e - ha * ha), anzahl, false, d);
    if (anzahl == 0)
        return false;
    if (!parallelSeitenPositiv(U, z(seiteB))) {
        zeile("Der Lösungsweg führt zu einem nicht positiven Wert für a+c");
        return false;
    }
    // The root against the typed ha decides b = ha, and gives b - ha.
    if (const auto eU = exakt(umfangViereck), ee = exakt(diagonaleE), eha = exakt(hoeheA);
        eU && ee && eha) {
        const mpq_class p = -*eU;
        const mpq_class q = *eU * *eU / 4 - (*ee * *ee - *eha * *eha);
        trapezAGegenCBekannt = wurzelGegen(p, q, groessereWurzel, *eha);
        // A rectangle: b is the typed ha.
        if (*trapezAGegenCBekannt == 0)
            exaktSetzen(seiteB, *eha);
        trapezSchenkelDifferenz =
            TSchenkelUeberHoehe{wurzelAbstand(p, q, groessereWurzel, *eha), z(seiteB), z(hoeheA)};
    }
    return trapezAusBEHoehe();
}

bool TVierecksMethoden::trapezAusEAlpha(G x)
{
    bool fehler = false;
    if (rechterWinkel(winkel(winkelA))) {
        zeile("Da alpha=90°, liegt ein Rechteck vor");
        if (x == umfangViereck && !(z(diagonaleE) < z(umfangViereck) / 2)) {
            melden("e muss kleiner als der halbe Umfang sein");
            return false;
        }
        if (!rechteckAusDiagonale(x))
            return false;
        z(hoeheA) = z(seiteB);
        z(seiteC) = z(seiteA);
        zeile("Da ein Rechteck vorliegt, gilt auch ha=b=" + zahl(z(hoeheA)) + " und c=a=" +
              zahl(z(seiteC)));
        return true;
    }
    // With alpha the two roots are two trapezoids of that angle, and the
    // smaller one is a trapezoid wherever the larger is (c > 0 needs
    // ha < (a+c)/2*|tan(alpha)|, and the smaller root has the smaller
    // height beside the longer midline): it comes first, the larger on
    // the next run. Below 45° or above 135° it is the only one.
    if (x == flaecheViereck) {
        // The roots are ha^2 and ((a+c)/2)^2.
        z(hoeheA) = trapezHoeheAusFlaecheUndDiagonale(fehler);
        if (fehler)
            return false;
        z(seiteB) = sinusHypotenuseBerechnen(seiteB, hoeheA, winkelA);
        return trapezAusBEHoehe();
    }
    naechsterSchritt();
    for (const char* text :
         {"Anwendung des Satzes von Pythagoras in einem rechtwinkligen Teildreieck "
          "e^2=ha^2+((a+c)/2)^2 (*)",
          "Die Umfangsformel U=a+2*b+c wird umgeformt: (a+c)/2=(U-2*b)/2 und der Term in die "
          "Gleichung (*) eingesetzt",
          "Anwendung der Sinusdefinition in einem Teildreieck ergibt: ha=b*sin(alpha)",
          "Dieser Term wird ebenfalls in die Gleichung (*) eingesetzt, so dass man erhält:",
          "e^2=(b*sin(alpha))^2+(U^2-4*U*b+4*b^2)/4",
          "Nach Umformung erhält man b^2-p*b+q=0 mit p=U/(1+sin(alpha)^2) und "
          "q=(U^2/4-e^2)/(1+sin(alpha)^2)"})
        zeile(text);
    const long double U = z(umfangViereck);
    const long double e = z(diagonaleE);
    const long double s = sinusGrad(winkel(winkelA));
    const long double m = 1 + s * s;
    int anzahl = 0;
    // The smaller b leaves the longer (a+c)/2 = U/2-b beside the shorter
    // a1 = b*|cos(alpha)|.
    z(seiteB) =
        quadratischeGleichungLoesen(n(seiteB), -U / m, (U * U / 4 - e * e) / m, anzahl, true);
    if (anzahl == 0)
        return false;
    if (!parallelSeitenPositiv(U, z(seiteB))) {
        zeile("Der Lösungsweg führt zu einem nicht positiven Wert für a+c");
        return false;
    }
    return trapezAusSeiteEAlpha(seiteB);
}

bool TVierecksMethoden::trapezAusEFlaecheUmfang()
{
    bool fehler = false;
    // The two roots exchange ha and (a+c)/2 = A/ha, and b - ha is the same
    // for both (below): the smaller ha has the shorter leg beside the
    // longer midline, so it is a trapezoid wherever the larger one is and
    // comes first, the larger on the next run.
    z(hoeheA) = trapezHoeheAusFlaecheUndDiagonale(fehler);
    if (fehler)
        return false;
    z(seiteB) = z(umfangViereck) / 2 - z(flaecheViereck) / z(hoeheA);
    // For either root ha^2 = z of z^2 - e^2*z + A^2 = 0, z + A^2/z = e^2,
    // so ha + A/ha = sqrt(e^2 + 2*A) and b - ha = U/2 - sqrt(e^2 + 2*A):
    // its sign is that of U^2/4 - e^2 - 2*A on the typed values, and its
    // value that over U/2 + sqrt(e^2 + 2*A), without cancellation.
    if (const auto ee = exakt(diagonaleE), eA = exakt(flaecheViereck), eU = exakt(umfangViereck);
        ee && eA && eU) {
        const mpq_class r = *eU * *eU / 4 - *ee * *ee - 2 * *eA;
        const long double d =
            gerundet(r) / (z(umfangViereck) / 2 + wurzelGerundet(*ee * *ee + 2 * *eA));
        // b = ha + (b - ha) keeps the digits that U/2 - A/ha loses where
        // the legs are short beside the midline; a rectangle has b = ha.
        if (sgn(r) >= 0)
            z(seiteB) = z(hoeheA) + d;
        trapezAGegenCBekannt = sgn(r);
        trapezSchenkelDifferenz = TSchenkelUeberHoehe{d, z(seiteB), z(hoeheA)};
    }
    if (!seitePositiv(seiteB))
        return false;
    return trapezAusBEHoehe();
}

bool TVierecksMethoden::trapezAusHoeheAlpha(G x)
{
    if (!rechterWinkel(winkel(winkelA))) {
        z(seiteB) = sinusHypotenuseBerechnen(seiteB, hoeheA, winkelA);
        return trapezAusBHoeheFlaecheOderUmfang(x);
    }
    z(seiteB) = z(hoeheA);
    naechsterSchritt();
    zeile("Da alpha=90°, liegt ein Rechteck vor, also gilt b=ha=" + zahl(z(seiteB)));
    if (!rechteckAusSeite(seiteB, x))
        return false;
    z(seiteC) = z(seiteA);
    naechsterSchritt();
    zeile("Da ein Rechteck vorliegt, gilt auch c=a=" + zahl(z(seiteC)));
    return true;
}

bool TVierecksMethoden::trapezAusHoeheFlaecheUmfang()
{
    naechsterSchritt();
    zeile("Die Flächeninhaltsformel A=(a+c)/2*ha wird nach a+c aufgelöst und der Term in "
          "U=a+2*b+c eingesetzt.");
    zeile("Man erhält U=2*A/ha+2*b");
    z(seiteB) = z(umfangViereck) / 2 - z(flaecheViereck) / z(hoeheA);
    // From typed U, A and ha, b is an exact number: b against ha (a
    // rectangle, or no trapezoid) is decided on it.
    if (const auto eU = exakt(umfangViereck), eA = exakt(flaecheViereck), eha = exakt(hoeheA);
        eU && eA && eha && sgn(*eha) != 0)
        exaktSetzen(seiteB, *eU / 2 - *eA / *eha);
    zeile("Auflösung nach b ergibt: b=U/2-A/ha=" + zahl(z(seiteB)));
    if (!(z(seiteB) > 0)) {
        zeile("Die gegebenen Werte ergeben einen nicht positiven Wert für b");
        return false;
    }
    // An exact alpha below or above 90° makes b = ha/sin(alpha) longer than
    // ha, though the two may be one 80-bit value.
    const std::optional<long double> bUeberHa = trapezSchenkelUeberHoehe();
    if (bUeberHa ? !(*bUeberHa > 0) : !(planimetrieRegel::vergleiche(z(seiteB), z(hoeheA)) > 0)) {
        zeile("Die gegebenen Werte führen auf einen unzulässigen Wert für b (b muss größer als "
              "ha sein).");
        return false;
    }
    return trapezAusBHoeheFlaecheOderUmfang(umfangViereck);
}

bool TVierecksMethoden::trapezAusAlphaFlaecheUmfang()
{
    if (rechterWinkel(winkel(winkelA))) {
        zeile("Da alpha=90°, liegt ein Rechteck vor.");
        if (!rechteckAusFlaecheUmfang())
            return false;
        z(hoeheA) = z(seiteB);
        z(seiteC) = z(seiteA);
        naechsterSchritt();
        zeile("Da ein Rechteck vorliegt, gilt auch ha=b=" + zahl(z(hoeheA)) + " und c=a=" +
              zahl(z(seiteC)));
        return true;
    }
    naechsterSchritt();
    for (const char* text :
         {"Die Flächeninhaltsformel A=(a+c)/2*ha wird nach a+c aufgelöst und der Term in "
          "U=a+2*b+c eingesetzt.",
          "Man erhält U=2*A/ha+2*b (*)",
          "Weiterhin gilt b=ha/sin(alpha) - Anwendung der Sinusdefinition in einem "
          "rechtwinkligen Teildreieck",
          "Setzt man diesen Term in die Gleichung (*) ein, so erhält man nach Umformung:",
          "ha^2-U*sin(alpha)/2*ha+A*sin(alpha)=0"})
        zeile(text);
    const long double s = sinusGrad(winkel(winkelA));
    int anzahl = 0;
    // Of the two heights the smaller comes first, as with e and A: it
    // leaves the longer (a+c)/2 = A/ha beside the shorter a1 = ha*|cot(alpha)|,
    // so it is a trapezoid wherever the larger one is.
    z(hoeheA) = quadratischeGleichungLoesen(n(hoeheA), -z(umfangViereck) * s / 2,
                                            z(flaecheViereck) * s, anzahl, true);
    if (anzahl == 0)
        return false;
    return trapezAusHoeheFlaecheUmfang();
}
