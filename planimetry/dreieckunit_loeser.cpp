// The basic triangle solvers: three sides, two sides and the enclosed angle,
// a side and two angles, two sides and an opposite angle (with its second
// triangle), and the equilateral triangle. Most other solvers end in one of
// them once they have derived a side or an angle.
//
// Each solver works on the array it is given (ziel, ziel2 or a copy), also
// in its equilateral shortcuts, so solving a second triangle never touches
// the first.

#include "planimetry/dreieckunit.h"

#include <array>
#include <cmath>


#include "core/exakteZahl.h"
#include "planimetry/dreieckunit_intern.h"

namespace {

using G = TDreiecksGroesse;

// Equality and three-way comparison relative to the values' size.
bool gleichRelativ(long double x, long double y)
{
    return planimetrieRegel::gleich(x, y);
}

int vergleicheRelativ(long double x, long double y)
{
    return planimetrieRegel::vergleiche(x, y);
}

// Two sides add up to the third within the resolution: typed decimal sides
// such as 7,8 + 19,6 = 27,4, whose binary sum may come out a little larger
// and pass the strict triangle inequality.
bool seitensummeGleichDritter(long double a, long double b, long double c)
{
    return planimetrieRegel::gleich(a + b, c) || planimetrieRegel::gleich(a + c, b) ||
           planimetrieRegel::gleich(b + c, a);
}

// Each side shorter than the two others together, exactly.
bool exaktesDreieck(const std::array<mpq_class, 3>& s)
{
    return s[0] < s[1] + s[2] && s[1] < s[0] + s[2] && s[2] < s[0] + s[1];
}

long double sinus(long double grad)
{
    return std::sin(TPlanimetrieMethoden::gradToBogen(grad));
}

}  // namespace

bool TDreiecksMethoden::loeseSeiteSeiteSeite(TDreiecksGroessenArray& gr, G x, G y, G z)
{
    const G d = gegenwinkel(x);
    const G e = gegenwinkel(y);
    const G f = dritterWinkel(d, e);
    // Typed sides are decided on their exact values: 1; 1; 2-2E-20 is a
    // (thin) triangle and 1; 1; 1+1E-20 no equilateral one, though their
    // 80-bit values say otherwise.
    const auto exakt = getippteSeiten(gr);
    const bool gleichseitig =
        exakt ? (*exakt)[0] == (*exakt)[1] && (*exakt)[1] == (*exakt)[2]
              : planimetrieRegel::gleich(gr[y], gr[x]) && planimetrieRegel::gleich(gr[z], gr[x]);
    if (gleichseitig)
        return loeseGleichseitigesDreieck(gr, x, false);
    const bool dreieck =
        exakt ? exaktesDreieck(*exakt)
              : istDreieck(gr[x], gr[y], gr[z]) && !seitensummeGleichDritter(gr[x], gr[y], gr[z]);
    if (!dreieck) {
        zeile("Die Summe zweier Seiten muss größer als die dritte Seite sein - sonst entsteht "
              "kein Dreieck");
        return false;
    }
    if (pythagorasUmkehrung(gr))
        return probe(gr);
    winkelMitCosinussatz(gr, x, y, z, d);
    winkelMitCosinussatz(gr, y, x, z, e);
    winkelsummensatz(gr, d, e, f);
    return probe(gr);
}

