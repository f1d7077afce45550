// The plotter's pictures of integral calculus and stochastics: strokes
// under a curve or between two curves, the hatching by kind of the hatch
// graphs, the strips of the numeric rules with their approximate values,
// histograms and the bell curve of the normal distribution with the
// probability of an interval or of a sigma range. Everything is drawn on
// the engine's picture; the values come from the partner's analysis and
// stochastics rules.

#include "plotter/plotterGraphen.h"

#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "linalg2d/punktRecords.h"
#include "linalg2d/vektorRecords.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

using A = TAlgorithmenArt;

// Doubles as a marker: summenMeldung compares an error with this text to see that no rule is at
// hand, so the partner defaults must report this very constant and not a reworded copy.
const std::string nichtVerfuegbar = "Die numerische Integration ist hier nicht möglich";
const std::string schraffierenText = "Fläche(n) schraffieren";
const std::string entfernenText = "Schraffur entfernen";

// The value of t at x; false where t is undefined. The tree's error is
// cleared either way.
bool wert(TTermTree& t, long double x, long double& y)
{
    // The tree reports failure through its error state, so that state has to be read before
    // resetError clears it. y is written even when the result is false, so callers must not use it
    // then; infinite and NaN results count as undefined too.
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    t.resetError();
    return ok;
}

// The message of a sum that cannot be given, worded as on the analysis
// page (calculus/funktionsWert.h); the note that no rule is at hand stands
// alone.
std::string summenMeldung(const std::string& praefix, const std::string& fehler)
{
    // The sum's error is put behind the prefix unless it is the marker text, because "not defined
    // in the whole interval" would be a false reason when merely no rule exists.
    return fehler == nichtVerfuegbar ? fehler : ohneWertMeldung(praefix, fehler);
}

std::string termText(const TTermTreeGraph& g)
{
    return g.tree->gettermstring(TZahlDarstellung::alsDezimalZahl);
}

// Rows far outside the picture are kept near it, so that the painter gets
// no huge coordinates; the visible part stays the same.
int zeileBegrenzt(int zeile)
{
    return std::clamp(zeile, -20000, 20000);
}

// Kinds whose strokes are dotted where the curve lies below the axis.
bool gepunktetUnterAchse(A a)
{
    // integralSimpson belongs here because numerischeIntegrationBildZeichnen hands its kind on to
    // flaecheSchraffieren for each parabola. The area kinds are left out, since an area below the
    // axis counts like one above it.
    return a == A::abschnittIntegral || a == A::bestimmtesInt || a == A::integralSimpson ||
           a == A::schraffiereRechts || a == A::schraffiereMittig || a == A::schraffiereLinks;
}

bool inSchraffurOderFlaeche(A a)
{
    // Filter for markiertePunkteSuchen: the definite integral, the area up to the axis and the
    // hatching kinds, each of which is hatched from one graph's own marked points.
    return a == A::bestimmtesInt || a == A::flaeche || TPlotterGraphen::inSchraffiermenge(a);
}

bool inNumOderGrenze(A a)
{
    // Filter for markiertePunkteSuchen in the numeric pictures; the second set holds the kinds in
    // which a bound is what is looked for, and einNumerischesBild forms no sum for those.
    return TPlotterGraphen::inNumMenge(a) || TPlotterGraphen::inNumMengeGrenze(a);
}

std::string zwei(long double x)
{
    // Form of the bounds in the hatching messages; the probabilities and their bounds use sechs
    // instead.
    return floatToStrStellen(2, x);
}

std::string sechs(long double x)
{
    return floatToStrStellen(6, x);
}

}  // namespace

// ---- partner defaults ----------------------------------------------------------------------

long double TPlotterPartner::integrationDurchSehnenTrapeze(TTermTree& t, long double a, long double b, int n,
                                                           bool flaechenBerechnung, std::string& fehlerText)
{
    (void)t, (void)a, (void)b, (void)n, (void)flaechenBerechnung;
    // The failure is carried by the text alone. The returned 0 is no result, and callers have to
    // test fehlerText before they use it.
    fehlerText = nichtVerfuegbar;
    return 0;
}

long double TPlotterPartner::integrationDurchRechtecke(TTermTree& t, TRechteckArt rechteckArt, long double a,
                                                       long double b, int n, bool flaechenBerechnung,
                                                       std::string& fehlertext)
{
    (void)t, (void)rechteckArt, (void)a, (void)b, (void)n, (void)flaechenBerechnung;
    fehlertext = nichtVerfuegbar;
    return 0;
}

long double TPlotterPartner::integrationSimpson(TTermTree& t, long double a, long double b, int n,
                                                bool flaechenBerechnung, std::string& fehlerText)
{
    (void)t, (void)a, (void)b, (void)n, (void)flaechenBerechnung;
    fehlerText = nichtVerfuegbar;
    return 0;
}

long double TPlotterPartner::bogenlaengeNumerisch(TTermTree& t, long double a, long double b, int n,
                                                  std::string& fehlerText)
{
    (void)t, (void)a, (void)b, (void)n;
    fehlerText = nichtVerfuegbar;
    return 0;
}

std::unique_ptr<TDiffTermTree> TPlotterPartner::differenzTermTree(const TDiffTermTree& t1, const TDiffTermTree& t2)
{
    (void)t1, (void)t2;
    // With a null result numerischeBilderZeichnen leaves out the sum and its value but still draws
    // the strips between the two curves.
    return nullptr;
}

std::string TPlotterPartner::lueckeImIntervall(TDiffTermTree& t, long double a, long double b)
{
    (void)t, (void)a, (void)b;
    // Empty text means that no gap was found, so a partner without this check lets each sum stand
    // that its rule could form.
    return {};
}

std::string TPlotterPartner::parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3)
{
    (void)p1, (void)p2, (void)p3;
    // Empty text stands for no parabola; the Simpson picture then leaves that strip out, unless it
    // is so narrow that it is drawn with chords.
    return {};
}

std::string TPlotterPartner::geradenGleichung(const std::string& variable, long double steigung,
                                              long double abschnitt)
{
    (void)variable, (void)steigung, (void)abschnitt;
    return {};
}

TDiffTermTree* TPlotterPartner::normalDichte(long double sigma, long double mu)
{
    (void)sigma, (void)mu;
    // The user is told here, because the callers only see the null pointer and end without a
    // message of their own.
    meldung("Die Normalverteilung kann noch nicht gezeichnet werden");
    return nullptr;
}

void TPlotterPartner::dichteZeichnen(TPlotterGraphen& p, TAlgorithmenArt art, bool mitGrenzen, long double l,
                                     long double r, TListe& punkte)
{
    (void)p, (void)art, (void)mitGrenzen, (void)l, (void)r, (void)punkte;
}

long double TPlotterPartner::glockenKurvenInhalt(long double erwartung, long double standard, long double von,
                                                 long double bis)
{
    (void)erwartung, (void)standard, (void)von, (void)bis;
    // Without a rule the area is 0. The drawing routines do not get this far with the plain
    // defaults, since normalDichte has already returned null.
    return 0;
}

bool TPlotterPartner::normalDaten(TNormalDaten& d)
{
    (void)d;
    // False says that d was not filled; dichteVorbereiten then gives up and nothing is drawn.
    return false;
}

// ---- the chain passes them on --------------------------------------------------------------------
// Every routine goes to the next link, or keeps the default at the end.

long double TPlotterPartnerKette::integrationDurchSehnenTrapeze(TTermTree& t, long double a, long double b, int n,
                                                                bool flaechenBerechnung, std::string& fehlerText)
{
    // The qualified call at the end of the chain runs the base class version directly. An
    // unqualified call would be dispatched back to this override and recurse without end. The
    // other routines of the chain follow the same pattern.
    return naechster != nullptr
               ? naechster->integrationDurchSehnenTrapeze(t, a, b, n, flaechenBerechnung, fehlerText)
               : TPlotterPartner::integrationDurchSehnenTrapeze(t, a, b, n, flaechenBerechnung, fehlerText);
}

