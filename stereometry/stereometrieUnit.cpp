/*
 * Reads the typed measures of a solid from a grid, derives further lengths, angles and areas from
 * them, and records each derivation as text for the worked solution. groessenLesen checks and
 * stores the input and keeps the exact typed fractions beside the rounded values. getipptNach
 * hands such a fraction back as long as the value is still the one typed, and the triangle
 * routines use it to decide and compute close cases. The text lines end up in regelListe through
 * zeile. The drawing helpers work around mittlererPunkt, which a sample drawing replaces for a
 * while and zeichnungAbschliessen puts back.
 */
#include "stereometry/stereometrieUnit.h"

#include <cmath>
#include <optional>
#include <vector>

#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/Utils.h"
#include "core/baseClss.h"
#include "core/nullRegel.h"
#include "platform/numbertext.h"
#include "space/vektorR3Element.h"
#include "view3d/dreiDGeometrie.h"

TWuerfelMethoden* wuerfelMethoden = nullptr;
TQuaderMethoden* quaderMethoden = nullptr;
TPrismenMethoden* prismenMethoden = nullptr;

TStereometrieMethoden::TStereometrieMethoden() = default;

TStereometrieMethoden::~TStereometrieMethoden() = default;

// ---- tab-wide operations ----

void TStereometrieMethoden::objekteStereometrieLoeschen(TStereometrieGitter& ausgabe,
                                                        TStereometrieGitter* ausgabe2)
{
    // Column 0 holds the captions that eingabeLesen and groessenLesen match against, so just the
    // value column 1 is emptied.
    for (int zeile = 0; zeile < ausgabe.rowCount(); ++zeile)
        ausgabe.setCells(1, zeile, "");
    if (ausgabe2 != nullptr)
        for (int zeile = 0; zeile < ausgabe2->rowCount(); ++zeile)
            ausgabe2->setCells(1, zeile, "");
}

// Empties the worked solutions of the whole set of calculators, not just this one's. Entries may
// be nullptr and are passed over.
void TStereometrieMethoden::alleRegelListenLoeschen(const TStereometrieRechner& rechner)
{
    for (TStereometrieMethoden* r : rechner)
        if (r != nullptr)
            r->regelListe.clear();
}

// Returns an empty string on success and otherwise the message for the user. Empty cells are
// skipped, so the filled rows may stand anywhere in the grid. After an error zeilen may already
// hold the rows read before it and must not be used.
std::string TStereometrieMethoden::eingabeLesen(const TStereometrieGitter& gitter, int anzahl,
                                                std::vector<TStereometrieEingabe>& zeilen)
{
    zeilen.clear();
    int j = 0;
    for (int r = 0; r < gitter.rowCount(); ++r) {
        const std::string text = gitter.cells(1, r);
        if (text.empty())
            continue;
        const std::string caption = gitter.cells(0, r);
        // Verdicts on the solids are taken on the exact values of typed
        // numbers, so a number too long for its exact value is refused with
        // its message rather than taken rounded (a slant edge of 2100 digits,
        // longer than the radius only beyond the 20th, made no cone).
        TEingabeZahl zahl;
        const TEingabeLesung lesung = eingabeZahlLesen(text, zahl);
        if (const char* m = eingabeLesungMeldung(lesung))
            return m;
        // Reached when the reading failed without a message of its own. Grid rows count from 0,
        // the message counts from 1.
        if (lesung != TEingabeLesung::gelesen)
            return "Ungültige Eingabe in der " + ganzeZahl(r + 1) + ". Zeile (" + caption + ")";
        const long double wert = zahl.wert;
        // Written as a negated comparison so that a NaN is refused together with 0 and negative
        // values.
        if (!(wert > 0))
            return "Eingegebene Werte müssen positiv sein (" + caption + ")";
        // j counts each filled row, but zeilen takes no more than anzahl of them. With anzahl = 2
        // and three filled rows zeilen ends with 2 entries and j with 3, which is how the surplus
        // is noticed below.
        if (j < anzahl)
            zeilen.push_back({caption, wert, std::move(zahl.exakt)});
        ++j;
    }
    // Tested before the count, because an empty grid would otherwise be answered with the demand
    // for a certain number of values.
    if (j == 0)
        return "Es wurde kein Wert eingegeben";
    if (j != anzahl) {
        switch (anzahl) {
        case 1: return "Es darf nur ein Wert eingegeben werden";
        case 2: return "Es müssen genau zwei Werte eingegeben werden";
        case 3: return "Es müssen genau drei Werte eingegeben werden";
        default: return "Es müssen genau vier Werte eingegeben werden";
        }
    }
    return "";
}

// Distributes the typed values by caption: the position of a caption in captions is the index used
// for ziel, exakteEingaben and geleseneWerte alike. gegeben receives these indices in grid order,
// so the caller can tell which combination of measures was typed. Returns the message of
// eingabeLesen, or an empty string on success.
std::string TStereometrieMethoden::groessenLesen(const TStereometrieGitter& gitter, int anzahl,
                                                 std::span<const char* const> captions,
                                                 std::span<long double> ziel,
                                                 std::vector<std::size_t>& gegeben)
{
    // Cleared before reading, so that after a failed input no measure of the previous calculation
    // survives. A measure that was not typed stays 0.
    for (long double& w : ziel)
        w = 0;
    gegeben.clear();
    // Sized by captions, not by ziel, because an index may lie beyond the end of ziel and its
    // value must still find a place here.
    exakteEingaben.assign(captions.size(), std::nullopt);
    geleseneWerte.assign(captions.size(), 0);
    std::vector<TStereometrieEingabe> zeilen;
    const std::string fehler = eingabeLesen(gitter, anzahl, zeilen);
    if (!fehler.empty())
        return fehler;
    for (const TStereometrieEingabe& z : zeilen) {
        // A caption that matches nothing falls to the last index. captions must therefore not be
        // empty, or size() - 1 would wrap around.
        std::size_t g = captions.size() - 1;
        for (std::size_t i = 0; i < captions.size(); ++i)
            if (z.caption == captions[i]) {
                g = i;
                break;
            }
        gegeben.push_back(g);
        // ziel may be shorter than captions. A value beyond its end is not lost: it is kept in
        // geleseneWerte and its index in gegeben.
        if (g < ziel.size())
            ziel[g] = z.wert;
        exakteEingaben[g] = z.exakt;
        // The rounded value is stored next to the exact one so that getipptNach can later tell
        // whether a measure still is the typed one.
        geleseneWerte[g] = z.wert;
    }
    return "";
}

