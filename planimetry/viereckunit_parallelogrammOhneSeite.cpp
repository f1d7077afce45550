// Parallelograms given without a side: one or both sides are found first,
// then the side-based solvers finish the figure.

#include <cmath>

#include "planimetry/viereckunit.h"

using enum TVierecksGroesse;

// --- both diagonals ---

void TVierecksMethoden::kosinusSaetzeDiagonalenText()
{
    // Writes text and changes no slot. Subtracting the two cosine rules cancels a^2+b^2 and leaves
    // 4*a*b*cos(alpha): for a=3, b=5 and 60° that is 49-19=30. The mark (*) is quoted by the
    // perimeter steps of parallelogrammAusEF, so this text must come before them.
    kosinusSatzText(n(diagonaleE), n(seiteA), n(seiteB), "180°-" + n(winkelA), true);
    kosinusSatzText(n(diagonaleF), n(seiteA), n(seiteB), n(winkelA), false);
    zeile("Ersetzt man in der 1. Gleichung cos(180°-" + n(winkelA) + ") durch -cos(" + n(winkelA) +
          ") und subtrahiert die beiden Gleichungen, so erhält man:");
    zeile(n(diagonaleE) + "^2-" + n(diagonaleF) + "^2=4*" + n(seiteA) + "*" + n(seiteB) + "*cos(" +
          n(winkelA) + ") (*)");
}