long double TPlotterPartnerKette::integrationDurchRechtecke(TTermTree& t, TRechteckArt rechteckArt, long double a,
                                                            long double b, int n, bool flaechenBerechnung,
                                                            std::string& fehlertext)
{
    return naechster != nullptr
               ? naechster->integrationDurchRechtecke(t, rechteckArt, a, b, n, flaechenBerechnung, fehlertext)
               : TPlotterPartner::integrationDurchRechtecke(t, rechteckArt, a, b, n, flaechenBerechnung, fehlertext);
}

long double TPlotterPartnerKette::integrationSimpson(TTermTree& t, long double a, long double b, int n,
                                                     bool flaechenBerechnung, std::string& fehlerText)
{
    return naechster != nullptr ? naechster->integrationSimpson(t, a, b, n, flaechenBerechnung, fehlerText)
                                : TPlotterPartner::integrationSimpson(t, a, b, n, flaechenBerechnung, fehlerText);
}

long double TPlotterPartnerKette::bogenlaengeNumerisch(TTermTree& t, long double a, long double b, int n,
                                                       std::string& fehlerText)
{
    return naechster != nullptr ? naechster->bogenlaengeNumerisch(t, a, b, n, fehlerText)
                                : TPlotterPartner::bogenlaengeNumerisch(t, a, b, n, fehlerText);
}

std::unique_ptr<TDiffTermTree> TPlotterPartnerKette::differenzTermTree(const TDiffTermTree& t1,
                                                                       const TDiffTermTree& t2)
{
    return naechster != nullptr ? naechster->differenzTermTree(t1, t2) : TPlotterPartner::differenzTermTree(t1, t2);
}

std::string TPlotterPartnerKette::lueckeImIntervall(TDiffTermTree& t, long double a, long double b)
{
    return naechster != nullptr ? naechster->lueckeImIntervall(t, a, b) : TPlotterPartner::lueckeImIntervall(t, a, b);
}

std::string TPlotterPartnerKette::parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3)
{
    return naechster != nullptr ? naechster->parabel(p1, p2, p3) : TPlotterPartner::parabel(p1, p2, p3);
}

std::string TPlotterPartnerKette::geradenGleichung(const std::string& variable, long double steigung,
                                                   long double abschnitt)
{
    return naechster != nullptr ? naechster->geradenGleichung(variable, steigung, abschnitt)
                                : TPlotterPartner::geradenGleichung(variable, steigung, abschnitt);
}

int TPlotterPartnerKette::anzNumerischeIntervalle() const
{
    return naechster != nullptr ? naechster->anzNumerischeIntervalle() : TPlotterPartner::anzNumerischeIntervalle();
}

void TPlotterPartnerKette::anzNumerischeIntervalleSetzen(int n)
{
    // At the end of the chain the number is dropped, while the matching getter answers there with
    // the base class's value. A number that is to be kept needs a link further on that stores it.
    if (naechster != nullptr)
        naechster->anzNumerischeIntervalleSetzen(n);
}

long double TPlotterPartnerKette::naeherungsWert() const
{
    return naechster != nullptr ? naechster->naeherungsWert() : TPlotterPartner::naeherungsWert();
}

void TPlotterPartnerKette::naeherungsWertSetzen(long double w)
{
    // As with the number of strips, the value is only passed on; without a next link it is not
    // stored.
    if (naechster != nullptr)
        naechster->naeherungsWertSetzen(w);
}

TNumerikAufgabe TPlotterPartnerKette::numerikAufgabe() const
{
    return naechster != nullptr ? naechster->numerikAufgabe() : TPlotterPartner::numerikAufgabe();
}

TDiffTermTree* TPlotterPartnerKette::normalDichte(long double sigma, long double mu)
{
    return naechster != nullptr ? naechster->normalDichte(sigma, mu) : TPlotterPartner::normalDichte(sigma, mu);
}

void TPlotterPartnerKette::dichteZeichnen(TPlotterGraphen& p, TAlgorithmenArt art, bool mitGrenzen, long double l,
                                          long double r, TListe& punkte)
{
    // No base call is needed in the other case, as the default draws nothing.
    if (naechster != nullptr)
        naechster->dichteZeichnen(p, art, mitGrenzen, l, r, punkte);
}

long double TPlotterPartnerKette::glockenKurvenInhalt(long double erwartung, long double standard, long double von,
                                                      long double bis)
{
    return naechster != nullptr ? naechster->glockenKurvenInhalt(erwartung, standard, von, bis)
                                : TPlotterPartner::glockenKurvenInhalt(erwartung, standard, von, bis);
}

bool TPlotterPartnerKette::normalDaten(TNormalDaten& d)
{
    return naechster != nullptr ? naechster->normalDaten(d) : TPlotterPartner::normalDaten(d);
}

// ---- marked bounds ----------------------------------------------------------------------------

