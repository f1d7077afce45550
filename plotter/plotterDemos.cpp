// The plotter's side of the analysis page's demonstrations: the panel texts
// it keeps for the window, the family bars, the slope triangle of a secant,
// and the partner defaults for the family, Newton and secant steps.

#include "plotter/plotterGraphen.h"

#include "core/Utils.h"
#include "linalg2d/punktRecords.h"

void TPlotterPartner::scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert)
{
    (void)p, (void)nummer, (void)wert;
}

void TPlotterPartner::newtonWeiter(TPlotterGraphen& p)
{
    (void)p;
}

bool TPlotterPartner::sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x, long double& y)
{
    (void)p, (void)fest, (void)x, (void)y;
    return false;
}

void TPlotterGraphen::feldSetzen(TPlotterFeld f, const std::string& text)
{
    felder[static_cast<std::size_t>(f)] = text;
    feldZeigen(f, text);
}

void TPlotterGraphen::scharLeisteEinrichten(int nummer, int schritte, const std::string& wert)
{
    scharLeisteZeigen(nummer, schritte, wert);
}

void TPlotterGraphen::zeichneSteigungsdreieck(TListe& pl, TColor f)
{
    if (pl.count() < 3)
        return;
    const auto punkt = [&pl](int i) { return static_cast<const TTPunkt*>(pl.getElemN(i))->punkt.v; };
    const TVektorR2 p0 = punkt(0);
    const TVektorR2 p1 = punkt(1);
    const TVektorR2 p2 = punkt(2);
    const auto pixel = [this](const TVektorR2& v) {
        return TPoint{termTree.xKoordinateToXPixel(v.x), termTree.yKoordinateToYPixel(v.y)};
    };
    const TPoint a = pixel(p0);
    const TPoint b = pixel(p1);
    const TPoint e = pixel(p2);
    TCanvas& c = zeichenflaeche.canvas;
    c.pen.color = f;
    c.pen.width = 1;
    c.pen.style = TPenStyle::psSolid;
    c.pen.mode = TPenMode::pmCopy;
    c.moveTo(a.x, a.y);
    c.lineTo(e.x, e.y);
    c.lineTo(b.x, b.y);
    c.brush.style = TBrushStyle::bsSolid;
    c.brush.color = clYellow;
    c.textOut(a.x, a.y + 5, "x1-x2 = " + floatToDezimalStr(p1.x - p0.x));
    c.textOut(b.x + 5, (a.y + b.y) / 2, "y1-y2 = " + floatToDezimalStr(p1.y - p0.y));
    meldungAnzeigen("Steigung der Sekante = (y1-y2)/(x1-x2) =" + floatToDezimalStr((p1.y - p0.y) / (p1.x - p0.x)));
}
