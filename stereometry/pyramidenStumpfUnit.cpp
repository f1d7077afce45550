// The right regular frustum: the given values are checked against each
// other, given perimeters and areas become sides, and the core triple of
// the known quantities among a1, a2, h, s, k and alpha is solved; the
// remaining quantities follow from a1, a2, h, s and k.

#include "stereometry/pyramidenUnit.h"

#include <cmath>

#include "core/Utils.h"
#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"

namespace {

using S = TpyramidenStumpfGroesse;

constexpr long double pi = stereometriePi;

// The labels follow the order of TpyramidenStumpfGroesse, because the positions found are cast to
// it. Mantle, surface, volume, beta and delta have no label here; restlicheGroessen computes them
// without asking whether they are known.
constexpr const char* stumpfZeilen[] = {"Grundseite a1", "Deckseite a2", "Körperhöhe h", "Seitenkante s",
                                        "Seitenhöhe k", "Neigungswinkel alpha°", "Umfang Grundfläche U1",
                                        "Umfang Deckfläche U2", "Grundfläche G1", "Deckfläche G2"};

// The three differences are the short legs of right triangles on which nearly all steps rest:
// s^2=h^2+r^2 with the circumradii, k^2=h^2+d^2 with the distances from centre to side, and
// s^2=k^2+a^2 with half the difference of the sides. For n=4, a1=10, a2=4 and h=4, d=5-2=3 and
// a=3, hence k=5, r^2=18 and s=sqrt(34).
const std::string wobeiR = "wobei r=r1-r2";
const std::string wobeiD = "wobei d=d1-d2";
const std::string wobeiA = "wobei a=(a1-a2)/2";

// The area of the regular n-gon with side x and the side of the one with
// area g, without worked text (the formulas of the step routines).
long double flaecheStill(int n, long double x)
{
    // The cases n=3 and n=4 are the general formula with tan(60°)=sqrt(3) and tan(45°)=1 put in. n
    // has to be at least 3.
    if (n == 3)
        return std::sqrt(3.0L) * x * x / 4;
    if (n == 4)
        return x * x;
    return n * x * x / (4 * std::tan(pi / n));
}

// The inverse of flaecheStill, so a given area can be compared with a side: for n=4 an area of 16
// becomes the side 4.
long double seiteStill(int n, long double g)
{
    if (n == 3)
        return std::sqrt(4 * g / std::sqrt(3.0L));
    if (n == 4)
        return std::sqrt(g);
    return std::sqrt(4 * std::tan(pi / n) * g / n);
}

}  // namespace

std::string TPyramidenStumpfMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe,
                                                                          int anzahlSeiten)
{
    // radienBerechnen computes a radius only while it is zero. Without this reset the radii of the
    // previous solid would be used for the new one.
    r1 = 0;
    r2 = 0;
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 3, stumpfZeilen, ziel, gegeben);
    if (!fehler.empty())
        return fehler;
    // Set only after a successful read. loesen walks through these three to turn perimeters and
    // areas into sides.
    eins = static_cast<S>(gegeben[0]);
    zwei = static_cast<S>(gegeben[1]);
    drei = static_cast<S>(gegeben[2]);
    n = anzahlSeiten;
    return "";
}

// ---- the consistency checks ----

