// The triangle solvers from sides and medians. A median s_x bisects the
// side x: 4*s_x^2 = 2*(y^2+z^2) - x^2 with y, z the other sides, and the
// law of cosines holds in the two partial triangles it cuts off. The
// centroid divides every median in the ratio 2:1 (the upper part, from the
// vertex, is 2/3 of it), which gives partial triangles of parts of medians
// and halves of sides.

#include "planimetry/dreieckunit.h"

#include "planimetry/dreieckunit_intern.h"

using namespace dreieckIntern;

namespace {

// The L suffix keeps the division in long double; 2 / 3 in integers would be 0, and 2.0 / 3 would
// be rounded to double first.
const long double zweiDrittel = 2.0L / 3;
const long double einDrittel = 1.0L / 3;

}  // namespace

// Adding the law of cosines for the two partial triangles cancels the delta terms, which leaves
// x^2=2*(s1^2+s2^2-2*l^2) for the bisected side. Sides 3 and 4 with the median 2,5 give
// u=2*(9+16-12,5)=25, so the third side is 5. From there on it is a triangle with three known
// sides.
bool TDreiecksMethoden::loeseSeiteSeiteDritteSeitenhalbierende(G seite1, G seite2, G linie)
{
    const G r = seiteAn(ecke(linie));
    const long double m = ziel[linie];
    naechsterSchritt();
    const std::string s1 = sym(seite1), s2 = sym(seite2), l = sym(linie), x = sym(r);
    zeile("Die Anwendung des Cosinussatzes in einem Teildreieck ergibt:");
    zeile(s1 + "^2=" + l + "^2+(" + x + "/2)^2-2*" + l + "*" + x + "/2*cos(delta)");
    zeile("Die Anwendung des Cosinussatzes im angrenzenden Teildreieck ergibt:");
    zeile(s2 + "^2=" + l + "^2+(" + x + "/2)^2-2*" + l + "*" + x + "/2*cos(180°-delta)");
    zeile("Unter Verwendung von cos(180°-delta)=-cos(delta), der Addition der beiden Gleichungen "
          "und der Auflösung nach " +
          x + " folgt:");
    zeile(x + "=sqrt(2*(" + s1 + "^2+" + s2 + "^2-2*" + l + "^2))");
    const long double u =
        2 * (ziel[seite1] * ziel[seite1] + ziel[seite2] * ziel[seite2] - 2 * m * m);
    // The same terms as in u, but all added, give the size against which positivBei judges u: a
    // difference of nearly equal squares can be left over from rounding alone.
    const long double quadrate =
        2 * (ziel[seite1] * ziel[seite1] + ziel[seite2] * ziel[seite2] + 2 * m * m);
    if (positivBei(u, quadrate)) {
        ziel[r] = std::sqrt(u);
        // A positive u is not enough. Sides 3 and 4 with the median 3,52 give u=0,4384 and a third
        // side of about 0,66, which cannot bridge the difference of 1 between the two sides.
        if (istDreieck(ziel[r], ziel[seite1], ziel[seite2]))
            return loeseSeiteSeiteSeite(ziel, seite1, seite2, r);
        zeile("Die errechnete Seite erfüllt nicht die Bedingung, dass die Summe zweier Seiten "
              "größer als die dritte Seite sein muss");
        return false;
    }
    zeile("Da die Diskriminante den Wert " + zahl(u) + " hat, gibt es keine Lösung");
    // At this median u becomes 0. It is a necessary bound only: for the sides 3 and 4 it is about
    // 3,54, while the triangle inequality already demands a median below 3,5.
    const long double grenze =
        std::sqrt((ziel[seite1] * ziel[seite1] + ziel[seite2] * ziel[seite2]) / 2);
    zeile(l + " muss kleiner als " + zahl(grenze) + " sein");
    return false;
}

