// Square, rectangle and rhombus: each solver finds the quantities of its
// kind from the given ones and recognises when the figure is a square.

#include <cmath>

#include "planimetry/viereckunit.h"

#include "core/exakteZahl.h"

using enum TVierecksGroesse;

// Reduces any handled given to seiteA and then fills in whatever is still 0, which here means "not
// known yet". A seiteA passed as g needs no conversion and drops through default. With a
// circumradius of 5 the diagonal is 10, the side about 7.071, the area 50 and the perimeter about
// 28.28. The rhombus solver also calls this once it has recognised a square, with seiteA already
// set.
bool TVierecksMethoden::loesenQuadrat(G g)
{
    switch (g) {
    case diagonaleE:
        z(seiteA) = katheteGleichschenklig(seiteA, diagonaleE);
        break;
    // The circumradius reaches the side by way of the diagonal, so both are stored here and the
    // diagonal step further down is skipped.
    case radiusUmkreisViereck:
        z(diagonaleE) = 2 * z(radiusUmkreisViereck);
        naechsterSchritt();
        zeile("Die Diagonale ist doppelt so lang wie der Radius des Umkreises: " + n(diagonaleE) +
              "=2*" + n(radiusUmkreisViereck) + "=" + zahl(z(diagonaleE)));
        z(seiteA) = katheteGleichschenklig(seiteA, diagonaleE);
        break;
    case radiusInkreisViereck:
        z(seiteA) = 2 * z(radiusInkreisViereck);
        naechsterSchritt();
        zeile("Die Seitenlänge ist doppelt so groß wie der Radius des Inkreises: " + n(seiteA) +
              "=2*" + n(radiusInkreisViereck) + "=" + zahl(z(seiteA)));
        break;
    case flaecheViereck:
        z(seiteA) = std::sqrt(z(flaecheViereck));
        naechsterSchritt();
        zeile("Die Seitenlänge ist die Wurzel aus dem Flächeninhalt: " + n(seiteA) + "=sqrt(" +
              n(flaecheViereck) + ")=" + zahl(z(seiteA)));
        break;
    case umfangViereck:
        z(seiteA) = quadratSeiteAusUmfang();
        break;
    default:
        break;
    }
    // From here each quantity is computed only while it is 0, so given values stay as entered and
    // get no solution line. The diagonal has to come before the circumradius, which is half of it.
    if (z(diagonaleE) == 0)
        z(diagonaleE) = hypotenuseBerechnen(diagonaleE, seiteA, seiteA);
    if (z(radiusUmkreisViereck) == 0) {
        z(radiusUmkreisViereck) = z(diagonaleE) / 2;
        naechsterSchritt();
        zeile("Der Radius des Umkreises ist halb so lang wie die Diagonale: " +
              n(radiusUmkreisViereck) + "=" + n(diagonaleE) + "/2=" +
              zahl(z(radiusUmkreisViereck)));
    }
    if (z(radiusInkreisViereck) == 0) {
        z(radiusInkreisViereck) = z(seiteA) / 2;
        naechsterSchritt();
        zeile("Der Radius des Inkreises ist halb so lang wie die Seitenlänge: " +
              n(radiusInkreisViereck) + "=" + n(seiteA) + "/2=" + zahl(z(radiusInkreisViereck)));
    }
    if (z(flaecheViereck) == 0) {
        z(flaecheViereck) = z(seiteA) * z(seiteA);
        naechsterSchritt();
        zeile("Der Flächeninhalt ergibt sich als Quadrat der Seitenlänge: " + n(flaecheViereck) +
              "=" + n(seiteA) + "^2=" + zahl(z(flaecheViereck)));
    }
    if (z(umfangViereck) == 0)
        z(umfangViereck) = quadratUmfang();
    // Set without a zero test: the right angle holds for every square, whatever was given.
    z(diagonalWinkel) = 90;
    naechsterSchritt();
    zeile("In einem Quadrat stehen die Diagonalen immer senkrecht aufeinander, also " +
          n(diagonalWinkel) + "=90°");
    return true;
}

