// The right regular prism: two given quantities give the side a of the
// base and the height h, those every other quantity.

#include "stereometry/prismenUnit.h"

#include <cmath>

#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"

namespace {

using P = TPrismenGroesse;

// The labels follow the order of TPrismenGroesse. The reader casts the positions found by
// groessenLesen straight to that enum, so a label moved or inserted here alone would attach a
// value to the wrong quantity.
constexpr const char* prismenZeilen[] = {"Grundseite a", "Körperhöhe h", "Umfang U", "Grundfläche G",
                                         "Mantel M",     "Oberfläche O", "Volumen V"};

// Stands in for the base-area formula inside a step. The explanation it points to is printed by
// loesen after the last step, when flaechenErklaerung is set.
const std::string siehUnten = "Zur Berechnungsformel von G - siehe unten";

}  // namespace

// Asks groessenLesen for two values and keeps their positions in eins and zwei. When an error text
// comes back, eins, zwei and n keep their former values. The side count is taken over as it comes;
// the formulas with tan(pi/n) need it to be at least 3.
std::string TPrismenMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe,
                                                                  int anzahlSeiten)
{
    std::vector<std::size_t> gegeben;
    const std::string fehler = groessenLesen(eingabe, 2, prismenZeilen, ziel, gegeben);
    if (!fehler.empty())
        return fehler;
    // The cases in loesenOhneErklaerung list only pairs in which eins stands before zwei in the
    // enum, so the positions have to arrive in ascending order.
    eins = static_cast<P>(gegeben[0]);
    zwei = static_cast<P>(gegeben[1]);
    n = anzahlSeiten;
    return "";
}

// Fills whatever is still zero, zero being the mark for "not known yet", so given or already
// derived values are neither overwritten nor explained again. The order matters: M is built from
// U, and O from M. For n=4, a=3 and h=4 this yields U=12, M=12*4=48, G=9, O=2*9+48=66 and
// V=9*4=36. The return value is that of the final range check.
bool TPrismenMethoden::groessenAusSeiteUndHoehe()
{
    const long double a = wert(P::pSeite);
    const long double h = wert(P::pHoehe);
    if (wert(P::pumfang) == 0) {
        wert(P::pumfang) = n * a;
        naechsterSchritt();
        zeile("Für den Umfang U gilt U=n*a=" + zahl(wert(P::pumfang)) + " (n Anzahl der Seiten)");
    }
    if (wert(P::pMantel) == 0) {
        wert(P::pMantel) = wert(P::pumfang) * h;
        naechsterSchritt();
        zeile("Für den Mantel M gilt M=n*a*h=" + zahl(wert(P::pMantel)) + " (n Anzahl der Seiten)");
    }
    if (wert(P::pGrundflaeche) == 0) {
        naechsterSchritt();
        wert(P::pGrundflaeche) = FlaechenInhaltNEck(n, a, "G");
    }
    if (wert(P::pOberflaeche) == 0) {
        naechsterSchritt();
        zeile("Für die Oberfläche O gilt O=M+2*G=n*a*h+2*G");
        const long double g = FlaechenInhaltNEck(n, a, "G");
        wert(P::pOberflaeche) = 2 * g + wert(P::pMantel);
        zeile("Also O=" + zahl(wert(P::pMantel)) + "+2*" + zahl(g) + "=" + zahl(wert(P::pOberflaeche)));
    }
    if (wert(P::pVolumen) == 0) {
        naechsterSchritt();
        zeile("Für das Volumen V gilt V=G*h");
        const long double g = FlaechenInhaltNEck(n, a, "G");
        wert(P::pVolumen) = g * h;
        zeile("Also V=" + zahl(wert(P::pVolumen)));
    }
    return imZahlbereich(ziel);
}

