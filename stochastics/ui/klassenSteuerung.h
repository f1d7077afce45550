#pragma once

// The class controls of a data series (tab Stochastik I) and of the tests
// for normality (tab Stochastik II): three radio buttons choose how the
// classes are formed, by the average number of data per class, by the
// number of classes (both in the spin edit) or by the width typed into
// the edit. And the points that such a class division hands to the
// plotter or the probability paper.

#include "stochastics/datenReihe.h"

#include <utility>
#include <vector>

class TSortListe;
class QLabel;
class QLineEdit;
class QRadioButton;
class TSpinEdit;

struct TKlassenSteuerung {
    QRadioButton* durchschnitt = nullptr;
    QRadioButton* anzahl = nullptr;
    QRadioButton* breite = nullptr;
    QLabel* beschriftung = nullptr;
    TSpinEdit* wert = nullptr;
    QLineEdit* breiteEdit = nullptr;
};

// After a radio button was checked: the label, the spin edit's range (a
// value outside is moved into it) or the width edit instead of the spin
// edit.
void klassenModusUmschalten(const TKlassenSteuerung& s);

// The choice as the controls hold it; false (with the message shown and
// the faulty part of the width selected) when the width is no number, or
// with the program's range or digits message and the whole width
// selected when it is a number beyond the range or one with too many
// digits.
bool klassenWahlLesen(const TKlassenSteuerung& s, TKlassenWahl& wahl);

// The points as a point list (TTPunkt, red, no name), replacing its
// contents.
void klassenPunkteUebertragen(TSortListe& liste, const std::vector<std::pair<long double, long double>>& punkte);
