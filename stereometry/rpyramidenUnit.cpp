// The rectangular pyramid: reading, the completion once a, b and h are
// known, the equation solvers, the output and the drawing. The derivation
// of each combination of given quantities is in rpyramidenUnit_ableitungen.cpp.

#include "stereometry/rpyramidenUnit.h"

#include <cmath>

#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"

// Turns three typed quantities into one or two complete pyramids and their worked solution.
// Control runs from the reading method, which records the three given kinds, to loesen, where
// ableiten reduces the combination until the quantities are known and mantelOberflaecheWinkel adds
// areas and angles. The first pyramid lives in ziel and a possible second one in ziel2; in both,
// zero marks a quantity as not yet known, so the completion steps leave given values untouched.
// The solvers put a root into ziel and, where a second one counts, a copy with the other root into
// ziel2. Output and drawing read these arrays and need loesen to have run first, except for the
// drawing in sample mode.
TRPyramidenMethoden* rPyramidenMethoden = nullptr;

namespace {

using P = TRPyramidenGroesse;

// The order matters: the reading method casts the positions it gets back straight to
// TRPyramidenGroesse, so a row moved here without the enum would make one quantity pass for
// another.
constexpr const char* rPyramidenZeilen[] = {"Grundseite a",  "Grundseite b", "Körperhöhe h",
                                            "Seitenkante s", "Seitenhöhe ka", "Seitenhöhe kb",
                                            "Umfang U",      "Neigungswinkel alpha°", "Grundfläche G",
                                            "Volumen V"};
// Must equal the number of row names above; it also limits the span of ziel that the reading may
// fill, so the computed areas and angles behind it are out of its reach.
constexpr std::size_t anzahlEingaben = 10;

const std::string keineLoesung = "Es existiert keine Lösung - siehe Lösungsweg";

// Lets the same code work on ziel or ziel2, as mantelOberflaecheWinkel and zweiteLoesungErgaenzen
// need; wert reaches ziel only.
long double& el(TRPyramidenGroessenArray& z, P g)
{
    return z[static_cast<std::size_t>(g)];
}

}  // namespace

// Returns an error text, or an empty string when eins, zwei and drei are set and loesen may
// follow.
std::string TRPyramidenMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    // Only the input quantities are emptied; the others are always
    // computed again.
    for (std::size_t i = 0; i < anzahlEingaben; ++i)
        ziel2[i] = 0;
    std::vector<std::size_t> gegeben;
    const std::string fehler =
        groessenLesen(eingabe, 3, rPyramidenZeilen, std::span(ziel.data(), anzahlEingaben), gegeben);
    // Has to come before the three accesses below, which index gegeben without checking its size.
    if (!fehler.empty())
        return fehler;
    eins = static_cast<P>(gegeben[0]);
    zwei = static_cast<P>(gegeben[1]);
    drei = static_cast<P>(gegeben[2]);
    // A typed alpha by its exact value: 90° - 10^(-20)° is 90 in 80 bits.
    const auto alpha = neigungExakt();
    // The exact value decides where there is one; the rounded value in ziel is used only if alpha
    // was not typed. An alpha that is not given does not trigger the message.
    if (alpha ? *alpha >= 90 : wert(P::rpneigungswinkel) >= 90)
        return "Der Neigungswinkel muss zwischen 0° und 90° liegen";
    return "";
}

// Returns false if the derivation fails or if a value of either pyramid is out of range.
bool TRPyramidenMethoden::loesen()
{
    // Both flags and ziel2 are reset before ableiten, since a second solution or an aufgerufen
    // left from an earlier run would otherwise be taken for a result of this one.
    loesungswegInsMemo = false;
    aufgerufen = false;
    ziel2.fill(0);
    if (!ableiten({eins, zwei, drei}))
        return false;
    // Possible only after ableiten, because it reads s, ka, kb, h and G of the finished pyramid.
    mantelOberflaecheWinkel(ziel);
    if (zweiteLoesung())
        mantelOberflaecheWinkel(ziel2);
    return imZahlbereich(ziel) && imZahlbereich(ziel2);
}