bool TVierecksMethoden::parallelogrammAusEF(G x)
{
    const long double e = z(diagonaleE);
    const long double f = z(diagonaleF);
    // Equal diagonals mean a rectangle and have to leave here: further down e^2-f^2 is a divisor
    // in the area branch and the numerator for a*b in parallelogrammAusEFAlpha.
    if (planimetrieRegel::gleich(e, f))
        return parallelogrammAlsRechteck(x);
    bool fehler = false;
    const std::string halbE = "(" + n(diagonaleE) + "/2)";
    const std::string halbF = "(" + n(diagonaleF) + "/2)";
    switch (x) {
    case hoeheA: {
        // alpha1 lies between e and seiteA, with sine hoeheA/e. The diagonals halve each other, so
        // seiteA, e/2 and f/2 form a triangle in which f/2 faces alpha1.
        const TWinkelWert theta(winkelArcsin("alpha1", diagonaleE, hoeheA, true, fehler));
        if (fehler)
            return false;
        // seiteA adjoins the known angle, which leads to a quadratic that may have two positive
        // roots. With e=30, f=26, hoeheA=24 and an acute alpha1 the cosine is 0.6, the equation
        // a^2-18*a+56=0, and the roots are 14 and 4.
        const long double a = kosinusSatzNebenseite(halbF, n(seiteA), halbE, "alpha1", theta,
                                                    e / 2, f / 2, fehler);
        if (fehler)
            return false;
        z(seiteA) = a;
        zeile("Also " + n(seiteA) + "=" + zahl(a));
        // The whole triangle of e, seiteA and seiteB shares alpha1 with the small one, so one more
        // cosine rule gives seiteB. Alpha is still open and is then taken from f.
        z(seiteB) = kosinusSatzSeite(n(seiteB), n(diagonaleE), n(seiteA), "alpha1", theta, e, a);
        return parallelogrammAusAB(diagonaleF);
    }
    case hoeheB: {
        // Mirror image of the branch above: f and seiteB enclose delta1, and e/2 is the side
        // facing it in the small triangle.
        const TWinkelWert theta(winkelArcsin("delta1", diagonaleF, hoeheB, true, fehler));
        if (fehler)
            return false;
        const long double b = kosinusSatzNebenseite(halbE, n(seiteB), halbF, "delta1", theta,
                                                    f / 2, e / 2, fehler);
        if (fehler)
            return false;
        z(seiteB) = b;
        zeile("Also " + n(seiteB) + "=" + zahl(b));
        z(seiteA) = kosinusSatzSeite(n(seiteA), n(diagonaleF), n(seiteB), "delta1", theta, f, b);
        return parallelogrammAusAB(diagonaleF);
    }
    case winkelA: {
        const TWinkelWert alpha = winkel(winkelA);
        const std::string an = n(winkelA);
        // Unequal diagonals cannot belong to a right angle, and parallelogrammAusEFAlpha divides
        // by a multiple of cos(alpha), so this case must not reach it.
        if (rechterWinkel(alpha)) {
            abhaengigkeitMelden("Da " + an + " ein rechter Winkel ist, sind " + n(diagonaleF) +
                                    " und " + n(diagonaleE) + " nicht unabhängig voneinander",
                                planimetrieRegel::erfuellt(f, e));
            return false;
        }
        // f faces alpha, so it is the longer diagonal exactly when alpha is obtuse. Together with
        // the next test this makes e^2-f^2 and cos(alpha) agree in sign, which keeps the product
        // of the sides positive in parallelogrammAusEFAlpha.
        if (gegen90(alpha, true) > 0 && !(planimetrieRegel::vergleiche(f, e) > 0)) {
            meldenOderZeile("Da " + an + " ein stumpfer Winkel ist, muss " + n(diagonaleF) +
                                " größer als " + n(diagonaleE) + " sein",
                            false);
            return false;
        }
        if (gegen90(alpha, true) < 0 && !(planimetrieRegel::vergleiche(f, e) < 0)) {
            meldenOderZeile("Da " + an + " ein spitzer Winkel ist, muss " + n(diagonaleF) +
                                " kleiner als " + n(diagonaleE) + " sein",
                            false);
            return false;
        }
        if (!parallelogrammAusEFAlpha())
            return false;
        return parallelogrammAusAB(winkelA);
    }
    case flaecheViereck: {
        kosinusSaetzeDiagonalenText();
        const std::string A = n(flaecheViereck);
        const std::string al = n(winkelA);
        zeile("Löst man " + flaechenFormelSinusAlpha() + " nach " + n(seiteA) + "*" + n(seiteB) +
              " auf und setzt den Term in die letzte Gleichung ein, so erhält man:");
        zeile(n(diagonaleE) + "^2-" + n(diagonaleF) + "^2=4*" + A + "/sin(" + al + ")*cos(" + al +
              ")");
        zeile("Nach Umformen und Anwenden von tan(" + al + ")=sin(" + al + ")/cos(" + al +
              ") erhält man:");
        zeile(al + "=arctan(4*" + A + "/(" + n(diagonaleE) + "^2-" + n(diagonaleF) + "^2))");
        // Dividing the area a*b*sin(alpha) by e^2-f^2=4*a*b*cos(alpha) removes both sides and
        // leaves a tangent. For e^2=49, f^2=19 and an area of about 12.99 it is 1.732, so alpha is
        // 60°.
        const long double w = bogenToGrad(std::atan(4 * z(flaecheViereck) / (e * e - f * f)));
        if (e < f) {
            // With e<f the quotient is negative and atan answers between -90° and 0°; adding 180°
            // gives the obtuse angle with the same tangent, for example -60° becomes 120°.
            z(winkelA) = w + 180;
            zeile("Da " + n(diagonaleE) + " kleiner als " + n(diagonaleF) + " ist, muss " + al +
                  " stumpfwinklig sein, also " + al + "=" + zahl(z(winkelA)) + "°");
        } else {
            z(winkelA) = w;
            zeile("Da " + n(diagonaleF) + " kleiner als " + n(diagonaleE) + " ist, muss " + al +
                  " spitzwinklig sein, also " + al + "=" + zahl(z(winkelA)) + "°");
        }
        // The angle is in its slot now, so the call repeats this method in its angle branch and
        // solves for the sides there.
        return parallelogrammAusEF(winkelA);
    }
    case umfangViereck: {
        const long double U = z(umfangViereck);
        // Half the perimeter is a+b, and in the triangle of a, b and a diagonal the two sides
        // together exceed the third. The negated form turns away equality too.
        if (!(U / 2 > e) || !(U / 2 > f)) {
            meldenOderZeile("Die Diagonalen müssen kleiner als der halbe Umfang sein", false);
            return false;
        }
        kosinusSaetzeDiagonalenText();
        const std::string a = n(seiteA);
        const std::string b = n(seiteB);
        zeile("Dividiert man die Gleichung (*) durch 2 und ersetzt im 2. Cosinussatz den letzten "
              "Term durch den linken Term der Gleichung (*), so erhält man:");
        zeile(n(diagonaleF) + "^2=" + a + "^2+" + b + "^2-(" + n(diagonaleE) + "^2-" +
              n(diagonaleF) + "^2)/2");
        zeile("Ersetzen von " + b + " durch " + n(umfangViereck) + "/2-" + a +
              " und Umformen ergibt:");
        zeile(a + "^2+p*" + a + "+q=0 mit p=-" + n(umfangViereck) + "/2 und q=" + n(umfangViereck) +
              "^2/8-" + n(diagonaleE) + "^2/4-" + n(diagonaleF) + "^2/4");
        int anzahl = 0;
        // The sides have the sum U/2 and the product q, because the squares of the diagonals add
        // up to 2*(a^2+b^2). With U=16, e^2=49 and f^2=19, q is 32-12.25-4.75=15, and the roots 3
        // and 5 are the two sides.
        const long double aWert =
            quadratischeGleichungLoesen(a, -U / 2, U * U / 8 - e * e / 4 - f * f / 4, anzahl);
        // Without a real root there is no such parallelogram, and seiteA keeps its old content.
        if (anzahl == 0)
            return false;
        z(seiteA) = aWert;
        const long double bWert = seiteAusUmfang(seiteA, fehler);
        if (fehler)
            return false;
        z(seiteB) = bWert;
        return parallelogrammAusAB(diagonaleE);
    }
    default:
        return false;
    }
}

