// The right regular pyramid: every accepted pair of given quantities is
// reduced to the base side a and one more quantity (h, s, k, alpha, M, O
// or V); from a and h the completion derives every quantity still 0.

#include "stereometry/pyramidenUnit.h"

#include <cmath>
#include <map>
#include <utility>

#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"

// Solves a pyramid with an n-sided base from two entered quantities, writes the calculation out as
// text along the way, and draws the result. Reading the input stores the two quantities and n;
// loesen then picks the method for that pair, and the methods pass control to one another, each
// storing a further quantity until side and height are known. A stored 0 means "not known yet", so
// entered and already derived values are kept by the completion. The circumradius and two flags
// carry knowledge between the steps: whether the slant height was computed, and whether the base
// area formula still has to be written. Input has to be read before solving, and the drawing
// relies on the solved side and height.
TPyramidenMethoden* pyramidenMethoden = nullptr;
TPyramidenStumpfMethoden* pyramidenStumpfMethoden = nullptr;

namespace {

using P = TPyramidenGroesse;

constexpr long double pi = stereometriePi;

// The order of the rows matters: the indices that groessenLesen reports for these rows are cast
// directly to TPyramidenGroesse, and the pairs in loesen are written in the same order. A new or
// moved row therefore needs the enumeration and the pair table to be changed with it.
constexpr const char* pyramidenZeilen[] = {"Grundseite a", "Körperhöhe h", "Seitenkante s", "Seitenhöhe k",
                                           "Umfang U",     "Neigungswinkel alpha°", "Grundfläche G", "Mantel M",
                                           "Oberfläche O", "Volumen V"};

const std::string keineLoesung = "Es existiert keine Lösung - siehe Lösungsweg";
const std::string siehUntenG = "Zur Berechnungsformel von G - siehe unten";
const std::string siehUntenFormel = "Zur Formel für die Grundfläche - siehe unten";
const std::string sGroesserR = "s muss größer als r sein (Hypotenuse im rechtwinkligen Dreieck aus s, r und h)";
const std::string rAusSinus = "Da r=a/(2*sin(gamma/2))=a/(2*sin(pi/n)) - Sinusdefinition im rechtwinkligen "
                              "Dreieck aus r, a/2 und d - folgt als Bedingung:";

// One text by n: for n = 3, n = 4 and any other n.
const std::string& nachN(int n, const std::string& drei, const std::string& vier, const std::string& sonst)
{
    // The result refers to one of the arguments. Callers pass literals, whose temporary strings
    // live only until the end of the full expression, so the result has to be used inside the same
    // call expression and not be kept as a reference.
    return n == 3 ? drei : n == 4 ? vier : sonst;
}

}  // namespace

// Returns an empty text on success and the message for the user otherwise. The side count n is
// stored only after the last check, so a refused input leaves the previous n in place although
// eins, zwei and the quantities may already have changed.
std::string TPyramidenMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe,
                                                                    int anzahlSeiten)
{
    // loeseSeiteUndWinkel takes a radius other than 0 as already computed. A value left from the
    // previous pyramid would give a wrong height there, so it is cleared with every new input.
    radius = 0;
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 2, pyramidenZeilen, ziel, gegeben);
    if (!fehler.empty())
        return fehler;
    // loesen compares the pair only in one order, with the quantity of the earlier row in eins,
    // for example (h, s) and not (s, h).
    eins = static_cast<P>(gegeben[0]);
    zwei = static_cast<P>(gegeben[1]);
    // A typed alpha by its exact value: 90° - 10^(-20)° is 90 in 80 bits.
    const long double alpha = wert(P::pyneigungswinkel);
    // An alpha of 0 means that the angle was not entered, and the check is skipped. If an exact
    // value is available it decides alone, otherwise the comparison in long double does. At 90°
    // the edge would be vertical and the tangent used later would have no value.
    const auto alphaExakt = neigungExakt();
    if (alpha != 0 && (alphaExakt ? *alphaExakt >= 90 : !groesser(90, alpha)))
        return "Der Neigungswinkel muss zwischen 0° und 90° liegen";
    n = anzahlSeiten;
    return "";
}

// Introduces the names r, d, D, M and gamma on which the formulas of all later steps rely, so it
// has to be written before them. For n = 6 the angle shown is 360°/6 = 60°.
void TPyramidenMethoden::pyramidenEinleitung(int anzahl)
{
    zeile("Für einige Berechnungen wird die Grundfläche in n kongruente gleichschenklige Dreiecke zerlegt.");
    zeile("Die Spitze der Dreiecke ist der Umkreismittelpunkt M der Grundfläche = Fußpunkt der Höhe");
    zeile("Ein Schenkel des Dreiecks wird mit r=MA bezeichnet und ist der Radius des Umkreises. Die Höhe auf die "
          "Dreiecksbasis wird mit d=MD bezeichnet, wobei D der Mittelpunkt der Basis AB ist. Der Winkel an der "
          "Dreiecksspitze M ist gamma=2*pi/n=360°/n=" +
          zahl(360.0L / anzahl) + "°");
}

// Completes the pyramid from a and h, which must both be set. Each block runs only if its quantity
// is still 0, and the order is binding: k needs s, M needs k, O needs M. For n = 4, a = 6, h = 4:
// r = 4.243, s = sqrt(16+18) = 5.831, k = sqrt(34-9) = 5, U = 24, alpha = 43.31°, G = 36, M = 60,
// O = 96, V = 48. It returns true in every case, so conditions on the input have to be tested
// before the call.
bool TPyramidenMethoden::groessenAusSeiteUndHoehe()
{
    const long double a = wert(P::pySeite);
    const long double h = wert(P::pyHoehe);
    bool fehler = false;
    // With s already known the radius is not needed, because k, alpha and the areas follow from a,
    // h and s alone.
    if (wert(P::pySeitenKante) == 0) {
        const long double r = sinusHypotenuse("r", "gamma/2", "a/2", 180.0L / n, a / 2);
        radius = r;
        wert(P::pySeitenKante) = pythagorasHypotenuse("s", "h", "r", h, r);
    }
    const long double s = wert(P::pySeitenKante);
    // The slant height is a leg of the right triangle with hypotenuse s and other leg a/2. Besides
    // the rounded numbers the helper gets the typed s and the square (a/2)^2 = a^2*1/4 as exact
    // fractions, since the difference of two nearly equal squares loses digits in floating point.
    if (wert(P::pyseitenHoehe) == 0)
        wert(P::pyseitenHoehe) =
            pythagorasKathete("k", "s", "a/2", s, a / 2, fehler, getippt(P::pySeitenKante, s),
                              quadratMal(getippt(P::pySeite, a), mpq_class(1, 4)));
    const long double k = wert(P::pyseitenHoehe);
    if (wert(P::pyUmfang) == 0) {
        wert(P::pyUmfang) = n * a;
        naechsterSchritt();
        zeile("Für den Umfang U gilt U=n*a=" + zahl(wert(P::pyUmfang)));
    }
    if (wert(P::pyneigungswinkel) == 0)
        wert(P::pyneigungswinkel) = sinusWinkel("alpha", "s", "h", s, h, fehler);
    if (wert(P::pyGrundflaeche) == 0) {
        naechsterSchritt();
        wert(P::pyGrundflaeche) = FlaechenInhaltNEck(n, a, "G");
    }
    if (wert(P::pyMantel) == 0) {
        naechsterSchritt();
        zeile("Für den Mantel M gilt M=n*F, wobei F der Flächeninhalt eines Seitendreiecks ist (F=a*k/2)");
        // n triangles with base a and height k: for n = 4, a = 6, k = 5 this is 4*6*5/2 = 60.
        wert(P::pyMantel) = n * a * k / 2;
        zeile("Es folgt M=n*a*k/2=" + zahl(wert(P::pyMantel)));
    }
    if (wert(P::pyOberflaeche) == 0) {
        naechsterSchritt();
        zeile("Für die Oberfläche O gilt O=M+G");
        // The base area is worked out again from a, so that its value is at hand for the sum even
        // if G was known before and its own block was skipped. The lateral area comes from the
        // stored M, which the block above has filled by now.
        const long double g = FlaechenInhaltNEck(n, a, "G");
        wert(P::pyOberflaeche) = g + wert(P::pyMantel);
        zeile("Also O=" + zahl(wert(P::pyMantel)) + "+" + zahl(g) + "=" + zahl(wert(P::pyOberflaeche)));
    }
    if (wert(P::pyVolumen) == 0) {
        naechsterSchritt();
        zeile("Für das Volumen V gilt V=1/3*G*h");
        const long double g = FlaechenInhaltNEck(n, a, "G");
        // For G = 36 and h = 4 this gives 36/3*4 = 48.
        wert(P::pyVolumen) = g / 3 * h;
        zeile("Also V=1/3*" + zahl(g) + "*" + zahl(h) + "=" + zahl(wert(P::pyVolumen)));
    }
    return true;
}

