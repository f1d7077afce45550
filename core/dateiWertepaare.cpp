// .wrt: "Version 19", the count of rows, then two texts per row.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

#include <algorithm>

void wertepaareSchreiben(TWriter& w, const TTextZeilen& paare)
{
    w.writeString(dateiKopfVersion19);
    w.writeInteger(static_cast<std::int32_t>(paare.size()));
    // Two strings per row keep the reader in step: a row with one text gets an empty second one,
    // and texts beyond the second are dropped.
    for (const auto& zeile : paare)
        for (std::size_t j = 0; j < 2; ++j)
            w.writeString(j < zeile.size() ? zeile[j] : std::string());
}

TDateiLesefehler wertepaareLesen(TReader& r, int maxZeilen, TTextZeilen& paare)
{
    if (!datenDateiIntern::kopfPasst(r, dateiKopfVersion19))
        return TDateiLesefehler::falscheVersion;
    return datenDateiIntern::lesenAbfangen([&] {
        const std::int32_t n = r.readInteger();
        if (n < 1)
            return TDateiLesefehler::ungueltigeAnzahl;
        // The smaller number also bounds the allocation, so a huge stored count costs no memory.
        // With n = 5 and maxZeilen = 3, three rows or six strings are read.
        TTextZeilen gelesen(static_cast<std::size_t>(std::min(n, maxZeilen)));
        for (auto& zeile : gelesen)
            for (int j = 0; j < 2; ++j)
                zeile.push_back(r.readString());
        paare = std::move(gelesen);
        return TDateiLesefehler::keiner;
    });
}
