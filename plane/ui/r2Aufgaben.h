#pragma once

// The 38 tasks of the plane-geometry tab in one table: the menu item (its
// object name, its submenu and caption), the title the tab shows, the
// explanation picture of the circle parts, the task of the task holder
// that "Berechne" runs and the drawing routine of "Berechne-Zeichne".

#include "plane/R2Unit.h"

#include <span>

class TCalculator2Ebene;
class TR2Tab;

// The submenus of "Geometrie der Ebene"; direkt: an item of the menu itself.
enum class TR2Untermenue { vektoren, punkte, strecken, kreise, ellipsen, halbgerade, geraden, direkt };

struct TR2Aufgabe {
    TBerechnungR2 berechnung;
    const char* menuePunkt;
    TR2Untermenue untermenue;
    const char* beschriftung;
    const char* titel;
    // The explanation picture of a circle part; nullptr for the others.
    const char* bild;
    void (TCalculator2Ebene::*aufgabe)(TR2Tab&);
    // The drawing routine of "Berechne-Zeichne".
    void (TR2Tab::*zeichnung)();
};

// The rows in the order of TBerechnungR2 (without keineBerechnungR2).
std::span<const TR2Aufgabe> r2Aufgaben();
// The row of a task; nullptr for keineBerechnungR2.
const TR2Aufgabe* r2Aufgabe(TBerechnungR2 b);
