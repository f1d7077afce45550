// The analysis tab's value-pair grid (curve families and fits): its number
// of rows, "Löschen", "Speichern" of a valid grid and "Öffnen" of a .wrt
// file; and the query of a parameter value for the drawings with a
// parameter.

#include "calculus/ui/analysisTab.h"

#include "calculus/analysisGitter.h"
#include "core/Utils.h"
#include "core/konstanteEingabe.h"
#include "core/ui/wertepaarDatei.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "platform/ui/spinedit.h"
#include "platform/ui/stringgrid.h"
#include "plotter/bestimmenUnit.h"

#include <QPushButton>

// Wires the grid's buttons and spin box to their handlers and serves the grid by object name to
// callers. Saving and opening both get their path from the replaceable function
// wertepaarDateiWahl, where an empty result ends the action without touching grid or file. Saving
// checks the grid before it asks for a path.
void TAnalysisTab::wertepaareAnschliessen()
{
    wertepaarDateiWahl = [this](bool speichern) { return wertepaarDateiDialog(speichern); };
    beimKlick(BitBtnWertePaareLoeschen, &TAnalysisTab::BitBtnWertePaareLoeschenClick);
    beimKlick(BitBtnWertepaareSpeichern, &TAnalysisTab::BitBtnWertepaareSpeichernClick);
    beimKlick(BitBtnWertePaareOeffnen, &TAnalysisTab::BitBtnWertePaareOeffnenClick);
    SpinEditWertepaare->onChange = [this] { SpinEditWertepaareChange(); };
}

std::optional<std::string> TAnalysisTab::wertepaarDateiDialog(bool speichern)
{
    return datenDateiWahl(this, QStringLiteral("Wertepaare (*.wrt)"), QStringLiteral("wrt"),
                          speichern ? QStringLiteral("XYSaveDialog") : QStringLiteral("XYOpenDialog"), speichern);
}

void TAnalysisTab::SpinEditWertepaareChange()
{
    int n = 0;
    // While the typed text is not a whole number, the grid keeps its present rows.
    if (!SpinEditWertepaare->textIstGanzeZahl(n))
        return;
    // One row more than the number entered: 5 gives 6 rows.
    StringGridWertepaare->setRowCount(n + 1);
}

void TAnalysisTab::BitBtnWertePaareLoeschenClick()
{
    gridWerteLeeren("StringGridWertepaare");
}

void TAnalysisTab::BitBtnWertepaareSpeichernClick()
{
    TAnalysisGitter gitter(*this, "StringGridWertepaare");
    TMatrix geprueft;
    // The matrix serves only as the test; the file is written from the grid itself.
    if (!TBestimmenMethoden::tryStringGridToMatrix(gitter, geprueft)) {
        eingabeFehlerSetzen(true);
        return;
    }
    const std::optional<std::string> datei = wertepaarDateiWahl ? wertepaarDateiWahl(true) : std::nullopt;
    if (datei)
        wertepaareSpeichern(*StringGridWertepaare, *datei);
}

void TAnalysisTab::BitBtnWertePaareOeffnenClick()
{
    const std::optional<std::string> datei = wertepaarDateiWahl ? wertepaarDateiWahl(false) : std::nullopt;
    if (datei)
        wertepaareOeffnen(*StringGridWertepaare, *SpinEditWertepaare, *datei);
}

std::optional<std::string> TAnalysisTab::parameterWertErfragen(char parameter)
{
    std::string text;
    // std::string(1, parameter) makes the char a text, so 'k' prompts with "k="; char + "=" would
    // be pointer arithmetic.
    if (!dienste().eingabe("Geben Sie einen Wert für den Parameter ein", std::string(1, parameter) + "=", text))
        return std::nullopt;
    long double wert = 0;
    if (!zahlAusText(text, wert)) {
        ::meldung(eingabeFehlerText(text, "Ungültige Eingabe"));
        // The caller sees the same empty result as after a cancelled query, but here the message
        // has already been shown.
        return std::nullopt;
    }
    // The number is written anew, so the caller gets the program's own notation, not the typed
    // characters.
    return floatToDezimalStr(wert);
}

int TAnalysisTab::gridZeilen(const std::string& objektName) const
{
    if (auto* g = findChild<TStringGrid*>(QString::fromStdString(objektName)))
        return g->rowCount();
    return 0;
}

void TAnalysisTab::zelleAuswaehlen(const std::string& objektName, int spalte, int zeile)
{
    // An unknown name or a cell outside the grid leaves the selection unchanged. setCurrentCell
    // takes the row first, this method the column.
    if (auto* g = findChild<TStringGrid*>(QString::fromStdString(objektName)))
        if (zeile >= 0 && zeile < g->rowCount() && spalte >= 0 && spalte < g->colCount())
            g->setCurrentCell(zeile, spalte);
}

bool TAnalysisTab::seiteSichtbar() const
{
    // Qt reports false also while a parent widget is hidden.
    return isVisible();
}
