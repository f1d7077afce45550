// .ste: "Version 19", the degree, the count of conditions, then per
// condition its derivative order and its two texts.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

#include <algorithm>

// Writes the fields in the order bedingungenLesen expects; the count must precede the conditions,
// as nothing marks their end.
void bedingungenSchreiben(TWriter& w, const TFunktionsBedingungen& b)
{
    w.writeString(dateiKopfVersion19);
    w.writeInteger(b.grad);
    w.writeInteger(static_cast<std::int32_t>(b.zeilen.size()));
    for (const TFunktionsBedingung& z : b.zeilen) {
        w.writeInteger(z.ableitung);
        w.writeString(z.links);
        w.writeString(z.rechts);
    }
}

TDateiLesefehler bedingungenLesen(TReader& r, int maxZeilen, TAnzahlGrenzen grad,
                                  TFunktionsBedingungen& b)
{
    if (!datenDateiIntern::kopfPasst(r, dateiKopfVersion19))
        return TDateiLesefehler::falscheVersion;
    return datenDateiIntern::lesenAbfangen([&] {
        TFunktionsBedingungen gelesen;
        gelesen.grad = r.readInteger();
        const std::int32_t n = r.readInteger();
        // A degree outside the caller's limits and a count below 1 give the same error, before any
        // condition is read.
        if (!grad.enthaelt(gelesen.grad) || n < 1)
            return TDateiLesefehler::ungueltigeAnzahl;
        // Conditions beyond maxZeilen stay unread, so their derivative orders are not checked
        // either.
        gelesen.zeilen.resize(static_cast<std::size_t>(std::min(n, maxZeilen)));
        for (TFunktionsBedingung& z : gelesen.zeilen) {
            z.ableitung = r.readInteger();
            // Orders 0 to 2 pass; a 3 in the second condition rejects the whole file, including
            // the first one already read.
            if (z.ableitung < 0 || z.ableitung > 2)
                return TDateiLesefehler::ungueltigeAnzahl;
            z.links = r.readString();
            z.rechts = r.readString();
        }
        // The only write to b, so any earlier error return keeps the caller's conditions.
        b = std::move(gelesen);
        return TDateiLesefehler::keiner;
    });
}
