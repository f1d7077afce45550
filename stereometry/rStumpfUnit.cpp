// The rectangular frustum: four given quantities give the four sides (the
// top is similar to the base) and h, s and alpha; then every other
// quantity. Each of the 35 combinations has its derivation in a table.

#include "stereometry/rStumpfUnit.h"

#include <cmath>
#include <map>

#include "space/vektorR3clss.h"
#include "view3d/dreiDGeometrie.h"

// Control runs from tryStringGridEingabeToGroessenArray, which fills ziel and eins to vier, to
// loesen, which looks these four up in Zugang::tabelle and runs the entry found. An entry
// completes a1, b1, a2, b2, h, s and alpha or refuses with a message; restlicheGroessen then
// computes the rest from those seven. The steps work directly on ziel, where a 0 in h, s or alpha
// means not yet known, and pass on two flags, aufgerufen and deckeKleiner. Several entries add one
// quantity and go back through ableiten with another key. The drawing reads ziel too, except in
// sample mode.
TRStumpfMethoden* rStumpfMethoden = nullptr;

namespace {

using R = TRStumpfGroesse;
using Ableitung = bool (*)(TRStumpfMethoden&);

// The row order has to match the first seven values of TRStumpfGroesse, because the row numbers
// read from the grid are cast straight to that enum. The table keys list their quantities in this
// same order.
constexpr const char* rStumpfZeilen[] = {"Grundseite a1", "Grundseite b1", "Deckseite a2", "Deckseite b2",
                                         "Körperhöhe h",  "Seitenkante s", "Neigungswinkel alpha°"};

}  // namespace

// Returns an empty string on success and the message for the user otherwise. After a message from
// groessenLesen, eins to vier keep their former values, so loesen should follow a successful call.
std::string TRStumpfMethoden::tryStringGridEingabeToGroessenArray(const TStereometrieGitter& eingabe)
{
    std::vector<std::size_t> gegeben;
    // The span covers just the seven input rows at the start of ziel; the derived quantities
    // behind them are not offered for input.
    const std::string fehler =
        groessenLesen(eingabe, 4, rStumpfZeilen, std::span(ziel.data(), std::size(rStumpfZeilen)), gegeben);
    if (!fehler.empty())
        return fehler;
    eins = static_cast<R>(gegeben[0]);
    zwei = static_cast<R>(gegeben[1]);
    drei = static_cast<R>(gegeben[2]);
    vier = static_cast<R>(gegeben[3]);
    // A typed alpha by its exact value: 90° - 10^(-20)° is 90 in 80 bits.
    const auto alpha = neigungExakt();
    // The exact value decides where there is one: an alpha just below 90° may round to 90 in ziel
    // and would be refused by the rounded comparison, although it describes a valid frustum.
    if (alpha ? *alpha >= 90 : wert(R::rstneigungswinkel) >= 90)
        return "Der Neigungswinkel muss zwischen 0° und 90° liegen";
    return "";
}

// False means that the derivation refused or that imZahlbereich rejected the results. The zero
// entries of ziel are not restored here, so h, s and alpha must be 0 on entry unless they were
// given.
bool TRStumpfMethoden::loesen()
{
    loesungswegInsMemo = false;
    // True once a proportion has supplied the missing side, so that b2 is already known;
    // vierteSeite then keeps b2 instead of deriving it again.
    aufgerufen = false;
    // True once a positive diagonal section has proved the top smaller than the base. Both flags
    // are reset here and not in ableiten, since a derivation that calls ableiten again relies on
    // what its earlier steps have set.
    deckeKleiner = false;
    if (!ableiten({eins, zwei, drei, vier}))
        return false;
    // Needs the four sides, h, s and alpha complete, hence its place after a successful
    // derivation.
    restlicheGroessen();
    return imZahlbereich(ziel);
}

// ---- building blocks ----

long double TRStumpfMethoden::diagonalAbschnitt()
{
    // Gives the horizontal distance between a base corner and the top corner above it, which forms
    // a right triangle with h and s. The four sides must be known. With 15, 20, 9 and 12 the
    // diagonals are 25 and 15, so d is 5.
    naechsterSchritt();
    zeile("Mithilfe des Satzes von Pythagoras werden die Diagonalen d1 und d2 der Grund- und Deckfläche berechnet");
    const long double a1 = wert(R::rstSeiteA1), b1 = wert(R::rstSeiteB1);
    const long double a2 = wert(R::rstSeiteA2), b2 = wert(R::rstSeiteB2);
    const long double d1 = std::sqrt(a1 * a1 + b1 * b1);
    zeile("d1=sqrt(a1^2+b1^2)=" + zahl(d1));
    const long double d2 = std::sqrt(a2 * a2 + b2 * b2);
    zeile("d2=sqrt(a2^2+b2^2)=" + zahl(d2));
    const long double d = (d1 - d2) / 2;
    zeile("Für den Diagonalabschnitt d gilt d=(d1-d2)/2=" + zahl(d));
    return d;
}

