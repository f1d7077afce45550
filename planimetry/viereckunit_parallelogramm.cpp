// Parallelograms from three of their quantities. Every solver ends in
// parallelogrammAusAB once both sides are known; the root checks the
// result with parallelogrammPruefen.

#include <cmath>
#include <limits>

#include "planimetry/dreieckunit_intern.h"
#include "planimetry/viereckunit.h"

using enum TVierecksGroesse;

namespace {

// Turns a known side plus two more quantities into a full figure, writing each step as German text
// next to the numbers. The values live in the slots z(...), where 0 means still unknown, so a
// guard against 0 keeps what was given or already chosen. A solver puts the missing side into its
// slot and calls parallelogrammAusAB with the quantity that still has to fix the angle. That call
// sends equal sides to the rhombus steps and other sides to parallelogrammAusZweiSeiten, which
// finds the angle at A first and then fills the empty slots from it. A result of false ends the
// attempt, though slots may already have been written. parallelogrammPruefen afterwards compares
// the angle with the sides and diagonals.
TVierecksGroesse andereSeite(TVierecksGroesse s)
{
    return s == seiteA ? seiteB : seiteA;
}

}  // namespace

// --- both sides known ---

bool TVierecksMethoden::parallelogrammAusAB(G x)
{
    // The comparison goes through planimetrieRegel::gleich and not ==, since one side is often
    // computed and may differ from the other in its last digits.
    if (!planimetrieRegel::gleich(z(seiteA), z(seiteB)))
        return parallelogrammAusZweiSeiten(x);
    naechsterSchritt();
    zeile("Da " + n(seiteA) + "=" + n(seiteB) + " liegt eine Raute vor");
    // Remembered before the slots change: a given hoeheB is copied to hoeheA ahead of the rhombus
    // steps, while an unknown one is copied back from hoeheA after them. Without the flag the
    // second block would state the same equation again.
    const bool hbBekannt = z(hoeheB) != 0;
    if (hbBekannt) {
        z(hoeheA) = z(hoeheB);
        zeile("In einer Raute gilt " + n(hoeheA) + "=" + n(hoeheB) + "=" + zahl(z(hoeheB)));
    }
    if (!rauteAusSeite(x))
        return false;
    if (!hbBekannt) {
        z(hoeheB) = z(hoeheA);
        naechsterSchritt();
        zeile(n(hoeheB) + "=" + n(hoeheA) + "=" + zahl(z(hoeheA)));
    }
    z(diagonalWinkel) = 90;
    naechsterSchritt();
    zeile("In einer Raute beträgt der Schnittwinkel der Diagonalen " + n(diagonalWinkel) + "=90°");
    // -1 marks a radius as not applicable, unlike 0, which means not yet computed. It is written
    // after rauteAusSeite so that it replaces whatever that call left in the slots.
    z(radiusUmkreisViereck) = -1;
    z(radiusInkreisViereck) = -1;
    return true;
}

