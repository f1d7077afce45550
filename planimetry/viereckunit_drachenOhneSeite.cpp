// Convex kites whose first given is a diagonal or an angle: one or two
// sides, a diagonal or an angle are derived, then the side solvers finish
// the kite.

#include <cmath>

#include "planimetry/viereckunit.h"

#include "core/exakteZahl.h"

using enum TVierecksGroesse;

namespace {

// Turns three given quantities of a kite into a set that a side-based solver accepts, using the
// right triangles at the diagonals, the laws of sines and cosines and the area formula. Quantities
// are passed as keys while their values live in z(), so a derived value has to be stored there
// before the next method runs. Several paths converge: once both diagonals are known, the work
// passes to drachenAusEF or drachenAusEFBeta. A solver that returns false ends the chain.
const std::string halbF = "(f/2)";

}  // namespace

// Expects e and f in z(); x names the third quantity. The diagonal e halves alpha, gamma and f, so
// f/2 is the leg opposite alpha/2 or gamma/2 in a right triangle whose hypotenuse is a side: f=6
// and alpha=60° give a=3/sin(30°)=6.
bool TVierecksMethoden::drachenAusEF(G x)
{
    switch (x) {
    case winkelA:
        z(seiteA) = sinusHypotenuse(n(seiteA), halbF, "alpha/2", z(diagonaleF) / 2, z(winkelA) / 2,
                                    winkel(winkelA).halb().exakt);
        return drachenAusSeiteE(seiteA, diagonaleF);
    case winkelB:
        return drachenAusEFBeta();
    case winkelC:
        z(seiteB) = sinusHypotenuse(n(seiteB), halbF, "gamma/2", z(diagonaleF) / 2, z(winkelC) / 2,
                                    winkel(winkelC).halb().exakt);
        return drachenAusSeiteE(seiteB, diagonaleF);
    case flaecheViereck:
        // The area adds nothing to e and f, so the kite stays undetermined and the result is false
        // even when A equals e*f/2; the comparison only feeds the message.
        abhaengigkeitMelden("Die drei Größen sind nicht unabhängig voneinander, da A=0,5*e*f",
                            planimetrieRegel::erfuellt(z(flaecheViereck),
                                                       z(diagonaleE) * z(diagonaleF) / 2));
        return false;
    case umfangViereck:
        // Has to be stored before the call, which reads the area from z(). Since f is already set,
        // the call does not derive it again.
        z(flaecheViereck) = flaecheAusDiagonalen();
        return drachenAusDiagonaleFlaecheUmfang(diagonaleE);
    default:
        return false;
    }
}

// The two roots of the biquadratic equation are a^2 and b^2: the other
// choice exchanges a and b.
bool TVierecksMethoden::drachenAusEFBeta()
{
    naechsterSchritt();
    zeile("Es gilt e*f/2=a*b*sin(beta) - Flächeninhaltsterme");
    zeile("Hieraus folgt a*b=e*f/(2*sin(beta)) (1)");
    zeile("Weiterhin folgt hieraus b=e*f/(2*a*sin(beta)) (2)");
    kosinusSatzText(n(diagonaleE), n(seiteA), n(seiteB), n(winkelB), false);
    zeile("Setzt man die Terme aus (1) und (2) in den Cosinussatz ein, so erhält man nach "
          "Umformung:");
    zeile("a^4+p*a^2+q=0 mit p=-e^2-e*f/sin(beta)*cos(beta) und q=(0,5*e*f/sin(beta))^2");
    const long double e = z(diagonaleE);
    const long double beta = gradToBogen(z(winkelB));
    // t equals 2*a*b, so -p=e^2+t*cos(beta) is a^2+b^2 and q=t^2/4 is (a*b)^2. For e=5, f=4.8 and
    // beta=90°, t=24, p=-25 and q=144, which gives a^2=16 or 9.
    const long double t = e * z(diagonaleF) / std::sin(beta);
    bool fehler = false;
    z(seiteA) =
        biquadratischeGleichungLoesen(n(seiteA), -e * e - t * std::cos(beta), t * t / 4, fehler);
    if (fehler)
        return false;
    return drachenAusSeiteE(seiteA, diagonaleF);
}