// a2 from a1, b1 and the diagonal section; false when the top diagonal
// would not be positive.
bool TRStumpfMethoden::deckseiteAusAbschnitt(long double d)
{
    const long double a1 = wert(R::rstSeiteA1), b1 = wert(R::rstSeiteB1);
    const long double d1 = std::sqrt(a1 * a1 + b1 * b1);
    const long double d2 = d1 - 2 * d;
    zeile("Es gilt d1^2=a1^2+b1^2 und d2=d1-2*d, also d2=" + zahl(d2));
    // The test comes before a2 is used, as a top diagonal of zero or less gives no top. With
    // d1=25, a section of 12.5 or more is refused.
    if (!groesser(d1, 2 * d)) {
        zeile("Da die gegebenen Daten auf ein negatives d2 führen, existiert kein Diagonalabschnitt der Deckfläche");
        wert(R::rstSeiteA2) = 0;
        return abbruchMitLoesungsweg("Es existiert keine Lösung - siehe Lösungsweg");
    }
    zeile("Weiterhin gilt d2^2=a2^2+b2^2 (1) und wegen der Strahlensätze b2:b1=a2:a1 (2)");
    zeile("Löst man (2) nach b2 auf und setzt den Term in (1) ein, so erhält man: d2^2=a2^2+(a2/a1*b1)^2");
    // Base and top are similar, so a2 is to a1 as d2 is to d1. For a1=15, b1=20 and d=5 this gives
    // d2=25-10=15 and a2=15*15/25=9. b2 is left to vierteSeite.
    wert(R::rstSeiteA2) = a1 * d2 / d1;
    zeile("Daraus folgt d2^2=a2^2*(1+(b1/a1)^2) bzw. a2=a1*d2/sqrt(a1^2+b1^2)=" + zahl(wert(R::rstSeiteA2)));
    // Remembers the fact before rounding can hide it: with a d tiny against d1, a2 may come out
    // equal to a1 in 80 bits, and a comparison of the two would then refuse a valid frustum.
    deckeKleiner = d > 0;
    return true;
}

// The reverse of deckseiteAusAbschnitt, without a failure case, because the base diagonal grows
// with d. From a2=9, b2=12 and d=5 follow d2=15, d1=25 and a1=9*25/15=15. b1 is still missing
// afterwards; the callers get it by going on with a key that holds a1, a2 and b2.
void TRStumpfMethoden::grundseiteAusAbschnitt(long double d)
{
    const long double a2 = wert(R::rstSeiteA2), b2 = wert(R::rstSeiteB2);
    const long double d2 = std::sqrt(a2 * a2 + b2 * b2);
    const long double d1 = d2 + 2 * d;
    zeile("Es gilt d2^2=a2^2+b2^2 und d1=d2+2*d, also d1=" + zahl(d1));
    zeile("Weiterhin gilt d1^2=a1^2+b1^2 (1) und wegen der Strahlensätze b1:b2=a1:a2 (2)");
    zeile("Löst man (2) nach b1 auf und setzt den Term in (1) ein, so erhält man: d1^2=a1^2+(a1/a2*b2)^2");
    wert(R::rstSeiteA1) = a2 * d1 / d2;
    zeile("Daraus folgt d1^2=a1^2*(1+(b2/a2)^2) bzw. a1=a2*d1/sqrt(a2^2+b2^2)=" + zahl(wert(R::rstSeiteA1)));
    deckeKleiner = d > 0;
}