bool TVierecksMethoden::parallelogrammAusZweiSeiten(G x)
{
    // Expects both sides in their slots; x names the third known quantity. The switch has one job,
    // to get winkelA from x, and the block after it derives the rest from a, b and that angle.
    const long double a = z(seiteA);
    const long double b = z(seiteB);
    bool fehler = false;
    switch (x) {
    case diagonaleE:
        // A caller may have settled the angle already, for instance
        // parallelogrammSeiteAusDiagonaleHoehe. It must then stay, because side, diagonal and
        // angle belong to one choice among several solutions.
        if (z(winkelA) == 0) {
            const long double t = kosinusSatzWinkel(n(diagonaleE), n(seiteA), n(seiteB),
                                                    "180°-" + n(winkelA), z(diagonaleE), a, b,
                                                    fehler);
            if (fehler)
                return false;
            // Diagonal e lies opposite the angle next to alpha, so the cosine rule yields the
            // supplement. With a=3, b=5, e=7 the cosine is (9+25-49)/30=-0.5, t is 120° and alpha
            // 60°.
            z(winkelA) = 180 - t;
            zeile("Es folgt " + n(winkelA) + "=" + zahl(z(winkelA)) + "°");
        }
        break;
    case diagonaleF:
        if (z(winkelA) == 0) {
            // Diagonal f lies opposite alpha itself, so no supplement is needed here.
            const long double w = kosinusSatzWinkel(n(diagonaleF), n(seiteA), n(seiteB), n(winkelA),
                                                    z(diagonaleF), a, b, fehler);
            if (fehler)
                return false;
            z(winkelA) = w;
        }
        break;
    case hoeheA:
        if (z(winkelA) == 0) {
            // hoeheA is the leg opposite alpha in a right triangle whose hypotenuse is seiteB, so
            // sin(alpha)=hoeheA/seiteB. A height of 5 on a side of 10 fits 30° as well as 150°.
            const long double w = winkelArcsinParallelogramm(winkelA, seiteB, hoeheA, fehler);
            if (fehler)
                return false;
            z(winkelA) = w;
        }
        break;
    case hoeheB:
        if (z(winkelA) == 0) {
            // The same relation with seiteA as hypotenuse, but worked out for the angle at B,
            // which is why alpha is its supplement.
            const long double t = winkelArcsinParallelogramm(winkelB, seiteA, hoeheB, fehler);
            if (fehler)
                return false;
            z(winkelA) = 180 - t;
            zeile("Folglich gilt " + n(winkelA) + "=" + zahl(z(winkelA)) + "°");
        }
        break;
    case winkelA:
        // The diagonals are worked out here only when alpha is not 90°; a right angle takes the
        // rectangle steps, where one diagonal and the two sides already give the remaining values.
        if (!genau90(winkel(winkelA))) {
            if (z(diagonaleF) == 0)
                z(diagonaleF) = kosinusSatzSeite(n(diagonaleF), n(seiteA), n(seiteB), n(winkelA),
                                                 winkel(winkelA), a, b);
            if (z(diagonaleE) == 0)
                z(diagonaleE) = kosinusSatzSeite(n(diagonaleE), n(seiteA), n(seiteB),
                                                 "180°-" + n(winkelA), ergaenzung(winkel(winkelA)), a, b);
        } else {
            naechsterSchritt();
            zeile("Da " + n(winkelA) + "=90° liegt ein Rechteck vor, also " + n(diagonaleE) + "=" +
                  n(diagonaleF));
            // r is -1 for a parallelogram; the rectangle steps fill it in
            // only when it is 0.
            rechteckAusSeite(seiteA, seiteB);
            // In a rectangle the height on one side is the other side, and both diagonals agree.
            // Filling these slots now makes the guards after the switch skip them.
            z(diagonaleF) = z(diagonaleE);
            z(hoeheA) = b;
            z(hoeheB) = a;
            naechsterSchritt();
            zeile(n(hoeheA) + "=" + n(seiteB) + "=" + zahl(b));
            zeile(n(hoeheB) + "=" + n(seiteA) + "=" + zahl(a));
            z(radiusUmkreisViereck) = -1;
            z(radiusInkreisViereck) = -1;
        }
        break;
    case flaecheViereck:
        // The area is a*b*sin(alpha) and a sine is at most 1, so a*b is the upper limit, reached
        // by the rectangle.
        if (planimetrieRegel::vergleiche(z(flaecheViereck), a * b) > 0) {
            meldenOderZeile(n(flaecheViereck) + " darf nicht größer als " + n(seiteA) + "*" +
                                n(seiteB) + " sein",
                            false);
            return false;
        }
        if (z(winkelA) == 0) {
            // fmin catches a quotient just above 1 that the tolerant comparison let through; asin
            // would return NaN for it. With a=4, b=5 and area 10 the quotient is 0.5 and alpha
            // 30°; 150° would give the same figure with e and f exchanged.
            z(winkelA) = bogenToGrad(std::asin(std::fmin(1.0L, z(flaecheViereck) / (a * b))));
            naechsterSchritt();
            zeile(n(winkelA) + "=arcsin(" + n(flaecheViereck) + "/(" + n(seiteA) + "*" + n(seiteB) +
                  "))=" + zahl(z(winkelA)) + "°");
            zeile("Die 2. Lösung " + n(winkelA) + "=" + zahl(ergaenzung(winkel(winkelA)).wert) +
                  "° bleibt unberücksichtigt, " + "da sie nur zu einem Tauschen der Diagonallängen führt");
        }
        break;
    case umfangViereck:
        // Two sides already fix the perimeter, so it cannot determine the angle. The last argument
        // tells whether the given number at least agrees with 2*(a+b); the result is false in both
        // cases.
        abhaengigkeitMelden("Die Größen sind nicht unabhängig voneinander, da " +
                                umfangFormelParallelogramm(),
                            planimetrieRegel::erfuellt(z(umfangViereck),
                                                       2 * (z(seiteA) + z(seiteB))));
        return false;
    default:
        break;
    }
    // From here on winkelA is known. The order matters: e comes before f, which may copy it, and
    // hoeheA before the area, which multiplies it by seiteA. For a=4, b=5 and 30° the heights are
    // 2.5 and 2, the area 10 and the perimeter 18.
    if (z(diagonaleE) == 0)
        z(diagonaleE) = kosinusSatzSeite(n(diagonaleE), n(seiteA), n(seiteB), "180°-" + n(winkelA),
                                         ergaenzung(winkel(winkelA)), a, b);
    if (z(diagonaleF) == 0) {
        // At a right angle the copy replaces a second cosine rule, so both diagonals end up with
        // the identical number.
        if (!rechterWinkel(winkel(winkelA))) {
            z(diagonaleF) = kosinusSatzSeite(n(diagonaleF), n(seiteA), n(seiteB), n(winkelA),
                                             winkel(winkelA), a, b);
        } else {
            z(diagonaleF) = z(diagonaleE);
            zeile("Da " + n(winkelA) + "=90°, sind die Diagonalen gleich lang, also " +
                  n(diagonaleF) + "=" + n(diagonaleE) + "=" + zahl(z(diagonaleF)));
        }
    }
    if (z(hoeheA) == 0)
        z(hoeheA) = sinusKatheteBerechnen(hoeheA, seiteB, winkelA);
    if (z(hoeheB) == 0)
        z(hoeheB) = sinusKatheteBerechnen(hoeheB, seiteA, winkelA);
    if (z(flaecheViereck) == 0)
        z(flaecheViereck) = flaecheAlsProdukt(hoeheA, seiteA);
    if (z(umfangViereck) == 0)
        z(umfangViereck) = umfangParallelogramm();
    return true;
}

