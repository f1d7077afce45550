// The triangle solvers with the inradius or the area.
//
// The inradius solvers use the tangent sections: the section from a vertex
// to the point where the incircle touches a side is i / tan(half the angle
// at that vertex). The area solvers turn the area into a height or a side
// (length := 2*A / other length) and hand over to the solvers of heights.
// An angle with its bisector or median and the area leads to the two sides
// that enclose the angle, through a quadratic or biquadratic equation whose
// two roots give the triangle and its mirror image.

#include "planimetry/dreieckunit.h"

#include "core/exakteZahl.h"

#include <cmath>

#include "planimetry/dreieckunit_intern.h"

namespace {

using G = TDreiecksGroesse;

std::string sym(G q)
{
    return TDreiecksMethoden::groessenName(q);
}

int vergleiche(long double x, long double y)
{
    return planimetrieRegel::vergleiche(x, y);
}

long double bogen(long double grad)
{
    return TPlanimetrieMethoden::gradToBogen(grad);
}

// The first and the second side enclosing an angle.
struct Schenkel {
    G s1, s2;
};

// The default branch serves winkelA. The order matters to the callers: the bisector solver solves
// its equation for s2, the median solver for s1, and each gets the other side from the product.
Schenkel schenkel(G winkel)
{
    switch (winkel) {
    case G::winkelB: return {G::seiteA, G::seiteC};
    case G::winkelC: return {G::seiteA, G::seiteB};
    default: return {G::seiteB, G::seiteC};
    }
}

}  // namespace

// --- the inradius ---

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelInkreisradius(G i, G s, G w)
{
    // v is the angle at the other end of s, so w must be adjacent to s: for seiteA and winkelB it
    // is winkelC.
    const G v = dritterWinkel(w, gegenwinkel(s));
    naechsterSchritt();
    // tan(w/2) from the half angle's sine and cosine, which keep their
    // digits for a typed angle near 180°.
    const long double p = ziel[i] * halbCosinusVon(ziel, w) / halbSinusVon(ziel, w);
    zeile("p=" + sym(i) + "/tan(" + sym(w) + "/2)=" + zahl(p) +
          " (Anwendung des Tangens in einem rechtwinkligen Teildreieck)");
    // The touching point splits s into p and q. A q of 0 or less would put that point at or beyond
    // the end of s, so the inradius is too large for this side.
    const long double q = ziel[s] - p;
    zeile("q=" + sym(s) + "-p=" + zahl(q));
    if (vergleiche(q, 0) <= 0) {
        zeile(sym(s) + " muss größer als " + zahl(p) + " sein");
        return false;
    }
    // With q > 0 the arctangent stays below 90° and v below 180°. Inradius 1, side 3 and w = 90°
    // give p = 1, q = 2 and v = 2*arctan(1/2) = 53.13°, the triangle 3, 4, 5.
    const long double t = std::atan(ziel[i] / q);
    zeile(sym(v) + "/2=arctan(" + sym(i) + "/q)=" + zahl(bogenToGrad(t)) +
          "° (Anwendung des Tangens in einem rechtwinkligen Teildreieck)");
    zeile("Also " + sym(v) + "=" + zahl(bogenToGrad(2 * t)) + "°");
    ziel[v] = bogenToGrad(2 * t);
    // The sum has to be tested, since a positive q is not enough: inradius 1, side 2 and w = 90°
    // give p = q = 1 and v = 90°, two parallel sides.
    if (winkelsummeUnter180(ziel, v, w))
        return loeseSeiteWinkelWinkel(ziel, w, s, v, true);
    zeile("Die Daten führen auf eine Winkelsumme größer als 180°");
    return false;
}

// Side x joins the vertices of w1 and w2, so its two tangent sections depend on the given angles
// alone. Their sum reduces the task to a side with its two adjacent angles.
bool TDreiecksMethoden::loeseWinkelWinkelInkreisradius(G i, G w1, G w2)
{
    const G x = gegenseite(dritterWinkel(w1, w2));
    naechsterSchritt();
    const long double p = ziel[i] / std::tan(bogen(ziel[w1]) / 2);
    zeile("p=" + sym(i) + "/tan(" + sym(w1) + "/2)=" + zahl(p) +
          " (Anwendung des Tangens in einem rechtwinkligen Teildreieck)");
    const long double q = ziel[i] / std::tan(bogen(ziel[w2]) / 2);
    zeile("q=" + sym(i) + "/tan(" + sym(w2) + "/2)=" + zahl(q) +
          " (Anwendung des Tangens in dem benachbarten rechtwinkligen Teildreieck)");
    ziel[x] = p + q;
    zeile(sym(x) + "=p+q=" + zahl(p + q));
    return loeseSeiteWinkelWinkel(ziel, w1, x, w2, true);
}