bool TVierecksMethoden::parallelogrammAusEFAlpha()
{
    const long double e = z(diagonaleE);
    const long double f = z(diagonaleF);
    const long double alpha = gradToBogen(z(winkelA));
    // P is the product of the sides. As cos(180°-alpha) equals -cos(alpha), the divisor is
    // 2*cos(alpha), so the caller must have excluded a right angle. For e^2=49, f^2=19 and 60° P
    // is 0.5*30/1=15.
    const long double P = 0.5L * (e * e - f * f) / (std::cos(alpha) - std::cos(planimetriePi - alpha));
    // The sign is moved into the text so that a negative P does not print as a minus followed by
    // another minus.
    const std::string T = P >= 0 ? "-2*" + zahl(P) : "+2*" + zahl(P);
    const std::string al = n(winkelA);
    long double p = 0;
    std::string pText;
    // The cosine rule of the longer diagonal is written first and that of the shorter one second.
    // The order has to match the later sentence that inserts the term into the 2nd equation, since
    // p is built from the shorter diagonal.
    if (e < f) {
        kosinusSatzText(n(diagonaleF), n(seiteA), n(seiteB), al, true);
        kosinusSatzText(n(diagonaleE), n(seiteA), n(seiteB), "180°-" + al, false);
        p = -e * e - 2 * P * std::cos(planimetriePi - alpha);
        pText = "-" + n(diagonaleE) + "^2" + T + "*cos(180°-" + al + ")";
    } else {
        kosinusSatzText(n(diagonaleE), n(seiteA), n(seiteB), "180°-" + al, true);
        kosinusSatzText(n(diagonaleF), n(seiteA), n(seiteB), al, false);
        // Replacing seiteA by P/b in the cosine rule and multiplying by b^2 gives b^4+p*b^2+P^2=0,
        // where -p is a^2+b^2. In the example p=-19-15=-34 and q=225, so b^2 is 25 or 9.
        p = -f * f - 2 * P * std::cos(alpha);
        pText = "-" + n(diagonaleF) + "^2" + T + "*cos(" + al + ")";
    }
    const std::string F = "0,5/" + n(seiteB) + "*(" + n(diagonaleE) + "^2-" + n(diagonaleF) +
                          "^2)/(cos(" + al + ")-cos(180°-" + al + "))";
    zeile("");
    const long double q = P * P;
    const std::string qText = P >= 0 ? zahl(P) + "^2" : "(" + zahl(P) + ")^2";
    zeile("Subtraktion der beiden Gleichungen und Auflösung nach " + n(seiteA) + " ergibt " +
          n(seiteA) + "=" + F + "=" + zahl(P) + "/" + n(seiteB) + " (*)");
    zeile("Einsetzen dieses Terms in die 2. Gleichung und Umformung ergibt: " + n(seiteB) + "^4+p*" +
          n(seiteB) + "^2+q=0 mit p=" + pText + " und q=" + qText);
    bool fehler = false;
    const long double b = biquadratischeGleichungLoesen(n(seiteB), p, q, fehler);
    if (fehler)
        return false;
    z(seiteB) = b;
    // The absolute value keeps the length positive whatever the sign of P. With P=15 and b=5 it
    // gives seiteA=3.
    z(seiteA) = std::fabs(P) / b;
    zeile("Durch Einsetzen in (*) folgt " + n(seiteA) + "=" + zahl(z(seiteA)));
    return true;
}

