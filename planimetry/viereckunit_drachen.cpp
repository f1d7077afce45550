// Convex kites from a given side: every combination is reduced to the two
// sides a, b and one more quantity, which drachenAusZweiSeiten finishes
// (a = b goes the rhombus's way).

#include <cmath>

#include "planimetry/viereckunit.h"

#include "core/exakteZahl.h"

using enum TVierecksGroesse;

namespace {

const std::string halbF = "(f/2)";

}  // namespace

bool TVierecksMethoden::drachenAusAB(G x)
{
    if (!drachenIstRaute())
        return drachenAusZweiSeiten(x);
    zeile("Da " + n(seiteA) + "=" + n(seiteB) + " liegt eine Raute vor");
    // The rhombus solver leaves quantities at -1 alone; the kite computes
    // its incircle and (unless given) its area afterwards in its own way.
    auto rautenWerteAusblenden = [this] {
        z(radiusInkreisViereck) = -1;
        if (z(flaecheViereck) == 0)
            z(flaecheViereck) = -1;
    };
    bool ergebnis = false;
    switch (x) {
    case winkelB:
        winkelSetzen(winkelA, ergaenzung(winkel(winkelB)));
        naechsterSchritt();
        zeile("In einer Raute ergänzen sich benachbarte Winkel zu 180°, also " + n(winkelA) +
              "=180°-" + n(winkelB) + "=" + zahl(z(winkelA)) + "°");
        rautenWerteAusblenden();
        ergebnis = rauteAusSeite(winkelA);
        break;
    case winkelC:
        winkelSetzen(winkelA, winkel(winkelC));
        naechsterSchritt();
        zeile("In einer Raute sind gegenüberliegende Winkel gleich groß, also " + n(winkelA) + "=" +
              n(winkelC) + "=" + zahl(z(winkelA)) + "°");
        rautenWerteAusblenden();
        ergebnis = rauteAusSeite(winkelA);
        break;
    case flaecheViereck: {
        z(radiusInkreisViereck) = -1;
        bool fehler = false;
        const long double w = winkelAusFlaeche(fehler);
        if (fehler)
            return false;
        z(winkelA) = w;
        ergebnis = rauteAusSeite(flaecheViereck);
        break;
    }
    case umfangViereck:
        abhaengigkeitMelden("Die Größen sind nicht unabhängig voneinander, da " +
                                umfangFormelParallelogramm(),
                            planimetrieRegel::erfuellt(z(umfangViereck),
                                                       2 * (z(seiteA) + z(seiteB))));
        return false;
    default:
        rautenWerteAusblenden();
        ergebnis = rauteAusSeite(x);
        break;
    }
    if (!ergebnis)
        return false;
    if (z(winkelB) == 0) {
        winkelSetzen(winkelB, ergaenzung(winkel(winkelA)));
        naechsterSchritt();
        zeile("In einer Raute ergänzen sich benachbarte Winkel zu 180°, also " + n(winkelB) +
              "=180°-" + n(winkelA) + "=" + zahl(z(winkelB)) + "°");
    }
    if (z(winkelC) == 0) {
        winkelSetzen(winkelC, winkel(winkelA));
        naechsterSchritt();
        zeile("In einer Raute sind gegenüberliegende Winkel gleich groß, also " + n(winkelC) + "=" +
              n(winkelA) + "=" + zahl(z(winkelC)) + "°");
    }
    if (z(flaecheViereck) == -1)
        z(flaecheViereck) = flaecheAusDiagonalen();
    if (z(radiusInkreisViereck) == -1) {
        z(radiusInkreisViereck) = 2 * z(flaecheViereck) / z(umfangViereck);
        naechsterSchritt();
        zeile(n(radiusInkreisViereck) + "=2*" + n(flaecheViereck) + "/" + n(umfangViereck) + "=" +
              zahl(z(radiusInkreisViereck)));
    }
    return true;
}