// Row i shows ziel[i], so the order of ziel has to match the rows of the output grid. Writing
// stops at the shorter of the two.
void TStereometrieMethoden::groessenAusgeben(TStereometrieGitter& ausgabe,
                                             std::span<const long double> ziel)
{
    for (std::size_t i = 0; i < ziel.size() && static_cast<int>(i) < ausgabe.rowCount(); ++i)
        ausgabe.setCells(1, static_cast<int>(i), zahl(ziel[i]));
}

// The result is false in each case, so a caller can report and give up in one statement: return
// abbruch(text).
bool TStereometrieMethoden::abbruch(const std::string& text)
{
    meldung(text);
    return false;
}

// For failures whose reason is explained in the worked solution: the flag is set in addition to
// the message.
bool TStereometrieMethoden::abbruchMitLoesungsweg(const std::string& text)
{
    loesungswegInsMemo = true;
    return abbruch(text);
}

// Final check on computed results. An overflow in long double yields infinity, and a calculation
// continued with it may yield NaN; both are caught here. The message goes into the worked solution
// as well as to the user, and the result is false.
bool TStereometrieMethoden::imZahlbereich(std::span<const long double> ziel)
{
    if (alleEndlich(ziel))
        return true;
    zeile("");
    zeile(zahlbereichMeldung);
    return abbruch(zahlbereichMeldung);
}

const std::string TStereometrieMethoden::zahlbereichMeldung = zahlbereichsUeberschreitungText;

