// The list elements of the analysis engine: points, gaps and coloured
// segments with their comparisons and copies.

#include "calculus/diffUnit.h"

#include "linalg2d/geoToleranz.h"

#include <cmath>

// Compares, orders and clones the engine's list elements. Each compare first answers 2 for a null
// pointer or another class, then measures the stored values with a tolerance and answers 0 for
// equal; points and gaps can also give -1 or 1, while segments have no order. The numeric tests of
// points and gaps go through gleichMitToleranz, where a tolerance of 0 hands over to
// geoToleranz::gleich instead of demanding identical values.
bool gleichMitToleranz(long double a, long double b, long double toleranz)
{
    if (toleranz == 0)
        return geoToleranz::gleich(a, b);
    return std::fabs(a - b) <= toleranz;
}

namespace {

// -1, 0 or 1 for a against b with the tolerance.
int vergleicheMitToleranz(long double a, long double b, long double toleranz)
{
    // Equality comes before order, so close values never count as smaller: 1.00 against 1.05 gives
    // 0 with tolerance 0.1, but -1 with 0.01.
    if (gleichMitToleranz(a, b, toleranz))
        return 0;
    return a < b ? -1 : 1;
}

}  // namespace

int TTPunkt::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* anderer = dynamic_cast<const TTPunkt*>(tb);
    if (anderer == nullptr)
        return 2;
    // x decides first; y matters only when both x agree within prec.
    const int x = vergleicheMitToleranz(punkt.v.x, anderer->punkt.v.x, prec);
    if (x != 0)
        return x;
    return vergleicheMitToleranz(punkt.v.y, anderer->punkt.v.y, prec);
}

TTPunkt* TTPunkt::copy() const
{
    return new TTPunkt(punkt, prec);
}

int TLuecke::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* andere = dynamic_cast<const TLuecke*>(tb);
    if (andere == nullptr)
        return 2;
    return vergleicheMitToleranz(wert, andere->wert, andere->prec);
}

TLuecke* TLuecke::copy() const
{
    return new TLuecke(wert, lueckenArt);
}

int TTFarbStreckeR2::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* andere = dynamic_cast<const TTFarbStreckeR2*>(tb);
    if (andere == nullptr)
        return 2;
    // A fixed bound applies here, not prec. The end points are compared in their stored order, so
    // a reversed segment counts as different; colour and style play no part.
    constexpr long double grenze = 1e-50L;
    const TPunktePaarR2& a = strecke;
    const TPunktePaarR2& b = andere->strecke;
    const bool gleich = std::fabs(a.punkt1.x - b.punkt1.x) <= grenze &&
                        std::fabs(a.punkt1.y - b.punkt1.y) <= grenze &&
                        std::fabs(a.punkt2.x - b.punkt2.x) <= grenze &&
                        std::fabs(a.punkt2.y - b.punkt2.y) <= grenze;
    return gleich ? 0 : 2;
}

TTFarbStreckeR2* TTFarbStreckeR2::copy() const
{
    return new TTFarbStreckeR2(strecke, farbe, style);
}