// --- rectangle ---

bool TVierecksMethoden::rechteckAusSeite(G s, G x, std::optional<long double> diagonaleUeberSeite)
{
    // o is the side still to be found, so each case below works for either side being given.
    const G o = s == seiteA ? seiteB : seiteA;
    // Both sides must be positive before they are compared, because an unknown side is stored as
    // 0. The comparison goes through gleich() rather than ==, as the sides may be computed roots.
    if (z(seiteA) > 0 && z(seiteB) > 0 && planimetrieRegel::gleich(z(seiteA), z(seiteB))) {
        naechsterSchritt();
        zeile("Da " + n(seiteA) + " = " + n(seiteB) + ", handelt es sich um ein Quadrat");
        quadratGemeldet = true;
        zeile("Folglich gilt " + n(diagonalWinkel) + "=90°");
        z(diagonalWinkel) = 90;
    } else {
        bool fehler = false;
        switch (x) {
        case diagonaleE: {
            // A diagonal typed one unit of the 20th digit above its side is
            // longer, though the two are one 80-bit value.
            if (!diagonaleUeberSeite)
                diagonaleUeberSeite = exakteDifferenz(diagonaleE, s);
            // When the exact difference is available it decides; otherwise the stored values are
            // compared. The diagonal is the hypotenuse, so equality is refused too: it would leave
            // a second side of 0. The same difference goes on to pythagorasKathete(), which for
            // diagonal 5 and side 3 has to yield 4.
            if (diagonaleUeberSeite ? !(*diagonaleUeberSeite > 0) : !(z(diagonaleE) > z(s))) {
                melden("Die Diagonale muss länger als die Seite " + n(s) + " sein");
                return false;
            }
            z(o) = pythagorasKathete(n(o), n(diagonaleE), n(s), z(diagonaleE), z(s), fehler,
                                     diagonaleUeberSeite);
            if (fehler)
                return false;
            break;
        }
        case radiusUmkreisViereck:
            z(diagonaleE) = 2 * z(radiusUmkreisViereck);
            naechsterSchritt();
            zeile("Die Diagonale ist doppelt so lang wie der Radius des Umkreises: " +
                  n(diagonaleE) + "=2*" + n(radiusUmkreisViereck) + "=" + zahl(z(diagonaleE)));
            z(o) = katheteBerechnen(o, diagonaleE, s, fehler);
            if (fehler)
                return false;
            break;
        case flaecheViereck:
            z(o) = seiteAusFlaecheUndSeite(s);
            break;
        case umfangViereck: {
            // U/2 - s from the typed values: a short side beside a long
            // one keeps its digits.
            std::optional<long double> genau;
            // Both exact values are needed; if either is absent, genau stays empty and
            // seiteAusUmfang() gets no exact result. Halving and subtracting happen before
            // rounding: with U=14 and s=3 this is 7-3=4, and when s is nearly U/2 the leading
            // digits cancel without taking the small remainder with them.
            if (const auto eU = exakt(umfangViereck), es = exakt(s); eU && es)
                genau = gerundet(*eU / 2 - *es);
            z(o) = seiteAusUmfang(s, fehler, genau);
            if (fehler)
                return false;
            break;
        }
        default:
            break;
        }
    }
    // The diagonal comes first because the circumradius is taken from it. Area and perimeter need
    // just the two sides, which are both known by now.
    if (z(diagonaleE) == 0)
        z(diagonaleE) = hypotenuseBerechnen(diagonaleE, seiteA, seiteB);
    if (z(radiusUmkreisViereck) == 0) {
        z(radiusUmkreisViereck) = 0.5L * z(diagonaleE);
        naechsterSchritt();
        zeile("Der Radius des Umkreises ist halb so lang wie die Diagonale: " +
              n(radiusUmkreisViereck) + "=" + n(diagonaleE) + "/2=" +
              zahl(z(radiusUmkreisViereck)));
    }
    if (z(flaecheViereck) == 0) {
        z(flaecheViereck) = z(seiteA) * z(seiteB);
        naechsterSchritt();
        zeile(n(flaecheViereck) + "=" + n(seiteA) + "*" + n(seiteB) + "=" +
              zahl(z(flaecheViereck)));
    }
    if (z(umfangViereck) == 0)
        z(umfangViereck) = umfangParallelogramm();
    return true;
}

