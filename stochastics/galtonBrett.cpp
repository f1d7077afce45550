#include "stochastics/galtonBrett.h"

#include "core/Utils.h"
#include "platform/canvas.h"
#include "platform/numbertext.h"
#include "platform/random.h"
#include "stochastics/stochastikUnit.h"
#include "stochastics/stochastikZeichnung.h"

#include <algorithm>

namespace {

std::string prozent(long double x)
{
    return festerZahlText(x, 1) + "%";
}

} // namespace

int TGaltonBrett::stiftX(int zeile, int j) const
{
    return bild.width() / 2 - 16 * (zeile - 1) + 32 * (j - 1);
}

int TGaltonBrett::behaelterLinks(int k) const
{
    return bild.width() / 2 - 32 - 16 * (stufenAnz - 1) + 32 * k;
}

int TGaltonBrett::balkenHoehe(int k) const
{
    const int h = rundeInteger(75.0L / kugelAnz * behaelter[static_cast<std::size_t>(k)]);
    return std::max(h, 1);
}

std::string TGaltonBrett::theoretischerText(int k) const
{
    TStochastikMethoden s;
    return prozent(100 * s.binomialBereichsWahrscheinlichkeit(stufenAnz, k, k, wahrscheinlichkeit));
}

void TGaltonBrett::text(int x, int y, const std::string& s)
{
    TCanvas& c = bild.canvas;
    c.font.name = "Arial";
    c.font.size = 8;
    c.font.color = clBlack;
    c.brush.color = stochastikFlaechenFarbe;
    c.brush.style = TBrushStyle::bsSolid;
    c.textOut(x, y, s);
}

void TGaltonBrett::brettZeichnen()
{
    TCanvas& c = bild.canvas;
    c.pen = TPen{};
    c.brush = TBrush{stochastikFlaechenFarbe, TBrushStyle::bsSolid};
    c.rectangle(0, 0, bild.width(), bild.height());
    c.pen.color = clBlack;
    c.brush.color = clBlack;
    for (int i = 1; i <= stufenAnz; ++i)
        for (int j = 1; j <= i; ++j) {
            const int x = stiftX(i, j);
            const int y = stiftY(i);
            c.ellipse(x - 3, y - 3, x + 3, y + 3);
        }
    const int t = behaelterOben();
    for (int k = 0; k <= stufenAnz; ++k) {
        const int l = behaelterLinks(k);
        c.moveTo(l, t);
        c.lineTo(l, t + 75);
        c.lineTo(l + 32, t + 75);
        c.lineTo(l + 32, t);
    }
}

void TGaltonBrett::behaelterZeichnen(int k)
{
    TCanvas& c = bild.canvas;
    c.brush.color = clRed;
    c.brush.style = TBrushStyle::bsSolid;
    const int l = behaelterLinks(k);
    const int unten = 18 * stufenAnz + 94;
    c.fillRect(l + 1, unten - balkenHoehe(k), l + 31, unten);
    const int anzahl = behaelter[static_cast<std::size_t>(k)];
    text(l, 18 * stufenAnz + 99, std::to_string(anzahl) + "   ");
    text(l, 18 * stufenAnz + 113, prozent(100.0L * anzahl / kugelAnz) + " ");
}

void TGaltonBrett::kugel(int x, int y, bool zeigen)
{
    TCanvas& c = bild.canvas;
    const TColor f = zeigen ? clRed : stochastikFlaechenFarbe;
    c.pen.color = f;
    c.brush.color = f;
    c.brush.style = TBrushStyle::bsSolid;
    c.ellipse(x - 5, y - 5, x + 5, y + 5);
}

int TGaltonBrett::kugelFallen()
{
    int x = bild.width() / 2;
    int y = 10;
    int k = 0;
    for (int b = 0; b <= stufenAnz; ++b)
        text(behaelterLinks(b), 18 * stufenAnz + 127, theoretischerText(b));
    text(behaelterLinks(0), 18 * stufenAnz + 141, "Theoretische Wahrscheinlichkeiten gerundet");
    for (int s = 1; s <= stufenAnz + 1 && !abbruch; ++s) {
        const int yk = s <= stufenAnz ? y : y + 80 - rundeInteger(75.0L / kugelAnz * behaelter[static_cast<std::size_t>(k)]);
        kugel(x, yk, true);
        if (warten)
            warten();
        kugel(x, yk, false);
        if (s <= stufenAnz) {
            const long double r = Random();
            if (wahrscheinlichkeit >= r) {
                ++k;
                x += 16;
            } else {
                x -= 16;
            }
            y += 18;
        }
    }
    // A cancelled ball is not counted: the bins hold the balls that landed.
    if (abbruch)
        return k;
    ++behaelter[static_cast<std::size_t>(k)];
    behaelterZeichnen(k);
    return k;
}

bool TGaltonBrett::simulation()
{
    if (stop && laeuft) {
        stop = false;
    } else {
        behaelter.fill(0);
        abbruch = false;
        stop = false;
        brettZeichnen();
        kugelNummer = 1;
    }
    laeuft = true;
    stufenAnz = std::clamp(stufenAnz, 1, 20);
    kugelAnz = std::max(kugelAnz, 1);
    while (kugelNummer <= kugelAnz && !abbruch && !stop) {
        if (kugelAnzeigen)
            kugelAnzeigen(kugelNummer);
        kugelFallen();
        ++kugelNummer;
    }
    if (stop && !abbruch)
        return false;
    laeuft = false;
    stop = false;
    return true;
}