// The base side b1 (with a1, a2 known) or a1 (with b1, b2 known) from the
// diagonal section d. A section not larger than (a1-a2)/2 (b alike) leaves
// no real side: the refusal says so.
bool TRStumpfMethoden::seiteAusAbschnitt(long double d, bool b1Gesucht)
{
    // k1 and k2 are the known pair, base and top, and x1 is the base side sought; the letters k
    // and x carry the same choice into the text of the derivation.
    const R k1 = b1Gesucht ? R::rstSeiteA1 : R::rstSeiteB1;
    const R k2 = b1Gesucht ? R::rstSeiteA2 : R::rstSeiteB2;
    const R x1 = b1Gesucht ? R::rstSeiteB1 : R::rstSeiteA1;
    const std::string k = b1Gesucht ? "a" : "b";
    const std::string x = b1Gesucht ? "b" : "a";
    const long double w1 = wert(k1), w2 = wert(k2);
    zeile("Es gilt d1=2*d+d2 (1) und wegen der Ähnlichkeitssätze d1:d2=" + k + "1:" + k + "2 (2)");
    if (!groesser(d, (w1 - w2) / 2)) {
        zeile("Da d nicht größer als (" + k + "1-" + k + "2)/2=" + zahl((w1 - w2) / 2) + " ist, existiert keine Lösung");
        return abbruchMitLoesungsweg("Es existiert keine Lösung - siehe Lösungsweg");
    }
    // Needs w1 greater than w2, otherwise the divisor is zero or negative; the callers check this
    // with kleiner beforehand. For a1=15, a2=9 and d=5, d2 is 10/(15/9-1)=15 and d1 becomes 25.
    const long double d2 = 2 * d / (w1 / w2 - 1);
    zeile("Setzt man (1) in (2) ein und löst nach d2 auf, so erhält man d2=2*d/(" + k + "1/" + k + "2-1)=" + zahl(d2));
    const long double d1 = 2 * d + d2;
    zeile("Setzt man den Wert für d2 in (1) ein, so erhält man d1=" + zahl(d1));
    // The product form of d1^2-w1^2 loses fewer digits than subtracting two squares when d1 is
    // close to w1. The check above makes d1 greater than w1, so the root is real:
    // sqrt((25-15)*(25+15))=20.
    wert(x1) = std::sqrt((d1 - w1) * (d1 + w1));
    zeile("Aus d1^2=a1^2+b1^2 folgt " + x + "1=sqrt(d1^2-" + k + "1^2)=" + zahl(wert(x1)));
    return true;
}

// The common end of the derivations: with a1, b1 and a2 known it completes b2 and then h, s and
// alpha. x names the quantity to start from, and b2 as a fourth given quantity is refused because
// the other three sides already fix it.
bool TRStumpfMethoden::vierteSeite(TRStumpfGroesse x)
{
    if (x == R::rstSeiteB2)
        return abbruch("a1,b1,a2 und b2 sind nicht unabhängig voneinander, da nach den Strahlensätzen gilt "
                       "a1:a2=b1:b2");
    const long double a1 = wert(R::rstSeiteA1), a2 = wert(R::rstSeiteA2);
    // The comparison is skipped when a positive diagonal section has already shown that the top is
    // smaller, since rounding may have made a1 and a2 equal.
    if (!deckeKleiner && !groesser(a1, a2))
        return abbruch("a2 muss kleiner als a1 sein");
    if (!aufgerufen) {
        naechsterSchritt();
        wert(R::rstSeiteB2) = a2 / a1 * wert(R::rstSeiteB1);
        zeile("Wegen der Strahlensätze gilt a2:a1=b2:b1, also b2=a2/a1*b1=" + zahl(wert(R::rstSeiteB2)));
    }
    switch (x) {
    case R::rstHoehe: return kanteUndWinkelAusHoehe();
    case R::rstSeitenKante: return hoeheUndWinkelAusKante();
    default: return hoeheAusWinkel();
    }
}

// Starts from a known h. If alpha is known as well, s comes from the sine; otherwise the diagonal
// section gives s and then alpha. With h=20 and d=5, s is sqrt(425), about 20.62, and alpha about
// 75.96°.
bool TRStumpfMethoden::kanteUndWinkelAusHoehe()
{
    // A known s ends the step at once, even if alpha is still 0. Derivations that know both h and
    // s therefore go through hoeheUndWinkelAusKante.
    if (wert(R::rstSeitenKante) != 0)
        return true;
    const long double h = wert(R::rstHoehe);
    if (wert(R::rstneigungswinkel) != 0) {
        wert(R::rstSeitenKante) = sinusHypotenuse("s", "alpha", "h", wert(R::rstneigungswinkel), h, neigungExakt());
        return true;
    }
    const long double d = diagonalAbschnitt();
    wert(R::rstSeitenKante) = pythagorasHypotenuse("s", "d", "h", d, h);
    bool fehler = false;
    wert(R::rstneigungswinkel) = sinusWinkel("alpha", "s", "h", wert(R::rstSeitenKante), h, fehler);
    return true;
}