// (a, s)
bool TPyramidenMethoden::loeseSeiteUndKante()
{
    // Requires s > r, because h^2 = s^2 - r^2 must be positive. Many other pairs end here once
    // they have found a, and rely on this test to reject a side that is too long for the edge. For
    // n = 4 and a = 6 the radius is 4.243: s = 5 gives h = sqrt(25-18) = 2.646, while s = 4 is
    // refused.
    const long double a = wert(P::pySeite);
    const long double s = wert(P::pySeitenKante);
    const long double r0 = a / (2 * std::sin(pi / n));
    // The base's circumradius squared, a^2/(4*sin(pi/n)^2), is a rational
    // multiple of a^2 for the triangle, the square and the hexagon: there
    // typed a and s are decided and the height computed exactly.
    const auto ea = getippt(P::pySeite, a);
    // The factors are 1/(4*sin(pi/n)^2): sin(60°)^2 = 3/4 gives 1/3, sin(45°)^2 = 1/2 gives 1/2,
    // and sin(30°)^2 = 1/4 gives 1. For other n the value stays empty, and the rounded comparison
    // is used.
    const std::optional<mpq_class> r2 = n == 3   ? quadratMal(ea, mpq_class(1, 3))
                                        : n == 4 ? quadratMal(ea, mpq_class(1, 2))
                                        : n == 6 ? quadratMal(ea, mpq_class(1))
                                                 : std::nullopt;
    const auto es = getippt(P::pySeitenKante, s);
    // The conditional covers the whole test: with both exact values present the squares are
    // compared without rounding, otherwise s is compared with the rounded r0. It is the squares
    // that are compared because r itself is irrational for n = 3 and n = 4 when a is rational.
    if (r2 && es ? *es * *es > *r2 : groesser(s, r0)) {
        radius = sinusHypotenuse("r", "gamma/2", "a/2", 180.0L / n, a / 2);
        bool fehler = false;
        // The error flag is not evaluated here, since the condition above has already established
        // s > r. The exact s and r^2 are passed on so that the height is formed from the same
        // values that decided the test.
        wert(P::pyHoehe) = pythagorasKathete("h", "s", "r", s, radius, fehler, es, r2);
        return groessenAusSeiteUndHoehe();
    }
    // The reasons are written before the refusal because its message refers the reader to them.
    zeile(sGroesserR);
    zeile(rAusSinus);
    zeile("s>a/(2*sin(pi/n)) bzw. s>" + zahl(r0));
    return abbruchMitLoesungsweg("s muss größer als " + zahl(r0) + " sein - siehe Lösungsweg");
}

// (a, k)
bool TPyramidenMethoden::loeseSeiteUndSeitenHoehe()
{
    // Requires k > d, where d is the distance from the base centre to a side; at k = d the pyramid
    // would be flat. For n = 4, a = 6, k = 5: d = 3, and s = sqrt(25+9) = 5.831, after which the
    // pair (a, s) is solved. A k already stored is not overwritten by the completion.
    const long double a = wert(P::pySeite);
    const long double k = wert(P::pyseitenHoehe);
    const long double d0 = a / (2 * std::tan(pi / n));
    if (groesser(k, d0)) {
        wert(P::pySeitenKante) = pythagorasHypotenuse("s", "k", "a/2", k, a / 2);
        return loeseSeiteUndKante();
    }
    // Both refusals need this condition, but one of them first writes that k was computed. Keeping
    // the text in a function lets it come after that sentence.
    const auto bedingung = [&] {
        zeile("Es gilt k^2=h^2+d^2. Damit eine Lösung existiert, muss k^2>d^2 bzw. k>d gelten");
        zeile("Da d=a/(2*tan(pi/n)) folgt als Bedingung k>a/(2*tan(pi/n))=" + zahl(d0));
    };
    // An entered k can be named directly as the cause. A computed one was never typed by the user,
    // so the limit is translated back to M or O further down.
    if (!seitenHoeheErrechnet) {
        bedingung();
        return abbruchMitLoesungsweg("k muss größer als " + zahl(d0) + " sein - siehe Lösungsweg");
    }
    zeile("Der errechnete Wert für k führt zu keiner Lösung - siehe nachfolgende Begründung");
    bedingung();
    // Where the flag is set, the second quantity is M or O, so two cases are enough. For n = 4, a
    // = 6 and d = 3 the limits are M > 4*6*3/2 = 36 and O > 36+36 = 72: the lateral area has to
    // exceed the base area, and the surface has to exceed twice the base area.
    if (zwei == P::pyMantel)
        zeile("Da M=n*a*k/2, muss M größer als " + zahl(n * a * d0 / 2) + " sein");
    else
        zeile("Da O=M+G=n*a*k/2+n*a*d/2=n*a*k/2+n*a*d/2=n*a*k/2+n*a*a/(4*tan(pi/n)), muss O größer als " +
              zahl(n * a * a / (4 * std::tan(pi / n)) + n * a * d0 / 2) + " sein");
    return abbruchMitLoesungsweg(keineLoesung);
}

// (a, alpha)
bool TPyramidenMethoden::loeseSeiteUndWinkel()
{
    // The pair (k, alpha) arrives with the radius already computed and explained. Testing for 0
    // keeps that value and avoids writing the same step twice.
    if (radius == 0)
        radius = sinusHypotenuse("r", "gamma/2", "a/2", 180.0L / n, wert(P::pySeite) / 2);
    // From tan(alpha) = h/r follows h = r*tan(alpha). For n = 4, a = 6 and alpha = 45° the height
    // equals the radius, 4.243.
    wert(P::pyHoehe) = tanGegenKathete("h", "alpha", "r", wert(P::pyneigungswinkel), radius, neigungExakt());
    return groessenAusSeiteUndHoehe();
}

// (a, M)
bool TPyramidenMethoden::loeseSeiteUndMantel()
{
    naechsterSchritt();
    zeile("Es gilt M=n*F und F=a*k/2, wobei F der Flächeninhalt eines Seitendreiecks ist");
    // M = n*a*k/2 solved for k: with M = 60, n = 4, a = 6 this gives 120/24 = 5. The flag set
    // below makes a refusal speak of M or O instead of k.
    wert(P::pyseitenHoehe) = 2 * wert(P::pyMantel) / (n * wert(P::pySeite));
    zeile("unter Verwendung dieser beiden Gleichungen ergibt sich k=2*M/(n*a)=" + zahl(wert(P::pyseitenHoehe)));
    seitenHoeheErrechnet = true;
    return loeseSeiteUndSeitenHoehe();
}

