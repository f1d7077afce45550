// The probability scale, the axes, the histograms of the discrete
// distributions and the curves over them.

#include "stochastics/stochastikZeichnung.h"

#include "core/Utils.h"
#include "core/drawtermclss.h"
#include "platform/canvas.h"
#include "plotter/dichteTerme.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>

namespace {

long double l(int i)
{
    return static_cast<long double>(i);
}

std::string ganz(int i)
{
    return floatToDezimalStr(l(i));
}

// P(X = k) of B(n; p) for k = 0 ... n in one walk outward from the mode,
// with the same ratios as the range sums.
std::vector<long double> binomialPunkte(const TStochastikMethoden& st, int n, long double p)
{
    // Entry k holds P(X = k). The size is at least 1, so a negative n yields a single 0 instead of
    // an empty vector.
    std::vector<long double> w(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    if (n < 0)
        return w;
    // With p at either end one value carries the whole probability. The walk cannot handle these
    // cases: pq would divide by zero at p = 1, and at p = 0 the downward ratios would divide by pq
    // = 0.
    if (p <= 0) {
        w[0] = 1;
        return w;
    }
    if (p >= 1) {
        w[static_cast<std::size_t>(n)] = 1;
        return w;
    }
    // The cap at n guards against (n + 1)p reaching n + 1 for p close to 1. Starting from the
    // largest value matters: q^n at k = 0 may underflow to 0, and every later product would then
    // stay 0. For n = 10, p = 0.3 the start is trunc(3.3) = 3.
    const int m = std::min(n, static_cast<int>(std::trunc((l(n) + 1) * p)));
    const long double pq = p / (1 - p);
    w[static_cast<std::size_t>(m)] = st.groessteBinomialWahrscheinlichkeit(n, p);
    // P(k) / P(k - 1) = pq (n + 1 - k) / k. For n = 4, p = 1/2 the mode 2 has 0.375, and k = 3
    // gets 0.375 * 2 / 3 = 0.25; the loop below uses the inverse ratio downward.
    for (int k = m + 1; k <= n; ++k)
        w[static_cast<std::size_t>(k)] = w[static_cast<std::size_t>(k - 1)] * pq * l(n + 1 - k) / l(k);
    for (int k = m - 1; k >= 0; --k)
        w[static_cast<std::size_t>(k)] = w[static_cast<std::size_t>(k + 1)] * l(k + 1) / (l(n - k) * pq);
    return w;
}

// The label of tick i (1 ... 10) of the level.
std::string tickText(long double stufe, int i)
{
    if (stufe <= 0.1L)
        return i == 10 ? "0,10" : "0,0" + ganz(i);
    // The number is pasted behind the comma without its leading zeros, so they must be supplied: i
    // = 3 gives 75 and needs "0,0" for 0,075, while i = 4 gives 100 and needs only "0,".
    if (stufe <= 0.25L) {
        if (i == 10)
            return "0,250";
        return (i <= 3 ? "0,0" : "0,") + ganz(25 * i);
    }
    if (stufe <= 0.5L) {
        if (i == 1)
            return "0,05";
        return i == 10 ? "0,50" : "0," + ganz(5 * i);
    }
    if (stufe <= 0.75L) {
        // Only the first tick has a leading zero after the comma here; the general rule would turn
        // 75 into 0,75, ten times too large.
        if (i == 1)
            return "0,075";
        return i == 10 ? "0,750" : "0," + ganz(75 * i);
    }
    return i == 10 ? "1,0" : "0," + ganz(i);
}

// The tick step of the level as a probability.
long double tickSchritt(long double stufe)
{
    // One tenth of the level. The thresholds have to agree with those in tickText and skalenStufe,
    // otherwise labels, bars and curves follow different scales.
    if (stufe <= 0.1L)
        return 0.01L;
    if (stufe <= 0.25L)
        return 0.025L;
    if (stufe <= 0.5L)
        return 0.05L;
    if (stufe <= 0.75L)
        return 0.075L;
    return 0.1L;
}

// The last value drawn of the open-ended histograms: five beyond the
// range, never more than 100.
int letzterWert(int k2)
{
    // The two branches join without a jump: 94 gives 99 and 95 gives 100. A range reaching beyond
    // 100 is therefore drawn only up to 100.
    return k2 <= 94 ? k2 + 5 : 100;
}

} // namespace

// stochastik may be null: the histogram methods then stop after clearing the picture, and the
// scale uses the level 1.
TStochastikZeichnung::TStochastikZeichnung(TImage& bild, TStochastikMethoden* stochastik)
    : bild(bild), stochastik(stochastik), wrAchsenstelle(bild.width() - 1)
{
}

TStochastikZeichnung::~TStochastikZeichnung() = default;

// ---- picture and probability scale ----

void TStochastikZeichnung::zeichenFlaecheLoeschen()
{
    TCanvas& c = bild.canvas;
    c.pen.color = clBlack;
    c.pen.width = 1;
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = stochastikFlaechenFarbe;
    c.rectangle(0, 0, bild.width(), bild.height());
}

// Rounds up to the next of five fixed levels, a value on a level staying there: 0.2 gives 0.25,
// 0.25 stays 0.25. Even maxp = 0 gives 0.1, so the result can be divided by.
long double TStochastikZeichnung::skalenStufe(long double maxp)
{
    if (maxp <= 0.1L)
        return 0.1L;
    if (maxp <= 0.25L)
        return 0.25L;
    if (maxp <= 0.5L)
        return 0.5L;
    if (maxp <= 0.75L)
        return 0.75L;
    return 1;
}

long double TStochastikZeichnung::pixelProWahrscheinlichkeit() const
{
    // The base line lies 21 pixels above the bottom and the top tick 5 pixels below the upper
    // edge, which leaves the height minus 26 for a full level. With height 326 and maxp = 0.2 that
    // is 300 / 0.25 = 1200 pixels per unit of probability, so a bar of 0.2 is 240 pixels high.
    const long double h = l(bild.height() - 26);
    return h / skalenStufe(stochastik ? stochastik->maxp : 1);
}

int TStochastikZeichnung::wahrscheinlichkeitToAnzYPixel(long double p) const
{
    return rundeInteger(p * pixelProWahrscheinlichkeit());
}

long double TStochastikZeichnung::anzYPixelToWahrscheinlichkeit(int y) const
{
    return l(y) / pixelProWahrscheinlichkeit();
}

void TStochastikZeichnung::skalaSetzen(long double ersatz)
{
    if (!stochastik)
        return;
    // A callback result of 0 counts as no wish, like a missing callback, and ersatz takes its
    // place. maxp has to be set before the first bar, because balken and achsenZeichnen both
    // derive their scale from it.
    stochastik->maxp = maximaleWr ? maximaleWr() : 0;
    if (stochastik->maxp == 0)
        stochastik->maxp = ersatz;
}

void TStochastikZeichnung::achsenZeichnen(int n, bool mitNull, bool mitGitter)
{
    // Besides drawing, this sets the origin and the units that kurveZeichnen hands to the term
    // tree, so a histogram has to be drawn before a curve is laid over it.
    TCanvas& c = bild.canvas;
    const int breite = bild.width();
    const int hoehe = bild.height();
    const int h = hoehe - 26;
    const long double stufe = skalenStufe(stochastik ? stochastik->maxp : 1);
    c.pen.color = clBlack;
    c.pen.width = 1;
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = stochastikFlaechenFarbe;
    c.font.color = clBlack;

    c.moveTo(achsenStelle, hoehe);
    c.lineTo(achsenStelle, 0);
    const long double schritt = l(h) / 10;
    for (int i = 1; i <= 10; ++i) {
        // The offset 5 aligns the ticks with the bars: i = 10 lands on y = 5, and i = 0 would land
        // on the base line at hoehe - 21.
        const int y = rundeInteger(l(h) - l(i) * schritt) + 5;
        c.moveTo(achsenStelle - 4, y);
        c.lineTo(achsenStelle + 4, y);
        if (mitGitter) {
            c.moveTo(10, y);
            c.lineTo(breite, y);
        }
        const std::string text = tickText(stufe, i);
        const int tw = c.textWidth(text);
        // The label stands to the right of the axis unless it would leave the picture there.
        if (achsenStelle < breite - tw - 5)
            c.textOut(achsenStelle + 5, y, text);
        else
            c.textOut(achsenStelle - tw - 5, y, text);
    }
    // The probability that 40 pixels stand for: the tick step divided by the tick distance, times
    // 40.
    binomGeoyLaenge = tickSchritt(stufe) * 40 / (l(h) / 10);

    // Outside the binomial case the counts 500, 1000 and 10000 are shown with 100 ticks, and the
    // labels are multiplied back below. For the binomial distribution every value keeps its tick
    // and teiler thins out the labels, every fourth one for n = 100.
    int anzahl = n;
    int teiler = 1;
    if (binomialVerteilung)
        teiler = std::max(n / 25, 1);
    else if (n == 500 || n == 1000 || n == 10000)
        anzahl = 100;
    // One column per value plus one spare column on each side, right of a 30 pixel margin. balken
    // divides the width in the same way, so with equal counts the bars stand centred over their
    // ticks.
    const long double u = l(breite - 30) / (l(anzahl) + 2);
    binomGeoxLaenge = 40 / u;
    c.moveTo(0, hoehe - 21);
    c.lineTo(breite, hoehe - 21);
    // This is the pixel of value 0, the same formula as x below with i = 0; a curve would be
    // shifted against the bars if the two differed.
    binomGeox0 = static_cast<int>(std::trunc(u - 0.5L)) + 30;
    binomGeoy0 = hoehe - 21;
    // Without grid the ticks are one line hanging down from the base line
    // (which it runs along between them).
    std::vector<TPoint> ticks;
    std::vector<std::pair<int, int>> beschriftungen;
    for (int i = mitNull ? 0 : 1; i <= anzahl; ++i) {
        const int x = static_cast<int>(std::trunc((l(i) + 1) * u - 0.5L)) + 30;
        if (mitGitter) {
            c.moveTo(x, hoehe - 16);
            c.lineTo(x, hoehe - 21);
            c.moveTo(x, hoehe - 21);
            c.lineTo(x, 0);
        } else {
            ticks.push_back({x, hoehe - 21});
            ticks.push_back({x, hoehe - 16});
            ticks.push_back({x, hoehe - 21});
        }
        bool beschriften = false;
        int zahl = i;
        // Up to 20 values all are labelled, up to 50 the odd ones, beyond that the multiples of
        // teiler or of 4.
        if (anzahl <= 20)
            beschriften = true;
        else if (anzahl <= 50)
            beschriften = i % 2 == 1;
        else if (binomialVerteilung)
            beschriften = i % teiler == 0 && i != 500;
        else if (i % 4 == 0 && i != 100) {
            // With 100 ticks standing for 500 values, tick 4 is labelled 20. Other counts above
            // 100 get ticks but no numbers.
            beschriften = true;
            if (n == 500)
                zahl = 5 * i;
            else if (n == 1000)
                zahl = 10 * i;
            else if (n == 10000)
                zahl = 100 * i;
            else if (n > 100)
                beschriften = false;
        }
        if (beschriften)
            beschriftungen.push_back({x - 5, zahl});
    }
    c.polyline(ticks);
    // The last number keeps its whole width inside the picture; a number
    // it then runs into gives way to it.
    if (!beschriftungen.empty()) {
        auto& [x, zahl] = beschriftungen.back();
        // The outer max wins in a picture narrower than the number, so the text then starts at 0.
        x = std::max(std::min(x, breite - c.textWidth(ganz(zahl)) - 1), 0);
        if (beschriftungen.size() > 1) {
            const auto& [xVorher, zahlVorher] = beschriftungen[beschriftungen.size() - 2];
            // Numbers need a gap of 3 pixels. The erase moves the last entry forward, so the
            // references x and zahl must not be used after it.
            if (xVorher + c.textWidth(ganz(zahlVorher)) + 3 > x)
                beschriftungen.erase(beschriftungen.end() - 2);
        }
    }
    for (const auto& [x, zahl] : beschriftungen)
        c.textOut(x, hoehe - 15, ganz(zahl));
}

// ---- histograms ----

// A bar at most two pixels wide is only its outline: one or two columns
// in the pen colour. Such bars (every bar of a histogram with several
// hundred values) are gathered into one line through their columns and set
// pixel by pixel, flushed whenever the pen colour changes, so that the
// picture is the same as with one rectangle each. The joins run along the
// base line, which the axis covers afterwards.
void TStochastikZeichnung::balken(int k, int anzahl, long double wahrscheinlichkeit)
{
    const int hoehe = bild.height();
    const long double u = l(bild.width() - 30) / (l(anzahl) + 2);
    // x2 is always one less than x1 of the next bar, since both round the same product. With width
    // 630 and anzahl = 10, u is 50: bar 0 runs from 55 to 104, bar 1 starts at 105, and the tick
    // of 0 is at 79.
    const int x1 = rundeInteger(u * (l(k) + 1) - u / 2) + 30;
    const int x2 = rundeInteger(u * (l(k) + 2) - u / 2) + 29;
    const int y1 = hoehe - 21 - wahrscheinlichkeitToAnzYPixel(wahrscheinlichkeit);
    const int y2 = hoehe - 20;
    TCanvas& c = bild.canvas;
    const int links = std::min(x1, x2);
    // The right edge is exclusive, so breite is the distance from the first to the last column: 0
    // means one column, 1 means two.
    const int breite = std::max(std::max(x1, x2) - links - 1, 0);
    const bool schmal = breite <= 1 && c.pen.width <= 1 && c.pen.style == TPenStyle::psSolid &&
                        c.pen.mode == TPenMode::pmCopy;
    // A wide bar also flushes what was gathered, which keeps the painting order from left to
    // right.
    if (!schmal || (!schmaleBalken.empty() && schmaleFarbe != c.pen.color))
        schmaleBalkenZeichnen();
    if (!schmal) {
        c.rectangle(x1, y1, x2, y2);
        return;
    }
    schmaleFarbe = c.pen.color;
    const int oben = std::min(y1, y2);
    // The lower edge is exclusive as well, hence the - 1; the max keeps a bar of height 0 at one
    // row.
    const int unten = std::max(oben, std::max(y1, y2) - 1);
    for (int x = links; x <= links + breite; ++x) {
        schmaleBalken.push_back({x, unten});
        schmaleBalken.push_back({x, oben});
        schmaleBalken.push_back({x, unten});
    }
}

void TStochastikZeichnung::schmaleBalkenZeichnen()
{
    if (schmaleBalken.empty())
        return;
    TCanvas& c = bild.canvas;
    // balken comes here with the pen already set for the next bar, so that colour has to be
    // restored after the gathered bars are drawn in theirs.
    const TColor vorher = c.pen.color;
    c.pen.color = schmaleFarbe;
    if (schmaleBalken.size() == 1)
        schmaleBalken.push_back(schmaleBalken.front());
    c.polyline(schmaleBalken);
    c.pen.color = vorher;
    schmaleBalken.clear();
}

void TStochastikZeichnung::zeichneBinomialHistogramm(int n, int k1, int k2, long double p, bool annahme,
                                                     TColor farbe)
{
    const TCanvas::TMalSitzung sitzung(bild.canvas);
    zeichenFlaecheLoeschen();
    if (!stochastik)
        return;
    // The probability at the mode is the highest bar, so the replacement scale fits all of them.
    skalaSetzen(stochastik->groessteBinomialWahrscheinlichkeit(n, p));
    const std::vector<long double> w = binomialPunkte(*stochastik, n, p);
    TCanvas& c = bild.canvas;
    for (int k = 0; k <= n; ++k) {
        // The two modes treat the bounds alike, as coloured: for k1 = 3, k2 = 7 annahme colours 3
        // to 7, and otherwise 0 to 3 and 7 to n are coloured.
        const bool gefaerbt = annahme ? (k1 <= k && k <= k2) : !(k1 < k && k < k2);
        // Beyond 200 values a bar may be nothing but outline, so the pen has to carry the colour
        // that the brush would show.
        c.pen.color = gefaerbt && n > 200 ? farbe : clBlack;
        c.brush.color = gefaerbt ? farbe : stochastikFlaechenFarbe;
        balken(k, n, w[static_cast<std::size_t>(k)]);
    }
    // No colour change follows the last bars, so they must be flushed here, before the axis is
    // drawn over their joins.
    schmaleBalkenZeichnen();
    achsenZeichnen(n, true, false);
    c.pen.color = clBlack;
}

void TStochastikZeichnung::zeichneHypergeometrischHistogramm(int m, int s, int n, int k1, int k2, int maxk)
{
    const TCanvas::TMalSitzung sitzung(bild.canvas);
    zeichenFlaecheLoeschen();
    if (!stochastik)
        return;
    skalaSetzen(stochastik->groessteHypergeometrischeWahrscheinlichkeit(m, s, n));
    TCanvas& c = bild.canvas;
    for (int k = 0; k <= maxk; ++k) {
        c.pen.color = clBlack;
        c.brush.color = k1 <= k && k <= k2 ? clRed : stochastikFlaechenFarbe;
        // maxk is both the last bar and the count for the column width, and the axis below must
        // get the same number.
        balken(k, maxk, stochastik->hypergeometrischeWahrscheinlichkeit(m, s, n, k));
    }
    schmaleBalkenZeichnen();
    achsenZeichnen(maxk, true, false);
}

void TStochastikZeichnung::zeichnePoissonHistogramm(long double mue, int k1, int k2)
{
    const TCanvas::TMalSitzung sitzung(bild.canvas);
    zeichenFlaecheLoeschen();
    if (!stochastik)
        return;
    k2 = std::min(k2, 100);
    const int b = letzterWert(k2);
    // The whole part of mue is a mode of the Poisson distribution, so the range from modus to
    // modus yields the highest bar.
    const int modus = static_cast<int>(std::trunc(mue));
    skalaSetzen(stochastik->poissonBereichsWahrscheinlichkeit(mue, modus, modus));
    TCanvas& c = bild.canvas;
    for (int k = 0; k <= b; ++k) {
        c.pen.color = clBlack;
        c.brush.color = k1 <= k && k <= k2 ? clRed : stochastikFlaechenFarbe;
        balken(k, b, stochastik->poissonBereichsWahrscheinlichkeit(mue, k, k));
    }
    schmaleBalkenZeichnen();
    achsenZeichnen(b, true, false);
}

void TStochastikZeichnung::zeichneGeometrischHistogramm(long double p, int k1, int k2)
{
    const TCanvas::TMalSitzung sitzung(bild.canvas);
    zeichenFlaecheLoeschen();
    if (!stochastik)
        return;
    const int b = letzterWert(k2);
    // The probabilities fall from k = 1 on, where the value is p itself, so p is the maximum.
    skalaSetzen(p);
    TCanvas& c = bild.canvas;
    for (int k = 1; k <= b; ++k) {
        c.pen.color = clBlack;
        c.brush.color = k1 <= k && k <= k2 ? clRed : stochastikFlaechenFarbe;
        // k - 1 failures precede the first success: p = 0.5 and k = 3 give 0.5 * 0.25 = 0.125.
        balken(k, b, p * std::pow(1 - p, l(k - 1)));
    }
    schmaleBalkenZeichnen();
    achsenZeichnen(b, false, false);
}

void TStochastikZeichnung::zeichneNegativBinomialHistogramm(long double p, int k1, int k2, int erfolge)
{
    const TCanvas::TMalSitzung sitzung(bild.canvas);
    zeichenFlaecheLoeschen();
    if (!stochastik)
        return;
    const int b = letzterWert(k2);
    // P(X = k) is p times the probability of erfolge - 1 successes in the k - 1 trials before, so
    // p is an upper bound for the bars, though not necessarily reached.
    skalaSetzen(p);
    TCanvas& c = bild.canvas;
    for (int k = 1; k <= b; ++k) {
        c.pen.color = clBlack;
        c.brush.color = k1 <= k && k <= k2 ? clRed : stochastikFlaechenFarbe;
        balken(k, b, stochastik->negativeBinomialWahrscheinlichkeit(p, k, erfolge));
    }
    schmaleBalkenZeichnen();
    achsenZeichnen(b, false, false);
}

void TStochastikZeichnung::zeichneVollstaendigHistogramm(TVollstaendigeSerie typ, int anz, int t, int k1, int k2)
{
    const TCanvas::TMalSitzung sitzung(bild.canvas);
    zeichenFlaecheLoeschen();
    if (!stochastik)
        return;
    const int b = letzterWert(k2);
    skalaSetzen(0.5L);
    TCanvas& c = bild.canvas;
    // A range starting beyond the last drawn value leaves only the axes.
    if (k1 <= b) {
        // The list runs past k2 up to b, so the bars behind the range appear uncoloured; values
        // below k1 are not computed and stay without a bar.
        std::unique_ptr<TListe> liste = stochastik->alleVollstaendigeSerieWahrscheinlichkeiten(typ, anz, t, k1, b);
        int k = k1;
        // k is advanced together with the list, since the elements carry only the probability and
        // not their position.
        for (liste->reset(); !liste->endpos(); liste->advance(), ++k) {
            const auto* wert = dynamic_cast<const TExtended*>(liste->getElem());
            c.pen.color = clBlack;
            c.brush.color = k <= k2 ? clRed : stochastikFlaechenFarbe;
            balken(k, b, wert ? wert->getValue() : 0);
        }
    }
    schmaleBalkenZeichnen();
    achsenZeichnen(b, false, false);
}

// ---- curves ----

void TStochastikZeichnung::kurveZeichnen(const std::string& s, long double von, long double bis)
{
    // The old tree is released before the new one is built; assignment alone would keep both alive
    // during the construction.
    stochastikTermTree.reset();
    stochastikTermTree = std::make_unique<TIntTermTree>(s, "x", nullptr, &bild);
    stochastikTermTree->build();
    // Takes over origin and units from the last achsenZeichnen, so the curve matches the bars only
    // if their axes were drawn last.
    stochastikTermTree->setKoordinatenWerte(binomGeox0, binomGeoy0, binomGeoxLaenge, binomGeoyLaenge);
    TIntervall intervall;
    intervall.minusUnendlich = false;
    intervall.plusUnendlich = false;
    intervall.links = von;
    intervall.rechts = bis;
    int fehlerNummer = 0;
    std::string fehler;
    stochastikTermTree->plot2D(clBlack, intervall, TKurvenArt::sonstigeKurve, nullptr, fehlerNummer, fehler);
}

std::string TStochastikZeichnung::normalAnnaeherungZeichnen(int n, long double p)
{
    // Mean and deviation are those of the binomial distribution: n = 100, p = 0.5 gives 50 and 5.
    // With p = 0 or 1 sigma would be 0, so p has to lie strictly between. The curve extends one
    // value beyond the bars on both sides.
    const long double sigma = std::sqrt(l(n) * p * (1 - p));
    const std::string dichte = normalDichteTerm(l(n) * p, sigma);
    kurveZeichnen(dichte, -1, l(n) + 1);
    return dichte;
}

std::string TStochastikZeichnung::exponentialDichteZeichnen(long double p, int k2)
{
    // The rate -ln(1 - p) makes e^(-rate k) equal to (1 - p)^k, so the exponential tail meets the
    // geometric one at whole k. For p = 0.5 the argument is 1 / 0.6931 = 1.4427; p = 0 would
    // divide by zero.
    const std::string dichte = exponentialVerteilungsTexte(1 / (-std::log(1 - p))).dichte;
    // The right end is one beyond letzterWert(k2): k2 = 94 gives 100 against a last bar at 99, and
    // from 95 on it is 101 against 100.
    kurveZeichnen(dichte, 0, k2 < 95 ? l(k2) + 6 : 101);
    return dichte;
}

std::string TStochastikZeichnung::inversText(int k, long double w)
{
    // Both bounds are turned into text here, so the wording exists only in the overload below. k +
    // 1 is formed as an int, so k must be below the largest int.
    return inversText(ganz(k), ganz(k + 1), w);
}

std::string TStochastikZeichnung::inversText(const std::string& k, const std::string& kPlusEins, long double w)
{
    return "P(X <= " + k + ") <= " + floatToDezimalStr(w) + " und " + "P(X <= " + kPlusEins + ") >= " +
           floatToDezimalStr(w);
}