// --- a side and a diagonal ---

bool TVierecksMethoden::parallelogrammAusSeiteDiagonale(G s, G d, G x)
{
    // s and d are the known side and diagonal, o is the side still wanted. The branches differ in
    // how they find o, after which the side-based steps take over.
    const G o = andereSeite(s);
    bool fehler = false;
    switch (x) {
    // Both diagonals are known here. The pair has to arrive as d=diagonaleE and x=diagonaleF;
    // x=diagonaleE ends in the default branch with false.
    case diagonaleF: {
        if (planimetrieRegel::gleich(z(diagonaleE), z(diagonaleF))) {
            naechsterSchritt();
            zeile("Da " + n(diagonaleE) + "=" + n(diagonaleF) + " liegt ein Rechteck vor");
            // A refused rectangle leaves nothing to state about its heights.
            if (!rechteckAusSeite(s, diagonaleE))
                return false;
            // rechteckAusSeite has supplied the second side by now, so the heights can be read
            // off. With e=f=5 and a=3 the other side is 4, which makes hoeheA 4 and hoeheB 3.
            z(hoeheA) = z(seiteB);
            naechsterSchritt();
            zeile("Es gilt " + n(hoeheA) + "=" + n(seiteB) + "=" + zahl(z(seiteB)));
            z(hoeheB) = z(seiteA);
            naechsterSchritt();
            zeile("Es gilt " + n(hoeheB) + "=" + n(seiteA) + "=" + zahl(z(seiteA)));
            naechsterSchritt();
            zeile("Es gilt " + n(winkelA) + "=90°");
            z(winkelA) = 90;
            z(radiusUmkreisViereck) = -1;
            return true;
        }
        bool stumpf = false;
        const long double eps = diagonalWinkelBerechnen(s, false, fehler, stumpf);
        if (fehler)
            return false;
        z(diagonalWinkel) = eps;
        // The diagonals bisect each other, so o closes a triangle with e/2 and f/2. The angle
        // facing o is eps or its supplement, and stumpf tells which. For e=10, f=6 and 120° facing
        // o, o^2=25+9+15=49 and o=7.
        const long double winkel = stumpf ? eps : 180 - eps;
        const std::string name = stumpf ? n(diagonalWinkel) : "180°-" + n(diagonalWinkel);
        z(o) = kosinusSatzSeite(n(o), "(" + n(diagonaleE) + "/2)", "(" + n(diagonaleF) + "/2)", name,
                                TWinkelWert(winkel), z(diagonaleE) / 2, z(diagonaleF) / 2);
        return parallelogrammAusAB(diagonaleF);
    }
    case hoeheA:
    case hoeheB: {
        // True for e with hoeheA and for f with hoeheB. The flag becomes variante, which picks the
        // angle names and the side lying along the angle in the call below.
        const bool gleicherIndex = (d == diagonaleE) == (x == hoeheA);
        const long double wert =
            parallelogrammSeiteAusDiagonaleHoehe(gleicherIndex ? 1 : 2, d, x, s, o, fehler);
        if (fehler)
            return false;
        z(o) = wert;
        return parallelogrammAusAB(x);
    }
    case winkelA: {
        const bool mitE = d == diagonaleE;
        // o is a side next to the known angle, so the cosine rule has to be solved as a quadratic.
        // With s=3, d=f=7 and alpha=60° it reads o^2-3*o-40=0 and gives o=8.
        const long double wert = kosinusSatzNebenseite(
            n(d), n(o), n(s), mitE ? "180°-" + n(winkelA) : n(winkelA),
            mitE ? ergaenzung(winkel(winkelA)) : winkel(winkelA), z(s), z(d), fehler);
        if (fehler)
            return false;
        z(o) = wert;
        return parallelogrammAusAB(winkelA);
    }
    case flaecheViereck: {
        // Area over side gives the height on that same side, which reduces the task to the height
        // branch. The call nests just once, because that branch does not come back here.
        const G h = s == seiteB ? hoeheB : hoeheA;
        z(h) = hoeheAusFlaeche(s);
        return parallelogrammAusSeiteDiagonale(s, d, h);
    }
    case umfangViereck: {
        const long double wert = seiteAusUmfang(s, fehler);
        if (fehler)
            return false;
        z(o) = wert;
        return parallelogrammAusAB(d);
    }
    default:
        return false;
    }
}