// (a, O)
bool TPyramidenMethoden::loeseSeiteUndOberflaeche()
{
    const long double a = wert(P::pySeite);
    const long double O = wert(P::pyOberflaeche);
    naechsterSchritt();
    zeile("Für die Oberfläche gilt O=M+G=n*F+G=n*a*k/2+G (F:Fläche eines Seitendreiecks)");
    zeile(siehUntenG);
    // These are the same base area in three forms, matching the formulas written out for each n.
    // For the square a*a avoids the rounded tangent.
    const long double g0 = n == 3 ? std::sqrt(3.0L) * a * a / 4 : n == 4 ? a * a : n * a * a / (4 * std::tan(pi / n));
    // This is only a first condition. An O between G and 2*G passes it and is rejected later
    // through k: for n = 4, a = 6, O = 60 the result is k = 24/12 = 2, below d = 3.
    if (!groesser(O, g0)) {
        // The text above has promised the formula for G, but the flag that makes loesen write it
        // is set only after this test. On refusal it is therefore written here.
        flaecheNEck(n);
        return abbruchMitLoesungsweg("Die Oberfläche muss größer als die Grundfläche=" + zahl(g0) +
                                     " sein - siehe Lösungsweg");
    }
    flaechenErklaerung = true;
    long double k = 0;
    if (n == 3) {
        zeile("Es folgt O=3*a*k/2+a^2/4*sqrt(3)");
        k = (O - g0) * 2 / (3 * a);
        zeile("Löst man die Gleichung nach k auf, so erhält man k=(O-a^2/4*sqrt(3))*2/(3*a)=" + zahl(k));
    } else if (n == 4) {
        zeile("Es folgt O=2*a*k+a^2");
        // For O = 96 and a = 6 this gives (96-36)/12 = 5.
        k = (O - g0) / (2 * a);
        zeile("Löst man die Gleichung nach k auf, so erhält man k=(O-a^2)/(2*a)=" + zahl(k));
    } else {
        zeile("Es folgt O=n*a*k/2+(n*a^2)/(4*tan(pi/n))");
        k = (O - g0) * 2 / (a * n);
        zeile("Löst man die Gleichung nach k auf, so erhält man k=2*(O-(n*a^2)/(4*tan(pi/n)))/(n*a)=" + zahl(k));
    }
    // A given k keeps its entered value.
    if (wert(P::pyseitenHoehe) == 0)
        wert(P::pyseitenHoehe) = k;
    seitenHoeheErrechnet = true;
    return loeseSeiteUndSeitenHoehe();
}

// (a, V)
bool TPyramidenMethoden::loeseSeiteUndVolumen()
{
    // The height follows directly from V = G*h/3 and is positive for positive a and V, so no
    // solvability test is needed before the completion.
    const long double a = wert(P::pySeite);
    const long double V = wert(P::pyVolumen);
    // A reference to the stored height, so the assignments in the branches below already record
    // the result for the completion.
    long double& h = wert(P::pyHoehe);
    naechsterSchritt();
    zeile("Für das Volumen V gilt V=1/3*G*h");
    // G is known here if it was entered together with V. Using it directly saves the detour over
    // the rounded side, as in h = 3*48/36 = 4. Otherwise G is expressed through a, and its formula
    // is announced for the end of the text.
    if (wert(P::pyGrundflaeche) != 0) {
        h = 3 * V / wert(P::pyGrundflaeche);
        zeile("Also folgt h=3*V/G=" + zahl(h));
    } else {
        zeile(siehUntenG);
        flaechenErklaerung = true;
        if (n == 3) {
            zeile("Es folgt V=a^2/12*sqrt(3)*h");
            h = 12 * V / (std::sqrt(3.0L) * a * a);
            zeile("Also h=(12*V)/(a^2*sqrt(3))=" + zahl(h));
        } else if (n == 4) {
            h = 3 * V / (a * a);
            zeile("Es folgt V=1/3*a^2*h, also h=3*V/a^2=" + zahl(h));
        } else {
            zeile("Es folgt V=(n*a^2)/(12*tan(pi/n))*h");
            h = std::tan(pi / n) * 12 * V / (n * a * a);
            zeile("Also h=(12*V*tan(pi/n))/(n*a^2)=" + zahl(h));
        }
    }
    return groessenAusSeiteUndHoehe();
}

// (h, s)
bool TPyramidenMethoden::loeseHoeheUndKante()
{
    // From s and h comes r, from r the side. This also serves the pairs (h, alpha) and (s, alpha),
    // which first supply the missing one of the two. For n = 4, s = 5, h = 3: r = 4 and a =
    // 2*4*sin(45°) = 5.657. An h that is not smaller than s leaves no triangle and is refused.
    bool fehler = false;
    radius = pythagorasKathete("r", "s", "h", wert(P::pySeitenKante), wert(P::pyHoehe), fehler);
    if (fehler)
        return abbruch("Die Körperhöhe h muss kleiner als die Seitenkante s sein");
    wert(P::pySeite) = 2 * sinusKathete("a/2", "gamma/2", "r", 180.0L / n, radius);
    return groessenAusSeiteUndHoehe();
}

// l1 and l2 are candidates for a^2, the larger first, and entfaellt is the text to which the side
// is appended if only l1 remains. The chosen side still goes through loeseSeiteUndKante, which
// tests it against s even when no selection took place.
bool TPyramidenMethoden::seiteAusZweiQuadraten(long double l1, long double l2, const std::string& entfaellt)
{
    if (l2 > 0) {
        if (!loesungAuswaehlen(std::sqrt(l1), std::sqrt(l2)))
            return false;
    } else {
        wert(P::pySeite) = std::sqrt(l1);
        zeile(entfaellt + zahl(wert(P::pySeite)));
    }
    return loeseSeiteUndKante();
}

// Unlike in the caller, l1 and l2 are side lengths here, not squares. The condition is that the
// circumradius a/(2*sin(pi/n)) stays below s. l1 is tested first and has priority; l2 is looked at
// only if l1 fails. With n = 4, s = 5.831 and the candidates 10 and 6, the radii are 7.071 and
// 4.243, so 6 is taken.
bool TPyramidenMethoden::loesungAuswaehlen(long double l1, long double l2)
{
    const long double s = wert(P::pySeitenKante);
    const long double sn = 2 * std::sin(pi / n);
    zeile("Somit kommen für a zwei Lösungen in Betracht, nämlich l1=" + zahl(l1) + " bzw. l2=" + zahl(l2));
    zeile("Überprüfung der Lösungen:");
    zeile(sGroesserR);
    zeile(rAusSinus);
    zeile("s>a/(2*sin(pi/n))");
    if (groesser(s, l1 / sn)) {
        wert(P::pySeite) = l1;
        zeile("l1 erfüllt die Bedingung, also gilt a=" + zahl(l1));
        return true;
    }
    zeile("l1 erfüllt die Bedingung nicht");
    if (groesser(s, l2 / sn)) {
        wert(P::pySeite) = l2;
        zeile("Da l2 die Bedingung erfüllt, gilt a=" + zahl(l2));
        return true;
    }
    zeile("Da auch l2 die Bedingung nicht erfüllt, gibt es keine Lösung");
    return abbruchMitLoesungsweg(keineLoesung);
}

// Writes the equation numbered (1) to which the texts of (s, O) and (k, O) refer afterwards, so it
// has to come first in their step. It also requests the base area formula that it announces.
void TPyramidenMethoden::oberflaecheAusSeitenHoeheText()
{
    zeile("Es gilt O=n*F+G=n*a*k/2+G (F:Seitendreieck)");
    zeile(nachN(n, "Da die Grundfläche ein gleichseitiges Dreieck ist, folgt O=n*a*k/2+a^2/4*sqrt(3) (1)",
                "Da die Grundfläche ein Quadrat ist, folgt O=n*a*k/2+a^2 (1)",
                "Es folgt O=n*a*k/2+n*a^2/(4*tan(pi/n)) (1)"));
    zeile(siehUntenFormel);
    flaechenErklaerung = true;
}

// Writes only the sentence on G. Callers that go on to announce the formula for the end of the
// text set flaechenErklaerung themselves.
void TPyramidenMethoden::grundflaecheText()
{
    zeile(nachN(n, "Da die Grundfläche ein gleichseitiges Dreieck ist, folgt G=a^2/4*sqrt(3)",
                "Da die Grundfläche ein Quadrat ist, folgt G=a^2", "Es folgt G=n*a^2/(4*tan(pi/n))"));
}