bool TVierecksMethoden::parallelogrammAlsRechteck(G x)
{
    // Equal diagonals already force 90°, so a given angle either repeats this or contradicts it.
    // The sides remain open in both cases and the result is false.
    if (x == winkelA) {
        abhaengigkeitMelden("Da die Diagonalen gleich lang sind, liegt ein Rechteck vor, daher "
                            "sind " + n(diagonaleE) + ", " + n(diagonaleF) + " und " +
                                n(winkelA) + " nicht unabhängig voneinander",
                            rechterWinkelErfuellt(winkel(winkelA)));
        return false;
    }
    naechsterSchritt();
    zeile("Da die Diagonalen gleich lang sind, liegt ein Rechteck vor, also gilt " + n(winkelA) +
          "=90°");
    z(winkelA) = 90;
    bool res = false;
    if (x == hoeheA) {
        // In a rectangle hoeheA is seiteB, which turns the task into side plus diagonal. With
        // e=f=5 and hoeheA=3, seiteB is 3, seiteA becomes 4, and hoeheB takes that 4.
        z(seiteB) = z(hoeheA);
        zeile("Also gilt auch " + n(seiteB) + "=" + n(hoeheA) + "=" + zahl(z(seiteB)));
        res = rechteckAusSeite(seiteB, diagonaleE);
        // The second height copies a side that exists only after the rectangle steps succeeded,
        // hence the test before writing it.
        if (res) {
            z(hoeheB) = z(seiteA);
            naechsterSchritt();
            zeile("Da ein Rechteck vorliegt, gilt " + n(hoeheB) + "=" + zahl(z(seiteA)));
        }
    } else if (x == hoeheB) {
        z(seiteA) = z(hoeheB);
        zeile("Also gilt auch " + n(seiteA) + "=" + n(hoeheB) + "=" + zahl(z(seiteA)));
        res = rechteckAusSeite(seiteA, diagonaleE);
        if (res) {
            z(hoeheA) = z(seiteB);
            naechsterSchritt();
            zeile("Da ein Rechteck vorliegt, gilt " + n(hoeheA) + "=" + zahl(z(seiteB)));
        }
    } else {
        // Area and perimeter arrive here, with no side known yet. The rectangle steps find both
        // sides, so both heights are copied afterwards.
        res = rechteckAusDiagonale(x);
        if (res) {
            z(hoeheA) = z(seiteB);
            z(hoeheB) = z(seiteA);
            naechsterSchritt();
            zeile("Da ein Rechteck vorliegt, gilt " + n(hoeheA) + "=" + zahl(z(seiteB)) + " und " +
                  n(hoeheB) + "=" + zahl(z(seiteA)));
        }
    }
    return res;
}

// --- a diagonal with a height, the angle, or area and perimeter ---