namespace {

// The x of the points, ascending, each x once (a bound marked on the axis
// and on the curve counts once: both hold the same x). Bounds that differ
// stay two bounds however close they are (0 and 10^-13, 10^12 and
// 10^12 + 1), so that the pictures and their values do not depend on the
// unit.
std::vector<long double> grenzenAus(const std::vector<TVektorR2>& punkte)
{
    std::vector<long double> x;
    for (const TVektorR2& p : punkte)
        x.push_back(p.x);
    // std::unique removes equal neighbours only, so the sort has to come first. Marks at 2, -1 and
    // 2 become -1 and 2; the comparison is exact, without a tolerance.
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

// Collects the coordinates of the list's points in list order and passes over elements of other
// types. The order matters to the histogram, which takes neighbouring points as the edges of a
// column.
std::vector<TVektorR2> punkteVon(const TListe& l)
{
    std::vector<TVektorR2> v;
    for (int i = 0; i < l.count(); ++i)
        if (const auto* p = dynamic_cast<const TTPunkt*>(const_cast<TListe&>(l).getElemN(i)))
            v.push_back(p->punkt.v);
    return v;
}

}  // namespace

// Takes the first graph in list order whose kind the filter accepts, even if it carries no marked
// point; later graphs of a fitting kind are not looked at. Callers therefore have to check f and x
// separately. g is not set here, which is how they tell one curve from a pair.
TPlotterGraphen::TGrenzen TPlotterGraphen::markiertePunkteSuchen(bool (*inMenge)(TAlgorithmenArt))
{
    TGrenzen r;
    for (int i = 0; i < graphListe.count(); ++i) {
        auto* g = dynamic_cast<TTermTreeGraph*>(graphListe.getElemN(i));
        if (g != nullptr && inMenge(g->algorithmenArt)) {
            r.f = g;
            r.x = grenzenAus(punkteVon(*g->punktListe));
            return r;
        }
    }
    return r;
}

// Looks for two graphs that share points, which is how the area between two curves is marked. Each
// pair is tried once with f as the earlier graph in the list, and the first pair with at least two
// shared points wins.
TPlotterGraphen::TGrenzen TPlotterGraphen::gemeinsamePunkte()
{
    TGrenzen r;
    for (int i = 0; i < graphListe.count(); ++i) {
        auto* f = dynamic_cast<TTermTreeGraph*>(graphListe.getElemN(i));
        if (f == nullptr)
            continue;
        for (int j = i + 1; j < graphListe.count(); ++j) {
            auto* g = dynamic_cast<TTermTreeGraph*>(graphListe.getElemN(j));
            if (g == nullptr)
                continue;
            std::vector<TVektorR2> gemeinsam;
            TListe& lf = *f->punktListe;
            // lookUp on the other graph's list decides whether a point counts as shared; f's copy
            // supplies the coordinates.
            for (int k = 0; k < lf.count(); ++k)
                if (const auto* p = dynamic_cast<const TTPunkt*>(lf.getElemN(k));
                    p != nullptr && g->punktListe->lookUp(p) != nullptr)
                    gemeinsam.push_back(p->punkt.v);
            // The points are counted before equal x are merged, so two shared points above one
            // another pass this test and yield a single x. The loops over neighbouring bounds then
            // have no piece to draw.
            if (gemeinsam.size() >= 2) {
                r.f = f;
                r.g = g;
                r.x = grenzenAus(gemeinsam);
                return r;
            }
        }
    }
    return r;
}

// ---- strokes ---------------------------------------------------------------------------------------

namespace {

// Calls zeichne for the hatching columns pa + 2j, j = 1 ... n, that lie in
// 0 ... breite. Formed in 64 bits and started at the first visible column:
// the pixel of a bound far outside the view sits at the bounds of int.
template <class Zeichne>
void schraffurSpalten(int pa, std::int64_t n, int breite, Zeichne zeichne)
{
    const std::int64_t start = pa;
    // For a start left of the picture the first j is computed instead of counted up: start -7
    // gives j = 4 and column 1, start -6 gives j = 3 and column 0. Without this a bound at the
    // lower limit of int would cost about a billion idle steps.
    for (std::int64_t j = start < 0 ? std::max<std::int64_t>(1, (1 - start) / 2) : 1; j <= n; ++j) {
        const std::int64_t spalte = start + 2 * j;
        // The columns ascend, so the first one beyond the right edge ends the loop, however large
        // n is.
        if (spalte > breite)
            break;
        if (spalte >= 0)
            zeichne(static_cast<int>(spalte));
    }
}

}  // namespace

// Hatches between the curve of t and the x axis from a to b with one vertical stroke in every
// second pixel column. The function is evaluated anew at each column, so undefined places simply
// stay without a stroke. If b lies left of a, the number of columns is negative and nothing is
// drawn.
void TPlotterGraphen::flaecheSchraffieren(TTermTree& t, TColor farbe, TAlgorithmenArt art, long double a,
                                          long double b)
{
    TCanvas& c = zeichenflaeche.canvas;
    const int pa = termTree.xKoordinateToXPixel(a);
    const int pb = termTree.xKoordinateToXPixel(b);
    const int hoehe = zeichenflaeche.height();
    const int achse = termTree.yKoordinateToYPixel(0);
    c.pen.width = 1;
    c.pen.mode = TPenMode::pmCopy;
    c.pen.color = farbe;
    c.brush.color = clWhite;
    c.brush.style = TBrushStyle::bsSolid;
    const bool punktiert = gepunktetUnterAchse(art);
    // The column of b stays free: bounds at pixels 100 and 110 give n = 4 and strokes at 102 to
    // 108. Neighbouring pieces thus do not put a stroke on their common bound. The difference is
    // formed in 64 bits because two far pixels can lie further apart than int holds.
    schraffurSpalten(pa, (std::int64_t{pb} - pa) / 2 - 1, zeichenflaeche.width(), [&](int spalte) {
        long double y = 0;
        if (!wert(t, termTree.xPixelToXKoordinate(spalte), y))
            return;
        const int kurve = termTree.yKoordinateToYPixel(y);
        // A curve on the axis row encloses nothing in this column.
        if (kurve == achse)
            return;
        // one pixel inside the curve and inside the axis
        const int von = std::clamp(kurve < achse ? kurve + 1 : kurve - 1, -1, hoehe + 1);
        // The limits lie one row outside the picture, so a stroke that leaves the view still
        // reaches the edge without huge coordinates.
        const int bis = std::clamp(kurve < achse ? achse - 1 : achse + 1, -1, hoehe + 1);
        // Equal rows mean that no stroke is left: either the curve is two rows from the axis, or
        // curve and axis both lie beyond the same edge and were clamped to one row.
        if (von == bis)
            return;
        // Chosen for each column, since the sign can change within one piece. The sign comes from
        // y itself and not from the pixel row.
        c.pen.style = punktiert && y < 0 ? TPenStyle::psDot : TPenStyle::psSolid;
        c.moveTo(spalte, von);
        c.lineTo(spalte, bis);
    });
    // The pen is shared by whatever draws on the canvas next, so a dotted style must not remain
    // set.
    c.pen.style = TPenStyle::psSolid;
}

// Hatches between two curves in the columns where both are defined. Which curve lies higher is
// settled column by column, so the curves may cross between a and b.
void TPlotterGraphen::zwischenFlaecheSchraffieren(TTermTree& f, TTermTree& g, TColor farbe, long double a,
                                                  long double b)
{
    TCanvas& c = zeichenflaeche.canvas;
    const int pa = termTree.xKoordinateToXPixel(a);
    const int pb = termTree.xKoordinateToXPixel(b);
    const int hoehe = zeichenflaeche.height();
    c.pen.width = 1;
    c.pen.mode = TPenMode::pmCopy;
    c.pen.style = TPenStyle::psSolid;
    c.pen.color = farbe;
    // Unlike under a single curve, the last column may be that of b: pixels 100 and 110 give n = 5
    // and strokes at 102 to 110. Where the curves meet at the bound, the distance test below drops
    // that stroke.
    schraffurSpalten(pa, (std::int64_t{pb} - pa) / 2, zeichenflaeche.width(), [&](int spalte) {
        const long double x = termTree.xPixelToXKoordinate(spalte);
        long double yf = 0;
        long double yg = 0;
        if (!wert(f, x, yf) || !wert(g, x, yg))
            return;
        const int zf = termTree.yKoordinateToYPixel(yf);
        const int zg = termTree.yKoordinateToYPixel(yg);
        // Rows that touch or coincide leave nothing to hatch between them. Far values can sit at
        // opposite ends of int, so the difference is widened before abs.
        if (std::abs(std::int64_t{zf} - zg) <= 1)
            return;
        // Points from f's row towards g's row; both ends are moved inwards by one so that the
        // strokes do not overwrite the curves.
        const int richtung = zf < zg ? 1 : -1;
        c.moveTo(spalte, std::clamp(zf + richtung, -1, hoehe + 1));
        c.lineTo(spalte, std::clamp(zg - richtung, -1, hoehe + 1));
    });
}

// ---- hatching -----------------------------------------------------------------------------------------

void TPlotterGraphen::schraffurKnopfSetzen(const std::string& text)
{
    // The text is kept as well as shown, so the plotter holds the current label itself.
    schraffurKnopf = text;
    schraffurKnopfZeigen(text);
}

// Hatches one graph according to its kind and returns the wording of the integral. The strokes
// stop at the picture's edge, but the text names the graph's own interval, so a view from -5 to 5
// does not alter the stated bounds.
std::string TPlotterGraphen::artSchraffieren(TTermTreeGraph& g, const std::vector<long double>& x)
{
    const A art = g.algorithmenArt;
    const TIntervall& iv = g.intervall;
    const long double L = termTree.xPixelToXKoordinate(0);
    const long double R = termTree.xPixelToXKoordinate(zeichenflaeche.width());
    // The interval is cut to the visible range because an unbounded side has no pixel to stop at.
    // If the interval lies outside the view, links exceeds rechts and no stroke results.
    const long double links = iv.minusUnendlich ? L : std::max(iv.links, L);
    const long double rechts = iv.plusUnendlich ? R : std::min(iv.rechts, R);
    const std::string linksText = iv.minusUnendlich ? "minus unendlich" : zwei(iv.links);
    const std::string rechtsText = iv.plusUnendlich ? "plus unendlich" : zwei(iv.rechts);
    const long double q = x.empty() ? 0 : x.front();
    // With three or more marks the third one is the second bound, so the middle mark is passed
    // over: 1, 2, 3 give q = 1 and r = 3, while 1, 2 give r = 2. A single mark serves as both
    // bounds, and then the middle kind draws no stroke.
    const long double r = x.size() >= 3 ? x[2] : (x.size() >= 2 ? x[1] : q);
    TTermTree& t = *g.tree;
    const auto striche = [&](long double von, long double bis) {
        flaecheSchraffieren(t, schraffurFarbe, art, von, bis);
    };
    switch (art) {
    case A::schraffiereRechts:
    case A::schraffiereRechtsDynamisch:
        striche(q, rechts);
        return "Integral von " + zwei(q) + " bis " + rechtsText;
    case A::schraffiereLinks:
    case A::schraffiereLinksDynamisch:
        striche(links, q);
        return "Integral von " + linksText + " bis " + zwei(q);
    case A::schraffiereMittig:
    case A::schraffiereMittigDynamisch:
        striche(q, r);
        return "Integral von " + zwei(q) + " bis " + zwei(r);
    // The outer kind leaves the part between q and r free and therefore needs two runs, one up to
    // q and one from r on.
    case A::schraffiereAussen:
        striche(links, q);
        striche(r, rechts);
        return "Integral von " + linksText + " bis " + zwei(q) + " und Integral von " + zwei(r) + " bis " +
               rechtsText;
    default:
        striche(links, rechts);
        return "Integral von " + linksText + " bis " + rechtsText;
    }
}

// Picks the graph or pair to hatch, draws it and brings message, button and flag into line. A
// graph of a hatching or area kind that has marked points comes first, then a pair of curves with
// shared points.
void TPlotterGraphen::flaechenSchraffieren(bool mitMeldung)
{
    TGrenzen grenzen = markiertePunkteSuchen(&inSchraffurOderFlaeche);
    if (grenzen.f == nullptr || grenzen.x.empty()) {
        TGrenzen gemeinsam = gemeinsamePunkte();
        // The first result is replaced only if a pair exists. Otherwise the graph found without
        // points is kept, because the kinds that hatch everything need no mark.
        if (gemeinsam.f != nullptr)
            grenzen = std::move(gemeinsam);
    }
    // With no candidate at all, the button and the flag stay as they were.
    if (grenzen.f == nullptr)
        return;
    const A art = grenzen.f->algorithmenArt;
    // The remaining kinds cannot be hatched without a bound. Flag and button go back to the
    // unhatched state even when the message is suppressed, so that the next click tries to hatch
    // again.
    if (grenzen.x.empty() && art != A::schraffiereAllesDynamisch && art != A::schraffiereAlles) {
        if (mitMeldung)
            meldung("Es existieren keine färbbaren Flächen, weil die entsprechenden Graphen sich nicht schneiden "
                    "oder Schnittpunkte nicht (neu) berechnet wurden");
        schraffiert = false;
        schraffurKnopfSetzen(schraffierenText);
        return;
    }
    // artSchraffieren draws while the message is being put together, so this one line does both
    // the hatching and the report.
    if (grenzen.g == nullptr && inSchraffiermenge(art)) {
        meldungAnzeigen("Schraffur: " + artSchraffieren(*grenzen.f, grenzen.x) + " von " + termText(*grenzen.f));
    } else if (grenzen.g != nullptr) {
        meldungAnzeigen("Fläche zwischen f(x)=" + termText(*grenzen.f) + " und g(x)=" + termText(*grenzen.g));
        // Each pair of neighbouring bounds is a piece of its own: bounds 0, 1 and 3 give the
        // pieces 0 to 1 and 1 to 3. A single bound gives none.
        for (std::size_t i = 0; i + 1 < grenzen.x.size(); ++i)
            zwischenFlaecheSchraffieren(*grenzen.f->tree, *grenzen.g->tree, schraffurFarbe, grenzen.x[i],
                                        grenzen.x[i + 1]);
    } else {
        meldungAnzeigen(art == A::bestimmtesInt
                            ? "Bestimmtes Integral von f(x)=" + termText(*grenzen.f)
                            : "Flächeninhalt zwischen f(x)=" + termText(*grenzen.f) + " und der x-Achse");
        for (std::size_t i = 0; i + 1 < grenzen.x.size(); ++i)
            flaecheSchraffieren(*grenzen.f->tree, schraffurFarbe, art, grenzen.x[i], grenzen.x[i + 1]);
    }
    schraffurKnopfSetzen(entfernenText);
    schraffiert = true;
}

// Graphs that bring their own bounds or parabolas take precedence; only if there are none does the
// search for marked or shared points begin.
void TPlotterGraphen::schraffurZeichnen(bool mitMeldung)
{
    bool eigene = false;
    for (int i = 0; i < graphListe.count(); ++i) {
        auto* g = dynamic_cast<TTermTreeGraph*>(graphListe.getElemN(i));
        if (g == nullptr)
            continue;
        if (g->algorithmenArt == A::abschnittIntegral) {
            // Set even for an unbounded piece, which gets no strokes itself but still keeps the
            // search for marked points from running.
            eigene = true;
            if (!g->intervall.minusUnendlich && !g->intervall.plusUnendlich)
                flaecheSchraffieren(*g->tree, schraffurFarbe, g->algorithmenArt, g->intervall.links,
                                    g->intervall.rechts);
        } else if (g->algorithmenArt == A::integralSimpson || g->algorithmenArt == A::flaechenSimpson) {
            // No stroke is drawn for the parabolas here. The flag set below lets
            // numerischeIntegrationBildZeichnen hatch them when it next draws the strips.
            eigene = true;
        }
    }
    if (eigene) {
        schraffurKnopfSetzen(entfernenText);
        schraffiert = true;
    } else {
        flaechenSchraffieren(mitMeldung);
    }
}

// The parabolas are hatched by the redraw, which draws them only where
// their sum can be given.
void TPlotterGraphen::simpsonSchraffieren()
{
    for (int i = 0; i < graphListe.count(); ++i) {
        auto* g = dynamic_cast<TTermTreeGraph*>(graphListe.getElemN(i));
        if (g == nullptr || (g->algorithmenArt != A::integralSimpson && g->algorithmenArt != A::flaechenSimpson))
            continue;
        // The flag has to be set before the redraw, because the strip routine reads it to decide
        // whether a parabola is hatched. One redraw covers the whole list, so the search ends at
        // the first Simpson graph.
        schraffiert = true;
        schraffurKnopfSetzen(entfernenText);
        graphenListeZeichnen(false);
        return;
    }
}

// One button serves three uses, told apart by the current task and the title of the button's
// group: hatching of ordinary areas, hatching of Simpson parabolas, and filling of the numeric
// strips.
void TPlotterGraphen::schraffurKnopfKlick()
{
    const TNumerikAufgabe aufgabe = partner->numerikAufgabe();
    if (!letzterKontext.teilintervalle && aufgabe != TNumerikAufgabe::rechteGrenzeNumerisch &&
        aufgabe != TNumerikAufgabe::linkeGrenzeNumerisch) {
        if (!schraffiert) {
            schraffurZeichnen(true);
        } else if (sigmaFaktor == 0) {
            // Strokes are not erased one by one; the flag is cleared, the message emptied and the
            // graphs are drawn afresh.
            schraffurKnopfSetzen(schraffierenText);
            schraffiert = false;
            meldungAnzeigen({});
            graphenListeZeichnen(true);
        } else {
            // With a sigma range active the density has to be built again together with its
            // bounds, so sigmaUmgebungZeichnen takes the place of the plain redraw.
            schraffiert = false;
            sigmaUmgebungZeichnen();
        }
    } else if (letzterKontext.schraffurGruppeTitel != "Einfärben") {
        // Parabolas are hatched only during a redraw, so both directions come down to setting the
        // flag and redrawing. Clearing it afterwards would bring the strokes back.
        if (schraffiert) {
            schraffurKnopfSetzen("Fläche(n) schraffieren");
            schraffiert = false;
            meldungAnzeigen({});
            graphenListeZeichnen(true);
        } else {
            simpsonSchraffieren();
        }
    } else {
        // Switched before the redraw, since streifenFuellen reads the flag for each strip it
        // draws.
        flaecheGefaerbt = !flaecheGefaerbt;
        schraffurKnopfSetzen(flaecheGefaerbt ? "Einfärbung entfernen" : "Fläche(n) einfärben");
        graphenListeZeichnen(true);
    }
}

void TPlotterGraphen::teilintervalleSetzen(int n)
{
    // The partner holds the number of strips and the picture routines fetch it from there, so it
    // must be stored before the redraw. It is not checked here; the drawing routines refuse values
    // below 1.
    partner->anzNumerischeIntervalleSetzen(n);
    graphenListeZeichnen(false);
}

// ---- strip pictures -------------------------------------------------------------------------------------

void TPlotterGraphen::streifenFuellen(const std::vector<TPoint>& ecken, TColor rand, bool negativ, bool trapez)
{
    // The outline is set up first and the filling depends on flaecheGefaerbt. Since the pen is set
    // for each strip, earlier drawing on the canvas has no influence.
    TCanvas& c = zeichenflaeche.canvas;
    c.pen.color = rand;
    c.pen.width = 1;
    c.pen.style = TPenStyle::psSolid;
    c.pen.mode = TPenMode::pmCopy;
    if (flaecheGefaerbt) {
        const TNumerikAufgabe aufgabe = partner->numerikAufgabe();
        // Strips below the axis get the lighter colour only where their sign enters the result:
        // for the definite integral with each strip form, for the piecewise integral with trapezes
        // only. Area tasks keep one colour for both sides.
        const bool hell = negativ && (aufgabe == TNumerikAufgabe::bestimmtesIntegralNumerisch ||
                                      (trapez && aufgabe == TNumerikAufgabe::integralAbschnitteNumerisch));
        c.brush.style = TBrushStyle::bsSolid;
        c.brush.color = hell ? farbeAufhellen(schraffurFarbe) : schraffurFarbe;
    } else {
        // A clear brush leaves the curve and the axes visible inside the strip; only the outline
        // is drawn.
        c.brush.style = TBrushStyle::bsClear;
    }
    c.polygon(ecken);
    c.brush.style = TBrushStyle::bsSolid;
}

// Draws the n strips of one rule between a and b at the nodes a + k·h. The loop carries the left
// node with its value and defined state along, so each node is evaluated once; midpoints come on
// top where the rule needs them. A strip appears only if both its ends are defined.
void TPlotterGraphen::numerischeIntegrationBildZeichnen(TAlgorithmenArt art, TTermTree& t, int n, long double a,
                                                        long double b)
{
    if (n < 1)
        return;
    // Fetched once before the loop, so that the strips of one picture share their outline colour.
    const TColor rand = neueFarbe();
    const long double h = (b - a) / n;
    const auto px = [this](long double x) { return termTree.xKoordinateToXPixel(x); };
    const auto py = [this](long double y) { return zeileBegrenzt(termTree.yKoordinateToYPixel(y)); };
    int i = 1;
    long double fq = 0;
    // Moves to the first defined node. For ln(x) on [0; 2] with n = 4 the node 0 fails, i becomes
    // 2 and drawing starts with the strip from 0.5 to 1. If i passes n, no strip has a defined
    // left end.
    while (i <= n && !wert(t, a + (i - 1) * h, fq))
        ++i;
    if (i > n)
        return;
    long double q = a + (i - 1) * h;
    bool vorherDefiniert = true;
    TCanvas& c = zeichenflaeche.canvas;
    // The rectangle kinds are recognised below by their position in the enumeration, so the six
    // enumerators from integralLinksRechtecke to flaechenMittenRechtecke have to stay next to each
    // other.
    const int ord = static_cast<int>(art);
    for (int k = i; k <= n; ++k) {
        // Computed from a each time instead of adding h to q, so that rounding errors do not build
        // up over many strips.
        const long double s = a + k * h;
        long double fs = 0;
        const bool definiert = wert(t, s, fs);
        if (definiert && vorherDefiniert) {
            if (art == A::integralSimpson || art == A::flaechenSimpson) {
                // Each strip carries a full parabola through its two ends and its middle, so n
                // strips rest on 2n + 1 function values. An undefined middle leaves the strip out.
                const long double m = (q + s) / 2;
                long double fm = 0;
                const bool mitte = wert(t, m, fm);
                if (mitte && std::abs(px(s) - px(q)) <= 1) {
                    // A strip of at most one pixel's width: its parabola is
                    // the two chords through the middle on the picture, its
                    // edges fill it and a hatch finds no column inside it.
                    // No term is built (10000 strips as terms took 1,5 s).
                    c.pen.color = rand;
                    c.pen.width = 1;
                    c.pen.style = TPenStyle::psSolid;
                    c.pen.mode = TPenMode::pmCopy;
                    c.moveTo(px(q), py(fq));
                    c.lineTo(px(m), py(fm));
                    c.lineTo(px(s), py(fs));
                    c.moveTo(px(q), py(fq));
                    c.lineTo(px(q), py(0));
                    c.moveTo(px(s), py(fs));
                    c.lineTo(px(s), py(0));
                } else if (mitte) {
                    const std::string text = partner->parabel(TVektorR2{q, fq}, TVektorR2{m, fm}, TVektorR2{s, fs});
                    // The zero parabola lies on the axis and has nothing to show, and an empty
                    // text means that the partner gave no term.
                    if (!text.empty() && text != "0") {
                        TDiffTermTree parabel(text, "x", TOption{});
                        parabel.build();
                        if (parabel.noError()) {
                            parabel.simplify();
                            ansichtUebertragen(parabel);
                            int fehlerNummer = 0;
                            std::string fehler;
                            // The interval is bounded on both sides by the strip's ends, so that
                            // only this arc of the parabola is drawn and not its continuation over
                            // the neighbours.
                            parabel.polynomZeichnen(false, TIntervall{false, false, q, s}, rand, fehlerNummer,
                                                    fehler);
                            // The parabola has just drawn with its own settings, so the pen is set
                            // anew before the two vertical edges.
                            c.pen.color = rand;
                            c.pen.width = 1;
                            c.pen.style = TPenStyle::psSolid;
                            c.pen.mode = TPenMode::pmCopy;
                            c.moveTo(px(q), py(fq));
                            c.lineTo(px(q), py(0));
                            c.moveTo(px(s), py(fs));
                            c.lineTo(px(s), py(0));
                            // The parabola is hatched and not the function, so the strokes end at
                            // the approximating arc. This has to happen here, as the parabola's
                            // tree exists only for this strip.
                            if (schraffiert)
                                flaecheSchraffieren(parabel, schraffurFarbe, art, q, s);
                        }
                    }
                }
            } else if (ord >= static_cast<int>(A::integralLinksRechtecke) &&
                       ord <= static_cast<int>(A::flaechenMittenRechtecke)) {
                // v is the height of the rectangle: the value at the left end, at the right end,
                // or newly evaluated at the middle. Only the middle can still be undefined, and
                // then the rectangle is left out.
                long double v = 0;
                bool da = true;
                if (art == A::integralLinksRechtecke || art == A::flaechenLinksRechtecke)
                    v = fq;
                else if (art == A::integralRechtsRechtecke || art == A::flaechenRechtsRechtecke)
                    v = fs;
                else
                    da = wert(t, (q + s) / 2, v);
                if (da)
                    streifenFuellen({{px(q), py(0)}, {px(q), py(v)}, {px(s), py(v)}, {px(s), py(0)}}, rand, v <= 0,
                                    false);
            } else if (art == A::bogenlaengeSehnen) {
                // Arc length needs just the chords, so nothing is drawn down to the axis.
                c.pen.color = rand;
                c.pen.width = 1;
                c.pen.style = TPenStyle::psSolid;
                c.pen.mode = TPenMode::pmCopy;
                c.moveTo(px(q), py(fq));
                c.lineTo(px(s), py(fs));
            } else if ((fq >= 0 && fs >= 0) || (fq <= 0 && fs <= 0)) {
                // A zero at one end fits either sign, so a strip that only touches the axis stays
                // one polygon, which then has the shape of a triangle.
                streifenFuellen({{px(q), py(0)}, {px(q), py(fq)}, {px(s), py(fs)}, {px(s), py(0)}}, rand,
                                fq <= 0 && fs <= 0, true);
            } else {
                // the sign changes: two triangles meeting at the chord's zero
                const long double m = (fs - fq) / (s - q);
                // The ends have strictly opposite signs here, so the slope m is not zero. With q =
                // 0, fq = -1, s = 2 and fs = 3 the slope is 2 and the chord meets the axis at 0.5.
                const long double x0 = q - fq / m;
                // Each triangle passes its own sign, so that the part below the axis can be
                // lighter than its neighbour.
                streifenFuellen({{px(x0), py(0)}, {px(q), py(fq)}, {px(q), py(0)}}, rand, fq < 0, true);
                streifenFuellen({{px(x0), py(0)}, {px(s), py(fs)}, {px(s), py(0)}}, rand, fs < 0, true);
            }
        }
        // The values move on even if s was undefined. fq is then meaningless, but vorherDefiniert
        // keeps the next strip from using it.
        vorherDefiniert = definiert;
        q = s;
        fq = fs;
    }
}

// The counterpart for the area between two curves: a strip spans from g's value to f's value
// instead of from the axis. A node counts as defined only if both functions have a value there.
void TPlotterGraphen::numerischeZwischenFlaecheZeichnen(TAlgorithmenArt art, TTermTree& f, int n, long double a,
                                                        long double b, TTermTree& g)
{
    if (n < 1)
        return;
    const TColor rand = neueFarbe();
    const long double h = (b - a) / n;
    const auto px = [this](long double x) { return termTree.xKoordinateToXPixel(x); };
    const auto py = [this](long double y) { return zeileBegrenzt(termTree.yKoordinateToYPixel(y)); };
    const auto beide = [&](long double x, long double& yf, long double& yg) {
        return wert(f, x, yf) && wert(g, x, yg);
    };
    int i = 1;
    long double fq = 0;
    long double gq = 0;
    while (i <= n && !beide(a + (i - 1) * h, fq, gq))
        ++i;
    if (i > n)
        return;
    long double q = a + (i - 1) * h;
    bool vorherDefiniert = true;
    for (int k = i; k <= n; ++k) {
        const long double s = a + k * h;
        long double fs = 0;
        long double gs = 0;
        const bool definiert = beide(s, fs, gs);
        if (definiert && vorherDefiniert) {
            // Starts with the values of the left end, which the left rectangles use as they are.
            // The two are not sorted: oben is f's value even where f runs below g, and the polygon
            // comes out the same.
            long double oben = fq;
            long double unten = gq;
            bool da = true;
            if (art == A::zwischenRechtsrechtecke) {
                oben = fs;
                unten = gs;
            } else if (art == A::zwischenMittenRechtecke) {
                da = beide((q + s) / 2, oben, unten);
            }
            // The corners run down f to g on the left and back up from g to f on the right. If the
            // curves change places within the strip, the outline crosses itself and shows two
            // triangles.
            if (art == A::zwischenTrapeze)
                streifenFuellen({{px(q), py(fq)}, {px(q), py(gq)}, {px(s), py(gs)}, {px(s), py(fs)}}, rand, false,
                                true);
            else if (da)
                streifenFuellen({{px(q), py(oben)}, {px(q), py(unten)}, {px(s), py(unten)}, {px(s), py(oben)}}, rand,
                                false, false);
        }
        vorherDefiniert = definiert;
        q = s;
        fq = fs;
        gq = gs;
    }
}

// Draws the trapezes of the piecewise integrals and adds up their values. True means that a graph
// of this kind exists, even if no strip could be drawn, and numerischeBilderZeichnen then looks
// for no other picture.
bool TPlotterGraphen::abschnittsIntegrationZeichnen()
{
    bool gefunden = false;
    long double summe = 0;
    std::string meldung;
    const int n = partner->anzNumerischeIntervalle();
    for (int i = 0; i < graphListe.count(); ++i) {
        auto* g = dynamic_cast<TTermTreeGraph*>(graphListe.getElemN(i));
        if (g == nullptr || (g->algorithmenArt != A::abschnittIntegralTrapeze &&
                             g->algorithmenArt != A::abschnittFlaechenTrapeze))
            continue;
        gefunden = true;
        feldSetzen(TPlotterFeld::anzTeilintervalle, allgemeinerZahlText(n));
        // The trapeze rule needs finite bounds and at least one strip. Such pieces are passed over
        // without a message, while n has already been written to its field.
        if (g->intervall.minusUnendlich || g->intervall.plusUnendlich || n < 1)
            continue;
        std::string fehler;
        // n applies to each piece separately: three pieces with n = 10 make thirty strips.
        const long double w = partner->integrationDurchSehnenTrapeze(
            *g->tree, g->intervall.links, g->intervall.rechts, n, g->algorithmenArt == A::abschnittFlaechenTrapeze,
            fehler);
        // The sum only sees the nodes and can step over a gap between them, so the interval is
        // searched even when the rule reported no error.
        if (fehler.empty())
            fehler = partner->lueckeImIntervall(*g->tree, g->intervall.links, g->intervall.rechts);
        // As on the analysis page, a piece whose sum cannot be given adds
        // nothing to the total and shows no strips; the first such piece
        // is named.
        if (!fehler.empty()) {
            if (meldung.empty())
                meldung = summenMeldung(
                    "Der Funktionsterm f(x)=" + termText(*g) + " ist nicht im gesamten Intervall definiert: ", fehler);
            continue;
        }
        summe += w;
        numerischeIntegrationBildZeichnen(g->algorithmenArt, *g->tree, n, g->intervall.links, g->intervall.rechts);
    }
    if (gefunden) {
        // Stored once after the loop, as the total belongs to the pieces together. If no piece has
        // a sum, the total is 0.
        partner->naeherungsWertSetzen(summe);
        feldSetzen(TPlotterFeld::naeherung, floatToDezimalStr(summe));
        if (!meldung.empty())
            meldungAnzeigen(meldung);
    }
    return gefunden;
}

namespace {

// One row ties a kind to its message. flaeche is true for the area kinds: it appends the x axis to
// the text and is handed to the partner's rule as flaechenBerechnung.
struct TNumerikZeile {
    A art;
    const char* text;
    // integral of the curve (false: the area up to the axis)
    bool flaeche;
};

// The message of each one-curve picture; the term follows the text, and
// the area texts end with " und der x-Achse".
constexpr TNumerikZeile numerikZeilen[] = {
    {A::integralTrapeze, "Mit Trapezen angenähertes bestimmtes Integral von f(x)=", false},
    {A::integralSimpson, "Mit Parabeln angenähertes bestimmtes Integral von f(x)=", false},
    {A::flaechenTrapeze, "Mit Trapezen angenäherter Flächeninhalt zwischen f(x)=", true},
    {A::flaechenSimpson, "Mit Parabeln angenäherter Flächeninhalt zwischen f(x)=", true},
    {A::integralLinksRechtecke, "Mit links liegenden Rechtecken angenähertes bestimmtes Integral von f(x)=", false},
    {A::flaechenLinksRechtecke, "Mit links liegenden Rechtecken angenäherter Flächeninhalt zwischen f(x)=", true},
    {A::integralRechtsRechtecke, "Mit rechts liegenden Rechtecken angenähertes bestimmtes Integral von f(x)=", false},
    {A::flaechenRechtsRechtecke, "Mit rechts liegenden Rechtecken angenäherter Flächeninhalt zwischen f(x)=", true},
    {A::integralMittenRechtecke, "Mit mittig liegenden Rechtecken angenähertes bestimmtes Integral von f(x)=", false},
    {A::flaechenMittenRechtecke, "Mit mittig liegenden Rechtecken angenäherter Flächeninhalt zwischen f(x)=", true},
    {A::bogenlaengeSehnen, "Mit Sehnen angenäherte Bogenlänge des Graphen von f(x)=", false},
    {A::rechteGrenzeTrapeze, "Mit Trapezen angenäherte rechte Grenze des Integrals von f(x)=", false},
    {A::linkeGrenzeTrapeze, "Mit Trapezen angenäherte linke Grenze des Integrals von f(x)=", false},
};

// Left, right and middle variants of integral, area and area between curves share one rectangle
// type. The default stands for the middle variants, so a new rectangle kind needs its own case
// unless it is a middle one.
TRechteckArt rechteckArt(A art)
{
    switch (art) {
    case A::integralLinksRechtecke:
    case A::flaechenLinksRechtecke:
    case A::zwischenLinksRechtecke: return TRechteckArt::reLinks;
    case A::integralRechtsRechtecke:
    case A::flaechenRechtsRechtecke:
    case A::zwischenRechtsrechtecke: return TRechteckArt::reRechts;
    default: return TRechteckArt::reMitte;
    }
}

}  // namespace

// Shows message, sum and strips for a single curve. The sum is formed before anything is drawn,
// because an interval without a valid sum must not show strips either.
void TPlotterGraphen::einNumerischesBild(TTermTreeGraph& g, long double a, long double b, int n)
{
    const A art = g.algorithmenArt;
    const auto zeile = std::find_if(std::begin(numerikZeilen), std::end(numerikZeilen),
                                    [art](const TNumerikZeile& z) { return z.art == art; });
    // A kind without a row in the table gets neither a message nor a picture.
    if (zeile == std::end(numerikZeilen))
        return;
    TTermTree& t = *g.tree;
    meldungAnzeigen(zeile->text + termText(g) + (zeile->flaeche ? " und der x-Achse" : ""));
    const bool grenze = inNumMengeGrenze(art);
    if (!grenze)
        feldSetzen(TPlotterFeld::anzTeilintervalle, allgemeinerZahlText(n));
    if (art == A::integralSimpson || art == A::flaechenSimpson) {
        // The bounds of the parabola picture are kept in the plotter itself, beyond this call.
        lSimpson = a;
        rSimpson = b;
    }
    std::string fehler;
    if (!grenze && n >= 1) {
        long double w = 0;
        if (art == A::integralTrapeze || art == A::flaechenTrapeze)
            w = partner->integrationDurchSehnenTrapeze(t, a, b, n, zeile->flaeche, fehler);
        else if (art == A::integralSimpson || art == A::flaechenSimpson)
            w = partner->integrationSimpson(t, a, b, n, zeile->flaeche, fehler);
        else if (art == A::bogenlaengeSehnen)
            w = partner->bogenlaengeNumerisch(t, a, b, n, fehler);
        else
            w = partner->integrationDurchRechtecke(t, rechteckArt(art), a, b, n, zeile->flaeche, fehler);
        // A gap between the nodes, which the sum steps over (1/x on
        // [-1; 1] in three strips), is named as the analysis page's tasks
        // name it, whatever the number of strips.
        if (fehler.empty())
            fehler = partner->lueckeImIntervall(*g.tree, a, b);
        // The partner's stored value is replaced only by a valid sum; after a failure it keeps its
        // previous one.
        if (fehler.empty())
            partner->naeherungsWertSetzen(w);
    }
    // A sum that cannot be given (a gap, values that cannot be made exact)
    // gets the analysis page's message, no value and no strips.
    if (!fehler.empty()) {
        // The arc length's own error text stands alone, because the sentence about the function
        // not being defined would not have to fit it.
        meldungAnzeigen(art == A::bogenlaengeSehnen
                            ? fehler
                            : summenMeldung("Die Funktion ist nicht im gesamten Intervall definiert: ", fehler));
        feldSetzen(TPlotterFeld::naeherung, {});
        return;
    }
    // Read back from the partner instead of taken from w, because the kinds that look for a bound
    // form no sum here and show the value the partner already holds.
    feldSetzen(TPlotterFeld::naeherung, floatToDezimalStr(partner->naeherungsWert()));
    numerischeIntegrationBildZeichnen(art, t, n, a, b);
}

// Chooses at most one kind of numeric picture: the piecewise integrals first, then a graph with
// marked points, then a pair of curves with shared points.
void TPlotterGraphen::numerischeBilderZeichnen()
{
    if (abschnittsIntegrationZeichnen())
        return;
    TGrenzen grenzen = markiertePunkteSuchen(&inNumOderGrenze);
    // Here, unlike in flaechenSchraffieren, a graph without points is given up even if no pair is
    // found, since a numeric rule needs bounds.
    if (grenzen.f == nullptr || grenzen.x.empty())
        grenzen = gemeinsamePunkte();
    if (grenzen.f == nullptr || grenzen.x.empty())
        return;
    // Only the outermost marks count: marks at 0, 1 and 3 give the interval from 0 to 3, divided
    // into n strips regardless of the mark at 1.
    const long double a = grenzen.x.front();
    const long double b = grenzen.x.back();
    const int n = partner->anzNumerischeIntervalle();
    const A art = grenzen.f->algorithmenArt;
    if (grenzen.g != nullptr && inNumMengeZwischen(art)) {
        // The order of the texts has to match the index nummer chosen below.
        static const char* const texte[] = {"Mit Trapezen angenäherte Fläche zwischen f(x)=",
                                            "Mit links liegenden Rechtecken angenäherte Fläche zwischen f(x)=",
                                            "Mit rechts liegenden Rechtecken angenäherte Fläche zwischen f(x)=",
                                            "Mit mittig liegenden Rechtecken angenäherte Fläche zwischen f(x)="};
        const int nummer = art == A::zwischenTrapeze ? 0
                           : art == A::zwischenLinksRechtecke ? 1
                           : art == A::zwischenRechtsrechtecke ? 2
                                                                : 3;
        feldSetzen(TPlotterFeld::anzTeilintervalle, allgemeinerZahlText(n));
        meldungAnzeigen(texte[nummer] + termText(*grenzen.f) + " und g(x)=" + termText(*grenzen.g));
        // The area between f and g is computed as the area of their difference up to the axis,
        // hence true for flaechenBerechnung in both rules. The strips themselves are still drawn
        // from f and g.
        std::unique_ptr<TDiffTermTree> d = partner->differenzTermTree(*grenzen.f->tree, *grenzen.g->tree);
        if (d != nullptr && n >= 1) {
            std::string fehler;
            const long double w = art == A::zwischenTrapeze
                                      ? partner->integrationDurchSehnenTrapeze(*d, a, b, n, true, fehler)
                                      : partner->integrationDurchRechtecke(*d, rechteckArt(art), a, b, n, true, fehler);
            if (fehler.empty())
                fehler = partner->lueckeImIntervall(*d, a, b);
            // Returning here keeps the strips from being drawn, so a picture without a valid value
            // does not look like a result.
            if (!fehler.empty()) {
                meldungAnzeigen(
                    summenMeldung("Die Differenzfunktion ist nicht im gesamten Intervall definiert: ", fehler));
                feldSetzen(TPlotterFeld::naeherung, {});
                return;
            }
            partner->naeherungsWertSetzen(w);
            feldSetzen(TPlotterFeld::naeherung, floatToDezimalStr(w));
        }
        numerischeZwischenFlaecheZeichnen(art, *grenzen.f->tree, n, a, b, *grenzen.g->tree);
    } else if (grenzen.g == nullptr && inNumOderGrenze(art)) {
        einNumerischesBild(*grenzen.f, a, b, n);
    }
}

// ---- histogram -------------------------------------------------------------------------------------------

void TPlotterGraphen::histogrammZeichnen(TListe& punkte, TColor farbe)
{
    (void)farbe;
    const std::vector<TVektorR2> p = punkteVon(punkte);
    TCanvas& c = zeichenflaeche.canvas;
    const int achse = zeileBegrenzt(termTree.yKoordinateToYPixel(0));
    // Each point gives the left edge and the height of a column, the next point its right edge:
    // (0; 2), (1; 5), (2; 0) make a column of height 2 from 0 to 1 and one of height 5 from 1 to
    // 2. The last height is not drawn. Writing k + 1 on the left avoids an unsigned underflow for
    // an empty list.
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        c.pen.color = clBlack;
        c.pen.width = 1;
        c.pen.style = TPenStyle::psSolid;
        c.pen.mode = TPenMode::pmCopy;
        c.brush.style = TBrushStyle::bsSolid;
        c.brush.color = clRed;
        const int x1 = termTree.xKoordinateToXPixel(p[k].x);
        const int x2 = termTree.xKoordinateToXPixel(p[k + 1].x);
        const int y1 = zeileBegrenzt(termTree.yKoordinateToYPixel(p[k].y));
        // The corners are put in order, so a negative height, which lies below the axis, also
        // gives a proper rectangle.
        c.rectangle(std::min(x1, x2), std::min(y1, achse), std::max(x1, x2), std::max(y1, achse));
    }
}

