#pragma once

// What the sphere and circle tasks of the space tab share: reading a
// sphere or a circle with only the worked steps that explain something,
// the measures of a sphere and of a circle, and the point grid with a
// circle's centre followed by its common points with another object.

#include <string>

class QString;
class TR3Tab;
struct TKreisDatenR3;
struct TKreisR3;
struct TKugel;
struct TKugelDaten;
struct TPunktePaarR3;

namespace kugelRegeln {

// Sphere panel nummer into k. The reader's steps stay only where they
// compute something (coefficients, four points); for "Mittelpunkt, Radius"
// and "Mittelpunkt, Kugelpunkt" they are removed, also after an error.
std::string kugelEinlesen(TR3Tab& tab, int nummer, bool eine, TKugelDaten& k);
// Circle panel nummer into k, without the reader's steps.
std::string kreisEinlesen(TR3Tab& tab, int nummer, bool eine, TKreisDatenR3& k);

// "Kugel: ..." in the result memo; volume and surface (and with mitRadius
// the radius) in the value grids.
void kugelWerteAusgeben(TR3Tab& tab, const TKugel& kugel, bool mitRadius);
// The circle's plane in all forms, its radius, area and perimeter, without
// steps.
void kreisWerteAusgeben(TR3Tab& tab, const TKreisR3& kreis);

// The centre M of the circle and anzahl (1 or 2) common points of paar in
// the point grid under ueberschrift, rows "M", "S" or "M", "S1", "S2"; the
// points also into point slots 1 and 2 of the scene (the first twice for
// one point). With anzahl 0 the centre alone, row "M".
void mittelpunktUndPunkteAusgeben(TR3Tab& tab, const TKreisR3& kreis, const TPunktePaarR3& paar, int anzahl,
                                  const QString& ueberschrift);

} // namespace kugelRegeln
