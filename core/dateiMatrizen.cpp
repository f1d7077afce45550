// .mtr: "Neues Format", then two matrix blocks.

#include "core/datenDateien.h"

#include "platform/valuestream.h"

void matrizenSchreiben(TWriter& w, const TTextZeilen& matrix1, const TTextZeilen& matrix2)
{
    w.writeString(dateiKopfNeuesFormat);
    datenDateiIntern::blockSchreiben(w, matrix1);
    datenDateiIntern::blockSchreiben(w, matrix2);
}

TDateiLesefehler matrizenLesen(TReader& r, TAnzahlGrenzen zeilen, TAnzahlGrenzen spalten,
                               TTextZeilen& matrix1, TTextZeilen& matrix2)
{
    if (!datenDateiIntern::kopfPasst(r, dateiKopfNeuesFormat))
        return TDateiLesefehler::falscheVersion;
    return datenDateiIntern::lesenAbfangen([&] {
        TTextZeilen a;
        TTextZeilen b;
        // The second block starts where the first one ends, so || must stop after a rejected first
        // block, whose cells are still unread. Each block is checked against the same limits, not
        // against the other's size.
        if (!datenDateiIntern::blockLesen(r, zeilen, spalten, a) ||
            !datenDateiIntern::blockLesen(r, zeilen, spalten, b))
            return TDateiLesefehler::ungueltigeAnzahl;
        // Both moves wait for both blocks; an error in the second must not leave a new matrix1
        // beside an old matrix2.
        matrix1 = std::move(a);
        matrix2 = std::move(b);
        return TDateiLesefehler::keiner;
    });
}
