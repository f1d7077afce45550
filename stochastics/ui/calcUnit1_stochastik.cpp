#include "stochastics/ui/calcUnit1_stochastik.h"

#include "core/Utils.h"
#include "core/ui/loesungsWeg.h"
#include "platform/ui/labelededit.h"
#include "platform/ui/spinedit.h"
#include "stochastics/diskreteAufgaben.h"
#include "stochastics/ui/stochastikTab.h"
#include "platform/ui/memoZeilen.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

namespace {

std::string text(const TLabeledEdit* e)
{
    return e->text().toStdString();
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

void memoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    memo->clear();
    for (const std::string& z : zeilen)
        memoZeileAnhaengen(memo, q(z));
    memoAnfangZeigen(memo);
}

// Shows the result: the message of a failed check (nothing else), or the
// scroll bars, the three probabilities, the memo and the bound texts.
void zeigen(TStochastikTab& tab, const TDiskretErgebnis& e, QScrollBar* balken1, QScrollBar* balken2,
            TLabeledEdit* bereich, TLabeledEdit* kleiner, TLabeledEdit* groesser, QPlainTextEdit* memo)
{
    TStochastikMethoden& st = *tab.stochastikObjekt();
    if (!e.fehler.empty()) {
        meldung(e.fehler);
        st.zeichnenMoeglich = false;
        return;
    }
    if (balken1 && e.balken1 >= 0)
        TStochastikTab::balkenSetzen(balken1, e.balken1);
    if (balken2 && e.balken2 >= 0)
        TStochastikTab::balkenSetzen(balken2, e.balken2);
    if (bereich) {
        bereich->setText(q(e.bereich));
        kleiner->setText(q(e.kleiner));
        groesser->setText(q(e.groesser));
    }
    if (memo)
        memoFuellen(memo, e.memo);
    if (!e.inversBereich1.empty())
        tab.EditInversbereich1->setText(q(e.inversBereich1));
    if (!e.inversBereich2.empty())
        tab.EditInversBereich2->setText(q(e.inversBereich2));
    st.zeichnenMoeglich = e.zeichnenMoeglich;
}

void diskretZeigen(TStochastikTab& tab, const TDiskretErgebnis& e, QScrollBar* balken1)
{
    zeigen(tab, e, balken1, nullptr, tab.LabeledEditDiskretK, tab.LabeledEditDiskretKleinerK,
           tab.LabeledEditDiskretGroesserK, tab.MemoDiskretErgebnis);
}

void inversZeigen(TStochastikTab& tab, const TDiskretErgebnis& e, QScrollBar* balken1, QScrollBar* balken2)
{
    zeigen(tab, e, balken1, balken2, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

void TCalculator1Stochastik::calcBinomial(TStochastikTab& tab)
{
    const TDiskretErgebnis e =
        binomialAufgabe(*tab.stochastikObjekt(), tab.SpinEditBinomialAnzVersuche->value(),
                        tab.SpinEditBinomialK1->value(), tab.SpinEditBinomialK2->value(),
                        text(tab.LabeledEditBinomialWahrscheinlichkeit));
    zeigen(tab, e, tab.ScrollBarBinomialWahrscheinlichkeit, nullptr, tab.LabeledEditBinomialK,
           tab.LabeledEditBinomialKleinerK, tab.LabeledEditBinomialGroesserK, tab.MemoDiskretParameter);
    if (!e.fehler.empty())
        return;
    TLabeledEdit* sigma[6] = {tab.LabeledEdit90,     tab.LabeledEdit95,     tab.LabeledEdit99,
                              tab.LabeledEdit1Sigma, tab.LabeledEdit2Sigma, tab.LabeledEdit3Sigma};
    for (std::size_t i = 0; i < 6; ++i)
        sigma[i]->setText(q(e.sigma[i]));
}

void TCalculator1Stochastik::calcBinomialInvers(TStochastikTab& tab)
{
    inversZeigen(tab,
                 binomialInversAufgabe(*tab.stochastikObjekt(), tab.SpinEditAnzVersucheBinomialInvers->value(),
                                       text(tab.LabeledEditBinomialInversErfolg),
                                       text(tab.LabeledEditWahrscheinlichkeitBinomialInvers),
                                       tab.RadioButtonBinomialInversLinks->isChecked()),
                 tab.ScrollBarBinomialInversErfolg, tab.ScrollBarWahrscheinlichkeitBinomialInvers);
}

void TCalculator1Stochastik::calcHyperGeometrisch(TStochastikTab& tab)
{
    diskretZeigen(tab,
                  hyperGeometrischAufgabe(*tab.stochastikObjekt(), tab.SpinEditHypergeometrischM->value(),
                                          tab.SpinEditHypergeometrischS->value(),
                                          tab.SpinEditHypergeometrischN->value(),
                                          tab.SpinEditHypergeometrischK1->value(),
                                          tab.SpinEditHypergeometrischK2->value()),
                  nullptr);
}

void TCalculator1Stochastik::calcHyperGeometrischInvers(TStochastikTab& tab)
{
    inversZeigen(tab,
                 hyperGeometrischInversAufgabe(*tab.stochastikObjekt(), tab.SpinEditHypergeometrischM->value(),
                                               tab.SpinEditHypergeometrischS->value(),
                                               tab.SpinEditHypergeometrischN->value(),
                                               text(tab.LabeledEditHypergeometrischInvers)),
                 tab.ScrollBarHyperGeometrischInvers, nullptr);
}

void TCalculator1Stochastik::calcGeometrisch(TStochastikTab& tab)
{
    diskretZeigen(tab,
                  geometrischAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditGeoNegWahrscheinlichkeit),
                                     tab.SpinEditGeoNegK1->value(), tab.SpinEditGeoNegK2->value()),
                  tab.ScrollBarGeoNegWahrscheinlichkeit);
}

void TCalculator1Stochastik::calcGeometrischInvers(TStochastikTab& tab)
{
    inversZeigen(tab,
                 geometrischInversAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditGeoNegWahrscheinlichkeit),
                                          text(tab.LabeledEditGeoNegInvers)),
                 tab.ScrollBarGeoNegWahrscheinlichkeit, tab.ScrollBarGeoNegInvers);
}