bool TPyramidenStumpfMethoden::seitenUndFlaechenPruefen()
{
    // Looks at the given values among a1, a2, U1, U2, G1 and G2, with zero meaning "not given".
    // Two that describe the same face are refused as dependent; two for different faces must make
    // the base larger than the top. Each later block runs only while ok still holds, so an earlier
    // finding is not followed by the next block's messages.
    const long double a1 = wert(S::pyStGrundSeite);
    const long double a2 = wert(S::pyStDeckSeite);
    const long double U1 = wert(S::pyStGrundUmfang);
    const long double U2 = wert(S::pyStDeckUmfang);
    const long double G1 = wert(S::pyStGrundflaeche);
    const long double G2 = wert(S::pyStDeckFlaeche);
    const auto da = [](long double x) { return groesser(x, 0); };
    // The negation of groesser, so equal sides are refused as well: with a1=a2 the solid would be
    // a prism.
    const auto hoechstens = [](long double x, long double y) { return !groesser(x, y); };
    const std::string fest = " sind (bei festem n) nicht unabhängig voneinander, da ";
    bool ok = true;
    const auto fehler = [&ok](const std::string& text) {
        meldung(text);
        ok = false;
    };
    // Perimeters and areas are compared as sides, U2/n or seiteStill(n, G2), while the message
    // names the limit in the quantity that was entered. With n=4 and a1=10, U2 has to stay below
    // 40 and G2 below 100.
    if (da(a1)) {
        if (da(a2) && hoechstens(a1, a2)) {
            fehler("a1 muss größer als a2 sein");
        } else if (da(U1)) {
            fehler("U1 und a1" + fest + "U1=n*a1");
        } else {
            if (da(U2)) {
                if (da(G2))
                    fehler("U2 und G2" + fest + "beide nur von a2 abhängen");
                else if (hoechstens(a1, U2 / n))
                    fehler("U2 muss kleiner als " + zahl(n * a1) + " sein, damit a2 kleiner als a1 ist");
            }
            if (ok) {
                if (da(G1))
                    fehler("G1 und a1" + fest + "G1 nur von a1 abhängt");
                else if (da(G2) && hoechstens(a1, seiteStill(n, G2)))
                    fehler("G2 muss kleiner als " + zahl(flaecheStill(n, a1)) + " sein, damit a2 kleiner als a1 ist");
            }
        }
    }
    // The same tests seen from the top face. Here a2 is the lower limit: with n=4 and a2=4, U1 has
    // to exceed 16 and G1 has to exceed 16 too.
    if (ok && da(a2)) {
        if (da(U1)) {
            if (da(G1))
                fehler("U1 und G1" + fest + "beide nur von a1 abhängen");
            else if (hoechstens(U1 / n, a2))
                fehler("U1 muss größer als " + zahl(n * a2) + " sein, damit a1 größer als a2 ist");
        }
        if (ok && da(U2))
            fehler("U2 und a2" + fest + "U2=n*a2");
        if (ok && da(G1) && hoechstens(seiteStill(n, G1), a2))
            fehler("G1 muss größer als " + zahl(flaecheStill(n, a2)) + " sein, damit a1 größer als a2 ist");
        if (ok && da(G2))
            fehler("G2 und a2" + fest + "G2 nur von a2 abhängt");
    }
    // From here on no side needs to have been given; perimeters and areas are tested against each
    // other. U1 and U2 can be compared directly because both faces have the same n.
    if (ok && da(U1)) {
        if (da(U2) && hoechstens(U1, U2))
            fehler("U1 muss größer als U2 sein");
        if (da(G1))
            fehler("U1 und G1" + fest + "beide nur von a1 abhängen");
        else if (da(G2) && hoechstens(U1 / n, seiteStill(n, G2)))
            fehler("G2 muss kleiner als " + zahl(flaecheStill(n, U1 / n)) + " sein, damit a2 kleiner als a1=" +
                   zahl(U1 / n) + " ist");
    }
    if (ok && da(U2)) {
        if (da(G1) && hoechstens(seiteStill(n, G1), U2 / n))
            fehler("G1 muss größer als " + zahl(flaecheStill(n, U2 / n)) + " sein, damit a1 größer als a2=" +
                   zahl(U2 / n) + " ist");
        else if (da(G2))
            fehler("U2 und G2" + fest + "beide nur von a2 abhängen");
    }
    // Both areas grow with the square of their side by the same factor, so comparing them is the
    // same as comparing the sides.
    if (ok && da(G1) && da(G2) && hoechstens(G1, G2))
        fehler("G1 muss größer als G2 sein");
    return ok;
}

// Runs before any line of the worked solution is written. The side quantities come first; only
// when they agree are h, s, k and alpha compared.
bool TPyramidenStumpfMethoden::eingabenPruefen()
{
    if (!seitenUndFlaechenPruefen())
        return false;
    const long double h = wert(S::pyStHoehe);
    const long double s = wert(S::pyStSeitenKante);
    const long double k = wert(S::pyStseitenHoehe);
    const long double alpha = wert(S::pyStneigungswinkel);
    bool ok = true;
    const auto pruefe = [&ok](bool fehler, const char* text) {
        if (fehler) {
            meldung(text);
            ok = false;
        }
    };
    // A zero value was not given and skips its test. The length tests express s>k>h, which holds
    // because s is the hypotenuse over k, and k the hypotenuse over h. A failed test does not stop
    // the next, so several messages can appear. Later steps rely on these limits where they leave
    // the error flag of a root unread.
    pruefe(alpha != 0 && !groesser(90, alpha), "Der Neigungswinkel muss zwischen 0° und 90° liegen");
    pruefe(s != 0 && h != 0 && !groesser(s, h), "Die Seitenkante muss länger als die Körperhöhe sein");
    pruefe(s != 0 && k != 0 && !groesser(s, k), "Die Seitenkante muss länger als die Seitenhöhe sein");
    pruefe(k != 0 && h != 0 && !groesser(k, h), "Die Seitenhöhe muss länger als die Körperhöhe sein");
    return ok;
}

