// Isosceles trapezoids from a side with the diagonal or the height: the
// missing sides or the height come from right partial triangles, the law
// of cosines or e^2 = b^2 + a*c, then the two-side solvers finish.

#include <cmath>

#include "planimetry/viereckunit.h"

#include "core/exakteZahl.h"

using enum TVierecksGroesse;

bool TVierecksMethoden::trapezAusSeiteE(G s, G x)
{
    bool fehler = false;
    auto ausHoehe = [&] { return s == seiteB ? trapezAusBEHoehe() : trapezAusSeiteEHoehe(s); };
    switch (x) {
    case hoeheA:
        return ausHoehe();
    case winkelA:
        return trapezAusSeiteEAlpha(s);
    case flaecheViereck:
        // The two roots exchange ha and (a+c)/2 = A/ha: the smaller ha has
        // the longer midline beside the shorter height, so it leaves b >= ha
        // and the other base positive wherever the larger one does; it
        // comes first, the larger on the next run.
        z(hoeheA) = trapezHoeheAusFlaecheUndDiagonale(fehler);
        if (fehler)
            return false;
        trapezHoeheGegenSeiteE(s);
        return ausHoehe();
    case umfangViereck:
        break;
    default:
        return false;
    }
    if (s != seiteB)
        return trapezAusBasisEUmfang(s);
    const long double U = z(umfangViereck);
    const long double b = z(seiteB);
    const long double e = z(diagonaleE);
    // a+c = U-2*b must be positive, or there is no trapezoid.
    if (!(U > 2 * b)) {
        meldenOderZeile("Der Umfang muss größer als 2*b sein", false);
        return false;
    }
    naechsterSchritt();
    zeile("Anwendung des Satzes von Pythagoras in einem rechtwinkligen Teildreieck "
          "e^2=ha^2+((a+c)/2)^2 (*)");
    zeile("Die Umfangsformel U=a+2*b+c wird umgeformt: (a+c)/2=(U-2*b)/2, der Term in die "
          "Gleichung (*) eingesetzt und nach ha aufgelöst:");
    zeile("ha=sqrt(e^2-(U-2*b)^2/4)");
    naechsterSchritt();
    const long double halb = (U - 2 * b) / 2;
    long double radikand = e * e - halb * halb;
    // From typed e, U and b, ha^2 is an exact number: its sign, and ha = b
    // (a rectangle) against b^2, are decided on it.
    if (const auto ee = exakt(diagonaleE), eU = exakt(umfangViereck), eb = exakt(seiteB);
        ee && eU && eb) {
        const mpq_class h = (*eU - 2 * *eb) / 2;
        const mpq_class r = *ee * *ee - h * h;
        radikand = sgn(r) > 0 ? gerundet(r) : 0;
        if (sgn(r) > 0)
            trapezAGegenCBekannt = sgn(*eb * *eb - r);
    }
    if (!(radikand > 0)) {
        zeile("Da der Wert unter der Wurzel nicht positiv ist, führen die angegebene Daten zu "
              "keiner Lösung");
        return false;
    }
    z(hoeheA) = std::sqrt(radikand);
    if (const auto ee = exakt(diagonaleE), eU = exakt(umfangViereck), eb = exakt(seiteB);
        ee && eU && eb) {
        const mpq_class h = (*eU - 2 * *eb) / 2;
        const mpq_class r = *ee * *ee - h * h;
        z(hoeheA) = wurzelGerundet(r);
        // A rectangle: ha is the typed b.
        if (r == *eb * *eb)
            exaktSetzen(hoeheA, *eb);
        // b - ha = (b^2 - ha^2)/(b + ha) from the exact difference of squares.
        trapezSchenkelDifferenz = TSchenkelUeberHoehe{
            gerundet(*eb * *eb - r) / (z(seiteB) + z(hoeheA)), z(seiteB), z(hoeheA)};
    }
    zeile("Es folgt ha=" + zahl(z(hoeheA)));
    return trapezAusBEHoehe();
}

std::optional<long double> TVierecksMethoden::trapezDiagonaleUeberHoehe() const
{
    if (const auto d = exakteDifferenz(diagonaleE, hoeheA))
        return d;
    // ha from typed e and A: e^2 - ha^2 = (A/ha)^2, the midline's square.
    if (exakt(diagonaleE) && exakt(flaecheViereck) && z(hoeheA) > 0) {
        const long double m = z(flaecheViereck) / z(hoeheA);
        return m * m / (z(diagonaleE) + z(hoeheA));
    }
    return std::nullopt;
}