void TCalculator1Stochastik::calcNegativBinomial(TStochastikTab& tab)
{
    diskretZeigen(tab,
                  negativBinomialAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditGeoNegWahrscheinlichkeit),
                                         tab.SpinEditGeoNegK1->value(), tab.SpinEditGeoNegK2->value(),
                                         tab.SpinEditGeoNegErfolge->value()),
                  tab.ScrollBarGeoNegWahrscheinlichkeit);
}

void TCalculator1Stochastik::calcNegativBinomialInvers(TStochastikTab& tab)
{
    inversZeigen(tab,
                 negativBinomialInversAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditGeoNegWahrscheinlichkeit),
                                              text(tab.LabeledEditGeoNegInvers), tab.SpinEditGeoNegErfolge->value()),
                 tab.ScrollBarGeoNegWahrscheinlichkeit, tab.ScrollBarGeoNegInvers);
}

void TCalculator1Stochastik::calcPoisson(TStochastikTab& tab)
{
    diskretZeigen(tab,
                  poissonAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditPoissonErwartung),
                                 tab.SpinEditPoissonK1->value(), tab.SpinEditPoissonK2->value()),
                  nullptr);
}

void TCalculator1Stochastik::calcPoissonInvers(TStochastikTab& tab)
{
    inversZeigen(tab,
                 poissonInversAufgabe(*tab.stochastikObjekt(), text(tab.LabeledEditInversErwartungswert),
                                      text(tab.LabeledEditWahrscheinlichkeitInvers)),
                 tab.ScrollBarWahrscheinlichkeitInvers, nullptr);
}

void TCalculator1Stochastik::calcVollstaendig(TStochastikTab& tab)
{
    TVollstaendigeSerie typ = TVollstaendigeSerie::serieVollstaendig;
    if (!tab.RadioButtonVollstaendigeSerie->isChecked())
        typ = tab.radioButtonVollstaendigeSerieAnfang->isChecked() ? TVollstaendigeSerie::serieTeil
                                                                   : TVollstaendigeSerie::serieKomplettierung;
    diskretZeigen(tab,
                  vollstaendigAufgabe(*tab.stochastikObjekt(), tab.RadioButtonVollstaendigErwartung->isChecked(),
                                      typ, tab.SpinEditVollstaendigAnzAusfaelle->value(),
                                      tab.SpinEditVollstaendigK1->value(), tab.SpinEditVollstaendigK2->value(),
                                      tab.SpinEditVollstaendigTeilErfolge->value()),
                  nullptr);
}

void TCalculator1Stochastik::calcVollstaendigInvers(TStochastikTab& tab)
{
    inversZeigen(tab,
                 vollstaendigInversAufgabe(*tab.stochastikObjekt(), tab.SpinEditVollstaendigAnzAusfaelle->value(),
                                           text(tab.LabeledEditVollstaendigInvers)),
                 tab.ScrollBarVollStaendigInvers, nullptr);
}

void TCalculator1Stochastik::calcKombinatorik(TStochastikTab& tab)
{
    tab.LabeledEditKombinatorikErgebnis->setText(
        q(kombinatorikErgebnis(tab.SpinEditKombinatorikKugeln->value(), tab.SpinEditKombinatorikZiehungen->value(),
                               tab.RadioButtonZuruecklegenJa->isChecked(), tab.RadioButtonReihenfolgeJa->isChecked())));
}
