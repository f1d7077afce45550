// Numeric integration: rectangle sums, chord trapezoids and Simpson's rule
// for integrals (signed) and areas (absolute values), the graph kinds of the
// chosen rule, and the bound at which the area from a given start reaches a
// given value.

#include "calculus/analysisUnit.h"

#include "core/funktionsWert.h"
#include "calculus/genauerWert.h"
#include "calculus/regelSumme.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/termclss.h"
#include "core/toleranz.h"
#include "plotter/plotterGraphen.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using A = TAlgorithmenArt;

// The value of t at x; on failure fehler receives the tree's error text.
bool wertBei(TTermTree& t, long double x, long double& y, std::string& fehler)
{
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    if (!ok)
        fehler = t.noError() ? std::string("Der Funktionswert ist nicht endlich") : t.getErrorText();
    t.resetError();
    return ok;
}

std::string anDerStelle(const std::string& fehler, long double x)
{
    return fehler + " - an der Stelle " + floatToDezimalStr(x);
}

// The points where undefined values are confirmed as gaps when the others
// cost too much.
constexpr std::size_t lueckenProben = 16;

// The values of t at all sample points at once (as fast as the tree can
// evaluate a whole curve); the answer is the index of the first point
// where t is undefined (xs.size() for none), whose place and error text
// then stand in fehlertext. A value below the smallest normal number is
// taken as 0 (it is no gap); zuKlein receives the index of the first such
// point (xs.size() for none), for zuKleinPruefen. Where a value of a
// term cancels (far out, 1/(x^2+2*10^12*x+10^24+20000) beside -10^12,
// sin(x)-x near 0), it is the exact value at the point rounded once
// (genauerWert.h); where that would cost more than a click may, no point
// counts as defined and fehlertext says why. reste receives what the
// exact value of each value made exact lies beyond it (0 for the others),
// for the rule's sum.
//
// exakt holds the nodes exactly (the rule's a + (b - a)*k/m of the typed
// bounds), xs their rounded values: a node where the term is proved
// undefined (tan(pi*x/10^12) at 5*10^11, 1/(x-1/3) at 1/3) is a gap
// whatever the evaluator's value at the rounded node, the first of them
// named like any undefined value.
std::size_t werteAn(TTermTree& t, const std::vector<long double>& xs, const std::vector<mpq_class>& exakt,
                    std::vector<long double>& ys, std::vector<long double>& reste, std::string& fehlertext,
                    std::size_t& zuKlein)
{
    ys.assign(xs.size(), 0);
    reste.assign(xs.size(), 0);
    zuKlein = xs.size();
    std::vector<int> fehler(xs.size(), 0);
    t.treeValues(xs, ys, fehler);
    t.resetError();
    const std::unique_ptr<TGenauerWert> genau = TGenauerWert::lesen(t);
    if (genau != nullptr) {
        const std::vector<long double> ys0 = ys;
        const std::vector<int> fehler0 = fehler;
        // (an identity needs no ball for each point)
        const bool alle = genau->ueberallNull(t, xs, ys, fehler) || genau->pruefen(xs, ys, fehler, {}, true, reste);
        // The proof is tried where the evaluator failed or its value had
        // to be checked (a gap hides only where a part cancels).
        for (std::size_t i = 0; i < xs.size() && exakt.size() == xs.size(); ++i) {
            const bool geprueft = fehler0[i] != 0 || !std::isfinite(ys0[i]) || fehler[i] != 0 || ys[i] != ys0[i] ||
                                  reste[i] != 0;
            if (!geprueft || !genau->polBewiesen(exakt[i]))
                continue;
            long double y = 0;
            std::string text;
            if (wertBei(t, xs[i], y, text))
                text = "Der Funktionswert ist nicht definiert";
            fehlertext = anDerStelle(text, xs[i]);
            return i;
        }
        if (!alle) {
            // A point where the term is undefined says more than the values
            // that would cost too much (ln(x^2)-2*ln(x) on [-1; 1]), where
            // balls confirm it (not an argument the evaluator rounded past
            // the edge of its domain); no sum is taken either way.
            std::size_t versucht = 0;
            for (std::size_t i = 0; i < xs.size() && versucht < lueckenProben; ++i) {
                if (fehler[i] == 0 || fehler[i] == ungenauerWert || unterlaufFehler(fehler[i]))
                    continue;
                ++versucht;
                if (!genau->luecke(xs[i]))
                    continue;
                long double y = 0;
                std::string text;
                if (wertBei(t, xs[i], y, text))
                    text = TTermTree::errorText(fehler[i]);
                fehlertext = anDerStelle(text, xs[i]);
                return 0;
            }
            fehlertext = ungenaueWerteMeldung;
            return 0;
        }
    }
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (unterlaufFehler(fehler[i])) {
            ys[i] = 0;
            reste[i] = 0;
            if (zuKlein == xs.size())
                zuKlein = i;
            continue;
        }
        if (fehler[i] != 0 || !std::isfinite(ys[i])) {
            long double y = 0;
            std::string text;
            // (a denominator the evaluator left within its rounding, which
            // is exactly 0, or an argument exactly on the edge of a domain)
            if (wertBei(t, xs[i], y, text))
                text = fehler[i] != 0 ? TTermTree::errorText(fehler[i])
                                      : std::string("Der Funktionswert ist nicht endlich");
            fehlertext = anDerStelle(text, xs[i]);
            return i;
        }
    }
    return xs.size();
}

