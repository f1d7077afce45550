// The triangle solvers with the circumradius r. All rest on the law of
// sines in the form side = 2*r*sin(opposite angle): a given side gives its
// opposite angle by arcsin, and the supplement of that angle may give a
// second triangle; a given angle gives its opposite side. The rest is left
// to the basic solvers, the solvers of heights or the median solver.

#include "planimetry/dreieckunit.h"

#include "planimetry/dreieckunit_intern.h"

using namespace dreieckIntern;

template <typename Loeser>
bool TDreiecksMethoden::mitErgaenzungswinkel(bool ergebnis, const TDreiecksGroessenArray& basis,
                                             G o, long double phi, int n, Loeser loese)
{
    const long double zweiterWinkel = grad(planimetriePi - phi);
    zeile("");
    zeile("Es existiert eine 2. Lösung beim " + ganzeZahl(n) + ". Schritt");
    zeile(sym(o) + "=" + zahl(zweiterWinkel) + "°");
    const TDreiecksGroessenArray erstes = ziel;
    const TDreiecksGroessenArray zweitesBisher = ziel2;
    const bool hatteZweites = zweiteLoesung;
    ziel = basis;
    ziel[o] = zweiterWinkel;
    ziel2 = basis;
    zweiteLoesung = false;
    if (loese()) {
        if (ergebnis) {
            ziel2 = ziel;
            ziel = erstes;
            zweiteLoesung = true;
        }
        return true;
    }
    ziel = erstes;
    ziel2 = zweitesBisher;
    zweiteLoesung = hatteZweites;
    return ergebnis;
}

bool TDreiecksMethoden::loeseSeiteSeiteUmkreisradius(G r, G s1, G s2)
{
    const G o = gegenwinkel(s1);
    gegebeneNachZiel2Kopieren(r, s1, s2);
    const TDreiecksGroessenArray gegeben = ziel;
    bool definiert = true;
    const long double phi = winkelAusUmkreisradius(ziel, r, s1, o, &definiert);
    if (!definiert)
        return false;
    const int n = schritt;
    auto loese = [&] { return loeseSeiteSeiteGegenwinkel(ziel, s1, s2, o); };
    const bool ergebnis = loese();
    // Of the two triangles with an obtuse angle, the one of the law of
    // sines (opposite s2) and the one of the supplement (opposite s1), only
    // one can exist.
    if (gleich(planimetriePi - phi, phi) || zweiteLoesung)
        return ergebnis;
    return mitErgaenzungswinkel(ergebnis, gegeben, o, phi, n, loese);
}

bool TDreiecksMethoden::loeseSeiteAnliegenderWinkelUmkreisradius(G r, G s, G w)
{
    const G o = gegenwinkel(s);
    if (w == o) {
        std::string text;
        abhaengigkeitSinusDoppelt(s, r, o, text);
        return false;
    }
    gegebeneNachZiel2Kopieren(s, w, r);
    const TDreiecksGroessenArray gegeben = ziel;
    bool definiert = true;
    const long double phi = winkelAusUmkreisradius(ziel, r, s, o, &definiert);
    if (!definiert)
        return false;
    const int n = schritt;
    auto loese = [&] { return loeseSeiteWinkelWinkel(ziel, w, s, o, true); };
    const bool ergebnis = loese();
    // A right angle has no other supplement than itself.
    if (!(grad(planimetriePi - phi) + gegeben[w] < 180) || gleich(planimetriePi - phi, phi))
        return ergebnis;
    return mitErgaenzungswinkel(ergebnis, gegeben, o, phi, n, loese);
}

bool TDreiecksMethoden::loeseWinkelWinkelUmkreisradius(G r, G w1, G w2)
{
    const G x = gegenseite(w1);
    seiteAusUmkreisradius(ziel, r, w1, x);
    return loeseSeiteWinkelWinkel(ziel, w1, x, w2, true);
}

bool TDreiecksMethoden::loeseSeiteHoeheUmkreisradius(G r, G s, G h)
{
    const G o = gegenwinkel(s);
    gegebeneNachZiel2Kopieren(r, s, h);
    const TDreiecksGroessenArray gegeben = ziel;
    bool definiert = true;
    const long double phi = winkelAusUmkreisradius(ziel, r, s, o, &definiert);
    if (!definiert)
        return false;
    const int n = schritt;
    auto loese = [&] {
        if (h == hoeheAuf(s))
            return loeseSeiteGegenwinkelHoehe(h, s, o);
        return loeseSeiteGegenwinkelAndereHoehe(ziel, s, o, h);
    };
    const bool ergebnis = loese();
    // A height on another side: the law of sines' second triangle and the
    // supplement's exclude each other. The height on s: the second triangle
    // found so far is the mirror image of the first, and the supplement's
    // triangle, if any, takes its place.
    if (gleich(planimetriePi - phi, phi) || (h != hoeheAuf(s) && zweiteLoesung))
        return ergebnis;
    return mitErgaenzungswinkel(ergebnis, gegeben, o, phi, n, loese);
}

