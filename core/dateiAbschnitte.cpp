// .abs: the count of pieces, then per piece its term, left and right bound.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

#include <algorithm>

// Writes exactly three texts per piece, padding a short row with empty ones and dropping surplus
// ones, since abschnitteLesen reads three without a stored length.
void abschnitteSchreiben(TWriter& w, const TTextZeilen& abschnitte)
{
    w.writeInteger(static_cast<std::int32_t>(abschnitte.size()));
    for (const auto& zeile : abschnitte)
        for (std::size_t j = 0; j < 3; ++j)
            w.writeString(j < zeile.size() ? zeile[j] : std::string());
}

TDateiLesefehler abschnitteLesen(TReader& r, int maxZeilen, TTextZeilen& abschnitte)
{
    return datenDateiIntern::lesenAbfangen([&] {
        const std::int32_t n = r.readInteger();
        if (n < 1)
            return TDateiLesefehler::ungueltigeAnzahl;
        // Capped before allocating: with n = 500 and maxZeilen = 20, 20 pieces are read and the
        // others stay in the stream.
        TTextZeilen gelesen(static_cast<std::size_t>(std::min(n, maxZeilen)));
        for (auto& zeile : gelesen)
            for (int j = 0; j < 3; ++j)
                zeile.push_back(r.readString());
        // Reached only after every read succeeded, so a failure leaves the caller's abschnitte
        // unchanged.
        abschnitte = std::move(gelesen);
        return TDateiLesefehler::keiner;
    });
}