// For derivations that have already written steps and go on with another combination. The flag
// stays set for the rest of the run, and through it fehlerA knows that the worked solution already
// has content.
bool TRPyramidenMethoden::aufruf(const Schluessel& k)
{
    aufgerufen = true;
    return ableiten(k);
}

bool TRPyramidenMethoden::keineLoesungSiehe()
{
    return abbruchMitLoesungsweg(keineLoesung);
}

// Reports a failed condition in one of two ways. If the combination was the one typed, the text
// itself is the message; if it was reached through aufruf, the text becomes a line of the worked
// solution and the message only refers to it.
bool TRPyramidenMethoden::fehlerA(const std::string& text)
{
    if (!aufgerufen)
        return abbruch(text);
    zeile(text);
    return keineLoesungSiehe();
}

// Completes ziel from a, b and h, which must be set. Each quantity is computed only while it is
// still zero, so given values and those found on the way keep their value and get no second step.
// For a=6, b=8, h=12 it finds s=sqrt(144+25)=13, U=28, G=48 and V=192.
bool TRPyramidenMethoden::groessenAusSeitenUndHoehe()
{
    const long double a = wert(P::rpSeitea);
    const long double b = wert(P::rpSeiteB);
    const long double h = wert(P::rpHoehe);
    if (wert(P::rpSeitenKante) == 0) {
        naechsterSchritt();
        zeile("Es gilt s^2=h^2+(d/2)^2 und d^2=a^2+b^2 (d: Diagonale der Grundfläche)");
        wert(P::rpSeitenKante) = std::sqrt((a * a + b * b) / 4 + h * h);
        zeile("Daraus folgt s=sqrt(h^2+(a^2+b^2)/4)=" + zahl(wert(P::rpSeitenKante)));
    }
    // ka stands over side a, so its foot is b/2 away from the centre of the base; kb has its foot
    // a/2 away. Hence the crossed letters.
    if (wert(P::rpseitenHoeheA) == 0)
        wert(P::rpseitenHoeheA) = pythagorasHypotenuse("ka", "h", "b/2", h, b / 2);
    if (wert(P::rpSeitenHoeheB) == 0)
        wert(P::rpSeitenHoeheB) = pythagorasHypotenuse("kb", "h", "a/2", h, a / 2);
    if (wert(P::rpUmfang) == 0) {
        naechsterSchritt();
        wert(P::rpUmfang) = 2 * (a + b);
        zeile("U=2*(a+b)=" + zahl(wert(P::rpUmfang)));
    }
    bool fehler = false;
    // Uses s, so it must follow the step that computes s; likewise V below needs G.
    if (wert(P::rpneigungswinkel) == 0)
        wert(P::rpneigungswinkel) = sinusWinkel("alpha", "s", "h", wert(P::rpSeitenKante), h, fehler);
    if (wert(P::rpGrundflaeche) == 0) {
        naechsterSchritt();
        wert(P::rpGrundflaeche) = a * b;
        zeile("G=a*b=" + zahl(wert(P::rpGrundflaeche)));
    }
    if (wert(P::rpVolumen) == 0) {
        naechsterSchritt();
        wert(P::rpVolumen) = wert(P::rpGrundflaeche) * h / 3;
        zeile("V=1/3*G*h=" + zahl(wert(P::rpVolumen)));
    }
    return true;
}

