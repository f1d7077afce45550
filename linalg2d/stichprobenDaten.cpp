/*
 * Stores, orders and copies a sample value with its frequency, and registers a class record whose
 * factory makes an empty element for loadValue to fill. Elements are ordered by their value alone;
 * the frequency plays no part.
 */
#include "linalg2d/stichprobenDaten.h"

#include "core/nullRegel.h"
#include "core/toleranz.h"
#include "platform/valuestream.h"

namespace {

TBase* erzeugeLeer()
{
    return new TStichprobenDaten();
}

}  // namespace

constinit const TKlassenInfo TStichprobenDaten::klasse{"TStichprobenDaten", &TBase::klasse, &erzeugeLeer};

void TStichprobenDaten::saveValue(TWriter& w) const
{
    w.writeFloat(wert);
    w.writeInteger(anz);
}

void TStichprobenDaten::loadValue(TReader& r)
{
    wert = r.readFloat();
    anz = r.readInteger();
}

int TStichprobenDaten::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* anderer = dynamic_cast<const TStichprobenDaten*>(tb);
    if (anderer == nullptr)
        return 2;
    if (prec != 0) {
        // Only the other value is narrowed and only this element's prec counts, so swapping the
        // two operands can change the verdict.
        const long double x = static_cast<double>(anderer->wert);
        if (toleranz::gleich(wert, x, prec))
            return 0;
        return wert >= x ? 1 : -1;
    }
    if (exakt && anderer->exakt) {
        const int c = cmp(*exakt, *anderer->exakt);
        return c == 0 ? 0 : (c > 0 ? 1 : -1);
    }
    const long double x = anderer->wert;
    if (nullRegel::istNull(nullRegel::differenz(wert, x)))
        return 0;
    return wert >= x ? 1 : -1;
}

TStichprobenDaten* TStichprobenDaten::copy() const
{
    // The constructor that takes a tolerance has no parameter for the exact value, so exakt is
    // carried over separately.
    auto* c = new TStichprobenDaten(wert, anz, prec);
    c->exakt = exakt;
    return c;
}

void registriereStichprobenKlassen()
{
    registriereKlasse(TStichprobenDaten::klasse);
}
