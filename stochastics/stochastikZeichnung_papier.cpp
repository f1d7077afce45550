// The drawings of the tests: the bar range and region texts of a binomial
// test, and the probability paper of the graphical normality test.

#include "stochastics/stochastikZeichnung.h"

#include "core/Utils.h"
#include "linalg2d/matrixclss.h"
#include "platform/canvas.h"
#include "stochastics/stochastikNumerik.h"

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

std::string bereich(int a, int b)
{
    return "[" + ganz(a) + ";" + ganz(b) + "]";
}

// With no value rejected, the whole range 0 ... n is accepted and the type-1 error is exactly 0.
TBinTestTexte keinAblehnungsbereich(int n)
{
    return {"Es existiert kein Ablehnungsbereich", "Annahmebereich: " + bereich(0, n), "0", true, false};
}

TBinTestTexte keinAnnahmebereich(int n)
{
    return {"Ablehnungsbereich: " + bereich(0, n), "Es existiert kein Annahmebereich", "1", false, true};
}

// The label of z = -3 + (i - 1) / 2 on the z axis.
std::string zText(int i)
{
    // Counts in half steps from z = 0 so that the text comes from whole numbers: i = 4 gives halbe
    // = -3 and the text "-1,5", i = 14 gives 7 and "3,5".
    const int halbe = i - 7; // z = halbe / 2
    if (halbe % 2 == 0)
        return ganz(halbe / 2) + ",0";
    // Integer division turns -1 / 2 into 0 and loses the sign, so without this case z = -0,5 would
    // be labelled "0,5".
    if (halbe == -1)
        return "-0,5";
    return ganz(halbe / 2) + ",5";
}

// The tabulated probabilities below 0,5 of the p axis.
constexpr long double papierWahrscheinlichkeiten[] = {0.001L, 0.005L, 0.01L, 0.02L, 0.03L, 0.04L,
                                                     0.05L,  0.1L,   0.2L,  0.3L,  0.4L};

} // namespace

// ---- binomial test ----

void TStochastikZeichnung::histogrammGrenzenBestimmen(TBerechnungStatistik aufgabe, bool ablehnung, int links,
                                                      int rechts, int n, int& k1, int& k2)
{
    // For the rejection region k1 and k2 are the inner ends of its two tails (k <= k1 or k >= k2);
    // for the acceptance region they are its first and last value. A tail the test lacks gets -1
    // or n + 1, just outside 0 ... n. Right-sided with n = 10 and R = 8: rejection gives (-1, 8),
    // so 8 ... 10; acceptance gives (0, 7).
    switch (aufgabe) {
    case TBerechnungStatistik::berechneBinomialEinseitigRechts:
        k1 = ablehnung ? -1 : 0;
        k2 = ablehnung ? rechts : rechts - 1;
        break;
    case TBerechnungStatistik::berechneBinomialEinseitigLinks:
        k1 = ablehnung ? links : links + 1;
        k2 = ablehnung ? n + 1 : n;
        break;
    case TBerechnungStatistik::berechneBinomialZweiseitig:
        k1 = ablehnung ? links : links + 1;
        k2 = ablehnung ? rechts : rechts - 1;
        break;
    default:
        break;
    }
}

TBinTestTexte TStochastikZeichnung::binTestAnzeigeRechts(int n, int rechts, int r, long double p) const
{
    // R = n + 1 and R = 0 are the limits at which one region is empty; they are caught first
    // because "[n+1;n]" or "[0;-1]" would be printed otherwise.
    if (rechts == n + 1)
        return keinAblehnungsbereich(n);
    if (rechts == 0)
        return keinAnnahmebereich(n);
    // The type-1 error is P(R <= X <= n) under p; without a stochastics object it is shown as 0.
    // The parameter r is only printed, so the caller must pass R - 1 for the two regions to meet.
    const long double alpha = stochastik ? stochastik->binomialBereichsWahrscheinlichkeit(n, rechts, n, p) : 0;
    return {"Ablehnungsbereich: " + bereich(rechts, n), "Annahmebereich: " + bereich(0, r), floatToDezimalStr(alpha),
            false, false};
}

// The parameter l hides the conversion helper l(int) in this body and in binTestAnzeigeMittig, so
// the helper cannot be called here; bereich still reaches it through ganz.
TBinTestTexte TStochastikZeichnung::binTestAnzeigeLinks(int n, int links, int l, long double p) const
{
    if (links == -1)
        return keinAblehnungsbereich(n);
    if (links == n)
        return keinAnnahmebereich(n);
    const long double alpha = stochastik ? stochastik->binomialBereichsWahrscheinlichkeit(n, 0, links, p) : 0;
    return {"Ablehnungsbereich: " + bereich(0, links), "Annahmebereich: " + bereich(l, n), floatToDezimalStr(alpha),
            false, false};
}

