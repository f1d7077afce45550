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
    // One object for every label: making one seeds the random generator
    // afresh, which a label drawn between two balls must not do.
    static const TStochastikMethoden s;
    return prozent(100 * s.binomialBereichsWahrscheinlichkeit(stufenAnz, k, k, wahrscheinlichkeit));
}

void TGaltonBrett::schriftSetzen()
{
    TCanvas& c = bild.canvas;
    c.font.name = "Arial";
    c.font.size = 8;
    c.font.color = clBlack;
    c.brush.color = stochastikFlaechenFarbe;
    c.brush.style = TBrushStyle::bsSolid;
}

void TGaltonBrett::text(int x, int y, const std::string& s)
{
    schriftSetzen();
    bild.canvas.textOut(x, y, s);
}

namespace {

// The free room between two labels of a line, in pixels.
constexpr int galtonLuecke = 4;

} // namespace

void TGaltonBrett::beschriftungAnordnen()
{
    schriftSetzen();
    TCanvas& c = bild.canvas;
    const int breiteste = std::max(c.textWidth(std::to_string(std::max(kugelAnz, 1))), c.textWidth(prozent(100)));
    versetzteZeilen = breiteste + galtonLuecke > 32;
    // The lines share what the picture has left under the bins (a board of
    // 20 rows leaves a little less than the full text height per line; the
    // figures need no more).
    const int linien = 3 * (versetzteZeilen ? 2 : 1) + 1;
    const int platz = (bild.height() - 1 - zeilenOben()) / linien;
    zeilenHoehe = std::max(std::min(c.textHeight("0%"), platz), 1);
}

TGaltonBrett::TFeld TGaltonBrett::beschriftungsFeld(TZeile zeile, int k) const
{
    const int zeilenJeReihe = versetzteZeilen ? 2 : 1;
    const int linie = static_cast<int>(zeile) * zeilenJeReihe + (versetzteZeilen ? k % 2 : 0);
    TFeld f;
    f.breite = versetzteZeilen ? 64 - galtonLuecke : 32 - galtonLuecke;
    f.hoehe = zeilenHoehe;
    f.links = behaelterLinks(k) + 16 - f.breite / 2;
    f.oben = zeilenOben() + linie * zeilenHoehe;
    return f;
}

int TGaltonBrett::legendeOben() const
{
    return zeilenOben() + 3 * (versetzteZeilen ? 2 : 1) * zeilenHoehe;
}

void TGaltonBrett::beschriften(TZeile zeile, int k, const std::string& s)
{
    const TFeld f = beschriftungsFeld(zeile, k);
    TCanvas& c = bild.canvas;
    c.brush.color = stochastikFlaechenFarbe;
    c.brush.style = TBrushStyle::bsSolid;
    c.fillRect(f.links, f.oben, f.links + f.breite, f.oben + f.hoehe);
    schriftSetzen();
    c.textOut(f.links + (f.breite - c.textWidth(s)) / 2, f.oben, s);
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
    beschriftungAnordnen();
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
    beschriften(TZeile::anzahl, k, std::to_string(anzahl));
    beschriften(TZeile::prozent, k, prozent(100.0L * anzahl / kugelAnz));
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
    // The theoretical probabilities do not change while the balls fall:
    // they are written once per run, not once per ball.
    for (int b = 0; b <= stufenAnz; ++b)
        beschriften(TZeile::theorie, b, theoretischerText(b));
    text(behaelterLinks(0), legendeOben(), "Theoretische Wahrscheinlichkeiten gerundet");
    // One painter for the whole run (a picture shown meanwhile makes the
    // canvas open a fresh one); a painter for each ball's step cost more
    // than the step itself.
    const TCanvas::TMalSitzung sitzung(bild.canvas);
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