// ha^2 is a root z of z^2 - e^2*z + A^2 = 0. With b the root against b^2
// decides b = ha, and gives b - ha; with a base s, (a+c)/2 =
// sqrt(e^2 - z) against s is z against e^2 - s^2.
void TVierecksMethoden::trapezHoeheGegenSeiteE(G s)
{
    const auto es = exakt(s);
    const auto ee = exakt(diagonaleE);
    const auto eA = exakt(flaecheViereck);
    if (!es || !ee || !eA)
        return;
    const mpq_class p = -*ee * *ee;
    const mpq_class q = *eA * *eA;
    const long double h = z(hoeheA);
    if (s == seiteB) {
        const mpq_class b2 = *es * *es;
        trapezAGegenCBekannt = -wurzelGegen(p, q, groessereWurzel, b2);
        // A rectangle: ha is the typed b.
        if (*trapezAGegenCBekannt == 0)
            exaktSetzen(hoeheA, *es);
        trapezSchenkelDifferenz =
            TSchenkelUeberHoehe{-wurzelAbstand(p, q, groessereWurzel, b2) / (z(seiteB) + h), z(seiteB), h};
        return;
    }
    const int v = -wurzelGegen(p, q, groessereWurzel, *ee * *ee - *es * *es);
    trapezAGegenCBekannt = s == seiteA ? -v : v;
}

bool TVierecksMethoden::trapezAusSeiteEAlpha(G s)
{
    const TWinkelWert alpha = winkel(winkelA);
    const long double e = z(diagonaleE);
    bool fehler = false;
    if (!rechterWinkel(alpha)) {
        // With a (or c) the two roots are two legs b of one sum 2*a*cos(alpha)
        // (2*c*cos(180°-alpha)): the shorter leg leaves the longer other base
        // c = a-2*b*cos(alpha), so it is a trapezoid wherever the longer one
        // is and comes first, the longer on the next run. With b the longer
        // base a is the one that leaves c > 0 wherever the shorter does.
        if (s == seiteA)
            z(seiteB) = kosinusSatzNebenseite(n(diagonaleE), n(seiteB), n(seiteA), n(winkelA),
                                              alpha, z(seiteA), e, fehler, true);
        else if (s == seiteB)
            z(seiteA) = kosinusSatzNebenseite(n(diagonaleE), n(seiteA), n(seiteB), n(winkelA),
                                              alpha, z(seiteB), e, fehler);
        else
            z(seiteB) = kosinusSatzNebenseite(n(diagonaleE), n(seiteB), n(seiteC),
                                              "180°-" + n(winkelA), ergaenzung(alpha), z(seiteC), e,
                                              fehler, true);
        if (fehler)
            return false;
        return s == seiteC ? trapezAusBC(diagonaleE) : trapezAusAB(diagonaleE);
    }
    if (s == seiteB) {
        zeile("Da alpha=90°, liegt ein Rechteck vor");
        if (!rechteckAusSeite(seiteB, diagonaleE))
            return false;
        z(seiteC) = z(seiteA);
        naechsterSchritt();
        zeile("Da ein Rechteck vorliegt, gilt c=a=" + zahl(z(seiteC)));
    } else {
        const G o = s == seiteA ? seiteC : seiteA;
        z(o) = z(s);
        zeile(s == seiteA ? "Da alpha=90°, liegt ein Rechteck vor, also c=a=" + zahl(z(seiteA))
                          : "Da alpha=90°, liegt ein Rechteck vor, also a=c=" + zahl(z(seiteC)));
        if (!rechteckAusSeite(seiteA, diagonaleE))
            return false;
    }
    z(hoeheA) = z(seiteB);
    naechsterSchritt();
    zeile("Da ein Rechteck vorliegt, gilt auch ha=b=" + zahl(z(hoeheA)));
    return true;
}