// D1: h from the mantle and a.
bool TPrismenMethoden::hoeheAusMantel()
{
    // Needs a to be set, since it divides by it. With n=4, a=3 and M=48 the height is 48/12=4. M
    // is already non-zero, so the call below leaves it alone and fills only the rest.
    wert(P::pHoehe) = wert(P::pMantel) / (n * wert(P::pSeite));
    naechsterSchritt();
    zeile("Auflösung der Mantelformel nach h ergibt h=M/(n*a)=" + zahl(wert(P::pHoehe)));
    return groessenAusSeiteUndHoehe();
}

// D2: h from the surface and a.
bool TPrismenMethoden::hoeheAusOberflaeche()
{
    const long double a = wert(P::pSeite);
    naechsterSchritt();
    zeile("Für die Oberfläche gilt O=M+2*G=n*a*h+2*G");
    zeile(siehUnten);
    // Both base faces together. The cases n=3 and n=4 are the general term with tan(60°)=sqrt(3)
    // and tan(45°)=1 put in, so the three branches agree; the special ones match the formulas
    // printed further down.
    long double zweiG = 0;
    if (n == 3)
        zweiG = a * a * std::sqrt(3.0L) / 2;
    else if (n == 4)
        zweiG = 2 * a * a;
    else
        zweiG = n * a * a / (2 * std::tan(stereometriePi / n));
    const long double d = wert(P::pOberflaeche) - zweiG;
    // What remains after the two bases is the mantle, which has to be positive or h would not be.
    // For n=4 and a=3 the bases take 18: O=66 leaves 48 and h=48/12=4, while O=10 is refused
    // before h is written.
    if (!groesser(wert(P::pOberflaeche), zweiG))
        return abbruch("Die Oberfläche muss größer als das Doppelte der Grundfläche=" + zahl(zweiG) + " sein");
    long double& h = wert(P::pHoehe);
    h = d / (n * a);
    if (n == 3) {
        zeile("Es folgt O=M+2*G=3*a*h+a^2/2*sqrt(3)");
        zeile("Löst man die Gleichung nach h auf, so erhält man h=(O-a^2/2*sqrt(3))/(3*a)=" + zahl(h));
    } else if (n == 4) {
        zeile("Es folgt O=M+2*G=4*a*h+2*a^2");
        zeile("Löst man die Gleichung nach h auf, so erhält man h=(O-2*a^2)/(4*a)=" + zahl(h));
    } else {
        zeile("Es folgt O=M+2*G=n*a*h+(n*a^2)/(2*tan(pi/n))");
        zeile("Löst man die Gleichung nach h auf, so erhält man h=(O-(n*a^2)/(2*tan(pi/n)))/(n*a)=" + zahl(h));
    }
    return groessenAusSeiteUndHoehe();
}

// D3: h from the volume and a.
bool TPrismenMethoden::hoeheAusVolumen()
{
    const long double a = wert(P::pSeite);
    const long double V = wert(P::pVolumen);
    long double& h = wert(P::pHoehe);
    naechsterSchritt();
    zeile("Für das Volumen V gilt V=G*h");
    zeile(siehUnten);
    // In each branch h is V divided by the base area, with that area written out in a. For n=4,
    // a=3 and V=36 this is 36/9=4.
    if (n == 3) {
        zeile("Es folgt V=a^2/4*sqrt(3)*h");
        h = 4 * V / (a * a * std::sqrt(3.0L));
        zeile("Also h=(4*V)/(a^2*sqrt(3))=" + zahl(h));
    } else if (n == 4) {
        h = V / (a * a);
        zeile("Es folgt V=a^2*h, also h=V/a^2=" + zahl(h));
    } else {
        zeile("Es folgt V=(n*a^2)/(4*tan(pi/n))*h");
        h = 4 * V * std::tan(stereometriePi / n) / (n * a * a);
        zeile("Also h=(4*V*tan(pi/n))/(n*a^2)=" + zahl(h));
    }
    return groessenAusSeiteUndHoehe();
}

