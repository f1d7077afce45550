/*
 * Provides what the figure calculators share: writing the worked solution, reporting messages,
 * solving right triangles and quadratic equations, and rounding and comparing values. A solving
 * helper computes its result, writes the matching explanation through zeile into regelListe and
 * returns the number, so the order of the calls is also the order of the printed text. Angles
 * carry an exact rational value where one is known, and the trigonometric helpers prefer it to the
 * rounded one. Failures are passed back through flags or result codes, while messages for the user
 * go through melden.
 */
#include "planimetry/planimetrieUnit.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "core/baseClss.h"
#include "core/nullRegel.h"
#include "platform/numbertext.h"

TPlanimetrieMethoden::TPlanimetrieMethoden() = default;

TPlanimetrieMethoden::~TPlanimetrieMethoden() = default;

// Clears column 1 only, the column that holds the values; the other columns stay as they are.
void TPlanimetrieMethoden::objekteplanimetrieLoeschen(TPlanimetrieGitter& ausgabe)
{
    for (int zeile = 0; zeile < ausgabe.rowCount(); ++zeile)
        ausgabe.setCells(1, zeile, "");
}

// Null entries in the list of calculators are skipped. Only the lines are removed; schritt is not
// reset, so the numbering has to be restarted separately.
void TPlanimetrieMethoden::alleRegellistenLoeschen(const TPlanimetrieRechner& rechner)
{
    for (TPlanimetrieMethoden* r : rechner)
        if (r != nullptr)
            r->regelListe.clear();
}

// --- worked-solution writers ---

void TPlanimetrieMethoden::zeile(const std::string& text)
{
    auto* s = new TString(text);
    if (!regelListe.insertLast(s))
        delete s;  // a full list keeps no more lines
}

std::string TPlanimetrieMethoden::klammern(const std::string& name)
{
    // Symbols are ASCII, so the byte count is the character count. A name
    // that is one bracket already ("(f/2)") gets no second one.
    if (name.size() > 2 && name.front() == '(' && name.back() == ')') {
        // The walk stops where the first bracket closes. In "(a+b)*(c+d)" that is after the b,
        // before the end, so the name still gets an outer pair; "(f/2)" closes at its last
        // character and is returned unchanged. Names of one or two characters such as "r1" stay
        // bare.
        int tiefe = 0;
        std::size_t i = 0;
        for (; i < name.size(); ++i) {
            tiefe += name[i] == '(' ? 1 : name[i] == ')' ? -1 : 0;
            if (tiefe == 0)
                break;
        }
        if (i == name.size() - 1)
            return name;
    }
    return name.size() > 2 ? "(" + name + ")" : name;
}

std::string TPlanimetrieMethoden::zahl(long double v)
{
    // Six decimals, but never more than the 15 significant digits a value
    // holds: a large value gives up decimals (353553390593273,8 and not
    // 353553390593273,800000).
    int dezimalen = 6;
    // Below 1e9 there are at most nine digits before the comma, so six decimals fit into 15. At
    // 1234567890.5 the loop counts ten digits and leaves five decimals. Infinite and NaN values
    // skip the count and keep six.
    const long double betrag = std::fabs(v);
    if (std::isfinite(betrag) && betrag >= 1e9L) {
        int vorKomma = 1;
        for (long double grenze = 10; vorKomma < 16 && betrag >= grenze; grenze *= 10)
            ++vorKomma;
        dezimalen = std::max(0, 15 - vorKomma);
    }
    return floatToStrStellenOderPotenz(dezimalen, v);
}

std::string TPlanimetrieMethoden::ganzeZahl(int n)
{
    return festerZahlText(n, 0);
}

// Increments before writing, so numbering starts at 1 if schritt was 0. The empty line separates
// the step from the one before it.
void TPlanimetrieMethoden::naechsterSchritt()
{
    ++schritt;
    zeile("");
    zeile(ganzeZahl(schritt) + ". Schritt:");
}

// With a buffer set, the message is collected there and not shown through meldung. gemeldet is set
// either way, so a caller can tell that the user already has a reason for the failure.
void TPlanimetrieMethoden::melden(const std::string& s)
{
    if (meldungsPuffer != nullptr)
        meldungsPuffer->push_back(s);
    else
        meldung(s);
    gemeldet = true;
}