bool TVierecksMethoden::trapezAusSeiteEHoehe(G s)
{
    const bool mitA = s == seiteA;
    const G o = mitA ? seiteC : seiteA;
    const std::string S = n(s);
    const std::string teil = mitA ? "a1" : "c1";
    bool fehler = false;
    // The projection of e on the base: (a+c)/2.
    const long double x =
        pythagorasKathete(teil, n(diagonaleE), n(hoeheA), z(diagonaleE), z(hoeheA), fehler,
                          trapezDiagonaleUeberHoehe());
    if (fehler)
        return false;
    // x against the base: x^2 = e^2-ha^2 against s^2 on the typed values,
    // or as trapezAusSeiteE found it from a root; else in 80 bits.
    const auto ee = exakt(diagonaleE);
    const auto eha = exakt(hoeheA);
    const auto es = exakt(s);
    int v = 0;
    long double abstand = std::fabs(x - z(s));
    if (ee && eha && es) {
        const mpq_class x2 = *ee * *ee - *eha * *eha;
        v = sgn(x2 - *es * *es);
        abstand = std::fabs(wurzelDifferenz(x2, *es * *es));
        // (a+c)/2 above a leaves c above a, above c leaves a above c.
        trapezAGegenCBekannt = mitA ? -v : v;
    } else if (trapezAGegenCBekannt) {
        v = mitA ? -*trapezAGegenCBekannt : *trapezAGegenCBekannt;
    } else {
        v = planimetrieRegel::vergleiche(x, z(s));
    }
    if (v == 0) {
        zeile(mitA ? "Da a=a1 liegt ein Rechteck vor, d.h. alpha=90° und c=a=" + zahl(z(s))
                   : "Da c=c1 liegt ein Rechteck vor, d.h. alpha=90° und a=c=" + zahl(z(s)));
        zeile("und b=ha=" + zahl(z(hoeheA)));
        z(winkelA) = 90;
        z(o) = z(s);
        z(seiteB) = z(hoeheA);
        return rechteckAusSeite(seiteA, seiteB);
    }
    const std::string schenkel = v > 0 ? "(" + teil + "-" + S + ")" : "(" + S + "-" + teil + ")";
    z(seiteB) = pythagorasHypotenuse(n(seiteB), schenkel, n(hoeheA), abstand, z(hoeheA));
    return mitA ? trapezAusAB(diagonaleE) : trapezAusBC(diagonaleE);
}

bool TVierecksMethoden::trapezAusBEHoehe()
{
    if (trapezHoeheIstSchenkel()) {
        zeile("Da b=ha liegt ein Rechteck vor, d.h. alpha=90°");
        z(winkelA) = 90;
        // e - b is e - ha, known without rounding where ha is a root of
        // typed data.
        if (!rechteckAusSeite(seiteB, diagonaleE,
                              z(seiteB) == z(hoeheA) ? trapezDiagonaleUeberHoehe()
                                                     : std::nullopt))
            return false;
        z(seiteC) = z(seiteA);
        naechsterSchritt();
        zeile("Da ein Rechteck vorliegt, gilt c=a=" + zahl(z(seiteC)));
        return true;
    }
    bool fehler = false;
    const long double a1 =
        pythagorasKathete("a1", n(diagonaleE), n(hoeheA), z(diagonaleE), z(hoeheA), fehler,
                          trapezDiagonaleUeberHoehe());
    if (fehler)
        return false;
    const long double a2 = pythagorasKathete("a2", n(seiteB), n(hoeheA), z(seiteB), z(hoeheA), fehler,
                                             trapezSchenkelUeberHoehe());
    if (fehler)
        return false;
    const TWinkelWert alpha = winkel(winkelA);
    const bool stumpf = alpha.wert > 0 && gegen90(alpha, true) > 0;
    // b > ha decided exactly: a = a1+-a2 and c = a1-+a2 differ.
    if (trapezSchenkelUeberHoehe() || trapezAGegenCBekannt)
        trapezAGegenCBekannt = stumpf ? -1 : 1;
    if (stumpf) {
        z(seiteA) = a1 - a2;
        zeile("a=a1-a2=" + zahl(z(seiteA)) + ", weil alpha ein stumpfer Winkel ist");
        if (!seitePositiv(seiteA))
            return false;
    } else {
        z(seiteA) = a1 + a2;
        zeile(alpha.wert > 0 ? "a=a1+a2=" + zahl(z(seiteA)) + ", weil alpha ein spitzer Winkel ist"
                        : "a=a1+a2=" + zahl(z(seiteA)) +
                              ". Die Lösung a=a1-a2 wird nicht betrachtet, da sie nur zu eine "
                              "Tauschen der Längen von a und c führen würde");
    }
    // a1 = (a+c)/2 and a2 = |a-c|/2 came without cancellation.
    trapezHalbe = TTrapezHalbe{a1, stumpf ? -a2 : a2, z(seiteA), z(seiteB)};
    return trapezAusAB(diagonaleE);
}

