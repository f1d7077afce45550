/*
 * Matches the input controls of a class division to the checked radio button, reads the choice
 * back and turns the resulting points into a point list. The switch sets the spin edit's range for
 * the mode, and the reader relies on that range and checks just the typed width. When reading, the
 * average number per class is the fallback if neither other button is checked.
 */
#include "stochastics/ui/klassenSteuerung.h"

#include "core/Utils.h"
#include "core/konstanteEingabe.h"
#include "core/listClss.h"
#include "linalg2d/punktRecords.h"
#include "platform/ui/spinedit.h"
#include "stochastics/getippteZahl.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void klassenModusUmschalten(const TKlassenSteuerung& s)
{
    if (s.breite->isChecked()) {
        s.beschriftung->setText(QStringLiteral("Breite einer Klasse angeben"));
        s.wert->setVisible(false);
        s.breiteEdit->setVisible(true);
        return;
    }
    const bool durchschnitt = s.durchschnitt->isChecked();
    s.beschriftung->setText(durchschnitt ? QStringLiteral("Durchschnittliche Anzahl von Daten pro Klasse (5 bis 100)")
                                         : QStringLiteral("Anzahl von Klassen (3 bis 50)"));
    s.wert->setVisible(true);
    s.wert->setMinValue(durchschnitt ? 5 : 3);
    s.wert->setMaxValue(durchschnitt ? 100 : 50);
    // The limits are already the new ones. A typed 60, fine as an average, is moved to 50 when the
    // mode changes to the number of classes; a value that fits is left alone.
    const int v = s.wert->getippterWert();
    if (v < s.wert->minValue() || v > s.wert->maxValue())
        s.wert->setValue(v);
    s.breiteEdit->setVisible(false);
}

bool klassenWahlLesen(const TKlassenSteuerung& s, TKlassenWahl& wahl)
{
    wahl.wert = s.wert->value();
    // Clears the width of an earlier reading, so the other modes and a failed reading leave none
    // behind.
    wahl.breite = 0;
    wahl.breiteExakt.reset();
    if (s.anzahl->isChecked()) {
        wahl.modus = TKlassenModus::klassenAnzahl;
    } else if (s.breite->isChecked()) {
        wahl.modus = TKlassenModus::klassenBreite;
        const std::string text = s.breiteEdit->text().toStdString();
        const TKonstantenEingabe e = konstanteLesen(text, "Klassenbreite");
        // A number beyond the range (1E5000, 1E-5000) or with too many
        // digits gets the program's message for it, as the other fields of
        // the tabs give it, not the term reader's.
        std::string zahl = feldMeldung(text, {});
        if (zahl.empty() && !e.ok)
            zahl = unlesbarMeldung(text, {});
        if (!zahl.empty()) {
            meldung(zahl);
            s.breiteEdit->setFocus();
            s.breiteEdit->selectAll();
            return false;
        }
        if (!e.ok) {
            meldung(e.meldung);
            s.breiteEdit->setFocus();
            s.breiteEdit->setSelection(e.auswahlStart, e.auswahlLaenge);
            return false;
        }
        wahl.breite = e.wert;
        wahl.breiteExakt = getipptExakt(text);
    } else {
        wahl.modus = TKlassenModus::durchschnitt;
    }
    return true;
}

// The old points go first. The new ones are allocated here and handed to the list, and no pointer
// to them is kept.
void klassenPunkteUebertragen(TSortListe& liste, const std::vector<std::pair<long double, long double>>& punkte)
{
    liste.clear();
    for (const auto& [x, y] : punkte)
        liste.insert(new TTPunkt(TVektorR2{x, y}, TPunktArt::SonstigerPunkt, static_cast<TColor>(255)));
}
