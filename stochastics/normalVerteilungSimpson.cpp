// The normal distribution by composite Simpson sums of the density term
// (the area, the bound search by strips) and the running integral of a
// density drawn into the plotter's picture.

#include "stochastics/stochastikUnit.h"
#include "stochastics/stetigeVerteilungen.h"

#include "core/Utils.h"
#include "core/termclss.h"
#include "core/toleranz.h"
#include "platform/canvas.h"
#include "plotter/dichteTerme.h"
#include "symbolic/Difftermclss.h"

#include <cmath>

namespace {

// The value of t at x; false (with fehlerText) where t is undefined.
bool wert(TTermTree& t, long double x, long double& y, std::string& fehlerText)
{
    y = t.treeValue(x);
    if (t.noError() && std::isfinite(y))
        return true;
    fehlerText = t.getErrorText() + " - an der Stelle " + floatToDezimalStr(x);
    return false;
}

// Simpson's rule with n intervals (an odd n is raised by one); with
// flaeche the absolute value of every summand. At the first point where t
// cannot be evaluated fehlerText is set and the partial sum returned.
long double simpson(TTermTree& t, long double a, long double b, int n, std::string& fehlerText,
                    bool flaeche)
{
    if (n % 2 == 1)
        ++n;
    const long double h = (b - a) / n;
    long double summe = 0;
    for (int i = 0; i <= n; ++i) {
        const long double x = a + i * h;
        long double y = 0;
        if (!wert(t, x, y, fehlerText))
            return summe;
        const long double gewicht = (i == 0 || i == n) ? 1 : (i % 2 == 1 ? 4 : 2);
        long double summand = h * gewicht * y / 3;
        if (flaeche)
            summand = std::fabs(summand);
        summe += summand;
    }
    return summe;
}

// Strips of width breite from start to the right (richtung 1) or left
// (richtung -1), each by Simpson's rule on its ends and midpoint with
// absolute values, until the area inhalt is reached; the bound is found by
// linear interpolation inside the last strip. start on an error.
long double grenzeSimpson(TTermTree& t, long double start, long double inhalt, long double breite,
                          int richtung, std::string& fehlerText)
{
    if (inhalt <= 0)
        return start;
    long double summe = 0;
    long double x = start;
    long double fx = 0;
    if (!wert(t, x, fx, fehlerText))
        return start;
    for (long anzahl = 1; anzahl <= 20000000; ++anzahl) {
        const long double x2 = x + richtung * breite;
        long double fm = 0;
        long double f2 = 0;
        if (!wert(t, x + richtung * breite / 2, fm, fehlerText) || !wert(t, x2, f2, fehlerText))
            return start;
        const long double streifen = breite / 6 * (std::fabs(fx) + 4 * std::fabs(fm) + std::fabs(f2));
        if (streifen <= 0) {
            fehlerText = "Das Verfahren ist nicht erfolgreich, da der vorgegebene Flächeninhalt nicht erreicht wird.";
            return start;
        }
        if (summe + streifen >= inhalt)
            return x + richtung * breite * (inhalt - summe) / streifen;
        summe += streifen;
        x = x2;
        fx = f2;
    }
    fehlerText = "Der vorgegebene Flächeninhalt ist zu groß oder die Intervallbreite zu klein - es werden mehr "
                 "als 20000000 Parabeln benötigt";
    return start;
}

} // namespace

long double TStochastikMethoden::glockenKurvenInhaltSimpson(long double erwartung,
                                                            long double standard, long double von,
                                                            long double bis) const
{
    TTermTree t(normalDichteTerm(0, 1));
    t.build();
    std::string fehlerText;
    const long double inhalt = simpson(t, (von - erwartung) / standard, (bis - erwartung) / standard,
                                       9901, fehlerText, true);
    return inhalt > 1 ? 1 : inhalt;
}