// Fills in just what is still 0, so a typed alpha or an h found earlier is not overwritten by a
// rounded recalculation.
bool TRStumpfMethoden::hoeheUndWinkelAusKante()
{
    bool fehler = false;
    if (wert(R::rstHoehe) == 0) {
        const long double d = diagonalAbschnitt();
        // h is a leg of the right triangle with hypotenuse s, hence the refusal when s does not
        // exceed d: with d=5, an s of 5 would leave no height.
        wert(R::rstHoehe) = pythagorasKathete("h", "s", "d", wert(R::rstSeitenKante), d, fehler);
        if (fehler)
            return abbruch("s muss größer als d=" + zahl(d) + " sein");
    }
    if (wert(R::rstneigungswinkel) == 0)
        wert(R::rstneigungswinkel) =
            sinusWinkel("alpha", "s", "h", wert(R::rstSeitenKante), wert(R::rstHoehe), fehler);
    return true;
}

// Finds h as d*tan(alpha) unless it is known, then leaves s to kanteUndWinkelAusHoehe, which takes
// its sine branch because alpha is set.
bool TRStumpfMethoden::hoeheAusWinkel()
{
    if (wert(R::rstHoehe) == 0) {
        const long double d = diagonalAbschnitt();
        wert(R::rstHoehe) = tanGegenKathete("h", "alpha", "d", wert(R::rstneigungswinkel), d, neigungExakt());
    }
    return kanteUndWinkelAusHoehe();
}

// Order matters here: ka and kb enter the lateral area and the angles, and the surface and the
// volume read the two areas and the lateral area back from ziel.
void TRStumpfMethoden::restlicheGroessen()
{
    const long double a1 = wert(R::rstSeiteA1), b1 = wert(R::rstSeiteB1);
    const long double a2 = wert(R::rstSeiteA2), b2 = wert(R::rstSeiteB2);
    const long double h = wert(R::rstHoehe), s = wert(R::rstSeitenKante);
    bool fehler = false;
    // ((x1 - x2)/2)^2 of typed edges, exactly.
    const auto halbeDifferenzQuadrat = [this](R g1, long double x1, R g2, long double x2) {
        // Halving a difference divides its square by 4: for 15 and 9 the square is 36 and the
        // result 9. Without an exact square the result is empty.
        const auto d = differenzQuadrat(getippt(g1, x1), getippt(g2, x2));
        return d ? std::optional<mpq_class>(*d / 4) : std::nullopt;
    };
    const auto es = getippt(R::rstSeitenKante, s);
    // The slant height on an a side is the leg of a right triangle with hypotenuse s and half the
    // difference of the two a edges. For s^2=425 and edges 15 and 9, ka is sqrt(425-9)=sqrt(416),
    // about 20.4.
    const long double ka = pythagorasKathete("ka", "s", "(a1-a2)/2", s, (a1 - a2) / 2, fehler, es,
                                             halbeDifferenzQuadrat(R::rstSeiteA1, a1, R::rstSeiteA2, a2));
    const long double kb = pythagorasKathete("kb", "s", "(b1-b2)/2", s, (b1 - b2) / 2, fehler, es,
                                             halbeDifferenzQuadrat(R::rstSeiteB1, b1, R::rstSeiteB2, b2));
    wert(R::rStseitenHoeheA) = ka;
    wert(R::rstSeitenHoeheB) = kb;
    // Stores the value before its line is written, so that later calls can read it from ziel.
    const auto schritt = [this](R g, long double v, const char* text) {
        naechsterSchritt();
        wert(g) = v;
        zeile(text + zahl(v));
    };
    schritt(R::rstGrundUmfang, 2 * (a1 + b1), "Es gilt U1=2*(a1+b1)=");
    schritt(R::rstDeckUmfang, 2 * (a2 + b2), "Es gilt U2=2*(a2+b2)=");
    schritt(R::rstGrundflaeche, a1 * b1, "Es gilt G1=a1*b1=");
    schritt(R::rstDeckFlaeche, a2 * b2, "Es gilt G2=a2*b2=");
    schritt(R::rstMantel, (a1 + a2) * ka + (b1 + b2) * kb, "Es gilt M=2*((a1+a2)/2*ka+(b1+b2)/2*kb)=");
    const long double G1 = wert(R::rstGrundflaeche), G2 = wert(R::rstDeckFlaeche);
    schritt(R::rstOberflaeche, G1 + G2 + wert(R::rstMantel), "Es gilt O=G1+G2+M=");
    // The root is the geometric mean of base and top area. For 300, 108 and h=20 it is 180, and
    // the volume is 20/3*(300+180+108)=3920.
    schritt(R::rstVolumen, h / 3 * (G1 + std::sqrt(G1 * G2) + G2), "Es gilt V=h/3*(G1+sqrt(G1*G2)+G2)=");
    // The beta angles lie between the side edge and a base edge, with s as hypotenuse; the delta
    // angles below are the slopes of the side faces, with ka and kb as hypotenuses and h opposite.
    wert(R::rstBeta1) = sinusWinkel("beta1", "s", "ka", s, ka, fehler);
    wert(R::rstBeta2) = sinusWinkel("beta2", "s", "kb", s, kb, fehler);
    wert(R::rstDelta1) = sinusWinkel("delta1", "ka", "h", ka, h, fehler);
    wert(R::rstDelta2) = sinusWinkel("delta2", "kb", "h", kb, h, fehler);
}