bool TVierecksMethoden::parallelogrammAusDiagonaleHoehe(G d, G h, G x)
{
    bool fehler = false;
    // Height and diagonal meet in a right triangle with d as hypotenuse, so a height as long as d
    // or longer is refused. From here the branches look for one side and pass it to a side-based
    // solver, except that two heights are first turned into an angle.
    const bool mitE = d == diagonaleE;
    if (h == hoeheA && !(z(d) > z(hoeheA))) {
        melden(n(d) + " muss größer als " + n(hoeheA) + " sein");
        return false;
    }
    switch (x) {
    case hoeheB: {
        if (!(z(d) > z(hoeheB))) {
            melden(n(d) + " muss größer als " + n(hoeheB) + " sein");
            return false;
        }
        // The quotients hoeheB/d and hoeheA/d are the sines of the two angles that d makes with
        // the sides.
        const long double t1 = winkelArcsin(mitE ? "alpha1" : "delta1", d, hoeheB, false, fehler);
        if (fehler)
            return false;
        const long double t2 = winkelArcsin(mitE ? "alpha2" : "delta22", d, hoeheA, false, fehler);
        if (fehler)
            return false;
        if (mitE) {
            // Diagonal e starts in the corner A and splits alpha, so the two parts add up to it.
            // With e=10, hoeheA=5 and hoeheB about 7.07 they are 30° and 45°, which makes alpha
            // 75°.
            z(winkelA) = t1 + t2;
            zeile(n(winkelA) + "=alpha1+alpha2=" + zahl(z(winkelA)) + "°");
            return parallelogrammAusDiagonaleHoehe(diagonaleE, hoeheA, winkelA);
        }
        // Diagonal f splits the neighbouring angle instead, so the sum of the parts is 180°-alpha.
        // Two parts of 30° therefore mean alpha=120°.
        z(winkelA) = 180 - t1 - t2;
        zeile(n(winkelA) + "=180°-delta1-delta22=" + zahl(z(winkelA)) + "°");
        // f is continued with hoeheB, and e above with hoeheA, because these pairs get a side
        // straight from height and angle, without another arcsin on the way.
        return parallelogrammAusDiagonaleHoehe(diagonaleF, hoeheB, winkelA);
    }
    case winkelA:
        if (mitE && h == hoeheA) {
            naechsterSchritt();
            // The angle at B has the same sine as alpha, so seiteB=hoeheA/sin(beta) holds for an
            // acute and an obtuse alpha alike. With alpha=150° and hoeheA=3, beta is 30° and
            // seiteB 6.
            winkelSetzen(winkelB, ergaenzung(winkel(winkelA)));
            zeile(n(winkelB) + "=180°-" + n(winkelA) + "=" + zahl(z(winkelB)) + "°");
            z(seiteB) = sinusHypotenuseBerechnen(seiteB, hoeheA, winkelB);
            return parallelogrammAusSeiteDiagonale(seiteB, diagonaleE, winkelA);
        }
        if (mitE) {
            // This angle lies between e and seiteB and so faces seiteA, while e faces 180°-alpha.
            // Just its sine enters the law of sines, so an acute and an obtuse value would give
            // the same side.
            const long double t = winkelArcsin("alpha2", diagonaleE, hoeheB, false, fehler);
            if (fehler)
                return false;
            z(seiteA) = sinusSatzSeite(seiteA, diagonaleE, TWinkelWert(t), ergaenzung(winkel(winkelA)), "alpha2",
                                       "180°-" + n(winkelA));
            return parallelogrammAusSeiteDiagonale(seiteA, diagonaleE, winkelA);
        }
        if (h == hoeheA) {
            // The counterpart for f: the angle faces seiteB and alpha faces f. Again the side
            // depends on the sine alone.
            const long double t = winkelArcsin("beta2", diagonaleF, hoeheA, false, fehler);
            if (fehler)
                return false;
            z(seiteB) = sinusSatzSeite(seiteB, diagonaleF, TWinkelWert(t), winkel(winkelA), "beta2", n(winkelA));
            return parallelogrammAusSeiteDiagonale(seiteB, diagonaleF, winkelA);
        }
        z(seiteA) = sinusHypotenuseBerechnen(seiteA, hoeheB, winkelA);
        return parallelogrammAusSeiteDiagonale(seiteA, diagonaleF, winkelA);
    case flaecheViereck: {
        // The area is tied to the side on which h stands, so that side is area over height. The
        // side-based solver then combines it with d and the same height.
        const G s = h == hoeheA ? seiteA : seiteB;
        z(s) = seiteAusFlaecheUndHoehe(h);
        return parallelogrammAusSeiteDiagonale(s, d, h);
    }
    case umfangViereck:
        // The helper fills both sides but does not complete the figure; h is passed on so that the
        // angle can be derived from it.
        if (!parallelogrammAusDiagonaleHoeheUmfang(d, h))
            return false;
        return parallelogrammAusAB(h);
    default:
        return false;
    }
}

bool TVierecksMethoden::parallelogrammAusDiagonaleHoeheUmfang(G d, G h)
{
    const bool mitE = d == diagonaleE;
    // s1 is the side on which h stands and encloses theta with d; s2 faces theta. The solution
    // depends on this assignment, since the sine of theta is h/d for this pair alone.
    const G s1 = h == hoeheA ? seiteA : seiteB;
    const G s2 = h == hoeheA ? seiteB : seiteA;
    const std::string theta = mitE ? (h == hoeheA ? "alpha1" : "alpha2")
                                   : (h == hoeheA ? "beta2" : "beta1");
    bool fehler = false;
    const long double t = winkelArcsin(theta, d, h, true, fehler);
    if (fehler)
        return false;
    kosinusSatzText(n(s2), n(d), n(s1), theta, true);
    zeile("Löst man die Gleichung " + umfangFormelParallelogramm() + " nach " + n(s2) +
          " auf, setzt den erhaltenen Term " +
          "in den Cosinussatz ein, so erhält man eine lineare Gleichung mit der Variablen " +
          n(s1) + ":" + "k*" + n(s1) + "=l mit");
    const long double U = z(umfangViereck);
    const long double dw = z(d);
    const long double k0 = 2 * dw * cosinusGrad(TWinkelWert(t));
    // Putting s2=U/2-s1 into s2^2=d^2+s1^2-2*d*s1*cos(theta) cancels s1^2 and leaves the linear
    // equation k*s1=l. With d=5, h=3, U=26 and an acute theta, k=8-26=-18 and l=25-169=-144, so
    // s1=8 and s2=5.
    const long double k = k0 - U;
    const long double l = dw * dw - U * U / 4;
    zeile("k=" + ("2*" + n(d) + "*cos(" + theta + ")-" + n(umfangViereck) + "=" + zahl(k)) +
          " und l=" + (n(d) + "^2-" + n(umfangViereck) + "^2/4=" + zahl(l)));
    // The test looks at the two terms of k and not at k itself, as their difference can be mere
    // rounding residue. It has to precede the division by k.
    if (differenzNull(k0, U)) {
        zeile("Da k=0 gibt es keine Lösung");
        return false;
    }
    z(s1) = l / k;
    zeile("Daraus folgt " + n(s1) + "=" + zahl(z(s1)));
    const long double zweite = seiteAusUmfang(s1, fehler);
    if (fehler)
        return false;
    z(s2) = zweite;
    return true;
}