// Whether a rule's value may be given although the values at some sample
// points were taken as 0 (zuKlein < xs.size()): each of them is below
// LDBL_MIN in magnitude, so together, with the rule's largest weight, they
// change the value by less than |b - a|*LDBL_MIN*gewicht. The value is
// given only when that is below its last digit (a relative test against
// LDBL_EPSILON, the bound only says what the ignored values can reach);
// otherwise fehlertext says that a value is too small to compute with.
void zuKleinPruefen(TTermTree& t, const std::vector<long double>& xs, std::size_t zuKlein, long double wert,
                    long double a, long double b, long double gewicht, std::string& fehlertext)
{
    if (zuKlein >= xs.size() || !fehlertext.empty())
        return;
    const long double schranke = std::fabs(b - a) * LDBL_MIN * gewicht / LDBL_EPSILON;
    if (std::fabs(wert) > schranke)
        return;
    t.treeValue(xs[zuKlein]);
    fehlertext = anDerStelle(t.getErrorText(), xs[zuKlein]);
    t.resetError();
}

const char* const nichtDefiniert = "Die Funktion ist nicht im gesamten Intervall definiert: ";

// Events are processed after this many strips of a bound search.
constexpr int streifenJeEreignis = 1 << 16;

} // namespace

namespace {

// The node a + (b - a)*k/m: the offset from a is rounded once from the
// width, not built up from a rounded strip width, so that the nodes of
// 10000 strips lie where the rule puts them.
long double stelle(long double a, long double breite, long double k, long double m)
{
    return a + breite * k / m;
}

// The exact node a + (b - a)*k/m of the exact bounds.
mpq_class knotenExakt(const mpq_class& a, const mpq_class& b, long k, long m)
{
    mpq_class anteil(k, m);
    anteil.canonicalize();
    return a + (b - a) * anteil;
}

// The exact sample points of stuetzStellen.
std::vector<mpq_class> exakteStuetzStellen(const mpq_class& a, const mpq_class& b, int n)
{
    std::vector<mpq_class> xs(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        xs[static_cast<std::size_t>(i)] = knotenExakt(a, b, i, n);
    return xs;
}

// The sample points a + (b - a)*i/n for i = 0 to n, the last one b itself.
std::vector<long double> stuetzStellen(long double a, long double b, int n)
{
    std::vector<long double> xs(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i)
        xs[static_cast<std::size_t>(i)] = stelle(a, b - a, i, n);
    xs[static_cast<std::size_t>(n)] = b;
    return xs;
}

// The rule's value from its compensated sum: times (b - a)/nenner, the
// strip width and the rule's own divisor taken once at the end, exactly,
// and rounded once: where the values at the nodes are exact values rounded
// once with their remainders in the sum, this is the rule's exact sum over
// its nodes rounded once. A signed sum that cancels to no more than its
// summands' rounding is 0.
long double regelWert(const TRegelSumme& summe, bool flaechenBerechnung, long double breite, long double nenner)
{
    const long double s = flaechenBerechnung ? summe.wert() : summe.wertOhneRundungsRest();
    if (s == 0 || !std::isfinite(s) || !std::isfinite(summe.restTeil()) || !std::isfinite(breite) || breite == 0)
        return s * (breite / nenner);
    mpq_class q = binaerwert(summe.hauptTeil()) + binaerwert(summe.restTeil());
    q *= binaerwert(breite);
    q /= binaerwert(nenner);
    return gerundet(q);
}

// y + rest as summands of the sum (for an area, the amount: the rest
// changes no sign, the value is its exact value rounded)
void wertAddieren(TRegelSumme& summe, long double y, long double rest, long double gewicht, bool betrag)
{
    const long double v = gewicht * y;
    const long double r = gewicht * rest;
    const bool umkehren = betrag && v < 0;
    summe.addieren(umkehren ? -v : v);
    if (r != 0)
        summe.restAddieren(umkehren ? -r : r);
}

} // namespace

long double TAnalysisMethoden::integrationDurchRechtecke(TTermTree& t, TRechteckArt rechteckArt, long double a,
                                                         long double b, int n, bool flaechenBerechnung,
                                                         std::string& fehlertext)
{
    fehlertext.clear();
    if (n < 1)
        n = 1;
    const long double breite = b - a;
    const mpq_class ea = getippteGrenze(a);
    const mpq_class eb = getippteGrenze(b);
    std::vector<long double> xs(static_cast<std::size_t>(n));
    std::vector<mpq_class> exakt(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        long double x = stelle(a, breite, i, n);
        mpq_class e = knotenExakt(ea, eb, i, n);
        if (rechteckArt == TRechteckArt::reRechts) {
            x = i + 1 == n ? b : stelle(a, breite, i + 1, n);
            e = knotenExakt(ea, eb, i + 1, n);
        } else if (rechteckArt == TRechteckArt::reMitte) {
            x = stelle(a, breite, 2 * i + 1, 2.0L * n);
            e = knotenExakt(ea, eb, 2L * i + 1, 2L * n);
        }
        xs[static_cast<std::size_t>(i)] = x;
        exakt[static_cast<std::size_t>(i)] = std::move(e);
    }
    std::vector<long double> ys;
    std::vector<long double> reste;
    std::size_t zuKlein = 0;
    const std::size_t definiert = werteAn(t, xs, exakt, ys, reste, fehlertext, zuKlein);
    TRegelSumme summe;
    for (std::size_t i = 0; i < definiert; ++i)
        wertAddieren(summe, ys[i], reste[i], 1, flaechenBerechnung);
    const long double wert = regelWert(summe, flaechenBerechnung, breite, n);
    zuKleinPruefen(t, xs, zuKlein, wert, a, b, 1, fehlertext);
    return wert;
}

namespace {

bool verschiedeneVorzeichen(long double y0, long double y1)
{
    return (y0 < 0 && y1 > 0) || (y0 > 0 && y1 < 0);
}

// The two triangles of a strip whose chord crosses the axis, twice their
// area over the strip's width: (Y0^2 + Y1^2)/(|Y0| + |Y1|) of the values
// Y = y + rest (the exact values where they were made exact), taken
// exactly and added as its rounding and what lies beyond it, as the
// summands of the other strips are (the rest changes no sign).
void dreieckeAddieren(TRegelSumme& summe, long double y0, long double rest0, long double y1, long double rest1)
{
    const mpq_class p = abs(binaerwert(y0) + binaerwert(rest0));
    const mpq_class q = abs(binaerwert(y1) + binaerwert(rest1));
    const mpq_class d = (p * p + q * q) / (p + q);
    const long double haupt = gerundet(d);
    summe.addieren(haupt);
    if (std::isfinite(haupt))
        summe.restAddieren(gerundet(d - binaerwert(haupt)));
}

} // namespace

// An end where the function is undefined is reported like any other
// undefined value: moving it inwards would give a finite "approximation"
// of an integral that may not exist.
long double TAnalysisMethoden::integrationDurchSehnenTrapeze(TTermTree& t, long double a, long double b, int n,
                                                             bool flaechenBerechnung, std::string& fehlerText)
{
    fehlerText.clear();
    if (n < 1)
        n = 1;
    const std::vector<long double> xs = stuetzStellen(a, b, n);
    const std::vector<mpq_class> exakt = exakteStuetzStellen(getippteGrenze(a), getippteGrenze(b), n);
    std::vector<long double> ys;
    std::vector<long double> reste;
    std::size_t zuKlein = 0;
    const std::size_t definiert = werteAn(t, xs, exakt, ys, reste, fehlerText, zuKlein);
    // Twice each strip's area over its width: y0 + y1, or for an area
    // |y0| + |y1|; where the chord crosses the axis, the two triangles
    // (y0^2 + y1^2)/(|y0| + |y1|), which is the same as splitting the
    // strip at the chord's zero c, without the cancellation in c.
    TRegelSumme summe;
    for (std::size_t i = 1; i < definiert; ++i) {
        const long double y0 = ys[i - 1];
        const long double y1 = ys[i];
        if (!flaechenBerechnung) {
            wertAddieren(summe, y0, reste[i - 1], 1, false);
            wertAddieren(summe, y1, reste[i], 1, false);
        } else if (verschiedeneVorzeichen(y0, y1)) {
            dreieckeAddieren(summe, y0, reste[i - 1], y1, reste[i]);
        } else {
            wertAddieren(summe, y0, reste[i - 1], 1, true);
            wertAddieren(summe, y1, reste[i], 1, true);
        }
    }
    const long double wert = regelWert(summe, flaechenBerechnung, b - a, 2.0L * n);
    zuKleinPruefen(t, xs, zuKlein, wert, a, b, 2, fehlerText);
    return wert;
}

long double TAnalysisMethoden::integrationSimpson(TTermTree& t, long double a, long double b, int n,
                                                  bool flaechenBerechnung, std::string& fehlerText)
{
    if (n < 2)
        n = 2;
    if (n % 2 != 0)
        ++n;
    fehlerText.clear();
    const std::vector<long double> xs = stuetzStellen(a, b, n);
    const std::vector<mpq_class> exakt = exakteStuetzStellen(getippteGrenze(a), getippteGrenze(b), n);
    std::vector<long double> ys;
    std::vector<long double> reste;
    std::size_t zuKlein = 0;
    const std::size_t definiert = werteAn(t, xs, exakt, ys, reste, fehlerText, zuKlein);
    // The weights 1, 4, 2, 4, ..., 2, 4, 1; the factor h/3 at the end.
    TRegelSumme summe;
    for (std::size_t i = 0; i < definiert; ++i) {
        long double gewicht = 1;
        if (i > 0 && i < static_cast<std::size_t>(n))
            gewicht = i % 2 != 0 ? 4 : 2;
        wertAddieren(summe, ys[i], reste[i], gewicht, flaechenBerechnung);
    }
    const long double wert = regelWert(summe, flaechenBerechnung, b - a, 3.0L * n);
    zuKleinPruefen(t, xs, zuKlein, wert, a, b, 4, fehlerText);
    return wert;
}

long double TAnalysisMethoden::integralNumerisch(TTermTree& t, long double a, long double b, int n,
                                                 TAlgorithmenArt algoArt, bool flaechenBerechnung,
                                                 std::string& fehlertext)
{
    switch (algoArt) {
    case A::integralTrapeze:
    case A::flaechenTrapeze:
    case A::zwischenTrapeze: return integrationDurchSehnenTrapeze(t, a, b, n, flaechenBerechnung, fehlertext);
    case A::integralSimpson:
    case A::flaechenSimpson:
    case A::zwischenSimpson: return integrationSimpson(t, a, b, n, flaechenBerechnung, fehlertext);
    case A::integralLinksRechtecke:
    case A::flaechenLinksRechtecke:
    case A::zwischenLinksRechtecke:
        return integrationDurchRechtecke(t, TRechteckArt::reLinks, a, b, n, flaechenBerechnung, fehlertext);
    case A::integralRechtsRechtecke:
    case A::flaechenRechtsRechtecke:
    case A::zwischenRechtsrechtecke:
        return integrationDurchRechtecke(t, TRechteckArt::reRechts, a, b, n, flaechenBerechnung, fehlertext);
    case A::integralMittenRechtecke:
    case A::flaechenMittenRechtecke:
    case A::zwischenMittenRechtecke:
        return integrationDurchRechtecke(t, TRechteckArt::reMitte, a, b, n, flaechenBerechnung, fehlertext);
    default: return 0;
    }
}

namespace {

// The kinds of the five rules in the order the radio buttons are tested;
// the middle rectangles when none of the first four is checked.
struct TRegelArten {
    const char* knopf;
    A bestimmt;
    A flaeche;
    A zwischen;
};

const TRegelArten regelArten[] = {
    {"RadioButtonSehnenTrapeze", A::integralTrapeze, A::flaechenTrapeze, A::zwischenTrapeze},
    {"RadioButtonSimpson", A::integralSimpson, A::flaechenSimpson, A::zwischenSimpson},
    {"RadioButtonLinkeRechtecke", A::integralLinksRechtecke, A::flaechenLinksRechtecke, A::zwischenLinksRechtecke},
    {"RadioButtonRechteRechtecke", A::integralRechtsRechtecke, A::flaechenRechtsRechtecke, A::zwischenRechtsrechtecke},
    {nullptr, A::integralMittenRechtecke, A::flaechenMittenRechtecke, A::zwischenMittenRechtecke},
};

const TRegelArten& gewaehlteRegel(const TAnalysisAnzeige* anzeige)
{
    for (const TRegelArten& r : regelArten)
        if (r.knopf == nullptr || (anzeige != nullptr && anzeige->angekreuzt(r.knopf)))
            return r;
    return regelArten[4];
}

} // namespace

TAlgorithmenArt TAnalysisMethoden::algorithmenArtNumBestimmtes() const
{
    return gewaehlteRegel(anzeige).bestimmt;
}

TAlgorithmenArt TAnalysisMethoden::algorithmenArtNumFlaechen() const
{
    return gewaehlteRegel(anzeige).flaeche;
}

TAlgorithmenArt TAnalysisMethoden::algorithmenArtNumZwischen() const
{
    return gewaehlteRegel(anzeige).zwischen;
}

void TAnalysisMethoden::alleNumerischenAusGraphListeEntfernen(TPlotterGraphen& p)
{
    for (int k = static_cast<int>(A::integralTrapeze); k <= static_cast<int>(A::linkeGrenzeTrapeze); ++k)
        p.ausGraphListeEntfernt(static_cast<A>(k));
}

// The four bound searches: strips of width breite from s (rightwards when
// vorwaerts) until their area reaches inhalt; the bound is interpolated
// inside the last strip. The search lets the window process events, with
// the menus locked, and ends when the window closes.
long double TAnalysisMethoden::grenzeSuchen(TTermTree& t, long double s, long double inhalt, long double breite,
                                            bool vorwaerts, bool simpson, std::string& fehlerText)
{
    fehlerText.clear();
    std::string fehler;
    // A value below the smallest normal number counts as 0: a strip of
    // width breite adds less than breite*LDBL_MIN by it, and all strips of
    // the search together stay far below any area that can be typed. Only
    // where a strip with such a value adds nothing, so that the search
    // would stop as if the area were never reached (the function may grow
    // again beyond), the too small value is named instead. kleinBei
    // receives x when the value there is too small.
    const long double keine = std::numeric_limits<long double>::quiet_NaN();
    auto wertOderNull = [&](long double x, long double& y, long double& kleinBei) {
        y = t.treeValue(x);
        if (unterlaufFehler(t.termTreeError.number)) {
            t.resetError();
            y = 0;
            kleinBei = x;
            return true;
        }
        return wertBei(t, x, y, fehler);
    };
    // A node where the term is proved undefined is a gap whatever the
    // evaluator's value at the rounded node (1/(10*x-1) at 0,1 in strips of
    // 0,01, tan(pi*x) at 0,5): every node of every strip is asked, the
    // proof on the exact node of the typed start and width, where the
    // value may hide a gap (its running error bound; the node's own
    // rounding, from the start, the width and the strips before it, is
    // bounded by ex).
    std::unique_ptr<TGenauerWert> werte = TGenauerWert::lesen(t);
    if (werte != nullptr && !werte->kannLueckeHaben())
        werte.reset();
    mpq_class startExakt;
    mpq_class wegExakt;
    if (werte != nullptr) {
        mpq_class breiteExakt = binaerwert(breite);
        if (anzeige != nullptr)
            if (const std::optional<mpq_class> q = exakterBruch(anzeige->text("LabeledEditBreiteSehnentrapeze"));
                q && gerundet(*q) == breite)
                breiteExakt = *q;
        startExakt = getippteGrenze(s);
        wegExakt = (vorwaerts ? 1 : -1) * breiteExakt;
    }
    // whether the node x, exactly start + weg*j/2, with the value y is a gap
    auto lueckeBei = [&](long double x, long double y, long halbe) {
        if (werte == nullptr)
            return false;
        const long double ex = 2 * LDBL_EPSILON * (std::fabs(x) + std::fabs(s) + (halbe / 2.0L + 2) * breite);
        return werte->wertUnsicher(x, ex, y) && werte->polBewiesen(startExakt + wegExakt * mpq_class(halbe, 2));
    };
    auto lueckeMelden = [&](long double x) {
        fehlerText = ohneWertMeldung(nichtDefiniert, anDerStelle("Der Funktionswert ist nicht definiert", x));
    };
    long double y0 = 0;
    // the place of y0 when it is too small (NaN: it is not)
    long double y0Klein = keine;
    if (!wertOderNull(s, y0, y0Klein) || lueckeBei(s, y0, 0)) {
        if (fehler.empty()) {
            lueckeMelden(s);
            anzNumerischeIntervalle = 0;
            return s;
        }
        fehlerText = simpson && vorwaerts ? fehler : ohneWertMeldung(nichtDefiniert, fehler);
        if (!simpson)
            return vorwaerts ? 0 : s;
        anzNumerischeIntervalle = 0;
        return s;
    }
    const long double richtung = vorwaerts ? 1 : -1;
    const long double schritt = richtung * breite;
    const int grenze = simpson ? maxGrenzStreifen + 1 : maxGrenzStreifen;
    // The backward trapezoid search compares exactly, the others within the
    // rounding of the sum relative to the area (no absolute floor: a typed
    // area of 10^(-20) is reached at 10^(-20), not at once).
    const bool genau = !simpson && !vorwaerts;
    auto unterInhalt = [&](long double a) {
        return genau ? a < inhalt : a < inhalt && !toleranz::gleicheZahlen(a, inhalt);
    };
    long double flaeche = 0;
    long double vorher = 0;
    int k = 0;
    long double x0 = s;
    sucheLaeuft = true;
    sucheAbbrechen = false;
    if (anzeige != nullptr)
        anzeige->bedienungSperren(true);
    while (unterInhalt(flaeche) && fehlerText.empty() && k < grenze) {
        if (k % streifenJeEreignis == streifenJeEreignis - 1 && anzeige != nullptr) {
            anzeige->ereignisseVerarbeiten();
            if (sucheAbbrechen)
                break;
        }
        const long double x1 = s + (k + 1) * schritt;
        long double y1 = 0;
        long double streifen = 0;
        long double y1Klein = keine;
        // the place of a value of the strip that is too small
        long double zuKlein = y0Klein;
        if (!wertOderNull(x1, y1, y1Klein)) {
            fehlerText = simpson && !vorwaerts ? fehler : ohneWertMeldung(nichtDefiniert, fehler);
            break;
        }
        if (lueckeBei(x1, y1, 2L * (k + 1))) {
            lueckeMelden(x1);
            break;
        }
        if (!std::isnan(y1Klein))
            zuKlein = y1Klein;
        if (simpson) {
            long double ym = 0;
            const long double xm = (x0 + x1) / 2;
            if (!wertOderNull(xm, ym, zuKlein)) {
                fehlerText = ohneWertMeldung(nichtDefiniert, fehler);
                break;
            }
            if (lueckeBei(xm, ym, 2L * k + 1)) {
                lueckeMelden(xm);
                break;
            }
            streifen = breite / 6 * (std::fabs(y0) + 4 * std::fabs(ym) + std::fabs(y1));
        } else {
            streifen = std::fabs(breite * (y0 + y1) / 2);
        }
        // A strip adds nothing where the sum does not change by it.
        const long double neu = flaeche + streifen;
        const bool nichtsHinzu = neu == flaeche;
        if (nichtsHinzu && !std::isnan(zuKlein)) {
            fehlerText = anDerStelle(TTermTree::errorText(51), zuKlein);
            break;
        }
        if (nichtsHinzu) {
            fehlerText = vorwaerts ? "Das Verfahren ist nicht erfolgreich, da der vorgegebene Flächeninhalt nicht "
                                     "erreicht wird."
                                   : "Das Verfahren ist nicht erfolgreich, da es sich entweder um die Nullfunktion "
                                     "oder um eine periodische Funktion, die an den Stützstellen Nullstellen hat, "
                                     "handelt. Im Falle einer periodischen Funktion ändern Sie die Intervallbreite.";
            break;
        }
        vorher = flaeche;
        flaeche = neu;
        ++k;
        y0 = y1;
        x0 = x1;
        y0Klein = y1Klein;
    }
    if (anzeige != nullptr)
        anzeige->bedienungSperren(false);
    sucheLaeuft = false;
    if (fehlerText.empty() && k >= grenze && unterInhalt(flaeche))
        fehlerText = simpson ? "Der vorgegebene Flächeninhalt ist zu groß oder die Intervallbreite zu klein - es "
                               "werden mehr als " +
                                   std::to_string(maxGrenzStreifen) + " Parabeln benötigt"
                             : "Der vorgegebene Flächeninhalt ist zu groß oder die Trapezbreite zu klein - es werden "
                               "mehr als " +
                                   std::to_string(maxGrenzStreifen) + " Teilintervalle benötigt";
    anzNumerischeIntervalle = k;
    if (k == 0)
        return s;
    if (flaeche > inhalt && flaeche != vorher)
        return s + schritt * ((k - 1) + (inhalt - vorher) / (flaeche - vorher));
    return s + schritt * k;
}

long double TAnalysisMethoden::rechteGrenzeBestimmenDurchSehnentrapeze(TTermTree& t, long double a, long double inhalt,
                                                                       long double breite, std::string& fehlerText)
{
    return grenzeSuchen(t, a, inhalt, breite, true, false, fehlerText);
}

long double TAnalysisMethoden::linkeGrenzeBestimmenDurchSehnenTrapeze(TTermTree& t, long double b, long double inhalt,
                                                                      long double breite, std::string& fehlerText)
{
    return grenzeSuchen(t, b, inhalt, breite, false, false, fehlerText);
}

long double TAnalysisMethoden::rechteGrenzeBestimmenSimpson(TTermTree& t, long double a, long double inhalt,
                                                            long double breite, std::string& fehlerText)
{
    return grenzeSuchen(t, a, inhalt, breite, true, true, fehlerText);
}

long double TAnalysisMethoden::linkeGrenzeBestimmenSimpson(TTermTree& t, long double b, long double inhalt,
                                                           long double breite, std::string& fehlerText)
{
    return grenzeSuchen(t, b, inhalt, breite, false, true, fehlerText);
}