// Solves for the sides from the diagonal and a second quantity x, then leaves the square test and
// the remaining values to rechteckAusSeite(). z(diagonaleE) must be set beforehand, either as a
// given or by rechteckAusUmkreisradius(). An x without a branch of its own gives false.
bool TVierecksMethoden::rechteckAusDiagonale(G x)
{
    const long double e = z(diagonaleE);
    // The circumradius adds no information to the diagonal, so the sides stay undetermined and the
    // result is false even when the two values agree. The agreement is merely passed on to the
    // message.
    if (x == radiusUmkreisViereck) {
        abhaengigkeitMelden("Die Größen sind nicht unabhängig voneinander, da der Umkreisradius "
                            "die Hälfte der Diagonallänge ist",
                            planimetrieRegel::erfuellt(z(radiusUmkreisViereck), e / 2));
        return false;
    }
    if (x == flaecheViereck) {
        naechsterSchritt();
        zeile("Man löst die Gleichung " + flaechenFormelRechteck() + " (*) nach " + n(seiteB) +
              " auf und setzt diesen Term sowie die Werte für " + n(diagonaleE) + " und " +
              n(flaecheViereck) + " in die Gleichung " + pythagorasFormelRechteck() + " ein");
        bool fehler = false;
        const long double A = z(flaecheViereck);
        // Putting b=A/a into a^2+b^2=e^2 and multiplying by a^2 gives a^4-e^2*a^2+A^2=0, hence the
        // coefficients -e^2 and A^2. For e=5 and A=12 the equation in a^2 has the roots 16 and 9,
        // so a is 4 or 3. Either choice describes the same rectangle with its sides swapped.
        const long double a = biquadratischeGleichungLoesen(n(seiteA), -e * e, A * A, fehler);
        if (fehler)
            return false;
        z(seiteA) = a;
        z(seiteB) = A / a;
        zeile("Durch Einsetzen dieses Wertes in die Gleichung (*) folgt " + n(seiteB) + "=" +
              zahl(z(seiteB)));
        return rechteckAusSeite(seiteA, seiteB);
    }
    if (x == umfangViereck) {
        naechsterSchritt();
        zeile("Man löst die Gleichung " + umfangFormelParallelogramm() + " (*) nach " + n(seiteB) +
              " auf und setzt diesen Term sowie die Werte für " + n(umfangViereck) + " und " +
              n(diagonaleE) + " in die Gleichung " + pythagorasFormelRechteck() + " ein");
        const long double U = z(umfangViereck);
        int anzahl = 0;
        // With b=U/2-a, the equation a^2+b^2=e^2 becomes a^2-(U/2)*a+(U^2/8-e^2/2)=0. For U=14 and
        // e=5 that is a^2-7a+12=0 with the roots 3 and 4. No real root means the diagonal is too
        // short for this perimeter.
        const long double a =
            quadratischeGleichungLoesen(n(seiteA), -U / 2, U * U / 8 - e * e / 2, anzahl);
        if (anzahl == 0)
            return false;
        const long double b = U / 2 - a;
        // A diagonal of half the perimeter or more leaves no second side
        // (the roots are a >= U/2 and a <= 0 then, up to rounding).
        const long double schranke = U * 1e-15L;
        if (!(a > schranke) || !(b > schranke)) {
            zeile("Der Lösungsweg führt zu einem nicht positiven Wert für " +
                  n(a > schranke ? seiteB : seiteA));
            return false;
        }
        // The sides are stored only after both have passed the test, so a refused solution leaves
        // them untouched.
        z(seiteA) = a;
        z(seiteB) = b;
        zeile("Nach Einsetzen dieses Wertes in die Gleichung (*) erhält man: " + n(seiteB) + "=" +
              zahl(b));
        return rechteckAusSeite(seiteA, seiteB);
    }
    return false;
}