bool TVierecksMethoden::parallelogrammAusDiagonaleWinkel(G d, G x)
{
    const bool mitE = d == diagonaleE;
    // w is the angle facing d, which is alpha for f and its supplement for e. The formulas below
    // can then be written once for both diagonals.
    const TWinkelWert w = mitE ? ergaenzung(winkel(winkelA)) : winkel(winkelA);
    const std::string wName = mitE ? "180°-" + n(winkelA) : n(winkelA);
    const long double dw = z(d);
    if (x == flaecheViereck) {
        naechsterSchritt();
        zeile("Die Formel " + flaechenFormelSinusAlpha() + " wird nach " + n(seiteB) +
              " aufgelöst:");
        zeile(n(seiteB) + "=" + n(flaecheViereck) + "/(" + n(seiteA) + "*sin(" + n(winkelA) +
              ")) (*)");
        kosinusSatzText(n(d), n(seiteA), n(seiteB), wName, false);
        // P is the product of the sides; alpha and its supplement have the same sine, so w serves
        // as well.
        const long double P = z(flaecheViereck) / sinusGrad(w);
        zeile("Der Term (*) sowie die gegebenen Werte werden in den Cosinussatz eingesetzt");
        bool fehler = false;
        // With seiteB=P/a the cosine rule becomes a^4-(d^2+2*P*cos(w))*a^2+P^2=0. For e=7,
        // alpha=60° and P=15 the cosine of w is -0.5, the middle factor is 34, and a^2 is 9 or 25.
        const long double a = biquadratischeGleichungLoesen(
            n(seiteA), -dw * dw - 2 * P * cosinusGrad(w), P * P, fehler);
        if (fehler)
            return false;
        z(seiteA) = a;
        z(seiteB) = P / a;
        return parallelogrammAusAB(winkelA);
    }
    if (!genau90(winkel(winkelA))) {
        kosinusSatzText(n(d), n(seiteA), n(seiteB), wName, true);
        zeile("Ersetzt man im Cosinussatz " + n(seiteB) + " durch " + n(umfangViereck) + "/2-" +
              n(seiteA) + " und formt um, so erhält man:");
        zeile(n(seiteA) + "^2+p*" + n(seiteA) + "+q=0 mit p=" + "-" + n(umfangViereck) + "/2" +
              " und q=" + "(" + n(umfangViereck) + "^2/4-" + n(d) + "^2)" +
              (mitE ? "/(2+2*cos(180°-" + n(winkelA) + "))" : "/(2+2*cos(" + n(winkelA) + "))"));
        const long double U = z(umfangViereck);
        int anzahl = 0;
        // From a+b=U/2 and the cosine rule follows a*b=(U^2/4-d^2)/(2+2*cos(w)). With U=16, e=7
        // and w=120° this is 15/1=15, and a^2-8*a+15=0 gives 3 and 5.
        const long double a = quadratischeGleichungLoesen(
            n(seiteA), -U / 2, (U * U / 4 - dw * dw) / (2 + 2 * cosinusGrad(w)), anzahl);
        if (anzahl == 0)
            return false;
        z(seiteA) = a;
        // The perimeter supplies seiteB there. The given angle stays in its slot, so it is not
        // derived a second time from the diagonal.
        return parallelogrammAusSeiteDiagonale(seiteA, d, umfangViereck);
    }
    naechsterSchritt();
    // In a rectangle the other diagonal has the same length. Filling it in matters most when f was
    // given, because e would otherwise be empty.
    const G g = mitE ? diagonaleF : diagonaleE;
    z(g) = dw;
    zeile("Da " + n(winkelA) + "=" + "90°, liegt ein Rechteck vor und es gilt " + n(g) + "=" +
          n(d) + "=" + zahl(dw));
    // The rectangle's steps start from e.
    const bool res = rechteckAusDiagonale(umfangViereck);
    if (res) {
        z(hoeheA) = z(seiteB);
        z(hoeheB) = z(seiteA);
        naechsterSchritt();
        zeile("Da ein Rechteck vorliegt, gilt " + n(hoeheA) + "=" + zahl(z(seiteB)) + " und " +
              n(hoeheB) + "=" + zahl(z(seiteA)));
    }
    return res;
}