// Introduces the names r1, d1, gamma1 and their counterparts for the top, which the texts of the
// later steps use without explaining them. For a hexagon the printed apex angle is 360/6=60°.
void TPyramidenStumpfMethoden::stumpfEinleitung(int anzahl)
{
    zeile("Für einige Berechnungen werden die Grundfläche und die Deckfläche in n kongruente gleichschenklige "
          "Dreiecke zerlegt.");
    zeile("Die Spitze der Dreiecke ist der Umkreismittelpunkt M1 der Grundfläche (= Fußpunkt der Höhe) bzw. der "
          "Umkreismittelpunkt M2 der Deckfläche.");
    zeile("Bezeichnungen für eines der Dreiecke der Grundfläche:");
    zeile("Ein Schenkel wird mit r1=M1A1 bezeichnet und ist der Radius des Umkreises. Die Höhe auf die "
          "Dreiecksbasis wird mit d1=M1D1 bezeichnet, wobei D1 der Mittelpunkt der Basis A1B1 ist. Der Winkel an "
          "der Dreiecksspitze M1 ist gamma1=2*pi/n=360°/n=" +
          zahl(360.0L / anzahl) + "°");
    zeile("Analoge Bezeichnungen für ein Dreieck der Deckfläche: r2=M2A2, d2=M2D2, gamma2");
}

// ---- the core triples ----

void TPyramidenStumpfMethoden::radienBerechnen()
{
    // r1=(a1/2)/sin(180°/n); for a1=10 and n=4 this is 5/sin(45°)=7.07. A radius already found on
    // the way, as in grundHoeheKante, is kept, which avoids a second derivation in the text.
    if (r1 == 0)
        r1 = sinusHypotenuse("r1", "gamma1/2", "a1/2", 180.0L / n, wert(S::pyStGrundSeite) / 2);
    if (r2 == 0)
        r2 = sinusHypotenuse("r2", "gamma2/2", "a2/2", 180.0L / n, wert(S::pyStDeckSeite) / 2);
}

// (a1, a2, h)
bool TPyramidenStumpfMethoden::groessenAusGrundDeckUndHoehe()
{
    // The common end of the core triples: once a1, a2 and h are set, only those of s, k and alpha
    // that are still zero are added. The order counts, because k is taken from s.
    radienBerechnen();
    const long double h = wert(S::pyStHoehe);
    const long double r = std::fabs(r1 - r2);
    if (wert(S::pyStSeitenKante) == 0) {
        wert(S::pyStSeitenKante) = pythagorasHypotenuse("s", "r", "h", r, h);
        zeile(wobeiR);
    }
    if (wert(S::pyStseitenHoehe) == 0) {
        bool fehler = false;
        // The flag needs no look: a equals r*sin(pi/n) and is therefore shorter than r, which in
        // turn is shorter than s.
        wert(S::pyStseitenHoehe) = pythagorasKathete(
            "k", "s", "a", wert(S::pyStSeitenKante),
            std::fabs(wert(S::pyStGrundSeite) - wert(S::pyStDeckSeite)) / 2, fehler);
        zeile(wobeiA);
    }
    if (wert(S::pyStneigungswinkel) == 0) {
        wert(S::pyStneigungswinkel) = tanWinkel("alpha", "r", "h", r, h);
        zeile(wobeiR);
    }
    return true;
}

// (a1, a2, s)
bool TPyramidenStumpfMethoden::grundDeckKante()
{
    radienBerechnen();
    const long double r = std::fabs(r1 - r2);
    bool fehler = false;
    // For a1=10, a2=4, n=4 and s=sqrt(34) the height is sqrt(34-18)=4.
    wert(S::pyStHoehe) = pythagorasKathete("h", "s", "r", wert(S::pyStSeitenKante), r, fehler);
    zeile(wobeiR);
    // Given sides and a given edge need not fit together, and grundKanteSeitenHoehe and
    // deckKanteSeitenHoehe can also arrive here with an impossible combination. With n=4, s=5 and
    // k=3, a is 4 and r is 4*sqrt(2)=5.66, longer than the edge itself.
    if (fehler)
        return abbruchMitLoesungsweg("Die Seitenkante bzw. deren errechnete Wert muss größer als " + zahl(r) +
                                     " sein - siehe Lösungsweg");
    return groessenAusGrundDeckUndHoehe();
}

// (a1, a2, k)
bool TPyramidenStumpfMethoden::grundDeckSeitenHoehe()
{
    // The slant height k lies over the difference of the centre-to-side distances, not over that
    // of the radii. With d1=5, d2=2 and k=5 the height is sqrt(25-9)=4; k must exceed d or there
    // is no height.
    const long double d1 = tanAnKathete("d1", "gamma1/2", "a1/2", 180.0L / n, wert(S::pyStGrundSeite) / 2);
    const long double d2 = tanAnKathete("d2", "gamma2/2", "a2/2", 180.0L / n, wert(S::pyStDeckSeite) / 2);
    const long double d = std::fabs(d1 - d2);
    bool fehler = false;
    wert(S::pyStHoehe) = pythagorasKathete("h", "k", "d", wert(S::pyStseitenHoehe), d, fehler);
    zeile(wobeiD);
    if (fehler)
        return abbruchMitLoesungsweg("Die Seitenhöhe muss größer als " + zahl(d) + " sein - siehe Lösungsweg");
    return groessenAusGrundDeckUndHoehe();
}