bool TDreiecksMethoden::loeseWinkelHoeheUmkreisradius(G r, G w, G h)
{
    const G x = gegenseite(w);
    seiteAusUmkreisradius(ziel, r, w, x);
    if (h == hoeheAuf(x))
        return loeseSeiteGegenwinkelHoehe(h, x, w);
    return loeseSeiteGegenwinkelAndereHoehe(ziel, x, w, h);
}

bool TDreiecksMethoden::loeseWinkelUmkreisradiusFlaeche(G r, G A, G w)
{
    const G x = gegenseite(w);
    const G hx = hoeheAuf(x);
    seiteAusUmkreisradius(ziel, r, w, x);
    laengeAusFlaeche(ziel, A, x, hx);
    return loeseSeiteGegenwinkelHoehe(hx, x, w);
}

bool TDreiecksMethoden::loeseSeiteUmkreisradiusFlaeche(G r, G A, G s)
{
    const G o = gegenwinkel(s);
    const G hs = hoeheAuf(s);
    TDreiecksGroessenArray gegeben = ziel;
    bool definiert = true;
    const long double phi = winkelAusUmkreisradius(ziel, r, s, o, &definiert);
    if (!definiert)
        return false;
    const int n = schritt;
    gegeben[hs] = laengeAusFlaeche(ziel, A, s, hs);
    auto loese = [&] { return loeseSeiteGegenwinkelHoehe(hs, s, o); };
    const bool ergebnis = loese();
    if (gleich(planimetriePi - phi, phi))
        return ergebnis;
    return mitErgaenzungswinkel(ergebnis, gegeben, o, phi, n, loese);
}

bool TDreiecksMethoden::loeseHoeheUmkreisradiusFlaeche(G r, G A, G h)
{
    const G x = seiteUnter(h);
    const G o = gegenwinkel(x);
    TDreiecksGroessenArray gegeben = ziel;
    gegeben[x] = laengeAusFlaeche(ziel, A, h, x);
    bool definiert = true;
    const long double phi = winkelAusUmkreisradius(ziel, r, x, o, &definiert);
    if (!definiert)
        return false;
    const int n = schritt;
    auto loese = [&] { return loeseSeiteGegenwinkelHoehe(h, x, o); };
    const bool ergebnis = loese();
    if (gleich(planimetriePi - phi, phi))
        return ergebnis;
    return mitErgaenzungswinkel(ergebnis, gegeben, o, phi, n, loese);
}

bool TDreiecksMethoden::loeseSeiteSeitenhalbierendeUmkreisradius(G r, G s, G m)
{
    const G o = gegenwinkel(s);
    if (vergleiche(ziel[r], ziel[s] / 2) < 0) {
        zeile("Der Umkreisradius muss mindestens " + zahl(ziel[s] / 2) + " betragen");
        return false;
    }
    const TDreiecksGroessenArray gegeben = ziel;
    naechsterSchritt();
    const long double phi = arcusSinus(ziel[s] / (2 * ziel[r]));
    ziel[o] = grad(phi);
    zeile(sym(o) + "=arcsin(" + sym(s) + "/(2*" + sym(r) + "))=" + zahl(ziel[o]) + "°");
    const int n = schritt;
    auto loese = [&] { return loeseSeiteGegenwinkelSeitenhalbierende(s, m, o); };
    // The supplement only when the acute angle gave no triangle.
    if (loese())
        return true;
    if (gleich(planimetriePi - phi, phi))
        return false;
    return mitErgaenzungswinkel(false, gegeben, o, phi, n, loese);
}

bool TDreiecksMethoden::loeseWinkelSeitenhalbierendeUmkreisradius(G r, G w, G m)
{
    const G x = gegenseite(w);
    if (gleich(ziel[w], 90)) {
        std::string text;
        abhaengigkeitRechterWinkel(r, w, m, text);
        return false;
    }
    seiteAusUmkreisradius(ziel, r, w, x);
    return loeseSeiteGegenwinkelSeitenhalbierende(x, m, w);
}