TBinTestTexte TStochastikZeichnung::binTestAnzeigeMittig(int n, int links, int rechts, int l, int r,
                                                         long double p) const
{
    const auto P = [this, n, p](int a, int b) {
        return stochastik ? stochastik->binomialBereichsWahrscheinlichkeit(n, a, b, p) : 0;
    };
    if (links == n)
        return keinAnnahmebereich(n);
    // An empty left tail leaves a right-sided test, with the same limiting cases as in
    // binTestAnzeigeRechts.
    if (links == -1) {
        if (rechts == n + 1)
            return keinAblehnungsbereich(n);
        if (rechts == 0)
            return keinAnnahmebereich(n);
        return {"Ablehnungsbereich: " + bereich(rechts, n), "Annahmebereich: " + bereich(0, r),
                floatToDezimalStr(P(rechts, n)), false, false};
    }
    if (rechts == n + 1)
        return {"Ablehnungsbereich: " + bereich(0, links), "Annahmebereich: " + bereich(links + 1, n),
                floatToDezimalStr(P(0, links)), false, false};
    // The two tails touch or share a value, so nothing is left between them to accept: L = 4 and R
    // = 5 already reject everything.
    if (rechts == 0 || rechts == links || rechts == links + 1)
        return keinAnnahmebereich(n);
    // The error of both tails is taken as the complement of the acceptance region, which holds
    // only if l = L + 1 and r = R - 1. For n = 10, L = 1, R = 9 the texts show [0;1] und [9;10]
    // and [2;8], and the error is 1 - P(2 <= X <= 8).
    return {"Ablehnungsbereich: " + bereich(0, links) + " und " + bereich(rechts, n),
            "Annahmebereich: " + bereich(l, r), floatToDezimalStr(1 - P(l, r)), false, false};
}

// ---- probability paper ----

int TStochastikZeichnung::zWertToYPixel(long double z) const
{
    // The scale of a pixels is cut into 14 half units of z, from -3,5 on the base line to 3,5 at
    // the top. With H = 306, a = 280 and u = 20, so z = 0 lies at 280 - 7 * 20 + 5 = 145.
    const long double a = l(bild.height() - 26);
    const long double u = a / 14;
    return rundeInteger(a - (2 * (z + 3) + 1) * u) + 5;
}

long double TStochastikZeichnung::yPixelToZWert(int y) const
{
    const long double a = l(bild.height() - 26);
    const long double u = a / 14;
    // Solves the formula of zWertToYPixel for z; a change to one needs the same change in the
    // other. With H = 306, y = 145 gives 140 / 40 - 3,5 = 0.
    return (a + 5 - l(y)) / (2 * u) - 3.5L;
}

int TStochastikZeichnung::messwertToXPixel(long double minWert, long double maxWert, long double wert) const
{
    // The width is split into 11 whole-pixel parts: ten carry the measured range, the last stays
    // free on the right. achsenZeichnenNormalTest uses the same e, which keeps points and marks
    // aligned. With W = 580, e = 50, and 25 in the range 0 ... 100 lands at 125 + 30 = 155.
    const int e = (bild.width() - 30) / 11;
    if (maxWert == minWert)
        return 30;
    const long double x = l(e) * (wert - minWert) / ((maxWert - minWert) / 10);
    if (!std::isfinite(x))
        return 30;
    // Converting a long double beyond the int range is undefined behaviour, so values far outside
    // the range are clamped first.
    return static_cast<int>(std::trunc(std::clamp(x, -1e9L, 1e9L))) + 30;
}

long double TStochastikZeichnung::xPixelToMesswert(int x, long double minWert, long double maxWert) const
{
    // Below a width of 41 pixels the integer division gives 0; the lower bound of 1 avoids
    // dividing by it.
    const int e = std::max((bild.width() - 30) / 11, 1);
    return minWert + (maxWert - minWert) / 10 * l(x - 30) / l(e);
}

// The quantiles come from the closed form of the normal distribution
// function, which agrees with a Simpson strip search to far below a pixel.
void TStochastikZeichnung::wrPapierBezeichnungErzeugen()
{
    // The rows hold pixel positions for the current height, so they must be built again after the
    // height changes and before the p axis is drawn.
    wrPapierBezeichnung.assign(23, {0, 0});
    for (std::size_t i = 0; i < std::size(papierWahrscheinlichkeiten); ++i) {
        const long double p = papierWahrscheinlichkeiten[i];
        const long double z = stochastikNumerik::normalQuantil(p);
        wrPapierBezeichnung[i] = {p, l(zWertToYPixel(z))};
        // By the symmetry of the normal distribution the quantile of 1 - p is -z, so each table
        // entry also fills the mirrored row: p = 0,001 gives rows 0 and 22. Row 11 in the middle
        // is left for p = 0,5.
        wrPapierBezeichnung[22 - i] = {1 - p, l(zWertToYPixel(-z))};
    }
    wrPapierBezeichnung[11] = {0.5L, l(zWertToYPixel(0))};
}