// Turns the circumradius into the diagonal and continues as if that had been given. Because the
// radius is already nonzero, rechteckAusSeite() neither recomputes nor explains it again.
bool TVierecksMethoden::rechteckAusUmkreisradius(G x)
{
    z(diagonaleE) = 2 * z(radiusUmkreisViereck);
    naechsterSchritt();
    zeile("Da die Diagonale doppelt so lang ist wie der Radius des Umkreises, folgt");
    zeile(n(diagonaleE) + "=2*" + n(radiusUmkreisViereck) + "=" + zahl(z(diagonaleE)));
    return rechteckAusDiagonale(x);
}

bool TVierecksMethoden::rechteckAusFlaecheUmfang()
{
    naechsterSchritt();
    zeile("Man löst die Gleichung " + flaechenFormelRechteck() + " (*) nach " + n(seiteB) +
          " auf und setzt diesen Term sowie die Werte für " + n(umfangViereck) + " und " +
          n(flaecheViereck) + " in die Gleichung " + umfangFormelParallelogramm() + " ein");
    int anzahl = 0;
    // With b=A/a, the perimeter equation becomes a^2-(U/2)*a+A=0. For U=14 and A=12 the roots are
    // 3 and 4. For A=13 there is no real root: among rectangles of one perimeter the square has
    // the largest area, here 3.5^2=12.25. Positive U and A make both roots positive, since their
    // sum is U/2 and their product A, so no sign test follows.
    const long double a =
        quadratischeGleichungLoesen(n(seiteA), -z(umfangViereck) / 2, z(flaecheViereck), anzahl);
    if (anzahl == 0)
        return false;
    z(seiteA) = a;
    z(seiteB) = z(flaecheViereck) / a;
    zeile("Nach Einsetzen dieses Wertes in die Gleichung (*) erhält man: " + n(seiteB) + "=" +
          zahl(z(seiteB)));
    return rechteckAusSeite(seiteA, seiteB);
}

// --- rhombus ---