// (a1, a2, alpha)
bool TPyramidenStumpfMethoden::grundDeckWinkel()
{
    radienBerechnen();
    // No failure is possible here: with alpha between 0° and 90° and a1 larger than a2,
    // r*tan(alpha) is a positive height.
    wert(S::pyStHoehe) = tanGegenKathete("h", "alpha", "r", wert(S::pyStneigungswinkel), std::fabs(r1 - r2));
    zeile(wobeiR);
    return groessenAusGrundDeckUndHoehe();
}

// Shared ending for the cases in which the slope uses up the whole base before the height is
// reached.
bool TPyramidenStumpfMethoden::deckNichtPositiv()
{
    zeile("Der errechnete Wert für a2 ist nicht positiv. Daher gibt es keine Lösung");
    return abbruchMitLoesungsweg("Es existiert keine Lösung - siehe Lösungsweg");
}

// (a1, h, s)
bool TPyramidenStumpfMethoden::grundHoeheKante()
{
    // Goes inward from the base: r from s and h, then r2=r1-r, then a2 from r2. With n=4, a1=10,
    // h=4 and s=sqrt(34), r1=7.07 and r=4.24 give r2=2.83 and a2=4. The flag stays unread because
    // s>h is certain, either from eingabenPruefen or because kern derived one from the other with
    // an angle below 90°.
    bool fehler = false;
    const long double r = pythagorasKathete("r", "s", "h", wert(S::pyStSeitenKante), wert(S::pyStHoehe), fehler);
    zeile(wobeiR);
    if (r1 == 0)
        r1 = sinusHypotenuse("r1", "gamma1/2", "a1/2", 180.0L / n, wert(S::pyStGrundSeite) / 2);
    // Stored in the member, so radienBerechnen does not derive it again from a2.
    r2 = r1 - r;
    zeile("Es folgt r2=r1-r=" + zahl(r2));
    // The side edge leans out further than the base reaches: no frustum.
    if (!groesser(r1, r))
        return deckNichtPositiv();
    wert(S::pyStDeckSeite) = 2 * sinusKathete("a2/2", "gamma2/2", "r2", 180.0L / n, r2);
    zeile("Ergebnis: a2=" + zahl(wert(S::pyStDeckSeite)));
    return groessenAusGrundDeckUndHoehe();
}

// (a1, h, k)
bool TPyramidenStumpfMethoden::grundHoeheSeitenHoehe()
{
    // The same way inward with the centre-to-side distances. For n=4, a1=10, h=4 and k=5, d=3 and
    // d1=5 leave d2=2, so a2=2*2*tan(45°)=4. r1 and r2 are still zero and are worked out in the
    // final step.
    bool fehler = false;
    const long double d = pythagorasKathete("d", "k", "h", wert(S::pyStseitenHoehe), wert(S::pyStHoehe), fehler);
    zeile(wobeiD);
    const long double d1 = tanAnKathete("d1", "gamma1/2", "a1/2", 180.0L / n, wert(S::pyStGrundSeite) / 2);
    zeile("Es folgt d2=d1-d=" + zahl(d1 - d));
    if (!groesser(d1, d))
        return deckNichtPositiv();
    wert(S::pyStDeckSeite) = 2 * tanGegenKathete("a2/2", "gamma2/2", "d2", 180.0L / n, d1 - d);
    zeile("Ergebnis: a2=" + zahl(wert(S::pyStDeckSeite)));
    return groessenAusGrundDeckUndHoehe();
}

// (a1, s, k)
bool TPyramidenStumpfMethoden::grundKanteSeitenHoehe()
{
    // Works inside one side trapezoid, where n plays no part: s=sqrt(34) and k=5 give a=3, so
    // a1=10 leads to a2=10-6=4. A positive a2 does not yet mean a solution; grundDeckKante still
    // has to find a real height.
    bool fehler = false;
    const long double x =
        pythagorasKathete("a", "s", "k", wert(S::pyStSeitenKante), wert(S::pyStseitenHoehe), fehler);
    zeile(wobeiA);
    wert(S::pyStDeckSeite) = wert(S::pyStGrundSeite) - 2 * x;
    zeile("Es folgt a2=a1-2*a=" + zahl(wert(S::pyStDeckSeite)));
    if (!groesser(wert(S::pyStGrundSeite), 2 * x))
        return deckNichtPositiv();
    return grundDeckKante();
}