// ---- the combinations ----

struct TRStumpfMethoden::Zugang {
    // As a nested type, Zugang can reach the protected and private members of the method class,
    // and so can the lambdas inside tabelle.
    static long double& w(TRStumpfMethoden& m, R g) { return m.wert(g); }
    // d from s and h; false with its message when s is not longer than h.
    static bool abschnittAusKante(TRStumpfMethoden& m, long double& d)
    {
        bool fehler = false;
        d = m.pythagorasKathete("d", "s", "h", w(m, R::rstSeitenKante), w(m, R::rstHoehe), fehler);
        return !fehler || abbruch("s muss größer als h sein");
    }
    // d is h/tan(alpha); an h of 20 with tan(alpha)=4 gives 5. The exact angle is passed along for
    // values close to 90°, where the tangent changes very quickly.
    static long double abschnittAusWinkel(TRStumpfMethoden& m)
    {
        return m.tanAnKathete("d", "alpha", "h", w(m, R::rstneigungswinkel), w(m, R::rstHoehe), m.neigungExakt());
    }
    // d is s*cos(alpha), found without h. It serves where h and s have become equal in 80 bits and
    // the triangle of these two would yield no section.
    static long double abschnittAusKanteUndWinkel(TRStumpfMethoden& m)
    {
        return m.cosinusKathete("d", "alpha", "s", w(m, R::rstneigungswinkel), w(m, R::rstSeitenKante),
                                m.neigungExakt());
    }
    // Stores h=s*sin(alpha), which turns a derivation from s and alpha into one from h and s.
    static void hoeheAusKante(TRStumpfMethoden& m)
    {
        w(m, R::rstHoehe) =
            m.sinusKathete("h", "alpha", "s", w(m, R::rstneigungswinkel), w(m, R::rstSeitenKante),
                           m.neigungExakt());
    }
    // Accepts a pair already proved by deckeKleiner, otherwise compares the two sides, and refuses
    // with the given text if the base side is not the greater one.
    static bool kleiner(TRStumpfMethoden&m, R oben, R unten, const char* text)
    {
        return m.deckeKleiner || groesser(w(m, unten), w(m, oben)) || abbruch(text);
    }
    // One missing side from a proportion with the three others.
    static bool strahlensatz(TRStumpfMethoden& m, R x, R g1, R g2, R g3, const char* text, const char* pruefung,
                             R oben, R unten)
    {
        // oben and unten are the pair of parallel sides of which both are given. They are checked
        // before x is written, so a refusal leaves the missing side untouched.
        if (!kleiner(m, oben, unten, pruefung))
            return false;
        m.naechsterSchritt();
        // The ratio of the given pair is applied to the remaining side: for a2 from b2=12, b1=20
        // and a1=15 this is 12/20*15=9.
        w(m, x) = w(m, g1) / w(m, g2) * w(m, g3);
        m.zeile(text + zahl(w(m, x)));
        m.aufgerufen = true;
        return true;
    }
    static bool a2AusB2(TRStumpfMethoden& m)
    {
        return strahlensatz(m, R::rstSeiteA2, R::rstSeiteB2, R::rstSeiteB1, R::rstSeiteA1,
                            "Wegen der Strahlensätze gilt a2:a1=b2:b1, also a2=b2/b1*a1=", "b2 muss kleiner als b1 sein",
                            R::rstSeiteB2, R::rstSeiteB1);
    }
    static bool b1AusA2(TRStumpfMethoden& m)
    {
        return strahlensatz(m, R::rstSeiteB1, R::rstSeiteA1, R::rstSeiteA2, R::rstSeiteB2,
                            "Wegen der Strahlensätze gilt b1:b2=a1:a2, also b1=a1/a2*b2=", "a2 muss kleiner als a1 sein",
                            R::rstSeiteA2, R::rstSeiteA1);
    }
    static bool a1AusB2(TRStumpfMethoden& m)
    {
        return strahlensatz(m, R::rstSeiteA1, R::rstSeiteB1, R::rstSeiteB2, R::rstSeiteA2,
                            "Wegen der Strahlensätze gilt a1:a2=b1:b2, also a1=b1/b2*a2=", "b2 muss kleiner als b1 sein",
                            R::rstSeiteB2, R::rstSeiteB1);
    }
    // The answer for keys with a1 and b2, or b1 and a2, as their two sides, where neither a
    // proportion nor the diagonal section alone gives another side. ableiten uses it for an
    // unknown key as well.
    static bool keine() { return abbruch("Keine elementare Lösung vorhanden"); }
    // Two of h, s and alpha determine the third, so a key with all three holds just two
    // independent quantities besides its single side.
    static bool sinus() { return abbruch("Die Größen sind nicht unabhängig voneinander, da sin(alpha)=h/s"); }