bool TDreiecksMethoden::pythagorasUmkehrung(TDreiecksGroessenArray& gr)
{
    struct Fall {
        G hyp, k1, k2;      // the hypotenuse and the legs, as the line names them
        G rechter;          // the right angle
        G sinusKathete;     // the leg whose angle the sine definition gives
        G sinusWinkel;      // that angle
        G w1, w2, rest;     // the angle sum: rest := 180 - w1 - w2
    };
    static constexpr Fall faelle[] = {
        {G::seiteA, G::seiteB, G::seiteC, G::winkelA, G::seiteB, G::winkelB, G::winkelA,
         G::winkelB, G::winkelC},
        {G::seiteB, G::seiteA, G::seiteC, G::winkelB, G::seiteC, G::winkelC, G::winkelB,
         G::winkelC, G::winkelA},
        {G::seiteC, G::seiteA, G::seiteB, G::winkelC, G::seiteA, G::winkelA, G::winkelA,
         G::winkelC, G::winkelB},
    };
    const auto exakt = getippteSeiten(gr);
    const auto index = [](G s) { return static_cast<std::size_t>(s); };
    for (const Fall& f : faelle) {
        // The squares are compared exactly: only a true right angle counts.
        // Typed sides by their exact values (3; 4; 5+1E-20 has no right
        // angle, though 5+1E-20 is 5 in 80 bits); computed ones as
        // hyp^2 - L^2 = (hyp - L)*(hyp + L) for the longer leg L, so that
        // a short leg is not lost beside the squares of two long sides.
        if (exakt) {
            const mpq_class& h = (*exakt)[index(f.hyp)];
            const mpq_class& k1 = (*exakt)[index(f.k1)];
            const mpq_class& k2 = (*exakt)[index(f.k2)];
            if (h * h != k1 * k1 + k2 * k2)
                continue;
        } else {
            const long double lang = std::max(gr[f.k1], gr[f.k2]);
            const long double kurz = std::min(gr[f.k1], gr[f.k2]);
            if ((gr[f.hyp] - lang) * (gr[f.hyp] + lang) != kurz * kurz)
                continue;
        }
        gr[f.rechter] = 90;
        naechsterSchritt();
        zeile("Da " + groessenName(f.hyp) + "^2 = " + groessenName(f.k1) + "^2 + " +
              groessenName(f.k2) + "^2, gilt nach der " + "Umkehrung des Satzes von Pythagoras " +
              groessenName(f.rechter) + "=90°");
        long double bogenWert = 0;
        winkelMitSinusdefinition(gr, f.sinusKathete, f.hyp, f.sinusWinkel, bogenWert);
        winkelsummensatz(gr, f.w1, f.w2, f.rest);
        return true;
    }
    return false;
}

bool TDreiecksMethoden::loeseSeiteWinkelSeite(TDreiecksGroessenArray& gr, G s1, G w, G s2)
{
    const G m = gegenseite(w);
    const G r = gegenwinkel(s2);
    const G q = dritterWinkel(w, r);
    const bool gleicheSeiten = gleicheLaengen(gr, s1, s2);
    if (gleicheSeiten && winkelGleich(gr, w, 60))
        return loeseGleichseitigesDreieck(gr, s1, false);
    seiteMitCosinussatz(gr, s1, s2, w, m);
    // Two equal sides: the angle opposite s2 is a base angle.
    const long double phi =
        gleicheSeiten
            ? basiswinkelMitSinussatz(gr, w, m, s2, r, (180 - gr[w]) / 2)
            : winkelMitSinussatz(gr, w, m, s2, r);
    const int n = schritt;
    // The arcsin gives the acute angle; when the side opposite it is longer
    // than the law of cosines allows for an acute angle, the angle is the
    // obtuse one. Two sides and the angle between them fix one triangle, so
    // this is said before the angle sum and not offered as a second one.
    if (gr[s2] * gr[s2] > gr[s1] * gr[s1] + gr[m] * gr[m] && gr[r] < 90) {
        const long double spitz = gr[r];
        gr[r] = bogenToGrad(planimetriePi - phi);
        zeile("");
        zeile("Da " + groessenName(s2) + "^2>" + groessenName(s1) + "^2+" + groessenName(m) +
              "^2, ist " + groessenName(r) + " stumpf: " + groessenName(r) + "=180°-" +
              zahl(spitz) + "°=" + zahl(gr[r]) + "°");
    }
    winkelsummensatz(gr, w, r, q);
    if (!seitenWinkelOrdnungPruefen(gr)) {
        gr[r] = bogenToGrad(planimetriePi - phi);
        zeile("");
        zeile("Der richtige Wert beim " + ganzeZahl(n) + ". Schritt ist " + groessenName(r) + "=" +
              zahl(gr[r]) + "°");
        winkelsummensatz(gr, w, r, q);
    }
    // Two sides and the angle between them fix the triangle: its other
    // angles follow from tan(r) = s2*sin(w)/(s1 - s2*cos(w)) without the
    // arcsin's loss near 90° and the angle sum's loss beside a right or
    // obtuse angle (a leg of 10^(-9) beside a leg of 1).
    const long double sw = sinusVon(gr, w);
    const long double cw = cosinusVon(gr, w);
    const long double rb = std::atan2(gr[s2] * sw, gr[s1] - gr[s2] * cw);
    const long double qb = std::atan2(gr[s1] * sw, gr[s2] - gr[s1] * cw);
    if (std::fabs(bogenToGrad(rb) - gr[r]) <= 1e-6L && std::fabs(bogenToGrad(qb) - gr[q]) <= 1e-6L) {
        gr[r] = bogenToGrad(rb);
        gr[q] = bogenToGrad(qb);
    }
    return probe(gr);
}