// (a1, k, alpha)
bool TPyramidenStumpfMethoden::grundSeitenHoeheWinkel()
{
    // klammerwertW supplies the factor in k^2=(a1-a2)^2*w, so k/sqrt(w) is the difference of the
    // sides. It has to be smaller than a1 for a2 to remain positive.
    const long double w = klammerwertW();
    zeile("Aus dieser Gleichung ergibt sich a2=a1-k/sqrt(w)");
    const long double x = wert(S::pyStseitenHoehe) / std::sqrt(w);
    if (groesser(wert(S::pyStGrundSeite), x)) {
        wert(S::pyStDeckSeite) = wert(S::pyStGrundSeite) - x;
        zeile("Ergebnis: a2=" + zahl(wert(S::pyStDeckSeite)));
        // The height found there is real: w contains 1/(2*tan(pi/n))^2 plus a positive term, which
        // makes d smaller than k.
        return grundDeckSeitenHoehe();
    }
    zeile("Da k/sqrt(w)=" + zahl(x) + " größer als a1 ist, gibt es keine Lösung");
    return abbruchMitLoesungsweg("a1 muss größer als " + zahl(x) + " sein - siehe Lösungsweg");
}

// (a2, h, s)
bool TPyramidenStumpfMethoden::deckHoeheKante()
{
    // The counterpart of grundHoeheKante, going outward from the top. r1 is a sum of positive
    // lengths, so no test for a missing solution is needed.
    bool fehler = false;
    const long double r = pythagorasKathete("r", "s", "h", wert(S::pyStSeitenKante), wert(S::pyStHoehe), fehler);
    zeile(wobeiR);
    if (r2 == 0)
        r2 = sinusHypotenuse("r2", "gamma2/2", "a2/2", 180.0L / n, wert(S::pyStDeckSeite) / 2);
    r1 = r + r2;
    zeile("Es folgt r1=r+r2=" + zahl(r1));
    wert(S::pyStGrundSeite) = 2 * sinusKathete("a1/2", "gamma1/2", "r1", 180.0L / n, r1);
    zeile("Ergebnis: a1=" + zahl(wert(S::pyStGrundSeite)));
    return groessenAusGrundDeckUndHoehe();
}

// (a2, h, k)
bool TPyramidenStumpfMethoden::deckHoeheSeitenHoehe()
{
    // Outward again, with d1=d+d2: for n=4, a2=4, h=4 and k=5 this is 3+2=5, and
    // a1=2*5*tan(45°)=10.
    bool fehler = false;
    const long double d = pythagorasKathete("d", "k", "h", wert(S::pyStseitenHoehe), wert(S::pyStHoehe), fehler);
    zeile(wobeiD);
    const long double d2 = tanAnKathete("d2", "gamma2/2", "a2/2", 180.0L / n, wert(S::pyStDeckSeite) / 2);
    zeile("Es folgt d1=d+d2=" + zahl(d + d2));
    wert(S::pyStGrundSeite) = 2 * tanGegenKathete("a1/2", "gamma1/2", "d1", 180.0L / n, d + d2);
    zeile("Ergebnis: a1=" + zahl(wert(S::pyStGrundSeite)));
    return groessenAusGrundDeckUndHoehe();
}

// (a2, s, k)
bool TPyramidenStumpfMethoden::deckKanteSeitenHoehe()
{
    // a1=2*a+a2 is positive for any a, but s and k may still be too far apart for this n;
    // grundDeckKante reports that.
    bool fehler = false;
    const long double x =
        pythagorasKathete("a", "s", "k", wert(S::pyStSeitenKante), wert(S::pyStseitenHoehe), fehler);
    zeile(wobeiA);
    wert(S::pyStGrundSeite) = 2 * x + wert(S::pyStDeckSeite);
    zeile("Es folgt a1=2*a+a2=" + zahl(wert(S::pyStGrundSeite)));
    return grundDeckKante();
}

// (a2, k, alpha)
bool TPyramidenStumpfMethoden::deckSeitenHoeheWinkel()
{
    // Here the difference k/sqrt(w) is added to a2, so in contrast to grundSeitenHoeheWinkel no
    // limit has to be tested.
    const long double w = klammerwertW();
    zeile("Aus dieser Gleichung ergibt sich a1=a2+k/sqrt(w)");
    wert(S::pyStGrundSeite) = wert(S::pyStseitenHoehe) / std::sqrt(w) + wert(S::pyStDeckSeite);
    zeile("Ergebnis: a1=" + zahl(wert(S::pyStGrundSeite)));
    return grundDeckSeitenHoehe();
}

