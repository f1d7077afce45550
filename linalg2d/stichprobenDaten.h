#pragma once

// TStichprobenDaten: one value of a sample with its frequency, as an element
// of a sorted list, so that the list can be walked by cumulative frequency
// (the median of a frequency table).
//
// Stream payload (after the class name the list writes): wert as a float,
// then anz as an integer.

#include "core/baseClss.h"

class TStichprobenDaten : public TBase {
public:
    static const TKlassenInfo klasse;

    TStichprobenDaten() = default;
    TStichprobenDaten(long double w, int a) : wert(w), anz(a) {}
    // p: the comparison tolerance, 0 for the program's default rule.
    TStichprobenDaten(long double w, int a, long double p) : wert(w), anz(a), prec(p) {}

    long double wert = 0;
    int anz = 0;
    long double prec = 0;

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    // 2 for another class; otherwise 0 when wert equals tb's wert (with
    // prec), 1 when it is greater or equal, -1 when less. tb's wert is
    // compared as rounded to 64 bits.
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TStichprobenDaten* copy() const override;
};

// Registers TStichprobenDaten by name (with its ancestors).
void registriereStichprobenKlassen();