bool TVierecksMethoden::rauteAusSeite(G x)
{
    bool ergebnis = true;
    bool fehler = false;
    const long double a = z(seiteA);
    switch (x) {
    case diagonaleE:
        // Two sides and a diagonal form a triangle, so the diagonal stays below 2a; at exactly 2a
        // the rhombus would collapse to a line.
        if (z(diagonaleE) >= 2 * a) {
            melden("Die Diagonale muss kürzer als das Doppelte der Seitenlänge sein");
            return false;
        }
        if (z(winkelA) == 0) {
            // diagonaleE lies opposite the angle 180°-winkelA, so the law of cosines yields that
            // supplement first. For a=5 and e=8, cos t=(25+25-64)/50=-0.28, so t is about 106.26°
            // and winkelA about 73.74°.
            const long double t =
                kosinusSatzWinkel(n(diagonaleE), n(seiteA), n(seiteA), "180°-" + n(winkelA),
                                  z(diagonaleE), a, a, fehler);
            if (fehler)
                return false;
            z(winkelA) = 180 - t;
            zeile("Es folgt " + n(winkelA) + "=" + zahl(z(winkelA)) + "°");
        }
        break;
    case diagonaleF:
        if (2 * a <= z(diagonaleF)) {
            melden("Die Diagonale muss kürzer als das Doppelte der Seitenlänge sein");
            return false;
        }
        if (z(winkelA) == 0) {
            // diagonaleF lies opposite winkelA itself, so no supplement is needed here.
            const long double w = kosinusSatzWinkel(n(diagonaleF), n(seiteA), n(seiteA),
                                                    n(winkelA), z(diagonaleF), a, a, fehler);
            if (fehler)
                return false;
            z(winkelA) = w;
        }
        break;
    case hoeheA:
        // The height is a*sin(winkelA) and cannot exceed the side. Equality means a right angle
        // and thus a square; a larger height is refused. A smaller one passes on to the arcsine
        // step below.
        if (planimetrieRegel::gleich(a, z(hoeheA))) {
            naechsterSchritt();
            zeile("Da " + n(seiteA) + "=" + n(hoeheA) + ", handelt es sich um ein Quadrat");
            quadratGemeldet = true;
            zeile("Also ist " + n(winkelA) + "=90°");
            z(winkelA) = 90;
            ergebnis = loesenQuadrat(seiteA);
            naechsterSchritt();
            zeile("Da in einem Quadrat die Diagonalen gleich lang sind, folgt:");
            zeile(n(diagonaleF) + "=" + n(diagonaleE) + "=" + zahl(z(diagonaleE)));
            z(diagonaleF) = z(diagonaleE);
        } else if (planimetrieRegel::vergleiche(a, z(hoeheA)) < 0) {
            melden(n(hoeheA) + " darf nicht größer als " + n(seiteA) + " sein");
            return false;
        }
        break;
    case winkelA:
        if (!genau90(winkel(winkelA))) {
            if (z(hoeheA) == 0)
                z(hoeheA) = sinusKatheteBerechnen(hoeheA, seiteA, winkelA);
        } else {
            // A caller that has already announced the square sets quadratGemeldet, which keeps the
            // same sentence from appearing twice in the solution.
            if (!quadratGemeldet) {
                naechsterSchritt();
                zeile("Da " + n(winkelA) + "= 90°, handelt es sich um ein Quadrat");
                quadratGemeldet = true;
            }
            ergebnis = loesenQuadrat(seiteA);
            if (z(diagonaleF) == 0) {
                z(diagonaleF) = z(diagonaleE);
                naechsterSchritt();
                zeile("Da in einem Quadrat die Diagonalen gleich lang sind, folgt:");
                zeile(n(diagonaleF) + "=" + zahl(z(diagonaleF)));
            }
            if (z(hoeheA) == 0) {
                z(hoeheA) = a;
                naechsterSchritt();
                zeile("In einem Quadrat ist die Höhe genauso lang wie die Seite, also " +
                      n(hoeheA) + "=" + zahl(z(hoeheA)));
            }
        }
        break;
    case radiusInkreisViereck:
        if (z(hoeheA) == 0)
            z(hoeheA) = hoeheAusInkreisradius();
        break;
    case flaecheViereck:
        if (z(hoeheA) == 0) {
            // An area above a^2 would need a height above a: with a=5, an area of 26 would mean
            // 5.2. If the height is already known, this check and the division are both skipped.
            if (planimetrieRegel::vergleiche(z(flaecheViereck), a * a) > 0) {
                meldenOderZeile(n(flaecheViereck) + " darf nicht größer als " + n(seiteA) +
                                    "^2 sein",
                                false);
                return false;
            }
            naechsterSchritt();
            z(hoeheA) = z(flaecheViereck) / a;
            zeile("Es gilt " + n(hoeheA) + "=" + n(flaecheViereck) + "/" + n(seiteA) + "=" +
                  zahl(z(hoeheA)));
        }
        break;
    case umfangViereck:
        // Side and perimeter determine each other, so no shape follows and the result is false
        // even if they agree. Solvers that got the side from the perimeter therefore pass their
        // other given as x.
        abhaengigkeitMelden(n(seiteA) + " und " + n(umfangViereck) +
                                " sind nicht unabhängig voneinander, da der Umfang immer "
                                "viermal so groß wie die Seitenlänge ist",
                            planimetrieRegel::erfuellt(z(umfangViereck), 4 * z(seiteA)));
        return false;
    default:
        break;
    }

    // The angle is settled before the rest because the height and both diagonals below are
    // computed from it. It goes through w, so winkelA stays 0 if the arcsine step fails.
    if (z(winkelA) == 0) {
        const long double w = winkelArcsinParallelogramm(winkelA, seiteA, hoeheA, fehler);
        if (fehler)
            return false;
        z(winkelA) = w;
    }
    if (z(hoeheA) == 0)
        z(hoeheA) = sinusKatheteBerechnen(hoeheA, seiteA, winkelA);
    // The supplement of winkelA goes in here, and winkelA itself for diagonaleF below. At a right
    // angle Pythagoras replaces the law of cosines.
    if (z(diagonaleE) == 0) {
        if (!genau90(winkel(winkelA)))
            z(diagonaleE) = kosinusSatzSeite(n(diagonaleE), n(seiteA), n(seiteA),
                                             "180°-" + n(winkelA), ergaenzung(winkel(winkelA)), a, a);
        else
            z(diagonaleE) = hypotenuseBerechnen(diagonaleE, seiteA, seiteA);
    }
    // This has to follow diagonaleE, since in a square its value is simply copied.
    if (z(diagonaleF) == 0) {
        if (!genau90(winkel(winkelA))) {
            z(diagonaleF) =
                kosinusSatzSeite(n(diagonaleF), n(seiteA), n(seiteA), n(winkelA), winkel(winkelA), a, a);
        } else {
            z(diagonaleF) = z(diagonaleE);
            naechsterSchritt();
            zeile("Da ein Quadrat vorliegt, sind die Diagonalen gleich lang: " + n(diagonaleF) +
                  "=" + n(diagonaleE) + "=" + zahl(z(diagonaleF)));
        }
    }
    if (z(radiusInkreisViereck) == 0)
        z(radiusInkreisViereck) = inkreisradiusAusHoehe();
    if (z(flaecheViereck) == 0)
        z(flaecheViereck) = flaecheAlsProdukt(seiteA, hoeheA);
    if (z(umfangViereck) == 0)
        z(umfangViereck) = quadratUmfang();
    return ergebnis;
}