// Writes the derivation that r and d are both proportional to a1-a2 and returns the common factor.
// With n=4 and tan(alpha)^2=16/18, the terms are 0.444 and 0.25, so w=0.694 and sqrt(w)=0.833; k=5
// then means a1-a2=6. w is positive, so callers may divide by its root.
long double TPyramidenStumpfMethoden::klammerwertW()
{
    naechsterSchritt();
    zeile("Es gilt k^2=h^2+d^2=h^2+(d1-d2)^2 (1) - Satz des Pythagoras im Dreieck aus h,k und d");
    zeile("Weiter gilt h=r*tan(alpha)=(r1-r2)*tan(alpha) (2) - Tangensdefinition im Dreieck aus r,h und s");
    zeile("Setzt man (2) in (1) ein, so folgt:");
    zeile("k^2=(r1-r2)^2*tan(alpha)^2+(d1-d2)^2 (3)");
    zeile("Auch gilt r1=a1/(2*sin(pi/n)) bzw. r2=a2/(2*sin(pi/n)) (4) - Sinusdefinition im Dreieck aus r1,d1,a1 "
          "bzw. r2,d2,a2");
    zeile("Schließlich gilt: d1=a1/(2*tan(pi/n)) bzw. d2=a2/(2*tan(pi/n)) (5) - Tangensdefinition im Dreieck aus "
          "r1,d1,a1 bzw. r2,d2,a2");
    zeile("Einsetzen von (4) und (5) in (3) ergibt:");
    zeile("k^2=((a1-a2)/(2*sin(pi/n)))^2*tan(alpha)^2+((a1-a2)/(2*tan(pi/n)))^2");
    zeile("Ausklammern von (a1-a2)^2 ergibt:");
    zeile("k^2=(a1-a2)^2*[1/(2*sin(pi/n))^2*tan(alpha)^2+1/(2*tan(pi/n))^2]");
    zeile("Division durch den Faktor in der eckigen Klammer und Wurzelziehen ergibt:");
    const long double T = std::tan(gradToBogen(wert(S::pyStneigungswinkel)));
    const long double sn = 2 * std::sin(pi / n);
    const long double tn = 2 * std::tan(pi / n);
    const long double w = T * T / (sn * sn) + 1 / (tn * tn);
    zeile("a1-a2=k/sqrt(w), wobei w der Klammerwert w=" + zahl(w) + " ist");
    return w;
}

// Expects exactly three of the six core quantities to be non-zero, at least one of them a side;
// loesen sees to that by its checks and by converting perimeters and areas first. The last return
// of each group is therefore reached by elimination, with alpha as a known value.
bool TPyramidenStumpfMethoden::kern()
{
    const bool a1 = wert(S::pyStGrundSeite) != 0;
    const bool a2 = wert(S::pyStDeckSeite) != 0;
    const bool h = wert(S::pyStHoehe) != 0;
    const bool s = wert(S::pyStSeitenKante) != 0;
    const bool k = wert(S::pyStseitenHoehe) != 0;
    if (a1 && a2) {
        if (h)
            return groessenAusGrundDeckUndHoehe();
        if (s)
            return grundDeckKante();
        if (k)
            return grundDeckSeitenHoehe();
        return grundDeckWinkel();
    }
    if (a1) {
        if (h && s)
            return grundHoeheKante();
        if (h && k)
            return grundHoeheSeitenHoehe();
        // Only alpha can be the third value here. h and alpha give s=h/sin(alpha), which turns the
        // case into (a1, h, s); s with alpha is led to the same triple below through
        // h=s*sin(alpha).
        if (h) {
            wert(S::pyStSeitenKante) =
                sinusHypotenuse("s", "alpha", "h", wert(S::pyStneigungswinkel), wert(S::pyStHoehe));
            return grundHoeheKante();
        }
        if (s && k)
            return grundKanteSeitenHoehe();
        if (s) {
            wert(S::pyStHoehe) =
                sinusKathete("h", "alpha", "s", wert(S::pyStneigungswinkel), wert(S::pyStSeitenKante));
            return grundHoeheKante();
        }
        return grundSeitenHoeheWinkel();
    }
    // Without a1 the side is a2, and the same combinations follow in the same order.
    if (h && s)
        return deckHoeheKante();
    if (h && k)
        return deckHoeheSeitenHoehe();
    if (h) {
        wert(S::pyStSeitenKante) = sinusHypotenuse("s", "alpha", "h", wert(S::pyStneigungswinkel), wert(S::pyStHoehe));
        return deckHoeheKante();
    }
    if (s && k)
        return deckKanteSeitenHoehe();
    if (s) {
        wert(S::pyStHoehe) = sinusKathete("h", "alpha", "s", wert(S::pyStneigungswinkel), wert(S::pyStSeitenKante));
        return deckHoeheKante();
    }
    return deckSeitenHoeheWinkel();
}