// Here linie has to be the median that bisects seite, since x/2, y and the median are taken as one
// partial triangle. The angle between the two sides belongs to this partial triangle and to the
// whole one alike, so it completes a side-angle-side problem.
bool TDreiecksMethoden::loeseSeiteSeiteSeitenhalbierende(G seite, G andereSeite, G linie)
{
    const long double x = ziel[seite], y = ziel[andereSeite], m = ziel[linie];
    if (!istDreieck(m, y, x / 2)) {
        zeile(sym(seite) + "/2, " + sym(andereSeite) + " und " + sym(linie) +
              " bilden kein Dreieck - die Summe zweier Seiten muss größer als die dritte Seite "
              "sein");
        return false;
    }
    const G w = winkelZwischen(seite, andereSeite);
    naechsterSchritt();
    zeile("Die Anwendung des Cosinussatzes in einem Teildreieck ergibt:");
    // The usual denominator 2*(x/2)*y shortens to x*y. With x=6, y=5 and m=4 the quotient is
    // (9+25-16)/30=0,6 and the angle about 53,13°. The check above keeps the quotient between -1
    // and 1.
    ziel[w] = grad(arcusCosinus(((x / 2) * (x / 2) + y * y - m * m) / (x * y)));
    zeile(sym(w) + "=arccos(((" + sym(seite) + "/2)^2+" + sym(andereSeite) + "^2-" + sym(linie) +
          "^2)/(" + sym(seite) + "*" + sym(andereSeite) + "))=" + zahl(ziel[w]) + "°");
    return loeseSeiteWinkelSeite(ziel, seite, w, andereSeite);
}

// The parameters stay unnamed because the three medians are read from their fixed places in ziel.
// The written steps describe an elimination, but the code evaluates its closed result directly,
// once for each side.
bool TDreiecksMethoden::loeseDreiSeitenhalbierende(G, G, G)
{
    const G sa = G::seitenhalbierendeA, sb = G::seitenHalbierendeB, sc = G::seitenHalbierendeC;
    const G a = G::seiteA, b = G::seiteB, c = G::seiteC;
    naechsterSchritt();
    zeile("Grundlage sind die drei Gleichungen (Beziehung von Stewart): ");
    struct Gleichung {
        G linie, s1, s2, s0;
    };
    for (const Gleichung& g : {Gleichung{sa, b, c, a}, Gleichung{sb, a, c, b},
                               Gleichung{sc, a, b, c}})
        zeile("4*" + sym(g.linie) + "^2=2*(" + sym(g.s1) + "^2+" + sym(g.s2) + "^2)-" + sym(g.s0) +
              "^2");
    zeile("Die dritte Gleichung wird nach " + sym(c) + "^2 aufgelöst und das Ergebnis in die beiden "
          "anderen Gleichungen eingesetzt");
    zeile("Die zweite Gleichung wird nach " + sym(b) + "^2 aufgelöst und das Ergebnis in die "
          "erste Gleichung eingesetzt");
    zeile("Die erste Gleichung wird nun nach " + sym(a) + " aufgelöst. Ergebnis:");
    zeile(sym(a) + "=2*sqrt(2*" + sym(sb) + "^2+2*" + sym(sc) + "^2-" + sym(sa) + "^2)/3");
    const long double ma = ziel[sa], mb = ziel[sb], mc = ziel[sc];
    // Inserting the three equations gives R1=9*a^2/4, hence a=2*sqrt(R1)/3; R2 and R3 follow by
    // exchanging the roles. Medians 3, 4 and 5 give R1=32+50-9=73 and a of about 5,70.
    const long double R1 = 2 * mb * mb + 2 * mc * mc - ma * ma;
    // One scale serves all three radicands, as it is at least as large as the sum of the absolute
    // terms in each of them.
    const long double quadrate = 2 * (ma * ma + mb * mb + mc * mc);
    if (!positivBei(R1, quadrate)) {
        zeile("Der Radikand ist " + zahl(R1) + ", also gibt es keine Lösung");
        return false;
    }
    const long double wertA = 2 * std::sqrt(R1) / 3;
    zeile("Es folgt " + sym(a) + "=" + zahl(wertA));
    const long double R2 = 2 * ma * ma + 2 * mc * mc - mb * mb;
    const long double R3 = 2 * ma * ma + 2 * mb * mb - mc * mc;
    if (!positivBei(R2, quadrate) || !positivBei(R3, quadrate)) {
        zeile("Die Rückeinsetzung ergibt eine nicht positive Wurzel, also gibt es keine Lösung");
        return false;
    }
    const long double wertB = 2 * std::sqrt(R2) / 3, wertC = 2 * std::sqrt(R3) / 3;
    zeile("Rückeinsetzung liefert die anderen Werte:");
    zeile(sym(b) + "=" + zahl(wertB) + " und " + sym(c) + "=" + zahl(wertC));
    ziel[a] = wertA;
    ziel[b] = wertB;
    ziel[c] = wertC;
    // Three positive radicands do not yet make a triangle: medians 1, 2 and 3,1 give sides of
    // about 3,41, 2,77 and 0,42, and the two shorter ones do not reach the longest.
    if (istDreieck(wertA, wertB, wertC))
        return loeseSeiteSeiteSeite(ziel, a, b, c);
    zeile("Die errechneten Seiten erfüllen nicht die Dreiecksungleichung, dass die Summe zweier "
          "Dreiecksseiten größer als die dritte Seite sein muss");
    return false;
}

