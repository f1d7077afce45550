/*
 * Solves a regular polygon from its number of corners and one further quantity, writing a worked
 * solution in German along the way. The grid input is read into ziel, loesen checks that exactly
 * one quantity was given, and the calculation then goes through the side: first the side from the
 * given value, then the remaining quantities from the side. The step methods pass values to each
 * other only through ziel, so a step that needs a radius has to run after the one that stores it.
 * For small polygons the diagonals follow last, because they need the finished side and
 * circumradius.
 */
#include "planimetry/neckunit.h"

#include <cmath>
#include <memory>

#include "core/eingabeZahl.h"
#include "core/Utils.h"
#include "linalg2d/punktRecords.h"
#include "platform/numbertext.h"

TNEcksMethoden* nEcksMethoden = nullptr;

namespace {

constexpr long double zweiPi = 6.283185307179586477L;

// Whether a cell holds nothing but blanks.
bool leer(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::string TNEcksMethoden::nEckGroessenName(TNEcksGroesse q)
{
    // Indexed by the enum value, so the order must match TNEcksGroesse: radiusInkreisNeck has the
    // value 4 and gives "i". A new quantity needs its label at the same position here, and a
    // larger nEcksGroessenAnzahl.
    static constexpr const char* namen[nEcksGroessenAnzahl] = {"n", "alpha", "a", "r",
                                                               "i", "A",     "U", "h"};
    return namen[static_cast<std::size_t>(q)];
}

// The corner count is stored as a long double beside the other quantities. Rounding it back gives
// a true integer for the switches, the parity tests and the loop bounds.
int TNEcksMethoden::eckenAnzahl() const
{
    return rundeInteger(ziel[G::eckenNeck]);
}

std::string TNEcksMethoden::nText() const
{
    return ganzeZahl(eckenAnzahl());
}

// Half the central angle in radians, an angle of the right triangle formed by the circumradius,
// the inradius and half a side. For n = 6 it is pi/6, or 30°. The corner count must already be in
// ziel, since it is the divisor.
long double TNEcksMethoden::x() const
{
    return planimetriePi / static_cast<long double>(eckenAnzahl());
}

// Starts from an empty ziel, so nothing from the previous polygon can count as given. Reading
// stops at the first bad row and returns its message; ziel then holds only the rows read so far,
// so the caller should solve only after an empty result.
std::string TNEcksMethoden::tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe,
                                                                int eckenAnz)
{
    ziel = {};
    diagonalenZeilen.clear();
    z(G::eckenNeck) = eckenAnz;
    // The interior angle depends on n alone and is therefore known before any solving: n = 5 gives
    // 180 - 72 = 108 degrees.
    z(G::winkelNeck) = 180 - 360.0L / static_cast<long double>(eckenAnz);
    // Grid rows 0 to 5 map to the enum values from seiteNeck to hoeheNEck in order, so row 3 is
    // the area. Reordering the enum would silently move the input to other quantities.
    for (int zeileNr = 0; zeileNr < 6; ++zeileNr) {
        const G q = static_cast<G>(static_cast<int>(G::seiteNeck) + zeileNr);
        // A grid with fewer than six rows is allowed; a row it lacks counts as blank, and a blank
        // row leaves its quantity at 0, which means not given.
        const std::string text = zeileNr < eingabe.rowCount() ? eingabe.cells(1, zeileNr) : "";
        if (leer(text))
            continue;
        long double wert = 0;
        const TEingabeLesung lesung = gleitkommaZahlLesen(text, wert);
        // A message supplied for the reading result takes precedence. Results without one, other
        // than a successful read, get the general text below, which names the row counted from 1.
        if (const char* m = eingabeLesungMeldung(lesung))
            return m;
        if (lesung != TEingabeLesung::gelesen)
            return "Ungültige Eingabe in der " + ganzeZahl(zeileNr + 1) + ". Zeile (" + n(q) + ")";
        // Written as a negated comparison so that a NaN is refused as well. Zero has to be refused
        // here because in ziel it would be taken for "not given".
        if (!(wert > 0))
            return "Eingegebene Werte müssen positiv sein (" + n(q) + ")";
        z(q) = wert;
    }
    return "";
}

// Needs ziel filled by the input method. Solving overwrites the zeros in ziel, so a second call
// without reading the input again finds several quantities given and fails. The solution lines are
// appended and schritt counts on, which is why the caller resets both beforehand.
bool TNEcksMethoden::loesen()
{
    gemeldet = false;
    diagonalenZeilen.clear();
    int anzahl = 0;
    G gegeben = G::seiteNeck;
    // The loop starts at the side because n and the interior angle are set by the input method and
    // must not count as the given quantity. If several values are given, gegeben ends up as the
    // last of them, but then it is not used.
    for (int i = static_cast<int>(G::seiteNeck); i < nEcksGroessenAnzahl; ++i)
        if (ziel.werte[static_cast<std::size_t>(i)] > 0) {
            ++anzahl;
            gegeben = static_cast<G>(i);
        }
    if (anzahl != 1) {
        melden("Es muss genau eine Größe (und die Eckenanzahl) vorgegeben werden");
        return false;
    }
    nEckLoeseAusGroesse(gegeben);
    const int ecken = eckenAnzahl();
    // With three corners there is no diagonal, and above ten the list is left out. This must
    // follow the solving, since the diagonals read the side and the circumradius from ziel.
    if (ecken >= 4 && ecken <= 10)
        nEckDiagonalenBerechnen();
    return true;
}

// Two stages driven by member function pointers. With the area given, for example,
// nEckSeiteAusFlaeche stores the side, and then circumradius, inradius, perimeter and height are
// derived from it; the area is skipped and keeps the value as entered.
void TNEcksMethoden::nEckLoeseAusGroesse(G gegeben)
{
    using S = void (TNEcksMethoden::*)();
    // The side first (unless given), then what is still missing.
    S seite = nullptr;
    switch (gegeben) {
    case G::seiteNeck: break;
    case G::radiusUmkreisNEck: seite = &TNEcksMethoden::nEckSeiteAusUmkreisradius; break;
    case G::radiusInkreisNeck: seite = &TNEcksMethoden::nEckSeiteAusInkreisradius; break;
    case G::FlaecheNEck: seite = &TNEcksMethoden::nEckSeiteAusFlaeche; break;
    case G::umfangNEck: seite = &TNEcksMethoden::nEckSeiteAusUmfang; break;
    case G::hoeheNEck: seite = &TNEcksMethoden::nEckSeiteAusHoehe; break;
    // Neither value determines a size, so there is nothing to solve. loesen does not pass them, as
    // its search begins at the side.
    case G::eckenNeck:
    case G::winkelNeck: return;
    }
    if (seite)
        (this->*seite)();
    // The order matters: the area step reads the inradius and the height step for even n reads the
    // circumradius, so both radii come first. Moving a radius behind its user would make that user
    // calculate with 0.
    const std::pair<G, S> rest[] = {
        {G::radiusUmkreisNEck, &TNEcksMethoden::nEckUmkreisradiusAusSeite},
        {G::radiusInkreisNeck, &TNEcksMethoden::nEckInkreisradiusAusSeite},
        {G::FlaecheNEck, &TNEcksMethoden::nEckFlaecheAusSeite},
        {G::umfangNEck, &TNEcksMethoden::nEckUmfangAusSeite},
        {G::hoeheNEck, &TNEcksMethoden::nEckHoeheAusSeite},
    };
    for (const auto& [q, schrittRoutine] : rest)
        if (q != gegeben)
            (this->*schrittRoutine)();
}

// ---- shared lines ----

void TNEcksMethoden::sinusZeile()
{
    zeile("Anwendung der Sinusdefinition in einem rechtwinkligen Teildreieck mit dem halben "
          "Mittelpunktswinkel, " + n(G::seiteNeck) + "/2 und " + n(G::radiusUmkreisNEck) + ":");
}

void TNEcksMethoden::tangensZeile()
{
    zeile("Anwendung der Tangensdefinition in einem rechtwinkligen Teildreieck mit dem halben "
          "Mittelpunktswinkel, " + n(G::seiteNeck) + "/2 und " + n(G::radiusInkreisNeck) + ":");
}

void TNEcksMethoden::flaechenZeilen()
{
    zeile("Anwendung der Flächenformel A=(Grundseite*Höhe)/2 in einem Dreieck aus dem "
          "Mittelpunktswinkel und zwei Umkreisradien:");
}

// kopf must end right before the angle, since the angle 360°/n*k is appended directly to it and
// the sentence is finished here.
void TNEcksMethoden::cosinusSatzZeilen(const std::string& kopf, int k)
{
    zeile(kopf + "360°/" + n(G::eckenNeck) + "*" + ganzeZahl(k) + " einschließen, bilden ein Dreieck.");
    zeile("Anwendung des Cosinussatzes in diesem Dreieck:");
}

// ---- from the side ----

void TNEcksMethoden::nEckUmkreisradiusAusSeite()
{
    naechsterSchritt();
    const long double a = z(G::seiteNeck);
    const std::string na = n(G::seiteNeck);
    const std::string nr = n(G::radiusUmkreisNEck);
    // The square and the hexagon have exact forms that need no sine, so they get their own
    // explanation. For a side of 2 the square gives sqrt(2)*1 = 1.414214 and the hexagon 2.
    switch (eckenAnzahl()) {
    case 4:
        z(G::radiusUmkreisNEck) = std::sqrt(2.0L) * (a / 2);
        zeile("Da ein Quadrat vorliegt, ist der Umkreisradius gleich der halben Diagonallänge:");
        zeile(nr + "=" + na + "/2*sqrt(2)");
        break;
    case 6:
        z(G::radiusUmkreisNEck) = a;
        zeile("Da ein regelmäßiges Sechseck vorliegt, ist der Umkreisradius gleich der Seitenlänge "
              "- das Sechseck ist in sechs gleichseitige Dreiecke zerlegbar");
        break;
    default:
        // Half the side is opposite the half central angle and the circumradius is the hypotenuse,
        // so r = (a/2)/sin(180°/n).
        z(G::radiusUmkreisNEck) = a / (2 * std::sin(x()));
        sinusZeile();
        zeile(nr + "=" + na + "/(2*sin(180°/" + n(G::eckenNeck) + "))=" + zahl(z(G::radiusUmkreisNEck)));
        break;
    }
}

void TNEcksMethoden::nEckInkreisradiusAusSeite()
{
    naechsterSchritt();
    const long double a = z(G::seiteNeck);
    if (eckenAnzahl() == 4) {
        z(G::radiusInkreisNeck) = a / 2;
        zeile("Da ein Quadrat vorliegt ist der Inkreisradius gleich der halben Seitenlänge");
        return;
    }
    // In the same right triangle the inradius is the leg adjacent to the half central angle. For n
    // = 3 and a = 2 this is 1/tan(60°) = 0.577350.
    z(G::radiusInkreisNeck) = (a / 2) / std::tan(x());
    tangensZeile();
    zeile(n(G::radiusInkreisNeck) + "=(" + n(G::seiteNeck) + "/2)/tan(180°/" + n(G::eckenNeck) +
          ")=" + zahl(z(G::radiusInkreisNeck)));
}

void TNEcksMethoden::nEckFlaecheAusSeite()
{
    naechsterSchritt();
    const long double a = z(G::seiteNeck);
    if (eckenAnzahl() == 4) {
        z(G::FlaecheNEck) = a * a;
        zeile("Da ein Quadrat vorliegt, ist der Flächeninhalt gleich dem Quadrat der Seitenlänge");
        return;
    }
    // The polygon is split into n triangles with base a and height i. The inradius must already be
    // in ziel, either entered or stored by the step before.
    z(G::FlaecheNEck) = z(G::eckenNeck) * a * z(G::radiusInkreisNeck) / 2;
    flaechenZeilen();
    zeile("Die Grundseite entspricht der Vielecksseite, die Höhe entspricht dem Inkreisradius");
    zeile(n(G::FlaecheNEck) + "=" + n(G::eckenNeck) + "*" + n(G::seiteNeck) + "*" +
          n(G::radiusInkreisNeck) + "/2=" + zahl(z(G::FlaecheNEck)) + " (n Dreiecke)");
}

void TNEcksMethoden::nEckUmfangAusSeite()
{
    naechsterSchritt();
    z(G::umfangNEck) = z(G::eckenNeck) * z(G::seiteNeck);
    zeile(n(G::umfangNEck) + "=" + n(G::eckenNeck) + "*" + n(G::seiteNeck) + "=" +
          zahl(z(G::umfangNEck)));
}

// Four cases, because the height means something different by parity and because triangle and
// square have simpler forms. The tests for 3 and 4 must come before the parity test, which would
// otherwise catch both.
void TNEcksMethoden::nEckHoeheAusSeite()
{
    naechsterSchritt();
    const int ecken = eckenAnzahl();
    const long double a = z(G::seiteNeck);
    const std::string na = n(G::seiteNeck);
    const std::string nh = n(G::hoeheNEck);
    if (ecken == 3) {
        z(G::hoeheNEck) = std::sqrt(3.0L) * (a / 2);
        zeile("Da ein gleichseitiges Dreieck vorliegt, gilt für die Höhe:");
        zeile(nh + "=sqrt(" + na + "^2-(" + na + "/2)^2)=" + na + "/2*sqrt(3)=" + zahl(z(G::hoeheNEck)));
    } else if (ecken == 4) {
        z(G::hoeheNEck) = a;
        zeile("Da ein Quadrat vorliegt, ist die Höhe identisch mit der Seitenlänge");
    } else if (ecken % 2 == 1) {
        // Circumradius plus inradius, both expressed through the side: (a/2)/sin + (a/2)/tan. For
        // n = 5 and a = 2 that is 1.701302 + 1.376382 = 3.077684.
        z(G::hoeheNEck) = (1 / std::sin(x()) + 1 / std::tan(x())) * (a / 2);
        zeile("Bei ungerader Eckenanzahl ist die Höhe die Summe aus Umkreis- und Inkreisradius");
        zeile("Also gilt " + nh + "=" + n(G::radiusUmkreisNEck) + "+" + n(G::radiusInkreisNeck) +
              "=" + zahl(z(G::hoeheNEck)));
    } else {
        // Half the corners further on lies the opposite vertex, so the angle between the two radii
        // is 180°. The cosine is then -1 and the root becomes 2, which makes the height twice the
        // circumradius: n = 6 and a = 1 give 2.
        const int k = ecken / 2;
        z(G::hoeheNEck) = z(G::radiusUmkreisNEck) *
                          std::sqrt(2 * (1 - std::cos(zweiPi * k / static_cast<long double>(ecken))));
        cosinusSatzZeilen("Bei gerader Eckenanzahl ist die Höhe identisch mit einer Diagonalen d. "
                          "d und zwei Umkreisradien, die einen Winkel von ",
                          k);
        zeile(nh + "=" + n(G::radiusUmkreisNEck) + "*sqrt(2*(1-cos(360°/" + n(G::eckenNeck) + "*" +
              ganzeZahl(k) + ")))=" + zahl(z(G::hoeheNEck)));
    }
}

// ---- the side from the given quantity ----

void TNEcksMethoden::nEckSeiteAusUmkreisradius()
{
    naechsterSchritt();
    const long double r = z(G::radiusUmkreisNEck);
    const std::string na = n(G::seiteNeck);
    const std::string nr = n(G::radiusUmkreisNEck);
    switch (eckenAnzahl()) {
    case 4:
        z(G::seiteNeck) = std::sqrt(2.0L) * r;
        zeile("Da ein Quadrat vorliegt, ist der Umkreisradius gleich der halben Diagonallänge:");
        zeile(nr + "=" + na + "/2*sqrt(2)");
        zeile("Es folgt " + na + "=" + nr + "*sqrt(2)=" + zahl(z(G::seiteNeck)));
        break;
    case 6:
        z(G::seiteNeck) = r;
        zeile("Da ein regelmäßiges Sechseck vorliegt, ist der Umkreisradius gleich der Seitenlänge "
              "- das Sechseck ist in sechs gleichseitige Dreiecke zerlegbar");
        break;
    default:
        z(G::seiteNeck) = 2 * r * std::sin(x());
        sinusZeile();
        zeile(na + "=2*" + nr + "*sin(180°/" + n(G::eckenNeck) + ")=" + zahl(z(G::seiteNeck)));
        break;
    }
}

void TNEcksMethoden::nEckSeiteAusInkreisradius()
{
    naechsterSchritt();
    const long double i = z(G::radiusInkreisNeck);
    if (eckenAnzahl() == 4) {
        z(G::seiteNeck) = 2 * i;
        zeile("Da ein Quadrat vorliegt, ist die Seitenlänge gleich dem doppelten Inkreisradius");
        return;
    }
    z(G::seiteNeck) = 2 * i * std::tan(x());
    tangensZeile();
    zeile(n(G::seiteNeck) + "=2*" + n(G::radiusInkreisNeck) + "*tan(180°/" + n(G::eckenNeck) +
          ")=" + zahl(z(G::seiteNeck)));
}

void TNEcksMethoden::nEckSeiteAusFlaeche()
{
    naechsterSchritt();
    const long double flaeche = z(G::FlaecheNEck);
    if (eckenAnzahl() == 4) {
        z(G::seiteNeck) = std::sqrt(flaeche);
        zeile("Da ein Quadrat vorliegt, ist die Seitenlänge gleich der Wurzel aus dem "
              "Flächeninhalt=" + zahl(z(G::seiteNeck)));
        return;
    }
    // Putting i = (a/2)/tan(180°/n) into A = n*a*i/2 leaves a as the only unknown: a^2 =
    // 4*A*tan(180°/n)/n. The inradius is not in ziel yet at this point, so it appears in the text
    // only as a symbol.
    z(G::seiteNeck) = std::sqrt(std::tan(x()) * 4 * flaeche / z(G::eckenNeck));
    const std::string na = n(G::seiteNeck);
    const std::string ni = n(G::radiusInkreisNeck);
    const std::string nn = n(G::eckenNeck);
    flaechenZeilen();
    zeile(n(G::FlaecheNEck) + "=" + nn + "*" + na + "*" + ni + "/2 (*)");
    zeile("Anwendung der Tangensdefinition in dem rechtwinkligen Teildreieck aus dem halben "
          "Mittelpunktswinkel, " + na + "/2 und " + ni);
    zeile(ni + "=(" + na + "/2)/tan(180°/" + nn + ")");
    zeile("Einsetzen dieses Terms in die Gleichung (*) und Auflösen nach " + na + ":");
    // Printed in full precision, unlike every other value.
    zeile(na + "=sqrt(4*" + n(G::FlaecheNEck) + "/" + nn + "*tan(180°/" + nn + "))=" +
          termZahlText(z(G::seiteNeck)));
}

void TNEcksMethoden::nEckSeiteAusUmfang()
{
    naechsterSchritt();
    z(G::seiteNeck) = z(G::umfangNEck) / z(G::eckenNeck);
    zeile(n(G::seiteNeck) + "=" + n(G::umfangNEck) + "/" + n(G::eckenNeck) + "=" + zahl(z(G::seiteNeck)));
}

// Uses the same case split as nEckHoeheAusSeite, solved for the side. No radius is known yet when
// this runs, so the formulas for larger n contain only h and the half central angle.
void TNEcksMethoden::nEckSeiteAusHoehe()
{
    naechsterSchritt();
    const int ecken = eckenAnzahl();
    const long double h = z(G::hoeheNEck);
    const std::string na = n(G::seiteNeck);
    const std::string nh = n(G::hoeheNEck);
    const std::string nn = n(G::eckenNeck);
    if (ecken == 3) {
        z(G::seiteNeck) = 2 * h / std::sqrt(3.0L);
        zeile("Da ein gleichseitiges Dreieck vorliegt, gilt für die Höhe:");
        zeile(nh + "=sqrt(" + na + "^2-(" + na + "/2)^2)=" + na + "/2*sqrt(3)");
        zeile("Es folgt " + na + "=" + nh + "*2/sqrt(3)");
    } else if (ecken == 4) {
        z(G::seiteNeck) = h;
        zeile("Da ein Quadrat vorliegt, ist die Seitenlänge identisch mit der Höhe");
    } else if (ecken % 2 == 1) {
        z(G::seiteNeck) = 2 * h / (1 / std::sin(x()) + 1 / std::tan(x()));
        zeile("Bei ungerader Eckenanzahl ist die Höhe die Summe aus Umkreis- und Inkreisradius");
        zeile("Also gilt " + na + "=2*" + nh + "/(1/sin(180°/" + nn + ")+1/tan(180°/" + nn + "))=" +
              zahl(z(G::seiteNeck)));
    } else {
        const int k = ecken / 2;
        const std::string nr = n(G::radiusUmkreisNEck);
        const std::string wurzel = "sqrt(2*(1-cos(360°/" + nn + "*" + ganzeZahl(k) + ")))";
        // The circumradius a/(2*sin(180°/n)) is put into the height formula, which is then solved
        // for a. With n = 6 and h = 2 this is 2*0.5*2/2 = 1.
        z(G::seiteNeck) = 2 * std::sin(x()) * h /
                          std::sqrt(2 * (1 - std::cos(zweiPi * k / static_cast<long double>(ecken))));
        cosinusSatzZeilen("Bei gerader Eckenanzahl ist die Höhe h identisch mit einer Diagonalen. "
                          "Diese Diagonale und zwei Umkreisradien, die einen Winkel von ",
                          k);
        zeile(nh + "=" + nr + "*" + wurzel + " (1)");
        zeile("Weiterhin gilt " + nr + "=" + na + "/(2*sin(180°/" + nn + ")) (2)");
        zeile("Setzt man (2) in (1) ein und löst nach " + na + " auf, so erhält man:");
        zeile(na + "=2*" + nh + "*sin(180°/" + nn + ")/" + wurzel + "=" + zahl(z(G::seiteNeck)));
    }
}

// ---- diagonals ----

void TNEcksMethoden::nEckDiagonalenBerechnen()
{
    zeile("");
    zeile("Berechnung der Diagonalen");
    const int ecken = eckenAnzahl();
    const long double r = z(G::radiusUmkreisNEck);
    char buchstabe = 'C';
    // Adds the result line and opens a new step, so the explanation must be written after the
    // call. It does not advance the letter; the callers do that once they have finished with the
    // name.
    const auto diagonale = [&](long double laenge) {
        const std::string name = std::string("A") + buchstabe;
        diagonalenZeilen.push_back("Länge der Diagonale " + name + "=" + zahl(laenge));
        naechsterSchritt();
        return name;
    };
    if (ecken == 4) {
        diagonale(std::sqrt(2.0L) * z(G::seiteNeck));
        zeile("Anwendung des Satzes von Pythagoras im Teildreieck aus einer Diagonalen und zwei "
              "Seiten:");
        zeile("AC = sqrt(2)*" + n(G::seiteNeck));
        return;
    }
    // Number of diagonals on each side of the middle: 2 for n = 7 as well as for n = 8, where the
    // diameter is left over between them.
    const int m = (ecken - 3) / 2;
    // The diagonal from A to the vertex k sides on: the centre angle between
    // the two radii is 360°/n*k.
    const auto kosinusDiagonale = [&](int k) {
        const long double laenge =
            r * std::sqrt(2 * (1 - std::cos(zweiPi * k / static_cast<long double>(ecken))));
        const std::string name = diagonale(laenge);
        zeile("Anwendung des Cosinussatzes in einem Teildreieck aus der Diagonalen " + name +
              " und zwei Umkreisradien:");
        zeile(name + "=" + n(G::radiusUmkreisNEck) + "*sqrt(2*(1-cos(360°/" + n(G::eckenNeck) + "*" +
              termZahlText(k) + ")))=" + zahl(laenge));
        ++buchstabe;
    };
    // The first diagonal skips one vertex, hence j + 1: j = 1 leads to C, two sides away from A.
    for (int j = 1; j <= m; ++j)
        kosinusDiagonale(j + 1);
    if (ecken % 2 == 0) {
        const std::string name = diagonale(2 * r);
        zeile("Da die Eckenanzahl gerade ist, ist der Durchmesser ebenfalls eine Diagonale:");
        zeile(name + "=2*" + n(G::radiusUmkreisNEck) + "=" + zahl(2 * r));
        ++buchstabe;
    }
    // Counts down so that the distance from A keeps growing in step with the letter. For n = 7, j
    // = 2 and 1 give k = 4 and 5, which are AE and AF.
    for (int j = m; j >= 1; --j)
        kosinusDiagonale(ecken - j - 1);
    diagonalenZeilen.push_back("");
    diagonalenZeilen.push_back("Von den anderen Eckpunkten gehen Diagonalen der gleichen Länge aus.");
    diagonalenZeilen.push_back("");
    // Each diagonal is counted from both of its ends, hence the halving: n = 7 gives 4*7/2 = 14.
    diagonalenZeilen.push_back("Insgesamt gibt es (n-3)*n/2 = " +
                               termZahlText(rundeInteger((ecken - 3) * ecken / 2.0L)) +
                               " Diagonalen");
}

void TNEcksMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    // Rows the grid does not have are skipped, so a shorter grid shows only the first quantities.
    const auto schreiben = [&ausgabe](int zeileNr, long double wert) {
        if (zeileNr < ausgabe.rowCount())
            ausgabe.setCells(1, zeileNr, zahl(wert));
    };
    for (int i = 0; i < 6; ++i)
        schreiben(i, ziel.werte[static_cast<std::size_t>(i + static_cast<int>(G::seiteNeck))]);
    schreiben(6, ziel[G::winkelNeck]);
    schreiben(7, ziel[G::eckenNeck]);
}

// k counts from 1, so vertex n closes the circle at angle 2*pi, on the positive x axis apart from
// rounding. With four corners vertex 1 lies at (0; radius).
TVektorR2 TNEcksMethoden::ecke(const TNEckR2& nEck, int k)
{
    const long double winkel = k * (zweiPi / static_cast<long double>(nEck.eckenAnz));
    return {nEck.radius * std::cos(winkel), nEck.radius * std::sin(winkel)};
}

TListe* TNEcksMethoden::nEckEckpunkte(const TNEckR2& nEck)
{
    auto liste = std::make_unique<TListe>();
    for (int k = 1; k <= nEck.eckenAnz; ++k) {
        TPunkt p;
        p.v = ecke(nEck, k);
        auto* element = new TTPunkt(p);
        // A refused element still belongs to this method and is deleted. The vertices inserted
        // before it are kept, so the returned list can be shorter than n.
        if (!liste->insertLast(element)) {
            delete element;
            break;
        }
    }
    return liste.release();
}