// ---- normal distribution ---------------------------------------------------------------------------------

void TPlotterGraphen::bereichSetzen(const std::string& label, const std::string& text)
{
    // Label and value are kept as a pair in the plotter before they are shown.
    bereichsLabel = label;
    bereichsWr = text;
    normalBereichZeigen(label, text);
}

namespace {

// The density at the stochastics tab's mean, as an invisible point that
// keeps it in view.
void mittelPunkt(TDiffTermTree& dichte, const TNormalDaten& d, TListe& punkte)
{
    long double y = 0;
    // Without a mean read from the tab, or with a density that has no value there, the list simply
    // stays as it is.
    if (d.tabErwartungswertGelesen && wert(dichte, d.tabErwartungswert, y))
        punkte.insertLast(
            new TTPunkt(TVektorR2{d.tabErwartungswert, y}, TPunktArt::UnsichtbarerPunkt, clRed));
}

// The density's earlier graphs go and the density of N(mu; sigma) becomes
// the function term; d receives the stochastics values, punkte the
// invisible point at the tab's mean. False when either fails.
bool dichteVorbereiten(TPlotterGraphen& p, long double sigma, long double mu, TNormalDaten& d, TListe& punkte)
{
    // The old density graphs are removed under each of the four dynamic kinds, since the previous
    // picture may have had a different one from the new.
    for (A art : {A::schraffiereLinksDynamisch, A::schraffiereRechtsDynamisch, A::schraffiereMittigDynamisch,
                  A::schraffiereAllesDynamisch})
        p.ausGraphListeEntfernt(art);
    TDiffTermTree* dichte = p.partnerRoutinen().normalDichte(sigma, mu);
    // The pointer is tested first, so the stochastics values are requested only once a density
    // exists. The density is used here but not released.
    if (dichte == nullptr || !p.partnerRoutinen().normalDaten(d))
        return false;
    mittelPunkt(*dichte, d, punkte);
    return true;
}

}  // namespace

