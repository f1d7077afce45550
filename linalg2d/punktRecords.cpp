#include "linalg2d/punktRecords.h"

#include "core/toleranz.h"

int TTPunkt::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* anderer = dynamic_cast<const TTPunkt*>(tb);
    if (anderer == nullptr)
        return 2;
    const int x = toleranz::vergleiche(punkt.v.x, anderer->punkt.v.x, prec);
    if (x != 0)
        return x;
    return toleranz::vergleiche(punkt.v.y, anderer->punkt.v.y, prec);
}

TTPunkt* TTPunkt::copy() const
{
    return new TTPunkt(punkt, prec);
}
