// The coordinate system of the plotting side: mapping between pixels and
// coordinates, grid and axes, zoom in 1-2-5 steps, and the rubber-band
// selection.
#include "core/drawtermclss.h"

#include "core/drawtermclss_intern.h"
#include "core/einheitGerundet.h"
#include "core/exakteZahl.h"
#include "core/toleranz.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

char ersteZiffer(long double laenge)
{
    const std::string text = allgemeinerZahlText(laenge);
    return text.empty() ? ' ' : text[0];
}

// The rule for values above 100: the largest of 10^8 .. 100 exceeded.
long double stufeUeber100(const mpq_class& v)
{
    for (long stufe = 100000000; stufe >= 1000; stufe /= 10)
        if (v > stufe)
            return static_cast<long double>(stufe);
    return 100;
}

// The rule for values from 1 to 100 in the steps 1, 2, 5; the thresholds
// 7,5, 3,5 and 1,5 compared as halves.
long double stufeBis100(const mpq_class& v)
{
    if (v > 75)
        return 100;
    if (v > 35)
        return 50;
    if (v > 15)
        return 20;
    if (2 * v > 15)
        return 10;
    if (2 * v > 7)
        return 5;
    if (2 * v > 3)
        return 2;
    return 1;
}

// The labels of the axes: the general text with 8 significant digits.
std::string achsenText(long double wert)
{
    return allgemeinerZahlText(wert, 8);
}

}  // namespace

// ---------------------------------------------------------------------------
// Mapping
// ---------------------------------------------------------------------------

long double TDrawTermtree::xPixelToXKoordinate(int xpixel) const
{
    return (static_cast<long double>(xpixel) - x0) / (40 / xLaenge);
}

long double TDrawTermtree::yPixelToYKoordinate(int ypixel) const
{
    return (static_cast<long double>(y0) - ypixel) / (40 / yLaenge);
}

int TDrawTermtree::xKoordinateToXPixel(long double x) const
{
    return drawintern::koordinateZuPixel(x0, 1, x, 40 / xLaenge);
}

int TDrawTermtree::yKoordinateToYPixel(long double y) const
{
    return drawintern::koordinateZuPixel(y0, -1, y, 40 / yLaenge);
}

// ---------------------------------------------------------------------------
// Setting the system, zoom
// ---------------------------------------------------------------------------

void TDrawTermtree::setKoordinatenWerte(int px0, int py0, long double pxLaenge,
                                        long double pyLaenge)
{
    x0 = px0;
    y0 = py0;
    xLaenge = pxLaenge;
    yLaenge = pyLaenge;
}

void TDrawTermtree::zurueckSetzen()
{
    xLaenge = 1;
    yLaenge = 1;
    x0 = bildBreite() / 2;
    y0 = bildHoehe() / 2;
}

long double TDrawTermtree::neuerFaktorHinaus(long double laenge)
{
    if (toleranz::vergleiche(laenge, 1) < 0) {
        if (toleranz::vergleiche(laenge, 0.5L) == 0)
            return 2;
        if (toleranz::vergleiche(laenge, 0.1L) == 0)
            return 5;
        return 10;
    }
    return ersteZiffer(laenge) == '2' ? 2.5L : 2;
}

long double TDrawTermtree::neuerFaktorHinein(long double laenge)
{
    const int v = toleranz::vergleiche(laenge, 1);
    if (v > 0)
        return ersteZiffer(laenge) == '5' ? 2.5L : 2;
    if (v == 0)
        return 2;
    return toleranz::vergleiche(laenge, 0.5L) == 0 ? 5 : 10;
}

void TDrawTermtree::zoomen(long double x, long double y, bool verzerrungErlaubt, bool hineinErlaubt)
{
    constexpr long double grenzeHinaus = 2.5e9L;
    constexpr long double grenzeHinein = 4e-10L;
    constexpr long double groessteLaenge = 5e9L;
    const long double rechterRand = xPixelToXKoordinate(bildBreite());
    const long double obererRand = yPixelToYKoordinate(0);

    long double lx = 1;
    if (std::fabs(x) > rechterRand - 1) {
        do
            lx *= neuerFaktorHinaus(lx);
        while (!(std::fabs(x) < lx * rechterRand) && !(lx > grenzeHinaus));
    }
    long double ly = 1;
    if (std::fabs(y) > obererRand - 1) {
        do
            ly *= neuerFaktorHinaus(ly);
        while (!(std::fabs(y) < ly * obererRand) && !(ly > grenzeHinaus));
    } else if (std::fabs(y) < 0.5L && !toleranz::istNull(y) && hineinErlaubt) {
        do
            ly /= neuerFaktorHinein(ly);
        while (!(ly < std::fabs(10 * y)) && !(ly < grenzeHinein));
    }
    xLaenge = lx * rechterRand >= groessteLaenge ? groessteLaenge : lx;
    yLaenge = ly * obererRand >= groessteLaenge ? groessteLaenge : ly;
    if (!verzerrungErlaubt) {
        const long double groesser = std::fmax(xLaenge, yLaenge);
        xLaenge = groesser;
        yLaenge = groesser;
    }
}