long double TStochastikMethoden::integralGrenzeGlockenKurveSimpson(long double erwartung,
                                                                   long double standard,
                                                                   long double inhalt) const
{
    // The check routine of integralGrenzeGlockenKurve, not reached from the
    // input fields: its bound 10^(-50) keeps the strip walk short.
    const long double grenze = 1e-50L;
    if (std::fabs(inhalt) <= grenze)
        return -2147483648.0L;
    if (std::fabs(inhalt - 1) <= grenze)
        return 2147483647.0L;
    if (std::fabs(inhalt - 0.5L) <= grenze)
        return erwartung;
    TTermTree t(normalDichteTerm(0, 1));
    t.build();
    const long double breite = 1.0L / 9901;
    std::string fehlerText;
    const long double z = inhalt >= 0.5L ? grenzeSimpson(t, 0, inhalt - 0.5L, breite, 1, fehlerText)
                                         : grenzeSimpson(t, 0, 0.5L - inhalt, breite, -1, fehlerText);
    return erwartung + standard * z;
}

void TStochastikMethoden::numerischeIntegrationZeichnen(TDiffTermTree& t, const TIntervall& intervall,
                                                        TColor f, std::string& fehlertext) const
{
    TImage* bild = t.image2D;
    if (bild == nullptr)
        return;
    long double xl = t.xPixelToXKoordinate(0);
    long double xr = t.xPixelToXKoordinate(bild->width());
    long double integral = 0;
    if (!intervall.minusUnendlich) {
        if (intervall.links > xl) {
            xl = intervall.links;
        } else {
            integral = simpson(t, intervall.links, xl, 500, fehlertext, true);
            if (!fehlertext.empty())
                return;
        }
    } else {
        const long double s0 = erwartungswert - 10 * stAbweichung;
        if (s0 < xl) {
            std::string ohneBedeutung;
            integral = simpson(t, s0, xl, 500, ohneBedeutung, true);
        }
    }
    if (!intervall.plusUnendlich && intervall.rechts < xr)
        xr = intervall.rechts;
    const int pl = t.xKoordinateToXPixel(xl);
    const int pr = t.xKoordinateToXPixel(xr);
    const int anzahl = pr - pl;
    // No visible column: nothing to draw.
    if (anzahl <= 0)
        return;
    const long double dx = (xr - xl) / anzahl;
    TCanvas& c = bild->canvas;
    c.pen.color = f;
    c.pen.width = 1;
    long double x = xl;
    int fehler = 0;
    for (int i = 1; i <= anzahl; ++i) {
        const long double x2 = x + dx;
        std::string streifenFehler;
        // The drawn integral stops growing once it is 1 within 10^(-16):
        // this only draws (a pixel is far coarser), it decides nothing.
        if (integral < 1 && !toleranz::gleich(integral, 1))
            integral += simpson(t, x, x2, 1, streifenFehler, true);
        else
            integral = 1;
        if (!streifenFehler.empty()) {
            if (++fehler == 2)
                break;
            c.moveTo(t.xKoordinateToXPixel(x2), t.yKoordinateToYPixel(0));
        } else {
            if (x == xl)
                c.moveTo(t.xKoordinateToXPixel(xl), t.yKoordinateToYPixel(0));
            c.lineTo(t.xKoordinateToXPixel(x2), t.yKoordinateToYPixel(integral));
        }
        x = x2;
    }
}

namespace stetigeVerteilungen {

long double simpsonFlaeche(const std::string& dichte, long double a, long double b, int n,
                           std::string& fehlerText)
{
    TTermTree t(dichte);
    t.build();
    return simpson(t, a, b, n, fehlerText, true);
}

long double simpsonGrenze(const std::string& dichte, long double start, long double inhalt,
                          long double breite, int richtung, std::string& fehlerText)
{
    TTermTree t(dichte);
    t.build();
    return grenzeSimpson(t, start, inhalt, breite, richtung, fehlerText);
}

} // namespace stetigeVerteilungen