// --- the area ---

bool TDreiecksMethoden::loeseSeiteSeiteFlaeche(G A, G s1, G s2)
{
    // The height must be in ziel before the hand-over, as only its name is passed on: area 6 and
    // side 3 give height 4.
    const G h1 = hoeheAuf(s1);
    laengeAusFlaeche(ziel, A, s1, h1);
    return loeseSeiteSeiteHoehe(s1, s2, h1);
}

bool TDreiecksMethoden::loeseSeiteWinkelFlaeche(G A, G s, G w)
{
    const G hs = hoeheAuf(s);
    laengeAusFlaeche(ziel, A, s, hs);
    // The same side and height lead to different constructions, depending on whether w lies
    // opposite s or at one of its ends.
    if (gegenseite(w) == s)
        return loeseSeiteGegenwinkelHoehe(hs, s, w);
    return loeseSeiteAnliegenderWinkelHoehe(s, hs, w);
}

// The height hx splits x into hx/tan(w1) and hx/tan(w2). With x = 2*A/hx this gives hx^2 =
// 2*A/(sum of the cotangents): two angles of 45° and area 4 give hx = 2 and x = 4.
bool TDreiecksMethoden::loeseWinkelWinkelFlaeche(G A, G w1, G w2)
{
    const G x = gegenseite(dritterWinkel(w1, w2));
    const G hx = hoeheAuf(x);
    naechsterSchritt();
    zeile("Es gilt: " + sym(x) + "=p+q=" + sym(hx) + "/tan(" + sym(w1) + ")+" + sym(hx) +
          "/tan(" + sym(w2) + ") - Anwendung des Tangens in zwei rechtwinkligen Dreiecken");
    zeile("Auch gilt: " + sym(x) + "=2*" + sym(A) + "/" + sym(hx) + " - (Flächeninhaltsformel)");
    zeile("Gleichsetzen und Auflösen nach " + sym(hx) + " liefert:");
    long double kotangenten = 1 / std::tan(bogen(ziel[w1])) + 1 / std::tan(bogen(ziel[w2]));
    // Beside a typed obtuse angle the two cotangents nearly cancel (180° -
    // 10^(-20)° has one of -10^22), and one of 90° - 10^(-20)° is lost in
    // its 80-bit value 90: their sum is sin(w1+w2)/(sin(w1)*sin(w2)), the
    // sine of the third angle from its exact value.
    const auto e1 = getippt(ziel, w1);
    const auto e2 = getippt(ziel, w2);
    // The exact route needs both angles typed; otherwise the sum of the cotangents from above
    // stands.
    if (e1 && e2) {
        const mpq_class rest = 180 - *e1 - *e2;
        if (rest > 0) {
            // sin(180° - x) = sin(x), so a third angle above 90° is replaced by its supplement
            // before rounding. Two typed angles of 10^(-20)° leave 2*10^(-20)° here, whereas 180°
            // - 2*10^(-20)° would round to 180.
            const mpq_class spitz = rest > 90 ? mpq_class(180 - rest) : rest;
            kotangenten = std::sin(bogen(gerundet(spitz))) /
                          (sinusVon(ziel, w1) * sinusVon(ziel, w2));
        }
    }
    ziel[hx] = std::sqrt(2 * ziel[A] / kotangenten);
    zeile(sym(hx) + "=sqrt(2*" + sym(A) + "/(1/tan(" + sym(w1) + ")+1/tan(" + sym(w2) + ")))=" +
          zahl(ziel[hx]));
    return loeseWinkelWinkelHoehe(hx, w1, w2);
}

