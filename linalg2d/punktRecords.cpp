#include "linalg2d/punktRecords.h"

#include "core/toleranz.h"

int TTPunkt::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* anderer = dynamic_cast<const TTPunkt*>(tb);
    if (anderer == nullptr)
        return 2;
    const int x = vergleiche(punkt.v.x, anderer->punkt.v.x);
    if (x != 0)
        return x;
    return vergleiche(punkt.v.y, anderer->punkt.v.y);
}

// Without a tolerance of its own a coordinate is the same as another only
// within the rounding of their own size (toleranz::gleicheZahlen), never
// within an absolute bound: two points 10^(-17) and 3*10^(-17) apart from 0
// are two points, ordered by value, and only 0 is the same as 0.
int TTPunkt::vergleiche(long double a, long double b) const
{
    if (prec != 0)
        return toleranz::vergleiche(a, b, prec);
    if (toleranz::gleicheZahlen(a, b))
        return 0;
    return toleranz::ordnung(a, b);
}

TTPunkt* TTPunkt::copy() const
{
    return new TTPunkt(punkt, prec);
}
