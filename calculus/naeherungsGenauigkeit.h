#pragma once

// How many digits of a numeric rule's value are right: the integral of a
// term by adaptive Gauss-Kronrod quadrature with an error bound, the error
// of a rule's value measured against it, and the value rounded to the
// digits that error leaves certain.

#include "core/Utils.h"

#include <string>

class TTermTree;

namespace naeherungsGenauigkeit {

// The integral of t (of |t| when betrag) over [a; b] with a bound of its
// error. False where t is undefined or not finite at a node, or where a
// and b are not finite: then nothing is known.
bool referenzIntegral(TTermTree& t, long double a, long double b, bool betrag, long double& wert,
                      long double& fehler);

// The errors of the coordinates of a centroid (negative where unknown).
struct TKoordinatenFehler {
    long double x = -1;
    long double y = -1;
};

// The errors of (sx; sy), the centroid a numeric rule gave for the area
// under t (signed) or between t and u when u is given, over [a; b]. Each
// coordinate is a moment over the area; its error is its distance from
// the quotient of the reference integrals of both plus the bound that
// their errors leave on that quotient.
TKoordinatenFehler schwerpunktFehler(TTermTree& t, TTermTree* u, long double a, long double b, long double sx,
                                     long double sy);

// The error of s, the value a numeric rule gave for the integral of t (of
// |t| when betrag) over [a; b]: its distance from the reference plus the
// reference's own bound. Negative where no reference could be formed.
long double fehlerDerNaeherung(TTermTree& t, long double a, long double b, bool betrag, long double s);

// s rounded to the last decimal place u with u >= 2*fehler, so that the
// shown value is within one unit of that place of the true one. The
// leading digit of s stays where the error leaves its sign certain
// (|s| > fehler). A negative or not finite fehler, or one below the digits
// a shown number has anyway, leaves s as it is (gerundet false).
long double aufGesicherteStellen(long double s, long double fehler, bool& gerundet);

// The text of a numeric rule's value: rounded as above and written as a
// decimal, else as zahlToStr writes it.
std::string naeherungsText(TZahlDarstellung darstellung, long double s, long double fehler, bool& gerundet);

// The line the worked solution gets when a shown value was rounded.
inline const char* const gerundetZeile =
    "Der Näherungswert ist auf die Stellen gerundet, die ein Vergleich mit einem genaueren Verfahren sichert.";

} // namespace naeherungsGenauigkeit
