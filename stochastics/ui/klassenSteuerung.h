#pragma once

// The class controls of a data series (tab Stochastik I) and of the tests
// for normality (tab Stochastik II): three radio buttons choose how the
// classes are formed, by the average number of data per class, by the
// number of classes (both in the spin edit) or by the width typed into
// the edit.

#include "stochastics/datenReihe.h"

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
// the faulty part of the width selected) when the width is no number.
bool klassenWahlLesen(const TKlassenSteuerung& s, TKlassenWahl& wahl);
