// The task of the two-event tree solver of tab Stochastik I.

#include "core/Utils.h"
#include "platform/ui/stringgrid.h"
#include "stochastics/baumUnit.h"
#include "stochastics/ui/calcUnit1_stochastik.h"
#include "stochastics/ui/stochastikTab.h"
#include "stochastics/ui/stochastikTab_bedingt.h"

// Hands the input column to the solver object of the tab and writes its sixteen results back.
// Input and output use column 1, rows 0 to 15, with the same index k, so a quantity stands in the
// same row of both grids.
void TCalculator1Stochastik::calcBaumWahrscheinlichkeiten(TStochastikTab& tab)
{
    TStochastikTabBedingt& b = *tab.bedingt;
    TBaumMethoden& baum = b.baum();
    std::array<std::string, 16> zellen;
    for (int k = 0; k < 16; ++k)
        zellen[static_cast<std::size_t>(k)] = b.StringGridBedingteEingabe->cells(1, k).trimmed().toStdString();
    const std::string fehler = baum.tryStringGridEingabeToGroessenArray(zellen);
    // A non-empty text is the refusal and is shown as the message.
    if (!fehler.empty()) {
        meldung(fehler);
        return;
    }
    // Without a solution the output grid keeps its contents.
    if (!baum.loesen() || baum.fehler)
        return;
    const std::array<std::string, 16> aus = baum.ausgabeGroessenArray();
    for (int k = 0; k < 16; ++k)
        b.StringGridBedingteAusgabe->setCells(1, k, QString::fromStdString(aus[static_cast<std::size_t>(k)]));
}
