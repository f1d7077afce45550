#pragma once

// How much of the plotter's picture is hatched: the columns from x = von
// to x = bis that hold a pixel in the hatch colour. The strokes stand on
// every second column, so a hatched stretch of k columns counts about k/2.

#include "platform/canvas.h"
#include "plotter/ui/Plotter2D.h"

#include <algorithm>

inline int schraffierteSpalten(const TFormPlotter2D& p, long double von, long double bis)
{
    const TColor farbe = farbeAlsRgb(p.schraffurFarbe);
    const TImage& bild = p.bild();
    const int a = std::max(0, p.ansicht().xKoordinateToXPixel(von));
    const int b = std::min(bild.width() - 1, p.ansicht().xKoordinateToXPixel(bis));
    int n = 0;
    for (int x = a; x <= b; ++x)
        for (int y = 0; y < bild.height(); ++y)
            if (bild.canvas.pixel(x, y) == farbe) {
                ++n;
                break;
            }
    return n;
}