    static const std::map<Schluessel, Ableitung>& tabelle()
    {
        // Constants, so the lambdas below can use them without a capture; a lambda with a capture
        // would not convert to the plain function pointer Ableitung.
        constexpr R a1 = R::rstSeiteA1, b1 = R::rstSeiteB1, a2 = R::rstSeiteA2, b2 = R::rstSeiteB2,
                    h = R::rstHoehe, s = R::rstSeitenKante, al = R::rstneigungswinkel;
        using M = TRStumpfMethoden;
        // Entries are chained with &&, so the first refusal stops the derivation and its message
        // stands. Those that call ableiten go on to a key from which no path leads back, so the
        // recursion ends.
        static const std::map<Schluessel, Ableitung> t = {
            {{a1, b1, a2, b2}, [](M& m) { return m.vierteSeite(b2); }},
            {{a1, b1, a2, h}, [](M& m) { return m.vierteSeite(h); }},
            {{a1, b1, a2, s}, [](M& m) { return m.vierteSeite(s); }},
            {{a1, b1, a2, al}, [](M& m) { return m.vierteSeite(al); }},
            {{a1, b1, b2, h}, [](M& m) { return a2AusB2(m) && m.vierteSeite(h); }},
            {{a1, b1, b2, s}, [](M& m) { return a2AusB2(m) && m.vierteSeite(s); }},
            {{a1, b1, b2, al}, [](M& m) { return a2AusB2(m) && m.vierteSeite(al); }},
            {{a1, b1, h, s},
             [](M& m) {
                 long double d = 0;
                 // vierteSeite is given s although h is known too: starting from h it would return
                 // at once because s is set, and alpha would stay 0.
                 return abschnittAusKante(m, d) && m.deckseiteAusAbschnitt(d) && m.vierteSeite(s);
             }},
            {{a1, b1, h, al},
             [](M& m) { return m.deckseiteAusAbschnitt(abschnittAusWinkel(m)) && m.vierteSeite(al); }},
            {{a1, b1, s, al},
             [](M& m) {
                 // h has to be stored first, as both the comparison and the key with h and s read
                 // it.
                 hoeheAusKante(m);
                 // A typed alpha below 90° leaves h < s, though the two
                 // may be equal in 80 bits (90° - 10^(-20)°): d from the
                 // exact complement then, not from s and h.
                 if (m.neigungExakt() && !groesser(w(m, s), w(m, h)))
                     return m.deckseiteAusAbschnitt(abschnittAusKanteUndWinkel(m)) && m.vierteSeite(s);
                 // alpha is already set at this point, so the derivation from h and s adds the
                 // sides but keeps the typed angle.
                 return m.ableiten({a1, b1, h, s});
             }},
            {{a1, a2, b2, h}, [](M& m) { return b1AusA2(m) && m.vierteSeite(h); }},
            {{a1, a2, b2, s}, [](M& m) { return b1AusA2(m) && m.vierteSeite(s); }},
            {{a1, a2, b2, al}, [](M& m) { return b1AusA2(m) && m.vierteSeite(al); }},
            {{a1, a2, h, s},
             [](M& m) {
                 long double d = 0;
                 // The size check has to stand before seiteAusAbschnitt, which divides by a1/a2-1.
                 return abschnittAusKante(m, d) && kleiner(m, a2, a1, "a2 muss kleiner als a1 sein") &&
                        m.seiteAusAbschnitt(d, true) && m.vierteSeite(s);
             }},
            {{a1, a2, h, al},
             [](M& m) {
                 const long double d = abschnittAusWinkel(m);
                 return kleiner(m, a2, a1, "a2 muss kleiner als a1 sein") && m.seiteAusAbschnitt(d, true) &&
                        m.vierteSeite(al);
             }},
            {{a1, a2, s, al},
             [](M& m) {
                 hoeheAusKante(m);
                 return m.ableiten({a1, a2, h, s});
             }},
            {{a1, b2, h, s}, [](M&) { return keine(); }},
            {{a1, b2, h, al}, [](M&) { return keine(); }},
            {{a1, b2, s, al}, [](M&) { return keine(); }},
            {{a1, h, s, al}, [](M&) { return sinus(); }},
            {{b1, a2, b2, h}, [](M& m) { return a1AusB2(m) && m.vierteSeite(h); }},
            {{b1, a2, b2, s}, [](M& m) { return a1AusB2(m) && m.vierteSeite(s); }},
            {{b1, a2, b2, al}, [](M& m) { return a1AusB2(m) && m.vierteSeite(al); }},
            {{b1, a2, h, s}, [](M&) { return keine(); }},
            {{b1, a2, h, al}, [](M&) { return keine(); }},
            {{b1, a2, s, al}, [](M&) { return keine(); }},
            {{b1, b2, h, s},
             [](M& m) {
                 long double d = 0;
                 // Finds a1 first, after which the key with a1, b1 and b2 supplies a2 by
                 // proportion. With b1=20, b2=12 and d=5, d1 is 25, a1 is 15 and a2 is 12/20*15=9.
                 return abschnittAusKante(m, d) && kleiner(m, b2, b1, "b2 muss kleiner als b1 sein") &&
                        m.seiteAusAbschnitt(d, false) && m.ableiten({a1, b1, b2, s});
             }},
            {{b1, b2, h, al},
             [](M& m) {
                 const long double d = abschnittAusWinkel(m);
                 return kleiner(m, b2, b1, "b2 muss kleiner als b1 sein") && m.seiteAusAbschnitt(d, false) &&
                        m.ableiten({a1, b1, b2, al});
             }},
            {{b1, b2, s, al},
             [](M& m) {
                 hoeheAusKante(m);
                 return m.ableiten({b1, b2, h, s});
             }},
            {{b1, h, s, al}, [](M&) { return sinus(); }},
            {{a2, b2, h, s},
             [](M& m) {
                 long double d = 0;
                 if (!abschnittAusKante(m, d))
                     return false;
                 m.grundseiteAusAbschnitt(d);
                 // The next derivation finds b1 from a1, a2 and b2. Its size check accepts them
                 // through deckeKleiner, even if a1 was rounded to a2.
                 return m.ableiten({a1, a2, b2, s});
             }},
            {{a2, b2, h, al},
             [](M& m) {
                 m.grundseiteAusAbschnitt(abschnittAusWinkel(m));
                 return m.ableiten({a1, a2, b2, al});
             }},
            {{a2, b2, s, al},
             [](M& m) {
                 hoeheAusKante(m);
                 // As with a1 and b1: d from the exact complement where h
                 // and s are equal in 80 bits.
                 if (m.neigungExakt() && !groesser(w(m, s), w(m, h))) {
                     m.grundseiteAusAbschnitt(abschnittAusKanteUndWinkel(m));
                     return m.ableiten({a1, a2, b2, s});
                 }
                 return m.ableiten({a2, b2, h, s});
             }},
            {{a2, h, s, al}, [](M&) { return sinus(); }},
            {{b2, h, s, al}, [](M&) { return sinus(); }},
        };
        return t;
    }
};