// Derives k as a multiple of a for a given alpha, as text only. winkelUndFlaeche computes the
// matching factor separately, so a change to one needs the same change to the other. The short
// forms follow from tan(60°)^2 = 3 and cos(60°)^2 = 1/4, giving 4*tan(alpha)^2+1, and from
// tan(45°) = 1 and cos(45°)^2 = 1/2, giving 2*tan(alpha)^2+1.
void TPyramidenMethoden::seitenHoeheTextWinkel()
{
    zeile("Ziel ist es, k in Abhängigkeit von a und alpha darzustellen");
    zeile("Es gilt k^2=h^2+d^2 (1) - Satz des Pythagoras im Dreieck aus k,h und d");
    zeile("h^2 kann ersetzt werden durch h^2=(r*tan(alpha))^2 - (2) Tangensdefinition im Dreieck aus s,h und r:");
    zeile("r kann ersetzt werden durch r=d/cos(pi/n) - (3) Cosinusdefinition im Dreieck aus r,d und a/2:");
    zeile("Setzt man (3) in (2) und dann (2) in (1) ein, so erhält man:");
    zeile("k^2=d^2*(tan(alpha)/cos(pi/n))^2+d^2");
    zeile("bzw. k^2=d^2*((tan(alpha)/cos(pi/n))^2+1)");
    zeile("Schließlich kann d^2 ersetzt werden durch d^2=(a/(2*tan(pi/n)))^2 - Tangensdefinition im Dreieck aus r, "
          "d und a/2:");
    zeile("Also: k^2=(a/(2*tan(pi/n)))^2*((tan(alpha)/cos(pi/n))^2+1)");
    zeile("bzw. k=a/(2*tan(pi/n))*sqrt((tan(alpha)/cos(pi/n))^2+1)");
    if (n == 3) {
        zeile("Da n=3, vereinfacht sich der Term zu");
        zeile("k=a/(2*sqrt(3))*sqrt(4*tan(alpha)^2+1)");
    } else if (n == 4) {
        zeile("Da n=4, vereinfacht sich der Term zu");
        zeile("k=a/2*sqrt(2*tan(alpha)^2+1)");
    }
}