// Draws the density with the interval chosen in the stochastics part and shows its probability. An
// active sigma range takes over completely and then fetches sigma and mu itself instead of using
// the arguments.
void TPlotterGraphen::normalverteilungZeichnen(long double sigma, long double mu)
{
    if (sigmaFaktor != 0) {
        sigmaUmgebungZeichnen();
        return;
    }
    // The flag is off while graphs are removed and added. Each way out of the routine after this
    // point has to switch it on again, the failed preparation included.
    aktualisieren = false;
    TNormalDaten d;
    TSortListe punkte;
    if (!dichteVorbereiten(*this, sigma, mu, d, punkte)) {
        aktualisieren = true;
        return;
    }
    ausschnittAenderung = false;
    const TIntervall& iv = d.normalIntervall;
    const auto flaeche = [&](long double von, long double bis) {
        return partner->glockenKurvenInhalt(mu, sigma, von, bis);
    };
    long double p = 0;
    std::string label;
    if (iv.minusUnendlich && iv.plusUnendlich) {
        p = 1;
        label = "P(X beliebig)";
    } else if (iv.minusUnendlich) {
        const long double r = iv.rechts;
        // Only the finite piece between the bound and the mean is integrated, the other half of
        // the curve counts as 0.5. For mu = 0 and sigma = 1, r = 1 gives 0.5 + 0.3413 = 0.8413 and
        // r = -1 gives 0.5 - 0.3413 = 0.1587.
        p = r <= d.erwartungswert ? 0.5L - flaeche(r, mu) : 0.5L + flaeche(mu, r);
        label = "P(X<=" + sechs(r) + ")";
    } else if (iv.plusUnendlich) {
        const long double l = iv.links;
        // The mirror image of the left case: a bound below the mean adds its piece to the right
        // half, one above it takes its piece away. With the same values l = -1 gives 0.8413.
        p = l <= d.erwartungswert ? 0.5L + flaeche(l, mu) : 0.5L - flaeche(mu, l);
        label = "P(X>=" + sechs(l) + ")";
    } else {
        p = flaeche(iv.links, iv.rechts);
        label = "P(" + sechs(iv.links) + "<=X<=" + sechs(iv.rechts) + ")";
    }
    // The area is a numeric value and may come out slightly above 1, which a probability must not
    // show.
    bereichSetzen(label, sechs(std::min(p, 1.0L)));
    // The picture follows merkeArt while the probability came from normalIntervall, so the two
    // have to describe the same range. One-sided kinds pass their single bound twice; the default
    // draws without bounds and passes 0 for both.
    switch (d.merkeArt) {
    case A::schraffiereLinksDynamisch:
        partner->dichteZeichnen(*this, d.merkeArt, true, iv.rechts, iv.rechts, punkte);
        break;
    case A::schraffiereRechtsDynamisch:
        partner->dichteZeichnen(*this, d.merkeArt, true, iv.links, iv.links, punkte);
        break;
    case A::schraffiereMittigDynamisch:
        partner->dichteZeichnen(*this, d.merkeArt, true, iv.links, iv.rechts, punkte);
        break;
    default:
        partner->dichteZeichnen(*this, A::schraffiereAllesDynamisch, false, 0, 0, punkte);
        break;
    }
    ausschnittAenderung = true;
    aktualisieren = true;
}