bool TVierecksMethoden::trapezAusBasisEUmfang(G s)
{
    const G o = s == seiteA ? seiteC : seiteA;
    const std::string S = n(s);
    const std::string O = n(o);
    naechsterSchritt();
    zeile("Benutzt wird die Formel e^2=b^2+a*c");
    zeile("Herleitung der Formel:");
    pythagorasText(n(diagonaleE), n(hoeheA), "(a+c)/2", false);
    pythagorasText(n(seiteB), n(hoeheA), "((a-c)/2)", false);
    zeile("Subtrahiert man die beiden Gleichungen, löst die Klammern auf und fasst zusammen, so "
          "ergibt sich obige Formel.");
    zeile("");
    zeile("In der Formel wird b ersetzt durch (U-a-c)/2");
    zeile("Nach Klammerauflösen und Zusammenfassen erhält man: " + O + "^2+p*" + O +
          "+q=0 mit p=2*(3*" + S + "-U) und q=(" + S + "-U)^2-4*e^2");
    const long double sw = z(s);
    const long double U = z(umfangViereck);
    const long double e = z(diagonaleE);
    int anzahl = 0;
    std::optional<mpq_class> d;
    if (const auto es = exakt(s), eU = exakt(umfangViereck), ee = exakt(diagonaleE);
        es && eU && ee) {
        const mpq_class p = 2 * (3 * *es - *eU);
        d = p * p / 4 - (*es - *eU) * (*es - *eU) + 4 * *ee * *ee;
    }
    z(o) = quadratischeGleichungLoesen(O, 2 * (3 * sw - U), (sw - U) * (sw - U) - 4 * e * e, anzahl,
                                       false, d);
    if (anzahl == 0)
        return false;
    // The root against the typed base decides a = c.
    if (const auto es = exakt(s), eU = exakt(umfangViereck), ee = exakt(diagonaleE);
        es && eU && ee) {
        const int v = wurzelGegen(2 * (3 * *es - *eU), (*es - *eU) * (*es - *eU) - 4 * *ee * *ee,
                                  groessereWurzel, *es);
        trapezAGegenCBekannt = s == seiteA ? -v : v;
        // A rectangle: the other base is the typed one.
        if (v == 0)
            exaktSetzen(o, *es);
    }
    return trapezAusAC(umfangViereck);
}

bool TVierecksMethoden::trapezAusSeiteHoehe(G s, G x)
{
    if (x == winkelA)
        return trapezAusSeiteHoeheAlpha(s);
    if (s == seiteB)
        return trapezAusBHoeheFlaecheOderUmfang(x);
    if (x == umfangViereck)
        return trapezAusBasisHoeheUmfang(s);
    const G o = s == seiteA ? seiteC : seiteA;
    z(o) = trapezSeiteAusFlaeche(o);
    if (!seitePositiv(o))
        return false;
    return trapezAusAC(hoeheA);
}

bool TVierecksMethoden::trapezAusSeiteHoeheAlpha(G s)
{
    if (!rechterWinkel(winkel(winkelA))) {
        if (s == seiteB) {
            abhaengigkeitMelden(
                "Die drei Größen sind nicht unabhängig voneinander, da sin(alpha)=ha/b",
                planimetrieRegel::erfuellt(z(hoeheA),
                                           z(seiteB) * sinusGrad(winkel(winkelA))));
            return false;
        }
        z(seiteB) = sinusHypotenuseBerechnen(seiteB, hoeheA, winkelA);
        return s == seiteA ? trapezAusAB(hoeheA) : trapezAusBC(hoeheA);
    }
    if (s == seiteB) {
        abhaengigkeitMelden(
            "Da ein Rechteck vorliegt, sind die drei Größen nicht unabhängig voneinander (b=ha)",
            planimetrieRegel::erfuellt(z(seiteB), z(hoeheA)));
        return false;
    }
    const G o = s == seiteA ? seiteC : seiteA;
    z(o) = z(s);
    zeile(s == seiteA ? "Da alpha=90°, liegt ein Rechteck vor, also c=a=" + zahl(z(seiteA))
                      : "Da alpha=90°, liegt ein Rechteck vor, also a=c=" + zahl(z(seiteC)));
    z(seiteB) = z(hoeheA);
    zeile("und b=ha=" + zahl(z(seiteB)));
    return rechteckAusSeite(seiteA, seiteB);
}