bool TVierecksMethoden::drachenAusZweiSeiten(G x)
{
    const long double a = z(seiteA);
    const long double b = z(seiteB);
    bool fehler = false;
    // alpha/2 in the triangle ABC, opposite b.
    auto alphaAusDreieck = [&](bool mitHalbem) {
        // With beta and gamma known exactly the angle sum gives alpha
        // exactly, where a, b and e may fail the triangle inequality in 80
        // bits (a beta of 180° - 1,5*10^(-20)° leaves e = a + b).
        if (exakt(winkelB) && exakt(winkelC) &&
            !istDreieck(b, z(diagonaleE), a))
            return drachenWinkelsumme(winkelB, winkelC);
        const long double halb = kosinusSatzWinkel(n(seiteB), n(diagonaleE), n(seiteA), "alpha/2",
                                                   b, z(diagonaleE), a, fehler);
        if (fehler)
            return false;
        z(winkelA) = 2 * halb;
        zeile(mitHalbem ? "Also " + n(winkelA) + "=2*" + zahl(halb) + "°=" + zahl(z(winkelA)) + "°"
                        : "Also " + n(winkelA) + "=" + zahl(z(winkelA)) + "°");
        return true;
    };
    auto fAusAlpha = [&] {
        z(diagonaleF) = kosinusSatzSeite(n(diagonaleF), n(seiteA), n(seiteA), n(winkelA),
                                         winkel(winkelA), a, a);
    };
    auto eAusTeilen = [&] {
        z(diagonaleE) = drachenDiagonaleEAusTeilen(fehler);
        return !fehler;
    };
    switch (x) {
    case diagonaleE:
        // With alpha and gamma known exactly, a and b came from e and the
        // angles, and they make a triangle with e, though a + b may be e
        // in 80 bits (a beta of 180° - 1,5*10^(-20)°).
        if (!(exakt(winkelA) && exakt(winkelC)) && !istDreieck(a, b, z(diagonaleE))) {
            meldenOderZeile(n(seiteA) + ", " + n(seiteB) + " und " + n(diagonaleE) +
                                " bilden kein Dreieck, da die Summe zweier Seitenlängen nicht "
                                "immer größer als die dritte Seitenlänge ist",
                            false);
            return false;
        }
        if (z(winkelA) == 0 && !alphaAusDreieck(false))
            return false;
        if (z(diagonaleF) == 0) {
            const TWinkelWert halbAlpha = winkel(winkelA).halb();
            const long double halb =
                sinusKathete("f/2", n(seiteA), "alpha/2", a, halbAlpha.wert, halbAlpha.exakt);
            z(diagonaleF) = 2 * halb;
            zeile("Also " + n(diagonaleF) + "=2*" + zahl(halb) + "=" + zahl(z(diagonaleF)));
        }
        break;
    case diagonaleF:
        if (z(diagonaleE) == 0 && !eAusTeilen())
            return false;
        break;
    case winkelA:
        if (z(diagonaleF) == 0)
            fAusAlpha();
        if (z(diagonaleE) == 0 && !eAusTeilen())
            return false;
        break;
    case winkelB:
        if (z(diagonaleE) == 0)
            z(diagonaleE) = kosinusSatzSeite(n(diagonaleE), n(seiteA), n(seiteB), n(winkelB),
                                             winkel(winkelB), a, b);
        if (z(winkelA) == 0 && !alphaAusDreieck(true))
            return false;
        if (z(diagonaleF) == 0)
            fAusAlpha();
        break;
    case winkelC:
        if (z(diagonaleF) == 0)
            z(diagonaleF) = kosinusSatzSeite(n(diagonaleF), n(seiteB), n(seiteB), n(winkelC),
                                             winkel(winkelC), b, b);
        if (z(diagonaleE) == 0 && !eAusTeilen())
            return false;
        break;
    case flaecheViereck: {
        const long double ab = a * b;
        // With a, b and A as typed, A against a*b and the angle are decided
        // on their exact values: A = a*b*(1 - 10^(-20)) is 1 in 80 bits as
        // a ratio, yet beta is 90° - 8,1*10^(-9)° or its supplement, two
        // kites, not one with a right beta.
        const auto eA = exakt(flaecheViereck);
        const auto ea = exakt(seiteA);
        const auto eb = exakt(seiteB);
        std::optional<mpq_class> exaktAB;
        if (eA && ea && eb)
            exaktAB = *ea * *eb;
        if (exaktAB ? *eA > *exaktAB : planimetrieRegel::vergleiche(z(flaecheViereck), ab) > 0) {
            meldenOderZeile(n(flaecheViereck) + " muss kleiner als " + n(seiteA) + "*" + n(seiteB) +
                                "=" + zahl(ab) + " sein",
                            false);
            return false;
        }
        naechsterSchritt();
        zeile("Auflösung der Flächeninhaltsformel " + flaechenFormelSinusBeta() + " nach " +
              n(winkelB) + ":");
        // sin(beta) = A/(a*b); near 90° beta comes from its exact cosine
        // sqrt((ab - A)*(ab + A))/(ab), which keeps its digits.
        long double w = 0;
        bool rechter = false;
        if (exaktAB) {
            const mpq_class differenz = (*exaktAB - *eA) * (*exaktAB + *eA);
            rechter = differenz == 0;
            w = bogenToGrad(std::atan2(gerundet(mpq_class(*eA / *exaktAB)),
                                       std::sqrt(gerundet(mpq_class(differenz / (*exaktAB * *exaktAB))))));
        } else {
            w = bogenToGrad(std::asin(std::fmin(1.0L, z(flaecheViereck) / ab)));
            rechter = planimetrieRegel::gleich(w, 90);
        }
        zeile(n(winkelB) + "=arcsin(" + n(flaecheViereck) + "/(" + n(seiteA) + "*" + n(seiteB) +
              "))=" + zahl(w) + "°");
        z(winkelB) = w;
        // The obtuse beta is another kite with the same sides and area
        // (the acute one may have no diagonals that meet).
        if (!rechter) {
            z(winkelB) = ersteWahl(ersterDurchlaufArcsin) ? w : 180 - w;
            zeile("Eine 2. Lösung ist " + n(winkelB) + "=" + zahl(180 - w) + "°");
            zeile("Es wird " + n(winkelB) + "=" + zahl(z(winkelB)) + "° gewählt");
        }
        return drachenAusZweiSeiten(winkelB);
    }
    case umfangViereck:
        abhaengigkeitMelden("Die Größen sind nicht unabhängig voneinander, da " +
                                umfangFormelParallelogramm(),
                            planimetrieRegel::erfuellt(z(umfangViereck),
                                                       2 * (z(seiteA) + z(seiteB))));
        return false;
    default:
        break;
    }
    if (z(winkelA) == 0) {
        z(winkelA) = kosinusSatzWinkel(n(diagonaleF), n(seiteA), n(seiteA), n(winkelA),
                                       z(diagonaleF), a, a, fehler);
        if (fehler)
            return false;
    }
    if (z(winkelC) == 0) {
        if (z(winkelB) == 0) {
            z(winkelC) = kosinusSatzWinkel(n(diagonaleF), n(seiteB), n(seiteB), n(winkelC),
                                           z(diagonaleF), b, b, fehler);
            if (fehler)
                return false;
        } else if (!drachenWinkelsumme(winkelA, winkelB)) {
            return false;
        }
    }
    if (z(winkelB) == 0) {
        // Exact where alpha and gamma are.
        const auto alpha = exakt(winkelA);
        const auto gamma = exakt(winkelC);
        if (alpha && gamma)
            winkelSetzen(winkelB, TWinkelWert::genau((360 - *alpha - *gamma) / 2));
        else
            z(winkelB) = (360 - z(winkelA) - z(winkelC)) / 2;
        naechsterSchritt();
        zeile(n(winkelB) + "=(360°-" + n(winkelA) + "-" + n(winkelC) + ")/2=" + zahl(z(winkelB)) +
              "°");
    }
    if (z(umfangViereck) == 0)
        z(umfangViereck) = umfangParallelogramm();
    if (z(flaecheViereck) == 0)
        z(flaecheViereck) = flaecheAusDiagonalenFormel();
    return true;
}