long double TVierecksMethoden::parallelogrammSeiteAusDiagonaleHoehe(int variante, G d, G h, G s,
                                                                    G o, bool& fehler)
{
    fehler = false;
    // theta is the angle between d and the side on which h stands, and its sine is h/d. thetaNeben
    // names that side; the strings serve the written steps, and gesucht also steers
    // sinusSatzWinkel.
    const bool mitE = d == diagonaleE;
    const std::string theta = mitE ? (variante == 1 ? "alpha1" : "alpha2")
                                   : (variante == 1 ? "delta1" : "delta2");
    const G thetaNeben = mitE ? (variante == 1 ? seiteA : seiteB)
                              : (variante == 1 ? seiteB : seiteA);
    const std::string gesucht = mitE ? "180°-alpha" : "alpha";
    const std::string dritter = mitE ? (variante == 1 ? "gamma2" : "gamma1")
                                     : (variante == 1 ? "beta2" : "beta1");
    // h is a leg and d the hypotenuse of one right triangle. The negated comparison rejects a
    // height equal to the diagonal as well.
    if (!(planimetrieRegel::vergleiche(z(h), z(d)) < 0)) {
        zeile(n(h) + " muss kleiner als " + n(d) + " sein");
        fehler = true;
        return 0;
    }
    // With the known side s opposite theta the triangle of s, d and o has
    // one open choice, not two: a diagonal longer than s leaves theta no
    // room to be obtuse (then the law of sines has two angles), one not
    // longer gives the law of sines only its acute angle (then theta has
    // two values). One toggle for both choices made them cancel, and the
    // next run showed the same figure again.
    const bool gegenueber = thetaNeben != s;
    const bool dLaenger = planimetrieRegel::vergleiche(z(d), z(s)) > 0;
    const long double th = winkelArcsin(theta, d, h, !(gegenueber && dLaenger), fehler);
    if (fehler)
        return 0;
    // Here s and d enclose theta, so the cosine rule gives o at once. With s=8, d=5, h=3 and an
    // acute theta the cosine is 0.8 and o^2=64+25-64=25, so o=5.
    if (!gegenueber)
        return kosinusSatzSeite(n(o), n(s), n(d), theta, TWinkelWert(th), z(s), z(d));
    if (!(planimetrieRegel::vergleiche(z(h), z(s)) < 0)) {
        zeile(n(h) + " muss kleiner als " + n(s) + " sein");
        fehler = true;
        return 0;
    }
    // s now faces theta, and the law of sines gives the angle facing d. With s=5, d=8, h=4 theta
    // is 30° and the sine 0.8, so v is 53.13° or 126.87°, and o becomes about 9.93 or 3.93.
    const long double v = sinusSatzWinkel(d, s, TWinkelWert(th), gesucht, theta, dLaenger);
    if (mitE) {
        // Storing alpha here carries the chosen solution on to parallelogrammAusZweiSeiten, which
        // leaves a nonzero angle alone.
        z(winkelA) = 180 - v;
        zeile("Also " + n(winkelA) + "=" + zahl(z(winkelA)) + "°");
    } else {
        z(winkelA) = v;
    }
    // The third angle of the triangle lies between s and d and faces o, as the closing cosine rule
    // requires.
    const long double t = 180 - v - th;
    if (gesucht == "180°-alpha")
        zeile(dritter + "=180°-(" + gesucht + ")-" + theta + "=" + zahl(t) + "°");
    else
        zeile(dritter + "=180°-" + gesucht + "-" + theta + "=" + zahl(t) + "°");
    return kosinusSatzSeite(n(o), n(s), n(d), dritter, TWinkelWert(t), z(s), z(d));
}

