#pragma once

// Numbers of the geometry reports written with a fixed count of decimals,
// where no value other than 0 may read as 0.

#include <gmpxx.h>

#include <optional>
#include <string>

// text, the value x written with nachkomma decimals; where it shows 0 for
// an x that is not 0, x with its significant digits instead (nachkomma + 1
// of them: "0,00123", "2,5*10^(-9)"). Whether x is 0 is decided on its
// exact value where exakt holds one, else within the rounding of a value of
// size groesse (core/nullRegel.h, TEuklidGeo::rundungsSchritte steps); with
// groesse 0 only an x of exactly 0 is 0.
std::string ziffernStattNull(const std::string& text, int nachkomma, long double x, long double groesse,
                             const std::optional<mpq_class>& exakt = std::nullopt);

// ziffernStattNull of x rounded to nachkomma decimals ("2,5", "3" for an
// integral value).
std::string gerundetOderZiffern(int nachkomma, long double x, long double groesse,
                                const std::optional<mpq_class>& exakt = std::nullopt);
