#pragma once

// The sums of the numeric rules (rectangles, chord trapezoids, Simpson,
// chords of the arc length): Neumaier's compensated summation, so that the
// rule's value does not lose digits to the rounding of ten thousand
// additions, and the sum of the amounts beside it, which is the scale for
// telling a sum that cancels to nothing from one that does not.

#include <cfloat>
#include <cmath>

class TRegelSumme {
public:
    void addieren(long double x)
    {
        const long double t = summe + x;
        if (std::fabs(summe) >= std::fabs(x))
            korrektur += (summe - t) + x;
        else
            korrektur += (x - t) + summe;
        summe = t;
        betraege += std::fabs(x);
    }

    // A remainder below the last place of a summand (what its exact value
    // lies beyond it): it joins the correction, not the amounts.
    void restAddieren(long double r) { korrektur += r; }

    // An overflowed sum stays infinite (its correction is then no number).
    long double wert() const { return std::isfinite(summe) ? summe + korrektur : summe; }

    // The value, and 0 where it is no more than the rounding that the
    // summands carry (each a value of the function at a rounded node):
    // f(x) = x over [-1; 1] has the rule value 0 with any strips, but
    // its nodes -1/3 and 1/3 are not each other's negatives in binary.
    long double wertOhneRundungsRest() const
    {
        const long double w = wert();
        return std::fabs(w) <= rundungsFaktor * LDBL_EPSILON * betraege ? 0.0L : w;
    }

    // The sum as its two parts, whose exact sum is the value before its
    // last rounding (an overflowed sum leaves the second no number).
    long double hauptTeil() const { return summe; }
    long double restTeil() const { return korrektur; }

private:
    // The rounding a value of the function carries at a rounded node, in
    // units of the last place of the summand.
    static constexpr long double rundungsFaktor = 16;
    long double summe = 0;
    long double korrektur = 0;
    long double betraege = 0;
};
