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
// when the two are equal: places that differ in their last digits are
// different places (the zeros 10^12 and 10^12 + 2*10^(-5) of a sketch lie
// 10^(-17) of their size apart, and both are marked). Whether two computed
// places stand for one is decided where they are computed, not here.
int TTPunkt::vergleiche(long double a, long double b) const
{
    if (prec != 0)
        return toleranz::vergleiche(a, b, prec);
    return toleranz::ordnung(a, b);
}

TTPunkt* TTPunkt::copy() const
{
    return new TTPunkt(punkt, prec);
}