// Finds the side from diagonal d, which may be either one, and a second quantity x, then hands
// over to rauteAusSeite(). Each case first rules out values that fit no rhombus or leaves that to
// a helper's error flag.
bool TVierecksMethoden::rauteAusDiagonale(G d, G x)
{
    const long double dw = z(d);
    const std::string halbE = "(" + n(diagonaleE) + "/2)";
    const std::string halbF = "(" + n(diagonaleF) + "/2)";
    switch (x) {
    case diagonaleF:
        if (planimetrieRegel::gleich(z(diagonaleE), z(diagonaleF))) {
            naechsterSchritt();
            zeile("Da die Diagonalen gleich lang sind, handelt es sich um ein Quadrat");
            quadratGemeldet = true;
            zeile("Folglich gilt " + n(winkelA) + "=90°");
            z(winkelA) = 90;
            z(seiteA) = katheteGleichschenklig(seiteA, diagonaleE);
            naechsterSchritt();
            zeile("Da ein Quadrat vorliegt, ist die Höhe genauso lang wie die Seite: " + n(hoeheA) +
                  "=" + zahl(z(seiteA)));
            z(hoeheA) = z(seiteA);
        } else {
            // The diagonals bisect each other at right angles, so their halves are the legs and
            // the side is the hypotenuse: 8 and 6 give sqrt(16+9)=5.
            z(seiteA) = pythagorasHypotenuse(n(seiteA), halbE, halbF, z(diagonaleE) / 2,
                                             z(diagonaleF) / 2);
        }
        break;
    case hoeheA:
        // The height is the distance between two parallel sides and the diagonal runs slantwise
        // between them, so it must be longer. As diagonaleE halves winkelA, h=4.8 and e=8 mean
        // sin(winkelA/2)=0.6, an angle of about 73.74° and a side of 4.8/0.96=5.
        if (planimetrieRegel::vergleiche(z(hoeheA), dw) < 0) {
            z(winkelA) = rauteWinkelAusHoehe(d);
            z(seiteA) = sinusHypotenuseBerechnen(seiteA, hoeheA, winkelA);
        } else {
            melden(n(hoeheA) + " muss kleiner als " + n(d) + " sein");
            return false;
        }
        break;
    case winkelA:
        if (rechterWinkel(winkel(winkelA))) {
            naechsterSchritt();
            zeile("Da " + n(winkelA) + "=90°, handelt es sich um ein Quadrat");
            quadratGemeldet = true;
            z(seiteA) = katheteGleichschenklig(seiteA, d);
        } else {
            // The angle opposite d depends on which diagonal it is: the supplement of winkelA for
            // diagonaleE, winkelA for diagonaleF.
            const bool mitE = d == diagonaleE;
            bool fehler = false;
            z(seiteA) = kosinusSatzNebenseite(
                n(d), n(seiteA), n(seiteA), mitE ? "180°-" + n(winkelA) : n(winkelA),
                mitE ? ergaenzung(winkel(winkelA)) : winkel(winkelA), 0, dw, fehler);
            if (fehler)
                return false;
        }
        break;
    case radiusInkreisViereck:
        // Same condition and path as for the height, which is twice the inradius.
        if (planimetrieRegel::vergleiche(2 * z(radiusInkreisViereck), dw) < 0) {
            z(hoeheA) = hoeheAusInkreisradius();
            z(winkelA) = rauteWinkelAusHoehe(d);
            z(seiteA) = sinusHypotenuseBerechnen(seiteA, hoeheA, winkelA);
        } else {
            melden("2*" + n(radiusInkreisViereck) + " muss kleiner als " + n(d) + " sein");
            return false;
        }
        break;
    case flaecheViereck: {
        const G andere = d == diagonaleE ? diagonaleF : diagonaleE;
        // The area is half the product of the diagonals: 24 and 8 give 2*24/8=6. Both diagonals
        // must be stored before the side can be computed from their halves.
        z(andere) = 2 * z(flaecheViereck) / dw;
        naechsterSchritt();
        zeile(n(andere) + "=2*" + n(flaecheViereck) + "/" + n(d) + "=" + zahl(z(andere)));
        z(seiteA) = pythagorasHypotenuse(n(seiteA), halbE, halbF, z(diagonaleE) / 2,
                                         z(diagonaleF) / 2);
        break;
    }
    case umfangViereck:
        // This is the condition d<2a with a=U/4. The call then passes d rather than umfangViereck,
        // which rauteAusSeite() would reject as dependent on the side.
        if (z(umfangViereck) > 2 * dw) {
            z(seiteA) = quadratSeiteAusUmfang();
            return rauteAusSeite(d);
        }
        melden(n(umfangViereck) + " muss größer als 2*" + n(d) + " sein");
        return false;
    default:
        break;
    }
    return rauteAusSeite(x);
}