bool TVierecksMethoden::drachenAusEWinkel(G w, G x)
{
    // Two angles known: the third by the angle sum, the sides by the law
    // of sines in the triangles ABC.
    auto seitenAusWinkeln = [this](G w1, G w2) {
        // Has to come first: the two sine steps below read alpha and gamma, and one of the three
        // angles may not be known yet.
        if (!drachenWinkelsumme(w1, w2))
            return false;
        // Triangle ABC has the angles alpha/2, beta and gamma/2. Side a lies opposite gamma/2 and
        // e opposite beta, which is why the angle at C gives a and the angle at A gives b.
        z(seiteA) = sinusSatzSeite(seiteA, diagonaleE, winkel(winkelC).halb(), winkel(winkelB), "gamma/2",
                                   n(winkelB));
        z(seiteB) = sinusSatzSeite(seiteB, diagonaleE, winkel(winkelA).halb(), winkel(winkelB), "alpha/2",
                                   n(winkelB));
        return drachenAusAB(diagonaleE);
    };
    if (x == winkelB || x == winkelC)
        return seitenAusWinkeln(w, x);
    if (x == umfangViereck) {
        if (w != winkelB)
            return drachenAusEWinkelUmfang(w);
        const long double U = z(umfangViereck);
        const long double e = z(diagonaleE);
        kosinusSatzText(n(diagonaleE), n(seiteA), n(seiteB), n(winkelB), true);
        zeile("U=2*(a+b) wird nach b aufgelöst und der erhaltene Term in den Cosinussatz "
              "eingesetzt");
        zeile("Man erhält: a^2+p*a+q=0 mit p=-U/2 und q=(U^2/4-e^2)/(2+2*cos(beta))");
        int anzahl = 0;
        // With a+b=U/2 the law of cosines becomes a*b=(U^2/4-e^2)/(2+2*cos(beta)), so the two
        // roots are the two sides. For U=14, e=5 and beta=90°, q=24/2=12 and the roots are 3 and
        // 4.
        z(seiteA) = quadratischeGleichungLoesen(
            n(seiteA), -U / 2, (U * U / 4 - e * e) / (2 + 2 * cosinusGrad(winkel(winkelB))),
            anzahl);
        if (anzahl == 0)
            return false;
        return drachenAusSeiteE(seiteA, winkelB);
    }
    // A: the other diagonal from the area.
    z(diagonaleF) = diagonaleAusFlaeche(diagonaleE);
    if (w == winkelB)
        return drachenAusEFBeta();
    return drachenAusEF(w);
}

// Works for alpha and gamma alike: u is the side next to the angle in triangle ABC, o the one
// opposite. A w other than winkelA is taken as gamma, so beta must be handled by the caller. The
// squares of u cancel, leaving k*u=m: e=5, cos(w/2)=0.8 and U=14 give k=8-14=-6, m=25-49=-24 and
// u=4, with 3 left for o.
bool TVierecksMethoden::drachenAusEWinkelUmfang(G w)
{
    const bool mitAlpha = w == winkelA;
    const G u = mitAlpha ? seiteA : seiteB;
    const G o = mitAlpha ? seiteB : seiteA;
    const std::string U = n(u);
    const std::string O = n(o);
    const std::string W = n(w);
    const long double e = z(diagonaleE);
    const long double umfang = z(umfangViereck);
    const long double k0 = 2 * e * halbCosinusGrad(winkel(w));
    const long double k = k0 - umfang;
    const long double m = e * e - umfang * umfang / 4;
    kosinusSatzText(O, U, n(diagonaleE), "(" + W + "/2)", true);
    zeile("Ersetzt man " + O + " durch U/2-" + U +
          " und formt um, so erhält man eine lineare Gleichung: (2*e*cos(" + W + "/2)-U)*" + U +
          "=e^2-U^2/4 bzw. " + zahl(k) + "*" + U + "=" + zahl(m));
    // Has to precede the division by k. The test takes both operands, not their difference, which
    // is why k0 is kept apart from k.
    if (differenzNull(k0, umfang)) {
        zeile("Da der Faktor vor " + U + " 0 ist, gibt es keine Lösung");
        return false;
    }
    z(u) = m / k;
    zeile("Es folgt " + U + "=" + zahl(z(u)));
    // U/2 shorter than e leaves no kite: the side comes out negative.
    if (!seitePositiv(u))
        return false;
    return mitAlpha ? drachenAusAWinkel(winkelA, umfangViereck)
                    : drachenAusBWinkel(winkelC, umfangViereck);
}

// Alpha or gamma as w yields one side at once from f/2. The switch below is reached with w as
// beta, which alone gives no side, so it needs another angle or the area first.
bool TVierecksMethoden::drachenAusFWinkel(G w, G x)
{
    const long double h = z(diagonaleF) / 2;
    auto aAusAlpha = [&] {
        z(seiteA) = sinusHypotenuse(n(seiteA), halbF, "alpha/2", h, z(winkelA) / 2,
                                    winkel(winkelA).halb().exakt);
    };
    auto bAusGamma = [&] {
        z(seiteB) = sinusHypotenuse(n(seiteB), halbF, "gamma/2", h, z(winkelC) / 2,
                                    winkel(winkelC).halb().exakt);
    };
    if (w == winkelA) {
        aAusAlpha();
        if ((x == winkelB || x == winkelC) && !drachenWinkelsumme(winkelA, x))
            return false;
        return drachenAusSeiteF(seiteA, x);
    }
    if (w == winkelC) {
        bAusGamma();
        return drachenAusSeiteF(seiteB, x);
    }
    switch (x) {
    case winkelC:
        if (!drachenWinkelsumme(winkelB, winkelC))
            return false;
        // Alpha is available only after the angle sum above, and both sides are needed before
        // drachenAusAB is called.
        aAusAlpha();
        bAusGamma();
        return drachenAusAB(winkelB);
    case flaecheViereck:
        z(diagonaleE) = diagonaleAusFlaeche(diagonaleF);
        return drachenAusEFBeta();
    default:
        melden(keinLoesungsverfahrenText);
        return false;
    }
}

