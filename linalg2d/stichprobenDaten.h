#pragma once

// TStichprobenDaten: one value of a sample with its frequency, as an element
// of a sorted list, so that the list can be walked by cumulative frequency
// (the median of a frequency table).
//
// Stream payload (after the class name the list writes): wert as a float,
// then anz as an integer. The exact value of a typed wert is not written: a
// loaded element holds its 80-bit value, as it always did.

#include <gmpxx.h>

#include <optional>

#include "core/baseClss.h"

class TStichprobenDaten : public TBase {
public:
    static const TKlassenInfo klasse;

    TStichprobenDaten() = default;
    TStichprobenDaten(long double w, int a) : wert(w), anz(a) {}
    // p: the comparison tolerance, 0 for the program's default rule.
    TStichprobenDaten(long double w, int a, long double p) : wert(w), anz(a), prec(p) {}
    // A typed value: wert is q rounded once.
    TStichprobenDaten(long double w, int a, std::optional<mpq_class> q) : wert(w), anz(a), exakt(std::move(q)) {}

    long double wert = 0;
    int anz = 0;
    long double prec = 0;
    // The exact rational value of a typed wert; none for other values.
    std::optional<mpq_class> exakt;

    const char* className() const override { return klasse.name; }
    void saveValue(TWriter& w) const override;
    void loadValue(TReader& r) override;
    // 2 for another class; otherwise 0 when wert equals tb's wert, 1 when
    // it is greater, -1 when less. Equal: with a tolerance prec, within
    // prec (tb's wert rounded to 64 bits); two typed values exactly on
    // their exact values (0,1 + 10^(-20) is no 0,1); others when they
    // differ by no more than their rounding (core/nullRegel.h).
    using TBase::compare;
    int compare(const TBase* tb) const override;
    TStichprobenDaten* copy() const override;
};

// Registers TStichprobenDaten by name (with its ancestors).
void registriereStichprobenKlassen();
