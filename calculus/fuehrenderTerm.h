#pragma once

// The leading term c * x^n of a typed polynomial, read from its text without
// multiplying it out: (x-0,7)^2000-3 behaves like x^2000 for large |x|, and
// its sign there is that of c at plus infinity and of (-1)^n * c at minus
// infinity. The typed numbers are taken with all their digits.

#include <gmpxx.h>

#include <optional>
#include <string>

struct TFuehrenderTerm {
    long long grad = 0;
    mpq_class koeffizient;
};

// nullopt for a text that is no polynomial in one variable (numbers, the
// variable, + - *, division by a number term, whole powers, as the exact
// polynomial reader takes them), for the zero polynomial, where the leading
// terms of a sum cancel (then the following terms decide, which needs the
// sum multiplied out), and where a coefficient would grow beyond some
// hundred thousand digits. variable names the variable found.
std::optional<TFuehrenderTerm> fuehrenderTermAusText(const std::string& text, std::string& variable);
