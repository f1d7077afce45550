// TEuklidGeoR2: circles through three points, from a chord, the Thales
// circle, arcs and circle zones.

#include "linalg2d/vektorR2clss.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "linalg2d/lgs3.h"

using namespace std::string_literals;

namespace {

std::string zahl(long double x)
{
    return floatToDezimalStr(x);
}

}  // namespace

TKreisR2 TEuklidGeoR2::erzeugeKreis(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3)
{
    naechster("Erzeugen eines Kreises durch drei Punkte");
    zeileAnfuegen("Bestimmung der Kreisgleichung in Mittelpunktsform aus den gegebenen 3 Punkten:");
    zeileAnfuegen("Sei (xm;ym) der Mittelpunkt und r der Radius. Dann gilt für einen Punkt (x;y) des "
                  "Kreises:");
    zeileAnfuegen("((x,y) - (xm;ym))^2 = r^2.");
    zeileAnfuegen("Löst man die Klammern auf, so erhält man die Koordinatendarstellung:");
    zeileAnfuegen("x^2 - 2*xm*x + xm^2 + y^2 - 2*ym*y + ym^2 = r^2 bzw. xm^2 + ym^2 - r^2 - 2*xm*x - "
                  "2*ym*y = -(x^2 + y^2).");
    zeileAnfuegen("Mit a = xm^2 + ym^2 - r^2, b = - 2*xm, c = - 2*ym folgt: a +b*x + c*y = -(x^2 + "
                  "y^2) (*).");
    zeileAnfuegen("Setzt man nun die Koordinaten x und y der 3 gegebenen Punkte jeweils in "
                  "vorstehende Gleichung ein, so erhält man ein lineares Gleichungssystem mit den 3 "
                  "Variablen a,b und c:");

    // a + xi*b + yi*c = -(xi^2 + yi^2) for each point
    TMatrix3x3 m{};
    TVektor3 v{};
    const TVektorR2* punkte[] = {&p1, &p2, &p3};
    for (std::size_t i = 0; i < 3; ++i) {
        const TVektorR2& p = *punkte[i];
        m[i] = {1, p.x, p.y};
        v[i] = -(p.x * p.x + p.y * p.y);
        zeileAnfuegen("a + ("s + zahl(p.x) + ")*b + (" + zahl(p.y) + ")*c = " + zahl(v[i]));
    }

    int loesungsdim = 0;
    const TVektor3 loesung = xVektorGauss3x3(m, v, loesungsdim);
    if (loesungsdim != 0) {
        fehlerAnzeigen(7);
        zeileAnfuegen("Das System ist nicht eindeutig lösbar. Also gibt es keinen Kreis, auf dem die "
                      "3 gegebenen Punkte liegen.");
        return {};
    }
    const long double a = loesung[0];
    const long double b = loesung[1];
    const long double c = loesung[2];
    TKreisR2 kreis;
    kreis.mittelpunkt = erzeugeVektor(-b / 2, -c / 2);
    const TVektorR2& mp = kreis.mittelpunkt;
    kreis.radius = std::sqrt(std::max(mp.x * mp.x + mp.y * mp.y - a, 0.0L));
    zeileAnfuegen("Die Lösung des Systems ist a = "s + zahl(a) + ", b = " + zahl(b) + ", c = " +
                  zahl(c) + ".");
    zeileAnfuegen("Für die Koordinaten des Kreismittelpunktes gilt nun xm = -b/2 und ym = -c/2 - "
                  "siehe (*).");
    zeileAnfuegen("Für den Radius r gilt: r^2 = xm^2 + ym^2 - a = (-b/2)^2 + (-c/2)^2 - a - siehe "
                  "(*).");
    zeileAnfuegen("Also: Mittelpunkt des Kreises = "s + vektorToStr(mp, 2) + " und Radius r = " +
                  zahl(kreis.radius) + ".");
    return kreis;
}

TKreisR2 TEuklidGeoR2::erzeugeKreis(const TDreieckR2& d)
{
    return erzeugeKreis(d.punkt1, d.punkt2, d.punkt3);
}

TKreisBogenR2 TEuklidGeoR2::erzeugeKreisBogen(const TKreisR2& k, const TVektorR2& p1,
                                              const TVektorR2& p2)
{
    naechster("Erzeugen eines Kreisbogens aus gegebenem Kreis mit Mittelpunkt M und einer "
              "gegebenen Sehne P1P2");
    zeileAnfuegen("Anfangs- und Endpunkt des Bogens sind Anfangs- und Endpunkt der Sehne");
    return {k, p1, p2};
}
