// .trm: one string, the term as typed.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

void termSchreiben(TWriter& w, const std::string& term)
{
    w.writeString(term);
}

TDateiLesefehler termLesen(TReader& r, std::string& term)
{
    return datenDateiIntern::lesenAbfangen([&] {
        term = r.readString();
        return TDateiLesefehler::keiner;
    });
}