// Works on either array and, unlike the completion above, overwrites without testing for zero. s,
// ka, kb, h and G must be filled in z.
void TRPyramidenMethoden::mantelOberflaecheWinkel(TRPyramidenGroessenArray& z)
{
    naechsterSchritt();
    el(z, P::rpMantel) = el(z, P::rpSeitea) * el(z, P::rpseitenHoeheA) + el(z, P::rpSeiteB) * el(z, P::rpSeitenHoeheB);
    zeile("M=2*(a*ka/2)+2*(b*kb/2)=a*ka+b*kb=" + zahl(el(z, P::rpMantel)));
    naechsterSchritt();
    el(z, P::rpOberflaeche) = el(z, P::rpMantel) + el(z, P::rpGrundflaeche);
    zeile("O=M+G=a*ka+b*kb+a*b=" + zahl(el(z, P::rpOberflaeche)));
    const long double s = el(z, P::rpSeitenKante);
    const long double ka = el(z, P::rpseitenHoeheA);
    const long double kb = el(z, P::rpSeitenHoeheB);
    const long double h = el(z, P::rpHoehe);
    bool fehler = false;
    // Each angle comes from its sine in a right triangle: the beta angles from lateral height over
    // s, the delta angles from h over lateral height.
    el(z, P::rpBeta1) = sinusWinkel("beta1", "s", "ka", s, ka, fehler);
    el(z, P::rpDelta1) = sinusWinkel("delta1", "ka", "h", ka, h, fehler);
    el(z, P::rpBeta2) = sinusWinkel("beta2", "s", "kb", s, kb, fehler);
    el(z, P::rpDelta2) = sinusWinkel("delta2", "kb", "h", kb, h, fehler);
}

// The second pyramid is completed without steps in the worked solution;
// the step numbers it used stay used.
void TRPyramidenMethoden::zweiteLoesungErgaenzen()
{
    // The helpers called below write lines of their own; this count marks where the list has to be
    // cut back to.
    const auto gemerkt = regelListe.count();
    TRPyramidenGroessenArray& z = ziel2;
    const long double a = el(z, P::rpSeitea);
    const long double b = el(z, P::rpSeiteB);
    const long double h = el(z, P::rpHoehe);
    // a, b and h must be set in ziel2 by the caller. The zero tests keep what was copied from
    // ziel, so the copy must not hold values that belong to the first pyramid alone.
    if (el(z, P::rpSeitenKante) == 0)
        el(z, P::rpSeitenKante) = std::sqrt((a * a + b * b) / 4 + h * h);
    if (el(z, P::rpseitenHoeheA) == 0)
        el(z, P::rpseitenHoeheA) = pythagorasHypotenuse("ka", "h", "b/2", h, b / 2);
    if (el(z, P::rpSeitenHoeheB) == 0)
        el(z, P::rpSeitenHoeheB) = pythagorasHypotenuse("kb", "h", "a/2", h, a / 2);
    if (el(z, P::rpUmfang) == 0)
        el(z, P::rpUmfang) = 2 * (a + b);
    bool fehler = false;
    if (el(z, P::rpneigungswinkel) == 0)
        el(z, P::rpneigungswinkel) = sinusWinkel("alpha", "s", "h", el(z, P::rpSeitenKante), h, fehler);
    if (el(z, P::rpGrundflaeche) == 0)
        el(z, P::rpGrundflaeche) = a * b;
    if (el(z, P::rpVolumen) == 0)
        el(z, P::rpVolumen) = el(z, P::rpGrundflaeche) * h / 3;
    while (regelListe.count() > gemerkt)
        regelListe.deleteLast();
}

// ---- h and the sides from U, G and V ----

void TRPyramidenMethoden::hoeheAusGrundflaecheUndVolumen()
{
    naechsterSchritt();
    zeile("Es gilt G=a*b (1) und V=1/3*a*b*h (2)");
    wert(P::rpHoehe) = 3 * wert(P::rpVolumen) / wert(P::rpGrundflaeche);
    zeile("Setzt man G aus (1) in (2) ein, so folgt h=3*V/G=" + zahl(wert(P::rpHoehe)));
}

// Tells whether a root for a was found and, if so, writes why the exchanged pair is dropped. It
// does not clear ziel2; the caller does that.
bool TRPyramidenMethoden::zweiteLoesungVertauscht()
{
    if (wert(P::rpSeitea) == 0)
        return false;
    zeile("Die 2. Lösung führt nur zu einem Vertauschen von a und b. Daher wird die 2. Lösung nicht weiter "
          "betrachtet");
    return true;
}