// Needs the solved a1, a2, h, s and k. Perimeters and areas are derived only when zero, since
// those entered are still in ziel.
void TPyramidenStumpfMethoden::restlicheGroessen()
{
    const long double a1 = wert(S::pyStGrundSeite);
    const long double a2 = wert(S::pyStDeckSeite);
    if (wert(S::pyStGrundUmfang) == 0) {
        naechsterSchritt();
        wert(S::pyStGrundUmfang) = n * a1;
        zeile("Für den Umfang U1 der Grundfläche gilt U1=n*a1=" + zahl(wert(S::pyStGrundUmfang)));
    }
    if (wert(S::pyStDeckUmfang) == 0) {
        naechsterSchritt();
        wert(S::pyStDeckUmfang) = n * a2;
        zeile("Für den Umfang U2 der Deckfläche gilt U2=n*a2=" + zahl(wert(S::pyStDeckUmfang)));
    }
    if (wert(S::pyStGrundflaeche) == 0) {
        naechsterSchritt();
        wert(S::pyStGrundflaeche) = FlaechenInhaltNEck(n, a1, "G1", "a1");
    }
    if (wert(S::pyStDeckFlaeche) == 0) {
        naechsterSchritt();
        wert(S::pyStDeckFlaeche) = FlaechenInhaltNEck(n, a2, "G2", "a2");
    }
    const long double G1 = wert(S::pyStGrundflaeche);
    const long double G2 = wert(S::pyStDeckFlaeche);
    naechsterSchritt();
    zeile("Für den Mantel gilt M=n*m*k, mit m=(a1+a2)/2 (Mittellinie eines Seitentrapezes)");
    // The order matters from here: O adds the two areas to this M. For n=4, a1=10, a2=4 and k=5,
    // M=4*7*5=140 and O=140+100+16=256; with h=4, V=4/3*(100+40+16)=208.
    wert(S::pyStMantel) = n * (a1 + a2) / 2 * wert(S::pyStseitenHoehe);
    zeile("Ergebnis: M=" + zahl(wert(S::pyStMantel)));
    naechsterSchritt();
    wert(S::pyStOberflaeche) = wert(S::pyStMantel) + G1 + G2;
    zeile("Es gilt O=M+G1+G2=" + zahl(wert(S::pyStOberflaeche)));
    naechsterSchritt();
    wert(S::pyStVolumen) = wert(S::pyStHoehe) / 3 * (G1 + std::sqrt(G1 * G2) + G2);
    zeile("Es gilt V=h/3*(G1+sqrt(G1*G2)+G2)=" + zahl(wert(S::pyStVolumen)));
    // Both angles come from a sine, k/s and h/k. The solved lengths keep s>k>h, so the ratios stay
    // below 1 and the flag is not read.
    bool fehler = false;
    wert(S::pyStbeta) = sinusWinkel("beta", "s", "k", wert(S::pyStSeitenKante), wert(S::pyStseitenHoehe), fehler);
    wert(S::pyStDelta) = sinusWinkel("delta", "k", "h", wert(S::pyStseitenHoehe), wert(S::pyStHoehe), fehler);
}

// Checks first, then converts perimeters and areas to sides, lets kern solve the triple and adds
// the rest only on success. Contradictory input ends before any worked line is written.
bool TPyramidenStumpfMethoden::loesen()
{
    loesungswegInsMemo = false;
    if (!eingabenPruefen())
        return false;
    const auto gegeben = [this](S g) { return wert(g) != 0; };
    const bool seitenGroesse = gegeben(S::pyStGrundSeite) || gegeben(S::pyStDeckSeite) ||
                               gegeben(S::pyStGrundUmfang) || gegeben(S::pyStDeckUmfang) ||
                               gegeben(S::pyStGrundflaeche) || gegeben(S::pyStDeckFlaeche);
    if (!seitenGroesse) {
        // Three of h, s, k and alpha: for a fixed n any two of them fix the
        // third, and together they fix only the difference of the sides.
        if (!gegeben(S::pyStseitenHoehe))
            return abbruch("Die Größen sind nicht unabhängig voneinander, da sin(alpha)=h/s");
        return abbruch("Die Größen sind nicht unabhängig voneinander und legen a1 und a2 nicht fest");
    }
    flaechenErklaerung = false;
    stumpfEinleitung(n);
    // A side is written only from a given perimeter or area of its own face. The checks have ruled
    // out a second value for that face, so no entered side is overwritten.
    for (const S g : {eins, zwei, drei}) {
        switch (g) {
        case S::pyStGrundUmfang: wert(S::pyStGrundSeite) = seiteAusUmfang(wert(g), n, "U1", "a1"); break;
        case S::pyStDeckUmfang: wert(S::pyStDeckSeite) = seiteAusUmfang(wert(g), n, "U2", "a2"); break;
        case S::pyStGrundflaeche: wert(S::pyStGrundSeite) = seiteAusflaeche(wert(g), n, "G1", "a1"); break;
        case S::pyStDeckFlaeche: wert(S::pyStDeckSeite) = seiteAusflaeche(wert(g), n, "G2", "a2"); break;
        default: break;
        }
    }
    const bool ergebnis = kern();
    if (ergebnis)
        restlicheGroessen();
    // Also done after a failure, because the conversion steps may have used the area formulas. The
    // range check comes last, when ziel is complete.
    if (flaechenErklaerung)
        flaecheNEck(n);
    return ergebnis && imZahlbereich(ziel);
}

void TPyramidenStumpfMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

void TPyramidenStumpfMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                                    const TPyramidenStumpfZeichenAuswahl& auswahl)
{
    const TVektorR3 gemerkt = mittlererPunkt;
    long double a1 = wert(S::pyStGrundSeite);
    // The sample's top side is fixed here because the call below receives only a1 and h.
    const long double a2 = muster ? 10.0L : wert(S::pyStDeckSeite);
    long double h = wert(S::pyStHoehe);
    const int k = nEckZeichnungBeginnen(n, a1, h);
    T3DGeometrie& szene = zeichnung.szene();
    TEuklidGeoR3 geo(false);
    // The vector from base to top. It is built after nEckZeichnungBeginnen so that it uses the
    // height as it stands for the drawing.
    const TVektorR3 v = geo.skalarMultiplikation(h, TVektorR3{0, 0, 1});
    TVektorR3Feld grund;
    TVektorR3Feld deck;
    flaecheNEckErstellen(grund, k, a1);
    // Both faces get the same number of corners k, so deck[i] and grund[i] are the ends of one
    // side edge.
    flaecheNEckErstellen(deck, k, a2);
    for (TVektorR3& p : deck)
        p = geo.vektorSumme(p, v);
    szene.rinneErzeugen(grund, deck);
    initEckpunkte(szene, grund, 1, k);
    initEckpunkteNamen(szene, 1, k, 1);
    initEckpunkte(szene, deck, k + 1, k);
    initEckpunkteNamen(szene, k + 1, k, 2);
    zeichnung.eckpunkteZeigen();
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Rinne, 0));

    const TVektorR3 M1 = geo.erzeugeMitte(grund);
    const TVektorR3 M2 = geo.erzeugeMitte(deck);
    const TVektorR3 R1 = geo.erzeugeMitte(grund[0], grund[1]);
    const TVektorR3 R2 = geo.erzeugeMitte(deck[0], deck[1]);
    THilfsStrecken linien(szene, muster);
    linien.strecke(auswahl.koerperHoehe, 1, M1, M2, "M1", "M2");
    linien.strecke(auswahl.grundDreieck, 2, M1, grund[0], "M1", "A1");
    linien.strecke(auswahl.grundDreieck, 3, M1, grund[1], "M1", "B1");
    linien.strecke(auswahl.grundDreieck, 4, M1, R1, "M1", "R1");
    linien.strecke(auswahl.deckDreieck, 5, M2, deck[0], "M2", "A2");
    linien.strecke(auswahl.deckDreieck, 6, M2, deck[1], "M2", "B2");
    linien.strecke(auswahl.deckDreieck, 7, M2, R2, "M2", "R2");
    linien.strecke(auswahl.seitenHoehe, 8, R1, R2, "R1", "R2");
    // The sample also shows the lines of the frustum's worked solution.
    if (muster) {
        const TVektorR3 richtung = geo.normiert(geo.vektorDifferenz(grund[1], grund[0]));
        // Three auxiliary lines complete the right triangles of the derivation. A2N1 is the height
        // dropped from A2, the side h in the triangle of r, h and s.
        linien.strecke(false, 9, deck[0], geo.vektorDifferenz(deck[0], v), "A2", "N1");
        // T1 lies on A1B1 at the distance (a1-a2)/2 from A1, so A2T1 is the slant height in the
        // triangle of a, k and s. The direction has to be normalised for that distance to be
        // right.
        linien.strecke(false, 10, deck[0],
                       geo.vektorSumme(grund[0], geo.skalarMultiplikation((a1 - a2) / 2, richtung)), "A2", "T1");
        // R2P1 is the height in the triangle of d, h and k, whose hypotenuse is R1R2.
        linien.strecke(false, 11, R2, geo.vektorDifferenz(R2, v), "R2", "P1");
    }
    linien.zeichnen(zeichnung);
    for (int p = 1; p <= 2 * k && p <= static_cast<int>(szene.farbPunkteR3Feld.size()); ++p)
        zeichnung.eingabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, p));
    zeichnungAbschliessen(zeichnung, gemerkt);
}