// Seven inputs taken four at a time give 35 keys. Two entries with the same key would collapse
// into one in the map, so a smaller count reveals a duplicate or a missing combination.
std::size_t TRStumpfMethoden::anzahlAbleitungen()
{
    return Zugang::tabelle().size();
}

// Called by loesen and again from within derivations. It resets neither ziel nor the flags, so the
// next entry builds on what has been found so far.
bool TRStumpfMethoden::ableiten(const Schluessel& k)
{
    const auto& t = Zugang::tabelle();
    const auto it = t.find(k);
    if (it == t.end())
        return Zugang::keine();
    return it->second(*this);
}

// ---- output and drawing ----

void TRStumpfMethoden::ausgabeGroessenArray(TStereometrieGitter& ausgabe) const
{
    groessenAusgeben(ausgabe, ziel);
}

void TRStumpfMethoden::GroessenZeichnenInit(TStereometrieZeichnung& zeichnung, const TRStumpfZeichenAuswahl& auswahl)
{
    // The drawing moves mittlererPunkt for its own use; the saved point is handed to
    // zeichnungAbschliessen at the end.
    const TVektorR3 gemerkt = mittlererPunkt;
    // Sample measures that fit together: the diagonals are 25 and 15, hence d=5. Whoever changes a
    // side here has to adjust d as well.
    long double a1 = 15, b1 = 20, a2 = 9, b2 = 12, h = 20, d = 5;
    if (!muster) {
        a1 = wert(R::rstSeiteA1);
        b1 = wert(R::rstSeiteB1);
        a2 = wert(R::rstSeiteA2);
        b2 = wert(R::rstSeiteB2);
        h = wert(R::rstHoehe);
        d = (std::sqrt(a1 * a1 + b1 * b1) - std::sqrt(a2 * a2 + b2 * b2)) / 2;
    }
    // Puts the base half a height below the origin, so that the top, lifted by h further down,
    // lies half a height above it: -10 and 10 in the sample.
    mittlererPunkt = {0, 0, -h / 2};
    T3DGeometrie& szene = zeichnung.szene();
    TRinne& rinne = szene.rinne1;
    rechtEckErstellen(rinne.grundFlaeche, a1, b1);
    rechtEckErstellen(rinne.deckFlaeche, a2, b2);
    // Both rectangles are built at the same level, so the top has to be raised before its corners
    // are entered as points 5 to 8.
    for (TVektorR3& p : rinne.deckFlaeche)
        p.z += h;
    initEckpunkte(szene, rinne.grundFlaeche, 1, 4);
    initEckpunkteNamen(szene, 1, 4, 1);
    initEckpunkte(szene, rinne.deckFlaeche, 5, 4);
    initEckpunkteNamen(szene, 5, 4, 2);
    zeichnung.eckpunkteZeigen();
    zeichnung.ausgabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Rinne, 0));

    TEuklidGeoR3 geo(false);
    const TVektorR3Feld& unten = rinne.grundFlaeche;
    const TVektorR3Feld& oben = rinne.deckFlaeche;
    const TVektorR3 M1 = geo.erzeugeMitte(unten);
    const TVektorR3 M2 = geo.erzeugeMitte(oben);
    // The foot of the height dropped from A2: the point at distance d from A1 on the way to the
    // centre M1. In the sample it is 5 from A1 and 7.5 from M1, half of the top diagonal of 15.
    const TVektorR3 R1 =
        geo.vektorSumme(unten[0], geo.skalarMultiplikation(d, geo.normiert(geo.vektorDifferenz(M1, unten[0]))));
    // E1 and F1 are the feet of the perpendiculars from A2 and B2 to two adjacent base edges, so
    // the lines drawn to them are slant heights of two neighbouring side faces.
    const TVektorR3 E1 = geo.lotStrecke(oben[0], geo.erzeugeGerade(unten[0], unten[1])).punkt2;
    const TVektorR3 F1 = geo.lotStrecke(oben[1], geo.erzeugeGerade(unten[1], unten[2])).punkt2;
    THilfsStrecken linien(szene, muster);
    linien.strecke(auswahl.koerperHoehe, 1, M1, M2, "M1", "M2");
    linien.strecke(auswahl.koerperHoehe, 2, oben[0], R1, "A2", "R1");
    linien.strecke(auswahl.diagonalen, 3, unten[0], unten[2], "A1", "C1");
    linien.strecke(auswahl.diagonalen, 4, oben[0], oben[2], "A2", "C2");
    linien.strecke(auswahl.seitenhoehen, 5, oben[0], E1, "A2", "E1");
    linien.strecke(auswahl.seitenhoehen, 6, oben[1], F1, "B2", "F1");
    linien.zeichnen(zeichnung);
    // Offers the four base corners and the four top corners, numbered 1 to 8 above, as input
    // objects.
    for (int k = 1; k <= 8; ++k)
        zeichnung.eingabeListe().insertLast(new TAuswahl(TZeichnenR3::zeichneR3Punkt, k));
    zeichnungAbschliessen(zeichnung, gemerkt);
}