// a and b are the two roots, as their sum is U/2 and their product G. With U=14 and G=12, p=-7 and
// q=12 give d=0.25 and the roots 4 and 3; the larger becomes a, the other goes to ziel2.
bool TRPyramidenMethoden::seiteAusUmfangUndGrundflaeche()
{
    naechsterSchritt();
    zeile("Es gilt U=2*a+2*b (1) und G=a*b (2)");
    zeile("Löst man (2) nach b auf und setzt den Term in (1) ein, so erhält man nach Umformung die "
          "quadratische Gleichung:");
    zeile("a^2-U/2*a+G=0");
    const long double p = -wert(P::rpUmfang) / 2;
    const long double q = wert(P::rpGrundflaeche);
    zeile("bzw. a^2+p*a+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    quadratischeGleichungLoesen(P::rpSeitea, "a", p, q);
    // The solver returns nothing, so a still being zero is the sign that it found no usable root.
    return wert(P::rpSeitea) != 0;
}

// For combinations in which a and b play the same part, so that one order is enough. U=14 and G=12
// end as a=4, b=3.
bool TRPyramidenMethoden::seitenAusUmfangUndGrundflaeche()
{
    if (!seiteAusUmfangUndGrundflaeche() || !zweiteLoesungVertauscht())
        return false;
    // Removes the second root that the solver left in ziel2, so that the exchanged pair is not
    // carried on as a second pyramid.
    z2(P::rpSeitea) = 0;
    wert(P::rpSeiteB) = wert(P::rpGrundflaeche) / wert(P::rpSeitea);
    zeile("Es gilt b=G/a=" + zahl(wert(P::rpSeiteB)));
    return true;
}

// ka, U, G (ueberA) or kb, U, G: the two roots are a and b in either
// order, and here the order matters: the lateral height stands over b (ka)
// or over a (kb), so the exchanged pair is another pyramid wherever the
// lateral height is longer than half the side under it.
bool TRPyramidenMethoden::seitenhoeheUmfangGrundflaeche(bool ueberA)
{
    if (!seiteAusUmfangUndGrundflaeche())
        return false;
    const P gk = ueberA ? P::rpseitenHoeheA : P::rpSeitenHoeheB;
    const std::string k = ueberA ? "ka" : "kb";
    const long double kw = wert(gk);
    const long double x1 = wert(P::rpSeitea);
    // Taken from G rather than from ziel2, because the solver stores nothing there for a double
    // root; G/x1 is right in both cases.
    const long double x2 = wert(P::rpGrundflaeche) / x1;
    // The side under the lateral height when a = erste, b = zweite.
    const auto unterK = [ueberA](long double erste, long double zweite) { return ueberA ? zweite : erste; };
    // The lateral height is the hypotenuse over h and half the side under it, so it must be the
    // longer one. For the sides 4 and 3 and ka=2.5 both orders pass (halves 1.5 and 2); with
    // ka=1.8 only a=4, b=3 does.
    const bool ersteGeht = groesser(kw, unterK(x1, x2) / 2);
    // Equal roots are a square base, where exchanging the sides gives the same pyramid again.
    const bool zweiteGeht = !gleich(x1, x2) && groesser(kw, unterK(x2, x1) / 2);
    // The solver's entry in ziel2 is dropped in every case; it is set again below only if both
    // orders are possible.
    z2(P::rpSeitea) = 0;
    const auto paar = [this](long double a, long double b) { return "a=" + zahl(a) + ", b=" + zahl(b); };
    if (ersteGeht && zweiteGeht) {
        zeile("Da " + k + " gegeben ist, führt das Vertauschen von a und b zu einer anderen Pyramide.");
        zeile("Somit existieren 2 Lösungen, nämlich " + paar(x1, x2) + " und " + paar(x2, x1));
        zeile("Im Folgenden wird die 1. Lösung verwendet");
        // Copied while ziel holds little more than the given values and a, so that
        // zweiteLoesungErgaenzen computes the rest for the exchanged sides instead of finding it
        // already filled.
        ziel2 = ziel;
        z2(P::rpSeitea) = x2;
        z2(P::rpSeiteB) = x1;
        const long double halb = unterK(x2, x1) / 2;
        // The product form avoids subtracting two nearly equal squares when the lateral height is
        // barely longer than half the side. For ka=2.5 and half side 2 it gives sqrt(0.5*4.5)=1.5,
        // while the first pyramid has h=2.
        z2(P::rpHoehe) = std::sqrt((kw - halb) * (kw + halb));
        zweiteLoesungErgaenzen();
    } else if (zweiteGeht) {
        zeile("Mit " + paar(x1, x2) + " ist " + k + " nicht größer als die halbe Seite darunter;");
        zeile("daher wird " + paar(x2, x1) + " verwendet");
        wert(P::rpSeitea) = x2;
    }
    // Follows the choice above: if a was changed to x2, this yields x1 for b. If neither order
    // passed, x1 stays and the derivation called next has to deal with it.
    wert(P::rpSeiteB) = wert(P::rpGrundflaeche) / wert(P::rpSeitea);
    zeile("Es gilt b=G/a=" + zahl(wert(P::rpSeiteB)));
    return aufruf({P::rpSeitea, P::rpSeiteB, gk});
}

// ---- the equation solvers: the larger root is the first solution ----

void TRPyramidenMethoden::quadratischeGleichungLoesen(TRPyramidenGroesse g, const std::string& name,
                                                      long double p, long double q)
{
    const std::string T = "Diskriminante d=(-p/2)^2-q";
    const long double D = (-p / 2) * (-p / 2) - q;
    // The case is chosen by comparing the two terms with each other; D itself serves for the text
    // and for computing the roots.
    switch (vorzeichenDifferenz((p / 2) * (p / 2), q)) {
    case -1:
        zeile("Die " + T + " hat den Wert " + zahl(D) + ". Folglich hat die quadratische Gleichung keine Lösung");
        keineLoesungSiehe();
        return;
    case 0:
        zeile("Da die " + T + " den Wert 0 hat, folgt " + name + "=" + zahl(-p / 2));
        // A double root is a single solution, so ziel2 is not touched here. A root that is not
        // positive is no length, and g stays unset.
        if (groesser(-p / 2, 0)) {
            wert(g) = -p / 2;
            zeile("Also folgt " + name + "=" + zahl(-p / 2));
        } else {
            zeile("Daher existiert keine Lösung für das Pyramidenproblem");
            keineLoesungSiehe();
        }
        return;
    default: break;
    }
    long double x1 = 0;
    long double x2 = 0;
    wurzelnOhneAusloeschung(p, q, D, x1, x2);
    zeile("Da die " + T + " den Wert " + zahl(D) + " hat, folgt " + name + "=" + zahl(x1) + " bzw. " + name + "=" +
          zahl(x2));
    // x1 is the larger root, so if it is not positive neither is x2. The negated form also catches
    // a NaN.
    if (!(x1 > 0)) {
        zeile("Daher existiert keine Lösung für das Pyramidenproblem");
        keineLoesungSiehe();
        return;
    }
    wert(g) = x1;
    zeile("Also folgt " + name + "=" + zahl(x1));
    if (positivNeben(x2, x1)) {
        // The whole of ziel is copied first and g replaced afterwards; the other order would
        // overwrite the second root. Everything that depends on g is still to be set in ziel2 by
        // the calling derivation.
        ziel2 = ziel;
        z2(g) = x2;
        zeile("Weiterhin folgt als 2. Lösung " + name + "=" + zahl(x2));
    }
}

// Solves g^4+p*g^2+q=0 as a quadratic equation in g^2, with the same cases as above, and takes the
// square roots at the end. For p=-25 and q=144 the squares are 16 and 9, so g=4 with 3 as the
// second solution. On failure g is left unchanged, which the caller has to test.
void TRPyramidenMethoden::biquadratischeGleichungLoesen(TRPyramidenGroesse g, const std::string& name,
                                                        long double p, long double q)
{
    const std::string T = "Diskriminante d=(-p/2)^2-q";
    const long double D = (-p / 2) * (-p / 2) - q;
    switch (vorzeichenDifferenz((p / 2) * (p / 2), q)) {
    case -1:
        zeile("Die " + T + " hat den Wert " + zahl(D) + ". Folglich hat die biquadratische Gleichung keine Lösung");
        keineLoesungSiehe();
        return;
    case 0:
        zeile("Da die " + T + " den Wert 0 hat, folgt " + name + "^2=" + zahl(-p / 2));
        if (groesser(-p / 2, 0)) {
            wert(g) = std::sqrt(-p / 2);
            zeile("Also folgt " + name + "=" + zahl(wert(g)));
        } else {
            zeile("Daher hat die biquadratische Gleichung keine Lösung");
            keineLoesungSiehe();
        }
        return;
    default: break;
    }
    long double z1 = 0;
    // A local variable called z2 would hide the method z2, which is needed below to store the
    // second solution.
    long double z2w = 0;
    wurzelnOhneAusloeschung(p, q, D, z1, z2w);
    zeile("Da die " + T + " den Wert " + zahl(D) + " hat, folgt " + name + "^2=" + zahl(z1) + " bzw. " + name +
          "^2=" + zahl(z2w));
    if (!(z1 > 0)) {
        zeile("Daher hat die biquadratische Gleichung keine Lösung");
        keineLoesungSiehe();
        return;
    }
    wert(g) = std::sqrt(z1);
    zeile("Also folgt " + name + "=" + zahl(wert(g)));
    if (positivNeben(z2w, z1)) {
        ziel2 = ziel;
        z2(g) = std::sqrt(z2w);
        zeile("Weiterhin folgt als 2. Lösung " + name + "=" + zahl(z2(g)));
    }
}

// One side x (named k), s and V: the other side u from
// u^4+(x^2-4s^2)*u^2+36V^2/x^2=0; the smaller root is the first solution.
bool TRPyramidenMethoden::seiteAusKanteUndVolumen(const std::string& k, long double x)
{
    // Any k other than "a" is treated as side b, so the caller must pass exactly "a" or "b" to
    // match x.
    const std::string u = k == "a" ? "b" : "a";
    const P gu = k == "a" ? P::rpSeiteB : P::rpSeitea;
    const long double s = wert(P::rpSeitenKante);
    const long double V = wert(P::rpVolumen);
    // s^2=h^2+(a^2+b^2)/4, so s exceeds half of either side in every pyramid. The test also makes
    // p below negative.
    if (!groesser(s, x / 2))
        return abbruch("s muss größer als " + k + "/2=" + zahl(x / 2) + " sein");
    naechsterSchritt();
    zeile("Es gilt V=1/3*a*b*h (1), d^2=a^2+b^2 (2) und s^2=h^2+(d/2)^2 (3) - d=Diagonale des Grundrechtecks");
    zeile("Aus (2) und (3) folgt h^2=s^2-(a^2+b^2)/4 (4)");
    zeile("(1) wird quadriert und (4) dort eingesetzt:");
    zeile("V^2=1/9*a^2*b^2*(s^2-(a^2+b^2)/4)");
    zeile("Umformung ergibt die folgende biquadratische Gleichung mit der Variablen " + u + ":");
    zeile(u + "^4+(" + k + "^2-4*s^2)*" + u + "^2+36*V^2/" + k + "^2=0");
    // As p<0 and q>0, real roots are both positive and each is less than -p, which keeps
    // h^2=(-p-u^2)/4 positive. Example: a=6, s=13, V=192 give p=-640 and q=36864, hence b^2=64 or
    // 576.
    const long double p = x * x - 4 * s * s;
    const long double q = (6 * V / x) * (6 * V / x);
    zeile("bzw. " + u + "^4+p*" + u + "^2+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    const long double D = (p / 2) * (p / 2) - q;
    const int vz = vorzeichenDifferenz((p / 2) * (p / 2), q);
    if (vz < 0) {
        zeile("Es existiert keine Lösung, da die Diskriminante negativ ist, nämlich " + zahl(D));
        return keineLoesungSiehe();
    }
    if (vz == 0) {
        zeile("Da die Diskriminante den Wert 0 hat, folgt " + u + "^2=-p/2=" + zahl(-p / 2));
        if (!groesser(-p / 2, 0)) {
            zeile("Folglich existiert keine Lösung");
            return keineLoesungSiehe();
        }
        wert(gu) = std::sqrt(-p / 2);
        zeile("Es folgt " + u + "=" + zahl(wert(gu)));
        // With both sides and V known, only h=3*V/(a*b) is open, so the work is handed to that
        // combination.
        return ableiten({P::rpSeitea, P::rpSeiteB, P::rpVolumen});
    }
    long double zg = 0;
    long double zk = 0;
    wurzelnOhneAusloeschung(p, q, D, zg, zk);
    zeile("Da die Diskriminante positiv ist, hat die biquadratische Gleichung die Lösungen " + u + "^2=" + zahl(zk) +
          " und " + u + "^2=" + zahl(zg));
    if (positivNeben(zk, zg)) {
        zeile("Somit existieren 2 Lösungen, nämlich " + u + "=" + zahl(std::sqrt(zk)) + " und " + u + "=" +
              zahl(std::sqrt(zg)));
        zeile("Im Folgenden wird die 1. Lösung verwendet");
        wert(gu) = std::sqrt(zk);
        // The copy must be taken before ableiten fills ziel; afterwards it would carry h and the
        // lateral heights of the first pyramid, and the completion would keep them.
        ziel2 = ziel;
        const bool ergebnis = ableiten({P::rpSeitea, P::rpSeiteB, P::rpVolumen});
        z2(gu) = std::sqrt(zg);
        // In the example the first pyramid has b=8 and h=12, the second b=24 and h=576/144=4; both
        // have s=13. The completion needs this h, so it is set beforehand.
        z2(P::rpHoehe) = 3 * V / (z2(P::rpSeitea) * z2(P::rpSeiteB));
        zweiteLoesungErgaenzen();
        return ergebnis;
    }
    // Reached when the smaller root does not count as a solution of its own; the larger one is
    // then the only candidate.
    if (zg > 0) {
        wert(gu) = std::sqrt(zg);
        zeile("Somit existiert eine Lösung, nämlich " + u + "=" + zahl(wert(gu)));
        return ableiten({P::rpSeitea, P::rpSeiteB, P::rpVolumen});
    }
    zeile("Folglich existiert keine Lösung");
    return keineLoesungSiehe();
}

// One side x (named k), alpha and V: the other side from
// u^4+x^2*u^2-(6V/(x*tan(alpha)))^2=0, which has one positive root.
bool TRPyramidenMethoden::seiteAusWinkelUndVolumen(const std::string& k, long double x)
{
    const std::string u = k == "a" ? "b" : "a";
    const P gu = k == "a" ? P::rpSeiteB : P::rpSeitea;
    const long double V = wert(P::rpVolumen);
    naechsterSchritt();
    zeile("Es gilt V=1/3*a*b*h (1), d^2=a^2+b^2 (2) und tan(alpha)=h/(d/2) (3) - d=Diagonale des "
          "Grundrechtecks");
    zeile("Aus (2) und (3) folgt h^2=(a^2+b^2)/4*(tan(alpha))^2 (4)");
    zeile("(1) wird quadriert und (4) dort eingesetzt:");
    zeile("V^2=1/9*a^2*b^2*(a^2+b^2)/4*(tan(alpha))^2");
    zeile("Umformung ergibt die folgende biquadratische Gleichung mit der Variablen " + u + ":");
    zeile(u + "^4+" + k + "^2*" + u + "^2-(6*V/(" + k + "*tan(alpha)))^2=0");
    // The exact alpha is passed along because the tangent grows without bound towards 90°, where
    // rounding the angle would change it greatly.
    const long double t = tanGrad(wert(P::rpneigungswinkel), neigungExakt());
    const long double p = x * x;
    // q is negative, so the discriminant is greater than (p/2)^2 and no case distinction is
    // needed. Example: a=3, alpha=45°, V=10 give p=9 and q=-400, the roots 16 and -25, and so b=4.
    const long double q = -(6 * V / (x * t)) * (6 * V / (x * t));
    zeile("bzw. " + u + "^4+p*" + u + "^2+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    const long double D = (p / 2) * (p / 2) - q;
    long double positiv = 0;
    long double negativ = 0;
    wurzelnOhneAusloeschung(p, q, D, positiv, negativ);
    zeile("Da die Diskriminante positiv ist, hat die biquadratische Gleichung die Lösungen " + u + "^2=" +
          zahl(negativ) + " und " + u + "^2=" + zahl(positiv));
    // Only the positive root can be the square of a side; the negative one appears in the text
    // alone.
    wert(gu) = std::sqrt(positiv);
    zeile("Somit existiert eine Lösung, nämlich " + u + "=" + zahl(wert(gu)));
    return ableiten({P::rpSeitea, P::rpSeiteB, P::rpVolumen});
}

// ---- output and drawing ----

void TRPyramidenMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe, TStereometrieGitter* ausgabe2) const
{
    groessenAusgeben(ausgabe, ziel);
    // The second grid is optional, and without a second solution nothing is written to it here.
    if (ausgabe2 != nullptr && zweiteLoesung())
        groessenAusgeben(*ausgabe2, ziel2);
}

// Draws the pyramid whose values are in zi, so the caller chooses between the first and the second
// solution. In sample mode zi is not read and all three triangles appear whatever auswahl says.
void TRPyramidenMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TRPyramidenGroessenArray& zi,
                                               const TRPyramidenZeichenAuswahl& auswahl)
{
    const TVektorR3 gemerkt = mittlererPunkt;
    long double a = 30;
    long double b = 15;
    long double h = 25;
    if (!muster) {
        a = zi[static_cast<std::size_t>(P::rpSeitea)];
        b = zi[static_cast<std::size_t>(P::rpSeiteB)];
        h = zi[static_cast<std::size_t>(P::rpHoehe)];
    }
    // Set before the base is built, at half the height below the origin, so that the solid extends
    // equally far above and below it: for h=25 from -12.5 to 12.5. The former value is kept in
    // gemerkt and handed over at the end.
    mittlererPunkt = {0, 0, -h / 2};
    T3DGeometrie& szene = zeichnung.szene();
    TPyramide& pyramide = szene.pyramide1;
    rechtEckErstellen(pyramide.grundFlaeche, a, b);
    TEuklidGeoR3 geo(false);
    const TVektorR3 M = geo.erzeugeMitte(pyramide.grundFlaeche);
    pyramide.spitze = geo.vektorSumme(M, geo.skalarMultiplikation(h, {0, 0, 1}));
    const TVektorR3 S = pyramide.spitze;
    initEckpunkte(szene, pyramide.grundFlaeche, 1, 4);
    initEckpunkteNamen(szene, 1, 4, 0);
    // Slot 5 follows the four corners in slots 1 to 4; the loop over the input objects at the end
    // relies on this numbering.
    TFarbPunktR3& spitze = slot(szene.farbPunkteR3Feld, 5);
    spitze.v = S;
    spitze.punktname = "S";
    spitze.farbe = clLime;
    zeichnung.eckpunkteZeigen();
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Pyramide, 0));
    const TVektorR3Feld& ecken = pyramide.grundFlaeche;
    // Sets up the right triangle from the apex S over the centre M to a point p of the base. The
    // number is both the polygon slot and the index given to the drawing list, so each triangle
    // needs its own.
    const auto dreieck = [&](int nummer, const TVektorR3& p, const std::string& name) {
        dreieckZeichnenInit(szene, slot(szene.polygonR3Feld, nummer), S, M, p, "S", "M", name);
        zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3PolygonMitBezeichnung, nummer));
    };
    if (auswahl.dreieckKa || muster)
        dreieck(1, geo.erzeugeMitte(ecken[0], ecken[1]), "R");
    if (auswahl.dreieckKb || muster)
        dreieck(2, geo.erzeugeMitte(ecken[1], ecken[2]), "T");
    // Its legs are h and half the diagonal, its hypotenuse is the lateral edge s, and the angle at
    // A is alpha.
    if (auswahl.dreieckS || muster)
        dreieck(3, ecken[0], "A");
    for (int k = 1; k <= 5; ++k)
        zeichnung.eingabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, k));
    zeichnungAbschliessen(zeichnung, gemerkt);
}
