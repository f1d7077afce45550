// The triangle solvers for data that show the triangle to be isosceles: a
// height as long as the bisector or the median of its vertex (or a bisector
// as long as the median) makes that vertex the apex and the line the
// symmetry axis; two equal medians make the third vertex the apex.

#include "planimetry/dreieckunit.h"

#include "planimetry/dreieckunit_intern.h"

using namespace dreieckIntern;

namespace {

// An isosceles triangle with the apex V: the given side or angle g decides
// the case and the two legs p1, p2 (p1 is computed first).
struct Fall {
    // The given piece seen from the apex: the side opposite it, one of the two legs, the angle at
    // it, or one of the other two angles.
    enum Art { basis, schenkel, spitze, basiswinkel } art;
    // In the schenkel case p1 is the given leg itself and only p2 remains to be filled in. In the
    // other cases both legs are unknown.
    G p1, p2;
};

// v is the vertex index 0 to 2 of the apex. Whatever matches none of the four comparisons is taken
// for a base angle without a further test, so g must be a side or an angle.
Fall fallZu(G g, int v)
{
    // The legs of apex V in the order the base and apex cases name them.
    static constexpr G schenkel[3][2] = {
        {G::seiteB, G::seiteC}, {G::seiteA, G::seiteC}, {G::seiteA, G::seiteB}};
    const G s1 = schenkel[v][0], s2 = schenkel[v][1];
    if (g == seiteAn(v))
        return {Fall::basis, s1, s2};
    if (g == s1)
        return {Fall::schenkel, s1, s2};
    if (g == s2)
        return {Fall::schenkel, s2, s1};
    // The swap for v == 0 changes only which leg is named and computed first; both get the same
    // length.
    if (g == winkelAn(v))
        return v == 0 ? Fall{Fall::spitze, s2, s1} : Fall{Fall::spitze, s1, s2};
    // A base angle: p1 is the leg from its vertex to the apex.
    const G p1 = seiteAn(3 - ecke(g) - v);
    // The vertex indices add up to 3, so 3 - ecke(g) - v is the remaining vertex, and the side
    // opposite it joins the other two. With the apex at 0 and g at 1 this gives index 2, hence
    // seiteC.
    return {Fall::basiswinkel, p1, p1 == s1 ? s2 : s1};
}

}  // namespace

// Takes g plus the symmetry axis, completes ziel up to three sides or two sides and the angle
// between them, and leaves the rest to the general solver. Returns false after printing the reason
// if no triangle exists.
bool TDreiecksMethoden::loeseGleichschenkligMitBasishoehe(G g, G achse)
{
    const int v = ecke(achse);
    const G hb = hoeheAn(v);
    const G base = seiteAn(v);
    // Must precede the switch, since the cases calculate with ziel[hb]. If achse already is the
    // height, this changes nothing.
    ziel[hb] = ziel[achse];
    const Fall f = fallZu(g, v);
    naechsterSchritt();
    const std::string gegebeneBasis = f.art == Fall::basis ? "=" + zahl(ziel[base]) : "";
    zeile("Es handelt sich um ein gleichschenkliges Dreieck mit der Basis " + sym(base) +
          gegebeneBasis + " und der Basishöhe " + sym(hb) + "=" + zahl(ziel[achse]));
    const std::string gleichschenklig = "Wegen der Gleichschenkligkeit gilt auch ";
    switch (f.art) {
    case Fall::spitze:
    case Fall::basiswinkel: {
        const bool spitze = f.art == Fall::spitze;
        // Two base angles of 90° or more would leave nothing for the apex angle.
        if (!spitze && vergleiche(ziel[g], 90) >= 0) {
            zeile("In einem gleichschenkligen Dreieck muss jeder Basiswinkel - hier " + sym(g) +
                  " - kleiner als 90° sein");
            return false;
        }
        // The height halves the apex angle and is perpendicular to the base. With hb=3, an apex
        // angle of 120° gives 3/cos(60°)=6, and a base angle of 30° gives the same leg,
        // 3/sin(30°)=6.
        const long double x = spitze ? ziel[hb] / std::cos(bogen(ziel[g]) / 2)
                                     : ziel[hb] / std::sin(bogen(ziel[g]));
        ziel[f.p1] = x;
        ziel[f.p2] = x;
        zeile(spitze ? "Anwendung von cosinus im rechtwinkligen Teildreieck:"
                     : "Anwendung von sinus im rechtwinkligen Teildreieck:");
        const std::string funktion = spitze ? "/cos(" + sym(g) + "/2)=" : "/sin(" + sym(g) + ")=";
        zeile(sym(f.p1) + "=" + sym(hb) + funktion + zahl(x));
        zeile(gleichschenklig + sym(f.p2) + "=" + sym(f.p1) + "=" + zahl(x));
        G apex = g;
        if (!spitze) {
            apex = winkelAn(v);
            ziel[apex] = 180 - 2 * ziel[g];
            zeile(sym(apex) + "=180°-2*" + sym(g) + "=" + zahl(ziel[apex]) + "°");
        }
        return loeseSeiteWinkelSeite(ziel, f.p1, apex, f.p2);
    }
    case Fall::schenkel:
        // Equality is rejected too, because the base would shrink to zero.
        if (vergleiche(ziel[g], ziel[hb]) <= 0) {
            zeile(sym(g) + " muss größer als " + sym(achse) + " sein - " + sym(g) +
                  " ist Hypotenuse in einem rechtwinkligen Teildreieck");
            return false;
        }
        // Half the base is the other cathetus: a leg of 5 and a height of 4 give 2*sqrt(25-16)=6.
        ziel[base] = 2 * std::sqrt(ziel[g] * ziel[g] - ziel[hb] * ziel[hb]);
        zeile("Anwendung des Satzes von Pythagoras im rechtwinkligen Teildreieck:");
        zeile(sym(base) + "=2*sqrt(" + sym(g) + "^2-" + sym(hb) + "^2)=" + zahl(ziel[base]));
        ziel[f.p2] = ziel[g];
        zeile(gleichschenklig + sym(f.p2) + "=" + sym(g) + "=" + zahl(ziel[g]));
        return loeseSeiteSeiteSeite(ziel, G::seiteA, G::seiteB, G::seiteC);
    case Fall::basis: {
        // The reverse calculation: height 4 and base 6 give sqrt(16+36/4)=5.
        const long double x =
            std::sqrt(ziel[hb] * ziel[hb] + ziel[base] * ziel[base] / 4);
        ziel[f.p1] = x;
        ziel[f.p2] = x;
        zeile("Anwendung des Satzes von Pythagoras im rechtwinkligen Teildreieck:");
        zeile(sym(f.p1) + "=sqrt(" + sym(hb) + "^2+(" + sym(base) + "/2)^2)=" + zahl(x));
        zeile(gleichschenklig + sym(f.p2) + "=" + sym(f.p1) + "=" + zahl(x));
        return loeseSeiteSeiteSeite(ziel, G::seiteA, G::seiteB, G::seiteC);
    }
    }
    return false;
}