// --- a side and a height ---

bool TVierecksMethoden::parallelogrammAusSeiteHoehe(G s, G h, G x)
{
    // These two tests cover the pairs in which the side is the hypotenuse over the height. A
    // height standing on the side itself has no such limit, so the pairs hoeheA with seiteA and
    // hoeheB with seiteB pass.
    if (h == hoeheA && s == seiteB && planimetrieRegel::vergleiche(z(seiteB), z(hoeheA)) < 0) {
        meldenOderZeile(n(hoeheA) + " darf nicht größer als " + n(seiteB) + " sein", false);
        return false;
    }
    if (h == hoeheB && s == seiteA && planimetrieRegel::vergleiche(z(seiteA), z(hoeheB)) < 0) {
        meldenOderZeile(n(hoeheB) + " darf nicht größer als " + n(seiteA) + " sein", false);
        return false;
    }
    const G o = andereSeite(s);
    bool fehler = false;
    switch (x) {
    case hoeheB: {
        // Two heights and a side: the side that slants over one height gives the angle, and the
        // angle with the other height gives the second side. With b=10, hoeheA=5 and hoeheB=4
        // alpha is 30° and a=4/0.5=8.
        if (s == seiteB) {
            const long double w = winkelArcsinParallelogramm(winkelA, seiteB, hoeheA, fehler);
            if (fehler)
                return false;
            z(winkelA) = w;
            z(seiteA) = sinusHypotenuseBerechnen(seiteA, hoeheB, winkelA);
        } else {
            const long double w = winkelArcsinParallelogramm(winkelA, seiteA, hoeheB, fehler);
            if (fehler)
                return false;
            z(winkelA) = w;
            z(seiteB) = sinusHypotenuseBerechnen(seiteB, hoeheA, winkelA);
        }
        return parallelogrammAusAB(hoeheB);
    }
    case winkelA:
        // In these pairs h=s*sin(alpha) ties the three values together, so the other side stays
        // undetermined. Both a matching and a contradictory input end with false; only the report
        // differs.
        if ((s == seiteA && h == hoeheB) || (s == seiteB && h == hoeheA)) {
            abhaengigkeitMelden(n(s) + ", " + n(h) + " und " + n(winkelA) +
                                    " sind nicht unabhängig voneinander, da sin(" + n(winkelA) +
                                    ")=" + n(h) + "/" + n(s),
                                planimetrieRegel::erfuellt(
                                    z(h), z(s) * sinusGrad(winkel(winkelA))));
            return false;
        }
        z(o) = sinusHypotenuseBerechnen(o, h, winkelA);
        return parallelogrammAusAB(winkelA);
    case flaecheViereck:
        // A side times the height standing on it already is the area, so again nothing fixes the
        // second side. In the remaining pairs h stands on o, and o is area over height: 24/4=6.
        if ((s == seiteA && h == hoeheA) || (s == seiteB && h == hoeheB)) {
            abhaengigkeitMelden(n(s) + ", " + n(h) + " und " + n(flaecheViereck) +
                                    " sind nicht unabhängig voneinander, da " +
                                    n(flaecheViereck) + "=" + n(s) + "*" + n(h),
                                planimetrieRegel::erfuellt(z(flaecheViereck), z(s) * z(h)));
            return false;
        }
        z(o) = seiteAusFlaecheUndHoehe(h);
        return parallelogrammAusAB(flaecheViereck);
    case umfangViereck: {
        const long double wert = seiteAusUmfang(s, fehler);
        if (fehler)
            return false;
        z(o) = wert;
        return parallelogrammAusAB(h);
    }
    default:
        return false;
    }
}