bool TStereometrieMethoden::alleEndlich(std::span<const long double> werte)
{
    for (long double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}

// ---- worked-solution writers ----

void TStereometrieMethoden::zeile(const std::string& text)
{
    // The list takes the string over when insertLast succeeds; otherwise it still belongs to this
    // method.
    auto* s = new TString(text);
    if (!regelListe.insertLast(s))
        delete s;  // a full list keeps no more lines
}

// Makes a name fit to carry an exponent: "r1" stays as it is, while "a/2" becomes "(a/2)", so that
// "^2" covers the whole term and not just its last character.
std::string TStereometrieMethoden::klammern(const std::string& name)
{
    // Symbols are ASCII, so the byte count is the character count.
    return name.size() > 2 ? "(" + name + ")" : name;
}

// The search starts at the second character, so a leading sign does not count: "-a" stays bare,
// "r1-r2" becomes "(r1-r2)". A quotient such as "a/2" stays bare too, unlike in klammern.
std::string TStereometrieMethoden::faktor(const std::string& name)
{
    // A sum or difference ("r1-r2") in front of a product or quotient.
    return name.find_first_of("+-", 1) != std::string::npos ? "(" + name + ")" : name;
}

std::string TStereometrieMethoden::zahl(long double v)
{
    // Six decimals, but never more digits than the 15 significant ones a
    // value holds: a value of 10 digits before the comma keeps 5 decimals,
    // one of 15 digits none, and from 16 digits on the power-of-ten form
    // shows its 15 digits. The bounds 10^9 and 10^15 choose only the form
    // of the text (how many decimals); they decide no verdict, and each
    // form writes the value rounded once to the digits it shows.
    const long double betrag = std::fabs(v);
    // Infinity and NaN leave here as well, before log10 is taken of them. Zero also takes this
    // way, so log10 below sees values from 10^9 up.
    if (!std::isfinite(betrag) || betrag < 1e9L)
        return floatToStrStellenOderPotenz(6, v);
    if (betrag >= 1e15L)
        return termZahlText(v);
    // Example: for 1234567890.5 log10 is about 9.09, so there are 10 digits before the comma.
    const int vorKomma = static_cast<int>(std::floor(std::log10(betrag))) + 1;
    // Just below 10^15 the logarithm can round up to 15 and give 16 digits. The test then yields 0
    // decimals instead of a negative number.
    return floatToStrStellenOderPotenz(vorKomma >= 15 ? 0 : 15 - vorKomma, v);
}

std::string TStereometrieMethoden::ganzeZahl(int n)
{
    return festerZahlText(n, 0);
}

// Raises the counter before printing, so a schritt of 0 leads to "1. Schritt:". The calculating
// methods call this ahead of their own line, which makes the order of calls the order of the
// numbering.
void TStereometrieMethoden::naechsterSchritt()
{
    ++schritt;
    zeile("");
    zeile(ganzeZahl(schritt) + ". Schritt:");
}

// g is the index of the measure in the captions of the last groessenLesen. The fraction is handed
// out just while wert equals the value read then; once a measure has been computed or changed, the
// old fraction would belong to another number. With nullopt the routines fall back on long double.
std::optional<mpq_class> TStereometrieMethoden::getipptNach(std::size_t g, long double wert) const
{
    if (g >= exakteEingaben.size() || !exakteEingaben[g] || geleseneWerte[g] != wert)
        return std::nullopt;
    return exakteEingaben[g];
}

std::optional<mpq_class> TStereometrieMethoden::quadrat(const std::optional<mpq_class>& x)
{
    if (!x)
        return std::nullopt;
    // GMP's operators yield unevaluated expressions, so the product is turned into a number before
    // it goes into the optional.
    return mpq_class(*x * *x);
}

std::optional<mpq_class> TStereometrieMethoden::differenzQuadrat(const std::optional<mpq_class>& x,
                                                                 const std::optional<mpq_class>& y)
{
    if (!x || !y)
        return std::nullopt;
    // The difference is formed on the fractions, so two lengths that agree in long double but
    // differ as typed still leave a square above 0.
    const mpq_class d = *x - *y;
    return mpq_class(d * d);
}

// Exact square of x times a fixed factor; an unknown x makes the result unknown too.
std::optional<mpq_class> TStereometrieMethoden::quadratMal(const std::optional<mpq_class>& x,
                                                           const mpq_class& faktor)
{
    if (!x)
        return std::nullopt;
    return mpq_class(*x * *x * faktor);
}

// True when a exceeds b by more than rounding can explain; equal within the tolerance counts as
// not greater.
bool TStereometrieMethoden::groesser(long double a, long double b)
{
    // Relative only: a fixed floor would make every two lengths of a
    // solid of size 1e-9 that differ by less than 1e-16 equal, and would
    // take every value of such a solid for 0. A difference is therefore
    // never compared with 0 but its two terms with each other.
    if (b == 0)
        return a > 0;
    // The tolerance grows with the size of both terms, see vorzeichenDifferenz.
    return vorzeichenDifferenz(a, b) > 0;
}

// Equality within the rounding tolerance. It is not transitive: a can equal b and b equal c while
// a and c differ, so chains of comparisons must not be shortened.
bool TStereometrieMethoden::gleich(long double a, long double b)
{
    return vorzeichenDifferenz(a, b) == 0;
}

// Sign of x - y as -1, 0 or 1, with 0 for a difference that lies within the rounding error.
int TStereometrieMethoden::vorzeichenDifferenz(long double x, long double y)
{
    const long double d = x - y;
    // The difference is measured against |x|+|y|, because the rounding errors of x and y follow
    // their own size, not that of the small remainder.
    if (nullRegel::istNull(d, std::fabs(x) + std::fabs(y), rechenSchritte))
        return 0;
    return d < 0 ? -1 : 1;
}

// For a remainder x that came out of terms of size groesse: it counts as positive just when it
// rises above the rounding error of such terms. The sign of groesse does not matter.
bool TStereometrieMethoden::positivNeben(long double x, long double groesse)
{
    return x > nullRegel::schranke(std::fabs(groesse), rechenSchritte);
}

// Real roots of t^2 + p*t + q = 0, where D is (p/2)^2 - q. Example: p = -5, q = 6, D = 0.25 gives
// w = 0.5, gross = 2.5 + 0.5 = 3 and klein = 6/3 = 2.
void TStereometrieMethoden::wurzelnOhneAusloeschung(long double p, long double q, long double D,
                                                    long double& groessere, long double& kleinere)
{
    // A D slightly below 0 from rounding is taken as 0, a double root, instead of giving NaN.
    const long double w = std::sqrt(D > 0 ? D : 0);
    // The sign is chosen so that both terms add up in magnitude. The other sign would subtract
    // nearly equal numbers when q is small and lose digits.
    const long double gross = p > 0 ? -p / 2 - w : -p / 2 + w;
    // The product of the roots is q, which gives the second root without a subtraction. gross is 0
    // when p is 0 and D is not positive; both roots are then 0.
    const long double klein = gross != 0 ? q / gross : 0;
    // gross is the root of larger magnitude, not the larger one: for p = 5, q = 6 it is -3, and
    // the larger root is -2.
    groessere = std::fmax(gross, klein);
    kleinere = std::fmin(gross, klein);
}

namespace {

// Common end of the refusals in pythagorasKathete and sinusWinkel; it follows directly after the
// value of the leg.
const std::string hypotenuseGroesser =
    " sein (in einem rechtwinkligen Dreieck ist die Hypotenuse größer als eine Kathete)";

}  // namespace

// With schrittAngabe false the lines continue the current step. This serves a second triangle that
// belongs to the same calculation.
void TStereometrieMethoden::pythagorasText(const std::string& hyp, const std::string& kath1,
                                           const std::string& kath2, bool schrittAngabe)
{
    if (schrittAngabe)
        naechsterSchritt();
    zeile("Anwendung des Satzes von Pythagoras im Teildreieck aus " + hyp + ", " + kath1 +
          " und " + kath2 + ":");
    zeile(klammern(hyp) + "^2=" + klammern(kath1) + "^2+" + klammern(kath2) + "^2");
}

// Leg of a right triangle with two equal legs, which is why ergebnis is passed for both of them.
// From hyp^2 = 2*x^2 follows x = sqrt(hyp^2/2); a hypotenuse of 10 gives sqrt(50), about 7.071.
long double TStereometrieMethoden::pythagorasKathete(const std::string& ergebnis,
                                                     const std::string& hyp, long double hypwert)
{
    pythagorasText(hyp, ergebnis, ergebnis, true);
    const long double wert = std::sqrt(hypwert * hypwert / 2);
    zeile("Umformung ergibt: " + ergebnis + "=sqrt(" + klammern(hyp) + "^2/2)=" + zahl(wert));
    return wert;
}

// Leg from hypotenuse and other leg. h and k2 are the exact values of werthyp and wertKath; they
// take effect just when both are present. If the hypotenuse is not the greater one, the reason is
// written, fehler is set and 0 returned, so the caller has to test fehler before using the result.
long double TStereometrieMethoden::pythagorasKathete(const std::string& ergebnis,
                                                     const std::string& hyp,
                                                     const std::string& kath, long double werthyp,
                                                     long double wertKath, bool& fehler,
                                                     const std::optional<mpq_class>& h,
                                                     const std::optional<mpq_class>& k2)
{
    fehler = false;
    // Typed lengths give the leg from their exact squares, rounded once:
    // s = 1+1E-20 over r = 1 leaves 1,41421356237*10^(-10), not 0.
    if (h && k2 ? *h * *h > *k2 : groesser(werthyp, wertKath)) {
        // Without exact values the difference of squares is computed as a product, which avoids
        // subtracting two rounded squares that are nearly equal. For 5 and 3 this is sqrt(2*8) =
        // 4.
        const long double wert = h && k2 ? wurzelGerundet(*h * *h - *k2)
                                        : std::sqrt((werthyp - wertKath) * (werthyp + wertKath));
        pythagorasText(hyp, ergebnis, kath, true);
        zeile("Umformung ergibt: " + ergebnis + "=sqrt(" + klammern(hyp) + "^2-" +
              klammern(kath) + "^2)=" + zahl(wert));
        return wert;
    }
    zeile("Um " + ergebnis + " zu berechnen, muss " + hyp + " größer als " + kath + "=" +
          zahl(wertKath) + hypotenuseGroesser);
    fehler = true;
    return 0;
}

// Needs no error flag, since a sum of squares has a real root for any two finite legs.
long double TStereometrieMethoden::pythagorasHypotenuse(const std::string& ergebnis,
                                                        const std::string& kath1,
                                                        const std::string& kath2,
                                                        long double wertKath1,
                                                        long double wertKath2)
{
    const long double wert = std::sqrt(wertKath1 * wertKath1 + wertKath2 * wertKath2);
    pythagorasText(ergebnis, kath1, kath2, true);
    zeile("Umformung ergibt " + ergebnis + "=sqrt(" + klammern(kath1) + "^2+" +
          klammern(kath2) + "^2)=" + zahl(wert));
    return wert;
}

// Space diagonal by way of two triangles: f from kath1 and kath2, then ergebnis from f and kath3.
// f appears in the text alone; the value comes from the three squares at once, without rounding f
// in between. Edges 2, 3 and 6 give sqrt(49) = 7.
long double TStereometrieMethoden::pythagorasRaumDiagonale(
    const std::string& ergebnis, const std::string& kath1, const std::string& kath2,
    const std::string& kath3, long double wertKath1, long double wertKath2, long double wertkath3)
{
    const long double wert =
        std::sqrt(wertKath1 * wertKath1 + wertKath2 * wertKath2 + wertkath3 * wertkath3);
    pythagorasText("f", kath1, kath2, true);
    // No new step number, because both triangles lead to one result.
    pythagorasText(ergebnis, "f", kath3, false);
    zeile("Umformung ergibt " + ergebnis + "=sqrt(" + kath1 + "^2+" + kath2 + "^2+" + kath3 +
          "^2)=" + zahl(wert));
    return wert;
}

// The edge ergebnis stands with the face diagonal f of the two other edges
// in a right triangle whose hypotenuse is the space diagonal: both
// Pythagoras lines name the edges that were passed.
long double TStereometrieMethoden::pythagorasRaumKathete(
    const std::string& ergebnis, const std::string& hyp, const std::string& kath1,
    const std::string& kath2, long double werthyp, long double wertKath1, long double wertKath2,
    bool& fehler, const std::optional<mpq_class>& h, const std::optional<mpq_class>& k1,
    const std::optional<mpq_class>& k2)
{
    // Reset at the start, so the flag speaks about this call alone.
    fehler = false;
    const long double summe = wertKath1 * wertKath1 + wertKath2 * wertKath2;
    // Used just when no exact value exists and the comparison below has found the hypotenuse
    // greater. Example: 7 with edges 2 and 3 gives 49 - 13 = 36 and the edge 6.
    const long double d = werthyp * werthyp - summe;
    // Three typed lengths are decided and computed on their exact squares.
    const std::optional<mpq_class> exakt =
        h && k1 && k2 ? std::optional<mpq_class>(*h * *h - *k1 * *k1 - *k2 * *k2) : std::nullopt;
    if (exakt ? *exakt > 0 : groesser(werthyp * werthyp, summe)) {
        const long double wert = exakt ? wurzelGerundet(*exakt) : std::sqrt(d);
        pythagorasText("f", kath1, kath2, true);
        pythagorasText(hyp, "f", ergebnis, false);
        zeile("Umformung ergibt: " + ergebnis + "=sqrt(" + hyp + "^2-" + kath1 + "^2-" + kath2 +
              "^2)=" + zahl(wert));
        return wert;
    }
    // The bound named is the face diagonal of the two given edges, which the space diagonal has to
    // exceed.
    zeile(hyp + " muss größer als " +
          zahl(std::sqrt(wertKath1 * wertKath1 + wertKath2 * wertKath2)) + " sein.");
    fehler = true;
    return 0;
}

// ---- right-triangle trigonometry ----

namespace {

const std::string tangensText = "Anwendung der Tangensdefinition im rechtwinkligen Dreieck mit dem Winkel ";
const std::string sinusText = "Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel ";
const std::string cosinusText = "Anwendung der Cosinusdefinition im rechtwinkligen Dreieck mit dem Winkel ";

}  // namespace

long double TStereometrieMethoden::tanWinkel(const std::string& ergebnis,
                                             const std::string& ankath,
                                             const std::string& gegenkath,
                                             long double wertAnKath, long double wertGegenkath)
{
    // atan2 takes both legs separately, so an adjacent leg of 0 gives 90° rather than a division
    // by zero. Equal legs give 45°.
    const long double wert = bogenToGrad(std::atan2(wertGegenkath, wertAnKath));
    naechsterSchritt();
    zeile("Anwendung der Tangensdefinition im rechtwinkligen Dreieck mit den Katheten " + ankath +
          ", " + gegenkath + ": " + ergebnis + "=arctan(" + gegenkath + "/" + ankath + ")=" +
          zahl(wert) + "°");
    return wert;
}

// Opposite leg = adjacent leg * tan(angle), with the angle in degrees. winkelExakt has to be the
// exact value of wertWinkel, because close to 90° it replaces the rounded angle in the
// calculation.
long double TStereometrieMethoden::tanGegenKathete(const std::string& ergebnis,
                                                   const std::string& winkel,
                                                   const std::string& Ankath,
                                                   long double wertWinkel, long double wertAnKath,
                                                   const std::optional<mpq_class>& winkelExakt)
{
    const long double wert = wertAnKath * tanGrad(wertWinkel, winkelExakt);
    naechsterSchritt();
    zeile(tangensText + winkel + ", der Ankathete " + Ankath + " und der Gegenkathete " +
          ergebnis + ": " + ergebnis + "=" + faktor(Ankath) + "*tan(" + winkel + ")=" + zahl(wert));
    return wert;
}

// Counterpart of tanGegenKathete, solved for the adjacent leg. It divides by the tangent, so the
// angle must not be 0.
long double TStereometrieMethoden::tanAnKathete(const std::string& ergebnis,
                                                const std::string& winkel,
                                                const std::string& gegenkath,
                                                long double wertWinkel, long double wertgegenKath,
                                                const std::optional<mpq_class>& winkelExakt)
{
    const long double wert = wertgegenKath / tanGrad(wertWinkel, winkelExakt);
    naechsterSchritt();
    zeile(tangensText + winkel + ", der Ankathete " + ergebnis + " und der Gegenkathete " +
          gegenkath + ": " + ergebnis + "=" + faktor(gegenkath) + "/tan(" + winkel + ")=" + zahl(wert));
    return wert;
}

long double TStereometrieMethoden::sinusKathete(const std::string& ergebnis,
                                                const std::string& winkel,
                                                const std::string& hyp, long double wertWinkel,
                                                long double wertHyp,
                                                const std::optional<mpq_class>& winkelExakt)
{
    // A hypotenuse of 10 and an angle of 30° give 5.
    const long double wert = wertHyp * sinGrad(wertWinkel, winkelExakt);
    naechsterSchritt();
    zeile(sinusText + winkel + ", der Gegenkathete " + ergebnis + " und der Hypotenuse " + hyp +
          ": " + ergebnis + "=" + faktor(hyp) + "*sin(" + winkel + ")=" + zahl(wert));
    return wert;
}

// Solves the sine definition for the hypotenuse. The angle must not be 0, since its sine is the
// divisor.
long double TStereometrieMethoden::sinusHypotenuse(const std::string& ergebnis,
                                                   const std::string& winkel,
                                                   const std::string& gegenkath,
                                                   long double wertWinkel,
                                                   long double wertGegenKath,
                                                   const std::optional<mpq_class>& winkelExakt)
{
    const long double wert = wertGegenKath / sinGrad(wertWinkel, winkelExakt);
    // klammern instead of faktor, so that a quotient is bracketed too: "a/2" becomes
    // "(a/2)/sin(...)".
    const std::string g = klammern(gegenkath);
    naechsterSchritt();
    zeile(sinusText + winkel + ", der Hypotenuse " + ergebnis + " und der Gegenkathete " + g +
          ": " + ergebnis + "=" + g + "/sin(" + winkel + ")=" + zahl(wert));
    return wert;
}

// Angle in degrees from hypotenuse and opposite leg; 2 and 1 give arcsin(1/2) = 30°. On failure
// the reason is written, fehler set and 0 returned.
long double TStereometrieMethoden::sinusWinkel(const std::string& ergebnis,
                                               const std::string& hyp,
                                               const std::string& gegenkath, long double wertHyp,
                                               long double wertGegenKath, bool& fehler)
{
    // Cleared first, like the Pythagoras routines: the caller's flag tells
    // about this call only.
    fehler = false;
    // Keeps the argument of asin below 1, beyond which it would yield NaN. Equal lengths are
    // refused as well, so 90° is not a possible result.
    if (groesser(wertHyp, wertGegenKath)) {
        const std::string g = klammern(gegenkath);
        const std::string h = klammern(hyp);
        const long double wert = bogenToGrad(std::asin(wertGegenKath / wertHyp));
        naechsterSchritt();
        zeile(sinusText + ergebnis + ", der Hypotenuse " + h + " und der Gegenkathete " + g +
              ": " + ergebnis + "=arcsin(" + g + "/" + h + ")=" + zahl(wert) + "°");
        return wert;
    }
    zeile("Um " + ergebnis + " zu berechnen, muss " + hyp + " größer als " + gegenkath + "=" +
          zahl(wertGegenKath) + hypotenuseGroesser);
    fehler = true;
    return 0;
}

// Adjacent leg = hypotenuse * cos(angle). Near 90° the cosine is tiny, and there the exact angle
// matters most.
long double TStereometrieMethoden::cosinusKathete(const std::string& ergebnis,
                                                  const std::string& winkel,
                                                  const std::string& hyp, long double wertWinkel,
                                                  long double wertHyp,
                                                  const std::optional<mpq_class>& winkelExakt)
{
    const long double wert = wertHyp * cosGrad(wertWinkel, winkelExakt);
    naechsterSchritt();
    zeile(cosinusText + winkel + ", der Ankathete " + ergebnis + " und der Hypotenuse " + hyp +
          ": " + ergebnis + "=" + faktor(hyp) + "*cos(" + winkel + ")=" + zahl(wert));
    return wert;
}

namespace {

// The exact complement 90° - w, rounded once, where 90 - w in 80 bits has
// lost it (89,99999999999999999999 is 90 in 80 bits); nullopt where the
// 80-bit value serves, so that ordinary angles are computed as they were.
std::optional<long double> komplement(long double w, const std::optional<mpq_class>& exakt)
{
    if (!exakt)
        return std::nullopt;
    const long double k = gerundet(mpq_class(90 - *exakt));
    if (k == 90 - w)
        return std::nullopt;
    return k;
}

}  // namespace

// Tangent of an angle in degrees. With a usable complement k it is computed as 1/tan(k).
long double TStereometrieMethoden::tanGrad(long double w, const std::optional<mpq_class>& exakt)
{
    // For 89.99999999999999999999° the complement is 10^-20 degrees, about 1.745*10^-22 in
    // radians, and the tangent about 5.73*10^21. The angle rounded to 90 would give a number made
    // of rounding error.
    if (const auto k = komplement(w, exakt))
        return 1 / std::tan(gradToBogen(*k));
    return std::tan(gradToBogen(w));
}

long double TStereometrieMethoden::sinGrad(long double w, const std::optional<mpq_class>& exakt)
{
    // sin(w) = cos(90° - w).
    if (const auto k = komplement(w, exakt))
        return std::cos(gradToBogen(*k));
    return std::sin(gradToBogen(w));
}

long double TStereometrieMethoden::cosGrad(long double w, const std::optional<mpq_class>& exakt)
{
    // cos(w) = sin(90° - w). The sine of a tiny complement keeps its full relative precision,
    // while the cosine of an angle rounded to 90 would be a mere rounding remainder.
    if (const auto k = komplement(w, exakt))
        return std::sin(gradToBogen(*k));
    return std::cos(gradToBogen(w));
}

// 1 - cos(w) for w in degrees, by the half-angle identity 2*sin(w/2)^2. For small angles cos(w) is
// nearly 1, and the direct subtraction would cancel the leading digits. For 60° the result is
// 2*0.5^2 = 0.5.
long double TStereometrieMethoden::einsMinusCosinus(long double w)
{
    const long double s = std::sin(gradToBogen(w) / 2);
    return 2 * s * s;
}

long double TStereometrieMethoden::bogenToGrad(long double w)
{
    return w * 180 / stereometriePi;
}

long double TStereometrieMethoden::gradToBogen(long double w)
{
    return w * stereometriePi / 180;
}

// ---- regular n-gon ----

void TStereometrieMethoden::flaecheNEck(int n)
{
    zeile("");
    // Triangle and square have simple formulas of their own; other n are split into n isosceles
    // triangles.
    if (n == 3) {
        zeile("Die Grundfläche ist ein gleichseitiges Dreieck mit der Seitenlänge a. Die Höhe d "
              "in einem gleichseitigen Dreieck berechnet sich mit dem Satz des Pythagoras: "
              "d=sqrt(a^2-(a/2)^2)=a/2*sqrt(3)");
        zeile("Also gilt für den Flächeninhalt G der Grundfläche G=h*a/2=a^2/4*sqrt(3)");
    } else if (n == 4) {
        zeile("Da die Grundfläche ein Quadrat ist, gilt für deren Flächeninhalt G=a^2");
    } else {
        zeile("Die Grundfläche wird in n=" + ganzeZahl(n) +
              " kongruente gleichschenklige Dreiecke mit der Basis a zerlegt");
        zeile("Der Winkel gamma an der Dreiecksspitze beträgt 360°/n");
        zeile("Daher berechnet sich die Dreieckshöhe d als d=(a/2)/tan(gamma/2) und folglich "
              "gilt für den Flächeninhalt F eines Dreiecks:");
        zeile("F=(a*d)/2=a^2/(4*tan(gamma/2))=a^2/(4*tan(pi/n))");
        zeile("Der Inhalt der Grundfläche ist dann G=n*F=n*a^2/(4*tan(pi/n))");
    }
}

// Area of a regular n-gon from its side, with its text. No step number is written here, so the
// caller opens the step. n has to be at least 3; n = 6 with side 2 gives 6*4/(4*tan(pi/6)), about
// 10.392.
long double TStereometrieMethoden::FlaechenInhaltNEck(int n, long double seite,
                                                      const std::string& name,
                                                      const std::string& seitenName)
{
    const std::string& a = seitenName;
    long double wert = 0;
    if (n == 3) {
        wert = std::sqrt(3.0L) * seite * seite / 4;
        zeile("Da die Fläche ein gleichseitiges Dreieck mit der Seitenlänge " + a + " ist, gilt für "
              "deren Flächeninhalt " + name + "=" + a + "^2/4*sqrt(3)");
        zeile("Zur Erklärung: siehe unten");
        // Notes that the text has pointed to an explanation further down. The square needs none
        // and leaves the flag as it was, so an earlier request is not undone.
        flaechenErklaerung = true;
    } else if (n == 4) {
        wert = seite * seite;
        zeile("Da die Fläche ein Quadrat mit der Seitenlänge " + a + " ist, gilt für deren "
              "Flächeninhalt " + name + "=" + a + "^2");
    } else {
        wert = n * seite * seite / (4 * std::tan(stereometriePi / n));
        zeile("Da die Fläche ein regelmäßiges n-Eck mit der Seitenlänge " + a + " ist, gilt für deren "
              "Flächeninhalt " + name + "=n*" + a + "^2/(4*tan(pi/n))");
        zeile("Zur Erklärung: siehe unten");
        flaechenErklaerung = true;
    }
    zeile("Ergebnis " + name + "=" + zahl(wert));
    return wert;
}

long double TStereometrieMethoden::seiteAusUmfang(long double u, int n, const std::string& umfangName,
                                                  const std::string& seitenName)
{
    naechsterSchritt();
    // n is the number of equal sides and must not be 0.
    const long double wert = u / n;
    zeile("Es gilt " + umfangName + "=n*" + seitenName + ", also " + seitenName + "=" + umfangName +
          "/n=" + zahl(wert));
    return wert;
}

// Inverse of FlaechenInhaltNEck: each branch solves the same area formula for the side. A square
// of area 9 gives 3, a triangle of area sqrt(3) gives sqrt(4) = 2. A negative area would give NaN.
long double TStereometrieMethoden::seiteAusflaeche(long double g, int n, const std::string& flaechenName,
                                                   const std::string& seitenName)
{
    const std::string& a = seitenName;
    const std::string& G = flaechenName;
    naechsterSchritt();
    // Set for each n here, the square included, unlike in FlaechenInhaltNEck.
    flaechenErklaerung = true;
    long double wert = 0;
    if (n == 3) {
        zeile("Es gilt " + G + "=" + a + "^2/4*sqrt(3) - zur Begründung siehe unten");
        wert = std::sqrt(4 * g / std::sqrt(3.0L));
        zeile("Auflösung nach " + a + " ergibt: " + a + "=sqrt(4*" + G + "/sqrt(3))=" + zahl(wert));
    } else if (n == 4) {
        // The name decides the wording: "G2" is spoken of as the top face, other names as the
        // base.
        zeile("Es gilt " + G + "=" + a + "^2, da die " + (G == "G2" ? "Deckfläche" : "Grundfläche") +
              " ein Quadrat ist");
        wert = std::sqrt(g);
        zeile("Auflösung nach " + a + " ergibt: " + a + "=sqrt(" + G + ")=" + zahl(wert));
    } else {
        zeile("Es gilt " + G + "=n*" + a + "^2/(4*tan(pi/n)) - zur Begründung siehe unten");
        wert = std::sqrt(4 * std::tan(stereometriePi / n) * g / n);
        zeile("Auflösung nach " + a + " ergibt: " + a + "=sqrt(4*tan(pi/n)*" + G + "/n)=" + zahl(wert));
    }
    return wert;
}

// ---- drawing helpers ----

void TStereometrieMethoden::flaecheNEckErstellen(TVektorR3Feld& flaeche, int n,
                                                 long double seite) const
{
    // Emptied first, so an n below 1 leaves a field without corners rather than the old ones.
    flaeche.clear();
    if (n < 1)
        return;
    // Radius of the circle through the corners, since the side is a chord over the angle 2*pi/n.
    // For n = 4 and side 2 it is 2/(2*sin(pi/4)), about 1.414.
    const long double d = seite / (2 * std::sin(stereometriePi / n));
    for (int k = 1; k <= n; ++k) {
        // k runs from 1 to n, so the first corner lies at the angle 2*pi/n and the last, after a
        // full turn, in x direction from the centre.
        const long double w = k * 2 * stereometriePi / n;
        flaeche.push_back({mittlererPunkt.x + d * std::cos(w), mittlererPunkt.y + d * std::sin(w),
                           mittlererPunkt.z});
    }
}

// The rectangle is centred on mittlererPunkt, whereas quaderEcken takes that point as a corner.
// The corners run counterclockwise seen from above, starting at the smallest x and y.
void TStereometrieMethoden::rechtEckErstellen(TVektorR3Feld& flaeche, long double a,
                                              long double b) const
{
    const TVektorR3 p0{mittlererPunkt.x - a / 2, mittlererPunkt.y - b / 2, mittlererPunkt.z};
    const TVektorR3 p1{p0.x + a, p0.y, p0.z};
    const TVektorR3 p2{p1.x, p1.y + b, p1.z};
    const TVektorR3 p3{p0.x, p0.y + b, p0.z};
    flaeche = {p0, p1, p2, p3};
}

// Copies coordinates into existing scene points. Scene numbers count from 1, feld from 0: start =
// 5 and anz = 4 put feld[0] to feld[3] into points 5 to 8. Copying ends quietly at the end of
// either field.
void TStereometrieMethoden::initEckpunkte(T3DGeometrie& szene, const TVektorR3Feld& feld,
                                          int start, int anz)
{
    for (int i = 0; i < anz; ++i) {
        const int nummer = start + i;
        if (nummer < 1 || nummer > static_cast<int>(szene.farbPunkteR3Feld.size()) ||
            i >= static_cast<int>(feld.size()))
            break;
        slot(szene.farbPunkteR3Feld, nummer).v = feld[static_cast<std::size_t>(i)];
    }
}

void TStereometrieMethoden::initEckpunkteNamen(T3DGeometrie& szene, int start, int anz,
                                               int nummer)
{
    for (int i = start; i < start + anz; ++i) {
        if (i < 1 || i > static_cast<int>(szene.farbPunkteR3Feld.size()))
            break;
        TFarbPunktR3& p = slot(szene.farbPunkteR3Feld, i);
        // Letters restart at A for each call, and nummer tells several faces apart: start = 6, anz
        // = 5, nummer = 2 names points 6 to 10 A2 to E2. More than 26 points would run past Z.
        p.punktname = std::string(1, static_cast<char>('A' + (i - start)));
        if (nummer != 0)
            p.punktname += ganzeZahl(nummer);
        p.farbe = clLime;
    }
}

void TStereometrieMethoden::dreieckZeichnenInit(T3DGeometrie& szene, TFarbPolygonR3& l,
                                                const TVektorR3& p1, const TVektorR3& p2,
                                                const TVektorR3& p3, const std::string& name1,
                                                const std::string& name2,
                                                const std::string& name3)
{
    // The first corner is repeated at the end to close the outline. The list therefore alternates
    // between point and name, eight entries for the three corners, and this order must be kept.
    for (const auto& [p, name] : {std::pair{p1, name1}, std::pair{p2, name2},
                                  std::pair{p3, name3}, std::pair{p1, name1}}) {
        l.punkte->insertLast(new TVektorR3Class(p));
        l.punkte->insertLast(new TString(name));
    }
    l.farbe = clSilver;
    szene.polygonMitPunkte = true;
}

// Stores the line in the scene without drawing it; streckenZeichnen queues the drawing by the same
// number.
void TStereometrieMethoden::hilfsStrecke(T3DGeometrie& szene, int nummer, const TVektorR3& p1,
                                         const TVektorR3& p2, const std::string& name1,
                                         const std::string& name2)
{
    slot(szene.farbStreckenR3Feld, nummer) = {{p1, p2}, name1, name2, clSilver, 1};
}

void TStereometrieMethoden::streckenZeichnen(TStereometrieZeichnung& zeichnung,
                                             const std::vector<int>& nummern)
{
    for (int k : nummern)
        zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Strecke, k));
}