bool TVierecksMethoden::drachenAusDiagonaleFlaecheUmfang(G d)
{
    // A zero in z() marks a diagonal that is not derived yet. The equation below is written in e,
    // so a given f is first turned into e through the area.
    if (d == diagonaleF && z(diagonaleE) == 0)
        z(diagonaleE) = diagonaleAusFlaeche(diagonaleF);
    const long double U = z(umfangViereck);
    const long double e = z(diagonaleE);
    const long double A = z(flaecheViereck);
    const long double zWert = U * U / 4 - e * e;
    // zWert is a divisor in q below, so U=2*e has to be turned away here.
    if (differenzNull(U * U / 4, e * e)) {
        meldenOderZeile("U muss von 2*e verschieden sein", false);
        return false;
    }
    pythagorasText(n(seiteA), "e1", halbF, true);
    pythagorasText(n(seiteB), "(e-e1)", halbF, false);
    for (const char* text : {"In der letzten Gleichung wird b durch U/2-a ersetzt und die Quadrate "
                             "werden aufgelöst:",
                             "U^2/4-U*a+a^2=e^2-2*e1*e+e1^2+(f/2)^2",
                             "Die Summe der letzten beiden Terme kann durch a^2 ersetzt werden - "
                             "siehe obige 1. Gleichung",
                             "e1 wird ersetzt durch sqrt(a^2-(f/2)^2)",
                             "Nach Quadrieren und Umformen erhält man:",
                             "a^2+p*a+q=0 mit p=-U/2 und q=z/4+A^2/z, wobei z=U^2/4-e^2",
                             "(man beachte A=e*f/2)"})
        zeile(text);
    int anzahl = 0;
    // The roots add up to U/2, so the root not taken is the other side. For e=5, U=14 and A=12,
    // z=49-25=24 and q=6+144/24=12, giving 3 and 4.
    z(seiteA) = quadratischeGleichungLoesen(n(seiteA), -U / 2, zWert / 4 + A * A / zWert, anzahl);
    if (anzahl == 0)
        return false;
    bool fehler = false;
    z(seiteB) = seiteAusUmfang(seiteA, fehler);
    if (fehler)
        return false;
    if (d == diagonaleE && z(diagonaleF) == 0)
        z(diagonaleF) = diagonaleAusFlaeche(diagonaleE);
    return drachenAusAB(diagonaleE);
}

// Needs alpha, gamma and the area in z() and stores both diagonals. For alpha=gamma=90° and A=8
// both tangents are 1, so s=2, m=32, f=4 and e=2*8/4=4.
bool TVierecksMethoden::drachenDiagonalenAusAlphaGammaFlaeche()
{
    naechsterSchritt();
    zeile("Es gilt e=e1+e2=(f/2)/tan(alpha/2)+(f/2)/tan(gamma/2)");
    zeile("Ersetzt man e durch 2*A/f (Flächeninhaltsformel), so erhält man nach Multiplikation "
          "mit dem Hauptnenner:");
    zeile("f^2*(tan(alpha/2)+tan(gamma/2))=4*A*tan(alpha/2)*tan(gamma/2)");
    // tan(w/2) as sin(w/2)/cos(w/2), each from the typed angle where there is
    // one: an alpha of 180° - 10^(-25)° keeps its large tangent.
    const long double ta = halbSinusGrad(winkel(winkelA)) / halbCosinusGrad(winkel(winkelA));
    const long double tc = halbSinusGrad(winkel(winkelC)) / halbCosinusGrad(winkel(winkelC));
    const long double s = ta + tc;
    const long double m = 4 * z(flaecheViereck) * ta * tc;
    z(diagonaleF) = std::sqrt(m / s);
    zeile("Es folgt f^2*" + zahl(s) + "=" + zahl(m));
    zeile("Also: f=" + zahl(z(diagonaleF)));
    z(diagonaleE) = diagonaleAusFlaeche(diagonaleF);
    return true;
}