// s is the median on the symmetry axis, t one from a base vertex. The centroid, the midpoint of
// the base and that base vertex form a right triangle, which yields the base.
bool TDreiecksMethoden::loeseGleichschenkligMitSeitenhalbierenden(G s, G t)
{
    const int v = ecke(s);
    const G base = seiteAn(v);
    const G hb = hoeheAn(v);
    naechsterSchritt();
    // When winkelhalbierendeIstSymmetrieachse calls this method, it has already printed the axis
    // sentence in its own step.
    if (schritt == 1)
        zeile("Das Dreieck ist gleichschenklig mit der Symmetrieachse " + sym(s) +
              ", die somit auch Höhe ist");
    zeile("Seitenhalbierende schneiden sich im Verhältnis 2:1");
    zeile("Anwendung des Satzes von Pythagoras im Teildreieck aus dem oberen Teil von " + sym(t) +
          ", dem unteren Teil von " + sym(s) + " und " + sym(base) + "/2");
    ziel[hb] = ziel[s];
    const long double zweiDrittel = 2.0L / 3, einDrittel = 1.0L / 3;
    const long double oben = zweiDrittel * ziel[t];
    const long double unten = einDrittel * ziel[s];
    // Square of half the base. For t=7.5 and s=9 the parts are 5 and 3, so d=25-9=16 and the base
    // is 8.
    const long double d = oben * oben - unten * unten;
    if (positivBei(d, oben * oben + unten * unten)) {
        ziel[base] = 2 * std::sqrt(d);
        zeile(sym(base) + "=2*sqrt((2/3*" + sym(t) + ")^2-(1/3*" + sym(s) + ")^2)=" +
              zahl(ziel[base]));
        return loeseGleichschenkligMitBasishoehe(base, hb);
    }
    zeile("");
    // The limit follows from 2/3*t > 1/3*s, that is t > s/2.
    zeile(sym(t) + " muss größer als " + zahl(ziel[s] / 2) +
          " sein, weil in einem rechtwinkligen Dreieck die Hypotenuse am größten sein muss");
    return false;
}

bool TDreiecksMethoden::winkelhalbierendeIstSymmetrieachse(G w, G t)
{
    const G s = seitenhalbierendeAn(ecke(w));
    naechsterSchritt();
    zeile("Das Dreieck ist gleichschenklig mit der Symmetrieachse " + sym(w) + ", also gilt auch " +
          sym(s) + "=" + sym(w));
    ziel[s] = ziel[w];
    return loeseGleichschenkligMitSeitenhalbierenden(s, t);
}

bool TDreiecksMethoden::zweiGleicheSeitenhalbierende(G g, G s1, G s2)
{
    // The index sum 3 again gives the remaining vertex: medians from 0 and 2 lead to the one from
    // 1. g has to start at that same vertex, which is not checked here.
    const G s3 = seitenhalbierendeAn(3 - ecke(s1) - ecke(s2));
    naechsterSchritt();
    zeile("Das Dreieck ist gleichschenklig mit der Symmetrieachse " + sym(s3) + ", also gilt auch " +
          sym(g) + "=" + sym(s3));
    ziel[s3] = ziel[g];
    // Reads all three medians from ziel, so s1 and s2 must already have their values there.
    return loeseDreiSeitenhalbierende(G::seitenhalbierendeA, G::seitenHalbierendeB,
                                      G::seitenHalbierendeC);
}
