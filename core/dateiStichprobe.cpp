// .sti: "Neues Format", the count of values, then the values.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

#include <algorithm>

// An empty list is written as the count 0, which stichprobeLesen answers with ungueltigeAnzahl.
void stichprobeSchreiben(TWriter& w, const std::vector<std::string>& werte)
{
    w.writeString(dateiKopfNeuesFormat);
    w.writeInteger(static_cast<std::int32_t>(werte.size()));
    for (const std::string& s : werte)
        w.writeString(s);
}

TDateiLesefehler stichprobeLesen(TReader& r, int maxZeilen, std::vector<std::string>& werte)
{
    if (!datenDateiIntern::kopfPasst(r, dateiKopfNeuesFormat))
        return TDateiLesefehler::falscheVersion;
    return datenDateiIntern::lesenAbfangen([&] {
        const std::int32_t n = r.readInteger();
        if (n < 1)
            return TDateiLesefehler::ungueltigeAnzahl;
        std::vector<std::string> gelesen;
        // A count above maxZeilen is no error here, unlike in blockLesen: with n = 50 and
        // maxZeilen = 20 the first 20 values are taken and the other 30 stay unread in the stream.
        for (std::int32_t i = 0; i < std::min(n, maxZeilen); ++i)
            gelesen.push_back(r.readString());
        werte = std::move(gelesen);
        return TDateiLesefehler::keiner;
    });
}
