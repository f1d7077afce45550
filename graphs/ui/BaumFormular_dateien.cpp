// The graph file of the tree editor: saving, opening and the save question.

#include "graphs/ui/BaumFormular.h"

#include "core/Utils.h"
#include "graphs/graphDatei.h"
#include "graphs/stochastikGraphUnit.h"
#include "platform/services.h"

#include <QFileDialog>
#include <QRadioButton>

std::optional<std::string> gphDateiWahl(QWidget* fenster, bool speichern)
{
    QFileDialog dialog(fenster, QString(), QString(), QStringLiteral("Graphdateien (*.gph);;Alle Dateien (*)"));
    dialog.setObjectName(speichern ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setDefaultSuffix(QStringLiteral("gph"));
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

bool TFormBaum::graphSpeichern()
{
    auswahlInit();
    TStochastikGraph& g = *stochastikGraph;
    if (g.empty()) {
        g.fehlerMeldung(2);
        return false;
    }
    const std::optional<std::string> name = dateiWahl ? dateiWahl(true) : std::nullopt;
    if (!name)
        return true;
    std::string fehler;
    if (graphInDateiSpeichern(g, *name, fehler))
        g.geaendert = false;
    else
        meldung(fehler);
    return false;
}

void TFormBaum::oeffnen()
{
    if (aenderungenSichern(true))
        return;
    auswahlInit();
    const std::optional<std::string> name = dateiWahl ? dateiWahl(false) : std::nullopt;
    if (!name)
        return;
    TStochastikGraph& g = *stochastikGraph;
    // The file is read whole before it replaces the graph; a damaged file
    // leaves graph, kind and undo lists as they were.
    std::string fehler;
    if (!graphAusDateiLesen(*name, g, fehler)) {
        meldung(fehler);
        return;
    }
    geladen = true;
    const bool baum = TEuklidGraph::daten(static_cast<TGraphNode*>(g.getElemN(0))->node).name == "Start";
    (baum ? RadioButtonBaum : RadioButtonUebergang)->setChecked(true);
    g.bayesGeloest = false;
    graphZeichnen();
    schrittSpeichern(false);
    geladen = false;
}

bool TFormBaum::aenderungenSichern(bool mitAbbrechen)
{
    TStochastikGraph& g = *stochastikGraph;
    if (!g.geaendert)
        return false;
    const TAntwort antwort = dienste().frage("Der Baum/Graph wurde geändert - Abspeichern?", mitAbbrechen);
    if (antwort == TAntwort::abbrechen && mitAbbrechen)
        return true;
    const bool abgebrochen = antwort == TAntwort::ja && graphSpeichern();
    // After "No" too, so that the question does not come again for the
    // same changes; a cancelled save dialog keeps them marked.
    if (!abgebrochen)
        g.geaendert = false;
    return abgebrochen;
}