bool TVierecksMethoden::parallelogrammAusSeiteWinkel(G s, G x)
{
    const G o = andereSeite(s);
    // Whatever is not the area is treated as the perimeter, so callers may pass just these two.
    // For s=4, 30° and area 10 the other side is 10/(4*0.5)=5.
    if (x == flaecheViereck) {
        z(o) = seiteAusFlaecheUndWinkel(s);
    } else {
        bool fehler = false;
        const long double wert = seiteAusUmfang(s, fehler);
        if (fehler)
            return false;
        z(o) = wert;
    }
    return parallelogrammAusAB(winkelA);
}

bool TVierecksMethoden::parallelogrammAusSeiteFlaecheUmfang(G s)
{
    bool fehler = false;
    const long double wert = seiteAusUmfang(s, fehler);
    if (fehler)
        return false;
    // Side and perimeter give the second side; the area is passed on to fix the angle. For unequal
    // sides its upper limit a*b is tested there.
    z(andereSeite(s)) = wert;
    return parallelogrammAusAB(flaecheViereck);
}

// --- law of sines ---

long double TVierecksMethoden::sinusSatzWinkel(G d, G s, const TWinkelWert& w0,
                                               const std::string& gesucht,
                                               const std::string& bekannt, bool zweiWerte)
{
    // w0 faces s and the wanted angle faces d. The quotient is limited to -1..1 before asin, since
    // rounding can push a right angle slightly past 1.
    const long double sinus = sinusGrad(w0) * z(d) / z(s);
    const long double w = bogenToGrad(std::asin(std::fmax(-1.0L, std::fmin(1.0L, sinus))));
    const long double w2 = 180 - w;
    naechsterSchritt();
    zeile("Anwendung des Sinussatzes im Dreieck mit den Seiten " + n(seiteA) + ", " + n(seiteB) +
          " und " + n(d) + ":");
    zeile(gesucht + "=arcsin(" + n(d) + "/" + n(s) + "*sin(" + bekannt + "))");
    zeile(gesucht + "=" + zahl(w) + "° oder " + gesucht + "=" + zahl(w2) + "°");
    const int art = alphaSpitzOderStumpf();
    // The wording of gesucht decides whether the result is alpha or its supplement, so a caller
    // that changes this text also changes which angle is picked.
    const bool istAlpha = gesucht == n(winkelA);
    // This case makes alpha obtuse whichever diagonal is used: with w=53.13° it returns 126.87°
    // for alpha, or 53.13° for 180°-alpha. Case 2 is the mirror image with an acute alpha. These
    // exits come before ersteWahl, so they leave the alternation between runs untouched.
    if (art == 0)
        return istAlpha ? w2 : w;
    if (art == 1)
        return w;
    if (art == 2)
        return istAlpha ? w : w2;
    // Only the acute angle fits opposite a side not longer than s.
    if (!zweiWerte)
        return w;
    const bool erste = ersteWahl(ersterDurchlaufArcsin);
    // The comparison of two flags gives the same kind of alpha for both diagonals: acute if erste
    // is true, obtuse if it is false. For the supplement this means taking w2 first.
    const long double wert = istAlpha == erste ? w : w2;
    zeile("Es wird " + gesucht + "=" + zahl(wert) + "° gewählt - " +
          "bei erneuter Berechnung wird der andere Wert gewählt");
    notiz("Bei erneuter Berechnung wird ein anderer Lösungsweg eingeschlagen");
    return wert;
}

