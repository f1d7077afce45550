/*
 * Solves circles, annuli and ellipses from one or two given quantities and supplies the grid
 * reader behind the shared base class. For each figure the grid must be read first: that fills
 * ziel and records in eins (and zwei) which quantities were given, and an empty string means the
 * input was accepted. loesen then picks its rule from those ordinals, completes ziel in place and
 * writes each formula to the worked solution as it goes. ausgabeGroessenArray comes last and
 * copies ziel to the output grid.
 */
#include "planimetry/kreisUnit.h"

#include <cmath>

#include "core/eingabeZahl.h"
#include "core/Utils.h"

// Null until assigned, so nothing may be called through these pointers before start-up has created
// the instances.
TKreisMethoden* kreisMethoden = nullptr;
TKreisRingMethoden* kreisRingMethoden = nullptr;
TKreisSektorMethoden* kreisSektorMethoden = nullptr;
TKreisSegmentMethoden* kreisSegmentMethoden = nullptr;
TKreisZonenMethoden* kreisZonenMethoden = nullptr;
TEllipsenMethoden* ellipsenMethoden = nullptr;

namespace {

constexpr long double pi = planimetriePi;

} // namespace

// ---- shared ----

std::string TKreisTeilMethoden::lesen(const TPlanimetrieGitter& eingabe,
                                      std::initializer_list<TZuordnung> zuordnung, int sonst,
                                      int noetig, long double* werte, std::size_t anzahl,
                                      std::array<int, 3>& gegeben, const char* anzahlFehler)
{
    // Clearing everything first matters because the solvers take 0 as unknown; a leftover from the
    // previous run would pass for a given value and its formula would be skipped.
    for (std::size_t i = 0; i < anzahl; ++i)
        werte[i] = 0;
    gegeben = {};
    // Withdraws the request that sackgasse may have left from an earlier solve.
    loesungswegZeigen = false;
    int j = 0;
    for (int zeileNr = 0; zeileNr < eingabe.rowCount(); ++zeileNr) {
        const std::string label = eingabe.cells(0, zeileNr);
        const std::string text = eingabe.cells(1, zeileNr);
        // A cell holding only spaces or tabs counts as empty and does not add to j.
        if (text.find_first_not_of(" \t") == std::string::npos)
            continue;
        long double wert = 0;
        const TEingabeLesung lesung = gleitkommaZahlLesen(text, wert);
        // Some reading results bring their own message; any other failure gets the general one
        // below, with the row counted from 1.
        if (const char* m = eingabeLesungMeldung(lesung))
            return m;
        if (lesung != TEingabeLesung::gelesen)
            return "Ungültige Eingabe in der " + ganzeZahl(zeileNr + 1) + ". Zeile (" + label + ")";
        // Written as a negated comparison so that a NaN is refused along with zero and negative
        // values.
        if (!(wert > 0))
            return "Eingegebene Werte müssen positiv sein (" + label + ")";
        // The bound also protects gegeben, which has three places, so noetig must not exceed 3.
        // Surplus values still raise j, which makes the count check below fail.
        if (j < noetig) {
            int q = sonst;
            for (const TZuordnung& z : zuordnung)
                if (label == z.label)
                    q = z.groesse;
            gegeben[static_cast<std::size_t>(j)] = q;
            werte[q] = wert;
        }
        ++j;
    }
    if (j == 0)
        return "Es wurde kein Wert eingegeben";
    // Too few and too many values share this message; no value at all was already answered above.
    if (j != noetig)
        return anzahlFehler;
    return "";
}

void TKreisTeilMethoden::sackgasse()
{
    meldung(keineLoesungMeldungText);
    loesungswegZeigen = true;
}

// Values that compare equal within the tolerance are neither greater nor smaller, so a check
// written as !groesser also refuses near ties.
bool TKreisTeilMethoden::groesser(long double a, long double b)
{
    return planimetrieRegel::vergleiche(a, b) > 0;
}

bool TKreisTeilMethoden::kleiner(long double a, long double b)
{
    return planimetrieRegel::vergleiche(a, b) < 0;
}