bool TDreiecksMethoden::loeseSeiteWinkelWinkel(TDreiecksGroessenArray& gr, G w1, G s, G w2,
                                               bool winkelsummeSchreiben)
{
    const G W = gegenwinkel(s);
    G t1 = G::seiteB, t2 = G::seiteC;
    if (s == G::seiteB)
        t1 = G::seiteA;
    else if (s == G::seiteC) {
        t1 = G::seiteA;
        t2 = G::seiteB;
    }
    if (winkelGleich(gr, w1, 60) && winkelGleich(gr, w2, 60))
        return loeseGleichseitigesDreieck(gr, s, false);
    if (winkelsummeSchreiben)
        winkelsummensatz(gr, w1, w2, dritterWinkel(w1, w2));
    seiteMitSinussatz(gr, W, gegenwinkel(t1), s, t1);
    seiteMitSinussatz(gr, W, gegenwinkel(t2), s, t2);
    return probe(gr);
}

bool TDreiecksMethoden::loeseSeiteSeiteGegenwinkel(TDreiecksGroessenArray& gr, G s, G t, G w)
{
    const G u = gegenwinkel(t);
    const G v = dritterWinkel(w, u);
    const G m = gegenseite(v);
    // Two equal sides: w and u are the base angles.
    const bool gleichschenklig = gleicheLaengen(gr, t, s);
    if (gleichschenklig) {
        if (winkelGleich(gr, w, 60))
            return loeseGleichseitigesDreieck(gr, s, false);
        const auto exakt = exakterWinkel(gr, w);
        if (exakt ? *exakt >= 90 : vergleicheRelativ(gr[w], 90) >= 0) {
            zeile("In einem gleichschenkligen Dreieck muss jeder Basiswinkel - hier " +
                  groessenName(w) + " - kleiner als 90° sein");
            return false;
        }
    }
    long double x = sinusVon(gr, w) * gr[t] / gr[s];
    // A sine within rounding of 1 (a right angle typed to a dozen decimals)
    // is 1.
    if (!dreieckIntern::arcusArgument(x)) {
        zeile("Die Werte führen zu keiner Lösung, weil");
        zeile(groessenName(t) + "*sin(" + groessenName(w) + ")/" + groessenName(s) + "=" +
              zahl(x));
        zeile("und aus einem Wert>1 kann kein arcsin bestimmt werden");
        return false;
    }
    const long double phi = gleichschenklig ? basiswinkelMitSinussatz(gr, w, s, t, u, gr[w])
                                            : winkelMitSinussatz(gr, w, s, t, u);
    const long double phi2 = planimetriePi - phi;
    // Two base angles of one exact value leave the angle at the apex
    // 180° - 2*w exactly: a base angle of 90° - 10^(-20)° leaves
    // 2*10^(-20)°, which 180° - w less the 80-bit base angle (90) loses.
    const auto basis = gleichschenklig ? exakterWinkel(gr, w) : std::nullopt;
    if (basis) {
        naechsterSchritt();
        gr[v] = gerundet(mpq_class(180 - 2 * *basis));
        zeile("Anwendung des Winkelsummensatzes");
        zeile(groessenName(v) + "=180°-" + groessenName(w) + "-" + groessenName(u) + "=" + zahl(gr[v]) + "°");
    } else {
        winkelsummensatz(gr, w, u, v);
    }
    seiteMitCosinussatz(gr, s, t, v, m);
    bool ergebnis = probe(gr);

    // A second triangle of ziel2 itself has no place to go; it is only
    // looked for when the first one failed.
    const bool platzFuerZweites = &gr != &ziel2 || !ergebnis;
    // The supplement of a base angle leaves no room for a third angle.
    if (platzFuerZweites && !gleichschenklig &&
        vergleicheRelativ(gradToBogen(gr[w]) + phi2, planimetriePi) < 0 &&
        !gleichRelativ(phi2, phi)) {
        zeile("");
        zeile("Es existiert eine 2. Lösung");
        zeile(groessenName(u) + "=180°-" + zahl(gr[u]) + "°=" + zahl(bogenToGrad(phi2)) + "°");
        // Built apart, so that solving in ziel2 cannot overwrite the
        // triangle being solved.
        TDreiecksGroessenArray zweites = ziel2;
        zweites[s] = gr[s];
        zweites[t] = gr[t];
        zweites[w] = gr[w];
        zweites[u] = bogenToGrad(phi2);
        winkelsummensatz(zweites, w, u, v);
        seiteMitCosinussatz(zweites, s, t, v, m);
        const bool zweitesGueltig = probe(zweites);
        if (&gr != &ziel2) {
            ziel2 = zweites;
            zweiteLoesung = zweitesGueltig;
        }
        if (zweitesGueltig && !ergebnis) {
            gr = zweites;
            ergebnis = true;
            zweiteLoesung = false;
        }
    }
    return ergebnis;
}