long double TVierecksMethoden::sinusSatzSeite(G x, G y, const TWinkelWert& wx, const TWinkelWert& wy,
                                              const std::string& nx, const std::string& ny)
{
    // x faces wx and y faces wy; the written text assumes y is the diagonal. The sine of wy must
    // not be 0. With y=10, wx=30° and wy=90° the result is 5.
    const long double wert = z(y) * sinusGrad(wx) / sinusGrad(wy);
    naechsterSchritt();
    zeile("Anwendung des Sinussatzes im Dreieck mit den Seiten " + n(seiteA) + ", " + n(seiteB) +
          " und " + n(y) + ":");
    zeile(n(x) + "=" + n(y) + "*sin(" + nx + ")/sin(" + ny + ")=" + zahl(wert));
    return wert;
}

// --- the check of every solved parallelogram ---

bool TVierecksMethoden::parallelogrammPruefen()
{
    const long double a = z(seiteA);
    const long double b = z(seiteB);
    const long double e = z(diagonaleE);
    const long double f = z(diagonaleF);
    const std::string kopf = "Die errechneten Werte ergeben keine Lösung, da ";
    // A typed angle makes the triangles of a, b and either diagonal, however
    // flat: 180° - 10^(-25)° leaves e = |a-b| and f = a+b in 80 bits. The
    // angle check below still compares the sides with it.
    const bool winkelGetippt = exakt(winkelA).has_value();
    if (!winkelGetippt && !istDreieck(a, b, e)) {
        zeile(kopf + n(seiteA) + "=" + zahl(a) + ", " + n(seiteB) + "=" + zahl(b) + " und " +
              n(diagonaleE) + "=" + zahl(e) + " kein Dreieck bilden");
        return false;
    }
    if (!winkelGetippt && !istDreieck(a, b, f)) {
        zeile(kopf + n(seiteA) + "=" + zahl(a) + ", " + n(diagonaleF) + "=" + zahl(f) + " und " +
              n(seiteB) + "=" + zahl(b) + " kein Dreieck bilden");
        return false;
    }
    // The angle the sides give, by Kahan's form, which keeps every digit of
    // a tiny angle and of one near 180° (an arccos of the cosine rule keeps
    // half of them there).
    long double c = bogenToGrad(dreieckIntern::kahanWinkel(f, a, b));
    // Sides that are flat in 80 bits beside a typed angle: f = a+b is 180°,
    // f = |a-b| is 0°.
    if (winkelGetippt && !std::isfinite(c))
        c = f >= a + b ? 180 : 0;
    // The angle from the sides against the one in the figure. They are one
    // within 10^(-6) of the smaller of the angle and its supplement (beyond
    // what the solvers' sine rule and arcsin leave, and relative, so that a
    // needle parallelogram is judged as one of 30°), and within the
    // rounding an arccos of the cosine rule leaves where a solver took the
    // angle that way: a cosine (of size 1) carries a few units of the
    // resolution, which near 0° and 180° moves the angle by the root of
    // that (about 2*10^(-7)°). The bound is made of the resolution of the
    // numbers, not of a size of the figure.
    const long double alpha = z(winkelA);
    const long double cosinusRundung = 64 * std::numeric_limits<long double>::epsilon();
    // For alpha=30° the first part is 0.00003°, and with an 80-bit long double the second adds
    // about 0.0000002°. Close to 0° or 180° the second part dominates.
    const long double spielraum = 1e-6L * std::fmin(std::fabs(alpha), std::fabs(180 - alpha)) +
                                  bogenToGrad(std::sqrt(2 * cosinusRundung));
    // Written as a negated <= so that a NaN from the sides counts as a contradiction instead of
    // slipping through.
    if (!(std::fabs(c - alpha) <= spielraum)) {
        zeile("Die Werte ergeben keine Lösung, da es einen Widerspruch zwischen dem Winkel " +
              n(winkelA) + " und den Seiten " + n(diagonaleF) + ", " + n(seiteB) + " und " +
              n(seiteA) + " gibt");
        return false;
    }
    return true;
}

