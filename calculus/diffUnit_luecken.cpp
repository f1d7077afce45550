// The definition gaps of the analysis engine: their comparison and copy.

#include "calculus/diffUnit.h"

#include "core/toleranz.h"

int TLuecke::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* andere = dynamic_cast<const TLuecke*>(tb);
    if (andere == nullptr)
        return 2;
    return toleranz::vergleiche(wert, andere->wert, andere->prec);
}

TLuecke* TLuecke::copy() const
{
    return new TLuecke(wert, lueckenArt);
}