// Decided on the exact value of laenge, by the one rule the windows from
// typed corners use (core/einheitGerundet.h).
long double TDrawTermtree::aufzehnerPotenzGerundet(long double laenge)
{
    // beyond every step, and a unit that is no number at the least
    if (std::isinf(laenge))
        return laenge < 0 ? -1e8L : 1e8L;
    if (std::isnan(laenge))
        return 1e-6L;
    return aufzehnerPotenzGerundetExakt(binaerwert(laenge));
}

long double aufzehnerPotenzGerundetExakt(const mpq_class& laenge)
{
    const mpq_class v = abs(laenge);
    long double ergebnis;
    if (v > 100)
        ergebnis = stufeUeber100(v);
    else if (v > 1)
        ergebnis = stufeBis100(v);
    else if (100 * v > 1)
        ergebnis = stufeBis100(mpq_class(v * 100)) / 100;
    else
        // 10^-6 also for the smallest values (and 0), which the rule for
        // values above 100 would not cover
        ergebnis = stufeUeber100(mpq_class(v * 100000000)) / 1e8L;
    return sgn(laenge) < 0 ? -ergebnis : ergebnis;
}

// ---------------------------------------------------------------------------
// Grid and axes
// ---------------------------------------------------------------------------

bool TDrawTermtree::koordinatenAchseImZeichenFeld() const
{
    const int w = bildBreite();
    const int h = bildHoehe();
    const int xAchse = yKoordinateToYPixel(0);
    const int yAchse = xKoordinateToXPixel(0);
    return (0 <= yAchse && yAchse <= w) || (0 <= xAchse && xAchse <= h);
}

void TDrawTermtree::zeichneKoordinatenSystem2D(bool mitGitter, bool mitAchsen)
{
    if (image2D == nullptr)
        return;
    imageClear(image2D, clWhite);
    TCanvas& c = image2D->canvas;
    const int w = bildBreite();
    const int h = bildHoehe();

    if (mitGitter) {
        c.pen.width = 1;
        c.pen.style = TPenStyle::psSolid;
        c.pen.color = clSilver;
        // Every 40 pixels through the origin, over the whole picture. Where
        // half the width and height are multiples of 40 these are the lines
        // W div 2 + (x0 mod 40) +- 40 i; counted from the origin they stay
        // on the ticks for every size of picture.
        const int ersteSpalte = ((x0 % 40) + 40) % 40;
        for (int spalte = ersteSpalte; spalte <= w; spalte += 40) {
            c.moveTo(spalte, 0);
            c.lineTo(spalte, h);
        }
        const int ersteZeile = ((y0 % 40) + 40) % 40;
        for (int zeile = ersteZeile; zeile <= h; zeile += 40) {
            c.moveTo(0, zeile);
            c.lineTo(w, zeile);
        }
    }

    if (!mitAchsen)
        return;
    // Axes, ticks and labels more than `ueberstand` pixels outside the picture
    // cannot show (a label is narrower); they are not drawn, which keeps
    // every coordinate handed to the painter small.
    constexpr std::int64_t ueberstand = 1000;
    auto sichtbar = [](std::int64_t v, int bis) {
        return v >= -ueberstand && v <= bis + ueberstand;
    };
    c.pen.color = clBlue;
    c.pen.width = 2;
    c.pen.style = TPenStyle::psSolid;
    if (sichtbar(y0, h)) {
        c.moveTo(0, y0);
        c.lineTo(w, y0);
    }
    if (sichtbar(x0, w)) {
        c.moveTo(x0, 0);
        c.lineTo(x0, h);
    }
    c.font.name = "MS Sans Serif";
    c.font.size = 8;
    c.font.color = clMaroon;
    c.font.bold = false;
    c.font.italic = false;
    c.font.underline = false;
    c.pen.width = 3;
    c.pen.color = clMaroon;
    c.pen.style = TPenStyle::psSolid;

    // The tick indices: a tick and a label every 80 pixels, 2 apart.
    struct Bereich {
        std::int64_t erster;  // first index
        std::int64_t schritt;  // 2 or -2
        std::int64_t anzahl;
        bool beideSeiten;  // the ticks +-2i, i = 1 .. anzahl
    };
    auto bereich = [](int null, int groesse, bool steigend) {
        const std::int64_t n = groesse / 80;
        const std::int64_t vor = steigend ? 2 : -2;
        if (null < 0) {
            const std::int64_t k = rundeInteger(static_cast<long double>(-std::int64_t{null}) / 80);
            return Bereich{vor * k, vor, n + 1, false};
        }
        if (null < groesse)
            return Bereich{2, 2, n, true};
        const std::int64_t k =
            rundeInteger(static_cast<long double>(std::int64_t{null} - groesse) / 80);
        return Bereich{-vor * k, -vor, n + 1, false};
    };

    // A label stands right of and below its tick. The label of a tick
    // outside the picture is left out (a cut label misreads, "-10" as
    // "10"); one that would be cut at the edge is moved into the picture.
    auto beschriften = [&](std::int64_t spalte, std::int64_t zeile, long double wert) {
        const std::string text = achsenText(wert);
        const std::int64_t tw = c.textWidth(text);
        const std::int64_t th = c.textHeight(text);
        const std::int64_t lx = std::max<std::int64_t>(0, std::min<std::int64_t>(spalte, w - tw));
        const std::int64_t ly = std::max<std::int64_t>(0, std::min<std::int64_t>(zeile, h - th));
        c.textOut(static_cast<int>(lx), static_cast<int>(ly), text);
    };
    auto xStrich = [&](std::int64_t a) {
        const std::int64_t spalte = std::int64_t{x0} + 40 * a;
        if (!sichtbar(spalte, w) || !sichtbar(y0, h))
            return;
        const int s = static_cast<int>(spalte);
        c.moveTo(s, y0 + 5);
        c.lineTo(s, y0 - 5);
        if (spalte >= 0 && spalte <= w && y0 >= 0 && y0 <= h)
            beschriften(spalte, std::int64_t{y0} + 5, static_cast<long double>(a) * xLaenge);
    };
    auto yStrich = [&](std::int64_t a) {
        const std::int64_t zeile = std::int64_t{y0} - 40 * a;
        if (!sichtbar(zeile, h) || !sichtbar(x0, w))
            return;
        const int z = static_cast<int>(zeile);
        c.moveTo(x0 - 5, z);
        c.lineTo(x0 + 5, z);
        if (zeile >= 0 && zeile <= h && x0 >= 0 && x0 <= w)
            beschriften(std::int64_t{x0} + 5, zeile, static_cast<long double>(a) * yLaenge);
    };

    // The ticks of one axis in the order of its indices.
    auto striche = [](const Bereich& b, const auto& strich) {
        for (std::int64_t i = 0; i < b.anzahl; ++i) {
            if (b.beideSeiten) {
                strich(2 * (i + 1));
                strich(-2 * (i + 1));
            } else {
                strich(b.erster + b.schritt * i);
            }
        }
    };
    striche(bereich(x0, w, true), xStrich);
    // y grows upwards: above the picture (y0 < 0) lie the negative indices
    striche(bereich(y0, h, false), yStrich);
}