// Adds an auxiliary line if it is chosen or if alle asks for the full set. Its number is collected
// in nummern, so that exactly the stored lines can be passed to streckenZeichnen.
void TStereometrieMethoden::THilfsStrecken::strecke(bool gewaehlt, int nummer, const TVektorR3& p1,
                                                   const TVektorR3& p2, const std::string& name1,
                                                   const std::string& name2)
{
    if (!gewaehlt && !alle)
        return;
    hilfsStrecke(szene, nummer, p1, p2, name1, name2);
    nummern.push_back(nummer);
}

// Starts the drawing of a round solid and returns the real centre, which the caller has to pass to
// zeichnungAbschliessen. In sample mode r and h are overwritten with fixed measures.
TVektorR3 TStereometrieMethoden::rundeZeichnungBeginnen(TStereometrieZeichnung& zeichnung, TZeichnenR3 art,
                                                        long double& r, long double& h)
{
    zeichnung.ausgabeListe().insertLast(new TAuswahl(art, 0));
    // Saved before the sample branch overwrites it.
    const TVektorR3 gemerkt = mittlererPunkt;
    zeichnung.gitterlinienZeigen();
    if (muster) {
        r = 7.5L;
        h = 20;
        // With its base at z = -10 and a height of 20, a solid built upwards lies evenly around
        // the origin.
        mittlererPunkt = {0, 0, -10};
    }
    return gemerkt;
}