// Derives the side from the height and x. The height stays set, so rauteAusSeite() does not
// compute it again. The inradius is half the height and leaves the shape open, hence false.
bool TVierecksMethoden::rauteAusHoehe(G x)
{
    switch (x) {
    case winkelA:
        if (!genau90(winkel(winkelA))) {
            z(seiteA) = sinusHypotenuseBerechnen(seiteA, hoeheA, winkelA);
        } else {
            naechsterSchritt();
            z(seiteA) = z(hoeheA);
            zeile("Da " + n(winkelA) + "= 90°, handelt es sich um ein Quadrat, also ist " +
                  n(seiteA) + "=" + n(hoeheA) + "=" + zahl(z(seiteA)));
            quadratGemeldet = true;
        }
        return rauteAusSeite(winkelA);
    case radiusInkreisViereck:
        abhaengigkeitMelden("Die Größen sind nicht unabhängig voneinander, da der Inkreisradius "
                            "die Hälfte der Höhe ist",
                            planimetrieRegel::erfuellt(z(radiusInkreisViereck), z(hoeheA) / 2));
        return false;
    case flaecheViereck:
        z(seiteA) = seiteAusFlaecheUndHoehe(hoeheA);
        return rauteAusSeite(flaecheViereck);
    case umfangViereck:
        z(seiteA) = quadratSeiteAusUmfang();
        // Continues with hoeheA as the second given, so that the height is compared with the side
        // and a square or an excessive height is noticed.
        return rauteAusSeite(hoeheA);
    default:
        return false;
    }
}

