// "Speichern" and "Öffnen" of the data series: columns 1 and 2 of the
// grid's data rows as a value-pair file (.wrt).

#include "stochastics/ui/stochastikTab_zufall.h"

#include "core/Utils.h"
#include "core/datenDateien.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "platform/valuestream.h"
#include "stochastics/ui/stochastikTab.h"

#include <QFileDialog>

std::optional<std::string> TStochastikTabZufall::wertepaarDialog(bool speichern)
{
    QFileDialog dialog(&tab, QString(), QString(), QStringLiteral("Wertepaare (*.wrt)"));
    dialog.setObjectName(speichern ? QStringLiteral("XYSaveDialog") : QStringLiteral("XYOpenDialog"));
    dialog.setDefaultSuffix(QStringLiteral("wrt"));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

void TStochastikTabZufall::BitBtnSpeichernDatenreiheClick()
{
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(true) : wertepaarDialog(true);
    if (!datei)
        return;
    TTextZeilen paare;
    for (int r = 1; r < StringGridDatenreihe->rowCount(); ++r)
        paare.push_back({StringGridDatenreihe->cells(1, r).toStdString(), StringGridDatenreihe->cells(2, r).toStdString()});
    std::string fehlerText;
    if (!dateiSpeichern(*datei, fehlerText, [&](TWriter& w) { wertepaareSchreiben(w, paare); }))
        meldung(fehlerText);
}

void TStochastikTabZufall::BitBtnOeffnenDatenreiheClick()
{
    const std::optional<std::string> datei = dateiWahl ? dateiWahl(false) : wertepaarDialog(false);
    if (!datei)
        return;
    // Everything is read first: a broken file leaves the series as it was.
    TTextZeilen paare;
    TDateiLesefehler fehler = TDateiLesefehler::keiner;
    std::string fehlerText;
    if (!dateiLaden(*datei, fehlerText,
                    [&](TReader& r) { fehler = wertepaareLesen(r, SpinEditDatenreihe->maxValue(), paare); })) {
        meldung(fehlerText);
        return;
    }
    if (fehler != TDateiLesefehler::keiner) {
        meldung(dateiLesefehlerText(fehler));
        return;
    }
    // The spin edit sizes and heads the grid when its value changes (a
    // single row is held at its minimum of two, the second stays empty).
    SpinEditDatenreihe->setValue(static_cast<int>(paare.size()));
    StringGridDatenreihe->setRowCount(SpinEditDatenreihe->value() + 1);
    stringGridDatenreiheInit();
    for (int r = 1; r < StringGridDatenreihe->rowCount(); ++r)
        for (int c = 1; c <= 2; ++c) {
            const std::size_t i = static_cast<std::size_t>(r - 1);
            StringGridDatenreihe->setCells(
                c, r, i < paare.size() ? QString::fromStdString(paare[i][static_cast<std::size_t>(c - 1)]) : QString());
        }
}
