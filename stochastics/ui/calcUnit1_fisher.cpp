// Fisher's test of tab Stochastik II: reads and completes the table of
// counts, checks it and the level, shows "Bitte warten" while it sums, then
// the result sentences, the rejection region and the worked solution.

#include "stochastics/ui/calcUnit1_statistik.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/memoZeilen.h"
#include "stochastics/baumTafel.h"
#include "stochastics/fisherTest.h"
#include "stochastics/ui/statistikTab.h"
#include "stochastics/ui/stochastikGitter.h"

#include <QPlainTextEdit>

namespace {

void memoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    memo->clear();
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(memo, QString::fromStdString(z));
    memoAnfangZeigen(memo);
}

} // namespace

void TCalculator1Statistik::calcFisher(TStatistikTab& tab)
{
    const int fall = tab.fisherFallGewaehlt();
    TStochastikGitter gitter(tab.StringGridFisher);
    TMatrix m;
    if (!TBaumTafel().tryStringGridToZMatrix(gitter, m))
        return;
    const TFisherEingabe e = fisherEingabePruefen(m, tab.LabeledEditFisher->text().toStdString());
    if (!e.ok) {
        if (!e.fehler.empty())
            meldung(e.fehler);
        return;
    }
    TStatistikTab::balkenSetzen(tab.ScrollBarFisher, rundeInteger(e.alpha * 100));
    // The sums of a large table take a moment: the hint is painted first.
    tab.MemoFisherErgebnisse->clear();
    memoZeileAnhaengen(tab.MemoFisherErgebnisse, QStringLiteral("Bitte warten"));
    tab.MemoFisherErgebnisse->repaint();
    tab.MemoFisherLoesungsweg->clear();
    tab.MemoFisherLoesungsweg->repaint();
    const TFisherErgebnis r = fisherBerechnen(*tab.stochastikObjekt(), fall, e);
    memoFuellen(tab.MemoFisherErgebnisse, r.ergebnisse);
    memoFuellen(tab.MemoFisherLoesungsweg, r.loesungsweg);
}