// Returns a without storing it; the value counts only if fehler is false. For alpha=60°,
// gamma=120° and U=10, p=-15 and q=37.5, which a=3.17 solves with b=1.83.
long double TVierecksMethoden::drachenSeiteAusAlphaGammaUmfang(bool& fehler)
{
    fehler = false;
    const long double U = z(umfangViereck);
    // Equal angles at A and C make a rhombus; the general equation below
    // would divide by cos(gamma)-cos(alpha) = 0.
    const auto alpha = exakt(winkelA);
    const auto gamma = exakt(winkelC);
    // Two exact angles are compared exactly, so even a tiny typed difference takes the general
    // path; otherwise the tolerant comparison decides.
    if (alpha && gamma ? *alpha == *gamma : planimetrieRegel::gleich(z(winkelA), z(winkelC))) {
        const long double a = U / 4;
        naechsterSchritt();
        zeile("Da alpha=gamma, ist der Drachen eine Raute, also a=U/4=" + zahl(a));
        return a;
    }
    kosinusSatzText(n(diagonaleF), n(seiteA), n(seiteA), n(winkelA), true);
    kosinusSatzText(n(diagonaleF), n(seiteB), n(seiteB), n(winkelC), false);
    zeile("Subtrahiert man beide Gleichungen und ersetzt b durch U/2-a, so erhält man nach "
          "Umformung:");
    zeile("a^2+p*a+q=0 mit p=U*(1-cos(gamma))/(cos(gamma)-cos(alpha)) und "
          "q=-U^2/4*(1-cos(gamma))/(cos(gamma)-cos(alpha))");
    const long double ca = cosinusGrad(winkel(winkelA));
    const long double cg = cosinusGrad(winkel(winkelC));
    long double p = U * (1 - cg) / (cg - ca);
    if (alpha && gamma) {
        // From the exact angles without cancellation: 1 - cos(gamma) =
        // 2*sin(gamma/2)^2 and cos(gamma) - cos(alpha) =
        // 2*sin((alpha+gamma)/2)*sin((alpha-gamma)/2) (10^(-20)° and
        // 2*10^(-20)° leave 0/0 in 80 bits).
        const auto sinus = [](const mpq_class& w) {
            // w in degrees, -90° < w < 180°.
            return TWinkelWert::genau(w).sinus();
        };
        const long double sg = sinus(*gamma / 2);
        p = U * sg * sg / (sinus((*alpha + *gamma) / 2) * sinus((*alpha - *gamma) / 2));
    }
    int anzahl = 0;
    // q is p times -U/4, so it is formed from p and inherits the more accurate value from the
    // exact angles.
    const long double a = quadratischeGleichungLoesen(n(seiteA), p, -p * U / 4, anzahl);
    fehler = anzahl == 0;
    return a;
}

bool TVierecksMethoden::drachenAusZweiWinkeln(G w1, G w2, G x)
{
    // Three angles fix the shape but not the size, so the result is false whether or not they add
    // up.
    if (x == winkelC) {
        abhaengigkeitMelden(
            "Die drei Größen sind nicht unabhängig voneinander, da alpha+2*beta+gamma=360°",
            planimetrieRegel::erfuellt(z(winkelA) + 2 * z(winkelB) + z(winkelC), 360));
        return false;
    }
    // Whichever two angles are given, the third comes from the angle sum.
    if ((w1 == winkelB || w2 == winkelB) && !drachenWinkelsumme(w1, w2))
        return false;
    if (x == flaecheViereck) {
        drachenDiagonalenAusAlphaGammaFlaeche();
        return drachenAusEF(winkelA);
    }
    bool fehler = false;
    z(seiteA) = drachenSeiteAusAlphaGammaUmfang(fehler);
    if (fehler)
        return false;
    // Only a has been stored; alpha and the perimeter go along so that the solver can complete the
    // kite.
    return drachenAusAWinkel(winkelA, umfangViereck);
}

bool TVierecksMethoden::drachenAusWinkelFlaecheUmfang(G w)
{
    if (w != winkelB) {
        melden(keinLoesungsverfahrenText);
        return false;
    }
    naechsterSchritt();
    zeile("Die Flächeninhaltsformel A=a*b*sin(beta) wird nach b umgeformt und der Term in "
          "U=2*(a+b) eingesetzt. Man erhält:");
    zeile("U=2*a+2*A/(a*sin(beta))");
    zeile("Umformung liefert a^2+p*a+q=0 mit p=-U/2 und q=A/sin(beta)");
    int anzahl = 0;
    // From a+b=U/2 and a*b=A/sin(beta) the roots are the two sides: U=14, A=12 and beta=90° give
    // a^2-7*a+12=0, so 3 and 4. Taking the other root swaps a and b.
    z(seiteA) = quadratischeGleichungLoesen(
        n(seiteA), -z(umfangViereck) / 2,
        z(flaecheViereck) / sinusGrad(winkel(winkelB)), anzahl);
    if (anzahl == 0)
        return false;
    return drachenAusAWinkel(winkelB, flaecheViereck);
}