bool TVierecksMethoden::drachenIstRaute() const
{
    const auto a = exakt(seiteA);
    const auto b = exakt(seiteB);
    if (a && b)
        return *a == *b;
    // Two exact angles decide it: alpha = gamma, or beta is the
    // supplement of alpha or gamma (the angle sum then makes the other
    // equal).
    const auto alpha = exakt(winkelA);
    const auto beta = exakt(winkelB);
    const auto gamma = exakt(winkelC);
    if (alpha && gamma)
        return *alpha == *gamma;
    if (beta && (alpha || gamma))
        return *beta + (alpha ? *alpha : *gamma) == 180;
    return planimetrieRegel::gleich(z(seiteA), z(seiteB));
}

std::optional<long double> TVierecksMethoden::seiteUeberHalbF(G seite, G winkel) const
{
    if (const auto w = exakt(winkel)) {
        const long double s = TWinkelWert::genau((180 - *w) / 4).sinus();
        return 2 * z(seite) * s * s;
    }
    return std::nullopt;
}

long double TVierecksMethoden::drachenDiagonaleEAusTeilen(bool& fehler)
{
    fehler = false;
    const long double h = z(diagonaleF) / 2;
    // A typed alpha gives a - f/2 = a*(1 - sin(alpha/2)) = 2a*sin((180°-alpha)/4)^2
    // without the rounding of f: alpha = 180° - 10^(-20)° leaves f/2 = a in
    // 80 bits, e1 = a*cos(alpha/2) a length of 10^(-22)*a.
    // So does an exact gamma for b - f/2.
    const std::optional<long double> aMinusH = seiteUeberHalbF(seiteA, winkelA);
    const std::optional<long double> bMinusH = seiteUeberHalbF(seiteB, winkelC);
    if ((aMinusH ? !(*aMinusH > 0) : planimetrieRegel::vergleiche(z(seiteA), h) <= 0) ||
        (bMinusH ? !(*bMinusH > 0) : planimetrieRegel::vergleiche(z(seiteB), h) <= 0)) {
        zeile(n(seiteA) + " und " + n(seiteB) + " müssen beide größer als f/2 sein");
        fehler = true;
        return 0;
    }
    const long double e1 = pythagorasKathete("e1", n(seiteA), "f/2", z(seiteA), h, fehler, aMinusH);
    if (fehler)
        return 0;
    const long double e2 = pythagorasKathete("e2", n(seiteB), halbF, z(seiteB), h, fehler, bMinusH);
    if (fehler)
        return 0;
    const long double e = e1 + e2;
    zeile(n(diagonaleE) + "=e1+e2=" + zahl(e));
    return e;
}