// Returns the number of corners to draw: n itself, or 5 for the sample. Unlike
// rundeZeichnungBeginnen it does not return the old centre, so the caller has to save
// mittlererPunkt before this call to be able to restore it.
int TStereometrieMethoden::nEckZeichnungBeginnen(int n, long double& a, long double& h)
{
    if (!muster)
        return n;
    a = 15;
    h = 20;
    mittlererPunkt = {0, 0, -10};
    return 5;
}

TKreisR3 TStereometrieMethoden::waagerechterKreis(const TVektorR3& m, long double r)
{
    TKreisR3 k;
    k.mittelpunkt = m;
    k.radius = r;
    // The plane passes through m and is spanned by the x and y directions, which makes the circle
    // horizontal.
    k.ebene = {m, {1, 0, 0}, {0, 1, 0}};
    return k;
}

// Corners in the order quaderVorbereiten expects: four of the base, then the four above them in
// the same sequence, so that entry i + 4 lies c above entry i.
TVektorR3Feld TStereometrieMethoden::quaderEcken(long double a, long double b, long double c) const
{
    const TVektorR3 A = mittlererPunkt;
    const TVektorR3 B{A.x + a, A.y, A.z};
    const TVektorR3 C{B.x, B.y + b, B.z};
    const TVektorR3 D{A.x, A.y + b, A.z};
    const auto oben = [c](const TVektorR3& p) { return TVektorR3{p.x, p.y, p.z + c}; };
    return {A, B, C, D, oben(A), oben(B), oben(C), oben(D)};
}