// The centroid and the ends of seite form the first partial triangle, with the upper parts of both
// medians as its other sides. The second one shares the upper part v and has half of y as a side.
// Together they yield y and the angle w between y and seite, in two parts. The order of linie1 and
// linie2 does not matter for the calculation, because the table assigns the roles.
bool TDreiecksMethoden::loeseSeiteAndereSeitenhalbierende(G seite, G linie1, G linie2)
{
    // The side y found first, the angle w between seite and y, the median
    // m_y to y and the median m_w from w's vertex.
    struct Rollen {
        G y, w, my, mw;
    };
    // Indexed by the corner opposite seite, in the order A, B, C. In each row w has to lie between
    // seite and y, and mw has to start at the vertex of w; otherwise the two partial angles would
    // not add up to w.
    static constexpr Rollen rollen[3] = {
        {G::seiteC, G::winkelB, G::seitenHalbierendeC, G::seitenHalbierendeB},
        {G::seiteA, G::winkelC, G::seitenhalbierendeA, G::seitenHalbierendeC},
        {G::seiteB, G::winkelA, G::seitenHalbierendeB, G::seitenhalbierendeA},
    };
    const auto [y, w, my, mw] = rollen[ecke(seite)];
    const long double x = ziel[seite];
    const long double u = zweiDrittel * ziel[my];
    const long double v = zweiDrittel * ziel[mw];
    if (!istDreieck(x, u, v)) {
        zeile(sym(seite) + " und die oberen Teile der beiden Seitenhalbierenden " + sym(linie1) +
              " und " + sym(linie2) + " bilden kein Dreieck");
        return false;
    }
    // The copy has to come before y and w are written to ziel: the second solution starts in ziel2
    // from the given quantities and must not inherit results of the first.
    gegebeneNachZiel2Kopieren(seite, linie1, linie2);
    naechsterSchritt();
    zeile("Seitenhalbierende schneiden sich im Verhältnis 2:1. Es wird der Cosinussatz im "
          "1. Teildreieck aus den oberen Teilen der Seitenhalbierenden und der Seite " +
          sym(seite) + " angewandt:");
    const long double delta = arcusCosinus((u * u + v * v - x * x) / (2 * u * v));
    zeile("delta=arccos(((2/3*" + sym(my) + ")^2+(2/3*" + sym(mw) + ")^2-" + sym(seite) +
          "^2)/(8/9*" + sym(my) + "*" + sym(mw) + "))=" + zahl(grad(delta)) + "°");
    zeile("Im daneben liegenden 2. Teildreieck kann die halbe Seite " + sym(y) +
          " mit Hilfe des Cosinussatzes berechnet werden:");
    // The factor 2 of the law of cosines cancels against u/2, which leaves u*v. With u=3, v=4 and
    // x=5, delta is 90° and h=sqrt(2,25+16), about 4,27, so y is about 8,54.
    const long double h =
        wurzel((u / 2) * (u / 2) + v * v - std::cos(planimetriePi - delta) * u * v);
    zeile(sym(y) + "/2=sqrt((1/3*" + sym(my) + ")^2+(2/3*" + sym(mw) + ")^2-4/9*" + sym(my) + "*" +
          sym(mw) + "*cos(180°-delta))");
    zeile("Ergebnis: " + sym(y) + "=" + zahl(2 * h));
    naechsterSchritt();
    ziel[y] = 2 * h;
    zeile("Im 1. Teildreieck kann mithilfe Cosinussatzes ein Teilwinkel von " + sym(w) +
          " berechnet werden:");
    const long double epsilon1 = arcusCosinus((x * x + v * v - u * u) / (2 * x * v));
    zeile("epsilon1=arccos((" + sym(seite) + "^2+(2/3*" + sym(mw) + ")^2-(2/3*" + sym(my) +
          ")^2)/(2*" + sym(seite) + "*(2/3*" + sym(mw) + ")))=" + zahl(grad(epsilon1)) + "°");
    zeile("Im 2. Teildreieck kann mithilfe des Sinussatzes ein weiterer Teilwinkel von " + sym(w) +
          " berechnet werden:");
    // The arcsin yields only the acute angle, though its supplement has the same sine; the obtuse
    // candidate is therefore kept beside it.
    const long double epsilon2 = arcusSinus(std::sin(planimetriePi - delta) / h * (u / 2));
    const long double epsilon2Stumpf = planimetriePi - epsilon2;
    // Remembered now, because the text on the second solution refers back to this step after
    // further steps have been written.
    const int n = schritt;
    ziel[w] = grad(epsilon1 + epsilon2);
    zeile("Es folgt als Addition der beiden Teilwinkel: " + sym(w) + "=" + zahl(ziel[w]) + "°");
    const bool ergebnis = loeseSeiteWinkelSeite(ziel, y, w, seite);
    // The obtuse candidate is pursued only if w stays below 180°, which amounts to epsilon1 <
    // epsilon2. For u=3, v=4 and x=5 the angles are about 36,87° and 20,56°, so the sum would be
    // about 196,3° and only the first solution counts. Written as a negation, the test also ends
    // here if an angle is NaN.
    if (!(epsilon1 + epsilon2Stumpf < planimetriePi))
        return ergebnis;
    ziel2[y] = 2 * h;
    ziel2[w] = grad(epsilon2Stumpf + epsilon1);
    naechsterSchritt();
    zeile("Es existiert eine 2. Lösung bei der Berechnung von epsilon2 (im +" + ganzeZahl(n) +
          ". Schritt)");
    zeile("epsilon2=" + zahl(grad(epsilon2Stumpf)) + "° und folglich " + sym(w) + "=" +
          zahl(ziel2[w]) + "°");
    const bool zweites = loeseSeiteWinkelSeite(ziel2, y, w, seite);
    return zweiteLoesungEinordnen(ergebnis, zweites);
}

