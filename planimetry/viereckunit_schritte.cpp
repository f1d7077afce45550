// The derivation steps of the quadrilateral calculator: each computes one
// value, writes its worked lines and returns the value; the caller stores
// it.

#include <cmath>

#include "planimetry/viereckunit.h"

#include "core/exakteZahl.h"

namespace {

using G = TVierecksGroesse;

}  // namespace

// --- right triangles ---

long double TVierecksMethoden::katheteBerechnen(G ergebnis, G hypotenuse, G kathete, bool& fehler)
{
    // The leg is computed in pythagorasKathete, which gets the exact difference of the two lengths
    // beside their rounded values. Its fehler result is handed straight on, so the caller has to
    // test it before storing the leg.
    return pythagorasKathete(n(ergebnis), n(hypotenuse), n(kathete), z(hypotenuse), z(kathete),
                             fehler, exakteDifferenz(hypotenuse, kathete));
}

// Both legs are equal here, so h^2 = 2*k^2 and k = sqrt(h^2/2). A hypotenuse of 10 gives sqrt(50),
// about 7,071.
long double TVierecksMethoden::katheteGleichschenklig(G ergebnis, G hypotenuse)
{
    // The result's name is passed for both legs, because the unknown side stands for each of them
    // in the Pythagoras line.
    pythagorasText(n(hypotenuse), n(ergebnis), n(ergebnis), true);
    const long double h = z(hypotenuse);
    const long double wert = std::sqrt(h * h * 0.5L);
    zeile("Umformung ergibt: " + n(ergebnis) + "=sqrt(" + klammern(n(hypotenuse)) + "^2/2)=" +
          zahl(wert));
    return wert;
}

long double TVierecksMethoden::hypotenuseBerechnen(G ergebnis, G kathete1, G kathete2)
{
    return pythagorasHypotenuse(n(ergebnis), n(kathete1), n(kathete2), z(kathete1), z(kathete2));
}

long double TVierecksMethoden::sinusKatheteBerechnen(G ergebnis, G hypotenuse, G winkel)
{
    // The angle goes in twice: as the rounded value from z() and as exakt(), which is empty when
    // the angle has no exact value. sinusHypotenuseBerechnen below does the same.
    return sinusKathete(n(ergebnis), n(hypotenuse), n(winkel), z(hypotenuse), z(winkel),
                        exakt(winkel));
}

long double TVierecksMethoden::sinusHypotenuseBerechnen(G ergebnis, G gegenkathete, G winkel)
{
    return sinusHypotenuse(n(ergebnis), n(gegenkathete), n(winkel), z(gegenkathete), z(winkel),
                           exakt(winkel));
}

// --- arcsin ---

int TVierecksMethoden::alphaSpitzOderStumpf()
{
    // Result codes, on which winkelArcsinParallelogramm branches: 0 alpha is obtuse, 1 alpha is a
    // right angle, 2 alpha is acute, 3 the known values do not decide it. A length that is not
    // above 0 counts as not known. Codes 0 and 2 also write the reason as a worked line; 1 and 3
    // write nothing.
    const long double a = z(G::seiteA);
    const long double b = z(G::seiteB);
    const long double e = z(G::diagonaleE);
    const long double f = z(G::diagonaleF);
    const std::string S = n(G::seiteA) + "^2+" + n(G::seiteB) + "^2";
    const std::string alpha = n(G::winkelA);
    const std::string spitz = " ein spitzer Winkel sein";
    const std::string stumpf = " ein stumpfer Winkel sein";
    // With both diagonals known the sides are not needed: e^2 - f^2 = 4ab*cos(alpha), so the
    // longer diagonal tells the sign of the cosine. e = 6 and f = 8 make alpha obtuse, equal
    // diagonals make it 90°.
    if (e > 0 && f > 0) {
        const int v = planimetrieRegel::vergleiche(e, f);
        if (v < 0) {
            zeile("Da " + n(G::diagonaleE) + "<" + n(G::diagonaleF) + " muss " + alpha + stumpf);
            return 0;
        }
        if (v > 0) {
            zeile("Da " + n(G::diagonaleE) + ">" + n(G::diagonaleF) + " muss " + alpha + spitz);
            return 2;
        }
        return 1;
    }
    // One diagonal is enough if both sides are known; its square is compared with a^2+b^2, the
    // value it would have at a right angle.
    if (a > 0 && b > 0 && (e > 0 || f > 0)) {
        const bool mitE = e > 0;
        const long double d = mitE ? e : f;
        const std::string dn = n(mitE ? G::diagonaleE : G::diagonaleF);
        // Example with a = 3 and b = 4: d = 6 gives 25 < 36, so v < 0. If d is e, alpha is acute
        // (2); if d is f, the same v means obtuse (0).
        const int v = planimetrieRegel::vergleiche(a * a + b * b, d * d);
        if (v == 0)
            return 1;
        // e^2 = a^2+b^2+2ab*cos(alpha): a longer e means an acute alpha.
        const bool spitzerWinkel = mitE ? v < 0 : v > 0;
        // The comparison sign follows v alone, while the word for the angle also depends on which
        // diagonal was used.
        zeile("Da " + S + (v < 0 ? "<" : ">") + dn + "^2 muss " + alpha +
              (spitzerWinkel ? spitz : stumpf));
        return spitzerWinkel ? 2 : 0;
    }
    return 3;
}

