// The diagrams of the random experiments on the demonstration window's
// picture: outcome histogram, relative-frequency line, waiting times.

#include "stochastics/stochastikZeichnung.h"

#include "core/Utils.h"

#include <algorithm>

namespace {

long double l(int x)
{
    return static_cast<long double>(x);
}

} // namespace

void TStochastikZeichnung::zeichneZufallsHistogramm(const std::vector<long double>& werte, bool ab0)
{
    zeichenFlaecheLoeschen();
    if (!stochastik)
        return;
    // The scale must be set before the bars, whose heights depend on maxp; 1 applies when the user
    // chose no level.
    skalaSetzen(1);
    const int anzahl = static_cast<int>(werte.size());
    TCanvas& c = bild.canvas;
    c.pen.color = clBlack;
    c.brush.color = clRed;
    c.brush.style = TBrushStyle::bsSolid;
    for (int i = 0; i < anzahl; ++i)
        balken(ab0 ? i : i + 1, anzahl, werte[static_cast<std::size_t>(i)]);
    // Narrow bars are gathered and drawn together here, so this has to follow the loop; the axes
    // come last and lie on top of the bars.
    schmaleBalkenZeichnen();
    achsenZeichnen(anzahl, ab0, false);
}

std::vector<TPoint> TStochastikZeichnung::zeichneRelativeHaeufigkeitsDiagramm(int n, const int* counts)
{
    zeichenFlaecheLoeschen();
    std::vector<TPoint> punkte;
    if (!stochastik)
        return punkte;
    skalaSetzen(1);
    achsenZeichnen(n, true, true);
    int c = n;
    // c is the number of checkpoints and m the trials between two of them; counts must hold c
    // running totals. For n = 500, c = 100 and m = 5, so a count of 55 at j = 20 gives 55 / 100 =
    // 0,55.
    int m = 1;
    if (n == 500 || n == 1000 || n == 10000) {
        c = 100;
        m = n / 100;
    } else if (n > 100 || n < 1) {
        return punkte;
    }
    const int hoehe = bild.height();
    const long double u = l(bild.width() - 30) / (l(c) + 2);
    // The line starts on the base line one column before the first checkpoint.
    punkte.push_back({rundeInteger(u) + 30, hoehe - 21});
    for (int j = 1; j <= c; ++j) {
        const long double f = l(counts[j - 1]) / (l(j) * m);
        punkte.push_back({rundeInteger((l(j) + 1) * u) + 30, hoehe - 21 - wahrscheinlichkeitToAnzYPixel(f)});
    }
    bild.canvas.pen.color = clRed;
    bild.canvas.polyline(punkte);
    bild.canvas.pen.color = clBlack;
    return punkte;
}

void TStochastikZeichnung::zeichneEintretenDiagramm(int n, const int* absolutVersuche)
{
    zeichenFlaecheLoeschen();
    if (!stochastik || n < 1)
        return;
    skalaSetzen(1);
    achsenZeichnen(91, true, false);
    const int hoehe = bild.height();
    // 91 bars plus a free column at each end make 93 columns; absolutVersuche must hold 91
    // entries.
    const long double b = l(bild.width() - 30) / 93;
    int x = rundeInteger(b) + 30;
    TCanvas& c = bild.canvas;
    c.pen.color = clBlack;
    c.brush.color = clRed;
    c.brush.style = TBrushStyle::bsSolid;
    for (int i = 1; i <= 91; ++i) {
        const int x2 = rundeInteger(b * (l(i) + 1)) + 30;
        const long double f = l(absolutVersuche[i - 1]) / n;
        c.rectangle(x, hoehe - 21 - wahrscheinlichkeitToAnzYPixel(f), x2, hoehe - 21);
        // Each bar starts at the rounded right edge of the one before, so rounding leaves no gaps.
        x = x2;
    }
    c.pen.color = clBlack;
}