// Draws the density with the symmetric range of sigmaFaktor standard deviations around the mean
// and shows the probability of that range.
void TPlotterGraphen::sigmaUmgebungZeichnen()
{
    long double sigma = 0;
    long double mu = 0;
    // Left before any flag is touched, so there is nothing to restore on this path.
    if (!normalWerte(sigma, mu))
        return;
    aktualisieren = false;
    TNormalDaten d;
    TSortListe punkte;
    if (!dichteVorbereiten(*this, sigma, mu, d, punkte)) {
        aktualisieren = true;
        return;
    }
    // With mu = 10, sigma = 3 and sigmaFaktor = 2 the distance is 6, the range runs from 4 to 16
    // and its probability is about 0.9545.
    const long double abstand = sigmaFaktor * sigma;
    ausschnittAenderung = false;
    partner->dichteZeichnen(*this, A::schraffiereMittigDynamisch, true, mu - abstand, mu + abstand, punkte);
    ausschnittAenderung = true;
    const long double p = partner->glockenKurvenInhalt(mu, sigma, mu - abstand, mu + abstand);
    bereichSetzen("P(" + sechs(mu - abstand) + "<=X<=" + sechs(mu + abstand) + ")", sechs(std::min(p, 1.0L)));
    aktualisieren = true;
}