// a known (given or from U or G): h by the second quantity.
bool TPrismenMethoden::ausSeite(TPrismenGroesse zweite)
{
    // The default stands for the volume alone: the callers turn away U and G as a second quantity
    // before they come here, or have them ruled out by the enum order.
    switch (zweite) {
    case P::pHoehe: return groessenAusSeiteUndHoehe();
    case P::pMantel: return hoeheAusMantel();
    case P::pOberflaeche: return hoeheAusOberflaeche();
    default: return hoeheAusVolumen();
    }
}

// Both flags are cleared first so that nothing from the previous run carries over. The base-area
// explanation is appended after the solving is finished, and also when it failed, because the
// steps written up to then may already refer to it.
bool TPrismenMethoden::loesen()
{
    loesungswegInsMemo = false;
    flaechenErklaerung = false;
    const bool geloest = loesenOhneErklaerung();
    if (flaechenErklaerung)
        flaecheNEck(n);
    return geloest;
}

bool TPrismenMethoden::loesenOhneErklaerung()
{
    const std::string abhaengig = "Die Größen sind nicht unabhängig voneinander, da ";
    // a refers into ziel, so assigning it stores the side where the later steps read it. The four
    // values below are copies from the start of the run and are zero when they were not given.
    long double& a = wert(P::pSeite);
    const long double h = wert(P::pHoehe);
    const long double M = wert(P::pMantel);
    const long double O = wert(P::pOberflaeche);
    const long double V = wert(P::pVolumen);
    const long double t = std::tan(stereometriePi / n);
    // Each branch either rejects a pair that depends on a alone for a fixed n, or finds a and
    // passes on to the step that supplies the height and the rest.
    switch (eins) {
    case P::pSeite:
        if (zwei == P::pumfang)
            return abbruch(abhaengig + "U nur von a abhängt (bei vorgegebenem n)");
        if (zwei == P::pGrundflaeche)
            return abbruch(abhaengig + "G nur von a abhängt (bei vorgegebenem n)");
        return ausSeite(zwei);
    case P::pHoehe:
        switch (zwei) {
        case P::pumfang: a = seiteAusUmfang(wert(P::pumfang), n); break;
        case P::pGrundflaeche: a = seiteAusflaeche(wert(P::pGrundflaeche), n); break;
        case P::pMantel:
            naechsterSchritt();
            a = M / (n * h);
            zeile("Für den Mantel gilt M=n*a*h, also a=M/(n*h)=" + zahl(a));
            break;
        case P::pOberflaeche:
            // D4: a quadratic equation in a.
            naechsterSchritt();
            zeile("Für die Oberfläche O gilt O=M+2*G=n*a*h+2*G");
            zeile(siehUnten);
            if (n == 3) {
                zeile("Es folgt O=n*a*h+a^2/2*sqrt(3)");
                zeile("Umformung ergibt die quadratische Gleichung mit der Variablen a: "
                      "a^2+2*n*h/sqrt(3)*a-2*O/sqrt(3)=0");
                // k is half the linear coefficient of the printed equation,
                // a^2+2*k*a-2*O/sqrt(3)=0. The other root is negative and cannot be a side.
                const long double k = n * h / std::sqrt(3.0L);
                // sqrt(...)-k written without the cancellation of its terms.
                a = 2 * O / std::sqrt(3.0L) / (std::sqrt(2 * O / std::sqrt(3.0L) + k * k) + k);
                zeile("Die Lösung für a ist a=-n*h/sqrt(3)+sqrt((n*h/sqrt(3))^2+2*O/sqrt(3))=" + zahl(a));
            } else {
                zeile("Es folgt O=n*a*h+n*a^2/(2*tan(pi/n))");
                zeile("Umformung ergibt die quadratische Gleichung mit der Variablen a: "
                      "a^2+2*tan(pi/n)*h*a-2*tan(pi/n)/n*O=0");
                // The positive root in the same rewritten form as for n=3, here also covering n=4.
                // With n=4, h=4 and O=66, t is 1 and 2*t/n*O is 33, so
                // a=33/(sqrt(33+16)+4)=33/11=3.
                a = 2 * t / n * O / (std::sqrt(2 * t / n * O + (t * h) * (t * h)) + t * h);
                zeile("Die Lösung für a ist a=-tan(pi/n)*h+sqrt((tan(pi/n)*h)^2+2*tan(pi/n)/n*O)=" + zahl(a));
            }
            break;
        default:
            naechsterSchritt();
            // G is stored before the side is derived from it, so groessenAusSeiteUndHoehe finds it
            // filled and adds no second step for it. V=36 and h=4 give G=9.
            wert(P::pGrundflaeche) = V / h;
            zeile("Für das Volumen gilt V=G*h, also G=V/h=" + zahl(wert(P::pGrundflaeche)));
            a = seiteAusflaeche(wert(P::pGrundflaeche), n);
            break;
        }
        return groessenAusSeiteUndHoehe();
    case P::pumfang:
        if (zwei == P::pGrundflaeche)
            return abbruch("Umfang und Grundfläche sind nicht unabhängig voneinander, da beide nur von n und a "
                           "abhängen");
        a = seiteAusUmfang(wert(P::pumfang), n);
        return ausSeite(zwei);
    case P::pGrundflaeche:
        a = seiteAusflaeche(wert(P::pGrundflaeche), n);
        return ausSeite(zwei);
    case P::pMantel:
        if (zwei == P::pOberflaeche) {
            // D5: a from O and M.
            if (!groesser(O, M))
                return abbruch("Die Oberfläche muss größer als der Mantel sein");
            naechsterSchritt();
            zeile("Es gilt O=M+2*G, also G=(O-M)/2 (*)");
            zeile(siehUnten);
            zeile("Setzt man den Term für G in die Gleichung (*) ein und löst nach a auf, so folgt:");
            // O-M is the area of both bases, which the check above has made positive, so the roots
            // are real. For n=4, O=66 and M=48 the side is sqrt(18/2)=3; the height then follows
            // from M.
            if (n == 3) {
                a = std::sqrt(2 * (O - M) / std::sqrt(3.0L));
                zeile("a=sqrt(2*(O-M)/sqrt(3))=" + zahl(a));
            } else if (n == 4) {
                a = std::sqrt((O - M) / 2);
                zeile("a=sqrt((O-M)/2)=" + zahl(a));
            } else {
                a = std::sqrt(2 * (O - M) * t / n);
                zeile("a=sqrt(2*(O-M)*tan(pi/n)/n)=" + zahl(a));
            }
            return hoeheAusMantel();
        }
        // D6: a from M and V.
        naechsterSchritt();
        zeile("Es gilt M=n*a*h und V=G*h. Löst man die 1. Gleichung nach h auf und setzt den Term in die "
              "2. Gleichung ein, so folgt:");
        zeile("n*V/M=G/a (*)");
        zeile(siehUnten);
        zeile("Setzt man den Term für G in die Gleichung (*) ein und löst nach a auf, so folgt:");
        // Dividing the two formulas removes h and leaves G/a, which is linear in a, so no root is
        // needed. For n=4, V=36 and M=48 the side is 4*36/48=3.
        if (n == 3) {
            a = 12 * V / (std::sqrt(3.0L) * M);
            zeile("a=12*V/(sqrt(3)*M)=" + zahl(a));
        } else if (n == 4) {
            a = 4 * V / M;
            zeile("a=4*V/M=" + zahl(a));
        } else {
            a = 4 * V * t / M;
            zeile("a=4*V*tan(pi/n)/M=" + zahl(a));
        }
        return hoeheAusMantel();
    default:
        // D7: O and V lead to a cubic equation.
        zeile("Es gilt O=M+2*G=n*a*h+2*G und V=G*h");
        zeile("Löst man die Volumenformel nach h auf und setzt den Term in die Oberflächenformel ein, so "
              "folgt O=n*a*V/G+2*G (*)");
        zeile("Dies führt auf eine kubische Gleichung, was am Beispiel für n=4 gezeigt wird.");
        zeile("Ist n=4, so gilt G=a^2. Setzt man diesen Term in die Gleichung (*) ein, so erhält man:");
        zeile("O=4*a*V/a^2+2*a^2 = 4*V/a+2*a^2");
        zeile("Multiplikation mit a ergibt: O*a=4*V+2*a^3 bzw. a^3-O*a+4*V=0");
        // For this pair the printed derivation is the whole outcome; no side or height is put into
        // ziel.
        return abbruchMitLoesungsweg("Keine elementare Lösung vorhanden - siehe Lösungsweg");
    }
}

void TPrismenMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

void TPrismenMethoden::prismaErstellen(T3DGeometrie& szene, int k, long double seite,
                                       long double hoehe) const
{
    TVektorR3Feld grund;
    // The top face is the base lifted by hoehe along z, point by point in the same order, so equal
    // indices in the two fields belong to one vertical edge.
    flaecheNEckErstellen(grund, k, seite);
    TVektorR3Feld deck;
    for (const TVektorR3& p : grund)
        deck.push_back({p.x, p.y, p.z + hoehe});
    szene.rinneErzeugen(grund, deck);
}

void TPrismenMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung,
                                            const TPrismenZeichenAuswahl& auswahl)
{
    // Kept before the drawing is set up and handed to zeichnungAbschliessen at the end.
    const TVektorR3 gemerkt = mittlererPunkt;
    // Side and height are local copies, so a change made to them for the drawing does not reach
    // the computed values in ziel.
    long double a = wert(P::pSeite);
    long double h = wert(P::pHoehe);
    const int k = nEckZeichnungBeginnen(n, a, h);
    T3DGeometrie& szene = zeichnung.szene();
    prismaErstellen(szene, k, a, h);
    // These refer to the faces held by the scene, so they can be used only after prismaErstellen
    // has filled rinne1.
    const TVektorR3Feld& grund = szene.rinne1.grundFlaeche;
    const TVektorR3Feld& deck = szene.rinne1.deckFlaeche;
    // The base takes the point numbers 1 to k and the top k+1 to 2*k; the last argument of the
    // naming calls separates A1, B1, ... from A2, B2, ...
    initEckpunkte(szene, grund, 1, k);
    initEckpunkteNamen(szene, 1, k, 1);
    initEckpunkte(szene, deck, k + 1, k);
    initEckpunkteNamen(szene, k + 1, k, 2);
    zeichnung.eckpunkteZeigen();

    // Midpoints and centres without worked text.
    TEuklidGeoR3 geo(false);
    const TVektorR3 R1 = geo.erzeugeMitte(grund[0], grund[1]);
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Rinne, 0));
    const TVektorR3 M1 = geo.erzeugeMitte(grund);
    THilfsStrecken linien(szene, muster);
    linien.strecke(auswahl.hoehe, 1, M1, geo.erzeugeMitte(deck), "M1", "M2");
    linien.strecke(auswahl.dreieck, 2, M1, grund[0], "M1", "A1");
    linien.strecke(auswahl.dreieck, 3, M1, grund[1], "M1", "B1");
    linien.strecke(auswahl.dreieck, 4, M1, R1, "M1", "R1");
    linien.zeichnen(zeichnung);
    // Offers the 2*k vertices as input objects, and stops earlier if the scene holds fewer points.
    for (int s = 1; s <= 2 * k && s <= static_cast<int>(szene.farbPunkteR3Feld.size()); ++s)
        zeichnung.eingabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, s));
    zeichnungAbschliessen(zeichnung, gemerkt);
}
