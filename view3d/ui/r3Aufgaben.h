#pragma once

// The 67 tasks of the space-geometry tab in one table: the menu item (its
// object name, its submenu and caption), the title the tab shows, the task
// of the task holder that "Berechne" runs, the drawing routine of
// "Berechne-Zeichne" and whether the 3D window offers its projection choice
// for the picture.

#include "view3d/R3Unit.h"

#include <span>

class TCalculator3;
class TR3Tab;

// The submenus of "Geometrie des Raumes"; direkt: an item of the menu
// itself; keines: a task chosen by the point/vector switch of the tab.
enum class TR3Untermenue {
    vektoren, punkte, strecken, kreise, kugeln, kegel, halbgerade, geraden, ebenen, polyeder, direkt, keines
};

struct TR3Aufgabe {
    TBerechnungR3 berechnung;
    const char* menuePunkt;
    TR3Untermenue untermenue;
    const char* beschriftung;
    const char* titel;
    void (TCalculator3::*aufgabe)(TR3Tab&);
    // The drawing routine of "Berechne-Zeichne".
    void (TR3Tab::*zeichnung)();
    bool projektion;
};

// The rows in the order of TBerechnungR3 (without keineBerechnungR3).
std::span<const TR3Aufgabe> r3Aufgaben();
// The row of a task; nullptr for keineBerechnungR3.
const TR3Aufgabe* r3Aufgabe(TBerechnungR3 b);
