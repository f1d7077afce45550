// .chi and .cha: "Neues Format", then one matrix block.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

void chiTabelleSchreiben(TWriter& w, const TTextZeilen& tabelle)
{
    w.writeString(dateiKopfNeuesFormat);
    datenDateiIntern::blockSchreiben(w, tabelle);
}

// Everything is read into a local table that is moved out as the last step, so a count outside the
// limits or a stream that ends early leaves the caller's tabelle as it was.
TDateiLesefehler chiTabelleLesen(TReader& r, TAnzahlGrenzen zeilen, TAnzahlGrenzen spalten,
                                 TTextZeilen& tabelle)
{
    // Checked outside lesenAbfangen because kopfPasst catches the stream error itself.
    if (!datenDateiIntern::kopfPasst(r, dateiKopfNeuesFormat))
        return TDateiLesefehler::falscheVersion;
    return datenDateiIntern::lesenAbfangen([&] {
        TTextZeilen t;
        if (!datenDateiIntern::blockLesen(r, zeilen, spalten, t))
            return TDateiLesefehler::ungueltigeAnzahl;
        tabelle = std::move(t);
        return TDateiLesefehler::keiner;
    });
}
