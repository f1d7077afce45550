#pragma once

// Plane vectors of typed decimals as Boost rationals with the formulas of
// the reference, and the typing of a number into the plane engine as the
// tab does it, for the engine's exactness tests.

#include "linalg2d/vektorR2clss.h"
#include "tests/rationaleReferenz.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ebeneReferenz {

using namespace rationaleReferenz;

struct TPunktQ {
    cpp_rational x, y;
};

inline cpp_rational kreuz(const TPunktQ& u, const TPunktQ& v)
{
    return u.x * v.y - u.y * v.x;
}
inline cpp_rational skalar(const TPunktQ& u, const TPunktQ& v)
{
    return u.x * v.x + u.y * v.y;
}
inline TPunktQ minus(const TPunktQ& a, const TPunktQ& b)
{
    return {a.x - b.x, a.y - b.y};
}

// The number of common points a verdict on a segment or a ray against a
// circle or an ellipse names.
inline int anzahl(TLageStreckeKreis l)
{
    using L = TLageStreckeKreis;
    switch (l) {
    case L::innerhalb:
    case L::ausserhalb: return 0;
    case L::istSehne:
    case L::schneidetZweimal: return 2;
    default: return 1;
    }
}

inline int anzahl(TLageHalbGeradeKreis l)
{
    using L = TLageHalbGeradeKreis;
    switch (l) {
    case L::hgSchneidetNicht: return 0;
    case L::hgschneidetZweimal: return 2;
    default: return 1;
    }
}

// The number typed as text (decimal comma), read as the tab reads it: its
// 80-bit value with the exact value it carries.
inline TZahlExakt getippt(const std::string& text)
{
    std::string punkt = text;
    if (const auto i = punkt.find(','); i != std::string::npos)
        punkt[i] = '.';
    const long double x = std::strtold(punkt.c_str(), nullptr);
    return {x, exakterBruch(text)};
}

// Records of typed numbers, each carrying the exact values of its numbers.
inline TVektorR2 punkt(const TZahlExakt& x, const TZahlExakt& y)
{
    return TEuklidGeoR2::mitExakt({x.x, y.x}, x.q, y.q);
}
inline TKreisR2 kreis(const TVektorR2& m, const TZahlExakt& r)
{
    return {m, r.x, exaktAnteil({r.x}, {r.q})};
}
inline TEllipseR2 ellipse(const TVektorR2& m, const TZahlExakt& a, const TZahlExakt& b)
{
    return {m, a.x, b.x, exaktAnteil({a.x, b.x}, {a.q, b.q})};
}
inline TGeradeInKoordinaten gerade(const TZahlExakt& a, const TZahlExakt& b, const TZahlExakt& c)
{
    return {a.x, b.x, c.x, exaktAnteil({a.x, b.x, c.x}, {a.q, b.q, c.q})};
}
inline TEllipseInBrennpunktForm brennpunktForm(const TVektorR2& f1, const TVektorR2& f2, const TZahlExakt& a)
{
    return {f1, f2, a.x, exaktAnteil({a.x}, {a.q})};
}

// c <= u * sqrt(rad) (rad >= 0), decided on the squares.
inline bool hoechstens(const cpp_rational& c, const cpp_rational& u, const cpp_rational& rad)
{
    if (u >= 0)
        return c <= 0 || c * c <= u * u * rad;
    return c <= 0 && c * c >= u * u * rad;
}

// x lies within one rounding of f + u * sqrt(rad): between the 80-bit
// neighbours of x.
inline bool innerhalbEinerRundungWurzel(long double x, const cpp_rational& f, const cpp_rational& u,
                                        const cpp_rational& rad)
{
    const cpp_rational unten = exakterWert(std::nextafter(x, -HUGE_VALL)) - f;
    const cpp_rational oben = exakterWert(std::nextafter(x, HUGE_VALL)) - f;
    // unten <= u sqrt(rad) <= oben
    return hoechstens(unten, u, rad) && hoechstens(-oben, -u, rad);
}

// The points f +- sqrt(rad) * u as the reference gives them.
struct TWurzelPaar {
    TPunktQ f, u;
    cpp_rational rad;
    // p is one of them within one rounding in each coordinate
    bool trifft(const TVektorR2& p, int vorzeichen) const
    {
        const cpp_rational ux = vorzeichen * u.x, uy = vorzeichen * u.y;
        return innerhalbEinerRundungWurzel(p.x, f.x, ux, rad) && innerhalbEinerRundungWurzel(p.y, f.y, uy, rad);
    }
    // the pair is the two points in either order
    bool trifft(const TPunktePaarR2& paar) const
    {
        return (trifft(paar.punkt1, 1) && trifft(paar.punkt2, -1)) ||
               (trifft(paar.punkt1, -1) && trifft(paar.punkt2, 1));
    }
};

}  // namespace ebeneReferenz