bool TKreisTeilMethoden::gleich(long double a, long double b)
{
    return planimetrieRegel::vergleiche(a, b) == 0;
}

// ---- circle ----

std::string TKreisMethoden::tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe)
{
    using enum TKreisGroesse;
    std::array<int, 3> gegeben{};
    // The area has no table entry: it is the fallback, so a row with any unlisted label is read as
    // the area.
    const std::string fehler =
        eingabeLesen(eingabe, {{"Radius (r)", int(kreisRadius)}, {"Umfang (U)", int(kreisUmfang)}},
                     int(kreisInhalt), 1, ziel.werte, gegeben, "Es darf nur ein Wert eingegeben werden");
    // After a failed read this may be ordinal 0 by default, so eins means something only when
    // fehler is empty.
    eins = static_cast<TKreisGroesse>(gegeben[0]);
    return fehler;
}

// Goes through the radius whatever was given, then fills what is still 0. With U=10,
// r=10/(2*pi)=1.5915; U is not 0 and stays as entered, and A=pi*r^2=7.9577.
bool TKreisMethoden::loesen()
{
    using enum TKreisGroesse;
    long double& r = ziel[kreisRadius];
    long double& u = ziel[kreisUmfang];
    long double& a = ziel[kreisInhalt];
    if (eins == kreisUmfang) {
        naechsterSchritt();
        r = u / (2 * pi);
        zeile("Es gilt U=2*pi*r. Auflösung nach r ergibt r=U/(2*pi)=" + zahl(r));
    } else if (eins == kreisInhalt) {
        naechsterSchritt();
        r = std::sqrt(a / pi);
        zeile("Es gilt A=pi*r^2. Auflösung nach r ergibt r=sqrt(A/pi)=" + zahl(r));
    }
    if (u == 0) {
        naechsterSchritt();
        u = 2 * pi * r;
        zeile("Es gilt U=2*pi*r=" + zahl(u));
    }
    if (a == 0) {
        naechsterSchritt();
        a = pi * r * r;
        zeile("Es gilt A=pi*r^2=" + zahl(a));
    }
    return true;
}

void TKreisMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    ausgeben(ausgabe, ziel.werte);
}

// ---- annulus ----

std::string TKreisRingMethoden::tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe)
{
    using enum TKreisRingGroesse;
    std::array<int, 3> gegeben{};
    const std::string fehler = eingabeLesen(
        eingabe,
        {{"Äußerer Radius (R=MA)", int(aeussererRadius)}, {"Innerer Radius (r=MB)", int(innererRadius)},
         {"Umfang (U)", int(kreisringUmfang)}},
        int(kreisringInhalt), 2, ziel.werte, gegeben, "Es müssen genau zwei Werte eingegeben werden");
    eins = static_cast<TKreisRingGroesse>(gegeben[0]);
    zwei = static_cast<TKreisRingGroesse>(gegeben[1]);
    return fehler;
}

bool TKreisRingMethoden::ausRadien()
{
    using enum TKreisRingGroesse;
    const long double gr = ziel[aeussererRadius];
    const long double kl = ziel[innererRadius];
    if (!groesser(gr, kl)) {
        meldung("Der äußere Radius muss größer als der innere Radius sein");
        return false;
    }
    // Skipped when U was the given value, so the entry is neither recomputed with rounding nor
    // explained as a result.
    if (ziel[kreisringUmfang] == 0) {
        naechsterSchritt();
        ziel[kreisringUmfang] = 2 * pi * (gr + kl);
        zeile("Es gilt U=2*pi*R+2*pi*r=" + zahl(ziel[kreisringUmfang]));
    }
    if (ziel[kreisringInhalt] == 0) {
        naechsterSchritt();
        ziel[kreisringInhalt] = pi * (gr * gr - kl * kl);
        zeile("Es gilt A=pi*R^2-pi*r^2=" + zahl(ziel[kreisringInhalt]));
    }
    return true;
}