bool TVierecksMethoden::drachenAusSeiteEF(G s)
{
    const bool mitA = s == seiteA;
    const G o = mitA ? seiteB : seiteA;
    const std::string teil = mitA ? "e1" : "e2";
    bool fehler = false;
    const long double t = pythagorasKathete(teil, n(s), halbF, z(s), z(diagonaleF) / 2, fehler,
                                            seiteUeberHalbF(s, mitA ? winkelA : winkelC));
    if (fehler)
        return false;
    // The other part of e is positive where the angle at the other side
    // is known exactly below 180°, though e and the part at s may be equal
    // in 80 bits (a gamma of 180° - 10^(-20)° beside alpha = 10^(-20)°).
    const bool andererTeilPositiv = exakt(mitA ? winkelC : winkelA).has_value();
    if (!andererTeilPositiv && !(planimetrieRegel::vergleiche(z(diagonaleE), t) > 0)) {
        zeile(n(diagonaleE) + " muss größer als " + teil + " sein");
        return false;
    }
    // e - e1 is the part of e at the other side: where that side's angle
    // w is known exactly it is (f/2)/tan(w/2), which keeps the digits that
    // the difference loses when the part is tiny beside e.
    const long double rest = andererTeilPositiv
                                 ? z(diagonaleF) / 2 * halbCosinusGrad(winkel(mitA ? winkelC : winkelA)) /
                                       halbSinusGrad(winkel(mitA ? winkelC : winkelA))
                                 : z(diagonaleE) - t;
    z(o) = pythagorasHypotenuse(n(o), "(" + n(diagonaleE) + "-" + teil + ")", halbF, rest,
                                z(diagonaleF) / 2);
    return drachenAusAB(diagonaleE);
}

