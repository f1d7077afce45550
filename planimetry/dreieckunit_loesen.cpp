// The triangle calculator's solving frame: it counts the given quantities,
// runs the pre-checks (equilateral lines, angle sum, perimeter against the
// given sides) and hands the combination to the dispatch.

#include "planimetry/dreieckunit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>


namespace {

using G = TDreiecksGroesse;

// True for heights, bisectors and medians; it relies on these nine enum values lying side by side,
// from hoeheA to seitenHalbierendeC.
bool istLinie(G q)
{
    return q >= G::hoeheA && q <= G::seitenHalbierendeC;
}

// 0 for the lines of vertex A, 1 for B, 2 for C.
int eckeDerLinie(G q)
{
    // Works because each family is stored in the order A, B, C: hoeheB lies 1 after hoeheA and
    // gives 1, the bisector of A lies 3 after it and gives 0.
    return (static_cast<int>(q) - static_cast<int>(G::hoeheA)) % 3;
}

bool istWinkel(G q)
{
    return q == G::winkelA || q == G::winkelB || q == G::winkelC;
}

bool istSeite(G q)
{
    return q == G::seiteA || q == G::seiteB || q == G::seiteC;
}

// Despite the name, the tolerance is relative to the values' size, as planimetrieRegel::gleich
// applies it.
bool gleichAbsolut(long double x, long double y)
{
    return planimetrieRegel::gleich(x, y);
}

}  // namespace

// Reads the given quantities from ziel, keeps them in eins, zwei and drei in scan order, and
// returns false at the first check that fails. The later checks read these three members, so they
// must run after the count.
bool TDreiecksMethoden::loesen()
{
    zweiteLoesung = false;
    gemeldet = false;
    // Zero or a negative value means "not given" and is exempt from the range check.
    for (long double w : ziel.werte)
        if (w > 0 && (w > dreieckEingabeMaximum || w < dreieckEingabeMinimum)) {
            melden(eingabeBereichMeldungText);
            return false;
        }
    int anzahl = 0;
    for (int i = 0; i < dreiecksGroessenAnzahl; ++i) {
        const G q = dreiecksGroesse(i);
        if (!(ziel[q] > 0))
            continue;
        if (anzahl == 0)
            eins = q;
        else if (anzahl == 1)
            zwei = q;
        else if (anzahl == 2)
            drei = q;
        // Counting goes on past three, so that a fourth quantity is noticed and refused below.
        ++anzahl;
    }
    if (anzahl != 3) {
        melden("Es müssen genau drei Größen vorgegeben werden");
        return false;
    }
    // The flag true passes the value as a height, which also suits a bisector or median, since all
    // three coincide in an equilateral triangle.
    if (gleichseitigPruefen())
        return loeseGleichseitigesDreieck(ziel, eins, true);
    if (!winkelsummePruefen())
        return false;
    if (!umfangPruefen())
        return false;

    switch (eins) {
    case G::radiusInkreis: {
        std::string text;
        return abhaengigkeitInkreisFlaecheUmfang(text);
    }
    case G::seitenHalbierendeB:
    case G::seitenHalbierendeC:
    case G::radiusUmkreis:
    case G::flaecheDreieck:
    case G::umfangDreieck:
        keinVerfahrenMelden();
        return false;
    default:
        return kombinationLoesen();
    }
}

bool TDreiecksMethoden::gleichseitigPruefen()
{
    gleichseitigHinweis = false;
    if (!istLinie(eins) || !istLinie(zwei) || !istLinie(drei))
        return false;
    // Height, bisector and median of one vertex are equal in every isosceles triangle, so their
    // equality would not prove three equal sides.
    if (eckeDerLinie(eins) == eckeDerLinie(zwei) && eckeDerLinie(eins) == eckeDerLinie(drei))
        return false;
    // Stays set even when the lengths turn out to differ and the result is false.
    gleichseitigHinweis = true;
    // Typed lines by their exact values: 1; 1; 1+1E-20 are not equal.
    const auto x = getippt(ziel, eins);
    const auto y = getippt(ziel, zwei);
    const auto z = getippt(ziel, drei);
    if (x && y && z)
        return *x == *y && *x == *z;
    return gleichAbsolut(ziel[zwei], ziel[eins]) && gleichAbsolut(ziel[drei], ziel[eins]);
}