// ---------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------

namespace {

void bandStift(TCanvas& c, TPenStyle art)
{
    c.pen.width = 1;
    c.pen.mode = TPenMode::pmNot;
    c.pen.style = art;
    c.brush.style = TBrushStyle::bsClear;
}

// x kept at the picture's aspect ratio to the band's height.
int imVerhaeltnis(int x, int y, const TAusschnitt& a, int breite, int hoehe)
{
    if (hoehe <= 0)
        return x;
    const long double dx = static_cast<long double>(breite) / hoehe *
                           std::fabs(static_cast<long double>(y) - a.y1);
    return rundeInteger(x >= a.x1 ? a.x1 + dx : a.x1 - dx);
}

}  // namespace

void TDrawTermtree::ausschnittInit(int x, int y)
{
    if (image2D == nullptr)
        return;
    TCanvas& c = image2D->canvas;
    bandStift(c, TPenStyle::psDash);
    if (ausschnitt.gezeichnet)
        c.rectangle(ausschnitt.x1, ausschnitt.y1, ausschnitt.x2, ausschnitt.y2);
    c.rectangle(x, y, x, y);
    ausschnitt = TAusschnitt{x, y, x, y, true};
}

void TDrawTermtree::ausschnittAendern(bool verhaeltnis, int x, int y)
{
    if (image2D == nullptr)
        return;
    TCanvas& c = image2D->canvas;
    bandStift(c, TPenStyle::psDash);
    c.rectangle(ausschnitt.x1, ausschnitt.y1, ausschnitt.x2, ausschnitt.y2);
    if (verhaeltnis)
        x = imVerhaeltnis(x, y, ausschnitt, bildBreite(), bildHoehe());
    c.rectangle(ausschnitt.x1, ausschnitt.y1, x, y);
    ausschnitt.x2 = x;
    ausschnitt.y2 = y;
    ausschnitt.gezeichnet = true;
}

void TDrawTermtree::ausschnittBeenden(bool verhaeltnis, int x, int y)
{
    if (image2D == nullptr)
        return;
    TCanvas& c = image2D->canvas;
    bandStift(c, TPenStyle::psDash);
    c.rectangle(ausschnitt.x1, ausschnitt.y1, ausschnitt.x2, ausschnitt.y2);
    c.pen.style = TPenStyle::psSolid;
    if (verhaeltnis)
        x = imVerhaeltnis(x, y, ausschnitt, bildBreite(), bildHoehe());
    c.rectangle(ausschnitt.x1, ausschnitt.y1, x, y);
    ausschnitt.x2 = x;
    ausschnitt.y2 = y;
    ausschnitt.gezeichnet = false;
    c.pen.style = TPenStyle::psSolid;
    c.pen.mode = TPenMode::pmCopy;
    c.brush.style = TBrushStyle::bsSolid;
}