// The arcsine yields an acute w, but 180 - w has the same sine. Which of the two is the answer
// depends on the shape of the parallelogram, so alphaSpitzOderStumpf is asked about alpha and its
// answer is carried over to the wanted angle. On fehler the returned 0 is no angle.
long double TVierecksMethoden::winkelArcsinParallelogramm(G ergebnis, G hypotenuse,
                                                          G gegenkathete, bool& fehler)
{
    fehler = false;
    const long double h = z(hypotenuse);
    const long double g = z(gegenkathete);
    const std::string e = n(ergebnis);
    const int v = planimetrieRegel::vergleiche(h, g);
    if (v < 0) {
        zeile(n(hypotenuse) + " darf nicht kleiner als " + n(gegenkathete) + " sein");
        fehler = true;
        return 0;
    }
    // A height as long as the slanted side means that the side is itself perpendicular, so the
    // angle is 90° and there is no second candidate to choose from.
    if (v == 0) {
        naechsterSchritt();
        zeile("Da " + n(hypotenuse) + "=" + n(gegenkathete) + ", liegt ein Rechteck vor. Also ist " +
              e + "=90°");
        return 90;
    }
    naechsterSchritt();
    const long double w = bogenToGrad(std::asin(g / h));
    zeile("Anwendung der Sinusdefinition in einem rechtwinkligen Teildreieck");
    zeile(e + "=arcsin(" + n(gegenkathete) + "/" + n(hypotenuse) + ")");
    zeile(e + "=" + zahl(w) + "° oder " + e + "=" + zahl(180 - w) + "°");
    // Called only after both candidates are written, because it may add its own line with the
    // reason for the choice that follows.
    const int art = alphaSpitzOderStumpf();
    if (art == 1) {
        // A right angle needs the height as long as the side it stands on.
        zeile("Die Angaben widersprechen sich - es gibt keine Lösung");
        fehler = true;
        return 0;
    }
    // Neighbouring angles of a parallelogram add up to 180°, so a wanted angle other than alpha
    // takes the opposite candidate. With g/h = 0,5, w is 30: an obtuse alpha (art 0) gives alpha =
    // 150 or beta = 30, an acute one (art 2) gives alpha = 30 or beta = 150.
    const bool istAlpha = ergebnis == G::winkelA;
    long double wert = 0;
    if (art == 0)
        wert = istAlpha ? 180 - w : w;
    else if (art == 2)
        wert = istAlpha ? w : 180 - w;
    else {
        // Nothing decides the case, so alpha is taken as acute, just as for art 2. Using the same
        // convention for both angles keeps alpha and its neighbour adding up to 180°.
        wert = istAlpha ? w : 180 - w;
        zeile("Es wird " + e + "=" + zahl(wert) +
              "° ausgewählt - die 2. Lösung führt zu einem Tauschen der Diagonallängen");
    }
    return wert;
}

// Unlike winkelArcsinParallelogramm, this does not look at other lengths to pick a candidate. With
// zweiLoesungen false the acute angle is the answer; with true both are possible and ersteWahl
// picks one. The result's name comes as text, so it can also stand for an angle that has no G
// value of its own.
long double TVierecksMethoden::winkelArcsin(const std::string& ergebnis, G hypotenuse,
                                            G gegenkathete, bool zweiLoesungen, bool& fehler)
{
    fehler = false;
    const long double h = z(hypotenuse);
    const long double g = z(gegenkathete);
    if (planimetrieRegel::vergleiche(h, g) < 0) {
        zeile(n(hypotenuse) + " darf nicht kleiner als " + n(gegenkathete) + " sein");
        fehler = true;
        return 0;
    }
    // The quotient is capped at 1 because a value even slightly above it, from two lengths that
    // compare as equal, would make asin return NaN.
    const long double w = bogenToGrad(std::asin(std::fmin(1.0L, g / h)));
    naechsterSchritt();
    zeile("Anwendung der Sinusdefinition in einem rechtwinkligen Teildreieck");
    zeile(ergebnis + "=arcsin(" + n(gegenkathete) + "/" + n(hypotenuse) + ")=" + zahl(w) + "°");
    if (!zweiLoesungen)
        return w;
    zeile("Eine 2. Lösung ist " + ergebnis + "=" + zahl(180 - w) + "°");
    // For g/h = 0,5 the candidates are 30° and 150°: the acute one is taken when ersteWahl returns
    // true, the obtuse one otherwise. The state behind the choice is ersterDurchlaufArcsin,
    // separate from the one used for quadratic equations.
    const long double wert = ersteWahl(ersterDurchlaufArcsin) ? w : 180 - w;
    zeile("Es wird " + ergebnis + "=" + zahl(wert) + "° gewählt - " +
          "bei erneuter Berechnung wird der andere Wert gewählt");
    notiz("Der Lösungsweg erforderte die Berechnung eines arcussinus-Wertes. Im Bereich zwischen 0° "
          "und 180° kommen zwei Werte in Betracht, von denen einer gewählt wurde. Bei erneuter "
          "Berechnung wird der andere Wert gewählt.");
    return wert;
}

// --- cosine definition ---

namespace {
// Shared heading line of the three cosine steps below.
constexpr const char* cosinusKopf = "Anwendung der Cosinusdefinition in einem rechtwinkligen Teildreieck";
}