bool TDreiecksMethoden::winkelsummePruefen()
{
    const G paare[3][2] = {{eins, zwei}, {eins, drei}, {zwei, drei}};
    for (const auto& p : paare) {
        if (!istWinkel(p[0]) || !istWinkel(p[1]))
            continue;
        // Typed angles by their exact sum: 90 and 89,9999999999999999999
        // leave an angle of 10^(-19)°, though their 80-bit sum is 180.
        const auto w1 = getippt(ziel, p[0]);
        const auto w2 = getippt(ziel, p[1]);
        const bool zuGross =
            w1 && w2 ? *w1 + *w2 >= 180 : ziel[p[0]] + ziel[p[1]] >= 180;
        if (zuGross) {
            zeile("Die Summe der Winkel " + groessenName(p[0]) + " und " + groessenName(p[1]) +
                  " muss kleiner als 180° sein");
            return false;
        }
        // Two given angles form just one pair, so the search ends at it.
        return true;
    }
    return true;
}

bool TDreiecksMethoden::umfangPruefen()
{
    if (drei != G::umfangDreieck)
        return true;
    const long double U = ziel[G::umfangDreieck];
    std::vector<long double> seiten;
    // The exact values of the perimeter and the given sides, when all of
    // them are typed numbers: the checks below are decided on them.
    std::optional<mpq_class> exaktU = getippt(ziel, G::umfangDreieck);
    // Runs parallel to seiten only while exakt holds; it is indexed below only in that case.
    std::vector<mpq_class> exakteSeiten;
    bool exakt = exaktU.has_value();
    for (G q : {eins, zwei})
        if (istSeite(q)) {
            seiten.push_back(ziel[q]);
            const auto w = getippt(ziel, q);
            exakt = exakt && w.has_value();
            if (w)
                exakteSeiten.push_back(*w);
        }
    long double S = 0;
    for (long double s : seiten)
        S += s;
    mpq_class exaktS = 0;
    for (const mpq_class& s : exakteSeiten)
        exaktS += s;
    // Without a given side the sum is 0 and a positive perimeter passes.
    if (exakt ? !(*exaktU > exaktS) : !(U > S)) {
        zeile(seiten.size() == 2 ? "Der Umfang muss größer als die Summe der beiden gegebenen "
                                   "Seiten sein"
                                 : "Der Umfang muss größer als die gegebene Seite sein");
        return false;
    }
    // With c = U - a - b, the condition |a - b| < c < a + b becomes 2*max(a, b) < U < 2*(a + b).
    // Sides 3 and 5 need 10 < U < 16: U = 9 passes the sum check above with c = 1, but fails here.
    if (seiten.size() == 2) {
        const long double d1 = 2 * seiten[0];
        const long double d2 = 2 * seiten[1];
        const long double unten = std::max(d1, d2);
        const long double oben = d1 + d2;
        // Typed numbers are compared strictly; computed ones must clear both limits by more than
        // the resolution.
        const bool dazwischen =
            exakt ? *exaktU > 2 * std::max(exakteSeiten[0], exakteSeiten[1]) && *exaktU < 2 * exaktS
                  : planimetrieRegel::vergleiche(U, unten) > 0 && planimetrieRegel::vergleiche(oben, U) > 0;
        if (!dazwischen) {
            zeile("Der Umfang muss wegen der Dreiecksungleichung zwischen " + zahl(unten) +
                  " und " + zahl(oben) + " liegen");
            return false;
        }
    } else if (seiten.size() == 1 && (exakt ? 2 * exakteSeiten[0] >= *exaktU : seiten[0] >= U / 2)) {
        // A single side must stay below half the perimeter: side 5 with U = 10 leaves only 5 for
        // the other two together.
        zeile("Mit diesen Daten für Umfang und Seite kann die Dreiecksungleichung nicht erfüllt "
              "werden");
        return false;
    }
    return true;
}