bool TVierecksMethoden::parallelogrammAusDiagonaleFlaecheUmfang(G d)
{
    const long double U = z(umfangViereck);
    const long double dw = z(d);
    // d has to be shorter than a+b=U/2. This also keeps the divisor U^2/4-d^2 below positive.
    if (!(U / 2 > dw)) {
        meldenOderZeile(n(umfangViereck) + " muss größer als 2*" + n(d) + " sein", false);
        return false;
    }
    const std::string a = n(seiteA);
    const std::string b = n(seiteB);
    const std::string Us = n(umfangViereck);
    naechsterSchritt();
    zeile("Betrachtet wird das Dreieck aus " + n(d) + ", " + a + " und " + b);
    zeile("Sei A' der Flächeninhalt dieses Dreiecks und U' der Umfang dieses Dreiecks. Dann gilt:");
    zeile("A'=" + heronFormelText("U'", d, seiteA, seiteB));
    zeile("Es gilt A'=" + n(flaecheViereck) + "/2 und U'=" + Us + "/2+" + n(d));
    zeile(b + " wird durch U'-" + n(d) + "-" + a +
          " ersetzt, A' und U' werden durch vorstehende Terme ersetzt und die Gleichung wird "
          "quadriert.");
    const long double A = z(flaecheViereck);
    const long double p = -U / 2;
    // q is the product of the sides, from Heron's formula for half the parallelogram. With U=16,
    // d=7 and an area squared of 168.75 it is 16-12.25+168.75/15=15, which fits the sides 3 and 5.
    const long double q = U * U / 16 - dw * dw / 4 + A * A / (U * U / 4 - dw * dw);
    zeile("Man erhält " + a + "^2+p*" + a + "+q=0 mit p=" + "-" + Us + "/2" + " und q=" + Us +
          "^2/16-" + n(d) + "^2/4" + "+" + n(flaecheViereck) + "^2/(" + Us + "^2/4-" + n(d) +
          "^2)");
    int anzahl = 0;
    const long double aWert = quadratischeGleichungLoesen(a, p, q, anzahl);
    if (anzahl == 0)
        return false;
    z(seiteA) = aWert;
    // The perimeter gives the second side and d the angle; the area has done its part in q and
    // remains in its slot as given.
    return parallelogrammAusSeiteDiagonale(seiteA, d, umfangViereck);
}

// --- heights, the angle, area and perimeter ---

bool TVierecksMethoden::parallelogrammAusHoehen(G x)
{
    const long double ha = z(hoeheA);
    const long double hb = z(hoeheB);
    bool fehler = false;
    switch (x) {
    case winkelA:
        // The heights cross over: hoeheB belongs to the right triangle over seiteA and hoeheA to
        // the one over seiteB. With hoeheA=3, hoeheB=4 and 30° the sides are a=8 and b=6.
        z(seiteA) = sinusHypotenuseBerechnen(seiteA, hoeheB, winkelA);
        z(seiteB) = sinusHypotenuseBerechnen(seiteB, hoeheA, winkelA);
        return parallelogrammAusAB(winkelA);
    case flaecheViereck:
        // The area is seiteA*hoeheA, and seiteA is at least hoeheB, so the product of the heights
        // is the lower limit. Equality is accepted and means a rectangle.
        if (planimetrieRegel::vergleiche(z(flaecheViereck), ha * hb) < 0) {
            melden(n(flaecheViereck) + " darf nicht kleiner als " + n(hoeheA) + "*" + n(hoeheB) +
                   "=" + zahl(ha * hb) + " sein");
            return false;
        }
        z(seiteA) = seiteAusFlaecheUndHoehe(hoeheA);
        z(seiteB) = seiteAusFlaecheUndHoehe(hoeheB);
        return parallelogrammAusAB(flaecheViereck);
    case umfangViereck: {
        const long double U = z(umfangViereck);
        // Since seiteA is at least hoeheB and seiteB at least hoeheA, the perimeter cannot fall
        // below twice the sum of the heights.
        if (planimetrieRegel::vergleiche(U, 2 * (ha + hb)) < 0) {
            melden(n(umfangViereck) + " darf nicht kleiner als 2*(" + n(hoeheA) + "+" + n(hoeheB) +
                   ")=" + zahl(2 * (ha + hb)) + " sein");
            return false;
        }
        naechsterSchritt();
        zeile("Es gilt " + n(seiteA) + "*" + n(hoeheA) + "=" + n(seiteB) + "*" + n(hoeheB) +
              " (*) (Flächeninhalt)");
        zeile("Die Umfangsformel " + umfangFormelParallelogramm() + " wird nach " + n(seiteB) +
              " aufgelöst und der erhaltene Term in die Gleichung (*) eingesetzt");
        zeile("Auflösung nach " + n(seiteA) + " ergibt:");
        // Equal areas a*hoeheA=b*hoeheB split the half perimeter in the ratio of the heights,
        // crosswise. With heights 3 and 4 and U=28, seiteA=14*4/7=8, which leaves 6 for seiteB.
        z(seiteA) = U / 2 * hb / (ha + hb);
        zeile(n(seiteA) + "=" + n(umfangViereck) + "/2*" + n(hoeheB) + "/(" + n(hoeheA) + "+" +
              n(hoeheB) + ")=" + zahl(z(seiteA)));
        const long double b = seiteAusUmfang(seiteA, fehler);
        if (fehler)
            return false;
        z(seiteB) = b;
        return parallelogrammAusAB(hoeheA);
    }
    default:
        return false;
    }
}

