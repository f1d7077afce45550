/*
 * Carries value pairs between a grid and a file, with a dialog that supplies the file name. Both
 * directions go through a vector of text rows, where entry r - 1 belongs to grid row r, since row
 * 0 is left out. When opening, the vector is filled and checked completely before the spin edit
 * and the grid are touched.
 */
#include "core/ui/wertepaarDatei.h"

#include "core/Utils.h"
#include "core/datenDateien.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"

#include <QFileDialog>

std::optional<std::string> datenDateiWahl(QWidget* parent, const QString& filter, const QString& endung,
                                          const QString& objektName, bool speichern)
{
    QFileDialog dialog(parent, QString(), QString(), filter);
    dialog.setObjectName(objektName);
    dialog.setDefaultSuffix(endung);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

bool wertepaareSpeichern(const TStringGrid& g, const std::string& datei)
{
    TTextZeilen paare;
    for (int r = 1; r < g.rowCount(); ++r)
        paare.push_back({g.cells(0, r).toStdString(), g.cells(1, r).toStdString()});
    std::string fehlerText;
    if (dateiSpeichern(datei, fehlerText, [&](TWriter& w) { wertepaareSchreiben(w, paare); }))
        return true;
    meldung(fehlerText);
    return false;
}

bool wertepaareOeffnen(TStringGrid& g, TSpinEdit& anzahl, const std::string& datei)
{
    // Everything is read first: a broken file leaves the grid as it was.
    TTextZeilen paare;
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    std::string fehlerText;
    // Failure arrives in two ways: dateiLaden answers false with a text, or wertepaareLesen leaves
    // a code in fehler, captured by reference. Both must be tested before paare is used.
    if (!dateiLaden(datei, fehlerText, [&](TReader& r) { fehler = wertepaareLesen(r, anzahl.maxValue(), paare); })) {
        meldung(fehlerText);
        return false;
    }
    if (fehler != TDateiLesefehler::keiner) {
        meldung(dateiLesefehlerText(fehler));
        return false;
    }
    // The count has to come before the cells, because the handler sizes the grid and the loop
    // below stops at rowCount().
    anzahl.setValue(static_cast<int>(paare.size()));
    if (anzahl.onChange)
        anzahl.onChange();
    for (int r = 1; r < g.rowCount() && r <= static_cast<int>(paare.size()); ++r) {
        const auto& zeile = paare[static_cast<std::size_t>(r - 1)];
        // A row with fewer than two entries clears the remaining cell, so no old content stays
        // beside a new value.
        for (int c = 0; c < 2; ++c)
            g.setCells(c, r,
                       c < static_cast<int>(zeile.size()) ? QString::fromStdString(zeile[static_cast<std::size_t>(c)])
                                                          : QString());
    }
    return true;
}