// (h, M)
bool TPyramidenMethoden::hoeheUndMantel()
{
    // Eliminating k and d leaves a quadratic equation in a^2. Its constant term q is negative, so
    // exactly one root is positive and no cases have to be distinguished. For n = 4, h = 4, M =
    // 60: p = 64, q = -3600, a^2 = -32+sqrt(1024+3600) = 36, hence a = 6.
    const long double h = wert(P::pyHoehe);
    const long double M = wert(P::pyMantel);
    const long double t = std::tan(pi / n);
    naechsterSchritt();
    zeile("Es gilt M=n*F=n*a*k/2 (1) mit F=Fläche eines Seitendreiecks");
    zeile(n == 4 ? "Auch gilt: d=a/2 (gleichschenklig-rechtwinkliges Dreieck aus r, d und a/2)"
                 : "Auch gilt tan(pi/n)=a/(2*d) (2) (Tangensdefinition im Dreieck aus r,d und a/2)");
    zeile("Weiterhin gilt h^2+d^2=k^2 (3) (Satz des Pythagoras im Dreieck aus h,d und k)");
    zeile("Löst man die Gleichung (1) nach k auf, die Gleichung (2) nach d und setzt diese Terme in die Gleichung "
          "(3) ein, so erhält man:");
    zeile(n == 4 ? "h^2+a^2/4=(M/(2*a))^2" : "h^2+a^2/(2*tan(pi/n))^2=(2*M/(n*a))^2");
    zeile("Nach Umformung erhält man eine biquadratische Gleichung mit der Variablen a:");
    // p and q serve the text only; the side is computed below from the general expressions. The
    // three variants have to agree with the formula shown for each n, for example 12*h^2 =
    // (2*tan(60°)*h)^2.
    long double p = 0;
    long double q = 0;
    if (n == 3) {
        zeile("a^4+12*h^2*a^2-16/3*M^2=0 - (da tan(pi/3)=sqrt(3))");
        p = 12 * h * h;
        q = -16.0L / 3 * M * M;
    } else if (n == 4) {
        zeile("a^4+4*h^2*a^2-M^2=0");
        p = 4 * h * h;
        q = -M * M;
    } else {
        zeile("a^4+(2*tan(pi/n)*h)^2*a^2-(4/n*M*tan(pi/n))^2=0");
        p = (2 * t * h) * (2 * t * h);
        q = -(4.0L / n * M * t) * (4.0L / n * M * t);
    }
    zeile("Also: a^4+p*a^2+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    const long double th = t * h;
    const long double m = 4.0L / n * M * t;
    // This is -p/2+sqrt(p^2/4-q) with p/2 = 2*th^2 and -q = m^2, in one form for all n.
    wert(P::pySeite) = std::sqrt(-2 * th * th + std::sqrt(m * m + 4 * th * th * th * th));
    zeile("Daraus folgt a^2=-p/2+sqrt(p^2/4-q) bzw. a=sqrt(-p/2+sqrt(p^2/4-q))=" + zahl(wert(P::pySeite)));
    return groessenAusSeiteUndHoehe();
}

// (h, O)
bool TPyramidenMethoden::hoeheUndOberflaeche()
{
    // Squaring k = 2*O/(n*a)-d produces d^2 on both sides. It cancels, so the equation is linear
    // in a^2 and has one positive solution for positive h and O.
    const long double h = wert(P::pyHoehe);
    const long double O = wert(P::pyOberflaeche);
    const long double t = std::tan(pi / n);
    naechsterSchritt();
    zeile(nachN(n, "Es gilt O=M+G=3*F+G=3*a*k/2+a^2/4*sqrt(3) (1) mit F=Fläche eines Seitendreiecks",
                "Es gilt O=M+G=4*F+G=4*a*k/2+a^2 (1) mit F=Fläche eines Seitendreiecks",
                "Es gilt O=M+G=n*F+G=n*a*k/2+n*a^2/(4*tan(pi/n)) (1) mit F=Fläche eines Seitendreiecks"));
    zeile(siehUntenFormel);
    flaechenErklaerung = true;
    zeile(n == 4 ? "Auch gilt: d=a/2 (gleichschenklig-rechtwinkliges Dreieck aus r, d und a/2)"
                 : "Auch gilt tan(pi/n)=a/(2*d) (2) (Tangensdefinition im Dreieck aus r,d und a/2)");
    zeile("Weiterhin gilt h^2+d^2=k^2 (3) (Satz des Pythagoras im Dreieck aus h,d und k)");
    zeile("Löst man die Gleichung (1) nach k auf, die Gleichung (2) nach d und setzt diese Terme in die Gleichung "
          "(3) ein, so erhält man:");
    zeile(nachN(n, "h^2+a^2/12=(2*O/(3*a)-a/(2*sqrt(3)))^2 - (da tan(pi/3)=sqrt(3))", "h^2+a^2/4=(O/(2*a)-a/2)^2",
                "h^2+(a/(2*tan(pi/n)))^2=(2*O/(n*a)-a/(2*tan(pi/n)))^2"));
    zeile(nachN(n, "Nach Auflösung der Klammer und Umformung folgt: (h^2+2*O/(3*sqrt(3)))*a^2=(2*O/3)^2",
                "Nach Auflösung der Klammer und Umformung folgt: (h^2+O/2)*a^2=(O/2)^2",
                "Nach Auflösung der Klammer und Umformung folgt: (h^2+2*O/(n*tan(pi/n)))*a^2=(2*O/n)^2"));
    // c is the factor before a^2 and e the right-hand side. For n = 4, h = 4, O = 96: c = 48+16 =
    // 64, e = 48^2 = 2304, a^2 = 36 and a = 6.
    const long double c = 2 * O / (n * t) + h * h;
    const long double e = (2 * O / n) * (2 * O / n);
    zeile("bzw. " + zahl(c) + "*a^2=" + zahl(e));
    wert(P::pySeite) = std::sqrt(e / c);
    zeile("Division durch den Faktor vor a^2 und Wurzelziehen liefert die Lösung a=" + zahl(wert(P::pySeite)));
    return groessenAusSeiteUndHoehe();
}

// (h, V)
bool TPyramidenMethoden::hoeheUndVolumen()
{
    const long double h = wert(P::pyHoehe);
    const long double V = wert(P::pyVolumen);
    naechsterSchritt();
    flaechenErklaerung = true;
    zeile(nachN(n, "Es gilt V=1/3*G*h=1/3*a^2/4*sqrt(3)*h", "Es gilt V=1/3*G*h=1/3*a^2*h",
                "Es gilt V=1/3*G*h=1/3*n*a^2/(4*tan(pi/n))*h"));
    zeile(siehUntenFormel);
    zeile("Löst man die Gleichung nach a auf, so erhält man:");
    zeile(nachN(n, "a=sqrt(12*V/(h*sqrt(3)))", "a=sqrt(3*V/h)", "a=sqrt(12*V*tan(pi/n)/(n*h))"));
    // One expression covers all three texts: tan(45°) = 1 turns it into sqrt(3*V/h), and tan(60°)
    // = sqrt(3) into sqrt(12*V/(h*sqrt(3))). For n = 4, V = 48, h = 4 the result is sqrt(36) = 6.
    wert(P::pySeite) = std::sqrt(12 * V * std::tan(pi / n) / (n * h));
    zeile("Ergebnis: a=" + zahl(wert(P::pySeite)));
    return groessenAusSeiteUndHoehe();
}

// (s, k)
bool TPyramidenMethoden::kanteUndSeitenHoehe()
{
    // s has to lie between two limits: above k, the other leg being a/2, and below k/cos(pi/n),
    // where the height would shrink to 0. For n = 4 and k = 5 this means 5 < s < 7.071. The upper
    // limit is tested first, the lower one by the Pythagoras step.
    const long double s = wert(P::pySeitenKante);
    const long double k = wert(P::pyseitenHoehe);
    const long double s0 = k / std::cos(pi / n);
    if (groesser(s0, s)) {
        bool fehler = false;
        const long double halb = pythagorasKathete("a/2", "s", "k", s, k, fehler);
        if (fehler)
            return abbruch("Die Seitenkante s muss länger als die Seitenhöhe k sein");
        wert(P::pySeite) = 2 * halb;
        return loeseSeiteUndKante();
    }
    zeile(sGroesserR);
    zeile(rAusSinus);
    zeile("s>a/(2*sin(pi/n)) bzw. s^2>a^2/(4*sin(pi/n)^2) (1)");
    zeile("Im rechtwinkligen Dreieck aus a/2, k und s gilt: (a/2)^2=s^2-k^2 bzw. a^2=4*(s^2-k^2)");
    zeile("Setzt man den Wert für a^2 in die Ungleichung (1) ein, so folgt s^2>(s^2-k^2)/(4*sin(pi/n)^2)");
    zeile("Umformung ergibt: s^2*(1-sin(pi/n)^2)<k^2 bzw. s^2*cos(pi/n)^2<k^2");
    zeile("Daraus folgt s<k/cos(pi/n)=" + zahl(s0));
    return abbruchMitLoesungsweg("s muss kleiner als " + zahl(s0) + " sein - siehe Lösungsweg");
}

// (s, M)
bool TPyramidenMethoden::kanteUndMantel()
{
    // Squaring M = n*a*k/2 gives a quadratic equation in a^2 that can have two positive roots. For
    // n = 4, s^2 = 34, M = 60: e = 68, D = 4624-3600 = 1024, and the candidates for a^2 are 100
    // and 36. Only a = 6 fits the edge.
    const long double s = wert(P::pySeitenKante);
    const long double M = wert(P::pyMantel);
    naechsterSchritt();
    zeile("Es gilt M=n*F=n*a*k/2 (F Seitendreieck)");
    zeile("Weiterhin gilt k^2=s^2-(a/2)^2 - Satz des Pythagoras im Dreieck s,k,a/2");
    zeile("Quadriert man die erste Gleichung und setzt k^2 ein, so erhält man:");
    zeile("M^2=n^2*a^2*(s^2-(a/2)^2)/4");
    zeile("Nach Umformung erhält man die biquadratische Gleichung a^4-4*s^2*a^2+16*M^2/n^2=0");
    zeile("Die Lösungen für a^2 sind:");
    zeile("a^2=2*s^2+sqrt(4*s^4-16*M^2/n^2)");
    zeile("bzw. a^2=2*s^2-sqrt(4*s^4-16*M^2/n^2)");
    const long double e = 2 * s * s;
    const long double D = e * e - 16 * M * M / (static_cast<long double>(n) * n);
    zeile("Die Diskriminante d der biquadratischen Gleichung ist d=4*s^4-16*M^2/n^2=" + zahl(D));
    // The case is chosen by comparing the two terms themselves, not by testing the already rounded
    // difference D against 0.
    switch (vorzeichenDifferenz(e * e, 16 * M * M / (static_cast<long double>(n) * n))) {
    case -1:
        zeile("Da die Diskriminante negativ ist, gibt es keine Lösung");
        return abbruchMitLoesungsweg(keineLoesung);
    case 0:
        // With a vanishing discriminant a^2 = 2*s^2. That is not yet a pyramid: for n = 3 the
        // radius is 0.816*s and the side passes, for n = 5 it is 1.203*s and loeseSeiteUndKante
        // refuses it.
        wert(P::pySeite) = s * std::sqrt(2.0L);
        zeile("Da die Diskriminante 0 ist, gilt a=s*sqrt(2)=" + zahl(wert(P::pySeite)));
        return loeseSeiteUndKante();
    default: break;
    }
    const long double z1 = e + std::sqrt(D);
    // The smaller root from the product of the two, 16*M^2/n^2.
    const long double z2 = 16 * M * M / (static_cast<long double>(n) * n) / z1;
    zeile("Die Diskriminante ist positiv, also gilt 1. a^2=2*s^2+sqrt(d)=" + zahl(z1));
    zeile("bzw. 2. a^2=2*s^2-sqrt(d)=" + zahl(z2));
    // The two roots add up to 4*s^2, so the larger is at least 2*s^2. A side is allowed only below
    // 4*s^2*sin(pi/n)^2, which is at most 2*s^2 from n = 4 on; there the larger root drops out,
    // and only for n = 3 can it be the result.
    return seiteAusZweiQuadraten(z1, z2, "Die 2. Lösung entfällt, also gilt a=");
}

// (s, O)
bool TPyramidenMethoden::kanteUndOberflaeche()
{
    // Isolating the root and squaring gives a quadratic equation in a^2, with p and q obtained by
    // dividing by the factor m of a^4. For n = 4, s^2 = 34, O = 96: m = 2, p = -(192+136)/2 =
    // -164, q = 9216/2 = 4608, D = 6724-4608 = 2116, and the roots are 82+46 = 128 and 4608/128 =
    // 36.
    const long double s = wert(P::pySeitenKante);
    const long double O = wert(P::pyOberflaeche);
    const long double t = std::tan(pi / n);
    naechsterSchritt();
    oberflaecheAusSeitenHoeheText();
    zeile("Weiterhin gilt k^2=s^2-(a/2)^2 - Satz des Pythagoras im Dreieck aus s,k und a/2");
    zeile("Setzt man k aus dieser Gleichung in die Gleichung (1) ein, so erhält man:");
    if (n == 3) {
        zeile("O=3*a/2*sqrt(s^2-a^2/4)+a^2/4*sqrt(3)");
        zeile("Isoliert man den 1. Wurzelausdruck und quadriert die Gleichung, so folgt:");
        zeile("O^2-O*a^2/2*sqrt(3)+3/16*a^4=(3*a*s/2)^2-(3*a^2/4)^2");
    } else if (n == 4) {
        zeile("O=2*a*sqrt(s^2-a^2/4)+a^2");
        zeile("Isoliert man den Wurzelausdruck und quadriert die Gleichung, so folgt:");
        zeile("O^2-2*O*a^2+a^4=(2*a*s)^2-a^4");
    } else {
        zeile("O=n*a/2*sqrt(s^2-a^2/4)+n*a^2/(4*tan(pi/n))");
        zeile("Isoliert man den Wurzelausdruck und quadriert die Gleichung, so folgt:");
        zeile("O^2-O*n*a^2/(2*tan(pi/n))+(n*a^2/(4*tan(pi/n)))^2=(n*a*s/2)^2-(n*a^2/4)^2");
    }
    zeile("Nach Umformung erhält man folgende biquadratische Gleichung mit der Variablen a");
    // The divisor 4.0L makes n/4 a floating-point division; with an integer 4 and an integer n the
    // fraction would be cut off, 5/4 becoming 1.
    const long double m = (n / (4 * t)) * (n / (4 * t)) + (n / 4.0L) * (n / 4.0L);
    const long double p = -(O * n / (2 * t) + (s * n / 2) * (s * n / 2)) / m;
    const long double q = O * O / m;
    zeile("a^4+p*a^2+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    const long double D = (p / 2) * (p / 2) - q;
    zeile("Die Diskriminante d hat den Wert d=" + zahl(D));
    switch (vorzeichenDifferenz((p / 2) * (p / 2), q)) {
    case -1:
        zeile("Die Diskriminante ist negativ, also gibt es keine Lösung");
        return abbruchMitLoesungsweg("Da die Diskriminante negativ ist, gibt es keine Lösung - siehe Lösungsweg");
    case 0:
        // p is negative for positive s and O, so -p/2 is positive and the square root exists.
        wert(P::pySeite) = std::sqrt(-p / 2);
        zeile("Da die Diskriminante den Wert 0 hat, folgt a=sqrt(-p/2)=" + zahl(wert(P::pySeite)));
        return loeseSeiteUndKante();
    default: break;
    }
    const long double l1 = -p / 2 + std::sqrt(D);
    // The smaller root from the product of the two, q.
    const long double l2 = q / l1;
    zeile("Die biquadratische Gleichung hat 2 Lösungen, nämlich a^2=l1=" + zahl(l1) + " und a^2=l2=" + zahl(l2));
    // Squaring can add a root that solves O = G-M instead of O = G+M. The selection by s > r
    // removes it as well, because s > r implies k > d and thus M > G. In the example a^2 = 128 has
    // the radius 8 against s = 5.831 and is dropped, leaving a = 6.
    return seiteAusZweiQuadraten(l1, l2, "Die 2. Lösung entfällt, also gilt a=");
}

// (k, alpha)
bool TPyramidenMethoden::seitenHoeheUndWinkel()
{
    // Both h = r*tan(alpha) and d = r*cos(pi/n) are multiples of r, so k^2 = h^2+d^2 gives r at
    // once. For n = 4, k = 5 and tan(alpha) = 0.9428: r = 5/sqrt(0.8889+0.5) = 4.243 and a = 6.
    const long double k = wert(P::pyseitenHoehe);
    const long double T = tanGrad(wert(P::pyneigungswinkel), neigungExakt());
    const long double c = std::cos(pi / n);
    naechsterSchritt();
    zeile("Es gilt k^2=h^2+d^2 (1) - Satz des Pythagoras im Dreieck aus k,h,d");
    zeile("Es gilt cos(pi/n)=d/r (2) - Cosinusdefinition im rechtwinkligen Dreieck aus d, a/2 und r");
    zeile("Weiterhin gilt tan(alpha)=h/r (3) - Tangensdefinition im rechtwinkligen Dreieck aus r,h und s");
    zeile("Löst man (2) nach d und (3) nach h auf und setzt diese Terme in (1) ein, so erhält man:");
    zeile("k^2=r^2*(tan(alpha))^2+r^2*(cos(pi/n))^2");
    // Stored in the field and not in a local variable, because loeseSeiteUndWinkel continues with
    // it.
    radius = k / std::sqrt(T * T + c * c);
    zeile("Daraus folgt r=k/sqrt((tan(alpha))^2+(cos(pi/n))^2)=" + zahl(radius));
    zeile("Da sin(pi/n)=a/(2*r) - Sinusdefinition im rechtwinkligen Dreieck aus r, d und a/2 - folgt:");
    wert(P::pySeite) = 2 * radius * std::sin(pi / n);
    zeile("a=2*r*sin(pi/n)=" + zahl(wert(P::pySeite)));
    return loeseSeiteUndWinkel();
}

// (k, O)
bool TPyramidenMethoden::seitenHoeheUndOberflaeche()
{
    // For a given k the surface is quadratic in a, and the negative q leaves one positive root.
    // For n = 4, k = 5, O = 96: p = 10, q = -96, a = 96/(5+11) = 6. Whether k > d holds is not
    // known at this point; the following methods test it and keep the entered k.
    const long double k = wert(P::pyseitenHoehe);
    const long double O = wert(P::pyOberflaeche);
    const long double t = std::tan(pi / n);
    naechsterSchritt();
    oberflaecheAusSeitenHoeheText();
    zeile("(1) ist eine quadratische Gleichung mit der Variablen a. Nach Umformung erhält man:");
    long double p = 0;
    long double q = 0;
    if (n == 3) {
        zeile("a^2+2*k*sqrt(3)*a-4/3*sqrt(3)*O=0");
        p = 2 * k * std::sqrt(3.0L);
        q = -4.0L / 3 * std::sqrt(3.0L) * O;
    } else if (n == 4) {
        zeile("a^2+2*k*a-4*O/n=0");
        p = 2 * k;
        q = -4 * O / n;
    } else {
        zeile("a^2+2*k*tan(pi/n)*a-4*O*tan(pi/n)/n=0");
        p = 2 * k * t;
        q = -4 * O * t / n;
    }
    zeile("bzw. a^2+p*a+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    // -p/2+sqrt((p/2)^2-q) written without the cancellation of its terms
    // (p > 0 > q).
    wert(P::pySeite) = -q / (p / 2 + std::sqrt((p / 2) * (p / 2) - q));
    zeile("Ergebnis: a=" + zahl(wert(P::pySeite)));
    return loeseSeiteUndOberflaeche();
}

// (alpha, M) and (alpha, O)
bool TPyramidenMethoden::winkelUndFlaeche(bool oberflaeche)
{
    // Every length is proportional to a for a fixed alpha, so the area is c*a^2 and only the
    // factor c has to be found. For n = 4 and tan(alpha)^2 = 0.8889 the factor is sqrt(2.7778) =
    // 1.6667 for M and 2.6667 for O; 60/1.6667 and 96/2.6667 both give a^2 = 36.
    const long double T = tanGrad(wert(P::pyneigungswinkel), neigungExakt());
    const long double t = std::tan(pi / n);
    const long double wurzel3 = std::sqrt(3.0L);
    naechsterSchritt();
    if (oberflaeche) {
        zeile("Es gilt O=M+G=n*a*k/2+G");
        grundflaecheText();
        zeile(nachN(n, "und damit O=3*a*k/2+a^2/4*sqrt(3) (*)", "und damit O=4*a*k/2+a^2 (*)",
                    "und damit O=n*a*k/2+n*a^2/(4*tan(pi/n)) (*)"));
        zeile(siehUntenFormel);
        flaechenErklaerung = true;
    } else {
        zeile("Es gilt M=n*a*k/2 (*)");
    }
    seitenHoeheTextWinkel();
    zeile("Setzt man diesen Ausdruck für k in (*) ein, so folgt:");
    long double c = 0;
    if (n == 3) {
        c = 3 / (4 * wurzel3) * std::sqrt(4 * T * T + 1);
        if (oberflaeche) {
            zeile("O=3*a*a/(2*sqrt(3))*sqrt(4*tan(alpha)^2+1)/2+a^2/4*sqrt(3)");
            zeile("bzw. O=(3/(4*sqrt(3))*sqrt(4*tan(alpha)^2+1)+sqrt(3)/4)*a^2");
            // The base area contributes its own multiple of a^2, sqrt(3)/4 for the triangle, to
            // the surface only. The other two branches do the same with 1 and n/(4*tan(pi/n)).
            c += wurzel3 / 4;
        } else {
            zeile("M=3*a*a/(2*sqrt(3))*sqrt(4*tan(alpha)^2+1)/2");
            zeile("bzw. M=3/(4*sqrt(3))*sqrt(4*tan(alpha)^2+1)*a^2");
        }
    } else if (n == 4) {
        c = std::sqrt(2 * T * T + 1);
        if (oberflaeche) {
            zeile("O=4*a*a/2*sqrt(2*tan(alpha)^2+1)/2+a^2");
            zeile("bzw. O=(sqrt(2*tan(alpha)^2+1)+1)*a^2");
            c += 1;
        } else {
            zeile("M=4*a*a/2*sqrt(2*tan(alpha)^2+1)/2");
            zeile("bzw. M=sqrt(2*tan(alpha)^2+1)*a^2");
        }
    } else {
        const long double tc = T / std::cos(pi / n);
        // The general form of c; the two branches above are this expression with the values for n
        // = 3 and n = 4 inserted.
        c = n / (4 * t) * std::sqrt(tc * tc + 1);
        if (oberflaeche) {
            zeile("O=n*a*a/(2*tan(pi/n))*sqrt((tan(alpha)/cos(pi/n))^2+1)/2+n*a^2/(4*tan(pi/n))");
            zeile("bzw. O=(n/(4*tan(pi/n))*sqrt((tan(alpha)/cos(pi/n))^2+1)+n/(4*tan(pi/n)))*a^2");
            c += n / (4 * t);
        } else {
            zeile("M=n*a*a/(2*tan(pi/n))*sqrt((tan(alpha)/cos(pi/n))^2+1)/2");
            zeile("bzw. M=n/(4*tan(pi/n))*sqrt((tan(alpha)/cos(pi/n))^2+1)*a^2");
        }
    }
    const long double F = wert(oberflaeche ? P::pyOberflaeche : P::pyMantel);
    zeile("Also: " + zahl(F) + "=" + zahl(c) + "*a^2");
    wert(P::pySeite) = std::sqrt(F / c);
    zeile("Division durch den Faktor vor a^2 und Wurzelziehen liefert die Lösung a=" + zahl(wert(P::pySeite)));
    return loeseSeiteUndWinkel();
}

// (alpha, V)
bool TPyramidenMethoden::winkelUndVolumen()
{
    // With alpha fixed the volume grows with a^3, so a cube root gives the side. All n share one
    // expression, whose tangent becomes 1 for the square. For n = 4, V = 48 and tan(alpha) =
    // 0.9428 the radicand is 216 and a = 6.
    const long double T = tanGrad(wert(P::pyneigungswinkel), neigungExakt());
    const long double t = std::tan(pi / n);
    naechsterSchritt();
    zeile("Es gilt V=1/3*G*h (1) sowie tan(alpha)=h/r (2) - Tangensdefinition im Dreieck aus s, h und r");
    zeile("Löst man (2) nach h auf und setzt den Term in (1) ein, so erhält man:");
    zeile("V=1/3*G*r*tan(alpha) (3)");
    zeile("Weiterhin gilt sin(pi/n)=a/(2*r) bzw. r=a/(2*sin(pi/n)) - Sinusdefinition im Dreieck aus a/2, r und d");
    zeile("Setzt man den Term für r in (3) ein, so folgt:");
    zeile("V=1/3*G*a/(2*sin(pi/n))*tan(alpha)");
    grundflaecheText();
    zeile(nachN(n, "und damit V=1/3*a^2/4*sqrt(3)*a/(2*sin(pi/n))*tan(alpha) (4)",
                "und damit V=1/3*a^2*a/(2*sin(pi/n))*tan(alpha) (4)",
                "und damit V=1/3*n*a^2/(4*tan(pi/n))*a/(2*sin(pi/n))*tan(alpha) (4)"));
    zeile(siehUntenFormel);
    flaechenErklaerung = true;
    zeile("Löst man (4) nach a auf, so folgt:");
    zeile(nachN(n, "a=(24/sqrt(3)*V*sin(pi/n)/tan(alpha))^(1/3)", "a=(6*V*sin(pi/n)/tan(alpha))^(1/3)",
                "a=(24/n*V*sin(pi/n)*tan(pi/n)/tan(alpha))^(1/3)"));
    wert(P::pySeite) = std::pow(24 * wert(P::pyVolumen) * t * std::sin(pi / n) / (T * n), 1.0L / 3);
    zeile("Ergebnis: a=" + zahl(wert(P::pySeite)));
    return loeseSeiteUndWinkel();
}

// (h, k)
bool TPyramidenMethoden::hoeheUndSeitenHoehe()
{
    // d, h and k form a right triangle, so h has to be smaller than k. For k = 5 and h = 4: d = 3,
    // and with n = 4 a/2 = 3*tan(45°) = 3.
    bool fehler = false;
    const long double d = pythagorasKathete("d", "k", "h", wert(P::pyseitenHoehe), wert(P::pyHoehe), fehler);
    if (fehler)
        return abbruch("Die Körperhöhe h muss kleiner als die Seitenhöhe k sein");
    wert(P::pySeite) = 2 * tanGegenKathete("a/2", "gamma/2", "d", 180.0L / n, d);
    return groessenAusSeiteUndHoehe();
}

// (h, alpha)
bool TPyramidenMethoden::hoeheUndWinkel()
{
    // s = h/sin(alpha) brings the pair to (h, s). As the sine is below 1 for an angle between 0°
    // and 90°, s comes out longer than h, as that method requires.
    wert(P::pySeitenKante) =
        sinusHypotenuse("s", "alpha", "h", wert(P::pyneigungswinkel), wert(P::pyHoehe), neigungExakt());
    return loeseHoeheUndKante();
}

// (s, alpha)
bool TPyramidenMethoden::kanteUndWinkel()
{
    // The counterpart of the method above: h = s*sin(alpha), then again the pair (h, s).
    wert(P::pyHoehe) =
        sinusKathete("h", "alpha", "s", wert(P::pyneigungswinkel), wert(P::pySeitenKante), neigungExakt());
    return loeseHoeheUndKante();
}

// (k, M)
bool TPyramidenMethoden::seitenHoeheUndMantel()
{
    naechsterSchritt();
    zeile("Es gilt M=n*F=n*a*k/2 (F: Seitendreieck)");
    // a = 2*M/(n*k), which is 120/(4*5) = 6 for M = 60, k = 5. The result can still be impossible:
    // M = 60, k = 2, n = 4 gives a = 15 and d = 7.5. Since seitenHoeheErrechnet stays false, the
    // refusal then names the entered k.
    wert(P::pySeite) = 2 * wert(P::pyMantel) / (n * wert(P::pyseitenHoehe));
    zeile("Auflösung nach a ergibt a=2*M/(n*k)=" + zahl(wert(P::pySeite)));
    return loeseSeiteUndSeitenHoehe();
}

// (M, O)
bool TPyramidenMethoden::mantelUndOberflaeche()
{
    const long double O = wert(P::pyOberflaeche);
    const long double M = wert(P::pyMantel);
    // Without this test G = O-M would be 0 or negative and no side could be found from it.
    if (!groesser(O, M))
        return abbruch("Die Oberfläche muss größer als der Mantel sein");
    naechsterSchritt();
    wert(P::pyGrundflaeche) = O - M;
    zeile("Es gilt G=O-M=" + zahl(wert(P::pyGrundflaeche)));
    // With G = 96-60 = 36 and n = 4 the side is 6. The pair (a, M) follows, where it is still
    // checked that the lateral area is large enough for this base.
    wert(P::pySeite) = seiteAusflaeche(wert(P::pyGrundflaeche), n);
    return loeseSeiteUndMantel();
}

// This and the next method give the shared calculation the signature without parameters that the
// pair table in loesen requires.
bool TPyramidenMethoden::winkelUndMantel()
{
    return winkelUndFlaeche(false);
}

bool TPyramidenMethoden::winkelUndOberflaeche()
{
    return winkelUndFlaeche(true);
}

// Solves the pair (a, zweite); a must be stored already, whether entered or found from U or G. The
// default case stands for V: U and G cannot arrive here because loesen refuses these combinations
// first.
bool TPyramidenMethoden::mitSeite(TPyramidenGroesse zweite)
{
    switch (zweite) {
    case P::pyHoehe: return groessenAusSeiteUndHoehe();
    case P::pySeitenKante: return loeseSeiteUndKante();
    case P::pyseitenHoehe: return loeseSeiteUndSeitenHoehe();
    case P::pyneigungswinkel: return loeseSeiteUndWinkel();
    case P::pyMantel: return loeseSeiteUndMantel();
    case P::pyOberflaeche: return loeseSeiteUndOberflaeche();
    default: return loeseSeiteUndVolumen();
    }
}

// Needs a preceding successful read, which provides eins, zwei, n and a cleared radius; the
// derived values fill the zeros, so a second run needs fresh input. Dependent and unsolvable pairs
// are refused first, then pairs with a, U or G are reduced to the side, and the rest go through
// the table. Returns true only if a solution exists and the values pass imZahlbereich.
bool TPyramidenMethoden::loesen()
{
    // The two flags below describe the current run only. If they kept their values, an entered k
    // could be treated as computed, or a base area formula be added that no step refers to.
    loesungswegInsMemo = false;
    flaechenErklaerung = false;
    seitenHoeheErrechnet = false;
    pyramidenEinleitung(n);
    const auto paar = std::pair{eins, zwei};
    bool ergebnis = false;
    if (paar == std::pair{P::pySeite, P::pyUmfang})
        ergebnis = abbruch("Die Größen sind nicht unabhängig voneinander, da U nur von a abhängt (bei vorgegebenem n)");
    else if (paar == std::pair{P::pySeite, P::pyGrundflaeche})
        ergebnis =
            abbruch("Die Größen sind nicht unabhängig voneinander, da G nur von a abhängt (bei vorgegebenem n)");
    else if (paar == std::pair{P::pyUmfang, P::pyGrundflaeche})
        ergebnis = abbruch("U und G sind nicht unabhängig voneinander, da beide nur von a abhängen");
    else if (zwei == P::pyVolumen &&
             (eins == P::pySeitenKante || eins == P::pyseitenHoehe || eins == P::pyMantel || eins == P::pyOberflaeche))
        ergebnis = abbruch("Keine elementare Lösung vorhanden");
    else if (eins == P::pySeite)
        ergebnis = mitSeite(zwei);
    else if (eins == P::pyUmfang || zwei == P::pyUmfang) {
        // a from the perimeter, then the pair (a, other).
        wert(P::pySeite) = seiteAusUmfang(wert(P::pyUmfang), n);
        // U yields the side as U/n, for example 24/4 = 6. The partner may stand on either side of
        // U in the pair, so the one that is not U is passed on.
        ergebnis = mitSeite(eins == P::pyUmfang ? zwei : eins);
    } else if (eins == P::pyGrundflaeche || zwei == P::pyGrundflaeche) {
        const P andere = eins == P::pyGrundflaeche ? zwei : eins;
        // Compares the two entered areas directly, before a rounded side is derived from G.
        if (andere == P::pyOberflaeche && !groesser(wert(P::pyOberflaeche), wert(P::pyGrundflaeche))) {
            ergebnis = abbruch("Die Oberfläche muss größer als die Grundfläche sein");
        } else {
            wert(P::pySeite) = seiteAusflaeche(wert(P::pyGrundflaeche), n);
            ergebnis = mitSeite(andere);
        }
    } else {
        using Schritt = bool (TPyramidenMethoden::*)();
        using T = TPyramidenMethoden;
        // Without a, U and G seven quantities remain, which form 21 pairs. Four of them, each with
        // V, are refused above, and the other 17 are listed here. The keys follow the row order,
        // and at() throws for a pair that is not listed, so a new quantity needs its pairs entered
        // here or handled earlier.
        static const std::map<std::pair<P, P>, Schritt> paare = {
            {{P::pyHoehe, P::pySeitenKante}, &T::loeseHoeheUndKante},
            {{P::pyHoehe, P::pyseitenHoehe}, &T::hoeheUndSeitenHoehe},
            {{P::pyHoehe, P::pyneigungswinkel}, &T::hoeheUndWinkel},
            {{P::pyHoehe, P::pyMantel}, &T::hoeheUndMantel},
            {{P::pyHoehe, P::pyOberflaeche}, &T::hoeheUndOberflaeche},
            {{P::pyHoehe, P::pyVolumen}, &T::hoeheUndVolumen},
            {{P::pySeitenKante, P::pyseitenHoehe}, &T::kanteUndSeitenHoehe},
            {{P::pySeitenKante, P::pyneigungswinkel}, &T::kanteUndWinkel},
            {{P::pySeitenKante, P::pyMantel}, &T::kanteUndMantel},
            {{P::pySeitenKante, P::pyOberflaeche}, &T::kanteUndOberflaeche},
            {{P::pyseitenHoehe, P::pyneigungswinkel}, &T::seitenHoeheUndWinkel},
            {{P::pyseitenHoehe, P::pyMantel}, &T::seitenHoeheUndMantel},
            {{P::pyseitenHoehe, P::pyOberflaeche}, &T::seitenHoeheUndOberflaeche},
            {{P::pyneigungswinkel, P::pyMantel}, &T::winkelUndMantel},
            {{P::pyneigungswinkel, P::pyOberflaeche}, &T::winkelUndOberflaeche},
            {{P::pyneigungswinkel, P::pyVolumen}, &T::winkelUndVolumen},
            {{P::pyMantel, P::pyOberflaeche}, &T::mantelUndOberflaeche},
        };
        ergebnis = (this->*paare.at(paar))();
    }
    // The two extra angles need s, k and h, which are complete only after a success. For n = 4, a
    // = 6, h = 4: beta = arcsin(5/5.831) = 59.04° and delta = arcsin(4/5) = 53.13°.
    if (ergebnis) {
        bool fehler = false;
        wert(P::pyBeta) = sinusWinkel("beta", "s", "k", wert(P::pySeitenKante), wert(P::pyseitenHoehe), fehler);
        wert(P::pyDelta) = sinusWinkel("delta", "k", "h", wert(P::pyseitenHoehe), wert(P::pyHoehe), fehler);
    }
    // Written last, and also after a refusal, because steps already in the text point to the
    // formula below.
    if (flaechenErklaerung)
        flaecheNEck(n);
    return ergebnis && imZahlbereich(ziel);
}

void TPyramidenMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

// Builds the scene from the solved a and h: first the base, then the points derived from it, then
// the corner points and the selected auxiliary lines. Drawing before a successful solution would
// use sides or heights that are still 0.
void TPyramidenMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                              const TPyramidenZeichenAuswahl& auswahl)
{
    // Kept before the drawing is begun and handed to zeichnungAbschliessen at the end, so it has
    // to be read before nEckZeichnungBeginnen runs.
    const TVektorR3 gemerkt = mittlererPunkt;
    // Local copies: whatever the preparation does with a and h, the solved quantities stay as they
    // are. From here on the drawing uses the returned corner count k and not n.
    long double a = wert(P::pySeite);
    long double h = wert(P::pyHoehe);
    const int k = nEckZeichnungBeginnen(n, a, h);
    T3DGeometrie& szene = zeichnung.szene();
    TPyramide& pyramide = szene.pyramide1;
    flaecheNEckErstellen(pyramide.grundFlaeche, k, a);
    const TVektorR3Feld& grund = pyramide.grundFlaeche;
    TEuklidGeoR3 geo(false);
    const TVektorR3 M = geo.erzeugeMitte(grund);
    // The apex lies at height h straight above the centre M of the base, which is what makes the
    // pyramid a right one. The base polygon has to exist before this line, since M is formed from
    // its corners.
    const TVektorR3 S = geo.vektorSumme(M, geo.skalarMultiplikation(h, TVektorR3{0, 0, 1}));
    pyramide.spitze = S;
    const TVektorR3 R = geo.erzeugeMitte(grund[0], grund[1]);
    initEckpunkte(szene, grund, 1, k);
    initEckpunkteNamen(szene, 1, k, 0);
    // The corners occupy the numbers 1 to k, and the apex takes the next one. The loop that
    // registers the points at the end therefore runs to k + 1.
    slot(szene.farbPunkteR3Feld, k + 1) = {S, "S", clLime};
    zeichnung.eckpunkteZeigen();
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Pyramide, 0));
    THilfsStrecken linien(szene, muster);
    // These segments are the lengths used in the calculation: M to S is h, M to A and M to B are
    // r, M to R is d, and R to S is k, with R as the midpoint of the side AB. The three lines of
    // the base triangle share one switch.
    linien.strecke(auswahl.koerperHoehe, 1, M, S, "M", "S");
    linien.strecke(auswahl.dreieck, 2, M, grund[0], "M", "A");
    linien.strecke(auswahl.dreieck, 3, M, grund[1], "M", "B");
    linien.strecke(auswahl.dreieck, 4, M, R, "M", "R");
    linien.strecke(auswahl.seitenHoehe, 5, R, S, "R", "S");
    linien.zeichnen(zeichnung);
    for (int s = 1; s <= k + 1; ++s)
        zeichnung.eingabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, s));
    zeichnungAbschliessen(zeichnung, gemerkt);
}