// All three partial triangles meet at the centroid, so delta1 serves each of them, as itself or as
// its supplement. Only the law of cosines is used, so no second candidate arises as it does with
// an arcsin. For seite=10, eigene=9 and andere=6, e=3 and o=4 give delta1=90°, X=sqrt(52) and
// Y=2*sqrt(40).
bool TDreiecksMethoden::loeseSeiteEigeneUndAndereSeitenhalbierende(G seite, G eigene, G andere)
{
    // Y the side that andere bisects, X the third side.
    const G Y = seiteAn(ecke(andere));
    const G X = dritteSeite(seite, Y);
    const long double x = ziel[seite];
    const long double o = zweiDrittel * ziel[andere];
    const long double e = einDrittel * ziel[eigene];
    const std::string s = sym(seite), ei = sym(eigene), an = sym(andere);
    if (!istDreieck(x / 2, e, o)) {
        zeile(s + "/2, der obere Teil der Seitenhalbierende " + an +
              " und der untere Teil der Seitenhalbierende " + ei + " bilden kein Dreieck");
        return false;
    }
    naechsterSchritt();
    zeile("Seitenhalbierende schneiden sich im Verhältnis 2:1. Es wird der Cosinussatz im "
          "Teildreieck aus " +
          s + "/2, dem oberen Teil der Seitenhalbierende " + an +
          " und dem unteren Teil der Seitenhalbierende " + ei + " angewandt:");
    const long double delta1 = arcusCosinus((o * o + e * e - (x / 2) * (x / 2)) / (2 * o * e));
    zeile("delta1=arccos(((2/3*" + an + ")^2+(1/3*" + ei + ")^2-(" + s + "/2)^2)/(4/9*" + an + "*" +
          ei + "))=" + zahl(grad(delta1)) + "°");
    zeile("Es wird der Cosinussatz im benachbarten Teildreieck aus " + sym(X) +
          ", dem oberen Teil der Seitenhalbierende " + an +
          " und dem oberen Teil der Seitenhalbierende " + ei + " angewandt:");
    // The upper part of eigene is 2*e and continues the lower part beyond the centroid, hence the
    // supplement of delta1. The factor 4*o*e is 2*o*(2*e).
    ziel[X] = wurzel((2 * e) * (2 * e) + o * o - std::cos(planimetriePi - delta1) * 4 * o * e);
    zeile(sym(X) + "=sqrt((2/3*" + an + ")^2+(2/3*" + ei + ")^2-8/9*" + an + "*" + ei +
          "*cos(180°-delta1))=" + zahl(ziel[X]));
    zeile("Es wird der Cosinussatz in einem weiteren Teildreieck aus " + sym(Y) +
          "/2, dem oberen Teil der Seitenhalbierende " + ei +
          " und dem unteren Teil der Seitenhalbierende " + an + " angewandt:");
    // Both medians are now followed to their other side of the centroid, so the angle between
    // these parts is the vertical angle of delta1 and is used unchanged. The root is only half of
    // Y.
    const long double hY = wurzel((o / 2) * (o / 2) + (2 * e) * (2 * e) - std::cos(delta1) * 2 * o * e);
    ziel[Y] = 2 * hY;
    return loeseSeiteSeiteSeite(ziel, seite, X, Y);
}