long double TVierecksMethoden::cosinusHypotenuse(const std::string& ergebnis,
                                                 const std::string& ankathete,
                                                 const std::string& winkel, const TWinkelWert& winkelWert,
                                                 long double ankatheteWert, bool& fehler)
{
    fehler = false;
    // The angle sits in a right triangle beside the right angle, so it must be below 90°. At 90°
    // the cosine is 0 and the division below has no usable result; beyond it the length would be
    // negative. Only fehler is set here, no line is written.
    if (!(gegen90(winkelWert) < 0)) {
        fehler = true;
        return 0;
    }
    // Adjacent leg over cosine: a leg of 5 at 60° gives 5/0,5 = 10.
    const long double wert = ankatheteWert / cosinusGrad(winkelWert);
    naechsterSchritt();
    zeile(cosinusKopf);
    zeile(ergebnis + "=" + ankathete + "/cos(" + winkel + ")=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::cosinusKathete(const std::string& ergebnis,
                                              const std::string& hypotenuse,
                                              const std::string& winkel, const TWinkelWert& winkelWert,
                                              long double hypotenuseWert, bool& fehler)
{
    fehler = false;
    // Same limit as in cosinusHypotenuse: from 90° on the product would be a leg of zero or
    // negative length. The check comes before naechsterSchritt, so a failure opens no step.
    if (!(gegen90(winkelWert) < 0)) {
        fehler = true;
        return 0;
    }
    // The inverse of cosinusHypotenuse: a hypotenuse of 10 at 60° gives a leg of 5.
    const long double wert = cosinusGrad(winkelWert) * hypotenuseWert;
    naechsterSchritt();
    zeile(cosinusKopf);
    zeile(ergebnis + "=cos(" + winkel + ")*" + hypotenuse + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::cosinusWinkel(const std::string& ergebnis,
                                             const std::string& hypotenuse,
                                             const std::string& ankathete,
                                             long double ankatheteWert,
                                             long double hypotenuseWert, bool& fehler)
{
    fehler = false;
    // A hypotenuse shorter than the leg is turned down with a line that also shows the leg's
    // value, since the leg may be an intermediate result. Equal lengths pass and give arccos(1) =
    // 0°.
    if (planimetrieRegel::vergleiche(hypotenuseWert, ankatheteWert) < 0) {
        zeile(hypotenuse + " darf nicht kleiner als " + ankathete + "=" + zahl(ankatheteWert) +
              " sein");
        fehler = true;
        return 0;
    }
    // Capped at 1 for the same reason as in winkelArcsin: acos of a value just above 1 is NaN. A
    // leg of 5 and a hypotenuse of 10 give 60°.
    const long double wert =
        bogenToGrad(std::acos(std::fmin(1.0L, ankatheteWert / hypotenuseWert)));
    naechsterSchritt();
    zeile(cosinusKopf);
    zeile(ergebnis + "=arccos(" + ankathete + "/" + hypotenuse + ")=" + zahl(wert) + "°");
    return wert;
}

// --- law of cosines ---

void TVierecksMethoden::kosinusSatzText(const std::string& gegenseite, const std::string& seite1,
                                        const std::string& seite2, const std::string& winkel,
                                        bool neuerSchritt)
{
    // This method only writes text, the calculation is left to the callers. The flag lets a caller
    // place the two lines in a step that is already open.
    if (neuerSchritt)
        naechsterSchritt();
    zeile("Anwendung des Cosinussatzes im Teildreieck mit den Seiten " + gegenseite + ", " +
          seite1 + " und " + seite2);
    zeile(gegenseite + "^2=" + seite1 + "^2+" + seite2 + "^2-2*" + seite1 + "*" + seite2 +
          "*cos(" + winkel + ")");
}

// Finds the side opposite a known angle from the two sides that enclose it. The worked lines show
// the textbook form of the law, while the value is calculated from a rearranged form with the same
// result.
long double TVierecksMethoden::kosinusSatzSeite(const std::string& ergebnis,
                                                const std::string& seite1,
                                                const std::string& seite2,
                                                const std::string& winkel, const TWinkelWert& winkelWert,
                                                long double seite1Wert, long double seite2Wert)
{
    kosinusSatzText(ergebnis, seite1, seite2, winkel, true);
    // s1^2 + s2^2 - 2*s1*s2*cos(w) as (s1 - s2)^2 + 4*s1*s2*sin(w/2)^2: two
    // terms that are never negative, so that a small angle between two long
    // sides (a flat parallelogram's short diagonal) keeps its digits.
    const long double d = seite1Wert - seite2Wert;
    const long double h = halbSinusGrad(winkelWert);
    // With sides 5 and 3 and an angle of 60°, d = 2 and h = 0,5, so q = 4 + 4*5*3*0,25 = 19, the
    // same as 25 + 9 - 15 from the textbook form.
    const long double q = d * d + 4 * seite1Wert * seite2Wert * h * h;
    const long double wert = std::sqrt(std::fmax(0.0L, q));
    // The names are compared, not the values. The same name twice means one side used twice, as in
    // an isosceles triangle, and the formula shrinks to 2*s^2*(1-cos(w)). Two different sides that
    // happen to be equally long keep the general text.
    if (seite1 != seite2)
        zeile("Auflösung nach " + ergebnis + " ergibt: " + ergebnis + "=sqrt(" + seite1 + "^2+" +
              seite2 + "^2-2*" + seite1 + "*" + seite2 + "*cos(" + winkel + "))=" + zahl(wert));
    else
        zeile("Auflösung nach " + ergebnis + " ergibt: " + ergebnis + "=sqrt(2*" + seite1 +
              "^2-2*" + seite1 + "^2*cos(" + winkel + "))=" + zahl(wert));
    return wert;
}

// Finds a side next to the known angle when the opposite side is known. Seen as an equation in the
// unknown x, the law reads x^2 - 2*s*cos(w)*x + s^2 - g^2 = 0, which can have two positive roots,
// one or none. If ergebnis and seite2 are the same name, both enclosing sides are unknown and
// equal; then seite2Wert and pq are not used.
long double TVierecksMethoden::kosinusSatzNebenseite(const std::string& gegenseite,
                                                     const std::string& ergebnis,
                                                     const std::string& seite2,
                                                     const std::string& winkel,
                                                     const TWinkelWert& winkelWert, long double seite2Wert,
                                                     long double gegenseiteWert, bool& fehler,
                                                     bool kleinereZuerst, std::optional<TGenauePQ> pq)
{
    fehler = false;
    kosinusSatzText(gegenseite, ergebnis, seite2, winkel, true);
    const long double c = cosinusGrad(winkelWert);
    if (ergebnis != seite2) {
        int anzahl = 0;
        // With s = 5, w = 60° and g = 7, p = -5 and q = -24; the roots are 8 and -3, and only 8
        // can be a length. A caller that knows the coefficients more precisely passes them as pq,
        // and they replace the ones worked out here.
        const long double wert = quadratischeGleichungLoesen(
            ergebnis, pq ? pq->p : -2 * seite2Wert * c,
            pq ? pq->q : seite2Wert * seite2Wert - gegenseiteWert * gegenseiteWert, anzahl,
            kleinereZuerst);
        // A count of 0 means no positive root, so no such triangle exists.
        // quadratischeGleichungLoesen returns 0 as its value then, which must not be taken for a
        // side.
        if (anzahl == 0) {
            fehler = true;
            return 0;
        }
        return wert;
    }
    zeile("Umformung: " + gegenseite + "^2=2*" + ergebnis + "^2-2*" + ergebnis + "^2*cos(" +
          winkel + ")=" + "2*" + ergebnis + "^2*(1-cos(" + winkel + "))");
    // 2*(1 - cos(w)) = 4*sin(w/2)^2 without the cancellation of 1 - cos(w).
    const long double h = halbSinusGrad(winkelWert);
    // From g^2 = 4*x^2*sin(w/2)^2. With g = 6 and w = 60° this is sqrt(36/(4*0,25)) = 6, the
    // equilateral triangle. The angle must not be 0°, as h is then 0 and stands in the divisor.
    const long double wert = std::sqrt(gegenseiteWert * gegenseiteWert / (4 * h * h));
    zeile("Auflösung nach " + ergebnis + ": " + ergebnis + "=sqrt(" + gegenseite + "^2/(2*(1-cos(" +
          winkel + "))))=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::kosinusSatzWinkel(const std::string& gegenseite,
                                                 const std::string& seite1,
                                                 const std::string& seite2,
                                                 const std::string& winkel,
                                                 long double gegenseiteWert, long double seite1Wert,
                                                 long double seite2Wert, bool& fehler,
                                                 std::optional<long double> argumentGenau)
{
    fehler = false;
    // The triangle inequality is tested before the law is written, so that a contradiction appears
    // as a line of its own and not after a formula that cannot be solved.
    if (!istDreieck(gegenseiteWert, seite1Wert, seite2Wert)) {
        zeile("Von den drei Seiten " + gegenseite + ", " + seite1 + " und " + seite2 +
              " muss die Summe zweier Seiten jeweils größer als die dritte Seite sein");
        fehler = true;
        return 0;
    }
    kosinusSatzText(gegenseite, seite1, seite2, winkel, true);
    long double argument = 0;
    std::string formel;
    if (seite1 != seite2) {
        zeile("Auflösung nach " + winkel + " ergibt:");
        // argumentGenau replaces the whole cosine, for callers that have it more precisely than
        // the rounded sides give it. Otherwise sides of 8 and 5 opposite 7 give (64+25-49)/80 =
        // 0,5, which is 60°. The branch for equal names does not use argumentGenau.
        argument = argumentGenau ? *argumentGenau
                                 : (seite1Wert * seite1Wert + seite2Wert * seite2Wert -
                                    gegenseiteWert * gegenseiteWert) /
                                       (2 * seite1Wert * seite2Wert);
        formel = winkel + "=arccos((" + seite1 + "^2+" + seite2 + "^2-" + gegenseite + "^2)/(2*" +
                 seite1 + "*" + seite2 + "))";
    } else {
        zeile("Umformung: " + gegenseite + "^2=2*" + seite1 + "^2-2*" + seite1 + "^2*cos(" +
              winkel + ")=" + "2*" + seite1 + "^2*(1-cos(" + winkel + "))");
        zeile("Auflösung nach " + winkel + " ergibt:");
        // The general quotient with both enclosing sides equal: (2*s^2 - g^2)/(2*s^2). For g = s
        // this is 0,5 and the angle 60°.
        argument = 1 - gegenseiteWert * gegenseiteWert / (2 * seite1Wert * seite1Wert);
        formel = winkel + "=arccos(1-" + gegenseite + "^2/(2*" + seite1 + "^2))";
    }
    // Rounding can push the cosine of a very flat triangle just outside -1 to 1, where acos
    // returns NaN; the clamp turns that into 180° or 0°.
    const long double wert = bogenToGrad(std::acos(std::fmax(-1.0L, std::fmin(1.0L, argument))));
    zeile(formel + "=" + zahl(wert) + "°");
    return wert;
}

long double TVierecksMethoden::diagonalWinkelBerechnen(G seite, bool gleicheDiagonalen,
                                                       bool& fehler, bool& stumpf)
{
    // The diagonals bisect each other, so half of e, half of f and one side form a triangle whose
    // angle at the crossing point is opposite that side. The halves go on with their names in
    // brackets, so that a following ^2 applies to the whole half.
    const long double x = z(seite);
    const long double e = z(G::diagonaleE);
    const long double f = gleicheDiagonalen ? e : z(G::diagonaleF);
    const std::string halbE = "(" + n(G::diagonaleE) + "/2)";
    // With equal diagonals f is read from e, and the name is the same too. kosinusSatzWinkel then
    // recognises the isosceles triangle and writes the shorter formula.
    const std::string halbF = gleicheDiagonalen ? halbE : "(" + n(G::diagonaleF) + "/2)";
    return spitzerDiagonalWinkel(n(seite), halbE, halbF, x, e / 2, f / 2, fehler, stumpf);
}

long double TVierecksMethoden::spitzerDiagonalWinkel(const std::string& gegenseite,
                                                     const std::string& seite1,
                                                     const std::string& seite2,
                                                     long double gegenseiteWert, long double seite1Wert,
                                                     long double seite2Wert, bool& fehler, bool& stumpf)
{
    // The angle opposite g is obtuse exactly when g^2 exceeds the sum of the other two squares.
    // The crossing diagonals then also form its supplement, and that one is the wanted angle.
    // stumpf is an output: it tells the caller that the triangle contained the supplement.
    stumpf = planimetrieRegel::vergleiche(gegenseiteWert * gegenseiteWert,
                                          seite1Wert * seite1Wert + seite2Wert * seite2Wert) > 0;
    // The triangle's angle is named 180°-phi style when it is obtuse, so that the formula lines
    // stay true for the angle they are solving for.
    const std::string name = stumpf ? "180°-" + n(G::diagonalWinkel) : n(G::diagonalWinkel);
    long double w = kosinusSatzWinkel(gegenseite, seite1, seite2, name, gegenseiteWert, seite1Wert,
                                      seite2Wert, fehler);
    if (fehler)
        return 0;
    // For two sides of 5 and g = 8, 64 > 50 makes the triangle's angle obtuse: arccos(-0,28) is
    // about 106,26°, and the returned angle about 73,74°.
    if (stumpf) {
        w = 180 - w;
        zeile("Also " + n(G::diagonalWinkel) + "=" + zahl(w) + "°");
    }
    return w;
}

// --- equations ---

long double TVierecksMethoden::quadratischeGleichungLoesen(const std::string& variable,
                                                           long double p, long double q,
                                                           int& anzahl, bool kleinereZuerst,
                                                           const std::optional<mpq_class>& diskriminante)
{
    // Solves x^2 + p*x + q = 0 for a length, so only positive roots count. anzahl reports how many
    // there are, and the return value means something only if it is not 0. The roots and their
    // text come from quadratischeGleichung; this method discards unusable roots and chooses
    // between two usable ones.
    TQuadratGleichung l = TQuadratGleichung::keineqLoesung;
    long double x1 = 0;
    long double x2 = 0;
    quadratischeGleichung(variable, p, q, l, x1, x2, diskriminante);
    anzahl = 0;
    // Member that holds which root was returned. It is reset on each call, so that it does not
    // keep the answer of an earlier equation, and becomes false only when the smaller of two
    // positive roots is taken.
    groessereWurzel = true;
    if (l == TQuadratGleichung::eineqLoesung) {
        if (x1 > 0) {
            anzahl = 1;
            return x1;
        }
        zeile("Da die Lösung nicht positiv ist, kommt sie nicht in Betracht");
        return 0;
    }
    if (l == TQuadratGleichung::zweiqLoesungen) {
        // x1 is the larger root, so if it is not positive x2 is not either. Written as a negated
        // comparison, the test also turns down a NaN.
        if (!(x1 > 0)) {
            zeile("Die Lösungen entfallen, da sie nicht positiv sind");
            return 0;
        }
        if (!(x2 > 0)) {
            zeile("Die 2. Lösung entfällt, da sie nicht positiv ist");
            anzahl = 1;
            return x1;
        }
        // x1 is the larger root.
        groessereWurzel = ersteWahl(ersterDurchlaufQuadratGleichung) != kleinereZuerst;
        // For x^2 - 5x + 6 = 0, x1 = 3 and x2 = 2. If ersteWahl returns true, 3 is taken, or 2
        // when kleinereZuerst is set; if it returns false, it is the other way round.
        const long double wert = groessereWurzel ? x1 : x2;
        zeile("Es wird die Lösung " + zahl(wert) + " gewählt - " +
              "bei erneuter Berechnung wird der andere Wert gewählt");
        notiz("Der Lösungsweg erforderte die Lösung einer quadratischen Gleichung. Diese hat zwei "
              "Lösungen, von denen eine gewählt wurde. Bei erneuter Berechnung wird die andere "
              "Lösung gewählt.");
        anzahl = 2;
        return wert;
    }
    // Reached when the equation has no real solution; anzahl is still 0.
    return 0;
}

// Solves x^4 + p*x^2 + q = 0 by way of z = x^2. The same choice between two roots applies to z,
// and as the square root keeps the order, kleinereZuerst also means the smaller x. With p = -5 and
// q = 4, z is 4 or 1 and the result 2 or 1.
long double TVierecksMethoden::biquadratischeGleichungLoesen(const std::string& variable,
                                                             long double p, long double q,
                                                             bool& fehler, bool kleinereZuerst,
                                                             const std::optional<mpq_class>& diskriminante)
{
    fehler = false;
    zeile("Man erhält eine biquadratische Gleichung " + variable + "^4+p*" + variable +
          "^2+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    zeile("Substitution z=" + variable + "^2");
    int anzahl = 0;
    const long double zWert =
        quadratischeGleichungLoesen("z", p, q, anzahl, kleinereZuerst, diskriminante);
    if (anzahl == 0) {
        fehler = true;
        return 0;
    }
    // zWert is positive here, since roots that are not positive have been dropped, so the square
    // root is real and greater than 0.
    const long double wert = std::sqrt(zWert);
    zeile("Die biquadratische Gleichung hat die Lösung " + variable + "=sqrt(" + zahl(zWert) +
          ")=" + zahl(wert));
    return wert;
}

// --- angles ---

long double TVierecksMethoden::rauteWinkelAusHoehe(G diagonale)
{
    naechsterSchritt();
    zeile("Anwendung der Sinusdefinition in einem rechtwinkligen Dreieck");
    const std::string alpha = n(G::winkelA);
    // In a rhombus e bisects alpha and f bisects its neighbour 180°-alpha. The height is the leg
    // opposite that half angle in a right triangle whose hypotenuse is the diagonal.
    const bool mitE = diagonale == G::diagonaleE;
    const std::string halb = mitE ? alpha + "/2" : "(180°-" + alpha + ")/2";
    zeile("sin(" + halb + ")=" + n(G::hoeheA) + "/" + n(diagonale));
    const long double t =
        2 * bogenToGrad(std::asin(std::fmin(1.0L, z(G::hoeheA) / z(diagonale))));
    // With a ratio of 0,5 the arcsine is 30° and t = 60°. For e this is alpha itself, for f it is
    // the neighbouring angle, so alpha = 120°.
    const long double wert = mitE ? t : 180 - t;
    zeile("Auflösung nach " + alpha + " ergibt: " + alpha + "=" + zahl(wert) + "°");
    return wert;
}

long double TVierecksMethoden::winkelAusFlaeche(bool& fehler)
{
    fehler = false;
    const long double ab = z(G::seiteA) * z(G::seiteB);
    const std::string a = n(G::seiteA);
    const std::string b = n(G::seiteB);
    const std::string A = n(G::flaecheViereck);
    const std::string alpha = n(G::winkelA);
    // From A = a*b*sin(alpha) the area can be at most a*b. Only a larger one is an error; equality
    // gives 90°.
    if (planimetrieRegel::vergleiche(z(G::flaecheViereck), ab) > 0) {
        zeile(A + " muss kleiner als " + a + "*" + b + "=" + zahl(ab) + " sein");
        fehler = true;
        return 0;
    }
    naechsterSchritt();
    // A = 10 with sides 5 and 4 gives a sine of 0,5 and 30°. The acute angle is returned in each
    // case, because 150° describes the same parallelogram with its diagonals exchanged.
    const long double w = bogenToGrad(std::asin(std::fmin(1.0L, z(G::flaecheViereck) / ab)));
    zeile(alpha + "=arcsin(" + A + "/(" + a + "*" + b + "))");
    zeile(alpha + "=" + zahl(w) + "° oder " + alpha + "=" + zahl(180 - w) + "°");
    zeile("Die 2. Lösung bleibt unberücksichtigt, da sie nur zu einem Tauschen der Diagonallängen "
          "führt");
    return w;
}

bool TVierecksMethoden::drachenWinkelsumme(G winkel1, G winkel2)
{
    // In this kite beta occurs twice, so alpha + 2*beta + gamma = 360°. From any two of the three
    // the third follows; the order in which the two are passed does not matter. Unlike most steps
    // here, the method stores its result itself and returns whether there was one.
    const std::string alpha = n(G::winkelA);
    const std::string beta = n(G::winkelB);
    const std::string gamma = n(G::winkelC);
    const bool mitAlpha = winkel1 == G::winkelA || winkel2 == G::winkelA;
    const bool mitBeta = winkel1 == G::winkelB || winkel2 == G::winkelB;
    G berechnet = G::winkelC;
    long double wert = 0;
    std::string formel;
    std::string summe;
    if (mitAlpha && mitBeta) {
        berechnet = G::winkelC;
        // alpha = 60° and beta = 100° leave 360 - 200 - 60 = 100° for gamma.
        wert = 360 - 2 * z(G::winkelB) - z(G::winkelA);
        formel = "360°-2*" + beta + "-" + alpha;
        summe = "2*" + beta + "+" + alpha;
    } else if (mitAlpha) {
        berechnet = G::winkelB;
        // The remainder is shared by the two equal angles: alpha = 60° and gamma = 100° leave
        // 200°, so beta = 100°.
        wert = (360 - z(G::winkelC) - z(G::winkelA)) / 2;
        formel = "(360°-" + gamma + "-" + alpha + ")/2";
        summe = gamma + "+" + alpha;
    } else {
        berechnet = G::winkelA;
        wert = 360 - 2 * z(G::winkelB) - z(G::winkelC);
        formel = "360°-2*" + beta + "-" + gamma;
        summe = "2*" + beta + "+" + gamma;
    }
    // Two exact angles (typed, or left exactly by typed ones) are decided
    // on their exact values: 179,99999999999999999999 and 90 leave
    // 10^(-20)°, though their 80-bit sum is 360.
    const auto e1 = exakt(winkel1);
    // Both are fetched before the block below, where a local variable named exakt hides the
    // method.
    const auto e2 = exakt(winkel2);
    const bool getippt = e1 && e2;
    bool positiv = wert > 0;
    std::optional<mpq_class> exaktWert;
    if (getippt) {
        // a is alpha and w the other given angle, whichever order they came in. This sorting
        // serves the first two cases; the last one has no alpha and picks beta and gamma itself.
        const mpq_class& a = winkel1 == G::winkelA ? *e1 : *e2;
        const mpq_class& w = winkel1 == G::winkelA ? *e2 : *e1;
        mpq_class exakt;
        if (mitAlpha && mitBeta)
            exakt = 360 - 2 * w - a;
        else if (mitAlpha)
            exakt = (360 - w - a) / 2;
        else
            exakt = 360 - 2 * (winkel1 == G::winkelB ? *e1 : *e2) - (winkel1 == G::winkelC ? *e1 : *e2);
        // The exact sign replaces the rounded one in both directions: it can save a tiny positive
        // angle that rounded to 0, and it can turn down one that only rounding made positive.
        positiv = exakt > 0;
        if (positiv) {
            wert = gerundet(exakt);
            // The angle carries its exact value from now on, as a typed
            // one: its sine and cosine come from that value (10^(-20)° and
            // 2*10^(-20)° leave a beta of 180° - 1,5*10^(-20)°, which is
            // 180 in 80 bits).
            exaktWert = exakt;
        }
    }
    if (positiv) {
        // exaktWert stays empty unless both given angles were exact, so a rounded result is never
        // stored as an exact one.
        ziel.setzen(berechnet, wert, exaktWert);
        naechsterSchritt();
        zeile(n(berechnet) + "=" + formel + "=" + zahl(wert) + "°");
        return true;
    }
    melden("Die Winkelsumme " + summe + " übersteigt 360°");
    return false;
}

long double TVierecksMethoden::trapezDiagonalWinkel(bool& fehler)
{
    const std::string a = n(G::seiteA);
    const std::string c = n(G::seiteC);
    const std::string e = n(G::diagonaleE);
    naechsterSchritt();
    zeile("Nach dem 2. Strahlensatz verhalten sich die Diagonalenabschnitte wie die zugehörigen "
          "Parallelenabschnitte: e1/e2=" + a + "/" + c);
    // The two diagonals of this trapezium are equally long, so both sections next to a have the
    // length e1. a = 6, c = 4 and e = 10 give e1 = 6/10*10 = 6.
    const long double e1 = z(G::seiteA) / (z(G::seiteA) + z(G::seiteC)) * z(G::diagonaleE);
    zeile("Ersetzt man e2 durch " + e + "-e1, so erhält man e1=" + a + "/(" + a + "+" + c + ")*" +
          e + "=" + zahl(e1));
    bool stumpf = false;
    // The triangle has the sides a, e1 and e1; passing the name e1 twice selects the isosceles
    // formula. In the example above it is equilateral and the angle 60°. stumpf is required by the
    // call but not needed afterwards.
    return spitzerDiagonalWinkel(a, "e1", "e1", z(G::seiteA), e1, e1, fehler, stumpf);
}

// --- perimeter ---

void TVierecksMethoden::meldenOderZeile(const std::string& s, bool neuerSchritt)
{
    // The entries in regelListe decide how a contradiction is shown: with an empty list it goes
    // out through melden, otherwise it becomes a line of the worked solution. neuerSchritt matters
    // only in the second case.
    if (regelListe.count() == 0) {
        melden(s);
        return;
    }
    if (neuerSchritt)
        naechsterSchritt();
    zeile(s);
}

long double TVierecksMethoden::seiteAusUmfang(G gegeben, bool& fehler, std::optional<long double> genau)
{
    fehler = false;
    const long double halb = z(G::umfangViereck) / 2;
    // If the caller supplies the side as genau, its sign decides and it becomes the result; the
    // rounded difference is not used at all. Otherwise the side must be less than half the
    // perimeter: U = 20 and a = 7 give b = 10 - 7 = 3, while a = 10 is turned down.
    if (genau ? *genau > 0 : halb > z(gegeben)) {
        const G andere = gegeben == G::seiteA ? G::seiteB : G::seiteA;
        naechsterSchritt();
        const long double wert = genau ? *genau : halb - z(gegeben);
        zeile(n(andere) + "=" + n(G::umfangViereck) + "/2-" + n(gegeben) + "=" + zahl(wert));
        return wert;
    }
    meldenOderZeile("Der Umfang muss größer als das Doppelte der Seite " + n(gegeben) + " sein",
                    true);
    fehler = true;
    return 0;
}

long double TVierecksMethoden::trapezSeiteAusUmfang(G ergebnis, bool& fehler)
{
    fehler = false;
    const long double a = z(G::seiteA);
    const long double b = z(G::seiteB);
    const long double c = z(G::seiteC);
    const long double U = z(G::umfangViereck);
    // The sum of the other parts of the perimeter and its text.
    long double summe = a + c;
    // The trapezium has two equal legs, so U = a + 2*b + c. These start values fit the case that b
    // is wanted; the branch below replaces them when a base is wanted.
    std::string text = n(G::seiteA) + "+" + n(G::seiteC);
    if (ergebnis != G::seiteB) {
        const G andere = ergebnis == G::seiteA ? G::seiteC : G::seiteA;
        summe = 2 * b + z(andere);
        text = "2*" + n(G::seiteB) + "+" + n(andere);
    }
    // With exact parts the side is an exact number (a = c and b = ha are
    // then decided on it).
    std::optional<mpq_class> genau;
    {
        // Only the parts that the wanted side depends on have to be exact. If one of them is not,
        // genau stays empty and the rounded path below is taken.
        const auto eU = exakt(G::umfangViereck);
        const auto ea = exakt(G::seiteA);
        const auto eb = exakt(G::seiteB);
        const auto ec = exakt(G::seiteC);
        if (ergebnis == G::seiteB && eU && ea && ec)
            genau = (*eU - *ea - *ec) / 2;
        else if (ergebnis == G::seiteA && eU && eb && ec)
            genau = *eU - 2 * *eb - *ec;
        else if (ergebnis == G::seiteC && eU && eb && ea)
            genau = *eU - 2 * *eb - *ea;
    }
    // A side of length 0 is turned down as well. The exact value is preferred because U and the
    // sum can round to the same number although a small positive side remains.
    if (genau ? !(sgn(*genau) > 0) : !(U > summe)) {
        meldenOderZeile("Der Umfang muss größer als " + text + "=" + zahl(summe) + " sein", true);
        fehler = true;
        return 0;
    }
    naechsterSchritt();
    if (genau) {
        // The exact value is stored first and its rounded form read back, so the written line and
        // the return value agree with what is stored. On the rounded path nothing is stored here.
        exaktSetzen(ergebnis, *genau);
        const long double wert = z(ergebnis);
        zeile(ergebnis == G::seiteB
                  ? n(G::seiteB) + "=(" + n(G::umfangViereck) + "-" + n(G::seiteA) + "-" +
                        n(G::seiteC) + ")/2=" + zahl(wert)
                  : n(ergebnis) + "=" + n(G::umfangViereck) + "-2*" + n(G::seiteB) + "-" +
                        n(ergebnis == G::seiteA ? G::seiteC : G::seiteA) + "=" + zahl(wert));
        return wert;
    }
    if (ergebnis == G::seiteB) {
        // U = 20 with a = 8 and c = 4 leaves 8 for the two legs, so b = 4.
        const long double wert = (U - a - c) / 2;
        zeile(n(G::seiteB) + "=(" + n(G::umfangViereck) + "-" + n(G::seiteA) + "-" +
              n(G::seiteC) + ")/2=" + zahl(wert));
        return wert;
    }
    const long double wert = U - summe;
    zeile(n(ergebnis) + "=" + n(G::umfangViereck) + "-2*" + n(G::seiteB) + "-" +
          n(ergebnis == G::seiteA ? G::seiteC : G::seiteA) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::trapezHoeheAusFlaecheUndDiagonale(bool& fehler)
{
    const std::string a = n(G::seiteA);
    const std::string c = n(G::seiteC);
    const std::string e = n(G::diagonaleE);
    const std::string ha = n(G::hoeheA);
    const std::string A = n(G::flaecheViereck);
    naechsterSchritt();
    zeile("Anwendung des Satzes von Pythagoras in einem rechtwinkligen Teildreieck " + e + "^2=" +
          ha + "^2+((" + a + "+" + c + ")/2)^2 (*)");
    zeile("Die Flächenformel " + flaechenFormelTrapez() + " wird umgeformt: (" + a + "+" + c +
          ")/2=" + A + "/" + ha + " und der Term in die Gleichung (*) eingesetzt");
    zeile("Umformung ergibt: " + ha + "^4-" + e + "^2*" + ha + "^2+" + A + "^2=0");
    const long double ew = z(G::diagonaleE);
    const long double Aw = z(G::flaecheViereck);
    // Exact value of (p/2)^2 - q, which is e^4/4 - A^2 here. Its sign decides whether a height
    // exists, and near 0 the rounded difference could give the wrong one. It stays empty unless e
    // and A are both exact.
    std::optional<mpq_class> d;
    if (const auto ee = exakt(G::diagonaleE), eA = exakt(G::flaecheViereck); ee && eA)
        d = *ee * *ee * *ee * *ee / 4 - *eA * *eA;
    // With z = ha^2, p = -e^2 and q = A^2. e = 5 and A = 12 give z^2 - 25z + 144 = 0 with the
    // roots 16 and 9, so ha is 4 or 3. The flag true puts the smaller height first.
    return biquadratischeGleichungLoesen(ha, -ew * ew, Aw * Aw, fehler, true, d);
}

bool TVierecksMethoden::seitePositiv(G s)
{
    // Tests a side that is already stored, for ways of solution whose steps can lead to zero or a
    // negative length. The line it writes on failure belongs to the current step.
    if (z(s) > 0)
        return true;
    zeile("Der Lösungsweg führt zu einem nicht positiven Wert für " + n(s));
    return false;
}

// --- one-line relations ---

long double TVierecksMethoden::quadratSeiteAusUmfang()
{
    naechsterSchritt();
    const long double wert = z(G::umfangViereck) / 4;
    zeile("Die Seitenlänge beträgt ein Viertel des Umfangs: " + n(G::seiteA) + "=" +
          n(G::umfangViereck) + "/4=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::quadratUmfang()
{
    naechsterSchritt();
    const long double wert = 4 * z(G::seiteA);
    zeile("Der Umfang ergibt sich als das Vierfache der Seitenlänge: " + n(G::umfangViereck) +
          "=4*" + n(G::seiteA) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::hoeheAusInkreisradius()
{
    naechsterSchritt();
    // The incircle touches both parallel sides, so its diameter is the distance between them, the
    // height.
    const long double wert = 2 * z(G::radiusInkreisViereck);
    zeile(n(G::hoeheA) + "=2*" + n(G::radiusInkreisViereck) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::inkreisradiusAusHoehe()
{
    naechsterSchritt();
    const long double wert = 0.5L * z(G::hoeheA);
    zeile("Es gilt " + n(G::radiusInkreisViereck) + "=0,5*" + n(G::hoeheA) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::seiteAusFlaecheUndHoehe(G g)
{
    naechsterSchritt();
    // Each height belongs to the side it stands on: A = a*ha = b*hb. ha yields a, any other
    // argument yields b. A = 20 and ha = 4 give a = 5.
    const G ergebnis = g == G::hoeheA ? G::seiteA : G::seiteB;
    const long double wert = z(G::flaecheViereck) / z(g);
    zeile(n(ergebnis) + "=" + n(G::flaecheViereck) + "/" + n(g) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::seiteAusFlaecheUndWinkel(G g)
{
    naechsterSchritt();
    const G ergebnis = g != G::seiteA ? G::seiteA : G::seiteB;
    // A = a*b*sin(alpha) solved for the missing side: A = 10, a given as 5 and alpha = 30° give
    // 10/(5*0,5) = 4. The sine must not be 0, so alpha has to lie strictly between 0° and 180°.
    const long double wert =
        z(G::flaecheViereck) / (z(g) * sinusGrad(winkel(G::winkelA)));
    zeile(n(ergebnis) + "=" + n(G::flaecheViereck) + "/(" + n(g) + "*sin(" + n(G::winkelA) +
          "))=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::seiteAusFlaecheUndSeite(G g)
{
    naechsterSchritt();
    // No angle enters here, so the step holds only where the area is the plain product of the two
    // sides, as in a rectangle.
    const G ergebnis = g != G::seiteA ? G::seiteA : G::seiteB;
    const long double wert = z(G::flaecheViereck) / z(g);
    zeile(n(ergebnis) + "=" + n(G::flaecheViereck) + "/" + n(g) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::hoeheAusFlaeche(G g)
{
    naechsterSchritt();
    // The height is the one on the given side: a yields ha, any other argument yields hb.
    const G ergebnis = g != G::seiteA ? G::hoeheB : G::hoeheA;
    const long double wert = z(G::flaecheViereck) / z(g);
    zeile(n(ergebnis) + "=" + n(G::flaecheViereck) + "/" + n(g) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::diagonaleAusFlaeche(G g)
{
    naechsterSchritt();
    const G ergebnis = g != G::diagonaleE ? G::diagonaleE : G::diagonaleF;
    // A = e*f/2 solved for the other diagonal; this formula needs diagonals that are perpendicular
    // to each other. A = 24 and e = 8 give f = 6.
    const long double wert = 2 * z(G::flaecheViereck) / z(g);
    zeile(n(ergebnis) + "=2*" + n(G::flaecheViereck) + "/" + n(g) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::flaecheAlsProdukt(G g1, G g2)
{
    naechsterSchritt();
    // The caller has to pass two values whose product really is the area, such as a side and its
    // height. The second argument is written first in the line.
    const long double wert = z(g2) * z(g1);
    zeile("Es gilt " + n(G::flaecheViereck) + "=" + n(g2) + "*" + n(g1) + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::flaecheAusDiagonalen()
{
    naechsterSchritt();
    const long double wert = z(G::diagonaleE) * z(G::diagonaleF) / 2;
    zeile("Es gilt " + n(G::flaecheViereck) + "=" + n(G::diagonaleE) + "*" + n(G::diagonaleF) +
          "/2=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::flaecheAusDiagonalenFormel()
{
    naechsterSchritt();
    // Same value as flaecheAusDiagonalen; only the line differs, as it takes its formula from
    // flaechenFormelDiagonalen.
    const long double wert = z(G::diagonaleE) * z(G::diagonaleF) / 2;
    zeile(flaechenFormelDiagonalen() + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::umfangParallelogramm()
{
    naechsterSchritt();
    const long double wert = 2 * (z(G::seiteA) + z(G::seiteB));
    zeile(umfangFormelParallelogramm() + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::umfangTrapez()
{
    naechsterSchritt();
    const long double wert = z(G::seiteA) + 2 * z(G::seiteB) + z(G::seiteC);
    zeile(umfangFormelTrapez() + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::flaecheTrapez()
{
    naechsterSchritt();
    // Mean of the parallel sides times the height: a = 8, c = 4 and ha = 3 give 6*3 = 18.
    const long double wert = (z(G::seiteA) + z(G::seiteC)) / 2 * z(G::hoeheA);
    zeile(flaechenFormelTrapez() + "=" + zahl(wert));
    return wert;
}

long double TVierecksMethoden::trapezSeiteAusFlaeche(G g)
{
    naechsterSchritt();
    const G andere = g == G::seiteA ? G::seiteC : G::seiteA;
    // The area formula solved for one base: A = 18, ha = 3 and c = 4 give 12 - 4 = 8. The
    // difference can also be zero or negative, and its sign is not tested here; seitePositiv has
    // that test for a stored side.
    long double wert = 2 * z(G::flaecheViereck) / z(G::hoeheA) - z(andere);
    // From typed A, ha and the other base the side is an exact number:
    // a = c is then decided on it.
    const auto A = exakt(G::flaecheViereck);
    const auto ha = exakt(G::hoeheA);
    const auto o = exakt(andere);
    // A zero height must be kept out of the exact path, because GMP's rational division by zero
    // stops the program instead of yielding infinity.
    if (A && ha && o && *ha != 0) {
        // Stored first and then read back, as in trapezSeiteAusUmfang, so that the returned value
        // is the rounded form of the stored exact one.
        exaktSetzen(g, 2 * *A / *ha - *o);
        wert = z(g);
    }
    zeile(n(g) + "=2*" + n(G::flaecheViereck) + "/" + n(G::hoeheA) + "-" + n(andere) + "=" +
          zahl(wert));
    return wert;
}

// --- formula texts ---

std::string TVierecksMethoden::umfangFormelParallelogramm()
{
    // The formula methods from here on only build text and neither calculate nor write a line.
    // They end without a result, so that a caller can append "=" and a value or set the formula
    // into a sentence.
    return n(G::umfangViereck) + "=2*(" + n(G::seiteA) + "+" + n(G::seiteB) + ")";
}

std::string TVierecksMethoden::umfangFormelTrapez()
{
    return n(G::umfangViereck) + "=" + n(G::seiteA) + "+2*" + n(G::seiteB) + "+" + n(G::seiteC);
}

std::string TVierecksMethoden::flaechenFormelTrapez()
{
    // Used both as the start of the line in flaecheTrapez and in the middle of a sentence in
    // trapezHoeheAusFlaecheUndDiagonale.
    return n(G::flaecheViereck) + "=(" + n(G::seiteA) + "+" + n(G::seiteC) + ")/2*" +
           n(G::hoeheA);
}

std::string TVierecksMethoden::flaechenFormelDiagonalen()
{
    return n(G::flaecheViereck) + "=" + n(G::diagonaleE) + "*" + n(G::diagonaleF) + "/2";
}

std::string TVierecksMethoden::flaechenFormelSinusBeta()
{
    // Neighbouring angles of a parallelogram add up to 180° and have the same sine, so this and
    // the alpha form below describe the same area.
    return n(G::flaecheViereck) + "=" + n(G::seiteA) + "*" + n(G::seiteB) + "*sin(" +
           n(G::winkelB) + ")";
}

std::string TVierecksMethoden::flaechenFormelSinusAlpha()
{
    return n(G::flaecheViereck) + "=" + n(G::seiteA) + "*" + n(G::seiteB) + "*sin(" +
           n(G::winkelA) + ")";
}

std::string TVierecksMethoden::pythagorasFormelRechteck()
{
    return n(G::diagonaleE) + "^2=" + n(G::seiteA) + "^2+" + n(G::seiteB) + "^2";
}

std::string TVierecksMethoden::flaechenFormelRechteck()
{
    return n(G::flaecheViereck) + "=" + n(G::seiteA) + "*" + n(G::seiteB);
}

std::string TVierecksMethoden::heronFormelText(const std::string& u, G g1, G g2, G g3)
{
    // Heron's formula written with the full perimeter u instead of half of it, which gives the
    // factor 1/4. Sides 3, 4 and 5 have u = 12 and 1/4*sqrt(12*6*4*2) = 6. u is inserted as it
    // stands in front of * and -, so a sum has to be passed in brackets.
    return "1/4*sqrt(" + u + "*(" + u + "-2*" + n(g1) + ")*(" + u + "-2*" + n(g2) + ")*(" + u +
           "-2*" + n(g3) + "))";
}
