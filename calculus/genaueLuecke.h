#pragma once

// A definition gap whose position is known exactly (a rational zero of a
// denominator typed with more digits than the solver's values hold): two
// such gaps are the same place only when their exact values are, and the
// gap is shown with all the digits of its decimal.

#include "calculus/diffUnit.h"

#include <gmpxx.h>

#include <optional>
#include <string>

class TGenaueLuecke : public TLuecke {
public:
    TGenaueLuecke(long double w, TLueckenArt art, const mpq_class& q, std::string t)
        : TLuecke(w, art), exakt(q), text(std::move(t))
    {
    }

    // The exact position; wert is it rounded once.
    mpq_class exakt;
    // The position as shown.
    std::string text;
    // A removable gap's value, where it is known exactly (rounded once).
    std::optional<long double> lueckenWert;

    using TBase::compare;
    int compare(const TBase* tb) const override;
    TGenaueLuecke* copy() const override;
};

// The position of a gap as the lists show it.
std::string lueckenText(const TLuecke& l);