// h has to stand on another side than s: on s itself it would already fix the area, and the third
// given would add nothing.
bool TDreiecksMethoden::loeseSeiteHoeheFlaeche(G A, G s, G h)
{
    const G hs = hoeheAuf(s);
    laengeAusFlaeche(ziel, A, s, hs);
    return loeseSeiteHoeheAndereHoehe(hs, s, h);
}

// The area and h give the side x under h; from there the position of w relative to x decides, as
// in loeseSeiteWinkelFlaeche.
bool TDreiecksMethoden::loeseWinkelHoeheFlaeche(G A, G w, G h)
{
    const G x = seiteUnter(h);
    laengeAusFlaeche(ziel, A, h, x);
    if (gegenseite(w) == x)
        return loeseSeiteGegenwinkelHoehe(h, x, w);
    return loeseSeiteAnliegenderWinkelHoehe(x, h, w);
}

// The area is used up on h1, which yields its side x; h2 then serves as the height on another
// side.
bool TDreiecksMethoden::loeseHoeheHoeheFlaeche(G A, G h1, G h2)
{
    const G x = seiteUnter(h1);
    laengeAusFlaeche(ziel, A, h1, x);
    return loeseSeiteHoeheAndereHoehe(h1, x, h2);
}

// --- an angle, a line from its vertex and the area ---

