#pragma once

// Reading back what a result cell or a worked-solution line shows: the
// tab tests of figures and solids at every size check each value and that
// no number is written in E notation.

#include "core/Utils.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <string>

// The value a result cell shows: a decimal or the power-of-ten form
// m*10^k / m*10^(-k) that the grids write; NaN for any other text.
inline long double zellenWert(const std::string& text)
{
    std::string mantisse = text;
    int exponent = 0;
    const std::size_t p = text.find("10^");
    if (p != std::string::npos) {
        mantisse = p == 0 ? "1" : p == 1 && text[0] == '-' ? "-1" : text.substr(0, p - 1);
        std::string k = text.substr(p + 3);
        if (!k.empty() && k.front() == '(' && k.back() == ')')
            k = k.substr(1, k.size() - 2);
        exponent = std::stoi(k);
    }
    long double m = 0;
    if (!zahlAusText(mantisse, m))
        return std::numeric_limits<long double>::quiet_NaN();
    return m * std::pow(10.0L, static_cast<long double>(exponent));
}

// Whether text holds a number in E notation (a digit, E or e, a digit or
// a minus sign).
inline bool zeigtENotation(const std::string& text)
{
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if ((text[i] == 'E' || text[i] == 'e') && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
            (std::isdigit(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '-'))
            return true;
    return false;
}