// If the values do not fit and no relation is given, nothing is reported and gemeldet keeps its
// value.
void TPlanimetrieMethoden::unendlichVieleLoesungenMelden(bool passt, const std::string& abhaengigkeit)
{
    if (passt)
        melden("Es gibt unendlich viele Lösungen");
    else if (!abhaengigkeit.empty())
        melden(abhaengigkeit + "; die gegebenen Werte erfüllen diese Beziehung nicht, daher "
                               "existiert keine Lösung");
}

void TPlanimetrieMethoden::abhaengigkeitMelden(const std::string& abhaengigkeit, bool passt)
{
    zeile(abhaengigkeit);
    unendlichVieleLoesungenMelden(passt, abhaengigkeit);
}

void TPlanimetrieMethoden::pythagorasText(const std::string& hyp, const std::string& kath1,
                                          const std::string& kath2, bool schrittAngabe)
{
    // Pass false to continue a step that is already open; otherwise the equation gets a step
    // heading of its own.
    if (schrittAngabe)
        naechsterSchritt();
    zeile("Anwendung des Satzes von Pythagoras im Teildreieck aus " + hyp + ", " + kath1 +
          " und " + kath2 + ":");
    zeile(klammern(hyp) + "^2=" + klammern(kath1) + "^2+" + klammern(kath2) + "^2");
}

// Common failure exit of the triangle helpers. The returned 0 is only a placeholder, so callers
// have to test fehler before using the result.
long double TPlanimetrieMethoden::hypotenuseZuKurz(const std::string& ergebnis,
                                                   const std::string& hyp,
                                                   const std::string& kath, long double wertKath,
                                                   bool& fehler)
{
    zeile("Um " + ergebnis + " zu berechnen, muss " + hyp + " größer als " + kath + "=" +
          zahl(wertKath) + " sein (in einem " +
          "rechtwinkligen Dreieck ist die Hypotenuse größer als eine Kathete)");
    fehler = true;
    return 0;
}

long double TPlanimetrieMethoden::pythagorasKathete(const std::string& ergebnis,
                                                    const std::string& hyp,
                                                    const std::string& kath, long double werthyp,
                                                    long double wertKath, bool& fehler,
                                                    std::optional<long double> differenz)
{
    fehler = false;
    // A difference known without the rounding of the two decides.
    if (differenz ? *differenz > 0 : planimetrieRegel::vergleiche(werthyp, wertKath) > 0) {
        // The difference of squares is taken as (hyp - kath)*(hyp + kath), which keeps digits when
        // the two are nearly equal and lets a more precise difference be used directly. For 5 and
        // 3 it is sqrt(2*8) = 4.
        const long double d = differenz ? *differenz : werthyp - wertKath;
        const long double wert = std::sqrt(d * (werthyp + wertKath));
        pythagorasText(hyp, ergebnis, kath, true);
        zeile("Umformung ergibt: " + ergebnis + "=sqrt(" + klammern(hyp) + "^2-" +
              klammern(kath) + "^2)=" + zahl(wert));
        return wert;
    }
    return hypotenuseZuKurz(ergebnis, hyp, kath, wertKath, fehler);
}