bool TVierecksMethoden::rauteAusWinkel(G x)
{
    switch (x) {
    case radiusInkreisViereck:
        z(hoeheA) = hoeheAusInkreisradius();
        if (!genau90(winkel(winkelA))) {
            z(seiteA) = sinusHypotenuseBerechnen(seiteA, hoeheA, winkelA);
        } else {
            naechsterSchritt();
            zeile("Da " + n(winkelA) + "=90° liegt ein Quadrat vor");
            quadratGemeldet = true;
            z(seiteA) = z(hoeheA);
            zeile("Also gilt " + n(seiteA) + "=" + n(hoeheA) + "=" + zahl(z(seiteA)));
        }
        return rauteAusSeite(radiusInkreisViereck);
    case flaecheViereck:
        if (!genau90(winkel(winkelA))) {
            // From A=a*h and h=a*sin(winkelA) follows a=sqrt(A/sin(winkelA)): an area of 24 and a
            // sine of 0.96 give sqrt(25)=5.
            z(seiteA) = std::sqrt(z(flaecheViereck) / sinusGrad(winkel(winkelA)));
            naechsterSchritt();
            zeile("Setzt man " + n(hoeheA) + "=" + n(seiteA) + "*sin(" + n(winkelA) +
                  ") in die Gleichung " + n(flaecheViereck) + "=" + n(seiteA) + "*" + n(hoeheA) +
                  " ein und löst nach " + n(seiteA) + " auf, so erhält man:");
            zeile(n(seiteA) + "=sqrt(" + n(flaecheViereck) + "/sin(" + n(winkelA) + "))=" +
                  zahl(z(seiteA)));
        } else {
            z(seiteA) = std::sqrt(z(flaecheViereck));
            naechsterSchritt();
            zeile("Da " + n(winkelA) + "=90° liegt ein Quadrat vor");
            quadratGemeldet = true;
            zeile(n(seiteA) + "=sqrt(" + n(flaecheViereck) + ")=" + zahl(z(seiteA)));
            zeile("Da ein Quadrat vorliegt gilt " + n(hoeheA) + "=" + n(seiteA) + "=" +
                  zahl(z(seiteA)));
            // With the height stored, rauteAusSeite() skips its own division of area by side.
            z(hoeheA) = z(seiteA);
        }
        return rauteAusSeite(flaecheViereck);
    case umfangViereck:
        z(seiteA) = quadratSeiteAusUmfang();
        return rauteAusSeite(winkelA);
    default:
        return false;
    }
}

// Converts the inradius to the height and takes the side from the area or the perimeter; no other
// x supplies a side here. Going on with hoeheA brings in the comparison of height and side. An
// inradius of 2.4 and an area of 24 give height 4.8 and side 5.
bool TVierecksMethoden::rauteAusInkreisradius(G x)
{
    z(hoeheA) = hoeheAusInkreisradius();
    if (x == flaecheViereck)
        z(seiteA) = seiteAusFlaecheUndHoehe(hoeheA);
    else if (x == umfangViereck)
        z(seiteA) = quadratSeiteAusUmfang();
    return rauteAusSeite(hoeheA);
}

// The perimeter fixes the side, and rauteAusSeite() then checks the area against its square: U=20
// gives a=5, so areas up to 25 are possible and 24 leads to a height of 4.8.
bool TVierecksMethoden::rauteAusFlaecheUmfang()
{
    z(seiteA) = quadratSeiteAusUmfang();
    return rauteAusSeite(flaecheViereck);
}