bool TDreiecksMethoden::loeseWinkelWinkelhalbierendeFlaeche(G flaeche, G winkel, G linie)
{
    const auto [s1, s2] = schenkel(winkel);
    // The second triangle is solved in ziel2 and reads the angle from there, so the givens are
    // copied before the first solution fills ziel.
    gegebeneNachZiel2Kopieren(flaeche, winkel, linie);
    naechsterSchritt();
    const long double alpha = bogen(ziel[winkel]);
    const long double P = 2 * ziel[flaeche] / std::sin(alpha);
    const std::string produkt = sym(s1) + "*" + sym(s2);
    zeile("Die Flächeninhaltsformel " + flaecheSinusText(winkel) + " wird nach " + produkt +
          " aufgelöst und die gegebenen Werte werden eingesetzt");
    zeile("Ergebnis: " + produkt + "=" + zahl(P) + " (*)");
    // Product P and sum S make the two sides the roots of t^2 - S*t + P = 0. For 90°, area 6 and a
    // bisector of about 2.4244, P = 12 and S = 7, hence the sides 4 and 3.
    const long double S = 2 * P * std::cos(alpha / 2) / ziel[linie];
    zeile("Die Formel " + sym(linie) + "=" + winkelhalbierendeCosinusText(winkel, s1, s2) +
          " wird nach " + sym(s1) + "+" + sym(s2) +
          " aufgelöst, die gegebenen Werte sowie der Wert für " + produkt + " eingesetzt");
    zeile("Ergebnis: " + sym(s1) + "+" + sym(s2) + "=" + zahl(S) + " (**)");
    // The step number is kept for the texts of the second solution, which refer back to this step
    // after further solvers have run.
    const int n = schritt;
    zeile("Die Gleichung (*) wird nach " + sym(s1) + " aufgelöst und der Term in (**) eingesetzt");
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    // The solver stores the larger root in ziel[s2] itself. It finds no solution when the bisector
    // is too long for the area: for 90° and P = 12, above sqrt(6).
    quadratischeGleichungLoesen(s2, "-2*q*cos(" + sym(winkel) + "/2)/" + sym(linie), -S, P,
                                "2*" + sym(flaeche) + "/sin(" + sym(winkel) + ")", w1, w2,
                                loesbar, zweiLoesungen);
    if (!loesbar)
        return false;
    ziel[s1] = P / w1;
    zeile("Der Wert für " + sym(s1) + " ergibt sich aus Gleichung (*): " + sym(s1) + "=" +
          zahl(ziel[s1]));
    const bool ergebnis = loeseSeiteWinkelSeite(ziel, s1, winkel, s2);
    // A double root means s1 = s2, which is its own mirror image, so there is no second triangle.
    if (!zweiLoesungen)
        return ergebnis;
    zweiteLoesungAnkuendigen(dreieckIntern::zweiteLoesungOhneLuecke, n, s2, w2);
    ziel2[s2] = w2;
    ziel2[s1] = P / w2;
    zeile("Die Lösung für " + sym(s1) + " ergibt sich durch Einsetzen in die Gleichung " +
          "(*) beim " + ganzeZahl(n) + ". Schritt");
    zeile(sym(s1) + "=" + zahl(ziel2[s1]));
    const bool zweites = loeseSeiteWinkelSeite(ziel2, s1, winkel, s2);
    // The second triangle is tried even if the first failed; if it alone holds, it takes the first
    // one's place in ziel.
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

bool TDreiecksMethoden::loeseWinkelSeitenhalbierendeFlaeche(G flaeche, G winkel, G linie)
{
    const auto [s1, s2] = schenkel(winkel);
    gegebeneNachZiel2Kopieren(flaeche, winkel, linie);
    naechsterSchritt();
    const long double alpha = bogen(ziel[winkel]);
    const long double P = 2 * ziel[flaeche] / std::sin(alpha);
    const std::string produkt = sym(s1) + "*" + sym(s2);
    zeile("Die Flächeninhaltsformel " + flaecheSinusText(winkel) + " wird nach " + produkt +
          " aufgelöst und die gegebenen Werte werden eingesetzt");
    zeile("Ergebnis: " + produkt + "=" + zahl(P) + " (*)");
    zeile("Die Formel " + sym(linie) + "=" + seitenhalbierendeCosinusText(s1, s2, winkel) +
          " wird quadriert, mit 4 multipliziert, " + "die gegebenen Werte sowie der Wert für " +
          produkt + " eingesetzt");
    // Four times the squared median is s1^2 + s2^2 + 2*P*cos(alpha). For 90°, area 6 and median
    // 2.5 that is 25 with P^2 = 144, so z = s1^2 is 16 or 9 and the sides are 4 and 3.
    const long double Gw = 4 * ziel[linie] * ziel[linie];
    const long double H = 2 * P * std::cos(alpha);
    // cos(90°) leaves a rounding residue of 2*P*cos(alpha): no term.
    std::string V;
    // Only the printed term is dropped; the equation below is still solved with H itself.
    if (!dreieckIntern::nullBei(H, 2 * P)) {
        if (H > 0)
            V = "+" + zahl(H);
        else
            V = "-" + zahl(-H);
    }
    zeile("Es folgt " + zahl(Gw) + "=" + sym(s1) + "^2+" + sym(s2) + "^2" + V);
    zeile(sym(s2) + " wird ersetzt durch " + zahl(P) + "/" + sym(s1) + " - siehe (*)");
    zeile("Die Gleichung wird mit " + sym(s1) + "^2 multipliziert");
    zeile("Es folgt " + zahl(Gw) + "*" + sym(s1) + "^2=" + sym(s1) + "^4+" + zahl(P * P) + V +
          "*" + sym(s1) + "^2");
    const int n = schritt;
    long double w1 = 0, w2 = 0;
    bool loesbar = false, zweiLoesungen = false;
    // Here the solver fills ziel[s1], with the root of the larger z. It fails when the median is
    // too short for the area: for 90° and P = 12, below sqrt(6).
    biquadratischeGleichungLoesen(s1, "", H - Gw, P * P, "", w1, w2, loesbar, zweiLoesungen);
    if (!loesbar)
        return false;
    ziel[s2] = P / w1;
    zeile("Der Wert für " + sym(s2) + " ergibt sich aus Gleichung (*): " + sym(s2) + "=" +
          zahl(ziel[s2]));
    const bool ergebnis = loeseSeiteWinkelSeite(ziel, s1, winkel, s2);
    if (!zweiLoesungen)
        return ergebnis;
    zweiteLoesungAnkuendigen(dreieckIntern::zweiteLoesungOhneLuecke, n, s1, w2);
    ziel2[s1] = w2;
    // The product of the two z is P^2, so P/w2 equals w1 up to rounding: the second triangle has
    // the two sides exchanged.
    ziel2[s2] = P / w2;
    zeile("Die Lösung für " + sym(s2) + " ergibt sich durch Einsetzen in die Gleichung " +
          "(*) beim " + ganzeZahl(n) + ". Schritt");
    zeile(sym(s2) + "=" + zahl(ziel2[s2]));
    const bool zweites = loeseSeiteWinkelSeite(ziel2, s1, winkel, s2);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}
