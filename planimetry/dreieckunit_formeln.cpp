// The triangle calculator's formula writers and texts, index helpers,
// equation solvers, the messages for combinations without a method, and the
// final check of a completed triangle.

#include "planimetry/dreieckunit.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>


#include "planimetry/dreieckunit_intern.h"

namespace {

using G = TDreiecksGroesse;

bool endlichPositiv(long double x)
{
    return std::isfinite(x) && x > 0;
}

// The sides and angles form a proper triangle: finite positive sides,
// angles strictly between 0° and 180°, and a/sin(alpha) = b/sin(beta) =
// c/sin(gamma) to the six digits that are shown. A computed triangle meets
// the law of sines up to rounding; a degenerate one (a side as long as the
// two others together), or one too thin for the arithmetic to resolve its
// smallest angle, comes out with an angle of 0° or 180°, or misses the law
// of sines by far more. The bound judges computed angles, not typed
// givens: typed sides decide a triangle on their exact values and skip
// this check (probe), and a computed triangle whose angles meet the law of
// sines only to 10^(-6) could not show the seven digits of its values.
bool sinussatzErfuellt(const TDreiecksGroessenArray& gr, const std::array<long double, 3>& sinusse)
{
    long double kleinstes = 0;
    long double groesstes = 0;
    for (int i = 0; i < 3; ++i) {
        const long double seite = gr[dreiecksGroesse(i)];
        const long double winkel = gr[dreiecksGroesse(i + 3)];
        // An angle known exactly below 180° may be 180 in 80 bits; its
        // sine tells.
        if (!endlichPositiv(seite) || !endlichPositiv(winkel) || !(winkel <= 180))
            return false;
        const long double sinus = sinusse[static_cast<std::size_t>(i)];
        if (!(sinus > 0))
            return false;
        const long double verhaeltnis = seite / sinus;
        if (!endlichPositiv(verhaeltnis))
            return false;
        kleinstes = i == 0 ? verhaeltnis : std::min(kleinstes, verhaeltnis);
        groesstes = i == 0 ? verhaeltnis : std::max(groesstes, verhaeltnis);
    }
    return groesstes - kleinstes <= 1e-6L * groesstes;
}

// A root x of a quadratic equation whose terms have the size groesse is
// positive beyond their rounding.
bool groesserNull(long double x, long double groesse)
{
    return dreieckIntern::positivBei(x, groesse);
}

// The sign of a discriminant that pqGleichungSchreiben has set to 0 when
// it was a rounding residue.
int vorzeichenVon(long double d)
{
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

// Sides: equal within a few thousand units of the last place, relative to
// the longer one. This and the angle bounds below serve only
// seitenWinkelOrdnungPruefen, which refuses a computed triangle on a clear
// contradiction alone (the longer side opposite the clearly smaller
// angle): calling two values equal only widens what passes, so the bounds
// cannot refuse a true triangle; they let through the rounding of the
// solvers' arcsin and arccos.
constexpr long double seitenSpielraum = 1e-15L;

int seitenVergleich(long double x, long double y)
{
    if (std::fabs(x - y) <= seitenSpielraum * std::max(std::fabs(x), std::fabs(y)))
        return 0;
    return x < y ? -1 : 1;
}

// Angles in degrees: equal within 10^(-11) of the larger. An angle from
// arcsin(x) carries the relative error of x times tan of the angle (in
// radians): for a small angle that is a part of the angle itself, and near
// 90° the bound (about 10^(-9)°) covers it up to a few thousandths of a
// degree from 90°, far below the six decimals that are shown. There is no
// absolute bound: the tiny angles of a thin triangle are compared at their
// own size.
int winkelVergleich(long double x, long double y)
{
    if (std::fabs(x - y) <= dreieckIntern::winkelSpielraum * std::max(std::fabs(x), std::fabs(y)))
        return 0;
    return x < y ? -1 : 1;
}

// The angles opposite two sides that seitenVergleich calls equal. Sides
// that differ by the part d of their size have angles that differ by up to
// d*tan(w) in radians, and where the sine is flat, near 90°, by up to
// sqrt(2*d): the right angle and its neighbour 89,99999994° opposite the
// sides 1 and 1 + 5*10^(-19) of the triangle a = 1, b = 10^(-9),
// gamma = 90°. Only a difference beyond that, twice over, contradicts the
// equal sides.
int winkelVergleichBeiGleichenSeiten(long double x, long double y)
{
    const long double flach = std::sqrt(2 * seitenSpielraum);
    const auto verschiebung = [flach](long double grad) {
        const long double bogen = TPlanimetrieMethoden::gradToBogen(grad);
        const long double c = std::fabs(std::cos(bogen));
        return c * flach > seitenSpielraum ? seitenSpielraum * std::fabs(std::sin(bogen)) / c : flach;
    };
    const long double spielraum =
        std::max(dreieckIntern::winkelSpielraum * std::max(std::fabs(x), std::fabs(y)),
                 2 * TPlanimetrieMethoden::bogenToGrad(std::max(verschiebung(x), verschiebung(y))));
    if (std::fabs(x - y) <= spielraum)
        return 0;
    return x < y ? -1 : 1;
}

std::string sym(G q)
{
    return TDreiecksMethoden::groessenName(q);
}

// The row of a table by vertex (A, B, C) for q, which is the B or the C
// member of its family (qB, qC) or else counts as A.
std::size_t ecke(G q, G qB, G qC)
{
    return q == qB ? 1 : q == qC ? 2 : 0;
}

}  // namespace

// --- formula texts ---

std::string TDreiecksMethoden::winkelhalbierendeSeitenText(G s0, G s1, G s2)
{
    return "1/(" + sym(s1) + "+" + sym(s2) + ")*sqrt(" + sym(s1) + "*" + sym(s2) + "*(" +
           sym(s0) + "+" + sym(s1) + "+" + sym(s2) + ")*(-" + sym(s0) + "+" + sym(s1) + "+" +
           sym(s2) + "))";
}

std::string TDreiecksMethoden::winkelhalbierendeCosinusText(G w, G s1, G s2)
{
    return "2*" + sym(s1) + "*" + sym(s2) + "*cos(" + sym(w) + "/2)/(" + sym(s1) + "+" +
           sym(s2) + ")";
}

std::string TDreiecksMethoden::winkelhalbierendeSinusText(G w, G o)
{
    // The side joining the vertices of w and o lies opposite the third angle.
    const G k = gegenseite(dritterWinkel(w, o));
    return sym(k) + "*sin(" + sym(o) + ")" + "/sin(180°-" + sym(o) + "-" + sym(w) + "/2)";
}

std::string TDreiecksMethoden::seitenhalbierendeCosinusText(G s1, G s2, G w)
{
    return "sqrt(" + sym(s1) + "^2+" + sym(s2) + "^2+2*" + sym(s1) + "*" + sym(s2) + "*cos(" +
           sym(w) + "))/2";
}

std::string TDreiecksMethoden::seitenhalbierendeSeitenText(G s0, G s1, G s2)
{
    return "sqrt(2*(" + sym(s1) + "^2+" + sym(s2) + "^2)-" + sym(s0) + "^2)/2";
}

std::string TDreiecksMethoden::umkreisradiusUmfangText()
{
    return sym(G::umfangDreieck) + "/(8*cos(" + sym(G::winkelA) + "/2)*cos(" + sym(G::winkelB) +
           "/2)*cos(" + sym(G::winkelC) + "/2))";
}

std::string TDreiecksMethoden::flaecheSinusText(G w)
{
    // The two sides enclosing w.
    static constexpr G seiten[3][2] = {
        {G::seiteB, G::seiteC}, {G::seiteA, G::seiteC}, {G::seiteA, G::seiteB}};
    const auto [k1, k2] = seiten[ecke(w, G::winkelB, G::winkelC)];
    return sym(G::flaecheDreieck) + "=" + sym(k1) + "*" + sym(k2) + "*sin(" + sym(w) + ")/2";
}

std::string TDreiecksMethoden::flaecheHeronText()
{
    const std::string u = sym(G::umfangDreieck);
    return "1/4*sqrt(" + u + "*(" + u + "-2*" + sym(G::seiteA) + ")*(" + u + "-2*" +
           sym(G::seiteB) + ")*(" + u + "-2*" + sym(G::seiteC) + "))";
}

std::string TDreiecksMethoden::cosinussatzText(G s, G k1, G k2, G w)
{
    return sym(s) + "^2=" + sym(k1) + "^2+" + sym(k2) + "^2-2*" + sym(k1) + "*" + sym(k2) +
           "*cos(" + sym(w) + ")";
}

// --- formula writers ---

long double TDreiecksMethoden::winkelhalbierendeBerechnen(TDreiecksGroessenArray& gr, G s0, G s1,
                                                          G s2, G t)
{
    const long double v = ausSeiten(gr, t);
    gr[t] = v;
    // The bisected angle, then the other two.
    static constexpr G winkel[3][3] = {{G::winkelA, G::winkelB, G::winkelC},
                                       {G::winkelB, G::winkelA, G::winkelC},
                                       {G::winkelC, G::winkelA, G::winkelB}};
    const auto [w, o1, o2] = winkel[ecke(t, G::winkelhalbierendeB, G::winkelhalbierendeC)];
    naechsterSchritt();
    const std::string n = sym(t);
    const std::string wert = "=" + zahl(v);
    zeile(n + "=" + winkelhalbierendeSeitenText(s0, s1, s2) + wert);
    zeile("oder");
    zeile(n + "=" + winkelhalbierendeCosinusText(w, s1, s2) + wert);
    zeile("oder");
    zeile(n + "=" + winkelhalbierendeSinusText(w, o1) + wert);
    zeile("oder");
    zeile(n + "=" + winkelhalbierendeSinusText(w, o2) + wert);
    return v;
}

long double TDreiecksMethoden::seitenhalbierendeBerechnen(TDreiecksGroessenArray& gr, G s0, G s1,
                                                          G s2, G t)
{
    const long double v = ausSeiten(gr, t);
    gr[t] = v;
    // The two sides at the median's vertex and the angle between them.
    static constexpr G begleiter[3][3] = {{G::seiteB, G::seiteC, G::winkelA},
                                          {G::seiteC, G::seiteA, G::winkelB},
                                          {G::seiteA, G::seiteB, G::winkelC}};
    const auto [k1, k2, w] = begleiter[ecke(t, G::seitenHalbierendeB, G::seitenHalbierendeC)];
    naechsterSchritt();
    zeile(sym(t) + "=" + seitenhalbierendeSeitenText(s0, s1, s2) + "=" + zahl(v) +
          " (Beziehung von Stewart)");
    zeile("oder");
    zeile(sym(t) + "=" + seitenhalbierendeCosinusText(k1, k2, w) + "=" + zahl(v));
    return v;
}

long double TDreiecksMethoden::hoeheBerechnen(TDreiecksGroessenArray& gr, G hyp, G winkel, G t)
{
    // 2*A over the side the height stands on, from the sides; the line
    // names the sine definition the value also follows from.
    const long double v = ausSeiten(gr, t);
    gr[t] = v;
    naechsterSchritt();
    zeile("Anwendung der Sinusdefinition im rechtwinkligen Dreieck");
    zeile(sym(t) + "=" + sym(hyp) + "*sin(" + sym(winkel) + ")=" + zahl(v));
    return v;
}

long double TDreiecksMethoden::umkreisradiusBerechnen(TDreiecksGroessenArray& gr, G s, G w, G t)
{
    // a*b*c/(4*A) from the three sides: the sine of an angle near 180°
    // stored in degrees has lost digits to the rounding of the angle.
    const long double v = ausSeiten(gr, t);
    gr[t] = v;
    // The next side and the height on the third one.
    static constexpr G begleiter[3][2] = {
        {G::seiteB, G::hoeheC}, {G::seiteC, G::hoeheA}, {G::seiteA, G::hoeheB}};
    const auto [k, h] = begleiter[ecke(s, G::seiteB, G::seiteC)];
    naechsterSchritt();
    zeile(sym(t) + "=" + sym(s) + "/(2*sin(" + sym(w) + "))=" + zahl(v));
    zeile("oder");
    zeile(sym(t) + "=" + sym(s) + "*" + sym(k) + "/(2*" + sym(h) + ")=" + zahl(v));
    zeile("oder");
    zeile(sym(t) + "=" + umkreisradiusUmfangText() + "=" + zahl(v));
    return v;
}

long double TDreiecksMethoden::inkreisradiusBerechnen(TDreiecksGroessenArray& gr, G /*s0*/, G /*s1*/,
                                                      G /*s2*/, G t)
{
    // r = sqrt((S-a)*(S-b)*(S-c)/S) from the three sides.
    const long double v = ausSeiten(gr, t);
    gr[t] = v;
    naechsterSchritt();
    zeile(sym(t) + "=2*" + sym(G::flaecheDreieck) + "/(" + sym(G::seiteA) + "+" +
          sym(G::seiteB) + "+" + sym(G::seiteC) + ")=" + zahl(v));
    zeile("oder");
    zeile(sym(t) + "=" + sym(G::umfangDreieck) + "/2*tan(" + sym(G::winkelA) + "/2)*tan(" +
          sym(G::winkelB) + "/2)*tan(" + sym(G::winkelC) + "/2)=" + zahl(v));
    return v;
}

long double TDreiecksMethoden::umfangBerechnen(TDreiecksGroessenArray& gr, G s0, G s1, G s2, G t)
{
    const long double v = gr[s0] + gr[s1] + gr[s2];
    gr[t] = v;
    naechsterSchritt();
    zeile(sym(t) + "=" + sym(s0) + "+" + sym(s1) + "+" + sym(s2) + "=" + zahl(v));
    return v;
}

long double TDreiecksMethoden::flaecheBerechnen(TDreiecksGroessenArray& gr, G s, G h, G t)
{
    // Heron's formula on the three sides, whatever the lines below name.
    const long double v = ausSeiten(gr, t);
    gr[t] = v;
    // The angle the sine formula is written for.
    static constexpr G winkel[3] = {G::winkelB, G::winkelC, G::winkelA};
    const G w = winkel[ecke(s, G::seiteB, G::seiteC)];
    // Each of the other formulas shows the value it gives itself; Heron's
    // in Kahan's order, which is the same formula without its cancellation.
    static constexpr G seiten[3][2] = {
        {G::seiteB, G::seiteC}, {G::seiteA, G::seiteC}, {G::seiteA, G::seiteB}};
    const auto [k1, k2] = seiten[ecke(w, G::winkelB, G::winkelC)];
    const long double sinus = gr[k1] * gr[k2] * sinusVon(gr, w) / 2;
    const long double umfang = gr[G::seiteA] + gr[G::seiteB] + gr[G::seiteC];
    const long double inkreis = gr[G::radiusInkreis] * umfang / 2;
    const long double heron = dreieckIntern::heronFlaeche(gr[G::seiteA], gr[G::seiteB], gr[G::seiteC]);
    naechsterSchritt();
    zeile(sym(t) + "=" + sym(s) + "*" + sym(h) + "/2=" + zahl(v));
    zeile("oder");
    zeile(flaecheSinusText(w) + "=" + zahl(sinus));
    zeile("oder analoge Formeln");
    zeile("oder");
    zeile(sym(t) + "=" + sym(G::radiusInkreis) + "*" + sym(G::umfangDreieck) + "/2=" + zahl(inkreis));
    zeile("oder");
    zeile(sym(t) + "=" + flaecheHeronText() + "=" + zahl(heron));
    return v;
}

// --- index and copy helpers ---

TDreiecksGroesse TDreiecksMethoden::dritterWinkel(G w1, G w2)
{
    switch (w1) {
    case G::winkelA: return w2 == G::winkelB ? G::winkelC : G::winkelB;
    case G::winkelB: return w2 == G::winkelA ? G::winkelC : G::winkelA;
    default: return w2 == G::winkelA ? G::winkelB : G::winkelA;
    }
}

TDreiecksGroesse TDreiecksMethoden::dritteSeite(G s1, G s2)
{
    switch (s1) {
    case G::seiteA: return s2 == G::seiteB ? G::seiteC : G::seiteB;
    case G::seiteB: return s2 == G::seiteA ? G::seiteC : G::seiteA;
    default: return s2 == G::seiteA ? G::seiteB : G::seiteA;
    }
}

TDreiecksGroesse TDreiecksMethoden::gegenseite(G winkel)
{
    switch (winkel) {
    case G::winkelB: return G::seiteB;
    case G::winkelC: return G::seiteC;
    default: return G::seiteA;
    }
}

TDreiecksGroesse TDreiecksMethoden::gegenwinkel(G seite)
{
    switch (seite) {
    case G::seiteB: return G::winkelB;
    case G::seiteC: return G::winkelC;
    default: return G::winkelA;
    }
}

TDreiecksGroesse TDreiecksMethoden::hoeheAuf(G seite)
{
    switch (seite) {
    case G::seiteB: return G::hoeheB;
    case G::seiteC: return G::hoeheC;
    default: return G::hoeheA;
    }
}

TDreiecksGroesse TDreiecksMethoden::seiteUnter(G hoehe)
{
    switch (hoehe) {
    case G::hoeheB: return G::seiteB;
    case G::hoeheC: return G::seiteC;
    default: return G::seiteA;
    }
}

TDreiecksGroesse TDreiecksMethoden::winkelZwischen(G s1, G s2)
{
    return gegenwinkel(dritteSeite(s1, s2));
}

void TDreiecksMethoden::gegebeneNachZiel2Kopieren(G g1, G g2, G g3)
{
    for (G g : {g1, g2, g3})
        ziel2[g] = ziel[g];
}

// --- the second triangle of the leaf solvers ---

void TDreiecksMethoden::zweiteLoesungAnkuendigen(const std::string& eroeffnung, int n, G x,
                                                 long double w2)
{
    zeile("");
    const bool winkel = x == G::winkelA || x == G::winkelB || x == G::winkelC;
    zeile(eroeffnung + ganzeZahl(n) + ". Schritt: " + sym(x) + "=" + zahl(w2) + (winkel ? "°" : ""));
}

bool TDreiecksMethoden::zweiteLoesungEinordnen(bool ergebnis, bool zweites)
{
    zweiteLoesung = zweites;
    if (zweiteLoesung && !ergebnis) {
        ziel = ziel2;
        zweiteLoesung = false;
        return true;
    }
    return ergebnis;
}

bool TDreiecksMethoden::seitenWinkelOrdnungPruefen(TDreiecksGroessenArray& gr)
{
    struct Paar {
        G s1, s2, w1, w2;
    };
    static constexpr Paar paare[] = {
        {G::seiteA, G::seiteB, G::winkelA, G::winkelB},
        {G::seiteA, G::seiteC, G::winkelA, G::winkelC},
        {G::seiteB, G::seiteC, G::winkelB, G::winkelC},
    };
    auto verletzt = [&](G s1, G s2, G w1, G w2, const char* relation) {
        zeile("");
        zeile("Die errechneten Werte sind keine Lösungen, da aus " + sym(s1) + relation + sym(s2) +
              " nicht folgt " + sym(w1) + relation + sym(w2));
        return false;
    };
    // Only a clear contradiction counts: the angles come from arcsin and
    // arccos, whose rounding (near 90° many orders of magnitude above the
    // last digit) must not turn equal base angles into a wrong order.
    for (const Paar& p : paare) {
        // Two angles known exactly (typed, or one of them left by two typed
        // angles) are no computed angles: the sides opposite them come from
        // their sines, and 100° and 80° - 10^(-20)° stand opposite sides
        // that are equal in 80 bits.
        if (exakterWinkel(gr, p.w1) && exakterWinkel(gr, p.w2))
            continue;
        const int seiten = seitenVergleich(gr[p.s1], gr[p.s2]);
        const int winkel = seiten == 0 ? winkelVergleichBeiGleichenSeiten(gr[p.w1], gr[p.w2])
                                       : winkelVergleich(gr[p.w1], gr[p.w2]);
        if (seiten > 0 && winkel < 0)
            return verletzt(p.s1, p.s2, p.w1, p.w2, ">");
        if (seiten <= 0 && winkel > 0)
            return verletzt(p.s1, p.s2, p.w1, p.w2, "<=");
        if (seiten == 0 && winkel < 0)
            return verletzt(p.s2, p.s1, p.w2, p.w1, "<=");
    }
    return true;
}

// --- equation solvers ---

long double TDreiecksMethoden::pqGleichungSchreiben(const std::string& v, const std::string& pText,
                                                    long double p, long double q,
                                                    const std::string& qText)
{
    if (pText.empty()) {
        zeile("Man erhält die quadratische Gleichung " + v + "^2+p*" + v + "+q=0 mit p=" +
              zahl(p) + " und q=" + zahl(q));
    } else {
        zeile("Man erhält die quadratische Gleichung " + v + "^2+p*" + v + "+q=0");
        zeile("p=" + pText + "=" + zahl(p) + " und q=" + qText + "=" + zahl(q));
    }
    long double d = p * p / 4 - q;
    // A difference within the rounding of p^2/4 and q is a double root:
    // decided at the scale of the terms, with no absolute bound.
    if (dreieckIntern::nullBei(d, p * p / 4 + std::fabs(q)))
        d = 0;
    zeile("Die Diskriminante d (Term unter der Wurzel in der p-q-Formel) hat den Wert d=" +
          zahl(d));
    return d;
}

void TDreiecksMethoden::quadratischeGleichungLoesen(G x, const std::string& pText, long double p,
                                                    long double q, const std::string& qText,
                                                    long double& w1, long double& w2,
                                                    bool& loesbar, bool& zweiLoesungen)
{
    loesbar = false;
    zweiLoesungen = false;
    const std::string n = sym(x);
    const long double d = pqGleichungSchreiben(n, pText, p, q, qText);
    const int vorzeichen = vorzeichenVon(d);
    if (vorzeichen < 0) {
        zeile("Die quadratische Gleichung hat keine Lösung, da die Diskriminante negativ ist");
        return;
    }
    if (vorzeichen == 0) {
        w1 = -p / 2;
        zeile("Die quadratische Gleichung hat nur die Lösung " + n + "=" + zahl(w1));
        if (groesserNull(w1, std::fabs(p) / 2)) {
            ziel[x] = w1;
            loesbar = true;
        } else {
            zeile("Da die Lösung nicht positiv ist, kommt sie nicht in Betracht");
        }
        return;
    }
    w1 = -p / 2 + std::sqrt(d);
    w2 = -p / 2 - std::sqrt(d);
    const long double groesse = std::fabs(p) / 2 + std::sqrt(d);
    zeile("Die quadratische Gleichung hat die Lösungen " + n + "=" + zahl(w1) + " und " + n + "=" +
          zahl(w2));
    if (!groesserNull(w1, groesse)) {
        zeile("Da die Lösungen nicht positiv sind, kommen sie nicht in Betracht");
    } else if (!groesserNull(w2, groesse)) {
        zeile("Es kommt nur die positive Lösung in Betracht, also " + n + "=" + zahl(w1));
        ziel[x] = w1;
        loesbar = true;
    } else {
        zeile("Es kommen beide Lösungen in Betracht, da sie positiv sind");
        zeile("Betrachtet wird zunächst " + n + "=" + zahl(w1));
        ziel[x] = w1;
        loesbar = true;
        zweiLoesungen = true;
    }
}

void TDreiecksMethoden::biquadratischeGleichungLoesen(G x, const std::string& pText,
                                                      long double p, long double q,
                                                      const std::string& qText, long double& w1,
                                                      long double& w2, bool& loesbar,
                                                      bool& zweiLoesungen)
{
    loesbar = false;
    zweiLoesungen = false;
    const std::string n = sym(x);
    zeile("Substitution z=" + n + "^2");
    const long double d = pqGleichungSchreiben("z", pText, p, q, qText);
    const int vorzeichen = vorzeichenVon(d);
    if (vorzeichen < 0) {
        zeile("Die quadratische Gleichung hat keine Lösung, da die Diskriminante negativ ist");
        zeile("Also hat auch die biquadratische Gleichung keine Lösung");
        return;
    }
    if (vorzeichen == 0) {
        const long double z = -p / 2;
        zeile("Die quadratische Gleichung hat nur die Lösung z=" + zahl(z));
        if (groesserNull(z, std::fabs(p) / 2)) {
            w1 = std::sqrt(z);
            ziel[x] = w1;
            loesbar = true;
            zeile("Folglich hat die biquadratische Gleichung die Lösung " + n + "=sqrt(" +
                  zahl(z) + ")=" + zahl(w1));
        } else {
            zeile("Da die Lösung nicht positiv ist, kommt sie nicht in Betracht");
        }
        return;
    }
    const long double z1 = -p / 2 + std::sqrt(d);
    const long double z2 = -p / 2 - std::sqrt(d);
    const long double groesse = std::fabs(p) / 2 + std::sqrt(d);
    zeile("Die quadratische Gleichung hat die Lösungen z=" + zahl(z1) + " und z=" + zahl(z2));
    if (!groesserNull(z1, groesse)) {
        zeile("Da die Lösungen nicht positiv sind, kommen sie nicht in Betracht");
    } else if (!groesserNull(z2, groesse)) {
        zeile("Es kommt nur die positive Lösung in Betracht");
        zeile("Folglich hat die biquadratische Gleichung die Lösung " + n + "=sqrt(" + zahl(z1) +
              ")=" + zahl(std::sqrt(z1)));
        w1 = std::sqrt(z1);
        ziel[x] = w1;
        loesbar = true;
    } else {
        zeile("Es kommen beide Lösungen in Betracht, da sie positiv sind");
        zeile("Betrachtet wird zunächst die Lösung der biquadratischen Gleichung " + n +
              "=sqrt(" + zahl(z1) + ")=" + zahl(std::sqrt(z1)));
        w1 = std::sqrt(z1);
        ziel[x] = w1;
        w2 = std::sqrt(z2);
        loesbar = true;
        zweiLoesungen = true;
    }
}

// --- messages ---

void TDreiecksMethoden::loesbarWennGleichMelden(G g1, G g2)
{
    melden("Für diese Kombination liegt ein Lösungsverfahren vor, wenn " + sym(g1) + "=" +
           sym(g2));
}

void TDreiecksMethoden::loesbarWennGleichseitigMelden(G g1, G g2, G g3)
{
    melden("Für diese Kombination liegt ein Lösungsverfahren vor, wenn das Dreieck gleichseitig "
           "ist, also " +
           sym(g1) + "=" + sym(g2) + "=" + sym(g3));
}

void TDreiecksMethoden::keinVerfahrenMelden()
{
    if (gleichseitigHinweis)
        loesbarWennGleichseitigMelden(eins, zwei, drei);
    else
        melden("Für diese Kombination liegt (noch) kein Lösungsverfahren vor");
}

// --- final check ---

bool TDreiecksMethoden::exaktEinDreieck(const TDreiecksGroessenArray& gr) const
{
    std::vector<mpq_class> seiten, winkel;
    std::vector<G> seitenNamen, winkelNamen;
    for (G q : {eins, zwei, drei}) {
        const std::optional<mpq_class> w = getippt(gr, q);
        if (!w || *w <= 0)
            return false;
        if (static_cast<int>(q) < 3) {
            seiten.push_back(*w);
            seitenNamen.push_back(q);
        } else if (static_cast<int>(q) < 6) {
            winkel.push_back(*w);
            winkelNamen.push_back(q);
        } else {
            return false;
        }
    }
    if (seiten.size() == 3)
        return seiten[0] < seiten[1] + seiten[2] && seiten[1] < seiten[0] + seiten[2] &&
               seiten[2] < seiten[0] + seiten[1];
    if (seiten.size() == 1)
        return winkel[0] + winkel[1] < 180;
    if (!(winkel[0] < 180))
        return false;
    // Two sides and an angle below 180°: a triangle when the angle lies
    // between them; one opposite a side makes one triangle when that side
    // is the longer (the other angle stays below the first's supplement),
    // or, for two equal sides, when the angle is acute. Opposite the
    // shorter side the sine rule decides.
    for (std::size_t i = 0; i < 2; ++i)
        if (winkelNamen[0] == gegenwinkel(seitenNamen[i])) {
            if (seiten[i] == seiten[1 - i])
                return winkel[0] < 90;
            return seiten[i] > seiten[1 - i];
        }
    return true;
}

bool TDreiecksMethoden::probe(TDreiecksGroessenArray& gr)
{
    bool ok = true;
    std::string grund;
    if (!seitenWinkelOrdnungPruefen(gr)) {
        ok = false;
        grund = "Die Seiten- und Winkelwerte ergeben kein Dreieck, da die größere Seite nicht "
                "dem größeren Winkel gegenüberliegt";
    }
    const std::string keinDreieck =
        "Die errechneten/gegebenen Seiten erfüllen nicht die Dreiecksungleichung, d.h. sie "
        "bilden kein Dreieck";
    // Typed givens that make a triangle by their exact values make one,
    // whatever the 80-bit values of the sides say: 1; 1; 2-2E-20 is one,
    // though 2-2E-20 is 2 in 80 bits, and so is c = 1 with alpha = 90 and
    // beta = 89,9999999999999999999, whose sides a and b differ by less
    // than the rounding of either. Three typed sides give every angle from
    // their exact values as well, so the law of sines below, which checks
    // the digits of computed angles, has nothing to check then.
    const auto exakteSeiten = getippteSeiten(gr);
    const bool getippt = exakteSeiten.has_value();
    const bool dreieck =
        exakteSeiten ? (*exakteSeiten)[0] < (*exakteSeiten)[1] + (*exakteSeiten)[2] &&
                           (*exakteSeiten)[1] < (*exakteSeiten)[0] + (*exakteSeiten)[2] &&
                           (*exakteSeiten)[2] < (*exakteSeiten)[0] + (*exakteSeiten)[1]
                     : istDreieck(gr[G::seiteA], gr[G::seiteB], gr[G::seiteC]);
    // An obtuse angle known exactly below 180° (typed, or left by two typed
    // angles) makes a triangle whose sides may add up in 80 bits (180° -
    // 10^(-20)° between 1 and 2 leaves 3), and so do three angles known
    // exactly (90°, 90° - 10^(-20)° and 10^(-20)° opposite 1 leave two sides
    // that are equal in 80 bits): the law of sines below, on the angles'
    // exact sines, judges such a triangle instead.
    bool stumpferWinkelExakt = false;
    int exakteWinkel = 0;
    for (G w : {G::winkelA, G::winkelB, G::winkelC})
        if (const auto e = exakterWinkel(gr, w)) {
            ++exakteWinkel;
            if (*e > 90)
                stumpferWinkelExakt = true;
        }
    const bool winkelExakt = stumpferWinkelExakt || exakteWinkel == 3;
    if (!exaktEinDreieck(gr) && !dreieck && !(winkelExakt && !getippt)) {
        ok = false;
        grund = keinDreieck;
    }
    // Degenerate (an angle of 0° or 180°, a side as long as the two others
    // together) or too thin to be computed: no triangle either.
    if (ok && !getippt &&
        !sinussatzErfuellt(gr, {sinusVon(gr, G::winkelA), sinusVon(gr, G::winkelB),
                                sinusVon(gr, G::winkelC)})) {
        ok = false;
        grund = keinDreieck;
    }
    if (!ok) {
        zeile(grund);
        return false;
    }

    // Each computation is compared with the value given for it, if any,
    // relative to its size (the checked values are lengths and the area):
    // a wrong branch of a transformation misses by far more than rounding.
    // The bound tells a true solution of the solver's squared or inverted
    // equations from a spurious root, not a verdict on the givens: the true
    // one meets the given value to the solver's rounding, far below
    // 10^(-5) of it, and a spurious root that came as close would be a
    // triangle whose values agree with a true one to about five digits.
    auto erfuellt = [&](G q) {
        return start[q] == 0 || std::fabs(gr[q] - start[q]) <= 1e-5L * start[q];
    };
    struct Schritt {
        G q;
        void (*rechne)(TDreiecksMethoden&, TDreiecksGroessenArray&);
    };
    using M = TDreiecksMethoden;
    using A = TDreiecksGroessenArray;
    static constexpr G ha = G::hoeheA, hb = G::hoeheB, hc = G::hoeheC;
    static constexpr G wa = G::winkelHalbierendeA, wb = G::winkelhalbierendeB,
                       wc = G::winkelhalbierendeC;
    static constexpr G sa = G::seitenhalbierendeA, sb = G::seitenHalbierendeB,
                       sc = G::seitenHalbierendeC;
    static const Schritt schritte[] = {
        {ha, [](M& m, A& g) { m.hoeheBerechnen(g, G::seiteB, G::winkelC, ha); }},
        {hb, [](M& m, A& g) { m.hoeheBerechnen(g, G::seiteC, G::winkelA, hb); }},
        {hc, [](M& m, A& g) { m.hoeheBerechnen(g, G::seiteA, G::winkelB, hc); }},
        {wa, [](M& m, A& g) { m.winkelhalbierendeBerechnen(g, G::seiteA, G::seiteB, G::seiteC, wa); }},
        {wb, [](M& m, A& g) { m.winkelhalbierendeBerechnen(g, G::seiteB, G::seiteA, G::seiteC, wb); }},
        {wc, [](M& m, A& g) { m.winkelhalbierendeBerechnen(g, G::seiteC, G::seiteA, G::seiteB, wc); }},
        {sa, [](M& m, A& g) { m.seitenhalbierendeBerechnen(g, G::seiteA, G::seiteB, G::seiteC, sa); }},
        {sb, [](M& m, A& g) { m.seitenhalbierendeBerechnen(g, G::seiteB, G::seiteC, G::seiteA, sb); }},
        {sc, [](M& m, A& g) { m.seitenhalbierendeBerechnen(g, G::seiteC, G::seiteA, G::seiteB, sc); }},
        {G::radiusUmkreis,
         [](M& m, A& g) { m.umkreisradiusBerechnen(g, G::seiteA, G::winkelA, G::radiusUmkreis); }},
        {G::radiusInkreis,
         [](M& m, A& g) {
             m.inkreisradiusBerechnen(g, G::seiteA, G::seiteB, G::seiteC, G::radiusInkreis);
         }},
        {G::flaecheDreieck,
         [](M& m, A& g) { m.flaecheBerechnen(g, G::seiteA, G::hoeheA, G::flaecheDreieck); }},
        {G::umfangDreieck,
         [](M& m, A& g) {
             m.umfangBerechnen(g, G::seiteA, G::seiteB, G::seiteC, G::umfangDreieck);
         }},
    };
    for (const Schritt& s : schritte) {
        s.rechne(*this, gr);
        if (!endlichPositiv(gr[s.q])) {
            zeile(keinDreieck);
            return false;
        }
        if (!erfuellt(s.q)) {
            zeile("");
            zeile("Die Probe zeigt, dass die gegebene Bedingung (" + sym(s.q) +
                  ") nicht erfüllt ist");
            zeile("Eine Probe ist z.B. dann erforderlich, wenn eine Umformung keine "
                  "Äquivalenzumformung ist");
            return false;
        }
    }
    return true;
}