bool TDreiecksMethoden::loeseGleichseitigesDreieck(TDreiecksGroessenArray& gr, G g,
                                                   bool hoeheGegeben)
{
    const long double sin60 = sinus(60);
    long double s = 0;
    long double h = 0;
    std::string seitenZeile;
    if (hoeheGegeben) {
        s = gr[g] / sin60;
        h = gr[g];
        seitenZeile = "Die Seitenlängen betragen s=" + zahl(h) + "/sin(60°)=" + zahl(s);
        zeile("Das Dreieck ist gleichseitig mit den Höhenlängen h=" + zahl(h));
    } else {
        h = sin60 * gr[g];
        s = gr[g];
        seitenZeile = "Die Höhenlängen betragen h=" + zahl(s) + "*sin(60°)=" + zahl(h);
        zeile("Das Dreieck ist gleichseitig mit den Seitenlängen s=" + zahl(s));
    }
    naechsterSchritt();
    zeile("Jeder Winkel beträgt 60°");
    naechsterSchritt();
    zeile(seitenZeile);
    for (G q : {G::seiteA, G::seiteB, G::seiteC})
        gr[q] = s;
    for (G q : {G::winkelA, G::winkelB, G::winkelC})
        gr[q] = 60;
    for (G q : {G::hoeheA, G::hoeheB, G::hoeheC})
        gr[q] = h;
    naechsterSchritt();
    zeile("Da in einem gleichseitigen Dreieck die Höhen gleichzeitig Winkelhalbierende sind, "
          "ist jede Winkelhalbierende " +
          zahl(h) + " lang.");
    for (G q : {G::winkelHalbierendeA, G::winkelhalbierendeB, G::winkelhalbierendeC})
        gr[q] = h;
    naechsterSchritt();
    zeile("Da in einem gleichseitigen Dreieck die Höhen gleichzeitig Seitenhalbierende sind, "
          "ist jede Seitenhalbierende " +
          zahl(h) + " lang.");
    for (G q : {G::seitenhalbierendeA, G::seitenHalbierendeB, G::seitenHalbierendeC})
        gr[q] = h;
    umkreisradiusBerechnen(gr, G::seiteA, G::winkelA, G::radiusUmkreis);
    inkreisradiusBerechnen(gr, G::seiteA, G::seiteB, G::seiteC, G::radiusInkreis);
    flaecheBerechnen(gr, G::seiteA, G::hoeheA, G::flaecheDreieck);
    umfangBerechnen(gr, G::seiteA, G::seiteB, G::seiteC, G::umfangDreieck);
    return true;
}