bool TVierecksMethoden::drachenAusSeiteE(G s, G x)
{
    const bool mitA = s == seiteA;
    const G o = mitA ? seiteB : seiteA;
    const long double e = z(diagonaleE);
    bool fehler = false;
    switch (x) {
    case diagonaleF:
        return drachenAusSeiteEF(s);
    case winkelA:
        if (mitA)
            z(seiteB) = kosinusSatzSeite(n(seiteB), n(seiteA), n(diagonaleE), "alpha/2",
                                         winkel(winkelA).halb(), z(seiteA), e);
        else
            z(seiteA) = kosinusSatzNebenseite(n(seiteB), n(seiteA), n(diagonaleE), "alpha/2",
                                              winkel(winkelA).halb(), e, z(seiteB), fehler);
        break;
    case winkelB:
        z(o) = kosinusSatzNebenseite(n(diagonaleE), n(o), n(s), n(winkelB), winkel(winkelB), z(s), e,
                                     fehler);
        break;
    case winkelC:
        if (mitA)
            z(seiteB) = kosinusSatzNebenseite(n(seiteA), n(seiteB), n(diagonaleE), "gamma/2",
                                              winkel(winkelC).halb(), e, z(seiteA), fehler);
        else
            z(seiteA) = kosinusSatzSeite(n(seiteA), n(seiteB), n(diagonaleE), "gamma/2",
                                         winkel(winkelC).halb(), z(seiteB), e);
        break;
    case flaecheViereck:
        z(diagonaleF) = diagonaleAusFlaeche(diagonaleE);
        return drachenAusSeiteEF(s);
    case umfangViereck:
        z(o) = seiteAusUmfang(s, fehler);
        if (fehler)
            return false;
        return drachenAusAB(diagonaleE);
    default:
        return false;
    }
    if (fehler)
        return false;
    return drachenAusAB(x);
}

