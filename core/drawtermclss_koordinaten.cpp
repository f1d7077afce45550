#include "core/drawtermclss.h"

#include "platform/canvas.h"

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
    (void)x;
    return 0;
}

int TDrawTermtree::yKoordinateToYPixel(long double y) const
{
    (void)y;
    return 0;
}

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

void TDrawTermtree::zoomen(long double x, long double y, bool verzerrungErlaubt, bool hineinErlaubt)
{
    (void)x;
    (void)y;
    (void)verzerrungErlaubt;
    (void)hineinErlaubt;
}

long double TDrawTermtree::neuerFaktorHinaus(long double laenge)
{
    (void)laenge;
    return 2;
}

long double TDrawTermtree::neuerFaktorHinein(long double laenge)
{
    (void)laenge;
    return 2;
}

long double TDrawTermtree::aufzehnerPotenzGerundet(long double laenge)
{
    return laenge;
}

bool TDrawTermtree::neueKoordinatenWerteBerechnet(long double olx, long double oly,
                                                  long double urx, long double ury, int& x0Hilf,
                                                  int& y0Hilf, long double& xLaengeHilf,
                                                  long double& yLaengeHilf)
{
    (void)olx;
    (void)oly;
    (void)urx;
    (void)ury;
    (void)x0Hilf;
    (void)y0Hilf;
    (void)xLaengeHilf;
    (void)yLaengeHilf;
    return false;
}

void TDrawTermtree::zeichneKoordinatenSystem2D(bool mitGitter, bool mitAchsen)
{
    (void)mitGitter;
    (void)mitAchsen;
}

bool TDrawTermtree::koordinatenAchseImZeichenFeld() const
{
    return false;
}

void TDrawTermtree::ausschnittInit(int x, int y)
{
    (void)x;
    (void)y;
}

void TDrawTermtree::ausschnittAendern(bool verhaeltnis, int x, int y)
{
    (void)verhaeltnis;
    (void)x;
    (void)y;
}

void TDrawTermtree::ausschnittBeenden(bool verhaeltnis, int x, int y)
{
    (void)verhaeltnis;
    (void)x;
    (void)y;
}
