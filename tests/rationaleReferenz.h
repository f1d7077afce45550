// Exact reference values for property tests of the geometry engines: typed
// decimals as Boost rationals (a library apart from the engines' GMP), the
// exact value of an 80-bit number and the check that a computed number lies
// within one rounding of its exact value.

#pragma once

#include <boost/multiprecision/cpp_int.hpp>

#include <cmath>
#include <cstdint>
#include <string>

namespace rationaleReferenz {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;

// 10^k for k >= 0.
inline cpp_int zehnerPotenz(int k)
{
    return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(k));
}

inline int vorzeichen(const cpp_rational& q)
{
    return q < 0 ? -1 : (q > 0 ? 1 : 0);
}

// A typed decimal: wert * 10^-stellen.
struct TDezimalzahl {
    cpp_int wert;
    int stellen = 0;

    // As a pupil types it, with a decimal comma (or a point for strtold).
    std::string text(char komma = ',') const
    {
        std::string ziffern = (wert < 0 ? cpp_int(-wert) : wert).str();
        if (ziffern.size() <= static_cast<std::size_t>(stellen))
            ziffern.insert(0, static_cast<std::size_t>(stellen) + 1 - ziffern.size(), '0');
        if (stellen > 0)
            ziffern.insert(ziffern.size() - static_cast<std::size_t>(stellen), 1, komma);
        return (wert < 0 ? "-" : "") + ziffern;
    }
    cpp_rational rational() const { return cpp_rational(wert, zehnerPotenz(stellen)); }
};

// The exact value of a finite long double.
inline cpp_rational exakterWert(long double x)
{
    // The 64 bits of the mantissa as a whole number, times a power of 2.
    int exponent = 0;
    const long double m = std::frexp(std::fabs(x), &exponent);
    const cpp_rational q(cpp_int(static_cast<std::uint64_t>(std::ldexp(m, 64))));
    const int e = exponent - 64;
    const cpp_int zwei = boost::multiprecision::pow(cpp_int(2), static_cast<unsigned>(e < 0 ? -e : e));
    const cpp_rational betrag = e < 0 ? cpp_rational(q / zwei) : cpp_rational(q * zwei);
    return x < 0 ? cpp_rational(-betrag) : betrag;
}

// x lies within one rounding of q: |x - q| is at most the spacing of 80-bit
// values from x towards q.
inline bool innerhalbEinerRundung(long double x, const cpp_rational& q)
{
    const cpp_rational wert = exakterWert(x);
    const long double naechste = std::nextafter(x, wert < q ? HUGE_VALL : -HUGE_VALL);
    cpp_rational abstand = exakterWert(naechste) - wert;
    if (abstand < 0)
        abstand = -abstand;
    cpp_rational fehler = wert - q;
    if (fehler < 0)
        fehler = -fehler;
    return fehler <= abstand;
}

}  // namespace rationaleReferenz