bool TVierecksMethoden::parallelogrammAusHoeheWinkel(G h, G x)
{
    // s is the side that slants over h, not the one h stands on, because height and angle
    // determine exactly this one as h/sin(alpha).
    const G s = h == hoeheA ? seiteB : seiteA;
    const G o = h == hoeheA ? seiteA : seiteB;
    z(s) = sinusHypotenuseBerechnen(s, h, winkelA);
    if (x == flaecheViereck) {
        z(o) = seiteAusFlaecheUndWinkel(s);
        return parallelogrammAusAB(winkelA);
    }
    // The other side is U/2-s and must be positive. With hoeheA=3 and 30°, s is 6, so a perimeter
    // of 12 or less is refused with a message naming that limit.
    if (z(umfangViereck) > 2 * z(s)) {
        bool fehler = false;
        const long double wert = seiteAusUmfang(s, fehler);
        if (fehler)
            return false;
        z(o) = wert;
        return parallelogrammAusAB(winkelA);
    }
    melden(n(umfangViereck) + " muss größer als " + zahl(2 * z(s)) + " sein");
    return false;
}

bool TVierecksMethoden::parallelogrammAusHoeheFlaecheUmfang(G h)
{
    // Unlike in parallelogrammAusHoeheWinkel, s is the side on which h stands, since area over
    // height gives that one. For hoeheA=3, area 24 and U=28 this is a=8, and the perimeter leaves
    // b=6.
    const G s = h == hoeheA ? seiteA : seiteB;
    z(s) = seiteAusFlaecheUndHoehe(h);
    bool fehler = false;
    const long double wert = seiteAusUmfang(s, fehler);
    if (fehler)
        return false;
    z(s == seiteA ? seiteB : seiteA) = wert;
    // h has not been used together with the second side yet; it fixes the angle through its ratio
    // to that side, here 3/6.
    return parallelogrammAusAB(h);
}

bool TVierecksMethoden::parallelogrammAusWinkelFlaecheUmfang()
{
    const long double U = z(umfangViereck);
    // q is the product of the sides, from area=a*b*sin(alpha); the angle must therefore have a
    // sine other than 0.
    const long double q = z(flaecheViereck) / sinusGrad(winkel(winkelA));
    naechsterSchritt();
    zeile(umfangFormelParallelogramm());
    zeile(flaechenFormelSinusAlpha());
    zeile("Die erste Gleichung wird nach " + n(seiteB) +
          " aufgelöst und der erhaltene Term in die zweite Gleichung eingesetzt");
    zeile(n(seiteA) + "^2+p*" + n(seiteA) + "+q=0 mit p=-" + n(umfangViereck) + "/2=" +
          zahl(-U / 2) + " und q=" + n(flaecheViereck) + "/sin(" + n(winkelA) + ")=" + zahl(q));
    int anzahl = 0;
    // Sum U/2 and product q make the sides the two roots. With U=28, area 24 and 30°, q is 48, and
    // a^2-14*a+48=0 gives 8 and 6; whichever root becomes seiteA, the perimeter assigns the other
    // to seiteB.
    const long double a = quadratischeGleichungLoesen(n(seiteA), -U / 2, q, anzahl);
    if (anzahl == 0)
        return false;
    z(seiteA) = a;
    bool fehler = false;
    const long double b = seiteAusUmfang(seiteA, fehler);
    if (fehler)
        return false;
    z(seiteB) = b;
    return parallelogrammAusAB(winkelA);
}