bool TVierecksMethoden::drachenAusSeiteF(G s, G x)
{
    const bool mitA = s == seiteA;
    const G o = mitA ? seiteB : seiteA;
    const long double h = z(diagonaleF) / 2;
    bool fehler = false;
    switch (x) {
    case winkelA:
        if (mitA) {
            abhaengigkeitMelden(
                "Die drei Größen sind nicht unabhängig voneinander, da sin(alpha/2)=f/(2*a)",
                planimetrieRegel::erfuellt(z(diagonaleF),
                                           2 * z(seiteA) * halbSinusGrad(winkel(winkelA))));
            return false;
        }
        z(seiteA) = sinusHypotenuse(n(seiteA), halbF, "alpha/2", h, z(winkelA) / 2,
                                    winkel(winkelA).halb().exakt);
        return drachenAusAB(winkelA);
    case winkelB: {
        // f splits beta into beta2 next to a and beta1 next to b.
        const std::string teilS = mitA ? "beta2" : "beta1";
        const std::string teilO = mitA ? "beta1" : "beta2";
        const long double ts = cosinusWinkel(teilS, n(s), halbF, h, z(s), fehler);
        if (fehler)
            return false;
        long double to = z(winkelB) - ts;
        // With beta and the angle at s known exactly, the part at s is
        // 90° less half that angle, and the other part beta less it,
        // exactly: 10^(-20)° at A and 180° - 1,5*10^(-20)° at B leave
        // 90° - 10^(-20)° beside b, which is 90 in 80 bits.
        const auto wS = exakt(mitA ? winkelA : winkelC);
        const auto wB = exakt(winkelB);
        std::optional<mpq_class> toExakt;
        if (wS && wB) {
            toExakt = *wB - (90 - *wS / 2);
            to = gerundet(*toExakt);
        }
        naechsterSchritt();
        zeile(teilO + "=" + n(winkelB) + "-" + teilS + "=" + zahl(to) + "°");
        if (toExakt ? !(*toExakt < 90) : !(planimetrieRegel::vergleiche(to, 90) < 0)) {
            zeile("Da " + teilO + " nicht kleiner als 90° ist, existiert keine Lösung");
            return false;
        }
        z(o) = cosinusHypotenuse(n(o), halbF, teilO, TWinkelWert(to, toExakt), h, fehler);
        if (fehler)
            return false;
        return drachenAusAB(winkelB);
    }
    case winkelC:
        if (!mitA) {
            abhaengigkeitMelden(
                "Die drei Größen sind nicht unabhängig voneinander, da sin(gamma/2)=f/(2*b)",
                planimetrieRegel::erfuellt(z(diagonaleF),
                                           2 * z(seiteB) * halbSinusGrad(winkel(winkelC))));
            return false;
        }
        z(seiteB) = sinusHypotenuse(n(seiteB), halbF, "gamma/2", h, z(winkelC) / 2,
                                    winkel(winkelC).halb().exakt);
        return drachenAusAB(winkelC);
    case flaecheViereck:
        z(diagonaleE) = diagonaleAusFlaeche(diagonaleF);
        return drachenAusSeiteEF(s);
    case umfangViereck: {
        // With the angles at both sides known exactly, the other side is
        // (f/2)/sin(w/2) for its angle w: U/2 - s loses a side that is
        // tiny beside s (alpha = 10^(-20)°, gamma = 180° - 10^(-20)°).
        const G wo = mitA ? winkelC : winkelA;
        std::optional<long double> genau;
        // Only where it meets U/2 = a + b within rounding: the other root
        // of the perimeter's equation has a side s that does not.
        if (exakt(mitA ? winkelA : winkelC) && exakt(wo)) {
            const long double andere = h / halbSinusGrad(winkel(wo));
            if (planimetrieRegel::gleich(z(umfangViereck) / 2, z(s) + andere))
                genau = andere;
        }
        z(o) = seiteAusUmfang(s, fehler, genau);
        if (fehler)
            return false;
        // f came from s and the angle between the two sides s: where that
        // angle is known exactly and f is 2*s in 80 bits (180° - 10^(-20)°),
        // the figure goes on from the angle.
        const G w = mitA ? winkelA : winkelC;
        if (exakt(w) && planimetrieRegel::vergleiche(z(diagonaleF), 2 * z(s)) >= 0)
            return drachenAusAB(w);
        return drachenAusAB(diagonaleF);
    }
    default:
        return false;
    }
}

bool TVierecksMethoden::drachenAusSeiteWinkelUmfang(G s, G w)
{
    bool fehler = false;
    z(s == seiteA ? seiteB : seiteA) = seiteAusUmfang(s, fehler);
    if (fehler)
        return false;
    return drachenAusAB(w);
}

bool TVierecksMethoden::drachenAusSeiteFlaecheUmfang(G s)
{
    return drachenAusSeiteWinkelUmfang(s, flaecheViereck);
}

// f from a side and the angle between the two sides of that length: for a
// with alpha by the sine in the partial triangle ABM, for b with gamma by
// the law of cosines in the triangle CBD.
long double TVierecksMethoden::drachenFAusSeiteWinkel(G s, G w)
{
    if (s == seiteA) {
        const long double halb =
            sinusKathete(halbF, n(seiteA), "alpha/2", z(seiteA), z(winkelA) / 2,
                         winkel(winkelA).halb().exakt);
        const long double f = 2 * halb;
        zeile("Also " + n(diagonaleF) + "=" + zahl(f));
        return f;
    }
    return kosinusSatzSeite(n(diagonaleF), n(seiteB), n(seiteB), n(w), winkel(w), z(seiteB), z(seiteB));
}

