// .vie: "Vierfeldertafel", the size 3, then the 3 x 3 cells row by row.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

namespace {
constexpr int tafelGroesse = 3;
}

void vierfeldertafelSchreiben(TWriter& w, const TTextZeilen& tafel)
{
    w.writeString(dateiKopfVierfeldertafel);
    w.writeInteger(tafelGroesse);
    // Nine strings are written for a tafel of any shape: missing cells become empty strings and
    // surplus ones are dropped, because the reader expects exactly that number after the size.
    for (std::size_t i = 0; i < tafelGroesse; ++i)
        for (std::size_t j = 0; j < tafelGroesse; ++j)
            w.writeString(i < tafel.size() && j < tafel[i].size() ? tafel[i][j] : std::string());
}

TDateiLesefehler vierfeldertafelLesen(TReader& r, TTextZeilen& tafel)
{
    if (!datenDateiIntern::kopfPasst(r, dateiKopfVierfeldertafel))
        return TDateiLesefehler::falscheVersion;
    return datenDateiIntern::lesenAbfangen([&] {
        // The size is no free parameter; a stored 2 or 4 is refused before any cell is read, and
        // tafel keeps its old content.
        if (r.readInteger() != tafelGroesse)
            return TDateiLesefehler::ungueltigeAnzahl;
        TTextZeilen gelesen(tafelGroesse);
        for (auto& zeile : gelesen)
            for (int j = 0; j < tafelGroesse; ++j)
                zeile.push_back(r.readString());
        tafel = std::move(gelesen);
        return TDateiLesefehler::keiner;
    });
}