// ecken must hold eight points in the order of quaderEcken, since the field is cut in the middle
// into base and top face.
void TStereometrieMethoden::quaderVorbereiten(TStereometrieZeichnung& zeichnung, const TVektorR3Feld& ecken)
{
    T3DGeometrie& szene = zeichnung.szene();
    szene.rinneErzeugen(TVektorR3Feld(ecken.begin(), ecken.begin() + 4),
                        TVektorR3Feld(ecken.begin() + 4, ecken.end()));
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Rinne, 1));
    initEckpunkte(szene, ecken, 1, 8);
    // With 0 as number the corners are called A to H without a digit.
    initEckpunkteNamen(szene, 1, 8, 0);
    zeichnung.eckpunkteZeigen();
    // The corner points go into the input list, while the body itself was queued in the output
    // list.
    for (int k = 1; k <= 8; ++k)
        zeichnung.eingabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, k));
}

// Last call of a drawing. gemerkt must be the centre saved before the sample measures were set.
void TStereometrieMethoden::zeichnungAbschliessen(TStereometrieZeichnung& zeichnung,
                                                  const TVektorR3& gemerkt)
{
    zeichnung.starte();
    // Centre and sample flag are reset after the start, so that the sample holds for one drawing
    // and the next uses the real measures again.
    mittlererPunkt = gemerkt;
    muster = false;
}