// Dividing A=pi*(R+r)*(R-r) by U=2*pi*(R+r) gives R-r=2*A/U, and R+r=U/(2*pi); half their sum is
// R. For U=6*pi and A=3*pi, R=0.5+1.5=2 and r=1.
bool TKreisRingMethoden::ausUmfangInhalt()
{
    using enum TKreisRingGroesse;
    const long double u = ziel[kreisringUmfang];
    const long double a = ziel[kreisringInhalt];
    naechsterSchritt();
    zeile("Es gilt U=2*pi*R+2*pi*r (1) und A=pi*R^2-pi*r^2 (2)");
    zeile("Löst man (1) nach r auf und setzt den Term in (2) ein, so erhält man:");
    zeile("A=pi*R^2-pi*((U-2*pi*R)/(2*pi))^2");
    const long double gr = a / u + u / (4 * pi);
    ziel[aeussererRadius] = gr;
    zeile("Umformung ergibt: A=-U^2/(4*pi)+U*R bzw. R=A/U+U/(4*pi)=" + zahl(gr));
    naechsterSchritt();
    zeile("Es gilt U=2*pi*R+2*pi*r, also r=(U-2*pi*R)/(2*pi)");
    const long double kl = (u - 2 * pi * gr) / (2 * pi);
    // r is positive only if U^2>4*pi*A. U=10 and A=10 give R=1.7958 and r=-0.2043, so the solve
    // ends here, with R already stored and r still 0.
    if (!groesser(kl, 0)) {
        zeile("Damit r positiv ist, muss gelten U>2*pi*R");
        zeile("Setzt man den Berechnungsterm für R aus dem vorhergehenden Schritt ein, so folgt "
              "U>sqrt(4*pi*A)");
        zeile("Also existiert nur eine Lösung, wenn U>" + zahl(std::sqrt(4 * pi * a)));
        sackgasse();
        return false;
    }
    ziel[innererRadius] = kl;
    zeile("Also r=" + zahl(kl));
    return true;
}

bool TKreisRingMethoden::loesen()
{
    using enum TKreisRingGroesse;
    // References, so that a radius computed below is already in ziel when ausRadien reads it.
    long double& gr = ziel[aeussererRadius];
    long double& kl = ziel[innererRadius];
    const long double u = ziel[kreisringUmfang];
    const long double a = ziel[kreisringInhalt];
    // Order matters: eins and zwei follow the grid rows, so the pairs below match only while the
    // rows run R, r, U, A.
    const auto paar = [this](TKreisRingGroesse p, TKreisRingGroesse q) { return eins == p && zwei == q; };
    if (paar(aeussererRadius, innererRadius))
        return ausRadien();
    if (paar(aeussererRadius, kreisringUmfang)) {
        // Ensures r>0 only. R=5 with U=70 passes but gives r=6.14, which the R>r check in
        // ausRadien then refuses.
        if (!groesser(u, 2 * pi * gr)) {
            meldung("Der Umfang U des Kreisrings muss größer als 2*pi*R=" + zahl(2 * pi * gr) + " sein");
            return false;
        }
        naechsterSchritt();
        kl = (u - 2 * pi * gr) / (2 * pi);
        zeile("Es gilt U=2*pi*R+2*pi*r, also r=(U-2*pi*R)/(2*pi)=" + zahl(kl));
        return ausRadien();
    }
    if (paar(aeussererRadius, kreisringInhalt)) {
        // Must precede the root: it keeps R^2-A/pi positive.
        if (!groesser(pi * gr * gr, a)) {
            meldung("Der Inhalt des Kreisrings A muss kleiner als pi*R^2=" + zahl(pi * gr * gr) + " sein");
            return false;
        }
        naechsterSchritt();
        kl = std::sqrt(gr * gr - a / pi);
        zeile("Es gilt A=pi*R^2-pi*r^2, also r=sqrt(R^2-A/pi)");
        return ausRadien();
    }
    if (paar(innererRadius, kreisringUmfang)) {
        if (!groesser(u, 2 * pi * kl)) {
            meldung("Der Umfang U des Kreisrings muss größer als 2*pi*r=" + zahl(2 * pi * kl) + " sein");
            return false;
        }
        naechsterSchritt();
        gr = (u - 2 * pi * kl) / (2 * pi);
        zeile("Es gilt U=2*pi*R+2*pi*r, also R=(U-2*pi*r)/(2*pi)=" + zahl(gr));
        return ausRadien();
    }
    if (paar(innererRadius, kreisringInhalt)) {
        naechsterSchritt();
        // The radicand is a sum of positive terms, so no check is needed beforehand; ausRadien
        // still refuses an area so small that R compares equal to r.
        gr = std::sqrt(kl * kl + a / pi);
        zeile("Es gilt A=pi*R^2-pi*r^2, also R=sqrt(r^2+A/pi)");
        return ausRadien();
    }
    // The pair left over is U and A.
    return ausUmfangInhalt();
}

void TKreisRingMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    ausgeben(ausgabe, ziel.werte);
}

// ---- ellipse ----

std::string TEllipsenMethoden::tryStringGridEingabeToGroessenArray(const TPlanimetrieGitter& eingabe)
{
    using enum TEllipsenGroesse;
    std::array<int, 3> gegeben{};
    const std::string fehler = eingabeLesen(
        eingabe,
        {{"Halbachse (a)", int(halbachseA)}, {"Halbachse (b)", int(halbAchseB)},
         {"Umfang (U)", int(ellipsenUmfang)}},
        int(ellipsenInhalt), 2, ziel.werte, gegeben, "Es müssen genau zwei Werte eingegeben werden");
    eins = static_cast<TEllipsenGroesse>(gegeben[0]);
    zwei = static_cast<TEllipsenGroesse>(gegeben[1]);
    return fehler;
}

// Needs both half-axes in ziel. For a=3 and b=1, h=4/16=0.25 and U=pi*4*(1+0.75/11.8028)=13.365.
void TEllipsenMethoden::umfang()
{
    using enum TEllipsenGroesse;
    const long double a = ziel[halbachseA];
    const long double b = ziel[halbAchseB];
    naechsterSchritt();
    // Ramanujan's second approximation.
    const long double h = (a - b) * (a - b) / ((a + b) * (a + b));
    // With positive half-axes h stays below 1, so the radicand is above 1.
    ziel[ellipsenUmfang] = pi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    zeile(std::string("Es gilt näherungsweise U=pi*(a+b)*(") + "1+3*h/(10+sqrt(4-3*h))" + ")=" +
          zahl(ziel[ellipsenUmfang]));
    zeile(std::string("wobei ") + "h=(a-b)^2/(a+b)^2");
}

bool TEllipsenMethoden::loesen()
{
    using enum TEllipsenGroesse;
    long double& a = ziel[halbachseA];
    long double& b = ziel[halbAchseB];
    long double& flaeche = ziel[ellipsenInhalt];
    naechsterSchritt();
    if (eins == halbachseA && zwei == halbAchseB) {
        // Equal half-axes use the exact circle formulas and return before umfang, so no
        // approximation appears in the worked solution.
        if (gleich(a, b)) {
            zeile("Da die Halbachsen gleiche Länge haben, handelt es sich um einen Kreis");
            ziel[ellipsenUmfang] = 2 * pi * a;
            zeile("Es gilt U=2*pi*a=2*pi*b=" + zahl(ziel[ellipsenUmfang]));
            flaeche = pi * a * a;
            zeile("Es gilt A=pi*a^2=pi*b^2=" + zahl(flaeche));
            return true;
        }
        flaeche = pi * a * b;
        zeile("Es gilt A=pi*a*b=" + zahl(flaeche));
    } else if (eins == halbachseA) {
        b = flaeche / (pi * a);
        zeile("Es gilt b=A/(pi*a)=" + zahl(b));
    } else {
        a = flaeche / (pi * b);
        zeile("Es gilt a=A/(pi*b)=" + zahl(a));
    }
    umfang();
    return true;
}

// The ellipse enumeration puts the area before the circumference, unlike circle and annulus, so
// the output grid's rows must run a, b, A, U.
void TEllipsenMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    ausgeben(ausgabe, ziel.werte);
}
