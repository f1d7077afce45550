/*
 * Supplies the steps that the data file formats share: comparing the header, moving a counted
 * block of texts and turning stream errors into result codes. A reader calls kopfPasst first and
 * does the rest inside lesenAbfangen, since blockLesen lets TStreamFehler pass through.
 */
#include "core/datenDateien.h"

#include "platform/valuestream.h"

std::string dateiLesefehlerText(TDateiLesefehler fehler)
{
    switch (fehler) {
    case TDateiLesefehler::keiner:
        return {};
    case TDateiLesefehler::falscheVersion:
        return "Die Datei wurde nicht mit dieser Version erstellt";
    case TDateiLesefehler::ungueltigeAnzahl:
        return "Die Datei enthält eine ungültige Zeilen- oder Spaltenanzahl";
    case TDateiLesefehler::lesefehler:
        return "Die Datei konnte nicht gelesen werden";
    }
    return "Die Datei konnte nicht gelesen werden";
}

namespace datenDateiIntern {

bool kopfPasst(TReader& r, const char* kopf)
{
    try {
        // This consumes the first value even when it does not match, so a second header cannot be
        // tried on the same reader position.
        return r.readString() == kopf;
    } catch (const TStreamFehler&) {
        return false;
    }
}

bool blockLesen(TReader& r, TAnzahlGrenzen zeilen, TAnzahlGrenzen spalten, TTextZeilen& block)
{
    const std::int32_t z = r.readInteger();
    const std::int32_t k = r.readInteger();
    // Must come before the casts to std::size_t, where a negative count would turn into a huge
    // size.
    if (!zeilen.enthaelt(z) || !spalten.enthaelt(k))
        return false;
    TTextZeilen gelesen(static_cast<std::size_t>(z));
    for (auto& zeile : gelesen) {
        zeile.reserve(static_cast<std::size_t>(k));
        for (std::int32_t j = 0; j < k; ++j)
            zeile.push_back(r.readString());
    }
    block = std::move(gelesen);
    return true;
}

void blockSchreiben(TWriter& w, const TTextZeilen& block)
{
    // The first row sets the width for all: rows of 3 and 1 texts are written as 2, 3 and six
    // strings, the last two empty.
    const std::size_t k = block.empty() ? 0 : block.front().size();
    w.writeInteger(static_cast<std::int32_t>(block.size()));
    w.writeInteger(static_cast<std::int32_t>(k));
    for (const auto& zeile : block)
        for (std::size_t j = 0; j < k; ++j)
            w.writeString(j < zeile.size() ? zeile[j] : std::string());
}

TDateiLesefehler lesenAbfangen(const std::function<TDateiLesefehler()>& lesen)
{
    try {
        return lesen();
    } catch (const TStreamFehler&) {
        return TDateiLesefehler::lesefehler;
    }
}

} // namespace datenDateiIntern
