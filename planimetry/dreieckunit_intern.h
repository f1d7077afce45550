#pragma once

// Small helpers shared by the triangle solvers' implementation files: the
// symbol of a quantity, comparisons relative to the values' size, angle
// conversion, and which lines belong to which vertex.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <string>

#include "core/nullRegel.h"
#include "planimetry/dreieckunit.h"

namespace dreieckIntern {

using G = TDreiecksGroesse;

inline std::string sym(G q)
{
    return TDreiecksMethoden::groessenName(q);
}

// Three-way comparison and equality relative to the values' size.
inline int vergleiche(long double x, long double y)
{
    return planimetrieRegel::vergleiche(x, y);
}

inline bool gleich(long double x, long double y)
{
    return planimetrieRegel::gleich(x, y);
}

// The rounding steps behind a value that the solvers compute from the given
// ones (the typed values, sines and cosines, products, squares and sums).
inline constexpr long double rechenSchritte = 12;

// x, computed from terms of the size groesse (a discriminant from its two
// terms, a square of a length from the squares it is made of), is zero or
// positive beyond their rounding: decided at the scale of the data, so that
// a triangle of size 1e-9, whose squares are of size 1e-18, is solved as its
// copy of size 1.
inline bool nullBei(long double x, long double groesse)
{
    return nullRegel::istNull(x, groesse, rechenSchritte);
}

inline bool positivBei(long double x, long double groesse)
{
    return x > nullRegel::schranke(groesse, rechenSchritte);
}

// Two angles (in degrees) are one within this part of the larger: the
// rounding an arcsin or arccos leaves, relative to the angle (see
// winkelVergleich). Angles have no unit, and the bound has no absolute floor.
inline constexpr long double winkelSpielraum = 1e-11L;

// Beyond 1 in magnitude only by rounding: taken as 1 or -1. A bound on a
// ratio of lengths (a sine or cosine), which has no size of its own: no zero test.
inline constexpr long double rundungsSpielraum = 1e-12L;

// The argument of arcsin or arccos moved onto [-1, 1] when it left it only
// by rounding; false when it lies clearly outside.
inline bool arcusArgument(long double& x)
{
    if (std::fabs(x) <= 1)
        return true;
    if (std::fabs(x) <= 1 + rundungsSpielraum) {
        x = x > 0 ? 1 : -1;
        return true;
    }
    return false;
}

// The four factors of Heron's formula in Kahan's order, which never
// subtract two nearly equal lengths: with the sides sorted x >= y >= z,
// 16*A^2 = (x+(y+z)) * (z-(x-y)) * (z+(x-y)) * (x+(y-z)). They are the
// doubled S, S-x, S-y and S-z (S the half perimeter), so that a needle
// triangle keeps every digit of its area, inradius and circumradius. A
// factor below 0 means the lengths form no triangle.
struct THeronFaktoren {
    long double summe, ohneGroesste, ohneMittlere, ohneKleinste;
};

inline THeronFaktoren heronFaktoren(long double a, long double b, long double c)
{
    long double x = a, y = b, z = c;
    if (x < y)
        std::swap(x, y);
    if (y < z)
        std::swap(y, z);
    if (x < y)
        std::swap(x, y);
    return {x + (y + z), z - (x - y), z + (x - y), x + (y - z)};
}

// The area from the three sides by Heron's formula in Kahan's order.
inline long double heronFlaeche(long double a, long double b, long double c)
{
    const THeronFaktoren f = heronFaktoren(a, b, c);
    const long double p = f.summe * f.ohneGroesste * f.ohneMittlere * f.ohneKleinste;
    return std::sqrt(std::max(0.0L, p)) / 4;
}

// b + c - a (twice the half perimeter less a) without subtracting two
// nearly equal sums: the difference is taken of the lengths themselves, as
// in Kahan's factors, so that it keeps its digits in a needle triangle.
inline long double seitenUeberschuss(long double a, long double b, long double c)
{
    const long double gross = std::max(b, c), klein = std::min(b, c);
    if (a >= gross)
        return klein - (a - gross);
    if (a >= klein)
        return klein + (gross - a);
    return gross + (klein - a);
}

// The circumradius a*b*c/(4*A) from the three sides, the area by Kahan's
// form; 0 when the sides form no triangle.
inline long double umkreisradiusAusSeiten(long double a, long double b, long double c)
{
    const long double f = heronFlaeche(a, b, c);
    return f > 0 ? a * b * c / (4 * f) : 0;
}

// The median to the side a: sqrt(2*b^2 + 2*c^2 - a^2)/2, written as
// sqrt((b-c)^2 + (b+c-a)*(b+c+a))/2, whose two terms are never negative,
// so that the median to the long side of a needle triangle keeps its digits.
inline long double seitenhalbierendeAusSeiten(long double a, long double b, long double c)
{
    const long double d = b - c;
    return std::sqrt(std::max(0.0L, d * d + seitenUeberschuss(a, b, c) * (a + (b + c)))) / 2;
}

// The bisector of the angle opposite a: sqrt(b*c*(a+b+c)*(b+c-a))/(b+c).
inline long double winkelhalbierendeAusSeiten(long double a, long double b, long double c)
{
    const long double p = b * c * ((a + (b + c)) * seitenUeberschuss(a, b, c));
    return std::sqrt(std::max(0.0L, p)) / (b + c);
}

// The angle (radians) opposite the side gegen between the sides s1 and s2,
// by Kahan's formula, which keeps its digits near 0 and near 180 degrees
// where arccos of the cosine rule does not; NaN when the lengths form no
// triangle.
inline long double kahanWinkel(long double gegen, long double s1, long double s2)
{
    long double a = s1, b = s2;
    if (a < b)
        std::swap(a, b);
    const long double c = gegen;
    const long double mu = b >= c ? c - (a - b) : b - (a - c);
    if (!(mu >= 0))
        return std::numeric_limits<long double>::quiet_NaN();
    const long double zaehler = ((a - b) + c) * mu;
    const long double nenner = (a + (b + c)) * ((a - c) + b);
    return 2 * std::atan(std::sqrt(zaehler / nenner));
}

// The angle (radians) opposite gegen in a triangle whose three sides are
// known, for an angle the arcsin of the sine rule gave: near 90° the arcsin
// is flat, keeps only half of the digits of its argument and cannot tell
// the acute angle from its supplement; the three sides give the angle with
// all of its digits and on the right side of 90° (the arcsin's value stays
// where it is not near 90° or where the sides do not fit it).
inline long double arcusSinusMitSeiten(long double arcsinWert, long double gegen, long double s1,
                                       long double s2)
{
    if (!(std::fabs(std::sin(arcsinWert)) > 0.9L) || !(gegen > 0 && s1 > 0 && s2 > 0))
        return arcsinWert;
    const long double kahan = kahanWinkel(gegen, s1, s2);
    return std::isfinite(kahan) && std::fabs(kahan - arcsinWert) <= 1e-6L ? kahan : arcsinWert;
}

// The sine of an angle of the sine rule's ambiguous case (two sides and an
// angle not between them) within the rounding of the values it is made of
// from 1 is 1: the tangent case, whose one angle is 90°. The arcsin of a
// value a rounding step below 1 lies half of the digits below 90° and has a
// supplement apart from it, so that without this the angle and the number of
// triangles would depend on how the figure's size rounds.
inline bool sinusRundetAufEins(long double& x)
{
    if (!(std::fabs(1 - std::fabs(x)) <= nullRegel::schranke(1, rechenSchritte)))
        return false;
    x = x > 0 ? 1 : -1;
    return true;
}

inline long double bogen(long double grad)
{
    return TPlanimetrieMethoden::gradToBogen(grad);
}

// sin of an angle in degrees; an obtuse angle through its supplement,
// which 180 - w gives exactly, so that an angle near 180° keeps the digits
// of its small sine.
inline long double sinusGrad(long double w)
{
    return std::sin(TPlanimetrieMethoden::gradToBogen(w > 90 ? 180 - w : w));
}

// cos of an angle in degrees as the sine of its complement: 90 - w is
// exact for the angles of a triangle from 45° on, so a right angle gives
// exactly 0 (std::cos of the rounded pi/2 leaves about 10^(-20)).
inline long double cosinusGrad(long double w)
{
    return std::sin(TPlanimetrieMethoden::gradToBogen(90 - w));
}

inline long double grad(long double bogenWert)
{
    return TPlanimetrieMethoden::bogenToGrad(bogenWert);
}

// 0, 1, 2 for the vertex A, B, C of a side, an angle or a line (height,
// bisector, median); -1 for r, i, A and U.
inline int ecke(G q)
{
    const int i = static_cast<int>(q);
    return i <= static_cast<int>(G::seitenHalbierendeC) ? i % 3 : -1;
}

// The quantity of a family (its member of vertex A) at the vertex e.
inline G anEcke(G familieA, int e)
{
    return static_cast<G>(static_cast<int>(familieA) + e);
}

inline G seiteAn(int e) { return anEcke(G::seiteA, e); }
inline G winkelAn(int e) { return anEcke(G::winkelA, e); }
inline G hoeheAn(int e) { return anEcke(G::hoeheA, e); }
inline G seitenhalbierendeAn(int e) { return anEcke(G::seitenhalbierendeA, e); }

// arccos and arcsin through atan2, in the forms the solvers write about;
// an argument beyond -1 or 1 (by rounding, where the geometry keeps it in
// range) counts as -1 or 1.
inline long double arcusCosinus(long double x)
{
    return std::atan2(std::sqrt(std::max(0.0L, (1 + x) * (1 - x))), x);
}

inline long double arcusSinus(long double x)
{
    return std::atan2(x, std::sqrt(std::max(0.0L, 1 - x * x)));
}

// The opening of the second-solution line of several solvers (no blank
// after "2.").
inline constexpr const char* zweiteLoesungOhneLuecke = "Es existiert eine 2. Lösung beim ";

// A square root that rounding cannot make NaN.
inline long double wurzel(long double x)
{
    return std::sqrt(std::max(0.0L, x));
}

}  // namespace dreieckIntern
