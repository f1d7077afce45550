// TEuklidGeoR2: the position of a point relative to a circle.

#include "linalg2d/vektorR2clss.h"

#include "linalg2d/geoToleranz.h"

using namespace std::string_literals;

TPunktLage TEuklidGeoR2::lagePunktKreis(const TVektorR2& p, const TKreisR2& kreis)
{
    naechster("Lage von Punkt und Kreis");
    zeileAnfuegen("Berechnung des Abstandes des Punktes "s + vektorToStr(p, 2) +
                  " vom Kreismittelpunkt.");
    const long double d = abstandZweiPunkte(p, kreis.mittelpunkt);
    if (geoToleranz::gleich(d, kreis.radius)) {
        zeileAnfuegen("Da der Abstand gleich dem Kreisradius ist, liegt der Punkt auf dem Kreis.");
        return TPunktLage::liegtAuf;
    }
    if (d < kreis.radius) {
        zeileAnfuegen("Da der Abstand kleiner als Kreisradius ist, liegt der Punkt im Kreisinneren.");
        return TPunktLage::liegtInnen;
    }
    zeileAnfuegen("Da der Abstand größer als Kreisradius ist, liegt der Punkt im Kreisäußeren.");
    return TPunktLage::liegtAussen;
}