void TStochastikZeichnung::achsenZeichnenNormalTest(bool mitBezeichnungen, long double minMesswert,
                                                    long double maxMesswert)
{
    TCanvas& c = bild.canvas;
    const int breite = bild.width();
    const int hoehe = bild.height();
    const long double a = l(hoehe - 26);
    const long double u = a / 14;
    const int e = (breite - 30) / 11;
    c.pen.width = 1;
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = stochastikFlaechenFarbe;

    // Text goes to the right of its axis and switches to the left where it would run over the
    // picture's right edge.
    const auto beschriften = [&c, breite](int stelle, int y, const std::string& text) {
        const int tw = c.textWidth(text);
        if (stelle < breite - tw - 5)
            c.textOut(stelle + 5, y, text);
        else
            c.textOut(stelle - tw - 5, y, text);
    };
    if (achsenTyp != TAchsentyp::pAchse) {
        c.pen.color = clBlack;
        c.font.color = clBlack;
        c.moveTo(achsenStelle, 0);
        c.lineTo(achsenStelle, hoehe);
        // Keeps the four-pixel tick inside the picture when the axis stands at the left edge; the
        // p axis does the same at the right edge.
        const int xs = std::max(achsenStelle, 5);
        for (int i = 1; i <= 14; ++i) {
            // The i-th line is the row zWertToYPixel gives for z = -3 + (i - 1) / 2, the value
            // zText writes beside it.
            const int y = rundeInteger(a - l(i) * u) + 5;
            c.moveTo(xs - 4, y);
            c.lineTo(xs + 4, y);
            c.moveTo(1, y);
            c.lineTo(breite, y);
            beschriften(achsenStelle, y, zText(i));
        }
    }
    if (achsenTyp != TAchsentyp::zAchse) {
        c.pen.color = clGreen;
        c.font.color = clGreen;
        c.moveTo(wrAchsenstelle, 0);
        c.lineTo(wrAchsenstelle, hoehe);
        const int xs = std::min(wrAchsenstelle, breite - 5);
        for (const auto& zeile : wrPapierBezeichnung) {
            const int y = static_cast<int>(std::trunc(zeile[1]));
            c.moveTo(xs - 4, y);
            c.lineTo(xs + 4, y);
            c.moveTo(1, y);
            c.lineTo(breite, y);
            beschriften(wrAchsenstelle, y, floatToDezimalStr(zeile[0]));
        }
    }
    c.pen.color = clBlack;
    c.font.color = clBlack;
    c.moveTo(0, hoehe - 21);
    c.lineTo(breite, hoehe - 21);
    const long double s = (maxMesswert - minMesswert) / 10;
    for (int i = 0; i <= 10; ++i) {
        const int x = e * i + 30;
        c.moveTo(x, hoehe - 16);
        c.lineTo(x, hoehe - 21);
        if (mitBezeichnungen) {
            const std::string text = floatToDezimalStr(minMesswert + l(i) * s);
            c.textOut(x - c.textWidth(text) / 2, hoehe - 16, text);
        }
        // Four small marks divide each of the ten parts; after the last main mark there is nothing
        // to divide. The step e / 5 is cut to whole pixels, so for e = 53 they stand 10 apart and
        // the last gap is 13.
        if (i < 10)
            for (int j = 1; j <= 4; ++j) {
                c.moveTo(x + (e / 5) * j, hoehe - 16);
                c.lineTo(x + (e / 5) * j, hoehe - 21);
            }
    }
}

TPapierGerade TStochastikZeichnung::zeichneNormalTestGraphisch(const std::vector<TPapierPunkt>& punkte,
                                                               long double minwert, long double maxwert)
{
    zeichenFlaecheLoeschen();
    achsenZeichnenNormalTest(true, minwert, maxwert);
    TPapierGerade g;
    // Without points there is no line: the empty paper stays and the result keeps its zeros and
    // empty info.
    if (punkte.empty())
        return g;
    TCanvas& c = bild.canvas;
    TMatrix m;
    for (const TPapierPunkt& pt : punkte) {
        m.push_back({pt.x, pt.y});
        const int x = messwertToXPixel(minwert, maxwert, pt.x);
        const int y = zWertToYPixel(pt.y);
        c.pen.color = clBlack;
        c.brush.style = TBrushStyle::bsSolid;
        c.brush.color = pt.farbe;
        c.ellipse(x - 5, y - 5, x + 5, y + 5);
    }
    TMatrizenRechnung rechnung;
    rechnung.ausgleichsGeradey(m, g.steigung, g.abschnitt);
    // The line is drawn from the first to the last point as passed, so it spans all points only if
    // they are ordered by x.
    const long double xa = punkte.front().x;
    const long double xe = punkte.back().x;
    c.pen.color = clBlue;
    c.pen.width = 1;
    c.moveTo(messwertToXPixel(minwert, maxwert, xa), zWertToYPixel(g.steigung * xa + g.abschnitt));
    c.lineTo(messwertToXPixel(minwert, maxwert, xe), zWertToYPixel(g.steigung * xe + g.abschnitt));
    c.pen.color = clBlack;
    // A plus sign is added only for an intercept >= 0, since a negative one brings its own minus.
    g.info = "Ausgleichsgerade: y=" + floatToStrGerundet(6, g.steigung) + "*x" +
             (g.abschnitt >= 0 ? "+" + floatToStrGerundet(6, g.abschnitt) : floatToStrGerundet(6, g.abschnitt));
    g.korrelation = rechnung.rxy(m);
    return g;
}
