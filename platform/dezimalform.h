#pragma once

// The decimal form of a binary number that the number texts start from:
// 18 significant digits, correctly rounded (to nearest, ties to even) from
// the exact value of the 80-bit number.

#include <string>

struct TDezimalform {
    bool negativ = false;
    // Exactly 18 digits, the first not 0; empty for 0 and for values that
    // are not finite.
    std::string ziffern;
    // The value is 0.ziffern * 10^exponent.
    int exponent = 0;
};

TDezimalform dezimalform18(long double x);