long double TPlanimetrieMethoden::pythagorasHypotenuse(const std::string& ergebnis,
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

namespace {

// sin of the angle d (degrees, -90 <= d <= 90) given exactly: rounded once,
// then in radians.
long double sinusExakt(const mpq_class& d)
{
    return std::sin(TPlanimetrieMethoden::gradToBogen(gerundet(d)));
}

}  // namespace

long double TWinkelWert::sinus() const
{
    // sinusExakt accepts -90 to 90 degrees, so an obtuse angle is mirrored first: 150 becomes 30,
    // with the same sine. The explicit mpq_class gives both branches one type, because GMP's
    // subtraction yields an expression object.
    if (exakt)
        return sinusExakt(*exakt > 90 ? mpq_class(180 - *exakt) : *exakt);
    return std::sin(TPlanimetrieMethoden::gradToBogen(wert));
}

// An exact angle of 90° gives exactly 0 here, whereas the cosine of the rounded pi/2 would leave a
// tiny remainder. Angles from 0 to 180 degrees stay within the range of sinusExakt.
long double TWinkelWert::cosinus() const
{
    // cos(w) = sin(90° - w), which keeps the digits of a small cosine.
    if (exakt)
        return sinusExakt(90 - *exakt);
    return std::cos(TPlanimetrieMethoden::gradToBogen(wert));
}

long double TWinkelWert::halbSinus() const
{
    if (exakt)
        return sinusExakt(*exakt / 2);
    return std::sin(TPlanimetrieMethoden::gradToBogen(wert) / 2);
}

// For an exact 180° the argument is 0 and so is the result, which the cosine of a rounded right
// angle would miss.
long double TWinkelWert::halbCosinus() const
{
    // cos(w/2) = sin((180° - w)/2), small for an angle near 180°.
    if (exakt)
        return sinusExakt((180 - *exakt) / 2);
    return std::cos(TPlanimetrieMethoden::gradToBogen(wert) / 2);
}

// The subtraction is done on the rational number when there is one, so the supplementary angle is
// exact too. Otherwise the result carries only the rounded value.
TWinkelWert TWinkelWert::ergaenzung() const
{
    if (exakt)
        return genau(180 - *exakt);
    return TWinkelWert(180 - wert);
}

TWinkelWert TWinkelWert::halb() const
{
    if (exakt)
        return genau(*exakt / 2);
    return TWinkelWert(wert / 2);
}

// Returns -1, 0 or 1 for an acute, right or obtuse angle. An empty result means the exact value is
// unknown and must not be confused with 0, the right angle.
std::optional<int> TWinkelWert::exaktGegen90() const
{
    if (!exakt)
        return std::nullopt;
    return *exakt < 90 ? -1 : *exakt > 90 ? 1 : 0;
}

long double TPlanimetrieMethoden::sinusKathete(const std::string& ergebnis,
                                               const std::string& hyp,
                                               const std::string& winkel, long double werthyp,
                                               long double wertWinkel,
                                               const std::optional<mpq_class>& exakt)
{
    const long double s = TWinkelWert(wertWinkel, exakt).sinus();
    const long double wert = werthyp * s;
    naechsterSchritt();
    zeile("Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel " + winkel +
          ", der Gegenkathete " + ergebnis + " und der Hypotenuse " + hyp + ": " + ergebnis +
          "=" + hyp + "*sin(" + winkel + ")=" + zahl(wert));
    return wert;
}

long double TPlanimetrieMethoden::sinusHypotenuse(const std::string& ergebnis,
                                                  const std::string& gegenkath,
                                                  const std::string& winkel,
                                                  long double wertgegenKath,
                                                  long double wertwinkel,
                                                  const std::optional<mpq_class>& exakt)
{
    // The angle in radians serves only as the scale for the zero test below; the sine itself comes
    // from TWinkelWert, which uses the exact angle if there is one.
    const long double bogen = gradToBogen(wertwinkel);
    const bool bekannt = exakt.has_value();
    const long double s = TWinkelWert(wertwinkel, exakt).sinus();
    naechsterSchritt();
    const std::string g = klammern(gegenkath);
    // No hypotenuse exists for an angle without a sine (a multiple of 180°);
    // 0 tells the caller. The sine is 0 within the rounding of the angle it
    // is taken of, so a tiny angle keeps its sine; a sine known from an
    // exact angle is the sine.
    const long double wert =
        !bekannt && nullRegel::istNull(s, std::fabs(bogen), 3) ? 0 : wertgegenKath / s;
    zeile("Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel " + winkel +
          ", der Hypotenuse " + ergebnis + " und der Gegenkathete " + g + ": " + ergebnis + "=" +
          g + "/sin(" + winkel + ")=" + zahl(wert));
    return wert;
}

// The hypotenuse must be strictly longer, so equal lengths, which would mean 90°, count as an
// error. fehler is set only on failure and left alone on success, so the caller has to initialise
// it. A leg of 5 with a hypotenuse of 10 gives arcsin(0.5) = 30°.
long double TPlanimetrieMethoden::sinusWinkel(const std::string& ergebnis,
                                              const std::string& hyp,
                                              const std::string& gegenkath, long double wertHyp,
                                              long double wertGegenKath, bool& fehler)
{
    if (planimetrieRegel::vergleiche(wertHyp, wertGegenKath) > 0) {
        const std::string g = klammern(gegenkath);
        const std::string h = klammern(hyp);
        const long double wert = bogenToGrad(std::asin(wertGegenKath / wertHyp));
        naechsterSchritt();
        zeile("Anwendung der Sinusdefinition im rechtwinkligen Dreieck mit dem Winkel " +
              ergebnis + ", der Hypotenuse " + h + " und der Gegenkathete " + g + ": " +
              ergebnis + "=arcsin(" + g + "/" + h + ")=" + zahl(wert) + "°");
        return wert;
    }
    return hypotenuseZuKurz(ergebnis, hyp, gegenkath, wertGegenKath, fehler);
}

// Solves variable^2 + p*variable + q = 0. With two solutions w1 is the larger one; with one
// solution only w1 is written, and with none neither is, so l has to be checked before the roots
// are read.
void TPlanimetrieMethoden::quadratischeGleichung(const std::string& variable, long double p,
                                                 long double q, TQuadratGleichung& l,
                                                 long double& w1, long double& w2,
                                                 const std::optional<mpq_class>& diskriminante)
{
    zeile("Man erhält eine quadratische Gleichung " + variable + "^2+p*" + variable +
          "+q=0 mit p=" + zahl(p) + " und q=" + zahl(q));
    const long double d = diskriminante ? gerundet(*diskriminante) : (p / 2) * (p / 2) - q;
    // The terms of d scale with the square of the unknown (for a
    // biquadratic equation with the fourth power of a length).
    const int vorzeichen = diskriminante ? sgn(*diskriminante)
                           : differenzNull((p / 2) * (p / 2), q) ? 0
                                                                 : (d < 0 ? -1 : 1);
    if (vorzeichen < 0) {
        zeile("Die Diskriminante hat den Wert d=" + zahl(d) + ", also existiert keine Lösung");
        l = TQuadratGleichung::keineqLoesung;
    } else if (vorzeichen == 0) {
        w1 = -p / 2;
        zeile("Die Diskriminante hat den Wert 0, daher hat die quadratische Gleichung eine "
              "Lösung " + variable + "=" + zahl(w1));
        l = TQuadratGleichung::eineqLoesung;
    } else {
        // The root away from 0 from the sum, the other from w1*w2 = q, so
        // that a small root does not come from a difference of large ones.
        const long double w = diskriminante ? wurzelGerundet(*diskriminante) : std::sqrt(d);
        // The sign of p picks the root whose two parts add up without cancelling. That root cannot
        // be 0 because w is positive, so the division is defined. For p = -5 and q = 6, w is 0.5,
        // w1 = 2.5 + 0.5 = 3 and w2 = 6/3 = 2.
        if (p <= 0) {
            w1 = -p / 2 + w;
            w2 = q / w1;
        } else {
            w2 = -p / 2 - w;
            w1 = q / w2;
        }
        zeile("Die quadratische Gleichung hat zwei Lösungen " + variable + "=" + zahl(w1) +
              " und " + variable + "=" + zahl(w2));
        l = TQuadratGleichung::zweiqLoesungen;
    }
}

// --- numeric helpers ---

long double TPlanimetrieMethoden::wertGerundet(long double w)
{
    // Rounded through a 64-bit integer, so no sensible length is clamped;
    // beyond that range a value has no sixth decimal to round anyway.
    const long double skaliert = w * 1e6L;
    // The bound lies just below the largest 64-bit integer, about 9.22e18. The negated comparison
    // also returns NaN and infinity unchanged. Inside the range 2.12345678 becomes 2123457/1e6 =
    // 2.123457.
    if (!(std::fabs(skaliert) < 9.2e18L))
        return w;
    return static_cast<long double>(rundeInt64(skaliert)) / 1e6L;
}

long double TPlanimetrieMethoden::bogenToGrad(long double w)
{
    return w * 180 / planimetriePi;
}

long double TPlanimetrieMethoden::gradToBogen(long double w)
{
    return w * planimetriePi / 180;
}

// Inspects the displayed text and not the numbers, so the grid and the lines must be written
// before this is called. One value that is not finite is enough for false.
bool TPlanimetrieMethoden::imZahlbereich(const TPlanimetrieGitter& ausgabe,
                                         const std::vector<std::string>& zeilen)
{
    for (int zeile = 0; zeile < ausgabe.rowCount(); ++zeile)
        if (zeigtNichtEndlicheZahl(ausgabe.cells(1, zeile)))
            return false;
    for (const std::string& z : zeilen)
        if (zeigtNichtEndlicheZahl(z))
            return false;
    return true;
}

bool TPlanimetrieMethoden::differenzNull(long double x, long double y)
{
    return planimetrieRegel::gleich(x, y);
}

// The comparisons are strict, so a flat triangle such as 1, 2, 3 is refused because 3 < 1 + 2 does
// not hold. A side of 0 fails as well: with b = c, the test b < 0 + c is false.
bool TPlanimetrieMethoden::istDreieck(long double a, long double b, long double c)
{
    return a < b + c && b < a + c && c < a + b;
}