bool TVierecksMethoden::drachenAusAWinkel(G w, G x)
{
    if (w == winkelA) {
        z(diagonaleF) = drachenFAusSeiteWinkel(seiteA, winkelA);
        return drachenAusSeiteF(seiteA, x);
    }
    if (w == winkelB && x == winkelC) {
        if (!drachenWinkelsumme(winkelB, winkelC))
            return false;
        z(diagonaleF) = drachenFAusSeiteWinkel(seiteA, winkelA);
        return drachenAusSeiteF(seiteA, winkelC);
    }
    if (w == winkelB && x == flaecheViereck) {
        naechsterSchritt();
        zeile("Auflösung der Flächeninhaltsformel " + flaechenFormelSinusBeta() + " nach " +
              n(seiteB) + ":");
        z(seiteB) = z(flaecheViereck) / (z(seiteA) * sinusGrad(winkel(winkelB)));
        zeile(n(seiteB) + "=" + n(flaecheViereck) + "/(" + n(seiteA) + "*sin(" + n(winkelB) +
              "))=" + zahl(z(seiteB)));
        return drachenAusAB(winkelB);
    }
    if (x == umfangViereck)
        return drachenAusSeiteWinkelUmfang(seiteA, w);
    // gamma with A
    return drachenAusSeiteWinkelFlaeche(seiteA, winkelC);
}

bool TVierecksMethoden::drachenAusBWinkel(G w, G x)
{
    if (x == umfangViereck)
        return drachenAusSeiteWinkelUmfang(seiteB, w);
    if (w == winkelA && x == flaecheViereck)
        return drachenAusSeiteWinkelFlaeche(seiteB, winkelA);
    if (w == winkelB && x == flaecheViereck) {
        naechsterSchritt();
        zeile("Auflösung der Flächeninhaltsformel " + flaechenFormelSinusBeta() + " nach " +
              n(seiteA) + ":");
        z(seiteA) = z(flaecheViereck) / (z(seiteB) * sinusGrad(winkel(winkelB)));
        zeile(n(seiteA) + "=" + n(flaecheViereck) + "/(" + n(seiteB) + "*sin(" + n(winkelB) +
              "))=" + zahl(z(seiteA)));
        return drachenAusAB(winkelB);
    }
    // The remaining pairs know gamma (or find it from alpha and beta) and
    // so f from b, b and gamma.
    if (w == winkelA && x == winkelB && !drachenWinkelsumme(winkelA, winkelB))
        return false;
    z(diagonaleF) = drachenFAusSeiteWinkel(seiteB, winkelC);
    if (w == winkelA)
        return drachenAusSeiteF(seiteB, winkelA);
    if (w == winkelB)
        return drachenAusSeiteF(seiteB, winkelB);
    return drachenAusSeiteF(seiteB, x);
}

bool TVierecksMethoden::drachenAusSeiteWinkelFlaeche(G s, G w)
{
    const G o = s == seiteA ? seiteB : seiteA;
    const std::string S = n(s);
    const std::string O = n(o);
    const std::string W2 = n(w) + "/2";
    const std::string A = n(flaecheViereck);
    naechsterSchritt();
    zeile("Es gilt f/2=" + O + "*sin(" + W2 +
          ") - Anwendung der Sinusdefinition in einem rechtwinkligen Teildreieck");
    zeile("Setzt man diesen Term in " + flaechenFormelDiagonalen() +
          " ein, so erhält man durch Umstellen: e*" + O + "=" + A + "/sin(" + W2 + ") (1)");
    zeile("Aus (1) folgt e^2=" + A + "^2/(sin(" + W2 + ")*" + O + ")^2 (2)");
    kosinusSatzText(S, n(diagonaleE), O, "(" + W2 + ")", false);
    zeile("");
    zeile("Die Terme aus (1) und (2) werden in den Cosinussatz eingesetzt:");
    zeile(S + "^2=" + A + "^2/(sin(" + W2 + ")*" + O + ")^2+" + O + "^2-2*" + A + "/sin(" + W2 +
          ")*cos(" + W2 + ")");
    zeile("Nach Umformung erhält man " + O + "^4+p*" + O + "^2+q=0 mit p=-" + S + "^2-2*" + A +
          "/sin(" + W2 + ")*cos(" + W2 + ") und q=(" + A + "/sin(" + W2 + "))^2");
    const long double halb = gradToBogen(z(w) / 2);
    const long double t = z(flaecheViereck) / std::sin(halb);
    bool fehler = false;
    z(o) = biquadratischeGleichungLoesen(O, -z(s) * z(s) - 2 * t * std::cos(halb), t * t, fehler);
    if (fehler)
        return false;
    return drachenAusAB(w);
}
