#pragma once

// Pixel comparison of the two pictures of a side-by-side benchmark, and a
// checksum of a picture to compare it between versions.

#include <QImage>

#include <algorithm>
#include <cstdint>

namespace bildVergleich {

inline QRgb farbe(const QImage& bild, int x, int y)
{
    return bild.pixel(x, y) & 0xFFFFFF;
}

// Whether the colour lies at most `abstand` pixels from (x, y) in the picture.
inline bool inDerNaehe(const QImage& bild, int x, int y, QRgb f, int abstand)
{
    for (int j = std::max(0, y - abstand); j <= std::min(bild.height() - 1, y + abstand); ++j)
        for (int i = std::max(0, x - abstand); i <= std::min(bild.width() - 1, x + abstand); ++i)
            if (farbe(bild, i, j) == f)
                return true;
    return false;
}

}  // namespace bildVergleich

// The pixels whose RGB colour differs in both pictures of the same size.
// With abstand > 0 a pixel only counts if its colour in each picture lies
// nowhere within that many pixels of it in the other one: a thin sloped
// line that the canvas sets itself (Bresenham) and the painter steps a
// pixel or two aside (along a flat line) is then the same line.
inline int verschiedenePixel(const QImage& a, const QImage& b, int abstand = 0)
{
    using namespace bildVergleich;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb fa = farbe(a, x, y);
            const QRgb fb = farbe(b, x, y);
            if (fa == fb)
                continue;
            if (abstand == 0 || !inDerNaehe(b, x, y, fa, abstand) || !inDerNaehe(a, x, y, fb, abstand))
                ++n;
        }
    }
    return n;
}

// A checksum of the pixels (FNV-1a), to compare pictures between versions.
inline std::uint64_t pruefsumme(const QImage& bild)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (int y = 0; y < bild.height(); ++y) {
        const uchar* zeile = bild.constScanLine(y);
        for (int i = 0; i < bild.width() * 4; ++i)
            h = (h ^ zeile[i]) * 1099511628211ULL;
    }
    return h;
}