bool TVierecksMethoden::trapezAusBasisHoeheUmfang(G s)
{
    const bool mitA = s == seiteA;
    const G o = mitA ? seiteC : seiteA;
    const std::string S = n(s);
    const std::string O = n(o);
    const long double U = z(umfangViereck);
    const long double k = U - 2 * z(s);
    // U <= 2*s leaves no room for the legs (and U = 2*s would divide by 0).
    if (!(k > 0)) {
        meldenOderZeile("Der Umfang muss größer als 2*" + S + " sein", false);
        return false;
    }
    naechsterSchritt();
    zeile("a1=sqrt(b^2-ha^2) (1)");
    zeile(O + "=" + S + "-2*a1 (2)");
    zeile("Setzt man den Term für a1 aus Gleichung (1) und den Term für " + O +
          " aus Gleichung (2) in U=a+2*b+c ein, so erhält man U-2*" + S +
          "-2*b=-2*sqrt(b^2-ha^2)");
    const long double ha = z(hoeheA);
    z(seiteB) = (k * k + 4 * ha * ha) / (4 * k);
    // Typed U, the base and ha give b exactly, and with it the other base:
    // b = ha (a rectangle) and a = c are decided on those.
    const auto eU = exakt(umfangViereck);
    const auto es = exakt(s);
    const auto eha = exakt(hoeheA);
    if (eU && es && eha) {
        const mpq_class ek = *eU - 2 * *es;
        exaktSetzen(seiteB, (ek * ek + 4 * *eha * *eha) / (4 * ek));
    }
    zeile("Quadrieren dieser Gleichung und Auflösen nach b ergibt:");
    zeile("b=((U-2*" + S + ")^2+4*ha^2)/(4*(U-2*" + S + "))=" + zahl(z(seiteB)));
    zeile("Der Ansatz " + O + "=" + S +
          "+2*a1 ist ebenfalls möglich, führt aber wegen des Quadrierens zum gleichen Ergebnis "
          "für b");
    // The squaring lost which of the two it is: the perimeter decides.
    bool fehler = false;
    z(o) = trapezSeiteAusUmfang(o, fehler);
    if (fehler)
        return false;
    return trapezAusAB(hoeheA);
}

bool TVierecksMethoden::trapezAusBHoeheFlaecheOderUmfang(G x)
{
    const bool mitFlaeche = x == flaecheViereck;
    if (trapezHoeheIstSchenkel()) {
        z(winkelA) = 90;
        zeile("Da b=ha, liegt ein Rechteck vor, d.h. alpha=90°");
        if (!rechteckAusSeite(seiteB, x))
            return false;
        z(seiteC) = z(seiteA);
        naechsterSchritt();
        zeile("Da ein Rechteck vorliegt, gilt auch c=a=" + zahl(z(seiteC)));
        return true;
    }
    bool fehler = false;
    const long double a1 = pythagorasKathete("a1", n(seiteB), n(hoeheA), z(seiteB), z(hoeheA), fehler,
                                             trapezSchenkelUeberHoehe());
    if (fehler)
        return false;
    naechsterSchritt();
    const TWinkelWert alpha = winkel(winkelA);
    const bool breit = !(gegen90(alpha, true) > 0);
    // b > ha decided exactly leaves a1 > 0: a and c differ, whatever their
    // 80-bit values.
    if (trapezSchenkelUeberHoehe() || trapezAGegenCBekannt)
        trapezAGegenCBekannt = breit ? 1 : -1;
    if (alpha.wert == 0)
        zeile("a=c+2*a1 - der Ansatz a=c-2*a1 wird nicht betrachtet, da er nur zu einem Tauschen "
              "der Längen von a und c führt");
    else if (breit)
        zeile("a=c+2*a1, da alpha ein spitzer Winkel ist.");
    else
        zeile("a=c-2*a1, da alpha ein stumpfer Winkel ist.");
    const long double ha = z(hoeheA);
    const std::string vz = breit ? "-" : "+";
    if (mitFlaeche) {
        z(seiteC) = z(flaecheViereck) / ha + (breit ? -a1 : a1);
        zeile("Setzt man vorstehenden Term in A=(a+c)/2*ha ein und löst die Gleichung nach c auf, "
              "so erhält man c=A/ha" + vz + "a1=" + zahl(z(seiteC)));
    } else {
        z(seiteC) = z(umfangViereck) / 2 + (breit ? -a1 : a1) - z(seiteB);
        zeile(breit ? "a=c+2*a1 wird in U=a+2*b+c eingesetzt und die Gleichung nach c aufgelöst. "
                      "Man erhält:"
                    : "a=c-2*a1 wird in U=a+2*b+c eingesetzt und die Gleichung nach c aufgelöst. "
                      "Man erhält:");
        zeile("c=U/2" + vz + "a1-b=" + zahl(z(seiteC)));
    }
    if (breit) {
        if (!seitePositiv(seiteC))
            return false;
        z(seiteA) = z(seiteC) + 2 * a1;
        naechsterSchritt();
        zeile("Es folgt a=c+2*a1=" + zahl(z(seiteA)));
    } else {
        z(seiteA) = z(seiteC) - 2 * a1;
        naechsterSchritt();
        zeile("Es folgt a=c-2*a1=" + zahl(z(seiteA)));
        if (!seitePositiv(seiteA))
            return false;
    }
    return trapezAusAB(seiteC);
}
